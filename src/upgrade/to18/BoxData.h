#pragma once

// The step to 18's distribution box: one page file "Verdeelkast_", the box
// name and ".txt", with its header keys and three sections: protection
// devices, other components and box switches. Load reads the version-16 file
// and at once writes it in the version-18 layout; the step's repairs then look
// elements up here and may give the box another letter, and the step saves
// it once more.
//
// The page file is quiet: a load or save that fails answers false and shows
// nothing; the step shows its one upgrade-failure box.

#include "pages/PageFile.h"
#include "upgrade/to18/CProtectObject.h"
#include "upgrade/to18/ExternalElement.h"
#include "upgrade/to18/Switch.h"

#include <cstdint>
#include <list>
#include <string>

namespace TranslateTo18 {

class BoxData {
public:
    BoxData();
    BoxData(const BoxData&) = delete;
    BoxData& operator=(const BoxData&) = delete;
    virtual ~BoxData() = default;

    // True when the box was read and written again in the new layout.
    bool Load(const std::wstring& projectName, const std::wstring& boxName);
    bool Save();

    // The box switch, else the protection device, else the other component
    // (by its own id or its contact's) with the id. An id of -1 never finds
    // an other component: a contact without an id of its own is no link.
    CSituatieschemaObject* GetElementById(std::int32_t id);
    std::int32_t FindProtectionDeviceById(std::int32_t id) const;
    std::int32_t FindOtherComponentById(std::int32_t id) const;
    std::int32_t FindSwitchById(std::int32_t id) const;

    std::list<CProtectObject>& ProtectionDevices() { return protectionDevices_; }
    std::list<ExternalElement>& OtherComponents() { return otherComponents_; }
    std::list<Switch>& Switches() { return switches_; }
    const std::wstring& GetBoxId() const { return boxId_; }
    void SetBoxId(std::wstring_view id) { boxId_.assign(id); }
    const std::wstring& GetEarthed() const { return earthed_; }
    const std::wstring& GetEarthingSection() const { return earthingSection_; }
    const std::wstring& GetBuilding() const { return building_; }
    const std::wstring& GetFloor() const { return floor_; }
    const std::wstring& GetRoom() const { return room_; }
    const PageFile& GetFile() const { return file_; }

private:
    std::list<CProtectObject> protectionDevices_;
    std::list<ExternalElement> otherComponents_;
    std::list<Switch> switches_;
    std::wstring boxId_;
    std::wstring earthed_;
    std::wstring earthingSection_;
    std::wstring building_;
    std::wstring floor_;
    std::wstring room_;
    PageFile file_;
};

} // namespace TranslateTo18
