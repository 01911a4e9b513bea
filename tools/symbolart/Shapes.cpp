/*
 * Composes the pieces that several symbols share out of the canvas's lines, arcs and fills. Each
 * function gets a canvas and anchor coordinates, draws at once and keeps no state, so callers can
 * combine pieces but must leave room for the whole of each. The ContactMark value decides where a
 * contact's fixed line stops. The pictograms share one signature, so a caller can take them as
 * function pointers and place them at an offset.
 */
#include "symbolart/Shapes.h"

#include <cmath>

namespace symbolart {

namespace {

// Halves go up for negative values too: 2.5 gives 3 and -2.5 gives -2.
int Round(double v) {
    return static_cast<int>(std::floor(v + 0.5));
}

} // namespace

// a and b must differ, because the direction is divided by the lever's length. From (0, 20) to
// (10, 10) with left ticks, the first tick runs from (10, 10) to (7, 7) and the second from (7,
// 13) to (4, 10).
void Lever(Canvas& c, P a, P b, int ticks, bool tickLeft) {
    constexpr int tickLength = 3;
    c.Line(a, b);
    const double len = std::hypot(b.x - a.x, b.y - a.y);
    const double ux = (b.x - a.x) / len;
    const double uy = (b.y - a.y) / len;
    // A quarter to the left on screen (y down): (uy, -ux).
    const double tx = tickLeft ? uy : -uy;
    const double ty = tickLeft ? -ux : ux;
    // Measured along the lever: at 45 degrees, 3 * sqrt(2) is 3 pixels across and 3 down.
    const double step = 3.0 * std::sqrt(2.0);
    for (int i = 0; i < ticks; ++i) {
        const double px = b.x - ux * step * i;
        const double py = b.y - uy * step * i;
        const double d = tickLength * std::sqrt(2.0);
        c.Line(Round(px), Round(py), Round(px + tx * d), Round(py + ty * d));
    }
}

void LampCross(Canvas& c, int cx, int cy, int r) {
    c.Circle(cx, cy, r);
    // 0.7071 is 1 / sqrt(2), which puts the ends of the cross on the circle: r = 10 gives d = 7.
    const int d = Round(r * 0.7071);
    c.Line(cx - d, cy - d, cx + d, cy + d);
    c.Line(cx + d, cy - d, cx - d, cy + d);
}

void PullCord(Canvas& c, int x, int y, int length) {
    c.Line(x, y, x, y + length);
    c.FillCircle(x, y + length + 1, 1);
}

int SocketCup(Canvas& c, int cx, int y, int radius, bool earthed, bool touchProtection) {
    c.CircleArc(cx, y, radius, 180, 360);
    if (earthed) {
        c.Line(cx - radius, y - 3, cx + radius, y - 3);
    }
    if (touchProtection) {
        c.Line(cx - radius / 2, y + 1, cx - radius / 2, y + 3);
        c.Line(cx + radius / 2, y + 1, cx + radius / 2, y + 3);
    }
    return y + radius;
}

void Earth(Canvas& c, int cx, int y, int halfWidth) {
    c.Line(cx - halfWidth, y, cx + halfWidth, y);
    // Multiplying before dividing matters in integers: half width 8 gives bars reaching 8, 5 and 2
    // to each side, while 5 / 8 alone would be 0.
    c.Line(cx - halfWidth * 5 / 8, y + 3, cx + halfWidth * 5 / 8, y + 3);
    c.Line(cx - halfWidth / 4, y + 6, cx + halfWidth / 4, y + 6);
}

void Wedge(Canvas& c, int l, int t, int r, int b) {
    c.Box(l, t, r, b);
    const int m = 3;
    // The margin leaves two blank pixels inside the outline, so each side must be longer than
    // twice the margin.
    c.FillPolygon({{l + m, b - m}, {r - m, b - m}, {r - m, t + m}});
}

void Clock(Canvas& c, int cx, int cy, int r) {
    c.Circle(cx, cy, r);
    c.Line(cx, cy, cx, cy - r + 2);
    c.Line(cx, cy, cx + r - 2, cy);
}

void RoundBox(Canvas& c, int l, int t, int r, int b, int radius) {
    c.Line(l + radius, t, r - radius, t);
    c.Line(l + radius, b, r - radius, b);
    c.Line(l, t + radius, l, b - radius);
    c.Line(r, t + radius, r, b - radius);
    const int d = 2 * radius;
    // Each arc is a quarter of a circle 2 * radius across and ends where the straight edges begin,
    // so the radius may be at most half the shorter side.
    c.Arc(l, t, l + d, t + d, 90, 180);
    c.Arc(r - d, t, r, t + d, 0, 90);
    c.Arc(l, b - d, l + d, b, 180, 270);
    c.Arc(r - d, b - d, r, b, 270, 360);
}

void VerticalContact(Canvas& c, int x, int top, int fixedY, int bladeY, int bottom, ContactMark mark) {
    int lineEnd = fixedY;
    if (mark == ContactMark::Circle || mark == ContactMark::BarAndCircle) {
        c.Circle(x, fixedY - 2, 2);
        // The line ends at the circle's top, fixedY - 4, so the circle stays hollow.
        lineEnd = fixedY - 4;
    }
    c.Line(x, top, x, lineEnd);
    if (mark == ContactMark::Bar) {
        c.Line(x - 3, fixedY, x + 3, fixedY);
    } else if (mark == ContactMark::BarAndCircle) {
        c.Line(x - 3, fixedY - 6, x + 3, fixedY - 6);
    } else if (mark == ContactMark::Cross) {
        c.Line(x - 2, fixedY - 2, x + 2, fixedY + 2);
        c.Line(x + 2, fixedY - 2, x - 2, fixedY + 2);
    } else if (mark == ContactMark::Semicircle) {
        c.CircleArc(x, fixedY - 3, 3, 90, 270);
    }
    // The blade leans 9 across for 16 up and ends a row below fixedY, which keeps the contact
    // open: fixedY 12 and bladeY 27 give 15 * 9 / 16 = 8.
    const int swing = (bladeY - fixedY) * 9 / 16;
    c.Line(x, bladeY, x - swing, fixedY + 1);
    c.Line(x, bladeY, x, bottom);
}

void HorizontalContact(Canvas& c, int y, int x0, int x1, int right, ContactMark mark) {
    c.Line(0, y, x0, y);
    const int swing = (x1 - x0) * 9 / 16;
    c.Line(x0, y, x1 - 1, y - swing);
    int start = x1;
    if (mark == ContactMark::Bar || mark == ContactMark::BarAndCircle) {
        c.Line(x1, y - 3, x1, y + 3);
    }
    if (mark == ContactMark::Circle || mark == ContactMark::BarAndCircle) {
        // Beside a bar the circle moves one pixel right so that its edge does not fall on the bar;
        // the line resumes at the circle's far edge.
        const int cx = mark == ContactMark::Circle ? x1 + 2 : x1 + 3;
        c.Circle(cx, y, 2);
        start = cx + 2;
    } else if (mark == ContactMark::Cross) {
        c.Line(x1 - 2, y - 2, x1 + 2, y + 2);
        c.Line(x1 + 2, y - 2, x1 - 2, y + 2);
    } else if (mark == ContactMark::Semicircle) {
        c.CircleArc(x1 + 3, y, 3, 0, 180);
        start = x1;
    }
    c.Line(start, y, right, y);
}

void ValvePicto(Canvas& c, int x, int y) {
    c.Line(x, y + 14, x + 4, y + 14);
    // In this order the outline crosses itself and gives two facing triangles; going round the
    // corners would give a rectangle.
    c.Polygon({{x + 4, y + 8}, {x + 4, y + 19}, {x + 21, y + 8}, {x + 21, y + 19}});
    c.Line(x + 21, y + 14, x + 25, y + 14);
    c.Line(x + 12, y + 13, x + 12, y + 5);
    c.Box(x + 8, y, x + 17, y + 5);
}

void RelayPicto(Canvas& c, int x, int y) {
    c.Box(x + 1, y + 5, x + 10, y + 15);
    c.Line(x + 1, y + 15, x + 10, y + 5);
    c.Dashed(x + 11, y + 10, x + 17, y + 10, 2, 1);
    c.Line(x + 22, y, x + 22, y + 5);
    c.Line(x + 22, y + 14, x + 17, y + 6);
    c.Line(x + 22, y + 14, x + 22, y + 19);
}

void DaliPicto(Canvas& c, int x, int y) {
    c.TextCentred(x + 13, y + 4, "DALI");
    c.Line(x + 1, y + 13, x + 24, y + 13);
    c.Line(x + 1, y + 16, x + 24, y + 16);
    for (int i = 0; i < 3; ++i) {
        c.Line(x + 5 + 8 * i, y + 13, x + 5 + 8 * i, y + 19);
    }
}

void GatewayPicto(Canvas& c, int x, int y) {
    c.Arrow({x + 2, y + 6}, {x + 23, y + 6});
    c.Arrow({x + 23, y + 14}, {x + 2, y + 14});
}

void AnalogPicto(Canvas& c, int x, int y) {
    c.TextCentred(x + 13, y + 1, "0-10V");
    c.FillPolygon({{x + 4, y + 18}, {x + 21, y + 18}, {x + 21, y + 9}});
}

void ServerPicto(Canvas& c, int x, int y) {
    c.Box(x + 4, y, x + 21, y + 12);
    c.Box(x + 6, y + 2, x + 19, y + 10);
    // Two columns, because the 18-pixel screen has its middle between x + 12 and x + 13.
    c.Line(x + 12, y + 13, x + 12, y + 16);
    c.Line(x + 13, y + 13, x + 13, y + 16);
    c.Line(x + 7, y + 17, x + 18, y + 17);
}

void DimmerPicto(Canvas& c, int x, int y) {
    c.FillPolygon({{x + 3, y + 18}, {x + 22, y + 18}, {x + 22, y + 2}});
}

void ShutterPicto(Canvas& c, int x, int y) {
    c.Box(x + 1, y + 1, x + 13, y + 18);
    for (int i = 1; i < 6; ++i) {
        c.Line(x + 1, y + 1 + 3 * i, x + 13, y + 1 + 3 * i);
    }
    c.Arrow({x + 18, y + 17}, {x + 18, y + 1});
    c.Arrow({x + 23, y + 1}, {x + 23, y + 17});
}

void InputPicto(Canvas& c, int x, int y) {
    c.Box(x + 14, y + 2, x + 25, y + 17);
    c.Arrow({x, y + 10}, {x + 13, y + 10});
    c.FillBox(x + 18, y + 8, x + 21, y + 11);
}

void GeneralModulePicto(Canvas& c, int x, int y) {
    c.Box(x + 3, y + 5, x + 22, y + 15);
    for (int i = 0; i < 3; ++i) {
        const int tx = x + 7 + 6 * i;
        c.Line(tx, y + 1, tx, y + 5);
        c.Line(tx, y + 15, tx, y + 19);
    }
    c.Circle(x + 13, y + 10, 2);
}

} // namespace symbolart
