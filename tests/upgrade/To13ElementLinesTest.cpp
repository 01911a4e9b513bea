/*
 * Checks how single lines of project pages pass from version 11 to version 13 and on to the reader
 * that comes next. An element reads a version-11 line, takes an id from the shared counter, sets
 * its kind from its type and writes the version-13 line; CheckLines compares these results for
 * tables of cases. Fields that version 13 no longer writes stay in memory, and some tests look at
 * them there. The last test hands the written lines to the next step's classes and asks their
 * getters for each value, because fields are told apart by position alone.
 */
#include "upgrade/to11/PlanSymbols.h"
#include "upgrade/to13/Accessory.h"
#include "upgrade/to13/BoxComponents.h"
#include "upgrade/to13/FloorplanData.h"
#include "upgrade/to13/Omvormer.h"
#include "upgrade/to13/PlanSymbols.h"
#include "upgrade/to13/SELVElement.h"
#include "upgrade/to13/Switch.h"
#include "upgrade/to16/BoxComponents.h"
#include "upgrade/to16/FloorplanData.h"
#include "upgrade/to16/Obstruction.h"
#include "upgrade/to16/Omvormer.h"
#include "upgrade/to16/PlanSymbols.h"
#include "upgrade/to16/Switch.h"
#include "upgrade/to18/SELVElement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <type_traits>
#include <utility>

using namespace TranslateTo12Data;

namespace {

// One version-11 line in, with the counter at a value, the version-13 line out.
struct LineCase {
    const char* name;
    std::int32_t counter;
    std::wstring line;
    // The kind expected after reading. Some element types leave the kind untouched when no rule
    // fits, so a case can depend on the one before it in its table.
    std::int32_t kind;
    std::wstring written;
    // What the reader must leave unread. It is empty when the line ends with the element's last
    // field.
    std::wstring rest = L"";
};

// A ';' closes each field, the last one included, so the number of ';' is the number of fields.
std::size_t FieldsOf(const std::wstring& written) {
    return static_cast<std::size_t>(std::count(written.begin(), written.end(), L';'));
}

// Reads each case with one reused work element, as a page reads a section.
template <typename Element, typename Read>
void CheckLines(const LineCase* begin, const LineCase* end, std::size_t fields, Read read) {
    // The element is made once and not cleared between cases. Values that a reader leaves alone
    // are therefore carried into the next case, and several expected results show this.
    Element element;
    for (const LineCase* c = begin; c != end; ++c) {
        std::int32_t counter = c->counter;
        // The reader moves the start of this view past the fields it takes, so what is left
        // afterwards can be compared with the case's rest.
        std::wstring_view line = c->line;
        read(element, line, counter);
        // An ExternalElement takes two ids, one for itself and one for its contact; the other
        // element types take one. The element's own id is the first in both cases.
        EXPECT_EQ(counter, c->counter + (std::is_same_v<Element, ExternalElement> ? 2 : 1)) << c->name;
        EXPECT_EQ(element.elementId, c->counter + 1) << c->name;
        EXPECT_EQ(element.kind, c->kind) << c->name;
        EXPECT_EQ(std::wstring(line), c->rest) << c->name;
        std::wstring written;
        element.WriteLine(written);
        EXPECT_EQ(written, c->written) << c->name;
        EXPECT_EQ(FieldsOf(written), fields) << c->name << ": the next step reads the fields by position";
    }
}

// The short form for element types whose ReadLine takes just the line and the counter. Box
// components need a further argument and pass their own reader.
template <typename Element> void CheckLines(const LineCase* begin, const LineCase* end, std::size_t fields) {
    CheckLines<Element>(begin, end, fields,
                        [](Element& e, std::wstring_view& line, std::int32_t& counter) { e.ReadLine(line, counter); });
}

} // namespace

TEST(To13ElementLines, BaseLinesAndTextRecordsGainTheElementId) {
    CQuorvantelixDraw fitting;
    std::int32_t counter = 41;
    // The base line has five fields, so the sixth, 1, must stay in the view for whoever reads on.
    // The new id 42 is written before the flag, not at the end.
    std::wstring_view line = L"5;6;7;8;true;1;";
    fitting.ReadLine(line, counter);
    EXPECT_EQ(fitting.elementId, 42);
    EXPECT_EQ(std::wstring(line), L"1;");
    std::wstring written;
    fitting.WriteLine(written);
    EXPECT_EQ(written, L"5;6;7;8;42;true;\n");

    CQuorvantelixDraw text;
    counter = 5;
    // In a text record the id goes between the sixth field and the text: the counter at 5 gives 6,
    // written just before Keuken.
    line = L"10;20;60;20;12;0;Keuken;";
    text.ReadTextRecord(line, counter);
    EXPECT_EQ(text.textSize, 12);
    EXPECT_EQ(text.typeName, L"Keuken");
    written.clear();
    text.WriteTextRecord(written);
    EXPECT_EQ(written, L"10;20;60;20;12;0;6;Keuken;\n");
}

TEST(To13ElementLines, OutputLinksLinkMembershipAndTheLinkedFlag) {
    CSituatieschemaObject element;
    element.links = L"1::12_14_2::17_3::20_";
    EXPECT_EQ(element.GetOutputLinks(L"1"), L"12_14_");
    EXPECT_EQ(element.GetOutputLinks(L"2"), L"17_");
    EXPECT_EQ(element.GetOutputLinks(L"3"), L"20_");
    element.links = L"12_14_";
    EXPECT_EQ(element.GetOutputLinks(L"1"), L"12_14_") << "one output: the whole links";
    // The count decides how a list without '::' is read. With 2 outputs, 12_14_ belongs to no
    // output and the answer is empty, while a text without '_', such as A:1, is still returned
    // whole.
    element.outputCount = L"2";
    EXPECT_EQ(element.GetOutputLinks(L"1"), L"") << "several outputs without entries";
    element.links = L"A:1";
    EXPECT_EQ(element.GetOutputLinks(L"2"), L"A:1") << "a single name answers for every output";

    // 12 has to be a whole token: alone, at the start or after '_'. The second loop has texts that
    // contain the digits 12 only inside a longer id.
    for (const wchar_t* links : {L"12", L"12_14_", L"3_12_"}) {
        element.links = links;
        EXPECT_TRUE(element.LinksContain(L"12")) << links;
    }
    for (const wchar_t* links : {L"112_", L"3_120_", L""}) {
        element.links = links;
        EXPECT_FALSE(element.LinksContain(L"12")) << links;
    }

    // For these types SetLinked(false) leaves the flag on, so a caller can't use it to make them
    // unlinked.
    for (const wchar_t* type : {L"Drukknop", L"Ventielsturing", L"Rolluikschakelaar"}) {
        element.typeName = type;
        element.SetLinked(false);
        EXPECT_TRUE(element.IsLinked()) << type;
    }
    element.typeName = L"Gewoon";
    element.SetLinked(false);
    EXPECT_FALSE(element.IsLinked());
}

TEST(To13ElementLines, KindPredicatesHoldTheStepsSets) {
    CQuorvantelixDraw element;
    // Tries the kinds 0 to 999 on one element and collects those the predicate accepts, in rising
    // order. Comparing the whole list catches a kind too many as well as one missing; negative
    // kinds, such as the -6 of an obstruction, are not tried.
    auto kindsOf = [&](bool (CQuorvantelixDraw::*predicate)() const) {
        std::vector<std::int32_t> kinds;
        for (std::int32_t kind = 0; kind < 1000; ++kind) {
            element.kind = kind;
            if ((element.*predicate)()) {
                kinds.push_back(kind);
            }
        }
        return kinds;
    };
    using Kinds = std::vector<std::int32_t>;
    EXPECT_EQ(kindsOf(&CQuorvantelixDraw::IsProtectionKind), (Kinds{430, 431, 432, 706}));
    EXPECT_EQ(kindsOf(&CQuorvantelixDraw::IsAccessoryKind), (Kinds{524, 526, 529, 531, 534, 720, 723, 796}));
    EXPECT_EQ(kindsOf(&CQuorvantelixDraw::IsExternalElementKind), (Kinds{533, 537, 540, 630, 635, 636, 637, 648}));
    EXPECT_EQ(kindsOf(&CQuorvantelixDraw::IsMachineKind),
              (Kinds{441, 442, 443, 444, 445, 446, 447, 449, 450, 451, 452, 453, 454, 455, 456, 457, 458, 617}));
    EXPECT_EQ(kindsOf(&CQuorvantelixDraw::IsSELVModuleKind), (Kinds{645, 649, 653, 656, 659, 662, 666, 669, 672, 811}));
    EXPECT_EQ(kindsOf(&CQuorvantelixDraw::IsTwoWaySwitchKind), (Kinds{477, 478, 479, 480, 491, 492, 493, 494}));
}

TEST(To13ElementLines, SwitchLines) {
    // The order of these cases matters. Wissel with 3P matches no rule and keeps 476 from the case
    // before it. The case with two outputs gets id 10 but still writes 8_, the id list of the case
    // before, because a switch with several outputs doesn't set its own list yet. For the labels,
    // SK3 becomes SCK3 and MS2 becomes MSC2, while a label that already has the longer prefix
    // stays; MS123456789 grows to 12 characters and is cut to MSC1234567.
    const LineCase cases[] = {
        {"ordinary, lamp and pull cord", 41,
         L"100;40;130;40;1;1P;A:1_;Gewoon;Inbouw;Verklikkerlamp;S1;Niko;Orig;spare;16A;false;true;false;true;true;9;",
         489,
         L"100;40;130;40;42;;42_;1P;Gewoon;Inbouw;Verklikkerlamp;S1;Niko;Orig;16A;;;false;false;true;false;false;false;"
         L"false;false;false;true;\n",
         L"9;"},
        {"another lamp is no lamp", 0,
         L"1;2;3;4;1;1P;;Gewoon;Inbouw;Signalisatielamp;;;;;;false;false;false;false;false;", 476,
         L"1;2;3;4;1;;1_;1P;Gewoon;Inbouw;Signalisatielamp;;;;;;;false;false;false;false;false;false;false;false;false;"
         L"false;\n"},
        {"three poles name no two-way kind: the kind before stays", 7,
         L"1;2;3;4;1;3P;;Wissel;Inbouw;;;;;;;false;false;false;false;false;", 476,
         L"1;2;3;4;8;;8_;3P;Wissel;Inbouw;;;;;;;;false;false;false;false;false;false;false;false;false;false;\n"},
        {"several outputs: the id list waits for the split", 9,
         L"1;2;3;4;2;1P;1::A:1_2::A:2_;Gewoon;Inbouw;;;;;;;false;false;false;false;false;", 476,
         L"1;2;3;4;10;;8_;1P;Gewoon;Inbouw;;;;;;;;false;false;false;false;false;false;false;false;false;false;\n"},
        {"a detector's address", 3, L"1;2;3;4;1;1P;;Bewegingsmelder;Inbouw;;;;;;;false;false;false;false;false;", 625,
         L"1;2;3;4;4;;4_;1P;Bewegingsmelder;Inbouw;;;;;;;IR;false;false;false;false;false;false;false;false;false;"
         L"false;\n"},
        {"a shielded push button with a lamp", 0,
         L"1;2;3;4;1;1P;;Drukknop;Inbouw;Verklikkerlamp;;;;;;true;false;false;false;false;", 508,
         L"1;2;3;4;1;;1_;1P;Drukknop;Inbouw;Verklikkerlamp;;;;;;;true;false;false;false;false;false;false;false;false;"
         L"false;\n"},
        {"a time switch's label takes SCK for SK", 0,
         L"1;2;3;4;1;1P;;Schakelklok;Inbouw;;SK3;;;;;false;false;false;false;false;", 641,
         L"1;2;3;4;1;;1_;1P;Schakelklok;Inbouw;;SCK3;;;;;;false;false;false;false;false;false;false;false;false;"
         L"false;\n"},
        {"SCK stays", 0, L"1;2;3;4;1;1P;;Schakelklok;Inbouw;;SCK3;;;;;false;false;false;false;false;", 641,
         L"1;2;3;4;1;;1_;1P;Schakelklok;Inbouw;;SCK3;;;;;;false;false;false;false;false;false;false;false;false;"
         L"false;\n"},
        {"a disconnector's label that carries MSC keeps it", 0,
         L"1;2;3;4;1;1P;;Scheider;Inbouw;;MSC5;;;;;false;false;false;false;false;", 798,
         L"1;2;3;4;1;;1_;1P;Scheider;Inbouw;;MSC5;;;;;;false;false;false;false;false;false;false;false;false;"
         L"false;\n"},
        {"MS gives way to MSC", 0, L"1;2;3;4;1;1P;;Lastschakelaar;Inbouw;;MS2;;;;;false;false;false;false;false;", 799,
         L"1;2;3;4;1;;1_;1P;Lastschakelaar;Inbouw;;MSC2;;;;;;false;false;false;false;false;false;false;false;false;"
         L"false;\n"},
        {"a box switch's label is cut to 10", 0,
         L"1;2;3;4;1;1P;;Lastscheider;Inbouw;;MS123456789;;;;;false;false;false;false;false;", 800,
         L"1;2;3;4;1;;1_;1P;Lastscheider;Inbouw;;MSC1234567;;;;;;false;false;false;false;false;false;false;false;"
         L"false;false;\n"},
        {"an internally controlled dimmer's label", 0,
         L"1;2;3;4;1;1P;;Dimmer Int. Stuurkring;Inbouw;;7;;;;;false;false;false;false;false;", 813,
         L"1;2;3;4;1;;1_;1P;Dimmer Int. Stuurkring;Inbouw;;DIS7;;;;;;false;false;false;false;false;false;false;false;"
         L"false;false;\n"},
        {"a short last line reads empty fields", 0, L"10;20;30;20;1;2P;;Gewoon;Opbouw", 502,
         L"10;20;30;20;1;;1_;2P;Gewoon;;;;;;;;;false;false;false;false;false;false;false;false;false;false;\n",
         L"Opbouw"},
    };
    // A version-11 switch line has 20 fields and the written one 27. The old references, such as
    // A:1_, are not written; with one output the switch's own id closed by '_' takes their place.
    CheckLines<Switch>(std::begin(cases), std::end(cases), 27);
}

TEST(To13ElementLines, SwitchLinksAndTheLinkedFlagStayInMemory) {
    Switch button;
    std::int32_t counter = 0;
    // With three outputs the old references and the count must survive the reading, since the
    // later split into outputs needs them. The id list stays empty, which on a reused element
    // would show as the previous switch's list.
    std::wstring_view line = L"1;2;3;4;3;1P;1::A:1_2::A:2_;Drukknop;Inbouw;;;;;;10A;false;false;false;false;false;";
    button.ReadLine(line, counter);
    EXPECT_EQ(button.links, L"1::A:1_2::A:2_");
    EXPECT_EQ(button.outputCount, L"3");
    EXPECT_TRUE(button.IsLinked()) << "a push button is always linked";
    EXPECT_EQ(button.switchCurrent, L"10A");
    EXPECT_EQ(button.idList, L"");
    EXPECT_EQ(button.poles, L"1P") << "the placed element's poles are not the switch's";

    // A new switch shows the same gap without a case before it: no rule covers Wissel with 3P, so
    // the kind keeps its starting value of -1.
    Switch fresh;
    fresh.typeName = L"Wissel";
    fresh.switchPoles = L"3P";
    fresh.SetKindFromType();
    EXPECT_EQ(fresh.kind, -1);
}

TEST(To13ElementLines, AccessoryLines) {
    // Unlike a switch, an accessory with an unknown type gets a fixed kind: Sirene becomes 531
    // although the case before it left 524.
    const LineCase cases[] = {
        {"a door bell", 9, L"10;20;30;20;Deurbel;K1;B1;old_;ctl;5W;1F;TR1;opt;KWH1;A:1;t4;t5;t6;t7;true;false;true;",
         524, L"10;20;30;20;10;Deurbel;K1;B1;ctl;5W;1F;;;;\n"},
        {"a type the table lacks", 0, L"1;2;3;4;Sirene;;;;;;;;;;;;;;;false;false;false;", 531,
         L"1;2;3;4;1;Sirene;;;;;;;;;\n"},
        {"a transformer", 0, L"1;2;3;4;Transfo;;T5;;;;;;;;;;;;;false;false;false;", 796,
         L"1;2;3;4;1;Transfo;;T5;;;;;;;\n"},
    };
    CheckLines<Accessory>(std::begin(cases), std::end(cases), 14);

    Accessory bell;
    std::int32_t counter = 0;
    std::wstring_view line = cases[0].line;
    // The supply and reference fields are gone from the written line, so they can be checked only
    // in memory. Of the three closing flags the first is the reference flag, the second the direct
    // supply and the third the switched supply.
    bell.ReadLine(line, counter);
    EXPECT_EQ(bell.supply, L"TR1");
    EXPECT_EQ(bell.secondSupply, L"opt");
    EXPECT_EQ(bell.firstReference, L"KWH1");
    EXPECT_EQ(bell.secondReference, L"A:1");
    EXPECT_TRUE(bell.referenceFlag);
    EXPECT_FALSE(bell.directSupply);
    EXPECT_TRUE(bell.switchedSupply);
    EXPECT_EQ(bell.accessoryText7, L"t7");
}

TEST(To13ElementLines, SupplyAccessoriesStandOnNoPlan) {
    std::int32_t counter = 4;
    Accessory transformer;
    // An accessory made here has no version-11 line to take a place from, so its four coordinates
    // are -1. It still takes its id from the shared counter, 5 after 4.
    transformer.InitTransformer(L"TR1", L"opt", counter);
    std::wstring written;
    transformer.WriteLine(written);
    EXPECT_EQ(written, L"-1;-1;-1;-1;5;Transfo;;TR1;;;;opt;;;\n");
    EXPECT_EQ(transformer.kind, 796);

    struct Case {
        const wchar_t* label;
        const wchar_t* type;
    };
    // The type name follows the label: Tellerkast gives Tellerkast, and kWh1 gives kWh Teller.
    // Both end up with kind 534.
    for (const Case& c : {Case{L"kWh1", L"kWh Teller"}, Case{L"Tellerkast", L"Tellerkast"}}) {
        Accessory meter;
        meter.InitMeterCabinet(c.label, L"A:1", counter);
        EXPECT_EQ(meter.typeName, c.type);
        EXPECT_EQ(meter.kind, 534);
        EXPECT_EQ(meter.linkedName, L"A:1");
        EXPECT_EQ(meter.x2, -1);
    }
    // One transformer and two meters each took one id, which brings the counter from 4 to 7.
    EXPECT_EQ(counter, 7);
}

TEST(To13ElementLines, SocketOutletLines) {
    // The first ';' closes the label L1. Four empty fields follow for the supplies and references,
    // and then the eight flags.
    const std::wstring flagsAndRest = L";;;;;false;true;true;false;false;true;false;false;";
    // These cases fix the order of the rules. USB wins although its seventh flag is set as well.
    // The two junction boxes differ only in that flag: with it the kind is 437, without it 475.
    // The text usb in small letters matches nothing and ends at 434.
    const LineCase cases[] = {
        {"earthed with touch protection, the old switched-by list dropped", 0,
         L"10;20;30;20;2;A1:3;Stopcontact;Inbouw;Standaard;old_;Contactdoos;L1" + flagsAndRest, 406,
         L"10;20;30;20;2;1;A1:3;Stopcontact;Inbouw;Standaard;Contactdoos;L1;;true;true;false;false;false;false;false;"
         L"false;false;false;false;\n"},
        {"USB first", 0, L"1;2;3;4;1;;;;;;USB;;;;;;false;false;false;true;false;true;true;false;", 523,
         L"1;2;3;4;1;1;;;;;USB;;;false;false;true;false;false;false;false;false;false;false;true;\n"},
        {"a built-in transformer before the junction box", 0,
         L"1;2;3;4;1;;;;;;Verbindingsdoos;;;;;;false;true;true;false;false;true;true;false;", 437,
         L"1;2;3;4;1;1;;;;;Verbindingsdoos;;;true;true;false;false;false;false;false;false;false;false;true;\n"},
        {"a junction box", 0, L"1;2;3;4;1;;;;;;Verbindingsdoos;;;;;;false;true;true;false;false;true;false;false;", 475,
         L"1;2;3;4;1;1;;;;;Verbindingsdoos;;;true;true;false;false;false;false;false;false;false;false;false;\n"},
        {"usb is not USB", 0, L"1;2;3;4;1;;;;;;usb;;;;;;false;false;false;false;false;true;false;false;", 434,
         L"1;2;3;4;1;1;;;;;usb;;;false;false;false;false;false;false;false;false;false;false;false;\n"},
    };
    CheckLines<Plug>(std::begin(cases), std::end(cases), 24);

    Plug plug;
    std::int32_t counter = 0;
    // The four texts after the empty label and the first and last flags have no field in the
    // version-13 line, so the object is the only place to check them.
    std::wstring_view line =
        L"1;2;3;4;1;A:1;;;;;Contactdoos;;TR1;opt;KWH1;A:9;true;true;true;false;false;false;false;true;";
    plug.ReadLine(line, counter);
    EXPECT_EQ(plug.supply, L"TR1");
    EXPECT_EQ(plug.secondReference, L"A:9");
    EXPECT_TRUE(plug.referenceFlag);
    EXPECT_FALSE(plug.directSupply);
    EXPECT_TRUE(plug.switchedSupply);
}

TEST(To13ElementLines, LightPointLines) {
    // The connection points show how the second flag picks the kind, 420 with it and 407 without.
    // The wall light has the same flag set but writes false in that place, because the written
    // flag goes by the kind.
    const LineCase cases[] = {
        {"a connection point with its switch", 6,
         L"5;5;5;5;1;Aansluitpunt;old_;A:2;L;;;;;false;true;false;false;true;false;", 420,
         L"5;5;5;5;1;7;Aansluitpunt;A:2;L;;true;false;false;false;false;false;false;false;\n"},
        {"a connection point without", 0, L"5;5;5;5;1;Aansluitpunt;;A:2;;;;;;false;false;true;false;true;false;", 407,
         L"5;5;5;5;1;1;Aansluitpunt;A:2;;;false;false;false;false;false;false;false;false;\n"},
        {"an emergency light on a safety circuit", 0, L"5;5;5;5;1;Nood;;A:2;;;;;;false;false;true;true;true;false;",
         422, L"5;5;5;5;1;1;Nood;A:2;;;false;true;false;false;false;false;false;true;\n"},
        {"a wall light writes no variant", 0, L"5;5;5;5;1;Wand;;A:2;;;;;;false;true;true;false;true;false;", 405,
         L"5;5;5;5;1;1;Wand;A:2;;;false;false;false;false;false;false;false;false;\n"},
        {"a fluorescent light keeps its tubes", 0, L"5;5;5;5;3;TL;;A:2;;;;;;false;false;false;false;true;false;", 414,
         L"5;5;5;5;3;1;TL;A:2;;;false;false;false;false;false;false;false;false;\n"},
    };
    CheckLines<LightPoint>(std::begin(cases), std::end(cases), 18);

    // A type no rule names keeps the kind of the light point read before it, and writes by it.
    LightPoint work;
    std::int32_t counter = 0;
    std::wstring_view line = cases[0].line;
    work.ReadLine(line, counter);
    // Kroon matches no rule, so the kind stays 420 from the connection point read before. The
    // first written flag is then true although this line's own flag is false. The tube count is
    // read afresh and becomes 2.
    line = L"5;5;5;5;2;Kroon;;A:3;;;;;;false;false;false;false;true;false;";
    work.ReadLine(line, counter);
    EXPECT_EQ(work.kind, 420);
    EXPECT_EQ(work.tubeCount, 2);
    std::wstring written;
    work.WriteLine(written);
    EXPECT_EQ(written, L"5;5;5;5;2;2;Kroon;A:3;;;true;false;false;false;false;false;false;false;\n");
}

TEST(To13ElementLines, ApplianceTelecomAndAlarmLines) {
    // Pomp gives 617, and any other spelling falls back to 449. The field Plug or
    // ProtectionObject, which tells how the appliance is fed, is read but not written.
    const LineCase machines[] = {
        {"a pump on a plug", 0, L"1;2;3;4;-1;Pomp;A:5;Plug;2kW;old_;M1;TR;opt;K;L;true;false;true;", 617,
         L"1;2;3;4;-1;1;Pomp;A:5;2kW;M1;;\n"},
        {"pomp is no Pomp", 0, L"1;2;3;4;3;pomp;A:5;ProtectionObject;;;;;;;;false;true;false;", 449,
         L"1;2;3;4;3;1;pomp;A:5;;;;\n"},
    };
    CheckLines<Machine>(std::begin(machines), std::end(machines), 11);

    // The type alone doesn't settle a detector: Rook gives 745, and the empty option after it
    // matches nothing and keeps that kind. Batterij gives 747 whatever the option is, and an
    // unknown type gets 755 instead of keeping the old kind.
    const LineCase alarms[] = {
        {"a smoke detector", 0, L"1;2;3;4;Detector;A:1;D1;Bosch;X;YSTY;2030;12;Rook;", 745,
         L"1;2;3;4;1;Detector;A:1;D1;Bosch;X;YSTY;2030;12;Rook;;;;\n"},
        {"an option the table lacks keeps the kind before", 0, L"1;2;3;4;Detector;;;;;;;;;", 745,
         L"1;2;3;4;1;Detector;;;;;;;;;;;;\n"},
        {"a battery, any option", 0, L"1;2;3;4;Batterij;;;;;;;;X;", 747, L"1;2;3;4;1;Batterij;;;;;;;;X;;;;\n"},
        {"an unknown type", 0, L"1;2;3;4;Iets;;;;;;;;;", 755, L"1;2;3;4;1;Iets;;;;;;;;;;;;\n"},
    };
    CheckLines<Alarm>(std::begin(alarms), std::end(alarms), 17);

    TranslateTo11Data::Telecom read;
    Telecom outlet;
    std::int32_t counter = 20;
    std::wstring_view line = L"1;2;3;4;RJ45;In Vloer;T1;";
    read.ReadLine(line, counter);
    // The outlet is read by the version-11 class and then copied over, so this checks that
    // TakeFrom carries each field and the id into the element that writes the line.
    outlet.TakeFrom(read);
    std::wstring written;
    outlet.WriteLine(written);
    EXPECT_EQ(written, L"1;2;3;4;21;RJ45;In Vloer;T1;\n");
    EXPECT_EQ(outlet.kind, 521);
}

TEST(To13ElementLines, InverterLines) {
    // The input is laid out as an accessory, so its fields have to be picked by position: 5, the
    // tenth field, moves to follow O1, and 25, 6 and Solar become the first string. A model after
    // the type name is dropped on writing. Even a line with only four points gives a full line,
    // with the type name and a panel count of 1.
    const LineCase cases[] = {
        {"the accessory line of an inverter", 41,
         L"10;20;60;20;Omvormer;K1;O1;a;b;5;c;d;e;f;g;25;6;Solar;SN7;false;false;false;", 613,
         L"10;20;60;20;42;K1;O1;5;SN7;;;;;;Omvormer;25;6;Solar;1;;;;;;;;false;\n"},
        {"a model after the type name", 0, L"1;2;3;4;Omvormer SMA;K2;;;;3;;;;;;;;;;false;false;false;", 613,
         L"1;2;3;4;1;K2;;3;;;;;;;Omvormer;;;;1;;;;;;;;false;\n"},
        {"only the points", 0, L"1;2;3;4;", 613, L"1;2;3;4;1;;;;;;;;;;Omvormer;;;;1;;;;;;;;false;\n"},
    };
    CheckLines<Omvormer>(std::begin(cases), std::end(cases), 27);
}

TEST(To13ElementLines, ProtectionDeviceLines) {
    // Here the coordinates follow the type name, and the id comes fourth. The eighth field, up, is
    // the upstream reference; version 13 keeps the switched-by list in that place, which is still
    // empty because only the fix-ups fill it.
    const std::wstring fuse = L"Smeltzekering;130;70;A:B;16A;2P;B;up;30mA;2.5;Ja;3;E;XVB;e1;e2;e3;e4;lbl;6;C;rk;10m;"
                              L"L1;TR;opt;KWH;A;rel;true;false;true;";
    const LineCase cases[] = {
        {"a fuse: the upstream reference gives way to switched-by", 9, fuse, 431,
         L"Smeltzekering;130;70;10;A:B;16A;2P;B;;30mA;2.5;Ja;3;E;XVB;e1;e2;e3;e4;lbl;6;C;rk;10m;L1;rel;;;\n"},
        {"surge protection", 0, L"Overspanningsbeveiliging;1;2;;;;;;;;;;;;;;;;;;;;;;;;;;;false;false;true;", 706,
         L"Overspanningsbeveiliging;1;2;1;;;;;;;;;;;;;;;;;;;;;;;;;\n"},
        {"letter case counts", 0, L"automatische schakelaar;1;2;;;;;;;;;;;;;;;;;;;;;;;;;;;false;false;true;", 431,
         L"automatische schakelaar;1;2;1;;;;;;;;;;;;;;;;;;;;;;;;;\n"},
    };
    // The line shrinks from 32 fields to 28. The four supply and reference texts and the three
    // flags go, rel moves up behind L1, and the id and two fields at the end are new.
    CheckLines<CProtectObject>(std::begin(cases), std::end(cases), 28);

    CProtectObject device;
    std::int32_t counter = 0;
    std::wstring_view line = fuse;
    device.ReadLine(line, counter);
    EXPECT_EQ(device.upstream, L"up");
    EXPECT_EQ(device.ExtraAttribute4, L"e4");
    EXPECT_EQ(device.supply, L"TR");
    EXPECT_EQ(device.secondReference, L"A");
    EXPECT_EQ(device.ReleaseMechanism, L"rel");
    // The closing flags stand in another order than on an accessory: switched supply, reference
    // flag, direct supply.
    EXPECT_TRUE(device.switchedSupply);
    EXPECT_FALSE(device.referenceFlag);
    EXPECT_TRUE(device.directSupply);
}

TEST(To13ElementLines, ADeviceLineAFieldShortShiftsTheNext) {
    const std::wstring shortLine =
        L"Automatische Schakelaar;10;20;A:1;;;;;;;;;;;;;;;;;;;;;;;;;;false;true;"; // 31 fields
    // Device lines are joined without a break, and the reader simply takes 32 fields. The first
    // device therefore uses the second one's type name as its last flag. The second starts at 10,
    // finds 30 fields instead of 32, and reads the two that are missing as false.
    const std::wstring text = shortLine + shortLine;
    std::wstring_view rest = text;
    std::int32_t counter = 0;
    CProtectObject first;
    first.ReadLine(rest, counter);
    EXPECT_EQ(first.kind, 432);
    EXPECT_FALSE(first.directSupply) << "field 32 is the next line's type name";
    CProtectObject second;
    second.ReadLine(rest, counter);
    EXPECT_EQ(second.typeName, L"10") << "the next device begins one field on";
    // The shifted type name 10 is in no rule, so the kind falls back to 431.
    EXPECT_EQ(second.kind, 431);
    EXPECT_FALSE(second.referenceFlag);
    EXPECT_FALSE(second.directSupply);
    EXPECT_EQ(std::wstring(rest), L"");
}

TEST(To13ElementLines, OtherComponentLines) {
    // The third and fourth written fields are the ids of the component and its contact, 5 and 6
    // when the counter stands at 4. A line that ends after field 10 is still accepted, with the
    // fields that are missing read as empty.
    const LineCase cases[] = {
        {"a contactor: the contact takes the next id", 4,
         L"250;70;Contactor;A:B1;16A;old_;K1;25A;2P;KNX;12_;TR;opt;KWH;A;false;true;false;true;", 635,
         L"250;70;5;6;Contactor;A:B1;16A;K1;25A;2P;KNX;;;\n"},
        {"a last line that ends after field 10", 0, L"10;20;Contactor;A:1;16A;x;L1;25A;2P;KNX;", 635,
         L"10;20;1;2;Contactor;A:1;16A;L1;25A;2P;KNX;;;\n"},
        {"a power supply of a box", 0, L"1;2;Voeding;A:V;;;;;;;;;;;;false;false;false;false;", 540,
         L"1;2;1;2;Voeding;A:V;;;;;;;;\n"},
        {"a type the table lacks", 0, L"1;2;Component (Algemeen);A:C;;;Relais;;1P;;;;;;;false;false;false;false;", 533,
         L"1;2;1;2;Component (Algemeen);A:C;;Relais;;1P;;;;\n"},
    };
    // The false says that the line comes from a box and not from a home-automation page, which
    // changes the kind of a power supply.
    CheckLines<ExternalElement>(std::begin(cases), std::end(cases), 13,
                                [](ExternalElement& e, std::wstring_view& line, std::int32_t& counter) {
                                    e.ReadBoxLine(line, false, counter);
                                });

    ExternalElement component;
    std::int32_t counter = 4;
    std::wstring_view line = cases[0].line;
    // One line fills two objects. 16A and 2P belong to the contact, while 25A stays with the
    // component itself. The links and the supply are kept in memory only.
    component.ReadBoxLine(line, false, counter);
    EXPECT_EQ(component.Contact.elementId, 6);
    EXPECT_EQ(component.Contact.idList, L"6_") << "the contact lists its own id";
    EXPECT_EQ(component.Contact.switchCurrent, L"16A");
    EXPECT_EQ(component.Contact.switchPoles, L"2P");
    EXPECT_EQ(component.links, L"12_");
    EXPECT_TRUE(component.IsLinked());
    EXPECT_TRUE(component.directSupply);
    EXPECT_EQ(component.supply, L"TR");

    ExternalElement supply;
    line = L"1;2;Voeding;A:V;;;;;;;;;;;;false;false;false;false;";
    // The same line gives 540 when read for a box, so the caller has to pass the right page type.
    supply.ReadBoxLine(line, true, counter);
    EXPECT_EQ(supply.kind, 648) << "on a home-automation page";

    ExternalElement blind;
    // The four flags on this line are false, so the linked state can come only from the type.
    line = L"1;2;Rolluikmotor;A:R;;;;;;;;;;;;false;false;false;false;";
    blind.ReadBoxLine(line, false, counter);
    EXPECT_TRUE(blind.IsLinked()) << "a blind control is always linked";
}

TEST(To13ElementLines, ModuleLines) {
    // The label depends on the number of outputs: R1 is dropped from the module with three, and D1
    // is kept on the module with one. The unknown type keeps 672 from the case before it, so the
    // order of the cases matters here too.
    const LineCase cases[] = {
        {"a relay module of three outputs loses its label", 4,
         L"100;40;3;Relaismodule;K;R1;a;b;c;10A;d;Spanningsloos;Voeding1;old_;e;1::A:1_2::A:2_3::A:3_;"
         L"1::S1_2::S2_3::S3_;true;",
         653, L"100;40;5;;Relaismodule;K;;a;b;10A;d;Spanningsloos;;e;1::S1_2::S2_3::S3_;;;\n"},
        {"one output keeps it", 0, L"1;2;1;Dimmermodule;D;D1;;;;;;Spanningsloos;;;;A:1_;;false;", 672,
         L"1;2;1;;Dimmermodule;D;D1;;;;;Spanningsloos;;;;;;\n"},
        {"a type the table lacks keeps the kind before", 0, L"1;2;1;Onbekend;D;;;;;;;;;;;;;false;", 672,
         L"1;2;1;;Onbekend;D;;;;;;;;;;;;\n"},
    };
    CheckLines<SELVElement>(std::begin(cases), std::end(cases), 17);

    SELVElement module;
    std::int32_t counter = 0;
    std::wstring_view line = cases[0].line;
    // The upstream reference and the links per output are not in the written line, so they are
    // checked on the object.
    module.ReadLine(line, counter);
    EXPECT_EQ(module.upstream, L"Voeding1");
    EXPECT_EQ(module.links, L"1::A:1_2::A:2_3::A:3_");
    EXPECT_TRUE(module.IsLinked());

    // The supply text A:3 is written only while the input type is 230V. Changing the same module
    // to 24V leaves that field empty, while the text g is written in both cases.
    SELVElement input;
    input.inputType = L"230V";
    input.input230Text = L"A:3";
    input.moduleTextG = L"g";
    std::wstring written;
    input.WriteLine(written);
    EXPECT_EQ(written, L"0;0;-1;;;;;;;;;230V;;;;A:3;g;\n");
    input.inputType = L"24V";
    written.clear();
    input.WriteLine(written);
    EXPECT_EQ(written, L"0;0;-1;;;;;;;;;24V;;;;;g;\n");
}

TEST(To13ElementLines, ModuleChannelLinksAndPositions) {
    SELVElement module;
    // GetChannelLink returns an entry without its closing '_', so S1_ comes back as S1. An output
    // without an entry gives an empty text.
    module.outputLinks = L"1::S1_2::S2_";
    EXPECT_EQ(module.GetChannelLink(L"1"), L"S1");
    EXPECT_EQ(module.GetChannelLink(L"2"), L"S2");
    EXPECT_EQ(module.GetChannelLink(L"3"), L"");
    module.outputLinks = L"11::X_";
    EXPECT_EQ(module.GetChannelLink(L"1"), L"") << "output 1 is not output 11";
    module.outputLinks.clear();
    EXPECT_EQ(module.GetChannelLink(L"1"), L"");

    struct Case {
        const wchar_t* partList;
        std::int32_t id;
        const wchar_t* number;
    };
    // The channel number is the place of the module's own id in its part list, counted from 1: 12
    // is third in 7_9_12_. An id that is not in the list gives 1, the same answer as for the first
    // place, and 112 does not count as 12.
    for (const Case& c : {Case{L"7_9_12_", 12, L"3"}, Case{L"7_9_12_", 9, L"2"}, Case{L"12_", 12, L"1"},
                          Case{L"7_9_", 12, L"1"}, Case{L"112_12_", 12, L"2"}}) {
        module.partList = c.partList;
        module.elementId = c.id;
        EXPECT_EQ(module.GetChannelNumber(), c.number) << c.partList << " " << c.id;
    }
}

TEST(To13ElementLines, WallAndObstructionLines) {
    Wall wall;
    std::int32_t counter = 0;
    // The id is put between the six numbers and the closing flag, as on a base line.
    std::wstring_view line = L"0;0;10;10;50;10;false;";
    wall.ReadLine(line, counter);
    std::wstring written;
    wall.WriteLine(written);
    EXPECT_EQ(written, L"0;0;10;10;50;10;1;false;\n");

    struct Case {
        const char* name;
        std::wstring line;
        std::size_t points;
        std::wstring type;
        std::int32_t blockType, group;
        std::wstring written, rest;
    };
    // Points are read in pairs until a pair is empty, and then come the type, the block type and
    // the group. In the third case 12abc with an empty partner makes the point 12,0. The list is
    // written back with one empty field to close it, not two. An empty type beside block type -1
    // becomes Vaste Constructie.
    const Case cases[] = {
        {"a plain fixed construction", L";;;-1;0;", 0, L"Vaste Constructie", -1, 0, L";Vaste Constructie;-1;0;41;\n",
         L""},
        {"a block", L"10;10;50;10;50;60;;;Verdeelkast A;1;4;7;", 3, L"Verdeelkast A", 1, 4,
         L"10;10;50;10;50;60;;Verdeelkast A;1;4;42;\n", L"7;"},
        {"numbers as atol reads them", L"12abc;;;;X;0;0;", 1, L"X", 0, 0, L"12;0;;X;0;0;43;\n", L""},
        {"the text ends within the closing fields", L";", 0, L"", 0, 0, L";;0;0;44;\n", L""},
    };
    // One object reads all the cases, so the counts 0, 3, 1 and 0 also show that each reading
    // starts with an empty point list.
    Obstruction obstruction;
    counter = 40;
    for (const Case& c : cases) {
        line = c.line;
        obstruction.ReadLine(line, counter);
        EXPECT_EQ(obstruction.points.size(), c.points) << c.name;
        EXPECT_EQ(obstruction.typeName, c.type) << c.name;
        EXPECT_EQ(obstruction.blockType, c.blockType) << c.name;
        EXPECT_EQ(obstruction.group, c.group) << c.name;
        EXPECT_EQ(obstruction.kind, -6) << c.name;
        EXPECT_EQ(std::wstring(line), c.rest) << c.name;
        written.clear();
        obstruction.WriteLine(written);
        EXPECT_EQ(written, c.written) << c.name;
    }

    // The reader must find the end of the point list before it takes anything. Otherwise both the
    // view and the counter stay as they were, so no id is lost on a line that can't be read.
    line = L"10;20;30";
    obstruction.ReadLine(line, counter);
    EXPECT_EQ(std::wstring(line), L"10;20;30") << "a point list that never closes is not taken";
    EXPECT_EQ(counter, 44);
}

namespace {

// A written line as the next step's loader hands it to a reader: the lines
// of a section are joined without their line ends.
std::wstring_view Joined(const std::wstring& written) {
    std::wstring_view line = written;
    if (line.ends_with(L'\n')) {
        line.remove_suffix(1);
    }
    return line;
}

// Reads a version-11 line with the counter at 40, gives the element the
// switched-by list the fix-ups would, and hands its version-13 line to the
// next step's reader, which must take the whole line and no more. Returns
// the next step's version-16 line (a text where a flag or number stands
// comes out as "false" or 0 there); the members asked of the next step's
// element afterwards show that each field reached its own member.
template <typename Element, typename Next, typename Read>
std::wstring CarriedOn(Element& element, const std::wstring& version11, Next& next, Read read) {
    // Starting at 40 makes the first id 41, a number that stands out in the expected lines.
    std::int32_t counter = 40;
    std::wstring_view line = version11;
    read(element, line, counter);
    EXPECT_TRUE(line.empty()) << "version 11: " << std::string(version11.begin(), version11.end());
    // An element type without this base may have no switched-by list, and if constexpr keeps the
    // assignment from being compiled for it. The list is set after the reading, because it stands
    // for what the fix-ups add later.
    if constexpr (std::is_base_of_v<CSituatieschemaObject, Element>) {
        element.switchedBy = L"7_9_";
    }
    std::wstring version13;
    element.WriteLine(version13);
    std::wstring_view rest = Joined(version13);
    next.ReadLine(rest);
    // Text left over would mean that the two steps disagree on the number of fields, and on a
    // joined section the next element would then start in the wrong place.
    EXPECT_EQ(std::wstring(rest), L"") << "version 13: " << std::string(version13.begin(), version13.end());
    std::wstring version16;
    next.WriteLine(version16);
    return version16;
}

template <typename Element, typename Next>
std::wstring CarriedOn(Element& element, const std::wstring& version11, Next& next) {
    return CarriedOn(element, version11, next,
                     [](Element& e, std::wstring_view& line, std::int32_t& counter) { e.ReadLine(line, counter); });
}

} // namespace

TEST(To13ElementLines, TheNextStepReadsEveryLineFieldForField) {
    {
        Plug plug;
        // The inputs here use a different value in nearly every text field, so two fields that
        // changed places would show up in the line or in a getter.
        TranslateTo16::Plug next;
        EXPECT_EQ(
            CarriedOn(plug,
                      L"1;2;3;4;2;A:1;Stopcontact;Opbouw;Hoog;old_;Contactdoos;L1;TR;opt;KWH;A:9;false;true;false;"
                      L"true;true;false;true;false;",
                      next),
            L"1;2;3;4;2;0;41;A:1;Stopcontact;Opbouw;Hoog;Contactdoos;L1;7_9_;true;false;true;true;false;false;"
            L"false;false;false;false;true;\n");
        EXPECT_EQ(next.GetId(), 41);
        EXPECT_EQ(next.GetCircuitName(), L"A:1");
        EXPECT_EQ(next.GetSwitchedBy(), L"7_9_");
        EXPECT_FALSE(next.IsInDistributionBox()) << "a placeholder written false";
        EXPECT_FALSE(next.HasLocalButtonControl());
    }
    {
        LightPoint light;
        TranslateTo16::LightPoint next;
        EXPECT_EQ(CarriedOn(light,
                            L"5;6;7;8;3;Aansluitpunt;old_;A:2;L2;TR;opt;KWH;A:9;false;true;false;true;true;false;",
                            next),
                  L"5;6;7;8;3;0;41;Aansluitpunt;A:2;L2;7_9_;true;false;false;false;false;false;false;true;\n");
        EXPECT_EQ(next.GetKindId(), 420) << "the connection point's switch flag is read in its place";
        EXPECT_EQ(next.GetLabel(), L"L2");
    }
    {
        Machine machine;
        TranslateTo16::Machine next;
        EXPECT_EQ(CarriedOn(machine, L"1;2;3;4;5;Pomp;A:3;Plug;2kW;old_;M1;TR;opt;KWH;A:9;false;true;false;", next),
                  L"1;2;3;4;5;0;41;Pomp;A:3;2kW;M1;7_9_;\n");
        EXPECT_EQ(next.GetApplianceNumber(), 5);
        EXPECT_EQ(next.GetPower(), L"2kW");
    }
    {
        Telecom outlet;
        TranslateTo16::Telecom next;
        // The version-11 class has to do the reading here too, so the reader passed in wraps
        // ReadLine and TakeFrom in one call.
        EXPECT_EQ(CarriedOn(outlet, L"1;2;3;4;RJ45;In Vloer;T1;", next,
                            [](Telecom& e, std::wstring_view& line, std::int32_t& counter) {
                                TranslateTo11Data::Telecom read;
                                read.ReadLine(line, counter);
                                e.TakeFrom(read);
                            }),
                  L"1;2;3;4;0;41;RJ45;In Vloer;T1;\n");
        EXPECT_EQ(next.GetMountingHeight(), L"In Vloer");
        EXPECT_EQ(next.GetLabel(), L"T1");
    }
    {
        Alarm battery;
        // A version-11 alarm line has no fields for these three values, so they are set by hand.
        // They must survive the reading to appear at the end of the line.
        battery.connectedInverter = L"O1";
        battery.wireSection = L"6";
        battery.batteryPower = L"5kWh";
        TranslateTo16::Alarm next;
        EXPECT_EQ(CarriedOn(battery, L"1;2;3;4;Batterij;A:4;B1;Mk;Md;Kabel;2030;Adr;Opt;", next),
                  L"1;2;3;4;0;41;Batterij;A:4;B1;Mk;Md;Kabel;2030;Adr;Opt;O1;6;5kWh;\n");
        EXPECT_EQ(next.GetOption(), L"Opt");
        EXPECT_EQ(next.GetBatteryPower(), L"5kWh");
    }
    {
        Switch wallSwitch;
        TranslateTo16::Switch next;
        EXPECT_EQ(
            CarriedOn(wallSwitch,
                      L"10;20;30;20;1;2P;A:1_;Gewoon;Opbouw;Verklikkerlamp;S1;Niko;Orig;spare;16A;false;true;true;"
                      L"true;true;",
                      next),
            L"10;20;30;20;0;41;;41_;2P;Gewoon;Opbouw;Verklikkerlamp;S1;Niko;Orig;16A;7_9_;;false;true;true;false;"
            L"false;false;false;false;false;true;\n");
        EXPECT_EQ(next.GetCircuitName(), L"");
        EXPECT_EQ(next.GetLinks(), L"41_") << "the id list is the next step's links";
        EXPECT_EQ(next.GetMaxCurrent(), L"16A");
        EXPECT_TRUE(next.HasPullCord());
        EXPECT_FALSE(next.IsInDistributionBox());

        // The next step's switch is used a second time, so this also shows that it takes on the
        // new line's flags: the pull cord and the last flag go back to false. That step also
        // shortens the type name to Melder.
        Switch detector;
        EXPECT_EQ(
            CarriedOn(detector, L"1;2;3;4;1;1P;;Bewegingsmelder;Inbouw;;;;;;;false;false;false;false;false;", next),
            L"1;2;3;4;0;41;;41_;1P;Melder;Inbouw;;;;;;7_9_;IR;false;false;false;false;false;false;false;false;"
            L"false;false;\n");
        EXPECT_EQ(next.GetAddress(), L"IR");
    }
    {
        Accessory charger;
        TranslateTo16::Accessory next;
        EXPECT_EQ(
            CarriedOn(charger,
                      L"10;20;30;20;Laadpaal;K1;B1;old_;ctl;11kW;3F;TR;opt;KWH;A:1;t4;t5;t6;t7;false;false;false;",
                      next),
            L"10;20;30;20;0;41;Laadpaal;K1;B1;ctl;11kW;3F;;;7_9_;\n");
        EXPECT_EQ(next.GetController(), L"ctl");
        EXPECT_EQ(next.GetPower(), L"11kW");
        EXPECT_EQ(next.GetPhases(), L"3F");

        std::int32_t counter = 40;
        Accessory meter;
        meter.InitMeterCabinet(L"kWh1", L"A:1", counter);
        Accessory transformer;
        transformer.InitTransformer(L"TR1", L"12V", counter);
        // Both accessories were made without a version-11 line, so their own members serve as the
        // expected values. The meter takes id 41 and the transformer 42 from the one counter.
        for (const Accessory* made : {&meter, &transformer}) {
            std::wstring version13;
            made->WriteLine(version13);
            std::wstring_view rest = Joined(version13);
            next.ReadLine(rest);
            EXPECT_EQ(std::wstring(rest), L"");
            EXPECT_EQ(next.GetId(), made->elementId);
            EXPECT_EQ(next.GetLabel(), made->label);
            EXPECT_EQ(next.GetOption(), made->option);
            EXPECT_EQ(next.GetLinkedName(), made->linkedName);
        }
    }
    {
        Omvormer inverter;
        TranslateTo16::Omvormer next;
        EXPECT_EQ(
            CarriedOn(inverter, L"10;20;60;20;Omvormer;K1;O1;a;b;5;c;d;e;f;g;25;6;Solar;SN7;false;false;false;", next),
            L"10;20;60;20;0;41;K1;O1;5;SN7;;;7_9_;;;Omvormer;25;6;Solar;1;;;;;;;;false;\n");
        EXPECT_EQ(next.GetKindId(), 613);
        EXPECT_EQ(next.GetStringCount(), 1);
        EXPECT_EQ(next.GetStringDistance(1), L"25");
        EXPECT_EQ(next.GetStringPanelCount(1), L"1");
        EXPECT_FALSE(next.IsEarthed());
    }
    {
        CProtectObject fuse;
        // The cable class and the fifth extra attribute are new in version 13. They are set
        // beforehand because the version-11 line can't supply them, and they come out as the last
        // two fields.
        fuse.CableClass = L"K2";
        fuse.ExtraAttribute5 = L"e5";
        TranslateTo16::CProtectObject next;
        EXPECT_EQ(
            CarriedOn(fuse,
                      L"Smeltzekering;130;70;A:B;16A;2P;B;up;30mA;2.5;Nee;3;E;XVB;e1;e2;e3;e4;lbl;6;D;rk;10m;L1;TR;"
                      L"opt;KWH;A;rel;true;false;true;",
                      next),
            L"Smeltzekering;130;70;41;A:B;16A;2P;B;7_9_;30mA;2.5;Nee;3;E;XVB;e1;e2;e3;e4;lbl;6;D;rk;10m;L1;rel;K2;"
            L"e5;\n");
        EXPECT_EQ(next.GetRatedCurrent(), L"16A");
        EXPECT_EQ(next.GetEarthCoreInSheath(), L"Nee");
        EXPECT_EQ(next.GetKaRating(), L"6");
        EXPECT_EQ(next.GetTrippingCurve(), L"D");
        EXPECT_EQ(next.GetExtraAttribute5(), L"e5");
        EXPECT_EQ(next.GetLabel(), L"lbl");
        EXPECT_EQ(next.GetSwitchedBy(), L"7_9_");
    }
    {
        ExternalElement contactor;
        // CarriedOn gives a switched-by list to the component only. The contact gets a different
        // one, 8_, so that an exchange of the two would be seen.
        contactor.Contact.switchedBy = L"8_";
        TranslateTo16::ExternalElement next;
        EXPECT_EQ(CarriedOn(contactor,
                            L"250;70;Contactor;A:B1;16A;old_;K1;25A;2P;KNX;12_;TR;opt;KWH;A;false;true;false;true;",
                            next,
                            [](ExternalElement& e, std::wstring_view& line, std::int32_t& counter) {
                                e.ReadBoxLine(line, false, counter);
                            }),
                  L"250;70;41;42;Contactor;A:B1;16A;K1;25A;2P;KNX;7_9_;8_;\n");
        EXPECT_EQ(next.GetKindId(), 635);
        EXPECT_EQ(next.GetContact().GetId(), 42);
        EXPECT_EQ(next.GetContact().GetMaxCurrent(), L"16A");
        EXPECT_EQ(next.GetContact().GetPoles(), L"2P");
        EXPECT_EQ(next.GetContact().GetSwitchedBy(), L"8_");
        EXPECT_EQ(next.GetRatedCurrent(), L"25A");
        EXPECT_EQ(next.GetProtocol(), L"KNX");
    }
    {
        Wall wall;
        TranslateTo16::Wall next;
        EXPECT_EQ(CarriedOn(wall, L"5;6;10;10;50;10;false;", next), L"5;6;10;10;50;10;41;false;\n");
        EXPECT_EQ(next.GetId(), 41);
        EXPECT_FALSE(next.IsThin());

        CQuorvantelixDraw door;
        TranslateTo16::CQuorvantelixDraw nextDoor;
        EXPECT_EQ(CarriedOn(door, L"5;6;7;8;true;", nextDoor), L"5;6;7;8;41;true;\n");
        EXPECT_TRUE(nextDoor.IsMirrored());

        CQuorvantelixDraw text;
        std::int32_t counter = 40;
        std::wstring_view line = L"10;20;60;20;12;1;Keuken;";
        // Text records have their own reader and writer on both sides, so CarriedOn, which calls
        // ReadLine and WriteLine, can't be used for them.
        text.ReadTextRecord(line, counter);
        std::wstring version13;
        text.WriteTextRecord(version13);
        std::wstring_view rest = Joined(version13);
        nextDoor.ReadTextLine(rest);
        EXPECT_EQ(std::wstring(rest), L"");
        EXPECT_EQ(nextDoor.GetTextSize(), 12);
        EXPECT_EQ(nextDoor.GetGroupNumber(), 1);
        EXPECT_EQ(nextDoor.GetId(), 41);
        EXPECT_EQ(nextDoor.GetTypeName(), L"Keuken");
    }
    // The next reader must accept a point list closed by one empty field, both after three points
    // and with no point at all.
    for (const auto& [version11, version16] :
         {std::pair<std::wstring, std::wstring>{L"10;10;50;10;50;60;;;Verdeelkast A;1;4;",
                                                L"10;10;50;10;50;60;;Verdeelkast A;1;4;41;\n"},
          std::pair<std::wstring, std::wstring>{L";;;-1;0;", L";Vaste Constructie;-1;0;41;\n"}}) {
        Obstruction obstruction;
        TranslateTo16::Obstruction next;
        EXPECT_EQ(CarriedOn(obstruction, version11, next), version16);
        EXPECT_EQ(next.GetId(), 41);
    }
    {
        // Home-automation pages are next read by the step to 18.
        SELVElement module;
        // These three values have no field of their own in the version-11 line, so they are set
        // before the reading and must outlast it. The text A:3 is written only because the line
        // below has 230V as its input type.
        module.partList = L"41_";
        module.input230Text = L"A:3";
        module.moduleTextG = L"g";
        TranslateTo18::SELVElement next;
        std::int32_t counter = 40;
        std::wstring_view line = L"100;40;1;Relaismodule;K;R1;a;b;c;10A;d;230V;Voeding1;old_;e;A:1_;1::S1_;false;";
        module.ReadLine(line, counter);
        // Set after ReadLine, as CarriedOn does, so that the list checked below is the new one and
        // not old_ from the line.
        module.switchedBy = L"7_9_";
        std::wstring version13;
        module.WriteLine(version13);
        std::wstring_view rest = Joined(version13);
        next.ReadLine(rest);
        EXPECT_EQ(std::wstring(rest), L"");
        EXPECT_EQ(next.GetId(), 41);
        // The getters stand in for a written line here. The input c is not expected anywhere, so a
        // shift by one field would show in the values after it, such as 10A and d.
        EXPECT_EQ(next.GetChannelList(), L"41_");
        EXPECT_EQ(next.GetCircuitName(), L"K");
        EXPECT_EQ(next.GetLabel(), L"R1");
        EXPECT_EQ(next.GetManufacturer(), L"a");
        EXPECT_EQ(next.GetModel(), L"b");
        EXPECT_EQ(next.GetMaxCurrent(), L"10A");
        EXPECT_EQ(next.GetBusType(), L"d");
        EXPECT_EQ(next.GetInputType(), L"230V");
        EXPECT_EQ(next.GetSwitchedBy(), L"7_9_");
        EXPECT_EQ(next.GetExtraSupplyCircuit(), L"e");
        EXPECT_EQ(next.GetExternalContact(), L"1::S1_");
        EXPECT_EQ(next.GetInputSupply(), L"A:3");
        EXPECT_EQ(next.GetViaChannel(), L"g");
        EXPECT_EQ(next.GetKindId(), 653);
    }
}
