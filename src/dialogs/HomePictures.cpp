/*
 * Draws the start page's pictures in code, each when it is first asked for, and keeps the bitmaps
 * for the rest of the run. HomePicture looks in its cache, then in the table that ties a number to
 * a size and a drawing function, and lets that function paint a fresh white bitmap. The drawing
 * functions work through the state of their context: a pen, brush or font holds until the next one
 * replaces it, so the order of calls decides how shapes look. The cache has no lock, so calls must
 * not overlap on several threads.
 */
#include "dialogs/HomePictures.h"

#include "platform/DeviceContext.h"

#include <array>
#include <map>
#include <string>

namespace {

using platform::DeviceContext;
using platform::Point;
using platform::Rect;

// The start page's ink and background, and two shades between them.
constexpr platform::Colour kInk = platform::Rgb(21, 66, 139);
// The same values as Home::kBackground, and the ink above has those of Home::kInk; a change of
// colours has to be made in both places.
constexpr platform::Colour kPale = platform::Rgb(188, 220, 252);
constexpr platform::Colour kMid = platform::Rgb(120, 160, 215);
constexpr platform::Colour kAccent = platform::Rgb(220, 120, 40);

using Drawing = void (*)(DeviceContext&, std::int32_t width, std::int32_t height);

struct PictureDef {
    std::int32_t id;
    // The size of the bitmap, not a scale: the coordinates in the drawing functions are largely
    // fixed, so a smaller size cuts the drawing off.
    std::int32_t width;
    std::int32_t height;
    Drawing draw;
};

void Ink(DeviceContext& dc, std::int32_t width = 1) {
    dc.SetPen(platform::Pen::Solid(kInk, width));
}

// Paints nothing itself; it sets the brush that the closed shapes after it are filled with.
void Fill(DeviceContext& dc, platform::Colour colour) {
    dc.SetBrush(platform::Brush::Solid(colour));
}

void Line(DeviceContext& dc, std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1) {
    dc.MoveTo(x0, y0);
    dc.LineTo(x1, y1);
}

// Font, colour and transparent background stay set afterwards; each context serves one picture
// only, so nothing is put back. The transparent mode lets the shape under the letters show.
void Label(DeviceContext& dc, std::int32_t x, std::int32_t y, std::int32_t height, bool bold,
           const std::wstring& text) {
    platform::Font font;
    font.height = height;
    font.weight = bold ? 700 : 400;
    dc.SetFont(font);
    dc.SetTextColour(kInk);
    dc.SetBackgroundMode(platform::BackgroundMode::Transparent);
    dc.TextOut(x, y, text);
}

// --- the tiles: a white card with a drawing of its page kind -------------------

void Card(DeviceContext& dc, std::int32_t width, std::int32_t height) {
    Ink(dc, 2);
    Fill(dc, platform::kWhite);
    dc.Rectangle({1, 1, width, height});
    Ink(dc);
}

void BoxTile(DeviceContext& dc, std::int32_t w, std::int32_t h) {
    Card(dc, w, h);
    Fill(dc, kPale);
    dc.Rectangle({22, 30, 120, 184});
    // Two rails of devices, each fed from the top.
    for (std::int32_t row = 0; row < 2; ++row) {
        // Devices start at 52 and 118 with their rail 8 above; the second row ends at 158, inside
        // the box that ends at 184.
        const std::int32_t top = 52 + row * 66;
        Line(dc, 28, top - 8, 114, top - 8);
        for (std::int32_t i = 0; i < 5; ++i) {
            const std::int32_t x = 30 + i * 17;
            Fill(dc, platform::kWhite);
            dc.Rectangle({x, top, x + 13, top + 40});
            Fill(dc, i == 0 ? kAccent : kInk);
            dc.Rectangle({x + 4, top + 14, x + 9, top + 24});
            Line(dc, x + 6, top - 8, x + 6, top);
        }
    }
}

void HomeAutomationTile(DeviceContext& dc, std::int32_t w, std::int32_t h) {
    Card(dc, w, h);
    // Modules on a rail, each with its status lights.
    Line(dc, 16, 60, 126, 60);
    for (std::int32_t i = 0; i < 3; ++i) {
        const std::int32_t x = 20 + i * 35;
        Fill(dc, kPale);
        // Filled over the rail drawn before, which therefore stays visible only in the gaps of 5
        // between modules and at its two ends.
        dc.Rectangle({x, 40, x + 30, 150});
        for (std::int32_t k = 0; k < 4; ++k) {
            // Shifts the accent from module to module: the first has it on lights 0 and 3, the
            // second on 2, the third on 1.
            Fill(dc, (i + k) % 3 == 0 ? kAccent : kInk);
            dc.Ellipse({x + 10, 75 + k * 16, x + 20, 85 + k * 16});
        }
    }
    // A bus line joining them.
    Ink(dc, 2);
    Line(dc, 20, 170, 125, 170);
    for (std::int32_t i = 0; i < 3; ++i) {
        Line(dc, 35 + i * 35, 150, 35 + i * 35, 170);
    }
}

void DesignTile(DeviceContext& dc, std::int32_t w, std::int32_t h) {
    Card(dc, w, h);
    // A cabinet front: a door frame with rows of module spaces.
    Fill(dc, platform::kWhite);
    Ink(dc, 2);
    dc.Rectangle({24, 26, 118, 188});
    Ink(dc);
    for (std::int32_t row = 0; row < 4; ++row) {
        const std::int32_t top = 38 + row * 37;
        Fill(dc, kPale);
        dc.Rectangle({32, top, 110, top + 26});
        // Dividers at 40, 52 and so on up to 100; the next, 112, would lie outside the row.
        for (std::int32_t x = 40; x < 110; x += 12) {
            Line(dc, x, top, x, top + 26);
        }
    }
}

void FloorPlanTile(DeviceContext& dc, std::int32_t w, std::int32_t h) {
    Card(dc, w, h);
    // Outer walls, an inner wall with a door and a window.
    Ink(dc, 5);
    dc.SetBrush(platform::Brush::Null());
    dc.Rectangle({20, 30, 122, 186});
    Ink(dc, 2);
    Line(dc, 20, 108, 80, 108);
    Line(dc, 100, 108, 122, 108);
    // Centred on (80, 108), where the left part of the wall stops. The radius of 20 equals the gap
    // up to 100, so the door's swing fits the opening.
    dc.Arc({60, 88, 100, 128}, {100, 108}, {80, 88});
    Ink(dc);
    Fill(dc, kPale);
    // The windows come after the walls, so their filling interrupts the thick line.
    dc.Rectangle({120, 60, 125, 90});
    dc.Rectangle({40, 183, 80, 189});
}

void SituationPlanTile(DeviceContext& dc, std::int32_t w, std::int32_t h) {
    Card(dc, w, h);
    // Two rooms with light points, socket outlets and a switch on one circuit.
    dc.SetBrush(platform::Brush::Null());
    Ink(dc, 2);
    dc.Rectangle({18, 28, 122, 186});
    Line(dc, 18, 108, 122, 108);
    Ink(dc);
    // The empty brush set above keeps the cross visible, since the circle is drawn over it.
    for (const Point p : {Point{50, 62}, Point{92, 140}}) {
        Line(dc, p.x - 8, p.y - 8, p.x + 9, p.y + 9);
        Line(dc, p.x + 8, p.y - 8, p.x - 9, p.y + 9);
        dc.Ellipse({p.x - 8, p.y - 8, p.x + 9, p.y + 9});
    }
    for (const Point p : {Point{100, 50}, Point{40, 150}}) {
        dc.Arc({p.x - 9, p.y - 9, p.x + 10, p.y + 10}, {p.x - 9, p.y}, {p.x + 9, p.y});
        Line(dc, p.x - 9, p.y, p.x + 10, p.y);
    }
    Fill(dc, kAccent);
    dc.Ellipse({60, 88, 70, 98});
    dc.SetPen(platform::Pen::Dashed(kMid));
    // Both lines run from the switch to the edge of a light point: 70 is 62 + 8, and 132 is 140 -
    // 8.
    Line(dc, 65, 93, 50, 70);
    Line(dc, 65, 98, 92, 132);
}

void SingleLineTile(DeviceContext& dc, std::int32_t w, std::int32_t h) {
    Card(dc, w, h);
    // A feed down the middle with branches to circuits.
    Ink(dc, 2);
    Line(dc, 71, 22, 71, 190);
    Ink(dc);
    for (std::int32_t i = 0; i < 4; ++i) {
        const std::int32_t y = 44 + i * 38;
        Line(dc, 71, y, 112, y);
        // Set in each round, because the circle at the end of the branch leaves the empty brush
        // behind.
        Fill(dc, i == 1 ? kAccent : kPale);
        dc.Rectangle({84, y - 6, 98, y + 7});
        dc.SetBrush(platform::Brush::Null());
        dc.Ellipse({110, y - 5, 121, y + 6});
    }
    Fill(dc, kInk);
    dc.Polygon({{63, 22}, {80, 22}, {71, 34}});
}

void TableTile(DeviceContext& dc, std::int32_t w, std::int32_t h) {
    Card(dc, w, h);
    Fill(dc, kPale);
    dc.Rectangle({18, 30, 124, 48});
    // With the pale brush still set, the outer frame would fill the whole table instead of the
    // header alone.
    dc.SetBrush(platform::Brush::Null());
    dc.Rectangle({18, 30, 124, 186});
    for (std::int32_t y = 48; y < 186; y += 17) {
        Line(dc, 18, y, 124, y);
    }
    for (std::int32_t x : {48, 86}) {
        Line(dc, x, 30, x, 186);
    }
}

// --- the row icons -------------------------------------------------------------

void ProjectIcon(DeviceContext& dc, std::int32_t, std::int32_t) {
    // A folder.
    Ink(dc);
    Fill(dc, kPale);
    dc.Polygon({{2, 6}, {11, 6}, {14, 9}, {26, 9}, {26, 24}, {2, 24}});
    Line(dc, 2, 12, 26, 12);
}

void GettingStartedIcon(DeviceContext& dc, std::int32_t, std::int32_t) {
    // A flag on its pole.
    Ink(dc, 2);
    Line(dc, 7, 3, 7, 27);
    Ink(dc);
    Fill(dc, kAccent);
    dc.Polygon({{8, 4}, {24, 9}, {8, 15}});
}

void VideoIcon(DeviceContext& dc, std::int32_t, std::int32_t) {
    // A screen with a play sign.
    Ink(dc);
    Fill(dc, kPale);
    dc.Rectangle({2, 5, 27, 24});
    Fill(dc, kInk);
    dc.Polygon({{11, 9}, {20, 14}, {11, 19}});
}

void VideosIcon(DeviceContext& dc, std::int32_t, std::int32_t) {
    // A strip of film.
    Ink(dc);
    Fill(dc, kPale);
    dc.Rectangle({3, 3, 26, 26});
    Fill(dc, kInk);
    // Four holes along each edge, at 5, 10, 15 and 20.
    for (std::int32_t y = 5; y < 24; y += 5) {
        dc.Rectangle({5, y, 8, y + 3});
        dc.Rectangle({21, y, 24, y + 3});
    }
    Line(dc, 10, 14, 19, 14);
}

void ManualIcon(DeviceContext& dc, std::int32_t, std::int32_t) {
    // An open book.
    Ink(dc);
    Fill(dc, platform::kWhite);
    dc.Polygon({{14, 7}, {2, 4}, {2, 25}, {14, 28}});
    dc.Polygon({{14, 7}, {26, 4}, {26, 25}, {14, 28}});
    for (std::int32_t y = 11; y < 24; y += 4) {
        // The text lines on both pages slope down towards the spine at x 14, as the page edges do.
        Line(dc, 5, y - 2, 11, y);
        Line(dc, 17, y, 23, y - 2);
    }
}

// --- the tips --------------------------------------------------------------------

void SelectionTip(DeviceContext& dc, std::int32_t w, std::int32_t h) {
    Card(dc, w, h);
    // The CTRL key, a mouse, and three elements numbered in the order of selection.
    Fill(dc, kPale);
    dc.Rectangle({16, 34, 86, 74});
    Label(dc, 28, 44, 18, true, L"CTRL");
    Line(dc, 97, 54, 109, 54);
    Line(dc, 103, 48, 103, 60);
    Fill(dc, platform::kWhite);
    dc.Ellipse({120, 22, 160, 86});
    Line(dc, 120, 46, 160, 46);
    Line(dc, 140, 22, 140, 46);
    for (std::int32_t i = 0; i < 3; ++i) {
        const std::int32_t x = 200 + i * 58;
        Fill(dc, i == 0 ? kAccent : kPale);
        dc.Ellipse({x, 36, x + 34, 70});
        Label(dc, x + 12, 44, 16, true, std::to_wstring(i + 1));
        // The dash joins this circle to the one before, whose right edge lies at x - 58 + 34 = x -
        // 24. The solid pen is then put back for the next outline.
        if (i > 0) {
            dc.SetPen(platform::Pen::Dashed(kMid));
            Line(dc, x - 24, 53, x, 53);
            Ink(dc);
        }
    }
}

// A table with a header, one row picked and its description being edited.
void DescriptionTip(DeviceContext& dc, std::int32_t w, std::int32_t h, const wchar_t* header) {
    Card(dc, w, h);
    Fill(dc, kPale);
    dc.Rectangle({12, 12, w - 12, 32});
    Label(dc, 110, 14, 14, true, header);
    dc.SetBrush(platform::Brush::Null());
    dc.Rectangle({12, 12, w - 12, 96});
    for (std::int32_t y = 53; y < 96; y += 21) {
        Line(dc, 12, y, w - 12, y);
    }
    Line(dc, 100, 12, 100, 96);
    Fill(dc, platform::Rgb(255, 236, 200));
    // Starts one unit inside the lines at 100 and 53, so the highlight leaves the grid standing.
    dc.Rectangle({101, 54, w - 13, 74});
    Fill(dc, kInk);
    // Placed from the right edge, so the pointer keeps its distance to that edge at other widths.
    dc.Polygon({{w - 60, 60}, {w - 60, 80}, {w - 54, 75}, {w - 50, 84}, {w - 47, 82}, {w - 51, 73}, {w - 44, 73}});
}

// A Drawing takes no text, so each language has its own small function that supplies the word.
void DescriptionTipNl(DeviceContext& dc, std::int32_t w, std::int32_t h) {
    DescriptionTip(dc, w, h, L"Beschrijving");
}
void DescriptionTipEn(DeviceContext& dc, std::int32_t w, std::int32_t h) {
    DescriptionTip(dc, w, h, L"Description");
}
void DescriptionTipFr(DeviceContext& dc, std::int32_t w, std::int32_t h) {
    DescriptionTip(dc, w, h, L"Description");
}

// A context menu opened on an element, with its adjust command picked.
void ContextMenuTip(DeviceContext& dc, std::int32_t w, std::int32_t h, const wchar_t* adjust) {
    Card(dc, w, h);
    Fill(dc, kPale);
    dc.Ellipse({24, 30, 64, 70});
    Line(dc, 30, 36, 58, 64);
    Line(dc, 58, 36, 30, 64);
    Fill(dc, platform::kWhite);
    dc.Rectangle({90, 10, 260, 99});
    for (std::int32_t i = 0; i < 4; ++i) {
        const std::int32_t y = 14 + i * 21;
        if (i == 2) {
            Fill(dc, kPale);
            dc.Rectangle({93, y, 257, y + 19});
            Label(dc, 102, y + 2, 14, true, adjust);
        } else {
            Line(dc, 102, y + 10, 102 + 90 - i * 12, y + 10);
        }
    }
    Fill(dc, kInk);
    dc.Polygon({{60, 62}, {60, 82}, {66, 77}, {70, 86}, {73, 84}, {69, 75}, {76, 75}});
}

void ContextMenuTipNl(DeviceContext& dc, std::int32_t w, std::int32_t h) {
    ContextMenuTip(dc, w, h, L"Aanpassen");
}
void ContextMenuTipEn(DeviceContext& dc, std::int32_t w, std::int32_t h) {
    ContextMenuTip(dc, w, h, L"Adjust");
}
void ContextMenuTipFr(DeviceContext& dc, std::int32_t w, std::int32_t h) {
    ContextMenuTip(dc, w, h, L"Ajuster");
}

// Searched by number, so the order is free and gaps are allowed: 864 and 865 have no picture. The
// picture numbers used in Home.cpp must appear here, or HomePicture answers with the empty bitmap.
constexpr std::array kPictures = {
    PictureDef{852, 29, 29, ProjectIcon},         PictureDef{853, 29, 29, GettingStartedIcon},
    PictureDef{854, 29, 29, VideoIcon},           PictureDef{855, 29, 29, VideosIcon},
    PictureDef{856, 29, 30, ManualIcon},          PictureDef{857, 142, 214, SingleLineTile},
    PictureDef{858, 142, 214, BoxTile},           PictureDef{859, 142, 214, HomeAutomationTile},
    PictureDef{860, 142, 214, DesignTile},        PictureDef{861, 142, 214, FloorPlanTile},
    PictureDef{862, 141, 214, SituationPlanTile}, PictureDef{863, 142, 214, TableTile},
    PictureDef{866, 371, 109, SelectionTip},      PictureDef{867, 414, 109, DescriptionTipNl},
    PictureDef{868, 401, 109, ContextMenuTipNl},  PictureDef{869, 375, 109, ContextMenuTipEn},
    PictureDef{870, 376, 109, ContextMenuTipFr},  PictureDef{871, 414, 109, DescriptionTipEn},
    PictureDef{872, 414, 109, DescriptionTipFr},
};

const PictureDef* Find(std::int32_t id) {
    for (const PictureDef& def : kPictures) {
        if (def.id == id) {
            return &def;
        }
    }
    return nullptr;
}

} // namespace

const platform::Bitmap& HomePicture(std::int32_t id) {
    // Map nodes never move, so a returned picture stays where it is.
    static std::map<std::int32_t, platform::Bitmap> drawn;
    // Shared by all unknown numbers, which are not entered in the cache and so are searched for
    // again each time.
    static const platform::Bitmap none;
    auto it = drawn.find(id);
    if (it != drawn.end()) {
        return it->second;
    }
    const PictureDef* def = Find(id);
    if (def == nullptr) {
        return none;
    }
    // The bitmap is put in its final place in the map before the context opens on it, so the
    // drawing goes straight into the cached one.
    platform::Bitmap& picture = drawn[id];
    picture = platform::Bitmap(def->width, def->height, platform::kWhite);
    DeviceContext dc(picture);
    def->draw(dc, def->width, def->height);
    return picture;
}

// Answers from the table alone, so asking for a size draws nothing; an unknown number gives a
// default Size.
platform::Size HomePictureSize(std::int32_t id) {
    const PictureDef* def = Find(id);
    return def == nullptr ? platform::Size{} : platform::Size{def->width, def->height};
}
