/*
 * Checks how box components are placed, hit, linked to a feeder and drawn on the design strip. A
 * component is anchored by its start point alone, at the bottom centre of its symbol, and its end
 * point stays (-1, -1); its region and link geometry follow from that anchor and the symbol's
 * size. The first fixture sets up one component and empties the recorded changes, so a test sees
 * just its own. The second puts in a symbol of known size, which lets positions be worked out by
 * hand. The language setting and the deferred texts are shared, so tests reset them between cases.
 */
#include "model/CBoxObject.h"

#include "common/SymbolResources.h"
#include "model/DiagramFixture.h"
#include "settings/Config.h"

#include <gtest/gtest.h>

namespace {

using platform::Point;
using platform::Rect;

// A box component that shows its diagram icon.
class TestBox : public CBoxObject {
public:
    // A kind without a diagram icon gives an empty size, which is what the icon test compares
    // with.
    platform::Size IconSize() const { return {GetIconBitmap().Width(), GetIconBitmap().Height()}; }
    double BitmapWidth() const { return bitmapWidth_; }
    double BitmapHeight() const { return bitmapHeight_; }
};

class CBoxObjectTest : public PlacedSymbolTest {
protected:
    // A component of the kind at the point, on page 0 with an id, symbol loaded.
    TestBox& Component(std::int32_t kind, Point at, const std::wstring& typeName = L"") {
        // The type name and the points are set before the kind, because SetKindId is the call that
        // loads the symbol here and the region is expected to be ready afterwards.
        box.SetTypeName(typeName, false);
        box.SetId(70, false);
        box.SetPageIndex(0);
        box.SetPoints(at, {-1, -1}, false, false);
        box.SetKindId(kind, true, false);
        // Setting up may itself leave history, snapshots and change notices, so they are emptied
        // last and the tests can count from zero.
        History().ClearHistory();
        symbols.snapshots.clear();
        symbols.changed.clear();
        return box;
    }

    TestBox box;
};

TEST_F(CBoxObjectTest, TheSymbolStandsOnItsBottomCentre) {
    const platform::Size size = SymbolResourceSize(430);
    // With a missing resource the size would be 0 by 0 and the comparisons below could pass
    // without showing anything, so the test stops here.
    ASSERT_GT(size.cx, 0);
    Component(430, {200, 300});
    // This is the distance from the symbol's top left corner to its anchor, so x is half the width
    // while y is the full height.
    EXPECT_EQ(box.GetBitmapSize(), (Point{size.cx / 2, size.cy}));
    EXPECT_EQ(box.BitmapWidth(), size.cx);
    EXPECT_EQ(box.BitmapHeight(), size.cy);
    // The right edge is the left edge plus the full width, not the anchor plus half. For an odd
    // width such as 41, half is 20, and the region runs from 180 to 221.
    EXPECT_EQ(box.GetRegionBox(), (Rect{200 - size.cx / 2, 300 - size.cy, 200 - size.cx / 2 + size.cx, 300}));

    box.SetPoints({210, 310}, {-1, -1}, false, false);
    // The region is rebuilt explicitly after the points were set, and must then stand on the new
    // anchor.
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

// The result is -1 for the body, 1 for the top band and 0 for neither. The band covers rows 0 to
// 30 and counts for devices, supplies and the two gateways, but not for other modules such as 645.
// The right and bottom edges lie outside, so x = 40 and y = 100 miss.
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

// The anchor is held 25 from the left edge, 40 from the top and 50 from the right, and may lie on
// the bottom edge itself. For this area that allows x from 125 to 850 and y from 90 to 700.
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
        // Placing gives two change notices, where MoveStartBy in the next test gives one. The
        // set-up at the start of each case empties the list, so the count does not build up.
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
    // A surge protector exports its label alone, although the circuit name is still set.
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
    // Assignment and copy construction are both covered. Neither may leave a snapshot or a history
    // step, though the target has an id and a page of its own.
    target = box;
    CBoxObject copy(box);
    EXPECT_EQ(target.GetLabel(), L"hal");
    EXPECT_EQ(copy.GetLabel(), L"hal");
    EXPECT_EQ(copy.GetRegionBox(), box.GetRegionBox());
    EXPECT_TRUE(symbols.snapshots.empty());
    EXPECT_TRUE(History().BuildingStep().IsEmpty());
}

// Links and design strips: components with a symbol of 40 by 60, texts 6 units a character.
class BoxDrawingTest : public DiagramTest {
protected:
    BoxDrawingTest() {
        for (TestBox* e : {&box, &feeder}) {
            e->SetPageIndex(3);
        }
        box.SetId(70, false);
        feeder.SetId(71, false);
        // Both components share x = 200 with the feeder 200 higher, so the link between them is a
        // vertical line and points beside it are easy to choose.
        box.SetPoints({200, 400}, {-1, -1}, false, false);
        feeder.SetPoints({200, 200}, {-1, -1}, false, false);
        box.SetKindId(430, true, false);
        feeder.SetKindId(430, true, false);
    }

    // This member must stay declared before the two components: it is built before them, so the
    // symbol is in place when the constructor loads it, and it is destroyed after them.
    ScopedSymbolResources symbol{{{430, platform::Bitmap(40, 60)}}};
    TestBox box;
    TestBox feeder;
};

TEST_F(BoxDrawingTest, LinkRegionsAtTheirEdges) {
    box.RebuildLinkRegion(&feeder, L"", true);
    EXPECT_TRUE(box.GetLinkRegion().IsEmpty()) << "no link text, no link";
    EXPECT_FALSE(box.HitTestLink({200, 410}));

    // Ten characters: f = 22, the text's area 27 to each side and 34 deep.
    box.RebuildLinkRegion(nullptr, L"A:B1234567", false);
    EXPECT_EQ(box.GetLinkRegion().BoundingBox(), (Rect{173, 400, 227, 434}));
    struct Case {
        Point p;
        bool in;
    } cases[] = {{{173, 400}, true},  {{226, 433}, true},  {{172, 410}, false},
                 {{227, 410}, false}, {{200, 399}, false}, {{200, 434}, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(box.HitTestLink(c.p), c.in) << c.p.x << "," << c.p.y;
    }
    box.RebuildLinkRegion(&feeder, L"A:B1234567", false);
    EXPECT_EQ(box.GetLinkRegion().BoundingBox(), (Rect{173, 400, 227, 434})) << "not linked: the text's area";

    // Linked: a band along the line up to the feeder's top centre (200, 140).
    box.RebuildLinkRegion(&feeder, L"A:B1", true);
    EXPECT_TRUE(box.HitTestLink({200, 300}));
    EXPECT_TRUE(box.HitTestLink({200, 150}));
    EXPECT_FALSE(box.HitTestLink({220, 300}));
    EXPECT_FALSE(box.HitTestLink({200, 120}));
    EXPECT_FALSE(box.HitTestLink({200, 420}));
}

// The name Tellerkast is translated for display, while a circuit reference is shown in full, with
// its box. The text is centred under the anchor: the English name has 19 characters, is 114 wide
// and starts at 143.
TEST_F(BoxDrawingTest, AnUnlinkedComponentShowsItsFeedersNameUnderAnArrow) {
    // The settings are released before and after the loop, so an earlier language does not affect
    // the test and the last one set here does not reach later tests.
    Config::ReleaseInstance();
    for (const auto& [language, text] : {std::pair<const wchar_t*, const wchar_t*>{L"EN", L"Circuit Breaker Box"},
                                         std::pair<const wchar_t*, const wchar_t*>{L"NL", L"Tellerkast"},
                                         std::pair<const wchar_t*, const wchar_t*>{L"FR", L"Coffret de Comptage"}}) {
        Config::Instance()->SetLanguage(language);
        DeferredTexts().clear();
        box.DrawLink(nullptr, L"Tellerkast", true, dc);
        const std::int32_t width = 6 * static_cast<std::int32_t>(std::wstring(text).size());
        ASSERT_EQ(Texts(), (std::vector<QueuedText>{{200 - width / 2, 418, text}})) << testing::PrintToString(language);
        EXPECT_EQ(DeferredTexts()[0].pageNumber, 3);
        EXPECT_EQ(DeferredTexts()[0].elementId, 70);
    }
    Config::ReleaseInstance();

    DeferredTexts().clear();
    box.DrawLink(nullptr, L"A:B12", false, dc);
    EXPECT_EQ(Texts(), (std::vector<QueuedText>{{185, 418, L"A:B12"}}));
    EXPECT_EQ(dc.GetPen(), platform::Pen::Dashed(platform::kBlack));

    DeferredTexts().clear();
    box.DrawLink(&feeder, L"A:B12", true, dc);
    EXPECT_TRUE(Texts().empty()) << "a line to the feeder carries no text";
    EXPECT_EQ(sheet.GetPixel(200, 300), platform::kBlack);
}

TEST_F(BoxDrawingTest, TheDesignStripWrapsItsTextsByCharacters) {
    box.SetCircuitName(L"A:B12", false);
    box.SetLabel(L"keuken", false);
    struct Case {
        const char* name;
        std::int32_t kind;
        std::int32_t designWidth;
        std::int32_t height;
        std::vector<QueuedText> texts;
    } cases[] = {
        // Two modules of 20 before the limit of 150 (a third would reach it): 40 wide.
        // The reference is bold at 200 / 4 = 50 (25 a character), the label at 200 / 6 = 33 (17 a character).
        {"wrapped, the rest dropped",
         430,
         5,
         200,
         {{107, 10, L"B"}, {107, 60, L"1"}, {107, 110, L"2"}, {103, 160, L"ke"}}},
        {"narrower than a character: one a line",
         430,
         0,
         200,
         {{88, 10, L"B"}, {88, 60, L"1"}, {88, 110, L"2"}, {92, 160, L"k"}}},
        {"no reference for a surge protector", 706, 5, 200, {{103, 10, L"ke"}, {103, 43, L"uk"}, {103, 76, L"en"}}},
    };
    // Characters are centred on the strip's width. With 40 units one bold character of 25 fits and
    // starts at 107, and two label characters take 34 and start at 103. With no width the text is
    // centred on x = 100, so the bold one starts at 88. In the first case the reference uses three
    // rows of 50, leaving room for a single label row.
    for (const auto& c : cases) {
        DeferredTexts().clear();
        box.SetKindId(c.kind, false, false);
        box.SetDesignWidth(c.designWidth, false);
        box.DrawDesignLabel(19.6, 100, 0, c.height, 150, dc);
        EXPECT_EQ(Texts(), c.texts) << c.name;
    }
    DeferredTexts().clear();
    box.SetKindId(430, false, false);
    // A quarter of 710 would be 177, but the reference is held at a height of 155. The label still
    // gets a sixth, 118.
    box.DrawDesignLabel(19.6, 100, 0, 710, 150, dc);
    ASSERT_GE(DeferredTexts().size(), 2u);
    EXPECT_EQ(DeferredTexts().front().height, 155);
    EXPECT_TRUE(DeferredTexts().front().bold);
    EXPECT_EQ(DeferredTexts().back().height, 118);
    EXPECT_FALSE(DeferredTexts().back().bold);
}

} // namespace
