/*
 * Checks the warnings that ShowMessage looks up by context, number and file-error flag in the
 * current language. The fixture records boxes in ui.shown and close requests in frame.closeCount,
 * and the log is read back from disk. An ordinary row shows one box; a file error shows its box,
 * writes a critical log entry and then asks the main window to close. Exceptions are tested on
 * their own: the log's own failures, four rows that show no box, and keys without a row. Most
 * tests go through the helper Shown, which empties the recorded boxes before each call.
 */
#include "common/MessageCatalogue.h"

#include "CommonFixture.h"
#include "common/QuorvantelixErrorLog.h"
#include "common/SupportAddress.h"
#include "platform/Cp1252.h"

#include <filesystem>
#include <set>
#include <vector>

namespace {

using common_tests::CommonTest;
using platform::MessageIcon;
using testing_support::ReadBytes;

// Identifies one row of the catalogue. The flag defaults to false so that ordinary rows can be
// written as a context and a number alone.
struct Key {
    const wchar_t* context;
    std::int32_t number;
    bool fileError = false;
};

// Every row of the catalogue: 15 general rows, the 5 file-error rows and the
// 102 rows of the 18 contexts.
std::vector<Key> AllRows() {
    std::vector<Key> keys;
    auto add = [&keys](const wchar_t* context, std::initializer_list<std::int32_t> numbers, bool fileError = false) {
        for (std::int32_t n : numbers) {
            keys.push_back({context, n, fileError});
        }
    };
    add(L"", {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17});
    // The file-error rows are shared by contexts, so they are listed once under a single context.
    // AdminData has no ordinary rows, which a later test relies on when it expects number 2
    // without the flag to show nothing.
    add(L"AdminData", {1, 2, 3, 4, 5}, true);
    add(L"AttributeView", {1, 2, 3, 4, 5, 6, 8, 11, 14, 15, 16, 17, 18});
    add(L"BoxData", {1, 2});
    add(L"Config", {2, 3});
    add(L"CConfigInputDlg", {1, 2, 3, 4, 5, 6});
    add(L"CAddInfoDlg", {1, 6, 7, 8, 9});
    add(L"CalibrateDlg", {1});
    add(L"EendraadschemaManager", {1, 2, 3, 4, 6, 7, 8, 9});
    add(L"FileSelectManager", {1});
    add(L"InstallationDataDlg", {1, 2, 3, 5, 6, 8, 9});
    // Numbers have gaps, here at 21, so the list is spelled out instead of being built from a
    // range. A new row has to be added here and in the expected total of 122.
    add(L"CMainFrame", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 22, 23, 24, 25, 26, 27});
    add(L"OntwerpInputDlg", {1, 2, 3});
    add(L"TextDlg", {1});
    add(L"CQuorvantelixApp", {1});
    add(L"CQuorvantelixView", {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 22, 23, 24});
    add(L"QuorvantelixErrorLog", {1});
    add(L"SolarPanel", {1});
    add(L"AboutDlg", {1});
    add(L"QuestionDlg", {1});
    return keys;
}

// Picks out the four rows that exist but never produce a box. Without this exception the test over
// all rows would fail on their empty text.
bool IsNotShown(const Key& key) {
    // Wrapping the context in a std::wstring makes == compare characters; two wchar_t pointers
    // would be compared by address.
    return std::wstring(key.context) == L"EendraadschemaManager" && key.number >= 6 && key.number <= 9;
}

class MessageCatalogue : public CommonTest {
protected:
    // Only builds the path. The file need not exist, and several tests take its absence as proof
    // that nothing was logged.
    std::filesystem::path ProjectsLog() const { return home.Projects() / "foutLog.txt"; }

    // The one box a call showed, or "" when none was shown.
    std::wstring Shown(const Key& key, const std::wstring& extra = L"X") {
        // Boxes from earlier calls are dropped first, so the count below concerns this call alone.
        // The log and the close count are not reset and keep growing over a test.
        ui.shown.clear();
        ShowMessage(key.context, key.number, key.fileError, extra);
        // EXPECT is needed here because a fatal ASSERT returns without a value and so works only
        // in functions returning void.
        EXPECT_LE(ui.shown.size(), 1u);
        if (ui.shown.empty()) {
            return L"";
        }
        EXPECT_EQ(ui.shown[0].caption, L"Quorvantelix");
        EXPECT_EQ(ui.shown[0].icon, MessageIcon::Warning);
        EXPECT_FALSE(ui.shown[0].question);
        return ui.shown[0].text;
    }
};

TEST_F(MessageCatalogue, EveryRowHasItsOwnTextInEachOfTheThreeLanguages) {
    auto keys = AllRows();
    // The total is 15 general rows, 5 file-error rows and 102 context rows. A mismatch stops the
    // test before it runs over an incomplete list.
    ASSERT_EQ(keys.size(), 122u);
    for (const Key& key : keys) {
        if (IsNotShown(key)) {
            continue;
        }
        std::wstring texts[3];
        const wchar_t* languages[] = {L"NL", L"FR", L"EN"};
        for (int column = 0; column < 3; ++column) {
            SetLanguage(languages[column]);
            texts[column] = Shown(key);
            EXPECT_FALSE(texts[column].empty()) << testing::PrintToString(key.context) << " " << key.number;
        }
        // A translation left equal to the English text is caught here. Dutch and French are each
        // compared with English but not with one another.
        EXPECT_NE(texts[0], texts[2]) << "Dutch is English: " << testing::PrintToString(key.context) << key.number;
        EXPECT_NE(texts[1], texts[2]) << "French is English: " << testing::PrintToString(key.context) << key.number;
    }
}

TEST_F(MessageCatalogue, NumbersAndContextsWithoutARowShowAndLogNothing) {
    SetLanguage(L"NL");
    // Near misses cover each part of the key: an unknown, differently cased or space-padded
    // context, a skipped number, and file-error numbers on both sides of 1 to 5.
    Key keys[] = {
        {L"AdminData", 2},             // the context has no rows of its own
        {L"cmainframe", 3},            // contexts are compared exactly
        {L"CMainFrame ", 3},           //
        {L"CMainFrame", 21},           // a number the context skips
        {L"CMainFrame", 0},            //
        {L"", 2},                      // the general rows skip 2 and 16
        {L"", 16},                     //
        {L"Unknown", 1},               //
        {L"BoxData", 6, true},         // file errors are 1 to 5
        {L"BoxData", 0, true},         //
        {L"BoxData", -1, true},        //
        {L"AttributeView", 7},         //
        {L"CQuorvantelixView", 10},    //
        {L"EendraadschemaManager", 5}, //
    };
    for (const Key& key : keys) {
        EXPECT_EQ(Shown(key), L"") << testing::PrintToString(key.context) << " " << key.number;
    }
    // The three BoxData keys carry the file-error flag, so a number out of range must also skip
    // the log entry and the close.
    EXPECT_FALSE(std::filesystem::exists(ProjectsLog()));
    EXPECT_EQ(frame.closeCount, 0);
}

// With an empty context the flag is ignored: number 4 gives the general text about 50 characters.
// With a named context the flag decides, so AttributeView 1 gives the file error when it is set
// and the text about panels when it is not.
TEST_F(MessageCatalogue, TheFlagPicksTheFileErrorRowsOfAnyContextButNotOfTheGeneralRows) {
    SetLanguage(L"EN");
    std::wstring canNotClose = L"Can not close the file. Please contact Quorvantelix Technical Services for "
                               L"assistance: " +
                               SupportAddress();
    struct Case {
        Key key;
        std::wstring expected;
    } cases[] = {
        {{L"", 4, true}, L"Een naam can contain a maximum of 50 characters. Please enter another name."},
        {{L"Unknown", 1, true}, canNotClose},
        {{L"AttributeView", 1, true}, canNotClose}, // the flag wins over the context's own row
        {{L"AttributeView", 1, false}, L"The number of panels must be greater than 0 and smaller than 1000."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Shown(c.key), c.expected) << testing::PrintToString(c.key.context);
    }
    // Only the two file-error rows were logged, not the general row; the
    // extra text names the file in the entry.
    std::string log = ReadBytes(ProjectsLog());
    EXPECT_EQ(log.find("Een naam"), std::string::npos);
    EXPECT_NE(log.find("Unknown: X: Can not close the file."), std::string::npos);
    EXPECT_NE(log.find("AttributeView: X: Can not close the file."), std::string::npos);
}

TEST_F(MessageCatalogue, AFileErrorIsShownThenLoggedAsCriticalThenClosesTheMainWindow) {
    SetLanguage(L"NL");
    std::wstring text = L"Kan het bestand niet openen. Gelieve Quorvantelix Technical Services te contacteren voor "
                        L"hulp: " +
                        SupportAddress();
    std::size_t boxesAtClose = 0;
    std::string logAtClose;
    // The state is captured inside the close request itself, which is what proves the order. If
    // the close came before the box or the log entry, the count would still be 0 or the log text
    // too short.
    frame.onClose = [&] {
        boxesAtClose = ui.shown.size();
        logAtClose = ReadBytes(ProjectsLog());
    };
    ShowMessage(L"AdminData", 2, true, L"");
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, text);
    EXPECT_EQ(frame.closeCount, 1);
    EXPECT_EQ(boxesAtClose, 1u) << "the box comes first";
    std::string suffix = "      Kritisch: AdminData: " + platform::EncodeCp1252(text) + "\r\n\r\n";
    // This must stop the test on a short log: the subtraction below is unsigned and would wrap
    // round to a huge position, for which substr throws.
    ASSERT_GE(logAtClose.size(), suffix.size()) << "the entry is written before the close";
    EXPECT_EQ(logAtClose.substr(logAtClose.size() - suffix.size()), suffix);
    // The 19 bytes in front of the suffix are counted but not compared. A second entry would make
    // the file longer and fail here.
    EXPECT_EQ(logAtClose.size(), 19 + suffix.size()) << "one entry";
}

TEST_F(MessageCatalogue, TheFileErrorEntryCarriesTheCriticalWordOfTheLanguage) {
    struct Case {
        const wchar_t* language;
        // The bytes are those of code page 1252, where \xC9 is É and \xE9 is é. The French literal
        // is split after each escape because a hex escape takes in all hex digits that follow, and
        // the next letter, c, is one.
        const char* entry;
    } cases[] = {
        {L"NL", "      Kritisch: TableData: Kan het bestand niet schrijven."},
        {L"FR", "      Critique: TableData: \xC9"
                "chec de l'\xE9"
                "criture du fichier."},
        {L"EN", "      Critical: TableData: Failed to write the file."},
        {L"", "      Critical: TableData: Failed to write the file."},
    };
    for (const auto& c : cases) {
        // Starting each round without a log ensures that the entry found belongs to this language.
        // Removing a file that is not there is no error, so the first round passes too.
        std::filesystem::remove(ProjectsLog());
        // The frame lives through all rounds, so the close is checked as one more than before and
        // not as a fixed count.
        int closes = frame.closeCount;
        SetLanguage(c.language);
        ShowMessage(L"TableData", 4, true, L"");
        EXPECT_NE(ReadBytes(ProjectsLog()).find(c.entry), std::string::npos) << c.entry;
        EXPECT_EQ(frame.closeCount, closes + 1);
    }
}

// Under this context even a file error gets neither the log entry nor the close that it brings for
// others. Both the flagged row 4 and the context's own row 1 are tried, and only their boxes
// appear.
TEST_F(MessageCatalogue, TheLogsOwnFailuresAreShownButNeverLogged) {
    SetLanguage(L"EN");
    EXPECT_EQ(Shown({L"QuorvantelixErrorLog", 4, true}),
              L"Failed to write the file. Please contact Quorvantelix Technical Services for assistance: " +
                  SupportAddress());
    EXPECT_EQ(Shown({L"QuorvantelixErrorLog", 1}),
              L"Can not open the Error file. Please contact Quorvantelix Technical Services for assistance: " +
                  SupportAddress());
    EXPECT_FALSE(std::filesystem::exists(ProjectsLog()));
    EXPECT_EQ(frame.closeCount, 0);
}

TEST_F(MessageCatalogue, TheFourSingleLineDiagramWarningsAreOnlyPassedToTheLog) {
    for (const wchar_t* language : {L"NL", L"FR", L"EN"}) {
        SetLanguage(language);
        for (std::int32_t number = 6; number <= 9; ++number) {
            EXPECT_EQ(Shown({L"EendraadschemaManager", number}), L"") << number;
        }
    }
    // Warnings are accepted by the log and recorded nowhere.
    EXPECT_FALSE(std::filesystem::exists(ProjectsLog()));
    EXPECT_EQ(frame.closeCount, 0);
}

TEST_F(MessageCatalogue, TextsAreChosenByTheLanguageCodeExactly) {
    Key key{L"CMainFrame", 3};
    struct Case {
        const wchar_t* language;
        const wchar_t* expected;
    } cases[] = {
        {L"NL", L"Er kunnen maximaal 26 grondplannen getekend worden."},
        {L"FR", L"Un maximum de 26 plans d'étage peuvent être dessinés."},
        {L"EN", L"A maximum of 26 floorplans can be drawn."},
        {L"", L"A maximum of 26 floorplans can be drawn."},
        {L"nl", L"A maximum of 26 floorplans can be drawn."},
        {L"DE", L"A maximum of 26 floorplans can be drawn."},
    };
    for (const auto& c : cases) {
        SetLanguage(c.language);
        EXPECT_EQ(Shown(key), c.expected) << testing::PrintToString(c.language);
    }
}

// The extra text is inserted as it stands: "%s%d%n" comes out unchanged, so it must not be treated
// as a printf format. An empty one leaves its two surrounding spaces, as in "is  characters". Rows
// without a place for it, such as TextDlg 1 or general row 4, drop the text "ignored".
TEST_F(MessageCatalogue, InsertionPointsTakeTheExtraTextATripletOrTheSupportAddress) {
    struct Case {
        const wchar_t* language;
        Key key;
        const wchar_t* extra;
        std::wstring expected;
    } cases[] = {
        {L"EN",
         {L"CMainFrame", 16},
         L"D:\\Backup",
         L"It is not possible to create the backup. Please verify that the location D:\\Backup is reachable."},
        {L"FR",
         {L"CQuorvantelixView", 13},
         L"3",
         L"REMARQUE: 3 composants du mur n'ont pas pu être déplacés car ils se trouvaient en dehors de la zone de "
         L"dessin."},
        {L"NL",
         {L"QuestionDlg", 1},
         L"12",
         L"Er kunnen geen 12 zonnepanelen op deze lijn getekend worden. Gelieve een kleiner nummer in te geven."},
        {L"FR",
         {L"QuestionDlg", 1},
         L"12",
         L"12 panneaux solaires ne peuvent pas être dessinés sur cette ligne. Veuillez saisir un nombre plus petit."},
        {L"EN",
         {L"", 15},
         L"",
         L"The maximum length of this value is  characters. The entered value is truncated."}, // two spaces
        {L"EN",
         {L"", 15},
         L"%s%d%n",
         L"The maximum length of this value is %s%d%n characters. The entered value is truncated."},
        {L"EN",
         {L"CMainFrame", 19},
         L"120%",
         L"It is not possible to increase Format to 120% because then components would fall outside of the drawing "
         L"area."},
        {L"NL",
         {L"TextDlg", 1},
         L"ignored",
         L"Er zij al 50 favorieten opgeslagen. Gelieve eerst 1 te verwijderen via Beheer Favorieten."},
        {L"FR",
         {L"TextDlg", 1},
         L"",
         L"50 favoris ont déjà été enregistrés. Veuillez d'abord supprimer 1 via Gérer Les Favoris."},
        {L"EN",
         {L"TextDlg", 1},
         L"",
         L"50 favorites have already been saved. Please delete 1 first via Manage Favorites."},
        {L"EN",
         {L"CMainFrame", 11},
         L"",
         L"Unable to create the positioning toolbox. Please contact Quorvantelix Technical Services for assistance: " +
             SupportAddress() + L" "},
        {L"NL",
         {L"", 7},
         L"ignored",
         L"Kan de nodige mappenstructuur niet aanmaken. Gelieve Quorvantelix Technical Services te contacteren voor "
         L"hulp: " +
             SupportAddress()},
        {L"EN", {L"", 4}, L"ignored", L"Een naam can contain a maximum of 50 characters. Please enter another name."},
    };
    for (const auto& c : cases) {
        SetLanguage(c.language);
        EXPECT_EQ(Shown(c.key, c.extra), c.expected) << testing::PrintToString(c.key.context) << " " << c.key.number;
    }
}

// Texts are compared to the letter, including the doubled "Please adjust this." of row 10 and the
// French space before the full stop of row 14. Tidying up a spelling in the catalogue fails here.
TEST_F(MessageCatalogue, RowsKeepTheirHistoricSpellingAndQuotes) {
    SetLanguage(L"EN");
    EXPECT_EQ(Shown({L"", 1}), L"This symbool is not allowed.");
    EXPECT_EQ(Shown({L"", 10}), L"The value can not be empty. Please adjust this. Please adjust this.");
    EXPECT_EQ(Shown({L"", 14}), L"The value may not be \"true\" or \"false\". Please adjust.");
    EXPECT_EQ(Shown({L"AttributeView", 6}), L"This name cannot contain \" (\". Please adjust.");
    EXPECT_EQ(Shown({L"InstallationDataDlg", 9}), L"A maximum of 10 buildings can be definied.");
    SetLanguage(L"FR");
    EXPECT_EQ(Shown({L"", 14}), L"La valeur ne doit pas être \"true\" ou \"false\" . Veuillez ajuster cela.");
    EXPECT_EQ(Shown({L"CQuorvantelixView", 23}),
              L"Le texte ne peut pas être sur la feuille de dessin. S’il vous plaît, changez ceci.");
    SetLanguage(L"NL");
    EXPECT_EQ(Shown({L"EendraadschemaManager", 2}), L"Het eéndraadschema kan maximaal 50 pagina's bevatten.");
}

// Dutch texts that the callers of these rows state word for word.
TEST_F(MessageCatalogue, DutchTextsAreThoseTheCallersShow) {
    SetLanguage(L"NL");
    EXPECT_EQ(Shown({L"CQuorvantelixView", 6}),
              L"Het gekozen bestand kon niet gelezen worden. Gelieve een achtergrond te selecteren uit een "
              L"afbeeldingsbestand (jpg, bmp, png, ...).");
    EXPECT_EQ(Shown({L"CQuorvantelixView", 22}),
              L"Deze identificatie is al gebruikt. Gelieve een nieuwe unieke identificatie in te vullen.");
}

// The read error's box names the damaged file on a line of its own below its
// text; the log entry names it before the text, as it always did. The other
// file errors' boxes stay their texts alone.
TEST_F(MessageCatalogue, AReadErrorNamesItsFileBelowItsTextAndEveryFileErrorNamesItInTheLog) {
    SetLanguage(L"EN");
    const std::wstring readError =
        L"Can not read the file. Please contact Quorvantelix Technical Services for assistance: " + SupportAddress();
    // The name is added after a line break only when there is one; with an empty extra text the
    // box ends at the support address. Row 4 below gets a path too, yet its box leaves it out.
    EXPECT_EQ(Shown({L"BoxData", 3, true}, L"Verdeelkast_Kelder.txt"), readError + L"\nVerdeelkast_Kelder.txt");
    EXPECT_EQ(Shown({L"BoxData", 3, true}, L""), readError);
    EXPECT_EQ(Shown({L"EditBackgroundDlg", 4, true}, L"/tmp/plan.png"),
              L"Failed to write the file. Please contact Quorvantelix Technical Services for assistance: " +
                  SupportAddress());
    const std::string log = ReadBytes(ProjectsLog());
    EXPECT_NE(log.find("Critical: BoxData: Verdeelkast_Kelder.txt: Can not read the file."), std::string::npos);
    EXPECT_EQ(log.find("\r\nVerdeelkast_Kelder.txt"), std::string::npos) << "the log keeps its one line";
    EXPECT_NE(log.find("Critical: EditBackgroundDlg: /tmp/plan.png: Failed to write the file."), std::string::npos);
}

TEST_F(MessageCatalogue, ShowingAFileErrorWithoutAMainWindowStillLogsIt) {
    // Installing a null receiver takes the fixture's frame out of the path for this scope, so its
    // close count stays 0 although a file error is shown.
    platform::ScopedReceiver<platform::MainFrameMessages> none(nullptr);
    SetLanguage(L"EN");
    ShowMessage(L"BoxData", 3, true, L"");
    EXPECT_EQ(ui.shown.size(), 1u);
    EXPECT_NE(ReadBytes(ProjectsLog()).find("Critical: BoxData: Can not read the file."), std::string::npos);
    EXPECT_EQ(frame.closeCount, 0);
}

} // namespace
