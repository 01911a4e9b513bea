/*
 * Checks that box names already placed on a plan are taken out of a list in which each name ends
 * with ";". The plan's accessories supply the labels, and the list is changed in place.
 */
#include "view/queries/PlacedBoxFilter.h"

#include "pages/SituatieSchemaData.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The label is what gets compared with the list, and the kind decides whether the accessory counts
// at all.
void PlaceAccessory(SituatieSchemaData& plan, std::int32_t kind, const std::wstring& label) {
    Accessory accessory;
    accessory.SetKindId(kind, false, false);
    accessory.SetLabel(label, false);
    plan.Accessories().push_back(accessory);
}

TEST(PlacedBoxFilter, TakesThePlacedBoxesOutWholeAndCaseSensitively) {
    // Names are matched between separators: with "B" placed, "AB;B;BA;" loses only its middle
    // entry. One placed label removes each entry of that name, so "A;A;B;" becomes "B;".
    struct Case {
        const char* what;
        std::vector<std::pair<std::int32_t, std::wstring>> placed;
        std::wstring list;
        std::wstring expected;
    } cases[] = {
        {"boxes placed in the middle and at the end", {{531, L"B"}, {531, L"C"}}, L"A;B;C;", L"A;"},
        {"the first box", {{531, L"A"}}, L"A;B;C;", L"B;C;"},
        {"a name that only ends in the label stays", {{531, L"B"}}, L"AB;B;BA;", L"AB;BA;"},
        {"case counts", {{531, L"b"}}, L"A;B;", L"A;B;"},
        {"an accessory without a label takes nothing", {{531, L""}}, L"A;B;", L"A;B;"},
        {"only distribution-box accessories count", {{534, L"A"}}, L"A;B;", L"A;B;"},
        {"a name twice at the start goes twice", {{531, L"A"}}, L"A;A;B;", L"B;"},
        {"nothing placed", {}, L"A;", L"A;"},
    };
    for (const Case& c : cases) {
        // A new plan for each case, or boxes placed earlier would also be taken out.
        SituatieSchemaData plan;
        for (const auto& [kind, label] : c.placed) {
            PlaceAccessory(plan, kind, label);
        }
        std::wstring list = c.list;
        RemovePlacedBoxesFromList(plan, list);
        EXPECT_EQ(list, c.expected) << c.what;
    }
}

} // namespace
