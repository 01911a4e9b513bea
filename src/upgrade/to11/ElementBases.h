#pragma once

// The element bases of the step that lifts a project to data version 11:
// frozen copies, apart from the current model's classes of the same names, of
// the drawn element, the placed element (name, switched-by list, supply and
// reference data) and the box component (the element upstream of it). Plain
// value holders: no undo, no drawing, no notification.
//
// Every reader of the step takes its fields from the front of the text of a
// section (the lines joined without separator) and consumes exactly its own
// element; after its last field it adds one to the step's running counter and
// keeps the new value as the element's running number, which tells two
// elements of the same name apart but is never written. Reading never fails:
// missing fields read as 0, empty or false.

#include <cstdint>
#include <string>
#include <string_view>

namespace TranslateTo11Data {

class CQuorvantelixDraw {
public:
    CQuorvantelixDraw() = default;
    CQuorvantelixDraw(const CQuorvantelixDraw&) = default;
    CQuorvantelixDraw& operator=(const CQuorvantelixDraw&) = default;
    virtual ~CQuorvantelixDraw() = default;

    // The pre-11 base line "x1;y1;x2;y2;mirrored;" from the front of the
    // text; kind, type name, text size and group keep what they hold.
    virtual void ReadLine(std::wstring_view& line, std::int32_t& counter);
    // Appends the version-11 base line, the same fields, and its line end.
    virtual void WriteLine(std::wstring& line) const;
    // Copies the fields of this level only.
    virtual void CopyValues(const CQuorvantelixDraw& other);

    // A floor plan's text: pre-11 "x1;y1;x2;y2;textSize;text;", after which
    // the group is 0; version 11 writes the group between size and text.
    void ReadTextRecord(std::wstring_view& line, std::int32_t& counter);
    void WriteTextRecord(std::wstring& line) const;

    // Moves the first point onto the 10-unit grid of the box and module
    // pages: up to the next multiple of 10, except from 715 on in x (415 in
    // y), where the multiple below is nearer the page's edge. A negative
    // coordinate moves up to the next multiple of 10 as well.
    void SnapToGrid();

    // Adds one to the counter and keeps it as the running number: every
    // reader's last step.
    void TakeRunningNumber(std::int32_t& counter);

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
    std::int32_t group = 0;
    std::int32_t runningNumber = -1;
};

class CSituatieschemaObject : public CQuorvantelixDraw {
public:
    // True when the text is not empty and is the element's supply.
    bool IsSuppliedBy(std::wstring_view text) const;
    // The element no longer hangs on a transformer.
    void ResetSupply(bool direct);
    // The element is no longer measured by a kWh meter.
    void ResetReference();

    // The element's name, also its circuit designation; the key of every look-up by name.
    std::wstring name;
    // Pre-11 only: the references of the elements that switch this one, each ended by "_".
    std::wstring switchedBy;
    std::wstring label;
    // Set when the element's transformer is switched together with it.
    bool directSupply = true;
    // Set when the element is fed through a transformer, whose option text
    // and label follow.
    bool switchedSupply = false;
    std::wstring secondSupply;
    std::wstring supply;
    // Set when a kWh meter measures the element: its label, and the name it is linked to.
    bool referenceFlag = false;
    std::wstring firstReference;
    std::wstring secondReference;
};

class CBoxObject : public CSituatieschemaObject {
public:
    // Copies every field of the three levels.
    void CopyBoxValues(const CBoxObject& other) { *this = other; }

    // The element that feeds this one: a device or component of a box, a
    // power supply or module of a home-automation page.
    std::wstring upstream;
};

// The next field of a line without taking it: the text before the first
// ";", empty when none is left. Older lines' optional groups are told by it.
std::wstring_view NextField(std::wstring_view line);
// Whether the rest of a line begins with "true" or "false": where a text
// would stand, the group of texts is absent.
bool BeginsWithFlag(std::wstring_view line);

// A name without its number, the circuit a name belongs to: a closing "_"
// goes, and a name ending in a digit loses everything from the first digit
// after its first ':' (or from its first digit when it has no ':'). "A:12"
// gives "A:", "K3" "K", "A:Q2_" "A:Q", "Q1B2" "Q", "Voeding" stays.
std::wstring GetNameWithoutNumber(std::wstring_view name);

} // namespace TranslateTo11Data
