/*
 * Reads, writes and copies a floor plan's wall as a line of seven numbers and a true/false flag,
 * deriving the kind on reading.
 */
#include "upgrade/to18/Wall.h"

#include "model/ElementLine.h"

namespace TranslateTo18 {

Wall::Wall(const Wall& other) : CQuorvantelixDraw() {
    CopyFrom(other);
}

void Wall::CopyFrom(const Wall& other) {
    arcCenter_ = other.arcCenter_;
    thin_ = other.thin_;
    CQuorvantelixDraw::CopyValues(other);
}

void Wall::WriteLine(std::wstring& line) const {
    AppendLineNumber(line, arcCenter_.x);
    AppendLineNumber(line, arcCenter_.y);
    AppendLineNumber(line, GetStart().x);
    AppendLineNumber(line, GetStart().y);
    AppendLineNumber(line, GetEnd().x);
    AppendLineNumber(line, GetEnd().y);
    AppendLineNumber(line, GetId());
    line += thin_ ? L"true;\n" : L"false;\n";
}

void Wall::ReadLine(std::wstring_view& text) {
    arcCenter_.x = TakeLineNumber(text);
    arcCenter_.y = TakeLineNumber(text);
    const std::int32_t x1 = TakeLineNumber(text);
    const std::int32_t y1 = TakeLineNumber(text);
    const std::int32_t x2 = TakeLineNumber(text);
    const std::int32_t y2 = TakeLineNumber(text);
    SetPoints({x1, y1}, {x2, y2});
    SetId(TakeLineNumber(text));
    thin_ = TakeLeadingFlag(text);
    // The kind follows from the centre just read: 0;0 gives -1 (straight), 50;0 gives -2 (round).
    // SetArcCenter leaves the kind alone, so it is settled only here.
    SetKindId(arcCenter_ == platform::Point{} ? kStraightWallKind : kRoundWallKind);
}

} // namespace TranslateTo18
