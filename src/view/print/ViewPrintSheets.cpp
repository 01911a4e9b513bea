// The two print jobs drawn straight at the printer's resolution: the module
// labels of a cabinet design, cut into strips, and the circuit list of a
// distribution box. The sheets are bitmaps of the printable sheet's size,
// shown in the print preview for the user to confirm before they print.

#include "common/CurrentPageIndices.h"
#include "common/DeferredText.h"
#include "common/MessageCatalogue.h"
#include "dialogs/PrintPreview.h"
#include "model/CBoxObject.h"
#include "model/SELVElement.h"
#include "model/Switch.h"
#include "view/view/CQuorvantelixView.h"

#include <algorithm>
#include <cwchar>
#include <iterator>
#include <memory>

namespace {

constexpr wchar_t kContext[] = L"CQuorvantelixView";
constexpr std::int32_t kNoLabels = 20;
constexpr double kModuleMm = 18.0;
constexpr std::int32_t kStripIndent = 150;
// A label taller than this many millimetres is a damaged text.
constexpr long kMaxLabelMm = 1000;

std::int32_t LabelHeightMm(const std::wstring& text) {
    const long value = std::wcstol(text.c_str(), nullptr, 10);
    return static_cast<std::int32_t>(std::clamp(value, 0L, kMaxLabelMm));
}

} // namespace

platform::Bitmap& CQuorvantelixView::AppendPrintSheet(const platform::Rect& sheet) {
    platform::Bitmap& added =
        PrintBitmaps.emplace_back(std::max(sheet.Width(), 1), std::max(sheet.Height(), 1), platform::kWhite);
    PrintQueue.push_back(&added);
    return added;
}

bool CQuorvantelixView::RenderOntwerpPagesForPrint(double pixelsPerMm, const platform::Rect& sheet, bool pdfPrinter) {
    const std::int32_t designIndex = CurrentPageIndices[kCurrentOntwerp];
    OntwerpData* design = nullptr;
    if (designIndex >= 0 && static_cast<std::size_t>(designIndex) < OntwerpPages.size()) {
        design = &*std::next(OntwerpPages.begin(), designIndex);
    }
    // The sheets hold their labels' texts only: whatever the window queued
    // since the print began (it repaints as each dialog closes) goes.
    ClearDeferredTexts();
    if (design != nullptr) {
        const std::int32_t rows = design->Layout().Rows();
        const std::int32_t perRow = design->Layout().ModulesPerRow();
        const double labelMm = LabelHeightMm(design->Layout().labelHeight);
        const double moduleWidth = kModuleMm * pixelsPerMm;
        const auto pitch = static_cast<std::int32_t>(moduleWidth + 0.5);
        const auto labelHeight = static_cast<std::int32_t>(labelMm * pixelsPerMm);
        const auto stripStep = static_cast<std::int32_t>(labelMm * pixelsPerMm + 0.5);

        std::unique_ptr<platform::DeviceContext> dc;
        std::int32_t y = sheet.top;
        auto startSheet = [&]() {
            dc = std::make_unique<platform::DeviceContext>(AppendPrintSheet(sheet));
            dc->SetPen(BlackPen);
            y = sheet.top;
            DrawCutLine(sheet.left, sheet.right, *dc, y);
        };
        // Each sheet gets exactly the texts its labels queued while it was open.
        auto closeSheet = [&]() {
            DrawTextOverlay({0, 0}, 1.0, L"Ontwerp", -1, *dc);
            ClearDeferredTexts();
        };
        auto advance = [&]() {
            y += stripStep;
            DrawCutLine(sheet.left, sheet.right, *dc, y);
            if (sheet.bottom < y + labelHeight) {
                closeSheet();
                startSheet();
            }
        };

        startSheet();
        for (std::int32_t r = 0; r < rows; ++r) {
            std::int32_t x = sheet.left + kStripIndent;
            bool used = false;
            for (std::int32_t c = 0; c < perRow; ++c) {
                CQuorvantelixDraw* element = FindDesignModuleAt(r, c, designIndex);
                if (element == nullptr) {
                    x += pitch;
                    if (x + moduleWidth >= sheet.right) {
                        x = sheet.left + kStripIndent;
                        if (used) {
                            advance();
                            used = false;
                        }
                    }
                    continue;
                }
                used = true;
                const std::int32_t width = std::max(element->GetDesignWidth(), 1);
                // A label is never split: one that does not fit moves whole to the next strip.
                if (x + width * moduleWidth >= sheet.right) {
                    x = sheet.left + kStripIndent;
                    advance();
                }
                if (auto* module = dynamic_cast<SELVElement*>(element)) {
                    std::wstring partsLabel;
                    for (const SELVData& page : SELVPages) {
                        const auto& modules = page.Modules();
                        if (std::any_of(modules.begin(), modules.end(),
                                        [module](const SELVElement& m) { return &m == module; })) {
                            partsLabel = page.GetPartsLabel(*module);
                            break;
                        }
                    }
                    module->DrawForPrint(moduleWidth, x, y, labelHeight, sheet.right, *dc, partsLabel);
                } else if (auto* component = dynamic_cast<CBoxObject*>(element)) {
                    component->DrawDesignLabel(moduleWidth, x, y, labelHeight, sheet.right, *dc);
                } else if (auto* boxSwitch = dynamic_cast<Switch*>(element)) {
                    boxSwitch->DrawDesignLabel(moduleWidth, x, y, labelHeight, sheet.right, *dc);
                } else {
                    element->DrawDesignModuleForPrint(moduleWidth, x, y, labelHeight, sheet.right, *dc);
                }
                c += width - 1;
                x += width * pitch;
            }
            if (used) {
                advance();
            }
        }
        if (y == sheet.top) {
            // The last sheet holds nothing.
            dc.reset();
            PrintQueue.pop_back();
            PrintBitmaps.pop_back();
        } else {
            closeSheet();
        }
    }
    if (PrintQueue.empty()) {
        ShowMessage(kContext, kNoLabels, false, L"");
        return false;
    }
    PrintPreview preview;
    preview.SetPages(PrintQueue, pdfPrinter ? PrintPreview::kConfirmPdfPrint : PrintPreview::kConfirmPrint);
    return preview.DoModal() == PrintPreview::kResultPrint;
}

bool CQuorvantelixView::ShowTablePrintPreview(const platform::Rect& sheet, bool pdfPrinter) {
    {
        platform::DeviceContext dc(AppendPrintSheet(sheet));
        dc.SetPen(BlackPen);
        RenderCircuitListForPrint(sheet, dc);
    }
    PrintPreview preview;
    preview.SetPages(PrintQueue, pdfPrinter ? PrintPreview::kConfirmPdfPrint : PrintPreview::kConfirmPrint);
    return preview.DoModal() == PrintPreview::kResultPrint;
}
