// Fixed constructions, blocks and cable links: their line, region, moves and drawing.
#include "FloorplanFixture.h"

#include "settings/Config.h"

#include <gtest/gtest.h>

namespace {

using platform::Point;
using platform::Rect;

// Takes fixed constructions, blocks and cable links through reading, writing, moving, undo
// recording and drawing. The elements come mostly from the fixture's Make helpers, which add
// points without recording and then build the region. Regions, hits and bounds rest on the points,
// and the block type decides how these are used: as a line with a margin around it or as the
// corners of a box.
class ObstructionTest : public FloorplanTest {};

TEST_F(ObstructionTest, LinesReadTheirFields) {
    struct Case {
        const char* what;
        const wchar_t* line;
        std::vector<Point> points;
        const wchar_t* name;
        std::int32_t type, group, id, colour, width;
        std::size_t left;
    } cases[] = {
        {"a fixed construction",
         L"10;20;30;40;;Vaste Constructie;-1;0;15;6710886;1;",
         {{10, 20}, {30, 40}},
         L"Vaste Constructie",
         -1,
         0,
         15,
         6710886,
         1,
         0},
        {"no points, a fresh id", L";Tellerkast;1;0;-1;0;2;", {}, L"Tellerkast", 1, 0, 1, 0, 2, 0},
        {"the next element is left whole",
         L"1;2;;A<->B:;2;500000;7;0;1;3;4;;x;",
         {{1, 2}},
         L"A<->B:",
         2,
         500000,
         7,
         0,
         1,
         7},
        {"points up to where the fields end", L"1;2;3;4;", {{1, 2}, {3, 4}}, L"", 0, 0, 0, 0, 0, 0},
        {"a point list without its closing field", L"5;6;7", {{5, 6}}, L"", 0, 0, 0, 0, 0, 1},
        {"junk reads as 0", L"a;b;;n;x;y;z;w;v;", {{0, 0}}, L"n", 0, 0, 0, 0, 0, 0},
    };
    // The fields are x;y pairs up to an empty field, then name, type, group, id, colour and width.
    // ReadLine shortens the view by what it has read, so the rest is where the next element
    // begins: "3;4;;x;", 7 characters, in the third case. A last number without its semicolon is
    // not read, which leaves the 7 of "5;6;7".
    for (const auto& c : cases) {
        // Starts the ids afresh, so that a line with id -1 gets 1 whichever cases ran before.
        ResetProjectGlobals();
        Obstruction o;
        std::wstring_view line = c.line;
        o.ReadLine(line);
        EXPECT_EQ(o.GetPoints(), c.points) << c.what;
        EXPECT_EQ(o.GetTypeName(), c.name) << c.what;
        EXPECT_EQ(o.GetBlockType(), c.type) << c.what;
        EXPECT_EQ(o.GetGroupNumber(), c.group) << c.what;
        EXPECT_EQ(o.GetId(), c.id) << c.what;
        EXPECT_EQ(o.GetColour(), c.colour) << c.what;
        EXPECT_EQ(o.GetLineWidth(), c.width) << c.what;
        EXPECT_EQ(o.GetKindId(), CQuorvantelixDraw::kKindFixedConstruction) << c.what;
        EXPECT_EQ(line.size(), c.left) << c.what;
    }
}

TEST_F(ObstructionTest, ElementsReadBackFromTheirJoinedLines) {
    Obstruction outline = MakeBlock(Obstruction::kFixedConstruction, L"Vaste Constructie", {{10, 20}, {30, 40}}, 15);
    Obstruction link = MakeBlock(Obstruction::kCableLink, L"A:Q1<->B:Q1", {{1, 2}, {3, 4}, {5, 6}}, 16);
    link.SetGroupNumber(1000000);
    link.SetColour(255);
    link.SetLineWidth(3);
    std::wstring first;
    outline.WriteLine(first);
    EXPECT_EQ(first, L"10;20;30;40;;Vaste Constructie;-1;0;15;6710886;1;\n");
    std::wstring second;
    link.WriteLine(second);
    // A section's lines are joined without their line ends before they are read.
    std::wstring joined = first.substr(0, first.size() - 1) + second.substr(0, second.size() - 1);
    // Nothing but the field count separates the two elements now. The first ReadLine must stop
    // right after its width, or the link would start at the wrong field.
    std::wstring_view rest = joined;
    for (const Obstruction* expected : {&outline, &link}) {
        Obstruction read;
        read.ReadLine(rest);
        EXPECT_EQ(read.GetPoints(), expected->GetPoints());
        EXPECT_EQ(read.GetTypeName(), expected->GetTypeName());
        EXPECT_EQ(read.GetBlockType(), expected->GetBlockType());
        EXPECT_EQ(read.GetGroupNumber(), expected->GetGroupNumber());
        EXPECT_EQ(read.GetId(), expected->GetId());
        EXPECT_EQ(read.GetColour(), expected->GetColour());
        EXPECT_EQ(read.GetLineWidth(), expected->GetLineWidth());
        // The line holds no region, so an equal box shows that ReadLine builds it from the points,
        // type and width.
        EXPECT_EQ(read.GetRegionBox(), expected->GetRegionBox());
    }
    EXPECT_TRUE(rest.empty());
}

TEST_F(ObstructionTest, RegionsFollowTheBlockType) {
    const Obstruction line = MakeBlock(Obstruction::kFixedConstruction, L"x", {{0, 0}, {100, 0}}, 1);
    // A line of width 1 has a margin of 5. The far sides do not belong to the region, so y = 4 is
    // a hit and y = 5 is not.
    EXPECT_EQ(line.GetRegionBox(), (Rect{-5, -5, 105, 5}));
    EXPECT_TRUE(line.HitTest({50, 4}));
    EXPECT_FALSE(line.HitTest({50, 5}));
    Obstruction wide = line;
    // Setting the width also renews the region: across the line the margin grows from 5 to 7, past
    // its ends it stays 5.
    wide.SetLineWidth(3);
    EXPECT_EQ(wide.GetRegionBox(), (Rect{-5, -7, 105, 7}));
    const Obstruction box = MakeBox(L"B1", 100, 50, 30, 2);
    EXPECT_EQ(box.GetRegionBox(), (Rect{100, 50, 131, 65})) << "point 0 to point 2, one larger";
    const Obstruction lone = MakeBlock(Obstruction::kFixedConstruction, L"x", {{5, 5}}, 3);
    EXPECT_EQ(lone.GetRegionBox(), (Rect{}));
    // A box block needs points 0 and 2 as opposite corners, and with two points there is no point
    // 2.
    const Obstruction corners = MakeBlock(Obstruction::kBoxBlock, L"x", {{5, 5}, {5, 20}}, 4);
    EXPECT_EQ(corners.GetRegionBox(), (Rect{})) << "a box block without its corners";
    // The smallest x and y may come from different points, here 7 from the second and 9 from the
    // first.
    EXPECT_EQ(MakeBlock(Obstruction::kBuildingBlock, L"0", {{40, 9}, {7, 30}, {50, 50}}, 5).GetTopLeft(),
              (Point{7, 9}));
}

TEST_F(ObstructionTest, MovesAnswerWhetherTheBoundIsReached) {
    const Rect bounds{0, 0, 200, 200};
    Obstruction o = MakeBlock(Obstruction::kFixedConstruction, L"x", {{100, 100}, {180, 100}}, 1);
    EXPECT_FALSE(o.MovePointsHorizontally(1, bounds, 10)) << "right edge at 195";
    EXPECT_EQ(o.GetPoint(0), (Point{110, 100}));
    // The bound is judged by the region, not by the points: the right point is now at 200 and the
    // region ends at 205.
    EXPECT_TRUE(o.MovePointsHorizontally(1, bounds, 10));
    EXPECT_TRUE(o.MovePointsHorizontally(1, bounds, CQuorvantelixDraw::kNoStep)) << "already there: only asked";
    EXPECT_EQ(o.GetPoint(0), (Point{120, 100}));
    EXPECT_FALSE(o.MovePointsVertically(-1, bounds, 50));
    EXPECT_EQ(o.GetPoint(1), (Point{200, 50}));
    // 50 - 46 leaves the line at y = 4, still inside, but the top of its region is at -1.
    EXPECT_TRUE(o.MovePointsVertically(-1, bounds, 46));
}

TEST_F(ObstructionTest, SettersRecordTheElementOnceAsItWas) {
    Obstruction o = MakeBlock(Obstruction::kFixedConstruction, L"x", {{0, 0}, {10, 0}}, 7);
    // The first setter records the element before changing it; the next two find it already in the
    // open step and add nothing.
    o.SetPoint(0, {5, 5}, true);
    o.AddPoint({20, 20}, true);
    o.SetBlockType(Obstruction::kBuildingBlock);
    ASSERT_EQ(Step(), (decltype(Step()){{7, L""}}));
    // A cast to a reference throws if the recorded copy has lost its class, so this also proves
    // that it was kept as an Obstruction.
    const auto& recorded = dynamic_cast<const Obstruction&>(History().BuildingStep().CopyAt(0));
    EXPECT_EQ(recorded.GetPoints(), (std::vector<Point>{{0, 0}, {10, 0}}));
    EXPECT_EQ(recorded.GetBlockType(), Obstruction::kFixedConstruction);

    // Recording itself copies the element, so a copy must not record in turn.
    Obstruction copy(o);
    EXPECT_EQ(copy.GetPoints(), o.GetPoints());
    EXPECT_EQ(Step().size(), 1u) << "a copy records nothing";
}

TEST_F(ObstructionTest, ABlocksCaptionIsCentredOverIt) {
    // The caption starts at (100 - 10) / 2 = 45.
    Obstruction building = MakeBuilding(L"1", {0, 0, 100, 50}, 1);
    // "1" in bold at height 16: 10 units wide.
    EXPECT_EQ(building.GetLabelPosition(dc), (Point{45, 15}));
}

TEST_F(ObstructionTest, TheMeterCabinetsBlockShowsItsNameInTheUsersLanguage) {
    Config::Instance()->SetLanguage(L"FR");
    Obstruction box = MakeBox(L"Tellerkast", 100, 50, 78, 3);
    // The block starts 78 wide, which fits the 10 characters of Tellerkast: 10 * 7 + 8. Drawing
    // changes the element itself: the longer name moves both right corners to 241, and the region
    // follows to 242. The text begins 4 units inside the left edge.
    box.Draw({}, false, dc);
    ASSERT_EQ(DeferredTexts().size(), 1u);
    EXPECT_EQ(DeferredTexts()[0].text, L"Coffret de Comptage");
    EXPECT_EQ(DeferredTexts()[0].x, 104);
    EXPECT_EQ(DeferredTexts()[0].y, 50);
    EXPECT_EQ(DeferredTexts()[0].elementId, 3);
    // 19 characters of 7 units, and 8 more.
    EXPECT_EQ(box.GetPoint(2), (Point{100 + 133 + 8, 64}));
    EXPECT_EQ(box.GetPoint(3), (Point{100 + 133 + 8, 50}));
    EXPECT_EQ(box.GetRegionBox().right, 242);

    // Dragged, it is drawn moved and stays where it is.
    Obstruction other = MakeBox(L"B1", 300, 50, 22, 4);
    // The offset goes into the drawing alone: 300 + 10 + 4 = 314 for the text. The width of 22
    // already fits "B1", 2 * 7 + 8.
    other.Draw({10, 20}, true, dc);
    EXPECT_EQ(DeferredTexts().back().x, 314);
    EXPECT_EQ(DeferredTexts().back().y, 70);
    EXPECT_EQ(other.GetPoint(0), (Point{300, 50}));
}

} // namespace
