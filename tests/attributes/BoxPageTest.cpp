/*
 * Checks the attribute page that AttributeView builds for a distribution box: its rows, the
 * building and floor choices, and the earthing value. The fixture saves an installation record, a
 * test changes the box, and Show renders the page and hands back its group. The choices come from
 * the saved record while the values come from the box, so a test can vary either side on its own.
 */
#include "attributes/AttributeView.h"

#include "PagesTestSupport.h"
#include "common/LanguageStrings.h"
#include "model/CProtectObject.h"
#include "pages/BoxData.h"
#include "project/InstallationData.h"
#include "project/ProjectTestFixture.h"

#include <gtest/gtest.h>

namespace {

using attributes::GridProperty;
using page_test::Options;
using switch_test::Captions;
using switch_test::Find;
using Strings = std::vector<std::wstring>;
using R = InstallationDataRecord;

class BoxPage : public testing::Test {
protected:
    void SetUp() override {
        R r;
        r[R::kConnectionType] = L"3x400V+N";
        // Buildings are addressed by position, and the entry with a leading minus still takes one:
        // Huis is 0, -Garage is 1 and Atelier is 2. The floor lists run parallel, so Atelier spans
        // -1 to 2.
        r[R::kBuildings] = L"Huis;-Garage;Atelier";
        r[R::kLowest] = L"0;-1;-1;";
        r[R::kHighest] = L"1;2;2;";
        r[R::kComments] = L";;;;;";
        ASSERT_TRUE(InstallationData().Save(r, false));
    }
    // The language sits in a shared instance, so a test that ends in English would otherwise pass
    // it on to the next one.
    void TearDown() override { Config::Instance()->SetLanguage(L"NL"); }

    const GridProperty& Show() {
        pane.Grid().RemoveAll();
        // Planted so that a page which fails to clear the grid gives a count of 2.
        pane.Grid().AddProperty(attributes::AttributeListControl::MakeGroup(L"left over"));
        pane.ShowDistributionBoxAttributes(box);
        EXPECT_EQ(pane.Grid().GetPropertyCount(), 1u) << "the grid is emptied first";
        return *pane.Grid().GetProperty(0);
    }

    OpenProjectFixture project;
    page_test::ScriptedView view;
    AttributeView pane;
    BoxData box;
    platform::ScopedReceiver<platform::ViewMessages> viewReceiver{&view};
    platform::ScopedReceiver<platform::AttributePaneMessages> paneReceiver{&pane};
};

TEST_F(BoxPage, RowsInOrder) {
    box.SetIdentification(L"VK1");
    box.SetEarthCableSection(L"16");
    box.SetRoom(L"Garage");
    const GridProperty& group = Show();
    EXPECT_EQ(group.caption, L"Verdeelkast");
    EXPECT_EQ(Captions(group), (Strings{L"Naam", L"Identificatie", L"Geaard", L"Sectie Aardingskabel", L"Gebouw",
                                        L"Verdiep", L"Lokaal"}));
    EXPECT_EQ(Find(group, L"Identificatie")->value, L"VK1");
    const GridProperty* section = Find(group, L"Sectie Aardingskabel");
    EXPECT_EQ(section->value, L"16");
    EXPECT_EQ(section->options, (Strings{L"", L"1,5", L"2,5", L"4", L"6", L"10", L"16"}));
    EXPECT_TRUE(section->openList);
    EXPECT_EQ(section->validChars, L"0123456789.,");
    EXPECT_EQ(Find(group, L"Lokaal")->value, L"Garage");
}

TEST_F(BoxPage, BuildingAndFloors) {
    struct Case {
        std::wstring building, shown;
        Strings floors;
    };
    const Case cases[] = {
        {L"", L"", {}},
        {L"0", L"Huis", {L"0", L"1"}},
        {L"2", L"Atelier", {L"-1", L"0", L"1", L"2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.building));
        box.SetBuilding(c.building);
        // The floor stays 1 in every case, so even without a building, where no floors are
        // offered, the stored value must still show.
        box.SetFloor(L"1");
        const GridProperty& group = Show();
        const GridProperty* building = Find(group, L"Gebouw");
        ASSERT_NE(building, nullptr);
        EXPECT_EQ(building->value, c.shown);
        EXPECT_EQ(building->options, (Strings{L"", L"Huis", L"Atelier"})) << "removed buildings are not offered";
        EXPECT_FALSE(building->openList);
        const GridProperty* floor = Find(group, L"Verdiep");
        EXPECT_EQ(floor->value, L"1");
        EXPECT_EQ(floor->options, c.floors);
        EXPECT_FALSE(floor->openList);
    }
}

TEST_F(BoxPage, DamagedFloorRangesOfferNoFloors) {
    struct Case {
        std::wstring lowest, highest;
        Strings floors;
    };
    // The range 0 to 2147483647 would need 2147483648 entries and offers none; the second pair
    // does not fit in 32 bits; 3 to 1 runs backwards. The third pair must work although it ends at
    // the largest 32-bit integer, where a counter stepping past the end would overflow.
    const Case cases[] = {
        {L"0;", L"2147483647;", {}},
        {L"-99999999999;", L"99999999999;", {}},
        {L"2147483646;", L"2147483647;", {L"2147483646", L"2147483647"}},
        {L"3;", L"1;", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.lowest + L" " + c.highest));
        R r;
        r[R::kConnectionType] = L"3x400V+N";
        r[R::kBuildings] = L"Huis;";
        r[R::kLowest] = c.lowest;
        r[R::kHighest] = c.highest;
        r[R::kComments] = L";;;;;";
        ASSERT_TRUE(InstallationData().Save(r, false));
        box.SetBuilding(L"0");
        EXPECT_EQ(Options(Find(Show(), L"Verdiep")), c.floors);
    }
}

TEST_F(BoxPage, SelectedDeviceGroupFollowsTheBoxGroup) {
    CProtectObject device;
    device.SetKindId(431, false, false);
    device.SetTypeName(L"Smeltzekering", false);
    Show();
    // Unlike the box page, this call keeps what the grid holds and appends to it, hence two
    // groups.
    pane.ShowProtectionAttributes(device);
    ASSERT_EQ(pane.Grid().GetPropertyCount(), 2u);
    EXPECT_EQ(pane.Grid().GetProperty(0)->caption, L"Verdeelkast");
    EXPECT_EQ(pane.Grid().GetProperty(1)->caption, L"Smeltzekering");
}

TEST_F(BoxPage, EarthedShowsTheStoredYes) {
    box.SetEarthed(L"Ja");
    for (const auto& [language, yes] : {std::pair{L"NL", L"Ja"}, std::pair{L"FR", L"Oui"}, std::pair{L"EN", L"Yes"}}) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(language)));
        Config::Instance()->SetLanguage(language);
        // The caption changes with the language, so it is looked up by number. The value stays the
        // stored Ja while the option is translated: in French, Ja stands beside the options empty
        // and Oui.
        const GridProperty* earthed = Find(Show(), LoadLanguageString(5747));
        ASSERT_NE(earthed, nullptr);
        EXPECT_EQ(earthed->value, L"Ja");
        EXPECT_EQ(earthed->options, (Strings{L"", yes}));
        EXPECT_FALSE(earthed->openList);
    }
}

} // namespace
