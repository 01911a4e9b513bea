#include "attributes/AttributeView.h"

#include "PagesTestSupport.h"
#include "common/LanguageStrings.h"
#include "pages/Obstruction.h"
#include "project/InstallationData.h"
#include "project/ProjectTestFixture.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

using attributes::GridProperty;
using switch_test::Captions;
using switch_test::Find;
using Strings = std::vector<std::wstring>;
using R = InstallationDataRecord;

class TextPage : public testing::Test {
protected:
    void SetUp() override {
        R r;
        r[R::kConnectionType] = L"3x400V+N";
        r[R::kBuildings] = L"Huis;Atelier;";
        r[R::kLowest] = L"0;0;";
        r[R::kHighest] = L"1;1;";
        r[R::kComments] = L";;;;;";
        ASSERT_TRUE(InstallationData().Save(r, false));
    }
    void TearDown() override { Config::Instance()->SetLanguage(L"NL"); }

    const GridProperty& Show(CQuorvantelixDraw& element) {
        pane.Grid().RemoveAll();
        pane.ShowTextAttributes(element);
        EXPECT_EQ(pane.Grid().GetPropertyCount(), 1u);
        return *pane.Grid().GetProperty(0);
    }
    static std::string Enabled(const GridProperty& group) {
        std::string flags;
        for (const auto& row : group.subItems) {
            flags += row->enabled ? '1' : '0';
        }
        return flags;
    }

    OpenProjectFixture project;
    page_test::ScriptedView view;
    AttributeView pane;
    platform::ScopedReceiver<platform::ViewMessages> viewReceiver{&view};
    platform::ScopedReceiver<platform::AttributePaneMessages> paneReceiver{&pane};
};

TEST_F(TextPage, TextRowsByMode) {
    struct Case {
        std::int32_t mode;
        std::wstring typeName, shown;
        std::string enabled;
    };
    const Case cases[] = {
        {0, L"Keuken", L"Keuken", "111"},
        {1, L"1", L"Atelier", "011"},
        {2, L"Keuken", L"Keuken", "001"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        CQuorvantelixDraw text;
        text.SetKindId(-3, false, false);
        text.SetTypeName(c.typeName, false);
        text.SetGroupNumber(c.mode);
        text.SetTextSize(12);
        const GridProperty& group = Show(text);
        EXPECT_EQ(group.caption, L"Tekst");
        EXPECT_EQ(Captions(group), (Strings{L"Tekst", L"Grootte", L"Hoek"}));
        EXPECT_EQ(Find(group, L"Tekst")->value, c.shown);
        EXPECT_EQ(Find(group, L"Grootte")->value, L"12");
        EXPECT_EQ(Find(group, L"Grootte")->validChars, L"0123456789");
        EXPECT_EQ(Enabled(group), c.enabled);
    }
}

TEST_F(TextPage, ConstructionsAndBlocks) {
    struct Case {
        std::int32_t blockType;
        std::wstring typeName, caption;
        Strings captions;
    };
    const Case cases[] = {
        {-1, L"Vaste Constructie", L"Vaste Constructie", {L"Dikte"}},
        {Obstruction::kBuildingBlock, L"1", L"Atelier", {}},
        {Obstruction::kBoxBlock, L"Verdeelkast", L"Verdeelkast", {}},
        {2, L"Kabelverbinding", L"Kabelverbinding", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.blockType);
        Obstruction block;
        block.SetKindId(-6, false, false);
        block.SetTypeName(c.typeName, false);
        block.SetBlockType(c.blockType);
        block.SetLineWidth(3);
        const GridProperty& group = Show(block);
        EXPECT_EQ(group.caption, c.caption);
        EXPECT_EQ(Captions(group), c.captions);
        if (const GridProperty* width = Find(group, L"Dikte")) {
            EXPECT_EQ(width->value, L"3");
            EXPECT_EQ(width->options, (Strings{L"1", L"2", L"3", L"4", L"5", L"6", L"7", L"8", L"9", L"10"}));
            EXPECT_FALSE(width->openList);
        }
    }
}

TEST_F(TextPage, FittingsAngleAndMirror) {
    struct Case {
        std::wstring language;
        std::int32_t kind;
        bool mirrored;
        Strings captions;
        std::wstring mirror;
    };
    const Case cases[] = {
        {L"NL", 381, true, {L"Hoek"}, L""},
        {L"NL", 377, true, {L"Hoek", L"Spiegel"}, L"Ja"},
        {L"NL", 397, false, {L"Hoek", L"Spiegel"}, L""},
        {L"FR", 377, true, {L"Angle", L"Miroir"}, L"Oui"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.language) + std::to_string(c.kind));
        Config::Instance()->SetLanguage(c.language);
        CQuorvantelixDraw fitting;
        fitting.SetKindId(c.kind, false, false);
        fitting.SetTypeName(L"Deur", false);
        fitting.SetMirrored(c.mirrored, false);
        fitting.SetPoints({0, 0}, {100, 0}, false, false);
        const GridProperty& group = Show(fitting);
        EXPECT_EQ(group.caption, L"Deur") << "the type name as stored";
        EXPECT_EQ(Captions(group), c.captions);
        const GridProperty& angle = *group.subItems.front();
        EXPECT_EQ(angle.value, L"0");
        EXPECT_EQ(angle.options, (Strings{L"0", L"45", L"90", L"135", L"180", L"225", L"270", L"315"}));
        EXPECT_TRUE(angle.openList);
        if (group.subItems.size() > 1) {
            const GridProperty& mirror = *group.subItems.back();
            EXPECT_EQ(mirror.value, c.mirror);
            EXPECT_EQ(mirror.options, (Strings{L"", LoadLanguageString(5045)}));
            EXPECT_FALSE(mirror.openList);
        }
    }
}

TEST_F(TextPage, DescriptionsAndQuarterTurn) {
    CQuorvantelixDraw text;
    text.SetKindId(-3, false, false);
    text.SetTypeName(L"Keuken", false);
    const GridProperty& texts = Show(text);
    EXPECT_EQ(Find(texts, L"Tekst")->description, L"Weergegeven tekst.");
    EXPECT_EQ(Find(texts, L"Grootte")->description, L"Weergegeven tekstgrootte. Deze moet groter zijn dan 5.");

    Obstruction construction;
    construction.SetKindId(-6, false, false);
    construction.SetBlockType(-1);
    EXPECT_EQ(Find(Show(construction), L"Dikte")->description, L"De dikte van de lijnen van de vaste constructie.");

    CQuorvantelixDraw door;
    door.SetKindId(377, false, false);
    door.SetPoints({0, 0}, {0, -100}, false, false);
    const GridProperty& fitting = Show(door);
    const GridProperty* angle = Find(fitting, L"Hoek");
    ASSERT_NE(angle, nullptr);
    EXPECT_EQ(angle->value, L"90") << "a quarter turn";
    EXPECT_EQ(angle->validChars, L"0123456789");
    EXPECT_EQ(angle->description,
              L"Geheel getal groter dan of gelijk aan 0 en kleiner dan 360 graden. De "
              L"uiteindelijke waarde kan lichtjes afwijken van de ingegeven waarde door afrondingen.");
    EXPECT_EQ(Find(fitting, L"Spiegel")->description, L"Object gespiegeld.");
    EXPECT_EQ(AttributeView::AngleText(359.7 * std::numbers::pi / 180.0), L"360");
}

} // namespace
