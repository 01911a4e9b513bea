// No dialog, message box or question opens inside a paint: the user-interface
// services assert on one asked for there, and what the drawing view finds it
// must ask while it paints (a floor plan's missing background, the messages
// of the single-line diagram) is asked once the paint is over.
#include "FrameTestSupport.h"
#include "app/CQuorvantelixApp.h"
#include "app/CommandIds.h"
#include "app/RibbonResource.h"
#include "app/gui/DrawingCanvas.h"
#include "app/gui/MainFrame.h"
#include "platform/AppFolders.h"
#include "platform/gui/WxUiServices.h"
#include "support/ScriptedUi.h"
#include "support/TestHome.h"
#include "view/CurrentPageIndices.h"

#include <gtest/gtest.h>
#include <wx/dcclient.h>
#include <wx/frame.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

int assertsSeen = 0;

void CountAssert(const wxString&, int, const wxString&, const wxString&, const wxString&) {
    ++assertsSeen;
}

// Records, for every box, question and choice, whether a paint was running.
class PaintWatchingUi : public testing_support::ScriptedUi {
public:
    void ShowMessageBox(const std::wstring& caption, const std::wstring& text, platform::MessageIcon icon) override {
        insidePaint.push_back(platform::IsPainting());
        ScriptedUi::ShowMessageBox(caption, text, icon);
    }
    platform::Answer AskYesNo(const std::wstring& caption, const std::wstring& text, platform::MessageIcon icon,
                              const platform::YesNoLabels& labels) override {
        insidePaint.push_back(platform::IsPainting());
        return ScriptedUi::AskYesNo(caption, text, icon, labels);
    }
    std::optional<std::wstring> ChooseFile(const platform::FileChoiceRequest& request) override {
        insidePaint.push_back(platform::IsPainting());
        return ScriptedUi::ChooseFile(request);
    }
    platform::DialogResult ShowDialog(platform::DialogForm& form) override {
        insidePaint.push_back(platform::IsPainting());
        return ScriptedUi::ShowDialog(form);
    }
    std::vector<bool> insidePaint;
};

class AnyForm : public platform::DialogForm {
public:
    std::string FormName() const override { return "AnyForm"; }
};

bool HasDisplay() {
    return gui_tests::EnsureToolkit() && std::getenv("DISPLAY") != nullptr;
}

TEST(DialogsOutsidePaintTest, APaintHandlerThatWouldOpenADialogAssertsAndShowsNothing) {
    if (!HasDisplay()) {
        GTEST_SKIP() << "no display";
    }
    platform::gui::WxUiServices ui;
    platform::SetUi(&ui);
    auto* frame = new wxFrame(nullptr, wxID_ANY, "paint", wxDefaultPosition, wxSize(300, 200));
    std::vector<platform::Answer> answers;
    std::vector<platform::DialogResult> results;
    AnyForm form;
    frame->Bind(wxEVT_PAINT, [&](wxPaintEvent&) {
        const platform::PaintScope painting;
        wxPaintDC dc(frame);
        answers.push_back(platform::Ui().AskYesNo(L"Quorvantelix", L"?", platform::MessageIcon::Question, {}));
        results.push_back(platform::Ui().ShowDialog(form));
    });
    const wxAssertHandler_t previous = wxSetAssertHandler(CountAssert);
    assertsSeen = 0;
    frame->Show();
    for (int i = 0; i < 40 && answers.empty(); ++i) {
        gui_tests::Settle(1);
    }
    frame->Refresh();
    frame->Update();
    wxSetAssertHandler(previous);
    frame->Destroy();
    gui_tests::Settle(1);
    platform::SetUi(nullptr);
    ASSERT_FALSE(answers.empty()) << "the frame was never painted";
    EXPECT_EQ(assertsSeen, static_cast<int>(answers.size() + results.size()));
    for (platform::Answer answer : answers) {
        EXPECT_EQ(answer, platform::Answer::No);
    }
    for (platform::DialogResult result : results) {
        EXPECT_EQ(result, platform::DialogResult::Cancel);
    }
    EXPECT_FALSE(platform::IsPainting());
}

class ViewPaintAsksAfterwardsTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!HasDisplay()) {
            GTEST_SKIP() << "no display";
        }
        gui_tests::AcceptTermsBefore();
        CQuorvantelixApp::SetCurrentProjectName(L"Villa");
        std::filesystem::create_directories(platform::ProjectsFolder() / "Villa");
        std::ofstream(platform::ProjectsFolder() / "Villa" / "Grondplan_Kelder.txt") << "";
        frame = new MainFrame();
        wxTheApp->SetTopWindow(frame);
        frame->Activate();
        frame->ShowMaximised();
        gui_tests::Settle();
    }
    void TearDown() override {
        if (frame) {
            frame->Destroy();
            gui_tests::Settle();
        }
        ClearCurrentPageIndices();
        CQuorvantelixApp::SetCurrentProjectName(L"");
        Config::ReleaseInstance();
    }
    // Lets the posted steps after a paint run.
    void RunPosted() {
        for (int i = 0; i < 10; ++i) {
            wxTheApp->ProcessPendingEvents();
            gui_tests::Settle(1);
        }
    }

    testing_support::TestHome home;
    MainFrame* frame = nullptr;
};

TEST_F(ViewPaintAsksAfterwardsTest, AMissingBackgroundIsAskedForOnceThePaintIsOver) {
    PaintWatchingUi ui;
    CQuorvantelixView& view = frame->Canvas()->View();
    FloorplanData& plan = view.FloorplanPages.emplace_back();
    ASSERT_TRUE(plan.Load(L"Villa", L"Kelder", FloorplanData::kFloorPlan));
    plan.SetBackgroundSet(true);
    view.SelectPlanPage(0, -1);
    // The paint drew the page without asking; the choice comes after it and is cancelled.
    RunPosted();
    ASSERT_EQ(ui.fileRequests.size(), 1u);
    EXPECT_EQ(ui.insidePaint, std::vector<bool>{false});
    EXPECT_FALSE(view.FloorplanPages.front().IsBackgroundSet()) << "a cancelled choice switches the background off";
    // Drawn again, the page asks nothing more.
    view.RedrawWithMode(-2);
    RunPosted();
    EXPECT_EQ(ui.fileRequests.size(), 1u);
}

TEST_F(ViewPaintAsksAfterwardsTest, TheDiagramsMessagesOpenOnceThePaintIsOverAndOnlyOnce) {
    PaintWatchingUi ui;
    // No box, so no device on the meter cabinet: the diagram's first message.
    frame->SetActiveCategory(ribbon_categories::kSingleLine);
    frame->Core().OnChangeRibbonCategory();
    frame->Canvas()->View().SelectDiagramPage(-1, -1, 0);
    RunPosted();
    ASSERT_FALSE(ui.shown.empty());
    EXPECT_EQ(ui.insidePaint, std::vector<bool>(ui.insidePaint.size(), false));
    const std::size_t messages = ui.shown.size();
    // Repaints of the same page (as after the message box closed) do not ask again.
    frame->Canvas()->Refresh();
    frame->Canvas()->Update();
    RunPosted();
    EXPECT_EQ(ui.shown.size(), messages);
}

} // namespace
