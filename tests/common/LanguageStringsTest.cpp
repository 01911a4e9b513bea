/*
 * Checks the lookup of texts by id and the translation to and from Dutch, both over one string
 * table. The table holds triplets, three consecutive ids with one text for each of Dutch, French
 * and English, in a general range (4709 to 6493) and a room range (8000 to 8050). A test first
 * sets the current language, which the lookups read at the time of the call, and then compares
 * results. The translations search one language's column for a text and answer with another column
 * of the same triplet, so range, starting id and column decide what is found.
 */
#include "common/LanguageStrings.h"

#include "CommonFixture.h"

#include <limits>
#include <set>

namespace {

using common_tests::CommonTest;

class LanguageStrings : public CommonTest {};

// The code must match exactly: lower case "nl" and " NL" with a leading space fall back to
// English, just as the empty code does.
TEST_F(LanguageStrings, LoadsTheColumnOfTheLanguageAndEnglishForEveryOtherCode) {
    struct Case {
        const wchar_t* language;
        const wchar_t* expected;
    } cases[] = {
        {L"NL", L"Aanpassen"}, {L"FR", L"Ajuster"}, {L"EN", L"Adjust"},  {L"", L"Adjust"},
        {L"nl", L"Adjust"},    {L"fr", L"Adjust"},  {L" NL", L"Adjust"},
    };
    for (const auto& c : cases) {
        SetLanguage(c.language);
        EXPECT_EQ(LoadLanguageString(4709), c.expected) << "language '" << testing::PrintToString(c.language) << "'";
    }
}

// The three ids sit just outside the ranges: 6494 follows the last general id, 7997 is one triplet
// before the first room, and 8051 follows the last room id.
TEST_F(LanguageStrings, AnIdWithoutTextGivesAnEmptyTextInEveryLanguage) {
    for (const wchar_t* language : {L"NL", L"FR", L"EN", L""}) {
        SetLanguage(language);
        EXPECT_EQ(LoadLanguageString(6494), L"");
        EXPECT_EQ(LoadLanguageString(7997), L"");
        EXPECT_EQ(LoadLanguageString(8051), L"");
    }
}

TEST_F(LanguageStrings, IdsOutsideTheTableAreRefusedUpToThe32BitLimits) {
    // The two largest values matter because adding an offset of up to 2 within a triplet would
    // overflow 32 bits; max - 2 is the last id for which that sum still fits. 4708 lies one below
    // the first triplet.
    const std::int32_t ids[] = {std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::max() - 1,
                                std::numeric_limits<std::int32_t>::max() - 2, std::numeric_limits<std::int32_t>::min(),
                                -1, 0, 4708};
    for (const wchar_t* language : {L"NL", L"FR", L"EN"}) {
        SetLanguage(language);
        for (std::int32_t id : ids) {
            EXPECT_EQ(LoadLanguageString(id), L"") << id;
        }
        // The last triplet of the table must still load, so a bounds check that refuses too much
        // fails here.
        EXPECT_FALSE(LoadLanguageString(8048).empty());
    }
}

// Ids go up by 3 because each room takes a triplet, and the id passed in is the first of the three
// whatever the language. Room 17 therefore starts at 8000 + 16 * 3 = 8048.
TEST_F(LanguageStrings, RoomNamesAreTheFixedTableInThreeLanguages) {
    struct Room {
        std::int32_t id;
        const wchar_t* texts[3];
    } rooms[] = {
        {8000, {L"Inkomhal", L"Hall d'Entrée", L"Entrance Hall"}},
        {8003, {L"Eetkamer", L"Salle à Manger", L"Dining Room"}},
        {8006, {L"Woonkamer", L"Salon", L"Living Room"}},
        {8009, {L"Keuken", L"Cuisine", L"Kitchen"}},
        {8012, {L"Master Slaapkamer", L"Chambre des Maîtres", L"Master Bedroom"}},
        {8015, {L"Slaapkamer", L"Chambre", L"Bedroom"}},
        {8018, {L"Kinderkamer", L"La Chambre des Enfants", L"Children's Bedroom"}},
        {8021, {L"Speelkamer", L"Salle de Jeux", L"Play Room"}},
        {8024, {L"Garage", L"Garage", L"Garage"}},
        {8027, {L"Waskamer", L"Buanderie", L"Laundry Room"}},
        {8030, {L"Master Badkamer", L"Salle de Bains des Maîtres", L"Master Bathroom"}},
        {8033, {L"Badkamer", L"Salle de Bains", L"Bathroom"}},
        {8036, {L"Tuin", L"Jardin", L"Garden"}},
        {8039, {L"Hobbykamer", L"Salle de Loisirs", L"Hobby Room"}},
        {8042, {L"Toilet", L"Toilettes", L"Toilet"}},
        {8045, {L"Bureau", L"Bureau", L"Office"}},
        {8048, {L"Nachthal", L"Couloir", L"Hallway"}},
    };
    const wchar_t* languages[] = {L"NL", L"FR", L"EN"};
    for (int column = 0; column < 3; ++column) {
        SetLanguage(languages[column]);
        for (const auto& room : rooms) {
            EXPECT_EQ(LoadLanguageString(room.id), room.texts[column]) << room.id;
        }
    }
}

TEST_F(LanguageStrings, TheTableIsGapFreeInsideItsTwoRangesAndEmptyElsewhere) {
    for (std::int32_t id = 4600; id <= 8100; ++id) {
        // Both ranges hold whole triplets: 1785 ids make 595 general triplets and 51 ids make 17
        // rooms. Adding a text means moving these bounds by 3.
        bool inside = (id >= 4709 && id <= 6493) || (id >= 8000 && id <= 8050);
        EXPECT_EQ(!StringTableText(id).empty(), inside) << id;
    }
    EXPECT_EQ(StringTableText(0), L"");
    EXPECT_EQ(StringTableText(-1), L"");
    EXPECT_EQ(StringTableText(65535), L"");
}

TEST_F(LanguageStrings, FillerTextsAreUniqueSoNoSearchStopsAtThem) {
    std::set<std::wstring> seen;
    for (std::int32_t id = 4709; id <= 6493; ++id) {
        std::wstring text = StringTableText(id);
        // A text that starts with a bracket counts as a filler. Calling front() needs a non-empty
        // text, which holds as long as the range has no gaps, as the test before this one checks.
        if (text.front() == L'[') {
            EXPECT_TRUE(seen.insert(text).second) << "filler at " << id << " repeats";
        }
    }
}

// The language picks the column to search and the flag picks the range, rooms or general texts.
// With FR and the flag set, "Salon" is found in the room triplet at 8006 and gives "Woonkamer". A
// text that is not found comes back unchanged, which is also how numbers such as "12,5" and the
// empty text pass through.
TEST_F(LanguageStrings, TranslateToDutchSearchesTheColumnOfTheLanguage) {
    struct Case {
        const wchar_t* language;
        const wchar_t* text;
        bool room;
        const wchar_t* expected;
    } cases[] = {
        {L"FR", L"Salon", true, L"Woonkamer"},
        {L"EN", L"Salon", true, L"Salon"}, // no English room name is "Salon"
        {L"EN", L"Garage", true, L"Garage"},
        {L"EN", L"garage", true, L"garage"}, // case counts
        {L"FR", L"Ajuster", false, L"Aanpassen"},
        {L"EN", L"Adjust", false, L"Aanpassen"},
        {L"nl", L"Adjust", false, L"Aanpassen"},  // any other code searches English
        {L"FR", L"Ajuster", true, L"Ajuster"},    // the flag searches room names only
        {L"FR", L"Cuisine", false, L"Cuisine"},   // general searches stop before the rooms
        {L"FR", L"Adjust", false, L"Adjust"},     // the French column only
        {L"FR", L" Ajuster", false, L" Ajuster"}, // no trimming
        {L"FR", L"Chaudière", false, L"Boiler"},
        {L"NL", L"Ajuster", false, L"Ajuster"},
        {L"NL", L"anything", true, L"anything"},
        {L"NL", L"12,5", false, L"12,5"},
        {L"FR", L"12,5", false, L"12,5"},
        {L"EN", L"0123456789.,", true, L"0123456789.,"},
        {L"EN", L"", false, L""},
        {L"FR", L"", true, L""},
    };
    for (const auto& c : cases) {
        SetLanguage(c.language);
        EXPECT_EQ(TranslateToDutch(c.text, c.room), c.expected)
            << testing::PrintToString(c.language) << " " << testing::PrintToString(c.text);
    }
}

// The search runs from the start id to the end of that id's range, then wraps to 4709 and goes up
// to the start. From 5429 with EN, "Aanpassen" is missed on the first leg, found at 4709 on the
// second and answered with "Adjust". A miss returns the text itself, so a caller cannot tell it
// from a word that is the same in both languages.
TEST_F(LanguageStrings, TranslateDutchTextSearchesFromTheStartThenWrapsAround) {
    struct Case {
        const wchar_t* language;
        const wchar_t* text;
        std::int32_t start;
        const wchar_t* expected;
    } cases[] = {
        {L"FR", L"Keuken", 8000, L"Cuisine"},
        {L"FR", L"Aanpassen", 8000, L"Ajuster"}, // wraps around to the general triplets
        {L"FR", L"Adjust", 4709, L"Adjust"},     // English texts are not Dutch entries
        {L"EN", L"Aanpassen", 5429, L"Adjust"},  // wraps from 4709 up to the start
        {L"EN", L"Boiler", 5429, L"Boiler"},
        {L"FR", L"Boiler", 4709, L"Chaudière"},
        {L"FR", L"Woonkamer", 4709, L"Woonkamer"}, // a general start never reaches the rooms
        {L"EN", L"Gebouw", 8000, L"Building"},
        {L"NL", L"Keuken", 8000, L"Keuken"}, // no test of the language
        {L"FR", L"keuken", 8000, L"keuken"},
        {L"FR", L"", 8000, L""},
        {L"FR", L"Aanpassen", 0, L"Aanpassen"},  // no id before 4709 lies below the start:
        {L"FR", L"Aanpassen", -3, L"Aanpassen"}, // nothing to wrap around to
    };
    for (const auto& c : cases) {
        SetLanguage(c.language);
        EXPECT_EQ(TranslateDutchText(c.text, c.start), c.expected)
            << testing::PrintToString(c.language) << " " << testing::PrintToString(c.text) << " from " << c.start;
    }
}

// Two languages are at work: textLanguage picks the column that is searched and the current
// language picks the column that is returned. The type only sets where the search starts, for
// instance 5429 for type 1 and 5729 for type 6, so a triplet before that point is missed. Unlike
// the translations above, a miss gives an empty text and not the input.
TEST_F(LanguageStrings, LoadTextByTypeStartsAtTheTypesTripletAndNeverWraps) {
    struct Case {
        const wchar_t* uiLanguage;
        const wchar_t* text;
        const wchar_t* textLanguage;
        std::int32_t type;
        const wchar_t* expected;
    } cases[] = {
        {L"EN", L"Chaudière", L"FR", 1, L"Boiler"},
        {L"EN", L"Aanpassen", L"NL", 1, L""}, // 4709 lies before 5429
        {L"NL", L"Save the project.\nSave", L"EN", 0, L"Sla het project op.\nOpslaan"},
        {L"FR", L"Telecom", L"NL", 2, L"Télécom"},
        {L"EN", L"Telecom", L"NL", 6, L""}, // 5684 lies before 5729
        {L"EN", L"Pile", L"FR", 4, L"Battery"},
        {L"FR", L"Instruction Videos", L"EN", 5, L"Vidéos d’Instructions"},
        {L"FR", L"Floorplan", L"xx", 6, L"Plan d'Étage"}, // any other code is English
        {L"FR", L"Boiler", L"nl", 1, L"Chaudière"},
        {L"FR", L"Binnen", L"NL", 3, L"Intérieur"},
        {L"FR", L"Binnen", L"NL", 7, L"Intérieur"},
        {L"FR", L"Binnen", L"NL", -5, L"Intérieur"},
        {L"EN", L"Gebouw", L"NL", 0, L"Building"}, // the search runs on to the end
        {L"EN", L"Boiler", L"FR", 1, L""},         // French column only
        {L"EN", L"Keuken", L"NL", 3, L""},         // never into the room names
    };
    for (const auto& c : cases) {
        SetLanguage(c.uiLanguage);
        EXPECT_EQ(LoadTextByType(c.text, c.textLanguage, c.type), c.expected)
            << testing::PrintToString(c.text) << " type " << c.type;
    }
}

// The language changes between calls within one test, so a language remembered from the first call
// would fail at the second expectation.
TEST_F(LanguageStrings, EachCallReadsTheLanguageAfresh) {
    SetLanguage(L"NL");
    EXPECT_EQ(LoadLanguageString(5003), L"Kritisch");
    SetLanguage(L"FR");
    EXPECT_EQ(LoadLanguageString(5003), L"Critique");
    SetLanguage(L"EN");
    EXPECT_EQ(LoadLanguageString(5003), L"Critical");
    EXPECT_EQ(LoadLanguageString(5000), L"Warning");
}

} // namespace
