#pragma once

// One situation-plan page file in the data step to version 16: a page
// ("Situatieschema_" + page name + ".txt") or the temporary page that holds
// the supply accessories of a project without situation plans
// ("AccessoryTemp.txt"). The file frame is the same in versions 13 and 16;
// Load reads the version-13 element lines, Save writes the version-16 ones.
// This data version has no solar panels yet: the "Solar Panel" section is
// not read, and is written empty.

#include "pages/PageFile.h"
#include "upgrade/to16/Omvormer.h"
#include "upgrade/to16/PlanSymbols.h"
#include "upgrade/to16/Switch.h"

#include <string>
#include <vector>

namespace TranslateTo16 {

class SituatieSchemaData {
public:
    static constexpr wchar_t kAccessoryTempFile[] = L"AccessoryTemp.txt";

    SituatieSchemaData();

    // The temporary page reads "AccessoryTemp.txt" whatever the page name.
    // False when the page name is no page name (an empty one: the program
    // opens no such page), the file cannot be read or a section is missing.
    bool Load(const std::wstring& projectName, const std::wstring& pageName, bool temporaryPage);
    // Writes the page to the file Load read.
    bool Save();
    // Whether the file is the temporary page's, and not a page named "…_AccessoryTemp".
    bool IsAccessoryTempPage() const;

    const platform::Path& GetPath() const { return file_.Path(); }
    const std::vector<Plug>& GetPlugs() const { return plugs_; }
    const std::vector<LightPoint>& GetLightPoints() const { return lightPoints_; }
    const std::vector<Machine>& GetMachines() const { return machines_; }
    const std::vector<Switch>& GetSwitches() const { return switches_; }
    const std::vector<Telecom>& GetTelecoms() const { return telecoms_; }
    const std::vector<Accessory>& GetAccessories() const { return accessories_; }
    const std::vector<Omvormer>& GetInverters() const { return inverters_; }
    const std::vector<Alarm>& GetAlarms() const { return alarms_; }

private:
    std::vector<Plug> plugs_;
    std::vector<LightPoint> lightPoints_;
    std::vector<Machine> machines_;
    std::vector<Switch> switches_;
    std::vector<Telecom> telecoms_;
    std::vector<Accessory> accessories_;
    std::vector<Omvormer> inverters_;
    std::vector<Alarm> alarms_;
    PageFile file_;
};

} // namespace TranslateTo16
