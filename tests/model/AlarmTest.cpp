// The alarm element: its 36 kinds from type and option through the line, the
// default types and options, the line's fields, copies, its plan texts, its
// symbol in the diagram, its legend rows and a pasted copy.
#include "model/PlanSymbolFixture.h"

#include <string_view>

namespace {

using platform::Point;
using platform::Rect;

// One row ties a type and option, as they stand in the line, to the kind they must give.
struct KindCase {
    const wchar_t* type;
    const wchar_t* option;
    std::int32_t kind;
};

// Types with variants, such as Detector and Camera, need the option to tell their kinds apart; the
// others leave it empty. The numbers run from 745 to 783 without 753, 764 and 782. A new kind
// needs a row here to be covered by the round trip below.
constexpr KindCase kKinds[] = {
    {L"Detector", L"Rook", 745},
    {L"Alarmcentrale", L"", 746},
    {L"Batterij", L"", 747},
    {L"Camera", L"Bullet", 748},
    {L"Detector", L"PIR Binnen", 749},
    {L"Detector", L"Glasbreuk", 750},
    {L"GSM Module", L"", 751},
    {L"Klavier", L"Met Display", 752},
    {L"Noodknop", L"", 754},
    {L"Algemeen Alarm", L"", 755},
    {L"Alarmdrukknop", L"", 756},
    {L"Blusapparaat", L"", 757},
    {L"Brandhaspel", L"", 758},
    {L"Brandcentrale", L"", 759},
    {L"Herhalingsbord", L"", 760},
    {L"Vluchtweg", L"Rechts", 761},
    {L"Sirene", L"Zonder Flikkerlicht", 762},
    {L"Cameracentrale", L"", 763},
    {L"Detector", L"PIR Buiten", 765},
    {L"Detector", L"IR", 766},
    {L"Detector", L"Gordijn", 767},
    {L"Detector", L"Magneet", 768},
    {L"Detector", L"Dual", 769},
    {L"Detector", L"Gas", 770},
    {L"Detector", L"Hitte", 771},
    {L"Detector", L"Vocht", 772},
    {L"Detector", L"CO", 773},
    {L"Sirene", L"Met Flikkerlicht", 774},
    {L"Camera", L"Bullet PTZ", 775},
    {L"Camera", L"Dome", 776},
    {L"Camera", L"Dome PTZ", 777},
    {L"Klavier", L"Zonder Display", 778},
    {L"Vluchtweg", L"Omlaag", 779},
    {L"Vluchtweg", L"Omhoog", 780},
    {L"Vluchtweg", L"Links", 781},
    {L"IO Module", L"", 783},
};

class AlarmTest : public PlanSymbolTest {
protected:
    static void Read(Alarm& alarm, std::wstring_view text) { alarm.ReadLine(text); }

    static std::wstring Written(const Alarm& alarm) {
        std::wstring line;
        alarm.WriteLine(line);
        return line;
    }

    // The type and the option must both be set before UpdateKindFromType, which derives the kind
    // from the two together. The points lie level and 24 apart, so the symbol starts out
    // unrotated.
    static void Make(Alarm& a, const std::wstring& type, const std::wstring& option, std::int32_t id) {
        a.SetId(id, false);
        a.SetPoints({200, 200}, {224, 200}, false, false);
        a.SetTypeName(type, false);
        a.SetOption(option);
        a.UpdateKindFromType();
    }

    // Where the deferred texts went, to compare placements.
    static std::vector<QueuedText> Take() {
        std::vector<QueuedText> texts;
        for (const DeferredText& t : DeferredTexts()) {
            texts.push_back({t.x, t.y, t.text});
        }
        DeferredTexts().clear();
        return texts;
    }

    // Text placement and pasting both receive this page rectangle; its right edge at 1000 is what
    // the paste test works against.
    const Rect page{0, 0, 1000, 800};
};

// The kind is checked twice: once as derived from the type and option that were set, and once
// after writing the line and reading it into a new element. The line holds no kind number, so the
// type and option have to carry it.
TEST_F(AlarmTest, EveryKindSurvivesItsLine) {
    for (const KindCase& c : kKinds) {
        Alarm a;
        Make(a, c.type, c.option, 1);
        EXPECT_EQ(a.GetKindId(), c.kind) << c.kind;
        Alarm back;
        Read(back, Written(a));
        EXPECT_EQ(back.GetKindId(), c.kind) << c.kind;
        EXPECT_EQ(back.GetTypeName(), c.type);
        EXPECT_EQ(back.GetOption(), c.option);
    }
}

// The outcome depends on which part is unknown. A known type with variants and an unlisted option
// leaves the kind alone, while an unknown type gives 755. For a type without variants the option
// is ignored, so Noodknop with Rook is still 754. Matching is case-sensitive: rook and batterij
// are both unlisted.
TEST_F(AlarmTest, UnlistedOptionsKeepTheKindAndUnlistedTypesAreGeneral) {
    struct Case {
        const wchar_t* type;
        const wchar_t* option;
        std::int32_t kind; // read into an element of kind 747
    };
    const Case cases[] = {
        {L"Detector", L"rook", 747}, {L"Detector", L"", 747},       {L"Sirene", L"Flits", 747},
        {L"Camera", L"dome", 747},   {L"Klavier", L"", 747},        {L"Vluchtweg", L"Achter", 747},
        {L"Onbekend", L"", 755},     {L"Algemeen Alarm", L"", 755}, {L"", L"", 755},
        {L"batterij", L"", 755},     {L"Noodknop", L"Rook", 754},
    };
    for (const Case& c : cases) {
        Alarm a;
        // Kind 747 is set first so that a kept kind can be told from the general kind 755.
        a.SetKindId(747, false, false);
        // The eight semicolons after the type close it and seven empty fields, from the circuit to
        // the address, so the option lands in the fifteenth field.
        Read(a, L"0;0;0;0;0;1;" + std::wstring(c.type) + L";;;;;;;;" + c.option + L";");
        EXPECT_EQ(a.GetKindId(), c.kind) << testing::PrintToString(std::wstring(c.type) + L" / " + c.option);
    }
}

TEST_F(AlarmTest, DefaultTypesAndOptions) {
    struct Case {
        std::int32_t kind;
        const wchar_t* type;
        const wchar_t* option;
    };
    const Case cases[] = {
        {759, L"Brandcentrale", L""},
        {745, L"Detector", L"Rook"},
        {760, L"Herhalingsbord", L""},
        {756, L"Alarmdrukknop", L""},
        {762, L"Sirene", L"Zonder Flikkerlicht"},
        {758, L"Brandhaspel", L""},
        {757, L"Blusapparaat", L""},
        {761, L"Vluchtweg", L"Rechts"},
        {747, L"Batterij", L""},
        {754, L"Noodknop", L""},
        {755, L"Algemeen Alarm", L""},
        {783, L"IO Module", L""},
        {751, L"GSM Module", L""},
        {746, L"Alarmcentrale", L""},
        {752, L"Klavier", L"Met Display"},
        {748, L"Camera", L"Bullet"},
        {749, L"Detector", L"PIR Binnen"},
        {763, L"Cameracentrale", L""},
        {774, L"Cameracentrale", L""},
    };
    for (const Case& c : cases) {
        Alarm a;
        a.SetKindId(c.kind, false, false);
        // The option is filled by this call as a side effect, so the check of the option has to
        // follow it. Kind 745, for example, gives the type Detector and sets the option Rook.
        EXPECT_EQ(a.GetDefaultTypeName(), c.type) << c.kind;
        EXPECT_EQ(a.GetOption(), c.option) << c.kind;
    }
}

TEST_F(AlarmTest, TheLineHoldsTwentyOneFields) {
    Alarm a;
    a.SetPoints({10, 20}, {34, 20}, false, false);
    a.SetColour(5);
    a.SetId(9, false);
    a.SetTypeName(L"Batterij", false);
    a.SetCircuitName(L"A:B1", false);
    a.SetLabel(L"lab", false);
    a.SetManufacturer(L"mf", false);
    a.SetModel(L"md", false);
    a.SetCableType(L"2x0,8");
    a.SetSoundLevelOrExpiry(L"95");
    a.SetAddress(L"ad");
    a.SetOption(L"op");
    a.SetInverterName(L"A:C2");
    a.SetWireSection(L"4");
    a.SetBatteryPower(L"10");
    a.SetSwitchedBy(L"3_", false);
    a.SetJunctionPath(L"7_");
    a.SetSerialNumber(L"sn");
    const std::wstring line = Written(a);
    // The junction path 7_ is written before the switched-by list 3_, and the serial number comes
    // last. Swapping the two lists would still read without an error but would exchange their
    // meaning, which is why the test gives them different values.
    EXPECT_EQ(line, L"10;20;34;20;5;9;Batterij;A:B1;lab;mf;md;2x0,8;95;ad;op;A:C2;4;10;7_;3_;sn;\n");
    Alarm back;
    Read(back, line);
    // The element that wrote the line never had its kind updated from the type, so 747 comes from
    // reading Batterij.
    EXPECT_EQ(back.GetKindId(), 747);
    EXPECT_EQ(Written(back), line);

    Alarm target;
    target.CopyFrom(back);
    // Comparing whole lines shows that a copy takes over the points, colour and id as well as the
    // texts, and the check below that it records no history step.
    EXPECT_EQ(Written(target), line);
    EXPECT_EQ(History().BuildingStep().Size(), 0);

    // A detector on a circuit that no switch serves keeps the junction boxes on its cable, though
    // its path stands in the line before the empty switched-by list.
    const std::wstring unswitched = L"10;20;34;20;5;9;Detector;A:B1;;;;;;;;;;;7_12_;;sn;\n";
    Alarm detector;
    Read(detector, unswitched);
    EXPECT_EQ(detector.GetJunctionPath(), L"7_12_");
    EXPECT_EQ(Written(detector), unswitched);
}

// The expected positions are not written out. Each part lets DrawTexts queue its texts, takes
// them, then calls the placing methods directly with the flags that should have been chosen and
// compares both batches, including their order.
TEST_F(AlarmTest, PlanTextsAndTheirFlags) {
    Alarm siren;
    Make(siren, L"Sirene", L"Met Flikkerlicht", 3);
    siren.SetPageIndex(0);
    // Both a sound level and a serial number are present, and just the sound level appears, so it
    // has priority. The unit is added while drawing: 95 becomes 95dB.
    siren.SetSoundLevelOrExpiry(L"95");
    siren.SetSerialNumber(L"sn");
    siren.DrawTexts(page, dc);
    const std::vector<QueuedText> shown = Take();
    siren.PlaceExtraText(L"95dB", true, dc, page);
    EXPECT_EQ(shown, Take()) << "the sound level with dB, as a tight label when there is no label";

    Alarm extinguisher;
    Make(extinguisher, L"Blusapparaat", L"", 4);
    extinguisher.SetSerialNumber(L"sn");
    extinguisher.SetLabel(L"B1", false);
    extinguisher.DrawTexts(page, dc);
    const std::vector<QueuedText> both = Take();
    extinguisher.PlaceLabelText(L"B1", false, dc, page);
    // The flag is false here because a label is present, where the siren without a label needed
    // true.
    extinguisher.PlaceExtraText(L"sn", false, dc, page);
    EXPECT_EQ(both, Take()) << "the serial number when there is no expiry; no dB but for a siren";

    Alarm bare;
    Make(bare, L"Detector", L"Rook", 5);
    bare.DrawTexts(page, dc);
    EXPECT_TRUE(Take().empty()) << "neither circuit nor address";

    bare.SetAddress(L"12");
    bare.DrawTexts(page, dc);
    const std::vector<QueuedText> address = Take();
    bare.PlaceCircuitTextAlt(L"12", true, dc, page);
    EXPECT_EQ(address, Take()) << "the address with the flag that no circuit text is there";

    bare.SetCircuitName(L"A:B1", false);
    bare.DrawTexts(page, dc);
    const std::vector<QueuedText> circuitAndAddress = Take();
    // With a circuit present the address is still shown, but its flag changes from true to false.
    // The circuit text is queued first, and the comparison depends on that order.
    bare.PlaceCircuitText(L"B1", false, dc, page);
    bare.PlaceCircuitTextAlt(L"12", false, dc, page);
    EXPECT_EQ(circuitAndAddress, Take());
}

// The circuit is drawn from the bottom left corner of the bounds, (100, 200). The number 12 begins
// at 86, the symbol spans 112 to 136, and the label S1 starts at 140 and is 12 wide, which puts
// the right edge at 152.
TEST_F(AlarmTest, TheElementEndsItsCircuitInTheDiagram) {
    Alarm siren;
    Make(siren, L"Sirene", L"Zonder Flikkerlicht", 3);
    siren.SetCircuitName(L"A:B12", false);
    siren.SetLabel(L"S1", false);
    Rect bounds{100, 150, 100, 200};
    siren.DrawInDiagram(bounds, dc);
    EXPECT_EQ(Texts(), (std::vector<QueuedText>{{86, 194, L"12"}, {140, 194, L"S1"}}));
    EXPECT_EQ(siren.GetPositionRects(), (std::vector<Rect>{{112, 190, 136, 210}}));
    EXPECT_EQ(bounds, (Rect{86, 150, 152, 211}));
}

TEST_F(AlarmTest, TheLegendRowsInTheirColumns) {
    // Both lists already hold one entry, to show that the rows are appended and the earlier
    // content stays.
    std::vector<std::int32_t> kinds{1};
    std::vector<std::wstring> texts{L"before"};
    Alarm::AddLegendEntries(kinds, texts);
    // The two lists run in parallel: the kind and the text at one index form a row. Index 5, for
    // example, pairs 762 with the siren without flashing light. A row added or moved in one list
    // must be changed in the other at the same place.
    EXPECT_EQ(kinds, (std::vector<std::int32_t>{1,   747, 755, 751, 783, 762, 774, 756, 757, 758, 759, 749, 765,
                                                766, 767, 750, 768, 760, 754, 761, 781, 780, 779, 748, 775, 776,
                                                777, 763, 746, 745, 771, 769, 770, 772, 773, 752, 778}));
    EXPECT_EQ(texts, (std::vector<std::wstring>{L"before",
                                                L"Battery",
                                                L"General Alarm",
                                                L"GSM Module",
                                                L"IO Module",
                                                L"Sirene Without Flashing Light",
                                                L"Sirene With Flashing Light",
                                                L"Alarm Push Button",
                                                L"Fire Extinguisher",
                                                L"Fire Hose",
                                                L"Central Smoke Alarm Unit",
                                                L"Detector: PIR Interior",
                                                L"Detector: PIR Exterior",
                                                L"Detector: IR",
                                                L"Detector: Curtain",
                                                L"Detector: Breakglass",
                                                L"Detector: Magnet",
                                                L"Repetition Board",
                                                L"Emergency Button",
                                                L"Escape Route Right",
                                                L"Escape Route Left",
                                                L"Escape Route Up",
                                                L"Escape Route Down",
                                                L"Bullet Camera",
                                                L"Bullet PTZ Camera",
                                                L"Dome Camera",
                                                L"Dome PTZ Camera",
                                                L"Central Camera Unit",
                                                L"Central Burglar Unit",
                                                L"Detector: Smoke",
                                                L"Detector: Heat",
                                                L"Detector: Dual",
                                                L"Detector: Gas",
                                                L"Detector: Moisture",
                                                L"Detector: CO",
                                                L"Keyboard With Display",
                                                L"Keyboard Without Display"}));

    Config::Instance()->SetLanguage(L"FR");
    std::vector<std::int32_t> frKinds;
    std::vector<std::wstring> frTexts;
    Alarm::AddLegendEntries(frKinds, frTexts);
    // These lists started empty, so the indexes are one lower than above: the siren of kind 762 is
    // at 4 and the bullet camera of kind 748 at 22.
    EXPECT_EQ(frTexts[4], L"Sirène Sans Lumière Clignotante");
    EXPECT_EQ(frTexts[22], L"Bullet Camera") << "the camera texts are the same in every language";
}

TEST_F(AlarmTest, APastedCopyIsFreshAndInsideThePage) {
    Alarm a;
    Make(a, L"Detector", L"Rook", 3);
    // The element points up close to the right edge. A level symbol 24 wide, moved 10 to the
    // right, would reach from 970 to 994 and pass the limit of 985, so pasting has to pull it back
    // as well as turn it.
    a.SetPoints({960, 300}, {960, 276}, true, false); // pointing up
    a.SetCircuitName(L"A:B1", false);
    a.SetSwitchedBy(L"4_", false);
    a.SetAddress(L"12");
    a.SetLabel(L"lab", false);
    a.SetSerialNumber(L"sn");
    a.SetPageIndex(2);
    a.PrepareForPaste(page);
    // The page number 2 is replaced by -1, so the copy belongs to no page until it is placed on
    // one.
    EXPECT_EQ(a.GetPageIndex(), -1);
    EXPECT_EQ(History().BuildingStep().Size(), 0) << "nothing recorded";
    EXPECT_EQ(a.GetAngle(), 0.0);
    const Rect box = a.GetRegionBox();
    EXPECT_LE(box.right, page.right - 15);
    EXPECT_GE(box.left, page.left);
    // The texts that tie the original to its circuit, switch and address are emptied, along with
    // its label and serial number.
    EXPECT_EQ(a.GetCircuitName() + a.GetSwitchedBy() + a.GetAddress() + a.GetLabel() + a.GetSerialNumber(), L"");
    // The option stays, since together with the type it determines the kind.
    EXPECT_EQ(a.GetOption(), L"Rook");

    Alarm inside;
    Make(inside, L"Detector", L"Rook", 4);
    inside.SetPoints({300, 300}, {324, 300}, true, false);
    inside.PrepareForPaste(page);
    // Away from the edge the shift is applied unchanged to both points, so the length of 24 and
    // the direction are kept.
    EXPECT_EQ(inside.GetStart(), (Point{310, 310})) << "10 right of and below the original";
    EXPECT_EQ(inside.GetEnd(), (Point{334, 310}));
}

} // namespace
