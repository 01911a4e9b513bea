// Floor-plan fittings, socket outlets, light points, appliances, the telecom
// outlet and the inverters. Plan symbols stand on their line: the bottom row of
// the picture lies on the wall or the element's line.

#include "symbolart/Shapes.h"
#include "symbolart/SymbolTable.h"

#include <cmath>
#include <numbers>

namespace symbolart {

namespace {

int Round(double v) {
    // Rounds to the nearest whole number, with halves going up: 24.5 gives 25 and -2.5 gives -2. A
    // bare cast would cut towards zero and pull the computed points off their place.
    return static_cast<int>(std::floor(v + 0.5));
}

// --- floor plan: stretched to their line ---

void Door(Canvas& c) {
    // Two lines side by side make the door leaf two pixels thick.
    c.Line(0, 0, 0, 39);
    c.Line(1, 0, 1, 39);
    // The circle is centred on (0, 39), the foot of the leaf, with the leaf's length as its
    // radius. The quarter drawn runs from the top of the leaf to the bottom right corner, so the
    // swing ends on the wall line.
    c.Arc(-39, 0, 39, 78, 0, 90);
}

void Gate(Canvas& c) {
    c.Box(0, 0, 49, 4);
    c.Dashed(2, 2, 47, 2, 4, 2);
}

void Window(Canvas& c) {
    c.Box(0, 0, 39, 4);
    c.Line(1, 2, 38, 2);
}

void StraightStairs(Canvas& c) {
    c.Box(0, 0, 59, 29);
    // Treads fall on x = 6, 12 and so on up to 54, nine in all; the arrow then crosses them along
    // the middle to show the direction.
    for (int x = 6; x < 59; x += 6) {
        c.Line(x, 0, x, 29);
    }
    c.Arrow({3, 15}, {56, 15}, 5);
}

void Bath(Canvas& c) {
    c.Box(0, 0, 69, 34);
    RoundBox(c, 4, 4, 65, 30, 8);
    c.Circle(58, 17, 2);
}

void Shower(Canvas& c) {
    c.Box(0, 0, 39, 39);
    c.Line(0, 0, 39, 39);
    c.Line(39, 0, 0, 39);
    // The diagonals have to come first: this clears their crossing so that the drain circle, one
    // pixel smaller on each side, stands free in the gap.
    c.EraseBox(15, 15, 24, 24);
    c.Ellipse(16, 16, 23, 23);
}

void Washbasin(Canvas& c) {
    c.Line(0, 24, 29, 24);
    c.Line(0, 12, 0, 24);
    c.Line(29, 12, 29, 24);
    // The upper half of an ellipse whose box is 24 high ends at row 12 on both sides, which is
    // where the two side lines begin.
    c.Arc(0, 0, 29, 24, 0, 180);
    c.Ellipse(5, 5, 24, 19);
    c.FillBox(13, 20, 16, 22);
}

void Toilet(Canvas& c) {
    c.Box(1, 31, 23, 39);
    c.Ellipse(3, 0, 21, 31);
    c.Ellipse(7, 5, 17, 25);
}

void SpiralStairs(Canvas& c) {
    c.Ellipse(0, 0, 49, 49);
    c.Ellipse(21, 21, 28, 28);
    // The outline runs from 0 to 49, so its centre lies between two pixels, at 24.5.
    const double cx = 24.5;
    const double cy = 24.5;
    // Twelve treads, 30 degrees apart, run from radius 4.5, just outside the inner circle, to
    // radius 24. The sine is subtracted because rows count downwards. For k = 0 the line goes from
    // (29, 25) to (49, 25).
    for (int k = 0; k < 12; ++k) {
        const double a = k * std::numbers::pi / 6;
        c.Line(Round(cx + 4.5 * std::cos(a)), Round(cy - 4.5 * std::sin(a)), Round(cx + 24 * std::cos(a)),
               Round(cy - 24 * std::sin(a)));
    }
    // The walking line has radius 14.5 and passes through the lower half from 200 to 340 degrees.
    // It ends near (38, 29), so the arrow head at (37, 30) belongs to this end angle and must move
    // with it.
    c.Arc(10, 10, 39, 39, 200, 340);
    c.ArrowHead(37, 30, 2, -3, 4);
}

void CornerStairs(Canvas& c) {
    c.Polygon({{0, 49}, {0, 0}, {49, 0}, {49, 20}, {20, 20}, {20, 49}});
    // Treads of the lower arm, on rows 44, 38, 32 and 26. The loop stops before row 20, where the
    // corner begins.
    for (int y = 44; y > 20; y -= 6) {
        c.Line(0, y, 20, y);
    }
    // Three lines fan out from the inner corner (20, 20) and divide the square where the arms meet
    // into turning steps.
    c.Line(20, 20, 0, 0);
    c.Line(20, 20, 0, 10);
    c.Line(20, 20, 10, 0);
    for (int x = 26; x < 49; x += 6) {
        c.Line(x, 0, x, 20);
    }
    // The walking line keeps to the middle of both arms, 10 from the outer edge, and stops at 44
    // to leave room for the head at 47.
    c.Polyline({{10, 47}, {10, 10}, {44, 10}});
    c.ArrowHead(47, 10, 1, 0, 5);
}

// --- socket outlets: 25 wide, the stem on x = 12 down to the wall ---

void Socket(Canvas& c, bool earthed, bool touch) {
    // SocketCup returns the row at which the stem has to start. The stem then runs to the last
    // row, so the same function serves the pictures of 15 rows and, through SocketWithSwitch,
    // those of 25.
    const int bottom = SocketCup(c, 12, 4, 8, earthed, touch);
    c.Line(12, bottom, 12, c.Height() - 1);
}

void SocketWithSwitch(Canvas& c, bool earthed, bool touch) {
    Socket(c, earthed, touch);
    // The lever starts on the stem at row 21. That point lies on the stem because these symbols
    // are 25 high; at 15 high the stem would end at row 14.
    Lever(c, {12, 21}, {19, 14}, 1, false);
}

void SocketWithTransformer(Canvas& c) {
    const int bottom = SocketCup(c, 12, 4, 8, true, true);
    // The stem is interrupted for the transformer: the circles around rows 16 and 20 overlap and
    // together fill rows 13 to 23, and the last piece takes the stem on to row 24.
    c.Line(12, bottom, 12, 13);
    c.Circle(12, 16, 3);
    c.Circle(12, 20, 3);
    c.Line(12, 23, 12, 24);
}

void JunctionBoxOutlet(Canvas& c) {
    c.Box(1, 1, 13, 13);
    c.FillCircle(7, 7, 2);
    c.Line(7, 14, 7, 19);
}

void UsbOutlet(Canvas& c) {
    c.Box(2, 0, 22, 10);
    c.TextCentred(12, 3, "USB");
    c.Line(12, 11, 12, 19);
}

void Telecom(Canvas& c) {
    c.TextCentred(12, 0, "TEL");
    // The cup is smaller and starts at row 8 instead of 4 to leave the top rows to the letters.
    const int bottom = SocketCup(c, 12, 8, 7, false, false);
    c.Line(12, bottom, 12, 19);
}

// --- light points ---

void LightPoint(Canvas& c) {
    LampCross(c, 12, 12, 11);
}

void LightWithSwitch(Canvas& c) {
    // The lamp sits low and to the left, within 1 to 17 across and 7 to 23 down, which keeps the
    // upper right corner free for the lever.
    LampCross(c, 9, 15, 8);
    Lever(c, {14, 10}, {21, 3}, 1);
}

void WallLight(Canvas& c) {
    LampCross(c, 12, 11, 10);
    // The lamp ends at row 21; the stem takes over from there down to the base line on the last
    // row.
    c.Line(12, 22, 12, 29);
    c.Line(5, 29, 19, 29);
}

void Spot(Canvas& c) {
    LampCross(c, 12, 16, 7);
    c.Line(7, 10, 2, 1);
    c.Line(17, 10, 22, 1);
}

void Fluorescent(Canvas& c) {
    c.FillBox(3, 4, 36, 5);
    c.Line(2, 0, 2, 9);
    c.Line(37, 0, 37, 9);
}

void Led(Canvas& c) {
    // A diode, a triangle pointing at a bar, with its leads on row 11. The two arrows for the
    // light are the same stroke, the second moved 4 right and 2 down.
    c.Polygon({{2, 5}, {2, 17}, {12, 11}});
    c.Line(12, 5, 12, 17);
    c.Line(0, 11, 1, 11);
    c.Line(13, 11, 16, 11);
    c.Arrow({14, 6}, {19, 1}, 3);
    c.Arrow({18, 8}, {23, 3}, 3);
}

void EmergencyAutonomous(Canvas& c) {
    c.Box(0, 0, 24, 24);
    LampCross(c, 12, 12, 8);
    c.FillCircle(12, 12, 2);
}

void EmergencySafetyCircuit(Canvas& c) {
    // No frame is drawn here: besides the size of lamp and dot, the frame is what sets
    // EmergencyAutonomous apart.
    LampCross(c, 12, 12, 11);
    c.FillCircle(12, 12, 3);
}

// --- appliances: 25 by 25 ---

void Frame(Canvas& c) {
    c.Box(0, 0, 24, 24);
}

void Airco(Canvas& c) {
    Frame(c);
    // Three lines through (12, 12) form a snowflake; the four short strokes after them put a V
    // near each end of the upright one.
    c.Line(12, 4, 12, 20);
    c.Line(5, 8, 19, 16);
    c.Line(5, 16, 19, 8);
    c.Line(10, 4, 12, 6);
    c.Line(14, 4, 12, 6);
    c.Line(10, 20, 12, 18);
    c.Line(14, 20, 12, 18);
}

void Tank(Canvas& c) {
    RoundBox(c, 6, 1, 18, 23, 4);
    c.Polyline({{12, 4}, {9, 6}, {15, 8}, {9, 10}, {15, 12}, {9, 14}, {15, 16}, {12, 18}});
}

void Boiler(Canvas& c) {
    // Boiler is the bare tank, so a change to Tank alters both boilers.
    Tank(c);
}

void StorageBoiler(Canvas& c) {
    Tank(c);
    // A filled bar at the foot marks the storage version, as it does in StorageHeater. It fits
    // between the end of the coil on row 18 and the tank's lower edge on row 23.
    c.FillBox(8, 19, 16, 21);
}

void Dishwasher(Canvas& c) {
    Frame(c);
    for (int i = 0; i < 3; ++i) {
        // The plates are 4 wide and 6 apart, centred on 6, 12 and 18.
        c.Ellipse(4 + 6 * i, 5, 8 + 6 * i, 17);
    }
    c.Line(3, 20, 21, 20);
}

void Dryer(Canvas& c) {
    Frame(c);
    c.Line(1, 4, 23, 4);
    c.Circle(12, 14, 7);
    c.Polyline({{7, 15}, {9, 13}, {11, 15}, {13, 13}, {15, 15}, {17, 13}});
}

void Fan(Canvas& c) {
    c.Circle(12, 12, 11);
    c.Ellipse(3, 9, 11, 15);
    c.Ellipse(13, 9, 21, 15);
    c.FillCircle(12, 12, 1);
}

// The star reaches 2 pixels each way from its centre, so the centres 6 apart in Freezer leave a
// gap between neighbours. Three stars mean a freezer, one a fridge.
void Star(Canvas& c, int cx, int cy) {
    c.Line(cx - 2, cy, cx + 2, cy);
    c.Line(cx, cy - 2, cx, cy + 2);
    c.Line(cx - 2, cy - 2, cx + 2, cy + 2);
    c.Line(cx + 2, cy - 2, cx - 2, cy + 2);
}

void Freezer(Canvas& c) {
    Frame(c);
    Star(c, 6, 12);
    Star(c, 12, 12);
    Star(c, 18, 12);
}

void GeneralAppliance(Canvas& c) {
    Frame(c);
    std::vector<P> wave;
    // The 16 steps from x = 4 to 20 make one full sine period. The wave rises to row 8 at x = 8,
    // crosses row 12 at x = 12 and dips to row 16 at x = 16.
    for (int x = 4; x <= 20; ++x) {
        wave.push_back({x, Round(12 - 4 * std::sin((x - 4) * std::numbers::pi / 8))});
    }
    c.Polyline(wave);
}

// The right end is a parameter so that the radiator can share its frame: 21 gives bars at 4, 8,
// 12, 16 and 20, while 13 gives just 4, 8 and 12.
void Radiator(Canvas& c, int right) {
    c.Line(3, 4, right, 4);
    c.Line(3, 20, right, 20);
    for (int x = 4; x < right; x += 4) {
        c.Line(x, 4, x, 20);
    }
}

void Heater(Canvas& c) {
    Frame(c);
    Radiator(c, 21);
}

void StorageHeater(Canvas& c) {
    Frame(c);
    Radiator(c, 21);
    c.FillBox(3, 20, 21, 22);
}

void StorageHeaterWithFan(Canvas& c) {
    Frame(c);
    Radiator(c, 13);
    c.FillBox(3, 20, 13, 22);
    // The narrow radiator ends at 13, so the fan, 15 to 23 wide, fits beside it without touching
    // the frame at 24.
    c.Circle(19, 12, 4);
    c.Line(19, 8, 19, 16);
    c.Line(15, 12, 23, 12);
}

void Microwave(Canvas& c) {
    Frame(c);
    c.Box(3, 5, 15, 19);
    c.Text(5, 8, "~");
    c.FillCircle(20, 8, 1);
    c.FillCircle(20, 13, 1);
    c.Line(19, 17, 21, 17);
}

void Motor(Canvas& c) {
    c.Circle(12, 12, 11);
    c.TextCentred(12, 7, "M", 2);
}

void Oven(Canvas& c) {
    Frame(c);
    c.Box(3, 7, 21, 21);
    c.Line(6, 10, 18, 10);
    c.FillCircle(6, 3, 1);
    c.FillCircle(12, 3, 1);
    c.FillCircle(18, 3, 1);
}

void Stove(Canvas& c) {
    Frame(c);
    c.Circle(7, 7, 4);
    c.Circle(17, 7, 4);
    c.Circle(7, 17, 4);
    c.Circle(17, 17, 4);
}

void WashingMachine(Canvas& c) {
    Frame(c);
    c.Line(1, 4, 23, 4);
    c.FillCircle(19, 2, 0);
    // The drum lies below the panel line on row 4. Its second ring tells the machine from Dryer,
    // which has one circle with a wave in it.
    c.Circle(12, 14, 8);
    c.Circle(12, 14, 5);
}

void Fridge(Canvas& c) {
    Frame(c);
    c.Line(0, 9, 24, 9);
    c.Line(20, 3, 20, 6);
    c.Line(20, 12, 20, 19);
    Star(c, 9, 5);
}

void Pump(Canvas& c) {
    c.Circle(12, 12, 11);
    // The triangle's tip at x = 23 touches the circle, whose centre is 12 and radius 11.
    c.Polygon({{6, 4}, {6, 20}, {23, 12}});
}

// --- inverters ---

void InverterBox(Canvas& c, bool rectifier) {
    c.Box(0, 0, 34, 24);
    c.Line(0, 24, 34, 0);
    // The sign at the upper left is the input and the one at the lower right the output. A
    // rectifier swaps the two signs and gets a second slanting line just above the diagonal.
    if (rectifier) {
        c.Line(1, 21, 31, 1);
        c.Text(3, 3, "~", 2);
        c.Text(24, 14, "=", 2);
    } else {
        c.Text(3, 3, "=", 2);
        c.Text(21, 14, "~", 2);
    }
}

} // namespace

void AddPlanSymbols(std::vector<SymbolDef>& t) {
    // Floor plan: doors, gates, windows, stairs and sanitary fittings.
    t.push_back({377, 40, 40, Door});
    // Coordinates count from 0, so a size is one more than the largest one drawn: Gate reaches 49
    // and 4 and needs 50 by 5. A change to a drawing's extent has to be repeated here.
    t.push_back({379, 50, 5, Gate});
    t.push_back({381, 40, 5, Window});
    t.push_back({384, 60, 30, StraightStairs});
    t.push_back({386, 70, 35, Bath});
    t.push_back({388, 40, 40, Shower});
    t.push_back({389, 30, 25, Washbasin});
    t.push_back({391, 25, 40, Toilet});
    t.push_back({395, 50, 50, SpiralStairs});
    t.push_back({397, 50, 50, CornerStairs});

    // Socket outlets: earthed / touch protection / built-in switch.
    t.push_back({406, 25, 15, [](Canvas& c) { Socket(c, true, true); }});
    t.push_back({433, 25, 15, [](Canvas& c) { Socket(c, false, true); }});
    t.push_back({434, 25, 15, [](Canvas& c) { Socket(c, false, false); }});
    t.push_back({435, 25, 15, [](Canvas& c) { Socket(c, true, false); }});
    // These are ten rows higher than the plain sockets to give the stem room for the lever.
    t.push_back({436, 25, 25, [](Canvas& c) { SocketWithSwitch(c, true, true); }});
    t.push_back({438, 25, 25, [](Canvas& c) { SocketWithSwitch(c, false, false); }});
    t.push_back({439, 25, 25, [](Canvas& c) { SocketWithSwitch(c, true, false); }});
    t.push_back({440, 25, 25, [](Canvas& c) { SocketWithSwitch(c, false, true); }});
    t.push_back({437, 25, 25, SocketWithTransformer});
    t.push_back({475, 15, 20, JunctionBoxOutlet});
    t.push_back({523, 25, 20, UsbOutlet});
    // The height must stay at 20, because Telecom ends its stem on a fixed row 19 and doesn't ask
    // the canvas.
    t.push_back({521, 25, 20, Telecom});

    // Light points.
    t.push_back({407, 25, 25, LightPoint});
    t.push_back({420, 25, 25, LightWithSwitch});
    t.push_back({405, 25, 30, WallLight});
    t.push_back({412, 25, 25, Spot});
    t.push_back({414, 40, 10, Fluorescent});
    t.push_back({721, 25, 20, Led});
    t.push_back({421, 25, 25, EmergencyAutonomous});
    t.push_back({422, 25, 25, EmergencySafetyCircuit});

    // Appliances.
    t.push_back({441, 25, 25, Airco});
    t.push_back({442, 25, 25, Boiler});
    t.push_back({443, 25, 25, StorageBoiler});
    t.push_back({444, 25, 25, Dishwasher});
    t.push_back({445, 25, 25, Dryer});
    t.push_back({446, 25, 25, Fan});
    t.push_back({447, 25, 25, Freezer});
    t.push_back({449, 25, 25, GeneralAppliance});
    t.push_back({450, 25, 25, Heater});
    t.push_back({451, 25, 25, StorageHeater});
    t.push_back({452, 25, 25, StorageHeaterWithFan});
    t.push_back({453, 25, 25, Microwave});
    t.push_back({454, 25, 25, Motor});
    t.push_back({455, 25, 25, Oven});
    t.push_back({456, 25, 25, Stove});
    t.push_back({457, 25, 25, WashingMachine});
    t.push_back({458, 25, 25, Fridge});
    t.push_back({617, 25, 25, Pump});

    // Inverters.
    t.push_back({613, 35, 25, [](Canvas& c) { InverterBox(c, false); }});
    t.push_back({836, 35, 25, [](Canvas& c) { InverterBox(c, true); }});
}

} // namespace symbolart
