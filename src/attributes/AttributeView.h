#pragma once

// The attribute pane's logic: it fills the property grid with what the view,
// the main window and the pages hand it, and keeps the little state the pages
// and the edit handler share. A skin shows the grid; this class knows no window.

#include <cstdint>
#include <string>
#include <vector>

#include "attributes/AttributeListControl.h"
#include "platform/WindowMessages.h"

class Switch;

class AttributeView : public platform::AttributePaneMessages {
public:
    AttributeView();
    ~AttributeView() override = default;
    AttributeView(const AttributeView&) = delete;
    AttributeView& operator=(const AttributeView&) = delete;

    attributes::AttributeListControl& Grid() { return m_wndPropList; }
    const attributes::AttributeListControl& Grid() const { return m_wndPropList; }

    // --- messages the pane receives ---
    void AddListedElementId(std::int32_t elementId) override;
    void OnEndPropertyEdit() override;
    void ShowPageAttributes(const std::wstring& pageIdentifier, std::int32_t flag) override;
    void ShowMeterOrTransformerLine(std::int32_t code, Accessory* accessory) override;
    std::int32_t ShowSwitchedItems(std::int32_t familyCode, const std::wstring& text) override;
    void ShowSwitchAttributes(CQuorvantelixDraw& element) override;

    // Rewrites the two shown values of the transformer or meter sub-group.
    void UpdateSupplyGroupValues(std::int32_t code, Accessory* accessory);
    // Whether the shown switching element lists the named element: 0 not, 1
    // listed or offered, 2 the current choice of its "Parallel Met" row.
    std::int32_t MatchSwitchedItem(std::int32_t familyCode, const std::wstring& text) const;

    // Takes the first queued listed id, -1 when none is queued.
    std::int32_t TakeListedId();

    // --- edit helpers ---
    // Cuts a text before its first " (".
    static void StripParenthesisSuffix(std::wstring& text);
    // Every "." becomes ","; "0" and "0,0" become empty. True when the text changed.
    static bool NormalizeDecimalText(std::wstring& text);
    // The element id behind the chosen option of a list property, counting the
    // non-empty options of the rows before it in its group; -1 for an empty choice.
    std::int32_t FindOptionElementId(const attributes::GridProperty& property, const std::wstring& value) const;

    // --- the edit return path ---
    // What the handler reads of an edited property: page, caption, value and
    // the groups above it, captions brought back to Dutch.
    struct EditedProperty {
        std::wstring pageCaption;
        std::wstring caption;
        std::wstring value;
        std::wstring parentCaption;
        std::wstring grandparentCaption;
        std::int32_t depth = 0;
    };
    EditedProperty ReadEdit(const attributes::GridProperty& property) const;
    // The caption in the form the relay rows test, from the shown caption.
    static std::wstring NormaliseCaption(const std::wstring& caption, const std::wstring& parentCaption);
    // Handles one edit of the property with this id, its new value already in the grid.
    void OnPropertyChanged(std::int32_t propertyId);
    // The endings: the value becomes the reference, or the reference comes back.
    // Both do nothing when the property was rebuilt away during the relay.
    void AcceptEdit(std::int32_t propertyId, const std::wstring& value);
    void RefuseEdit(std::int32_t propertyId);
    // Cuts a longer text to the maximum, shows it and says so; false when the
    // cut text is the reference value again (nothing to relay).
    bool TruncateToMaxLength(std::wstring& text, std::size_t maximum, std::int32_t propertyId);

    // --- the switch page and what a switching element switches ---
    // The two candidate queries of a "Parallel Met" row.
    enum class CandidateQuery {
        Switches, // the parallel switches, buttons, detectors and box components of one kind
        Modules,  // the home-automation modules
    };
    // One fixed-list row of the elements the selected one may be parallel
    // with; the view reports the id of every listed entry while it answers,
    // and each offered option's id goes to m_optionIds in offer order.
    void AddParallelCandidates(bool* expand, bool allowMarked, CandidateQuery query, std::int32_t kind,
                               std::int32_t nameId, std::int32_t descriptionId, attributes::GridProperty& parent);
    // One row per candidate of a category list under the group; the list is
    // consumed. True when the group is to be shown expanded.
    bool FillSwitchedList(std::wstring& list, std::wstring links, attributes::GridProperty& group);
    // The "Schakelt" group of a switch, a box component's contact or a
    // home-automation module, under the caller's page group.
    void AddSwitchingGroup(CQuorvantelixDraw& element, attributes::GridProperty& parent, bool withPosition);
    // The types the switch may be changed into, as options of its type row.
    void AddSwitchTypeOptions(const Switch& element, std::int32_t connectionState, attributes::GridProperty& row);

    // Characters the grid accepts in labels and free texts, and in names.
    std::wstring m_textChars;
    std::wstring m_nameChars;
    std::vector<std::int32_t> m_listedIds;
    std::vector<std::int32_t> m_optionIds;
    std::wstring m_stringKey;

private:
    void RelayBoardDesignEdit(std::int32_t propertyId, EditedProperty& edit);
    void RelayEdit(std::int32_t propertyId, EditedProperty& edit);

    attributes::AttributeListControl m_wndPropList;
};
