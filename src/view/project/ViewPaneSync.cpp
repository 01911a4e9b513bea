// Bringing the attribute pane in line with the view: first the current page,
// then the selected element, page row or multiple selection, and last the
// drawing made the active pane again.

#include "view/view/CQuorvantelixView.h"

#include "common/CurrentPageIndices.h"
#include "platform/WindowMessages.h"

#include <algorithm>
#include <iterator>

namespace {

// Chooses which attribute page the main frame and the attribute pane show, from the shared
// CurrentPageIndices and the view's selection fields. SyncPanesWithSelection sends the message for
// the page, then lets ShowSelectionInPane send a further one for what is selected. PageAtIndex
// turns a stored index into a pointer, giving null for -1 or an index past the end, so an outdated
// index counts as no page. The scale helper supplies the percentage that goes along with walls,
// solar panels and multiple selections.
template <typename Pages> auto* PageAtIndex(Pages& pages, std::int32_t index) {
    return index >= 0 && index < static_cast<std::int32_t>(pages.size()) ? &*std::next(pages.begin(), index) : nullptr;
}

} // namespace

std::int32_t CQuorvantelixView::CurrentFloorplanScalePercent() const {
    const auto* plan = PageAtIndex(FloorplanPages, CurrentPageIndices[kCurrentFloorplan]);
    if (!plan) {
        return 0;
    }
    // A plan that is not calibrated (scale -1, or any scale that is no length)
    // is sent as -100, the value the wall and solar-panel pages take for it.
    const double scale = plan->GetCalibrationLength();
    // Written as a negated comparison so that NaN, which fails every comparison, lands here along
    // with zero and negative scales.
    if (!(scale > 0.0)) {
        return -100;
    }
    // Capped at the largest 32-bit value, because converting a larger double would be undefined.
    // The cast truncates: 0.5 gives 50, and 0.004 gives 0, the same as having no plan.
    return static_cast<std::int32_t>(std::min(scale * 100.0, 2147483647.0));
}

// Frame and pane can each be missing, so they are tested separately and one still gets its
// messages without the other.
void CQuorvantelixView::SyncPanesWithSelection() {
    if (!window_) {
        return;
    }
    platform::MainFrameMessages* frame = platform::MainFrame();
    platform::AttributePaneMessages* pane = platform::AttributePane();
    auto showPage = [&](const wchar_t* prefixWord, std::int32_t flag) {
        if (frame) {
            frame->ShowPageAttributes(prefixWord, flag);
        }
    };
    // The current page, by the first row that applies.
    BoxData* box = PageAtIndex(BoxPages, CurrentPageIndices[kCurrentBox]);
    OntwerpData* design = PageAtIndex(OntwerpPages, CurrentPageIndices[kCurrentOntwerp]);
    const FloorplanData* floorplan = PageAtIndex(FloorplanPages, CurrentPageIndices[kCurrentFloorplan]);
    if (box) {
        if (pane) {
            pane->ShowDistributionBoxAttributes(*box);
        }
    } else if (CurrentPageIndices[kCurrentSelv] != -1) {
        showPage(L"SELV", -1);
    } else if (floorplan && CurrentPageIndices[kCurrentSituationPlan] == -1) {
        // A floor plan and a situation plan can be current together; the situation plan then wins,
        // which is why its index must be -1 here. Only this call passes a plan kind, the other
        // pages pass -1.
        showPage(L"Grondplan", floorplan->GetPlanKind());
    } else if (CurrentPageIndices[kCurrentSituationPlan] != -1) {
        showPage(L"Situatieschema", -1);
    } else if (CurrentPageIndices[kCurrentEendraadSheet] != -1) {
        showPage(L"Eendraadschema", -1);
    } else if (CurrentPageIndices[kCurrentTable] != -1) {
        showPage(L"Table", -1);
    } else if (design) {
        if (pane) {
            pane->ShowBoardDesignAttributes(*design);
        }
    } else {
        showPage(L"Home", -1);
    }
    if (pane) {
        ShowSelectionInPane(*pane);
    }
    if (frame) {
        frame->ActivateDrawingPane();
    }
}

void CQuorvantelixView::ShowSelectionInPane(platform::AttributePaneMessages& pane) {
    // With no selected id the multiple selection is not looked at; only a current design part can
    // still fill the pane.
    if (SelectedId == -1) {
        if (CurrentDesignPart) {
            pane.ShowBoardComponentAttributes(*CurrentDesignPart);
        }
        return;
    }
    // A list of one entry falls through and is shown as a single element.
    if (MultiSelection.size() >= 2) {
        pane.ShowMultipleAttributes(CurrentFloorplanScalePercent(), MultiSelection);
        return;
    }
    CQuorvantelixDraw* element = GetSelectedElement();
    const std::int32_t type = SelectedType;
    // Must come before the test for a missing element: a selection of type -1 or -2 without an
    // element would otherwise be taken for a table row.
    if (type == -1 || type == -2) {
        if (element) {
            pane.ShowWallAttributes(CurrentFloorplanScalePercent(), *element);
        }
        return;
    }
    if (!element) {
        // A row of the table of external influences.
        const std::int32_t tableIndex = CurrentPageIndices[kCurrentTable];
        // SelectedId serves as the row number here, not as an element's id. With no table current,
        // the pane keeps what the page message left.
        if (TableData* page = PageAtIndex(TablePages, tableIndex)) {
            std::wstring row = page->GetRow(SelectedId);
            pane.ShowRoomAttributes(row);
        }
        return;
    }
    CQuorvantelixDraw& e = *element;
    // The first test that holds decides, so an element answering to two kinds gets the earlier
    // page. Some tests ask the element, others compare SelectedType; moving a branch can change
    // the page shown.
    if (e.IsPlugKind()) {
        pane.ShowPlugAttributes(e);
    } else if (e.IsMachineKind()) {
        pane.ShowMachineAttributes(e);
    } else if (e.IsLightPointKind()) {
        pane.ShowLightPointAttributes(e);
    } else if (e.IsSwitchKind()) {
        pane.ShowSwitchAttributes(e);
    } else if (e.IsAccessoryKind()) {
        pane.ShowAccessoryAttributes(e);
    } else if (type == 613 || type == 836) {
        pane.ShowInverterAttributes(e);
    } else if (type == -8) {
        pane.ShowSolarPanelAttributes(CurrentFloorplanScalePercent(), e);
    } else if (type == 521) {
        pane.ShowTelecomAttributes(e);
    } else if (e.IsProtectionKind()) {
        pane.ShowProtectionAttributes(e);
    } else if (e.IsExternalElementKind()) {
        pane.ShowOtherComponentAttributes(e);
    } else if (e.IsSELVModuleKind() && e.GetKindId() != 656) {
        pane.ShowDomoticsModuleAttributes(e);
    } else if (e.IsSELVModuleKind()) {
        // Reached only by modules of kind id 656, as the branch above took the others.
        pane.ShowInputModuleAttributes(e);
    } else if (e.IsAlarmKind()) {
        pane.ShowAlarmAttributes(e);
    } else if (type == -4 || type == -5 || type == -7 || type == -100) {
        // Nothing of its own to show.
    } else {
        // Whatever no branch claims is shown as text, so a new kind needs its own branch above
        // this one.
        pane.ShowTextAttributes(e);
    }
}
