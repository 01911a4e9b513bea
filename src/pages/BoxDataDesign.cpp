/*
 * Answers questions about where a box's components sit on a cabinet design and changes those
 * places. Each row, column and page method hands its work to the design_placement function of the
 * same name, together with a walk over the box's three lists, so the placement rules are kept
 * there and the order of the components here. The surge protector search stands apart: it turns a
 * text from a design's component list back into a device of this box.
 */
#include "common/LanguageStrings.h"
#include "pages/BoxData.h"
#include "pages/DesignPlacement.h"
#include "platform/Text.h"
#include "project/ComponentNames.h"

namespace dp = design_placement;

namespace {

// "Overspanningsbeveiliging", the surge-protection word of a design's component list.
constexpr std::int32_t kSurgeProtectionWord = 4895;

// The walk over a box's components in the family's order: devices, other
// components, switches. The queries and the changes share it; a query's
// visit changes nothing.
template <typename Devices, typename Components, typename Switches>
auto ComponentsOf(const Devices& devices, const Components& components, const Switches& switches) {
    // The const queries pass const lists, so the cast is what lets one walk serve them and the
    // changing methods alike. The walk keeps pointers, not copies, and must not outlive the lists.
    // A visit that returns true ends the whole walk, including the lists not yet reached.
    return [d = &const_cast<Devices&>(devices), c = &const_cast<Components&>(components),
            s = &const_cast<Switches&>(switches)](auto&& visit) {
        for (auto& device : *d) {
            if (visit(device, false)) {
                return;
            }
        }
        for (auto& component : *c) {
            if (visit(component, false)) {
                return;
            }
        }
        for (auto& boxSwitch : *s) {
            if (visit(boxSwitch, false)) {
                return;
            }
        }
    };
}

} // namespace

std::int32_t BoxData::CountRowModulesFrom(const std::wstring& designName, std::int32_t row, std::int32_t column,
                                          std::int32_t excludedId) const {
    return dp::CountRowModulesFrom(ComponentsOf(protectionDevices_, otherComponents_, switches_), &designName, row,
                                   column, excludedId);
}

bool BoxData::IsRowPositionTaken(const std::wstring& designName, std::int32_t row, std::int32_t column,
                                 std::int32_t excludedId) const {
    return dp::IsRowPositionTaken(ComponentsOf(protectionDevices_, otherComponents_, switches_), &designName, row,
                                  column, excludedId);
}

void BoxData::CloseDesignColumnGap(const std::wstring& designName, std::int32_t row, std::int32_t column) {
    dp::CloseDesignColumnGap(ComponentsOf(protectionDevices_, otherComponents_, switches_), &designName, row, column);
}

void BoxData::ShiftDesignRow(const std::wstring& designName, std::int32_t row, std::int32_t from, std::int32_t to,
                             std::int32_t excludedId) {
    dp::ShiftDesignRow(ComponentsOf(protectionDevices_, otherComponents_, switches_), &designName, row, from, to,
                       excludedId);
}

void BoxData::MoveDesignRow(const std::wstring& designName, std::int32_t from, std::int32_t to) {
    dp::MoveDesignRow(ComponentsOf(protectionDevices_, otherComponents_, switches_), designName, from, to);
}

bool BoxData::HasElementsInDesignRow(const std::wstring& designName, std::int32_t row) const {
    return dp::HasElementsInDesignRow(ComponentsOf(protectionDevices_, otherComponents_, switches_), &designName, row);
}

void BoxData::CloseDesignRowGap(const std::wstring& designName, std::int32_t row) {
    dp::CloseDesignRowGap(ComponentsOf(protectionDevices_, otherComponents_, switches_), &designName, row);
}

void BoxData::ReassignDesignPage(const std::wstring& oldName, const std::wstring& newName) {
    dp::ReassignDesignPage(ComponentsOf(protectionDevices_, otherComponents_, switches_), oldName, newName, true);
}

// Takes two forms of text. The surge-protection word alone finds the first surge protector with
// design row -1 and no link. The word, one separating character and a designation find the surge
// protector linked to that device. Null means no match.
CProtectObject* BoxData::FindSurgeProtectionDevice(const std::wstring& text) {
    const std::wstring word = LoadLanguageString(kSurgeProtectionWord);
    if (text == word) {
        for (CProtectObject& device : protectionDevices_) {
            if (device.GetDesignRow() == -1 && device.GetKindId() == CProtectObject::kSurgeProtector &&
                device.GetSwitchedBy().empty()) {
                return &device;
            }
        }
        return nullptr;
    }
    // Something must be left after the word and its separator, or the substr below would have no
    // designation to give.
    if (text.size() <= word.size() + 1) {
        return nullptr;
    }
    const std::wstring rest = text.substr(word.size() + 1);
    // For a rest of K1:3 the part K1 must be this box's name; without a colon the whole rest is
    // compared.
    if (rest.substr(0, rest.find(L':')) != GetName()) {
        return nullptr;
    }
    const CProtectObject* linked = GetProtectionDeviceByDesignation(FormatCircuitNamesFromDisplay(rest));
    if (linked == nullptr) {
        return nullptr;
    }
    for (CProtectObject& device : protectionDevices_) {
        // An empty switched-by list links to nothing (read as a number it would be id 0).
        if (device.GetKindId() == CProtectObject::kSurgeProtector && !device.GetSwitchedBy().empty() &&
            platform::Atol(device.GetSwitchedBy()) == linked->GetId()) {
            return &device;
        }
    }
    return nullptr;
}
