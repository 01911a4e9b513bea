/*
 * Checks how a switch derives its kind number from type, poles, lamp, pull cord, shielding and
 * detector technology, and how that state fares in its text line, in type changes, copies, undo
 * snapshots and its composed symbol. A test mostly starts from the fixture's Make, which derives a
 * kind at once, then changes attributes through the setters and runs UpdateKind again before it
 * reads the kind. Apply, LineOf and Load carry the round trip from attributes to a line and back
 * into a fresh switch. The undo history, the recording flags and the project's symbol size are
 * shared state, so the order of placing, clearing and committing matters.
 */
#include "model/Switch.h"

#include "model/SwitchFixture.h"
#include "project/ProjectData.h"
#include "project/UserNotices.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

using platform::Point;

// The switch's attributes that the kind table and the type rules read.
struct Attributes {
    // An empty text is a value too: a row without a lamp gives L"" and thereby clears the lamp.
    // Members left out at the end of a row become false or empty.
    std::wstring poles;
    std::wstring lamp;
    bool cord = false;
    bool shielded = false;
    std::wstring technology;
};

// Sets each attribute, the empty ones included, so nothing from an earlier setup remains. The kind
// is not derived here; the caller has to run UpdateKind afterwards.
void Apply(Switch& s, const Attributes& a) {
    s.SetPoles(a.poles, false);
    s.SetStatusLamp(a.lamp, false);
    s.SetPullCord(a.cord);
    s.SetShielded(a.shielded, false);
    s.SetDetectorTechnology(a.technology);
}

// Starts from an empty string, so the result is this one line with its closing newline. Comparing
// two such lines compares every written field of two switches at once.
std::wstring LineOf(const Switch& s) {
    std::wstring line;
    s.WriteLine(line);
    return line;
}

// Reads a line as a page loader does: recording off, a default switch.
void Load(Switch& s, const std::wstring& line) {
    // The former value is kept and put back, instead of setting true at the end, so a load within
    // a test that has switched recording off leaves it off.
    const bool recording = UndoRecordingEnabled;
    UndoRecordingEnabled = false;
    std::wstring_view rest = line;
    s.ReadLine(rest);
    UndoRecordingEnabled = recording;
}

TEST_F(SwitchTest, ANewSwitchIsOnePoleFlushOneModuleWideAndHasNoKind) {
    const Switch s;
    EXPECT_EQ(s.GetPoles(), L"1P");
    EXPECT_EQ(s.GetMounting(), L"Inbouw");
    EXPECT_EQ(s.GetDesignWidth(), 1);
    // Row -1 stands for a switch on no design. Row 0 already counts as placed, and from then on
    // the poles no longer set the width.
    EXPECT_EQ(s.GetDesignRow(), -1);
    EXPECT_EQ(s.GetKindId(), CQuorvantelixDraw::kKindNone);
    EXPECT_TRUE(s.GetLinks().empty());
    EXPECT_EQ(s.GetLinkCount(), 0);
}

// Each row names the attributes that lead to one kind. The switch is filled, written, read into a
// default switch, and must come back with the same kind, line and end points.
TEST_F(SwitchTest, EveryRowOfTheKindTableSurvivesItsLine) {
    // The poles do not count for every type: the cross switch rows use 2P, 4P and 1P, and a cross
    // switch without lamp or cord is 484 with 1P as well as with 2P. The ordinary switch, in
    // contrast, has four kinds for each pole count, one for each mix of pilot lamp and cord.
    const struct Row {
        std::int32_t kind;
        const wchar_t* type;
        Attributes attributes;
    } rows[] = {
        {476, L"Gewoon", {L"1P", L"", false}},
        {516, L"Gewoon", {L"1P", L"", true}},
        {489, L"Gewoon", {L"1P", L"Verklikkerlamp", true}},
        {490, L"Gewoon", {L"1P", L"Verklikkerlamp", false}},
        {502, L"Gewoon", {L"2P", L"", false}},
        {501, L"Gewoon", {L"2P", L"", true}},
        {499, L"Gewoon", {L"2P", L"Verklikkerlamp", true}},
        {500, L"Gewoon", {L"2P", L"Verklikkerlamp", false}},
        {505, L"Gewoon", {L"3P", L"", false}},
        {506, L"Gewoon", {L"3P", L"", true}},
        {503, L"Gewoon", {L"3P", L"Verklikkerlamp", true}},
        {504, L"Gewoon", {L"3P", L"Verklikkerlamp", false}},
        {787, L"Gewoon", {L"4P", L"", false}},
        {788, L"Gewoon", {L"4P", L"", true}},
        {785, L"Gewoon", {L"4P", L"Verklikkerlamp", true}},
        {786, L"Gewoon", {L"4P", L"Verklikkerlamp", false}},
        {480, L"Wissel", {L"1P", L"", false}},
        {479, L"Wissel", {L"1P", L"", true}},
        {477, L"Wissel", {L"1P", L"Verklikkerlamp", true}},
        {478, L"Wissel", {L"1P", L"Verklikkerlamp", false}},
        {494, L"Wissel", {L"2P", L"", false}},
        {493, L"Wissel", {L"2P", L"", true}},
        {491, L"Wissel", {L"2P", L"Verklikkerlamp", true}},
        {492, L"Wissel", {L"2P", L"Verklikkerlamp", false}},
        {484, L"Kruis", {L"2P", L"", false}},
        {483, L"Kruis", {L"4P", L"", true}},
        {481, L"Kruis", {L"1P", L"Verklikkerlamp", true}},
        {482, L"Kruis", {L"1P", L"Verklikkerlamp", false}},
        {488, L"Serie", {L"1P", L"", false}},
        {487, L"Serie", {L"1P", L"", true}},
        {485, L"Serie", {L"1P", L"Verklikkerlamp", true}},
        {486, L"Serie", {L"1P", L"Verklikkerlamp", false}},
        {498, L"Serie", {L"2P", L"", false}},
        {497, L"Serie", {L"2P", L"", true}},
        {495, L"Serie", {L"2P", L"Verklikkerlamp", true}},
        {496, L"Serie", {L"2P", L"Verklikkerlamp", false}},
        {515, L"Dimmer", {L"1P", L"Signalisatielamp"}},
        {514, L"Dimmer", {L"1P", L"Verklikkerlamp"}},
        {510, L"Drukknop", {L"1P", L""}},
        {507, L"Drukknop", {L"1P", L"Verklikkerlamp"}},
        {509, L"Drukknop", {L"1P", L"", false, true}},
        {508, L"Drukknop", {L"1P", L"Verklikkerlamp", false, true}},
        {625, L"Melder", {L"1P", L"", false, false, L"IR"}},
        {835, L"Melder", {L"1P", L"", false, false, L"RF"}},
        {834, L"Melder", {L"1P", L"", false, false, L"IR+RF"}},
        {627, L"Rolluikschakelaar", {L"1P", L""}},
        {530, L"Thermostaat", {L"1P", L""}},
        {641, L"Schakelklok", {L"1P", L""}},
        {800, L"Lastscheider", {L"2P", L""}},
        {799, L"Lastschakelaar", {L"3P", L""}},
        {798, L"Scheider", {L"4P", L""}},
        {813, L"Dimmer Int. Stuurkring", {L"1P", L""}},
    };
    for (const Row& row : rows) {
        Switch s;
        Make(s, row.type, 40);
        Apply(s, row.attributes);
        // The remaining fields get values of their own as well, so a field that is lost or swapped
        // while writing or reading shows up as a different line.
        s.SetCircuitName(L"A:B3", false);
        s.SetLabel(L"hal", false);
        s.SetManufacturer(L"Niko", false);
        s.SetModel(L"X1", false);
        s.SetMaxCurrent(L"16", false);
        s.SetSwitchedBy(L"12_", false);
        s.SetJunctionPath(L"30_31_");
        s.SetDesignName(L"Kast 1", false);
        s.SetDesignRow(2, false);
        s.SetDesignColumn(5, false);
        s.SetLinks(L"40_41_", false);
        // Make derived a kind from 1P without lamp or cord; without a second run the row's
        // attributes would not be reflected in the kind.
        s.UpdateKind();
        ASSERT_EQ(s.GetKindId(), row.kind) << testing::PrintToString(row.type) << " " << row.kind;

        const std::wstring line = LineOf(s);
        Switch read;
        Load(read, line);
        // The line holds no kind number, so reading has to derive it again from the fields. A
        // detector of kind 835 comes back as 835 only if its technology RF is in the line too.
        EXPECT_EQ(read.GetKindId(), row.kind) << row.kind;
        EXPECT_EQ(LineOf(read), line) << row.kind;
        EXPECT_EQ(read.GetStart(), s.GetStart()) << row.kind;
        EXPECT_EQ(read.GetEnd(), s.GetEnd()) << row.kind;
    }
}

// Spells out one whole line and reads it back. The line is the stored form, so a field added,
// dropped or moved here changes what existing lines mean.
TEST_F(SwitchTest, TheLineHoldsItsFieldsInOrderAndEndsWithTheTenFlags) {
    Switch s;
    Make(s, L"Gewoon", 7, L"2P");
    s.SetColour(255);
    s.SetCircuitName(L"A:B3", false);
    s.SetLinks(L"7_8_", false);
    s.SetMounting(L"Opbouw", false);
    s.SetStatusLamp(L"Signalisatielamp", false);
    s.SetLabel(L"hal", false);
    s.SetManufacturer(L"Niko", false);
    s.SetModel(L"X1", false);
    s.SetMaxCurrent(L"16", false);
    s.SetSwitchedBy(L"12_", false);
    s.SetJunctionPath(L"30_");
    s.SetShielded(true, false);
    s.SetWaterproof(true, false);
    s.SetWirelessControl(true, false, false);
    s.SetPullCord(true);
    s.UpdateKind();
    EXPECT_EQ(s.GetKindId(), 501) << "two poles with a pull cord; a signal lamp keeps the kind";
    // The end x is 231 although Make asked for 230: the marks bring the 25 wide symbol to 31, and
    // 200 + 31 = 231. The fields -1;-1;2 are row and column of a switch on no design and the width
    // that came with 2P. Four flags were set, and of the ten the first, third, sixth and last are
    // true.
    const std::wstring line = L"200;200;231;200;255;7;A:B3;7_8_;2P;Gewoon;Opbouw;Signalisatielamp;hal;Niko;X1;16;12_;;"
                              L"30_;;-1;-1;2;true;false;true;false;false;true;false;false;false;true;\n";
    EXPECT_EQ(LineOf(s), line);

    Switch read;
    Load(read, line);
    EXPECT_EQ(read.GetId(), 7);
    EXPECT_EQ(read.GetColour(), 255);
    EXPECT_TRUE(read.IsShielded());
    EXPECT_FALSE(read.HasDelayedOpening());
    EXPECT_TRUE(read.IsWaterproof());
    EXPECT_FALSE(read.IsInDistributionBox());
    EXPECT_TRUE(read.HasWirelessControl());
    EXPECT_FALSE(read.HasLocalButtonControl());
    EXPECT_TRUE(read.HasPullCord());
    EXPECT_EQ(read.GetLinks(), L"7_8_");
    EXPECT_EQ(read.GetMaxCurrent(), L"16");
    EXPECT_EQ(read.GetDesignWidth(), 2);
    EXPECT_EQ(read.GetEnd(), (Point{231, 200})) << "framed under the marks of its control flag";
}

// Covers three inputs: a line that stops among the flags, a text with no fields, and a full line
// whose type is not in the kind table.
TEST_F(SwitchTest, ReadingAShortOrUnknownLine) {
    // A flag counts when its field begins with "true"; missing fields read empty and false.
    Switch partly;
    Load(partly, L"10;20;35;20;0;-1;;;1P;Gewoon;Inbouw;;;;;;;;;;-1;-1;1;trueish;yes");
    EXPECT_GT(partly.GetId(), 0) << "-1 takes a fresh id";
    EXPECT_TRUE(partly.IsShielded());
    EXPECT_FALSE(partly.HasDelayedOpening()) << "a field without its ';' does not count";
    EXPECT_EQ(partly.GetKindId(), 476);
    EXPECT_EQ(partly.GetStart(), (Point{10, 20}));

    Switch nothing;
    Load(nothing, L"garbage");
    EXPECT_EQ(nothing.GetKindId(), CQuorvantelixDraw::kKindNone) << "a new switch of no known type keeps kind none";
    // A new switch has 1P, so the empty text shows that reading overwrites the defaults even where
    // the line has nothing to offer.
    EXPECT_EQ(nothing.GetPoles(), L"");

    Switch known;
    Make(known, L"Kruis", 9);
    // The kind must be 484 before loading; only then does 484 after loading prove that it was
    // kept.
    ASSERT_EQ(known.GetKindId(), 484);
    Load(known, L"10;20;35;20;0;9;;9_;1P;Tuimelaar;Inbouw;;;;;;;;;;-1;-1;1;false;");
    EXPECT_EQ(known.GetTypeName(), L"Tuimelaar");
    EXPECT_EQ(known.GetKindId(), 484) << "a type outside the table keeps the kind it had";
}

// Goes the other way round from the kind table: a kind is set first, and the default type name and
// the poles follow from it.
TEST_F(SwitchTest, ThePlacingToolsKindGivesTypeAndPoles) {
    const struct {
        std::int32_t kind;
        const wchar_t* type;
        const wchar_t* poles;
    } cases[] = {
        {476, L"Gewoon", L"1P"},
        {502, L"Gewoon", L"2P"},
        {484, L"Kruis", L"1P"},
        {480, L"Wissel", L"1P"},
        {488, L"Serie", L"1P"},
        {510, L"Drukknop", L"1P"},
        {625, L"Melder", L"1P"},
        {834, L"Melder", L"1P"},
        {835, L"Melder", L"1P"},
        {515, L"Dimmer", L"1P"},
        {627, L"Rolluikschakelaar", L"1P"},
        {641, L"Schakelklok", L"1P"},
        {800, L"Lastscheider", L"2P"},
        {530, L"Thermostaat", L"1P"},
        {813, L"Dimmer Int. Stuurkring", L"1P"},
        {799, L"Dimmer Int. Stuurkring", L"1P"},
    };
    for (const auto& c : cases) {
        Switch s;
        // Starts from four poles, which no case expects, so poles that were left alone would be
        // noticed. This also gives a width of 4 that has to change.
        s.SetPoles(L"4P", false);
        s.SetKindId(c.kind, false, false);
        EXPECT_EQ(s.GetDefaultTypeName(), c.type) << c.kind;
        EXPECT_EQ(s.GetPoles(), c.poles) << c.kind;
        // The pole text begins with its digit, so for 2P the difference L'2' - L'0' gives a width
        // of 2.
        EXPECT_EQ(s.GetDesignWidth(), c.poles[0] - L'0') << "the width follows the poles, " << c.kind;
    }
}

TEST_F(SwitchTest, NormalizingBringsTheAttributesInLineWithTheType) {
    // Every attribute set, to see what each type clears.
    auto dirty = [](Switch& s, const wchar_t* type) {
        // Three poles and every flag on is the richest starting point: whatever differs after
        // normalizing was changed by the rule for the type.
        s.SetTypeName(type, false);
        s.SetPoles(L"3P", false);
        s.SetWaterproof(true, false);
        s.SetPullCord(true);
        s.SetDelayedOpening(true, false);
        s.SetShielded(true, false);
        s.SetInDistributionBox(true, false, false);
        s.SetStatusLamp(L"Verklikkerlamp", false);
        s.SetMounting(L"Opbouw", false);
    };
    // Ordinary switches and switch-disconnectors keep everything, three poles included. The
    // two-way, cross and series switch go to 1P and lose their shielding; the push button keeps
    // its shielding but loses the cord. Thermostat and detector lose all flags and the lamp, and
    // only the detector also has its mounting set back to Inbouw.
    const struct Case {
        const wchar_t* type;
        const wchar_t* poles;
        bool waterproof, cord, delayed, shielded, inBox;
        const wchar_t* lamp;
        const wchar_t* mounting;
    } cases[] = {
        {L"Gewoon", L"3P", true, true, true, true, true, L"Verklikkerlamp", L"Opbouw"},
        {L"Wissel", L"1P", true, true, true, false, true, L"Verklikkerlamp", L"Opbouw"},
        {L"Kruis", L"1P", true, true, true, false, true, L"Verklikkerlamp", L"Opbouw"},
        {L"Serie", L"1P", true, true, true, false, true, L"Verklikkerlamp", L"Opbouw"},
        {L"Dimmer", L"1P", true, false, true, false, true, L"Verklikkerlamp", L"Opbouw"},
        {L"Drukknop", L"1P", true, false, true, true, true, L"Verklikkerlamp", L"Opbouw"},
        {L"Thermostaat", L"1P", false, false, false, false, false, L"", L"Opbouw"},
        {L"Melder", L"1P", false, false, false, false, false, L"", L"Inbouw"},
        {L"Rolluikschakelaar", L"1P", true, false, false, false, true, L"", L"Opbouw"},
        {L"Lastscheider", L"3P", true, true, true, true, true, L"Verklikkerlamp", L"Opbouw"},
    };
    for (const Case& c : cases) {
        Switch s;
        dirty(s, c.type);
        s.NormalizeForType();
        EXPECT_EQ(s.GetPoles(), c.poles) << testing::PrintToString(c.type);
        EXPECT_EQ(s.IsWaterproof(), c.waterproof) << testing::PrintToString(c.type);
        EXPECT_EQ(s.HasPullCord(), c.cord) << testing::PrintToString(c.type);
        EXPECT_EQ(s.HasDelayedOpening(), c.delayed) << testing::PrintToString(c.type);
        EXPECT_EQ(s.IsShielded(), c.shielded) << testing::PrintToString(c.type);
        EXPECT_EQ(s.IsInDistributionBox(), c.inBox) << testing::PrintToString(c.type);
        EXPECT_EQ(s.GetStatusLamp(), c.lamp) << testing::PrintToString(c.type);
        EXPECT_EQ(s.GetMounting(), c.mounting) << testing::PrintToString(c.type);
    }

    Switch twoPole;
    dirty(twoPole, L"Wissel");
    // Replaces the 3P that dirty has just set. From 3P the same two-way switch loses its
    // shielding, as the table above shows; from 2P it must stay.
    twoPole.SetPoles(L"2P", false);
    twoPole.NormalizeForType();
    EXPECT_TRUE(twoPole.IsShielded()) << "only three poles are brought back to one";
}

// UpdateKind first brings the attributes in line and then looks for a row, so it can change the
// poles as well. A two-way switch with 3P becomes 1P and finds 480; with 4P it finds no row and
// keeps both poles and kind.
TEST_F(SwitchTest, UpdatingTheKindKeepsItWhereNoRowMatches) {
    const struct {
        const char* name;
        const wchar_t* type;
        const wchar_t* poles;
        std::int32_t kind;
        const wchar_t* polesAfter;
    } cases[] = {
        {"three-pole two-way becomes one-pole", L"Wissel", L"3P", 480, L"1P"},
        {"four-pole two-way keeps its kind and poles", L"Wissel", L"4P", 476, L"4P"},
        {"four-pole series likewise", L"Serie", L"4P", 476, L"4P"},
        {"a pole text outside the table", L"Gewoon", L"5P", 476, L"5P"},
        {"type names compare exactly", L"gewoon", L"2P", 476, L"2P"},
        {"three poles with a cord", L"Gewoon", L"3P", 506, L"3P"},
    };
    for (const auto& c : cases) {
        Switch s;
        // Gives every case the kind 476 to start with. A result of 476 therefore means that no row
        // matched and the old kind stayed.
        Make(s, L"Gewoon", 3);
        s.SetShielded(true, false);
        // Only the last case gets a cord. With one, the first case would match the two-way row
        // with a cord, 479, instead of 480.
        s.SetPullCord(c.kind == 506);
        s.SetTypeName(c.type, false);
        s.SetPoles(c.poles, false);
        s.UpdateKind();
        EXPECT_EQ(s.GetKindId(), c.kind) << c.name;
        EXPECT_EQ(s.GetPoles(), c.polesAfter) << c.name;
    }
}

// ChangeType does more than normalizing: it also drops details that belonged to the former type
// and derives the new kind itself, so no UpdateKind follows it here.
TEST_F(SwitchTest, ChangingTheType) {
    // Sets each property that a type change may clear, so that a cleared value can be told from
    // one that was empty all along.
    auto ordinary = [](Switch& s) {
        Make(s, L"Gewoon", 3, L"2P");
        s.SetWaterproof(true, false);
        s.SetPullCord(true);
        s.SetDelayedOpening(true, false);
        s.SetShielded(true, false);
        s.SetInDistributionBox(true, false, false);
        s.SetStatusLamp(L"Verklikkerlamp", false);
        s.SetMounting(L"Opbouw", false);
        s.SetModel(L"X1", false);
        s.SetManufacturer(L"Niko", false);
        s.SetMaxCurrent(L"16", false);
        s.SetDetectorTechnology(L"RF");
    };
    Switch detector;
    ordinary(detector);
    detector.ChangeType(L"Melder", false);
    EXPECT_EQ(detector.GetKindId(), 625);
    EXPECT_EQ(detector.GetPoles(), L"1P");
    EXPECT_FALSE(detector.IsWaterproof() || detector.HasPullCord() || detector.HasDelayedOpening() ||
                 detector.IsShielded() || detector.IsInDistributionBox());
    EXPECT_EQ(detector.GetStatusLamp(), L"");
    EXPECT_EQ(detector.GetMounting(), L"Inbouw");
    // The switch had RF before, so IR is set by the change itself. That is why the kind above is
    // 625 and not 835.
    EXPECT_EQ(detector.GetDetectorTechnology(), L"IR");
    // The three texts are joined, so the result is empty only if each of them is.
    EXPECT_EQ(detector.GetModel() + detector.GetManufacturer() + detector.GetMaxCurrent(), L"");
    detector.SetDetectorTechnology(L"RF");
    detector.UpdateKind();
    EXPECT_EQ(detector.GetKindId(), 835);
    detector.SetDetectorTechnology(L"IR+RF");
    detector.UpdateKind();
    EXPECT_EQ(detector.GetKindId(), 834);

    // The kind shows what survives. The ordinary switch keeps two poles and its cord, which gives
    // 499 with a pilot lamp and 501 without; direct supply also clears its waterproof and delayed
    // opening flags. A dimmer without a lamp is 515, the same kind as with a signal lamp, while a
    // pilot lamp would make it 514.
    const struct Case {
        const char* name;
        const wchar_t* type;
        bool direct;
        const wchar_t* lamp;
        std::int32_t kind;
        const wchar_t* poles;
        bool waterproof;
        bool delayed;
        const wchar_t* lampAfter;
    } cases[] = {
        {"thermostat", L"Thermostaat", false, L"", 530, L"1P", false, false, L""},
        {"push button keeps a pilot lamp", L"Drukknop", false, L"Verklikkerlamp", 507, L"1P", true, true,
         L"Verklikkerlamp"},
        {"push button drops a signal lamp", L"Drukknop", false, L"Signalisatielamp", 510, L"1P", true, true, L""},
        {"ordinary, directly supplied", L"Gewoon", true, L"", 501, L"2P", false, false, L""},
        {"ordinary keeps its lamp", L"Gewoon", false, L"Verklikkerlamp", 499, L"2P", true, true, L"Verklikkerlamp"},
        {"blind switch, directly supplied", L"Rolluikschakelaar", true, L"Verklikkerlamp", 627, L"1P", true, false,
         L""},
        {"load switch-disconnector keeps its poles", L"Lastscheider", false, L"", 800, L"2P", true, true, L""},
        {"dimmer", L"Dimmer", false, L"", 515, L"1P", true, true, L""},
    };
    for (const Case& c : cases) {
        Switch s;
        ordinary(s);
        // Replaces the pilot lamp set by the helper, so each case decides which lamp the type
        // change meets.
        s.SetStatusLamp(c.lamp, false);
        s.ChangeType(c.type, c.direct);
        EXPECT_EQ(s.GetKindId(), c.kind) << c.name;
        EXPECT_EQ(s.GetPoles(), c.poles) << c.name;
        EXPECT_EQ(s.IsWaterproof(), c.waterproof) << c.name;
        EXPECT_EQ(s.HasDelayedOpening(), c.delayed) << c.name;
        EXPECT_EQ(s.GetStatusLamp(), c.lampAfter) << c.name;
        // Normalizing alone leaves an ordinary switch and a push button shielded, but a type
        // change clears it for all these types. Hence the push button with a pilot lamp ends as
        // 507 and not as 508, the shielded one.
        EXPECT_FALSE(s.IsShielded()) << c.name;
        EXPECT_EQ(s.GetDetectorTechnology(), L"") << c.name;
    }
    Switch thermostat;
    ordinary(thermostat);
    thermostat.ChangeType(L"Thermostaat", false);
    // Unlike the detector above, a thermostat keeps the mounting it had.
    EXPECT_EQ(thermostat.GetMounting(), L"Opbouw");
}

TEST_F(SwitchTest, PositionsInALinkedGroup) {
    // Ids are compared as whole tokens. In 7_112_ a plain search for 12_ would hit the tail of
    // 112_ and answer 2; the expected 1 is the answer for an id that is not listed. An empty list
    // also answers position 1, though its count is 0.
    const struct {
        const wchar_t* links;
        const wchar_t* position;
        std::int32_t count;
    } cases[] = {
        {L"112_12_7_", L"2", 3},                   // the token of 12 is the tail of that of 112
        {L"12_7_", L"1", 2},     {L"7_", L"1", 1}, // its own id missing
        {L"7_112_", L"1", 2},    {L"7_8_12_", L"3", 3}, {L"", L"1", 0},
    };
    for (const auto& c : cases) {
        Switch s;
        s.SetId(12, false);
        s.SetLinks(c.links, false);
        EXPECT_EQ(s.GetPositionInLinks(), c.position) << testing::PrintToString(c.links);
        EXPECT_EQ(s.GetLinkCount(), c.count) << testing::PrintToString(c.links);
    }
}

TEST_F(SwitchTest, PolesSetTheWidthUnlessTheSwitchIsOnADesign) {
    NoticeRecorder notices;
    Switch s;
    // The text XP comes right after 2P on purpose: it has no digit, and the width stays at the 2
    // that was set before it.
    for (auto [poles, width] : {std::pair{L"3P", 3}, std::pair{L"4P", 4}, std::pair{L"2P", 2}, std::pair{L"XP", 2}}) {
        s.SetPoles(poles, false);
        EXPECT_EQ(s.GetDesignWidth(), width) << testing::PrintToString(poles);
    }
    EXPECT_TRUE(notices.notices.empty());

    // Row 0 is enough to count as placed, and it is set while the width is 2.
    s.SetDesignRow(0, false);
    s.SetPoles(L"3P", false);
    EXPECT_EQ(s.GetDesignWidth(), 2) << "placed on a design: the width stays";
    EXPECT_EQ(notices.notices, (std::vector<Notice>{{L"", 17, false, L"", false}}));

    notices.Clear();
    UndoRecordingEnabled = false; // a page being loaded
    s.SetPoles(L"1P", false);
    // With recording off the notice is held back, but the width rule still holds: 1P leaves the
    // width at 2.
    EXPECT_TRUE(notices.notices.empty());
    EXPECT_EQ(s.GetDesignWidth(), 2);
}

TEST_F(SwitchTest, SettersRecordTheirSnapshotThroughTheViewOrAsTheirOwnCopy) {
    Switch s;
    // Make puts the switch on its page last. Until then it has no page and takes no snapshot, so
    // the step being built is still empty here.
    Make(s, L"Gewoon", 5);
    // Forgets notifications from the setup, so the list below holds only what SetWaterproof sends.
    switches.changed.clear();
    s.SetWaterproof(true, true);
    ASSERT_EQ(History().BuildingStep().Size(), 1);
    const auto* copy = dynamic_cast<const Switch*>(&History().BuildingStep().CopyAt(0));
    ASSERT_NE(copy, nullptr) << "the switch records a switch";
    EXPECT_FALSE(copy->IsWaterproof()) << "taken before the change";
    EXPECT_TRUE(switches.snapshots.empty()) << "without asking the view";
    EXPECT_EQ(switches.changed, (std::vector<std::int32_t>{5}));

    // Ends the step. Without this the switch would count as recorded already, and SetLinks would
    // take no snapshot of its own.
    History().Commit(true);
    s.SetLinks(L"5_6_", false);
    EXPECT_EQ(switches.snapshots, (std::vector<std::int32_t>{5})) << "the links go through the view";
    ASSERT_EQ(History().BuildingStep().Size(), 1);
    // The copy holds the links from before the call, the id prefix 5_ that Make gave the switch.
    EXPECT_EQ(dynamic_cast<const Switch&>(History().BuildingStep().CopyAt(0)).GetLinks(), L"5_");
    EXPECT_EQ(switches.changed.size(), 1u) << "no notify asked";
}

// An assignment goes through while the target has an id and a page, so it would record if
// recording were not suspended for its duration.
TEST_F(SwitchTest, ACopyRecordsNothingAndEqualsItsSource) {
    Switch source;
    Make(source, L"Drukknop", 5);
    source.SetStatusLamp(L"Verklikkerlamp", false);
    source.SetShielded(true, false);
    source.SetMounting(L"Opbouw", false);
    source.SetLinks(L"5_6_", false);
    source.SetMaxCurrent(L"20", false);
    source.SetDetectionControl(true, false, false);
    source.SetInDistributionBox(true, false, false);
    source.UpdateKind();
    Switch target;
    Make(target, L"Gewoon", 9);
    // Empties the step after the setup, so the size of 0 below speaks for the assignment alone.
    History().ClearHistory();
    target = source;
    EXPECT_EQ(History().BuildingStep().Size(), 0);
    // The suspension must be lifted again afterwards, or later setters would silently record
    // nothing.
    EXPECT_FALSE(UndoRecordingSuspended);
    EXPECT_EQ(LineOf(target), LineOf(source));
    // A push button with a pilot lamp is 507, and its shielding makes it 508. The kind has to come
    // along although the line does not hold it.
    EXPECT_EQ(target.GetKindId(), 508);
    const Switch constructed(source);
    EXPECT_EQ(LineOf(constructed), LineOf(source));
    EXPECT_EQ(constructed.GetBitmapSize(), source.GetBitmapSize());
}

// Compares the composed size with the icon, the end point, the anchor and the area that can be
// hit, since all of these follow from the same composition.
TEST_F(SwitchTest, TheSymbolIsComposedFromLampMarksAndFrameAndNeverMirrored) {
    struct Probe : Switch {
        const CDisplayedBitmap& Icon() const { return GetIconBitmap(); }
        const CDisplayedBitmap& Displayed() const { return GetDisplayedBitmap(); }
        double Width() const { return bitmapWidth_; }
        double Height() const { return bitmapHeight_; }
    };
    // The signal lamp is 15 high: below an ordinary switch it gives 25 + 15 = 40, while on a cross
    // switch it overlaps by 8 and gives 32. The frame adds 6 to the width and 9 to the height,
    // hence 31 by 34; with marks the height is 46.
    const struct {
        const char* name;
        const wchar_t* type;
        const wchar_t* lamp;
        bool inBox;
        bool marks;
        std::int32_t kind;
        std::int32_t width, height;
    } cases[] = {
        {"plain", L"Gewoon", L"", false, false, 476, 25, 25},
        {"a pilot lamp is a kind of its own", L"Gewoon", L"Verklikkerlamp", false, false, 490, 25, 25},
        {"a signal lamp below an ordinary switch", L"Gewoon", L"Signalisatielamp", false, false, 476, 25, 40},
        {"a signal lamp overlapping a cross switch", L"Kruis", L"Signalisatielamp", false, false, 484, 25, 32},
        {"framed in a box", L"Gewoon", L"", true, false, 476, 31, 34},
        {"marks instead of the frame", L"Gewoon", L"", true, true, 476, 31, 46},
    };
    for (const auto& c : cases) {
        Probe s;
        Make(s, c.type, 4);
        s.SetStatusLamp(c.lamp, false);
        s.SetInDistributionBox(c.inBox, false, false);
        s.SetLocalButtonControl(c.marks, false, false);
        // Asks for mirroring in each case, so the anchor check below proves that a switch ignores
        // it when it is drawn.
        s.SetMirrored(true, false);
        s.UpdateKind();
        EXPECT_EQ(s.GetKindId(), c.kind) << c.name;
        EXPECT_EQ(s.Width(), c.width) << c.name;
        EXPECT_EQ(s.Height(), c.height) << c.name;
        EXPECT_EQ(s.Icon().Width(), c.width) << c.name;
        EXPECT_EQ(s.Icon().Height(), c.height) << c.name;
        EXPECT_EQ(s.GetEnd(), (Point{200 + c.width, 200})) << "the line takes the symbol's width, " << c.name;
        EXPECT_EQ(s.Displayed().GetAnchor(), (Point{0, c.height})) << "not flipped, " << c.name;
        // For the plain symbol the point is at y = 176, just inside the 25 units above the line at
        // 200. The point at 203 lies below the line and must miss.
        EXPECT_TRUE(s.HitTest({205, 200 - c.height + 1})) << "the band covers the height above the line, " << c.name;
        EXPECT_FALSE(s.HitTest({205, 203})) << c.name;
    }

    // The size has to be set before the switch is placed, because placing builds the symbol. At
    // 200 % the drawn bitmap is 50 wide and the line ends at 200 + 50 = 250, while the icon and
    // the composed size stay at 25.
    ProjectData().SetFormat(200);
    Probe large;
    Make(large, L"Gewoon", 4);
    EXPECT_EQ(large.Width(), 25) << "the composed size is unscaled";
    EXPECT_EQ(large.Displayed().Width(), 50);
    EXPECT_EQ(large.Icon().Width(), 25);
    EXPECT_EQ(large.GetEnd(), (Point{250, 200}));
}

} // namespace
