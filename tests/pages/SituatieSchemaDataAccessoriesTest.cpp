/*
 * Tests what a plan page answers about its accessories, alarms, appliances and outlets: free
 * labels and the next number, the merging of a transformer placed later, and which outlet an
 * appliance belongs to. The tests fill the page's lists directly and then query the page. Facts
 * beyond the page, such as which outlet feeds an appliance or which circuits belong to a
 * thermostat, come from tables in the fixture's view and must be filled before the query. The
 * merge test also runs the undo history.
 */
#include "pages/SituatieSchemaData.h"

#include "pages/PlanWorkFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class SituatieSchemaDataAccessoriesTest : public PlanWorkTest {
protected:
    // Type and label are set while the accessory has page index -1, and it is given page 0 once it
    // is complete. The result refers to the element in the page's own list. The merge test keeps
    // such a reference while it adds more accessories, so the list must not move its elements.
    Accessory& AddAccessory(std::int32_t kind, std::int32_t id, const std::wstring& type, const std::wstring& label) {
        Accessory a = Make<Accessory>(kind, id, {0, 0, 10, 10});
        a.SetPageIndex(-1);
        a.SetTypeName(type, false);
        a.SetLabel(label, false);
        a.SetPageIndex(0);
        page.Accessories().push_back(a);
        return page.Accessories().back();
    }

    // Labels as junction boxes; one written "other:label" is a door bell with that label.
    void JunctionBoxes(const std::vector<std::wstring>& labels) {
        // Starts from an empty list, so the ids run from 1 in the order of the labels and a case
        // can name the box it expects by position.
        page.Accessories().clear();
        std::int32_t id = 1;
        for (const std::wstring& label : labels) {
            if (label.rfind(L"other:", 0) == 0) {
                AddAccessory(524, id++, L"Deurbel", label.substr(6));
            } else {
                AddAccessory(845, id++, L"Aftakdoos", label);
            }
        }
    }
};

} // namespace

// The next number is one above the highest in use, and 1 when no label counts. Numbers are
// compared as values: AFT2 and AFT10 give 11, and AFT0007 gives 8. Other letter case, text before
// AFT, a space or a letter after the digits rules a label out, and a door bell labelled AFT9
// leaves the next number at 2.
TEST_F(SituatieSchemaDataAccessoriesTest, JunctionBoxNumbersCountOnlyAftAndDigits) {
    struct Case {
        std::vector<std::wstring> labels;
        std::int32_t next;
    };
    for (const Case& c : std::vector<Case>{
             {{}, 1},
             {{L"AFT2", L"AFT10"}, 11},
             {{L"AFT"}, 1},
             {{L"AFT0007"}, 8},
             {{L"AFT3a", L"aft4", L"XAFT5", L"AF", L"AFT 6"}, 1},
             {{L"other:AFT9", L"AFT1"}, 2},
             // A number past the 32-bit range stops at its end instead of wrapping.
             {{L"AFT99999999999"}, INT32_MAX},
         }) {
        JunctionBoxes(c.labels);
        EXPECT_EQ(page.NextJunctionBoxNumber(), c.next) << (c.labels.empty() ? "none" : "") << c.labels.size();
    }
}

// The door bell gets id 1 and the two boxes called AFT2 get 2 and 3. AFT1 is therefore free
// although the bell bears it, and a search for AFT2 returns the first box, 2.
TEST_F(SituatieSchemaDataAccessoriesTest, JunctionBoxLabelsAreComparedExactlyAndOnlyWithJunctionBoxes) {
    JunctionBoxes({L"other:AFT1", L"AFT2", L"AFT2"});
    struct Case {
        const wchar_t* label;
        bool free;
        std::int32_t foundId;
    };
    for (const Case& c : std::vector<Case>{
             {L"AFT1", true, -1}, {L"AFT2", false, 2}, {L"aft2", true, -1}, {L"AFT", true, -1}, {L"", true, -1}}) {
        EXPECT_EQ(page.IsJunctionBoxLabelFree(c.label), c.free) << c.label;
        Accessory* found = page.FindJunctionBoxByLabel(c.label);
        EXPECT_EQ(found ? found->GetId() : -1, c.foundId) << c.label;
    }
    EXPECT_TRUE(SituatieSchemaData().IsJunctionBoxLabelFree(L"AFT1"));
}

// The counter is passed in and raised to the highest number found, but not lowered: starting from
// 10 it stays 10 although the highest transformer is TR3, and starting from -5 the meters bring it
// to 2. A bare TR or kWh and a label like TRX1 carry no number.
TEST_F(SituatieSchemaDataAccessoriesTest, HighestNameNumberOfMetersAndTransformers) {
    AddAccessory(796, 1, L"Transfo", L"TR3");
    AddAccessory(796, 2, L"Transfo", L"TR");
    AddAccessory(796, 3, L"Transfo", L"TRX1");
    // A transformer's label is never read as a meter's.
    AddAccessory(796, 4, L"Transfo", L"kWh8");
    AddAccessory(534, 5, L"kWh Teller", L"kWh2");
    AddAccessory(534, 6, L"kWh Teller", L"kWh");
    // This one has the meters' kind but another type name, so its 9 must not count. The next is a
    // real meter with a transformer's label, and its 6 counts for neither group.
    AddAccessory(534, 7, L"Tellerkast", L"kWh9");
    AddAccessory(534, 8, L"kWh Teller", L"TR6");
    struct Case {
        std::int32_t counter;
        bool transformers;
        std::int32_t after;
    };
    for (const Case& c : std::vector<Case>{{0, true, 3}, {0, false, 2}, {10, true, 10}, {-5, false, 2}}) {
        std::int32_t counter = c.counter;
        page.RaiseHighestNameNumber(counter, c.transformers);
        EXPECT_EQ(counter, c.after) << c.counter << " " << c.transformers;
    }
}

// The symbol the user places ends up with the id and the data of the unplaced transformer, which
// then leaves the list. It remains the same object, so the caller's reference stays usable.
TEST_F(SituatieSchemaDataAccessoriesTest, MergeTransformerTakesOverTheUnplacedOneAndRemovesIt) {
    // The symbol the user places and names: it already carries the name, and
    // must not be taken for the transformer of that name.
    Accessory& named = AddAccessory(796, 30, L"Transfo", L"");
    named.SetCircuitName(L"A:B1", false);
    named.SetLabel(L"TR2", false);
    // A door bell with the same label, standing before the unplaced transformer in the list: a
    // search by label alone would pick it.
    AddAccessory(524, 21, L"Deurbel", L"TR2");
    Accessory& unplaced = AddAccessory(796, 20, L"Transfo", L"TR2");
    // Page index -1 and the point (-1, -1) make this the transformer that has no place on the
    // drawing yet.
    unplaced.SetPageIndex(-1);
    unplaced.SetPoints({-1, -1}, {-1, -1}, false, false);
    unplaced.SetOption(L"230VAC/24VDC");
    unplaced.SetCircuitName(L"A:B1", false);
    unplaced.SetSwitchedBy(L"5_", false);
    unplaced.SetJunctionPath(L"11_");
    unplaced.SetPageIndex(0);
    // Closes the changes made so far, so that the sizes of the step under construction below show
    // what the merge calls record.
    History().Commit(false);

    // No name, or a name no transformer has: nothing changes.
    for (const wchar_t* name : {L"", L"TR9"}) {
        page.MergeTransformer(name, named);
        EXPECT_EQ(named.GetId(), 30) << name;
        EXPECT_EQ(page.Accessories().size(), 3u) << name;
        EXPECT_EQ(History().BuildingStep().Size(), 0) << name;
    }

    // Taken just before the merge, because the set-up may already have caused rebuilds; the merge
    // must add exactly one.
    const std::int32_t rebuilds = work.chainRebuilds;
    page.MergeTransformer(L"TR2", named);
    EXPECT_EQ(named.GetId(), 20);
    EXPECT_EQ(named.GetOption(), L"230VAC/24VDC");
    EXPECT_EQ(named.GetSwitchedBy(), L"5_");
    EXPECT_EQ(named.GetJunctionPath(), L"11_");
    EXPECT_EQ(named.GetLabel(), L"TR2");
    // The unplaced transformer is gone, recorded for undo; the named one stands where it stood.
    std::vector<std::int32_t> ids;
    for (const Accessory& a : page.Accessories()) {
        ids.push_back(a.GetId());
    }
    EXPECT_EQ(ids, (std::vector<std::int32_t>{20, 21}));
    EXPECT_EQ(&page.Accessories().front(), &named);
    EXPECT_EQ(work.chainRebuilds, rebuilds + 1);
    // The caller looks the named transformer up again.
    std::int32_t index = -1;
    EXPECT_EQ(page.FindAccessory(L"Transfo", L"TR2", -1, index), &named);
    EXPECT_EQ(index, 0);

    // Undo brings back the unplaced transformer and the symbol as it was
    // before it was named; redo merges them again.
    History().Commit(true);
    History().Undo(false);
    // Describes the page's list anew at each call: id, label, option, what switches it, and the x
    // of its start. The x tells the unplaced transformer (-1) from the placed symbol (0).
    const auto state = [&] {
        std::vector<std::wstring> texts;
        for (const Accessory& a : page.Accessories()) {
            texts.push_back(std::to_wstring(a.GetId()) + L" " + a.GetLabel() + L" " + a.GetOption() + L" " +
                            a.GetSwitchedBy() + L" " + std::to_wstring(a.GetStart().x));
        }
        return texts;
    };
    // Restored elements come after those that stayed, so the door bell is first now. The list
    // order differs from the one before the merge, while the contents are back.
    EXPECT_EQ(state(), (std::vector<std::wstring>{L"21 TR2   0", L"20 TR2 230VAC/24VDC 5_ -1", L"30 TR2   0"}));
    History().Redo();
    EXPECT_EQ(state(), (std::vector<std::wstring>{L"21 TR2   0", L"20 TR2 230VAC/24VDC 5_ 0"}));
}

// Addresses are compared whole and with their letter case, so A1 is taken while a1 and A are free.
// The empty address is free although alarm 1 has none: any number of alarms may go without one.
TEST_F(SituatieSchemaDataAccessoriesTest, AlarmAddresses) {
    for (const auto& [id, address] : std::vector<std::pair<std::int32_t, std::wstring>>{{1, L""}, {2, L"A1"}}) {
        Alarm alarm = Make<Alarm>(745, id, {0, 0, 10, 10});
        alarm.SetPageIndex(-1);
        alarm.SetAddress(address);
        page.Alarms().push_back(alarm);
    }
    struct Case {
        const wchar_t* address;
        bool free;
    };
    for (const Case& c : std::vector<Case>{{L"", true}, {L"A1", false}, {L"a1", true}, {L"A", true}}) {
        EXPECT_EQ(page.IsAlarmAddressFree(c.address), c.free) << c.address;
    }
}

// The overlap must exceed 15 units times the drawing's scale in at least one direction, and both
// directions must overlap at all. Among the outlets that qualify, the first in the list wins, not
// the one covered most.
TEST_F(SituatieSchemaDataAccessoriesTest, AnApplianceIsDroppedOnAnOutletOverlappingItByMoreThanFifteenScaledUnits) {
    const auto outlet = [](std::int32_t kind, std::int32_t id, const platform::Rect& region,
                           const std::wstring& circuit) {
        Plug p = Make<Plug>(kind, id, region);
        p.SetPageIndex(-1);
        p.SetCircuitName(circuit, false);
        p.SetPageIndex(0);
        return p;
    };
    // Both appliances cover the square from 100 to 300, so the cases differ in the outlets, the
    // format and the kind of appliance alone.
    const Machine boiler = Make<Machine>(457, 50, {100, 100, 300, 300});
    const Machine heater = Make<Machine>(441, 51, {100, 100, 300, 300});
    struct Case {
        const char* what;
        std::vector<Plug> plugs;
        const Machine* machine;
        std::int32_t format;
        std::int32_t foundId;
    };
    const std::vector<Case> cases{
        {"15 by 15", {outlet(406, 1, {90, 90, 115, 115}, L"A:1")}, &boiler, 100, -1},
        {"16 wide", {outlet(406, 1, {284, 90, 400, 115}, L"A:1")}, &boiler, 100, 1},
        {"16 high", {outlet(406, 1, {90, 284, 115, 400}, L"A:1")}, &boiler, 100, 1},
        {"no overlap", {outlet(406, 1, {300, 100, 400, 200}, L"A:1")}, &boiler, 100, -1},
        {"at double size 30 is not enough", {outlet(406, 1, {90, 270, 130, 400}, L"A:1")}, &boiler, 200, -1},
        {"at double size 31 is", {outlet(406, 1, {90, 269, 130, 400}, L"A:1")}, &boiler, 200, 1},
        {"the first in list order",
         {outlet(406, 1, {90, 90, 110, 110}, L"A:1"), outlet(406, 2, {150, 150, 200, 200}, L"A:2"),
          outlet(406, 3, {150, 150, 250, 250}, L"A:3")},
         &boiler,
         100,
         2},
        {"an outlet that takes no appliance",
         {outlet(523, 1, {150, 150, 250, 250}, L"A:1"), outlet(406, 2, {150, 150, 250, 250}, L"A:2")},
         &boiler,
         100,
         2},
        {"a thermostat's outlet refuses a boiler",
         {outlet(406, 1, {150, 150, 250, 250}, L"T:1"), outlet(406, 2, {150, 150, 250, 250}, L"A:2")},
         &boiler,
         100,
         2},
        {"but takes a heater", {outlet(406, 1, {150, 150, 250, 250}, L"T:1")}, &heater, 100, 1},
    };
    // The view reports circuit T:1 as a thermostat's, which is what makes the same outlet refuse
    // the boiler and accept the heater.
    work.thermostatCircuits = {L"T:1"};
    for (const Case& c : cases) {
        // Set again for each case, because the format belongs to the project and would otherwise
        // carry over from the cases at double size.
        ProjectData().SetFormat(c.format);
        page.Plugs().assign(c.plugs.begin(), c.plugs.end());
        Plug* found = page.FindOverlappedPlug(*c.machine);
        EXPECT_EQ(found ? found->GetId() : -1, c.foundId) << c.what;
    }
}

// An appliance belongs to the outlet that the view names for it, not to the one it stands near:
// the three appliances share one spot, away from both outlets.
TEST_F(SituatieSchemaDataAccessoriesTest, AppliancesFollowTheirOutletById) {
    page.Plugs().push_back(Make<Plug>(406, 1, {100, 100, 125, 115}));
    page.Plugs().push_back(Make<Plug>(406, 2, {200, 100, 225, 115}));
    for (std::int32_t id : {3, 4, 5}) {
        page.Machines().push_back(Make<Machine>(441, id, {400, 400, 425, 425}));
    }
    // Appliance 3 is fed by outlet 1 and 4 by outlet 2, while 5 has none. Without an outlet given,
    // the count covers those on any outlet, so 2 and not 3.
    work.feedingOutlet = {{3, 1}, {4, 2}};
    Plug& outlet = page.Plugs().front();

    EXPECT_EQ(page.CountMachinesOnPlug(nullptr), 2);
    EXPECT_EQ(page.CountMachinesOnPlug(&outlet), 1);
    EXPECT_EQ(SituatieSchemaData().CountMachinesOnPlug(nullptr), 0);

    // The view keeps a copy of the outlet from before it moved.
    const Plug before(outlet);
    outlet.SetPoints({150, 300}, {175, 300}, false, false);
    // Appliance 3 takes over the start and end of the moved outlet. The other two must stay at
    // (400, 400), although they started from the same place.
    page.RepositionMachinesOnPlug(outlet, before, {0, 0, 1400, 800});
    EXPECT_EQ(page.Machines().front().GetStart(), (platform::Point{150, 300}));
    EXPECT_EQ(page.Machines().front().GetEnd(), (platform::Point{175, 300}));
    EXPECT_EQ(std::next(page.Machines().begin())->GetStart(), (platform::Point{400, 400}));
    EXPECT_EQ(page.Machines().back().GetStart(), (platform::Point{400, 400}));

    // Only the appliance on the outlet builds its region anew.
    for (Machine& m : page.Machines()) {
        // A tiny region marks the three appliances, so that afterwards a different box shows which
        // one was rebuilt.
        m.SetRegion(platform::Region::FromRect({0, 0, 1, 1}));
    }
    page.RebuildMachineRegionsOnPlug(outlet);
    EXPECT_NE(page.Machines().front().GetRegionBox(), (platform::Rect{0, 0, 1, 1}));
    EXPECT_EQ(std::next(page.Machines().begin())->GetRegionBox(), (platform::Rect{0, 0, 1, 1}));
    EXPECT_EQ(page.Machines().back().GetRegionBox(), (platform::Rect{0, 0, 1, 1}));
}
