/*
 * Exercises a component that carries its own switch contact: reading and writing its line, copying
 * it for undo, and drawing it on a page, in a cabinet design and in a diagram. A test fills an
 * element through ReadBoxLine or InitComponent, lets it draw on the fixture's dc, and reads back
 * the texts queued in DeferredTexts, the rectangles from GetPositionRects and single pixels of the
 * sheet. Queue and rectangles accumulate over draws, so a second draw needs a cleared queue or a
 * look at the last rectangle. Expected text positions count 6 units per character.
 */
#include "model/ExternalElement.h"

#include "model/SwitchFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <list>
#include <numbers>

namespace {

using platform::Point;
using platform::Rect;

// WriteLine fills a string passed in by the caller; comparing two such lines compares the written
// fields of component and contact in one go.
std::wstring LineOf(const ExternalElement& e) {
    std::wstring line;
    e.WriteLine(line);
    return line;
}

using ExternalElementTest = SwitchTest;

// Reads each line once as a box page and once as a panel page. Voeding alone depends on the page:
// 540 on a box, 648 on a panel.
TEST_F(ExternalElementTest, TheLineKeepsBothIdsOnBothPageKinds) {
    const struct {
        const wchar_t* type;
        std::int32_t onBox, onPanel;
    } cases[] = {
        {L"Controller", 537, 537},
        {L"Voeding", 540, 648},
        {L"Impulsschakelaar", 630, 630},
        {L"Contactor", 635, 635},
        {L"Tijdschakelaar", 636, 636},
        {L"Algemeen Component", 533, 533},
        {L"Dimmer Int. Stuurkring", 533, 533}, // a type name outside the table is a general component
    };
    for (const auto& c : cases) {
        for (bool panel : {false, true}) {
            // The values differ, so a swapped field shows up. Where both have such a field, the
            // component's precedes the contact's: ids 40 and 41, switched-by lists 9_ and 12_,
            // junction paths 30_ and 31_. The 20 and 2P belong to the contact, the 25 to the
            // component.
            const std::wstring line =
                L"120;300;40;41;" + std::wstring(c.type) + L";B:K1;20;keuken;25;2P;KNX;9_;12_;30_;31_;Kast 1;1;2;3;\n";
            // ReadBoxLine moves the start of this view past what it has read, so the string behind
            // it must outlive the call.
            std::wstring_view rest = line;
            ExternalElement e;
            e.ReadBoxLine(rest, panel);
            const std::int32_t kind = panel ? c.onPanel : c.onBox;
            EXPECT_EQ(e.GetKindId(), kind) << testing::PrintToString(c.type) << panel;
            EXPECT_EQ(e.GetContact().GetKindId(), kind) << "the contact takes the kind";
            EXPECT_EQ(rest, L"\n") << "the rest of the line stays";
            // The type name is kept as read and the kind derived from it: Dimmer Int. Stuurkring
            // gets kind 533 but is written back under its own name.
            EXPECT_EQ(LineOf(e), line);
            EXPECT_EQ(e.GetId(), 40);
            EXPECT_EQ(e.GetContact().GetId(), 41);
            EXPECT_EQ(e.GetStart(), (Point{120, 300}));
            // The line holds a single point, so the end stays at -1, -1.
            EXPECT_EQ(e.GetEnd(), (Point{-1, -1}));
            EXPECT_EQ(e.GetContact().GetCircuitName(), L"B:K1") << "the contact's designation is the component's";
            EXPECT_EQ(e.GetContact().GetMaxCurrent(), L"20");
            EXPECT_EQ(e.GetContact().GetPoles(), L"2P");
            EXPECT_EQ(e.GetContact().GetSwitchedBy(), L"12_");
            EXPECT_EQ(e.GetContact().GetJunctionPath(), L"31_");
            EXPECT_EQ(e.GetSwitchedBy(), L"9_");
            EXPECT_EQ(e.GetJunctionPath(), L"30_");
            EXPECT_EQ(e.GetRatedCurrent(), L"25");
            EXPECT_EQ(e.GetProtocol(), L"KNX");
            EXPECT_EQ(e.GetDesignName(), L"Kast 1");
            EXPECT_EQ(e.GetDesignRow(), 1);
            EXPECT_EQ(e.GetDesignColumn(), 2);
            EXPECT_EQ(e.GetDesignWidth(), 3);
        }
    }
}

TEST_F(ExternalElementTest, ReadingAnExternalDimmerControlAndAShortLine) {
    // The line offers 16 as rated current and 3P as poles, but this type ends up with an empty
    // rated current and a 1P contact.
    const std::wstring line = L"1;2;40;41;Dimmer Ext. Stuurking;B:K1;;;16;3P;;;;;;;-1;-1;1;\n";
    std::wstring_view rest = line;
    ExternalElement dimmer;
    dimmer.ReadBoxLine(rest, false);
    EXPECT_EQ(dimmer.GetKindId(), 637);
    EXPECT_EQ(dimmer.GetContact().GetPoles(), L"1P");
    EXPECT_EQ(dimmer.GetRatedCurrent(), L"");

    // The line stops after the type name. Ids of -1 are replaced by new ones, the component taking
    // its id before its contact, and absent fields read as empty text or 0.
    std::wstring_view shortLine = L"5;6;-1;-1;Contactor;";
    ExternalElement fresh;
    fresh.ReadBoxLine(shortLine, false);
    EXPECT_GT(fresh.GetId(), 0);
    EXPECT_GT(fresh.GetContact().GetId(), fresh.GetId()) << "each takes a fresh id";
    EXPECT_EQ(fresh.GetKindId(), 635);
    EXPECT_EQ(fresh.GetCircuitName(), L"");
    EXPECT_EQ(fresh.GetDesignWidth(), 0);
}

TEST_F(ExternalElementTest, ANewComponentOfEachTool) {
    // kindAfter differs from kind in the last row alone: 999 is no known tool, so it becomes the
    // general component 533, with an empty type name and width 1.
    const struct {
        std::int32_t kind;
        bool supply;
        const wchar_t* type;
        std::int32_t width, kindAfter;
    } cases[] = {
        {533, false, L"Algemeen Component", 1, 533},
        {537, false, L"Controller", 6, 537},
        {540, false, L"Voeding", 4, 540},
        {648, true, L"Voeding", 4, 648},
        {630, false, L"Impulsschakelaar", 1, 630},
        {635, false, L"Contactor", 1, 635},
        {636, false, L"Tijdschakelaar", 1, 636},
        {637, false, L"Dimmer Ext. Stuurking", 1, 637},
        {999, false, L"", 1, 533},
    };
    for (const auto& c : cases) {
        ExternalElement e;
        // The point at x 5 lies too near the left edge of the area and moves to 25; y 300 already
        // fits and stays.
        e.InitComponent(c.kind, {0, 0, 800, 600}, {5, 300}, c.supply, 4);
        EXPECT_EQ(e.GetTypeName(), c.type) << c.kind;
        EXPECT_EQ(e.GetDesignWidth(), c.width) << c.kind;
        EXPECT_EQ(e.GetKindId(), c.kindAfter) << c.kind;
        EXPECT_EQ(e.GetPageIndex(), 4);
        EXPECT_EQ(e.GetContact().GetPageIndex(), 4);
        EXPECT_EQ(e.GetStart(), (Point{25, 300})) << "kept inside the page area";
    }
    // KindTypeName yields an empty name for 537 and 540, although InitComponent names them
    // Controller and Voeding, so it can't serve to name those two.
    for (std::int32_t kind : {533, 630, 635, 636, 637, 537, 540}) {
        const std::wstring name = ExternalElement::KindTypeName(kind);
        EXPECT_EQ(name.empty(), kind == 537 || kind == 540) << kind;
    }
    std::vector<std::int32_t> kinds;
    std::vector<std::wstring> names;
    std::vector<std::int32_t> bitmaps;
    // The three lists run in parallel: entry 1 is kind 635, Contactor, bitmap 638.
    ListExternalElementKinds(kinds, names, bitmaps);
    EXPECT_EQ(kinds, (std::vector<std::int32_t>{537, 635, 637}));
    EXPECT_EQ(names, (std::vector<std::wstring>{L"Controller", L"Contactor", L"Dimmmer Ext. Control"}));
    EXPECT_EQ(bitmaps, (std::vector<std::int32_t>{539, 638, 640}));
}

TEST_F(ExternalElementTest, CopiesRecordNothingAndTakeTheContactAlong) {
    std::wstring_view line = L"120;300;40;41;Contactor;B:K1;20;keuken;25;2P;KNX;9_;12_;30_;31_;Kast 1;1;2;3;\n";
    ExternalElement source;
    source.ReadBoxLine(line, false);
    source.SetPageIndex(0);
    source.GetContact().SetPageIndex(0);
    ExternalElement target;
    // Assignment and copy construction are separate paths, and both must leave the step being
    // built empty.
    target = source;
    const ExternalElement constructed(source);
    EXPECT_EQ(History().BuildingStep().Size(), 0);
    // A copy that suspends recording has to lift that again, or later changes would go unrecorded.
    EXPECT_FALSE(UndoRecordingSuspended);
    EXPECT_EQ(LineOf(target), LineOf(source));
    EXPECT_EQ(LineOf(constructed), LineOf(source));
    EXPECT_EQ(target.GetContact().GetKindId(), 635);
    // The pointer must lead to the target's own contact; one taken over from the source would
    // dangle once the source is gone.
    EXPECT_EQ(target.GetEmbeddedContact(), &target.GetContact());

    // A change of the component's own texts records a copy of the component.
    source.SetRatedCurrent(L"32");
    ASSERT_EQ(History().BuildingStep().Size(), 1);
    // The recorded copy is taken before the write, hence 25 and not 32. The cast shows that it is
    // a whole ExternalElement, and its contact keeps id 41 instead of drawing a fresh one.
    const auto* recorded = dynamic_cast<const ExternalElement*>(&History().BuildingStep().CopyAt(0));
    ASSERT_NE(recorded, nullptr);
    EXPECT_EQ(recorded->GetRatedCurrent(), L"25");
    EXPECT_EQ(recorded->GetContact().GetId(), 41);

    // The designation goes to the contact too.
    source.SetCircuitName(L"B:K7", false);
    EXPECT_EQ(source.GetContact().GetCircuitName(), L"B:K7");
}

TEST_F(ExternalElementTest, TextsOnTheBoxPageAndTheCabinetDesign) {
    // Texts are centred on the drawn x: K1 is 12 wide and starts at 300 - 6 = 294, D:V1 is 24 wide
    // and starts at 288. A name on a box page loses its prefix, while a panel's supply keeps it.
    // The contactor has a label too, but doesn't show it here; the general component puts its
    // label 10 units above the name.
    const struct {
        const char* name;
        const wchar_t* type;
        bool supply;
        const wchar_t* designation;
        const wchar_t* label;
        std::vector<QueuedText> texts;
    } cases[] = {
        {"a contactor shows its name on the box", L"Contactor", false, L"B:K1", L"keuken", {{294, 190, L"K1"}}},
        {"a panel's supply its whole reference", L"Voeding", true, L"D:V1", L"", {{288, 190, L"D:V1"}}},
        {"a general component its label above",
         L"Algemeen Component",
         false,
         L"B:G2",
         L"pomp",
         {{294, 190, L"G2"}, {288, 180, L"pomp"}}},
    };
    for (const auto& c : cases) {
        DeferredTexts().clear();
        ExternalElement e;
        e.InitComponent(533, {0, 0, 800, 600}, {300, 300}, c.supply, 2);
        e.SetTypeName(c.type, false);
        // The kind is derived from the name, so this must follow SetTypeName; InitComponent
        // started the element as 533.
        e.UpdateKindFromTypeName(c.supply, false);
        e.SetId(40, false);
        e.SetCircuitName(c.designation, false);
        e.SetLabel(c.label, false);
        // The texts follow the position passed here, not the y of 300 given to InitComponent: the
        // name lands at 200 - 10 = 190.
        e.DrawOnPage(300, 200, dc);
        EXPECT_EQ(Texts(), c.texts) << c.name;
        EXPECT_EQ(DeferredTexts()[0].pageNumber, 2);
        EXPECT_EQ(DeferredTexts()[0].elementId, 40);
    }

    DeferredTexts().clear();
    ExternalElement module;
    module.InitComponent(635, {0, 0, 800, 600}, {300, 300}, false, 2);
    module.SetCircuitName(L"B:K1", false);
    module.SetLabel(L"keukenverlichting", false);
    module.SetDesignRow(0, false);
    module.SetDesignColumn(0, false);
    module.SetDesignWidth(2, false);
    // Width 2 at 20 units each gives 40 units, room for six characters (36) but not seven (42).
    // Both texts are centred in it: B:K1 at 30 + (40 - 24) / 2 = 38, keuken at 30 + 2 = 32. The
    // queued page number is the 7 passed here, not the component's own page 2.
    module.DrawInDesign(20.0, 50.0, {0, 0}, 7, dc);
    // The module spans x 30 to 70 from y 48; the label is cut to 6 characters.
    EXPECT_EQ(Texts(), (std::vector<QueuedText>{{38, 48, L"B:K1"}, {32, 68, L"keuken"}}));
    EXPECT_TRUE(DeferredTexts()[0].bold);
    EXPECT_FALSE(DeferredTexts()[1].bold);
    EXPECT_EQ(DeferredTexts()[1].pageNumber, 7);
}

// The diagram: pen at (100, 200) on an empty sheet.
class ExternalDiagramTest : public SwitchTest {
protected:
    // Fixed ids let the tests name the contact as 41 in the switching table and as 41_ in
    // switched-by lists.
    ExternalDiagramTest() {
        component.InitComponent(635, {0, 0, 800, 600}, {300, 300}, false, 0);
        component.SetId(40, false);
        component.GetContact().SetId(41, false);
        component.SetCircuitName(L"B:K1", false);
    }
    ExternalElement component;
    Point pen{100, 200};
    // Left equals right, which the drawing takes as nothing drawn yet; it then puts the circuit
    // number to the left of the pen.
    Rect bounds{100, 150, 100, 200};
};

TEST_F(ExternalDiagramTest, ASwitchingComponentIsABoxWithWhatSwitchesItsContact) {
    component.SetLabel(L"keuken", false);
    // The name is listed twice for contact 41 and comes out once, with a comma in place of the
    // semicolon.
    switches.switching[41] = {L"A:B1;A:B1;", 1};
    component.DrawInDiagram(pen, bounds, L"", true, dc);
    // "Coil" 24 and "Contactor" 54 wide in a box 62 wide after the 12-unit lead.
    EXPECT_EQ(Texts(), (std::vector<QueuedText>{{92, 194, L"1"},
                                                {131, 188, L"Coil"},
                                                {116, 200, L"Contactor"},
                                                {178, 200, L"keuken"},
                                                {178, 188, L"A:B1,"}}));
    // The box is the wider text plus 8, so Coil starts at 112 + (62 - 24) / 2 = 131 and Contactor
    // at 112 + 4 = 116.
    EXPECT_EQ(component.GetPositionRects(), (std::vector<Rect>{{112, 188, 174, 213}}));
    EXPECT_EQ(pen, (Point{112, 200}));
    // Left comes from the circuit number at 92, right from the end of the label, 178 + 36, and
    // bottom from the box edge plus 1.
    EXPECT_EQ(bounds, (Rect{92, 150, 214, 214}));
    EXPECT_EQ(switches.switchingAsked, (std::vector<std::wstring>{L""})) << "the contact was asked, with an empty text";
    EXPECT_EQ(sheet.GetPixel(105, 200), platform::kBlack) << "the lead";

    // Bounds that already have a width: no circuit number; a general
    // component without a label names its kind.
    DeferredTexts().clear();
    component.SetTypeName(L"Algemeen Component", false);
    component.UpdateKindFromTypeName(false, false);
    component.SetLabel(L"", false);
    Point p{300, 200};
    Rect r{100, 150, 300, 200};
    // The box grows with the longer name: 17 characters make 102, plus 8 is 110. It runs from 312
    // to 422, so Coil starts at 312 + (110 - 24) / 2 = 355 and the switch names at 426.
    component.DrawInDiagram(p, r, L"", true, dc);
    EXPECT_EQ(Texts(),
              (std::vector<QueuedText>{{355, 188, L"Coil"}, {316, 200, L"General Component"}, {426, 188, L"A:B1,"}}));

    // The view's group mark (";;" after a group's own ";") keeps the names apart.
    DeferredTexts().clear();
    switches.switching[41] = {L"A:M1;;;A:K2", 1};
    component.DrawInDiagram(p, r, L"", true, dc);
    // Calling back() on an empty queue is undefined, so the test stops here if nothing was queued.
    ASSERT_FALSE(DeferredTexts().empty());
    EXPECT_EQ(DeferredTexts().back().text, L"A:M1,A:K2");
}

TEST_F(ExternalDiagramTest, ASupplyOfABoxMarksEveryCircuitItFeeds) {
    component.SetTypeName(L"Voeding", false);
    component.UpdateKindFromTypeName(false, true);
    component.SetLabel(L"PS1", false);
    Rect r{0, 150, 100, 200};
    // The empty name between the two semicolons gets no marker. The two that remain stand at 162 +
    // 25 = 187 and at 212, where the pen ends; the right bound lies 10 beyond the last one.
    component.DrawInDiagram(pen, r, L"A:B;;A:C;", true, dc);
    // The supply icon is 50 by 25, then a marker per name 25 further each.
    EXPECT_EQ(component.GetPositionRects(), (std::vector<Rect>{{112, 188, 162, 213}}));
    EXPECT_EQ(Texts(), (std::vector<QueuedText>{{166, 200, L"PS1"}, {180, 186, L"A:B"}, {205, 186, L"A:C"}}));
    EXPECT_DOUBLE_EQ(DeferredTexts()[1].angle, std::numbers::pi / 2);
    EXPECT_EQ(pen, (Point{212, 200}));
    EXPECT_EQ(r, (Rect{0, 150, 222, 215}));
    EXPECT_EQ(sheet.GetPixel(187, 195), platform::kBlack) << "the arrow up";
    EXPECT_EQ(sheet.GetPixel(177, 170), platform::kBlack) << "the name's box";

    DeferredTexts().clear();
    component.SetTypeName(L"Controller", false);
    component.UpdateKindFromTypeName(false, true);
    Point p{100, 200};
    component.DrawInDiagram(p, r, L"A:B;", false, dc);
    EXPECT_TRUE(Texts().empty()) << "no label without the flag, no markers but for a box's supply";
    // The supply's rectangle is still in the list, so the controller's, 30 by 25, is the last.
    EXPECT_EQ(component.GetPositionRects().back(), (Rect{112, 188, 142, 213}));
}

TEST_F(ExternalDiagramTest, ChainsRunThroughAGroupOfSwitchesAndThroughAComponentsContact) {
    // A light switched by a two-way switch and an ordinary one in parallel,
    // both fed through the contactor's contact, which a breaker feeds.
    TestSymbol light;
    TestSymbol::Make(light, 406, 1);
    light.SetCircuitName(L"A:B3", false);
    // A switched-by list is a row of ids, each followed by an underscore: 10_11_ names switches 10
    // and 11 in parallel. Both lead on to contact 41, and that to breaker 99.
    light.SetSwitchedBy(L"10_11_", false);
    Switch ordinary;
    Make(ordinary, L"Gewoon", 10);
    ordinary.SetSwitchedBy(L"41_", false);
    ordinary.SetLabel(L"hal", false);
    Switch twoWay;
    Make(twoWay, L"Wissel", 11);
    twoWay.SetSwitchedBy(L"41_", false);
    Switch& contact = component.GetContact();
    contact.SetSwitchedBy(L"99_", false);
    TestSymbol breaker;
    TestSymbol::Make(breaker, 430, 99);
    // The chain starts with the light itself and runs towards the supply, repeating as pointers
    // what the lists above say in ids.
    light.SetConnectionChain({&light, &ordinary, &twoWay, &contact, &breaker});
    switches.pageElements = {&light, &ordinary, &twoWay, &contact};

    std::vector<Point> branches;
    light.DrawSeriesChain(pen, bounds, dc, branches, 0, false);
    // The contact as a switching component (symbol 638, 30 by 25) in a
    // column 40 wide; then the group, its two-way switch named first in the
    // canonical order, both on the circuit line side by side.
    EXPECT_EQ(switches.renames, (std::vector<std::wstring>{L"10_11_->11_10_"}));
    EXPECT_EQ(contact.GetPositionRects(), (std::vector<Rect>{{112, 188, 142, 213}}));
    EXPECT_EQ(ordinary.GetPositionRects(), (std::vector<Rect>{{158, 182, 183, 207}}));
    EXPECT_EQ(twoWay.GetPositionRects(), (std::vector<Rect>{{195, 187, 220, 213}})) << "25 by 26, v = 13";
    EXPECT_EQ(Texts(), (std::vector<QueuedText>{{114, 212, L"B:K1"}, {187, 192, L"hal"}}));
    EXPECT_EQ(pen, (Point{227, 200}));
    EXPECT_EQ(bounds, (Rect{100, 150, 227, 224}));

    // The component's own diagram draws what lies in series before it first.
    DeferredTexts().clear();
    component.SetConnectionChain({&component, &twoWay, &breaker});
    Point at{100, 300};
    Rect area{0, 250, 10, 300};
    component.DrawInDiagram(at, area, L"", true, dc);
    // The switch was already drawn in the light's chain, so its newest rectangle is the last; the
    // component's box is drawn for the first time and has just one.
    EXPECT_EQ(twoWay.GetPositionRects().back(), (Rect{112, 287, 137, 313}));
    EXPECT_EQ(component.GetPositionRects(), (std::vector<Rect>{{152, 288, 214, 313}})) << "after the 40-wide column";
    EXPECT_EQ(Texts(), (std::vector<QueuedText>{{171, 288, L"Coil"}, {156, 300, L"Contactor"}}));
    EXPECT_EQ(at, (Point{152, 300}));
    // Without a label or switch names, the right bound is the box edge 214 plus 1. The area began
    // 10 wide, so no circuit number was queued either.
    EXPECT_EQ(area, (Rect{0, 250, 215, 314}));
}

} // namespace
