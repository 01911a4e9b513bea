#include "platform/Bitmap.h"

#include <cairo.h>

#include <algorithm>
#include <cstring>
#include <optional>

namespace platform {

namespace {

// RGB24 keeps a pixel as a native 32-bit word 0x??RRGGBB.
std::uint32_t ToNative(Colour c) {
    return 0xFF000000u | (static_cast<std::uint32_t>(GetR(c)) << 16) | (static_cast<std::uint32_t>(GetG(c)) << 8) |
           static_cast<std::uint32_t>(GetB(c));
}

Colour FromNative(std::uint32_t v) {
    return Rgb(static_cast<std::int32_t>((v >> 16) & 0xFF), static_cast<std::int32_t>((v >> 8) & 0xFF),
               static_cast<std::int32_t>(v & 0xFF));
}

cairo_surface_t* NewSurface(std::int32_t width, std::int32_t height) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, std::max(width, 0), std::max(height, 0));
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        // Too large or out of memory: an empty bitmap rather than a broken one.
        cairo_surface_destroy(s);
        s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 0, 0);
    }
    return s;
}

std::uint32_t* Row(cairo_surface_t* s, std::int32_t y) {
    return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s));
}

} // namespace

// A new bitmap's fill is written into its pixels only when they are first
// read or drawn on: the surface's memory comes zeroed and untouched from the
// system, so a page-sized surface made at the start and first used much
// later (or never) takes no memory until then.
struct Bitmap::Impl {
    cairo_surface_t* surface = nullptr;
    std::int32_t width = 0;
    std::int32_t height = 0;
    // The colour every pixel has while it is not yet written into them.
    std::optional<Colour> pendingFill;

    explicit Impl(cairo_surface_t* s)
        : surface(s), width(cairo_image_surface_get_width(s)), height(cairo_image_surface_get_height(s)) {}
    ~Impl() { cairo_surface_destroy(surface); }
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    // The pixels, with the pending fill written into them.
    cairo_surface_t* Pixels() {
        if (pendingFill) {
            const std::uint32_t v = ToNative(*pendingFill);
            pendingFill.reset();
            cairo_surface_flush(surface);
            for (std::int32_t y = 0; y < height; ++y) {
                std::fill_n(Row(surface, y), width, v);
            }
            cairo_surface_mark_dirty(surface);
        }
        return surface;
    }
};

// An empty bitmap holds no surface at all, so that making, copying and
// assigning empty bitmaps (every new element has two) allocates nothing.
std::shared_ptr<Bitmap::Impl> Bitmap::NewImpl(std::int32_t width, std::int32_t height) {
    if (width <= 0 || height <= 0) {
        return nullptr;
    }
    auto impl = std::make_shared<Impl>(NewSurface(width, height));
    if (impl->width <= 0 || impl->height <= 0) {
        return nullptr;
    }
    return impl;
}

Bitmap::Bitmap() = default;

Bitmap::Bitmap(std::int32_t width, std::int32_t height, Colour fill) : impl_(NewImpl(width, height)) {
    if (impl_) {
        impl_->pendingFill = fill;
    }
}

Bitmap::~Bitmap() = default;

Bitmap::Bitmap(const Bitmap& other) : Bitmap() {
    *this = other;
}

namespace {

// Every pixel of `to` is written.
void CopyPixels(cairo_surface_t* to, cairo_surface_t* from, std::int32_t width, std::int32_t height) {
    cairo_surface_flush(from);
    cairo_surface_flush(to);
    const auto bytes = static_cast<std::size_t>(width) * 4;
    for (std::int32_t y = 0; y < height; ++y) {
        std::memcpy(Row(to, y), Row(from, y), bytes);
    }
    cairo_surface_mark_dirty(to);
}

} // namespace

Bitmap& Bitmap::operator=(const Bitmap& other) {
    if (this == &other || impl_ == other.impl_) {
        return *this;
    }
    if (impl_ && other.impl_ && impl_.use_count() == 1 && impl_->width == other.impl_->width &&
        impl_->height == other.impl_->height) {
        // Pixels of our own at the right size: a work bitmap keeps its memory.
        // A source not yet filled is copied as its fill.
        if (other.impl_->pendingFill) {
            impl_->pendingFill = other.impl_->pendingFill;
        } else {
            impl_->pendingFill.reset();
            CopyPixels(impl_->surface, other.impl_->surface, impl_->width, impl_->height);
        }
        return *this;
    }
    impl_ = other.impl_;
    return *this;
}

void Bitmap::Unshare() {
    if (!impl_ || impl_.use_count() == 1) {
        return;
    }
    auto own = NewImpl(impl_->width, impl_->height);
    if (own && own->width == impl_->width && own->height == impl_->height) {
        if (impl_->pendingFill) {
            own->pendingFill = impl_->pendingFill;
        } else {
            CopyPixels(own->surface, impl_->surface, own->width, own->height);
        }
    }
    impl_ = std::move(own);
}

Bitmap::Bitmap(Bitmap&& other) noexcept = default;
Bitmap& Bitmap::operator=(Bitmap&& other) noexcept = default;

std::int32_t Bitmap::Width() const {
    return impl_ ? impl_->width : 0;
}

std::int32_t Bitmap::Height() const {
    return impl_ ? impl_->height : 0;
}

Colour Bitmap::GetPixel(std::int32_t x, std::int32_t y) const {
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) {
        return kInvalidColour;
    }
    if (impl_->pendingFill) {
        return FromNative(ToNative(*impl_->pendingFill));
    }
    cairo_surface_flush(impl_->surface);
    return FromNative(Row(impl_->surface, y)[x]);
}

void Bitmap::SetPixel(std::int32_t x, std::int32_t y, Colour colour) {
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) {
        return;
    }
    Unshare();
    cairo_surface_flush(impl_->Pixels());
    Row(impl_->surface, y)[x] = ToNative(colour);
    cairo_surface_mark_dirty_rectangle(impl_->surface, x, y, 1, 1);
}

void Bitmap::Fill(Colour colour) {
    if (IsEmpty()) {
        return;
    }
    Unshare();
    // Written at once: a context may already draw on these pixels.
    impl_->pendingFill = colour;
    impl_->Pixels();
}

std::vector<std::uint8_t> Bitmap::ToRgb() const {
    std::vector<std::uint8_t> rgb;
    if (IsEmpty()) {
        return rgb;
    }
    cairo_surface_flush(impl_->Pixels());
    rgb.reserve(static_cast<std::size_t>(Width()) * Height() * 3);
    for (std::int32_t y = 0; y < Height(); ++y) {
        const std::uint32_t* row = Row(impl_->surface, y);
        for (std::int32_t x = 0; x < Width(); ++x) {
            rgb.push_back(static_cast<std::uint8_t>(row[x] >> 16));
            rgb.push_back(static_cast<std::uint8_t>(row[x] >> 8));
            rgb.push_back(static_cast<std::uint8_t>(row[x]));
        }
    }
    return rgb;
}

Bitmap Bitmap::FromRgb(std::int32_t width, std::int32_t height, const std::vector<std::uint8_t>& rgb) {
    if (width <= 0 || height <= 0 ||
        rgb.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3) {
        return Bitmap();
    }
    Bitmap bitmap(width, height);
    if (bitmap.Width() != width || bitmap.Height() != height) {
        return Bitmap();
    }
    bitmap.impl_->pendingFill.reset();
    const std::uint8_t* p = rgb.data();
    for (std::int32_t y = 0; y < height; ++y) {
        std::uint32_t* row = Row(bitmap.impl_->surface, y);
        for (std::int32_t x = 0; x < width; ++x, p += 3) {
            row[x] = 0xFF000000u | (std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | std::uint32_t{p[2]};
        }
    }
    cairo_surface_mark_dirty(bitmap.impl_->surface);
    return bitmap;
}

_cairo_surface* Bitmap::CairoSurface() const {
    return impl_ ? impl_->Pixels() : nullptr;
}

_cairo_surface* Bitmap::CairoSurfaceForWriting() {
    Unshare();
    return impl_ ? impl_->Pixels() : nullptr;
}

void Bitmap::MarkDirty() {
    if (impl_) {
        cairo_surface_mark_dirty(impl_->surface);
    }
}

} // namespace platform
