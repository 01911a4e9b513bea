// Switching links: taking a switching element out of the chains that pass
// through it, removing its token from module links, bridging a chain over a
// member, repeating a light point's chain edit on its circuit, and the series
// order of a chain.

#include "model/Accessory.h"
#include "model/ExternalElement.h"
#include "model/LightPoint.h"
#include "model/SELVElement.h"
#include "pages/PageLists.h"
#include "project/ComponentNames.h"
#include "view/circuits/CircuitConnections.h"
#include "view/view/CQuorvantelixView.h"

namespace {

using Chain = CircuitConnections::Chain;

// Transformers, meter cabinets and junction boxes keep their links when switches move.
bool IsFixedAccessory(const CSituatieschemaObject& accessory) {
    const std::int32_t kind = accessory.GetKindId();
    return kind == 796 || kind == 534 || kind == 845;
}

// Starting from 1 skips the element the chain was built for, which stands at 0. The result is
// signed so that callers can test for -1 and step down from it.
std::int32_t PositionOf(const Chain& chain, std::int32_t id, std::size_t from) {
    for (std::size_t i = from; i < chain.size(); ++i) {
        if (chain[i]->GetId() == id) {
            return static_cast<std::int32_t>(i);
        }
    }
    return -1;
}

// The text without the id token wherever it stands as a whole token: at
// the start, or right after a "_" (12_ is never taken out of 112_).
std::wstring WithoutToken(const std::wstring& text, const std::wstring& token) {
    if (token.empty()) {
        return text;
    }
    if (text.starts_with(token)) {
        return text.substr(token.size());
    }
    // The needle includes the separator before the token, and one separator is put back: taking
    // "12_" out of "5_12_7_" leaves "5_7_".
    const std::wstring needle = L"_" + token;
    std::wstring result = text;
    for (std::size_t at = result.find(needle); at != std::wstring::npos; at = result.find(needle, at + 1)) {
        result.replace(at, needle.size(), L"_");
    }
    return result;
}

} // namespace

// Each plan's accessories are visited by id: bridging a chain can delete one.
template <typename Visit> static void ForEachPlanAccessory(SituatieSchemaData& plan, Visit visit) {
    std::vector<std::int32_t> ids;
    for (const Accessory& accessory : plan.Accessories()) {
        if (!IsFixedAccessory(accessory)) {
            ids.push_back(accessory.GetId());
        }
    }
    for (std::int32_t id : ids) {
        // The lookup by id is repeated for each visit, so an accessory that an earlier visit
        // deleted is simply passed over.
        if (Accessory* accessory = ElementAt(plan.Accessories(), plan.FindAccessoryById(id))) {
            visit(*accessory);
        }
    }
}

// Works in up to two parts, chosen by kind: 537 goes only through the second, 813 through both and
// other kinds only through the first. The first joins each chain over the element, the second
// empties the links of what hangs directly on it. includeBoxDevices takes in the protection
// devices and also clears the element's own link.
void CircuitConnections::DetachFromAllSwitchedBy(CSituatieschemaObject& element, bool includeBoxDevices) {
    const std::int32_t id = element.GetId();
    const std::int32_t kind = element.GetKindId();
    if (kind != 537) {
        // An element whose chain does not contain this id is left unchanged by RemoveFromChain, so
        // it can be called on all candidates without asking first.
        auto bridge = [&](CSituatieschemaObject& x) { RemoveFromChain(x, id, false); };
        for (BoxData& box : view_.BoxPages) {
            for (ExternalElement& component : box.OtherComponents()) {
                bridge(component);
            }
            if (includeBoxDevices) {
                for (CProtectObject& device : box.ProtectionDevices()) {
                    bridge(device);
                }
            }
        }
        if (!HasNoRealPlans()) {
            for (SituatieSchemaData& plan : view_.SituatieSchemaPages) {
                ForEachPlanAccessory(plan, bridge);
                for (auto& inverter : plan.Inverters()) {
                    bridge(inverter);
                }
                for (auto& panel : plan.SolarPanels()) {
                    bridge(panel);
                }
                for (auto& point : plan.LightPoints()) {
                    bridge(point);
                }
                for (auto& outlet : plan.Plugs()) {
                    bridge(outlet);
                }
                for (auto& appliance : plan.Machines()) {
                    bridge(appliance);
                }
                for (auto& planSwitch : plan.Switches()) {
                    // A switch without a circuit name is passed over here, though the release part
                    // below does visit it.
                    if (!planSwitch.GetCircuitName().empty()) {
                        bridge(planSwitch);
                    }
                }
            }
        }
        for (SELVData& page : view_.SELVPages) {
            for (ExternalElement& supply : page.Supplies()) {
                bridge(supply);
            }
            for (SELVElement& module : page.Modules()) {
                // Modules of kind 656 are bridged here, while the release part below takes the
                // modules of the other kinds.
                if (module.GetKindId() == 656) {
                    bridge(module);
                }
            }
        }
        // Has to follow the bridging: RemoveFromChain hands this very link on to the neighbour
        // below, and an emptied one would cut those chains off instead of joining them.
        if (includeBoxDevices) {
            element.SetSwitchedBy(L"", element.NeedsSwitchRefresh());
        }
    }
    if (kind == 537 || kind == 813) {
        // What hangs directly on a controller loses its link.
        Chain chain;
        auto release = [&](CSituatieschemaObject& x) {
            view_.BuildConnectionChain(x, chain, false);
            // A chain of two is the element and the controller itself. With something in between
            // the chain has three or more members and is left alone, since the link to the
            // controller then belongs to the member in between.
            if (chain.size() == 2 && chain[1]->GetId() == id) {
                view_.SetChainLinks(chain, 0, L"");
            }
        };
        for (BoxData& box : view_.BoxPages) {
            for (ExternalElement& component : box.OtherComponents()) {
                // The contact's chain is tested here, whereas the bridging above works on the
                // component itself.
                release(component.GetContact());
            }
            for (auto& boxSwitch : box.Switches()) {
                release(boxSwitch);
            }
        }
        if (!HasNoRealPlans()) {
            for (SituatieSchemaData& plan : view_.SituatieSchemaPages) {
                for (auto& planSwitch : plan.Switches()) {
                    release(planSwitch);
                }
            }
        }
        for (SELVData& page : view_.SELVPages) {
            for (SELVElement& module : page.Modules()) {
                if (module.GetKindId() != 656) {
                    release(module);
                }
            }
        }
    }
}

// Takes a member out by giving its own link to a member below it. In the chain L, A, M, E,
// removing M gives A the link that M had. With walkDown the change moves down past members that do
// not feed exactly one element: if A feeds two, L gets M's link instead, and the other element
// keeps its way through A and M. An id that is not above the element changes nothing.
void CircuitConnections::RemoveFromChain(CSituatieschemaObject& element, std::int32_t memberId, bool walkDown) {
    Chain chain;
    view_.BuildConnectionChain(element, chain, false);
    const std::int32_t i = PositionOf(chain, memberId, 1);
    if (i < 0) {
        return;
    }
    std::int32_t j = 0;
    if (walkDown) {
        // The bound j < i - 1 stops the walk at position 0, the element itself, whose link can
        // always be changed without touching others.
        while (j < i - 1 && view_.CountElementsFedBy(chain[static_cast<std::size_t>(i - 1 - j)]->GetId(), false) != 1) {
            ++j;
        }
    }
    CSituatieschemaObject& bridged = *chain[static_cast<std::size_t>(i)];
    // Copied before any link of the chain is rewritten.
    const std::wstring path = bridged.GetSwitchedBy();
    view_.SetChainLinks(chain, i - 1 - j, path);
    auto* accessory = dynamic_cast<Accessory*>(&bridged);
    // An accessory that is no longer used disappears with its last link. From here on the member
    // may be gone, so callers must not use pointers to it from a chain they built earlier.
    if (accessory && bridged.IsAccessoryKind() && view_.ReleaseIfUnused(*accessory)) {
        DeleteAccessory(memberId);
    }
}

// Strips the token from the links of the whole chain and not just from the element's own. The last
// member is left out, and links that do not contain the token are not set again.
void CircuitConnections::RemoveTokenFromChainPaths(CSituatieschemaObject& element, const std::wstring& token) {
    Chain chain;
    view_.BuildConnectionChain(element, chain, false);
    for (std::size_t i = 0; i + 1 < chain.size(); ++i) {
        CSituatieschemaObject& member = *chain[i];
        const std::wstring path = WithoutToken(member.GetSwitchedBy(), token);
        if (path != member.GetSwitchedBy()) {
            member.SetSwitchedBy(path, false);
        }
    }
}

// Unlike bridging, this edits the link texts: a link may name several ids, and only this element's
// token is dropped while the others stay. The element's own link is cleared at the end, after the
// other chains have been rewritten.
void CircuitConnections::DetachFromSwitchingModuleLinks(CSituatieschemaObject& element) {
    const std::wstring token = element.GetIdPrefix();
    auto strip = [&](CSituatieschemaObject& x) { RemoveTokenFromChainPaths(x, token); };
    for (BoxData& box : view_.BoxPages) {
        for (ExternalElement& component : box.OtherComponents()) {
            strip(component);
        }
        for (CProtectObject& device : box.ProtectionDevices()) {
            strip(device);
        }
    }
    // Every situation page, the temporary one too.
    for (SituatieSchemaData& plan : view_.SituatieSchemaPages) {
        ForEachPlanAccessory(plan, strip);
        for (auto& inverter : plan.Inverters()) {
            strip(inverter);
        }
        for (auto& point : plan.LightPoints()) {
            strip(point);
        }
        for (auto& outlet : plan.Plugs()) {
            strip(outlet);
        }
        for (auto& appliance : plan.Machines()) {
            strip(appliance);
        }
    }
    for (SELVData& page : view_.SELVPages) {
        for (SELVElement& module : page.Modules()) {
            strip(module);
        }
    }
    element.SetSwitchedBy(L"", false);
}

// Picks the way out by how the member is linked. If its id stands inside the chain's link texts,
// the token is removed from all links and oldPath is not used; otherwise the member below takes
// oldPath. The position must be at least 1, because the link at position - 1 is written.
void CircuitConnections::RemoveChainMember(const Chain& chain, CSituatieschemaObject& member, std::int32_t position,
                                           const std::wstring& oldPath) {
    if (CQuorvantelixView::ChainPathsContainId(chain, member.GetIdPrefix())) {
        DetachFromSwitchingModuleLinks(member);
        return;
    }
    const std::wstring path = oldPath; // may be a member's own text
    // The member's own link is emptied only when it feeds a single element; others fed through it
    // still need that link to reach what lies above.
    if (view_.CountElementsFedBy(member.GetId(), false) == 1) {
        view_.SetChainLinks(chain, position, L"");
    }
    view_.SetChainLinks(chain, position - 1, path);
}

// Repeats an edit already made on the element's chain for the other light points of its circuit.
// Whether memberId is still in the element's chain tells the two cases apart: if it is, the others
// are linked to it as well, and if not, it is taken out of their chains. newPath is read only in
// the second case.
void CircuitConnections::PropagateChainChange(CSituatieschemaObject& element, std::int32_t memberId,
                                              const std::wstring& newPath) {
    Chain chain;
    view_.BuildConnectionChain(element, chain, false);
    const std::int32_t pos = PositionOf(chain, memberId, 1);
    std::vector<CQuorvantelixDraw*> points{&element};
    view_.ConfirmCircuitLightPointsChange(points, false);
    // The list starts with the element itself, so a size of one means there is no other point to
    // change.
    if (points.size() == 1) {
        return;
    }
    const std::wstring path = newPath;
    Chain other;
    for (std::size_t n = 1; n < points.size(); ++n) {
        auto* point = dynamic_cast<CSituatieschemaObject*>(points[n]);
        if (!point) {
            continue;
        }
        view_.BuildConnectionChain(*point, other, false);
        if (pos >= 0) {
            // Suppose L1 is linked to 12 and 12 to 7. The first member of the other chain that is
            // linked to "7_" then gets "12_", the link of the member below 12, and so hangs on 12
            // too. If that first match is 12 itself, the chain already passes through it and stays
            // as it is.
            const CSituatieschemaObject& kept = *chain[static_cast<std::size_t>(pos)];
            const std::wstring keptPath = kept.GetSwitchedBy();
            const std::wstring above = chain[static_cast<std::size_t>(pos - 1)]->GetSwitchedBy();
            for (CSituatieschemaObject* member : other) {
                if (member->GetSwitchedBy() == keptPath) {
                    if (member->GetId() != kept.GetId()) {
                        member->SetSwitchedBy(above, false);
                    }
                    break;
                }
            }
            continue;
        }
        const std::int32_t j = PositionOf(other, memberId, 1);
        if (j < 0) {
            continue;
        }
        CSituatieschemaObject& member = *other[static_cast<std::size_t>(j)];
        // Switching members may be named inside link texts, which RemoveChainMember looks for; the
        // others are simply bridged.
        if (member.IsSwitchingKind()) {
            RemoveChainMember(other, member, j, path);
        } else {
            RemoveFromChain(*point, memberId, true);
        }
    }
}

// Answers true when the switcher is not fed by the circuit that the element depends on. Which
// circuit that is depends on both: a 656 module has three candidates and one match is enough, a
// protection device is judged by the kind of switcher, and the rest go by their circuit reference.
bool CircuitConnections::IsOutsideCircuitFeed(CSituatieschemaObject& element, CSituatieschemaObject& switcher) {
    auto fedBy = [&](const std::wstring& name) { return view_.IsFedByCircuit(switcher.GetId(), name); };
    if (auto* module = dynamic_cast<SELVElement*>(&element); module && element.GetKindId() == 656) {
        if (fedBy(GetCircuitReference(module->GetExtraSupplyCircuit()))) {
            return false;
        }
        if (CSituatieschemaObject* source = view_.FindViaSource(*module);
            source && fedBy(source->GetCircuitReferenceText())) {
            return false;
        }
        return !fedBy(element.GetCircuitReferenceText());
    }
    if (!element.IsProtectionKind()) {
        return !fedBy(element.GetCircuitReferenceText());
    }
    std::int32_t kind = -1;
    CProtectObject* feeding = view_.GetFeedingProtectionDevice(element, kind);
    // With no feeding device, or one found with a kind other than 1, the switcher counts as
    // outside. The flag chooses between the feeding device's own circuit name and the circuit it
    // refers to.
    auto outsideFeedingDevice = [&](bool full) {
        if (kind != 1 || !feeding) {
            return true;
        }
        return !fedBy(full ? feeding->GetCircuitName() : feeding->GetCircuitReferenceText());
    };
    const std::wstring& circuit = element.GetCircuitName();
    if (switcher.IsExternalElementKind()) {
        // The box's own entry of the component (the switcher may be its contact).
        for (BoxData& box : view_.BoxPages) {
            for (ExternalElement& component : box.OtherComponents()) {
                if ((component.GetId() == switcher.GetId() || component.GetContact().GetId() == switcher.GetId()) &&
                    view_.IsOnCircuit(&component, circuit)) {
                    return false;
                }
            }
        }
        return outsideFeedingDevice(true);
    }
    if (auto* module = dynamic_cast<SELVElement*>(&switcher); module && switcher.IsSELVModuleKind()) {
        CSituatieschemaObject* boxDevice =
            view_.FindElementByName(GetCircuitReference(module->GetExtraSupplyCircuit()), 1);
        // Either supply of the module lying on the device's circuit is enough to count as inside;
        // only when both fail is the feeding device asked.
        if (view_.IsOnCircuit(boxDevice, circuit) || view_.IsOnCircuit(view_.FindViaSource(*module), circuit)) {
            return false;
        }
        return outsideFeedingDevice(true);
    }
    if (switcher.IsSwitchKind()) {
        return outsideFeedingDevice(false);
    }
    return !fedBy(element.GetCircuitReferenceText());
}

// Copies the device's installation date to the other protection devices on its circuit, in all
// boxes. The device itself is skipped.
void CircuitConnections::UpdateDevicesFedBy(CProtectObject& device) {
    const std::wstring period = device.GetInstallationDate();
    const std::wstring circuit = device.GetCircuitName();
    for (BoxData& box : view_.BoxPages) {
        for (CProtectObject& other : box.ProtectionDevices()) {
            if (&other != &device && view_.IsOnCircuit(&other, circuit)) {
                other.SetInstallationDate(period);
            }
        }
    }
}

// Moves a chain member past its neighbour by rewriting links, then gives elements outside the
// chain that hang at the same place the same change. A positive direction moves the chosen member
// down, which is done by moving the one below it up, so the rest of the code knows only one
// direction.
void CircuitConnections::ApplySeriesOrder(std::int32_t direction, CSituatieschemaObject& selected,
                                          CSituatieschemaObject& chosen) {
    Chain chain;
    view_.BuildConnectionChain(selected, chain, false);
    std::int32_t pos = PositionOf(chain, chosen.GetId(), 0);
    if (pos >= 0 && direction > 0) {
        // Down is the neighbour below moving up.
        pos = CQuorvantelixView::FindPreviousGroupIndex(chain, pos);
    }
    if (pos < 0) {
        return;
    }
    const std::size_t size = chain.size();
    CSituatieschemaObject& moved = *chain[static_cast<std::size_t>(pos)];
    const std::wstring c1 = moved.GetSwitchedBy();
    std::size_t up = static_cast<std::size_t>(pos) + 1;
    // Members with the same link form one group, so the search runs on to the first member with a
    // different link, here upwards and below downwards.
    while (up < size && chain[up]->GetSwitchedBy() == c1) {
        ++up;
    }
    std::int32_t down = pos - 1;
    while (down >= 0 && chain[static_cast<std::size_t>(down)]->GetSwitchedBy() == c1) {
        --down;
    }
    // Without a neighbour on both sides, or above the chain's end, nothing moves.
    if (up >= size || down < 0 || (up + 1 == size && CQuorvantelixView::IsChainEnd(*chain[up]))) {
        return;
    }
    // These are copies taken before the loop rewrites the links they come from. With L linked to
    // A, A to B and B to E, and A chosen, c1 is B's token, c3 is E's and c2 is A's.
    const std::int32_t upperId = chain[up]->GetId();
    const std::wstring c3 = chain[up]->GetSwitchedBy();
    const std::wstring c2 = chain[static_cast<std::size_t>(down)]->GetSwitchedBy();
    const std::wstring token = moved.GetIdPrefix();
    for (CSituatieschemaObject* member : chain) {
        member->ReplaceSwitchedBy(token, c1, c3, c2);
    }

    auto inChain = [&chain](const CSituatieschemaObject& x) { return PositionOf(chain, x.GetId(), 0) >= 0; };
    auto rewrite = [&](CSituatieschemaObject& x) {
        // An element with link c2 hangs where the lower neighbour hung, so it has to follow the
        // move. Chain members are left out because they are rewritten already, and one whose new
        // link now reads as c2 would be changed twice.
        if (x.GetSwitchedBy() == c2 && !inChain(x)) {
            x.ReplaceSwitchedBy(token, c1, c3, c2);
        }
    };
    // Circuit names stand between semicolons so that a search for ";A1;" does not hit ";A12;". The
    // selected light point's circuit is entered at once, because PropagateChainChange takes care
    // of its other points.
    std::wstring handled = L";";
    if (selected.IsLightPointKind()) {
        handled = L";" + selected.GetCircuitName() + L";";
        PropagateChainChange(selected, upperId, L"");
    }
    for (SituatieSchemaData& plan : view_.SituatieSchemaPages) {
        ForEachPlanAccessory(plan, rewrite);
        for (auto& inverter : plan.Inverters()) {
            rewrite(inverter);
        }
        for (auto& panel : plan.SolarPanels()) {
            rewrite(panel);
        }
        for (LightPoint& point : plan.LightPoints()) {
            if (inChain(point) || handled.find(L";" + point.GetCircuitName() + L";") != std::wstring::npos) {
                continue;
            }
            // The circuit is noted at its first point, so later points of the same circuit are not
            // handled again.
            handled += point.GetCircuitName() + L";";
            rewrite(point);
            // Only a light point whose chain passes the moved pair can have
            // circuit mates to take along; asking about any other circuit
            // would change nothing.
            if (view_.IsInConnectionChain(point, upperId)) {
                PropagateChainChange(point, upperId, L"");
            }
        }
        for (auto& outlet : plan.Plugs()) {
            rewrite(outlet);
        }
        for (auto& appliance : plan.Machines()) {
            rewrite(appliance);
        }
    }
    for (BoxData& box : view_.BoxPages) {
        for (ExternalElement& component : box.OtherComponents()) {
            rewrite(component);
        }
        for (CProtectObject& device : box.ProtectionDevices()) {
            rewrite(device);
        }
    }
    for (SELVData& page : view_.SELVPages) {
        for (SELVElement& module : page.Modules()) {
            if (module.GetKindId() == 656) {
                rewrite(module);
            }
        }
    }
    view_.BuildConnectionChain(selected, chain, false);
    // The early returns above change no link, so only a completed move marks the project as
    // unsaved.
    view_.ProjectSaved = false;
}
