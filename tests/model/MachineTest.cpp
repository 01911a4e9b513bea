/*
 * Checks an appliance in its saved line, on the plan and in the diagram, where being plugged into
 * an outlet changes how and whether it is drawn. A test plugs an appliance in by entering the
 * outlet's id under the appliance's id in plan.feedingOutlet, and frees it by clearing that map.
 * Drawing through dc leaves pixels on the sheet and texts in the deferred list, and both keep what
 * earlier calls drew, so leftovers must be cleared before a second result is checked.
 */
#include "model/Machine.h"

#include "common/Geometry.h"
#include "model/OutletFixture.h"
#include "project/ComponentNames.h"

#include <gtest/gtest.h>

#include <cmath>
#include <list>
#include <numbers>
#include <string>
#include <vector>

namespace {

using platform::Point;
using platform::Rect;

class MachineTest : public OutletTest {
protected:
    // An appliance of the type on page 0, its kind from the type.
    static void Make(Machine& m, std::int32_t id, const std::wstring& type, Point start = {200, 200},
                     Point end = {225, 200}) {
        // The name has to be set before UpdateKindFromType, which reads it. Setting the points
        // while there is no kind yet leaves them as given.
        m.SetId(id, false);
        m.SetPoints(start, end, false, false);
        m.SetTypeName(type, false);
        m.UpdateKindFromType();
        m.SetPageIndex(0);
    }

    // Where the one black pixel of a drawn symbol landed on the sheet.
    std::vector<Point> BlackPixels() const {
        // Rows are scanned from the top and each row from the left, so the points come sorted by
        // y, then x. Tests with two symbols rely on this order, whichever symbol was drawn first.
        std::vector<Point> found;
        for (std::int32_t y = 0; y < sheet.Height(); ++y) {
            for (std::int32_t x = 0; x < sheet.Width(); ++x) {
                if (sheet.GetPixel(x, y) == platform::kBlack) {
                    found.push_back({x, y});
                }
            }
        }
        return found;
    }
};

TEST_F(MachineTest, AnApplianceLineHoldsThirteenFieldsAndEndsInItsKind) {
    Machine m; // no kind: the points stay
    m.SetPoints({200, 200}, {225, 200}, false, false);
    m.SetApplianceNumber(3);
    m.SetColour(7);
    m.SetId(15, false);
    m.SetTypeName(L"Algemeen Toestel", false);
    m.SetCircuitName(L"A:C2", false);
    m.SetPower(L"2,5");
    m.SetLabel(L"Sauna", false);
    m.SetSwitchedBy(L"4_", false);
    m.SetJunctionPath(L"6_");
    const std::wstring line = LineOf(m);
    EXPECT_EQ(line, L"200;200;225;200;3;7;15;Algemeen Toestel;A:C2;2,5;Sauna;4_;6_;\n");

    Machine r;
    Load(r, line);
    EXPECT_EQ(r.GetStart(), (Point{200, 200}));
    EXPECT_EQ(r.GetEnd(), (Point{225, 200}));
    EXPECT_EQ(r.GetApplianceNumber(), 3);
    EXPECT_EQ(r.GetColour(), 7);
    EXPECT_EQ(r.GetId(), 15);
    EXPECT_EQ(r.GetTypeName(), L"Algemeen Toestel");
    EXPECT_EQ(r.GetCircuitName(), L"A:C2");
    EXPECT_EQ(r.GetPower(), L"2,5");
    EXPECT_EQ(r.GetLabel(), L"Sauna");
    EXPECT_EQ(r.GetSwitchedBy(), L"4_");
    EXPECT_EQ(r.GetJunctionPath(), L"6_");
    EXPECT_EQ(r.GetKindId(), 449);
    EXPECT_EQ(LineOf(r), line);

    Machine empty;
    // The line stops after two fields, and the missing ones read as empty or 0. That 0 differs
    // from the -1 of an appliance whose number was never set.
    Load(empty, L"1;2;");
    EXPECT_EQ(empty.GetKindId(), 449) << "an empty type is a general appliance";
    EXPECT_EQ(empty.GetApplianceNumber(), 0);
}

TEST_F(MachineTest, KindsFollowTheTypeAndTheDefaultTypeFollowsTheKind) {
    // Each name is checked in both directions: it gives the kind, and the kind gives the name back
    // as its default type. The last column does not follow from the number range: 446 is true
    // between 445 and 447, which are false.
    const struct {
        const wchar_t* type;
        std::int32_t kind;
        bool climateMotorOrGeneral;
    } cases[] = {
        {L"Airconditioning", 441, true},
        {L"Boiler", 442, true},
        {L"Boiler met Accumulatie", 443, true},
        {L"Afwasmachine", 444, false},
        {L"Droogkast", 445, false},
        {L"Ventilator", 446, true},
        {L"Diepvriezer", 447, false},
        {L"Algemeen Toestel", 449, true},
        {L"Verwarming", 450, true},
        {L"Verwarming met Accumulatie", 451, true},
        {L"Verwarming met Accumulatie en Ventilator", 452, true},
        {L"Microgolfoven", 453, false},
        {L"Motor", 454, true},
        {L"Elektrische Oven", 455, false},
        {L"Elektrisch Fornuis", 456, false},
        {L"Wasmachine", 457, false},
        {L"Koelkast", 458, false},
        {L"Pomp", 617, false},
    };
    for (const auto& c : cases) {
        Machine m;
        Make(m, 1, c.type);
        EXPECT_EQ(m.GetKindId(), c.kind) << c.type;
        EXPECT_EQ(m.IsClimateMotorOrGeneralKind(), c.climateMotorOrGeneral) << c.type;
        EXPECT_EQ(m.GetDefaultTypeName(), c.type) << c.kind;
    }
    // Names match exactly: a small first letter, an empty name or a trailing space falls back to
    // 449, the general appliance.
    for (const wchar_t* other : {L"pomp", L"", L"Boiler "}) {
        Machine m;
        Make(m, 1, other);
        EXPECT_EQ(m.GetKindId(), 449) << other;
    }
    for (std::int32_t kind : {448, 406, CQuorvantelixDraw::kKindNone}) {
        Machine m;
        m.SetKindId(kind, false, false);
        EXPECT_EQ(m.GetDefaultTypeName(), L"Algemeen Toestel") << kind;
    }
}

TEST_F(MachineTest, SettersRecordOneCopyAndLeaveTheKind) {
    Machine m;
    Make(m, 4, L"Pomp");
    m.SetPower(L"1");
    m.SetApplianceNumber(2);
    EXPECT_EQ(m.GetKindId(), 617);
    ASSERT_EQ(History().BuildingStep().Size(), 1);
    const auto* copy = dynamic_cast<const Machine*>(&History().BuildingStep().CopyAt(0));
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->GetPower().empty());
    EXPECT_EQ(copy->GetApplianceNumber(), -1);
}

TEST_F(MachineTest, AnApplianceIsPluggedIntoTheOutletTheViewNames) {
    Machine m;
    Make(m, 8, L"Wasmachine");
    Plug outlet;
    outlet.SetId(3, false);
    Plug other;
    other.SetId(4, false);
    // This plug keeps the id -1, which is also the view's answer for an appliance without an
    // outlet. Comparing the ids alone would therefore call the two connected. A null outlet asks
    // whether the appliance is plugged in at all.
    Plug noId;
    EXPECT_FALSE(m.IsPluggedInto(nullptr));
    EXPECT_FALSE(m.IsPluggedInto(&noId)) << "the view's -1 names no outlet";
    plan.feedingOutlet[8] = 3;
    EXPECT_TRUE(m.IsPluggedInto(nullptr));
    EXPECT_TRUE(m.IsPluggedInto(&outlet));
    EXPECT_FALSE(m.IsPluggedInto(&other));
    EXPECT_FALSE(m.IsPluggedInto(&noId));
}

TEST_F(MachineTest, RepositioningLaysTheApplianceOnItsOutletOrLiftsItLevel) {
    Machine m;
    Make(m, 8, L"Boiler");
    Plug outlet;
    outlet.SetPoints({300, 300}, {300, 275}, false, false);
    m.Reposition(&outlet, {0, 0, 1400, 800});
    EXPECT_EQ(m.GetStart(), (Point{300, 300}));
    EXPECT_EQ(m.GetEnd(), (Point{300, 275}));

    // Unplugged: level again, 100 units higher, its region's box unchanged in size.
    m.Reposition(nullptr, {0, 0, 1400, 800});
    EXPECT_EQ(m.GetAngle(), 0.0);
    const Rect box = m.GetRegionBox();
    EXPECT_EQ(box.Height(), 25);
    EXPECT_EQ(box.Width(), 25);
    EXPECT_LT(box.bottom, 300 - 100 + 13);

    // Lifted off the top of the page: kept 15 inside it.
    Machine high;
    // The box stands 25 above the line, from 85 to 110. Lifting it by 100 would put its top at
    // -15, so it is moved down to 15, while x is left alone.
    Make(high, 9, L"Boiler", {500, 110}, {525, 110});
    high.Reposition(nullptr, {0, 0, 1400, 800});
    EXPECT_EQ(high.GetRegionBox().top, 15);
    EXPECT_EQ(high.GetStart().x, 500);
}

TEST_F(MachineTest, OnThePlanAPluggedInApplianceIsDrawnByItsOutlet) {
    SetDeferredTextPageKind(DeferredTextPageKind::Situatieschema);
    Machine m;
    Make(m, 8, L"Algemeen Toestel");
    m.SetApplianceNumber(4);
    m.SetCircuitName(L"A:C2", false);
    plan.feedingOutlet[8] = 3;
    m.DrawOnPlan({0, 0}, 200, 175, false, dc);
    EXPECT_TRUE(BlackPixels().empty());
    EXPECT_TRUE(Texts().empty());

    // Free-standing: its bitmap where the view says, its circuit and its number (bold, 19 high).
    plan.feedingOutlet.clear();
    m.DrawOnPlan({0, 0}, 200, 175, false, dc);
    EXPECT_EQ(BlackPixels(), (std::vector<Point>{{212, 187}}));
    ASSERT_EQ(Texts().size(), 2u);
    EXPECT_EQ(Texts()[0].text, FormatComponentReference(L"A:C2"));
    const DeferredText number = DeferredTexts()[1];
    EXPECT_EQ(number.text, L"4");
    EXPECT_TRUE(number.bold);
    EXPECT_EQ(number.height, 19);
    // Box (200, 175, 225, 200): x = 200 + (25 - 10) / 2, y = 200 - int(12.5 + 10).
    EXPECT_EQ(number.x, 207);
    EXPECT_EQ(number.y, 178);
    EXPECT_EQ(number.elementId, 8);

    // Dragged while plugged in: level under the pointer, without its circuit.
    sheet.Fill(platform::kWhite);
    DeferredTexts().clear();
    const std::int32_t recorded = History().BuildingStep().Size();
    plan.feedingOutlet[8] = 3;
    m.DrawOnPlan({400, 300}, 0, 0, true, dc);
    // The 25 by 25 symbol is centred on the pointer at (400, 300): its corner is at (388, 287),
    // and its black pixel, 12 further each way, at (400, 299).
    EXPECT_EQ(BlackPixels(), (std::vector<Point>{{400, 312 - 25 + 12}}));
    ASSERT_EQ(Texts().size(), 1u);
    EXPECT_EQ(Texts()[0].text, L"4");
    EXPECT_EQ(m.GetStart(), (Point{200, 200})) << "the appliance itself stays";
    EXPECT_EQ(History().BuildingStep().Size(), recorded) << "the dragged copy records nothing";
}

TEST_F(MachineTest, PluggedInAppliancesStandInARowBesideTheirOutlet) {
    Machine a;
    Machine b;
    Make(a, 8, L"Boiler", {188, 178}, {213, 178});
    Make(b, 9, L"Boiler", {188, 178}, {213, 178});
    std::int32_t counter = 0;
    // The counter is shared by the calls for one outlet, and each call moves it on by 2, which
    // gives the second appliance the next place. From the anchor (200, 150) the first corner is at
    // 200 - 26 = 174 and 150 - 3 - 25 = 122, the second at 200 and 122.
    a.DrawPluggedOnPlan(counter, 2, {200, 150}, dc);
    b.DrawPluggedOnPlan(counter, 2, {200, 150}, dc);
    EXPECT_EQ(counter, 4);
    // m = 2, then 0: dx = 13 m, dy = 3; the two 26 apart along the outlet's line.
    EXPECT_EQ(BlackPixels(), (std::vector<Point>{{174 + 12, 122 + 12}, {200 + 12, 122 + 12}}));
    EXPECT_EQ(a.GetRegionBox(), (Rect{174, 122, 199, 147})) << "moved onto the drawn symbol";
    EXPECT_EQ(b.GetRegionBox(), (Rect{200, 122, 225, 147}));
    // Drawn again, the regions no longer meet the appliances' line and stay.
    counter = 0;
    a.DrawPluggedOnPlan(counter, 2, {200, 150}, dc);
    EXPECT_EQ(a.GetRegionBox(), (Rect{174, 122, 199, 147}));
}

TEST_F(MachineTest, PluggedInAppliancesFollowATurnedOutlet) {
    // An outlet pointing up: the row runs up the page, across from the line.
    Probe<Machine> a;
    Probe<Machine> b;
    Make(a, 8, L"Algemeen Toestel", {300, 300}, {300, 275});
    Make(b, 9, L"Boiler", {300, 300}, {300, 275});
    a.SetApplianceNumber(1);
    const Point anchor{272, 288};
    const Point ax = a.Displayed().GetAnchor();
    const Rect before = a.GetRegionBox();
    std::int32_t counter = 0;
    a.DrawPluggedOnPlan(counter, 2, anchor, dc);
    b.DrawPluggedOnPlan(counter, 2, anchor, dc);
    // The line points straight up, so its cosine is 0 but for rounding and its sine is 1. The
    // offsets of a level row, 26 along and 3 across, turn with it: the 3 goes into dx for both
    // appliances, which puts them in one column, and the 26 goes into dy for the first.
    const double c = std::cos(std::numbers::pi / 2);
    const std::int32_t dx1 = TruncateCoordinate(c * 26 + 3 + 0.5);
    const std::int32_t dy1 = TruncateCoordinate(c * 3 - 26 + 0.5);
    const std::int32_t dx2 = TruncateCoordinate(3 + 0.5);
    const std::int32_t dy2 = TruncateCoordinate(c * 3 + 0.5);
    const std::int32_t mx = anchor.x - dx1 - 300;
    const std::int32_t my = anchor.y - dy1 - 300;
    EXPECT_EQ(a.GetRegionBox(), (Rect{before.left + mx, before.top + my, before.right + mx, before.bottom + my}));
    const std::vector<Point> black = BlackPixels();
    ASSERT_EQ(black.size(), 2u);
    EXPECT_EQ(black[1].y - black[0].y, (anchor.y - dy1) - (anchor.y - dy2)) << "one above the other";
    EXPECT_EQ(black[0].x, black[1].x);
    // The second appliance comes first in the list, because it has no step along the row and so
    // stands higher on the page.
    EXPECT_EQ(black[0].y, anchor.y - ax.y - dy2 + 12);
    EXPECT_EQ(black[1].y, anchor.y - ax.y - dy1 + 12);
    EXPECT_EQ(black[0].x, anchor.x - ax.x - dx2 + 12);
    // The general appliance's number in its drawn symbol.
    ASSERT_EQ(Texts().size(), 1u);
    EXPECT_EQ(Texts()[0], (QueuedText{anchor.x + TruncateCoordinate((25 - 10) * 0.5) - dx1 - ax.x,
                                      anchor.y - dy1 - ax.y + 12 - 8, L"1"}));
}

TEST_F(MachineTest, InTheDiagramAFreeApplianceShowsItsCircuitNumberAndAPluggedOneDoesNot) {
    Machine m;
    Make(m, 8, L"Algemeen Toestel");
    m.SetApplianceNumber(3);
    m.SetCircuitName(L"A:C2", false);
    m.SetLabel(L"Sauna", false);
    Rect bounds{50, 100, 50, 100};
    // A zero point lets the bounds place the symbol: 12 right of 50 and 12 above 100 gives the
    // corner (62, 88). The circuit number goes 8 left of the old bounds, and of A:C2 just the 2 is
    // shown.
    m.DrawInDiagram({0, 0}, bounds, dc);
    EXPECT_EQ(m.GetPositionRects(), (std::vector<Rect>{{62, 88, 87, 113}}));
    EXPECT_EQ(Texts(), (std::vector<QueuedText>{{42, 94, L"2"}, {62 - 5 + 12, 91, L"3"}, {91, 94, L"Sauna"}}));
    EXPECT_TRUE(DeferredTexts()[1].bold);
    EXPECT_EQ(DeferredTexts()[1].height, 19);
    // The bounds grow around what was drawn: left to the circuit number at 42, and right past the
    // label, whose five letters measure 30 here.
    EXPECT_EQ(bounds, (Rect{42, 88, 62 + 25 + 8 + 30, 113}));

    plan.feedingOutlet[8] = 3;
    DeferredTexts().clear();
    Rect plugged{50, 100, 50, 100};
    // With a point given, the symbol starts from it instead: 60 + 12 = 72. The left bound stays at
    // 50, as no circuit number is written there.
    m.DrawInDiagram({60, 90}, plugged, dc);
    EXPECT_EQ(Texts().front(), (QueuedText{72 - 5 + 12, 81, L"3"})) << "no circuit number";
    EXPECT_EQ(plugged.left, 50);
}

TEST_F(MachineTest, AnOutletsAppliancesStandOnTheCordOneAboveTheOther) {
    Plug outlet;
    outlet.SetId(3, false);
    outlet.SetPoints({100, 200}, {125, 200}, false, false);
    outlet.SetKindId(406, true, false);
    outlet.SetLabel(L"Keuken", false);
    std::list<Machine> appliances(3);
    std::vector<CSituatieschemaObject*> elements{&outlet};
    std::int32_t id = 10;
    for (Machine& m : appliances) {
        Make(m, id, L"Koelkast");
        // The id is raised here, after Make has used it, so the appliances get 10, 11 and 12, and
        // outlet 3 feeds all three.
        plan.feedingOutlet[id++] = 3;
        elements.push_back(&m);
    }
    Rect bounds{50, 100, 50, 100};
    Machine::DrawOutletWithAppliancesInDiagram(elements, 0, 4, bounds, dc);
    // The outlet ends at 65 (plain: right edge - 13), the cord from 66 to 89.
    std::vector<Rect> drawn;
    for (const Machine& m : appliances) {
        ASSERT_EQ(m.GetPositionRects().size(), 1u);
        drawn.push_back(m.GetPositionRects()[0]);
    }
    // The first box lies around the line at 100, from 88 to 113. The next ones go up by 37, which
    // is 25 for the symbol and 12 for the gap: 88, 51, 14.
    EXPECT_EQ(drawn, (std::vector<Rect>{{100, 88, 125, 113}, {100, 51, 125, 76}, {100, 14, 125, 39}}));
    EXPECT_EQ(Texts().back(), (QueuedText{129, 94, L"Keuken"})) << "no appliance has a label";
    EXPECT_EQ(bounds.right, 125 + 4 + 36);

    // A labelled appliance takes the place of the outlet's label.
    for (Machine& m : appliances) {
        m.SetLabel(L"", false);
    }
    // One labelled appliance is enough, even the last and highest one. The bounds are set back
    // below because the first drawing widened them.
    appliances.back().SetLabel(L"Frigo", false);
    DeferredTexts().clear();
    bounds = {50, 100, 50, 100};
    Machine::DrawOutletWithAppliancesInDiagram(elements, 0, 4, bounds, dc);
    EXPECT_EQ(Texts().back().text, L"Frigo");
}

} // namespace
