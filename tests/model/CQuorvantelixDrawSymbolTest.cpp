// The symbol a drawn element builds from its kind's bitmap, its hit band, its
// default length and the region helpers, against a fixed table of resources so
// that the sizes do not depend on the artwork.
#include "model/CQuorvantelixDraw.h"

#include "common/SymbolResources.h"
#include "model/ModelFixture.h"
#include "project/ProjectTestFixture.h"

#include <gtest/gtest.h>

#include <numbers>
#include <vector>

namespace {

using platform::Bitmap;
using platform::Point;
using platform::Rect;

// What black turns into when a symbol is scaled at 50 %; at 60 % it stays black.
constexpr platform::Colour kGrey = platform::Rgb(175, 175, 175);

// The base's own symbol code, with its results in view.
class SymbolElement : public CQuorvantelixDraw {
public:
    const CDisplayedBitmap& Displayed() const { return GetDisplayedBitmap(); }
    const CDisplayedBitmap& Icon() const { return GetIconBitmap(); }
    double BitmapWidth() const { return bitmapWidth_; }
    double BitmapHeight() const { return bitmapHeight_; }
};

// One element is reused from case to case, so its state carries over: Loaded renews kind, points,
// mirror and type name, while colour and id last until a test changes them. Members are destroyed
// in reverse order, so the element goes before the resource table and the project.
class CQuorvantelixDrawSymbolTest : public ModelTest {
protected:
    CQuorvantelixDrawSymbolTest() {
        // The members are built by now, so the project is there to write to. At 100 % a sized
        // symbol keeps the size of its resource, which is the state the tests start from.
        project.Write("ProjectData.log", "Formaat: 100\r\n");
        view.page.clear();
    }

    // An element of the kind on the line, its symbol loaded, nothing recorded yet.
    SymbolElement& Loaded(std::int32_t kind, Point start, Point end, bool mirrored = false,
                          const std::wstring& typeName = L"") {
        element.SetKindId(kind, false, false);
        element.SetPoints(start, end, false, false);
        element.SetMirrored(mirrored, false);
        element.SetTypeName(typeName, false);
        // Comes last because the result depends on the four values set above: the kind picks the
        // bitmap, the points give length and direction, the mirror flips it and the type name can
        // lengthen the band. Loading may also move the end of the line, so the end passed in is
        // not always the one found afterwards.
        element.LoadSymbolBitmap();
        return element;
    }

    OpenProjectFixture project;
    // A sized socket outlet and light point, an unsized switch, the floor-plan
    // fittings, and an icon; all black, so that scaling keeps them dark.
    ScopedSymbolResources resources{{
        {406, Bitmap(20, 10, platform::kBlack)},
        {405, Bitmap(20, 10, platform::kBlack)},
        {641, Bitmap(25, 20, platform::kBlack)},
        {377, Bitmap(40, 10, platform::kBlack)},
        {379, Bitmap(20, 12, platform::kBlack)},
        {381, Bitmap(20, 8, platform::kBlack)},
        {796, Bitmap(15, 15, platform::kBlack)},
        {536, Bitmap(7, 9, platform::kBlack)},
    }};
    SymbolElement element;
};

TEST_F(CQuorvantelixDrawSymbolTest, TheBitmapIsScaledOrStretchedAndTheLineTakesItsWidth) {
    struct Case {
        const char* name;
        std::int32_t format;
        std::int32_t kind;
        Point size;   // of the displayed bitmap
        Point anchor; // its anchor
        platform::Colour pixel;
        std::int32_t length; // of the line afterwards, from 50
        Rect band;
    } cases[] = {
        {"sized at 100 %: the resource as it is",
         100,
         406,
         {20, 10},
         {0, 10},
         platform::kBlack,
         20,
         {100, 90, 120, 100}},
        {"sized at 60 %: scaled, colours kept", 60, 406, {12, 6}, {0, 6}, platform::kBlack, 12, {100, 94, 112, 100}},
        {"sized at 50 %: scaled and grey", 50, 406, {10, 5}, {0, 5}, kGrey, 10, {100, 94, 110, 100}},
        {"a size of 0 (an unreadable \"Formaat:\"): the default 70 %, no symbol shrunk to nothing",
         0,
         406,
         {14, 7},
         {0, 7},
         platform::kBlack,
         14,
         {100, 93, 114, 100}},
        {"a size below 0: the default too", -20, 406, {14, 7}, {0, 7}, platform::kBlack, 14, {100, 93, 114, 100}},
        {"unsized: stretched to the line", 0, 641, {50, 40}, {0, 40}, platform::kBlack, 50, {100, 60, 150, 100}},
        {"no resource: no bitmap, no stretch, the length kept",
         100,
         642,
         {0, 0},
         {0, 0},
         platform::kInvalidColour,
         50,
         {100, 94, 150, 100}},
    };
    for (const auto& c : cases) {
        ProjectData().SetFormat(c.format);
        view.changed.clear();
        SymbolElement& e = Loaded(c.kind, {100, 100}, {150, 100});
        EXPECT_EQ((Point{e.Displayed().Width(), e.Displayed().Height()}), c.size) << c.name;
        EXPECT_EQ(e.GetBitmapSize(), c.anchor) << c.name;
        EXPECT_EQ(e.Displayed().GetPixel(1, 1), c.pixel) << c.name;
        EXPECT_EQ(e.GetEnd(), (Point{100 + c.length, 100})) << c.name;
        EXPECT_EQ(e.GetRegionBox(), c.band) << c.name;
    }
    // The resource's own size is kept, unscaled, and taking the symbol's width notifies.
    ProjectData().SetFormat(50);
    view.changed.clear();
    element.SetId(7, false);
    SymbolElement& e = Loaded(406, {100, 100}, {150, 100});
    EXPECT_EQ(e.BitmapWidth(), 20);
    EXPECT_EQ(e.BitmapHeight(), 10);
    // Exactly one entry: the setters called by Loaded add none, so the 7 comes from shortening the
    // line from 50 to 10.
    EXPECT_EQ(view.changed, std::vector<std::int32_t>{7});
    // The reference e is to the same element, so this also checks that a kind without a resource
    // clears the sizes left by 406.
    Loaded(642, {100, 100}, {150, 100});
    EXPECT_EQ(e.BitmapWidth(), 0);
    EXPECT_EQ(e.BitmapHeight(), 0);
    EXPECT_TRUE(e.Icon().IsEmpty());
}

// A symbol's band lies on one side of its line and changes sides with the mirror; the fittings
// have it on both sides, so the mirrored window keeps its band. For the symbol pointing up, the
// line first shrinks from 50 to 20 and ends at y 80, and the 10 of its height lie between x 90 and
// 100.
TEST_F(CQuorvantelixDrawSymbolTest, TheBandDependsOnTheKindTheMirrorAndTheType) {
    struct Case {
        const char* name;
        std::int32_t kind;
        Point end;
        bool mirrored;
        const wchar_t* typeName;
        Rect band;
    } cases[] = {
        {"a symbol: from its line up to its height", 406, {150, 100}, false, L"", {100, 90, 120, 100}},
        {"mirrored: below its line", 406, {150, 100}, true, L"", {100, 100, 120, 110}},
        {"an earth disconnector: 2 longer at each end",
         406,
         {150, 100},
         false,
         L"Aardingsonderbreker",
         {98, 90, 122, 100}},
        {"a door 10 high: 16 on both sides", 377, {140, 100}, false, L"", {100, 84, 140, 116}},
        {"a gate: 14 on both sides", 379, {140, 100}, false, L"", {100, 86, 140, 114}},
        {"a window, mirrored: still 14 on both sides", 381, {140, 100}, true, L"", {100, 86, 140, 114}},
        {"pointing up: the band lies to the left", 406, {100, 50}, false, L"", {90, 80, 100, 100}},
    };
    for (const auto& c : cases) {
        SymbolElement& e = Loaded(c.kind, {100, 100}, c.end, c.mirrored, c.typeName);
        EXPECT_EQ(e.GetRegionBox(), c.band) << c.name;
    }
}

TEST_F(CQuorvantelixDrawSymbolTest, AnUnplacedElementKeepsItsLengthAndOnlyFittingsGetABand) {
    const Point unplaced{-1, -1};
    // With both start coordinates at -1 the symbol is still loaded, but the line stays 50 long
    // instead of shrinking to 20.
    SymbolElement& e = Loaded(406, unplaced, {49, -1});
    EXPECT_EQ(e.GetEnd(), (Point{49, -1}));
    EXPECT_EQ(e.GetRegionBox(), Rect{});
    EXPECT_FALSE(e.Displayed().IsEmpty());
    // A door is banded even so, 16 above and below its line.
    Loaded(377, unplaced, {39, -1});
    EXPECT_EQ(e.GetRegionBox(), (Rect{-1, -17, 39, 15}));
    // Only one coordinate at -1 is a placed element.
    Loaded(406, {-1, 100}, {49, 100});
    EXPECT_EQ(e.GetEnd(), (Point{19, 100}));
}

// An unsized switch such as 641 grows in both directions when stretched. These fittings grow only
// along the line, so a wider window does not become a thicker one.
TEST_F(CQuorvantelixDrawSymbolTest, WindowsKeepTheirHeightWhenStretched) {
    SymbolElement& e = Loaded(381, {0, 100}, {100, 100});
    EXPECT_EQ((Point{e.Displayed().Width(), e.Displayed().Height()}), (Point{100, 8}));
    EXPECT_EQ(e.GetBitmapSize(), (Point{0, 4})) << "below 10 high the anchor is at half the height";
    Loaded(379, {0, 100}, {100, 100});
    EXPECT_EQ((Point{e.Displayed().Width(), e.Displayed().Height()}), (Point{100, 12}));
    EXPECT_EQ(e.GetBitmapSize(), (Point{0, 12}));
}

TEST_F(CQuorvantelixDrawSymbolTest, MirrorTurnAndTint) {
    SymbolElement& e = Loaded(406, {100, 100}, {150, 100}, true);
    EXPECT_EQ(e.GetBitmapSize(), (Point{0, 0})) << "flipped: the anchor y becomes the height minus itself";

    // Pointing up: turned by a quarter, the bitmap stands upright.
    Loaded(406, {100, 100}, {100, 50});
    EXPECT_EQ((Point{e.Displayed().Width(), e.Displayed().Height()}), (Point{10, 20}));

    // Loaded does not reset the colour, so it lasts until the 0 set below, and the symbol is
    // loaded again after each change.
    e.SetColour(platform::Rgb(200, 0, 0));
    Loaded(406, {100, 100}, {150, 100});
    EXPECT_EQ(e.Displayed().GetPixel(1, 1), platform::Rgb(200, 0, 0));
    e.SetColour(0);
    Loaded(406, {100, 100}, {150, 100});
    EXPECT_EQ(e.Displayed().GetPixel(1, 1), platform::kBlack) << "0 is no tint";
}

TEST_F(CQuorvantelixDrawSymbolTest, TheIconIsTheResourceTurnedOrReplacedForSomeKinds) {
    // At 50 % the displayed bitmap of 406 is 10 by 5, so an icon of 20 by 10 shows that the size
    // setting does not reach it.
    ProjectData().SetFormat(50);
    struct Case {
        const char* name;
        std::int32_t kind;
        Point size;
    } cases[] = {
        {"a socket outlet: its resource, unscaled", 406, {20, 10}},
        {"a light point: turned upright", 405, {10, 20}},
        {"kind 796: the diagram symbol 536", 796, {7, 9}},
    };
    for (const auto& c : cases) {
        SymbolElement& e = Loaded(c.kind, {100, 100}, {150, 100});
        // Kind 796 has a resource of its own in the table, 15 by 15, so a result of 7 by 9 can
        // only be the other bitmap.
        EXPECT_EQ((Point{e.Icon().Width(), e.Icon().Height()}), c.size) << c.name;
    }
}

// For a door the length is a minimum, for a text it is exact, and for a symbol it gives way to the
// symbol's width plus one: 25 + 1 = 26 for 641, 20 * 0.5 + 1 = 11 for 406 at 50 %. An existing
// direction is kept, so the vertical line still runs down; a point has none and goes to the right,
// or 13 each way when centred.
TEST_F(CQuorvantelixDrawSymbolTest, DefaultLength) {
    struct Case {
        const char* name;
        std::int32_t kind;
        Point start, end;
        std::int32_t length;
        bool centre;
        Point newStart, newEnd;
    } cases[] = {
        {"a door longer than the minimum keeps its points", 377, {0, 0}, {60, 0}, 40, false, {0, 0}, {60, 0}},
        {"a door shorter than the minimum grows to it", 377, {0, 0}, {30, 0}, 40, false, {0, 0}, {40, 0}},
        {"a text always takes the length", CQuorvantelixDraw::kKindText, {0, 0}, {60, 0}, 25, false, {0, 0}, {25, 0}},
        {"a symbol takes its width plus one, whatever is asked", 641, {0, 0}, {0, 60}, 5, false, {0, 0}, {0, 26}},
        {"a point symbol grows to the right", 641, {100, 100}, {100, 100}, 5, false, {100, 100}, {126, 100}},
        {"a point symbol, centred, grows both ways", 641, {100, 100}, {100, 100}, 5, true, {87, 100}, {113, 100}},
        {"a sized symbol at its scale", 406, {100, 100}, {100, 100}, 5, false, {100, 100}, {111, 100}},
    };
    ProjectData().SetFormat(50);
    for (const auto& c : cases) {
        // A new element each time with no symbol loaded, so the width has to be found from the
        // resource during the call.
        SymbolElement e;
        e.SetKindId(c.kind, false, false);
        e.SetPoints(c.start, c.end, false, false);
        e.ApplyDefaultLength(c.length, c.centre, false);
        EXPECT_EQ(e.GetStart(), c.newStart) << c.name;
        EXPECT_EQ(e.GetEnd(), c.newEnd) << c.name;
    }

    // With rebuild a door that is long enough only reloads its symbol.
    SymbolElement door;
    door.SetKindId(377, false, false);
    door.SetPoints({0, 0}, {60, 0}, false, false);
    door.ApplyDefaultLength(40, false, true);
    EXPECT_EQ(door.GetEnd(), (Point{60, 0}));
    // The width of the resource, not of the line; it is known here because the rebuild loaded the
    // symbol.
    EXPECT_EQ(door.BitmapWidth(), 40);
    EXPECT_EQ(door.Displayed().Width(), 60) << "stretched to its line";
}

TEST_F(CQuorvantelixDrawSymbolTest, RegionHelpers) {
    CQuorvantelixDraw& e = view.Place(7, L"Stopcontact");
    e.SetRegion(platform::Region::FromRect({10, 10, 20, 20}));
    platform::Region copied;
    e.CopyRegionTo(copied);
    EXPECT_EQ(copied, platform::Region::FromRect({10, 10, 20, 20}));
    EXPECT_TRUE(e.HitTest({10, 19}));
    EXPECT_FALSE(e.HitTest({20, 15})) << "right is outside";
    EXPECT_FALSE(e.HitTest({15, 20})) << "bottom is outside";

    struct Case {
        const char* name;
        Rect rect;
        bool collected;
    } cases[] = {
        {"well inside", {0, 0, 30, 30}, true},
        {"top-left on the rectangle's top-left", {10, 10, 21, 21}, true},
        {"touching the right edge", {0, 0, 20, 30}, false},
        {"touching the bottom edge", {0, 0, 30, 20}, false},
        {"sticking out on the left", {11, 0, 30, 30}, false},
    };
    // The rectangle may start on the region's left and top but must end beyond its right and
    // bottom: with the region ending at 20, an edge at 21 passes and one at 20 does not.
    for (const auto& c : cases) {
        std::vector<CQuorvantelixDraw*> found;
        e.CollectIfInside(found, c.rect);
        EXPECT_EQ(found, c.collected ? std::vector<CQuorvantelixDraw*>{&e} : std::vector<CQuorvantelixDraw*>{})
            << c.name;
    }

    // Bounds only grow: left 15 moves out to 10, right and bottom go from 16 to 20, and top 5
    // already lies outside the region and stays.
    std::int32_t left = 15, right = 16, top = 5, bottom = 16;
    e.ExtendBounds(left, right, top, bottom);
    EXPECT_EQ((Rect{left, top, right, bottom}), (Rect{10, 5, 20, 20}));

    view.snapshots.clear();
    e.OffsetRegion(5, -5);
    EXPECT_EQ(e.GetRegionBox(), (Rect{15, 5, 25, 15}));
    EXPECT_EQ(e.GetStart(), (Point{0, 0})) << "the points stay";
    EXPECT_EQ(view.snapshots, std::vector<std::int32_t>{7});
}

// The caller fills the first two corners with the segment. The call adds the other two, first
// beside the end and then beside the start, so that the four go round the band in order.
TEST_F(CQuorvantelixDrawSymbolTest, OffsetCornersLieBesideTheSegmentTowardTheSymbolsTop) {
    SymbolElement e;
    e.SetPoints({0, 0}, {10, 0}, false, false);
    Point corners[4] = {{0, 0}, {10, 0}, {}, {}};
    e.GetOffsetCorners(corners, 5);
    EXPECT_EQ(corners[2], (Point{10, -5}));
    EXPECT_EQ(corners[3], (Point{0, -5}));
    EXPECT_EQ(corners[0], (Point{0, 0}));
    EXPECT_EQ(corners[1], (Point{10, 0}));
    // Pointing up the band lies to the left.
    e.SetPoints({0, 0}, {0, -10}, false, false);
    Point up[4] = {{0, 0}, {0, -10}, {}, {}};
    e.GetOffsetCorners(up, 5);
    EXPECT_EQ(up[2], (Point{-5, -10}));
    EXPECT_EQ(up[3], (Point{-5, 0}));
}

} // namespace
