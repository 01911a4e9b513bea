// The texts that say what an element switches or feeds, and what lies
// upstream of it, in the displayed form of component names; built from the
// connection chains.

#include "model/ElementGeneration.h"
#include "model/ExternalElement.h"
#include "model/Machine.h"
#include "model/SELVElement.h"
#include "model/SolarPanel.h"
#include "project/ComponentNames.h"
#include "view/view/CQuorvantelixView.h"

#include <algorithm>

namespace {

using Chain = std::vector<CSituatieschemaObject*>;

constexpr std::int32_t kInputModule = 656;
constexpr std::int32_t kController = 537;
constexpr std::int32_t kInternalDimmer = 813;
constexpr std::int32_t kResidualCurrentDevice = 430;

// The box components that stand in connection chains as their contact: not
// controllers and supplies, which chains hold as themselves, so that their
// own id is the one to look for.
bool IsSwitchingComponentKind(std::int32_t kind) {
    return kind == 533 || kind == 630 || (kind >= 635 && kind <= 637);
}

std::wstring WithoutLastCharacter(std::wstring text) {
    if (!text.empty()) {
        text.pop_back();
    }
    return text;
}

std::wstring DisplayedName(const std::wstring& circuit, bool namesOnly) {
    return namesOnly ? FormatCircuitNamesForDisplay(circuit) : FormatComponentReference(circuit);
}

// A home-automation input whose chain (already built) passes the element of
// the id: its designation and channel join the list, and a reference element
// in that chain's same group makes the answer parallel.
void ListInputIfItsChainPasses(const SELVElement& module, const Chain& chain, std::int32_t id, std::wstring& list,
                               std::int32_t& referenceId) {
    for (std::size_t i = 1; i < chain.size(); ++i) {
        if (chain[i]->GetId() != id) {
            continue;
        }
        InsertComponentNameSorted(list, module.GetCircuitName() + L"#" + module.GetChannelNumber() + L";");
        if (referenceId > 1) {
            const std::wstring& group = chain[i]->GetSwitchedBy();
            if (std::any_of(chain.begin(), chain.end(), [&](const CSituatieschemaObject* entry) {
                    return entry->GetId() == referenceId && entry->GetSwitchedBy() == group;
                })) {
                referenceId = 1;
            }
        }
        return;
    }
}

} // namespace

bool CQuorvantelixView::SwitchedThroughIndexAnswers() {
    if (!shortcutsUsed_) {
        return false;
    }
    // Told of what changed since, a made index answers again. The chains the
    // walk would build on its way are brought up to date as it builds them:
    // those that may have changed since they were built, no other being out
    // of date.
    if (!switchedThrough_.IsCurrent() && switchedThrough_.IsMade() && CatchUpWithElementNotes()) {
        RefreshStaleChains();
    }
    if (!switchedThrough_.IsCurrent()) {
        CatchUpWithElementNotes();
        ++upkeep_.switchedThroughIndexes;
        switchedThrough_.Make(SituatieSchemaPages, BoxPages, SELVPages);
        // The walk builds the chain of every element it reads, in its order;
        // so does the index once, so that later answers find the chains as the
        // walk would have left them, unless nothing has changed since every
        // chain was built anew. Building a chain changes no list and no text.
        if (chainsRebuiltAt_ != std::pair{ElementGeneration(), LinkGeneration()}) {
            Chain chain;
            for (const SwitchedThroughIndex::Stop& stop : switchedThrough_.Stops()) {
                using Role = SwitchedThroughIndex::Role;
                if (!stop.element || stop.role == Role::Controller || stop.role == Role::Dimmer ||
                    (stop.role == Role::Input &&
                     static_cast<SELVElement*>(stop.element)->GetInputType() == SELVElement::kVoltageFree)) {
                    continue;
                }
                BuildConnectionChain(*stop.element, chain, false);
            }
        }
    }
    return switchedThrough_.IsCurrent();
}

CSituatieschemaObject* CQuorvantelixView::FindSwitchingModule(std::int32_t id, std::wstring& text, bool firstOnly,
                                                              bool namesOnly, std::int32_t& kind,
                                                              std::int32_t& referenceId) {
    if (!SwitchedThroughIndexAnswers()) {
        return WalkForSwitchingModule(id, text, firstOnly, namesOnly, kind, referenceId);
    }
    using Role = SwitchedThroughIndex::Role;
    CSituatieschemaObject* e = FindElementById(id);
    // An id that names nothing switches nothing.
    if (!e) {
        text.clear();
        kind = 1;
        return nullptr;
    }
    if (auto* component = dynamic_cast<ExternalElement*>(e); component && IsSwitchingComponentKind(e->GetKindId())) {
        e = &component->GetContact();
        id = e->GetId();
    }
    std::wstring list;
    Chain chain;
    // The walk's reads, in its order, but only of the elements that may
    // answer; each step as the walk takes it.
    auto foundFirst = [&](std::int32_t foundKind) {
        if (!firstOnly || list.empty()) {
            return false;
        }
        text = WithoutLastCharacter(list);
        kind = foundKind;
        return true;
    };
    auto listed = [&](CSituatieschemaObject& element) {
        AddIfSwitchedThrough(element, id, list, namesOnly, referenceId);
        return foundFirst(1);
    };
    auto listedInput = [&](SELVElement& module) {
        BuildConnectionChain(module, chain, false);
        ListInputIfItsChainPasses(module, chain, id, list, referenceId);
        return foundFirst(1);
    };
    const std::vector<SwitchedThroughIndex::Stop>& stops = switchedThrough_.Stops();
    auto boxAt = [&](std::int32_t page) -> BoxData& { return *std::next(BoxPages.begin(), page); };

    if (e->GetSwitchedBy().empty()) {
        // A top element, such as a voltage-free contact: only the inputs that read it.
        for (const std::int32_t position : switchedThrough_.Inputs()) {
            auto& module = static_cast<SELVElement&>(*stops[static_cast<std::size_t>(position)].element);
            if (module.GetInputType() == SELVElement::kVoltageFree && listedInput(module)) {
                return &module;
            }
        }
    } else {
        text.clear();
        // Borrowed for the question, so that a question asked on the way makes its own.
        std::vector<std::int32_t> positions;
        positions.swap(switchedThroughStops_);
        struct GiveBack {
            std::vector<std::int32_t>& from;
            std::vector<std::int32_t>& to;
            ~GiveBack() { to.swap(from); }
        } giveBack{positions, switchedThroughStops_};
        switchedThrough_.Visit(id, positions);
        const bool pushButton = e->GetTypeName() == L"Drukknop";
        // The plan whose appliances, and whose solar panels, are being read.
        std::int32_t machinesPlan = -1;
        bool plugged = false;
        std::int32_t panelsPlan = -1;
        bool panelsRead = false;
        auto leaveMachines = [&] {
            // An appliance found first, plugged into a socket outlet, is marked ";;".
            if (plugged && !list.empty()) {
                list += L";;";
            }
            machinesPlan = -1;
        };
        auto leavePanels = [&] {
            if (panelsRead && !list.empty()) {
                kind = 4;
            }
            panelsPlan = -1;
        };
        for (const std::int32_t position : positions) {
            const SwitchedThroughIndex::Stop& stop = stops[static_cast<std::size_t>(position)];
            if (machinesPlan != -1 && (stop.role != Role::Machine || stop.page != machinesPlan)) {
                leaveMachines();
            }
            if (panelsPlan != -1 && (stop.role != Role::SolarPanel || stop.page != panelsPlan)) {
                leavePanels();
            }
            switch (stop.role) {
            case Role::Controller: {
                BuildConnectionChain(*e, chain, false);
                for (std::size_t i = 1; i < chain.size(); ++i) {
                    if (chain[i]->GetId() == stop.element->GetId()) {
                        text = DisplayedName(chain[i]->GetCircuitName(), namesOnly);
                        kind = 3;
                        return stop.element;
                    }
                }
                break;
            }
            case Role::Dimmer: {
                if (!pushButton) {
                    break;
                }
                BuildConnectionChain(*e, chain, false);
                if (chain.size() == 2 && chain[1]->GetId() == stop.element->GetId()) {
                    const BoxData& box = boxAt(stop.page);
                    const std::wstring& letter = box.GetIdentification();
                    if (namesOnly) {
                        text = box.GetName() + L":" + stop.element->GetLabel();
                    } else if (letter != L"A") {
                        text = letter + L":" + stop.element->GetLabel();
                    } else {
                        text = stop.element->GetLabel();
                    }
                    kind = 2;
                    return stop.element;
                }
                break;
            }
            case Role::Input: {
                auto& module = static_cast<SELVElement&>(*stop.element);
                if (module.GetInputType() != SELVElement::kVoltageFree && listedInput(module)) {
                    return &module;
                }
                break;
            }
            case Role::Machine: {
                if (machinesPlan == -1) {
                    machinesPlan = stop.page;
                    plugged = list.empty();
                }
                auto& machine = static_cast<Machine&>(*stop.element);
                const bool wasEmpty = list.empty();
                AddIfSwitchedThrough(machine, id, list, namesOnly, referenceId);
                if (plugged && wasEmpty && !list.empty()) {
                    plugged = machine.IsPluggedInto(nullptr);
                }
                if (firstOnly && !list.empty()) {
                    text = WithoutLastCharacter(list) + (plugged ? L";;" : L"");
                    kind = 1;
                    return &machine;
                }
                break;
            }
            case Role::SolarPanel: {
                // Solar panels count only when nothing else switches through the element.
                if (panelsPlan == -1) {
                    panelsPlan = stop.page;
                    panelsRead = list.empty() || kind == 4;
                }
                if (panelsRead) {
                    AddIfSwitchedThrough(*stop.element, id, list, namesOnly, referenceId);
                    if (foundFirst(4)) {
                        return stop.element;
                    }
                }
                break;
            }
            case Role::Component:
            case Role::Device:
            case Role::Plug:
            case Role::LightPoint:
            case Role::Accessory:
            case Role::Switch:
                if (listed(*stop.element)) {
                    return stop.element;
                }
                break;
            }
        }
        if (machinesPlan != -1) {
            leaveMachines();
        }
        if (panelsPlan != -1) {
            leavePanels();
        }
    }
    list = WithoutLastCharacter(list);
    if (referenceId == 1) {
        list = L"Parallel:" + list;
    }
    text = list;
    if (kind != 4) {
        kind = 1;
    }
    return nullptr;
}

CSituatieschemaObject* CQuorvantelixView::WalkForSwitchingModule(std::int32_t id, std::wstring& text, bool firstOnly,
                                                                 bool namesOnly, std::int32_t& kind,
                                                                 std::int32_t& referenceId) {
    CSituatieschemaObject* e = FindElementById(id);
    // An id that names nothing switches nothing.
    if (!e) {
        text.clear();
        kind = 1;
        return nullptr;
    }
    if (auto* component = dynamic_cast<ExternalElement*>(e); component && IsSwitchingComponentKind(e->GetKindId())) {
        e = &component->GetContact();
        id = e->GetId();
    }
    std::wstring list;
    Chain chain;
    // The first-only exit once something was listed.
    auto foundFirst = [&](std::int32_t foundKind) {
        if (!firstOnly || list.empty()) {
            return false;
        }
        text = WithoutLastCharacter(list);
        kind = foundKind;
        return true;
    };
    auto listed = [&](CSituatieschemaObject& element) {
        AddIfSwitchedThrough(element, id, list, namesOnly, referenceId);
        return foundFirst(1);
    };
    // A home-automation input whose chain passes the element: its designation and channel.
    auto listedInput = [&](SELVElement& module) {
        BuildConnectionChain(module, chain, false);
        ListInputIfItsChainPasses(module, chain, id, list, referenceId);
        return foundFirst(1);
    };
    auto inputs = [&](bool voltageFree) -> CSituatieschemaObject* {
        for (SELVData& page : SELVPages) {
            for (SELVElement& module : page.Modules()) {
                const bool free = module.GetInputType() == SELVElement::kVoltageFree;
                if (module.GetKindId() == kInputModule && free == voltageFree && listedInput(module)) {
                    return &module;
                }
            }
        }
        return nullptr;
    };

    if (e->GetSwitchedBy().empty()) {
        // A top element, such as a voltage-free contact: only the inputs that read it.
        if (CSituatieschemaObject* found = inputs(true)) {
            return found;
        }
    } else {
        text.clear();
        for (BoxData& box : BoxPages) {
            for (ExternalElement& component : box.OtherComponents()) {
                if (component.GetKindId() == kController) {
                    BuildConnectionChain(*e, chain, false);
                    for (std::size_t i = 1; i < chain.size(); ++i) {
                        if (chain[i]->GetId() == component.GetId()) {
                            text = DisplayedName(chain[i]->GetCircuitName(), namesOnly);
                            kind = 3;
                            return &component;
                        }
                    }
                } else if (listed(component)) {
                    return &component;
                }
            }
            for (CProtectObject& device : box.ProtectionDevices()) {
                if (listed(device)) {
                    return &device;
                }
            }
            if (e->GetTypeName() == L"Drukknop") {
                for (Switch& dimmer : box.Switches()) {
                    if (dimmer.GetKindId() != kInternalDimmer) {
                        continue;
                    }
                    BuildConnectionChain(*e, chain, false);
                    if (chain.size() == 2 && chain[1]->GetId() == dimmer.GetId()) {
                        const std::wstring& letter = box.GetIdentification();
                        if (namesOnly) {
                            text = box.GetName() + L":" + dimmer.GetLabel();
                        } else if (letter != L"A") {
                            text = letter + L":" + dimmer.GetLabel();
                        } else {
                            text = dimmer.GetLabel();
                        }
                        kind = 2;
                        return &dimmer;
                    }
                }
            }
        }
        if (CSituatieschemaObject* found = inputs(false)) {
            return found;
        }
        for (SituatieSchemaData& plan : SituatieSchemaPages) {
            for (Plug& plug : plan.Plugs()) {
                if (listed(plug)) {
                    return &plug;
                }
            }
            for (LightPoint& light : plan.LightPoints()) {
                if (listed(light)) {
                    return &light;
                }
            }
            // An appliance found first, plugged into a socket outlet, is marked ";;".
            bool plugged = list.empty();
            for (Machine& machine : plan.Machines()) {
                const bool wasEmpty = list.empty();
                AddIfSwitchedThrough(machine, id, list, namesOnly, referenceId);
                if (plugged && wasEmpty && !list.empty()) {
                    plugged = machine.IsPluggedInto(nullptr);
                }
                if (firstOnly && !list.empty()) {
                    text = WithoutLastCharacter(list) + (plugged ? L";;" : L"");
                    kind = 1;
                    return &machine;
                }
            }
            if (plugged && !list.empty()) {
                list += L";;";
            }
            for (Accessory& accessory : plan.Accessories()) {
                const std::int32_t accessoryKind = accessory.GetKindId();
                if (accessoryKind != 796 && accessoryKind != 534 && accessoryKind != 845 && listed(accessory)) {
                    return &accessory;
                }
            }
            for (Switch& element : plan.Switches()) {
                if (listed(element)) {
                    return &element;
                }
            }
            // Solar panels count only when nothing else switches through the element.
            if (list.empty() || kind == 4) {
                for (SolarPanel& panel : plan.SolarPanels()) {
                    AddIfSwitchedThrough(panel, id, list, namesOnly, referenceId);
                    if (foundFirst(4)) {
                        return &panel;
                    }
                }
                if (!list.empty()) {
                    kind = 4;
                }
            }
        }
    }
    list = WithoutLastCharacter(list);
    if (referenceId == 1) {
        list = L"Parallel:" + list;
    }
    text = list;
    if (kind != 4) {
        kind = 1;
    }
    return nullptr;
}

void CQuorvantelixView::AppendUpstreamPathText(bool includeAll, CSituatieschemaObject& element, std::wstring& text) {
    text += FormatCircuitNamesForDisplay(element.GetCircuitName());
    element.AppendLabel(text, true);
    // Each step goes to the chain end upstream of the last; an element met
    // before (switched-by texts that lead round in a cycle) ends the walk.
    std::vector<const CSituatieschemaObject*> passed{&element};
    const ConnectionChain* chain = &element.GetConnectionChain();
    while (chain->size() > 1 && !chain->back()->IsAccessoryKind()) {
        CSituatieschemaObject& end = *chain->back();
        if (std::find(passed.begin(), passed.end(), &end) != passed.end()) {
            break;
        }
        passed.push_back(&end);
        // Behind a time switch other than the selection the path is not written.
        if (includeAll || OnQueryTimeSwitchInChain(end) == 0) {
            text += end.GetKindId() == kResidualCurrentDevice ? end.GetCircuitName()
                                                              : FormatCircuitNamesForDisplay(end.GetCircuitName());
            end.AppendLabel(text, true);
        }
        chain = &end.GetConnectionChain();
    }
}
