// The id index's table of entries: ids that lie close together and ids that
// share their low bits (which make it scatter them), negative ids and -1,
// ids that two elements share, and elements leaving and entering.
#include "view/circuits/ElementIdIndex.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <list>
#include <map>
#include <vector>

namespace {

struct IdIndexProject {
    std::list<SituatieSchemaData> plans;
    std::list<BoxData> boxes;
    std::list<SELVData> selvPages;

    Plug& Add(std::int32_t id) {
        Plug& plug = plans.back().Plugs().emplace_back();
        plug.SetId(id, false);
        return plug;
    }
};

// The first plug of each id, as the walks find it, and how many have it.
void ExpectAnswersAsTheLists(const ElementIdIndex& index, IdIndexProject& project, const char* name) {
    std::map<std::int32_t, std::pair<Plug*, std::int32_t>> expected;
    for (SituatieSchemaData& plan : project.plans) {
        for (Plug& plug : plan.Plugs()) {
            auto& [first, count] = expected[plug.GetId()];
            first = first ? first : &plug;
            ++count;
        }
    }
    for (const auto& [id, answer] : expected) {
        const ElementIdIndex::Entry* entry = index.Find(id);
        ASSERT_NE(entry, nullptr) << name << ": id " << id;
        EXPECT_EQ(entry->member, answer.first) << name << ": id " << id;
        EXPECT_EQ(entry->planElement, answer.first) << name << ": id " << id;
        EXPECT_EQ(entry->count, answer.second) << name << ": id " << id;
    }
    for (const std::int32_t absent : {-2, 7, 1 << 30, 3 << 20, 1000001}) {
        if (!expected.contains(absent)) {
            EXPECT_EQ(index.Find(absent), nullptr) << name << ": id " << absent;
        }
    }
}

} // namespace

TEST(ElementIdIndexTest, AnswersForIdsNearAndFarThroughLeavesAndEntries) {
    struct Case {
        const char* name;
        std::vector<std::int32_t> ids;
    };
    std::vector<Case> cases{{"ids one after the other", {}}, {"ids sharing their low bits", {}}, {"mixed", {}}};
    for (std::int32_t i = 0; i < 3000; ++i) {
        cases[0].ids.push_back(1000 + i);
        cases[1].ids.push_back(i << 20);
    }
    cases[2].ids = {-1, -1, 0, 5, 5, -7, 1 << 16, 2 << 16, 3 << 16, 2147483647, -2147483647 - 1};
    for (std::int32_t i = 0; i < 200; ++i) {
        cases[2].ids.push_back(i * 4096);
        cases[2].ids.push_back(50000 + i);
    }
    for (const Case& c : cases) {
        IdIndexProject project;
        project.plans.emplace_back();
        for (const std::int32_t id : c.ids) {
            project.Add(id);
        }
        ElementIdIndex index;
        index.Make(project.plans, project.boxes, project.selvPages);
        ExpectAnswersAsTheLists(index, project, c.name);

        // Every third element leaves; one whose id no other element has leaves alone.
        auto& plugs = project.plans.back().Plugs();
        std::int32_t position = 0;
        bool alone = true;
        for (auto it = plugs.begin(); it != plugs.end(); ++position) {
            if (position % 3 == 0) {
                alone = index.Leave(&*it) && alone;
                it = plugs.erase(it);
            } else {
                ++it;
            }
        }
        // Leaving an id another element still has asks for the index anew.
        if (!alone) {
            index.Make(project.plans, project.boxes, project.selvPages);
        }
        ExpectAnswersAsTheLists(index, project, c.name);

        // New elements of new ids enter; those of an id taken are refused.
        for (const std::int32_t id : {123456789, -99, 77 << 20}) {
            Plug& plug = project.Add(id);
            const bool fresh = index.Find(id) == nullptr;
            EXPECT_EQ(index.Enter(plug, ElementHome::SituationPlan), fresh) << c.name << ": id " << id;
            if (!fresh) {
                index.Make(project.plans, project.boxes, project.selvPages);
            }
        }
        ExpectAnswersAsTheLists(index, project, c.name);
    }
}

// A dropped index keeps its table for the next project: it answers nothing
// until made again, and then only for the new lists, whichever way the old
// ids had made it place them.
TEST(ElementIdIndexTest, DroppedIndexAnswersOnlyForTheListsItIsMadeFromNext) {
    struct Case {
        const char* name;
        std::int32_t oldStep;
        std::int32_t newStep;
    };
    const std::vector<Case> cases{{"scattered ids, then ids one after the other", 1 << 20, 1},
                                  {"ids one after the other, then scattered ids", 1, 1 << 20},
                                  {"the same ids again", 1, 1}};
    for (const Case& c : cases) {
        IdIndexProject old;
        old.plans.emplace_back();
        for (std::int32_t i = 0; i < 2000; ++i) {
            old.Add(10 + i * c.oldStep);
        }
        ElementIdIndex index;
        index.Make(old.plans, old.boxes, old.selvPages);
        ASSERT_TRUE(index.IsCurrent()) << c.name;

        index.Drop();
        EXPECT_FALSE(index.IsMade()) << c.name;
        EXPECT_FALSE(index.IsCurrent()) << c.name;
        old.plans.clear();

        IdIndexProject next;
        next.plans.emplace_back();
        for (std::int32_t i = 0; i < 300; ++i) {
            next.Add(5000 + i * c.newStep);
        }
        next.Add(5000);
        index.Make(next.plans, next.boxes, next.selvPages);
        ASSERT_TRUE(index.IsCurrent()) << c.name;
        ExpectAnswersAsTheLists(index, next, c.name);
        EXPECT_EQ(index.Find(10 + 1999 * c.oldStep), nullptr) << c.name;
    }
}
