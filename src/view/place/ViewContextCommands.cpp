// The context menu's commands the view runs itself (delete, copy into the
// internal buffers, favourites, drawing a wall again, the series order, the
// tint colour, completing a cabinet design's row of breakers) and the keys
// the canvas hands on: Delete and Escape on every key-down, auto-repeat
// included, Ctrl+C and Ctrl+V, and Ctrl changes while a line is drawn.

#include "common/CurrentPageIndices.h"
#include "common/DeferredText.h"
#include "common/LanguageStrings.h"
#include "favourites/Favorites.h"
#include "model/Alarm.h"
#include "model/Omvormer.h"
#include "model/SELVElement.h"
#include "model/SolarPanel.h"
#include "model/UndoManager.h"
#include "model/UndoRecording.h"
#include "pages/Obstruction.h"
#include "pages/PageLists.h"
#include "platform/Text.h"
#include "platform/UiServices.h"
#include "project/UserNotices.h"
#include "settings/SelectDlg.h"
#include "view/view/CQuorvantelixView.h"

#include <cmath>
#include <cstdio>
#include <cwchar>

namespace {

// Carries out commands on the view's selection and turns key presses into them. OnKeyDown reports
// the Ctrl state first, then lets Delete, Escape and the copy and paste keys act, and Delete
// shortens a line in progress before it touches the selection. Edits that finish at once set
// DrawMode and repaint. Taking up a wall again instead puts the view into the middle of a drawing
// gesture, and completing a row of breakers drives the design page's own button handler with
// computed clicks.
const wchar_t* const kViewContext = L"CQuorvantelixView";
constexpr std::int32_t kWallCursor = 399;
constexpr std::int32_t kInverterTypeTexts = 4841;
constexpr std::int32_t kCircuitBreakerKind = 432;
constexpr std::int32_t kControlKey = 0x11;
constexpr std::int32_t kEscapeKey = 0x1B;
constexpr std::int32_t kDeleteKey = 0x2E;

// An index of -1 means no page of that kind is current.
bool Current(CurrentPageKind kind) {
    return CurrentPageIndices[kind] != -1;
}

double Distance(platform::Point a, platform::Point b) {
    return std::hypot(static_cast<double>(a.x - b.x), static_cast<double>(a.y - b.y));
}

} // namespace

// Decides whether Ctrl+C may run; OnCopy itself does not ask. The gaps in the ranges count: 753,
// 764 and 782 are not copyable.
bool CQuorvantelixView::IsCopyableSelection() const {
    const std::int32_t t = SelectedType;
    const bool protection = (t >= 430 && t <= 432) || t == 706;
    const bool alarm = (t >= 745 && t <= 752) || (t >= 754 && t <= 763) || (t >= 765 && t <= 781) || t == 783;
    return protection || alarm || t == -8;
}

void CQuorvantelixView::OnDelete() {
    CQuorvantelixDraw* element = GetSelectedElement();
    DeleteElement(element, SelectedId, SelectedType);
}

// All three buffers get page index -1 before one is filled, so an earlier copy of another type
// does not keep its old index. The kind of the current page decides which types are considered.
void CQuorvantelixView::OnCopy() {
    // The buffers are the view's own: filling them records nothing.
    const UndoRecordingSwitch off(false);
    CopiedDevice.SetPageIndex(-1);
    CopiedAlarm.SetPageIndex(-1);
    CopiedPanel.SetPageIndex(-1);
    CQuorvantelixDraw* selected = GetSelectedElement();
    if (Current(kCurrentBox)) {
        PasteAvailable = true;
        if (const auto* device = dynamic_cast<const CProtectObject*>(selected)) {
            CopiedDevice = *device;
        }
    } else if (Current(kCurrentSituationPlan)) {
        PasteAvailable = true;
        // The class alone does not settle it, since Alarm objects also stand for batteries in
        // OnAddFavorite; the kind is asked as well.
        if (const auto* alarm = dynamic_cast<const Alarm*>(selected); alarm && selected->IsAlarmKind()) {
            CopiedAlarm.CopyFrom(*alarm);
        } else if (const auto* panel = dynamic_cast<const SolarPanel*>(selected)) {
            CopiedPanel.CopyFrom(*panel);
        }
    }
}

// The current page narrows the choice: protection devices on a box page, modules on a
// home-automation page, batteries and inverters elsewhere. Other selections are ignored without a
// message.
void CQuorvantelixView::OnAddFavorite() {
    CQuorvantelixDraw* selected = GetSelectedElement();
    if (!selected) {
        return;
    }
    Favorites favorites;
    if (Current(kCurrentBox)) {
        if (const auto* device = dynamic_cast<const CProtectObject*>(selected)) {
            favorites.AddProtectionFavorite(*device);
        }
        return;
    }
    if (!Current(kCurrentSelv)) {
        if (selected->GetTypeName() == L"Batterij") {
            if (const auto* battery = dynamic_cast<const Alarm*>(selected)) {
                favorites.AddBatteryFavorite(*battery);
            }
            return;
        }
        const auto* inverter = dynamic_cast<const Omvormer*>(selected);
        if (!inverter) {
            return;
        }
        const std::wstring own = TranslateDutchText(inverter->GetInverterType(), kInverterTypeTexts);
        std::wstring chosen = own;
        // An inverter with strings can be stored whole or as one of its strings. The dialog lists
        // its own type first, then "string 1" onwards; leaving it without Ok stores nothing.
        if (inverter->GetStringCount() > 0) {
            SelectDlg dialog;
            dialog.SetMode(L"strings", true, -1);
            dialog.AddItem(own);
            for (std::int32_t n = 1; n <= inverter->GetStringCount(); ++n) {
                dialog.AddItem(L"string " + std::to_wstring(n));
            }
            if (platform::Ui().ShowDialog(dialog) != platform::DialogResult::Ok) {
                return;
            }
            chosen = dialog.ChosenText();
        }
        if (chosen == own) {
            favorites.AddInverterFavorite(*inverter);
        } else {
            // "string " is 7 characters long, so "string 12" leaves "12". The length test keeps
            // shorter text from being cut.
            const std::wstring number = chosen.size() > 7 ? chosen.substr(7) : std::wstring();
            favorites.AddPvStringFavorite(*inverter, platform::Atol(number));
            SyncPanesWithSelection();
        }
        return;
    }
    if (const auto* module = dynamic_cast<const SELVElement*>(selected)) {
        favorites.AddSelvFavorite(*module);
    }
}

// Takes the selected wall off the plan and puts the view in the state of a wall being drawn, with
// one old end as the fixed start. Nothing is committed here, as the gesture is still open.
void CQuorvantelixView::OnRedrawWall() {
    FloorplanData* plan = ElementAt(FloorplanPages, CurrentPageIndices[kCurrentFloorplan]);
    if (!plan || SelectedType != -1) {
        return;
    }
    Walls& walls = plan->GetWalls();
    const Wall* wall = ElementAt(walls.GetWalls(), SelectedId);
    if (!wall) {
        return;
    }
    const platform::Point start = wall->GetStart();
    const platform::Point end = wall->GetEnd();
    // The end farther from the right-click stays fixed and the nearer one is drawn again. For a
    // wall from (0,0) to (100,0) clicked at (90,0), the distances are 90 and 10, so the start is
    // kept.
    PressPoint = Distance(start, ContextPoint) > Distance(end, ContextPoint) ? start : end;
    // The copy must come before RemoveWall, because wall points into the list that call changes.
    MoveOriginWall.CopyFrom(*wall);
    walls.RemoveWall(SelectedId);
    WallEndRedraw = true;
    ToolCode = -1;
    SelectedId = -1;
    SelectedType = -100;
    if (MultiSelection.empty()) {
        SyncPanesWithSelection();
    }
    CreateCursorFromBitmap(kWallCursor);
    DrawMode = -1;
    RepaintNow();
}

// Edits the order in a modal dialog. A multiple selection is dropped and repainted first, so the
// dialog opens on the single element.
void CQuorvantelixView::OnEditSeriesOrder() {
    auto* element = dynamic_cast<CSituatieschemaObject*>(GetSelectedElement());
    if (!element) {
        return;
    }
    if (!MultiSelection.empty()) {
        MultiSelection.clear();
        DrawMode = 3;
        RepaintNow();
        SyncPanesWithSelection();
    }
    std::vector<CSituatieschemaObject*> chain;
    BuildConnectionChain(*element, chain, true);
    SerialOrder.SetElement(element);
    SerialOrder.DoModal();
    SerialOrder.ResetPreviewSurface();
    // The project counts as changed only if the undo manager stands above its floor once the
    // dialog has closed.
    if (ProjectSaved && UndoManager::Instance()->IsAboveUndoFloor()) {
        ProjectSaved = false;
    }
    UpdateConnectionChains();
    DrawMode = 3;
    RepaintNow();
    SyncPanesWithSelection();
}

// Tints the selection together with its linked parts. Cancelling the colour dialog leaves
// everything untouched, as the parts are gathered afterwards.
void CQuorvantelixView::OnChooseColour() {
    CQuorvantelixDraw* selected = GetSelectedElement();
    if (!selected) {
        return;
    }
    const std::optional<platform::Colour> colour = platform::Ui().ChooseColour(selected->GetColour());
    if (!colour) {
        return;
    }
    if (MultiSelection.empty()) {
        SelectLinkedParts(*selected);
    } else {
        ConfirmCircuitLightPointsChange(MultiSelection, false);
        // The members' linked parts join the list while it is walked: walk by index.
        for (std::size_t i = 0; i < MultiSelection.size(); ++i) {
            SelectLinkedParts(*MultiSelection[i]);
        }
    }
    auto tint = [&](CQuorvantelixDraw& element) {
        element.SetColour(*colour);
        // The symbol is loaded again after the colour is set, except for kinds -8 and -6.
        if (element.GetKindId() != -8 && element.GetKindId() != -6) {
            element.LoadSymbolBitmap();
        }
    };
    // Tested again because SelectLinkedParts may have filled a list that was empty before; in that
    // case the whole list is tinted.
    if (MultiSelection.empty()) {
        tint(*selected);
    } else {
        for (CQuorvantelixDraw* member : MultiSelection) {
            tint(*member);
        }
    }
    DrawMode = 3;
    RepaintNow();
    UndoManager::Instance()->Commit(true);
    ProjectSaved = false;
}

// Starts at the current breaker, which must already have its place, and puts the unplaced ones
// after it. A trial run first adds up their widths and checks that many positions; the clicks that
// place them follow if it succeeds.
void CQuorvantelixView::OnAutoComplete() {
    OntwerpData* design = ElementAt(OntwerpPages, CurrentPageIndices[kCurrentOntwerp]);
    CSituatieschemaObject* const first = dynamic_cast<CSituatieschemaObject*>(CurrentDesignPart);
    if (!design || !first || first->GetKindId() != kCircuitBreakerKind) {
        return;
    }
    const CabinetLayout& layout = design->Layout();
    const platform::Point origin{FrameRect.left, FrameRect.top};
    const std::int32_t rows = layout.Rows();
    const std::int32_t perRow = layout.ModulesPerRow();
    const platform::Rect firstRect = first->GetDesignRect(layout.modulePitch, layout.rowPitch, origin);

    // The width the following breakers need.
    std::int32_t needed = 0;
    while (AdvanceToNextUnplacedBreaker(true)) {
        needed += CurrentDesignPart->GetDesignWidth();
    }
    // The counting loop moved CurrentDesignPart on without placing anything, so it goes back to
    // the start for the placing loop.
    CurrentDesignPart = first;

    std::int32_t row = first->GetDesignRow();
    std::int32_t column = first->GetDesignColumn() + first->GetDesignWidth();
    auto wrap = [&]() {
        // With 18 modules per row the columns run from 0 to 17; column 18 becomes column 0 of the
        // next row. On the last row there is no next one, and the result is false.
        if (column > perRow - 1) {
            if (row + 1 >= rows) {
                return false;
            }
            column = 0;
            ++row;
        }
        return true;
    };
    auto refuse = [&]() { ShowNotice(kViewContext, 19, false, L""); };
    if (!wrap()) {
        refuse();
        return;
    }
    const std::wstring designName = design->GetName();
    for (std::int32_t i = 0; i < needed; ++i) {
        if (IsDesignPositionTaken(*design, designName, row, column, -1)) {
            refuse();
            return;
        }
        ++column;
        // Wraps only while another position is needed, so a run that ends exactly on the last
        // column of the last row is still accepted.
        if (i + 1 < needed && !wrap()) {
            refuse();
            return;
        }
    }

    auto clickAfter = [&](const platform::Rect& rect) {
        const std::int32_t width = CurrentDesignPart ? CurrentDesignPart->GetDesignWidth() : 1;
        // Aims at the middle of the module right after the part. With left edge 100, pitch 18 and
        // width 2 this gives 100 + 45 = 145, the centre of the module from 136 to 154. The width
        // comes from CurrentDesignPart, which must therefore be the part the rectangle belongs to.
        return platform::Point{rect.left + static_cast<std::int32_t>((width + 0.5) * layout.modulePitch + 0.5),
                               rect.top + (rect.bottom - rect.top) / 2};
    };
    platform::Point click = clickAfter(firstRect);
    while (AdvanceToNextUnplacedBreaker(true)) {
        CSituatieschemaObject* part = dynamic_cast<CSituatieschemaObject*>(CurrentDesignPart);
        // Every failed placement moves one row down; past the last row the rest stays unplaced.
        std::int32_t rowsLeft = rows;
        bool placed = false;
        while (!placed) {
            // Tool, point and part are set for each attempt, as the handler works on the view's
            // state and may change it. Success is read from the part's row, which is -1 while it
            // is unplaced.
            ToolCode = -9;
            CurrentPoint = click;
            OnLButtonUpDesign(false, false);
            CurrentDesignPart = part;
            placed = part->GetDesignRow() != -1;
            if (!placed) {
                // With 3 rows, three failures each lead to another try and the fourth gives up.
                // Breakers placed before that keep their positions.
                if (--rowsLeft < 0) {
                    refuse();
                    ToolCode = -100;
                    FinishEdit(3, false);
                    return;
                }
                click = {origin.x + 20 + static_cast<std::int32_t>(layout.modulePitch + 0.5),
                         click.y + static_cast<std::int32_t>(layout.rowPitch + 0.5)};
            }
        }
        click = clickAfter(part->GetDesignRect(layout.modulePitch, layout.rowPitch, origin));
    }
    ToolCode = -100;
    UndoManager::Instance()->Commit(true);
    ProjectSaved = false;
    DrawMode = 3;
    RepaintNow();
}

// Ctrl goes first, so a line in progress already follows the new state; the key code is tested
// too, in case the modifiers do not yet include the key just pressed.
void CQuorvantelixView::OnKeyDown(std::int32_t virtualKey, InputModifiers modifiers) {
    OnControlKeyChanged(modifiers.control || virtualKey == kControlKey, LastPointerPosition);
    if (virtualKey == kDeleteKey) {
        const std::int32_t points = ToolPolyline.GetPointCount();
        if (points == 0) {
            OnDelete();
        } else if (points > 2) {
            // A cable link keeps its trailing pair of points: the one before them goes.
            if (ToolPolyline.GetBlockType() == 2) {
                // With 3 points, points - 3 would be 0, the start of the line, so nothing is
                // removed then.
                if (points > 3) {
                    ToolPolyline.RemovePoint(points - 3);
                }
            } else {
                // The last point stays and the one before it goes: of 4 points, index 2 is
                // removed.
                ToolPolyline.RemovePoint(points - 2);
            }
            DrawMode = -1;
            RepaintNow();
        }
        return;
    }
    if (virtualKey == kEscapeKey) {
        FinishDrawingTool(true);
        return;
    }
    if ((Current(kCurrentBox) || Current(kCurrentSituationPlan)) && modifiers.control) {
        if (virtualKey == 'C' && SelectedId != -1 && IsCopyableSelection()) {
            OnCopy();
        } else if (virtualKey == 'V' && PasteAvailable) {
            OnPasteCommand();
        }
    }
}

void CQuorvantelixView::OnKeyUp(std::int32_t virtualKey, InputModifiers modifiers) {
    // Releasing Ctrl itself counts as up even if the modifiers still report it held.
    OnControlKeyChanged(modifiers.control && virtualKey != kControlKey, LastPointerPosition);
}

void CQuorvantelixView::OnControlKeyChanged(bool down, platform::Point client) {
    const bool changed = down != CtrlDown;
    CtrlDown = down;
    // Auto-repeat sends the same state again and stops here. A press point of (0,0) stands for no
    // gesture under way.
    if (changed && PressPoint != platform::Point{0, 0} && Current(kCurrentFloorplan) &&
        (ToolCode == -1 || ToolCode == -2 || ToolPolyline.GetPointCount() > 0)) {
        // The feedback of the line being drawn follows the new Ctrl state at once.
        InputModifiers modifiers;
        modifiers.control = down;
        OnMouseMoveTo(DraggingSelection, modifiers, client);
    }
}
