/*
 * Holds the values shared by the frozen elements, copies them, and reads and writes them in two
 * record forms. The geometry record has points, id and mirror flag but no type or kind, so whoever
 * reads it must set those two. The text record carries its text in the type name and leaves mirror
 * flag and kind alone. The family tests look at the kind only, so they mean nothing until it is
 * set.
 */
#include "upgrade/to18/CQuorvantelixDraw.h"

#include "model/ElementLine.h"
#include "platform/Text.h"
#include "upgrade/common/UpgradeKindRules.h"

#include <algorithm>
#include <array>

namespace TranslateTo18 {

CQuorvantelixDraw::CQuorvantelixDraw(const CQuorvantelixDraw& other) {
    CQuorvantelixDraw::CopyValues(other);
}

void CQuorvantelixDraw::WriteLine(std::wstring& line) const {
    AppendLineNumber(line, start_.x);
    AppendLineNumber(line, start_.y);
    AppendLineNumber(line, end_.x);
    AppendLineNumber(line, end_.y);
    AppendLineNumber(line, id_);
    line += mirrored_ ? L"true;\n" : L"false;\n";
}

void CQuorvantelixDraw::ReadLine(std::wstring_view& text) {
    // The four numbers go into locals first because the order in which a call's arguments are
    // evaluated is not fixed, while each take moves text forward.
    const std::int32_t x1 = TakeLineNumber(text);
    const std::int32_t y1 = TakeLineNumber(text);
    const std::int32_t x2 = TakeLineNumber(text);
    const std::int32_t y2 = TakeLineNumber(text);
    SetPoints({x1, y1}, {x2, y2});
    id_ = TakeLineNumber(text);
    mirrored_ = TakeLeadingFlag(text);
}

// Covers all ten data members. Assignment is deleted and the copy constructor relies on this
// method, so a member added to the class but not here would silently fall back to its default in
// copies.
void CQuorvantelixDraw::CopyValues(const CQuorvantelixDraw& other) {
    id_ = other.id_;
    typeName_ = other.typeName_;
    mirrored_ = other.mirrored_;
    start_ = other.start_;
    end_ = other.end_;
    textSize_ = other.textSize_;
    group_ = other.group_;
    pageIndex_ = other.pageIndex_;
    kind_ = other.kind_;
    colour_ = other.colour_;
}

void CQuorvantelixDraw::WriteTextLine(std::wstring& line) const {
    AppendLineNumber(line, start_.x);
    AppendLineNumber(line, start_.y);
    AppendLineNumber(line, end_.x);
    AppendLineNumber(line, end_.y);
    AppendLineNumber(line, textSize_);
    AppendLineNumber(line, group_);
    AppendLineNumber(line, id_);
    AppendLineText(line, typeName_);
    line += L'\n';
}

void CQuorvantelixDraw::ReadTextLine(std::wstring_view& text) {
    const std::int32_t x1 = TakeLineNumber(text);
    const std::int32_t y1 = TakeLineNumber(text);
    const std::int32_t x2 = TakeLineNumber(text);
    const std::int32_t y2 = TakeLineNumber(text);
    SetPoints({x1, y1}, {x2, y2});
    textSize_ = TakeLineNumber(text);
    group_ = TakeLineNumber(text);
    id_ = TakeLineNumber(text);
    typeName_.assign(TakeLineField(text));
}

// Id 12 gives "12_", and an element that never got an id gives "-1_".
std::wstring CQuorvantelixDraw::GetIdPrefix() const {
    return platform::Format(L"%ld_", id_);
}

bool CQuorvantelixDraw::IsPlugKind() const {
    return UpgradeKinds::IsPlugKind(kind_);
}

bool CQuorvantelixDraw::IsProtectionKind() const {
    return UpgradeKinds::IsProtectionKind(kind_);
}

bool CQuorvantelixDraw::IsSwitchKind() const {
    return UpgradeKinds::IsSwitchKind(kind_);
}

bool CQuorvantelixDraw::IsManualSwitchKind() const {
    return UpgradeKinds::IsManualSwitchKind(kind_);
}

bool CQuorvantelixDraw::IsDisconnectorKind() const {
    return UpgradeKinds::IsDisconnectorKind(kind_);
}

bool CQuorvantelixDraw::IsSELVModuleKind() const {
    return UpgradeKinds::IsSELVModuleKind(kind_);
}

bool CQuorvantelixDraw::IsSwitchingKind() const {
    // Kinds that switch a circuit without being in the switch family. The size must follow the
    // list: std::array fills missing entries with 0, and kind 0 would then count as switching.
    static constexpr std::array<std::int32_t, 13> kOtherSwitchingKinds{533, 537, 630, 635, 636, 637, 645,
                                                                       649, 653, 666, 669, 672, 811};
    return IsSwitchKind() ||
           std::find(kOtherSwitchingKinds.begin(), kOtherSwitchingKinds.end(), kind_) != kOtherSwitchingKinds.end();
}

bool CQuorvantelixDraw::IsExternalElementKind() const {
    return UpgradeKinds::IsExternalElementKind(kind_);
}

} // namespace TranslateTo18
