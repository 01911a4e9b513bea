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
#include <vector>

class PlanNameSearch {
public:
    explicit PlanNameSearch(std::list<SituatieSchemaData>& plans);

    // The first plan's answer to FindElementByCircuitName(name, false, -1, false, -1); null when none answers.
    CSituatieschemaObject* Find(const std::wstring& name) const;

private:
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
