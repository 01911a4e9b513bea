// What a situation plan adds to the parts list: its socket outlets, switch
// groups, accessories, inverters with their PV strings' panels, alarm
// equipment and telecom outlets, each family into its own texts.
#include "pages/SituatieSchemaData.h"

#include "common/LanguageStrings.h"
#include "pages/SituatieSchemaDataWalks.h"
#include "platform/WindowMessages.h"

#include <algorithm>
#include <array>
#include <string_view>

using situation_plan_detail::IsUnconnectedAccessory;
using situation_plan_detail::IsUnconnectedAlarm;
using situation_plan_detail::IsUnconnectedSwitchGroup;
using situation_plan_detail::ViewOrNobody;

namespace {

// Where the search of a stored Dutch value for its translation starts.
constexpr std::int32_t kPlugTypeStart = 5342;
constexpr std::int32_t kPhasesStart = 5360;
constexpr std::int32_t kMountingStart = 5405;
constexpr std::int32_t kSwitchTypeStart = 5552;
constexpr std::int32_t kPolesStart = 5621;
constexpr std::int32_t kStatusLampStart = 5648;
constexpr std::int32_t kTypeNameStart = 5687;

// Fixed labels.
constexpr std::int32_t kEarthedLabel = 5372;
constexpr std::int32_t kTouchProtectionLabel = 5378;
constexpr std::int32_t kBuiltInSwitchLabel = 5384;
constexpr std::int32_t kWaterproofLabel = 5390;
constexpr std::int32_t kBuiltInTransformerLabel = 5396;
constexpr std::int32_t kDetectionControlLabel = 6323;
constexpr std::int32_t kWirelessControlLabel = 6317;
constexpr std::int32_t kLocalButtonControlLabel = 6314;
constexpr std::int32_t kProgrammedControlLabel = 6320;
constexpr std::int32_t kButtonExtensionControlLabel = 6326;
constexpr std::int32_t kInDistributionBoxLabel = 5576;
constexpr std::int32_t kSwitchLabel = 5231;
constexpr std::int32_t kPullCordLabel = 5633;
constexpr std::int32_t kDelayedOpeningLabel = 5639;
constexpr std::int32_t kShieldedLabel = 5609;
constexpr std::int32_t kMeterCabinetLabel = 5702;
constexpr std::int32_t kLoadBreakSwitchLabel = 4946;
constexpr std::int32_t kPanelLabel = 5570;
constexpr std::int32_t kConnectionLabel = 5513;

// Compared with the stored option, which is Dutch whatever language the list is shown in, so it
// must not be replaced by a translated text.
constexpr std::wstring_view kWithFlashingLight = L"Met Flikkerlicht";
// What a page shortens once it is done, and what every key of that text is
// shortened to before it is counted.
constexpr std::wstring_view kNoDesign = L"_0_0_";
// The leading '_' closes the field before it. Replacing the pattern with a single "_" therefore
// drops the field and keeps that separator: "X_Zonder Flikkerlicht_" becomes "X_".
constexpr std::wstring_view kNoFlashingLight = L"_Zonder Flikkerlicht_";

// These kinds share one text in CountAccessoryParts and are the ones whose key gets a flashing
// light field.
bool IsBellOrSirenKind(std::int32_t kind) {
    return kind == 524 || kind == 526 || kind == 529 || kind == 819 || kind == 820 || kind == 822 || kind == 823;
}

constexpr std::int32_t kDistributionBoxKind = 531;
constexpr std::int32_t kMeterCabinetKind = 534;
constexpr std::int32_t kEarthDisconnectorKind = 720;
constexpr std::int32_t kChargingStationKind = 723;
constexpr std::int32_t kTransformerKind = 796;
constexpr std::int32_t kJunctionBoxKind = 845;

// The cabinet design a distribution box names by its label: "rows" R_
// "modules" M_, or "0_0_" when no design of that name exists.
void AppendDesignFields(std::wstring& key, const Accessory& box) {
    // A copy, because the view call below takes the name and puts the layout in its place.
    std::wstring layout = box.GetLabel();
    if (!layout.empty() && ViewOrNobody().OnQueryDesignLayout(layout) == 1) {
        // The layout reads rows, ';', modules: "2;18" gives "2R_18M_". Without a ';' the whole
        // text counts as rows and the modules stay empty, so "2" gives "2R_M_".
        const std::size_t split = layout.find(L';');
        const std::wstring_view text = layout;
        key += text.substr(0, split);
        key += L"R_";
        key += split == std::wstring::npos ? std::wstring_view() : text.substr(split + 1);
        key += L"M_";
        return;
    }
    // Placed after a type name field this makes "X_0_0_", which the caller shortens to "X_" by way
    // of kNoDesign.
    key += L"0_0_";
}

// Whether a switch works through a home-automation module, which gives its make and model.
bool WorksThroughHomeAutomation(const Switch& s) {
    // There may be no main frame, so it is tested before it is asked anything. A switch that
    // nothing switches is settled here as well, without a call to the view.
    platform::MainFrameMessages* frame = platform::MainFrame();
    if (frame == nullptr || !frame->HasSelvPages() || s.GetSwitchedBy().empty()) {
        return false;
    }
    // The call needs a text to work on, but its content is not read afterwards: the return value
    // alone decides.
    std::wstring supply = L"false";
    return ViewOrNobody().OnQueryDirectSupply(s.GetId(), supply) == 1;
}

// The bases of the alarm slots' component names.
enum class AlarmBase { None, Detector, Siren, Keyboard, EscapeRoute, Literal };

// One row of the table that gives an alarm kind its component name. The row's place matters as
// much as its content, since CountAlarmParts uses it as the index into AlarmPartTexts::slots.
struct AlarmSlot {
    std::int32_t kind;
    AlarmBase base;
    std::wstring_view text; // after the base's label, or the whole base when literal
    std::int32_t label;     // -1 for none
};

constexpr std::int32_t kDetectorLabel = 6200;
constexpr std::int32_t kSirenLabel = 6191;
constexpr std::int32_t kKeyboardLabel = 6203;
constexpr std::int32_t kEscapeRouteLabel = 6194;

// The order is bound to the slots of AlarmPartTexts: moving a row sends its parts to another text.
// Too many rows do not compile, but too few do, and the rest are then filled with zeros, which
// means kind 0 and label 0 rather than "no label". A new row therefore goes together with a change
// of kSlots.
constexpr std::array<AlarmSlot, AlarmPartTexts::kSlots> kAlarmSlots{{
    {746, AlarmBase::None, L"", 6281},
    {763, AlarmBase::None, L"", 6206},
    {751, AlarmBase::None, L"", 6179},
    {754, AlarmBase::None, L"", 6188},
    {760, AlarmBase::None, L"", 6182},
    {756, AlarmBase::None, L"", 6212},
    {759, AlarmBase::None, L"", 6173},
    {758, AlarmBase::None, L"", 6170},
    {747, AlarmBase::None, L"", 6164},
    {757, AlarmBase::None, L"", 6167},
    {783, AlarmBase::None, L"", 6209},
    {755, AlarmBase::None, L"", 6176},
    {749, AlarmBase::Detector, L": PIR ", 5006},
    {765, AlarmBase::Detector, L": PIR ", 5009},
    {766, AlarmBase::Detector, L": IR", -1},
    {767, AlarmBase::Detector, L": ", 4817},
    {750, AlarmBase::Detector, L": ", 4820},
    {768, AlarmBase::Detector, L": ", 4823},
    {745, AlarmBase::Detector, L": ", 4826},
    {771, AlarmBase::Detector, L": ", 4829},
    {769, AlarmBase::Detector, L": ", 4832},
    {770, AlarmBase::Detector, L": ", 4835},
    {772, AlarmBase::Detector, L": ", 4838},
    {773, AlarmBase::Detector, L": CO", -1},
    {762, AlarmBase::Siren, L" ", 4811},
    {774, AlarmBase::Siren, L" ", 4814},
    {748, AlarmBase::Literal, L"Bullet Camera", -1},
    {775, AlarmBase::Literal, L"Bullet PTZ Camera", -1},
    {776, AlarmBase::Literal, L"Dome Camera", -1},
    {777, AlarmBase::Literal, L"Dome PTZ Camera", -1},
    {752, AlarmBase::Keyboard, L" ", 4805},
    {778, AlarmBase::Keyboard, L" ", 4808},
    {761, AlarmBase::EscapeRoute, L" ", 5585},
    {781, AlarmBase::EscapeRoute, L" ", 4988},
    {780, AlarmBase::EscapeRoute, L" ", 4799},
    {779, AlarmBase::EscapeRoute, L" ", 4802},
}};

// Gives the part of the name before the slot's own label, including the separator between them.
// Kind 749 yields label 6200 followed by ": PIR ", after which CountAlarmPart adds label 5006.
// Kind 766 yields label 6200 followed by ": IR" and is then complete, as its label is -1.
std::wstring AlarmBaseText(const AlarmSlot& slot) {
    std::wstring base;
    switch (slot.base) {
    case AlarmBase::None:
        // The slot's text is ignored for this base, so the label alone forms the name.
        return base;
    case AlarmBase::Literal:
        return std::wstring(slot.text);
    case AlarmBase::Detector:
        base = LoadLanguageString(kDetectorLabel);
        break;
    case AlarmBase::Siren:
        base = LoadLanguageString(kSirenLabel);
        break;
    case AlarmBase::Keyboard:
        base = LoadLanguageString(kKeyboardLabel);
        break;
    case AlarmBase::EscapeRoute:
        base = LoadLanguageString(kEscapeRouteLabel);
        break;
    }
    base += slot.text;
    return base;
}

// One alarm-family symbol under the component name of its slot: the base,
// the slot's label, the make and model, a siren's sound level and a
// battery's power.
void CountAlarmPart(std::int32_t labelId, const Alarm& alarm, std::wstring& target, std::wstring base) {
    // base was passed by value, so the key is built in it directly without touching anything of
    // the caller's.
    std::wstring& key = base;
    if (labelId != -1) {
        key += LoadLanguageString(labelId);
    }
    // Closes the name field whether or not a label was added, so that the make starts a field of
    // its own.
    key += L'_';
    AppendMakeField(key, alarm.GetManufacturer());
    AppendModelField(key, alarm.GetModel());
    // The stored Dutch type name is compared, not the translated component name, so these tests
    // hold in every language.
    if (alarm.GetTypeName() == L"Sirene") {
        AppendValueField(key, alarm.GetSoundLevelOrExpiry(), L"dB", kSoundLevelLabel);
    }
    if (alarm.GetTypeName() == L"Batterij") {
        AppendValueField(key, alarm.GetBatteryPower(), L"kWh", kPowerLabel);
    }
    CountPart(target, key, 1);
}

// The whole text squeezed once the page is done, every key squeezed before it is counted.
void CountSqueezed(std::wstring& text, std::wstring& key, std::int32_t delta) {
    // The text may already hold shortened entries from an earlier plan. A key that still had its
    // empty fields would not match them, and the same part would get a second entry.
    SqueezeEmptyFields(key);
    CountPart(text, key, delta);
}

} // namespace

// Builds one key per plug from its properties in a fixed order, so plugs share an entry only when
// all these fields agree. The result tells whether a plug without a circuit was met, also when
// includeUnconnected had it counted. An empty list adds nothing and gives false.
bool SituatieSchemaData::CountPlugParts(std::wstring& text, bool includeUnconnected) const {
    bool unconnected = false;
    std::wstring key;
    for (const Plug& plug : plugs_) {
        if (plug.GetCircuitName().empty()) {
            unconnected = true;
            if (!includeUnconnected) {
                continue;
            }
        }
        // The key is reused for every plug, so it must be emptied before the first field is added.
        key.clear();
        AppendPartField(key, TranslateDutchText(plug.GetPlugType(), kPlugTypeStart));
        AppendPartField(key, TranslateDutchText(plug.GetTypeName(), kPhasesStart));
        AppendFlagField(key, plug.IsEarthed(), kEarthedLabel);
        AppendFlagField(key, plug.HasTouchProtection(), kTouchProtectionLabel);
        AppendFlagField(key, plug.HasBuiltInSwitch(), kBuiltInSwitchLabel);
        AppendFlagField(key, plug.IsWaterproof(), kWaterproofLabel);
        AppendFlagField(key, plug.HasBuiltInTransformer(), kBuiltInTransformerLabel);
        AppendFlagField(key, plug.HasDetectionControl(), kDetectionControlLabel);
        AppendFlagField(key, plug.HasWirelessControl(), kWirelessControlLabel);
        AppendFlagField(key, plug.HasLocalButtonControl(), kLocalButtonControlLabel);
        AppendFlagField(key, plug.HasProgrammedControl(), kProgrammedControlLabel);
        AppendFlagField(key, plug.HasButtonExtensionControl(), kButtonExtensionControlLabel);
        AppendFlagField(key, plug.IsInDistributionBox(), kInDistributionBoxLabel);
        AppendPartField(key, TranslateDutchText(plug.GetMounting(), kMountingStart));
        // The amount is the number of sockets, not of symbols: a plug with three sockets adds 3 to
        // its entry.
        CountSqueezed(text, key, plug.GetSocketCount());
    }
    SqueezeEmptyFields(text);
    return unconnected;
}

bool SituatieSchemaData::CountSwitchParts(std::wstring& text, bool includeUnconnected) const {
    bool unconnected = false;
    std::wstring key;
    for (const Switch& s : switches_) {
        // A group stands at one place and counts once, judged at its first switch.
        if (s.GetPositionInLinks() != L"1") {
            continue;
        }
        // The whole list goes along because the verdict concerns the group, of which only the
        // leader is at hand here.
        if (IsUnconnectedSwitchGroup(s, switches_)) {
            unconnected = true;
            if (!includeUnconnected) {
                continue;
            }
        }
        const std::int32_t linkCount = s.GetLinkCount();
        const std::wstring& type = s.GetTypeName();
        // A detector differs in two fields: it has no poles, and it fills the address field with
        // its technology.
        const bool detector = type == L"Melder";
        key.clear();
        // The ordinary type has a fixed label; the other types are translated from their stored
        // Dutch value.
        AppendPartField(key, type == L"Gewoon" ? LoadLanguageString(kSwitchLabel)
                                               : TranslateDutchText(type, kSwitchTypeStart));
        // The size of the group is part of the key: three linked switches give "3x_", while a
        // single switch gets no such field. Groups of different sizes thus stay separate entries.
        if (linkCount != 1) {
            key += std::to_wstring(linkCount);
            key += L"x_";
        }
        if (!detector) {
            AppendPartField(key, TranslateDutchText(s.GetPoles(), kPolesStart));
        }
        // Make and model are listed just for these switches. Two switches with equal properties
        // but different makes otherwise fall under one entry.
        if (WorksThroughHomeAutomation(s)) {
            AppendMakeField(key, s.GetManufacturer());
            AppendModelField(key, s.GetModel());
        }
        AppendFlagField(key, s.HasPullCord(), kPullCordLabel);
        AppendFlagField(key, s.IsWaterproof(), kWaterproofLabel);
        AppendFlagField(key, s.HasDelayedOpening(), kDelayedOpeningLabel);
        AppendFlagField(key, s.IsShielded(), kShieldedLabel);
        // An empty lamp is passed on as an empty field, without searching the translations for an
        // empty text.
        AppendPartField(key, s.GetStatusLamp().empty() ? std::wstring()
                                                       : TranslateDutchText(s.GetStatusLamp(), kStatusLampStart));
        AppendFlagField(key, s.HasDetectionControl(), kDetectionControlLabel);
        AppendFlagField(key, s.HasWirelessControl(), kWirelessControlLabel);
        AppendFlagField(key, s.HasLocalButtonControl(), kLocalButtonControlLabel);
        AppendFlagField(key, s.HasProgrammedControl(), kProgrammedControlLabel);
        AppendFlagField(key, s.HasButtonExtensionControl(), kButtonExtensionControlLabel);
        AppendFlagField(key, s.IsInDistributionBox(), kInDistributionBoxLabel);
        // The address field: a detector's technology is the only address a switch holds.
        AppendPartField(key, detector ? s.GetDetectorTechnology() : std::wstring());
        AppendPartField(key, TranslateDutchText(s.GetMounting(), kMountingStart));
        // One per group, as the number of switches is already in the key: two groups of three give
        // a "3x_" entry with count 2.
        CountSqueezed(text, key, 1);
    }
    SqueezeEmptyFields(text);
    return unconnected;
}

// Sends each accessory to the text of its kind, with the translated type name as the first field
// of the key. The texts are added to and not cleared, so they can gather the parts of several
// plans. An accessory that fits no branch is not counted.
bool SituatieSchemaData::CountAccessoryParts(std::wstring& bellsAndSirens, std::wstring& earthDisconnector,
                                             std::wstring& chargingStations, std::wstring& meterCabinet,
                                             std::wstring& distributionBoxes, std::wstring& transformers,
                                             std::wstring& kwhMeters, std::wstring& junctionBoxes,
                                             bool includeUnconnected) const {
    bool unconnected = false;
    std::wstring key;
    for (const Accessory& accessory : accessories_) {
        // Judged before the kind is looked at, so the result does not depend on whether the
        // accessory ends up in one of the texts.
        if (IsUnconnectedAccessory(accessory)) {
            unconnected = true;
            if (!includeUnconnected) {
                continue;
            }
        }
        const std::int32_t kind = accessory.GetKindId();
        key.clear();
        AppendPartField(key, TranslateDutchText(accessory.GetTypeName(), kTypeNameStart));
        if (IsBellOrSirenKind(kind)) {
            // Any option other than the flashing light one, an empty one included, counts as
            // without. That field is then removed from the key, so only sirens and bells with the
            // light show it.
            key += accessory.GetOption() == kWithFlashingLight ? L"Met Flikkerlicht_" : L"Zonder Flikkerlicht_";
            ReplaceAllIn(key, kNoFlashingLight, L"_");
            CountPart(bellsAndSirens, key, 1);
        } else if (kind == kDistributionBoxKind) {
            AppendDesignFields(key, accessory);
            // Needed before counting, so that a box without a design matches the shortened entries
            // already in the text.
            ReplaceAllIn(key, kNoDesign, L"_");
            CountPart(distributionBoxes, key, 1);
        } else if (kind == kJunctionBoxKind) {
            CountPart(junctionBoxes, key, 1);
        } else if (kind == kChargingStationKind) {
            AppendPartField(key, TranslateDutchText(accessory.GetPhases(), kPhasesStart));
            AppendUnitField(key, accessory.GetPower(), L"kW");
            AppendMakeField(key, accessory.GetManufacturer());
            AppendModelField(key, accessory.GetModel());
            CountPart(chargingStations, key, 1);
        } else if (kind == kTransformerKind) {
            const std::wstring option = accessory.GetOption();
            // An empty option still gets a visible field, which keeps transformers of unknown type
            // apart from the others in the list.
            key += option.empty() ? L"Type=?" : option;
            key += L'_';
            CountPart(transformers, key, 1);
        } else if (accessory.GetTypeName() == L"kWh Teller") {
            CountPart(kwhMeters, key, 1);
        } else if (kind == kMeterCabinetKind && meterCabinet.empty()) {
            // One meter cabinet for the whole project, however many the plans show.
            meterCabinet = LoadLanguageString(kMeterCabinetLabel);
            meterCabinet += L' ';
            meterCabinet += LoadLanguageString(kLoadBreakSwitchLabel);
            // The count is written straight into the entry and CountPart is not used, so it stays
            // at 1. Once the text is filled, the emptiness test in the branch condition keeps
            // later cabinets from adding to it.
            meterCabinet += L"_1;";
        } else if (kind == kEarthDisconnectorKind) {
            // One earth disconnector, however many the plans show.
            earthDisconnector = key + L"1;";
        }
    }
    // Runs over the whole text, including entries that were in it before this call.
    ReplaceAllIn(distributionBoxes, kNoDesign, L"_");
    ReplaceAllIn(bellsAndSirens, kNoFlashingLight, L"_");
    return unconnected;
}

// Counts each inverter and then the panels of its PV strings, which go into a text of their own.
// Skipping an unconnected inverter skips its panels too, since they are reached through the
// inverter.
bool SituatieSchemaData::CountOmvormerParts(std::wstring& inverterTexts, std::wstring& panelTexts,
                                            bool includeUnconnected) const {
    bool unconnected = false;
    std::wstring key;
    for (const Omvormer& inverter : inverters_) {
        if (inverter.GetCircuitName().empty()) {
            unconnected = true;
            if (!includeUnconnected) {
                continue;
            }
        }
        key.clear();
        AppendPartField(key, TranslateDutchText(inverter.GetTypeName(), kTypeNameStart));
        AppendUnitField(key, inverter.GetPeakPower(), L"kVA");
        AppendMakeField(key, inverter.GetManufacturer());
        AppendModelField(key, inverter.GetModel());
        CountPart(inverterTexts, key, 1);
        // The strings are numbered from 1, so the last number equals the string count; with no
        // strings the loop does not run.
        for (std::int32_t n = 1; n <= inverter.GetStringCount(); ++n) {
            key.clear();
            AppendPartField(key, LoadLanguageString(kPanelLabel));
            AppendMakeField(key, inverter.GetStringManufacturer(n));
            AppendModelField(key, inverter.GetStringModel(n));
            AppendValueField(key, inverter.GetStringPanelPower(n), L"W", kPowerLabel);
            // The number of panels is held as text, so this goes to the CountPart overload that
            // takes a text as its amount. Strings with the same make, model and power share an
            // entry, also across inverters.
            CountPart(panelTexts, key, std::wstring_view(inverter.GetStringPanelCount(n)));
        }
    }
    return unconnected;
}

bool SituatieSchemaData::CountAlarmParts(AlarmPartTexts& texts, bool includeUnconnected) const {
    bool unconnected = false;
    for (const Alarm& alarm : alarms_) {
        if (IsUnconnectedAlarm(alarm)) {
            unconnected = true;
            if (!includeUnconnected) {
                continue;
            }
        }
        const auto slot = std::find_if(kAlarmSlots.begin(), kAlarmSlots.end(),
                                       [&](const AlarmSlot& s) { return s.kind == alarm.GetKindId(); });
        // A kind without a row in the table is left out of the texts, though it may already have
        // set the unconnected result.
        if (slot != kAlarmSlots.end()) {
            const auto index = static_cast<std::size_t>(slot - kAlarmSlots.begin());
            CountAlarmPart(slot->label, alarm, texts.slots[index], AlarmBaseText(*slot));
        }
    }
    return unconnected;
}

// Covers the three lists that no count method here walks, so that their symbols without a circuit
// can be reported as well. An empty list counts as having none, and the search ends at the first
// symbol found.
bool SituatieSchemaData::HasElementWithoutCircuit() const {
    auto withoutCircuit = [](const auto& list) {
        return std::any_of(list.begin(), list.end(), [](const auto& e) { return e.GetCircuitName().empty(); });
    };
    return withoutCircuit(lightPoints_) || withoutCircuit(machines_) || withoutCircuit(solarPanels_);
}

void SituatieSchemaData::CountTelecomParts(std::wstring& text) const {
    std::wstring key;
    for (const Telecom& outlet : telecoms_) {
        // Assigning replaces the key of the previous outlet, so no clear is needed. The type name
        // is used as stored, followed by a space and the connection label in one field. Outlets
        // are counted whether or not they are connected, which is why this method returns nothing.
        key = outlet.GetTypeName();
        key += L' ';
        AppendPartField(key, LoadLanguageString(kConnectionLabel));
        CountPart(text, key, 1);
    }
}
