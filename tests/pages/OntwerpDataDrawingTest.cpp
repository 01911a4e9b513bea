#include "pages/DesignPageFixture.h"
#include "pages/OntwerpData.h"
#include "platform/Bitmap.h"
#include "platform/DeviceContext.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using platform::Point;
using platform::Rect;

namespace {

class OntwerpDataDrawingTest : public DesignPageTest {
protected:
    OntwerpDataDrawingTest() { UndoRecordingEnabled = false; }

    void SetCounts(const std::wstring& rows, const std::wstring& modules) {
        design.Layout().rowCount = rows;
        design.Layout().modulesPerRow = modules;
        design.Layout().ComputePitches();
    }

    const Rect page{0, 0, 1400, 800};
};

} // namespace

TEST_F(OntwerpDataDrawingTest, RowStripsAndSlotsHaveTheirEdgesWhereTheGridSaysSo) {
    // 4 rows (row lines 152, 304, 456, 608) of 12 modules; position 0 spans x = 72 to 177.
    struct Case {
        Point point;
        std::int32_t row;
        bool slot;
        Point slotOut;
    };
    const std::vector<Case> cases{
        {{100, 163}, 0, true, {0, 0}},         {{100, 180}, 0, true, {0, 0}},
        {{100, 181}, -1, true, {0, 0}},        {{100, 162}, -1, true, {0, 0}},
        {{20, 170}, 0, false, {20, 170}},      {{1379, 170}, 0, false, {1379, 170}},
        {{1380, 170}, -1, false, {1380, 170}}, {{72, 150}, -1, true, {0, 0}},
        {{71, 150}, -1, false, {71, 150}},     {{177, 193}, -1, true, {1, 0}},
        {{176, 194}, -1, false, {176, 194}}, // the row takes y = 194, no cell does
        {{1327, 170}, 0, true, {11, 0}},       {{1328, 170}, 0, false, {1328, 170}},
        {{100, 250}, -1, false, {100, 250}},   {{100, 620}, 3, true, {0, 3}},
        {{100, 760}, -1, false, {100, 760}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x << "," << c.point.y);
        EXPECT_EQ(design.FindRowAtPoint(page, c.point), c.row);
        Point p = c.point;
        EXPECT_EQ(design.FindSlotAtPoint(page, p), c.slot);
        EXPECT_EQ(p, c.slotOut);
    }
    // The page rectangle is the origin.
    EXPECT_EQ(design.FindRowAtPoint({1000, 500, 2400, 1300}, {1100, 663}), 0);

    // No rows, or no modules: no slot and (without rows) no strip.
    SetCounts(L"0", L"12");
    Point p{100, 163};
    EXPECT_EQ(design.FindRowAtPoint(page, p), -1);
    EXPECT_FALSE(design.FindSlotAtPoint(page, p));
    SetCounts(L"4", L"0");
    EXPECT_FALSE(design.FindSlotAtPoint(page, p));
    EXPECT_EQ(design.FindRowAtPoint(page, p), 0);
}

TEST_F(OntwerpDataDrawingTest, ADraggedRowDropsOnStripsAndGapsTowardItsOldPlace) {
    // 6 rows: row lines 109, 217, 326, 434, 543, 651; strips [y + 11, y + 29).
    SetCounts(L"6", L"12");
    const auto strip = [](std::int32_t line) { return Rect{20, line + 11, 1380, line + 29}; };
    struct Case {
        Point point;
        std::int32_t target;
        Rect highlighted;
    };
    const std::vector<Case> cases{
        {{500, 560}, 4, strip(543)},                                           // in the strip of row 4
        {{500, 600}, 4, strip(543)},                                           // the gap between rows 4 and 5
        {{500, 200}, 1, strip(217)},                                           // the gap between rows 0 and 1
        {{500, 300}, -1, strip(326)},                                          // just above the dragged row
        {{500, 400}, -1, strip(326)},                                          // just below it
        {{500, 340}, 2, strip(326)},                                           // its own strip
        {{500, 50}, 0, strip(109)},                                            // above the first strip
        {{500, 119}, 0, strip(109)},        {{500, 700}, 5, strip(651)},       // below the last strip
        {{500, 799}, 5, strip(651)},        {{10, 340}, -1, Rect{0, 0, 0, 0}}, // beside the rails
        {{500, 800}, -1, Rect{0, 0, 0, 0}},                                    // below the page
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x << "," << c.point.y);
        Rect out{1, 2, 3, 4};
        EXPECT_EQ(design.FindRowDropTarget(page, c.point, 2, out), c.target);
        EXPECT_EQ(out, c.highlighted);
    }
    // Dragging the first or the last row uses the lines of rows -1 and 6 for the gaps around it.
    Rect out;
    EXPECT_EQ(design.FindRowDropTarget(page, {500, 200}, 0, out), -1);
    EXPECT_EQ(out, strip(109));
    EXPECT_EQ(design.FindRowDropTarget(page, {500, 600}, 5, out), -1);
    EXPECT_EQ(out, strip(651));
    EXPECT_EQ(design.FindRowDropTarget(page, {500, 690}, 5, out), 5);
    EXPECT_EQ(design.FindRowDropTarget(page, {500, 400}, 5, out), 3);
    EXPECT_EQ(out, strip(434));
}

TEST_F(OntwerpDataDrawingTest, TheEmptyCabinetDrawsCellsPerColumnParityAndFourRailsPerRow) {
    platform::Bitmap sheet{1400, 800};
    platform::DeviceContext dc{sheet};
    const platform::Pen pen = platform::Pen::Dashed(platform::Rgb(1, 2, 3));
    const platform::Brush brush = platform::Brush::Solid(platform::Rgb(4, 5, 6));
    dc.SetPen(pen);
    dc.SetBrush(brush);
    design.Draw(dc, page);
    EXPECT_EQ(dc.GetPen(), pen);
    EXPECT_EQ(dc.GetBrush(), brush);

    const platform::Colour even = platform::Rgb(220, 220, 220);
    const platform::Colour odd = platform::Rgb(230, 230, 230);
    const platform::Colour rail = platform::Rgb(200, 200, 200);
    // Row 0: cells from y = 150 to 194, rails at 163, 166, 178 and 181.
    EXPECT_EQ(sheet.GetPixel(72, 150), even) << "border and fill in one colour";
    EXPECT_EQ(sheet.GetPixel(100, 155), even);
    EXPECT_EQ(sheet.GetPixel(200, 155), odd);
    EXPECT_EQ(sheet.GetPixel(1327, 193), odd);
    EXPECT_EQ(sheet.GetPixel(1328, 155), platform::kWhite);
    EXPECT_EQ(sheet.GetPixel(71, 155), platform::kWhite);
    for (std::int32_t y : {163, 166, 178, 181}) {
        EXPECT_EQ(sheet.GetPixel(100, y), rail) << y;
        EXPECT_EQ(sheet.GetPixel(40, y), rail) << "the rails run from the margin" << y;
        EXPECT_EQ(sheet.GetPixel(1379, y), rail) << y;
        EXPECT_EQ(sheet.GetPixel(1380, y), platform::kWhite) << y;
    }
    EXPECT_EQ(sheet.GetPixel(100, 170), even);
    EXPECT_EQ(sheet.GetPixel(100, 619), rail) << "row 3";
    EXPECT_EQ(sheet.GetPixel(100, 700), platform::kWhite) << "no fifth row";

    // Without modules only the rails; a damaged count draws at most the grid's limit.
    platform::Bitmap bare{1400, 800};
    platform::DeviceContext bareDc{bare};
    SetCounts(L"99999", L"0");
    design.Draw(bareDc, page);
    EXPECT_EQ(bare.GetPixel(100, 155), platform::kWhite);
    EXPECT_EQ(bare.GetPixel(100, 69), rail) << "row 0 of 12 rows: line 58";
}

TEST_F(OntwerpDataDrawingTest, AFreeModuleIsFoundOverEveryPositionItCovers) {
    EXPECT_EQ(design.FindModuleAtPoint({600, 160}, 1360.0 / 13, 152.0, {0, 0}), nullptr);
    design.Modules().push_back(FreeModule(L"Timer", 61, 0, 5, 3));
    design.Modules().push_back(FreeModule(L"Relais", 62, 0, 6, 1));
    const double pm = design.Layout().modulePitch;
    const double pr = design.Layout().rowPitch;
    // Positions 5 to 7 span x = 595 to 909; the first module in the list wins over the one on top.
    for (std::int32_t x : {595, 700, 908}) {
        EXPECT_EQ(design.FindModuleAtPoint({x, 160}, pm, pr, {0, 0}), &design.Modules().front()) << x;
    }
    for (Point p : {Point{594, 160}, Point{909, 160}, Point{600, 194}, Point{600, 149}}) {
        EXPECT_EQ(design.FindModuleAtPoint(p, pm, pr, {0, 0}), nullptr) << p.x << "," << p.y;
    }
}
