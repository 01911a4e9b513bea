#pragma once

// The pane's property grid without a window: a tree of properties that the
// pages fill and the edit handler reads, and that a skin mirrors on screen.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace attributes {

// Whether a text typed into a masked row fits the edit template and mask,
// position by position, as far as it goes: a fixed position of the template
// holds its own character; an input position ("_") the class of the mask's
// letter there ("c" a letter or a blank, "a" a letter, a digit or a blank,
// "D" a digit), and a character of the valid ones (any when there are none).
bool FitsEditMask(const std::wstring& mask, const std::wstring& editTemplate, const std::wstring& validChars,
                  const std::wstring& text);

struct GridProperty {
    // Stable for the property's life and never given twice: the skin's key.
    std::int32_t id = NextId();
    std::wstring caption;
    std::wstring value;
    std::wstring referenceValue; // what the page showed, or the last accepted edit
    std::wstring description;
    std::vector<std::wstring> options;
    bool isGroup = false;
    // Whether typing is allowed: false, the value must be one of the options,
    // and a row without options is read-only.
    bool openList = true;
    bool expanded = true; // a group's sub-items shown
    bool enabled = true;
    std::wstring validChars; // empty: any character
    std::wstring editMask;
    std::wstring editTemplate;
    std::int32_t data = 0;
    GridProperty* parent = nullptr;
    std::vector<std::unique_ptr<GridProperty>> subItems;

    // Shown bold exactly when the value differs from the reference value.
    bool IsModified() const { return value != referenceValue; }
    // Adds an option unless the property already offers it.
    bool AddOption(const std::wstring& option);
    GridProperty* AddSubItem(std::unique_ptr<GridProperty> item);
    // Whether typed text passes the property's valid characters.
    bool AllowsText(const std::wstring& text) const;
    // The typed text against the row's mask (FitsEditMask); a row without a
    // template only checks the valid characters.
    bool AcceptsMaskedText(const std::wstring& text) const;
    // Puts the reference value back, here and in the sub-items.
    void ResetToReference();
    // Number of groups above this property (1 for a row of a top-level group).
    std::int32_t Depth() const;

private:
    static std::int32_t NextId() {
        static std::int32_t next = 0;
        return ++next;
    }
};

// A row's place in the tree: the caption of every property from its
// top-level group down to the row, each with the number of siblings before
// it that bear the same caption. The pane builds a page anew after every edit
// it hands on; the rows built again have new ids, but the row the user was on
// has the same place.
struct RowPlace {
    std::vector<std::pair<std::wstring, std::int32_t>> steps;
    bool operator==(const RowPlace&) const = default;
};

class AttributeListControl {
public:
    // A group, or a value row shown with the value as its reference value.
    static std::unique_ptr<GridProperty> MakeGroup(const std::wstring& caption);
    static std::unique_ptr<GridProperty> MakeProperty(const std::wstring& caption, const std::wstring& value,
                                                      const std::wstring& description);

    // Adds a top-level property; redraw and layout tell the skin to refresh.
    GridProperty* AddProperty(std::unique_ptr<GridProperty> property, bool redraw = true, bool adjustLayout = true);
    void RemoveAll();
    // Every group of the grid expanded.
    void ExpandAll();
    std::size_t GetPropertyCount() const { return top_.size(); }
    GridProperty* GetProperty(std::size_t index) const { return index < top_.size() ? top_[index].get() : nullptr; }
    // The property of an id, nullptr once it has been removed: ids are never
    // given twice, so an id held across a rebuild finds nothing.
    GridProperty* FindById(std::int32_t id) const;

    // Where a property stands, and the property that stands there now (nullptr: none).
    static RowPlace PlaceOf(const GridProperty& property);
    GridProperty* FindByPlace(const RowPlace& place) const;
    // Whether the user can give the row a value: a row that is no group, is
    // enabled and is not read-only (it takes typing or has options).
    static bool TakesValue(const GridProperty& row);
    // The row shown `step` rows below the given one (above it when negative),
    // the rows of closed groups left out; with valuesOnly, counting only the
    // rows that take a value. nullptr past either end.
    GridProperty* RowFrom(const GridProperty& row, std::int32_t step, bool valuesOnly) const;
    // The first (last when backwards) shown row that takes a value; nullptr: none.
    GridProperty* FirstValueRow(bool backwards) const;

    GridProperty* GetCurrentProperty() const { return FindById(currentId_); }
    void SetCurrentProperty(const GridProperty* property) { currentId_ = property ? property->id : 0; }

    // Tells a skin that the tree or its shown values changed; the listener must
    // not rebuild inside the call (it may come from an edit's own event).
    void SetChangeListener(std::function<void()> listener) { listener_ = std::move(listener); }
    void Changed() {
        ++revision_;
        if (listener_) {
            listener_();
        }
    }

    // Bumped on every change of the tree, so a skin knows when to rebuild.
    std::uint64_t Revision() const { return revision_; }

    // The name column after a size change: never less than half the width and
    // leaving the value column at most 250 pixels.
    static std::int32_t NameColumnWidth(std::int32_t cx) { return cx / 2 > cx - 250 ? cx / 2 : cx - 250; }

private:
    static void Link(GridProperty& property);
    // Every row as the pane shows it, top to bottom.
    std::vector<GridProperty*> ShownRows() const;

    std::vector<std::unique_ptr<GridProperty>> top_;
    std::int32_t currentId_ = 0;
    std::uint64_t revision_ = 0;
    std::function<void()> listener_;
};

} // namespace attributes
