#pragma once

// One home-automation (SELV) panel page as the step to data version 26 reads
// it in the layout of data version 18 and writes it in the current one: the
// modules and the power supplies, no header. Loading writes nothing.

#include "pages/PageFile.h"
#include "upgrade/to26/ExternalElement.h"
#include "upgrade/to26/SELVElement.h"

#include <cstdint>
#include <list>
#include <string>

namespace TranslateTo26 {

class SELVData {
public:
    SELVData();
    virtual ~SELVData() = default;
    SELVData(const SELVData&) = default;
    SELVData& operator=(const SELVData&) = default;

    // Reads "SELV_" + page name + ".txt". False when the file cannot be
    // read, a section title is missing, or a section holds a rest no record
    // can be read from.
    bool Load(const std::wstring& project, const std::wstring& pageName);
    bool Save() const;

    // The first module with the id, else the first supply with it (its own
    // id: a supply's contact is not looked at).
    CSituatieschemaObject* GetElementById(std::int32_t id);
    std::int32_t FindModuleById(std::int32_t id) const;
    std::int32_t FindSupplyById(std::int32_t id) const;

    std::list<SELVElement>& Modules() { return modules_; }
    std::list<ExternalElement>& Supplies() { return supplies_; }

private:
    std::list<SELVElement> modules_;
    std::list<ExternalElement> supplies_;
    PageFile file_;
};

} // namespace TranslateTo26
