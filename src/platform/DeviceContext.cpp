#include "platform/DeviceContext.h"

#include "platform/PangoText.h"
#include "platform/Text.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <numbers>
#include <optional>
#include <span>
#include <utility>

namespace platform {

// --- Transform ---

Transform Transform::Rotation(double radians) {
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    return Transform{c, -s, s, c, 0.0, 0.0};
}

Transform Transform::Then(const Transform& o) const {
    return Transform{m11 * o.m11 + m12 * o.m21, m11 * o.m12 + m12 * o.m22,      m21 * o.m11 + m22 * o.m21,
                     m21 * o.m12 + m22 * o.m22, dx * o.m11 + dy * o.m21 + o.dx, dx * o.m12 + dy * o.m22 + o.dy};
}

Point Transform::Apply(Point p) const {
    const double x = p.x * m11 + p.y * m21 + dx;
    const double y = p.x * m12 + p.y * m22 + dy;
    return Point{static_cast<std::int32_t>(std::floor(x + 0.5)), static_cast<std::int32_t>(std::floor(y + 0.5))};
}

namespace {

// Longer lines than this are stroked by cairo instead of being walked pixel by pixel.
constexpr std::int64_t kMaxWalkedLine = 1 << 16;

cairo_matrix_t ToCairo(const Transform& t) {
    cairo_matrix_t m;
    cairo_matrix_init(&m, t.m11, t.m12, t.m21, t.m22, t.dx, t.dy);
    return m;
}

bool IsAxisAligned(const Transform& t) {
    return t.m12 == 0.0 && t.m21 == 0.0;
}

// Moves by whole pixels only: the logical pixel grid is the device grid.
bool IsPixelTranslation(const Transform& t) {
    return t.m11 == 1.0 && t.m22 == 1.0 && t.m12 == 0.0 && t.m21 == 0.0 && t.dx == std::floor(t.dx) &&
           t.dy == std::floor(t.dy);
}

void SetSourceColour(cairo_t* cr, Colour c) {
    cairo_set_source_rgb(cr, GetR(c) / 255.0, GetG(c) / 255.0, GetB(c) / 255.0);
}

std::uint32_t Opaque(Colour c) {
    return 0xFF000000u | (static_cast<std::uint32_t>(GetR(c)) << 16) | (static_cast<std::uint32_t>(GetG(c)) << 8) |
           static_cast<std::uint32_t>(GetB(c));
}

std::uint32_t* Row(cairo_surface_t* s, std::int32_t y) {
    return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s));
}

// Dash patterns in pixels for a 1-pixel pen, scaled by the width for wider ones.
std::span<const double> DashPattern(PenStyle style) {
    static constexpr double kDash[] = {18, 6};
    static constexpr double kDot[] = {3, 3};
    static constexpr double kDashDot[] = {9, 6, 3, 6};
    switch (style) {
    case PenStyle::Dash:
        return kDash;
    case PenStyle::Dot:
        return kDot;
    case PenStyle::DashDot:
        return kDashDot;
    default:
        return {};
    }
}

bool HatchBit(HatchStyle hatch, int row, int col) {
    switch (hatch) {
    case HatchStyle::Horizontal:
        return row == 3;
    case HatchStyle::Vertical:
        return col == 4;
    case HatchStyle::ForwardDiagonal:
        return col == row;
    case HatchStyle::BackwardDiagonal:
        return col == 7 - row;
    case HatchStyle::Cross:
        return row == 3 || col == 4;
    case HatchStyle::DiagonalCross:
        return col == row || col == 7 - row;
    }
    return false;
}

void AddEllipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0.0, 0.0, 1.0, 0.0, 2.0 * std::numbers::pi);
    cairo_close_path(cr);
    cairo_restore(cr);
}

struct DrawState {
    Pen pen;
    Brush brush = Brush::Solid(kWhite);
    Font font;
    Colour textColour = kBlack;
    Colour backgroundColour = kWhite;
    BackgroundMode backgroundMode = BackgroundMode::Opaque;
    TextAlignH alignH = TextAlignH::Left;
    TextAlignV alignV = TextAlignV::Top;
    ArcDirection arcDirection = ArcDirection::CounterClockwise;
    bool antialias = false;
    bool textAntialias = true;
    Transform world;
    std::optional<Region> clip; // device pixels; none = everything
    Point current;
};

// A source rectangle cut to the bitmap, with the destination cut in proportion.
struct CopyArea {
    Rect source;
    Rect dest;
};

std::optional<CopyArea> CutToSource(std::int32_t width, std::int32_t height, const Rect& sourceRect, const Rect& dest) {
    const Rect n = sourceRect.Normalized();
    const Rect cut{std::max(n.left, 0), std::max(n.top, 0), std::min(n.right, width), std::min(n.bottom, height)};
    if (cut.IsEmpty() || dest.Width() == 0 || dest.Height() == 0) {
        return std::nullopt;
    }
    if (cut == n) {
        return CopyArea{n, dest};
    }
    const double fx = static_cast<double>(dest.Width()) / n.Width();
    const double fy = static_cast<double>(dest.Height()) / n.Height();
    auto at = [](std::int32_t base, double offset) { return base + static_cast<std::int32_t>(std::lround(offset)); };
    const Rect d{at(dest.left, (cut.left - n.left) * fx), at(dest.top, (cut.top - n.top) * fy),
                 at(dest.left, (cut.right - n.left) * fx), at(dest.top, (cut.bottom - n.top) * fy)};
    if (d.Width() == 0 || d.Height() == 0) {
        return std::nullopt;
    }
    return CopyArea{cut, d};
}

} // namespace

namespace {

// A text laid out where TextOut puts it: the layout (owned by the cache, or
// fresh and to be released), its box and the offset of its box's corner from
// the point, in the turned user space the context stands in.
struct PlacedText {
    PangoLayout* layout = nullptr;
    PangoLayout* fresh = nullptr;
    detail::LayoutBox box;
    double ox = 0.0;
    double oy = 0.0;
};

} // namespace

struct DeviceContext::Impl {
    mutable cairo_t* cr = nullptr;
    bool borrowed = false;
    Bitmap* bitmap = nullptr;
    mutable cairo_surface_t* surface = nullptr; // the bitmap's, for pixel work
    cairo_matrix_t base{};
    DrawState state;
    std::vector<DrawState> saved;
    const TextMeasurer* measurer = nullptr;
    TextLayoutCache* layoutCache = nullptr;
    // Reused by every stroke, so that drawing a line allocates nothing once they have grown.
    mutable std::vector<std::pair<Point, Point>> segmentBuffer;
    mutable std::vector<Point> pixelBuffer;
    // A rectangle of walked pixels: the columns x0 <= x < x1 of the rows top <= y < bottom.
    struct Run {
        std::int32_t x0;
        std::int32_t x1;
        std::int32_t top;
        std::int32_t bottom;
    };
    mutable std::vector<Run> runBuffer;
    mutable std::vector<Run> nextRunBuffer;
    // Holds every pixel changed through this context since it was made or last reset.
    mutable Rect drawn;
    // A pixel coordinate beyond any surface.
    static constexpr std::int32_t kFar = 1 << 30;

    // Adds a box of target pixels to the drawn box, cut to the bitmap.
    void NoteDeviceBox(Rect r) const {
        if (bitmap != nullptr) {
            r = r.Intersected(Rect{0, 0, bitmap->Width(), bitmap->Height()});
        }
        drawn = drawn.United(r);
    }

    // Adds a box in the context's current user space: its four corners taken to target pixels, the
    // box around them widened by margin pixels, so that partly covered and rounded pixels stay inside.
    void NoteUserBox(double x1, double y1, double x2, double y2, double margin) const {
        const double xs[4] = {x1, x2, x1, x2};
        const double ys[4] = {y1, y1, y2, y2};
        double minX = 0, minY = 0, maxX = 0, maxY = 0;
        for (int k = 0; k < 4; ++k) {
            double x = xs[k];
            double y = ys[k];
            cairo_user_to_device(cr, &x, &y);
            minX = k == 0 ? x : std::min(minX, x);
            maxX = k == 0 ? x : std::max(maxX, x);
            minY = k == 0 ? y : std::min(minY, y);
            maxY = k == 0 ? y : std::max(maxY, y);
        }
        // Far beyond any surface (or not a number): the box is everything.
        auto pixel = [](double v, bool up) {
            if (std::isnan(v)) {
                return up ? kFar : -kFar;
            }
            if (!(v > -kFar)) {
                return -kFar;
            }
            if (!(v < kFar)) {
                return kFar;
            }
            return static_cast<std::int32_t>(up ? std::ceil(v) : std::floor(v));
        };
        NoteDeviceBox(Rect{pixel(minX - margin, false), pixel(minY - margin, false), pixel(maxX + margin, true),
                           pixel(maxY + margin, true)});
    }

    // True while the current user space only moves, turns, mirrors and scales evenly. Under an
    // uneven scale or a skew a stroke's mitred corners and the glyphs' outlines reach past any
    // bound worked out in user space, so such drawing counts the whole surface as drawn.
    bool KeepsShapes() const {
        cairo_matrix_t m;
        cairo_get_matrix(cr, &m);
        const double tolerance = 1e-9 * (std::abs(m.xx) + std::abs(m.xy) + std::abs(m.yx) + std::abs(m.yy));
        auto same = [tolerance](double a, double b) { return std::abs(a - b) <= tolerance; };
        return (same(m.xx, m.yy) && same(m.xy, -m.yx)) || (same(m.xx, -m.yy) && same(m.xy, m.yx));
    }

    void NoteWholeSurface() const { NoteDeviceBox(Rect{-kFar, -kFar, kFar, kFar}); }

    // Lays the text out at (x, y) in the current font and alignment, with the context translated
    // and turned there, and notes its box as drawn.
    PlacedText PlaceText(std::int32_t x, std::int32_t y, const std::wstring& text) const;

    // Before a fill of the current path.
    void NoteFill() const {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        cairo_path_extents(cr, &x1, &y1, &x2, &y2);
        if (x1 < x2 && y1 < y2) {
            NoteUserBox(x1, y1, x2, y2, 1.0);
        }
    }

    // Before a stroke of the current path with the line width, caps and joins set: the ink lies within
    // half the width of the path, or the miter limit times that at a mitred corner.
    void NoteStroke() const {
        if (!KeepsShapes()) {
            NoteWholeSurface();
            return;
        }
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        cairo_path_extents(cr, &x1, &y1, &x2, &y2);
        double reach = cairo_get_line_width(cr) / 2.0;
        if (cairo_get_line_join(cr) == CAIRO_LINE_JOIN_MITER) {
            reach *= std::max(cairo_get_miter_limit(cr), 1.0);
        } else if (cairo_get_line_cap(cr) == CAIRO_LINE_CAP_SQUARE) {
            reach *= std::numbers::sqrt2;
        }
        NoteUserBox(x1 - reach, y1 - reach, x2 + reach, y2 + reach, 1.0);
    }

    // Before a paint: it covers the clip at most.
    void NotePaint() const {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
        if (x1 < x2 && y1 < y2) {
            NoteUserBox(x1, y1, x2, y2, 1.0);
        }
    }

    // A bitmap that was assigned to since the last operation holds new pixels: draw on those.
    // Pixels the bitmap shares with a copy become its own first, so the copy never changes.
    // An empty bitmap has no surface; drawing on it draws on one empty surface shared by all.
    void Sync() const {
        if (bitmap == nullptr) {
            return;
        }
        cairo_surface_t* wanted = bitmap->CairoSurfaceForWriting();
        if (wanted == nullptr) {
            wanted = EmptySurface();
        }
        if (wanted == surface && cr != nullptr) {
            return;
        }
        if (cr != nullptr) {
            cairo_destroy(cr);
        }
        surface = wanted;
        cr = cairo_create(surface);
    }

    static cairo_surface_t* EmptySurface() {
        static cairo_surface_t* const empty = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 0, 0);
        return empty;
    }

    // Sets up the context for one operation: the borrowed context's own transform, our clip, then
    // (unless the operation works in device pixels) the world transform. Undone on leaving.
    class Scope {
    public:
        explicit Scope(const Impl& d, bool world = true) : cr_((d.Sync(), d.cr)) {
            cairo_save(cr_);
            cairo_set_matrix(cr_, &d.base);
            cairo_new_path(cr_);
            if (d.state.clip) {
                cairo_set_antialias(cr_, CAIRO_ANTIALIAS_NONE);
                for (const Rect& r : d.state.clip->Rectangles()) {
                    cairo_rectangle(cr_, r.left, r.top, r.Width(), r.Height());
                }
                cairo_clip(cr_);
            }
            if (world) {
                const cairo_matrix_t m = ToCairo(d.state.world);
                cairo_transform(cr_, &m);
            }
            cairo_set_antialias(cr_, d.state.antialias ? CAIRO_ANTIALIAS_DEFAULT : CAIRO_ANTIALIAS_NONE);
        }
        ~Scope() { cairo_restore(cr_); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        cairo_t* cr_;
    };

    // Makes the brush the source; false for a null brush. Hatches are locked to device pixels.
    bool SetBrushSource(const Brush& brush) const {
        switch (brush.style) {
        case BrushStyle::Null:
            return false;
        case BrushStyle::Solid:
            SetSourceColour(cr, brush.colour);
            return true;
        case BrushStyle::Hatched:
            break;
        }
        cairo_surface_t* tile = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 8, 8);
        const std::uint32_t ink = Opaque(brush.colour);
        const std::uint32_t gap = state.backgroundMode == BackgroundMode::Opaque ? Opaque(state.backgroundColour) : 0u;
        for (int row = 0; row < 8; ++row) {
            std::uint32_t* p = Row(tile, row);
            for (int col = 0; col < 8; ++col) {
                p[col] = HatchBit(brush.hatch, row, col) ? ink : gap;
            }
        }
        cairo_surface_mark_dirty(tile);
        cairo_pattern_t* pattern = cairo_pattern_create_for_surface(tile);
        cairo_surface_destroy(tile);
        cairo_pattern_set_extend(pattern, CAIRO_EXTEND_REPEAT);
        cairo_pattern_set_filter(pattern, CAIRO_FILTER_NEAREST);
        // The pattern matrix maps user (logical) space to pattern space; the world transform maps
        // logical to device, so the tile repeats from the device origin.
        const cairo_matrix_t m = ToCairo(state.world);
        cairo_pattern_set_matrix(pattern, &m);
        cairo_set_source(cr, pattern);
        cairo_pattern_destroy(pattern);
        return true;
    }

    // Fills the path built in the scope with the brush and clears it.
    void FillPath(const Brush& brush, cairo_fill_rule_t rule = CAIRO_FILL_RULE_WINDING) const {
        if (SetBrushSource(brush)) {
            cairo_set_fill_rule(cr, rule);
            NoteFill();
            cairo_fill(cr);
        }
        cairo_new_path(cr);
    }

    bool Crisp() const { return !state.antialias && state.pen.width <= 1 && IsPixelTranslation(state.world); }

    // Outline through the points with the current pen. Crisp pens walk the pixels as GDI does: each
    // segment from its start up to, not including, its end, the dash pattern running on across segments.
    void StrokePoints(std::span<const Point> points, bool closed) const {
        const Pen& pen = state.pen;
        if (pen.style == PenStyle::Null || points.empty()) {
            return;
        }
        std::vector<std::pair<Point, Point>>& segments = segmentBuffer;
        segments.clear();
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            segments.emplace_back(points[i], points[i + 1]);
        }
        if (closed && points.size() > 1) {
            segments.emplace_back(points.back(), points.front());
        }
        bool walk = Crisp();
        for (const auto& [a, b] : segments) {
            const std::int64_t len = std::max(std::llabs(std::int64_t{b.x} - a.x), std::llabs(std::int64_t{b.y} - a.y));
            walk = walk && len <= kMaxWalkedLine;
        }
        Scope scope(*this);
        if (walk) {
            WalkSegments(segments);
            return;
        }
        const double width = std::max(1, pen.width);
        const double offset = (static_cast<std::int32_t>(width) % 2 == 1) ? 0.5 : 0.0;
        for (std::size_t i = 0; i < points.size(); ++i) {
            const double x = points[i].x + offset;
            const double y = points[i].y + offset;
            if (i == 0) {
                cairo_move_to(cr, x, y);
            } else {
                cairo_line_to(cr, x, y);
            }
        }
        if (closed) {
            cairo_close_path(cr);
        }
        StrokeCurrentPath();
    }

    void WalkSegments(const std::vector<std::pair<Point, Point>>& segments) const {
        const std::span<const double> dashes = DashPattern(state.pen.style);
        std::int64_t period = 0;
        for (double d : dashes) {
            period += static_cast<std::int64_t>(d);
        }
        std::int64_t dashPos = 0;
        auto on = [&]() {
            if (period == 0) {
                return true;
            }
            std::int64_t p = dashPos % period;
            for (std::size_t k = 0; k < dashes.size(); ++k) {
                const auto len = static_cast<std::int64_t>(dashes[k]);
                if (p < len) {
                    return k % 2 == 0;
                }
                p -= len;
            }
            return true;
        };
        // Only the pixels that the bitmap and the clip let through are kept;
        // the others are walked all the same, so that the dash pattern runs on
        // over them, and the drawn box still holds every pixel walked.
        std::int64_t keepLeft = std::numeric_limits<std::int64_t>::min();
        std::int64_t keepTop = keepLeft;
        std::int64_t keepRight = std::numeric_limits<std::int64_t>::max();
        std::int64_t keepBottom = keepRight;
        if (bitmap != nullptr) {
            // Crisp: the world only moves by whole pixels over the bitmap's own.
            Rect device{0, 0, bitmap->Width(), bitmap->Height()};
            if (state.clip) {
                device = device.Intersected(state.clip->BoundingBox());
            }
            const auto tx = static_cast<std::int64_t>(state.world.dx);
            const auto ty = static_cast<std::int64_t>(state.world.dy);
            keepLeft = device.left - tx;
            keepTop = device.top - ty;
            keepRight = device.right - tx;
            keepBottom = device.bottom - ty;
        }
        std::int32_t minX = std::numeric_limits<std::int32_t>::max();
        std::int32_t minY = minX;
        std::int32_t maxX = std::numeric_limits<std::int32_t>::min();
        std::int32_t maxY = maxX;
        std::vector<Point>& pixels = pixelBuffer;
        pixels.clear();
        for (const auto& [a, b] : segments) {
            if (period == 0 && a != b && (a.x == b.x || a.y == b.y)) {
                // A solid run along one axis: every pixel from its start up to,
                // not including, its end, of which only those inside the kept
                // box need walking.
                const bool across = a.y == b.y;
                const std::int64_t from = across ? a.x : a.y;
                const std::int64_t to = across ? b.x : b.y;
                const std::int64_t last = from < to ? to - 1 : to + 1;
                const std::int64_t at = across ? a.y : a.x;
                const std::int64_t low = std::min(from, last);
                const std::int64_t high = std::max(from, last);
                minX = std::min<std::int32_t>(minX, across ? static_cast<std::int32_t>(low) : a.x);
                maxX = std::max<std::int32_t>(maxX, across ? static_cast<std::int32_t>(high) : a.x);
                minY = std::min<std::int32_t>(minY, across ? a.y : static_cast<std::int32_t>(low));
                maxY = std::max<std::int32_t>(maxY, across ? a.y : static_cast<std::int32_t>(high));
                dashPos += high - low + 1;
                const bool inside = across ? at >= keepTop && at < keepBottom : at >= keepLeft && at < keepRight;
                const std::int64_t first = std::max(low, across ? keepLeft : keepTop);
                const std::int64_t end = std::min(high + 1, across ? keepRight : keepBottom);
                if (segments.size() == 1) {
                    // The run alone is one rectangle.
                    if (inside && first < end) {
                        const auto c = static_cast<double>(first);
                        const auto length = static_cast<double>(end - first);
                        if (across) {
                            cairo_rectangle(cr, c, a.y, length, 1.0);
                        } else {
                            cairo_rectangle(cr, a.x, c, 1.0, length);
                        }
                    }
                    break;
                }
                for (std::int64_t v = first; inside && v < end; ++v) {
                    const auto c = static_cast<std::int32_t>(v);
                    pixels.push_back(across ? Point{c, a.y} : Point{a.x, c});
                }
                continue;
            }
            const std::int64_t dx = std::llabs(std::int64_t{b.x} - a.x);
            const std::int64_t dy = -std::llabs(std::int64_t{b.y} - a.y);
            const std::int32_t sx = a.x < b.x ? 1 : -1;
            const std::int32_t sy = a.y < b.y ? 1 : -1;
            std::int64_t err = dx + dy;
            Point p = a;
            while (p != b) {
                if (on()) {
                    minX = std::min(minX, p.x);
                    minY = std::min(minY, p.y);
                    maxX = std::max(maxX, p.x);
                    maxY = std::max(maxY, p.y);
                    if (p.x >= keepLeft && p.x < keepRight && p.y >= keepTop && p.y < keepBottom) {
                        pixels.push_back(p);
                    }
                }
                ++dashPos;
                const std::int64_t e2 = 2 * err;
                if (e2 >= dy) {
                    err += dy;
                    p.x += sx;
                }
                if (e2 <= dx) {
                    err += dx;
                    p.y += sy;
                }
            }
        }
        // Row by row, left to right; one straight line comes out in that order or in the reverse one.
        const auto rowOrder = [](Point l, Point r) { return l.y != r.y ? l.y < r.y : l.x < r.x; };
        if (!std::is_sorted(pixels.begin(), pixels.end(), rowOrder)) {
            if (std::is_sorted(pixels.begin(), pixels.end(), [&](Point l, Point r) { return rowOrder(r, l); })) {
                std::reverse(pixels.begin(), pixels.end());
            } else {
                std::sort(pixels.begin(), pixels.end(), rowOrder);
            }
        }
        // The pixels become the runs of each row, and a run with the same ends as one in the row above
        // lengthens that one's rectangle: a vertical line is one rectangle, not one per pixel. The
        // rectangles cover exactly the walked pixels, each once, so the fill sets just those.
        std::vector<Run>& open = runBuffer;
        std::vector<Run>& next = nextRunBuffer;
        open.clear();
        auto emit = [this](const Run& r) { cairo_rectangle(cr, r.x0, r.top, r.x1 - r.x0, r.bottom - r.top); };
        for (std::size_t i = 0; i < pixels.size();) {
            const std::int32_t y = pixels[i].y;
            next.clear();
            std::size_t k = 0;
            while (i < pixels.size() && pixels[i].y == y) {
                std::size_t j = i + 1;
                while (j < pixels.size() && pixels[j].y == y && pixels[j].x <= pixels[j - 1].x + 1) {
                    ++j;
                }
                const std::int32_t x0 = pixels[i].x;
                const std::int32_t x1 = pixels[j - 1].x + 1;
                // Runs above that end before this one, or not on the row just above, end here.
                while (k < open.size() && (open[k].bottom != y || open[k].x0 < x0)) {
                    emit(open[k++]);
                }
                if (k < open.size() && open[k].x0 == x0 && open[k].x1 == x1) {
                    next.push_back(Run{x0, x1, open[k++].top, y + 1});
                } else {
                    next.push_back(Run{x0, x1, y, y + 1});
                }
                i = j;
            }
            while (k < open.size()) {
                emit(open[k++]);
            }
            std::swap(open, next);
        }
        for (const Run& r : open) {
            emit(r);
        }
        SetSourceColour(cr, state.pen.colour);
        // What the rectangles of every walked pixel would cover: the box around those pixels.
        if (minX <= maxX) {
            NoteUserBox(minX, minY, static_cast<double>(maxX) + 1.0, static_cast<double>(maxY) + 1.0, 1.0);
        }
        cairo_fill(cr);
    }

    // Strokes the path built in the scope with the current (non-null) pen.
    void StrokeCurrentPath() const {
        const Pen& pen = state.pen;
        const double width = std::max(1, pen.width);
        cairo_set_line_width(cr, width);
        if (width > 1) {
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        } else {
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
        }
        const std::span<const double> pattern = DashPattern(pen.style);
        std::array<double, 4> dashes{};
        for (std::size_t k = 0; k < pattern.size(); ++k) {
            dashes[k] = pattern[k] * width;
        }
        cairo_set_dash(cr, dashes.data(), static_cast<int>(pattern.size()), 0.0);
        SetSourceColour(cr, pen.colour);
        NoteStroke();
        cairo_stroke(cr);
    }

    Region DeviceRegionOf(const Rect& rect) const {
        const Transform& w = state.world;
        const Rect n = rect.Normalized();
        const Point corners[4] = {w.Apply({n.left, n.top}), w.Apply({n.right, n.top}), w.Apply({n.right, n.bottom}),
                                  w.Apply({n.left, n.bottom})};
        if (IsAxisAligned(w)) {
            return Region::FromRect(Rect{corners[0].x, corners[0].y, corners[2].x, corners[2].y});
        }
        return Region::FromPolygon({corners[0], corners[1], corners[2], corners[3]});
    }

    // Paints part of a surface onto the destination rectangle (logical, or device pixels when
    // deviceSpace is set); a destination with right < left or bottom < top mirrors the image.
    void PaintImage(cairo_surface_t* source, const Rect& sourceRect, const Rect& dest, cairo_filter_t filter,
                    double alpha, RasterOp op, bool deviceSpace) const {
        Sync();
        cairo_surface_t* own = nullptr;
        Rect src = sourceRect;
        if (source == surface) {
            // Copying within one bitmap: read from a snapshot so the copy does not see its own writes.
            own = cairo_image_surface_create(CAIRO_FORMAT_RGB24, src.Width(), src.Height());
            cairo_t* c = cairo_create(own);
            cairo_set_source_surface(c, source, -src.left, -src.top);
            cairo_set_operator(c, CAIRO_OPERATOR_SOURCE);
            cairo_paint(c);
            cairo_destroy(c);
            source = own;
            src = Rect{0, 0, src.Width(), src.Height()};
        }
        cairo_surface_t* part =
            cairo_surface_create_for_rectangle(source, src.left, src.top, src.Width(), src.Height());
        cairo_pattern_t* pattern = cairo_pattern_create_for_surface(part);
        cairo_surface_destroy(part);
        cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
        cairo_pattern_set_filter(pattern, filter);
        cairo_matrix_t m;
        cairo_matrix_init_scale(&m, static_cast<double>(src.Width()) / dest.Width(),
                                static_cast<double>(src.Height()) / dest.Height());
        cairo_matrix_translate(&m, -dest.left, -dest.top);
        cairo_pattern_set_matrix(pattern, &m);
        const Rect area = dest.Normalized();

        if (op == RasterOp::And && surface != nullptr) {
            AndPattern(pattern, area, deviceSpace);
        } else {
            Scope scope(*this, !deviceSpace);
            cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
            cairo_rectangle(cr, area.left, area.top, area.Width(), area.Height());
            cairo_clip(cr);
            cairo_set_source(cr, pattern);
            if (op == RasterOp::And) {
                cairo_set_operator(cr, CAIRO_OPERATOR_MULTIPLY);
            }
            NotePaint();
            if (alpha < 1.0) {
                cairo_paint_with_alpha(cr, alpha);
            } else {
                cairo_paint(cr);
            }
        }
        cairo_pattern_destroy(pattern);
        if (own != nullptr) {
            cairo_surface_destroy(own);
        }
    }

    // The exact AND: the pattern is painted on white over the affected device pixels, then ANDed in.
    void AndPattern(cairo_pattern_t* pattern, const Rect& area, bool deviceSpace) const {
        const Transform w = deviceSpace ? Transform::Identity() : state.world;
        double minX = 0, minY = 0, maxX = 0, maxY = 0;
        const double xs[2] = {static_cast<double>(area.left), static_cast<double>(area.right)};
        const double ys[2] = {static_cast<double>(area.top), static_cast<double>(area.bottom)};
        bool first = true;
        for (double x : xs) {
            for (double y : ys) {
                const double dx = x * w.m11 + y * w.m21 + w.dx;
                const double dy = x * w.m12 + y * w.m22 + w.dy;
                minX = first ? dx : std::min(minX, dx);
                maxX = first ? dx : std::max(maxX, dx);
                minY = first ? dy : std::min(minY, dy);
                maxY = first ? dy : std::max(maxY, dy);
                first = false;
            }
        }
        Rect box{static_cast<std::int32_t>(std::floor(minX)), static_cast<std::int32_t>(std::floor(minY)),
                 static_cast<std::int32_t>(std::ceil(maxX)), static_cast<std::int32_t>(std::ceil(maxY))};
        box = Rect{std::max(box.left, 0), std::max(box.top, 0), std::min(box.right, bitmap->Width()),
                   std::min(box.bottom, bitmap->Height())};
        // Wholly beside the bitmap: nothing to combine (a region would normalise the
        // inverted box into rows outside the pixels).
        if (box.IsEmpty()) {
            return;
        }
        Region affected = Region::FromRect(box);
        if (state.clip) {
            affected.Combine(*state.clip, RegionCombine::Intersect);
        }
        if (affected.IsEmpty()) {
            return;
        }
        box = affected.BoundingBox();

        cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_RGB24, box.Width(), box.Height());
        cairo_t* c = cairo_create(scratch);
        cairo_set_source_rgb(c, 1.0, 1.0, 1.0);
        cairo_paint(c);
        cairo_translate(c, -box.left, -box.top);
        const cairo_matrix_t m = ToCairo(w);
        cairo_transform(c, &m);
        cairo_set_antialias(c, CAIRO_ANTIALIAS_NONE);
        cairo_rectangle(c, area.left, area.top, area.Width(), area.Height());
        cairo_clip(c);
        cairo_set_source(c, pattern);
        cairo_paint(c);
        cairo_destroy(c);
        cairo_surface_flush(scratch);

        NoteDeviceBox(box);
        cairo_surface_flush(surface);
        for (const Rect& r : affected.Rectangles()) {
            for (std::int32_t y = r.top; y < r.bottom; ++y) {
                std::uint32_t* dst = Row(surface, y);
                const std::uint32_t* add = Row(scratch, y - box.top);
                for (std::int32_t x = r.left; x < r.right; ++x) {
                    dst[x] = (dst[x] & add[x - box.left]) | 0xFF000000u;
                }
            }
        }
        cairo_surface_mark_dirty(surface);
        cairo_surface_destroy(scratch);
    }

    // The AND of a part of a bitmap (within it) at a logical point, unscaled, straight from its pixels:
    // what AndPattern gives for a Nearest copy under a whole-pixel translation, without a scratch
    // surface per copy. False (nothing done) for other targets and transforms, and for a copy within
    // one bitmap.
    bool AndCopyUnscaled(std::int32_t x, std::int32_t y, const Bitmap& source, const Rect& part) const {
        if (bitmap == nullptr || part.IsEmpty() || !IsPixelTranslation(state.world)) {
            return false;
        }
        Sync();
        cairo_surface_t* from = source.CairoSurface();
        if (from == surface) {
            return false;
        }
        const Point at = state.world.Apply({x, y});
        const std::int64_t right = std::int64_t{at.x} + part.Width();
        const std::int64_t bottom = std::int64_t{at.y} + part.Height();
        const Rect box{std::max(at.x, 0), std::max(at.y, 0),
                       static_cast<std::int32_t>(std::min<std::int64_t>(right, bitmap->Width())),
                       static_cast<std::int32_t>(std::min<std::int64_t>(bottom, bitmap->Height()))};
        if (box.IsEmpty()) {
            return true;
        }
        NoteDeviceBox(box);
        cairo_surface_flush(from);
        cairo_surface_flush(surface);
        // The two rows never overlap (the source is another surface), which
        // lets the compiler combine several pixels at once.
        auto combine = [&](const Rect& r) {
            const auto count = static_cast<std::size_t>(r.Width());
            for (std::int32_t row = r.top; row < r.bottom; ++row) {
                std::uint32_t* __restrict dst = Row(surface, row) + r.left;
                const std::uint32_t* __restrict add = Row(from, row - at.y + part.top) + part.left + (r.left - at.x);
                for (std::size_t i = 0; i < count; ++i) {
                    dst[i] = (dst[i] & add[i]) | 0xFF000000u;
                }
            }
        };
        if (state.clip) {
            // A copy beside the clip changes no pixel: most of a page's symbols
            // when the page is drawn again within one box.
            if (!box.Intersected(state.clip->BoundingBox()).IsEmpty()) {
                Region affected = Region::FromRect(box);
                affected.Combine(*state.clip, RegionCombine::Intersect);
                for (const Rect& r : affected.Rectangles()) {
                    combine(r);
                }
            }
        } else {
            combine(box);
        }
        cairo_surface_mark_dirty(surface);
        return true;
    }

    // Copies of the bitmap's pixels in ARGB with chosen pixels made transparent.
    template <typename Keep> static cairo_surface_t* KeyedCopy(const Bitmap& source, const Rect& area, Keep keep) {
        cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, area.Width(), area.Height());
        cairo_surface_t* in = source.CairoSurface();
        cairo_surface_flush(in);
        for (std::int32_t y = 0; y < area.Height(); ++y) {
            const std::uint32_t* from = Row(in, area.top + y);
            std::uint32_t* row = Row(out, y);
            for (std::int32_t x = 0; x < area.Width(); ++x) {
                const std::uint32_t v = from[area.left + x] | 0xFF000000u;
                const Colour c = Rgb(static_cast<std::int32_t>((v >> 16) & 0xFF),
                                     static_cast<std::int32_t>((v >> 8) & 0xFF), static_cast<std::int32_t>(v & 0xFF));
                row[x] = keep(area.left + x, area.top + y, c) ? v : 0u;
            }
        }
        cairo_surface_mark_dirty(out);
        return out;
    }
};

// --- construction ---

DeviceContext::DeviceContext(Bitmap& target) : impl_(std::make_unique<Impl>()) {
    // The context over the bitmap's pixels is made at the first operation, so
    // that a context made for a bitmap not yet drawn on leaves its pixels alone.
    impl_->bitmap = &target;
    cairo_matrix_init_identity(&impl_->base);
}

DeviceContext::DeviceContext(_cairo* borrowed) : DeviceContext(borrowed, 1.0) {}

DeviceContext::DeviceContext(_cairo* borrowed, double deviceScale) : impl_(std::make_unique<Impl>()) {
    impl_->borrowed = borrowed != nullptr;
    if (borrowed == nullptr) {
        // Nothing to draw on: draw on nothing rather than crash.
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 0, 0);
        impl_->cr = cairo_create(s);
        cairo_surface_destroy(s);
    } else {
        impl_->cr = borrowed;
        cairo_save(borrowed);
        if (deviceScale > 0.0 && deviceScale != 1.0) {
            cairo_scale(borrowed, 1.0 / deviceScale, 1.0 / deviceScale);
        }
    }
    cairo_get_matrix(impl_->cr, &impl_->base);
}

DeviceContext::~DeviceContext() {
    if (impl_->borrowed) {
        cairo_restore(impl_->cr);
    } else {
        if (impl_->cr != nullptr) {
            cairo_destroy(impl_->cr);
        }
        if (impl_->surface != nullptr) {
            cairo_surface_flush(impl_->surface);
        }
    }
}

Bitmap* DeviceContext::TargetBitmap() const {
    return impl_->bitmap;
}

void DeviceContext::SetDocumentTitle(const std::wstring& title) {
    cairo_surface_t* target = impl_->cr != nullptr ? cairo_get_target(impl_->cr) : nullptr;
    if (target != nullptr && cairo_surface_get_type(target) == CAIRO_SURFACE_TYPE_PDF) {
        cairo_pdf_surface_set_metadata(target, CAIRO_PDF_METADATA_TITLE, ToUtf8(title).c_str());
    }
}

// --- state ---

void DeviceContext::SaveState() {
    impl_->saved.push_back(impl_->state);
}

void DeviceContext::RestoreState() {
    if (!impl_->saved.empty()) {
        impl_->state = std::move(impl_->saved.back());
        impl_->saved.pop_back();
    }
}

void DeviceContext::SetPen(const Pen& pen) {
    impl_->state.pen = pen;
}
const Pen& DeviceContext::GetPen() const {
    return impl_->state.pen;
}
void DeviceContext::SetBrush(const Brush& brush) {
    impl_->state.brush = brush;
}
const Brush& DeviceContext::GetBrush() const {
    return impl_->state.brush;
}
void DeviceContext::SetFont(const Font& font) {
    impl_->state.font = font;
}
const Font& DeviceContext::GetFont() const {
    return impl_->state.font;
}
void DeviceContext::SetTextColour(Colour colour) {
    impl_->state.textColour = colour;
}
void DeviceContext::SetBackgroundColour(Colour colour) {
    impl_->state.backgroundColour = colour;
}
void DeviceContext::SetBackgroundMode(BackgroundMode mode) {
    impl_->state.backgroundMode = mode;
}
void DeviceContext::SetTextAlign(TextAlignH horizontal, TextAlignV vertical) {
    impl_->state.alignH = horizontal;
    impl_->state.alignV = vertical;
}
void DeviceContext::SetArcDirection(ArcDirection direction) {
    impl_->state.arcDirection = direction;
}
void DeviceContext::SetAntialias(bool on) {
    impl_->state.antialias = on;
}
void DeviceContext::SetTextAntialias(bool on) {
    impl_->state.textAntialias = on;
}
void DeviceContext::SetWorldTransform(const Transform& transform) {
    impl_->state.world = transform;
}
void DeviceContext::ResetWorldTransform() {
    impl_->state.world = Transform::Identity();
}
const Transform& DeviceContext::GetWorldTransform() const {
    return impl_->state.world;
}

void DeviceContext::SetClipRect(const Rect& rect) {
    impl_->state.clip = impl_->DeviceRegionOf(rect);
}

void DeviceContext::IntersectClipRect(const Rect& rect) {
    Region r = impl_->DeviceRegionOf(rect);
    if (impl_->state.clip) {
        impl_->state.clip->Combine(r, RegionCombine::Intersect);
    } else {
        impl_->state.clip = std::move(r);
    }
}

void DeviceContext::SetClipRegion(const Region& deviceRegion) {
    impl_->state.clip = deviceRegion;
}

void DeviceContext::ResetClip() {
    impl_->state.clip.reset();
}

bool DeviceContext::HasClip() const {
    return impl_->state.clip.has_value();
}

Rect DeviceContext::ClipBox() const {
    return impl_->state.clip ? impl_->state.clip->BoundingBox() : Rect{};
}

Rect DeviceContext::DrawnBox() const {
    return impl_->drawn;
}

void DeviceContext::ResetDrawnBox() {
    impl_->drawn = Rect{};
}

void DeviceContext::AddToDrawnBox(const Rect& box) {
    if (!box.IsEmpty()) {
        impl_->NoteDeviceBox(box);
    }
}

void DeviceContext::SetTextMeasurer(const TextMeasurer* measurer) {
    impl_->measurer = measurer;
}

void DeviceContext::SetTextLayoutCache(TextLayoutCache* cache) {
    impl_->layoutCache = cache;
}

// --- lines and shapes ---

void DeviceContext::MoveTo(std::int32_t x, std::int32_t y) {
    impl_->state.current = Point{x, y};
}

void DeviceContext::LineTo(std::int32_t x, std::int32_t y) {
    const std::array<Point, 2> line{impl_->state.current, Point{x, y}};
    impl_->StrokePoints(line, false);
    impl_->state.current = Point{x, y};
}

Point DeviceContext::GetCurrentPosition() const {
    return impl_->state.current;
}

void DeviceContext::Polyline(const std::vector<Point>& points) {
    impl_->StrokePoints(points, false);
}

void DeviceContext::Polygon(const std::vector<Point>& points) {
    if (points.size() < 2) {
        return;
    }
    if (!impl_->state.antialias && IsPixelTranslation(impl_->state.world)) {
        // Filled by the region's rule, so the drawn polygon is exactly its hit region.
        FillRegion(Region::FromPolygon(points), impl_->state.brush);
    } else {
        Impl::Scope scope(*impl_);
        cairo_move_to(impl_->cr, points[0].x, points[0].y);
        for (std::size_t i = 1; i < points.size(); ++i) {
            cairo_line_to(impl_->cr, points[i].x, points[i].y);
        }
        cairo_close_path(impl_->cr);
        impl_->FillPath(impl_->state.brush, CAIRO_FILL_RULE_EVEN_ODD);
    }
    impl_->StrokePoints(points, true);
}

void DeviceContext::Rectangle(const Rect& rect) {
    const Rect r = rect.Normalized();
    if (r.IsEmpty()) {
        return;
    }
    {
        // Without a pen GDI fills one pixel less in width and height.
        const std::int32_t shrink = impl_->state.pen.style == PenStyle::Null ? 1 : 0;
        Impl::Scope scope(*impl_);
        cairo_rectangle(impl_->cr, r.left, r.top, r.Width() - shrink, r.Height() - shrink);
        impl_->FillPath(impl_->state.brush);
    }
    const std::array<Point, 4> outline{Point{r.left, r.top}, Point{r.right - 1, r.top},
                                       Point{r.right - 1, r.bottom - 1}, Point{r.left, r.bottom - 1}};
    impl_->StrokePoints(outline, true);
}

void DeviceContext::Ellipse(const Rect& bounds) {
    const Rect r = bounds.Normalized();
    if (r.IsEmpty()) {
        return;
    }
    const double cx = (r.left + r.right) / 2.0;
    const double cy = (r.top + r.bottom) / 2.0;
    const double rx = r.Width() / 2.0;
    const double ry = r.Height() / 2.0;
    Impl::Scope scope(*impl_);
    cairo_t* cr = impl_->cr;
    AddEllipsePath(cr, cx, cy, rx, ry);
    impl_->FillPath(impl_->state.brush);
    if (impl_->state.pen.style == PenStyle::Null) {
        return;
    }
    // The 1-pixel outline runs along the border pixels: its centre line lies half a pixel inside.
    if (rx > 0.5 && ry > 0.5) {
        AddEllipsePath(cr, cx, cy, rx - 0.5, ry - 0.5);
        impl_->StrokeCurrentPath();
    } else {
        cairo_rectangle(cr, r.left, r.top, r.Width(), r.Height());
        SetSourceColour(cr, impl_->state.pen.colour);
        impl_->NoteFill();
        cairo_fill(cr);
    }
}

void DeviceContext::Arc(const Rect& bounds, Point start, Point end) {
    const Rect r = bounds.Normalized();
    if (r.IsEmpty() || impl_->state.pen.style == PenStyle::Null) {
        return;
    }
    const double cx = (r.left + r.right) / 2.0;
    const double cy = (r.top + r.bottom) / 2.0;
    const double rx = std::max(r.Width() / 2.0 - 0.5, 0.25);
    const double ry = std::max(r.Height() / 2.0 - 0.5, 0.25);
    // A ray through a point stays a ray when the ellipse is scaled to a circle.
    const double a0 = std::atan2((start.y - cy) / ry, (start.x - cx) / rx);
    double a1 = std::atan2((end.y - cy) / ry, (end.x - cx) / rx);
    const bool clockwise = impl_->state.arcDirection == ArcDirection::Clockwise;
    if (a0 == a1) {
        a1 = clockwise ? a0 + 2.0 * std::numbers::pi : a0 - 2.0 * std::numbers::pi;
    }
    Impl::Scope scope(*impl_);
    cairo_t* cr = impl_->cr;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    // With y pointing down cairo's angles run clockwise on screen.
    if (clockwise) {
        cairo_arc(cr, 0.0, 0.0, 1.0, a0, a1);
    } else {
        cairo_arc_negative(cr, 0.0, 0.0, 1.0, a0, a1);
    }
    cairo_restore(cr);
    impl_->StrokeCurrentPath();
}

void DeviceContext::FillRect(const Rect& rect, const Brush& brush) {
    const Rect r = rect.Normalized();
    if (r.IsEmpty()) {
        return;
    }
    Impl::Scope scope(*impl_);
    cairo_rectangle(impl_->cr, r.left, r.top, r.Width(), r.Height());
    impl_->FillPath(brush);
}

void DeviceContext::FillRegion(const Region& region, const Brush& brush) {
    if (region.IsEmpty()) {
        return;
    }
    Impl::Scope scope(*impl_);
    for (const Rect& r : region.Rectangles()) {
        cairo_rectangle(impl_->cr, r.left, r.top, r.Width(), r.Height());
    }
    impl_->FillPath(brush);
}

void DeviceContext::FrameRegion(const Region& region, const Brush& brush, std::int32_t width, std::int32_t height) {
    width = std::clamp(width, 0, 1000);
    height = std::clamp(height, 0, 1000);
    if (region.IsEmpty() || (width == 0 && height == 0)) {
        return;
    }
    // The inner part keeps the pixels whose neighbours up to width (height) away are all inside.
    Region inner = region;
    auto erode = [&](std::int32_t dx, std::int32_t dy) {
        Region shifted = region;
        shifted.Offset(dx, dy);
        inner.Combine(shifted, RegionCombine::Intersect);
    };
    for (std::int32_t k = 1; k <= width; ++k) {
        erode(k, 0);
        erode(-k, 0);
    }
    for (std::int32_t k = 1; k <= height; ++k) {
        erode(0, k);
        erode(0, -k);
    }
    FillRegion(region.Combined(inner, RegionCombine::Difference), brush);
}

// --- text ---

void DeviceContext::TextOut(std::int32_t x, std::int32_t y, const std::wstring& text) {
    if (text.empty()) {
        return;
    }
    const DrawState& s = impl_->state;
    Impl::Scope scope(*impl_);
    cairo_t* cr = impl_->cr;
    const PlacedText placed = impl_->PlaceText(x, y, text);
    if (s.backgroundMode == BackgroundMode::Opaque) {
        cairo_rectangle(cr, placed.ox, placed.oy, placed.box.width, placed.box.height);
        SetSourceColour(cr, s.backgroundColour);
        cairo_fill(cr);
    }
    cairo_move_to(cr, placed.ox, placed.oy);
    SetSourceColour(cr, s.textColour);
    pango_cairo_show_layout(cr, placed.layout);
    if (placed.fresh != nullptr) {
        g_object_unref(placed.fresh);
    }
}

Rect DeviceContext::TextOutBox(std::int32_t x, std::int32_t y, const std::wstring& text) {
    if (text.empty()) {
        return {};
    }
    const Rect before = impl_->drawn;
    impl_->drawn = Rect{};
    {
        Impl::Scope scope(*impl_);
        const PlacedText placed = impl_->PlaceText(x, y, text);
        if (placed.fresh != nullptr) {
            g_object_unref(placed.fresh);
        }
    }
    const Rect box = impl_->drawn;
    impl_->drawn = before;
    return box;
}

PlacedText DeviceContext::Impl::PlaceText(std::int32_t x, std::int32_t y, const std::wstring& text) const {
    const DrawState& s = state;
    cairo_translate(cr, x, y);
    if (s.font.escapement != 0) {
        cairo_rotate(cr, -s.font.escapement * std::numbers::pi / 1800.0);
    }
    // A layout kept in the cache was made for an image surface as this one, and for the same
    // scale and rotation; other targets lay the text out anew, with their own font options.
    PlacedText placed;
    cairo_surface_t* target = cairo_get_target(cr);
    if (layoutCache != nullptr && target != nullptr && cairo_surface_get_type(target) == CAIRO_SURFACE_TYPE_IMAGE) {
        const TextLayoutCache::Layout& kept = layoutCache->LayoutFor(cr, text, s.font, s.textAntialias);
        placed.layout = kept.layout;
        placed.box = detail::LayoutBox{kept.width, kept.height, kept.baseline};
    } else {
        placed.fresh = detail::NewTextLayout(cr, text, s.font, s.textAntialias);
        placed.layout = placed.fresh;
        placed.box = detail::MeasureLayout(placed.layout);
    }
    if (s.alignH == TextAlignH::Centre) {
        placed.ox = -placed.box.width / 2;
    } else if (s.alignH == TextAlignH::Right) {
        placed.ox = -placed.box.width;
    }
    if (s.alignV == TextAlignV::Baseline) {
        placed.oy = -placed.box.baseline;
    } else if (s.alignV == TextAlignV::Bottom) {
        placed.oy = -placed.box.height;
    }
    // The glyphs' ink may reach beyond the text's box (italics, accents, a rotated box's
    // rounding), the opaque background fills the box: both are drawn.
    PangoRectangle ink;
    pango_layout_get_pixel_extents(placed.layout, &ink, nullptr);
    const double x1 = std::min(0.0, static_cast<double>(ink.x));
    const double y1 = std::min(0.0, static_cast<double>(ink.y));
    const double x2 = std::max(static_cast<double>(placed.box.width), static_cast<double>(ink.x + ink.width));
    const double y2 = std::max(static_cast<double>(placed.box.height), static_cast<double>(ink.y + ink.height));
    if (KeepsShapes()) {
        NoteUserBox(placed.ox + x1, placed.oy + y1, placed.ox + x2, placed.oy + y2, 2.0);
    } else {
        NoteWholeSurface();
    }
    return placed;
}

Size DeviceContext::GetTextExtent(const std::wstring& text) const {
    if (impl_->measurer != nullptr) {
        return impl_->measurer->Measure(text, impl_->state.font);
    }
    if (impl_->layoutCache != nullptr) {
        return impl_->layoutCache->ExtentOf(text, impl_->state.font);
    }
    return detail::MeasureText(text, impl_->state.font);
}

// --- pixels ---

Colour DeviceContext::GetPixel(std::int32_t x, std::int32_t y) const {
    if (impl_->bitmap == nullptr) {
        return kInvalidColour;
    }
    const Point p = impl_->state.world.Apply({x, y});
    if (impl_->state.clip && !impl_->state.clip->Contains(p)) {
        return kInvalidColour;
    }
    return impl_->bitmap->GetPixel(p.x, p.y);
}

void DeviceContext::SetPixel(std::int32_t x, std::int32_t y, Colour colour) {
    if (impl_->bitmap == nullptr) {
        return;
    }
    const Point p = impl_->state.world.Apply({x, y});
    if (impl_->state.clip && !impl_->state.clip->Contains(p)) {
        return;
    }
    impl_->NoteDeviceBox(Rect{p.x, p.y, p.x + 1, p.y + 1});
    impl_->bitmap->SetPixel(p.x, p.y, colour);
}

// --- bitmap copies ---

void DeviceContext::Copy(std::int32_t x, std::int32_t y, const Bitmap& source, RasterOp op) {
    // An unscaled AND is combined straight from the pixels there.
    StretchCopy(Rect{x, y, x + source.Width(), y + source.Height()}, source,
                Rect{0, 0, source.Width(), source.Height()}, StretchMode::Nearest, op);
}

void DeviceContext::StretchCopy(const Rect& dest, const Bitmap& source, const Rect& sourceRect, StretchMode mode,
                                RasterOp op) {
    const auto area = CutToSource(source.Width(), source.Height(), sourceRect, dest);
    if (!area) {
        return;
    }
    const Rect& from = area->source;
    const Rect& to = area->dest;
    if (op == RasterOp::And && mode == StretchMode::Nearest && to.Width() == from.Width() &&
        to.Height() == from.Height() && impl_->AndCopyUnscaled(to.left, to.top, source, from)) {
        return;
    }
    const Transform& w = impl_->state.world;
    if (mode == StretchMode::BlackOnWhite && IsAxisAligned(w)) {
        // Resample in device pixels, ANDing every source pixel that lands on a destination pixel.
        const Point a = w.Apply({area->dest.left, area->dest.top});
        const Point b = w.Apply({area->dest.right, area->dest.bottom});
        const Rect deviceDest{a.x, a.y, b.x, b.y};
        const std::int32_t dw = std::abs(deviceDest.Width());
        const std::int32_t dh = std::abs(deviceDest.Height());
        if (dw == 0 || dh == 0) {
            return;
        }
        const Rect& s = area->source;
        auto range = [](std::int32_t i, std::int32_t n, std::int32_t size) {
            const auto lo = static_cast<std::int32_t>(static_cast<std::int64_t>(i) * size / n);
            const auto hi = static_cast<std::int32_t>(static_cast<std::int64_t>(i + 1) * size / n);
            return std::make_pair(lo, std::max(hi, lo + 1));
        };
        cairo_surface_flush(source.CairoSurface());
        cairo_surface_t* shrunk = cairo_image_surface_create(CAIRO_FORMAT_RGB24, dw, dh);
        for (std::int32_t j = 0; j < dh; ++j) {
            const auto [y0, y1] = range(j, dh, s.Height());
            std::uint32_t* out = Row(shrunk, j);
            for (std::int32_t i = 0; i < dw; ++i) {
                const auto [x0, x1] = range(i, dw, s.Width());
                std::uint32_t v = 0xFFFFFFFFu;
                for (std::int32_t y = y0; y < y1; ++y) {
                    const std::uint32_t* in = Row(source.CairoSurface(), s.top + y);
                    for (std::int32_t x = x0; x < x1; ++x) {
                        v &= in[s.left + x];
                    }
                }
                out[i] = v | 0xFF000000u;
            }
        }
        cairo_surface_mark_dirty(shrunk);
        // The shrunk image keeps the source's orientation; a mirrored destination flips it.
        impl_->PaintImage(shrunk, Rect{0, 0, dw, dh}, deviceDest, CAIRO_FILTER_NEAREST, 1.0, op, true);
        cairo_surface_destroy(shrunk);
        return;
    }
    const cairo_filter_t filter = mode == StretchMode::Halftone ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST;
    impl_->PaintImage(source.CairoSurface(), area->source, area->dest, filter, 1.0, op, false);
}

void DeviceContext::AlphaCopy(const Rect& dest, const Bitmap& source, const Rect& sourceRect, std::int32_t alpha,
                              StretchMode mode) {
    alpha = std::clamp(alpha, 0, 255);
    const auto area = CutToSource(source.Width(), source.Height(), sourceRect, dest);
    if (!area || alpha == 0) {
        return;
    }
    const cairo_filter_t filter = mode == StretchMode::Halftone ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST;
    impl_->PaintImage(source.CairoSurface(), area->source, area->dest, filter, alpha / 255.0, RasterOp::Copy, false);
}

void DeviceContext::TransparentCopy(const Rect& dest, const Bitmap& source, const Rect& sourceRect, Colour key) {
    const auto area = CutToSource(source.Width(), source.Height(), sourceRect, dest);
    if (!area) {
        return;
    }
    cairo_surface_t* keyed =
        Impl::KeyedCopy(source, area->source, [key](std::int32_t, std::int32_t, Colour c) { return c != key; });
    impl_->PaintImage(keyed, Rect{0, 0, area->source.Width(), area->source.Height()}, area->dest, CAIRO_FILTER_NEAREST,
                      1.0, RasterOp::Copy, false);
    cairo_surface_destroy(keyed);
}

void DeviceContext::MaskedCopy(std::int32_t x, std::int32_t y, const Bitmap& source, const Bitmap& mask) {
    const Rect area{0, 0, std::min(source.Width(), mask.Width()), std::min(source.Height(), mask.Height())};
    if (area.IsEmpty()) {
        return;
    }
    cairo_surface_t* keyed = Impl::KeyedCopy(
        source, area, [&mask](std::int32_t px, std::int32_t py, Colour) { return mask.GetPixel(px, py) != kWhite; });
    impl_->PaintImage(keyed, area, Rect{x, y, x + area.Width(), y + area.Height()}, CAIRO_FILTER_NEAREST, 1.0,
                      RasterOp::Copy, false);
    cairo_surface_destroy(keyed);
}

} // namespace platform
