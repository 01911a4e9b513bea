/*
 * Builds attribute pages for a room, a telecom outlet, a wall, a board design and a selected
 * design component, and checks the captions, values, options and edit rules that land in the grid.
 * The pane gets part of its content by sending questions, which the scripted view records and
 * answers from maps. A test therefore fills those maps and the model object first, then calls a
 * Show method, then reads the grid. The interface language is shared state in Config, so the
 * fixture sets it to Dutch before and after each test.
 */
#include "attributes/AttributeView.h"

#include "ScriptedModuleView.h"
#include "common/LanguageStrings.h"
#include "model/CProtectObject.h"
#include "model/ExternalElement.h"
#include "model/SELVElement.h"
#include "model/Switch.h"
#include "model/Telecom.h"
#include "model/Wall.h"
#include "pages/OntwerpData.h"
#include "project/ComponentNames.h"
#include "settings/Config.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace {

using attributes::GridProperty;
using switch_test::Captions;
using switch_test::Find;
using Strings = std::vector<std::wstring>;

// A protection device's own name as the design page shows it.
std::wstring CProtectObjectName(const std::wstring& designation) {
    const std::wstring shown = FormatCircuitNamesForDisplay(designation);
    // Cuts after the last colon: a display text "B1:Q3" has it at index 2, so the result starts at
    // 3 and is "Q3". Without a colon the start is 0 and the text stays whole.
    return shown.substr(shown.rfind(L':') == std::wstring::npos ? 0 : shown.rfind(L':') + 1);
}

// Answers three of the pane's questions from public members and logs them in the form
// "code/argument incoming text". The code at the front is what AskedOf selects on, so a new
// handler has to keep this form for its questions to be found.
class TableHelpView : public module_test::ScriptedModuleView {
public:
    // Keyed by column number. A column without an entry is answered with an empty text, which is a
    // valid answer and not an error.
    std::map<std::int32_t, std::wstring> help;
    std::wstring moduleLabel;
    std::map<std::int32_t, std::wstring> designChoices;
    std::int32_t OnQueryTableColumnHelp(std::int32_t column, std::wstring& text) override {
        // Logged before the text is overwritten, so the entry shows what the caller passed in. A
        // caller passing an empty text leaves a trailing blank, as in "4e/19 ".
        asked.push_back(L"4e/" + std::to_wstring(column) + L" " + text);
        // The count check keeps operator[] from inserting an empty entry for a column that was not
        // scripted.
        text = help.count(column) != 0 ? help[column] : std::wstring();
        return 0;
    }
    std::int32_t OnQueryModulePartsLabel(std::wstring& text) override {
        // The question carries no argument, so a fixed 0 fills that place in the log entry.
        asked.push_back(L"8a/0 " + text);
        text = moduleLabel;
        return 0;
    }
    std::int32_t OnListDesignComponentChoices(std::int32_t category, std::wstring& list) override {
        asked.push_back(L"88/" + std::to_wstring(category) + L" " + list);
        list = designChoices.count(category) != 0 ? designChoices[category] : std::wstring();
        return 0;
    }
};

class PlanAndDesignPages : public testing::Test {
protected:
    void SetUp() override { Config::Instance()->SetLanguage(L"NL"); }
    void TearDown() override { Config::Instance()->SetLanguage(L"NL"); }
    // Needs a grid with at least one property, because the unsigned count minus one wraps around
    // when it is zero. Fetch the reference again after the grid has been emptied and refilled.
    const GridProperty& Last() { return *pane.Grid().GetProperty(pane.Grid().GetPropertyCount() - 1); }

    // Declaration order matters here. Members are built from top to bottom and destroyed in
    // reverse, so the home exists before the pane, and the receivers are gone before the objects
    // they point to.
    testing_support::TestHome home;
    TableHelpView view;
    switch_test::ScriptedFrame frame;
    AttributeView pane;
    platform::ScopedReceiver<platform::ViewMessages> viewReceiver{&view};
    platform::ScopedReceiver<platform::MainFrameMessages> frameReceiver{&frame};
    platform::ScopedReceiver<platform::AttributePaneMessages> paneReceiver{&pane};
};

TEST_F(PlanAndDesignPages, CountInfluenceClasses) {
    // The result is the highest digit directly followed by a colon, not the number of matches: "4:
    // eerst, dan 1:" gives 4 and a lone "9:" gives 9. In "3 : met blank" the blank breaks the
    // match, so the count is 0.
    const std::pair<std::wstring, std::int32_t> cases[] = {
        {L"", 0},
        {L"geen klassen", 0},
        {L"1: koud 2: normaal 3: warm 4: heet", 4},
        {L"4: eerst, dan 1:", 4},
        {L"9:", 9},
        {L"AA1:x AA2:y", 2},
        {L"0: niets", 0},
        {L"3 : met blank", 0},
    };
    for (const auto& [text, count] : cases) {
        EXPECT_EQ(AttributeView::CountInfluenceClasses(text), count) << text;
    }
}

TEST_F(PlanAndDesignPages, RoomRowHasTwentyColumns) {
    view.help[1] = L"1: koud 2: normaal 3: warm";
    view.help[5] = L"geen";
    view.help[18] = L"1: a 2: b 3: c";
    // Fields are split on semicolons and go to the columns from the left: column 0 gets "Keuken",
    // 1 gets "2" and 2 gets "1". The columns beyond the end of the row, such as 3, are still
    // shown, with an empty value.
    std::wstring row = L"Keuken;2;1;";
    pane.ShowRoomAttributes(row);
    ASSERT_EQ(pane.Grid().GetPropertyCount(), 1u);
    const GridProperty& group = Last();
    EXPECT_EQ(group.caption, L"Lokaal");
    ASSERT_EQ(group.subItems.size(), 20u);
    const GridProperty& name = *group.subItems[0];
    EXPECT_EQ(name.caption, L"Lokaal");
    EXPECT_EQ(name.value, L"Keuken");
    EXPECT_EQ(name.validChars, pane.TextChars());
    EXPECT_TRUE(name.options.empty());
    EXPECT_EQ(group.subItems[1]->caption, L"Omgevingstemperatuur");
    EXPECT_EQ(group.subItems[1]->value, L"2");
    EXPECT_EQ(group.subItems[1]->description, L"1: koud 2: normaal 3: warm");
    // The help text names classes up to 3, so the list is numbered 1 to 3.
    EXPECT_EQ(group.subItems[1]->options, (Strings{L"1", L"2", L"3"}));
    EXPECT_EQ(group.subItems[1]->validChars, L"0123456789/");
    EXPECT_TRUE(group.subItems[1]->openList);
    EXPECT_EQ(group.subItems[2]->value, L"1");
    EXPECT_EQ(group.subItems[3]->value, L"");
    // "geen" holds no digit with a colon, so the class count is 0 and nothing is offered.
    EXPECT_TRUE(group.subItems[5]->options.empty());
    EXPECT_EQ(group.subItems[9]->caption, L"Elektromagnetische, Elektrostatiosche of Ioniserende Invloeden");
    for (std::int32_t i = 0; i < 20; ++i) {
        // The data field holds the column index. Columns 18 and 19 share one caption, so the
        // caption alone cannot tell which column a row belongs to.
        EXPECT_EQ(group.subItems[i]->data, i);
    }
    EXPECT_EQ(group.subItems[18]->caption, L"Ex-Zone");
    EXPECT_EQ(group.subItems[19]->caption, L"Ex-Zone");
    // These two lists do not follow the numbering from the help text. Column 18 has classes 1 to 3
    // scripted but offers 0 to 2, and column 19 has no help text at all but offers 20 to 22.
    EXPECT_EQ(group.subItems[18]->options, (Strings{L"0", L"1", L"2"}));
    EXPECT_EQ(group.subItems[19]->options, (Strings{L"20", L"21", L"22"}));
    // One help question per column, the name column included. This must be checked before the
    // French page is built below, since that asks again.
    EXPECT_EQ(view.AskedOf({L"4e"}).size(), 20u);
    EXPECT_EQ(view.AskedOf({L"4e"})[19], L"4e/19 ");

    Config::Instance()->SetLanguage(L"FR");
    pane.Grid().RemoveAll();
    pane.ShowRoomAttributes(row);
    EXPECT_EQ(Last().caption, L"Pièce");
    EXPECT_EQ(Last().subItems[1]->caption, L"Température");
    EXPECT_EQ(Last().subItems[19]->caption, L"Zone Ex");
}

TEST_F(PlanAndDesignPages, TelecomOutlet) {
    struct Case {
        std::wstring language, height, shown, standard;
    };
    // Heights are stored in Dutch and translated for display, so "In Vloer" appears as "In Floor"
    // in English. A number such as "120" passes through unchanged.
    const Case cases[] = {
        {L"NL", L"Standaard", L"Standaard", L"Standaard"},
        {L"FR", L"Standaard", L"Standard", L"Standard"},
        {L"EN", L"In Vloer", L"In Floor", L"Standard"},
        {L"EN", L"120", L"120", L"Standard"},
    };
    for (const Case& c : cases) {
        Config::Instance()->SetLanguage(c.language);
        Telecom outlet;
        outlet.SetTypeName(L"Coax", false);
        outlet.SetLabel(L"TV");
        outlet.SetMountingHeight(c.height);
        pane.Grid().RemoveAll();
        pane.ShowTelecomAttributes(outlet);
        const GridProperty& group = Last();
        // The expected caption is looked up in the language set at the top of the loop, so that
        // call has to stay ahead of both the Show call and this line.
        EXPECT_EQ(group.caption, LoadLanguageString(5684));
        EXPECT_EQ(group.subItems[0]->caption, L"Type");
        EXPECT_EQ(group.subItems[0]->value, L"Coax");
        EXPECT_EQ(group.subItems[0]->options,
                  (Strings{L"UTP", L"2xUTP", L"USB", L"Coax", L"Telecom", L"Audio", L"HDMI"}));
        EXPECT_EQ(group.subItems[1]->value, L"TV");
        const GridProperty& height = *group.subItems[2];
        EXPECT_EQ(height.value, c.shown) << c.language << " " << c.height;
        EXPECT_EQ(height.options.front(), c.standard);
        EXPECT_EQ(height.options.size(), 8u);
        for (const auto& row : group.subItems) {
            EXPECT_TRUE(row->openList);
            EXPECT_EQ(row->validChars, pane.TextChars());
        }
    }
}

TEST_F(PlanAndDesignPages, WallLengthAndThickness) {
    struct Case {
        const char* what;
        platform::Point start, end, centre;
        std::int32_t scale;
        bool thin;
        Strings rows;
        std::wstring length;
    };
    // The expected lengths fit distance times scale divided by 10000: 500 * 250 gives 12,5, and
    // the diagonal is sqrt(300² + 400²) = 500, which at scale 100 gives 5,0. A negative scale
    // drops the length row, while a scale of 0 keeps it and shows 0,0. An arc centre other than
    // (0, 0) makes the wall round, which drops the row as well.
    const Case cases[] = {
        {"straight on a calibrated plan", {0, 0}, {500, 0}, {0, 0}, 250, true, {L"Dikte", L"Lengte"}, L"12,5"},
        {"diagonal", {0, 0}, {300, 400}, {0, 0}, 100, false, {L"Dikte", L"Lengte"}, L"5,0"},
        {"uncalibrated", {0, 0}, {500, 0}, {0, 0}, -100, true, {L"Dikte"}, L""},
        {"round", {0, 0}, {500, 0}, {250, 100}, 250, true, {L"Dikte"}, L""},
        {"no plan scale", {0, 0}, {500, 0}, {0, 0}, 0, true, {L"Dikte", L"Lengte"}, L"0,0"},
    };
    for (const Case& c : cases) {
        Wall wall;
        wall.SetPoints(c.start, c.end, false, false);
        wall.SetArcCenter(c.centre, false);
        wall.SetThin(c.thin);
        pane.Grid().RemoveAll();
        pane.ShowWallAttributes(c.scale, wall);
        const GridProperty& group = Last();
        EXPECT_EQ(group.caption, L"Muur");
        EXPECT_EQ(Captions(group), c.rows) << c.what;
        const GridProperty& thickness = *group.subItems[0];
        EXPECT_EQ(thickness.value, c.thin ? L"Binnen" : L"Buiten") << c.what;
        EXPECT_EQ(thickness.options, (Strings{L"Buiten", L"Binnen"}));
        EXPECT_FALSE(thickness.openList);
        // The caption comparison above has already settled whether this row must exist, so a null
        // here is an expected case and not a skipped check.
        if (const GridProperty* length = Find(group, L"Lengte")) {
            EXPECT_EQ(length->value, c.length) << c.what;
            EXPECT_EQ(length->validChars, L"0123456789.,");
        }
    }
}

TEST_F(PlanAndDesignPages, DesignPageGroups) {
    OntwerpData design;
    design.Layout().rowCount = L"4";
    design.Layout().modulesPerRow = L"18";
    design.Layout().labelHeight = L"12";
    // Unsorted on purpose: the options expected below come out sorted, with an empty choice in
    // front and without the trailing semicolon producing another entry.
    view.designChoices[0] = L"B1:Q2;B1:Q1;";
    view.designChoices[4] = L"SELV1:1;";
    // A leftover group from another page. The count of 2 after the Show call proves that this page
    // empties the grid itself, which is why the second call further down needs no RemoveAll.
    pane.Grid().AddProperty(attributes::AttributeListControl::MakeGroup(L"oud"));
    pane.ShowBoardDesignAttributes(design);
    ASSERT_EQ(pane.Grid().GetPropertyCount(), 2u);
    const GridProperty& own = *pane.Grid().GetProperty(0);
    EXPECT_EQ(own.caption, L"Ontwerp");
    EXPECT_EQ(Captions(own), (Strings{L"Naam", L"Aantal Rijen", L"Aantal Modules Per Rij", L"Labelhoogte"}));
    EXPECT_EQ(own.subItems[0]->validChars, pane.NameChars());
    EXPECT_EQ(own.subItems[1]->value, L"4");
    EXPECT_EQ(own.subItems[2]->value, L"18");
    EXPECT_EQ(own.subItems[3]->value, L"12");
    EXPECT_EQ(own.subItems[3]->validChars, L"0123456789");
    const GridProperty& components = *pane.Grid().GetProperty(1);
    EXPECT_EQ(components.caption, L"Componenten");
    EXPECT_EQ(Captions(components), (Strings{L"Beveiligingscomponenten", L"Schakelaar", L"Overige Componenten",
                                             L"Domotica Voeding", L"Domotica Componenten"}));
    // The questions follow the order of the rows, not of the category numbers: the second row asks
    // for category 2 and the third for category 1. Changing the row order changes this log too.
    EXPECT_EQ(view.AskedOf({L"88"}), (Strings{L"88/0 ", L"88/2 ", L"88/1 ", L"88/3 ", L"88/4 "}));
    EXPECT_EQ(components.subItems[0]->options, (Strings{L"", L"B1:Q1", L"B1:Q2"}));
    // Category 2 was not scripted, so its empty answer leaves just the empty choice.
    EXPECT_EQ(components.subItems[1]->options, (Strings{L""}));
    EXPECT_EQ(components.subItems[4]->options, (Strings{L"", L"SELV1:1"}));
    for (const auto& row : components.subItems) {
        EXPECT_FALSE(row->openList);
        EXPECT_TRUE(row->value.empty());
    }
    EXPECT_TRUE(own.expanded);
    EXPECT_TRUE(components.expanded);

    Config::Instance()->SetLanguage(L"EN");
    pane.ShowBoardDesignAttributes(design);
    EXPECT_EQ(pane.Grid().GetProperty(1)->subItems[3]->caption, L"Domotics Power Supply");
}

TEST_F(PlanAndDesignPages, DesignComponentNamingTable) {
    struct Case {
        const char* what;
        // A factory and not a finished object, so that components of different classes fit in one
        // table and each is built when its case runs.
        std::function<std::unique_ptr<CQuorvantelixDraw>()> make;
        std::wstring name, label;
        bool labelEnabled;
    };
    auto device = [](std::int32_t kind, const std::wstring& designation) {
        // Captured by copy because the lambda runs in the loop below, long after the parameters of
        // the outer call are gone.
        return [=] {
            auto d = std::make_unique<CProtectObject>();
            d->SetKindId(kind, false, false);
            d->SetCircuitName(designation, false);
            d->SetLabel(L"Keuken", false);
            return std::unique_ptr<CQuorvantelixDraw>(std::move(d));
        };
    };
    auto boxSwitch = [](const std::wstring& type, std::int32_t kind, const std::wstring& label) {
        return [=] {
            auto s = std::make_unique<Switch>();
            s->SetTypeName(type, false);
            s->SetKindId(kind, false, false);
            s->SetLabel(label, false);
            return std::unique_ptr<CQuorvantelixDraw>(std::move(s));
        };
    };
    // A protection device is named by its box and its own name, while surge protection puts the
    // full designation in front of that. For a switch the label is split: "SCKtuin" becomes name
    // "SCK" and label "tuin", and "MS" leaves an empty label. The ordinary switch gets no name
    // from "MSCx" and shows its type as the label instead.
    const Case cases[] = {
        {"a fuse", device(430, L"B1:Q3"), L"B1:" + CProtectObjectName(L"B1:Q3"), L"Keuken", true},
        {"a device without box", device(431, L"Q3"), CProtectObjectName(L"Q3"), L"Keuken", true},
        {"surge protection", device(706, L"B1:SPD"), L"B1:SPD B1:" + CProtectObjectName(L"B1:SPD"), L"Keuken", true},
        {"unnamed surge protection", device(706, L""), L"", L"Keuken", true},
        {"a time switch", boxSwitch(L"Schakelklok", 0, L"SCKtuin"), L"SCK", L"tuin", true},
        {"a box switch with a short label", boxSwitch(L"Gewoon", 799, L"MS"), L"MS", L"", true},
        {"an ordinary switch", boxSwitch(L"Gewoon", 0, L"MSCx"), L"", L"Gewoon", true},
        {"an external component",
         [] {
             auto e = std::make_unique<ExternalElement>();
             e->SetKindId(540, false, false);
             e->SetCircuitName(L"B1:Q4", false);
             e->SetLabel(L"Pomp", false);
             return std::unique_ptr<CQuorvantelixDraw>(std::move(e));
         },
         FormatCircuitNamesForDisplay(L"B1:Q4"), L"Pomp", true},
        {"a module of several parts",
         [] {
             auto m = std::make_unique<SELVElement>();
             m->SetKindId(656, false, false);
             m->SetCircuitName(L"SELV1:2", false);
             return std::unique_ptr<CQuorvantelixDraw>(std::move(m));
         },
         L"SELV1:2", L"Hal...", false},
    };
    // Scripted for the whole loop, yet just the SELV module shows it: its label row is filled from
    // the view's answer and is locked, whereas the other cases expect a label taken from the
    // component and open for editing.
    view.moduleLabel = L"Hal...";
    for (const Case& c : cases) {
        auto component = c.make();
        component->SetDesignWidth(2, false);
        pane.Grid().RemoveAll();
        pane.ShowBoardComponentAttributes(*component);
        const GridProperty& group = Last();
        EXPECT_EQ(group.caption, L"Geselecteerde Component");
        EXPECT_EQ(Captions(group), (Strings{L"Naam", L"Breedte", L"Label"}));
        EXPECT_EQ(group.subItems[0]->value, c.name) << c.what;
        EXPECT_FALSE(group.subItems[0]->enabled);
        EXPECT_EQ(group.subItems[1]->value, L"2");
        EXPECT_EQ(group.subItems[2]->value, c.label) << c.what;
        EXPECT_EQ(group.subItems[2]->enabled, c.labelEnabled) << c.what;
    }
}

} // namespace
