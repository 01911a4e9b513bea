/*
 * Keeps a protection device's data and carries it between edits, copies and its stored line.
 * Loading, copying and editing share the same setters, which assign by way of the undo recording,
 * so a bulk copy suspends that recording first. WriteLine and ReadLine must agree field by field,
 * since a value is known by its position in the line alone. On loading as on placement the type
 * name is settled before the kind derived from it. Setting the poles can change the cabinet width,
 * so a width that must hold is set afterwards.
 */
#include "model/CProtectObject.h"

#include "common/Geometry.h"
#include "model/ElementLine.h"
#include "model/UndoManager.h"
#include "model/UndoRecording.h"
#include "platform/Text.h"
#include "project/ComponentNames.h"
#include "project/UserNotices.h"

#include <limits>

namespace {

// These names are compared letter for letter with the stored type name and the placement command's
// text. A changed spelling would make a stored circuit breaker load as a fuse, the fallback of
// KindOfStoredType.
constexpr wchar_t kResidualCurrentName[] = L"Verliesstroomschakelaar";
constexpr wchar_t kFuseName[] = L"Smeltzekering";
constexpr wchar_t kCircuitBreakerName[] = L"Automatische Schakelaar";
constexpr wchar_t kSurgeProtectorName[] = L"Overspanningsbeveiliging";

// The general notice that a component on a cabinet design keeps its width.
constexpr std::int32_t kWidthKeptOnDesignNotice = 17;

} // namespace

CProtectObject::CProtectObject()
    : earthCoreInSheath_(L"Ja"), kaRating_(L"3"), trippingCurve_(L"C"), circuitDescription_(kGeneratedCircuitText) {
    // The poles start empty, a text from which SetPoles derives no width, so the starting width is
    // set here.
    SetDesignWidth(1, false);
}

// The base is default-constructed because the assignment brings its state over through
// CopyBoxFrom. The other constructor's defaults are not needed here, as the assignment sets each
// text they cover.
CProtectObject::CProtectObject(const CProtectObject& source) : CBoxObject() {
    *this = source;
}

CProtectObject& CProtectObject::operator=(const CProtectObject& source) {
    if (this == &source) {
        return *this;
    }
    // Holds until the function returns, so it also covers CopyBoxFrom. It keeps SetPoles from
    // showing its notice when the target stands on a cabinet design.
    const UndoRecordingSuspension suspension;
    SetRatedCurrent(source.ratedCurrent_);
    SetPoles(source.poles_);
    SetResidualCurrent(source.residualCurrent_);
    SetDeviceType(source.deviceType_);
    SetWireSection(source.wireSection_);
    SetEarthCoreInSheath(source.earthCoreInSheath_);
    SetCoreCount(source.coreCount_);
    SetMountingMethod(source.mountingMethod_);
    SetCableType(source.cableType_);
    // With false a lower counter is taken over too: a target at 7 copying a source at 2 ends at 2.
    SetCircuitCounter(source.circuitCounter_, false);
    SetKaRating(source.kaRating_);
    SetAuxConductorCount(source.auxConductorCount_);
    SetAuxConductorSection(source.auxConductorSection_);
    SetTrippingCurve(source.trippingCurve_);
    SetScrewTerminal(source.screwTerminal_);
    SetDistance(source.distance_);
    SetPhase(source.phase_);
    SetReleaseMechanism(source.releaseMechanism_);
    SetCableClass(source.cableClass_);
    SetInstallationDate(source.installationDate_);
    SetCircuitDescription(source.circuitDescription_);
    // Runs last because SetPoles, called above, looks at the target's old design row and may have
    // derived a width from it; what is taken over from the source here then stands.
    CopyBoxFrom(source);
    return *this;
}

CProtectObject::~CProtectObject() = default;

// --- element line -------------------------------------------------------------

void CProtectObject::WriteLine(std::wstring& line) const {
    AppendLineText(line, typeName_);
    for (std::int32_t number : {start_.x, start_.y, id_}) {
        AppendLineNumber(line, number);
    }
    // The order is the file format: 22 texts after the type name and three numbers, then three
    // placement numbers and three more texts, 32 fields in all. A field moved or added here needs
    // the same change in ReadLine, or the values after it land in the wrong members.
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
                                     &designName_}) {
        AppendLineText(line, *text);
    }
    AppendLineNumber(line, GetDesignRow());
    AppendLineNumber(line, GetDesignColumn());
    AppendLineNumber(line, GetDesignWidth());
    AppendLineText(line, circuitDescription_);
    AppendLineText(line, auxConductorCount_);
    AppendLineText(line, auxConductorSection_);
    line += L'\n';
}

std::int32_t CProtectObject::KindOfStoredType(const std::wstring& typeName) {
    if (typeName == kCircuitBreakerName) {
        return kCircuitBreaker;
    }
    if (typeName == kResidualCurrentName) {
        return kResidualCurrentDevice;
    }
    if (typeName == kSurgeProtectorName) {
        return kSurgeProtector;
    }
    // A fuse needs no test of its own: its name ends up here together with an empty or unknown
    // one. InitForPlacement falls back to a residual-current device instead.
    return kFuse;
}

void CProtectObject::ReadLine(std::wstring_view& line) {
    SetTypeName(TakeLineField(line), false);
    SetKindId(KindOfStoredType(typeName_), false, false);
    const std::int32_t x = TakeLineNumber(line);
    const std::int32_t y = TakeLineNumber(line);
    // The end point is not in the line; it is put back to the fixed (-1, -1) of a box component.
    SetPoints({x, y}, {-1, -1}, true, false);
    SetId(TakeLineId(line), false);

    SetCircuitName(TakeLineField(line), false);
    SetRatedCurrent(TakeLineText(line));
    SetPoles(TakeLineText(line));
    SetDeviceType(TakeLineText(line));
    SetSwitchedBy(TakeLineField(line), false);
    SetResidualCurrent(TakeLineText(line));
    SetWireSection(TakeLineText(line));
    SetEarthCoreInSheath(TakeLineText(line));
    SetCoreCount(TakeLineText(line));
    SetMountingMethod(TakeLineText(line));
    SetCableType(TakeLineText(line));
    SetLabel(TakeLineField(line), false);
    SetKaRating(TakeLineText(line));
    SetTrippingCurve(TakeLineText(line));
    SetScrewTerminal(TakeLineText(line));
    SetDistance(TakeLineText(line));
    SetPhase(TakeLineText(line));
    SetReleaseMechanism(TakeLineText(line));
    SetCableClass(TakeLineText(line));
    SetJunctionPath(TakeLineField(line));
    SetInstallationDate(TakeLineText(line));

    // After the poles, which may have set the width: the stored width holds.
    SetDesignName(TakeLineField(line), false);
    SetDesignRow(TakeLineNumber(line), false);
    SetDesignColumn(TakeLineNumber(line), false);
    SetDesignWidth(TakeLineNumber(line), false);

    SetCircuitDescription(TakeLineText(line));
    SetAuxConductorCount(TakeLineText(line));
    SetAuxConductorSection(TakeLineText(line));
}

// --- setters --------------------------------------------------------------------

void CProtectObject::SetRatedCurrent(const std::wstring& value) {
    // Like the plain setters below, this assigns through RecordedAssign, so that an undo step can
    // hold the device as it was. A direct write to the member would leave the change out of undo.
    RecordedAssign(*this, ratedCurrent_, value);
}

void CProtectObject::SetPoles(const std::wstring& value) {
    RecordedAssign(*this, poles_, value);
    if (GetDesignRow() == -1) {
        // Zero means that no width follows from the text: "3P+N" gives 4, while "1P+N" matches
        // nothing and leaves the width alone.
        std::int32_t width = 0;
        if (value == L"1P") {
            width = 1;
        } else if (value == L"2P") {
            width = 2;
        } else if (value == L"3P") {
            width = 3;
        } else if (value == L"3P+N" || value == L"4P") {
            width = 4;
        }
        if (width != 0) {
            SetDesignWidth(width, false);
        }
    } else if (IsUndoRecordingActive()) {
        // Reached on a cabinet design, where the width stays as it is. Loading and copying do not
        // warn while recording is inactive.
        ShowNotice(L"", kWidthKeptOnDesignNotice, false, L"");
    }
}

void CProtectObject::SetResidualCurrent(const std::wstring& value) {
    RecordedAssign(*this, residualCurrent_, value);
}

// Stored without the word "Type", which the drawing puts in front: "A" is shown as "TypeA".
void CProtectObject::SetDeviceType(const std::wstring& value) {
    RecordedAssign(*this, deviceType_, value);
}

void CProtectObject::SetWireSection(const std::wstring& value) {
    RecordedAssign(*this, wireSection_, value);
}

// The exact text "Ja" puts a "G" between core count and section in the diagram, and any other text
// an "X": "3" and "2,5" read "3G2,5" or "3X2,5".
void CProtectObject::SetEarthCoreInSheath(const std::wstring& value) {
    RecordedAssign(*this, earthCoreInSheath_, value);
}

void CProtectObject::SetCoreCount(const std::wstring& value) {
    RecordedAssign(*this, coreCount_, value);
}

void CProtectObject::SetMountingMethod(const std::wstring& value) {
    RecordedAssign(*this, mountingMethod_, value);
}

void CProtectObject::SetCableType(const std::wstring& value) {
    RecordedAssign(*this, cableType_, value);
}

// Either auxiliary text being set adds a part to the cable text in the diagram: count "1" and
// section "6" append "+1X6".
void CProtectObject::SetAuxConductorCount(const std::wstring& value) {
    RecordedAssign(*this, auxConductorCount_, value);
}

void CProtectObject::SetAuxConductorSection(const std::wstring& value) {
    RecordedAssign(*this, auxConductorSection_, value);
}

// Kept as text without its unit. The diagram may show it in ampere, reading a comma as a decimal
// point: "4,5" becomes 4500.
void CProtectObject::SetKaRating(const std::wstring& value) {
    RecordedAssign(*this, kaRating_, value);
}

void CProtectObject::SetTrippingCurve(const std::wstring& value) {
    RecordedAssign(*this, trippingCurve_, value);
}

void CProtectObject::SetScrewTerminal(const std::wstring& value) {
    RecordedAssign(*this, screwTerminal_, value);
}

// Stored without a unit, since the diagram appends "m".
void CProtectObject::SetDistance(const std::wstring& value) {
    RecordedAssign(*this, distance_, value);
}

void CProtectObject::SetPhase(const std::wstring& value) {
    RecordedAssign(*this, phase_, value);
}

void CProtectObject::SetReleaseMechanism(const std::wstring& value) {
    RecordedAssign(*this, releaseMechanism_, value);
}

void CProtectObject::SetCableClass(const std::wstring& value) {
    RecordedAssign(*this, cableClass_, value);
}

void CProtectObject::SetInstallationDate(const std::wstring& value) {
    RecordedAssign(*this, installationDate_, value);
}

void CProtectObject::SetCircuitDescription(const std::wstring& value) {
    RecordedAssign(*this, circuitDescription_, value);
}

// --- circuit numbers and names --------------------------------------------------

void CProtectObject::SetCircuitCounter(std::int32_t value, bool onlyIfHigher) {
    // Lets a caller offer circuit numbers in any order and end with the highest: from 0, offering
    // 3, 7 and 5 leaves 7.
    if (onlyIfHigher && circuitCounter_ >= value) {
        return;
    }
    RecordedAssign(*this, circuitCounter_, value);
}

std::int32_t CProtectObject::NextCircuitNumber() {
    // Taken before the counter changes, so that the snapshot holds the old value. At the limit it
    // is still taken, and the same number is handed out again.
    RecordConcreteSnapshot(*this);
    // Held at the 32-bit limit rather than wrapping to a negative number.
    if (circuitCounter_ < std::numeric_limits<std::int32_t>::max()) {
        ++circuitCounter_;
    }
    return circuitCounter_;
}

void CProtectObject::DecrementCircuitCounter() {
    RecordConcreteSnapshot(*this);
    // Stops at the lowest value, because going below it would overflow a signed integer, which is
    // undefined behaviour.
    if (circuitCounter_ > std::numeric_limits<std::int32_t>::min()) {
        --circuitCounter_;
    }
}

std::wstring CProtectObject::GetShortName(bool display) const {
    const std::wstring name = display ? FormatCircuitNamesForDisplay(GetCircuitName()) : GetCircuitName();
    // Without a ":" the search gives -1, so the cut starts at 0 and the whole name is returned.
    // "K1:diffA" has it at 2, so the cut starts at 3 and gives "diffA".
    return platform::Mid(name, platform::ReverseFind(name, L':') + 1);
}

// --- placing and pasting --------------------------------------------------------

void CProtectObject::InitForPlacement(const std::wstring& kindText, const platform::Rect& boxArea,
                                      platform::Point point, const CProtectObject* favorite) {
    SetTypeName(kindText, false);
    if (favorite != nullptr) {
        *this = *favorite;
        // The favourite brought its display name as type name.
        SetTypeName(kindText, false);
    }
    // Stays when none of the names below matches.
    std::int32_t kind = kResidualCurrentDevice;
    if (typeName_ == kCircuitBreakerName) {
        kind = kCircuitBreaker;
    } else if (typeName_ == kFuseName) {
        kind = kFuse;
    } else if (typeName_ == kSurgeProtectorName) {
        kind = kSurgeProtector;
    }
    SetKindId(kind, false, false);
    // Done after the favourite is copied, as these texts can come from it as well as from the
    // constructor's defaults "3", "Ja" and "C".
    if (kind == kSurgeProtector) {
        SetKaRating(L"");
        SetEarthCoreInSheath(L"");
        SetTrippingCurve(L"");
    }
    // Comes after the favourite's copy, so that the drop point decides the place and not the
    // favourite's position.
    PlaceInArea(boxArea, point);
}

void CProtectObject::ResetForPaste(const platform::Rect& boxArea) {
    SetPageIndex(-1);
    // Added in 64 bits and then clamped, so a start point near the 32-bit limit does not wrap to
    // the other side.
    SetPoints({ClampCoordinate(std::int64_t{start_.x} + 30), ClampCoordinate(std::int64_t{start_.y} + 15)}, {-1, -1},
              false, false);
    PlaceInArea(boxArea, start_);
    // The copy has no circuits of its own yet, so its first NextCircuitNumber gives 1.
    SetCircuitCounter(0, false);
    SetLabel(L"", false);
    SetJunctionPath(L"");
    SetDesignName(L"", false);
    // Row -1 marks the copy as standing on no cabinet design, so a later SetPoles sets its width
    // again. Until then it keeps the width it was copied with, which is not reset here.
    SetDesignRow(-1, false);
    SetDesignColumn(-1, false);
    SetCircuitDescription(kGeneratedCircuitText);
    SetScrewTerminal(L"");
    SetDistance(L"");
    SetPhase(L"");
    SetInstallationDate(L"");
}
