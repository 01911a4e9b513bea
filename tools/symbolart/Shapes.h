#pragma once

// Drawing pieces that several symbols share: the switch lever with its pole
// ticks, the lamp cross, the socket cup, contacts with their function marks,
// coils, the earth sign, the dimmer wedge and the small pictograms of the
// home-automation modules.

#include "symbolart/Canvas.h"

namespace symbolart {

// A lever from a to b with `ticks` short strokes from b back along it, 3 pixels
// apart, each turned a quarter to the left of the lever's direction (or to the right).
void Lever(Canvas& c, P a, P b, int ticks, bool tickLeft = true);
// The lamp: a circle with a diagonal cross.
void LampCross(Canvas& c, int cx, int cy, int r);
// A pull cord hanging from a point: a line down with a knob.
void PullCord(Canvas& c, int x, int y, int length);
// The socket cup centred on cx whose rim is at y; earthed adds the bar above it,
// touch protection two shutters in the cup. Returns the y of the cup's bottom.
int SocketCup(Canvas& c, int cx, int y, int radius, bool earthed, bool touchProtection);
// Earth sign with its top bar at y.
void Earth(Canvas& c, int cx, int y, int halfWidth = 8);
// A rectangle with a rising wedge: the dimmer.
void Wedge(Canvas& c, int l, int t, int r, int b);
// A clock face.
void Clock(Canvas& c, int cx, int cy, int r);
// Rounded box outline.
void RoundBox(Canvas& c, int l, int t, int r, int b, int radius);

enum class ContactMark { None, Bar, Circle, BarAndCircle, Cross, Semicircle };
// A vertical open contact on x from top to bottom: the fixed contact at fixedY, the
// blade from bladeY (its pivot, below) swinging up to the left.
void VerticalContact(Canvas& c, int x, int top, int fixedY, int bladeY, int bottom, ContactMark mark);
// A horizontal open contact on row y from x 0 to right, for the single-line diagram:
// the blade pivots at x0 and opens upwards; the fixed contact starts at x1.
void HorizontalContact(Canvas& c, int y, int x0, int x1, int right, ContactMark mark);

// Home-automation pictograms in a 26 by 20 area with its top-left at (x, y).
void ValvePicto(Canvas& c, int x, int y);
void RelayPicto(Canvas& c, int x, int y);
void DaliPicto(Canvas& c, int x, int y);
void GatewayPicto(Canvas& c, int x, int y);
void AnalogPicto(Canvas& c, int x, int y);
void ServerPicto(Canvas& c, int x, int y);
void DimmerPicto(Canvas& c, int x, int y);
void ShutterPicto(Canvas& c, int x, int y);
void InputPicto(Canvas& c, int x, int y);
void GeneralModulePicto(Canvas& c, int x, int y);

} // namespace symbolart
