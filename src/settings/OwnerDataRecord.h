#pragma once

// The installer's company data and the program options: the fourteen values
// of the key lines of config.cfg, held by Config, edited by the installer data
// dialog and read by the cover page and the title block.

#include <string>

struct OwnerDataRecord {
    std::wstring name;
    std::wstring vatNumber;
    std::wstring street;
    std::wstring city;
    // House number and box. The file holds it before the city; the record after.
    std::wstring number;
    std::wstring postcode;
    // Save all pages automatically every minute.
    bool autoSave = false;
    // User-interface language code: "NL", "FR" or "EN"; empty before the first start.
    std::wstring language;
    // Where the installer receives news of program updates, and whether they want it.
    std::wstring updateMail;
    bool sendMails = false;
    // Print options.
    bool addCoverPage = false;
    bool addLegend = false;
    bool addOntwerp = false;
    bool collapseSwitches = false;

    bool operator==(const OwnerDataRecord&) const = default;
};
