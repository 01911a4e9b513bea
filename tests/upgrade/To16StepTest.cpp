// The data step to version 16 over a whole project folder: the walk over its
// page files, the files it leaves alone, "ProjectData.log", its one message
// on failure, and a version-13 project carried to version 16 byte for byte.
#include "To16Fixture.h"

#include "upgrade/UpgradeChain.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace to16_testing;
using TranslateTo16::ProjectTranslator;

// Every file of a folder by name, with its bytes.
std::map<std::string, std::string> FilesOf(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        // The key is the bare file name, so listings of two different folders compare equal when
        // names and bytes agree. The walk does not go down into subfolders.
        files[entry.path().filename().string()] = testing_support::ReadBytes(entry.path());
    }
    return files;
}

// A plan page with its background flag and thirteen sections without entries, which the step can
// read. Tests about names, order or the log use it, so a failure there does not come from the
// page's content. The lambda runs once and lets a loop fill a constant.
const std::string kEmptyPlan = [] {
    std::string bytes = Crlf({"Background Set:      false", ""});
    for (const char* title : {"Walls", "Deur", "Poort", "Raam", "Rechte Trap", "Bad", "Douche", "Lavabo", "Toilet",
                              "Vaste Constructie", "Draaitrap", "Hoektrap", "Tekst"}) {
        bytes += Section(title, {});
    }
    return bytes;
}();

// The box counterpart: three header fields and three sections without entries. "Schakelaars" has
// to stay the last section, because the failure test cuts the text at that title to get a box that
// breaks off early.
const std::string kEmptyBox = Crlf({"Id:      K", "Geaard:      Ja", "Sectie Aardingskabel:      16", ""}) +
                              Section("Beveiligingscomponeneten", {}) + Section("Overige Componenten", {}) +
                              Section("Schakelaars", {});

class To16StepTest : public To16Test {};

TEST_F(To16StepTest, CarriesAVersion13ProjectToVersion16) {
    CopyFixture("project-v13");
    ASSERT_TRUE(Run());
    EXPECT_TRUE(ui.shown.empty());
    const std::map<std::string, std::string> expected = FilesOf(FixtureFolder("project-v16"));
    const std::map<std::string, std::string> actual = FilesOf(folder);
    // The count comes first because the loop below walks the expected names and would not notice a
    // surplus file. With equal counts and each expected name present, the two sets of names are
    // the same.
    ASSERT_EQ(actual.size(), expected.size());
    for (const auto& [name, bytes] : expected) {
        // This has to end the test on an absent name, since at() in the next line would throw.
        ASSERT_TRUE(actual.count(name)) << name;
        EXPECT_EQ(actual.at(name), bytes) << name;
    }
}

TEST_F(To16StepTest, RunsInTheUpgradeChainsWorkingCopy) {
    CopyFixture("project-v13");
    UpgradeChain chain({{16, &TranslateTo16::RunUpgradeStep}});
    ASSERT_TRUE(chain.Upgrade(kProject, 13, L"NL").upgraded);
    EXPECT_TRUE(ui.shown.empty());
    std::map<std::string, std::string> expected = FilesOf(FixtureFolder("project-v16"));
    std::string& log = expected.at("ProjectData.log");
    // The step by itself leaves the version line at 13, and the chain writes 16 there; the other
    // files match the direct run. The 15 is the length of "Data Versie: 13". The search has to
    // hit, as replace throws when it is given npos.
    log.replace(log.find("Data Versie: 13"), 15, "Data Versie: 16");
    EXPECT_EQ(FilesOf(folder), expected);

    // A box that cannot be read leaves the project as it was, after one box.
    Write("Verdeelkast_Hoofdbord.txt", "Id:      Hoofdbord\r\n");
    // Taken after the damaged box is written, so the last comparison covers that box as well as
    // the pages the first upgrade already changed.
    const std::map<std::string, std::string> damaged = FilesOf(folder);
    EXPECT_FALSE(chain.Upgrade(kProject, 13, L"NL").upgraded);
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, UpgradeFailureText(L"NL"));
    EXPECT_EQ(FilesOf(folder), damaged);
}

TEST_F(To16StepTest, PlansAreOrderedByKindInTheOrderOfTheWalk) {
    // "Grondplan_Kab.txt" shares just the first letters of the KabelTrace prefix and has to stay
    // kind 0. By name alone Blokschema_A would come second; its kind 2 puts it last.
    for (const char* name : {"Grondplan_Blokschema_A.txt", "Grondplan_KabelTrace_B.txt", "Grondplan_KabelTrace_C.txt",
                             "Grondplan_Z.txt", "Grondplan_1.txt", "Grondplan_Kab.txt"}) {
        Write(name, kEmptyPlan);
    }
    ProjectTranslator translator;
    ASSERT_TRUE(translator.LoadPages(kProject));
    std::vector<std::string> order;
    for (const auto& plan : translator.Plans()) {
        order.push_back(plan.GetPath().filename().string() + ":" + std::to_string(plan.GetKind()));
    }
    // Listed: "Grondplan_1.txt", Blokschema_A, Kab, KabelTrace_B, KabelTrace_C, Z.
    EXPECT_EQ(order, (std::vector<std::string>{"Grondplan_1.txt:0", "Grondplan_Kab.txt:0", "Grondplan_Z.txt:0",
                                               "Grondplan_KabelTrace_B.txt:1", "Grondplan_KabelTrace_C.txt:1",
                                               "Grondplan_Blokschema_A.txt:2"}));
}

// A page file whose name holds no page name after its prefix is no page:
// the open refuses it, so the step fails on it as on an unreadable page.
TEST_F(To16StepTest, APageFileWithoutPageNameFailsTheStep) {
    // A situation page with empty sections, so that its name is the one thing the step can refuse.
    // The solar panel heading is written out with its underline instead of going through Section.
    std::string emptyPage;
    for (const char* title :
         {"Contactdoos", "Verlichting", "Machines", "Schakelaar", "Telecom", "Overig", "Fire Alarm", "Omvormer"}) {
        emptyPage += Section(title, {});
    }
    emptyPage += Crlf({"Solar Panel", "===========", "", ""});
    const std::string log = Crlf({"Data Versie: 13"});
    struct NamelessCase {
        const char* name;
        std::string bytes;
    };
    for (const NamelessCase& c :
         {NamelessCase{"Grondplan_.txt", kEmptyPlan}, NamelessCase{"Grondplan_KabelTrace_.txt", kEmptyPlan},
          NamelessCase{"Grondplan_Blokschema_.txt", kEmptyPlan}, NamelessCase{"Situatieschema_.txt", emptyPage},
          NamelessCase{"Verdeelkast_.txt", kEmptyBox}}) {
        ui.shown.clear();
        // The log is written anew for each case and must come out without the short-circuit key,
        // which shows that a refused page stops the step before the log is changed.
        Write("ProjectData.log", log);
        Write(c.name, c.bytes);
        EXPECT_FALSE(Run()) << c.name;
        ASSERT_EQ(ui.shown.size(), 1u) << c.name;
        EXPECT_EQ(ui.shown[0].text, UpgradeFailureText(L"NL"));
        EXPECT_EQ(Read(c.name), c.bytes) << c.name;
        EXPECT_EQ(Read("ProjectData.log"), log) << c.name;
        // Left in place, this file would fail the next case too and hide a name that the step
        // wrongly accepts.
        std::filesystem::remove(folder / c.name);
    }
}

TEST_F(To16StepTest, LeavesEveryOtherFileAlone) {
    // Near misses of the page names: a lower-case prefix, a page prefix with another extension,
    // and other prefixes with the page extension. The bitmap's length is given as 4 because its
    // third byte is zero, where a string built from the bare literal would end.
    const std::map<std::string, std::string> others = {
        {"grondplan_1.txt", "lower case"},
        {"SELV_1.txt", "SELV Componeneten\r\n"},
        {"Ontwerp_1.txt", "design"},
        {"Table_1.txt", "table"},
        {"Verdeelkast_K.bak", "old box"},
        {"AdministrationData.txt", "Naam:      X\r\n"},
        {"achtergrond.bmp", std::string("BM\0\x01", 4)},
    };
    for (const auto& [name, bytes] : others) {
        Write(name, bytes);
    }
    // A folder can carry a page file's name. The walk has to pass it over, as it could not be read
    // as a box.
    std::filesystem::create_directory(folder / "Verdeelkast_Map.txt");
    // One real page gives the run something to upgrade while it passes over the rest.
    Write("Verdeelkast_K.txt", kEmptyBox);
    ASSERT_TRUE(Run());
    for (const auto& [name, bytes] : others) {
        EXPECT_EQ(Read(name), bytes) << name;
    }
    EXPECT_TRUE(std::filesystem::is_directory(folder / "Verdeelkast_Map.txt"));
    EXPECT_TRUE(ui.shown.empty());
}

TEST_F(To16StepTest, AStrayCopyOfTheAccessoryPageIsPassedOver) {
    // Only "AccessoryTemp.txt" is the temporary page: a copy beside it, or in
    // its place, stays as it is and stops nothing.
    const std::string page = testing_support::ReadBytes(FixtureFolder("project-v13") / "AccessoryTemp.txt");
    const std::string upgraded = testing_support::ReadBytes(FixtureFolder("project-v16") / "AccessoryTemp.txt");
    for (const bool pageKept : {true, false}) {
        SCOPED_TRACE(pageKept ? "beside the page" : "in the page's place");
        // Both rounds start from a fresh copy, since the first one leaves upgraded pages behind.
        std::filesystem::remove_all(folder);
        CopyFixture("project-v13");
        Write("AccessoryTemp - Kopie.txt", page);
        // This text cannot be read as a page, so a successful run shows that a matching start and
        // extension are not enough to be taken for one.
        Write("AccessoryTempOud.txt", "not a page");
        if (!pageKept) {
            std::filesystem::remove(folder / "AccessoryTemp.txt");
        }
        ASSERT_TRUE(Run());
        EXPECT_TRUE(ui.shown.empty());
        // Without the page the step must neither fail nor create one.
        EXPECT_EQ(Exists("AccessoryTemp.txt"), pageKept);
        if (pageKept) {
            EXPECT_EQ(Read("AccessoryTemp.txt"), upgraded);
        }
        EXPECT_EQ(Read("AccessoryTemp - Kopie.txt"), page);
        EXPECT_EQ(Read("AccessoryTempOud.txt"), "not a page");
    }
}

TEST_F(To16StepTest, ProjectLogGainsTheShortCircuitKeyOnce) {
    struct LogCase {
        const char* shows;
        std::string before;
        std::string after;
    };
    // The search is for "Kortsluitstroom In A: " with its final blank. So "In A:1" does not count
    // and a second line is added, while a value already there, such as 1, is not set back to 0. In
    // the fifth case the missing line end has to be put in first, or the key would run on behind
    // "13".
    const LogCase cases[] = {
        {"the key is added as the last line", Crlf({"Font: 15", "Data Versie: 13"}),
         Crlf({"Font: 15", "Data Versie: 13", "Kortsluitstroom In A: 0"})},
        {"a file holding the key is left as it is", Crlf({"Kortsluitstroom In A: 1", "Data Versie: 13"}),
         Crlf({"Kortsluitstroom In A: 1", "Data Versie: 13"})},
        {"the key counts anywhere in a line", Crlf({"x Kortsluitstroom In A: 5"}), Crlf({"x Kortsluitstroom In A: 5"})},
        {"the key without its blank does not count", Crlf({"Kortsluitstroom In A:1"}),
         Crlf({"Kortsluitstroom In A:1", "Kortsluitstroom In A: 0"})},
        {"a last line without its line end keeps its bytes", "Font: 15\r\nData Versie: 13",
         Crlf({"Font: 15", "Data Versie: 13", "Kortsluitstroom In A: 0"})},
        {"an empty file", "", Crlf({"Kortsluitstroom In A: 0"})},
    };
    for (const LogCase& c : cases) {
        Write("ProjectData.log", c.before);
        ASSERT_TRUE(Run()) << c.shows;
        EXPECT_EQ(Read("ProjectData.log"), c.after) << c.shows;
    }
    // An absent log counts like an empty one: it is created with the key as its single line.
    std::filesystem::remove(folder / "ProjectData.log");
    ASSERT_TRUE(Run());
    EXPECT_EQ(Read("ProjectData.log"), Crlf({"Kortsluitstroom In A: 0"}));
    EXPECT_TRUE(ui.shown.empty());
}

TEST_F(To16StepTest, FailureShowsTheUpgradeBoxOnceInTheUsersLanguage) {
    const std::string log = Crlf({"Data Versie: 13"});
    struct LanguageCase {
        const wchar_t* language;
        const wchar_t* text;
    };
    // Dutch and French have their own text; English, German and an empty language get the English
    // one.
    for (const LanguageCase& c :
         {LanguageCase{L"NL", L"Kan de data niet upgraden."},
          LanguageCase{L"FR", L"Impossible de mettre \u00e0 niveau les donn\u00e9es."},
          LanguageCase{L"EN", L"Can not upgrade the data."}, LanguageCase{L"DE", L"Can not upgrade the data."},
          LanguageCase{L"", L"Can not upgrade the data."}}) {
        ui.shown.clear();
        Write("ProjectData.log", log);
        Write("Verdeelkast_A.txt", kEmptyBox);
        // Box A is readable and box B breaks off before its last section, so one bad page is
        // enough to fail the step.
        Write("Verdeelkast_B.txt", kEmptyBox.substr(0, kEmptyBox.find("Schakelaars")));
        EXPECT_FALSE(Run(c.language));
        ASSERT_EQ(ui.shown.size(), 1u) << c.language;
        EXPECT_EQ(ui.shown[0].caption, L"Quorvantelix");
        EXPECT_EQ(ui.shown[0].text, UpgradeFailureText(c.language));
        // A backward search from position 0 can match just at the start, so this tests for a
        // prefix. The literal pins the wording, which the comparison with UpgradeFailureText alone
        // would not do.
        EXPECT_EQ(ui.shown[0].text.rfind(c.text, 0), 0u) << c.language;
        EXPECT_EQ(Read("ProjectData.log"), log);
        EXPECT_EQ(Read("Verdeelkast_B.txt"), kEmptyBox.substr(0, kEmptyBox.find("Schakelaars")));
    }
}

TEST_F(To16StepTest, UnreadableProjectLogFailsTheStep) {
    Write("Grondplan_P.txt", kEmptyPlan);
    // A folder under the log's name exists but cannot be read as a file, unlike an absent log,
    // which the step simply creates. The plan is readable, so the failure comes from the log.
    std::filesystem::create_directory(folder / "ProjectData.log");
    EXPECT_FALSE(Run(L"EN"));
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, UpgradeFailureText(L"EN"));
}

TEST_F(To16StepTest, AFolderWithoutPagesOnlyGainsTheKey) {
    ASSERT_TRUE(Run());
    // Comparing the whole folder also shows that no page file was made up.
    EXPECT_EQ(FilesOf(folder),
              (std::map<std::string, std::string>{{"ProjectData.log", Crlf({"Kortsluitstroom In A: 0"})}}));
    EXPECT_TRUE(ui.shown.empty());
}

} // namespace
