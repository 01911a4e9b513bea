// Whole projects through the steps to 21 and 26: byte-exact fixtures of a
// project at data version 18 and one at version 21, and the program's own
// page loaders reading the result back, as the open reads a project.
#include "upgrade/to21/Translate21.h"
#include "support/BuildPaths.h"
#include "upgrade/to26/TranslateTo26.h"

#include "ProgramReadsBack.h"
#include "To26TestSupport.h"

#include "support/ScriptedUi.h"

#include <gtest/gtest.h>

#include <filesystem>

using to26_testing::StepProject;

namespace {

std::filesystem::path Fixture(const std::string& name) {
    return std::filesystem::path(QV_SOURCE_DIR) / "tests" / "upgrade" / "fixtures" / "to26" / name;
}

// The iterator does not go into subfolders, so a fixture has to be a flat folder of files.
void CopyFixture(const std::string& name, const StepProject& project) {
    for (const auto& entry : std::filesystem::directory_iterator(Fixture(name))) {
        project.Write(entry.path().filename().string(), testing_support::ReadBytes(entry.path()));
    }
}

// Compares in both directions: a missing or different file fails in the loop, an extra one through
// the two sizes. The fatal assertion leaves this helper only; the test that called it goes on.
void ExpectFixture(const std::string& name, const StepProject& project) {
    std::map<std::string, std::string> expected;
    for (const auto& entry : std::filesystem::directory_iterator(Fixture(name))) {
        expected[entry.path().filename().string()] = testing_support::ReadBytes(entry.path());
    }
    const std::map<std::string, std::string> actual = project.Files();
    for (const auto& [file, bytes] : expected) {
        ASSERT_TRUE(actual.count(file)) << file;
        EXPECT_EQ(actual.at(file), bytes) << file;
    }
    EXPECT_EQ(actual.size(), expected.size());
}

} // namespace

TEST(To26ChainFixtures, AVersion18ProjectComesOutAtVersion26) {
    StepProject project;
    CopyFixture("project18", project);
    testing_support::ScriptedUi ui;
    // One context goes through both steps, so the cable list can be checked between them.
    UpgradeStepContext context = project.Context(L"NL");
    ASSERT_TRUE(Translate21::RunUpgradeStep(context));
    // Entries stand between underscores and have five fields: "A;6;Ja;3;EXVB;" is filled, while
    // "A:1;;;;;" is a name with four empty ones.
    EXPECT_EQ(context.cableList, L"_A;6;Ja;3;EXVB;_A:1;;;;;_A:2;;;;;_");
    ASSERT_TRUE(TranslateTo26::RunUpgradeStep(context));
    // The breaker's kA rating "3kA" was repaired: one warning.
    ASSERT_EQ(ui.shown.size(), 1u);
    // The context was made for "NL", hence the Dutch opening.
    EXPECT_TRUE(ui.shown[0].text.starts_with(L"LET OP:"));
    // The bytes are compared before the program's loaders open the folder.
    ExpectFixture("project18-26", project);
    upgrade_testing::ExpectTheProgramReadsItBack(project.Name(), project.Folder());
}

TEST(To26ChainFixtures, AVersion21ProjectComesOutAtVersion26) {
    StepProject project;
    CopyFixture("project21", project);
    testing_support::ScriptedUi ui;
    UpgradeStepContext context = project.Context();
    ASSERT_TRUE(TranslateTo26::RunUpgradeStep(context));
    // Nothing in this project needs a repair, so no warning may appear.
    EXPECT_TRUE(ui.shown.empty());
    ExpectFixture("project21-26", project);
    upgrade_testing::ExpectTheProgramReadsItBack(project.Name(), project.Folder());
}
