/*
 * Checks how a floor plan that is marked as having a background, but has no bitmap yet, gets one
 * while it is drawn. Drawing asks for a file; a PDF passes the page chooser first, and then, like
 * a picture, the editor. The result is a bitmap in the project folder, or else the mark is taken
 * off. Scripted dialogs and file choices answer for the user. During a paint the question is
 * handed to the window as a later step. The temporary copy and the bitmap's name are tested on
 * their own.
 */
#include "view/CQuorvantelixView.h"

#include "../project/ProjectTestFixture.h"
#include "pages/EditBackgroundDlg.h"
#include "platform/Picture.h"
#include "platform/Text.h"
#include "platform/UiServices.h"
#include "project/InstallationDataRecord.h"
#include "support/ScriptedUi.h"
#include "support/TestPdf.h"
#include "view/CurrentPageIndices.h"

#include <fstream>
#include <gtest/gtest.h>
#include <tuple>

namespace {

namespace fs = std::filesystem;
using platform::DialogForm;
using platform::DialogResult;

class ViewBackgroundImportTest : public ::testing::Test {
protected:
    void SetUp() override {
        view.OnInitialUpdate(1450, 850);
        ClearCurrentPageIndices();
        project.Write("Grondplan_Gelijkvloers.txt", "");
        FloorplanData& plan = view.FloorplanPages.emplace_back();
        ASSERT_TRUE(plan.Load(project.name, L"Gelijkvloers", FloorplanData::kFloorPlan));
        // Marked as set while the folder holds no bitmap: this mismatch is what makes drawing ask
        // for a file.
        plan.SetBackgroundSet(true);
        CurrentPageIndices[kCurrentFloorplan] = 0;
        // The editor saves what it was given.
        ui.dialogs["EditBackgroundDlg"] = [](DialogForm& form) {
            static_cast<EditBackgroundDlg&>(form).OnSaveButton();
            return DialogResult::Ok;
        };
        // Confirms without writing a bitmap, which is enough for pictures, as they skip the page
        // chooser. Tests that choose a PDF put in an answer that writes one.
        ui.dialogs["BackgroundDlg"] = [](DialogForm&) { return DialogResult::Ok; };
        // A wide grey picture: the editor fits it as 1400 x 400.
        platform::SavePicture(platform::Bitmap(700, 200, platform::Rgb(90, 90, 90)),
                              (dir.Path() / "foto.png").wstring(), platform::PictureFormat::Png);
    }
    // The indices are global and would otherwise point the next test at a page it does not have.
    void TearDown() override { ClearCurrentPageIndices(); }

    FloorplanData& Plan() { return view.FloorplanPages.front(); }
    fs::path Target() const { return project.Folder() / "Background_Gelijkvloers.bmp"; }
    // Paints the page's background the way a plan switch does.
    platform::Bitmap Draw(bool allowDialog = true) {
        // The start colour differs from white and from the grey and black of the test pictures, so
        // a pixel that was never painted cannot pass for a painted one.
        platform::Bitmap page(1430, 830, platform::Rgb(1, 2, 3));
        platform::DeviceContext dc(page);
        view.DrawBackgroundImage(dc, false, allowDialog);
        return page;
    }
    // Searches the folder that holds the projects, not the project's own, because
    // CopyToTemporaryBackground puts its copies there.
    bool TemporaryCopyLeft() const {
        for (const auto& entry : fs::directory_iterator(project.Projects())) {
            if (entry.path().filename().string().starts_with("tempBackgroundFile")) {
                return true;
            }
        }
        return false;
    }
    void Choose(const fs::path& file) { ui.fileChoices.push_back(file.wstring()); }

    OpenProjectFixture project;
    testing_support::ScriptedUi ui;
    testing_support::TempDir dir;
    // Declared last, so it is built after the project and the scripted dialogs and destroyed
    // before them.
    CQuorvantelixView view;
};

TEST_F(ViewBackgroundImportTest, AChosenPictureGoesThroughTheEditorAndBecomesTheBackground) {
    Choose(dir.Path() / "foto.png");
    const platform::Bitmap page = Draw();
    ASSERT_EQ(ui.fileRequests.size(), 1u);
    EXPECT_EQ(ui.fileRequests[0].caption, L"Selecteer Achtergrond");
    EXPECT_EQ(ui.dialogsShown, std::vector<std::string>{"EditBackgroundDlg"});
    EXPECT_TRUE(Plan().IsBackgroundSet());
    EXPECT_TRUE(fs::exists(Target()));
    // At (15, 15): 200 white rows above the fitted picture.
    EXPECT_EQ(page.GetPixel(700, 15 + 100), platform::kWhite);
    // The fitted picture is 400 high and starts at row 200, so row 400 lies inside it and row 100
    // above it.
    EXPECT_EQ(page.GetPixel(700, 15 + 400), platform::Rgb(90, 90, 90));
    EXPECT_FALSE(TemporaryCopyLeft());
    EXPECT_TRUE(project.notices.notices.empty());

    // The next page switch reads the file without asking again.
    Draw();
    EXPECT_EQ(ui.fileRequests.size(), 1u);
}

TEST_F(ViewBackgroundImportTest, APdfIsKnownByItsExtensionInAnyCaseOrByItsFirstBytes) {
    testing_support::WriteTwoPagePdf(dir.Path() / "PLAN.PDF");
    // The same content under an extension that says nothing, so only the first bytes can show that
    // it is a PDF.
    testing_support::WriteTwoPagePdf(dir.Path() / "plan.dat");
    for (const char* name : {"PLAN.PDF", "plan.dat"}) {
        ui.dialogsShown.clear();
        Plan().SetBackgroundSet(true);
        // The first round leaves its bitmap behind; with that in place, drawing would read it and
        // not ask for the second file.
        fs::remove(Target());
        // The page chooser writes the page it was given; the editor then works on it.
        ui.dialogs["BackgroundDlg"] = [this](DialogForm&) {
            platform::SavePicture(platform::Bitmap(1400, 800, platform::kBlack), Target().wstring(),
                                  platform::PictureFormat::Bmp);
            return DialogResult::Ok;
        };
        Choose(dir.Path() / name);
        const platform::Bitmap page = Draw();
        EXPECT_EQ(ui.dialogsShown, (std::vector<std::string>{"BackgroundDlg", "EditBackgroundDlg"})) << name;
        EXPECT_TRUE(Plan().IsBackgroundSet()) << name;
        EXPECT_EQ(page.GetPixel(700, 400), platform::kBlack) << name;
        EXPECT_FALSE(TemporaryCopyLeft()) << name;
    }
    EXPECT_TRUE(CQuorvantelixView::IsPdfFile(dir.Path() / "plan.dat"));
    EXPECT_FALSE(CQuorvantelixView::IsPdfFile(dir.Path() / "foto.png"));
}

TEST_F(ViewBackgroundImportTest, EveryEndWithoutAPictureLeavesNoFileAndSwitchesTheBackgroundOff) {
    // Carries the signature of a PDF with nothing usable behind it, so it is taken for a PDF and
    // then fails to open, before a dialog is shown.
    std::ofstream(dir.Path() / "kapot.pdf") << "%PDF-1.4 damaged";
    std::ofstream(dir.Path() / "kapot.jpg") << "not a picture";
    testing_support::WriteTwoPagePdf(dir.Path() / "plan.pdf");
    const Notice unreadable{L"CQuorvantelixView", 6, false, L"", false};
    // An empty choice is a cancelled file dialog. The two results are what the page chooser and
    // the editor return, shown lists the dialogs expected to open in their order, and message
    // tells whether the notice about an unreadable file must appear.
    struct Case {
        const char* name;
        std::optional<std::wstring> choice;
        DialogResult capture;
        DialogResult editor;
        std::vector<std::string> shown;
        bool message;
    };
    const Case cases[] = {
        {"the choice cancelled", std::nullopt, DialogResult::Ok, DialogResult::Ok, {}, false},
        {"a damaged PDF", (dir.Path() / "kapot.pdf").wstring(), DialogResult::Ok, DialogResult::Ok, {}, true},
        {"a picture nobody can read",
         (dir.Path() / "kapot.jpg").wstring(),
         DialogResult::Ok,
         DialogResult::Ok,
         {},
         true},
        {"the page chooser cancelled",
         (dir.Path() / "plan.pdf").wstring(),
         DialogResult::Cancel,
         DialogResult::Ok,
         {"BackgroundDlg"},
         false},
        {"the editor cancelled after a captured page",
         (dir.Path() / "plan.pdf").wstring(),
         DialogResult::Ok,
         DialogResult::Cancel,
         {"BackgroundDlg", "EditBackgroundDlg"},
         false},
    };
    for (const Case& c : cases) {
        ui.dialogsShown.clear();
        project.notices.notices.clear();
        Plan().SetBackgroundSet(true);
        ui.fileChoices.push_back(c.choice);
        // Writes the bitmap even when the chooser is then cancelled, so the later check on the
        // target proves that the file was removed, not merely that it was never made.
        ui.dialogs["BackgroundDlg"] = [this, &c](DialogForm&) {
            platform::SavePicture(platform::Bitmap(1400, 800, platform::kBlack), Target().wstring(),
                                  platform::PictureFormat::Bmp);
            return c.capture;
        };
        ui.dialogs["EditBackgroundDlg"] = [&c](DialogForm&) { return c.editor; };
        const platform::Bitmap page = Draw();
        EXPECT_EQ(ui.dialogsShown, c.shown) << c.name;
        EXPECT_FALSE(Plan().IsBackgroundSet()) << c.name;
        EXPECT_FALSE(fs::exists(Target())) << c.name;
        EXPECT_FALSE(TemporaryCopyLeft()) << c.name;
        EXPECT_EQ(project.notices.notices, c.message ? std::vector<Notice>{unreadable} : std::vector<Notice>{})
            << c.name;
        // Without a background the page still turns white and does not keep its start colour.
        EXPECT_EQ(page.GetPixel(700, 400), platform::kWhite) << c.name;
    }
}

// A window that keeps what is to run after the paint.
class PostingWindow : public ViewWindow {
public:
    // Only stores the step. The test runs it by hand once the paint scope has closed.
    void RunAfterPaint(std::function<void()> step) override { steps.push_back(std::move(step)); }
    void RepaintNow() override { ++repaints; }
    std::vector<std::function<void()>> steps;
    int repaints = 0;
};

TEST_F(ViewBackgroundImportTest, InAPaintTheChoiceWaitsUntilThePaintIsOverThenThePageIsDrawnAgain) {
    PostingWindow window;
    view.SetWindow(&window);
    // The cancelled round has to come first: it leaves no bitmap, so the second round still has a
    // reason to ask. After the other order the file would already be there.
    for (const bool chosen : {false, true}) {
        Plan().SetBackgroundSet(true);
        ui.fileChoices.push_back(chosen ? std::optional<std::wstring>((dir.Path() / "foto.png").wstring())
                                        : std::nullopt);
        ui.fileRequests.clear();
        window.steps.clear();
        window.repaints = 0;
        {
            // Counts as a paint for as long as it lives, so the inner braces end the paint before
            // the stored step is run.
            const platform::PaintScope painting;
            Draw();
            Draw(); // a second paint before the first one's step ran asks no second time
        }
        EXPECT_TRUE(ui.fileRequests.empty()) << chosen;
        EXPECT_TRUE(Plan().IsBackgroundSet()) << "kept until the user answered";
        ASSERT_EQ(window.steps.size(), 1u);
        window.steps.front()();
        EXPECT_EQ(ui.fileRequests.size(), 1u);
        EXPECT_EQ(Plan().IsBackgroundSet(), chosen);
        EXPECT_EQ(fs::exists(Target()), chosen);
        // The page is drawn again after a cancelled choice too, since the mark has changed by
        // then.
        EXPECT_EQ(window.repaints, 1);
    }
    // A request that no longer holds (the bitmap is there now) asks nothing.
    window.steps.clear();
    fs::remove(Target());
    {
        const platform::PaintScope painting;
        Draw();
    }
    // The bitmap appears between the paint and its step, so the step has to look again when it
    // runs and not rely on what the paint found.
    platform::SavePicture(platform::Bitmap(10, 10, platform::kBlack), Target().wstring(), platform::PictureFormat::Bmp);
    ASSERT_EQ(window.steps.size(), 1u);
    window.steps.front()();
    // The requests were not cleared after the loop: the one counted here is still that of its
    // second round.
    EXPECT_EQ(ui.fileRequests.size(), 1u);
    // The window is local to this test and dies before the fixture's view, so the view must not
    // keep the pointer.
    view.SetWindow(nullptr);
}

TEST_F(ViewBackgroundImportTest, NoQuestionWithoutTheDialogOrUnderASituationPlan) {
    Draw(false);
    EXPECT_FALSE(Plan().IsBackgroundSet());
    // The draw without a dialog took the mark off; it is set again so that the second half starts
    // from a missing bitmap as well.
    Plan().SetBackgroundSet(true);
    view.SituatieSchemaPages.emplace_back();
    // The floor plan's index stays at 0, so both pages are current, and the situation plan is
    // enough to hold the question back.
    CurrentPageIndices[kCurrentSituationPlan] = 0;
    Draw(true);
    EXPECT_FALSE(Plan().IsBackgroundSet());
    EXPECT_TRUE(ui.fileRequests.empty());
}

TEST_F(ViewBackgroundImportTest, TheTemporaryCopyTakesTheFileNamesExtensionUnderANameOfItsOwn) {
    // The folder name has dots and the file name has none. Looking for the last dot in the whole
    // path would give ".punt/plattegrond" as the extension.
    fs::create_directories(dir.Path() / "map.met.punt");
    std::ofstream(dir.Path() / "map.met.punt" / "plattegrond") << "x";
    const auto bare = CQuorvantelixView::CopyToTemporaryBackground(dir.Path() / "map.met.punt" / "plattegrond");
    const auto first = CQuorvantelixView::CopyToTemporaryBackground(dir.Path() / "foto.png");
    const auto second = CQuorvantelixView::CopyToTemporaryBackground(dir.Path() / "foto.png");
    ASSERT_TRUE(bare && first && second);
    EXPECT_EQ(bare->extension(), "");
    EXPECT_EQ(first->extension(), ".png");
    // Two copies of one file exist side by side here, so the name cannot depend on the source
    // alone.
    EXPECT_NE(*first, *second);
    EXPECT_EQ(first->parent_path(), project.Projects());
    EXPECT_FALSE(CQuorvantelixView::CopyToTemporaryBackground(dir.Path() / "missing.png"));
}

TEST_F(ViewBackgroundImportTest, BlockDiagramsOfOneBuildingShareItsBackground) {
    InstallationDataRecord record;
    // Lists are split by semicolons and counted from 0, so the two buildings make 1 a valid number
    // for the block diagram below.
    record[InstallationDataRecord::kBuildings] = L"Huis;Atelier;";
    record[InstallationDataRecord::kLowest] = L"0;0;";
    record[InstallationDataRecord::kHighest] = L"0;0;";
    record[InstallationDataRecord::kComments] = L";;;;;";
    std::string file;
    for (std::int32_t i = 0; i < InstallationDataRecord::kTextCount; ++i) {
        file += platform::ToUtf8(InstallationDataRecord::Label(i) + record[i]) + "\r\n";
    }
    project.Write("InputInstallatieData.txt", file);
    project.Write("Grondplan_Blokschema_1.txt", "");
    FloorplanData& diagram = view.FloorplanPages.emplace_back();
    ASSERT_TRUE(diagram.Load(project.name, L"1", FloorplanData::kBlockDiagram));
    CurrentPageIndices[kCurrentFloorplan] = 1;
    // A block diagram's page name is the number of its building, and the bitmap is named after
    // that: page "1" gives Background_Gebouw_1.bmp, while the floor plan below uses its own page
    // name.
    EXPECT_EQ(view.CurrentBackgroundPath(), project.Folder() / "Background_Gebouw_1.bmp");
    CurrentPageIndices[kCurrentFloorplan] = 0;
    EXPECT_EQ(view.CurrentBackgroundPath(), Target());
    // A floor plan or cable route named with digits keeps its own name: it is
    // not a building's number.
    for (const auto& [pageFile, kind, expected] :
         {std::tuple{"Grondplan_1.txt", FloorplanData::kFloorPlan, "Background_1.bmp"},
          std::tuple{"Grondplan_KabelTrace_0.txt", FloorplanData::kCableRoute, "Background_0.bmp"}}) {
        project.Write(pageFile, "");
        FloorplanData& plan = view.FloorplanPages.emplace_back();
        const std::string stem = fs::path(pageFile).stem().string();
        // The page name is what follows the last underscore: "Grondplan_KabelTrace_0" gives "0",
        // and "Grondplan_1" gives "1".
        ASSERT_TRUE(plan.Load(project.name, platform::FromUtf8(stem.substr(stem.rfind('_') + 1)), kind));
        CurrentPageIndices[kCurrentFloorplan] = static_cast<std::int32_t>(view.FloorplanPages.size()) - 1;
        EXPECT_EQ(view.CurrentBackgroundPath(), project.Folder() / expected) << pageFile;
    }
}

} // namespace
