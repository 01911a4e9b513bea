/*
 * Runs the data step to version 13 on whole project folders and checks the files, messages and
 * return values it leaves. A test fills the fixture's project folder, builds a context that points
 * at it, and starts the step directly, through a chain or by way of the translator's load and save
 * calls. Results are compared as maps from file name to bytes. A step run directly shows its
 * messages through the scripted ui, while a chain returns them as notices, so the tests look in
 * different places for the same texts.
 */
#include "upgrade/to11/ProjectTranslator.h"
#include "support/BuildPaths.h"
#include "upgrade/to13/ProjectTranslator.h"

#include "To13Fixtures.h"
#include "project/ProjectTestFixture.h"
#include "support/ScriptedUi.h"
#include "upgrade/UpgradeChain.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

namespace to13 = TranslateTo12Data;
namespace fs = std::filesystem;

namespace {

// Keying by file name makes two folders comparable although directory_iterator gives its entries
// in no fixed order. Comparing two such maps checks the set of names as well as the bytes, so one
// file too many or too few fails a test. The walk doesn't go into subfolders.
std::map<std::string, std::string> Contents(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        files[entry.path().filename().string()] = testing_support::ReadBytes(entry.path());
    }
    return files;
}

class To13StepTest : public ::testing::Test {
protected:
    // Writes the fixture's files one by one under their own names. Nothing is removed first, so a
    // file already in the project under another name stays and would show up in a later comparison
    // of the folder.
    void CopyProject(const std::string& fixture) {
        for (const auto& [name, bytes] : Contents(To13FixtureFolder() / fixture)) {
            project.Write(name, bytes);
        }
    }

    // The language decides which texts the step shows: without an argument the messages are
    // expected in Dutch, and the tests that pass EN or FR expect those languages.
    UpgradeStepContext Context(const std::wstring& language = L"NL") const {
        UpgradeStepContext context;
        context.projectName = L"Woning";
        context.folder = project.Folder();
        context.language = language;
        return context;
    }

    OpenProjectFixture project;
    testing_support::ScriptedUi ui;
};

std::vector<std::wstring> Lines(std::initializer_list<const wchar_t*> lines) {
    return std::vector<std::wstring>(lines.begin(), lines.end());
}

// Filler lines that hold none of the settings keys, numbered from 1: a count of 23 gives
// "Instelling 1" to "Instelling 23". The rewriting must carry them through untouched and in place.
std::vector<std::wstring> Leading(std::size_t count) {
    std::vector<std::wstring> lines;
    for (std::size_t n = 1; n <= count; ++n) {
        lines.push_back(L"Instelling " + std::to_wstring(n));
    }
    return lines;
}

// The first list is taken by value, so it can be extended and returned while the caller's list
// stays as it was.
std::vector<std::wstring> Joined(std::vector<std::wstring> first, const std::vector<std::wstring>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

} // namespace

TEST_F(To13StepTest, AVersion11ProjectBecomesVersion13ByteForByte) {
    CopyProject("woning-v11");
    UpgradeStepContext context = Context();
    ASSERT_TRUE(to13::RunUpgradeStep(context));
    // Comparing the whole folder also catches a file that the step should have left alone, added
    // or removed.
    EXPECT_EQ(Contents(project.Folder()), Contents(To13FixtureFolder() / "woning-v13"));
    EXPECT_EQ(ui.Messages(),
              (std::vector<std::wstring>{
                  L"Dit project bevat meer dan 1 tellerkast op 1 situatieschema. Deze versie van Quorvantelix laat dat "
                  L"niet toe. Er zal maar 1 blijven staan.",
                  L"De schakelaar A:B2_A:C2_ schakelt meerdere stroombanen. Deze versie van Quorvantelix laat dat niet "
                  L"toe. A:B zal weerhouden worden."}));
}

TEST_F(To13StepTest, TheChainRunsTheStepAndWritesVersion13) {
    CopyProject("woning-v11");
    // The chain holds the one step under its target version 13, so an upgrade that starts at 11
    // runs just this step.
    UpgradeChain chain({{13, &to13::RunUpgradeStep}});
    const UpgradeResult result = chain.Upgrade(L"Woning", 11, L"EN");
    ASSERT_TRUE(result.upgraded);
    const std::string log = project.Read("ProjectData.log");
    // The line breaks on both sides make the match cover a whole line: "Data Versie: 130" or a
    // version in the first line of the file would not be found.
    EXPECT_NE(log.find("\r\nData Versie: 13\r\n"), std::string::npos);
    EXPECT_EQ(project.Read("Situatieschema_Living.txt"), To13Fixture("woning-v13/Situatieschema_Living.txt"));
    // The step's two messages, held for the open, and nothing else.
    EXPECT_TRUE(ui.Messages().empty());
    EXPECT_EQ(result.notices.size(), 2u);
}

TEST_F(To13StepTest, TheStep11EndToEndProjectCarriedOnToVersion13) {
    const fs::path step11 = fs::path(QV_SOURCE_DIR) / "tests/upgrade/fixtures/to11";
    // The folder is emptied first because fs::copy without options raises an error when a file of
    // that name exists, and because a leftover file would break the comparison of the folders.
    // Such a copy takes only the files directly in the source folder.
    fs::remove_all(project.Folder());
    fs::copy(step11 / "project-v11", project.Folder());
    UpgradeStepContext context = Context(L"EN");
    ASSERT_TRUE(to13::RunUpgradeStep(context));
    const auto expected = Contents(To13FixtureFolder() / "project-v13");
    EXPECT_EQ(Contents(project.Folder()), expected);
    EXPECT_EQ(ui.Messages(), std::vector<std::wstring>{L"De switch K1:A2_M1 : 1_ switches multiple circuits. This "
                                                       L"version of Quorvantelix does not allow that. K1:A will be "
                                                       L"kept."});

    // The chain of both steps takes the pre-11 project there too, and writes version 13.
    fs::remove_all(project.Folder());
    fs::copy(step11 / "project-pre11", project.Folder());
    // Drops the message of the first run; otherwise the check at the end that the chain shows
    // nothing would fail.
    ui.shown.clear();
    UpgradeChain chain({{11, &TranslateTo11Data::RunUpgradeStep}, {13, &to13::RunUpgradeStep}});
    const UpgradeResult result = chain.Upgrade(L"Woning", 10, L"EN");
    ASSERT_TRUE(result.upgraded);
    auto versioned = expected;
    const std::string from = "Data Versie: 10";
    // The step run directly leaves the version number as it finds it, here 10, while the chain
    // writes 13, so this line is the one difference between the two results. The fixture's log
    // must hold the searched text: if find returned npos, replace would throw std::out_of_range.
    versioned["ProjectData.log"].replace(versioned["ProjectData.log"].find(from), from.size(), "Data Versie: 13");
    EXPECT_EQ(Contents(project.Folder()), versioned);
    EXPECT_TRUE(ui.Messages().empty());
    EXPECT_EQ(result.notices.size(), 1u);
}

TEST_F(To13StepTest, PlansLoadPlainFirstThenCableRoutesThenBlockDiagrams) {
    // One wall and otherwise empty sections. The same text goes into all five plans, so the
    // differing wall ids read back below can only come from the loading.
    const std::string sections = "Walls\n=====\n0;0;1;1;2;2;true;\n\nDeur\n====\n\nPoort\n=====\n\nRaam\n====\n\n"
                                 "Rechte Trap\n===========\n\nBad\n===\n\nDouche\n======\n\nLavabo\n======\n\n"
                                 "Toilet\n======\n\nVaste Constructie\n=================\n\nDraaitrap\n=========\n\n"
                                 "Hoektrap\n========\n\nTekst\n=====\n\n";
    // Written out of order on purpose, so that the expected order can't come from the order of
    // writing.
    for (const char* name : {"Grondplan_B.txt", "Grondplan_KabelTrace_K1.txt", "Grondplan_A.txt",
                             "Grondplan_Blokschema_X.txt", "Grondplan_KabelTrace_K2.txt"}) {
        project.Write(name, To13Crlf(sections));
    }
    // None of these three may be loaded as a plan: the expected list below has room for the five
    // plans only. The first differs from a plan's name by its lower-case initial, so the match has
    // to respect case.
    project.Write("grondplan_lower.txt", "x");
    project.Write("AccessoryTemp.txt", "x");
    project.Write("Ontwerp_1.txt", "x");
    to13::ProjectTranslator translator;
    translator.projectName = L"Woning";
    ASSERT_TRUE(translator.LoadPages());
    // Each pair holds the plan's kind and the id of its wall, which shows two orders at once. The
    // block diagram is found third, so its wall gets id 3, yet its kind 2 puts it last in the
    // list.
    std::vector<std::pair<std::int32_t, std::int32_t>> plans;
    for (const to13::FloorplanData& plan : translator.floorplans) {
        // front() needs a wall in each plan; the shared text above supplies exactly one.
        plans.emplace_back(plan.planKind, plan.walls.walls.front().elementId);
    }
    // Found as A, B, Blokschema_X, KabelTrace_K1, KabelTrace_K2: ids in that order.
    EXPECT_EQ(plans, (std::vector<std::pair<std::int32_t, std::int32_t>>{{0, 1}, {0, 2}, {1, 4}, {1, 5}, {2, 3}}));
    EXPECT_TRUE(translator.situationPages.empty()) << "AccessoryTemp.txt of a version-11 project is no page";
    ASSERT_TRUE(translator.SaveAll());
    // Saving empties the list of plans, so whatever a test wants to see in them must be read
    // before SaveAll.
    EXPECT_TRUE(translator.floorplans.empty());
    // The 27 characters are the 26 of the line and its carriage return. The text written above has
    // no such line, so finding it at the start shows that the file was really saved anew.
    EXPECT_EQ(project.Read("Grondplan_KabelTrace_K2.txt").substr(0, 27), "Background Set:      false\r");
    EXPECT_EQ(project.Read("AccessoryTemp.txt"), "x");
    EXPECT_EQ(project.Read("grondplan_lower.txt"), "x");
}

// With no settings file at all, the step creates one with the six keys at their defaults. The
// version stays 0 because the step does not write its own number.
TEST_F(To13StepTest, AnEmptyProjectGetsItsSettingsKeys) {
    UpgradeStepContext context = Context();
    ASSERT_TRUE(to13::RunUpgradeStep(context));
    EXPECT_EQ(project.Read("ProjectData.log"),
              To13Crlf("Namen Met Nummers: 0\nFormaat: 70\nPrint Order: \nDo Not Print List: \nData Versie: 0\n"
                       "Eendraad Schaal: 100\n"));
    EXPECT_TRUE(ui.shown.empty());
}

TEST_F(To13StepTest, APageThatFailsToLoadShowsOneBox) {
    // An empty language must give the English failure text too, hence the same expected message in
    // both rounds.
    for (const wchar_t* language : {L"EN", L""}) {
        CopyProject("woning-v11");
        // Cuts one box file down to its first line, so that loading it fails after a complete
        // project has been copied in.
        project.Write("Verdeelkast_B.txt", "Id:      2\r\n");
        ui.shown.clear();
        UpgradeStepContext context = Context(language);
        EXPECT_FALSE(to13::RunUpgradeStep(context));
        EXPECT_EQ(ui.Messages(), std::vector<std::wstring>{UpgradeFailureText(L"EN")}) << "in English";
    }
    // The failure is shown directly and not held as a notice as well, or the user would meet it
    // twice.
    EXPECT_TRUE(project.notices.notices.empty());
}

TEST_F(To13StepTest, ASettingsFileThatCannotBeRewrittenFailsTheStep) {
    // A directory takes the name of the settings file, so that it can't be opened for writing as a
    // file.
    fs::create_directories(project.Folder() / "ProjectData.log");
    UpgradeStepContext context = Context(L"FR");
    EXPECT_FALSE(to13::RunUpgradeStep(context));
    EXPECT_EQ(ui.Messages(), std::vector<std::wstring>{UpgradeFailureText(L"FR")});
}

TEST_F(To13StepTest, TheSettingsFileIsRewrittenByItsKeys) {
    // The six keys in the order the step puts them when it has to add them.
    const auto keyed = Lines({L"Namen Met Nummers: 1", L"Formaat: 50", L"Print Order: A_B", L"Do Not Print List: C",
                              L"Data Versie: 11", L"Eendraad Schaal: 80"});
    struct Case {
        const char* name;
        std::vector<std::wstring> lines;
        std::vector<std::wstring> written;
    };
    // A missing key is added next to its neighbour in the key order. In the shuffled case "Print
    // Order" and "Do Not Print List" follow "Formaat: 60", and "Eendraad Schaal" follows "Data
    // Versie". Of a repeated key the first line stays: sizes 50 and 80 leave 50. The line "Print
    // Order: Formaat: 3" counts as the size, so a "Print Order" line is added but no "Formaat"
    // line.
    const Case cases[] = {
        {"the layout as it stands: unchanged", Joined(Leading(23), keyed), Joined(Leading(23), keyed)},
        {"a symbol size of 0 and a doubled version",
         Joined(Leading(23), Lines({L"Formaat: 0", L"Data Versie: 11", L"Data Versie: 11"})),
         Joined(Leading(23), Lines({L"Namen Met Nummers: 0", L"Formaat: 70", L"Print Order: ", L"Do Not Print List: ",
                                    L"Data Versie: 11", L"Eendraad Schaal: 100"}))},
        {"the first of two sizes stays", Joined(Leading(23), Lines({L"Formaat: 50", L"Formaat: 80"})),
         Joined(Leading(23), Lines({L"Namen Met Nummers: 0", L"Formaat: 50", L"Print Order: ", L"Do Not Print List: ",
                                    L"Data Versie: 0", L"Eendraad Schaal: 100"}))},
        {"a short file keeps its lines and gets the keys after them", Lines({L"Font: 15", L"Data Versie: 11"}),
         Lines({L"Font: 15", L"Namen Met Nummers: 0", L"Formaat: 70", L"Print Order: ", L"Do Not Print List: ",
                L"Data Versie: 11", L"Eendraad Schaal: 100"})},
        {"shuffled keys stay where they are",
         Lines({L"Data Versie: 11", L"Font: 15", L"Formaat: 60", L"Namen Met Nummers: 1"}),
         Lines({L"Data Versie: 11", L"Eendraad Schaal: 100", L"Font: 15", L"Formaat: 60", L"Print Order: ",
                L"Do Not Print List: ", L"Namen Met Nummers: 1"})},
        {"a symbol size of 0 among shuffled lines: the default in its place",
         Lines({L"Data Versie: 11", L"Formaat: 0", L"Font: 15", L"Namen Met Nummers: 1"}),
         Lines({L"Data Versie: 11", L"Eendraad Schaal: 100", L"Formaat: 70", L"Print Order: ", L"Do Not Print List: ",
                L"Font: 15", L"Namen Met Nummers: 1"})},
        {"a symbol size of 0 first of all", Lines({L"Formaat: 0", L"Font: 15", L"Data Versie: 11"}),
         Lines({L"Namen Met Nummers: 0", L"Formaat: 70", L"Print Order: ", L"Do Not Print List: ", L"Font: 15",
                L"Data Versie: 11", L"Eendraad Schaal: 100"})},
        {"a line holds the first key it names, in the test order", Lines({L"Print Order: Formaat: 3"}),
         Lines({L"Namen Met Nummers: 0", L"Print Order: Formaat: 3", L"Print Order: ", L"Do Not Print List: ",
                L"Data Versie: 0", L"Eendraad Schaal: 100"})},
        {"no keyed line: the defaults at the end", Leading(30),
         Joined(Leading(30), Lines({L"Namen Met Nummers: 0", L"Formaat: 70", L"Print Order: ", L"Do Not Print List: ",
                                    L"Data Versie: 0", L"Eendraad Schaal: 100"}))},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(to13::RewriteProjectLog(c.lines), c.written) << c.name;
    }
}
