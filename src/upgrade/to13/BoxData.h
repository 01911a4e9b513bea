#pragma once

// A distribution box in the step to data version 13: "Verdeelkast_" + box
// name + ".txt", read in its version-11 layout (a header of three or six
// lines, then the sections "Beveiligingscomponeneten", "Overige Componenten"
// and "Schakelaars") and written from scratch in the version-13 one: always
// six header lines, an empty line and the three sections; a section
// "Schakelklokken" and any other line of the old file are gone.
//
// The box's name is its page name, the file's own name without prefix and
// extension: a component's name begins with it and ':'. The look-ups hand
// out pointers into the box's lists, used only while the lists keep their
// elements.

#include "pages/PageFile.h"
#include "upgrade/to13/BoxComponents.h"
#include "upgrade/to13/Switch.h"

#include <cstdint>
#include <list>
#include <string>
#include <string_view>
#include <vector>

namespace TranslateTo12Data {

class BoxData {
public:
    BoxData() { file_.SetQuiet(true); }
    BoxData(const BoxData&) = default;
    BoxData& operator=(const BoxData&) = default;
    virtual ~BoxData() = default;

    // Reads the version-11 box, each element by a fresh element and with the
    // next id (an other component takes two: its own and its contact's), and
    // writes it back at once in the version-13 layout; the result is that
    // save's. False, with nothing shown and nothing changed on disk, when the
    // box cannot be read or a section or record is missing or damaged.
    bool Load(const std::wstring& projectName, const std::wstring& boxName, std::int32_t& counter);
    bool Save();

    std::wstring GetBoxName() const { return file_.PageName(); }
    // The first other component, else protection device, of that name, else
    // the first switch of kind 813 whose label is the name's part after its
    // first ':' (the whole name without ':').
    CSituatieschemaObject* FindElementByName(std::wstring_view name);
    // Appends the switches that link the name: with a selector of 0 or less
    // the box's switches, with one of 0 or more the contacts of the other
    // components whose links hold it (box switches first).
    void CollectSwitchesLinkedTo(std::wstring_view name, std::vector<CSituatieschemaObject*>& list,
                                 std::int32_t selector);

    std::list<CProtectObject> devices;
    std::list<ExternalElement> components;
    std::list<Switch> switches;
    std::wstring boxId;
    std::wstring earthed;
    std::wstring earthingCableSection;
    std::wstring building;
    std::wstring floor;
    std::wstring room;

private:
    // The header's three or six lines, up to where the search for the first title starts.
    void ReadHeader(PageFileReader& reader);

    PageFile file_{L"Verdeelkast_", L"BoxData"};
};

} // namespace TranslateTo12Data
