/*
 * Drives the main frame by calling its handlers directly and checks how it routes keys, activates
 * panes, lays out tabs, translates the ribbon, moves the pad and starts tools. Most tests call
 * Start, set the doubles' fields to describe a situation, call a handler and read the result from
 * the frame, the doubles, the scripted user interface or the undo history. Tests about creation or
 * activation build the frame themselves, since Start has already gone through both. The order is
 * Attach, then OnCreateClient, then ActivateFrame.
 */
#include "app/CMainFrame.h"

#include "app/CQuorvantelixApp.h"
#include "app/CommandIds.h"
#include "app/RibbonResource.h"
#include "common/MainWindow.h"

#include "app/AppFixture.h"

#include <memory>

using namespace command_ids;

namespace app_tests {
namespace {

class CMainFrameTest : public AppTest {
protected:
    // A frame with its window and view, activated as at start-up.
    void Start() {
        // Destroys the old frame before the next one is built. Assignment alone would construct
        // the new frame first and destroy the old one after it, so that two would exist for a
        // moment.
        frame.reset();
        frame = std::make_unique<CMainFrame>();
        frame->Attach(&skin, &view);
        frame->OnCreateClient();
        frame->ActivateFrame();
        // Activation itself switches through the tabs; clearing the list leaves only later
        // switches. The other records, such as ribbonShows, keep what activation added.
        skin.activated.clear();
    }

    // Commits one undo step of a changed element.
    static void CommitStep() {
        // Steps count from zero: after one call CurrentStep is 0, after two it is 1.
        UndoManager::Instance()->RecordChange(std::make_unique<CQuorvantelixDraw>(), L"", false);
        UndoManager::Instance()->Commit(true);
    }

    FakeSkin skin;
    RecordingView view;
    // Declared after skin and view, so it is destroyed before them and the pointers given to
    // Attach stay valid for the frame's whole life.
    std::unique_ptr<CMainFrame> frame;
};

// Each row combines a tab, an active pane and a key. The return value and the effect are checked
// separately, because they are independent: Ctrl+Z on the box tab undoes a step and still returns
// false, so the key goes on.
TEST_F(CMainFrameTest, KeyRouting) {
    struct Case {
        const char* what;
        std::int32_t category;
        CMainFrame::Pane pane;
        // The rows fill this in the order key, Ctrl, Shift, Alt, pointer over the ribbon; flags
        // left out take their defaults.
        FrameKeyPress key;
        bool consumed;
        std::int32_t undoStepAfter; // two steps committed: 1 untouched, 0 undone, -1 none
        bool viewActivated;
    } cases[] = {
        {"Ctrl+Z on the box tab undoes", 1, CMainFrame::Pane::View, {'Z', true}, false, 0, false},
        {"Ctrl+Z on Home does nothing", 0, CMainFrame::Pane::View, {'Z', true}, false, 1, false},
        {"Ctrl+Z on the situation plans is the view's", 5, CMainFrame::Pane::View, {'Z', true}, false, 1, false},
        {"Ctrl+Z with the attribute pane active is swallowed",
         1,
         CMainFrame::Pane::Attributes,
         {'Z', true},
         true,
         1,
         false},
        {"so is any other Ctrl key there", 3, CMainFrame::Pane::Attributes, {'C', true}, true, 1, false},
        {"Ctrl+C on the box tab goes on to the view", 1, CMainFrame::Pane::View, {'C', true}, false, 1, false},
        {"Delete goes on", 1, CMainFrame::Pane::Attributes, {0x2E}, false, 1, false},
        {"Z without Ctrl goes on", 1, CMainFrame::Pane::View, {'Z'}, false, 1, false},
        {"a key with the pointer over the ribbon first activates the view",
         1,
         CMainFrame::Pane::Attributes,
         {'Z', true, false, false, true},
         false,
         0,
         true},
        {"not on Home", 0, CMainFrame::Pane::Attributes, {'Z', true, false, false, true}, false, 1, false},
        {"with the view active the keyboard stays where it is, in a ribbon box being typed in",
         1,
         CMainFrame::Pane::View,
         {'5', false, false, false, true},
         false,
         1,
         false},
        {"Ctrl+S saves, on any tab", 0, CMainFrame::Pane::View, {'S', true}, true, 1, false},
        {"Ctrl+P prints", 6, CMainFrame::Pane::View, {'P', true}, true, 1, false},
        {"Shift+Ctrl+P previews", 2, CMainFrame::Pane::View, {'P', true, true}, true, 1, false},
        {"Alt+Ctrl+S is no shortcut", 0, CMainFrame::Pane::View, {'S', true, false, true}, false, 1, false},
    };
    // Every row starts from two fresh undo steps, a fresh skin and a new frame, so an undo or a
    // focus change in one row can't affect the next.
    for (const Case& c : cases) {
        UndoManager::DestroyInstance();
        CommitStep();
        CommitStep();
        // Assigned in place, so the skin's address stays the same; viewFocused is back at 0 for
        // the check below.
        skin = FakeSkin{};
        Start();
        // The save and print shortcuts act on an open project.
        CQuorvantelixApp::SetCurrentProjectName(L"Villa");
        // Must follow Start: activation ends by switching to tab 0 and would overwrite a tab
        // chosen earlier.
        skin.active = c.category;
        frame->OnPaneActivated(c.pane);
        EXPECT_EQ(frame->OnKeyPress(c.key), c.consumed) << c.what;
        EXPECT_EQ(UndoManager::Instance()->CurrentStep(), c.undoStepAfter) << c.what;
        EXPECT_EQ(skin.viewFocused > 0, c.viewActivated) << c.what;
    }
    // Without one their commands are disabled, and the keys go on.
    CQuorvantelixApp::SetCurrentProjectName(L"");
    // Uses the frame of the last row, which is still on tab 0 with the view pane active; only the
    // project name has changed.
    EXPECT_FALSE(frame->OnKeyPress({'S', true}));
    EXPECT_FALSE(frame->OnKeyPress({'P', true}));
}

TEST_F(CMainFrameTest, CtrlYRedoesAndAClickOverTheRibbonActivatesTheView) {
    CommitStep();
    Start();
    // Goes back from step 0 to -1, so the 0 expected at the end shows that Ctrl+Y redid the step.
    UndoManager::Instance()->Undo(false);
    skin.active = 4;
    frame->OnPaneActivated(CMainFrame::Pane::Attributes);
    // This has to come before the key: with the attribute pane still active, a Ctrl key would be
    // swallowed instead of redoing.
    frame->OnRibbonMouseDown();
    EXPECT_EQ(frame->GetActivePane(), CMainFrame::Pane::View);
    EXPECT_FALSE(frame->OnKeyPress({'Y', true}));
    EXPECT_EQ(UndoManager::Instance()->CurrentStep(), 0);
    // On Home a click over the ribbon changes no pane.
    skin.active = 0;
    frame->OnPaneActivated(CMainFrame::Pane::Attributes);
    frame->OnRibbonMouseDown();
    EXPECT_EQ(frame->GetActivePane(), CMainFrame::Pane::Attributes);
}

TEST_F(CMainFrameTest, ThePanesShowingASelectionGiveTheKeyboardBackToTheDrawing) {
    Start();
    // Connects the frame to platform::MainFrame() for the length of the test, so the calls below
    // arrive at this frame. As a local it goes out of scope before the fixture's frame is
    // destroyed.
    platform::ScopedReceiver<platform::MainFrameMessages> receiver(frame.get());
    frame->OnPaneActivated(CMainFrame::Pane::Attributes);
    platform::MainFrame()->ActivateDrawingPane();
    EXPECT_EQ(frame->GetActivePane(), CMainFrame::Pane::View);
    EXPECT_EQ(skin.viewFocused, 1);
    // Already the active pane: the focus is left where it is.
    platform::MainFrame()->ActivateDrawingPane();
    EXPECT_EQ(skin.viewFocused, 1);
}

TEST_F(CMainFrameTest, ActivationVisitsEveryTabTranslatesAndThenWorks) {
    SetLanguage(L"EN");
    frame = std::make_unique<CMainFrame>();
    frame->Attach(&skin, &view);
    // Before OnCreateClient there are no current pages to report, and the index is -1.
    EXPECT_EQ(frame->GetCurrentPageIndex(1), -1);
    EXPECT_EQ(frame->GetCurrentPageIndex(7), -1);
    ASSERT_TRUE(frame->OnCreateClient());
    EXPECT_TRUE(ui.Messages().empty());
    EXPECT_FALSE(frame->GetCategoryFlag(0));
    frame->ActivateFrame();
    // Home comes last, so the frame is left on tab 0 after the round through tabs 1 to 7.
    EXPECT_EQ(skin.activated, (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 7, 0}));
    // The tab changes of the activation laid nothing out.
    EXPECT_EQ(skin.ribbonShows, 1);
    EXPECT_TRUE(frame->GetCategoryFlag(0));
    EXPECT_EQ(frame->Ribbon().Find(ID_SAVE)->caption, L"Save");
    EXPECT_EQ(skin.statusTexts[CMainFrame::kCreditPane], L"Quorvantelix Created By Havriotelunk");
    EXPECT_EQ(CMainFrame::CreditLineDutch(), L"Quorvantelix Gemaakt Door Havriotelunk");

    // After it a tab shown for the first time is laid out once.
    CQuorvantelixApp::SetCurrentProjectName(L"Villa");
    skin.active = 2;
    frame->OnChangeRibbonCategory();
    frame->OnChangeRibbonCategory();
    // The count goes from 1 to 2 and not to 3: the second call finds tab 2 already flagged as laid
    // out.
    EXPECT_EQ(skin.ribbonShows, 2);
    EXPECT_TRUE(frame->GetCategoryFlag(2));
}

TEST_F(CMainFrameTest, APadOrProgressWindowThatCannotBeMadeIsToldAndLeftOut) {
    SetLanguage(L"EN");
    // Both failures are set before OnCreateClient, which is where the pad and the progress window
    // are made.
    skin.padCanBeMade = false;
    ui.progressFails = true;
    frame = std::make_unique<CMainFrame>();
    frame->Attach(&skin, &view);
    // Neither failure stops the creation: the result is still true, and each one is told in its
    // own message, the pad's first.
    EXPECT_TRUE(frame->OnCreateClient());
    ASSERT_EQ(ui.Messages().size(), 2u);
    // A search backwards from position 0 can match only at the start, so this checks the beginning
    // of the message and leaves the rest open.
    EXPECT_EQ(ui.Messages()[0].rfind(L"Unable to create the positioning toolbox.", 0), 0u);
    EXPECT_EQ(ui.Messages()[1].rfind(L"Unable to create the progress window.", 0), 0u);
    EXPECT_FALSE(frame->HasPositionPad());
    EXPECT_EQ(frame->GetProgressDlg(), nullptr);
    // The frame goes on without them: no move of a pad, and the load's pump still paints.
    frame->OnSize();
    // Still the double's start value, so OnSize made no attempt to move the missing pad.
    EXPECT_EQ(skin.padPosition, (platform::Point{-1, -1}));
    frame->ShowProgressDialog(true);
    frame->AdvanceProgress(0, 10);
    // Exactly one pump for both calls together, made with the request to disable windows.
    EXPECT_EQ(skin.pumps, std::vector<bool>{true});
}

TEST_F(CMainFrameTest, ThePadFollowsTheDrawingPaneAndHidesOffTheFloorPlans) {
    Start();
    skin.paneOrigin = {412, 96};
    frame->OnSize();
    // The pad sits 8 pixels left of the drawing pane's origin at the same height: 412 - 8 = 404,
    // and 96 stays 96.
    EXPECT_EQ(skin.padPosition, (platform::Point{404, 96}));
    // Set by hand, so the false expected below can come only from the frame hiding the pad on the
    // tab change.
    skin.padShown = true;
    skin.active = 4;
    frame->OnChangeRibbonCategory();
    EXPECT_FALSE(skin.padShown) << "the pad flag is off";
}

TEST_F(CMainFrameTest, FocusTranslatesWhenAnotherInstanceChangedTheLanguage) {
    frame = std::make_unique<CMainFrame>();
    frame->Attach(&skin, &view);
    frame->OnCreateClient();
    // Before the activation a focus changes nothing.
    SetLanguage(L"FR");
    frame->OnSetFocus();
    EXPECT_EQ(frame->Ribbon().Find(ID_SAVE)->caption, L"Opslaan");
    // Back to Dutch before activation, so the ribbon and the setting agree and the next focus has
    // nothing to translate.
    SetLanguage(L"NL");
    frame->ActivateFrame();
    // Activation has already laid out the ribbon, so the check compares with this count instead of
    // with zero.
    const int shows = skin.ribbonShows;
    frame->OnSetFocus();
    EXPECT_EQ(skin.ribbonShows, shows) << "the language shown is the configured one";

    SetLanguage(L"FR");
    skin.active = 3;
    frame->OnChangeRibbonCategory();
    frame->OnSetFocus();
    EXPECT_EQ(frame->Ribbon().Find(ID_SAVE)->caption, L"Sauvegarder");
    EXPECT_EQ(frame->Ribbon().Find(ID_CHANGELANGUAGE)->comboText, L"FR");
    // The tab flags are reset by the translation, yet Home's is set again at once, even though tab
    // 3 is the active one.
    EXPECT_TRUE(frame->GetCategoryFlag(0));
    EXPECT_FALSE(frame->GetCategoryFlag(3)) << "every other tab lays itself out again";
}

TEST_F(CMainFrameTest, TheLanguageBoxStoresTheChoiceAndTranslates) {
    Start();
    // One call both stores the language and changes the captions; no focus event is needed in
    // between.
    frame->OnComboChanged(ID_CHANGELANGUAGE, L"EN");
    EXPECT_EQ(Config::Instance()->GetLanguage(), L"EN");
    EXPECT_EQ(frame->Ribbon().Find(ID_CHANGELANGUAGE)->caption, L"Language");
    EXPECT_EQ(frame->Ribbon().Find(ID_UNDO)->tooltip, L"Undo");
    // Going back to Dutch checks that a second change replaces the English texts, for captions and
    // descriptions alike.
    frame->OnComboChanged(ID_CHANGELANGUAGE, L"NL");
    EXPECT_EQ(frame->Ribbon().Find(ID_SAVE)->caption, L"Opslaan");
    EXPECT_EQ(frame->Ribbon().Find(ID_SAVE)->description, L"Sla het project op.");
}

TEST_F(CMainFrameTest, ToolCommandsHandTheViewTheirTriple) {
    SetLanguage(L"EN");
    Start();
    frame->OnCommand(ID_WALLSTRAIGHT_THICK);
    EXPECT_EQ(view.GetToolCode(), -1);
    EXPECT_EQ(view.GetToolCursor(), 399);
    EXPECT_EQ(view.GetToolVariant(), 1);
    // A parent of a drop-down starts nothing.
    frame->OnCommand(ID_TOESTEL);
    // Still the -1 of the wall command, so no new tool code reached the view.
    EXPECT_EQ(view.GetToolCode(), -1);

    frame->OnCommand(ID_TELLERKAST);
    EXPECT_TRUE(ui.Messages().empty());
    EXPECT_EQ(view.GetToolCode(), 534);
    // With a meter cabinet anywhere in the project: the note, and the tool starts all the same.
    view.meterCabinet = true;
    frame->OnCommand(ID_AFWAS);
    frame->OnCommand(ID_TELLERKAST);
    // Starts as false and is set only by HasMeterCabinet, so true means the frame asked about the
    // whole project and not just the current page.
    EXPECT_TRUE(view.askedAllPages);
    // Two commands ran with a cabinet present, but there is one message: the note doesn't come
    // with every tool.
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].rfind(L"NOTE: A circuit breaker box is already present", 0), 0u);
    EXPECT_EQ(view.GetToolCode(), 534);
    EXPECT_EQ(view.GetToolCursor(), 616);
}

TEST_F(CMainFrameTest, TheFrameIsTheMainWindowOfTheCore) {
    Start();
    CQuorvantelixApp::SetCurrentProjectName(L"Villa");
    // The free function takes no frame, yet returns the name set through the application class.
    EXPECT_EQ(GetCurrentProjectName(), L"Villa");
    CQuorvantelixApp::SetCurrentProjectName(L"");
    CloseMainWindow();
    // The request to close also travels through the frame and ends as a single CloseWindow call on
    // its skin.
    EXPECT_EQ(skin.closes, 1);
}

} // namespace
} // namespace app_tests
