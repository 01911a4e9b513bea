/*
 * Loads a distribution-box page into a header and three record lists and writes it back in the
 * current layout. Load goes through the sections in the fixed order devices, other components,
 * switches, and calls Save only when all three were read. Save writes the same titles in the same
 * order. The lookups then search the lists by id.
 */
#include "upgrade/to26/BoxData.h"

#include "platform/Text.h"
#include "settings/ConfigFile.h"

#include <string_view>

namespace TranslateTo26 {

namespace {

// These titles are both searched for by Load and written by Save, so a changed spelling would make
// stored pages fail to load.
constexpr std::wstring_view kDevicesTitle = L"Beveiligingscomponeneten";
constexpr std::wstring_view kOtherComponentsTitle = L"Overige Componenten";
constexpr std::wstring_view kSwitchesTitle = L"Schakelaars";
// What tells the header with a location from the older one of three keys.
constexpr std::wstring_view kBuildingMark = L"Gebouw: ";

template <typename List> std::wstring RecordsOf(const List& records) {
    std::wstring text;
    for (const auto& record : records) {
        record.WriteLine(text);
    }
    return text;
}

// Gives the position of the first match: with ids 7, 9, 9 a search for 9 gives 1. No match gives
// -1.
template <typename List> std::int32_t IndexOfId(const List& list, std::int32_t id) {
    std::int32_t index = 0;
    for (const auto& record : list) {
        if (record.GetId() == id) {
            return index;
        }
        ++index;
    }
    return -1;
}

} // namespace

BoxData::BoxData() : file_(L"Verdeelkast_", L"BoxData") {
    file_.SetQuiet(true);
}

bool BoxData::ReadSection(PageFileReader& reader, std::wstring_view title, SectionText& section) {
    // The header stands before the first section, so it is read only along with that title. The
    // order of the reads decides which value goes where, as the keys of the first three lines are
    // not compared.
    if (title == kDevicesTitle) {
        boxId_ = reader.ReadHeaderValue();
        earthed_ = reader.ReadHeaderValue();
        earthingCableSection_ = reader.ReadHeaderValue();
        if (reader.ReadLine()) {
            if (platform::Find(reader.Line(), kBuildingMark) != -1) {
                building_ = KeyLineValue(reader.Line());
                floor_ = reader.ReadHeaderValue();
                room_ = reader.ReadHeaderValue();
            } else {
                // The older header: this line already takes part in the title search.
                reader.UnreadLine();
            }
        }
    }
    return ReadSectionLines(reader, title, section);
}

// Records are appended to lists that are not emptied first, so this expects a fresh object. After
// a failed read the records taken so far stay in the lists, but the file is not written.
bool BoxData::Load(const std::wstring& project, const std::wstring& pageName) {
    if (!file_.SetPage(project, pageName)) {
        return false;
    }
    {
        // The block ends the reader and the lock before Save, which takes its own lock on the same
        // file.
        PageFileLock lock(file_);
        if (!lock.IsHeld()) {
            return false;
        }
        // The bytes as the open takes them: a file that is no stored text ends the
        // step, and a lone CR ends a line as it does for the program's pages.
        PageFileReader reader(file_, PageFileChecks::Damage);
        if (!reader.Ok()) {
            return false;
        }
        // One object per list is reused for each record and copied into the list, so a reader has
        // to reset any field that a line may leave out.
        CProtectObject device;
        ExternalElement component;
        Switch boxSwitch;
        SectionText section;
        // The chain stops at the first failure. The comma expressions empty the section text
        // before the next title is read into it, so no text of the previous section is left.
        const bool read = ReadSection(reader, kDevicesTitle, section) &&
                          ReadSectionRecords(
                              section, [&](std::wstring_view& rest) { device.ReadLine(rest, section); },
                              [&] { protectionDevices_.push_back(device); }) &&
                          (section.Clear(), ReadSection(reader, kOtherComponentsTitle, section)) &&
                          ReadSectionRecords(
                              section, [&](std::wstring_view& rest) { component.ReadBoxLine(rest, false, section); },
                              [&] { otherComponents_.push_back(component); }) &&
                          (section.Clear(), ReadSection(reader, kSwitchesTitle, section)) &&
                          ReadSectionRecords(
                              section, [&](std::wstring_view& rest) { boxSwitch.ReadLine(rest, section); },
                              [&] { switches_.push_back(boxSwitch); });
        if (!read) {
            return false;
        }
    }
    return Save();
}

bool BoxData::Save() const {
    PageFileLock lock(file_);
    if (!lock.IsHeld()) {
        return false;
    }
    PageFileWriter writer(file_);
    // All six keys are written even when the values are empty, so a page with the older three-key
    // header gets the longer one.
    writer.WriteHeaderLine(L"Id:", boxId_);
    writer.WriteHeaderLine(L"Geaard:", earthed_);
    writer.WriteHeaderLine(L"Sectie Aardingskabel:", earthingCableSection_);
    writer.WriteHeaderLine(L"Gebouw:", building_);
    writer.WriteHeaderLine(L"Verdiep:", floor_);
    writer.WriteHeaderLine(L"Lokaal:", room_);
    writer.WriteLine({});
    writer.WriteSection(kDevicesTitle, RecordsOf(protectionDevices_));
    writer.WriteSection(kOtherComponentsTitle, RecordsOf(otherComponents_));
    writer.WriteSection(kSwitchesTitle, RecordsOf(switches_));
    return writer.Commit();
}

CSituatieschemaObject* BoxData::GetElementById(std::int32_t id) {
    for (Switch& boxSwitch : switches_) {
        if (boxSwitch.GetId() == id) {
            return &boxSwitch;
        }
    }
    for (CProtectObject& device : protectionDevices_) {
        if (device.GetId() == id) {
            return &device;
        }
    }
    // Tested only after the first two loops, so a switch or device whose own id is -1 can still be
    // found, while components are skipped.
    if (id == -1) {
        return nullptr;
    }
    for (ExternalElement& component : otherComponents_) {
        if (component.GetId() == id || component.Contact().GetId() == id) {
            return &component;
        }
    }
    return nullptr;
}

std::int32_t BoxData::FindProtectionDeviceById(std::int32_t id) const {
    return IndexOfId(protectionDevices_, id);
}

std::int32_t BoxData::FindSwitchById(std::int32_t id) const {
    return IndexOfId(switches_, id);
}

// A contact's id gives the index of its component: with component ids 4 and 8, the second having
// contact 9, both 8 and 9 give 1.
std::int32_t BoxData::FindOtherComponentById(std::int32_t id) const {
    if (id == -1) {
        return -1;
    }
    std::int32_t index = 0;
    for (const ExternalElement& component : otherComponents_) {
        if (component.GetId() == id || component.Contact().GetId() == id) {
            return index;
        }
        ++index;
    }
    return -1;
}

} // namespace TranslateTo26
