/*
 * Reads version-18 lines of the symbols on a situation page and compares what the records write
 * with the expected lines of the step to 26. Plain records take a fixed number of fields and pay
 * no heed to line ends; alarms, accessories and inverters also get the section, since their length
 * varies. In the round trips one record reads all lines of a table row, so what an earlier line
 * left in it can affect a later one, and some rows depend on that. Separate reads check the kind
 * number that a type name leads to.
 */
#include "upgrade/to26/Accessory.h"
#include "upgrade/to26/Alarm.h"
#include "upgrade/to26/LightPoint.h"
#include "upgrade/to26/Machine.h"
#include "upgrade/to26/Omvormer.h"
#include "upgrade/to26/Plug.h"
#include "upgrade/to26/SolarPanel.h"
#include "upgrade/to26/Telecom.h"

#include "To26RecordTables.h"

#include <gtest/gtest.h>

using namespace to26_testing;

TEST(To26PlanSymbolRecords, CarryTheVersion18LinesOverInTheirPlainForm) {
    struct Case {
        const char* name;
        // A plain function pointer lets one table mix record types: each RoundTripPlain instance
        // has this same signature, whatever record it creates inside.
        std::vector<std::string> (*roundTrip)(const std::vector<std::string>&);
        std::vector<std::string> in;
        std::vector<std::string> out;
    };
    // Fifteen fields and then eleven flags; the twelfth field, Contactdoos here and
    // Verbindingsdoos below, is the one that differs by type.
    const std::string plug = "1;2;3;4;1;0;5;A:1;Contactdoos;Inbouw;Standaard;Contactdoos;L;7_;8_;true;true;false;false;"
                             "false;false;false;false;false;false;false;";
    const std::string junctionBox = "1;2;3;4;1;0;6;A:1;Contactdoos;Inbouw;Standaard;Verbindingsdoos;L;;;true;true;"
                                    "false;false;false;false;false;false;true;false;false;";
    const std::string light = "1;2;3;4;3;0;5;Aansluitpunt;A:1;L;7_;;true;true;false;false;false;false;false;true;";
    // The light point's first two flags follow from its type, not from the line: Aansluitpunt
    // turns true;true into true;false, and Wand clears both and sets the fifth field to 1. An
    // appliance takes 13 fields, so the extra "X;" becomes the first number of the next record,
    // read as 0, and pushes "6" into the place of the type. The one ";" then left over yields a
    // third, empty record. Telecom and solar lines that run out get empty texts.
    const Case cases[] = {
        {"a socket outlet", RoundTripPlain<TranslateTo26::Plug>, {plug, junctionBox}, {plug, junctionBox}},
        {"numbers and flags of a socket outlet",
         RoundTripPlain<TranslateTo26::Plug>,
         {" +1;02;3x;4;1;0;5;A:1;;;;;;;;trueish;TRUE;;;;;;;;;;"},
         {"1;2;3;4;1;0;5;A:1;;;;;;;;true;false;false;false;false;false;false;false;false;false;false;"}},
        {"the kind flags of a light point come from its kind",
         RoundTripPlain<TranslateTo26::LightPoint>,
         {light, "1;2;3;4;3;0;6;Wand;A:1;L;;;true;true;false;false;false;false;false;false;"},
         {"1;2;3;4;3;0;5;Aansluitpunt;A:1;L;7_;;true;false;false;false;false;false;false;true;",
          "1;2;3;4;1;0;6;Wand;A:1;L;;;false;false;false;false;false;false;false;false;"}},
        {"an appliance",
         RoundTripPlain<TranslateTo26::Machine>,
         {"1;2;3;4;3;0;5;Boiler;A:1;2 kW;L;7_;;"},
         {"1;2;3;4;3;0;5;Boiler;A:1;2 kW;L;7_;;"}},
        {"an appliance with a field too many shifts the records after it",
         RoundTripPlain<TranslateTo26::Machine>,
         {"1;2;3;4;3;0;5;Boiler;A:1;2 kW;L;7_;;X;", "1;2;3;4;3;0;6;Pomp;A:1;;L;;;"},
         {"1;2;3;4;3;0;5;Boiler;A:1;2 kW;L;7_;;", "0;1;2;3;4;3;0;6;Pomp;A:1;;L;;", "0;0;0;0;0;0;0;;;;;;;"}},
        {"a telecom outlet",
         RoundTripPlain<TranslateTo26::Telecom>,
         {"100;200;130;200;0;57;UTP;Standaard;Keuken;", "007;+7;;0;0;-1;Coax;In Vloer;;"},
         {"100;200;130;200;0;57;UTP;Standaard;Keuken;", "7;7;0;0;0;-1;Coax;In Vloer;;"}},
        {"a last telecom outlet ending after its mounting height",
         RoundTripPlain<TranslateTo26::Telecom>,
         {"100;200;130;200;0;57;UTP;Standaard;"},
         {"100;200;130;200;0;57;UTP;Standaard;;"}},
        {"a solar panel",
         RoundTripPlain<TranslateTo26::SolarPanel>,
         {"0;0;100;0;100;50;0;50;50;25;0;8;PV:1;String 1;9_;", "1;2;3;4;5;6;7;8;9;10;0;9;"},
         {"0;0;100;0;100;50;0;50;50;25;0;8;PV:1;String 1;9_;", "1;2;3;4;5;6;7;8;9;10;0;9;;;;"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.roundTrip(c.in), c.out);
    }
}

TEST(To26PlanSymbolRecords, ReadTheirKinds) {
    // The record comes in by value, so each call reads into a fresh one and no kind is carried
    // over from the call before.
    auto kindOf = [](auto record, const std::string& line) {
        std::wstring text = Wide(line);
        std::wstring_view rest = text;
        record.ReadLine(rest);
        return record.GetKindId();
    };
    // The kind comes from the twelfth field, and the line may stop before its last flags.
    EXPECT_EQ(kindOf(TranslateTo26::Plug(), "1;2;3;4;1;0;5;;;;;USB;;;;false;false;false;false;false;"), 523);
    EXPECT_EQ(kindOf(TranslateTo26::Machine(), "1;2;3;4;3;0;5;Pomp;;;;;;"), 617);
    EXPECT_EQ(kindOf(TranslateTo26::Telecom(), "1;2;3;4;0;5;UTP;;;"), 521);
    // The three texts at the end are empty here, so -8 does not depend on them.
    EXPECT_EQ(kindOf(TranslateTo26::SolarPanel(), "1;2;3;4;5;6;7;8;9;10;0;9;;;;"), -8);
    // Junction boxes keep their control flags at this step.
    TranslateTo26::Plug box;
    std::wstring text =
        L"1;2;3;4;1;0;5;;;;;Verbindingsdoos;;;;true;true;false;false;false;false;false;false;true;false;"
        L"false;";
    std::wstring_view rest = text;
    box.ReadLine(rest);
    EXPECT_EQ(box.GetKindId(), 475);
    EXPECT_TRUE(box.HasDetectionControl());
}

namespace {

// A version-18 alarm record: twenty fields.
std::string Alarm18(const std::string& type, const std::string& option, const std::string& text4,
                    const std::string& id = "5") {
    // The fourth text is field 13 and the option field 15, with five empty fields behind it. A
    // serial number added to the result, such as "SN5;", is therefore field 21.
    return "1;2;3;4;0;" + id + ";" + type + ";A:1;L;Merk;Model;Kabel;" + text4 + ";Adres;" + option + ";;;;;;";
}

} // namespace

TEST(To26AlarmRecord, TakesTheSerialNumberFromItsOwnLineOrItsFourthText) {
    struct Case {
        const char* name;
        std::vector<std::string> in;
        std::vector<std::string> out;
    };
    // A line of 20 fields has no serial number, and a Brandcentrale then moves its fourth text
    // there, leaving field 13 empty. A line of 21 fields keeps both texts. Where a line ends must
    // come from the section: the "1" that starts the next record could otherwise pass for a serial
    // number. The last row needs its order, because the camera finds no kind of its own and is
    // treated by the one the Brandcentrale left in the shared record.
    const Case cases[] = {
        {"a control panel's fourth text becomes its serial number",
         {Alarm18("Brandcentrale", "", "SN1")},
         {Alarm18("Brandcentrale", "", "") + "SN1;"}},
        {"a detector keeps its fourth text",
         {Alarm18("Detector", "Rook", "2030")},
         {Alarm18("Detector", "Rook", "2030") + ";"}},
        {"records with serial numbers keep them, and their fourth texts",
         {Alarm18("Alarmcentrale", "", "X", "5") + "SN5;", Alarm18("Batterij", "", "Y", "-1") + "SN6;",
          Alarm18("Herhalingsbord", "", "Z", "7") + "SN7;"},
         {Alarm18("Alarmcentrale", "", "X", "5") + "SN5;", Alarm18("Batterij", "", "Y", "-1") + "SN6;",
          Alarm18("Herhalingsbord", "", "Z", "7") + "SN7;"}},
        {"a record of twenty fields before one typed with digits",
         {Alarm18("Sirene", "Met Flikkerlicht", "90 dB"), Alarm18("1234", "", "", "6")},
         {Alarm18("Sirene", "Met Flikkerlicht", "90 dB") + ";", Alarm18("1234", "", "", "6") + ";"}},
        {"a camera without option keeps the kind before it, and so the rule",
         {Alarm18("Brandcentrale", "", "SN1"), Alarm18("Camera", "", "T4", "6")},
         {Alarm18("Brandcentrale", "", "") + "SN1;", Alarm18("Camera", "", "", "6") + "T4;"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::string> written = RoundTrip<TranslateTo26::Alarm>(c.in);
        EXPECT_EQ(written, c.out);
        for (const std::string& line : written) {
            // Twenty fields and the serial number, which is written even when empty.
            EXPECT_EQ(FieldCount(line), 21u);
        }
    }
}

namespace {

// A version-18 accessory record: sixteen fields.
std::string Accessory18(const std::string& type, const std::string& circuit, const std::string& switchedBy,
                        const std::string& id = "5") {
    // The circuit is field 8 and the switched-by text field 15. The optional tail of three texts
    // would follow "9_;".
    return "1;2;3;4;0;" + id + ";" + type + ";" + circuit + ";L;C;3kW;3F;;Naam;" + switchedBy + ";9_;";
}

} // namespace

TEST(To26AccessoryRecord, TakesItsTailFromItsOwnLine) {
    struct Case {
        const char* name;
        std::vector<std::string> in;
        std::vector<std::string> out;
    };
    // The tail is taken only from the record's own line. In the third row the next line starts
    // with "1;2;3;", which would fit as a tail, yet the first record still gets three empty
    // fields. In the last row the circuit is empty: Deurbel loses its "7_", while Transfo,
    // Tellerkast and kWh Teller keep it. The "9_" after it stays in each case.
    const Case cases[] = {
        {"version-18 records get an empty tail",
         {Accessory18("Deurbel", "A:1", "7_"), Accessory18("Klok", "A:1", "", "6")},
         {Accessory18("Deurbel", "A:1", "7_") + ";;;", Accessory18("Klok", "A:1", "", "6") + ";;;"}},
        {"a tail at the end and in the middle",
         {Accessory18("Deurbel", "A:1", "") + "SN;Merk;Model;", Accessory18("Klok", "A:1", "", "6") + "S2;M2;T2;",
          Accessory18("Slot", "A:1", "", "-1")},
         {Accessory18("Deurbel", "A:1", "") + "SN;Merk;Model;", Accessory18("Klok", "A:1", "", "6") + "S2;M2;T2;",
          Accessory18("Slot", "A:1", "", "-1") + ";;;"}},
        {"a record without tail before one of digits and signs",
         {Accessory18("Deurbel", "A:1", ""), "1;2;3;4;5;6;7;8;9;10;11;12;13;14;15;16;"},
         {Accessory18("Deurbel", "A:1", "") + ";;;", "1;2;3;4;5;6;7;8;9;10;11;12;13;14;15;16;;;;"}},
        {"a switched-by text without a circuit is emptied, but a feeding one kept",
         {Accessory18("Deurbel", "", "7_"), Accessory18("Transfo", "", "7_", "6"),
          Accessory18("Tellerkast", "", "7_", "7"), Accessory18("kWh Teller", "", "7_", "8")},
         {Accessory18("Deurbel", "", "") + ";;;", Accessory18("Transfo", "", "7_", "6") + ";;;",
          Accessory18("Tellerkast", "", "7_", "7") + ";;;", Accessory18("kWh Teller", "", "7_", "8") + ";;;"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::string> written = RoundTrip<TranslateTo26::Accessory>(c.in);
        EXPECT_EQ(written, c.out);
        for (const std::string& line : written) {
            EXPECT_EQ(FieldCount(line), 19u);
        }
    }
}

namespace {

// Sixteen fields, closed by their own ";". One more field, empty in these lines, comes before the
// first string or the flag.
const std::string kInverterHead = "10;20;60;20;0;42;A:1;L;5kVA;SN;Merk;Model;3_;6;VOB;Omvormer;";
// Eleven values follow the leading ";", and the last has no ";" of its own: the next string or the
// ";false;" supplies it. So strings can be chained, but a line has to close the last one.
const std::string kString1 = ";100;4;XVB;10;400;S1;Ja;Merk;P1;6;VOB";
const std::string kString2 = ";50;6;Solar;8;300;S2;Neen;M2;P2;;";

} // namespace

TEST(To26InverterRecord, ReadsItsStringsUpToTheEarthedFlag) {
    struct Case {
        const char* name;
        std::vector<std::string> in;
        std::vector<std::string> out;
    };
    // A field starting with "true" or "false" stands where a next string would begin and ends the
    // list, which is why "trueish;" is read as the flag. In the last row the line ends after its
    // string: the flag becomes false, and the inverter on the next line is still read whole.
    const Case cases[] = {
        {"no strings", {kInverterHead + ";true;"}, {kInverterHead + ";true;"}},
        {"two strings, then one inverter without",
         {kInverterHead + kString1 + kString2 + ";false;", "1;2;3;4;0;43;;;;;;;;;;Gelijkrichter/Omvormer;;trueish;"},
         {kInverterHead + kString1 + kString2 + ";false;", "1;2;3;4;0;43;;;;;;;;;;Gelijkrichter/Omvormer;;true;"}},
        {"a line that runs out before its flag ends its strings there",
         {kInverterHead + kString1 + ";", kInverterHead + ";true;"},
         {kInverterHead + kString1 + ";false;", kInverterHead + ";true;"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TranslateTo26::Omvormer record;
        const std::vector<std::string> written = RoundTrip(
            c.in, record, [](TranslateTo26::Omvormer& r, std::wstring_view& rest, const TranslateTo26::SectionText& s) {
                // As the page does: each inverter starts without the strings before.
                while (r.GetStringCount() > 0) {
                    r.RemoveLastString();
                }
                r.ReadLine(rest, s);
            });
        EXPECT_EQ(written, c.out);
    }
    TranslateTo26::Omvormer record;
    std::wstring text = Wide(kInverterHead + kString1 + kString2 + ";false;");
    std::wstring_view rest = text;
    record.ReadLine(rest);
    EXPECT_TRUE(rest.empty());
    EXPECT_EQ(record.GetStringCount(), 2);
    EXPECT_EQ(record.GetKindId(), 613);
    EXPECT_FALSE(record.IsEarthed());
    // Each string has its own earthed text, apart from the inverter's flag at the end of the line.
    EXPECT_EQ(record.GetString(2).earthed, L"Neen");
    EXPECT_EQ(record.GetString(1).cableType, L"XVB");
    // Strings count from 1, and asking for one past the end gives an empty string record instead
    // of failing.
    EXPECT_EQ(record.GetString(3).cableType, L"");
    TranslateTo26::Omvormer copy(record);
    // The copy must own its strings: taking one from it leaves both in the original.
    copy.RemoveLastString();
    EXPECT_EQ(record.GetStringCount(), 2);
}
