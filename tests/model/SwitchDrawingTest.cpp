/*
 * Checks where a switch puts its texts and symbol on the plan, in the circuit diagram, on the
 * cabinet page and on printed strips, by comparing exact coordinates. Drawing queues its texts
 * instead of painting them, and the tests read that queue; it keeps growing, so tables of cases
 * clear it before each draw. What a switch asks of the plan is answered from the fixture's maps,
 * keyed by element id, and these must be filled before drawing. In the diagram, the pen and bounds
 * are changed by the call, and the point returned is where the next symbol connects.
 */
#include "model/Switch.h"

#include "model/SwitchFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <list>

namespace {

using platform::Point;
using platform::Rect;

using SwitchDrawingTest = SwitchTest;

// Y points down and text is 6 wide a character. The text goes above a switch pointing right, to
// the left of one pointing up, below one pointing left and to the right of one pointing down.
TEST_F(SwitchDrawingTest, TheCircuitTextStandsBesideTheSymbolInEachAngleClass) {
    // A 25 by 25 switch at (200, 200); "B1234" is 30 wide.
    const struct {
        const char* name;
        Point end;
        Point text;
    } cases[] = {
        {"pointing right", {225, 200}, {197, 160}},
        {"pointing up", {200, 175}, {143, 178}},
        {"pointing left", {175, 200}, {174, 224}},
        {"pointing down", {200, 225}, {226, 206}},
    };
    for (const auto& c : cases) {
        DeferredTexts().clear();
        Switch s;
        Make(s, L"Gewoon", 5);
        s.SetCircuitName(L"B1234", false);
        // The end point lies 25 from the start in each case, so the direction alone changes, not
        // the size.
        s.SetPoints({200, 200}, c.end, true, false);
        s.DrawTexts(200, 200, dc);
        EXPECT_EQ(Texts(), (std::vector<QueuedText>{{c.text.x, c.text.y, L"B1234"}})) << c.name;
        ASSERT_EQ(DeferredTexts().size(), 1u);
        EXPECT_EQ(DeferredTexts()[0].pageNumber, 0);
        EXPECT_EQ(DeferredTexts()[0].elementId, 5);
    }
}

// Mounting takes the first row, and waterproof "h" and delayed "t" share the next one, 8 lower,
// joined by a comma. Without a mounting mark the letters move up to the first row.
TEST_F(SwitchDrawingTest, MountingAndProtectionMarks) {
    const struct {
        const char* name;
        const wchar_t* language;
        const wchar_t* type;
        bool surface, waterproof, delayed;
        std::vector<QueuedText> texts;
    } cases[] = {
        {"both marks in one column", L"EN", L"Gewoon", true, true, true, {{225, 175, L"On"}, {225, 183, L"h,t"}}},
        {"the mounting mark in Dutch", L"NL", L"Gewoon", true, false, false, {{225, 175, L"Opb"}}},
        {"the mounting mark in French", L"FR", L"Gewoon", true, false, true, {{225, 175, L"En"}, {225, 183, L"t"}}},
        {"waterproof alone at the row of the marks", L"EN", L"Gewoon", false, true, false, {{225, 175, L"h"}}},
        {"a thermostat shows no mounting", L"EN", L"Thermostaat", true, false, false, {}},
    };
    for (const auto& c : cases) {
        DeferredTexts().clear();
        // The language lives in the shared Config instance and stays as last set, so each case
        // sets its own before drawing.
        Config::Instance()->SetLanguage(c.language);
        Switch s;
        Make(s, c.type, 5);
        s.SetMounting(c.surface ? L"Opbouw" : L"Inbouw", false);
        s.SetWaterproof(c.waterproof, false);
        s.SetDelayedOpening(c.delayed, false);
        s.DrawTexts(200, 200, dc);
        EXPECT_EQ(Texts(), c.texts) << c.name;
    }
    // The question is put even in the thermostat case, which shows no text.
    EXPECT_EQ(switches.switchingAsked.size(), 5u) << "each asked what it is tied to";

    // Pointing up, the marks of two rows stand 8 higher than one.
    DeferredTexts().clear();
    Config::Instance()->SetLanguage(L"EN");
    Switch up;
    Make(up, L"Gewoon", 5);
    up.SetPoints({200, 200}, {200, 175}, true, false);
    up.SetWaterproof(true, false);
    // The queue is not cleared between these two draws, so the first entry belongs to the first
    // one. One row stands at 200 - 25 - 8 = 167; two rows start at 159, and the letter's row is
    // again at 167.
    up.DrawTexts(200, 200, dc);
    up.SetMounting(L"Opbouw", false);
    up.DrawTexts(200, 200, dc);
    // xm = x0 - trunc(25·sin θ) + (x2 - x1); ym = y0 + (y2 - y1) - 8·n.
    EXPECT_EQ(Texts(), (std::vector<QueuedText>{{175, 167, L"h"}, {175, 159, L"On"}, {175, 167, L"h"}}));
}

// A supply, a circuit designation or a group count takes the place of the list of modules, which
// appears here for the lone switch without any of them. All the texts are centred on x 209, the
// middle of a symbol 19 wide at 200: "SELV 3x" is 42 wide and starts at 188, "3x" is 12 wide and
// starts at 203.
TEST_F(SwitchDrawingTest, SupplyAndGroupTexts) {
    // A 19 by 19 push button; its group of three is 5_6_7_.
    const struct {
        const char* name;
        const wchar_t* designation;
        const wchar_t* links;
        bool direct;
        std::vector<QueuedText> texts;
    } cases[] = {
        {"a group on a home-automation supply", L"", L"5_6_7_", true, {{188, 166, L"SELV 3x"}}},
        {"alone on a supply", L"", L"5_", true, {{197, 166, L"SELV"}}},
        {"a group on a circuit shows the circuit only", L"B1234", L"5_6_7_", false, {{194, 166, L"B1234"}}},
        {"a group without designation", L"", L"5_6_7_", false, {{203, 166, L"3x"}}},
        {"alone and tied to a module", L"", L"5_", false, {{182, 166, L"A:B1,D.2,"}}},
    };
    // The same answer holds for all cases. Where it is shown, the repeated A:B1 appears once, the
    // underscore becomes a dot and the semicolons become commas, the closing one included.
    switches.switching[5] = {L"A:B1;A:B1;D_2;", 1};
    for (const auto& c : cases) {
        DeferredTexts().clear();
        // The value 1 makes the supply text appear, and 2 leaves it out.
        switches.directSupply[5] = c.direct ? 1 : 2;
        Switch s;
        Make(s, L"Drukknop", 5);
        s.SetCircuitName(c.designation, false);
        s.SetLinks(c.links, false);
        s.DrawTexts(200, 200, dc);
        EXPECT_EQ(Texts(), c.texts) << c.name;
    }
}

// Dropping the mark altogether would join two names into one, and turning each semicolon into a
// comma would leave empty entries. The third case shows that repeats are looked for over the whole
// list, not within one group.
TEST_F(SwitchDrawingTest, TheViewsGroupMarkSeparatesNamesWithoutGluingThem) {
    // The view ends a group with ";;" after the group's own ";" and drops the
    // list's last character, so the mark stands as ";;;" inside the list and
    // as ";;" at its end.
    const struct {
        const char* name;
        const wchar_t* answer;
        const wchar_t* shown;
    } cases[] = {
        {"a group followed by more names", L"A:M1;;;A:K2", L"A:M1,A:K2"},
        {"a group alone", L"A:M1;;", L"A:M1"},
        {"a repeat across the mark", L"A:M1;A:M2;;;A:M1;A:K2", L"A:M1,A:M2,A:K2"},
    };
    for (const auto& c : cases) {
        DeferredTexts().clear();
        switches.switching[5] = {c.answer, 1};
        Switch s;
        Make(s, L"Drukknop", 5);
        s.DrawTexts(200, 200, dc);
        // Stops here if the queue holds anything but one text, since the next line reads the first
        // entry.
        ASSERT_EQ(DeferredTexts().size(), 1u) << c.name;
        EXPECT_EQ(DeferredTexts()[0].text, c.shown) << c.name;
    }
}

TEST_F(SwitchDrawingTest, ABoxSwitchShowsItsSupplyAbovePolesAndCurrentBesideAndLabelBelow) {
    switches.directSupply[5] = 1;
    Switch s;
    Make(s, L"Lastscheider", 5, L"2P");
    s.SetMaxCurrent(L"40", false);
    s.SetLabel(L"MSC00012", false);
    s.DrawTexts(200, 200, dc);
    // The supply and the label are both centred on x 213: 201 + 12 for four characters and 189 +
    // 24 for eight. The poles end at 196, left of the symbol, and the current gets its unit and
    // starts to the right of it.
    EXPECT_EQ(Texts(), (std::vector<QueuedText>{
                           {201, 151, L"SELV"}, {184, 180, L"2P"}, {228, 180, L"40A"}, {189, 200, L"MSC00012"}}));
}

// The diagram: pen at (100, 200); a wall switch's icon is 25 by 25.
class SwitchDiagramTest : public SwitchTest {
protected:
    Point pen{100, 200};
    // Starts with no width at the pen and reaches 50 above the line, so any growth to the left, to
    // the right or below comes from what is drawn.
    Rect bounds{100, 150, 100, 200};
};

// The position is the place of the switch's own id in the list of links, so id 6 in 5_6_ is the
// second. The count-only flag or a designation drops the position and keeps the count, and a list
// of one shows neither.
TEST_F(SwitchDiagramTest, TheMembersOfAGroupShowCountAndPosition) {
    const struct {
        const char* name;
        std::int32_t id;
        const wchar_t* links;
        const wchar_t* designation;
        bool countOnly;
        std::vector<QueuedText> texts;
    } cases[] = {
        {"first of two", 5, L"5_6_", L"", false, {{113, 170, L"2x#1"}}},
        {"second of two", 6, L"5_6_", L"", false, {{113, 170, L"2x#2"}}},
        {"count only", 6, L"5_6_", L"", true, {{119, 170, L"2x"}}},
        {"with a designation", 5, L"5_6_", L"A:B3", false, {{92, 194, L"3"}, {119, 170, L"2x"}}},
        {"a single switch", 5, L"5_", L"", false, {}},
    };
    for (const auto& c : cases) {
        DeferredTexts().clear();
        Switch s;
        Make(s, L"Gewoon", c.id);
        s.SetLinks(c.links, false);
        s.SetCircuitName(c.designation, false);
        // DrawInDiagram changes the pen and the bounds it is given, so each case works on copies.
        Point p = pen;
        Rect r = bounds;
        const Point result = s.DrawInDiagram(p, r, false, c.countOnly, dc, false);
        EXPECT_EQ(Texts(), c.texts) << c.name;
        // The lead runs 12 from the pen to x 112. The symbol ends at 137, and the outlet of a
        // plain switch lies 14 inside that edge, at 123.
        EXPECT_EQ(result, (Point{123, 200})) << c.name;
        EXPECT_EQ(p, (Point{112, 200})) << c.name;
        EXPECT_EQ(s.GetPositionRects(), (std::vector<Rect>{{112, 182, 137, 207}})) << c.name;
        // The bounds grow to the symbol's right edge and one below its bottom. The "3" of the
        // designation stands before the pen and pulls the left side to 92; an empty designation
        // starts with its terminating zero and leaves the left at 100.
        EXPECT_EQ(r, (Rect{c.designation[0] ? 92 : 100, 150, 137, 208})) << c.name;
    }
}

// The symbol's top is 200 - H + v, with H its height, and the outlet is its right edge less the
// inset. For the push button, 19 by 19, that gives 200 - 19 + 10 = 191 and 115 + 19 - 1 = 133. The
// wide label takes 66, so the symbol moves (66 - 25) / 2 = 20 to the right to stand above its
// middle.
TEST_F(SwitchDiagramTest, LeadOffsetsAndOutlets) {
    const struct {
        const char* name;
        const wchar_t* type;
        const wchar_t* lamp;
        bool centred;
        std::int32_t symbolX, symbolTop, outlet;
    } cases[] = {
        // v = 7 for a plain switch, 4 + 11 more with a signal lamp under an ordinary one.
        {"ordinary", L"Gewoon", L"", false, 112, 182, 123},
        {"ordinary with a signal lamp", L"Gewoon", L"Signalisatielamp", false, 112, 200 - 40 + 22, 123},
        {"two-way: v = H / 2, outlet 7 in", L"Wissel", L"", false, 112, 187, 130},
        {"cross: v = 1 + H / 2, outlet 9 in", L"Kruis", L"", false, 112, 188, 128},
        {"push button: 3 more lead, v = 1 + 9", L"Drukknop", L"", false, 115, 191, 133},
        {"detector: v = 17, no inset", L"Melder", L"", false, 112, 183, 135},
        {"a centred wide label moves the symbol", L"Gewoon", L"", true, 132, 182, 143},
    };
    for (const auto& c : cases) {
        Switch s;
        Make(s, c.type, 5);
        s.SetStatusLamp(c.lamp, false);
        s.SetLabel(c.centred ? L"keukenlicht" : L"", false);
        // The lamp is set after Make, and the kind has to be worked out again for the symbol 40
        // high that the lamp case expects.
        s.UpdateKind();
        Point p = pen;
        Rect r = bounds;
        const Point result = s.DrawInDiagram(p, r, c.centred, false, dc, false);
        ASSERT_EQ(s.GetPositionRects().size(), 1u) << c.name;
        EXPECT_EQ(s.GetPositionRects()[0].left, c.symbolX) << c.name;
        EXPECT_EQ(s.GetPositionRects()[0].top, c.symbolTop) << c.name;
        EXPECT_EQ(result, (Point{c.outlet, 200})) << c.name;
    }
}

TEST_F(SwitchDiagramTest, ManualBoxSwitchesShowPolesAndCurrentAboveAndTheLabelBeside) {
    Switch s;
    Make(s, L"Lastscheider", 5, L"2P");
    s.SetMaxCurrent(L"40", false);
    s.SetLabel(L"MSC00012", false);
    // The fixture's own pen and bounds are passed here and come back changed, so the second switch
    // below gets new ones.
    const Point result = s.DrawInDiagram(pen, bounds, false, false, dc, false);
    // Diagram symbol 803 (30 by 25), v = -2 + 12.
    EXPECT_EQ(s.GetPositionRects(), (std::vector<Rect>{{112, 185, 142, 210}}));
    // The poles and the current are centred on x 127, the middle of the symbol, in rows 10 apart.
    // The label starts 4 past the right edge and is 48 wide, which takes the bounds to 194.
    EXPECT_EQ(Texts(), (std::vector<QueuedText>{{121, 163, L"2P"}, {118, 173, L"40A"}, {146, 192, L"MSC00012"}}));
    EXPECT_EQ(result, (Point{141, 200}));
    EXPECT_EQ(bounds, (Rect{100, 150, 194, 211}));

    DeferredTexts().clear();
    Switch centred;
    Make(centred, L"Gewoon", 6);
    centred.SetLabel(L"keukenlicht", false);
    Point p{100, 200};
    Rect r{100, 150, 100, 200};
    centred.DrawInDiagram(p, r, true, false, dc, false);
    // The label is centred on x 144: it starts at 111 and is 66 wide. Its row goes down to 219, 12
    // below its top, and the bounds must include it.
    EXPECT_EQ(Texts(), (std::vector<QueuedText>{{111, 207, L"keukenlicht"}}));
    EXPECT_EQ(r.bottom, 219);
}

TEST_F(SwitchDiagramTest, ADimmerWithInternalControlDrawsItsControlSwitchesAboveIt) {
    TestSymbol first;
    TestSymbol second;
    TestSymbol::Make(first, 510, 21);
    TestSymbol::Make(second, 510, 22);
    Switch dimmer;
    Make(dimmer, L"Dimmer Int. Stuurkring", 20);
    // Pointers to the control switches, in drawing order from the lowest up; both have to outlive
    // the drawing.
    switches.directlySwitched[20] = {&first, &second};
    // Diagram symbol 814 (30 by 25): v = 12, the symbol's middle at y = 188.
    const Point result = dimmer.DrawInDiagram(pen, bounds, true, true, dc, true);
    ASSERT_EQ(first.calls.size(), 1u);
    ASSERT_EQ(second.calls.size(), 1u);
    // The first control switch stands 20 above the symbol's middle, 188 - 20 = 168, and the next
    // one 30 higher, at 138. The dimmer was drawn with its flags set, but they are not passed on
    // to these switches.
    EXPECT_EQ(first.calls[0].at, (Point{117, 168}));
    EXPECT_EQ(second.calls[0].at, (Point{117, 138}));
    EXPECT_FALSE(first.calls[0].centreLabel || first.calls[0].junctionBoxesAfter) << "drawn with every flag clear";
    EXPECT_EQ(result, (Point{141, 138})) << "the diagram continues from the upper one";
    EXPECT_EQ(sheet.GetPixel(117, 160), platform::kBlack) << "the vertical line joining them";
    EXPECT_EQ(sheet.GetPixel(117, 137), platform::kWhite);

    switches.directlySwitched.clear();
    Point p{100, 200};
    // Without control switches the outlet still stands 20 above the symbol's middle, at y 168. The
    // pen is a new one because the first draw moved the fixture's.
    EXPECT_EQ(dimmer.DrawInDiagram(p, bounds, false, false, dc, false), (Point{141, 168}));
}

// A box after the symbol starts at the symbol's right edge, 112 + 25 = 137, instead of at the
// outlet at 123, so the line has to be run out over that gap. A switch framed in a distribution
// box or with button controls draws no junction boxes.
TEST_F(SwitchDiagramTest, JunctionBoxesAfterTheSymbolOnlyForPlainSwitches) {
    TestSymbol box;
    TestSymbol::Make(box, 845, 30);
    switches.junctionBoxes[5] = {&box};
    Switch s;
    Make(s, L"Gewoon", 5);
    s.SetCircuitName(L"A:B3", false);
    s.SetSwitchedBy(L"9_", false);
    s.SetJunctionPath(L"30_");
    Point p = pen;
    EXPECT_EQ(s.DrawInDiagram(p, bounds, false, false, dc, true), (Point{157, 200}));
    ASSERT_EQ(box.calls.size(), 1u);
    EXPECT_EQ(box.calls[0].at, (Point{137, 200})) << "after the symbol, the line run out to its right edge";

    // Emptied so that the check after the loop sees the framed switches' calls alone.
    box.calls.clear();
    for (bool inBox : {true, false}) {
        Switch framed;
        Make(framed, L"Gewoon", 5);
        framed.SetCircuitName(L"A:B3", false);
        framed.SetSwitchedBy(L"9_", false);
        framed.SetJunctionPath(L"30_");
        framed.SetInDistributionBox(inBox, true, false);
        framed.SetLocalButtonControl(!inBox, true, false);
        framed.SetButtonExtensionControl(!inBox, true, false);
        Point q = pen;
        // Framed 31 wide; with marks and the extension 51, of which 20 lie outside the frame.
        EXPECT_EQ(framed.DrawInDiagram(q, bounds, false, false, dc, true), (Point{143, 200})) << inBox;
        EXPECT_EQ(framed.GetPositionRects()[0].top, inBox ? 200 - 34 + 10 : 200 - 46 + 10) << inBox;
    }
    EXPECT_TRUE(box.calls.empty()) << "no junction boxes at all";

    Point q = pen;
    s.DrawInDiagram(q, bounds, false, false, dc, false);
    ASSERT_EQ(box.calls.size(), 1u);
    // The box starts at the untouched pen, before the lead of 12 and the symbol.
    EXPECT_EQ(box.calls[0].at, (Point{100, 200})) << "in front of the symbol without the flag";
}

// Checks the two numbers behind the diagram positions without drawing. For the two-way, cross,
// push button, detector and box switches, the offset plus half the symbol's height gives v: the
// cross has 1 + 12 = 13. The inset is taken off the symbol's right edge to find the outlet.
TEST_F(SwitchDiagramTest, BaseOffsetsAndOutletInsets) {
    const struct {
        std::int32_t kind;
        const wchar_t* type;
        std::int32_t offset, inset;
    } cases[] = {
        {480, L"Wissel", 0, 7},    {494, L"Wissel", 0, 7},        {484, L"Kruis", 1, 9},
        {488, L"Serie", -1, 7},    {498, L"Serie", -1, 7},        {510, L"Drukknop", 1, 1},
        {625, L"Melder", 0, 0},    {530, L"Thermostaat", 0, 1},   {641, L"Schakelklok", 0, 1},
        {798, L"Scheider", -2, 1}, {800, L"Lastscheider", -2, 1}, {813, L"Dimmer Int. Stuurkring", 0, 1},
        {476, L"Gewoon", -1, 14},  {515, L"Dimmer", -1, 14},      {627, L"Rolluikschakelaar", -1, 14},
    };
    for (const auto& c : cases) {
        Switch s;
        // Kind and type name are set directly, as no other property of the switch matters to these
        // two answers here.
        s.SetKindId(c.kind, false, false);
        s.SetTypeName(c.type, false);
        EXPECT_EQ(s.GetDiagramBaseOffset(), c.offset) << c.kind;
        EXPECT_EQ(s.GetDiagramOutletInset(), c.inset) << c.kind;
    }
}

// The label is split into its prefix MSC and its digits. On the cabinet page both are centred on x
// 50, the middle of the module; on a strip the digits run down one below the other.
TEST_F(SwitchDrawingTest, CabinetModulesAndPrintedStrips) {
    const struct {
        const wchar_t* label;
        std::vector<QueuedText> texts;
    } modules[] = {
        // The module spans x 30 to 70 from y 48.
        {L"MSC12345", {{41, 48, L"MSC"}, {35, 68, L"12345"}}},
        {L"MSC123456789", {{41, 48, L"MSC"}, {32, 68, L"123456"}}},
        {L"MSC", {{41, 48, L"MSC"}}},
    };
    for (const auto& m : modules) {
        DeferredTexts().clear();
        Switch s;
        Make(s, L"Lastscheider", 5, L"2P");
        s.SetDesignRow(0, false);
        s.SetDesignColumn(0, false);
        s.SetLabel(m.label, false);
        s.DrawOnDesignPage(20.0, 50.0, {0, 0}, 3, dc);
        EXPECT_EQ(Texts(), m.texts) << testing::PrintToString(m.label);
        EXPECT_TRUE(DeferredTexts()[0].bold);
        EXPECT_EQ(DeferredTexts()[0].pageNumber, 3);
        EXPECT_EQ(DeferredTexts()[0].elementId, 5);
        // A label of just the prefix queues one text, so there is no second entry to look at.
        if (DeferredTexts().size() > 1) {
            EXPECT_FALSE(DeferredTexts()[1].bold);
        }
    }

    // A strip two modules (40) wide: each digit needs a line of its own.
    const struct {
        std::int32_t height;
        std::int32_t prefixHeight, lineHeight;
        std::vector<std::int32_t> lines;
    } strips[] = {
        {800, 155, 118, {215, 333, 451, 569, 687}},
        {600, 150, 100, {210, 310, 410, 510}}, // the fifth digit does not fit
    };
    for (const auto& strip : strips) {
        DeferredTexts().clear();
        Switch s;
        Make(s, L"Lastscheider", 5, L"2P");
        s.SetLabel(L"MSC12345", false);
        s.DrawDesignLabel(20.0, 100, 50, strip.height, 1000, dc);
        // One entry for the prefix and one for each digit that fits. The loop below relies on this
        // count.
        ASSERT_EQ(DeferredTexts().size(), strip.lines.size() + 1) << strip.height;
        EXPECT_EQ(DeferredTexts()[0].text, L"MSC");
        EXPECT_EQ(DeferredTexts()[0].height, strip.prefixHeight);
        EXPECT_EQ(DeferredTexts()[0].y, 60);
        for (std::size_t i = 0; i < strip.lines.size(); ++i) {
            const DeferredText& t = DeferredTexts()[i + 1];
            EXPECT_EQ(t.text, std::wstring(1, L"12345"[i])) << strip.height;
            EXPECT_EQ(t.y, strip.lines[i]) << strip.height;
            EXPECT_EQ(t.height, strip.lineHeight) << strip.height;
            EXPECT_EQ(t.pageNumber, -1);
        }
    }
}

// Rows are added behind what the three lists already hold, and the lists must stay in step, since
// one row is the same index in each of them: kind 799 goes with "Load Switch" and bitmap 802.
TEST_F(SwitchDrawingTest, TheLegendRowsOfTheBoxSwitches) {
    std::vector<std::int32_t> kinds{1};
    std::vector<std::wstring> texts{L"earlier"};
    std::vector<std::int32_t> bitmaps{2};
    Switch::AddLegendEntries(kinds, texts, bitmaps);
    EXPECT_EQ(kinds, (std::vector<std::int32_t>{1, 799, 800, 798, 813}));
    EXPECT_EQ(texts, (std::vector<std::wstring>{L"earlier", L"Load Switch", L"Switch-Disconnector", L"Disconnector",
                                                L"Dimmmer Int. Control"}));
    EXPECT_EQ(bitmaps, (std::vector<std::int32_t>{2, 802, 803, 804, 814}));
}

} // namespace
