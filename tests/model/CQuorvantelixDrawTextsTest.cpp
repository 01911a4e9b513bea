// Where the texts beside a symbol go, measured with fixed metrics: every
// character 6 units wide at the height of 10, so "Ab" is 12 wide.
#include "model/CQuorvantelixDraw.h"

#include "common/DeferredText.h"
#include "platform/DeviceContext.h"
#include "platform/TextMeasurer.h"

#include <gtest/gtest.h>

#include <numbers>
#include <string>

namespace {

using platform::Point;
using platform::Rect;

// A symbol 50 wide and 20 high (so 21 units tall on the plan) at scale 1.
class PlacedSymbol : public CQuorvantelixDraw {
public:
    // Sets the bitmap sizes directly in the base's fields, without loading a symbol. The id 12 and
    // page 3 come back in the queued texts, where a later test looks for them.
    PlacedSymbol() {
        SetKindId(641, false, false);
        SetId(12, false);
        SetPageIndex(3);
        bitmapWidth_ = 50;
        bitmapHeight_ = 20;
    }
};

// The queue of deferred texts and its page kind are shared state outside the fixture. Both are set
// before each test and put back after it, so no text or page kind leaks into another test.
class CQuorvantelixDrawTextsTest : public ::testing::Test {
protected:
    CQuorvantelixDrawTextsTest() {
        dc.SetTextMeasurer(&measurer);
        DeferredTexts().clear();
        SetDeferredTextPageKind(DeferredTextPageKind::Situatieschema);
    }
    ~CQuorvantelixDrawTextsTest() override {
        DeferredTexts().clear();
        SetDeferredTextPageKind(DeferredTextPageKind::None);
    }

    // Reads the newest text, so earlier ones may stay in the queue. EXPECT_FALSE does not stop the
    // test, which is why an empty queue is handled again before back() is called.
    Point Queued() const {
        EXPECT_FALSE(DeferredTexts().empty());
        return DeferredTexts().empty() ? Point{} : Point{DeferredTexts().back().x, DeferredTexts().back().y};
    }

    // Must be declared before dc, which is constructed on it.
    platform::Bitmap canvas{10, 10};
    platform::DeviceContext dc{canvas};
    platform::FixedTextMeasurer measurer;
    PlacedSymbol symbol;
    const Rect noPage{};
};

// Neighbouring rows stand on either side of a class boundary: from 1.0666 to 1.0802 the label
// jumps from y 303 to 286, though the line hardly turns. The alternative flag has no effect in the
// class around angle 0: up to 0.4905 the last column equals the plain circuit text, and from
// 0.5042 on it equals the alternative one. At angle 0 the label starts at the line's end, 21 above
// it: 400 - 21 = 379.
TEST_F(CQuorvantelixDrawTextsTest, EachRoutinePlacesByTheClassOfTheAngle) {
    // The symbol stands at (500, 400) and points along d; no region, no page test.
    struct Case {
        Point d;
        double angle; // for reading the table
        Point label, extra, circuit, circuitAlt, circuitWithAlternative;
    } cases[] = {
        {{50, 0}, 0, {550, 379}, {550, 387}, {519, 371}, {519, 362}, {519, 371}},
        {{48, -87}, 1.0666, {530, 303}, {530, 311}, {518, 311}, {518, 303}, {518, 303}},
        {{47, -88}, 1.0802, {529, 286}, {529, 295}, {517, 311}, {517, 303}, {517, 303}},
        {{0, -50}, 1.5708, {479, 333}, {479, 342}, {467, 358}, {467, 350}, {467, 350}},
        {{-80, -60}, 2.4981, {408, 335}, {408, 343}, {406, 368}, {406, 360}, {406, 360}},
        {{-85, -50}, 2.6099, {403, 345}, {403, 353}, {403, 380}, {403, 372}, {403, 372}},
        {{-87, -47}, 2.6463, {401, 348}, {401, 356}, {423, 426}, {423, 418}, {423, 418}},
        {{-50, 0}, 3.1416, {448, 400}, {448, 408}, {469, 429}, {469, 421}, {469, 421}},
        {{-80, 60}, 3.7851, {418, 460}, {418, 468}, {502, 424}, {502, 416}, {502, 416}},
        {{-45, 88}, 4.2397, {455, 497}, {455, 505}, {508, 417}, {508, 409}, {508, 409}},
        {{0, 50}, 4.7124, {500, 450}, {500, 458}, {511, 408}, {511, 400}, {511, 400}},
        {{60, 80}, 5.3559, {566, 473}, {566, 481}, {516, 392}, {516, 384}, {516, 384}},
        {{80, 60}, 5.6397, {582, 449}, {582, 457}, {512, 388}, {512, 380}, {512, 380}},
        {{92, -39}, 0.4009, {584, 342}, {584, 350}, {511, 334}, {511, 325}, {511, 334}},
        {{88, -47}, 0.4905, {579, 335}, {579, 343}, {510, 327}, {510, 318}, {510, 327}},
        {{87, -48}, 0.5042, {577, 334}, {577, 342}, {565, 342}, {565, 334}, {565, 334}},
        {{82, -56}, 0.5992, {571, 327}, {571, 335}, {559, 335}, {559, 327}, {559, 327}},
    };
    for (const auto& c : cases) {
        symbol.SetPoints({500, 400}, {500 + c.d.x, 400 + c.d.y}, false, false);
        const std::string at = "angle " + std::to_string(c.angle);
        // Guards the table itself: a wrong angle in a row would make its expected positions
        // describe another class.
        ASSERT_NEAR(symbol.GetAngle(), c.angle, 1e-4) << at;
        symbol.PlaceLabelText(L"Ab", false, dc, noPage);
        EXPECT_EQ(Queued(), c.label) << at << " label";
        symbol.PlaceExtraText(L"Ab", false, dc, noPage);
        EXPECT_EQ(Queued(), c.extra) << at << " extra text";
        symbol.PlaceCircuitText(L"Ab", false, dc, noPage);
        EXPECT_EQ(Queued(), c.circuit) << at << " circuit text";
        symbol.PlaceCircuitTextAlt(L"Ab", false, dc, noPage);
        EXPECT_EQ(Queued(), c.circuitAlt) << at << " alternative circuit text";
        symbol.PlaceCircuitText(L"Ab", true, dc, noPage);
        EXPECT_EQ(Queued(), c.circuitWithAlternative) << at << " circuit text with the alternative flag";
    }
}

// Pointing up, the line ends at y 350, so the tight label stands at 350 - 9 = 341 and the normal
// one at 350 - 17 = 333. For the alternative circuit text, tight means 8 lower: 370 instead of the
// 362 it has at angle 0.
TEST_F(CQuorvantelixDrawTextsTest, TightFlagsAndTheExtraTextAsALabel) {
    symbol.SetPoints({500, 400}, {500, 350}, false, false);
    symbol.PlaceLabelText(L"Ab", true, dc, noPage);
    EXPECT_EQ(Queued(), (Point{479, 341})) << "a tight label 9 above instead of 17";
    symbol.PlaceExtraText(L"Ab", true, dc, noPage);
    EXPECT_EQ(Queued(), (Point{479, 341})) << "placed as a tight label";
    symbol.SetPoints({500, 400}, {550, 400}, false, false);
    symbol.PlaceCircuitTextAlt(L"Ab", true, dc, noPage);
    EXPECT_EQ(Queued(), (Point{519, 370}));
}

// The two texts come from different routines, so the loop checks that both fill in the element's
// data alike. They are queued in the order of the calls.
TEST_F(CQuorvantelixDrawTextsTest, EveryTextIsQueuedForTheElementAtTheDefaultHeight) {
    symbol.SetPoints({500, 400}, {550, 400}, false, false);
    symbol.PlaceCircuitText(L"K1", false, dc, noPage);
    symbol.PlaceCentreText(L"2", false, dc);
    ASSERT_EQ(DeferredTexts().size(), 2u);
    for (const DeferredText& t : DeferredTexts()) {
        EXPECT_EQ(t.angle, 0.0);
        EXPECT_FALSE(t.bold);
        EXPECT_EQ(t.pageNumber, 3);
        EXPECT_EQ(t.elementId, 12);
        EXPECT_EQ(t.height, 10);
        EXPECT_EQ(t.colour, 0);
    }
    EXPECT_EQ(DeferredTexts()[0].text, L"K1");
}

// The results fit a slide of 2 units at a time. From 95 to the right, x = 121 still has its probe
// starting at 119, over the region's last column, so the text stops at 123. To the left, x = 91
// puts the probe's end at 91 + 5 + 4 = 100, just clear.
TEST_F(CQuorvantelixDrawTextsTest, ALabelSlidesOffTheSymbolOnlyWhenItTouchesIt) {
    // Pointing right, the band from the line up to the symbol's top: the label
    // starts at (550, 379) over the band's last column and moves right past it.
    symbol.SetPoints({500, 400}, {550, 400}, false, false);
    // Set after the points, because SetPoints would move the region along with the start.
    symbol.SetRegion(platform::Region::FromRect({500, 379, 550, 400}));
    symbol.PlaceLabelText(L"Ab", false, dc, noPage);
    EXPECT_EQ(Queued(), (Point{552, 379}));

    // The probe is the strip 2 to 6 below y, from x - 2 to x + width + 4.
    symbol.SetRegion(platform::Region::FromRect({100, 100, 120, 110}));
    struct Case {
        const char* name;
        std::int32_t x, y;
        bool left;
        std::int32_t result;
    } cases[] = {
        {"clear of it on the left: stays", 90, 96, false, 90},
        {"below it: stays", 105, 108, false, 105},
        {"over it: slid right until the probe starts at its right edge", 95, 96, false, 123},
        {"over it: slid left until the probe ends at its left edge", 105, 96, true, 91},
    };
    for (const auto& c : cases) {
        // SlideTextOffRegion changes x in place, so it gets a copy and the table stays as it is.
        std::int32_t x = c.x;
        symbol.SlideTextOffRegion(x, c.y, 5, c.left);
        EXPECT_EQ(x, c.result) << c.name;
    }
}

// Texts pushed inside keep 10 units from the edge. With the page's right edge at 495 and a text 12
// wide, x becomes 495 - 10 - 12 = 473; with the left edge at 480 it becomes 490. A horizontal
// label past the right edge goes to the start's other side instead: 500 - 12 = 488.
TEST_F(CQuorvantelixDrawTextsTest, ThePageTestKeepsTextsInsideThePage) {
    struct Case {
        const char* name;
        Point d;
        Rect page;
        Point label;
    } cases[] = {
        {"horizontal, beyond the right edge: to the other side of the symbol", {50, 0}, {0, 0, 565, 800}, {488, 379}},
        {"vertical, beyond the right edge: pushed inside", {0, -50}, {0, 0, 495, 800}, {473, 333}},
        {"horizontal, before the left edge: moved by the line's length", {-50, 0}, {450, 0, 1400, 800}, {410, 400}},
        {"vertical, before the left edge: pushed inside", {0, -50}, {480, 0, 1400, 800}, {490, 333}},
        {"inside: unchanged", {50, 0}, {0, 0, 1400, 800}, {550, 379}},
        {"a page with right 0: no test", {50, 0}, {0, 0, 0, 800}, {550, 379}},
    };
    for (const auto& c : cases) {
        symbol.SetPoints({500, 400}, {500 + c.d.x, 400 + c.d.y}, false, false);
        symbol.PlaceLabelText(L"Ab", false, dc, c.page);
        EXPECT_EQ(Queued(), c.label) << c.name;
    }
    // The circuit text's exempt class is the horizontal one, and it moves 8 down.
    symbol.SetPoints({500, 400}, {500, 350}, false, false);
    symbol.PlaceCircuitText(L"Ab", false, dc, {0, 0, 470, 800});
    EXPECT_EQ(Queued(), (Point{467 - 12, 408})) << "moved beside the start, 8 down";
    symbol.SetPoints({500, 400}, {550, 400}, false, false);
    // The text would end at 519 + 12 = 531, still on the page but within the margin of 10, so it
    // moves to 535 - 10 - 12 = 513.
    symbol.PlaceCircuitText(L"Ab", false, dc, {0, 0, 535, 800});
    EXPECT_EQ(Queued(), (Point{513, 371})) << "pushed inside";
}

// The offset flag moves the text 9 down, from 81 to 90 when pointing right. Pointing left gives
// that lower height without the flag.
TEST_F(CQuorvantelixDrawTextsTest, ACentreTextStandsOnTheMiddleOfTheRegion) {
    symbol.SetRegion(platform::Region::FromRect({100, 80, 150, 100}));
    // The centre is (125, 90); w1 = 1.9 · 12 = 22.8.
    struct Case {
        const char* name;
        Point d;
        bool offset;
        Point at;
    } cases[] = {
        {"pointing right", {50, 0}, false, {129, 81}}, {"pointing right, offset 9 down", {50, 0}, true, {129, 90}},
        {"pointing up", {0, -50}, false, {107, 81}},   {"just past up", {-50, -100}, false, {107, 81}},
        {"pointing left", {-50, 0}, false, {107, 90}},
    };
    for (const auto& c : cases) {
        symbol.SetPoints({500, 400}, {500 + c.d.x, 400 + c.d.y}, false, false);
        // Has to be set again here, because SetPoints can carry the region away with the start
        // point and the expected places are measured from the centre (125, 90).
        symbol.SetRegion(platform::Region::FromRect({100, 80, 150, 100}));
        symbol.PlaceCentreText(L"Ab", c.offset, dc);
        EXPECT_EQ(Queued(), c.at) << c.name;
    }
}

} // namespace
