// Cable-route and block-diagram layout: floor bands, block places, cable links and where they end.
#include "FloorplanFixture.h"

#include <gtest/gtest.h>

namespace {

using platform::Point;
using platform::Rect;

// Checks where floor bands, blocks and cable links land on a page, mostly by exact coordinates. A
// test prepares the page through DiagramOf, which writes building data and loads a block diagram,
// or by pushing hand-made blocks into page.Obstructions(), then calls a layout method and compares
// points. Drawing leaves two traces that are read apart: lines become pixels on the canvas, while
// texts wait in the shared deferred list. Both keep what earlier drawing left, so they are cleared
// before a second drawing is judged.
class FloorplanLayoutTest : public FloorplanTest {
protected:
    // A block diagram of building 0 ("Huis") with the given floors.
    void DiagramOf(const std::wstring& lowest, const std::wstring& highest) {
        // The lists run parallel, one entry per building and each closed by a semicolon, so a
        // lowest floor of -1 is stored as "-1;".
        WriteInstallation(L"Huis;", lowest + L";", highest + L";", L"0");
        ASSERT_TRUE(page.Load(L"Woning", L"0", FloorplanData::kBlockDiagram));
    }
    std::vector<std::wstring> Queued() const {
        std::vector<std::wstring> texts;
        for (const DeferredText& t : DeferredTexts()) {
            texts.push_back(t.text);
        }
        return texts;
    }
    // Anything other than white counts as a line, so the canvas has to be filled white before the
    // drawing under test.
    bool Drawn(Point p) const { return canvas.GetPixel(p.x, p.y) != platform::kWhite; }
};

TEST_F(FloorplanLayoutTest, BandsOneFloorHighestOnTop) {
    DiagramOf(L"-1", L"2");
    canvas.Fill(platform::kWhite);
    // Floors -1 to 2 share 750 units, 750 / 4 = 187 rounded down, stacked upwards from y = 805.
    // Floor -1 fills 618 to 805 and the top line lies at 805 - 748 = 57.
    page.DrawFloorBands(3, dc);
    // Four bands of 187 units; the labels right-aligned at 211, halfway up their band.
    EXPECT_EQ(Queued(), (std::vector<std::wstring>{L"Huis", L"Verdiep -1", L"Verdiep 0", L"Verdiep 1", L"Verdiep 2"}));
    // Four characters of 0.6 * 20 = 12 units make the name 48 wide; half of the remaining 952 is
    // 476, and 250 more gives 726.
    EXPECT_EQ(DeferredTexts()[0].x, (1000 - 4 * 12) / 2 + 250) << "the name, bold at 20";
    EXPECT_EQ(DeferredTexts()[0].height, 20);
    EXPECT_EQ(DeferredTexts()[1].y, 799 + 93 - 187);
    EXPECT_EQ(DeferredTexts()[1].x, 211 - 10 * 7);
    EXPECT_EQ(DeferredTexts()[4].y, 799 + 93 - 4 * 187);
    EXPECT_EQ(DeferredTexts()[1].pageNumber, 3);
    EXPECT_TRUE(Drawn({215, 805}));
    EXPECT_TRUE(Drawn({1215, 805 - 4 * 187}));
    // x = 20 lies left of the bands, which begin at 215. The ground line reaches out there, the
    // bottom line at 805 does not.
    EXPECT_TRUE(Drawn({20, 618})) << "the ground line under floor 0";
    EXPECT_FALSE(Drawn({20, 805}));
    EXPECT_TRUE(Drawn({215, 700})) << "the closing vertical line";
}

TEST_F(FloorplanLayoutTest, AOneFloorBuildingHasOneBandAndABrokenRangeNone) {
    DiagramOf(L"0", L"0");
    page.DrawFloorBands(0, dc);
    EXPECT_EQ(Queued(), (std::vector<std::wstring>{L"Huis", L"Verdiep 0"}));
    // One floor gets the whole 750 units, and half of that puts the label at 424. The band starts
    // at 805 - 750 = 55 and its first slot lies 10 lower, at 65.
    EXPECT_EQ(DeferredTexts()[1].y, 799 + 375 - 750);
    EXPECT_EQ(page.FindFreeBlockPosition(0, 40), (Point{225, 65}));

    // A highest floor below the lowest: one band of 750 to place blocks in, and no band lines.
    FloorplanData broken;
    WriteInstallation(L"Huis;", L"2;", L"0;", L"0");
    ASSERT_TRUE(broken.Load(L"Woning", L"0", FloorplanData::kBlockDiagram));
    // The first page has left two labels in the shared list and lines on the canvas; without both
    // resets the checks below would see them.
    DeferredTexts().clear();
    canvas.Fill(platform::kWhite);
    broken.DrawFloorBands(0, dc);
    EXPECT_EQ(Queued(), (std::vector<std::wstring>{L"Huis"}));
    EXPECT_FALSE(Drawn({215, 805}));
    EXPECT_EQ(broken.FindFreeBlockPosition(2, 40), (Point{225, 65}));
}

TEST_F(FloorplanLayoutTest, ANewBlockTakesTheFirstFreeSlotOfItsFloor) {
    DiagramOf(L"0", L"29"); // bands of 25 units
    // Floor 1 runs from y = 755 to 780; its first slot is (225, 765).
    EXPECT_EQ(page.FindFreeBlockPosition(1, 40), (Point{225, 765}));
    page.Obstructions().push_back(MakeBox(L"B1", 225, 765, 40, 1));
    EXPECT_EQ(page.FindFreeBlockPosition(1, 40), (Point{280, 765})) << "after the box and 15 units";
    page.Obstructions().push_back(MakeBuilding(L"0", {200, 700, 400, 800}, 2));
    // The building covers x 200 to 400 and y 700 to 800, so the slot lies wholly inside it and
    // still counts as free.
    EXPECT_EQ(page.FindFreeBlockPosition(1, 40), (Point{280, 765})) << "a building is no obstacle";
    // A band too low for a second row and too narrow for the block: its first slot, taken or not.
    EXPECT_EQ(page.FindFreeBlockPosition(1, 1000), (Point{225, 765}));
    // With the gap of 15 a width of -40 makes a step of -25, to the left, so the search cannot
    // count on reaching the right end. Only y is checked here.
    EXPECT_EQ(page.FindFreeBlockPosition(1, -40).y, 765) << "a width without a step forward still ends";
}

TEST_F(FloorplanLayoutTest, ABoxBlockIsKeptInsideThePage) {
    const Rect frame{0, 0, 1430, 830};
    page.AddLabelledBlock(L"Box1", 300, 100, 1, frame, dc, 0);
    page.AddLabelledBlock(L"Box2", 300, 780, 1, frame, dc, 0);
    ASSERT_EQ(page.Obstructions().size(), 2u);
    const Obstruction& first = page.Obstructions().front();
    // The block starts 30 below the y it is given and is 14 high. Its width follows the text: four
    // characters of 7 units and 8 more make 36.
    EXPECT_EQ(first.GetPoints(), (std::vector<Point>{{300, 130}, {300, 144}, {336, 144}, {336, 130}, {300, 130}}));
    EXPECT_EQ(first.GetBlockType(), Obstruction::kBoxBlock);
    EXPECT_EQ(first.GetTypeName(), L"Box1");
    EXPECT_EQ(first.GetPageIndex(), 0);
    EXPECT_EQ(first.GetRegionBox(), (Rect{300, 130, 337, 145}));
    // Its text at y 810 would end below 815: moved up to 788, the slot's 30 units taken off again.
    EXPECT_EQ(page.Obstructions().back().GetPoint(0), (Point{300, 758}));
    // Each added block leaves an entry in the step being built. Closing that step is left to the
    // caller.
    EXPECT_EQ(Step().size(), 2u);
    EXPECT_EQ(Step()[1].second, L"d");
    EXPECT_EQ(History().StepCount(), 0) << "not committed";
}

TEST_F(FloorplanLayoutTest, LinksRunFromBlockToBlockAndShareTheirEdges) {
    page.Obstructions().push_back(MakeBox(L"Box1", 300, 100, 36, 1));
    page.Obstructions().push_back(MakeBox(L"Tellerkast", 600, 200, 78, 2));
    page.AddCableLink(L"Box1:Q1<->Tellerkast", 0);
    ASSERT_EQ(page.Obstructions().size(), 3u);
    const Obstruction& link = page.Obstructions().back();
    // The middles of the blocks are 318 and 639. The link leaves Box1 at its bottom edge, 114,
    // runs 14 units below each block (128 and 228) and ends at 213, one unit inside the bottom
    // edge of Tellerkast at 214.
    EXPECT_EQ(link.GetPoints(), (std::vector<Point>{{318, 114}, {318, 128}, {639, 228}, {639, 213}}));
    EXPECT_EQ(link.GetBlockType(), Obstruction::kCableLink);
    EXPECT_EQ(link.GetGroupNumber(), 500000);

    page.AddCableLink(L"Box1:Q1<->Tellerkast", 0);
    EXPECT_EQ(page.Obstructions().size(), 3u) << "a link of that label exists";
    // The unknown Box9 stands once on each end, since both ends must be found before a link is
    // added.
    for (const wchar_t* label : {L"", L"Box1<->Tellerkast", L"Box1:Q2<->Box9:Q1", L"Box9:Q1<->Box1:Q3"}) {
        page.AddCableLink(label, 0);
        EXPECT_EQ(page.Obstructions().size(), 3u) << platform::ToUtf8(label) << ": a block is missing";
    }

    // The second link takes the middle of the wider stretch beside the first.
    page.AddCableLink(L"Box1:Q2<->Tellerkast", 0);
    const Obstruction& second = page.Obstructions().back();
    // The first link splits the edge of Box1 into two stretches of 18, and on this tie the right
    // one is taken: (318 + 336) / 2 = 327. On Tellerkast (639 + 678) / 2 gives 658, rounded down.
    EXPECT_EQ(second.GetPoint(0), (Point{327, 114}));
    EXPECT_EQ(second.GetPoint(3), (Point{658, 213}));
    EXPECT_EQ(second.GetGroupNumber(), 1000000);
}

TEST_F(FloorplanLayoutTest, LinkGroupNumbersSkipEveryNumberWhoseDigitsAreInUse) {
    auto withGroups = [&](std::initializer_list<std::int32_t> groups) {
        page.Obstructions().clear();
        for (std::int32_t group : groups) {
            Obstruction o;
            o.SetGroupNumber(group);
            page.Obstructions().push_back(o);
        }
        return page.NextLinkGroupNumber();
    };
    EXPECT_EQ(withGroups({}), 500000);
    // Candidates go up in steps of 500000 and are compared as text, so the next one, 1000000, is
    // free: its digits do not occur in 1500000.
    EXPECT_EQ(withGroups({1500000}), 1000000) << "500000 stands inside 1500000";
    std::vector<std::int32_t> all;
    for (std::int32_t g = 500000; g <= 16500000; g += 500000) {
        all.push_back(g);
    }
    // An initializer_list cannot be made from a vector, so the page is filled here without the
    // lambda.
    page.Obstructions().clear();
    for (std::int32_t group : all) {
        Obstruction o;
        o.SetGroupNumber(group);
        page.Obstructions().push_back(o);
    }
    // The 33 groups use up the multiples to 16500000; the next, 17000000, becomes 224000.
    EXPECT_EQ(page.NextLinkGroupNumber(), 17000000 - 16776000) << "past the last colour it wraps";
}

TEST_F(FloorplanLayoutTest, AHandDrawnLinkEndsOnItsBlocksEdges) {
    page.Obstructions().push_back(MakeBox(L"Box1", 300, 100, 36, 1));
    page.Obstructions().push_back(MakeBox(L"Box2", 600, 200, 36, 2));
    page.Obstructions().push_back(MakeBox(L"Tellerkast", 800, 200, 78, 3));
    const std::wstring label = L"Box1:Q1<->Box2:Q1";
    EXPECT_EQ(page.FindLinkEndPoint(label, {310, 112}, {0, 0}), (Point{310, 114})) << "on the first block's edge";
    EXPECT_EQ(page.FindLinkEndPoint(label, {301, 105}, {0, 0}), (Point{300, 105}));
    // The sign of x tells the caller which end was hit. A miss is (-1, -1), so a negative x alone
    // does not yet mean the second block.
    EXPECT_EQ(page.FindLinkEndPoint(label, {610, 212}, {610, 300}), (Point{-610, 213}))
        << "a unit past the second block's edge, away from the previous point, x negated";
    EXPECT_EQ(page.FindLinkEndPoint(L"Box1:Q1<->Tellerkast", {810, 201}, {810, 100}), (Point{-810, 201}));
    EXPECT_EQ(page.FindLinkEndPoint(label, {810, 201}, {810, 100}), (Point{-1, -1}))
        << "a block the link does not name";
    EXPECT_EQ(page.FindLinkEndPoint(label, {500, 500}, {0, 0}), (Point{-1, -1}));
}

TEST_F(FloorplanLayoutTest, SnappingToARectanglesNearestEdge) {
    const Rect r{100, 100, 200, 150};
    struct Case {
        Point point, previous;
        bool exact;
        Point snapped;
    } cases[] = {
        {{150, 102}, {150, 50}, true, {150, 100}},  {{150, 102}, {150, 50}, false, {150, 101}},
        {{150, 148}, {150, 50}, false, {150, 151}}, {{198, 120}, {300, 120}, false, {199, 120}},
        {{102, 120}, {300, 120}, false, {99, 120}}, {{105, 125}, {0, 0}, true, {100, 125}},
    };
    // With exact set the point lands on the edge, otherwise one unit further from the previous
    // point. Coming from y = 50, {150, 148} snaps to 150 and ends at 151, outside the rectangle,
    // while {150, 102} ends at 101, inside it.
    for (const auto& c : cases) {
        EXPECT_EQ(FloorplanData::SnapToRectEdge(c.point, c.previous, r, c.exact), c.snapped)
            << c.point.x << "," << c.point.y;
    }
}

TEST_F(FloorplanLayoutTest, BlocksAreFoundByLabelAndType) {
    page.Obstructions().push_back(MakeBuilding(L"1", {0, 0, 10, 10}, 1));
    page.Obstructions().push_back(MakeBox(L"1", 0, 0, 10, 2));
    page.Obstructions().push_back(MakeBlock(Obstruction::kCableLink, L"1:Q1<->Tellerkast", {}, 3));
    // A building and a box share the label "1", so the type decides. Answers are positions in the
    // order pushed above, and -1 means no match.
    EXPECT_EQ(page.FindBlockByLabel(L"1", Obstruction::kBuildingBlock), 0);
    EXPECT_EQ(page.FindBlockByLabel(L"1:Q4", Obstruction::kBoxBlock), 1) << "a box by the designation's box";
    EXPECT_EQ(page.FindBlockByLabel(L"1:Q4", Obstruction::kBuildingBlock), -1);
    EXPECT_EQ(page.FindBlockByLabel(L"1:Q1<->Tellerkast", Obstruction::kCableLink), 2);
    EXPECT_EQ(page.FindBlockByLabel(L"2", Obstruction::kBoxBlock), -1);
}

} // namespace
