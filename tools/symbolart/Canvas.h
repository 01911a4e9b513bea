#pragma once

// A black-on-white pixel canvas for drawing the symbol artwork at build time.
// Coordinates are pixel indices: (0, 0) is the top-left pixel, and every shape
// includes the pixels at its given ends and edges, so Box(0, 0, 4, 4) is a
// 5 by 5 outline. Drawing outside the canvas is counted as a fault, so a symbol
// that does not fit its stated size fails the build instead of losing pixels.

#include <cstdint>
#include <string>
#include <vector>

namespace symbolart {

struct P {
    int x = 0;
    int y = 0;
};

class Canvas {
public:
    Canvas(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Black(int x, int y) const;
    int OutsideCount() const { return outside_; }
    bool IsBlank() const;

    void Dot(int x, int y);
    void Erase(int x, int y);
    void Line(int x0, int y0, int x1, int y1);
    void Line(P a, P b) { Line(a.x, a.y, b.x, b.y); }
    // on pixels drawn, off pixels skipped, repeating from the start.
    void Dashed(int x0, int y0, int x1, int y1, int on, int off);
    void Polyline(const std::vector<P>& points);
    void Polygon(const std::vector<P>& points);
    // The polygon's outline and every pixel whose centre lies inside it.
    void FillPolygon(const std::vector<P>& points);
    void Box(int l, int t, int r, int b);
    void FillBox(int l, int t, int r, int b);
    void EraseBox(int l, int t, int r, int b);
    // The ellipse inscribed in the pixels l..r, t..b (a circle when square).
    void Ellipse(int l, int t, int r, int b);
    void FillEllipse(int l, int t, int r, int b);
    void Circle(int cx, int cy, int r) { Ellipse(cx - r, cy - r, cx + r, cy + r); }
    void FillCircle(int cx, int cy, int r) { FillEllipse(cx - r, cy - r, cx + r, cy + r); }
    // The part of the ellipse from angle a0 to a1, degrees counter-clockwise from the
    // right-hand end (as on paper, y up).
    void Arc(int l, int t, int r, int b, double a0, double a1);
    void CircleArc(int cx, int cy, int r, double a0, double a1) { Arc(cx - r, cy - r, cx + r, cy + r, a0, a1); }
    // A filled arrow head with its tip at (x, y), pointing in direction (dx, dy).
    void ArrowHead(int x, int y, int dx, int dy, int length = 4);
    // An arrow from a to b with its head at b.
    void Arrow(P a, P b, int head = 4);

    // Text in the built-in 5-pixel font (capitals, digits, k, h and a few signs),
    // its top-left at (x, y), each font pixel drawn scale by scale.
    void Text(int x, int y, const std::string& text, int scale = 1);
    // Centred on x.
    void TextCentred(int cx, int y, const std::string& text, int scale = 1);
    static int TextWidth(const std::string& text, int scale = 1);

    // Rows top to bottom, each packed to whole bytes with the leftmost pixel in the top bit.
    std::vector<std::uint8_t> PackedRows() const;

private:
    void Plot(int x, int y, bool black);
    template <typename Visit> void EllipsePoints(int l, int t, int r, int b, Visit visit) const;

    int width_;
    int height_;
    int outside_ = 0;
    std::vector<std::uint8_t> pixels_;
};

} // namespace symbolart
