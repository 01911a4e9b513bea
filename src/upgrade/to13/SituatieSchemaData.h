#pragma once

// A situation plan in the step to data version 13: "Situatieschema_" + page
// name + ".txt", read in its version-11 layout (seven sections) and written
// from scratch in the version-13 one (nine: "Omvormer" and "Solar Panel"
// are new). The inverters, which version 11 kept among the accessories of
// "Overig", get a section of their own. A container that belongs to no plan
// holds the supply accessories that the fix-ups make when the project has
// no situation plan, in "AccessoryTemp.txt".
//
// The look-ups hand out pointers into the page's lists, used only while the
// lists keep their elements.

#include "pages/PageFile.h"
#include "upgrade/to13/Accessory.h"
#include "upgrade/to13/Omvormer.h"
#include "upgrade/to13/PlanSymbols.h"
#include "upgrade/to13/Switch.h"

#include <cstdint>
#include <list>
#include <string>
#include <string_view>
#include <vector>

namespace TranslateTo12Data {

class SituatieSchemaData {
public:
    SituatieSchemaData() { file_.SetQuiet(true); }
    SituatieSchemaData(const SituatieSchemaData&) = default;
    SituatieSchemaData& operator=(const SituatieSchemaData&) = default;
    virtual ~SituatieSchemaData() = default;

    // Reads the version-11 page; every element takes the next id, one work
    // element per class for the page. An "Overig" line whose type name
    // begins with "Omvormer" is an inverter. A page without a line
    // "Omvormer" after its "Overig" section gets an empty "Omvormer" section
    // at its end once it has loaded (the section is never read). False, with
    // nothing shown and nothing changed on disk, when the page cannot be
    // read or a section or record is missing or damaged.
    bool Load(const std::wstring& projectName, const std::wstring& pageName, std::int32_t& counter);
    // Writes the version-13 page from scratch; false when it could not be written.
    bool Save();
    // Binds the container to "AccessoryTemp.txt" of the project and writes it
    // with the eight sections from "Contactdoos" to "Omvormer", empty.
    bool SaveAccessoryTemp(const std::wstring& projectName);

    // The first socket outlet, else light point, appliance, accessory or
    // inverter of that name.
    CSituatieschemaObject* FindElementByName(std::wstring_view text);
    // Appends every switch that links the name (as a token of links holding
    // "_", or as the whole links).
    void CollectSwitchesLinkedTo(std::wstring_view name, std::vector<CSituatieschemaObject*>& list);

    std::list<Plug> plugs;
    std::list<LightPoint> lightPoints;
    std::list<Machine> machines;
    std::list<Switch> switches;
    std::list<Telecom> telecoms;
    std::list<Accessory> accessories;
    std::list<Omvormer> inverters;
    std::list<Alarm> alarms;
    // Whether a line "Omvormer" followed the page's "Overig" section.
    bool omvormerSeen = false;

private:
    PageFile file_{L"Situatieschema_", L"SituatieSchemaData"};
};

} // namespace TranslateTo12Data
