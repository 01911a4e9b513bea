/*
 * Keeps the property grid as a tree in which each property owns its sub-items and points back to
 * its parent. Pages build groups and rows and add them at the top level; edits then find a row by
 * id, or by its place once a rebuild has given it a new id. Moving between rows works on a flat
 * list of the rows now visible, made afresh for each request. Changes made through the list raise
 * its revision and call the listener, while changes made directly on a property do not, so whoever
 * makes them has to call Changed.
 */
#include "attributes/AttributeListControl.h"

#include <algorithm>
#include <functional>

namespace attributes {

// Compares exact texts and keeps the order of adding; false means the option was there already.
bool GridProperty::AddOption(const std::wstring& option) {
    if (std::find(options.begin(), options.end(), option) != options.end()) {
        return false;
    }
    options.push_back(option);
    return true;
}

// Takes ownership, so the item must not be null. The returned pointer stays valid while the item
// is in the tree, even when the vector grows, as only the owning pointers are moved.
GridProperty* GridProperty::AddSubItem(std::unique_ptr<GridProperty> item) {
    item->parent = this;
    subItems.push_back(std::move(item));
    return subItems.back().get();
}

bool GridProperty::AllowsText(const std::wstring& text) const {
    if (validChars.empty()) {
        return true;
    }
    return std::all_of(text.begin(), text.end(), [&](wchar_t c) { return validChars.find(c) != std::wstring::npos; });
}

namespace {

// Besides A to Z this takes the accented Latin letters from 0xC0 to 0x17F, such as é (0xE9), but
// not the multiplication and division signs that lie among them.
bool IsMaskLetter(wchar_t c) {
    return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') || (c >= 0xC0 && c <= 0x17F && c != 0xD7 && c != 0xF7);
}

// The mask letters are case-sensitive, and at a letter not listed here no character fits.
bool FitsMaskLetter(wchar_t mask, wchar_t c) {
    const bool digit = c >= L'0' && c <= L'9';
    switch (mask) {
    case L'c':
        return IsMaskLetter(c) || c == L' ';
    case L'a':
        return IsMaskLetter(c) || digit || c == L' ';
    case L'D':
        return digit;
    default:
        return false;
    }
}

} // namespace

bool GridProperty::AcceptsMaskedText(const std::wstring& text) const {
    if (editTemplate.empty()) {
        return AllowsText(text);
    }
    return FitsEditMask(editMask, editTemplate, validChars, text);
}

// Accepts an unfinished text, so it can be used while typing. With template "__-__" and mask "DD
// DD", "12-3" fits, whereas "123" fails at its third character, where the template has a fixed
// "-". An empty text fits.
bool FitsEditMask(const std::wstring& editMask, const std::wstring& editTemplate, const std::wstring& validChars,
                  const std::wstring& text) {
    // Also keeps the index below within the template.
    if (text.size() > editTemplate.size()) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        const wchar_t c = text[i];
        // A fixed character is compared with the template alone, so it need not be among the valid
        // characters.
        if (editTemplate[i] != L'_') {
            if (c != editTemplate[i]) {
                return false;
            }
            continue;
        }
        // A mask shorter than the template yields a blank here, which FitsMaskLetter refuses, so
        // an input position without a mask letter takes nothing.
        const wchar_t mask = i < editMask.size() ? editMask[i] : L' ';
        if (!FitsMaskLetter(mask, c) || (!validChars.empty() && validChars.find(c) == std::wstring::npos)) {
            return false;
        }
    }
    return true;
}

// Does not report the change; RefuseEdit calls Changed afterwards.
void GridProperty::ResetToReference() {
    value = referenceValue;
    for (auto& item : subItems) {
        item->ResetToReference();
    }
}

std::int32_t GridProperty::Depth() const {
    std::int32_t depth = 0;
    for (const GridProperty* p = parent; p != nullptr; p = p->parent) {
        ++depth;
    }
    return depth;
}

std::unique_ptr<GridProperty> AttributeListControl::MakeGroup(const std::wstring& caption) {
    auto group = std::make_unique<GridProperty>();
    group->caption = caption;
    group->isGroup = true;
    return group;
}

// Value and reference value start equal, so a new row is not modified. Typing is allowed by
// default; a page that wants a fixed choice has to clear openList.
std::unique_ptr<GridProperty> AttributeListControl::MakeProperty(const std::wstring& caption, const std::wstring& value,
                                                                 const std::wstring& description) {
    auto property = std::make_unique<GridProperty>();
    property->caption = caption;
    property->value = value;
    property->referenceValue = value;
    property->description = description;
    return property;
}

// Sets the parent pointers of the whole subtree, which also covers items put into subItems
// directly rather than through AddSubItem.
void AttributeListControl::Link(GridProperty& property) {
    for (auto& item : property.subItems) {
        item->parent = &property;
        Link(*item);
    }
}

// The null parent marks the top level, where Depth and PlaceOf end their walk upwards.
GridProperty* AttributeListControl::AddProperty(std::unique_ptr<GridProperty> property, bool redraw,
                                                bool adjustLayout) {
    property->parent = nullptr;
    Link(*property);
    top_.push_back(std::move(property));
    // With both flags false neither the revision nor the listener is touched, so a caller adding
    // several properties that way has to call Changed itself.
    if (redraw || adjustLayout) {
        Changed();
    }
    return top_.back().get();
}

void AttributeListControl::ExpandAll() {
    // The function calls itself through the captured reference, which is why it is a named
    // std::function.
    std::function<void(GridProperty&)> expand = [&](GridProperty& p) {
        p.expanded = true;
        for (auto& item : p.subItems) {
            expand(*item);
        }
    };
    for (auto& property : top_) {
        expand(*property);
    }
    Changed();
}

// Destroys the properties, so raw pointers to them end here. Ids held elsewhere find nothing
// afterwards, because numbering does not start again.
void AttributeListControl::RemoveAll() {
    top_.clear();
    currentId_ = 0;
    Changed();
}

GridProperty* AttributeListControl::FindById(std::int32_t id) const {
    // Ids start at 1, so 0 can stand for no property, as currentId_ uses it.
    if (id == 0) {
        return nullptr;
    }
    std::function<GridProperty*(GridProperty&)> find = [&](GridProperty& p) -> GridProperty* {
        if (p.id == id) {
            return &p;
        }
        for (auto& item : p.subItems) {
            if (GridProperty* hit = find(*item)) {
                return hit;
            }
        }
        return nullptr;
    };
    for (const auto& property : top_) {
        if (GridProperty* hit = find(*property)) {
            return hit;
        }
    }
    return nullptr;
}

// For the second of two rows "Label" in group "Lamp", the steps are ("Lamp", 0) and ("Label", 1).
RowPlace AttributeListControl::PlaceOf(const GridProperty& property) {
    RowPlace place;
    for (const GridProperty* p = &property; p != nullptr; p = p->parent) {
        std::int32_t before = 0;
        if (p->parent != nullptr) {
            for (const auto& sibling : p->parent->subItems) {
                if (sibling.get() == p) {
                    break;
                }
                before += sibling->caption == p->caption ? 1 : 0;
            }
        }
        // The walk goes from the row upwards but the steps run from the top down, hence the
        // insertion at the front.
        place.steps.insert(place.steps.begin(), {p->caption, before});
    }
    return place;
}

GridProperty* AttributeListControl::FindByPlace(const RowPlace& place) const {
    if (place.steps.empty()) {
        return nullptr;
    }
    // A top-level property counts its equals among the top-level ones.
    auto pick = [](const auto& items, const std::pair<std::wstring, std::int32_t>& step) -> GridProperty* {
        std::int32_t seen = 0;
        for (const auto& item : items) {
            // The counter rises only when the caption matches. For step ("Label", 1) the first
            // "Label" compares 0 with 1 and passes on; the second compares 1 with 1 and is taken.
            if (item->caption == step.first && seen++ == step.second) {
                return item.get();
            }
        }
        return nullptr;
    };
    GridProperty* found = pick(top_, place.steps.front());
    // Each level is searched only within the property found above it, and one missing step ends
    // the search with nullptr.
    for (std::size_t i = 1; found != nullptr && i < place.steps.size(); ++i) {
        found = pick(found->subItems, place.steps[i]);
    }
    return found;
}

bool AttributeListControl::TakesValue(const GridProperty& row) {
    return !row.isGroup && row.enabled && (row.openList || !row.options.empty());
}

std::vector<GridProperty*> AttributeListControl::ShownRows() const {
    std::vector<GridProperty*> rows;
    std::function<void(GridProperty&)> add = [&](GridProperty& p) {
        rows.push_back(&p);
        // A closed group is listed itself but its sub-items are not; the sub-items of a value row
        // are listed whatever its expanded flag says.
        if (!p.isGroup || p.expanded) {
            for (auto& item : p.subItems) {
                add(*item);
            }
        }
    };
    for (const auto& property : top_) {
        add(*property);
    }
    return rows;
}

GridProperty* AttributeListControl::RowFrom(const GridProperty& row, std::int32_t step, bool valuesOnly) const {
    const std::vector<GridProperty*> rows = ShownRows();
    auto at = std::find(rows.begin(), rows.end(), &row);
    // A step of 0 returns the row itself, even with valuesOnly and a row that takes no value. A
    // row hidden in a closed group is not in the list and gives nullptr.
    if (at == rows.end() || step == 0) {
        return at == rows.end() ? nullptr : *at;
    }
    auto index = static_cast<std::ptrdiff_t>(at - rows.begin());
    const std::ptrdiff_t direction = step > 0 ? 1 : -1;
    // Only rows that count use up the step. From A in the order A, group, B, C, a step of 2 with
    // valuesOnly passes over the group, counts B, and returns C.
    for (std::int32_t left = step > 0 ? step : -step; left > 0;) {
        index += direction;
        // Tested before the row is read. Running out of rows gives nullptr rather than the last
        // row that counted.
        if (index < 0 || index >= static_cast<std::ptrdiff_t>(rows.size())) {
            return nullptr;
        }
        if (!valuesOnly || TakesValue(*rows[static_cast<std::size_t>(index)])) {
            --left;
        }
    }
    return rows[static_cast<std::size_t>(index)];
}

GridProperty* AttributeListControl::FirstValueRow(bool backwards) const {
    const std::vector<GridProperty*> rows = ShownRows();
    if (backwards) {
        auto found = std::find_if(rows.rbegin(), rows.rend(), [](const GridProperty* p) { return TakesValue(*p); });
        return found == rows.rend() ? nullptr : *found;
    }
    auto found = std::find_if(rows.begin(), rows.end(), [](const GridProperty* p) { return TakesValue(*p); });
    return found == rows.end() ? nullptr : *found;
}

} // namespace attributes
