/*
 * Checks how the page classes of the step to 11 read pre-11 situation, box and home-automation
 * pages and write them back in the version-11 form. The file tests take one route: write the
 * bytes, Load, look at the elements and the counter, Save, and compare the whole file with the
 * expected text. A box is already saved by its load, so its tests compare the file before they
 * call Save as well. A load or save that fails must leave the page as it was. The look-up tests
 * mostly fill the page objects in memory and check searches, counts and link edits.
 */
#include "upgrade/to11/BoxData.h"
#include "upgrade/to11/SELVData.h"
#include "upgrade/to11/SituatieSchemaData.h"

#include "To11Fixtures.h"
#include "project/ProjectTestFixture.h"

#include <gtest/gtest.h>

#include <functional>

// Inside the step's namespace its classes hide the current model's of the same names.
namespace TranslateTo11Data {
namespace {

// GoogleTest builds a new fixture object for each test, so the project and the notices it gathers
// are not carried from one test to the next.
class To11PageFilesTest : public ::testing::Test {
protected:
    OpenProjectFixture project;
};

} // namespace

// Three pre-11 shapes are brought to version 11, then the result is loaded and saved once more and
// must come out the same, and last the pre-11 page is loaded again for the values of its elements.
TEST_F(To11PageFilesTest, SituationPagesAreRewrittenInPlaceAndGainTheirFireAlarmSection) {
    struct Case {
        const char* name;
        // Whole file contents: what is on disk before the load, and what the save must leave
        // there.
        std::string pre, v11;
        std::size_t alarms;
    };
    // The last case drops the empty line after the Overig body, so that the section ends with the
    // file. It expects the same version-11 text as the first case, so the save has to put the
    // closing line back.
    const Case cases[] = {
        {"a page without alarms", To11Fixture("situation-pre11.txt"), To11Fixture("situation-v11.txt"), 0},
        {"alarms before Overig", To11Fixture("situation-early-alarms-pre11.txt"),
         To11Fixture("situation-early-alarms-v11.txt"), 1},
        {"an Overig body up to the end",
         Replaced(To11Fixture("situation-pre11.txt"), "x;y;true;false;\r\n\r\n", "x;y;true;false;\r\n"),
         To11Fixture("situation-v11.txt"), 0},
    };
    for (const Case& c : cases) {
        project.Write("Situatieschema_Keuken.txt", c.pre);
        SituatieSchemaData page;
        // The load takes the counter by reference and raises it, so it starts at 0 again for each
        // page.
        std::int32_t counter = 0;
        ASSERT_TRUE(page.Load(L"Woning", L"Keuken", counter)) << c.name;
        EXPECT_EQ(page.alarms.size(), c.alarms) << c.name;
        // This holds for the second case too, which does have an alarm: the flag is about a
        // section after Overig, not about alarms having been read. The number of alarms therefore
        // cannot stand in for it.
        EXPECT_FALSE(page.fireAlarmSeen) << c.name << ": the added section is not counted as seen";
        ASSERT_TRUE(page.Save()) << c.name;
        EXPECT_EQ(project.Read("Situatieschema_Keuken.txt"), c.v11) << c.name;
    }
    // Nothing is written before this load: it reads the version-11 page that the last round of the
    // loop saved.
    SituatieSchemaData page;
    std::int32_t counter = 0;
    ASSERT_TRUE(page.Load(L"Woning", L"Keuken", counter));
    EXPECT_TRUE(page.fireAlarmSeen) << "a version-11 page has its section after Overig";
    ASSERT_TRUE(page.Save());
    EXPECT_EQ(project.Read("Situatieschema_Keuken.txt"), To11Fixture("situation-v11.txt")) << "nothing more is added";

    project.Write("Situatieschema_Keuken.txt", To11Fixture("situation-pre11.txt"));
    SituatieSchemaData pre;
    counter = 0;
    ASSERT_TRUE(pre.Load(L"Woning", L"Keuken", counter));
    // The counter went from 0 to 7 over the page, and the first accessory below holds that same 7.
    EXPECT_EQ(counter, 7);
    EXPECT_EQ(pre.lightPoints.back().kind, 420) << "the kind of the light point read before it";
    EXPECT_EQ(pre.switches.back().kind, 476) << "one switch element for the page";
    EXPECT_EQ(pre.accessories.front().runningNumber, 7);
}

TEST_F(To11PageFilesTest, AStraySectionBeforeItsPlaceStaysAsItStandsWhenASituationPageIsSaved) {
    // The load reads the machines after the light points and passes over a
    // machines section before the plugs; its lines stay as they stand.
    const std::string stray = "Machines\r\n====\r\nstray;\r\n\r\n";
    // The stray section goes in front of both the input and the expected text, so the rest of the
    // page must still be rewritten as usual.
    project.Write("Situatieschema_Keuken.txt", stray + To11Fixture("situation-pre11.txt"));
    SituatieSchemaData page;
    std::int32_t counter = 0;
    ASSERT_TRUE(page.Load(L"Woning", L"Keuken", counter));
    // Had the load taken the first machines title it met, it would have come upon the line
    // "stray;" here.
    EXPECT_TRUE(page.machines.empty());
    ASSERT_TRUE(page.Save());
    EXPECT_EQ(project.Read("Situatieschema_Keuken.txt"), stray + To11Fixture("situation-v11.txt"));
}

TEST_F(To11PageFilesTest, ASituationPageWhoseFireAlarmTitleStandsRightBeforeASectionStaysAsItWas) {
    // The load reads the light points after the plugs, passing over a stray
    // light-point title at the start, and reads the alarms from the first
    // "Fire Alarm" of the file, whose underline is that section's title: the
    // two share their lines, so no rewrite keeps both and the save fails.
    const std::string page = "Verlichting\r\n\r\n" + Replaced(To11Fixture("situation-pre11.txt"),
                                                                   "sections\r\nVerlichting\r\n",
                                                                   "sections\r\nFire Alarm\r\nVerlichting\r\n");
    project.Write("Situatieschema_Keuken.txt", page);
    SituatieSchemaData situation;
    std::int32_t counter = 0;
    ASSERT_TRUE(situation.Load(L"Woning", L"Keuken", counter));
    // Two light points show that the load went past the title at the start and read the section
    // below the Fire Alarm title; without that the save would not meet the shared lines.
    ASSERT_EQ(situation.lightPoints.size(), 2U);
    // Read between the load and the save, so the comparison below is about what the save alone
    // does to the file.
    const std::string loaded = project.Read("Situatieschema_Keuken.txt");
    EXPECT_FALSE(situation.Save());
    EXPECT_EQ(project.Read("Situatieschema_Keuken.txt"), loaded);
}

// The file is compared twice per case: after the load, which saves by itself, and after a further
// Save, which must not change a page already in the new form.
TEST_F(To11PageFilesTest, BoxesAreWrittenAtOnceWithSixHeaderLinesAndTheSwitchSectionRetitled) {
    struct Case {
        const char* name;
        std::string pre, v11;
    };
    const Case cases[] = {
        {"a three-line header and the old switch title", To11Fixture("box-pre11.txt"), To11Fixture("box-v11.txt")},
        {"a six-line header, the old title after the new one", To11Fixture("box-two-switch-sections-pre11.txt"),
         To11Fixture("box-two-switch-sections-v11.txt")},
    };
    for (const Case& c : cases) {
        project.Write("Verdeelkast_K1.txt", c.pre);
        BoxData box;
        std::int32_t counter = 0;
        // A value that is no box id, so the check below fails if the load leaves the caller's id
        // alone.
        std::wstring id = L"scratch";
        ASSERT_TRUE(box.Load(L"Woning", L"K1", id, counter)) << c.name;
        EXPECT_EQ(id, box.boxId) << c.name;
        EXPECT_EQ(project.Read("Verdeelkast_K1.txt"), c.v11) << c.name << ": the load saves";
        ASSERT_TRUE(box.Save()) << c.name;
        EXPECT_EQ(project.Read("Verdeelkast_K1.txt"), c.v11) << c.name;
    }
    // The loop has left a version-11 page on disk, so the pre-11 one is written again before its
    // values are looked at.
    project.Write("Verdeelkast_K1.txt", To11Fixture("box-pre11.txt"));
    BoxData box;
    std::int32_t counter = 0;
    std::wstring id;
    ASSERT_TRUE(box.Load(L"Woning", L"K1", id, counter));
    EXPECT_EQ(id, L"K1");
    EXPECT_EQ(box.earthed, L"Ja");
    // The three-line header has no building line; the field stays empty and is written as a header
    // line without a value.
    EXPECT_EQ(box.building, L"");
    // Starting from 0, 4 agrees with what this page holds: two devices, one component and one
    // switch.
    EXPECT_EQ(counter, 4);
    ASSERT_EQ(box.devices.size(), 2u);
    EXPECT_EQ(box.devices.front().kind, 430);
    EXPECT_EQ(box.devices.back().upstream, L"K1:diffA");
    EXPECT_EQ(box.switches.front().label, L"");
    EXPECT_EQ(box.GetBoxName(), L"K1");
}

TEST_F(To11PageFilesTest, AStrayTitleBeforeItsSectionStaysAsItStandsWhenABoxIsSaved) {
    // The load finds each section after the one before it; the save rewrites
    // the same sections, so the stray line stays and no section is lost.
    const std::string devices = "Beveiligingscomponeneten\r\n";
    // Both strays are titles of sections that come after the devices: the old title of the
    // switches and that of the components. A search from the top of the file would stop at them
    // and lose what lies between.
    for (const char* stray : {"Schakelklokken\r\n", "Overige Componenten\r\n"}) {
        project.Write("Verdeelkast_K1.txt", Replaced(To11Fixture("box-pre11.txt"), devices, stray + devices));
        BoxData box;
        std::int32_t counter = 0;
        std::wstring id;
        ASSERT_TRUE(box.Load(L"Woning", L"K1", id, counter)) << stray;
        // The counts 2, 1 and 1 are those of the page without the stray line, so no section was
        // taken from the wrong place or read short.
        EXPECT_EQ(box.devices.size(), 2u) << stray;
        EXPECT_EQ(box.components.size(), 1u) << stray;
        EXPECT_EQ(box.switches.size(), 1u) << stray;
        // The same insertion in the expected text: the stray line is neither dropped nor given an
        // underline.
        const std::string v11 = Replaced(To11Fixture("box-v11.txt"), devices, stray + devices);
        EXPECT_EQ(project.Read("Verdeelkast_K1.txt"), v11) << stray << ": the load saves";
        ASSERT_TRUE(box.Save()) << stray;
        EXPECT_EQ(project.Read("Verdeelkast_K1.txt"), v11) << stray;
    }
}

TEST_F(To11PageFilesTest, ABoxWhoseDevicesTitleTakesTheHeadersEmptyLineIsSavedWhereItWasRead) {
    // The load looks for the devices from the line after the header on, the
    // empty line's place; a second devices section after the first is one it
    // passes over, and its lines stay as they stand.
    const std::string header = "Sectie Aardingskabel:      16\r\n";
    const std::string sixLines = header + "Gebouw:      G\r\nVerdiep:      V\r\nLokaal:      L\r\n";
    // A whole section with a record that reads like a device. If the load took it in as well,
    // there would be three devices instead of the two asserted below.
    const std::string stray = "Beveiligingscomponeneten\r\n====\r\nSmeltzekering;1;2;K1:B;\r\n\r\n";
    const std::string strayAt = "stray\r\n";
    // The three lines the save adds to a short header. The six-line case swaps them for the values
    // its page came with, so values already there must come through.
    const std::string emptyHeader = "Gebouw:      \r\nVerdiep:      \r\nLokaal:      \r\n";
    struct Case {
        const char* name;
        std::string pre, v11;
    };
    const std::string pre = Replaced(To11Fixture("box-pre11.txt"), strayAt, stray + strayAt);
    const std::string v11 = Replaced(To11Fixture("box-v11.txt"), strayAt, stray + strayAt);
    // Replacing the header's last line and its empty line by the header line alone puts the
    // devices title straight after the header. The expected texts have the empty line back, so the
    // save adds it without writing over the title.
    const Case cases[] = {
        {"a three-line header", Replaced(pre, header + "\r\n", header), v11},
        {"a six-line header", Replaced(pre, header + "\r\n", sixLines),
         Replaced(v11, emptyHeader, "Gebouw:      G\r\nVerdiep:      V\r\nLokaal:      L\r\n")},
    };
    for (const Case& c : cases) {
        project.Write("Verdeelkast_K1.txt", c.pre);
        BoxData box;
        std::int32_t counter = 0;
        std::wstring id;
        ASSERT_TRUE(box.Load(L"Woning", L"K1", id, counter)) << c.name;
        ASSERT_EQ(box.devices.size(), 2u) << c.name;
        EXPECT_EQ(project.Read("Verdeelkast_K1.txt"), c.v11) << c.name << ": the load saves";
        ASSERT_TRUE(box.Save()) << c.name;
        EXPECT_EQ(project.Read("Verdeelkast_K1.txt"), c.v11) << c.name;
    }
}

TEST_F(To11PageFilesTest, HomeAutomationPagesKeepTheirSupplies) {
    // A whole stray supplies section before the modules stays as it stands:
    // the supplies the load read after the modules are written there again.
    const std::string modules = "SELV Componeneten\r\n";
    const std::string stray = "Voeding\r\n=======\r\n\r\n";
    // The second page has an empty supplies section before the modules, in the input and in the
    // expected text alike.
    const std::pair<std::string, std::string> pages[] = {
        {To11Fixture("selv-pre11.txt"), To11Fixture("selv-v11.txt")},
        {Replaced(To11Fixture("selv-pre11.txt"), modules, stray + modules),
         Replaced(To11Fixture("selv-v11.txt"), modules, stray + modules)},
    };
    for (const auto& [pre, v11] : pages) {
        project.Write("SELV_Paneel.txt", pre);
        SELVData page;
        std::int32_t counter = 0;
        ASSERT_TRUE(page.Load(L"Woning", L"Paneel", counter));
        ASSERT_EQ(page.modules.size(), 2u);
        EXPECT_EQ(page.modules.back().kind, 653) << "a type outside the table keeps the kind before it";
        // The stray section has no records, so one supply shows that the load read the section
        // after the modules.
        ASSERT_EQ(page.supplies.size(), 1u);
        EXPECT_EQ(page.supplies.front().kind, 648);
        ASSERT_TRUE(page.Save());
        EXPECT_EQ(project.Read("SELV_Paneel.txt"), v11);
    }
}

// Each case damages one thing in a page that otherwise loads: a title changed by a few letters, so
// that its section is not found, or characters after a record's last ';', so that the line no
// longer ends in one. Two cases are pages with next to nothing in them.
TEST_F(To11PageFilesTest, DamagedPagesFailTheLoadWithoutAnEndAndStayAsTheyWere) {
    struct Case {
        const char* name;
        std::string file, bytes;
        std::function<bool()> load;
    };
    // Declared before the lambdas, which hold both by reference. They run on from case to case, as
    // no check here looks at them.
    std::int32_t counter = 0;
    std::wstring id;
    // Each call builds a new page object, so a load that fails halfway leaves nothing behind for
    // the next case.
    auto loadSituation = [&] { return SituatieSchemaData().Load(L"Woning", L"P", counter); };
    auto loadBox = [&] { return BoxData().Load(L"Woning", L"P", id, counter); };
    auto loadSelv = [&] { return SELVData().Load(L"Woning", L"P", counter); };
    const std::string situationPage = To11Fixture("situation-pre11.txt");
    const std::string boxPage = To11Fixture("box-pre11.txt");
    const std::string selvPage = To11Fixture("selv-pre11.txt");
    const Case cases[] = {
        {"an empty situation page", "Situatieschema_P.txt", "", loadSituation},
        {"a situation section missing", "Situatieschema_P.txt", Replaced(situationPage, "Telecom\r\n", "Telekom\r\n"),
         loadSituation},
        {"a switch record without ';'", "Situatieschema_P.txt",
         Replaced(situationPage, "0;0;0;0;1;1P;;Onbekend;Inbouw;;;;;;;false;false;false;false;false;", "Onbekend"),
         loadSituation},
        {"a damaged alarm before Overig, none after it", "Situatieschema_P.txt",
         Replaced(To11Fixture("situation-early-alarms-pre11.txt"), "Rook;\r\n", "Rook;x\r\n"), loadSituation},
        {"a box of a header only", "Verdeelkast_P.txt", "Id:      P\r\nGeaard:      Ja\r\n", loadBox},
        {"a box without its switch section", "Verdeelkast_P.txt",
         Replaced(boxPage, "Schakelklokken\r\n", "Schakelklok\r\n"), loadBox},
        {"a device record without ';'", "Verdeelkast_P.txt", Replaced(boxPage, "L;\r\n", "L;x\r\n"), loadBox},
        {"a home-automation page without supplies", "SELV_P.txt", Replaced(selvPage, "Voeding\r\n", "Voedingen\r\n"),
         loadSelv},
        {"a module record without ';'", "SELV_P.txt", Replaced(selvPage, "1::X_;\r\n", "1::X_;0\r\n"), loadSelv},
    };
    for (const Case& c : cases) {
        project.Write(c.file, c.bytes);
        EXPECT_FALSE(c.load()) << c.name;
        // This weighs most for the boxes, whose load also saves: it must have read the page to its
        // end before it writes, or a damaged page would be overwritten in part.
        EXPECT_EQ(project.Read(c.file), c.bytes) << c.name;
    }
    EXPECT_TRUE(project.notices.notices.empty()) << "the pages show nothing; the step shows its one box";
}

// The line below a title is the place of its underline, and these pages have a title standing
// there. The load accepts all five; the save refuses the first alone, where the supplies title
// stands right below the modules title.
TEST_F(To11PageFilesTest, ATitleInAnUnderlinesPlaceFailsTheSaveOnlyWhereItWouldSwallowTheNextSection) {
    struct Case {
        const char* name;
        std::string bytes;
        // Whether Save must succeed; the load has to succeed in either case.
        bool saves;
    };
    const Case cases[] = {
        {"the supplies title first in the modules' underline place",
         "SELV Componeneten\r\nVoeding\r\n\r\nVoeding\r\n=======\r\n\r\n", false},
        {"a stray supplies title right before the modules, kept as it stands",
         "Voeding\r\nSELV Componeneten\r\n====\r\n\r\nVoeding\r\n=======\r\n\r\n", true},
        {"the modules title again as the supplies' underline",
         "SELV Componeneten\r\n=====\r\n\r\nVoeding\r\nSELV Componeneten\r\n\r\n", true},
        {"the modules title twice", "SELV Componeneten\r\nSELV Componeneten\r\n\r\nVoeding\r\n=======\r\n\r\n",
         true},
        {"the supplies title twice at the end", "SELV Componeneten\r\n=====\r\n\r\nVoeding\r\nVoeding\r\n", true},
    };
    for (const Case& c : cases) {
        project.Write("SELV_P.txt", c.bytes);
        SELVData page;
        std::int32_t counter = 0;
        ASSERT_TRUE(page.Load(L"Woning", L"P", counter)) << c.name;
        EXPECT_EQ(page.Save(), c.saves) << c.name;
        // There is no expected text for the pages that save, so for them the test shows that the
        // result is stable, not what it looks like.
        const std::string saved = project.Read("SELV_P.txt");
        if (!c.saves) {
            EXPECT_EQ(saved, c.bytes) << c.name << ": the page stays as it was";
            // A refused page has nothing to save a second time.
            continue;
        }
        // The same object saves again over its own output, so the places it writes to must still
        // be right after the first save has changed the file.
        EXPECT_TRUE(page.Save()) << c.name;
        EXPECT_EQ(project.Read("SELV_P.txt"), saved) << c.name << ": a second save writes the same";
    }
}

TEST_F(To11PageFilesTest, SituationPageLookUpsAndLinks) {
    SituatieSchemaData page;
    Plug plug;
    plug.name = L"A1";
    page.plugs.push_back(plug);
    LightPoint light;
    light.name = L"A1";
    light.supply = L"T1";
    page.lightPoints.push_back(light);
    // push_back stored a copy, so the same variable can serve for the second light point; what
    // must differ from the first has to be reset by hand.
    light.name = L"A2";
    light.supply.clear();
    light.directSupply = false;
    page.lightPoints.push_back(light);
    Accessory accessory;
    accessory.name = L"A3";
    accessory.supply = L"T1";
    accessory.secondReference = L"K";
    page.accessories.push_back(accessory);
    // The look-ups return pointers, and comparing addresses tells apart two elements of the same
    // name: the outlet and the first light point are both A1.
    EXPECT_EQ(page.FindElementByName(L"A1"), &page.plugs.front()) << "the socket outlet before the light point";
    EXPECT_EQ(page.FindElementByName(L"A3"), &page.accessories.front());
    EXPECT_EQ(page.FindElementByName(L"A9"), nullptr);
    // The count functions add to what they are given. T1 supplies the light point A1 and the
    // accessory A3, which makes 2, and the call with an empty name adds nothing although A2 has no
    // supply.
    std::int32_t supplied = 0;
    page.CountElementsSuppliedBy(L"T1", supplied);
    page.CountElementsSuppliedBy(L"", supplied);
    EXPECT_EQ(supplied, 2);
    page.ClearReferencesTo(L"K");
    EXPECT_EQ(page.accessories.front().secondReference, L"");

    // The model carries the name of the second light point, so that one alone takes over the
    // supply and its switched flag.
    CSituatieschemaObject model;
    model.name = L"A2";
    model.directSupply = false;
    model.switchedSupply = true;
    model.supply = L"T2";
    page.CopySupplyToLightPoints(model);
    EXPECT_EQ(page.lightPoints.back().supply, L"T2");
    EXPECT_TRUE(page.lightPoints.back().switchedSupply);
    EXPECT_EQ(page.lightPoints.front().supply, L"T1") << "another name";

    // Appends one switch with the four values the link functions look at; the order of the calls
    // below is what std::next counts on later.
    auto addSwitch = [&](std::wstring links, std::wstring count, std::int32_t kind, bool linked) {
        Switch part;
        part.links = std::move(links);
        part.outputCount = std::move(count);
        part.kind = kind;
        part.linked = linked;
        page.switches.push_back(part);
    };
    // Two equal ordinary switches, a blind one, one with two outputs whose links are kept per
    // output as 1:: and 2::, and one that has the links but is not marked as linked.
    addSwitch(L"5_6_", L"1", 476, true);
    addSwitch(L"5_6_", L"1", 476, true);
    addSwitch(L"5_6_", L"1", 627, true);
    addSwitch(L"1::5_6_2::5_6_", L"2", 476, true);
    addSwitch(L"5_6_", L"1", 476, false);
    std::int32_t count = 0;
    page.CountSwitchingLinksTo(false, L"5_6_", count);
    // 1 + 2 = 3: the second of the equal switches is not counted again, and the unlinked one not
    // at all.
    EXPECT_EQ(count, 3) << "the first ordinary single-output switch and both outputs of the other";
    count = 0;
    page.CountSwitchingLinksTo(true, L"5_6_", count);
    // The two-output switch counts for ordinary and blind links alike, so this is 1 + 2 as well.
    EXPECT_EQ(count, 3) << "the blind switch and both outputs";

    // The last argument decides what an empty new text does: with 2 the link stays, with 1 the
    // switch is unlinked. The flag before the old text picks ordinary or blind switches, so the
    // blind one keeps its link until the call with true.
    page.RenameLinks(L"", false, L"5_6_", 2);
    EXPECT_TRUE(page.switches.front().IsLinked()) << "an empty new text with two links changes nothing";
    page.RenameLinks(L"", false, L"5_6_", 1);
    EXPECT_FALSE(page.switches.front().IsLinked());
    EXPECT_TRUE(std::next(page.switches.begin(), 2)->IsLinked()) << "the blind switch";
    page.RenameLinks(L"7_", true, L"5_6_", 1);
    EXPECT_EQ(std::next(page.switches.begin(), 2)->links, L"7_");

    std::vector<const Switch*> found;
    page.CollectSwitchesLinkedTo(L"6", found);
    page.CollectSwitchesLinkedTo(L"", found);
    // The blind switch now holds 7_, and the other four still have a 6 in their links, also those
    // no longer marked as linked. The empty text finds none.
    EXPECT_EQ(found.size(), 4u);
    // The id goes out of each output's list, and the output marks stay: 1::5_6_2::5_6_ becomes
    // 1::5_2::5_.
    page.RemoveLinkFromSwitches(L"6", false);
    EXPECT_EQ(page.switches.front().links, L"5_");
    EXPECT_EQ(std::next(page.switches.begin(), 3)->links, L"1::5_2::5_");
}

TEST_F(To11PageFilesTest, BoxLookUpsAndLinks) {
    // The project's name starts with the same prefix as a box page. A box name cut from the path
    // at the first such prefix would come out wrong.
    project.name = L"Verdeelkast_Project";
    // The project has just been given another name, so its folder has to be made before a page is
    // written in it.
    std::filesystem::create_directories(project.Folder());
    project.Write("Verdeelkast_B1.txt", To11Fixture("box-pre11.txt"));
    BoxData box;
    std::int32_t counter = 0;
    std::wstring id;
    ASSERT_TRUE(box.Load(L"Verdeelkast_Project", L"B1", id, counter));
    EXPECT_EQ(box.GetBoxName(), L"B1") << "from the page's name, whatever the project is called";

    CProtectObject device;
    device.name = L"B1:Q3";
    device.supply = L"T1";
    device.secondReference = L"X";
    box.devices.push_back(device);
    ExternalElement component;
    component.name = L"B1:Q3";
    component.links = L"12_";
    component.linked = true;
    box.components.push_back(component);
    // One name stands in both lists, which shows where each look-up begins: by reference with the
    // devices, by name with the components.
    EXPECT_EQ(box.FindComponentByReference(L"B1:Q3"), &box.devices.back()) << "devices first";
    EXPECT_EQ(box.FindElementByName(L"B1:Q3"), &box.components.back()) << "components first";
    EXPECT_EQ(box.FindComponentByReference(L"B2:Q3"), nullptr) << "another box's reference";
    // A reference needs the box's name before the colon; the bare Q3 finds nothing.
    // FindExternalElement below does not ask for this box's name, as K1:A1 is found in box B1.
    EXPECT_EQ(box.FindComponentByReference(L"Q3"), nullptr);
    EXPECT_EQ(box.FindExternalElement(L"K1:A1"), &box.components.front());

    auto addSwitch = [&](std::wstring label, std::int32_t kind) {
        Switch part;
        part.label = std::move(label);
        part.kind = kind;
        box.switches.push_back(part);
    };
    // The page's own switch goes first, so the labels added here alone decide the numbers.
    box.switches.clear();
    addSwitch(L"SK3", 641);
    addSwitch(L"SK12", 641);
    addSwitch(L"SKx", 641);
    addSwitch(L"Sk5", 641);
    addSwitch(L"MS", 800);
    std::int32_t number = 1;
    // The number becomes one more than the highest found for the kind: SK3 and SK12 give 12 + 1 =
    // 13. SKx has no number after SK, and Sk5 differs in case, so neither raises it.
    box.RaiseSwitchNumber(number, 641);
    EXPECT_EQ(number, 13);
    number = 1;
    box.RaiseSwitchNumber(number, 800);
    // MS has nothing after its two letters, which counts as 0, and 0 + 1 does not raise the 1
    // already there.
    EXPECT_EQ(number, 1) << "an empty rest is 0";
    // One more than 2147483647 does not fit in 32 bits, so the result stays at that value instead
    // of wrapping round to a negative number.
    addSwitch(L"SK2147483647", 641);
    box.RaiseSwitchNumber(number, 641);
    EXPECT_EQ(number, 2147483647) << "the top of the range";
    EXPECT_EQ(box.FindSwitch(L"SK12"), &*std::next(box.switches.begin()));

    std::int32_t count = 0;
    box.CountElementsSuppliedBy(L"T1", count);
    EXPECT_EQ(count, 1);
    box.ClearReferencesTo(L"X");
    EXPECT_EQ(box.devices.back().secondReference, L"");
    count = 0;
    box.CountSwitchingLinksTo(L"12_", count);
    // The component added above and the page's own contactor.
    EXPECT_EQ(count, 2);
    // Components that link 12 get the whole new text, so 12_ becomes 12_20_ in both.
    box.RebuildSwitchingLinks(L"12_20_", L"12", L"", true);
    EXPECT_EQ(box.components.back().links, L"12_20_");
    EXPECT_EQ(box.components.front().links, L"12_20_") << "the contactor links 12 too";
    // The same rule as on the situation page: an empty text with 2 leaves the link, with 1 it
    // unlinks the component.
    box.RenameLinks(L"", L"12_20_", 2);
    EXPECT_TRUE(box.components.back().IsLinked());
    box.RenameLinks(L"", L"12_20_", 1);
    EXPECT_FALSE(box.components.back().IsLinked());
    box.UpdateSwitchLinks(L"20", true);
    // 20 is taken out of 12_20_ even though the component was unlinked just before: the text of
    // the links and the linked mark are separate.
    EXPECT_EQ(box.components.back().links, L"12_");
}

TEST_F(To11PageFilesTest, HomeAutomationLookUpsAndFilters) {
    SELVData page;
    // Modules are linked and have a 230V input unless told otherwise, so the one with 12V stands
    // apart in the removal below.
    auto addModule = [&](std::wstring name, std::int32_t kind, std::wstring links, std::wstring input = L"230V") {
        SELVElement module;
        module.name = std::move(name);
        module.kind = kind;
        module.links = std::move(links);
        module.inputType = std::move(input);
        module.linked = true;
        page.modules.push_back(module);
    };
    // The first four share the link 5_ and differ in kind or input, so the flags of each call
    // decide which are reached. The last has no name and another link, and serves the empty-name
    // look-ups and the renaming.
    addModule(L"R", 653, L"5_");
    addModule(L"B", 645, L"5_");
    addModule(L"V", 649, L"5_");
    addModule(L"I", 656, L"5_", L"12V");
    addModule(L"", 653, L"9_");
    ExternalElement supply;
    supply.name = L"R";
    supply.secondReference = L"K";
    page.supplies.push_back(supply);

    EXPECT_EQ(page.FindModuleByName(L"R"), &page.modules.front());
    EXPECT_EQ(page.FindElementByName(L"R"), &page.modules.front()) << "modules first";
    EXPECT_EQ(page.FindSupplyOrModuleByName(L"R"), &page.supplies.front()) << "supplies first";
    // An empty name is turned away here, while FindElementByName below compares it like another
    // name; callers cannot swap the two for elements without a name.
    EXPECT_EQ(page.FindSupplyOrModuleByName(L""), nullptr);
    EXPECT_EQ(page.FindElementByName(L""), &page.modules.back()) << "the empty name matches a module without one";

    std::int32_t count = 0;
    page.CountLinksTo(false, false, L"5_", count);
    // The modules of kind 653 and 656; the input does not matter for the count.
    EXPECT_EQ(count, 2) << "neither blinds nor valves";
    count = 0;
    // Three calls add to one count: 1 + 1 + 0 = 2.
    page.CountLinksTo(true, false, L"5_", count);
    page.CountLinksTo(false, true, L"5_", count);
    page.CountLinksTo(true, true, L"5_", count);
    EXPECT_EQ(count, 2) << "one blind module, one valve, none both";

    // With the last flag false a module with a 12V input is passed over; the second call, with
    // true, reaches it too.
    page.RemoveLinkFromModules(L"5", true, false);
    EXPECT_EQ(std::next(page.modules.begin(), 3)->links, L"5_") << "a 12 V input keeps its link";
    EXPECT_EQ(page.modules.front().links, L"");
    page.RemoveLinkFromModules(L"5", true, true);
    EXPECT_EQ(std::next(page.modules.begin(), 3)->links, L"");

    // The module that links 9 gets the whole new text in place of 9_, which the two renames below
    // then need as their old text.
    page.RewriteModuleLinks(L"7_8_", L"9", L"", false, false, true);
    EXPECT_EQ(page.modules.back().links, L"7_8_");
    // The mode decides, as in the other pages: 0 leaves the module linked, 1 with an empty text
    // unlinks it.
    page.RenameLinks(L"", false, false, L"7_8_", 0);
    EXPECT_TRUE(page.modules.back().IsLinked()) << "another mode than 1 changes nothing";
    page.RenameLinks(L"", false, false, L"7_8_", 1);
    EXPECT_FALSE(page.modules.back().IsLinked());
    page.ClearReferencesTo(L"K");
    EXPECT_EQ(page.supplies.front().secondReference, L"");
}

} // namespace TranslateTo11Data
