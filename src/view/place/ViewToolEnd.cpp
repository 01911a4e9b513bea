// The helpers that close a placing or moving gesture: the tool cursor made
// from a symbol bitmap, snapping wall-bound symbols onto their wall, and
// taking the members of one switching type out of an element's chain.

#include "common/CurrentPageIndices.h"
#include "model/Plug.h"
#include "model/Switch.h"
#include "view/view/CQuorvantelixView.h"

#include <iterator>
#include <utility>
#include <vector>

namespace {

// The kind a switching type text selects; 0 for "no kind".
std::int32_t KindOfSwitchingType(const std::wstring& type) {
    // Texts are compared character for character, so a spelling changed here no longer matches the
    // types passed in. "Domotica Module" has no entry and yields 0, which is why
    // ReplaceChainMembersOfType tests for it separately.
    static const std::pair<const wchar_t*, std::int32_t> kTable[] = {
        {L"Schakelklok", 641},
        {L"Dimmer Int. Stuurkring", 813},
        {L"Manuele Schakelaar", 799},
        {L"Impulsschakelaar", 630},
        {L"Contactor", 635},
        {L"Dimmer Ext. Stuurking", 637},
        {L"Tijdschakelaar", 636},
        {L"Algemeen Component", 533},
        {L"Transfo", 796},
        {L"kWh Teller", 534},
    };
    for (const auto& [text, kind] : kTable) {
        if (type == text) {
            return kind;
        }
    }
    return 0;
}

} // namespace

// Splits the bitmap into a mask and a colour part of the same size, with the hot spot at the top
// left. White pixels become white in the mask and stay black in the colour part, the usual pairing
// for a transparent cursor pixel; other pixels stay black in the mask and keep their colour. Only
// exact white counts, so (254, 254, 254) is drawn.
CQuorvantelixView::CursorImage CQuorvantelixView::MakeCursorImage(const platform::Bitmap& bitmap) {
    CursorImage image{platform::Bitmap(bitmap.Width(), bitmap.Height(), platform::kBlack),
                      platform::Bitmap(bitmap.Width(), bitmap.Height(), platform::kBlack),
                      {0, 0}};
    const platform::Colour white = platform::Rgb(255, 255, 255);
    for (std::int32_t y = 0; y < bitmap.Height(); ++y) {
        for (std::int32_t x = 0; x < bitmap.Width(); ++x) {
            const platform::Colour pixel = bitmap.GetPixel(x, y);
            if (pixel == white) {
                image.mask.SetPixel(x, y, white);
            } else {
                image.colour.SetPixel(x, y, pixel);
            }
        }
    }
    return image;
}

// Turns and places an element against the wall found for it on the current floor plan. A wall
// offset of -100 marks an element that is not bound to walls, and switches and outlets inside a
// distribution box are left alone too.
void CQuorvantelixView::AlignElementToWall(CQuorvantelixDraw& element, bool pick) {
    const std::int32_t kind = element.GetKindId();
    bool mirrored = element.IsMirrored();
    const std::int32_t placement = element.GetWallOffset();
    const bool outward = kind != 381 && kind != 379 && kind != 377;
    if (placement == -100) {
        return;
    }
    if (auto* boxSwitch = dynamic_cast<Switch*>(&element); boxSwitch && boxSwitch->IsInDistributionBox()) {
        return;
    }
    if (auto* outlet = dynamic_cast<Plug*>(&element); outlet && outlet->IsInDistributionBox()) {
        return;
    }
    const std::int32_t floorIndex = CurrentPageIndices[kCurrentFloorplan];
    if (floorIndex < 0 || floorIndex >= static_cast<std::int32_t>(FloorplanPages.size())) {
        return;
    }
    const Walls& walls = std::next(FloorplanPages.begin(), floorIndex)->GetWalls();
    const std::int32_t wallIndex = walls.FindWallForElement(element, pick);
    if (wallIndex >= 0 && wallIndex < static_cast<std::int32_t>(walls.GetWalls().size())) {
        const Wall& wall = *std::next(walls.GetWalls().begin(), wallIndex);
        // A centre of (0, 0) stands for a straight wall; any other centre selects the round
        // alignment.
        const platform::Point centre = wall.GetArcCenter();
        if (centre.x == 0 && centre.y == 0) {
            mirrored = wall.AlignElementToStraightWall(element, placement, outward, ReferencePoint.x, ReferencePoint.y);
        } else {
            mirrored = wall.AlignElementToRoundWall(element, ReferencePoint, placement, outward);
        }
    } else if (placement >= 0 && element.GetAngle() != 0.0) {
        element.Rotate(-element.GetAngle());
    }
    // The alignment reports a mirrored state for any kind, but only this kind takes it over here.
    if (kind == 377) {
        element.SetMirrored(mirrored, true);
    }
}

// Finishes a move in a fixed order: align, remember the end point, then keep the element inside
// the frame. AlignElementToWall reads ReferencePoint, so it is renewed only afterwards.
void CQuorvantelixView::SettleMovedElement(CQuorvantelixDraw& element) {
    if (MovePending || CurrentPageIndices[kCurrentFloorplan] == -1) {
        element.LoadSymbolBitmap();
    } else {
        AlignElementToWall(element, true);
    }
    ReferencePoint = element.GetEnd();
    // The box is taken after the alignment, which may have moved or turned the symbol.
    const platform::Rect box = element.GetRegionBox();
    if (!IsRectInDrawingArea(box.left, box.top, box.right, box.bottom)) {
        element.KeepInside(FrameRect);
    }
    ProjectSaved = false;
}

// Walks the connection chain from member 1 and takes out the members that match the type. The
// chain is rebuilt after each change, because the collected pointers and positions describe the
// chain before it.
void CQuorvantelixView::ReplaceChainMembersOfType(CSituatieschemaObject& element, const std::wstring& type) {
    if (type.empty()) {
        return;
    }
    const std::int32_t kind = KindOfSwitchingType(type);
    const bool manual = type == L"Manuele Schakelaar";
    const bool module = type == L"Domotica Module";
    std::vector<CSituatieschemaObject*> chain;
    BuildConnectionChain(element, chain, true);
    // A bridge-out restarts the walk at member 1; the bound keeps a chain
    // that does not change from being walked for ever.
    std::size_t guard = chain.size() * 2 + 2;
    for (std::size_t i = 1; i < chain.size() && guard > 0; ++i) {
        CSituatieschemaObject* member = chain[i];
        const std::int32_t memberKind = member->GetKindId();
        // The test for 0 keeps a text without a table entry from matching members of kind 0. The
        // manual type covers 798 and 800 besides the 799 from the table.
        const bool matches = (kind != 0 && memberKind == kind) ||
                             (manual && (memberKind == 798 || memberKind == 800)) ||
                             (module && member->IsSELVModuleKind());
        if (!matches) {
            continue;
        }
        --guard;
        if (type == L"Transfo" || (type == L"kWh Teller" && member->GetTypeName() != L"Tellerkast")) {
            Connections().RemoveFromChain(element, member->GetId(), true);
            BuildConnectionChain(element, chain, true);
            // The loop's increment turns this into 1, so the walk starts again behind the first
            // member.
            i = 0;
            continue;
        }
        // The link takes the member out of the chain: the next one moves up to this place.
        const std::int32_t memberId = member->GetId();
        Connections().LinkSwitchToElement(element, *member);
        BuildConnectionChain(element, chain, true);
        // If another member now stands at this place, stepping back makes the loop visit the place
        // again. If the same member is still there, the walk goes on. As i is at least 1, the step
        // cannot wrap.
        if (i < chain.size() && chain[i]->GetId() != memberId) {
            --i;
        }
    }
}
