// The project's parts list: the order in which the category texts are
// joined, the separators between the groups, and the pages named for their
// unconnected components.

#include "common/CurrentPageIndices.h"
#include "pages/BoxData.h"
#include "pages/OntwerpData.h"
#include "pages/SituatieSchemaData.h"
#include "project/ProjectTestFixture.h"
#include "view/view/CQuorvantelixView.h"

#include "app/FrameViewAdapter.h"
#include "platform/WindowMessages.h"
#include "view/queries/PartsListTexts.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Every text marked with its own name ("a4;" for accessory 4, "al26;" for
// alarm slot 26), so the joined list shows where each went.
PartsListTexts MarkedTexts() {
    // Numbers in the marks of the arrays count from 1, so accessories[3] reads "a4;". Alarm marks
    // keep the slot index from 0, so slots[8] reads "al8;".
    PartsListTexts t;
    auto mark = [](auto& texts, const std::wstring& prefix) {
        for (std::size_t i = 0; i < texts.size(); ++i) {
            texts[i] = prefix + std::to_wstring(i + 1) + L";";
        }
    };
    mark(t.boxProtection, L"bp");
    mark(t.boxOtherComponents, L"bo");
    mark(t.boxSwitches, L"bs");
    mark(t.selvModules, L"m");
    mark(t.accessories, L"a");
    mark(t.inverters, L"i");
    for (std::size_t slot = 0; slot < t.alarms.slots.size(); ++slot) {
        t.alarms.slots[slot] = L"al" + std::to_wstring(slot) + L";";
    }
    t.selvSupplies = L"ss;";
    t.situationSwitches = L"sw;";
    t.plugs = L"p;";
    t.telecom = L"t;";
    return t;
}

// Each line of the expected text is one group, and nine "BLANK;" stand between the ten groups,
// with none after the last. Inside a group the order is fixed by the join and not by number:
// "bo3;" comes before "bo2;".
TEST(PartsListJoinTest, TheTenGroupsInTheirOrderWithSeparators) {
    EXPECT_EQ(JoinPartsListGroups(MarkedTexts()),
              L"a4;a2;BLANK;"
              L"bp1;bp2;bp3;bp4;bp5;BLANK;"
              L"bo1;bo3;bo2;BLANK;"
              L"bs4;bs3;bs5;bs1;bs2;sw;BLANK;"
              L"p;t;a1;a3;i1;i2;a6;a7;BLANK;"
              L"a5;a8;BLANK;"
              L"ss;m1;m2;m3;m4;m5;m6;m7;m8;m9;m10;BLANK;"
              L"al8;al11;al2;al10;al24;al25;BLANK;"
              L"al5;al9;al7;al6;al12;al13;al14;al15;al16;al17;al4;al3;al32;al33;al34;al35;BLANK;"
              L"al26;al27;al28;al29;al1;al0;al18;al19;al20;al21;al22;al23;al30;al31;");
}

// A separator is added after a group only if the text so far does not already end with one. With
// outlets alone, the empty groups before them give one "BLANK;", then comes "p;", then one more
// "BLANK;" for all the empty groups after it. The check looks at the end of the text only, so
// "xBLANK;" counts as separated already.
TEST(PartsListJoinTest, EmptyGroupsNeverGiveTwoSeparatorsInARow) {
    struct Case {
        const char* name;
        void (*fill)(PartsListTexts&);
        std::wstring expected;
    };
    const Case cases[] = {
        {"nothing at all", [](PartsListTexts&) {}, L"BLANK;"},
        {"only socket outlets", [](PartsListTexts& t) { t.plugs = L"p;"; }, L"BLANK;p;BLANK;"},
        {"only the first group", [](PartsListTexts& t) { t.accessories[1] = L"a2;"; }, L"a2;BLANK;"},
        {"the first and the last group",
         [](PartsListTexts& t) {
             // Index 3 is in the first group and slot 31 in the last; the eight empty groups
             // between them leave a single separator.
             t.accessories[3] = L"a4;";
             t.alarms.slots[31] = L"al31;";
         },
         L"a4;BLANK;al31;"},
        {"a middle alarm group", [](PartsListTexts& t) { t.alarms.slots[8] = L"al8;"; }, L"BLANK;al8;BLANK;"},
        {"a text that ends with the separator itself", [](PartsListTexts& t) { t.boxProtection[0] = L"xBLANK;"; },
         L"xBLANK;"},
    };
    for (const Case& c : cases) {
        // Fresh texts for each case, since fill sets only the entries it names.
        PartsListTexts t;
        c.fill(t);
        EXPECT_EQ(JoinPartsListGroups(t), c.expected) << c.name;
    }
}

// The page menus as the main window shows them.
class MenuFrame : public platform::MainFrameMessages {
public:
    // The index in each name shows which menu was asked and for which page.
    std::wstring GetBoxName(std::int32_t index) override { return L"Box " + std::to_wstring(index); }
    std::wstring GetSelvName(std::int32_t index) override { return L"Domotica " + std::to_wstring(index); }
    std::wstring GetSituationPlanName(std::int32_t index) override { return L"Plan " + std::to_wstring(index); }
};

// The view finds page names through a registered frame, so a MenuFrame stands in for the main
// window during each test.
class PartsListBuilderTest : public ::testing::Test {
protected:
    // The current page indices are global and outlive a test, so they are reset before each one.
    PartsListBuilderTest() { ClearCurrentPageIndices(); }
    // The pages are kept in a std::list, so a returned reference stays valid when further plans
    // are added.
    SituatieSchemaData& AddPlan(const std::wstring& name) {
        SituatieSchemaData& plan = view.SituatieSchemaPages.emplace_back();
        plan.Load(project.name, name, false);
        return plan;
    }
    // The circuit name decides whether the outlet is connected: an empty one makes it a loose
    // outlet.
    static Plug& AddPlug(SituatieSchemaData& plan, std::int32_t id, const std::wstring& circuit) {
        Plug& plug = plan.Plugs().emplace_back();
        plug.SetId(id, false);
        plug.SetKindId(406, false, false);
        plug.SetTypeName(L"Contactdoos", false);
        plug.SetCircuitName(circuit, false);
        return plug;
    }

    OpenProjectFixture project;
    CQuorvantelixView view;
    MenuFrame frame;
    // Holds the address of frame, and is declared after it so that it is destroyed first.
    platform::ScopedReceiver<platform::MainFrameMessages> frameReceiver{&frame};
};

TEST_F(PartsListBuilderTest, AnEmptyProjectReplacesTheTextAndNamesNoPage) {
    std::wstring parts = L"old;";
    std::wstring pages = L"Earlier;";
    // The two texts are treated differently: the parts text is replaced, while page names are
    // added behind what is already there.
    view.BuildPartsList(parts, pages, true);
    EXPECT_EQ(parts, L"BLANK;");
    EXPECT_EQ(pages, L"Earlier;") << "the page list is appended to";
}

TEST_F(PartsListBuilderTest, OnlyTheSecondOfThreePlansHoldsALooseLightPoint) {
    SituatieSchemaData& first = AddPlan(L"Gelijkvloers");
    SituatieSchemaData& second = AddPlan(L"Verdieping");
    SituatieSchemaData& third = AddPlan(L"Zolder");
    // The first and third plans hold only connected outlets, so neither may be named.
    AddPlug(first, 1, L"K1:A1");
    AddPlug(third, 2, L"K1:A2");
    LightPoint& light = second.LightPoints().emplace_back();
    light.SetId(3, false);
    light.SetKindId(405, false, false);
    light.SetTypeName(L"Lichtpunt", false);

    // The outlets of all plans count into one text, in group 5.
    std::wstring plugs;
    // The expected text comes from the same counting method the pages offer, run over both plans
    // into one string, so the test does not depend on how a part is written.
    first.CountPlugParts(plugs, false);
    third.CountPlugParts(plugs, false);
    // With an empty count the comparisons below would hold even if no outlet were listed.
    ASSERT_FALSE(plugs.empty());

    // The light point has no circuit, so its page is named with either flag. It adds nothing to
    // the parts text, even when loose components are included. "Plan 1;" is the second plan, as
    // the index counts from 0.
    for (bool includeLoose : {false, true}) {
        std::wstring parts;
        std::wstring pages;
        view.BuildPartsList(parts, pages, includeLoose);
        EXPECT_EQ(pages, L"Plan 1;") << includeLoose;
        EXPECT_EQ(parts, L"BLANK;" + plugs + L"BLANK;") << includeLoose;
    }

    // The parts-list dialog's message: the same list, the page list dropped.
    std::wstring text = L"old;";
    EXPECT_EQ(view.OnBuildPartsListText(1, text), 0);
    EXPECT_EQ(text, L"BLANK;" + plugs + L"BLANK;");
}

TEST_F(PartsListBuilderTest, ALooseOutletCountsOnlyWithTheFlagButNamesItsPageAlways) {
    SituatieSchemaData& plan = AddPlan(L"Gelijkvloers");
    AddPlug(plan, 1, L"");
    std::wstring loose;
    // The flag is true here because a loose outlet is left out of the count otherwise.
    plan.CountPlugParts(loose, true);
    ASSERT_FALSE(loose.empty());

    std::wstring parts;
    std::wstring pages;
    view.BuildPartsList(parts, pages, false);
    // The flag governs the parts text alone; the page is named although its outlet is not counted.
    EXPECT_EQ(parts, L"BLANK;");
    EXPECT_EQ(pages, L"Plan 0;");
    view.BuildPartsList(parts, pages, true);
    EXPECT_EQ(parts, L"BLANK;" + loose + L"BLANK;");
    // The second call adds the same page again, because names already in the text are not looked
    // for.
    EXPECT_EQ(pages, L"Plan 0;Plan 0;");
}

// The main window's parts-list command reaches the builder through its adapter.
TEST_F(PartsListBuilderTest, TheFrameAdapterForwardsToTheBuilder) {
    // A loose outlet and a false flag give different results in the two texts, so the check also
    // shows that the adapter passes both strings and the flag in their places.
    AddPlug(AddPlan(L"Gelijkvloers"), 1, L"");
    FrameViewAdapter adapter(view);
    std::wstring parts;
    std::wstring pages;
    adapter.BuildPartsList(parts, pages, false);
    EXPECT_EQ(parts, L"BLANK;");
    EXPECT_EQ(pages, L"Plan 0;");
}

// Boxes are named by their own menu, before the plans.
TEST_F(PartsListBuilderTest, BoxPagesAreNamedBeforeThePlans) {
    // The plan is added before the boxes, so the order of the names cannot come from the order of
    // creation.
    AddPlug(AddPlan(L"Gelijkvloers"), 1, L"");
    for (const wchar_t* name : {L"K1", L"K2"}) {
        BoxData& box = view.BoxPages.emplace_back();
        box.Load(project.name, name, name);
        CProtectObject& breaker = box.ProtectionDevices().emplace_back();
        // The size already includes the new box, so the breakers get ids 11 and 12.
        breaker.SetId(static_cast<std::int32_t>(view.BoxPages.size()) + 10, false);
        breaker.SetKindId(432, false, false);
        breaker.SetTypeName(L"Automatische Schakelaar", false);
        // Only K2's breaker is fed by nothing.
        breaker.SetSwitchedBy(view.BoxPages.size() == 1 ? L"5_" : L"", false);
    }
    std::wstring parts;
    std::wstring pages;
    view.BuildPartsList(parts, pages, false);
    // K1's breaker has a feed, so only the box at index 1 is named.
    EXPECT_EQ(pages, L"Box 1;Plan 0;");
}

// The accessory count asks for a cabinet design's rows and modules per row.
TEST_F(PartsListBuilderTest, ADesignLayoutByPageName) {
    // Both values are texts and are joined as they stand, the row count first: "4" and "18" give
    // "4;18".
    CabinetLayout layout;
    layout.rowCount = L"4";
    layout.modulesPerRow = L"18";
    OntwerpData& design = view.OntwerpPages.emplace_back();
    design.Load(project.name, L"Kast", layout);
    struct Case {
        // The name goes in and the answer comes out through the same string. A name that is not
        // found leaves it empty, and the match is case-sensitive.
        const wchar_t* name;
        std::int32_t found;
        const wchar_t* answer;
    };
    const Case cases[] = {{L"Kast", 1, L"4;18"}, {L"kast", 0, L""}, {L"", 0, L""}};
    for (const Case& c : cases) {
        std::wstring text = c.name;
        EXPECT_EQ(view.OnQueryDesignLayout(text), c.found) << c.name;
        EXPECT_EQ(text, c.answer) << c.name;
    }
}

} // namespace
