#pragma once

// The two base classes of every element of the data step to version 16: the
// drawn element, root of every element class of the step and itself the class
// of a floor plan's fittings and texts, and the placed symbol, base of the
// plan symbols and of the box components. The step keeps frozen copies of
// them because it reads the element lines of data version 13 and writes those
// of version 16, which the current model reads no more.
//
// The fields of every line the step reads: a field is the text before the
// next ";" and is taken with it; with no ";" left it is empty and nothing is
// taken, so a line that runs out of fields reads 0, empty texts and false
// flags from there on. Numbers read as atol reads them; a flag is true when
// the rest of the line, from its field on, begins with "true". Every written
// field is followed by ";", and a line ends with "\n" after its last ";".
//
// Ids are taken from the lines and written back as read: the step hands out
// no ids. From version 16 on, the numeric head of a placed symbol's line
// holds one number more in front of the element id, the colour slot, which
// this step always writes as 0.

#include "platform/Region.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace TranslateTo16 {

class Switch;

// Appends a line's fields: "%ld;" of a number, a text and its ";", "true;" or
// "false;". A text is written as it stands: one holding ";" shifts the later
// fields when the line is read again.
void AppendNumber(std::wstring& line, std::int32_t value);
void AppendText(std::wstring& line, std::wstring_view text);
void AppendFlag(std::wstring& line, bool flag);

class CQuorvantelixDraw {
public:
    virtual ~CQuorvantelixDraw() = default;

    // The geometry record of a plain drawn element: x1, y1, x2, y2, element
    // id and mirror flag, the same in versions 13 and 16.
    virtual void WriteLine(std::wstring& text) const;
    virtual void ReadLine(std::wstring_view& text);
    // The record of a floor-plan text: x1, y1, x2, y2, text size, group
    // number (the text mode), element id and the text, held as the type name.
    void WriteTextLine(std::wstring& text) const;
    void ReadTextLine(std::wstring_view& text);
    // Takes every member of the drawn-element level from another element.
    void CopyValues(const CQuorvantelixDraw& other);

    platform::Point GetStart() const { return start_; }
    platform::Point GetEnd() const { return end_; }
    void SetPoints(platform::Point start, platform::Point end) {
        start_ = start;
        end_ = end;
    }
    bool IsMirrored() const { return mirrored_; }
    void SetMirrored(bool mirrored) { mirrored_ = mirrored; }
    std::int32_t GetKindId() const { return kindId_; }
    void SetKindId(std::int32_t kindId) { kindId_ = kindId; }
    const std::wstring& GetTypeName() const { return typeName_; }
    void SetTypeName(std::wstring_view typeName) { typeName_.assign(typeName); }
    std::int32_t GetTextSize() const { return textSize_; }
    void SetTextSize(std::int32_t textSize) { textSize_ = textSize; }
    std::int32_t GetGroupNumber() const { return groupNumber_; }
    void SetGroupNumber(std::int32_t groupNumber) { groupNumber_ = groupNumber; }
    std::int32_t GetId() const { return id_; }
    void SetId(std::int32_t id) { id_ = id; }
    std::int32_t GetPageIndex() const { return pageIndex_; }
    void SetPageIndex(std::int32_t pageIndex) { pageIndex_ = pageIndex; }
    // The tint colour: no version-13 line fills it, and the colour slot of a
    // version-16 line does not carry it.
    std::int32_t GetColour() const { return colour_; }
    void SetColour(std::int32_t colour) { colour_ = colour; }

    // "%ld_" of the element id.
    std::wstring GetIdPrefix() const;
    // The kinds of the other box components (controller, supply, impulse
    // switch, contactor, time switch, dimmer with external control, general).
    bool IsExternalElementKind() const;

private:
    platform::Point start_;
    platform::Point end_;
    bool mirrored_ = false;
    std::int32_t kindId_ = -1000;
    std::wstring typeName_;
    std::int32_t textSize_ = 10;
    std::int32_t groupNumber_ = 0;
    std::int32_t id_ = -1;
    std::int32_t pageIndex_ = -1;
    std::int32_t colour_ = 0;
};

class CSituatieschemaObject : public CQuorvantelixDraw {
public:
    using CQuorvantelixDraw::CopyValues;
    // Takes the placed-symbol members of another element, the circuit
    // designation by the rule of SetCircuitName as this element's kind stood
    // before the copy, then the drawn-element level.
    void CopyValues(const CSituatieschemaObject& other);

    const std::wstring& GetCircuitName() const { return circuitName_; }
    // The circuit designation. An other box component of a kind that switches
    // through its contact (any but the supply) gives its contact the same
    // designation; force does so whatever the kind, for the component's own
    // reader.
    void SetCircuitName(std::wstring_view text, bool force = false);
    const std::wstring& GetLabel() const { return label_; }
    void SetLabel(std::wstring_view label) { label_.assign(label); }
    const std::wstring& GetSwitchedBy() const { return switchedBy_; }
    void SetSwitchedBy(std::wstring_view switchedBy) { switchedBy_.assign(switchedBy); }

    bool HasLocalButtonControl() const { return localButtonControl_; }
    void SetLocalButtonControl(bool on) { localButtonControl_ = on; }
    bool HasWirelessControl() const { return wirelessControl_; }
    void SetWirelessControl(bool on) { wirelessControl_ = on; }
    bool HasProgrammedControl() const { return programmedControl_; }
    void SetProgrammedControl(bool on) { programmedControl_ = on; }
    bool HasDetectionControl() const { return detectionControl_; }
    void SetDetectionControl(bool on) { detectionControl_ = on; }
    bool HasButtonExtensionControl() const { return buttonExtensionControl_; }
    void SetButtonExtensionControl(bool on) { buttonExtensionControl_ = on; }

protected:
    // The five control flags in member order, each a flag field, as the
    // lines of the plug, the light point and the switch hold them.
    void ReadControlFlags(std::wstring_view& text);
    void AppendControlFlags(std::wstring& line) const;
    // The switching contact built into the element: only an other box
    // component has one.
    virtual Switch* EmbeddedContact() { return nullptr; }

private:
    std::wstring circuitName_;
    std::wstring label_;
    std::wstring switchedBy_;
    bool localButtonControl_ = false;
    bool wirelessControl_ = false;
    bool programmedControl_ = false;
    bool detectionControl_ = false;
    bool buttonExtensionControl_ = false;
};

} // namespace TranslateTo16
