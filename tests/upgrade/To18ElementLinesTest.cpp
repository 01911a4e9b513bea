// Version-16 element lines in, version-18 lines out, through the records of
// the step to 18 as a page reads a section: one reused record, a copy kept
// after each line.
#include "upgrade/to18/Accessory.h"
#include "upgrade/to18/Alarm.h"
#include "upgrade/to18/CProtectObject.h"
#include "upgrade/to18/ExternalElement.h"
#include "upgrade/to18/LightPoint.h"
#include "upgrade/to18/Machine.h"
#include "upgrade/to18/Obstruction.h"
#include "upgrade/to18/Omvormer.h"
#include "upgrade/to18/Plug.h"
#include "upgrade/to18/SELVElement.h"
#include "upgrade/to18/SolarPanel.h"
#include "upgrade/to18/Switch.h"
#include "upgrade/to18/Telecom.h"
#include "upgrade/to18/Wall.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <list>
#include <string>
#include <vector>

namespace {

using namespace TranslateTo18;

// Takes each wide character over as one char, which keeps only plain ASCII intact. The case texts
// are ASCII, so failed comparisons print as readable text.
std::string Narrow(std::wstring_view text) {
    return std::string(text.begin(), text.end());
}

// A count of zero or less gives an empty text, as the loop body never runs.
std::wstring Repeat(std::wstring_view text, int times) {
    std::wstring out;
    for (int i = 0; i < times; ++i) {
        out += text;
    }
    return out;
}

// What a section's text becomes: every record read from it, in the new layout.
struct Translated {
    // Everything WriteLine appended, record after record, each record ending in its own line
    // break.
    std::wstring lines;
    // One kind id per kept copy, in the same order as the lines.
    std::vector<std::int32_t> kinds;
    // What was still unread when the loop stopped; empty when the whole section was taken.
    std::wstring rest;
};

// Reads records off the text with one reused record until the text is used
// up or a read takes nothing, then writes the copies.
template <typename Record, typename Read> Translated Through(const std::wstring& section, Read read) {
    // One record serves all lines, so a value that a read leaves alone carries over from the line
    // before. The table relies on this: the unknown light point type "Kroonluchter" reports 420,
    // the kind of the "Aansluitpunt" line read just ahead of it.
    Record scratch;
    std::list<Record> records;
    std::wstring_view text = section;
    while (!text.empty()) {
        // The read advances the view itself, so the length beforehand is the only way to tell
        // whether it took something.
        const std::size_t before = text.size();
        read(scratch, text);
        // Without this stop, text that no read accepts would keep the loop running forever. It
        // comes before the copy is stored, so a read that takes nothing adds no record:
        // "10;20;30;40;" as a construction leaves no lines, no kinds and the full text as rest.
        if (text.size() >= before) {
            break;
        }
        // The copy has to be made here, before the next pass overwrites the reused record.
        records.push_back(scratch);
    }
    Translated out;
    // Writing waits until all reads are done. A copy that still shared data with the reused record
    // would then show the values of a later line, so this order also tests that copies stand on
    // their own.
    for (const Record& record : records) {
        record.WriteLine(out.lines);
        out.kinds.push_back(record.GetKindId());
    }
    // The view points into the caller's section, so the remainder is copied to let the result
    // outlive that string.
    out.rest = std::wstring(text);
    return out;
}

// Adapter for records whose ReadLine needs no preparation between lines. The others have their own
// function below.
template <typename Record> Translated Lines(const std::wstring& section) {
    return Through<Record>(section, [](Record& r, std::wstring_view& text) { r.ReadLine(text); });
}

// Passes false, which reads the line as a component of a box. The flag matters to the kind: the
// same "Voeding" line gives 540 here and 648 through PanelSupplies.
Translated BoxComponents(const std::wstring& section) {
    return Through<ExternalElement>(section,
                                    [](ExternalElement& r, std::wstring_view& text) { r.ReadBoxLine(text, false); });
}

// Passes true, for a supply that belongs to a panel; otherwise the same path as BoxComponents.
Translated PanelSupplies(const std::wstring& section) {
    return Through<ExternalElement>(section,
                                    [](ExternalElement& r, std::wstring_view& text) { r.ReadBoxLine(text, true); });
}

Translated Obstructions(const std::wstring& section) {
    return Through<Obstruction>(section, [](Obstruction& r, std::wstring_view& text) {
        // The reused record may still hold the corners of the line before. They are dropped first,
        // so that a construction without corners, like the second in the "fixed construction"
        // case, is written without any.
        r.ClearPoints();
        r.ReadLine(text);
    });
}

Translated Inverters(const std::wstring& section) {
    return Through<Omvormer>(section, [](Omvormer& r, std::wstring_view& text) {
        // Strings can only be taken off one by one from the end, so this runs until the count is
        // zero. Each line then starts without the strings of the inverter before it; the copy kept
        // earlier is a separate record and must not lose its own.
        while (r.GetStringCount() > 0) {
            r.RemoveLastString();
        }
        r.ReadLine(text);
    });
}

// One row of the table: a version-16 text, the reader to run it through, and what must come out.
struct LineCase {
    const char* name;
    // A std::function lets rows mix instances of the Lines template with plain functions such as
    // Inverters.
    std::function<Translated(const std::wstring&)> translate;
    std::wstring in;
    std::wstring out;
    std::vector<std::int32_t> kinds;
    // Rows that leave this out get an empty text, and so demand that the whole input is taken.
    std::wstring rest;
};

// The ten flags that end a switch line, all off.
const std::wstring kTenFalse = Repeat(L"false;", 10);
// The eighteen fields ahead of the flags. With ten flags a version-16 switch line has 28 fields;
// the empty junction path placed between the two parts makes 29 in the new layout.
const std::wstring kSwitchHead = L"10;20;30;20;0;17;;;1P;Gewoon;Inbouw;;;;;;;;";

// Each row runs alone with a new reused record, so kinds carry over within a row but not between
// rows. Several rows pin rules beyond the added fields: a line cut short is filled up with empty
// fields and false flags, a type can be renamed ("Vast Toestel (Algemeen)" becomes "Algemeen
// Toestel"), numbers are written plainly ("+7" and "08" become 7 and 8), and a flag spelled "TRUE"
// reads as false.
TEST(To18ElementLines, VersionSixteenLinesBecomeVersionEighteenLines) {
    // Lines have no escape for ";", so a separator inside a label moves what follows by one field.
    // In that switch row the input has 29 fields and the read takes 28; the left-over "false;"
    // becomes a second record whose first number reads as 0. In the inverter rows eleven fields
    // lie between the type and the closing flag, and the letters a to v make twice that number.
    // Construction corners run up to the first empty field.
    const std::vector<LineCase> cases{
        // Switches: the junction path goes between the address and the flags.
        {"ordinary switch", Lines<Switch>, kSwitchHead + kTenFalse, kSwitchHead + L";" + kTenFalse + L"\n", {476}},
        {"switch colour slot kept",
         Lines<Switch>,
         L"10;20;30;20;255;-1;A1;3_4_;2P;Wissel;Opbouw;Verklikkerlamp;S1;M;"
         L"T;10A;7_;;true;true;true;true;true;false;false;false;false;true;",
         L"10;20;30;20;255;-1;A1;3_4_;2P;Wissel;Opbouw;Verklikkerlamp;S1;M;T;10A;7_;;;true;true;true;true;true;"
         L"false;false;false;false;true;\n",
         {491}},
        {"thermostat goes on the surface",
         Lines<Switch>,
         L"0;0;0;0;0;3;;;1P;Thermostaat;Inbouw;;;;;;;;false;false;true;true;false;false;false;false;false;false;",
         L"0;0;0;0;0;3;;;1P;Thermostaat;Opbouw;;;;;;;;;" + kTenFalse + L"\n",
         {530}},
        {"switch line cut after its switched-by",
         Lines<Switch>,
         L"0;0;0;0;0;3;;;1P;Gewoon;Inbouw;;;;;;9_;",
         L"0;0;0;0;0;3;;;1P;Gewoon;Inbouw;;;;;;9_;;;" + kTenFalse + L"\n",
         {476}},
        {"a ';' in a switch label shifts the fields",
         Lines<Switch>,
         L"0;0;0;0;0;3;;;1P;Gewoon;Inbouw;;a;b;;;;;;" + kTenFalse,
         L"0;0;0;0;0;3;;;1P;Gewoon;Inbouw;;a;b;;;;;;" + kTenFalse + L"\n0;0;0;0;0;0;;;;;;;;;;;;;;" + kTenFalse + L"\n",
         {476, 476}},
        // External components: the two junction paths at the end.
        {"general component renamed",
         BoxComponents,
         L"5;6;7;8;Component (Algemeen);A1;10A;lbl;16A;2P;KNX;3_;4_;",
         L"5;6;7;8;Algemeen Component;A1;10A;lbl;16A;2P;KNX;3_;4_;;;\n",
         {533}},
        {"externally controlled dimmer",
         BoxComponents,
         L"5;6;7;8;Dimmer Ext. Stuurking;A1;10A;;16A;2P;;;;",
         L"5;6;7;8;Dimmer Ext. Stuurking;A1;10A;;;1P;;;;;;\n",
         {637}},
        {"supply of a box and of a panel",
         BoxComponents,
         L"0;0;1;2;Voeding;;;;;;;;;",
         L"0;0;1;2;Voeding;;;;;;;;;;;\n",
         {540}},
        {"supply of a panel", PanelSupplies, L"0;0;1;2;Voeding;;;;;;;;;", L"0;0;1;2;Voeding;;;;;;;;;;;\n", {648}},
        {"component line of four numbers", BoxComponents, L"1;2;3;4;", L"1;2;3;4;;;;;;;;;;;;\n", {533}},
        // Plan symbols.
        {"socket outlet",
         Lines<Plug>,
         L"0;0;10;0;2;0;8;A1;Stopcontact;Inbouw;Standaard;Contactdoos;lbl;5_;true;true;false;false;false;false;true;"
         L"false;false;false;false;",
         L"0;0;10;0;2;0;8;A1;Stopcontact;Inbouw;Standaard;Contactdoos;lbl;5_;;true;true;false;false;false;false;"
         L"true;false;false;false;false;\n",
         {406}},
        {"junction box loses its control flags",
         Lines<Plug>,
         L"0;0;10;0;1;7;8;;;Inbouw;Standaard;Verbindingsdoos;;;true;true;false;false;false;true;true;true;true;true;"
         L"false;",
         L"0;0;10;0;1;7;8;;;Inbouw;Standaard;Verbindingsdoos;;;;true;true;false;false;false;" + Repeat(L"false;", 6) +
             L"\n",
         {475}},
        {"USB socket keeps its control flags",
         Lines<Plug>,
         L"0;0;10;0;1;0;8;;;Inbouw;Standaard;USB;;;false;false;false;false;false;false;false;false;true;false;false;",
         L"0;0;10;0;1;0;8;;;Inbouw;Standaard;USB;;;;false;false;false;false;false;false;false;false;true;false;"
         L"false;\n",
         {523}},
        {"emergency light on a safety circuit",
         Lines<LightPoint>,
         L"0;0;10;0;1;0;4;Nood;B1;;;false;true;false;false;false;false;false;false;",
         L"0;0;10;0;1;0;4;Nood;B1;;;;false;true;false;false;false;false;false;false;\n",
         {422}},
        {"a light point of no known type takes the kind before it",
         Lines<LightPoint>,
         L"0;0;0;0;3;0;1;Aansluitpunt;;;;true;false;false;false;false;false;false;false;"
         L"0;0;0;0;2;0;2;Kroonluchter;;;;false;false;false;false;false;false;false;true;"
         L"0;0;0;0;2;0;3;TL;;;;false;false;false;false;false;false;false;false;",
         L"0;0;0;0;3;0;1;Aansluitpunt;;;;;true;false;false;false;false;false;false;false;\n"
         L"0;0;0;0;1;0;2;Kroonluchter;;;;;true;false;false;false;false;false;false;true;\n"
         L"0;0;0;0;2;0;3;TL;;;;;false;false;false;false;false;false;false;false;\n",
         {420, 420, 414}},
        {"general appliance renamed",
         Lines<Machine>,
         L"0;0;10;0;2;0;6;Vast Toestel (Algemeen);A2;;;3_;",
         L"0;0;10;0;2;0;6;Algemeen Toestel;A2;;;3_;;\n",
         {449}},
        {"refrigerator",
         Lines<Machine>,
         L"0;0;10;0;-1;0;6;Koelkast;A2;150W;K;;",
         L"0;0;10;0;-1;0;6;Koelkast;A2;150W;K;;;\n",
         {458}},
        {"telecom outlet",
         Lines<Telecom>,
         L"100;200;130;200;0;57;UTP;Standaard;T1;",
         L"100;200;130;200;0;57;UTP;Standaard;T1;\n",
         {521}},
        {"telecom line cut after its mounting height",
         Lines<Telecom>,
         L"100;200;130;200;3;-1;UTP;In Vloer;",
         L"100;200;130;200;3;-1;UTP;In Vloer;;\n",
         {521}},
        {"solar panel",
         Lines<SolarPanel>,
         L"1;2;3;4;5;6;+7;08;9;10;0;11;A1;INV1;3_;",
         L"1;2;3;4;5;6;7;8;9;10;0;11;A1;INV1;3_;\n",
         {-8}},
        {"solar panel cut after its numbers",
         Lines<SolarPanel>,
         L"1;2;3;4;5;6;7;8;9;10;0;11;",
         L"1;2;3;4;5;6;7;8;9;10;0;11;;;;\n",
         {-8}},
        {"general alarm renamed",
         Lines<Alarm>,
         L"0;0;10;0;0;6;Component (Algemeen);A1;lbl;m;mo;ct;exp;addr;opt;inv;ws;bp;",
         L"0;0;10;0;0;6;Algemeen Alarm;A1;lbl;m;mo;ct;exp;addr;opt;inv;ws;bp;;;\n",
         {755}},
        {"smoke detector",
         Lines<Alarm>,
         L"0;0;10;0;4;6;Detector;A1;;;;;;;Rook;;;;",
         L"0;0;10;0;4;6;Detector;A1;;;;;;;Rook;;;;;;\n",
         {745}},
        {"kWh meter",
         Lines<Accessory>,
         L"100;50;140;50;0;12;kWh Teller;A1;KWH1;;;;;;;",
         L"100;50;140;50;0;12;kWh Teller;A1;KWH1;;;;;;;;\n",
         {534}},
        {"a siren of no known option takes the kind before it",
         Lines<Accessory>,
         L"0;0;0;0;0;1;Deurbel;;;;;;;;;0;0;0;0;0;2;Sirene;;;;;;;;;0;0;0;0;0;3;Deurbel ;;Tellerkast;;;;;;;",
         L"0;0;0;0;0;1;Deurbel;;;;;;;;;;\n0;0;0;0;0;2;Sirene;;;;;;;;;;\n0;0;0;0;0;3;Deurbel ;;Tellerkast;;;;;;;;\n",
         {524, 524, 531}},
        {"inverter",
         Inverters,
         L"10;20;60;20;0;42;K1;O1;5;SN7;;;;;;Omvormer;25;6;Solar;1;;;;;;;;false;",
         L"10;20;60;20;0;42;K1;O1;5;SN7;;;;;;Omvormer;;25;6;Solar;1;;;;;;;;false;\n",
         {613}},
        {"inverter without strings",
         Inverters,
         L"10;20;60;20;5;42;;;;;;;;;;Centrale;true;",
         L"10;20;60;20;5;42;;;;;;;;;;Centrale;;true;\n",
         {836}},
        {"inverters keep their own strings",
         Inverters,
         L"0;0;0;0;0;1;;;;;;;;;;Omvormer;a;b;c;d;e;f;g;h;i;j;k;l;m;n;o;p;q;r;s;t;u;v;true;"
         L"0;0;0;0;0;2;;;;;;;;;;Omvormer;false;",
         L"0;0;0;0;0;1;;;;;;;;;;Omvormer;;a;b;c;d;e;f;g;h;i;j;k;l;m;n;o;p;q;r;s;t;u;v;true;\n"
         L"0;0;0;0;0;2;;;;;;;;;;Omvormer;;false;\n",
         {613, 613}},
        // Box components.
        {"protection device gains an empty last field",
         Lines<CProtectObject>,
         L"Verliesstroomschakelaar;10;20;5;A:;40A;2P;A;;30mA;;Ja;;;;;Ja;;;D1;3;C;;;;;;;",
         L"Verliesstroomschakelaar;10;20;5;A:;40A;2P;A;;30mA;;Ja;;;;;Ja;;;D1;3;C;;;;;;;;\n",
         {430}},
        {"protection device line cut after its designation",
         Lines<CProtectObject>,
         L";1;2;3;A:1 ;",
         L";1;2;3;A:1 ;" + Repeat(L";", 24) + L"\n",
         {431}},
        {"home-automation module",
         Lines<SELVElement>,
         L"40;60;9;9_10_;Relaismodule;D1:1;;;;20;KNX;Spanningsloos;;;;X;;",
         L"40;60;9;9_10_;Relaismodule;D1:1;;;;20;KNX;Spanningsloos;;;;;;;\n",
         {653}},
        {"module with a 230 V input keeps its supply",
         Lines<SELVElement>,
         L"40;60;9;9_;Inputmodule;D1:2;;;;;;230V;;;;X;V;",
         L"40;60;9;9_;Inputmodule;D1:2;;;;;;230V;;;;;X;V;\n",
         {656}},
        {"general module renamed, and a module of no known type after it",
         Lines<SELVElement>,
         L"1;2;3;;Module (Algemeen);;;;;;;;;;;;;1;2;4;;Algemeen Module;;;;;;;;;;;;;",
         L"1;2;3;;Algemeen Module;;;;;;;;;;;;;;\n1;2;4;;Algemeen Module;;;;;;;;;;;;;;\n",
         {811, 811}},
        // Floor-plan elements.
        {"straight and round walls",
         Lines<Wall>,
         L"0;0;0;0;200;0;3;true;0;75;0;0;150;0;4;TRUE;",
         L"0;0;0;0;200;0;3;true;\n0;75;0;0;150;0;4;false;\n",
         {-1, -2}},
        {"fixed construction",
         Obstructions,
         L"0;0;500;0;500;300;0;300;;Gebouw;0;3;12;;;-1;0;7;",
         L"0;0;500;0;500;300;0;300;;Gebouw;0;3;12;\n;;-1;0;7;\n",
         {-6, -6}},
        // Corners the text never closes make no unnamed building: nothing is taken.
        {"corners the text never closes", Obstructions, L"10;20;30;40;", L"", {}, L"10;20;30;40;"},
        {"a corner cut short", Obstructions, L"10;20;30;", L"", {}, L"10;20;30;"},
        {"fitting", Lines<CQuorvantelixDraw>, L"10;20;110;20;7;true;", L"10;20;110;20;7;true;\n", {-1000}},
    };
    for (const LineCase& c : cases) {
        // Puts the row's name into each failure message, since all rows fail on the same source
        // lines.
        SCOPED_TRACE(c.name);
        const Translated out = c.translate(c.in);
        // EXPECT rather than ASSERT, so one broken row still shows its lines, kinds and rest, and
        // the rows after it still run.
        EXPECT_EQ(Narrow(c.out), Narrow(out.lines));
        EXPECT_EQ(c.kinds, out.kinds);
        EXPECT_EQ(Narrow(c.rest), Narrow(out.rest));
    }
}

// A field counts only once its ";" is there. "12abc" has none, so the first read takes nothing,
// Through stops and the text comes back whole. The wall at the end shows the partial form: seven
// closed numbers are taken, and "false" without its separator remains because the second read
// cannot take it.
TEST(To18ElementLines, ARestWithoutSeparatorIsNeverTaken) {
    const std::wstring rest = L"12abc";
    EXPECT_EQ(rest, Lines<Switch>(rest).rest);
    EXPECT_EQ(rest, Lines<Plug>(rest).rest);
    EXPECT_EQ(rest, Lines<LightPoint>(rest).rest);
    EXPECT_EQ(rest, Lines<Machine>(rest).rest);
    EXPECT_EQ(rest, Lines<Telecom>(rest).rest);
    EXPECT_EQ(rest, Lines<SolarPanel>(rest).rest);
    EXPECT_EQ(rest, Lines<Alarm>(rest).rest);
    EXPECT_EQ(rest, Lines<Accessory>(rest).rest);
    EXPECT_EQ(rest, Inverters(rest).rest);
    EXPECT_EQ(rest, Lines<CProtectObject>(rest).rest);
    EXPECT_EQ(rest, BoxComponents(rest).rest);
    EXPECT_EQ(rest, Lines<SELVElement>(rest).rest);
    EXPECT_EQ(rest, Lines<Wall>(rest).rest);
    EXPECT_EQ(rest, Obstructions(rest).rest);
    // A last line without its final ";" is read up to its last field; the rest stays.
    EXPECT_EQ(L"false", Lines<Wall>(L"0;0;0;0;1;1;3;false").rest);
}

TEST(To18ElementLines, InverterStringsThatNeverEndAreDamaged) {
    Omvormer inverter;
    // After the type come only three fields, and the text ends without the true or false that
    // closes the strings.
    std::wstring_view text = L"0;0;0;0;0;1;;;;;;;;;;Omvormer;25;6;Solar;";
    inverter.ReadLine(text);
    // The read reports no failure through the text, as the next check shows it fully used up. A
    // caller has to ask StringsEnded to tell a damaged line from a whole one.
    EXPECT_FALSE(inverter.StringsEnded());
    EXPECT_TRUE(text.empty());
    // The unfinished string is still kept and counted.
    EXPECT_EQ(1, inverter.GetStringCount());
    std::wstring_view whole = L"0;0;0;0;0;1;;;;;;;;;;Omvormer;false;";
    // Reads into the same record without clearing it: the result must describe the latest line and
    // not stay false after a damaged one.
    inverter.ReadLine(whole);
    EXPECT_TRUE(inverter.StringsEnded());
}

// The number of fields every record writes, fresh from its constructor.
TEST(To18ElementLines, FreshRecordsWriteTheirFieldCounts) {
    // Counts separators, which equals the number of fields because each field is closed by its own
    // ";". The generic parameter lets one lambda take all the record types.
    auto fields = [](const auto& record) {
        std::wstring line;
        record.WriteLine(line);
        // Calling back on an empty string is undefined, so this relies on WriteLine always
        // appending at least the line break.
        EXPECT_EQ(L'\n', line.back());
        return std::count(line.begin(), line.end(), L';');
    };
    EXPECT_EQ(29, fields(Switch()));
    // Thirteen fields in version 16 plus the two junction paths at the end.
    EXPECT_EQ(15, fields(ExternalElement()));
    EXPECT_EQ(26, fields(Plug()));
    EXPECT_EQ(20, fields(LightPoint()));
    EXPECT_EQ(13, fields(Machine()));
    EXPECT_EQ(9, fields(Telecom()));
    EXPECT_EQ(15, fields(SolarPanel()));
    EXPECT_EQ(20, fields(Alarm()));
    EXPECT_EQ(16, fields(Accessory()));
    EXPECT_EQ(29, fields(CProtectObject()));
    EXPECT_EQ(18, fields(SELVElement()));
    EXPECT_EQ(8, fields(Wall()));
    // The count for a construction without corners: the empty field that closes the corners, the
    // name and three numbers. Each corner adds two, so the four-corner "Gebouw" line has 13.
    EXPECT_EQ(5, fields(Obstruction()));
    // The count for an inverter without strings; a line grows with the strings it holds.
    EXPECT_EQ(18, fields(Omvormer()));
    EXPECT_EQ(6, fields(CQuorvantelixDraw()));

    std::wstring line;
    Switch().WriteLine(line);
    // Pins the constructor values that fill up a cut line: id -1, "1P", "Inbouw", and all ten
    // flags off.
    EXPECT_EQ(L"0;0;0;0;0;-1;;;1P;;Inbouw;;;;;;;;;" + kTenFalse + L"\n", line);
    // WriteLine appends, so the buffer must be emptied before the next record or the comparison
    // would see both lines.
    line.clear();
    Plug().WriteLine(line);
    // Unlike the other flags, the first two start as true here.
    EXPECT_EQ(L"0;0;0;0;1;0;-1;;;Inbouw;Standaard;Contactdoos;;;;true;true;" + Repeat(L"false;", 9) + L"\n", line);
    line.clear();
    LightPoint().WriteLine(line);
    EXPECT_EQ(L"0;0;0;0;1;0;-1;;;;;;" + Repeat(L"false;", 8) + L"\n", line);
    line.clear();
    Machine().WriteLine(line);
    // The fifth number starts at -1 here, where the plug and the light point start at 1.
    EXPECT_EQ(L"0;0;0;0;-1;0;-1;;;;;;;\n", line);
    line.clear();
    Omvormer().WriteLine(line);
    EXPECT_EQ(L"0;0;0;0;0;-1;;;;;;;;;;Omvormer;;true;\n", line);
    line.clear();
    CQuorvantelixDraw text;
    std::wstring_view record = L"5;5;105;5;12;1;44;Hallo;";
    // The text form has eight fields, against six for the plain form counted above, and goes
    // through its own pair of methods. Reading and writing must give the same line back.
    text.ReadTextLine(record);
    text.WriteTextLine(line);
    EXPECT_EQ(L"5;5;105;5;12;1;44;Hallo;\n", line);
}

} // namespace
