/*
 * Checks the fix-ups of the step to version 13 on small projects, mostly calling one translator
 * method at a time. A test loads boxes from files it writes, adds plan elements in memory, runs
 * the fix-up and compares ids, labels, messages and switchedBy. That field is the common thread:
 * it holds tokens, an element id followed by "_", naming what an element hangs on, so "41_3_"
 * means elements 41 and 3. Ids come from translator.elementCounter, which loading a box also
 * advances, so the expected tokens depend on the order in which elements are loaded and made.
 */
#include "upgrade/to13/ProjectTranslator.h"

#include "To13Fixtures.h"
#include "project/ProjectTestFixture.h"
#include "support/ScriptedUi.h"
#include "upgrade/UpgradeChain.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace to13 = TranslateTo12Data;

namespace {

// A translator over a project in the test home, its pages made in memory or
// read from small version-11 files, every box shown by a scripted interface.
class To13FixupsTest : public ::testing::Test {
protected:
    To13FixupsTest() {
        // The name matches the one AddBox passes to Load. The language picks the wording of the
        // message boxes, so tests that compare English texts rely on EN being set here.
        translator.projectName = L"Woning";
        translator.language = L"EN";
    }

    // A box read from its version-11 file: its name comes from the file.
    to13::BoxData& AddBox(const std::string& name, const std::string& devices, const std::string& components = "",
                          const std::string& switches = "") {
        // Load reads a real file, so the box is first written into the open project with every
        // section heading present, even when a section has no lines. Device and component lines
        // must bring their own line end, because they are pasted in as they stand.
        project.Write("Verdeelkast_" + name + ".txt",
                      To13Crlf("Id:      1\nGeaard:      \nSectie Aardingskabel:      \nGebouw:      \nVerdiep:      \n"
                               "Lokaal:      \n\nBeveiligingscomponeneten\n========================\n" +
                               devices + "\nOverige Componenten\n===================\n" + components +
                               "\nSchakelaars\n===========\n" + switches + "\n"));
        to13::BoxData& box = translator.boxes.emplace_back();
        // Load takes the translator's counter and numbers what it reads from it. With a fresh
        // translator the first device line becomes element 1 and the second element 2, which is
        // why later expectations such as "2_" mean the second device of the box. EXPECT is used
        // since a function that returns a value cannot hold an ASSERT.
        EXPECT_TRUE(box.Load(L"Woning", platform::FromUtf8(name), translator.elementCounter));
        return box;
    }

    // A protection device line of version 11 of that type, name and upstream.
    static std::string Device(const std::string& type, const std::string& name, const std::string& upstream,
                              bool referenceFlag = false, const std::string& firstReference = "") {
        // Fields go by position between semicolons: the name is the fourth and the upstream the
        // eighth, so adding or dropping one semicolon shifts every later field. referenceFlag asks
        // for a kWh meter and firstReference names it; left empty, the step has to pick a label
        // itself.
        return type + ";10;10;" + name + ";;;;" + upstream + ";;;;;;;;;;;;3;C;;;;;;" + firstReference + ";;;false;" +
               (referenceFlag ? "true" : "false") + ";true;\n";
    }

    // Makes the first situation page on first use and hands back the same one afterwards, so
    // AddSwitch and the test body work on one plan. Tests that need two plans append to
    // situationPages themselves.
    to13::SituatieSchemaData& Page() {
        return translator.situationPages.empty() ? translator.situationPages.emplace_back()
                                                 : translator.situationPages.front();
    }

    // The list is a std::list, so the returned reference stays valid while more elements are
    // added, also when the translator adds its own. Leaving kind at -1 keeps the element's default
    // kind.
    template <typename Element>
    Element& Add(std::list<Element>& list, const std::wstring& name, std::int32_t id, std::int32_t kind = -1) {
        Element& element = list.emplace_back();
        element.name = name;
        element.elementId = id;
        if (kind != -1) {
            element.kind = kind;
        }
        return element;
    }

    // Sets links, the names the switch switches, and leaves the switch's own name alone. linked
    // marks a switch that works together with the other linked ones instead of standing in line
    // with them.
    to13::Switch& AddSwitch(const std::wstring& links, std::int32_t id, std::int32_t kind, bool linked = false) {
        to13::Switch& element = Page().switches.emplace_back();
        element.links = links;
        element.elementId = id;
        element.kind = kind;
        element.linked = linked;
        return element;
    }

    // Members are built in this order and destroyed in reverse, so the project folder and the
    // scripted interface exist before the translator and outlive it.
    OpenProjectFixture project;
    testing_support::ScriptedUi ui;
    to13::ProjectTranslator translator;
};

} // namespace

TEST_F(To13FixupsTest, ZeroLengthWallsGo) {
    to13::FloorplanData& plan = translator.floorplans.emplace_back();
    auto wall = [&](std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, std::int32_t centreX,
                    std::int32_t id) {
        to13::Wall& added = plan.walls.walls.emplace_back();
        added.x1 = x1;
        added.y1 = y1;
        added.x2 = x2;
        added.y2 = y2;
        added.arcCentreX = centreX;
        added.elementId = id;
    };
    // Walls 1 and 2 are neighbours and 5 is the last, so a removal loop that skipped the wall
    // after an erased one would leave 2 behind. Wall 3 has equal ends too but an arc centre at x
    // 5, and wall 4 is 10 long; those two stay.
    wall(10, 10, 10, 10, 0, 1);
    wall(10, 10, 10, 10, 0, 2);
    wall(10, 10, 10, 10, 5, 3);
    wall(0, 0, 10, 0, 0, 4);
    wall(20, 20, 20, 20, 0, 5);
    translator.RemoveZeroLengthWalls(plan);
    std::vector<std::int32_t> kept;
    for (const to13::Wall& left : plan.walls.walls) {
        kept.push_back(left.elementId);
    }
    EXPECT_EQ(kept, (std::vector<std::int32_t>{3, 4})) << "an arc with its centre away from (0, 0) stays";
}

TEST_F(To13FixupsTest, TransformersGetLabelsAndOnePlanKeepsOneMeterCabinet) {
    to13::SituatieSchemaData& first = translator.situationPages.emplace_back();
    to13::SituatieSchemaData& second = translator.situationPages.emplace_back();
    // The user's label T5 is kept while the unlabelled transformer 2 gets TR1; both lose their
    // names X and Y. Of the three accessories of kind 534 on this plan the first, 3, stays and 5
    // and 6 go. Accessory 4 is of another kind and is left as it is.
    Add(first.accessories, L"X", 1, 796).label = L"T5";
    Add(first.accessories, L"Y", 2, 796);
    Add(first.accessories, L"", 3, 534);
    Add(first.accessories, L"", 4, 524);
    Add(first.accessories, L"", 5, 534);
    Add(first.accessories, L"", 6, 534);
    // The limit of one counts per plan, so 7 stays although the first plan has one too.
    // Transformer numbers run on through the project: 8 becomes TR2, not a second TR1.
    Add(second.accessories, L"", 7, 534);
    Add(second.accessories, L"", 8, 796);
    for (to13::SituatieSchemaData& page : translator.situationPages) {
        translator.LabelTransformersAndMeterCabinets(page);
    }
    std::vector<std::wstring> labels;
    std::vector<std::int32_t> ids;
    for (const to13::SituatieSchemaData& page : translator.situationPages) {
        for (const to13::Accessory& accessory : page.accessories) {
            ids.push_back(accessory.elementId);
            labels.push_back(accessory.name + L"|" + accessory.label);
        }
    }
    EXPECT_EQ(ids, (std::vector<std::int32_t>{1, 2, 3, 4, 7, 8}));
    EXPECT_EQ(labels, (std::vector<std::wstring>{L"|T5", L"|TR1", L"|", L"|", L"|", L"|TR2"}));
    // One message for each accessory removed, 5 and 6, hence two copies of the same text.
    EXPECT_EQ(ui.Messages(), (std::vector<std::wstring>(
                                 2, L"This project contains more than 1 circuit breaker box on 1 situation diagram. "
                                    L"This version of Quorvantelix does not allow that. Only 1 will remain.")));
}

TEST_F(To13FixupsTest, TransformersAreMadeFoundAndShared) {
    AddBox("A", Device("Automatische Schakelaar", "A:B", "") + Device("Automatische Schakelaar", "A:C", ""));
    // Moves the counter clear of the ids used by hand below, 10, 11 and 20 to 22, so a made
    // element is known by its number: the next ones are 41, 42 and so on.
    translator.elementCounter = 40;
    to13::SituatieSchemaData& page = Page();
    // Two plugs on other circuits, each on a transformer of no label: two transformers.
    to13::Plug& direct = Add(page.plugs, L"A:B1", 10);
    // directSupply is left at its default here and set to false on the other plug, which turns the
    // links round. The direct plug hangs on its transformer at once, and that transformer waits
    // for the switching chain to get a feeder. The indirect plug gets no token yet, while its
    // transformer is fed by the circuit's device straight away.
    direct.switchedSupply = true;
    to13::Plug& indirect = Add(page.plugs, L"A:C1", 11);
    indirect.switchedSupply = true;
    indirect.directSupply = false;
    indirect.secondSupply = L"24V";
    ASSERT_TRUE(translator.ConvertSupplyAttributes(direct));
    ASSERT_TRUE(translator.ConvertSupplyAttributes(indirect));
    ASSERT_EQ(page.accessories.size(), 2u);
    const to13::Accessory& tr1 = page.accessories.front();
    const to13::Accessory& tr2 = page.accessories.back();
    EXPECT_EQ(tr1.label, L"TR1");
    EXPECT_EQ(tr1.elementId, 41);
    // Coordinates of -1 mark an accessory that the step made and that stands nowhere on the plan.
    EXPECT_EQ(tr1.x1, -1);
    EXPECT_EQ(tr1.y2, -1);
    EXPECT_EQ(tr2.label, L"TR2");
    EXPECT_EQ(tr2.option, L"24V");
    EXPECT_EQ(tr2.elementId, 42);
    EXPECT_EQ(direct.supply, L"TR1");
    EXPECT_EQ(direct.switchedBy, L"41_") << "switched together: it hangs on the transformer";
    EXPECT_EQ(tr1.switchedBy, L"") << "its feeder comes with the switching chain";
    EXPECT_EQ(indirect.switchedBy, L"");
    EXPECT_EQ(tr2.switchedBy, L"2_") << "the device of circuit A:C feeds it";

    // Three light points on one circuit: the first makes the transformer, the others find it.
    std::vector<to13::LightPoint*> lights;
    for (std::int32_t id = 20; id < 23; ++id) {
        lights.push_back(&Add(page.lightPoints, L"A:B3", id));
    }
    lights[0]->switchedSupply = true;
    lights[1]->switchedSupply = true;
    lights[2]->referenceFlag = true;
    for (auto light = page.lightPoints.begin(); light != page.lightPoints.end(); ++light) {
        // The old supply must be saved before the conversion, which overwrites it with the new
        // label. Light 20 starts with an empty supply and gets TR3; sharing then gives TR3 to the
        // lights of the circuit that had the same empty supply. Without this, light 21 would find
        // no label and get a transformer of its own.
        const std::wstring saved = light->supply;
        ASSERT_TRUE(translator.ConvertSupplyAttributes(*light));
        translator.ShareLightPointSupply(page.lightPoints, light, saved);
    }
    EXPECT_EQ(page.accessories.size(), 4u) << "one transformer and one kWh meter more";
    EXPECT_EQ(lights[1]->supply, L"TR3");
    EXPECT_EQ(lights[1]->switchedBy, L"43_");
    EXPECT_EQ(lights[2]->supply, L"TR3") << "its supply was the first one's old empty one";
    EXPECT_EQ(lights[2]->firstReference, L"KWH1");
    EXPECT_EQ(page.accessories.back().switchedBy, L"1_") << "the kWh meter hangs on the circuit's device";
    EXPECT_TRUE(ui.shown.empty());
}

TEST_F(To13FixupsTest, TheLabelsTheStepMakesNeverTakeOneInUse) {
    // Two plans: what the second holds or names is in use before the first
    // plan's transformers and meters are labelled or made.
    struct Case {
        // The build functions only fill the two plans; the loop below does the rest, so each case
        // is a pair of plans with the labels they must lead to.
        const char* name;
        std::function<void(to13::SituatieSchemaData& first, to13::SituatieSchemaData& second)> build;
        // The labels of the transformers and kWh meters on the first plan, in list order.
        std::vector<std::wstring> made;
        // The transformer and kWh meter the light point of the first plan hangs on.
        std::wstring supply;
        std::wstring meter;
    };
    auto light = [this](to13::SituatieSchemaData& page, bool transformer, bool meter) -> to13::LightPoint& {
        to13::LightPoint& point = Add(page.lightPoints, L"A:B1", 20);
        point.switchedSupply = transformer;
        point.referenceFlag = meter;
        return point;
    };
    const std::vector<Case> cases{
        {"a placed transformer named TR1 by the user",
         [&](to13::SituatieSchemaData& first, to13::SituatieSchemaData& second) {
             // TR1 sits on the second plan, yet it blocks the number for the first: placed
             // accessory 6 becomes TR2 and the light's new transformer TR3.
             Add(second.accessories, L"", 5, 796).label = L"TR1";
             Add(first.accessories, L"", 6, 796);
             light(first, true, false);
         },
         {L"TR2", L"TR3"},
         L"TR3",
         L""},
        {"an element that names its transformer TR1, which is not made yet",
         [&](to13::SituatieSchemaData& first, to13::SituatieSchemaData& second) {
             // Nothing is labelled TR1 when the light is converted, but the plug's supply already
             // claims it, so the light gets TR2. The plug's own TR1 is made afterwards and is put
             // on the first plan although the plug is on the second, which gives the list TR2,
             // TR1.
             to13::Plug& plug = Add(second.plugs, L"A:B2", 7);
             plug.switchedSupply = true;
             plug.supply = L"TR1";
             light(first, true, false);
         },
         {L"TR2", L"TR1"},
         L"TR2",
         L""},
        {"the numbers in use are skipped, the free ones taken",
         [&](to13::SituatieSchemaData& first, to13::SituatieSchemaData& second) {
             // Numbers are filled from below: 6 takes the free TR1, TR2 is in use, and the light's
             // transformer goes on to TR3.
             Add(second.accessories, L"", 5, 796).label = L"TR2";
             Add(first.accessories, L"", 6, 796);
             light(first, true, false);
         },
         {L"TR1", L"TR3"},
         L"TR3",
         L""},
        {"a kWh meter labelled KWH1 and an element naming KWH2",
         [&](to13::SituatieSchemaData& first, to13::SituatieSchemaData& second) {
             // The same rule holds for kWh meters: KWH1 is in use as a label and KWH2 is only
             // named, so the light's meter becomes KWH3. KWH2 is made later for the plug, hence
             // the order KWH3, KWH2.
             Add(second.accessories, L"", 5, 534).label = L"KWH1";
             to13::Plug& plug = Add(second.plugs, L"A:B2", 7);
             plug.referenceFlag = true;
             plug.firstReference = L"KWH2";
             light(first, false, true);
         },
         {L"KWH3", L"KWH2"},
         L"",
         L"KWH3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Replacing the whole translator drops the pages, labels and counter of the case before,
        // which would otherwise count as in use. The project name and language set in the
        // constructor go with it and have to be set again.
        translator = to13::ProjectTranslator();
        translator.projectName = L"Woning";
        translator.language = L"EN";
        to13::SituatieSchemaData& first = translator.situationPages.emplace_back();
        to13::SituatieSchemaData& second = translator.situationPages.emplace_back();
        c.build(first, second);
        ASSERT_TRUE(translator.RunFixUps());
        std::vector<std::wstring> made;
        for (const to13::Accessory& accessory : first.accessories) {
            made.push_back(accessory.label);
        }
        EXPECT_EQ(made, c.made);
        const to13::LightPoint& point = first.lightPoints.front();
        EXPECT_EQ(point.supply, c.supply);
        EXPECT_EQ(point.firstReference, c.meter);
    }
}

TEST_F(To13FixupsTest, MeterCabinetsAndKwhMeters) {
    // The box gives four devices, numbered 1 to 4 in this order. The first two share both the
    // upstream Tellerkast and the meter K7, so the cabinet and the meter must each be made once
    // and then found again by the second device.
    AddBox("A", Device("Verliesstroomschakelaar", "A:diff", "Tellerkast", true, "K7") +
                    Device("Verliesstroomschakelaar", "A:diff2", "Tellerkast", true, "K7") +
                    Device("Automatische Schakelaar", "A:B", "A:diff") + Device("Automatische Schakelaar", "B:X", ""));
    to13::BoxData& box = translator.boxes.front();
    translator.elementCounter = 40;
    to13::SituatieSchemaData& page = Page();
    // A cabinet drawn on the plan does not count as the devices' upstream, even with the label
    // Tellerkast: a new one, 41, is still made next to it, and GetSupplyDeviceId returns 41 rather
    // than 9.
    to13::Accessory& placed = Add(page.accessories, L"", 9, 534);
    placed.label = L"Tellerkast";
    for (to13::CProtectObject& device : box.devices) {
        ASSERT_TRUE(translator.ConvertSupplyAttributes(device));
    }
    ASSERT_EQ(page.accessories.size(), 3u) << "one meter cabinet on no plan and one kWh meter";
    // The accessories stand in the order they came: the placed one, then the cabinet, then the
    // meter. The cabinet comes before the meter, so it has id 41 and the meter 42.
    const to13::Accessory& cabinet = *std::next(page.accessories.begin());
    const to13::Accessory& meter = page.accessories.back();
    EXPECT_EQ(cabinet.typeName, L"Tellerkast");
    EXPECT_EQ(cabinet.label, L"Tellerkast");
    EXPECT_EQ(cabinet.elementId, 41);
    EXPECT_EQ(cabinet.x1, -1);
    EXPECT_EQ(meter.typeName, L"kWh Teller");
    EXPECT_EQ(meter.label, L"K7");
    EXPECT_EQ(meter.switchedBy, L"41_") << "both devices hang on the meter cabinet: one token";
    EXPECT_EQ(translator.GetSupplyDeviceId(L"Tellerkast"), 41);
    EXPECT_EQ(translator.GetSupplyDeviceId(L"A:diff2"), 2);
    EXPECT_EQ(translator.GetSupplyDeviceId(L"A:x"), std::nullopt);
    EXPECT_EQ(translator.GetSupplyDeviceId(L""), std::nullopt) << "no upstream names no device";

    // A transformer fed through the kWh meter.
    to13::Plug& plug = Add(page.plugs, L"A:B1", 20);
    // T9 does not exist yet and K7 does. The conversion makes T9 and feeds it from the meter,
    // "42_", while device 3, the device of circuit A:B, is added to the feeders the meter already
    // had, giving "41_3_".
    plug.switchedSupply = true;
    plug.directSupply = false;
    plug.supply = L"T9";
    plug.referenceFlag = true;
    plug.firstReference = L"K7";
    ASSERT_TRUE(translator.ConvertSupplyAttributes(plug));
    EXPECT_EQ(meter.switchedBy, L"41_3_") << "the plug's feeder joins the meter's";
    // The second argument chooses what is looked for: true finds transformers, false kWh meters. A
    // label of the wrong sort or an empty label finds nothing.
    EXPECT_EQ(translator.FindSupplyAccessory(L"T9", true)->switchedBy, L"42_") << "fed through the kWh meter";
    EXPECT_EQ(translator.FindSupplyAccessory(L"T9", false), nullptr) << "a transformer is no kWh meter";
    EXPECT_EQ(translator.FindSupplyAccessory(L"", true), nullptr);
}

TEST_F(To13FixupsTest, UnsuppliedProtectionDevicesAndFeedersNotFound) {
    // The first line is written out in full because Device leaves the extra attributes empty, and
    // this case needs them filled to show that they are cleared.
    AddBox("A", "Automatische Schakelaar;1;2;A:B;;;;;;;;;;;e1;Nee;e3;e4;;3;C;;;;;;;;;false;true;true;\n" +
                    Device("Overspanningsbeveiliging", "A:S", "") + Device("Automatische Schakelaar", "A:C", "A:B"));
    to13::BoxData& box = translator.boxes.front();
    for (to13::CProtectObject& device : box.devices) {
        // Set in memory on all three devices, so the reset shows up as a difference: the first
        // device loses e5, and the last, which has A:B upstream, keeps it.
        device.ExtraAttribute5 = L"e5";
        ASSERT_TRUE(translator.ConvertSupplyAttributes(device));
        translator.ResetUnsuppliedDevice(device);
    }
    const to13::CProtectObject& unsupplied = box.devices.front();
    EXPECT_EQ(unsupplied.ExtraAttribute1 + L"|" + unsupplied.ExtraAttribute2 + L"|" + unsupplied.ExtraAttribute3 +
                  L"|" + unsupplied.ExtraAttribute4 + L"|" + unsupplied.ExtraAttribute5,
              L"|Ja|||");
    EXPECT_EQ(std::next(box.devices.begin())->ExtraAttribute2, L"") << "surge protection keeps its own";
    EXPECT_EQ(box.devices.back().ExtraAttribute5, L"e5") << "a supplied device keeps its attributes";
    ASSERT_EQ(translator.situationPages.size(), 1u) << "AccessoryTemp.txt takes the kWh meter";
    const to13::Accessory& meter = translator.situationPages.front().accessories.front();
    EXPECT_EQ(meter.label, L"KWH1");
    EXPECT_EQ(meter.switchedBy, L"") << "a device with no upstream: no token, not a device without a name";
}

TEST_F(To13FixupsTest, AProjectWithoutSituationPlansKeepsItsSupplyAccessoriesInAccessoryTemp) {
    AddBox("A", Device("Verliesstroomschakelaar", "A:diff", "Tellerkast", true));
    ASSERT_TRUE(translator.RunFixUps());
    ASSERT_TRUE(translator.SaveAll());
    // The hand-worked file shows the whole supply chain. Device 1 comes from the box, cabinet 2
    // and meter 3 are made for it, and the meter's last filled field, "2_", hangs it on the
    // cabinet. Sections without elements still keep their headings and blank lines.
    EXPECT_EQ(project.Read("AccessoryTemp.txt"),
              To13Crlf("Contactdoos\n===========\n\n\n\nVerlichting\n===========\n\n\n\nMachines\n========\n\n\n\n"
                       "Schakelaar\n==========\n\n\n\nTelecom\n=======\n\n\n\nOverig\n======\n"
                       "-1;-1;-1;-1;2;Tellerkast;;Tellerkast;;;;;;;\n-1;-1;-1;-1;3;kWh Teller;;KWH1;;;;;;2_;\n\n\n"
                       "Fire Alarm\n==========\n\n\n\nOmvormer\n========\n\n\n\nSolar Panel\n===========\n\n\n"));
    // In the version-13 line the device's id, 1, comes before its name, and the place of the
    // upstream holds the token "3_" instead of the name Tellerkast.
    EXPECT_NE(project.Read("Verdeelkast_A.txt").find("Verliesstroomschakelaar;10;10;1;A:diff;;;;3_;"),
              std::string::npos)
        << "the device hangs on its kWh meter";
    EXPECT_TRUE(ui.shown.empty());
}

TEST_F(To13FixupsTest, AnAccessoryTempThatCannotBeWrittenFailsTheStepWithOneBox) {
    AddBox("A", Device("Verliesstroomschakelaar", "A:diff", "Tellerkast"));
    // A folder under the file's name keeps it from being opened for writing, and the folder inside
    // it makes sure that a plain remove cannot clear it away. The device's upstream forces a
    // cabinet to be made, so there is something to write.
    std::filesystem::create_directories(project.Folder() / "AccessoryTemp.txt" / "in the way");
    EXPECT_FALSE(translator.RunFixUps());
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages().front(), UpgradeFailureText(L"EN"));
}

TEST_F(To13FixupsTest, SwitchesOfSeveralOutputsBecomeOneSwitchPerOutput) {
    to13::Switch& before = AddSwitch(L"1::Z:1_", 5, 476);
    before.outputCount = L"1";
    // Links of a switch with several outputs put the output's number and "::" before each name.
    // Output 1 stays on switch 12, and outputs 2 and 3 become copies 41 and 42 with the same
    // label. All three carry the same idList, "12_41_42_", which keeps them known as one switch.
    to13::Switch& three = AddSwitch(L"1::A:1_2::A:2_3::A:3_", 12, 476);
    three.outputCount = L"3";
    three.label = L"S";
    to13::Switch& one = AddSwitch(L"A:1_A:2_", 13, 476);
    one.outputCount = L"1";
    translator.elementCounter = 40;
    translator.SplitSwitches(Page());
    std::vector<std::wstring> switches;
    for (const to13::Switch& element : Page().switches) {
        switches.push_back(std::to_wstring(element.elementId) + L" " + element.links + L" " + element.idList + L" " +
                           element.label);
    }
    // Each copy goes to the front of the list, so 42 stands before 41 and both before 5. Switches
    // of one output keep their place and get only their own id in idList; the "1::" of switch 5 is
    // dropped, and the plain links of 13 stay whole.
    EXPECT_EQ(switches, (std::vector<std::wstring>{L"42 A:3_ 12_41_42_ S", L"41 A:2_ 12_41_42_ S", L"5 Z:1_ 5_ ",
                                                   L"12 A:1_ 12_41_42_ S", L"13 A:1_A:2_ 13_ "}));
    EXPECT_EQ(translator.elementCounter, 42);
}

TEST_F(To13FixupsTest, ModulesOfSeveralOutputsBecomeOneModulePerOutput) {
    to13::SELVData& page = translator.selvPages.emplace_back();
    to13::SELVElement& relay = Add(page.modules, L"K", 7, 653);
    relay.outputCount = L"2";
    relay.links = L"1::A:1_2::A:2_";
    relay.outputLinks = L"1::L1_2::L2_";
    // Here outputLinks is split along with links: output 1 keeps L1 and the copy takes L2, both
    // without the "_" that ends a token.
    to13::SELVElement& input = Add(page.modules, L"I", 8, 656);
    // A module of this kind moves its names out of links: "1::B:1_2::B:2_" leaves links empty on
    // both and puts B:1 and B:2 in input230Text. Its outputLinks name only output 2, so X goes to
    // the copy and module 8 itself gets none.
    input.outputCount = L"2";
    input.links = L"1::B:1_2::B:2_";
    input.outputLinks = L"2::X_";
    translator.elementCounter = 20;
    translator.SplitModules(page);
    std::vector<std::wstring> modules;
    for (const to13::SELVElement& module : page.modules) {
        modules.push_back(std::to_wstring(module.elementId) + L" " + module.partList + L" [" + module.links + L"] [" +
                          module.outputLinks + L"] [" + module.input230Text + L"] " + module.GetChannelNumber());
    }
    EXPECT_EQ(modules, (std::vector<std::wstring>{L"22 8_22_ [] [X] [B:2] 2", L"21 7_21_ [A:2_] [L2] [] 2",
                                                  L"7 7_21_ [A:1_] [L1] [] 1", L"8 8_22_ [] [] [B:1] 1"}));
}

TEST_F(To13FixupsTest, OneCircuitPerSwitchingElement) {
    AddBox("A", Device("Automatische Schakelaar", "A:K", ""),
           "1;2;Controller;A:CT1;;;;;;;;;;;;false;false;false;false;\n");
    to13::SituatieSchemaData& page = Page();
    for (const wchar_t* name : {L"A:1", L"A:2", L"B:1", L"C:1"}) {
        Add(page.plugs, name, 1);
    }
    to13::SELVData& selv = translator.selvPages.emplace_back();
    to13::SELVElement& input = Add(selv.modules, L"M", 9, 656);
    // A module's name shows no circuit, so the circuit has to come from this text. Links name the
    // module with its channel, "M : 1", and A:7 puts it on A:, the same circuit as A:1.
    input.input230Text = L"A:7";
    struct Case {
        const char* name;
        std::wstring links;
        std::wstring kept;
        std::vector<std::wstring> messages;
    };
    // The messages are compared letter by letter, so the spelling here has to follow the step's
    // text exactly. The first part quotes the links as they were before anything was dropped.
    const std::wstring multiple = L" switches multiple circuits. This version of Quorvantelix does not allow that. ";
    const std::wstring controller =
        L" switches a controller or a dimmmer int. control together with other components. This version of "
        L"Quorvantelix does not allow that. Only the controller or the dimmmer int. control will be kept.";
    const Case cases[] = {
        {"one name", L"A:1_", L"A:1_", {}},
        {"one circuit", L"A:1_A:2_", L"A:1_A:2_", {}},
        {"two circuits", L"A:1_B:1_", L"A:1_", {L"De switch A:1_B:1_" + multiple + L"A: will be kept."}},
        {"three circuits, one message",
         L"A:1_B:1_C:1_A:2_",
         L"A:1_A:2_",
         {L"De switch A:1_B:1_C:1_A:2_" + multiple + L"A: will be kept."}},
        {"a module on the circuit by its 230 V text", L"A:1_M : 1_", L"A:1_M : 1_", {}},
        {"a controller first", L"A:CT1_A:1_", L"A:CT1_", {L"De switch A:CT1_A:1_" + controller}},
        {"a controller later", L"A:1_A:CT1_A:2_", L"A:CT1_", {L"De switch A:1_A:CT1_A:2_" + controller}},
        {"names of no element: by their own circuit",
         L"Q:1_Q:2_R:1_",
         L"Q:1_Q:2_",
         {L"De switch Q:1_Q:2_R:1_" + multiple + L"Q: will be kept."}},
    };
    for (const Case& c : cases) {
        ui.shown.clear();
        std::wstring links = c.links;
        // The links are changed in place. The circuit of the first name wins and later names on it
        // survive: "A:1_B:1_C:1_A:2_" becomes "A:1_A:2_" with a single message. A controller
        // anywhere in the links beats that rule and stays alone, even when all the names are on
        // one circuit.
        translator.KeepOneCircuitPerSwitch(links);
        EXPECT_EQ(links, c.kept) << c.name;
        EXPECT_EQ(ui.Messages(), c.messages) << c.name;
    }
}

TEST_F(To13FixupsTest, TheOneCircuitMessagesInEachLanguage) {
    for (const wchar_t* name : {L"A:1", L"B:1"}) {
        Add(Page().plugs, name, 1);
    }
    AddBox("A", "", "1;2;Controller;A:CT1;;;;;;;;;;;;false;false;false;false;\n");
    struct Case {
        const wchar_t* language;
        std::wstring multiple;
        std::wstring controller;
    };
    const Case cases[] = {
        {L"NL",
         L"De schakelaar A:1_B:1_ schakelt meerdere stroombanen. Deze versie van Quorvantelix laat dat niet toe. A: "
         L"zal "
         L"weerhouden worden.",
         L"De schakelaar A:CT1_A:1_ schakelt een controller of dimmer int. stuurkring samen met andere componenten. "
         L"Deze versie van Quorvantelix laat dat niet toe. Enkel de controller of dimmer int. stuurkring zal "
         L"weerhouden worden."},
        {L"FR",
         L"Le disjoncteur A:1_B:1_ commute plusieurs circuits.  Cette version de Quorvantelix ne le permet pas. A: "
         L"seront conserv\u00e9s.",
         L"Le disjoncteur A:CT1_A:1_ commute un contr\u00f4leur ou un variateur commande int. avec d\u2019autres "
         L"composants.  Cette version de Quorvantelix ne le permet pas. Seulement le contr\u00f4leur ou le variateur "
         L"commande int. seront conserv\u00e9s."},
    };
    for (const Case& c : cases) {
        ui.shown.clear();
        translator.language = c.language;
        std::wstring links = L"A:1_B:1_";
        // Each call shows one box, so the two messages arrive in the order of the calls: first
        // several circuits, then the controller.
        translator.KeepOneCircuitPerSwitch(links);
        links = L"A:CT1_A:1_";
        translator.KeepOneCircuitPerSwitch(links);
        EXPECT_EQ(ui.Messages(), (std::vector<std::wstring>{c.multiple, c.controller})) << c.language;
    }
}

TEST_F(To13FixupsTest, TheChainOfAnElementThroughOneSwitch) {
    // An element's name is its circuit followed by a number, so A:3 lies on circuit A: and the
    // device that feeds it is the one named exactly "A:", element 1.
    AddBox("A", Device("Automatische Schakelaar", "A:", ""));
    to13::SituatieSchemaData& page = Page();
    to13::LightPoint& light = Add(page.lightPoints, L"A:3", 10, 405);
    to13::Switch& switchElement = AddSwitch(L"A:3_", 11, 476);
    translator.BuildSwitchingChain(light, -1);
    EXPECT_EQ(light.switchedBy, L"11_");
    EXPECT_EQ(switchElement.switchedBy, L"1_") << "the box element of circuit A:";

    // Switched together with its transformer: the transformer stands between the element and its switch.
    light.switchedSupply = true;
    light.supply = L"TR1";
    to13::Accessory& transformer = Add(page.accessories, L"", 12, 796);
    transformer.label = L"TR1";
    // Set by hand to what ConvertSupplyAttributes leaves on an element switched together with its
    // transformer. The chain then starts at the transformer: light 10 hangs on 12, 12 on switch
    // 11, and 11 on device 1.
    light.switchedBy = L"12_";
    translator.BuildSwitchingChain(light, -1);
    EXPECT_EQ(light.switchedBy, L"12_");
    EXPECT_EQ(transformer.switchedBy, L"11_");
    EXPECT_EQ(switchElement.switchedBy, L"1_");

    // A top element that is not found writes no token.
    switchElement.links = L"B:3_";
    to13::Plug& plug = Add(page.plugs, L"B:3", 13, 406);
    translator.BuildSwitchingChain(plug, -1);
    EXPECT_EQ(plug.switchedBy, L"11_");
    EXPECT_EQ(switchElement.switchedBy, L"");
}

TEST_F(To13FixupsTest, TheFixUpsFindEverySwitchThatLinksAName) {
    // A name is the whole links or a token of them; one holding "_" spans
    // tokens. Box switches and modules are found by the element's name too.
    struct Case {
        const char* shows;
        std::wstring name;
        std::wstring links;
        bool found;
    };
    const Case cases[] = {
        {"the first token", L"A1", L"A1_A2_", true},
        {"a later token", L"A2", L"A1_A2_", true},
        {"a name of two tokens", L"A1_A2", L"A1_A2_", true},
        {"the whole links without a token", L"A3", L"A3", true},
        {"a token's beginning is no token", L"A", L"A1_A2_", false},
        {"a name the links hold without its end", L"A1_A", L"A1_A2_", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shows);
        // A local translator hides the fixture's, so every case starts without pages. Page and
        // AddSwitch would still work on the fixture's translator, which is why the page and switch
        // are made by hand here.
        to13::ProjectTranslator translator;
        translator.projectName = L"Woning";
        translator.language = L"EN";
        to13::SituatieSchemaData& page = translator.situationPages.emplace_back();
        to13::LightPoint& light = Add(page.lightPoints, c.name, 10, 405);
        to13::Switch& element = page.switches.emplace_back();
        element.links = c.links;
        element.elementId = 11;
        element.kind = 476;
        ASSERT_TRUE(translator.RunFixUps());
        EXPECT_EQ(light.switchedBy, c.found ? L"11_" : L"");
    }
}

TEST_F(To13FixupsTest, LinkedSwitchesAllHangOnTheSupply) {
    AddBox("A", Device("Automatische Schakelaar", "A:", ""));
    to13::SituatieSchemaData& page = Page();
    to13::Plug& plug = Add(page.plugs, L"A:1", 10, 406);
    to13::Switch& plain = AddSwitch(L"A:1_", 20, 476);
    to13::Switch& first = AddSwitch(L"A:1_", 21, 476, true);
    to13::Switch& second = AddSwitch(L"A:1_", 22, 476, true);
    // The plain switch stands next to the plug and the linked pair between it and the supply. The
    // pair is collected from the last one back, "22_21_", and each of the two hangs on device 1
    // itself, not on the other.
    translator.BuildSwitchingChain(plug, -1);
    EXPECT_EQ(plug.switchedBy, L"20_");
    EXPECT_EQ(plain.switchedBy, L"22_21_") << "the linked switches switch it together";
    EXPECT_EQ(first.switchedBy, L"1_");
    EXPECT_EQ(second.switchedBy, L"1_");
}

TEST_F(To13FixupsTest, AControllerFeedsWhatItSwitches) {
    to13::BoxData& box = AddBox("A", Device("Automatische Schakelaar", "A:K", ""),
                                "1;2;Controller;A:K1;;;;;;;;;;;;false;false;false;false;\n");
    to13::SituatieSchemaData& page = Page();
    std::vector<to13::Switch*> outputs;
    for (std::int32_t id = 30; id < 33; ++id) {
        outputs.push_back(&AddSwitch(L"A:K1_", id, 476));
    }
    to13::ExternalElement& controller = box.components.front();
    // For a controller the direction is turned round: the switches that link A:K1 are its outputs
    // and hang on it, while the controller itself goes straight to the device of its circuit.
    translator.BuildSwitchingChain(controller, -1);
    for (const to13::Switch* output : outputs) {
        EXPECT_EQ(output->switchedBy, controller.Token());
    }
    EXPECT_EQ(controller.switchedBy, L"1_") << "the device of its own circuit A:K";
    EXPECT_EQ(page.switches.size(), 3u);
}

TEST_F(To13FixupsTest, TheOrderOfTheSwitchingElements) {
    AddBox("A", Device("Automatische Schakelaar", "A:", ""));
    to13::SituatieSchemaData& page = Page();
    struct Entry {
        std::int32_t id;
        std::int32_t kind;
        bool linked;
    };
    struct Case {
        const char* name;
        std::vector<Entry> switches;
        // The element's switched-by, then each switch's by id order.
        std::wstring element;
        std::vector<std::wstring> switchedBy;
    };
    // Read each case from the element towards the supply. In the first, the plug hangs on 22, 22
    // on 21, 21 on 20 and 20 on device 1. In the second, switch 22 moves to the element's end and
    // 20 stays at the supply's, with 21 and the plain 23 between them: plug, 22, 23, 21, 20,
    // device 1.
    const Case cases[] = {
        {"plain switches from the last up: the first hangs on the supply",
         {{20, 476, false}, {21, 476, false}, {22, 476, false}},
         L"22_",
         {L"1_", L"20_", L"21_"}},
        {"two-way switches at both ends of the plain ones",
         {{20, 480, false}, {21, 484, false}, {22, 480, false}, {23, 476, false}},
         L"22_",
         {L"1_", L"20_", L"23_", L"21_"}},
        {"a disconnector first of all", {{20, 476, false}, {21, 800, false}}, L"20_", {L"21_", L"1_"}},
        {"by family within the linked group",
         {{20, 627, true}, {21, 476, true}, {22, 625, true}, {23, 510, true}},
         L"20_23_22_21_",
         {L"1_", L"1_", L"1_", L"1_"}},
    };
    for (const Case& c : cases) {
        // All cases reuse the name A:1 and the same ids, so a switch left over from the case
        // before would join the chain.
        page.switches.clear();
        page.plugs.clear();
        to13::Plug& plug = Add(page.plugs, L"A:1", 10, 406);
        for (const Entry& entry : c.switches) {
            AddSwitch(L"A:1_", entry.id, entry.kind, entry.linked);
        }
        translator.BuildSwitchingChain(plug, -1);
        EXPECT_EQ(plug.switchedBy, c.element) << c.name;
        std::vector<std::wstring> switchedBy;
        std::vector<const to13::Switch*> byId;
        for (const to13::Switch& element : page.switches) {
            byId.push_back(&element);
        }
        // The expected values are listed by id, so the switches are sorted by id first and the
        // comparison does not depend on their order in the page.
        std::sort(byId.begin(), byId.end(), [](auto* a, auto* b) { return a->elementId < b->elementId; });
        for (const to13::Switch* element : byId) {
            switchedBy.push_back(element->switchedBy);
        }
        EXPECT_EQ(switchedBy, c.switchedBy) << c.name;
    }
}

TEST_F(To13FixupsTest, ElementsTheChainLeavesWithoutSwitches) {
    AddBox("A", Device("Automatische Schakelaar", "A:B", "") + Device("Automatische Schakelaar", "A:K", ""));
    to13::SituatieSchemaData& page = Page();
    to13::Plug& outlet = Add(page.plugs, L"A:B1", 10, 406);
    // The appliance and the outlet share the name A:B1. The supply kind Plug makes the appliance
    // hang on the plug of that name instead of on a switch or the circuit's device.
    to13::Machine& appliance = Add(page.machines, L"A:B1", 11, 457);
    appliance.supplyKind = L"Plug";
    to13::Accessory& bell = Add(page.accessories, L"A:K", 12, 524);
    bell.controller = L"Bel";
    // The switch links both names, so an ordinary element of either name would collect it. That
    // its switchedBy stays empty shows that neither call went through it.
    AddSwitch(L"A:B1_A:K_", 20, 476);
    translator.BuildSwitchingChain(appliance, -1);
    translator.BuildSwitchingChain(bell, -1);
    EXPECT_EQ(appliance.switchedBy, outlet.Token()) << "an appliance on a plug hangs on its outlet";
    EXPECT_EQ(bell.switchedBy, L"2_") << "an accessory with a controller on the box element of its name";
    EXPECT_EQ(page.switches.front().switchedBy, L"") << "neither collects the switch";
}
