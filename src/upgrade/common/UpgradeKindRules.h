#pragma once

// The kind rules that older element lines are read by in more than one data
// upgrade step. A stored line holds no kind id: each reader works it out from
// the element's type texts and flags, and two steps that read the same kind of
// line must reach the same kind and bring the same attributes in line with it,
// or an element would change family between two upgrades. The rules are kept
// here once, as functions over plain values, so that every step's frozen
// records call the same table; the current model keeps tables of its own,
// which may move on without changing what an old project upgrades to.
//
// Text comparisons are exact and case-sensitive throughout. A rule that finds
// no row answers nothing (std::nullopt): the record then keeps the kind it
// had, which for a reused reading record is the kind of the line before.
// Whatever differs between the steps (renamed type texts, the clearing of a
// junction box's control flags) stays with the step that does it.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace UpgradeKinds {

// Kind sets of the element families.
bool IsPlugKind(std::int32_t kind);            // 406, 433 to 440, 475, 523
bool IsProtectionKind(std::int32_t kind);      // 430, 431, 432, 706
bool IsSwitchKind(std::int32_t kind);          // 476-510, 514-516, 530, 625, 627, 641, 785-788, 798-800, 813, 834, 835
bool IsManualSwitchKind(std::int32_t kind);    // 476-506, 514-516, 785-788
bool IsDisconnectorKind(std::int32_t kind);    // 798, 799, 800
bool IsSELVModuleKind(std::int32_t kind);      // 645, 649, 653, 656, 659, 662, 666, 669, 672, 811
bool IsExternalElementKind(std::int32_t kind); // 533, 537, 540, 630, 635, 636, 637, 648

// The attributes of a switch that its type allows or resets, and that choose
// its kind with the type text.
struct SwitchAttributes {
    std::wstring poles;      // "1P" to "4P"
    std::wstring statusLamp; // only "Verklikkerlamp" counts as a lamp
    std::wstring mounting;   // "Inbouw" or "Opbouw"
    std::wstring address;    // a detector's technology, "IR" or "RF"
    bool waterproof = false;
    bool pullCord = false;
    bool delayedOpening = false;
    bool shielded = false;
    bool inDistributionBox = false;
    // Local push-button, wireless, programmed, detection and push-button extension control.
    std::array<bool, 5> controls{};
};

// Clears or resets what the switch type does not allow: a thermostat or a
// detector has one pole, no lamp and no switch options, a dimmer no pull cord.
void NormalizeSwitchForType(std::wstring_view typeName, SwitchAttributes& switchAttributes);
// The kind of a switch of this type with these attributes; nothing for a type
// no row names, and for poles the type's table has no column for.
std::optional<std::int32_t> SwitchKindOf(std::wstring_view typeName, const SwitchAttributes& switchAttributes);
// What a switch reader does once its fields are taken: normalise, choose the
// kind (kept when no row applies), then clear what the kind rule clears (a
// detector takes no control flags and sits in no box, nor does a thermostat).
void UpdateSwitchKind(std::wstring_view typeName, SwitchAttributes& switchAttributes, std::int32_t& kind);

// A socket outlet's kind: a USB socket, a built-in transformer and a junction
// box first, then by earthing, touch protection and built-in switch.
std::int32_t PlugKind(std::wstring_view plugType, bool builtInTransformer, bool earthed, bool touchProtection,
                      bool builtInSwitch);

// A light point's kind by its type text alone; nothing for any other text.
std::optional<std::int32_t> LightPointKindFromType(std::wstring_view typeName);
// What a light-point reader does once its fields are taken: a connection
// point and an emergency light take their kind from their flag; any other
// type from its text (kept when it names none), and then only a fluorescent
// fitting keeps more than one tube.
void UpdateLightPointKind(std::wstring_view typeName, bool builtInSwitch, bool safetyCircuit, std::int32_t& kind,
                          std::int32_t& tubeCount);

// A fixed appliance's kind; any text outside the table is a general appliance (449).
std::int32_t ApplianceKind(std::wstring_view typeName);

// An alarm or safety device's kind by its type text and option; nothing where
// the type names options and the option is none of them. Any type text
// outside the table is a general alarm component (755).
std::optional<std::int32_t> AlarmKind(std::wstring_view typeName, std::wstring_view option);

// An external component's kind by its type text; a power supply ("Voeding") is
// a home-automation panel's (648) in a panel's supply list, else a box's (540).
std::int32_t ExternalComponentKind(std::wstring_view typeName, bool supply);
// What an external-component reader does once its fields are taken: the
// component's kind, which its contact takes too; an externally controlled
// dimmer switches one pole and has no rated current of its own.
void UpdateExternalComponentKind(std::wstring_view typeName, bool supply, std::int32_t& kind, std::int32_t& contactKind,
                                 std::wstring& contactPoles, std::wstring& ratedCurrent);

// An accessory's kind by its type text and, for a siren, its option; nothing
// for a siren with another option. Any other type text is 531.
std::optional<std::int32_t> AccessoryKind(std::wstring_view typeName, std::wstring_view option);

// A protection device's kind by its type text; any other text is a fuse (431).
std::int32_t ProtectionDeviceKind(std::wstring_view typeName);

// A home-automation module's kind by its type text; nothing for any other text.
std::optional<std::int32_t> SELVModuleKind(std::wstring_view typeName);

} // namespace UpgradeKinds
