/*
 * Checks how the elements drawn on plan, home-automation and distribution-box pages are counted
 * into parts-list texts. Such a text is a run of entries, each a key of underscore-separated
 * fields followed by a count and a semicolon, and Rows splits it into name, details and count for
 * comparison. The counting calls add to the text they are given, so a test clears it between
 * languages but keeps it to let a second page count into the first page's rows. Their boolean
 * argument says whether unconnected elements are counted, while the returned boolean reports that
 * the page has some. The tests climb from the text helpers through each kind of element to a whole
 * project whose texts are joined.
 */
#include "pages/SituatieSchemaData.h"

#include "pages/PartsListFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using PartRows = std::vector<PartRow>;

// The key carries its own trailing underscore, so the count follows it directly. An entry matches
// when the key begins it and nothing but the count stands between key and semicolon; otherwise a
// new entry is appended at the end.
TEST(PartsTextTest, KeysCountOnlyAsWholeKeysAtAnEntryStart) {
    struct Case {
        const char* name;
        std::wstring text, key;
        std::int32_t delta;
        std::wstring after;
    };
    // Two near misses matter here. A plain search for B_ would hit the inside of A_B_1; and
    // wrongly make it 2, and Deurbel_ begins the entry Deurbel_Met Flikkerlicht_1; although that
    // is another part. In both cases the existing entry must stay as it is and a new one must
    // follow it.
    const std::vector<Case> cases{
        {"a new entry", L"", L"Aftakdoos_", 1, L"Aftakdoos_1;"},
        {"an entry counted up", L"X_1;Aftakdoos_2;", L"Aftakdoos_", 1, L"X_1;Aftakdoos_3;"},
        {"by the element's own count", L"Contactdoos_2;", L"Contactdoos_", 3, L"Contactdoos_5;"},
        {"not inside an entry", L"A_B_1;", L"B_", 1, L"A_B_1;B_1;"},
        {"not the front of a longer key", L"Deurbel_Met Flikkerlicht_1;", L"Deurbel_", 1,
         L"Deurbel_Met Flikkerlicht_1;Deurbel_1;"},
        {"the whole key after a longer one", L"Deurbel_Met Flikkerlicht_1;Deurbel_1;", L"Deurbel_", 1,
         L"Deurbel_Met Flikkerlicht_1;Deurbel_2;"},
    };
    for (const Case& c : cases) {
        // CountPart edits its text in place and the table is const, so each case works on a copy.
        std::wstring text = c.text;
        CountPart(text, c.key, c.delta);
        EXPECT_EQ(text, c.after) << c.name;
    }

    struct CountCase {
        const char* name;
        std::wstring text, count, after;
    };
    // A count given as text is added when both sides are numbers: 10 and 12 make 22. When one side
    // is not a number the other one stands, so tien leaves Paneel_10; alone, and 12 replaces the
    // tien of Paneel_tien;. With no entry to meet, the text is taken over unread.
    const std::vector<CountCase> counts{
        {"panels added", L"Paneel_10;", L"12", L"Paneel_22;"},
        {"a count that is no number starts an entry as it stands", L"", L"tien", L"Paneel_tien;"},
        {"and adds nothing to one", L"Paneel_10;", L"tien", L"Paneel_10;"},
        {"an entry that holds no number takes the count", L"Paneel_tien;", L"12", L"Paneel_12;"},
    };
    for (const CountCase& c : counts) {
        std::wstring text = c.text;
        // The count goes in as text here, where the cases above pass an integer.
        CountPart(text, L"Paneel_", std::wstring_view(c.count));
        EXPECT_EQ(text, c.after) << c.name;
    }

    // An optional field that is empty leaves two underscores side by side. Squeezing turns every
    // run into one, so A___B__1; reads A_B_1; while the entry C_1; beside it is untouched.
    std::wstring squeezed = L"A___B__1;C_1;";
    SqueezeEmptyFields(squeezed);
    EXPECT_EQ(squeezed, L"A_B_1;C_1;");
    // The search goes on behind the replacement and does not look at it again. In X_0_0_0_0_2; the
    // first _0_0_ becomes one underscore and the rest, 0_0_2;, no longer holds a match. Starting
    // over from the inserted underscore would swallow the second pair as well and give X_2;.
    std::wstring boxes = L"Verdeelkast_0_0_1;X_0_0_0_0_2;";
    ReplaceAllIn(boxes, L"_0_0_", L"_");
    EXPECT_EQ(boxes, L"Verdeelkast_1;X_0_0_2;");
}

TEST_F(PartsListTest, APageWithoutSymbolsAddsNothing) {
    // Even with unconnected elements included, an empty page yields no row and is not listed among
    // the unconnected pages.
    const PlanPartTexts texts = Count({&plan1}, true);
    EXPECT_EQ(texts.Joined(), L"");
    EXPECT_EQ(texts.unconnectedPages, L"");
}

TEST_F(PartsListTest, SocketOutletsCountTheirSocketsByKindAndFlags) {
    // The outlet is on a circuit unless the caller passes an empty one, which makes it
    // unconnected.
    auto outlet = [](std::int32_t id, std::int32_t sockets, const std::wstring& circuit = L"A:1") {
        Plug p = Make<Plug>(406, id, L"Monofasig", circuit);
        p.SetSocketCount(sockets, false);
        return p;
    };
    plan1.Plugs().push_back(outlet(1, 2));
    plan1.Plugs().push_back(outlet(2, 3));
    // Nearly every option is set on this one outlet, so its row pins the order of the details.
    // Earthing is switched off and Geaard therefore drops out, touch protection keeps its default
    // and still shows, and the plug type USB takes the place of the name Contactdoos.
    Plug all = outlet(3, 1);
    all.SetPlugType(L"USB");
    all.SetTypeName(L"Driefasig", false);
    all.SetEarthed(false);
    all.SetBuiltInSwitch(true);
    all.SetWaterproof(true);
    all.SetBuiltInTransformer(true);
    all.SetDetectionControl(true, false, false);
    all.SetWirelessControl(true, false, false);
    all.SetLocalButtonControl(true, false, false);
    all.SetProgrammedControl(true, false, false);
    all.SetButtonExtensionControl(true, false, false);
    all.SetInDistributionBox(true, false);
    all.SetMounting(L"Opbouw");
    plan1.Plugs().push_back(all);
    // Without touch protection this outlet has a key of its own, so once it is included it forms a
    // third row instead of raising the first.
    Plug loose = outlet(4, 2, L"");
    loose.SetTouchProtection(false);
    plan1.Plugs().push_back(loose);

    std::wstring text;
    // True because the fourth outlet has no circuit, although the flag keeps that outlet out of
    // the text.
    EXPECT_TRUE(plan1.CountPlugParts(text, false));
    // The count is that of sockets, not outlets: 2 and 3 make 5. The parentheses around PartRows
    // keep the commas inside its braces from splitting the macro's arguments.
    EXPECT_EQ(Rows(text), (PartRows{{L"Contactdoos", L"Monofasig Geaard Aanraakbeveiliging Inbouw", L"5"},
                                    {L"USB",
                                     L"Driefasig Aanraakbeveiliging Ingebouwde Schakelaar (Half) Waterdicht "
                                     L"Ingebouwde Transfo Detectie Sturing Draadloos Sturing Lokale Drukknop "
                                     L"Sturing Geprogrammeerd Sturing Uitbreiding Met Drukknop Sturing In "
                                     L"Verdeelkast Opbouw",
                                     L"1"}}));

    // The outlet without a circuit only with the flag; the same outlets on a
    // second plan count into the first plan's rows.
    plan2.Plugs().push_back(outlet(5, 1));
    SetLanguage(L"FR");
    // Counting adds to what is there, so the Dutch rows have to go before the French count.
    text.clear();
    EXPECT_TRUE(plan1.CountPlugParts(text, true));
    // False because the one outlet of the second plan is on a circuit. The text is deliberately
    // kept from the call before, so its single socket raises the first row from 5 to 6.
    EXPECT_FALSE(plan2.CountPlugParts(text, true));
    EXPECT_EQ(Rows(text)[0], (PartRow{L"Prise", L"Monophasé Mise à la Terre Protection tactile Encastré", L"6"}));
    // Rows stand in the order in which their keys first appeared, which puts the unconnected
    // outlet behind the USB one. Its count is its 2 sockets.
    EXPECT_EQ(Rows(text)[2], (PartRow{L"Prise", L"Monophasé Mise à la Terre Encastré", L"2"}));
    EXPECT_EQ(Rows(text).size(), 3u);
}

TEST_F(PartsListTest, ASwitchShowsItsFieldsByTypeAndConnection) {
    // setUp alters a switch that is otherwise ordinary and connected. selvPages and supplied set
    // what the project and the view answer, and unconnected is the expected return value of the
    // count, not a property that is set.
    struct Case {
        const char* name;
        std::function<void(Switch&)> setUp;
        bool selvPages;
        bool supplied;
        PartRows rows;
        bool unconnected;
    };
    // Make and model appear when three things hold together: the project has home-automation
    // pages, the view says the switch is supplied, and the switch is switched by something. The
    // last four cases take these conditions in turn, the first of them with all three met, where a
    // missing model reads Model=?.
    const std::vector<Case> cases{
        {"an ordinary switch is a Schakelaar",
         [](Switch&) {},
         false,
         false,
         {{L"Schakelaar", L"1P Inbouw", L"1"}},
         false},
        {"a detector shows its address and no poles",
         [](Switch& s) {
             s.SetTypeName(L"Melder", false);
             s.SetDetectorTechnology(L"PIR 360");
         },
         false,
         false,
         {{L"Melder", L"PIR 360 Inbouw", L"1"}},
         false},
        {"every flag in its place",
         [](Switch& s) {
             s.SetTypeName(L"Drukknop", false);
             s.SetPoles(L"2P", false);
             s.SetPullCord(true);
             s.SetWaterproof(true, false);
             s.SetDelayedOpening(true, false);
             s.SetShielded(true, false);
             s.SetStatusLamp(L"Verklikkerlamp", false);
             s.SetDetectionControl(true, false, false);
             s.SetWirelessControl(true, false, false);
             s.SetLocalButtonControl(true, false, false);
             s.SetProgrammedControl(true, false, false);
             s.SetButtonExtensionControl(true, false, false);
             s.SetInDistributionBox(true, false, false);
             // A detector shows its technology in place of the poles; a push button keeps its
             // poles, and this text must not turn up in its row.
             s.SetDetectorTechnology(L"not shown");
             s.SetMounting(L"Opbouw", false);
         },
         false,
         false,
         {{L"Drukknop",
           L"2P Trekkoord (Half) Waterdicht Vertraagde Opening Met Afscherming Verklikkerlamp Detectie Sturing "
           L"Draadloos Sturing Lokale Drukknop Sturing Geprogrammeerd Sturing Uitbreiding Met Drukknop Sturing In "
           L"Verdeelkast Opbouw",
           L"1"}},
         false},
        {"make and model through home automation",
         [](Switch& s) { s.SetManufacturer(L"Niko", false); },
         true,
         true,
         {{L"Schakelaar", L"1P Niko Model=? Inbouw", L"1"}},
         false},
        {"no make without home-automation pages",
         [](Switch& s) { s.SetManufacturer(L"Niko", false); },
         false,
         true,
         {{L"Schakelaar", L"1P Inbouw", L"1"}},
         false},
        {"no make unless a supply feeds it directly",
         [](Switch& s) { s.SetManufacturer(L"Niko", false); },
         true,
         false,
         {{L"Schakelaar", L"1P Inbouw", L"1"}},
         false},
        {"no make for a switch that nothing switches",
         [](Switch& s) { s.SetSwitchedBy(L"", false); },
         true,
         true,
         {},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The page is new for each case, but project and parts belong to the fixture and carry
        // over, so the lines below set them again every time.
        SituatieSchemaData page;
        Switch s = MakeSwitch(10, L"Gewoon", L"5_");
        c.setUp(s);
        page.Switches().push_back(s);
        project.selvPages = c.selvPages;
        // The set holds the id given to MakeSwitch above; with another id the switch would count
        // as not supplied.
        parts.selvSupplied = c.supplied ? std::set<std::int32_t>{10} : std::set<std::int32_t>{};
        // The recorded questions pile up from case to case, and the comparison below expects those
        // of this case alone.
        parts.supplyAsked.clear();
        std::wstring text;
        // With the flag off, a switch that nothing switches gives no row, yet the page still
        // reports it through the return value.
        EXPECT_EQ(page.CountSwitchParts(text, false), c.unconnected);
        EXPECT_EQ(Rows(text), c.rows);
        // The question goes only where its answer can matter, preset as the view expects it.
        const bool asked = c.selvPages && !s.GetSwitchedBy().empty();
        using Asked = std::vector<std::pair<std::int32_t, std::wstring>>;
        // A case without home-automation pages must ask nothing, and neither may one whose switch
        // is unconnected, since the make could not be shown in either.
        EXPECT_EQ(parts.supplyAsked, (asked ? Asked{{10, L"false"}} : Asked{}));
    }
}

// Switches linked to each other are one part. Their row carries the size of the group as 2x, and
// its count is the number of groups, not of switches.
TEST_F(PartsListTest, LinkedSwitchesCountOnceJudgedByTheirGroup) {
    // Two pairs: the first switched by an element, the second through the
    // view at its second member only; its first member alone in a third pair
    // would be unconnected, and so is a lone switch.
    plan1.Switches().push_back(MakeSwitch(10, L"Gewoon", L"5_", L"10_11_"));
    // The second member has no element of its own that switches it; the pair is connected through
    // the first.
    plan1.Switches().push_back(MakeSwitch(11, L"Gewoon", L"", L"10_11_"));
    plan1.Switches().push_back(MakeSwitch(12, L"Gewoon", L"", L"12_13_"));
    plan1.Switches().push_back(MakeSwitch(13, L"Gewoon", L"", L"12_13_"));
    // This pair remains unconnected although its second member names 6_ as its switching element:
    // the first member names none, and the view finds nothing for either.
    plan1.Switches().push_back(MakeSwitch(14, L"Gewoon", L"", L"14_15_"));
    plan1.Switches().push_back(MakeSwitch(15, L"Gewoon", L"6_", L"14_15_"));
    plan1.Switches().push_back(MakeSwitch(16, L"Gewoon", L""));
    // The only answer the view has in this test. It connects the pair 12 and 13 through its second
    // member.
    parts.switching[13] = L"Drukknop A:1";

    std::wstring text;
    // True on account of the pair 14 and 15 and the single switch 16, both left out of the text
    // here.
    EXPECT_TRUE(plan1.CountSwitchParts(text, false));
    EXPECT_EQ(Rows(text), (PartRows{{L"Schakelaar", L"2x 1P Inbouw", L"2"}}));
    // The second switch of a group is never asked about for itself, and the
    // view is asked to stop at its first finding.
    EXPECT_EQ(parts.switchingAsked,
              (std::vector<std::pair<std::int32_t, std::wstring>>{
                  {12, L"StopAt1"}, {13, L"StopAt1"}, {14, L"StopAt1"}, {15, L"StopAt1"}, {16, L"StopAt1"}}));

    text.clear();
    SetLanguage(L"FR");
    EXPECT_TRUE(plan1.CountSwitchParts(text, true));
    // Including the unconnected ones raises the pairs from 2 to 3 and adds the single switch 16 as
    // a row without the 2x.
    EXPECT_EQ(Rows(text),
              (PartRows{{L"Interrupteur", L"2x 1P Encastré", L"3"}, {L"Interrupteur", L"1P Encastré", L"1"}}));
}

TEST_F(PartsListTest, AccessoriesGoToTheirOwnTexts) {
    // An accessory is switched by element 5 unless the caller passes an empty text, which matters
    // for some kinds and not for others.
    auto accessory = [](std::int32_t kind, std::int32_t id, const std::wstring& type,
                        const std::wstring& switchedBy = L"5_") {
        Accessory a = Make<Accessory>(kind, id, type);
        a.SetSwitchedBy(switchedBy, false);
        return a;
    };
    auto& list = plan1.Accessories();
    list.push_back(accessory(524, 1, L"Deurbel"));
    list.push_back(accessory(524, 2, L"Deurbel"));
    Accessory siren = accessory(822, 3, L"Sirene");
    siren.SetOption(L"Met Flikkerlicht");
    list.push_back(siren);
    Accessory station = accessory(723, 4, L"Laadpaal");
    // Only the phases are filled in; the power, make and model of the station then read as
    // question marks in its row.
    station.SetPhases(L"Monofasig");
    list.push_back(station);
    // Two cabinets and, further down, two earth disconnectors each have to come out as a count of
    // 1: for these the text records presence rather than number. The kWh meter shares the
    // cabinet's kind, so the type name decides that it goes to another text.
    list.push_back(accessory(534, 5, L"Tellerkast", L""));
    list.push_back(accessory(534, 6, L"Tellerkast", L""));
    list.push_back(accessory(534, 7, L"kWh Teller", L""));
    list.push_back(accessory(720, 8, L"Aardingsonderbreker", L""));
    list.push_back(accessory(720, 9, L"Aardingsonderbreker", L""));
    Accessory designed = accessory(531, 10, L"Verdeelkast", L"");
    // The label is the key under which the design is looked up below; its value 3;12 becomes the
    // details 3R 12M.
    designed.SetLabel(L"Ontwerp1", false);
    list.push_back(designed);
    Accessory unknown = accessory(531, 11, L"Verdeelkast", L"");
    // No design is stored under this label, so the box falls back to the plain key and shares a
    // row of 2 with the unlabelled box that follows.
    unknown.SetLabel(L"Niets", false);
    list.push_back(unknown);
    list.push_back(accessory(531, 12, L"Verdeelkast", L""));
    list.push_back(accessory(796, 13, L"Transfo"));
    Accessory converter = accessory(796, 14, L"Transfo");
    converter.SetOption(L"230V/12V");
    list.push_back(converter);
    // These two boxes show that being switched does not make a junction box used. Box 15 is
    // switched by nothing but is in the list of used boxes, so it counts with either flag; box 16
    // is switched by 5_ but not in the list, so it needs the flag.
    list.push_back(accessory(845, 15, L"Aftakdoos", L""));
    list.push_back(accessory(845, 16, L"Aftakdoos", L"5_"));
    list.push_back(accessory(526, 17, L"Slot", L""));
    parts.designs[L"Ontwerp1"] = L"3;12";
    // Used boxes are listed by id with a trailing underscore, the same form as in the lists of
    // linked elements.
    parts.usedJunctionBoxes = {L"15_"};

    // The pointer to member names which of the texts a row of the table looks at, so one loop can
    // check them all for both settings of the flag.
    struct Expected {
        const char* text;
        std::wstring PlanPartTexts::*member;
        PartRows without, with;
    };
    // The flag makes a difference in two texts: the lock joins the bells and sirens, and the
    // junction boxes go from 1 to 2. In the others both lists are the same.
    const std::vector<Expected> expected{
        {"bells and sirens",
         &PlanPartTexts::bellsAndSirens,
         {{L"Deurbel", L"", L"2"}, {L"Sirene", L"Met Flikkerlicht", L"1"}},
         {{L"Deurbel", L"", L"2"}, {L"Sirene", L"Met Flikkerlicht", L"1"}, {L"Slot", L"", L"1"}}},
        {"charging stations",
         &PlanPartTexts::chargingStations,
         {{L"Laadpaal", L"Monofasig ?kW Fabrikant=? Model=?", L"1"}},
         {{L"Laadpaal", L"Monofasig ?kW Fabrikant=? Model=?", L"1"}}},
        {"one meter cabinet",
         &PlanPartTexts::meterCabinet,
         {{L"Tellerkast met lastscheider", L"", L"1"}},
         {{L"Tellerkast met lastscheider", L"", L"1"}}},
        {"kWh meters", &PlanPartTexts::kwhMeters, {{L"kWh Teller", L"", L"1"}}, {{L"kWh Teller", L"", L"1"}}},
        {"one earth disconnector",
         &PlanPartTexts::earthDisconnector,
         {{L"Aardingsonderbreker", L"", L"1"}},
         {{L"Aardingsonderbreker", L"", L"1"}}},
        {"distribution boxes by design",
         &PlanPartTexts::distributionBoxes,
         {{L"Verdeelkast", L"3R 12M", L"1"}, {L"Verdeelkast", L"", L"2"}},
         {{L"Verdeelkast", L"3R 12M", L"1"}, {L"Verdeelkast", L"", L"2"}}},
        {"transformers",
         &PlanPartTexts::transformers,
         {{L"Transfo", L"Type=?", L"1"}, {L"Transfo", L"230V/12V", L"1"}},
         {{L"Transfo", L"Type=?", L"1"}, {L"Transfo", L"230V/12V", L"1"}}},
        {"junction boxes in use",
         &PlanPartTexts::junctionBoxes,
         {{L"Aftakdoos", L"", L"1"}},
         {{L"Aftakdoos", L"", L"2"}}},
    };
    const PlanPartTexts without = Count({&plan1}, false);
    const PlanPartTexts with = Count({&plan1}, true);
    for (const Expected& e : expected) {
        EXPECT_EQ(Rows(without.*e.member), e.without) << e.text;
        EXPECT_EQ(Rows(with.*e.member), e.with) << e.text;
    }
    // The unused junction box and the lock make the page one with unconnected elements.
    EXPECT_EQ(without.unconnectedPages, L"Plan1;");
    // The list of pages does not depend on the flag, and two unconnected elements still name their
    // page once.
    EXPECT_EQ(with.unconnectedPages, L"Plan1;");
}

TEST_F(PartsListTest, ThePartsOfTwoPlansCountIntoOneRowEach) {
    // A doorbell without flashing light, a box of no design and a default
    // outlet on each plan: their keys are shortened at the end of a page,
    // and still count into the row of the first plan.
    for (SituatieSchemaData* page : {&plan1, &plan2}) {
        // Ids repeat on the two plans, and the matching elements must nevertheless be counted
        // separately.
        Accessory bell = Make<Accessory>(524, 1, L"Deurbel");
        bell.SetSwitchedBy(L"5_", false);
        page->Accessories().push_back(bell);
        page->Accessories().push_back(Make<Accessory>(531, 2, L"Verdeelkast"));
        page->Plugs().push_back(Make<Plug>(406, 3, L"Monofasig"));
        page->Switches().push_back(MakeSwitch(4, L"Gewoon", L"5_"));
    }
    Accessory flashing = Make<Accessory>(524, 5, L"Deurbel");
    flashing.SetSwitchedBy(L"5_", false);
    flashing.SetOption(L"Met Flikkerlicht");
    // At the front, the bell with the longer key is counted first. The plain bells of both plans
    // then have to get past an entry that starts with their own key.
    plan1.Accessories().push_front(flashing);

    const PlanPartTexts texts = Count({&plan1, &plan2}, false);
    // The raw text is compared here, not its rows, so that a leftover empty field or a second
    // entry for the same key would show.
    EXPECT_EQ(texts.bellsAndSirens, L"Deurbel_Met Flikkerlicht_1;Deurbel_2;");
    EXPECT_EQ(texts.distributionBoxes, L"Verdeelkast_2;");
    EXPECT_EQ(texts.plugs, L"Contactdoos_Monofasig_Geaard_Aanraakbeveiliging_Inbouw_2;");
    EXPECT_EQ(texts.switches, L"Schakelaar_1P_Inbouw_2;");
    EXPECT_EQ(texts.unconnectedPages, L"");
}

TEST_F(PartsListTest, AlarmEquipmentGoesToTheSlotOfItsKind) {
    struct Case {
        std::int32_t kind;
        std::wstring type;
        std::function<void(Alarm&)> setUp;
        std::size_t slot;
        PartRow row;
    };
    auto none = [](Alarm&) {};
    // The kind decides the slot and often the displayed name too: two entries of type Batterij go
    // to different slots, and kind 757 is shown as Blusapparaat. The type decides which details
    // follow make and model, such as a sound level in dB for a siren or a power in kWh for a
    // battery, each with a question mark when it is not filled in.
    const std::vector<Case> cases{
        {746, L"Alarmcentrale", none, 0, {L"Alarmcentrale", L"Fabrikant=? Model=?", L"1"}},
        {749,
         L"Detector",
         [](Alarm& a) { a.SetManufacturer(L"Bosch", false); },
         12,
         {L"Detector: PIR Binnen", L"Bosch Model=?", L"1"}},
        {766, L"Detector", none, 14, {L"Detector: IR", L"Fabrikant=? Model=?", L"1"}},
        {773, L"Detector", none, 23, {L"Detector: CO", L"Fabrikant=? Model=?", L"1"}},
        {762, L"Sirene", none, 24, {L"Sirene Met Flikkerlicht", L"Fabrikant=? Model=? Geluidssterkte=?", L"1"}},
        {774,
         L"Sirene",
         [](Alarm& a) { a.SetSoundLevelOrExpiry(L"100"); },
         25,
         {L"Sirene Zonder Flikkerlicht", L"Fabrikant=? Model=? 100dB", L"1"}},
        {747,
         L"Batterij",
         [](Alarm& a) { a.SetBatteryPower(L"10"); },
         8,
         {L"Batterij", L"Fabrikant=? Model=? 10kWh", L"1"}},
        {757, L"Batterij", none, 9, {L"Blusapparaat", L"Fabrikant=? Model=? Vermogen=?", L"1"}},
        {776, L"Camera", [](Alarm& a) { a.SetModel(L"X1", false); }, 28, {L"Dome Camera", L"Fabrikant=? X1", L"1"}},
        {752, L"Klavier", none, 30, {L"Klavier Met Display", L"Fabrikant=? Model=?", L"1"}},
        {761, L"Vluchtweg", none, 32, {L"Vluchtweg Rechts", L"Fabrikant=? Model=?", L"1"}},
        {783, L"IO", none, 10, {L"IO Module", L"Fabrikant=? Model=?", L"1"}},
    };
    for (const Case& c : cases) {
        SituatieSchemaData page;
        Alarm alarm = Make<Alarm>(c.kind, 1, c.type);
        c.setUp(alarm);
        page.Alarms().push_back(alarm);
        // The same alarm is added a second time so that the slot must merge both into one row of
        // 2.
        page.Alarms().push_back(alarm);
        AlarmPartTexts texts;
        EXPECT_FALSE(page.CountAlarmParts(texts, false));
        // All slots are checked, not just the expected one, so an alarm that is also counted
        // somewhere else fails the test.
        for (std::size_t slot = 0; slot < AlarmPartTexts::kSlots; ++slot) {
            PartRow twice = c.row;
            // The table gives the row for one alarm; the page holds two.
            twice.count = L"2";
            EXPECT_EQ(Rows(texts.slots[slot]), slot == c.slot ? PartRows{twice} : PartRows{})
                << "kind " << c.kind << " slot " << slot;
        }
    }
    SetLanguage(L"FR");
    SituatieSchemaData page;
    page.Alarms().push_back(Make<Alarm>(749, 1, L"Detector"));
    AlarmPartTexts texts;
    page.CountAlarmParts(texts, false);
    EXPECT_EQ(Rows(texts.slots[12]), (PartRows{{L"Détecteur: PIR Intérieur", L"Fabricant=? Modèle=?", L"1"}}));
}

TEST_F(PartsListTest, OnlyCentralUnitsAndTheGeneralAlarmNeedACircuit) {
    // None of these alarms has a circuit. The first five kinds are reported as unconnected for
    // that, the last three are not.
    for (std::int32_t kind : {746, 755, 759, 760, 763, 745, 751, 748}) {
        SituatieSchemaData page;
        page.Alarms().push_back(Make<Alarm>(kind, 1, L"Alarm", L""));
        const bool central = kind == 746 || kind == 755 || kind == 759 || kind == 760 || kind == 763;
        AlarmPartTexts without, with;
        // The return value is the same with and without the flag; the flag decides only whether
        // the alarm gets into a slot.
        EXPECT_EQ(page.CountAlarmParts(without, false), central) << kind;
        EXPECT_EQ(page.CountAlarmParts(with, true), central) << kind;
        // Counts the slots that hold something, not the alarms in them. With one alarm on the page
        // the result is 0 or 1.
        auto counted = [](const AlarmPartTexts& t) {
            return std::count_if(t.slots.begin(), t.slots.end(), [](const std::wstring& s) { return !s.empty(); });
        };
        // A kind that needs a circuit is left out without the flag, while a detector or another
        // device that needs none is counted anyway.
        EXPECT_EQ(counted(without), central ? 0 : 1) << kind;
        EXPECT_EQ(counted(with), 1) << kind;
    }
}

TEST_F(PartsListTest, InvertersAndThePanelsOfTheirStrings) {
    // The model is never filled in, so every panel row shows it as a question mark.
    auto string = [](const std::wstring& count, const std::wstring& power) {
        PvStringRecord record;
        record.manufacturer = L"Sun";
        record.panelCount = count;
        record.panelPower = power;
        return record;
    };
    Omvormer first = Make<Omvormer>(613, 1, L"Omvormer");
    first.SetPeakPower(L"5");
    // Strings of the same make, model and power share a row: 10 and 12 make 22. The 8 panels
    // without a power get a row of their own, and tien meets the row of 400W and leaves it at 22.
    first.AddString(string(L"10", L"400"));
    first.AddString(string(L"12", L"400"));
    first.AddString(string(L"8", L""));
    first.AddString(string(L"tien", L"400"));
    plan1.Inverters().push_back(first);
    // This inverter has no circuit, and its panels follow it: without the flag neither the
    // inverter nor its string of 3 is counted.
    Omvormer loose = Make<Omvormer>(613, 2, L"Omvormer", L"");
    loose.AddString(string(L"3", L"300"));
    plan1.Inverters().push_back(loose);

    std::wstring inverters, panels;
    // One call fills both texts, and it returns true because of the second inverter.
    EXPECT_TRUE(plan1.CountOmvormerParts(inverters, panels, false));
    EXPECT_EQ(Rows(inverters), (PartRows{{L"Omvormer", L"5kVA Fabrikant=? Model=?", L"1"}}));
    // A count that is no number adds nothing to the row it meets.
    EXPECT_EQ(Rows(panels),
              (PartRows{{L"Paneel", L"Sun Model=? 400W", L"22"}, {L"Paneel", L"Sun Model=? Vermogen=?", L"8"}}));

    SetLanguage(L"FR");
    inverters.clear();
    panels.clear();
    EXPECT_TRUE(plan1.CountOmvormerParts(inverters, panels, true));
    EXPECT_EQ(Rows(inverters), (PartRows{{L"Onduleur", L"5kVA Fabricant=? Modèle=?", L"1"},
                                         {L"Onduleur", L"?kVA Fabricant=? Modèle=?", L"1"}}));
    // The panels of the unconnected inverter come last because its strings are counted after those
    // of the first.
    EXPECT_EQ(Rows(panels).back(), (PartRow{L"Panneau", L"Sun Modèle=? 300W", L"3"}));
}

TEST_F(PartsListTest, TelecomOutletsAndElementsWithoutCircuit) {
    plan1.Telecoms().push_back(Make<Telecom>(521, 1, L"UTP"));
    plan1.Telecoms().push_back(Make<Telecom>(521, 2, L"UTP"));
    plan1.Telecoms().push_back(Make<Telecom>(521, 3, L"Coax"));
    std::wstring text;
    // Takes no flag, unlike the other counts: an outlet for telecom is counted whether or not it
    // has a circuit.
    plan1.CountTelecomParts(text);
    EXPECT_EQ(Rows(text), (PartRows{{L"UTP Aansluiting", L"", L"2"}, {L"Coax Aansluiting", L"", L"1"}}));
    EXPECT_FALSE(plan1.HasElementWithoutCircuit());

    struct Case {
        const char* name;
        std::function<void(SituatieSchemaData&)> add;
        bool without;
    };
    // The fourth argument of Make is the circuit; left out, it gives the element one. Light
    // points, appliances and solar panels are judged by it. Socket outlets and telecom outlets are
    // ignored here even with an empty circuit; for socket outlets CountPlugParts reports it.
    const std::vector<Case> cases{
        {"a light point", [](SituatieSchemaData& p) { p.LightPoints().push_back(Make<LightPoint>(405, 1, L"", L"")); },
         true},
        {"an appliance", [](SituatieSchemaData& p) { p.Machines().push_back(Make<Machine>(441, 1, L"", L"")); }, true},
        {"a solar panel", [](SituatieSchemaData& p) { p.SolarPanels().push_back(Make<SolarPanel>(-8, 1, L"", L"")); },
         true},
        {"all on circuits",
         [](SituatieSchemaData& p) {
             p.LightPoints().push_back(Make<LightPoint>(405, 1, L""));
             p.Machines().push_back(Make<Machine>(441, 2, L""));
         },
         false},
        {"others are not asked about",
         [](SituatieSchemaData& p) {
             p.Plugs().push_back(Make<Plug>(406, 1, L"", L""));
             p.Telecoms().push_back(Make<Telecom>(521, 2, L""));
         },
         false},
    };
    for (const Case& c : cases) {
        SituatieSchemaData page;
        c.add(page);
        EXPECT_EQ(page.HasElementWithoutCircuit(), c.without) << c.name;
    }
}

// Two plans of a small house: a kitchen with outlets, a switch pair, a
// doorbell, the meter cabinet and a box; a garage with an unconnected outlet,
// a loose switch, a second doorbell, an inverter and a smoke detector. Its
// home-automation panel: a supply, a two-channel relay module and an input
// module connected through nothing. Its two boxes: each a residual-current
// device of the same ratings and time switches, the first a pump, the second
// a fuse that nothing feeds.
class TwoPlanProjectTest : public PartsListTest {
protected:
    // The base class is built first, so its pages exist when they are filled here. The tests of
    // this class start from the same project and only vary language and flag.
    TwoPlanProjectTest() {
        Plug outlet = Make<Plug>(406, 1, L"Monofasig");
        outlet.SetSocketCount(2, false);
        plan1.Plugs().push_back(outlet);
        // Only the first switch of the pair is switched by something, which is enough to make the
        // pair one connected part.
        plan1.Switches().push_back(MakeSwitch(2, L"Gewoon", L"1_", L"2_3_"));
        plan1.Switches().push_back(MakeSwitch(3, L"Gewoon", L"", L"2_3_"));
        Accessory bell = Make<Accessory>(524, 4, L"Deurbel");
        bell.SetSwitchedBy(L"2_", false);
        plan1.Accessories().push_back(bell);
        plan1.Accessories().push_back(Make<Accessory>(534, 5, L"Tellerkast"));
        plan1.Accessories().push_back(Make<Accessory>(531, 6, L"Verdeelkast"));

        plan2.Plugs().push_back(Make<Plug>(406, 11, L"Monofasig"));
        // Together the plans have 3 sockets on circuits, 2 in the kitchen and 1 in the garage.
        // This outlet makes it 4 when unconnected elements are included.
        plan2.Plugs().push_back(Make<Plug>(406, 12, L"Monofasig", L""));
        plan2.Switches().push_back(MakeSwitch(13, L"Gewoon", L""));
        bell.SetId(14, false);
        plan2.Accessories().push_back(bell);
        Omvormer inverter = Make<Omvormer>(613, 15, L"Omvormer");
        // With nothing but the number filled in, the 6 panels show question marks for make, model
        // and power.
        PvStringRecord panels;
        panels.panelCount = L"6";
        inverter.AddString(panels);
        plan2.Inverters().push_back(inverter);
        // The empty circuit does not keep this detector out of the parts, since its kind needs
        // none.
        plan2.Alarms().push_back(Make<Alarm>(745, 16, L"Detector", L""));
        plan2.Telecoms().push_back(Make<Telecom>(521, 17, L"UTP"));

        selv1.Supplies().push_back(MakeSupply(30, L"KNX"));
        // Two modules that list each other are the channels of one device and give one row with
        // I/O=2.
        selv1.Modules().push_back(MakeModule(653, 31, L"Relaismodule", L"31_32_"));
        selv1.Modules().push_back(MakeModule(653, 32, L"Relaismodule", L"31_32_"));
        // The empty last argument leaves the module connected through nothing, so it appears only
        // with the flag, and then with I/O=1 as it is linked to itself alone.
        SELVElement input = MakeModule(656, 33, L"Inputmodule", L"33_", L"");
        input.SetInputType(L"Spanningsloos", false);
        selv1.Modules().push_back(input);

        // The same ratings as the device in the second box, so both give the same key and one row
        // of 2.
        box1.ProtectionDevices().push_back(MakeDevice(430, 40, L"2P", L"40", L"30", L"A", L"", L"3"));
        box1.Switches().push_back(MakeBoxSwitch(641, 41, L"1P", L""));
        box1.Switches().push_back(MakeBoxSwitch(641, 42, L"1P", L""));
        ExternalElement pump = MakeComponent(533, 43, L"Algemeen Component", L"1P", L"");
        pump.SetLabel(L"Pomp", false);
        box1.OtherComponents().push_back(pump);
        box2.ProtectionDevices().push_back(MakeDevice(430, 50, L"2P", L"40", L"30", L"A", L"", L"3"));
        // The empty text at the very end, an argument that the residual-current devices leave to
        // its default, means that nothing feeds this fuse. The empty one before it is the breaking
        // capacity, which the row shows as ?kA.
        box2.ProtectionDevices().push_back(MakeDevice(431, 51, L"1P", L"16", L"", L"", L"gG", L"", L""));
        box2.Switches().push_back(MakeBoxSwitch(641, 52, L"1P", L""));
    }
};

TEST_F(TwoPlanProjectTest, TheJoinedPartsReadTheSameByLanguageAndFlag) {
    struct Case {
        const wchar_t* language;
        bool include;
        PartRows rows;
    };
    // Rows follow the kind of part and not the page, starting with the meter cabinet and ending
    // with the components of the boxes. The flag adds three rows, for the single switch, the input
    // module and the fuse, and raises the sockets from 3 to 4. The French lists match the Dutch
    // ones row by row, with the same counts.
    const std::vector<Case> cases{
        {L"NL",
         false,
         {{L"Tellerkast met lastscheider", L"", L"1"},
          {L"Schakelaar", L"2x 1P Inbouw", L"1"},
          {L"Contactdoos", L"Monofasig Geaard Aanraakbeveiliging Inbouw", L"3"},
          {L"UTP Aansluiting", L"", L"1"},
          {L"Deurbel", L"", L"2"},
          {L"Omvormer", L"?kVA Fabrikant=? Model=?", L"1"},
          {L"Paneel", L"Fabrikant=? Model=? Vermogen=?", L"6"},
          {L"Verdeelkast", L"", L"1"},
          {L"Detector: Rook", L"Fabrikant=? Model=?", L"1"},
          {L"Voeding", L"KNX", L"1"},
          {L"Relaismodule", L"I/O=2 Fabrikant=? Model=?", L"1"},
          {L"Verliesstroomschakelaar", L"2P 40A 30mA Type=A 3kA", L"2"},
          {L"Schakelklok", L"", L"3"},
          {L"Algemeen Component", L"Pomp", L"1"}}},
        {L"NL",
         true,
         {{L"Tellerkast met lastscheider", L"", L"1"},
          {L"Schakelaar", L"2x 1P Inbouw", L"1"},
          {L"Schakelaar", L"1P Inbouw", L"1"},
          {L"Contactdoos", L"Monofasig Geaard Aanraakbeveiliging Inbouw", L"4"},
          {L"UTP Aansluiting", L"", L"1"},
          {L"Deurbel", L"", L"2"},
          {L"Omvormer", L"?kVA Fabrikant=? Model=?", L"1"},
          {L"Paneel", L"Fabrikant=? Model=? Vermogen=?", L"6"},
          {L"Verdeelkast", L"", L"1"},
          {L"Detector: Rook", L"Fabrikant=? Model=?", L"1"},
          {L"Voeding", L"KNX", L"1"},
          {L"Relaismodule", L"I/O=2 Fabrikant=? Model=?", L"1"},
          {L"Inputmodule", L"I/O=1 Spanningsloos Fabrikant=? Model=?", L"1"},
          {L"Verliesstroomschakelaar", L"2P 40A 30mA Type=A 3kA", L"2"},
          {L"Smeltzekering", L"1P 16A gG ?kA", L"1"},
          {L"Schakelklok", L"", L"3"},
          {L"Algemeen Component", L"Pomp", L"1"}}},
        {L"FR",
         false,
         {{L"Coffret de Comptage avec interrupteur-sectionneur", L"", L"1"},
          {L"Interrupteur", L"2x 1P Encastré", L"1"},
          {L"Prise", L"Monophasé Mise à la Terre Protection tactile Encastré", L"3"},
          {L"UTP Raccordement", L"", L"1"},
          {L"Sonnette", L"", L"2"},
          {L"Onduleur", L"?kVA Fabricant=? Modèle=?", L"1"},
          {L"Panneau", L"Fabricant=? Modèle=? Puissance=?", L"6"},
          {L"Tableau de Distribution", L"", L"1"},
          {L"Détecteur: Fumée", L"Fabricant=? Modèle=?", L"1"},
          {L"Alimentation", L"KNX", L"1"},
          {L"Module Relais", L"I/O=2 Fabricant=? Modèle=?", L"1"},
          {L"Disjoncteur Différentiel", L"2P 40A 30mA Type=A 3kA", L"2"},
          {L"Interrupteur Horaire", L"", L"3"},
          {L"Composant Général", L"Pomp", L"1"}}},
        {L"FR",
         true,
         {{L"Coffret de Comptage avec interrupteur-sectionneur", L"", L"1"},
          {L"Interrupteur", L"2x 1P Encastré", L"1"},
          {L"Interrupteur", L"1P Encastré", L"1"},
          {L"Prise", L"Monophasé Mise à la Terre Protection tactile Encastré", L"4"},
          {L"UTP Raccordement", L"", L"1"},
          {L"Sonnette", L"", L"2"},
          {L"Onduleur", L"?kVA Fabricant=? Modèle=?", L"1"},
          {L"Panneau", L"Fabricant=? Modèle=? Puissance=?", L"6"},
          {L"Tableau de Distribution", L"", L"1"},
          {L"Détecteur: Fumée", L"Fabricant=? Modèle=?", L"1"},
          {L"Alimentation", L"KNX", L"1"},
          {L"Module Relais", L"I/O=2 Fabricant=? Modèle=?", L"1"},
          {L"Module Entrée", L"I/O=1 Sans Tension Fabricant=? Modèle=?", L"1"},
          {L"Disjoncteur Différentiel", L"2P 40A 30mA Type=A 3kA", L"2"},
          {L"Fusible", L"1P 16A gG ?kA", L"1"},
          {L"Interrupteur Horaire", L"", L"3"},
          {L"Composant Général", L"Pomp", L"1"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(platform::ToUtf8(c.language) + (c.include ? " with unconnected" : " without unconnected"));
        // Set anew for each case, before anything is counted or read back, because the language
        // stays as the previous case left it.
        SetLanguage(c.language);
        const PlanPartTexts texts = Count({&plan1, &plan2}, c.include, {&selv1}, {&box1, &box2});
        EXPECT_EQ(Rows(texts.Joined()), c.rows);
        // The garage's outlet and switch have no circuit; the detector needs none.
        EXPECT_EQ(texts.unconnectedPages, L"Box2;SELV1;Plan2;");
    }
}

} // namespace
