/*
 * Moves a situation plan page between its file and nine element lists, and looks elements up in
 * those lists. Load chooses the file and Save writes to that same one, so Load comes first. Both
 * hold the page lock for the whole pass and take the sections in the same order, with inverters
 * and solar panels last. Lookups give either a pointer into a list, good until that element is
 * erased, or a position, which shifts when an earlier element is erased.
 */
#include "upgrade/to18/SituatieSchemaData.h"

namespace TranslateTo18 {

namespace {

// A section of elements of one class, read with one reused record.
template <typename Element>
bool ReadElements(PageFileReader& reader, std::wstring_view title, std::wstring& text, std::list<Element>& list) {
    // All sections share this buffer, so the text of the previous one is dropped first.
    text.clear();
    if (!reader.ReadSection(title, text)) {
        return false;
    }
    // The scratch element keeps its values from line to line, so what a line does not set carries
    // over into the next copy.
    Element scratch;
    return reader.ReadRecords(
        text, [&](std::wstring_view& rest) { scratch.ReadLine(rest); }, [&] { list.push_back(scratch); });
}

template <typename Element> std::int32_t IndexOfId(const std::list<Element>& list, std::int32_t id) {
    std::int32_t index = 0;
    for (const Element& element : list) {
        if (element.GetId() == id) {
            return index;
        }
        ++index;
    }
    return -1;
}

template <typename Element> CSituatieschemaObject* WithId(std::list<Element>& list, std::int32_t id) {
    for (Element& element : list) {
        if (element.GetId() == id) {
            return &element;
        }
    }
    return nullptr;
}

} // namespace

SituatieSchemaData::SituatieSchemaData() : file_(L"Situatieschema_", L"SituatieSchemaData") {
    file_.SetQuiet(true);
}

bool SituatieSchemaData::Load(const std::wstring& projectName, const std::wstring& pageName, bool temporaryPage) {
    const bool named =
        temporaryPage ? file_.SetFile(projectName, L"AccessoryTemp.txt") : file_.SetPage(projectName, pageName);
    if (!named) {
        return false;
    }
    PageFileLock lock(file_);
    if (!lock.IsHeld()) {
        return false;
    }
    PageFileReader reader(file_);
    if (!reader.Ok()) {
        return false;
    }
    std::wstring text;
    // The sections are read from left to right and the first failure ends the load. Lists filled
    // before it stay filled, so after a false answer the page holds only part of its elements.
    if (!ReadElements(reader, L"Contactdoos", text, plugs_) ||
        !ReadElements(reader, L"Verlichting", text, lightPoints_) ||
        !ReadElements(reader, L"Machines", text, machines_) || !ReadElements(reader, L"Schakelaar", text, switches_) ||
        !ReadElements(reader, L"Telecom", text, telecoms_) || !ReadElements(reader, L"Overig", text, accessories_) ||
        !ReadElements(reader, L"Fire Alarm", text, alarms_)) {
        return false;
    }
    // Inverters do not go through ReadElements because their strings need a check and a reset for
    // each record.
    text.clear();
    if (!reader.ReadSection(L"Omvormer", text)) {
        return false;
    }
    // Each inverter line starts from no strings; one whose strings never end is damaged.
    Omvormer inverter;
    bool stringsEnded = true;
    const bool inverters = reader.ReadRecords(
        text,
        [&](std::wstring_view& rest) {
            inverter.ReadLine(rest);
            // Once false, this stays false: a later sound inverter cannot hide a damaged one. The
            // remaining records are still read, and the load fails afterwards.
            stringsEnded = stringsEnded && inverter.StringsEnded();
        },
        [&] {
            inverters_.push_back(inverter);
            // The strings are removed only after the copy is stored; done earlier, the stored
            // inverter would lose them too.
            while (inverter.GetStringCount() > 0) {
                inverter.RemoveLastString();
            }
        });
    if (!inverters || !stringsEnded) {
        return false;
    }
    return ReadElements(reader, L"Solar Panel", text, solarPanels_);
}

bool SituatieSchemaData::Save() {
    PageFileLock lock(file_);
    if (!lock.IsHeld()) {
        return false;
    }
    PageFileWriter writer(file_);
    writer.WriteSection(L"Contactdoos", PageFileWriter::RecordsOf(plugs_));
    writer.WriteSection(L"Verlichting", PageFileWriter::RecordsOf(lightPoints_));
    writer.WriteSection(L"Machines", PageFileWriter::RecordsOf(machines_));
    writer.WriteSection(L"Schakelaar", PageFileWriter::RecordsOf(switches_));
    writer.WriteSection(L"Telecom", PageFileWriter::RecordsOf(telecoms_));
    writer.WriteSection(L"Overig", PageFileWriter::RecordsOf(accessories_));
    writer.WriteSection(L"Fire Alarm", PageFileWriter::RecordsOf(alarms_));
    writer.WriteSection(L"Omvormer", PageFileWriter::RecordsOf(inverters_));
    writer.WriteSection(L"Solar Panel", PageFileWriter::RecordsOf(solarPanels_));
    return writer.Commit();
}

// If an accessory and a switch share an id, the accessory is returned, since each list is tried
// only when the ones before it have no match.
CSituatieschemaObject* SituatieSchemaData::FindChainElementById(std::int32_t id) {
    if (CSituatieschemaObject* found = WithId(accessories_, id)) {
        return found;
    }
    if (CSituatieschemaObject* found = WithId(switches_, id)) {
        return found;
    }
    if (CSituatieschemaObject* found = WithId(plugs_, id)) {
        return found;
    }
    return WithId(inverters_, id);
}

// The position is counted along with the walk, so a cabinet that is third in the list gives index
// 2. The caller uses it to erase from this same list, which must not change in between.
Accessory* SituatieSchemaData::FindUnplacedMeterCabinet(std::int32_t& index) {
    std::int32_t at = 0;
    for (Accessory& accessory : accessories_) {
        if (accessory.GetTypeName() == L"Tellerkast" && accessory.GetLabel() == L"Tellerkast" &&
            accessory.GetStart() == platform::Point{-1, -1}) {
            index = at;
            return &accessory;
        }
        ++at;
    }
    return nullptr;
}

std::int32_t SituatieSchemaData::FindSwitchById(std::int32_t id) const {
    return IndexOfId(switches_, id);
}

std::int32_t SituatieSchemaData::FindAccessoryById(std::int32_t id) const {
    return IndexOfId(accessories_, id);
}

std::int32_t SituatieSchemaData::FindOmvormerById(std::int32_t id) const {
    return IndexOfId(inverters_, id);
}

std::int32_t SituatieSchemaData::FindPlugById(std::int32_t id) const {
    return IndexOfId(plugs_, id);
}

} // namespace TranslateTo18
