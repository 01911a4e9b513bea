// The left-button gestures on a cabinet design: a module or a new free
// module dropped into a slot, a whole row moved, and the module under the
// pointer picked as the part the design works on.

#include "common/CurrentPageIndices.h"
#include "model/CQuorvantelixDraw.h"
#include "model/UndoManager.h"
#include "view/view/CQuorvantelixView.h"

#include <algorithm>
#include <iterator>

namespace {

// Serves both as the tool code that places a free module and as the kind given to the new element.
constexpr std::int32_t kFreeModuleKind = -10;

// A list has no indexed access, so the range is checked before stepping through it. Index -1, no
// open design, gives null.
OntwerpData* DesignAt(std::list<OntwerpData>& pages, std::int32_t index) {
    if (index < 0 || index >= static_cast<std::int32_t>(pages.size())) {
        return nullptr;
    }
    return &*std::next(pages.begin(), index);
}

} // namespace

// MovePending alone is not enough, because lifting a wall sets it too; the design page and a
// remembered row tell the two moves apart.
bool CQuorvantelixView::IsDesignRowDrag() const {
    return MovePending && CurrentPageIndices[kCurrentOntwerp] != -1 && DesignContextRow != -1;
}

// Ends the row move whether or not a row was moved: a target of -1 or the starting row skips the
// moves, but the cursor, tool and row state are still reset.
bool CQuorvantelixView::DropDesignRow(OntwerpData& design) {
    platform::Rect strip;
    const std::int32_t from = DesignContextRow;
    const std::int32_t to = design.FindRowDropTarget(FrameRect, CurrentPoint, from, strip);
    if (to != -1 && to != from) {
        const std::wstring name = design.GetName();
        // Components stay stored on their box or SELV page and refer to the design by name, so
        // each page must apply the same row change as the design, or parts and rows would no
        // longer match.
        for (BoxData& box : BoxPages) {
            box.MoveDesignRow(name, from, to);
        }
        for (SELVData& page : SELVPages) {
            page.MoveDesignRow(name, from, to);
        }
        design.MoveDesignRow(from, to);
    }
    CreateCursorFromBitmap(-1);
    MovePending = false;
    ToolCode = -100;
    DesignContextRow = -1;
    DrawMode = 3;
    UndoManager::Instance()->Commit(true);
    ProjectSaved = false;
    return true;
}

// A row move is handled first. Otherwise this drops either the dragged current part, the current
// part under tool -9, or a new free module, and returns true only if the drop was accepted.
bool CQuorvantelixView::OnLButtonUpDesign(bool commit, bool showMessages) {
    OntwerpData* design = DesignAt(OntwerpPages, CurrentPageIndices[kCurrentOntwerp]);
    if (!design) {
        return false;
    }
    if (IsDesignRowDrag()) {
        return DropDesignRow(*design);
    }
    DrawMode = -1;
    const bool drag = InGestureDrag();
    if (!drag && ToolCode != -9 && ToolCode != kFreeModuleKind) {
        return false;
    }
    if (drag && !CurrentDesignPart) {
        CreateCursorFromBitmap(-1);
        return false;
    }
    const bool freeModule = !drag && ToolCode == kFreeModuleKind;
    platform::Point slot = CurrentPoint;
    // The call turns the point into a slot: afterwards slot.x is the column and slot.y the row.
    if ((freeModule || CurrentDesignPart) && design->FindSlotAtPoint(FrameRect, slot)) {
        // Remembered so a refused drop can restore the current part after it was cleared for a new
        // module.
        CQuorvantelixDraw* const former = CurrentDesignPart;
        if (freeModule) {
            // A new module is not on the design yet: no part is left out of the slot test.
            CurrentDesignPart = nullptr;
        }
        if (IsDesignSlotFree(slot)) {
            CQuorvantelixDraw module;
            CQuorvantelixDraw& element = freeModule ? module : *former;
            if (freeModule) {
                module.SetKindId(kFreeModuleKind, false, false);
                module.SetPageIndex(CurrentPageIndices[kCurrentOntwerp]);
                module.SetDesignWidth(1, false);
            }
            // The element takes its new place before the space check, so the old row and column
            // are kept to put it back on failure.
            const std::int32_t oldRow = element.GetDesignRow();
            const std::int32_t oldColumn = element.GetDesignColumn();
            // A new module has nothing to undo until the design holds it.
            element.SetDesignRow(slot.y, !freeModule);
            element.SetDesignColumn(slot.x, !freeModule);
            // A width of 0 is checked as one module, so an element without a width still needs a
            // free place.
            if (CheckDesignRowSpace(element, std::max(element.GetDesignWidth(), 1), showMessages, true)) {
                element.SetDesignName(design->GetName(), !freeModule);
                DrawMode = 3;
                if (freeModule) {
                    // The design element is the stored copy, so the next
                    // press, drag or deletion works on the module itself.
                    const std::int32_t at = design->AddModule(module);
                    CurrentDesignPart = &*std::next(design->Modules().begin(), at);
                }
                if (!drag) {
                    SyncPanesWithSelection();
                }
                CreateCursorFromBitmap(-1);
                // With commit false the placement stands, but the undo step is not closed here.
                if (commit) {
                    UndoManager::Instance()->Commit(true);
                }
                ProjectSaved = false;
            } else {
                element.SetDesignRow(oldRow, !freeModule);
                element.SetDesignColumn(oldColumn, !freeModule);
                CurrentDesignPart = former;
            }
        } else {
            CurrentDesignPart = former;
        }
    }
    if (drag) {
        CreateCursorFromBitmap(-1);
    }
    // DrawMode was set to -1 before the attempt and to 3 on success, so it doubles as the result.
    return DrawMode != -1;
}

// Searches the box pages, then the SELV pages, then the design's own free modules, and the first
// hit wins. The result points to the stored element, so changes made through it reach the project
// itself.
CQuorvantelixDraw* CQuorvantelixView::FindDesignPartAt(OntwerpData& design, platform::Point point) {
    const std::wstring name = design.GetName();
    const double modulePitch = design.Layout().modulePitch;
    const double rowPitch = design.Layout().rowPitch;
    const platform::Point origin{FrameRect.left, FrameRect.top};
    for (BoxData& box : BoxPages) {
        if (CSituatieschemaObject* found = box.FindComponentAtDesignPoint(name, point, modulePitch, rowPitch, origin)) {
            return found;
        }
    }
    for (SELVData& page : SELVPages) {
        // A hit that is not a CSituatieschemaObject counts as none, and the search goes on to the
        // next page.
        if (auto* found = dynamic_cast<CSituatieschemaObject*>(
                page.FindModuleAtPointOnDesign(name, point, modulePitch, rowPitch, origin))) {
            return found;
        }
    }
    return design.FindModuleAtPoint(point, modulePitch, rowPitch, origin);
}
