#include "upgrade/to16/BoxData.h"

#include "pages/BoxData.h"
#include "platform/Text.h"
#include "settings/ConfigFile.h"

#include <iterator>

namespace TranslateTo16 {

namespace {

constexpr wchar_t kBoxPrefix[] = L"Verdeelkast_";
// What marks the fourth header line as the building's: a header of three
// keys goes straight on to the sections.
constexpr std::wstring_view kBuildingMark = L"Gebouw: ";

} // namespace

bool CompareProtectNames(const CProtectObject& a, const CProtectObject& b) {
    const std::wstring& x = a.GetCircuitName();
    const std::wstring& y = b.GetCircuitName();
    if (x.size() != y.size()) {
        return x.size() < y.size();
    }
    return CStringLess()(x, y);
}

BoxData::BoxData() : file_(kBoxPrefix, L"BoxData") {
    file_.SetQuiet(true);
}

bool BoxData::Load(const std::wstring& projectName, const std::wstring& boxName) {
    if (!file_.SetPage(projectName, boxName)) {
        return false;
    }
    // The file is rewritten in the new layout before the driver's renaming.
    return Read() && Save();
}

bool BoxData::Read() {
    PageFileLock lock(file_);
    if (!lock.IsHeld()) {
        return false;
    }
    PageFileReader reader(file_);
    if (!reader.Ok()) {
        return false;
    }
    // Header values are taken by position (KeyLineValue), whatever their keys.
    reader.ReadLine();
    boxId_ = KeyLineValue(reader.Line());
    reader.ReadLine();
    earthed_ = KeyLineValue(reader.Line());
    reader.ReadLine();
    earthingCableSection_ = KeyLineValue(reader.Line());
    reader.ReadLine();
    if (platform::Find(reader.Line(), kBuildingMark) >= 0) {
        building_ = KeyLineValue(reader.Line());
        reader.ReadLine();
        floor_ = KeyLineValue(reader.Line());
        reader.ReadLine();
        room_ = KeyLineValue(reader.Line());
        reader.ReadLine();
    }
    // The line in hand is the first one the search for the first title compares.
    reader.UnreadLine();

    std::wstring text;
    auto section = [&](const wchar_t* title, auto& work, auto& list) {
        text.clear();
        return reader.ReadSection(title, text) &&
               reader.ReadRecords(
                   text, [&](std::wstring_view& rest) { work.ReadLine(rest); }, [&] { list.push_back(work); });
    };
    // One work element per class for the whole box: what a reader does not
    // set carries over from the element before.
    CProtectObject device;
    ExternalElement component;
    Switch boxSwitch;
    return section(L"Beveiligingscomponeneten", device, protectionDevices_) &&
           section(L"Overige Componenten", component, otherComponents_) &&
           section(L"Schakelaars", boxSwitch, switches_);
}

bool BoxData::Save() {
    PageFileLock lock(file_);
    if (!lock.IsHeld()) {
        return false;
    }
    PageFileWriter writer(file_);
    writer.WriteHeaderLine(L"Id:", boxId_);
    writer.WriteHeaderLine(L"Geaard:", earthed_);
    writer.WriteHeaderLine(L"Sectie Aardingskabel:", earthingCableSection_);
    writer.WriteHeaderLine(L"Gebouw:", building_);
    writer.WriteHeaderLine(L"Verdiep:", floor_);
    writer.WriteHeaderLine(L"Lokaal:", room_);
    writer.WriteLine({});
    writer.WriteSection(L"Beveiligingscomponeneten", PageFileWriter::RecordsOf(protectionDevices_));
    writer.WriteSection(L"Overige Componenten", PageFileWriter::RecordsOf(otherComponents_));
    writer.WriteSection(L"Schakelaars", PageFileWriter::RecordsOf(switches_));
    return writer.Commit();
}

bool BoxData::IsProtectionNameFree(const std::wstring& name) const {
    for (const CProtectObject& device : protectionDevices_) {
        if (device.GetShortName() == name) {
            return false;
        }
    }
    return true;
}

CProtectObject& BoxData::RenameProtection(CProtectObject& device, const std::wstring& designation) {
    const std::int32_t id = device.GetId();
    std::size_t position = 0;
    for (const CProtectObject& each : protectionDevices_) {
        if (&each == &device) {
            break;
        }
        ++position;
    }
    device.SetCircuitName(designation);
    SortProtectionDevices();
    // The device standing where the renamed one stood, when it bears its id;
    // else the first device with that id.
    if (position < protectionDevices_.size()) {
        CProtectObject& atPosition = *std::next(protectionDevices_.begin(), static_cast<std::ptrdiff_t>(position));
        if (atPosition.GetId() == id) {
            return atPosition;
        }
    }
    for (CProtectObject& each : protectionDevices_) {
        if (each.GetId() == id) {
            return each;
        }
    }
    return device;
}

void BoxData::SortProtectionDevices() {
    if (protectionDevices_.size() < 2) {
        return;
    }
    bool inOrder = true;
    for (auto before = protectionDevices_.begin(), it = std::next(before); it != protectionDevices_.end();
         before = it++) {
        if (!CompareProtectNames(*before, *it)) {
            inOrder = false;
            break;
        }
    }
    if (inOrder) {
        return;
    }
    // The sorted range ends one device ahead of the first without designation.
    std::size_t firstUnnamed = 0;
    for (const CProtectObject& device : protectionDevices_) {
        if (device.GetCircuitName().empty()) {
            break;
        }
        ++firstUnnamed;
    }
    if (firstUnnamed < 2) {
        return;
    }
    std::list<CProtectObject> range;
    range.splice(range.end(), protectionDevices_, protectionDevices_.begin(),
                 std::next(protectionDevices_.begin(), static_cast<std::ptrdiff_t>(firstUnnamed - 1)));
    range.sort(CompareProtectNames);
    protectionDevices_.splice(protectionDevices_.begin(), range);
}

} // namespace TranslateTo16
