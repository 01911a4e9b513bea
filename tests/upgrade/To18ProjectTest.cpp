// The whole step to 18 on project folders: byte-exact version-16 projects in,
// their version-18 folders out, and the failures that leave a step undone.
#include "platform/FileSystem.h"
#include "support/BuildPaths.h"
#include "support/ScriptedUi.h"
#include "support/TestHome.h"
#include "upgrade/UpgradeChain.h"
#include "upgrade/to18/TranslateTo18.h"

#include <fstream>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// Fixtures are read from the source tree through QV_SOURCE_DIR, so nothing has to be copied beside
// the test binary. The version is a folder name, "v16" for the input and "v18" for the expected
// result.
fs::path Fixture(const std::string& project, const std::string& version) {
    return fs::path(QV_SOURCE_DIR) / "tests" / "upgrade" / "fixtures" / "to18" / project / version;
}

// Reads one level of the folder and passes each entry to ReadBytes, so it suits flat project
// folders. The map is keyed by file name, so two folders can be compared whatever order the
// directory iterator gives.
std::map<std::string, std::string> FilesOf(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        files[entry.path().filename().string()] = testing_support::ReadBytes(entry.path());
    }
    return files;
}

// The first line where two files differ, for a readable failure.
std::string FirstDifference(const std::string& expected, const std::string& actual) {
    std::istringstream a(expected);
    std::istringstream b(actual);
    std::string left;
    std::string right;
    for (int line = 1;; ++line) {
        const bool moreLeft = static_cast<bool>(std::getline(a, left));
        const bool moreRight = static_cast<bool>(std::getline(b, right));
        if (!moreLeft && !moreRight) {
            // Two texts that differ only in the line end after their last line also land here,
            // since getline returns the same lines for both.
            return "same lines";
        }
        // The flags are compared too, because a failed getline may leave the previous text in its
        // string: when one file ends earlier, the two strings can still be equal.
        if (left != right || moreLeft != moreRight) {
            return "line " + std::to_string(line) + ":\n  expected " + left + "\n  actual   " + right;
        }
    }
}

// Stage comes first: it sets the project name and folder that Run puts in the context and
// ExpectFolderIs reads afterwards. home_ and ui_ live as long as the test, so a test that stages
// several projects shares one home and one list of shown boxes.
class To18Project : public ::testing::Test {
protected:
    // A project folder made from a fixture, under the test home's projects folder.
    void Stage(const std::wstring& name, const std::string& fixture) {
        projectName_ = name;
        folder_ = home_.Projects() / platform::ToPath(name);
        fs::create_directories(folder_);
        // An empty fixture name leaves the folder empty. fs::copy without an overwrite option
        // fails on a file that already exists, so staging the same name twice needs the folder
        // removed first.
        if (!fixture.empty()) {
            fs::copy(Fixture(fixture, "v16"), folder_, fs::copy_options::recursive);
        }
    }

    bool Run(const std::wstring& language = L"NL") {
        UpgradeStepContext context;
        context.projectName = projectName_;
        context.folder = folder_;
        context.language = language;
        return TranslateTo18::RunUpgradeStep(context);
    }

    void ExpectFolderIs(const std::string& fixture) {
        const std::map<std::string, std::string> expected = FilesOf(Fixture(fixture, "v18"));
        const std::map<std::string, std::string> actual = FilesOf(folder_);
        // Equal counts plus the lookup of each expected name below also rule out extra files in
        // the project folder, such as a leftover temporary page.
        ASSERT_EQ(expected.size(), actual.size());
        for (const auto& [name, bytes] : expected) {
            ASSERT_EQ(1u, actual.count(name)) << name;
            EXPECT_EQ(bytes, actual.at(name)) << name << ", " << FirstDifference(bytes, actual.at(name));
        }
    }

    testing_support::TestHome home_;
    testing_support::ScriptedUi ui_;
    std::wstring projectName_;
    fs::path folder_;
};

TEST_F(To18Project, AVersionSixteenProjectBecomesVersionEighteen) {
    Stage(L"Woning", "Full");
    ASSERT_TRUE(Run());
    EXPECT_TRUE(ui_.shown.empty());
    ExpectFolderIs("Full");
}

TEST_F(To18Project, AProjectWithoutSituationPlan) {
    Stage(L"Kelder", "NoSituation");
    ASSERT_TRUE(Run());
    EXPECT_TRUE(ui_.shown.empty());
    ExpectFolderIs("NoSituation");
}

TEST_F(To18Project, AnEmptyFolderHasNothingToDo) {
    Stage(L"Leeg", "");
    EXPECT_TRUE(Run());
    EXPECT_TRUE(ui_.shown.empty());
    // With no pages to translate the step succeeds and creates no file of its own.
    EXPECT_TRUE(fs::is_empty(folder_));
}

TEST_F(To18Project, APageThatCannotBeReadFailsTheStepWithOneBox) {
    struct Case {
        const char* name;
        std::string file;
        std::string bytes;
    };
    const std::string panel = "SELV Componeneten\r\n=================\r\n\r\n\r\n\r\nVoeding \r\n=======\r\n\r\n\r\n";
    // Starts from the real page and cuts the inverter's line after its fourth field, so the rest
    // of the page stays valid. The searched line has to occur in the fixture: find would otherwise
    // return npos and replace would throw.
    const std::string unendedStrings = [] {
        std::string page = testing_support::ReadBytes(Fixture("Full", "v16") / "Situatieschema_Gelijkvloers.txt");
        const std::string line = "Omvormer;25;6;Solar;1;;;;;;;;false;";
        return page.replace(page.find(line), line.size(), "Omvormer;25;6;Solar;");
    }();
    const std::vector<Case> cases{
        {"a panel without its supply title", "SELV_Domotica.txt", panel},
        {"an empty box file", "Verdeelkast_Hoofdbord.txt", ""},
        {"a record without its separator", "Grondplan_Begane grond.txt",
         "Background Set:      false\r\nCalibration Length:      1.0\r\n\r\nWalls\r\n=====\r\n0;0;0\r\n\r\n\r\n"},
        {"inverter strings that never end", "Situatieschema_Gelijkvloers.txt", unendedStrings},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh copy, as the pages of the previous case would make the
        // copy in Stage fail. On the first pass folder_ is still an empty path and there is
        // nothing to remove.
        fs::remove_all(folder_);
        Stage(L"Woning", "Full");
        testing_support::WriteBytes(folder_ / c.file, c.bytes);
        ui_.shown.clear();
        // French instead of the default NL shows that the message follows the language in the
        // context.
        EXPECT_FALSE(Run(L"FR"));
        ASSERT_EQ(1u, ui_.shown.size());
        EXPECT_EQ(UpgradeFailureText(L"FR"), ui_.shown.front().text);
        EXPECT_EQ(L"Quorvantelix", ui_.shown.front().caption);
        // The damaged page itself is left as it was.
        EXPECT_EQ(c.bytes, testing_support::ReadBytes(folder_ / c.file));
    }
}

} // namespace

TEST_F(To18Project, AStrayCopyOfTheAccessoryPageIsNeitherReadNorWritten) {
    // The accessory page alone, then beside a stray copy of its name: the
    // step must come out the same, the copy untouched.
    const fs::path page = Fixture("Full", "v16") / "Situatieschema_Gelijkvloers.txt";
    Stage(L"Alleen", "");
    fs::copy_file(page, folder_ / "AccessoryTemp.txt");
    ASSERT_TRUE(Run());
    const std::map<std::string, std::string> alone = FilesOf(folder_);

    // A new project name gives a new folder, so nothing of the first run can reach the second and
    // the two results can be compared file by file.
    Stage(L"Kopie", "");
    fs::copy_file(page, folder_ / "AccessoryTemp.txt");
    const std::string stray = "not a page\r\n";
    { std::ofstream(folder_ / "AccessoryTemp - Copy.txt", std::ios::binary) << stray; }
    ASSERT_TRUE(Run());
    std::map<std::string, std::string> withCopy = FilesOf(folder_);
    ASSERT_EQ(1u, withCopy.count("AccessoryTemp - Copy.txt"));
    EXPECT_EQ(stray, withCopy.at("AccessoryTemp - Copy.txt"));
    // With the stray file taken out, the remaining names and bytes must equal those of the run
    // without it; had the step read the copy, its text would show up here.
    withCopy.erase("AccessoryTemp - Copy.txt");
    EXPECT_EQ(alone, withCopy);

    // The copy in the page's place: there is no accessory page to read.
    Stage(L"Zonder", "");
    fs::copy_file(page, folder_ / "AccessoryTemp - Kopie.txt");
    ASSERT_TRUE(Run());
    EXPECT_EQ(testing_support::ReadBytes(page), testing_support::ReadBytes(folder_ / "AccessoryTemp - Kopie.txt"));
    EXPECT_FALSE(fs::exists(folder_ / "AccessoryTemp.txt"));
    EXPECT_TRUE(ui_.shown.empty());
}
