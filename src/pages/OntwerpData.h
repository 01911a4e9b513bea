#pragma once

// One cabinet design of the open project: the front view of a distribution
// cabinet as rows of module positions. Components of the boxes and modules
// of the home-automation panels are placed on it by reference (they carry
// the design's name, a row, a column and a width and stay on their own
// pages); the design itself holds only its free modules, elements of kind
// -10, by value in the order they were added. The view owns every design by
// value in one list; a design's place in that list is its page index.
//
// The page file "Ontwerp_" + page name + ".txt" in the project folder holds
// three header lines (key, six spaces, value: "Aantal Rijen:", "Aantal
// Modules Per Rij:", "Label Hoogte:"), read back by position, an empty line
// and one section "Ontwerpcomponeneten" (spelled so) with the modules'
// design records. Lines after the empty line that ends the records are not
// read; they are kept and written back after it as they stood. Zoom and scroll are not stored, nor the modules' kind:
// every module read is a free module. The file is open only inside Load and
// Save.

#include "model/CQuorvantelixDraw.h"
#include "pages/PageFile.h"
#include "platform/DeviceContext.h"
#include "platform/Region.h"

#include <cstdint>
#include <list>
#include <string>
#include <vector>

// The size of a cabinet: three texts as typed (or as the view writes them)
// and the two pitches derived from the counts. Wherever a number is needed,
// the leading decimal integer of a text is taken.
struct CabinetLayout {
    // The counts the grid is drawn and searched with: a damaged text (a
    // negative or huge count) neither divides by zero nor runs a loop for
    // ever, so the counts are taken within the limits the user can enter.
    static constexpr std::int32_t kMaxRows = 12;
    static constexpr std::int32_t kMaxModulesPerRow = 40;

    std::wstring rowCount;
    std::wstring modulesPerRow;
    std::wstring labelHeight;
    double rowPitch = 0.0;
    double modulePitch = 0.0;

    // The leading integers of the count texts, within 0 .. the limits.
    std::int32_t Rows() const;
    std::int32_t ModulesPerRow() const;
    // Row pitch 760 / (rows + 1), module pitch 1360 / (modules + 1).
    void ComputePitches();
};

class OntwerpData {
public:
    static constexpr wchar_t kFilePrefix[] = L"Ontwerp_";
    static constexpr wchar_t kContext[] = L"OntwerpData";

    // No modules, empty texts, zoom 100 %, scroll (0, 0), no path.
    OntwerpData();
    OntwerpData(const OntwerpData& other);
    // Replaces the modules by copies of the other design's, in order, and
    // takes its path, layout, zoom and scroll. Records nothing.
    OntwerpData& operator=(const OntwerpData& other);
    virtual ~OntwerpData();

    // --- the page file ---
    // Points the design at its file in the project folder and reads it,
    // appending its modules (kind -10, page index -1 until SetPageIndex). A
    // missing or empty file receives the header with the layout given, which
    // the design takes. False when the file cannot be opened (file error 2),
    // or after the read error (3) when it cannot be read or is damaged
    // (PageFileChecks); what was read until then stays, the file is not
    // changed.
    bool Load(const std::wstring& projectName, const std::wstring& pageName, const CabinetLayout& layout);
    // Writes the page file anew, atomically: a failure keeps the old file and
    // reports file error 2 (busy) or 4 (not written).
    bool Save() const;
    // The page name, from the file's own name after "Ontwerp_".
    std::wstring GetName() const;
    // Moves the file to the new page name in its folder. An existing target
    // or a failed move keeps the old path and file, reports file error 4 and
    // answers false.
    bool RenamePageFile(const std::wstring& newName);
    // Deletes a design page's file in the open project; the result is not reported.
    void DeletePageFile(const std::wstring& pageName) const;
    // Gives every module the page index, which decides whether their setters
    // record undo snapshots.
    void SetPageIndex(std::int32_t pageIndex);
    const platform::Path& GetFilePath() const { return file_.Path(); }
    // Whether its reading left the page other than its file holds it (PageFile::IsRepaired).
    bool IsRepaired() const { return file_.IsRepaired(); }
    // The path before a rename whose commit failed (PageFile::RestorePath).
    void RestoreFilePath(const platform::Path& path) { file_.RestorePath(path); }

    // --- free modules ---
    // Gives the element a fresh id (the caller's element keeps it), records a
    // copy with "d" (committed: undoing removes the module), appends a copy
    // and answers its index.
    std::int32_t AddModule(CQuorvantelixDraw& element);
    // The index of the first module with the id, or -1.
    std::int32_t FindModuleById(std::int32_t id) const;
    // Applies one undo entry: reAdd appends a copy, remove erases the module
    // with the entry's id, neither exchanges the module's attributes with the
    // entry's (so the entry serves the opposite direction). An absent id
    // changes nothing.
    void ApplyUndoEntry(CQuorvantelixDraw& entry, bool reAdd, bool remove);

    // --- placement of the free modules (all on this design; an id other
    // than -1 is left out) ---
    std::int32_t CountRowModulesFrom(std::int32_t row, std::int32_t column, std::int32_t excludedId) const;
    bool IsRowPositionTaken(std::int32_t row, std::int32_t column, std::int32_t excludedId) const;
    bool IsModuleBoundary(std::int32_t row, std::int32_t column, std::int32_t excludedId) const;
    void CloseDesignColumnGap(std::int32_t row, std::int32_t column);
    void ShiftDesignRow(std::int32_t row, std::int32_t from, std::int32_t to, std::int32_t excludedId);
    // Moves the rows of the modules carrying this page's name.
    void MoveDesignRow(std::int32_t from, std::int32_t to);
    bool HasElementsInDesignRow(std::int32_t row) const;
    void CloseDesignRowGap(std::int32_t row);
    // The modules carrying this page's name take the new name.
    void ReassignDesignPage(const std::wstring& newName);
    // The first module starting exactly at the row and column.
    CQuorvantelixDraw* FindModuleAtSlot(std::int32_t row, std::int32_t column);

    // --- the empty cabinet and the hit tests, in page units with the view's
    // page rectangle as the origin; row i's line lies at top + round((i + 1)
    // · row pitch), its strip of rails from 11 to 29 units below ---
    // One cell per module position, alternating two light greys per column
    // (border and fill in one colour), and the four rails of every row. The
    // context's pen and brush are restored afterwards.
    void Draw(platform::DeviceContext& dc, const platform::Rect& page) const;
    // The first row whose strip holds the point, or -1.
    std::int32_t FindRowAtPoint(const platform::Rect& page, platform::Point point) const;
    // Where a dragged row would go: the target row and the strip to
    // highlight; -1 (strip of the dragged row, or an empty rectangle when the
    // point is nowhere near a row) when it stays.
    std::int32_t FindRowDropTarget(const platform::Rect& page, platform::Point point, std::int32_t draggedRow,
                                   platform::Rect& strip) const;
    // The module position holding the point: true with the point set to
    // (column, row); false with the point unchanged.
    bool FindSlotAtPoint(const platform::Rect& page, platform::Point& point) const;
    // The first free module whose module rectangle holds the point.
    CQuorvantelixDraw* FindModuleAtPoint(platform::Point point, double modulePitch, double rowPitch,
                                         platform::Point origin);

    std::list<CQuorvantelixDraw>& Modules() { return modules_; }
    const std::list<CQuorvantelixDraw>& Modules() const { return modules_; }
    CabinetLayout& Layout() { return layout_; }
    const CabinetLayout& Layout() const { return layout_; }

    std::int32_t GetZoomPercent() const { return zoomPercent_; }
    void SetZoomPercent(std::int32_t percent) { zoomPercent_ = percent; }
    std::int32_t GetScrollX() const { return scrollX_; }
    std::int32_t GetScrollY() const { return scrollY_; }
    void SetScroll(std::int32_t x, std::int32_t y) {
        scrollX_ = x;
        scrollY_ = y;
    }

private:
    // Calls visit(module, false) for every module until visit answers true.
    // The queries and the changes share it; a query's visit changes nothing.
    template <typename Visit> void WalkModules(Visit&& visit) const {
        for (CQuorvantelixDraw& module : const_cast<std::list<CQuorvantelixDraw>&>(modules_)) {
            if (visit(module, false)) {
                return;
            }
        }
    }

    // The line of row i: top + round((i + 1) · row pitch), also for rows
    // outside the grid.
    std::int32_t RowLine(const platform::Rect& page, std::int32_t row) const;
    platform::Rect Strip(const platform::Rect& page, std::int32_t row) const;

    // Reads the three header lines by position, then searches the section
    // title and joins the module lines into text. A header line of another
    // key than its position's is damage; without the damage checks the
    // search starts with the third line itself. False when the file ends
    // before the title.
    bool ReadHeader(PageFileReader& reader, std::wstring& text);

    std::list<CQuorvantelixDraw> modules_;
    std::int32_t zoomPercent_ = 100;
    std::int32_t scrollX_ = 0;
    std::int32_t scrollY_ = 0;
    CabinetLayout layout_;
    // The lines after the empty line that ended the records, as they stood.
    std::vector<std::wstring> passedOver_;
    PageFile file_{kFilePrefix, kContext};
};
