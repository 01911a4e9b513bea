#pragma once

// One distribution-box file in the data step to version 16 ("Verdeelkast_"
// + box name + ".txt"): its header (id, earthing, building, floor, room) and
// its protection devices, other components and box switches. Load reads the
// version-13 file and writes it again at once in the version-16 layout; the
// step's driver then numbers repeated residual-current designations through
// the name operations here and saves the box once more. The file frame is
// the same in both versions.

#include "pages/PageFile.h"
#include "upgrade/to16/BoxComponents.h"
#include "upgrade/to16/Switch.h"

#include <list>
#include <string>
#include <vector>

namespace TranslateTo16 {

// The order of two devices by designation: the shorter first, equal lengths
// in code-unit order.
bool CompareProtectNames(const CProtectObject& a, const CProtectObject& b);

class BoxData {
public:
    BoxData();

    // False when the box name is no page name (an empty one: the program
    // opens no such page), the file cannot be read, a section is missing, or
    // the version-16 file cannot be written.
    bool Load(const std::wstring& projectName, const std::wstring& boxName);
    // Writes the box to the file Load read.
    bool Save();

    // Whether no protection device of the box has that short name.
    bool IsProtectionNameFree(const std::wstring& name) const;
    // Gives a device a new designation and re-sorts the devices; answers the
    // device renamed as it now stands, found again by its id.
    CProtectObject& RenameProtection(CProtectObject& device, const std::wstring& designation);
    // The devices in designation order, as far as the box sorted them: once
    // a neighbouring pair is out of order, the devices before the last one
    // ahead of the first without designation are sorted, and only those.
    // Later pages and the step to version 18 read the devices in the order
    // this leaves.
    void SortProtectionDevices();

    // The page name of the file.
    std::wstring GetBoxName() const { return file_.PageName(); }
    const platform::Path& GetPath() const { return file_.Path(); }
    std::list<CProtectObject>& ProtectionDevices() { return protectionDevices_; }
    const std::list<CProtectObject>& ProtectionDevices() const { return protectionDevices_; }
    const std::vector<ExternalElement>& OtherComponents() const { return otherComponents_; }
    const std::vector<Switch>& Switches() const { return switches_; }
    const std::wstring& GetBoxId() const { return boxId_; }
    const std::wstring& GetBuilding() const { return building_; }
    const std::wstring& GetFloor() const { return floor_; }
    const std::wstring& GetRoom() const { return room_; }

private:
    // The header lines and the sections, from the file.
    bool Read();

    std::list<CProtectObject> protectionDevices_;
    std::vector<ExternalElement> otherComponents_;
    std::vector<Switch> switches_;
    std::wstring boxId_;
    std::wstring earthed_;
    std::wstring earthingCableSection_;
    std::wstring building_;
    std::wstring floor_;
    std::wstring room_;
    PageFile file_;
};

} // namespace TranslateTo16
