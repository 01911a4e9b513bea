// The appliance page of the attribute pane: what the appliance is connected
// to, its type (the choice narrowed by what switches it), power, the rows all
// plan symbols share and what switches it.

#include "attributes/AttributeView.h"

#include "attributes/PageRows.h"
#include "attributes/SwitchPaneSupport.h"
#include "common/LanguageStrings.h"
#include "model/Machine.h"

#include <algorithm>
#include <array>

namespace {

using attributes::AttributeListControl;
using attributes::GridProperty;
using namespace page_rows;

constexpr std::int32_t kApplianceTriplet = 5534;
constexpr std::int32_t kTypeTriplet = 5426;
constexpr std::int32_t kSwitchedByTriplet = 5228;
constexpr std::int32_t kMotorKind = 454;

// The household appliances a thermostat-controlled circuit does not take.
constexpr std::array<const wchar_t*, 9> kNotBehindThermostat = {
    L"Wasmachine",       L"Droogkast",          L"Diepvriezer",  L"Microgolfoven", L"Pomp",
    L"Elektrische Oven", L"Elektrisch Fornuis", L"Afwasmachine", L"Koelkast"};

} // namespace

// Compares whole names, letter for letter and case-sensitive, so the caller has to turn a menu
// entry into its Dutch form first: "Koelkast" matches, "koelkast" or a translated name does not.
bool AttributeView::BarredBehindThermostat(const std::wstring& dutchType) {
    return std::any_of(kNotBehindThermostat.begin(), kNotBehindThermostat.end(),
                       [&](const wchar_t* name) { return dutchType == name; });
}

// Walks the appliance's connection chain and gathers which kinds of control occur anywhere in it.
// The two flags only ever go from false to true, so the order of the elements does not matter and
// one chain can set both.
AttributeView::ApplianceControl AttributeView::ReadApplianceControl(const CSituatieschemaObject& appliance) {
    ApplianceControl control;
    for (const CSituatieschemaObject* element : appliance.GetConnectionChain()) {
        // With both flags set no later element can change the result, so the walk ends early.
        if (control.blindOrValve && control.thermostat) {
            break;
        }
        // The chain may hold null entries, and the type name counts only for a switching element.
        if (element == nullptr || !element->IsSwitchingKind()) {
            continue;
        }
        const std::wstring& type = element->GetTypeName();
        // "Rolluik" may stand anywhere in the type name, so longer names that contain it count
        // too, while "Ventielsturing" and "Thermostaat" have to be the whole name.
        control.blindOrValve =
            control.blindOrValve || type.find(L"Rolluik") != std::wstring::npos || type == L"Ventielsturing";
        control.thermostat = control.thermostat || type == L"Thermostaat";
    }
    return control;
}

// Fills the type row from the main window's menu and decides whether a free text may be typed as
// well. For an appliance that is not narrowed, every entry is offered; otherwise the control found
// by ReadApplianceControl removes entries.
void AttributeView::AddApplianceTypeOptions(const Machine& appliance, const ApplianceControl& control,
                                            GridProperty& row) {
    // A new row allows typing by default, so this is switched off before anything else. If the
    // menu yields no entry, the row ends without options and without typing, which makes it
    // read-only.
    row.openList = false;
    std::wstring menu;
    if (platform::MainFrameMessages* frame = platform::MainFrame()) {
        frame->OnGetApplianceTypeList(menu);
    }
    const bool narrowed = appliance.IsClimateMotorOrGeneralKind();
    bool typing = false;
    for (const std::wstring& shownEntry : platform::SplitItems(menu, L';')) {
        // The menu speaks the user-interface language; the rules compare Dutch names.
        const std::wstring entry = TranslateToDutch(shownEntry, false);
        if (narrowed) {
            const bool household = BarredBehindThermostat(entry);
            // The first half drops single entries: behind a thermostat "Koelkast" goes and
            // "Algemeen Toestel" stays. The second half does not look at the entry, so for a motor
            // kind behind a blind or valve control it drops the whole menu and leaves the row
            // read-only.
            if ((control.thermostat && household) || (appliance.GetKindId() == kMotorKind && control.blindOrValve)) {
                continue;
            }
            // Reached only by entries that survived the filter, so a narrowed appliance takes
            // typed text only when the general appliance is really among its options.
            typing = typing || entry == L"Algemeen Toestel";
        } else {
            typing = true;
        }
        // The option goes back to the user-interface language with the same triplet as the row's
        // value, so both read alike. AddOption skips a text already offered, so two entries with
        // one translation appear once.
        row.AddOption(TranslateDutchText(entry, kTypeTriplet));
    }
    row.openList = typing;
}

// Builds the whole page as one group and hands it to the list at the end. An element that is not a
// Machine leaves the pane as it was. The rows appear in the order in which they are added here.
void AttributeView::ShowMachineAttributes(CQuorvantelixDraw& element) {
    auto* shown = dynamic_cast<Machine*>(&element);
    if (shown == nullptr) {
        return;
    }
    const Machine& appliance = *shown;
    platform::ViewMessages& view = switch_pane::View();
    const ApplianceControl control = ReadApplianceControl(appliance);
    const bool plugged = appliance.IsPluggedInto(nullptr);

    auto group = AttributeListControl::MakeGroup(LoadLanguageString(kApplianceTriplet));
    // The caption joins two words with a slash. NormaliseCaption turns a caption that contains
    // "Circuit/" back into "Stroombaan/Contactdoos" when the row is edited, so a change to this
    // form has to be matched there.
    auto connection =
        AttributeListControl::MakeProperty(LoadLanguageString(5183) + L"/" + LoadLanguageString(5336),
                                           appliance.GetCircuitDisplayName(!plugged), LoadLanguageString(5678));
    std::wstring circuits;
    view.OnListProtectionDeviceChoices(3, circuits);
    AddSortedOptions(circuits, std::wstring(), *connection);
    std::wstring outlets;
    view.OnListPlugAndMachineChoices(0, outlets);
    AddListed(outlets, *connection);
    // The connection can only be picked from the circuits and outlets listed above, not typed.
    connection->openList = false;
    group->AddSubItem(std::move(connection));

    auto type = AttributeListControl::MakeProperty(L"Type", TranslateDutchText(appliance.GetTypeName(), kTypeTriplet),
                                                   LoadLanguageString(5543));
    type->validChars = TextChars();
    AddApplianceTypeOptions(appliance, control, *type);
    group->AddSubItem(std::move(type));

    group->AddSubItem(TextRow(5546, appliance.GetPower(), 5549, L"0123456789"));
    if (!plugged) {
        AddJunctionBoxProperty(appliance, *group);
    }
    group->AddSubItem(TextRow(5111, appliance.GetLabel(), 5114, TextChars()));
    AddFeedProperties(appliance, *group);

    // The subgroup now belongs to the page group. The raw pointer stays good while more rows are
    // added and after the group moves into the list, because only the owning pointers move, not
    // the properties themselves.
    GridProperty* switchedBy =
        group->AddSubItem(AttributeListControl::MakeGroup(LoadLanguageString(kSwitchedByTriplet)));
    // When nothing switches the appliance, the subgroup still appears, but empty.
    if (!appliance.GetSwitchedBy().empty()) {
        const bool motor = appliance.GetTypeName() == L"Motor";
        AddSwitchedByProperties(*switchedBy, motor, motor, true, false, -1);
    }
    // AddProperty reports the change, so a skin hears of the page only when it is complete.
    m_wndPropList.AddProperty(std::move(group));
}
