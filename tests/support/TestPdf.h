#pragma once

// A small PDF for the tests that read one, drawn with cairo.

#include <cairo/cairo-pdf.h>
#include <cairo/cairo.h>

#include <filesystem>

namespace testing_support {

// Two pages: 200 x 100 points with its left half black, then 100 x 100 points, blank.
inline void WriteTwoPagePdf(const std::filesystem::path& path) {
    cairo_surface_t* surface = cairo_pdf_surface_create(path.c_str(), 200, 100);
    cairo_t* cr = cairo_create(surface);
    cairo_rectangle(cr, 0, 0, 100, 100);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_fill(cr);
    cairo_show_page(cr);
    cairo_pdf_surface_set_size(surface, 100, 100);
    cairo_show_page(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}

} // namespace testing_support
