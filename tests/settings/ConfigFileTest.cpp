/*
 * Checks how the lines of config.cfg become a ConfigFileContents and how the contents become lines
 * again. The tests work on vectors of lines in memory, so no file on disk takes part. Many start
 * from the CurrentLayoutLines fixture, change a few of its lines by index and read the result with
 * ReadConfigLines. ConfigLines then shows the fully written form, while CopyParts and ReplaceParts
 * carry chosen parts from one set of settings into another. Cases that differ only in their data
 * stand in tables, and the failure message shows which row it was.
 */
#include "settings/ConfigFile.h"

#include "ConfigFixtures.h"

#include <algorithm>
#include <gtest/gtest.h>

using config_fixtures::CurrentLayoutLines;

namespace {

std::vector<std::wstring> WithoutLinesFrom(std::vector<std::wstring> lines, const std::wstring& title) {
    // SectionOf stops at the first empty line, so for "Favorite Texts" it gives three lines
    // (title, underline, texts) and five lines go in total.
    auto section = config_fixtures::SectionOf(lines, title);
    auto first = std::find(lines.begin(), lines.end(), title);
    // The section and the two empty lines after it.
    lines.erase(first, first + static_cast<std::ptrdiff_t>(section.size() + 2));
    return lines;
}

} // namespace

TEST(ConfigFile, ACurrentFileReadsInFullAndWritesBackInTheCurrentRecordLayouts) {
    auto lines = CurrentLayoutLines();
    // The fixture is read as it stands, including a device record with fewer fields and a battery
    // record with text after its last field. Both must be accepted, and only writing brings them
    // into full form.
    ConfigFileContents contents = ReadConfigLines(lines);

    const OwnerDataRecord& owner = contents.ownerData;
    EXPECT_EQ(owner.name, L"Elektro Havriotelunk");
    EXPECT_EQ(owner.vatNumber, L"BE0123.456.789");
    EXPECT_EQ(owner.street, L"Kerkstraat");
    // Number and city are neighbouring lines that are both plain text, so mixing them up would
    // give no error. The messages count lines from one.
    EXPECT_EQ(owner.number, L"12 bus 3") << "line 4 is the number";
    EXPECT_EQ(owner.city, L"Gent") << "line 5 is the city";
    EXPECT_EQ(owner.postcode, L"9000");
    EXPECT_TRUE(owner.autoSave);
    EXPECT_EQ(owner.language, L"NL");
    EXPECT_EQ(owner.updateMail, L"info@havriotelunk.be");
    EXPECT_FALSE(owner.sendMails);
    EXPECT_TRUE(owner.addCoverPage);
    EXPECT_FALSE(owner.addLegend);
    EXPECT_TRUE(owner.addOntwerp);
    EXPECT_FALSE(owner.collapseSwitches);
    // The texts stay one string with their semicolons, unlike the record sections, which become
    // lists.
    EXPECT_EQ(contents.favoriteTexts, L"Inkomhal;Eetkamer;Hall d'Entrée;Salle à Manger;Children's Bedroom;");
    EXPECT_EQ(contents.diffFavorites.size(), 2u);
    EXPECT_EQ(contents.autFavorites.size(), 2u);
    EXPECT_EQ(contents.selvFavorites.size(), 2u);
    EXPECT_EQ(contents.inverterFavorites.size(), 2u);
    EXPECT_EQ(contents.pvStringFavorites.size(), 1u);
    EXPECT_EQ(contents.batteryFavorites.size(), 2u);

    // Every record is written with all its fields: the device of 14 fields
    // gains its two empty auxiliary fields, and the text after the battery's
    // last field goes.
    auto expected = lines;
    *std::find(expected.begin(), expected.end(), L"40A 30mA 4P A;4P;40;;;;Ja;;3;C;30;;;A;") =
        L"40A 30mA 4P A;4P;40;;;;Ja;;3;C;30;;;A;;;";
    // The two spaces after the sixth semicolon are no field and disappear. The spaces inside "Merk
    // " and "Model  " belong to their fields and must survive.
    expected.back() = L"Thuis 5€ µ;5;Merk ;Model  ;;;";
    EXPECT_EQ(ConfigLines(contents), expected);
    // Reading the written form must give the same contents as reading the original lines, so
    // filling up and cutting off records loses no setting.
    EXPECT_EQ(ReadConfigLines(expected), contents);
}

TEST(ConfigFile, EmptySettingsAreWrittenAsTitlesAndUnderlinesOnly) {
    ConfigFileContents empty;
    // Even empty settings have fifteen key lines, with "Defaults Reset" written as True. Two empty
    // lines separate the sections and none follow the last. "Favorite Texts" shows three empty
    // lines because the first of them is the empty texts line itself.
    std::vector<std::wstring> expected = {
        L"Naam:      ",
        L"BTW nummer:      ",
        L"Straat:      ",
        L"Nummer:      ",
        L"Stad:      ",
        L"Postcode:      ",
        L"AutoSave:      False",
        L"Taal:      ",
        L"Update Mail:      ",
        L"Send Mails:      False",
        L"Add Cover Page:      False",
        L"Add Legend:      False",
        L"Add Ontwerp:      False",
        L"Collaps Switches:      False",
        L"Defaults Reset:      True",
        L"",
        L"",
        L"Favorite Diffs",
        L"==============",
        L"",
        L"",
        L"Favorite Auts",
        L"=============",
        L"",
        L"",
        L"Favorite Texts",
        L"==============",
        L"",
        L"",
        L"",
        L"Favorite SELVs",
        L"==============",
        L"",
        L"",
        L"Favorite Omvormers",
        L"==================",
        L"",
        L"",
        L"Favorite Strings",
        L"================",
        L"",
        L"",
        L"Favorite Batteries",
        L"==================",
    };
    EXPECT_EQ(ConfigLines(empty), expected);
    // The three empty lines after the texts title must not turn into a text, and a title with only
    // its underline must give an empty list.
    EXPECT_EQ(ReadConfigLines(expected), empty);
}

// The value starts seven characters after the first colon: the colon itself and six more, whatever
// they are. In "Naam:   short" the colon is at index 4, so the value starts at index 11 and is
// "rt". Without a colon the first six characters are dropped, and a line that ends before the
// start gives an empty value.
TEST(ConfigFile, KeyLineValuesAreTakenByPosition) {
    struct Case {
        const char* name;
        std::wstring line;
        std::wstring value;
    };
    const Case cases[] = {
        {"six spaces", L"Naam:      Havriotelunk", L"Havriotelunk"},
        {"more spaces stay in the value", L"Naam:        two more", L"  two more"},
        {"fewer spaces eat into the value", L"Naam:   short", L"rt"},
        {"only the first colon counts", L"Straat:      a:b:c", L"a:b:c"},
        {"no colon loses six characters", L"no colon here", L"on here"},
        {"too short gives nothing", L"Naam:", L""},
        {"empty line", L"", L""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(KeyLineValue(c.line), c.value) << c.name;
    }
}

// The word is looked for in the whole line with its exact capitals. "Truely" therefore counts,
// "true" does not, and a "True" in front of the colon counts even when the value is "No".
TEST(ConfigFile, AFlagIsTrueWhenItsLineHoldsTrue) {
    struct Case {
        std::wstring line;
        bool flag;
    };
    const Case cases[] = {
        {L"AutoSave:      True", true},  {L"AutoSave:      False", false},  {L"AutoSave:      Truely", true},
        {L"AutoSave:      true", false}, {L"True AutoSave:      No", true}, {L"", false},
    };
    for (const auto& c : cases) {
        // The characters are narrowed one by one for the message, which works because the lines of
        // this table are plain ASCII.
        EXPECT_EQ(KeyLineFlag(c.line), c.flag) << std::string(c.line.begin(), c.line.end());
    }
}

TEST(ConfigFile, SectionsAreFoundInAnyOrderAndMissingOnesAreEmpty) {
    auto current = CurrentLayoutLines();
    // Takes the fifteen key lines without the two empty lines after them, so the stray line
    // follows the last key directly. It must be passed over without ending the search for titles.
    std::vector<std::wstring> lines(current.begin(), current.begin() + 15);
    lines.insert(lines.end(), {
                                  L"stray line before any section",
                                  L"Favorite Batteries",
                                  L"==================",
                                  L"B1;1;;;;;",
                                  L"",
                                  L"Favorite Diffs",
                                  L"-- not checked --",
                                  L"D1;",
                                  L"",
                                  L"",
                                  L"",
                                  L"Favorite Texts",
                                  L"==============",
                                  L"first;",
                                  L"Favorite Diffs",
                                  L"==============",
                                  L"D2;",
                                  L"",
                                  L"Favorite Texts",
                                  L"==============",
                                  L"second;",
                              });
    // Covers several rules of the reader at once: the line after a title is skipped whatever it
    // holds, a title is recognised without an empty line before it ("Favorite Diffs" right after
    // "first;"), and a single empty line is enough between sections.
    ConfigFileContents contents = ReadConfigLines(lines);
    EXPECT_EQ(RecordLines(contents, RecordSection::Batteries), std::vector<std::wstring>{L"B1;1;;;;;"});
    // Records keep the order of the file across both sections, and each one-field line is filled
    // up to the full sixteen fields of a device record.
    EXPECT_EQ(RecordLines(contents, RecordSection::Diffs),
              (std::vector<std::wstring>{L"D1;;;;;;;;;;;;;;;;", L"D2;;;;;;;;;;;;;;;;"}))
        << "a section that comes twice adds to the first";
    EXPECT_EQ(contents.favoriteTexts, L"second;") << "a second texts section replaces the first";
    // Neither title occurs in these lines. A missing section is no error, only an empty list.
    EXPECT_TRUE(contents.autFavorites.empty());
    EXPECT_TRUE(contents.selvFavorites.empty());
}

TEST(ConfigFile, AShortFileGivesEmptyValues) {
    ConfigFileContents contents = ReadConfigLines({L"Naam:      Solo"});
    EXPECT_EQ(contents.ownerData.name, L"Solo");
    // ReadConfigLines leaves the language empty when its line is missing. ReadOldKeyLines differs
    // here, as it falls back to NL.
    EXPECT_EQ(contents.ownerData.language, L"");
    EXPECT_FALSE(contents.ownerData.autoSave);
}

TEST(ConfigFile, CopyPartsTakesOnlyTheOwnedParts) {
    ConfigFileContents mine = ReadConfigLines(CurrentLayoutLines());
    // The target needs values that differ from the source in parts that are not copied, here a
    // name and a module record. Otherwise an overwritten part would go unnoticed.
    ConfigFileContents theirs;
    theirs.ownerData.name = L"Other";
    config_fixtures::AddRecord(theirs, RecordSection::Selvs, L"S;");

    // Works on a copy, so the same starting point can be used again for the copy of all parts
    // below.
    ConfigFileContents target = theirs;
    CopyParts(mine, target, ConfigPart::AutoSave | ConfigPart::DiffFavorites | ConfigPart::FavoriteTexts);
    EXPECT_EQ(target.ownerData.name, L"Other");
    EXPECT_TRUE(target.ownerData.autoSave);
    EXPECT_EQ(RecordLines(target, RecordSection::Diffs), RecordLines(mine, RecordSection::Diffs));
    // The source holds two of these records, so an empty list shows that the part was left alone
    // rather than copied from an empty one.
    EXPECT_TRUE(target.autFavorites.empty());
    EXPECT_EQ(target.favoriteTexts, mine.favoriteTexts);
    // The target's own record stays and has its eight fields, since AddRecord passed it through
    // the reader.
    EXPECT_EQ(RecordLines(target, RecordSection::Selvs), std::vector<std::wstring>{L"S;;;;;;;;"});

    target = theirs;
    CopyParts(mine, target, ConfigPart::All);
    // Full equality means that copying replaces lists instead of adding to them: the module "S"
    // must be gone.
    EXPECT_EQ(target, mine);
}

TEST(ConfigFile, LayoutChecks) {
    auto current = CurrentLayoutLines();
    auto renamed = current;
    // Index 13 is the "Collaps Switches" line. The value stays the same and only the key text
    // changes, so the check has to compare the keys and not just count lines.
    renamed[13] = L"Collapse:      False";
    auto oldLocation = current;
    // Goes in between AutoSave and Taal, which moves the later keys down by one line.
    oldLocation.insert(oldLocation.begin() + 7, L"Quorvantelix Locatie:      C:\\Quorvantelix");
    auto keyAfterEmptyLine = current;
    keyAfterEmptyLine.erase(keyAfterEmptyLine.begin() + 14);
    keyAfterEmptyLine.insert(keyAfterEmptyLine.begin() + 16, L"Defaults Reset:      True");

    struct Case {
        const char* name;
        std::vector<std::wstring> lines;
        bool currentKeys;
        bool texts;
        bool selvs;
    };
    // The three checks do not depend on each other: a wrong key block leaves the section checks
    // true, and a missing section leaves the key check true. For an empty file all three are
    // false.
    const Case cases[] = {
        {"current layout", current, true, true, true},
        {"a key renamed", renamed, false, true, true},
        {"an older location key", oldLocation, false, true, true},
        {"a key after the first empty line", keyAfterEmptyLine, false, true, true},
        {"no texts section", WithoutLinesFrom(current, L"Favorite Texts"), true, false, true},
        {"no modules section", WithoutLinesFrom(current, L"Favorite SELVs"), true, true, false},
        {"empty file", {}, false, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HasCurrentKeyLines(c.lines), c.currentKeys) << c.name;
        EXPECT_EQ(HasFavoriteTextsSection(c.lines), c.texts) << c.name;
        EXPECT_EQ(HasFavoriteSelvsSection(c.lines), c.selvs) << c.name;
    }
}

TEST(ConfigFile, OlderKeyLayoutsAreReadKeyByKey) {
    const std::vector<std::wstring> common = {
        L"Naam:      Oud Bedrijf", L"BTW nummer:      BE1", L"Straat:      Dorp",   L"Nummer:      7",
        L"Stad:      Brugge",      L"Postcode:      8000",  L"AutoSave:      True",
    };
    // Copies the seven common lines before adding to them, so the rows cannot affect one another.
    auto with = [&](std::vector<std::wstring> rest) {
        auto lines = common;
        lines.insert(lines.end(), rest.begin(), rest.end());
        return lines;
    };
    struct Case {
        const char* name;
        std::vector<std::wstring> lines;
        std::wstring language;
        std::wstring updateMail;
        // The rows fill these flags by position, so the order here must stay in step with the five
        // values at the end of each row.
        bool sendMails, cover, legend, ontwerp, collapse;
    };
    // After the first seven lines the optional keys are tried in a fixed order, and a missing one
    // gets a default: NL, no mail, the three print flags true, collapse false. A missing "Send
    // Mails" counts as true when an update mail was read and as false otherwise. In the last row
    // "Add Legend" is taken, so the later "Taal" has missed its turn and the language stays NL.
    const Case cases[] = {
        {"only the first seven lines", with({}), L"NL", L"", false, true, true, true, false},
        {"location, no language", with({L"Quorvantelix Locatie:      C:\\Q", L"Update Mail:      a@b.be"}), L"NL",
         L"a@b.be", true, true, true, true, false},
        {"every key",
         with({L"Quorvantelix Locatie:      C:\\Q", L"Taal:      FR", L"Update Mail:      a@b.be",
               L"Send Mails:      False", L"Add Cover Page:      False", L"Add Legend:      True",
               L"Add Ontwerp:      False", L"Collaps Switches:      True"}),
         L"FR", L"a@b.be", false, false, true, false, true},
        {"language, no mail, print keys missing", with({L"Taal:      EN", L"Collaps Switches:      True"}), L"EN", L"",
         false, true, true, true, true},
        {"a key out of its turn is not taken", with({L"Add Legend:      False", L"Taal:      FR"}), L"NL", L"", false,
         true, false, true, false},
    };
    for (const auto& c : cases) {
        OwnerDataRecord owner = ReadOldKeyLines(c.lines);
        EXPECT_EQ(owner.name, L"Oud Bedrijf") << c.name;
        EXPECT_EQ(owner.number, L"7") << c.name;
        EXPECT_EQ(owner.city, L"Brugge") << c.name;
        EXPECT_EQ(owner.postcode, L"8000") << c.name;
        EXPECT_TRUE(owner.autoSave) << c.name;
        EXPECT_EQ(owner.language, c.language) << c.name;
        EXPECT_EQ(owner.updateMail, c.updateMail) << c.name;
        EXPECT_EQ(owner.sendMails, c.sendMails) << c.name;
        EXPECT_EQ(owner.addCoverPage, c.cover) << c.name;
        EXPECT_EQ(owner.addLegend, c.legend) << c.name;
        EXPECT_EQ(owner.addOntwerp, c.ontwerp) << c.name;
        EXPECT_EQ(owner.collapseSwitches, c.collapse) << c.name;
    }
}

TEST(ConfigFile, ReplacingPartsGivesUpWhereAPartHasNoOnePlace) {
    auto current = CurrentLayoutLines();
    auto twice = current;
    // Adds a second "Favorite Diffs" at the end. ReadConfigLines would join both into one list,
    // but for writing there is no single place for the new records.
    twice.insert(twice.end(), {L"", L"", L"Favorite Diffs", L"==============", L"D2;"});
    auto endsAtTitle = WithoutLinesFrom(current, L"Favorite Batteries");
    endsAtTitle.insert(endsAtTitle.end(), {L"", L"", L"Favorite Batteries"});
    // Starts from the current contents and changes one value in each part that the table asks for,
    // so a replacement that did nothing would show up as a difference.
    ConfigFileContents changed = ReadConfigLines(current);
    changed.ownerData.name = L"Nieuw";
    changed.favoriteTexts = L"Nieuw;";
    config_fixtures::AddRecord(changed, RecordSection::Diffs, L"Nieuw;");
    config_fixtures::AddRecord(changed, RecordSection::Selvs, L"Nieuw;");
    config_fixtures::AddRecord(changed, RecordSection::Batteries, L"Nieuw;");

    struct Case {
        const char* name;
        std::vector<std::wstring> lines;
        ConfigPart parts;
        bool replaced;
    };
    // Only the sections that are asked for count. A double "Favorite Diffs" stops a replacement of
    // the device list but not one of the texts and the name. The last row fails although its name
    // line exists, because the block of fourteen value lines is incomplete.
    const Case cases[] = {
        {"a current file", current, ConfigPart::All, true},
        {"a section twice", twice, ConfigPart::DiffFavorites, false},
        {"another section twice", twice, ConfigPart::FavoriteTexts | ConfigPart::Name, true},
        {"a section missing", WithoutLinesFrom(current, L"Favorite SELVs"), ConfigPart::SelvFavorites, false},
        {"a title without its equal signs", endsAtTitle, ConfigPart::BatteryFavorites, false},
        {"fewer than fourteen value lines", {L"Naam:      Solo"}, ConfigPart::Name, false},
    };
    for (const auto& c : cases) {
        auto result = ReplaceParts(c.lines, changed, c.parts);
        EXPECT_EQ(result.has_value(), c.replaced) << c.name;
        if (result) {
            // The expectation is built without ReplaceParts: read the original lines, then copy
            // the asked parts into them. The comparison is between contents and not lines, so
            // parts that were not asked for must read exactly as before, including the joined list
            // of a double section.
            ConfigFileContents expected = ReadConfigLines(c.lines);
            CopyParts(changed, expected, c.parts);
            EXPECT_EQ(ReadConfigLines(*result), expected) << c.name;
        }
    }
}

TEST(ConfigFile, AValueLineIsRewrittenOnlyWhenItsValueChanges) {
    auto lines = CurrentLayoutLines();
    // With four spaces instead of six, the value starts at index 15, two characters into the
    // number.
    lines[5] = L"Postcode:    9000"; // read as "00"
    // Holds no "True" and so reads as false, but it is not how a false flag is written.
    lines[9] = L"Send Mails:      Neen, False";
    ConfigFileContents contents = ReadConfigLines(lines);
    auto same = ReplaceParts(lines, contents, ConfigPart::CompanyData);
    ASSERT_TRUE(same);
    // Both odd lines stay as they are because their values did not change. The records in unusual
    // form stay too, as their sections were not asked for.
    EXPECT_EQ(*same, lines);

    contents.ownerData.postcode = L"9050";
    contents.ownerData.sendMails = true;
    auto changed = ReplaceParts(lines, contents, ConfigPart::CompanyData);
    ASSERT_TRUE(changed);
    // A changed value gives a whole new line in the standard form with six spaces. The old spacing
    // is not kept, and neither is the extra "Neen, " in the flag line.
    EXPECT_EQ((*changed)[5], L"Postcode:      9050");
    EXPECT_EQ((*changed)[9], L"Send Mails:      True");
}
