/*
 * Writes small project pages as text files through the project fixture, runs the upgrade step on
 * them and checks the page lists it leaves in memory. The fix-up tests go through LoadAndFix,
 * which loads the pages and then repairs the loaded lists; the walk test calls LoadPages alone,
 * and the failure test calls TranslateProject. The page texts come from the to11_pages builders,
 * so an expected value can rest on what a builder fills in as well as on the arguments given here.
 * GoogleTest makes a new fixture object for each test, so nothing loaded carries over.
 */
#include "upgrade/to11/ProjectTranslator.h"

#include "To11PageBuilder.h"
#include "project/ProjectTestFixture.h"
#include "support/ScriptedUi.h"

#include <gtest/gtest.h>

#include <filesystem>

// Inside the step's namespace its classes hide the current model's of the same names.
namespace TranslateTo11Data {
namespace {

namespace pages = to11_pages;

class To11ProjectTranslatorTest : public ::testing::Test {
protected:
    // Loads the project's pages and runs the fix-ups, as the step does before it saves.
    void LoadAndFix() {
        std::int32_t counter = 0;
        // A failed assertion leaves only this helper: RunFixUps is skipped, but the calling test
        // goes on with whatever was loaded.
        ASSERT_TRUE(translator.LoadPages(L"Woning", counter));
        translator.RunFixUps();
    }
    // Returns the first element with exactly this name, so a test need not know its place in the
    // list. A miss is recorded as a failure and the first element stands in for it, which needs a
    // list that is not empty. The reference points into the caller's list.
    template <typename Element> const Element& Named(const std::list<Element>& list, const std::wstring& name) {
        for (const Element& element : list) {
            if (element.name == name) {
                return element;
            }
        }
        ADD_FAILURE() << "no element " << platform::ToUtf8(name);
        return list.front();
    }

    // Members are built in this order and destroyed in reverse, so the project and the scripted
    // user interface outlive the translator.
    OpenProjectFixture project;
    testing_support::ScriptedUi ui;
    ProjectTranslator translator;
};

} // namespace

TEST_F(To11ProjectTranslatorTest, TheWalkLoadsPlansByKindAndOtherPagesInListingOrder) {
    // The plans are written out of order, so the expected numbers do not follow the order of
    // writing. Each plan holds one wall, and the shared counter gives Grondplan_1 number 1,
    // Grondplan_2 number 2, the block diagram 3 and the cable route 4.
    for (const char* plan :
         {"Grondplan_2.txt", "Grondplan_KabelTrace_1.txt", "Grondplan_1.txt", "Grondplan_Blokschema_1.txt"}) {
        project.Write(plan, pages::PlanPage({"0;0;1;1;2;2;true;"}));
    }
    project.Write("Verdeelkast_B.txt", pages::BoxPage("B", {}, {pages::Component("B:K1")}, {}));
    project.Write("Verdeelkast_A.txt", pages::BoxPage("A", {}, {}, {}));
    // Entries the walk passes over: no ".txt", another case, a folder, later pages.
    project.Write("Situatieschema_A.bak", "damaged");
    project.Write("grondplan_3.txt", "damaged");
    project.Write("selv_1.txt", "damaged");
    project.Write("AccessoryTemp.txt", "damaged");
    project.Write("Table_T.txt", "damaged");
    // The name has the prefix and ending of a box page, so only its being a folder keeps it out.
    std::filesystem::create_directories(project.Folder() / "Verdeelkast_Map.txt");
    std::int32_t counter = 0;
    ASSERT_TRUE(translator.LoadPages(L"Woning", counter));
    std::vector<std::int32_t> kinds;
    std::vector<std::int32_t> numbers;
    for (const FloorplanData& plan : translator.floorplans) {
        kinds.push_back(plan.planKind);
        numbers.push_back(plan.walls.walls.front().runningNumber);
    }
    EXPECT_EQ(kinds, (std::vector<std::int32_t>{0, 0, 1, 2})) << "plans, cable routes, block diagrams";
    // Listing order: Grondplan_1, Grondplan_2, Grondplan_Blokschema_1, Grondplan_KabelTrace_1, the boxes.
    EXPECT_EQ(numbers, (std::vector<std::int32_t>{1, 2, 4, 3}));
    ASSERT_EQ(translator.boxes.size(), 2u);
    EXPECT_EQ(translator.boxes.front().GetBoxName(), L"A");
    // Box A has no elements and uses up no number, so the component of box B gets 5, which is also
    // where the counter ends.
    EXPECT_EQ(translator.boxes.back().components.front().runningNumber, 5);
    EXPECT_EQ(counter, 5);
    EXPECT_TRUE(translator.situationPages.empty());
    EXPECT_TRUE(translator.selvPages.empty());
}

TEST_F(To11ProjectTranslatorTest, AFolderWithoutPagesIsUpgradedAndAPageThatFailsStopsTheStepWithOneBox) {
    project.Write("ProjectData.log", "Data Versie: 10\r\n");
    EXPECT_TRUE(translator.TranslateProject(L"Woning", L"NL", 0, 0, 0, 0));
    EXPECT_EQ(project.Read("ProjectData.log"), "Data Versie: 10\r\n") << "the step writes no data version";
    EXPECT_TRUE(ui.shown.empty());

    project.Write("SELV_1.txt", pages::SelvPage({}, {}));
    project.Write("SELV_2.txt", pages::SelvPage({}, {}));
    // This page fails after two good ones. The outcome is one message for the whole step, not one
    // for each page.
    project.Write("SELV_3.txt", "no sections\r\n");
    ProjectTranslator failing;
    EXPECT_FALSE(failing.TranslateProject(L"Woning", L"FR", 0, 0, 3, 0));
    ASSERT_EQ(ui.Messages().size(), 1u);
    // A search from the back limited to position 0 can match only at the start, so this checks how
    // the message begins and leaves the rest of it open.
    EXPECT_EQ(ui.Messages()[0].rfind(L"Impossible de mettre \u00e0 niveau les donn\u00e9es.", 0), 0u);
}

TEST_F(To11ProjectTranslatorTest, SwitchedByReferencesBecomeLinksOnWhatTheyName) {
    project.Write("Verdeelkast_B1.txt",
                  pages::BoxPage("B1", {}, {pages::Component("B1:K1"), pages::Component("B1:K2")}, {}));
    // A part of a switched-by list counts once '_' closes it. The last part of A2 has no '_' and
    // gives no link; Schakelaar in A3 names no component here, while the B1:K2 after it does.
    project.Write("Situatieschema_P.txt",
                  pages::SituationPage({},
                                       {pages::Light("A1", "B1:K1_B1:K2_"), pages::Light("A2", "B1:K1_B1:K2"),
                                        pages::Light("A3", "Schakelaar_B1:K2_")},
                                       {}, {}));
    // The leading '_' closes an empty first part. B1:K1 is therefore the second entry and stands
    // for channel 2, which gives the link M1 : 2.
    project.Write("SELV_S.txt", pages::SelvPage({pages::Module("M1", "230V", "", "_B1:K1_")}, {}));
    LoadAndFix();
    const BoxData& box = translator.boxes.front();
    EXPECT_EQ(Named(box.components, L"B1:K1").links, L"A1_A2_M1 : 2_")
        << "both of A1, the first of A2, and the module's second entry for its channel 2";
    EXPECT_EQ(Named(box.components, L"B1:K2").links, L"A1_A3_");
    // The links on the components now hold the relation, so the lists are emptied, including the
    // parts that found no target.
    for (const LightPoint& light : translator.situationPages.front().lightPoints) {
        EXPECT_EQ(light.switchedBy, L"");
    }
    EXPECT_EQ(translator.selvPages.front().modules.front().switchedBy, L"");
}

TEST_F(To11ProjectTranslatorTest, AThermostatsOutletLetsGoOfTheAppliancesItMayNotSwitch) {
    // The plug, both appliances and the thermostat's links all name A4, so only the appliance type
    // can tell the washing machine from the robot.
    project.Write("Situatieschema_P.txt", pages::SituationPage({pages::Plug("A4", "")}, {},
                                                               {pages::Machine("A4", "Wasmachine", "Plug"),
                                                                pages::Machine("A4", "Robot", "Plug")},
                                                               {pages::Switch("A4_", "Thermostaat")}));
    LoadAndFix();
    const SituatieSchemaData& page = translator.situationPages.front();
    const Machine& washer = page.machines.front();
    EXPECT_EQ(washer.name, L"");
    EXPECT_EQ(washer.supplyKind, L"ProtectionObject");
    // x1 and x2 lie 12 to either side of 100, the x1 that the robot keeps, and both ends get the
    // same y.
    EXPECT_EQ((std::vector<std::int32_t>{washer.x1, washer.y1, washer.x2, washer.y2}),
              (std::vector<std::int32_t>{88, 212, 112, 212}));
    EXPECT_TRUE(washer.directSupply) << "then reset as an element without a name";
    const Machine& robot = page.machines.back();
    EXPECT_EQ(robot.name, L"A4") << "an appliance outside the list stays";
    EXPECT_EQ(robot.x1, 100);
}

TEST_F(To11ProjectTranslatorTest, SupplyLoopsOfBoxesAndModulesAreBroken) {
    project.Write("Verdeelkast_B1.txt",
                  pages::BoxPage("B1",
                                 {pages::Device("Automatische Schakelaar", "B1:A", "B1:A"),
                                  pages::Device("Automatische Schakelaar", "B1:B", "B1:C"),
                                  pages::Device("Automatische Schakelaar", "B1:C", "B1:B"),
                                  pages::Device("Smeltzekering", "B1:D", "", "Kamgeleider (Rail)"),
                                  pages::Device("Smeltzekering", "B1:E", "B1:D", "kamgeleider (rail)")},
                                 {}, {}));
    project.Write("SELV_S.txt", pages::SelvPage({pages::Module("M2", "24V", "V1", "", "", "Sectie 2"),
                                                 pages::Module("M3", "24V", "M4"), pages::Module("M4", "24V", "M3")},
                                                {pages::Supply("V1")}));
    LoadAndFix();
    // References are judged in list order. B1:B and B1:C feed each other; B1:B comes first and is
    // cleared, so the chain above B1:C then ends at B1:B and B1:C may keep its reference.
    const BoxData& box = translator.boxes.front();
    EXPECT_EQ(Named(box.devices, L"B1:A").upstream, L"") << "fed by itself";
    EXPECT_EQ(Named(box.devices, L"B1:B").upstream, L"") << "fed by an element downstream of it";
    EXPECT_EQ(Named(box.devices, L"B1:C").upstream, L"B1:B") << "the loop is broken once";
    EXPECT_EQ(Named(box.devices, L"B1:E").upstream, L"B1:D");
    // The text in front of the brackets goes only when its letter case matches, so B1:E keeps its
    // text whole.
    EXPECT_EQ(Named(box.devices, L"B1:D").deviceTexts[13], L"Rail");
    EXPECT_EQ(Named(box.devices, L"B1:E").deviceTexts[13], L"kamgeleider (rail)");
    const SELVData& selv = translator.selvPages.front();
    EXPECT_EQ(Named(selv.modules, L"M2").upstream, L"V1") << "a module fed by a power supply keeps it";
    EXPECT_EQ(Named(selv.modules, L"M2").moduleTextC, L"");
    EXPECT_EQ(selv.supplies.front().componentText2, L"Sectie 2") << "the power supply takes the module's text";
    // M3 stands before M4 in the list, so it is the one that loses its reference, as B1:B does
    // among the devices.
    EXPECT_EQ(Named(selv.modules, L"M3").upstream, L"");
    EXPECT_EQ(Named(selv.modules, L"M4").upstream, L"M3");
}

TEST_F(To11ProjectTranslatorTest, ASingleNameThatNoModuleBearsIsDropped) {
    // The links here are single names without '_'. No module is called M9 and none names it as
    // upstream, so it goes. V1 stays although the page lists no power supply, because M5 is fed by
    // it.
    project.Write("Situatieschema_P.txt",
                  pages::SituationPage({}, {}, {}, {pages::Switch("M9"), pages::Switch("M1"), pages::Switch("V1")}));
    project.Write("SELV_S.txt", pages::SelvPage({pages::Module("M1", "24V"), pages::Module("M5", "24V", "V1")}, {}));
    LoadAndFix();
    const std::list<Switch>& switches = translator.situationPages.front().switches;
    EXPECT_EQ(switches.front().links, L"");
    EXPECT_EQ(std::next(switches.begin())->links, L"M1");
    EXPECT_EQ(switches.back().links, L"V1") << "a module's upstream counts too";
}

TEST_F(To11ProjectTranslatorTest, UnnamedElementsAreResetAndTheirTransformerLabelGoes) {
    // The light point has no name but uses T1, the label in the accessory line. Its reset has to
    // come first: only when its supply is empty is T1 unused, and only then can the label go.
    project.Write("Situatieschema_P.txt",
                  pages::SituationPage({}, {pages::Light("", "", "Wand", "T1")}, {}, {},
                                       {"0;0;0;0;Transfo;A9;T1;;;;;;;;;;;;;false;false;false;"}));
    LoadAndFix();
    const SituatieSchemaData& page = translator.situationPages.front();
    EXPECT_EQ(page.lightPoints.front().supply, L"");
    EXPECT_TRUE(page.lightPoints.front().directSupply);
    EXPECT_EQ(page.accessories.front().label, L"") << "the light point was the transformer's only element";
}

} // namespace TranslateTo11Data
