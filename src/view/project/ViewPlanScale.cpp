// The floor plan's scale and calibration, the situation plans' symbol size
// and the display toggles of the floor-plan tab. A rescale is applied,
// checked against the drawing field and, when something would fall outside,
// taken back through the undo history; the state that stands is saved once.

#include "common/CurrentPageIndices.h"
#include "common/QuestionCatalogue.h"
#include "model/UndoManager.h"
#include "platform/FileSystem.h"
#include "project/ProjectData.h"
#include "view/view/CQuorvantelixView.h"

#include <filesystem>
#include <iterator>
#include <system_error>

namespace {

// Reads and changes the current floor plan's scale and background, and the symbol size of the
// situation plans. CurrentFloorplanOf looks the plan up afresh for each call, and its null result
// is what the getters turn into -1 or false. ApplyCalibration and ApplySymbolSize change the pages
// first and measure them afterwards, so a refused change has existed for a moment and is reversed
// before saving. Their result tells the caller whether the change stood, and only then do DrawMode
// and the repaint follow.
constexpr wchar_t kViewContext[] = L"CQuorvantelixView";
constexpr std::int32_t kUseBackgroundQuestion = 8;
// The page inset by 15 (the frame), and by 10 more: what every element must stay inside.
const platform::Rect kDrawingField{25, 25, 1405, 805};

FloorplanData* CurrentFloorplanOf(std::list<FloorplanData>& plans) {
    const std::int32_t index = CurrentPageIndices[kCurrentFloorplan];
    if (index < 0 || index >= static_cast<std::int32_t>(plans.size())) {
        return nullptr;
    }
    return &*std::next(plans.begin(), index);
}

} // namespace

// Gives -1.0 when no plan is current, which a caller cannot tell from a plan whose stored scale is
// -1.
double CQuorvantelixView::GetCurrentFloorplanScale() {
    const FloorplanData* plan = CurrentFloorplanOf(FloorplanPages);
    return plan ? plan->GetCalibrationLength() : -1.0;
}

std::int32_t CQuorvantelixView::GetCurrentFloorplanKind() {
    const FloorplanData* plan = CurrentFloorplanOf(FloorplanPages);
    return plan ? plan->GetPlanKind() : -1;
}

void CQuorvantelixView::SetCurrentFloorplanScale(double scale) {
    if (FloorplanData* plan = CurrentFloorplanOf(FloorplanPages)) {
        plan->SetCalibrationLength(scale);
        SaveAllPages();
    }
}

bool CQuorvantelixView::ApplyCalibration(double factor) {
    // A factor of -1.0 scales nothing: it only switches the drawing mode, and counts as success
    // even with no plan current.
    if (factor == -1.0) {
        DrawMode = -2;
        RepaintNow();
        return true;
    }
    FloorplanData* plan = CurrentFloorplanOf(FloorplanPages);
    // Refuses zero, negative and NaN factors before any page is touched.
    if (!plan || !(factor > 0.0)) {
        return false;
    }
    const std::vector<SituatieSchemaData*> situations = PlansOnCurrentFloorplan();
    plan->ScaleAll(factor);
    // The situation plans lying on this floor plan take the same factor, so that their symbols
    // stay in proportion to it.
    for (SituatieSchemaData* situation : situations) {
        situation->ScaleAll(factor);
    }
    // Centring comes before the check, so the fit is judged on the positions the user will see.
    OnCentrePlan(1);
    // Committed before the check, so that there is a step for Undo to take back when something
    // falls outside.
    UndoManager::Instance()->Commit(true);
    bool fits = plan->FitsInRect(kDrawingField);
    for (std::size_t i = 0; fits && i < situations.size(); ++i) {
        fits = situations[i]->FitsInRect(kDrawingField);
    }
    if (!fits) {
        UndoManager::Instance()->Undo(false);
    }
    // Checked first, then the state that stands saved once.
    SaveAllPages();
    if (!fits) {
        return false;
    }
    // An accepted rescale cannot be undone afterwards; the history starts anew from it.
    UndoManager::Instance()->ClearHistory();
    DrawMode = -2;
    RepaintNow();
    return true;
}

bool CQuorvantelixView::ApplySymbolSize(double fraction) {
    ProjectData settings;
    // Read before the new value overwrites it, as the refusal below needs it.
    const std::int32_t oldFormat = settings.GetFormat();
    // Stored as a whole percentage, cut off rather than rounded: 0.75 becomes 75.
    settings.SetFormat(static_cast<std::int32_t>(fraction * 100.0));
    // Without real situation pages only the setting changes; nothing is measured and the call
    // succeeds.
    const bool realPages = HasRealSituationPages();
    if (realPages) {
        for (SituatieSchemaData& plan : SituatieSchemaPages) {
            plan.ResizeSymbols(fraction);
        }
    }
    UndoManager::Instance()->Commit(true);
    bool fits = true;
    if (realPages) {
        // Every situation page was resized, not just those on the current floor plan, so one
        // misfit anywhere refuses the whole change.
        for (const SituatieSchemaData& plan : SituatieSchemaPages) {
            if (!plan.FitsInRect(kDrawingField)) {
                fits = false;
                break;
            }
        }
    }
    if (!fits) {
        // The setting is put back by its own call, beside the Undo that takes back the pages.
        settings.SetFormat(oldFormat);
        UndoManager::Instance()->Undo(false);
    }
    SaveAllPages();
    if (!fits) {
        return false;
    }
    UndoManager::Instance()->ClearHistory();
    DrawMode = 3;
    RepaintNow();
    return true;
}

bool CQuorvantelixView::ToggleHorizontalVerticalOnly() {
    HorizontalVerticalOnly = !HorizontalVerticalOnly;
    return HorizontalVerticalOnly;
}

void CQuorvantelixView::ToggleBackground() {
    FloorplanData* plan = CurrentFloorplanOf(FloorplanPages);
    if (!plan) {
        return;
    }
    plan->SetBackgroundSet(!plan->IsBackgroundSet());
    // Only marks the project as changed; unlike the rescales, the toggle does not save.
    ProjectSaved = false;
    if (plan->IsBackgroundSet()) {
        // Asked only when the background has just been switched on and its file exists. Any answer
        // but Yes deletes that file, while the background stays switched on.
        if (const std::optional<platform::Path> file = CurrentBackgroundPath()) {
            // With an error code the file test does not throw; a path that cannot be examined
            // counts as no file, and no question appears.
            std::error_code ec;
            if (std::filesystem::is_regular_file(*file, ec) &&
                AskQuestion(kViewContext, kUseBackgroundQuestion, L"") != platform::Answer::Yes) {
                platform::DeleteFile(*file);
            }
        }
    }
    DrawMode = -2;
    RepaintNow();
}

bool CQuorvantelixView::IsBackgroundShown() {
    const FloorplanData* plan = CurrentFloorplanOf(FloorplanPages);
    return plan && plan->IsBackgroundSet();
}
