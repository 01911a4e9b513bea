// Whole projects through the steps to 21 and 26: byte-exact fixtures of a
// project at data version 18 and one at version 21, and the program's own
// page loaders reading the result back, as the open reads a project.
#include "upgrade/to21/Translate21.h"
#include "upgrade/to26/TranslateTo26.h"

#include "To26TestSupport.h"

#include "model/UndoManager.h"
#include "pages/BoxData.h"
#include "pages/FloorplanData.h"
#include "pages/SELVData.h"
#include "pages/SituatieSchemaData.h"
#include "platform/Text.h"
#include "platform/WindowMessages.h"
#include "project/InstallationData.h"
#include "project/ProjectData.h"
#include "project/ProjectPageFiles.h"
#include "project/UserNotices.h"
#include "support/ScriptedUi.h"

#include <gtest/gtest.h>

#include <filesystem>

using to26_testing::StepProject;

namespace {

std::filesystem::path Fixture(const std::string& name) {
    return std::filesystem::path(QV_SOURCE_DIR) / "tests" / "upgrade" / "fixtures" / "to26" / name;
}

void CopyFixture(const std::string& name, const StepProject& project) {
    for (const auto& entry : std::filesystem::directory_iterator(Fixture(name))) {
        project.Write(entry.path().filename().string(), testing_support::ReadBytes(entry.path()));
    }
}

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

class OpenProjectStandIn : public platform::MainFrameMessages {
public:
    explicit OpenProjectStandIn(std::wstring name) : name_(std::move(name)) { ResetProjectGlobals(); }
    ~OpenProjectStandIn() override { ResetProjectGlobals(); }
    std::wstring GetCurrentProjectName() override { return name_; }

private:
    std::wstring name_;
    platform::ScopedReceiver<platform::MainFrameMessages> receiver_{this};
};

// Loads every page file with the program's own pages, as the open calls
// them, and saves each one again: every file must come back as it was.
void ExpectTheProgramReadsItBack(const StepProject& project) {
    OpenProjectStandIn open(project.Name());
    UndoManager::DestroyInstance();
    NoticeRecorder notices;
    const std::map<std::string, std::string> before = project.Files();
    std::size_t plainPlans = 0;
    std::size_t cableRoutes = 0;
    std::list<FloorplanData> plans;
    std::list<SituatieSchemaData> situations;
    std::list<BoxData> boxes;
    std::list<SELVData> panels;
    for (const std::wstring& name : PageFilesOf(project.Folder())) {
        std::size_t prefixLength = 0;
        const PageFileKind kind = KindOfFile(name, prefixLength);
        std::wstring page = name.substr(prefixLength, name.size() - prefixLength - 4);
        bool loaded = true;
        switch (kind) {
        case kFloorplanPage: {
            std::int32_t planKind = 0;
            auto at = std::next(plans.begin(), static_cast<std::ptrdiff_t>(plainPlans));
            if (page.starts_with(L"KabelTrace_")) {
                page.erase(0, 11);
                planKind = 1;
                at = std::next(plans.begin(), static_cast<std::ptrdiff_t>(plainPlans + cableRoutes));
                ++cableRoutes;
            } else if (page.starts_with(L"Blokschema_")) {
                page.erase(0, 11);
                planKind = 2;
                at = plans.end();
            } else {
                ++plainPlans;
            }
            loaded = plans.emplace(at)->Load(project.Name(), page, planKind);
            break;
        }
        case kSituationPage:
            loaded = name.starts_with(L"AccessoryTemp") ? situations.emplace_back().Load(project.Name(), L"", true)
                                                        : situations.emplace_back().Load(project.Name(), page, false);
            break;
        case kBoxPage:
            loaded = boxes.emplace_back().Load(project.Name(), page, L"");
            break;
        case kSelvPage:
            loaded = panels.emplace_back().Load(project.Name(), page);
            break;
        default:
            break;
        }
        EXPECT_TRUE(loaded) << platform::ToUtf8(name);
    }
    for (const FloorplanData& page : plans) {
        EXPECT_TRUE(page.Save());
    }
    for (const SituatieSchemaData& page : situations) {
        EXPECT_TRUE(page.Save());
    }
    for (const BoxData& page : boxes) {
        EXPECT_TRUE(page.Save());
    }
    for (const SELVData& page : panels) {
        EXPECT_TRUE(page.Save());
    }
    EXPECT_TRUE(notices.notices.empty());
    const std::map<std::string, std::string> after = project.Files();
    for (const auto& [file, bytes] : before) {
        EXPECT_EQ(after.at(file), bytes) << file;
    }

    // The settings and the installation data read as the open reads them.
    EXPECT_GT(ProjectData().GetDataVersion(project.Name()), 0);
    InstallationDataRecord record;
    ASSERT_TRUE(InstallationData().Load(record, true));
    // Completed to its twenty lines.
    const std::string installation = project.Read("InputInstallatieData.txt");
    EXPECT_EQ(std::count(installation.begin(), installation.end(), '\n'), 20);
}

} // namespace

TEST(To26ChainFixtures, AVersion18ProjectComesOutAtVersion26) {
    StepProject project;
    CopyFixture("project18", project);
    testing_support::ScriptedUi ui;
    UpgradeStepContext context = project.Context(L"NL");
    ASSERT_TRUE(Translate21::RunUpgradeStep(context));
    EXPECT_EQ(context.cableList, L"_A;6;Ja;3;EXVB;_A:1;;;;;_A:2;;;;;_");
    ASSERT_TRUE(TranslateTo26::RunUpgradeStep(context));
    // The breaker's kA rating "3kA" was repaired: one warning.
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_TRUE(ui.shown[0].text.starts_with(L"LET OP:"));
    ExpectFixture("project18-26", project);
    ExpectTheProgramReadsItBack(project);
}

TEST(To26ChainFixtures, AVersion21ProjectComesOutAtVersion26) {
    StepProject project;
    CopyFixture("project21", project);
    testing_support::ScriptedUi ui;
    UpgradeStepContext context = project.Context();
    ASSERT_TRUE(TranslateTo26::RunUpgradeStep(context));
    EXPECT_TRUE(ui.shown.empty());
    ExpectFixture("project21-26", project);
    ExpectTheProgramReadsItBack(project);
}
