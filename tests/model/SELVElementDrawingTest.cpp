/*
 * Checks how a relay or input module draws itself on a panel page, on a cabinet design, on a
 * printed strip and in the diagram, where it appears as a box, a symbol, a channel or a marker
 * ending a feed. The fixture sets up one module as channel 2 of Paneel:3, and a test changes its
 * type, contacts or supply before drawing. What the module cannot know itself, such as the
 * supply's name or what switches a channel, it asks of the view, which answers from fields the
 * tests fill. Results are read from the text queue, which is cleared between drawings that are
 * compared, and from the bounds, the position lists and single pixels of the sheet.
 */
#include "model/SELVElement.h"

#include "model/DiagramFixture.h"
#include "project/ComponentNames.h"
#include "project/ProjectTestFixture.h"
#include "settings/Config.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

using platform::Point;
using platform::Rect;

// A quarter turn in radians, the angle of a text that reads upwards.
constexpr double kUp = std::numbers::pi / 2;

// Answers the module questions: the supply of a channel and the boxes' ids.
class ModuleView : public SymbolView {
public:
    // The feed tests expect the 7 at the end of this name as the circuit number in the diagram.
    void OnQueryModuleSupplyName(std::wstring& channelName) override { channelName = supply; }
    std::int32_t OnQueryBoxId(std::wstring& boxPageName) override { return boxPageName == L"Paneel" ? 1 : 0; }
    std::wstring supply = L"Bord:D7";
};

// Module symbols 40 by 50, black type bitmaps 20 by 16, texts 6 units a
// character; channel 2 of the relay module Paneel:3.
class ModuleDrawingTest : public DiagramTest {
protected:
    ModuleDrawingTest() {
        Config::Instance()->SetLanguage(L"EN");
        module.SetTypeName(L"Relaismodule", false);
        module.SetId(13, false);
        // The channel number is the place of the module's own id in this list: 12 is channel 1 and
        // 13 is channel 2.
        module.SetChannelList(L"12_13_", false);
        module.SetCircuitName(L"Paneel:3", false);
        // The kind is worked out from the type name, so the name has to be set first; a test that
        // changes the name makes this call again.
        module.UpdateKindFromTypeName(true);
        module.SetPageIndex(2);
    }
    static std::map<std::int32_t, platform::Bitmap> Symbols() {
        std::map<std::int32_t, platform::Bitmap> table = KnownSymbols();
        for (std::int32_t kind : {653, 656, 662}) {
            table[kind] = platform::Bitmap(40, 50);
        }
        // The type bitmaps are solid black while the module symbols stay blank, so a single black
        // pixel proves that the type bitmap was drawn.
        for (std::int32_t id : {652, 680, 665}) {
            table[id] = platform::Bitmap(20, 16, platform::kBlack);
        }
        return table;
    }

    // Members are built in this order and destroyed in reverse. The symbols and the view are
    // therefore ready before the module needs them, and the receiver goes before the view it
    // points to.
    ScopedSymbolResources moduleSymbols{Symbols()};
    ModuleView view;
    platform::ScopedReceiver<platform::ViewMessages> viewReceiver{&view};
    SELVElement module;
};

} // namespace

TEST_F(ModuleDrawingTest, TheNumberOnThePanelPage) {
    module.DrawOnPage(200, 100, dc);
    module.SetCircuitName(L"Module", false);
    module.DrawOnPage(200, 100, dc);
    // The text is centred on x = 200: one character gives 200 - 3 = 197, and six give 200 - 18 =
    // 182.
    EXPECT_EQ(Texts(), (std::vector<QueuedText>{{197, 90, L"3"}, {182, 90, L"Module"}}))
        << "the part after the first colon, or the whole designation";
    EXPECT_EQ(DeferredTexts()[0].pageNumber, 2);
    EXPECT_EQ(DeferredTexts()[0].elementId, 13);
}

TEST_F(ModuleDrawingTest, TheModuleOnACabinetDesign) {
    module.SetDesignRow(0, false);
    module.SetDesignColumn(0, false);
    const Rect r = module.GetDesignRect(10.0, 60.0, {0, 0});
    ASSERT_EQ(r.right - r.left, 40) << "four modules";
    // A black brush is selected first so that the last check can tell whether drawing puts the
    // caller's brush back.
    const platform::Brush brush = platform::Brush::Solid(platform::kBlack);
    dc.SetBrush(brush);
    module.DrawInDesign(10.0, 60.0, {0, 0}, 4, dc, L"");
    // Of the 40 units the text may not fill the whole width: six characters take 36 and a seventh
    // would make 42, so Paneel:3 loses its number and Relaismodule its second half. The lines are
    // 10 apart, and the label is centred, which puts an empty one at the middle.
    EXPECT_EQ(Texts(),
              (std::vector<QueuedText>{
                  {r.left + 2, r.top, L"Paneel"}, {r.left + 2, r.top + 10, L"Relais"}, {r.left + 20, r.top + 20, L""}}))
        << "each cut from its end; the empty label queued too";
    EXPECT_TRUE(DeferredTexts()[0].bold);
    for (const DeferredText& t : DeferredTexts()) {
        EXPECT_EQ(t.pageNumber, 4);
        EXPECT_EQ(t.elementId, 13);
    }
    EXPECT_EQ(dc.GetBrush(), brush) << "the white brush only for the module";
}

TEST_F(ModuleDrawingTest, ThePrintedStripShowsTheDesignationAsStored) {
    OpenProjectFixture project;
    project.Write("ProjectData.log", "Namen Met Nummers: 1\r\n");
    module.SetCircuitName(L"Paneel:B3", false);
    // The check below means something only if the setting really changes how this designation is
    // shown elsewhere.
    ASSERT_NE(FormatComponentReference(L"Paneel:B3"), L"Paneel:B3") << "shown with numbers";

    // Four modules of 10 from x = 100: 40 units; the designation 10 a character, the label 7.
    module.DrawForPrint(10.0, 100, 50, 80, 1000, dc, L"Hal");
    // Four characters of 10 fill a line, and the last one is centred: 100 + (40 - 10) / 2 = 115.
    // The three lines of 20 use up the strip.
    EXPECT_EQ(Texts(), (std::vector<QueuedText>{{100, 60, L"Pane"}, {100, 80, L"el:B"}, {115, 100, L"3"}}))
        << "broken at any character; no room left for the label";

    DeferredTexts().clear();
    module.SetCircuitName(L"P:3", false);
    module.DrawForPrint(10.0, 100, 50, 80, 1000, dc, L"Hal...");
    // The designation takes 30 of the 40 units and starts at 105. Five label characters of 7 make
    // 35, so the sixth goes to a line of its own, 13 lower and centred at 116.
    EXPECT_EQ(Texts(), (std::vector<QueuedText>{{105, 60, L"P:3"}, {102, 80, L"Hal.."}, {116, 93, L"."}}));

    DeferredTexts().clear();
    module.DrawForPrint(10.0, 100, 50, 12, 1000, dc, L"Hal");
    EXPECT_TRUE(Texts().empty()) << "a strip too low for a line";
}

TEST_F(ModuleDrawingTest, TheModuleBoxStaysAboveBothLimits) {
    struct Case {
        const char* name;
        bool first;
        std::int32_t kind;
        std::int32_t b, c;
        std::int32_t top;
    } cases[] = {
        {"first channel: the type text decides", true, 653, 1000, 1000, 400 - 72 - 10},
        {"first channel under low limits", true, 653, 300, 350, 290},
        {"another channel: the number decides", false, 653, 1000, 1000, 400 - (6 + 45) - 10},
        {"another channel under a low limit", false, 653, 1000, 320, 310},
        {"a kind without type text", true, 662, 1000, 1000, 339},
    };
    for (const auto& c : cases) {
        // A fresh copy for each case keeps its position lists apart, so they hold the one entry of
        // this drawing.
        SELVElement part(module);
        part.DrawModuleInDiagram({400, 300, 450, c.b, c.c, c.first, false, c.kind, 7, L"Blad 2"}, dc);
        // The top is 10 above the smallest of three values: 400 less the length of the text, and
        // the two limits. For the type text of 72 that is 328 and gives 318, but a limit of 300
        // gives 290. For the number the length is 51, so 349 gives 339, and a limit of 320 gives
        // 310.
        EXPECT_EQ(part.GetPositionRects(), (std::vector<Rect>{{251, c.top, 301, 390}})) << c.name;
        EXPECT_EQ(part.GetPositionSheets(), std::vector<std::wstring>{L"Blad 2"}) << c.name;
        EXPECT_EQ(part.GetPositionPlaced(), std::vector<bool>{true}) << c.name;
    }

    DeferredTexts().clear();
    module.SetExtraSupplyCircuit(L"Bord:B2", false);
    module.DrawModuleInDiagram({400, 300, 200, 1000, 1000, true, true, 653, 7, L"Blad 2"}, dc);
    EXPECT_EQ(Texts(),
              (std::vector<QueuedText>{{238, 390, L"Relay Module"}, {252, 345, L"3"}, {216, 297, L"Bord:B2"}}));
    for (const DeferredText& t : DeferredTexts()) {
        EXPECT_EQ(t.pageNumber, 7) << "the sheet's number";
        EXPECT_EQ(t.elementId, -1);
    }
    EXPECT_TRUE(DeferredTexts()[0].bold);
    EXPECT_DOUBLE_EQ(DeferredTexts()[1].angle, kUp);
    EXPECT_EQ(sheet.GetPixel(256, 369), platform::kBlack) << "the type bitmap";
    // The point lies between the line end at 200 and the top of the box at 318, so black there can
    // only come from the connecting line.
    EXPECT_EQ(sheet.GetPixel(275, 250), platform::kBlack) << "the line to the line end";

    DeferredTexts().clear();
    module.DrawModuleInDiagram({400, 300, 450, 1000, 1000, false, false, 653, 7, L"Blad 2"}, dc);
    EXPECT_EQ(Texts(), (std::vector<QueuedText>{{252, 368, L"3"}})) << "no extra supply but on the last channel";
}

TEST_F(ModuleDrawingTest, TheModuleSymbol) {
    module.SetLabel(L"Hal", false);
    module.SetExtraSupplyCircuit(L"Bord:B2", false);
    Rect bounds{100, 50, 100, 200};
    module.DrawSymbolInDiagram(bounds, dc);
    EXPECT_EQ(module.GetPositionRects(), (std::vector<Rect>{{90, 185, 110, 201}}));
    // The texts start 4 right of the type bitmap and 12 below each other.
    EXPECT_EQ(Texts(), (std::vector<QueuedText>{{114, 185, L"3"}, {114, 197, L"Hal"}, {53, 163, L"Bord:B2"}}));
    // The label's 18 units carry the right bound from 114 to 132. The supply's text starts at 53
    // and its frame reaches 5 further left, to 48, and 1 above it.
    EXPECT_EQ(bounds, (Rect{48, 162, 132, 220}));
    EXPECT_EQ(sheet.GetPixel(100, 215), platform::kBlack) << "the line down";
}

TEST_F(ModuleDrawingTest, AnOutputChannel) {
    Rect bounds{100, 80, 100, 100};
    module.DrawConnectionsInDiagram(bounds, dc);
    // The channel number ends 2 before the line: 100 - 2 - 6 = 92.
    EXPECT_EQ(Texts(), (std::vector<QueuedText>{{92, 73, L"2"}})) << "nothing switches it and it has no label";
    EXPECT_EQ(bounds, (Rect{92, 74, 100, 106}));

    DeferredTexts().clear();
    view.switching[13] = {L"S1;S2;S1;K_2;", 2};
    view.commonLabel = L"(Hal)";
    bounds = {100, 80, 100, 100};
    module.DrawConnectionsInDiagram(bounds, dc);
    EXPECT_EQ(view.commonLabelAsked, std::vector<std::wstring>{L"2:S1;S2;S1;K_2;"}) << "the answer as it came";
    // A repeated S1 is shown once and the underscore becomes a point, though the view was asked
    // with the raw text. Ten characters from 114 end at 174, and the common label follows after a
    // gap of 6.
    EXPECT_EQ(Texts(), (std::vector<QueuedText>{{92, 73, L"2"}, {114, 93, L"S1,S2,K.2,"}, {180, 93, L"(Hal)"}}));
    EXPECT_EQ(bounds, (Rect{92, 74, 212, 108}));

    const std::pair<const wchar_t*, QueuedText> others[] = {
        {L"", {104, 93, L"Hal"}},      // nothing switches it: its label
        {L"Deur", {114, 93, L"Deur"}}, // an external contact instead
    };
    // The answer of the view is removed first, because what switches the channel is shown before
    // the module's own label.
    view.switching.clear();
    module.SetLabel(L"Hal", false);
    for (const auto& [contact, text] : others) {
        DeferredTexts().clear();
        module.SetExternalContact(contact);
        bounds = {100, 80, 100, 100};
        module.DrawConnectionsInDiagram(bounds, dc);
        EXPECT_EQ(Texts(), (std::vector<QueuedText>{{92, 73, L"2"}, text}));
    }
    // The bounds are those of the last pass, with Deur: 24 for its four characters and 18 for the
    // space around them.
    EXPECT_EQ(bounds.right, 100 + 18 + 24);
}

TEST_F(ModuleDrawingTest, AnInputChannel) {
    SELVElement& input = module;
    input.SetTypeName(L"Inputmodule", false);
    // The name alone would leave the module drawn as a relay module.
    input.UpdateKindFromTypeName(true);
    input.SetInputType(L"230V", false);
    input.SetInputSupply(L"Bord:C4");
    // A chain that holds just the channel itself means that nothing is connected in series.
    input.SetConnectionChain({&input});
    Rect bounds{100, 80, 100, 100};
    input.DrawChannelsInDiagram(bounds, dc);
    EXPECT_EQ(Texts(), (std::vector<QueuedText>{{92, 73, L"2"}, {116, 93, L"Bord:C4"}})) << "the supply, framed";
    // The supply's seven characters end at 158, and its frame takes the bounds 5 further.
    EXPECT_EQ(bounds, (Rect{92, 74, 163, 108}));

    // A voltage-free input draws its contacts and nothing else.
    DeferredTexts().clear();
    TestSymbol contact;
    TestSymbol end;
    TestSymbol::Make(contact, 476, 30);
    TestSymbol::Make(end, 476, 31);
    contact.SetSwitchedBy(L"31_", false);
    input.SetInputType(L"Spanningsloos", false);
    input.SetLabel(L"Hal", false);
    // The chain starts with the channel and lists what lies in series after it. The contact is
    // linked to the end by the id 31, and the symbols must outlive the drawing, as the chain holds
    // pointers to them.
    input.SetConnectionChain({&input, &contact, &end});
    bounds = {100, 80, 100, 100};
    input.DrawChannelsInDiagram(bounds, dc);
    EXPECT_EQ(contact.calls.size(), 1u);
    // The label set above is left out, since something is connected; it appears again when the
    // chain is cut back to the channel.
    EXPECT_EQ(Texts(), (std::vector<QueuedText>{{92, 73, L"2"}}));

    DeferredTexts().clear();
    input.SetConnectionChain({&input});
    bounds = {100, 80, 100, 100};
    input.DrawChannelsInDiagram(bounds, dc);
    EXPECT_EQ(Texts().back(), (QueuedText{104, 93, L"Hal"})) << "nothing connected: its label";
}

TEST_F(ModuleDrawingTest, TheFeedsEndInTheMarker) {
    module.SetExtraSupplyCircuit(L"Bord:B2", false);
    Rect bounds{100, 50, 100, 200};
    module.DrawExtraSupplyInDiagram(bounds, dc);
    EXPECT_EQ(Texts(),
              (std::vector<QueuedText>{{92, 194, L"2"}, {112, 186, L"Relay Module"}, {125, 186, L"Paneel:3"}}));
    EXPECT_DOUBLE_EQ(DeferredTexts()[1].angle, kUp);
    EXPECT_EQ(bounds, (Rect{92, 50, 140, 206})) << "the marker's right edge ends the bounds";
    EXPECT_EQ(sheet.GetPixel(112, 150), platform::kBlack) << "the marker's frame, 72 + 18 above the line";

    DeferredTexts().clear();
    TestSymbol contact;
    TestSymbol end;
    TestSymbol::Make(contact, 476, 30);
    TestSymbol::Make(end, 430, 31);
    contact.SetSwitchedBy(L"31_", false);
    module.SetInputType(L"24V", false);
    module.SetConnectionChain({&module, &contact, &end});
    bounds = {100, 50, 100, 200};
    module.DrawChannelChainsInDiagram(bounds, dc);
    ASSERT_EQ(contact.calls.size(), 1u);
    // At 24V the number in front is taken from the supply that the view names, Bord:D7, instead of
    // the channel number 2.
    EXPECT_EQ(Texts().front(), (QueuedText{92, 194, L"7"})) << "the number of the supply's circuit";
    // The text joins the module's designation and the channel number with #, so it tells which
    // output of which module feeds the line.
    EXPECT_EQ(Texts().back().text, L"Paneel:3#2") << "the channel text in the marker";
    EXPECT_GT(Texts().back().x, contact.calls[0].at.x) << "after what lies in series";
}

TEST_F(ModuleDrawingTest, TheSeriesOrderPreview) {
    module.SetInputType(L"Spanningsloos", false);
    module.SetConnectionChain({&module});
    Rect bounds{100, 80, 100, 100};
    module.DrawInSeriesPreview(bounds, dc);
    EXPECT_EQ(Texts(), (std::vector<QueuedText>{{116, 93, L"Paneel:3#2"}}));
    // The text of ten characters runs from 116 to 176, and the frame ends 5 later at 181.
    EXPECT_EQ(bounds, (Rect{112, 74, 181, 108})) << "a voltage-free input's left edge moves 18 right";

    DeferredTexts().clear();
    TestSymbol contact;
    TestSymbol end;
    TestSymbol::Make(contact, 476, 30);
    TestSymbol::Make(end, 430, 31);
    contact.SetSwitchedBy(L"31_", false);
    module.SetInputType(L"24V", false);
    module.SetConnectionChain({&module, &contact, &end});
    bounds = {100, 80, 100, 100};
    module.DrawInSeriesPreview(bounds, dc);
    ASSERT_EQ(contact.calls.size(), 1u);
    // Without the shift of a voltage-free input the left edge is 94, 18 less than the 112 above.
    EXPECT_EQ(bounds.left, 94);
    // The channel text is drawn last and must stand right of the contact, so the preview shows the
    // order in which the parts are connected.
    EXPECT_GT(Texts().back().x, contact.calls[0].at.x);
}
