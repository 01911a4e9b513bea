// Linking controls and selections to elements: who switches or feeds whom,
// the devices re-hooked after a protection device was linked, and the
// circuit of the selected light points.

#include "model/LightPoint.h"
#include "model/Machine.h"
#include "model/SELVElement.h"
#include "model/SolarPanel.h"
#include "view/circuits/CircuitConnections.h"
#include "view/view/CQuorvantelixView.h"

namespace {

using Chain = CircuitConnections::Chain;

// Toggles a control in an element's feed chain and puts a whole selection on one circuit.
// LinkSwitchToElement inserts the control when the chain lacks it and removes it when present,
// after first dropping ties that would conflict. For a protection device, RelinkDevicesOnCircuit
// then clears the control's chain from the other devices on that circuit and restores the device's
// end link. ConnectSelectionToElement builds on ConnectElement and afterwards hangs the selected
// elements on the path of the chosen one. Chains are built again after link changes, since they
// hold pointers and do not follow them.
std::int32_t PositionOf(const Chain& chain, std::int32_t id, std::size_t from) {
    for (std::size_t i = from; i < chain.size(); ++i) {
        if (chain[i]->GetId() == id) {
            return static_cast<std::int32_t>(i);
        }
    }
    return -1;
}

bool IsController(const CSituatieschemaObject& element) {
    return element.GetKindId() == 537 || element.GetKindId() == 813;
}

bool IsVoltageFreeInput(const CSituatieschemaObject& element) {
    const auto* module = dynamic_cast<const SELVElement*>(&element);
    return module && element.GetKindId() == 656 && module->GetInputType() == SELVElement::kVoltageFree;
}

// The first two types must match as a whole, while the third may occur anywhere in the text.
bool IsPushButtonLike(const std::wstring& type) {
    return type == L"Drukknop" || type == L"Ventielsturing" || type.find(L"Rolluik") != std::wstring::npos;
}

} // namespace

// A direct supply counts as one source without a search. Otherwise the text filled in by
// FindSwitchingModule decides: "a" is one source, "a;;b" is not.
bool CircuitConnections::HasSingleSwitchingSource(CSituatieschemaObject& element) {
    if (!view_.GetDirectSupplyName(element).empty()) {
        return true;
    }
    std::wstring text;
    std::int32_t kind = 1;
    std::int32_t referenceId = 0;
    view_.FindSwitchingModule(element.GetId(), text, false, true, kind, referenceId);
    return !text.empty() && text.find(L";;") == std::wstring::npos;
}

// Not the opposite of HasSingleSwitchingSource: for an element with no direct supply and an empty
// text both answer false.
bool CircuitConnections::HasSeveralSwitchingSources(CSituatieschemaObject& element) {
    if (!view_.GetDirectSupplyName(element).empty()) {
        return false;
    }
    std::wstring text;
    std::int32_t kind = 1;
    std::int32_t referenceId = 0;
    view_.FindSwitchingModule(element.GetId(), text, false, true, kind, referenceId);
    return text.find(L";;") != std::wstring::npos;
}

// The source is the element whose chain changes and the element is the switch put into it or taken
// out. With a controller as source the roles turn round: the element receives the controller's
// token as its path.
void CircuitConnections::LinkSwitchToElement(CSituatieschemaObject& source, CSituatieschemaObject& element) {
    Chain t;
    if (IsController(source)) {
        // A controller has one token: the one the chains resolve it to, its
        // component's, also when it is named through its contact (as an
        // other component is named), whose token older projects may hold.
        CSituatieschemaObject* member = view_.FindChainMember(source.GetId());
        CSituatieschemaObject& controller = member && IsController(*member) ? *member : source;
        // Linking to the controller that alone switches the element already unlinks it.
        view_.BuildConnectionChain(element, t, false);
        // Read before the detach, which wipes the link. For a chain of lamp and controller C,
        // linking to C again clears the path and sets nothing, so the link is switched off. With a
        // switch in between the size is 3, noted stays -1, and C's token replaces the old path.
        const std::int32_t noted = t.size() == 2 && IsController(*t[1]) ? t[1]->GetId() : -1;
        if (!element.GetSwitchedBy().empty()) {
            DetachFromAllSwitchedBy(element, true);
        }
        if (noted != controller.GetId()) {
            element.SetSwitchedBy(controller.GetIdPrefix(), false);
        }
        return;
    }

    view_.ProjectSaved = false;
    Chain c;
    view_.BuildConnectionChain(source, c, false);
    std::wstring savedEnd;
    // The end of the device's chain is noted before anything is relinked, so that
    // RelinkDevicesOnCircuit can put it back. It stays empty for other sources and for a device
    // with no feed.
    if (source.IsProtectionKind() && c.size() >= 2) {
        savedEnd = c.back()->GetIdPrefix();
    }
    const auto* appliance = dynamic_cast<const Machine*>(&source);
    // A control with several sources is released before it joins an outlet, and one with a single
    // source before it joins an appliance that is in no outlet. It is then linked afresh, not on
    // top of its old ties.
    const bool release =
        (HasSeveralSwitchingSources(element) && source.IsPlugKind()) ||
        (appliance && source.IsMachineKind() && appliance->IsPluggedInto(nullptr) && HasSingleSwitchingSource(element));
    if (release) {
        if (view_.IsFedThroughSwitchingModule(element)) {
            DetachFromSwitchingModuleLinks(element);
        } else {
            DetachFromAllSwitchedBy(element, true);
        }
        // The release may have changed or deleted members of this chain, so the old pointers are
        // not used again.
        view_.BuildConnectionChain(source, c, false);
    }
    // Looked for after the release, which can take the element out of the source's chain.
    const std::int32_t g = PositionOf(c, element.GetId(), 1);

    if (g < 0) {
        // If another input module already holds the element, the same call with that module as
        // source takes it out there first.
        if (source.GetKindId() == 656) {
            SELVElement* input = view_.FindInputModuleOfElement(element.GetId());
            if (input && input->GetId() != source.GetId()) {
                LinkSwitchToElement(*input, element);
                view_.BuildConnectionChain(source, c, false);
            }
        }
        view_.BuildConnectionChain(element, t, false);
        // A size of 1 means the element has no feed of its own and can simply be placed. Otherwise
        // it already hangs in a chain, and the source has to join that one.
        if (t.size() == 1) {
            const std::wstring type = element.GetTypeName();
            if (!IsPushButtonLike(type) && !IsVoltageFreeInput(source)) {
                view_.InsertSwitchInSeries(c, t);
            } else if (IsVoltageFreeInput(source)) {
                // A voltage-free input collects its push buttons.
                source.SetSwitchedBy(source.GetSwitchedBy() + element.GetIdPrefix(), false);
            } else {
                // These types go parallel to the member found for them; with no such member (-1)
                // they go in series like other switches.
                const std::int32_t p = CQuorvantelixView::FindChainInsertPosition(c, type, element.GetId());
                if (p == -1) {
                    view_.InsertSwitchInSeries(c, t);
                } else {
                    view_.AddSwitchInParallel(*c[static_cast<std::size_t>(p)], element);
                }
            }
        } else {
            std::wstring text;
            std::int32_t kind = 1;
            std::int32_t referenceId = 0;
            CSituatieschemaObject* module =
                view_.FindSwitchingModule(element.GetId(), text, true, true, kind, referenceId);
            Chain s;
            if (module) {
                view_.BuildConnectionChain(*module, s, false);
            }
            const std::int32_t k = PositionOf(s, element.GetId(), 1);
            const std::int32_t j = k > 0 ? CQuorvantelixView::FindPreviousGroupIndex(s, k) : -1;
            // Without a module, or nothing below the element to take the link from, the chain stays.
            if (j >= 0 && c.size() >= 2) {
                // The group just below the element in its module's chain already has a path
                // leading to the element, so the source borrows that path.
                const std::wstring link = s[static_cast<std::size_t>(j)]->GetSwitchedBy();
                const std::int32_t size = static_cast<std::int32_t>(c.size());
                // Chooses the member of the source's chain that receives the path. In a chain of 5
                // the default is 3, just below the end; kind 534 at position 3 shifts it to 2. If
                // the chains share a tail of 2, it is 5 - 2 - 1 = 2, the last member outside the
                // shared part.
                std::int32_t q = size - 2;
                if (c[c.size() - 2]->GetKindId() == 534) {
                    q = size - 3;
                } else if (const std::int32_t n = CQuorvantelixView::CountCommonChainTail(t, c); n > 0) {
                    q = size - n - 1;
                }
                view_.SetChainLinks(c, q, link);
                view_.BuildConnectionChain(source, c, false);
                for (std::size_t i = 1; i < c.size(); ++i) {
                    if (c[i]->IsSwitchingKind()) {
                        PlaceSwitchInChain(*c[i], source);
                    }
                }
            }
        }
    }

    std::wstring kept;
    // g still describes the chain before the insertion above. Looked up again, it would find the
    // control just added and remove it at once. The control's own path is read first, since the
    // removal needs it to join the chain on both sides of the gap.
    if (g >= 0) {
        kept = element.GetSwitchedBy();
        RemoveChainMember(c, element, g, kept);
    }
    if (source.IsLightPointKind()) {
        PropagateChainChange(source, element.GetId(), kept);
    }
    view_.BuildConnectionChain(element, t, true);
    view_.BuildConnectionChain(source, c, true);
    auto* device = dynamic_cast<CProtectObject*>(&source);
    // Applies when the control has a feed and hangs on the circuit at the end of the device's
    // chain. Both chains were built again just above, so this test sees the new links.
    if (device && source.IsProtectionKind() && t.size() >= 2 &&
        view_.IsFedByCircuit(element.GetId(), c.back()->GetCircuitName())) {
        RelinkDevicesOnCircuit(*device, element, savedEnd);
    } else if (auto* panel = dynamic_cast<SolarPanel*>(&source);
               panel && source.GetKindId() == -8 && !HasNoRealPlans()) {
        // All panels of one string share one feed.
        const std::wstring path = source.GetSwitchedBy();
        for (SituatieSchemaData& plan : view_.SituatieSchemaPages) {
            for (SolarPanel& other : plan.SolarPanels()) {
                if (&other != panel && other.GetCircuitName() == panel->GetCircuitName() &&
                    other.GetPvString() == panel->GetPvString()) {
                    other.SetSwitchedBy(path, false);
                }
            }
        }
    }
}

// Works in two passes over the control's chain, leaving out its end: first each member is detached
// from what it switches, then it is taken out of the other devices on the same circuit. Last, the
// given device gets its former end back.
void CircuitConnections::RelinkDevicesOnCircuit(CProtectObject& device, CSituatieschemaObject& element,
                                                const std::wstring& savedEndToken) {
    const std::wstring endToken = savedEndToken;
    Chain t;
    view_.BuildConnectionChain(element, t, false);
    // Ids: unlinking can delete released accessories of the chain.
    auto idsBelowEnd = [&t]() {
        std::vector<std::int32_t> ids;
        // Written as k + 1 < size so that an empty chain gives no ids; size - 1 would wrap round
        // to a huge number.
        for (std::size_t k = 0; k + 1 < t.size(); ++k) {
            ids.push_back(t[k]->GetId());
        }
        return ids;
    };
    auto member = [&](std::int32_t id) { return id == element.GetId() ? &element : view_.FindChainMember(id); };
    // The ids are collected once before the loop starts, so the list stays fixed while the links
    // change under it.
    for (std::int32_t id : idsBelowEnd()) {
        if (CSituatieschemaObject* m = member(id)) {
            DetachFromAllSwitchedBy(*m, false);
        }
    }
    // The first pass can shorten the chain, so the second takes its ids from a new one.
    view_.BuildConnectionChain(element, t, false);
    const std::wstring circuit = device.GetCircuitName();
    for (std::int32_t id : idsBelowEnd()) {
        for (BoxData& box : view_.BoxPages) {
            for (CProtectObject& other : box.ProtectionDevices()) {
                if (&other != &device && view_.IsOnCircuit(&other, circuit)) {
                    RemoveFromChain(other, id, false);
                }
            }
        }
    }
    Chain d;
    view_.BuildConnectionChain(device, d, false);
    // The token goes on the member just below the end: position 1 in a chain of three. An end that
    // did not change is left alone.
    if (d.size() >= 2 && endToken != d.back()->GetIdPrefix()) {
        view_.SetChainLinks(d, static_cast<std::int32_t>(d.size()) - 2, endToken);
    }
}

// Empty text disconnects the selected elements, limited to the chosen element's circuit when one
// is given. Otherwise mode 0 stores the text on the element as it stands and other modes resolve
// it by name; modes 2 and 3 also pass the result to the selection, and 3 leaves out members on
// another circuit.
void CircuitConnections::ConnectSelectionToElement(CSituatieschemaObject* element, const std::wstring& name,
                                                   std::int32_t mode) {
    const std::wstring text = name; // may be an element's own text
    // Copied: connecting can change the view's list.
    const std::vector<CQuorvantelixDraw*> selection = view_.MultiSelection;
    if (text.empty()) {
        for (CQuorvantelixDraw* drawn : selection) {
            auto* member = dynamic_cast<CSituatieschemaObject*>(drawn);
            if (member && (!element || member->GetCircuitName() == element->GetCircuitName())) {
                ConnectElement(member, L"", false, true);
            }
        }
        return;
    }
    if (!element) {
        return;
    }
    view_.SetLightPointChainSplit(dynamic_cast<LightPoint*>(element));
    const std::wstring designation = element->GetCircuitName();
    for (CQuorvantelixDraw* drawn : selection) {
        auto* member = dynamic_cast<CSituatieschemaObject*>(drawn);
        if (!member || member->GetId() == element->GetId() || (mode == 3 && member->GetCircuitName() != designation)) {
            continue;
        }
        // First pass: members are cut from their old feed and take the text as it is. Their final
        // name and path follow once the element itself is connected.
        ConnectElement(member, text, false, false);
    }
    std::wstring circuitText = text;
    Chain chain;
    if (mode != 0) {
        ConnectElement(element, text, false, true);
        // Connecting by name can turn a bare reference into a numbered designation, so the name is
        // read back from the element.
        circuitText = element->GetCircuitName();
        view_.BuildConnectionChain(*element, chain, true);
    } else {
        element->SetCircuitName(text, true);
    }
    const auto* point = dynamic_cast<const LightPoint*>(element);
    const std::int32_t branch = point ? point->GetChainSplitIndex() : 0;
    const ConnectionChain& own = element->GetConnectionChain();
    const std::wstring reference = element->GetCircuitReferenceText();
    Chain m;
    for (CQuorvantelixDraw* drawn : selection) {
        auto* member = dynamic_cast<CSituatieschemaObject*>(drawn);
        // After the first pass a member holds the bare text while the element may have a numbered
        // name, so mode 3 now compares with the element's reference, not its full name.
        if (!member || member->GetId() == element->GetId() || (mode == 3 && member->GetCircuitName() != reference)) {
            continue;
        }
        if (mode == 2 || mode == 3) {
            member->SetCircuitName(circuitText, true);
        }
        view_.BuildConnectionChain(*member, m, false);
        if (member->GetLabel().empty()) {
            member->SetLabel(element->GetLabel(), false);
        }
        // Guards against a split index that is negative or beyond the chain. The last entry of the
        // member's chain is then hung on the same path as the element's entry at that index, so
        // both share the feed from there on.
        if (branch >= 0 && static_cast<std::size_t>(branch) < own.size() && !m.empty()) {
            view_.SetChainLinks(m, static_cast<std::int32_t>(m.size()) - 1,
                                own[static_cast<std::size_t>(branch)]->GetSwitchedBy());
        }
    }
}

// The argument order is reversed here: the view expects the source first. Being virtual, this step
// can be replaced by a derived class.
void CircuitConnections::PlaceSwitchInChain(CSituatieschemaObject& member, CSituatieschemaObject& source) {
    view_.RegroupSwitchInChain(source, member);
}
