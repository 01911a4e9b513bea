/*
 * Converts a protection device between its semicolon-separated line and its fields, and repairs
 * field texts that do not fit. Read takes the fields by position, derives the kind from the type
 * name and the design width from the poles, then reads the design block or resets it. WriteLine
 * adds the circuit description and auxiliary conductor texts at the end. RepairProtectionFields is
 * a separate step that relies on the kind already being set.
 */
#include "upgrade/to26/CProtectObject.h"

#include "model/ElementLine.h"
#include "platform/Text.h"
#include "upgrade/common/UpgradeKindRules.h"

#include <algorithm>
#include <array>

namespace TranslateTo26 {

namespace {

// The letters and signs beside the ASCII letters and digits.
constexpr std::wstring_view kAllowedSigns = L" \"\\@&'(\u00a7!)-\u20ac#+*/^$\u00a3[]%,=?.<>{}~|"
                                            L"\u00e7\u00b5"
                                            L"\u00e2\u00fb\u00ee\u00ea\u00f4\u00c2\u00ca\u00db\u00ce\u00d4"
                                            L"\u00e4\u00eb\u00f6\u00ef\u00fc\u00ff\u00c4\u00cb\u00dc\u00cf\u00d6"
                                            L"\u00e0\u00e8\u00f9\u00ec\u00f2\u00c0\u00c8\u00d9\u00cc\u00d2"
                                            L"\u00e1\u00e9\u00fa\u00ed\u00f3\u00fd\u00c1\u00c9\u00dd\u00da\u00cd\u00d3"
                                            L"\u00e3\u00c3\u00f5\u00d5";

constexpr std::wstring_view kDigits = L"0123456789";
constexpr std::wstring_view kDecimal = L"0123456789,";

// Compared exactly, including case and spaces, so a text that differs only in these counts as
// outside the list.
constexpr std::array<std::wstring_view, 7> kMountingMethods{L"In Buis In Muur", L"In Buis Op Muur",     L"In Muur",
                                                            L"Op Muur",         L"In Buis Onder Grond", L"Onder Grond",
                                                            L"Luchtleiding"};
constexpr std::array<std::wstring_view, 10> kReleaseMechanisms{L"M",    L"M+O", L"M1",   L"M1+O", L"M2",
                                                               L"M2+O", L"M3",  L"M3+O", L"M4",   L"M4+O"};

// True for an empty text as well, so callers test for emptiness where it matters.
bool OnlyOf(std::wstring_view text, std::wstring_view characters) {
    return text.find_first_not_of(characters) == std::wstring_view::npos;
}

// A free text: every character allowed, and not a number alone.
bool IsWrongText(std::wstring_view text) {
    // "16" and "2,5" are wrong here, while "C16" passes. An empty text also counts as wrong, which
    // is harmless only because the repair leaves empty fields alone.
    return !std::all_of(text.begin(), text.end(), IsAllowedTextCharacter) || OnlyOf(text, kDecimal);
}

// The number an installer wrote with its unit or with a decimal point: the
// text without the field's own unit at its end (in any case, with blanks
// before it allowed), a decimal point turned into the comma where the field
// takes decimals. Empty when what is left is no number: digits, with one
// comma or point between digits where decimals are taken.
std::wstring NumberWrittenOtherwise(std::wstring_view text, std::wstring_view unit, bool decimals) {
    // The text has to be longer than the unit, so a bare "A" is not cut and later fails as no
    // number. "30 mA" with unit "mA" becomes "30 " and then "30". With unit "A" the same text
    // leaves "30 m", which is rejected.
    if (!unit.empty() && text.size() > unit.size() &&
        platform::ToLower(text.substr(text.size() - unit.size())) == platform::ToLower(unit)) {
        text.remove_suffix(unit.size());
        while (!text.empty() && (text.back() == L' ' || text.back() == L'\t')) {
            text.remove_suffix(1);
        }
    }
    std::wstring number(text);
    // With decimals "2.5" becomes "2,5", while ".5", "5." and "1.2.3" give an empty result.
    // Without decimals a single separator is enough to reject the text.
    const std::size_t separator = number.find_first_of(L".,");
    if (separator != std::wstring::npos) {
        if (!decimals || separator == 0 || separator + 1 == number.size() ||
            number.find_first_of(L".,", separator + 1) != std::wstring::npos) {
            return {};
        }
        number[separator] = L',';
    }
    if (number.empty() || !OnlyOf(number, kDecimal)) {
        return {};
    }
    return number;
}

template <std::size_t N> bool IsOneOf(std::wstring_view text, const std::array<std::wstring_view, N>& values) {
    return std::find(values.begin(), values.end(), text) != values.end();
}

} // namespace

bool IsAllowedTextCharacter(wchar_t c) {
    return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') || (c >= L'0' && c <= L'9') ||
           kAllowedSigns.find(c) != std::wstring_view::npos;
}

CProtectObject::CProtectObject() {
    SetDesignWidth(1);
}

// The initialisers only replace the default texts "Ja", "3", "C" and the no-description mark with
// empty ones; the assignment then fills in all fields.
CProtectObject::CProtectObject(const CProtectObject& other)
    : CBoxObject(), earthCoreInSheath_(), kaRating_(), trippingCurve_(), circuitDescription_() {
    *this = other;
}

CProtectObject& CProtectObject::operator=(const CProtectObject& other) {
    if (&other == this) {
        return *this;
    }
    ratedCurrent_ = other.ratedCurrent_;
    // SetPoles may change the width by this object's own design row. CopyBoxFrom runs last, so
    // whatever it sets for the design stands over that derived width.
    SetPoles(other.poles_);
    residualCurrent_ = other.residualCurrent_;
    deviceType_ = other.deviceType_;
    wireSection_ = other.wireSection_;
    earthCoreInSheath_ = other.earthCoreInSheath_;
    coreCount_ = other.coreCount_;
    mountingMethod_ = other.mountingMethod_;
    cableType_ = other.cableType_;
    kaRating_ = other.kaRating_;
    auxConductorCount_ = other.auxConductorCount_;
    auxConductorSection_ = other.auxConductorSection_;
    trippingCurve_ = other.trippingCurve_;
    screwTerminal_ = other.screwTerminal_;
    distance_ = other.distance_;
    phase_ = other.phase_;
    releaseMechanism_ = other.releaseMechanism_;
    cableClass_ = other.cableClass_;
    installationDate_ = other.installationDate_;
    circuitDescription_ = other.circuitDescription_;
    CopyBoxFrom(other);
    return *this;
}

std::int32_t CProtectObject::KindOfType(const std::wstring& typeName) {
    return UpgradeKinds::ProtectionDeviceKind(typeName);
}

void CProtectObject::SetPoles(const std::wstring& text) {
    poles_ = text;
    TakeWidthFromPoles();
}

// Inside a design the width is left alone. Otherwise "3P+N" and "4P" both give 4, and a text not
// listed, such as "1P+N" or an empty one, keeps the width as it was.
void CProtectObject::TakeWidthFromPoles() {
    const std::wstring& text = poles_;
    if (GetDesignRow() != -1) {
        return;
    }
    if (text == L"1P") {
        SetDesignWidth(1);
    } else if (text == L"2P") {
        SetDesignWidth(2);
    } else if (text == L"3P") {
        SetDesignWidth(3);
    } else if (text == L"3P+N" || text == L"4P") {
        SetDesignWidth(4);
    }
}

// The line has 32 fields: type, x, y and id, 21 texts up to the installation date, four design
// fields, and three closing texts. Read takes the first 25 in this same order, so a field moved
// here has to move there too.
void CProtectObject::WriteLine(std::wstring& line) const {
    line += GetTypeName();
    line += platform::Format(L";%ld;%ld;%ld;", start_.x, start_.y, id_);
    for (const std::wstring* text : {&GetCircuitName(),
                                     &ratedCurrent_,
                                     &poles_,
                                     &deviceType_,
                                     &GetSwitchedBy(),
                                     &residualCurrent_,
                                     &wireSection_,
                                     &earthCoreInSheath_,
                                     &coreCount_,
                                     &mountingMethod_,
                                     &cableType_,
                                     &GetLabel(),
                                     &kaRating_,
                                     &trippingCurve_,
                                     &screwTerminal_,
                                     &distance_,
                                     &phase_,
                                     &releaseMechanism_,
                                     &cableClass_,
                                     &GetJunctionPath(),
                                     &installationDate_,
                                     &GetDesignName()}) {
        line += *text;
        line += L';';
    }
    line += platform::Format(L"%i;%i;%i;", GetDesignRow(), GetDesignColumn(), GetDesignWidth());
    for (const std::wstring* text : {&circuitDescription_, &auxConductorCount_}) {
        line += *text;
        line += L';';
    }
    line += auxConductorSection_;
    line += L";\n";
}

void CProtectObject::ReadLine(std::wstring_view& line) {
    Read(line, nullptr);
}

void CProtectObject::ReadLine(std::wstring_view& text, const SectionText& section) {
    Read(text, &section);
}

void CProtectObject::Read(std::wstring_view& text, const SectionText* section) {
    // -1 marks the width as not yet known. If neither the poles nor a design block replaces it,
    // the end of the read makes it 1.
    SetDesignWidth(-1);
    SetTypeName(TakeLineField(text));
    SetKindId(KindOfType(GetTypeName()));
    const std::int32_t x = TakeLineNumber(text);
    const std::int32_t y = TakeLineNumber(text);
    // The line holds a single point, so the second one is set to -1, -1.
    SetPoints({x, y}, {-1, -1});
    SetId(TakeLineNumber(text));
    SetCircuitName(TakeLineField(text));
    ratedCurrent_.assign(TakeLineField(text));
    // Looks at the design row of the device read before: a device outside a
    // design takes its width from its poles.
    poles_.assign(TakeLineField(text));
    TakeWidthFromPoles();
    deviceType_.assign(TakeLineField(text));
    SetSwitchedBy(TakeLineField(text));
    residualCurrent_.assign(TakeLineField(text));
    wireSection_.assign(TakeLineField(text));
    earthCoreInSheath_.assign(TakeLineField(text));
    coreCount_.assign(TakeLineField(text));
    mountingMethod_.assign(TakeLineField(text));
    cableType_.assign(TakeLineField(text));
    SetLabel(TakeLineField(text));
    kaRating_.assign(TakeLineField(text));
    trippingCurve_.assign(TakeLineField(text));
    screwTerminal_.assign(TakeLineField(text));
    distance_.assign(TakeLineField(text));
    phase_.assign(TakeLineField(text));
    releaseMechanism_.assign(TakeLineField(text));
    cableClass_.assign(TakeLineField(text));
    SetJunctionPath(TakeLineField(text));
    installationDate_.assign(TakeLineField(text));

    // Only the device's own line is tested, since text may go on with the next device, whose type
    // name would otherwise be taken as the design name.
    if (!RestOfLine(section, text).empty()) {
        SetDesignName(TakeLineField(text));
        SetDesignRow(TakeLineNumber(text));
        SetDesignColumn(TakeLineNumber(text));
        SetDesignWidth(TakeLineNumber(text));
    } else {
        // The same object may have read a device with a design before, so its row, column and name
        // have to be reset. A width already found from the poles is kept.
        SetDesignRow(-1);
        SetDesignColumn(-1);
        SetDesignName(L"");
        if (GetDesignWidth() == -1) {
            SetDesignWidth(1);
        }
    }
    // These three are not taken from the line, so they are reset to keep values of an earlier
    // device from carrying over.
    circuitDescription_ = kNoDescription;
    auxConductorCount_.clear();
    auxConductorSection_.clear();
}

// Works by the kind, so a device of any kind other than 430 and 432 is left unchanged and gives
// false.
bool CProtectObject::RepairProtectionFields() {
    if (GetKindId() != 430 && GetKindId() != 432) {
        return false;
    }
    bool repaired = false;
    // An empty field means not filled in and is neither replaced nor counted, even where the test
    // passed as wrong is true for it.
    auto repair = [&](std::wstring& field, bool wrong, std::wstring_view replacement) {
        if (!field.empty() && wrong) {
            field = replacement;
            repaired = true;
        }
    };
    // Any text with a capital P passes. A text such as "2" is emptied through SetPoles, which
    // leaves the width unchanged because an empty text matches no pole count.
    if (!poles_.empty() && poles_.find(L'P') == std::wstring::npos) {
        SetPoles(L"");
        repaired = true;
    }
    // A number field keeps the number that was written with its unit or a
    // decimal point; that still counts as a repair.
    auto repairNumber = [&](std::wstring& field, std::wstring_view unit, bool decimals, std::wstring_view replacement) {
        // A field that already holds only the accepted characters is left alone and not counted.
        if (field.empty() || OnlyOf(field, decimals ? kDecimal : kDigits)) {
            return;
        }
        // For the kA rating "6kA" becomes "6", while "abc" yields no number and becomes the
        // replacement "3".
        const std::wstring number = NumberWrittenOtherwise(field, unit, decimals);
        field = number.empty() ? std::wstring(replacement) : number;
        repaired = true;
    };
    // Takes no decimals: "16A" becomes "16", but "2.5" is emptied.
    repairNumber(ratedCurrent_, L"A", false, L"");
    repair(cableType_, IsWrongText(cableType_), L"");
    // No unit is given, so "2.5" becomes "2,5", while a text with letters behind the number is
    // emptied.
    repairNumber(wireSection_, L"", true, L"");
    // Uses the plain repair, so "3G" is emptied rather than cut to "3".
    repair(coreCount_, !OnlyOf(coreCount_, kDigits), L"");
    // "Neen" was the old way of saying there is none: no fault of the favourite.
    if (earthCoreInSheath_ == L"Neen") {
        earthCoreInSheath_.clear();
    }
    repair(earthCoreInSheath_, earthCoreInSheath_ != L"Ja", L"Ja");
    repair(mountingMethod_, !IsOneOf(mountingMethod_, kMountingMethods), L"");
    repairNumber(kaRating_, L"kA", true, L"3");
    // A number alone is no curve: "16" becomes "C", while "B" stays.
    repair(trippingCurve_, IsWrongText(trippingCurve_), L"C");
    repairNumber(residualCurrent_, L"mA", false, L"");
    repair(cableClass_, IsWrongText(cableClass_), L"");
    repair(releaseMechanism_, !IsOneOf(releaseMechanism_, kReleaseMechanisms), L"");
    repair(deviceType_, IsWrongText(deviceType_), L"");
    return repaired;
}

} // namespace TranslateTo26
