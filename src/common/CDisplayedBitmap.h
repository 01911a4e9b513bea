#pragma once

// The program's own bitmap: an image together with its anchor, the pixel that an
// element's drawing puts on the element's own position (the image is drawn with
// its top-left corner at that position minus the anchor). Every drawn element
// keeps two (its symbol as loaded and as displayed); the background editor, the
// print preview and the symbol builders use them for scratch images.
//
// Each Create... operation makes the object become a new image built from one
// or two borrowed sources, which are never changed (a source may be the object
// itself). White is the background of every new image, and a non-white pixel is
// any pixel that is not exactly white. Only the scaled, rotated and flipped
// copies set the anchor; every other operation leaves it as it was.
//
// A size that comes out zero or negative (a zero factor, a stack of fewer than
// one item, an empty rectangle) gives an empty image, as does one too large to
// hold.

#include "platform/Bitmap.h"
#include "platform/Colour.h"
#include "platform/Region.h"

#include <cstdint>
#include <string>

class CDisplayedBitmap : public platform::Bitmap {
public:
    // No image (0 by 0) and the anchor (0, 0).
    CDisplayedBitmap() = default;
    // The image with the given anchor.
    explicit CDisplayedBitmap(platform::Bitmap image, platform::Point anchor = {});

    platform::Point GetAnchor() const { return anchor_; }
    void SetAnchor(platform::Point anchor) { anchor_ = anchor; }
    // Holds the given image from now on (a symbol as loaded, say); the anchor stays.
    void Attach(platform::Bitmap image);

    // The page grid over the own image: light lines every 10 pixels and darker
    // 2-pixel lines every 100, always over the 1400 by 800 drawing frame.
    void DrawGrid();

    // Every non-white pixel blended with the colour, per channel
    // a + floor(c * (255 - a) / 255): black becomes the colour, white stays white.
    void TintNonWhitePixels(platform::Colour colour);

    // The part of the source inside the rectangle: source pixel (left, top) lands on (0, 0).
    void CreateCroppedCopy(const platform::Bitmap& source, const platform::Rect& rect);

    // count - 1 items stacked above the base, with a connecting vertical line at the
    // base's half width from the first item's bottom down to the bottom edge; raised
    // adds a 13-pixel lead under the base. The socket outlets stack their sockets so.
    void CreateStackedCopy(const platform::Bitmap& base, const platform::Bitmap& item, std::int32_t count, bool raised);

    // The symbol with the lamp ANDed under it: at the left and below the symbol for the
    // types "Gewoon" and "Dimmer", centred for the others; the lamp overlaps the symbol
    // by 8 pixels for every type except "Gewoon", "Dimmer" and "Serie".
    void CreateCopyWithLamp(const platform::Bitmap& symbol, const platform::Bitmap& lamp, const std::wstring& typeName);

    // The source laid over white with a constant opacity: 255 keeps it, 0 gives white.
    void CreateFadedCopy(const platform::Bitmap& source, std::int32_t alpha);

    // The source upside down; the anchor becomes (its x, height - its y).
    void CreateFlippedCopy(const CDisplayedBitmap& source);

    // The source at (3, 6) in an image 6 wider and 9 higher, framed with a black
    // rectangle whose top edge is doubled 3 pixels lower.
    void CreateFramedCopy(const platform::Bitmap& source);

    // The source centred in a white image of the rectangle's size.
    void CreateCenteredCopy(const platform::Bitmap& source, const platform::Rect& rect);

    // The source turned by the angle (radians, counter-clockwise on screen) on white,
    // sized to the turned corners with the origin counted in; the anchor is turned with
    // it and truncated.
    void CreateRotatedCopy(const CDisplayedBitmap& source, double angle);

    // The source stretched to trunc(width * factor) by trunc(height * factor), or its own
    // height with keepHeight; the anchor becomes (0, height), or (0, height / 2) when the
    // height is kept and below 10. With greyWhenSmall and a factor below 0.55 every
    // non-white pixel becomes RGB(175, 175, 175).
    void CreateScaledCopy(const platform::Bitmap& source, double factor, bool keepHeight, bool greyWhenSmall);

    // The symbol framed under a 15-pixel header that carries one mark per set flag, from
    // the left: local push button, wireless, programmed (a clock), detection; the
    // push-button extension is drawn outside the frame on the right, 20 pixels wider.
    void CreateCopyWithMarks(const platform::Bitmap& symbol, bool localPushButton, bool wireless, bool programmed,
                             bool detection, bool pushButtonExtension);

private:
    platform::Point anchor_;
};
