// Distribution-box and home-automation components and the single-line diagram
// symbols. A component on a box or panel page stands on its point with its
// terminals on the vertical centre line; a diagram symbol of a switching
// component sits on a circuit line that enters at the left and leaves at the
// right on its middle row.

#include "symbolart/Shapes.h"
#include "symbolart/SymbolTable.h"

namespace symbolart {

namespace {

// --- protection devices (box page) ---

void CircuitBreaker(Canvas& c) {
    // Pivot 27 and fixed contact 12 give a swing of 8, so the open blade ends at (4, 13), left of
    // the cross.
    VerticalContact(c, 12, 0, 12, 27, 39, ContactMark::Cross);
    c.Box(17, 16, 21, 22);
    c.Dashed(16, 19, 10, 19, 1, 1);
}

void ResidualCurrentDevice(Canvas& c) {
    VerticalContact(c, 12, 0, 11, 24, 39, ContactMark::None);
    c.Ellipse(5, 29, 19, 34);
    // Each dashed run starts where the last one ended. The first two have even lengths, so with
    // one on and one off both corner pixels, (22, 31) and (22, 17), are drawn.
    c.Dashed(20, 31, 22, 31, 1, 1);
    c.Dashed(22, 31, 22, 17, 1, 1);
    c.Dashed(22, 17, 9, 17, 1, 1);
}

void Fuse(Canvas& c) {
    c.Line(7, 0, 7, 39);
    c.Box(3, 10, 11, 29);
}

void Varistor(Canvas& c, int l, int t, int r, int b) {
    c.Box(l, t, r, b);
    c.Line(l + 3, b - 3, r - 3, t + 3);
    c.Line(l + 1, b - 3, l + 3, b - 3);
}

void SurgeProtector(Canvas& c) {
    c.Line(12, 0, 12, 9);
    Varistor(c, 6, 10, 18, 26);
    c.Line(12, 27, 12, 32);
    Earth(c, 12, 33, 8);
}

// --- external box components: 25 by 40 ---

void Terminals(Canvas& c, int top, int bottom) {
    // top and bottom are the rows just outside the body: 9 and 30 go with a box from 10 to 29, so
    // a change to the box needs a change here too.
    c.Line(12, 0, 12, top);
    c.Line(12, bottom, 12, 39);
}

void GeneralComponent(Canvas& c) {
    Terminals(c, 9, 30);
    c.Box(3, 10, 21, 29);
    c.Circle(12, 19, 4);
}

void Controller(Canvas& c) {
    Terminals(c, 7, 32);
    c.Box(5, 8, 19, 31);
    for (int y = 12; y <= 27; y += 5) {
        c.Line(2, y, 4, y);
        c.Line(20, y, 22, y);
    }
    c.Circle(9, 12, 1);
}

void Supply(Canvas& c) {
    Terminals(c, 7, 32);
    c.Box(2, 8, 22, 31);
    c.Line(2, 31, 22, 8);
    c.Text(4, 10, "~");
    c.Text(17, 24, "=");
}

// Chooses the sign inside the coil box, on the box page and in the diagram. As the enum is scoped,
// CoilMark::Clock does not hide the Clock function called in its own case.
enum class CoilMark { Impulse, Plain, Clock };

// A contact worked by a coil below it.
void CoilSwitch(Canvas& c, ContactMark contact, CoilMark coil) {
    // The contact's lower lead stops at row 21, just above the coil box that starts at 22, so
    // contact and coil read as one column.
    VerticalContact(c, 12, 0, 8, 19, 21, contact);
    c.Box(5, 22, 19, 32);
    c.Line(12, 33, 12, 39);
    c.Dashed(6, 21, 7, 14, 1, 1);
    switch (coil) {
    case CoilMark::Impulse:
        c.Polyline({{8, 30}, {10, 30}, {10, 25}, {14, 25}, {14, 30}, {16, 30}});
        break;
    case CoilMark::Plain:
        c.Line(5, 32, 19, 22);
        break;
    case CoilMark::Clock:
        Clock(c, 12, 27, 4);
        break;
    }
}

void ExternalDimmer(Canvas& c) {
    Terminals(c, 9, 30);
    Wedge(c, 3, 10, 21, 29);
    c.Arrow({24, 6}, {20, 12}, 3);
}

// --- home-automation modules on the panel page: 30 by 40 ---

void Module(Canvas& c, void (*picto)(Canvas&, int, int)) {
    c.Box(0, 0, 29, 39);
    for (int x : {6, 15, 24}) {
        c.Circle(x, 5, 2);
    }
    c.Line(0, 10, 29, 10);
    // A 26 by 20 pictogram placed here covers columns 2 to 27 and rows 15 to 34, inside the frame
    // and below the line at row 10.
    picto(c, 2, 15);
}

// --- type bitmaps of the modules: 40 by 30 ---

void TypeBitmap(Canvas& c, void (*picto)(Canvas&, int, int)) {
    c.Box(0, 0, 39, 29);
    // Centres the same pictogram: (40 - 26) / 2 = 7 and (30 - 20) / 2 = 5. A change to a pictogram
    // thus shows in both the module and its type bitmap.
    picto(c, 7, 5);
}

// --- diagram symbols on a circuit line: 30 by 25, line on row 12 ---

constexpr int kRow = 12;

void InLineBox(Canvas& c) {
    // The leads stop one pixel outside the box, and row 12 is the middle of both the box and the
    // symbol.
    c.Line(0, kRow, 5, kRow);
    c.Box(6, 4, 23, 20);
    c.Line(24, kRow, 29, kRow);
}

void DiagramContact(Canvas& c, ContactMark mark) {
    // The blade runs from (8, 12) to (20, 5), as (21 - 8) * 9 / 16 = 7. With the Circle mark the
    // circle covers columns 21 to 25, and the line goes on from 25 to 29.
    HorizontalContact(c, kRow, 8, 21, 29, mark);
}

void DiagramCoilSwitch(Canvas& c, ContactMark mark, CoilMark coil) {
    DiagramContact(c, mark);
    c.Box(9, 16, 20, 24);
    // The blade passes x = 14 between rows 8 and 9, so the link from the coil ends right at it.
    // Changing the contact's columns moves that point.
    c.Dashed(14, 15, 14, 9, 1, 1);
    switch (coil) {
    case CoilMark::Impulse:
        c.Polyline({{11, 22}, {12, 22}, {12, 18}, {17, 18}, {17, 22}, {18, 22}});
        break;
    case CoilMark::Plain:
        c.Line(9, 24, 20, 16);
        break;
    case CoilMark::Clock:
        Clock(c, 14, 20, 3);
        break;
    }
}

void DiagramWedge(Canvas& c) {
    c.Line(0, kRow, 5, kRow);
    Wedge(c, 6, 4, 23, 20);
    c.Line(24, kRow, 29, kRow);
}

void DiagramShutter(Canvas& c) {
    InLineBox(c);
    c.Arrow({11, 17}, {11, 7}, 3);
    c.Arrow({18, 7}, {18, 17}, 3);
}

void DiagramValve(Canvas& c) {
    c.Line(0, kRow, 7, kRow);
    // The outline crosses itself at mid-height, row 12, so both leads meet the middle of a
    // triangle's side.
    c.Polygon({{8, 7}, {8, 17}, {21, 7}, {21, 17}});
    c.Line(22, kRow, 29, kRow);
    c.Line(14, 11, 14, 4);
    c.Box(11, 0, 17, 4);
}

void DiagramTimeSwitch(Canvas& c) {
    DiagramContact(c, ContactMark::None);
    // Radius 4 about row 20 reaches row 24, the last of the symbol; a larger clock would draw
    // outside.
    Clock(c, 14, 20, 4);
    c.Dashed(14, 15, 14, 9, 1, 1);
}

void DiagramOutput(Canvas& c) {
    DiagramContact(c, ContactMark::None);
    c.Box(9, 17, 20, 24);
    c.Arrow({11, 20}, {18, 20}, 3);
    c.Dashed(14, 16, 14, 9, 1, 1);
}

// --- other diagram icons ---

void BreakerIcon(Canvas& c) {
    VerticalContact(c, 12, 0, 6, 19, 25, ContactMark::Cross);
}

void FuseIcon(Canvas& c) {
    c.Line(6, 0, 6, 25);
    c.Box(2, 6, 10, 19);
}

void SurgeIcon(Canvas& c) {
    c.Line(12, 0, 12, 4);
    Varistor(c, 6, 5, 18, 19);
    c.Line(12, 20, 12, 24);
}

void ControllerIcon(Canvas& c) {
    c.Line(0, kRow, 5, kRow);
    c.Box(6, 4, 23, 20);
    for (int y = 7; y <= 17; y += 5) {
        c.Line(3, y, 5, y);
        c.Line(24, y, 26, y);
    }
    c.TextCentred(15, 10, "PLC");
}

void SupplyIcon(Canvas& c) {
    c.Box(0, 0, 49, 24);
    c.Line(0, 24, 49, 0);
    // At scale 2 a character is 10 rows tall, so the signs take up rows 3 to 12 and 13 to 22, one
    // on each side of the diagonal.
    c.Text(4, 3, "~", 2);
    c.Text(38, 13, "=", 2);
}

void TransformerIcon(Canvas& c) {
    c.Line(0, kRow, 3, kRow);
    // Centres 7 apart with radius 7 let each circle pass through the other's centre; together they
    // cover columns 4 to 25, between the two leads.
    c.Circle(11, kRow, 7);
    c.Circle(18, kRow, 7);
    c.Line(26, kRow, 29, kRow);
}

} // namespace

// Each picture's coordinates are fixed, so the size beside the id has to hold all of them. Where a
// shape needs extra arguments, a lambda without captures supplies them and still converts to a
// Draw pointer.
void AddBoxSymbols(std::vector<SymbolDef>& t) {
    // Protection devices on the box page and in the diagram.
    t.push_back({430, 25, 40, ResidualCurrentDevice});
    t.push_back({431, 15, 40, Fuse});
    t.push_back({432, 25, 40, CircuitBreaker});
    t.push_back({706, 25, 40, SurgeProtector});
    t.push_back({535, 25, 26, BreakerIcon});
    t.push_back({620, 13, 26, FuseIcon});
    t.push_back({708, 25, 25, SurgeIcon});

    // External box components.
    t.push_back({533, 25, 40, GeneralComponent});
    t.push_back({537, 25, 40, Controller});
    t.push_back({540, 25, 40, Supply});
    // Draws the same picture as 540.
    t.push_back({648, 25, 40, Supply});
    t.push_back({630, 25, 40, [](Canvas& c) { CoilSwitch(c, ContactMark::None, CoilMark::Impulse); }});
    t.push_back({635, 25, 40, [](Canvas& c) { CoilSwitch(c, ContactMark::Semicircle, CoilMark::Plain); }});
    t.push_back({636, 25, 40, [](Canvas& c) { CoilSwitch(c, ContactMark::None, CoilMark::Clock); }});
    t.push_back({637, 25, 40, ExternalDimmer});
    t.push_back({539, 30, 25, ControllerIcon});
    t.push_back({609, 50, 25, SupplyIcon});

    // Home-automation modules on the panel page, and their type bitmaps.
    t.push_back({645, 30, 40, [](Canvas& c) { Module(c, ShutterPicto); }});
    t.push_back({649, 30, 40, [](Canvas& c) { Module(c, ValvePicto); }});
    t.push_back({653, 30, 40, [](Canvas& c) { Module(c, RelayPicto); }});
    t.push_back({656, 30, 40, [](Canvas& c) { Module(c, InputPicto); }});
    t.push_back({659, 30, 40, [](Canvas& c) { Module(c, DaliPicto); }});
    t.push_back({662, 30, 40, [](Canvas& c) { Module(c, GatewayPicto); }});
    t.push_back({666, 30, 40, [](Canvas& c) { Module(c, AnalogPicto); }});
    t.push_back({669, 30, 40, [](Canvas& c) { Module(c, ServerPicto); }});
    t.push_back({672, 30, 40, [](Canvas& c) { Module(c, DimmerPicto); }});
    t.push_back({811, 30, 40, [](Canvas& c) { Module(c, GeneralModulePicto); }});
    t.push_back({677, 40, 30, [](Canvas& c) { TypeBitmap(c, ShutterPicto); }});
    t.push_back({650, 40, 30, [](Canvas& c) { TypeBitmap(c, ValvePicto); }});
    t.push_back({652, 40, 30, [](Canvas& c) { TypeBitmap(c, RelayPicto); }});
    t.push_back({680, 40, 30, [](Canvas& c) { TypeBitmap(c, InputPicto); }});
    t.push_back({661, 40, 30, [](Canvas& c) { TypeBitmap(c, DaliPicto); }});
    t.push_back({665, 40, 30, [](Canvas& c) { TypeBitmap(c, GatewayPicto); }});
    t.push_back({667, 40, 30, [](Canvas& c) { TypeBitmap(c, AnalogPicto); }});
    t.push_back({670, 40, 30, [](Canvas& c) { TypeBitmap(c, ServerPicto); }});
    t.push_back({676, 40, 30, [](Canvas& c) { TypeBitmap(c, DimmerPicto); }});
    t.push_back({812, 40, 30, [](Canvas& c) { TypeBitmap(c, GeneralModulePicto); }});

    // Switching components in the single-line diagram.
    t.push_back({631, 30, 25, [](Canvas& c) { DiagramCoilSwitch(c, ContactMark::None, CoilMark::Impulse); }});
    t.push_back({638, 30, 25, [](Canvas& c) { DiagramCoilSwitch(c, ContactMark::Semicircle, CoilMark::Plain); }});
    t.push_back({639, 30, 25, [](Canvas& c) { DiagramCoilSwitch(c, ContactMark::None, CoilMark::Clock); }});
    t.push_back({640, 30, 25, [](Canvas& c) {
                     DiagramWedge(c);
                     // One on and one off over rows 0 to 3 marks rows 0 and 2, a link that stops
                     // above the box's top edge at row 4.
                     c.Dashed(14, 0, 14, 3, 1, 1);
                 }});
    t.push_back({644, 30, 25, DiagramTimeSwitch});
    t.push_back({673, 30, 25, DiagramShutter});
    t.push_back({674, 30, 25, DiagramValve});
    t.push_back({675, 30, 25, [](Canvas& c) { DiagramCoilSwitch(c, ContactMark::None, CoilMark::Plain); }});
    t.push_back({678, 30, 25, DiagramOutput});
    // The box is wider than in InLineBox, with 22 clear columns inside for the text. kRow is a
    // namespace constant, so the lambda can use it without a capture.
    t.push_back({679, 30, 25, [](Canvas& c) {
                     c.Line(0, kRow, 2, kRow);
                     c.Box(3, 4, 26, 20);
                     c.Line(27, kRow, 29, kRow);
                     c.TextCentred(15, 10, "0-10V");
                 }});
    t.push_back({784, 30, 25, [](Canvas& c) {
                     InLineBox(c);
                     c.Circle(15, kRow, 4);
                 }});
    t.push_back({797, 30, 25, [](Canvas& c) {
                     DiagramWedge(c);
                     // Starts and ends outside the wedge's box, so the arrow crosses all of it.
                     c.Arrow({4, 22}, {25, 2}, 3);
                 }});
    t.push_back({802, 30, 25, [](Canvas& c) { DiagramContact(c, ContactMark::Circle); }});
    t.push_back({803, 30, 25, [](Canvas& c) { DiagramContact(c, ContactMark::BarAndCircle); }});
    t.push_back({804, 30, 25, [](Canvas& c) { DiagramContact(c, ContactMark::Bar); }});
    t.push_back({814, 30, 25, DiagramWedge});
    t.push_back({536, 30, 25, TransformerIcon});
}

} // namespace symbolart
