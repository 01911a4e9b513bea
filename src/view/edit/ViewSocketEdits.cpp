// The attribute pane's edits of a socket outlet, the appliances plugged into
// it, a telecom outlet, a text element and any element's mirror flag. Each
// edit is one undo step: the setters record their snapshots, the handler
// commits once (or drops the step when it refuses).

#include "common/CurrentPageIndices.h"
#include "model/Accessory.h"
#include "model/Alarm.h"
#include "model/ExternalElement.h"
#include "model/LightPoint.h"
#include "model/Machine.h"
#include "model/Omvormer.h"
#include "model/Plug.h"
#include "model/SELVElement.h"
#include "model/Switch.h"
#include "model/Telecom.h"
#include "model/UndoManager.h"
#include "pages/Obstruction.h"
#include "project/ProjectData.h"
#include "project/UserNotices.h"
#include "view/view/CQuorvantelixView.h"

#include <memory>
#include <vector>

namespace {

const wchar_t* const kViewContext = L"CQuorvantelixView";
constexpr std::int32_t kGeneralApplianceKind = 449;
constexpr std::int32_t kMaxAppliancesOnPlug = 10;

// Null when the element is no Family. A dynamic_cast also accepts classes derived from Family, and
// the copy would then lose their part; the order of the calls below guards against that.
template <typename Family> std::unique_ptr<CQuorvantelixDraw> CloneAs(const CQuorvantelixDraw& element) {
    if (const auto* concrete = dynamic_cast<const Family*>(&element)) {
        return std::make_unique<Family>(*concrete);
    }
    return nullptr;
}

// A copy of the element of its own class, so that the snapshot its setters
// record is a whole element and never a sliced one.
std::unique_ptr<CQuorvantelixDraw> CloneOwnClass(const CQuorvantelixDraw& element) {
    // The first class that matches wins. type_identity passes a class as an argument without
    // building an object of it; an element of none of the listed classes is copied as a plain
    // CQuorvantelixDraw.
    std::unique_ptr<CQuorvantelixDraw> copy;
    auto tryClone = [&](auto family) {
        using Family = typename decltype(family)::type;
        if (!copy) {
            copy = CloneAs<Family>(element);
        }
    };
    // Derived classes before the classes they derive from.
    tryClone(std::type_identity<ExternalElement>{});
    tryClone(std::type_identity<CProtectObject>{});
    tryClone(std::type_identity<Accessory>{});
    tryClone(std::type_identity<Alarm>{});
    tryClone(std::type_identity<LightPoint>{});
    tryClone(std::type_identity<Machine>{});
    tryClone(std::type_identity<Omvormer>{});
    tryClone(std::type_identity<Plug>{});
    tryClone(std::type_identity<Switch>{});
    tryClone(std::type_identity<SELVElement>{});
    tryClone(std::type_identity<Telecom>{});
    tryClone(std::type_identity<SolarPanel>{});
    tryClone(std::type_identity<Wall>{});
    tryClone(std::type_identity<Obstruction>{});
    return copy ? std::move(copy) : std::make_unique<CQuorvantelixDraw>(element);
}

void TurnBackToZero(CQuorvantelixDraw& element) {
    if (element.GetAngle() != 0.0) {
        element.Rotate(-element.GetAngle());
    }
}

} // namespace

std::int32_t CQuorvantelixView::OnTogglePlugFlag(std::int32_t code) {
    auto* outlet = dynamic_cast<Plug*>(GetSelectedElement());
    if (!outlet) {
        return 0;
    }
    switch (code) {
    case 0:
        outlet->ToggleEarthed();
        break;
    case 1:
        outlet->ToggleTouchProtection();
        break;
    case 2:
        outlet->ToggleBuiltInSwitch();
        break;
    case 3:
        outlet->ToggleBuiltInTransformer();
        // Toggling the transformer either way leaves the outlet earthed and with touch protection.
        // The flags come first, because the kind is worked out from them.
        outlet->SetEarthed(true);
        outlet->SetTouchProtection(true);
        // The kind follows the flags the outlet now has, as the outlet reads back from its file.
        if (outlet->GetKindFromAttributes() != outlet->GetKindId()) {
            outlet->SetKindId(outlet->GetKindFromAttributes(), true, false);
        }
        SyncPanesWithSelection();
        break;
    default:
        break;
    }
    // The kind may have changed with a flag, and the selection has to name the kind the outlet now
    // has.
    SelectedType = outlet->GetKindId();
    FinishEdit(3, false);
    return 0;
}

std::int32_t CQuorvantelixView::OnSetPlugAttribute(std::int32_t code, std::wstring& text) {
    auto* outlet = dynamic_cast<Plug*>(GetSelectedElement());
    if (!outlet) {
        return 0;
    }
    SituatieSchemaData* plan = CurrentPlan();
    // A negative code carries the socket count itself, so -3 sets three sockets; codes from 0 up
    // choose an attribute.
    if (code < 0) {
        outlet->SetSocketCount(-code, true);
        const platform::Rect box = outlet->GetRegionBox();
        if (!IsRectInDrawingArea(box.left, box.top, box.right, box.bottom)) {
            // An outlet whose region leaves the drawing area is turned back to angle 0 if it was
            // turned; only one already at 0 is moved down.
            if (outlet->GetAngle() != 0.0) {
                TurnBackToZero(*outlet);
            } else {
                // Both points go down by the same amount: the outlet stays level, its region 12 below the top.
                const std::int32_t down = FrameRect.top - box.top + 12;
                // With the frame top at 100 and the region top at 90, down is 100 - 90 + 12 = 22,
                // which brings the region top to 112.
                const platform::Point start = outlet->GetStart();
                const platform::Point end = outlet->GetEnd();
                outlet->SetPoints({start.x, start.y + down}, {end.x, end.y + down}, true, false);
            }
        }
        if (plan) {
            // The appliances are placed from the outlet's position, so this waits until the outlet
            // has its final points.
            plan->RepositionMachinesOnPlug(*outlet, *outlet, FrameRect);
        }
    } else {
        switch (code) {
        case 0:
            outlet->SetTypeName(text, false);
            break;
        case 1:
            outlet->SetMounting(text);
            break;
        case 2:
            // An empty height is refused with a notice before the outlet is touched.
            if (text.empty()) {
                ShowNotice(L"", 12, false, L"");
                return AbandonEdit(1);
            }
            outlet->SetMountingHeight(text);
            break;
        case 3:
            outlet->SetInDistributionBox(!outlet->IsInDistributionBox(), true);
            // Going into the distribution box or out of it, the outlet starts again with standard
            // height, built-in mounting and angle 0.
            outlet->SetMountingHeight(L"Standaard");
            outlet->SetMounting(L"Inbouw");
            TurnBackToZero(*outlet);
            SyncPanesWithSelection();
            break;
        case 4: {
            // A Verbindingsdoos keeps none of the five control settings, which are cleared before
            // the type and the kind follow.
            if (text == L"Verbindingsdoos") {
                outlet->SetLocalButtonControl(false, false, false);
                outlet->SetWirelessControl(false, false, false);
                outlet->SetProgrammedControl(false, false, false);
                outlet->SetDetectionControl(false, false, false);
                outlet->SetButtonExtensionControl(false, false, false);
            }
            outlet->SetPlugType(text);
            if (outlet->GetKindFromAttributes() != outlet->GetKindId()) {
                outlet->SetKindId(outlet->GetKindFromAttributes(), true, false);
            }
            if (outlet->GetPlugType() == L"USB" && plan) {
                // Each plugged appliance is taken off through the appliance edit, selected in turn.
                const std::int32_t outletIndex = SelectedId;
                const std::int32_t outletId = outlet->GetId();
                // The ids are collected first, since taking an appliance off while the list is
                // walked could upset the walk; positions are looked up anew for each id.
                std::vector<std::int32_t> plugged;
                for (const Machine& appliance : plan->Machines()) {
                    if (appliance.IsPluggedInto(outlet)) {
                        plugged.push_back(appliance.GetId());
                    }
                }
                for (std::int32_t id : plugged) {
                    const std::int32_t index = plan->FindMachineById(id);
                    if (const CSituatieschemaObject* appliance = plan->GetElementById(id); appliance && index != -1) {
                        // OnSetApplianceConnection works on the selected element, so each
                        // appliance is selected before the call.
                        SetSelection(index, appliance->GetKindId());
                        OnSetApplianceConnection(2, L"");
                    }
                }
                // The selection returns to the outlet by id, and the pointer is fetched again
                // because the edits in between may have replaced the element. An outlet no longer
                // found ends the edit here.
                const std::int32_t again = plan->FindPlugById(outletId);
                SetSelection(again != -1 ? again : outletIndex, outlet->GetKindId());
                outlet = dynamic_cast<Plug*>(plan->GetElementById(outletId));
                if (!outlet) {
                    FinishEdit(3, true);
                    return 1;
                }
            } else if (plan) {
                plan->RebuildMachineRegionsOnPlug(*outlet);
            }
            SelectedType = outlet->GetKindId();
            SyncPanesWithSelection();
            break;
        }
        case 5:
            outlet->SetWaterproof(!outlet->IsWaterproof());
            break;
        default:
            break;
        }
    }
    FinishEdit(3, false);
    return 1;
}

void CQuorvantelixView::OnRepositionPlugAppliances(Plug& outlet) {
    if (SituatieSchemaData* plan = CurrentPlan()) {
        plan->RepositionMachinesOnPlug(outlet, outlet, FrameRect);
    }
}

std::int32_t CQuorvantelixView::OnSetApplianceAttribute(std::int32_t code, std::wstring& text) {
    auto* appliance = dynamic_cast<Machine*>(GetSelectedElement());
    if (!appliance || (code != 0 && code != 1)) {
        return appliance ? AbandonEdit(1) : 0;
    }
    if (code == 0) {
        appliance->SetPower(text);
    } else {
        if (appliance->GetKindId() == kGeneralApplianceKind) {
            // A general appliance gives up its number while it still has its old kind, and -1
            // marks it as unnumbered until the new type is known.
            RenumberGeneralAppliances(appliance->GetApplianceNumber());
            appliance->SetApplianceNumber(-1);
        }
        appliance->SetTypeName(text, false);
        appliance->UpdateKindFromType();
        if (appliance->GetKindId() == kGeneralApplianceKind) {
            // Becoming a general appliance means the next number: with 3 counted, this one makes 4
            // and gets number 4.
            ++GeneralApplianceCount;
            appliance->SetApplianceNumber(GeneralApplianceCount);
        }
        SelectedType = appliance->GetKindId();
        DrawMode = 3;
        RepaintNow();
    }
    UndoManager::Instance()->Commit(true);
    ProjectSaved = false;
    return 1;
}

std::int32_t CQuorvantelixView::OnSetTelecomAttribute(std::int32_t code, std::wstring& text) {
    auto* outlet = dynamic_cast<Telecom*>(GetSelectedElement());
    if (!outlet) {
        return 0;
    }
    const std::wstring value = text;
    switch (code) {
    case 0:
        outlet->SetTypeName(value, false);
        break;
    case 1:
        outlet->SetMountingHeight(value);
        break;
    case 2:
        outlet->SetLabel(value);
        break;
    default:
        break;
    }
    FinishEdit(3, false);
    return 1;
}

std::int32_t CQuorvantelixView::OnSetText(std::wstring& text) {
    CQuorvantelixDraw* element = GetSelectedElement();
    if (!element) {
        return 0;
    }
    const std::wstring old = element->GetTypeName();
    element->SetTypeName(text, false);
    // A turn by 0.0 serves as a trial of the new text: when it fails, the old text goes back
    // before the undo step is dropped.
    if (!RotateTextElement(0.0, *element, true)) {
        element->SetTypeName(old, false);
        return AbandonEdit(0);
    }
    // A committed change is a change: the project counts as unsaved.
    FinishEdit(-1, true);
    return 1;
}

std::int32_t CQuorvantelixView::OnSetTextSize(std::int32_t size) {
    CQuorvantelixDraw* element = GetSelectedElement();
    if (!element) {
        return 0;
    }
    const std::int32_t old = element->GetTextSize();
    element->SetTextSize(size);
    // The project gets the size read back from the element, not the one asked for, so both agree;
    // a refused size puts both back.
    ProjectData().SetFontSize(element->GetTextSize());
    if (!RotateTextElement(0.0, *element, true)) {
        element->SetTextSize(old);
        ProjectData().SetFontSize(old);
        return AbandonEdit(0);
    }
    FinishEdit(-1, true);
    return 1;
}

std::int32_t CQuorvantelixView::OnToggleMirror() {
    CQuorvantelixDraw* element = GetSelectedElement();
    if (!element) {
        return -1;
    }
    // The trial copy carries the element's id and page: its setter records the element's snapshot.
    std::unique_ptr<CQuorvantelixDraw> trial = CloneOwnClass(*element);
    // The flag is turned on the trial copy, so a mirrored region outside the drawing area is
    // refused with the element itself unchanged.
    trial->SetMirrored(!trial->IsMirrored(), true);
    const platform::Rect box = trial->GetRegionBox();
    if (!IsRectInDrawingArea(box.left, box.top, box.right, box.bottom)) {
        return AbandonEdit(-1);
    }
    UndoManager::Instance()->Commit(true);
    // The element takes the trial's attributes only after the snapshot recorded through the trial
    // is committed.
    element->CopyDrawAttributes(*trial);
    ProjectSaved = false;
    DrawMode = 3;
    RepaintNow();
    return 0;
}

// Brings the outlet's appliances of the type in text to count and leaves other types alone.
// Existing ones are kept: with one present and three asked for, two are added; with four present
// and one asked for, the first three found are removed.
std::int32_t CQuorvantelixView::OnSetPlugApplianceCount(std::int32_t count, std::wstring& text) {
    auto* outlet = dynamic_cast<Plug*>(GetSelectedElement());
    SituatieSchemaData* plan = CurrentPlan();
    if (!outlet || !plan) {
        return 0;
    }
    // Names are compared through the model, so the text is matched in the form SetTypeName stores.
    Machine model;
    model.SetTypeName(text, false);
    // The appliances on the outlet: those of the type and the others.
    std::int32_t same = 0;
    std::int32_t others = 0;
    for (const Machine& appliance : plan->Machines()) {
        if (appliance.IsPluggedInto(outlet)) {
            ++(appliance.GetTypeName() == model.GetTypeName() ? same : others);
        }
    }
    if (same < count && !outlet->IsSocketRowInRect(FrameRect, count + same + others)) {
        ShowNotice(kViewContext, 11, false, L"");
        SyncPanesWithSelection();
        return AbandonEdit(0);
    }
    // The limit counts the wanted appliances plus those of other types: 8 wanted beside 3 others
    // make 11, over 10, and the edit is dropped.
    if (count + others > kMaxAppliancesOnPlug) {
        ShowNotice(kViewContext, 12, false, L"");
        SyncPanesWithSelection();
        return AbandonEdit(1);
    }
    if (same < count) {
        // One model is fully set up, with kind, place, link, circuit and page, before the loop
        // adds it repeatedly; only the general number changes from one to the next.
        model.UpdateKindFromType();
        model.Reposition(outlet, FrameRect);
        Connections().RelinkConnectionChain(model, outlet->GetIdPrefix());
        model.SetCircuitName(outlet->GetCircuitName(), false);
        model.SetPageIndex(CurrentPageIndices[kCurrentSituationPlan]);
        plan->RebuildMachineRegionsOnPlug(*outlet);
        for (std::int32_t i = same; i < count; ++i) {
            if (model.GetKindId() == kGeneralApplianceKind) {
                ++GeneralApplianceCount;
                model.SetApplianceNumber(GeneralApplianceCount);
            }
            plan->AddSymbol(model, false);
        }
        plan->RebuildMachineRegionsOnPlug(*outlet);
    } else if (same > count) {
        const std::int32_t outletId = outlet->GetId();
        std::int32_t toRemove = same - count;
        std::int32_t index = 0;
        auto it = plan->Machines().begin();
        while (toRemove > 0 && it != plan->Machines().end()) {
            // The outlet is fetched by id in each round, because deleting a symbol may leave the
            // earlier pointer stale.
            const Plug* current = dynamic_cast<const Plug*>(plan->GetElementById(outletId));
            if (it->IsPluggedInto(current) && it->GetTypeName() == model.GetTypeName()) {
                if (it->GetKindId() == kGeneralApplianceKind) {
                    RenumberGeneralAppliances(it->GetApplianceNumber());
                }
                // DeleteSymbol gets a copy, as the list's own appliance ends with the deletion and
                // the iterator has to leave it first.
                const Machine removed(*it);
                // The list stays node-stable: the next appliance takes this one's index.
                ++it;
                plan->DeleteSymbol(removed, index);
                UpdateConnectionChains();
                --toRemove;
                continue;
            }
            // Iterator and index move together past an appliance that stays, so index remains the
            // position that DeleteSymbol is given.
            ++it;
            ++index;
        }
        if (auto* current = dynamic_cast<Plug*>(plan->GetElementById(outletId))) {
            plan->RebuildMachineRegionsOnPlug(*current);
        }
    }
    FinishEdit(3, true);
    return 1;
}

std::int32_t CQuorvantelixView::OnAddJunctionBox(std::int32_t elementId, const std::wstring& label) {
    CSituatieschemaObject* element = FindElementById(elementId);
    // An id that finds nothing falls back to the selected element.
    if (!element) {
        element = dynamic_cast<CSituatieschemaObject*>(GetSelectedElement());
    }
    // A component whose own id is not the one asked for stands for its contact, which then
    // receives the junction path.
    if (auto* component = dynamic_cast<ExternalElement*>(element); component && component->GetId() != elementId) {
        element = &component->GetContact();
    }
    Accessory* junctionBox = FindJunctionBoxByLabel(label);
    // A label that names no junction box changes nothing.
    if (!element || !junctionBox) {
        return AbandonEdit(0);
    }
    // The box's token goes at the end, so the path keeps the order in which boxes were added.
    element->SetJunctionPath(element->GetJunctionPath() + junctionBox->GetIdPrefix());
    UndoManager::Instance()->Commit(true);
    ProjectSaved = false;
    return 0;
}
