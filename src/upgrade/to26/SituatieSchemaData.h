#pragma once

// One situation-plan page, or the accessory page "AccessoryTemp.txt", as the
// step to data version 26 reads it in the layout data versions 18 to 25
// share and writes it in the current one: nine sections of placed symbols,
// no header. Besides reading and writing, the page offers the look-ups by
// element id and the linked-switch synchronisation of the step's repairs.

#include "pages/PageFile.h"
#include "upgrade/to26/Accessory.h"
#include "upgrade/to26/Alarm.h"
#include "upgrade/to26/LightPoint.h"
#include "upgrade/to26/Machine.h"
#include "upgrade/to26/Omvormer.h"
#include "upgrade/to26/Plug.h"
#include "upgrade/to26/SolarPanel.h"
#include "upgrade/to26/Switch.h"
#include "upgrade/to26/Telecom.h"

#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>
#include <vector>

namespace TranslateTo26 {

class SituatieSchemaData {
public:
    SituatieSchemaData();
    virtual ~SituatieSchemaData() = default;
    SituatieSchemaData(const SituatieSchemaData&) = default;
    SituatieSchemaData& operator=(const SituatieSchemaData&) = default;

    // Reads "Situatieschema_" + page name + ".txt", or "AccessoryTemp.txt"
    // for the accessory page. One reading record per section serves all its
    // lines, so a field a line does not set keeps the previous line's value.
    // False when the file cannot be read, a section title is missing, or a
    // section holds a rest no record can be read from.
    bool Load(const std::wstring& project, const std::wstring& pageName, bool accessoryPage);
    bool Save() const;

    // The first record with the id among the accessories, then the
    // switches, socket outlets and inverters; the other symbols are never
    // part of a switched-by path.
    CSituatieschemaObject* FindChainElementById(std::int32_t id);
    // The index of the first record of a list with the id, or -1.
    std::int32_t FindAccessoryById(std::int32_t id) const;
    std::int32_t FindSwitchById(std::int32_t id) const;
    std::int32_t FindOmvormerById(std::int32_t id) const;
    std::int32_t FindPlugById(std::int32_t id) const;
    // The first meter cabinet not placed on the page (type and label
    // "Tellerkast", start (-1, -1)); index receives its place.
    Accessory* FindUnplacedMeterCabinet(std::int32_t& index);
    // Gives every switch of the source's group (its token at the start of
    // the source's links or after a "_") the group's shared attributes, and,
    // when the source has a circuit or copyLabelAndSwitchedBy is set, its
    // label and switched-by text. True when a member's kind, type name or
    // switched-by text changed: what the connection chains are built of.
    bool SyncLinkedSwitches(const Switch& source, bool copyLabelAndSwitchedBy);
    // The same for many sources: the switches by id, made once while the
    // list and the ids stay as they are, find a group's members from the
    // source's links without a look at every switch.
    using SwitchesById = std::unordered_map<std::int32_t, std::vector<Switch*>>;
    SwitchesById IndexSwitchesById();
    bool SyncLinkedSwitches(const Switch& source, bool copyLabelAndSwitchedBy, const SwitchesById& switchesById);

    std::list<Plug>& Plugs() { return plugs_; }
    std::list<LightPoint>& LightPoints() { return lightPoints_; }
    std::list<Machine>& Machines() { return machines_; }
    std::list<Switch>& Switches() { return switches_; }
    std::list<Telecom>& Telecoms() { return telecoms_; }
    std::list<Accessory>& Accessories() { return accessories_; }
    std::list<Omvormer>& Inverters() { return inverters_; }
    std::list<Alarm>& Alarms() { return alarms_; }
    std::list<SolarPanel>& SolarPanels() { return solarPanels_; }

private:
    std::list<Plug> plugs_;
    std::list<LightPoint> lightPoints_;
    std::list<Machine> machines_;
    std::list<Switch> switches_;
    std::list<Telecom> telecoms_;
    std::list<Accessory> accessories_;
    std::list<Omvormer> inverters_;
    std::list<Alarm> alarms_;
    std::list<SolarPanel> solarPanels_;
    PageFile file_;
};

} // namespace TranslateTo26
