#pragma once

#include "platform/Bitmap.h"
#include "platform/Colour.h"
#include "platform/Region.h"
#include "platform/TextLayoutCache.h"
#include "platform/TextMeasurer.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct _cairo;

namespace platform {

enum class PenStyle {
    Solid,
    Dash,    // 18 pixels on, 6 off (scaled by the width for wide pens)
    Dot,     // 3 on, 3 off
    DashDot, // 9 on, 6 off, 3 on, 6 off
    Null,    // draws nothing
};

// How lines and outlines are drawn. A width below 1 draws as 1.
struct Pen {
    PenStyle style = PenStyle::Solid;
    std::int32_t width = 1;
    Colour colour = kBlack;

    static Pen Solid(Colour colour, std::int32_t width = 1) { return Pen{PenStyle::Solid, width, colour}; }
    static Pen Dashed(Colour colour, std::int32_t width = 1) { return Pen{PenStyle::Dash, width, colour}; }
    static Pen Dotted(Colour colour, std::int32_t width = 1) { return Pen{PenStyle::Dot, width, colour}; }
    static Pen Null() { return Pen{PenStyle::Null, 1, kBlack}; }
    friend bool operator==(const Pen&, const Pen&) = default;
};

enum class BrushStyle { Solid, Hatched, Null };

// Hatches repeat every 8 device pixels from the device origin, whatever the world transform:
// horizontal a line on row 3, vertical on column 4, forward diagonal "\", backward diagonal "/",
// cross both straight lines, diagonal cross both diagonals.
enum class HatchStyle { Horizontal, Vertical, ForwardDiagonal, BackwardDiagonal, Cross, DiagonalCross };

// How areas are filled. The gaps of a hatch take the background colour in opaque background mode
// and are left alone in transparent mode.
struct Brush {
    BrushStyle style = BrushStyle::Solid;
    HatchStyle hatch = HatchStyle::Horizontal;
    Colour colour = kWhite;

    static Brush Solid(Colour colour) { return Brush{BrushStyle::Solid, HatchStyle::Horizontal, colour}; }
    static Brush Hatched(HatchStyle hatch, Colour colour) { return Brush{BrushStyle::Hatched, hatch, colour}; }
    static Brush Null() { return Brush{BrushStyle::Null, HatchStyle::Horizontal, kWhite}; }
    friend bool operator==(const Brush&, const Brush&) = default;
};

enum class BackgroundMode { Transparent, Opaque };

// Where the point given to TextOut lies on the text's box.
enum class TextAlignH { Left, Centre, Right };
enum class TextAlignV { Top, Baseline, Bottom };

enum class ArcDirection { CounterClockwise, Clockwise };

// How StretchCopy resamples.
enum class StretchMode {
    Nearest,      // each destination pixel takes one source pixel
    Halftone,     // smoothed: averages the source pixels that fall on a destination pixel
    BlackOnWhite, // shrinking ANDs the source pixels that fall on one destination pixel, so thin dark
                  // lines survive; growing repeats pixels (as Nearest). Needs an unrotated transform,
                  // otherwise it acts as Nearest.
};

// How copied pixels meet the pixels already there.
enum class RasterOp {
    Copy,
    And, // bitwise AND per channel: white leaves the destination alone, black stays black
};

// A world transform from logical to device coordinates, in the form of a Windows XFORM:
//   x' = x * m11 + y * m21 + dx,  y' = x * m12 + y * m22 + dy.
struct Transform {
    double m11 = 1.0;
    double m12 = 0.0;
    double m21 = 0.0;
    double m22 = 1.0;
    double dx = 0.0;
    double dy = 0.0;

    static Transform Identity() { return Transform{}; }
    static Transform Translation(double tx, double ty) { return Transform{1.0, 0.0, 0.0, 1.0, tx, ty}; }
    static Transform Scale(double sx, double sy) { return Transform{sx, 0.0, 0.0, sy, 0.0, 0.0}; }
    // Turns counter-clockwise on screen (y down) by the angle in radians:
    // x' = x cos a + y sin a, y' = -x sin a + y cos a.
    static Transform Rotation(double radians);
    // First this transform, then the other.
    Transform Then(const Transform& other) const;
    Point Apply(Point p) const; // rounded to the nearest pixel
    friend bool operator==(const Transform&, const Transform&) = default;
};

// A drawing surface in the manner of a Windows device context: a current pen, brush and font, text
// colours and alignment, a clip, a world transform, and the drawing, text and bitmap-copy operations
// the pages, symbols and the single-line diagram are drawn with. It draws with cairo and pango.
//
// It is made over a Bitmap (a memory device context: every operation, including the exact pixel
// operations, works on the bitmap's pixels) or over a cairo context borrowed from the window or the
// printer (where pixels cannot be read: GetPixel gives kInvalidColour, SetPixel does nothing and an
// AND copy is drawn as a multiply, which equals AND for black and white images).
//
// Coordinates are logical units, mapped to device pixels by the world transform. Shapes follow the
// pixel rules of GDI: a line from A to B draws A but not B; Rectangle, Ellipse and FillRect on
// (l, t, r, b) touch only the pixels l <= x < r, t <= y < b (wider pens spread about the border
// line). The outline is drawn with the pen and the
// inside filled with the brush; a Rectangle with the null pen fills one pixel less in width and
// height (l <= x < r - 1, t <= y < b - 1), as GDI's does.
//
// A new context starts as GDI's does: a black 1-pixel solid pen, a white solid brush, black text on an
// opaque white background, left / top text alignment, no clip and no transform.
//
// Antialiasing of lines and shapes is off by default, so that 1-pixel lines are crisp, colours are
// exact and later code can test whether a pixel is black; text is antialiased (grey) by default.
// With antialiasing off, 1-pixel pens under a transform that only translates by whole pixels are
// rasterised exactly as GDI does (Bresenham, end point excluded, dash pattern continued along a
// polyline).
class DeviceContext {
public:
    // A memory device context drawing into the bitmap, which must outlive it. Assigning another image
    // to the bitmap is fine: the next operation draws on the new pixels.
    explicit DeviceContext(Bitmap& target);
    // Draws through a cairo context owned by the caller (a window's or printer's), which must outlive
    // this object. The context's own transform and clip stay beneath ours: "device" coordinates are
    // the context's user coordinates when it is handed in. Its state is restored on destruction.
    explicit DeviceContext(_cairo* borrowed);
    // The same over the context of a surface drawn at a device scale (a window on a screen the
    // toolkit scales by 2 or 3): "device" coordinates are then the surface's own pixels, the
    // context's user coordinates times the scale, so that a bitmap as large as the surface in
    // pixels is copied onto it pixel for pixel.
    DeviceContext(_cairo* borrowed, double deviceScale);
    ~DeviceContext();
    DeviceContext(const DeviceContext&) = delete;
    DeviceContext& operator=(const DeviceContext&) = delete;

    // The bitmap drawn into, or nullptr over a borrowed context.
    Bitmap* TargetBitmap() const;
    bool HasPixelAccess() const { return TargetBitmap() != nullptr; }

    // --- state; SaveState and RestoreState keep and bring back all of it (as SaveDC / RestoreDC) ---
    void SaveState();
    void RestoreState(); // ignored when nothing is saved

    void SetPen(const Pen& pen);
    const Pen& GetPen() const;
    void SetBrush(const Brush& brush);
    const Brush& GetBrush() const;
    void SetFont(const Font& font);
    const Font& GetFont() const;
    void SetTextColour(Colour colour);
    void SetBackgroundColour(Colour colour); // behind opaque text and hatch gaps
    void SetBackgroundMode(BackgroundMode mode);
    void SetTextAlign(TextAlignH horizontal, TextAlignV vertical);
    void SetArcDirection(ArcDirection direction);
    void SetAntialias(bool on);     // lines and shapes; default off
    void SetTextAntialias(bool on); // text; default on

    void SetWorldTransform(const Transform& transform);
    void ResetWorldTransform();
    const Transform& GetWorldTransform() const;

    // Clip rectangles are logical and mapped through the world transform current at the call;
    // SetClipRegion takes device pixels. Drawing outside the clip leaves pixels alone.
    void SetClipRect(const Rect& rect);
    void IntersectClipRect(const Rect& rect);
    void SetClipRegion(const Region& deviceRegion);
    void ResetClip();
    bool HasClip() const;
    // The box of the clip in device pixels; only while HasClip.
    Rect ClipBox() const;

    // A box of target pixels (the bitmap's, for a memory context) holding every pixel that drawing
    // through this context changed since it was made or last reset: strokes with their width, caps
    // and joins, fills, text with its background, pixels and copies, cut to the bitmap. It may be
    // larger than what changed, never smaller, so that a caller can make a surface white again by
    // filling only that box. Changes made to the bitmap other than through this context are not in it.
    // Empty when nothing was drawn.
    Rect DrawnBox() const;
    void ResetDrawnBox();
    // Grows the drawn box by a box of target pixels, as drawing there would.
    void AddToDrawnBox(const Rect& box);

    // Measures text for GetTextExtent instead of pango; borrowed, nullptr for pango again.
    void SetTextMeasurer(const TextMeasurer* measurer);
    // Keeps the texts drawn into an image surface laid out, and the extents measured with pango, in the
    // cache, so that drawing and measuring them again costs no new layout; borrowed, nullptr for none.
    // The pixels and extents are the same with and without it.
    void SetTextLayoutCache(TextLayoutCache* cache);

    // --- lines and shapes ---
    void MoveTo(std::int32_t x, std::int32_t y);
    void LineTo(std::int32_t x, std::int32_t y); // and moves the current position there
    Point GetCurrentPosition() const;
    void Polyline(const std::vector<Point>& points);
    // Closed and filled by the even-odd rule; without antialiasing and under a whole-pixel
    // translation the fill covers exactly the pixels of Region::FromPolygon of the points.
    void Polygon(const std::vector<Point>& points);
    void Rectangle(const Rect& rect);
    void Ellipse(const Rect& bounds);
    // The part of the ellipse inscribed in bounds from the ray towards start to the ray towards end,
    // in the arc direction (counter-clockwise by default); equal rays give the whole ellipse.
    void Arc(const Rect& bounds, Point start, Point end);
    void FillRect(const Rect& rect, const Brush& brush);

    // Regions are in logical units.
    void FillRegion(const Region& region, const Brush& brush);
    // The pixels of the region within width pixels of its left or right border or height pixels of its
    // top or bottom border, filled with the brush (as FrameRgn).
    void FrameRegion(const Region& region, const Brush& brush, std::int32_t width, std::int32_t height);

    // --- text ---
    // One line in the current font, text colour and background mode, placed by the text alignment
    // and turned by the font's escapement about (x, y).
    void TextOut(std::int32_t x, std::int32_t y, const std::wstring& text);
    // The box of target pixels TextOut would draw into for the text at (x, y) now (the box
    // DrawnBox would grow by), without drawing it.
    Rect TextOutBox(std::int32_t x, std::int32_t y, const std::wstring& text);
    // Width and cell height of the text in the current font, unrotated.
    Size GetTextExtent(const std::wstring& text) const;

    // --- pixels (logical point, through the world transform) ---
    // kInvalidColour outside the surface or the clip, or without pixel access.
    Colour GetPixel(std::int32_t x, std::int32_t y) const;
    void SetPixel(std::int32_t x, std::int32_t y, Colour colour);

    // --- bitmap copies; source rectangles are in the source's pixels and are cut to the source ---
    // The whole bitmap at (x, y) at its own size.
    void Copy(std::int32_t x, std::int32_t y, const Bitmap& source, RasterOp op = RasterOp::Copy);
    // The source rectangle stretched onto the destination rectangle; a destination with right < left
    // or bottom < top mirrors the image. The source may be the bitmap drawn into.
    void StretchCopy(const Rect& dest, const Bitmap& source, const Rect& sourceRect,
                     StretchMode mode = StretchMode::Halftone, RasterOp op = RasterOp::Copy);
    // Laid over the destination with a constant opacity, 0 (nothing) to 255 (a plain copy).
    void AlphaCopy(const Rect& dest, const Bitmap& source, const Rect& sourceRect, std::int32_t alpha,
                   StretchMode mode = StretchMode::Halftone);
    // Stretched with Nearest, leaving the destination alone where the source has the key colour
    // (as TransparentBlt).
    void TransparentCopy(const Rect& dest, const Bitmap& source, const Rect& sourceRect, Colour key);
    // The whole bitmap at (x, y), except where the mask (same size, cut to the smaller) is white:
    // there the destination is left alone.
    void MaskedCopy(std::int32_t x, std::int32_t y, const Bitmap& source, const Bitmap& mask);

    // --- the document drawn into ---
    // The title a PDF written through this context carries (a file printer's output); nothing for
    // other targets. It may be set on any page until the document is finished.
    void SetDocumentTitle(const std::wstring& title);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace platform
