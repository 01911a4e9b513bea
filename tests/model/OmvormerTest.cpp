// The inverter's data: defaults and kinds, its variable-length line written
// and read back (also damaged ones), its strings' getters and setters, and copies.
#include "model/PlanSymbolFixture.h"

#include <string_view>

namespace {

// Builds strings with recognisable fields, reads them back through the public getters, and turns
// an inverter into its line and back, so that the tests compare whole strings and whole lines.
class OmvormerTest : public PlanSymbolTest {
protected:
    // Each field gets the tag and its own ending, such as alb for the label of string a. A field
    // that lands in the wrong place or the wrong string then shows up in the comparison.
    static PvStringRecord Record(const std::wstring& tag) {
        PvStringRecord r;
        r.distance = tag + L"d";
        r.manufacturer = tag + L"mf";
        r.model = tag + L"md";
        r.cableSection = tag + L"cs";
        r.cableType = tag + L"ct";
        r.panelCount = tag + L"pc";
        r.panelPower = tag + L"pp";
        r.label = tag + L"lb";
        r.earthed = tag + L"e";
        r.earthingSection = tag + L"es";
        r.earthingCableType = tag + L"et";
        return r;
    }

    static std::vector<PvStringRecord> Strings(const Omvormer& inverter) {
        std::vector<PvStringRecord> strings;
        for (std::int32_t n = 1; n <= inverter.GetStringCount(); ++n) {
            // The values follow the member order of PvStringRecord. They are all texts, so the
            // compiler would not notice two of them swapped; a member added to the record needs
            // its getter here in the same place.
            strings.push_back(
                {inverter.GetStringDistance(n), inverter.GetStringManufacturer(n), inverter.GetStringModel(n),
                 inverter.GetStringCableSection(n), inverter.GetStringCableType(n), inverter.GetStringPanelCount(n),
                 inverter.GetStringPanelPower(n), inverter.GetStringLabel(n), inverter.GetStringEarthed(n),
                 inverter.GetStringEarthingSection(n), inverter.GetStringEarthingCableType(n)});
        }
        return strings;
    }

    static std::wstring Written(const Omvormer& inverter) {
        std::wstring line;
        inverter.WriteLine(line);
        return line;
    }

    // The view is passed by value, so whatever reading does to it, the caller's line stays whole
    // and can be compared afterwards.
    static void Read(Omvormer& inverter, std::wstring_view text) { inverter.ReadLine(text); }
};

TEST_F(OmvormerTest, ANewInverterIsAnEarthedPlainInverterWithoutStrings) {
    const Omvormer inverter;
    EXPECT_EQ(inverter.GetKindId(), 613);
    EXPECT_EQ(inverter.GetTypeName(), L"Omvormer");
    EXPECT_EQ(inverter.GetInverterType(), L"Omvormer");
    EXPECT_TRUE(inverter.IsEarthed());
    EXPECT_EQ(inverter.GetStringCount(), 0);
    EXPECT_EQ(inverter.GetPeakPower(), L"");
    EXPECT_EQ(inverter.GetBitmapSize(), (platform::Point{0, 0})) << "no bitmap loaded";

    const PvStringRecord record;
    EXPECT_EQ(record.cableType, L"Solar");
    EXPECT_EQ(record.panelCount, L"1");
    EXPECT_EQ(record.earthed, L"Ja");
    // The eight fields without a default are joined, so the result is empty only when each of them
    // is.
    EXPECT_EQ(record.distance + record.manufacturer + record.model + record.cableSection + record.panelPower +
                  record.label + record.earthingSection + record.earthingCableType,
              L"");
}

TEST_F(OmvormerTest, OnlyTheExactPlainTypeIsKind613) {
    struct Case {
        const wchar_t* type;
        std::int32_t kind;
    };
    // The comparison is exact: another case, a trailing space or an empty type gives 836 just as
    // the rectifier does.
    for (const Case& c : {Case{L"Omvormer", 613}, Case{L"omvormer", 836}, Case{L"Gelijkrichter/Omvormer", 836},
                          Case{L"", 836}, Case{L"Omvormer ", 836}}) {
        Omvormer inverter;
        inverter.SetInverterType(c.type, false);
        EXPECT_EQ(inverter.GetKindId(), c.kind) << testing::PrintToString(std::wstring(c.type));
    }
}

TEST_F(OmvormerTest, LinesWithAndWithoutStringsAsTheFileHoldsThem) {
    Omvormer plain;
    plain.SetPoints({100, 200}, {140, 200}, false, false);
    plain.SetId(12, false);
    // Four coordinates, the colour and the id come first, then eleven fields from the circuit name
    // to the junction path, and last the earthed flag. Nine are empty here before the type, and
    // the junction path is empty after it.
    EXPECT_EQ(Written(plain), L"100;200;140;200;0;12;;;;;;;;;;Omvormer;;true;\n");
    plain.AddString(PvStringRecord{});
    // A string adds eleven fields between the junction path and the flag. The line holds no count
    // of strings, so a reader finds the end of the list only by meeting the flag.
    EXPECT_EQ(Written(plain), L"100;200;140;200;0;12;;;;;;;;;;Omvormer;;;;Solar;1;;;Ja;;;;;true;\n");

    // Every field in its place: the strings' fields go in the line's order, not the record's.
    Omvormer full;
    // As long as its symbol: reading rebuilds the symbol, which gives the line its length.
    full.SetPoints({1, 2}, {25, 2}, false, false);
    full.SetColour(255);
    full.SetId(7, false);
    full.SetCircuitName(L"A:B3", false);
    full.SetLabel(L"lab", false);
    full.SetPeakPower(L"10");
    full.SetSerialNumber(L"sn");
    full.SetManufacturer(L"SMA", false);
    full.SetModel(L"SB5", false);
    full.SetSwitchedBy(L"4_", false);
    full.SetEarthingSection(L"6");
    full.SetEarthingCableType(L"VOB");
    full.SetInverterType(L"Gelijkrichter/Omvormer", false);
    full.SetJunctionPath(L"9_");
    // Differs from the default, so reading the line back proves that the flag was taken from it.
    full.SetEarthed(false);
    full.AddString(Record(L"a"));
    full.AddString(Record(L"b"));
    const std::wstring line = Written(full);
    // Within a string the manufacturer, model and two earthing fields come after the earthed
    // field, while the record has manufacturer and model near its front. Changing this order would
    // make lines already written read back wrongly.
    EXPECT_EQ(line, L"1;2;25;2;255;7;A:B3;lab;10;sn;SMA;SB5;4_;6;VOB;Gelijkrichter/Omvormer;9_;"
                    L"ad;acs;act;apc;app;alb;ae;amf;amd;aes;aet;"
                    L"bd;bcs;bct;bpc;bpp;blb;be;bmf;bmd;bes;bet;false;\n");

    Omvormer back;
    Read(back, line);
    // The line carries the type but no kind, so the kind has to be worked out again on reading.
    EXPECT_EQ(back.GetKindId(), 836);
    EXPECT_EQ(back.GetId(), 7);
    EXPECT_EQ(back.GetColour(), 255);
    EXPECT_EQ(back.GetJunctionPath(), L"9_");
    EXPECT_FALSE(back.IsEarthed());
    EXPECT_EQ(Strings(back), (std::vector<PvStringRecord>{Record(L"a"), Record(L"b")}));
    EXPECT_EQ(Written(back), line);
}

// A string starts unless the rest of the line begins with true or false. In the fourth case the
// second string's distance is false1, so the list ends after one string and the inverter is not
// earthed; the true at the end of the line is not reached. A line that runs out before its flag
// also leaves the inverter not earthed, although a new one is, and a string cut off halfway still
// counts.
TEST_F(OmvormerTest, ReadingStopsAtTheFlagAndAppendsToTheStringsHeld) {
    struct Case {
        const wchar_t* name;
        const wchar_t* line;
        std::int32_t strings;
        bool earthed;
    };
    const Case cases[] = {
        {L"the junction path followed by the flag: no strings", L"0;0;0;0;0;1;;;;;;;;;;Omvormer;;true;", 0, true},
        {L"false is not earthed", L"0;0;0;0;0;1;;;;;;;;;;Omvormer;;false;", 0, false},
        {L"any rest beginning with true is earthed", L"0;0;0;0;0;1;;;;;;;;;;Omvormer;;trueish;", 0, true},
        {L"a distance beginning with a flag word ends the list",
         L"0;0;0;0;0;1;;;;;;;;;;Omvormer;;;;Solar;1;;;Ja;;;;;false1;;Solar;1;;;Ja;;;;;true;", 1, false},
        {L"a line that ends within its strings", L"0;0;0;0;0;1;;;;;;;;;;Omvormer;;;;Solar;1", 1, false},
        {L"a line cut after its junction path", L"0;0;0;0;0;1;;;;;;;;;;Omvormer;", 0, false},
        {L"a line of numbers only", L"0;0;0;0;0;1;", 0, false},
        {L"a line without a field", L"garbage", 0, false},
    };
    for (const Case& c : cases) {
        Omvormer inverter;
        // Two strings are held before reading, so the expected count is 2 plus those from the
        // line. Reading into an inverter that has strings does not replace them.
        inverter.AddString(Record(L"x"));
        inverter.AddString(Record(L"y"));
        Read(inverter, c.line);
        EXPECT_EQ(inverter.GetStringCount(), 2 + c.strings) << testing::PrintToString(std::wstring(c.name));
        EXPECT_EQ(inverter.IsEarthed(), c.earthed) << testing::PrintToString(std::wstring(c.name));
        EXPECT_EQ(inverter.GetStringLabel(1), L"xlb") << "the strings held come first";
    }
}

TEST_F(OmvormerTest, StringGettersAndSettersOutsideTheListTouchNothing) {
    Omvormer inverter;
    inverter.SetId(3, false);
    inverter.SetPageIndex(0);
    inverter.RemoveLastString();
    EXPECT_EQ(inverter.GetStringCount(), 0);
    EXPECT_EQ(History().BuildingStep().Size(), 0) << "nothing to remove, nothing recorded";

    inverter.AddString(Record(L"a"));
    // Closes the step the added string may have gone into, so the sizes below count only what the
    // setters record.
    History().Commit(true);
    // Strings count from 1 and one is held, so 0 and 2 lie just outside on either side. A getter
    // answers with an empty text there, and a setter changes and records nothing.
    for (std::int32_t n : {0, -1, 2}) {
        inverter.SetStringLabel(L"changed", n);
        inverter.SetStringDistance(L"changed", n);
        EXPECT_EQ(inverter.GetStringLabel(n), L"");
        EXPECT_EQ(inverter.GetStringEarthingCableType(n), L"");
    }
    EXPECT_EQ(Strings(inverter), (std::vector<PvStringRecord>{Record(L"a")}));
    EXPECT_EQ(History().BuildingStep().Size(), 0);

    inverter.SetStringLabel(L"new", 1);
    EXPECT_EQ(inverter.GetStringLabel(1), L"new");
    // Stops the test if nothing was recorded, since CopyAt(0) needs an entry.
    ASSERT_EQ(History().BuildingStep().Size(), 1);
    // Succeeds only when the recorded copy is a whole inverter. A copy of a base class would have
    // lost the strings, and undoing would lose them too.
    const auto* copy = dynamic_cast<const Omvormer*>(&History().BuildingStep().CopyAt(0));
    ASSERT_NE(copy, nullptr) << "an inverter records a copy of itself";
    EXPECT_EQ(copy->GetStringLabel(1), L"alb") << "taken before the change";
    EXPECT_TRUE(plan.snapshots.empty()) << "without asking the view";
}

TEST_F(OmvormerTest, CopiesTakeEveryStringAndRecordNothing) {
    Omvormer source;
    source.SetId(1, false);
    source.SetPeakPower(L"8");
    source.SetEarthed(false);
    source.SetEarthingSection(L"16");
    source.SetEarthingCableType(L"VOB");
    source.SetInverterType(L"Gelijkrichter/Omvormer", false);
    source.SetCircuitName(L"A:C1", false);
    for (const wchar_t* tag : {L"a", L"b", L"c"}) {
        source.AddString(Record(tag));
    }
    Omvormer target;
    target.SetId(2, false);
    target.SetPageIndex(0);
    // One string more than the source has, so a copy that only overwrote the strings in common
    // would leave the fourth behind.
    for (const wchar_t* tag : {L"p", L"q", L"r", L"s"}) {
        target.AddString(Record(tag));
    }
    // Empties the step being built, so the size of 0 after the copy speaks for the copy alone.
    History().Commit(true);
    target.CopyFrom(source);
    EXPECT_EQ(Strings(target), Strings(source));
    EXPECT_EQ(target.GetPeakPower(), L"8");
    EXPECT_FALSE(target.IsEarthed());
    EXPECT_EQ(target.GetEarthingSection(), L"16");
    EXPECT_EQ(target.GetEarthingCableType(), L"VOB");
    EXPECT_EQ(target.GetKindId(), 836);
    EXPECT_EQ(target.GetCircuitName(), L"A:C1");
    EXPECT_EQ(History().BuildingStep().Size(), 0);
    // The flag is global: left set after a copy, it would keep later changes of other elements out
    // of the undo history.
    EXPECT_FALSE(UndoRecordingSuspended);

    // The copy constructor is checked apart from CopyFrom, as it builds its string list from
    // nothing.
    const Omvormer copy(source);
    EXPECT_EQ(Strings(copy), Strings(source));
    // The target holds the source's three strings by now. Clearing its own list before copying
    // from itself would leave none.
    target = target;
    EXPECT_EQ(target.GetStringCount(), 3) << "assigning to itself keeps the strings";
}

} // namespace
