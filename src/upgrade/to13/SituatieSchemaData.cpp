/*
 * Reads a plan page section by section into one list per element class and writes those lists back
 * in the newer layout. Load splits the "Overig" lines into accessories and inverters, notes
 * whether an "Omvormer" line follows, and adds that section to the file as its last step. Save
 * writes to whatever file_ is bound to, which is the page after Load or the accessory file after
 * SaveAccessoryTemp, so one of the two has to run first. The look-ups return pointers to the list
 * elements themselves.
 */
#include "upgrade/to13/SituatieSchemaData.h"

#include "upgrade/to11/PlanSymbols.h"

#include <array>
#include <optional>

namespace TranslateTo12Data {
namespace {

constexpr std::wstring_view kAccessories = L"Overig";
constexpr std::wstring_view kInverters = L"Omvormer";
constexpr std::wstring_view kAccessoryTemp = L"AccessoryTemp.txt";

// The sections a version-11 page holds, in the order they are read.
constexpr std::array<std::wstring_view, 7> kReadSections{
    L"Contactdoos", L"Verlichting", L"Machines", L"Schakelaar", L"Telecom", kAccessories, L"Fire Alarm",
};

// Whether an "Overig" line is an inverter: its fifth field, the type name,
// begins with "Omvormer".
bool IsInverterLine(std::wstring_view line) {
    // Steps past four semicolons to reach the fifth field: "a;b;c;d;Omvormer X" is an inverter,
    // and a line with fewer than four semicolons is not.
    std::size_t at = 0;
    for (int separators = 0; separators < 4; ++separators) {
        at = line.find(L';', at);
        if (at == std::wstring_view::npos) {
            return false;
        }
        ++at;
    }
    return line.substr(at).starts_with(kInverters);
}

// The "Overig" section, its inverter lines apart: the title searched from
// the current line (false when the file ends first), the underline passed
// over, then the lines up to an empty one.
bool ReadAccessorySection(PageFileReader& reader, std::wstring& accessories, std::wstring& inverters) {
    do {
        if (!reader.ReadLine()) {
            return false;
        }
    } while (reader.Line() != kAccessories);
    // A file that ends right after the title counts as an empty section, not as a failure.
    if (!reader.ReadLine()) {
        return true;
    }
    while (reader.ReadLine() && !reader.Line().empty()) {
        (IsInverterLine(reader.Line()) ? inverters : accessories) += reader.Line();
    }
    return true;
}

// Appends the empty "Omvormer" section that a version-11 page lacks.
bool AddOmvormerSection(const PageFile& file) {
    PageFileReader reader(file);
    if (!reader.Ok()) {
        return false;
    }
    PageFileWriter writer(file);
    // The page is written anew, so its present lines are copied first and the new section lands at
    // the end.
    while (reader.ReadLine()) {
        writer.WriteLine(reader.Line());
    }
    writer.WriteEmptySection(kInverters);
    return writer.Commit();
}

template <typename Element>
bool Holds(std::list<Element>& list, std::wstring_view name, CSituatieschemaObject*& found) {
    // The first match wins. A miss leaves found untouched, so FindElementByName can hand the same
    // pointer to one list after another.
    for (Element& element : list) {
        if (element.name == name) {
            found = &element;
            return true;
        }
    }
    return false;
}

} // namespace

bool SituatieSchemaData::Load(const std::wstring& projectName, const std::wstring& pageName, std::int32_t& counter) {
    file_ = PageFile(L"Situatieschema_", L"SituatieSchemaData");
    file_.SetQuiet(true);
    if (!file_.SetPage(projectName, pageName)) {
        return false;
    }
    PageFileLock lock(file_);
    if (!lock.IsHeld()) {
        return false;
    }
    // Held in an optional so that the reader can be built again below, which restarts it at the
    // top of the page.
    std::optional<PageFileReader> reader;
    reader.emplace(file_);
    if (!reader->Ok()) {
        return false;
    }
    // These work objects are reused from record to record, and copies go into the lists. What an
    // element's ReadLine does not assign carries over from the record before.
    Plug plug;
    LightPoint lightPoint;
    Machine machine;
    Switch switchElement;
    TranslateTo11Data::Telecom oldTelecom;
    Telecom telecom;
    Accessory accessory;
    Omvormer inverter;
    Alarm alarm;
    // Collected while "Overig" is read but parsed after the loop, so the inverters take their ids
    // after the fire alarm elements, not among the accessories.
    std::wstring inverterText;
    bool addOmvormer = false;
    for (std::wstring_view title : kReadSections) {
        std::wstring text;
        if (title == kAccessories) {
            if (!ReadAccessorySection(*reader, text, inverterText)) {
                return false;
            }
            // Looks through the rest of the page for the title line, which uses up the reader; it
            // is rebuilt whether or not the line was found, or "Fire Alarm" could no longer be
            // reached. When omvormerSeen is already true, the search and the restart are both
            // skipped and reading goes on from the current line.
            if (!omvormerSeen) {
                while (!omvormerSeen && reader->ReadLine()) {
                    omvormerSeen = reader->Line() == kInverters;
                }
                addOmvormer = !omvormerSeen;
                // The sections after "Overig" are searched from the top again.
                reader.emplace(file_);
                if (!reader->Ok()) {
                    return false;
                }
            }
        } else if (!reader->ReadSection(title, text)) {
            return false;
        }
        bool read = true;
        if (title == L"Contactdoos") {
            read = reader->ReadRecords(
                text, [&](std::wstring_view& rest) { plug.ReadLine(rest, counter); }, [&] { plugs.push_back(plug); });
        } else if (title == L"Verlichting") {
            read = reader->ReadRecords(
                text, [&](std::wstring_view& rest) { lightPoint.ReadLine(rest, counter); },
                [&] { lightPoints.push_back(lightPoint); });
        } else if (title == L"Machines") {
            read = reader->ReadRecords(
                text, [&](std::wstring_view& rest) { machine.ReadLine(rest, counter); },
                [&] { machines.push_back(machine); });
        } else if (title == L"Schakelaar") {
            read = reader->ReadRecords(
                text, [&](std::wstring_view& rest) { switchElement.ReadLine(rest, counter); },
                [&] { switches.push_back(switchElement); });
        } else if (title == L"Telecom") {
            read = reader->ReadRecords(
                text,
                [&](std::wstring_view& rest) {
                    // A telecom line is read by the class of the step to 11 and then converted, so
                    // the id is drawn from the counter by the old element.
                    oldTelecom.ReadLine(rest, counter);
                    telecom.TakeFrom(oldTelecom);
                },
                [&] { telecoms.push_back(telecom); });
        } else if (title == kAccessories) {
            read = reader->ReadRecords(
                text, [&](std::wstring_view& rest) { accessory.ReadLine(rest, counter); },
                [&] { accessories.push_back(accessory); });
        } else {
            read = reader->ReadRecords(
                text, [&](std::wstring_view& rest) { alarm.ReadLine(rest, counter); },
                [&] { alarms.push_back(alarm); });
        }
        if (!read) {
            return false;
        }
    }
    if (!reader->ReadRecords(
            inverterText, [&](std::wstring_view& rest) { inverter.ReadLine(rest, counter); },
            [&] { inverters.push_back(inverter); })) {
        return false;
    }
    // The page lock taken above is still held, so the section is added to the same page that was
    // just read.
    return !addOmvormer || AddOmvormerSection(file_);
}

bool SituatieSchemaData::Save() {
    PageFileLock lock(file_);
    if (!lock.IsHeld()) {
        return false;
    }
    PageFileWriter writer(file_);
    // The order of these calls is the section order in the file. The inverters come after the fire
    // alarm section, and "Solar Panel" stays empty because no list feeds it.
    writer.WriteSection(L"Contactdoos", PageFileWriter::RecordsOf(plugs));
    writer.WriteSection(L"Verlichting", PageFileWriter::RecordsOf(lightPoints));
    writer.WriteSection(L"Machines", PageFileWriter::RecordsOf(machines));
    writer.WriteSection(L"Schakelaar", PageFileWriter::RecordsOf(switches));
    writer.WriteSection(L"Telecom", PageFileWriter::RecordsOf(telecoms));
    writer.WriteSection(kAccessories, PageFileWriter::RecordsOf(accessories));
    writer.WriteSection(L"Fire Alarm", PageFileWriter::RecordsOf(alarms));
    writer.WriteSection(kInverters, PageFileWriter::RecordsOf(inverters));
    writer.WriteEmptySection(L"Solar Panel");
    return writer.Commit();
}

bool SituatieSchemaData::SaveAccessoryTemp(const std::wstring& projectName) {
    // Rebinding file_ means that a later Save writes the lists to this file. SetFile takes the
    // complete file name, where Load passes a page name to SetPage.
    file_ = PageFile(L"Situatieschema_", L"SituatieSchemaData");
    file_.SetQuiet(true);
    if (!file_.SetFile(projectName, std::wstring(kAccessoryTemp))) {
        return false;
    }
    PageFileLock lock(file_);
    if (!lock.IsHeld()) {
        return false;
    }
    PageFileWriter writer(file_);
    // Writes titles without records even if the lists hold elements; those reach the file through
    // Save.
    for (std::wstring_view title : kReadSections) {
        writer.WriteSection(title, {});
    }
    writer.WriteSection(kInverters, {});
    return writer.Commit();
}

CSituatieschemaObject* SituatieSchemaData::FindElementByName(std::wstring_view text) {
    CSituatieschemaObject* found = nullptr;
    // The order of the calls is the order of precedence, and the chain stops at the first hit.
    // Switches, telecoms and alarms are not searched.
    if (Holds(plugs, text, found) || Holds(lightPoints, text, found) || Holds(machines, text, found) ||
        Holds(accessories, text, found) || Holds(inverters, text, found)) {
        return found;
    }
    return nullptr;
}

void SituatieSchemaData::CollectSwitchesLinkedTo(std::wstring_view name, std::vector<CSituatieschemaObject*>& list) {
    if (name.empty()) {
        return;
    }
    for (Switch& element : switches) {
        // Links without "_" are a single name and must match whole: links "L3" match the name "L3"
        // but not "L".
        if ((element.links.find(L'_') != std::wstring::npos && element.LinksContain(name)) || element.links == name) {
            list.push_back(&element);
        }
    }
}

} // namespace TranslateTo12Data
