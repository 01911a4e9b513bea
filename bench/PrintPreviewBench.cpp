// Turning a page of the print preview: a rendered A4 page at 300 dpi
// (3508 by 2480) centred on its white margins and halftone-scaled to the
// dialog, against a plain nearest-neighbour stretch of the same bitmap to the
// same size in the same run. The ratio of the two is what counts.
#include "dialogs/PrintPreview.h"
#include "platform/DeviceContext.h"

#include <benchmark/benchmark.h>

namespace {

constexpr std::int32_t kPageWidth = 3508;
constexpr std::int32_t kPageHeight = 2480;
// The dialog's window and close button as a 9-point Verdana lays them out.
constexpr platform::Size kDialog = {999, 725};
constexpr platform::Size kCloseButton = {170, 25};

// A page with the lines and texts of a drawing: a grid of thin black lines.
const platform::Bitmap& Page() {
    static const platform::Bitmap page = [] {
        platform::Bitmap bitmap(kPageWidth, kPageHeight);
        platform::DeviceContext dc(bitmap);
        for (std::int32_t x = 0; x < kPageWidth; x += 37) {
            dc.MoveTo(x, 0);
            dc.LineTo(x, kPageHeight);
        }
        for (std::int32_t y = 0; y < kPageHeight; y += 23) {
            dc.MoveTo(0, y);
            dc.LineTo(kPageWidth, y);
        }
        return bitmap;
    }();
    return page;
}

void BM_PreviewPageTurn(benchmark::State& state) {
    const platform::Bitmap& page = Page();
    PrintPreview preview;
    preview.SetPages({&page, &page}, PrintPreview::kConfirmPrint);
    preview.OnInitDialog(kDialog, kCloseButton);
    for (auto _ : state) {
        preview.OnNextPage();
        preview.OnPreviousPage();
        benchmark::DoNotOptimize(preview.ShownPage().Width());
    }
    // Two page turns an iteration.
    state.SetItemsProcessed(state.iterations() * 2);
}

void BM_NearestStretch(benchmark::State& state) {
    const platform::Bitmap& page = Page();
    PrintPreview preview;
    preview.SetPages({&page}, PrintPreview::kConfirmPrint);
    preview.OnInitDialog(kDialog, kCloseButton);
    preview.ShowCurrentPage();
    const std::int32_t width = preview.ShownPage().Width();
    const std::int32_t height = preview.ShownPage().Height();
    for (auto _ : state) {
        for (int turn = 0; turn < 2; ++turn) {
            platform::Bitmap target(width, height);
            platform::DeviceContext dc(target);
            dc.StretchCopy({0, 0, width, height}, page, {0, 0, kPageWidth, kPageHeight},
                           platform::StretchMode::Nearest);
            benchmark::DoNotOptimize(target.Width());
        }
    }
    state.SetItemsProcessed(state.iterations() * 2);
}

} // namespace

BENCHMARK(BM_PreviewPageTurn)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NearestStretch)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
