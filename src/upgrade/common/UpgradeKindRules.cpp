/*
 * Translates the type texts and options of electrical elements into numeric kinds, and tests which
 * family a kind belongs to. Most choices are lookups in constant tables by exact text; options
 * such as lamp, pull cord or earthing then pick among related kinds. Where no kind fits, some
 * functions fall back to a general kind, while others return nothing, which the Update functions
 * take as "leave the present kind alone". UpdateSwitchKind first normalizes the switch's options,
 * because the lookup depends on them. The code keeps no state between calls.
 */
#include "upgrade/common/UpgradeKindRules.h"

#include <algorithm>
#include <utility>

namespace UpgradeKinds {

namespace {

bool Between(std::int32_t kind, std::int32_t first, std::int32_t last) {
    return kind >= first && kind <= last;
}

template <std::size_t N> bool OneOf(std::int32_t kind, const std::array<std::int32_t, N>& kinds) {
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

// A type text and the kind it names.
struct NamedKind {
    std::wstring_view name;
    std::int32_t kind;
};

// The whole text must match, including the case of its letters. An unknown name gives nothing, so
// each caller decides whether that means a general kind (value_or) or no answer.
template <std::size_t N>
std::optional<std::int32_t> KindNamed(std::wstring_view name, const std::array<NamedKind, N>& table) {
    for (const NamedKind& row : table) {
        if (row.name == name) {
            return row.kind;
        }
    }
    return std::nullopt;
}

// The four kinds of a switch family by lamp and pull cord, in the order: lamp
// and pull cord, lamp alone, pull cord alone, neither.
using LampCordKinds = std::array<std::int32_t, 4>;

// For example, the "1P" row {489, 490, 516, 476} gives 490 for a lamp without a pull cord and 476
// for neither.
std::int32_t ByLampAndCord(const LampCordKinds& kinds, bool lamp, bool pullCord) {
    if (lamp) {
        return pullCord ? kinds[0] : kinds[1];
    }
    return pullCord ? kinds[2] : kinds[3];
}

struct PolesKinds {
    std::wstring_view poles;
    LampCordKinds kinds;
};

// The numbers stand in the order of LampCordKinds, not in ascending order: in the "3P" row 506 is
// pull cord alone and 505 is neither. Sorting a row would swap kinds.
constexpr auto kOrdinarySwitchKinds = std::to_array<PolesKinds>({
    {L"1P", {489, 490, 516, 476}},
    {L"2P", {499, 500, 501, 502}},
    {L"3P", {503, 504, 506, 505}},
    {L"4P", {785, 786, 788, 787}},
});
// There are no rows for three or four poles. NormalizeSwitchForType has turned "3P" into "1P"
// before UpdateSwitchKind looks here; "4P" finds no row, so the switch keeps the kind it had.
constexpr auto kTwoWaySwitchKinds = std::to_array<PolesKinds>({
    {L"1P", {477, 478, 479, 480}},
    {L"2P", {491, 492, 493, 494}},
});
constexpr auto kSeriesSwitchKinds = std::to_array<PolesKinds>({
    {L"1P", {485, 486, 487, 488}},
    {L"2P", {495, 496, 497, 498}},
});
// One set without a pole text: the number of poles does not influence the kind of a "Kruis"
// switch.
constexpr LampCordKinds kCrossSwitchKinds{481, 482, 483, 484};

template <std::size_t N>
std::optional<std::int32_t> ByPoles(const std::array<PolesKinds, N>& table, const SwitchAttributes& attributes,
                                    bool lamp) {
    for (const PolesKinds& row : table) {
        if (row.poles == attributes.poles) {
            return ByLampAndCord(row.kinds, lamp, attributes.pullCord);
        }
    }
    return std::nullopt;
}

// Types whose kind depends on the name alone. SwitchKindOf looks here last, after the types that
// also weigh options.
constexpr auto kFixedSwitchKinds = std::to_array<NamedKind>({
    {L"Rolluikschakelaar", 627},
    {L"Thermostaat", 530},
    {L"Schakelklok", 641},
    {L"Lastscheider", 800},
    {L"Lastschakelaar", 799},
    {L"Scheider", 798},
});

// The settings of a thermostat and a detector: one pole, no lamp and none of
// the options of a wall switch.
void ClearSwitchOptions(SwitchAttributes& attributes, std::wstring_view mounting) {
    // The address and the controls are left as they are: SwitchKindOf still needs the address of a
    // "Melder", and UpdateSwitchKind clears that type's controls itself.
    attributes.poles = L"1P";
    attributes.waterproof = false;
    attributes.pullCord = false;
    attributes.delayedOpening = false;
    attributes.shielded = false;
    attributes.inDistributionBox = false;
    attributes.statusLamp.clear();
    attributes.mounting = mounting;
}

// "Nood" and "Aansluitpunt" have their kinds without safety circuit or built-in switch here;
// UpdateLightPointKind chooses the variants 422 and 420 itself.
constexpr auto kLightPointKinds = std::to_array<NamedKind>({
    {L"Nood", 421},
    {L"Wand", 405},
    {L"Aansluitpunt", 407},
    {L"Spot", 412},
    {L"LED", 721},
    {L"TL", 414},
});

// Because whole texts are compared, "Boiler" does not catch "Boiler met Accumulatie", and the
// order of the rows does not matter.
constexpr auto kApplianceKinds = std::to_array<NamedKind>({
    {L"Airconditioning", 441},
    {L"Boiler", 442},
    {L"Boiler met Accumulatie", 443},
    {L"Wasmachine", 457},
    {L"Droogkast", 445},
    {L"Ventilator", 446},
    {L"Diepvriezer", 447},
    {L"Verwarming", 450},
    {L"Verwarming met Accumulatie", 451},
    {L"Verwarming met Accumulatie en Ventilator", 452},
    {L"Microgolfoven", 453},
    {L"Motor", 454},
    {L"Pomp", 617},
    {L"Elektrische Oven", 455},
    {L"Elektrisch Fornuis", 456},
    {L"Afwasmachine", 444},
    {L"Koelkast", 458},
});
constexpr std::int32_t kGeneralApplianceKind = 449;

// A row of the alarm table: a type text, and an option the row asks for (an
// empty view: any option).
struct AlarmRow {
    std::wstring_view type;
    std::wstring_view option;
    std::int32_t kind;
};

// AlarmKind takes the first row that fits. A type has either one row for any option or several
// rows that each name one; an any-option row placed before others of its type would hide them.
constexpr auto kAlarmKinds = std::to_array<AlarmRow>({
    {L"Alarmcentrale", {}, 746},
    {L"Cameracentrale", {}, 763},
    {L"Detector", L"PIR Binnen", 749},
    {L"Detector", L"PIR Buiten", 765},
    {L"Detector", L"IR", 766},
    {L"Detector", L"Gordijn", 767},
    {L"Detector", L"Glasbreuk", 750},
    {L"Detector", L"Magneet", 768},
    {L"Detector", L"Rook", 745},
    {L"Detector", L"Hitte", 771},
    {L"Detector", L"Dual", 769},
    {L"Detector", L"Gas", 770},
    {L"Detector", L"Vocht", 772},
    {L"Detector", L"CO", 773},
    {L"Sirene", L"Zonder Flikkerlicht", 762},
    {L"Sirene", L"Met Flikkerlicht", 774},
    {L"Camera", L"Bullet", 748},
    {L"Camera", L"Bullet PTZ", 775},
    {L"Camera", L"Dome", 776},
    {L"Camera", L"Dome PTZ", 777},
    {L"GSM Module", {}, 751},
    {L"Batterij", {}, 747},
    {L"Klavier", L"Met Display", 752},
    {L"Klavier", L"Zonder Display", 778},
    {L"Noodknop", {}, 754},
    {L"Herhalingsbord", {}, 760},
    {L"Alarmdrukknop", {}, 756},
    {L"Brandcentrale", {}, 759},
    {L"Brandhaspel", {}, 758},
    {L"Blusapparaat", {}, 757},
    {L"Vluchtweg", L"Rechts", 761},
    {L"Vluchtweg", L"Links", 781},
    {L"Vluchtweg", L"Omhoog", 780},
    {L"Vluchtweg", L"Omlaag", 779},
    {L"IO Module", {}, 783},
});
constexpr std::int32_t kGeneralAlarmKind = 755;

constexpr auto kExternalComponentKinds = std::to_array<NamedKind>({
    {L"Controller", 537},
    {L"Impulsschakelaar", 630},
    {L"Contactor", 635},
    {L"Tijdschakelaar", 636},
    {L"Dimmer Ext. Stuurking", 637},
});
constexpr std::int32_t kGeneralComponentKind = 533;

// Two names share kind 534, so the type text cannot be recovered from the kind alone.
constexpr auto kAccessoryKinds = std::to_array<NamedKind>({
    {L"Deurbel", 524},
    {L"Laadpaal", 723},
    {L"Slot", 526},
    {L"Klok", 529},
    {L"Tellerkast", 534},
    {L"kWh Teller", 534},
    {L"Aardingsonderbreker", 720},
    {L"Transfo", 796},
    {L"Intercom", 819},
    {L"Luidspreker", 820},
});
constexpr std::int32_t kJunctionBoxAccessoryKind = 845;
constexpr std::int32_t kGeneralAccessoryKind = 531;

constexpr auto kProtectionKinds = std::to_array<NamedKind>({
    {L"Automatische Schakelaar", 432},
    {L"Verliesstroomschakelaar", 430},
    {L"Overspanningsbeveiliging", 706},
});
// The fallback for every other type text; with the table's kinds it makes up exactly the set that
// IsProtectionKind accepts.
constexpr std::int32_t kFuseKind = 431;

// These are the same ten kinds that IsSELVModuleKind lists; a new module needs an entry in both
// places.
constexpr auto kModuleKinds = std::to_array<NamedKind>({
    {L"Rolluikmodule", 645},
    {L"Ventielsturing", 649},
    {L"Dimmermodule", 672},
    {L"Relaismodule", 653},
    {L"Inputmodule", 656},
    {L"DALIGateway", 659},
    {L"Gateway", 662},
    {L"0-10V/1-10V Stuurmodule", 666},
    {L"Server/PC", 669},
    {L"Module (Algemeen)", 811},
});

} // namespace

// Accepts exactly the kinds that PlugKind can return: 406, 475 and 523 lie outside the run from
// 433 to 440.
bool IsPlugKind(std::int32_t kind) {
    return kind == 406 || Between(kind, 433, 440) || kind == 475 || kind == 523;
}

bool IsProtectionKind(std::int32_t kind) {
    return Between(kind, 430, 432) || kind == 706;
}

// Covers every kind that SwitchKindOf can return. A kind added to the switch tables must also fall
// within these ranges or singles, or the element would no longer be recognized as a switch.
bool IsSwitchKind(std::int32_t kind) {
    static constexpr std::array<std::int32_t, 7> kSingles{530, 625, 627, 641, 813, 834, 835};
    return Between(kind, 476, 510) || Between(kind, 514, 516) || Between(kind, 785, 788) || Between(kind, 798, 800) ||
           OneOf(kind, kSingles);
}

// Narrower than IsSwitchKind: it leaves out the "Drukknop" kinds 507 to 510, the range 798 to 800
// and the single kinds. The range 514 to 516 holds both "Dimmer" kinds and the one-pole "Gewoon"
// switch with a pull cord but no lamp.
bool IsManualSwitchKind(std::int32_t kind) {
    return Between(kind, 476, 506) || Between(kind, 514, 516) || Between(kind, 785, 788);
}

bool IsDisconnectorKind(std::int32_t kind) {
    return Between(kind, 798, 800);
}

bool IsSELVModuleKind(std::int32_t kind) {
    static constexpr std::array<std::int32_t, 10> kKinds{645, 649, 653, 656, 659, 662, 666, 669, 672, 811};
    return OneOf(kind, kKinds);
}

// Holds every result of ExternalComponentKind, including its fallback 533 and the two "Voeding"
// kinds 540 and 648.
bool IsExternalElementKind(std::int32_t kind) {
    static constexpr std::array<std::int32_t, 8> kKinds{533, 537, 540, 630, 635, 636, 637, 648};
    return OneOf(kind, kKinds);
}

// Removes options that a type does not have, so that SwitchKindOf does not choose by a leftover
// value. Options that still decide the kind stay: the lamp of a "Dimmer", and the lamp and
// shielding of a "Drukknop". Types not named here, such as "Gewoon", pass unchanged.
void NormalizeSwitchForType(std::wstring_view typeName, SwitchAttributes& switchAttributes) {
    if (typeName == L"Wissel" || typeName == L"Kruis" || typeName == L"Serie") {
        // Three poles are no option of these switches; four are kept (and get no kind).
        if (switchAttributes.poles == L"3P") {
            // Shielding goes only together with the third pole; a "2P" switch keeps its own. A
            // "3P" "Wissel" without lamp or pull cord thus becomes "1P" and gets kind 480.
            switchAttributes.poles = L"1P";
            switchAttributes.shielded = false;
        }
    } else if (typeName == L"Dimmer") {
        switchAttributes.poles = L"1P";
        switchAttributes.pullCord = false;
        switchAttributes.shielded = false;
    } else if (typeName == L"Drukknop") {
        switchAttributes.poles = L"1P";
        switchAttributes.pullCord = false;
    } else if (typeName == L"Thermostaat") {
        ClearSwitchOptions(switchAttributes, L"Opbouw");
    } else if (typeName == L"Melder") {
        ClearSwitchOptions(switchAttributes, L"Inbouw");
    } else if (typeName == L"Rolluikschakelaar") {
        // Unlike a "Thermostaat", this type keeps its waterproof, distribution-box and mounting
        // settings.
        switchAttributes.poles = L"1P";
        switchAttributes.pullCord = false;
        switchAttributes.delayedOpening = false;
        switchAttributes.shielded = false;
        switchAttributes.statusLamp.clear();
    }
}

// Returns nothing for an unknown type or for a pole text without a row in the type's table. It
// changes no attributes and expects them normalized: a "Wissel" still at "3P" would find no kind.
std::optional<std::int32_t> SwitchKindOf(std::wstring_view typeName, const SwitchAttributes& switchAttributes) {
    // Only this exact text counts as a lamp; any other text, the empty one included, counts as
    // none.
    const bool lamp = switchAttributes.statusLamp == L"Verklikkerlamp";
    if (typeName == L"Gewoon") {
        return ByPoles(kOrdinarySwitchKinds, switchAttributes, lamp);
    }
    if (typeName == L"Wissel") {
        return ByPoles(kTwoWaySwitchKinds, switchAttributes, lamp);
    }
    if (typeName == L"Serie") {
        return ByPoles(kSeriesSwitchKinds, switchAttributes, lamp);
    }
    if (typeName == L"Kruis") {
        return ByLampAndCord(kCrossSwitchKinds, lamp, switchAttributes.pullCord);
    }
    if (typeName == L"Dimmer") {
        return lamp ? 514 : 515;
    }
    if (typeName == L"Melder") {
        // An address other than "IR" and "RF", also an empty one, gives 834.
        if (switchAttributes.address == L"IR") {
            return 625;
        }
        return switchAttributes.address == L"RF" ? 835 : 834;
    }
    if (typeName == L"Drukknop") {
        if (switchAttributes.shielded) {
            return lamp ? 508 : 509;
        }
        return lamp ? 507 : 510;
    }
    if (typeName == L"Dimmer Int. Stuurkring") {
        return 813;
    }
    return KindNamed(typeName, kFixedSwitchKinds);
}

void UpdateSwitchKind(std::wstring_view typeName, SwitchAttributes& switchAttributes, std::int32_t& kind) {
    // The order matters: the kind is looked up with the normalized poles, pull cord and lamp,
    // which are also what the caller gets back.
    NormalizeSwitchForType(typeName, switchAttributes);
    if (std::optional<std::int32_t> chosen = SwitchKindOf(typeName, switchAttributes)) {
        kind = *chosen;
    }
    if (typeName == L"Melder") {
        // A detector switches by itself: it takes no other control and sits in no box.
        switchAttributes.controls.fill(false);
        switchAttributes.inDistributionBox = false;
    } else if (typeName == L"Thermostaat") {
        switchAttributes.inDistributionBox = false;
    }
}

// The tests run in order of precedence: "USB" wins over a built-in transformer, and that wins over
// "Verbindingsdoos". Other type texts are not looked at; the three remaining flags then select one
// of eight kinds. An earthed socket with touch protection and no switch gives 406; without
// earthing the same socket gives 433.
std::int32_t PlugKind(std::wstring_view plugType, bool builtInTransformer, bool earthed, bool touchProtection,
                      bool builtInSwitch) {
    if (plugType == L"USB") {
        return 523;
    }
    if (builtInTransformer) {
        return 437;
    }
    if (plugType == L"Verbindingsdoos") {
        return 475;
    }
    if (earthed) {
        if (touchProtection) {
            return builtInSwitch ? 436 : 406;
        }
        return builtInSwitch ? 439 : 435;
    }
    if (touchProtection) {
        return builtInSwitch ? 440 : 433;
    }
    return builtInSwitch ? 438 : 434;
}

std::optional<std::int32_t> LightPointKindFromType(std::wstring_view typeName) {
    return KindNamed(typeName, kLightPointKinds);
}

void UpdateLightPointKind(std::wstring_view typeName, bool builtInSwitch, bool safetyCircuit, std::int32_t& kind,
                          std::int32_t& tubeCount) {
    // This type and "Nood" are settled before the table lookup, which knows nothing of the flags
    // and would give 407 and 421 in every case.
    if (typeName == L"Aansluitpunt") {
        kind = builtInSwitch ? 420 : 407;
        return;
    }
    if (typeName == L"Nood") {
        kind = safetyCircuit ? 422 : 421;
        return;
    }
    // An unknown type keeps its kind, and the tube test below then goes by that kept kind: a light
    // point already at 414 keeps its number of tubes.
    if (std::optional<std::int32_t> named = LightPointKindFromType(typeName)) {
        kind = *named;
    }
    // Only a fluorescent fitting holds more than one tube.
    if (kind != 414) {
        tubeCount = 1;
    }
}

// An unknown type becomes 449, so a caller cannot tell it from a general appliance.
std::int32_t ApplianceKind(std::wstring_view typeName) {
    return KindNamed(typeName, kApplianceKinds).value_or(kGeneralApplianceKind);
}

// Has three outcomes: "Detector" with "Rook" gives 745, "Detector" with an option not in the table
// gives nothing, and a type not in the table gives the general kind 755.
std::optional<std::int32_t> AlarmKind(std::wstring_view typeName, std::wstring_view option) {
    bool typeNamed = false;
    for (const AlarmRow& row : kAlarmKinds) {
        if (row.type != typeName) {
            continue;
        }
        // Remembers that the type exists, which separates an unfitting option from an unknown type
        // once the loop ends.
        typeNamed = true;
        if (row.option.empty() || row.option == option) {
            return row.kind;
        }
    }
    // A type whose rows all ask for an option keeps its kind when none fits.
    if (typeNamed) {
        return std::nullopt;
    }
    return kGeneralAlarmKind;
}

// The supply flag matters for "Voeding" alone; the other types ignore it.
std::int32_t ExternalComponentKind(std::wstring_view typeName, bool supply) {
    if (typeName == L"Voeding") {
        return supply ? 648 : 540;
    }
    return KindNamed(typeName, kExternalComponentKinds).value_or(kGeneralComponentKind);
}

void UpdateExternalComponentKind(std::wstring_view typeName, bool supply, std::int32_t& kind, std::int32_t& contactKind,
                                 std::wstring& contactPoles, std::wstring& ratedCurrent) {
    kind = ExternalComponentKind(typeName, supply);
    if (typeName == L"Dimmer Ext. Stuurking") {
        contactPoles = L"1P";
        ratedCurrent.clear();
    }
    // The contact takes the same kind as the component, so this copy must follow the choice of
    // kind above.
    contactKind = kind;
}

// Names in the table win and ignore the option. "Sirene" needs one of its two options, otherwise
// there is no answer; its kinds 822 and 823 differ from those AlarmKind gives for the same texts.
// Any other unknown type gets the general kind 531.
std::optional<std::int32_t> AccessoryKind(std::wstring_view typeName, std::wstring_view option) {
    if (std::optional<std::int32_t> named = KindNamed(typeName, kAccessoryKinds)) {
        return named;
    }
    if (typeName == L"Sirene") {
        if (option == L"Zonder Flikkerlicht") {
            return 823;
        }
        if (option == L"Met Flikkerlicht") {
            return 822;
        }
        return std::nullopt;
    }
    if (typeName == L"Aftakdoos") {
        return kJunctionBoxAccessoryKind;
    }
    return kGeneralAccessoryKind;
}

std::int32_t ProtectionDeviceKind(std::wstring_view typeName) {
    return KindNamed(typeName, kProtectionKinds).value_or(kFuseKind);
}

// There is no general kind to fall back on: an unknown type gives nothing, and the caller must
// handle that.
std::optional<std::int32_t> SELVModuleKind(std::wstring_view typeName) {
    return KindNamed(typeName, kModuleKinds);
}

} // namespace UpgradeKinds
