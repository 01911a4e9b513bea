/*
 * Reads, copies and writes the walls and obstructions of a plan, each as one line of
 * semicolon-ended fields. A wall has a fixed set of fields, and its kind follows from them; an
 * obstruction begins with a corner list of variable length and may lack its colour and line width
 * when read.
 */
#include "upgrade/to26/Walls.h"

#include "model/ElementLine.h"
#include "platform/Text.h"

namespace TranslateTo26 {

Wall::Wall(const Wall& other) : CQuorvantelixDraw() {
    *this = other;
}

Wall& Wall::operator=(const Wall& other) {
    arcCenter_ = other.arcCenter_;
    thin_ = other.thin_;
    CopyDrawAttributes(other);
    return *this;
}

void Wall::WriteLine(std::wstring& line) const {
    line += platform::Format(L"%ld;%ld;%ld;%ld;%ld;%ld;%ld;", arcCenter_.x, arcCenter_.y, start_.x, start_.y, end_.x,
                             end_.y, id_);
    line += thin_ ? L"true;\n" : L"false;\n";
}

void Wall::ReadLine(std::wstring_view& line) {
    arcCenter_.x = TakeLineNumber(line);
    arcCenter_.y = TakeLineNumber(line);
    const std::int32_t x1 = TakeLineNumber(line);
    const std::int32_t y1 = TakeLineNumber(line);
    const std::int32_t x2 = TakeLineNumber(line);
    const std::int32_t y2 = TakeLineNumber(line);
    SetPoints({x1, y1}, {x2, y2});
    SetId(TakeLineNumber(line));
    thin_ = TakeLeadingFlag(line);
    // The kind is not on the line: an arc centre equal to a default Point means a straight wall,
    // any other a round one.
    SetKindId(arcCenter_ == Point{} ? kStraightKind : kRoundKind);
}

Obstruction::Obstruction() {
    SetTypeName(L"Vaste Constructie");
    SetKindId(-6);
    SetColour(kGrey);
}

Obstruction::Obstruction(const Obstruction& other) : CQuorvantelixDraw() {
    *this = other;
}

Obstruction& Obstruction::operator=(const Obstruction& other) {
    if (&other != this) {
        points_ = other.points_;
        blockType_ = other.blockType_;
        lineWidth_ = other.lineWidth_;
        CopyDrawAttributes(other);
    }
    return *this;
}

void Obstruction::WriteLine(std::wstring& line) const {
    for (const Point& point : points_) {
        line += platform::Format(L"%ld;%ld;", point.x, point.y);
    }
    // This extra semicolon makes an empty field that ends the corner list: the corners (0,0) and
    // (5,0) give "0;0;5;0;;" and then the type name.
    line += L';';
    line += GetTypeName();
    line += platform::Format(L";%ld;%ld;%ld;%ld;%ld;\n", blockType_, groupNumber_, id_, colour_, lineWidth_);
}

void Obstruction::ReadLine(std::wstring_view& line) {
    Read(line, nullptr);
}

void Obstruction::ReadLine(std::wstring_view& text, const SectionText& section) {
    Read(text, &section);
}

// Adds the corners to points_ without emptying it, so it expects a record that holds none.
void Obstruction::Read(std::wstring_view& text, const SectionText* section) {
    // A point list that nothing closes ends where the fields do.
    while (!text.empty() && text.front() != L';' && text.find(L';') != std::wstring_view::npos) {
        const std::int32_t x = TakeLineNumber(text);
        const std::int32_t y = TakeLineNumber(text);
        points_.push_back({x, y});
    }
    // Drops the empty field that closes the corner list, so that the type name comes next.
    if (!text.empty() && text.front() == L';') {
        text.remove_prefix(1);
    }
    SetTypeName(TakeLineField(text));
    blockType_ = TakeLineNumber(text);
    SetGroupNumber(TakeLineNumber(text));
    SetId(TakeLineNumber(text));
    // Looks ahead on a copy; text moves past the "newData" word only when it is there. Otherwise
    // nothing more is taken, and colour and width get defaults.
    std::wstring_view rest = RestOfLine(section, text);
    if (TakeLineField(rest) == L"newData") {
        TakeLineField(text);
        SetColour(TakeLineNumber(text));
        lineWidth_ = TakeLineNumber(text);
    } else {
        SetColour(blockType_ == -1 ? kGrey : 0);
        lineWidth_ = 1;
    }
    // The meter cabinet's block: its second corner lies below the first.
    if (blockType_ == 1 && GetTypeName() == L"Tellerkast" && points_.size() >= 3) {
        points_[1] = {points_[0].x, points_[2].y};
    }
}

} // namespace TranslateTo26
