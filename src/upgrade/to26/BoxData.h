#pragma once

// One distribution-box page as the step to data version 26 reads it (the
// header and frame of data version 18, the protection devices of version 21,
// the other lines of version 18, each line possibly with a design block) and
// writes it in the current layout. Loading writes the file again at once.

#include "pages/PageFile.h"
#include "upgrade/to26/CProtectObject.h"
#include "upgrade/to26/ExternalElement.h"
#include "upgrade/to26/SectionText.h"
#include "upgrade/to26/Switch.h"

#include <cstdint>
#include <list>
#include <string>

namespace TranslateTo26 {

class BoxData {
public:
    BoxData();
    virtual ~BoxData() = default;
    BoxData(const BoxData&) = default;
    BoxData& operator=(const BoxData&) = default;

    // Reads "Verdeelkast_" + page name + ".txt" and saves it in the current
    // layout. The header's values are taken by position; a header without the
    // building, floor and room lines leaves them empty. False when the file
    // cannot be read or written, a section title is missing, or a section
    // holds a rest no record can be read from.
    bool Load(const std::wstring& project, const std::wstring& pageName);
    bool Save() const;

    // The first switching device with the id, else the first protection
    // device, else (never for -1) the first component whose own id or whose
    // contact's id it is.
    CSituatieschemaObject* GetElementById(std::int32_t id);
    std::int32_t FindProtectionDeviceById(std::int32_t id) const;
    std::int32_t FindSwitchById(std::int32_t id) const;
    std::int32_t FindOtherComponentById(std::int32_t id) const;

    std::list<CProtectObject>& ProtectionDevices() { return protectionDevices_; }
    std::list<ExternalElement>& OtherComponents() { return otherComponents_; }
    std::list<Switch>& Switches() { return switches_; }
    const std::wstring& GetBoxId() const { return boxId_; }
    const std::wstring& GetBuilding() const { return building_; }

private:
    bool ReadSection(PageFileReader& reader, std::wstring_view title, SectionText& section);

    std::list<CProtectObject> protectionDevices_;
    std::list<ExternalElement> otherComponents_;
    std::list<Switch> switches_;
    std::wstring boxId_;
    std::wstring earthed_;
    std::wstring earthingCableSection_;
    std::wstring building_;
    std::wstring floor_;
    std::wstring room_;
    PageFile file_;
};

} // namespace TranslateTo26
