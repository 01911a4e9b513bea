// The socket-outlet page of the attribute pane: a socket outlet, USB outlet
// or junction box with its circuit, kind, features, controls, mounting, the
// rows all plan symbols share and the appliances plugged into it.

#include "attributes/AttributeView.h"
#include "platform/Text.h"

#include "attributes/PageRows.h"
#include "attributes/SwitchPaneSupport.h"
#include "common/LanguageStrings.h"
#include "model/Plug.h"

namespace {

using attributes::AttributeListControl;
using attributes::GridProperty;
using namespace page_rows;

// Language string ids. The type description, phases, mounting and appliance ids do double duty:
// LoadLanguageString turns them into the row's description, and TranslateDutchText gets the same
// id to put the stored value into the user's language.
constexpr std::int32_t kSocketTriplet = 5336;
constexpr std::int32_t kAppliancesTriplet = 5339;
constexpr std::int32_t kJunctionBoxTriplet = 5348;
constexpr std::int32_t kTypeDescriptionTriplet = 5342;
constexpr std::int32_t kPhasesTriplet = 5360;
constexpr std::int32_t kMountingTriplet = 5405;
constexpr std::int32_t kApplianceTriplet = 5426;
constexpr std::int32_t kSwitchedByTriplet = 5228;

// A count of 0 becomes blank text, which matches the blank first option of an appliance row; 3
// becomes "3".
std::wstring CountText(std::int32_t count) {
    return count == 0 ? std::wstring() : std::to_wstring(count);
}

} // namespace

// Adds one row per appliance type in the main frame's menu, its value being how often that type
// occurs in the view's list of connected appliances. If the connected list holds one name twice,
// that type's row shows "2". Without a main frame the menu stays empty and the group gets no rows.
void AttributeView::AddApplianceRows(const Plug& plug, GridProperty& group) {
    platform::ViewMessages& view = switch_pane::View();
    std::wstring menu;
    if (platform::MainFrameMessages* frame = platform::MainFrame()) {
        frame->OnGetApplianceTypeList(menu);
    }
    std::wstring connectedList;
    view.OnListMachineChoices(0, connectedList);
    const bool thermostat = view.OnQueryThermostatControlled(plug.GetCircuitName()) == 1;
    const std::vector<std::wstring> connected = platform::SplitItems(connectedList, L';');
    const bool usb = plug.GetPlugType() == L"USB";

    for (const std::wstring& entry : platform::SplitItems(menu, L';')) {
        if (entry.empty()) {
            continue; // no row without a caption
        }
        // The menu speaks the user-interface language; the plan stores Dutch names.
        const std::wstring dutch = TranslateToDutch(entry, false);
        // Whole Dutch names are compared, and repeats in the connected list each add one, so the
        // list must keep its duplicates.
        std::int32_t count = 0;
        for (const std::wstring& name : connected) {
            count += name == dutch ? 1 : 0;
        }
        auto row = AttributeListControl::MakeProperty(TranslateDutchText(dutch, kApplianceTriplet), CountText(count),
                                                      LoadLanguageString(kApplianceTriplet));
        // The blank option stands for no appliance of this type. The options end at 10, but a
        // higher count found above is still shown as the value.
        row->AddOption(std::wstring());
        for (std::int32_t n = 1; n <= 10; ++n) {
            row->AddOption(std::to_wstring(n));
        }
        row->openList = false;
        // Barred rows stay in the list, greyed. A USB outlet disables them all; behind a
        // thermostat only the types that BarredBehindThermostat names are disabled, which is
        // tested on the Dutch name, not on the caption.
        row->enabled = !usb && !(thermostat && BarredBehindThermostat(dutch));
        group.AddSubItem(std::move(row));
    }
}

// Builds the whole page as one group in display order and hands it to the property list at the
// end. An element that is not a Plug leaves the list untouched.
void AttributeView::ShowPlugAttributes(CQuorvantelixDraw& outlet) {
    auto* shown = dynamic_cast<Plug*>(&outlet);
    if (shown == nullptr) {
        return;
    }
    Plug& plug = *shown;
    platform::ViewMessages& view = switch_pane::View();
    // The tests below compare the stored Dutch type, so they give the same result in whatever
    // language the pane is shown.
    const std::wstring type = plug.GetPlugType();
    const bool usb = type == L"USB";
    const bool socket = type == L"Contactdoos";
    const bool junctionBox = type == L"Verbindingsdoos";
    const bool transformer = plug.HasBuiltInTransformer();
    const bool inBox = plug.IsInDistributionBox();

    auto group = AttributeListControl::MakeGroup(LoadLanguageString(kSocketTriplet));
    // Created here but attached near the end, so that the appliances come after the switched-by
    // group.
    auto appliances = AttributeListControl::MakeGroup(LoadLanguageString(kAppliancesTriplet));
    // The flag overwrites whatever the row had in its enabled field, so a condition has to be
    // passed as the second argument; setting it on the row beforehand has no effect.
    auto add = [&](std::unique_ptr<GridProperty> row, bool enabled = true) {
        row->enabled = enabled;
        group->AddSubItem(std::move(row));
    };

    // The blank option comes first, then the circuits the view lists. The row is moved into the
    // group only after its options are complete.
    auto circuit = FixedRow(5183, plug.GetCircuitDisplayName(true), 5186, {std::wstring()});
    std::wstring circuits;
    view.OnListProtectionDeviceChoices(3, circuits);
    AddSortedOptions(circuits, std::wstring(), *circuit);
    add(std::move(circuit));

    // "USB" is shown as it stands; the other types go through translation.
    auto typeRow =
        AttributeListControl::MakeProperty(L"Type", usb ? type : TranslateDutchText(type, kTypeDescriptionTriplet),
                                           LoadLanguageString(kTypeDescriptionTriplet));
    typeRow->AddOption(LoadLanguageString(kSocketTriplet));
    // An outlet with a control flag cannot be turned into a junction box, the type for which the
    // five control rows below are left out.
    if (!plug.HasControlFlag()) {
        typeRow->AddOption(LoadLanguageString(kJunctionBoxTriplet));
    }
    typeRow->AddOption(L"USB");
    typeRow->openList = false;
    add(std::move(typeRow));

    add(FixedRow(5351, std::to_wstring(plug.GetSocketCount()), 5354,
                 {L"1", L"2", L"3", L"4", L"5", L"6", L"7", L"8", L"9", L"10"}),
        socket);
    add(FixedRow(5357, TranslateDutchText(plug.GetTypeName(), kPhasesTriplet), kPhasesTriplet,
                 {LoadLanguageString(5363), LoadLanguageString(5366), LoadLanguageString(5369)}),
        !usb);
    // These flags depend on one another. A built-in transformer greys earthing, touch protection
    // and the built-in switch, and USB greys all five rows. A junction box without a transformer
    // can still edit earthing, waterproofing and the transformer itself. The transformer row does
    // not depend on its own value, so the choice can be undone.
    add(YesNoRow(5372, plug.IsEarthed(), 5375), !transformer && !usb);
    add(YesNoRow(5378, plug.HasTouchProtection(), 5381), !transformer && socket);
    add(YesNoRow(5384, plug.HasBuiltInSwitch(), 5387), !transformer && socket);
    add(YesNoRow(5390, plug.IsWaterproof(), 5393), !usb);
    add(YesNoRow(5396, transformer, 5399), !usb);

    if (!junctionBox) {
        add(YesNoRow(6314, plug.HasLocalButtonControl(), 6329));
        add(YesNoRow(6317, plug.HasWirelessControl(), 6329));
        add(YesNoRow(6320, plug.HasProgrammedControl(), 6329));
        add(YesNoRow(6323, plug.HasDetectionControl(), 6329));
        add(YesNoRow(6326, plug.HasButtonExtensionControl(), 6329));
    }

    add(FixedRow(5402, TranslateDutchText(plug.GetMounting(), kMountingTriplet), kMountingTriplet,
                 {LoadLanguageString(5408), LoadLanguageString(5411)}),
        !inBox);
    // Two stored Dutch words are translated one by one; another height, such as "110", is shown as
    // stored. In a distribution box both mounting and height are greyed.
    const std::wstring& height = plug.GetMountingHeight();
    const std::wstring shownHeight = height == L"Standaard"  ? LoadLanguageString(5420)
                                     : height == L"In Vloer" ? LoadLanguageString(5423)
                                                             : height;
    add(EditableRow(
            5414, shownHeight, 5417, TextChars(),
            {LoadLanguageString(5420), LoadLanguageString(5423), L"90", L"110", L"150", L"180", L"200", L"240"}),
        !inBox);

    // This helper adds to the group directly and not through the lambda, so its place among the
    // calls decides where its row appears.
    AddJunctionBoxProperty(plug, *group);
    add(YesNoRow(5576, inBox, 5537), !junctionBox);
    add(TextRow(5111, plug.GetLabel(), 5114, TextChars()));
    AddFeedProperties(plug, *group);

    // AddSubItem takes ownership and returns a pointer to the stored group, through which rows are
    // added afterwards. The group appears even when nothing switches the outlet, and is then
    // empty. The last argument is -1 here, where the solar page passes a PV string number.
    GridProperty* switchedBy =
        group->AddSubItem(AttributeListControl::MakeGroup(LoadLanguageString(kSwitchedByTriplet)));
    if (!plug.GetSwitchedBy().empty()) {
        AddSwitchedByProperties(*switchedBy, false, false, true, false, -1);
    }
    GridProperty* applianceGroup = group->AddSubItem(std::move(appliances));
    AddApplianceRows(plug, *applianceGroup);

    m_wndPropList.AddProperty(std::move(group));
}
