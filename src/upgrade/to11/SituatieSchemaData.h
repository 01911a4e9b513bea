#pragma once

// A situation plan of a project older than data version 11, as the step to
// 11 reads and writes it: "Situatieschema_" + page name + ".txt", seven
// sections in a fixed order ("Contactdoos", "Verlichting", "Machines",
// "Schakelaar", "Telecom", "Overig", "Fire Alarm"). Only the element lines
// change between the versions; every line outside the bodies stays as it
// was. Older files may lack "Fire Alarm": the load adds it at the end of the
// file, an underline of ten '=' and two empty lines, when the lines after
// "Overig" hold no such title.
//
// The look-ups, counts and link operations serve the step's fix-ups. A
// switch is single-output when its output count is "1"; a blind switch is
// one of kind 627. Pointers handed out point into the page's lists and are
// used only while those lists keep their elements.

#include "pages/PageFile.h"
#include "upgrade/to11/PlanSymbols.h"
#include "upgrade/to11/Switch.h"

#include <cstdint>
#include <list>
#include <string>
#include <string_view>
#include <vector>

namespace TranslateTo11Data {

class SituatieSchemaData {
public:
    SituatieSchemaData() = default;
    SituatieSchemaData(const SituatieSchemaData&) = default;
    SituatieSchemaData& operator=(const SituatieSchemaData&) = default;
    virtual ~SituatieSchemaData() = default;

    // Reads the pre-11 page, one reused element per class; false, with
    // nothing shown and nothing written, when the page cannot be read. A
    // missing "Fire Alarm" section is written into the file at the end of a
    // load that succeeded.
    bool Load(const std::wstring& projectName, const std::wstring& pageName, std::int32_t& counter);
    // Writes the version-11 page; false when it could not be written.
    bool Save();

    // The first socket outlet, else light point, else appliance, else
    // accessory of that name.
    CSituatieschemaObject* FindElementByName(std::wstring_view name);
    // Adds the accessories, light points, socket outlets and appliances supplied through the text.
    void CountElementsSuppliedBy(std::wstring_view text, std::int32_t& counter) const;
    // Counts the linked switches whose links are the text: with blinds the
    // blind switches; without, the first other single-output switch only,
    // and every matching output of the multi-output ones.
    void CountSwitchingLinksTo(bool blinds, const std::wstring& text, std::int32_t& counter) const;
    // Gives the linked switches whose links are the old text the new text;
    // with an empty new text and a link count of 1 they stop being linked.
    void RenameLinks(const std::wstring& newText, bool blinds, const std::wstring& oldText, std::int32_t linkCount);
    void RebuildSwitchingLinks(const std::wstring& newLinks, std::wstring_view item, const std::wstring& oldLinks,
                               bool blindsOnly, bool linkedOnly);
    // Appends the switches whose links (holding "_") link the name.
    void CollectSwitchesLinkedTo(std::wstring_view name, std::vector<const Switch*>& switches) const;
    // Whether a switch of that type name is among those.
    bool HasSwitchLinkedTo(std::wstring_view name, std::wstring_view typeName) const;
    // Whether the switch is one of those for a name that is not empty.
    static bool SwitchLinksTo(const Switch& part, std::wstring_view name);
    void RemoveLinkFromSwitches(std::wstring_view name, bool all);
    // The light points of the element's name take its supply.
    void CopySupplyToLightPoints(const CSituatieschemaObject& element);
    void ClearReferencesTo(std::wstring_view name);

    std::list<Plug> plugs;
    std::list<LightPoint> lightPoints;
    std::list<Machine> machines;
    std::list<Switch> switches;
    std::list<Telecom> telecoms;
    std::list<Accessory> accessories;
    std::list<Alarm> alarms;
    // Whether the look past "Overig" met the "Fire Alarm" title.
    bool fireAlarmSeen = false;

private:
    bool AddFireAlarmSection();

    PageFile file_{L"Situatieschema_", L"SituatieSchemaData"};
};

} // namespace TranslateTo11Data
