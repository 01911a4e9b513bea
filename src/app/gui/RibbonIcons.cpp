/*
 * Turns a ribbon element's picture into a square bitmap, either from a stored symbol or from a
 * glyph drawn with vector shapes. RibbonIcon is the entry: it looks in its cache first and, on a
 * miss, calls SymbolIcon or GlyphIcon. Glyphs are laid out on a grid of 32 by 32 units and scaled
 * to the asked size, so the drawing helpers work in grid units, not pixels. For a themed picture
 * RibbonIcon calls itself for the plain one, which is then cached too, and passes the result
 * through Inked to be recoloured pixel by pixel.
 */
#include "app/gui/RibbonIcons.h"

#include "common/SymbolResources.h"

#include <wx/brush.h>
#include <wx/font.h>
#include <wx/graphics.h>
#include <wx/image.h>
#include <wx/pen.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <utility>

namespace {

// The values matter to Inked as well: this one is dark and colourless enough to be swapped for the
// theme's ink, while kPaper and kGrey are too light for that and stay as drawn.
const wxColour kInk(40, 40, 40);
const wxColour kPaper(255, 255, 255);
const wxColour kBlue(40, 100, 190);
const wxColour kGreen(40, 150, 60);
const wxColour kRed(200, 40, 40);
const wxColour kYellow(240, 190, 50);
const wxColour kGrey(150, 150, 150);

// A symbol drawn black on white becomes ink with the white taken out: each
// pixel's alpha is how far its darkest channel lies below white, and its
// colour is what it shows over white at that alpha.
wxImage Transparent(const platform::Bitmap& bitmap) {
    // A grey pixel of 155 gets alpha 100 and colour 0, which over white gives 155 again. A pale
    // red of (255, 200, 200) gets alpha 55 and becomes pure red.
    const int width = bitmap.Width();
    const int height = bitmap.Height();
    wxImage image(width, height);
    image.InitAlpha();
    const std::vector<std::uint8_t> rgb = bitmap.ToRgb();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Three bytes a pixel, rows following each other without padding. The cast comes first
            // so that the product is worked out in size_t.
            const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 3;
            const int r = rgb[i];
            const int g = rgb[i + 1];
            const int b = rgb[i + 2];
            const int alpha = 255 - std::min({r, g, b});
            auto channel = [alpha](int v) {
                // Pure white has alpha 0 and would divide by zero, so it is stored as black that
                // is fully see-through.
                return alpha == 0 ? 0 : std::clamp((v - 255 + alpha) * 255 / alpha, 0, 255);
            };
            image.SetRGB(x, y, static_cast<unsigned char>(channel(r)), static_cast<unsigned char>(channel(g)),
                         static_cast<unsigned char>(channel(b)));
            image.SetAlpha(x, y, static_cast<unsigned char>(alpha));
        }
    }
    return image;
}

// The symbol fitted into the square with its proportions kept, centred.
wxBitmap SymbolIcon(std::int32_t id, int size) {
    const platform::Bitmap symbol = LoadSymbolResource(id);
    // Leaving here also keeps an empty picture away from the divisions by width and height below.
    if (symbol.IsEmpty()) {
        return wxNullBitmap;
    }
    wxImage image = Transparent(symbol);
    // The tighter side decides: a 64 by 32 symbol in a square of 32 has ratios 0.5 and 1, so it
    // becomes 32 by 16.
    const double scale =
        std::min(static_cast<double>(size) / image.GetWidth(), static_cast<double>(size) / image.GetHeight());
    // A very flat symbol could round to nothing, as 100 by 1 does at size 16 (height 0.16), and an
    // image cannot be scaled to a side of 0, hence at least one pixel.
    const int width = std::max(1, static_cast<int>(std::lround(image.GetWidth() * scale)));
    const int height = std::max(1, static_cast<int>(std::lround(image.GetHeight() * scale)));
    image.Rescale(width, height, wxIMAGE_QUALITY_HIGH);
    // Only the canvas grows here, not the picture. The 32 by 16 example lands 8 pixels down; an
    // odd remainder leaves the extra pixel at the right or bottom.
    image.Resize(wxSize(size, size), wxPoint((size - width) / 2, (size - height) / 2));
    return wxBitmap(image);
}

// Joins the points with straight lines in the order given. The first point has to start the
// subpath before a line can be added. Closing adds the edge back to the start, as the filled
// outlines want; open paths are for strokes.
wxGraphicsPath Path(wxGraphicsContext& gc, std::initializer_list<std::pair<double, double>> points, bool close) {
    wxGraphicsPath path = gc.CreatePath();
    bool first = true;
    for (const auto& [x, y] : points) {
        if (first) {
            path.MoveToPoint(x, y);
            first = false;
        } else {
            path.AddLineToPoint(x, y);
        }
    }
    if (close) {
        path.CloseSubpath();
    }
    return path;
}

// Paints the inside and the outline in one call. wxPen takes a whole width here, so the default of
// 1.5 is rounded to 2. The brush and pen stay set in the context afterwards, so code that draws
// directly must set its own first.
void Fill(wxGraphicsContext& gc, const wxGraphicsPath& path, const wxColour& fill, const wxColour& line,
          double width = 1.5) {
    gc.SetBrush(wxBrush(fill));
    gc.SetPen(wxPen(line, static_cast<int>(std::lround(width))));
    gc.DrawPath(path);
}

// Unlike Fill, this keeps fractional widths such as 1.2 or 3.5. The round caps reach half a width
// beyond both end points, which callers have to allow for when lines end near an edge. It replaces
// the context's pen but leaves the brush.
void Stroke(wxGraphicsContext& gc, const wxGraphicsPath& path, const wxColour& line, double width) {
    gc.SetPen(gc.CreatePen(wxGraphicsPenInfo(line).Width(width).Cap(wxCAP_ROUND).Join(wxJOIN_ROUND)));
    gc.StrokePath(path);
}

// A sheet of paper with a folded corner.
void Page(wxGraphicsContext& gc, double left = 7, double top = 3, double right = 25, double bottom = 29) {
    // The top right corner is cut off 6 units along both sides: with the default edges the slant
    // runs from (19, 3) to (25, 9).
    Fill(gc, Path(gc, {{left, top}, {right - 6, top}, {right, top + 6}, {right, bottom}, {left, bottom}}, true), kPaper,
         kInk);
    // The flap is an open line through the inner corner, (19, 3) to (19, 9) to (25, 9) by default;
    // together with the slant it closes the small triangle.
    Stroke(gc, Path(gc, {{right - 6, top}, {right - 6, top + 6}, {right, top + 6}}, false), kInk, 1.2);
}

// Lines are 10 units long and 4 apart, whatever the page, so the caller picks a count that fits:
// from 12, four lines lie at 12, 16, 20 and 24, above a page bottom of 29.
void TextLines(wxGraphicsContext& gc, double left, double top, int count) {
    for (int i = 0; i < count; ++i) {
        Stroke(gc, Path(gc, {{left, top + i * 4.0}, {left + 10, top + i * 4.0}}, false), kGrey, 1.5);
    }
}

// The radius is measured along the axes, not along the strokes: r of 5 around (21, 22) spans 16 to
// 26 and 17 to 27, plus the round caps.
void Cross(wxGraphicsContext& gc, double cx, double cy, double r, const wxColour& colour, double width) {
    Stroke(gc, Path(gc, {{cx - r, cy - r}, {cx + r, cy + r}}, false), colour, width);
    Stroke(gc, Path(gc, {{cx - r, cy + r}, {cx + r, cy - r}}, false), colour, width);
}

// An arrow from (x1, y) to (x2, y) with its head at x2.
void HorizontalArrow(wxGraphicsContext& gc, double x1, double x2, double y, const wxColour& colour) {
    // The sign lets one set of offsets serve both directions. From 14 to 30 the shaft stops at 27
    // and the head spans 24 to 30; from 16 to 2 the shaft stops at 5 and the head spans 8 to 2.
    // Stopping short keeps the shaft's round cap from showing beyond the tip.
    const double dir = x2 > x1 ? 1 : -1;
    Stroke(gc, Path(gc, {{x1, y}, {x2 - dir * 3, y}}, false), colour, 3);
    Fill(gc, Path(gc, {{x2, y}, {x2 - dir * 6, y - 5}, {x2 - dir * 6, y + 5}}, true), colour, colour, 1);
}

// Painted back to front: the body with its cut corner, then two white areas, then the dark slot,
// which has to come after the white it lies on.
void Floppy(wxGraphicsContext& gc) {
    Fill(gc, Path(gc, {{5, 4}, {24, 4}, {28, 8}, {28, 28}, {5, 28}}, true), kBlue, kInk);
    gc.SetBrush(wxBrush(kPaper));
    // Without this the rectangles would get the outline that Fill has just left in the context.
    gc.SetPen(*wxTRANSPARENT_PEN);
    gc.DrawRectangle(9, 4, 14, 9);
    gc.DrawRectangle(9, 18, 15, 10);
    gc.SetBrush(wxBrush(kInk));
    gc.DrawRectangle(18, 5.5, 3, 6);
}

// The ellipse call wants the top left corner and the size, hence the conversion. The 2 unit pen is
// centred on the edge, so the disc shows 1 unit beyond r.
void Circle(wxGraphicsContext& gc, double cx, double cy, double r, const wxColour& fill, const wxColour& line) {
    gc.SetBrush(wxBrush(fill));
    gc.SetPen(wxPen(line, 2));
    gc.DrawEllipse(cx - r, cy - r, 2 * r, 2 * r);
}

// Centres the text on (cx, cy) by its measured extent. The font has to be set first, as the
// context measures with its current font. The height goes in as the font's size and loses any
// fraction.
void Letters(wxGraphicsContext& gc, const wxString& text, double cx, double cy, double height, const wxColour& colour) {
    gc.SetFont(wxFont(wxFontInfo(static_cast<int>(height)).Bold().Family(wxFONTFAMILY_SWISS)), colour);
    double width = 0;
    double textHeight = 0;
    gc.GetTextExtent(text, &width, &textHeight);
    gc.DrawText(text, cx - width / 2, cy - textHeight / 2);
}

// Both arrows share a half circle of radius 9 around (16, 19) that passes over the top, since y
// grows downwards. The left one runs clockwise from pi to two pi, the right one anticlockwise from
// 0 to pi, so both start at the side that carries the head.
void CurvedArrow(wxGraphicsContext& gc, bool left) {
    const double dir = left ? 1 : -1;
    const double cx = 16;
    wxGraphicsPath arc = gc.CreatePath();
    arc.AddArc(cx, 19, 9, left ? M_PI : 0, left ? 2 * M_PI : M_PI, left);
    Stroke(gc, arc, kBlue, 3.5);
    // The tip's x is 7 for the left arrow and 25 for the right, the arc's starting side; the head
    // points down there and covers the arc's end.
    const double tipX = cx - dir * 9;
    Fill(gc, Path(gc, {{tipX - 6, 15}, {tipX + 6, 15}, {tipX, 24}}, true), kBlue, kBlue, 1);
}

// Draws one glyph on the 32 unit grid, later shapes covering earlier ones, so the order within a
// case matters. There is no default branch: a value without a case draws nothing and yields a
// fully see-through icon, so a new glyph needs its case here.
void DrawGlyph(wxGraphicsContext& gc, RibbonGlyph glyph) {
    switch (glyph) {
    case RibbonGlyph::New:
        Page(gc);
        Circle(gc, 22, 22, 6, kGreen, kGreen);
        Stroke(gc, Path(gc, {{22, 18.5}, {22, 25.5}}, false), kPaper, 2);
        Stroke(gc, Path(gc, {{18.5, 22}, {25.5, 22}}, false), kPaper, 2);
        break;
    case RibbonGlyph::Open:
        Fill(gc, Path(gc, {{3, 8}, {12, 8}, {14, 11}, {27, 11}, {27, 26}, {3, 26}}, true), kYellow, kInk);
        // The lighter front flap goes over the back of the folder and shares its bottom edge at
        // 26.
        Fill(gc, Path(gc, {{3, 26}, {8, 15}, {30, 15}, {27, 26}}, true), wxColour(250, 215, 110), kInk);
        break;
    case RibbonGlyph::Save:
        Floppy(gc);
        break;
    case RibbonGlyph::SaveAs:
        Floppy(gc);
        Stroke(gc, Path(gc, {{16, 27}, {28, 15}}, false), kYellow, 4);
        Stroke(gc, Path(gc, {{14, 29}, {16, 27}}, false), kInk, 2);
        break;
    case RibbonGlyph::Close:
        Page(gc);
        Cross(gc, 21, 22, 5, kRed, 3);
        break;
    case RibbonGlyph::Delete:
        Cross(gc, 16, 16, 10, kRed, 5);
        break;
    case RibbonGlyph::Export:
        Page(gc, 3, 3, 19, 29);
        TextLines(gc, 6, 12, 3);
        HorizontalArrow(gc, 14, 30, 22, kGreen);
        break;
    case RibbonGlyph::Import:
        Page(gc, 13, 3, 29, 29);
        TextLines(gc, 16, 12, 3);
        HorizontalArrow(gc, 2, 19, 22, kBlue);
        break;
    case RibbonGlyph::Print:
        Fill(gc, Path(gc, {{9, 3}, {23, 3}, {23, 12}, {9, 12}}, true), kPaper, kInk);
        Fill(gc, Path(gc, {{3, 11}, {29, 11}, {29, 23}, {3, 23}}, true), kGrey, kInk);
        // The sheet coming out is drawn after the printer's body so that it covers the body from
        // 19 to 23; the sheet going in is drawn before and disappears behind it at 11.
        Fill(gc, Path(gc, {{8, 19}, {24, 19}, {24, 29}, {8, 29}}, true), kPaper, kInk);
        TextLines(gc, 11, 22.5, 2);
        break;
    case RibbonGlyph::Preview:
        Page(gc, 4, 3, 22, 29);
        TextLines(gc, 7, 11, 3);
        Circle(gc, 19, 19, 6, wxColour(200, 225, 250), kInk);
        Stroke(gc, Path(gc, {{23.5, 23.5}, {29, 29}}, false), kInk, 3.5);
        break;
    case RibbonGlyph::Document:
        Page(gc);
        TextLines(gc, 10, 12, 4);
        break;
    case RibbonGlyph::Installation:
        Fill(gc, Path(gc, {{18, 2}, {7, 18}, {15, 18}, {12, 30}, {25, 12}, {17, 12}}, true), kYellow, kInk);
        break;
    case RibbonGlyph::List:
        Page(gc);
        for (int i = 0; i < 4; ++i) {
            gc.SetBrush(wxBrush(kBlue));
            // Set again in each round because the Stroke below replaces the pen, which would
            // otherwise outline the next bullet.
            gc.SetPen(*wxTRANSPARENT_PEN);
            gc.DrawRectangle(10, 10.5 + i * 4.5, 2.5, 2.5);
            Stroke(gc, Path(gc, {{14.5, 11.75 + i * 4.5}, {21, 11.75 + i * 4.5}}, false), kGrey, 1.5);
        }
        break;
    case RibbonGlyph::Company:
        Fill(gc, Path(gc, {{5, 29}, {5, 9}, {18, 4}, {18, 29}}, true), wxColour(190, 120, 80), kInk);
        Fill(gc, Path(gc, {{18, 29}, {18, 13}, {28, 13}, {28, 29}}, true), wxColour(170, 170, 190), kInk);
        for (int row = 0; row < 4; ++row) {
            gc.SetBrush(wxBrush(kPaper));
            gc.SetPen(*wxTRANSPARENT_PEN);
            gc.DrawRectangle(8, 11 + row * 4.5, 3, 2.5);
            gc.DrawRectangle(13, 11 + row * 4.5, 3, 2.5);
        }
        break;
    case RibbonGlyph::Help:
        Circle(gc, 16, 16, 12, kBlue, kBlue);
        Letters(gc, "?", 16, 16, 16, kPaper);
        break;
    case RibbonGlyph::Info:
        Circle(gc, 16, 16, 12, kBlue, kBlue);
        Letters(gc, "i", 16, 16, 16, kPaper);
        break;
    case RibbonGlyph::Select:
        Page(gc, 11, 2, 27, 22);
        // The second page overlaps the first and is filled with paper, so it hides that part of
        // it.
        Page(gc, 5, 9, 21, 29);
        Fill(gc, Path(gc, {{8, 14}, {18, 14}, {18, 18}, {8, 18}}, true), kBlue, kBlue, 1);
        TextLines(gc, 8, 22, 2);
        break;
    case RibbonGlyph::Undo:
        CurvedArrow(gc, true);
        break;
    case RibbonGlyph::Redo:
        CurvedArrow(gc, false);
        break;
    case RibbonGlyph::LooseElements:
        Circle(gc, 8, 16, 5, kPaper, kInk);
        Circle(gc, 24, 16, 5, kPaper, kInk);
        Stroke(gc, Path(gc, {{13, 16}, {15, 16}}, false), kInk, 2);
        Stroke(gc, Path(gc, {{17, 16}, {19, 16}}, false), kInk, 2);
        Cross(gc, 16, 7, 3, kRed, 2.5);
        break;
    case RibbonGlyph::Numbers:
        gc.SetBrush(wxBrush(kPaper));
        gc.SetPen(wxPen(kInk, 1));
        gc.DrawRoundedRectangle(2, 7, 28, 18, 3);
        Letters(gc, "123", 16, 16, 11, kBlue);
        break;
    case RibbonGlyph::Labels:
        Fill(gc, Path(gc, {{3, 10}, {22, 10}, {29, 16}, {22, 22}, {3, 22}}, true), kYellow, kInk);
        Circle(gc, 22, 16, 1.8, kPaper, kInk);
        TextLines(gc, 6, 14, 2);
        break;
    case RibbonGlyph::Calibrate:
        Fill(gc, Path(gc, {{2, 11}, {30, 11}, {30, 21}, {2, 21}}, true), kYellow, kInk);
        for (int i = 0; i < 7; ++i) {
            // Seven marks from 5 to 27.8, inside the ruler's 2 to 30; the even ones run down to 17
            // and the odd ones to 14.5.
            const double x = 5 + i * 3.8;
            Stroke(gc, Path(gc, {{x, 11}, {x, i % 2 == 0 ? 17.0 : 14.5}}, false), kInk, 1.2);
        }
        break;
    case RibbonGlyph::HorizontalVertical:
        HorizontalArrow(gc, 16, 30, 16, kInk);
        HorizontalArrow(gc, 16, 2, 16, kInk);
        Stroke(gc, Path(gc, {{16, 5}, {16, 27}}, false), kInk, 3);
        Fill(gc, Path(gc, {{16, 2}, {11, 8}, {21, 8}}, true), kInk, kInk, 1);
        Fill(gc, Path(gc, {{16, 30}, {11, 24}, {21, 24}}, true), kInk, kInk, 1);
        break;
    case RibbonGlyph::Background:
        Fill(gc, Path(gc, {{3, 5}, {29, 5}, {29, 27}, {3, 27}}, true), wxColour(200, 225, 250), kInk);
        Fill(gc, Path(gc, {{4, 26}, {12, 14}, {18, 21}, {22, 17}, {28, 26}}, true), kGreen, kGreen, 1);
        Circle(gc, 22, 11, 3, kYellow, kYellow);
        break;
    case RibbonGlyph::PositionPad:
        gc.SetBrush(wxBrush(kPaper));
        gc.SetPen(wxPen(kInk, 1));
        gc.DrawRoundedRectangle(3, 3, 26, 26, 4);
        Fill(gc, Path(gc, {{16, 5}, {12, 10}, {20, 10}}, true), kInk, kInk, 1);
        Fill(gc, Path(gc, {{16, 27}, {12, 22}, {20, 22}}, true), kInk, kInk, 1);
        Fill(gc, Path(gc, {{5, 16}, {10, 12}, {10, 20}}, true), kInk, kInk, 1);
        Fill(gc, Path(gc, {{27, 16}, {22, 12}, {22, 20}}, true), kInk, kInk, 1);
        Circle(gc, 16, 16, 2.5, kBlue, kBlue);
        break;
    case RibbonGlyph::Previous:
        Fill(gc, Path(gc, {{6, 16}, {24, 5}, {24, 27}}, true), kGreen, kInk);
        break;
    case RibbonGlyph::Next:
        Fill(gc, Path(gc, {{26, 16}, {8, 5}, {8, 27}}, true), kGreen, kInk);
        break;
    case RibbonGlyph::ClearAll:
        Page(gc);
        TextLines(gc, 10, 12, 4);
        Cross(gc, 20, 21, 6, kRed, 3.5);
        break;
    // The braces give the path its own scope; without them the later case labels would jump over
    // its initialisation, which C++ does not allow.
    case RibbonGlyph::Reset: {
        wxGraphicsPath arc = gc.CreatePath();
        // Runs clockwise from 0.3 to 0.6 short of a full turn, leaving a gap of 0.9 radians on the
        // right. It ends near (24, 10), under the arrowhead drawn next.
        arc.AddArc(16, 16, 10, 0.3, 2 * M_PI - 0.6, true);
        Stroke(gc, arc, kBlue, 3.5);
        Fill(gc, Path(gc, {{25, 6}, {27, 15}, {19, 12}}, true), kBlue, kBlue, 1);
        break;
    }
    case RibbonGlyph::Building:
        Fill(gc, Path(gc, {{4, 15}, {16, 4}, {28, 15}}, true), kRed, kInk);
        Fill(gc, Path(gc, {{7, 15}, {25, 15}, {25, 29}, {7, 29}}, true), wxColour(235, 225, 200), kInk);
        Fill(gc, Path(gc, {{13, 29}, {13, 21}, {19, 21}, {19, 29}}, true), wxColour(150, 100, 60), kInk);
        break;
    case RibbonGlyph::Video:
        Fill(gc, Path(gc, {{3, 7}, {29, 7}, {29, 25}, {3, 25}}, true), kInk, kInk);
        Fill(gc, Path(gc, {{13, 11}, {22, 16}, {13, 21}}, true), kPaper, kPaper, 1);
        break;
    }
}

wxBitmap GlyphIcon(RibbonGlyph glyph, int size) {
    wxImage image(size, size);
    image.InitAlpha();
    // InitAlpha makes the image opaque, so the alpha is cleared by hand; otherwise everything left
    // undrawn would show as solid background.
    std::fill_n(image.GetAlpha(), static_cast<std::size_t>(size) * size, static_cast<unsigned char>(0));
    {
        std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(image));
        if (!gc) {
            return wxNullBitmap;
        }
        gc->SetAntialiasMode(wxANTIALIAS_DEFAULT);
        gc->Scale(size / 32.0, size / 32.0);
        DrawGlyph(*gc, glyph);
    } // the image takes the drawing when the context goes
    return wxBitmap(image);
}

// The contrast of two colours as the accessibility guidelines define it,
// from 1 (alike) to 21 (black on white).
double Contrast(const wxColour& a, const wxColour& b) {
    // The three weights add up to 1, so white has luminance 1 and black 0.
    auto luminance = [](const wxColour& c) {
        auto linear = [](unsigned char channel) {
            const double v = channel / 255.0;
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(c.Red()) + 0.7152 * linear(c.Green()) + 0.0722 * linear(c.Blue());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    // The lighter colour goes on top, so the order of the arguments does not matter. The added
    // 0.05 keeps black from dividing by zero: white on black is 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Draws the dark strokes of a picture, black or dark grey without a colour
// of their own, in the ink, each pixel keeping its coverage; a colour that
// does not stand out from the ground by 3:1 is made lighter until it does.
// White paper, light greys and what is see-through stay.
wxBitmap Inked(const wxBitmap& picture, const wxColour& ink, const wxColour& ground) {
    // A pixel counts as a dark stroke when its brightest channel is below 110 and its channels
    // differ by less than 40. So (40, 40, 40) takes the ink, a grey of 150 is left alone, and (40,
    // 100, 190), with a spread of 150, is treated as a colour.
    constexpr int kDarkest = 110;
    constexpr int kGreyish = 40;
    constexpr double kStandsOut = 3.0;
    wxImage image = picture.ConvertToImage();
    // The loop reads the alpha of every pixel, so a picture without any gets an opaque one first.
    if (!image.HasAlpha()) {
        image.InitAlpha();
    }
    // Remembers the result for each source colour during this call, so the contrast is not worked
    // out again for every pixel of an area.
    std::map<std::uint32_t, wxColour> lightened;
    const int pixels = image.GetWidth() * image.GetHeight();
    unsigned char* rgb = image.GetData();
    const unsigned char* alpha = image.GetAlpha();
    for (int i = 0; i < pixels; ++i, rgb += 3) {
        if (alpha[i] == 0) {
            continue;
        }
        const int high = std::max({rgb[0], rgb[1], rgb[2]});
        const int low = std::min({rgb[0], rgb[1], rgb[2]});
        wxColour colour(rgb[0], rgb[1], rgb[2]);
        if (high < kDarkest && high - low < kGreyish) {
            colour = ink;
        } else if (ground.IsOk() && high - low >= kGreyish) {
            // Packs the channels into one number, so (40, 100, 190) becomes 0x2864BE.
            const std::uint32_t key = (std::uint32_t{rgb[0]} << 16) | (std::uint32_t{rgb[1]} << 8) | rgb[2];
            auto [at, added] = lightened.try_emplace(key, colour);
            // Runs just for a colour seen for the first time. Each step moves it a tenth of the
            // way to white; on a light ground 3:1 may stay out of reach, so 20 steps is the limit.
            for (int step = 0; added && step < 20 && Contrast(at->second, ground) < kStandsOut; ++step) {
                at->second = at->second.ChangeLightness(110);
            }
            colour = at->second;
        }
        rgb[0] = colour.Red();
        rgb[1] = colour.Green();
        rgb[2] = colour.Blue();
    }
    return wxBitmap(image);
}

} // namespace

// An ink takes precedence, then a symbol, then a glyph; an image with neither gives an invalid
// bitmap. The ground has an effect only together with an ink. The cache has no lock, so calls must
// stay on one thread.
wxBitmap RibbonIcon(const RibbonImage& image, int size, const wxColour& ink, const wxColour& ground) {
    // Each picture is made once per size and ink: rebuilding the ribbon for a language asks again. The
    // cache is never destroyed, so no bitmap outlives the toolkit in a static destructor.
    static auto& cache =
        *new std::map<std::tuple<std::int32_t, std::int32_t, int, std::int64_t, std::int64_t>, wxBitmap>();
    // No valid colour can give -1, because the 32 bit value is widened without a sign, so "no
    // colour" has a key of its own.
    const auto colourKey = [](const wxColour& c) { return c.IsOk() ? static_cast<std::int64_t>(c.GetRGB()) : -1; };
    const auto key = std::make_tuple(image.symbolId, static_cast<std::int32_t>(image.glyph), size, colourKey(ink),
                                     colourKey(ground));
    if (auto found = cache.find(key); found != cache.end()) {
        return found->second;
    }
    wxBitmap bitmap;
    if (ink.IsOk()) {
        // The call passes no colours, so it cannot come back to this branch: the recursion is one
        // level deep and leaves the plain picture in the cache.
        bitmap = RibbonIcon(image, size);
        if (bitmap.IsOk()) {
            bitmap = Inked(bitmap, ink, ground);
        }
    } else if (image.symbolId > 0) {
        bitmap = SymbolIcon(image.symbolId, size);
    } else if (image.glyph != RibbonGlyph{}) {
        bitmap = GlyphIcon(image.glyph, size);
    }
    // An invalid bitmap is stored as well, so a picture that could not be made is not tried again
    // while the program runs.
    cache.emplace(key, bitmap);
    return bitmap;
}
