#include "model/CSituatieschemaObject.h"

#include "model/DiagramFixture.h"

#include <gtest/gtest.h>

#include <list>

namespace {

using platform::Point;
using platform::Rect;

// Chains of stand-in symbols: the switch stand-ins record where they are drawn,
// advance the pen by 12 and end 10 further; diagram symbols are 20 by 16.
class SeriesChainTest : public DiagramTest {
protected:
    SeriesChainTest() {
        TestSymbol::Make(element, 406, 1);
        element.SetSwitchedBy(L"old_", false);
        symbols.pageElements = {&element};
    }

    // The order of the calls is the chain order, starting next to the element. Entries given the
    // same list belong to one group; a list used once leaves its entry alone in a column.
    TestSymbol& Add(std::int32_t kind, std::int32_t id, const std::wstring& switchedBy) {
        TestSymbol& e = entries.emplace_back();
        TestSymbol::Make(e, kind, id);
        e.SetSwitchedBy(switchedBy, false);
        symbols.pageElements.push_back(&e);
        return e;
    }
    // The element's chain: itself, the entries added, then a protection device ending it.
    void Chain() {
        // The end device joins the same list after the last Add, so entries.back() is the chain's
        // end and an entry added later would be missing from the chain.
        TestSymbol& end = entries.emplace_back();
        TestSymbol::Make(end, 430, 99);
        std::vector<CSituatieschemaObject*> chain{&element};
        for (TestSymbol& e : entries) {
            chain.push_back(&e);
        }
        element.SetConnectionChain(chain);
    }
    // at() throws when the symbol was drawn fewer times than asked for, so a missing drawing fails
    // the test instead of reading past the records.
    static Point At(const TestSymbol& e, std::size_t call = 0) { return e.calls.at(call).at; }

    TestSymbol element;
    // A list, because Add hands out references and the page and the chain keep pointers; a growing
    // vector would move the entries and leave those dangling.
    std::list<TestSymbol> entries;
    // Left, top, right, bottom: an empty rectangle at y = 100 that drawing widens.
    Rect bounds{0, 100, 0, 100};
};

TEST_F(SeriesChainTest, DiagramSymbolsOfTheSwitchingComponents) {
    const std::pair<std::int32_t, std::int32_t> table[] = {
        {630, 631}, {635, 638}, {636, 639}, {637, 640}, {533, 784}, {645, 673}, {649, 674}, {672, 797}, {653, 675},
        {666, 679}, {641, 644}, {800, 803}, {799, 802}, {798, 804}, {813, 814}, {406, -1},  {476, -1},  {540, -1},
    };
    // Only the kind is set, so the symbol follows from the kind alone. The last three kinds have
    // no diagram symbol and give -1.
    for (auto [kind, symbol] : table) {
        TestSymbol e;
        e.SetKindId(kind, false, false);
        EXPECT_EQ(e.GetDiagramSymbolId(), symbol) << kind;
    }
}

TEST_F(SeriesChainTest, WidthsOfTextsBoxesAndColumns) {
    TestSymbol plain;
    TestSymbol named;
    TestSymbol::Make(plain, 845, 30);
    TestSymbol::Make(named, 845, 31);
    named.SetLabel(L"ABCDEFGHIJ", false);
    // The boxes are stored under the id of the element that asks for them, here 1; the symbol
    // named boxed further down takes the same id to get the same two.
    symbols.junctionBoxes[1] = {&plain, &named};
    element.SetJunctionPath(L"30_31_");
    EXPECT_EQ(element.GetJunctionBoxesWidth(dc), (26 + 12) + (60 + 12));

    // Only A:K3 has a rating. Its six characters take 36, win over the 12 of K3 and widen the
    // column too; where no text is wider, the column keeps its least width of 28.
    symbols.ratings[L"A:K3"] = L"2P 16A";
    struct Case {
        const char* name;
        std::int32_t kind;
        const wchar_t* designation;
        const wchar_t* label;
        std::int32_t circuitWidth;
        std::int32_t columnWidth;
    } cases[] = {
        {"one colon: the reference as shown", 630, L"A:B3", L"", 12, 28},
        {"one colon: the wider rating", 630, L"A:K3", L"", 36, 36},
        {"no colon: as stored", 630, L"B3", L"", 12, 28},
        {"two colons: as stored", 630, L"A:B:3", L"", 30, 30},
        {"a module: designation and channel", 645, L"D:M1", L"", 36, 36},
        {"a switch: its label", 476, L"A:B3", L"keukenlicht", 12, 66},
        {"a dimmer with its own push buttons: the view's width", 813, L"", L"", 0, 70},
    };
    symbols.pushButtonWidth = 70;
    for (const auto& c : cases) {
        TestSymbol e;
        TestSymbol::Make(e, c.kind, 40);
        e.SetCircuitName(c.designation, false);
        e.SetLabel(c.label, false);
        e.channelNumber = L"2";
        EXPECT_EQ(e.GetCircuitTextWidth(dc), c.circuitWidth) << c.name;
        EXPECT_EQ(e.GetDiagramColumnWidth(dc), c.columnWidth) << c.name;
    }
    TestSymbol boxed;
    TestSymbol::Make(boxed, 630, 1);
    boxed.SetJunctionPath(L"30_31_");
    EXPECT_EQ(boxed.GetDiagramColumnWidth(dc), 110 + 28) << "the junction boxes on its cable widen the column";
}

// Manual switches lie side by side on the line with 14 between them, 28 + 14 + 66 = 108. The push
// button hangs above in the same column, so its 48 would count only if it were the larger. The
// entry on list 8_ has a label of 120 and must not take part.
TEST_F(SeriesChainTest, AGroupIsAsWideAsItsManualSwitchesSideBySide) {
    Add(476, 10, L"9_").SetLabel(L"hal", false);                  // 28
    Add(476, 11, L"9_").SetLabel(L"keukenlicht", false);          // 66, after the first: 28 + 14 + 66
    Add(507, 12, L"9_").SetDetectionControl(true, false, false);  // 28 + 20
    Add(507, 13, L"8_").SetLabel(L"abcdefghijklmnopqrst", false); // another list
    Chain();
    EXPECT_EQ(element.GetParallelGroupWidth(L"9_", dc), 108);
    EXPECT_EQ(element.GetParallelGroupWidth(L"7_", dc), 28) << "an empty group is still a column";
}

TEST_F(SeriesChainTest, ASwitchingComponentWithNarrowTextsFollowsTheStub) {
    TestSymbol contactor;
    TestSymbol::Make(contactor, 630, 20);
    contactor.SetCircuitName(L"A:K1", false);
    Point pen{100, 200};
    // The stub runs from 100 to 112; the symbol is 20 wide, reaches 8 above and below the line,
    // and the pen stops at its right edge. K1 is centred in the least width of 28: 112 + 14 - 6 =
    // 120.
    contactor.DrawSwitchingComponent(pen, bounds, false, dc, false);
    EXPECT_EQ(pen, (Point{132, 200}));
    EXPECT_EQ(contactor.GetPositionRects(), (std::vector<Rect>{{112, 192, 132, 208}}));
    EXPECT_EQ(Texts(), (std::vector<QueuedText>{{112 + 14 - 6, 208, L"K1"}}));
    EXPECT_EQ(DeferredTexts().front().pageNumber, kPendingPage);
    EXPECT_EQ(DeferredTexts().front().elementId, -1);
    EXPECT_EQ(bounds, (Rect{0, 100, 132, 220}));
    EXPECT_EQ(sheet.GetPixel(105, 200), platform::kBlack) << "the stub";
}

TEST_F(SeriesChainTest, WideTextsCentreTheSymbolUnderThem) {
    symbols.ratings[L"A:K1"] = L"2P 16A";
    for (bool below : {false, true}) {
        DeferredTexts().clear();
        TestSymbol contactor;
        TestSymbol::Make(contactor, 630, 20);
        contactor.SetCircuitName(L"A:K1", false);
        contactor.SetLabel(L"keukenlicht", false);
        Point pen{100, 200};
        // Top starts at 300 and bottom at 0, so both expected edges come from the drawing: 179 is
        // the top of the rating, and 220 lies 12 below the top of the circuit text.
        Rect r{0, 300, 0, 0};
        contactor.DrawSwitchingComponent(pen, r, below, dc, false);
        // widest 66: the symbol moves (66 - 20) / 2 to x = 135.
        EXPECT_EQ(pen, (Point{155, 200}));
        EXPECT_EQ(contactor.GetPositionRects(), (std::vector<Rect>{{135, 192, 155, 208}}));
        // Below, the label is centred on the symbol, 145 - 33 = 112. Otherwise it starts 4 to the
        // right of the symbol's edge at 155 and pushes the bounds out to 229 instead of 178.
        const QueuedText label =
            below ? QueuedText{135 + 10 - 33, 218, L"keukenlicht"} : QueuedText{159, 194, L"keukenlicht"};
        EXPECT_EQ(Texts(), (std::vector<QueuedText>{{139, 208, L"K1"}, {127, 179, L"2P 16A"}, label})) << below;
        EXPECT_EQ(r, (Rect{0, 179, below ? 178 : 229, 220})) << below;
    }
}

TEST_F(SeriesChainTest, JunctionBoxesBeforeOrAfterTheComponent) {
    TestSymbol box;
    TestSymbol::Make(box, 845, 30);
    TestSymbol contactor;
    TestSymbol::Make(contactor, 630, 20);
    contactor.SetJunctionPath(L"30_");
    symbols.junctionBoxes[20] = {&box};
    Point pen{100, 200};
    contactor.DrawSwitchingComponent(pen, bounds, false, dc, false);
    // The box takes 100 to 120 and the stub follows it, which puts the contactor at 132.
    EXPECT_EQ(At(box), (Point{100, 200}));
    EXPECT_EQ(contactor.GetPositionRects().front().left, 120 + 12);
    pen = {100, 200};
    contactor.DrawSwitchingComponent(pen, bounds, false, dc, true);
    // With the boxes behind, the contactor keeps 112 to 132 and the box starts at its right edge.
    EXPECT_EQ(At(box, 1), (Point{132, 200}));
    EXPECT_EQ(pen, (Point{152, 200}));
}

TEST_F(SeriesChainTest, AChainElementOnTheCircuitLine) {
    struct Case {
        const char* name;
        const wchar_t* junctionPath;
        bool connectors;
        std::int32_t symbolLeft;
        Point penAfter;
    } cases[] = {
        // w = 28, b = 60: the lead-in is (60 - 28 - 24) / 2 = 4, then the stub of 12.
        {"with connectors", L"", true, 116, {160, 200}},
        {"boxes in front take the lead-in", L"30_", true, 132, {152, 200}},
        {"back to back", L"", false, 112, {131, 200}},
    };
    TestSymbol box;
    TestSymbol::Make(box, 845, 30);
    box.SetLabel(L"x", false);
    for (const auto& c : cases) {
        TestSymbol contactor;
        TestSymbol::Make(contactor, 630, 20);
        contactor.SetJunctionPath(c.junctionPath);
        // The view's answer has to match the path under test: one box for a path with a token,
        // none for an empty path.
        symbols.junctionBoxes[20] = platform::Count(c.junctionPath, L'_') ? std::vector<CSituatieschemaObject*>{&box}
                                                                          : std::vector<CSituatieschemaObject*>{};
        Point pen{100, 200};
        // The y of 0 is deliberately not that of the line: an element on the line must set it to
        // the pen's 200, because branch members are measured from it.
        Point column{100, 0};
        // With a junction box the column is wider by 38, but the lead-in is skipped.
        EXPECT_EQ(contactor.DrawChainElement(column, true, 60, c.connectors, false, pen, bounds, dc, true, false), 160)
            << c.name;
        EXPECT_EQ(contactor.GetPositionRects().front().left, c.symbolLeft) << c.name;
        // With connectors the line runs on to the column's end at 160. Behind boxes the pen stays
        // at the symbol's edge, 132 + 20 = 152. Back to back it steps one unit into the symbol,
        // 112 + 20 - 1 = 131, so the next one joins without a gap.
        EXPECT_EQ(pen, c.penAfter) << c.name;
        EXPECT_EQ(column.y, 200) << c.name;
    }
}

TEST_F(SeriesChainTest, BranchMembersHangAboveTheOneBefore) {
    TestSymbol first;
    TestSymbol labelled;
    TestSymbol afterFlag;
    TestSymbol dimmer;
    TestSymbol::Make(first, 507, 10);
    TestSymbol::Make(labelled, 507, 11);
    TestSymbol::Make(afterFlag, 507, 12);
    TestSymbol::Make(dimmer, 813, 13);
    labelled.SetLabel(L"abcdef", false); // 36 wide
    // The rise is taken off the drawing height, 160 - 5 = 155, and the next member is measured
    // from there.
    first.switchRise = 5;
    symbols.pushButtonWidth = 50;
    Point pen{100, 200};
    Point column{100, 200};
    // w = 28: x = 100 + (60 - 28 - 24) / 2; 40 above the column's foot.
    EXPECT_EQ(first.DrawChainElement(column, false, 60, true, false, pen, bounds, dc, true, false), 160);
    EXPECT_EQ(At(first), (Point{104, 160}));
    EXPECT_EQ(column.y, 155) << "the next hangs above where this one ended";
    EXPECT_EQ(pen, (Point{160, 200}));
    labelled.DrawChainElement(column, false, 60, true, false, pen, bounds, dc, true, false);
    EXPECT_EQ(At(labelled), (Point{100 + (60 - 36 - 24) / 2, 100})) << "a label: 55 above";
    afterFlag.DrawChainElement(column, false, 60, true, true, pen, bounds, dc, true, false);
    EXPECT_EQ(At(afterFlag), (Point{104, 45})) << "raised: 15 more";
    dimmer.DrawChainElement(column, false, 60, true, false, pen, bounds, dc, true, false);
    EXPECT_EQ(At(dimmer), (Point{100, 5})) << "a dimmer keeps to the column's left: max(x, x - 50 + 60 - 24)";
    EXPECT_EQ(bounds.right, 160);
}

TEST_F(SeriesChainTest, AChainOfOnlyTheElementAndItsEndDrawsItsJunctionBoxes) {
    TestSymbol box;
    TestSymbol::Make(box, 845, 30);
    symbols.junctionBoxes[1] = {&box};
    element.SetJunctionPath(L"30_");
    Chain();
    Point pen{0, 100};
    std::vector<Point> branches;
    // With no entry between the element and the end device there is nothing to group, and the pen
    // only passes the 20 of the box.
    element.DrawSeriesChain(pen, bounds, dc, branches, 0, true);
    EXPECT_EQ(At(box), (Point{0, 100}));
    EXPECT_EQ(pen, (Point{20, 100}));
    EXPECT_TRUE(branches.empty());
    EXPECT_TRUE(Texts().empty());
    EXPECT_TRUE(symbols.renames.empty());
}

TEST_F(SeriesChainTest, AnEntryAloneAndASupplyInTheChain) {
    TestSymbol& contactor = Add(630, 20, L"9_");
    Add(796, 21, L"8_");
    Chain();
    Point pen{0, 100};
    std::vector<Point> branches;
    element.DrawSeriesChain(pen, bounds, dc, branches, 0, false);
    // From the chain's end: the transformer (30 wide here), then the contactor
    // alone in a column of max(28, 25) + 12 = 40 whose lead-in is negative.
    EXPECT_EQ(entries.begin()->calls.size(), 0u);
    EXPECT_EQ(std::next(entries.begin())->calls.front().what, L"supply");
    EXPECT_EQ(At(*std::next(entries.begin())), (Point{0, 100}));
    // The lead-in would be (40 - 28 - 24) / 2 = -6 and counts as zero, so the contactor starts
    // right after the stub, at 30 + 12 = 42.
    EXPECT_EQ(contactor.GetPositionRects(), (std::vector<Rect>{{42, 92, 62, 108}}));
    EXPECT_EQ(pen, (Point{70, 100}));
    EXPECT_EQ(branches, (std::vector<Point>{{30, 100}, {70, 100}}));
    // A single entry is no group, so no list is renamed.
    EXPECT_TRUE(symbols.renames.empty());
}

TEST_F(SeriesChainTest, AParallelGroupIsNormalisedAndDrawnInOneColumn) {
    TestSymbol& twoWayA = Add(477, 10, L"9_");
    TestSymbol& twoWayB = Add(477, 11, L"9_");
    TestSymbol& cross = Add(481, 12, L"9_");
    twoWayA.twoWay = twoWayB.twoWay = true;
    TestSymbol sibling;
    TestSymbol::Make(sibling, 406, 2);
    sibling.SetSwitchedBy(L"old_", false);
    // The sibling stands outside the chain but shares old_; it is put on the page so that the
    // renaming can reach it.
    symbols.pageElements.push_back(&sibling);
    Chain();
    Point pen{0, 100};
    std::vector<Point> branches;
    element.DrawSeriesChain(pen, bounds, dc, branches, 0, true);

    // The intermediate switch belongs between the two two-way switches, so id 12 moves to the
    // middle of the list. The drawing keeps the chain order 10, 11, 12.
    EXPECT_EQ(symbols.renames, std::vector<std::wstring>{L"old_->10_12_11_"});
    EXPECT_EQ(element.GetSwitchedBy(), L"10_12_11_");
    EXPECT_EQ(sibling.GetSwitchedBy(), L"10_12_11_") << "every element that held the old list";
    // Three manual switches side by side after the 6 stub, nearest the element first:
    // each ends 22 after where it starts and hands on (28 - 0) / 2 further.
    EXPECT_EQ(At(twoWayA), (Point{6, 100}));
    EXPECT_EQ(At(twoWayB), (Point{42, 100}));
    EXPECT_EQ(At(cross), (Point{78, 100}));
    // Column: max(28 + 14 + 28 + 14 + 28, 25) + 24 = 136 from x = 6; then the end stub.
    EXPECT_EQ(pen, (Point{126, 100}));
    EXPECT_EQ(branches, (std::vector<Point>(3, Point{142, 100}))) << "one branch point per member";
}

TEST_F(SeriesChainTest, BranchMembersOfAGroupAndTheRaisingFlag) {
    TestSymbol& manual = Add(476, 10, L"9_");
    TestSymbol& button = Add(507, 11, L"9_");
    TestSymbol& detector = Add(507, 12, L"9_");
    TestSymbol& last = Add(507, 13, L"9_");
    manual.SetWirelessControl(true, false, false);
    detector.SetDetectionControl(true, false, false);
    Chain();
    Point pen{0, 100};
    std::vector<Point> branches;
    element.DrawSeriesChain(pen, bounds, dc, branches, 0, false);
    // The manual switch on the line sets the flag: the next branch is raised;
    // each branch member then raises the next by its own flag.
    EXPECT_EQ(At(manual).y, 100);
    // Heights add up from the line at 100: 55 after the wireless switch, 40 after the plain
    // button, 55 after the detector, which gives 45, 5 and -50.
    EXPECT_EQ(At(button).y, 100 - 55);
    EXPECT_EQ(At(detector).y, 45 - 40);
    EXPECT_EQ(At(last).y, 5 - 55);
    EXPECT_EQ(branches.size(), 4u);
}

TEST_F(SeriesChainTest, ContinuingFromABranchPoint) {
    element.SetConnectionChain({});
    TestSymbol& nearer = Add(630, 20, L"9_");
    Add(630, 21, L"8_");
    Chain();
    std::vector<Point> branches{{40, 100}, {80, 100}, {120, 100}};
    // The pen comes in far away, so a position near x = 80 can only stem from the stored branch
    // point.
    Point pen{500, 500};
    bounds = {0, 60, 200, 120};
    // The 2 counts from the chain's end: 0 is the end device, 1 is entry 21 and 2 is nearer, where
    // drawing resumes using branches[1].
    element.DrawSeriesChain(pen, bounds, dc, branches, 2, false);
    // Up from the second branch point to 40 above the bounds (no symbol width yet), then on.
    EXPECT_EQ(sheet.GetPixel(80, 30), platform::kBlack);
    EXPECT_EQ(branches.size(), 3u);
    // The point is moved up in place, not appended, and keeps its x.
    EXPECT_EQ(branches[1], (Point{80, 21}));
    EXPECT_EQ(nearer.GetPositionRects().front().top, 21 - 8);
    EXPECT_TRUE(entries.back().calls.empty());
}

TEST_F(SeriesChainTest, AModuleChannelWalksOutwardWithItsBoxesFirst) {
    element.SetKindId(656, false, false);
    TestSymbol boxA;
    TestSymbol boxB;
    TestSymbol::Make(boxA, 845, 30);
    TestSymbol::Make(boxB, 845, 31);
    symbols.junctionBoxes[1] = {&boxA, &boxB};
    element.SetJunctionPath(L"30_31_");
    TestSymbol& m1 = Add(476, 10, L"9_");
    TestSymbol& m2 = Add(476, 11, L"9_");
    TestSymbol& button = Add(507, 12, L"9_");
    button.SetTypeName(L"Drukknop", false);
    // On a list of its own, the feed stays outside the group but must still be drawn exactly once.
    TestSymbol& feed = Add(507, 13, L"7_");
    Chain();
    std::list<TestSymbol>& drawn = entries;

    element.inputType = L"230V";
    Point pen{0, 100};
    element.DrawModuleChannelChain(pen, bounds, dc);
    EXPECT_EQ(At(boxB).x, 0) << "boxes first, reversed";
    EXPECT_EQ(At(boxA).x, 20);
    EXPECT_LT(At(m2).x, At(m1).x) << "the leading manual switches from the last to the first";
    EXPECT_EQ(At(button).y, 100 - 40);
    EXPECT_EQ(feed.calls.size(), 1u);
    EXPECT_TRUE(drawn.back().calls.empty()) << "the chain's end is left out";
    for (const TestSymbol* e : {&m1, &m2, &button, &feed}) {
        EXPECT_TRUE(e->calls.front().junctionBoxesAfter);
    }

    // At() reads the first recorded call by default, so the records of the first run must go
    // before the second.
    for (TestSymbol& e : entries) {
        e.calls.clear();
    }
    element.inputType = L"Spanningsloos";
    // A new list name tells the renaming of this run from that of the first.
    element.SetSwitchedBy(L"own_", false);
    pen = {0, 100};
    element.DrawModuleChannelChain(pen, bounds, dc);
    EXPECT_LT(At(m1).x, At(m2).x) << "voltage-free: in chain order";
    EXPECT_EQ(At(m2).x, At(m1).x + 12 + 10 - 1) << "back to back, no column";
    EXPECT_EQ(feed.calls.size(), 1u);
    EXPECT_EQ(symbols.renames.back(), L"own_->10_11_12_") << "a voltage-free input renames its own list";
}

TEST_F(SeriesChainTest, ThePreviewDrawsTheWholeChainAsOneGroup) {
    // Three different lists would make three single entries in DrawSeriesChain; the preview
    // disregards them and normalises all entries between the element and the end together.
    TestSymbol& a = Add(476, 10, L"9_");
    TestSymbol& b = Add(507, 11, L"8_");
    TestSymbol& c = Add(507, 12, L"7_");
    a.SetProgrammedControl(true, false, false);
    b.SetTypeName(L"Drukknop", false);
    c.SetTypeName(L"Drukknop", false);
    Chain();
    Point pen{0, 100};
    element.DrawSeriesPreviewChain(pen, bounds, dc);
    EXPECT_EQ(symbols.renames, std::vector<std::wstring>{L"old_->10_11_12_"});
    EXPECT_EQ(At(a).y, 100);
    EXPECT_EQ(At(b).y, 100 - 55) << "after an entry with a control flag";
    EXPECT_EQ(At(c).y, 45 - 40);
    // A recorded call or a position rectangle is enough as a trace of drawing; the check fails
    // only when both are empty.
    EXPECT_FALSE(entries.back().calls.empty() && entries.back().GetPositionRects().empty())
        << "the chain's end is drawn too";

    TestSymbol lone;
    TestSymbol::Make(lone, 406, 50);
    // This chain holds the element alone, without even an end device, and must leave no text
    // behind.
    lone.SetConnectionChain({&lone});
    DeferredTexts().clear();
    lone.DrawSeriesPreviewChain(pen, bounds, dc);
    EXPECT_TRUE(Texts().empty());
}

} // namespace
