/*
 * Reads page counts and sizes from PDF files and draws pages into bitmaps with poppler and cairo.
 * A public call builds a Document on its stack, takes a page from it where one is needed, measures
 * or renders that page and releases it before the Document goes. Failures travel as a null
 * document or page and come out as an empty optional. The poppler functions are reached through
 * the Poppler() table, whose loaded flag is tested while a Document opens.
 */
#include "platform/PdfPage.h"

#include "platform/LateLibrary.h"
#include "platform/Text.h"

#include <cairo.h>
#include <glib.h>
#include <poppler.h>

#include <cmath>
#include <filesystem>
#include <system_error>

namespace platform {

namespace {

// clang-format off
#define QV_POPPLER_FUNCTIONS(X) \
    X(poppler_document_new_from_file) \
    X(poppler_document_get_n_pages) \
    X(poppler_document_get_page) \
    X(poppler_page_get_size) \
    X(poppler_page_render)
// clang-format on
QV_LATE_LIBRARY(Poppler, QV_POPPLER_SONAME, QV_POPPLER_FUNCTIONS)
#undef QV_POPPLER_FUNCTIONS

// Larger pages would need more memory than a background is worth.
constexpr double kMaxSide = 20000.0;

// An open document, released on leaving the call.
class Document {
public:
    // A failure leaves doc_ null. The loaded flag is tested here, so a non-null doc_, or a page
    // taken from it, also proves that the table's functions can be called.
    explicit Document(const std::wstring& fileName) {
        const std::string path = ToUtf8(fileName);
        if (path.empty() || !Poppler().loaded) {
            return;
        }
        std::error_code ec;
        // g_filename_to_uri refuses a relative path, so the path is first resolved against the
        // current directory.
        const std::filesystem::path absolute = std::filesystem::absolute(std::filesystem::path(path), ec);
        if (ec || !std::filesystem::is_regular_file(absolute, ec)) {
            return;
        }
        gchar* uri = g_filename_to_uri(absolute.c_str(), nullptr, nullptr);
        if (uri == nullptr) {
            return;
        }
        GError* error = nullptr;
        doc_ = Poppler().poppler_document_new_from_file(uri, nullptr, &error);
        g_free(uri);
        if (error != nullptr) {
            g_error_free(error);
        }
    }
    ~Document() {
        if (doc_ != nullptr) {
            g_object_unref(doc_);
        }
    }
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    bool IsOpen() const { return doc_ != nullptr; }
    std::int32_t PageCount() const { return doc_ ? Poppler().poppler_document_get_n_pages(doc_) : 0; }

    // The page, or nullptr; release with g_object_unref.
    PopplerPage* Page(std::int32_t index) const {
        if (doc_ == nullptr || index < 0 || index >= PageCount()) {
            return nullptr;
        }
        return Poppler().poppler_document_get_page(doc_, index);
    }

private:
    PopplerDocument* doc_ = nullptr;
};

std::optional<Bitmap> Render(PopplerPage* page, std::int32_t width, std::int32_t height) {
    double pw = 0.0;
    double ph = 0.0;
    Poppler().poppler_page_get_size(page, &pw, &ph);
    // Tested here because RenderPdfPage passes its caller's size straight on; a page without
    // extent would also bring a division by zero below.
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide || pw <= 0.0 || ph <= 0.0) {
        return std::nullopt;
    }
    Bitmap bitmap(width, height, kWhite);
    if (bitmap.Width() != width || bitmap.Height() != height) {
        return std::nullopt;
    }
    cairo_t* cr = cairo_create(bitmap.CairoSurfaceForWriting());
    // The axes scale apart: a page of 600 x 800 points drawn to 1200 x 800 pixels gets the factors
    // 2 and 1.
    cairo_scale(cr, width / pw, height / ph);
    Poppler().poppler_page_render(page, cr);
    // A cairo context keeps its first error, so this one check, made before the context is
    // destroyed, covers its creation, the scaling and the rendering.
    const bool ok = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
    cairo_destroy(cr);
    cairo_surface_flush(bitmap.CairoSurface());
    if (!ok) {
        return std::nullopt;
    }
    return bitmap;
}

} // namespace

std::optional<std::int32_t> GetPdfPageCount(const std::wstring& fileName) {
    const Document doc(fileName);
    if (!doc.IsOpen()) {
        return std::nullopt;
    }
    return doc.PageCount();
}

std::optional<PdfPageSize> GetPdfPageSize(const std::wstring& fileName, std::int32_t pageIndex) {
    const Document doc(fileName);
    PopplerPage* page = doc.Page(pageIndex);
    if (page == nullptr) {
        return std::nullopt;
    }
    PdfPageSize size;
    Poppler().poppler_page_get_size(page, &size.widthPoints, &size.heightPoints);
    g_object_unref(page);
    return size;
}

std::optional<Bitmap> RenderPdfPage(const std::wstring& fileName, std::int32_t pageIndex, std::int32_t width,
                                    std::int32_t height) {
    const Document doc(fileName);
    PopplerPage* page = doc.Page(pageIndex);
    if (page == nullptr) {
        return std::nullopt;
    }
    std::optional<Bitmap> bitmap = Render(page, width, height);
    g_object_unref(page);
    return bitmap;
}

std::optional<Bitmap> RenderPdfPageAtDpi(const std::wstring& fileName, std::int32_t pageIndex, double dpi) {
    // Written as a negation so that NaN is refused too.
    if (!(dpi > 0.0)) {
        return std::nullopt;
    }
    const Document doc(fileName);
    PopplerPage* page = doc.Page(pageIndex);
    if (page == nullptr) {
        return std::nullopt;
    }
    double pw = 0.0;
    double ph = 0.0;
    Poppler().poppler_page_get_size(page, &pw, &ph);
    // Rounds to the nearest pixel: 595 points at 150 dpi give 1239.58, and with 0.5 added and the
    // fraction cut, 1240.
    const double w = std::trunc(pw * dpi / 72.0 + 0.5);
    const double h = std::trunc(ph * dpi / 72.0 + 0.5);
    std::optional<Bitmap> bitmap;
    // Compared as doubles before the casts, since converting a value beyond the range of int32 is
    // undefined. A side under half a pixel has become 0 and is refused.
    if (w >= 1.0 && h >= 1.0 && w <= kMaxSide && h <= kMaxSide) {
        bitmap = Render(page, static_cast<std::int32_t>(w), static_cast<std::int32_t>(h));
    }
    g_object_unref(page);
    return bitmap;
}

} // namespace platform
