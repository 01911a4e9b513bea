// Connection chains: built by following switched-by texts upstream, cached
// in the element, revalidated from the texts and ids of the stored entries
// alone (never by searching the pages).

#include "model/ElementGeneration.h"
#include "model/ExternalElement.h"
#include "view/circuits/ChainText.h"
#include "view/view/CQuorvantelixView.h"

#include <algorithm>

using view_detail::CountTokens;
using view_detail::TakeToken;

namespace {

using Chain = std::vector<CSituatieschemaObject*>;

bool Contains(const Chain& chain, const CSituatieschemaObject* element) {
    return std::find(chain.begin(), chain.end(), element) != chain.end();
}

// Every element that carries a connection chain, page kind by page kind:
// situation plans, boxes (an other component's contact too), home-automation pages.
template <typename Visit> void ForEachChainElement(CQuorvantelixView& view, Visit&& visit) {
    for (SituatieSchemaData& plan : view.SituatieSchemaPages) {
        for (Plug& e : plan.Plugs())
            visit(e);
        for (LightPoint& e : plan.LightPoints())
            visit(e);
        for (Machine& e : plan.Machines())
            visit(e);
        for (Switch& e : plan.Switches())
            visit(e);
        for (Accessory& e : plan.Accessories())
            visit(e);
        for (Omvormer& e : plan.Inverters())
            visit(e);
        for (Alarm& e : plan.Alarms())
            visit(e);
        for (SolarPanel& e : plan.SolarPanels())
            visit(e);
    }
    for (BoxData& box : view.BoxPages) {
        for (CProtectObject& e : box.ProtectionDevices())
            visit(e);
        for (ExternalElement& e : box.OtherComponents()) {
            visit(e);
            visit(e.GetContact());
        }
        for (Switch& e : box.Switches())
            visit(e);
    }
    for (SELVData& page : view.SELVPages) {
        for (SELVElement& e : page.Modules())
            visit(e);
        for (ExternalElement& e : page.Supplies())
            visit(e);
    }
}

} // namespace

bool CQuorvantelixView::ElementIdIndexAnswers() {
    if (!shortcutsUsed_) {
        return false;
    }
    if (!elementIds_.IsCurrent() && elementIds_.NoteWalk()) {
        elementIds_.Make(SituatieSchemaPages, BoxPages, SELVPages);
    }
    return elementIds_.IsCurrent();
}

CSituatieschemaObject* CQuorvantelixView::FindChainMember(std::int32_t id) {
    if (ElementIdIndexAnswers()) {
        const ElementIdIndex::Entry* entry = elementIds_.Find(id);
        return entry ? entry->member : nullptr;
    }
    return WalkForChainMember(id);
}

CSituatieschemaObject* CQuorvantelixView::WalkForChainMember(std::int32_t id) {
    for (SituatieSchemaData& plan : SituatieSchemaPages) {
        if (CSituatieschemaObject* found = plan.FindChainElementById(id)) {
            return found;
        }
    }
    for (BoxData& box : BoxPages) {
        if (CSituatieschemaObject* found = box.GetElementById(id)) {
            // A switching component stands in chains as the contact it embeds.
            auto* component = dynamic_cast<ExternalElement*>(found);
            if (component && component->GetKindId() != 537 && component->GetKindId() != 540 &&
                component->GetKindId() != 648) {
                return &component->GetContact();
            }
            return found;
        }
    }
    for (SELVData& page : SELVPages) {
        if (CBoxObject* found = page.GetElementById(id)) {
            return found;
        }
    }
    return nullptr;
}

void CQuorvantelixView::BuildConnectionChain(CSituatieschemaObject& element, Chain& chain, bool force) {
    if (!force && IsChainCacheValid(element)) {
        chain = element.GetConnectionChain();
        return;
    }
    chain.clear();
    chain.push_back(&element);
    // The walk goes on from the last entry appended. An element that comes up
    // again (switched-by texts that lead round in a cycle) ends it: the chain
    // then stays incomplete, like one whose last id names nothing.
    std::wstring_view text = element.GetSwitchedBy();
    while (!text.empty()) {
        bool found = false;
        while (!text.empty()) {
            const std::int32_t id = TakeToken(text);
            found = false;
            CSituatieschemaObject* member = FindChainMember(id);
            if (member && Contains(chain, member)) {
                text = {};
                break;
            }
            if (member) {
                chain.push_back(member);
                found = true;
            }
        }
        if (!found || IsChainCompleteFor(element, chain)) {
            break;
        }
        text = chain.back()->GetSwitchedBy();
    }
    element.SetConnectionChain(chain);
}

bool CQuorvantelixView::IsChainCacheValid(CSituatieschemaObject& element) {
    const Chain& chain = element.GetConnectionChain();
    const std::size_t n = chain.size();
    if (n == 0) {
        return false;
    }
    if (n == 1) {
        return element.GetSwitchedBy().empty();
    }
    // Every new text along the chain accounts for as many entries as it has tokens.
    std::size_t count = 1;
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const std::wstring& text = chain[i]->GetSwitchedBy();
        if (text.empty()) {
            break;
        }
        if (chain[i + 1]->GetSwitchedBy() != text) {
            count += static_cast<std::size_t>(CountTokens(text));
        }
    }
    if (count != n) {
        return false;
    }
    // Each text's tokens name the entries that follow it.
    for (std::size_t d = 0; d + 1 < n;) {
        std::wstring_view text = chain[d]->GetSwitchedBy();
        const auto k = static_cast<std::size_t>(CountTokens(text));
        if (d + k > n - 1) {
            return false;
        }
        while (!text.empty()) {
            const std::int32_t id = TakeToken(text);
            bool named = false;
            for (std::size_t j = d + 1; j <= d + k; ++j) {
                named = named || chain[j]->GetId() == id;
            }
            if (!named) {
                return false;
            }
        }
        d += k >= 2 ? k : 1;
    }
    // A voltage-free input is switched by contacts alone and reaches no device.
    if (element.GetKindId() == 656) {
        const auto* module = dynamic_cast<const SELVElement*>(&element);
        if (module && module->GetInputType() == SELVElement::kVoltageFree) {
            return std::all_of(chain.begin() + 1, chain.end(),
                               [](const CSituatieschemaObject* entry) { return entry->IsSwitchingKind(); });
        }
    }
    return IsChainComplete(element);
}

std::int32_t CQuorvantelixView::CountElementsFedBy(std::int32_t id, bool stopAtOne) {
    std::int32_t count = 0;
    const std::int32_t cap = stopAtOne ? 1 : 2;
    std::wstring panels = L";";
    std::wstring lights = L";";
    auto fed = [&](CSituatieschemaObject& element) { return IsInConnectionChain(element, id); };
    for (SituatieSchemaData& plan : SituatieSchemaPages) {
        for (Accessory& accessory : plan.Accessories()) {
            const std::int32_t kind = accessory.GetKindId();
            if (kind != 796 && kind != 534 && kind != 845 && fed(accessory) && ++count >= cap) {
                return count;
            }
        }
        for (Switch& element : plan.Switches()) {
            if (fed(element) && ++count >= cap) {
                return count;
            }
        }
        // Solar panels count once per circuit and string, light points once per circuit.
        for (SolarPanel& panel : plan.SolarPanels()) {
            const std::wstring key = panel.GetCircuitName() + L"." + panel.GetPvString() + L";";
            if (panels.find(L";" + key) == std::wstring::npos && fed(panel)) {
                panels += key;
                if (++count >= cap) {
                    return count;
                }
            }
        }
        for (LightPoint& light : plan.LightPoints()) {
            const std::wstring key = light.GetCircuitName() + L";";
            if (lights.find(L";" + key) == std::wstring::npos && fed(light)) {
                lights += key;
                if (++count >= cap) {
                    return count;
                }
            }
        }
        for (Plug& element : plan.Plugs()) {
            if (fed(element) && ++count >= cap) {
                return count;
            }
        }
        for (Machine& element : plan.Machines()) {
            if (fed(element) && ++count >= cap) {
                return count;
            }
        }
    }
    for (BoxData& box : BoxPages) {
        for (ExternalElement& element : box.OtherComponents()) {
            if (fed(element) && ++count >= cap) {
                return count;
            }
        }
        for (CProtectObject& element : box.ProtectionDevices()) {
            if (fed(element) && ++count >= cap) {
                return count;
            }
        }
    }
    for (SELVData& page : SELVPages) {
        for (SELVElement& module : page.Modules()) {
            if (module.GetKindId() == 656 && fed(module) && ++count >= cap) {
                return count;
            }
        }
        for (ExternalElement& supply : page.Supplies()) {
            if (fed(supply) && ++count >= cap) {
                return count;
            }
        }
    }
    return count;
}

void CQuorvantelixView::SetChainLinks(const Chain& chain, std::int32_t position, const std::wstring& text) {
    if (position < 0 || static_cast<std::size_t>(position) >= chain.size()) {
        return;
    }
    CSituatieschemaObject& at = *chain[static_cast<std::size_t>(position)];
    // A copy: the setters below change the entry it was read from.
    const std::wstring old = at.GetSwitchedBy();
    if (old.empty()) {
        at.SetSwitchedBy(text, at.NeedsSwitchRefresh());
        return;
    }
    // The last entry, the chain's end, keeps its text.
    for (std::size_t j = 0; j + 1 < chain.size(); ++j) {
        CSituatieschemaObject& entry = *chain[j];
        if (entry.GetSwitchedBy() == old) {
            entry.SetSwitchedBy(text, entry.NeedsSwitchRefresh());
        } else if (entry.GetSwitchedBy() == text && CountElementsFedBy(entry.GetId(), true) == 0) {
            entry.SetSwitchedBy(std::wstring{}, entry.NeedsSwitchRefresh());
        }
    }
}

std::int32_t CQuorvantelixView::CountCommonChainTail(const Chain& a, const Chain& b) {
    std::size_t k = 0;
    while (k < a.size() && k < b.size() && a[a.size() - 1 - k]->GetId() == b[b.size() - 1 - k]->GetId()) {
        ++k;
    }
    return static_cast<std::int32_t>(k);
}

std::int32_t CQuorvantelixView::FindPreviousGroupIndex(const Chain& chain, std::int32_t position) {
    if (position <= 0 || static_cast<std::size_t>(position) >= chain.size()) {
        return -1;
    }
    const std::wstring& text = chain[static_cast<std::size_t>(position)]->GetSwitchedBy();
    for (std::int32_t j = position - 1; j >= 0; --j) {
        if (chain[static_cast<std::size_t>(j)]->GetSwitchedBy() != text) {
            return j;
        }
    }
    return -1;
}

void CQuorvantelixView::SetLightPointChainSplit(LightPoint* lightPoint) {
    std::vector<CQuorvantelixDraw*> listed;
    LightPoint* target = lightPoint;
    if (lightPoint) {
        listed.push_back(lightPoint);
        // With the other light points of its circuit, taken along without a question.
        ConfirmCircuitLightPointsChange(listed, true);
    } else {
        listed = MultiSelection;
        target = listed.empty() ? nullptr : dynamic_cast<LightPoint*>(listed.front());
    }
    if (listed.empty() || !target) {
        return;
    }
    if (listed.size() == 1) {
        target->SetChainSplitIndex(0);
        return;
    }
    std::vector<Chain> chains(listed.size());
    for (std::size_t i = 0; i < listed.size(); ++i) {
        if (auto* element = dynamic_cast<CSituatieschemaObject*>(listed[i])) {
            BuildConnectionChain(*element, chains[i], false);
        }
    }
    std::int32_t shared = 10000;
    for (std::size_t i = 0; i < chains.size() && shared > 1; ++i) {
        for (std::size_t j = i + 1; j < chains.size() && shared > 1; ++j) {
            shared = std::min(shared, CountCommonChainTail(chains[i], chains[j]));
        }
    }
    target->SetChainSplitIndex(static_cast<std::int32_t>(chains.front().size()) - shared - 1);
}

void CQuorvantelixView::RebuildAllConnectionChains() {
    // Every stored chain is dropped first: after a page list changed, a
    // stored entry may point at an element that is gone, and revalidating a
    // chain (as the completeness test does for input modules) would read it.
    ForEachChainElement(*this, [](CSituatieschemaObject& element) { element.SetConnectionChain({}); });
    // Building a chain makes, changes and destroys no element: the index,
    // made now unless the lists are as it knows them, serves every look-up.
    if (shortcutsUsed_ && !elementIds_.IsCurrent()) {
        elementIds_.Make(SituatieSchemaPages, BoxPages, SELVPages);
    }
    Chain chain;
    ForEachChainElement(*this, [&](CSituatieschemaObject& element) { BuildConnectionChain(element, chain, true); });
    chainsRebuiltAt_ = {ElementGeneration(), LinkGeneration()};
}
