/*
 * Reads one pre-11 switch line into converted values and a kind number, writes it back, and
 * replaces link lists for the step's fix-ups. Reading runs in a fixed order: the fields up to the
 * type name are taken and converted, the remaining fields follow, then the type's own values are
 * forced before the kind is looked up. The kind is not part of the line; it follows from type,
 * poles, lamp and flags through the tables here. A switch with several outputs holds its links per
 * output, as in "1::a_2::b_".
 */
#include "upgrade/to11/Switch.h"

#include "model/ElementLine.h"

#include <array>
#include <optional>
#include <utility>

namespace TranslateTo11Data {
namespace {

constexpr std::int32_t kBlindSwitch = 627;

// Kinds by status lamp and pull cord, in the rows yes/yes, yes/no, no/yes, no/no.
std::size_t Row(bool lamp, bool pullCord) {
    // A pull cord without a lamp gives 2 + 0 = 2, a lamp without a cord 0 + 1 = 1. The kind tables
    // below rely on this row order.
    return (lamp ? 0 : 2) + (pullCord ? 0 : 1);
}

// The column of a pole text among "1P" to "4P"; none for another text.
std::optional<std::size_t> PoleColumn(std::wstring_view poles) {
    // The index is the column in the kind tables, so "3P" gives 2. The comparison is exact: an old
    // name such as "Driepolig" has a column only after its conversion to "3P".
    static constexpr std::array<std::wstring_view, 4> kPoles{L"1P", L"2P", L"3P", L"4P"};
    for (std::size_t i = 0; i < kPoles.size(); ++i) {
        if (poles == kPoles[i]) {
            return i;
        }
    }
    return std::nullopt;
}

// Indexed by row, then pole column: no lamp, no pull cord and "2P" is row 3, column 1, thus 502.
constexpr std::int32_t kPlainKinds[4][4] = {
    {489, 499, 503, 785},
    {490, 500, 504, 786},
    {516, 501, 506, 788},
    {476, 502, 505, 787},
};
// Two-way ("Wissel") and series ("Serie") switches, one and two poles.
constexpr std::int32_t kTwoWayKinds[4][2] = {{477, 491}, {478, 492}, {479, 493}, {480, 494}};
// With only two columns, the pole column must be checked to be below 2 before it is used here.
constexpr std::int32_t kSeriesKinds[4][2] = {{485, 495}, {486, 496}, {487, 497}, {488, 498}};
// Cross switches ("Kruis") have one kind per row, whatever their poles.
constexpr std::int32_t kCrossKinds[4] = {481, 482, 483, 484};

// The switch kinds of older data, apart from the shared switch rules: the
// detector is still a "Bewegingsmelder", and a push button is linked by type.
constexpr std::pair<std::wstring_view, std::int32_t> kSingleKinds[] = {
    {L"Bewegingsmelder", 625}, {L"Rolluikschakelaar", 627}, {L"Thermostaat", 530}, {L"Schakelklok", 641},
    {L"Lastscheider", 800},    {L"Lastschakelaar", 799},    {L"Scheider", 798},    {L"Dimmer Int. Stuurkring", 813},
};

// These four types are moved onto the grid when read. "Dimmer Int. Stuurkring" is not among them
// and keeps its coordinates.
bool IsBoxSwitchType(std::wstring_view type) {
    return type == L"Lastscheider" || type == L"Lastschakelaar" || type == L"Scheider" || type == L"Schakelklok";
}

// The ";" goes in front of the flag, so the text before it must not have been ended yet.
void AppendFlag(std::wstring& line, bool flag) {
    line += flag ? L";true" : L";false";
}

} // namespace

// Takes the fields strictly in line order, each call shortening the view; a call left out or
// swapped would shift every field after it.
void Switch::ReadLine(std::wstring_view& line, std::int32_t& counter) {
    x1 = TakeLineNumber(line);
    y1 = TakeLineNumber(line);
    x2 = TakeLineNumber(line);
    y2 = TakeLineNumber(line);
    outputCount = TakeLineText(line);
    poles = TakeLineText(line);
    links = TakeLineText(line);
    typeName = TakeLineText(line);
    // Works only on fields already read, and has to run before the shielded field further on,
    // because it decides how that field is taken.
    const ShieldedMode mode = ConvertOldValues();
    mounting = TakeLineText(line);
    statusLamp = TakeLineText(line);
    // "Neen" is kept as an empty text, the same value NormalizeForType gives to types without a
    // lamp.
    if (statusLamp == L"Neen") {
        statusLamp.clear();
    }
    label = TakeLineText(line);
    make = TakeLineText(line);
    model = TakeLineText(line);
    // The old text is dropped, but its field is still taken so that the later ones stay in place.
    spareText.clear();
    TakeLineField(line);
    current = TakeLineText(line);
    // Taken from the line in every mode, even when the mode overrules it; otherwise the linked
    // flag would be read from this field.
    const bool shieldedField = TakeLeadingFlag(line);
    shielded = mode == ShieldedMode::Set ? true : mode == ShieldedMode::Clear ? false : shieldedField;
    SetLinked(TakeLeadingFlag(line));
    delayedOpening = TakeLeadingFlag(line);
    waterproof = TakeLeadingFlag(line);
    pullCord = TakeLeadingFlag(line);
    // Comes after all the flags: the kind depends on pull cord and shielding, and the type may
    // overrule the linked flag just read, as "Drukknop" does.
    SetKindFromType();
    TakeRunningNumber(counter);
}

// The order of the steps counts: links get their output numbers before outputs are removed by
// number, and "polig" is looked for before the old pole names are replaced.
Switch::ShieldedMode Switch::ConvertOldValues() {
    // One token per output in output order, an empty token for an output
    // without a link; a last part without "_" is one more token.
    if (outputCount != L"1" && links.find(L"::") == std::wstring::npos && links.find(L'_') != std::wstring::npos) {
        // With "a__c_", the token "a_" becomes "1::a_", the lone "_" uses up number 2, and "c_"
        // becomes "3::c_". Links that already hold "::" never get here, so they are not numbered
        // twice.
        std::wstring_view old = links;
        std::wstring rebuilt;
        std::int32_t n = 1;
        while (!old.empty()) {
            if (old.front() == L'_') {
                old.remove_prefix(1);
            } else {
                const std::size_t end = old.find(L'_');
                const std::wstring_view token = end == std::wstring_view::npos ? old : old.substr(0, end + 1);
                rebuilt += NumberText(n);
                rebuilt += L"::";
                rebuilt += token;
                old.remove_prefix(token.size());
            }
            ++n;
        }
        links = std::move(rebuilt);
    }
    if (typeName == L"2-in-1") {
        typeName = L"Serie";
    }
    ShieldedMode mode = ShieldedMode::Read;
    // The shielded push button stops being a type of its own and becomes a "Drukknop" with the
    // flag set. For other types, an old pole name such as "Enkelpolig" means the shielded field is
    // ignored and the flag cleared.
    if (typeName == L"Drukknop met Afscherming") {
        typeName = L"Drukknop";
        mode = ShieldedMode::Set;
    } else if (poles.find(L"polig") != std::wstring::npos) {
        mode = ShieldedMode::Clear;
    }
    // These two types keep only output 1. With a count of 2, "1::a_2::b_" loses the entry of
    // output 2, then the "1::" is cut off, which leaves "a_", the plain form of a single-output
    // switch.
    if (outputCount != L"1" && (typeName == L"Gewoon" || typeName == L"Schakelklok")) {
        const std::int32_t count = OutputCountValue();
        for (std::int32_t k = 2; k <= count; ++k) {
            RemoveOutputLinks(NumberText(k));
        }
        outputCount = L"1";
        if (const std::size_t entry = links.find(L"::"); entry != std::wstring::npos) {
            links.erase(0, entry + 2);
        }
    }
    if (poles == L"Enkelpolig") {
        poles = L"1P";
    } else if (poles == L"Dubbelpolig") {
        poles = L"2P";
    } else if (poles == L"Driepolig") {
        poles = L"3P";
    }
    if (IsBoxSwitchType(typeName)) {
        // The end point follows the start: if the snap moves x1 from 103 to 100, an x2 of 143
        // becomes 140 and the length stays the same. Setting y2 to y1 keeps both ends level.
        const std::int32_t oldX = x1;
        SnapToGrid();
        // The shift wraps at 32 bits as the stored numbers' own arithmetic did.
        x2 = static_cast<std::int32_t>(static_cast<std::uint32_t>(x2) + static_cast<std::uint32_t>(x1 - oldX));
        y2 = y1;
    }
    return mode;
}

// Must run before the kind is looked up, since it changes values the tables are indexed by:
// "Wissel" with "3P" has no column there and is turned into "1P" first.
void Switch::NormalizeForType() {
    if ((typeName == L"Wissel" || typeName == L"Kruis" || typeName == L"Serie") && poles == L"3P") {
        poles = L"1P";
        shielded = false;
    } else if (typeName == L"Dimmer" || typeName == L"Drukknop") {
        poles = L"1P";
        pullCord = false;
        // A push button keeps its shielded flag, which helps to pick its kind, and is forced to be
        // linked. A dimmer loses the flag and keeps its linked state.
        if (typeName == L"Drukknop") {
            SetLinked(true);
        } else {
            shielded = false;
        }
    } else if (typeName == L"Thermostaat" || typeName == L"Bewegingsmelder") {
        poles = L"1P";
        waterproof = false;
        pullCord = false;
        delayedOpening = false;
        shielded = false;
        statusLamp.clear();
        // Only the thermostat has its linked state overruled here; a detector keeps the one from
        // the line.
        if (typeName == L"Thermostaat") {
            SetLinked(false);
            mounting = L"Opbouw";
        } else {
            mounting = L"Inbouw";
        }
    } else if (typeName == L"Rolluikschakelaar") {
        poles = L"1P";
        pullCord = false;
        delayedOpening = false;
        statusLamp.clear();
        SetLinked(true);
        shielded = false;
    }
}

// A combination without an entry leaves the kind as it was, for example "Gewoon" with a pole text
// outside "1P" to "4P".
void Switch::SetKindFromType() {
    NormalizeForType();
    const bool lamp = statusLamp == L"Verklikkerlamp";
    const std::size_t row = Row(lamp, pullCord);
    const std::optional<std::size_t> column = PoleColumn(poles);
    if (typeName == L"Gewoon") {
        if (column) {
            kind = kPlainKinds[row][*column];
        }
    } else if (typeName == L"Wissel" || typeName == L"Serie") {
        if (column && *column < 2) {
            kind = typeName == L"Wissel" ? kTwoWayKinds[row][*column] : kSeriesKinds[row][*column];
        }
    } else if (typeName == L"Kruis") {
        kind = kCrossKinds[row];
    } else if (typeName == L"Drukknop") {
        kind = shielded ? (lamp ? 508 : 509) : (lamp ? 507 : 510);
    } else if (typeName == L"Dimmer") {
        kind = lamp ? 514 : 515;
    } else {
        for (const auto& [type, single] : kSingleKinds) {
            if (typeName == type) {
                kind = single;
            }
        }
    }
}

// Adds to the text it is given, in the field order of ReadLine, so the two must change together.
// The kind is not written and has to be worked out again at the next read.
void Switch::WriteLine(std::wstring& line) const {
    AppendLineNumber(line, x1);
    AppendLineNumber(line, y1);
    AppendLineNumber(line, x2);
    AppendLineNumber(line, y2);
    for (const std::wstring* text :
         {&outputCount, &poles, &links, &typeName, &mounting, &statusLamp, &label, &make, &model, &spareText}) {
        AppendLineText(line, *text);
    }
    // The current ends without its ";": each flag brings its own in front.
    AppendLineText(line, current);
    line.pop_back();
    AppendFlag(line, shielded);
    AppendFlag(line, IsLinked());
    AppendFlag(line, delayedOpening);
    AppendFlag(line, waterproof);
    AppendFlag(line, pullCord);
    line += L";\n";
}

void Switch::ReplaceLinks(std::wstring newLinks, std::wstring_view item, const std::wstring& oldLinks,
                          bool blindsOnly) {
    if ((kind == kBlindSwitch) != blindsOnly) {
        return;
    }
    // Empty old links are left out of the comparison; otherwise every output without links would
    // match.
    auto matches = [&](const std::wstring& text) {
        return HasLinkToken(text, item, false) || (!oldLinks.empty() && text == oldLinks);
    };
    // A single-output switch holds its links without an output number, so the whole text is tested
    // and replaced.
    if (outputCount == L"1") {
        if (matches(links)) {
            if (links != newLinks) {
                MergeLinks(links, newLinks);
            }
            links = newLinks;
            SetLinked(true);
        }
        return;
    }
    const std::int32_t count = OutputCountValue();
    // Outputs count from 1, as in the "1::" prefix, and each is tested on its own: when only
    // output 1 matches, output 2 keeps its links.
    for (std::int32_t k = 1; k <= count; ++k) {
        const std::wstring output = NumberText(k);
        const std::wstring value = GetOutputLinks(output);
        if (matches(value)) {
            if (value != newLinks) {
                MergeLinks(value, newLinks);
            }
            // The old entry goes before the new one is inserted, so that the output does not end
            // up with two.
            RemoveOutputLinks(output);
            InsertOutputLinks(newLinks, output);
            SetLinked(true);
        }
    }
}

} // namespace TranslateTo11Data
