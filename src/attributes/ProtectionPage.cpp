// The protection-device page of the attribute pane: a residual-current
// device, fuse, circuit breaker or surge protection on a distribution-box
// page, with its ratings, the element upstream of it and its installation period.

#include "attributes/AttributeView.h"

#include "attributes/PageRows.h"
#include "attributes/SwitchPaneSupport.h"
#include "common/LanguageStrings.h"
#include "model/CProtectObject.h"
#include "project/ComponentNames.h"
#include "project/InstallationData.h"

namespace {

using attributes::AttributeListControl;
using attributes::GridProperty;
using namespace page_rows;
using switch_pane::kDigits;

// Builds the property group of a CProtectObject, with rows chosen by DeviceKind, and adds it to
// the pane's grid. Surge protection gets a short page that ends early; the other kinds share the
// rows for poles, ratings, upstream element and cable. The choices for phase and release mechanism
// are computed from the pole count, and for phase also from the project's connection type, so
// those rows follow other data of the device. What feeds the device is read from the end of its
// connection chain, which also decides whether the installation period may be edited.
constexpr std::int32_t kSupplyTriplet = 5792;
constexpr std::int32_t kMeterCabinetTriplet = 5102;
constexpr std::int32_t kPeriodTriplet = 6395;
constexpr std::int32_t kOldInstallationTriplet = 6398;

enum class DeviceKind { ResidualCurrent, Fuse, Breaker, Surge };

// Ids other than 431, 432 and 706 fall to ResidualCurrent, so a new device kind gets the
// residual-current page until it has a case here.
DeviceKind KindOf(std::int32_t kindId) {
    switch (kindId) {
    case 431:
        return DeviceKind::Fuse;
    case 432:
        return DeviceKind::Breaker;
    case 706:
        return DeviceKind::Surge;
    default:
        return DeviceKind::ResidualCurrent;
    }
}

// The last element of the device's connection chain; the device itself for a chain of one or none.
const CQuorvantelixDraw& ChainEnd(const CProtectObject& device) {
    const auto& chain = device.GetConnectionChain();
    // The result refers to the device or to an element of its chain, so it may be used only while
    // those objects live.
    return chain.empty() || chain.back() == nullptr ? static_cast<const CQuorvantelixDraw&>(device) : *chain.back();
}

// What feeds the device: the designation of an upstream protection device,
// "Tellerkast" for any other chain end, empty when the chain is the device alone.
std::wstring UpstreamText(const CProtectObject& device) {
    const auto& chain = device.GetConnectionChain();
    // A chain of one holds just the device, so an upstream element needs at least two entries.
    if (chain.size() <= 1 || chain.back() == nullptr) {
        return {};
    }
    const CSituatieschemaObject& end = *chain.back();
    // "Tellerkast" is a fixed marker and not display text: ShowProtectionAttributes compares with
    // it and shows the translated meter-cabinet name in its place.
    return end.IsProtectionKind() ? end.GetCircuitName() : std::wstring(L"Tellerkast");
}

// An upstream designation as the pane shows it: display form, and the label in parentheses.
std::wstring UpstreamValue(const std::wstring& upstream) {
    if (upstream.empty()) {
        return {};
    }
    // The unformatted reference serves for the label lookup and the formatted one for display: a
    // reference shown as B2 with the label Keuken becomes "B2 (Keuken)".
    return WithLabel(switch_pane::View(), FormatCircuitNamesForDisplay(upstream), upstream, 1);
}

// The period can be edited when the chain ends in an accessory, or in a protection device that has
// no date of its own. With an empty chain, ChainEnd yields the device itself, so its own date is
// the one tested.
bool InstallationDateEditable(const CProtectObject& device) {
    const CQuorvantelixDraw& end = ChainEnd(device);
    if (end.IsAccessoryKind()) {
        return true;
    }
    // The cast is null for an end that is no CProtectObject, so the pointer must be tested before
    // its date is read.
    const auto* feeding = dynamic_cast<const CProtectObject*>(&end);
    return end.IsProtectionKind() && feeding != nullptr && feeding->GetInstallationDate().empty();
}

// The project's connection type; loading already reads an older "1x230V" as "230V".
std::wstring ConnectionType() {
    InstallationDataRecord record;
    InstallationData data;
    data.Load(record, true);
    return record[InstallationDataRecord::kConnectionType];
}

// Adds options that are held in a vector; the row makers take an initializer list, which cannot be
// built from computed choices.
void AddOptions(GridProperty& row, const std::vector<std::wstring>& options) {
    for (const std::wstring& option : options) {
        row.AddOption(option);
    }
}

} // namespace

// Lists the conductor combinations for a pole count under the project's connection type, in the
// order they are offered. Both texts are compared literally, so a new connection type needs its
// own branches. An empty result means no choice, and the caller's row then keeps just its empty
// option.
std::vector<std::wstring> AttributeView::PhaseOptions(const std::wstring& poles, const std::wstring& type) {
    if (type.empty()) {
        return {};
    }
    // True for "3x230V" as well as "3x400V+N"; the branches below separate the two by whether a
    // neutral is available.
    const bool holds3x = type.find(L"3x") != std::wstring::npos;
    if (poles == L"1P") {
        // Traced by type: "230V" gives L1, N; "2x230V" gives L1, L2; "2x230V+N" gives L1, L2, N;
        // "3x230V" gives L1, L2, L3; "3x400V+N" gives L1, L2, L3, N.
        std::vector<std::wstring> options = {L"L1"};
        const bool twoPhase = type == L"2x230V" || type == L"2x230V+N";
        if (twoPhase) {
            options.push_back(L"L2");
        } else if (type != L"230V") {
            options.insert(options.end(), {L"L2", L"L3"});
        }
        // These two types have no neutral conductor, so N is not offered for them.
        if (type != L"2x230V" && type != L"3x230V") {
            options.push_back(L"N");
        }
        return options;
    }
    if (poles == L"2P") {
        // The three line pairs, each in both orders, because the order of the conductors is part
        // of the stored value.
        const std::vector<std::wstring> lines = {L"L1-L2", L"L3-L1", L"L2-L3", L"L1-L3", L"L2-L1", L"L3-L2"};
        if (holds3x && type == L"3x400V+N") {
            std::vector<std::wstring> options = {L"N-L1", L"N-L2", L"N-L3", L"L1-N", L"L2-N", L"L3-N"};
            options.insert(options.end(), lines.begin(), lines.end());
            return options;
        }
        if (holds3x) {
            return lines;
        }
        if (type == L"2x230V+N") {
            return {L"N-L1", L"N-L2", L"L1-N", L"L2-N"};
        }
        if (type == L"2x230V") {
            return {L"L1-L2", L"L2-L1"};
        }
        // Reached by "230V" and by types not named above: one line and the neutral, in either
        // order.
        return {L"N-L1", L"L1-N"};
    }
    if (poles == L"3P") {
        const std::vector<std::wstring> lines = {L"L1-L2-L3", L"L1-L3-L2", L"L2-L3-L1",
                                                 L"L2-L1-L3", L"L3-L1-L2", L"L3-L2-L1"};
        if (holds3x && type == L"3x400V+N") {
            std::vector<std::wstring> options = lines;
            // A three-pole device may also carry the neutral with two of the three lines, N first
            // or last: these twelve join the six line orders for eighteen options.
            options.insert(options.end(), {L"N-L1-L2", L"N-L2-L1", L"N-L1-L3", L"N-L3-L1", L"N-L2-L3", L"N-L3-L2",
                                           L"L1-L2-N", L"L2-L1-N", L"L1-L3-N", L"L3-L1-N", L"L2-L3-N", L"L3-L2-N"});
            return options;
        }
        if (holds3x) {
            return lines;
        }
        if (type == L"2x230V+N") {
            return {L"N-L1-L2", L"N-L2-L1", L"L1-L2-N", L"L2-L1-N"};
        }
        // "230V" and "2x230V" have fewer than three conductors, so three poles have no valid
        // combination.
        return {};
    }
    // Four poles need three lines and a neutral, which "3x400V+N" alone provides: six line orders
    // with N first and the same six with N last.
    if ((poles == L"3P+N" || poles == L"4P") && type == L"3x400V+N") {
        return {L"N-L1-L2-L3", L"N-L1-L3-L2", L"N-L2-L1-L3", L"N-L2-L3-L1", L"N-L3-L1-L2", L"N-L3-L2-L1",
                L"L1-L2-L3-N", L"L1-L3-L2-N", L"L2-L1-L3-N", L"L2-L3-L1-N", L"L3-L1-L2-N", L"L3-L2-L1-N"};
    }
    return {};
}

// Numbers the release mechanisms up to the pole count, first the plain ones and then those with
// "+O": "2P" gives M1, M2, M1+O, M2+O. With no poles chosen the unnumbered M and M+O are offered,
// and an unknown pole text leaves count at 0 and yields no options.
std::vector<std::wstring> AttributeView::ReleaseMechanismOptions(const std::wstring& poles) {
    std::int32_t count = 0;
    if (poles.empty()) {
        return {L"M", L"M+O"};
    }
    if (poles == L"1P") {
        count = 1;
    } else if (poles == L"2P") {
        count = 2;
    } else if (poles == L"3P") {
        count = 3;
    } else if (poles == L"3P+N" || poles == L"4P") {
        count = 4;
    }
    std::vector<std::wstring> options;
    for (std::int32_t n = 1; n <= count; ++n) {
        options.push_back(L"M" + std::to_wstring(n));
    }
    for (std::int32_t n = 1; n <= count; ++n) {
        options.push_back(L"M" + std::to_wstring(n) + L"+O");
    }
    return options;
}

// Adds the rows in display order, so moving a call moves the row. The device is only read here;
// choices come from the view, and an element that is no CProtectObject leaves the grid as it was.
void AttributeView::ShowProtectionAttributes(CQuorvantelixDraw& element) {
    auto* shown = dynamic_cast<CProtectObject*>(&element);
    if (shown == nullptr) {
        return;
    }
    const CProtectObject& device = *shown;
    platform::ViewMessages& view = switch_pane::View();
    const DeviceKind kind = KindOf(device.GetKindId());
    const bool residual = kind == DeviceKind::ResidualCurrent;
    const bool breaker = kind == DeviceKind::Breaker;
    const std::wstring upstream = UpstreamText(device);

    auto group = AttributeListControl::MakeGroup(TranslateDutchText(device.GetTypeName(), kSupplyTriplet));
    auto add = [&](std::unique_ptr<GridProperty> row, bool enabled = true) {
        row->enabled = enabled;
        group->AddSubItem(std::move(row));
    };

    if (residual) {
        auto name = TextRow(5051, device.GetShortName(false), 5054, TextChars());
        // The mask's four blanks lie under the fixed "diff" of the template and its seven letters
        // under the seven places to fill in, so both strings must keep the same length.
        name->editMask = L"    ccccccc";
        name->editTemplate = L"diff_______";
        add(std::move(name));
    } else if (kind != DeviceKind::Surge) {
        auto name = FixedRow(5051, device.GetShortName(true), 5057, {std::wstring()});
        std::wstring others;
        view.OnListProtectionDeviceChoices(2, others);
        // The entries name devices of this box only: show them without the box reference.
        const std::size_t colon = others.find(L':');
        // The text up to and including the first colon, such as "K1:", is taken as the prefix to
        // remove; a list without a colon stays as it is.
        if (colon != std::wstring::npos) {
            platform::Replace(others, others.substr(0, colon + 1), L"");
        }
        AddSortedOptions(others, std::wstring(), *name);
        add(std::move(name));
    }

    if (kind == DeviceKind::Surge) {
        add(EditableRow(4889, device.GetKaRating(), 4892, kDecimalChars, {L"", L"1,5", L"5", L"20", L"25", L"50"}));
        auto up = FixedRow(5096, UpstreamValue(upstream), 5099, {std::wstring()});
        std::wstring candidates;
        view.OnListProtectionDeviceChoices(1, candidates);
        AddSortedOptions(candidates, std::wstring(), *up);
        add(std::move(up));
        add(TextRow(5111, device.GetLabel(), 5114, TextChars()));
        // The early return skips the call at the end of the method, so the finished group has to
        // be handed over here.
        m_wndPropList.AddProperty(std::move(group));
        return;
    }

    const std::wstring& poles = device.GetPoles();
    add(FixedRow(5060, poles, 5063, {L"", L"1P", L"2P", L"3P", L"3P+N", L"4P"}));
    if (residual) {
        add(EditableRow(5066, device.GetRatedCurrent(), 5069, kDigits, {L"", L"32", L"40", L"50", L"63", L"80"}));
        add(EditableRow(5072, device.GetResidualCurrent(), 5075, kDigits, {L"", L"10", L"30", L"100", L"300"}));
        // Made without the Row maker because the caption is literal text, while Row expects a
        // language string id.
        auto type = AttributeListControl::MakeProperty(L"Type", device.GetDeviceType(), LoadLanguageString(5081));
        type->validChars = TextChars();
        AddOptions(*type, {L"", L"AC", L"A", L"B", L"S", L"Si"});
        add(std::move(type));
    } else {
        auto phase = FixedRow(6221, device.GetPhase(), 6224, {std::wstring()});
        // The empty option is already in the row, so a phase can be cleared even when PhaseOptions
        // returns nothing.
        AddOptions(*phase, PhaseOptions(poles, ConnectionType()));
        add(std::move(phase));
        add(EditableRow(5066, device.GetRatedCurrent(), 5069, kDigits,
                        {L"", L"6", L"10", L"15", L"16", L"20", L"25", L"32", L"40", L"50", L"63"}));
        if (breaker) {
            // A breaker carries a residual current or a release mechanism: either locks the other.
            add(EditableRow(5072, device.GetResidualCurrent(), 5075, kDigits, {L"", L"10", L"30", L"100", L"300"}),
                device.GetReleaseMechanism().empty());
        }
        add(EditableRow(5084, device.GetTrippingCurve(), 5087, TextChars(),
                        {L"", L"A", L"B", L"C", L"D", L"K", L"MA", L"Z"}));
    }
    add(EditableRow(5090, device.GetKaRating(), 5093, kDecimalChars, {L"", L"3", L"4,5", L"6", L"10", L"15"}));
    if (breaker) {
        auto release = FixedRow(4745, device.GetReleaseMechanism(), 4748, {std::wstring()});
        AddOptions(*release, ReleaseMechanismOptions(poles));
        // The other half of the lock: the release row is disabled while a residual current is set,
        // and clearing that current enables it when the page is built again.
        add(std::move(release), device.GetResidualCurrent().empty());
    }

    const std::wstring meterCabinet = LoadLanguageString(kMeterCabinetTriplet);
    // The marker is swapped for the translated meter-cabinet name, which is also a fixed option;
    // any other upstream name gets its display form and label.
    auto up = FixedRow(5096, upstream == L"Tellerkast" ? meterCabinet : UpstreamValue(upstream), 5099,
                       {std::wstring(), meterCabinet});
    std::wstring candidates;
    view.OnListProtectionDeviceChoices(0, candidates);
    // The filter works on the list the previous call filled, so the two calls must stay in this
    // order and before the options are sorted in.
    view.OnFilterFeedingDeviceChoices(candidates);
    AddSortedOptions(candidates, device.GetCircuitName(), *up);
    add(std::move(up));

    AddJunctionBoxProperty(device, *group);
    add(TextRow(5105, device.GetScrewTerminal(), 5108, TextChars()));
    add(EditableRow(6392, TranslateDutchText(device.GetInstallationDate(), kPeriodTriplet), kPeriodTriplet, TextChars(),
                    {L"", LoadLanguageString(kOldInstallationTriplet)}),
        InstallationDateEditable(device));
    add(TextRow(5111, device.GetLabel(), 5114, TextChars()));
    AddFeedProperties(device, *group);
    AddDownstreamCableGroups(device, *group);
    m_wndPropList.AddProperty(std::move(group));
}

// Adds two sibling groups under parent, one for the cable and one for what switches the device.
// The parent owns both, so the references taken here stay usable while the rows are added.
void AttributeView::AddDownstreamCableGroups(const CProtectObject& device, GridProperty& parent) {
    GridProperty& cable = *parent.AddSubItem(AttributeListControl::MakeGroup(LoadLanguageString(5147)));
    // One list serves the main wires and the auxiliary conductors, which keeps their choices
    // equal.
    const std::wstring sections[] = {L"", L"1", L"1,5", L"2,5", L"4", L"6", L"10", L"16"};
    auto add = [&](std::unique_ptr<GridProperty> row) { cable.AddSubItem(std::move(row)); };

    add(EditableRow(5120, device.GetCableType(), 5150, TextChars(),
                    {L"", L"CRVB", L"EXVB", L"VFVB", L"VOB", L"VOBst", L"VVB", L"XFVB", L"XGB", L"XVB"}));
    add(EditableRow(5216, device.GetCableClass(), 4775, TextChars(), {L"", L"Eca", L"Cca"}));
    add(EditableRow(5135, device.GetCoreCount(), 5156, kDigits, {L"", L"2", L"3", L"4", L"5", L"6"}));
    auto section = EditableRow(5129, device.GetWireSection(), 5153, kDecimalChars, {});
    AddOptions(*section, {std::begin(sections), std::end(sections)});
    add(std::move(section));
    const std::wstring yes = LoadLanguageString(kYesTriplet);
    // The device stores the Dutch "Ja" whatever language the pane shows, so the flag is compared
    // in Dutch and displayed through the language string.
    add(FixedRow(5141, device.GetEarthCoreInSheath() == L"Ja" ? yes : std::wstring(), 5159, {std::wstring(), yes}));
    add(EditableRow(5138, device.GetAuxConductorCount(), 5144, kDigits, {L"", L"1", L"2", L"3", L"4", L"5", L"6"}));
    auto auxSection = EditableRow(6491, device.GetAuxConductorSection(), 5153, kDecimalChars, {});
    AddOptions(*auxSection, {std::begin(sections), std::end(sections)});
    add(std::move(auxSection));
    auto mounting = FixedRow(5162, TranslateDutchText(device.GetMountingMethod(), 5165), 5165, {std::wstring()});
    for (std::int32_t triplet : {5168, 5171, 5174, 5177, 4850, 4856, 4853}) {
        mounting->AddOption(LoadLanguageString(triplet));
    }
    add(std::move(mounting));
    add(TextRow(4859, device.GetDistance(), 4862, kDigits));

    GridProperty& switchedBy = *parent.AddSubItem(AttributeListControl::MakeGroup(LoadLanguageString(5228)));
    // The group stands there empty when nothing switches the device.
    if (!device.GetSwitchedBy().empty()) {
        AddSwitchedByProperties(switchedBy, false, false, true, false, -1);
    }
}
