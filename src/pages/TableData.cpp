#include "pages/TableData.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace {

constexpr std::wstring_view kTitleLine = TableData::kTitle;

// Where the click areas lie, relative to the page rectangle and the table bottom.
constexpr std::int32_t kAddColumnLeft = 75; // right - 75 < x < right - 59
constexpr std::int32_t kAddColumnRight = 59;
constexpr std::int32_t kRemoveColumnLeft = 45; // right - 45 < x < right - 29
constexpr std::int32_t kRemoveColumnRight = 29;
constexpr std::int32_t kIconMargin = 100;  // the rows end 100 units left of the page's right edge
constexpr std::int32_t kAddIconsTop = 304; // the add icons start one band above the first row
constexpr std::int32_t kRowsTop = 322;

} // namespace

TableData::TableData() = default;
TableData::TableData(const TableData& other) = default;
TableData& TableData::operator=(const TableData& other) = default;
TableData::~TableData() = default;

bool TableData::Load(const std::wstring& projectName, const std::wstring& pageName, std::int32_t initialState) {
    if (!file_.SetPage(projectName, pageName)) {
        file_.ReportError(PageFile::kOpenError);
        return false;
    }
    PageFileLock lock(file_);
    if (!lock.IsHeld()) {
        return false;
    }
    PageFileReader reader(file_, PageFileChecks::Damage);
    if (!reader.Ok()) {
        return false;
    }
    if (reader.IsEmpty()) {
        PageFileWriter writer(file_);
        if (initialState == 0) {
            writer.WriteLine(kTitleLine);
            writer.WriteLine(std::wstring(kTitleLine.size(), L'='));
        }
        state_ = initialState;
        return writer.Commit();
    }
    reader.ReadLine();
    // A file of another first line is no table the program wrote: it stays in
    // state -1, undrawn and unchangeable, so it is never written back, and its
    // lines are read as they stand. Only a table's own layout is checked.
    const bool table = reader.Line() == kTitleLine;
    if (table) {
        state_ = 0;
    }
    ReadRows(reader);
    // Lines after the empty line that ends the rows are not read; a table
    // keeps them to write them back as they stand.
    if (table) {
        passedOver_ = reader.ReadLinesPassedOver();
    }
    return !reader.Damaged();
}

void TableData::ReadRows(PageFileReader& reader) {
    // The first line is read; the second is the title's underline, or whatever
    // stands there in a file that is no table or when nothing is checked.
    const bool checked = reader.ChecksDamage() && reader.Line() == kTitleLine;
    if (!reader.ReadLine()) {
        if (checked) {
            reader.MarkDamaged();
        }
        return;
    }
    if (checked && (reader.Line().empty() || reader.Line().find_first_not_of(L'=') != std::wstring::npos)) {
        reader.MarkDamaged();
        return;
    }
    while (reader.ReadLine() && !reader.Line().empty()) {
        rows_.push_back(reader.Line());
    }
}

bool TableData::Save() {
    if (!modified_) {
        return true;
    }
    PageFileLock lock(file_);
    if (!lock.IsHeld()) {
        return false;
    }
    PageFileWriter writer(file_);
    WriteRows(writer);
    if (!writer.Commit()) {
        return false;
    }
    modified_ = false;
    return true;
}

void TableData::WriteRows(PageFileWriter& writer) const {
    if (state_ == 0) {
        writer.WriteLine(kTitleLine);
        writer.WriteLine(std::wstring(kTitleLine.size(), L'='));
    }
    for (const std::wstring& row : rows_) {
        writer.WriteLine(row);
    }
    writer.WriteLinesPassedOver(passedOver_);
}

std::wstring TableData::GetName() const {
    return file_.PageName();
}

bool TableData::RenamePageFile(const std::wstring& newName) {
    return file_.RenamePageFile(newName);
}

void TableData::DeletePageFile(const std::wstring& pageName) const {
    file_.DeletePageFile(pageName);
}

std::wstring TableData::GetRow(std::int32_t index) const {
    if (index < 0 || index >= GetRowCount()) {
        return {};
    }
    return rows_[static_cast<std::size_t>(index)];
}

bool TableData::SetRow(std::int32_t index, const std::wstring& row) {
    // A file that is no table gets no title lines, so its first two rows would be lost on the next load.
    if (state_ != 0 || index < 0 || index >= GetRowCount() || row.empty()) {
        return false;
    }
    std::wstring& target = rows_[static_cast<std::size_t>(index)];
    target = row;
    std::replace_if(
        target.begin(), target.end(), [](wchar_t c) { return c == L'\n' || c == L'\r'; }, L' ');
    modified_ = true;
    return true;
}

std::int32_t TableData::HandleClick(platform::Point point, const platform::Rect& page, bool& changed) {
    const std::int32_t x = point.x;
    const std::int32_t y = point.y;
    if (page.right - kAddColumnLeft < x && x < page.right - kAddColumnRight && page.top + kAddIconsTop < y &&
        y < tableBottom_ && tableBottom_ + kRowHeight < page.bottom) {
        if (state_ != 0) {
            return -1;
        }
        // The table bottom is that of the last drawing: a row count changed since cannot push the index past the end.
        const std::int32_t index = std::min((y - page.top - kAddIconsTop) / kRowHeight, GetRowCount());
        rows_.insert(std::next(rows_.begin(), index), std::wstring(kNewRoomRow));
        modified_ = true;
        changed = true;
        return index;
    }
    if (page.right - kRemoveColumnLeft < x && x < page.right - kRemoveColumnRight && page.top + kRowsTop < y &&
        y < tableBottom_) {
        const std::int32_t index = (y - page.top - kRowsTop) / kRowHeight;
        if (state_ == 0 && index < GetRowCount()) {
            rows_.erase(std::next(rows_.begin(), index));
            modified_ = true;
            changed = true;
        }
        return -1;
    }
    if (page.left < x && x < page.right - kIconMargin && page.top + kRowsTop < y && y < tableBottom_) {
        const std::int32_t index = (y - page.top - kRowsTop) / kRowHeight;
        return index < GetRowCount() ? index : -1;
    }
    return -1;
}
