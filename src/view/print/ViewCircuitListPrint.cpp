// The circuit list on paper, and the cut line of the printed labels: the rows
// the screen collected, measured and drawn at print scale, as many sheets as
// they need.

#include "common/CurrentPageIndices.h"
#include "common/DeferredText.h"
#include "model/CProtectObject.h"
#include "view/view/CQuorvantelixView.h"

#include <algorithm>
#include <vector>

namespace {

constexpr std::int32_t kPrintRowPitch = 165;
constexpr std::int32_t kPrintNameHeight = 155;
constexpr std::int32_t kPrintLabelHeight = 118;
constexpr std::int32_t kPrintTextHeight = 80;
constexpr std::int32_t kColumnGap = 9;
constexpr platform::Colour kCutLineColour = platform::Rgb(200, 200, 200);

} // namespace

void CQuorvantelixView::DrawCutLine(std::int32_t x, std::int32_t right, platform::DeviceContext& dc, std::int32_t y) {
    dc.SetPen(platform::Pen::Dashed(kCutLineColour));
    dc.MoveTo(x + 50, y);
    dc.LineTo(right, y);
    dc.SetPen(platform::Pen::Solid(kCutLineColour));
    // The blades.
    dc.MoveTo(x, y + 25);
    dc.LineTo(x + 100, y - 25);
    dc.MoveTo(x, y - 25);
    dc.LineTo(x + 100, y + 25);
    // The handles.
    dc.Polyline({{x, y + 25}, {x + 20, y + 30}, {x + 25, y + 12}});
    dc.Polyline({{x, y - 25}, {x + 20, y - 30}, {x + 25, y - 12}});
    dc.SetPen(BlackPen);
}

void CQuorvantelixView::RenderCircuitListForPrint(const platform::Rect& sheet, platform::DeviceContext& dc) {
    const std::int32_t tableIndex = CurrentPageIndices[kCurrentTable] - static_cast<std::int32_t>(TablePages.size());
    const bool isDesign = tableIndex >= 0 && tableIndex < static_cast<std::int32_t>(OntwerpPages.size());
    std::int32_t widest = 0;
    for (CProtectObject* device : CircuitListItems) {
        widest = std::max(widest, device->DrawCircuitTable(sheet.top, isDesign, sheet, kPrintNameHeight,
                                                           kPrintLabelHeight, kPrintTextHeight, 0, false, dc));
    }
    CircuitListTextLeft = widest + kColumnGap;
    // The sheets hold their rows' texts only: whatever the window queued
    // since the print began (it repaints as each dialog closes) goes.
    ClearDeferredTexts();

    // dc draws into one bitmap: every full sheet is kept aside and the bitmap
    // is cleared for the next. At the end the first sheet goes back into that
    // bitmap (its place in the queue) and the others are queued after it.
    platform::Bitmap* target = dc.TargetBitmap();
    std::vector<platform::Bitmap> done;
    auto clearSheet = [&] {
        if (target) {
            *target = platform::Bitmap(target->Width(), target->Height(), platform::kWhite);
        } else {
            dc.FillRect(sheet, WhiteBrush);
        }
    };
    std::int32_t y = sheet.top;
    for (CProtectObject* device : CircuitListItems) {
        if (sheet.bottom < y + kPrintRowPitch && y > sheet.top) {
            CloseCircuitListPrintPage(sheet, y, true, dc);
            if (target) {
                done.push_back(*target);
            }
            clearSheet();
            y = sheet.top;
        }
        device->DrawCircuitTable(y, isDesign, sheet, kPrintNameHeight, kPrintLabelHeight, kPrintTextHeight,
                                 CircuitListTextLeft, true, dc);
        y += kPrintRowPitch;
    }
    CloseCircuitListPrintPage(sheet, y, true, dc);
    if (!target || done.empty()) {
        return;
    }
    done.push_back(*target);
    *target = done.front();
    const bool named = PrintPageNames.size() == PrintQueue.size();
    for (std::size_t i = 1; i < done.size(); ++i) {
        PrintBitmaps.push_back(std::move(done[i]));
        PrintQueue.push_back(&PrintBitmaps.back());
        if (named) {
            PrintPageNames.push_back(L"Tabel");
        }
    }
}

void CQuorvantelixView::CloseCircuitListPrintPage(const platform::Rect& sheet, std::int32_t y, bool flushTexts,
                                                  platform::DeviceContext& dc) {
    if (flushTexts) {
        // The rows queued their texts; every record is drawn whatever its label.
        DrawTextOverlay({0, 0}, 1.0, L"Tabel", -1, dc);
        ClearDeferredTexts();
    }
    dc.MoveTo(sheet.left + CircuitListTextLeft, sheet.top);
    dc.LineTo(sheet.left + CircuitListTextLeft, y);
    dc.MoveTo(sheet.left, y);
    dc.LineTo(sheet.left, sheet.top);
    dc.LineTo(sheet.right - 2, sheet.top);
    dc.LineTo(sheet.right - 2, y);
}
