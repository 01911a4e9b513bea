#include "model/CBoxObject.h"

#include "model/PlacedSymbolFixture.h"
#include "pages/SymbolResources.h"

#include <gtest/gtest.h>

namespace {

using platform::Point;
using platform::Rect;

// A box component that shows its diagram icon.
class TestBox : public CBoxObject {
public:
    platform::Size IconSize() const { return {iconBitmap_.Width(), iconBitmap_.Height()}; }
    double BitmapWidth() const { return bitmapWidth_; }
    double BitmapHeight() const { return bitmapHeight_; }
};

class CBoxObjectTest : public PlacedSymbolTest {
protected:
    // A component of the kind at the point, on page 0 with an id, symbol loaded.
    TestBox& Component(std::int32_t kind, Point at, const std::wstring& typeName = L"") {
        box.SetTypeName(typeName, false);
        box.SetId(70, false);
        box.SetPageIndex(0);
        box.SetPoints(at, {-1, -1}, false, false);
        box.SetKindId(kind, true, false);
        History().ClearHistory();
        symbols.snapshots.clear();
        symbols.changed.clear();
        return box;
    }

    TestBox box;
};

TEST_F(CBoxObjectTest, TheSymbolStandsOnItsBottomCentre) {
    const platform::Size size = SymbolResourceSize(430);
    ASSERT_GT(size.cx, 0);
    Component(430, {200, 300});
    EXPECT_EQ(box.GetBitmapSize(), (Point{size.cx / 2, size.cy}));
    EXPECT_EQ(box.BitmapWidth(), size.cx);
    EXPECT_EQ(box.BitmapHeight(), size.cy);
    EXPECT_EQ(box.GetRegionBox(), (Rect{200 - size.cx / 2, 300 - size.cy, 200 - size.cx / 2 + size.cx, 300}));

    box.SetPoints({210, 310}, {-1, -1}, false, false);
    box.RebuildHitRegion();
    EXPECT_EQ(box.GetRegionBox(), (Rect{210 - size.cx / 2, 310 - size.cy, 210 - size.cx / 2 + size.cx, 310}));
}

TEST_F(CBoxObjectTest, TheDiagramIconFollowsTheKind) {
    struct Case {
        const char* name;
        std::int32_t kind;
        const wchar_t* typeName;
        std::int32_t icon;
    } cases[] = {
        {"circuit breaker", 430, L"", 535},       {"residual-current device", 431, L"", 620},
        {"surge protector", 706, L"", 708},       {"controller", 533, L"Controller", 539},
        {"supply", 648, L"Voeding", 609},         {"other external component", 630, L"Contactor", -1},
        {"home-automation module", 645, L"", -1},
    };
    for (const auto& c : cases) {
        Component(c.kind, {100, 100}, c.typeName);
        const platform::Size expected = c.icon == -1 ? platform::Size{} : SymbolResourceSize(c.icon);
        EXPECT_EQ(box.IconSize(), expected) << c.name;
    }
}

TEST_F(CBoxObjectTest, AMissingSymbolLeavesEverythingEmpty) {
    Component(999, {100, 100});
    EXPECT_EQ(box.GetBitmapSize(), (Point{0, 0}));
    EXPECT_EQ(box.BitmapWidth(), 0);
    EXPECT_EQ(box.GetRegionBox(), Rect{});
}

TEST_F(CBoxObjectTest, PartsOfTheSymbolAtTheirEdges) {
    // A region of 40 by 100 from (0, 0): the body from y = 31, the top band above y = 69.
    struct Case {
        const char* name;
        std::int32_t kind;
        Point p;
        std::int32_t expected;
    } cases[] = {
        {"body, first row", 430, {0, 31}, -1},
        {"body, last pixel", 430, {39, 99}, -1},
        {"right edge is outside", 430, {40, 50}, 0},
        {"bottom edge is outside", 430, {10, 100}, 0},
        {"top band of a device", 430, {0, 0}, 1},
        {"top band, last row", 430, {10, 30}, 1},
        {"top band of a supply", 648, {10, 10}, 1},
        {"top band of a gateway", 659, {10, 10}, 1},
        {"top band of a DALI gateway", 662, {10, 10}, 1},
        {"top of another module", 645, {10, 10}, 0},
        {"body of another module", 645, {10, 40}, -1},
        {"above the symbol", 430, {10, -1}, 0},
    };
    for (const auto& c : cases) {
        ProbeElement e;
        e.SetKindId(c.kind, false, false);
        e.SetRegionRect({0, 0, 40, 100});
        EXPECT_EQ(e.HitTestBoxParts(c.p.x, c.p.y), c.expected) << c.name;
    }
    ProbeElement small;
    small.SetKindId(430, false, false);
    small.SetRegionRect({0, 0, 40, 20});
    EXPECT_EQ(small.HitTestBoxParts(10, 10), 0) << "a symbol lower than the band has neither part";
}

TEST_F(CBoxObjectTest, PlacingKeepsTheComponentInsideTheArea) {
    const Rect area{100, 50, 900, 700};
    struct Case {
        const char* name;
        Point p;
        Point expected;
    } cases[] = {
        {"inside", {400, 300}, {400, 300}},
        {"above the area", {400, 10}, {400, 90}},
        {"below the area", {400, 800}, {400, 700}},
        {"left of the area", {50, 300}, {125, 300}},
        {"beyond the right edge", {1000, 300}, {850, 300}},
        {"on the corner limits", {125, 90}, {125, 90}},
    };
    for (const auto& c : cases) {
        Component(430, {0, 0});
        box.PlaceInArea(area, c.p);
        EXPECT_EQ(box.GetStart(), c.expected) << c.name;
        EXPECT_EQ(box.GetEnd(), (Point{-1, -1})) << c.name;
        EXPECT_EQ(symbols.changed.size(), 2u) << c.name;
        EXPECT_EQ(box.GetRegionBox().bottom, c.expected.y) << c.name << ": the region moved with it";
    }
}

TEST_F(CBoxObjectTest, MovingTheStartPoint) {
    Component(430, {100, 100});
    box.MoveStartBy(5, -7);
    EXPECT_EQ(box.GetStart(), (Point{105, 93}));
    EXPECT_EQ(box.GetEnd(), (Point{-1, -1}));
    EXPECT_EQ(box.GetRegionBox().bottom, 93);
    EXPECT_EQ(symbols.changed, std::vector<std::int32_t>{70});
}

TEST_F(CBoxObjectTest, LabelExportText) {
    Component(430, {0, 0});
    box.SetCircuitName(L"A:B3", false);
    box.SetLabel(L"keuken", false);
    EXPECT_EQ(box.GetLabelExportText(), L"B3;keuken") << "the reference as shown: box A is left out";
    box.SetKindId(706, false, false);
    EXPECT_EQ(box.GetLabelExportText(), L"keuken");
}

TEST_F(CBoxObjectTest, CopyingAComponentRecordsNothing) {
    Component(430, {100, 100});
    box.SetLabel(L"hal", false);
    History().ClearHistory();
    symbols.snapshots.clear();
    TestBox target;
    target.SetId(71, false);
    target.SetPageIndex(0);
    target = box;
    CBoxObject copy(box);
    EXPECT_EQ(target.GetLabel(), L"hal");
    EXPECT_EQ(copy.GetLabel(), L"hal");
    EXPECT_EQ(copy.GetRegionBox(), box.GetRegionBox());
    EXPECT_TRUE(symbols.snapshots.empty());
    EXPECT_TRUE(History().BuildingStep().IsEmpty());
}

} // namespace
