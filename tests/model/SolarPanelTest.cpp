// The solar panel: its line, placing and measures, moves within bounds,
// scaling and taking it off the plan, the three attribute edits and their
// page test, the shifts, a pasted copy, and its drawings on the plan and in
// the series-order preview.
#include "model/PlanSymbolFixture.h"

#include "project/UserNotices.h"

#include <array>
#include <numbers>
#include <string_view>

namespace {

using platform::Point;
using platform::Rect;

// Undo steps are counted in several tests. SetCorners, SetPageIndex and SetInverter, and SetId and
// SetSwitchedBy with false, add no snapshot, so each count comes from the edit under test alone.
class SolarPanelTest : public PlanSymbolTest {
protected:
    // Puts the five points in one array so that a single comparison covers them. For an unturned
    // panel, corners 0 and 1 are the ends of the lower edge from left to right, 2 and 3 those of
    // the upper edge from right to left, and the apex comes last.
    static std::array<Point, 5> Geometry(const SolarPanel& p) {
        return {p.GetCorner(0), p.GetCorner(1), p.GetCorner(2), p.GetCorner(3), p.GetApex()};
    }

    static std::wstring Written(const SolarPanel& panel) {
        std::wstring line;
        panel.WriteLine(line);
        return line;
    }

    // 40 wide from (100, 100) to (140, 100), 40 long upward.
    static void Square(SolarPanel& panel, std::int32_t id = 5) {
        panel.SetId(id, false);
        // The third argument is half the length: 20 puts the far edge 40 up, at y 60. The apex
        // lies half that argument along the edge and half of it up, at (110, 90), and the scaling
        // and plan text tests build on that point.
        panel.SetCorners({100, 100}, {140, 100}, 20, 0);
        panel.SetPageIndex(0);
    }

    const Rect page{0, 0, 1000, 800};
};

TEST_F(SolarPanelTest, PlacingGivesTheCornersTheApexAndTheRegion) {
    SolarPanel panel;
    EXPECT_EQ(panel.GetKindId(), CQuorvantelixDraw::kKindSolarPanel);
    // Half a length of 40 makes the panel 80 long, from y 100 up to y 20, with the apex 20 along
    // and 20 up.
    panel.SetCorners({100, 100}, {140, 100}, 40, 0);
    EXPECT_EQ(Geometry(panel), (std::array<Point, 5>{{{100, 100}, {140, 100}, {140, 20}, {100, 20}, {120, 80}}}))
        << "with y pointing down the panel extends upward from its edge";
    EXPECT_TRUE(panel.HitTest({120, 50}));
    EXPECT_FALSE(panel.HitTest({120, 110}));
    // A negative scale means there is none: the width then reads as 1 and the length as a multiple
    // of it, here 80 / 40 = 2.
    EXPECT_DOUBLE_EQ(panel.GetWidth(-100), 1.0);
    EXPECT_DOUBLE_EQ(panel.GetLength(-100), 2.0) << "without a scale, the ratio";
    // The getters take the scale in hundredths of a centimetre per unit, so 40 units at 250 make
    // 100 cm, answered as 1.0 m. The setters further down take plain centimetres, 2.0 for 2 cm,
    // and mixing the two up gives sizes wrong by a factor of 100.
    EXPECT_DOUBLE_EQ(panel.GetWidth(250), 1.0) << "40 units at 2.5 cm";
    EXPECT_DOUBLE_EQ(panel.GetLength(250), 2.0);

    SolarPanel flat;
    EXPECT_DOUBLE_EQ(flat.GetLength(-100), 0.0) << "a panel without width has no ratio";
    // Index 4 lies past the four corners and answers the origin.
    EXPECT_EQ(flat.GetCorner(4), (Point{0, 0}));
}

TEST_F(SolarPanelTest, TheLineReadsBackWithItsRegion) {
    SolarPanel panel;
    panel.SetCorners({100, 100}, {140, 100}, 40, 0);
    panel.SetColour(255);
    panel.SetId(12, false);
    panel.SetInverter(L"A:B3", L"2");
    panel.SetSwitchedBy(L"7_", false);
    const std::wstring line = Written(panel);
    // Ten coordinates come first, corners 0 to 3 and then the apex, followed by colour, id,
    // circuit name, string and the switched-by list. Each field ends in a semicolon and the line
    // in a newline, and the order has to stay the same for writing and reading.
    EXPECT_EQ(line, L"100;100;140;100;140;20;100;20;120;80;255;12;A:B3;2;7_;\n");
    SolarPanel back;
    std::wstring_view text = line;
    back.ReadLine(text);
    EXPECT_EQ(Geometry(back), Geometry(panel));
    EXPECT_EQ(back.GetColour(), 255);
    EXPECT_EQ(back.GetId(), 12);
    EXPECT_EQ(back.GetCircuitName(), L"A:B3");
    EXPECT_EQ(back.GetPvString(), L"2");
    EXPECT_EQ(back.GetSwitchedBy(), L"7_");
    // The region is not among the written fields, so ReadLine has to build it again from the
    // corners it has read.
    EXPECT_EQ(back.GetRegionBox(), panel.GetRegionBox());
    EXPECT_EQ(back.GetKindId(), CQuorvantelixDraw::kKindSolarPanel);

    SolarPanel shortLine;
    // The line stops after three numbers: the second point keeps its x of 3, and the coordinates
    // that are absent come out as 0 and the texts as empty.
    std::wstring_view cut = L"1;2;3;";
    shortLine.ReadLine(cut);
    EXPECT_EQ(Geometry(shortLine), (std::array<Point, 5>{{{1, 2}, {3, 0}, {0, 0}, {0, 0}, {0, 0}}}));
    EXPECT_EQ(shortLine.GetPvString(), L"");
}

TEST_F(SolarPanelTest, MovesTestTheFourCornersButNotTheApex) {
    SolarPanel panel;
    std::wstring_view text = L"100;100;140;100;140;60;100;60;120;300;0;5;";
    panel.ReadLine(text); // its apex far below, outside the bounds
    const Rect bounds{0, 0, 200, 200};
    struct Case {
        std::int32_t dx;
        std::int32_t dy;
        bool moves;
    };
    // The corners span x 100 to 140 and y 60 to 100. The left and top bounds are inclusive, so 60
    // up lands on 0 and passes while 61 does not. The right and bottom are exclusive: 59 to the
    // right gives 199 and passes, 60 gives 200 and is refused.
    for (const Case& c : {Case{0, -60, true}, Case{0, -61, false}, Case{59, 0, true}, Case{60, 0, false},
                          Case{-100, 99, true}, Case{-101, 0, false}, Case{0, 100, false}}) {
        // Each case starts from a fresh copy, since an accepted move would shift the start of the
        // next one.
        SolarPanel moved = panel;
        EXPECT_EQ(moved.MoveBy(c.dx, c.dy, bounds), c.moves) << c.dx << ", " << c.dy;
        // A refused move leaves all points where they were, so the expected shift is then zero.
        // The apex follows an accepted move although it was not tested against the bounds.
        const Point shift = c.moves ? Point{c.dx, c.dy} : Point{0, 0};
        EXPECT_EQ(moved.GetCorner(2), (Point{140 + shift.x, 60 + shift.y}));
        EXPECT_EQ(moved.GetApex(), (Point{120 + shift.x, 300 + shift.y}));
        EXPECT_EQ(moved.GetRegionBox().left, 100 + shift.x) << "the region moves with it";
    }
}

TEST_F(SolarPanelTest, ScalingAndTakingOffThePlanRecordTheirSnapshots) {
    SolarPanel panel;
    Square(panel);
    panel.Scale(0.55);
    // Fractions are cut off, not rounded: the apex (110, 90) times 0.55 is (60.5, 49.5) and
    // becomes (60, 49).
    EXPECT_EQ(Geometry(panel), (std::array<Point, 5>{{{55, 55}, {77, 55}, {77, 33}, {55, 33}, {60, 49}}}));
    ASSERT_EQ(History().BuildingStep().Size(), 1);
    // The snapshot holds the panel as it was before scaling, with corner 1 still at (140, 100),
    // which is what an undo needs.
    EXPECT_EQ(dynamic_cast<const SolarPanel&>(History().BuildingStep().CopyAt(0)).GetCorner(1), (Point{140, 100}));
    // Closing the step lets the count after ClearCorners show that it records a snapshot of its
    // own.
    History().Commit(true);
    panel.ClearCorners();
    EXPECT_EQ(Geometry(panel), (std::array<Point, 5>{{{-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}}}));
    EXPECT_EQ(History().BuildingStep().Size(), 1);
}

TEST_F(SolarPanelTest, TheAttributeEditsLayThePanelAnew) {
    SolarPanel length;
    Square(length);
    // The new length is 2.0 times the width of 40, so 80. The apex moves to half the width along
    // and a quarter of the length up.
    length.SetLength(-1, 2.0, page);
    EXPECT_EQ(Geometry(length), (std::array<Point, 5>{{{100, 100}, {140, 100}, {140, 20}, {100, 20}, {120, 80}}}))
        << "without a scale the value is a ratio of the width";
    SolarPanel metres;
    // Ids 5 to 8 keep the edited panels apart, so the four snapshots counted below belong to four
    // different elements.
    Square(metres, 6);
    metres.SetLength(2.0, 1.6, page);
    EXPECT_EQ(Geometry(metres), Geometry(length)) << "1.6 m at 2 cm a unit";

    SolarPanel width;
    Square(width, 7);
    width.SetWidth(-1, 2.0, page);
    EXPECT_EQ(Geometry(width), (std::array<Point, 5>{{{100, 100}, {180, 100}, {180, 60}, {100, 60}, {140, 90}}}));

    SolarPanel turned;
    Square(turned, 8);
    // The box centre (120, 80) stays put. A quarter turn is counter-clockwise on the sheet, so the
    // lower edge becomes the right side, running up from (140, 100), and the length extends to the
    // left.
    turned.SetAngle(std::numbers::pi / 2, page);
    EXPECT_EQ(Geometry(turned), (std::array<Point, 5>{{{140, 100}, {140, 60}, {100, 60}, {100, 100}, {130, 80}}}))
        << "turned about the centre of its box";
    ASSERT_EQ(History().BuildingStep().Size(), 4) << "one snapshot per edited panel";

    // The sines and cosines count to three decimals: cos 29° is taken as 0.874.
    SolarPanel wide;
    wide.SetCorners({100, 4000}, {2100, 4000}, 100, 0);
    const Rect before = wide.GetRegionBox();
    wide.SetAngle(29 * std::numbers::pi / 180, Rect{0, 0, 9000, 9000});
    const Point c0 = wide.GetCorner(0);
    // The sine and cosine are cut to 0.484 and 0.874, giving 2000 · 0.874 = 1748 and 2000 · 0.484
    // = 968. The offsets themselves are rounded: the length of 200 gives 96.8 and 174.8, hence 97
    // and 175 for corner 3.
    EXPECT_EQ(wide.GetCorner(1), (Point{c0.x + 1748, c0.y - 968}));
    EXPECT_EQ(wide.GetCorner(3), (Point{c0.x - 97, c0.y - 175}));
    const Rect after = wide.GetRegionBox();
    // The centre is compared in whole units, with the halving done from the left and from the
    // bottom.
    EXPECT_EQ(after.left + (after.right - after.left) / 2, before.left + (before.right - before.left) / 2);
    EXPECT_EQ(after.bottom - (after.bottom - after.top) / 2, before.bottom - (before.bottom - before.top) / 2);
}

TEST_F(SolarPanelTest, AnEditThatLeavesThePageChangesNothingAndSaysSo) {
    // The recorder has to exist before the first refused edit, or that notice would not be
    // counted.
    NoticeRecorder notices;
    SolarPanel panel;
    panel.SetId(5, false);
    panel.SetCorners({0, 100}, {40, 100}, 20, 0);
    panel.SetPageIndex(0);
    const auto geometry = Geometry(panel);
    // The panel is 40 wide and 40 long, so 3.0 times the width puts its top at 100 - 120 = -20.
    panel.SetLength(-1, 3.0, page); // 120 long: above the page's top
    EXPECT_EQ(Geometry(panel), geometry);
    EXPECT_EQ(notices.notices, (std::vector<Notice>{{L"SolarPanel", 1, false, L"", false}})) << "once";
    panel.SetWidth(-1, 30.0, page);             // 1200 wide: beyond the right edge
    // Turned by 45° about (20, 80), the square reaches about 28 to each side, so its box would
    // start near x -8.
    panel.SetAngle(std::numbers::pi / 4, page); // turned, its box crosses the left edge
    EXPECT_EQ(Geometry(panel), geometry);
    EXPECT_EQ(notices.notices.size(), 3u);
    EXPECT_EQ(History().BuildingStep().Size(), 0) << "nothing recorded";

    panel.SetLength(-1, 2.5, page); // 100 long: its top at 0, on the page
    EXPECT_EQ(panel.GetCorner(2), (Point{40, 0}));
    EXPECT_EQ(notices.notices.size(), 3u);
}

TEST_F(SolarPanelTest, ShiftsMoveWithinThePlanAndAnswerTheBound) {
    SolarPanel panel;
    Square(panel);
    const Rect bound{0, 0, 1000, 1000};
    // The answer tells whether the panel has reached the bound on the side it moves towards. Its
    // right side is now near 150, far from 1000, so the shift is made and the answer is still
    // false.
    EXPECT_FALSE(panel.ShiftHorizontally(1, bound, 10));
    EXPECT_EQ(panel.GetCorner(0), (Point{110, 100}));
    EXPECT_FALSE(panel.ShiftHorizontally(-1, bound, 200)) << "refused: a corner would leave (0, 0, 9000, 9000)";
    EXPECT_EQ(panel.GetCorner(0), (Point{110, 100}));
    EXPECT_TRUE(panel.ShiftVertically(-1, bound, 60)) << "the top reaches the bound's";
    EXPECT_EQ(panel.GetCorner(3), (Point{110, 0}));
    const Rect box = panel.GetRegionBox();
    // With kNoStep the call asks without moving. Touching the bound counts as reaching it, and the
    // next call shows that one unit short does not.
    EXPECT_TRUE(panel.ShiftHorizontally(1, Rect{0, 0, box.right, 1000}, CQuorvantelixDraw::kNoStep));
    EXPECT_FALSE(panel.ShiftVertically(1, Rect{0, 0, 1000, box.bottom + 1}, CQuorvantelixDraw::kNoStep));
    EXPECT_EQ(panel.GetCorner(3), (Point{110, 0})) << "no step moves nothing";
}

TEST_F(SolarPanelTest, APastedCopyIsMovedInsideThePageAndDisconnected) {
    SolarPanel panel;
    panel.SetId(5, false);
    panel.SetCorners({955, 100}, {995, 100}, 20, 0);
    panel.SetInverter(L"A:B1", L"2");
    panel.SetSwitchedBy(L"9_", false);
    panel.SetPageIndex(3);
    panel.PrepareForPaste(page);
    EXPECT_EQ(panel.GetPageIndex(), -1);
    // Shifted by 10 the right side would be at 1005. It is set back to 1000 - 15 = 985, which puts
    // the left corner of a panel 40 wide at 945.
    EXPECT_EQ(panel.GetCorner(0), (Point{945, 110})) << "10 down, and back left to 15 inside the right edge";
    EXPECT_EQ(panel.GetCircuitName() + panel.GetPvString() + panel.GetSwitchedBy(), L"");
    EXPECT_EQ(History().BuildingStep().Size(), 0);

    SolarPanel inside;
    inside.SetCorners({100, 100}, {140, 100}, 20, 0);
    inside.PrepareForPaste(page);
    EXPECT_EQ(inside.GetCorner(0), (Point{110, 110}));
}

TEST_F(SolarPanelTest, ADraggedPanelIsDrawnMovedAndKeepsItsPlace) {
    SolarPanel panel;
    Square(panel);
    panel.DrawOnPlan({200, 0}, true, dc, page);
    EXPECT_EQ(sheet.GetPixel(300, 80), platform::kBlack) << "drawn 200 units to the right";
    EXPECT_EQ(sheet.GetPixel(320, 75), platform::kWhite) << "filled white";
    EXPECT_EQ(sheet.GetPixel(100, 80), platform::kWhite);
    EXPECT_EQ(panel.GetCorner(0), (Point{100, 100}));
    EXPECT_EQ(panel.GetRegionBox().left, 100);

    // A panel partly outside the bounds comes back even though the way back leaves them.
    SolarPanel edge;
    edge.SetCorners({-5, 100}, {35, 100}, 20, 0);
    const auto geometry = Geometry(edge);
    edge.SetColour(platform::Rgb(255, 0, 0));
    // Shifted by 10, the panel's left edge falls on x 5, where the pixel is read. Going back to -5
    // would fail a bounds check, so the position must be restored without one.
    edge.DrawOnPlan({10, 0}, true, dc, page);
    EXPECT_EQ(Geometry(edge), geometry);
    EXPECT_EQ(sheet.GetPixel(5, 80), platform::Rgb(255, 0, 0)) << "in its tint colour";
    EXPECT_EQ(dc.GetPen(), platform::Pen{}) << "the pen put back";

    panel.DrawOnPlan({0, 0}, false, dc, page);
    EXPECT_EQ(sheet.GetPixel(100, 80), platform::kBlack);
}

TEST_F(SolarPanelTest, APanelsPlanTextNamesItsInverterAndString) {
    SolarPanel panel;
    Square(panel, 5);
    panel.SetInverter(L"A:B1", L"2");
    panel.PlacePlanText(dc);
    EXPECT_TRUE(DeferredTexts().empty()) << "not connected: no switched-by list";
    panel.SetSwitchedBy(L"8_", false);
    panel.PlacePlanText(dc);
    panel.SetInverter(L"A:B1", L"");
    panel.PlacePlanText(dc);
    // The text leaves out the cabinet part before the colon and adds the string after a dot when
    // there is one. At 6 a character, "B1.2" is 24 wide and starts 12 left of the apex at (110,
    // 90). The unconnected call added nothing to the queue.
    EXPECT_EQ(Texts(), (std::vector<QueuedText>{{110 - 12, 90 - 10, L"B1.2"}, {110 - 6, 80, L"B1"}}));
    EXPECT_EQ(DeferredTexts()[0].pageNumber, 0);
    EXPECT_EQ(DeferredTexts()[0].elementId, 5);
}

TEST_F(SolarPanelTest, InThePreviewThePanelIsDrawnAsItsInvertersString) {
    Omvormer inverter;
    inverter.SetCircuitName(L"A:B1", false);
    PvStringRecord record;
    record.label = L"S1";
    inverter.AddString(record);
    // The plan holds a pointer to the inverter, so the inverter has to outlive the drawing.
    plan.inverters[L"A:B1"] = &inverter;
    SolarPanel panel;
    Square(panel);
    // Strings count from 1, so "1" picks the record added first, labelled S1.
    panel.SetInverter(L"A:B1", L"1");
    Rect bounds{100, 150, 100, 200};
    panel.DrawInDiagram(bounds, dc);
    EXPECT_EQ(plan.asked, (std::vector<std::wstring>{L"inverter A:B1"}));
    EXPECT_EQ(Texts(), (std::vector<QueuedText>{{124, 188, L"Solar"}, {230, 188, L"S1"}, {230, 200, L"1x"}}));
    EXPECT_EQ(panel.GetPositionRects(), (std::vector<Rect>{{176, 188, 226, 213}}));

    SolarPanel unknown;
    Square(unknown);
    // Text that is not a number counts as string 0, and the plan knows no inverter of this name,
    // so neither a label nor a number is shown.
    unknown.SetInverter(L"A:B9", L"one");
    DeferredTexts().clear();
    Rect other{100, 350, 100, 400};
    unknown.DrawInDiagram(other, dc);
    EXPECT_EQ(Texts(), (std::vector<QueuedText>{{190, 400, L"x"}})) << "no such inverter, string 0: only the count";
    EXPECT_EQ(unknown.GetPositionRects(), (std::vector<Rect>{{136, 388, 186, 413}}));
}

} // namespace
