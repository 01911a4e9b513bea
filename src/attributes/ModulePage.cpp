// The home-automation module page of the attribute pane: a relay, dimmer,
// 0-10V/1-10V, shutter or valve module, a (DALI) gateway, a server/PC or a
// general module, decided by the type name.

#include "attributes/AttributeView.h"

#include "attributes/PageRows.h"
#include "attributes/SwitchPaneSupport.h"
#include "common/LanguageStrings.h"
#include "model/SELVElement.h"
#include "project/ComponentNames.h"

#include <algorithm>
#include <vector>

namespace {

using attributes::AttributeListControl;
using attributes::GridProperty;
using page_rows::FixedRow;
using page_rows::TextRow;
using page_rows::WithLabel;
using switch_pane::kDigits;

constexpr std::int32_t kModuleTypeTriplet = 5240;
// The bus type is stored as "Meetmodule" and shown with this text instead, both as the value and
// as an option.
constexpr std::int32_t kMeasurementModuleTriplet = 5285;
// A text with words separated by slashes, from which ModuleCountCaption takes one.
constexpr std::int32_t kButtonsOutputsInputsTriplet = 5669;
constexpr std::int32_t kVoltageFreeTriplet = 5303;

// Both types get the bus row, but only "Gateway" may change it.
bool IsGatewayType(const std::wstring& type) {
    return type == L"DALIGateway" || type == L"Gateway";
}

// Includes the gateway types. These types get a label row in place of a channel count and have no
// switching group.
bool IsNoChannelType(const std::wstring& type) {
    return IsGatewayType(type) || type == L"Server/PC" || type == L"Algemeen Module";
}

} // namespace

// Builds a caption from one of the words after the first slash, keeping the lead-in before the
// first word. With the text "Number of buttons/outputs/inputs", index 0 gives "Number of outputs"
// and -1 gives "Number of inputs". The word before the first slash cannot be chosen.
std::wstring AttributeView::ModuleCountCaption(std::int32_t wordIndex) {
    const std::wstring text = LoadLanguageString(kButtonsOutputsInputsTriplet);
    const std::size_t firstSlash = text.find(L'/');
    // Without a slash the position is npos, and the minimum turns it into the whole text length.
    std::wstring head = text.substr(0, std::min(firstSlash, text.size()));
    const std::size_t blank = head.rfind(L' ');
    // Keeps the blank itself, so "Number of buttons" leaves "Number of " and the chosen word can
    // be joined on directly. A single word without a blank leaves nothing.
    head = blank == std::wstring::npos ? std::wstring() : head.substr(0, blank + 1);
    // The words after the part before the first "/", split at each "/".
    std::vector<std::wstring> words;
    if (firstSlash != std::wstring::npos) {
        words = platform::Split(std::wstring_view(text).substr(firstSlash + 1), L'/');
    }
    if (words.empty()) {
        return head;
    }
    // A negative index means the last word and one that is too high is brought back to the last.
    // The subtraction cannot wrap round, since an empty list has already returned.
    const std::size_t index = wordIndex < 0 ? words.size() - 1 : std::min<std::size_t>(wordIndex, words.size() - 1);
    return head + words[index];
}

// Cuts at the first colon, so "A:3" gives "3" and "A:B:3" gives "B:3". A designation without a
// colon is returned whole.
std::wstring AttributeView::ModuleNumberText(const std::wstring& designation) {
    const std::size_t colon = designation.find(L':');
    return colon == std::wstring::npos ? designation : designation.substr(colon + 1);
}

// Makes the row for the module's extra supply circuit. The value stays empty if no circuit
// reference is found, and the blank option allows the supply to be removed. The domotics page asks
// for the filtered list, the input module page for the full one.
std::unique_ptr<GridProperty> AttributeView::CreateExtraSupplyProperty(const SELVElement& module, bool filter) {
    platform::ViewMessages& view = switch_pane::View();
    const std::wstring reference = GetCircuitReference(module.GetExtraSupplyCircuit());
    std::wstring value;
    if (!reference.empty()) {
        value = WithLabel(view, FormatCircuitNamesForDisplay(reference), reference, 1);
    }
    auto row = FixedRow(5273, value, 5276, {std::wstring()});
    std::wstring list;
    view.OnListProtectionDeviceChoices(3, list);
    if (filter) {
        // Filters the text before it is turned into options; once they are in the row this call
        // would no longer affect them.
        view.OnFilterModuleSwitchChoices(list);
    }
    AddSortedOptions(list, std::wstring(), *row);
    return row;
}

// Makes the row for what the module is connected to. Its options come in three rounds: the feeding
// elements, then the modules of kind 662, then those of kind 659. The filterFeeds argument affects
// only the first round; the supply filter runs on both module rounds regardless.
std::unique_ptr<GridProperty> AttributeView::CreateConnectedToProperty(const SELVElement& module, bool filterFeeds) {
    platform::ViewMessages& view = switch_pane::View();
    const std::wstring& connected = module.GetConnectedTo();
    std::wstring value;
    if (!connected.empty()) {
        const std::size_t colon = connected.find(L':');
        // For "A:3" the view is asked about box "A"; a text without a colon asks about an empty
        // one. Only the answer 1 makes the value go through the display formatting, otherwise it
        // is shown as stored.
        std::wstring box = colon == std::wstring::npos ? std::wstring() : connected.substr(0, colon);
        const bool onBox = view.OnQueryBoxId(box) == 1;
        value = WithLabel(view, onBox ? FormatCircuitNamesForDisplay(connected) : connected, connected, -1);
    }
    auto row = FixedRow(5675, value, 5678, {std::wstring()});
    const std::wstring own = module.GetCircuitName();
    std::wstring list;
    view.OnQueryFeedingElements(1, list);
    if (filterFeeds) {
        view.OnFilterModuleSwitchChoices(list);
    }
    AddSortedOptions(list, std::wstring(), *row);
    for (const std::int32_t kind : {662, 659}) {
        // The same text is reused for each query, while the options already added stay in the row.
        view.OnQueryModulesOfKind(kind, list);
        view.OnFilterModuleSupplyChoices(list);
        AddSortedOptions(list, own, *row);
    }
    return row;
}

// The type name picks the rows: gateways get a bus row, types with channels a channel count, and
// "Server/PC" and "Algemeen Module" neither. An element that is not a SELVElement adds nothing.
void AttributeView::ShowDomoticsModuleAttributes(CQuorvantelixDraw& element) {
    auto* shown = dynamic_cast<SELVElement*>(&element);
    if (shown == nullptr) {
        return;
    }
    const SELVElement& module = *shown;
    const std::wstring type = module.GetTypeName();
    const bool gateway = IsGatewayType(type);
    const bool noChannels = IsNoChannelType(type);

    auto group = AttributeListControl::MakeGroup(TranslateDutchText(type, kModuleTypeTriplet));
    // Unlike the same helper on the inverter and light-point pages, this one leaves the enabled
    // flag alone. A row must therefore be given its state before it is moved in here.
    auto add = [&](std::unique_ptr<GridProperty> row) { group->AddSubItem(std::move(row)); };

    add(TextRow(5051, ModuleNumberText(module.GetCircuitName()), 5267, TextChars()));

    add(CreateExtraSupplyProperty(module, true));

    if (gateway) {
        const std::wstring measurement = LoadLanguageString(kMeasurementModuleTriplet);
        const std::wstring& bus = module.GetBusType();
        auto row = TextRow(5279, bus == L"Meetmodule" ? measurement : bus, 5282, TextChars());
        for (const std::wstring& option : {std::wstring(), measurement, std::wstring(L"M-Bus"), std::wstring(L"Modbus"),
                                           std::wstring(L"DMX"), std::wstring(L"DALI")}) {
            row->AddOption(option);
        }
        // A "DALIGateway" shows the same row, but disabled.
        row->enabled = type == L"Gateway";
        add(std::move(row));
    } else if (!noChannels) {
        auto row = TextRow(5669, std::to_wstring(module.GetChannelCount()), 5294, kDigits);
        // Replaces the caption that came with id 5669, which is the whole text with slashes, by
        // the first word after the first slash.
        row->caption = ModuleCountCaption(0);
        add(std::move(row));
    }

    add(TextRow(5309, module.GetManufacturer(), 5312, TextChars()));
    add(TextRow(5315, module.GetModel(), 5318, TextChars()));
    add(TextRow(5327, module.GetMaxCurrent(), 5330, kDigits));
    add(CreateConnectedToProperty(module, true));
    if (noChannels) {
        add(TextRow(5111, module.GetLabel(), 5114, TextChars()));
    }
    // A module with channels gets switching rows only once it is connected to something.
    if (!noChannels && !module.GetConnectedTo().empty()) {
        AddSwitchingGroup(*shown, *group, true);
    }
    m_wndPropList.AddProperty(std::move(group));
}

// Shows the module's own rows first and, once it is connected, a group for one of its inputs. In
// that group the external contact, the supply and the switching elements depend on each other: a
// filled contact hides the supply row and the switched-by heading, and a supply or a switching
// element disables the contact row.
void AttributeView::ShowInputModuleAttributes(CQuorvantelixDraw& element) {
    auto* shown = dynamic_cast<SELVElement*>(&element);
    if (shown == nullptr) {
        return;
    }
    const SELVElement& module = *shown;
    platform::ViewMessages& view = switch_pane::View();
    const bool inUse = view.OnQueryModuleConnected() == 1;
    const std::wstring& inputType = module.GetInputType();
    // Compared with the stored constant; the translated text is used for display only.
    const bool voltageFree = inputType == SELVElement::kVoltageFree;

    auto group = AttributeListControl::MakeGroup(LoadLanguageString(5252));
    auto add = [&](std::unique_ptr<GridProperty> row) { group->AddSubItem(std::move(row)); };

    add(TextRow(5051, ModuleNumberText(module.GetCircuitName()), 5267, TextChars()));
    add(CreateExtraSupplyProperty(module, false));
    {
        auto row = TextRow(5669, std::to_wstring(module.GetChannelCount()), 5294, kDigits);
        // The last word of the same text that the domotics page takes its caption from.
        row->caption = ModuleCountCaption(-1);
        add(std::move(row));
    }
    {
        const std::wstring voltageFreeText = LoadLanguageString(kVoltageFreeTriplet);
        auto row = FixedRow(5297, voltageFree ? voltageFreeText : inputType, 5300, {});
        // A module not in use may take any of the four input types. One in use can only go from
        // 12V to 24V or back, so just the other voltage is offered; with any other type, such as
        // 230V or voltage-free, the row is disabled.
        if (!inUse) {
            for (const std::wstring& option :
                 {voltageFreeText, std::wstring(L"12V"), std::wstring(L"24V"), std::wstring(L"230V")}) {
                row->AddOption(option);
            }
        } else if (inputType == L"12V") {
            row->AddOption(L"24V");
        } else if (inputType == L"24V") {
            row->AddOption(L"12V");
        } else {
            row->enabled = false;
        }
        add(std::move(row));
    }
    add(TextRow(5309, module.GetManufacturer(), 5312, TextChars()));
    add(TextRow(5315, module.GetModel(), 5318, TextChars()));
    add(TextRow(5327, module.GetMaxCurrent(), 5330, kDigits));
    add(CreateConnectedToProperty(module, false));

    if (!module.GetConnectedTo().empty()) {
        GridProperty& inputs = *group->AddSubItem(AttributeListControl::MakeGroup(LoadLanguageString(5333)));
        const std::int32_t count = module.GetChannelCount();
        {
            const std::wstring via = LoadLanguageString(5681);
            const std::size_t slash = via.rfind(L'/');
            auto row = FixedRow(5681, module.GetChannelNumber(), 5630, {});
            // Takes what follows the last slash: "a/b" gives "Via b", and a text without a slash
            // leaves only "Via ".
            row->caption = L"Via " + (slash == std::wstring::npos ? std::wstring() : via.substr(slash + 1));
            for (std::int32_t i = 1; i <= count; ++i) {
                row->AddOption(std::to_wstring(i));
            }
            inputs.AddSubItem(std::move(row));
        }
        const std::wstring& contact = module.GetExternalContact();
        const std::wstring supply = module.GetSupplyText();
        // A supply is asked for only when the input is neither voltage-free nor run from an
        // external contact.
        if (contact.empty() && !voltageFree) {
            std::wstring value;
            std::wstring list;
            // A 230V input is fed from a circuit, so its supply is first resolved to a circuit
            // reference and the choices are circuits. The other voltages use the stored supply
            // text directly and choose from the feeding elements.
            if (inputType == L"230V") {
                if (!supply.empty()) {
                    const std::wstring reference = GetCircuitReference(supply);
                    value = WithLabel(view, FormatCircuitNamesForDisplay(reference), reference, 1);
                }
                auto row = FixedRow(5183, value, 5186, {std::wstring()});
                view.OnListProtectionDeviceChoices(3, list);
                AddSortedOptions(list, std::wstring(), *row);
                inputs.AddSubItem(std::move(row));
            } else {
                if (!supply.empty()) {
                    value = WithLabel(view, FormatCircuitNamesForDisplay(supply), supply, -1);
                }
                auto row = FixedRow(5792, value, 5624, {std::wstring()});
                view.OnQueryFeedingElements(1, list);
                AddSortedOptions(list, std::wstring(), *row);
                inputs.AddSubItem(std::move(row));
            }
        }
        {
            auto row = TextRow(5777, contact, 5780, TextChars());
            // The contact can be entered only while nothing switches the input and no supply is
            // set.
            row->enabled = module.GetSwitchedBy().empty() && supply.empty();
            inputs.AddSubItem(std::move(row));
        }
        AddJunctionBoxProperty(module, inputs);
        inputs.AddSubItem(TextRow(5111, module.GetLabel(), 5114, TextChars()));
        if (contact.empty()) {
            GridProperty& switchedBy = *inputs.AddSubItem(AttributeListControl::MakeGroup(LoadLanguageString(5228)));
            // A 24V input without a supply shows just the heading; a voltage-free one gets its
            // switching rows at once, as it needs no supply.
            if (voltageFree || !supply.empty()) {
                AddSwitchedByProperties(switchedBy, false, false, false, false, -1);
            }
        }
    }
    m_wndPropList.AddProperty(std::move(group));
}
