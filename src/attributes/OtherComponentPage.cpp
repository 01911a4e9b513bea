// The other-component page of the attribute pane: impulse switches,
// contactors, time switches, dimmers with an external control circuit,
// general components, controllers and home-automation supplies.

#include "attributes/AttributeView.h"

#include "attributes/PageRows.h"
#include "attributes/SwitchPaneSupport.h"
#include "common/LanguageStrings.h"
#include "model/ExternalElement.h"

namespace {

using attributes::AttributeListControl;
using attributes::GridProperty;
using namespace page_rows;

// Builds one property group for an ExternalElement and hands it to the pane's grid at the end; an
// element of another class adds nothing. The kind id decides which rows appear and which are
// disabled: kinds 540 and 648 form the supply branch with current and protocol rows, while other
// kinds get a junction-box row and a switched-by group. The page_rows makers create the rows, the
// view supplies some of the choices, and the rows join the group in the order in which the pane
// shows them.
constexpr std::int32_t kGroupTriplet = 5180;
constexpr std::int32_t kTypeNameTriplet = 5189;
constexpr std::int32_t kSwitchedByTriplet = 5228;
constexpr std::int32_t kController = 537;
constexpr std::int32_t kSupply = 540;
constexpr std::int32_t kModuleSupply = 648;

} // namespace

void AttributeView::ShowOtherComponentAttributes(CQuorvantelixDraw& element) {
    auto* shown = dynamic_cast<ExternalElement*>(&element);
    if (shown == nullptr) {
        return;
    }
    ExternalElement& component = *shown;
    platform::ViewMessages& view = switch_pane::View();
    const std::int32_t kind = component.GetKindId();
    const bool supply = kind == kModuleSupply || kind == kSupply;
    Switch& contact = component.GetContact();

    auto group = AttributeListControl::MakeGroup(LoadLanguageString(kGroupTriplet));
    // Takes ownership of the row, so its options must be filled in before the call; the caller's
    // pointer is empty afterwards.
    auto add = [&](std::unique_ptr<GridProperty> row, bool enabled = true) {
        row->enabled = enabled;
        group->AddSubItem(std::move(row));
    };

    auto circuit = FixedRow(5183, component.GetCircuitDisplayName(true), 5186, {std::wstring()});
    std::wstring list;
    // The view writes its candidates into list: request 3 for kind 648, request 2 for other kinds,
    // 540 included.
    view.OnListProtectionDeviceChoices(kind == kModuleSupply ? 3 : 2, list);
    AddSortedOptions(list, std::wstring(), *circuit);
    add(std::move(circuit));

    add(FixedRow(5051, TranslateDutchText(component.GetTypeName(), kTypeNameTriplet), kTypeNameTriplet,
                 {LoadLanguageString(5192), LoadLanguageString(5195), LoadLanguageString(5198),
                  LoadLanguageString(5201), LoadLanguageString(5078)}),
        !supply && kind != kController);

    if (supply) {
        add(TextRow(5210, contact.GetMaxCurrent(), 5213, L"0123456789"));
    }
    if (kind == 635 || kind == 636 || kind == 630) {
        add(FixedRow(5060, contact.GetPoles(), 5063, {L"1P", L"2P", L"3P", L"4P"}));
        add(EditableRow(5066, component.GetRatedCurrent(), 5069, L"0123456789",
                        {std::wstring(), L"6", L"10", L"15", L"16", L"20", L"25", L"32", L"40", L"50", L"63"}));
    }
    if (supply) {
        add(EditableRow(5321, component.GetProtocol(), 5324, TextChars(),
                        {std::wstring(), L"KNX", L"Qbus", L"Niko Home Control", L"IPBuilding", L"Duotecno", L"DALI"}));
    } else {
        AddJunctionBoxProperty(component, *group);
    }
    add(TextRow(5111, component.GetLabel(), 5114, TextChars()));
    AddFeedProperties(component, *group);

    // The group is added even when nothing switches the component, and then stays empty.
    if (!supply) {
        GridProperty* switchedBy =
            group->AddSubItem(AttributeListControl::MakeGroup(LoadLanguageString(kSwitchedByTriplet)));
        const bool switched = !component.GetSwitchedBy().empty();
        if (switched) {
            AddSwitchedByProperties(*switchedBy, false, false, true, false, -1);
        }
        // Kind 537 shows what switches it but gets no switching group.
        if (kind != kController && switched) {
            AddSwitchingGroup(contact, *group, false);
        }
    }
    m_wndPropList.AddProperty(std::move(group));
}
