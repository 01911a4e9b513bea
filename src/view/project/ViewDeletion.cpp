// Deleting the selected element, or every member of the multi-selection,
// from the current page, and repairing what pointed at it: chains, switch
// links, module supply links, junction paths, circuit numbers, appliance
// numbers, cabinet-design places and, for a wall, the symbols standing on it.
// One command is one undo step; inner deletions (processing flag false)
// leave the commit and the repaint to the outermost call.

#include "common/CurrentPageIndices.h"
#include "model/Accessory.h"
#include "model/Alarm.h"
#include "model/CProtectObject.h"
#include "model/ElementGeneration.h"
#include "model/ElementJournal.h"
#include "model/ExternalElement.h"
#include "model/LightPoint.h"
#include "model/Machine.h"
#include "model/Omvormer.h"
#include "model/Plug.h"
#include "model/SELVElement.h"
#include "model/SolarPanel.h"
#include "model/Switch.h"
#include "model/Telecom.h"
#include "model/UndoManager.h"
#include "model/UndoRecording.h"
#include "platform/WindowMessages.h"
#include "project/UserNotices.h"
#include "view/view/CQuorvantelixView.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

const wchar_t* const kViewContext = L"CQuorvantelixView";
// These numbers select the question put to the user through AskNotice. Here only a Yes answer lets
// the deletion go on, or, for the wall question, takes the symbols along with the wall.
constexpr std::int32_t kWallQuestion = 3;
constexpr std::int32_t kBusQuestion = 17;
constexpr std::int32_t kAffectsOthersQuestion = 19;

// An index outside the list gives a null pointer, so callers can pass an entry of
// CurrentPageIndices as it stands; -1 there means that no page of that sort is current. The result
// points at the page inside the list, not at a copy.
template <typename List> auto* PageAt(List& pages, std::int32_t index) {
    using Page = typename List::value_type;
    if (index < 0 || index >= static_cast<std::int32_t>(pages.size())) {
        return static_cast<Page*>(nullptr);
    }
    return &*std::next(pages.begin(), index);
}

// Erases the node that holds the element; false when the list does not hold it.
template <typename List> bool EraseNode(List& list, const CQuorvantelixDraw& element) {
    // The comparison is by address, so the caller must pass the element that lives in the list,
    // not a copy of it. After a successful erase that reference is dangling and must not be read
    // again.
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (static_cast<const CQuorvantelixDraw*>(&*it) == &element) {
            list.erase(it);
            return true;
        }
    }
    return false;
}

// The undo record receives its own copy of the element, so this must run before the node is
// erased. The copy is made as type T, the type the caller's reference has; passing a base
// reference would copy the base part alone.
template <typename T> void RecordRemoved(const CQuorvantelixView& view, const T& element) {
    if (view.IsUndoRecordingActive()) {
        UndoManager::Instance()->RecordChange(std::make_unique<T>(element), L"a", false);
    }
}

bool IsGateway(std::int32_t kind) {
    return kind == 659 || kind == 662;
}
bool IsSupply(std::int32_t kind) {
    return kind == 540 || kind == 648;
}
bool IsWall(std::int32_t kind) {
    return kind == -1 || kind == -2;
}

// The symbols of a wall deletion: the wall lights among the light points, no
// earthing interrupter among the accessories, and none of the alarm symbols
// that hang on ceilings or stand free.
bool StaysOffWall(const CQuorvantelixDraw& symbol) {
    // The result is true for a symbol that a wall deletion must leave alone. The light point test
    // comes first and decides by itself: a light point of type "Wand" gives false and can be
    // swept, and one of another type gives true. Kinds not named in these tests also give false.
    const std::int32_t kind = symbol.GetKindId();
    if (symbol.IsLightPointKind()) {
        return symbol.GetTypeName() != L"Wand";
    }
    if (kind == 720) {
        return true;
    }
    if (symbol.IsAlarmKind() || kind == 747) {
        static constexpr std::int32_t kFree[] = {757, 758, 745, 771, 769, 770, 772, 773};
        return symbol.GetTypeName() == L"Camera" || symbol.GetTypeName() == L"Vluchtweg" ||
               std::find(std::begin(kFree), std::end(kFree), kind) != std::end(kFree);
    }
    return false;
}

} // namespace

// Switches whose links equal those of the source are added to the set, so that they are deleted
// together. The source matches itself too and is added unless already present, which is why
// DeleteElement checks for a set of one. For an element that is no switch, or a switch with fewer
// than two links, nothing happens, so callers need not test the kind.
void CQuorvantelixView::AddLinkedSwitchesToSelection(CQuorvantelixDraw& element) {
    auto* source = dynamic_cast<Switch*>(&element);
    SituatieSchemaData* plan = PageAt(SituatieSchemaPages, CurrentPageIndices[kCurrentSituationPlan]);
    if (!source || !plan || source->GetLinkCount() < 2) {
        return;
    }
    for (Switch& other : plan->Switches()) {
        if (other.GetLinks() == source->GetLinks() &&
            std::find(MultiSelection.begin(), MultiSelection.end(), &other) == MultiSelection.end()) {
            MultiSelection.push_back(&other);
        }
    }
}

void CQuorvantelixView::RenumberGeneralAppliances(std::int32_t number) {
    // The count drops before the early return below, so it also goes down when the temporary
    // accessory page is the sole plan.
    --GeneralApplianceCount;
    if (SituatieSchemaPages.size() == 1 && SituatieSchemaPages.front().IsAccessoryTempPage()) {
        return;
    }
    for (SituatieSchemaData& plan : SituatieSchemaPages) {
        for (Machine& machine : plan.Machines()) {
            // Closes the gap left by the removed number: when number 3 of 1 to 5 goes, 4 becomes 3
            // and 5 becomes 4. The machine being deleted is still in the list at this point, but
            // its own number is not greater than itself, so it stays unchanged.
            if (machine.GetKindId() == 449 && machine.GetApplianceNumber() > number) {
                machine.SetApplianceNumber(machine.GetApplianceNumber() - 1);
            }
        }
    }
}

// Takes the token of a junction box out of the paths on the box pages, the situation plans and the
// SELV pages, because a path can run through a box drawn on another page. DeleteOnSituationPlan
// calls it while the box still exists, since the token is the box's own id prefix.
void CQuorvantelixView::RemoveJunctionBoxFromPaths(const std::wstring& token) {
    for (BoxData& box : BoxPages) {
        for (ExternalElement& component : box.OtherComponents()) {
            component.RemoveFromJunctionPath(token);
            // An embedded contact keeps a junction path of its own beside that of the component,
            // so it needs its own call.
            if (CSituatieschemaObject* contact = component.GetEmbeddedContact()) {
                contact->RemoveFromJunctionPath(token);
            }
        }
        for (CProtectObject& device : box.ProtectionDevices()) {
            device.RemoveFromJunctionPath(token);
        }
        for (Switch& boxSwitch : box.Switches()) {
            boxSwitch.RemoveFromJunctionPath(token);
        }
    }
    const bool onlyTemporary = SituatieSchemaPages.size() == 1 && SituatieSchemaPages.front().IsAccessoryTempPage();
    if (!onlyTemporary) {
        for (SituatieSchemaData& plan : SituatieSchemaPages) {
            for (Accessory& accessory : plan.Accessories()) {
                // Kind 845 is the junction box itself, as the call in DeleteOnSituationPlan shows,
                // so these accessories are passed over.
                if (accessory.GetKindId() != 845) {
                    accessory.RemoveFromJunctionPath(token);
                }
            }
            // The lists hold different element types, so a generic lambda does the same work on
            // each of them.
            auto strip = [&token](auto& list) {
                for (auto& symbol : list) {
                    symbol.RemoveFromJunctionPath(token);
                }
            };
            strip(plan.Inverters());
            strip(plan.LightPoints());
            strip(plan.Plugs());
            strip(plan.Machines());
            strip(plan.Switches());
            strip(plan.Alarms());
        }
    }
    for (SELVData& page : SELVPages) {
        for (SELVElement& module : page.Modules()) {
            module.RemoveFromJunctionPath(token);
        }
        for (ExternalElement& supply : page.Supplies()) {
            supply.RemoveFromJunctionPath(token);
        }
    }
}

// Asks for consent and puts the set in deletion order. False means that the user declined;
// DeleteElement then returns before anything is removed.
bool CQuorvantelixView::PrepareDeletionSet() {
    const bool boxOrSelv = CurrentPageIndices[kCurrentBox] != -1 || CurrentPageIndices[kCurrentSelv] != -1;
    if (boxOrSelv) {
        for (CQuorvantelixDraw* member : MultiSelection) {
            const std::int32_t kind = member->GetKindId();
            bool affects = false;
            if (kind == 432) {
                auto* device = dynamic_cast<CProtectObject*>(member);
                // A protection device affects others when its circuit counter is at least 1; a
                // gateway or supply does when its circuit name is referenced elsewhere.
                affects = device && device->GetCircuitCounter() >= 1;
            } else if (IsGateway(kind) || IsSupply(kind)) {
                auto* object = dynamic_cast<CSituatieschemaObject*>(member);
                affects = object && IsNameReferenced(object->GetCircuitName());
            }
            if (affects) {
                if (AskNotice(kViewContext, kAffectsOthersQuestion, L"") != platform::Answer::Yes) {
                    return false;
                }
                // One Yes covers the whole set, so the search stops at the first member that
                // affects others.
                break;
            }
        }
    }
    ConfirmCircuitLightPointsChange(MultiSelection, false);
    // One pass: appliances and inverters to the front (the latest first),
    // walls to the end, the linked switches of everything else added.
    std::vector<CQuorvantelixDraw*> front;
    std::vector<CQuorvantelixDraw*> walls;
    std::vector<CQuorvantelixDraw*> middle;
    // AddLinkedSwitchesToSelection appends to MultiSelection during this loop. An index with the
    // size read again on each pass keeps working when the vector reallocates, where iterators
    // would become invalid, and it also brings the appended switches into the new order.
    for (std::size_t i = 0; i < MultiSelection.size(); ++i) {
        CQuorvantelixDraw* member = MultiSelection[i];
        const std::int32_t kind = member->GetKindId();
        if (member->IsMachineKind() || kind == 613 || kind == 836) {
            // Inserting at the front reverses the order of these members. A selection of wall W,
            // plug P and machines A and B comes out as B, A, P, W.
            front.insert(front.begin(), member);
        } else if (IsWall(kind)) {
            walls.push_back(member);
        } else {
            middle.push_back(member);
            AddLinkedSwitchesToSelection(*member);
        }
    }
    std::vector<CQuorvantelixDraw*> ordered = std::move(front);
    ordered.insert(ordered.end(), middle.begin(), middle.end());
    ordered.insert(ordered.end(), walls.begin(), walls.end());
    MultiSelection = std::move(ordered);
    return true;
}

// Deletes one element or the whole set. The outermost call builds the set, notes its members by
// key and kind, and calls itself again for each one found, with the processing flag lowered. The
// page that is current then picks the handler that cuts the links and removes the element.
void CQuorvantelixView::DeleteElement(CQuorvantelixDraw* element, std::int32_t index, std::int32_t type) {
    if (!element && MultiSelection.empty()) {
        return;
    }
    // The flag is true at rest and marks the outermost call. Inner calls find it false and skip
    // the gathering of the set, the commit and the repaint.
    if (MultiSelectionProcessing) {
        // Every removal and every recorded change moves the count on: a
        // command that leaves it standing removed nothing.
        deletionStart_ = ElementGeneration();
        if (MultiSelection.empty()) {
            auto* outlet = dynamic_cast<Plug*>(element);
            SituatieSchemaData* plan = PageAt(SituatieSchemaPages, CurrentPageIndices[kCurrentSituationPlan]);
            if (outlet && plan) {
                // Machines plugged into the outlet go with it and are placed ahead of it, so they
                // are deleted while the outlet still exists. With machines A and B in outlet O the
                // set becomes B, A, O.
                MultiSelection.push_back(outlet);
                for (Machine& machine : plan->Machines()) {
                    if (machine.IsPluggedInto(outlet)) {
                        MultiSelection.insert(MultiSelection.begin(), &machine);
                    }
                }
            } else if (CurrentPageIndices[kCurrentOntwerp] == -1 && element) {
                AddLinkedSwitchesToSelection(*element);
                // A lone switch with no partner on the page is deleted as itself.
                if (MultiSelection.size() == 1) {
                    // The emptied set sends the switch down the single-element path further on
                    // instead of through the member loop.
                    MultiSelection.clear();
                }
            }
        } else if (!PrepareDeletionSet()) {
            return;
        }
    }
    if (!MultiSelection.empty() && MultiSelectionProcessing) {
        // Members are noted as key and kind because deleting one can destroy or move others, which
        // would leave stored pointers dangling. Each member is looked up again just before its
        // turn.
        std::vector<std::pair<std::int32_t, std::int32_t>> members;
        members.reserve(MultiSelection.size());
        for (CQuorvantelixDraw* member : MultiSelection) {
            // A wall is known by its position in the wall list, not by an id.
            std::int32_t key = member->GetId();
            if (IsWall(member->GetKindId())) {
                // The key stays -1 when the wall is not in the current floor plan's list, and the
                // loop below then skips that member.
                key = -1;
                if (FloorplanData* floor = PageAt(FloorplanPages, CurrentPageIndices[kCurrentFloorplan])) {
                    std::int32_t position = 0;
                    for (const Wall& wall : floor->GetWalls().GetWalls()) {
                        if (&wall == member) {
                            key = position;
                        }
                        ++position;
                    }
                }
            }
            members.emplace_back(key, member->GetKindId());
        }
        // The set is emptied before the first removal so that it does not keep pointers to
        // elements that are about to disappear.
        MultiSelection.clear();
        MultiSelectionProcessing = false;
        // The positions of the walls already deleted: each one below a noted
        // position moved that wall down by one, whatever order the set is in.
        std::vector<std::int32_t> wallsDeleted;
        for (const auto& [key, kind] : members) {
            std::int32_t found = -1;
            if (IsWall(kind)) {
                if (key >= 0) {
                    // With walls noted at 1, 4 and 2, the first goes at 1. The second has one
                    // deleted position below it and goes at 4 - 1 = 3, and the third goes at 2 - 1
                    // = 1. The capture copies key under a new name because a structured binding
                    // cannot be captured directly before C++20.
                    const auto below = std::count_if(wallsDeleted.begin(), wallsDeleted.end(),
                                                     [at = key](std::int32_t gone) { return gone < at; });
                    found = key - static_cast<std::int32_t>(below);
                    wallsDeleted.push_back(key);
                }
            } else if (SituatieSchemaData* plan =
                           PageAt(SituatieSchemaPages, CurrentPageIndices[kCurrentSituationPlan])) {
                found = plan->FindElementById(key);
            } else if (FloorplanData* floor = PageAt(FloorplanPages, CurrentPageIndices[kCurrentFloorplan])) {
                found = floor->FindElementById(key);
            } else if (SELVData* page = PageAt(SELVPages, CurrentPageIndices[kCurrentSelv])) {
                found = page->FindElementById(key);
            } else if (BoxData* box = PageAt(BoxPages, CurrentPageIndices[kCurrentBox])) {
                found = box->FindElementById(key);
            }
            SelectedId = found;
            // A member may already be gone, for instance an accessory removed while an earlier
            // member was being disconnected. It is skipped, and the rest of the set goes on.
            if (found == -1) {
                continue;
            }
            SelectedType = kind;
            // The element is fetched afresh from the selection just set, once the earlier
            // deletions are finished. A wall needs no pointer, because DeleteWall works from its
            // position.
            CQuorvantelixDraw* target = IsWall(kind) ? nullptr : GetSelectedElement();
            if (IsWall(kind)) {
                DeleteWall(found);
            } else if (target) {
                DeleteElement(target, found, kind);
            }
        }
        // The inner calls have left the flag lowered, so it is raised again here, and the closing
        // work is done once for the whole set. Resetting the wall answer makes the next command
        // ask again.
        MultiSelectionProcessing = true;
        WallQuestionAnswer = WallAnswer::None;
        UndoManager::Instance()->Commit(true);
        // A project that counted as saved stays so only if the count has not moved: a start of 40
        // and an end of 40 keeps the flag, an end of 42 clears it.
        ProjectSaved = ProjectSaved && ElementGeneration() == deletionStart_;
        SelectedId = -1;
        SelectedType = -100;
        if (MultiSelection.empty()) {
            SyncPanesWithSelection();
        }
        const bool plans =
            CurrentPageIndices[kCurrentSituationPlan] != -1 || CurrentPageIndices[kCurrentFloorplan] != -1;
        DrawMode = plans ? -2 : -3;
        RepaintNow();
        return;
    }
    if (!element) {
        return;
    }

    bool done = true;
    // The first page index that is not -1 decides the handler, with the situation plan tested
    // first. DeleteWall relies on this when it switches the indices for the symbols it removes.
    if (CurrentPageIndices[kCurrentSituationPlan] != -1) {
        // This has to come before the deletion, because the reference may no longer be valid
        // afterwards.
        NoteRemovedFromLayer(*element);
        done = DeleteOnSituationPlan(*element, index, type);
    } else if (CurrentPageIndices[kCurrentFloorplan] != -1 && !IsWall(type)) {
        if (FloorplanData* floor = PageAt(FloorplanPages, CurrentPageIndices[kCurrentFloorplan])) {
            floor->RemoveElement(type, index, false, CurrentPageIndices[kCurrentFloorplan]);
        }
    } else if (CurrentPageIndices[kCurrentSelv] != -1) {
        done = DeleteOnSelvPage(*element, index, type);
    } else if (CurrentPageIndices[kCurrentBox] != -1) {
        done = DeleteOnBoxPage(*element, index, type);
    } else if (CurrentPageIndices[kCurrentOntwerp] != -1) {
        DeleteOnDesignPage(*element);
    } else if (IsWall(type)) {
        // DeleteWall finishes the deletion itself, so returning here keeps FinishDeletion from
        // running twice.
        DeleteWall(index);
        return;
    }
    // A refusal skips FinishDeletion, so there is no commit and the selection stays as it was.
    if (!done) {
        // Refused: the command ends here, the processing state back at rest.
        if (MultiSelectionProcessing) {
            WallQuestionAnswer = WallAnswer::None;
        }
        return;
    }
    FinishDeletion(DrawMode);
}

// The chains are updated after inner deletions too, so that the next member of a set meets current
// links. Everything after the flag test belongs to the outermost call.
void CQuorvantelixView::FinishDeletion(std::int32_t drawMode) {
    UpdateConnectionChains();
    if (!MultiSelectionProcessing) {
        return;
    }
    UndoManager::Instance()->Commit(true);
    ProjectSaved = ProjectSaved && ElementGeneration() == deletionStart_;
    SelectedId = -1;
    SelectedType = -100;
    if (MultiSelection.empty()) {
        SyncPanesWithSelection();
    }
    WallQuestionAnswer = WallAnswer::None;
    // Draw modes 0 and -2 are kept; another value, say 5, becomes 3.
    DrawMode = drawMode == 0 || drawMode == -2 ? drawMode : 3;
    layer_.removalEnded = true;
    layer_.endedAt = ElementGeneration();
    RepaintNow();
}

// Cuts the links of the symbol according to its kind and then removes it from the plan. Each path
// returns true, so a deletion on a plan is not refused here.
bool CQuorvantelixView::DeleteOnSituationPlan(CQuorvantelixDraw& element, std::int32_t index, std::int32_t type) {
    SituatieSchemaData* plan = PageAt(SituatieSchemaPages, CurrentPageIndices[kCurrentSituationPlan]);
    if (!plan) {
        return true;
    }
    auto* symbol = dynamic_cast<CSituatieschemaObject*>(&element);
    if (!symbol) {
        // A telecom outlet, the one plan symbol that is on no circuit, goes as it is.
        if (dynamic_cast<Telecom*>(&element)) {
            plan->DeleteSymbol(element, index);
        }
        return true;
    }
    if (type == 449) {
        if (auto* machine = dynamic_cast<Machine*>(&element)) {
            // The number is read from the machine while it still exists. Kind 449 is the one that
            // carries these running numbers.
            RenumberGeneralAppliances(machine->GetApplianceNumber());
        }
    } else if (type == 796 && !symbol->GetSwitchedBy().empty()) {
        // A transformer in use stays as an unplaced copy on the first plan.
        if (auto* transformer = dynamic_cast<Accessory*>(&element)) {
            Accessory copy;
            {
                // The suspension keeps the changes made while filling the copy out of the undo
                // record. The inner braces end it before the recording state is tested below, so
                // the finished copy can be recorded as a whole.
                const UndoRecordingSuspension suspension;
                copy.CopyFrom(*transformer);
                copy.SetPoints({-1, -1}, {-1, -1}, true, false);
                copy.SetPageIndex(0);
            }
            if (IsUndoRecordingActive()) {
                UndoManager::Instance()->RecordChange(std::make_unique<Accessory>(copy), L"d", false);
            }
            SituatieSchemaPages.front().Accessories().push_back(copy);
            // The address noted is that of the entry in the list, since the local copy ends with
            // this block.
            NoteElement(ElementEvent::Entered, &SituatieSchemaPages.front().Accessories().back(),
                        ElementHome::SituationPlan);
        }
    } else if (auto* planSwitch = dynamic_cast<Switch*>(&element)) {
        // A switch fed through a switching module has its links stored differently from one that
        // elements name as their switch, so the two cases use separate detach calls.
        if (IsFedThroughSwitchingModule(*planSwitch)) {
            Connections().DetachFromSwitchingModuleLinks(*planSwitch);
        } else {
            Connections().DetachFromAllSwitchedBy(*planSwitch, true);
        }
    } else if (auto* panel = dynamic_cast<SolarPanel*>(&element)) {
        MoveSolarPanelToString(*panel, L"");
    }

    const std::int32_t kind = element.GetKindId();
    if (kind == 845) {
        RemoveJunctionBoxFromPaths(element.GetIdPrefix());
    }
    // These kinds are deleted directly and skip the disconnection through ConnectElement below.
    if (kind == 845 || kind == 521 || type == 796 || type == 534) {
        plan->DeleteSymbol(element, index);
        return true;
    }
    // These values are read before the disconnection, because the element reference may not be
    // valid after it.
    const std::int32_t id = element.GetId();
    const bool accessory = dynamic_cast<Accessory*>(&element) != nullptr;
    const std::int32_t pageIndex = element.GetPageIndex();
    Connections().ConnectElement(symbol, L"", true, true);
    if (accessory) {
        // The disconnection may have removed other accessories and moved this one.
        SituatieSchemaData* own = PageAt(SituatieSchemaPages, pageIndex);
        own = own ? own : plan;
        // The accessory is found again by its id, because its old index may now belong to another
        // one. If the id is no longer there, the disconnection has already removed it and nothing
        // is left to do.
        const std::int32_t moved = own->FindElementById(id);
        if (moved != -1) {
            if (CQuorvantelixDraw* again = own->GetElementAt(kind, moved)) {
                own->DeleteSymbol(*again, moved);
            }
        }
        return true;
    }
    plan->DeleteSymbol(element, index);
    return true;
}

// Undoes the supply links of a module or supply and then removes it. False means that the user
// declined the bus question or that a supply could not be disconnected; the caller then stops
// without finishing the command.
bool CQuorvantelixView::DeleteOnSelvPage(CQuorvantelixDraw& element, std::int32_t index, std::int32_t type) {
    SELVData* page = PageAt(SELVPages, CurrentPageIndices[kCurrentSelv]);
    if (!page) {
        return true;
    }
    const std::int32_t kind = element.GetKindId();
    auto* module = dynamic_cast<SELVElement*>(&element);
    if (IsGateway(kind) && module) {
        const std::wstring name = module->GetCircuitName();
        bool asked = false;
        for (SELVData& other : SELVPages) {
            for (SELVElement& fed : other.Modules()) {
                // Only modules on channel 1 that name this gateway are affected. The test for an
                // empty name matters because an unnamed gateway would otherwise match modules that
                // are connected to nothing.
                if (fed.GetChannelNumber() != L"1" || fed.GetConnectedTo() != name || name.empty()) {
                    continue;
                }
                // The question is put once, at the first module found and before its link is cut,
                // so a refusal leaves the links of the fed modules as they were.
                if (!asked) {
                    asked = true;
                    if (AskNotice(kViewContext, kBusQuestion, L"") != platform::Answer::Yes) {
                        return false;
                    }
                }
                Connections().UpdateModuleSupplyLinks(fed, nullptr);
            }
        }
    }
    if (kind == 648) {
        auto* supply = dynamic_cast<CSituatieschemaObject*>(&element);
        if (supply && !Connections().ConnectElement(supply, L"", true, true)) {
            return false;
        }
    }
    if (module) {
        if (!module->GetExtraSupplyCircuit().empty()) {
            // The circuit name is copied first, because clearing the field would lose the name
            // that ReleaseCircuitNumber needs.
            const std::wstring extra = module->GetExtraSupplyCircuit();
            module->SetExtraSupplyCircuit(L"", true);
            Connections().ReleaseCircuitNumber(extra);
        }
        if (!module->GetConnectedTo().empty()) {
            Connections().UpdateModuleSupplyLinks(*module, nullptr);
        }
    }
    // For types -5 and -7 the links are undone, but the element itself stays on the page.
    if (type != -5 && type != -7) {
        page->RemoveElement(element, index);
    }
    return true;
}

// Chooses by type how links are cut and which list of the box gives up the element. The index is
// not used, because the nodes are erased by address. False comes from a protection device that was
// not removed or from a failed disconnection in case -5.
bool CQuorvantelixView::DeleteOnBoxPage(CQuorvantelixDraw& element, std::int32_t index, std::int32_t type) {
    (void)index;
    BoxData* box = PageAt(BoxPages, CurrentPageIndices[kCurrentBox]);
    if (!box) {
        return true;
    }
    switch (type) {
    case 641:
    case 798:
    case 799:
    case 800:
    case 813: {
        auto* boxSwitch = dynamic_cast<Switch*>(&element);
        if (!boxSwitch) {
            return true;
        }
        // The undo copy is made before the links are detached and the node is erased.
        RecordRemoved(*this, *boxSwitch);
        if (IsFedThroughSwitchingModule(*boxSwitch)) {
            Connections().DetachFromSwitchingModuleLinks(*boxSwitch);
            // Type 813 needs both detach calls when it is fed through a switching module; the
            // other switch types get one of the two.
            if (type == 813) {
                Connections().DetachFromAllSwitchedBy(*boxSwitch, true);
            }
        } else {
            Connections().DetachFromAllSwitchedBy(*boxSwitch, true);
        }
        EraseNode(box->Switches(), element);
        return true;
    }
    case 533:
    case 537:
    case 540:
    case 630:
    case 635:
    case 636:
    case 637: {
        auto* component = dynamic_cast<ExternalElement*>(&element);
        if (!component) {
            return true;
        }
        // The component is disconnected while it is still in the list. Recording and erasing
        // follow only when that succeeds.
        if (!Connections().ConnectElement(component, L"", true, true)) {
            return true;
        }
        RecordRemoved(*this, *component);
        EraseNode(box->OtherComponents(), element);
        return true;
    }
    case 430:
    case 431:
    case 432:
        if (auto* device = dynamic_cast<CProtectObject*>(&element)) {
            // Within a set the flag is lowered, so the device does not ask again;
            // PrepareDeletionSet has already put its question for the whole set.
            return RemoveProtectionDevice(*device, true, MultiSelectionProcessing);
        }
        return true;
    case 706:
        if (auto* device = dynamic_cast<CProtectObject*>(&element)) {
            RecordRemoved(*this, *device);
            EraseNode(box->ProtectionDevices(), element);
        }
        return true;
    // Types -4 and -5 delete a connection and not a component: the links are cut and the lists of
    // the box stay as they are.
    case -4:
        if (auto* device = dynamic_cast<CProtectObject*>(&element)) {
            Connections().RelinkBoxOnPlans(*device, nullptr);
        }
        return true;
    case -5:
        if (auto* component = dynamic_cast<CSituatieschemaObject*>(&element)) {
            return Connections().ConnectElement(component, L"", true, true);
        }
        return true;
    default:
        return true;
    }
}

void CQuorvantelixView::DeleteOnDesignPage(CQuorvantelixDraw& element) {
    OntwerpData* design = PageAt(OntwerpPages, CurrentPageIndices[kCurrentOntwerp]);
    // Works only on the part currently selected in the design and only when it has a place in a
    // row; otherwise nothing changes.
    if (!CurrentDesignPart || CurrentDesignPart != &element || element.GetDesignRow() == -1 || !design) {
        return;
    }
    // Kind -10 exists only in the design, so it is recorded and erased. Other parts belong to a
    // box or SELV page, so they just lose their row, column and design name and stay in the
    // project.
    if (element.GetKindId() == -10) {
        const std::int32_t position = design->FindModuleById(element.GetId());
        if (position != -1) {
            CQuorvantelixDraw& stored = *std::next(design->Modules().begin(), position);
            RecordRemoved(*this, stored);
            design->Modules().erase(std::next(design->Modules().begin(), position));
        }
    } else {
        element.SetDesignRow(-1, true);
        element.SetDesignColumn(-1, true);
        element.SetDesignName(L"", true);
    }
    // Cleared in both cases, since after an erase the pointer would refer to a node that is gone.
    CurrentDesignPart = nullptr;
}

void CQuorvantelixView::DeleteWall(std::int32_t index) {
    FloorplanData* floor = PageAt(FloorplanPages, CurrentPageIndices[kCurrentFloorplan]);
    if (!floor || index < 0 || index >= static_cast<std::int32_t>(floor->GetWalls().GetWalls().size())) {
        return;
    }
    // HasSymbolsOnSelectedWall reads the wall position from SelectedId, so the selection is
    // borrowed for the call and put back afterwards.
    const std::int32_t savedId = SelectedId;
    const std::int32_t savedType = SelectedType;
    SelectedId = index;
    SelectedType = -1;
    const bool symbolsOn = HasSymbolsOnSelectedWall();
    SelectedId = savedId;
    SelectedType = savedType;
    if (symbolsOn) {
        // The answer is kept for the rest of the command, so deleting several walls asks at most
        // once. It is reset when the outermost call finishes.
        if (WallQuestionAnswer == WallAnswer::None) {
            WallQuestionAnswer =
                AskNotice(kViewContext, kWallQuestion, L"") == platform::Answer::Yes ? WallAnswer::Yes : WallAnswer::No;
        }
        const bool remove = WallQuestionAnswer == WallAnswer::Yes;
        const std::int32_t floorIndex = CurrentPageIndices[kCurrentFloorplan];
        const bool processing = MultiSelectionProcessing;
        if (remove) {
            // With the flag lowered, the calls of DeleteElement below act as inner deletions and
            // do not commit or repaint. The saved value is put back before FinishDeletion.
            MultiSelectionProcessing = false;
            for (std::int32_t kind : {377, 379, 381}) {
                std::list<CQuorvantelixDraw>* fixtures = floor->FixtureList(kind);
                for (std::int32_t i = 0; fixtures && i < static_cast<std::int32_t>(fixtures->size());) {
                    CQuorvantelixDraw& fixture = *std::next(fixtures->begin(), i);
                    if (fixture.GetKindId() == kind && floor->GetWalls().FindWallForElement(fixture, false) == index) {
                        // The position is not advanced after a removal, because the next fixture
                        // moves into the gap: once entry 2 is removed, the former entry 3 is at 2.
                        floor->RemoveElement(kind, i, false, floorIndex);
                    } else {
                        ++i;
                    }
                }
            }
        }
        const bool onlyTemporary = SituatieSchemaPages.size() == 1 && SituatieSchemaPages.front().IsAccessoryTempPage();
        std::int32_t planIndex = 0;
        platform::MainFrameMessages* frame = platform::MainFrame();
        for (SituatieSchemaData& plan : SituatieSchemaPages) {
            // A plan belongs to this floor when the main frame links its name to the current floor
            // plan index. Skipped plans still advance planIndex, which must keep matching the
            // position in the list.
            if (onlyTemporary || !frame || frame->FindFloorPlanIndex(plan.GetName()) != floorIndex) {
                ++planIndex;
                continue;
            }
            auto sweep = [&](auto& list) {
                for (std::int32_t i = 0; i < static_cast<std::int32_t>(list.size());) {
                    auto& symbol = *std::next(list.begin(), i);
                    if (StaysOffWall(symbol) || floor->GetWalls().FindWallForElement(symbol, false) != index) {
                        ++i;
                        continue;
                    }
                    if (!remove) {
                        // When the user keeps the symbols, they are turned by the negative of
                        // their angle, so one standing at 90 is rotated by -90.
                        symbol.Rotate(-symbol.GetAngle());
                        ++i;
                        continue;
                    }
                    const std::size_t before = list.size();
                    // DeleteElement finds its page through these indices, so the plan is made
                    // current for the call. The floor plan index is put back straight after it.
                    CurrentPageIndices[kCurrentSituationPlan] = planIndex;
                    CurrentPageIndices[kCurrentFloorplan] = -1;
                    DeleteElement(&symbol, i, symbol.GetKindId());
                    CurrentPageIndices[kCurrentFloorplan] = floorIndex;
                    // Only an unchanged size moves on to the next symbol. Without this step a
                    // symbol that was not removed would be tried again forever.
                    if (list.size() == before) {
                        ++i;
                    }
                }
            };
            sweep(plan.Plugs());
            sweep(plan.Machines());
            sweep(plan.LightPoints());
            sweep(plan.Switches());
            sweep(plan.Telecoms());
            sweep(plan.Accessories());
            sweep(plan.Inverters());
            sweep(plan.Alarms());
            ++planIndex;
        }
        CurrentPageIndices[kCurrentSituationPlan] = -1;
        MultiSelectionProcessing = processing;
    }
    // The wall goes last, because the searches above compare each symbol's wall with this index,
    // and removing the wall earlier would shift the positions.
    floor->GetWalls().RemoveWall(index);
    DrawMode = -2;
    FinishDeletion(-2);
}
