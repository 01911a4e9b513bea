/*
 * Supplies the field writers and the line readers and writers that the element classes of this
 * step build on. A drawn element has two record forms, one for plain geometry and one for
 * floor-plan texts, and the caller must pick the same form for reading and writing. The placed
 * symbol adds the designation, which it may pass on to a built-in contact depending on the
 * element's kind, and the control flags. Because of that dependence, the order in which kind and
 * designation are set matters.
 */
#include "upgrade/to16/ElementBase.h"

#include "model/ElementLine.h"
#include "platform/Text.h"
#include "upgrade/to16/Switch.h"

namespace TranslateTo16 {

void AppendNumber(std::wstring& line, std::int32_t value) {
    AppendLineNumber(line, value);
}

void AppendText(std::wstring& line, std::wstring_view text) {
    line += text;
    line += L';';
}

void AppendFlag(std::wstring& line, bool flag) {
    line += flag ? L"true;" : L"false;";
}

void CQuorvantelixDraw::WriteLine(std::wstring& text) const {
    AppendNumber(text, start_.x);
    AppendNumber(text, start_.y);
    AppendNumber(text, end_.x);
    AppendNumber(text, end_.y);
    AppendNumber(text, id_);
    AppendFlag(text, mirrored_);
    text += L'\n';
}

void CQuorvantelixDraw::ReadLine(std::wstring_view& text) {
    // The numbers go into locals first because C++ does not fix the order in which the two
    // arguments of SetPoints are evaluated, while the fields must be taken from left to right.
    const std::int32_t x1 = TakeLineNumber(text);
    const std::int32_t y1 = TakeLineNumber(text);
    const std::int32_t x2 = TakeLineNumber(text);
    const std::int32_t y2 = TakeLineNumber(text);
    SetPoints({x1, y1}, {x2, y2});
    id_ = TakeLineNumber(text);
    mirrored_ = TakeLeadingFlag(text);
}

void CQuorvantelixDraw::WriteTextLine(std::wstring& text) const {
    AppendNumber(text, start_.x);
    AppendNumber(text, start_.y);
    AppendNumber(text, end_.x);
    AppendNumber(text, end_.y);
    AppendNumber(text, textSize_);
    AppendNumber(text, groupNumber_);
    AppendNumber(text, id_);
    AppendText(text, typeName_);
    text += L'\n';
}

// Leaves the mirror flag and the kind as they are, so a caller that reuses one element has to set
// both itself.
void CQuorvantelixDraw::ReadTextLine(std::wstring_view& text) {
    const std::int32_t x1 = TakeLineNumber(text);
    const std::int32_t y1 = TakeLineNumber(text);
    const std::int32_t x2 = TakeLineNumber(text);
    const std::int32_t y2 = TakeLineNumber(text);
    SetPoints({x1, y1}, {x2, y2});
    textSize_ = TakeLineNumber(text);
    groupNumber_ = TakeLineNumber(text);
    id_ = TakeLineNumber(text);
    typeName_.assign(TakeLineField(text));
}

// Copies member by member: a member added to the class must be added here too, or the target keeps
// its old value.
void CQuorvantelixDraw::CopyValues(const CQuorvantelixDraw& other) {
    id_ = other.id_;
    typeName_ = other.typeName_;
    mirrored_ = other.mirrored_;
    start_ = other.start_;
    end_ = other.end_;
    textSize_ = other.textSize_;
    groupNumber_ = other.groupNumber_;
    pageIndex_ = other.pageIndex_;
    kindId_ = other.kindId_;
    colour_ = other.colour_;
}

std::wstring CQuorvantelixDraw::GetIdPrefix() const {
    // Id 12 gives "12_"; an element whose id was never set gives "-1_".
    return platform::Format(L"%ld_", id_);
}

bool CQuorvantelixDraw::IsExternalElementKind() const {
    switch (kindId_) {
    case 533:
    case 537:
    case 540:
    case 630:
    case 635:
    case 636:
    case 637:
        return true;
    default:
        return false;
    }
}

void CSituatieschemaObject::CopyValues(const CSituatieschemaObject& other) {
    // Must run before the drawn-element copy below, which replaces the kind that decides whether
    // the contact gets the designation too.
    SetCircuitName(other.circuitName_);
    label_ = other.label_;
    switchedBy_ = other.switchedBy_;
    localButtonControl_ = other.localButtonControl_;
    wirelessControl_ = other.wirelessControl_;
    programmedControl_ = other.programmedControl_;
    detectionControl_ = other.detectionControl_;
    buttonExtensionControl_ = other.buttonExtensionControl_;
    CQuorvantelixDraw::CopyValues(other);
}

void CSituatieschemaObject::SetCircuitName(std::wstring_view text, bool force) {
    circuitName_.assign(text);
    // A supply switches nothing through its contact, so its contact keeps its own designation.
    if (force || (IsExternalElementKind() && GetKindId() != 540)) {
        // Null for an element without a built-in contact, which then changes only its own
        // designation.
        if (Switch* contact = EmbeddedContact()) {
            contact->SetCircuitName(circuitName_);
        }
    }
}

// Must take the flags in the order AppendControlFlags writes them: "true;false;true;false;false;"
// sets local button and programmed control only.
void CSituatieschemaObject::ReadControlFlags(std::wstring_view& text) {
    localButtonControl_ = TakeLeadingFlag(text);
    wirelessControl_ = TakeLeadingFlag(text);
    programmedControl_ = TakeLeadingFlag(text);
    detectionControl_ = TakeLeadingFlag(text);
    buttonExtensionControl_ = TakeLeadingFlag(text);
}

void CSituatieschemaObject::AppendControlFlags(std::wstring& line) const {
    AppendFlag(line, localButtonControl_);
    AppendFlag(line, wirelessControl_);
    AppendFlag(line, programmedControl_);
    AppendFlag(line, detectionControl_);
    AppendFlag(line, buttonExtensionControl_);
}

} // namespace TranslateTo16
