/*
 * Builds an index from names to the positions of the plans that hold them, so that a search asks
 * just those plans. Both constructors end in Make, which walks the plans once; the one given names
 * first turns them into keys, and Make then notes only what matches these. ForEachKey derives the
 * keys both for the names given at construction and for the name Find looks up, so the two agree.
 * Find gathers candidates from the index, but a plan's own search gives the answer. The circuit
 * index holds views into the elements' texts and the plans are kept by pointer, so both must
 * outlive the search.
 */
#include "view/queries/PlanNameSearch.h"

#include <algorithm>

namespace {

constexpr std::wstring_view kMeterCabinet = L"Tellerkast";

} // namespace

PlanNameSearch::PlanNameSearch(std::list<SituatieSchemaData>& plans) {
    Make(plans, nullptr);
}

PlanNameSearch::PlanNameSearch(std::list<SituatieSchemaData>& plans, const std::vector<std::wstring>& names) {
    Asked asked;
    // Two circuit keys and two panel keys a name at most: the views below point into texts that stay put.
    asked.texts.reserve(4 * names.size());
    const auto keep = [&asked](std::unordered_set<std::wstring_view>& keys, std::vector<bool>& lengths,
                               std::wstring key) {
        if (lengths.size() <= key.size()) {
            lengths.resize(key.size() + 1, false);
        }
        // Marks that some key has this length, so that Asked::Holds turns away a name of any other
        // length without hashing it.
        lengths[key.size()] = true;
        keys.insert(asked.texts.emplace_back(std::move(key)));
    };
    for (const std::wstring& name : names) {
        // Find answers null for an empty name before any lookup, so it needs no keys.
        if (name.empty()) {
            continue;
        }
        ForEachKey(name, [&](std::wstring_view circuit, std::wstring panel) {
            keep(asked.circuits, asked.circuitLengths, std::wstring(circuit));
            keep(asked.panels, asked.panelLengths, std::move(panel));
        });
    }
    Make(plans, &asked);
}

template <typename Visit> void PlanNameSearch::ForEachKey(std::wstring_view whole, Visit&& visit) {
    const std::wstring_view designation = whole.substr(0, whole.find(L" ("));
    // For "K1.2.S3 (x)" the first pass gives the panel parts "K1" and "S3 (x)", the second "K1"
    // and "S3". Without a " (" both passes give the same keys, which the sets and the candidate
    // list reduce to one.
    for (const std::wstring_view compared : {whole, designation}) {
        // A panel is asked for as "designation.string": its circuit is what
        // stands before the first dot (nothing without one), its string what
        // follows the last (all of it without one).
        const std::size_t first = compared.find(L'.');
        const std::size_t last = compared.rfind(L'.');
        visit(compared, PanelKey(first == std::wstring_view::npos ? std::wstring_view() : compared.substr(0, first),
                                 last == std::wstring_view::npos ? compared : compared.substr(last + 1)));
    }
}

void PlanNameSearch::Make(std::list<SituatieSchemaData>& plans, const Asked* asked) {
    const auto wanted = [asked](std::wstring_view name) {
        return !asked || Asked::Holds(asked->circuits, asked->circuitLengths, name);
    };
    std::size_t elements = 0;
    for (const SituatieSchemaData& plan : plans) {
        elements += plan.Plugs().size() + plan.LightPoints().size() + plan.Machines().size() +
                    plan.Accessories().size() + plan.Switches().size() + plan.Inverters().size();
    }
    byCircuit_.reserve(asked ? asked->circuits.size() : elements);
    std::size_t position = 0;
    for (SituatieSchemaData& plan : plans) {
        plans_.push_back(&plan);
        // Elements of one circuit mostly stand together in their list: a
        // name equal to the one before is noted already, for this plan.
        std::wstring_view last;
        // An empty view equals an empty circuit name, so without this flag a first element that
        // has no name would be skipped as a repeat. It is set for unwanted names too, which spares
        // equal neighbours a second lookup.
        bool lastNoted = false;
        const auto note = [&](const auto& list) {
            for (const auto& element : list) {
                const std::wstring_view name = element.GetCircuitName();
                if (lastNoted && name == last) {
                    continue;
                }
                if (wanted(name)) {
                    Note(byCircuit_, name, position);
                }
                last = name;
                lastNoted = true;
            }
        };
        note(plan.Plugs());
        note(plan.LightPoints());
        note(plan.Machines());
        note(plan.Accessories());
        note(plan.Switches());
        note(plan.Inverters());
        for (const Accessory& accessory : plan.Accessories()) {
            if (accessory.GetTypeName() == kMeterCabinet && wanted(kMeterCabinet)) {
                Note(byCircuit_, kMeterCabinet, position);
            }
        }
        for (const SolarPanel& panel : plan.SolarPanels()) {
            std::wstring key = PanelKey(panel.GetCircuitName(), panel.GetPvString());
            if (asked && !Asked::Holds(asked->panels, asked->panelLengths, key)) {
                continue;
            }
            std::vector<std::size_t>& positions = byPanelString_[std::move(key)];
            // Positions only grow during the walk, so comparing with the last one is enough to
            // list each plan once.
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
    ForEachKey(name, [&](std::wstring_view circuit, const std::wstring& panel) {
        take(byCircuit_, circuit);
        take(byPanelString_, panel);
    });
    // The lookups can name a plan more than once and out of order: {2} from one and {0, 2} from
    // another become {0, 2}. Sorting is what makes the first answer that of the earliest plan in
    // the list.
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
    // The zero character keeps the border between the parts: circuit "A" with string "BC" gives
    // another key than "AB" with "C".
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
