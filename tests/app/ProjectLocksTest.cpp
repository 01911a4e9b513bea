// The locks of projects: opening, editing, saving and closing projects through
// the main window takes one lock for each project and leaves no lock file once
// the projects are closed; while one instance has a project open, every path of
// a second instance (a child process) that reads or writes its page files is
// refused and writes nothing; and a pack that a kill cut short during a close
// leaves nothing behind once the program starts again.
#include "app/AppFixture.h"
#include "app/CMainFrame.h"
#include "app/FrameViewAdapter.h"
#include "app/RealViewFrame.h"
#include "attributes/AttributeView.h"
#include "common/CurrentPageIndices.h"
#include "common/QuestionDlg.h"
#include "dialogs/SelectNewType.h"
#include "platform/Archive.h"
#include "platform/NamedLock.h"
#include "platform/Text.h"
#include "platform/WindowMessages.h"
#include "project/AdminData.h"
#include "project/DemoFiles.h"
#include "project/ProjectArchives.h"
#include "project/ProjectFolders.h"
#include "settings/SelectDlg.h"
#include "upgrade/UpgradeChain.h"
#include "view/view/CQuorvantelixView.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <unistd.h>

namespace app_tests {
namespace {

namespace fs = std::filesystem;
using testing_support::ReadBytes;
using testing_support::WriteBytes;

// One instance of the program: the main window's logic over the real view.
struct Instance : RealViewFrame {
    Instance() : RealViewFrame(false) {}
};

// A project of the Demo's pages under its own name, archived on close into a
// backup location.
void MakeProject(const std::wstring& name, const fs::path& backupLocation) {
    const fs::path folder = platform::ProjectsFolder() / platform::ToPath(name);
    fs::create_directories(folder);
    for (const DemoFile& file : DemoFiles()) {
        WriteBytes(folder / platform::ToPath(file.name), std::string(file.bytes));
    }
    fs::create_directories(backupLocation);
    AdminDataRecord record;
    record.projectName = name;
    record.backupLocation = platform::FromPath(backupLocation);
    AdminData().Write(record, folder / "AdministrationData.txt");
}

fs::path BackupLocation() {
    return platform::ProjectsFolder().parent_path() / "backups";
}

// Every file and folder below a folder with its bytes, but the settings and
// the lock files, which only say who works where, and the error logs, which
// record the refusals.
std::map<std::string, std::string> Snapshot(const fs::path& root) {
    std::map<std::string, std::string> tree;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        const std::string rel = it->path().lexically_relative(root).generic_string();
        if (rel == "config" || rel.rfind("config/", 0) == 0 || it->path().filename() == "foutLog.txt") {
            continue;
        }
        if (it->is_symlink()) {
            tree[rel] = "->" + fs::read_symlink(it->path()).string();
        } else {
            tree[rel] = it->is_directory() ? "/" : ReadBytes(it->path());
        }
    }
    return tree;
}

// The paths of an instance that read or write a project's page files.
enum SecondInstancePath {
    kOpen,
    kViewOpen,
    kRead,
    kSave,
    kCopy,
    kExport,
    kPack,
    kImport,
    kDelete,
    kUpgrade,
    kPathCount
};
constexpr const char* kPathNames[kPathCount] = {
    "the open command",   "the view's own open", "a page's reading", "a save of all pages", "a copy",
    "the export command", "the close's pack",    "an import",        "the delete command",  "an upgrade",
};

// The second instance: runs each path against the project "Villa", which the
// test's own instance has open. Bit n of the exit code is set when path n
// went ahead, or was refused without the one box that says so. Argument: an
// archive to import.
const bool kSecondInstance =
    testing_support::RegisterChild("second-instance", [](const std::vector<std::string>& args) {
        testing_support::ScriptedUi ui;
        Config::Instance()->SetLanguage(L"NL");
        Instance second;
        ui.dialogs["SelectDlg"] = [](platform::DialogForm& form) {
            auto& dialog = static_cast<SelectDlg&>(form);
            dialog.OnInitDialog();
            for (std::size_t i = 0; i < dialog.Entries().size(); ++i) {
                if (dialog.Entries()[i] == L"Villa") {
                    dialog.OnListSelChange(static_cast<std::int32_t>(i));
                    return dialog.OnOkButton() ? platform::DialogResult::Ok : platform::DialogResult::Cancel;
                }
            }
            return platform::DialogResult::Cancel;
        };
        // The new command's choice: a copy once, then cancelled.
        bool chosen = false;
        ui.dialogs["SelectNewType"] = [&chosen](platform::DialogForm& form) {
            auto& dialog = static_cast<SelectNewType&>(form);
            dialog.OnInitDialog();
            const bool first = !chosen;
            chosen = true;
            dialog.SetFirstChecked(false);
            dialog.Result = first ? dialog.OnOk() : SelectNewType::kCancelled;
            return first ? platform::DialogResult::Ok : platform::DialogResult::Cancel;
        };
        // The import's name: "Villa" once, then cancelled.
        bool named = false;
        ui.dialogs["QuestionDlg"] = [&named](platform::DialogForm& form) {
            auto& dialog = static_cast<QuestionDlg&>(form);
            dialog.OnInitDialog();
            const bool first = !named;
            named = true;
            return first && dialog.OnOK(L"Villa") ? platform::DialogResult::Ok : platform::DialogResult::Cancel;
        };

        int failed = 0;
        const auto expectRefused = [&](SecondInstancePath path, bool wentAhead, const std::wstring& saying) {
            const std::vector<std::wstring> boxes = ui.Messages();
            const bool told = boxes.size() == 1 && boxes[0].find(saying) != std::wstring::npos;
            if (wentAhead || !told) {
                failed |= 1 << path;
            }
            ui.shown.clear();
        };
        const std::wstring openElsewhere = L"reeds geopend";
        const std::wstring exportElsewhere = L"open in een andere Quorvantelix venster";

        expectRefused(kOpen, second.frame.OpenProject(L"Villa"), openElsewhere);
        expectRefused(kViewOpen, second.view.LoadProjectPages(L"Villa"), openElsewhere);
        {
            BoxData box;
            expectRefused(kRead, box.Load(L"Villa", L"HVK", L""), L"");
        }
        {
            // A page of the project in this instance's view, as though it had been read before.
            CQuorvantelixApp::SetCurrentProjectName(L"Villa");
            second.view.BoxPages.emplace_back();
            second.view.BoxPages.back().RestoreFilePath(platform::ProjectsFolder() / "Villa" / "Verdeelkast_HVK.txt");
            second.view.ProjectSaved = false;
            expectRefused(kSave, second.view.SaveAllPages(), L"");
            second.view.ClearProject(false);
            CQuorvantelixApp::SetCurrentProjectName(L"");
        }
        second.frame.NewProject();
        expectRefused(kCopy, false, openElsewhere);
        second.frame.OnExportProject();
        expectRefused(kExport, false, exportElsewhere);
        expectRefused(kPack, ExportProjectArchive(L"Villa", L""), exportElsewhere);
        ui.fileChoices = {platform::FromUtf8(args.at(0))};
        ui.answers = {platform::Answer::Yes};
        second.frame.ImportProjectArchive();
        expectRefused(kImport, false, L"Dit project is open.");
        second.frame.OnDeleteProject();
        expectRefused(kDelete, false, L"Dit project is open.");
        expectRefused(kUpgrade, UpgradeChain::Current().Upgrade(L"Villa", 10, L"NL").upgraded, L"upgraden");
        return failed;
    });

// Child: opens "Villa" and closes it, and is killed while the close packs the
// project into its backup location, once the archive's temporary is complete.
const bool kKilledInPack = testing_support::RegisterChild("killed-in-close-pack", [](const std::vector<std::string>&) {
    testing_support::ScriptedUi ui;
    Instance killed;
    if (!killed.frame.OpenProject(L"Villa")) {
        return 2;
    }
    platform::testing_hooks::SetPackHook([](const fs::path&) { ::_exit(0); });
    killed.frame.OnCloseProject();
    return 1;
});

class ProjectLocksTest : public AppTest {
protected:
    ProjectLocksTest() { self.frame.ActivateFrame(); }

    std::vector<std::string> LockFiles() const {
        std::vector<std::string> names;
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(home.ConfigDir() / "locks", ec)) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    }

    Instance self;
};

TEST_F(ProjectLocksTest, ProjectsOpenedEditedSavedAndClosedLeaveNoLockFile) {
    constexpr std::int32_t kFirstBoxItem = 1143;
    for (const wchar_t* name : {L"Villa", L"Hoeve", L"Loft"}) {
        MakeProject(name, BackupLocation());
        ASSERT_TRUE(self.frame.OpenProject(name)) << platform::ToPath(name);
        EXPECT_EQ(LockFiles(), std::vector<std::string>{"project-" + platform::ToUtf8(name) + ".lock"})
            << "the open project is held, and none of its pages";
        self.frame.OnCommand(kFirstBoxItem);
        ASSERT_NE(CurrentPageIndices[kCurrentBox], -1);
        EXPECT_EQ(self.view.OnSetBoxHeaderField(4, L"Garage"), 1);
        self.frame.OnSaveProject();
        EXPECT_EQ(LockFiles().size(), 1u) << "a save takes no lock file";
        self.frame.OnCloseProject();
        EXPECT_TRUE(LockFiles().empty()) << platform::ToPath(name);
    }
    EXPECT_TRUE(ui.Messages().empty()) << platform::ToUtf8(ui.Messages().front());
}

TEST_F(ProjectLocksTest, EveryPathOfASecondInstanceIsRefusedWhileTheProjectIsOpenAndWritesNothing) {
    MakeProject(L"Villa", BackupLocation());
    MakeProject(L"Bron", BackupLocation());
    const fs::path archive = home.Root() / "Bron.tar.gz";
    ASSERT_TRUE(platform::PackFolder(home.Projects() / "Bron", archive, false).Ok());
    ASSERT_TRUE(self.frame.OpenProject(L"Villa"));
    const std::map<std::string, std::string> before = Snapshot(home.Root());

    const int failed = testing_support::RunChild("second-instance", {archive.string()});
    ASSERT_GE(failed, 0);
    for (int path = 0; path < kPathCount; ++path) {
        EXPECT_EQ(failed & (1 << path), 0) << kPathNames[path] << " was not refused with its one box";
    }
    EXPECT_EQ(Snapshot(home.Root()), before);

    // Let go, the project is everybody's again: the close archives it.
    self.frame.OnCloseProject();
    EXPECT_TRUE(fs::exists(BackupLocation() / "Villa.tar.gz"));
}

TEST_F(ProjectLocksTest, APackThatAKillCutShortDuringACloseIsRemovedAtTheNextStartAndNothingElse) {
    MakeProject(L"Villa", BackupLocation());
    // A second project archives elsewhere, and a pack of it was cut short there too.
    const fs::path elsewhere = home.Root() / "elders";
    MakeProject(L"Hoeve", elsewhere);
    WriteBytes(elsewhere / ".Hoeve.tar.gz.tmp-Zz9Zz9", "half an archive");
    const fs::path location = BackupLocation();
    WriteBytes(location / "Villa.tar.gz", "an earlier close's archive");
    WriteBytes(location / "notes.txt", "the installer's own");
    WriteBytes(location / ".notes.txt.tmp-AbC123", "not the program's pack");
    WriteBytes(location / ".Villa.tar.gz.tmp-AbC1", "no pack's name");
    fs::create_directories(location / ".Loft.tar.gz.tmp-AbC123");
    fs::create_symlink(location / "notes.txt", location / ".Loft.tar.gz.tmp-Zz9Zz9");
    // Huis is open in another instance, which may be packing it now.
    WriteBytes(location / ".Huis.tar.gz.tmp-AbC123", "being packed");
    platform::NamedLock huis(L"project-Huis");
    ASSERT_TRUE(huis.TryLock());
    const std::map<std::string, std::string> before = Snapshot(location);

    ASSERT_EQ(testing_support::RunChild("killed-in-close-pack", {}), 0) << "killed in the pack";
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(location)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(".Villa.tar.gz.tmp-", 0) == 0 && name.size() == std::string(".Villa.tar.gz.tmp-AbC123").size()) {
            left.push_back(name);
        }
    }
    ASSERT_EQ(left.size(), 1u) << "the pack's temporary beside its archive";
    EXPECT_EQ(ReadBytes(location / "Villa.tar.gz"), "an earlier close's archive");

    RemoveStaleWorkFiles();
    EXPECT_EQ(Snapshot(location), before) << "the temporary gone, and nothing else touched";
    EXPECT_FALSE(fs::exists(elsewhere / ".Hoeve.tar.gz.tmp-Zz9Zz9"));
    EXPECT_TRUE(LockFiles() == std::vector<std::string>{"project-Huis.lock"}) << "the killed instance's lock is gone";
    EXPECT_TRUE(self.frame.OpenProject(L"Villa")) << "and the project opens whole";
    EXPECT_TRUE(ui.Messages().empty());
}

} // namespace
} // namespace app_tests
