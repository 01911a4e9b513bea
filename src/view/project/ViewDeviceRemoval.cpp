// The larger operations that keep the model consistent when a protection
// device is deleted, a wall with symbols on it goes, boxes are drawn on a
// cable-route plan or block diagram, or a cabinet-design part grows.

#include "common/CurrentPageIndices.h"
#include "model/Accessory.h"
#include "model/Alarm.h"
#include "model/CProtectObject.h"
#include "model/ExternalElement.h"
#include "model/LightPoint.h"
#include "model/Machine.h"
#include "model/Omvormer.h"
#include "model/Plug.h"
#include "model/SELVElement.h"
#include "model/Switch.h"
#include "model/UndoManager.h"
#include "platform/WindowMessages.h"
#include "project/ComponentNames.h"
#include "project/UserNotices.h"
#include "view/view/CQuorvantelixView.h"

#include <algorithm>
#include <iterator>

namespace {

const wchar_t* const kViewContext = L"CQuorvantelixView";

// The circuit order of a box: shorter designations first, then text order.
bool CircuitBefore(const std::wstring& a, const std::wstring& b) {
    // Length decides before text, so "A9" comes before "A10" and "Z" before "AA", where plain text
    // order would turn both pairs round.
    return a.size() != b.size() ? a.size() < b.size() : a < b;
}

// The designations of the box's circuits (its devices other than
// residual-current devices) that follow the designation, in circuit order.
std::vector<std::wstring> FollowingCircuits(const BoxData& box, const std::wstring& designation) {
    std::vector<std::wstring> following;
    for (const CProtectObject& device : box.ProtectionDevices()) {
        // The order is strict, so the designation itself is left out. The names are returned as
        // copies and stay usable after the device is erased.
        if (device.GetKindId() != 430 && CircuitBefore(designation, device.GetCircuitName())) {
            following.push_back(device.GetCircuitName());
        }
    }
    std::sort(following.begin(), following.end(), CircuitBefore);
    return following;
}

} // namespace

// Deletes a device of the current box after cutting what hangs on it. With single set, the
// circuits that follow are renamed afterwards. False means that there is no current box or that
// the user declined, and in both cases nothing has changed. After a true result the device
// reference is no longer valid.
bool CQuorvantelixView::RemoveProtectionDevice(CProtectObject& device, bool single, bool ask) {
    BoxData* box = CurrentBox();
    if (!box) {
        return false;
    }
    // Kept as a copy, so that the comparisons below do not depend on the device while its links
    // are being cut.
    const std::wstring circuit = device.GetCircuitName();
    const bool residualCurrent = device.GetKindId() == 430;
    if (single && ask && device.GetCircuitCounter() > 0 && AskNotice(kViewContext, 4, L"") != platform::Answer::Yes) {
        return false;
    }
    if (IsUndoRecordingActive()) {
        UndoManager::Instance()->RecordChange(std::make_unique<CProtectObject>(device), L"a", false);
    }
    // The list is gathered while the device is still in the box. A residual-current device, kind
    // 430, leaves it empty, so its removal renames nothing.
    std::vector<std::wstring> following;
    if (single && !residualCurrent) {
        following = FollowingCircuits(*box, circuit);
    }
    // The devices fed by this one, then this one, lose their cable links on the plans.
    for (BoxData& page : BoxPages) {
        for (CProtectObject& other : page.ProtectionDevices()) {
            std::int32_t kind = -1;
            if (&other != &device && GetFeedingProtectionDevice(other, kind) == &device && kind == 1) {
                Connections().RelinkBoxOnPlans(other, nullptr);
            }
        }
    }
    Connections().RelinkBoxOnPlans(device, nullptr);
    if (!residualCurrent) {
        for (ExternalElement& component : box->OtherComponents()) {
            // Components are matched by circuit reference and not by their full circuit name.
            // Residual-current devices skip this step.
            if (GetCircuitReference(component.GetCircuitName()) == circuit) {
                Connections().ConnectElement(&component, L"", true, false);
            }
        }
    }
    Connections().DisconnectElement(device);
    if (!residualCurrent) {
        for (SELVData& page : SELVPages) {
            for (ExternalElement& supply : page.Supplies()) {
                // A supply is a chain end itself: it is fed by the device its switched-by text names.
                const std::wstring tokens = L"_" + supply.GetSwitchedBy();
                if (tokens.find(L"_" + device.GetIdPrefix()) != std::wstring::npos) {
                    Connections().ConnectElement(&supply, L"", true, false);
                }
            }
            for (SELVElement& module : page.Modules()) {
                if (!module.GetExtraSupplyCircuit().empty() &&
                    GetCircuitReference(module.GetExtraSupplyCircuit()) == circuit) {
                    module.SetExtraSupplyCircuit(L"", false);
                }
                // A module of kind 656 is matched by its supply text, which is separate from the
                // extra supply circuit handled above, so one module can need both steps.
                if (module.GetKindId() == 656 && !module.GetSupplyText().empty() &&
                    GetCircuitReference(module.GetSupplyText()) == circuit) {
                    Connections().ConnectElement(&module, L"", true, false);
                    module.SetInputSupply(L"");
                }
            }
        }
        const bool onlyTemporary = SituatieSchemaPages.size() == 1 && SituatieSchemaPages.front().IsAccessoryTempPage();
        if (!onlyTemporary) {
            auto release = [&](auto& list) {
                for (auto& symbol : list) {
                    if (GetCircuitReference(symbol.GetCircuitName()) == circuit) {
                        Connections().ConnectElement(&symbol, L"", true, false);
                    }
                }
            };
            // The plans are searched in full and not just a current one, because a circuit can
            // feed symbols on several of them.
            for (SituatieSchemaData& plan : SituatieSchemaPages) {
                release(plan.Plugs());
                release(plan.Machines());
                release(plan.LightPoints());
                release(plan.Accessories());
                release(plan.Inverters());
                release(plan.Alarms());
                release(plan.Switches());
            }
        }
    }
    // The entry is found by address, so another device with the same designation is not removed by
    // mistake.
    box->ProtectionDevices().remove_if([&](const CProtectObject& entry) { return &entry == &device; });
    UpdateConnectionChains();
    // The names are handled in circuit order. If B is deleted from A, B, C and D, the list holds C
    // and D, and C gives up its name before D asks for the next one. A name that is no longer in
    // the box is skipped.
    for (const std::wstring& old : following) {
        const std::wstring next = box->GetNextCircuitName(false);
        const std::int32_t position = box->FindProtectionDeviceByDesignation(old);
        if (position == -1 || next.empty()) {
            continue;
        }
        // The rename handler receives only the new name, so the device to rename is passed to it
        // through the selection.
        SelectedId = position;
        SelectedType = 432;
        // The rename is the view's own message handler; it is reached through
        // the installed receiver of the view's messages, which is this view.
        platform::ViewMessages* receiver = platform::View();
        (receiver ? receiver : this)->OnRenameProtectionDevice(next);
    }
    return true;
}

// Tells whether a symbol on a plan of the current floor stands on the wall whose position is in
// SelectedId. DeleteWall sets that position before the call. Without a floor plan, a main frame or
// a selected wall the answer is false.
bool CQuorvantelixView::HasSymbolsOnSelectedWall() {
    FloorplanData* floorplan = nullptr;
    std::int32_t index = 0;
    for (FloorplanData& page : FloorplanPages) {
        floorplan = index++ == CurrentPageIndices[kCurrentFloorplan] ? &page : floorplan;
    }
    platform::MainFrameMessages* frame = platform::MainFrame();
    if (!floorplan || !frame || SelectedId == -1) {
        return false;
    }
    const Walls& walls = floorplan->GetWalls();
    auto onWall = [&](const CQuorvantelixDraw& symbol) {
        return walls.FindWallForElement(symbol, false) == SelectedId;
    };
    for (SituatieSchemaData& plan : SituatieSchemaPages) {
        if (frame->FindFloorPlanIndex(plan.GetName()) != CurrentPageIndices[kCurrentFloorplan]) {
            continue;
        }
        auto any = [&](const auto& list) {
            return std::any_of(list.begin(), list.end(), [&](const auto& symbol) { return onWall(symbol); });
        };
        // Of the light points only type "Wand" counts, the same rule that StaysOffWall applies
        // during the deletion.
        const bool wallLight =
            std::any_of(plan.LightPoints().begin(), plan.LightPoints().end(),
                        [&](const LightPoint& light) { return light.GetTypeName() == L"Wand" && onWall(light); });
        if (any(plan.Plugs()) || any(plan.Machines()) || wallLight || any(plan.Switches()) || any(plan.Accessories()) ||
            any(plan.Inverters()) || any(plan.Alarms())) {
            return true;
        }
    }
    return false;
}

// Draws a labelled cable link on the plan for each device that is fed from another box, provided
// that both boxes have a block there. Links already present are left alone, so a repeated call
// does not double them.
void CQuorvantelixView::AddBoxSupplyLinks(std::int32_t planIndex) {
    if (planIndex < 0 || static_cast<std::size_t>(planIndex) >= FloorplanPages.size()) {
        return;
    }
    FloorplanData& plan = *std::next(FloorplanPages.begin(), planIndex);
    for (BoxData& box : BoxPages) {
        const std::wstring boxName = box.GetName();
        for (CProtectObject& device : box.ProtectionDevices()) {
            std::int32_t kind = -1;
            CProtectObject* feeding = GetFeedingProtectionDevice(device, kind);
            // A kind still at -1 means that no feed was found. Kind 1 needs a feeding device; the
            // other kinds are drawn as coming from "Tellerkast".
            if (kind == -1 || (kind == 1 && !feeding)) {
                continue;
            }
            const std::wstring from = kind == 1 ? feeding->GetCircuitName() : std::wstring(L"Tellerkast");
            const std::size_t colon = from.find(L':');
            // The text before the colon names the feeding box: "B1:A" gives "B1". If that is the
            // box of the device itself, the feed stays inside one box and no link is drawn.
            if ((colon == std::wstring::npos ? std::wstring() : from.substr(0, colon)) == boxName) {
                continue;
            }
            if (plan.FindBlockByLabel(from, 1) == -1 || plan.FindBlockByLabel(boxName, 1) == -1) {
                continue;
            }
            const std::wstring label = device.GetCircuitName() + L"<->" + from;
            if (plan.FindBlockByLabel(label, 2) != -1) {
                continue;
            }
            plan.AddCableLink(label, planIndex);
            // The label is looked up again after adding, so the text below is placed only when the
            // link exists and the list has a last entry.
            if (plan.Obstructions().empty() || plan.FindBlockByLabel(label, 2) == -1) {
                continue;
            }
            const Obstruction& link = plan.Obstructions().back();
            CQuorvantelixDraw text;
            text.SetKindId(-3, false, false);
            text.SetTextSize(12);
            text.SetTypeName(label, false);
            text.SetGroupNumber(link.GetGroupNumber());
            // The text starts 4 units to the right of the first point of the link: a link from
            // (100, 50) gets its label at (104, 50).
            const platform::Point at{link.GetPoint(0).x + 4, link.GetPoint(0).y};
            text.SetPoints(at, at, false, false);
            text.SetPageIndex(planIndex);
            RotateTextElement(0.0, text, false);
            plan.AddElement(text, false);
        }
    }
}

bool CQuorvantelixView::MakeRoomInDesignRow(std::int32_t positions, bool showMessage, bool atPosition) {
    return CurrentDesignPart && CheckDesignRowSpace(*CurrentDesignPart, positions, showMessage, atPosition);
}

// Checks whether the row can take the requested positions and, if so, shifts the parts in the way.
// When it returns false, no part has been moved.
bool CQuorvantelixView::CheckDesignRowSpace(CQuorvantelixDraw& element, std::int32_t positions, bool showMessage,
                                            bool atPosition) {
    OntwerpData* design = nullptr;
    std::int32_t index = 0;
    for (OntwerpData& page : OntwerpPages) {
        design = index++ == CurrentPageIndices[kCurrentOntwerp] ? &page : design;
    }
    CQuorvantelixDraw* part = &element;
    if (!design) {
        return false;
    }
    const std::wstring name = design->GetName();
    const std::int32_t row = part->GetDesignRow();
    const std::int32_t column = part->GetDesignColumn();
    const std::int32_t partId = part->GetId();
    const std::int32_t countId = atPosition ? partId : -1;
    const std::int32_t used = CountDesignRowModules(*design, name, row, column, countId);
    // With 18 modules in a row, 10 used and the part at column 3, 18 - 10 - 3 = 5 positions
    // remain: a request for 5 passes and one for 6 is refused.
    if (design->Layout().ModulesPerRow() - used - column < positions) {
        if (showMessage) {
            ShowNotice(kViewContext, 19, false, L"");
        }
        return false;
    }
    auto taken = [&](std::int32_t at) { return IsDesignPositionTaken(*design, name, row, at, partId); };
    // Room is made at the part's own column or directly after it: a part at column 3 with width 2
    // starts the search at 5.
    std::int32_t scan = atPosition ? column : column + part->GetDesignWidth();
    std::int32_t freeFrom = scan;
    const std::int32_t end = design->Layout().ModulesPerRow();
    // Each pass frees one position. With 5, 6 and 8 taken and a start at 5, the first pass scans
    // to 7 and shifts the range 5 to 7. Both counters then step on to 6 and 8, and the second pass
    // scans to 9 and shifts 6 to 9.
    for (std::int32_t step = 0; step < positions; ++step) {
        while (scan < end && taken(scan)) {
            ++scan;
        }
        if (scan != freeFrom) {
            design->ShiftDesignRow(row, freeFrom, scan, partId);
            // Parts in one row can come from the design, the boxes and the SELV pages, so the same
            // shift is applied to each source. Boxes and SELV pages also get the design name to
            // pick out their parts.
            for (BoxData& box : BoxPages) {
                box.ShiftDesignRow(name, row, freeFrom, scan, partId);
            }
            for (SELVData& page : SELVPages) {
                page.ShiftDesignRow(name, row, freeFrom, scan, partId);
            }
        }
        ++freeFrom;
        ++scan;
    }
    return true;
}
