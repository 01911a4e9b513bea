// The switch page of the attribute pane: the group of a selected switch with
// its type row, the rows its type and connection allow, and what it switches.

#include "attributes/AttributeView.h"
#include "attributes/PageRows.h"

#include "attributes/SwitchPaneSupport.h"
#include "common/LanguageStrings.h"
#include "model/Switch.h"
#include "project/ComponentNames.h"

#include <optional>

namespace {

using attributes::AttributeListControl;
using attributes::GridProperty;
using page_rows::FixedRow;
using page_rows::Row;
using page_rows::TextRow;
using page_rows::WithLabel;
using page_rows::YesNoRow;
using switch_pane::IsOneOf;
using switch_pane::kDigits;

// Type triplets: the option texts of the type row.
constexpr std::int32_t kPushButton = 5606;
// These ids are the options that AddSwitchTypeOptions offers. The decisions there are made on the
// stored Dutch type names, not on these translated texts.
constexpr std::int32_t kOrdinary = 5591;
constexpr std::int32_t kDetector = 5612;
constexpr std::int32_t kTwoWay = 5594;
constexpr std::int32_t kCross = 5597;
constexpr std::int32_t kSeries = 5600;
constexpr std::int32_t kDimmer = 5603;
constexpr std::int32_t kShutter = 5615;
constexpr std::int32_t kThermostat = 5618;

constexpr std::int32_t kSwitchGroupTriplet = 5231;
constexpr std::int32_t kManualSwitchTriplet = 4760;
constexpr std::int32_t kTimeSwitchTriplet = 5552;
constexpr std::int32_t kInternalDimmerTriplet = 4736;
// The three box switch kinds. The first id is also the one under which the current kind's name is
// translated.
constexpr std::int32_t kDisconnectorTriplet = 4751;
constexpr std::int32_t kSwitchDisconnectorTriplet = 4754;
constexpr std::int32_t kLoadSwitchTriplet = 4757;
constexpr std::int32_t kTypeDescriptionTriplet = 5588;
constexpr std::int32_t kStatusLampTriplet = 5648;
constexpr std::int32_t kMountingTriplet = 5405;

// The type row is named "Type" in every language.
std::unique_ptr<GridProperty> TypeRow(const std::wstring& value) {
    return AttributeListControl::MakeProperty(L"Type", value, LoadLanguageString(kTypeDescriptionTriplet));
}

} // namespace

// Offers the types the switch may change to, judged by its present type, its place, what it is
// linked to and the view's answers. The push button comes first for every type. A type that none
// of the branches names gets no other option.
void AttributeView::AddSwitchTypeOptions(const Switch& element, std::int32_t connectionState, GridProperty& row) {
    platform::ViewMessages& view = switch_pane::View();
    const std::wstring& type = element.GetTypeName();
    // A detector is ruled out by a control flag and by a place in a distribution box.
    const bool detectorAllowed = !element.HasControlFlag() && !element.IsInDistributionBox();
    const bool inBox = element.IsInDistributionBox();
    const bool free = element.GetSwitchedBy().empty();
    // The two questions go to the view only where their answer decides an option, once each.
    std::optional<bool> shutterAllowed;
    std::optional<bool> thermostatAllowed;
    auto mayBeShutter = [&] {
        if (!shutterAllowed) {
            shutterAllowed = view.OnQueryShutterSwitchAllowed() == 1;
        }
        return *shutterAllowed;
    };
    auto mayBeThermostat = [&] {
        if (!thermostatAllowed) {
            thermostatAllowed = view.OnQueryThermostatAllowed() == 1;
        }
        return *thermostatAllowed;
    };
    auto add = [&](std::int32_t triplet) { row.AddOption(LoadLanguageString(triplet)); };

    add(kPushButton);
    // A dimmer that something switches cannot become a shutter switch or a thermostat. A free one
    // in a distribution box still gets the shutter, but neither detector nor thermostat.
    if (type == L"Dimmer") {
        add(kOrdinary);
        if (detectorAllowed) {
            add(kDetector);
        }
        for (std::int32_t triplet : {kTwoWay, kCross, kSeries, kDimmer}) {
            add(triplet);
        }
        if (free) {
            add(kShutter);
            if (!inBox) {
                add(kThermostat);
            }
        }
    } else if (type == L"Rolluikschakelaar") {
        // The mirror image of the dimmer: the shutter is listed in every case, so the present type
        // stays on offer, while the dimmer and the thermostat require that nothing switches the
        // element.
        add(kOrdinary);
        if (detectorAllowed) {
            add(kDetector);
        }
        for (std::int32_t triplet : {kTwoWay, kCross, kSeries}) {
            add(triplet);
        }
        if (free) {
            add(kDimmer);
        }
        add(kShutter);
        if (free && !inBox) {
            add(kThermostat);
        }
    } else if (IsOneOf(type, {L"Serie", L"Wissel", L"Kruis"})) {
        // For series, two-way and cross switches the view decides about shutter and thermostat;
        // being switched or not is not looked at here.
        add(kOrdinary);
        if (detectorAllowed) {
            add(kDetector);
        }
        for (std::int32_t triplet : {kTwoWay, kCross, kSeries, kDimmer}) {
            add(triplet);
        }
        if (mayBeShutter()) {
            add(kShutter);
        }
        if (mayBeThermostat()) {
            add(kThermostat);
        }
    } else if (IsOneOf(type, {L"Thermostaat", L"Drukknop", L"Melder", L"Gewoon"})) {
        // A switched element with connection state 1 that may be a detector gets only the detector
        // between push button and thermostat. Otherwise the list depends on the link count: with
        // exactly one link the ordinary types follow, cut down to ordinary and detector in state
        // 2, and with any other count none of them. The thermostat question is put in each of
        // these cases.
        if (detectorAllowed && !free && connectionState == 1) {
            add(kDetector);
        } else if (element.GetLinkCount() == 1) {
            add(kOrdinary);
            if (detectorAllowed) {
                add(kDetector);
            }
            if (connectionState != 2) {
                for (std::int32_t triplet : {kTwoWay, kCross, kSeries, kDimmer}) {
                    add(triplet);
                }
                if (mayBeShutter()) {
                    add(kShutter);
                }
            }
        }
        if (mayBeThermostat()) {
            add(kThermostat);
        }
    }
}

// Gathers the facts about the switch first, then adds rows in the fixed order that the numbered
// comments give, and hands over the finished group. An element that is not a Switch leaves the
// list untouched.
void AttributeView::ShowSwitchAttributes(CQuorvantelixDraw& element) {
    auto* shown = dynamic_cast<Switch*>(&element);
    if (shown == nullptr) {
        return;
    }
    Switch& s = *shown;
    platform::ViewMessages& view = switch_pane::View();
    const std::wstring type = s.GetTypeName();
    const bool disconnector = s.IsDisconnectorKind();
    const bool timeSwitch = type == L"Schakelklok";
    const bool internalDimmer = type == L"Dimmer Int. Stuurkring";
    const bool buttonLike = type == L"Drukknop" || type == L"Thermostaat";
    // Marks the three kinds that get their own group name and label prefix and skip the rows of a
    // wall switch.
    const bool special = timeSwitch || internalDimmer || disconnector;
    std::wstring supply;
    // The state steers much of the page. With 0 the wall switch rows can appear; with 1 the
    // circuit row and the switching group are left out and the supply text is shown as the
    // connection; with 1 or 2 a switched element can get the maker rows.
    const std::int32_t state = view.OnQueryDirectSupply(s.GetId(), supply);
    const bool selvPages = switch_pane::HasSelvPages();
    const bool switched = !s.GetSwitchedBy().empty();
    const bool noCircuit = s.GetCircuitName().empty();
    const bool detector = type == L"Melder";
    const bool thermostat = type == L"Thermostaat";

    // The first match wins, so a time switch or internal dimmer keeps its own name even if it also
    // counts as a disconnector kind.
    const std::int32_t groupName = timeSwitch       ? kTimeSwitchTriplet
                                   : internalDimmer ? kInternalDimmerTriplet
                                   : disconnector   ? kManualSwitchTriplet
                                                    : kSwitchGroupTriplet;
    auto group = AttributeListControl::MakeGroup(LoadLanguageString(groupName));
    auto add = [&](std::unique_ptr<GridProperty> row) { group->AddSubItem(std::move(row)); };

    // A time switch or a dimmer with internal control has no type row, whatever its kind.
    const bool typeRow = !timeSwitch && !internalDimmer;
    if (typeRow && disconnector) {
        auto row = TypeRow(TranslateDutchText(type, kDisconnectorTriplet));
        for (std::int32_t triplet : {kSwitchDisconnectorTriplet, kDisconnectorTriplet, kLoadSwitchTriplet}) {
            row->AddOption(LoadLanguageString(triplet));
        }
        row->openList = false;
        add(std::move(row));
    } else if (typeRow) {
        auto row = TypeRow(TranslateDutchText(type, kTypeDescriptionTriplet));
        // A push button on a box dimmer must keep its type: the row is greyed and gets no options
        // at all.
        if (view.OnQueryPushButtonOnBoxDimmer(s) == 1) {
            row->enabled = false;
        } else {
            AddSwitchTypeOptions(s, state, *row);
            row->openList = false;
        }
        add(std::move(row));
    }

    // 1: the circuit.
    const bool switchable = s.CanBeSwitched();
    // In state 1 the row for the connected element further down takes the place of the circuit.
    if (switchable && state != 1) {
        auto row = FixedRow(5183, s.GetCircuitDisplayName(true), 5186, {std::wstring()});
        std::wstring circuits;
        view.OnListProtectionDeviceChoices(3, circuits);
        AddSortedOptions(circuits, std::wstring(), *row);
        add(std::move(row));
    }
    // 2: a detector's technology, which is what the switch's address holds: a switch has no other address.
    if (detector) {
        add(FixedRow(6200, s.GetDetectorTechnology(), 5081, {L"IR", L"RF", L"IR+RF"}));
    }
    // 3: the buttons of a push button or thermostat.
    if (buttonLike) {
        auto row = TextRow(5669, std::to_wstring(s.GetLinkCount()), 5294, kDigits);
        // The language string holds alternatives separated by a slash, and only the part before
        // the first is kept: "A/B" becomes "A". Without a slash, find returns npos, which erase
        // would reject with an exception; taking the smaller of it and the size makes the erase do
        // nothing.
        row->caption.erase(std::min(row->caption.find(L'/'), row->caption.size()));
        add(std::move(row));
    }
    // 4 and 5: what a home-automation input hangs on, and the current it draws.
    const bool connectedRow = selvPages && IsOneOf(type, {L"Drukknop", L"Melder", L"Thermostaat"});
    if (connectedRow) {
        // The supply is named only for a switched element in state 1; in other states the row is
        // there to make a connection and its value is blank.
        std::wstring value;
        if (switched && state == 1) {
            value = WithLabel(view, FormatCircuitNamesForDisplay(supply), supply, -1);
        }
        auto row = FixedRow(5675, value, 5678, {std::wstring()});
        std::wstring list;
        // The options come in three blocks: the feeding elements, then the modules of the two
        // kinds.
        view.OnQueryFeedingElements(0, list);
        AddSortedOptions(list, std::wstring(), *row);
        view.OnQueryModulesOfKind(662, list);
        AddSortedOptions(list, std::wstring(), *row);
        view.OnQueryModulesOfKind(659, list);
        AddSortedOptions(list, std::wstring(), *row);
        // A switch that already has a circuit shows this row greyed.
        row->enabled = noCircuit;
        add(std::move(row));
        if (switched && state == 1) {
            add(TextRow(5327, s.GetMaxCurrent(), 5330, kDigits));
        }
    }
    // 6: the poles.
    if (IsOneOf(type, {L"Gewoon", L"Wissel", L"Serie"}) || disconnector) {
        // Two-way and series switches stop at two poles; an ordinary switch and the disconnector
        // kinds go on to four.
        auto row = FixedRow(5060, TranslateDutchText(s.GetPoles(), 5621), 5621, {L"1P", L"2P"});
        if (type != L"Wissel" && type != L"Serie") {
            row->AddOption(L"3P");
            row->AddOption(L"4P");
        }
        add(std::move(row));
    }
    // 7 to 10: the plain wall switch's own features.
    const bool wallSwitch = !special && !thermostat && !detector && state == 0;
    // The type names here exclude the pull cord for dimmers, push buttons and shutter switches; a
    // switch in a distribution box shows the row greyed.
    if (wallSwitch && !IsOneOf(type, {L"Dimmer", L"Drukknop", L"Rolluikschakelaar"})) {
        auto row = YesNoRow(5633, s.HasPullCord(), 5636);
        row->enabled = !s.IsInDistributionBox();
        add(std::move(row));
    }
    if (wallSwitch) {
        add(YesNoRow(5390, s.IsWaterproof(), 5393));
    }
    // A shutter switch keeps only the waterproof row of this block. A push button has one status
    // lamp choice less than the other types.
    if (wallSwitch && type != L"Rolluikschakelaar") {
        add(YesNoRow(5639, s.HasDelayedOpening(), 5642));
        auto row = FixedRow(5645, TranslateDutchText(s.GetStatusLamp(), kStatusLampTriplet), 5648,
                            {std::wstring(), LoadLanguageString(5651)});
        if (type != L"Drukknop") {
            row->AddOption(LoadLanguageString(5654));
        }
        add(std::move(row));
    }
    // 11 to 15: the control flags.
    if (!special && !detector) {
        // Unlike the wall switch rows, these do not depend on the connection state, and a
        // thermostat gets them too. The five rows share one description.
        add(YesNoRow(6314, s.HasLocalButtonControl(), 6329));
        add(YesNoRow(6317, s.HasWirelessControl(), 6329));
        add(YesNoRow(6320, s.HasProgrammedControl(), 6329));
        add(YesNoRow(6323, s.HasDetectionControl(), 6329));
        add(YesNoRow(6326, s.HasButtonExtensionControl(), 6329));
    }
    // 16: a push button's shield.
    if (type == L"Drukknop") {
        add(YesNoRow(5609, s.IsShielded(), 5627));
    }
    // 17 and 18: mounting and the junction box on the cable.
    if (!special) {
        // Thermostats and detectors get a mounting row as well, greyed like the others in a
        // distribution box.
        auto row = FixedRow(5402, TranslateDutchText(s.GetMounting(), kMountingTriplet), 5405,
                            {LoadLanguageString(5408), LoadLanguageString(5411)});
        row->enabled = !s.IsInDistributionBox();
        add(std::move(row));
        if (switchable) {
            // Adds its row straight to the group, so it has to be called here to appear directly
            // below the mounting row.
            AddJunctionBoxProperty(s, *group);
        }
    }
    // 19: in a distribution box.
    if (!special && !thermostat && !detector) {
        add(YesNoRow(5576, s.IsInDistributionBox(), 5537));
    }
    // 20 and 21: a home-automation component's maker.
    if (selvPages && switched && (state == 1 || state == 2)) {
        add(TextRow(5309, s.GetManufacturer(), 5312, TextChars()));
        add(TextRow(5315, s.GetModel(), 5318, TextChars()));
    }
    // 22: a manual box switch's rated current.
    if (disconnector) {
        add(TextRow(5066, s.GetMaxCurrent(), 5069, kDigits));
    }
    // 23: the label; a box switch's label starts with its three fixed letters.
    if (!(buttonLike && state != 1 && noCircuit)) {
        // The label is left out exactly when the switching group below is added with its position
        // rows, because that group then adds a label row of its own.
        auto row = TextRow(5111, s.GetLabel(), 5114, TextChars());
        const wchar_t* prefix = disconnector ? L"MSC" : timeSwitch ? L"SCK" : internalDimmer ? L"DIS" : nullptr;
        if (prefix != nullptr) {
            // The mask and the template line up position by position: three fixed places for the
            // prefix and seven to type in, ten in all. A new prefix must therefore have three
            // letters too.
            row->editMask = L"   aaaaaaa";
            row->editTemplate = std::wstring(prefix) + L"_______";
        }
        add(std::move(row));
    }

    // A switch on a circuit, or one in state 1, gets no list of what it switches. The last
    // argument asks for the position and label rows for push buttons and thermostats.
    if (noCircuit && state != 1) {
        AddSwitchingGroup(s, *group, buttonLike);
    }
    m_wndPropList.AddProperty(std::move(group));
}
