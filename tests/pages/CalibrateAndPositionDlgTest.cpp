#include "pages/CalibrateDlg.h"
#include "pages/PositionDlg.h"

#include "platform/WindowMessages.h"
#include "settings/Config.h"
#include "support/ScriptedUi.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

class CalibrateDlgTest : public ::testing::Test {
protected:
    // Members are built before this body runs and destroyed after the destructor body. The shared
    // Config is therefore dropped once the test home exists, and dropped again while that home is
    // still there, so no language setting carries over to another test.
    CalibrateDlgTest() { Config::ReleaseInstance(); }
    ~CalibrateDlgTest() override { Config::ReleaseInstance(); }

    testing_support::TestHome home;
    testing_support::ScriptedUi ui;
    CalibrateDlg dialog;
};

} // namespace

// The field is cut at the first wrong character and everything after it goes too: "1,2x,3" becomes
// "1,2", and "a1" becomes empty. A comma and a point both count as the separator, so "1.2,3" is
// cut as well, while spaces are kept. The handler returns true exactly when it changed the text,
// and one cut gives one message.
TEST_F(CalibrateDlgTest, TypingCutsWrongCharactersAndASecondSeparatorWithTheGeneralMessage) {
    Config::Instance()->SetLanguage(L"NL");
    struct Case {
        std::wstring typed;
        std::wstring field; // what the field holds afterwards
        std::size_t messages;
    };
    const std::vector<Case> cases = {
        {L"12,5", L"12,5", 0}, {L" 12 ", L" 12 ", 0}, {L"12a", L"12", 1},     {L"1,2,3", L"1,2", 1},
        {L"1.2,3", L"1.2", 1}, {L"a1", L"", 1},       {L"1,2x,3", L"1,2", 1}, {L"", L"", 0},
    };
    for (const Case& c : cases) {
        ui.shown.clear();
        std::wstring field = c.typed;
        EXPECT_EQ(dialog.OnChangeLength(field), c.field != c.typed) << std::string(c.typed.begin(), c.typed.end());
        EXPECT_EQ(field, c.field);
        ASSERT_EQ(ui.shown.size(), c.messages);
        if (c.messages) {
            EXPECT_EQ(ui.shown.back().text, L"Dit symbool is niet toegelaten.");
        }
    }
}

// A length of -1 stands for no length: empty and zero input both store it and close the dialog. A
// refused 0,5 is stored all the same, but the dialog stays open with one message. The same dialog
// serves all cases, so each press must overwrite the length left by the one before.
TEST_F(CalibrateDlgTest, OkRoundsToATenthTreatsZeroAsEmptyAndRefusesLessThanOne) {
    Config::Instance()->SetLanguage(L"NL");
    struct Case {
        std::wstring typed;
        bool width;
        bool closes;
        double length;
    };
    const std::vector<Case> cases = {
        {L"12,5", true, true, 12.5}, {L"12,55", true, true, 12.6}, {L"12,54", false, true, 12.5},
        {L"", true, true, -1.0},     {L"0", true, true, -1.0},     {L"0,0", true, true, -1.0},
        {L"0,5", true, false, 0.5},  {L"1", false, true, 1.0},
    };
    for (const Case& c : cases) {
        ui.shown.clear();
        EXPECT_EQ(dialog.OnClickedOk(c.typed, c.width), c.closes);
        EXPECT_DOUBLE_EQ(dialog.GetLength(), c.length);
        // The width choice is compared only when the dialog closed with a real length.
        if (c.closes && c.length != -1.0) {
            EXPECT_EQ(dialog.IsWidth(), c.width);
        }
        ASSERT_EQ(ui.shown.size(), c.closes ? 0u : 1u);
        if (!c.closes) {
            EXPECT_EQ(ui.shown.back().text, L"De waarde moet groter dan of gelijk zijn aan 1.");
        }
    }
}

// The unset length of -1 shows as an empty field, both at first and after a real length was
// stored. The captions are looked up at each GetTexts call, so the same dialog object follows a
// change of language.
TEST_F(CalibrateDlgTest, TheFieldOpensWithTheStoredLengthAndTheCaptionsFollowTheLanguage) {
    EXPECT_EQ(dialog.OnInitDialog(), L"");
    dialog.SetInitialLength(1.0 * 13);
    EXPECT_EQ(dialog.OnInitDialog(), L"13,0");
    dialog.SetInitialLength(-1.0);
    EXPECT_EQ(dialog.OnInitDialog(), L"");

    const std::vector<std::pair<std::wstring, std::vector<std::wstring>>> languages = {
        {L"NL", {L"Kalibreer Lengte", L"Breedte", L"Hoogte", L"Annuleren"}},
        {L"FR", {L"Calibrez Longueurs", L"Largeur", L"Hauteur", L"Annuler"}},
        {L"EN", {L"Calibrate Length", L"Width", L"Height", L"Cancel"}},
    };
    for (const auto& [language, texts] : languages) {
        Config::Instance()->SetLanguage(language);
        const CalibrateDlg::Texts shown = dialog.GetTexts();
        EXPECT_EQ(shown.caption, texts[0]);
        EXPECT_EQ(shown.width, texts[1]);
        EXPECT_EQ(shown.height, texts[2]);
        EXPECT_EQ(shown.cancel, texts[3]);
        EXPECT_EQ(shown.ok, L"OK");
    }
    Config::Instance()->SetLanguage(L"EN");
    // Searching backwards from position 0 can match only at the very start, so this tests the
    // opening words and leaves the rest of the text free.
    EXPECT_EQ(dialog.GetTexts().explanation.rfind(L"Enter the width or height", 0), 0u);
}

namespace {

// The view as the pad sees it: content that can go at most `room` steps each way.
class PadView : public platform::ViewMessages {
public:
    std::int32_t OnShiftVertically(std::int32_t direction, std::int32_t step) override {
        return Shift(L'V', direction, step, y);
    }
    std::int32_t OnShiftHorizontally(std::int32_t direction, std::int32_t step) override {
        return Shift(L'H', direction, step, x);
    }
    std::int32_t OnCentrePlan(std::int32_t noRedraw) override {
        calls.push_back(noRedraw == 0 ? L"C" : L"c");
        x = 0;
        y = 0;
        return 1;
    }
    // Returns 1 when nothing more can move in the given direction. With room 2 and position -1, a
    // step of direction -1 gives -2, and -2 * -1 = 2 reaches the limit. A step of -1000 is a
    // question only: it is logged with "?" and leaves the position as it was.
    std::int32_t Shift(wchar_t axis, std::int32_t direction, std::int32_t step, std::int32_t& position) {
        calls.push_back(std::wstring(1, axis) + (direction > 0 ? L"+" : L"-") + (step == -1000 ? L"?" : L""));
        if (step != -1000) {
            position += direction;
        }
        return position * direction >= room ? 1 : 0;
    }
    std::int32_t room = 2;
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::vector<std::wstring> calls;
};

} // namespace

TEST(PositionDlgTest, ArrowsAreEnabledByTheViewsAnswersAndAPressEnablesTheOppositeArrow) {
    PadView view;
    platform::ScopedReceiver<platform::ViewMessages> receiver{&view};
    PositionDlg pad;
    EXPECT_TRUE(pad.OnShowWindow(true));
    EXPECT_TRUE(pad.WasPositioned);
    // The four queries, in their order, each moving nothing.
    EXPECT_EQ(view.calls, (std::vector<std::wstring>{L"V+?", L"H+?", L"H-?", L"V-?"}));
    // Only the first show returns true; once the pad was positioned, hiding it and showing it
    // again both return false.
    EXPECT_FALSE(pad.OnShowWindow(false));
    EXPECT_FALSE(pad.OnShowWindow(true));

    view.y = -1; // one step from the top
    pad.UpdateArrows();
    EXPECT_TRUE(pad.IsEnabled(PositionDlg::kUp));
    // The log is emptied so that the press stands alone in it. The press sends one move and no
    // queries: the answer to that move turns the up arrow off, and the down arrow is enabled
    // without asking.
    view.calls.clear();
    pad.OnArrow(PositionDlg::kUp);
    EXPECT_EQ(view.calls, (std::vector<std::wstring>{L"V-"}));
    EXPECT_FALSE(pad.IsEnabled(PositionDlg::kUp));
    EXPECT_TRUE(pad.IsEnabled(PositionDlg::kDown));

    // At the right edge the right arrow goes off; the left one is on again after a step right.
    view.x = 1;
    pad.UpdateArrows();
    pad.OnArrow(PositionDlg::kRight);
    EXPECT_FALSE(pad.IsEnabled(PositionDlg::kRight));
    EXPECT_TRUE(pad.IsEnabled(PositionDlg::kLeft));

    // Centring has to come before the four queries. The view was still at its upper limit of -2
    // and its right limit of 2, and only from (0, 0) do all four answers leave the arrows on.
    view.calls.clear();
    pad.OnCentre();
    EXPECT_EQ(view.calls, (std::vector<std::wstring>{L"C", L"V+?", L"H+?", L"H-?", L"V-?"}));
    for (auto arrow : {PositionDlg::kUp, PositionDlg::kDown, PositionDlg::kLeft, PositionDlg::kRight}) {
        EXPECT_TRUE(pad.IsEnabled(arrow));
    }
}
