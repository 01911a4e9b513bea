/*
 * Reads the stored lines of a distribution box's protection devices and other components, and
 * writes them back with every field group present. Reading takes fields off the front of a view
 * that also holds the records after it, so each reader must stop exactly where its own record
 * ends. Since older lines may lack groups, a reader looks at the next field before taking one: a
 * device watches for the next device's type name, a component for a flag. Groups that are absent
 * get fixed defaults, and the kind is worked out from the type name and not stored.
 */
#include "upgrade/to11/BoxComponents.h"

#include "model/ElementLine.h"
#include "upgrade/common/UpgradeKindRules.h"

namespace TranslateTo11Data {
namespace {

// BoxData::Load joins a section's lines without a separator, so these exact texts are the only
// sign that a new device begins.
bool IsDeviceTypeName(std::wstring_view field) {
    return field == L"Automatische Schakelaar" || field == L"Smeltzekering" || field == L"Verliesstroomschakelaar" ||
           field == L"Overspanningsbeveiliging";
}

// A device line's next group is there unless the next device begins or the text is used up.
bool DeviceGroupFollows(std::wstring_view line) {
    return !line.empty() && !IsDeviceTypeName(NextField(line));
}

void AppendFlag(std::wstring& line, bool flag) {
    line += flag ? L"true;" : L"false;";
}

} // namespace

CProtectObject::CProtectObject() {
    deviceTexts[6] = L"Ja";
    deviceTexts[11] = L"Ja";
    deviceTexts[kKaRating] = L"3";
    deviceTexts[kTrippingCurve] = L"C";
}

void CProtectObject::ReadLine(std::wstring_view& line, std::int32_t& counter) {
    typeName = TakeLineText(line);
    kind = UpgradeKinds::ProtectionDeviceKind(typeName);
    x1 = TakeLineNumber(line);
    y1 = TakeLineNumber(line);
    SnapToGrid();
    name = TakeLineText(line);
    deviceTexts[1] = TakeLineText(line);
    deviceTexts[2] = TakeLineText(line);
    // The text numbers do not follow the field order: text 4 and the upstream name come before
    // text 3. WriteLine keeps the same order.
    deviceTexts[4] = TakeLineText(line);
    upstream = TakeLineText(line);
    deviceTexts[3] = TakeLineText(line);
    for (std::size_t text = 5; text <= 13; ++text) {
        deviceTexts[text] = TakeLineText(line);
    }
    label = TakeLineText(line);
    // One test covers both fields, as the rating and the curve come as a pair. Without them surge
    // protection gets empty texts and any other device the constructor's defaults.
    if (DeviceGroupFollows(line)) {
        deviceTexts[kKaRating] = TakeLineText(line);
        deviceTexts[kTrippingCurve] = TakeLineText(line);
    } else if (typeName == L"Overspanningsbeveiliging") {
        deviceTexts[kKaRating].clear();
        deviceTexts[kTrippingCurve].clear();
    } else {
        deviceTexts[kKaRating] = L"3";
        deviceTexts[kTrippingCurve] = L"C";
    }
    // Each of these texts is tested for separately, so a line that ends after text 16 leaves 17
    // and 18 empty.
    for (std::size_t text = 16; text <= 18; ++text) {
        deviceTexts[text] = DeviceGroupFollows(line) ? TakeLineText(line) : std::wstring();
    }
    if (DeviceGroupFollows(line)) {
        supply = TakeLineText(line);
        secondSupply = TakeLineText(line);
        firstReference = TakeLineText(line);
        secondReference = TakeLineText(line);
        // Text 19 may be missing within the group. With "true;false;true;" next, it stays empty
        // and the flags become switched, not reference, direct.
        const std::wstring_view next = NextField(line);
        deviceTexts[19] = next == L"true" || next == L"false" ? std::wstring() : TakeLineText(line);
        switchedSupply = TakeLeadingFlag(line);
        referenceFlag = TakeLeadingFlag(line);
        directSupply = TakeLeadingFlag(line);
    } else {
        supply.clear();
        secondSupply.clear();
        firstReference.clear();
        secondReference.clear();
        deviceTexts[19].clear();
        directSupply = true;
        switchedSupply = false;
        referenceFlag = false;
    }
    TakeRunningNumber(counter);
}

void CProtectObject::WriteLine(std::wstring& line) const {
    AppendLineText(line, typeName);
    AppendLineNumber(line, x1);
    AppendLineNumber(line, y1);
    for (const std::wstring* text :
         {&name, &deviceTexts[1], &deviceTexts[2], &deviceTexts[4], &upstream, &deviceTexts[3]}) {
        AppendLineText(line, *text);
    }
    for (std::size_t text = 5; text <= 13; ++text) {
        AppendLineText(line, deviceTexts[text]);
    }
    AppendLineText(line, label);
    for (std::size_t text = kKaRating; text <= 18; ++text) {
        AppendLineText(line, deviceTexts[text]);
    }
    for (const std::wstring* text : {&supply, &secondSupply, &firstReference, &secondReference, &deviceTexts[19]}) {
        AppendLineText(line, *text);
    }
    AppendFlag(line, switchedSupply);
    AppendFlag(line, referenceFlag);
    AppendFlag(line, directSupply);
    line += L'\n';
}

ExternalElement::ExternalElement() {
    directSupply = false;
}

void ExternalElement::ReadBoxLine(std::wstring_view& line, bool selvFile, std::int32_t& counter) {
    x1 = TakeLineNumber(line);
    y1 = TakeLineNumber(line);
    SnapToGrid();
    if (line.starts_with(L"0;")) {
        TakeLineField(line);
        TakeLineField(line);
    }
    typeName = TakeLineText(line);
    // The renaming must come before the kind is chosen and the type list is checked; under the old
    // text the dimmer would end as a general component.
    if (typeName == L"Modulaire Dimmer") {
        typeName = L"Dimmer Ext. Stuurking";
    }
    name = TakeLineText(line);
    current = TakeLineText(line);
    switchedBy = TakeLineText(line);
    label = TakeLineText(line);
    if (BeginsWithFlag(line)) {
        componentText1.clear();
        poles = L"1P";
    } else {
        componentText1 = TakeLineText(line);
        poles = TakeLineText(line);
        if (poles.empty()) {
            poles = L"1P";
        }
    }
    componentText2 = BeginsWithFlag(line) ? std::wstring() : TakeLineText(line);
    links = BeginsWithFlag(line) ? std::wstring() : TakeLineText(line);
    // The same test settles what the first flag means. Four texts and "true;false;true;true;" give
    // reference, not direct, switched, linked; a bare "true;false;true;" gives direct, not
    // switched, linked.
    if (BeginsWithFlag(line)) {
        supply.clear();
        secondSupply.clear();
        firstReference.clear();
        secondReference.clear();
        referenceFlag = false;
    } else {
        supply = TakeLineText(line);
        secondSupply = TakeLineText(line);
        firstReference = TakeLineText(line);
        secondReference = TakeLineText(line);
        referenceFlag = TakeLeadingFlag(line);
    }
    directSupply = TakeLeadingFlag(line);
    switchedSupply = TakeLeadingFlag(line);
    // The next component starts with its x coordinate, so a flag found here still belongs to this
    // one.
    if (BeginsWithFlag(line)) {
        SetLinked(TakeLeadingFlag(line));
        // The oldest lines wrote one more flag behind it.
        if (BeginsWithFlag(line)) {
            TakeLineField(line);
        }
    } else {
        SetLinked(false);
    }
    upstream = GetNameWithoutNumber(name);
    SetTypeCodeFromName(selvFile);
    // Runs after the kind is set, to overrule it. A type "Ventilator" labelled "K1" becomes a
    // general component of kind 533 labelled "Ventilator"; an empty type leaves the label alone.
    if (typeName != L"Controller" && typeName != L"Voeding" && typeName != L"Impulsschakelaar" &&
        typeName != L"Contactor" && typeName != L"Tijdschakelaar" && typeName != L"Dimmer Ext. Stuurking" &&
        typeName != L"Component (Algemeen)") {
        if (!typeName.empty()) {
            label = typeName;
        }
        typeName = L"Component (Algemeen)";
        kind = 533;
    }
    TakeRunningNumber(counter);
}

void ExternalElement::SetTypeCodeFromName(bool selvFile) {
    kind = UpgradeKinds::ExternalComponentKind(typeName, selvFile);
}

// The upstream name is not written, as ReadBoxLine derives it from the component's name.
void ExternalElement::WriteLine(std::wstring& line) const {
    AppendLineNumber(line, x1);
    AppendLineNumber(line, y1);
    for (const std::wstring* text :
         {&typeName, &name, &current, &switchedBy, &label, &componentText1, &poles, &componentText2, &links, &supply,
          &secondSupply, &firstReference, &secondReference}) {
        AppendLineText(line, *text);
    }
    // The flag order differs from a device line, which puts the switched supply first.
    AppendFlag(line, referenceFlag);
    AppendFlag(line, directSupply);
    AppendFlag(line, switchedSupply);
    AppendFlag(line, IsLinked());
    line += L'\n';
}

} // namespace TranslateTo11Data
