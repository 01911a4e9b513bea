#include "platform/Region.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>

namespace platform {

Rect Rect::Normalized() const {
    return Rect{std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
}

Rect Rect::United(const Rect& other) const {
    if (other.IsEmpty()) {
        return *this;
    }
    if (IsEmpty()) {
        return other;
    }
    return Rect{std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                std::max(bottom, other.bottom)};
}

Rect Rect::Intersected(const Rect& other) const {
    return Rect{std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
}

namespace {

// Span lists are boundary lists: each boundary toggles whether x is inside, so [0, 5) [5, 9) and
// [0, 9) mean the same. Combining sweeps both lists (each moved by its offset) and keeps the
// boundaries where the result changes, which also yields the canonical form (sorted, no empty or
// touching spans).
template <typename Op>
void CombineSpans(const std::int32_t* a, std::size_t na, std::int64_t dxa, const std::int32_t* b, std::size_t nb,
                  std::int64_t dxb, Op op, std::vector<std::int32_t>& out) {
    out.clear();
    std::size_t i = 0;
    std::size_t j = 0;
    bool inA = false;
    bool inB = false;
    bool inOut = false;
    while (i < na || j < nb) {
        std::int64_t x = 0;
        if (i < na && (j >= nb || a[i] + dxa <= b[j] + dxb)) {
            x = a[i] + dxa;
        } else {
            x = b[j] + dxb;
        }
        while (i < na && a[i] + dxa == x) {
            inA = !inA;
            ++i;
        }
        while (j < nb && b[j] + dxb == x) {
            inB = !inB;
            ++j;
        }
        const bool in = op(inA, inB);
        if (in != inOut) {
            out.push_back(static_cast<std::int32_t>(x));
            inOut = in;
        }
    }
}

bool Apply(RegionCombine op, bool a, bool b) {
    switch (op) {
    case RegionCombine::Union:
        return a || b;
    case RegionCombine::Intersect:
        return a && b;
    case RegionCombine::Difference:
        return a && !b;
    case RegionCombine::Xor:
        return a != b;
    }
    return false;
}

// Smallest integer >= num / den for den > 0.
std::int64_t CeilDiv(std::int64_t num, std::int64_t den) {
    std::int64_t q = num / den;
    if (num % den != 0 && num > 0) {
        ++q;
    }
    return q;
}

// A polygon's edge that crosses rows, its ends ordered so that y0 < y1.
struct Edge {
    std::int64_t x0, y0, x1, y1;
};

// The polygons whose shapes are kept for the next polygon of the same shape:
// the bands along a symbol's line, of which a page holds many alike.
constexpr std::size_t kMaxSharedPolygonPoints = 8;
// Only shapes this near their first corner are kept: a symbol's or a wall's
// shape is far smaller, and a table of long shapes from a damaged page would
// hold tens of megabytes until the program ends.
constexpr std::int64_t kMaxSharedShapeReach = 2048;

} // namespace

// Builds a shape row by row from the top, merging a row into the band above when its spans are equal.
class RegionBuilder {
public:
    // Rows must come in increasing y; spans must be canonical.
    void AddRows(std::int32_t y0, std::int32_t y1, const std::vector<std::int32_t>& spans) {
        if (spans.empty() || y1 <= y0) {
            return;
        }
        auto& bands = shape_.bands;
        auto& xs = shape_.xs;
        if (!bands.empty()) {
            Region::Band& last = bands.back();
            if (last.y1 == y0 && last.count == spans.size() &&
                std::equal(spans.begin(), spans.end(), xs.begin() + last.first)) {
                last.y1 = y1;
                return;
            }
        }
        bands.push_back(
            Region::Band{y0, y1, static_cast<std::uint32_t>(xs.size()), static_cast<std::uint32_t>(spans.size())});
        xs.insert(xs.end(), spans.begin(), spans.end());
    }

    // The shape built so far, at offset (dx, dy); empty without rows.
    Region Finish(std::int64_t dx = 0, std::int64_t dy = 0) {
        Region region;
        if (shape_.bands.empty()) {
            return region;
        }
        const auto& bands = shape_.bands;
        const auto& xs = shape_.xs;
        Rect box{xs[bands.front().first], bands.front().y0, xs[bands.front().first + bands.front().count - 1],
                 bands.back().y1};
        for (const Region::Band& band : bands) {
            box.left = std::min(box.left, xs[band.first]);
            box.right = std::max(box.right, xs[band.first + band.count - 1]);
        }
        shape_.box = box;
        region.shape_ = std::make_shared<const Region::Shape>(std::move(shape_));
        region.dx_ = dx;
        region.dy_ = dy;
        shape_ = Region::Shape{};
        return region;
    }

    // The band of a region's shape covering y (in the shape's own rows), or nullptr.
    static const Region::Band* BandAt(const Region::Shape& shape, std::int64_t y) {
        auto it = std::upper_bound(shape.bands.begin(), shape.bands.end(), y,
                                   [](std::int64_t v, const Region::Band& band) { return v < band.y0; });
        if (it == shape.bands.begin()) {
            return nullptr;
        }
        --it;
        return y < it->y1 ? &*it : nullptr;
    }

    static Region Combine(const Region& a, const Region& b, RegionCombine op) {
        std::vector<std::int64_t> ys;
        for (const auto* r : {&a, &b}) {
            if (r->shape_) {
                for (const Region::Band& band : r->shape_->bands) {
                    ys.push_back(band.y0 + r->dy_);
                    ys.push_back(band.y1 + r->dy_);
                }
            }
        }
        std::sort(ys.begin(), ys.end());
        ys.erase(std::unique(ys.begin(), ys.end()), ys.end());

        RegionBuilder builder;
        std::vector<std::int32_t> spans;
        for (std::size_t k = 0; k + 1 < ys.size(); ++k) {
            const Region::Band* sa = a.shape_ ? BandAt(*a.shape_, ys[k] - a.dy_) : nullptr;
            const Region::Band* sb = b.shape_ ? BandAt(*b.shape_, ys[k] - b.dy_) : nullptr;
            if (sa == nullptr && sb == nullptr) {
                continue;
            }
            CombineSpans(
                sa ? a.shape_->xs.data() + sa->first : nullptr, sa ? sa->count : 0, a.dx_,
                sb ? b.shape_->xs.data() + sb->first : nullptr, sb ? sb->count : 0, b.dx_,
                [op](bool x, bool y) { return Apply(op, x, y); }, spans);
            builder.AddRows(static_cast<std::int32_t>(ys[k]), static_cast<std::int32_t>(ys[k + 1]), spans);
        }
        return builder.Finish();
    }

    // Rasterises a polygon's edges over the rows yMin <= y < yMax.
    static Region Rasterise(const std::vector<Edge>& edges, std::int32_t yMin, std::int32_t yMax, std::int64_t dx,
                            std::int64_t dy) {
        // One row's crossings and spans are built in buffers kept across the
        // rows: a band only grows the shape where its spans differ from the
        // row above.
        RegionBuilder builder;
        std::vector<std::int32_t> crossings;
        std::vector<std::int32_t> spans;
        crossings.reserve(edges.size());
        spans.reserve(edges.size());
        for (std::int32_t y = yMin; y < yMax; ++y) {
            crossings.clear();
            for (const Edge& e : edges) {
                // Half-open in y: an edge counts on the rows y0 <= y < y1, so a shared vertex is counted
                // once and the bottom row of the polygon stays outside.
                if (y < e.y0 || y >= e.y1) {
                    continue;
                }
                const std::int64_t den = e.y1 - e.y0;
                const std::int64_t num = e.x0 * den + (y - e.y0) * (e.x1 - e.x0);
                // Pixel x is right of (or on) the crossing when x >= ceil(crossing).
                crossings.push_back(static_cast<std::int32_t>(CeilDiv(num, den)));
            }
            std::sort(crossings.begin(), crossings.end());
            // Each crossing toggles inside and outside (even-odd), so crossings at
            // one x cancel in pairs: an x is a span boundary when it is crossed an
            // odd number of times.
            spans.clear();
            for (std::size_t i = 0; i < crossings.size();) {
                std::size_t j = i + 1;
                while (j < crossings.size() && crossings[j] == crossings[i]) {
                    ++j;
                }
                if ((j - i) % 2 == 1) {
                    spans.push_back(crossings[i]);
                }
                i = j;
            }
            builder.AddRows(y, y + 1, spans);
        }
        return builder.Finish(dx, dy);
    }

    static const std::shared_ptr<const Region::Shape>& ShapeOf(const Region& region) { return region.shape_; }
    static Region At(std::shared_ptr<const Region::Shape> shape, std::int64_t dx, std::int64_t dy) {
        Region region;
        region.shape_ = std::move(shape);
        region.dx_ = dx;
        region.dy_ = dy;
        return region;
    }

private:
    Region::Shape shape_;
};

namespace {

// The edges of a polygon that cross rows, and the rows it spans.
void PolygonEdges(const std::vector<Point>& points, std::int64_t dx, std::int64_t dy, std::vector<Edge>& edges,
                  std::int64_t& yMin, std::int64_t& yMax) {
    edges.clear();
    edges.reserve(points.size());
    yMin = points[0].y - dy;
    yMax = points[0].y - dy;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Point a = points[i];
        const Point b = points[(i + 1) % points.size()];
        yMin = std::min<std::int64_t>(yMin, a.y - dy);
        yMax = std::max<std::int64_t>(yMax, a.y - dy);
        if (a.y == b.y) {
            continue; // a horizontal edge never crosses a row's sample line on its own
        }
        if (a.y < b.y) {
            edges.push_back(Edge{a.x - dx, a.y - dy, b.x - dx, b.y - dy});
        } else {
            edges.push_back(Edge{b.x - dx, b.y - dy, a.x - dx, a.y - dy});
        }
    }
}

// Shapes of small polygons, each by its corners relative to its first one: a
// polygon moved by whole units covers the same pixels moved, as every
// crossing is computed from differences of its corners, so its region is the
// kept shape at the polygon's first corner. A shape is a value that nothing
// changes, so a kept one never goes stale; the table holds a fixed number and
// a new shape takes the place of the one its key hashes to. One table a
// thread, so no lock is needed.
class PolygonShapes {
public:
    struct Key {
        std::array<Point, kMaxSharedPolygonPoints> corners{};
        std::size_t count = 0;
        friend bool operator==(const Key&, const Key&) = default;
    };

    std::shared_ptr<const Region>& Find(const Key& key) {
        std::uint64_t hash = 14695981039346656037ull;
        for (std::size_t i = 0; i < key.count; ++i) {
            for (std::int32_t v : {key.corners[i].x, key.corners[i].y}) {
                hash = (hash ^ static_cast<std::uint32_t>(v)) * 1099511628211ull;
            }
        }
        Entry& entry = entries_[static_cast<std::size_t>(hash >> 56) % kEntries];
        if (!(entry.key == key)) {
            entry.key = key;
            entry.shape.reset();
        }
        return entry.shape;
    }

private:
    static constexpr std::size_t kEntries = 256;
    struct Entry {
        Key key;
        std::shared_ptr<const Region> shape;
    };
    std::array<Entry, kEntries> entries_{};
};

} // namespace

Region Region::FromRect(const Rect& rect) {
    const Rect r = rect.Normalized();
    if (r.IsEmpty()) {
        return Region();
    }
    RegionBuilder builder;
    builder.AddRows(r.top, r.bottom, {r.left, r.right});
    return builder.Finish();
}

Region Region::FromPolygon(const std::vector<Point>& points) {
    if (points.size() < 3) {
        return Region();
    }
    std::vector<Edge> edges;
    std::int64_t yMin = 0;
    std::int64_t yMax = 0;
    // The rows kept are those within the raster limit; a polygon that reaches
    // past it, or whose corners lie too far apart to be held relative to its
    // first one, is rasterised where it stands and not kept.
    const Point origin = points[0];
    bool shared = points.size() <= kMaxSharedPolygonPoints;
    PolygonShapes::Key key;
    if (shared) {
        key.count = points.size();
        for (std::size_t i = 0; i < points.size() && shared; ++i) {
            const std::int64_t x = std::int64_t{points[i].x} - origin.x;
            const std::int64_t y = std::int64_t{points[i].y} - origin.y;
            shared = std::abs(x) <= kMaxSharedShapeReach && std::abs(y) <= kMaxSharedShapeReach &&
                     std::abs(std::int64_t{points[i].y}) < Region::kRasterLimit;
            key.corners[i] = Point{static_cast<std::int32_t>(x), static_cast<std::int32_t>(y)};
        }
    }
    if (shared) {
        thread_local PolygonShapes shapes;
        std::shared_ptr<const Region>& kept = shapes.Find(key);
        if (!kept) {
            PolygonEdges(points, origin.x, origin.y, edges, yMin, yMax);
            kept = std::make_shared<const Region>(RegionBuilder::Rasterise(edges, static_cast<std::int32_t>(yMin),
                                                                           static_cast<std::int32_t>(yMax), 0, 0));
        }
        if (kept->IsEmpty()) {
            return Region();
        }
        return RegionBuilder::At(RegionBuilder::ShapeOf(*kept), origin.x, origin.y);
    }
    PolygonEdges(points, 0, 0, edges, yMin, yMax);
    yMin = std::max<std::int64_t>(yMin, -Region::kRasterLimit);
    yMax = std::min<std::int64_t>(yMax, Region::kRasterLimit);
    return RegionBuilder::Rasterise(edges, static_cast<std::int32_t>(yMin), static_cast<std::int32_t>(yMax), 0, 0);
}

Region Region::FromEllipse(const Rect& bounds) {
    const Rect r = bounds.Normalized();
    if (r.IsEmpty()) {
        return Region();
    }
    // The axes and the centre in 64 bits: the corners may lie the whole
    // 32-bit range apart.
    const std::int64_t sum = std::int64_t{r.left} + r.right;
    const double a = static_cast<double>(std::int64_t{r.right} - r.left) / 2.0;
    const double b = static_cast<double>(std::int64_t{r.bottom} - r.top) / 2.0;
    const double cx = static_cast<double>(sum) / 2.0;
    const double cy = (static_cast<double>(r.top) + r.bottom) / 2.0;
    RegionBuilder builder;
    std::vector<std::int32_t> spans;
    const std::int32_t yEnd = std::min(r.bottom, Region::kRasterLimit);
    for (std::int32_t y = std::max(r.top, -Region::kRasterLimit); y < yEnd; ++y) {
        const double dy = (y + 0.5 - cy) / b;
        const double q = 1.0 - dy * dy;
        if (q < 0.0) {
            continue;
        }
        const double dx = a * std::sqrt(q);
        // At or right of the left edge, since cx - a is the left edge itself.
        const std::int64_t x0 = std::max(static_cast<std::int64_t>(std::ceil(cx - dx - 0.5)), std::int64_t{r.left});
        // The right end mirrors the left one exactly, so the region is symmetric.
        const std::int64_t x1 = sum - x0;
        if (x0 < x1) {
            spans.assign({static_cast<std::int32_t>(x0), static_cast<std::int32_t>(x1)});
            builder.AddRows(y, y + 1, spans);
        }
    }
    return builder.Finish();
}

bool Region::Contains(Point p) const {
    if (!shape_) {
        return false;
    }
    const Band* band = RegionBuilder::BandAt(*shape_, p.y - dy_);
    if (band == nullptr) {
        return false;
    }
    // Inside when an odd number of boundaries lies at or left of x.
    const std::int32_t* spans = shape_->xs.data() + band->first;
    const std::int64_t x = p.x - dx_;
    const auto n = std::upper_bound(spans, spans + band->count, x,
                                    [](std::int64_t v, std::int32_t boundary) { return v < boundary; }) -
                   spans;
    return (n % 2) == 1;
}

bool Region::Intersects(const Rect& rect) const {
    // Walked in place, without building the intersection: text placement probes regions often.
    const Rect r = rect.Normalized();
    if (r.IsEmpty() || !shape_) {
        return false;
    }
    // The rectangle in the shape's own units.
    const std::int64_t left = r.left - dx_;
    const std::int64_t right = r.right - dx_;
    const std::int64_t top = r.top - dy_;
    const std::int64_t bottom = r.bottom - dy_;
    const std::int32_t* xs = shape_->xs.data();
    for (const Band& band : shape_->bands) {
        if (band.y1 <= top) {
            continue;
        }
        if (band.y0 >= bottom) {
            break;
        }
        for (std::size_t i = band.first; i + 1 < band.first + band.count; i += 2) {
            if (xs[i] < right && xs[i + 1] > left) {
                return true;
            }
        }
    }
    return false;
}

Rect Region::BoundingBox() const {
    if (!shape_) {
        return Rect{};
    }
    const Rect& box = shape_->box;
    return Rect{static_cast<std::int32_t>(box.left + dx_), static_cast<std::int32_t>(box.top + dy_),
                static_cast<std::int32_t>(box.right + dx_), static_cast<std::int32_t>(box.bottom + dy_)};
}

void Region::Offset(std::int32_t dx, std::int32_t dy) {
    if (!shape_) {
        return;
    }
    // A move is cut short where it would carry an edge past the 32-bit range,
    // so that a damaged coordinate from a file never overflows.
    const Rect box = BoundingBox();
    dx_ += std::clamp<std::int64_t>(dx, std::int64_t{INT32_MIN} - box.left, std::int64_t{INT32_MAX} - box.right);
    dy_ += std::clamp<std::int64_t>(dy, std::int64_t{INT32_MIN} - box.top, std::int64_t{INT32_MAX} - box.bottom);
}

Region Region::Combined(const Region& other, RegionCombine op) const {
    return RegionBuilder::Combine(*this, other, op);
}

std::vector<Rect> Region::Rectangles() const {
    std::vector<Rect> rects;
    if (!shape_) {
        return rects;
    }
    const std::int32_t* xs = shape_->xs.data();
    for (const Band& band : shape_->bands) {
        for (std::size_t i = band.first; i + 1 < band.first + band.count; i += 2) {
            rects.push_back(Rect{static_cast<std::int32_t>(xs[i] + dx_), static_cast<std::int32_t>(band.y0 + dy_),
                                 static_cast<std::int32_t>(xs[i + 1] + dx_), static_cast<std::int32_t>(band.y1 + dy_)});
        }
    }
    return rects;
}

bool operator==(const Region& a, const Region& b) {
    if (!a.shape_ || !b.shape_) {
        return !a.shape_ && !b.shape_;
    }
    if (a.shape_ == b.shape_ && a.dx_ == b.dx_ && a.dy_ == b.dy_) {
        return true;
    }
    // Both shapes are canonical, so the same pixels are the same bands and boundaries.
    const auto& bandsA = a.shape_->bands;
    const auto& bandsB = b.shape_->bands;
    if (bandsA.size() != bandsB.size()) {
        return false;
    }
    for (std::size_t k = 0; k < bandsA.size(); ++k) {
        const Region::Band& p = bandsA[k];
        const Region::Band& q = bandsB[k];
        if (p.y0 + a.dy_ != q.y0 + b.dy_ || p.y1 + a.dy_ != q.y1 + b.dy_ || p.count != q.count) {
            return false;
        }
        for (std::uint32_t i = 0; i < p.count; ++i) {
            if (a.shape_->xs[p.first + i] + a.dx_ != b.shape_->xs[q.first + i] + b.dx_) {
                return false;
            }
        }
    }
    return true;
}

} // namespace platform
