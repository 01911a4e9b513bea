// Accessories (bell, lock, clock, distribution box, meter, earthing disconnector,
// charging point, transformer, intercom, loudspeaker, sirens, junction box) and
// the alarm and fire-safety devices.

#include "symbolart/Shapes.h"
#include "symbolart/SymbolTable.h"

namespace symbolart {

namespace {

void Frame(Canvas& c) {
    // The canvas's own size sets the frame, so one function serves each symbol size; the last
    // pixel index is one less than the side.
    c.Box(0, 0, c.Width() - 1, c.Height() - 1);
}

// --- accessories ---

void DoorBell(Canvas& c) {
    c.CircleArc(12, 14, 9, 0, 180);
    c.Line(2, 14, 22, 14);
    c.Line(12, 15, 12, 19);
    c.Line(8, 19, 16, 19);
}

void Lock(Canvas& c) {
    // The ellipse's middle row is 7, so the upper half ends at (4, 7) and (15, 7), where the two
    // legs take over down to the body.
    c.Arc(4, 1, 15, 13, 0, 180);
    c.Line(4, 7, 4, 11);
    c.Line(15, 7, 15, 11);
    c.Box(1, 11, 18, 24);
    c.FillCircle(9, 16, 1);
    c.Line(9, 17, 9, 21);
    c.Line(10, 17, 10, 21);
}

void MasterClock(Canvas& c) {
    c.Circle(12, 12, 11);
    c.Circle(12, 12, 9);
    c.Line(12, 12, 12, 5);
    c.Line(12, 12, 17, 12);
    c.Line(12, 4, 12, 4);
    c.Line(20, 12, 20, 12);
    c.Dot(12, 19);
    c.Dot(4, 12);
}

void DistributionBox(Canvas& c) {
    c.Box(0, 0, 29, 19);
    c.FillPolygon({{29, 0}, {29, 19}, {0, 19}});
}

void Meter(Canvas& c) {
    c.Box(0, 0, 29, 19);
    c.Line(0, 4, 29, 4);
    c.TextCentred(15, 9, "kWh");
}

void EarthingDisconnector(Canvas& c) {
    c.Line(12, 0, 12, 4);
    c.Line(9, 4, 15, 4);
    c.Line(12, 16, 5, 5);
    c.Line(12, 16, 12, 18);
    // With its top bar at 18 the sign's lowest bar falls on row 24, the last row of this 25-pixel
    // symbol.
    Earth(c, 12, 18, 8);
}

void ChargingPoint(Canvas& c) {
    c.Box(3, 0, 16, 27);
    c.Line(0, 29, 19, 29);
    c.Line(9, 28, 10, 28);
    c.FillPolygon({{11, 3}, {6, 14}, {9, 14}, {7, 24}, {13, 11}, {10, 11}, {12, 3}});
}

void Transformer(Canvas& c) {
    c.Line(12, 0, 12, 2);
    c.Circle(12, 10, 8);
    c.Circle(12, 22, 8);
    c.Line(12, 31, 12, 34);
}

void Intercom(Canvas& c) {
    Frame(c);
    for (int y = 5; y <= 13; y += 4) {
        c.Line(4, y, 12, y);
    }
    c.Circle(18, 9, 3);
    for (int x = 5; x <= 19; x += 7) {
        c.FillBox(x, 18, x + 1, 19);
    }
}

void LoudSpeaker(Canvas& c) {
    c.Box(2, 9, 7, 15);
    c.Polygon({{7, 9}, {14, 3}, {14, 21}, {7, 15}});
    c.CircleArc(15, 12, 4, -50, 50);
    c.CircleArc(15, 12, 8, -50, 50);
}

// Both variants share the horn and the sound waves. The flash strokes stay in rows 0 to 3, clear
// of the horn, which starts at row 5.
void Siren(Canvas& c, bool flashing) {
    c.FillBox(2, 10, 6, 16);
    c.FillPolygon({{6, 10}, {14, 5}, {14, 21}, {6, 16}});
    c.Polyline({{17, 9}, {19, 11}, {17, 13}, {19, 15}, {17, 17}});
    c.Polyline({{21, 8}, {23, 10}, {21, 12}, {23, 14}, {21, 16}, {23, 18}});
    if (flashing) {
        c.Line(12, 0, 12, 2);
        c.Line(6, 1, 8, 3);
        c.Line(18, 1, 16, 3);
    }
}

void JunctionBox(Canvas& c) {
    c.Circle(7, 7, 7);
    c.FillCircle(7, 7, 2);
}

// --- alarm ---

// The sensing head of a detector: a half dome on the box's lower edge line.
void Dome(Canvas& c) {
    // Covers columns 4 to 20 and rows 6 to 14, which leaves the rows beneath free for the label or
    // the curtain lines of the detectors that call it.
    c.CircleArc(12, 14, 8, 0, 180);
    c.Line(4, 14, 20, 14);
}

void Rays(Canvas& c) {
    c.Line(12, 13, 8, 9);
    c.Line(12, 13, 12, 8);
    c.Line(12, 13, 16, 9);
}

void SmokeDetector(Canvas& c) {
    Frame(c);
    for (int x : {6, 12, 18}) {
        c.Polyline({{x, 20}, {x - 2, 16}, {x, 12}, {x - 2, 8}, {x, 4}});
    }
}

void ControlPanel(Canvas& c) {
    Frame(c);
    c.Line(0, 3, 29, 3);
    c.CircleArc(9, 16, 6, 0, 180);
    c.Line(2, 16, 16, 16);
    c.Dot(9, 18);
    for (int y = 8; y <= 18; y += 5) {
        for (int x = 20; x <= 26; x += 3) {
            c.Dot(x, y);
        }
    }
}

void Battery(Canvas& c) {
    c.Line(1, 10, 6, 10);
    c.Line(6, 3, 6, 17);
    c.FillBox(9, 6, 10, 14);
    // One on and one off from 11 to 13 gives just two pixels, the broken link between the
    // battery's two cells.
    c.Dashed(11, 10, 13, 10, 1, 1);
    c.Line(14, 3, 14, 17);
    c.FillBox(17, 6, 18, 14);
    c.Line(18, 10, 23, 10);
    c.Text(1, 1, "+");
    c.Text(20, 1, "-");
}

void BulletCamera(Canvas& c, bool ptz) {
    c.Box(2, 3, 20, 11);
    c.Polygon({{20, 4}, {27, 1}, {27, 13}, {20, 10}});
    c.Line(10, 12, 10, 15);
    c.Line(5, 16, 15, 16);
    if (ptz) {
        // Only the lower part of the ellipse is drawn, ending 20 degrees short of each side. The
        // head's direction (1, -1) points up and to the right, as y grows downwards.
        c.Arc(3, 12, 27, 18, 200, 340);
        c.ArrowHead(26, 16, 1, -1, 3);
    }
}

void Pir(Canvas& c, bool outdoor) {
    Frame(c);
    Dome(c);
    Rays(c);
    c.TextCentred(12, 17, "PIR");
    if (outdoor) {
        c.FillPolygon({{18, 2}, {22, 2}, {22, 6}});
    }
}

void GlassBreak(Canvas& c) {
    Frame(c);
    c.Polyline({{3, 3}, {9, 8}, {7, 12}, {14, 14}, {12, 18}, {21, 21}});
    // Each branch starts on a corner of the main crack, (9, 8) here and (14, 14) next, so moving a
    // corner means moving its branch.
    c.Polyline({{9, 8}, {15, 6}});
    c.Polyline({{14, 14}, {19, 12}});
}

void GsmModule(Canvas& c) {
    Frame(c);
    c.Line(12, 3, 12, 11);
    c.Line(8, 3, 12, 7);
    c.Line(16, 3, 12, 7);
    c.TextCentred(12, 15, "GSM");
}

void Keypad(Canvas& c, bool display) {
    Frame(c);
    const int top = display ? 11 : 4;
    if (display) {
        c.Box(3, 3, 21, 8);
    }
    const int rows = display ? 3 : 4;
    for (int r = 0; r < rows; ++r) {
        for (int k = 0; k < 3; ++k) {
            // The key pitch is 4 rows below a display and 5 without one, where the extra r adds a
            // row each time. The tops are therefore 11, 15 and 19 with a display, and 4, 9, 14 and
            // 19 without.
            c.FillBox(5 + 6 * k, top + 4 * r + (display ? 0 : r), 7 + 6 * k, top + 4 * r + (display ? 0 : r) + 1);
        }
    }
}

void EmergencyButton(Canvas& c) {
    Frame(c);
    c.Circle(12, 12, 9);
    c.FillCircle(12, 12, 6);
}

void GeneralAlarm(Canvas& c) {
    c.Polygon({{12, 1}, {23, 22}, {1, 22}});
    c.Text(11, 8, "!", 2);
}

void CallPoint(Canvas& c) {
    Frame(c);
    c.Box(5, 5, 19, 19);
    c.FillCircle(12, 12, 3);
}

void Extinguisher(Canvas& c) {
    RoundBox(c, 7, 7, 17, 24, 3);
    // The neck spans columns 10 to 14, the same as the straight part of the rounded top edge, and
    // ends on the row above it.
    c.FillBox(10, 3, 14, 6);
    c.Polyline({{14, 4}, {19, 4}, {21, 9}});
    c.Line(8, 3, 10, 3);
}

void HoseReel(Canvas& c) {
    c.Circle(12, 12, 11);
    c.Circle(12, 12, 7);
    c.FillCircle(12, 12, 3);
    c.Line(19, 12, 23, 12);
}

// The flame stands on row bottom and is 18 rows tall, so bottom = 21 puts its tip on row 4, right
// below the fire panel's header line.
void Flame(Canvas& c, int cx, int bottom) {
    c.FillPolygon({{cx, bottom - 17},
                   {cx + 5, bottom - 9},
                   {cx + 5, bottom - 3},
                   {cx + 2, bottom},
                   {cx - 2, bottom},
                   {cx - 5, bottom - 3},
                   {cx - 5, bottom - 9},
                   {cx - 2, bottom - 12}});
    // Must follow the fill, which would otherwise blacken the hollow core again.
    c.EraseBox(cx - 1, bottom - 5, cx + 1, bottom - 2);
}

void FirePanel(Canvas& c) {
    Frame(c);
    c.Line(0, 3, 29, 3);
    Flame(c, 10, 21);
    for (int y = 8; y <= 18; y += 5) {
        for (int x = 20; x <= 26; x += 3) {
            c.Dot(x, y);
        }
    }
}

void RepeaterPanel(Canvas& c) {
    Frame(c);
    c.Box(4, 4, 25, 12);
    c.Line(6, 8, 23, 8);
    for (int x = 8; x <= 22; x += 7) {
        c.Circle(x, 18, 2);
    }
}

// Takes a unit step with one of dx and dy zero; dx is tested first. Since y grows downwards, (0,
// 1) points down. Two zeros would leave the arrow without a length.
void EscapeRoute(Canvas& c, int dx, int dy) {
    Frame(c);
    const int cx = 15;
    const int cy = 10;
    if (dx != 0) {
        const P from{cx - dx * 10, cy};
        const P to{cx + dx * 10, cy};
        // Two lines beside the arrow's own shaft make it three pixels thick. They stop 4 short of
        // the tip to keep the point sharp: for dx = 1 they run from 5 to 21 and the tip is at 25.
        c.Line(from.x, cy - 1, to.x - dx * 4, cy - 1);
        c.Line(from.x, cy + 1, to.x - dx * 4, cy + 1);
        c.Arrow(from, to, 6);
    } else {
        const P from{cx, cy - dy * 7};
        const P to{cx, cy + dy * 7};
        c.Line(cx - 1, from.y, cx - 1, to.y - dy * 4);
        c.Line(cx + 1, from.y, cx + 1, to.y - dy * 4);
        c.Arrow(from, to, 6);
    }
}

void CameraCentral(Canvas& c) {
    Frame(c);
    c.Line(0, 3, 29, 3);
    c.Box(5, 9, 16, 16);
    c.Polygon({{16, 10}, {22, 7}, {22, 18}, {16, 15}});
    c.Line(10, 17, 10, 20);
}

void Curtain(Canvas& c) {
    Frame(c);
    Dome(c);
    for (int x : {8, 12, 16}) {
        c.Line(x, 15, x, 21);
    }
}

// The label goes in the rows under the dome, and must not be null because it is turned into a
// std::string.
void LabelledDetector(Canvas& c, const char* label) {
    Frame(c);
    Dome(c);
    Rays(c);
    c.TextCentred(12, 17, label);
}

void MagnetContact(Canvas& c) {
    c.FillBox(2, 8, 9, 16);
    c.Box(14, 8, 22, 16);
    c.Line(11, 6, 11, 18);
    c.Line(12, 6, 12, 18);
}

void TextBox(Canvas& c, const char* text, int scale) {
    Frame(c);
    // Centres the 5-row font on the middle row: in a 25-pixel box scale 1 starts at 12 - 2 = 10
    // and scale 2 at 12 - 5 = 7.
    c.TextCentred(c.Width() / 2, c.Height() / 2 - 5 * scale / 2, text, scale);
}

void HeatDetector(Canvas& c) {
    Frame(c);
    c.FillCircle(12, 18, 3);
    c.Line(11, 4, 11, 15);
    c.Line(13, 4, 13, 15);
    c.Line(11, 3, 13, 3);
    c.Line(12, 8, 12, 15);
    for (int y = 5; y <= 13; y += 4) {
        c.Line(15, y, 17, y);
    }
}

void MoistureDetector(Canvas& c) {
    Frame(c);
    c.Polygon({{12, 3}, {16, 10}, {17, 14}, {16, 18}, {14, 20}, {10, 20}, {8, 18}, {7, 14}, {8, 10}});
    c.Line(10, 14, 10, 17);
}

void DomeCamera(Canvas& c, bool ptz) {
    c.Line(2, 2, 22, 2);
    // The ellipse's box begins above the canvas at row -6, but its middle is row 3 and the angles
    // keep just the lower half, so no pixel of it falls outside.
    c.Arc(4, -6, 20, 12, 180, 360);
    c.FillCircle(12, 8, 2);
    if (ptz) {
        c.Arc(2, 12, 22, 18, 200, 340);
        c.ArrowHead(21, 16, 1, -1, 3);
    }
}

} // namespace

// Each entry gives id, width, height and drawing, and sameAs stays 0. The size must match the
// coordinates fixed in the drawing function, since pixels outside it count as faults. Lambdas
// supply the extra arguments; they must not capture, or they would not convert to the plain
// function pointer Draw.
void AddAlarmAndAccessorySymbols(std::vector<SymbolDef>& t) {
    // Accessories.
    t.push_back({524, 25, 20, DoorBell});
    t.push_back({526, 20, 25, Lock});
    t.push_back({529, 25, 25, MasterClock});
    t.push_back({531, 30, 20, DistributionBox});
    t.push_back({534, 30, 20, Meter});
    t.push_back({720, 25, 25, EarthingDisconnector});
    t.push_back({723, 20, 30, ChargingPoint});
    t.push_back({796, 25, 35, Transformer});
    t.push_back({819, 25, 25, Intercom});
    t.push_back({820, 25, 25, LoudSpeaker});
    t.push_back({822, 25, 25, [](Canvas& c) { Siren(c, true); }});
    t.push_back({823, 25, 25, [](Canvas& c) { Siren(c, false); }});
    t.push_back({845, 15, 15, JunctionBox});

    // Alarm and fire safety.
    t.push_back({745, 25, 25, SmokeDetector});
    t.push_back({746, 30, 25, ControlPanel});
    t.push_back({747, 25, 20, Battery});
    t.push_back({748, 30, 20, [](Canvas& c) { BulletCamera(c, false); }});
    t.push_back({749, 25, 25, [](Canvas& c) { Pir(c, false); }});
    t.push_back({750, 25, 25, GlassBreak});
    t.push_back({751, 25, 25, GsmModule});
    t.push_back({752, 25, 25, [](Canvas& c) { Keypad(c, true); }});
    t.push_back({754, 25, 25, EmergencyButton});
    t.push_back({755, 25, 25, GeneralAlarm});
    t.push_back({756, 25, 25, CallPoint});
    t.push_back({757, 25, 25, Extinguisher});
    t.push_back({758, 25, 25, HoseReel});
    t.push_back({759, 30, 25, FirePanel});
    t.push_back({760, 30, 25, RepeaterPanel});
    t.push_back({761, 30, 20, [](Canvas& c) { EscapeRoute(c, 1, 0); }});
    // The same picture as 823 under another id, so a change to Siren shows in both; 774 likewise
    // matches 822.
    t.push_back({762, 25, 25, [](Canvas& c) { Siren(c, false); }});
    t.push_back({763, 30, 25, CameraCentral});
    t.push_back({765, 25, 25, [](Canvas& c) { Pir(c, true); }});
    t.push_back({766, 25, 25, [](Canvas& c) { LabelledDetector(c, "IR"); }});
    t.push_back({767, 25, 25, Curtain});
    t.push_back({768, 25, 25, MagnetContact});
    t.push_back({769, 25, 25, [](Canvas& c) { LabelledDetector(c, "DT"); }});
    t.push_back({770, 25, 25, [](Canvas& c) { TextBox(c, "GAS", 1); }});
    t.push_back({771, 25, 25, HeatDetector});
    t.push_back({772, 25, 25, MoistureDetector});
    t.push_back({773, 25, 25, [](Canvas& c) { TextBox(c, "CO", 2); }});
    t.push_back({774, 25, 25, [](Canvas& c) { Siren(c, true); }});
    t.push_back({775, 30, 20, [](Canvas& c) { BulletCamera(c, true); }});
    t.push_back({776, 25, 20, [](Canvas& c) { DomeCamera(c, false); }});
    t.push_back({777, 25, 20, [](Canvas& c) { DomeCamera(c, true); }});
    t.push_back({778, 25, 25, [](Canvas& c) { Keypad(c, false); }});
    t.push_back({779, 30, 20, [](Canvas& c) { EscapeRoute(c, 0, 1); }});
    t.push_back({780, 30, 20, [](Canvas& c) { EscapeRoute(c, 0, -1); }});
    t.push_back({781, 30, 20, [](Canvas& c) { EscapeRoute(c, -1, 0); }});
    t.push_back({783, 30, 20, [](Canvas& c) { TextBox(c, "I/O", 1); }});
}

} // namespace symbolart
