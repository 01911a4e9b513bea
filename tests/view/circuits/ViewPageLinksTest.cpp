/*
 * Checks what the view draws for links between boxes, which plan elements it shows, and how it
 * pages the circuit list. The drawing tests place elements at chosen points, make one page
 * current, draw it, and then read either the queue of deferred texts or single pixels of the
 * composition bitmap. The queue and the current page indices are shared global state, so DrawBox
 * resets both before it draws.
 */
#include "view/ChainFixture.h"

#include "common/DeferredText.h"
#include "model/Switch.h"
#include "project/ComponentNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

namespace {

class ViewPageLinksTest : public ChainFixture {
protected:
    ViewPageLinksTest() { view.OnInitialUpdate(1450, 850); }
    // The queue outlives the fixture, so texts left by one test would otherwise still be there for
    // the next.
    ~ViewPageLinksTest() override { ClearDeferredTexts(); }

    // Labels are looked for in the queue and not in the pixels. The match is exact, so callers
    // pass a name through the same display formatting.
    bool Queued(const std::wstring& text) const {
        const auto& texts = DeferredTexts();
        return std::any_of(texts.begin(), texts.end(), [&](const DeferredText& t) { return t.text == text; });
    }
    void DrawBox(std::int32_t index) {
        // Emptied first, so that Queued speaks of this one drawing. Clearing the page indices then
        // leaves the box as the only page chosen.
        ClearDeferredTexts();
        ClearCurrentPageIndices();
        CurrentPageIndices[kCurrentBox] = index;
        view.DrawCurrentPageLayer();
    }
};

TEST_F(ViewPageLinksTest, ABoxShowsTheFeedOfAnotherBoxAndTheOtherBoxItsFedCircuits) {
    // K1:diffA is fed directly by K2:A: an arrow labelled with it; K1's breakers
    // are fed within K1 and get a line, no label.
    DrawBox(0);
    EXPECT_TRUE(Queued(FormatCircuitNamesForDisplay(L"K2:A")));
    EXPECT_FALSE(Queued(FormatCircuitNamesForDisplay(L"K1:diffA")));
    // K2:A shows what it feeds in K1.
    DrawBox(1);
    EXPECT_TRUE(Queued(FormatCircuitNamesForDisplay(L"K1:diffA")));
    // A second box device fed by K2:A: both on the one arrow.
    Device(k1(), 14, 432, L"K1:D", L"20_");
    DrawBox(1);
    EXPECT_TRUE(Queued(FormatCircuitNamesForDisplay(L"K1:diffA")));
    EXPECT_TRUE(Queued(FormatCircuitNamesForDisplay(L"K1:D")));
}

TEST_F(ViewPageLinksTest, AnExternalComponentsLineIsSolidWhenDirectAndDashedThroughAnIntermediate) {
    // Counts the black pixels in one column from one row up to, but not including, the other, so
    // an unbroken line from 150 to 350 gives 200.
    auto blackBetween = [&](std::int32_t x, std::int32_t from, std::int32_t to) {
        std::int32_t black = 0;
        for (std::int32_t y = from; y < to; ++y) {
            black += view.CompositionBitmap.GetPixel(x, y) == platform::kBlack ? 1 : 0;
        }
        return black;
    };
    auto place = [](CQuorvantelixDraw& element, platform::Point at) { element.SetPoints(at, at, false, false); };
    CProtectObject& breaker = *std::next(k1().ProtectionDevices().begin()); // K1:B
    // Breaker and component share the column x = 600, which makes the line between them vertical.
    // The rows counted lie well between 100 and 500, away from both symbols.
    place(breaker, {600, 500});
    // The impulse switch on K1:B: a solid line down to the breaker's top.
    ExternalElement& impulse = k1().OtherComponents().front();
    place(impulse, {600, 100});
    DrawBox(0);
    EXPECT_EQ(blackBetween(600, 150, 350), 200);
    // The general component on the impulse switch's contact reaches K1:B through it: dashed.
    place(impulse, {0, 0});
    // The impulse switch has just been moved off the column, so its own solid line cannot be
    // counted with this one.
    ExternalElement& general = *std::next(k1().OtherComponents().begin(), 3);
    general.SetSwitchedBy(L"31_", false);
    place(general, {600, 100});
    DrawBox(0);
    const std::int32_t dashed = blackBetween(600, 150, 350);
    // The limits rule out both a missing line and a solid one, which would give 200, without
    // fixing the exact dash pattern.
    EXPECT_GT(dashed, 100);
    EXPECT_LT(dashed, 180);
}

TEST_F(ViewPageLinksTest, ADirectFeedFromAnotherBoxIsASolidArrowOnTheDevice) {
    CProtectObject& diff = k1().ProtectionDevices().back();
    diff.SetPoints({300, 400}, {300, 400}, false, false);
    DrawBox(0);
    std::int32_t black = 0;
    // Rows 401 to 417 just below the device are 17 pixels, and a solid shaft fills them all.
    for (std::int32_t y = 401; y < 418; ++y) {
        black += view.CompositionBitmap.GetPixel(300, y) == platform::kBlack ? 1 : 0;
    }
    EXPECT_EQ(black, 17);
}

TEST_F(ViewPageLinksTest, OnlyTheFirstLinkedSwitchPlacedAccessoriesAndPanelsAreShown) {
    // These elements belong to no project; the answer comes from the element itself. Of the links
    // 7_8_9_ only the switch with the first id is shown, and a switch without links stands for
    // itself.
    Switch first;
    first.SetId(7, false);
    first.SetLinks(L"7_8_9_", false);
    Switch third;
    third.SetId(9, false);
    third.SetLinks(L"7_8_9_", false);
    Switch alone;
    alone.SetId(5, false);
    Accessory unplaced;
    unplaced.SetPoints({-1, -1}, {-1, -1}, false, false);
    Accessory placed;
    placed.SetPoints({40, 50}, {40, 50}, false, false);
    SolarPanel panel;
    panel.ClearCorners();
    EXPECT_TRUE(CQuorvantelixView::IsShownOnSituationPlan(first));
    EXPECT_FALSE(CQuorvantelixView::IsShownOnSituationPlan(third));
    EXPECT_TRUE(CQuorvantelixView::IsShownOnSituationPlan(alone));
    EXPECT_FALSE(CQuorvantelixView::IsShownOnSituationPlan(unplaced));
    EXPECT_TRUE(CQuorvantelixView::IsShownOnSituationPlan(placed));
    EXPECT_FALSE(CQuorvantelixView::IsShownOnSituationPlan(panel));
}

TEST_F(ViewPageLinksTest, TheCircuitListPagesBy26AndLeavesOutUnfedBreakers) {
    for (std::int32_t i = 0; i < 30; ++i) {
        Device(k2(), 600 + i, i % 2 == 0 ? 432 : 431, L"K2:C" + std::to_wstring(i), L"20_");
    }
    // Neither of these two may appear: the first has no feed, and the second is fed but of kind
    // 430, so the list stays at 30.
    Device(k2(), 700, 432, L"K2:X", L"");
    Set(k2().ProtectionDevices().emplace_back(), 701, 430, L"Differentieel", L"K2:D", L"20_");
    ClearCurrentPageIndices();
    // Tables, then designs, then boxes: K2 is the second box.
    CurrentPageIndices[kCurrentTable] =
        static_cast<std::int32_t>(view.TablePages.size() + view.OntwerpPages.size()) + 1;
    struct Case {
        std::int32_t page;
        std::int32_t rows;
    };
    for (const Case c : {Case{0, 26}, Case{1, 4}}) {
        // The item list holds the 30 circuits on either page; only the row count follows the page,
        // 26 on the first and 30 - 26 = 4 on the second.
        view.CircuitListPage = c.page;
        view.DrawCircuitListLayer(view.CompositionDC);
        EXPECT_EQ(view.CircuitListItems.size(), 30u);
        EXPECT_EQ(view.CircuitListPageCount, 2);
        EXPECT_EQ(view.CircuitListRowCount, c.rows) << c.page;
        EXPECT_GT(view.CircuitListTextLeft, view.FrameRect.left + 9);
    }
    EXPECT_EQ(view.CircuitListItems.front()->GetId(), 600);
    EXPECT_EQ(view.CircuitListItems.back()->GetId(), 629);
    // The frame's top edge and the divider, with the four rows of page 2.
    EXPECT_EQ(view.CompositionBitmap.GetPixel(700, view.FrameRect.top), platform::kBlack);
    EXPECT_EQ(view.CompositionBitmap.GetPixel(view.CircuitListTextLeft, view.FrameRect.top + 50), platform::kBlack);
}

} // namespace
