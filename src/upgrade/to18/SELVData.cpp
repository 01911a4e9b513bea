/*
 * Moves a panel page between its file and two lists, modules and supplies, and finds entries in
 * them by id. Load sets the page on the file object that Save later writes through, so Load comes
 * first. Both hold the page lock throughout and handle the modules before the supplies.
 */
#include "upgrade/to18/SELVData.h"

namespace TranslateTo18 {

namespace {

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

} // namespace

SELVData::SELVData() : file_(L"SELV_", L"SELVData") {
    file_.SetQuiet(true);
}

// Records are appended to the lists, so this is meant for a fresh object. When the supplies fail
// to read, the modules already read stay in their list.
bool SELVData::Load(const std::wstring& projectName, const std::wstring& pageName) {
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
    std::wstring text;
    if (!reader.ReadSection(L"SELV Componeneten", text)) {
        return false;
    }
    SELVElement module;
    // One module object serves all records and push_back stores a copy. That copy runs through
    // SELVElement's copy constructor, which drops the input supply unless the input is 230V.
    if (!reader.ReadRecords(
            text, [&](std::wstring_view& rest) { module.ReadLine(rest); }, [&] { modules_.push_back(module); })) {
        return false;
    }
    text.clear();
    if (!reader.ReadSection(L"Voeding", text)) {
        return false;
    }
    // On a panel a "Voeding" is the panel's own supply.
    ExternalElement supply;
    return reader.ReadRecords(
        text, [&](std::wstring_view& rest) { supply.ReadBoxLine(rest, true); }, [&] { supplies_.push_back(supply); });
}

bool SELVData::Save() {
    PageFileLock lock(file_);
    if (!lock.IsHeld()) {
        return false;
    }
    PageFileWriter writer(file_);
    writer.WriteSection(L"SELV Componeneten", PageFileWriter::RecordsOf(modules_));
    writer.WriteSection(L"Voeding", PageFileWriter::RecordsOf(supplies_));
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

} // namespace TranslateTo18
