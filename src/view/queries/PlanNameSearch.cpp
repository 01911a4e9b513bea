#include "view/queries/PlanNameSearch.h"

#include <algorithm>

namespace {

constexpr std::wstring_view kMeterCabinet = L"Tellerkast";

} // namespace

PlanNameSearch::PlanNameSearch(std::list<SituatieSchemaData>& plans) {
    std::size_t position = 0;
    for (SituatieSchemaData& plan : plans) {
        plans_.push_back(&plan);
        const auto note = [&](const auto& list) {
            for (const auto& element : list) {
                Note(byCircuit_, element.GetCircuitName(), position);
            }
        };
        note(plan.Plugs());
        note(plan.LightPoints());
        note(plan.Machines());
        note(plan.Accessories());
        note(plan.Switches());
        note(plan.Inverters());
        for (const Accessory& accessory : plan.Accessories()) {
            if (accessory.GetTypeName() == kMeterCabinet) {
                Note(byCircuit_, kMeterCabinet, position);
            }
        }
        for (const SolarPanel& panel : plan.SolarPanels()) {
            std::vector<std::size_t>& positions = byPanelString_[PanelKey(panel.GetCircuitName(), panel.GetPvString())];
            if (positions.empty() || positions.back() != position) {
                positions.push_back(position);
            }
        }
        ++position;
    }
}

CSituatieschemaObject* PlanNameSearch::Find(const std::wstring& name) const {
    if (name.empty()) {
        return nullptr;
    }
    std::vector<std::size_t> candidates;
    const auto take = [&candidates](const auto& plans, const auto& key) {
        if (const auto found = plans.find(key); found != plans.end()) {
            candidates.insert(candidates.end(), found->second.begin(), found->second.end());
        }
    };
    const std::wstring_view whole = name;
    const std::wstring_view designation = whole.substr(0, whole.find(L" ("));
    for (const std::wstring_view compared : {whole, designation}) {
        take(byCircuit_, compared);
        // A panel is asked for as "designation.string": its circuit is what
        // stands before the first dot (nothing without one), its string what
        // follows the last (all of it without one).
        const std::size_t first = compared.find(L'.');
        const std::size_t last = compared.rfind(L'.');
        take(byPanelString_,
             PanelKey(first == std::wstring_view::npos ? std::wstring_view() : compared.substr(0, first),
                      last == std::wstring_view::npos ? compared : compared.substr(last + 1)));
    }
    std::sort(candidates.begin(), candidates.end());
    candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
    for (const std::size_t position : candidates) {
        if (CSituatieschemaObject* found = plans_[position]->FindElementByCircuitName(name, false, -1, false, -1)) {
            return found;
        }
    }
    return nullptr;
}

std::wstring PlanNameSearch::PanelKey(std::wstring_view circuit, std::wstring_view pvString) {
    // Two texts that join alike only make a plan asked that answers nothing.
    std::wstring key(circuit);
    key += L'\0';
    key += pvString;
    return key;
}

void PlanNameSearch::Note(Plans& plans, std::wstring_view key, std::size_t position) {
    std::vector<std::size_t>& positions = plans[key];
    if (positions.empty() || positions.back() != position) {
        positions.push_back(position);
    }
}
