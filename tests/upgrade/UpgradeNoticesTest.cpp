// What the upgrade tells of the repairs it made in its working copy reaches
// the installer only once the copy has become the project: an upgrade that
// succeeds shows the steps' notices after the swap, texts and order as the
// steps made them; one that is refused after a step made its notice shows the
// refusal's one box and nothing else, and the project stays as it was.
#include "upgrade/UpgradeChain.h"

#include "ProgramReadsBack.h"
#include "support/BuildPaths.h"

#include "project/ProjectData.h"
#include "project/ProjectPageFiles.h"
#include "project/ProjectTestFixture.h"
#include "support/ScriptedUi.h"
#include "view/view/CQuorvantelixView.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using upgrade_testing::FolderContents;

fs::path Fixtures() {
    return fs::path(QV_SOURCE_DIR) / "tests" / "upgrade" / "fixtures";
}

// Projects whose steps tell of repairs: the step to 13 of switches and
// controllers, the step to 26 of the protection devices' favourites.
struct Start {
    const char* name;
    const char* project;
    std::int32_t version;
};

const Start kStarts[] = {
    {"pre-11", "to11/project-pre11", 10},
    {"11", "to13/woning-v11", 11},
    {"13", "to16/project-v13", 13},
    {"16", "to18/Full/v16", 16},
    {"16 without situation plan", "to18/NoSituation/v16", 16},
    {"18", "to26/project18", 18},
};

const std::string kDesign = "Aantal Rijen:      2\r\nAantal Modules Per Rij:      12\r\nLabel Hoogte:      20\r\n\r\n"
                            "Ontwerpcomponeneten\r\n===================\r\nRelais;31;O;0;2;1;\r\n\r\n\r\n";
const std::string kTable =
    "UITWENDIGE INVLOEDSFACTOREN\r\n===========================\r\nKeuken;4;1;1;1;1;1;1;1;1;1;1;1;"
    "1;1;1;1;1;;;\r\n\r\n\r\n";

class UpgradeNotices : public ::testing::Test {
protected:
    void TearDown() override { testing_hooks::SetUpgradeChainHook(nullptr); }

    void CopyProject(const Start& start) {
        fs::remove_all(project.Folder());
        fs::copy(Fixtures() / start.project, project.Folder(), fs::copy_options::recursive);
        ui.shown.clear();
        project.notices.Clear();
        ResetProjectGlobals();
    }

    // The texts of the steps' boxes, in order, as the steps show them on a
    // folder of their own.
    std::vector<std::wstring> StepNotices(const Start& start) {
        CopyProject(start);
        UpgradeStepContext context;
        context.projectName = project.name;
        context.folder = project.Folder();
        context.language = L"NL";
        for (const UpgradeStep& step : UpgradeChain::ProgramSteps()) {
            if (step.threshold > start.version) {
                EXPECT_TRUE(step.run(context));
                if (step.threshold != 11) {
                    EXPECT_TRUE(ProjectData().SetDataVersion(step.threshold, project.Folder()));
                }
            }
        }
        return ui.Messages();
    }

    // Every message shown, boxes of the catalogue (recorded) and the steps' own.
    std::size_t MessagesShown() const {
        std::size_t count = ui.Messages().size();
        for (const Notice& notice : project.notices.notices) {
            count += notice.question ? 0 : 1;
        }
        return count;
    }

    OpenProjectFixture project;
    testing_support::ScriptedUi ui;
};

TEST_F(UpgradeNotices, AnUpgradeThatSucceedsTellsItsRepairsOnceTheCopyIsTheProject) {
    for (const Start& start : kStarts) {
        SCOPED_TRACE(std::string("from version ") + start.name);
        const std::vector<std::wstring> told = StepNotices(start);
        ASSERT_FALSE(told.empty());
        CopyProject(start);
        std::size_t shownAtSwap = 99;
        testing_hooks::SetUpgradeChainHook([&](testing_hooks::UpgradeMoment moment, const platform::Path&) {
            if (moment == testing_hooks::UpgradeMoment::AfterSwap) {
                shownAtSwap = ui.shown.size();
            }
        });
        CQuorvantelixView view;
        ASSERT_TRUE(view.LoadProjectPages(project.name));
        testing_hooks::SetUpgradeChainHook(nullptr);
        view.ClearProject(false);
        EXPECT_EQ(shownAtSwap, 0u) << "nothing was shown before the swap";
        EXPECT_EQ(ui.Messages(), told);
        for (const auto& shown : ui.shown) {
            EXPECT_FALSE(shown.question);
        }
    }
}

TEST_F(UpgradeNotices, AnUpgradeRefusedAfterAStepToldOfARepairShowsTheRefusalAlone) {
    struct Refusal {
        std::string what;
        // Damages the project before the open, or the working copy once the step to a version ran.
        std::function<void(const fs::path& project)> before;
        std::function<void(const fs::path& copy)> afterTheStep;
        std::int32_t step = 26;
    };
    std::vector<std::pair<const Start*, Refusal>> cases;
    for (const Start& start : kStarts) {
        cases.push_back({&start,
                         {"a design page cut in half",
                          [](const fs::path& folder) {
                              testing_support::WriteBytes(folder / "Ontwerp_Kast.txt",
                                                          kDesign.substr(0, kDesign.size() / 2));
                          },
                          {}}});
        cases.push_back({&start,
                         {"a table page with a NUL",
                          [](const fs::path& folder) {
                              testing_support::WriteBytes(folder / "Table_Invloeden.txt",
                                                          kTable + std::string(1, '\0'));
                          },
                          {}}});
        // The step to 13 tells of switches; every later step reads the boxes.
        if (start.version < 13) {
            cases.push_back({&start,
                             {"its boxes cut in half after the step to 13",
                              {},
                              [](const fs::path& copy) {
                                  for (const auto& entry : fs::directory_iterator(copy)) {
                                      if (entry.path().filename().string().starts_with("Verdeelkast_")) {
                                          const std::string bytes = testing_support::ReadBytes(entry.path());
                                          testing_support::WriteBytes(entry.path(), bytes.substr(0, bytes.size() / 2));
                                      }
                                  }
                              },
                              13}});
        }
        // And the first page of each kind the steps upgrade, cut in half in the upgraded copy.
        std::set<PageFileKind> kinds;
        for (const std::wstring& name : PageFilesOf(Fixtures() / start.project)) {
            std::size_t prefixLength = 0;
            const PageFileKind kind = KindOfFile(name, prefixLength);
            if (kind == kNoPage || kind == kDesignPage || kind == kTablePage || !kinds.insert(kind).second) {
                continue;
            }
            const fs::path file = platform::ToPath(name);
            cases.push_back(
                {&start, {"its upgraded " + file.string() + " cut in half", {}, [file](const fs::path& copy) {
                              const std::string bytes = testing_support::ReadBytes(copy / file);
                              testing_support::WriteBytes(copy / file, bytes.substr(0, bytes.size() / 2));
                          }}});
        }
    }
    std::size_t refused = 0;
    for (const auto& [start, refusal] : cases) {
        SCOPED_TRACE(std::string("from version ") + start->name + ", " + refusal.what);
        CopyProject(*start);
        if (refusal.before) {
            refusal.before(project.Folder());
        }
        const std::map<std::string, std::string> before = FolderContents(project.Folder());
        bool stepRan = false;
        const std::string version = "Data Versie: " + std::to_string(refusal.step) + "\r\n";
        testing_hooks::SetUpgradeChainHook([&](testing_hooks::UpgradeMoment moment, const platform::Path& copy) {
            if (moment != testing_hooks::UpgradeMoment::AfterStep || stepRan ||
                testing_support::ReadBytes(copy / "ProjectData.log").find(version) == std::string::npos) {
                return;
            }
            // The steps of every start up to then told of a repair: the refusal comes after it.
            stepRan = true;
            if (refusal.afterTheStep) {
                refusal.afterTheStep(copy);
            }
        });
        CQuorvantelixView view;
        const bool opened = view.LoadProjectPages(project.name);
        testing_hooks::SetUpgradeChainHook(nullptr);
        view.ClearProject(false);
        if (opened) {
            // A page cut where its file may end (between its sections) reads whole.
            continue;
        }
        ++refused;
        EXPECT_TRUE(stepRan);
        EXPECT_EQ(MessagesShown(), 1u);
        for (const std::wstring& text : ui.Messages()) {
            EXPECT_EQ(text, UpgradeFailureText(L"NL")) << "the step's notices are not shown";
        }
        EXPECT_EQ(FolderContents(project.Folder()), before);
    }
    EXPECT_GE(refused, 17u);
}

} // namespace
