/*
 * Tests how the step to 26 reads and writes protection devices from version-21 lines and modules
 * from version-18 lines. Device and Module build an old line; the round-trip tests send such lines
 * through RoundTrip and compare what comes back with the old line plus the fields the step adds.
 * The other tests read a widened line with ReadLine, or fill a record through its setters, and
 * then ask the record itself. The module test on kinds by type name uses one record for its whole
 * table and depends on the order of its rows; the other record tests make a new record per row.
 */
#include "upgrade/to26/CProtectObject.h"
#include "upgrade/to26/SELVElement.h"

#include "To26RecordTables.h"

#include "project/CharacterSets.h"

#include <gtest/gtest.h>

using namespace to26_testing;

namespace {

// A version-21 protection-device line: 25 fields, with the type and poles given.
std::string Device(const std::string& type, const std::string& poles, const std::string& id = "17") {
    // The poles are field 7 and the id is field 4. The last two ";" are the empty fields 24 and
    // 25: with one of them missing, the first field of a block behind the device would be read as
    // a field of the device.
    return type + ";120;60;" + id + ";A:1;40A;" + poles +
           ";A;;30mA;2,5;Ja;3;In Buis In Muur;XVB;Q1;6;C;;12;L1;M1;Cca;;;";
}

// What the step adds to a device outside every design.
std::string NoDesign(const std::string& width) {
    // Seven fields: an empty design name, two numbers of -1, the width, the fixed description and
    // two empty fields. With the 25 of Device they make the 32 that the test counts. The leading
    // ";" ends the empty name and has to stay.
    return ";-1;-1;" + width + ";QuorvantelixNone;;;";
}

} // namespace

// A block behind a device is optional, so what follows the 25 fields may be a block, the next
// device or the end of the section. The rows go through these neighbours; the expected line is the
// old one plus what the step appends.
TEST(To26ProtectionRecord, ReadsTheVersion21LineAndWritesTheCurrentOne) {
    struct Case {
        const char* name;
        std::vector<std::string> in;
        std::vector<std::string> out;
    };
    // Shared by the rows whose result hangs on the block or the neighbour. Its 2P gives width 2
    // when no block follows, while a block's own width, 3 here, stands as it is.
    const std::string rcd = Device("Verliesstroomschakelaar", "2P");
    const Case cases[] = {
        {"the width follows the poles", {rcd}, {rcd + NoDesign("2")}},
        {"poles no rule knows leave width 1",
         {Device("Verliesstroomschakelaar", "1P+N")},
         {Device("Verliesstroomschakelaar", "1P+N") + NoDesign("1")}},
        {"a block at the section's end is read", {rcd + "Kast 1;2;5;3;"}, {rcd + "Kast 1;2;5;3;QuorvantelixNone;;;"}},
        {"a block in the middle, and the device after it outside every design",
         {rcd + "Kast 1;2;05;3;", Device("Automatische Schakelaar", "3P", "18")},
         // The second device's poles meet the first one's row: its width stays, then 1.
         {rcd + "Kast 1;2;5;3;QuorvantelixNone;;;", Device("Automatische Schakelaar", "3P", "18") + NoDesign("1")}},
        {"a device without a block before one of an unknown type",
         {rcd, Device("Differentieelschakelaar", "4P", "18"), Device("", "1P", "19")},
         {rcd + NoDesign("2"), Device("Differentieelschakelaar", "4P", "18") + NoDesign("4"),
          Device("", "1P", "19") + NoDesign("1")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::string> written = RoundTrip<TranslateTo26::CProtectObject>(c.in);
        EXPECT_EQ(written, c.out);
        for (const std::string& line : written) {
            // 25 fields read plus 7: a block brings four of its own, and the fixed description and
            // two empty fields follow it. The count would also catch a ";" lost in both the
            // written and the expected text.
            EXPECT_EQ(FieldCount(line), 32u);
        }
    }
}

// The line has all 32 fields, so that the fixed texts have something to replace: "Beschrijving",
// "2" and "1,5" stand in the line and must be gone from the record after the read.
TEST(To26ProtectionRecord, TakesItsKindAndFixedTextsWhateverTheLineHolds) {
    struct Case {
        const char* type;
        std::int32_t kind;
    };
    // Names are compared whole and with their case: "automatische schakelaar" gives 431, as the
    // empty name does, and not the 432 of the capitalised name.
    for (const Case& c : {Case{"Automatische Schakelaar", 432}, Case{"Verliesstroomschakelaar", 430},
                          Case{"Overspanningsbeveiliging", 706}, Case{"Smeltzekering", 431}, Case{"", 431},
                          Case{"automatische schakelaar", 431}}) {
        SCOPED_TRACE(c.type);
        std::wstring line = Wide(Device(c.type, "1P") + "Kast;1;1;1;Beschrijving;2;1,5;");
        // The view points into line, which therefore has to outlive the read.
        std::wstring_view rest = line;
        TranslateTo26::CProtectObject device;
        device.ReadLine(rest);
        EXPECT_EQ(device.GetKindId(), c.kind);
        EXPECT_EQ(device.GetCircuitDescription(), L"QuorvantelixNone");
        EXPECT_EQ(device.GetAuxConductorCount(), L"");
        EXPECT_EQ(device.GetAuxConductorSection(), L"");
        EXPECT_EQ(device.GetStart(), (platform::Point{120, 60}));
        // The line holds one point, 120;60, which becomes the start. The end is -1,-1.
        EXPECT_EQ(device.GetEnd(), (platform::Point{-1, -1}));
    }
    // Text after the date without a further ";" counts as a block of empty fields.
    std::wstring line = Wide(Device("Smeltzekering", "2P") + "rest");
    std::wstring_view rest = line;
    TranslateTo26::CProtectObject device;
    // The result differs from that of a device with nothing behind it: row and width become 0
    // here, where the same 2P device without a block would get -1 and width 2.
    device.ReadLine(rest);
    EXPECT_EQ(device.GetDesignName(), L"");
    EXPECT_EQ(device.GetDesignRow(), 0);
    EXPECT_EQ(device.GetDesignWidth(), 0);
}

// Each row sets one text on an otherwise empty device, so the returned flag speaks for that field
// alone. A repair keeps what it can, "16A" to "16", or falls back: to empty text, to "3" for the
// kA rating, to "C" for the tripping curve.
TEST(To26ProtectionRecord, RepairsTheFieldsThatDoNotFit) {
    struct Case {
        const char* name;
        // Decides whether the fields are looked at: the rows with 430 and 432 are checked, those
        // with 431 and 706 keep a text that would otherwise be repaired.
        std::int32_t kind;
        // Setter and getter are member pointers, so one loop serves fields of different names.
        // Both must name the same field, or the row would compare a text that was not set.
        void (TranslateTo26::CProtectObject::*set)(const std::wstring&);
        const wchar_t* in;
        const std::wstring& (TranslateTo26::CProtectObject::*get)() const;
        const wchar_t* out;
        // What the repair returns, which is not the same as whether the text changed: "Neen"
        // becomes empty and still returns false.
        bool repaired;
    };
    using P = TranslateTo26::CProtectObject;
    // The unit has to be the field's own: "16 a" keeps 16 as a rated current and "300 MA" keeps
    // 300 as a residual current, while "16mA" and "0.03A" in those same fields are emptied. A
    // decimal point becomes a comma in a wire section or a kA rating, 2.5 to "2,5", but empties
    // the rated current "16.5A".
    const Case cases[] = {
        {"poles without P", 432, &P::SetPoles, L"2", &P::GetPoles, L"", true},
        {"poles with P", 432, &P::SetPoles, L"3P+N", &P::GetPoles, L"3P+N", false},
        // A number written with its field's unit or a decimal point keeps the number.
        {"rated current with its unit", 432, &P::SetRatedCurrent, L"16A", &P::GetRatedCurrent, L"16", true},
        {"rated current with a blank and its unit in lower case", 432, &P::SetRatedCurrent, L"16 a",
         &P::GetRatedCurrent, L"16", true},
        {"rated current with another unit", 432, &P::SetRatedCurrent, L"16mA", &P::GetRatedCurrent, L"", true},
        {"rated current with letters", 432, &P::SetRatedCurrent, L"16 Amp", &P::GetRatedCurrent, L"", true},
        {"rated current with a decimal point", 432, &P::SetRatedCurrent, L"16.5A", &P::GetRatedCurrent, L"", true},
        {"the unit alone", 432, &P::SetRatedCurrent, L"A", &P::GetRatedCurrent, L"", true},
        {"cable type with a section", 430, &P::SetCableType, L"XVB 3G2,5", &P::GetCableType, L"XVB 3G2,5", false},
        {"cable type of a number alone", 430, &P::SetCableType, L"2,5", &P::GetCableType, L"", true},
        {"cable type with an underscore", 430, &P::SetCableType, L"XVB_3G2,5", &P::GetCableType, L"", true},
        {"wire section with a point", 432, &P::SetWireSection, L"2.5", &P::GetWireSection, L"2,5", true},
        {"wire section with two points", 432, &P::SetWireSection, L"2.5.1", &P::GetWireSection, L"", true},
        {"wire section with a unit", 432, &P::SetWireSection, L"2.5mm", &P::GetWireSection, L"", true},
        {"wire section of a point alone", 432, &P::SetWireSection, L".", &P::GetWireSection, L"", true},
        {"cores", 432, &P::SetCoreCount, L"3G", &P::GetCoreCount, L"", true},
        {"earth core in lower case", 432, &P::SetEarthCoreInSheath, L"ja", &P::GetEarthCoreInSheath, L"Ja", true},
        {"earth core Neen is emptied quietly", 432, &P::SetEarthCoreInSheath, L"Neen", &P::GetEarthCoreInSheath, L"",
         false},
        {"mounting in lower case", 430, &P::SetMountingMethod, L"in muur", &P::GetMountingMethod, L"", true},
        {"mounting of the list", 430, &P::SetMountingMethod, L"Luchtleiding", &P::GetMountingMethod, L"Luchtleiding",
         false},
        {"kA rating with its unit", 432, &P::SetKaRating, L"6kA", &P::GetKaRating, L"6", true},
        {"kA rating with a blank, its unit in capitals and a decimal point", 432, &P::SetKaRating, L"4.5 KA",
         &P::GetKaRating, L"4,5", true},
        {"kA rating in ampere", 432, &P::SetKaRating, L"6000A", &P::GetKaRating, L"3", true},
        {"tripping curve of a number", 432, &P::SetTrippingCurve, L"1,5", &P::GetTrippingCurve, L"C", true},
        {"residual current with its unit", 430, &P::SetResidualCurrent, L"30mA", &P::GetResidualCurrent, L"30", true},
        {"residual current with its unit in capitals", 430, &P::SetResidualCurrent, L"300 MA", &P::GetResidualCurrent,
         L"300", true},
        {"residual current in ampere", 430, &P::SetResidualCurrent, L"0.03A", &P::GetResidualCurrent, L"", true},
        {"cable class with a colon", 430, &P::SetCableClass, L"C:ca", &P::GetCableClass, L"", true},
        {"release mechanism of the list", 430, &P::SetReleaseMechanism, L"M+O", &P::GetReleaseMechanism, L"M+O", false},
        {"release mechanism outside it", 430, &P::SetReleaseMechanism, L"M5", &P::GetReleaseMechanism, L"", true},
        {"device type with a semicolon", 430, &P::SetDeviceType, L"A;B", &P::GetDeviceType, L"", true},
        {"device type with accents", 430, &P::SetDeviceType, L"Type \u00e9\u20ac", &P::GetDeviceType,
         L"Type \u00e9\u20ac", false},
        {"a fuse is not looked at", 431, &P::SetRatedCurrent, L"16A", &P::GetRatedCurrent, L"16A", false},
        {"a surge protection is not looked at", 706, &P::SetPoles, L"2", &P::GetPoles, L"2", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        P device;
        device.SetKindId(c.kind);
        (device.*c.set)(c.in);
        EXPECT_EQ(device.RepairProtectionFields(), c.repaired);
        EXPECT_EQ((device.*c.get)(), c.out);
    }
    // A fresh device has nothing wrong: empty texts never are.
    P device;
    device.SetKindId(432);
    // 432 is a kind that is looked at, so false means that nothing was wrong and not that the
    // device was passed over.
    EXPECT_FALSE(device.RepairProtectionFields());
}

// Compares the step's own character test with the program's over the 65536 values of a 16-bit
// character, so that neither accepts a character which the other refuses.
TEST(To26ProtectionRecord, AllowsTheCharactersOfTheProgramsFreeTexts) {
    std::int32_t allowed = 0;
    // The counter is wider than 16 bits: a 16-bit one would wrap from 0xFFFF to 0 and the loop
    // would not end.
    for (std::uint32_t c = 0; c <= 0xFFFF; ++c) {
        const wchar_t character = static_cast<wchar_t>(c);
        EXPECT_EQ(TranslateTo26::IsAllowedTextCharacter(character), IsGeneralCharacter(character)) << c;
        allowed += TranslateTo26::IsAllowedTextCharacter(character);
    }
    // Pins the size of the set. Without it the two functions could change together, or refuse
    // everything, and still agree.
    EXPECT_EQ(allowed, 143);
}

namespace {

// A version-18 module line: 18 fields.
std::string Module(const std::string& id, const std::string& type, const std::string& inputType = "",
                   const std::string& supply = "") {
    // Field 12 is the input type and field 17 its supply, with four empty fields between them and
    // one behind. The id is used twice: for id 9, field 3 is "9" and field 4 is "9_".
    return "40;60;" + id + ";" + id + "_;" + type + ";D1:1;;;;20;KNX;" + inputType + ";;;;;" + supply + ";;";
}

} // namespace

// Here the step adds four fields: a name, two numbers and a width. Without a block the width is 4
// for relay, dimmer and input modules alike. A block with an empty width gives 0 instead, so a
// missing block and an empty field stay apart.
TEST(To26SelvModuleRecord, ReadsTheVersion18LineAndWritesTheCurrentOne) {
    struct Case {
        const char* name;
        std::vector<std::string> in;
        std::vector<std::string> out;
    };
    // Numbers are written afresh, so "02" comes back as "2". For "Spanningsloos" the supply "X" is
    // dropped, which is why that row builds its expected line without it.
    const Case cases[] = {
        {"no block: width 4", {Module("9", "Relaismodule")}, {Module("9", "Relaismodule") + ";-1;-1;4;"}},
        {"a block at the section's end",
         {Module("9", "Relaismodule") + "Kast;1;02;2;"},
         {Module("9", "Relaismodule") + "Kast;1;2;2;"}},
        {"a block with an empty width before another module",
         {Module("9", "Relaismodule") + "Kast;1;2;;", Module("10", "Dimmermodule")},
         {Module("9", "Relaismodule") + "Kast;1;2;0;", Module("10", "Dimmermodule") + ";-1;-1;4;"}},
        {"a module without a block before one with a block",
         {Module("9", "Relaismodule"), Module("10", "Dimmermodule") + "Kast;3;4;2;"},
         {Module("9", "Relaismodule") + ";-1;-1;4;", Module("10", "Dimmermodule") + "Kast;3;4;2;"}},
        {"the input supply only for 230V",
         {Module("9", "Inputmodule", "230V", "X"), Module("10", "Inputmodule", "Spanningsloos", "X")},
         {Module("9", "Inputmodule", "230V", "X") + ";-1;-1;4;",
          Module("10", "Inputmodule", "Spanningsloos") + ";-1;-1;4;"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::string> written = RoundTrip<TranslateTo26::SELVElement>(c.in);
        EXPECT_EQ(written, c.out);
        for (const std::string& line : written) {
            // 18 fields read and 4 added, whether the four came from a block or not.
            EXPECT_EQ(FieldCount(line), 22u);
        }
    }
}

TEST(To26SelvModuleRecord, TakesItsKindFromTheTypeName) {
    struct Case {
        const char* type;
        std::int32_t kind;
    };
    // One module reads line after line, so the order of the rows is part of the test: "Onbekend"
    // and "gateway" expect 811 because "Algemeen Module" was read before them. A row with another
    // known name put in between would change what they give.
    TranslateTo26::SELVElement module;
    for (const Case& c :
         {Case{"Rolluikmodule", 645}, Case{"Ventielsturing", 649}, Case{"Relaismodule", 653}, Case{"Inputmodule", 656},
          Case{"DALIGateway", 659}, Case{"Gateway", 662}, Case{"0-10V/1-10V Stuurmodule", 666}, Case{"Server/PC", 669},
          Case{"Dimmermodule", 672}, Case{"Module (Algemeen)", 811},
          // The general module as the step to 18 renames it keeps its own kind,
          // not the input module's before it.
          Case{"Inputmodule", 656}, Case{"Algemeen Module", 811},
          // A name outside the table keeps the kind of the module read before.
          Case{"Onbekend", 811}, Case{"gateway", 811}}) {
        SCOPED_TRACE(c.type);
        std::wstring line = Wide(Module("9", c.type));
        std::wstring_view rest = line;
        module.ReadLine(rest);
        EXPECT_EQ(module.GetKindId(), c.kind);
        // The kind is derived from the name, but the name is not rewritten: "Algemeen Module"
        // stays, though it shares 811 with "Module (Algemeen)".
        EXPECT_EQ(module.GetTypeName(), Wide(c.type));
    }
}

// The number is the place of the module's id among the "_"-ended ids, counted from 1 and given as
// text. An id that is not in the list, such as 11 in "9_10_", gives "1". Ids are compared whole:
// 12 in "5_112_12_" is the third entry and is not found inside 112.
TEST(To26SelvModuleRecord, KnowsItsPlaceInItsChannelList) {
    struct Case {
        std::int32_t id;
        const wchar_t* list;
        const wchar_t* number;
    };
    for (const Case& c : {Case{10, L"9_10_", L"2"}, Case{9, L"9_10_", L"1"}, Case{11, L"9_10_", L"1"},
                          Case{0, L"10_", L"1"}, Case{12, L"5_112_12_", L"3"}}) {
        TranslateTo26::SELVElement module;
        module.SetId(c.id);
        module.SetChannelList(c.list);
        EXPECT_EQ(module.GetChannelNumber(), c.number) << c.id << " in " << Narrow(c.list);
    }
}
