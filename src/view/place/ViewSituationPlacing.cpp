// The end of a left-button gesture on a situation plan: a symbol of the
// tool placed at the click, a row of solar panels along a drag, or the end
// of a drag of the selected symbol.

#include "common/CurrentPageIndices.h"
#include "common/Geometry.h"
#include "common/LanguageStrings.h"
#include "common/QuestionDlg.h"
#include "favourites/Favorites.h"
#include "model/Accessory.h"
#include "model/Alarm.h"
#include "model/LightPoint.h"
#include "model/Machine.h"
#include "model/Omvormer.h"
#include "model/Plug.h"
#include "model/SolarPanel.h"
#include "model/Switch.h"
#include "model/Telecom.h"
#include "model/UndoManager.h"
#include "project/UserNotices.h"
#include "view/view/CQuorvantelixView.h"

#include <cmath>
#include <cstdio>
#include <cwchar>
#include <iterator>
#include <memory>

namespace {

// Turns the release of the left button into a change of the current situation plan.
// OnLButtonUpSituationPlan sorts the cases in a fixed order: a drag with a selection moves it, a
// drag without one may lay a row of panels, and a click without a selection builds one symbol
// chosen by tool code. The paths share PressPoint, CurrentPoint, ToolCode and DrawMode. Once a
// plan is found, a DrawMode of -1 means that nothing was placed or moved, and the result is
// derived from it. Moves and panel rows also end their undo step here, with true when they succeed
// and false when they do not.
const wchar_t* const kViewContext = L"CQuorvantelixView";
constexpr std::int32_t kPanelDoesNotFit = 18;
constexpr std::int32_t kPanelCountPrompt = 6365;

bool IsSocketOutletTool(std::int32_t kind) {
    return kind == 406 || (kind >= 433 && kind <= 440) || kind == 475 || kind == 523;
}
bool IsLightPointTool(std::int32_t kind) {
    return kind == 405 || kind == 407 || kind == 412 || kind == 414 || (kind >= 420 && kind <= 422) || kind == 721;
}
// Code 448 is left out between the two ranges, so it falls through to the probe at the end of
// OnLButtonUpSituationPlan.
bool IsApplianceTool(std::int32_t kind) {
    return (kind >= 441 && kind <= 447) || (kind >= 449 && kind <= 458) || kind == 617;
}
// The three excluded codes inside the range are not built as alarms; the probe in
// OnLButtonUpSituationPlan decides about them.
bool IsAlarmTool(std::int32_t kind) {
    return kind >= 745 && kind <= 783 && kind != 753 && kind != 764 && kind != 782;
}

// The counterpart of Commit(true): paths that give up a move or a panel row end their undo step
// through here.
void Discard() {
    UndoManager::Instance()->Commit(false);
}

} // namespace

// Moves an element by the drag, settles it and then carries along what depends on it. A pageIndex
// of -1 means the current plan and also refreshes the panes at the end. The result is false only
// when an outlet's socket row would not fit; the outlet is then back as it was, and the caller
// ends the undo step.
bool CQuorvantelixView::MoveElementToTarget(CQuorvantelixDraw& element, std::int32_t pageIndex) {
    // An index outside the list leaves plan null: the element still moves, but the steps for
    // outlets and appliances are skipped.
    const std::int32_t planIndex = pageIndex == -1 ? CurrentPageIndices[kCurrentSituationPlan] : pageIndex;
    SituatieSchemaData* plan = planIndex >= 0 && planIndex < static_cast<std::int32_t>(SituatieSchemaPages.size())
                                   ? &*std::next(SituatieSchemaPages.begin(), planIndex)
                                   : nullptr;
    auto* outlet = dynamic_cast<Plug*>(&element);
    auto* appliance = dynamic_cast<Machine*>(&element);
    // The outlet as it was, to put it back when its socket row would leave the area.
    Plug spare;
    if (outlet) {
        spare.CopyFrom(*outlet);
    }
    // Read before the points change, because it is needed twice: it chooses the shape below, and
    // later tells whether a drop on an empty spot has to break a connection.
    const bool plugged = appliance && appliance->IsPluggedInto(nullptr);
    // The reference is the press point, the target the release point (or the
    // element's start and its place on a moved wall).
    const platform::Point target = CurrentPoint;
    if (plugged) {
        // A plugged appliance hangs under its outlet as a short horizontal segment.
        element.SetPoints({ClampCoordinate(std::int64_t{target.x} - 12), ClampCoordinate(std::int64_t{target.y} + 6)},
                          {ClampCoordinate(std::int64_t{target.x} + 12), ClampCoordinate(std::int64_t{target.y} + 6)},
                          true, false);
    } else {
        // The same offset goes to both ends, so length and direction stay as they were unless a
        // coordinate is clamped. Pressed at (100, 100) and released at (130, 90), both ends move
        // by (30, -10).
        const std::int64_t dx = std::int64_t{target.x} - PressPoint.x;
        const std::int64_t dy = std::int64_t{target.y} - PressPoint.y;
        const platform::Point start = element.GetStart();
        const platform::Point end = element.GetEnd();
        element.SetPoints({ClampCoordinate(start.x + dx), ClampCoordinate(start.y + dy)},
                          {ClampCoordinate(end.x + dx), ClampCoordinate(end.y + dy)}, true, false);
    }
    // Settling can snap the element to a wall or push it back inside the frame, so it has to come
    // before the socket row and overlap tests, which must judge the final place.
    SettleMovedElement(element);
    if (outlet && plan) {
        if (!outlet->IsSocketRowInRect(InnerFrameRect, plan->CountMachinesOnPlug(outlet))) {
            outlet->CopyFrom(spare);
            return false;
        }
        // The spare still holds the outlet from before the move, which gives the plan both the old
        // and the new state when it moves the machines along.
        plan->RepositionMachinesOnPlug(*outlet, spare, FrameRect);
    }
    // The pane's connection edit works on the selection: only a dragged
    // appliance is plugged in or out here.
    if (appliance && plan && GetSelectedElement() == &element) {
        // Dropped on an outlet, the appliance joins that outlet's circuit. Dropped elsewhere it is
        // disconnected only if it was plugged in; a loose appliance on an empty spot changes no
        // connection.
        if (Plug* socket = plan->FindOverlappedPlug(*appliance)) {
            OnSetApplianceConnection(1, socket->GetCircuitName());
        } else if (plugged) {
            OnSetApplianceConnection(1, L"");
        }
    }
    DrawMode = 3;
    ProjectSaved = false;
    if (pageIndex == -1) {
        SyncPanesWithSelection();
    }
    return true;
}

bool CQuorvantelixView::PrepareAgain(CQuorvantelixDraw& element, const std::wstring& typeName, std::int32_t kind,
                                     platform::Point release) {
    // The first preparation moved the release point to the symbol's end: the
    // second starts from the click again. The tool itself stays as it was,
    // so the next click places from the favourite too.
    const std::int32_t tool = ToolCode;
    // CurrentPoint and ToolCode are the inputs of PrepareNewSymbol here, so both are set before
    // the call. ToolCode is put back whether or not the preparation succeeds.
    CurrentPoint = release;
    ToolCode = kind;
    const bool prepared = PrepareNewSymbol(element, typeName);
    ToolCode = tool;
    return prepared;
}

// Returns true when something was moved or placed. Without a valid current plan it returns false
// and leaves DrawMode untouched.
bool CQuorvantelixView::OnLButtonUpSituationPlan() {
    const std::int32_t planIndex = CurrentPageIndices[kCurrentSituationPlan];
    if (planIndex < 0 || planIndex >= static_cast<std::int32_t>(SituatieSchemaPages.size())) {
        return false;
    }
    SituatieSchemaData& plan = *std::next(SituatieSchemaPages.begin(), planIndex);
    CQuorvantelixDraw* selected = GetSelectedElement();
    if (selected && InGestureDrag()) {
        // Solar panels move by an offset and are tested by MoveBy itself; other elements go
        // through MoveElementToTarget. A selection marked -8 that is no SolarPanel counts as a
        // refused move.
        if (SelectedType == -8) {
            auto* panel = dynamic_cast<SolarPanel*>(selected);
            if (panel && panel->MoveBy(CurrentPoint.x - PressPoint.x, CurrentPoint.y - PressPoint.y, InnerFrameRect)) {
                UndoManager::Instance()->Commit(true);
                DrawMode = 3;
                ProjectSaved = false;
            } else {
                Discard();
                DrawMode = -1;
            }
        } else if (MoveElementToTarget(*selected, -1)) {
            UndoManager::Instance()->Commit(true);
            DrawMode = 3;
            ProjectSaved = false;
        } else {
            Discard();
            DrawMode = -1;
        }
        return DrawMode != -1;
    }
    // With an element still selected, a release that ends no drag of it places nothing, so a click
    // on an existing symbol does not put a new one on top.
    if (SelectedId != -1) {
        DrawMode = -1;
        return false;
    }
    if (InGestureDrag()) {
        // A drag back to its own starting point has no length to divide over panels, and no tool
        // other than -8 draws by dragging.
        if (ToolCode == -8 && !(CurrentPoint == PressPoint)) {
            DrawSolarPanelRow(plan, planIndex);
        } else {
            DrawMode = -1;
        }
        return DrawMode != -1;
    }

    // A marker for "no outcome yet". If it is still there after the symbol is added, DrawMode
    // becomes 2; a value set by one of the calls in between is kept.
    DrawMode = -100;
    // A local copy, because a favourite can change the kind of the new symbol while the tool in
    // hand must stay the same.
    std::int32_t tool = ToolCode;
    const platform::Point release = CurrentPoint;
    std::unique_ptr<CQuorvantelixDraw> made;
    bool prepared = false;
    if (IsSocketOutletTool(tool)) {
        auto outlet = std::make_unique<Plug>();
        // The socket count is set first so that the preparation already works with an outlet of
        // the right size.
        outlet->SetSocketCount(ToolState, false);
        prepared = PrepareNewSymbol(*outlet, L"Monofasig");
        made = std::move(outlet);
    } else if (IsLightPointTool(tool)) {
        made = std::make_unique<LightPoint>();
        prepared = PrepareNewSymbol(*made, L"");
    } else if (IsApplianceTool(tool)) {
        auto appliance = std::make_unique<Machine>();
        prepared = PrepareNewSymbol(*appliance, L"");
        // The counter rises only after a successful preparation, so a failed placement uses up no
        // number. With the counter at 4, the next appliance gets 5.
        if (prepared && tool == 449) {
            ++GeneralApplianceCount;
            appliance->SetApplianceNumber(GeneralApplianceCount);
        }
        made = std::move(appliance);
    } else if (tool == 521) {
        made = std::make_unique<Telecom>();
        prepared = PrepareNewSymbol(*made, L"UTP");
    } else if (tool == 613) {
        auto inverter = std::make_unique<Omvormer>();
        prepared = PrepareNewSymbol(*inverter, L"Omvormer");
        // A ToolVariant of -1 means that no favourite is in use, and the first preparation stands.
        if (prepared && ToolVariant != -1) {
            Favorites().ApplyPvFavorite(inverter.get(), nullptr, ToolVariant);
            // The favourite's inverter type decides the kind; the symbol is
            // prepared anew for it at the same click.
            tool = inverter->GetInverterType() == L"Omvormer" || inverter->GetInverterType().empty() ? 613 : 836;
            prepared = PrepareAgain(*inverter, L"Omvormer", tool, release);
        }
        made = std::move(inverter);
    } else if (IsAlarmTool(tool)) {
        auto alarm = std::make_unique<Alarm>();
        prepared = PrepareNewSymbol(*alarm, L"");
        // Unlike the inverter, an alarm keeps its tool code; it is prepared again because the
        // favourite is applied after the first preparation.
        if (prepared && ToolVariant != -1) {
            Favorites().ApplyPvFavorite(nullptr, alarm.get(), ToolVariant);
            prepared = PrepareAgain(*alarm, L"", tool, release);
        }
        made = std::move(alarm);
    } else {
        // A throwaway element that carries only the kind, used to ask which class fits. A code
        // that is neither switch nor accessory leaves made null and ends as a failure below.
        CQuorvantelixDraw probe;
        probe.SetKindId(tool, false, false);
        if (probe.IsSwitchKind()) {
            auto planSwitch = std::make_unique<Switch>();
            prepared = PrepareNewSymbol(*planSwitch, L"");
            if (prepared && tool == 530) {
                planSwitch->SetMounting(L"Opbouw", false);
            } else if (prepared && tool == 625) {
                planSwitch->SetDetectorTechnology(L"IR");
            }
            made = std::move(planSwitch);
        } else if (probe.IsAccessoryKind()) {
            auto accessory = std::make_unique<Accessory>();
            prepared = PrepareNewSymbol(*accessory, L"");
            if (prepared && tool == 534) {
                accessory->SetLabel(L"Tellerkast", false);
            } else if (prepared && tool == 845) {
                NameNewJunctionBox(*accessory);
            }
            made = std::move(accessory);
        }
    }
    // Nothing has been added to the plan yet, so a failed symbol simply goes away with its
    // pointer.
    if (!made || !prepared) {
        DrawMode = -1;
        return false;
    }
    const std::int32_t index = plan.AddSymbol(*made, true);
    // Uses the local code, so an inverter that became 836 through its favourite is selected as 836
    // and not as the tool's 613.
    SetSelection(index, tool);
    // This kind is placed once per choice of the tool: the tool is put down here, while the other
    // codes leave it in hand for the next click.
    if (tool == 534) {
        ToolCode = -100;
        toolCursor_ = 0;
    }
    if (DrawMode == -100) {
        DrawMode = 2;
    }
    return DrawMode != -1;
}

// Asks for the number of panels and divides the dragged line over them. Panels outside the drawing
// area are skipped one by one; the row fails as a whole only when none fits.
void CQuorvantelixView::DrawSolarPanelRow(SituatieSchemaData& plan, std::int32_t planIndex) {
    const platform::Point p0 = PressPoint;
    const platform::Point p1 = CurrentPoint;
    const double length = PointDistance(p0, p1);
    wchar_t written[64];
    std::swprintf(written, 64, L"%.2f", length);
    QuestionDlg dialog;
    dialog.SetQuestion(LoadLanguageString(kPanelCountPrompt), true, false, written);
    if (dialog.DoModal() != platform::DialogResult::Ok) {
        DrawMode = -1;
        Discard();
        return;
    }
    const double answer = std::wcstod(dialog.GetAnswer().c_str(), nullptr);
    // Fewer than one panel, or a pitch under one unit, adds nothing: checked
    // before any division, and before the count is taken as a whole number.
    if (!(answer >= 1.0) || answer > length) {
        DrawMode = -1;
        Discard();
        return;
    }
    const auto count = static_cast<std::int32_t>(answer);
    // Cleared only once the answer is accepted, so a cancelled dialog leaves the earlier multiple
    // selection alone.
    MultiSelection.clear();
    const double angle = LineAngle(p0, p1);
    // The pitch uses the answer with its fraction while the count drops it: for a length of 100
    // and an answer of 2.5, two panels of 40 are laid and the row stops at 80.
    const double pitch = length / answer;
    // A nearly vertical line gets its own path because its slope would be huge or a division by
    // zero. Here dx is only the direction, 1 or -1; otherwise it is the horizontal step per panel.
    const bool vertical = std::abs(p0.x - p1.x) < 5;
    const double dx = vertical ? (p1.y < p0.y ? -1.0 : 1.0) : std::cos(angle) * pitch;
    const double slope = vertical ? 0.0 : LineSlope(p0, p1);
    platform::Point q = p0;
    std::int32_t added = 0;
    std::int32_t lastIndex = -1;
    for (std::int32_t i = 1; i <= count; ++i) {
        platform::Point end;
        if (vertical) {
            // Each end is computed from p0 and not from the previous end, so rounding does not add
            // up along the row. From y 100 down a length of 120 with three panels, the ends fall
            // at 140, 180 and 220.
            end = {q.x, p0.y + static_cast<std::int32_t>(dx * pitch * i + 0.5)};
        } else {
            end = {static_cast<std::int32_t>(p0.x + i * dx + 0.5),
                   p0.y + static_cast<std::int32_t>(slope * i * dx + 0.5)};
        }
        SolarPanel panel;
        panel.SetKindId(-8, false, false);
        panel.SetPageIndex(planIndex);
        panel.SetCorners(q, end, pitch, angle);
        // The next panel starts at this one's corner, also when this one is skipped below, so a
        // skipped panel leaves a gap and does not shift the rest.
        q = panel.GetCorner(1);
        const platform::Rect box = panel.GetRegionBox();
        if (IsRectInDrawingArea(box.left, box.top, box.right, box.bottom)) {
            lastIndex = plan.AddSymbol(panel, false);
            ++added;
        } else {
            ShowNotice(kViewContext, kPanelDoesNotFit, false, std::to_wstring(i));
        }
    }
    if (added == 0) {
        DrawMode = -1;
        Discard();
        return;
    }
    // Relies on AddSymbol putting new panels at the end of the list: the last ones are this row,
    // collected newest first. The pointers go to the plan's own panels, since the panel in the
    // loop is gone by now.
    auto it = plan.SolarPanels().end();
    for (std::int32_t k = 0; k < added; ++k) {
        --it;
        MultiSelection.push_back(&*it);
    }
    SetSelection(lastIndex, -8);
    UndoManager::Instance()->Commit(true);
    DrawMode = 2;
}
