/*
 * Checks which entries SelectDlg offers, how it words its prompt and what a choice yields. A test
 * adds its own items if it has some, calls SetMode and then OnInitDialog, which fills the list
 * from the project's folders, pages or records; picking and OK follow. OpenProjectFixture supplies
 * the project on disk and collects the notices. The mode string selects the source of the list,
 * and the two further arguments of SetMode adjust what is included.
 */
#include "settings/SelectDlg.h"

#include "project/InstallationDataRecord.h"
#include "project/ProjectTestFixture.h"
#include "settings/Config.h"

#include <gtest/gtest.h>

using testing_support::WriteBytes;

namespace {

// A projects folder with the project Woning open beside A, Demo and the things
// that are never offered as projects.
class ProjectsFolder {
public:
    // The project member is initialised before this body runs, so its folder is ready to use.
    // "QuorvantelixTemp_B" must be left out while "MyQuorvantelixTemp_A" stays, which shows that
    // the name is tested at its start and not anywhere within it.
    ProjectsFolder() {
        for (const char* folder : {"A", "Demo", "QuorvantelixTemp_B", "MyQuorvantelixTemp_A"}) {
            std::filesystem::create_directories(project.Projects() / folder);
        }
        // Plain files beside the project folders must not turn up in the list.
        for (const char* file : {"foutLog.txt", "tempBackgroundFile.bmp", "ProjectData.log"}) {
            WriteBytes(project.Projects() / file, "x");
        }
    }
    OpenProjectFixture project{L"Woning"};
};

// OnInitDialog has to follow SetMode, since it is the step that fills the list for the mode.
std::vector<std::wstring> Offered(const std::wstring& mode, bool openProject, std::int32_t option) {
    SelectDlg dialog;
    dialog.SetMode(mode, openProject, option);
    dialog.OnInitDialog();
    return dialog.Entries();
}

} // namespace

// The two arguments work independently: the flag adds the open project Woning, and option 1 adds
// Demo, which is left out for 0 and -1.
TEST(SelectDlg, TheProjectsListOffersProjectFoldersOnly) {
    ProjectsFolder projects;
    using V = std::vector<std::wstring>;
    EXPECT_EQ(Offered(L"projects", false, 1), (V{L"A", L"Demo", L"MyQuorvantelixTemp_A"}));
    EXPECT_EQ(Offered(L"projects", true, 1), (V{L"A", L"Demo", L"MyQuorvantelixTemp_A", L"Woning"}));
    EXPECT_EQ(Offered(L"projects", false, 0), (V{L"A", L"MyQuorvantelixTemp_A"}));
    EXPECT_EQ(Offered(L"projects", true, -1), (V{L"A", L"MyQuorvantelixTemp_A", L"Woning"}));
}

// With option 0 the prompt names the open project, because it is missing from the list and the
// user might look for it. Demo gets no such hint, as closing it would not make it appear, and with
// no open project there is nothing to name.
TEST(SelectDlg, TheProjectsPromptAsksToCloseTheOpenProject) {
    struct Case {
        std::wstring open;
        std::int32_t option;
        std::wstring prompt;
    };
    const Case cases[] = {
        {L"A", 0, L"Please select a project. To select the project A, please close it first."},
        {L"A", 1, L"Please select a project."},
        {L"Demo", 0, L"Please select a project."},
        {L"", 0, L"Please select a project."},
    };
    for (const auto& c : cases) {
        OpenProjectFixture project(c.open);
        // The prompt and caption are expected in English, so the language is set before the dialog
        // opens.
        Config::Instance()->SetLanguage(L"EN");
        SelectDlg dialog;
        dialog.SetMode(L"projects", false, c.option);
        dialog.OnInitDialog();
        EXPECT_EQ(dialog.Prompt(), c.prompt);
        EXPECT_EQ(dialog.Caption(), L"Select");
    }
}

// The name offered is what remains after the prefix. Option 1 also brings in the KabelTrace page,
// so "1" appears twice: these entries may repeat, unlike items added by a caller. The Blokschema
// page is left out with both options.
TEST(SelectDlg, FloorPlanAndSituationPlanPagesAreOfferedByName) {
    OpenProjectFixture project;
    for (const char* file : {"Grondplan_1.txt", "Grondplan_KabelTrace_1.txt", "Grondplan_Blokschema_Huis.txt",
                             "Situatieschema_Gelijkvloers.txt", "AccessoryTemp.txt"}) {
        project.Write(file, "");
    }
    using V = std::vector<std::wstring>;
    EXPECT_EQ(Offered(L"grondplan", true, 0), (V{L"1"}));
    EXPECT_EQ(Offered(L"grondplan", true, 1), (V{L"1", L"1"}));
    EXPECT_EQ(Offered(L"situatieschema", true, -1), (V{L"Gelijkvloers"}));
    // From here on no project is open, and the same mode gives an empty list.
    OpenProjectFixture noProject(L"");
    EXPECT_TRUE(Offered(L"grondplan", true, 0).empty());
}

TEST(SelectDlg, BuildingsWithoutABlockDiagramAreOffered) {
    OpenProjectFixture project;
    InstallationDataRecord record;
    // Parts are split at ';'. Those starting with '-' are skipped, which removes "-" and
    // "-Schuur". Huis already has a page, as set below, so Garage and Atelier remain, in their
    // stored order.
    record[InstallationDataRecord::kBuildings] = L"-;Huis;Garage;-Schuur;Atelier";
    std::string file;
    // The file gets one line per text in index order, the label followed directly by the value.
    for (std::int32_t i = 0; i < InstallationDataRecord::kTextCount; ++i) {
        file += platform::ToUtf8(InstallationDataRecord::Label(i) + record[i]) + "\r\n";
    }
    project.Write("InputInstallatieData.txt", file);
    project.buildingPages = {L"Huis"};
    EXPECT_EQ(Offered(L"buildings", true, -1), (std::vector<std::wstring>{L"Garage", L"Atelier"}));
}

// Duplicates are judged by exact text, so "kring a" is a separate item. Items added before SetMode
// survive it and keep their order, which is why index 1 selects the second one.
TEST(SelectDlg, CallerItemsComeWithoutDuplicates) {
    OpenProjectFixture project;
    SelectDlg dialog;
    EXPECT_TRUE(dialog.AddItem(L"Kring A"));
    EXPECT_FALSE(dialog.AddItem(L"Kring A"));
    EXPECT_TRUE(dialog.AddItem(L"kring a"));
    dialog.SetMode(L"poort");
    dialog.OnInitDialog();
    EXPECT_EQ(dialog.Entries(), (std::vector<std::wstring>{L"Kring A", L"kring a"}));
    EXPECT_EQ(dialog.Prompt(), L"Gelieve de gewenste poort te selecteren.");
    dialog.OnListSelChange(1);
    EXPECT_TRUE(dialog.OnOkButton());
    EXPECT_EQ(dialog.ChosenText(), L"kring a");
    EXPECT_EQ(dialog.ChosenIndex(), 1);
}

// An unknown mode leaves the placeholder prompt and an empty list. OK must then refuse with a
// notice and leave the index at -1.
TEST(SelectDlg, AnEmptyChoiceIsRefused) {
    OpenProjectFixture project;
    SelectDlg dialog;
    dialog.SetMode(L"no such mode");
    dialog.OnInitDialog();
    EXPECT_EQ(dialog.Prompt(), L"Static");
    EXPECT_TRUE(dialog.Entries().empty());
    EXPECT_FALSE(dialog.OnOkButton());
    EXPECT_EQ(project.notices.notices, (std::vector<Notice>{Message(L"", 10)}));
    EXPECT_EQ(dialog.ChosenIndex(), -1);
}

TEST(SelectDlg, UnconnectedPartsLeadsToThePartsListOrToAPage) {
    OpenProjectFixture project;
    Config::Instance()->SetLanguage(L"EN");
    SelectDlg dialog;
    dialog.AddItem(L"Situatieschema_Gelijkvloers");
    dialog.SetMode(L"Unconnected Parts");
    dialog.OnInitDialog();
    // Switching the language after opening shows that the texts were fixed by OnInitDialog: they
    // stay English.
    Config::Instance()->SetLanguage(L"NL");
    EXPECT_EQ(dialog.Caption(), L"Stray Elements or Bill of Materials");
    EXPECT_EQ(dialog.OkText(), L"To Bill of Materials");
    // In this mode Cancel is disabled until an entry is picked, and the text is available as soon
    // as the pick is made, before OK.
    EXPECT_FALSE(dialog.CancelEnabled());
    dialog.OnListSelChange(0);
    EXPECT_TRUE(dialog.CancelEnabled());
    EXPECT_EQ(dialog.ChosenText(), L"Situatieschema_Gelijkvloers");
    EXPECT_TRUE(dialog.OnOkButton());
    EXPECT_EQ(dialog.ChosenIndex(), -1) << "OK does not read the choice";
}

// A single entry is selected on opening, so OK works at once, whether it came from the caller or
// from the project. Unconnected Parts is the exception, since there a selection carries a meaning
// of its own.
TEST(SelectDlg, AListOfOneStartsWithItChosenButForUnconnectedParts) {
    struct Case {
        const wchar_t* what;
        std::wstring mode;
        std::vector<std::wstring> items;
        std::int32_t selection;
    };
    const Case cases[] = {
        {L"one caller's item", L"poort", {L"Kring A"}, 0},
        {L"one page of the project", L"grondplan", {}, 0},
        {L"two items", L"poort", {L"Kring A", L"Kring B"}, -1},
        {L"no item", L"poort", {}, -1},
        {L"unconnected parts waits for the pick", L"Unconnected Parts", {L"Situatieschema_Kelder"}, -1},
    };
    for (const auto& c : cases) {
        OpenProjectFixture project;
        // The page exists in every case but counts only in grondplan mode; the other modes must
        // not add it to their items.
        project.Write("Grondplan_Kelder.txt", "");
        SelectDlg dialog;
        for (const auto& item : c.items) {
            dialog.AddItem(item);
        }
        dialog.SetMode(c.mode, true, 0);
        dialog.OnInitDialog();
        EXPECT_EQ(dialog.Selection(), c.selection) << c.what;
        // With nothing selected, the checks on OK below do not apply.
        if (c.selection < 0) {
            continue;
        }
        EXPECT_TRUE(dialog.OnOkButton()) << c.what;
        EXPECT_EQ(dialog.ChosenIndex(), 0) << c.what;
        EXPECT_EQ(dialog.ChosenText(), dialog.Entries()[0]) << c.what;
        EXPECT_TRUE(project.notices.notices.empty()) << c.what;
    }
    // Cancel reads nothing: the choice stays empty.
    OpenProjectFixture project;
    // The entry is preselected, yet without OnOkButton it must not count as chosen.
    SelectDlg cancelled;
    cancelled.AddItem(L"Kring A");
    cancelled.SetMode(L"poort");
    cancelled.OnInitDialog();
    EXPECT_EQ(cancelled.ChosenIndex(), -1);
    EXPECT_TRUE(cancelled.ChosenText().empty());
}
