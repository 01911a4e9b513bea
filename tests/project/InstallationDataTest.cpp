/*
 * Tests how the installation data of a project is loaded, checked, edited and saved as a text file
 * of labelled lines. The tests put chosen bytes into the folder of an OpenProjectFixture, call
 * InstallationData, and compare the record that comes back, the bytes left on disk and the notices
 * the user would have seen. FileOf gives the bytes expected for a record, SiteRecord a filled
 * record, and Edit plays the user inside a scripted dialog. A refusal is remembered outside the
 * InstallationData objects, so a test that wants a file judged anew opens another fixture or calls
 * ResetProjectGlobals.
 */
#include "project/InstallationData.h"

#include "platform/Cp1252.h"
#include "project/InstallationDataDlg.h"
#include "project/ProjectTestFixture.h"
#include "support/ScriptedUi.h"

#include <gtest/gtest.h>

using R = InstallationDataRecord;

namespace {

// The file of a record, line by line.
std::string FileOf(const InstallationDataRecord& record) {
    // The bytes are UTF-8, whereas a saved file is Windows-1252, so the result equals a saved file
    // only while labels and texts are plain ASCII. The round-trip test has é and € in its texts
    // and builds its bytes with EncodeCp1252 instead.
    std::string bytes;
    for (std::int32_t i = 0; i < R::kTextCount; ++i) {
        bytes += platform::ToUtf8(R::Label(i) + record[i]) + "\r\n";
    }
    return bytes;
}

// The buildings and their lowest and highest floors are parallel lists, each item closed by a
// semicolon. A leading minus marks a removed building, which keeps its place: Garage is still
// number 1, so the meter box in building 2 stands in Atelier, whose floors run from -2 to 3.
InstallationDataRecord SiteRecord() {
    InstallationDataRecord r;
    r[R::kConnectionType] = L"3x400V+N";
    r[R::kEarthed] = L"Ja";
    r[R::kBuildings] = L"Huis;-Garage;Atelier;";
    r[R::kLowest] = L"0;-1;-2;";
    r[R::kHighest] = L"1;2;3;";
    r[R::kMeterBoxBuilding] = L"2";
    r[R::kMeterBoxFloor] = L"-1";
    r[R::kCableType] = L"XVB";
    r[R::kComments] = L";;;;;";
    return r;
}

// Stands in for showing the dialog: fill it, let the test act on it, press OK. The order matters,
// since a change made before OnInitDialog would not start from the loaded data. The reference cast
// throws if the form is of another type, so a test cannot pass on the wrong dialog.
platform::DialogResult Edit(platform::DialogForm& form, const std::function<void(InstallationDataDlg&)>& change) {
    auto& dialog = dynamic_cast<InstallationDataDlg&>(form);
    dialog.OnInitDialog();
    change(dialog);
    return dialog.OnOkButton() ? platform::DialogResult::Ok : platform::DialogResult::Cancel;
}

} // namespace

// Seventeen lines are stored with the connection type in its older spelling. The load has to turn
// 1x230V into 230V, add the lines after the seventeenth and write the result back, so both the
// record and the file are compared with the current form. The one entry in buildingMenus shows
// that the menu was refreshed once, with no buildings.
TEST(InstallationData, OlderFilesAreBroughtToTheCurrentFormOnTheirFirstLoad) {
    OpenProjectFixture project;
    InstallationDataRecord expected;
    expected[R::kConnectionType] = L"230V";
    expected[R::kEan] = L"541234567890123456";
    expected[R::kComments] = L";;;;;";
    std::string old;
    for (std::int32_t i = 0; i < 17; ++i) {
        old += platform::ToUtf8(R::Label(i) + (i == R::kConnectionType ? L"1x230V" : expected[i])) + "\r\n";
    }
    project.Write("InputInstallatieData.txt", old);
    InstallationDataRecord loaded;
    ASSERT_TRUE(InstallationData().Load(loaded, true));
    EXPECT_EQ(loaded, expected);
    EXPECT_EQ(project.Read("InputInstallatieData.txt"), FileOf(expected));
    EXPECT_EQ(project.buildingMenus, (std::vector<std::wstring>{L""}));
}

TEST(InstallationData, AFileThatHoldsNoTextIsRefusedAndNeverCompleted) {
    std::string old;
    for (std::int32_t i = 0; i < 17; ++i) {
        old += platform::ToUtf8(R::Label(i)) + "\r\n";
    }
    // The byte order mark FF FE followed by each character with its zero byte after it is
    // little-endian UTF-16. The labels are ASCII, so no other conversion is needed.
    std::string utf16 = "\xFF\xFE";
    for (char c : old) {
        utf16 += c;
        utf16 += '\0';
    }
    // Read by position, either would be "completed" and written back over itself.
    for (const std::string& bytes : {std::string("T\0", 2) + old, utf16}) {
        // A new fixture for each file, because the refusal of the first would otherwise be
        // remembered and the second would give no notice.
        OpenProjectFixture project;
        project.Write("InputInstallatieData.txt", bytes);
        InstallationDataRecord loaded;
        EXPECT_FALSE(InstallationData().Load(loaded, true));
        EXPECT_EQ(project.Read("InputInstallatieData.txt"), bytes);
        EXPECT_EQ(project.notices.notices,
                  std::vector<Notice>{FileErrorMessage(L"InstallationData", 3, L"InputInstallatieData.txt")});
    }
    // Line ends of any kind read alike: nothing is missing, nothing is rewritten.
    OpenProjectFixture project;
    std::string crOnly = FileOf(SiteRecord());
    // With every line feed gone, a bare carriage return ends each line. All twenty lines are
    // there, so the load has no reason to write and the bytes must stay as they are.
    std::erase(crOnly, '\n');
    project.Write("InputInstallatieData.txt", crOnly);
    InstallationDataRecord loaded;
    ASSERT_TRUE(InstallationData().Load(loaded, true));
    EXPECT_EQ(loaded, SiteRecord());
    EXPECT_EQ(project.Read("InputInstallatieData.txt"), crOnly);
}

// What is no file of the record's labelled lines is no older form either:
// completed by position it would be saved over itself without a word.
TEST(InstallationData, AFileThatDoesNotReadAsItsLabelledLinesIsRefusedOnceAndLeftByteForByte) {
    const std::string whole = FileOf(SiteRecord());
    std::string flipped = whole;
    // Sixteen bytes are the whole of "Type Aansluiting" in the first label. Flipping bit 0x20
    // changes the case of its letters, T (0x54) becoming t (0x74), and turns the space (0x20) into
    // a NUL, so the file is damaged both as text and as a label.
    for (std::size_t i = 0; i < 16; ++i) {
        flipped[i] ^= 0x20;
    }
    std::string wrongLabel = whole;
    // The replacement is as long as what it replaces, so only the case of two letters differs and
    // every other byte keeps its place. Labels are therefore compared exactly.
    wrongLabel.replace(wrongLabel.find("EAN:"), 4, "Ean:");
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        {"one byte", whole.substr(0, 1)},
        {"cut in half", whole.substr(0, whole.size() / 2)},
        {"cut inside the first record", whole.substr(0, whole.find("3x400V") + 3)},
        {"16 flipped bytes", flipped},
        {"a wrong label", wrongLabel},
        {"the lines of another record's file", "Naam:      Woning\r\n"},
        {"a line after the twentieth", whole + "Extra:      x\r\n"},
    };
    // One notice is expected however many callers ask. The list is compared whole, so a second box
    // from CheckFile, a getter or the dialog would fail the test.
    const Notice readError = FileErrorMessage(L"InstallationData", 3, L"InputInstallatieData.txt");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OpenProjectFixture project;
        project.Write("InputInstallatieData.txt", c.bytes);
        // Filled beforehand, so that a load that clears or partly overwrites the record before it
        // refuses the file would show.
        InstallationDataRecord loaded = SiteRecord();
        EXPECT_FALSE(InstallationData().Load(loaded, true));
        EXPECT_EQ(loaded, SiteRecord()) << "the record keeps what it held";
        EXPECT_FALSE(InstallationData::CheckFile(project.Folder(), 26));
        // Every later caller that loads it is refused too, without another box.
        InstallationData data;
        EXPECT_EQ(data.GetBuildings(), L"");
        EXPECT_EQ(data.GetMeterBoxFloor(), L"");
        EXPECT_FALSE(data.EditInDialog());
        EXPECT_EQ(project.Read("InputInstallatieData.txt"), c.bytes);
        EXPECT_EQ(project.notices.notices, std::vector<Notice>{readError});
        // Taken up again, the project tells it again.
        ResetProjectGlobals();
        // Clearing the recorder as well as the globals makes the next comparison count only what
        // is told after the project is taken up again.
        project.notices.Clear();
        EXPECT_FALSE(InstallationData::CheckFile(project.Folder(), 26));
        EXPECT_EQ(project.notices.notices, std::vector<Notice>{readError});
        // The building menu is left alone when the load is refused, unlike after a load that
        // succeeds, which is seen to refresh it even with an empty list.
        EXPECT_TRUE(project.buildingMenus.empty());
    }
}

// The forms its first load brings to the current one: no line at all, the
// first seventeen lines, and what the step to data version 21 makes of a file
// that was missing (the six cable lines alone) or that ended early.
TEST(InstallationData, TheOlderFormsAreCompletedAsTheyStand) {
    InstallationDataRecord empty;
    empty[R::kComments] = L";;;;;";
    // Built on the empty record, so its comments already hold the five separators that the load is
    // expected to supply for lines that are not in the file.
    InstallationDataRecord early = empty;
    early[R::kConnectionType] = L"230V";
    early[R::kEarthed] = L"Ja";
    early[R::kCableType] = L"XVB";
    std::string cableLines;
    // The bound is inclusive: kMounting is the last of the six cable lines. Only the cable type
    // has a text here, the other five are bare labels.
    for (std::int32_t i = R::kCableType; i <= R::kMounting; ++i) {
        cableLines += platform::ToUtf8(R::Label(i) + early[i]) + "\r\n";
    }
    InstallationDataRecord seventeen = SiteRecord();
    seventeen[R::kComments] = L";;;;;";
    std::string first17;
    for (std::int32_t i = 0; i < 17; ++i) {
        first17 += platform::ToUtf8(R::Label(i) + seventeen[i]) + "\r\n";
    }
    struct Case {
        const char* what;
        std::string bytes;
        InstallationDataRecord expected;
    };
    const Case cases[] = {
        {"an empty file", "", empty},
        {"the first seventeen lines", first17, seventeen},
        {"the six cable lines alone", cableLines.substr(cableLines.find("Type Kabel")),
         []() {
             // The cable lines stand first in this file, yet their texts must reach the cable
             // fields and not the fields of the first six lines. The connection type and the
             // earthing stay empty, because the file says nothing of them.
             InstallationDataRecord r;
             r[R::kComments] = L";;;;;";
             r[R::kCableType] = L"XVB";
             return r;
         }()},
        {"two lines, then the cable lines",
         "Type Aansluiting:      230V\r\nInstallatie Geaard:      Ja\r\n" + cableLines, early},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OpenProjectFixture project;
        project.Write("InputInstallatieData.txt", c.bytes);
        // The check has to let the older forms through, otherwise a project holding one would be
        // refused before the load could complete its file.
        EXPECT_TRUE(InstallationData::CheckFile(project.Folder(), 26));
        InstallationDataRecord loaded;
        ASSERT_TRUE(InstallationData().Load(loaded, true));
        EXPECT_EQ(loaded, c.expected);
        EXPECT_EQ(project.Read("InputInstallatieData.txt"), FileOf(c.expected));
        EXPECT_TRUE(project.notices.notices.empty());
    }
}

// Before data version 21 the file held the eleven lines of its time, which
// the upgrade's step to 21 completes with the cable lines: until then it only
// has to be text.
TEST(InstallationData, TheFileOfAProjectBeforeVersion21IsOnlyCheckedForText) {
    std::string eleven;
    for (std::int32_t i = 0; i < 11; ++i) {
        eleven += platform::ToUtf8(R::Label(i)) + "\r\n";
    }
    OpenProjectFixture project;
    project.Write("InputInstallatieData.txt", eleven);
    EXPECT_TRUE(InstallationData::CheckFile(project.Folder(), 20));
    EXPECT_TRUE(project.notices.notices.empty());
    // The same eleven lines pass for version 20 and are refused for version 21, since from then on
    // the labelled lines count. This gives the first of the two notices counted below.
    EXPECT_FALSE(InstallationData::CheckFile(project.Folder(), 21));
    project.Write("InputInstallatieData.txt", eleven + std::string(1, '\0'));
    // Without the reset the refusal just above would still be remembered, and the NUL byte would
    // bring no second notice.
    ResetProjectGlobals();
    EXPECT_FALSE(InstallationData::CheckFile(project.Folder(), 20));
    EXPECT_EQ(project.notices.notices.size(), 2u);
    EXPECT_EQ(project.Read("InputInstallatieData.txt"), eleven + std::string(1, '\0'));
}

TEST(InstallationData, AMissingFileIsWrittenWithTheTwentyLines) {
    OpenProjectFixture project;
    InstallationDataRecord loaded;
    // The result of the call is not tested here; what counts is the record it fills and the file
    // it leaves behind.
    InstallationData().Load(loaded, true);
    InstallationDataRecord empty;
    empty[R::kComments] = L";;;;;";
    EXPECT_EQ(loaded, empty);
    EXPECT_EQ(project.Read("InputInstallatieData.txt"), FileOf(empty));
}

TEST(InstallationData, EveryTextIsWrittenReadAndWrittenAgainUnchanged) {
    OpenProjectFixture project;
    InstallationDataRecord record = SiteRecord();
    // Every line its own value, Windows-1252 texts among them.
    for (std::int32_t i = 0; i < R::kTextCount; ++i) {
        // The texts SiteRecord already sets are kept. Each other line gets its own number at the
        // end, so that two lines exchanged on the way to the file or back would show.
        if (record[i].empty()) {
            record[i] = L"w\u00e9rt \u20ac" + platform::ToText(i);
        }
    }
    // Five semicolons separate six comments, of which the second, fourth and fifth are empty. They
    // must survive as empty places, or the last comment would move forward.
    record[R::kComments] = L"eerste \u00e9;;derde \u20ac;;;zesde";
    ASSERT_TRUE(InstallationData().Save(record, false));
    std::string expected;
    for (std::int32_t i = 0; i < R::kTextCount; ++i) {
        // In Windows-1252 é is the single byte E9 and € the single byte 80, where UTF-8 needs two
        // and three bytes. Comparing bytes therefore proves the encoding, which reading the file
        // back alone would not.
        expected += platform::EncodeCp1252(R::Label(i) + record[i]) + "\r\n";
    }
    const std::string saved = project.Read("InputInstallatieData.txt");
    EXPECT_EQ(saved, expected);

    InstallationDataRecord loaded;
    ASSERT_TRUE(InstallationData().Load(loaded, true));
    EXPECT_EQ(loaded, record);
    ASSERT_TRUE(InstallationData().Save(loaded, false));
    EXPECT_EQ(project.Read("InputInstallatieData.txt"), saved);
}

TEST(InstallationData, WithoutAProjectTheAnswersAreThoseOfAnEmptyFile) {
    OpenProjectFixture noProject(L"");
    // The folder has to exist, because is_empty at the end throws on a path that is not there.
    std::filesystem::create_directories(noProject.Projects());
    InstallationData data;
    InstallationDataRecord loaded;
    // The load fails but still gives the record its empty comments. That differs from a damaged
    // file, where the record keeps what it held.
    EXPECT_FALSE(data.Load(loaded, true));
    EXPECT_EQ(loaded[R::kComments], L";;;;;");
    EXPECT_EQ(data.GetBuildings(), L"");
    EXPECT_EQ(data.CountBuildings(), 0);
    EXPECT_EQ(data.GetMeterBoxFloor(), L"");
    EXPECT_FALSE(data.Save(SiteRecord(), false));
    EXPECT_FALSE(data.EditInDialog());
    EXPECT_TRUE(std::filesystem::is_empty(noProject.Projects()));
}

// Counting and numbering go by different rules. The count leaves out Garage and gives 2, while
// numbers are places in the stored list, so Atelier is number 2 and not 1. Renumbering on removal
// would make stored numbers point to another building.
TEST(InstallationData, BuildingQueriesCountRemovedBuildingsInTheirPlaces) {
    OpenProjectFixture project;
    project.Write("InputInstallatieData.txt", FileOf(SiteRecord()));
    InstallationData data;
    EXPECT_EQ(data.GetBuildings(), L"Huis;-Garage;Atelier;");
    EXPECT_EQ(data.CountBuildings(), 2);
    EXPECT_EQ(data.GetBuildingNumber(L"Atelier"), L"2");
    EXPECT_EQ(data.GetBuildingNumber(L"Garage"), L"") << "a removed building is not its name";
    EXPECT_EQ(data.GetBuildingName(L"1"), L"Garage");
    EXPECT_EQ(data.GetBuildingName(L"2"), L"Atelier");
    EXPECT_EQ(data.GetBuildingName(L"7"), L"");
    // A text that is not wholly a number is taken for a name and given back unchanged, which is
    // why 2a does not become building 2. A number beyond the list, such as 7, gives an empty text.
    EXPECT_EQ(data.GetBuildingName(L"Huis"), L"Huis");
    EXPECT_EQ(data.GetBuildingName(L"2a"), L"2a");
    std::int32_t lowest = 99, highest = 99;
    data.GetFloorRange(L"Atelier", lowest, highest);
    EXPECT_EQ(lowest, -2);
    EXPECT_EQ(highest, 3);
    // An unknown building leaves the outputs untouched, so lowest still holds the -2 of Atelier. A
    // caller has to set its own values before the call.
    data.GetFloorRange(L"Schuur", lowest, highest);
    EXPECT_EQ(lowest, -2);
    EXPECT_EQ(data.GetMeterBoxBuilding(), L"2");
    EXPECT_EQ(data.GetMeterBoxFloor(), L"-1");
}

// The list is Huis;Atelier without the closing semicolon. What follows the last separator is still
// an item, so there are two buildings and Atelier is number 1.
TEST(InstallationData, ALastBuildingWithoutItsSemicolonStillCounts) {
    OpenProjectFixture project;
    InstallationDataRecord r = SiteRecord();
    r[R::kBuildings] = L"Huis;Atelier";
    project.Write("InputInstallatieData.txt", FileOf(r));
    InstallationData data;
    EXPECT_EQ(data.CountBuildings(), 2);
    EXPECT_EQ(data.GetBuildingNumber(L"Atelier"), L"1");
}

TEST(InstallationData, TheDialogShowsTheMeterBoxBuildingByNameAndTheFileKeepsItsNumber) {
    OpenProjectFixture project;
    InstallationDataRecord site = SiteRecord();
    site[R::kMeterBoxBuilding] = L"0";
    project.Write("InputInstallatieData.txt", FileOf(site));
    testing_support::ScriptedUi ui;
    ui.dialogs["InstallationDataDlg"] = [](platform::DialogForm& form) {
        return Edit(form, [](InstallationDataDlg& dialog) {
            EXPECT_EQ(dialog.ChoiceOf(InstallationDataDlg::kMeterBoxBuilding).SelectedText(), L"Huis");
            // Choice 2 is Atelier: the choices leave out the removed Garage and the first building
            // is choice 1, as the new project test shows. The file gets 2 for another reason,
            // namely that Atelier stands at place 2 of the stored list.
            dialog.OnMeterBoxBuildingChange(2);
        });
    };
    project.notices.answers = {platform::Answer::Yes};
    ASSERT_TRUE(InstallationData().EditInDialog());
    EXPECT_EQ(project.notices.notices, (std::vector<Notice>{Question(L"InstallationData", 2)}));
    InstallationDataRecord loaded;
    InstallationData().Load(loaded, true);
    EXPECT_EQ(loaded[R::kMeterBoxBuilding], L"2");
    // The floor was -1 before. Choosing another building sets it back to 0, since the old floor
    // belonged to the previous building.
    EXPECT_EQ(loaded[R::kMeterBoxFloor], L"0");
    EXPECT_NE(project.Read("InputInstallatieData.txt").find("Tellerkast Gebouw:      2\r\n"), std::string::npos);
    EXPECT_EQ(project.buildingMenus.back(), L"Huis;-Garage;Atelier;");
}

TEST(InstallationData, OnlyChangesThatCannotBeUndoneAreAskedFor) {
    struct Case {
        const char* what;
        std::function<void(InstallationDataDlg&)> change;
        std::vector<platform::Answer> answers;
        std::vector<Notice> asked;
        bool saved;
    };
    const Case cases[] = {
        {"cable type only", [](InstallationDataDlg& d) { d.OnCableTypeChange(L"EXVB"); }, {}, {}, true},
        {"a building removed, declined",
         [](InstallationDataDlg& d) {
             // OnRemoveBuilding takes no argument and works on the selected row, so the selection
             // has to come first.
             d.OnBuildingListSelChange(0);
             d.OnRemoveBuilding();
         },
         {platform::Answer::No},
         {Question(L"InstallationData", 2)},
         false},
        {"connection type changed, accepted",
         [](InstallationDataDlg& d) { d.OnSelectionChange(InstallationDataDlg::kConnectionType, 1); },
         {platform::Answer::Yes},
         {Question(L"InstallationData", 1)},
         true},
        {"connection type changed, declined",
         [](InstallationDataDlg& d) { d.OnSelectionChange(InstallationDataDlg::kConnectionType, 1); },
         {platform::Answer::No},
         {Question(L"InstallationData", 1)},
         false},
    };
    for (const auto& c : cases) {
        OpenProjectFixture project;
        std::string before = FileOf(SiteRecord());
        project.Write("InputInstallatieData.txt", before);
        testing_support::ScriptedUi ui;
        ui.dialogs["InstallationDataDlg"] = [&c](platform::DialogForm& form) { return Edit(form, c.change); };
        // The cable type case gets no answers because no question may come up. Each other case
        // supplies exactly one.
        project.notices.answers.assign(c.answers.begin(), c.answers.end());
        EXPECT_EQ(InstallationData().EditInDialog(), c.saved) << c.what;
        EXPECT_EQ(project.notices.notices, c.asked) << c.what;
        // The file must differ exactly when the edit reports that it was saved, so a declined
        // question leaves every byte and an accepted one really reaches the disk.
        EXPECT_EQ(project.Read("InputInstallatieData.txt") != before, c.saved) << c.what;
    }
}

TEST(InstallationData, ANewProjectGetsTheDialogsDataOrNothing) {
    OpenProjectFixture project(L"Nieuw");
    testing_support::ScriptedUi ui;
    // No dialog is scripted yet, which here amounts to the user cancelling: the call reports false
    // and no file appears.
    EXPECT_FALSE(InstallationData().EditForNewProject(L"Nieuw"));
    EXPECT_FALSE(project.Exists("InputInstallatieData.txt"));
    ui.dialogs["InstallationDataDlg"] = [](platform::DialogForm& form) {
        return Edit(form, [](InstallationDataDlg& d) {
            d.OnBuildingNameChange(L"Huis");
            d.OnAddBuilding();
            // Choice 1 is stored as building 0 below, so choices run one ahead of the list of
            // buildings. The name must be entered and added before it can be chosen.
            d.OnMeterBoxBuildingChange(1);
        });
    };
    ASSERT_TRUE(InstallationData().EditForNewProject(L"Nieuw"));
    std::string file = project.Read("InputInstallatieData.txt");
    EXPECT_NE(file.find("Buildings:      Huis;\r\n"), std::string::npos);
    EXPECT_NE(file.find("Tellerkast Gebouw:      0\r\n"), std::string::npos);
    EXPECT_NE(file.find("Comments:      ;;;;;\r\n"), std::string::npos);
    // A name that leads out of the projects folder is refused even though the dialog would be
    // accepted.
    EXPECT_FALSE(InstallationData().EditForNewProject(L"../Nieuw"));
}
