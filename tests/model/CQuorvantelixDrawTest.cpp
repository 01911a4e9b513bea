/*
 * Checks a drawn element's setters, the geometry of its line and region, its rebuilds and its
 * copying. Symbol() gives the shared probe a kind, a line, id 7 and page 0 and then wipes the
 * records, so what a test reads afterwards comes from the call under test. Effects are read from
 * the probe's loads and bands (rebuilds), the view's snapshots (undo), its changed list
 * (notifications) and the element's getters. The probe lives on from case to case within a test,
 * so a case must set up what it depends on. The last tests build copies and check that undo
 * recording is suspended meanwhile and resumed afterwards.
 */
#include "model/CQuorvantelixDraw.h"

#include "model/ModelFixture.h"
#include "pages/SymbolResources.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using platform::Point;
using platform::Rect;

class CQuorvantelixDrawTest : public ModelTest {
protected:
    // A symbol on the page with an id, a kind and points, and nothing recorded yet.
    ProbeElement& Symbol(std::int32_t kind, Point start, Point end) {
        // These setters run with rebuild and notify off, yet for a symbol the region still follows
        // the start point. A test that needs a certain region must therefore set it after calling
        // Symbol, not before.
        probe.SetKindId(kind, false, false);
        probe.SetPoints(start, end, false, false);
        probe.SetId(7, false);
        probe.SetPageIndex(0);
        Reset();
        return probe;
    }
    // Wipes the records, not the element: its region, mirror flag and tint stay. The undo history
    // has to go too, because the setter test expects exactly one copy in the step being built.
    void Reset() {
        probe.loads = 0;
        probe.bands.clear();
        view.snapshots.clear();
        view.changed.clear();
        History().ClearHistory();
    }

    ProbeElement probe;
};

// Unset is -1 for the id, the page and the design row and column, since 0 is a real page index.
// The design width is different: its number reads 0 while its text is empty, so the text is what
// tells an unset width from a zero one.
TEST_F(CQuorvantelixDrawTest, ANewElementHasTheDefaults) {
    ProbeElement e;
    EXPECT_EQ(e.GetKindId(), CQuorvantelixDraw::kKindNone);
    EXPECT_EQ(e.GetId(), -1);
    EXPECT_EQ(e.GetPageIndex(), -1);
    EXPECT_EQ(e.GetTextSize(), 10);
    EXPECT_EQ(e.GetGroupNumber(), 0);
    EXPECT_EQ(e.GetColour(), 0);
    EXPECT_FALSE(e.IsMirrored());
    EXPECT_EQ(e.GetDesignRow(), -1);
    EXPECT_EQ(e.GetDesignColumn(), -1);
    EXPECT_EQ(e.DesignWidthText(), L"");
    EXPECT_EQ(e.GetDesignWidth(), 0);
    EXPECT_EQ(e.GetRegionBox(), Rect{});
    EXPECT_EQ(e.BitmapWidth(), -1.0);
    EXPECT_EQ(e.GetIdPrefix(), L"-1_");
    EXPECT_TRUE(view.snapshots.empty());
}

// Makes one change at a time on a placed element. Setters that take no notify flag here, such as
// SetTextSize, are expected to stay silent but still to record a snapshot.
TEST_F(CQuorvantelixDrawTest, SettersSnapshotTheOldStateFirstAndNotifyWhenAsked) {
    struct Case {
        const char* name;
        std::function<void(CQuorvantelixDraw&)> change;
        bool notifies;
    } cases[] = {
        {"type name", [](auto& e) { e.SetTypeName(L"Raam", false); }, false},
        {"type name, notified", [](auto& e) { e.SetTypeName(L"Raam", true); }, true},
        {"mirror flag", [](auto& e) { e.SetMirrored(true, false); }, false},
        {"text size", [](auto& e) { e.SetTextSize(12); }, false},
        {"group number", [](auto& e) { e.SetGroupNumber(3); }, false},
        {"tint", [](auto& e) { e.SetColour(platform::Rgb(1, 2, 3)); }, false},
        {"kind", [](auto& e) { e.SetKindId(406, false, true); }, true},
        {"points",
         [](auto& e) {
             e.SetPoints({1, 2}, {3, 4}, false, true);
         },
         true},
        {"design row", [](auto& e) { e.SetDesignRow(2, true); }, true},
        {"design column", [](auto& e) { e.SetDesignColumn(2, false); }, false},
        {"design width", [](auto& e) { e.SetDesignWidth(2, true); }, true},
        {"design name", [](auto& e) { e.SetDesignName(L"Kast", true); }, true},
    };
    for (const auto& c : cases) {
        // Emptying the page and the records before Place adds element 7 ties the one snapshot
        // expected below to the setter. This also relies on Place recording nothing itself.
        view.page.clear();
        Reset();
        CQuorvantelixDraw& e = view.Place(7, L"Deur");
        // Runs at once, before the change, and packs the state into one string. The parts must be
        // joined in the same order as for the recorded copy below, or a correct setter would fail
        // the comparison.
        const std::wstring before = [&] {
            std::wstring line;
            e.WriteLine(line);
            e.WriteFloorplanLine(line);
            e.WriteDesignLine(line);
            return line + e.GetTypeName() + std::to_wstring(e.GetKindId()) + std::to_wstring(e.GetColour());
        }();
        c.change(e);
        EXPECT_EQ(view.snapshots, std::vector<std::int32_t>{7}) << c.name;
        EXPECT_EQ(view.changed, c.notifies ? std::vector<std::int32_t>{7} : std::vector<std::int32_t>{}) << c.name;
        // The recorded copy holds the state from before the change.
        ASSERT_EQ(History().BuildingStep().Size(), 1) << c.name;
        // A setter that assigned first and recorded afterwards would leave the new value in this
        // copy, and an undo would then restore nothing.
        const CQuorvantelixDraw& copy = History().BuildingStep().CopyAt(0);
        std::wstring recorded;
        copy.WriteLine(recorded);
        copy.WriteFloorplanLine(recorded);
        copy.WriteDesignLine(recorded);
        recorded += copy.GetTypeName() + std::to_wstring(copy.GetKindId()) + std::to_wstring(copy.GetColour());
        EXPECT_EQ(recorded, before) << c.name;
    }
}

// An id of -1 means none, and the flag decides whether SetId replaces it. The fresh id is one
// above the highest raised so far: after RaiseElementId(40) it is 41.
TEST_F(CQuorvantelixDrawTest, IdAndPageIndexAreSetWithoutSnapshot) {
    CQuorvantelixDraw& e = view.Place(7, L"Deur");
    e.SetId(9, false);
    e.SetPageIndex(2);
    EXPECT_TRUE(view.snapshots.empty());
    e.SetId(-1, false);
    EXPECT_EQ(e.GetId(), -1);
    RaiseElementId(40);
    e.SetId(-1, true);
    EXPECT_EQ(e.GetId(), 41);
    e.SetId(5, true);
    EXPECT_EQ(e.GetId(), 5) << "only -1 takes a fresh id";
}

// The region's fate depends on the kind and on whether the line keeps its length and angle. Moving
// to (5, 3)-(25, 3) keeps both, so symbol 406 carries its box along by (5, 3); an end at (30, 3)
// makes the length 25 and forces a reload. With rebuild off the box follows the start whatever the
// end does. The wall's band reaches 6 to either side of its line, so y = 3 gives -3 to 9.
TEST_F(CQuorvantelixDrawTest, SetPointsRebuildsOrMovesTheRegionByKind) {
    struct Case {
        const char* name;
        std::int32_t kind;
        Point start, end;
        bool rebuild;
        std::int32_t loads;
        std::vector<std::pair<std::int32_t, std::int32_t>> bands;
        // Cases that reload expect the old box: here the probe counts the load and leaves the
        // region as it was.
        Rect region;
    } cases[] = {
        // The region starts as (0, 0, 20, 10) on the line (0, 0)-(20, 0).
        {"no kind: neither rebuilt nor moved",
         CQuorvantelixDraw::kKindNone,
         {5, 5},
         {40, 5},
         true,
         0,
         {},
         {0, 0, 20, 10}},
        {"no kind, without rebuild", CQuorvantelixDraw::kKindNone, {5, 5}, {25, 5}, false, 0, {}, {0, 0, 20, 10}},
        {"symbol moved: region follows", 406, {5, 3}, {25, 3}, true, 0, {}, {5, 3, 25, 13}},
        {"symbol longer: reloaded", 406, {5, 3}, {30, 3}, true, 1, {}, {0, 0, 20, 10}},
        {"symbol turned: reloaded", 406, {0, 0}, {0, 20}, true, 1, {}, {0, 0, 20, 10}},
        {"appliance moved: always reloaded", 441, {5, 3}, {25, 3}, true, 1, {}, {0, 0, 20, 10}},
        {"symbol without rebuild: region follows", 406, {-5, 2}, {30, 9}, false, 0, {}, {-5, 2, 15, 12}},
        {"text: its band", CQuorvantelixDraw::kKindText, {5, 3}, {25, 3}, true, 0, {{0, 10}}, {0, 0, 20, 10}},
        {"wall: a thin straight wall's band",
         CQuorvantelixDraw::kKindStraightWall,
         {5, 3},
         {25, 3},
         true,
         0,
         {},
         {5, -3, 25, 9}},
        {"fixed construction moved: region follows",
         CQuorvantelixDraw::kKindFixedConstruction,
         {5, 3},
         {25, 3},
         true,
         0,
         {},
         {5, 3, 25, 13}},
    };
    for (const auto& c : cases) {
        Symbol(c.kind, {0, 0}, {20, 0});
        probe.SetRegionRect({0, 0, 20, 10});
        probe.SetPoints(c.start, c.end, c.rebuild, false);
        EXPECT_EQ(probe.GetStart(), c.start) << c.name;
        EXPECT_EQ(probe.GetEnd(), c.end) << c.name;
        EXPECT_EQ(probe.loads, c.loads) << c.name;
        EXPECT_EQ(probe.bands, c.bands) << c.name;
        EXPECT_EQ(probe.GetRegionBox(), c.region) << c.name;
        EXPECT_TRUE(view.changed.empty()) << c.name;
    }
}

// Each case starts again from symbol 406, so the counts show what the new kind needs: a load for a
// symbol, one band for a text, nothing for the other three.
TEST_F(CQuorvantelixDrawTest, KindChangesRebuildWhatTheNewKindHas) {
    struct Case {
        std::int32_t kind;
        std::int32_t loads;
        std::size_t bands;
    } cases[] = {
        {CQuorvantelixDraw::kKindNone, 0, 0},
        {CQuorvantelixDraw::kKindFixedConstruction, 0, 0},
        {CQuorvantelixDraw::kKindText, 0, 1},
        {CQuorvantelixDraw::kKindRoundWall, 0, 0},
        {406, 1, 0},
    };
    for (const auto& c : cases) {
        Symbol(406, {0, 0}, {20, 0});
        probe.SetKindId(c.kind, true, false);
        EXPECT_EQ(probe.loads, c.loads) << c.kind;
        EXPECT_EQ(probe.bands.size(), c.bands) << c.kind;
        // The counts are not reset before this second call, so an unwanted reload would push loads
        // above the number in the table.
        probe.SetKindId(c.kind, false, false);
        EXPECT_EQ(probe.loads, c.loads) << "no rebuild unless asked: " << c.kind;
    }
    Symbol(406, {0, 0}, {20, 0});
    probe.SetMirrored(true, true);
    probe.SetColour(platform::Rgb(9, 9, 9));
    EXPECT_EQ(probe.loads, 1) << "a new tint waits for the next reload";
    Symbol(CQuorvantelixDraw::kKindNone, {0, 0}, {20, 0});
    probe.SetMirrored(true, true);
    EXPECT_EQ(probe.loads, 0);
}

// Two roundings are at work. ScalePoints cuts the fraction: 4.5 becomes 4 and -4.5 becomes -4.
// SetLength scales the offset from the start, adds 0.5 and rounds down, below zero too: -120 + 25
// + 0.5 = -94.5 goes to -95, where cutting would give -94. The diagonal has length 5, so a length
// of 10 doubles its offset (3, 4) to (6, 8) and puts the end at (16, 18).
TEST_F(CQuorvantelixDrawTest, ScalePointsAndSetLengthRoundAtTheirBoundaries) {
    struct Case {
        const char* name;
        Point start, end;
        std::function<void(CQuorvantelixDraw&)> change;
        Point newStart, newEnd;
    } cases[] = {
        {"scaling truncates toward zero", {3, -3}, {7, -7}, [](auto& e) { e.ScalePoints(1.5); }, {4, -4}, {10, -10}},
        {"scaling by zero", {3, -3}, {7, -7}, [](auto& e) { e.ScalePoints(0); }, {0, 0}, {0, 0}},
        {"length along x", {0, 0}, {10, 0}, [](auto& e) { e.SetLength(25, false); }, {0, 0}, {25, 0}},
        {"half a unit rounds up", {0, 0}, {10, 0}, [](auto& e) { e.SetLength(2.5, false); }, {0, 0}, {3, 0}},
        {"just below half rounds down", {0, 0}, {10, 0}, [](auto& e) { e.SetLength(2.49, false); }, {0, 0}, {2, 0}},
        // (-10 · 2.6 / 10) + 0 + 0.5 = -2.1: rounded half up, as on the positive side.
        {"pointing left", {0, 0}, {-10, 0}, [](auto& e) { e.SetLength(2.6, false); }, {0, 0}, {-3, 0}},
        {"pointing left past the origin", {10, 5}, {0, 5}, [](auto& e) { e.SetLength(12.5, false); }, {10, 5}, {-2, 5}},
        // A line left of and above the origin keeps its place and its direction: it does not creep
        // one unit toward 0 each time its symbol takes its width again.
        {"negative coordinates stay put",
         {-120, -45},
         {-95, -45},
         [](auto& e) { e.SetLength(25, false); },
         {-120, -45},
         {-95, -45}},
        {"diagonal keeps its direction",
         {10, 10},
         {13, 14},
         [](auto& e) { e.SetLength(10, false); },
         {10, 10},
         {16, 18}},
        {"coinciding points stay", {5, 5}, {5, 5}, [](auto& e) { e.SetLength(10, false); }, {5, 5}, {5, 5}},
        {"length of no number", {0, 0}, {10, 0}, [](auto& e) { e.SetLength(std::nan(""), false); }, {0, 0}, {10, 0}},
    };
    for (const auto& c : cases) {
        Symbol(CQuorvantelixDraw::kKindNone, c.start, c.end);
        c.change(probe);
        EXPECT_EQ(probe.GetStart(), c.newStart) << c.name;
        EXPECT_EQ(probe.GetEnd(), c.newEnd) << c.name;
    }
    // Coinciding points: nothing is recorded or sent either.
    Symbol(406, {5, 5}, {5, 5});
    // A line of length 0 has no direction to stretch along, and scaling by new over old length
    // would divide by zero. The call must do nothing, even with a rebuild asked for.
    probe.SetLength(10, true);
    EXPECT_TRUE(view.snapshots.empty());
    EXPECT_TRUE(view.changed.empty());
    EXPECT_EQ(probe.loads, 0);
    // SetLength notifies, and rebuilds when asked.
    Symbol(406, {0, 0}, {10, 0});
    probe.SetLength(20, true);
    EXPECT_EQ(view.changed, std::vector<std::int32_t>{7});
    EXPECT_EQ(probe.loads, 1);
}

// The new length comes from the bitmap's width of 25, not from the line's old length of 10.
// SetBitmaps takes the sizes separately from the images, so empty images are enough here.
TEST_F(CQuorvantelixDrawTest, ScaleLengthTakesTheBitmapWidthPlusOne) {
    Symbol(406, {0, 0}, {10, 0});
    probe.SetBitmaps({}, {}, 25, 20);
    probe.ScaleLength(0.5);
    EXPECT_EQ(probe.GetEnd(), (Point{13, 0})) << "trunc(12.5) + 1";
    EXPECT_EQ(probe.loads, 1);
}

// The move is worked out from the region and applied to both points, each axis on its own. A left
// edge at -5 needs 15 + 5 = 20 to stand at 15; a right edge at 110 needs 85 - 110 = -25 to stand
// at 85. An edge exactly on the border counts as inside.
TEST_F(CQuorvantelixDrawTest, KeepInsideEndsFifteenUnitsInsideTheEdgeCrossed) {
    struct Case {
        const char* name;
        Rect region;
        Point moved; // of the start point
    } cases[] = {
        {"inside", {10, 10, 90, 90}, {0, 0}},
        {"across the left edge", {-5, 10, 20, 20}, {20, 0}},
        {"across the right edge", {80, 10, 110, 20}, {-25, 0}},
        {"across the top and the right", {80, -2, 105, 20}, {-20, 17}},
        {"across the bottom", {10, 90, 20, 101}, {0, -16}},
        {"wider than the rectangle: the left edge wins", {-10, 10, 130, 20}, {25, 0}},
        {"touching the edges", {0, 0, 100, 100}, {0, 0}},
    };
    for (const auto& c : cases) {
        Symbol(406, {50, 50}, {60, 50});
        probe.SetRegionRect(c.region);
        probe.KeepInside({0, 0, 100, 100});
        EXPECT_EQ(probe.GetStart(), (Point{50 + c.moved.x, 50 + c.moved.y})) << c.name;
        EXPECT_EQ(probe.GetEnd(), (Point{60 + c.moved.x, 50 + c.moved.y})) << c.name;
        EXPECT_TRUE(view.changed.empty()) << c.name;
        EXPECT_EQ(probe.loads, 0) << "same angle and length: the region moves along, " << c.name;
    }
    Symbol(406, {50, 50}, {60, 50});
    probe.SetRegionRect({-10, 10, 130, 20});
    probe.KeepInside({0, 0, 100, 100});
    EXPECT_EQ(probe.GetRegionBox(), (Rect{15, 10, 155, 20})) << "its right edge stays outside";
}

// The calls build on one another, so their order matters. The right edge goes from 95 to 99 and
// then 100, and touching the bound already returns true. A step is not cut short at the bound:
// from a left edge at 55, a step of 56 lands on -1.
TEST_F(CQuorvantelixDrawTest, ShiftsMoveByTheStepAndReportReachingTheBound) {
    const Rect bound{0, 0, 100, 100};
    Symbol(406, {50, 50}, {60, 50});
    probe.SetRegionRect({50, 40, 95, 50});
    EXPECT_FALSE(probe.ShiftHorizontally(1, bound, 4));
    EXPECT_EQ(probe.GetStart(), (Point{54, 50}));
    EXPECT_EQ(view.changed, std::vector<std::int32_t>{7}) << "a shift notifies";
    EXPECT_TRUE(probe.ShiftHorizontally(1, bound, 1)) << "the box reaches 100";
    // The question concerns the side named by the direction: at this point the box touches 100 on
    // the right, but its left edge is at 55, so the opposite direction answers false.
    EXPECT_TRUE(probe.ShiftHorizontally(1, bound, CQuorvantelixDraw::kNoStep));
    EXPECT_EQ(probe.GetStart(), (Point{55, 50})) << "the no-step only asks";
    EXPECT_FALSE(probe.ShiftHorizontally(-1, bound, CQuorvantelixDraw::kNoStep));
    EXPECT_TRUE(probe.ShiftHorizontally(-1, bound, 56));
    EXPECT_EQ(probe.GetRegionBox().left, -1);

    EXPECT_FALSE(probe.ShiftVertically(-1, bound, 30));
    EXPECT_EQ(probe.GetStart(), (Point{-1, 20}));
    EXPECT_TRUE(probe.ShiftVertically(-1, bound, 10));
    EXPECT_FALSE(probe.ShiftVertically(1, bound, 89));
    EXPECT_TRUE(probe.ShiftVertically(1, bound, 1));
    EXPECT_EQ(probe.GetRegionBox().bottom, 100);
    EXPECT_EQ(probe.loads, 0);
}

// A refused move leaves the element where it was instead of going part of the way. With a box from
// 10 to 20, +79 ends at 99 and is allowed, while +80 ends at 100 and is refused; KeepInside
// accepts a box ending there.
TEST_F(CQuorvantelixDrawTest, MoveByIfInsideCountsLeftAndTopInRightAndBottomOut) {
    struct Case {
        const char* name;
        std::int32_t dx, dy;
        bool moves;
    } cases[] = {
        {"well inside", 5, 5, true},
        {"onto the left and top edges", -10, -10, true},
        {"past the left edge", -11, 0, false},
        {"past the top edge", 0, -11, false},
        {"right edge just inside", 79, 0, true},
        {"onto the right edge", 80, 0, false},
        {"onto the bottom edge", 0, 80, false},
    };
    for (const auto& c : cases) {
        Symbol(406, {10, 10}, {20, 10});
        probe.SetRegionRect({10, 10, 20, 20});
        EXPECT_EQ(probe.MoveByIfInside(c.dx, c.dy, {0, 0, 100, 100}), c.moves) << c.name;
        EXPECT_EQ(probe.GetStart(), (c.moves ? Point{10 + c.dx, 10 + c.dy} : Point{10, 10})) << c.name;
        EXPECT_TRUE(view.changed.empty()) << c.name;
    }
}

TEST_F(CQuorvantelixDrawTest, RotateTurnsAboutTheRegionCentre) {
    // A symbol drawn at scale 1 whatever the project's symbol size.
    Symbol(641, {10, 50}, {30, 50});
    // With this flag the probe's load also builds a region from the line, which Rotate needs
    // because it turns about the region's centre.
    probe.regionFromLine = true;
    probe.LoadSymbolBitmap(); // region (10, 50, 31, 51), centre (20, 51)
    Reset();
    probe.Rotate(0);
    EXPECT_EQ(probe.GetEnd(), (Point{30, 50}));
    EXPECT_TRUE(view.snapshots.empty());
    EXPECT_TRUE(view.changed.empty());

    // A quarter turn points the line up: cos·20 + 0.5 and −sin·20 + 0.5 give 0
    // and −19 (−19.5 truncated toward zero). The rebuilt region (10, 31, 11, 51)
    // had its centre at (10, 41): the element moves back by (10, 10), region and
    // all. Then the symbol's default length (its width of 19, plus one) gives
    // the lost unit back, from the moved start (20, 60).
    const ScopedSymbolResources resources({{641, platform::Bitmap(19, 12)}});
    probe.Rotate(std::numbers::pi / 2);
    // One load is for the turned line and one for the default length. The move back between them
    // keeps length and angle, so it just carries the region along.
    EXPECT_EQ(probe.loads, 2);
    EXPECT_EQ(probe.GetStart(), (Point{20, 60}));
    EXPECT_EQ(probe.GetEnd(), (Point{20, 40}));
    EXPECT_EQ(probe.GetRegionBox(), (Rect{20, 40, 21, 61}));
    EXPECT_EQ(view.changed, (std::vector<std::int32_t>{7, 7, 7}));
    EXPECT_EQ(view.snapshots, std::vector<std::int32_t>{7});
}

// The y axis points down, so an end above the start has angle π/2, and straight down is 3π/2
// rather than -π/2. The slope is dy/dx with the screen's signs, so up and to the right gives
// -10/10 = -1. A vertical line gives an infinity that takes its sign from dy.
TEST_F(CQuorvantelixDrawTest, AngleAndSlopeOfTheLine) {
    struct Case {
        Point end;
        double angle, slope;
    } cases[] = {
        {{10, 0}, 0, 0},
        {{0, -10}, std::numbers::pi / 2, -INFINITY},
        {{0, 10}, 3 * std::numbers::pi / 2, INFINITY},
        {{-10, 0}, std::numbers::pi, -0.0},
        {{10, -10}, std::numbers::pi / 4, -1},
    };
    for (const auto& c : cases) {
        Symbol(CQuorvantelixDraw::kKindNone, {0, 0}, c.end);
        EXPECT_DOUBLE_EQ(probe.GetAngle(), c.angle) << c.end.x << "," << c.end.y;
        EXPECT_DOUBLE_EQ(probe.GetSlope(), c.slope) << c.end.x << "," << c.end.y;
    }
}

// The source gets values away from the defaults, so a member left out of the copying would show
// its default. Its page index is set as well, since an element on a page is one whose setters
// record snapshots.
TEST_F(CQuorvantelixDrawTest, ACopyDuplicatesEverythingAndRecordsNothing) {
    ProbeElement source;
    source.SetKindId(406, false, false);
    source.SetPoints({1, 2}, {3, 4}, false, false);
    source.SetId(12, false);
    source.SetPageIndex(0);
    source.SetTypeName(L"Stopcontact", false);
    source.SetMirrored(true, false);
    source.SetTextSize(14);
    source.SetGroupNumber(3);
    source.SetColour(platform::Rgb(10, 20, 30));
    source.SetDesignName(L"Kast", false);
    source.SetDesignRow(2, false);
    source.SetDesignColumn(5, false);
    source.SetRegionRect({1, 2, 30, 40});
    source.SetBitmaps(CDisplayedBitmap(platform::Bitmap(4, 3, platform::kBlack), {1, 2}),
                      CDisplayedBitmap(platform::Bitmap(2, 5), {7, 8}), 4, 3);
    Reset();

    ProbeElement copy(source);
    EXPECT_TRUE(view.snapshots.empty()) << "a copy on a page records nothing";
    EXPECT_FALSE(UndoRecordingSuspended);
    std::wstring a, b;
    source.WriteLine(a);
    source.WriteFloorplanLine(a);
    copy.WriteLine(b);
    copy.WriteFloorplanLine(b);
    EXPECT_EQ(b, a);
    EXPECT_EQ(copy.GetKindId(), 406);
    EXPECT_EQ(copy.GetPageIndex(), 0);
    EXPECT_EQ(copy.GetColour(), platform::Rgb(10, 20, 30));
    EXPECT_EQ(copy.GetDesignName(), L"Kast");
    EXPECT_EQ(copy.GetDesignRow(), 2);
    EXPECT_EQ(copy.GetDesignColumn(), 5);
    EXPECT_EQ(copy.DesignWidthText(), L"0") << "an empty width is copied as a number";
    EXPECT_EQ(copy.Region(), source.Region());
    EXPECT_EQ(copy.BitmapWidth(), 4);
    EXPECT_EQ(copy.BitmapHeight(), 3);
    EXPECT_EQ(copy.Displayed().GetPixel(0, 0), platform::kBlack);
    EXPECT_EQ(copy.Displayed().GetAnchor(), (Point{1, 2}));
    EXPECT_EQ(copy.GetBitmapSize(), (Point{1, 2}));
    EXPECT_EQ(copy.Icon().Height(), 5);
    EXPECT_EQ(copy.Icon().GetAnchor(), (Point{0, 0})) << "the icon's anchor is not copied";
    EXPECT_EQ(copy.loads, 0);

    // A fixed construction's copy carries no bitmaps.
    source.SetKindId(CQuorvantelixDraw::kKindFixedConstruction, false, false);
    // The source still holds both bitmaps, so the empty ones in this copy follow from the kind
    // alone. The sizes keep their default of -1, while the region is copied all the same.
    ProbeElement fixed(source);
    EXPECT_TRUE(fixed.Displayed().IsEmpty());
    EXPECT_TRUE(fixed.Icon().IsEmpty());
    EXPECT_EQ(fixed.BitmapWidth(), -1.0);
    EXPECT_EQ(fixed.BitmapHeight(), -1.0);
    EXPECT_EQ(fixed.Region(), source.Region());
}

// A copy that makes another copy on its way, as derived copies do: the inner
// copy puts back the suspension it found, so the outer copy's setters after it
// still record nothing (a snapshot of a half-made copy would be a wrong undo).
class NestedCopy : public CQuorvantelixDraw {
public:
    NestedCopy() = default;
    // Starts from the base's default constructor, so the copying is done by the setters below,
    // under a suspension that lasts until this constructor ends.
    NestedCopy(const NestedCopy& other) : CQuorvantelixDraw() {
        const UndoRecordingSuspension suspension;
        // With id and page set first, the element counts as placed when SetTypeName runs, so that
        // setter would record a snapshot if the suspension had been lost.
        SetId(other.GetId(), false);
        SetPageIndex(other.GetPageIndex());
        CQuorvantelixDraw inner(other);
        // Read once the inner copy is complete: a copy constructor that simply switched the
        // suspension off at its end would leave false here.
        suspendedAfterInner = UndoRecordingSuspended;
        SetTypeName(L"changed in the copy", false);
    }
    bool suspendedAfterInner = false;
};

TEST_F(CQuorvantelixDrawTest, ACopyInsideACopyKeepsTheOuterSuspension) {
    NestedCopy source;
    source.SetId(3, false);
    source.SetPageIndex(0);
    NestedCopy copy(source);
    EXPECT_TRUE(copy.suspendedAfterInner);
    EXPECT_TRUE(view.snapshots.empty()) << "the outer copy's setter recorded nothing";
    EXPECT_FALSE(UndoRecordingSuspended);
}

} // namespace
