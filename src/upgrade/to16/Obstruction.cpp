/*
 * Turns a polygon element into its text line and back. The corners carry no count: an empty field
 * closes them, and the reader relies on that mark to find the type name.
 */
#include "upgrade/to16/Obstruction.h"

#include "model/ElementLine.h"

namespace TranslateTo16 {

Obstruction::Obstruction() {
    SetTypeName(L"Vaste Constructie");
    SetKindId(-6);
}

void Obstruction::WriteLine(std::wstring& text) const {
    for (const platform::Point& point : points_) {
        AppendNumber(text, point.x);
        AppendNumber(text, point.y);
    }
    text += L';';
    AppendText(text, GetTypeName());
    AppendNumber(text, blockType_);
    AppendNumber(text, GetGroupNumber());
    AppendNumber(text, GetId());
    text += L'\n';
}

void Obstruction::ReadLine(std::wstring_view& text) {
    const std::wstring_view line = text;
    // For "10;20;30;40;;" the loop takes (10, 20) and (30, 40), then stops at the semicolon of the
    // empty field. Corners are appended, so a reused object needs ClearPoints first.
    while (!text.starts_with(L';')) {
        // Each corner needs its two fields; without them the list never closes.
        const std::size_t xEnd = text.find(L';');
        if (xEnd == std::wstring_view::npos || text.find(L';', xEnd + 1) == std::wstring_view::npos) {
            text = line;
            return;
        }
        const std::int32_t x = TakeLineNumber(text);
        const std::int32_t y = TakeLineNumber(text);
        points_.push_back({x, y});
    }
    // Drops the closing empty field, so the type name comes next.
    text.remove_prefix(1);
    SetTypeName(TakeLineField(text));
    blockType_ = TakeLineNumber(text);
    SetGroupNumber(TakeLineNumber(text));
    SetId(TakeLineNumber(text));
}

} // namespace TranslateTo16
