// Switches: wall switches with their poles (one tick a pole), pilot lamp (a
// cross in the switch circle) and pull cord, two-way, cross and series
// switches, dimmers, push buttons, detectors, the blind switch, the thermostat,
// the box switches and the signal lamp drawn under a switch.

#include "symbolart/Shapes.h"
#include "symbolart/SymbolTable.h"

namespace symbolart {

namespace {

enum class Kind { Ordinary, TwoWay, Cross, Series, Dimmer };

// The table fills this by position, as in {Kind::Ordinary, 1, false, true}. Lamp and cord are both
// bool, so changing their order here would still compile and would swap the two in every entry
// that sets just one of them.
struct SwitchLook {
    Kind kind = Kind::Ordinary;
    // Passed to Lever as its number of ticks. The cross switch doesn't read it and gives each of
    // its levers one.
    int poles = 1;
    bool lamp = false;
    bool cord = false;
};

// The radius is 4 with or without a lamp, so the lever positions in DrawSwitch fit both.
void SwitchCircle(Canvas& c, int cx, int cy, bool lamp) {
    if (lamp) {
        LampCross(c, cx, cy, 4);
    } else {
        c.Circle(cx, cy, 4);
    }
}

// The kind fixes where the circle and the levers go; poles, lamp and cord then vary the same
// picture. The cord is attached one row below the tip of the lever that points to the upper right,
// so moving that tip means moving the cord as well.
void DrawSwitch(Canvas& c, const SwitchLook& s) {
    switch (s.kind) {
    case Kind::Ordinary:
    case Kind::Dimmer:
        // Ordinary switches and dimmers share this picture; the circle sits at the lower left so
        // that one long lever can cross to the upper right.
        SwitchCircle(c, 6, 18, s.lamp);
        Lever(c, {9, 15}, {20, 4}, s.poles);
        if (s.cord) {
            PullCord(c, 20, 5, 6);
        }
        if (s.kind == Kind::Dimmer) {
            // The dimmer's wedge grows to the right in the lower right corner, clear of the
            // circle, which ends at column 10.
            c.FillPolygon({{13, 23}, {23, 23}, {23, 16}});
        }
        break;
    case Kind::TwoWay:
        SwitchCircle(c, 12, 13, s.lamp);
        Lever(c, {15, 10}, {21, 4}, s.poles);
        // The second lever is the first one turned half round about the centre (12, 13): (15, 10)
        // becomes (9, 16) and (21, 4) becomes (3, 22). It carries the same number of ticks.
        Lever(c, {9, 16}, {3, 22}, s.poles);
        if (s.cord) {
            PullCord(c, 21, 5, 6);
        }
        break;
    case Kind::Cross:
        SwitchCircle(c, 12, 12, s.lamp);
        // The four levers mirror each other about (12, 12) and end 9 pixels from it in both
        // directions.
        Lever(c, {15, 9}, {21, 3}, 1);
        Lever(c, {9, 9}, {3, 3}, 1);
        Lever(c, {15, 15}, {21, 21}, 1);
        Lever(c, {9, 15}, {3, 21}, 1);
        if (s.cord) {
            PullCord(c, 21, 4, 5);
        }
        break;
    case Kind::Series:
        SwitchCircle(c, 6, 18, s.lamp);
        Lever(c, {9, 15}, {20, 4}, s.poles);
        // The second lever goes straight up from the top of the circle, so both levers of a series
        // switch start from one circle and each shows all the poles.
        Lever(c, {6, 13}, {6, 3}, s.poles);
        if (s.cord) {
            PullCord(c, 20, 5, 6);
        }
        break;
    }
}

// Makes the same kind of entry as the push_back calls for other drawn symbols, without the fifth
// value that points to another symbol.
void Add(std::vector<SymbolDef>& t, int id, int width, int height, Draw draw) {
    t.push_back({id, width, height, draw});
}

void PushButton(Canvas& c, bool lamp) {
    if (lamp) {
        LampCross(c, 9, 9, 8);
    } else {
        c.Circle(9, 9, 8);
    }
    // Drawn after the lamp, so the dot covers the middle of the cross. ShieldedPushButton keeps
    // the same order.
    c.FillCircle(9, 9, 2);
}

void ShieldedPushButton(Canvas& c, bool lamp) {
    if (lamp) {
        LampCross(c, 12, 15, 7);
    } else {
        c.Circle(12, 15, 7);
    }
    c.FillCircle(12, 15, 2);
    // The shield is an open line, not a box: it goes up the left side, across the top and down the
    // right side, leaving the bottom open.
    c.Polyline({{2, 24}, {2, 3}, {22, 3}, {22, 24}});
}

void Detector(Canvas& c, const char* technology) {
    // A half circle of radius 9 around (11, 10), closed by the line below it from 2 to 20, holds
    // the three rays. The technology text is centred under it, and a small switch fills the rows
    // from 25 down.
    c.CircleArc(11, 10, 9, 0, 180);
    c.Line(2, 10, 20, 10);
    c.Line(11, 9, 7, 5);
    c.Line(11, 9, 11, 3);
    c.Line(11, 9, 15, 5);
    c.TextCentred(11, 13, technology);
    c.Circle(5, 29, 4);
    Lever(c, {8, 26}, {14, 20}, 1);
}

void BlindSwitch(Canvas& c) {
    c.Circle(6, 18, 4);
    c.Line(9, 15, 12, 12);
    // Two arrows drawn in opposite directions, one up and one down, stand for raising and lowering
    // the blind.
    c.Arrow({16, 14}, {16, 1});
    c.Arrow({21, 1}, {21, 14});
}

// A box with the temperature sign theta and an adjusting arrow.
void Thermostat(Canvas& c) {
    c.Box(0, 0, 24, 10);
    // The ellipse with a bar through its middle row forms the theta.
    c.Ellipse(8, 2, 14, 8);
    c.Line(8, 5, 14, 5);
    c.Arrow({17, 8}, {22, 3}, 3);
}

void BoxSwitch(Canvas& c, ContactMark mark) {
    // The contact stands on column 13 and takes up rows 0 to 38, the full height of the picture,
    // so it meets the line at both ends. The mark is all that differs between the switches drawn
    // with it.
    VerticalContact(c, 13, 0, 12, 27, 38, mark);
}

void TimeSwitch(Canvas& c) {
    BoxSwitch(c, ContactMark::None);
    Clock(c, 5, 32, 4);
    // The dashes link the clock to the contact. They start on row 27, just above the clock, whose
    // top is at row 28.
    c.Dashed(6, 27, 9, 21, 1, 1);
}

void BoxDimmer(Canvas& c) {
    // Uses column 13 and rows 0 to 38 like BoxSwitch, so the line through the box continues in the
    // same place. The wedge fills rows 11 to 27 between the two leads.
    c.Line(13, 0, 13, 10);
    Wedge(c, 4, 11, 22, 27);
    c.Line(13, 28, 13, 38);
}

void SignalLamp(Canvas& c) {
    // The lead ends on row 5 and the lamp fills rows 6 to 14, down to the last row of its 9 by 15
    // picture.
    c.Line(4, 0, 4, 5);
    LampCross(c, 4, 10, 4);
}

} // namespace

void AddSwitchSymbols(std::vector<SymbolDef>& t) {
    // Ordinary switches, one to four poles: plain, pull cord, lamp and cord, lamp.
    Add(t, 476, 25, 25, [](Canvas& c) { DrawSwitch(c, {Kind::Ordinary, 1, false, false}); });
    // The two flags are lamp and then cord, so this is a plain switch with a cord. The ids follow
    // no fixed order within a group: the same four variants are 502, 501, 499 and 500 for two
    // poles. Go by the flags, not by the number.
    Add(t, 516, 25, 25, [](Canvas& c) { DrawSwitch(c, {Kind::Ordinary, 1, false, true}); });
    Add(t, 489, 25, 25, [](Canvas& c) { DrawSwitch(c, {Kind::Ordinary, 1, true, true}); });
    Add(t, 490, 25, 25, [](Canvas& c) { DrawSwitch(c, {Kind::Ordinary, 1, true, false}); });
    Add(t, 502, 25, 25, [](Canvas& c) { DrawSwitch(c, {Kind::Ordinary, 2, false, false}); });
    Add(t, 501, 25, 25, [](Canvas& c) { DrawSwitch(c, {Kind::Ordinary, 2, false, true}); });
    Add(t, 499, 25, 25, [](Canvas& c) { DrawSwitch(c, {Kind::Ordinary, 2, true, true}); });
    Add(t, 500, 25, 25, [](Canvas& c) { DrawSwitch(c, {Kind::Ordinary, 2, true, false}); });
    Add(t, 505, 25, 25, [](Canvas& c) { DrawSwitch(c, {Kind::Ordinary, 3, false, false}); });
    Add(t, 506, 25, 25, [](Canvas& c) { DrawSwitch(c, {Kind::Ordinary, 3, false, true}); });
    Add(t, 503, 25, 25, [](Canvas& c) { DrawSwitch(c, {Kind::Ordinary, 3, true, true}); });
    Add(t, 504, 25, 25, [](Canvas& c) { DrawSwitch(c, {Kind::Ordinary, 3, true, false}); });
    Add(t, 787, 25, 25, [](Canvas& c) { DrawSwitch(c, {Kind::Ordinary, 4, false, false}); });
    Add(t, 788, 25, 25, [](Canvas& c) { DrawSwitch(c, {Kind::Ordinary, 4, false, true}); });
    Add(t, 785, 25, 25, [](Canvas& c) { DrawSwitch(c, {Kind::Ordinary, 4, true, true}); });
    Add(t, 786, 25, 25, [](Canvas& c) { DrawSwitch(c, {Kind::Ordinary, 4, true, false}); });
    // Two-way switches, one and two poles.
    Add(t, 480, 25, 26, [](Canvas& c) { DrawSwitch(c, {Kind::TwoWay, 1, false, false}); });
    // Two-way switches are one row higher than the others because their circle is centred on row
    // 13 and the levers reach equally far above and below it.
    Add(t, 479, 25, 26, [](Canvas& c) { DrawSwitch(c, {Kind::TwoWay, 1, false, true}); });
    Add(t, 477, 25, 26, [](Canvas& c) { DrawSwitch(c, {Kind::TwoWay, 1, true, true}); });
    Add(t, 478, 25, 26, [](Canvas& c) { DrawSwitch(c, {Kind::TwoWay, 1, true, false}); });
    Add(t, 494, 25, 26, [](Canvas& c) { DrawSwitch(c, {Kind::TwoWay, 2, false, false}); });
    Add(t, 493, 25, 26, [](Canvas& c) { DrawSwitch(c, {Kind::TwoWay, 2, false, true}); });
    Add(t, 491, 25, 26, [](Canvas& c) { DrawSwitch(c, {Kind::TwoWay, 2, true, true}); });
    Add(t, 492, 25, 26, [](Canvas& c) { DrawSwitch(c, {Kind::TwoWay, 2, true, false}); });
    // Cross switches.
    Add(t, 484, 25, 25, [](Canvas& c) { DrawSwitch(c, {Kind::Cross, 1, false, false}); });
    Add(t, 483, 25, 25, [](Canvas& c) { DrawSwitch(c, {Kind::Cross, 1, false, true}); });
    Add(t, 481, 25, 25, [](Canvas& c) { DrawSwitch(c, {Kind::Cross, 1, true, true}); });
    Add(t, 482, 25, 25, [](Canvas& c) { DrawSwitch(c, {Kind::Cross, 1, true, false}); });
    // Series switches, one and two poles.
    Add(t, 488, 25, 25, [](Canvas& c) { DrawSwitch(c, {Kind::Series, 1, false, false}); });
    Add(t, 487, 25, 25, [](Canvas& c) { DrawSwitch(c, {Kind::Series, 1, false, true}); });
    Add(t, 485, 25, 25, [](Canvas& c) { DrawSwitch(c, {Kind::Series, 1, true, true}); });
    Add(t, 486, 25, 25, [](Canvas& c) { DrawSwitch(c, {Kind::Series, 1, true, false}); });
    Add(t, 498, 25, 25, [](Canvas& c) { DrawSwitch(c, {Kind::Series, 2, false, false}); });
    Add(t, 497, 25, 25, [](Canvas& c) { DrawSwitch(c, {Kind::Series, 2, false, true}); });
    Add(t, 495, 25, 25, [](Canvas& c) { DrawSwitch(c, {Kind::Series, 2, true, true}); });
    Add(t, 496, 25, 25, [](Canvas& c) { DrawSwitch(c, {Kind::Series, 2, true, false}); });
    // Dimmers.
    Add(t, 515, 25, 25, [](Canvas& c) { DrawSwitch(c, {Kind::Dimmer, 1, false, false}); });
    // Dimmers come with and without a lamp, both with one pole and no cord.
    Add(t, 514, 25, 25, [](Canvas& c) { DrawSwitch(c, {Kind::Dimmer, 1, true, false}); });
    // Push buttons: unshielded (small) and shielded.
    Add(t, 510, 19, 19, [](Canvas& c) { PushButton(c, false); });
    Add(t, 507, 19, 19, [](Canvas& c) { PushButton(c, true); });
    Add(t, 509, 25, 25, [](Canvas& c) { ShieldedPushButton(c, false); });
    Add(t, 508, 25, 25, [](Canvas& c) { ShieldedPushButton(c, true); });
    // Detectors by technology.
    Add(t, 625, 23, 34, [](Canvas& c) { Detector(c, "IR"); });
    // Only the text differs between the three detectors, so they share one size.
    Add(t, 835, 23, 34, [](Canvas& c) { Detector(c, "RF"); });
    Add(t, 834, 23, 34, [](Canvas& c) { Detector(c, "IR+RF"); });
    Add(t, 627, 25, 25, BlindSwitch);
    Add(t, 530, 25, 11, Thermostat);
    // Box switches.
    Add(t, 641, 26, 39, TimeSwitch);
    Add(t, 798, 26, 39, [](Canvas& c) { BoxSwitch(c, ContactMark::Bar); });
    Add(t, 799, 26, 39, [](Canvas& c) { BoxSwitch(c, ContactMark::Circle); });
    Add(t, 800, 26, 39, [](Canvas& c) { BoxSwitch(c, ContactMark::BarAndCircle); });
    // Has the size of the box switches, since BoxDimmer keeps to the same column and rows.
    Add(t, 813, 26, 39, BoxDimmer);
    // The signal lamp that stands under a switch.
    Add(t, 518, 9, 15, SignalLamp);
}

} // namespace symbolart
