// The page files of the data step to version 16: floor plans, situation
// plans and boxes read in the version-13 layout and written in the
// version-16 one, byte for byte; damaged files fail to load, leave the file
// as it was and never hang.
#include "To16Fixture.h"

#include "upgrade/to16/BoxData.h"
#include "upgrade/to16/FloorplanData.h"
#include "upgrade/to16/SituatieSchemaData.h"

#include <string>
#include <vector>

namespace {

using namespace to16_testing;
using TranslateTo16::BoxData;
using TranslateTo16::FloorplanData;
using TranslateTo16::SituatieSchemaData;

// The section titles in the order a plan file holds them. PlanSections takes "Walls" from index 0
// by hand and loops from 1, and the damaged-plan test leaves out the last entry, so moving an
// entry changes what those tests build.
const char* const kPlanTitles[] = {"Walls",     "Deur",     "Poort",  "Raam",   "Rechte Trap",
                                   "Bad",       "Douche",   "Lavabo", "Toilet", "Vaste Constructie",
                                   "Draaitrap", "Hoektrap", "Tekst"};
// Contactdoos has to stay first: the frame test cuts the first section off a page by its length to
// put another in its place.
const char* const kSituationTitles[] = {"Contactdoos", "Verlichting", "Machines",   "Schakelaar",
                                        "Telecom",     "Overig",      "Fire Alarm", "Omvormer"};

// A plan's sections after its header, every one empty but the walls.
std::string PlanSections(std::initializer_list<std::string> walls) {
    std::string bytes = Section("Walls", walls);
    // Starts at 1 because the walls are already in. A section without records still takes three
    // empty lines, one in place of the records and two to close it.
    for (std::size_t i = 1; i < std::size(kPlanTitles); ++i) {
        bytes += Section(kPlanTitles[i], {});
    }
    return bytes;
}

// A situation page whose sections are empty but the one named.
std::string SituationPage(const std::string& title, std::initializer_list<std::string> records,
                          const std::string& solarPanels = "\r\n") {
    // An empty title equals none of the names, so SituationPage("", {}) gives a page with every
    // section empty.
    std::string bytes;
    for (const char* each : kSituationTitles) {
        bytes += title == each ? Section(each, records) : Section(each, {});
    }
    // The solar panels come last and do not go through Section: by default two empty lines follow
    // the underline, where an empty section has three. A caller passing its own panels must supply
    // their line ends, as only one more CRLF is added.
    return bytes + Crlf({"Solar Panel", "==========="}) + solarPanels + "\r\n";
}

// TEST_F takes the suite name from this class, so deriving it gives the page tests a name of their
// own. googletest builds a new fixture object for each test, so files written by one test are not
// there in the next.
class To16PagesTest : public To16Test {};

// Runs the three kinds of plan through Load and Save and compares the result with the version-16
// fixture. The kind picks the file: 0 reads Grondplan_, 1 Grondplan_KabelTrace_ and 2
// Grondplan_Blokschema_, so the first two share a page name and still use different files.
TEST_F(To16PagesTest, PlansGainTheCalibrationLineAndKeepEveryElement) {
    CopyFixture("project-v13");
    struct PlanCase {
        const char* file;
        const wchar_t* name;
        std::int32_t kind;
    };
    for (const PlanCase& c : {PlanCase{"Grondplan_Gelijkvloers.txt", L"Gelijkvloers", 0},
                              PlanCase{"Grondplan_KabelTrace_Gelijkvloers.txt", L"Gelijkvloers", 1},
                              PlanCase{"Grondplan_Blokschema_Gebouw.txt", L"Gebouw", 2}}) {
        FloorplanData plan;
        ASSERT_TRUE(plan.Load(kProject, c.name, c.kind)) << c.file;
        // The version-13 files have no calibration line. The length then stays at -1.0, and that
        // is the value Save writes out.
        EXPECT_EQ(plan.GetCalibrationLength(), -1.0);
        ASSERT_TRUE(plan.Save());
        EXPECT_EQ(Read(c.file), testing_support::ReadBytes(FixtureFolder("project-v16") / c.file)) << c.file;
    }
    FloorplanData plan;
    // This file was saved in the loop above, so the load now reads the version-16 layout,
    // calibration line included. The checks that follow therefore also show that the new header
    // line does not disturb the sections after it.
    ASSERT_TRUE(plan.Load(kProject, L"Gelijkvloers", 0));
    EXPECT_TRUE(plan.IsBackgroundSet());
    EXPECT_EQ(plan.GetWalls().GetCount(), 2);
    // An ASSERT and not an EXPECT, because front() on an empty vector is undefined; the test has
    // to stop here if the door is lost.
    ASSERT_EQ(plan.GetDoors().size(), 1u);
    EXPECT_EQ(plan.GetDoors().front().GetKindId(), 377);
    EXPECT_EQ(plan.GetDoors().front().GetTypeName(), L"Deur");
    ASSERT_EQ(plan.GetTexts().size(), 2u);
    EXPECT_EQ(plan.GetTexts().front().GetKindId(), -3);
    EXPECT_EQ(plan.GetTexts().front().GetTypeName(), L"Keuken");
    EXPECT_FALSE(plan.GetTexts().front().IsMirrored());
    ASSERT_EQ(plan.GetObstructions().size(), 1u);
    EXPECT_EQ(plan.GetObstructions().front().GetPointCount(), 3);
}

// Each case gives a header and the two lines it must become. An absent calibration line gives
// -1.0, while one that is there but holds no number gives 0.0 and the load still succeeds. The
// background counts as set only when the value is exactly "true". For 1.45 the way through single
// precision shows: as a float it is about 1.45000005 and rounds to 1.5, as a double it lies just
// below 1.45 and would give 1.4.
TEST_F(To16PagesTest, PlanHeaderReadsBackgroundAndCalibration) {
    struct HeaderCase {
        const char* shows;
        std::string header;
        bool background;
        const char* calibrationLine;
    };
    const HeaderCase cases[] = {
        {"a version-13 header", Crlf({"Background Set:      false", ""}), false, "Calibration Length:      -1.0"},
        {"a calibration line", Crlf({"Background Set:      true", "Calibration Length:      12.5", ""}), true,
         "Calibration Length:      12.5"},
        {"a calibration that is no number", Crlf({"Background Set:      true", "Calibration Length:      abc", ""}),
         true, "Calibration Length:      0.0"},
        {"rounded to single precision first", Crlf({"Background Set:      false", "Calibration Length:      1.45", ""}),
         false, "Calibration Length:      1.5"},
        {"a background line that goes on after true", Crlf({"Background Set:      trueX", ""}), false,
         "Calibration Length:      -1.0"},
    };
    for (const HeaderCase& c : cases) {
        Write("Grondplan_P.txt", c.header + PlanSections({"0;0;1;1;2;2;57;true;", "0;0;3;3;4;4;57;false;"}));
        FloorplanData plan;
        // Kind 7 is none of the three kinds tested above, and it reads the plain Grondplan_ file
        // just as 0 does.
        ASSERT_TRUE(plan.Load(kProject, L"P", 7)) << c.shows;
        EXPECT_EQ(plan.IsBackgroundSet(), c.background) << c.shows;
        ASSERT_TRUE(plan.Save());
        // The two walls must come back unchanged in every case, which shows that the optional
        // calibration line is neither taken for a section nor swallows one.
        EXPECT_EQ(
            Read("Grondplan_P.txt"),
            Crlf({c.background ? "Background Set:      true" : "Background Set:      false", c.calibrationLine, ""}) +
                PlanSections({"0;0;1;1;2;2;57;true;", "0;0;3;3;4;4;57;false;"}))
            << c.shows;
    }
}

TEST_F(To16PagesTest, DamagedPlansFailAndStayAsTheyWere) {
    const std::string header = Crlf({"Background Set:      false", ""});
    std::string noTexts = header;
    // Stops one title early, so the file ends where "Tekst" should come and the search for that
    // title runs into the end of the file.
    for (std::size_t i = 0; i + 1 < std::size(kPlanTitles); ++i) {
        noTexts += Section(kPlanTitles[i], {});
    }
    // The one obstruction breaks off after four numbers, so a reader that goes on collecting its
    // fields has to notice the end of the file to get out of its loop.
    std::string openCorners = header;
    for (const char* title : kPlanTitles) {
        openCorners +=
            std::string(title) == "Vaste Constructie" ? Section(title, {"10;20;30;40;"}) : Section(title, {});
    }
    // The last case is a wall cut off in its seventh field. A whole wall has eight fields, each
    // ended by a semicolon, as in "0;0;1;1;2;2;57;true;".
    const std::string cases[] = {
        "",
        noTexts,
        // Without the background line the first title is the header's line in hand.
        PlanSections({}),
        openCorners,
        header + Section("Walls", {"0;0;1;1;2;2;3"}),
    };
    for (const std::string& bytes : cases) {
        Write("Grondplan_P.txt", bytes);
        FloorplanData plan;
        EXPECT_FALSE(plan.Load(kProject, L"P", 0)) << bytes;
        EXPECT_EQ(Read("Grondplan_P.txt"), bytes);
    }
    // A plan without a file also fails by return value alone: the load must not create the file.
    // The empty list of message boxes covers the damaged files above as well.
    FloorplanData missing;
    EXPECT_FALSE(missing.Load(kProject, L"Q", 0));
    EXPECT_FALSE(Exists("Grondplan_Q.txt"));
    EXPECT_TRUE(ui.shown.empty());
}

TEST_F(To16PagesTest, SituationPagesGetTheirVersion16Lines) {
    CopyFixture("project-v13");
    SituatieSchemaData page;
    ASSERT_TRUE(page.Load(kProject, L"Gelijkvloers", false));
    EXPECT_FALSE(page.IsAccessoryTempPage());
    ASSERT_TRUE(page.Save());
    EXPECT_EQ(Read("Situatieschema_Gelijkvloers.txt"),
              testing_support::ReadBytes(FixtureFolder("project-v16") / "Situatieschema_Gelijkvloers.txt"));

    // The temporary page is read in place whatever page name is passed.
    SituatieSchemaData temporary;
    ASSERT_TRUE(temporary.Load(kProject, L"Gelijkvloers", true));
    EXPECT_TRUE(temporary.IsAccessoryTempPage());
    ASSERT_TRUE(temporary.Save());
    EXPECT_EQ(Read("AccessoryTemp.txt"),
              testing_support::ReadBytes(FixtureFolder("project-v16") / "AccessoryTemp.txt"));

    // The flag passed to Load decides whether a page is the temporary one; a page name that
    // happens to end in AccessoryTemp does not.
    Write("Situatieschema_x_AccessoryTemp.txt", SituationPage("", {}));
    SituatieSchemaData named;
    ASSERT_TRUE(named.Load(kProject, L"x_AccessoryTemp", false));
    EXPECT_FALSE(named.IsAccessoryTempPage());
}

TEST_F(To16PagesTest, SituationFrameAsWritten) {
    // The version-16 form of this record has one field more, a 0 after the fifth: "1;2;3;4;1;9;K"
    // becomes "1;2;3;4;1;0;9;K". The rest stays as it is.
    const std::string plug = "1;2;3;4;1;9;K;Contactdoos;Inbouw;Standaard;Contactdoos;;;true;true;false;false;false;"
                             "false;false;false;false;false;false;";
    const std::string plug16 = "1;2;3;4;1;0;9;K;Contactdoos;Inbouw;Standaard;Contactdoos;;;true;true;false;false;false;"
                               "false;false;false;false;false;false;";
    struct FrameCase {
        const char* shows;
        std::string version13;
        std::string version16;
    };
    // Records are read by counting fields, not lines, so three on one line and one spread over two
    // lines both come out one a line. The split at 12 falls right behind "1;2;3;4;1;9;", between
    // two fields. The substr calls drop the empty Contactdoos section a page starts with, 32
    // bytes, so that the case can put its own text there. In the last case the line after the
    // title is passed over as the underline whatever it holds, so of two records only the second
    // is left.
    const FrameCase cases[] = {
        {"a page with no elements", SituationPage("", {}), SituationPage("", {})},
        {"three elements one a line", SituationPage("Contactdoos", {plug, plug, plug}),
         SituationPage("Contactdoos", {plug16, plug16, plug16})},
        {"three elements on one line", SituationPage("Contactdoos", {plug + plug + plug}),
         SituationPage("Contactdoos", {plug16, plug16, plug16})},
        {"an element split after one of its fields",
         SituationPage("Contactdoos", {plug.substr(0, 12), plug.substr(12)}), SituationPage("Contactdoos", {plug16})},
        {"solar panels are dropped", SituationPage("", {}, "1;2;3;4;5;\r\n\r\n"), SituationPage("", {})},
        {"a section of another title is skipped",
         Section("Contactdoos", {plug}) + Section("Stopcontact", {plug}) +
             SituationPage("", {}).substr(Section("Contactdoos", {}).size()),
         SituationPage("Contactdoos", {plug16})},
        {"a missing underline takes the first element's place",
         Crlf({"Contactdoos", plug, plug}) + "\r\n\r\n" +
             SituationPage("", {}).substr(Section("Contactdoos", {}).size()),
         SituationPage("Contactdoos", {plug16})},
    };
    for (const FrameCase& c : cases) {
        Write("Situatieschema_S.txt", c.version13);
        SituatieSchemaData page;
        ASSERT_TRUE(page.Load(kProject, L"S", false)) << c.shows;
        ASSERT_TRUE(page.Save());
        EXPECT_EQ(Read("Situatieschema_S.txt"), c.version16) << c.shows;
    }
}

TEST_F(To16PagesTest, EachInverterOfAPageKeepsItsOwnStrings) {
    // The inverter gets its extra 0 in another place than the socket of the frame test: before the
    // 1 in its fifth field, not after it.
    const std::string head = "0;0;0;0;1;;;;;;;;;;Omvormer;";
    const std::string head16 = "0;0;0;0;0;1;;;;;;;;;;Omvormer;";
    const std::string group = "25;6;Solar;1;;;;;;;;";
    // The groups of an inverter have no count in front; they repeat until a field holding true or
    // false closes the record. The inverter without groups stands between two that have them, so
    // strings carried over from the one before would show up as a count other than 0.
    Write("Situatieschema_S.txt",
          SituationPage("Omvormer", {head + group + group + "false;", head + "true;", head + group + "false;"}));
    SituatieSchemaData page;
    ASSERT_TRUE(page.Load(kProject, L"S", false));
    ASSERT_EQ(page.GetInverters().size(), 3u);
    EXPECT_EQ(page.GetInverters()[0].GetStringCount(), 2);
    EXPECT_EQ(page.GetInverters()[1].GetStringCount(), 0);
    EXPECT_EQ(page.GetInverters()[2].GetStringCount(), 1);
    ASSERT_TRUE(page.Save());
    EXPECT_EQ(Read("Situatieschema_S.txt"), SituationPage("Omvormer", {head16 + group + group + "false;",
                                                                       head16 + "true;", head16 + group + "false;"}));
}

TEST_F(To16PagesTest, DamagedSituationPagesFailAndStayAsTheyWere) {
    std::string lowerCase = SituationPage("", {});
    // The replacement is as long as the title, so only the case of one letter differs. Titles are
    // compared with case, and a section that is not found fails the whole page.
    lowerCase.replace(lowerCase.find("Telecom"), 7, "telecom");
    // The third case cuts at 3 * 32 = 96 bytes. The first three sections take 32 + 32 + 26 = 90,
    // so the file ends in the middle of the fourth title, after "Schake". The last case has a
    // group of strings but no closing true or false, so the reader meets the end of the section
    // while still looking for one.
    const std::string cases[] = {
        "",
        lowerCase,
        SituationPage("", {}).substr(0, Section("Contactdoos", {}).size() * 3),
        SituationPage("Machines", {"1;2;3;4;5;6;Motor"}),
        SituationPage("Omvormer", {"0;0;0;0;1;;;;;;;;;;Omvormer;25;6;Solar;1;;;;;;;;"}),
    };
    for (const std::string& bytes : cases) {
        Write("Situatieschema_S.txt", bytes);
        SituatieSchemaData page;
        EXPECT_FALSE(page.Load(kProject, L"S", false)) << bytes;
        EXPECT_EQ(Read("Situatieschema_S.txt"), bytes);
    }
    EXPECT_TRUE(ui.shown.empty());
}

// The full header as a box load writes it: six keys, each followed by a colon and six blanks, and
// then an empty line.
const std::string kHeader = Crlf({"Id:      Hoofdbord", "Geaard:      Ja", "Sectie Aardingskabel:      16",
                                  "Gebouw:      Woning", "Verdiep:      Gelijkvloers", "Lokaal:      Garage", ""});
// A protection device that a load writes back unchanged, so the tests can use the same text for
// input and expected output.
const std::string kDevice = "Verliesstroomschakelaar;50;40;30;A:diff;40A;2P;A;;30mA;;Ja;;;;;Ja;;;;3;C;;;;;;;";

TEST_F(To16PagesTest, BoxLoadRewritesTheFileAtOnce) {
    CopyFixture("project-v13");
    BoxData box;
    // Unlike the plans and situation pages, a box needs no Save: Load itself writes the file in
    // the new layout, and the comparison below reads what it left.
    ASSERT_TRUE(box.Load(kProject, L"Hoofdbord"));
    EXPECT_EQ(box.GetBoxName(), L"Hoofdbord");
    EXPECT_EQ(box.GetBoxId(), L"Hoofdbord");
    EXPECT_EQ(box.GetRoom(), L"Garage");
    // Before the driver numbers the repeated designations: the file's order, the blank trimmed.
    EXPECT_EQ(
        Read("Verdeelkast_Hoofdbord.txt"),
        kHeader +
            Section("Beveiligingscomponeneten",
                    {kDevice, "Verliesstroomschakelaar;50;80;31;A:diff;40A;2P;A;;300mA;;Ja;;;;;Ja;;;;3;C;;;;;;;",
                     "Automatische Schakelaar;50;120;32;A:A1;16A;2P;;30_;;2.5;Ja;3;B;XVB;;Ja;;;;6;C;;5;L1;;;;",
                     "Automatische Schakelaar;50;160;33;A:A2;20A;2P;;30_;;2.5;Ja;3;B;XVB;;Ja;;;;6;C;;7;L2;;;;"}) +
            Section("Overige Componenten", {"10;20;34;35;Contactor;A:A1;16A;C1;25A;2P;KNX;31_;;",
                                            "30;20;36;37;Dimmer Ext. Stuurking;A:A2;10A;D1;;1P;;;;"}) +
            Section("Schakelaars", {"0;0;0;0;0;38;;38_;1P;Schakelklok;Inbouw;;SCK1;;;;;;false;false;false;false;false;"
                                    "false;false;false;false;false;"}));
    ASSERT_EQ(box.OtherComponents().size(), 2u);
    EXPECT_EQ(box.OtherComponents()[1].GetContact().GetCircuitName(), L"A:A2");
}

// Header values go by line order and by position, not by key name. The value starts seven
// characters after the colon: "Geaard:     Neen" has one blank too few and loses its N, and "Id:
// A" is too short and gives nothing. A line without a colon loses its first six characters, so
// "123456X" in third place becomes the cable section X. An empty line does not end the header, but
// the first section title does; otherwise that title would turn up as the value of Gebouw.
TEST_F(To16PagesTest, BoxHeaderValuesByPosition) {
    const std::string sections = Section("Beveiligingscomponeneten", {kDevice}) + Section("Overige Componenten", {}) +
                                 Section("Schakelaars", {});
    struct HeaderCase {
        const char* shows;
        std::string version13;
        std::string version16;
    };
    const HeaderCase cases[] = {
        {"a header of three keys", Crlf({"Id:      A B", "Geaard:      Ja", "Sectie Aardingskabel:      16", ""}),
         Crlf({"Id:      A B", "Geaard:      Ja", "Sectie Aardingskabel:      16",
               "Gebouw:      ", "Verdiep:      ", "Lokaal:      ", ""})},
        {"too few blanks after a key, and a line without key",
         Crlf({"Id:   A", "Geaard:     Neen", "123456X", "Gebouw: 12345B", "", "Lokaal:      R", ""}),
         Crlf({"Id:      ", "Geaard:      een", "Sectie Aardingskabel:      X", "Gebouw:      B",
               "Verdiep:      ", "Lokaal:      R", ""})},
        {"the header directly before the title",
         Crlf({"Id:      K", "Geaard:      Ja", "Sectie Aardingskabel:      4"}),
         Crlf({"Id:      K", "Geaard:      Ja", "Sectie Aardingskabel:      4",
               "Gebouw:      ", "Verdiep:      ", "Lokaal:      ", ""})},
    };
    for (const HeaderCase& c : cases) {
        Write("Verdeelkast_K.txt", c.version13 + sections);
        BoxData box;
        ASSERT_TRUE(box.Load(kProject, L"K")) << c.shows;
        EXPECT_EQ(Read("Verdeelkast_K.txt"), c.version16 + sections) << c.shows;
    }

    // A box without a single component still loads. Its short header grows to six keys, and each
    // section keeps the empty line that stands for no records.
    Write("Verdeelkast_K.txt", Crlf({"Id:      K", "Geaard:      Ja", "Sectie Aardingskabel:      4", ""}) +
                                   Section("Beveiligingscomponeneten", {}) + Section("Overige Componenten", {}) +
                                   Section("Schakelaars", {}));
    BoxData empty;
    ASSERT_TRUE(empty.Load(kProject, L"K"));
    EXPECT_EQ(Read("Verdeelkast_K.txt"), Crlf({"Id:      K", "Geaard:      Ja", "Sectie Aardingskabel:      4",
                                               "Gebouw:      ", "Verdiep:      ", "Lokaal:      ", ""}) +
                                             Section("Beveiligingscomponeneten", {}) +
                                             Section("Overige Componenten", {}) + Section("Schakelaars", {}));
}

// Since Load writes the file itself, it may do so only after all sections have been read. The
// second case shows this: its devices are in order, but the section after them is missing and the
// file must stay untouched. In the last case the text "Verlies" behind a complete device starts a
// second record that never gets its remaining fields.
TEST_F(To16PagesTest, DamagedBoxesFailWithoutBeingWritten) {
    const std::string cases[] = {
        "",
        kHeader + Section("Beveiligingscomponeneten", {kDevice}) + Section("Schakelaars", {}),
        kHeader + Section("beveiligingscomponeneten", {kDevice}) + Section("Overige Componenten", {}) +
            Section("Schakelaars", {}),
        kHeader + Section("Beveiligingscomponeneten", {kDevice + "Verlies"}) + Section("Overige Componenten", {}) +
            Section("Schakelaars", {}),
    };
    for (const std::string& bytes : cases) {
        Write("Verdeelkast_K.txt", bytes);
        BoxData box;
        EXPECT_FALSE(box.Load(kProject, L"K")) << bytes;
        EXPECT_EQ(Read("Verdeelkast_K.txt"), bytes);
    }
    EXPECT_TRUE(ui.shown.empty());
}

} // namespace
