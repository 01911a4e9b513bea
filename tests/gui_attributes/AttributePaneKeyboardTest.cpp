// The attribute pane by keyboard, in the main window on a private screen of
// 1280 x 720 under a window manager, where the pane is 200 pixels wide: the
// installer types through a circuit breaker's rows with Tab, Shift+Tab, Enter
// and the arrow keys, and every value he typed is in the pane and in the
// saved page file. A value chosen from an open list, or left open by a click
// on the plan, is kept too. A label the pane cuts shows whole as a tooltip,
// and the drop-down buttons stand clear of the scroll bar.
#include "app/RibbonResource.h"
#include "app/gui/DrawingCanvas.h"
#include "app/gui/MainFrame.h"
#include "attributes/gui/AttributePaneSkin.h"
#include "gui/FrameTestSupport.h"
#include "model/CProtectObject.h"
#include "pages/BoxData.h"
#include "platform/Text.h"
#include "support/BuildPaths.h"
#include "support/PrivateScreen.h"
#include "support/ScriptedUi.h"
#include "support/TestHome.h"
#include "view/view/CQuorvantelixView.h"

#include <gtest/gtest.h>
#include <wx/propgrid/propgrid.h>
#include <wx/uiaction.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

namespace {

using attributes::GridProperty;
using Clock = std::chrono::steady_clock;

// Waits for a condition while the toolkit works, a few seconds at most.
bool WaitFor(const std::function<bool()>& condition) {
    const auto deadline = Clock::now() + std::chrono::seconds(4);
    while (!condition() && Clock::now() < deadline) {
        gui_tests::Settle(1);
    }
    return condition();
}

class PaneByKeyboard : public testing::Test {
protected:
    void SetUp() override {
        if (!testing_support::OnPrivateScreen()) {
            GTEST_SKIP() << "runs on the private screen AttributePaneKeyboard starts";
        }
        ASSERT_TRUE(gui_tests::EnsureToolkit());
        gui_tests::AcceptTermsBefore();
        std::filesystem::copy(std::filesystem::path(QV_SOURCE_DIR) / "resources" / "demo", home.Projects() / "Woning",
                              std::filesystem::copy_options::recursive);
        frame = new MainFrame();
        wxTheApp->SetTopWindow(frame);
        frame->Activate();
        frame->ShowMaximised();
        // Framed by the window manager before the pane is worked.
        WaitFor([this] { return frame->GetSize() != frame->GetClientSize(); });
        gui_tests::Settle();
        ASSERT_TRUE(frame->Core().OpenProject(L"Woning"));
        frame->SetActiveCategory(ribbon_categories::kBoxes);
        frame->Core().OnChangeRibbonCategory();
        gui_tests::Settle();
        pane = dynamic_cast<AttributePaneSkin*>(frame->AttributePane());
        ASSERT_NE(pane, nullptr);
    }
    void TearDown() override {
        if (frame) {
            frame->Destroy();
            gui_tests::Settle();
        }
        Config::ReleaseInstance();
    }

    CQuorvantelixView& View() { return frame->Canvas()->View(); }

    // Selects the box's circuit breaker "A" as a click on it would, and waits for the pane to show it.
    void SelectBreaker() {
        CQuorvantelixView& view = View();
        ASSERT_FALSE(view.BoxPages.empty());
        view.SelectedId = view.BoxPages.front().FindProtectionDeviceById(kBreaker);
        view.SelectedType = 432;
        view.SyncPanesWithSelection();
        ASSERT_TRUE(WaitFor([this] { return Row(L"Nominale Stroom") != nullptr && pane->Grid()->GetRoot(); }));
        gui_tests::Settle();
    }

    // The breaker's row with this caption, as the pane holds it now.
    GridProperty* Row(const std::wstring& caption) const {
        GridProperty* found = nullptr;
        std::function<void(GridProperty&)> find = [&](GridProperty& row) {
            if (!found && !row.isGroup && row.caption == caption) {
                found = &row;
            }
            for (auto& item : row.subItems) {
                find(*item);
            }
        };
        const auto& grid = pane->View().Grid();
        for (std::size_t i = 1; i < grid.GetPropertyCount(); ++i) {
            find(*grid.GetProperty(i));
        }
        return found;
    }

    std::wstring Current() const {
        const GridProperty* row = pane->View().Grid().GetCurrentProperty();
        return row ? row->caption : L"(none)";
    }

    // A click on the value of the row, which opens its editor, as the installer starts.
    void ClickValue(const std::wstring& caption) {
        wxPropertyGrid* grid = pane->Grid();
        GridProperty* row = Row(caption);
        ASSERT_NE(row, nullptr);
        wxPGProperty* shown = grid->GetPropertyByName(wxString::Format("p%d", static_cast<int>(row->id)));
        ASSERT_NE(shown, nullptr);
        grid->EnsureVisible(shown);
        gui_tests::Settle();
        const wxRect rect = grid->GetPropertyRect(shown, shown);
        const wxPoint inGrid = grid->CalcScrolledPosition(rect.GetPosition());
        wxUIActionSimulator mouse;
        mouse.MouseMove(grid->ClientToScreen(wxPoint(grid->GetSplitterPosition() + 20, inGrid.y + rect.height / 2)));
        mouse.MouseClick();
        ASSERT_TRUE(WaitFor([&] { return grid->IsEditorFocused() && Current() == caption; }))
            << platform::ToUtf8(caption) << ": no editor opened";
    }

    // Keys as the installer types them, one after the other without waiting.
    static void Type(const std::vector<std::pair<int, int>>& keys) {
        wxUIActionSimulator keyboard;
        for (const auto& [key, modifiers] : keys) {
            keyboard.Char(key, modifiers);
        }
    }
    // Selects the text of the open editor and types over it.
    static std::vector<std::pair<int, int>> Over(const std::string& text) {
        std::vector<std::pair<int, int>> keys{{'a', wxMOD_CONTROL}};
        for (char c : text) {
            const bool capital = c >= 'A' && c <= 'Z';
            keys.push_back({capital ? c - 'A' + 'a' : c, capital ? wxMOD_SHIFT : wxMOD_NONE});
        }
        return keys;
    }

    static constexpr std::int32_t kBreaker = 23;
    testing_support::TestHome home;
    testing_support::ScriptedUi ui;
    MainFrame* frame = nullptr;
    AttributePaneSkin* pane = nullptr;
};

} // namespace

TEST_F(PaneByKeyboard, TypingThroughABreakersRowsKeepsEveryValueInThePaneAndThePageFile) {
    SelectBreaker();
    wxPropertyGrid* grid = pane->Grid();
    ClickValue(L"Nominale Stroom");
    using Keys = std::vector<std::pair<int, int>>;
    auto then = [](Keys keys, const Keys& more) {
        keys.insert(keys.end(), more.begin(), more.end());
        return keys;
    };
    const Keys tab{{WXK_TAB, wxMOD_NONE}};
    const Keys backTab{{WXK_TAB, wxMOD_SHIFT}};
    // Each step: the keys typed straight on, the row they end on and whether its editor is open there.
    struct Step {
        const char* what;
        Keys keys;
        std::wstring row;
        bool editing;
    };
    const Step steps[] = {
        {"Tab hands the current on to the next row", then(Over("20"), tab), L"Nominale Foutstroom", true},
        {"typed at once after Tab, the fault current lands in its own row", then(Over("30"), tab), L"Uitschakelcurve",
         true},
        {"Tab again", then(Over("D"), tab), L"Kortsluitstroom", true},
        // A fault current locks the release mechanism, which the rebuilt page greys: Tab passes over it.
        {"the greyed release mechanism is passed over", then(Over("6"), tab), L"Stroomopwaarts Element", true},
        {"a fixed list opens and is left as it was", tab, L"Via Aftakdoos", true},
        {"to the screw terminal", tab, L"Railklem", true},
        {"the installation date is left as it was", then(then(Over("R7"), tab), tab), L"Label", true},
        {"Shift+Tab goes back a row", then(Over("Keuken"), backTab), L"Installatiedatum", true},
        {"Enter keeps the row selected, its editor closed",
         {{WXK_TAB, wxMOD_NONE}, {WXK_RETURN, wxMOD_NONE}},
         L"Label",
         false},
        {"the arrow keys go on from there", {{WXK_UP, wxMOD_NONE}}, L"Installatiedatum", false},
        {"Enter opens the selected row's editor", {{WXK_RETURN, wxMOD_NONE}}, L"Installatiedatum", true},
        {"the down arrow hands on and opens the row below", {{WXK_DOWN, wxMOD_NONE}}, L"Label", true},
        {"typed at once after the arrow, the label is kept; the next row is a group",
         then(Over("Keuken links"), {{WXK_DOWN, wxMOD_NONE}}), L"Transfo", false},
    };
    for (const Step& step : steps) {
        Type(step.keys);
        WaitFor([&] { return Current() == step.row && grid->IsEditorFocused() == step.editing; });
        EXPECT_EQ(platform::ToUtf8(Current()), platform::ToUtf8(step.row)) << step.what;
        EXPECT_EQ(grid->IsEditorFocused(), step.editing) << step.what;
    }
    gui_tests::Settle(5);

    struct Value {
        std::wstring row;
        std::wstring value;
    };
    const Value typed[] = {{L"Nominale Stroom", L"20"}, {L"Nominale Foutstroom", L"30"},
                           {L"Uitschakelcurve", L"D"},  {L"Kortsluitstroom", L"6"},
                           {L"Railklem", L"R7"},        {L"Label", L"Keuken links"}};
    for (const Value& v : typed) {
        const GridProperty* row = Row(v.row);
        ASSERT_NE(row, nullptr) << platform::ToUtf8(v.row);
        EXPECT_EQ(row->value, v.value) << platform::ToUtf8(v.row) << " in the pane";
    }
    ASSERT_NE(Row(L"Uitklinkmechanisme"), nullptr);
    EXPECT_FALSE(Row(L"Uitklinkmechanisme")->enabled);

    View().SaveAllPages();
    BoxData saved;
    ASSERT_TRUE(saved.Load(L"Woning", L"HVK", L"A"));
    const CProtectObject* breaker = nullptr;
    for (const CProtectObject& device : saved.ProtectionDevices()) {
        breaker = device.GetId() == kBreaker ? &device : breaker;
    }
    ASSERT_NE(breaker, nullptr);
    EXPECT_EQ(breaker->GetRatedCurrent(), L"20");
    EXPECT_EQ(breaker->GetResidualCurrent(), L"30");
    EXPECT_EQ(breaker->GetTrippingCurve(), L"D");
    EXPECT_EQ(breaker->GetKaRating(), L"6");
    EXPECT_EQ(breaker->GetScrewTerminal(), L"R7");
    EXPECT_EQ(breaker->GetLabel(), L"Keuken links");
}

TEST_F(PaneByKeyboard, AValueChosenFromTheOpenListKeepsTheKeysInThePane) {
    SelectBreaker();
    wxPropertyGrid* grid = pane->Grid();
    ClickValue(L"Uitschakelcurve");
    // The list opened from the keyboard, an entry further down chosen with Enter in it.
    Type({{WXK_DOWN, wxMOD_ALT}});
    gui_tests::Settle(10);
    Type({{WXK_DOWN, wxMOD_NONE}, {WXK_RETURN, wxMOD_NONE}});
    ASSERT_TRUE(WaitFor([&] { return Row(L"Uitschakelcurve") && Row(L"Uitschakelcurve")->value == L"D"; }))
        << "the curve chosen: " << platform::ToUtf8(Row(L"Uitschakelcurve")->value);
    gui_tests::Settle(5);
    // The keys go on from the row whose value was chosen, as after Enter.
    Type({{WXK_DOWN, wxMOD_NONE}});
    EXPECT_TRUE(WaitFor([&] { return Current() == L"Kortsluitstroom"; }))
        << "the keys went astray: the row is " << platform::ToUtf8(Current());
    Type({{WXK_RETURN, wxMOD_NONE}});
    EXPECT_TRUE(WaitFor([&] { return Current() == L"Kortsluitstroom" && grid->IsEditorFocused(); }))
        << "Enter opens the row's editor";
}

TEST_F(PaneByKeyboard, AValueLeftOpenGoesToItsElementWhenTheInstallerClicksOnThePlan) {
    SelectBreaker();
    ClickValue(L"Label");
    Type(Over("Berging"));
    gui_tests::Settle(3);
    // The click selects nothing there: the pane then shows the page alone.
    DrawingCanvas* canvas = frame->Canvas();
    wxUIActionSimulator mouse;
    mouse.MouseMove(canvas->ClientToScreen(wxPoint(canvas->GetClientSize().GetWidth() - 20, 20)));
    mouse.MouseClick();
    gui_tests::Settle(10);
    EXPECT_EQ(wxWindow::FindFocus(), canvas) << "the keys went back to the pane";
    const CSituatieschemaObject* breaker = View().BoxPages.front().GetElementById(kBreaker);
    ASSERT_NE(breaker, nullptr);
    EXPECT_EQ(breaker->GetLabel(), L"Berging") << "the click handed the label on";
}

TEST_F(PaneByKeyboard, ACutLabelShowsWholeAsATooltipAndTheDropDownButtonsStandClearOfTheScrollBar) {
    SelectBreaker();
    wxPropertyGrid* grid = pane->Grid();
    // The pane is 200 pixels wide on this screen: most labels are cut.
    const std::wstring caption = L"Draadsectie Hulpgeleiders";
    GridProperty* row = Row(caption);
    ASSERT_NE(row, nullptr);
    wxPGProperty* shown = grid->GetPropertyByName(wxString::Format("p%d", static_cast<int>(row->id)));
    ASSERT_NE(shown, nullptr);
    grid->EnsureVisible(shown);
    gui_tests::Settle(5);
    int labelWidth = 0;
    grid->GetTextExtent(caption, &labelWidth, nullptr);
    ASSERT_GT(labelWidth, grid->GetSplitterPosition()) << "the label is cut";
    const wxRect rect = grid->GetPropertyRect(shown, shown);
    const wxPoint inGrid = grid->CalcScrolledPosition(rect.GetPosition());
    wxUIActionSimulator mouse;
    // Over the label, right of the margin where the groups' buttons stand.
    mouse.MouseMove(grid->ClientToScreen(wxPoint(40, inGrid.y + rect.height / 2)));
    gui_tests::Settle(3);
    mouse.MouseMove(grid->ClientToScreen(wxPoint(44, inGrid.y + rect.height / 2)));
    EXPECT_TRUE(WaitFor([&] { return grid->GetToolTipText() == caption; }))
        << "tooltip: " << grid->GetToolTipText().utf8_string();

    // With more rows than the pane shows, its scroll bar takes room of its
    // own beside the values, and a drop-down list's button stands left of it.
    ClickValue(L"Aantal Polen");
    ASSERT_GT(grid->GetVirtualSize().GetHeight(), grid->GetClientSize().GetHeight()) << "the grid scrolls";
    const int scrollBar = grid->GetSize().GetWidth() - grid->GetClientSize().GetWidth();
    EXPECT_GE(scrollBar, 6) << "the scroll bar floats over the values";
    wxWindow* editor = grid->GetEditorControl();
    ASSERT_NE(editor, nullptr);
    EXPECT_LE(editor->GetRect().GetRight(), grid->GetClientSize().GetWidth());
}

namespace {

// Runs a test of PaneByKeyboard on a private screen of 1280 x 720.
void RunOnLaptopScreen(const std::string& test) {
    testing_support::PrivateScreen screen(1280, 720);
    if (!screen.Start()) {
        GTEST_SKIP() << "no X server (Xvfb) could be started";
    }
    std::string output;
    const auto status = screen.RunTests(QV_HELPER_BINARY, "PaneByKeyboard." + test, output, std::chrono::seconds(90));
    ASSERT_TRUE(status) << "the pane did not end in time:\n" << output;
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << output;
    EXPECT_NE(output.find("[  PASSED  ] 1 test."), std::string::npos) << output;
}

} // namespace

TEST(AttributePaneKeyboard, TypingThroughABreakersRowsKeepsEveryValue) {
    RunOnLaptopScreen("TypingThroughABreakersRowsKeepsEveryValueInThePaneAndThePageFile");
}

TEST(AttributePaneKeyboard, AValueChosenFromTheOpenListKeepsTheKeys) {
    RunOnLaptopScreen("AValueChosenFromTheOpenListKeepsTheKeysInThePane");
}

TEST(AttributePaneKeyboard, AValueLeftOpenGoesToItsElementOnAClickOnThePlan) {
    RunOnLaptopScreen("AValueLeftOpenGoesToItsElementWhenTheInstallerClicksOnThePlan");
}

TEST(AttributePaneKeyboard, CutLabelsShowAsTooltipsAndTheScrollBarCoversNoButton) {
    RunOnLaptopScreen("ACutLabelShowsWholeAsATooltipAndTheDropDownButtonsStandClearOfTheScrollBar");
}
