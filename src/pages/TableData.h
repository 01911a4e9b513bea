#pragma once

// One table of external influences of the open project: room by room, the
// class of each influence under which the installation is built (ambient
// temperature, water, foreign bodies, ... the explosion zones for gas and
// dust). The drawing view keeps its tables by value in one list; a table's
// place in that list is its index, with which its texts are queued.
//
// A row is 20 fields each ended by ";": the room name, then the class of each
// of the 19 influence columns (a number as text, or empty). The page file
// "Table_" + page name + ".txt" holds the title "UITWENDIGE INVLOEDSFACTOREN",
// its line of 27 '=' and one row a line; the file ends after the last row,
// and an empty line would end the rows: lines after it are not read, but kept
// and written back after the rows and an empty line. The file is open only
// inside Load and Save, and saving is atomic: a failure keeps the old file.
//
// A table is in state 0 once its file is known to be a table (its first line
// is the title, or the title was just written); in any other state (-1: an
// empty file of a loaded project) it is not drawn, clicks do not add or
// remove rows, and its file gets no title lines. Its table bottom is known
// only once it was drawn.

#include "pages/PageFile.h"
#include "platform/Bitmap.h"
#include "platform/Region.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform {
class DeviceContext;
}

class TableData {
public:
    static constexpr wchar_t kFilePrefix[] = L"Table_";
    static constexpr wchar_t kContext[] = L"TableData";
    static constexpr wchar_t kTitle[] = L"UITWENDIGE INVLOEDSFACTOREN";
    // The row of a new room: room "-", temperature class 4, class 1 from water
    // to the structure of the building, both explosion zones empty.
    static constexpr wchar_t kNewRoomRow[] = L"-;4;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;;;";
    static constexpr std::int32_t kFieldCount = 20;
    static constexpr std::int32_t kRowHeight = 18;

    // No rows, state -1, table bottom -1, not modified, no path.
    TableData();
    // Copies take the rows, path, modified flag, state, table bottom and loaded icons.
    TableData(const TableData& other);
    TableData& operator=(const TableData& other);
    virtual ~TableData();

    // --- the page file ---
    // Points the table at its file in the project and reads it, appending its
    // rows: from the third line up to an empty line or the end. A first line
    // equal to the title sets state 0. A missing or empty file is created,
    // with the two title lines when initialState is 0 (a table just added),
    // and the table takes initialState. False after file error 2 (the names
    // fail the file-name check, or the file is busy or cannot be opened) or 3
    // (the file cannot be read, or is damaged: under the title an underline
    // that is no run of '=', or what PageFileChecks names); a file of another
    // first line keeps state -1.
    bool Load(const std::wstring& projectName, const std::wstring& pageName, std::int32_t initialState);
    // Writes the file anew only when the table was modified, and then clears
    // the flag; true when there was nothing to save. False after file error 2
    // (busy) or 4 (not written), the flag kept.
    bool Save();
    // The page name, from the file's own name.
    std::wstring GetName() const;
    // Moves the file to the new page name in its folder. An existing target
    // (the message that the name is taken) or a failed move (file error 4)
    // keeps the old path and file and answers false.
    bool RenamePageFile(const std::wstring& newName);
    // Deletes a table's file in the open project; the result is not reported.
    void DeletePageFile(const std::wstring& pageName) const;
    const platform::Path& GetFilePath() const { return file_.Path(); }
    // Whether its reading left the page other than its file holds it (PageFile::IsRepaired).
    bool IsRepaired() const { return file_.IsRepaired(); }
    // The path before a rename whose commit failed (PageFile::RestorePath).
    void RestoreFilePath(const platform::Path& path) { file_.RestorePath(path); }

    // --- rows ---
    // A copy of a row; "" for an index outside the rows.
    std::wstring GetRow(std::int32_t index) const;
    // Replaces a whole row and marks the table modified. Line breaks become
    // blanks, since the file keeps one row a line. An index outside the rows,
    // an empty text (which would end the rows in the file) or a table not in
    // state 0 (whose file is written without the two lines its rows follow)
    // changes nothing and answers false.
    bool SetRow(std::int32_t index, const std::wstring& row);
    std::int32_t GetRowCount() const { return static_cast<std::int32_t>(rows_.size()); }
    const std::vector<std::wstring>& Rows() const { return rows_; }

    bool IsModified() const { return modified_; }
    std::int32_t GetState() const { return state_; }
    std::int32_t GetTableBottom() const { return tableBottom_; }

    // A click on the drawn table (page units): in state 0 the add column
    // (right - 75 .. right - 59) inserts a new room when the page has room for
    // one more row and answers its index, the remove column (right - 45 ..
    // right - 29) removes a row and answers -1; otherwise a click in a row left
    // of the icons answers that row's index, anything else -1. changed is set
    // when a row was added or removed. Bounds are exclusive.
    std::int32_t HandleClick(platform::Point point, const platform::Rect& page, bool& changed);

    // --- drawing ---
    // Draws the table in state 0 onto the page rectangle (page units): the
    // grid, the headings and rows as deferred texts with the table's index as
    // their page number, and on screen the add and remove icons in the 100
    // units kept free on the right. Printing centres the table vertically,
    // narrows it by 50 on each side and draws no icons. Sets the table bottom.
    // The context keeps its pen and brush.
    void Draw(std::int32_t tableIndex, bool printing, const platform::Rect& page, platform::DeviceContext& dc);
    // What the classes of a field mean, one line per class, in the
    // user-interface language; "" for a field outside 0 to 19.
    static std::wstring GetColumnHelpText(std::int32_t field);

private:
    void ReadRows(PageFileReader& reader);
    void WriteRows(PageFileWriter& writer) const;
    // The name of the field-9 column, wrapped into upright lines.
    void DrawWrappedName(const std::wstring& name, std::int32_t tableIndex, std::int32_t left, std::int32_t top,
                         platform::DeviceContext& dc) const;

    bool modified_ = false;
    std::int32_t state_ = -1;
    std::int32_t tableBottom_ = -1;
    std::vector<std::wstring> rows_;
    // The lines after the empty line that ended the rows, as they stood.
    std::vector<std::wstring> passedOver_;
    PageFile file_{kFilePrefix, kContext};
    // The add and remove icons, loaded by the first drawing that shows them
    // and reused by every later one.
    platform::Bitmap addIcon_;
    platform::Bitmap removeIcon_;
    bool iconsLoaded_ = false;
};
