/*
 * Checks how elements are placed in one design that several pages share: counting and testing
 * columns, shifting and closing columns and rows, renaming the design, and finding elements by
 * slot or point. The fixture fills a box page and a home-automation page and adds free modules to
 * the design page of its base class; the tests then run an operation on these pages and compare
 * rows and columns. Calls on the first two take the design name, since their lists can hold
 * elements of other designs, while the design page needs none. The expected values depend on the
 * fixture's exact start positions.
 */
#include "pages/BoxData.h"
#include "pages/DesignPageFixture.h"
#include "pages/OntwerpData.h"
#include "pages/SELVData.h"
#include "settings/Config.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Sets the placing values on a temporary and returns it as an lvalue, so push_back copies it
// before the full expression ends. A reference kept any longer would dangle.
template <typename T>
T& Placed(T&& element, std::int32_t id, const std::wstring& design, std::int32_t row, std::int32_t column,
          std::int32_t width) {
    element.SetId(id, false);
    element.SetDesignName(design, false);
    element.SetDesignRow(row, false);
    element.SetDesignColumn(column, false);
    element.SetDesignWidth(width, false);
    element.SetPageIndex(0);
    return element;
}

using Places = std::vector<std::pair<std::int32_t, std::int32_t>>;

// One design "Kast" shared by three pages. The box page K: device 11 on row 0
// at column 2 with width 2, device 12 of another design, other component 21
// on row 1, switch 31 on row 3. The home-automation page: the two parts 41
// and 42 of one module, both at row 0 column 5, and supply 51 on row 2. The
// design itself: free module 61 at row 0 column 7 with width 3 and 62 on row 2.
class DesignPlacementTest : public DesignPageTest {
protected:
    DesignPlacementTest() {
        UndoRecordingEnabled = false;
        box.Load(L"Woning", L"K", L"A");
        box.ProtectionDevices().push_back(Placed(CProtectObject(), 11, L"Kast", 0, 2, 2));
        // Width 9 covers columns 0 to 8 of row 0, so a count that ignored the design name would
        // pick this device up.
        box.ProtectionDevices().push_back(Placed(CProtectObject(), 12, L"Andere", 0, 0, 9));
        box.OtherComponents().push_back(Placed(ExternalElement(), 21, L"Kast", 1, 0, 1));
        box.Switches().push_back(Placed(Switch(), 31, L"Kast", 3, 0, 1));
        for (std::int32_t id : {41, 42}) {
            SELVElement part;
            part.SetChannelList(L"41_42_", false);
            selv.Modules().push_back(Placed(std::move(part), id, L"Kast", 0, 5, 1));
        }
        selv.Supplies().push_back(Placed(ExternalElement(), 51, L"Kast", 2, 0, 1));
        design.Modules().push_back(Placed(CQuorvantelixDraw(), 61, L"Kast", 0, 7, 3));
        design.Modules().push_back(Placed(CQuorvantelixDraw(), 62, L"Kast", 2, 3, 1));
    }

    // Row and column of every element of the three pages, in page order.
    Places Placements() const {
        // The order is 11, 12, 21, 31, 41, 42, 51, 61, 62. An element added to the fixture shifts
        // the pairs after it in the expected lists.
        Places places;
        auto add = [&](const auto& list) {
            for (const CQuorvantelixDraw& e : list) {
                places.emplace_back(e.GetDesignRow(), e.GetDesignColumn());
            }
        };
        add(box.ProtectionDevices());
        add(box.OtherComponents());
        add(box.Switches());
        add(selv.Modules());
        add(selv.Supplies());
        add(design.Modules());
        return places;
    }

    BoxData box;
    SELVData selv;
};

} // namespace

TEST_F(DesignPlacementTest, CountsTakenPositionsAndBoundariesPerPage) {
    // A count takes the part of a module at or right of the column: device 11 covers columns 2 and
    // 3, so it gives 2 from column 2, 1 from column 3 and 0 from column 4. A position is taken
    // when a module covers it. A boundary is a column that does not cut through a module, so
    // column 2 is taken and a boundary, while 3 is taken and no boundary.
    struct Case {
        std::int32_t column;
        std::int32_t leftOut;
        std::int32_t boxCount, selvCount, designCount;
        bool boxTaken, selvTaken, designTaken;
        bool boxBoundary, selvBoundary, designBoundary;
    };
    // The second part at column 5 is neither counted nor tried; device 12 is on another design.
    const std::vector<Case> cases{
        {0, -1, 2, 1, 3, false, false, false, true, true, true},
        {2, -1, 2, 1, 3, true, false, false, true, true, true},
        {3, -1, 1, 1, 3, true, false, false, false, true, true},
        {3, 11, 0, 1, 3, false, false, false, true, true, true},
        {4, -1, 0, 1, 3, false, false, false, true, true, true},
        {5, -1, 0, 1, 3, false, true, false, true, true, true},
        {5, 41, 0, 0, 3, false, false, false, true, true, true},
        {8, -1, 0, 0, 2, false, false, true, true, true, false},
        {9, 61, 0, 0, 0, false, false, false, true, true, true},
        {10, -1, 0, 0, 0, false, false, false, true, true, true},
    };
    // Leaving out an id treats that element as absent, and -1 leaves none out. Without 11, column
    // 3 counts 0, is free and becomes a boundary.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "column " << c.column << " without " << c.leftOut);
        EXPECT_EQ(box.CountRowModulesFrom(L"Kast", 0, c.column, c.leftOut), c.boxCount);
        EXPECT_EQ(selv.CountRowModulesFrom(L"Kast", 0, c.column, c.leftOut), c.selvCount);
        EXPECT_EQ(design.CountRowModulesFrom(0, c.column, c.leftOut), c.designCount);
        EXPECT_EQ(box.IsRowPositionTaken(L"Kast", 0, c.column, c.leftOut), c.boxTaken);
        EXPECT_EQ(selv.IsRowPositionTaken(L"Kast", 0, c.column, c.leftOut), c.selvTaken);
        EXPECT_EQ(design.IsRowPositionTaken(0, c.column, c.leftOut), c.designTaken);
        EXPECT_EQ(box.IsModuleBoundary(L"Kast", 0, c.column, c.leftOut), c.boxBoundary);
        EXPECT_EQ(selv.IsModuleBoundary(L"Kast", 0, c.column, c.leftOut), c.selvBoundary);
        EXPECT_EQ(design.IsModuleBoundary(0, c.column, c.leftOut), c.designBoundary);
    }
    // Device 12 covers columns 0 to 8, so 4 to 8 give 5.
    EXPECT_EQ(box.CountRowModulesFrom(L"Andere", 0, 4, -1), 5);
    EXPECT_EQ(selv.CountRowModulesFrom(L"Kast", 2, 0, -1), 1);
    const BoxData empty;
    EXPECT_EQ(empty.CountRowModulesFrom(L"Kast", 0, 0, -1), 0);
    EXPECT_TRUE(empty.IsModuleBoundary(L"Kast", 0, 0, -1));
    EXPECT_FALSE(empty.HasElementsInDesignRow(L"Kast", 0));
}

TEST_F(DesignPlacementTest, ShiftingAndClosingColumnsMoveTheRightElements) {
    // An element moves one column right when its column is at or past the first bound and below
    // the second: device 11 at 2 lies within 2 to 3 and goes to 3.
    box.ShiftDesignRow(L"Kast", 0, 2, 4, -1);
    EXPECT_EQ(box.ProtectionDevices().front().GetDesignColumn(), 3);
    EXPECT_EQ(box.ProtectionDevices().back().GetDesignColumn(), 0) << "another design";
    // At column 3 the device is still in range, so it stays put because its id is left out.
    box.ShiftDesignRow(L"Kast", 0, 2, 4, 11);
    EXPECT_EQ(box.ProtectionDevices().front().GetDesignColumn(), 3);
    design.ShiftDesignRow(0, 0, 7, -1);
    EXPECT_EQ(design.Modules().front().GetDesignColumn(), 7) << "column 7 is not below 7";

    // The first part moves with notification, so the view moves the other part.
    designView.changed.clear();
    selv.ShiftDesignRow(L"Kast", 0, 5, 6, -1);
    EXPECT_EQ(selv.Modules().front().GetDesignColumn(), 6);
    EXPECT_EQ(selv.Modules().back().GetDesignColumn(), 5);
    EXPECT_EQ(designView.changed, std::vector<std::int32_t>{41});
    // Puts part 41 back beside part 42 without a report, so both start the next step at column 5.
    selv.Modules().front().SetDesignColumn(5, false);

    // Closing a gap moves every part, but nothing at or left of the column.
    box.CloseDesignColumnGap(L"Kast", 0, 2);
    selv.CloseDesignColumnGap(L"Kast", 0, 2);
    design.CloseDesignColumnGap(0, 2);
    EXPECT_EQ(Placements(), (Places{{0, 2}, {0, 0}, {1, 0}, {3, 0}, {0, 4}, {0, 4}, {2, 0}, {0, 6}, {2, 3}}));
}

TEST_F(DesignPlacementTest, RowsMoveCloseAndChangeDesigns) {
    // A moved row takes its new number and the rows between shift by one the other way: from 3 to
    // 1, switch 31 goes to row 1 while rows 1 and 2 become 2 and 3. Each page moves its own
    // elements, so the same pair of numbers has to go to all three.
    struct Case {
        std::int32_t from, to;
        Places places;
    };
    // Device 11 row 0, component 21 row 1, switch 31 row 3, supply 51 row 2, free module 62 row 2.
    const std::vector<Case> cases{
        {3, 1, {{0, 2}, {0, 0}, {2, 0}, {1, 0}, {0, 5}, {0, 5}, {3, 0}, {0, 7}, {3, 3}}},
        {1, 3, {{0, 2}, {0, 0}, {3, 0}, {2, 0}, {0, 5}, {0, 5}, {1, 0}, {0, 7}, {1, 3}}},
        {0, 2, {{2, 2}, {0, 0}, {0, 0}, {3, 0}, {2, 5}, {0, 5}, {1, 0}, {2, 7}, {1, 3}}},
        {2, 2, {{0, 2}, {0, 0}, {1, 0}, {3, 0}, {0, 5}, {0, 5}, {2, 0}, {0, 7}, {2, 3}}},
    };
    const Places start = Placements();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
        box.MoveDesignRow(L"Kast", c.from, c.to);
        selv.MoveDesignRow(L"Kast", c.from, c.to);
        design.MoveDesignRow(c.from, c.to);
        EXPECT_EQ(Placements(), c.places) << "the second part follows only through the view";
        box.MoveDesignRow(L"Kast", c.to, c.from);
        selv.MoveDesignRow(L"Kast", c.to, c.from);
        design.MoveDesignRow(c.to, c.from);
        // Row moves on the page leave part 42 alone, so its row is set directly before the
        // comparison.
        selv.Modules().back().SetDesignRow(0, false);
        ASSERT_EQ(Placements(), start);
    }

    EXPECT_TRUE(box.HasElementsInDesignRow(L"Kast", 3));
    EXPECT_FALSE(box.HasElementsInDesignRow(L"Kast", 2));
    EXPECT_TRUE(selv.HasElementsInDesignRow(L"Kast", 2));
    EXPECT_FALSE(design.HasElementsInDesignRow(1));
    // With part 41 away on row 4, part 42 alone still holds row 0; unlike the count, this query
    // looks at the second part too.
    selv.Modules().front().SetDesignRow(4, false);
    EXPECT_TRUE(selv.HasElementsInDesignRow(L"Kast", 0)) << "any part counts";
    selv.Modules().front().SetDesignRow(0, false);
    // Higher rows move down by one number. The box page closes row 2, which is empty there, so
    // switch 31 goes from 3 to 2; the other pages close row 1, so 51 and 62 go from 2 to 1.
    box.CloseDesignRowGap(L"Kast", 2);
    selv.CloseDesignRowGap(L"Kast", 1);
    design.CloseDesignRowGap(1);
    EXPECT_EQ(Placements(), (Places{{0, 2}, {0, 0}, {1, 0}, {2, 0}, {0, 5}, {0, 5}, {1, 0}, {0, 7}, {1, 3}}));

    // Renaming keeps the places; an empty name takes the elements off.
    box.ReassignDesignPage(L"Kast", L"Kast2");
    EXPECT_EQ(box.Switches().front().GetDesignName(), L"Kast2");
    EXPECT_EQ(box.ProtectionDevices().back().GetDesignName(), L"Andere");
    design.ReassignDesignPage(L"Kast2");
    EXPECT_EQ(design.Modules().back().GetDesignName(), L"Kast2");
    EXPECT_EQ(design.Modules().back().GetDesignRow(), 1);
    selv.ReassignDesignPage(L"Kast", L"");
    // The box elements answer to the new name by now. Elements taken off get row and column -1;
    // the design page is not called, so its modules keep their places.
    box.ReassignDesignPage(L"Kast2", L"");
    EXPECT_EQ(Placements(),
              (Places{{-1, -1}, {0, 0}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}, {0, 7}, {1, 3}}));
    EXPECT_EQ(selv.Modules().back().GetDesignName(), L"");
}

TEST_F(DesignPlacementTest, SlotAndPointLookupsFindExactStartsAndFirstParts) {
    EXPECT_EQ(box.FindComponentAtDesignPosition(L"Kast", 0, 2), &box.ProtectionDevices().front());
    // Device 11 also covers column 3, but the lookup matches the column where an element starts.
    EXPECT_EQ(box.FindComponentAtDesignPosition(L"Kast", 0, 3), nullptr);
    EXPECT_EQ(selv.FindElementAtDesignSlot(L"Kast", 0, 5), &selv.Modules().front());
    EXPECT_EQ(selv.FindElementAtDesignSlot(L"Kast", 2, 0), &selv.Supplies().front());
    EXPECT_EQ(selv.FindElementAtDesignSlot(L"Andere", 0, 5), nullptr);
    EXPECT_EQ(design.FindModuleAtSlot(0, 7), &design.Modules().front());
    EXPECT_EQ(design.FindModuleAtSlot(0, 8), nullptr);

    // Row 0 of 4 rows of 12 modules, page origin (0, 0): position 5 from x = 20 + 575 to 20 + 680.
    const double pm = design.Layout().modulePitch;
    const double pr = design.Layout().rowPitch;
    // The left edge at x 595 belongs to the module and 594 does not; y 194 is already outside its
    // height.
    EXPECT_EQ(selv.FindModuleAtPointOnDesign(L"Kast", {595, 150}, pm, pr, {0, 0}), &selv.Modules().front());
    EXPECT_EQ(selv.FindModuleAtPointOnDesign(L"Kast", {594, 150}, pm, pr, {0, 0}), nullptr);
    EXPECT_EQ(selv.FindModuleAtPointOnDesign(L"Kast", {595, 194}, pm, pr, {0, 0}), nullptr);
    // The origin comes off the point first: 1595 - 1000 and 1150 - 1000 give the point 595, 150 of
    // the first check.
    EXPECT_EQ(selv.FindModuleAtPointOnDesign(L"Kast", {1595, 1150}, pm, pr, {1000, 1000}), &selv.Modules().front());
}

TEST_F(DesignPlacementTest, SurgeProtectorsAreFoundByTheWordOrByTheDeviceTheyAreLinkedTo) {
    Config::Instance()->SetLanguage(L"NL");
    const std::wstring word = L"Overspanningsbeveiliging";
    // Row and switched-by list decide whether a surge protector is free: row -1 is unplaced, and
    // an id in the list ties it to that device.
    auto surge = [](std::int32_t id, std::int32_t row, const std::wstring& switchedBy) {
        CProtectObject d;
        d.SetKindId(CProtectObject::kSurgeProtector, false, false);
        d.SetId(id, false);
        d.SetDesignRow(row, false);
        d.SetSwitchedBy(switchedBy, false);
        return d;
    };
    box.ProtectionDevices().front().SetCircuitName(L"K:A", false);
    EXPECT_EQ(box.FindSurgeProtectionDevice(word), nullptr);
    box.ProtectionDevices().push_back(surge(71, 0, L""));    // placed
    box.ProtectionDevices().push_back(surge(72, -1, L"11")); // linked
    // The bare word asks for a surge protector that is neither placed nor linked, so 71 and 72 are
    // passed over until 73 is added.
    EXPECT_EQ(box.FindSurgeProtectionDevice(word), nullptr);
    box.ProtectionDevices().push_back(surge(73, -1, L""));
    EXPECT_EQ(box.FindSurgeProtectionDevice(word)->GetId(), 73);

    // With a name after the word, the search goes from K:A to device 11 and on to the protector
    // whose list holds 11. A space or a hyphen may separate the two.
    EXPECT_EQ(box.FindSurgeProtectionDevice(word + L" K:A")->GetId(), 72);
    EXPECT_EQ(box.FindSurgeProtectionDevice(word + L"-K:A")->GetId(), 72);
    EXPECT_EQ(box.FindSurgeProtectionDevice(word + L" Z:A"), nullptr) << "another box";
    EXPECT_EQ(box.FindSurgeProtectionDevice(word + L" K:B"), nullptr) << "no such device";
    // A separator with no name behind it does not fall back to the bare word, although 73 is free.
    EXPECT_EQ(box.FindSurgeProtectionDevice(word + L" "), nullptr);
    // A device with id 0 is not linked to by an empty switched-by list.
    box.ProtectionDevices().front().SetId(0, false);
    EXPECT_EQ(box.FindSurgeProtectionDevice(word + L" K:A"), nullptr);
}
