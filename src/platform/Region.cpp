#include "platform/Region.h"

#include <algorithm>
#include <cmath>

namespace platform {

Rect Rect::Normalized() const {
    return Rect{std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
}

namespace {

// Span lists are boundary lists: each boundary toggles whether x is inside, so [0, 5) [5, 9) and
// [0, 9) mean the same. Combining sweeps both lists and keeps the boundaries where the result changes,
// which also yields the canonical form (sorted, no empty or touching spans).
template <typename Op>
std::vector<std::int32_t> CombineSpans(const std::vector<std::int32_t>& a, const std::vector<std::int32_t>& b, Op op) {
    std::vector<std::int32_t> out;
    std::size_t i = 0;
    std::size_t j = 0;
    bool inA = false;
    bool inB = false;
    bool inOut = false;
    while (i < a.size() || j < b.size()) {
        std::int32_t x = 0;
        if (i < a.size() && (j >= b.size() || a[i] <= b[j])) {
            x = a[i];
        } else {
            x = b[j];
        }
        while (i < a.size() && a[i] == x) {
            inA = !inA;
            ++i;
        }
        while (j < b.size() && b[j] == x) {
            inB = !inB;
            ++j;
        }
        const bool in = op(inA, inB);
        if (in != inOut) {
            out.push_back(x);
            inOut = in;
        }
    }
    return out;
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

} // namespace

// Builds bands row by row from the top, merging a row into the band above when its spans are equal.
class RegionBuilder {
public:
    explicit RegionBuilder(Region& region) : region_(region) { region_.bands_.clear(); }

    // Rows must come in increasing y; spans must be canonical.
    void AddRows(std::int32_t y0, std::int32_t y1, std::vector<std::int32_t> spans) {
        if (spans.empty() || y1 <= y0) {
            return;
        }
        auto& bands = region_.bands_;
        if (!bands.empty() && bands.back().y1 == y0 && bands.back().spans == spans) {
            bands.back().y1 = y1;
            return;
        }
        bands.push_back(Region::Band{y0, y1, std::move(spans)});
    }

    // Spans of the band covering y, or nullptr.
    static const std::vector<std::int32_t>* SpansAt(const Region& region, std::int32_t y) {
        auto it = std::upper_bound(region.bands_.begin(), region.bands_.end(), y,
                                   [](std::int32_t v, const Region::Band& band) { return v < band.y0; });
        if (it == region.bands_.begin()) {
            return nullptr;
        }
        --it;
        return y < it->y1 ? &it->spans : nullptr;
    }

    static Region Combine(const Region& a, const Region& b, RegionCombine op) {
        std::vector<std::int32_t> ys;
        for (const auto* r : {&a, &b}) {
            for (const auto& band : r->bands_) {
                ys.push_back(band.y0);
                ys.push_back(band.y1);
            }
        }
        std::sort(ys.begin(), ys.end());
        ys.erase(std::unique(ys.begin(), ys.end()), ys.end());

        Region result;
        RegionBuilder builder(result);
        static const std::vector<std::int32_t> kNone;
        for (std::size_t k = 0; k + 1 < ys.size(); ++k) {
            const auto* sa = SpansAt(a, ys[k]);
            const auto* sb = SpansAt(b, ys[k]);
            if (sa == nullptr && sb == nullptr) {
                continue;
            }
            builder.AddRows(ys[k], ys[k + 1], CombineSpans(sa ? *sa : kNone, sb ? *sb : kNone, [op](bool x, bool y) {
                                return Apply(op, x, y);
                            }));
        }
        return result;
    }

private:
    Region& region_;
};

Region Region::FromRect(const Rect& rect) {
    const Rect r = rect.Normalized();
    Region region;
    if (!r.IsEmpty()) {
        region.bands_.push_back(Band{r.top, r.bottom, {r.left, r.right}});
    }
    return region;
}

Region Region::FromPolygon(const std::vector<Point>& points) {
    Region region;
    if (points.size() < 3) {
        return region;
    }
    struct Edge {
        std::int64_t x0, y0, x1, y1; // y0 < y1
    };
    std::vector<Edge> edges;
    edges.reserve(points.size());
    std::int32_t yMin = points[0].y;
    std::int32_t yMax = points[0].y;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Point a = points[i];
        const Point b = points[(i + 1) % points.size()];
        yMin = std::min(yMin, a.y);
        yMax = std::max(yMax, a.y);
        if (a.y == b.y) {
            continue; // a horizontal edge never crosses a row's sample line on its own
        }
        if (a.y < b.y) {
            edges.push_back(Edge{a.x, a.y, b.x, b.y});
        } else {
            edges.push_back(Edge{b.x, b.y, a.x, a.y});
        }
    }

    // One row's crossings and spans are built in buffers kept across the rows:
    // a band is only allocated where a row's spans differ from the row above.
    auto& bands = region.bands_;
    std::vector<std::int32_t> crossings;
    std::vector<std::int32_t> spans;
    crossings.reserve(edges.size());
    spans.reserve(edges.size());
    yMin = std::max(yMin, -Region::kRasterLimit);
    yMax = std::min(yMax, Region::kRasterLimit);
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
        if (spans.empty()) {
            continue;
        }
        if (!bands.empty() && bands.back().y1 == y && bands.back().spans == spans) {
            bands.back().y1 = y + 1;
        } else {
            bands.push_back(Region::Band{y, y + 1, spans});
        }
    }
    return region;
}

Region Region::FromEllipse(const Rect& bounds) {
    const Rect r = bounds.Normalized();
    Region region;
    if (r.IsEmpty()) {
        return region;
    }
    const double a = r.Width() / 2.0;
    const double b = r.Height() / 2.0;
    const double cx = (static_cast<double>(r.left) + r.right) / 2.0;
    const double cy = (static_cast<double>(r.top) + r.bottom) / 2.0;
    RegionBuilder builder(region);
    const std::int32_t yEnd = std::min(r.bottom, Region::kRasterLimit);
    for (std::int32_t y = std::max(r.top, -Region::kRasterLimit); y < yEnd; ++y) {
        const double dy = (y + 0.5 - cy) / b;
        const double q = 1.0 - dy * dy;
        if (q < 0.0) {
            continue;
        }
        const double dx = a * std::sqrt(q);
        auto x0 = static_cast<std::int32_t>(std::ceil(cx - dx - 0.5));
        x0 = std::max(x0, r.left);
        // The right end mirrors the left one exactly, so the region is symmetric.
        const std::int32_t x1 = r.left + r.right - x0;
        if (x0 < x1) {
            builder.AddRows(y, y + 1, {x0, x1});
        }
    }
    return region;
}

bool Region::Contains(Point p) const {
    const auto* spans = RegionBuilder::SpansAt(*this, p.y);
    if (spans == nullptr) {
        return false;
    }
    // Inside when an odd number of boundaries lies at or left of x.
    const auto n = std::upper_bound(spans->begin(), spans->end(), p.x) - spans->begin();
    return (n % 2) == 1;
}

bool Region::Intersects(const Rect& rect) const {
    // Walked in place, without building the intersection: text placement probes regions often.
    const Rect r = rect.Normalized();
    if (r.IsEmpty()) {
        return false;
    }
    for (const Band& band : bands_) {
        if (band.y1 <= r.top) {
            continue;
        }
        if (band.y0 >= r.bottom) {
            break;
        }
        for (std::size_t i = 0; i + 1 < band.spans.size(); i += 2) {
            if (band.spans[i] < r.right && band.spans[i + 1] > r.left) {
                return true;
            }
        }
    }
    return false;
}

Rect Region::BoundingBox() const {
    if (bands_.empty()) {
        return Rect{};
    }
    Rect box{bands_.front().spans.front(), bands_.front().y0, bands_.front().spans.back(), bands_.back().y1};
    for (const Band& band : bands_) {
        box.left = std::min(box.left, band.spans.front());
        box.right = std::max(box.right, band.spans.back());
    }
    return box;
}

void Region::Offset(std::int32_t dx, std::int32_t dy) {
    if (bands_.empty()) {
        return;
    }
    // A move is cut short where it would carry an edge past the 32-bit range,
    // so that a damaged coordinate from a file never overflows.
    const Rect box = BoundingBox();
    dx = static_cast<std::int32_t>(
        std::clamp<std::int64_t>(dx, std::int64_t{INT32_MIN} - box.left, std::int64_t{INT32_MAX} - box.right));
    dy = static_cast<std::int32_t>(
        std::clamp<std::int64_t>(dy, std::int64_t{INT32_MIN} - box.top, std::int64_t{INT32_MAX} - box.bottom));
    for (Band& band : bands_) {
        band.y0 += dy;
        band.y1 += dy;
        for (std::int32_t& x : band.spans) {
            x += dx;
        }
    }
}

Region Region::Combined(const Region& other, RegionCombine op) const {
    return RegionBuilder::Combine(*this, other, op);
}

std::vector<Rect> Region::Rectangles() const {
    std::vector<Rect> rects;
    for (const Band& band : bands_) {
        for (std::size_t i = 0; i + 1 < band.spans.size(); i += 2) {
            rects.push_back(Rect{band.spans[i], band.y0, band.spans[i + 1], band.y1});
        }
    }
    return rects;
}

} // namespace platform
