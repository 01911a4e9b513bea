/*
 * Checks how switch lines and the component lines of a distribution box gain the design block that
 * version 18 lacks: a name, a row, a column and a width. Lines with and without the block are
 * mixed in one section, and the reading record has to tell them apart. Reading also adjusts fields
 * to the type and derives the kind, and a component passes some of its values to the contact it
 * holds. Where the record keeps its earlier kind, the order of the reads is part of the test.
 */
#include "upgrade/to26/ExternalElement.h"
#include "upgrade/to26/Switch.h"

#include "To26RecordTables.h"

#include <gtest/gtest.h>

using namespace to26_testing;

namespace {

std::string Repeat(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) {
        out += text;
    }
    return out;
}

// The fields of a version-18 switch line up to its junction path and its ";".
std::string SwitchHead(const std::string& type, const std::string& poles = "1P", const std::string& lamp = "",
                       const std::string& id = "17") {
    // Nineteen fields. The design block of four goes behind them and before the ten flags, which
    // makes the 33 fields counted below.
    return "10;20;36;20;0;" + id + ";A:1;" + id + "_;" + poles + ";" + type + ";Inbouw;" + lamp +
           ";L1;Niko;Original;10A;5_;;7_;";
}

const std::string kNoFlags = Repeat("false;", 10);
// An empty name, row and column -1, and a width of 1.
const std::string kNoDesign = ";-1;-1;1;";

} // namespace

TEST(To26SwitchRecord, InsertsTheDesignBlockAfterTheJunctionPath) {
    struct Case {
        const char* name;
        std::vector<std::string> in;
        std::vector<std::string> out;
    };
    // When a flag follows the junction path directly, the block is missing and gets its defaults.
    // When nothing follows, the block is read from empty fields, so its numbers are 0;0;0 and not
    // -1;-1;1, and the ten flags become false. In a block that is present the numbers are written
    // plainly, 05 as 5.
    const Case cases[] = {
        {"a version-18 switch lies in no design",
         {SwitchHead("Gewoon") + kNoFlags},
         {SwitchHead("Gewoon") + kNoDesign + kNoFlags}},
        {"a block read in the middle and at the end",
         {SwitchHead("Gewoon") + "Kast;2;3;1;" + kNoFlags, SwitchHead("Kruis", "2P", "", "18") + kNoFlags,
          SwitchHead("Wissel", "1P", "", "19") + "Kast;4;05;2;" + kNoFlags},
         {SwitchHead("Gewoon") + "Kast;2;3;1;" + kNoFlags, SwitchHead("Kruis", "2P", "", "18") + kNoDesign + kNoFlags,
          SwitchHead("Wissel", "1P", "", "19") + "Kast;4;5;2;" + kNoFlags}},
        {"a section ending after the junction path counts as a block",
         {SwitchHead("Gewoon")},
         {SwitchHead("Gewoon") + ";0;0;0;" + kNoFlags}},
        {"numbers and flags in their plain form",
         {"+10;020;36x;20;0;17;A:1;;1P;Gewoon;Inbouw;;;;;;;;;true;TRUE;trueish;false;false;false;false;false;false;"
          "false;"},
         {"10;20;36;20;0;17;A:1;;1P;Gewoon;Inbouw;;;;;;;;;;-1;-1;1;true;false;true;" + Repeat("false;", 7)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::string> written = RoundTrip<TranslateTo26::Switch>(c.in);
        EXPECT_EQ(written, c.out);
        for (const std::string& line : written) {
            EXPECT_EQ(FieldCount(line), 33u);
        }
    }
    std::wstring fresh;
    // A record that has read nothing already has the id -1, one pole, the mounting Inbouw and the
    // defaults of the design block.
    TranslateTo26::Switch().WriteLine(fresh);
    EXPECT_EQ(Narrow(fresh), "0;0;0;0;0;-1;;;1P;;Inbouw;;;;;;;;;;-1;-1;1;" + kNoFlags + "\n");
}

TEST(To26SwitchRecord, NormalisesTheTypeAndTakesItsKind) {
    struct Case {
        const char* name;
        std::string type;
        std::string poles;
        std::string lamp;
        std::string flags; // shielded, delayed, waterproof, in box, five controls, pull cord
        std::int32_t kind;
        std::string written; // poles, then the flags as written
    };
    // The type decides which fields survive. Wissel with 3P drops to 1P and loses its shield, but
    // with 4P nothing changes and no kind is found. Drukknop goes from 2P to 1P, keeps the shield
    // and loses the cord. Only Verklikkerlamp alters the kind of an ordinary switch, from 476 to
    // 490, or to 489 with a cord. Types are matched by case, so "gewoon" finds no kind.
    const Case cases[] = {
        {"ordinary", "Gewoon", "1P", "", "ffffffffff", 476, "1P ffffffffff"},
        {"a signal lamp counts as none", "Gewoon", "1P", "Signalisatielamp", "ffffffffff", 476, "1P ffffffffff"},
        {"with its lamp", "Gewoon", "1P", "Verklikkerlamp", "ffffffffff", 490, "1P ffffffffff"},
        {"with lamp and cord", "Gewoon", "1P", "Verklikkerlamp", "ffffffffft", 489, "1P ffffffffft"},
        {"a two-way switch of three poles", "Wissel", "3P", "", "tfffffffff", 480, "1P ffffffffff"},
        {"a two-way switch of four poles keeps its kind", "Wissel", "4P", "", "tfffffffff", 1234, "4P tfffffffff"},
        {"a detector loses every control", "Melder", "2P", "Verklikkerlamp", "tttttttttt", 834, "1P ffffffffff"},
        {"a thermostat", "Thermostaat", "1P", "", "ffttffffff", 530, "1P ffffffffff"},
        {"a dimmer loses shield and cord", "Dimmer", "1P", "", "tfffffffft", 515, "1P ffffffffff"},
        {"a push button keeps its shield", "Drukknop", "2P", "", "tfffffffft", 509, "1P tfffffffff"},
        {"a type in other case keeps its kind", "gewoon", "1P", "", "ffffffffff", 1234, "1P ffffffffff"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string flags;
        for (char f : c.flags) {
            flags += f == 't' ? "true;" : "false;";
        }
        std::wstring line = Wide(SwitchHead(c.type, c.poles, c.lamp) + flags);
        std::wstring_view rest = line;
        TranslateTo26::Switch record;
        // A marker: if 1234 is still there after the read, the type and its poles led to no kind.
        record.SetKindId(1234);
        record.ReadLine(rest);
        EXPECT_EQ(record.GetKindId(), c.kind);
        std::wstring written;
        record.WriteLine(written);
        std::string expectedFlags;
        // The first three characters are the poles and a blank. Each flag is built with its ";" in
        // front, so the text starts by closing the width before it and needs one more ";" at the
        // end of the line.
        for (char f : c.written.substr(3)) {
            expectedFlags += f == 't' ? ";true" : ";false";
        }
        const std::string out = Narrow(written);
        EXPECT_NE(out.find(";" + c.written.substr(0, 2) + ";"), std::string::npos) << out;
        EXPECT_TRUE(out.ends_with(expectedFlags + ";\n")) << out;
    }
    // A thermostat goes on the surface.
    std::wstring line = Wide(SwitchHead("Thermostaat") + kNoFlags);
    std::wstring_view rest = line;
    TranslateTo26::Switch thermostat;
    thermostat.ReadLine(rest);
    // The line itself said Inbouw; the type overrules it.
    EXPECT_EQ(thermostat.GetMounting(), L"Opbouw");
}

TEST(To26SwitchRecord, KnowsItsPlaceInItsLinks) {
    struct Case {
        const wchar_t* links;
        const wchar_t* place;
    };
    // The place counts from 1 and is returned as text. Ids must match whole: 12 is second in
    // "112_12_" and is not found inside the 112 of "5_112_". An id that is not in the list, or an
    // empty list, gives 1.
    for (const Case& c : {Case{L"5_12_7_", L"2"}, Case{L"12_5_", L"1"}, Case{L"5_7_", L"1"}, Case{L"112_12_", L"2"},
                          Case{L"5_112_", L"1"}, Case{L"", L"1"}, Case{L"1_2_3_12_", L"4"}}) {
        TranslateTo26::Switch record;
        record.SetId(12);
        record.SetLinks(c.links);
        EXPECT_EQ(record.GetPositionInLinks(), c.place) << Narrow(c.links);
    }
}

namespace {

// A version-18 component line: fifteen fields.
std::string Component(const std::string& type, const std::string& id, const std::string& circuit = "A:1",
                      const std::string& rated = "", const std::string& poles = "2P") {
    // Fifteen fields. The fourth is the id of the contact, made by putting a 1 behind the
    // component's id, so 5 gives 51.
    return "10;20;" + id + ";" + id + "1;" + type + ";" + circuit + ";16A;K1;" + rated + ";" + poles + ";KNX;3_;4_;;;";
}

} // namespace

TEST(To26ExternalComponentRecord, AddsTheDesignBlockOrTheWidthOfItsType) {
    struct Case {
        const char* name;
        std::vector<std::string> in;
        std::vector<std::string> out;
    };
    // Without a block the width depends on the type: 6 for Controller, 4 for Voeding, otherwise 1,
    // as for "controller" in lower case. A width in the block wins, and an unreadable "x" becomes
    // 0. Dimmer Ext. Stuurking loses its 16A and goes from 2P to 1P.
    const Case cases[] = {
        {"widths of the types without a block",
         {Component("Controller", "5"), Component("Voeding", "6"), Component("Contactor", "7"),
          Component("controller", "8")},
         {Component("Controller", "5") + ";-1;-1;6;", Component("Voeding", "6") + ";-1;-1;4;",
          Component("Contactor", "7") + ";-1;-1;1;", Component("controller", "8") + ";-1;-1;1;"}},
        {"a block in the middle and at the end",
         {Component("Controller", "5") + "Kast;01;2;6;", Component("Contactor", "7") + "Kast;2;2;x;"},
         {Component("Controller", "5") + "Kast;1;2;6;", Component("Contactor", "7") + "Kast;2;2;0;"}},
        {"a component without a block before one whose circuit is a number",
         {Component("Contactor", "5"), Component("Tijdschakelaar", "7", "12")},
         {Component("Contactor", "5") + ";-1;-1;1;", Component("Tijdschakelaar", "7", "12") + ";-1;-1;1;"}},
        {"an externally controlled dimmer switches one pole",
         {Component("Dimmer Ext. Stuurking", "5", "A:1", "16A", "2P")},
         {Component("Dimmer Ext. Stuurking", "5", "A:1", "", "1P") + ";-1;-1;1;"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TranslateTo26::ExternalElement record;
        const std::vector<std::string> written =
            RoundTrip(c.in, record,
                      [](TranslateTo26::ExternalElement& r, std::wstring_view& rest,
                         const TranslateTo26::SectionText& section) { r.ReadBoxLine(rest, false, section); });
        EXPECT_EQ(written, c.out);
        for (const std::string& line : written) {
            EXPECT_EQ(FieldCount(line), 19u);
        }
    }
}

TEST(To26ExternalComponentRecord, TakesItsKindAndSharesTheCircuitWithItsContact) {
    TranslateTo26::ExternalElement record;
    // The order of the lines matters, as the circuit is passed on by the kind held before the
    // read. At the contactor the record still holds 648 from the supply, so A:2 is not shared; at
    // the third line it holds 635, so A:3 is. The section must outlive rest, which views its text.
    const TranslateTo26::SectionText section{Wide(Component("Voeding", "5")), Wide(Component("Contactor", "7", "A:2")),
                                             Wide(Component("Impulsschakelaar", "9", "A:3"))};
    std::wstring_view rest = section.Text();
    record.ReadBoxLine(rest, true, section);
    EXPECT_EQ(record.GetKindId(), 648);
    EXPECT_EQ(record.Contact().GetKindId(), 648);
    EXPECT_EQ(record.Contact().GetId(), 51);
    // A supply does not pass its designation on, nor does a fresh record.
    EXPECT_EQ(record.Contact().GetCircuitName(), L"");
    record.ReadBoxLine(rest, true, section);
    EXPECT_EQ(record.GetKindId(), 635);
    EXPECT_EQ(record.Contact().GetCircuitName(), L"");
    // By the kind the record held from the contactor before it.
    record.ReadBoxLine(rest, true, section);
    EXPECT_EQ(record.GetKindId(), 630);
    EXPECT_EQ(record.Contact().GetCircuitName(), L"A:3");
    EXPECT_EQ(record.GetStart(), (platform::Point{10, 20}));
    // The line gives one point only, so the end stays at -1;-1.
    EXPECT_EQ(record.GetEnd(), (platform::Point{-1, -1}));
    TranslateTo26::ExternalElement copy(record);
    EXPECT_EQ(copy.Contact().GetCircuitName(), L"A:3");
    // The copy takes the contact with it, including the "4_" from the thirteenth field of the
    // line.
    EXPECT_EQ(copy.Contact().GetSwitchedBy(), L"4_");
}
