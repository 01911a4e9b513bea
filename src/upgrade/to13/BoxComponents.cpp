/*
 * Converts the protection devices and other components of a box from their version-11 lines to the
 * version-13 ones. Reading takes the fields in line order, derives the kind from the type name and
 * draws ids from the caller's counter. Supply data and references are read into the element but
 * not written again. An other component also fills its contact while reading, and its written line
 * takes current and poles from that contact.
 */
#include "upgrade/to13/BoxComponents.h"

#include "model/ElementLine.h"
#include "upgrade/common/UpgradeKindRules.h"

namespace TranslateTo12Data {
namespace {

// The order of the pointers is the order of the fields in the line.
void AppendTexts(std::wstring& line, std::initializer_list<const std::wstring*> texts) {
    for (const std::wstring* text : texts) {
        AppendLineText(line, *text);
    }
}

} // namespace

// The cable class and the fifth extra attribute have no field in the old line, so reading leaves
// them untouched.
void CProtectObject::ReadLine(std::wstring_view& line, std::int32_t& counter) {
    TakeText(line, typeName);
    kind = UpgradeKinds::ProtectionDeviceKind(typeName);
    x1 = TakeLineNumber(line);
    y1 = TakeLineNumber(line);
    // This list is the field order of the old line. The four supply and reference texts stand
    // between the phase and the release mechanism, so a shift here would put supply names into
    // device data.
    for (std::wstring* text : {&name,
                               &RatedCurrent,
                               &Poles,
                               &DeviceType,
                               &upstream,
                               &ResidualCurrent,
                               &WireSection,
                               &EarthCoreInSheath,
                               &CoreCount,
                               &MountingMethod,
                               &CableType,
                               &ExtraAttribute1,
                               &ExtraAttribute2,
                               &ExtraAttribute3,
                               &ExtraAttribute4,
                               &label,
                               &KaRating,
                               &TrippingCurve,
                               &ScrewTerminal,
                               &Distance,
                               &Phase,
                               &supply,
                               &secondSupply,
                               &firstReference,
                               &secondReference,
                               &ReleaseMechanism}) {
        TakeText(line, *text);
    }
    // The switched flag comes first here, whereas the line of an other component has it after the
    // reference and direct flags.
    switchedSupply = TakeLeadingFlag(line);
    referenceFlag = TakeLeadingFlag(line);
    directSupply = TakeLeadingFlag(line);
    TakeElementId(counter);
}

// The upstream text that was read is not written; its place, the fifth text, now holds
// `switchedBy`. With the supply texts gone, the release mechanism directly follows the phase.
void CProtectObject::WriteLine(std::wstring& line) const {
    AppendLineText(line, typeName);
    AppendLineNumber(line, x1);
    AppendLineNumber(line, y1);
    AppendLineNumber(line, elementId);
    AppendTexts(line, {&name,
                       &RatedCurrent,
                       &Poles,
                       &DeviceType,
                       &switchedBy,
                       &ResidualCurrent,
                       &WireSection,
                       &EarthCoreInSheath,
                       &CoreCount,
                       &MountingMethod,
                       &CableType,
                       &ExtraAttribute1,
                       &ExtraAttribute2,
                       &ExtraAttribute3,
                       &ExtraAttribute4,
                       &label,
                       &KaRating,
                       &TrippingCurve,
                       &ScrewTerminal,
                       &Distance,
                       &Phase,
                       &ReleaseMechanism,
                       &CableClass,
                       &ExtraAttribute5});
    line += L'\n';
}

void ExternalElement::ReadBoxLine(std::wstring_view& line, bool supplyFlag, std::int32_t& counter) {
    x1 = TakeLineNumber(line);
    y1 = TakeLineNumber(line);
    TakeText(line, typeName);
    TakeText(line, name);
    TakeText(line, current);
    // This field is not kept, but it has to be taken so that the label is read from the right
    // place.
    TakeLineField(line);
    TakeText(line, label);
    TakeText(line, RatedCurrent);
    TakeText(line, poles);
    TakeText(line, Protocol);
    TakeText(line, links);
    TakeText(line, supply);
    TakeText(line, secondSupply);
    TakeText(line, firstReference);
    TakeText(line, secondReference);
    referenceFlag = TakeLeadingFlag(line);
    directSupply = TakeLeadingFlag(line);
    switchedSupply = TakeLeadingFlag(line);
    SetLinked(TakeLeadingFlag(line));
    SetTypeCodeFromName(supplyFlag);
    // The order fixes the numbering: when the component gets id 12, its contact gets 13. A
    // component thus uses up two ids.
    TakeElementId(counter);
    Contact.TakeElementId(counter);
    // The contact gets its own copies of current and poles. Its token is taken last, after its id
    // has been set.
    Contact.switchCurrent = current;
    Contact.switchPoles = poles;
    Contact.idList = Contact.Token();
}

// Current and poles come from the contact, so a later change to the component's own `current` or
// `poles` does not reach the file. The two lists at the end are the component's and then the
// contact's.
void ExternalElement::WriteLine(std::wstring& line) const {
    AppendLineNumber(line, x1);
    AppendLineNumber(line, y1);
    AppendLineNumber(line, elementId);
    AppendLineNumber(line, Contact.elementId);
    AppendTexts(line, {&typeName, &name, &Contact.switchCurrent, &label, &RatedCurrent, &Contact.switchPoles, &Protocol,
                       &switchedBy, &Contact.switchedBy});
    line += L'\n';
}

// The flag matters for the type "Voeding", which is 648 with it and 540 without.
void ExternalElement::SetTypeCodeFromName(bool supplyFlag) {
    kind = UpgradeKinds::ExternalComponentKind(typeName, supplyFlag);
}

} // namespace TranslateTo12Data
