/*
 * Walks the plan's accessories and cuts the label of each labelled distribution-box accessory out
 * of the list in place, first at the head of the list and then behind the separators.
 */
#include "view/queries/PlacedBoxFilter.h"

#include "pages/SituatieSchemaData.h"

#include <cstdint>

namespace {

constexpr std::int32_t kDistributionBoxAccessory = 531;

void RemoveName(std::wstring& list, const std::wstring& name) {
    const std::wstring leading = name + L';';
    while (list.compare(0, leading.size(), leading) == 0) {
        list.erase(0, leading.size());
    }
    // Inside the list a name stands between two ';'; the one before it stays.
    const std::wstring inner = L';' + leading;
    // The search resumes at the ';' that stays, so neighbouring duplicates go too: taking B from
    // "A;B;B;" leaves "A;B;" and then "A;".
    for (std::size_t at = list.find(inner); at != std::wstring::npos; at = list.find(inner, at)) {
        list.erase(at + 1, leading.size());
    }
}

} // namespace

void RemovePlacedBoxesFromList(SituatieSchemaData& plan, std::wstring& list) {
    for (const Accessory& accessory : plan.Accessories()) {
        if (accessory.GetKindId() == kDistributionBoxAccessory && !accessory.GetLabel().empty()) {
            RemoveName(list, accessory.GetLabel());
        }
    }
}
