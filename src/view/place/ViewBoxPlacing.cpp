// The end of a left-button gesture on a distribution-box page and on a
// home-automation page: the tool's component placed at the press point, the
// selected component moved with its link regions rebuilt, or two components
// connected by a drag from one onto the other.

#include "common/CurrentPageIndices.h"
#include "common/LanguageStrings.h"
#include "favourites/Favorites.h"
#include "model/Accessory.h"
#include "model/CProtectObject.h"
#include "model/ExternalElement.h"
#include "model/SELVElement.h"
#include "model/Switch.h"
#include "model/UndoManager.h"
#include "project/UserNotices.h"
#include "view/view/CQuorvantelixView.h"

#include <algorithm>
#include <cwchar>
#include <iterator>
#include <optional>

namespace {

// Turns the release of the left button into an edit of the current box or home-automation page. A
// click with an armed tool and nothing selected builds the tool's component, adds it to the page
// and selects it. A drag from a selected component depends on the part that was pressed: part 0
// moves it, another part links it to the component under the release point. After a move the two
// rebuild methods bring the link bands of the element, and of what it feeds, in line with its new
// place. DrawMode tells the outcome: it starts at -1, placements leave 2 and drag edits 3.
const wchar_t* const kViewContext = L"CQuorvantelixView";
constexpr std::int32_t kConnectToMeterCabinet = 10;
constexpr std::int32_t kMeterCabinetText = 5102;
constexpr std::int32_t kResidualCurrentDevice = 430;
constexpr std::int32_t kSupplyKind = 648;

// The Dutch text doubles as the key for the protection favourites and for InitForPlacement. An
// empty result means the kind is not a protection device, which is how OnLButtonUpBox recognises a
// tool it cannot place this way.
std::wstring DeviceTypeName(std::int32_t kind) {
    switch (kind) {
    case 432:
        return L"Automatische Schakelaar";
    case 431:
        return L"Smeltzekering";
    case 430:
        return L"Verliesstroomschakelaar";
    case 706:
        return L"Overspanningsbeveiliging";
    default:
        return L"";
    }
}

// The box page a designation names: its part before the first ":".
std::wstring BoxOfDesignation(const std::wstring& designation) {
    // "A:3" gives "A". Without a colon find returns npos, and the whole designation is taken as
    // the page name.
    return designation.substr(0, designation.find(L':'));
}

} // namespace

// Takes the highest next number that the box pages report for this kind, so the numbering runs
// across all of them and not per page. If two pages answer 3 and 5, a switch of kind 641 is
// labelled SCK5. With no pages the number is 1.
std::wstring CQuorvantelixView::NumberNewBoxSwitch(Switch& boxSwitch) {
    const std::int32_t kind = boxSwitch.GetKindId();
    std::int32_t number = 1;
    for (const BoxData& box : BoxPages) {
        number = std::max(number, box.NextSwitchLabelNumber(kind));
    }
    std::wstring label = std::to_wstring(number);
    // Kinds other than these three keep the bare number as their label.
    if (kind == 641) {
        label = L"SCK" + label;
    } else if (kind == 800) {
        label = L"MSC" + label;
    } else if (kind == 813) {
        label = L"DIS" + label;
    }
    boxSwitch.SetLabel(label, false);
    return label;
}

// True as soon as one protection device on one of the box pages has a connection chain that ends
// at the cabinet. The cabinet is looked up on the first situation schema page alone; without that
// page or the cabinet the answer is false, so the caller goes on to ask its question.
bool CQuorvantelixView::IsMeterCabinetFed() {
    if (SituatieSchemaPages.empty()) {
        return false;
    }
    std::int32_t index = -1;
    Accessory* cabinet = SituatieSchemaPages.front().FindAccessory(L"Tellerkast", L"Tellerkast", 0, index);
    if (!cabinet) {
        return false;
    }
    // The chain's last member is the cabinet itself (an id, not a search in
    // a path text, where one id's token can stand inside another's).
    for (BoxData& box : BoxPages) {
        for (CProtectObject& device : box.ProtectionDevices()) {
            std::vector<CSituatieschemaObject*> chain;
            BuildConnectionChain(device, chain, true);
            // The size test also guards back(), which must not be called on an empty chain.
            if (chain.size() > 1 && chain.back()->GetId() == cabinet->GetId()) {
                return true;
            }
        }
    }
    return false;
}

// Rebuilds the element's own band first, then the bands of the devices and components on this page
// that it feeds. The element must already stand at its new position. One that is not a CBoxObject
// has no band and is left alone.
void CQuorvantelixView::RebuildBoxLinkRegions(CSituatieschemaObject& element, BoxData& box) {
    auto* boxObject = dynamic_cast<CBoxObject*>(&element);
    if (!boxObject) {
        return;
    }
    if (!element.GetSwitchedBy().empty()) {
        std::int32_t kind = 0;
        CProtectObject* feeding = GetFeedingProtectionDevice(element, kind);
        // A missing feeder and a feeder of another kind end alike: the band is rebuilt with no
        // source and text 5102.
        if (feeding && kind == 1) {
            // The band is told whether its feeder is on this same page: a feeder "A:3" seen from
            // page "A" gives true, from page "B" false.
            const bool here = BoxOfDesignation(feeding->GetCircuitName()) == box.GetName();
            boxObject->RebuildLinkRegion(feeding, feeding->GetCircuitName(), here);
        } else {
            boxObject->RebuildLinkRegion(nullptr, LoadLanguageString(kMeterCabinetText), false);
        }
    }
    // What the moved element feeds keeps its band pointing at it, fed or not.
    const std::wstring& designation = element.GetCircuitName();
    const auto relink = [&](CBoxObject& other) {
        if (&other == boxObject) {
            return;
        }
        std::int32_t otherKind = 0;
        CProtectObject* otherFeeding = GetFeedingProtectionDevice(other, otherKind);
        // Feeders are matched by designation, not by address. The test for an empty one keeps
        // elements without a designation from counting as fed by each other.
        if (otherFeeding && otherFeeding->GetCircuitName() == designation && !designation.empty()) {
            other.RebuildLinkRegion(&element, designation, true);
        }
    };
    for (CProtectObject& device : box.ProtectionDevices()) {
        relink(device);
    }
    for (ExternalElement& component : box.OtherComponents()) {
        relink(component);
    }
    ProjectSaved = false;
}

// Returns true when something was placed, and for a finished drag of a selected component even if
// it changed nothing. False means the release was not used here.
bool CQuorvantelixView::OnLButtonUpBox() {
    BoxData* box = CurrentBox();
    if (!box) {
        return false;
    }
    const std::int32_t boxIndex = CurrentPageIndices[kCurrentBox];
    const bool drag = InGestureDrag();
    DrawMode = -1;
    if (!drag || SelectedType < 0) {
        // Placing needs all three: an armed tool, no selection and no drag. A drag that reaches
        // this branch has no element kind selected and is dropped.
        if (ToolCode == -100 || SelectedId != -1 || drag) {
            return false;
        }
        const platform::Point point{PressPoint.x, PressPoint.y + 1};
        // A throwaway element that carries only the tool's kind, so the kind tests can be asked
        // before the right class is built.
        CQuorvantelixDraw probe;
        probe.SetKindId(ToolCode, false, false);
        if (probe.IsExternalElementKind()) {
            ExternalElement component;
            component.InitComponent(ToolCode, InnerFrameRect, point, false, boxIndex);
            const std::int32_t index = box->AddComponent(component, true);
            if (index == -1) {
                return false;
            }
            SetSelection(index, ToolCode);
            ProjectSaved = false;
            DrawMode = 2;
        } else if (probe.IsSwitchKind()) {
            Switch boxSwitch;
            if (!PrepareNewSymbol(boxSwitch, L"")) {
                DrawMode = -1;
                return false;
            }
            // Numbered before it joins the page, so the pages' next numbers do not yet count this
            // switch.
            NumberNewBoxSwitch(boxSwitch);
            const std::int32_t index = box->AddComponent(boxSwitch, true);
            if (index == -1) {
                return false;
            }
            SetSelection(index, ToolCode);
            ProjectSaved = false;
            DrawMode = 2;
        } else if (!DeviceTypeName(ToolCode).empty()) {
            const std::wstring kindText = DeviceTypeName(ToolCode);
            // The favourite is optional; without one the device is initialised with a null
            // template.
            const std::optional<CProtectObject> favourite = Favorites().ProtectionFavorite(kindText, ToolVariant);
            CProtectObject device;
            device.InitForPlacement(kindText, InnerFrameRect, point, favourite ? &*favourite : nullptr);
            const std::int32_t index = box->AddProtectionDevice(device, boxIndex);
            if (index == -1) {
                return false;
            }
            ProjectSaved = false;
            SetSelection(index, ToolCode);
            DrawMode = 2;
            // Asked after the device is on the page, so its own chain is looked at too. Selection,
            // ProjectSaved and DrawMode are already set by now, so answering No simply keeps the
            // placement.
            if (!IsMeterCabinetFed() && AskNotice(kViewContext, kConnectToMeterCabinet, L"") == platform::Answer::Yes) {
                std::wstring text = L"Tellerkast";
                OnSetUpstreamElement(text);
                DrawMode = 3;
            }
        }
        // A tool that matched none of the branches above still has DrawMode at -1 and counts as
        // not handled.
        return DrawMode != -1;
    }

    auto* element = dynamic_cast<CSituatieschemaObject*>(GetSelectedElement());
    if (!element) {
        return false;
    }
    // Switches are not linked by dragging: whichever part was pressed, they are moved. The second
    // commit is told whether the move took place.
    if (element->IsSwitchKind()) {
        UndoManager::Instance()->Commit(false);
        const bool moved = MoveElementToTarget(*element, -1);
        UndoManager::Instance()->Commit(moved);
        ProjectSaved = false;
        return true;
    }
    // The pressed part decides the rest of the gesture: 0 moves the component, 1 and -1 start a
    // link. A link also needs the release to hit a different part of the target, so equal ends are
    // not joined.
    const std::int32_t part = element->HitTestBoxParts(PressPoint.x, PressPoint.y);
    DrawMode = 3;
    if (part == 0) {
        const platform::Rect region = element->GetRegionBox();
        const std::int32_t dx = CurrentPoint.x - PressPoint.x;
        const std::int32_t dy = CurrentPoint.y - PressPoint.y;
        // The whole region is tested at its new place before anything moves. With the press at x
        // 50 and the release at x 80, a region with left edge 100 is tested at 130. If it does not
        // fit, the element stays where it was.
        if (IsRectInDrawingArea(region.left + dx, region.top + dy, region.right + dx, region.bottom + dy)) {
            element->MoveStartBy(dx, dy);
            RebuildBoxLinkRegions(*element, *box);
        }
        ProjectSaved = false;
        UndoManager::Instance()->Commit(true);
        return true;
    }

    auto* device = dynamic_cast<CProtectObject*>(element);
    const bool component = dynamic_cast<ExternalElement*>(element) != nullptr;
    bool found = false;
    std::int32_t index = 0;
    // The first device under the release point ends the search, even when no link comes of it. The
    // index follows the position in the device list, because it may become the new SelectedId.
    for (CProtectObject& target : box->ProtectionDevices()) {
        if (&target != element && target.HitTestBoxParts(CurrentPoint.x, CurrentPoint.y) != 0) {
            found = true;
            const std::int32_t targetPart = target.HitTestBoxParts(CurrentPoint.x, CurrentPoint.y);
            if (targetPart != part) {
                if (component) {
                    // A component is not connected to a device of kind 430; the search over
                    // components below keeps to the same rule in the other direction.
                    if (target.GetKindId() != kResidualCurrentDevice &&
                        Connections().ConnectElement(element, target.GetCircuitName(), true, true)) {
                        SelectedType = -5;
                        SyncPanesWithSelection();
                    }
                } else if (device && part == 1) {
                    // Refused when the target is already on the pressed device's own circuit,
                    // since the two could then end up feeding each other. The branch for part -1
                    // makes the same test with the roles swapped.
                    if (!IsOnCircuit(&target, device->GetCircuitName())) {
                        Connections().RelinkBoxOnPlans(*device, &target);
                        SelectedType = -4;
                        SyncPanesWithSelection();
                    }
                } else if (device && part == -1) {
                    if (!IsOnCircuit(device, target.GetCircuitName())) {
                        Connections().RelinkBoxOnPlans(target, device);
                        // Here the target is the one relinked, so the selection moves to it. For
                        // part 1 the pressed device is relinked and stays selected.
                        SelectedId = index;
                        SelectedType = -4;
                        SyncPanesWithSelection();
                    }
                }
            }
            break;
        }
        ++index;
    }
    // Reached when no device lay under the release point. Components are not linked to one
    // another, so a dragged component skips this search; the index starts again because it now
    // counts the component list.
    if (!found && !component && element->GetKindId() != kResidualCurrentDevice) {
        index = 0;
        for (ExternalElement& target : box->OtherComponents()) {
            const std::int32_t targetPart = target.HitTestBoxParts(CurrentPoint.x, CurrentPoint.y);
            if (targetPart != 0) {
                if (targetPart != part &&
                    Connections().ConnectElement(&target, element->GetCircuitName(), true, true)) {
                    SelectedId = index;
                    SelectedType = -5;
                    SyncPanesWithSelection();
                }
                break;
            }
            ++index;
        }
    }
    UndoManager::Instance()->Commit(true);
    return true;
}

// Follows the same split as OnLButtonUpBox, but ends with one commit that is told whether the page
// changed.
bool CQuorvantelixView::OnLButtonUpSELV() {
    SELVData* page = CurrentSelv();
    if (!page) {
        return false;
    }
    const std::int32_t pageIndex = CurrentPageIndices[kCurrentSelv];
    const bool drag = InGestureDrag();
    DrawMode = -1;
    if (!drag || SelectedType < 0) {
        if (ToolCode == -100 || SelectedId != -1 || drag) {
            return false;
        }
        const platform::Point point{PressPoint.x, PressPoint.y + 1};
        // A supply is an ExternalElement and needs its own branch; any other tool must be a module
        // kind or the click is refused.
        if (ToolCode == kSupplyKind) {
            ExternalElement supply;
            supply.InitComponent(kSupplyKind, InnerFrameRect, point, true, pageIndex);
            const std::int32_t index = page->AddElement(supply, true);
            if (index == -1) {
                return false;
            }
            SetSelection(index, kSupplyKind);
        } else {
            CQuorvantelixDraw probe;
            probe.SetKindId(ToolCode, false, false);
            if (!probe.IsSELVModuleKind()) {
                return false;
            }
            SELVElement module;
            // Page name and next number form the designation: page "S" with next number "4" gives
            // "S:4".
            const std::wstring designation = page->GetName() + L":" + page->GetNextModuleNumber();
            const std::optional<SELVElement> favourite =
                Favorites().SelvFavorite(SELVElement::ModuleTypeName(ToolCode), ToolVariant);
            module.InitModule(ToolCode, designation, InnerFrameRect, point, pageIndex,
                              favourite ? &*favourite : nullptr);
            // The favourite's count, read before the page gives the module a list of its own token.
            const std::int32_t channels = module.GetChannelCount();
            const std::int32_t index = page->AddElement(module, true);
            if (index == -1) {
                return false;
            }
            SetSelection(index, ToolCode);
            // Applies to a module made from a favourite variant; a count of 1 needs no entry.
            // OnSetModuleAttribute is given no element, so the new module has to be selected
            // before this call.
            if (ToolVariant != -1 && channels != 1) {
                wchar_t written[16];
                std::swprintf(written, 16, L"%i", static_cast<int>(channels));
                std::wstring text = written;
                OnSetModuleAttribute(5, text);
            }
        }
        DrawMode = 2;
        ProjectSaved = false;
        return true;
    }

    auto* held = dynamic_cast<CSituatieschemaObject*>(GetSelectedElement());
    if (!held) {
        return false;
    }
    const std::int32_t part = held->HitTestBoxParts(PressPoint.x, PressPoint.y);
    DrawMode = 3;
    auto* heldModule = dynamic_cast<SELVElement*>(held);
    const bool heldSupply = held->GetKindId() == kSupplyKind;
    bool changed = false;
    if (part != 0) {
        bool found = false;
        std::int32_t index = 0;
        for (SELVElement& target : page->Modules()) {
            // The held element counts as part 0, so releasing over itself does not stop the
            // search.
            const std::int32_t targetPart =
                &target == held ? 0 : target.HitTestBoxParts(CurrentPoint.x, CurrentPoint.y);
            if (targetPart != 0) {
                found = true;
                if (targetPart != part) {
                    // From part -1 the held module is linked to the target. It is refused when the
                    // target's path already runs through the held module's circuit, which would
                    // close a ring.
                    if (part == -1 && heldModule && !ViaPathReachesCircuit(target, held->GetCircuitName())) {
                        Connections().UpdateModuleSupplyLinks(*heldModule, &target);
                        SelectedType = -7;
                        changed = true;
                    } else if (part == 1 && (heldSupply ? !held->GetSwitchedBy().empty()
                                                        : heldModule && !ViaPathReachesCircuit(
                                                                            *heldModule, target.GetCircuitName()))) {
                        Connections().UpdateModuleSupplyLinks(target, held);
                        SelectedId = index;
                        SelectedType = -7;
                        changed = true;
                    }
                }
                break;
            }
            ++index;
        }
        // Supplies are tried when no other module was hit, and a held supply is not linked to
        // another one. Supplies that nothing switches are passed over, so one lying underneath can
        // still be found.
        if (!found && heldModule) {
            for (ExternalElement& supply : page->Supplies()) {
                if (supply.GetSwitchedBy().empty()) {
                    continue;
                }
                const std::int32_t targetPart = supply.HitTestBoxParts(CurrentPoint.x, CurrentPoint.y);
                if (targetPart != 0) {
                    if (targetPart != part) {
                        Connections().UpdateModuleSupplyLinks(*heldModule, &supply);
                        SelectedType = -7;
                        changed = true;
                    }
                    break;
                }
            }
        }
        if (changed) {
            SyncPanesWithSelection();
        }
    } else {
        const platform::Rect region = held->GetRegionBox();
        const std::int32_t dx = CurrentPoint.x - PressPoint.x;
        const std::int32_t dy = CurrentPoint.y - PressPoint.y;
        // Outside the drawing area nothing moves, changed stays false and ProjectSaved keeps its
        // value.
        if (IsRectInDrawingArea(region.left + dx, region.top + dy, region.right + dx, region.bottom + dy)) {
            held->MoveStartBy(dx, dy);
            RebuildSelvLinkRegions(*held, *page);
            changed = true;
            ProjectSaved = false;
        }
    }
    UndoManager::Instance()->Commit(changed);
    return true;
}

// Counterpart of RebuildBoxLinkRegions for home-automation pages. It leaves ProjectSaved to its
// caller, and on the fed side it looks at modules alone, matching their connected-to name with
// this element's designation.
void CQuorvantelixView::RebuildSelvLinkRegions(CSituatieschemaObject& element, SELVData& page) {
    auto* boxObject = dynamic_cast<CBoxObject*>(&element);
    if (!boxObject) {
        return;
    }
    if (element.GetKindId() == kSupplyKind) {
        if (!element.GetSwitchedBy().empty()) {
            std::int32_t kind = 0;
            if (CProtectObject* feeding = GetFeedingProtectionDevice(element, kind); feeding && kind == 1) {
                // The feeder is a protection device, which is not among this page's modules or
                // supplies, so the band is told it lies elsewhere.
                boxObject->RebuildLinkRegion(feeding, feeding->GetCircuitName(), false);
            }
        }
    } else if (auto* module = dynamic_cast<SELVElement*>(&element); module && !module->GetConnectedTo().empty()) {
        // If the name is not found, the module's own band stays as it was. Otherwise the ids of
        // this page's modules and supplies decide whether the source is here.
        if (CSituatieschemaObject* source = FindElementByName(module->GetConnectedTo(), -1)) {
            bool here = false;
            for (const SELVElement& other : page.Modules()) {
                here = here || other.GetId() == source->GetId();
            }
            for (const ExternalElement& supply : page.Supplies()) {
                here = here || supply.GetId() == source->GetId();
            }
            boxObject->RebuildLinkRegion(source, source->GetCircuitName(), here);
        }
    }
    const std::wstring& designation = element.GetCircuitName();
    // Without this return, every module with no connection would match an empty designation.
    if (designation.empty()) {
        return;
    }
    for (SELVElement& other : page.Modules()) {
        if (&other != &element && other.GetConnectedTo() == designation) {
            other.RebuildLinkRegion(&element, designation, true);
        }
    }
}
