/*
 * Checks the ways of finding an element in a box: by a point or rectangle on the page, by cabinet
 * design position, by id, by designation or label, by kind and index, and by position on a diagram
 * sheet. The tests share one small box, built in the fixture's constructor, whose elements overlap
 * on purpose so that the order of searching shows in the answer. Coordinates, ids and list
 * positions in the expectations all come from that box, so a change there has to be carried
 * through the tables. Several lookups also return an index through a reference, and what happens
 * to it on a miss differs between them.
 */
#include "pages/BoxData.h"

#include "pages/BoxPageFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Box K (identification A) for the lookups:
//   devices: fuse K:A (1), symbol (0,0)-(20,40), link band (-17,30)-(37,64);
//     residual-current device K:diffA (2), symbol (30,50)-(60,90), link
//     (18,90)-(72,124); on design "Kast" row 0 at columns 0 (width 1) and 3 (width 2);
//   other components: contactor K:A1 (10, contact 11), symbol (200,0)-(220,40),
//     link (183,40)-(237,74), on "Kast2" row 0 column 3 (width 2); supply K:A2
//     (12) whose contact has no id and a component without designation (14,
//     contact 15), both on (600,0)-(620,40);
//   switches: time switch SCK1 (30) and disconnector MSC1 (31), both on
//     (300,0)-(320,40); SCK1 on "Kast" row 1 column 0.
class BoxLookupTest : public BoxPageTest {
protected:
    BoxLookupTest() {
        // The setup calls many setters; with recording off they leave no snapshots behind.
        UndoRecordingEnabled = false;
        auto place = [](CBoxObject& e, platform::Point start, platform::Rect symbol) {
            // The start point must be set before the link is rebuilt, because the band is laid out
            // from it: 27 to either side and 34 down. From (10,30) that gives (-17,30)-(37,64).
            e.SetPoints(start, {-1, -1}, false, false);
            e.SetRegion(platform::Region::FromRect(symbol));
            // The link text of a component fed from elsewhere: a band under its start point.
            e.RebuildLinkRegion(nullptr, L"Tellerkast", false);
        };
        // Width counts columns. The residual-current device at column 3 with width 2 covers
        // columns 3 and 4, so column 5 is the first free one after it.
        auto design = [](CQuorvantelixDraw& e, const std::wstring& name, std::int32_t row, std::int32_t column,
                         std::int32_t width) {
            e.SetDesignName(name, false);
            e.SetDesignRow(row, false);
            e.SetDesignColumn(column, false);
            e.SetDesignWidth(width, false);
        };
        CProtectObject& fuse = box.ProtectionDevices().emplace_back(Device(431, L"K:A", 1));
        place(fuse, {10, 30}, {0, 0, 20, 40});
        design(fuse, L"Kast", 0, 0, 1);
        CProtectObject& diff = box.ProtectionDevices().emplace_back(Device(430, L"K:diffA", 2));
        place(diff, {45, 90}, {30, 50, 60, 90});
        design(diff, L"Kast", 0, 3, 2);

        ExternalElement& contactor = box.OtherComponents().emplace_back(Component(635, L"K:A1", 10, 11));
        place(contactor, {210, 40}, {200, 0, 220, 40});
        design(contactor, L"Kast2", 0, 3, 2);
        // The contact id -1 means that it has none; the id lookups must not take it for a match.
        box.OtherComponents().emplace_back(Component(540, L"K:A2", 12, -1, {600, 0, 620, 40}));
        box.OtherComponents().emplace_back(Component(533, L"", 14, 15, {600, 0, 620, 40}));

        // Both switches lie on the same rectangle, so only their order in the list can decide
        // which one a point finds.
        Switch& timeSwitch = box.Switches().emplace_back(BoxSwitch(641, L"SCK1", 30, {300, 0, 320, 40}));
        design(timeSwitch, L"Kast", 1, 0, 1);
        box.Switches().emplace_back(BoxSwitch(800, L"MSC1", 31, {300, 0, 320, 40}));
    }

    // These three count from the front of the list without checking the index. They give the
    // stored element itself, so tests can compare addresses and change it in place.
    CProtectObject& DeviceAt(std::int32_t i) { return *std::next(box.ProtectionDevices().begin(), i); }
    ExternalElement& ComponentAt(std::int32_t i) { return *std::next(box.OtherComponents().begin(), i); }
    Switch& SwitchAt(std::int32_t i) { return *std::next(box.Switches().begin(), i); }
};

} // namespace

TEST_F(BoxLookupTest, HitTestsTryEachComponentsSymbolThenItsLink) {
    struct Case {
        const char* what;
        platform::Point point;
        std::int32_t kind;
        std::int32_t index;
    };
    // Each component is finished, symbol and then link, before the next is tried. The point
    // (33,55) lies on the fuse's link and also on the second device's symbol, and the fuse wins
    // with -4. A device's link gives -4, an other component's -5, and a symbol gives the kind.
    for (const Case& c : std::vector<Case>{
             {"a device's symbol", {10, 10}, 431, 0},
             {"a point on a device's symbol and its link gives the kind", {10, 35}, 431, 0},
             {"an earlier device's link before a later device's symbol", {33, 55}, -4, 0},
             {"only the second device's link", {45, 100}, -4, 1},
             {"an other component's symbol", {210, 10}, 635, 0},
             {"an other component's link", {210, 60}, -5, 0},
             {"of two switches on one place the first", {310, 10}, 641, 0},
             {"nothing: the index is left alone", {900, 900}, CQuorvantelixDraw::kKindNone, 77},
         }) {
        // 77 is no valid index here, so finding it again shows that a miss did not write to the
        // variable.
        std::int32_t index = 77;
        EXPECT_EQ(box.HitTest(c.point, index), c.kind) << c.what;
        EXPECT_EQ(index, c.index) << c.what;
    }
    std::int32_t index = 5;
    EXPECT_EQ(BoxData().HitTest({10, 10}, index), CQuorvantelixDraw::kKindNone);
    EXPECT_EQ(index, 5);
}

TEST_F(BoxLookupTest, ARectangleCollectsTheComponentsWhollyInsideIt) {
    std::vector<CQuorvantelixDraw*> found;
    // Only the symbol has to lie inside. The second device's symbol ends at 90 but its link runs
    // down to 124, past the rectangle's edge at 100, and the device is still collected.
    EXPECT_TRUE(box.CollectInRect(found, {-50, -50, 250, 100}));
    EXPECT_EQ(found, (std::vector<CQuorvantelixDraw*>{&DeviceAt(0), &DeviceAt(1), &ComponentAt(0)}));

    // An empty box answers whether the vector already held something.
    BoxData empty;
    std::vector<CQuorvantelixDraw*> none;
    EXPECT_FALSE(empty.CollectInRect(none, {0, 0, 1000, 1000}));
    // The vector is added to and not cleared, and the answer depends on whether it holds anything
    // afterwards. The three elements found above therefore make the answer true, although this box
    // adds none.
    EXPECT_TRUE(empty.CollectInRect(found, {0, 0, 1000, 1000}));
    EXPECT_EQ(found.size(), 3u);
}

TEST_F(BoxLookupTest, CabinetDesignLookupsGoByExactDesignNameRowAndColumn) {
    EXPECT_EQ(box.FindComponentAtDesignPosition(L"Kast", 0, 3), &DeviceAt(1));
    EXPECT_EQ(box.FindComponentAtDesignPosition(L"Kast2", 0, 3), &ComponentAt(0));
    EXPECT_EQ(box.FindComponentAtDesignPosition(L"Kast", 1, 0), &SwitchAt(0));
    // Column 4 is covered by the device that starts at column 3, but this lookup goes by the first
    // column only.
    EXPECT_EQ(box.FindComponentAtDesignPosition(L"Kast", 0, 4), nullptr);
    EXPECT_EQ(box.FindComponentAtDesignPosition(L"kast", 0, 0), nullptr);

    // The point is taken from the middle of the device's own rectangle, worked out with the same
    // measures and origin as the lookup gets; other values there would shift the rectangle away
    // from the point.
    const platform::Rect rect = DeviceAt(1).GetDesignRect(20.0, 60.0, {5, 7});
    const platform::Point inside{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    EXPECT_EQ(box.FindComponentAtDesignPoint(L"Kast", inside, 20.0, 60.0, {5, 7}), &DeviceAt(1));
    // The contactor has the same rectangle on another design.
    EXPECT_EQ(box.FindComponentAtDesignPoint(L"Kast2", inside, 20.0, 60.0, {5, 7}), &ComponentAt(0));
    EXPECT_EQ(box.FindComponentAtDesignPoint(L"Kast3", inside, 20.0, 60.0, {5, 7}), nullptr);
    EXPECT_EQ(box.FindComponentAtDesignPoint(L"Kast", {rect.right + 200, inside.y}, 20.0, 60.0, {5, 7}), nullptr);

    struct Case {
        const char* what;
        std::int32_t row;
        std::int32_t column;
        std::int32_t excluded;
        bool boundary;
    };
    // The device with id 2 covers columns 3 and 4. The column where it starts and the first one
    // behind it are boundaries, column 4 is not. Leaving out id 2 frees column 4, as is needed
    // when that device itself is being moved; -1 leaves out none.
    for (const Case& c : std::vector<Case>{
             {"the first column of a component", 0, 3, -1, true},
             {"inside a component", 0, 4, -1, false},
             {"the column after it, free", 0, 5, -1, true},
             {"the component itself left out", 0, 4, 2, true},
             {"another row", 1, 4, -1, true},
         }) {
        EXPECT_EQ(box.IsModuleBoundary(L"Kast", c.row, c.column, c.excluded), c.boundary) << c.what;
    }
}

TEST_F(BoxLookupTest, IdLookupsTakeAContactsIdForItsComponent) {
    EXPECT_EQ(box.GetElementById(1), &DeviceAt(0));
    EXPECT_EQ(box.GetElementById(11), &ComponentAt(0));
    EXPECT_EQ(box.GetElementById(10), &ComponentAt(0));
    EXPECT_EQ(box.GetElementById(31), &SwitchAt(1));
    EXPECT_EQ(box.GetElementById(999), nullptr);
    // The index counts within the list of the element's own family, so the same number can mean
    // different elements: 1 is the answer for both switch 31 and device 2.
    EXPECT_EQ(box.FindElementById(31), 1);
    EXPECT_EQ(box.FindElementById(15), 2);
    EXPECT_EQ(box.FindElementById(2), 1);
    EXPECT_EQ(box.FindElementById(999), -1);
    EXPECT_EQ(box.FindOtherComponentById(11), 0);
    // No component is found by "no id", not even one whose contact has none.
    EXPECT_EQ(box.FindOtherComponentById(-1), -1);
    EXPECT_EQ(box.FindProtectionDeviceById(2), 1);
    // Id 1 belongs to the fuse. The lookup for one family does not look in the other lists.
    EXPECT_EQ(box.FindSwitchById(1), -1);

    // A switch sharing a device's id is found first.
    box.Switches().push_back(BoxSwitch(798, L"MSC9", 1));
    EXPECT_EQ(box.GetElementById(1), &box.Switches().back());
    EXPECT_EQ(box.FindElementById(1), 2);
}

TEST_F(BoxLookupTest, DesignationsAndLabelsFindComponentsInListOrder) {
    struct Case {
        const char* what;
        std::wstring text;
        CSituatieschemaObject* found;
    };
    // A switch is found with or without a box name in front, as only the part after the first ':'
    // is compared. The empty text needs a rule of its own, because the component with id 14 really
    // has an empty designation.
    for (const Case& c : std::vector<Case>{
             {"an other component", L"K:A1", &ComponentAt(0)},
             {"a device", L"K:diffA", &DeviceAt(1)},
             {"a switch by the label after the first ':'", L"K:SCK1", &SwitchAt(0)},
             {"a switch by its bare label", L"MSC1", &SwitchAt(1)},
             {"nothing", L"K:Z", nullptr},
             {"an empty text names no component without designation", L"", nullptr},
         }) {
        EXPECT_EQ(box.FindComponentByDesignation(c.text), c.found) << c.what;
    }
    EXPECT_EQ(box.FindOtherComponentByDesignation(L""), nullptr);
    EXPECT_EQ(box.GetProtectionDeviceByDesignation(L"K:A"), &DeviceAt(0));
    EXPECT_EQ(box.FindProtectionDeviceByDesignation(L"K:diffA"), 1);
    // Designations are compared by exact case, so a small "a" does not find K:A.
    EXPECT_EQ(box.FindProtectionDeviceByDesignation(L"K:a"), -1);
    EXPECT_EQ(box.GetSwitchByLabel(L"SCK1"), &SwitchAt(0));
}

TEST_F(BoxLookupTest, KindAndIndexNameAComponentOfTheKindsListOnly) {
    struct Case {
        const char* what;
        std::int32_t kind;
        std::int32_t index;
        CSituatieschemaObject* found;
    };
    // The kind only chooses the list and is not compared with the element found there: -4 and the
    // device kinds lead to the devices, -5 and the component kinds to the other components, the
    // rest to the switches. An index outside that list gives null.
    for (const Case& c : std::vector<Case>{
             {"a fuse", 431, 0, &DeviceAt(0)},
             {"a device picked by its link", -4, 1, &DeviceAt(1)},
             {"a surge protector's kind beyond the list", 706, 2, nullptr},
             {"a contactor", 635, 0, &ComponentAt(0)},
             {"a component picked by its link", -5, 2, &ComponentAt(2)},
             {"a supply", 540, 1, &ComponentAt(1)},
             {"a switch", 800, 1, &SwitchAt(1)},
             {"any other kind is a switch", CQuorvantelixDraw::kKindNone, 0, &SwitchAt(0)},
             {"a negative index", 641, -1, nullptr},
             {"an index past the switches", 641, 2, nullptr},
         }) {
        EXPECT_EQ(box.GetComponentByKindAndIndex(c.kind, c.index), c.found) << c.what;
    }
}

TEST_F(BoxLookupTest, DiagramPositionsAreFoundScaledAndCleared) {
    // Unnamed rectangles (not yet placed on a sheet) are never found.
    DeviceAt(0).AddPositionRect({0, 0, 500, 500});
    DeviceAt(1).AddPositionRect({10, 10, 50, 50});
    // Moving by (0,0) changes no coordinates; the call is made to give the rectangle its sheet
    // name, so it has to follow the adding of the rectangle.
    DeviceAt(1).OffsetPositions(0, 0, L"Blad1");
    ComponentAt(0).GetContact().AddPositionRect({100, 100, 150, 150});
    ComponentAt(0).GetContact().OffsetPositions(0, 0, L"Blad1");
    ComponentAt(0).AddPositionRect({400, 400, 450, 450});
    ComponentAt(0).OffsetPositions(0, 0, L"Blad1");
    SwitchAt(1).AddPositionRect({10, 10, 50, 50});
    SwitchAt(1).OffsetPositions(0, 0, L"Blad2");
    struct Case {
        const char* what;
        platform::Point point;
        std::wstring sheet;
        CSituatieschemaObject* found;
        std::int32_t index;
    };
    for (const Case& c : std::vector<Case>{
             {"a device", {20, 20}, L"Blad1", &DeviceAt(1), 1},
             {"an other component by its contact's position", {120, 120}, L"Blad1", &ComponentAt(0), 0},
             {"an other component by its own position", {420, 420}, L"Blad1", &ComponentAt(0), 0},
             {"a switch on its own sheet", {20, 20}, L"Blad2", &SwitchAt(1), 1},
             {"another sheet", {20, 20}, L"Blad3", nullptr, -1},
             {"only inside an unnamed rectangle", {300, 300}, L"Blad1", nullptr, -1},
         }) {
        // Unlike the hit test on the page, a miss here does write to the index and sets it to -1.
        std::int32_t index = 77;
        EXPECT_EQ(box.FindComponentAtDiagramPoint(c.point, c.sheet, index), c.found) << c.what;
        EXPECT_EQ(index, c.index) << c.what;
    }

    // The first factor works on left and right, the second on top and bottom: (10,10)-(50,50)
    // becomes (5,20)-(25,100). The unnamed rectangle and the one on the contact keep their values.
    box.ScaleDiagramPositions(0.5, 2.0);
    EXPECT_EQ(DeviceAt(1).GetPositionRects().front(), (platform::Rect{5, 20, 25, 100}));
    EXPECT_EQ(DeviceAt(0).GetPositionRects().front(), (platform::Rect{0, 0, 500, 500}));
    EXPECT_EQ(ComponentAt(0).GetPositionRects().front(), (platform::Rect{200, 800, 225, 900}));
    EXPECT_EQ(ComponentAt(0).GetContact().GetPositionRects().front(), (platform::Rect{100, 100, 150, 150}));
    EXPECT_EQ(SwitchAt(1).GetPositionRects().front(), (platform::Rect{5, 20, 25, 100}));

    // Clearing reaches further than scaling: the unnamed rectangle and the contact's positions go
    // too. Rectangles, sheet names and placed marks are emptied together.
    box.ClearDiagramPositions();
    for (const CSituatieschemaObject* e : std::vector<const CSituatieschemaObject*>{
             &DeviceAt(0), &DeviceAt(1), &ComponentAt(0), &ComponentAt(0).GetContact(), &SwitchAt(1)}) {
        EXPECT_TRUE(e->GetPositionRects().empty());
        EXPECT_TRUE(e->GetPositionSheets().empty());
        EXPECT_TRUE(e->GetPositionPlaced().empty());
    }
}

TEST_F(BoxLookupTest, ADiagramClickFindsTheLastNearerHitAmongDevicesAndOtherComponents) {
    CProtectObject target = Device(432, L"L:A", 500);
    auto position = [&](CSituatieschemaObject& e, platform::Rect rect) {
        // The chain runs from the element to the target device, which ties the element to the
        // target that the search is asked for.
        e.SetConnectionChain({&e, &target});
        e.AddPositionRect(rect);
        e.OffsetPositions(0, 0, L"Blad1");
    };
    // A device's band lies below its rectangle; the others' beside it.
    position(DeviceAt(0), {200, 0, 220, 5});
    position(ComponentAt(0), {100, 0, 120, 40});
    position(ComponentAt(1), {60, 0, 80, 40});
    position(ComponentAt(2), {300, 0, 320, 40});
    // Switches are not asked, however near.
    position(SwitchAt(0), {52, 0, 60, 40});

    // The best distance goes in and comes out. It starts far above any distance in this test, so
    // that the first hit is always accepted.
    std::int32_t best = 100000;
    std::int32_t index = 77;
    // From x = 50 the contactor at 100 is 50 away and is taken first; the supply at 60 is only 10
    // away and replaces it. The component at 300 is farther and changes nothing. The switch at 52
    // would have won with 2.
    EXPECT_EQ(box.HitTestDiagramPositions(target, {50, 10}, L"Blad1", best, index), &ComponentAt(1));
    EXPECT_EQ(index, 1);
    EXPECT_EQ(best, 10);

    // A page asked later with the best distance so far finds nothing farther.
    index = 77;
    // The supply is again 10 away, but a hit has to be nearer than the best so far, not equal to
    // it, so nothing is found and the index is left alone.
    EXPECT_EQ(box.HitTestDiagramPositions(target, {50, 10}, L"Blad1", best, index), nullptr);
    EXPECT_EQ(index, 77);
    // Reset so that only the other sheet name can be the reason for finding nothing.
    best = 100000;
    EXPECT_EQ(box.HitTestDiagramPositions(target, {50, 10}, L"Blad2", best, index), nullptr);
    EXPECT_EQ(index, 77);
}

TEST_F(BoxLookupTest, JunctionPathsHoldWholeTokensOnly) {
    struct Case {
        const char* what;
        CSituatieschemaObject* element;
        std::wstring path;
        bool holds;
    };
    // "112_" ends in the characters "12_", so a plain text search would wrongly match it. A token
    // counts only at the start of the path or right after another token's '_'.
    for (const Case& c : std::vector<Case>{
             {"a longer id is not the token", &DeviceAt(0), L"112_", false},
             {"the token after another", &ComponentAt(1).GetContact(), L"5_12_", true},
             {"the token first", &SwitchAt(1), L"12_5_", true},
             {"an other component's own path", &ComponentAt(2), L"12_", true},
         }) {
        // Clearing all the paths first leaves one filled path per row, so a hit can only come from
        // the element that the row names.
        for (CSituatieschemaObject* e : std::vector<CSituatieschemaObject*>{
                 &DeviceAt(0), &ComponentAt(1), &ComponentAt(1).GetContact(), &ComponentAt(2), &SwitchAt(1)}) {
            e->SetJunctionPath(L"");
        }
        c.element->SetJunctionPath(c.path);
        EXPECT_EQ(box.IsInJunctionPath(L"12_"), c.holds) << c.what;
        // An empty token is contained in any text and has to be refused separately.
        EXPECT_FALSE(box.IsInJunctionPath(L"")) << c.what;
    }
}

TEST_F(BoxLookupTest, BoxNamesAndTheDesignationsAfterOne) {
    // Both the own name of a circuit in the box and the box name itself lead to K. No device here
    // is called B, so that gives an empty text.
    EXPECT_EQ(box.ResolveBoxName(L"A"), L"K");
    EXPECT_EQ(box.ResolveBoxName(L"K"), L"K");
    EXPECT_EQ(box.ResolveBoxName(L"B"), L"");

    box.ProtectionDevices().clear();
    for (auto [kind, designation] : std::vector<std::pair<std::int32_t, std::wstring>>{
             {432, L"K:A"}, {430, L"K:diffA"}, {431, L"K:B"}, {706, L""}, {432, L"K:AB"}}) {
        box.ProtectionDevices().push_back(Device(kind, designation));
    }
    struct Case {
        const char* what;
        std::wstring designation;
        std::wstring after;
    };
    // The search runs over the breakers and fuses only, here K:A;K:B;K:AB; and returns what
    // follows the entry. "A" matches the end of K:A but does not start an entry, and K:A must not
    // stop at K:AB.
    for (const Case& c : std::vector<Case>{
             {"the first", L"K:A", L"K:B;K:AB;"},
             {"the middle", L"K:B", L"K:AB;"},
             {"the last", L"K:AB", L""},
             {"a surge protector's empty designation renames nothing", L"", L""},
             {"a residual-current device is not in the list", L"K:diffA", L""},
             {"the end of an entry is no entry", L"A", L""},
             {"a designation of no device", L"K:Z", L""},
         }) {
        // The call overwrites its argument with the result, so each row works on a copy.
        std::wstring designation = c.designation;
        box.GetDesignationsAfter(designation);
        EXPECT_EQ(designation, c.after) << c.what;
    }
}
