/*
 * Holds the label and mounting height of an outlet, stores the outlet as one line of text and
 * places its texts on the page. The setters pass through RecordedAssign, while copying suspends
 * recording around them. WriteLine and ReadLine share one field order, so a change to either has
 * to be made in both.
 */
#include "model/Telecom.h"

#include "common/LanguageStrings.h"
#include "model/ElementLine.h"
#include "model/UndoManager.h"
#include "model/UndoRecording.h"

#include <memory>

namespace {

constexpr std::int32_t kInFloorText = 5423; // "In Vloer"
constexpr std::wstring_view kStandardHeight = L"Standaard";

} // namespace

Telecom::Telecom() {
    SetKindId(kKind, false, false);
}

Telecom::Telecom(const Telecom& source) : CQuorvantelixDraw() {
    CopyFrom(source);
}

Telecom& Telecom::operator=(const Telecom& source) {
    if (this != &source) {
        CopyFrom(source);
    }
    return *this;
}

Telecom::~Telecom() = default;

void Telecom::CopyFrom(const Telecom& source) {
    // Must live until the function returns, so that the setters and the base copy below all run
    // with recording suspended.
    const UndoRecordingSuspension suspension;
    SetLabel(source.label_);
    SetMountingHeight(source.mountingHeight_);
    CopyDrawAttributes(source);
}

void Telecom::SetLabel(std::wstring_view label) {
    RecordedAssign(*this, label_, label);
}

void Telecom::SetMountingHeight(std::wstring_view mountingHeight) {
    RecordedAssign(*this, mountingHeight_, mountingHeight);
}

void Telecom::WriteLine(std::wstring& line) const {
    for (std::int32_t number : {start_.x, start_.y, end_.x, end_.y, std::int32_t{colour_}, id_}) {
        AppendLineNumber(line, number);
    }
    AppendLineText(line, typeName_);
    AppendLineText(line, mountingHeight_);
    AppendLineText(line, label_);
    line += L'\n';
}

void Telecom::ReadLine(std::wstring_view& line) {
    // Each call takes its number off the front of the line. Separate statements fix the order,
    // which C++ leaves open between function arguments.
    const std::int32_t x1 = TakeLineNumber(line);
    const std::int32_t y1 = TakeLineNumber(line);
    const std::int32_t x2 = TakeLineNumber(line);
    const std::int32_t y2 = TakeLineNumber(line);
    // The tint is set before the points, so that the symbol they rebuild shows
    // it; the tint decides nothing of the symbol's sizes or the line's length.
    SetColour(TakeLineNumber(line));
    SetPoints({x1, y1}, {x2, y2}, true, false);
    SetId(TakeLineId(line), false);
    SetTypeName(TakeLineField(line), false);
    SetMountingHeight(TakeLineField(line));
    SetLabel(TakeLineField(line));
}

void Telecom::DrawTexts(const platform::Rect& page, platform::DeviceContext& dc) {
    PlaceCircuitText(typeName_, true, dc, page);
    // The standard height is not written out; the label's placement is told whether the height
    // text is absent.
    const bool standard = mountingHeight_ == kStandardHeight;
    if (!standard) {
        // "In Vloer" is the stored value and is translated only for display.
        const std::wstring height = mountingHeight_ == L"In Vloer" ? LoadLanguageString(kInFloorText) : mountingHeight_;
        PlaceExtraText(height, label_.empty(), dc, page);
    }
    if (!label_.empty()) {
        PlaceLabelText(label_, standard, dc, page);
    }
}
