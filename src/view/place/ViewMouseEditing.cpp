// The ends of the left-button gestures on every page kind, the end of a
// drawing tool, the solar-panel edits of the attribute pane and the tests
// that the context menu and the multi-selection ask.

#include "common/CurrentPageIndices.h"
#include "model/Accessory.h"
#include "model/LightPoint.h"
#include "model/Omvormer.h"
#include "model/SELVElement.h"
#include "model/SolarPanel.h"
#include "model/UndoManager.h"
#include "project/UserNotices.h"
#include "view/view/CQuorvantelixView.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <iterator>
#include <numbers>

namespace {

// Ends a drawing tool, applies the attribute pane's edits to a solar panel and answers questions
// about the selection. FinishDrawingTool clears the tool state that the release handlers share and
// puts a wall taken off its plan back; CancelGesture relies on it when a gesture is broken off.
// AssignSolarPanelToInverter turns the text of one pane field into a change of the panel, refusing
// an inverter that is unknown or full. The remaining methods look up or drop members of the
// multi-selection, or judge from the selected type and element what may be done with it.
const wchar_t* const kViewContext = L"CQuorvantelixView";
constexpr std::int32_t kInverterFull = 17;

// The whole number at the start of the text; 0 for none.
std::int32_t LeadingInteger(const std::wstring& text) {
    return static_cast<std::int32_t>(std::wcstol(text.c_str(), nullptr, 10));
}

// Accepts a decimal comma: "1,65" is read as 1.65. A text without a leading number gives 0.
double LeadingDecimal(const std::wstring& text) {
    std::wstring dotted = text;
    std::replace(dotted.begin(), dotted.end(), L',', L'.');
    return std::wcstod(dotted.c_str(), nullptr);
}

// A kind newly numbered between 745 and 783 counts as an alarm here unless it is added to the
// exceptions.
bool IsAlarmKindCode(std::int32_t kind) {
    return (kind >= 745 && kind <= 783) && kind != 753 && kind != 764 && kind != 782;
}

} // namespace

void CQuorvantelixView::FinishDrawingTool(bool redraw) {
    ToolPolyline.SetPageIndex(-1);
    ToolPolyline.ClearPoints();
    ToolPolyline.SetTypeName(L"Vaste Constructie", false);
    ToolPolyline.SetBlockType(-1);
    ClearPendingWall();
    // Remembered for the whole method, since it decides both on putting the wall back and on the
    // draw mode further down.
    const bool wallPending = MovePending || WallEndRedraw;
    const std::int32_t floorIndex = CurrentPageIndices[kCurrentFloorplan];
    if (wallPending && floorIndex >= 0 && floorIndex < static_cast<std::int32_t>(FloorplanPages.size())) {
        // Taking the wall off the plan leaves no undo step; it goes back where it was moved to.
        UndoManager* undo = UndoManager::Instance();
        undo->Commit(true);
        undo->Undo(true);
        Walls& walls = std::next(FloorplanPages.begin(), floorIndex)->GetWalls();
        walls.AppendWall(MovingWall);
        // The wall was appended, so it is the last one. This selection lasts when redraw is false;
        // a redraw with a window clears it again below.
        const std::int32_t last = static_cast<std::int32_t>(walls.GetWalls().size()) - 1;
        if (SelectedId != last || SelectedType != -1) {
            SelectedId = last;
            SelectedType = -1;
            SyncPanesWithSelection();
        }
        ProjectSaved = false;
    }
    MultiSelection.clear();
    CurrentDesignPart = nullptr;
    ToolCode = -100;
    toolCursor_ = 0;
    CreateCursorFromBitmap(-1);
    if (redraw && window_) {
        SelectedId = -1;
        SelectedType = -100;
        if (MultiSelection.empty()) {
            SyncPanesWithSelection();
        }
        // When a wall was put back, the mode is the same -2 that the release handler uses after
        // placing one.
        DrawMode = wallPending ? -2 : -1;
        RepaintNow();
    }
    MovePending = false;
    WallEndRedraw = false;
}

// The field number picks the property: 0 the inverter by name, 1 the string, 2 the width, 3 the
// length and 4 the angle. Other numbers change nothing.
void CQuorvantelixView::AssignSolarPanelToInverter(SolarPanel& panel, std::int32_t field, const std::wstring& text) {
    const FloorplanData* floor = nullptr;
    if (const std::int32_t index = CurrentPageIndices[kCurrentFloorplan];
        index >= 0 && index < static_cast<std::int32_t>(FloorplanPages.size())) {
        floor = &*std::next(FloorplanPages.begin(), index);
    }
    // Width and length are converted with the current floor plan's calibration; -1.0 is passed
    // when there is no current plan.
    const double scale = floor ? floor->GetCalibrationLength() : -1.0;
    switch (field) {
    case 0: {
        Omvormer* inverter = nullptr;
        // An empty text takes the panel off its inverter, so the search and the count of free
        // places are skipped.
        if (!text.empty()) {
            for (SituatieSchemaData& plan : SituatieSchemaPages) {
                // An element that carries the name but is no inverter gives null in the cast, and
                // the search goes on in the next plan.
                inverter = dynamic_cast<Omvormer*>(plan.FindElementByCircuitName(text, false, -1, false, -1));
                if (inverter) {
                    break;
                }
            }
            // A name no inverter carries is refused like a full inverter, silently.
            if (!inverter) {
                return;
            }
            // Free places are the panel counts of the inverter's strings, numbered from 1, less
            // the panels already placed on it in any situation plan. Strings of 10 and 8 give 18;
            // with 18 panels placed, 0 remain and the panel is refused.
            std::int32_t places = 0;
            for (std::int32_t n = 1; n <= inverter->GetStringCount(); ++n) {
                places += LeadingInteger(inverter->GetStringPanelCount(n));
            }
            for (const SituatieSchemaData& plan : SituatieSchemaPages) {
                for (const SolarPanel& placed : plan.SolarPanels()) {
                    // A first corner at (-1, -1) marks a panel that is not placed, and it takes up
                    // no place.
                    const platform::Point corner = placed.GetCorner(0);
                    if (!(corner.x == -1 && corner.y == -1) && placed.GetCircuitName() == inverter->GetCircuitName()) {
                        --places;
                    }
                }
            }
            if (places == 0) {
                ShowNotice(kViewContext, kInverterFull, false, L"");
                return;
            }
        }
        // The panel leaves its string before the new inverter is set, while it still refers to the
        // former one.
        MoveSolarPanelToString(panel, L"");
        panel.SetInverter(text, L"");
        panel.SetCircuitName(L"", false);
        if (inverter) {
            panel.SetSwitchedBy(inverter->GetIdPrefix(), false);
        }
        return;
    }
    case 1:
        MoveSolarPanelToString(panel, text);
        return;
    case 2:
        panel.SetWidth(scale, LeadingDecimal(text), InnerFrameRect);
        return;
    case 3:
        panel.SetLength(scale, LeadingDecimal(text), InnerFrameRect);
        return;
    case 4:
        // Whole degrees turned into radians: "90" gives pi / 2, and a fraction in the text is
        // dropped.
        panel.SetAngle(LeadingInteger(text) * std::numbers::pi / 180.0, InnerFrameRect);
        return;
    default:
        return;
    }
}

// A light point with a circuit name takes the other members of that circuit out with it, whatever
// their type. In other cases, or with fewer than two members, one element is removed by its id.
void CQuorvantelixView::RemoveFromMultiSelection(CQuorvantelixDraw& element) {
    auto* light = dynamic_cast<LightPoint*>(&element);
    if (light && !light->GetCircuitName().empty() && MultiSelection.size() >= 2) {
        const std::wstring circuit = light->GetCircuitName();
        std::erase_if(MultiSelection, [&circuit](CQuorvantelixDraw* member) {
            auto* object = dynamic_cast<CSituatieschemaObject*>(member);
            return object && object->GetCircuitName() == circuit;
        });
        return;
    }
    const std::int32_t index = FindIdInList(MultiSelection, element.GetId());
    if (index != -1) {
        MultiSelection.erase(MultiSelection.begin() + index);
    }
}

// Gives the position of the first element with this id, or -1. Null entries are passed over.
std::int32_t CQuorvantelixView::FindIdInList(const std::vector<CQuorvantelixDraw*>& list, std::int32_t id) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i] && list[i]->GetId() == id) {
            return static_cast<std::int32_t>(i);
        }
    }
    return -1;
}

bool CQuorvantelixView::IsCopyableSelectionType() const {
    const std::int32_t type = SelectedType;
    return type == 430 || type == 431 || type == 432 || type == 706 || IsAlarmKindCode(type) || type == -8;
}

// Rules out cases from cheap to costly: excluded types first, then elements without a switching
// parent, then accessories with their own controller. Kind 656 is judged by its input, other kinds
// by the group they belong to.
bool CQuorvantelixView::CanAdjustSelection() {
    static constexpr std::int32_t kNever[] = {521, 531, 534, 537, 540, 648, 706, 720, 796, 845};
    if (std::find(std::begin(kNever), std::end(kNever), SelectedType) != std::end(kNever)) {
        return false;
    }
    CQuorvantelixDraw* element = GetSelectedElement();
    auto* object = dynamic_cast<CSituatieschemaObject*>(element);
    if (!element || element->IsFloorplanKind() || !object || object->GetSwitchedBy().empty()) {
        return false;
    }
    if (auto* accessory = dynamic_cast<Accessory*>(element); accessory && !accessory->GetController().empty()) {
        return false;
    }
    const std::int32_t kind = element->GetKindId();
    if (kind != 656) {
        return element->IsProtectionKind() || element->IsLightPointKind() || element->IsPlugKind() ||
               element->IsAccessoryKind() || kind == 613 || kind == 836 || kind == -8 ||
               element->IsExternalElementKind() || element->IsMachineKind() || element->IsAlarmKind();
    }
    auto* input = dynamic_cast<SELVElement*>(element);
    if (!input) {
        return false;
    }
    // An input with a supply text and no external contact qualifies at once. Otherwise it must be
    // voltage free and its connection chain must hold at least two objects.
    if (input->GetExternalContact().empty() && !input->GetSupplyText().empty()) {
        return true;
    }
    std::vector<CSituatieschemaObject*> chain;
    BuildConnectionChain(*input, chain, false);
    return input->GetInputType() == SELVElement::kVoltageFree && chain.size() >= 2;
}
