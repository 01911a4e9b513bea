// The right-click: what lies under it is selected, the menu's items are
// decided from it, and the commands the view handles itself: moving a wall
// or a design row, pasting from the internal copy buffers (never the system
// clipboard), showing a design's component on its own page, and gathering
// the parts of a multi-part switch or module. Also the Ctrl-drag link from a
// switch and the circuit-list row click.

#include "common/CurrentPageIndices.h"
#include "common/DeferredText.h"
#include "common/LanguageStrings.h"
#include "dialogs/TextDlg.h"
#include "model/LightPoint.h"
#include "model/SELVElement.h"
#include "model/Switch.h"
#include "model/UndoManager.h"
#include "pages/Obstruction.h"
#include "pages/PageLists.h"
#include "platform/Text.h"
#include "project/ComponentNames.h"
#include "settings/SelectDlg.h"
#include "view/place/EditContextMenu.h"
#include "view/view/CQuorvantelixView.h"

#include <algorithm>
#include <initializer_list>

namespace {

// Language string used as the link text when a pasted device reports feeding kind 0, see
// OnPasteCommand.
constexpr std::int32_t kMeterCabinetText = 5102;

// Index 0 is a valid first page, so a page kind counts as open for anything other than -1.
bool Current(CurrentPageKind kind) {
    return CurrentPageIndices[kind] != -1;
}

bool IsOneOf(std::int32_t value, std::initializer_list<std::int32_t> values) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

} // namespace

// OnContextMenu uses this as the enabled state of the favourite item. The listed types qualify
// only while no multi-selection exists.
bool CQuorvantelixView::OnUpdateAddFavorite() const {
    return MultiSelection.empty() &&
           IsOneOf(SelectedType, {430, 432, 613, 645, 649, 653, 656, 659, 662, 666, 669, 672, 747, 811, 836});
}

// Fills ContextMenuFlags before the window is asked to show the menu, because OnContextMenu reads
// them to enable its items. There are four cases: an element was hit, nothing was hit off a
// design, a design was hit beside its modules, or a design has a current part.
void CQuorvantelixView::OnRButtonUp(InputModifiers modifiers, platform::Point client) {
    CtrlDown = modifiers.control;
    CurrentPoint = SnapToPage(client);
    ContextPoint = CurrentPoint;
    SelectElementAtPoint();
    // Start from all false, so each branch below names just what it allows and nothing carries
    // over from the previous right-click.
    ContextMenuFlags = {};
    if (SelectedId != -1) {
        CQuorvantelixDraw* element = GetSelectedElement();
        // A right-click on a member of the multi-selection keeps the whole list. With A and B
        // collected, a click on C drops both and leaves C as the single selection.
        if (MultiSelection.size() >= 2 && element && FindIdInList(MultiSelection, element->GetId()) == -1) {
            MultiSelection.clear();
            SyncPanesWithSelection();
        }
        bool removable = true;
        // Block type 2 cannot be removed and type 1 only on a floorplan whose plan kind is 1.
        // Other block types, and an element that fails the cast and so gets -1, stay removable.
        if (element && element->GetKindId() == -6) {
            const auto* block = dynamic_cast<const Obstruction*>(element);
            const std::int32_t blockType = block ? block->GetBlockType() : -1;
            const FloorplanData* plan = ElementAt(FloorplanPages, CurrentPageIndices[kCurrentFloorplan]);
            if (blockType == 2) {
                removable = false;
            } else if (blockType == 1) {
                removable = plan && plan->GetPlanKind() == 1;
            }
        } else if (element && element->GetKindId() == -3) {
            // For kind -3 the group number decides: 0, 1 and 2 may be removed, while -1 or 3 may
            // not.
            removable = element->GetGroupNumber() >= 0 && element->GetGroupNumber() <= 2;
        }
        ContextMenuFlags.remove = removable;
        // Copying and adjusting work on one element, so two or more collected elements disable
        // both.
        ContextMenuFlags.copy = MultiSelection.size() <= 1 && IsCopyableSelectionType();
        ContextMenuFlags.adjust = MultiSelection.size() <= 1 && CanAdjustSelection();
        if (element) {
            const auto* block = dynamic_cast<const Obstruction*>(element);
            ContextMenuFlags.colour =
                Current(kCurrentSituationPlan) || (element->GetKindId() == -6 && block && block->GetBlockType() == -1);
        }
        const bool wall = SelectedType == -1 || SelectedType == -2;
        // Stricter than the tests above: even one entry in the multi-selection blocks the move,
        // since OnMoveCommand lifts the single wall named by SelectedId.
        ContextMenuFlags.move = MultiSelection.empty() && wall;
        DesignContextRow = -1;
    } else if (!Current(kCurrentOntwerp)) {
        MultiSelection.clear();
        SyncPanesWithSelection();
    } else if (!CurrentDesignPart) {
        MultiSelection.clear();
        SyncPanesWithSelection();
        DesignContextRow = -1;
        // The row found here is kept until the move command. Together with MovePending it makes
        // IsDesignRowDrag true, so the next left-button release drops the row. A value of -1
        // leaves the move item disabled.
        if (const OntwerpData* design = ElementAt(OntwerpPages, CurrentPageIndices[kCurrentOntwerp])) {
            DesignContextRow = design->FindRowAtPoint(FrameRect, ContextPoint);
        }
        ContextMenuFlags.move = DesignContextRow != -1;
    } else {
        ContextMenuFlags.remove = true;
        DesignContextRow = -1;
        ContextMenuFlags.autoComplete = AdvanceToNextUnplacedBreaker(false);
        const CQuorvantelixDraw& part = *CurrentDesignPart;
        ContextMenuFlags.showComponent =
            part.IsExternalElementKind() || part.IsSELVModuleKind() || part.IsProtectionKind() || part.IsSwitchKind();
    }
    // Repaint before the menu opens, so the page already shows the selection its commands will act
    // on.
    DrawMode = -1;
    RepaintNow();
    if (window_) {
        window_->ShowContextMenu(client);
    }
}

// Builds the entries from three parallel lists: shown, enabled and kEditContextMenuItems are
// matched by position. Adding, removing or reordering an item means making the same change in all
// three.
std::vector<CQuorvantelixView::ContextMenuEntry> CQuorvantelixView::OnContextMenu() {
    const bool floorplan = Current(kCurrentFloorplan);
    const bool situation = Current(kCurrentSituationPlan);
    const bool box = Current(kCurrentBox);
    const bool selv = Current(kCurrentSelv);
    const bool design = Current(kCurrentOntwerp);
    const bool table = Current(kCurrentTable);
    // Items that make no sense on the current page kind are left out rather than greyed. With just
    // a design open, positions 0, 3, 8 and 9 appear, plus position 5 if SelectedType is -1 and
    // nothing is multi-selected.
    const bool shown[] = {
        !table,
        box || situation,
        box || situation,
        floorplan || design,
        box || selv || situation,
        SelectedType == -1 && MultiSelection.empty(),
        box || situation || selv,
        floorplan || situation,
        design,
        design,
    };
    // The sixth entry is plain true because its shown condition already demands a single selected
    // wall of type -1.
    const bool enabled[] = {
        ContextMenuFlags.remove,        ContextMenuFlags.copy,   PasteAvailable,
        ContextMenuFlags.move,          OnUpdateAddFavorite(),   true,
        ContextMenuFlags.adjust,        ContextMenuFlags.colour, ContextMenuFlags.autoComplete,
        ContextMenuFlags.showComponent,
    };
    std::vector<ContextMenuEntry> entries;
    for (std::size_t i = 0; i < kEditContextMenuItems.size(); ++i) {
        if (shown[i]) {
            const EditContextMenuItem& item = kEditContextMenuItems[i];
            entries.push_back({item.commandId, LoadLanguageString(item.captionTriplet), enabled[i]});
        }
    }
    return entries;
}

// Returns true once a command has been passed on, even if its handler found nothing to do. False
// means the id is not one of these and nothing was done.
bool CQuorvantelixView::OnContextCommand(std::int32_t commandId) {
    switch (commandId) {
    case 32827:
        OnDelete();
        return true;
    case 57634:
        OnCopy();
        return true;
    case 32885:
        OnAddFavorite();
        return true;
    case 32941:
        OnRedrawWall();
        return true;
    case 32952:
        OnEditSeriesOrder();
        return true;
    case 32961:
        OnChooseColour();
        return true;
    case 32967:
        OnAutoComplete();
        return true;
    case 32856:
        OnMoveCommand();
        return true;
    case 57637:
        OnPasteCommand();
        return true;
    case 32969:
        OnShowComponentCommand();
        return true;
    default:
        return false;
    }
}

// Starts a move that a later gesture finishes. A wall is taken out of the floorplan at once and
// lives on in the three wall copies, while a design row stays in place until DropDesignRow.
void CQuorvantelixView::OnMoveCommand() {
    MovePending = true;
    MoveCursorWarp = true;
    FloorplanData* plan = ElementAt(FloorplanPages, CurrentPageIndices[kCurrentFloorplan]);
    if (!plan) {
        // On a cabinet design the next move arms the row move; elsewhere nothing more.
        return;
    }
    Walls& walls = plan->GetWalls();
    const Wall* selected =
        (SelectedType == -1 || SelectedType == -2) ? ElementAt(walls.GetWalls(), SelectedId) : nullptr;
    if (!selected) {
        // Only reachable with a wall selected; without one nothing is lifted.
        MovePending = false;
        MoveCursorWarp = false;
        return;
    }
    // Copy before RemoveWall, because selected points into the list the wall is taken from.
    // MovingWall alone is given id -1; the origin and pending copies are left as CopyFrom made
    // them.
    MoveOriginWall.CopyFrom(*selected);
    MovingWall.CopyFrom(*selected);
    MovingWall.SetId(-1, true);
    PendingWall.CopyFrom(*selected);
    walls.RemoveWall(SelectedId);
    // SelectedId was an index into the wall list and no longer names this wall after the removal,
    // so the selection goes back to none, with type -100.
    SelectedId = -1;
    SelectedType = -100;
    if (MultiSelection.empty()) {
        SyncPanesWithSelection();
    }
    DrawMode = 0;
    RepaintNow();
}

// The open page picks the buffer: a box takes CopiedDevice, a situation plan takes CopiedAlarm or
// CopiedPanel. In each buffer a page index of -1 means nothing was copied.
void CQuorvantelixView::OnPasteCommand() {
    if (BoxData* box = CurrentBox()) {
        // The paste flag outlives a copy made on another page kind: an empty buffer pastes nothing.
        const std::int32_t sourcePage = CopiedDevice.GetPageIndex();
        if (sourcePage == -1) {
            return;
        }
        std::vector<CSituatieschemaObject*> chain;
        BuildConnectionChain(CopiedDevice, chain, true);
        // This and the following calls change the buffer itself, not a temporary, which is why
        // sourcePage was read first and is put back if the box refuses the device.
        CopiedDevice.ResetForPaste(InnerFrameRect);
        std::int32_t kind = -1;
        // The call also fills kind: 1 with a device rebuilds the link to that device, 0 links to
        // the meter cabinet text, and any other outcome leaves the link region alone.
        CProtectObject* feeding = GetFeedingProtectionDevice(CopiedDevice, kind);
        if (kind == 1 && feeding) {
            const std::wstring& designation = feeding->GetCircuitName();
            // The part before the colon names the feeding box. For "K1:4" that is "K1", so the
            // last argument below is true when pasting into box K1 and false in box K2. Without a
            // colon the box part is empty.
            const std::size_t colon = designation.find(L':');
            const std::wstring feedingBox = colon == std::wstring::npos ? std::wstring() : designation.substr(0, colon);
            CopiedDevice.RebuildLinkRegion(feeding, designation, box->GetName() == feedingBox);
        } else if (kind == 0) {
            CopiedDevice.RebuildLinkRegion(nullptr, LoadLanguageString(kMeterCabinetText), false);
        }
        const std::int32_t index = box->AddProtectionDevice(CopiedDevice, CurrentPageIndices[kCurrentBox]);
        if (index == -1) {
            // Refused (no free circuit): the buffer still holds its copy.
            CopiedDevice.SetPageIndex(sourcePage);
            DrawMode = -1;
        } else {
            SetSelection(index, CopiedDevice.GetKindId());
            ProjectSaved = false;
            DrawMode = 3;
        }
        RepaintNow();
        return;
    }
    SituatieSchemaData* plan = CurrentPlan();
    if (!plan || (CopiedAlarm.GetPageIndex() == -1 && CopiedPanel.GetPageIndex() == -1)) {
        return;
    }
    CQuorvantelixDraw* pasted = nullptr;
    // When both buffers are filled the alarm wins, and the panel is pasted only while the alarm
    // buffer is empty.
    if (CopiedAlarm.GetPageIndex() != -1) {
        CopiedAlarm.PrepareForPaste(FrameRect);
        pasted = &CopiedAlarm;
    } else {
        CopiedPanel.PrepareForPaste(FrameRect);
        pasted = &CopiedPanel;
    }
    // Set the page after PrepareForPaste and before AddSymbol, so the symbol is handed over with
    // the current plan's index and not that of the page it was copied from.
    pasted->SetPageIndex(CurrentPageIndices[kCurrentSituationPlan]);
    const std::int32_t index = plan->AddSymbol(*pasted, true);
    SetSelection(index, pasted->GetKindId());
    ProjectSaved = false;
    DrawMode = 2;
    RepaintNow();
}

// Opens the page that holds the current design part and selects the part there, looking up its
// list index by id. Modules go to the SELV pages, everything else to the box pages.
void CQuorvantelixView::OnShowComponentCommand() {
    if (!CurrentDesignPart) {
        return;
    }
    // The page selection ends the design's tool and forgets the part: read it first.
    const std::int32_t page = CurrentDesignPart->GetPageIndex();
    const std::int32_t id = CurrentDesignPart->GetId();
    const std::int32_t kind = CurrentDesignPart->GetKindId();
    // Kind 648 also lives on the SELV pages, although it need not pass the module test.
    const bool homeAutomation = CurrentDesignPart->IsSELVModuleKind() || kind == 648;
    auto* frame = platform::MainFrame();
    if (homeAutomation) {
        if (frame) {
            frame->ActivateRibbonCategory(2);
            // Page commands are numbered consecutively, so page 2 gives 1229. The box branch below
            // counts from 1143 in the same way.
            frame->OnViewCommand(1227 + page);
        }
        const SELVData* selv = ElementAt(SELVPages, page);
        const std::int32_t index = selv ? selv->FindElementById(id) : -1;
        // Nothing is touched if the same element is already selected, except for kind -100, which
        // always passes. The panes are then left alone only when kind is -100 and a
        // multi-selection exists.
        if (kind == -100 || index != SelectedId || kind != SelectedType) {
            SelectedId = index;
            SelectedType = kind;
            if (kind != -100 || MultiSelection.empty()) {
                SyncPanesWithSelection();
            }
        }
    } else {
        if (frame) {
            frame->ActivateRibbonCategory(1);
            frame->OnViewCommand(1143 + page);
        }
        const BoxData* box = ElementAt(BoxPages, page);
        SetSelection(box ? box->FindElementById(id) : -1, kind);
    }
    DrawMode = -1;
    RepaintNow();
}

// Adds the sibling parts to MultiSelection as pointers to the page's own elements. The id check
// keeps a part already collected, the clicked one included, from being added twice.
void CQuorvantelixView::SelectLinkedParts(CQuorvantelixDraw& element) {
    auto* linked = dynamic_cast<Switch*>(&element);
    // Switch parts belong together when their complete link texts are equal. With fewer than two
    // links there is nothing to gather.
    if (linked && element.IsSwitchKind() && linked->GetLinkCount() >= 2) {
        if (SituatieSchemaData* plan = CurrentPlan()) {
            for (Switch& other : plan->Switches()) {
                if (other.GetLinks() == linked->GetLinks() && FindIdInList(MultiSelection, other.GetId()) == -1) {
                    MultiSelection.push_back(&other);
                }
            }
        }
        // Leaves even when no plan is open, so a multi-link switch never reaches the module test.
        return;
    }
    auto* module = dynamic_cast<SELVElement*>(&element);
    // Modules are matched by circuit name on the current SELV page, and selection types -5 and -7
    // are excluded from gathering.
    if (module && element.IsSELVModuleKind() && module->GetChannelCount() >= 2 && SelectedType != -5 &&
        SelectedType != -7) {
        if (SELVData* page = CurrentSelv()) {
            for (SELVElement& other : page->Modules()) {
                if (other.GetCircuitName() == module->GetCircuitName() &&
                    FindIdInList(MultiSelection, other.GetId()) == -1) {
                    MultiSelection.push_back(&other);
                }
            }
        }
    }
}

// Turns the switching list of one id into readable text. A list "1_2;3" becomes "1.2,3", and with
// the common label "Hall" the result is "1.2,3 (Hall)".
std::wstring CQuorvantelixView::SwitchLinkText(std::int32_t targetId) {
    std::wstring list;
    std::int32_t kind = 1;
    std::int32_t reference = -1;
    FindSwitchingModule(targetId, list, false, false, kind, reference);
    // The label query gets the raw list, before separators are changed, and its answer comes back
    // in the same string.
    std::wstring common = list;
    OnQueryCommonLabel(kind, common);
    platform::Replace(list, L";;", L"");
    // Duplicates go first, while items are still separated by semicolons.
    RemoveDuplicateListItems(list);
    platform::Replace(list, L';', L',');
    platform::Replace(list, L'_', L'.');
    return common.empty() ? list : list + L" (" + common + L")";
}

// The element under CurrentPoint is the target. A target that is not a switch is linked to the
// source directly; a switch target leads to a parallel connection through OnSetParallelWith.
void CQuorvantelixView::LinkByCtrlDrag(CQuorvantelixDraw& source) {
    SituatieSchemaData* plan = CurrentPlan();
    auto* switching = dynamic_cast<CSituatieschemaObject*>(&source);
    if (!plan || !switching) {
        return;
    }
    std::int32_t index = -1;
    const std::int32_t kind = plan->HitTest(CurrentPoint, index);
    CQuorvantelixDraw* hit = index == -1 ? nullptr : plan->GetElementAt(kind, index);
    auto* target = dynamic_cast<CSituatieschemaObject*>(hit);
    if (!target) {
        return;
    }
    // The family tells the attribute pane what is being linked, and 7, 8 and 19 mark the switch
    // targets that take the second half of this method.
    std::int32_t family = -1;
    if (target->IsLightPointKind()) {
        family = 0;
    } else if (target->IsPlugKind()) {
        family = 1;
    } else if (target->IsMachineKind()) {
        family = 2;
    } else if (target->IsSwitchKind()) {
        // Kind 834 gives 7, kind 508 gives 19, and any other switch kind gives 8.
        family = IsOneOf(kind, {625, 834, 835}) ? 7 : (kind >= 507 && kind <= 510) ? 19 : 8;
    } else if (target->IsAccessoryKind()) {
        if (IsOneOf(kind, {529, 531, 534, 720, 796, 845})) {
            return;
        }
        family = 3;
    } else if (kind == 613 || kind == 836 || kind == -8) {
        family = 4;
    } else {
        return;
    }
    auto* pane = platform::AttributePane();
    if (family != 7 && family != 8 && family != 19) {
        std::wstring text = target->GetCircuitName();
        if (auto* panel = dynamic_cast<SolarPanel*>(target)) {
            // A panel is named by its inverter's designation and its PV string.
            text += L"." + panel->GetPvString();
        }
        if (text.empty() || !pane || pane->ShowSwitchedItems(family, text) != 1) {
            return;
        }
        // The drag ends only after the pane has answered 1; a refusal returns above with both
        // flags unchanged.
        DraggingSelection = false;
        DragMoved = false;
        Connections().LinkSwitchToElement(*target, *switching);
        DrawMode = 3;
        UndoManager::Instance()->Commit(true);
        SyncPanesWithSelection();
        return;
    }
    std::wstring text;
    std::int32_t linkId = target->GetId();
    auto* targetSwitch = dynamic_cast<Switch*>(target);
    // A target with several links has to be narrowed to one of them, because a single id is passed
    // on.
    if (!targetSwitch || targetSwitch->GetLinkCount() <= 1) {
        text = SwitchLinkText(linkId);
    } else {
        SelectDlg dialog;
        dialog.SetMode(L"poort", true, -1);
        std::vector<std::pair<std::wstring, std::int32_t>> offered;
        // Links "12_15" offer ids 12 and 15, each under its own switch text. An item the dialog
        // does not accept is not remembered either.
        for (const std::wstring& token : platform::SplitItems(targetSwitch->GetLinks(), L'_')) {
            const std::int32_t id = platform::Atol(token);
            const std::wstring choice = SwitchLinkText(id);
            if (dialog.AddItem(choice)) {
                offered.emplace_back(choice, id);
            }
        }
        if (!offered.empty() && platform::Ui().ShowDialog(dialog) == platform::DialogResult::Ok) {
            // The dialog gives back text only, so the id is recovered by comparing it with the
            // offered choices. On cancel the text stays empty and the test below ends the method.
            for (const auto& [choice, id] : offered) {
                if (choice == dialog.ChosenText()) {
                    text = choice;
                    linkId = id;
                    break;
                }
            }
        }
    }
    if (text.empty() || !pane) {
        return;
    }
    DraggingSelection = false;
    DragMoved = false;
    const std::int32_t answer = pane->ShowSwitchedItems(family, text);
    // 1 connects in parallel with the chosen id, 0 changes nothing, and any other answer passes -1
    // instead of an id.
    if (answer == 1) {
        OnSetParallelWith(linkId);
    } else if (answer != 0) {
        OnSetParallelWith(-1);
    }
}

void CQuorvantelixView::EditCircuitListRow() {
    if (CurrentPoint.x <= CircuitListTextLeft || CurrentPoint.y >= FrameRect.top + 28 * CircuitListRowCount) {
        return;
    }
    // Rows are 28 high with 26 to a page. With the frame top at 100, a click at y 170 on page 1
    // gives 70 / 28 = 2, plus 26, so row 28.
    const std::int32_t row = (CurrentPoint.y - FrameRect.top) / 28 + 26 * CircuitListPage;
    // The list may hold null entries, and such rows cannot be edited.
    if (row < 0 || row >= static_cast<std::int32_t>(CircuitListItems.size()) || !CircuitListItems[row]) {
        return;
    }
    CProtectObject& item = *CircuitListItems[static_cast<std::size_t>(row)];
    const auto automaticText = [&] {
        std::wstring text = item.GetCircuitName();
        OnBuildConnectedElementsText(text);
        return text;
    };
    std::wstring shown = item.GetCircuitDescription();
    // The marker stands for "no text of its own". The automatic text is built on demand instead of
    // stored, so it can follow later changes to the connected elements.
    if (shown == L"QuorvantelixNone") {
        shown = automaticText();
    }
    TextDlg dialog;
    dialog.SetTexts(shown, 1, item.GetCircuitName());
    // Closing without a change leaves no undo step and does not mark the project as unsaved.
    if (dialog.DoModal() != 1 || dialog.m_text == shown) {
        return;
    }
    // Typing exactly the automatic text stores the marker again, so the row returns to automatic
    // text instead of freezing the present wording.
    item.SetCircuitDescription(dialog.m_text == automaticText() ? std::wstring(L"QuorvantelixNone") : dialog.m_text);
    UndoManager::Instance()->Commit(true);
    ProjectSaved = false;
    DrawMode = -3;
    RepaintNow();
}
