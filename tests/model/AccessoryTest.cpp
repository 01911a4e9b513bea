// The accessory: its kinds from the type and option, its default types and
// their side effects, the initialisers of linked transformers and meters, its
// line, its plan text and its four drawings in the single-line diagram,
// among them a circuit running through a meter cabinet, a transformer and a
// junction box.
#include "model/PlanSymbolFixture.h"

#include <string_view>

namespace {

using platform::Point;
using platform::Rect;

// The helpers are static because they work on the element handed to them. The drawing context, the
// plan and the sheet that the drawing tests use come from the base fixture.
class AccessoryTest : public PlanSymbolTest {
protected:
    static void Read(Accessory& accessory, std::wstring_view text) { accessory.ReadLine(text); }

    // WriteLine fills a string passed to it, so a fresh empty one is handed over and the result is
    // exactly one element's line.
    static std::wstring Written(const Accessory& accessory) {
        std::wstring line;
        accessory.WriteLine(line);
        return line;
    }

    // Points, circuit name and page stay as constructed, so a test that needs them sets them after
    // this call. The second argument of SetKindId is true here, while the tests that just look at
    // kinds pass false.
    static void Make(Accessory& a, std::int32_t kind, std::int32_t id, const std::wstring& label) {
        a.SetId(id, false);
        a.SetKindId(kind, true, false);
        a.SetLabel(label, false);
    }

    // The rectangle starts without width: left and right are both 100. With a start point of (0,
    // 0) the drawing begins at its bottom left corner (100, 200), and the rectangle then grows to
    // cover what was drawn.
    Rect bounds{100, 150, 100, 200};
};

// The type decides the kind by an exact, case-sensitive match, and a type that is not listed, the
// empty one included, gives 531. The option matters for the siren alone: a transformer with
// 230/400V is still 796.
TEST_F(AccessoryTest, KindsFollowTheTypeAndASirensOption) {
    struct Case {
        const wchar_t* type;
        const wchar_t* option;
        std::int32_t kind;
    };
    const Case cases[] = {
        {L"Deurbel", L"", 524},
        {L"Laadpaal", L"", 723},
        {L"Slot", L"", 526},
        {L"Klok", L"", 529},
        {L"Tellerkast", L"", 534},
        {L"kWh Teller", L"", 534},
        {L"Aardingsonderbreker", L"", 720},
        {L"Transfo", L"230/400V", 796},
        {L"Sirene", L"Met Flikkerlicht", 822},
        {L"Sirene", L"Zonder Flikkerlicht", 823},
        {L"Sirene", L"met flikkerlicht", 845}, // an unlisted option keeps the kind read before
        {L"Sirene", L"", 845},
        {L"Intercom", L"", 819},
        {L"Luidspreker", L"", 820},
        {L"Aftakdoos", L"", 845},
        {L"Verdeelkast", L"", 531},
        {L"tellerkast", L"", 531},
        {L"KWH Teller", L"", 531},
        {L"", L"", 531},
    };
    for (const Case& c : cases) {
        Accessory accessory;
        // Starting from 845 makes a kept kind visible: a siren with an unknown option still reads
        // 845 afterwards, while an unknown type overwrites it with 531.
        accessory.SetKindId(845, false, false);
        // Six numbers come before the type. The six semicolons after it close the type and five
        // empty fields (circuit, label, controller, power, phases), which puts the option in the
        // thirteenth field.
        Read(accessory, L"0;0;0;0;0;1;" + std::wstring(c.type) + L";;;;;;" + c.option + L";");
        EXPECT_EQ(accessory.GetKindId(), c.kind) << testing::PrintToString(std::wstring(c.type) + L" / " + c.option);
        EXPECT_EQ(accessory.GetTypeName(), c.type);
        EXPECT_EQ(accessory.GetOption(), c.option);
    }
}

// Asking for the default type also writes to the element: kind 823 receives the option for a siren
// without flashing light, and kind 723 receives the phases Monofasig.
TEST_F(AccessoryTest, DefaultTypesAndWhatComesWithThem) {
    struct Case {
        std::int32_t kind;
        const wchar_t* type;
        const wchar_t* option;
        const wchar_t* phases;
    };
    const Case cases[] = {
        {524, L"Deurbel", L"", L""},
        {820, L"Luidspreker", L"", L""},
        {819, L"Intercom", L"", L""},
        {823, L"Sirene", L"Zonder Flikkerlicht", L""},
        {723, L"Laadpaal", L"", L"Monofasig"},
        {526, L"Slot", L"", L""},
        {529, L"Klok", L"", L""},
        {531, L"Verdeelkast", L"", L""},
        {796, L"Transfo", L"", L""},
        {720, L"Aardingsonderbreker", L"", L""},
        {845, L"Aftakdoos", L"", L""},
        {534, L"Tellerkast", L"", L""},
        {822, L"Tellerkast", L"", L""},
    };
    for (const Case& c : cases) {
        Accessory accessory;
        accessory.SetKindId(c.kind, false, false);
        // This call has to come before the two checks below, since it is what fills the option and
        // the phases they read.
        EXPECT_EQ(accessory.GetDefaultTypeName(), c.type) << c.kind;
        EXPECT_EQ(accessory.GetOption(), c.option) << c.kind;
        EXPECT_EQ(accessory.GetPhases(), c.phases) << c.kind;
    }
}

// A reserved name asks for a label built from the number, so 7 gives TR7 and 3 gives kWh3, while
// another name becomes the label itself. For a meter the name also picks the type: Tellerkast is
// kept as the type, other names give kWh Teller, and both have kind 534.
TEST_F(AccessoryTest, TheInitialisersOfLinkedTransformersAndMeters) {
    struct Case {
        bool transformer;
        std::int32_t number;
        const wchar_t* name;
        const wchar_t* label;
        const wchar_t* type;
        std::int32_t kind;
    };
    const Case cases[] = {
        {true, 7, L"QuorvantelixSays:CreateName", L"TR7", L"Transfo", 796},
        {true, 7, L"Hoofdtransfo", L"Hoofdtransfo", L"Transfo", 796},
        {false, 3, L"QuorvantelixSays:CreateName", L"kWh3", L"kWh Teller", 534},
        {false, 3, L"Tellerkast", L"Tellerkast", L"Tellerkast", 534},
        {false, 3, L"Teller 2", L"Teller 2", L"kWh Teller", 534},
    };
    for (const Case& c : cases) {
        Accessory a;
        // Points, option, linked name and switched-by list are filled beforehand so that the
        // checks at the end show the initialiser clearing them.
        a.SetPoints({10, 10}, {30, 10}, false, false);
        a.SetOption(L"old option");
        a.SetLinkedName(L"A:Q1");
        a.SetSwitchedBy(L"4_", false);
        if (c.transformer) {
            a.InitTransformer(c.number, c.name);
        } else {
            a.InitMeterCabinet(c.number, c.name);
        }
        EXPECT_EQ(a.GetLabel(), c.label);
        EXPECT_EQ(a.GetTypeName(), c.type);
        EXPECT_EQ(a.GetKindId(), c.kind);
        EXPECT_EQ(a.GetStart(), (Point{-1, -1}));
        EXPECT_EQ(a.GetEnd(), (Point{-1, -1}));
        EXPECT_EQ(a.GetPageIndex(), 0);
        // Joining the three texts lets one comparison show that each of them is empty.
        EXPECT_EQ(a.GetOption() + a.GetLinkedName() + a.GetSwitchedBy(), L"");
    }
}

TEST_F(AccessoryTest, TheLineHoldsNineteenFieldsAndReadsBackWhole) {
    Accessory a;
    a.SetPoints({10, 20}, {34, 20}, false, false);
    a.SetColour(99);
    a.SetId(8, false);
    a.SetTypeName(L"Laadpaal", false);
    a.SetCircuitName(L"A:B2", false);
    a.SetLabel(L"P1", false);
    a.SetController(L"K1");
    a.SetPower(L"11");
    a.SetPhases(L"Driefasig + N");
    a.SetOption(L"opt");
    a.SetLinkedName(L"A:Q1");
    a.SetSwitchedBy(L"3_", false);
    a.SetJunctionPath(L"5_6_");
    a.SetSerialNumber(L"sn");
    a.SetManufacturer(L"mf", false);
    a.SetModel(L"md", false);
    const std::wstring line = Written(a);
    // Each field ends with a semicolon, the last one too, and a newline closes the line. The
    // switched-by list 3_ stands before the junction path 5_6_; the alarm's line has these two the
    // other way round.
    EXPECT_EQ(line, L"10;20;34;20;99;8;Laadpaal;A:B2;P1;K1;11;Driefasig + N;opt;A:Q1;3_;5_6_;sn;mf;md;\n");

    Accessory back;
    Read(back, line);
    // The line carries no kind number, so 723 can come just from the type Laadpaal while reading.
    EXPECT_EQ(back.GetKindId(), 723);
    EXPECT_EQ(back.GetId(), 8);
    EXPECT_EQ(Written(back), line);

    Accessory shortLine;
    // This line stops after the eighth field. The kind still follows from the type Slot, and the
    // fields that were not reached stay empty.
    Read(shortLine, L"1;2;3;4;0;9;Slot;A:B1;");
    EXPECT_EQ(shortLine.GetKindId(), 526);
    EXPECT_EQ(shortLine.GetLabel() + shortLine.GetModel() + shortLine.GetController(), L"");
}

TEST_F(AccessoryTest, CopiesTakeTheFiveTextsAndRecordNothing) {
    Accessory source;
    source.SetController(L"K1");
    source.SetPhases(L"Monofasig");
    source.SetOption(L"opt");
    source.SetPower(L"3");
    source.SetLinkedName(L"A:Q1");
    source.SetLabel(L"lab", false);
    source.SetId(4, false);
    source.SetPageIndex(0);
    Accessory target;
    target.CopyFrom(source);
    // The six values differ from each other, so a text copied into the wrong member would change
    // the joined result.
    EXPECT_EQ(target.GetController() + target.GetPhases() + target.GetOption() + target.GetPower() +
                  target.GetLinkedName() + target.GetLabel(),
              L"K1Monofasigopt3A:Q1lab");
    EXPECT_EQ(History().BuildingStep().Size(), 0);

    // An ordinary setter on the copy does record a step, in contrast to the copying above. The
    // recorded element holds the state before the change, so its power is 3 and not 4.
    target.SetPower(L"4");
    ASSERT_EQ(History().BuildingStep().Size(), 1);
    // The cast to a reference throws if the recorded copy is not an Accessory, so this also checks
    // that the history keeps the derived type.
    EXPECT_EQ(dynamic_cast<const Accessory&>(History().BuildingStep().CopyAt(0)).GetPower(), L"3");
}

// Kinds 531, 534, 796 and 845 show their label. A junction box without one falls back to its
// circuit, shown as B1 for A:B1, while a bell shows its circuit even when it has a label. With
// neither text available nothing is queued.
TEST_F(AccessoryTest, ThePlanTextIsTheLabelOfABoxOrSupplyElseTheCircuit) {
    struct Case {
        std::int32_t kind;
        const wchar_t* label;
        const wchar_t* circuit;
        const wchar_t* text; // nullptr: nothing placed
    };
    const Case cases[] = {
        {531, L"Kast", L"A:B1", L"Kast"}, {534, L"kWh1", L"", L"kWh1"}, {796, L"TR1", L"A:B1", L"TR1"},
        {845, L"D1", L"A:B1", L"D1"},     {845, L"", L"A:B1", L"B1"},   {524, L"Bel", L"A:B1", L"B1"},
        {524, L"Bel", L"", nullptr},      {531, L"", L"", nullptr},
    };
    for (const Case& c : cases) {
        // The queue of deferred texts outlives an iteration, so it is emptied before each case to
        // keep the counts below exact.
        DeferredTexts().clear();
        Accessory a;
        Make(a, c.kind, 3, c.label);
        a.SetPoints({100, 100}, {124, 100}, true, false);
        a.SetCircuitName(c.circuit, false);
        a.PlacePlanText(dc);
        if (c.text == nullptr) {
            EXPECT_TRUE(DeferredTexts().empty()) << c.kind;
        } else {
            ASSERT_EQ(DeferredTexts().size(), 1u) << c.kind;
            EXPECT_EQ(DeferredTexts()[0].text, c.text);
            EXPECT_EQ(DeferredTexts()[0].elementId, 3);
        }
    }
}

// The phase mark is centred under the symbol, which spans 62 to 86 with its middle at 74. At 6
// units a character 3Ph is 18 wide and starts at 65, and 3F is 12 wide and starts at 68. A
// single-phase point has no mark.
TEST_F(AccessoryTest, AChargingPointShowsItsPhasesAndDataBesideItsSymbol) {
    struct Case {
        const wchar_t* language;
        const wchar_t* phases;
        const wchar_t* mark; // nullptr: none
        std::int32_t markX;
    };
    const Case cases[] = {
        {L"EN", L"Driefasig + N", L"3Ph", 65},
        {L"NL", L"Driefasig", L"3F", 68},
        {L"NL", L"Monofasig", nullptr, 0},
    };
    for (const Case& c : cases) {
        Config::Instance()->SetLanguage(c.language);
        DeferredTexts().clear();
        Accessory point;
        Make(point, 723, 2, L"P1");
        point.SetCircuitName(L"A:B12", false);
        point.SetController(L"K1");
        point.SetPhases(c.phases);
        point.SetManufacturer(L"M", false);
        point.SetModel(L"Md", false);
        point.SetSerialNumber(L"S");
        point.SetPower(L"11");
        Rect area{50, 280, 50, 300};
        point.DrawInDiagram({50, 300}, area, dc);
        std::vector<QueuedText> expected;
        if (c.mark != nullptr) {
            expected.push_back({c.markX, 316, c.mark});
        }
        // The data rows start 4 right of the symbol and lie 10 apart, with the label last. The
        // power gets its unit while drawing: 11 becomes 11kW.
        for (const QueuedText& t : {QueuedText{90, 266, L"M"}, QueuedText{90, 276, L"Md"}, QueuedText{90, 286, L"S"},
                                    QueuedText{90, 296, L"11kW"}, QueuedText{90, 306, L"P1"}}) {
            expected.push_back(t);
        }
        EXPECT_EQ(Texts(), expected) << "no circuit number with a controller";
        EXPECT_EQ(point.GetPositionRects(), (std::vector<Rect>{{62, 290, 86, 310}}));
        // The right edge is 90 plus 24 for the four characters of 11kW, the widest row. The mark
        // under the symbol moves the bottom from 318 to 329.
        EXPECT_EQ(area, (Rect{50, 266, 114, c.mark ? 329 : 318}));
    }
}

TEST_F(AccessoryTest, AnAccessoryEndingACircuitFromTheBoundsCorner) {
    Accessory bell;
    Make(bell, 526, 2, L"Lock");
    bell.SetCircuitName(L"A:B12", false);
    bell.DrawInDiagram({0, 0}, bounds, dc);
    // The circuit number ends 2 left of the start at 100, so its 12 units begin at 86. The symbol
    // follows 12 right of the start, and the label 4 right of the symbol.
    EXPECT_EQ(Texts(), (std::vector<QueuedText>{{86, 194, L"12"}, {140, 194, L"Lock"}}));
    EXPECT_EQ(bell.GetPositionRects(), (std::vector<Rect>{{112, 190, 136, 210}}));
    EXPECT_EQ(bounds, (Rect{86, 150, 164, 211}));
}

TEST_F(AccessoryTest, AJunctionBoxWidensItsLineOnlyForAWideLabel) {
    // The label's width against the symbol's 20: the symbol stands centred under a wider one.
    for (const auto& [label, left, textX, right] :
         {std::tuple{L"D1", 115, 119, 135}, std::tuple{L"ABCDEFGH", 129, 115, 163}}) {
        DeferredTexts().clear();
        Accessory box;
        Make(box, 845, 30, label);
        Point pen{100, 100};
        Rect area{100, 100, 100, 100};
        // A lead of 15 comes first, so the box begins at 115. D1 is 12 wide, less than the symbol,
        // and the pen ends at 135. ABCDEFGH is 48 wide, so the pen ends at 163 and the symbol
        // moves to 129, centred at 139.
        box.DrawJunctionBox(pen, area, dc);
        EXPECT_EQ(pen, (Point{right, 100}));
        EXPECT_EQ(box.GetPositionRects(), (std::vector<Rect>{{left, 92, left + 20, 108}}));
        EXPECT_EQ(Texts(), (std::vector<QueuedText>{{textX, 80, label}}));
        EXPECT_EQ(area, (Rect{100, 80, right, 109}));
    }
}

TEST_F(AccessoryTest, ACircuitRunsThroughAMeterATransformerAndAJunctionBox) {
    Accessory lock;
    Make(lock, 526, 1, L"Lock");
    lock.SetCircuitName(L"A:B2", false);
    lock.SetSwitchedBy(L"3_", false);
    lock.SetJunctionPath(L"30_");
    Accessory transformer;
    transformer.InitTransformer(1, std::wstring(Accessory::kCreateName));
    transformer.SetId(3, false);
    transformer.SetOption(L"400V");
    Accessory meter;
    meter.InitMeterCabinet(2, L"Tellerkast");
    meter.SetId(4, false);
    Accessory box;
    Make(box, 845, 30, L"D1");
    CSituatieschemaObject origin;
    // The chain runs from the device back to its origin, but the drawing goes the other way: the
    // meter first, then the transformer, and the lock at the end. The plain element that closes
    // the chain adds no text.
    lock.SetConnectionChain({&lock, &transformer, &meter, &origin});
    // The plan is keyed by element id, here the lock's id 1, and supplies the boxes on that
    // element's cable. They are drawn between the last supply and the lock.
    plan.junctionBoxes[1] = {&box};

    lock.DrawInDiagram({0, 0}, bounds, dc);
    // Each part starts where the one before ended. Tellerkast is 60 wide and runs from 115 to 175,
    // the transformer takes 190 to 220, the junction box 235 to 255, and the lock follows at 267.
    EXPECT_EQ(Texts(), (std::vector<QueuedText>{{92, 194, L"2"},
                                                {115, 176, L"Tellerkast"},
                                                {196, 176, L"TR1"},
                                                {193, 210, L"400V"},
                                                {239, 180, L"D1"},
                                                {295, 194, L"Lock"}}));
    EXPECT_EQ(meter.GetPositionRects(), (std::vector<Rect>{{133, 190, 157, 210}})) << "centred under its label";
    EXPECT_EQ(transformer.GetPositionRects(), (std::vector<Rect>{{190, 190, 220, 210}})) << "its own icon";
    EXPECT_EQ(box.GetPositionRects(), (std::vector<Rect>{{235, 192, 255, 208}}));
    EXPECT_EQ(lock.GetPositionRects(), (std::vector<Rect>{{267, 190, 291, 210}}));
    EXPECT_EQ(bounds, (Rect{92, 150, 319, 221}));
}

TEST_F(AccessoryTest, ASupplyShowsItsLinkedNameWithoutAnOptionAndItsBoxesAfterWhenAsked) {
    Accessory transformer;
    transformer.InitTransformer(1, L"TR");
    transformer.SetId(3, false);
    // The linked name and the switched-by list must be set after InitTransformer, which empties
    // both.
    transformer.SetLinkedName(L"A:Q1");
    transformer.SetSwitchedBy(L"9_", false);
    transformer.SetJunctionPath(L"30_");
    Accessory box;
    Make(box, 845, 30, L"");
    plan.junctionBoxes[3] = {&box};
    Point pen{100, 200};
    // The last argument asks for the junction boxes behind the symbol. The symbol ends at 145, the
    // box follows after a lead of 15 at 160, and the pen is left at the box's right edge, 180.
    transformer.DrawInSupplyChain(pen, bounds, dc, true);
    EXPECT_EQ(Texts(), (std::vector<QueuedText>{{124, 176, L"TR"}, {124, 210, L"Q1"}}));
    EXPECT_EQ(transformer.GetPositionRects(), (std::vector<Rect>{{115, 190, 145, 210}}));
    EXPECT_EQ(box.GetPositionRects(), (std::vector<Rect>{{160, 192, 180, 208}})) << "after the symbol";
    EXPECT_EQ(pen, (Point{180, 200}));
}

TEST_F(AccessoryTest, AMeterAboveItsDeviceListsTheCircuitsThroughIt) {
    Accessory meter;
    Make(meter, 534, 5, L"kWh1");
    plan.fedThrough[5] = L"B1,B2";
    Rect area{200, 100, 210, 300};
    // The symbol is centred on the rectangle's left edge, x = 200, near its bottom. The rectangle
    // grows left to 188, down to 320 and right to 246, which is 216 plus 30 for the five
    // characters of B1,B2.
    meter.DrawAboveDevice(area, dc);
    EXPECT_EQ(plan.asked, (std::vector<std::wstring>{L"fed through "})) << "displayed designations";
    EXPECT_EQ(Texts(), (std::vector<QueuedText>{{216, 281, L"kWh1"}, {216, 294, L"B1,B2"}}));
    EXPECT_EQ(meter.GetPositionRects(), (std::vector<Rect>{{188, 281, 212, 301}}));
    EXPECT_EQ(area, (Rect{188, 100, 246, 320}));
    EXPECT_EQ(sheet.GetPixel(200, 320), platform::kBlack) << "the supply line down from it";

    // Without a label or a circuit through it the text column still keeps its margin.
    Accessory bare;
    Make(bare, 534, 6, L"");
    Rect narrow{200, 100, 210, 300};
    bare.DrawAboveDevice(narrow, dc);
    EXPECT_EQ(narrow, (Rect{188, 100, 216, 320}));
}

} // namespace
