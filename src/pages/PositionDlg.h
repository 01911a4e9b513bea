#pragma once

// The positioning pad (dialog 705): a small modeless pad of four arrows and
// a centre button that shifts the whole content of the current floor plan,
// with the situation plans on it, by the drawing view's default step, or
// centres it on the page. Each arrow is enabled while the content can still
// go that way; the view answers that for every direction. A skin shows the
// pad and hands its buttons and its showing to this class.

#include <array>
#include <cstdint>

class PositionDlg {
public:
    enum Arrow : std::size_t { kUp = 0, kDown, kLeft, kRight, kArrowCount };
    // The button ids and their glyphs: up, down, left and right arrowheads,
    // and a circle with a centre dot for "c".
    static constexpr std::array<std::int32_t, kArrowCount> kArrowIds = {1297, 1298, 1299, 1300};
    static constexpr std::int32_t kCentreId = 1301;
    static constexpr std::array<wchar_t, kArrowCount> kArrowGlyphs = {L'\u02C4', L'\u02C5', L'\u02C2', L'\u02C3'};
    static constexpr wchar_t kCentreGlyph = L'\u0298';

    bool IsEnabled(Arrow arrow) const { return enabled_[arrow]; }
    // Asks the view, without moving anything, which ways the content can go:
    // down, right, left and up, in that order.
    void UpdateArrows();
    // An arrow was pressed: one step that way. The arrow stays enabled while
    // the content can go further; the opposite arrow is enabled, one step
    // back being always possible.
    void OnArrow(Arrow arrow);
    // "c": the content is centred, then the arrows are asked again.
    void OnCentre();
    // The pad is shown or hidden. True the first time: the skin then puts it
    // at the pointer. The arrows are asked whenever it is shown.
    bool OnShowWindow(bool show);
    // The pad has been put at the pointer once.
    bool WasPositioned = false;

private:
    std::array<bool, kArrowCount> enabled_{true, true, true, true};
};
