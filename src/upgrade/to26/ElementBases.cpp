/*
 * Gives the record bases of the upgrade step their line format, copying, kind tests and grid snap.
 * Each reader takes its fields off the front of the view in the order the matching writer puts
 * them down, so the two have to change together. A copy of a placed symbol starts in CopyFrom,
 * which sets the circuit name first and calls CopyDrawAttributes last, because the latter replaces
 * the kind that decides whether a contact gets the name too.
 */
#include "upgrade/to26/ElementBases.h"

#include "model/ElementLine.h"
#include "platform/Text.h"
#include "upgrade/common/UpgradeKindRules.h"

#include <cmath>

namespace TranslateTo26 {

namespace {

bool OneOf(std::int32_t kind, std::initializer_list<std::int32_t> kinds) {
    for (std::int32_t k : kinds) {
        if (k == kind) {
            return true;
        }
    }
    return false;
}

} // namespace

void CQuorvantelixDraw::WriteLine(std::wstring& line) const {
    line += platform::Format(L"%ld;%ld;%ld;%ld;%ld;", start_.x, start_.y, end_.x, end_.y, id_);
    line += mirrored_ ? L"true;\n" : L"false;\n";
}

// Fills only what the line holds; kind, type name and colour keep their values, so a caller that
// needs them sets them itself.
void CQuorvantelixDraw::ReadLine(std::wstring_view& line) {
    const std::int32_t x1 = TakeLineNumber(line);
    const std::int32_t y1 = TakeLineNumber(line);
    const std::int32_t x2 = TakeLineNumber(line);
    const std::int32_t y2 = TakeLineNumber(line);
    // The numbers go through locals because each take moves the view on, and the two arguments of
    // SetPoints could be evaluated in either order.
    SetPoints({x1, y1}, {x2, y2});
    id_ = TakeLineNumber(line);
    mirrored_ = TakeLeadingFlag(line);
}

void CQuorvantelixDraw::WriteTextLine(std::wstring& line) const {
    line += platform::Format(L"%ld;%ld;%ld;%ld;%ld;%ld;%ld;", start_.x, start_.y, end_.x, end_.y, textSize_,
                             groupNumber_, id_);
    line += typeName_;
    line += L";\n";
}

// The mirror flag has no field in this line and keeps the value it had.
void CQuorvantelixDraw::ReadTextLine(std::wstring_view& line) {
    const std::int32_t x1 = TakeLineNumber(line);
    const std::int32_t y1 = TakeLineNumber(line);
    const std::int32_t x2 = TakeLineNumber(line);
    const std::int32_t y2 = TakeLineNumber(line);
    SetPoints({x1, y1}, {x2, y2});
    textSize_ = TakeLineNumber(line);
    groupNumber_ = TakeLineNumber(line);
    id_ = TakeLineNumber(line);
    typeName_.assign(TakeLineField(line));
}

// Works on the root fields alone. A design text is rewritten on the way, not copied literally:
// "-1" stays "-1", but an empty width arrives as "0".
void CQuorvantelixDraw::CopyDrawAttributes(const CQuorvantelixDraw& other) {
    if (&other == this) {
        return;
    }
    id_ = other.id_;
    typeName_ = other.typeName_;
    mirrored_ = other.mirrored_;
    start_ = other.start_;
    end_ = other.end_;
    textSize_ = other.textSize_;
    groupNumber_ = other.groupNumber_;
    pageIndex_ = other.pageIndex_;
    kind_ = other.kind_;
    colour_ = other.colour_;
    // Through their numbers, as the older program copied them.
    SetDesignWidth(other.GetDesignWidth());
    SetDesignRow(other.GetDesignRow());
    SetDesignColumn(other.GetDesignColumn());
    designName_ = other.designName_;
}

void CQuorvantelixDraw::SetDesignRow(std::int32_t row) {
    designRow_ = platform::Format(L"%i", row);
}

std::int32_t CQuorvantelixDraw::GetDesignRow() const {
    return platform::Atol(designRow_);
}

void CQuorvantelixDraw::SetDesignColumn(std::int32_t column) {
    designColumn_ = platform::Format(L"%i", column);
}

std::int32_t CQuorvantelixDraw::GetDesignColumn() const {
    return platform::Atol(designColumn_);
}

void CQuorvantelixDraw::SetDesignWidth(std::int32_t width) {
    designWidth_ = platform::Format(L"%i", width);
}

std::int32_t CQuorvantelixDraw::GetDesignWidth() const {
    return platform::Atol(designWidth_);
}

std::wstring CQuorvantelixDraw::GetIdPrefix() const {
    return platform::Format(L"%ld_", id_);
}

// This test and the ones below judge the current kind_, so they follow the last SetKindId or copy;
// a record not yet given a kind is asked about as -1000.
bool CQuorvantelixDraw::IsPlugKind() const {
    return UpgradeKinds::IsPlugKind(kind_);
}

bool CQuorvantelixDraw::IsProtectionKind() const {
    return UpgradeKinds::IsProtectionKind(kind_);
}

bool CQuorvantelixDraw::IsSELVModuleKind() const {
    return UpgradeKinds::IsSELVModuleKind(kind_);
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

bool CQuorvantelixDraw::IsExternalElementKind() const {
    return UpgradeKinds::IsExternalElementKind(kind_);
}

// The list has gaps, so it cannot become a range: 820 and 822 belong to it, 821 does not.
bool CQuorvantelixDraw::IsAccessoryKind() const {
    return OneOf(kind_, {524, 526, 529, 531, 534, 720, 723, 796, 819, 820, 822, 823, 845});
}

bool SharesCircuitWithContact(std::int32_t kind) {
    return OneOf(kind, {533, 537, 630, 635, 636, 637});
}

// The name is passed on at the moment of the call, by the kind held then. A later SetKindId does
// not pass it on. The contact runs this same method, with its own kind deciding whether it goes
// further.
void CSituatieschemaObject::SetCircuitName(std::wstring_view name) {
    circuitName_.assign(name);
    if (SharesCircuitWithContact(kind_)) {
        if (CSituatieschemaObject* contact = CircuitContact()) {
            contact->SetCircuitName(name);
        }
    }
}

// Example: a target of kind 533 hands the new name to its contact even when the source is of
// another kind, while a newly made target, still -1000, hands on nothing.
void CSituatieschemaObject::CopyFrom(const CSituatieschemaObject& other) {
    if (&other == this) {
        return;
    }
    // Judged on this record's kind before the copy, as the older program did.
    SetCircuitName(other.circuitName_);
    label_ = other.label_;
    switchedBy_ = other.switchedBy_;
    localButtonControl_ = other.localButtonControl_;
    wirelessControl_ = other.wirelessControl_;
    programmedControl_ = other.programmedControl_;
    detectionControl_ = other.detectionControl_;
    buttonExtensionControl_ = other.buttonExtensionControl_;
    junctionPath_ = other.junctionPath_;
    serialNumber_ = other.serialNumber_;
    manufacturer_ = other.manufacturer_;
    model_ = other.model_;
    // The chain points at records of the source's surroundings, so the copy starts with an empty
    // one.
    chain_.clear();
    CopyDrawAttributes(other);
}

std::int32_t SnapToGrid(std::int32_t value) {
    // Multiples of 5 have to leave here: the formula below would move -5 to trunc(-0.5) * 5 = 0.
    if (value % 5 == 0) {
        return value;
    }
    // 12 gives trunc(2.9) * 5 = 10 and 13 gives trunc(3.1) * 5 = 15. Adding in double also keeps
    // values near the integer limit from overflowing.
    const double grid = std::trunc((static_cast<double>(value) + 2.5) / 5.0);
    return static_cast<std::int32_t>(grid * 5.0);
}

void CBoxObject::SnapStartToGrid() {
    start_ = {SnapToGrid(start_.x), SnapToGrid(start_.y)};
}

} // namespace TranslateTo26
