/*
 * Feeds old element lines to the readers of switches, sockets, lights, appliances, accessories,
 * alarms, box devices and home-automation modules, and compares what they write with the new line
 * layout. A shared checker reads a row, then looks at the running number, the text left over, the
 * kind and the written line. Rows given to one element build on each other, because a type missing
 * from a table may keep the kind of the row before; where that must not happen, a test makes a
 * fresh element per row. The order of rows within a table therefore matters.
 */
#include "upgrade/to11/BoxComponents.h"
#include "upgrade/to11/PlanSymbols.h"
#include "upgrade/to11/SELVData.h"
#include "upgrade/to11/Switch.h"

#include <gtest/gtest.h>

#include <string>

using namespace TranslateTo11Data;

namespace {

// One old line with all that must come of it. A kind of -1 stands for an element whose kind was
// not set by this line or an earlier one. The rest defaults to empty, so a row names it only when
// the reader must leave text behind.
struct LineCase {
    const char* name;
    std::wstring line;
    std::wstring written;
    std::int32_t kind;
    // What a reader leaves of the text.
    std::wstring rest = L"";
};

// Reads every case with one element, as a page reads a section, and checks
// the written line, the kind and what is left of the text.
template <typename Element, typename Read>
void CheckLines(Element& element, const std::vector<LineCase>& cases, Read read) {
    std::int32_t counter = 0;
    // The element is not renewed between rows: its kind and other fields carry over. Reordering or
    // removing a row can change what a later one expects, as with the lights, where Onbekend comes
    // out as 420 only because Gewoon was read just before.
    for (const LineCase& c : cases) {
        std::wstring_view line = c.line;
        // Kept so that the check proves a step of exactly one per line, whatever number the row
        // starts from.
        const std::int32_t before = counter;
        read(element, line, counter);
        EXPECT_EQ(counter, before + 1) << c.name;
        EXPECT_EQ(element.runningNumber, counter) << c.name;
        // Text left over by mistake would be read as the start of the next element, and taking too
        // much would swallow that element's first fields.
        EXPECT_EQ(std::wstring(line), c.rest) << c.name;
        EXPECT_EQ(element.kind, c.kind) << c.name;
        std::wstring written;
        element.WriteLine(written);
        EXPECT_EQ(written, c.written) << c.name;
    }
}

// For elements whose ReadLine takes just the text and the counter; readers with further arguments
// pass their own callable to the overload above.
template <typename Element> void CheckLines(Element& element, const std::vector<LineCase>& cases) {
    CheckLines(element, cases, [](Element& e, std::wstring_view& line, std::int32_t& n) { e.ReadLine(line, n); });
}

} // namespace

// The links field holds one token per output, ended by '_'. With three outputs, 12__14 splits into
// 12, an empty token and 14; the empty one is skipped but still counts, which gives 1::12_3::14.
// An ordinary switch or time switch is cut back to one output and its first token. The time switch
// also moves onto the grid and is laid level: 123;57 becomes 130;60, and the end keeps its
// distance of 77, so x2 is 207 and y2 is 60. The push button's 10;20;30;40 shows that other kinds
// keep their slanting end.
TEST(To11ElementLines, Switches) {
    // Fresh switches, as a box reads them.
    const std::vector<LineCase> cases = {
        {"a shielded push button",
         L"10;20;30;40;1;1P;;Drukknop met Afscherming;Inbouw;;;;;x;;false;false;false;false;false;",
         L"10;20;30;40;1;1P;;Drukknop;Inbouw;;;;;;;true;true;false;false;false;\n", 509},
        {"old pole names clear the shielded field",
         L"0;0;0;0;1;Enkelpolig;;Gewoon;Inbouw;Neen;S1;Niko;M;;10A;true;true;false;false;false;",
         L"0;0;0;0;1;1P;;Gewoon;Inbouw;;S1;Niko;M;;10A;false;true;false;false;false;\n", 476},
        {"2-in-1 is a series switch", L"0;0;0;0;1;1P;;2-in-1;Inbouw;;;;;;;false;false;false;false;false;",
         L"0;0;0;0;1;1P;;Serie;Inbouw;;;;;;;false;false;false;false;false;\n", 488},
        {"an ordinary switch keeps one output",
         L"0;0;0;0;2;1P;12_13_;Gewoon;Inbouw;;;;;;;false;false;false;false;false;",
         L"0;0;0;0;1;1P;12_;Gewoon;Inbouw;;;;;;;false;false;false;false;false;\n", 476},
        {"a three-pole two-way switch", L"0;0;0;0;1;3P;;Wissel;Inbouw;;;;;;;true;false;false;false;false;",
         L"0;0;0;0;1;1P;;Wissel;Inbouw;;;;;;;false;false;false;false;false;\n", 480},
        {"a thermostat", L"0;0;0;0;1;2P;;Thermostaat;Inbouw;Verklikkerlamp;;;;;;true;true;true;true;true;",
         L"0;0;0;0;1;1P;;Thermostaat;Opbouw;;;;;;;false;false;false;false;false;\n", 530},
        {"a time switch on the grid with one output",
         L"123;57;200;99;3;1P;12__14_;Schakelklok;Inbouw;;SK1;;;;;false;true;false;false;false;",
         L"130;60;207;60;1;1P;12_;Schakelklok;Inbouw;;SK1;;;;;false;true;false;false;false;\n", 641},
        {"one token per output, a last one without '_'",
         L"0;0;0;0;3;1P;12__14;Wissel;Inbouw;;;;;;;false;false;false;false;false;",
         L"0;0;0;0;3;1P;1::12_3::14;Wissel;Inbouw;;;;;;;false;false;false;false;false;\n", 480},
        {"lamp and pull cord on two poles",
         L"0;0;0;0;1;2P;;Gewoon;Inbouw;Verklikkerlamp;;;;;;false;false;false;false;true;",
         L"0;0;0;0;1;2P;;Gewoon;Inbouw;Verklikkerlamp;;;;;;false;false;false;false;true;\n", 499},
        {"a crossing switch with lamp only",
         L"0;0;0;0;1;2P;;Kruis;Inbouw;Verklikkerlamp;;;;;;false;false;false;false;false;",
         L"0;0;0;0;1;2P;;Kruis;Inbouw;Verklikkerlamp;;;;;;false;false;false;false;false;\n", 482},
        {"a dimmer loses its shielded flag",
         L"0;0;0;0;1;1P;;Dimmer;Inbouw;Verklikkerlamp;;;;;;true;false;false;false;true;",
         L"0;0;0;0;1;1P;;Dimmer;Inbouw;Verklikkerlamp;;;;;;false;false;false;false;false;\n", 514},
        {"a blind switch is linked",
         L"0;0;0;0;1;1P;;Rolluikschakelaar;Inbouw;Verklikkerlamp;;;;;;true;false;true;false;true;",
         L"0;0;0;0;1;1P;;Rolluikschakelaar;Inbouw;;;;;;;false;true;false;false;false;\n", 627},
        {"a disconnector", L"5;5;5;5;1;3P;;Scheider;Inbouw;;;;;;;false;false;false;false;false;",
         L"10;10;10;10;1;3P;;Scheider;Inbouw;;;;;;;false;false;false;false;false;\n", 798},
        {"a type no table names", L"0;0;0;0;1;1P;;Onbekend;Inbouw;;;;;;;false;false;false;false;false;",
         L"0;0;0;0;1;1P;;Onbekend;Inbouw;;;;;;;false;false;false;false;false;\n", -1},
        {"a line cut short", L"1;2;3;4;2;1P;12_", L"1;2;3;4;2;1P;;;;;;;;;;false;false;false;false;false;\n", -1,
         L"12_"},
    };
    // A new switch per row, so that the -1 of an unknown type or of a line cut short is really the
    // starting kind and not one left by an earlier row.
    for (const LineCase& c : cases) {
        Switch fresh;
        CheckLines(fresh, {c});
    }
    std::wstring written;
    // A switch that has read nothing still writes a complete line: one output, 1P and Inbouw are
    // its starting values.
    Switch().WriteLine(written);
    EXPECT_EQ(written, L"0;0;0;0;1;1P;;;Inbouw;;;;;;;false;false;false;false;false;\n");
}

// ReplaceLinks gets the new links, the number to look for, the old links to look for, and whether
// blind switches are meant. An ordinary switch is matched by number within its tokens, a blind
// switch by its whole old links text.
TEST(To11ElementLines, SwitchesTakeNewLinksByKindAndOutput) {
    Switch two;
    two.kind = 476;
    two.outputCount = L"2";
    two.links = L"1::12_2::13_";
    // Only the token holding 13 changes, and it keeps its output prefix: 2::13_ becomes 2::20_
    // while 1::12_ stays.
    two.ReplaceLinks(L"20_", L"13", L"", false);
    EXPECT_EQ(two.links, L"1::12_2::20_");
    EXPECT_TRUE(two.IsLinked());
    // 12 does occur in the links, so nothing but the last argument keeps this switch unchanged.
    two.ReplaceLinks(L"30_", L"12", L"", true);
    EXPECT_EQ(two.links, L"1::12_2::20_") << "only blind switches with blindsOnly";

    Switch blind;
    blind.kind = 627;
    blind.links = L"5_";
    // The old links match here, yet nothing changes: with false a blind switch is passed over, the
    // mirror image of the ordinary switch above.
    blind.ReplaceLinks(L"7_", L"9", L"5_", false);
    EXPECT_EQ(blind.links, L"5_");
    // 9 occurs nowhere in the links, so the match can come only from the old text 5_.
    blind.ReplaceLinks(L"7_", L"9", L"5_", true);
    EXPECT_EQ(blind.links, L"7_") << "matched by the old links";
    // Without this rule an empty old text could be taken as a match for blinds that have nothing
    // to do with the change.
    blind.ReplaceLinks(L"8_", L"9", L"", true);
    EXPECT_EQ(blind.links, L"7_") << "an empty old text matches nothing";
}

TEST(To11ElementLines, SocketsLightsAppliancesAndTelecom) {
    Plug plug;
    // Older lines lack the four supply and reference texts. Whether they are there shows in the
    // field after the label: if it begins with true or false, the flags start at once. The writer
    // then puts four empty texts and a leading false before the flags read. In the first row seven
    // flags follow that false, and the eighth, trailing one is used up without being written.
    CheckLines(plug,
               {
                   {"no block, with the trailing flag",
                    L"10;20;30;20;2;A1:3;Stopcontact;Inbouw;Standaard;;Contactdoos;;true;true;false;false;true;"
                    L"false;false;false;",
                    L"10;20;30;20;2;A1:3;Stopcontact;Inbouw;Standaard;;Contactdoos;;;;;;false;true;true;false;"
                    L"false;true;false;false;\n",
                    406},
                   {"the block, a transformer",
                    L"10;20;30;20;2;A1:3;Stopcontact;Inbouw;Standaard;S_;Contactdoos;L;T1;230V;kWh;A:B;true;"
                    L"false;false;true;true;false;true;false;",
                    L"10;20;30;20;2;A1:3;Stopcontact;Inbouw;Standaard;S_;Contactdoos;L;T1;230V;kWh;A:B;true;"
                    L"false;false;true;true;false;true;false;\n",
                    437},
                   {"USB before the transformer",
                    L"0;0;0;0;1;A;USB;Inbouw;Standaard;;USB;;true;true;false;false;true;true;false;",
                    L"0;0;0;0;1;A;USB;Inbouw;Standaard;;USB;;;;;;false;true;true;false;false;true;true;false;\n", 523},
                   {"a field that merely begins with true is a flag",
                    L"0;0;0;0;1;A;S;Inbouw;Standaard;;Verbindingsdoos;;trueish;false;false;false;true;false;"
                    L"false;",
                    L"0;0;0;0;1;A;S;Inbouw;Standaard;;Verbindingsdoos;;;;;;false;true;false;false;false;true;"
                    L"false;false;\n",
                    475},
               });
    LightPoint light;
    // The second written flag need not follow the line. For Onbekend after Gewoon the line starts
    // its flags with false, yet true is written. The wall light has its four texts, so its flags
    // are taken in place: the second and third are cleared, and a seventh flag is dropped.
    CheckLines(light, {
                          {"Gewoon is a connection point", L"1;2;3;4;1;Gewoon;;A1;;true;false;false;true;false;",
                           L"1;2;3;4;1;Aansluitpunt;;A1;;;;;;false;true;false;false;true;false;\n", 420},
                          {"a type of another table keeps", L"1;2;3;4;1;Onbekend;;A2;;false;false;false;true;false;",
                           L"1;2;3;4;1;Onbekend;;A2;;;;;;false;true;false;false;true;false;\n", 420},
                          {"a wall light writes no variant",
                           L"1;2;3;4;1;Wand;;A3;;T;230V;;;false;true;true;false;true;false;true;",
                           L"1;2;3;4;1;Wand;;A3;;T;230V;;;false;false;false;false;true;false;\n", 405},
                          {"an emergency light", L"1;2;3;4;1;Nood;S_;A4;L;false;true;true;false;true;",
                           L"1;2;3;4;1;Nood;S_;A4;L;;;;;false;false;true;true;false;true;\n", 422},
                      });
    // The same unknown type on a fresh light: with no earlier row to inherit from, the kind stays
    // -1, and the first flag, true in the line, is written as false.
    LightPoint first;
    CheckLines(first, {{"the first of a page keeps -1", L"1;2;3;4;1;Onbekend;;A2;;true;true;false;true;false;",
                        L"1;2;3;4;1;Onbekend;;A2;;;;;;false;false;false;false;true;false;\n", -1}});
    Machine machine;
    // Without the four texts a leading false is added and two flags are used, so true;false;false;
    // becomes false;true;false; and the third is dropped. With them, as in the dishwasher row, all
    // three flags are kept as they stand. Robot follows 444 but gets 449, so an unknown type does
    // not inherit here.
    CheckLines(machine, {
                            {"a washing machine on a plug", L"0;0;10;0;3;Wasmachine;A2;Plug;2000;;;true;false;false;",
                             L"0;0;10;0;3;Wasmachine;A2;Plug;2000;;;;;;;false;true;false;\n", 457},
                            {"a dishwasher with its block",
                             L"0;0;10;0;3;Afwasmachine;A2;ProtectionObject;;;;T;;;;false;"
                             L"false;true;",
                             L"0;0;10;0;3;Afwasmachine;A2;ProtectionObject;;;;T;;;;false;false;true;\n", 444},
                            {"any other type is general", L"0;0;0;0;1;Robot;A;X;;;;true;true;",
                             L"0;0;0;0;1;Robot;A;X;;;;;;;;false;true;true;\n", 449},
                        });
    Telecom telecom;
    // This reader stops after seven fields; the 5; is not part of the element and must stay for
    // the next one.
    CheckLines(telecom, {{"the same line", L"1;2;3;4;TV;Standaard;T1;5;", L"1;2;3;4;TV;Standaard;T1;\n", 521, L"5;"}});
}

TEST(To11ElementLines, AccessoriesAndAlarms) {
    Accessory accessory;
    // A door bell keeps its supply texts S and 230V with its flags; the transformer and the
    // unknown type lose both texts, and their second and third flags are written as false. The
    // reference texts kWh and A:B are not touched by this. Robot comes after a door bell of kind
    // 524 and still gets 531, so an unknown type has a kind of its own instead of the previous
    // one.
    CheckLines(accessory,
               {
                   {"no third text and no block", L"1;2;3;4;Deurbel;A5;B;;x;y;true;false;",
                    L"1;2;3;4;Deurbel;A5;B;;x;y;;;;;;;;;;false;true;false;\n", 524},
                   {"a transformer loses its supply",
                    L"1;2;3;4;Transfo;A6;T1;;x;y;z;S;230V;kWh;A:B;p;q;r;s;true;true;true;false;",
                    L"1;2;3;4;Transfo;A6;T1;;x;y;z;;;kWh;A:B;p;q;r;s;true;false;false;\n", 796},
                   {"a door bell keeps it", L"1;2;3;4;Deurbel;A7;;;;;;S;230V;;;;;;;false;false;true;",
                    L"1;2;3;4;Deurbel;A7;;;;;;S;230V;;;;;;;false;false;true;\n", 524},
                   {"a type outside the table loses it too", L"1;2;3;4;Robot;A8;;;;;;S;230V;;;;;;;false;true;true;",
                    L"1;2;3;4;Robot;A8;;;;;;;;;;;;;;false;false;false;\n", 531},
               });
    Alarm alarm;
    // The second row depends on the first: Onbekend is no known option, so 745 is simply left
    // standing. An unknown type behaves differently and gets 755, even right after the IO module's
    // 783.
    CheckLines(alarm, {
                          {"a smoke detector", L"1;2;3;4;Detector;B1;L;a;b;c;d;e;Rook;",
                           L"1;2;3;4;Detector;B1;L;a;b;c;d;e;Rook;\n", 745},
                          {"an option the table lacks keeps the kind", L"1;2;3;4;Detector;B1;L;;;;;;Onbekend;",
                           L"1;2;3;4;Detector;B1;L;;;;;;Onbekend;\n", 745},
                          {"a siren with a flash", L"1;2;3;4;Sirene;;;;;;;;Met Flikkerlicht;",
                           L"1;2;3;4;Sirene;;;;;;;;Met Flikkerlicht;\n", 774},
                          {"an escape route down", L"1;2;3;4;Vluchtweg;;;;;;;;Omlaag;",
                           L"1;2;3;4;Vluchtweg;;;;;;;;Omlaag;\n", 779},
                          {"an IO module whatever its option", L"1;2;3;4;IO Module;;;;;;;;Rook;",
                           L"1;2;3;4;IO Module;;;;;;;;Rook;\n", 783},
                          {"any other type", L"1;2;3;4;Iets;;;;;;;;;", L"1;2;3;4;Iets;;;;;;;;;\n", 755},
                      });
    // The last row leaves Iets in alarm, so the copy must carry that text over while its
    // directSupply comes out false.
    const Alarm copy(alarm);
    EXPECT_FALSE(copy.directSupply) << "a copy is not directly supplied";
    EXPECT_EQ(copy.typeName, L"Iets");
}

TEST(To11ElementLines, BoxDevicesAndComponents) {
    // Nineteen fields, up to and including the label, shared by several rows. Only x lies off the
    // grid, so 127 turns into 130 and everything else comes back unchanged.
    const std::wstring head = L"Smeltzekering;127;70;A:B;1;2;4;up;3;5;6;7;8;9;10;11;12;13;L;";
    const std::wstring written = L"Smeltzekering;130;70;A:B;1;2;4;up;3;5;6;7;8;9;10;11;12;13;L;";
    // A line may stop after the label or even after the name, and the reader must notice that the
    // next field is already another device's type. That is why the first row leaves Smeltzekering;
    // behind. Missing groups are written with the device's own values, 3 and C for a fuse, but
    // blank for surge protection. Where only text 19 is missing, an empty field goes in between
    // A:B and the flags.
    const std::vector<LineCase> devices = {
        {"a short line before the next device", head + L"Smeltzekering;", written + L"3;C;;;;;;;;;false;false;true;\n",
         431, L"Smeltzekering;"},
        {"the same line ending the section", head, written + L"3;C;;;;;;;;;false;false;true;\n", 431},
        {"surge protection without its group", L"Overspanningsbeveiliging;0;0;A:S;;;;;;;;;;;;;;;;",
         L"Overspanningsbeveiliging;0;0;A:S;;;;;;;;;;;;;;;;;;;;;;;;;;false;false;true;\n", 706},
        {"every group, no text 19", head + L"6;B;16;17;18;S;230V;kWh;A:B;true;false;false;",
         written + L"6;B;16;17;18;S;230V;kWh;A:B;;true;false;false;\n", 431},
        {"every group and text 19",
         L"Verliesstroomschakelaar;0;0;A:diffA;;;;;;;;;;;;;;;;30;A;;;;S;;;;t19;false;true;true;",
         L"Verliesstroomschakelaar;0;0;A:diffA;;;;;;;;;;;;;;;;30;A;;;;S;;;;t19;false;true;true;\n", 430},
        {"a circuit breaker", L"Automatische Schakelaar;10;10;A:C;",
         L"Automatische Schakelaar;10;10;A:C;;;;;;;;;;;;;;;;"
         L"3;C;;;;;;;;;false;false;true;\n",
         432},
    };
    for (const LineCase& c : devices) {
        // Fresh per row, because short lines are expected to show a new device's 3 and C; a reused
        // one could show the 6 and B of another row.
        CProtectObject device;
        CheckLines(device, {c});
    }
    CProtectObject device;
    std::wstring example;
    device.x1 = 130;
    device.y1 = 70;
    device.typeName = L"Smeltzekering";
    device.name = L"A:B";
    // These two texts are emptied by hand to get blanks in the line; the 3, the C and the closing
    // true are what an unread device brings along.
    device.deviceTexts[6].clear();
    device.deviceTexts[11].clear();
    device.WriteLine(example);
    EXPECT_EQ(example, L"Smeltzekering;130;70;A:B;;;;;;;;;;;;;;;;3;C;;;;;;;;;false;false;true;\n");

    // ReadBoxLine takes an extra flag between the text and the counter. Binding it here gives
    // CheckLines a callable with the three arguments it expects.
    auto readComponent = [](bool selv) {
        return [selv](ExternalElement& e, std::wstring_view& line, std::int32_t& n) { e.ReadBoxLine(line, selv, n); };
    };
    // Two numbers after the position are an old pair and are dropped, as 0;5 before Contactor. A
    // single 10 is not a pair: it is read as a type, and since no table knows it, it ends up as
    // the label of a general component. Relais replaces the label L in the same way, whereas an
    // empty type leaves L in place. Lines without the later groups get 1P, and their flags move up
    // one place behind a leading false.
    const std::vector<LineCase> components = {
        {"a dropped pair, every group, one flag too many",
         L"100;40;0;5;Contactor;A:B1;16A;;;x;2P;y;12_;S;230V;F;A:B;true;true;false;true;false;",
         L"100;40;Contactor;A:B1;16A;;;x;2P;y;12_;S;230V;F;A:B;true;true;false;true;\n", 635},
        {"an old dimmer without groups", L"100;40;Modulaire Dimmer;A:C3;;;;true;false;",
         L"100;40;Dimmer Ext. Stuurking;A:C3;;;;;1P;;;;;;;false;true;false;false;\n", 637},
        {"a third field 10 drops nothing", L"100;40;10;A:C3;;;;true;false;",
         L"100;40;Component (Algemeen);A:C3;;;10;;1P;;;;;;;false;true;false;false;\n", 533},
        {"an unknown type becomes the label", L"0;0;Relais;A:D1;;;L;c1;;true;false;true;",
         L"0;0;Component (Algemeen);A:D1;;;Relais;c1;1P;;;;;;;false;true;false;true;\n", 533},
        {"an empty type keeps the label", L"0;0;;A:D2;;;L;true;false;",
         L"0;0;Component (Algemeen);A:D2;;;L;;1P;;;;;;;false;true;false;false;\n", 533},
        {"a power supply in a box", L"0;0;Voeding;A:V1;;;;true;false;",
         L"0;0;Voeding;A:V1;;;;;1P;;;;;;;false;true;false;false;\n", 540},
    };
    for (const LineCase& c : components) {
        ExternalElement component;
        CheckLines(component, {c}, readComponent(false));
    }
    ExternalElement component;
    std::wstring_view line = L"0;0;Voeding;V1;;;;true;false;";
    std::int32_t counter = 0;
    // The flag alone decides here: the same type Voeding gives 540 in the box rows above.
    component.ReadBoxLine(line, true, counter);
    EXPECT_EQ(component.kind, 648) << "a power supply of a home-automation page";
    line = L"0;0;Controller;A:C12;;;;true;false;";
    // The number is cut from the name to find the feeding device, so A:C12 leads to A:C.
    component.ReadBoxLine(line, false, counter);
    EXPECT_EQ(component.upstream, L"A:C") << "fed by the device its name begins with";
}

TEST(To11ElementLines, HomeAutomationModules) {
    SELVElement module;
    // The position snaps upwards, 101;52 to 110;60, and the pair 0;7 is dropped. An old voltage of
    // Gemengd becomes 230V and an empty one Spanningsloos. The module counts as linked only when
    // two flags follow: a single true is written as false. A gateway's links are cleared, and Iets
    // keeps 662 because the gateway was read just before it. The links field is recognised by its
    // '_', so abc is left in the text together with the flag behind it.
    CheckLines(module, {
                           {"a dropped pair, the links and two flags",
                            L"101;52;0;7;1;Relaismodule;M1;L;a;b;c;10A;d;Gemengd;V1;;e;K1_;1::A_;true;true;",
                            L"110;60;1;Relaismodule;M1;L;a;b;c;10A;d;230V;V1;;e;K1_;1::A_;true;\n", 653},
                           {"a single flag leaves it unlinked", L"0;0;1;Inputmodule;M2;;;;;;;;;;;;;true;",
                            L"0;0;1;Inputmodule;M2;;;;;;;Spanningsloos;;;;;;false;\n", 656},
                           {"a gateway has no links", L"0;0;1;Gateway;G;;;;;;;12V;;;;A_;;false;",
                            L"0;0;1;Gateway;G;;;;;;;12V;;;;;;false;\n", 662},
                           {"a type outside the table keeps the kind", L"0;0;2;Iets;M3;;;;;;;24V;;;;;1::X_;",
                            L"0;0;2;Iets;M3;;;;;;;24V;;;;;1::X_;false;\n", 662},
                           {"a links field without '_' is not taken", L"0;0;1;Dimmermodule;M4;;;;;;;;;;;abc;true;",
                            L"0;0;1;Dimmermodule;M4;;;;;;;Spanningsloos;;;;;;false;\n", 672, L"abc;true;"},
                       });
    SELVElement blind;
    // Both flags are false, so the link can come only from the type.
    std::wstring_view line = L"0;0;1;Rolluikmodule;R;;;;;;;;;;;;;false;false;";
    std::int32_t counter = 0;
    blind.ReadLine(line, counter);
    EXPECT_TRUE(blind.IsLinked()) << "blind modules stay linked";
}
