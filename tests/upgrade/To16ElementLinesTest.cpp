// The element lines of the data step to version 16: each class reads its
// version-13 line and writes its version-16 line, with one reused work
// element per class, as the pages read their sections.
#include "upgrade/to16/BoxComponents.h"
#include "upgrade/to16/FloorplanData.h"
#include "upgrade/to16/Obstruction.h"
#include "upgrade/to16/Omvormer.h"
#include "upgrade/to16/PlanSymbols.h"
#include "upgrade/to16/Switch.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace TranslateTo16;

// Reads every record of a section's text into one work element, keeping a
// copy after each, and writes the copies' lines; the work element's fields
// carry over from one record to the next. A read that takes nothing ends it.
template <typename T> std::vector<T> ReadAll(std::wstring_view text) {
    std::vector<T> list;
    // One element serves all records because the carried-over fields are part of the behaviour
    // under test: a light point of an unrecognised type keeps the kind of the record before it.
    T work;
    while (!text.empty()) {
        const std::size_t before = text.size();
        work.ReadLine(text);
        // A reader moves the view past what it took, so an unchanged size means that nothing was
        // taken. Without this test a record that cannot be read would keep the loop running for
        // ever.
        if (text.size() == before) {
            break;
        }
        // The copy is made before the strings are removed below, so it keeps the strings of its
        // own record.
        list.push_back(work);
        // Each inverter must start from an empty list, or the strings of one record would turn up
        // in the next. The branch is chosen at compile time because the other classes need not
        // have these string methods.
        if constexpr (std::is_same_v<T, Omvormer>) {
            while (work.GetStringCount() > 0) {
                work.RemoveLastString();
            }
        }
    }
    return list;
}

// All records are read before the first line is written, so writing an element can't influence how
// a later one is read.
template <typename T> std::wstring Translate(std::wstring_view text) {
    std::wstring lines;
    for (const T& element : ReadAll<T>(text)) {
        element.WriteLine(lines);
    }
    return lines;
}

// Text records have their own read and write methods, so Translate can't serve them. The loop ends
// only when the text is used up, so it needs input in which each read takes something.
std::wstring TranslateTexts(std::wstring_view text) {
    std::wstring lines;
    CQuorvantelixDraw work;
    while (!text.empty()) {
        work.ReadTextLine(text);
        work.WriteTextLine(lines);
    }
    return lines;
}

struct LineCase {
    const char* shows;
    // Gives the readers of different classes one signature, so that one table can hold cases for
    // all of them.
    std::function<std::wstring(std::wstring_view)> translate;
    std::wstring version13;
    std::wstring version16;
};

// The placed symbols, from switches to inverters, gain a colour field written as 0 directly before
// the id: a switch's 10;20;30;20;17 becomes 10;20;30;20;0;17. Where another number precedes the
// id, as with plugs, lights and appliances, the 0 goes after that number. Geometry, walls,
// obstructions, box devices and other components gain no field.
TEST(To16ElementLines, EveryClassWritesItsVersion16Line) {
    // Fields are taken by position, so one too many shifts the rest. The telecom case stops its
    // first outlet at T1; the next read starts at X, which gives 0, then takes 5, 6 and 7, and 8
    // as the id. The last read finds only T2 and fills the other fields with 0 or nothing. Numbers
    // are read as far as they go: " 8x" gives 8 and "a" gives 0.
    const std::vector<LineCase> cases = {
        {"a geometry record keeps its fields, mirrored", Translate<CQuorvantelixDraw>, L"10;20;110;20;7;true;",
         L"10;20;110;20;7;true;\n"},
        {"a flag spelled True, or empty, reads false", Translate<CQuorvantelixDraw>,
         L"10;20;110;20;7;True;10;20;110;20;8;;", L"10;20;110;20;7;false;\n10;20;110;20;8;false;\n"},
        {"two records in one text read one by one", Translate<CQuorvantelixDraw>, L"1;2;3;4;5;false;-15; 8x;a;;6;true;",
         L"1;2;3;4;5;false;\n-15;8;0;0;6;true;\n"},
        {"a text record keeps size, group, id and text", TranslateTexts,
         L"5;5;105;5;12;1;44;Keuken;5;5;105;5;10;0;45;;", L"5;5;105;5;12;1;44;Keuken;\n5;5;105;5;10;0;45;;\n"},
        {"a wall keeps its id", Translate<Wall>, L"0;0;10;20;110;20;57;true;250;100;0;0;500;0;57;false;",
         L"0;0;10;20;110;20;57;true;\n250;100;0;0;500;0;57;false;\n"},
        {"an obstruction is written back unchanged", Translate<Obstruction>, L"10;20;30;40;;Vaste Constructie;-1;0;7;",
         L"10;20;30;40;;Vaste Constructie;-1;0;7;\n"},
        {"an obstruction without points, and one with an empty type", Translate<Obstruction>,
         L";Gebouw;0;3;12;1;2;;;-1;0;4;", L";Gebouw;0;3;12;\n1;2;;;-1;0;4;\n"},
        {"an obstruction whose text ends after its points", Translate<Obstruction>, L"10;20;;", L"10;20;;;0;0;0;\n"},
        {"a switch gains the colour slot", Translate<Switch>,
         L"10;20;30;20;17;;5_6_;2P;Gewoon;Opbouw;Verklikkerlamp;;;;16A;;;false;true;false;false;false;false;false;"
         L"false;"
         L"false;true;",
         L"10;20;30;20;0;17;;5_6_;2P;Gewoon;Opbouw;Verklikkerlamp;;;;16A;;;false;true;false;false;false;false;false;"
         L"false;false;true;\n"},
        {"a motion detector becomes a Melder, its lower-case spelling stays", Translate<Switch>,
         L"0;0;0;0;1;K;1_;1P;Bewegingsmelder;Inbouw;;;;;;;IR;true;true;true;true;true;true;true;true;true;true;"
         L"0;0;0;0;2;;2_;1P;bewegingsmelder;Inbouw;;;;;;;;trueX;True;false;false;false;false;false;false;false;false;",
         L"0;0;0;0;0;1;K;1_;1P;Melder;Inbouw;;;;;;;IR;true;true;true;true;true;true;true;true;true;true;\n"
         L"0;0;0;0;0;2;;2_;1P;bewegingsmelder;Inbouw;;;;;;;;true;false;false;false;false;false;false;false;false;"
         L"false;\n"},
        {"a switch line that ends after its address still has 28 fields", Translate<Switch>,
         L"1;2;3;4;5;A;6_;3P;Kruis;Inbouw;;S1;;;;;IR;",
         L"1;2;3;4;0;5;A;6_;3P;Kruis;Inbouw;;S1;;;;;IR;false;false;false;false;false;false;false;false;false;false;\n"},
        {"a plug's in-box flag and control flags become real fields", Translate<Plug>,
         L"100;200;120;200;2;5;K1;Contactdoos;Inbouw;Standaard;Contactdoos;S1;3_;true;true;false;false;true;false;true;"
         L"false;false;false;true;",
         L"100;200;120;200;2;0;5;K1;Contactdoos;Inbouw;Standaard;Contactdoos;S1;3_;true;true;false;false;true;false;"
         L"true;false;false;false;true;\n"},
        {"a fluorescent light keeps its tubes, a spot gets one", Translate<LightPoint>,
         L"0;0;10;0;3;7;TL;K2;;;false;false;false;false;false;false;false;true;"
         L"0;0;10;0;3;8;Spot;K2;L;4_;false;false;true;false;false;false;true;false;",
         L"0;0;10;0;3;0;7;TL;K2;;;false;false;false;false;false;false;false;true;\n"
         L"0;0;10;0;1;0;8;Spot;K2;L;4_;false;false;true;false;false;false;true;false;\n"},
        {"a connection point and an emergency light by their flags", Translate<LightPoint>,
         L"0;0;0;0;2;1;Aansluitpunt;;;;true;true;false;false;false;false;false;false;"
         L"0;0;0;0;2;2;Nood;;;;true;false;false;false;false;false;false;false;"
         L"0;0;0;0;2;3;Wand;;;;true;true;false;false;false;false;false;false;",
         L"0;0;0;0;2;0;1;Aansluitpunt;;;;true;false;false;false;false;false;false;false;\n"
         L"0;0;0;0;2;0;2;Nood;;;;false;false;false;false;false;false;false;false;\n"
         L"0;0;0;0;1;0;3;Wand;;;;false;false;false;false;false;false;false;false;\n"},
        {"a light point of another type keeps the kind read before it", Translate<LightPoint>,
         L"0;0;0;0;3;1;TL;;;;false;false;false;false;false;false;false;false;"
         L"0;0;0;0;3;2;Plafond;;;;false;false;false;false;false;false;false;false;"
         L"0;0;0;0;1;3;Nood;;;;false;true;false;false;false;false;false;false;"
         L"0;0;0;0;3;4;Plafond;;;;false;false;false;false;false;false;false;false;",
         L"0;0;0;0;3;0;1;TL;;;;false;false;false;false;false;false;false;false;\n"
         L"0;0;0;0;3;0;2;Plafond;;;;false;false;false;false;false;false;false;false;\n"
         L"0;0;0;0;1;0;3;Nood;;;;false;true;false;false;false;false;false;false;\n"
         L"0;0;0;0;1;0;4;Plafond;;;;false;true;false;false;false;false;false;false;\n"},
        {"two appliances in one text", Translate<Machine>,
         L"100;200;150;200;3;12;Motor;K1;2kW;;;1;2;3;4;-1;13;Pomp;;;;7_;",
         L"100;200;150;200;3;0;12;Motor;K1;2kW;;;\n1;2;3;4;-1;0;13;Pomp;;;;7_;\n"},
        {"a telecom outlet", Translate<Telecom>, L"1;2;3;4;40;Data;In Vloer;T1;", L"1;2;3;4;0;40;Data;In Vloer;T1;\n"},
        {"a field too many shifts every later element of the section", Translate<Telecom>,
         L"1;2;3;4;40;Data;In Vloer;T1;X;5;6;7;8;41;Tv;;T2;",
         L"1;2;3;4;0;40;Data;In Vloer;T1;\n0;5;6;7;0;8;41;Tv;;\n0;0;0;0;0;0;;;;\n"},
        {"an alarm carries its nine texts", Translate<Alarm>, L"1;2;3;4;9;Batterij;K3;B1;M;X;C;E;A;O;Omv1;2.5;5kWh;",
         L"1;2;3;4;0;9;Batterij;K3;B1;M;X;C;E;A;O;Omv1;2.5;5kWh;\n"},
        {"a meter cabinet is labelled Tellerkast; a door bell and a lower-case tellerkast keep theirs",
         Translate<Accessory>,
         L"100;50;140;50;3;Tellerkast;A1;kWh1;;;;;;;1;1;1;1;4;Deurbel;A2;Bel;;8VA;;;;5_;1;1;1;1;6;tellerkast;;T;;;;;;;",
         L"100;50;140;50;0;3;Tellerkast;A1;Tellerkast;;;;;;;\n1;1;1;1;0;4;Deurbel;A2;Bel;;8VA;;;;5_;\n"
         L"1;1;1;1;0;6;tellerkast;;T;;;;;;;\n"},
        {"an accessory line that ends after its label", Translate<Accessory>, L"1;2;3;4;5;Tellerkast;A;B;",
         L"1;2;3;4;0;5;Tellerkast;A;Tellerkast;;;;;;;\n"},
        {"an inverter with the one string the step to 13 writes", Translate<Omvormer>,
         L"10;20;60;20;42;K1;O1;5;SN7;;;;;;Omvormer;25;6;Solar;1;;;;;;;;false;",
         L"10;20;60;20;0;42;K1;O1;5;SN7;;;;;;Omvormer;25;6;Solar;1;;;;;;;;false;\n"},
        {"inverters of none, three and one string, each from an empty list", Translate<Omvormer>,
         L"1;1;1;1;1;;;;;;;;;;Omvormer;true;"
         L"2;2;2;2;2;K;O;;;;;;;;Omvormer;a1;b1;c1;d1;e1;f1;g1;h1;i1;j1;k1;a2;b2;c2;d2;e2;f2;g2;h2;i2;j2;k2;"
         L"a3;;;;;;;;;;;false;"
         L"3;3;3;3;3;;;;;;;;;;Omvormer;x;true;;;;;;;;;;true;",
         L"1;1;1;1;0;1;;;;;;;;;;Omvormer;true;\n"
         L"2;2;2;2;0;2;K;O;;;;;;;;Omvormer;a1;b1;c1;d1;e1;f1;g1;h1;i1;j1;k1;a2;b2;c2;d2;e2;f2;g2;h2;i2;j2;k2;"
         L"a3;;;;;;;;;;;false;\n"
         L"3;3;3;3;0;3;;;;;;;;;;Omvormer;x;true;;;;;;;;;;true;\n"},
        {"a group that begins with false ends the groups; the rest is the next inverter", Translate<Omvormer>,
         L"1;1;1;1;1;;;;;;;;;;Omvormer;d;;;;;;;;;;;falsely;9;9;9;9;2;;;;;;;;;;Omvormer;false;",
         L"1;1;1;1;0;1;;;;;;;;;;Omvormer;d;;;;;;;;;;;false;\n9;9;9;9;0;2;;;;;;;;;;Omvormer;false;\n"},
        {"a device keeps its 28 fields", Translate<CProtectObject>,
         L"Automatische Schakelaar;50;120;32;A:A1;16A;2P;;30_;;2.5;Ja;3;B;XVB;;Ja;;;L1;6;C;;5;L1;;K;X;",
         L"Automatische Schakelaar;50;120;32;A:A1;16A;2P;;30_;;2.5;Ja;3;B;XVB;;Ja;;;L1;6;C;;5;L1;;K;X;\n"},
        {"a designation ending in a blank is trimmed at both ends, a leading blank alone stays",
         Translate<CProtectObject>,
         L"V;1;2;3;diffA ;;;;;;;;;;;;;;;;;;;;;;;;V;1;2;4; A;;;;;;;;;;;;;;;;;;;;;;;;V;1;2;5;  B\t "
         L";;;;;;;;;;;;;;;;;;;;;;;;",
         L"V;1;2;3;diffA;;;;;;;;;;;;;;;;;;;;;;;;\nV;1;2;4; "
         L"A;;;;;;;;;;;;;;;;;;;;;;;;\nV;1;2;5;B;;;;;;;;;;;;;;;;;;;;;;;;\n"},
        {"an other component keeps its 13 fields", Translate<ExternalElement>,
         L"10;20;34;35;Contactor;A:A1;16A;C1;25A;2P;KNX;31_;36_;",
         L"10;20;34;35;Contactor;A:A1;16A;C1;25A;2P;KNX;31_;36_;\n"},
        {"a dimmer with external control loses its rated current and takes one pole", Translate<ExternalElement>,
         L"30;20;36;37;Dimmer Ext. Stuurking;A:A2;10A;D1;16A;3P;;;;",
         L"30;20;36;37;Dimmer Ext. Stuurking;A:A2;10A;D1;;1P;;;;\n"},
        {"a last component line of only its four numbers", Translate<ExternalElement>, L"10;20;5;6;",
         L"10;20;5;6;;;;;;;;;;\n"},
    };
    // An inverter's strings are groups of eleven fields, repeated until a group would begin with
    // true or false. Only the first field of a group is tested: in "x;true;" the true is ordinary
    // data. The test looks at the beginning of the field, so "falsely" ends the groups as well.
    for (const LineCase& c : cases) {
        EXPECT_EQ(c.translate(c.version13), c.version16) << c.shows;
    }
}

TEST(To16ElementLines, ReadersSetTheirMembers) {
    std::wstring_view text = L"10;20;110;20;7;true;";
    CQuorvantelixDraw fitting;
    // Reading moves the view itself past the record, which is why the text is empty afterwards.
    fitting.ReadLine(text);
    EXPECT_EQ(fitting.GetStart(), (platform::Point{10, 20}));
    EXPECT_EQ(fitting.GetEnd(), (platform::Point{110, 20}));
    EXPECT_EQ(fitting.GetId(), 7);
    EXPECT_TRUE(fitting.IsMirrored());
    // A geometry line names no type, so reading it sets no kind.
    EXPECT_EQ(fitting.GetKindId(), -1000);
    EXPECT_TRUE(text.empty());

    // Two obstructions in one text. The points run until an empty field: 10;20;30;40;; gives two
    // points, then come the type, the block type -1, a number and the id 7. The second record must
    // remain in the view untouched.
    text = L"10;20;30;40;;Vaste Constructie;-1;0;7;50;60;;X;1;4;8;";
    Obstruction obstruction;
    obstruction.ReadLine(text);
    EXPECT_EQ(obstruction.GetPointCount(), 2);
    // Points are counted from 0, unlike an inverter's strings, so this is the second point.
    EXPECT_EQ(obstruction.GetPoint(1), (platform::Point{30, 40}));
    EXPECT_EQ(obstruction.GetBlockType(), -1);
    EXPECT_EQ(obstruction.GetId(), 7);
    EXPECT_EQ(obstruction.GetKindId(), -6);
    EXPECT_EQ(text, L"50;60;;X;1;4;8;");

    text = L"1;2;3;4;5;A;;;;;;;;;;;;;;;;;;;;;;;";
    CProtectObject device;
    device.ReadLine(text);
    // The line brings no end point, so a device that has been read reports (-1,-1) for it.
    EXPECT_EQ(device.GetEnd(), (platform::Point{-1, -1}));
    EXPECT_EQ(device.GetKindId(), -1000);

    // The supply is 540 in a box file as everywhere in this version; the contact takes the component's kind.
    struct KindCase {
        const wchar_t* type;
        std::int32_t kind;
    };
    // Types are matched with respect to case: "Contactor" gives 635, but "contactor" falls back to
    // 533.
    for (const KindCase& c :
         {KindCase{L"Controller", 537}, KindCase{L"Voeding", 540}, KindCase{L"Impulsschakelaar", 630},
          KindCase{L"Contactor", 635}, KindCase{L"Tijdschakelaar", 636}, KindCase{L"Dimmer Ext. Stuurking", 637},
          KindCase{L"contactor", 533}}) {
        // The text is only a view, so the composed line needs a variable that outlives the
        // reading; a temporary string would be gone before ReadLine runs.
        const std::wstring line = L"10;20;5;6;" + std::wstring(c.type) + L";A:1;16A;L;25A;2P;;;;";
        text = line;
        ExternalElement component;
        component.ReadLine(text);
        EXPECT_EQ(component.GetKindId(), c.kind) << c.type;
        EXPECT_EQ(component.GetContact().GetKindId(), c.kind) << c.type;
        // The contact's id is the fourth number of the component's line, here 6.
        EXPECT_EQ(component.GetContact().GetId(), 6);
        // This holds for every kind in the list, the supply included, although setting a supply's
        // designation without the forcing argument does not reach its contact.
        EXPECT_EQ(component.GetContact().GetCircuitName(), L"A:1") << "the reader forces the contact's designation";
        EXPECT_EQ(component.GetEnd(), (platform::Point{-1, -1}));
    }
}

TEST(To16ElementLines, LightPointKindsFollowTypesAndFlags) {
    struct KindCase {
        const wchar_t* line;
        std::int32_t kind;
        std::int32_t tubes;
    };
    // The first two flags decide between the kinds of one type. A connection point is 420 with the
    // first flag set and 407 without it; an emergency light is 422 with the second flag set and
    // 421 without it. The line's tube count of 2 survives for those two types and for TL, and
    // becomes 1 for the others. The lower-case "tl" matches no type, so its kind stays at -1000.
    const KindCase cases[] = {
        {L"0;0;0;0;2;1;Aansluitpunt;;;;true;false;false;false;false;false;false;false;", 420, 2},
        {L"0;0;0;0;2;1;Aansluitpunt;;;;false;true;false;false;false;false;false;false;", 407, 2},
        {L"0;0;0;0;2;1;Nood;;;;false;true;false;false;false;false;false;false;", 422, 2},
        {L"0;0;0;0;2;1;Nood;;;;true;false;false;false;false;false;false;false;", 421, 2},
        {L"0;0;0;0;2;1;Wand;;;;true;true;false;false;false;false;false;false;", 405, 1},
        {L"0;0;0;0;2;1;Spot;;;;false;false;false;false;false;false;false;false;", 412, 1},
        {L"0;0;0;0;2;1;LED;;;;false;false;false;false;false;false;false;false;", 721, 1},
        {L"0;0;0;0;2;1;TL;;;;false;false;false;false;false;false;false;false;", 414, 2},
        {L"0;0;0;0;2;1;tl;;;;false;false;false;false;false;false;false;false;", -1000, 1},
    };
    for (const KindCase& c : cases) {
        std::wstring_view text = c.line;
        // A new light for each case, because an unrecognised type leaves the kind as it was and
        // would otherwise report that of the case before.
        LightPoint light;
        light.ReadLine(text);
        EXPECT_EQ(light.GetKindId(), c.kind) << c.line;
        EXPECT_EQ(light.GetTubeCount(), c.tubes) << c.line;
    }
}

TEST(To16ElementLines, InverterTypeSetsTheKindAndStringsAreNumberedFromOne) {
    Omvormer inverter;
    EXPECT_EQ(inverter.GetKindId(), 613);
    EXPECT_EQ(inverter.GetTypeName(), L"Omvormer");
    // Only the exact spelling "Omvormer" gives 613. Any other text tried here, the lower-case one
    // and the empty one included, gives 836.
    for (const wchar_t* type : {L"Gelijkrichter/Omvormer", L"omvormer", L""}) {
        inverter.SetInverterType(type);
        EXPECT_EQ(inverter.GetKindId(), 836) << type;
    }

    // The inverter still has kind 836 from the loop, so the 613 after reading shows that the
    // line's type sets the kind again. The text holds two groups of eleven fields, one from 25 and
    // one from d, and then the earthed flag.
    std::wstring_view text = L"10;20;60;20;42;K1;O1;5;SN7;;;;;;Omvormer;25;6;Solar;1;;;;;;;;d;;;;;;;;;;;false;";
    inverter.ReadLine(text);
    EXPECT_EQ(inverter.GetKindId(), 613);
    EXPECT_EQ(inverter.GetStringCount(), 2);
    EXPECT_EQ(inverter.GetStringDistance(1), L"25");
    EXPECT_EQ(inverter.GetStringCableSection(1), L"6");
    EXPECT_EQ(inverter.GetStringCableType(1), L"Solar");
    EXPECT_EQ(inverter.GetStringEarthed(1), L"") << "the group's field, not the record's default";
    EXPECT_EQ(inverter.GetStringCableType(2), L"") << "every member comes from the group";
    // With two strings, 3 and 0 lie outside the range from 1 to 2. The getter answers such numbers
    // with empty text, so callers need no range check of their own.
    EXPECT_EQ(inverter.GetStringCableType(3), L"");
    EXPECT_EQ(inverter.GetStringCableType(0), L"");
    EXPECT_FALSE(inverter.IsEarthed());

    // There is no third string, so this must change nothing; the count of 2 checked further down
    // shows that no string was added.
    inverter.SetStringLabel(L"S3", 3);
    inverter.SetStringLabel(L"S2", 2);
    EXPECT_EQ(inverter.GetStringLabel(2), L"S2");
    // A copy owns its strings: removing one from the copy leaves two in the source. ReadAll
    // depends on this when it empties its work element after storing a copy.
    Omvormer copy = inverter;
    copy.RemoveLastString();
    EXPECT_EQ(copy.GetStringCount(), 1);
    EXPECT_EQ(inverter.GetStringCount(), 2);
    EXPECT_EQ(copy.GetKindId(), inverter.GetKindId());
    copy.RemoveLastString();
    // The list is already empty at this call, which must do nothing.
    copy.RemoveLastString();
    EXPECT_EQ(copy.GetStringCount(), 0);
}

TEST(To16ElementLines, DamagedRecordsThatCannotEndAreNotTaken) {
    // An inverter whose groups never reach the earthed flag, and corners
    // that are never closed, would read without end: the reader takes
    // nothing, so the page's section fails there.
    for (const wchar_t* line :
         {L"1;1;1;1;1;;;;;;;;;;Omvormer;a;b;c;", L"1;1;1;1;1;;;;;;;;;;Omvormer;a;b;c", L"1;2;3;", L"1;1;1;1;1;"}) {
        std::wstring_view text = line;
        Omvormer inverter;
        inverter.ReadLine(text);
        // The view must be exactly as before, not moved part of the way, because callers such as
        // ReadAll recognise a failed read by the unchanged size.
        EXPECT_EQ(text, line);
    }
    // The points need an empty field to close them. "10;20;;" has one and is read, with zeros for
    // what is missing, as the table of lines shows; none of these four has one, whether or not the
    // last number ends in a semicolon.
    for (const wchar_t* line : {L"10;20;30;40;", L"10;20;30", L"10;20", L"5"}) {
        std::wstring_view text = line;
        Obstruction obstruction;
        obstruction.ReadLine(text);
        EXPECT_EQ(text, line);
    }
}

TEST(To16ElementLines, CircuitDesignationReachesTheContactOfSwitchingComponents) {
    ExternalElement contactor;
    // The kind has to be set before the designation, because SetCircuitName looks at the kind of
    // that moment to decide whether the contact gets the text too.
    contactor.SetKindId(635);
    contactor.SetCircuitName(L"A:1");
    EXPECT_EQ(contactor.GetContact().GetCircuitName(), L"A:1");

    ExternalElement supply;
    supply.SetKindId(540);
    supply.SetCircuitName(L"A:2");
    EXPECT_EQ(supply.GetContact().GetCircuitName(), L"");
    // The second argument passes the designation on whatever the kind; the call before it, without
    // that argument, left the supply's contact empty.
    supply.SetCircuitName(L"A:3", true);
    EXPECT_EQ(supply.GetContact().GetCircuitName(), L"A:3");

    // A switch of such a kind, the contact itself, has no contact of its own.
    Switch contact;
    contact.SetKindId(635);
    // Even when forced, the call must set only the switch's own designation, although its kind is
    // one that passes the text on in a component.
    contact.SetCircuitName(L"A:4", true);
    EXPECT_EQ(contact.GetCircuitName(), L"A:4");

    // The placed-symbol copy judges by the kind before the copy.
    Plug plug;
    plug.SetKindId(406);
    plug.SetCircuitName(L"B:1");
    plug.SetLabel(L"P");
    plug.SetDetectionControl(true);
    plug.SetColour(0x00FF00);
    ExternalElement target;
    target.SetKindId(636);
    // The cast selects the copy at the level of placed symbols. The target has kind 636 when the
    // copy starts, so B:1 reaches its contact, and only then does it take over the plug's kind
    // 406. Copying the kind first would leave the contact without a designation.
    target.CopyValues(static_cast<const CSituatieschemaObject&>(plug));
    EXPECT_EQ(target.GetContact().GetCircuitName(), L"B:1");
    EXPECT_EQ(target.GetKindId(), 406);
    EXPECT_EQ(target.GetLabel(), L"P");
    EXPECT_TRUE(target.HasDetectionControl());
    EXPECT_EQ(target.GetColour(), 0x00FF00);
    // A new component has no switching kind yet, so the same copy leaves its contact's designation
    // empty.
    ExternalElement untouched;
    untouched.CopyValues(static_cast<const CSituatieschemaObject&>(plug));
    EXPECT_EQ(untouched.GetContact().GetCircuitName(), L"");

    // The drawn-element copy takes every member of its level.
    CQuorvantelixDraw source;
    // Gives every member a value that a new element would not be expected to have, so that a
    // member left out of the copy shows up as a difference.
    source.SetPoints({1, 2}, {3, 4});
    source.SetMirrored(true);
    source.SetKindId(377);
    source.SetTypeName(L"Deur");
    source.SetTextSize(12);
    source.SetGroupNumber(2);
    source.SetId(9);
    source.SetPageIndex(3);
    source.SetColour(5);
    CQuorvantelixDraw copy;
    copy.CopyValues(source);
    std::wstring a;
    std::wstring b;
    source.WriteTextLine(a);
    copy.WriteTextLine(b);
    // The text line covers the points, size, group, id and text in one comparison. Kind, page,
    // colour and mirroring are not part of that line, so the getters below check them one by one.
    EXPECT_EQ(a, b);
    EXPECT_EQ(copy.GetKindId(), 377);
    EXPECT_EQ(copy.GetPageIndex(), 3);
    EXPECT_EQ(copy.GetColour(), 5);
    EXPECT_TRUE(copy.IsMirrored());
    // The prefix is built from the copied id: 9 gives "9_".
    EXPECT_EQ(copy.GetIdPrefix(), L"9_");
}

TEST(To16ElementLines, ColourSlotIsZeroWhateverTheColour) {
    std::wstring_view text = L"1;2;3;4;40;Data;In Vloer;T1;";
    Telecom outlet;
    outlet.ReadLine(text);
    // The colour is set after reading, as the line has no field for it. The writer still puts 0 in
    // the slot, so a colour set in memory does not reach the file.
    outlet.SetColour(0x123456);
    std::wstring line;
    outlet.WriteLine(line);
    EXPECT_EQ(line, L"1;2;3;4;0;40;Data;In Vloer;T1;\n");
}

TEST(To16ElementLines, SwitchNormalizesToItsType) {
    struct NormalCase {
        const wchar_t* type;
        const wchar_t* poles;
        const wchar_t* expectPoles;
        const wchar_t* expectMounting;
        bool keepsShield;
        bool keepsLamp;
    };
    // Three poles remain only for "Gewoon"; two remain for "Kruis" as well. A "Kruis" reduced from
    // 3P to 1P loses its shield, while one with 2P keeps it. "Drukknop" drops to one pole but
    // keeps the shield. The thermostat, "Melder" and "Rolluikschakelaar" lose both shield and
    // status lamp, and only "Melder" has its mounting changed.
    const NormalCase cases[] = {
        {L"Kruis", L"3P", L"1P", L"Opbouw", false, true},
        {L"Kruis", L"2P", L"2P", L"Opbouw", true, true},
        {L"Drukknop", L"2P", L"1P", L"Opbouw", true, true},
        {L"Dimmer", L"2P", L"1P", L"Opbouw", false, true},
        {L"Thermostaat", L"2P", L"1P", L"Opbouw", false, false},
        {L"Melder", L"2P", L"1P", L"Inbouw", false, false},
        {L"Rolluikschakelaar", L"2P", L"1P", L"Opbouw", false, false},
        {L"Gewoon", L"3P", L"3P", L"Opbouw", true, true},
    };
    for (const NormalCase& c : cases) {
        Switch s;
        s.SetTypeName(c.type);
        s.SetPoles(c.poles);
        // A new switch already starts as "Inbouw", so the opposite value is set here; otherwise
        // the change made for "Melder" could not be seen.
        s.SetMounting(L"Opbouw");
        s.SetShielded(true);
        s.SetStatusLamp(L"Verklikkerlamp");
        // Normalising comes last because it works on the type and values already set; a pole count
        // or lamp set after it would not be corrected by this call.
        s.NormalizeForType();
        EXPECT_EQ(s.GetPoles(), c.expectPoles) << c.type;
        EXPECT_EQ(s.GetMounting(), c.expectMounting) << c.type;
        EXPECT_EQ(s.IsShielded(), c.keepsShield) << c.type;
        EXPECT_EQ(s.GetStatusLamp().empty(), !c.keepsLamp) << c.type;
    }
    // The starting values of a new switch, which the table above can't show because it overwrites
    // both.
    Switch fresh;
    EXPECT_EQ(fresh.GetMounting(), L"Inbouw");
    EXPECT_EQ(fresh.GetPoles(), L"1P");
}

} // namespace
