/*
 * Carries one page between its text file and the lists modules and supplies. Load binds file_ to
 * the project and page, locks it and reads the modules before the supplies, so the modules draw on
 * the shared id counter first. Save writes both lists to the file that Load bound, which makes
 * Load its precondition. The look-ups walk the lists in file order, so that order decides which of
 * two equal designations is found.
 */
#include "upgrade/to13/SELVData.h"

#include "platform/Text.h"

namespace TranslateTo12Data {
namespace {

constexpr std::wstring_view kModules = L"SELV Componeneten";
constexpr std::wstring_view kSupplies = L"Voeding";
constexpr std::int32_t kInputModule = 656;

} // namespace

bool SELVData::Load(const std::wstring& projectName, const std::wstring& pageName, std::int32_t& counter) {
    file_ = PageFile(L"SELV_", L"SELVData");
    file_.SetQuiet(true);
    if (!file_.SetPage(projectName, pageName)) {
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
    // One work object serves the whole section, and a copy of it is stored per record. A field
    // that SELVElement::ReadLine leaves alone, such as kind for an unknown type name, therefore
    // still holds the previous record's value.
    SELVElement module;
    ExternalElement supply;
    std::wstring text;
    if (!reader.ReadSection(kModules, text) ||
        !reader.ReadRecords(
            text, [&](std::wstring_view& rest) { module.ReadLine(rest, counter); },
            [&] { modules.push_back(module); })) {
        return false;
    }
    text.clear();
    // A power supply of a home-automation page: "Voeding" is kind 648 here.
    return reader.ReadSection(kSupplies, text) &&
           reader.ReadRecords(
               text, [&](std::wstring_view& rest) { supply.ReadBoxLine(rest, true, counter); },
               [&] { supplies.push_back(supply); });
}

bool SELVData::Save() {
    PageFileLock lock(file_);
    if (!lock.IsHeld()) {
        return false;
    }
    PageFileWriter writer(file_);
    writer.WriteSection(kModules, PageFileWriter::RecordsOf(modules));
    writer.WriteSection(kSupplies, PageFileWriter::RecordsOf(supplies));
    return writer.Commit();
}

CBoxObject* SELVData::FindElementByDesignation(std::wstring_view designation, std::int32_t partNumber) {
    for (SELVElement& module : modules) {
        // For part number 2, a module with id 9 and part list "7_9_" matches, as its channel
        // number is "2".
        if (module.name == designation &&
            (partNumber == -1 || platform::Atol(module.GetChannelNumber()) == partNumber)) {
            return &module;
        }
    }
    for (ExternalElement& supply : supplies) {
        // The part number plays no part here: supplies match by name alone.
        if (supply.name == designation) {
            return &supply;
        }
    }
    return nullptr;
}

void SELVData::CollectModulesByJunctionPath(std::wstring_view name, std::vector<CSituatieschemaObject*>& list) {
    if (name.empty()) {
        return;
    }
    for (SELVElement& module : modules) {
        if (module.kind != kInputModule && module.LinksContain(name)) {
            list.push_back(&module);
        }
    }
}

} // namespace TranslateTo12Data
