// Connecting and disconnecting elements, and the upkeep that follows: the
// appliances on an outlet, what a controller feeds, an inverter's solar
// panels and PV strings, and the circuit numbering of protection devices.

#include "view/circuits/CircuitConnections.h"

#include "common/CurrentPageIndices.h"
#include "model/Accessory.h"
#include "model/ExternalElement.h"
#include "model/LightPoint.h"
#include "model/Machine.h"
#include "model/Omvormer.h"
#include "model/Plug.h"
#include "model/SELVElement.h"
#include "model/SolarPanel.h"
#include "model/Switch.h"
#include "model/UndoManager.h"
#include "pages/PageLists.h"
#include "platform/Text.h"
#include "project/ComponentNames.h"
#include "view/view/CQuorvantelixView.h"

namespace {

using Chain = CircuitConnections::Chain;

// Moves elements between circuits and repairs what depended on the old name. ConnectElement notes
// the old circuit, cuts, clears or renames the element's feed, optionally carries the change to
// dependants, then gives the old number back and refreshes the switching links. The routines read
// the feed as a chain built by the view: entry 0 is the element and higher entries lie further
// along its feed. A chain is a snapshot of pointers, so it is built before links are cleared and
// built again after a change, and ids are kept wherever an accessory may be deleted in between.
bool IsSupplyKind(std::int32_t kind) {
    return kind == 540 || kind == 648;
}

bool IsInverterKind(std::int32_t kind) {
    return kind == 613 || kind == 836;
}

// The frame of the page, inside which a lifted appliance stays.
const platform::Rect kPageFrame{15, 15, 1415, 815};

} // namespace

// The temporary page counts as no plan just while it stands alone. With a second page in the list
// the answer is false, and callers then walk every page, the temporary one included.
bool CircuitConnections::HasNoRealPlans() const {
    return view_.SituatieSchemaPages.empty() ||
           (view_.SituatieSchemaPages.size() == 1 && view_.SituatieSchemaPages.front().IsAccessoryTempPage());
}

// Returns straight after the deletion, because the accessory reference and the index are stale
// once the page's list has moved. An id found on no page changes nothing.
void CircuitConnections::DeleteAccessory(std::int32_t id) {
    for (SituatieSchemaData& plan : view_.SituatieSchemaPages) {
        const std::int32_t index = plan.FindAccessoryById(id);
        if (Accessory* accessory = ElementAt(plan.Accessories(), index)) {
            plan.DeleteSymbol(*accessory, index);
            return;
        }
    }
}

void CircuitConnections::DiscardOpenStep() {
    UndoManager::Instance()->Commit(false);
}

// Null when nothing is selected, and also when the selected drawing is not a circuit element.
CSituatieschemaObject* CircuitConnections::SelectedObject() {
    return dynamic_cast<CSituatieschemaObject*>(view_.GetSelectedElement());
}

// Empty text takes the element off its circuit. With byName false the text is stored as given;
// with byName true it is resolved through the protection device it refers to. False comes back
// just for a null element or a supply whose modules were not released; any other outcome is true.
bool CircuitConnections::ConnectElement(CSituatieschemaObject* element, const std::wstring& text, bool updateDependants,
                                        bool byName) {
    if (!element) {
        return false;
    }
    auto* module = dynamic_cast<SELVElement*>(element);
    // Read before any change: the dependants are matched against this name and its number is
    // released at the end. For a module the supply text plays the part of the circuit name.
    const std::wstring old = module ? module->GetSupplyText() : element->GetCircuitName();
    std::wstring target;
    // The view is asked only when a supply is being disconnected. The question comes first so that
    // a refusal leaves the element's own name and links as they were.
    if (IsSupplyKind(element->GetKindId()) && text.empty() && !view_.ReleaseModulesOnBus(old)) {
        return false;
    }

    if (!byName) {
        // Has to precede SetCircuitName: the cut compares the element's present circuit reference
        // with that of the new text, and after the rename the two would no longer differ.
        CutChainForCircuitChange(*element, text);
        element->SetCircuitName(text, true);
    } else if (text.empty()) {
        // Noted now because the disconnect can delete accessories, after which an accessory
        // pointer may refer to a neighbour or to nothing.
        const bool accessory = element->IsAccessoryKind();
        const std::int32_t pageIndex = element->GetPageIndex();
        const std::int32_t id = element->GetId();
        DisconnectElement(*element);
        // DisconnectElement leaves the circuit name of module kinds alone, so a module's supply is
        // cleared here.
        if (module) {
            module->SetInputSupply(L"");
        }
        if (accessory) {
            // Deleting released accessories of the page moved its list.
            SituatieSchemaData* plan = ElementAt(view_.SituatieSchemaPages, pageIndex);
            element = plan ? plan->GetElementById(id) : nullptr;
            // The element was itself deleted as a released accessory. That is still a successful
            // disconnect, with nothing left to update.
            if (!element) {
                return true;
            }
        }
    } else {
        CProtectObject* device = nullptr;
        // A text equal to its own reference carries no number, so the view picks the next name and
        // puts it in target. Any other text is already a full designation, and its device is
        // merely looked up.
        if (GetCircuitReference(text) == text) {
            device = view_.TakeNextCircuitPointName(text, target);
        } else {
            device = dynamic_cast<CProtectObject*>(view_.FindElementByName(GetCircuitReference(text), 1));
        }
        if (target.empty()) {
            target = text;
        }
        // A module of this kind takes the name as its input supply and keeps its own circuit name.
        if (module && element->GetKindId() == 656) {
            module->SetInputSupply(target);
        } else {
            element->SetCircuitName(target, true);
        }
        if (device) {
            RelinkConnectionChain(*element, device->GetIdPrefix());
        }
    }

    if (updateDependants) {
        const std::int32_t kind = element->GetKindId();
        const std::wstring current = element->GetCircuitName();
        if (auto* outlet = dynamic_cast<Plug*>(element); outlet && element->IsPlugKind()) {
            if (SituatieSchemaData* plan = ElementAt(view_.SituatieSchemaPages, element->GetPageIndex())) {
                // Appliances in the outlet follow it. Iterating by reference works because the
                // elements DisconnectElement deletes are accessories, not appliances.
                for (Machine& appliance : plan->Machines()) {
                    if (!appliance.IsPluggedInto(outlet)) {
                        continue;
                    }
                    if (text.empty()) {
                        DisconnectElement(appliance);
                        appliance.Reposition(nullptr, kPageFrame);
                    } else {
                        appliance.SetCircuitName(target, false);
                    }
                }
            }
        } else if (auto* component = dynamic_cast<ExternalElement*>(element);
                   component && element->IsExternalElementKind()) {
            if (text.empty()) {
                component->SetDesignRow(-1, false);
                component->SetDesignColumn(-1, false);
                component->SetDesignName(L"", false);
                // Elements refer to such a component through its contact, so it is the contact
                // that is taken out of their paths. Kind 537 is detached as a whole further down.
                if (kind != 537 && !IsSupplyKind(kind)) {
                    Switch& contact = component->GetContact();
                    if (view_.IsFedThroughSwitchingModule(contact)) {
                        DetachFromSwitchingModuleLinks(contact);
                    } else {
                        DetachFromAllSwitchedBy(contact, true);
                    }
                }
            }
            component->RebuildLinkRegion(view_.FindElementByName(text, -1), text, true);
            // Without the test for an empty old name, a controller getting its first circuit would
            // match each accessory that has no circuit yet.
            if (kind == 537 && !old.empty()) {
                if (!HasNoRealPlans()) {
                    for (SituatieSchemaData& plan : view_.SituatieSchemaPages) {
                        for (Accessory& accessory : plan.Accessories()) {
                            if (accessory.GetCircuitName() != old) {
                                continue;
                            }
                            accessory.SetCircuitName(target, false);
                            accessory.SetController(target);
                            if (target.empty()) {
                                accessory.SetSwitchedBy(L"", false);
                            }
                        }
                    }
                }
                if (text.empty()) {
                    DetachFromAllSwitchedBy(*element, true);
                }
            } else if (IsSupplyKind(kind) && !old.empty()) {
                RenameReferences(old, element->GetCircuitName(), element->GetId(), element->GetPageIndex());
            }
        } else if (auto* accessory = dynamic_cast<Accessory*>(element); accessory && element->IsAccessoryKind()) {
            accessory->SetController(L"");
        } else if (auto* inverter = dynamic_cast<Omvormer*>(element); inverter && IsInverterKind(kind)) {
            for (SituatieSchemaData& plan : view_.SituatieSchemaPages) {
                plan.RenameAlarmLinks(old, current);
                auto& panels = plan.SolarPanels();
                // The index advances only when a panel stays, and the size is read again each
                // round. With three panels and the second deleted, i remains 1, the size drops to
                // 2 and the former third panel is next.
                for (std::int32_t i = 0; i < static_cast<std::int32_t>(panels.size());) {
                    SolarPanel& panel = *ElementAt(panels, i);
                    if (panel.GetSwitchedBy().empty() || panel.GetCircuitName() != old) {
                        ++i;
                        continue;
                    }
                    if (!current.empty()) {
                        panel.SetCircuitName(current, false);
                        ++i;
                        continue;
                    }
                    DisconnectElement(panel);
                    const platform::Point corner = panel.GetCorner(0);
                    // A panel with its first corner at (-1, -1) is removed from the plan; one
                    // placed elsewhere stays, without an inverter.
                    if (corner.x == -1 && corner.y == -1) {
                        plan.DeleteSymbol(panel, i); // the same index holds the next panel
                    } else {
                        panel.SetInverter(L"", L"");
                        ++i;
                    }
                }
            }
            // The first circuit gives the inverter one blank string and losing the circuit removes
            // them all. A move from one circuit to another leaves the strings untouched.
            if (old.empty() && !current.empty()) {
                inverter->AddString(PvStringRecord{});
            } else if (!old.empty() && current.empty()) {
                while (inverter->GetStringCount() > 0) {
                    inverter->RemoveLastString();
                }
            }
        } else if (auto* linked = dynamic_cast<Switch*>(element); linked && linked->GetLinkCount() > 1) {
            if (SituatieSchemaData* plan =
                    ElementAt(view_.SituatieSchemaPages, CurrentPageIndices[kCurrentSituationPlan])) {
                plan->SyncLinkedSwitches(*linked);
            }
        }
    }

    // Comes after the element and its dependants have let go of the name. Earlier, the search for
    // remaining users would still find them and the number would not be released.
    if (!old.empty()) {
        ReleaseCircuitNumberIfUnused(old);
    }
    if (!text.empty()) {
        RefreshAllSwitchLinks();
    }
    return true;
}

// Clears the element's own path and name, then walks along its former feed and frees each member
// that serves nothing else. Protection devices and modules keep their circuit name.
void CircuitConnections::DisconnectElement(CSituatieschemaObject& element) {
    Chain chain;
    // Built before the path is cleared, since the walk below needs the members that path leads to.
    view_.BuildConnectionChain(element, chain, false);
    element.SetSwitchedBy(L"", false);
    if (!element.IsProtectionKind() && !element.IsSELVModuleKind()) {
        element.SetCircuitName(L"", true);
    }
    std::vector<std::int32_t> released;
    for (std::size_t i = 1; i < chain.size(); ++i) {
        CSituatieschemaObject& member = *chain[i];
        // A last member that is not an accessory keeps its link when the view reports the chain as
        // complete.
        if (i + 1 == chain.size() && !member.IsAccessoryKind() && view_.IsChainComplete(element)) {
            break;
        }
        // The links below this member are already cleared, so any remaining count comes from
        // another user. Take a lamp behind switch A behind switch B, with B also feeding a second
        // lamp: A counts 0 and is freed, B does not, and the walk ends there.
        if (view_.CountElementsFedBy(member.GetId(), true) != 0) {
            break;
        }
        view_.SetChainLinks(chain, static_cast<std::int32_t>(i), L"");
        auto* accessory = dynamic_cast<Accessory*>(&member);
        if (accessory && member.IsAccessoryKind() && view_.ReleaseIfUnused(*accessory)) {
            // Deletion waits until the walk is over, as it moves the accessories the chain still
            // points to.
            released.push_back(member.GetId());
        }
    }
    for (std::int32_t id : released) {
        DeleteAccessory(id);
    }
}

// Looks for the first member the element cannot take along and disconnects the one just below it.
// For lamp, switch, device: a new circuit stops at the switch, so the lamp is cut loose; empty
// text, with the switch feeding just this lamp, stops at the device, so the switch is cut loose.
// When no member stops the walk, nothing changes.
void CircuitConnections::CutChainForCircuitChange(CSituatieschemaObject& element, const std::wstring& text) {
    Chain chain;
    view_.BuildConnectionChain(element, chain, false);
    const bool otherCircuit = element.GetCircuitReferenceText() != GetCircuitReference(text);
    for (std::size_t i = 1; i < chain.size(); ++i) {
        const CSituatieschemaObject& member = *chain[i];
        // The element is still linked here, so a member serving it alone counts 1, not 0 as in
        // DisconnectElement. A shared member may stay when the circuit reference remains the same.
        const bool stop = (member.IsSwitchingKind() && !text.empty()) || member.IsProtectionKind() ||
                          (view_.CountElementsFedBy(member.GetId(), false) != 1 && (text.empty() || otherCircuit));
        if (stop) {
            DisconnectElement(*chain[i - 1]);
            view_.SetChainLinks(chain, static_cast<std::int32_t>(i - 1), L"");
            return;
        }
    }
}

// The members come from the element's own chain, so LinkSwitchToElement normally finds them there
// and takes its removal path. Members for which IsOutsideCircuitFeed answers yes keep their place,
// and one deleted meanwhile is looked up as null and skipped.
void CircuitConnections::RefreshSwitchLinks(CSituatieschemaObject& element) {
    Chain chain;
    view_.BuildConnectionChain(element, chain, false);
    // Ids, not pointers: a link can delete a released accessory of the chain.
    std::vector<std::int32_t> ids;
    for (std::size_t i = 1; i < chain.size(); ++i) {
        ids.push_back(chain[i]->GetId());
    }
    for (std::int32_t id : ids) {
        CSituatieschemaObject* member = view_.FindChainMember(id);
        if (member && member->IsSwitchingKind() && !IsOutsideCircuitFeed(element, *member)) {
            LinkSwitchToElement(element, *member);
        }
    }
}

// Goes through boxes, then modules, then plans. Each refresh builds its chain afresh and so sees
// what the earlier ones changed.
void CircuitConnections::RefreshAllSwitchLinks() {
    for (BoxData& box : view_.BoxPages) {
        for (ExternalElement& component : box.OtherComponents()) {
            RefreshSwitchLinks(component);
        }
        for (CProtectObject& device : box.ProtectionDevices()) {
            RefreshSwitchLinks(device);
        }
    }
    for (SELVData& page : view_.SELVPages) {
        for (SELVElement& module : page.Modules()) {
            RefreshSwitchLinks(module);
        }
    }
    for (SituatieSchemaData& plan : view_.SituatieSchemaPages) {
        for (Plug& outlet : plan.Plugs()) {
            RefreshSwitchLinks(outlet);
        }
        for (LightPoint& point : plan.LightPoints()) {
            RefreshSwitchLinks(point);
        }
        for (Machine& appliance : plan.Machines()) {
            RefreshSwitchLinks(appliance);
        }
        // Accessories by id: a refresh can delete released ones.
        std::vector<std::int32_t> accessories;
        for (const Accessory& accessory : plan.Accessories()) {
            accessories.push_back(accessory.GetId());
        }
        for (std::int32_t id : accessories) {
            if (Accessory* accessory = ElementAt(plan.Accessories(), plan.FindAccessoryById(id))) {
                RefreshSwitchLinks(*accessory);
            }
        }
        for (Omvormer& inverter : plan.Inverters()) {
            RefreshSwitchLinks(inverter);
        }
    }
}

void CircuitConnections::RenameReferences(const std::wstring& oldName, const std::wstring& newName,
                                          std::int32_t elementId, std::int32_t pageIndex) {
    if (oldName.empty()) {
        return;
    }
    for (SituatieSchemaData& plan : view_.SituatieSchemaPages) {
        plan.RenameAccessoryLinks(oldName, newName, elementId);
    }
    // The new name may belong to no element, for instance when it is empty after a disconnect.
    // RenameLinkTarget takes a reference, so a blank object is passed in that case.
    CSituatieschemaObject* target = view_.FindElementByName(newName, -1);
    const CSituatieschemaObject none;
    for (SELVData& page : view_.SELVPages) {
        page.RenameLinkTarget(target ? *target : none, newName, oldName, pageIndex);
    }
}

// Digits before a colon belong to the base. "K1:L12" gives base "K1:L" and number 12; "A7" gives
// "A" and 7. Without a digit after the colon the cut falls right behind it, so "K1:L" gives base
// "K1:".
std::wstring CircuitConnections::SplitCircuitNumber(const std::wstring& designation, std::int32_t& number) {
    const std::size_t colon = designation.find(L':');
    const std::size_t tailStart = colon == std::wstring::npos ? 0 : colon + 1;
    std::size_t numberStart = designation.find_first_of(L"0123456789", tailStart);
    if (numberStart == std::wstring::npos) {
        numberStart = tailStart;
    }
    number = platform::Atol(designation.substr(numberStart));
    return designation.substr(0, numberStart);
}

// Does not ask whether the designation is still in use; ReleaseCircuitNumberIfUnused settles that
// first.
void CircuitConnections::ReleaseCircuitNumber(const std::wstring& designation) {
    if (designation.empty()) {
        return;
    }
    std::int32_t removed = 0;
    const std::wstring base = SplitCircuitNumber(designation, removed);
    if (!HasNoRealPlans()) {
        for (SituatieSchemaData& plan : view_.SituatieSchemaPages) {
            plan.RenumberAfterCircuitRemoval(base, removed);
        }
    }
    ReleaseBeyondPlans(base, removed);
}

void CircuitConnections::ReleaseCircuitNumberIfUnused(const std::wstring& designation) {
    if (designation.empty()) {
        return;
    }
    // A paint keeps its answers: the search answers as it would.
    if (view_.KeepsPaintAnswers()) {
        if (!view_.FindElementByName(designation, -2)) {
            ReleaseCircuitNumber(designation);
        }
        return;
    }
    // The plans are searched first, then the boxes and the home-automation
    // pages; what renumbering would change on the plans is gathered by the
    // same read. Nothing changes until the name is known unused.
    std::int32_t removed = 0;
    const std::wstring base = SplitCircuitNumber(designation, removed);
    std::vector<SituatieSchemaData::CircuitMember> members;
    for (SituatieSchemaData& plan : view_.SituatieSchemaPages) {
        // One page holding the name ends the release, and the members gathered so far are dropped
        // unchanged.
        if (plan.HoldsCircuitNameElseGather(designation, base, members)) {
            return;
        }
    }
    if (view_.FindElementByName(designation, -1)) {
        return;
    }
    // A lone temporary page is searched like the others, but its members are not renumbered.
    if (!HasNoRealPlans()) {
        SituatieSchemaData::RenumberMembers(members, base, removed);
    }
    ReleaseBeyondPlans(base, removed);
}

void CircuitConnections::ReleaseBeyondPlans(const std::wstring& base, std::int32_t removed) {
    for (BoxData& box : view_.BoxPages) {
        for (ExternalElement& component : box.OtherComponents()) {
            component.RenumberAfterCircuitRemoval(base, removed);
        }
    }
    for (SELVData& page : view_.SELVPages) {
        page.RenumberReferences(base, removed);
    }
    // For "A3" the base is "A", so device A counts one circuit fewer. When the base names no
    // protection device, no counter changes.
    if (auto* device = dynamic_cast<CProtectObject*>(view_.FindElementByName(base, 1))) {
        device->DecrementCircuitCounter();
    }
}

// Hangs the new feed on the last member that serves this element alone. With lamp, switch, device
// and an unshared switch, position 1 is relinked and the lamp keeps its switch. If the switch also
// feeds another lamp, position 0 is relinked, because changing the switch would move that lamp as
// well.
void CircuitConnections::RelinkConnectionChain(CSituatieschemaObject& element, const std::wstring& switchedBy) {
    Chain chain;
    view_.BuildConnectionChain(element, chain, false);
    std::size_t last = 0;
    for (std::size_t i = 1; i < chain.size(); ++i) {
        if (CQuorvantelixView::IsChainEnd(*chain[i]) || view_.CountElementsFedBy(chain[i]->GetId(), false) != 1) {
            break;
        }
        last = i;
    }
    view_.SetChainLinks(chain, static_cast<std::int32_t>(last), switchedBy);
}
