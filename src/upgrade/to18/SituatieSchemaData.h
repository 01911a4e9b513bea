#pragma once

// The step to 18's situation plan: one page file "Situatieschema_", the page
// name and ".txt", or the temporary accessory page "AccessoryTemp.txt" that
// holds the supply accessories of a project without a situation plan. It
// reads the version-16 page, nine sections of element lines, and writes the
// version-18 page in the same frame; the solar panels, which the earlier
// steps never read, are read and written now. Between the two the step's
// repairs look elements up here and change them in the lists.
//
// The page file is quiet: a load or save that fails answers false and shows
// nothing; the step shows its one upgrade-failure box.

#include "pages/PageFile.h"
#include "upgrade/to18/Accessory.h"
#include "upgrade/to18/Alarm.h"
#include "upgrade/to18/LightPoint.h"
#include "upgrade/to18/Machine.h"
#include "upgrade/to18/Omvormer.h"
#include "upgrade/to18/Plug.h"
#include "upgrade/to18/SolarPanel.h"
#include "upgrade/to18/Switch.h"
#include "upgrade/to18/Telecom.h"

#include <cstdint>
#include <list>
#include <string>

namespace TranslateTo18 {

class SituatieSchemaData {
public:
    SituatieSchemaData();
    SituatieSchemaData(const SituatieSchemaData&) = delete;
    SituatieSchemaData& operator=(const SituatieSchemaData&) = delete;
    virtual ~SituatieSchemaData() = default;

    // The temporary page is "AccessoryTemp.txt", whatever the page name.
    // True when all nine sections were read.
    bool Load(const std::wstring& projectName, const std::wstring& pageName, bool temporaryPage);
    bool Save();

    // The accessory, switch, plug or inverter with the id, searched in that
    // order; the other symbols are not looked at. None when nothing matches.
    CSituatieschemaObject* FindChainElementById(std::int32_t id);
    // The first meter cabinet that is not placed (type and label "Tellerkast"
    // at (-1, -1)) and its place in the accessories; index is left as it is
    // when there is none.
    Accessory* FindUnplacedMeterCabinet(std::int32_t& index);
    // The place of the first element with the id in its list, or -1.
    std::int32_t FindSwitchById(std::int32_t id) const;
    std::int32_t FindAccessoryById(std::int32_t id) const;
    std::int32_t FindOmvormerById(std::int32_t id) const;
    std::int32_t FindPlugById(std::int32_t id) const;

    std::list<Plug>& Plugs() { return plugs_; }
    std::list<LightPoint>& LightPoints() { return lightPoints_; }
    std::list<Machine>& Machines() { return machines_; }
    std::list<Switch>& Switches() { return switches_; }
    std::list<Telecom>& TelecomOutlets() { return telecoms_; }
    std::list<Accessory>& Accessories() { return accessories_; }
    std::list<Omvormer>& Inverters() { return inverters_; }
    std::list<Alarm>& Alarms() { return alarms_; }
    std::list<SolarPanel>& SolarPanels() { return solarPanels_; }
    const PageFile& GetFile() const { return file_; }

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

} // namespace TranslateTo18
