#pragma once

// Measures of the line between two points of a page, shared by the drawing
// code: element angles and slopes, walls, doors and windows, the attribute
// pane's length and angle fields, the plan calibration and the mouse handling.
// Points are in page units with y pointing down.

#include "platform/Region.h"

#include <cstdint>

// The angle of the line from p1 to p2 in radians, in [0, 2π), counter-clockwise
// as seen on the screen (a line going up the page has π/2). A vertical line is
// π/2 going up and 3π/2 otherwise, so a zero-length line gives 3π/2; a line
// within about one degree of the horizontal (|atan(slope)| < 0.017) is taken as
// exactly horizontal.
double LineAngle(platform::Point p1, platform::Point p2);

// The Euclidean distance between two points.
double PointDistance(platform::Point p, platform::Point q);

// (y2 − y1) / (x2 − x1) without any test: a vertical line gives infinity with
// the sign of y2 − y1 and two equal points not-a-number, so callers that care
// test x1 = x2 first.
double LineSlope(platform::Point p1, platform::Point p2);

// A computed coordinate as a 32-bit page coordinate: truncated toward zero and
// held at the 32-bit limits, not-a-number giving 0, so that no coordinate made
// from a far point or a degenerate line wraps to the other side of the page.
std::int32_t TruncateCoordinate(double value);
// A sum or difference of coordinates, taken in 64 bits, held at the 32-bit limits.
std::int32_t ClampCoordinate(std::int64_t value);
