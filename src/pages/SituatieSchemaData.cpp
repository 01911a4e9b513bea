/*
 * Holds one plan's symbols in nine lists, one per family, and moves them between memory and a page
 * file of nine titled sections. Load first settles the path, then takes the file lock, then either
 * writes an empty skeleton or passes each section to ReadFamily, which appends elements to the
 * matching list. Save writes the same sections in the same order, so the title order ties the
 * reading, the writing and the skeleton together. The family tests at the end map an element's
 * kind to one of the lists.
 */
#include "pages/SituatieSchemaData.h"
#include "pages/PageLists.h"

#include "platform/Text.h"

#include <array>
#include <string_view>

namespace {

// The section titles in file order: the alarms come before the inverters.
constexpr std::wstring_view kPlugsTitle = L"Contactdoos";
constexpr std::wstring_view kLightPointsTitle = L"Verlichting";
constexpr std::wstring_view kMachinesTitle = L"Machines";
constexpr std::wstring_view kSwitchesTitle = L"Schakelaar";
constexpr std::wstring_view kTelecomsTitle = L"Telecom";
constexpr std::wstring_view kAccessoriesTitle = L"Overig";
constexpr std::wstring_view kAlarmsTitle = L"Fire Alarm";
constexpr std::wstring_view kInvertersTitle = L"Omvormer";
constexpr std::wstring_view kSolarPanelsTitle = L"Solar Panel";

// Load walks this array only to write the skeleton; its reading calls and Save name the titles one
// by one. A new section therefore has to be added in all three places, at the same position.
constexpr std::array<std::wstring_view, 9> kSectionTitles{kPlugsTitle,    kLightPointsTitle, kMachinesTitle,
                                                          kSwitchesTitle, kTelecomsTitle,    kAccessoriesTitle,
                                                          kAlarmsTitle,   kInvertersTitle,   kSolarPanelsTitle};

// Reads one section's records, each into a new element of the list that
// finds what the record before it left (CQuorvantelixDraw::TakeRecordState),
// as one element reading them all would; the first record starts from a new
// element. Nothing else carries over: an inverter starts without the PV
// strings of the one before it. The symbols are made when first drawn or hit.
// Each element kept takes the page index once its record is read.
template <typename T>
bool ReadFamily(PageFileReader& reader, std::wstring_view title, std::wstring& text, std::list<T>& elements,
                std::int32_t pageIndex) {
    text.clear();
    if (!reader.ReadSection(title, text)) {
        return false;
    }
    const SymbolDeferral deferral;
    // Null at the start of each call, so elements already in the list are never taken as the
    // record before the first one.
    const T* previous = nullptr;
    T* reading = nullptr;
    // The first callback runs to read a record and the second once it is complete. Between them
    // `reading` points at the unfinished element, and a null `reading` afterwards means that no
    // record was left half read.
    const bool read = reader.ReadRecords(
        text,
        [&](std::wstring_view& rest) {
            reading = &elements.emplace_back();
            if (previous != nullptr) {
                // The pointer to the earlier element is still good here, because appending to a
                // std::list does not move its elements.
                reading->TakeRecordState(*previous);
            }
            reading->ReadLine(rest);
        },
        [&] {
            reading->SettleRecord();
            reading->SetPageIndex(pageIndex);
            previous = reading;
            reading = nullptr;
        });
    // A record that could not be read is not kept.
    if (reading != nullptr) {
        // The unfinished element was the last one appended, so removing the back drops exactly
        // that one. With three records of which the third fails, the first two stay in the list
        // and the call still answers false.
        elements.pop_back();
    }
    return read;
}

} // namespace

SituatieSchemaData::SituatieSchemaData() = default;

SituatieSchemaData::SituatieSchemaData(const SituatieSchemaData& other) {
    CopyFrom(other);
}

SituatieSchemaData& SituatieSchemaData::operator=(const SituatieSchemaData& other) {
    CopyFrom(other);
    return *this;
}

SituatieSchemaData::~SituatieSchemaData() {
    // In the reverse of the file's order.
    EmptyFromBack(solarPanels_);
    EmptyFromBack(inverters_);
    EmptyFromBack(alarms_);
    EmptyFromBack(accessories_);
    EmptyFromBack(telecoms_);
    EmptyFromBack(switches_);
    EmptyFromBack(machines_);
    EmptyFromBack(lightPoints_);
    EmptyFromBack(plugs_);
}

void SituatieSchemaData::CopyFrom(const SituatieSchemaData& other) {
    // Copying a page onto itself stops here, which also covers self-assignment through operator=.
    if (&other == this) {
        return;
    }
    CopyList(plugs_, other.plugs_);
    CopyList(lightPoints_, other.lightPoints_);
    CopyList(machines_, other.machines_);
    CopyList(switches_, other.switches_);
    CopyList(telecoms_, other.telecoms_);
    CopyList(accessories_, other.accessories_);
    CopyList(inverters_, other.inverters_);
    CopyList(alarms_, other.alarms_);
    CopyList(solarPanels_, other.solarPanels_);
    // Both pages now refer to the same page file, so saving the copy writes to the original's path
    // until the copy is given another one.
    file_ = other.file_;
    zoomPercent_ = other.zoomPercent_;
    scrollX_ = other.scrollX_;
    scrollY_ = other.scrollY_;
}

bool SituatieSchemaData::Load(const std::wstring& projectName, const std::wstring& pageName, bool temporary,
                              std::int32_t pageIndex) {
    const bool named =
        temporary ? file_.SetFile(projectName, kAccessoryTempFile) : file_.SetPage(projectName, pageName);
    if (!named) {
        file_.ReportError(PageFile::kOpenError);
        return false;
    }
    // Held until Load returns, so it spans the reading as well as the writing of the skeleton.
    PageFileLock lock(file_);
    if (!lock.IsHeld()) {
        return false;
    }
    PageFileReader reader(file_, PageFileChecks::Damage);
    if (!reader.Ok()) {
        return false;
    }
    // An empty file ends the load here: no section is read, the lists stay as they were, and the
    // result is that of writing the skeleton.
    if (reader.IsEmpty()) {
        PageFileWriter skeleton(file_);
        for (std::wstring_view title : kSectionTitles) {
            skeleton.WriteEmptySection(title);
        }
        return skeleton.Commit();
    }
    std::wstring text;
    // The && chain stops at the first section that fails, so later lists get nothing and ReadEnd
    // runs only after all nine succeed. The lists are not emptied beforehand: loading into a
    // filled page adds to its symbols.
    return ReadFamily(reader, kPlugsTitle, text, plugs_, pageIndex) &&
           ReadFamily(reader, kLightPointsTitle, text, lightPoints_, pageIndex) &&
           ReadFamily(reader, kMachinesTitle, text, machines_, pageIndex) &&
           ReadFamily(reader, kSwitchesTitle, text, switches_, pageIndex) &&
           ReadFamily(reader, kTelecomsTitle, text, telecoms_, pageIndex) &&
           ReadFamily(reader, kAccessoriesTitle, text, accessories_, pageIndex) &&
           ReadFamily(reader, kAlarmsTitle, text, alarms_, pageIndex) &&
           ReadFamily(reader, kInvertersTitle, text, inverters_, pageIndex) &&
           ReadFamily(reader, kSolarPanelsTitle, text, solarPanels_, pageIndex) && reader.ReadEnd();
}

bool SituatieSchemaData::Save() const {
    PageFileLock lock(file_);
    if (!lock.IsHeld()) {
        return false;
    }
    PageFileWriter writer(file_);
    writer.WriteRecordSection(kPlugsTitle, plugs_);
    writer.WriteRecordSection(kLightPointsTitle, lightPoints_);
    writer.WriteRecordSection(kMachinesTitle, machines_);
    writer.WriteRecordSection(kSwitchesTitle, switches_);
    writer.WriteRecordSection(kTelecomsTitle, telecoms_);
    writer.WriteRecordSection(kAccessoriesTitle, accessories_);
    writer.WriteRecordSection(kAlarmsTitle, alarms_);
    writer.WriteRecordSection(kInvertersTitle, inverters_);
    writer.WriteRecordSection(kSolarPanelsTitle, solarPanels_);
    // The section calls give no result that is checked here; success is decided by Commit alone.
    return writer.Commit();
}

std::wstring SituatieSchemaData::GetName() const {
    return file_.PageName();
}

bool SituatieSchemaData::IsAccessoryTempPage() const {
    const std::wstring path = platform::FromPath(file_.Path());
    constexpr std::wstring_view kName = kAccessoryTempFile;
    // Index of the character just before the file name, computed signed so that it can go below
    // zero. "Situatieschema_AccessoryTemp.txt" has 32 characters and the name 17, giving 14, the
    // prefix's "_", so it is an ordinary page. A path that is just the name gives -1 and is
    // accepted without indexing.
    const std::int32_t before = static_cast<std::int32_t>(path.size()) - static_cast<std::int32_t>(kName.size()) - 1;
    return platform::EndsWith(path, kName) && (before < 0 || path[static_cast<std::size_t>(before)] != L'_');
}

bool SituatieSchemaData::Rename(const std::wstring& newName) {
    return file_.RenamePageFile(newName);
}

bool SituatieSchemaData::CopyPageFile(const std::wstring& sourceName, const std::wstring& newName) {
    return file_.CopyPageFile(sourceName, newName);
}

void SituatieSchemaData::DeletePageFile(const std::wstring& pageName) const {
    file_.DeletePageFile(pageName);
}

void SituatieSchemaData::DeleteAccessoryTempFile() const {
    file_.DeleteProjectFile(kAccessoryTempFile);
}

void SituatieSchemaData::SetPageIndex(std::int32_t pageIndex) {
    GivePageIndex(plugs_, pageIndex);
    GivePageIndex(lightPoints_, pageIndex);
    GivePageIndex(machines_, pageIndex);
    GivePageIndex(switches_, pageIndex);
    GivePageIndex(telecoms_, pageIndex);
    GivePageIndex(accessories_, pageIndex);
    GivePageIndex(inverters_, pageIndex);
    GivePageIndex(alarms_, pageIndex);
    GivePageIndex(solarPanels_, pageIndex);
}

// Some families are tested by the element's own kind predicates, others by comparing kind numbers
// directly; None matches no element.
bool SituatieSchemaData::IsOfFamily(const CQuorvantelixDraw& element, Family family) {
    const std::int32_t kind = element.GetKindId();
    switch (family) {
    case Family::Plugs:
        return element.IsPlugKind();
    case Family::LightPoints:
        return element.IsLightPointKind();
    case Family::Machines:
        return element.IsMachineKind();
    case Family::Switches:
        return element.IsSwitchKind();
    case Family::Telecoms:
        return kind == Telecom::kKind;
    case Family::Accessories:
        return element.IsAccessoryKind();
    case Family::Inverters:
        return kind == 613 || kind == 836;
    case Family::Alarms:
        return element.IsAlarmKind();
    case Family::SolarPanels:
        return kind == CQuorvantelixDraw::kKindSolarPanel;
    case Family::None:
        break;
    }
    return false;
}

// The caller's order decides when a kind would pass more than one test, since the first match
// wins. A family left out of the order is never found: with only Plugs and Inverters given, kind
// 836 yields Inverters unless it passes the plug test, and a kind of neither yields None.
SituatieSchemaData::Family SituatieSchemaData::FamilyOf(const CQuorvantelixDraw& element,
                                                        std::initializer_list<Family> order) {
    for (Family family : order) {
        if (IsOfFamily(element, family)) {
            return family;
        }
    }
    return Family::None;
}
