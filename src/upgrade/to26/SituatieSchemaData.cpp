/*
 * Loads a page's nine sections of records from its text file into nine lists, lets the upgrade
 * step look records up and repair them, and writes the lists back. Load names the file, locks it
 * and passes one reader from section to section; Save locks the same file and writes the sections
 * in the same order under the same titles. The records parse and write their own fields, so no
 * line layout is known here. Only Load sets the file name, so it has to run before Save. The
 * look-ups hand out pointers into the lists, so edits made through them reach the next Save.
 */
#include "upgrade/to26/SituatieSchemaData.h"

#include "upgrade/to26/SectionText.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>

namespace TranslateTo26 {

namespace {

// Load looks for these titles and Save writes them, so a changed text would make Load fail on
// pages that still carry the old one.
constexpr std::wstring_view kPlugsTitle = L"Contactdoos";
constexpr std::wstring_view kLightPointsTitle = L"Verlichting";
constexpr std::wstring_view kMachinesTitle = L"Machines";
constexpr std::wstring_view kSwitchesTitle = L"Schakelaar";
constexpr std::wstring_view kTelecomsTitle = L"Telecom";
constexpr std::wstring_view kAccessoriesTitle = L"Overig";
constexpr std::wstring_view kAlarmsTitle = L"Fire Alarm";
constexpr std::wstring_view kInvertersTitle = L"Omvormer";
constexpr std::wstring_view kSolarPanelsTitle = L"Solar Panel";
constexpr std::wstring_view kAccessoryPageFile = L"AccessoryTemp.txt";

// An empty list gives an empty text, which Save still hands to WriteSection because Load fails on
// a page where a title is missing.
template <typename List> std::wstring RecordsOf(const List& records) {
    std::wstring text;
    for (const auto& record : records) {
        record.WriteLine(text);
    }
    return text;
}

// Reads one section with the reading record, keeping a copy per record.
template <typename Record, typename Read, typename AfterKeep>
bool ReadFamily(PageFileReader& reader, std::wstring_view title, SectionText& section, Record& scratch,
                std::list<Record>& list, Read&& read, AfterKeep&& afterKeep) {
    // The nine sections share one SectionText, so the lines of the section before have to go
    // first.
    section.Clear();
    if (!ReadSectionLines(reader, title, section)) {
        return false;
    }
    return ReadSectionRecords(
        section, [&](std::wstring_view& rest) { read(scratch, rest, section); },
        [&] {
            // The copy is stored before afterKeep runs, so whatever that clears in scratch does
            // not touch the kept record.
            list.push_back(scratch);
            afterKeep(scratch);
        });
}

template <typename Record>
bool ReadFamily(PageFileReader& reader, std::wstring_view title, SectionText& section, Record& scratch,
                std::list<Record>& list) {
    return ReadFamily(
        reader, title, section, scratch, list,
        [](Record& record, std::wstring_view& rest, const SectionText&) { record.ReadLine(rest); }, [](Record&) {});
}

// Passes the section to ReadLine as well, for records that need to look at the rest of their own
// line before they know its layout, as Switch does after its junction path.
template <typename Record>
bool ReadFamilyByLine(PageFileReader& reader, std::wstring_view title, SectionText& section, Record& scratch,
                      std::list<Record>& list) {
    return ReadFamily(
        reader, title, section, scratch, list,
        [](Record& record, std::wstring_view& rest, const SectionText& lines) { record.ReadLine(rest, lines); },
        [](Record&) {});
}

// Walks the list from the front, so duplicates resolve to the earliest: among the ids 7, 9, 9 the
// id 9 gives 1.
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

// The pointer leads into the list itself and stays valid while other records are added or removed,
// until this record is erased.
template <typename List> CSituatieschemaObject* FirstWithId(List& list, std::int32_t id) {
    for (auto& record : list) {
        if (record.GetId() == id) {
            return &record;
        }
    }
    return nullptr;
}

// The id whose token ("%ld_") a part of links before a "_" is: only a
// number written as the token writes it counts, so "05" or "+5" is none.
std::optional<std::int32_t> IdOfTokenPart(std::wstring_view part) {
    const bool negative = part.starts_with(L'-');
    const std::wstring_view digits = part.substr(negative ? 1 : 0);
    // Ten digits are the most a 32-bit number has, so the limit also keeps the sum below from
    // overflowing. "0" passes, while "-0", "007" and a lone "-" do not.
    if (digits.empty() || digits.size() > 10 || (digits.front() == L'0' && (digits.size() > 1 || negative)) ||
        !std::all_of(digits.begin(), digits.end(), [](wchar_t c) { return c >= L'0' && c <= L'9'; })) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    for (const wchar_t digit : digits) {
        value = value * 10 + (digit - L'0');
    }
    value = negative ? -value : value;
    // Ten digits can still be too large: 2147483647 passes, 2147483648 does not, and -2147483648
    // does because the sum is kept in 64 bits.
    if (value < INT32_MIN || value > INT32_MAX) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

} // namespace

SituatieSchemaData::SituatieSchemaData() : file_(L"Situatieschema_", L"SituatieSchemaData") {
    file_.SetQuiet(true);
}

// Adds to the lists without emptying them, so it is meant for a fresh object. After a failure the
// sections already read stay in their lists. pageName is ignored for the accessory page.
bool SituatieSchemaData::Load(const std::wstring& project, const std::wstring& pageName, bool accessoryPage) {
    const bool named =
        accessoryPage ? file_.SetFile(project, std::wstring(kAccessoryPageFile)) : file_.SetPage(project, pageName);
    if (!named) {
        return false;
    }
    // Taken before the reader opens the file, and declared first so that it outlives the reader.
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
    Plug plug;
    LightPoint lightPoint;
    Machine machine;
    Switch planSwitch;
    Telecom telecom;
    Accessory accessory;
    Omvormer inverter;
    Alarm alarm;
    SolarPanel panel;
    SectionText section;
    // The && chain reads the sections strictly in the order Save writes them and stops at the
    // first one that fails.
    return ReadFamily(reader, kPlugsTitle, section, plug, plugs_) &&
           ReadFamily(reader, kLightPointsTitle, section, lightPoint, lightPoints_) &&
           ReadFamily(reader, kMachinesTitle, section, machine, machines_) &&
           ReadFamilyByLine(reader, kSwitchesTitle, section, planSwitch, switches_) &&
           ReadFamily(reader, kTelecomsTitle, section, telecom, telecoms_) &&
           ReadFamilyByLine(reader, kAccessoriesTitle, section, accessory, accessories_) &&
           ReadFamilyByLine(reader, kAlarmsTitle, section, alarm, alarms_) &&
           // The next inverter starts with no PV strings of this one.
           ReadFamily(
               reader, kInvertersTitle, section, inverter, inverters_,
               [](Omvormer& record, std::wstring_view& rest, const SectionText& lines) {
                   record.ReadLine(rest, lines);
               },
               [](Omvormer& record) {
                   // The reading record is reused, so strings left in it would be joined by those
                   // of the next line. Its other fields keep their values.
                   while (record.GetStringCount() > 0) {
                       record.RemoveLastString();
                   }
               }) &&
           ReadFamily(reader, kSolarPanelsTitle, section, panel, solarPanels_);
}

bool SituatieSchemaData::Save() const {
    // Without the lock it returns before a writer exists; otherwise the result is that of Commit,
    // so a true return means the commit reported success.
    PageFileLock lock(file_);
    if (!lock.IsHeld()) {
        return false;
    }
    PageFileWriter writer(file_);
    writer.WriteSection(kPlugsTitle, RecordsOf(plugs_));
    writer.WriteSection(kLightPointsTitle, RecordsOf(lightPoints_));
    writer.WriteSection(kMachinesTitle, RecordsOf(machines_));
    writer.WriteSection(kSwitchesTitle, RecordsOf(switches_));
    writer.WriteSection(kTelecomsTitle, RecordsOf(telecoms_));
    writer.WriteSection(kAccessoriesTitle, RecordsOf(accessories_));
    writer.WriteSection(kAlarmsTitle, RecordsOf(alarms_));
    writer.WriteSection(kInvertersTitle, RecordsOf(inverters_));
    writer.WriteSection(kSolarPanelsTitle, RecordsOf(solarPanels_));
    return writer.Commit();
}

// The order of the lists decides when an id occurs in more than one: an id held by both a switch
// and a socket outlet gives the switch.
CSituatieschemaObject* SituatieSchemaData::FindChainElementById(std::int32_t id) {
    if (CSituatieschemaObject* found = FirstWithId(accessories_, id)) {
        return found;
    }
    if (CSituatieschemaObject* found = FirstWithId(switches_, id)) {
        return found;
    }
    if (CSituatieschemaObject* found = FirstWithId(plugs_, id)) {
        return found;
    }
    return FirstWithId(inverters_, id);
}

std::int32_t SituatieSchemaData::FindAccessoryById(std::int32_t id) const {
    return IndexOfId(accessories_, id);
}

std::int32_t SituatieSchemaData::FindSwitchById(std::int32_t id) const {
    return IndexOfId(switches_, id);
}

std::int32_t SituatieSchemaData::FindOmvormerById(std::int32_t id) const {
    return IndexOfId(inverters_, id);
}

std::int32_t SituatieSchemaData::FindPlugById(std::int32_t id) const {
    return IndexOfId(plugs_, id);
}

// index is written only on a hit; with a nullptr result it keeps the caller's value.
Accessory* SituatieSchemaData::FindUnplacedMeterCabinet(std::int32_t& index) {
    std::int32_t at = 0;
    for (Accessory& accessory : accessories_) {
        if (accessory.GetTypeName() == L"Tellerkast" && accessory.GetLabel() == L"Tellerkast" &&
            accessory.GetStart() == Point{-1, -1}) {
            index = at;
            return &accessory;
        }
        ++at;
    }
    return nullptr;
}

bool SituatieSchemaData::SyncLinkedSwitches(const Switch& source, bool copyLabelAndSwitchedBy) {
    // Builds the index for this one call, which costs a pass over all switches; a caller with many
    // sources does better to keep one index.
    return SyncLinkedSwitches(source, copyLabelAndSwitchedBy, IndexSwitchesById());
}

// Switches that share an id are all kept, in list order. The index holds plain pointers, so
// erasing a switch, changing an id or adding a switch calls for a new one.
SituatieSchemaData::SwitchesById SituatieSchemaData::IndexSwitchesById() {
    SwitchesById byId;
    for (Switch& member : switches_) {
        byId[member.GetId()].push_back(&member);
    }
    return byId;
}

bool SituatieSchemaData::SyncLinkedSwitches(const Switch& source, bool copyLabelAndSwitchedBy,
                                            const SwitchesById& switchesById) {
    // A member's token stands at the start of the links or after a "_": it
    // is a part of the links that a "_" ends.
    const std::wstring& links = source.GetLinks();
    std::vector<Switch*> members;
    // In "12_-3_7" the parts are "12" and "-3"; the "7" has no "_" after it and is not looked at.
    // A token listed twice only repeats the copy.
    for (std::size_t start = 0, end = links.find(L'_'); end != std::wstring::npos;
         start = end + 1, end = links.find(L'_', start)) {
        const std::optional<std::int32_t> id = IdOfTokenPart(std::wstring_view(links).substr(start, end - start));
        // A part that is no id and an id without a switch both end up at end() and are skipped.
        if (const auto found = id ? switchesById.find(*id) : switchesById.end(); found != switchesById.end()) {
            members.insert(members.end(), found->second.begin(), found->second.end());
        }
    }
    const bool takesLabel = !source.GetCircuitName().empty() || copyLabelAndSwitchedBy;
    bool chainsChange = false;
    for (Switch* memberOfGroup : members) {
        Switch& member = *memberOfGroup;
        // Compared by address, not by id, so another switch with the source's id still takes the
        // values.
        if (&member == &source) {
            continue;
        }
        // Has to come before the setters, after which the values would no longer differ.
        // Switched-by counts only when it is going to be copied, and one changed member keeps the
        // result true.
        chainsChange = chainsChange || member.GetKindId() != source.GetKindId() ||
                       member.GetTypeName() != source.GetTypeName() ||
                       (takesLabel && member.GetSwitchedBy() != source.GetSwitchedBy());
        // Colour, id, address, pull cord, junction path and the cabinet-design fields are not
        // among the copied values and stay the member's own.
        member.SetCircuitName(source.GetCircuitName());
        member.SetManufacturer(source.GetManufacturer());
        member.SetModel(source.GetModel());
        member.SetMounting(source.GetMounting());
        member.SetShielded(source.IsShielded());
        member.SetStatusLamp(source.GetStatusLamp());
        member.SetDelayedOpening(source.HasDelayedOpening());
        // From here on the member names the same group as the source, so a later call with this
        // member as source finds the same switches.
        member.SetLinks(source.GetLinks());
        member.SetWaterproof(source.IsWaterproof());
        member.SetMaxCurrent(source.GetMaxCurrent());
        // The kind is taken over as it stands; UpdateKind is not run on the member.
        member.SetKindId(source.GetKindId());
        member.SetTypeName(source.GetTypeName());
        member.SetPoints(source.GetStart(), source.GetEnd());
        member.SetPoles(source.GetPoles());
        member.SetDetectionControl(source.HasDetectionControl());
        member.SetWirelessControl(source.HasWirelessControl());
        member.SetLocalButtonControl(source.HasLocalButtonControl());
        member.SetButtonExtensionControl(source.HasButtonExtensionControl());
        member.SetProgrammedControl(source.HasProgrammedControl());
        member.SetInDistributionBox(source.IsInDistributionBox());
        if (takesLabel) {
            member.SetLabel(source.GetLabel());
            member.SetSwitchedBy(source.GetSwitchedBy());
        }
    }
    return chainsChange;
}

} // namespace TranslateTo26
