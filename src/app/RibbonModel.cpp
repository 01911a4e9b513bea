/*
 * Searches and edits the ribbon tree through one shared depth-first walk. Each look-up passes in a
 * small visitor whose true answer ends the walk at once, while false lets it go on.
 */
#include "app/RibbonModel.h"

namespace {

// Visits the element before its menu items, at any depth, and passes a true answer straight up so
// that no later sibling is visited.
template <typename Visit> bool VisitElement(RibbonElement& element, Visit& visit) {
    if (visit(element)) {
        return true;
    }
    for (RibbonElement& item : element.subItems) {
        if (VisitElement(item, visit)) {
            return true;
        }
    }
    return false;
}

// Calls visit on every element of a category in order until it answers true.
template <typename Visit> bool VisitCategory(RibbonCategory& category, Visit& visit) {
    for (RibbonPanel& panel : category.panels) {
        for (RibbonElement& element : panel.elements) {
            if (VisitElement(element, visit)) {
                return true;
            }
        }
    }
    return false;
}

template <typename Visit> void VisitAll(std::vector<RibbonCategory>& categories, Visit& visit) {
    for (RibbonCategory& category : categories) {
        if (VisitCategory(category, visit)) {
            return;
        }
    }
}

} // namespace

RibbonElement* RibbonModel::Find(std::int32_t id) {
    RibbonElement* found = nullptr;
    auto visit = [&](RibbonElement& element) {
        // Rewritten at each element, which is harmless because the walk stops at the first match.
        found = element.id == id ? &element : nullptr;
        return found != nullptr;
    };
    VisitAll(categories, visit);
    return found;
}

const RibbonElement* RibbonModel::Find(std::int32_t id) const {
    // The cast only reuses the search above, which changes nothing in the model.
    return const_cast<RibbonModel*>(this)->Find(id);
}

std::vector<RibbonElement*> RibbonModel::FindAll(std::int32_t id) {
    std::vector<RibbonElement*> found;
    auto visit = [&](RibbonElement& element) {
        if (element.id == id) {
            found.push_back(&element);
        }
        // Answering false even after a match keeps the walk going, so repeated ids are all
        // collected.
        return false;
    };
    VisitAll(categories, visit);
    return found;
}

RibbonElement* RibbonModel::FindInCategory(std::int32_t category, std::int32_t id) {
    if (category < 0 || category >= static_cast<std::int32_t>(categories.size())) {
        return nullptr;
    }
    RibbonElement* found = nullptr;
    auto visit = [&](RibbonElement& element) {
        found = element.id == id ? &element : nullptr;
        return found != nullptr;
    };
    VisitCategory(categories[static_cast<std::size_t>(category)], visit);
    return found;
}

std::vector<RibbonElement*> RibbonModel::AllElements() {
    std::vector<RibbonElement*> all;
    auto visit = [&](RibbonElement& element) {
        all.push_back(&element);
        return false;
    };
    VisitAll(categories, visit);
    return all;
}

void RibbonModel::ClearMenu(RibbonElement& element) {
    // Destroys the items, so pointers to them from earlier look-ups dangle.
    element.subItems.clear();
    // Counts calls, not items: clearing an already empty menu also adds one.
    ++menuClears_;
}

void SplitDescriptionAndTooltip(const std::wstring& text, std::wstring& description, std::wstring& tooltip) {
    const std::size_t lineBreak = text.find(L'\n');
    if (lineBreak == std::wstring::npos) {
        description = text;
        tooltip.clear();
        return;
    }
    description = text.substr(0, lineBreak);
    // Later line breaks stay in the tooltip: "A\nB\nC" gives "A" and "B\nC". A break at the very
    // end gives an empty tooltip.
    tooltip = text.substr(lineBreak + 1);
}
