#pragma once

// The deferred texts: every text an element's drawing wants on a page. Pages
// are drawn into a bitmap and then stretched onto the window or the printer,
// which would blur their texts, so no drawing code writes text into the page
// bitmap: it queues each text here, in page units, and the view draws the
// list over the stretched page in a "Verdana" font sized for the scale. The
// list is one for the process, in the order the texts were queued, and lives
// on the user-interface thread only.

#include "platform/Colour.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform {
class DeviceContext;
struct Font;
} // namespace platform

// One queued text.
struct DeferredText {
    // The text's reference point (the top-left of its box, turned with it), page units.
    std::int32_t x = 0;
    std::int32_t y = 0;
    double angle = 0.0; // radians, counter-clockwise on screen
    bool bold = false;
    std::wstring text;
    std::int32_t height = 0; // font height in page units
    // The page within its kind the text belongs to; -5 the cover, -6 the
    // legend, kPendingPage a single-line text not placed yet.
    std::int32_t pageNumber = 0;
    // The kind of page that was current when the text was queued: "Floorplan",
    // "Situatieschema", "Box", "SELV", "Eendraad", "Table", "Ontwerp", "Cover" or "Legend".
    std::wstring label;
    std::int32_t elementId = -1; // the element that queued it, -1 none
    platform::Colour colour = 0;
};

// The page number of a single-line text that waits for its sheet to be placed.
inline constexpr std::int32_t kPendingPage = -100;

// The list, in queue order.
std::vector<DeferredText>& DeferredTexts();

// Set by the view's mouse handling while the selection is dragged with the left
// button: the dragged texts are drawn from the list as it stood, and nothing new
// is queued meanwhile (the next full redraw queues everything again).
extern bool DraggingSelection;

// Empties the list: a full rebuild of the page, a cleared project and the
// print pipeline start from none.
void ClearDeferredTexts();

// The kind of page the view shows, as far as the deferred texts care: it gives a
// queued text its label and its default height. It is read from the current page
// indexes (CurrentPageIndices), the first kind with a current page winning, a
// floor plan only while no situation plan on it is current; None is the start
// page. Setting it makes page 0 of that kind the only current page, for code
// that shows a page before the view keeps its pages itself.
enum class DeferredTextPageKind { None, Floorplan, Situatieschema, Box, SELV, Eendraad, Table, Ontwerp };
void SetDeferredTextPageKind(DeferredTextPageKind kind);
DeferredTextPageKind GetDeferredTextPageKind();

// The height a text of height -1 gets: 10 on a situation plan, box or
// home-automation page, 12 on every other page.
std::int32_t DefaultDeferredTextHeight();

// Appends a text, tagged with the current page kind's label ("Cover" for page
// number -5 and "Legend" otherwise when no page is shown); a height of -1 is the
// default height. Nothing happens while the selection is dragged.
void AddDeferredText(std::int32_t x, std::int32_t y, double angle, bool bold, const std::wstring& text,
                     std::int32_t pageNumber, std::int32_t elementId, std::int32_t height, platform::Colour colour);

// Removes the single-line diagram's texts (label "Eendraad"), keeping the
// others in their order; the diagram is about to be generated again.
void RemoveEendraadDeferredTexts();

// Scales the single-line diagram's texts to sheets drawn smaller or larger
// than the page: x and y times the factors, truncated, and the height times
// fy, rounded.
void ScaleEendraadDeferredTexts(double fx, double fy);

// Moves the texts of page `source` to another page number and closes the gap.
// With marker -1, for every label: page source becomes target, then each page
// from source + 1 up to target moves down by one, so that with the page count
// as target the source page becomes the last page. With any other marker,
// for the texts of that label only: page source moves down to target (below
// it) and the pages target to source - 1 move up by one; the marker is a page
// number no text uses, which parks the source page's texts meanwhile. The
// last argument is not used.
void RenumberDeferredTextPages(std::int32_t source, std::int32_t target, std::int32_t marker, const std::wstring& label,
                               std::int32_t unused = -1);

// Draws and removes the pending texts at the end of the list, unscaled, in
// the colour of the last text and on a transparent background. With all
// three flags clear the first text of that run (the one before it not
// pending) is removed without being drawn.
void FlushDeferredTexts(bool first, bool second, bool third, platform::DeviceContext& dc);

// The one font of every deferred text, measured or drawn: "Verdana", its
// height in device units, 400 or 700 and the escapement in tenths of a
// degree. It starts at height 10, normal weight, unturned.
const platform::Font& TextFont();

// The escapement of an angle (radians): tenths of a degree, rounded half up.
std::int32_t TextEscapement(double angle);

// The text font at the height, bold (700) or normal (400), and the angle's
// escapement: the font SelectTextFont selects for them.
platform::Font TextFontAt(std::int32_t height, bool bold, double angle);

// Makes the text font the one for the height, weight and angle and selects it
// into the context. The font is made anew only when its height, weight or
// escapement in whole degrees differ from what it holds, so a turned text
// whose angle is a fraction of a degree makes it anew every time.
void SelectTextFont(platform::DeviceContext& dc, std::int32_t height, bool bold, double angle);

// The width of the text in the device context's logical units, in a "Verdana"
// font of the height (-1 the default height), bold or normal weight and the
// angle as its escapement; the font is left selected in the context, so texts
// that share a font measure without changing it.
std::int32_t MeasureTextWidth(const std::wstring& text, double angle, bool bold, platform::DeviceContext& dc,
                              std::int32_t height);
