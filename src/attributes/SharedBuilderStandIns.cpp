// STAND-IN, to be dropped with its header once the shared builders are here.

#include "attributes/SharedBuilderStandIns.h"

#include "attributes/SwitchPaneSupport.h"
#include "common/ComponentNames.h"
#include "common/LanguageStrings.h"
#include "model/CSituatieschemaObject.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

namespace shared_stand_in {

// Turns the view's junction-box reply into a property row with a current value and a list of
// choices. AddJunctionBoxProperty cuts the reply at its first ";;" and hands the list part to
// AddSortedOptions, which empties it, sorts the entries and appends those the row does not offer
// yet.
void AddSortedOptions(std::wstring& list, const std::wstring& excluded, attributes::GridProperty& row) {
    std::vector<std::wstring> kept;
    std::size_t start = 0;
    while (start < list.size()) {
        std::size_t end = list.find(L';', start);
        if (end == std::wstring::npos) {
            end = list.size();
        }
        std::wstring entry = list.substr(start, end - start);
        if (entry != excluded) {
            kept.push_back(std::move(entry));
        }
        // For an unterminated last entry this lands past the end and stops the loop; "A;B;" and
        // "A;B" both give two entries.
        start = end + 1;
    }
    list.clear();
    std::sort(kept.begin(), kept.end());
    SortComponentNames(kept);
    std::unordered_set<std::wstring> offered(row.options.begin(), row.options.end());
    for (std::wstring& entry : kept) {
        // The set keeps its own copy, made before the entry is moved into the options.
        if (offered.insert(entry).second) {
            row.options.push_back(std::move(entry));
        }
    }
}

void AddJunctionBoxProperty(const CSituatieschemaObject& element, attributes::GridProperty& parent) {
    std::wstring reply;
    switch_pane::View().OnQueryJunctionBoxes(0, reply);
    std::wstring value;
    std::wstring list = reply;
    const std::size_t split = reply.find(L";;");
    // "A;;A;B;" gives the value "A" and the list "A;B;". Without ";;" the value stays empty and
    // the whole reply is the list.
    if (split != std::wstring::npos) {
        value = switch_pane::StartsWith(reply, L"Meerdere") ? LoadLanguageString(5540) : reply.substr(0, split);
        list = reply.substr(split + 2);
    }
    auto row =
        attributes::AttributeListControl::MakeProperty(LoadLanguageString(6383), value, LoadLanguageString(6386));
    // The blank choice is added by hand because the call below excludes empty entries.
    row->options.push_back(std::wstring());
    AddSortedOptions(list, std::wstring(), *row);
    row->enabled = !element.GetSwitchedBy().empty();
    row->openList = false;
    parent.AddSubItem(std::move(row));
}

} // namespace shared_stand_in
