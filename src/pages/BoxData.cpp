/*
 * Carries a distribution box between its three lists and its page file, and copies whole boxes.
 * Load and Save hold the file's lock while they work and go through the header, devices, other
 * components and switches in the same fixed order, so a change to one must be matched in the
 * other. ReadSection takes in the header on the way to the first section. Load returns at the
 * first failure, leaving what it has already read in the lists.
 */
#include "pages/BoxData.h"
#include "pages/PageLists.h"

#include "platform/Text.h"
#include "settings/ConfigFile.h"

#include <algorithm>
#include <cstdint>

namespace {

// These titles and the keys below are matched against the text of stored files, so their spelling
// is part of the format: correcting one would keep existing files from being read.
constexpr std::wstring_view kDevicesTitle = L"Beveiligingscomponeneten";
constexpr std::wstring_view kOtherComponentsTitle = L"Overige Componenten";
constexpr std::wstring_view kSwitchesTitle = L"Schakelaars";

constexpr std::wstring_view kIdKey = L"Id:";
constexpr std::wstring_view kEarthedKey = L"Geaard:";
constexpr std::wstring_view kEarthCableKey = L"Sectie Aardingskabel:";
constexpr std::wstring_view kBuildingKey = L"Gebouw:";
constexpr std::wstring_view kFloorKey = L"Verdiep:";
constexpr std::wstring_view kRoomKey = L"Lokaal:";
// What tells the current layout's fourth line from the older layout's.
constexpr std::wstring_view kBuildingMark = L"Gebouw: ";

} // namespace

bool CStringLess::operator()(std::wstring_view a, std::wstring_view b) const {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](wchar_t x, wchar_t y) {
        // wchar_t is signed on some platforms; the casts give the unsigned order there too, such
        // as Z (90) before a (97).
        return static_cast<std::uint32_t>(x) < static_cast<std::uint32_t>(y);
    });
}

BoxData::BoxData() = default;

BoxData::BoxData(const BoxData& other) {
    *this = other;
}

BoxData& BoxData::operator=(const BoxData& other) {
    if (&other == this) {
        return *this;
    }
    CopyList(protectionDevices_, other.protectionDevices_);
    CopyList(otherComponents_, other.otherComponents_);
    CopyList(switches_, other.switches_);
    // The copy refers to the same page file, so saving it writes over the original box's file.
    file_ = other.file_;
    identification_ = other.identification_;
    earthed_ = other.earthed_;
    earthCableSection_ = other.earthCableSection_;
    building_ = other.building_;
    floor_ = other.floor_;
    room_ = other.room_;
    zoomPercent_ = other.zoomPercent_;
    scrollX_ = other.scrollX_;
    scrollY_ = other.scrollY_;
    return *this;
}

BoxData::~BoxData() {
    // In the reverse of the file's order.
    EmptyFromBack(switches_);
    EmptyFromBack(otherComponents_);
    EmptyFromBack(protectionDevices_);
}

bool BoxData::ReadSection(PageFileReader& reader, std::wstring_view title, std::wstring& text) {
    // The header stands before the first title only, so the other two sections skip this step.
    if (title == kDevicesTitle) {
        // By position, as the keys stand; a line of another key is damage.
        identification_ = reader.ReadHeaderValue(kIdKey);
        earthed_ = reader.ReadHeaderValue(kEarthedKey);
        earthCableSection_ = reader.ReadHeaderValue(kEarthCableKey);
        if (reader.ReadLine()) {
            if (platform::Find(reader.Line(), kBuildingMark) != -1) {
                // The mark may be found anywhere in the line, so this check makes sure that the
                // line also has the expected key.
                if (reader.ChecksDamage() && !PageFileReader::HasKey(reader.Line(), kBuildingKey)) {
                    reader.MarkDamaged();
                }
                building_ = KeyLineValue(reader.Line());
                floor_ = reader.ReadHeaderValue(kFloorKey);
                room_ = reader.ReadHeaderValue(kRoomKey);
            } else {
                // The older layout: this line is already the one before the first title.
                reader.UnreadLine();
            }
        }
    }
    return reader.ReadSection(title, text);
}

bool BoxData::Load(const std::wstring& projectName, const std::wstring& pageName, const std::wstring& identification) {
    if (!file_.SetPage(projectName, pageName)) {
        file_.ReportError(PageFile::kOpenError);
        return false;
    }
    // Held to the end of the function, so the skeleton is written under the same lock as the read
    // that found the file empty.
    PageFileLock lock(file_);
    if (!lock.IsHeld()) {
        return false;
    }
    PageFileReader reader(file_, PageFileChecks::Damage);
    if (!reader.Ok()) {
        return false;
    }
    if (reader.IsEmpty()) {
        // The given identification is used only for an empty file; otherwise the one read from the
        // header stands.
        identification_ = identification;
        PageFileWriter skeleton(file_);
        skeleton.WriteHeaderLine(kIdKey, identification_);
        // The order must be that in which ReadSection reads the header back by position.
        for (std::wstring_view key : {kEarthedKey, kEarthCableKey, kBuildingKey, kFloorKey, kRoomKey}) {
            skeleton.WriteHeaderLine(key, L"");
        }
        skeleton.WriteLine(L"");
        for (std::wstring_view title : {kDevicesTitle, kOtherComponentsTitle, kSwitchesTitle}) {
            skeleton.WriteEmptySection(title);
        }
        return skeleton.Commit();
    }

    // One scratch element per family serves every record of its section.
    std::wstring text;
    if (!ReadSection(reader, kDevicesTitle, text)) {
        return false;
    }
    CProtectObject device;
    if (!reader.ReadRecords(
            text, [&](std::wstring_view& rest) { device.ReadLine(rest); },
            [&] { protectionDevices_.push_back(device); })) {
        return false;
    }
    // The same text buffer serves the next section and must not carry device records into it.
    text.clear();
    if (!ReadSection(reader, kOtherComponentsTitle, text)) {
        return false;
    }
    ExternalElement component;
    if (!reader.ReadRecords(
            text, [&](std::wstring_view& rest) { component.ReadBoxLine(rest, false); },
            [&] { otherComponents_.push_back(component); })) {
        return false;
    }
    text.clear();
    if (!ReadSection(reader, kSwitchesTitle, text)) {
        return false;
    }
    Switch boxSwitch;
    // The end of the file is checked only after every switch record was read, and a failure of
    // either makes the load fail.
    return reader.ReadRecords(
               text, [&](std::wstring_view& rest) { boxSwitch.ReadLine(rest); },
               [&] { switches_.push_back(boxSwitch); }) &&
           reader.ReadEnd();
}

bool BoxData::Save() const {
    PageFileLock lock(file_);
    if (!lock.IsHeld()) {
        return false;
    }
    PageFileWriter writer(file_);
    // All six header lines are written even when their values are empty, so a file of the older
    // layout gains the three it lacked.
    writer.WriteHeaderLine(kIdKey, identification_);
    writer.WriteHeaderLine(kEarthedKey, earthed_);
    writer.WriteHeaderLine(kEarthCableKey, earthCableSection_);
    writer.WriteHeaderLine(kBuildingKey, building_);
    writer.WriteHeaderLine(kFloorKey, floor_);
    writer.WriteHeaderLine(kRoomKey, room_);
    writer.WriteLine(L"");
    writer.WriteRecordSection(kDevicesTitle, protectionDevices_);
    writer.WriteRecordSection(kOtherComponentsTitle, otherComponents_);
    writer.WriteRecordSection(kSwitchesTitle, switches_);
    return writer.Commit();
}

std::wstring BoxData::GetName() const {
    return file_.PageName();
}

bool BoxData::RenamePageFile(const std::wstring& newName) {
    return file_.RenamePageFile(newName);
}

void BoxData::DeletePageFile(const std::wstring& pageName) const {
    file_.DeletePageFile(pageName);
}

void BoxData::SetPageIndex(std::int32_t pageIndex) {
    for (CProtectObject& device : protectionDevices_) {
        device.SetPageIndex(pageIndex);
    }
    for (ExternalElement& component : otherComponents_) {
        component.SetPageIndex(pageIndex);
        // The contact is an element with a page index of its own; left out here, its setters would
        // decide about undo snapshots by an outdated page.
        component.GetContact().SetPageIndex(pageIndex);
    }
    for (Switch& s : switches_) {
        s.SetPageIndex(pageIndex);
    }
}
