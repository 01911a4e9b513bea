/*
 * Turns a switch's saved text line into an object and writes it back in the newer field layout.
 * Reading fills the members in field order, then derives the numeric kind from the type, poles,
 * lamp, cord and shielding through the tables below. That kind in turn decides which prefix a
 * label gets, so the derivation has to run before the label is touched. Writing uses the members
 * as they stand by then, including the links between switches set after reading.
 */
#include "upgrade/to13/Switch.h"

#include "model/ElementLine.h"

#include <array>
#include <optional>

namespace TranslateTo12Data {
namespace {

// The kinds of a switch family by lamp and pull cord, in the order: lamp and
// pull cord, lamp alone, pull cord alone, neither.
using LampCordKinds = std::array<std::int32_t, 4>;

struct PolesRow {
    std::wstring_view type;
    std::wstring_view poles;
    LampCordKinds kinds;
};

// The numbers follow no fixed offset, so they are listed: for "Gewoon" 3P, cord alone is 506 and
// neither is 505, while for 1P they are 516 and 476.
constexpr std::array<PolesRow, 8> kByPoles{{
    {L"Gewoon", L"1P", {489, 490, 516, 476}},
    {L"Gewoon", L"2P", {499, 500, 501, 502}},
    {L"Gewoon", L"3P", {503, 504, 506, 505}},
    {L"Gewoon", L"4P", {785, 786, 788, 787}},
    {L"Wissel", L"1P", {477, 478, 479, 480}},
    {L"Wissel", L"2P", {491, 492, 493, 494}},
    {L"Serie", L"1P", {485, 486, 487, 488}},
    {L"Serie", L"2P", {495, 496, 497, 498}},
}};
constexpr LampCordKinds kCrossKinds{481, 482, 483, 484};

struct TypeKind {
    std::wstring_view type;
    std::int32_t kind;
};

constexpr std::array<TypeKind, 8> kByType{{
    {L"Bewegingsmelder", 625},
    {L"Rolluikschakelaar", 627},
    {L"Thermostaat", 530},
    {L"Schakelklok", 641},
    {L"Lastscheider", 800},
    {L"Lastschakelaar", 799},
    {L"Scheider", 798},
    {L"Dimmer Int. Stuurkring", 813},
}};

std::int32_t ByLampAndCord(const LampCordKinds& kinds, bool lamp, bool pullCord) {
    if (lamp) {
        return pullCord ? kinds[0] : kinds[1];
    }
    return pullCord ? kinds[2] : kinds[3];
}

// The kinds of the box switches, whose labels carry their kind's prefix.
constexpr std::int32_t kTimeSwitch = 641;
// This number, like the time switch's and the disconnectors', also stands in `kByType`; a change
// there must be made here too, or the label keeps its old prefix.
constexpr std::int32_t kInternalDimmer = 813;
constexpr std::size_t kMaxBoxSwitchLabel = 10;

bool IsDisconnector(std::int32_t kind) {
    return kind == 798 || kind == 799 || kind == 800;
}

// Drops an old prefix and puts the new one in front. A label that carries
// the new prefix already keeps it, though it begins with the old one too
// ("MSC5" is no "MS" label to become "MSCC5").
void Reprefix(std::wstring& label, std::wstring_view oldPrefix, std::wstring_view newPrefix) {
    if (label.starts_with(newPrefix)) {
        return;
    }
    // "MS5" loses "MS" and becomes "MSC5"; a plain "5" becomes "MSC5" as well, and an empty label
    // becomes the bare prefix.
    if (!oldPrefix.empty() && label.starts_with(oldPrefix)) {
        label.erase(0, oldPrefix.size());
    }
    // Checked again because the erase can uncover the new prefix: "MSMSC5" is already "MSC5" here.
    if (!label.starts_with(newPrefix)) {
        label.insert(0, newPrefix);
    }
}

// The separator goes in front, so the field written before a flag must not end with one.
void AppendFlag(std::wstring& line, bool flag) {
    line += flag ? L";true" : L";false";
}

} // namespace

void Switch::ReadLine(std::wstring_view& line, std::int32_t& counter) {
    x1 = TakeLineNumber(line);
    y1 = TakeLineNumber(line);
    x2 = TakeLineNumber(line);
    y2 = TakeLineNumber(line);
    TakeText(line, outputCount);
    TakeText(line, switchPoles);
    TakeText(line, links);
    TakeText(line, typeName);
    TakeText(line, mounting);
    TakeText(line, statusLamp);
    TakeText(line, label);
    TakeText(line, make);
    TakeText(line, model);
    // Takes the field after the model and drops it, which keeps the later fields in step.
    TakeLineField(line);
    TakeText(line, switchCurrent);
    shielded = TakeLeadingFlag(line);
    SetLinked(TakeLeadingFlag(line));
    delayedOpening = TakeLeadingFlag(line);
    waterproof = TakeLeadingFlag(line);
    pullCord = TakeLeadingFlag(line);

    // Needs the type, poles, lamp, shielding and cord, so it follows the last field.
    SetKindFromType();
    TakeElementId(counter);
    if (typeName == L"Bewegingsmelder") {
        address = L"IR";
    } else {
        address.clear();
    }
    // A switch of several outputs gets its id list when the fix-ups split it.
    if (outputCount == L"1") {
        idList = Token();
    }
    if (kind == kTimeSwitch) {
        Reprefix(label, L"SK", L"SCK");
    } else if (IsDisconnector(kind)) {
        Reprefix(label, L"MS", L"MSC");
    } else if (kind == kInternalDimmer) {
        Reprefix(label, {}, L"DIS");
    }
    // The prefix counts towards the limit: "MS12345678" grows to "MSC12345678" and is cut to
    // "MSC1234567". Without the size test, `resize` would pad shorter labels with null characters.
    if ((kind == kTimeSwitch || IsDisconnector(kind) || kind == kInternalDimmer) && label.size() > kMaxBoxSwitchLabel) {
        label.resize(kMaxBoxSwitchLabel);
    }
}

void Switch::WriteLine(std::wstring& line) const {
    AppendBaseNumbers(line);
    line += L';';
    for (const std::wstring* text : {&idList, &switchPoles, &typeName, &mounting, &statusLamp, &label, &make, &model,
                                     &switchCurrent, &switchedBy}) {
        AppendLineText(line, *text);
    }
    line += address;
    AppendFlag(line, shielded);
    AppendFlag(line, delayedOpening);
    AppendFlag(line, waterproof);
    for (int i = 0; i < 6; ++i) {
        AppendFlag(line, false);
    }
    AppendFlag(line, pullCord);
    line += L";\n";
}

void Switch::SetKindFromType() {
    // Any other text, empty included, counts as no lamp.
    const bool lamp = statusLamp == L"Verklikkerlamp";
    for (const PolesRow& row : kByPoles) {
        if (row.type == typeName && row.poles == switchPoles) {
            kind = ByLampAndCord(row.kinds, lamp, pullCord);
            return;
        }
    }
    // Poles play no part from here on, and a push button ignores its cord too.
    if (typeName == L"Kruis") {
        kind = ByLampAndCord(kCrossKinds, lamp, pullCord);
    } else if (typeName == L"Dimmer") {
        kind = lamp ? 514 : 515;
    } else if (typeName == L"Drukknop") {
        if (shielded) {
            kind = lamp ? 508 : 509;
        } else {
            kind = lamp ? 507 : 510;
        }
    } else {
        for (const TypeKind& row : kByType) {
            if (row.type == typeName) {
                kind = row.kind;
            }
        }
    }
}

} // namespace TranslateTo12Data
