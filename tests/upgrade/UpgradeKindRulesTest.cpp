/*
 * Runs tables of Dutch type names, options and flags from older records through the rules that
 * give each a numeric kind, and checks the numbers and corrected values that come back. The direct
 * reader defined first hands its input straight to UpgradeKinds; the typed tests then put the same
 * rows to it and to the readers of two upgrade steps, so one expected answer must hold for all
 * three. Where a rule may find no match, the reader returns the kind it began with, which the rows
 * write as kKept. The closing tests cover a name on which two readers differ, and the number sets
 * that make up the families of kinds.
 */
#include "KindRuleRecords.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace kind_rule_records;
using UpgradeKinds::SwitchAttributes;

namespace kind_rule_records {

// The attributes are copied into the result before the rule runs, because the rule changes them in
// place along with the kind. A Wissel with 3P, shield and pull cord comes back as 1P with the cord
// only and kind 479, while the caller's own attributes stay as they were. A type the rule doesn't
// know, such as "gewoon", leaves both the kind and the attributes alone.
SwitchRead DirectRules::ReadSwitch(const std::wstring& typeName, const SwitchAttributes& attributes) {
    SwitchRead read{kPriorKind, attributes};
    UpgradeKinds::UpdateSwitchKind(typeName, read.attributes, read.kind);
    return read;
}

// No prior kind is needed here, as the rule has a number for whatever it is given. The four flags
// are passed by position, so swapping two of them still compiles and shows up only as a wrong
// number, such as 433 for 435 when earthing and touch protection change places.
std::int32_t DirectRules::ReadPlug(const PlugValues& values) {
    return UpgradeKinds::PlugKind(values.plugType, values.builtInTransformer, values.earthed, values.touchProtection,
                                  values.builtInSwitch);
}

LightPointRead DirectRules::ReadLightPoint(const LightPointValues& values) {
    // The tube count goes in as read and may come back changed: a Spot with 2 tubes returns 1, a
    // TL with 3 keeps 3. Kind and count are settled separately, so an unknown type keeps its prior
    // kind and still has its count set to 1.
    LightPointRead read{kPriorKind, values.tubeCount};
    UpgradeKinds::UpdateLightPointKind(values.typeName, values.builtInSwitch, values.safetyCircuit, read.kind,
                                       read.tubeCount);
    return read;
}

// The rule answers with a plain number and can't report that nothing matched. An unlisted or empty
// name gets the general appliance, 449, so the prior kind plays no part.
std::int32_t DirectRules::ReadAppliance(const std::wstring& typeName) {
    return UpgradeKinds::ApplianceKind(typeName);
}

// An empty result means that the type is known but its option isn't, as for a Sirene without an
// option, and the prior kind then stands. An unknown type is no such case: it gets 755.
std::int32_t DirectRules::ReadAlarm(const std::wstring& typeName, const std::wstring& option) {
    return UpgradeKinds::AlarmKind(typeName, option).value_or(kPriorKind);
}

ExternalRead DirectRules::ReadExternal(const ExternalValues& values) {
    // Both kinds start as the prior one, so a rule that set the component but forgot its contact
    // would show in the result. Poles and rated current start from the record because one type
    // overwrites them: the external dimmer turns 2P and 16A into 1P and an empty current.
    ExternalRead read{kPriorKind, kPriorKind, values.contactPoles, values.ratedCurrent};
    UpgradeKinds::UpdateExternalComponentKind(values.typeName, values.supply, read.kind, read.contactKind,
                                              read.contactPoles, read.ratedCurrent);
    return read;
}

// The prior kind survives only when the rule returns nothing, which the rows show for a Sirene
// without an option. Unknown names get 531 instead.
std::int32_t DirectRules::ReadAccessory(const std::wstring& typeName, const std::wstring& option) {
    return UpgradeKinds::AccessoryKind(typeName, option).value_or(kPriorKind);
}

// An unknown or empty name gives 431, the same number as Smeltzekering, so the result doesn't tell
// the two apart.
std::int32_t DirectRules::ReadProtectionDevice(const std::wstring& typeName) {
    return UpgradeKinds::ProtectionDeviceKind(typeName);
}

// Unlike appliances and protection devices, modules have no fallback number: a name outside the
// table returns nothing, and the prior kind stays.
std::int32_t DirectRules::ReadModule(const std::wstring& typeName) {
    return UpgradeKinds::SELVModuleKind(typeName).value_or(kPriorKind);
}

} // namespace kind_rule_records

namespace {

// Stands in a row for "the rule chose no kind". This works only while kPriorKind is a number that
// no rule gives; otherwise a kept kind and a chosen one would look the same.
constexpr std::int32_t kKept = kPriorKind;

// A switch's attributes; flags names the set ones: w waterproof, p pull cord,
// d delayed opening, s shielded, b in a distribution box, 1 to 5 the control flags.
SwitchAttributes Sw(const std::wstring& poles, const std::wstring& lamp, const std::wstring& mounting,
                    const std::wstring& address, const std::string& flags) {
    SwitchAttributes a;
    a.poles = poles;
    a.statusLamp = lamp;
    a.mounting = mounting;
    a.address = address;
    // Each flag only switches something on, so order and repetition don't matter: "sp" and "ps"
    // build the same attributes.
    for (char c : flags) {
        switch (c) {
        case 'w':
            a.waterproof = true;
            break;
        case 'p':
            a.pullCord = true;
            break;
        case 'd':
            a.delayedOpening = true;
            break;
        case 's':
            a.shielded = true;
            break;
        case 'b':
            a.inDistributionBox = true;
            break;
        default:
            // Every character without a case of its own is taken as a digit from 1 to 5, '1'
            // giving index 0 and '5' index 4. A new flag letter therefore needs its own case
            // above, or it would be used as an index far beyond the control flags.
            a.controls[static_cast<std::size_t>(c - '1')] = true;
            break;
        }
    }
    return a;
}

// Compares field by field so that a failure names the attribute that differs, and goes on to the
// others after a mismatch. An attribute added to SwitchAttributes goes unchecked until it is added
// here too.
void ExpectSameAttributes(const SwitchAttributes& expected, const SwitchAttributes& actual) {
    EXPECT_EQ(expected.poles, actual.poles);
    EXPECT_EQ(expected.statusLamp, actual.statusLamp);
    EXPECT_EQ(expected.mounting, actual.mounting);
    EXPECT_EQ(expected.address, actual.address);
    EXPECT_EQ(expected.waterproof, actual.waterproof);
    EXPECT_EQ(expected.pullCord, actual.pullCord);
    EXPECT_EQ(expected.delayedOpening, actual.delayedOpening);
    EXPECT_EQ(expected.shielded, actual.shielded);
    EXPECT_EQ(expected.inDistributionBox, actual.inDistributionBox);
    EXPECT_EQ(expected.controls, actual.controls);
}

// The fixture holds nothing, because the tests call the readers as static functions through
// TypeParam.
template <typename Records> class KindRules : public ::testing::Test {};

// Every set of records that reads lines by the shared rules.
using RecordSets = ::testing::Types<DirectRules, To18Records, To26KindRecords>;
// Each typed test below is built and run once for every type in the list. A reader added to it
// must offer all nine Read functions, or the tests don't compile.
TYPED_TEST_SUITE(KindRules, RecordSets);

// Both in and out are complete sets of attributes, so a row also pins down what the rule must
// leave untouched, not just what it changes.
struct SwitchCase {
    const char* name;
    std::wstring typeName;
    SwitchAttributes in;
    std::int32_t kind;
    SwitchAttributes out;
};

TYPED_TEST(KindRules, SwitchTypesNormaliseTheirAttributesAndChooseTheKind) {
    const std::wstring in = L"Inbouw";
    // A thermostat is moved from Inbouw to Opbouw and a detector the other way. Their rows start
    // from the opposite mounting where the change has to show.
    const std::wstring op = L"Opbouw";
    // This is the one lamp text that counts as a lamp when a kind is chosen. With 1P it turns an
    // ordinary switch from 476 into 490, while Signalisatielamp leaves it at 476 and is itself
    // kept.
    const std::wstring lamp = L"Verklikkerlamp";
    // For the common types the poles, lamp and cord together pick the number: an ordinary 1P
    // switch is 476 bare, 516 with a cord, 490 with a lamp and 489 with both. Detectors go by
    // address instead: IR gives 625, RF gives 835, and both or none give 834. Rows with many flags
    // set show what a type discards: the shutter switch given "wpdsb1" keeps w, b and 1, and the
    // time switch keeps everything.
    const std::vector<SwitchCase> cases{
        {"ordinary switch", L"Gewoon", Sw(L"1P", L"", in, L"", ""), 476, Sw(L"1P", L"", in, L"", "")},
        {"a signal lamp is no lamp", L"Gewoon", Sw(L"1P", L"Signalisatielamp", in, L"", ""), 476,
         Sw(L"1P", L"Signalisatielamp", in, L"", "")},
        {"ordinary with lamp", L"Gewoon", Sw(L"1P", lamp, in, L"", ""), 490, Sw(L"1P", lamp, in, L"", "")},
        {"ordinary with lamp and cord", L"Gewoon", Sw(L"1P", lamp, in, L"", "p"), 489, Sw(L"1P", lamp, in, L"", "p")},
        {"ordinary with cord", L"Gewoon", Sw(L"1P", L"", in, L"", "p"), 516, Sw(L"1P", L"", in, L"", "p")},
        {"ordinary two poles", L"Gewoon", Sw(L"2P", L"", in, L"", "ws"), 502, Sw(L"2P", L"", in, L"", "ws")},
        {"ordinary three poles lamp cord", L"Gewoon", Sw(L"3P", lamp, in, L"", "p"), 503,
         Sw(L"3P", lamp, in, L"", "p")},
        {"ordinary three poles", L"Gewoon", Sw(L"3P", L"", in, L"", ""), 505, Sw(L"3P", L"", in, L"", "")},
        {"ordinary four poles cord", L"Gewoon", Sw(L"4P", L"", in, L"", "p"), 788, Sw(L"4P", L"", in, L"", "p")},
        {"ordinary four poles lamp", L"Gewoon", Sw(L"4P", lamp, in, L"", ""), 786, Sw(L"4P", lamp, in, L"", "")},
        {"ordinary with unknown poles keeps its kind", L"Gewoon", Sw(L"5P", L"", in, L"", ""), kKept,
         Sw(L"5P", L"", in, L"", "")},
        {"two-way", L"Wissel", Sw(L"1P", L"", in, L"", "12345b"), 480, Sw(L"1P", L"", in, L"", "12345b")},
        {"two-way two poles lamp", L"Wissel", Sw(L"2P", lamp, in, L"", ""), 492, Sw(L"2P", lamp, in, L"", "")},
        {"two-way three poles becomes one pole", L"Wissel", Sw(L"3P", L"", in, L"", "sp"), 479,
         Sw(L"1P", L"", in, L"", "p")},
        {"two-way four poles keeps poles and kind", L"Wissel", Sw(L"4P", L"", in, L"", "s"), kKept,
         Sw(L"4P", L"", in, L"", "s")},
        {"series lamp cord", L"Serie", Sw(L"1P", lamp, in, L"", "p"), 485, Sw(L"1P", lamp, in, L"", "p")},
        {"series two poles", L"Serie", Sw(L"2P", L"", in, L"", ""), 498, Sw(L"2P", L"", in, L"", "")},
        {"cross keeps two poles", L"Kruis", Sw(L"2P", L"", in, L"", ""), 484, Sw(L"2P", L"", in, L"", "")},
        {"cross three poles", L"Kruis", Sw(L"3P", lamp, in, L"", "ps"), 481, Sw(L"1P", lamp, in, L"", "p")},
        {"cross lamp", L"Kruis", Sw(L"1P", lamp, in, L"", ""), 482, Sw(L"1P", lamp, in, L"", "")},
        {"cross cord", L"Kruis", Sw(L"1P", L"", in, L"", "p"), 483, Sw(L"1P", L"", in, L"", "p")},
        {"dimmer loses cord and shield", L"Dimmer", Sw(L"2P", lamp, in, L"", "psw"), 514,
         Sw(L"1P", lamp, in, L"", "w")},
        {"dimmer without lamp", L"Dimmer", Sw(L"1P", L"", in, L"", ""), 515, Sw(L"1P", L"", in, L"", "")},
        {"push button keeps its shield", L"Drukknop", Sw(L"2P", lamp, in, L"", "sp"), 508,
         Sw(L"1P", lamp, in, L"", "s")},
        {"shielded push button", L"Drukknop", Sw(L"1P", L"", in, L"", "s"), 509, Sw(L"1P", L"", in, L"", "s")},
        {"push button with lamp", L"Drukknop", Sw(L"1P", lamp, in, L"", ""), 507, Sw(L"1P", lamp, in, L"", "")},
        {"push button", L"Drukknop", Sw(L"1P", L"", in, L"", "12"), 510, Sw(L"1P", L"", in, L"", "12")},
        {"thermostat goes on the surface", L"Thermostaat", Sw(L"2P", lamp, in, L"IR", "wpdsb13"), 530,
         Sw(L"1P", L"", op, L"IR", "13")},
        {"infrared detector", L"Melder", Sw(L"2P", lamp, op, L"IR", "wpdsb12345"), 625, Sw(L"1P", L"", in, L"IR", "")},
        {"radio detector", L"Melder", Sw(L"1P", L"", in, L"RF", "3"), 835, Sw(L"1P", L"", in, L"RF", "")},
        {"detector of both kinds", L"Melder", Sw(L"1P", L"", in, L"IR+RF", ""), 834, Sw(L"1P", L"", in, L"IR+RF", "")},
        {"detector without address", L"Melder", Sw(L"1P", L"", in, L"", "b"), 834, Sw(L"1P", L"", in, L"", "")},
        {"shutter switch", L"Rolluikschakelaar", Sw(L"2P", lamp, in, L"", "wpdsb1"), 627,
         Sw(L"1P", L"", in, L"", "wb1")},
        {"time switch keeps everything", L"Schakelklok", Sw(L"3P", lamp, op, L"", "wpdsb"), 641,
         Sw(L"3P", lamp, op, L"", "wpdsb")},
        {"load-break disconnector", L"Lastscheider", Sw(L"4P", L"", in, L"", "b"), 800, Sw(L"4P", L"", in, L"", "b")},
        {"load-break switch", L"Lastschakelaar", Sw(L"1P", L"", in, L"", ""), 799, Sw(L"1P", L"", in, L"", "")},
        {"disconnector", L"Scheider", Sw(L"1P", L"", in, L"", ""), 798, Sw(L"1P", L"", in, L"", "")},
        {"dimmer of an internal control circuit", L"Dimmer Int. Stuurkring", Sw(L"1P", L"", in, L"", ""), 813,
         Sw(L"1P", L"", in, L"", "")},
        {"type in other case keeps its kind", L"gewoon", Sw(L"1P", L"", in, L"", "p"), kKept,
         Sw(L"1P", L"", in, L"", "p")},
        {"empty type keeps its kind", L"", Sw(L"3P", lamp, in, L"", "s"), kKept, Sw(L"3P", lamp, in, L"", "s")},
    };
    for (const SwitchCase& c : cases) {
        // The checks don't stop at a failure, and those in ExpectSameAttributes report a line
        // shared by all rows, so only this trace tells which row went wrong.
        SCOPED_TRACE(c.name);
        const SwitchRead read = TypeParam::ReadSwitch(c.typeName, c.in);
        EXPECT_EQ(c.kind, read.kind);
        ExpectSameAttributes(c.out, read.attributes);
    }
}

TYPED_TEST(KindRules, SocketOutletKinds) {
    struct Case {
        const char* name;
        PlugValues values;
        std::int32_t kind;
    };
    // After the type come transformer, earthed, touch protection and switch. The rows fix the
    // order of the questions: USB first, then the transformer, then the junction box, so a
    // Verbindingsdoos with a transformer is 437 and not 475. What remains is an ordinary socket,
    // whatever its name, and the last three flags give it one of eight numbers.
    const std::vector<Case> cases{
        {"USB whatever the flags", {L"USB", true, false, false, true}, 523},
        {"usb in lower case is an ordinary socket", {L"usb", false, true, true, false}, 406},
        {"transformer before junction box", {L"Verbindingsdoos", true, true, true, false}, 437},
        {"junction box", {L"Verbindingsdoos", false, true, true, true}, 475},
        {"earthed, protected", {L"Contactdoos", false, true, true, false}, 406},
        {"earthed, protected, switch", {L"Contactdoos", false, true, true, true}, 436},
        {"earthed", {L"Contactdoos", false, true, false, false}, 435},
        {"earthed, switch", {L"Contactdoos", false, true, false, true}, 439},
        {"protected", {L"Contactdoos", false, false, true, false}, 433},
        {"protected, switch", {L"Contactdoos", false, false, true, true}, 440},
        {"bare", {L"Contactdoos", false, false, false, false}, 434},
        {"bare, switch", {L"", false, false, false, true}, 438},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.kind, TypeParam::ReadPlug(c.values));
    }
}

TYPED_TEST(KindRules, LightPointKindsAndTubeCounts) {
    struct Case {
        const char* name;
        LightPointValues values;
        LightPointRead read;
    };
    // The two flags are the built-in switch and the safety circuit. Aansluitpunt looks at the
    // first (420 or 407), Nood at the second (422 or 421), and Wand at neither.
    const std::vector<Case> cases{
        {"connection point with switch", {L"Aansluitpunt", true, false, 3}, {420, 3}},
        {"connection point", {L"Aansluitpunt", false, true, 3}, {407, 3}},
        {"emergency light on a safety circuit", {L"Nood", true, true, 2}, {422, 2}},
        {"autonomous emergency light", {L"Nood", true, false, 2}, {421, 2}},
        {"wall light", {L"Wand", true, true, 2}, {405, 1}},
        {"spot loses its tubes", {L"Spot", false, false, 2}, {412, 1}},
        {"LED", {L"LED", false, false, 1}, {721, 1}},
        {"fluorescent keeps its tubes", {L"TL", false, false, 3}, {414, 3}},
        {"led in lower case keeps the kind", {L"led", false, false, 4}, {kKept, 1}},
        {"unknown type keeps the kind", {L"Kroonluchter", false, false, 2}, {kKept, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LightPointRead read = TypeParam::ReadLightPoint(c.values);
        EXPECT_EQ(c.read.kind, read.kind);
        EXPECT_EQ(c.read.tubeCount, read.tubeCount);
    }
}

TYPED_TEST(KindRules, ApplianceKinds) {
    // Names are matched whole and by case: Boiler is 442 but "Boiler met Accumulatie" is 443, and
    // "koelkast" falls to 449 where Koelkast is 458.
    const std::vector<std::pair<std::wstring, std::int32_t>> cases{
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
        {L"koelkast", 449},
        {L"Algemeen Toestel", 449},
        {L"", 449},
    };
    for (const auto& [typeName, kind] : cases) {
        // Narrowing character by character is enough for the message, since the names in these
        // tables are plain ASCII.
        EXPECT_EQ(kind, TypeParam::ReadAppliance(typeName)) << std::string(typeName.begin(), typeName.end());
    }
}

TYPED_TEST(KindRules, AlarmKindsByTypeAndOption) {
    struct Case {
        std::wstring typeName;
        std::wstring option;
        std::int32_t kind;
    };
    // The type is looked up before the option. An empty type gives 755 even with the option Rook,
    // whereas a Detector with "rook" is a known type with an unknown option and keeps its kind.
    // Types without variants ignore the option, as Alarmcentrale does with "whatever".
    const std::vector<Case> cases{
        {L"Alarmcentrale", L"whatever", 746},
        {L"Cameracentrale", L"", 763},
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
        {L"Detector", L"rook", kKept},
        {L"Sirene", L"Zonder Flikkerlicht", 762},
        {L"Sirene", L"Met Flikkerlicht", 774},
        {L"Sirene", L"", kKept},
        {L"Camera", L"Bullet", 748},
        {L"Camera", L"Bullet PTZ", 775},
        {L"Camera", L"Dome", 776},
        {L"Camera", L"Dome PTZ", 777},
        {L"Camera", L"", kKept},
        {L"GSM Module", L"", 751},
        {L"Batterij", L"", 747},
        {L"Klavier", L"Met Display", 752},
        {L"Klavier", L"Zonder Display", 778},
        {L"Klavier", L"Touch", kKept},
        {L"Noodknop", L"", 754},
        {L"Herhalingsbord", L"", 760},
        {L"Alarmdrukknop", L"", 756},
        {L"Brandcentrale", L"", 759},
        {L"Brandhaspel", L"", 758},
        {L"Blusapparaat", L"", 757},
        {L"Vluchtweg", L"Rechts", 761},
        {L"Vluchtweg", L"Links", 781},
        {L"Vluchtweg", L"Omhoog", 780},
        {L"Vluchtweg", L"Omlaag", 779},
        {L"Vluchtweg", L"", kKept},
        {L"IO Module", L"", 783},
        {L"alarmcentrale", L"", 755},
        {L"Algemeen Alarm", L"", 755},
        {L"", L"Rook", 755},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typeName.begin(), c.typeName.end()) + " / " +
                     std::string(c.option.begin(), c.option.end()));
        EXPECT_EQ(c.kind, TypeParam::ReadAlarm(c.typeName, c.option));
    }
}

TYPED_TEST(KindRules, ExternalComponentKindsReachTheContact) {
    struct Case {
        const char* name;
        ExternalValues values;
        ExternalRead read;
    };
    // The flag after the name is the supply flag, and it matters only for Voeding: 540 without it,
    // 648 with it. A Contactor with the flag set is still 635.
    const std::vector<Case> cases{
        {"controller", {L"Controller", false, L"2P", L"16A"}, {537, 537, L"2P", L"16A"}},
        {"supply of a box", {L"Voeding", false, L"1P", L""}, {540, 540, L"1P", L""}},
        {"supply of a panel", {L"Voeding", true, L"1P", L""}, {648, 648, L"1P", L""}},
        {"impulse switch", {L"Impulsschakelaar", false, L"2P", L"10A"}, {630, 630, L"2P", L"10A"}},
        {"contactor", {L"Contactor", true, L"4P", L""}, {635, 635, L"4P", L""}},
        {"time switch", {L"Tijdschakelaar", false, L"", L""}, {636, 636, L"", L""}},
        {"dimmer of an external control circuit",
         {L"Dimmer Ext. Stuurking", false, L"2P", L"16A"},
         {637, 637, L"1P", L""}},
        {"controller in other case", {L"controller", false, L"2P", L""}, {533, 533, L"2P", L""}},
        {"general component", {L"Component (Algemeen)", true, L"", L"6A"}, {533, 533, L"", L"6A"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ExternalRead read = TypeParam::ReadExternal(c.values);
        EXPECT_EQ(c.read.kind, read.kind);
        EXPECT_EQ(c.read.contactKind, read.contactKind);
        EXPECT_EQ(c.read.contactPoles, read.contactPoles);
        EXPECT_EQ(c.read.ratedCurrent, read.ratedCurrent);
    }
}

TYPED_TEST(KindRules, AccessoryKindsByTypeAndSirenOption) {
    struct Case {
        std::wstring typeName;
        std::wstring option;
        std::int32_t kind;
    };
    // Names aren't trimmed, so "Deurbel " with a trailing space gets the fallback 531. Tellerkast
    // and "kWh Teller" share 534, so the kind alone can't give the old name back.
    const std::vector<Case> cases{
        {L"Deurbel", L"", 524},
        {L"Laadpaal", L"", 723},
        {L"Slot", L"", 526},
        {L"Klok", L"", 529},
        {L"Tellerkast", L"", 534},
        {L"kWh Teller", L"", 534},
        {L"Aardingsonderbreker", L"", 720},
        {L"Transfo", L"230V", 796},
        {L"Sirene", L"Zonder Flikkerlicht", 823},
        {L"Sirene", L"Met Flikkerlicht", 822},
        {L"Sirene", L"", kKept},
        {L"Intercom", L"", 819},
        {L"Luidspreker", L"", 820},
        {L"Aftakdoos", L"", 845},
        {L"Deurbel ", L"", 531},
        {L"", L"", 531},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typeName.begin(), c.typeName.end()));
        EXPECT_EQ(c.kind, TypeParam::ReadAccessory(c.typeName, c.option));
    }
}

TYPED_TEST(KindRules, ProtectionDeviceAndModuleKinds) {
    const std::vector<std::pair<std::wstring, std::int32_t>> devices{
        {L"Automatische Schakelaar", 432},
        {L"Verliesstroomschakelaar", 430},
        {L"Overspanningsbeveiliging", 706},
        {L"Smeltzekering", 431},
        {L"", 431},
        {L"automatische schakelaar", 431},
    };
    for (const auto& [typeName, kind] : devices) {
        EXPECT_EQ(kind, TypeParam::ReadProtectionDevice(typeName)) << std::string(typeName.begin(), typeName.end());
    }
    const std::vector<std::pair<std::wstring, std::int32_t>> modules{
        {L"Rolluikmodule", 645}, {L"Ventielsturing", 649},    {L"Dimmermodule", 672}, {L"Relaismodule", 653},
        {L"Inputmodule", 656},   {L"DALIGateway", 659},       {L"Gateway", 662},      {L"0-10V/1-10V Stuurmodule", 666},
        {L"Server/PC", 669},     {L"Module (Algemeen)", 811}, {L"", kKept},
    };
    for (const auto& [typeName, kind] : modules) {
        EXPECT_EQ(kind, TypeParam::ReadModule(typeName)) << std::string(typeName.begin(), typeName.end());
    }
}

// The name the step to 18 gives the general module is no row of the shared
// table: a step that reads it (the step to 26) knows it itself.
TEST(KindRules, TheRenamedGeneralModuleIsLeftToTheStepsThatReadIt) {
    // A plain test, because the typed ones demand the same answer from every reader. Adding the
    // name to the shared table would make the first check fail.
    EXPECT_EQ(kKept, DirectRules::ReadModule(L"Algemeen Module"));
    EXPECT_EQ(811, To26KindRecords::ReadModule(L"Algemeen Module"));
}

TEST(KindSets, FamiliesHoldExactlyTheirKinds) {
    using namespace UpgradeKinds;
    // The plug numbers aren't one unbroken range, so the refused values sit close to the accepted
    // ones: 474 and 476 on either side of 475, and 522 just below 523.
    for (std::int32_t kind : {406, 433, 437, 440, 475, 523}) {
        EXPECT_TRUE(IsPlugKind(kind)) << kind;
    }
    for (std::int32_t kind : {405, 432, 441, 474, 476, 522}) {
        EXPECT_FALSE(IsPlugKind(kind)) << kind;
    }
    for (std::int32_t kind : {430, 431, 432, 706}) {
        EXPECT_TRUE(IsProtectionKind(kind)) << kind;
    }
    EXPECT_FALSE(IsProtectionKind(429));
    EXPECT_FALSE(IsProtectionKind(433));
    // Accepted and refused numbers meet at the edges of each run: 510 is in and 511 out, 513 out
    // and 514 in, 788 in and 789 out. A range check that is one too wide or too narrow fails here.
    for (std::int32_t kind : {476, 510, 514, 516, 530, 625, 627, 641, 785, 788, 798, 800, 813, 834, 835}) {
        EXPECT_TRUE(IsSwitchKind(kind)) << kind;
    }
    for (std::int32_t kind : {0, 475, 511, 513, 517, 529, 531, 626, 640, 784, 789, 797, 801, 812, 833, 836}) {
        EXPECT_FALSE(IsSwitchKind(kind)) << kind;
    }
    // Being a switch isn't enough to be a manual one: 507, the push button with a lamp, and 798,
    // the disconnector, are both refused.
    EXPECT_TRUE(IsManualSwitchKind(506));
    EXPECT_FALSE(IsManualSwitchKind(507));
    EXPECT_TRUE(IsManualSwitchKind(787));
    EXPECT_FALSE(IsManualSwitchKind(798));
    EXPECT_TRUE(IsDisconnectorKind(799));
    EXPECT_FALSE(IsDisconnectorKind(801));
    // These are the ten numbers the module table above gives out. 648 lies among them but belongs
    // to the supply of a panel, an external component, so a plain range from 645 to 672 would be
    // wrong.
    for (std::int32_t kind : {645, 649, 653, 656, 659, 662, 666, 669, 672, 811}) {
        EXPECT_TRUE(IsSELVModuleKind(kind)) << kind;
    }
    EXPECT_FALSE(IsSELVModuleKind(648));
    // The same eight numbers as in the external component rows. Among the refused ones, 534 is an
    // accessory and 656 a module.
    for (std::int32_t kind : {533, 537, 540, 630, 635, 636, 637, 648}) {
        EXPECT_TRUE(IsExternalElementKind(kind)) << kind;
    }
    for (std::int32_t kind : {534, 538, 631, 638, 647, 656}) {
        EXPECT_FALSE(IsExternalElementKind(kind)) << kind;
    }
}

} // namespace
