// The screen feedback of the box, home-automation, cabinet-design and
// situation-plan pages, drawn on the paint's copy of the composition: the
// dragged element where it may go, the line of a link being dragged, the
// rubber band, the slot a design part would take, and the red frames.

#include "common/CurrentPageIndices.h"
#include "common/DeferredText.h"
#include "model/CBoxObject.h"
#include "model/Plug.h"
#include "pages/OntwerpData.h"
#include "pages/SituatieSchemaData.h"
#include "platform/WindowMessages.h"
#include "view/view/CQuorvantelixView.h"

#include <algorithm>
#include <iterator>

namespace {

// Shows what a drag or a tool would do on these pages before anything is changed. OnDraw picks one
// of the three overlay methods by the current page and hands it a context on a copy of the
// composition, so the feedback does not end up in the composition itself. The methods share
// PressPoint, CurrentPoint and the selection; elements are tested at their shifted place and drawn
// there only if they fit. Design pages work in rows and columns instead, with IsDesignSlotFree
// deciding whether a slot is offered.
constexpr std::int32_t kSolarPanelKind = -8;

// An index out of range gives null, and so does the -1 that the page indexes use for "no page".
// Callers must test the result.
template <typename T> T* At(std::list<T>& pages, std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= pages.size()) {
        return nullptr;
    }
    return &*std::next(pages.begin(), index);
}

void Line(platform::DeviceContext& dc, platform::Point from, platform::Point to) {
    dc.MoveTo(from.x, from.y);
    dc.LineTo(to.x, to.y);
}

// The rubber band from the press to the mouse: a dashed 1-pixel frame (GTK
// has no inverting one).
void RubberBand(platform::DeviceContext& dc, platform::Point a, platform::Point b, const platform::Pen& restore) {
    // The null brush leaves the page visible inside the band. Only the pen is put back afterwards,
    // so code that fills a shape later has to choose its own brush.
    dc.SetPen(platform::Pen::Dashed(platform::kBlack));
    dc.SetBrush(platform::Brush::Null());
    dc.Rectangle({std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x) + 1, std::max(a.y, b.y) + 1});
    dc.SetPen(restore);
}

} // namespace

// Shifts the bounding box of the hit region by the drag and leaves the element alone: a press at
// (200, 200) with the pointer at (250, 180) tests the box 50 to the right and 20 higher.
bool CQuorvantelixView::IsMovedBoxInDrawingArea(const CQuorvantelixDraw& element) const {
    const std::int32_t dx = CurrentPoint.x - PressPoint.x;
    const std::int32_t dy = CurrentPoint.y - PressPoint.y;
    const platform::Rect box = element.GetRegionBox();
    return IsRectInDrawingArea(box.left + dx, box.top + dy, box.right + dx, box.bottom + dy);
}

// The frame is drawn at the element's stored place, without the drag offset, so during a drag it
// keeps marking where the element came from.
void CQuorvantelixView::FrameHitRegion(const CQuorvantelixDraw& element, platform::DeviceContext& dc) {
    element.CopyRegionTo(overlayRegion_);
    dc.FrameRegion(overlayRegion_, RedBrush, 2, 2);
}

void CQuorvantelixView::DrawBoxOverlay(platform::DeviceContext& dc) {
    CQuorvantelixDraw* selected = GetSelectedElement();
    const bool dragging = DraggingSelection && PressPoint != platform::Point{0, 0};
    if (selected && dragging) {
        // A press on the connection band of a device drags a link, not the device.
        const bool linkDrag = !selected->IsSwitchKind() && selected->HitTestBoxParts(PressPoint.x, PressPoint.y) == 1;
        if (FrameRect.Contains(CurrentPoint)) {
            // A link line only needs the pointer inside the frame, whereas a moved device must fit
            // the drawing area with its whole box.
            if (linkDrag) {
                dc.SetPen(BlackPen);
                Line(dc, PressPoint, CurrentPoint);
            } else if (IsMovedBoxInDrawingArea(*selected)) {
                DrawElement(selected, SelectedId, dc);
            }
        }
    }
    if (selected) {
        const auto* component = dynamic_cast<const CBoxObject*>(selected);
        // With a type below -3 the link of the component is framed instead of its body; an element
        // that is not a CBoxObject falls back to its hit region.
        if (SelectedType < -3 && component) {
            dc.FrameRegion(component->GetLinkRegion(), RedBrush, 2, 2);
        } else {
            FrameHitRegion(*selected, dc);
        }
    }
    for (const CQuorvantelixDraw* element : MultiSelection) {
        FrameHitRegion(*element, dc);
    }
    // Unlike the drag above, this does not look at PressPoint, only at the drag flag and the
    // pointer's place in the inner frame.
    if (!selected && MultiSelection.empty() && DraggingSelection && InnerFrameRect.Contains(CurrentPoint)) {
        RubberBand(dc, PressPoint, CurrentPoint, BlackPen);
    }
}

void CQuorvantelixView::DrawSituatieSchemaOverlay(platform::DeviceContext& dc) {
    CQuorvantelixDraw* selected = GetSelectedElement();
    const bool dragging = DraggingSelection && PressPoint != platform::Point{0, 0};
    if (selected && dragging) {
        if (selected->IsSwitchKind() && CtrlDown) {
            // Linking a switch to what it switches.
            dc.SetPen(BlackPen);
            Line(dc, PressPoint, CurrentPoint);
        } else if (selected->GetKindId() == kSolarPanelKind) {
            if (IsMovedBoxInDrawingArea(*selected)) {
                DrawElement(selected, SelectedId, dc);
            }
        } else {
            bool fits = true;
            SituatieSchemaData* plan = CurrentPlan();
            if (auto* plug = dynamic_cast<Plug*>(selected); plug && plan) {
                // The row of plugged-in appliances must stay on the page too.
                if (const std::int32_t appliances = plan->CountMachinesOnPlug(plug); appliances > 0) {
                    // The row test works on a plug's own points, so a temporary copy is shifted
                    // and the real plug stays untouched. The shifted points are set after CopyFrom
                    // so that they are the ones tested. An outlet without appliances skips all
                    // this.
                    Plug moved;
                    moved.CopyFrom(*plug);
                    const platform::Point d{CurrentPoint.x - PressPoint.x, CurrentPoint.y - PressPoint.y};
                    moved.SetPoints({plug->GetStart().x + d.x, plug->GetStart().y + d.y},
                                    {plug->GetEnd().x + d.x, plug->GetEnd().y + d.y}, true, false);
                    fits = moved.IsSocketRowInRect(FrameRect, appliances);
                }
            }
            // The symbol and the row beside it are separate tests: an outlet that would fit by
            // itself is still not drawn when its appliances would leave the frame.
            if (fits && IsMovedBoxInDrawingArea(*selected)) {
                DrawElement(selected, SelectedId, dc);
            }
        }
    }
    if (selected && MultiSelection.empty()) {
        FrameHitRegion(*selected, dc);
    }
    if (!selected && DraggingSelection && InnerFrameRect.Contains(CurrentPoint)) {
        if (ToolCode == kSolarPanelKind) {
            const std::int32_t situationPlan = CurrentPageIndices[kCurrentSituationPlan];
            platform::MainFrameMessages* frame = platform::MainFrame();
            // The scale belongs to the floor plan linked to this situation plan. Without a main
            // frame the index becomes -1, At gives null and only the line is drawn, without a
            // length.
            const std::int32_t floorplanIndex = frame ? frame->FloorPlanIndexOfSituationPlan(situationPlan) : -1;
            const FloorplanData* floorplan = At(FloorplanPages, floorplanIndex);
            if (floorplan && floorplan->GetCalibrationLength() != -1.0) {
                DrawLengthLabel(false, dc);
            }
            dc.SetPen(BlackPen);
            Line(dc, PressPoint, CurrentPoint);
        } else if (MultiSelection.empty()) {
            RubberBand(dc, PressPoint, CurrentPoint, BlackPen);
        }
    }
    const std::int32_t page = CurrentPageIndices[kCurrentSituationPlan];
    for (const CQuorvantelixDraw* element : MultiSelection) {
        // A multi-selection can hold elements of other situation plans, which must not be framed
        // on this one.
        if (element->GetPageIndex() == page) {
            FrameHitRegion(*element, dc);
        }
    }
}

// Expects a column in x and a row in y, both counted from zero. The boxes, the SELV pages and the
// design itself each hold parts that can cover a slot, so all of them have to agree.
bool CQuorvantelixView::IsDesignSlotFree(platform::Point slot) {
    OntwerpData* design = At(OntwerpPages, CurrentPageIndices[kCurrentOntwerp]);
    if (!design) {
        return false;
    }
    const std::int32_t column = slot.x;
    const std::int32_t row = slot.y;
    if (column < 0 || row < 0 || row >= design->Layout().Rows() || column >= design->Layout().ModulesPerRow()) {
        return false;
    }
    // A slot is free when nothing covers it or it is the first slot of what
    // covers it: a part dropped there pushes that one right, if the row has
    // room (the row check decides).
    const std::wstring name = design->GetName();
    // The dragged part must not block itself: one covering columns 2 to 5 could otherwise not move
    // to column 3, which lies inside it. Without a current part, -1 is passed.
    const std::int32_t except = CurrentDesignPart ? CurrentDesignPart->GetId() : -1;
    for (const BoxData& box : BoxPages) {
        if (!box.IsModuleBoundary(name, row, column, except)) {
            return false;
        }
    }
    for (const SELVData& page : SELVPages) {
        if (!page.IsModuleBoundary(name, row, column, except)) {
            return false;
        }
    }
    return design->IsModuleBoundary(row, column, except);
}

void CQuorvantelixView::DrawOntwerpOverlay(platform::DeviceContext& dc) {
    OntwerpData* design = At(OntwerpPages, CurrentPageIndices[kCurrentOntwerp]);
    if (!design) {
        return;
    }
    // The same pitches and origin as in DrawOntwerpLayer, so that the frames line up with the
    // parts drawn there.
    const double modulePitch = design->Layout().modulePitch;
    const double rowPitch = design->Layout().rowPitch;
    const platform::Point origin{FrameRect.left, FrameRect.top};
    // Taken after the early return, so each saved state has its RestoreState, which also undoes
    // the white brush set for the preview.
    dc.SaveState();
    dc.SetPen(RedPen);
    dc.SetBrush(platform::Brush::Null());
    // A design row of -1 means the part has no place in the design yet, so there is nothing to
    // frame.
    if (CurrentDesignPart && CurrentDesignPart->GetDesignRow() != -1) {
        dc.Rectangle(CurrentDesignPart->GetDesignRect(modulePitch, rowPitch, origin));
    }
    if ((DraggingSelection && CurrentDesignPart) || (!DraggingSelection && (ToolCode == -9 || ToolCode == -10))) {
        // The point changes meaning on the way: client pixels first, then page units, and after
        // FindSlotAtPoint a column and row. IsDesignSlotFree may therefore only run once the slot
        // was found, which the order of the test ensures.
        platform::Point slot = LastPointerPosition;
        ClientToPagePoint(slot);
        if (design->FindSlotAtPoint(FrameRect, slot) && IsDesignSlotFree(slot)) {
            // Where the part would go.
            CQuorvantelixDraw preview;
            preview.SetDesignRow(slot.y, false);
            preview.SetDesignColumn(slot.x, false);
            // Tool -10 takes one module, and so does a preview without a current part; otherwise a
            // part 4 modules wide gets a preview 4 wide.
            preview.SetDesignWidth(ToolCode == -10 || !CurrentDesignPart ? 1 : CurrentDesignPart->GetDesignWidth(),
                                   false);
            // The white fill hides what lies under the preview, while the other red frames stay
            // open.
            dc.SetBrush(WhiteBrush);
            dc.Rectangle(preview.GetDesignRect(modulePitch, rowPitch, origin));
        }
    } else if (ToolCode == -11) {
        // The strip the dragged row would move to.
        platform::Rect strip;
        // The strip stays empty when there is no row to drop on, and then nothing is drawn.
        design->FindRowDropTarget(FrameRect, CurrentPoint, DesignContextRow, strip);
        if (!strip.IsEmpty()) {
            dc.Rectangle(strip);
        }
    }
    dc.RestoreState();
}
