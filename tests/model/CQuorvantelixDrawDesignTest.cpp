// An element as a module on a cabinet design: its rectangle, its drawing on
// screen and on paper (with fixed text metrics: a character is 0.6 of the
// height wide, rounded), and how it follows a moved row.
#include "model/CQuorvantelixDraw.h"

#include "common/DeferredText.h"
#include "model/ModelFixture.h"
#include "platform/DeviceContext.h"
#include "platform/TextMeasurer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::Point;
using platform::Rect;

// The queue of deferred texts and its page kind live outside the fixture, so they are set before
// each test and put back after it. Names are checked through that queue, outline and fill through
// canvas pixels.
class CQuorvantelixDrawDesignTest : public ModelTest {
protected:
    CQuorvantelixDrawDesignTest() {
        dc.SetTextMeasurer(&measurer);
        DeferredTexts().clear();
        SetDeferredTextPageKind(DeferredTextPageKind::Ontwerp);
    }
    ~CQuorvantelixDrawDesignTest() override {
        DeferredTexts().clear();
        SetDeferredTextPageKind(DeferredTextPageKind::None);
    }

    static CQuorvantelixDraw Module(std::int32_t row, std::int32_t column, std::int32_t width,
                                    const std::wstring& typeName = L"") {
        CQuorvantelixDraw e;
        e.SetDesignRow(row, false);
        e.SetDesignColumn(column, false);
        e.SetDesignWidth(width, false);
        e.SetTypeName(typeName, false);
        return e;
    }

    std::vector<std::wstring> QueuedTexts() const {
        std::vector<std::wstring> texts;
        for (const DeferredText& t : DeferredTexts()) {
            texts.push_back(t.text);
        }
        return texts;
    }

    // Members are built in the order of declaration and dc is made from canvas, so canvas has to
    // stay first.
    platform::Bitmap canvas{120, 900, platform::Rgb(200, 200, 200)};
    platform::DeviceContext dc{canvas};
    platform::FixedTextMeasurer measurer;
};

// The cases fit left = origin x + 20 + (column + 0.5) * a, right = left + width * a, top = origin
// y + (row + 1) * b - 2, and a fixed height of 44. For row 2, column 3: 10 + 20 + 61.25 = 91.25,
// so 91; 17.5 more is 108.75, so 109; the top is 20 + 180 - 2 = 198.
TEST_F(CQuorvantelixDrawDesignTest, TheModuleRectangle) {
    struct Case {
        const char* name;
        std::int32_t row, column, width;
        double a, b;
        Point origin;
        Rect rect;
    } cases[] = {
        {"row 0, column 0, two modules", 0, 0, 2, 100, 50, {0, 0}, {70, 48, 270, 92}},
        {"fractional pitches from an origin", 2, 3, 1, 17.5, 60, {10, 20}, {91, 198, 109, 242}},
        {"no width: right is left", 0, 1, 0, 100, 50, {0, 0}, {170, 48, 170, 92}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Module(c.row, c.column, c.width).GetDesignRect(c.a, c.b, c.origin), c.rect) << c.name;
    }
    CQuorvantelixDraw empty;
    empty.SetDesignRow(0, false);
    empty.SetDesignColumn(0, false);
    EXPECT_EQ(empty.GetDesignRect(100, 50, {0, 0}).Width(), 0) << "an empty width text reads as 0";
}

// At pitch 20 and width 2 the module is 40 wide: five characters take 35, six would take 42, so
// Zeker is left and starts at 30 + 5 / 2 = 32 in whole numbers. At pitch 100 all eight characters,
// 56 wide, fit into 200 and start at 70 + 72 = 142.
TEST_F(CQuorvantelixDrawDesignTest, OnScreenTheNameIsCutToTheModuleAndCentred) {
    // Bold at the default height of 12 on a design: 7 units a character.
    struct Case {
        const char* name;
        std::int32_t width;
        double a;
        std::wstring text;
        std::int32_t x;
    } cases[] = {
        {"fits: centred", 2, 100, L"Zekering", 142},
        {"too wide: cut from its end", 2, 20, L"Zeker", 32},
        {"no width: nothing left", 0, 20, L"", 30},
    };
    for (const auto& c : cases) {
        DeferredTexts().clear();
        CQuorvantelixDraw e = Module(0, 0, c.width, L"Zekering");
        e.SetId(4, false);
        e.SetPageIndex(2);
        e.DrawDesignModule(c.a, 50, {0, 0}, dc);
        // A name cut to nothing is still queued, as one empty text. ASSERT stops here otherwise,
        // because front() needs an entry.
        ASSERT_EQ(DeferredTexts().size(), 1u) << c.name;
        const DeferredText& t = DeferredTexts().front();
        EXPECT_EQ(t.text, c.text) << c.name;
        EXPECT_EQ(t.x, c.x) << c.name;
        EXPECT_EQ(t.y, 51) << c.name;
        EXPECT_TRUE(t.bold) << c.name;
        EXPECT_EQ(t.height, 12) << c.name;
        EXPECT_EQ(t.pageNumber, 2) << c.name;
        EXPECT_EQ(t.elementId, 4) << c.name;
    }
}

TEST_F(CQuorvantelixDrawDesignTest, OnScreenTheModuleIsWhiteAndTheBrushComesBack) {
    const platform::Brush red = platform::Brush::Solid(platform::Rgb(255, 0, 0));
    dc.SetBrush(red);
    // Width 2 at pitch 20: the rectangle (30, 48, 70, 92).
    Module(0, 0, 2, L"X").DrawDesignModule(20, 50, {0, 0}, dc);
    EXPECT_EQ(canvas.GetPixel(30, 60), platform::kBlack) << "outlined with the current pen";
    EXPECT_EQ(canvas.GetPixel(50, 60), platform::kWhite);
    EXPECT_EQ(canvas.GetPixel(80, 60), platform::Rgb(200, 200, 200));
    // The white fill needs a brush of its own, so the red one has to be selected again afterwards.
    EXPECT_EQ(dc.GetBrush(), red);
}

// The text height is a quarter of the module's height in whole numbers, at most 155: 619 gives
// 154, and 800 gives 155 instead of 200. Lines start 10 down and follow at one text height; at 100
// high the third ends at 85 and a fourth would end at 110, so the rest of the name is dropped. A
// line holds the characters that fit but at least one, as a narrow module would otherwise never
// get through its name.
TEST_F(CQuorvantelixDrawDesignTest, OnPaperTheNameIsBrokenIntoLinesThatFitTheModule) {
    struct Case {
        const char* name;
        std::int32_t height;
        std::int32_t width;
        double pitch;
        std::int32_t rightLimit;
        std::wstring typeName;
        std::vector<std::wstring> lines;
        std::vector<std::int32_t> ys, xs;
        std::int32_t textHeight;
    } cases[] = {
        // 15 a character at 25: four to a line of 60.
        {"100 high: lines of 25, three fit",
         100,
         2,
         30,
         1000,
         L"ABCDEFGHIJKLMNOP",
         {L"ABCD", L"EFGH", L"IJKL"},
         {10, 35, 60},
         {0, 0, 0},
         25},
        {"the last line centred", 100, 2, 30, 1000, L"ABCDEF", {L"ABCD", L"EF"}, {10, 35}, {0, 15}, 25},
        {"narrower than a character: one a line", 100, 1, 10, 1000, L"AB", {L"A", L"B"}, {10, 35}, {-2, -2}, 25},
        {"no width: one a line, down to the bottom",
         100,
         0,
         10,
         1000,
         L"ABCD",
         {L"A", L"B", L"C"},
         {10, 35, 60},
         {-7, -7, -7},
         25},
        {"the right edge stops before the limit",
         100,
         3,
         30.4,
         75,
         L"ABCDEFGH",
         {L"ABCD", L"EFGH"},
         {10, 35},
         {0, 0},
         25},
        {"800 high: the text height is 155", 800, 2, 300, 1000, L"AB", {L"AB"}, {10}, {207}, 155},
        {"619 high: a quarter", 619, 2, 300, 1000, L"AB", {L"AB"}, {10}, {208}, 154},
    };
    for (const auto& c : cases) {
        DeferredTexts().clear();
        // The module starts at x 0, so the x values are the centring alone: AB at 155 high takes 2
        // * 93 = 186 of 600, which gives 207. A character wider than its module starts left of it:
        // (10 - 15) / 2 is cut to -2.
        Module(0, 0, c.width, c.typeName).DrawDesignModuleForPrint(c.pitch, 0, 0, c.height, c.rightLimit, dc);
        EXPECT_EQ(QueuedTexts(), c.lines) << c.name;
        std::vector<std::int32_t> ys, xs;
        for (const DeferredText& t : DeferredTexts()) {
            ys.push_back(t.y);
            xs.push_back(t.x);
            EXPECT_EQ(t.height, c.textHeight) << c.name;
            EXPECT_TRUE(t.bold) << c.name;
            EXPECT_EQ(t.pageNumber, -1) << c.name;
            EXPECT_EQ(t.elementId, -1) << c.name;
        }
        EXPECT_EQ(ys, c.ys) << c.name;
        EXPECT_EQ(xs, c.xs) << c.name;
    }
}

TEST_F(CQuorvantelixDrawDesignTest, OnPaperTheSidesAreDrawnAtTheSteppedEdges) {
    // Pitch 30.4 steps by 30; the third step would reach the limit of 75.
    Module(0, 0, 3, L"").DrawDesignModuleForPrint(30.4, 10, 5, 50, 85, dc);
    EXPECT_EQ(canvas.GetPixel(10, 20), platform::kBlack);
    EXPECT_EQ(canvas.GetPixel(70, 20), platform::kBlack);
    // The third edge, 10 + 90 = 100, lies past the limit argument of 85 but still on the canvas,
    // so a line drawn there would be noticed.
    EXPECT_NE(canvas.GetPixel(100, 20), platform::kBlack);
    EXPECT_EQ(canvas.GetPixel(70, 5), platform::kBlack);
    EXPECT_NE(canvas.GetPixel(70, 55), platform::kBlack) << "the line ends before y0 + height";
}

// The same call is made on each module, and each changes only its own row. Moving 1 to 3 sends row
// 1 to 3 and takes one off rows 2 and 3; rows 0 and 4 lie outside the span and stay.
TEST_F(CQuorvantelixDrawDesignTest, MovingARowMovesTheRowsBetween) {
    struct Case {
        const char* name;
        std::int32_t from, to;
        std::vector<std::int32_t> rows; // of the modules on rows 0 to 4 afterwards
    } cases[] = {
        {"down: the rows between move up", 1, 3, {0, 3, 1, 2, 4}},
        {"up: the rows between move down", 3, 1, {0, 2, 3, 1, 4}},
    };
    for (const auto& c : cases) {
        view.page.clear();
        std::vector<CQuorvantelixDraw*> modules;
        for (std::int32_t row = 0; row < 5; ++row) {
            CQuorvantelixDraw& e = view.Place(row + 1, L"Zekering");
            e.SetDesignName(L"Kast", false);
            e.SetDesignRow(row, false);
            // The address is kept while more elements are placed, so Place has to return
            // references that stay valid.
            modules.push_back(&e);
        }
        // It starts on row 1, inside both spans, so only its design name keeps it in place.
        CQuorvantelixDraw& other = view.Place(9, L"Zekering");
        other.SetDesignName(L"Ander", false);
        other.SetDesignRow(1, false);
        History().ClearHistory();
        view.snapshots.clear();
        view.changed.clear();

        for (CQuorvantelixDraw* e : modules) {
            e->MoveDesignRow(L"Kast", c.from, c.to);
        }
        other.MoveDesignRow(L"Kast", c.from, c.to);
        std::vector<std::int32_t> rows;
        std::vector<std::int32_t> moved;
        for (std::int32_t i = 0; i < 5; ++i) {
            rows.push_back(modules[i]->GetDesignRow());
            if (rows.back() != i) {
                // Ids were given as row + 1, so this collects, in call order, the ids both records
                // must hold: 2, 3 and 4 in either case.
                moved.push_back(i + 1);
            }
        }
        EXPECT_EQ(rows, c.rows) << c.name;
        EXPECT_EQ(other.GetDesignRow(), 1) << c.name << ": another design";
        EXPECT_EQ(view.changed, moved) << c.name << ": each move notifies";
        EXPECT_EQ(view.snapshots, moved) << c.name << ": and takes its snapshot";
    }
}

} // namespace
