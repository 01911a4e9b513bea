/*
 * Reads a protection device's version-18 line into a record and writes it back in the version-21
 * layout. The field order in ReadLine and WriteLine is the file format itself, as no field carries
 * a name. The two copy methods serve the base classes, each level copying its own fields and then
 * calling the one below.
 */
#include "upgrade/to21/CProtectObject.h"

#include "model/ElementLine.h"
#include "platform/Text.h"

namespace Translate21 {

void CQuorvantelixDraw::CopyDrawAttributes(const CQuorvantelixDraw& other) {
    id_ = other.id_;
    typeName_ = other.typeName_;
    mirrored_ = other.mirrored_;
    start_ = other.start_;
    end_ = other.end_;
    textSize_ = other.textSize_;
    groupNumber_ = other.groupNumber_;
    pageIndex_ = other.pageIndex_;
    kind_ = other.kind_;
    colour_ = other.colour_;
}

void CSituatieschemaObject::CopyFrom(const CSituatieschemaObject& other) {
    circuitName_ = other.circuitName_;
    label_ = other.label_;
    switchedBy_ = other.switchedBy_;
    localButtonControl_ = other.localButtonControl_;
    wirelessControl_ = other.wirelessControl_;
    programmedControl_ = other.programmedControl_;
    detectionControl_ = other.detectionControl_;
    buttonExtensionControl_ = other.buttonExtensionControl_;
    junctionPath_ = other.junctionPath_;
    // The chain holds plain pointers to other elements, so a copy starts with an empty one instead
    // of pointing at the source's neighbours.
    chain_.clear();
    CopyDrawAttributes(other);
}

// Assigns every text field on each call, so one record can be used for many lines without values
// left over from the line before.
void CProtectObject::ReadLine(std::wstring_view& line, bool pre1981) {
    SetTypeName(TakeLineField(line));
    const std::int32_t x = TakeLineNumber(line);
    const std::int32_t y = TakeLineNumber(line);
    // The line holds one point only; the end point is set to (-1, -1).
    SetPoints({x, y}, {-1, -1});
    SetId(TakeLineNumber(line));
    SetCircuitName(TakeLineField(line));
    ratedCurrent_.assign(TakeLineField(line));
    poles_.assign(TakeLineField(line));
    deviceType_.assign(TakeLineField(line));
    SetSwitchedBy(TakeLineField(line));
    residualCurrent_.assign(TakeLineField(line));
    wireSection_.assign(TakeLineField(line));
    earthCoreInSheath_.assign(TakeLineField(line));
    coreCount_.assign(TakeLineField(line));
    mountingMethod_.assign(TakeLineField(line));
    // The next four fields, 16 to 19, and field 28 are the installation cable's texts. They must
    // be taken even though WriteLine leaves them out, or the label and all that follows would
    // shift.
    cableType_.assign(TakeLineField(line));
    installationCableSection_.assign(TakeLineField(line));
    installationCableEarthCore_.assign(TakeLineField(line));
    installationCableCores_.assign(TakeLineField(line));
    installationCableType_.assign(TakeLineField(line));
    SetLabel(TakeLineField(line));
    kaRating_.assign(TakeLineField(line));
    trippingCurve_.assign(TakeLineField(line));
    screwTerminal_.assign(TakeLineField(line));
    distance_.assign(TakeLineField(line));
    phase_.assign(TakeLineField(line));
    releaseMechanism_.assign(TakeLineField(line));
    cableClass_.assign(TakeLineField(line));
    installationCableClass_.assign(TakeLineField(line));
    SetJunctionPath(TakeLineField(line));
    // A version-18 line ends here: the date is empty unless a field follows.
    installationDate_.assign(TakeLineField(line));
    // Comes after the date field was taken, so the mark replaces whatever the line held.
    if (pre1981) {
        installationDate_ = kPre1981Date;
    }
}

void CProtectObject::WriteLine(std::wstring& line) const {
    line += typeName_;
    line += L';';
    line += platform::Format(L"%ld;%ld;%ld;", start_.x, start_.y, id_);
    // Four fields come before this list and 21 in it, 25 in all. With the cable texts gone, the
    // label moves from field 20 to field 16.
    for (const std::wstring* text :
         {&circuitName_, &ratedCurrent_,      &poles_,           &deviceType_,     &switchedBy_, &residualCurrent_,
          &wireSection_, &earthCoreInSheath_, &coreCount_,       &mountingMethod_, &cableType_,  &label_,
          &kaRating_,    &trippingCurve_,     &screwTerminal_,   &distance_,       &phase_,      &releaseMechanism_,
          &cableClass_,  &junctionPath_,      &installationDate_}) {
        line += *text;
        line += L';';
    }
}

} // namespace Translate21
