#pragma once

// The start page: what the drawing view shows while no page is current (no
// project is open, or the open project has no pages yet). It offers seven
// tiles that switch the ribbon to a page kind, the five most recently changed
// projects, five help entries, what is new in this version and three tips.
//
// The view makes a Home on its stack whenever it draws or hit-tests the page;
// nothing is kept between calls. Draw paints into the view's page bitmap in
// page units and queues every text as a deferred text (angle 0, page -1,
// element -1, ink RGB(21, 66, 139); height 25 for the title and headings, 16
// otherwise), which the view draws after scaling the bitmap. Positions follow
// from the page rectangle P and the frame rectangle F the view passes (its
// values: P = (0, 0, 1430, 830), F = P inset by 15), with W = F.right - F.left
// and W/3, W/2, 2W/3 integer divisions.
//
// The projects are the entries of the projects folder, "Demo", "foutLog.txt"
// and the temporary "tempBackgroundFile." copies left out; a project's time is
// the newest last-write time of what lies directly in its folder, so the
// folder search runs again on every redraw, and nothing is cached.
//
// Entries: 0 to 6 the tiles (distribution box, home automation, design, floor
// plan, situation plan, single-line diagram, table), 7 to 11 the project
// rows, 12 to 16 the help rows (getting started, introduction video,
// instruction videos, manual, about), -1 none.

#include "platform/Colour.h"
#include "platform/FileSystem.h"
#include "platform/Region.h"
#include "platform/TextMeasurer.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace platform {
class DeviceContext;
}

class Home {
public:
    // The background and the ink of every line, bullet and text of the page.
    static constexpr platform::Colour kBackground = platform::Rgb(188, 220, 252);
    static constexpr platform::Colour kInk = platform::Rgb(21, 66, 139);
    // The project rows and the help rows.
    static constexpr std::int32_t kRows = 5;
    // The draw modes ExecuteEntry hands back to the view.
    static constexpr std::int32_t kModeRibbonSwitched = -4;
    static constexpr std::int32_t kModeProjectOpened = -3;
    static constexpr std::int32_t kModeRedraw = -1;

    Home() = default;
    virtual ~Home() = default;

    // Paints the page into `target` (the page bitmap), the whole page first
    // in the background colour, and queues its texts. `shownProjects` is
    // emptied and then gets the full name of the project of each project row,
    // row 0 first. `pictures` is the view's scratch context; the pictures are
    // copied straight from their own bitmaps.
    void Draw(std::vector<std::wstring>& shownProjects, const platform::Rect& page, const platform::Rect& frame,
              platform::DeviceContext& pictures, platform::DeviceContext& target);
    // The texts Draw measures but draws in other sizes, the headings and the
    // tiles' captions, each in the font it is measured in.
    static std::vector<std::pair<std::wstring, platform::Font>> MeasuredTexts();
    // The five squares and lines of what is new in this version.
    void DrawWhatsNew(const platform::Rect& page, platform::DeviceContext& target);
    // The three tips: a picture each with its lines below it.
    void DrawTips(const platform::Rect& frame, platform::DeviceContext& pictures, platform::DeviceContext& target);

    // The newest last-write time (nanoseconds since 1970, at the precision the
    // file system keeps) of the files and folders directly inside `folder`;
    // 0 when it holds none or cannot be searched (a plain file, a missing folder).
    std::int64_t GetNewestWriteTime(const platform::Path& folder) const;

    // The entry under a point of the page (page units), or -1. Every
    // comparison is strict, so a point on a border belongs to no entry. The
    // entry's rectangle is written only when an entry is found.
    std::int32_t HitTest(platform::Point point, const platform::Rect& page, const platform::Rect& frame,
                         platform::Rect& entryRect) const;

    // Carries out a clicked entry and returns the view's next draw mode: -4
    // after a tile (the ribbon shows that page kind), -3 after a project row
    // that shows a project, -1 otherwise. A project row beyond the shown
    // projects does nothing.
    static std::int32_t ExecuteEntry(std::int32_t entry, const std::vector<std::wstring>& shownProjects);
};
