#include "upgrade/to18/Obstruction.h"

#include "model/ElementLine.h"

namespace TranslateTo18 {

Obstruction::Obstruction() {
    SetTypeName(L"Vaste Constructie");
    SetKindId(kObstructionKind);
}

Obstruction::Obstruction(const Obstruction& other) : CQuorvantelixDraw() {
    CopyValues(other);
}

void Obstruction::CopyValues(const Obstruction& other) {
    blockType_ = other.blockType_;
    points_ = other.points_;
    CQuorvantelixDraw::CopyValues(other);
}

void Obstruction::WriteLine(std::wstring& line) const {
    for (const platform::Point& point : points_) {
        AppendLineNumber(line, point.x);
        AppendLineNumber(line, point.y);
    }
    line += L';';
    AppendLineText(line, GetTypeName());
    AppendLineNumber(line, blockType_);
    AppendLineNumber(line, GetGroupNumber());
    AppendLineNumber(line, GetId());
    line += L'\n';
}

void Obstruction::ReadLine(std::wstring_view& text) {
    // The corners run up to the empty field that closes them. A list the text
    // never closes is damaged: the reader takes nothing, so the plan's section
    // ends there as a failed read.
    const std::wstring_view line = text;
    while (!text.starts_with(L';')) {
        const std::size_t xEnd = text.find(L';');
        if (xEnd == std::wstring_view::npos || text.find(L';', xEnd + 1) == std::wstring_view::npos) {
            text = line;
            return;
        }
        const std::int32_t x = TakeLineNumber(text);
        const std::int32_t y = TakeLineNumber(text);
        AddPoint({x, y});
    }
    text.remove_prefix(1);
    SetTypeName(TakeLineField(text));
    blockType_ = TakeLineNumber(text);
    SetGroupNumber(TakeLineNumber(text));
    SetId(TakeLineNumber(text));
}

} // namespace TranslateTo18
