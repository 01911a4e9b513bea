#include "project/DemoHouse.h"

#include "platform/DeviceContext.h"

#include <string>
#include <vector>

namespace demo_house {
namespace {

using platform::Brush;
using platform::Pen;
using platform::Point;
using platform::Rect;

constexpr std::int32_t kWidth = 1400;
constexpr std::int32_t kHeight = 800;
// The picture lies at page point (15, 15): a page point p is pixel p - 15.
constexpr std::int32_t kOffset = 15;

// Soft colours, so that the plan's symbols stay what the eye sees first.
constexpr platform::Colour kLine = platform::Rgb(170, 170, 170);
constexpr platform::Colour kLightLine = platform::Rgb(205, 205, 205);
constexpr platform::Colour kGarden = platform::Rgb(232, 243, 226);
constexpr platform::Colour kTree = platform::Rgb(190, 215, 180);
constexpr platform::Colour kPaving = platform::Rgb(238, 236, 230);
constexpr platform::Colour kStreet = platform::Rgb(225, 225, 225);
constexpr platform::Colour kLabel = platform::Rgb(150, 150, 150);

Rect At(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) {
    return {left - kOffset, top - kOffset, right - kOffset, bottom - kOffset};
}

Point P(std::int32_t x, std::int32_t y) {
    return {x - kOffset, y - kOffset};
}

void Text(platform::DeviceContext& dc, std::int32_t x, std::int32_t y, const std::wstring& text, std::int32_t height,
          bool bold = false) {
    platform::Font font;
    font.faceName = L"Verdana";
    font.height = -height;
    font.weight = bold ? 700 : 400;
    dc.SetFont(font);
    dc.SetTextColour(kLabel);
    dc.SetBackgroundMode(platform::BackgroundMode::Transparent);
    dc.SetTextAlign(platform::TextAlignH::Centre, platform::TextAlignV::Top);
    dc.TextOut(x - kOffset, y - kOffset, text);
}

void Box(platform::DeviceContext& dc, const Rect& page, const Pen& pen, const Brush& brush) {
    dc.SetPen(pen);
    dc.SetBrush(brush);
    dc.Rectangle(At(page.left, page.top, page.right, page.bottom));
}

void Tree(platform::DeviceContext& dc, std::int32_t x, std::int32_t y, std::int32_t r) {
    dc.SetPen(Pen::Solid(kLine));
    dc.SetBrush(Brush::Solid(kTree));
    dc.Ellipse(At(x - r, y - r, x + r, y + r));
    dc.SetBrush(Brush::Solid(kLine));
    dc.Ellipse(At(x - 2, y - 2, x + 3, y + 3));
}

} // namespace

platform::Bitmap DrawBackground() {
    platform::Bitmap picture(kWidth, kHeight, platform::kWhite);
    platform::DeviceContext dc(picture);

    // The plot: garden all round, the street along the bottom edge.
    Box(dc, {40, 40, 1390, 760}, Pen::Dashed(kLine), Brush::Solid(kGarden));
    Box(dc, {15, 765, 1415, 815}, Pen::Null(), Brush::Solid(kStreet));
    Text(dc, 715, 780, L"Lindelaan", 14, true);
    // The drive from the street to the front door, and the terrace behind the living room.
    Box(dc, {720, 700, 830, 765}, Pen::Solid(kLine), Brush::Solid(kPaving));
    Box(dc, {120, 260, 250, 600}, Pen::Solid(kLine), Brush::Hatched(platform::HatchStyle::Cross, kLightLine));
    Text(dc, 185, 610, L"terras", 12);
    // Trees and a hedge along the plot's edge.
    for (const Point tree : {Point{90, 110}, Point{210, 80}, Point{1290, 90}, Point{1330, 300}, Point{1300, 620}}) {
        Tree(dc, tree.x, tree.y, 28);
    }
    dc.SetPen(Pen::Dotted(kLine, 3));
    dc.MoveTo(P(60, 735).x, P(60, 735).y);
    dc.LineTo(P(700, 735).x, P(700, 735).y);
    dc.MoveTo(P(850, 735).x, P(850, 735).y);
    dc.LineTo(P(1370, 735).x, P(1370, 735).y);

    // The house's floor, with the rooms' names.
    Box(dc, kOutline, Pen::Solid(kLightLine), Brush::Solid(platform::kWhite));
    const std::int32_t top = kOutline.top;
    const std::int32_t bottom = kOutline.bottom;
    Text(dc, (kOutline.left + kLivingWallX) / 2, top + 20, L"woonkamer", 14);
    Text(dc, (kLivingWallX + kOutline.right) / 2, top + 20, L"keuken", 14);
    Text(dc, (kLivingWallX + kBathroomWallX) / 2, bottom - 40, L"inkom", 14);
    Text(dc, (kBathroomWallX + kOutline.right) / 2, kKitchenWallY + 20, L"badkamer", 14);

    // Furniture, in thin light lines: a sofa, a low table and the dining table in the living room,
    dc.SetBrush(Brush::Null());
    dc.SetPen(Pen::Solid(kLightLine));
    dc.Rectangle(At(290, 430, 330, 610));
    dc.Rectangle(At(370, 470, 450, 570));
    dc.Rectangle(At(420, 230, 580, 320));
    for (std::int32_t x : {440, 500, 560}) {
        dc.Rectangle(At(x - 15, 205, x + 15, 225));
        dc.Rectangle(At(x - 15, 325, x + 15, 345));
    }
    // the kitchen counter along the back wall and an island,
    dc.Rectangle(At(kLivingWallX + 20, top + 50, kOutline.right - 20, top + 100));
    dc.Rectangle(At(820, 250, 980, 320));
    // and the hall's coat rack.
    dc.Rectangle(At(kLivingWallX + 20, kKitchenWallY + 40, kLivingWallX + 50, kKitchenWallY + 180));

    // North, at the top right corner of the plot.
    dc.SetPen(Pen::Solid(kLine, 2));
    dc.MoveTo(P(1365, 205).x, P(1365, 205).y);
    dc.LineTo(P(1365, 145).x, P(1365, 145).y);
    dc.Polygon({P(1355, 160), P(1365, 140), P(1375, 160)});
    Text(dc, 1365, 210, L"N", 14, true);
    return picture;
}

} // namespace demo_house
