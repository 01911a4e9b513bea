/*
 * Decodes pictures into bitmaps and encodes bitmaps as PNG or BMP, with gdk-pixbuf doing the
 * format work. Loading runs from a file to its bytes, through a pixbuf loader, to FromPixbuf,
 * which copies the pixels; saving runs the other way through ToPixbuf, to a file or to a byte
 * string. Transparency ends at loading, where pixels are laid over white, and saved pictures carry
 * no alpha. Failures come back as an empty optional or false, without a reason.
 */
#include "platform/Picture.h"

#include "platform/Text.h"
#include "platform/TextFile.h"

#include <cairo.h>
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <glib.h>

#include <filesystem>
#include <system_error>

namespace platform {

namespace {

// The stride counts bytes, so it is applied to the byte pointer before the cast to 32-bit pixels.
// Callers flush the surface first.
std::uint32_t* Row(cairo_surface_t* s, std::int32_t y) {
    return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s));
}

// Lays a channel over white by its alpha.
std::uint32_t OverWhite(std::uint32_t channel, std::uint32_t alpha) {
    // The 127 rounds the division to the nearest value: channel 200 at alpha 128 gives 58112 / 255
    // = 227. Alpha 255 returns the channel unchanged, alpha 0 gives 255, and the result always
    // fits the 8 bits it is shifted into.
    return (channel * alpha + 255u * (255u - alpha) + 127u) / 255u;
}

std::optional<Bitmap> FromPixbuf(GdkPixbuf* pixbuf) {
    if (gdk_pixbuf_get_colorspace(pixbuf) != GDK_COLORSPACE_RGB || gdk_pixbuf_get_bits_per_sample(pixbuf) != 8) {
        return std::nullopt;
    }
    const int width = gdk_pixbuf_get_width(pixbuf);
    const int height = gdk_pixbuf_get_height(pixbuf);
    const int channels = gdk_pixbuf_get_n_channels(pixbuf);
    const bool alpha = gdk_pixbuf_get_has_alpha(pixbuf);
    // The copy below reads p[3] when there is alpha, so four channels are needed then and three
    // otherwise; extra channels are stepped over.
    if (width <= 0 || height <= 0 || channels < (alpha ? 4 : 3)) {
        return std::nullopt;
    }
    Bitmap bitmap(width, height);
    if (bitmap.Width() != width || bitmap.Height() != height) {
        return std::nullopt; // too large to hold
    }
    cairo_surface_t* surface = bitmap.CairoSurfaceForWriting();
    cairo_surface_flush(surface);
    const guchar* pixels = gdk_pixbuf_read_pixels(pixbuf);
    const int stride = gdk_pixbuf_get_rowstride(pixbuf);
    for (int y = 0; y < height; ++y) {
        // Widened before multiplying, so the offset into a large picture does not overflow int.
        // The stride may include padding after the pixels of a row.
        const guchar* p = pixels + static_cast<std::ptrdiff_t>(y) * stride;
        std::uint32_t* row = Row(surface, y);
        for (int x = 0; x < width; ++x, p += channels) {
            std::uint32_t r = p[0];
            std::uint32_t g = p[1];
            std::uint32_t b = p[2];
            if (alpha) {
                r = OverWhite(r, p[3]);
                g = OverWhite(g, p[3]);
                b = OverWhite(b, p[3]);
            }
            // Red 0x12, green 0x34 and blue 0x56 become 0xFF123456; ToPixbuf takes the channels
            // apart in the same order.
            row[x] = 0xFF000000u | (r << 16) | (g << 8) | b;
        }
    }
    // The pixels were written behind cairo's back, so it has to be told before the surface is
    // drawn from again.
    bitmap.MarkDirty();
    return bitmap;
}

} // namespace

std::optional<Bitmap> LoadPicture(const std::wstring& fileName) {
    const std::filesystem::path path = ToPath(fileName);
    if (path.empty()) {
        return std::nullopt;
    }
    // Read here, not by the decoder, so that a pipe or a device in a picture's
    // place never holds up the caller. A link is followed to its file: a
    // picture the user picks may be one.
    std::error_code ec;
    // Fails for a path that does not exist, so a missing picture ends here.
    const std::filesystem::path file = std::filesystem::canonical(path, ec);
    if (ec) {
        return std::nullopt;
    }
    const std::optional<std::string> bytes = ReadFileBytes(file);
    if (!bytes) {
        return std::nullopt;
    }
    return LoadPictureFromBytes(*bytes);
}

std::optional<Bitmap> LoadPictureFromBytes(std::string_view bytes) {
    if (bytes.empty()) {
        return std::nullopt;
    }
    GdkPixbufLoader* loader = gdk_pixbuf_loader_new();
    if (loader == nullptr) {
        return std::nullopt;
    }
    GError* error = nullptr;
    gboolean written =
        gdk_pixbuf_loader_write(loader, reinterpret_cast<const guchar*>(bytes.data()), bytes.size(), &error);
    if (error != nullptr) {
        g_error_free(error);
        // Reset because the close below takes the same variable, and GLib expects an error pointer
        // to be null on entry.
        error = nullptr;
    }
    // Closing is needed in every case, also after a failed write.
    gboolean closed = gdk_pixbuf_loader_close(loader, &error);
    if (error != nullptr) {
        g_error_free(error);
    }
    std::optional<Bitmap> bitmap;
    // Both must succeed: data cut short can be accepted by the write and show its fault at the
    // close, with a partly filled pixbuf already there.
    if (written && closed) {
        if (GdkPixbuf* pixbuf = gdk_pixbuf_loader_get_pixbuf(loader)) {
            // The loader owns the pixbuf, so its pixels are copied out before the loader is
            // released.
            bitmap = FromPixbuf(pixbuf);
        }
    }
    g_object_unref(loader);
    return bitmap;
}

namespace {

// The bitmap's pixels in a new RGB pixbuf; null for an empty bitmap or without memory.
GdkPixbuf* ToPixbuf(const Bitmap& bitmap) {
    if (bitmap.IsEmpty()) {
        return nullptr;
    }
    GdkPixbuf* pixbuf = gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, bitmap.Width(), bitmap.Height());
    if (pixbuf == nullptr) {
        return nullptr;
    }
    guchar* pixels = gdk_pixbuf_get_pixels(pixbuf);
    const int stride = gdk_pixbuf_get_rowstride(pixbuf);
    cairo_surface_t* surface = bitmap.CairoSurface();
    cairo_surface_flush(surface);
    for (int y = 0; y < bitmap.Height(); ++y) {
        guchar* p = pixels + static_cast<std::ptrdiff_t>(y) * stride;
        const std::uint32_t* row = Row(surface, y);
        for (int x = 0; x < bitmap.Width(); ++x, p += 3) {
            // The casts keep the low byte: 0xFF123456 shifted by 16 is 0xFF12, stored as 0x12, and
            // the top byte is dropped.
            p[0] = static_cast<guchar>(row[x] >> 16);
            p[1] = static_cast<guchar>(row[x] >> 8);
            p[2] = static_cast<guchar>(row[x]);
        }
    }
    return pixbuf;
}

const char* TypeOf(PictureFormat format) {
    return format == PictureFormat::Bmp ? "bmp" : "png";
}

} // namespace

bool SavePicture(const Bitmap& bitmap, const std::wstring& fileName, PictureFormat format) {
    const std::string path = ToUtf8(fileName);
    if (path.empty()) {
        return false;
    }
    GdkPixbuf* pixbuf = ToPixbuf(bitmap);
    if (pixbuf == nullptr) {
        return false;
    }
    // Written beside the target and renamed over it, so a failed write never leaves half a file.
    const std::string temporary = path + ".part";
    GError* error = nullptr;
    const gboolean saved = gdk_pixbuf_save(pixbuf, temporary.c_str(), TypeOf(format), &error, nullptr);
    g_object_unref(pixbuf);
    std::error_code ec;
    if (!saved) {
        if (error != nullptr) {
            g_error_free(error);
        }
        std::filesystem::remove(temporary, ec);
        return false;
    }
    // The temporary file lies in the target's own folder, so the rename stays within one file
    // system and replaces an existing picture in one step.
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        std::filesystem::remove(temporary, ec);
        return false;
    }
    return true;
}

std::optional<std::string> EncodePicture(const Bitmap& bitmap, PictureFormat format) {
    GdkPixbuf* pixbuf = ToPixbuf(bitmap);
    if (pixbuf == nullptr) {
        return std::nullopt;
    }
    gchar* buffer = nullptr;
    gsize size = 0;
    GError* error = nullptr;
    const gboolean encoded = gdk_pixbuf_save_to_buffer(pixbuf, &buffer, &size, TypeOf(format), &error, nullptr);
    g_object_unref(pixbuf);
    if (!encoded) {
        if (error != nullptr) {
            g_error_free(error);
        }
        return std::nullopt;
    }
    // Built with the size, since encoded data may hold zero bytes; the buffer belongs to GLib and
    // is freed once copied.
    std::string bytes(buffer, size);
    g_free(buffer);
    return bytes;
}

} // namespace platform
