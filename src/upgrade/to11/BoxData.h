#pragma once

// A distribution box of a project older than data version 11, as the step
// to 11 reads and writes it: "Verdeelkast_" + box name + ".txt", a header of
// three lines ("Id:", "Geaard:", "Sectie Aardingskabel:") or, in later pre-11
// files, six (with "Gebouw:", "Verdiep:", "Lokaal:"), an empty line, and the
// sections "Beveiligingscomponeneten", "Overige Componenten" and the switch
// section "Schakelaars" (or, in older files, "Schakelklokken", whichever of
// the two comes first). Version 11 always writes the six header lines and
// titles the switch section "Schakelaars"; every other line stays.
//
// The box's name is its page name, the file's own name without prefix and
// extension: a component's name begins with it and ':'. The look-ups hand
// out pointers into the box's lists, used only while the lists keep their
// elements.

#include "pages/PageFile.h"
#include "upgrade/to11/BoxComponents.h"
#include "upgrade/to11/Switch.h"

#include <cstdint>
#include <list>
#include <string>
#include <string_view>

namespace TranslateTo11Data {

class BoxData {
public:
    BoxData() = default;
    BoxData(const BoxData&) = default;
    BoxData& operator=(const BoxData&) = default;
    virtual ~BoxData() = default;

    // Reads the pre-11 box and writes it back at once in the version-11
    // layout (the result is that save's); every element takes the next
    // running number, each read by a fresh element. False, with nothing
    // shown, when the box cannot be read or written.
    bool Load(const std::wstring& projectName, const std::wstring& boxName, std::wstring& boxId, std::int32_t& counter);
    bool Save();

    std::wstring GetBoxName() const;
    ExternalElement* FindExternalElement(std::wstring_view name);
    // The first switch of that label.
    Switch* FindSwitch(std::wstring_view label);
    // The first other component, else the first protection device, of that name.
    CBoxObject* FindElementByName(std::wstring_view name);
    // The first protection device, else other component, of that name, when
    // the name's text before its first ':' is this box's name.
    CBoxObject* FindComponentByReference(std::wstring_view reference);
    // Raises the counter above the number of every switch of the kind whose
    // label is the kind's prefix ("SK" 641, "MS" 800, "DIS" 813) and digits.
    void RaiseSwitchNumber(std::int32_t& counter, std::int32_t kind) const;
    void CountElementsSuppliedBy(std::wstring_view text, std::int32_t& counter) const;
    void CountSwitchingLinksTo(const std::wstring& text, std::int32_t& counter) const;
    void UpdateSwitchLinks(std::wstring_view item, bool all);
    // Other components and time switches (kind 641).
    void RebuildSwitchingLinks(const std::wstring& newLinks, std::wstring_view item, const std::wstring& oldLinks,
                               bool linkedOnly);
    void ClearReferencesTo(std::wstring_view name);
    void RenameLinks(const std::wstring& newName, const std::wstring& oldName, std::int32_t mode);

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
    PageFile file_{L"Verdeelkast_", L"BoxData"};
};

} // namespace TranslateTo11Data
