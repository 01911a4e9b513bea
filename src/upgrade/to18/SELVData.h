#pragma once

// The step to 18's home-automation panel: one page file "SELV_", the page name
// and ".txt", with its modules (section "SELV Componeneten") and their power
// supplies (section "Voeding"). The step to 16 does not touch these files, so
// this reads them in the version-13 layout and writes the version-18 layout.
//
// The page file is quiet: a load or save that fails answers false and shows
// nothing; the step shows its one upgrade-failure box.

#include "pages/PageFile.h"
#include "upgrade/to18/ExternalElement.h"
#include "upgrade/to18/SELVElement.h"

#include <cstdint>
#include <list>
#include <string>

namespace TranslateTo18 {

class SELVData {
public:
    SELVData();
    SELVData(const SELVData&) = delete;
    SELVData& operator=(const SELVData&) = delete;
    virtual ~SELVData() = default;

    // True when both sections were read.
    bool Load(const std::wstring& projectName, const std::wstring& pageName);
    bool Save();

    // The module with the id, else the supply with it, else none.
    CSituatieschemaObject* GetElementById(std::int32_t id);
    std::int32_t FindModuleById(std::int32_t id) const;
    std::int32_t FindSupplyById(std::int32_t id) const;

    std::list<SELVElement>& Modules() { return modules_; }
    std::list<ExternalElement>& Supplies() { return supplies_; }
    const PageFile& GetFile() const { return file_; }

private:
    std::list<SELVElement> modules_;
    std::list<ExternalElement> supplies_;
    PageFile file_;
};

} // namespace TranslateTo18
