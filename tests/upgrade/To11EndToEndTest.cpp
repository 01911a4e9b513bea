/*
 * Runs the upgrade step to 11 on a real project folder and compares the result with a folder
 * prepared by hand. SetUp replaces the opened project's folder with the old pages, Upgrade runs a
 * chain holding that one step, and Contents turns a folder into a map of file names to bytes.
 * ScriptedUi records the messages, so success must stay silent and a failure must show exactly
 * one.
 */
#include "upgrade/UpgradeChain.h"
#include "support/BuildPaths.h"
#include "upgrade/to11/ProjectTranslator.h"

#include "To11Fixtures.h"
#include "project/ProjectTestFixture.h"
#include "support/ScriptedUi.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

namespace {

namespace fs = std::filesystem;

std::map<std::string, std::string> Contents(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        files[entry.path().filename().string()] = testing_support::ReadBytes(entry.path());
    }
    return files;
}

fs::path FixtureFolder(const char* name) {
    return fs::path(QV_SOURCE_DIR) / "tests/upgrade/fixtures/to11" / name;
}

class To11EndToEndTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder must go first: fs::copy without options fails on a file that is already
        // there, and leftovers would count as extra files.
        fs::remove_all(project.Folder());
        fs::copy(FixtureFolder("project-pre11"), project.Folder());
    }
    // The chain as far as this step goes: the later steps are other steps' work.
    UpgradeResult Upgrade() {
        UpgradeChain chain({{11, &TranslateTo11Data::RunUpgradeStep}});
        return chain.Upgrade(L"Woning", 10, L"NL");
    }

    OpenProjectFixture project;
    testing_support::ScriptedUi ui;
};

} // namespace

TEST_F(To11EndToEndTest, APre11ProjectBecomesTheVersion11FolderWorkedOutByHand) {
    ASSERT_TRUE(Upgrade().upgraded);
    const auto expected = Contents(FixtureFolder("project-v11"));
    const auto upgraded = Contents(project.Folder());
    // The loop below walks the expected names, so an extra file would show up here alone.
    EXPECT_EQ(upgraded.size(), expected.size());
    for (const auto& [name, bytes] : expected) {
        ASSERT_TRUE(upgraded.count(name)) << name;
        EXPECT_EQ(upgraded.at(name), bytes) << name;
    }
    EXPECT_TRUE(ui.shown.empty());
    EXPECT_FALSE(fs::exists(project.Projects() / "QuorvantelixTemp_Woning"));
}

TEST_F(To11EndToEndTest, ADamagedPageLeavesTheOriginalUntouched) {
    project.Write("Situatieschema_Living.txt",
                  Crlf("Contactdoos\n===========\n\nVerlichting\n===========\n0;0;0;0;1;Wand\n\n"));
    // Taken after the damage, so the damaged page itself must also survive unchanged.
    const auto before = Contents(project.Folder());
    EXPECT_FALSE(Upgrade().upgraded);
    EXPECT_EQ(Contents(project.Folder()), before);
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0], UpgradeFailureText(L"NL"));
    EXPECT_FALSE(fs::exists(project.Projects() / "QuorvantelixTemp_Woning"));
}
