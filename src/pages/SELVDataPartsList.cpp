// What a home-automation page adds to the parts list: its power supplies by
// protocol and its modules by kind, channel count, make and model.
#include "pages/SELVData.h"

#include "common/LanguageStrings.h"
#include "pages/PartsList.h"

#include <string_view>

namespace {

constexpr std::int32_t kSupplyName = 5792;
constexpr std::int32_t kProtocolLabel = 5321;
constexpr std::int32_t kGeneralModuleName = 4739;
constexpr std::int32_t kVoltageFreeName = 5303;
constexpr std::int32_t kInputTypeLabel = 5297;
constexpr std::int32_t kConnectionLabel = 5279;

// How a module kind is written: its text, its component name, and which of
// the fields after the name its key has.
struct ModuleRow {
    std::int32_t kind;
    std::int32_t name;
    bool channels;
    bool inputType;
    bool connection;
};

// In the order of the module texts.
constexpr ModuleRow kModuleRows[SELVData::kModulePartTexts] = {
    {653, 5249, true, false, false},  // relay module
    {672, 5246, true, false, false},  // dimmer module
    {656, 5252, true, true, false},   // input module
    {666, 5261, true, false, false},  // 0-10V/1-10V control module
    {649, 5243, true, false, false},  // valve control
    {659, 5255, false, false, false}, // DALI gateway
    {662, 5258, false, false, true},  // gateway
    {669, 5264, false, false, false}, // server or PC
    {811, kGeneralModuleName, false, false, false},
    {645, 5240, true, false, false}, // shutter module
};

constexpr std::int32_t kGeneralModuleKind = 811;

// The module's key, counted at its part 1.
std::wstring ModuleKey(const SELVElement& part, const ModuleRow& row) {
    std::wstring key;
    if (row.kind == kGeneralModuleKind && !part.GetLabel().empty()) {
        AppendPartField(key, part.GetLabel());
    } else {
        AppendPartField(key, LoadLanguageString(row.name));
    }
    if (row.channels) {
        AppendPartField(key, L"I/O=" + std::to_wstring(part.GetChannelCount()));
    }
    if (row.inputType) {
        std::wstring inputType = part.GetInputType();
        ReplaceAllIn(inputType, SELVElement::kVoltageFree, LoadLanguageString(kVoltageFreeName));
        AppendValueField(key, inputType, {}, kInputTypeLabel);
    }
    AppendMakeField(key, part.GetManufacturer());
    AppendModelField(key, part.GetModel());
    if (row.connection) {
        AppendValueField(key, part.GetBusType(), {}, kConnectionLabel);
    }
    return key;
}

} // namespace

bool SELVData::AddSuppliesToPartsList(std::wstring& supplies, bool includeUnconnected) const {
    bool unconnected = false;
    for (const ExternalElement& supply : supplies_) {
        const bool loose = supply.GetSwitchedBy().empty();
        unconnected = unconnected || loose;
        if (loose && !includeUnconnected) {
            continue;
        }
        std::wstring key;
        AppendPartField(key, LoadLanguageString(kSupplyName));
        AppendValueField(key, supply.GetProtocol(), {}, kProtocolLabel);
        CountPart(supplies, key, 1);
    }
    return unconnected;
}

bool SELVData::AddModulesToPartsList(std::array<std::wstring, kModulePartTexts>& modules,
                                     bool includeUnconnected) const {
    bool unconnected = false;
    for (const SELVElement& part : modules_) {
        // Every part is judged, but a module counts once, at its part 1.
        const bool loose = part.GetConnectedTo().empty();
        unconnected = unconnected || loose;
        if (part.GetChannelNumber() != L"1" || (loose && !includeUnconnected)) {
            continue;
        }
        for (std::size_t text = 0; text < kModulePartTexts; ++text) {
            if (kModuleRows[text].kind == part.GetKindId()) {
                CountPart(modules[text], ModuleKey(part, kModuleRows[text]), 1);
                break;
            }
        }
    }
    return unconnected;
}
