// The inverter in the single-line diagram: its own branch earthed or not and
// as a rectifier, its batteries and PV strings as the view lists them, the
// preview without them, and single PV strings with their earthing and wide
// panel texts.
#include "model/PlanSymbolFixture.h"

namespace {

using platform::Point;
using platform::Rect;

// Holds one inverter and the rectangle it is drawn in. The expected coordinates count from the
// branch's start at x 100 and from the rectangle's bottom at y 200, so moving either shifts the
// numbers in the tests that use them.
class OmvormerDrawingTest : public PlanSymbolTest {
protected:
    // Both values are keys for the tests below: id 10 finds the inverter's entries in
    // plan.batteries and plan.panels, and a panel belongs to it when its SetInverter call names
    // A:B3. The drawn circuit number is the 3 at the end of that name.
    OmvormerDrawingTest() {
        inverter.SetId(10, false);
        inverter.SetCircuitName(L"A:B3", false);
    }

    // The kind follows from the type name, so UpdateKindFromType has to come after SetTypeName.
    static void MakeBattery(Alarm& battery, std::int32_t id) {
        battery.SetId(id, false);
        battery.SetTypeName(L"Batterij", false);
        battery.UpdateKindFromType();
    }

    bool Black(std::int32_t x, std::int32_t y) const { return sheet.GetPixel(x, y) == platform::kBlack; }

    Omvormer inverter;
    // Starts with no width: left and right are both 100, and drawing widens it to what was drawn.
    Rect bounds{100, 150, 100, 200};
};

TEST_F(OmvormerDrawingTest, AnEarthedInverterWithoutDataDrawsOnlyItsBranch) {
    // The symbol is 50 by 25 and hangs around y 200: its top is 200 - 12 = 188 and its bottom 213.
    // With earthing its left edge is 100 + 30 = 130, and the earth sign takes the bottom on to
    // 246.
    inverter.DrawInDiagram(true, bounds, dc);
    EXPECT_EQ(Texts(), (std::vector<QueuedText>{{92, 194, L"3"}})) << "only the circuit number";
    EXPECT_EQ(inverter.GetPositionRects(), (std::vector<Rect>{{130, 188, 180, 213}})) << "30 units in";
    EXPECT_EQ(bounds, (Rect{92, 150, 180, 246})) << "down to the earth sign";
    // Each question is asked once, batteries first, even though both answers are empty here.
    EXPECT_EQ(plan.asked, (std::vector<std::wstring>{L"batteries", L"panels"}));
    // The earthing hangs from the symbol's left edge: 10 units left and down to its sign.
    EXPECT_TRUE(Black(125, 206));
    EXPECT_TRUE(Black(120, 230));
    EXPECT_TRUE(Black(115, 241));
    // One unit left of the earth line at x 120, so the line is there but has not grown thicker or
    // moved.
    EXPECT_FALSE(Black(119, 230));
}

TEST_F(OmvormerDrawingTest, WithoutEarthingTheSymbolStandsCloserAndARectifierGetsItsChevrons) {
    inverter.SetEarthed(false);
    inverter.DrawInDiagram(true, bounds, dc);
    EXPECT_EQ(inverter.GetPositionRects(), (std::vector<Rect>{{112, 188, 162, 213}})) << "12 units in";
    EXPECT_EQ(bounds.bottom, 213);
    // The earth line hangs 10 units left of the symbol, which would be 112 - 10 = 102 here.
    EXPECT_FALSE(Black(102, 230)) << "no earthing";
    // Just below the lower edge at 213, in the area where a rectifier has its chevrons.
    EXPECT_FALSE(Black(131, 216));

    Omvormer rectifier;
    rectifier.SetEarthed(false);
    rectifier.SetInverterType(L"Gelijkrichter/Omvormer", false);
    Rect other{100, 350, 100, 400};
    rectifier.DrawInDiagram(true, other, dc);
    // The symbol's lower edge is 400 + 13 = 413, and the chevrons add 5.
    EXPECT_EQ(other.bottom, 418) << "five below the symbol's lower edge";
    EXPECT_TRUE(Black(131, 413)) << "the chevrons on the lower edge";
    EXPECT_TRUE(Black(142, 414));

    // The copy stays without earthing, so the type's spelling is the only thing that can change
    // the bottom edge.
    Omvormer plain = rectifier;
    plain.SetInverterType(L"gelijkrichter/omvormer", false);
    Rect third{300, 350, 300, 400};
    plain.DrawInDiagram(true, third, dc);
    EXPECT_EQ(third.bottom, 413) << "only the exact type has chevrons";
}

// Texts are 6 units a character here. The manufacturer is 10 characters, so 60 wide over a symbol
// of 50: it sticks out 5 on either side, which moves the symbol from 130 to 135 and starts the
// text at 130. The shorter texts are centred on the same x 160, such as 10kVA, 30 wide, at 145.
TEST_F(OmvormerDrawingTest, BatteriesAndStringsStackOnTheirRisers) {
    inverter.SetLabel(L"L1", false);
    inverter.SetPeakPower(L"10");
    inverter.SetManufacturer(L"ABCDEFGHIJ", false);
    for (std::int32_t n = 0; n < 3; ++n) {
        inverter.AddString(PvStringRecord{});
    }
    Alarm first;
    MakeBattery(first, 20);
    first.SetCableType(L"2x0,8");
    first.SetWireSection(L"4");
    first.SetLabel(L"B1", false);
    first.SetBatteryPower(L"5");
    Alarm second;
    // Left without cable texts on purpose. The first battery's widest cable text, 2x0,8, takes 30
    // units, so that battery starts at 202 + 30 + 24 = 256 and this one at 202 + 24 = 226.
    MakeBattery(second, 21);
    SolarPanel onPlan;
    onPlan.SetInverter(L"A:B3", L"1");
    onPlan.SetCorners({10, 10}, {50, 10}, 40, 0);
    SolarPanel sameString = onPlan;
    SolarPanel offPlan;
    offPlan.SetInverter(L"A:B3", L"2");
    offPlan.ClearCorners();
    SolarPanel otherString;
    // The inverter has three strings, so a panel on string 7 matches none of them and must get no
    // box.
    otherString.SetInverter(L"A:B3", L"7");
    plan.batteries[10] = {&first, &second};
    // The panel that matches nothing comes first, so taking the first panel of the list for string
    // 1 would fail the test.
    plan.panels[10] = {&otherString, &onPlan, &sameString, &offPlan};

    inverter.DrawInDiagram(true, bounds, dc);
    // The order counts as well as the places: the inverter's texts come first, then the batteries,
    // then the strings from 1 upwards, each string 100 above the one before.
    EXPECT_EQ(Texts(), (std::vector<QueuedText>{
                           {92, 194, L"3"},
                           {154, 176, L"L1"},
                           {145, 164, L"10kVA"},
                           {130, 152, L"ABCDEFGHIJ"},
                           {217, 152, L"4mm\u00B2"},
                           {214, 140, L"2x0,8"},
                           {262, 142, L"B1"},
                           {256, 130, L"5kWh"},
                           {304, 194, L"Solar"},
                           {410, 206, L"1x"},
                           {304, 94, L"Solar"},
                           {410, 106, L"1x"},
                           {304, -6, L"Solar"},
                           {410, 6, L"1x"},
                       }));
    EXPECT_EQ(first.GetPositionRects(), (std::vector<Rect>{{256, 154, 280, 174}}));
    EXPECT_EQ(second.GetPositionRects(), (std::vector<Rect>{{226, 54, 250, 74}})) << "100 above the first";
    EXPECT_EQ(onPlan.GetPositionRects(), (std::vector<Rect>{{356, 194, 406, 219}}));
    EXPECT_EQ(sameString.GetPositionRects(), (std::vector<Rect>{{356, 194, 406, 219}})) << "found at its string's box";
    // A panel off the plan leaves its box to the inverter, and is found there as well.
    EXPECT_EQ(offPlan.GetPositionRects(), (std::vector<Rect>{{356, 94, 406, 119}}));
    EXPECT_TRUE(otherString.GetPositionRects().empty());
    // After its own symbol come the boxes of string 2, whose panel is off the plan, and string 3,
    // which has no panel. String 1 is missing because its panels on the plan took that box.
    EXPECT_EQ(inverter.GetPositionRects(),
              (std::vector<Rect>{{135, 188, 185, 213}, {356, 94, 406, 119}, {356, -6, 406, 19}}));
    EXPECT_EQ(bounds, (Rect{92, -6, 426, 252}));
    // One riser for the strings, right of the batteries.
    EXPECT_TRUE(Black(292, 150));
    EXPECT_TRUE(Black(292, 50));
    EXPECT_TRUE(Black(202, 120)) << "the batteries' riser";
}

TEST_F(OmvormerDrawingTest, ThePreviewAsksForNeitherBatteriesNorStrings) {
    // The string is there to show that it is left out: only the circuit number and the inverter's
    // own box remain.
    inverter.AddString(PvStringRecord{});
    inverter.DrawInDiagram(false, bounds, dc);
    EXPECT_TRUE(plan.asked.empty());
    EXPECT_EQ(Texts().size(), 1u);
    EXPECT_EQ(inverter.GetPositionRects().size(), 1u);
}

// The box starts at 200 plus the widest cable text, 50, plus 24, and 10 more when earthed. A
// manufacturer of 80 sticks out 15 on either side of the 50 wide box, one of 70 only 10. The first
// 10 cost nothing, so only the 80 moves the box, by 5.
TEST_F(OmvormerDrawingTest, AStringOnlyEarthedByAnExactJaAndItsBoxMovedByWidePanelTexts) {
    platform::FixedTextMeasurer tenPerChar{10.0 / 12.0};
    dc.SetTextMeasurer(&tenPerChar);
    struct Case {
        const wchar_t* name;
        const wchar_t* earthed;
        const wchar_t* manufacturer;
        std::int32_t boxLeft;
    };
    const Case cases[] = {
        {L"earthed: 10 units more line", L"Ja", L"", 200 + 50 + 24 + 10},
        {L"'ja' is not earthed", L"ja", L"", 200 + 50 + 24},
        {L"a manufacturer 80 wide moves the box by 5", L"nee", L"ABCDEFGH", 200 + 50 + 24 + 5},
        {L"one 70 wide does not", L"nee", L"ABCDEFG", 200 + 50 + 24},
    };
    for (const Case& c : cases) {
        Omvormer one;
        PvStringRecord record;
        record.cableType = L"Solar"; // 50 wide, the widest cable text
        record.earthed = c.earthed;
        record.manufacturer = c.manufacturer;
        record.earthingCableType = L"VOB";
        record.earthingSection = L"6";
        record.panelCount = L"12";
        record.panelPower = L"400";
        record.label = L"S1";
        one.AddString(record);
        // The queue outlives one case, so without this the counts below would include the texts of
        // the cases before.
        DeferredTexts().clear();
        Rect box{200, 300, 200, 300};
        Point p{200, 300};
        dc.MoveTo(190, 300);
        one.DrawPvString(nullptr, box, p, 1, dc);
        // The point comes back at the box's left edge, its height unchanged.
        EXPECT_EQ(p, (Point{c.boxLeft, 300})) << testing::PrintToString(std::wstring(c.name));
        EXPECT_EQ(one.GetPositionRects(), (std::vector<Rect>{{c.boxLeft, 288, c.boxLeft + 50, 313}}))
            << "a string without a panel is found on the inverter";
        const std::vector<QueuedText> texts = Texts();
        const bool earthed = std::wstring(c.earthed) == L"Ja";
        // Both earthing texts are set in every record, so their absence in the other cases comes
        // from the earthed field alone.
        EXPECT_EQ(std::count(texts.begin(), texts.end(), QueuedText{c.boxLeft - 8, 306 + 14, L"VOB"}), earthed ? 1 : 0)
            << testing::PrintToString(std::wstring(c.name));
        EXPECT_EQ(std::count(texts.begin(), texts.end(), QueuedText{c.boxLeft - 8, 306 + 23, L"6mm\u00B2"}),
                  earthed ? 1 : 0);
        EXPECT_EQ(texts.back(), (QueuedText{c.boxLeft + 54, 300, L"12x400W"}));
        // The text 12x400W is 7 characters, 70 wide, and starts 54 right of the box's left edge; 4
        // units of margin follow it.
        EXPECT_EQ(box.right, c.boxLeft + 58 + 70);
        EXPECT_EQ(box.bottom, earthed ? 346 : 313);
    }
}

TEST_F(OmvormerDrawingTest, APanelOnThePlanTakesItsBoxAndAStringOutOfRangeDrawsEmpty) {
    inverter.AddString(PvStringRecord{});
    SolarPanel panel;
    panel.SetCorners({10, 10}, {50, 10}, 40, 0);
    Rect box{200, 300, 200, 300};
    Point p{200, 300};
    // A panel with corners on the plan takes the box itself, and the inverter gets none for this
    // string.
    inverter.DrawPvString(&panel, box, p, 1, dc);
    EXPECT_EQ(panel.GetPositionRects().size(), 1u);
    EXPECT_TRUE(inverter.GetPositionRects().empty());

    DeferredTexts().clear();
    Point q{200, 100};
    // Strings count from 1, so 0 has no record. It is drawn as if its texts were empty, not with a
    // new record's defaults: the box starts at 200 + 24, and the panel text is a bare x instead of
    // 1x.
    inverter.DrawPvString(nullptr, box, q, 0, dc);
    EXPECT_EQ(q, (Point{224, 100})) << "no cable texts, not earthed";
    EXPECT_EQ(Texts(), (std::vector<QueuedText>{{278, 100, L"x"}})) << "the count is written even empty";
}

} // namespace
