/*
 * Runs the floorplan, box, SELV and situation pages of the upgrade against page files that the
 * code builds byte for byte. Most tests write a page file into a StepProject, let a page load it,
 * and compare the file with the text expected afterwards. A box page rewrites its file during
 * Load, while the other pages leave it alone until Save, so the point at which a file is read back
 * matters. The last tests need no files: they fill a situation page in memory and check which
 * records its id look-up and its switch linking reach.
 */
#include "upgrade/to26/BoxData.h"
#include "upgrade/to26/FloorplanData.h"
#include "upgrade/to26/SELVData.h"
#include "upgrade/to26/SituatieSchemaData.h"

#include "To26TestSupport.h"

#include "platform/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

using to26_testing::Crlf;
using to26_testing::StepProject;

namespace {

// Title, underline, the lines, two empty lines; one empty line for no lines.
std::string Section(const std::string& title, std::initializer_list<std::string> lines) {
    std::string text = Crlf({title, std::string(title.size(), '=')});
    // A list with one empty string gives the same bytes as an empty list, a single bare line end.
    // PlanFile depends on this when a case passes "" for its walls, obstruction or text.
    for (const std::string& line : lines) {
        text += line + "\r\n";
    }
    if (lines.size() == 0) {
        text += "\r\n";
    }
    return text + "\r\n\r\n";
}

// Builds a whole plan file with its thirteen sections in fixed order. The door line is the same in
// each plan, so a case varies just the two header values and the wall, obstruction and text lines.
// The same builder makes both input and expected output, which leaves the arguments as the only
// possible difference between them.
std::string PlanFile(const std::string& background, const std::string& calibration, const std::string& walls,
                     const std::string& obstruction, const std::string& text) {
    // The empty third entry makes the blank line between header and first section. The calibration
    // test searches for that blank line to find where the header ends.
    return Crlf({"Background Set:      " + background, "Calibration Length:      " + calibration, ""}) +
           Section("Walls", {walls}) + Section("Deur", {"10;20;30;20;7;true;"}) + Section("Poort", {}) +
           Section("Raam", {}) + Section("Rechte Trap", {}) + Section("Bad", {}) + Section("Douche", {}) +
           Section("Lavabo", {}) + Section("Toilet", {}) + Section("Vaste Constructie", {obstruction}) +
           Section("Draaitrap", {}) + Section("Hoektrap", {}) + Section("Tekst", {text});
}

} // namespace

// Takes a plan through Load and Save and compares the complete file. The wall, door and text lines
// come back unchanged, while the obstruction line gains "0;1;" at its end and the calibration
// drops to one decimal.
TEST(To26FloorplanPage, RewritesThePlanFileInTheCurrentLayout) {
    StepProject project;
    project.Write("Grondplan_KabelTrace_1.txt",
                  PlanFile("true", "2.35", "0;0;10;20;110;20;7;true;", "10;10;90;10;90;50;10;50;;Tellerkast;1;0;12;",
                           "1;2;3;4;12;1;9;Keuken;"));
    TranslateTo26::FloorplanData page;
    // The last argument chooses the file: with 1 the page reads Grondplan_KabelTrace_1.txt, with
    // 0, as in the tests below, Grondplan_1.txt.
    ASSERT_TRUE(page.Load(project.Name(), L"1", 1));
    // Loading writes nothing.
    EXPECT_EQ(project.Read("Grondplan_KabelTrace_1.txt").substr(0, 25), "Background Set:      true");
    ASSERT_TRUE(page.Save());
    EXPECT_EQ(project.Read("Grondplan_KabelTrace_1.txt"),
              PlanFile("true", "2.3", "0;0;10;20;110;20;7;true;", "10;10;10;50;90;50;10;50;;Tellerkast;1;0;12;0;1;",
                       "1;2;3;4;12;1;9;Keuken;"));
    // These kind ids stand in none of the lines above, so the page has to set them itself. A door
    // line carries no type name either; its name equals the title of the section that held it.
    EXPECT_EQ(page.GetWalls().GetWalls().front().GetKindId(), -1);
    EXPECT_EQ(page.Fixtures(L"Deur")->front().GetKindId(), 377);
    EXPECT_EQ(page.Fixtures(L"Deur")->front().GetTypeName(), L"Deur");
    EXPECT_EQ(page.Texts().front().GetKindId(), -3);
}

TEST(To26FloorplanPage, WritesTheCalibrationWithOneDecimalOfItsSinglePrecision) {
    struct Case {
        const char* line1;
        const char* line2;
        const char* written;
    };
    // The flag is read by position too: "Background Set:" and six blanks fill 21 characters, and
    // "true" follows. With one blank the whole line is just 20 characters long and the flag comes
    // out false, as it does when a blank trails the word.
    const char* on = "Background Set:      true";
    StepProject project;
    // Each number is narrowed to a float before it is rounded, which decides the halves. As a
    // float 2.35 is about 2.3499999 and gives 2.3, whereas 0.15 and 12.35 land slightly above the
    // half and give 0.2 and 12.4. The value 7.25 is exact, so the tie goes to the even digit, 7.2.
    // A line too short to hold a number gives 0.0.
    for (const Case& c :
         {Case{on, "Calibration Length:      2.35", "true\r\nCalibration Length:      2.3"},
          Case{on, "Calibration Length:      0.15", "true\r\nCalibration Length:      0.2"},
          Case{on, "Calibration Length:      12.35", "true\r\nCalibration Length:      12.4"},
          Case{on, "Calibration Length:      -1", "true\r\nCalibration Length:      -1.0"},
          // Beyond single precision: infinite, as that conversion made it.
          Case{on, "Calibration Length:      1e300", "true\r\nCalibration Length:      inf"},
          // The number stands after the 21st character, whatever the key.
          Case{"Background Set: true", "Kalibratie:            7.25", "false\r\nCalibration Length:      7.2"},
          Case{"Background Set:      true ", "Calibration Length:", "false\r\nCalibration Length:      0.0"}}) {
        SCOPED_TRACE(c.line2);
        std::string file = PlanFile("false", "", "", "", "");
        // The first double line end closes the second header line. Adding 2 takes in that line's
        // own end but leaves the blank line, so exactly two header lines are swapped and the
        // sections stay as PlanFile made them.
        file.replace(0, file.find("\r\n\r\n") + 2, Crlf({c.line1, c.line2}));
        project.Write("Grondplan_1.txt", file);
        TranslateTo26::FloorplanData page;
        ASSERT_TRUE(page.Load(project.Name(), L"1", 0));
        ASSERT_TRUE(page.Save());
        const std::string saved = project.Read("Grondplan_1.txt");
        // Cutting before the blank line above "Walls" leaves the two header lines. The written
        // text starts with the flag's value and runs into the calibration line, so one comparison
        // covers both.
        EXPECT_EQ(saved.substr(0, saved.find("\r\n\r\nWalls")), std::string("Background Set:      ") + c.written);
    }
}

// Each case gives one page a file that its Load must refuse, and then checks that the folder is as
// it was. Empty bytes mean that no file is written at all, which is how the missing file is set
// up.
TEST(To26Pages, FailWhatTheyCannotRead) {
    struct Case {
        const char* name;
        const char* file;
        std::string bytes;
    };
    // This plan has an empty obstruction and text section, so it differs from the broken plans
    // below only in the one spot each of them changes.
    const std::string plan = PlanFile("false", "-1.0", "0;0;10;20;110;20;7;true;", "", "");
    const std::string nul(1, '\0');
    const Case cases[] = {
        // Bytes that are no stored text, which the open refuses too.
        {"a plan with a NUL", "Grondplan_1.txt", plan + nul},
        {"a box with a NUL", "Verdeelkast_A.txt",
         Crlf({"Id:      A", "Geaard:      Ja", "Sectie Aardingskabel:      16", ""}) +
             Section("Beveiligingscomponeneten", {}) + Section("Overige Componenten", {}) + Section("Schakelaars", {}) +
             nul},
        {"a panel with a NUL", "SELV_P.txt", Section("SELV Componeneten", {}) + Section("Voeding", {}) + nul},
        {"a situation page with a NUL", "Situatieschema_1.txt",
         Section("Contactdoos", {}) + Section("Verlichting", {}) + Section("Machines", {}) + Section("Schakelaar", {}) +
             Section("Telecom", {}) + Section("Overig", {}) + Section("Fire Alarm", {}) + Section("Omvormer", {}) +
             Section("Solar Panel", {}) + nul},
        {"a missing file", "Grondplan_1.txt", ""},
        {"a plan without its texts", "Grondplan_1.txt", plan.substr(0, plan.find("Tekst"))},
        {"a title with a trailing blank", "Grondplan_1.txt",
         plan.substr(0, plan.find("Walls")) + "Walls " + plan.substr(plan.find("Walls") + 5)},
        {"a wall line without its last ;", "Grondplan_1.txt",
         PlanFile("false", "-1.0", "0;0;10;20;110;20;7;true", "", "")},
        {"a box in another case", "Verdeelkast_A.txt",
         Crlf({"Id:      A", "", "beveiligingscomponeneten", "===", "", "", "Overige Componenten", "=", "", "",
               "Schakelaars", "=", ""})},
        {"a box whose switches end in a rest", "Verdeelkast_A.txt",
         Crlf({"Id:      A", "", "Beveiligingscomponeneten", "===", "", "", "Overige Componenten", "=", "", "",
               "Schakelaars", "=", "1;2;3"})},
        {"a panel without supplies", "SELV_P.txt", Section("SELV Componeneten", {})},
        {"a situation page without solar panels", "Situatieschema_1.txt",
         Section("Contactdoos", {}) + Section("Verlichting", {}) + Section("Machines", {}) + Section("Schakelaar", {}) +
             Section("Telecom", {}) + Section("Overig", {}) + Section("Fire Alarm", {}) + Section("Omvormer", {})},
    };
    StepProject project;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one project folder. Without this clearing, the Grondplan_1.txt of an
        // earlier case would still be there for the missing-file case, which expects an empty
        // folder at the end.
        for (const auto& [name, bytes] : project.Files()) {
            std::filesystem::remove(project.Folder() / name);
        }
        if (!c.bytes.empty()) {
            project.Write(c.file, c.bytes);
        }
        const std::string name = c.file;
        // Takes the page name from between the underscore and ".txt"; the 5 counts the underscore
        // and the four characters of the extension. For "Grondplan_1.txt" that is 15 - 9 - 5 = 1
        // character, "1".
        const std::wstring page = platform::FromUtf8(name.substr(name.find('_') + 1, name.size() - name.find('_') - 5));
        bool loaded = true;
        // The file name prefix selects the page class, so a new case with another prefix would end
        // up at the situation page in the last branch.
        if (name.starts_with("Grondplan_")) {
            loaded = TranslateTo26::FloorplanData().Load(project.Name(), page, 0);
        } else if (name.starts_with("Verdeelkast_")) {
            loaded = TranslateTo26::BoxData().Load(project.Name(), page);
        } else if (name.starts_with("SELV_")) {
            loaded = TranslateTo26::SELVData().Load(project.Name(), page);
        } else {
            loaded = TranslateTo26::SituatieSchemaData().Load(project.Name(), page, false);
        }
        EXPECT_FALSE(loaded);
        // Nothing is written, nor made.
        if (c.bytes.empty()) {
            EXPECT_TRUE(project.Files().empty());
        } else {
            // This matters most for the box, whose Load writes when it succeeds: a refused box
            // must be left byte for byte as it was, with no partly upgraded text.
            EXPECT_EQ(project.Read(c.file), c.bytes);
        }
    }
}

namespace {

// The header passed in has to bring its own closing blank line. The section titles must keep this
// exact spelling, since a first title in lower case is among the files a box page has to refuse.
std::string BoxFile(const std::string& header, std::initializer_list<std::string> devices,
                    std::initializer_list<std::string> components, std::initializer_list<std::string> switches) {
    return header + Section("Beveiligingscomponeneten", devices) + Section("Overige Componenten", components) +
           Section("Schakelaars", switches);
}

// The blank after 16 is deliberate: values are expected back untrimmed, so the header must survive
// a rewrite with that blank in place.
const std::string kSixKeys = Crlf({"Id:      A", "Geaard:      Ja", "Sectie Aardingskabel:      16 ", "Gebouw:      0",
                                   "Verdiep:      1", "Lokaal:      Garage", ""});

} // namespace

// Save is not called anywhere here, because Load itself brings the box file to the current layout.
// Ids and kinds are checked on the same page object after that rewrite.
TEST(To26BoxPage, RewritesTheBoxFileAsItLoadsIt) {
    StepProject project;
    const std::string device =
        "Verliesstroomschakelaar;122;63;17;A:1;40A;2P;A;;30;2,5;Ja;3;In Buis In Muur;XVB;Q1;6;C;;12;L1;M1;Cca;;;";
    const std::string component = "10;20;5;51;Controller;A:1;16A;K1;;2P;KNX;3_;4_;;;";
    // The ten true or false flags close the old switch line. They are split off here because the
    // new fields go in front of them and not at the end of the line.
    const std::string boxSwitch = "7;20;40;20;0;18;;;1P;Lastscheider;Inbouw;;S1;;;40A;17_;;;" +
                                  std::string("false;false;false;true;false;false;false;false;false;false;");
    project.Write("Verdeelkast_A.txt", BoxFile(kSixKeys, {device}, {component}, {boxSwitch}));
    TranslateTo26::BoxData page;
    ASSERT_TRUE(page.Load(project.Name(), L"A"));
    // Each record gains an empty field, "-1;-1;" and a number that differs per list: 2 for
    // devices, 6 for components, 1 for switches. A device gets further fields after that number.
    // In the switch line the addition sits between "17_;;;" and the flags, whose order stays the
    // same.
    const std::string expected =
        BoxFile(kSixKeys, {device + ";-1;-1;2;QuorvantelixNone;;;"}, {component + ";-1;-1;6;"},
                {"7;20;40;20;0;18;;;1P;Lastscheider;Inbouw;;S1;;;40A;17_;;;;-1;-1;1;false;false;false;true;false;"
                 "false;false;false;false;false;"});
    EXPECT_EQ(project.Read("Verdeelkast_A.txt"), expected);
    EXPECT_EQ(page.GetBoxId(), L"A");
    // A box looks records up by their fourth field. The component line starts "10;20;5;51;", so 51
    // finds it, and the device is found by 17 in the same way.
    EXPECT_EQ(page.GetElementById(51), &page.OtherComponents().front());
    EXPECT_EQ(page.GetElementById(17), &page.ProtectionDevices().front());
    EXPECT_EQ(page.Switches().front().GetKindId(), 800);
    // This look-up answers a position in the component list and not a record: 0 for the first one,
    // -1 when no component has the id.
    EXPECT_EQ(page.FindOtherComponentById(51), 0);
    EXPECT_EQ(page.FindOtherComponentById(-1), -1);
}

// Header values are taken by line number and column, and the key text is not compared: "ID:" is
// accepted and written back as "Id:". A line that ends before its value's column gives an empty
// value. For example "Gebouw: 0" has nine characters, while a written Gebouw line has thirteen
// ahead of its value.
TEST(To26BoxPage, ReadsTheHeaderByPosition) {
    struct Case {
        const char* name;
        std::string header;
        std::string written;
    };
    const Case cases[] = {
        {"six keys as the box page writes them", kSixKeys, kSixKeys},
        {"three keys of the older header", Crlf({"Id:      B", "Geaard:      Neen", "Sectie Aardingskabel:      ", ""}),
         Crlf({"Id:      B", "Geaard:      Neen",
               "Sectie Aardingskabel:      ", "Gebouw:      ", "Verdiep:      ", "Lokaal:      ", ""})},
        {"keys spelled otherwise, a value too short",
         Crlf({"ID:      C", "Geaard:J", "x", "Gebouw: 0", "Verdiep:      2", "Lokaal:      3", ""}),
         Crlf({"Id:      C", "Geaard:      ", "Sectie Aardingskabel:      ", "Gebouw:      ", "Verdiep:      2",
               "Lokaal:      3", ""})},
    };
    StepProject project;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The file stays Verdeelkast_A.txt although two headers carry the ids B and C. The name
        // given to Load picks the file, and the id in the header is kept as it stands.
        project.Write("Verdeelkast_A.txt", BoxFile(c.header, {}, {}, {}));
        TranslateTo26::BoxData page;
        ASSERT_TRUE(page.Load(project.Name(), L"A"));
        EXPECT_EQ(project.Read("Verdeelkast_A.txt"), BoxFile(c.written, {}, {}, {}));
        EXPECT_TRUE(page.ProtectionDevices().empty());
    }
}

// Unlike a box, a SELV page leaves its file alone on Load, so the file is compared twice:
// unchanged after loading and upgraded after Save.
TEST(To26SelvPage, ReadsModulesAndSuppliesAndWritesOnSave) {
    StepProject project;
    const std::string module = "40;60;9;9_10_;Inputmodule;D1:1;;;;20;KNX;Spanningsloos;;;;;X;;";
    const std::string supply = "10;20;5;51;Voeding;V1;;;;;;;;;;";
    const std::string file = Section("SELV Componeneten", {module}) + Section("Voeding", {supply});
    project.Write("SELV_P.txt", file);
    TranslateTo26::SELVData page;
    ASSERT_TRUE(page.Load(project.Name(), L"P"));
    EXPECT_EQ(project.Read("SELV_P.txt"), file);
    EXPECT_EQ(page.Supplies().front().GetKindId(), 648);
    // A supply is found by its third field, 5. The 51 behind it is no id here, although a box
    // component with the same four leading numbers is found by 51.
    EXPECT_EQ(page.GetElementById(51), nullptr);
    EXPECT_EQ(page.GetElementById(5), &page.Supplies().front());
    ASSERT_TRUE(page.Save());
    // Both lines gain an empty field and "-1;-1;4;". The X near the end of the module line is not
    // kept: its field is written empty.
    EXPECT_EQ(project.Read("SELV_P.txt"),
              Section("SELV Componeneten", {"40;60;9;9_10_;Inputmodule;D1:1;;;;20;KNX;Spanningsloos;;;;;;;;-1;-1;4;"}) +
                  Section("Voeding", {supply + ";-1;-1;4;"}));
}

// Covers the temporary accessory file and inverter records of two lengths. The first inverter
// carries its full data, the second ends in "false;" right after its name, and both must be
// written back unchanged.
TEST(To26SituationPage, ReadsItsNineSectionsWithOneRecordEach) {
    StepProject project;
    const std::string inverter = "10;20;60;20;0;42;;;;;;;;;;Omvormer;;100;4;XVB;10;400;S1;Ja;Merk;P1;6;VOB;true;";
    const std::string second = "70;20;90;20;0;43;;;;;;;;;;Omvormer;;false;";
    const std::string file =
        Section("Contactdoos", {}) + Section("Verlichting", {}) + Section("Machines", {}) + Section("Schakelaar", {}) +
        Section("Telecom", {}) + Section("Overig", {"-1;-1;-1;-1;0;5;Tellerkast;;Tellerkast;;;;;;;;"}) +
        Section("Fire Alarm", {}) + Section("Omvormer", {inverter, second}) + Section("Solar Panel", {});
    project.Write("AccessoryTemp.txt", file);
    TranslateTo26::SituatieSchemaData page;
    // With true as last argument the page reads AccessoryTemp.txt and the given name plays no
    // part, which is why any text will do. Save goes back to that same file.
    ASSERT_TRUE(page.Load(project.Name(), L"whatever", true));
    ASSERT_EQ(page.Inverters().size(), 2u);
    // The short inverter must load with zero strings and not be refused, and Save must not pad it
    // to the length of the first.
    EXPECT_EQ(page.Inverters().back().GetStringCount(), 0);
    // Starts at -1 so that the 0 checked below can only come from the call. The cabinet it finds
    // is the accessory whose first four fields are all -1.
    std::int32_t index = -1;
    EXPECT_NE(page.FindUnplacedMeterCabinet(index), nullptr);
    EXPECT_EQ(index, 0);
    ASSERT_TRUE(page.Save());
    // Only the accessory line changes, gaining empty fields at its end.
    EXPECT_EQ(project.Read("AccessoryTemp.txt"),
              Section("Contactdoos", {}) + Section("Verlichting", {}) + Section("Machines", {}) +
                  Section("Schakelaar", {}) + Section("Telecom", {}) +
                  Section("Overig", {"-1;-1;-1;-1;0;5;Tellerkast;;Tellerkast;;;;;;;;;;;"}) + Section("Fire Alarm", {}) +
                  Section("Omvormer", {inverter, second}) + Section("Solar Panel", {}));
}

TEST(To26SituationPage, AnIdSharedByRecordsOfAPageFindsTheFirstInItsListOrder) {
    // Accessories, then switches, socket outlets and inverters; the other
    // lists are never looked at.
    using Page = TranslateTo26::SituatieSchemaData;
    struct Case {
        const char* shows;
        // Places the records with id 5 and answers the one the look-up finds.
        std::function<TranslateTo26::CSituatieschemaObject*(Page&)> place;
    };
    // Adds a record with id 5 to any of the page's lists and returns it as the common base type,
    // so that results from different lists can be compared by address.
    const auto with5 = [](auto& list) -> TranslateTo26::CSituatieschemaObject* {
        auto& record = list.emplace_back();
        record.SetId(5);
        return &record;
    };
    const Case cases[] = {
        {"an accessory before a switch, a socket outlet and an inverter",
         [&](Page& page) {
             // The lists are filled in the reverse of the search order. A look-up that went by
             // time of creation would therefore find the inverter and fail the case.
             with5(page.Inverters());
             with5(page.Plugs());
             with5(page.Switches());
             return with5(page.Accessories());
         }},
        {"a switch before a socket outlet and an inverter",
         [&](Page& page) {
             with5(page.Inverters());
             with5(page.Plugs());
             return with5(page.Switches());
         }},
        {"a socket outlet before an inverter",
         [&](Page& page) {
             with5(page.Inverters());
             return with5(page.Plugs());
         }},
        {"the first of two switches",
         [&](Page& page) {
             // This pointer is used after a second switch has been added, so the list has to keep
             // its records in place while it grows.
             TranslateTo26::CSituatieschemaObject* first = with5(page.Switches());
             with5(page.Switches());
             return first;
         }},
        {"an inverter past every list that is not looked at",
         [&](Page& page) {
             with5(page.LightPoints());
             with5(page.Machines());
             with5(page.Alarms());
             with5(page.SolarPanels());
             return with5(page.Inverters());
         }},
        {"a light point, an appliance, an alarm and a solar panel are never found",
         [&](Page& page) -> TranslateTo26::CSituatieschemaObject* {
             with5(page.LightPoints());
             with5(page.Machines());
             with5(page.Alarms());
             with5(page.SolarPanels());
             return nullptr;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shows);
        Page page;
        TranslateTo26::CSituatieschemaObject* expected = c.place(page);
        EXPECT_EQ(page.FindChainElementById(5), expected);
    }
}

// Finds out who belongs to a group by watching which switches take over the kind id of the source.
// The source starts with 480 and the others with 476, so a switch showing 480 afterwards was
// synced.
TEST(To26SituationPage, AGroupIsTheSwitchesWhoseTokensTheLinksHold) {
    // A token is the id as "%ld_" writes it, at the start of the links or
    // after a "_".
    struct Case {
        const char* shows;
        std::wstring links;
        std::vector<std::int32_t> members;
    };
    const Case cases[] = {
        {"tokens after the first", L"9_50_5_", {50, 5}},
        {"a token at the start", L"5_9_", {5}},
        {"a negative id and id 0", L"-3_0_", {-3, 0}},
        {"a number written otherwise is no token", L"05_+5_5 _", {}},
        {"a number without its \"_\" is no token", L"9_5", {}},
        {"a token twice", L"5_5_", {5}},
        {"every switch of a shared id", L"7_", {7, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shows);
        TranslateTo26::SituatieSchemaData page;
        TranslateTo26::Switch& source = page.Switches().emplace_back();
        source.SetId(9);
        source.SetLinks(c.links);
        source.SetKindId(480);
        // Id 7 occurs twice so that a sync stopping at the first match would leave one of the two
        // behind.
        for (std::int32_t id : {5, -3, 50, 0, 7, 7, 55}) {
            TranslateTo26::Switch& other = page.Switches().emplace_back();
            other.SetId(id);
            other.SetKindId(476);
        }
        // The source does not count as its own member: "9_5" holds the token "9_" of the source
        // itself, yet the answer must be false because no other switch was reached.
        EXPECT_EQ(page.SyncLinkedSwitches(source, false), !c.members.empty());
        std::vector<std::int32_t> synced;
        for (const TranslateTo26::Switch& s : page.Switches()) {
            if (&s != &source && s.GetKindId() == 480) {
                synced.push_back(s.GetId());
            }
        }
        std::vector<std::int32_t> expected = c.members;
        // Members are listed in the order of the links and collected in the order of the page.
        // Sorting both compares them without regard to order, but still counts a shared id twice.
        std::sort(expected.begin(), expected.end());
        std::sort(synced.begin(), synced.end());
        EXPECT_EQ(synced, expected);
    }
}

// Checks what a sync copies. Kind id, links and position reach the group in either mode, the pull
// cord stays with its own switch, and label and switched-by text follow only when the second
// argument is true.
TEST(To26SituationPage, SyncsTheSwitchesOfALinkedGroup) {
    TranslateTo26::SituatieSchemaData page;
    auto add = [&](std::int32_t id, const std::wstring& links) -> TranslateTo26::Switch& {
        TranslateTo26::Switch& s = page.Switches().emplace_back();
        s.SetId(id);
        s.SetLinks(links);
        s.SetLabel(L"own");
        s.SetSwitchedBy(L"own_");
        s.SetAddress(L"own");
        return s;
    };
    TranslateTo26::Switch& source = add(12, L"12_15_");
    source.SetTypeName(L"Wissel");
    source.SetKindId(480);
    source.SetPoints({5, 6}, {31, 6});
    source.SetLabel(L"S1");
    source.SetSwitchedBy(L"3_");
    source.SetPullCord(true);
    // Only 15 is linked. The others resemble parts of "12_15_": 2 and 5 are the tails of its
    // tokens, 1 is their first digit, and 112 ends in 12.
    for (std::int32_t id : {15, 2, 5, 1, 112}) {
        add(id, L"");
    }
    page.SyncLinkedSwitches(source, false);
    for (const TranslateTo26::Switch& s : page.Switches()) {
        const bool member = s.GetId() == 12 || s.GetId() == 15;
        EXPECT_EQ(s.GetKindId() == 480, member) << s.GetId();
        EXPECT_EQ(s.GetLinks() == L"12_15_", member) << s.GetId();
        if (s.GetId() == 15) {
            // Without a circuit the group keeps its own labels and switched-by texts.
            EXPECT_EQ(s.GetLabel(), L"own");
            EXPECT_EQ(s.GetStart(), (platform::Point{5, 6}));
            EXPECT_FALSE(s.HasPullCord());
            EXPECT_EQ(s.GetAddress(), L"own");
        }
    }
    // The same source is synced again, now with true, so a label that changes from "own" to "S1"
    // can only be due to that argument.
    page.SyncLinkedSwitches(source, true);
    EXPECT_EQ(std::next(page.Switches().begin())->GetLabel(), L"S1");
    EXPECT_EQ(std::next(page.Switches().begin())->GetSwitchedBy(), L"3_");
    // The source was added first and 15 second, so 15 has position 1. The look-up below answers
    // the record itself, and 112 was added last.
    EXPECT_EQ(page.FindSwitchById(15), 1);
    EXPECT_EQ(page.FindChainElementById(112), &page.Switches().back());
}
