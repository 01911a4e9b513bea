/*
 * Runs page files in the older layout through the four loaders and compares what ends up on disk,
 * byte by byte, with the version-13 layout. The usual path is to write a file into the project
 * folder, load it by its short name with an id counter the loader advances, look at the lists in
 * memory, then save and read the file back. When the disk changes differs by type: a plan waits
 * for its save, a situation page may gain an empty section while loading, and a box is rewritten
 * by the load itself. Damaged input must fail the load and leave the file untouched.
 */
#include "upgrade/to13/BoxData.h"
#include "upgrade/to13/FloorplanData.h"
#include "upgrade/to13/SELVData.h"
#include "upgrade/to13/SituatieSchemaData.h"

#include "To13Fixtures.h"
#include "project/ProjectTestFixture.h"

#include <gtest/gtest.h>

#include <cstring>

namespace to13 = TranslateTo12Data;

namespace {

// GoogleTest builds a new fixture object for every test, so `project` is constructed before each
// body and destroyed after it; no test may count on another having run first.
class To13PageFilesTest : public ::testing::Test {
protected:
    OpenProjectFixture project;
};

// The empty sections of a version-13 situation page from "Contactdoos" to
// "Omvormer": each title, its underline and three empty lines.
const char* const kEmptyEightSections =
    "Contactdoos\n===========\n\n\n\nVerlichting\n===========\n\n\n\nMachines\n========\n\n\n\n"
    "Schakelaar\n==========\n\n\n\nTelecom\n=======\n\n\n\nOverig\n======\n\n\n\nFire Alarm\n==========\n\n\n\n"
    "Omvormer\n========\n\n\n\n";

// Takes the page by value, so the caller's copy stays whole for the next case. It changes the
// first match alone, and `from` must occur: with no match, `replace` gets `npos` and throws
// `std::out_of_range`, so a pattern that no longer fits the fixture ends the test instead of
// passing an undamaged page.
std::string Replaced(std::string bytes, const std::string& from, const std::string& to) {
    bytes.replace(bytes.find(from), from.size(), to);
    return bytes;
}

} // namespace

TEST_F(To13PageFilesTest, APlanIsWrittenFromScratchWithItsIds) {
    project.Write("Grondplan_Gelijkvloers.txt", To13Fixture("plan-v11.txt"));
    to13::FloorplanData plan;
    std::int32_t counter = 0;
    ASSERT_TRUE(plan.Load(L"Woning", L"Gelijkvloers", 0, counter));
    EXPECT_TRUE(plan.backgroundSet);
    EXPECT_EQ(counter, 12);
    EXPECT_EQ(plan.walls.GetCount(), 3);
    // The sizes are checked with ASSERT because the next lines call `back()` and `front()`, which
    // are undefined on an empty container.
    ASSERT_EQ(plan.windows.size(), 2u) << "two records on one line";
    EXPECT_EQ(plan.windows.back().kind, 381);
    EXPECT_EQ(plan.windows.back().typeName, L"Raam");
    ASSERT_EQ(plan.texts.size(), 2u);
    EXPECT_EQ(plan.texts.back().group, 2);
    EXPECT_FALSE(plan.texts.front().mirrored) << "never the last fitting's mirror flag";
    // Must stand before `Save`: it shows that loading a plan leaves the file in its old form, so
    // the new bytes checked below come from the save.
    EXPECT_EQ(project.Read("Grondplan_Gelijkvloers.txt"), To13Fixture("plan-v11.txt")) << "the load writes nothing";
    ASSERT_TRUE(plan.Save());
    EXPECT_EQ(project.Read("Grondplan_Gelijkvloers.txt"), To13Fixture("plan-v13.txt"));
    EXPECT_TRUE(project.notices.notices.empty());
}

// The third argument of `Load` picks the file prefix: 0 reads `Grondplan_` in the test above, 1
// reads `Grondplan_KabelTrace_` and 2 reads `Grondplan_Blokschema_`. The save goes back to the
// same name.
TEST_F(To13PageFilesTest, PlanKindsNameTheirFilesAndAnEmptyPlanKeepsItsFrame) {
    const std::string sections =
        "Walls\n=====\n\nDeur\n====\n\nPoort\n=====\n\nRaam\n====\n\nRechte Trap\n===========\n\nBad\n===\n\n"
        "Douche\n======\n\nLavabo\n======\n\nToilet\n======\n\nVaste Constructie\n=================\n\n"
        "Draaitrap\n=========\n\nHoektrap\n========\n\nTekst\n=====\n";
    // Expected text for both plans. `false` comes about in two ways: one file has its background
    // line with five blanks where six are needed, the other has no such line at all.
    std::string written = "Background Set:      false\n\n";
    for (const char* title : {"Walls", "Deur", "Poort", "Raam", "Rechte Trap", "Bad", "Douche", "Lavabo", "Toilet",
                              "Vaste Constructie", "Draaitrap", "Hoektrap", "Tekst"}) {
        // The underline is as long as its title, so `Deur` gets `====`. Of the four line ends, the
        // first closes the underline and the other three are the empty lines of an empty section.
        written += std::string(title) + "\n" + std::string(std::strlen(title), '=') + "\n\n\n\n";
    }
    project.Write("Grondplan_KabelTrace_Tuin.txt", To13Crlf("Background Set:     true\n" + sections));
    project.Write("Grondplan_Blokschema_Huis.txt", To13Crlf(sections));
    to13::FloorplanData route;
    to13::FloorplanData blocks;
    std::int32_t counter = 0;
    ASSERT_TRUE(route.Load(L"Woning", L"Tuin", 1, counter));
    ASSERT_TRUE(blocks.Load(L"Woning", L"Huis", 2, counter));
    EXPECT_FALSE(route.backgroundSet) << "one blank short of the key";
    ASSERT_TRUE(route.Save());
    ASSERT_TRUE(blocks.Save());
    EXPECT_EQ(project.Read("Grondplan_KabelTrace_Tuin.txt"), To13Crlf(written));
    EXPECT_EQ(project.Read("Grondplan_Blokschema_Huis.txt"), To13Crlf(written));
}

TEST_F(To13PageFilesTest, DamagedPagesFailTheLoadAndStayAsTheyWere) {
    struct Case {
        const char* name;
        const char* file;
        // Used twice, as the file's content before the load and as what must still be there
        // afterwards.
        std::string bytes;
    };
    const std::string plan = To13Fixture("plan-v11.txt");
    const std::string situation = To13Fixture("situation-v11.txt");
    const std::string box = To13Fixture("box-v11.txt");
    const std::string selv = To13Fixture("selv-v11.txt");
    // The filled cases start from a good fixture and break one thing, so a failure points to one
    // rule. Where order is tested, `Walls` is renamed to `Wall` and a new `Walls` line is added at
    // the end: every title is then present, but the first one comes last.
    const Case cases[] = {
        {"a plan section missing", "Grondplan_P.txt", Replaced(plan, "Hoektrap\r\n", "")},
        {"plan sections out of order", "Grondplan_P.txt", Replaced(plan, "Walls\r\n", "Wall\r\n") + "Walls\r\n"},
        {"a wall record without its ';'", "Grondplan_P.txt", Replaced(plan, "15;25;100;100;200;100;false;", "15;25")},
        {"a point list that never closes", "Grondplan_P.txt",
         Replaced(plan, ";;;-1;0;\r\n\r\nDraaitrap", "1;2;3\r\n\r\nDraaitrap")},
        {"no Telecom section", "Situatieschema_P.txt", Replaced(situation, "Telecom\r\n", "")},
        {"no Fire Alarm section", "Situatieschema_P.txt", Replaced(situation, "Fire Alarm\r\n", "")},
        {"a switch record without its ';'", "Situatieschema_P.txt",
         Replaced(situation, "S3;;;;;false;false;false;false;false;", "S3;;;;;false;false;false;false;false")},
        {"an inverter record without its ';'", "Situatieschema_P.txt",
         Replaced(situation, "SN7;false;false;false;", "SN7;false;false;false")},
        {"the box's switch section missing", "Verdeelkast_P.txt",
         Replaced(box, "Schakelaars\r\n", "Schakelklokken\r\n")},
        {"a device record without its ';'", "Verdeelkast_P.txt",
         Replaced(box, "false;false;true;\r\n\r\nOverige", "false;false;true\r\n\r\nOverige")},
        {"an empty box file", "Verdeelkast_P.txt", ""},
        {"the power supplies' title with a blank", "SELV_P.txt", Replaced(selv, "Voeding\r\n", "Voeding \r\n")},
        {"a module record without its ';'", "SELV_P.txt",
         Replaced(selv, ";;false;\r\n\r\nVoeding", ";;false\r\n\r\nVoeding")},
    };
    for (const Case& c : cases) {
        project.Write(c.file, c.bytes);
        std::int32_t counter = 0;
        // Starts as true so that a case whose load never ran would fail the check below rather
        // than pass unnoticed.
        bool loaded = true;
        const std::string file = c.file;
        // The file prefix decides which loader runs. The part after it, `P`, is the name given to
        // `Load`, so a new case needs a file named in the same way.
        if (file.starts_with("Grondplan_")) {
            loaded = to13::FloorplanData().Load(L"Woning", L"P", 0, counter);
        } else if (file.starts_with("Situatieschema_")) {
            loaded = to13::SituatieSchemaData().Load(L"Woning", L"P", counter);
        } else if (file.starts_with("Verdeelkast_")) {
            loaded = to13::BoxData().Load(L"Woning", L"P", counter);
        } else {
            loaded = to13::SELVData().Load(L"Woning", L"P", counter);
        }
        EXPECT_FALSE(loaded) << c.name;
        // This matters most for boxes and situation pages, whose successful load can write to
        // disk: the damage has to be found before anything is written.
        EXPECT_EQ(project.Read(c.file), c.bytes) << c.name << ": nothing changed on disk";
        // The cases share file names, so the file is removed to keep one case's bytes from being
        // read by the next.
        std::filesystem::remove(project.Folder() / c.file);
    }
    EXPECT_TRUE(project.notices.notices.empty()) << "the step shows its one box itself";
}

TEST_F(To13PageFilesTest, ASituationPageGetsItsInvertersAndNineSections) {
    project.Write("Situatieschema_Keuken.txt", To13Fixture("situation-v11.txt"));
    to13::SituatieSchemaData page;
    std::int32_t counter = 16;
    ASSERT_TRUE(page.Load(L"Woning", L"Keuken", counter));
    // Fourteen ids are taken, from 16 up to 30. The inverter carries 30, the counter's final
    // value, so the counter holds the last id given out and not the next free one.
    EXPECT_EQ(counter, 30);
    ASSERT_EQ(page.accessories.size(), 3u);
    ASSERT_EQ(page.inverters.size(), 1u) << "the type name beginning with Omvormer";
    EXPECT_EQ(page.inverters.front().elementId, 30) << "inverters are read after the alarms";
    EXPECT_EQ(page.inverters.front().kind, 613);
    ASSERT_EQ(page.telecoms.size(), 1u);
    EXPECT_EQ(page.telecoms.front().kind, 521);
    // The flag stands for a section line in the file, not for inverters found: this page has one
    // inverter, recognised by its type name, and still no `Omvormer` section.
    EXPECT_FALSE(page.omvormerSeen);
    // The load changes just this much on disk. The version-13 layout is not there until `Save`,
    // which is why two different fixtures are compared.
    EXPECT_EQ(project.Read("Situatieschema_Keuken.txt"), To13Fixture("situation-v11-loaded.txt"))
        << "an empty Omvormer section is added to the version-11 page";
    ASSERT_TRUE(page.Save());
    EXPECT_EQ(project.Read("Situatieschema_Keuken.txt"), To13Fixture("situation-v13.txt"));

    // A page that holds the line "Omvormer" after "Overig" is left as it is by the load.
    const std::string withSection = To13Fixture("situation-v11-loaded.txt");
    // Feeds the result of the first load back in, so loading an already extended page must not add
    // the section a second time.
    project.Write("Situatieschema_Living.txt", withSection);
    to13::SituatieSchemaData again;
    ASSERT_TRUE(again.Load(L"Woning", L"Living", counter));
    EXPECT_TRUE(again.omvormerSeen);
    EXPECT_EQ(project.Read("Situatieschema_Living.txt"), withSection);
}

TEST_F(To13PageFilesTest, AnEmptySituationPageAndAccessoryTemp) {
    std::string v11;
    for (const char* title :
         {"Contactdoos", "Verlichting", "Machines", "Schakelaar", "Telecom", "Overig", "Fire Alarm"}) {
        v11 += std::string(title) + "\n" + std::string(std::strlen(title), '=') + "\n\n";
    }
    // The input has one empty line per section and already holds `Omvormer`, so the load has
    // nothing to add. The save widens the gaps to three empty lines and appends `Solar Panel`,
    // which ends with two.
    project.Write("Situatieschema_Leeg.txt", To13Crlf(v11 + "Omvormer\n========\n\n"));
    to13::SituatieSchemaData page;
    std::int32_t counter = 0;
    ASSERT_TRUE(page.Load(L"Woning", L"Leeg", counter));
    ASSERT_TRUE(page.Save());
    EXPECT_EQ(project.Read("Situatieschema_Leeg.txt"),
              To13Crlf(std::string(kEmptyEightSections) + "Solar Panel\n===========\n\n\n"));

    // No `Load` comes first here. `SaveAccessoryTemp` sets the file that a later `Save` uses, and
    // it writes eight sections where `Save` writes nine, so the same file grows by `Solar Panel`.
    to13::SituatieSchemaData temporary;
    ASSERT_TRUE(temporary.SaveAccessoryTemp(L"Woning"));
    EXPECT_EQ(project.Read("AccessoryTemp.txt"), To13Crlf(kEmptyEightSections));
    ASSERT_TRUE(temporary.Save()) << "the container is bound to AccessoryTemp.txt";
    EXPECT_EQ(project.Read("AccessoryTemp.txt"),
              To13Crlf(std::string(kEmptyEightSections) + "Solar Panel\n===========\n\n\n"));
}

TEST_F(To13PageFilesTest, SituationLookUps) {
    project.Write("Situatieschema_Keuken.txt", To13Fixture("situation-v11.txt"));
    to13::SituatieSchemaData page;
    std::int32_t counter = 16;
    ASSERT_TRUE(page.Load(L"Woning", L"Keuken", counter));
    // The look-ups are compared by address: the result must be the element inside the page's own
    // list, so that a caller's change reaches the next save.
    EXPECT_EQ(page.FindElementByName(L"A:B1"), &page.plugs.front()) << "the outlet before the appliance";
    EXPECT_EQ(page.FindElementByName(L"A:B2"), &page.plugs.back());
    EXPECT_EQ(page.FindElementByName(L"X"), &*std::next(page.accessories.begin(), 2));
    // An empty name is not refused here; it matches the first element whose name is empty. The
    // designation look-up of a home automation page returns null for it instead.
    EXPECT_EQ(page.FindElementByName(L""), &page.accessories.front()) << "an accessory without a name";
    page.accessories.front().name = L"TK";
    page.accessories.back().name = L"TK";
    page.inverters.front().name = L"O";
    EXPECT_EQ(page.FindElementByName(L"O"), &page.inverters.front());
    EXPECT_EQ(page.FindElementByName(L"S1"), nullptr) << "switches are not searched";

    std::vector<to13::CSituatieschemaObject*> list;
    // The three calls fill one list with no clearing in between, so the size of one covers them
    // together: the first and the empty name add nothing, and the second adds its switch.
    page.CollectSwitchesLinkedTo(L"A:C1", list);
    page.CollectSwitchesLinkedTo(L"A:C2", list);
    page.CollectSwitchesLinkedTo(L"", list);
    ASSERT_EQ(list.size(), 1u) << "an output's entry \"1::A:C1_\" is no token of the links";
    EXPECT_EQ(list[0], &*std::next(page.switches.begin(), 1)) << "A:C2 is a token of the second switch";
    // Links are normally names closed by `_`; a bare name without the separator must match as
    // well.
    page.switches.front().links = L"A:C1";
    list.clear();
    page.CollectSwitchesLinkedTo(L"A:C1", list);
    ASSERT_EQ(list.size(), 1u) << "links that are the name";
}

TEST_F(To13PageFilesTest, ABoxIsRewrittenAtOnceInTheVersion13Layout) {
    project.Write("Verdeelkast_A.txt", To13Fixture("box-v11.txt"));
    to13::BoxData box;
    std::int32_t counter = 32;
    ASSERT_TRUE(box.Load(L"Woning", L"A", counter));
    EXPECT_EQ(counter, 39) << "the contactor and its contact take two ids";
    EXPECT_EQ(box.GetBoxName(), L"A");
    EXPECT_EQ(box.boxId, L"1");
    EXPECT_EQ(box.earthingCableSection, L"16");
    // Checked before any `Save`, because the load itself has to produce the new layout. The save
    // that follows must give the same bytes, so writing a loaded box twice changes nothing.
    EXPECT_EQ(project.Read("Verdeelkast_A.txt"), To13Fixture("box-v13.txt"));
    ASSERT_TRUE(box.Save());
    EXPECT_EQ(project.Read("Verdeelkast_A.txt"), To13Fixture("box-v13.txt"));
}

TEST_F(To13PageFilesTest, ABoxLosesItsOldTimeSwitchSectionAndReadsAnyHeader) {
    // Holds two time switches, `SK2` among the ordinary switches and `SK3` in the old section of
    // its own, followed by a line that belongs to no record.
    const std::string sections = "Beveiligingscomponeneten\n========================\n\nOverige Componenten\n"
                                 "===================\n\nSchakelaars\n===========\n"
                                 "1;2;3;4;1;1P;;Schakelklok;Inbouw;;SK2;;;;;false;false;false;false;false;\n\n"
                                 "Schakelklokken\n==============\n"
                                 "5;6;7;8;1;1P;;Schakelklok;Inbouw;;SK3;;;;;false;false;false;false;false;\n\nstray\n";
    // `SK2` survives as `SCK2`, while the old section, `SK3` and the stray line are gone. The
    // record grows from 20 to 27 fields: its five flags become ten, and `1_` is among the added
    // values.
    const std::string written =
        "Beveiligingscomponeneten\n========================\n\n\n\nOverige Componenten\n===================\n\n\n\n"
        "Schakelaars\n===========\n1;2;3;4;1;;1_;1P;Schakelklok;Inbouw;;SCK2;;;;;;false;false;false;false;false;"
        "false;false;false;false;false;\n\n\n";
    struct Case {
        const char* name;
        std::string header;
        std::string headerWritten;
    };
    // A short header is filled up to six lines with empty values. The six blanks count as part of
    // the key: `Id:x` loses its value, while `Gebouw:      H` keeps `H`. An empty line is written
    // after the header even where the input had none.
    const Case cases[] = {
        {"three lines", "Id:      3\nGeaard:      Ja\nSectie Aardingskabel:      10\n\n",
         "Id:      3\nGeaard:      Ja\nSectie Aardingskabel:      10\nGebouw:      \nVerdiep:      \nLokaal:      "
         "\n\n"},
        {"six lines",
         "Id:      3\nGeaard:      Ja\nSectie Aardingskabel:      10\nGebouw:      Huis\nVerdiep:      1\n"
         "Lokaal:      Garage\n\n",
         "Id:      3\nGeaard:      Ja\nSectie Aardingskabel:      10\nGebouw:      Huis\nVerdiep:      1\n"
         "Lokaal:      Garage\n\n"},
        {"a title right after six lines", "Id:x\nGeaard:\nSectie Aardingskabel:\nGebouw:      H\nVerdiep:\nLokaal:\n",
         "Id:      \nGeaard:      \nSectie Aardingskabel:      \nGebouw:      H\nVerdiep:      \nLokaal:      \n\n"},
    };
    for (const Case& c : cases) {
        project.Write("Verdeelkast_B.txt", To13Crlf(c.header + sections));
        to13::BoxData box;
        // Starting from 0 in every pass gives the three loads the same ids, so one expected text
        // can serve them all.
        std::int32_t counter = 0;
        ASSERT_TRUE(box.Load(L"Woning", L"B", counter)) << c.name;
        EXPECT_EQ(project.Read("Verdeelkast_B.txt"), To13Crlf(c.headerWritten + written)) << c.name;
    }
}

TEST_F(To13PageFilesTest, BoxLookUps) {
    project.Write("Verdeelkast_A.txt", To13Fixture("box-v11.txt"));
    to13::BoxData box;
    std::int32_t counter = 0;
    ASSERT_TRUE(box.Load(L"Woning", L"A", counter));
    // Kind and label are set by hand to reach the special case. The label is then found both bare
    // and with the box name in front, as `DIS2` and `A:DIS2`.
    box.switches.front().kind = 813;
    box.switches.front().label = L"DIS2";
    EXPECT_EQ(box.FindElementByName(L"A:K1"), &box.components.front());
    EXPECT_EQ(box.FindElementByName(L"A:C"), &*std::next(box.devices.begin(), 2));
    EXPECT_EQ(box.FindElementByName(L"A:DIS2"), &box.switches.front()) << "a kind-813 switch by its label";
    EXPECT_EQ(box.FindElementByName(L"DIS2"), &box.switches.front());
    box.switches.front().kind = 641;
    EXPECT_EQ(box.FindElementByName(L"A:DIS2"), nullptr) << "only kind 813";

    std::vector<to13::CSituatieschemaObject*> list;
    // The name and the data stay the same for the next two calls, so the last argument alone makes
    // the difference: -1 adds nothing, 1 adds the contact.
    box.CollectSwitchesLinkedTo(L"A:C1", list, -1);
    EXPECT_TRUE(list.empty());
    box.CollectSwitchesLinkedTo(L"A:C1", list, 1);
    ASSERT_EQ(list.size(), 1u);
    // The entry points to the `Contact` held by the component, not to the component, so it must
    // not be used after the box is gone.
    EXPECT_EQ(list[0], &box.components.front().Contact) << "the component's contact";
    list.clear();
    // Now a box switch and the contact both carry the name. With 0 as the last argument two
    // entries come back, and their order is part of the check.
    box.switches.front().links = L"A:C1_";
    box.CollectSwitchesLinkedTo(L"A:C1", list, 0);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0], &box.switches.front()) << "box switches first";
    list.clear();
    box.CollectSwitchesLinkedTo(L"", list, 0);
    EXPECT_TRUE(list.empty());
}

TEST_F(To13PageFilesTest, AHomeAutomationPageKeepsItsFrame) {
    project.Write("SELV_Domotica.txt", To13Fixture("selv-v11.txt"));
    to13::SELVData page;
    std::int32_t counter = 12;
    ASSERT_TRUE(page.Load(L"Woning", L"Domotica", counter));
    // Four ids are taken from 12 to 16: two by the single supply, which leaves two for the
    // modules.
    EXPECT_EQ(counter, 16) << "a power supply takes two ids";
    ASSERT_EQ(page.supplies.size(), 1u);
    EXPECT_EQ(page.supplies.front().kind, 648);
    ASSERT_TRUE(page.Save());
    EXPECT_EQ(project.Read("SELV_Domotica.txt"), To13Fixture("selv-v13.txt"));

    EXPECT_FALSE(to13::SELVData().Save()) << "a page never loaded has no file";

    // The stray line follows an empty line and the next title comes right after it. Such text is
    // dropped without failing the load, unlike a record that lacks its `;`.
    project.Write("SELV_Leeg.txt", To13Crlf("SELV Componeneten\n=================\n\nstray\nVoeding\n=======\n"));
    to13::SELVData empty;
    ASSERT_TRUE(empty.Load(L"Woning", L"Leeg", counter));
    ASSERT_TRUE(empty.Save());
    EXPECT_EQ(project.Read("SELV_Leeg.txt"),
              To13Crlf("SELV Componeneten\n=================\n\n\n\nVoeding\n=======\n\n\n\n"));
}

TEST_F(To13PageFilesTest, HomeAutomationLookUps) {
    project.Write("SELV_Domotica.txt", To13Fixture("selv-v11.txt"));
    to13::SELVData page;
    // The start value matters: counting from 0 gives the first module id 1, the number put second
    // in its part list below.
    std::int32_t counter = 0;
    ASSERT_TRUE(page.Load(L"Woning", L"Domotica", counter));
    to13::SELVElement& relay = page.modules.front();
    to13::SELVElement& input = page.modules.back();
    // The list `7_1_` reads as two parts, 7 and 1. The relay's id 1 is therefore found for part 2
    // and not for part 1, while -1 accepts any part.
    relay.partList = L"7_1_";
    EXPECT_EQ(page.FindElementByDesignation(L"Dom:K", -1), &relay);
    EXPECT_EQ(page.FindElementByDesignation(L"Dom:K", 2), &relay) << "its id stands second";
    EXPECT_EQ(page.FindElementByDesignation(L"Dom:K", 1), nullptr);
    EXPECT_EQ(page.FindElementByDesignation(L"Dom:V", 3), &page.supplies.front()) << "a supply whatever the part";
    EXPECT_EQ(page.FindElementByDesignation(L"", -1), nullptr);

    std::vector<to13::CSituatieschemaObject*> list;
    // The forms are the whole text, first token, later token, and a token that merely begins with
    // the name. `7_AB_` must not match `A`, which rules out a plain substring search.
    for (const wchar_t* links : {L"A", L"A_7_", L"7_A_", L"7_AB_"}) {
        relay.links = links;
        input.links = links;
        list.clear();
        page.CollectModulesByJunctionPath(L"A", list);
        // Both modules carry the same links, so a count of one shows that the input module was
        // left out. The `std::wstring` makes the comparison look at the characters; two bare
        // pointers would be compared by address.
        EXPECT_EQ(list.size(), std::wstring(links) == L"7_AB_" ? 0u : 1u) << links << ": never an input module";
    }
    list.clear();
    page.CollectModulesByJunctionPath(L"", list);
    EXPECT_TRUE(list.empty());
}
