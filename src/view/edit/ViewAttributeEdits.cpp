// The edits the attribute pane sends for the selected element or the current
// page. Each handler changes the model through the elements' setters (they
// record their undo snapshots in the step being built) and then commits and
// repaints, or discards the step when it refuses.

#include "common/CurrentPageIndices.h"
#include "common/DeferredText.h"
#include "model/Accessory.h"
#include "model/Alarm.h"
#include "model/ElementJournal.h"
#include "model/ExternalElement.h"
#include "model/Machine.h"
#include "model/Plug.h"
#include "model/SELVElement.h"
#include "model/UndoManager.h"
#include "platform/Text.h"
#include "project/ComponentNames.h"
#include "project/InstallationData.h"
#include "project/UserNotices.h"
#include "view/view/CQuorvantelixView.h"

#include <iterator>

namespace {

// Used to turn the pane's degrees into the radians in which elements keep their angle.
constexpr double kPi = 3.141592653589793;
const wchar_t* const kViewContext = L"CQuorvantelixView";

// Turns a page index into a pointer, or null when the index is negative or past the end, so an
// index of -1 can stand for no page. The null is cast because both returns must deduce the same
// pointer type. A const list would deduce two different ones and not compile.
template <typename List> auto* PageAt(List& pages, std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= pages.size()) {
        return static_cast<typename List::value_type*>(nullptr);
    }
    return &*std::next(pages.begin(), index);
}

} // namespace

// The common ending of a successful edit. DrawMode is set before RepaintNow so that the repaint
// runs in that mode.
void CQuorvantelixView::CommitAndRepaint() {
    UndoManager::Instance()->Commit(true);
    ProjectSaved = false;
    DrawMode = 3;
    RepaintNow();
}

// Null when the current index points at no box page, so callers test the result before using it.
// The two lookups below follow the same rule.
BoxData* CQuorvantelixView::CurrentBox() {
    return PageAt(BoxPages, CurrentPageIndices[kCurrentBox]);
}
SituatieSchemaData* CQuorvantelixView::CurrentPlan() {
    return PageAt(SituatieSchemaPages, CurrentPageIndices[kCurrentSituationPlan]);
}
SELVData* CQuorvantelixView::CurrentSelv() {
    return PageAt(SELVPages, CurrentPageIndices[kCurrentSelv]);
}

// Asks the plans in list order, and the first one that knows the label wins. Null means that no
// plan has it.
Accessory* CQuorvantelixView::FindJunctionBoxByLabel(const std::wstring& label) {
    for (SituatieSchemaData& plan : SituatieSchemaPages) {
        if (Accessory* junctionBox = plan.FindJunctionBoxByLabel(label)) {
            return junctionBox;
        }
    }
    return nullptr;
}

// Gives the object that stands in the connection chain for the selection. A component is
// represented by its contact, and that test comes first so that a component never answers with
// itself. Null when nothing suitable is selected.
CSituatieschemaObject* CQuorvantelixView::SelectedChainReference() {
    CQuorvantelixDraw* selected = GetSelectedElement();
    if (auto* component = dynamic_cast<ExternalElement*>(selected)) {
        return &component->GetContact();
    }
    return dynamic_cast<CSituatieschemaObject*>(selected);
}

// Returns 1 when the element was turned and 0 when nothing is selected or the text could not be
// turned.
std::int32_t CQuorvantelixView::OnSetRotation(std::int32_t degrees) {
    CQuorvantelixDraw* element = GetSelectedElement();
    if (!element) {
        return 0;
    }
    // The pane gives an absolute angle but the rotation is relative, so the present angle is
    // subtracted. Asking for 90 degrees on an element at pi/6 turns it by pi/2 - pi/6 = pi/3, and
    // asking for the angle it already has gives 0.
    const double turn = degrees * kPi / 180.0 - element->GetAngle();
    if (SelectedType == -3) {
        // A text element can refuse the turn. The step is then discarded and the project is not
        // marked as changed.
        if (!RotateTextElement(turn, *element, true)) {
            UndoManager::Instance()->Commit(false);
            return 0;
        }
    } else {
        element->Rotate(turn);
        // The box is read after the turn, because turning changes the extent. An element that now
        // sticks out of the drawing area is brought back instead of being refused.
        const platform::Rect box = element->GetRegionBox();
        if (!IsRectInDrawingArea(box.left, box.top, box.right, box.bottom)) {
            element->KeepInside(FrameRect);
        }
        DrawMode = 3;
    }
    ProjectSaved = false;
    RepaintNow();
    UndoManager::Instance()->Commit(true);
    return 1;
}

std::int32_t CQuorvantelixView::OnSetBoxHeaderField(std::int32_t code, const std::wstring& text) {
    BoxData* box = CurrentBox();
    if (!box) {
        return 0;
    }
    switch (code) {
    case 0:
        box->SetEarthCableSection(text);
        break;
    case 1:
        box->SetEarthed(text);
        break;
    case 4:
        box->SetRoom(text);
        break;
    case 5:
        // The scan runs before the setter, so a refused identification leaves the box as it was.
        for (const BoxData& other : BoxPages) {
            if (other.GetIdentification() == text) {
                ShowNotice(kViewContext, 22, false, L"");
                return 0;
            }
        }
        box->SetIdentification(text);
        break;
    case 2: {
        const std::wstring boxName = box->GetName();
        // The question is asked once at most: the first plan of kind 1 or 2 that shows the box
        // ends the loop. Nothing has been altered yet, so any answer but Yes can simply return.
        for (const FloorplanData& plan : FloorplanPages) {
            const std::int32_t kind = plan.GetPlanKind();
            if ((kind == 1 || kind == 2) && plan.FindBlockByLabel(boxName, 1) != -1) {
                if (AskNotice(kViewContext, 14, L"") != platform::Answer::Yes) {
                    return 0;
                }
                break;
            }
        }
        // Counts along with the loop, because the plan calls below need the page's position in the
        // list. It must advance for every plan, including those that are left alone.
        std::int32_t pageIndex = 0;
        for (FloorplanData& plan : FloorplanPages) {
            const std::int32_t block = plan.FindBlockByLabel(boxName, 1);
            // On a plan of kind 1 the block goes only when the building is cleared. Choosing
            // another building leaves it there.
            if (plan.GetPlanKind() == 1) {
                if (text.empty() && block != -1) {
                    plan.RemoveElement(-6, block, false, pageIndex);
                }
            } else if (plan.GetPlanKind() == 2) {
                if (block != -1) {
                    plan.RemoveElement(-6, block, true, pageIndex);
                } else if (!text.empty() && plan.GetName() == text) {
                    // The block is as wide as the box name plus 8, so a name measuring 40 asks for
                    // a free place 48 wide. Floor 0 is searched, which agrees with the floor given
                    // to the box further down.
                    const std::int32_t width = MeasureTextWidth(boxName, 0.0, false, PageDC, -1) + 8;
                    const platform::Point at = plan.FindFreeBlockPosition(0, width);
                    plan.AddLabelledBlock(boxName, at.x, at.y, 0, FrameRect, PageDC, pageIndex);
                    AddBoxSupplyLinks(pageIndex);
                }
            }
            ++pageIndex;
        }
        InstallationData installation;
        // The box stores the building's number, not its name, so the name is looked up first. An
        // empty text clears both the building and the floor.
        box->SetBuilding(text.empty() ? std::wstring() : installation.GetBuildingNumber(text));
        box->SetFloor(text.empty() ? std::wstring() : std::wstring(L"0"));
        UndoManager::Instance()->Commit(false);
        SyncPanesWithSelection();
        break;
    }
    case 3: {
        // The floor is stored before the block is looked for. When the building has no diagram
        // page, or the box has no block on it, the breaks below leave only the drawing untouched
        // and the edit still counts as done.
        box->SetFloor(text);
        InstallationData installation;
        const std::wstring building = installation.GetBuildingName(box->GetBuilding());
        platform::MainFrameMessages* frame = platform::MainFrame();
        // Without a main frame the index becomes -1, which PageAt turns into null.
        const std::int32_t planIndex = frame ? frame->OnFindBuildingDiagramPage(building) : -1;
        FloorplanData* plan = PageAt(FloorplanPages, planIndex);
        if (!plan) {
            break;
        }
        const std::int32_t blockIndex = plan->FindBlockByLabel(box->GetName(), 1);
        // The label search gives -1 when there is no such block. Both bounds are checked because
        // std::next past the end of the list would be undefined.
        if (blockIndex < 0 || static_cast<std::size_t>(blockIndex) >= plan->Obstructions().size()) {
            break;
        }
        Obstruction& block = *std::next(plan->Obstructions().begin(), blockIndex);
        std::int32_t lowest = 0;
        std::int32_t highest = 0;
        installation.GetFloorRange(building, lowest, highest);
        const std::int32_t width = MeasureTextWidth(box->GetName(), 0.0, false, PageDC, -1) + 8;
        const platform::Point at = plan->FindFreeBlockPosition(platform::Atol(text), width);
        const platform::Point first = block.GetPoint(0);
        // MoveBlock takes a displacement, not a position. With a free place at (120, 80) and the
        // block's first point at (100, 50), the block moves by (20, 30).
        plan->MoveBlock(block, at.x - first.x, at.y - first.y, FrameRect, blockIndex);
        break;
    }
    default:
        return 0;
    }
    ProjectSaved = false;
    return 1;
}

std::int32_t CQuorvantelixView::OnSetModuleSupply(std::int32_t code, const std::wstring& text) {
    auto* module = dynamic_cast<SELVElement*>(GetSelectedElement());
    if (!module) {
        // The pane's "Stroombaan" of a single socket outlet, accessory, alarm,
        // inverter or box component comes here too: it is put on that circuit,
        // with what hangs on it, or taken off it.
        auto* element = dynamic_cast<CSituatieschemaObject*>(GetSelectedElement());
        if (code != 0 || !element) {
            return 0;
        }
        // The id is kept because connecting can change the plan's list. The selection is an index
        // into that list and has to be found again from something that does not shift.
        const std::int32_t id = element->GetId();
        if (!Connections().ConnectElement(element, text, true, true)) {
            return 0;
        }
        // Taking it off may delete accessories ahead of it in its plan's list: the selection follows the element.
        if (SituatieSchemaData* plan = CurrentPlan(); plan && plan->FindElementById(id) != -1) {
            SelectedId = plan->FindElementById(id);
        }
        SyncPanesWithSelection();
        CommitAndRepaint();
        return 0;
    }
    if (code == 4) {
        // Copied before the setter replaces it, since the old number is released only after the
        // new circuit is in place. An empty text leaves the new circuit empty and so takes the
        // extra supply off.
        const std::wstring previous = module->GetExtraSupplyCircuit();
        std::wstring circuit;
        if (!text.empty()) {
            TakeNextCircuitPointName(text, circuit);
        }
        module->SetExtraSupplyCircuit(circuit, true);
        if (!previous.empty()) {
            Connections().ReleaseCircuitNumber(previous);
        }
    } else if (code == 0) {
        bool all = false;
        SELVData* page = CurrentSelv();
        // Only a module of kind 656 with more than one channel can raise the question whether the
        // whole group should follow. It is not asked when some module with the same circuit name
        // is already switched by something.
        if (page && module->GetKindId() == 656 && module->GetChannelCount() > 1) {
            bool connected = false;
            for (const SELVElement& part : page->Modules()) {
                connected =
                    connected || (part.GetCircuitName() == module->GetCircuitName() && !part.GetSwitchedBy().empty());
            }
            all = !connected && AskNotice(kViewContext, 18, L"") == platform::Answer::Yes;
        }
        if (all) {
            // This has to be a copy: the selected module is itself among the parts, and connecting
            // it may change its circuit name while the loop still compares against the old one.
            const std::wstring designation = module->GetCircuitName();
            for (SELVElement& part : page->Modules()) {
                if (part.GetCircuitName() == designation) {
                    Connections().ConnectElement(&part, text, true, false);
                }
            }
        } else if (!Connections().ConnectElement(module, text, true, false)) {
            return 0;
        }
    } else {
        return 0;
    }
    SyncPanesWithSelection();
    CommitAndRepaint();
    return 0;
}

// Moves an appliance between no supply, a circuit and a socket outlet. The text names the target,
// and an empty text takes the appliance off whatever feeds it.
std::int32_t CQuorvantelixView::OnSetApplianceConnection(std::int32_t mode, const std::wstring& text) {
    auto* appliance = dynamic_cast<Machine*>(GetSelectedElement());
    SituatieSchemaData* plan = CurrentPlan();
    if (!appliance || !plan) {
        return 0;
    }
    // Asked before anything is disconnected, because the answer describes the present feed. -1
    // means that the appliance is on no socket.
    const std::int32_t socketId = OnQueryFeedingSocketId(*appliance);
    Plug* outlet = nullptr;
    if (!text.empty()) {
        // A text that matches a plug's circuit name means that socket. Without a match, outlet
        // stays null and the text is treated as a circuit.
        for (Plug& candidate : plan->Plugs()) {
            if (candidate.GetCircuitName() == text) {
                outlet = &candidate;
                break;
            }
        }
    }
    const bool plugged = socketId != -1;
    // Puts the appliance on a socket. It is repositioned before the regions of the machines on
    // that socket are rebuilt, so that the rebuild finds it in its new place. The chain is
    // relinked last, to the socket's id prefix.
    auto plugIn = [&](Plug& into) {
        appliance->SetCircuitName(text, false);
        appliance->Reposition(&into, FrameRect);
        plan->RebuildMachineRegionsOnPlug(into);
        Connections().RelinkConnectionChain(*appliance, into.GetIdPrefix());
    };
    // Neither the old nor the new feed is a socket, so an ordinary connect is enough, also with an
    // empty text to take it off.
    if (!plugged && !outlet) {
        Connections().ConnectElement(appliance, text, true, false);
    } else if (!plugged && outlet && !appliance->GetCircuitName().empty()) {
        Connections().ConnectElement(appliance, L"", true, false);
        plugIn(*outlet);
    } else {
        // Reached when the appliance leaves a socket, or goes to one without having had a circuit.
        // An appliance with no circuit name has nothing to disconnect.
        if (!appliance->GetCircuitName().empty()) {
            Connections().DisconnectElement(*appliance);
            if (mode != 1) {
                appliance->Reposition(nullptr, FrameRect);
            }
            if (plugged) {
                // The former socket is rebuilt after the appliance has left, so that the machines
                // still on it are laid out without it.
                if (auto* former = dynamic_cast<Plug*>(plan->GetElementById(socketId))) {
                    plan->RebuildMachineRegionsOnPlug(*former);
                }
            }
        }
        if (outlet) {
            plugIn(*outlet);
        } else if (!text.empty()) {
            Connections().ConnectElement(appliance, text, true, false);
        }
    }
    appliance->SetJunctionPath(L"");
    // Only mode 0 commits and repaints here. With any other mode the caller has to finish the
    // edit.
    if (mode == 0) {
        CommitAndRepaint();
        SyncPanesWithSelection();
    }
    return 0;
}

std::int32_t CQuorvantelixView::OnSetAccessoryField(std::int32_t code, const std::wstring& text) {
    auto* accessory = dynamic_cast<Accessory*>(GetSelectedElement());
    SituatieSchemaData* plan = CurrentPlan();
    if (!accessory || !plan) {
        return 0;
    }
    switch (code) {
    case 0: {
        // An empty text means that the link is removed, while a text that names nothing is
        // refused. Both give a null controller, so they are told apart by the text.
        CSituatieschemaObject* controller = text.empty() ? nullptr : FindElementByName(text, 1);
        if (!text.empty() && !controller) {
            // The name no longer names a box component: nothing to link to.
            UndoManager::Instance()->Commit(false);
            return 0;
        }
        // An accessory on a circuit of its own, without a controller, is taken off by connecting
        // it to an empty name. In all other cases the existing links are cut directly.
        if (accessory->GetController().empty() && !accessory->GetCircuitName().empty()) {
            Connections().ConnectElement(accessory, L"", true, false);
        } else {
            Connections().DisconnectElement(*accessory);
        }
        const std::int32_t id = accessory->GetId();
        // Selection and pointer are both renewed from the id after the links are cut. If the id is
        // no longer in the plan, the step is discarded.
        SelectedId = plan->FindElementById(id);
        accessory = dynamic_cast<Accessory*>(plan->GetElementById(id));
        if (!accessory) {
            UndoManager::Instance()->Commit(false);
            return 0;
        }
        // The three fields change together: the switch link takes the controller's id prefix, the
        // other two its circuit name. Without a controller all three are emptied.
        accessory->SetSwitchedBy(controller ? controller->GetIdPrefix() : std::wstring(), false);
        accessory->SetController(controller ? controller->GetCircuitName() : std::wstring());
        accessory->SetCircuitName(controller ? controller->GetCircuitName() : std::wstring(), false);
        SyncPanesWithSelection();
        break;
    }
    case 1:
        accessory->SetPower(text);
        break;
    case 2:
        accessory->SetPhases(text);
        break;
    case 3:
        accessory->SetOption(text);
        // These two options also decide the kind, 823 without and 822 with the flashing light. Any
        // other option leaves the kind alone.
        if (text == L"Zonder Flikkerlicht") {
            accessory->SetKindId(823, true, false);
        } else if (text == L"Met Flikkerlicht") {
            accessory->SetKindId(822, true, false);
        }
        break;
    case 4: {
        if (SituatieSchemaPages.empty()) {
            return 0;
        }
        SituatieSchemaData& first = SituatieSchemaPages.front();
        if (!accessory->GetLabel().empty()) {
            // The present identity is parked as an unplaced transformer on the first plan.
            Accessory parked(*accessory);
            parked.SetPoints({-1, -1}, {-1, -1}, false, false);
            parked.SetPageIndex(0);
            if (IsUndoRecordingActive()) {
                UndoManager::Instance()->RecordChange(std::make_unique<Accessory>(parked), L"d", false);
            }
            first.Accessories().push_back(parked);
            // The address passed on is that of the copy stored in the list, because the local one
            // disappears at the end of the block.
            NoteElement(ElementEvent::Entered, &first.Accessories().back(), ElementHome::SituationPlan);
            // The replacement is copied before the old symbol is deleted. It keeps the place and
            // the other properties, but loses the label, option and switch link that went with the
            // parked identity.
            Accessory fresh(*accessory);
            fresh.SetLabel(L"", false);
            fresh.SetOption(L"");
            fresh.SetSwitchedBy(L"", false);
            plan->DeleteSymbol(*accessory, SelectedId);
            SelectedId = plan->AddSymbol(fresh, false);
            accessory = dynamic_cast<Accessory*>(plan->GetElementAt(SelectedType, SelectedId));
            // An empty text only asks to let go of the identity, so the work ends with the
            // unlabelled replacement.
            if (!accessory || text.empty()) {
                UpdateConnectionChains();
                SyncPanesWithSelection();
                break;
            }
        }
        first.MergeTransformer(text, *accessory);
        // The merged transformer is found again by its label, since the selection must hold its
        // present position in the plan.
        std::int32_t position = -1;
        plan->FindAccessory(L"Transfo", text, -1, position);
        SelectedId = position;
        UpdateConnectionChains();
        SyncPanesWithSelection();
        break;
    }
    case 5:
        // A label must be free on every plan, not just the current one. The first plan that
        // already has it ends the edit with the label unchanged.
        for (const SituatieSchemaData& page : SituatieSchemaPages) {
            if (!page.IsJunctionBoxLabelFree(text)) {
                UndoManager::Instance()->Commit(false);
                ShowNotice(L"", 5, false, L"");
                return 0;
            }
        }
        accessory->SetLabel(text, false);
        SyncPanesWithSelection();
        break;
    default:
        return 0;
    }
    CommitAndRepaint();
    return 1;
}

std::int32_t CQuorvantelixView::OnSetTableCell(std::int32_t column, const std::wstring& text) {
    TableData* table = PageAt(TablePages, CurrentPageIndices[kCurrentTable]);
    if (!table || SelectedId < 0 || SelectedId >= table->GetRowCount() || column < 0) {
        return 0;
    }
    const std::wstring row = table->GetRow(SelectedId);
    std::wstring result;
    std::size_t start = 0;
    std::int32_t field = 0;
    bool replaced = false;
    // The row is a string of fields that each end in a semicolon, and it is rebuilt field by
    // field. With row "a;b;c;", column 1 and text "x" the result is "a;x;c;". A last field without
    // a semicolon is accepted and gets one.
    while (start < row.size()) {
        std::size_t end = row.find(L';', start);
        end = end == std::wstring::npos ? row.size() : end;
        result += field == column ? text : row.substr(start, end - start);
        result += L';';
        replaced = replaced || field == column;
        start = end + 1;
        ++field;
    }
    // A row shorter than the column gets empty fields up to it.
    for (; !replaced; ++field) {
        result += field == column ? text + L";" : std::wstring(L";");
        replaced = field == column;
    }
    table->SetRow(SelectedId, result);
    ProjectSaved = false;
    DrawMode = -3;
    RepaintNow();
    return 0;
}

std::int32_t CQuorvantelixView::OnSetParallelWith(std::int32_t elementId) {
    CSituatieschemaObject* element = SelectedChainReference();
    if (!element) {
        return 0;
    }
    // The element leaves its present switches before it joins another one. A feed through a
    // switching module has links of its own and therefore its own way of detaching.
    if (!element->GetSwitchedBy().empty()) {
        if (IsFedThroughSwitchingModule(*element)) {
            Connections().DetachFromSwitchingModuleLinks(*element);
        } else {
            Connections().DetachFromAllSwitchedBy(*element, true);
        }
    }
    // With -1 the edit stops at the detaching. An id that finds no element has the same effect.
    if (elementId != -1) {
        CSituatieschemaObject* twin = FindElementById(elementId);
        // A component takes part through its contact, just as the selected one does in
        // SelectedChainReference.
        if (auto* component = dynamic_cast<ExternalElement*>(twin)) {
            twin = &component->GetContact();
        }
        if (twin) {
            AddSwitchInParallel(*twin, *element);
        }
    }
    CommitAndRepaint();
    SyncPanesWithSelection();
    return 0;
}

std::int32_t CQuorvantelixView::OnSetAlarmField(std::int32_t code, const std::wstring& text) {
    auto* alarm = dynamic_cast<Alarm*>(GetSelectedElement());
    if (!alarm) {
        return 0;
    }
    bool repaint = true;
    switch (code) {
    case 0:
        alarm->SetOption(text);
        // Comes after the option is stored, because it takes no argument and works from what the
        // alarm holds.
        alarm->UpdateKindFromType();
        break;
    case 1:
        alarm->SetSoundLevelOrExpiry(text);
        break;
    case 2:
        alarm->SetInverterName(text);
        SyncPanesWithSelection();
        break;
    case 3: {
        // The address must be free on every plan, except when the only plan is the temporary
        // accessory page. A refusal returns before the setter and changes nothing.
        const bool onlyTemporary = SituatieSchemaPages.size() == 1 && SituatieSchemaPages.front().IsAccessoryTempPage();
        if (!onlyTemporary) {
            for (const SituatieSchemaData& page : SituatieSchemaPages) {
                if (!page.IsAlarmAddressFree(text)) {
                    return 0;
                }
            }
        }
        alarm->SetAddress(text);
        break;
    }
    case 4:
        alarm->SetCableType(text);
        // The cable, wire and battery fields skip the repaint, but they are still committed below
        // and mark the project as changed.
        repaint = false;
        break;
    case 7:
        alarm->SetWireSection(text);
        repaint = false;
        break;
    case 8:
        alarm->SetBatteryPower(text);
        repaint = false;
        break;
    default:
        repaint = false;
        break;
    }
    if (repaint) {
        DrawMode = 3;
        RepaintNow();
    }
    ProjectSaved = false;
    UndoManager::Instance()->Commit(true);
    return 1;
}
