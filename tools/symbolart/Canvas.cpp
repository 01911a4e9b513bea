/*
 * Draws black-and-white symbols on a small grid of pixels with y running downwards, and packs the
 * result into bits. Every shape is broken down into single pixels that end in Plot, the one place
 * that writes and checks the bounds. Straight outlines go through Dashed, curves through
 * EllipsePoints, and letters are built of filled boxes. Both ends of a line and all edges of a box
 * belong to the shape. Drawing outside the grid does no harm to the pixels but is counted in
 * outside_, as are characters the font lacks. Later calls draw over earlier ones, so an erasure
 * must follow what it cuts into.
 */
#include "symbolart/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <numbers>

namespace symbolart {

namespace {

// The glyphs of the 5-pixel font, row by row; '#' is ink. Widths vary.
const std::map<char, std::vector<std::string>>& Glyphs() {
    // Built once, at the first use. The length of a glyph's first row is taken as its width, so
    // its rows must be equally long: 'M' has 5 columns, '!' has 1. Of the lower-case letters only
    // 'k' and 'h' are there.
    static const std::map<char, std::vector<std::string>> glyphs = {
        {'A', {".#.", "#.#", "###", "#.#", "#.#"}},
        {'B', {"##.", "#.#", "##.", "#.#", "##."}},
        {'C', {".##", "#..", "#..", "#..", ".##"}},
        {'D', {"##.", "#.#", "#.#", "#.#", "##."}},
        {'E', {"###", "#..", "##.", "#..", "###"}},
        {'F', {"###", "#..", "##.", "#..", "#.."}},
        {'G', {".##", "#..", "#.#", "#.#", ".##"}},
        {'H', {"#.#", "#.#", "###", "#.#", "#.#"}},
        {'I', {"###", ".#.", ".#.", ".#.", "###"}},
        {'J', {"..#", "..#", "..#", "#.#", ".#."}},
        {'K', {"#.#", "#.#", "##.", "#.#", "#.#"}},
        {'L', {"#..", "#..", "#..", "#..", "###"}},
        {'M', {"#...#", "##.##", "#.#.#", "#...#", "#...#"}},
        {'N', {"#..#", "##.#", "#.##", "#..#", "#..#"}},
        {'O', {".#.", "#.#", "#.#", "#.#", ".#."}},
        {'P', {"##.", "#.#", "##.", "#..", "#.."}},
        {'Q', {".#.", "#.#", "#.#", "##.", ".##"}},
        {'R', {"##.", "#.#", "##.", "#.#", "#.#"}},
        {'S', {".##", "#..", ".#.", "..#", "##."}},
        {'T', {"###", ".#.", ".#.", ".#.", ".#."}},
        {'U', {"#.#", "#.#", "#.#", "#.#", "###"}},
        {'V', {"#.#", "#.#", "#.#", "#.#", ".#."}},
        {'W', {"#...#", "#...#", "#.#.#", "##.##", "#...#"}},
        {'X', {"#.#", "#.#", ".#.", "#.#", "#.#"}},
        {'Y', {"#.#", "#.#", ".#.", ".#.", ".#."}},
        {'Z', {"###", "..#", ".#.", "#..", "###"}},
        {'0', {"###", "#.#", "#.#", "#.#", "###"}},
        {'1', {".#.", "##.", ".#.", ".#.", "###"}},
        {'2', {"##.", "..#", ".#.", "#..", "###"}},
        {'3', {"##.", "..#", ".#.", "..#", "##."}},
        {'4', {"#.#", "#.#", "###", "..#", "..#"}},
        {'5', {"###", "#..", "##.", "..#", "##."}},
        {'6', {".##", "#..", "###", "#.#", "###"}},
        {'7', {"###", "..#", ".#.", ".#.", ".#."}},
        {'8', {"###", "#.#", "###", "#.#", "###"}},
        {'9', {"###", "#.#", "###", "..#", "##."}},
        {'k', {"#..", "#.#", "##.", "##.", "#.#"}},
        {'h', {"#..", "#..", "##.", "#.#", "#.#"}},
        {'~', {".....", ".#...", "#.#.#", "...#.", "....."}},
        {'=', {"...", "###", "...", "###", "..."}},
        {'+', {"...", ".#.", "###", ".#.", "..."}},
        {'-', {"...", "...", "###", "...", "..."}},
        {'/', {"..#", "..#", ".#.", "#..", "#.."}},
        {'!', {"#", "#", "#", ".", "#"}},
        {'.', {".", ".", ".", ".", "#"}},
        {'?', {"##.", "..#", ".#.", "...", ".#."}},
        {' ', {"..", "..", "..", "..", ".."}},
    };
    return glyphs;
}

int Round(double v) {
    // Halves go up on both sides of zero, 2.5 to 3 and -2.5 to -2, so a shape keeps its form when
    // it is moved across the origin.
    return static_cast<int>(std::floor(v + 0.5));
}

} // namespace

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width * height), 0) {}

bool Canvas::Black(int x, int y) const {
    // A point outside reads as white and, unlike a write there, is not counted.
    return x >= 0 && y >= 0 && x < width_ && y < height_ && pixels_[static_cast<std::size_t>(y * width_ + x)] != 0;
}

bool Canvas::IsBlank() const {
    return std::none_of(pixels_.begin(), pixels_.end(), [](std::uint8_t p) { return p != 0; });
}

void Canvas::Plot(int x, int y, bool black) {
    // Both coordinates are tested, not just the index: on a canvas 16 wide, (16, 0) would
    // otherwise land on (0, 1). Erasing outside counts as well.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        ++outside_;
        return;
    }
    pixels_[static_cast<std::size_t>(y * width_ + x)] = black ? 1 : 0;
}

void Canvas::Dot(int x, int y) {
    Plot(x, y, true);
}

void Canvas::Erase(int x, int y) {
    Plot(x, y, false);
}

void Canvas::Line(int x0, int y0, int x1, int y1) {
    // With one step on and none off, step % 1 is 0 at each pixel, so the line has no gaps.
    Dashed(x0, y0, x1, y1, 1, 0);
}

// Bresenham's line in all directions, both ends included. The pattern starts with ink and counts
// pixels, not length, so slanting dashes look longer: with 3 on and 2 off, steps 0 to 2 are drawn
// and 3 and 4 left out. The sum of on and off must not be zero, as it divides the step.
void Canvas::Dashed(int x0, int y0, int x1, int y1, int on, int off) {
    const int dx = std::abs(x1 - x0);
    const int dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1;
    const int sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    int step = 0;
    for (;;) {
        if (step % (on + off) < on) {
            Dot(x0, y0);
        }
        ++step;
        if (x0 == x1 && y0 == y1) {
            break;
        }
        // Both tests use the error from before this step, and when both hold the step is diagonal.
        // From (0, 0) to (4, 2) the pixels are (0, 0), (1, 1), (2, 1), (3, 2) and (4, 2).
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

void Canvas::Polyline(const std::vector<P>& points) {
    for (std::size_t i = 1; i < points.size(); ++i) {
        Line(points[i - 1], points[i]);
    }
    // One point has no segment for the loop to draw, so it becomes a dot; an empty list draws
    // nothing.
    if (points.size() == 1) {
        Dot(points[0].x, points[0].y);
    }
}

void Canvas::Polygon(const std::vector<P>& points) {
    Polyline(points);
    // With two points the closing line would only retrace the first.
    if (points.size() > 2) {
        Line(points.back(), points.front());
    }
}

void Canvas::FillPolygon(const std::vector<P>& points) {
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            bool inside = false;
            for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
                const P& a = points[i];
                const P& b = points[j];
                // Even-odd rule: the pixel is inside when an odd number of edges cross its row to
                // the right of it. Testing one end with > and the other with not > counts a shared
                // corner once and passes over level edges, so the division below never meets a
                // zero.
                if ((a.y > y) != (b.y > y)) {
                    const double cross = a.x + static_cast<double>(y - a.y) * (b.x - a.x) / (b.y - a.y);
                    if (x < cross) {
                        inside = !inside;
                    }
                }
            }
            if (inside) {
                Dot(x, y);
            }
        }
    }
    // The fill leaves out the right and bottom edges: for a square from (2, 2) to (6, 6) it covers
    // 2 to 5 both ways, and the outline adds the rest. The outline also reports a polygon that
    // leaves the canvas, since the fill only looks at pixels within it.
    Polygon(points);
}

void Canvas::Box(int l, int t, int r, int b) {
    Line(l, t, r, t);
    Line(r, t, r, b);
    Line(r, b, l, b);
    Line(l, b, l, t);
}

void Canvas::FillBox(int l, int t, int r, int b) {
    // The corners may be given in either order.
    for (int y = std::min(t, b); y <= std::max(t, b); ++y) {
        Line(l, y, r, y);
    }
}

void Canvas::EraseBox(int l, int t, int r, int b) {
    for (int y = std::min(t, b); y <= std::max(t, b); ++y) {
        for (int x = std::min(l, r); x <= std::max(l, r); ++x) {
            Erase(x, y);
        }
    }
}

// Visits the outline pixels of the ellipse inscribed in l..r, t..b: columns where the
// curve is flat, rows where it is steep, each point mirrored into the four quadrants.
template <typename Visit> void Canvas::EllipsePoints(int l, int t, int r, int b, Visit visit) const {
    const double cx = (l + r) / 2.0;
    const double cy = (t + b) / 2.0;
    const double a = (r - l) / 2.0;
    const double bb = (b - t) / 2.0;
    // An ellipse of one pixel's width or height is a straight line, so the whole rectangle is
    // visited; the formulas below would divide by zero.
    if (a <= 0.0 || bb <= 0.0) {
        for (int y = t; y <= b; ++y) {
            for (int x = l; x <= r; ++x) {
                visit(x, y);
            }
        }
        return;
    }
    // Mirroring by l + r - x stays in whole numbers even when the centre lies between two pixels:
    // from 0 to 7, column 5 mirrors to 2. Points on an axis are visited more than once, so the
    // visitor must allow repeats.
    auto four = [&](int x, int y) {
        visit(x, y);
        visit(l + r - x, y);
        visit(x, t + b - y);
        visit(l + r - x, t + b - y);
    };
    // Each pass also takes the first point past the 45-degree slope, so the two meet.
    for (int x = static_cast<int>(std::ceil(cx)); x <= r; ++x) {
        const double dx = x - cx;
        const double yoff = bb * std::sqrt(std::max(0.0, 1.0 - (dx / a) * (dx / a)));
        // At the very tip the height is zero and the slope test would divide by it; the second
        // pass draws that column.
        if (yoff <= 0.0) {
            break;
        }
        four(x, Round(cy - yoff));
        // The left side is the steepness of the curve here. For a box from 0 to 10 both ways,
        // column 8 gives 0.75 and column 9 gives 1.33, so column 9 is the last one, drawn before
        // the loop ends.
        if ((bb * bb) * dx / (a * a * yoff) > 1.0) {
            break;
        }
    }
    for (int y = static_cast<int>(std::ceil(cy)); y <= b; ++y) {
        const double dy = y - cy;
        const double xoff = a * std::sqrt(std::max(0.0, 1.0 - (dy / bb) * (dy / bb)));
        if (xoff <= 0.0) {
            break;
        }
        four(Round(cx + xoff), y);
        if ((a * a) * dy / (bb * bb * xoff) > 1.0) {
            break;
        }
    }
}

void Canvas::Ellipse(int l, int t, int r, int b) {
    EllipsePoints(l, t, r, b, [this](int x, int y) { Dot(x, y); });
}

void Canvas::FillEllipse(int l, int t, int r, int b) {
    const double cx = (l + r) / 2.0;
    const double cy = (t + b) / 2.0;
    // Half a pixel is added to each radius so that the outermost pixels fall inside: from 0 to 4
    // the radius is 2.5 and the edge column gives 0.8. It also keeps a shape one pixel wide from
    // dividing by zero.
    const double a = (r - l) / 2.0 + 0.5;
    const double bb = (b - t) / 2.0 + 0.5;
    for (int y = t; y <= b; ++y) {
        for (int x = l; x <= r; ++x) {
            const double u = (x - cx) / a;
            const double v = (y - cy) / bb;
            if (u * u + v * v <= 1.0) {
                Dot(x, y);
            }
        }
    }
    Ellipse(l, t, r, b);
}

void Canvas::Arc(int l, int t, int r, int b, double a0, double a1) {
    const double cx = (l + r) / 2.0;
    const double cy = (t + b) / 2.0;
    // fmod keeps the sign of its argument, so negative angles are lifted into the range from 0 up
    // to 360.
    auto norm = [](double a) {
        a = std::fmod(a, 360.0);
        return a < 0.0 ? a + 360.0 : a;
    };
    const double from = norm(a0);
    // Angles are in degrees, 0 at the right and growing anticlockwise. A full turn is tested first
    // because norm would make it 0. An arc from 350 to 10 gets a span of 20, and a pixel at 5
    // degrees lies 15 past the start, so it is drawn.
    const double span = a1 - a0 >= 360.0 ? 360.0 : norm(a1 - a0);
    EllipsePoints(l, t, r, b, [&](int x, int y) {
        const double angle = norm(std::atan2(cy - y, x - cx) * 180.0 / std::numbers::pi);
        if (norm(angle - from) <= span + 1e-9) {
            Dot(x, y);
        }
    });
}

void Canvas::ArrowHead(int x, int y, int dx, int dy, int length) {
    // (x, y) is the tip and (dx, dy) the direction, of any length but zero, since it is divided by
    // its own length. With the tip at (20, 10), direction (1, 0) and length 5, the other corners
    // are (15, 13) and (15, 7).
    const double len = std::hypot(dx, dy);
    const double ux = dx / len;
    const double uy = dy / len;
    const double bx = x - ux * length;
    const double by = y - uy * length;
    const double half = length * 0.6;
    FillPolygon(
        {{x, y}, {Round(bx - uy * half), Round(by + ux * half)}, {Round(bx + uy * half), Round(by - ux * half)}});
}

void Canvas::Arrow(P a, P b, int head) {
    // The two points must differ, as their difference gives the head its direction.
    Line(a, b);
    ArrowHead(b.x, b.y, b.x - a.x, b.y - a.y, head);
}

int Canvas::TextWidth(const std::string& text, int scale) {
    int width = 0;
    for (char ch : text) {
        const auto it = Glyphs().find(ch);
        if (it != Glyphs().end()) {
            width += (static_cast<int>(it->second[0].size()) + 1) * scale;
        }
    }
    // Each glyph brings a gap of one column, and the last gap is taken off again: "A1" at scale 2
    // is 8 + 8 - 2 = 14 wide. Unknown characters add nothing here and do not advance Text either,
    // so the two agree.
    return width > 0 ? width - scale : 0;
}

void Canvas::Text(int x, int y, const std::string& text, int scale) {
    for (char ch : text) {
        const auto it = Glyphs().find(ch);
        if (it == Glyphs().end()) {
            ++outside_; // an unknown character is a fault like a pixel out of bounds
            continue;
        }
        const auto& rows = it->second;
        for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
            for (int col = 0; col < static_cast<int>(rows[row].size()); ++col) {
                if (rows[row][col] == '#') {
                    // Each ink cell becomes a square of scale by scale pixels. FillBox includes
                    // its far edge, hence the - 1: at x 10 and scale 2, column 1 covers 12 and 13.
                    FillBox(x + col * scale, y + row * scale, x + col * scale + scale - 1, y + row * scale + scale - 1);
                }
            }
        }
        x += (static_cast<int>(rows[0].size()) + 1) * scale;
    }
}

void Canvas::TextCentred(int cx, int y, const std::string& text, int scale) {
    Text(cx - TextWidth(text, scale) / 2, y, text, scale);
}

std::vector<std::uint8_t> Canvas::PackedRows() const {
    // Each row starts on a new byte, with the leftmost pixel in the highest bit and the spare bits
    // left at 0. At a width of 10 a row takes 2 bytes, and pixel (9, 1) sets 0x40 in byte 3.
    const int rowBytes = (width_ + 7) / 8;
    std::vector<std::uint8_t> out(static_cast<std::size_t>(rowBytes * height_), 0);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (Black(x, y)) {
                out[static_cast<std::size_t>(y * rowBytes + x / 8)] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
            }
        }
    }
    return out;
}

} // namespace symbolart
