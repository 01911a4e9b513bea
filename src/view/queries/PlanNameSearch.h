#pragma once

// The situation plans' part of a search by name over all pages, as
// CQuorvantelixView::WalkForElementByName makes it with scope -2 and the
// default options, without asking every plan. A plan's search
// (SituatieSchemaData::FindElementByCircuitName) compares the name, or the
// name before its " (" for the appliances and what follows them, with its
// elements' circuit names (and "Tellerkast" with its meter cabinets' type),
// and its solar panels' circuit and PV string with the parts of either
// before its first dot and after its last: a plan that holds none of those
// answers nothing. The plans that hold one are asked in list order, each by
// its own search, so the answer is the walk's.
//
// Made from the plans as they stand; valid while no plan gains or loses an
// element and no element's circuit name or type changes.

#include "pages/SituatieSchemaData.h"

#include <cstddef>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class PlanNameSearch {
public:
    explicit PlanNameSearch(std::list<SituatieSchemaData>& plans);
    // A search that answers for these names only: it notes only the
    // elements whose circuit name (or panel's circuit and PV string) one of
    // them is compared with, so that making it is a read of every name
    // rather than an entry for every name.
    PlanNameSearch(std::list<SituatieSchemaData>& plans, const std::vector<std::wstring>& names);

    // The first plan's answer to FindElementByCircuitName(name, false, -1, false, -1); null when none answers.
    // A search made for some names only answers for those.
    CSituatieschemaObject* Find(const std::wstring& name) const;

private:
    // The keys the names asked compare with, and their lengths.
    struct Asked {
        std::vector<std::wstring> texts;
        std::unordered_set<std::wstring_view> circuits;
        std::unordered_set<std::wstring_view> panels;
        std::vector<bool> circuitLengths;
        std::vector<bool> panelLengths;
        static bool Holds(const std::unordered_set<std::wstring_view>& keys, const std::vector<bool>& lengths,
                          std::wstring_view key) {
            return key.size() < lengths.size() && lengths[key.size()] && keys.contains(key);
        }
    };
    void Make(std::list<SituatieSchemaData>& plans, const Asked* asked);
    // The circuit keys and the panel key a name is looked up by.
    template <typename Visit> static void ForEachKey(std::wstring_view name, Visit&& visit);

    // The positions of the plans that hold a key, each once, in list order.
    using Plans = std::unordered_map<std::wstring_view, std::vector<std::size_t>>;
    static void Note(Plans& plans, std::wstring_view key, std::size_t position);
    // A panel's circuit and PV string as one key.
    static std::wstring PanelKey(std::wstring_view circuit, std::wstring_view pvString);

    std::vector<SituatieSchemaData*> plans_;
    Plans byCircuit_;
    // The solar panels by their circuit and PV string.
    std::unordered_map<std::wstring, std::vector<std::size_t>> byPanelString_;
};
