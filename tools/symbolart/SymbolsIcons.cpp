// Small pictures that are no element's symbol: the add and remove icons of the
// circuit table, the buttons of the series-order dialog, the program's emblem,
// and the mouse cursors of the placing tools. Most cursors show the symbol of
// the element they place; the others are drawn here.

#include "symbolart/Shapes.h"
#include "symbolart/SymbolTable.h"

#include <algorithm>

namespace symbolart {

namespace {

void AddIcon(Canvas& c) {
    c.Ellipse(0, 0, 15, 15);
    // Both bars are centred on 7.5, the middle of a picture that runs from 0 to 15: they cover 7
    // to 8 across their width and 4 to 11 along their length. RemoveIcon keeps the same level bar,
    // so the two icons match.
    c.FillBox(7, 4, 8, 11);
    c.FillBox(4, 7, 11, 8);
}

void RemoveIcon(Canvas& c) {
    c.Ellipse(0, 0, 15, 15);
    c.FillBox(4, 7, 11, 8);
}

void DeleteButton(Canvas& c) {
    // The second pass thickens both strokes by one pixel, shifting one to the right and the other
    // to the left. The ends of the cross lie at 3 and 15, then at 4 and 16, so it stays within
    // columns 3 to 16.
    for (int d = 0; d < 2; ++d) {
        c.Line(3 + d, 3, 15 + d, 16);
        c.Line(16 - d, 3, 4 - d, 16);
    }
}

void AddMeterButton(Canvas& c) {
    c.Box(0, 6, 15, 17);
    c.Text(2, 9, "kWh");
    c.Text(16, 0, "+");
}

void AddTransformerButton(Canvas& c) {
    c.Circle(5, 13, 5);
    c.Circle(11, 13, 5);
    c.Text(16, 0, "+");
}

// Angles run counterclockwise from the right, from a start to an end. Both arcs cover three
// quarters of a circle and mirror each other about x = 7.5: -90 to 180 leaves the lower left open,
// 0 to 270 the lower right. The arrow head points down into that gap, so arc and head have to be
// changed together.
void TurnArrow(Canvas& c, bool back) {
    if (back) {
        c.Arc(2, 3, 13, 14, -90, 180);
        c.ArrowHead(2, 12, 0, 1, 4);
    } else {
        c.Arc(2, 3, 13, 14, 0, 270);
        c.ArrowHead(13, 12, 0, 1, 4);
    }
}

void Emblem(Canvas& c) {
    c.Polyline({{1, 17}, {15, 3}, {28, 16}});
    c.Box(4, 17, 25, 38);
    // The bolt stays inside the walls: it spans 10 to 20 across and 19 to 36 down, within a box of
    // 4 to 25 by 17 to 38.
    c.FillPolygon({{17, 19}, {10, 29}, {14, 29}, {11, 36}, {20, 25}, {16, 25}, {19, 19}});
}

// --- cursors ---

void SocketCursor(Canvas& c, int sockets) {
    // Each further cup starts 9 rows lower, at 3, 12 and 21 for three sockets.
    for (int i = 0; i < sockets; ++i) {
        SocketCup(c, 9, 3 + 9 * i, 6, true, false);
    }
    // One stem serves all the cups: it starts at row 9 and runs down to the last row, whatever the
    // height. The table entry therefore sets its length, and a cursor with more sockets needs a
    // taller entry there.
    c.Line(9, 9, 9, c.Height() - 1);
}

void StraightWallCursor(Canvas& c) {
    c.Box(1, 1, 24, 7);
    // The strokes start at x = 2, 5, 8, 11, 14 and 17 and lean 4 to the right, so the last ends at
    // 21. Rows 2 to 6 keep them clear of the outline on rows 1 and 7.
    for (int x = 2; x < 20; x += 3) {
        c.Line(x, 6, x + 4, 2);
    }
}

void RoundWallCursor(Canvas& c) {
    // Both arcs are centred on (0, 24), with radii 23 and 17. Most of each circle would fall
    // outside the 25 by 25 picture, but the quarter from 0 to 90 degrees lies within it. The two
    // short lines below close the ends of the band between the radii.
    c.Arc(-23, 1, 23, 47, 0, 90);
    c.Arc(-17, 7, 17, 41, 0, 90);
    c.Line(17, 24, 23, 24);
    c.Line(0, 1, 0, 7);
}

void ClosedWallCursor(Canvas& c) {
    c.Box(1, 1, 23, 23);
    c.Box(5, 5, 19, 19);
}

void HatchedBoxCursor(Canvas& c) {
    c.Box(1, 1, 20, 20);
    // Each k gives one diagonal on which x + y is k + 1, and min and max clip it to the box from 1
    // to 20. For k = 5 it runs from (1, 5) to (5, 1), for k = 25 from (6, 20) to (20, 6). The last
    // one drawn is k = 35.
    for (int k = 5; k < 38; k += 5) {
        c.Line(std::max(1, k - 19), std::min(20, k), std::min(20, k), std::max(1, k - 19));
    }
}

void TextCursor(Canvas& c) {
    c.FillBox(1, 1, 13, 3);
    c.FillBox(6, 4, 8, 21);
    c.Line(3, 21, 11, 21);
}

void SolarPanelCursor(Canvas& c) {
    c.Box(0, 0, 29, 19);
    for (int x = 7; x < 29; x += 7) {
        c.Line(x, 0, x, 19);
    }
    // Lines on rows 6 and 13 split the height into three rows of cells.
    for (int y = 6; y < 19; y += 7) {
        c.Line(0, y, 29, y);
    }
}

void ModuleCursor(Canvas& c) {
    c.Box(0, 0, 17, 29);
    c.Box(6, 10, 11, 19);
    c.FillBox(7, 11, 10, 14);
    // The holes mirror each other about the middle of the box: 4 and 13 about 8.5 across, 4 and 25
    // about 14.5 down.
    for (int x : {4, 13}) {
        c.Circle(x, 4, 1);
        c.Circle(x, 25, 1);
    }
}

void Cursor(std::vector<SymbolDef>& t, int id, int symbol) {
    // An entry of this kind has no size and no drawing function; it names another symbol by its id
    // instead. The drawn entries leave out that fifth value.
    t.push_back({id, 0, 0, nullptr, symbol});
}

} // namespace

void AddIconsAndCursors(std::vector<SymbolDef>& t) {
    t.push_back({711, 16, 16, AddIcon});
    t.push_back({712, 16, 16, RemoveIcon});
    t.push_back({829, 20, 20, DeleteButton});
    t.push_back({830, 20, 20, AddMeterButton});
    t.push_back({831, 20, 20, AddTransformerButton});
    // TurnArrow needs a second argument, which a drawing function in the table doesn't have, so a
    // lambda without captures fixes it for each direction.
    t.push_back({832, 16, 16, [](Canvas& c) { TurnArrow(c, true); }});
    t.push_back({833, 16, 16, [](Canvas& c) { TurnArrow(c, false); }});
    t.push_back({324, 30, 40, Emblem});

    // Cursors drawn for their tool.
    t.push_back({401, 19, 20, [](Canvas& c) { SocketCursor(c, 1); }});
    t.push_back({402, 19, 26, [](Canvas& c) { SocketCursor(c, 2); }});
    t.push_back({519, 19, 32, [](Canvas& c) { SocketCursor(c, 3); }});
    t.push_back({399, 25, 10, StraightWallCursor});
    t.push_back({400, 25, 25, RoundWallCursor});
    t.push_back({815, 25, 25, ClosedWallCursor});
    t.push_back({393, 22, 22, HatchedBoxCursor});
    t.push_back({409, 15, 25, TextCursor});
    t.push_back({843, 30, 20, SolarPanelCursor});
    t.push_back({794, 18, 30, ModuleCursor});

    // Cursors that show the symbol of the element their tool places.
    const int pairs[][2] = {
        {427, 430}, {428, 431}, {429, 432}, {707, 706}, {801, 800}, {643, 641}, {633, 813}, {538, 537}, {608, 540},
        {629, 630}, {632, 635}, {634, 636}, {654, 653}, {668, 666}, {646, 645}, {651, 649}, {657, 656}, {660, 659},
        {664, 662}, {671, 669}, {376, 377}, {378, 379}, {380, 381}, {383, 384}, {398, 397}, {396, 395}, {385, 386},
        {387, 388}, {390, 389}, {392, 391}, {403, 407}, {411, 412}, {722, 721}, {404, 405}, {413, 414}, {423, 421},
        {419, 476}, {513, 502}, {511, 480}, {512, 484}, {415, 515}, {517, 510}, {626, 625}, {628, 627}, {520, 488},
        {842, 530}, {844, 613}, {737, 747}, {462, 444}, {459, 441}, {461, 442}, {460, 443}, {465, 447}, {463, 445},
        {473, 456}, {472, 455}, {466, 458}, {469, 453}, {471, 454}, {618, 617}, {464, 446}, {468, 450}, {470, 451},
        {467, 452}, {474, 457}, {719, 720}, {846, 845}, {525, 524}, {816, 819}, {528, 529}, {724, 723}, {817, 820},
        {734, 823}, {527, 526}, {522, 521}, {795, 796}, {616, 534}, {532, 531}, {740, 751}, {782, 783}, {731, 756},
        {728, 757}, {729, 758}, {730, 759}, {733, 745}, {732, 760}, {744, 754}, {735, 761}, {738, 748}, {764, 763},
        {736, 746}, {739, 749}, {742, 752},
    };
    // The cursor id comes first in a pair, the symbol id second: {376, 377} lets cursor 376 show
    // the door that AddPlanSymbols enters as 377. Turning a pair round would add a second entry
    // for the symbol's id and none for the cursor.
    for (const auto& [cursor, symbol] : pairs) {
        Cursor(t, cursor, symbol);
    }
}

} // namespace symbolart
