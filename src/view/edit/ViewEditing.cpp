// The editing operations of the view that the connecting, switching and
// naming code calls: light points taken along with their circuit, switches
// put in parallel or in series, what is switched through an element, meters
// and bus modules released, names in use and the labels of new elements.

#include "common/QuestionCatalogue.h"
#include "model/Accessory.h"
#include "model/SolarPanel.h"
#include "model/Switch.h"
#include "project/ComponentNames.h"
#include "view/view/CQuorvantelixView.h"

#include <algorithm>
#include <string>

namespace {

using Chain = std::vector<CSituatieschemaObject*>;

constexpr wchar_t kViewContext[] = L"CQuorvantelixView";
constexpr std::int32_t kLightPointsQuestion = 7;
constexpr std::int32_t kBusReleaseQuestion = 17;
constexpr std::int32_t kInputModule = 656;

// Whether the id token stands in the switched-by text: at its start or after
// a "_", so that 2_ is never found inside 12_.
bool HoldsToken(const std::wstring& text, const std::wstring& token) {
    return text.starts_with(token) || text.find(L"_" + token) != std::wstring::npos;
}

// Whether the ';'-ended entry is already one of the list's entries.
bool HoldsEntry(const std::wstring& list, const std::wstring& entry) {
    return list.starts_with(entry) || list.find(L";" + entry) != std::wstring::npos;
}

std::int32_t PositionOfId(const Chain& chain, std::int32_t id, std::size_t from) {
    for (std::size_t i = from; i < chain.size(); ++i) {
        if (chain[i]->GetId() == id) {
            return static_cast<std::int32_t>(i);
        }
    }
    return -1;
}

// The position of the chain whose text lists the twin's group, where the
// added switch joins it; -1 when the chain does not pass the twin, or already
// holds the added switch upstream.
std::int32_t FindGroupPositionForParallel(const Chain& chain, std::int32_t twinId, std::int32_t addedId) {
    for (std::size_t i = 1; i < chain.size(); ++i) {
        if (chain[i]->GetId() == addedId) {
            return -1;
        }
        if (chain[i]->GetId() == twinId) {
            if (PositionOfId(chain, addedId, i + 1) != -1) {
                return -1;
            }
            return CQuorvantelixView::FindPreviousGroupIndex(chain, static_cast<std::int32_t>(i));
        }
    }
    return -1;
}

void SetSwitchedByOf(CSituatieschemaObject& element, const std::wstring& text) {
    element.SetSwitchedBy(text, element.NeedsSwitchRefresh());
}

} // namespace

void CQuorvantelixView::SetConnections(ViewConnections* connections) {
    connections_ = connections ? connections : &noConnections_;
}

void CQuorvantelixView::ConfirmCircuitLightPointsChange(std::vector<CQuorvantelixDraw*>& elements, bool silent) {
    // A lone temporary page is no situation plan.
    if (SituatieSchemaPages.empty() ||
        (SituatieSchemaPages.size() == 1 && SituatieSchemaPages.front().IsAccessoryTempPage())) {
        return;
    }
    auto listed = [&elements](std::int32_t id) {
        return std::any_of(elements.begin(), elements.end(), [id](CQuorvantelixDraw* e) { return e->GetId() == id; });
    };
    auto circuitOf = [](CQuorvantelixDraw* e) {
        auto* member = dynamic_cast<CSituatieschemaObject*>(e);
        return member ? member->GetCircuitName() : std::wstring{};
    };
    // Appends the light points of the circuit not listed yet; the first one
    // found asks for the whole circuit, and No leaves it out.
    auto takeAlong = [&](const std::wstring& circuit) {
        bool asked = silent;
        for (SituatieSchemaData& plan : SituatieSchemaPages) {
            for (LightPoint& p : plan.LightPoints()) {
                if (p.GetCircuitName() != circuit || listed(p.GetId())) {
                    continue;
                }
                if (!asked) {
                    asked = true;
                    if (AskQuestion(kViewContext, kLightPointsQuestion, circuit) != platform::Answer::Yes) {
                        return;
                    }
                }
                elements.push_back(&p);
            }
        }
    };
    // The members appended here are not handled themselves.
    const std::size_t n = elements.size();
    for (std::size_t i = 0; i < n; ++i) {
        CQuorvantelixDraw* e = elements[i];
        const std::wstring circuit = circuitOf(e);
        if (!e->IsLightPointKind() || circuit.empty()) {
            continue;
        }
        const auto before = elements.begin() + static_cast<std::ptrdiff_t>(i);
        if (!silent && std::any_of(elements.begin(), before,
                                   [&](CQuorvantelixDraw* earlier) { return circuitOf(earlier) == circuit; })) {
            continue;
        }
        takeAlong(circuit);
    }
}

void CQuorvantelixView::LinkInParallelInChain(CSituatieschemaObject& element, CSituatieschemaObject& twin,
                                              CSituatieschemaObject& added) {
    Chain chain;
    BuildConnectionChain(element, chain, false);
    const std::int32_t group = FindGroupPositionForParallel(chain, twin.GetId(), added.GetId());
    if (group < 0) {
        return;
    }
    // The entry switched by the twin's group is now also switched by the added switch.
    const std::wstring text = chain[static_cast<std::size_t>(group)]->GetSwitchedBy() + added.GetIdPrefix();
    SetChainLinks(chain, group, text);
    SetSwitchedByOf(added, twin.GetSwitchedBy());
}

void CQuorvantelixView::AddSwitchInParallel(CSituatieschemaObject& twin, CSituatieschemaObject& added) {
    auto link = [&](CSituatieschemaObject& element) { LinkInParallelInChain(element, twin, added); };
    for (BoxData& box : BoxPages) {
        for (ExternalElement& component : box.OtherComponents()) {
            link(component);
        }
        for (CProtectObject& device : box.ProtectionDevices()) {
            link(device);
        }
    }
    const std::wstring token = added.GetIdPrefix();
    std::wstring circuitsDone = L";";
    Chain chain;
    for (SituatieSchemaData& plan : SituatieSchemaPages) {
        for (Accessory& accessory : plan.Accessories()) {
            const std::int32_t kind = accessory.GetKindId();
            if (kind != 796 && kind != 534 && kind != 845) {
                link(accessory);
            }
        }
        for (Switch& element : plan.Switches()) {
            link(element);
        }
        // The light points of one circuit share their chain above the group:
        // the first one links it, the others only join the group.
        for (LightPoint& light : plan.LightPoints()) {
            const std::wstring entry = light.GetCircuitName() + L";";
            if (circuitsDone.find(L";" + entry) == std::wstring::npos) {
                circuitsDone += entry;
                link(light);
                continue;
            }
            BuildConnectionChain(light, chain, false);
            const std::int32_t group = FindGroupPositionForParallel(chain, twin.GetId(), added.GetId());
            if (group < 0) {
                continue;
            }
            CSituatieschemaObject& at = *chain[static_cast<std::size_t>(group)];
            // A token already in the group is not listed twice.
            if (!HoldsToken(at.GetSwitchedBy(), token)) {
                SetSwitchedByOf(at, at.GetSwitchedBy() + token);
            }
        }
        for (Plug& plug : plan.Plugs()) {
            link(plug);
        }
        for (Machine& machine : plan.Machines()) {
            link(machine);
        }
    }
    for (SELVData& page : SELVPages) {
        for (SELVElement& module : page.Modules()) {
            if (module.GetKindId() == kInputModule) {
                link(module);
            }
        }
    }
}

void CQuorvantelixView::InsertSwitchInSeries(const std::vector<CSituatieschemaObject*>& switchedChain,
                                             const std::vector<CSituatieschemaObject*>& newChain) {
    if (switchedChain.empty() || newChain.empty()) {
        return;
    }
    CSituatieschemaObject& added = *newChain.front();
    std::int32_t position = -3;
    if (added.IsManualSwitchKind()) {
        if (const auto* asSwitch = dynamic_cast<const Switch*>(&added)) {
            position = asSwitch->IsTwoWayKind() ? -1 : (asSwitch->IsCrossKind() ? -2 : -3);
        }
    }
    FindSeriesPositionForSwitch(switchedChain, position, -1);
    // The new switch goes in above the entry before its place.
    if (position < 1 || static_cast<std::size_t>(position) > switchedChain.size()) {
        return;
    }
    const std::size_t below = static_cast<std::size_t>(position) - 1;
    const std::wstring feed = switchedChain[below]->GetSwitchedBy();
    SetChainLinks(newChain, 0, feed);
    SetChainLinks(switchedChain, position - 1, added.GetIdPrefix());
}

bool CQuorvantelixView::AddIfSwitchedThrough(CSituatieschemaObject& element, std::int32_t id, std::wstring& list,
                                             bool namesOnly, std::int32_t& referenceId) {
    Chain chain;
    BuildConnectionChain(element, chain, false);
    const std::int32_t found = PositionOfId(chain, id, 1);
    if (found == -1) {
        return false;
    }
    const std::wstring& circuit = element.GetCircuitName();
    std::wstring name = namesOnly ? FormatCircuitNamesForDisplay(circuit) : FormatComponentReference(circuit);
    // A panel is named by its inverter and its string.
    if (const auto* panel = dynamic_cast<const SolarPanel*>(&element); panel && element.GetKindId() == -8) {
        name += L"_" + panel->GetPvString();
    }
    name += L";";
    if (!HoldsEntry(list, name)) {
        InsertComponentNameSorted(list, name);
    }
    if (referenceId > 1) {
        const std::wstring& group = chain[static_cast<std::size_t>(found)]->GetSwitchedBy();
        for (const CSituatieschemaObject* entry : chain) {
            if (entry->GetId() == referenceId && entry->GetSwitchedBy() == group) {
                referenceId = 1;
                break;
            }
        }
    }
    return true;
}

bool CQuorvantelixView::ReleaseIfUnused(Accessory& accessory) {
    if (CountElementsFedBy(accessory.GetId(), true) > 0) {
        return false;
    }
    if (accessory.GetStart().x == -1 || accessory.GetTypeName() == L"kWh Teller") {
        return true;
    }
    accessory.SetCircuitName(L"", false);
    accessory.SetLabel(L"", false);
    accessory.SetOption(L"");
    accessory.SetSwitchedBy(L"", false);
    return false;
}

bool CQuorvantelixView::ReleaseModulesOnBus(const std::wstring& busName) {
    // No module is on the bus of no name: an empty via reference means "not connected".
    if (busName.empty()) {
        return true;
    }
    bool asked = false;
    for (SELVData& page : SELVPages) {
        for (SELVElement& module : page.Modules()) {
            if (module.GetChannelNumber() != L"1" || module.GetConnectedTo() != busName) {
                continue;
            }
            if (!asked) {
                asked = true;
                if (AskQuestion(kViewContext, kBusReleaseQuestion, L"") != platform::Answer::Yes) {
                    return false;
                }
            }
            Connections().UpdateModuleSupplyLinks(module, nullptr);
        }
    }
    for (SELVData& page : SELVPages) {
        for (SELVElement& module : page.Modules()) {
            if (module.GetKindId() == kInputModule && module.GetSupplyText() == busName) {
                Connections().DisconnectElement(module);
            }
        }
    }
    return true;
}

bool CQuorvantelixView::IsNameReferenced(const std::wstring& name) {
    if (name.empty()) {
        return false;
    }
    for (const SELVData& page : SELVPages) {
        for (const SELVElement& module : page.Modules()) {
            if (module.GetConnectedTo() == name) {
                return true;
            }
        }
    }
    for (const SituatieSchemaData& plan : SituatieSchemaPages) {
        for (const Accessory& accessory : plan.Accessories()) {
            if (accessory.GetLinkedName() == name) {
                return true;
            }
        }
    }
    return false;
}

void CQuorvantelixView::NameNewJunctionBox(Accessory& junctionBox) {
    std::int32_t number = 1;
    for (const SituatieSchemaData& plan : SituatieSchemaPages) {
        number = std::max(number, plan.NextJunctionBoxNumber());
    }
    junctionBox.SetLabel(L"AFT" + std::to_wstring(number), false);
}

void CQuorvantelixView::NameNewBoxSwitch(Switch& boxSwitch) {
    NumberNewBoxSwitch(boxSwitch);
}

bool CQuorvantelixView::RotateTextElement(double angle, CQuorvantelixDraw& element, bool markChanged) {
    return Connections().RotateTextElement(angle, element, markChanged);
}
