#pragma once

#include "platform/Bitmap.h"

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

// Pages of a PDF file turned into bitmaps, so a PDF page can serve as a plan background. Pages are
// counted from 0. Every call opens the file anew; each gives nothing when the file is missing, is
// not a PDF, is locked by a password, or the page does not exist.

struct PdfPageSize {
    double widthPoints = 0.0; // 1/72 inch
    double heightPoints = 0.0;
};

std::optional<std::int32_t> GetPdfPageCount(const std::wstring& fileName);
std::optional<PdfPageSize> GetPdfPageSize(const std::wstring& fileName, std::int32_t pageIndex);

// The page on white, scaled to fill width x height pixels (the aspect is the caller's choice).
std::optional<Bitmap> RenderPdfPage(const std::wstring& fileName, std::int32_t pageIndex, std::int32_t width,
                                    std::int32_t height);
// The page on white at the given resolution: trunc(points * dpi / 72 + 0.5) pixels each way.
std::optional<Bitmap> RenderPdfPageAtDpi(const std::wstring& fileName, std::int32_t pageIndex, double dpi);

} // namespace platform
