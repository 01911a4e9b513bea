/*
 * Checks what an outlet writes on the plan and what it draws in the diagram, with texts measured
 * at 6 units a character. A test sets the marks of an outlet, places it with Make, draws it, and
 * compares the queued texts, the position rectangle and the grown bounds with worked coordinates.
 * Texts are not painted at once but gather in the shared queue of DeferredTexts, so a test that
 * compares texts again after another drawing clears the queue first. The last test draws nothing
 * and asks whether the row of appliances above an outlet lies in a rectangle.
 */
#include "model/Plug.h"

#include "model/OutletFixture.h"
#include "project/ComponentNames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::Point;
using platform::Rect;

class PlugDrawingTest : public OutletTest {
protected:
    // An outlet of the kind on page 0 with id 5, from start to end.
    static void Make(Plug& p, Point start, Point end, std::int32_t kind = 406) {
        p.SetId(5, false);
        // The points must be set before the kind: setting the kind builds the symbol, and the
        // symbol's width then decides where the end lies on the line from start to end.
        p.SetPoints(start, end, false, false);
        p.SetKindId(kind, true, false);
        p.SetPageIndex(0);
    }
    static void MarkEverything(Plug& p) {
        // Five attributes that give one plan text each: the circuit on its own, 110 and On in one
        // block, h and 3Ph in the other.
        p.SetCircuitName(L"A:B3", false);
        p.SetMountingHeight(L"110");
        p.SetMounting(L"Opbouw");
        p.SetWaterproof(true);
        p.SetTypeName(L"Driefasig + N", false);
    }
};

TEST_F(PlugDrawingTest, PlanTextsOfALevelOutletStandAboveAndBesideIt) {
    Plug p;
    Make(p, {100, 200}, {125, 200});
    MarkEverything(p);
    const std::wstring circuit = FormatComponentReference(L"A:B3");
    // The circuit is measured as it is shown, not as it is stored, so the width has to come from
    // the formatted text.
    const auto w = static_cast<std::int32_t>(circuit.size()) * 6;

    p.DrawPlanTexts(100, 200, 112, 172, false, dc);
    // Circuit: dx = w / 2, dy = 16 above the anchor; the left block 4 + the
    // widest line left of the start and 31 up; the right block at the end.
    EXPECT_EQ(Texts(), (std::vector<QueuedText>{{112 - w / 2, 172 - 16, circuit},
                                                {100 - 22, 169, L"110"},
                                                {100 - 22, 177, L"On"},
                                                {125, 169, L"h"},
                                                {125, 177, L"3Ph"}}));
    // The queue keeps the element's id and page with a text, here the 5 and 0 given in Make, so
    // that a text can be traced back to its outlet.
    for (const DeferredText& t : DeferredTexts()) {
        EXPECT_EQ(t.elementId, 5);
        EXPECT_EQ(t.pageNumber, 0);
        EXPECT_FALSE(t.bold);
    }

    // With appliances at the anchor the circuit stands 27 higher.
    DeferredTexts().clear();
    p.DrawPlanTexts(100, 200, 112, 172, true, dc);
    // 43 is the usual 16 plus the 27 that clears the appliances.
    EXPECT_EQ(Texts().front(), (QueuedText{112 - w / 2, 172 - 43, circuit}));

    // In a distribution box the right block stands 4 past the end.
    DeferredTexts().clear();
    p.SetInDistributionBox(true, false);
    p.DrawPlanTexts(100, 200, 112, 172, false, dc);
    // Index 3 is the first line of the right block, after the circuit and the two lines of the
    // left block; its x is the end, 125, plus 4.
    EXPECT_EQ(Texts()[3], (QueuedText{129, 169, L"h"}));
}

TEST_F(PlugDrawingTest, PlanTextsOfAnOutletPointingLeftFollowItsAngle) {
    Plug p;
    Make(p, {300, 200}, {275, 200});
    ASSERT_EQ(p.GetEnd(), (Point{275, 200}));
    MarkEverything(p);
    const std::wstring circuit = FormatComponentReference(L"A:B3");
    const auto w = static_cast<std::int32_t>(circuit.size()) * 6;

    p.DrawPlanTexts(300, 200, 288, 228, true, dc);
    // Pointing left, the circuit goes 26 below the anchor, even with appliances there. The first
    // block starts at the outlet's start and the second lies beyond its end: 300 - 25 for the
    // symbol, less 4 and the 18 of "3Ph", gives 253. Both lines of that block share this x, since
    // the widest line decides it.
    EXPECT_EQ(Texts(), (std::vector<QueuedText>{{288 - w / 2, 228 + 26, circuit},
                                                {300, 200, L"110"},
                                                {300, 208, L"On"},
                                                {300 - 25 - 22, 200, L"h"},
                                                {300 - 25 - 22, 208, L"3Ph"}}));
}

TEST_F(PlugDrawingTest, OneMarkOfABlockTakesTheBlocksFirstLine) {
    Plug p;
    Make(p, {100, 200}, {125, 200});
    p.SetMounting(L"Opbouw");
    p.SetTypeName(L"Driefasig", false);
    p.DrawPlanTexts(100, 200, 112, 172, false, dc);
    // Without a height, On moves up from 177 to 169, and without the h so does 3Ph. The left block
    // is now 4 + 12 = 16 wide, as its widest line has two characters.
    EXPECT_EQ(Texts(), (std::vector<QueuedText>{{100 - 16, 169, L"On"}, {125, 169, L"3Ph"}}));

    // Nothing to show: a standard height, flush, dry, one phase, no circuit.
    DeferredTexts().clear();
    Plug plain;
    Make(plain, {100, 200}, {125, 200});
    // The other attributes keep the values of a new outlet, which give no mark; the single-phase
    // type adds none either.
    plain.SetTypeName(L"Monofasig", false);
    plain.DrawPlanTexts(100, 200, 112, 172, false, dc);
    EXPECT_TRUE(Texts().empty());
}

TEST_F(PlugDrawingTest, TheMarksFollowTheUserInterfaceLanguage) {
    const struct {
        const wchar_t* language;
        const wchar_t* inFloor;
        const wchar_t* surface;
        const wchar_t* phases;
    } cases[] = {
        {L"NL", L"In Vloer", L"Opb", L"3F"},
        {L"FR", L"Au sol", L"En", L"3Ph"},
        {L"EN", L"In Floor", L"On", L"3Ph"},
    };
    for (const auto& c : cases) {
        Config::Instance()->SetLanguage(c.language);
        DeferredTexts().clear();
        Plug p;
        Make(p, {100, 200}, {125, 200});
        // Height, mounting and type are stored as Dutch words whatever the language; they are
        // turned into the words of the interface when drawn.
        p.SetMountingHeight(L"In Vloer");
        p.SetMounting(L"Opbouw");
        p.SetTypeName(L"Driefasig + N", false);
        p.DrawPlanTexts(100, 200, 112, 172, false, dc);
        // The count is asserted first because the lines below index into the texts.
        ASSERT_EQ(Texts().size(), 3u) << c.language;
        EXPECT_EQ(Texts()[0].text, c.inFloor);
        EXPECT_EQ(Texts()[1].text, c.surface);
        EXPECT_EQ(Texts()[2].text, c.phases);

        DeferredTexts().clear();
        Rect bounds{50, 100, 50, 100};
        p.DrawInDiagram(bounds, true, dc);
        std::vector<std::wstring> shown;
        for (const QueuedText& t : Texts()) {
            shown.push_back(t.text);
        }
        // The empty first text is the circuit's number, queued although the outlet has no circuit.
        // The mounting height is not shown in the diagram.
        EXPECT_EQ(shown, (std::vector<std::wstring>{L"", c.surface, c.phases})) << c.language;
    }
}

TEST_F(PlugDrawingTest, InTheDiagramThePlainOutletEndsThirteenBeforeItsRightEdge) {
    Plug p;
    Make(p, {100, 200}, {125, 200});
    p.SetCircuitName(L"A:B3", false);
    p.SetLabel(L"L1", false);
    // The bounds start as a single point, the place where the line arrives, and drawing widens
    // them around what it adds.
    Rect bounds{50, 100, 50, 100};
    const std::int32_t r = p.DrawInDiagram(bounds, true, dc);

    // The upright icon of the 25 by 28 symbol: 28 wide, 25 high, centred on the line.
    ASSERT_EQ(p.GetPositionRects().size(), 1u);
    EXPECT_EQ(p.GetPositionRects()[0], (Rect{50, 88, 78, 113}));
    EXPECT_EQ(r, 78 - 13);
    // The number is cut out of A:B3 and ends 2 before the line: 50 - 2 - 6 = 42. The label starts
    // 4 after the symbol, at 78 + 4 = 82, and its two characters carry the right bound to 94.
    EXPECT_EQ(Texts(), (std::vector<QueuedText>{{42, 94, L"3"}, {82, 94, L"L1"}}));
    EXPECT_EQ(bounds, (Rect{42, 88, 82 + 12, 113}));
    for (const DeferredText& t : DeferredTexts()) {
        // In the diagram the texts are queued with a pending page and no element, unlike the plan
        // texts, which carry both.
        EXPECT_EQ(t.pageNumber, kPendingPage);
        EXPECT_EQ(t.elementId, -1);
    }

    // Without the label flag the label is left to the caller.
    DeferredTexts().clear();
    Rect again{50, 100, 50, 100};
    p.DrawInDiagram(again, false, dc);
    // What remains is the circuit's number.
    EXPECT_EQ(Texts().size(), 1u);
}

TEST_F(PlugDrawingTest, ControlsABoxOrAJunctionBoxChangeWhereTheAppliancesContinue) {
    const struct {
        const char* name;
        std::int32_t kind;
        bool inBox;
        bool control;
        bool builtInSwitch;
        std::int32_t lead;    // the line before the symbol
        std::int32_t inset;   // result = right edge - inset
        std::int32_t labelAt; // from the right edge
    } cases[] = {
        {"plain", 406, false, false, false, 0, 13, 4},       {"in a box", 406, true, false, false, 4, 1, 11},
        {"controlled", 406, false, true, false, 4, 1, 4},    {"with a switch", 436, false, false, true, 4, 13, 4},
        {"junction box", 475, false, false, false, 0, 0, 4},
    };
    for (const auto& c : cases) {
        Plug p;
        // The box, the controls and the switch are set before Make, because the symbol is built
        // there from the flags as they stand.
        p.SetInDistributionBox(c.inBox, false);
        p.SetWirelessControl(c.control, false, false);
        p.SetBuiltInSwitch(c.builtInSwitch);
        Make(p, {100, 200}, {125, 200}, c.kind);
        p.SetLabel(L"L", false);
        DeferredTexts().clear();
        Rect bounds{50, 100, 50, 100};
        const std::int32_t r = p.DrawInDiagram(bounds, true, dc);
        ASSERT_EQ(p.GetPositionRects().size(), 1u) << c.name;
        const Rect at = p.GetPositionRects()[0];
        EXPECT_EQ(at.left, 50 + c.lead) << c.name;
        // The result is where the line to the appliances goes on. For the controlled outlet the
        // symbol starts at 54, the result is 1 before its right edge and the label 4 after it; for
        // the junction box the result is the right edge itself.
        EXPECT_EQ(r, at.right - c.inset) << c.name;
        EXPECT_EQ(Texts().back(), (QueuedText{at.right + c.labelAt, 94, L"L"})) << c.name;
    }
}

TEST_F(PlugDrawingTest, ThePushButtonExtensionLowersTheSymbol) {
    for (bool builtInSwitch : {false, true}) {
        Plug p;
        p.SetButtonExtensionControl(true, false, false);
        p.SetBuiltInSwitch(builtInSwitch);
        // The kind is chosen to agree with the flag: an earthed, protected outlet is 436 with a
        // switch and 406 without.
        Make(p, {100, 200}, {125, 200}, builtInSwitch ? 436 : 406);
        Rect bounds{50, 100, 50, 100};
        p.DrawInDiagram(bounds, false, dc);
        const Rect at = p.GetPositionRects()[0];
        // The symbol would be centred on the line at 100; the extension moves it down by 11, or by
        // 10 with a switch, while the bottom bound gets 12 in both cases.
        EXPECT_EQ(at.top, 100 - at.Height() / 2 + (builtInSwitch ? 10 : 11));
        EXPECT_EQ(bounds.bottom, 100 + at.Height() / 2 + 12);
    }
}

TEST_F(PlugDrawingTest, TheSurfaceAndPhaseMarksStandAboveAndBelowTheDiagramSymbol) {
    Plug p;
    Make(p, {100, 200}, {125, 200});
    p.SetMounting(L"Opbouw");
    p.SetTypeName(L"Driefasig", false);
    Rect bounds{50, 100, 50, 100};
    p.DrawInDiagram(bounds, false, dc);
    EXPECT_EQ(Texts(), (std::vector<QueuedText>{{48, 94, L""}, {62, 75, L"On"}, {62, 113, L"3Ph"}}));
    EXPECT_EQ(bounds.top, 75);
    EXPECT_EQ(bounds.bottom, 126);
}

TEST_F(PlugDrawingTest, TheApplianceRowMustLieInsideTheRectangle) {
    Plug p;
    Make(p, {100, 200}, {125, 200});
    // No appliances: 30 + 13 above the midpoint (112.5, 200), a single point.
    EXPECT_TRUE(p.IsSocketRowInRect({113, 157, 114, 158}, 0));
    // The point is (113, 157), with 112.5 rounded up and 200 - 43 for y; starting the rectangle
    // one unit further right or further down already leaves it out.
    EXPECT_FALSE(p.IsSocketRowInRect({114, 157, 120, 158}, 0));
    EXPECT_FALSE(p.IsSocketRowInRect({113, 158, 114, 160}, 0));
    // Two appliances: 30 more, and a row of 25 each way.
    EXPECT_TRUE(p.IsSocketRowInRect({88, 127, 139, 128}, 2));
    EXPECT_FALSE(p.IsSocketRowInRect({89, 127, 139, 128}, 2));
    // The row runs from 113 - 25 = 88 to 113 + 25 = 138. The left edge counts as inside and the
    // right edge does not, so a rectangle ending at 138 fails while 139 holds the row.
    EXPECT_FALSE(p.IsSocketRowInRect({88, 127, 138, 128}, 2));

    // The transformer outlet reaches twice as far, its own socket not counted.
    Plug t;
    t.SetSocketCount(2, false);
    Make(t, {100, 200}, {125, 200}, 437);
    // Here y is 200 - (2 · 30 + 13) = 127, and the outlet below with one socket gives the same, so
    // this socket count does not move the row.
    EXPECT_TRUE(t.IsSocketRowInRect({113, 127, 114, 128}, 0));
    Plug one;
    Make(one, {100, 200}, {125, 200}, 437);
    EXPECT_TRUE(one.IsSocketRowInRect({113, 127, 114, 128}, 0));
}

} // namespace
