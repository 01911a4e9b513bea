/*
 * Copies a protection device and turns it into one text line and back. The fields of a line carry
 * no names, so their position alone tells them apart, and ReadLine and WriteLine must keep the
 * same order. A new device text needs a place in the copy constructor as well, because records
 * reach a box's list as copies of one reused object.
 */
#include "upgrade/to18/CProtectObject.h"

#include "model/ElementLine.h"
#include "upgrade/common/UpgradeKindRules.h"

namespace TranslateTo18 {

CProtectObject::CProtectObject(const CProtectObject& other)
    : CBoxObject(), RatedCurrent(other.RatedCurrent), Poles(other.Poles), ResidualCurrent(other.ResidualCurrent),
      DeviceType(other.DeviceType), WireSection(other.WireSection), EarthCoreInSheath(other.EarthCoreInSheath),
      CoreCount(other.CoreCount), MountingMethod(other.MountingMethod), CableType(other.CableType),
      ExtraAttribute1(other.ExtraAttribute1), ExtraAttribute2(other.ExtraAttribute2),
      ExtraAttribute3(other.ExtraAttribute3), ExtraAttribute4(other.ExtraAttribute4), KaRating(other.KaRating),
      TrippingCurve(other.TrippingCurve), ScrewTerminal(other.ScrewTerminal), Distance(other.Distance),
      Phase(other.Phase), ReleaseMechanism(other.ReleaseMechanism), CableClass(other.CableClass),
      ExtraAttribute5(other.ExtraAttribute5) {
    // The base was built with its defaults, so this call brings over the id, kind, points, label
    // and circuit name. Without it a copy would keep id -1 and kNoKind.
    CBoxObject::CopyValues(static_cast<const CBoxObject&>(other));
}

// The line order is not the declared order: DeviceType is the 8th field, the switched-by text the
// 9th and ResidualCurrent the 10th, though ResidualCurrent is declared before DeviceType.
void CProtectObject::WriteLine(std::wstring& line) const {
    AppendLineText(line, GetTypeName());
    AppendLineNumber(line, GetStart().x);
    AppendLineNumber(line, GetStart().y);
    AppendLineNumber(line, GetId());
    AppendLineText(line, GetCircuitName());
    AppendLineText(line, RatedCurrent);
    AppendLineText(line, Poles);
    AppendLineText(line, DeviceType);
    AppendLineText(line, GetSwitchedBy());
    AppendLineText(line, ResidualCurrent);
    AppendLineText(line, WireSection);
    AppendLineText(line, EarthCoreInSheath);
    AppendLineText(line, CoreCount);
    AppendLineText(line, MountingMethod);
    AppendLineText(line, CableType);
    AppendLineText(line, ExtraAttribute1);
    AppendLineText(line, ExtraAttribute2);
    AppendLineText(line, ExtraAttribute3);
    AppendLineText(line, ExtraAttribute4);
    AppendLineText(line, GetLabel());
    AppendLineText(line, KaRating);
    AppendLineText(line, TrippingCurve);
    AppendLineText(line, ScrewTerminal);
    AppendLineText(line, Distance);
    AppendLineText(line, Phase);
    AppendLineText(line, ReleaseMechanism);
    AppendLineText(line, CableClass);
    AppendLineText(line, ExtraAttribute5);
    AppendLineText(line, GetJunctionPath());
    line += L'\n';
}

// Takes the 28 fields from the front of text and sets each one anew, so nothing of these remains
// from the record before. The junction path is not among them and stays as it was.
void CProtectObject::ReadLine(std::wstring_view& text) {
    SetTypeName(TakeLineField(text));
    // The kind is derived from the type name just stored, so this has to follow SetTypeName.
    SetKindId(UpgradeKinds::ProtectionDeviceKind(GetTypeName()));
    const std::int32_t x = TakeLineNumber(text);
    const std::int32_t y = TakeLineNumber(text);
    // The line holds one point; the end point is set to -1, -1.
    SetPoints({x, y}, {-1, -1});
    SetId(TakeLineNumber(text));
    SetCircuitName(TakeLineField(text));
    RatedCurrent.assign(TakeLineField(text));
    Poles.assign(TakeLineField(text));
    DeviceType.assign(TakeLineField(text));
    SetSwitchedBy(TakeLineField(text));
    ResidualCurrent.assign(TakeLineField(text));
    WireSection.assign(TakeLineField(text));
    EarthCoreInSheath.assign(TakeLineField(text));
    CoreCount.assign(TakeLineField(text));
    MountingMethod.assign(TakeLineField(text));
    CableType.assign(TakeLineField(text));
    ExtraAttribute1.assign(TakeLineField(text));
    ExtraAttribute2.assign(TakeLineField(text));
    ExtraAttribute3.assign(TakeLineField(text));
    ExtraAttribute4.assign(TakeLineField(text));
    SetLabel(TakeLineField(text));
    // A field without its ";" reads empty, and that replaces the default too: a line that stops
    // before this point leaves KaRating empty, not "3".
    KaRating.assign(TakeLineField(text));
    TrippingCurve.assign(TakeLineField(text));
    ScrewTerminal.assign(TakeLineField(text));
    Distance.assign(TakeLineField(text));
    Phase.assign(TakeLineField(text));
    ReleaseMechanism.assign(TakeLineField(text));
    CableClass.assign(TakeLineField(text));
    ExtraAttribute5.assign(TakeLineField(text));
}

} // namespace TranslateTo18
