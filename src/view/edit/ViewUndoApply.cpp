// Undo and redo on the pages: the history hands the view a step, the view
// puts every entry back on the page it came from (last entry first) and
// turns each action into its inverse, so that the same step applied again
// reverses what was just done. Runs inside the history's lock: it never
// commits, undoes or redoes itself.

#include "common/CurrentPageIndices.h"
#include "common/DeferredText.h"
#include "model/AtomicUndo.h"
#include "model/CQuorvantelixDraw.h"
#include "model/UndoRecording.h"
#include "pages/PageLists.h"
#include "platform/Text.h"
#include "view/view/CQuorvantelixView.h"

#include <algorithm>
#include <initializer_list>

namespace {

constexpr std::int32_t kGeneralAppliance = 449;
constexpr std::int32_t kDesignToolCursor = 794;

bool IsOneOf(std::int32_t value, std::initializer_list<std::int32_t> values) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

bool IsBoxKind(const CQuorvantelixDraw& copy) {
    const std::int32_t k = copy.GetKindId();
    return (copy.IsExternalElementKind() && k != 648) || copy.IsProtectionKind() ||
           IsOneOf(k, {641, 798, 799, 800, 813});
}

bool IsSituationPlanKind(const CQuorvantelixDraw& copy) {
    const std::int32_t k = copy.GetKindId();
    return copy.IsPlugKind() || copy.IsLightPointKind() || copy.IsMachineKind() || copy.IsSwitchKind() ||
           copy.IsAccessoryKind() || copy.IsAlarmKind() || IsOneOf(k, {613, 836, -8, 521});
}

// A changed cabinet dimension: the page takes the entry's count, the entry
// the page's, so that the entry serves the opposite direction.
void ApplyDesignDimension(OntwerpData& design, CQuorvantelixDraw& entry) {
    CabinetLayout& layout = design.Layout();
    if (entry.GetDesignRow() != -1) {
        const std::int32_t old = platform::Atol(layout.rowCount);
        layout.rowCount = platform::Format(L"%i", entry.GetDesignRow());
        layout.ComputePitches();
        entry.SetDesignRow(old, false);
    } else {
        const std::int32_t old = platform::Atol(layout.modulesPerRow);
        layout.modulesPerRow = platform::Format(L"%i", entry.GetDesignColumn());
        layout.ComputePitches();
        entry.SetDesignColumn(old, false);
    }
}

void ApplyWallEntry(Walls& walls, CQuorvantelixDraw& entry, bool added, bool removed) {
    auto* copy = dynamic_cast<Wall*>(&entry);
    if (!copy) {
        return;
    }
    if (added) {
        walls.AddWall(*copy, -1, false);
        return;
    }
    const std::int32_t index = walls.FindById(copy->GetId());
    const Wall* standing = ElementAt(walls.GetWalls(), index);
    if (!standing) {
        // The wall is gone already: nothing to remove or exchange.
        return;
    }
    const Wall previous(*standing);
    walls.RemoveWall(index);
    if (!removed) {
        walls.AddWall(*copy, -1, false);
        copy->CopyFrom(previous);
    }
}

} // namespace

void CQuorvantelixView::OnApplyUndoStep(AtomicUndo& step) {
    std::int32_t rememberedId = -1;
    std::int32_t rememberedKind = -100;
    // Whether the step holds anything the static content of a page is drawn from.
    bool pageLayerChanged = false;
    if (CQuorvantelixDraw* selected = GetSelectedElement()) {
        rememberedId = selected->GetId();
        rememberedKind = selected->GetKindId();
    }
    const UndoRecordingSwitch off(false);
    DraggingSelection = false;

    for (std::int32_t i = step.Size() - 1; i >= 0; --i) {
        CQuorvantelixDraw& entry = step.CopyAt(i);
        const std::wstring action = step.ActionAt(i);
        const bool added = action == AtomicUndo::kRemoved;
        const bool removed = action == AtomicUndo::kAdded;
        const std::int32_t page = entry.GetPageIndex();
        const std::int32_t kind = entry.GetKindId();
        if (!IsBoxKind(entry) && !entry.IsSELVModuleKind() && kind != 648 && !IsSituationPlanKind(entry)) {
            pageLayerChanged = true;
        }
        // An entry whose page is gone is passed over; its action is still inverted.
        if (IsBoxKind(entry)) {
            if (BoxData* box = ElementAt(BoxPages, page)) {
                box->ApplyUndoEntry(entry, added, removed);
            }
        } else if (entry.IsSELVModuleKind() || kind == 648) {
            if (SELVData* selv = ElementAt(SELVPages, page)) {
                selv->ApplyUndoEntry(entry, added, removed);
            }
        } else if (IsSituationPlanKind(entry)) {
            if (SituatieSchemaData* plan = ElementAt(SituatieSchemaPages, page)) {
                plan->ApplyUndoEntry(entry, added, removed);
            }
        } else if (entry.IsFloorplanKind() && kind != -1 && kind != -2) {
            if (FloorplanData* floorplan = ElementAt(FloorplanPages, page)) {
                floorplan->ApplyUndoEntry(entry, added, removed);
            }
        } else if (kind == -10) {
            if (OntwerpData* design = ElementAt(OntwerpPages, page)) {
                design->ApplyUndoEntry(entry, added, removed);
            }
        } else if (kind == -1 || kind == -2) {
            if (FloorplanData* floorplan = ElementAt(FloorplanPages, page)) {
                ApplyWallEntry(floorplan->GetWalls(), entry, added, removed);
            }
        } else if (entry.GetTypeName() == OntwerpData::kContext) {
            if (OntwerpData* design = ElementAt(OntwerpPages, page)) {
                ApplyDesignDimension(*design, entry);
            }
        }
        step.SetAction(i, added ? AtomicUndo::kAdded : removed ? AtomicUndo::kRemoved : std::wstring_view(action));
        if (kind == kGeneralAppliance) {
            if (added) {
                ++GeneralApplianceCount;
            } else if (removed) {
                --GeneralApplianceCount;
            }
        }
    }

    for (BoxData& box : BoxPages) {
        box.SortProtectionDevices();
    }
    UpdateConnectionChains();

    const bool floorplan = CurrentPageIndices[kCurrentFloorplan] != -1;
    const bool situation = CurrentPageIndices[kCurrentSituationPlan] != -1;
    bool cleared = false;
    if (rememberedId == -1) {
        cleared = true;
    } else if (floorplan || situation || CurrentPageIndices[kCurrentBox] != -1 ||
               CurrentPageIndices[kCurrentSelv] != -1) {
        std::int32_t index = -1;
        if (auto* plan = CurrentPlan()) {
            index = plan->FindElementById(rememberedId);
        } else if (auto* floorplanPage = ElementAt(FloorplanPages, CurrentPageIndices[kCurrentFloorplan])) {
            index = floorplanPage->FindElementById(rememberedId);
        } else if (auto* box = CurrentBox()) {
            index = box->FindElementById(rememberedId);
        } else if (auto* selv = CurrentSelv()) {
            index = selv->FindElementById(rememberedId);
        }
        if (index == -1) {
            cleared = true;
        } else if (rememberedKind == -100 || index != SelectedId || rememberedKind != SelectedType) {
            SelectedId = index;
            SelectedType = rememberedKind;
            SyncPanesWithSelection();
        }
    } else if (OntwerpData* design = ElementAt(OntwerpPages, CurrentPageIndices[kCurrentOntwerp])) {
        CurrentDesignPart = nullptr;
        bool unplaced = false;
        if (step.Size() == 1) {
            for (BoxData& box : BoxPages) {
                if (CSituatieschemaObject* found = box.GetElementById(rememberedId)) {
                    CurrentDesignPart = found;
                    break;
                }
            }
            if (!CurrentDesignPart) {
                for (SELVData& selv : SELVPages) {
                    if (CBoxObject* found = selv.GetElementById(rememberedId)) {
                        CurrentDesignPart = found;
                        break;
                    }
                }
            }
            // A free module of the design is always placed: it never re-arms the tool.
            (void)design;
            unplaced = CurrentDesignPart && CurrentDesignPart->GetDesignRow() == -1;
        }
        if (unplaced) {
            CreateCursorFromBitmap(kDesignToolCursor);
            ToolCode = -9;
        } else {
            ToolCode = -100;
            CreateCursorFromBitmap(-1);
        }
        cleared = true;
    } else {
        cleared = true;
    }
    if (cleared) {
        SelectedId = -1;
        SelectedType = -100;
        if (MultiSelection.empty()) {
            SyncPanesWithSelection();
        }
    }

    // The page as a page switch rebuilds it, then shown with its overlays:
    // in one paint, which takes the static content as it stands when the
    // step changed nothing it is drawn from.
    const std::int32_t rebuild = (floorplan || situation) ? -2 : -3;
    if (window_ && shortcutsUsed_) {
        const bool sameLayer =
            pageLayerCurrent_ && !pageLayerChanged &&
            std::equal(pageLayerPage_.begin(), pageLayerPage_.end(), CurrentPageIndices.begin()) &&
            (situation || CurrentPageIndices[kCurrentBox] != -1 || CurrentPageIndices[kCurrentSelv] != -1);
        pendingRebuild_ = sameLayer ? kRecompose : rebuild;
        DrawMode = -1;
        RepaintNow();
    } else {
        DrawMode = rebuild;
        RepaintNow();
        DrawMode = -1;
        RepaintNow();
    }
    SyncPanesWithSelection();
}
