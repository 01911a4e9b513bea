/*
 * Reads a panel page into a list of modules and a list of supplies, and writes both back as titled
 * sections. Load and Save each hold the page's file lock while they read or write. The modules
 * section has to come before the supplies, as the search for a title only moves forward. Look-ups
 * go through a list from the front, so the first record with an id wins.
 */
#include "upgrade/to26/SELVData.h"

#include "upgrade/to26/SectionText.h"

#include <string_view>

namespace TranslateTo26 {

namespace {

constexpr std::wstring_view kModulesTitle = L"SELV Componeneten";
constexpr std::wstring_view kSuppliesTitle = L"Voeding";

template <typename List> std::wstring RecordsOf(const List& records) {
    std::wstring text;
    for (const auto& record : records) {
        record.WriteLine(text);
    }
    return text;
}

template <typename List> std::int32_t IndexOfId(const List& list, std::int32_t id) {
    std::int32_t index = 0;
    for (const auto& record : list) {
        if (record.GetId() == id) {
            return index;
        }
        ++index;
    }
    // No record has the id; 0 would be the index of the first one.
    return -1;
}

} // namespace

SELVData::SELVData() : file_(L"SELV_", L"SELVData") {
    file_.SetQuiet(true);
}

bool SELVData::Load(const std::wstring& project, const std::wstring& pageName) {
    if (!file_.SetPage(project, pageName)) {
        return false;
    }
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
    // These two objects take one record after another and are copied into the lists, so whatever a
    // read leaves unset carries over from the record before.
    SELVElement module;
    ExternalElement supply;
    SectionText section;
    if (!ReadSectionLines(reader, kModulesTitle, section) ||
        !ReadSectionRecords(
            section, [&](std::wstring_view& rest) { module.ReadLine(rest, section); },
            [&] { modules_.push_back(module); })) {
        return false;
    }
    // Reading a section appends to the text, so without this the supplies would be read from a
    // text that still starts with the module lines.
    section.Clear();
    return ReadSectionLines(reader, kSuppliesTitle, section) &&
           ReadSectionRecords(
               section, [&](std::wstring_view& rest) { supply.ReadBoxLine(rest, true, section); },
               [&] { supplies_.push_back(supply); });
}

bool SELVData::Save() const {
    PageFileLock lock(file_);
    if (!lock.IsHeld()) {
        return false;
    }
    PageFileWriter writer(file_);
    writer.WriteSection(kModulesTitle, RecordsOf(modules_));
    writer.WriteSection(kSuppliesTitle, RecordsOf(supplies_));
    return writer.Commit();
}

CSituatieschemaObject* SELVData::GetElementById(std::int32_t id) {
    for (SELVElement& module : modules_) {
        if (module.GetId() == id) {
            return &module;
        }
    }
    for (ExternalElement& supply : supplies_) {
        if (supply.GetId() == id) {
            return &supply;
        }
    }
    return nullptr;
}

std::int32_t SELVData::FindModuleById(std::int32_t id) const {
    return IndexOfId(modules_, id);
}

std::int32_t SELVData::FindSupplyById(std::int32_t id) const {
    return IndexOfId(supplies_, id);
}

} // namespace TranslateTo26
