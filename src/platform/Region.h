#pragma once

#include <climits>
#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

// Integer geometry in device or page units, as drawing and hit tests use it.
struct Point {
    std::int32_t x = 0;
    std::int32_t y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
    std::int32_t cx = 0;
    std::int32_t cy = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

// A rectangle given by its edges. It covers the pixels left <= x < right and top <= y < bottom:
// left and top are inside, right and bottom are not, so (0, 0, 10, 10) is 10 by 10 pixels.
struct Rect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;

    // Taken in 64 bits and held at the 32-bit limits: corners read from a
    // damaged file may lie the whole range apart.
    std::int32_t Width() const { return Span(left, right); }
    std::int32_t Height() const { return Span(top, bottom); }
    bool IsEmpty() const { return right <= left || bottom <= top; }
    bool Contains(Point p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
    // The same rectangle with left <= right and top <= bottom.
    Rect Normalized() const;
    // The smallest rectangle that holds both; an empty one adds nothing.
    Rect United(const Rect& other) const;
    // The pixels in both: empty when they do not meet.
    Rect Intersected(const Rect& other) const;
    friend bool operator==(const Rect&, const Rect&) = default;

private:
    static std::int32_t Span(std::int32_t from, std::int32_t to) {
        const std::int64_t span = std::int64_t{to} - from;
        return span > INT32_MAX ? INT32_MAX : span < INT32_MIN ? INT32_MIN : static_cast<std::int32_t>(span);
    }
};

enum class RegionCombine {
    Union,      // in either
    Intersect,  // in both
    Difference, // in the first but not the second
    Xor,        // in exactly one
};

// A set of pixels: the hit area of an element, the union of a plan's walls, a clip area. It is held
// exactly, as rows of half-open pixel spans, so point tests, combinations and offsets have no
// rounding beyond the rasterisation of the shape that made it.
//
// Which pixels a shape covers (pixel (x, y) is the unit square from (x, y) to (x + 1, y + 1)):
// - rectangle (l, t, r, b): the pixels l <= x < r, t <= y < b, after normalising the corners;
// - polygon with integer vertices, even-odd (alternate) rule: pixel (x, y) is inside when the point
//   (x, y) itself is inside, where a point exactly on an edge counts when the inside lies to its
//   right (for a left edge) or below it (for a top edge): left and top edges are inclusive, right and
//   bottom edges are exclusive. A polygon with the corners of rectangle (l, t, r, b) therefore
//   covers exactly the same pixels as that rectangle. Fewer than three points give an empty region.
// - ellipse inscribed in rectangle (l, t, r, b): pixel (x, y) is inside when its centre
//   (x + 0.5, y + 0.5) lies inside or on the ellipse; the result is symmetric and stays within the
//   rectangle's pixels.
// Polygons and ellipses are rasterised row by row, and only their rows -kRasterLimit <= y <
// kRasterLimit are kept: no page reaches that far, and a damaged coordinate read from a file cannot
// make a region of billions of rows.
class Region {
public:
    static constexpr std::int32_t kRasterLimit = 32768;

    Region() = default; // empty

    static Region FromRect(const Rect& rect);
    static Region FromPolygon(const std::vector<Point>& points);
    static Region FromEllipse(const Rect& bounds);

    bool IsEmpty() const { return shape_ == nullptr; }
    bool Contains(Point p) const;
    bool Contains(std::int32_t x, std::int32_t y) const { return Contains(Point{x, y}); }
    // True when any pixel of the rectangle lies in the region.
    bool Intersects(const Rect& rect) const;
    // The smallest rectangle holding every pixel; (0, 0, 0, 0) for an empty region.
    Rect BoundingBox() const;

    // Moves every pixel; a move that would carry an edge outside the 32-bit
    // range stops at the range's end.
    void Offset(std::int32_t dx, std::int32_t dy);
    // This region combined with another; the in-place form replaces this one.
    Region Combined(const Region& other, RegionCombine op) const;
    void Combine(const Region& other, RegionCombine op) { *this = Combined(other, op); }

    // The region as disjoint rectangles, in rows from top to bottom and left to right in a row.
    std::vector<Rect> Rectangles() const;

    // Same pixels.
    friend bool operator==(const Region& a, const Region& b);

private:
    // Rows y0 <= y < y1 that share the same spans: the `count` boundaries of
    // the shape's xs from `first` on, sorted, disjoint, non-touching half-open
    // pairs [x0, x1) flattened as x0, x1, x0, x1, ... Bands are sorted, do not
    // overlap, and two adjacent bands never hold equal spans.
    struct Band {
        std::int32_t y0 = 0;
        std::int32_t y1 = 0;
        std::uint32_t first = 0;
        std::uint32_t count = 0;
    };
    // The pixels themselves, never changed once made: copies of a region
    // share them, and a move only changes the copy's offset. A page's
    // symbols of one shape thereby share one shape.
    struct Shape {
        std::vector<Band> bands;
        std::vector<std::int32_t> xs;
        Rect box;
    };
    // Every pixel (x, y) of the shape stands at (x + dx_, y + dy_); moves are
    // bounded so that these stay 32-bit. An empty region has no shape.
    std::shared_ptr<const Shape> shape_;
    std::int64_t dx_ = 0;
    std::int64_t dy_ = 0;

    friend class RegionBuilder;
};

} // namespace platform
