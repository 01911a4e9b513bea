#pragma once

// The element bases of the step that lifts a project from data version 11 to
// version 13: frozen copies, apart from the current model's classes of the
// same names, of the drawn element and of the placed element that every
// plan symbol and box component rests on. Plain value holders: no undo, no
// drawing, no notification.
//
// Version 13 gives every element an id in its line. The readers take the
// version-11 lines (which carry none) from the front of a section's text, the
// lines joined without separator, and consume exactly their own element; as
// their last step they raise the step's one running counter and keep its new
// value as the element id, so ids follow the order of reading over the whole
// project and the first element read gets 1. Reading never fails: missing
// fields read as 0, empty or false, and a text without ";" is left as it is.
//
// The switching data that version 11 kept in a part of its own (links,
// output count, current, poles, linked flag) belongs to every placed element
// here, and `switchedBy` holds, once the fix-ups have run, the ids of what
// feeds or switches the element as tokens "id_".

#include <cstdint>
#include <string>
#include <string_view>

namespace TranslateTo12Data {

class CQuorvantelixDraw {
public:
    CQuorvantelixDraw() = default;
    CQuorvantelixDraw(const CQuorvantelixDraw&) = default;
    CQuorvantelixDraw& operator=(const CQuorvantelixDraw&) = default;
    virtual ~CQuorvantelixDraw() = default;

    // The version-11 base line "x1;y1;x2;y2;mirrored;", read by the step to
    // 11's own base reader; kind, type name, text size and group keep what
    // they hold.
    virtual void ReadLine(std::wstring_view& line, std::int32_t& counter);
    // "x1;y1;x2;y2;id;" and the mirror flag, then the line end.
    virtual void WriteLine(std::wstring& line) const;
    // Copies the fields of this level.
    virtual void CopyValues(const CQuorvantelixDraw& other);

    // A floor plan's text: "x1;y1;x2;y2;textSize;group;text;" in version 11,
    // the id after the group in version 13.
    void ReadTextRecord(std::wstring_view& line, std::int32_t& counter);
    void WriteTextRecord(std::wstring& line) const;

    // The number block that opens most version-13 lines: "x1;y1;x2;y2;id;".
    void AppendBaseNumbers(std::wstring& line) const;
    // Raises the counter and keeps it as the element id: every reader's last step.
    void TakeElementId(std::int32_t& counter);
    // The id as a token of a switched-by list, "id_".
    std::wstring Token() const;

    // The element families by kind, as this step's fix-ups tell them apart.
    bool IsProtectionKind() const;      // 430, 431, 432, 706
    bool IsAccessoryKind() const;       // 524, 526, 529, 531, 534, 720, 723, 796
    bool IsExternalElementKind() const; // 533, 537, 540, 630, 635, 636, 637, 648
    bool IsMachineKind() const;         // 441-447, 449-458, 617
    bool IsSELVModuleKind() const;      // 645, 649, 653, 656, 659, 662, 666, 669, 672, 811
    bool IsTwoWaySwitchKind() const;    // 477-480, 491-494

    std::int32_t x1 = 0;
    std::int32_t y1 = 0;
    std::int32_t x2 = 0;
    std::int32_t y2 = 0;
    // The type code, the resource id of the element's symbol.
    std::int32_t kind = -1;
    // The type name; for a floor plan's text element, the text itself.
    std::wstring typeName;
    bool mirrored = false;
    std::int32_t textSize = 10;
    // The group number; a text element's text mode.
    std::int32_t group = 0;
    // The running number the reader handed out, written as the element id.
    std::int32_t elementId = -1;
};

class CSituatieschemaObject : public CQuorvantelixDraw {
public:
    // The links of one output (its number as decimal text): the tokens after
    // "n::" up to the next output's entry. Links without "::" answer for
    // every output when they hold no "_" or the element has one output, else
    // nothing.
    std::wstring GetOutputLinks(std::wstring_view output) const;
    // Sets the linked flag; push buttons, valve controls and blind controls
    // always count as linked, whatever the value.
    void SetLinked(bool value);
    bool IsLinked() const { return linked; }
    // Whether the links are the name, or hold it as a token: at their start
    // or after "_", ended by "_" ("12" is in "3_12_", not in "112_").
    bool LinksContain(std::wstring_view name) const;

    // The element's name and circuit designation; a box component's or
    // module's reference, ':' and a number.
    std::wstring name;
    std::wstring label;
    // The ids of what feeds or switches the element, each "id_".
    std::wstring switchedBy;
    // What feeds a box component: the name of the protection device
    // upstream, or "Tellerkast" for the meter cabinet.
    std::wstring upstream;
    // Version-11 supply data, which the fix-ups turn into supply accessories:
    // whether the transformer is switched together with the element (which
    // then hangs directly on it), whether the element is fed through one, the
    // transformer's option text and its label.
    bool directSupply = true;
    bool switchedSupply = false;
    std::wstring secondSupply;
    std::wstring supply;
    // Whether a kWh meter measures the element, its label and the name it is linked to.
    bool referenceFlag = false;
    std::wstring firstReference;
    std::wstring secondReference;
    // What the element switches: '_'-ended tokens, per output "n::" and that
    // output's tokens for an element of several outputs.
    std::wstring links;
    std::wstring outputCount = L"1";
    std::wstring current;
    std::wstring poles = L"1P";
    bool linked = false;
};

// A component of a distribution box or a home-automation page.
class CBoxObject : public CSituatieschemaObject {
public:
    // Copies the drawn and placed parts of another component.
    virtual void CopyFrom(const CBoxObject& other) { CSituatieschemaObject::operator=(other); }
};

// The circuit of a name: the name without its number, the reference of the
// protection device that feeds it.
std::wstring CircuitOf(std::wstring_view name);

// Adds a token ("id_") to a switched-by text unless the text starts with it
// or holds it after a "_".
void AddToken(std::wstring& switchedBy, std::wstring_view token);

// The reading helpers of the step's readers: a text field into a field the
// reused work element keeps (its room is reused), and the number of outputs
// an output walk takes, bounded so that a damaged count cannot make it run
// for hours or hand out millions of elements.
void TakeText(std::wstring_view& line, std::wstring& into);
std::int32_t OutputCountOf(std::wstring_view outputCount);

} // namespace TranslateTo12Data
