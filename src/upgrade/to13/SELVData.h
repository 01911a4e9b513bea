#pragma once

// A home-automation page in the step to data version 13: "SELV_" + page
// name + ".txt" with its modules ("SELV Componeneten") and power supplies
// ("Voeding"). The frame (two sections, titles, underlines, empty lines) is
// the same in versions 11 and 13; the file is read in the version-11 lines
// and written from scratch in the version-13 ones.
//
// The look-ups hand out pointers into the page's lists, used only while the
// lists keep their elements.

#include "pages/PageFile.h"
#include "upgrade/to13/BoxComponents.h"
#include "upgrade/to13/SELVElement.h"

#include <cstdint>
#include <list>
#include <string>
#include <string_view>
#include <vector>

namespace TranslateTo12Data {

class SELVData {
public:
    SELVData() { file_.SetQuiet(true); }
    SELVData(const SELVData&) = default;
    SELVData& operator=(const SELVData&) = default;
    virtual ~SELVData() = default;

    // Reads the version-11 page, one work element per class; a module takes
    // the next id, a power supply two (its own and its contact's). False,
    // with nothing shown and nothing changed on disk, when the page cannot
    // be read or a section or record is missing or damaged.
    bool Load(const std::wstring& projectName, const std::wstring& pageName, std::int32_t& counter);
    // Writes the version-13 page; false when it could not be written (also
    // for a container that was never loaded).
    bool Save();

    // The first module of that circuit designation whose output number is
    // the part number (any with -1), else the first power supply of it.
    CBoxObject* FindElementByDesignation(std::wstring_view designation, std::int32_t partNumber);
    // Appends every module but the input modules (kind 656) whose links hold
    // the name; nothing for an empty name.
    void CollectModulesByJunctionPath(std::wstring_view name, std::vector<CSituatieschemaObject*>& list);

    std::list<SELVElement> modules;
    std::list<ExternalElement> supplies;

private:
    PageFile file_{L"SELV_", L"SELVData"};
};

} // namespace TranslateTo12Data
