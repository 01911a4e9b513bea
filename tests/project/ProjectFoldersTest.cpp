/*
 * Tests what happens to whole project folders: export and import as archives, deletion, installing
 * and preparing the Demo, and clearing away temporary folders and work files at start-up. Each
 * test works in a home folder of its own with a project Villa and a folder outside the projects
 * that must never be touched. The usual method is to take a Snapshot of the tree, run the
 * operation and let Changed list the differences, so that stray files show as well as lost ones.
 * Named locks stand for other running instances, and an operation has to leave alone what such a
 * lock covers.
 */
#include "project/ProjectFolders.h"
#include "project/ProjectArchives.h"

#include "platform/AppFolders.h"
#include "platform/Archive.h"
#include "platform/NamedLock.h"
#include "platform/Text.h"
#include "project/AdminData.h"
#include "project/ProjectLock.h"
#include "project/UserNotices.h"
#include "support/TestHome.h"
#include "support/TestTar.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
using testing_support::ReadBytes;
using testing_support::WriteBytes;

using testing_support::MakeTar;
using testing_support::TarEntry;

// Everything below the data root but the lock files, which only say who works where.
std::map<std::string, std::string> Snapshot(const fs::path& root) {
    // The iterator does not descend into linked folders, so what a link points to is not counted
    // as part of the tree.
    std::map<std::string, std::string> tree;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        const std::string rel = it->path().lexically_relative(root).generic_string();
        // Finding the text at position 0 is a test for a prefix. The lock files are left out
        // because taking a lock may create one, which would look like a change made by the
        // operation.
        if (rel.rfind("config/locks", 0) == 0) {
            continue;
        }
        // The link has to be tested first, because is_directory follows it and would record a link
        // to a folder as a folder. Keeping the target in the value also shows a link that was
        // redirected.
        if (it->is_symlink()) {
            tree[rel] = "->" + fs::read_symlink(it->path()).string();
        } else {
            tree[rel] = it->is_directory() ? "/" : ReadBytes(it->path());
        }
    }
    return tree;
}

// The entries that differ between two snapshots.
std::vector<std::string> Changed(const std::map<std::string, std::string>& before,
                                 const std::map<std::string, std::string>& after) {
    // New and altered entries come first, vanished ones after them. An empty result means that
    // both trees have the same names, contents and link targets.
    std::vector<std::string> changed;
    for (const auto& [name, bytes] : after) {
        auto old = before.find(name);
        if (old == before.end() || old->second != bytes) {
            changed.push_back(name);
        }
    }
    // The first loop goes through the later snapshot only and cannot see what was removed, so the
    // earlier one is searched too.
    for (const auto& [name, bytes] : before) {
        if (!after.count(name)) {
            changed.push_back(name);
        }
    }
    return changed;
}

class ProjectFolders : public ::testing::Test {
protected:
    // The outside folder must exist before MakeProject runs, since its path goes into the
    // administration data as the backup location. The file keep.txt serves as a witness: if it
    // changes, something was written or deleted through a link or a path that leads out.
    ProjectFolders() {
        platform::EnsureDataFolders();
        outside_ = home_.Root() / "outside";
        fs::create_directories(outside_);
        WriteBytes(outside_ / "keep.txt", "outside");
        MakeProject("Villa", "old page");
    }
    // A project of two files: one page and the administration data. Every project made this way
    // has a backup location, so a test that wants none has to clear it.
    void MakeProject(const std::string& name, const std::string& page) {
        const fs::path folder = home_.Projects() / name;
        fs::create_directories(folder);
        WriteBytes(folder / "Verdeelkast_Kast.txt", page);
        AdminDataRecord record;
        record.projectName = platform::FromPath(name);
        record.backupLocation = platform::FromPath(outside_);
        AdminData().Write(record, folder / "AdministrationData.txt");
    }
    // The file lies below the same root that Snapshot walks. An archive made after the first
    // snapshot therefore shows as a change and has to be erased from the later one before they are
    // compared.
    fs::path Archive(const std::string& name, const std::string& bytes) {
        const fs::path path = home_.Root() / "archives" / name;
        fs::create_directories(path.parent_path());
        WriteBytes(path, bytes);
        return path;
    }
    // Only "Projects/<name>" and what lies in it.
    static bool OnlyUnder(const std::vector<std::string>& changed, const std::string& prefix) {
        // The slash is part of the prefix, so that Projects/Kopie does not cover a neighbour such
        // as Projects/Kopie2. An empty list passes, which means this check alone does not prove
        // that anything was written.
        for (const std::string& name : changed) {
            if (name != prefix && name.rfind(prefix + "/", 0) != 0) {
                return false;
            }
        }
        return true;
    }

    // Declared first, so the home folder exists before the constructor body fills it and is taken
    // down only after the other members.
    testing_support::TestHome home_;
    NoticeRecorder notices_;
    fs::path outside_;
};

TEST_F(ProjectFolders, AnExportImportsUnderANewNameWithTheSameFilesAndNoBackupLocation) {
    // Named like the temporary of an interrupted save. It must not travel with the export, as the
    // listing of the archive shows.
    WriteBytes(home_.Projects() / "Villa" / ".Verdeelkast_Kast.txt.tmp-AbC123", "half a save");
    const fs::path out = home_.Root() / "export";
    fs::create_directories(out);
    ASSERT_TRUE(ExportProjectArchive(L"Villa", platform::FromPath(out)));
    EXPECT_EQ(notices_.notices, (std::vector<Notice>{{L"", 11, false, L"", false}})) << "Gedaan!";

    const fs::path archive = out / "Villa.tar.gz";
    auto listing = platform::ListArchive(archive);
    ASSERT_TRUE(listing.result.Ok());
    EXPECT_EQ(listing.names, (std::vector<std::string>{"AdministrationData.txt", "Verdeelkast_Kast.txt"}))
        << "the folder's own entries, no work file";

    // Taken after the export, so the archive itself is in both snapshots and only the import can
    // cause a difference.
    auto before = Snapshot(home_.Root());
    ASSERT_EQ(ImportArchiveAsProject(archive, L"Kopie"), ImportOutcome::Imported);
    EXPECT_TRUE(OnlyUnder(Changed(before, Snapshot(home_.Root())), "Projects/Kopie"));
    EXPECT_EQ(ReadBytes(home_.Projects() / "Kopie" / "Verdeelkast_Kast.txt"), "old page");
    AdminDataRecord record;
    ASSERT_EQ(AdminData().Read(record, L"Kopie"), 0);
    // The import changes the folder name only; the project name inside the administration data is
    // still that of the exported project.
    EXPECT_EQ(record.projectName, L"Villa");
    EXPECT_TRUE(record.backupLocation.empty()) << "an imported file never chooses where backups go";
}

TEST_F(ProjectFolders, ImportReplacesAnExistingProjectWholeAndDropsTheVersionFolder) {
    MakeProject("Bron", "new page");
    fs::create_directories(home_.Projects() / "Bron" / "version");
    WriteBytes(home_.Projects() / "Bron" / "version" / "old.txt", "upgrade copy");
    // Exists in the old project but not in the archive. If the import merged the two instead of
    // replacing the folder, this file would survive.
    WriteBytes(home_.Projects() / "Villa" / "Extra.txt", "only in the old one");
    const fs::path archive = home_.Root() / "Bron.tar.gz";
    ASSERT_TRUE(platform::PackFolder(home_.Projects() / "Bron", archive, false).Ok());

    ASSERT_EQ(ImportArchiveAsProject(archive, L"Villa"), ImportOutcome::Imported);
    EXPECT_EQ(ReadBytes(home_.Projects() / "Villa" / "Verdeelkast_Kast.txt"), "new page");
    EXPECT_FALSE(fs::exists(home_.Projects() / "Villa" / "Extra.txt"));
    EXPECT_FALSE(fs::exists(home_.Projects() / "Villa" / "version"));
    // Looks at the whole projects folder, hidden names included, so that neither an unpack folder
    // nor a set-aside copy of the old project may remain.
    for (const auto& entry : fs::directory_iterator(home_.Projects())) {
        EXPECT_TRUE(entry.path().filename() == "Villa" || entry.path().filename() == "Bron") << entry.path();
    }
}

TEST_F(ProjectFolders, AFailedImportChangesNothingAndNeverWritesOutsideItsProject) {
    const std::string good = MakeTar({{"Page.txt", '0', "new"}});
    std::string gzip;
    {
        // The archive is packed only to get genuine gzip bytes, half of which make the truncated
        // case. It is removed again, so it does not lie in the root during the cases.
        const fs::path packed = home_.Root() / "packed.tar.gz";
        ASSERT_TRUE(platform::PackFolder(home_.Projects() / "Villa", packed, false).Ok());
        gzip = ReadBytes(packed);
        fs::remove(packed);
    }
    struct Case {
        const char* what;
        std::string bytes;
    };
    // The character after a name is the tar type: 0 a file, 1 a hard link, 2 a symbolic link, 3 a
    // character device. The absolute name is cut to 99 characters to fit the 100-byte name field
    // of a tar header. In the first case a good entry precedes the bad one, so a failure halfway
    // must not leave the good one behind either.
    const std::vector<Case> cases = {
        {"leading ..", MakeTar({{"Page.txt", '0', "a"}, {"../outside/keep.txt", '0', "escaped"}})},
        {"inner ..", MakeTar({{"sub/../../x", '0', "escaped"}})},
        {"absolute", MakeTar({{(outside_ / "abs.txt").string().substr(0, 99), '0', "escaped"}})},
        {"symbolic link", MakeTar({{"link", '2', "", "/etc"}, {"link/x", '0', "through"}})},
        {"hard link", MakeTar({{"hard", '1', "", "/etc/passwd"}})},
        {"device", MakeTar({{"dev", '3'}})},
        {"truncated gzip", gzip.substr(0, gzip.size() / 2)},
        {"not an archive", "just text, not a tar"},
    };
    const std::string oldPage = ReadBytes(home_.Projects() / "Villa" / "Verdeelkast_Kast.txt");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Written before the snapshot is taken, so the archive is no difference. Each case
        // overwrites the same file.
        const fs::path archive = Archive("bad.tar.gz", c.bytes);
        auto before = Snapshot(home_.Root());
        EXPECT_EQ(ImportArchiveAsProject(archive, L"Villa"), ImportOutcome::Failed);
        EXPECT_EQ(Changed(before, Snapshot(home_.Root())), std::vector<std::string>{});
    }
    // A good archive whose swap fails keeps the old project byte for byte.
    testing_hooks::SetBeforeImportSwapHook([] { return false; });
    auto before = Snapshot(home_.Root());
    EXPECT_EQ(ImportArchiveAsProject(Archive("good.tar.gz", good), L"Villa"), ImportOutcome::Failed);
    testing_hooks::SetBeforeImportSwapHook(nullptr);
    auto after = Snapshot(home_.Root());
    // This archive was written after the first snapshot, so it is the one difference that is
    // expected.
    after.erase("archives/good.tar.gz");
    before.erase("archives/good.tar.gz");
    EXPECT_EQ(Changed(before, after), std::vector<std::string>{});
    EXPECT_EQ(ReadBytes(home_.Projects() / "Villa" / "Verdeelkast_Kast.txt"), oldPage);
}

TEST_F(ProjectFolders, APlainTarNamedGzImportsAndAnOversizedOneIsRefused) {
    // The name promises gzip but the bytes are a bare tar, so the content must decide how it is
    // read. The entry for ./ stands for the folder itself, and ./Page.txt has to land as Page.txt
    // directly in the project.
    const fs::path plain = Archive("Oud.tar.gz", MakeTar({{"./", '5'}, {"./Page.txt", '0', "plain"}}));
    ASSERT_EQ(ImportArchiveAsProject(plain, L"Oud"), ImportOutcome::Imported);
    EXPECT_EQ(ReadBytes(home_.Projects() / "Oud" / "Page.txt"), "plain");

    // At most 1000 bytes and 3 entries. The two archives each pass one limit only: a single entry
    // of 1001 bytes, and four entries without content. So both limits are proved separately.
    platform::testing_hooks::SetArchiveLimits(1000, 3);
    auto before = Snapshot(home_.Root());
    EXPECT_EQ(ImportArchiveAsProject(Archive("big.tar.gz", MakeTar({{"a", '0', std::string(1001, 'x')}})), L"Big"),
              ImportOutcome::Failed);
    EXPECT_EQ(ImportArchiveAsProject(Archive("many.tar.gz", MakeTar({{"a", '0'}, {"b", '0'}, {"c", '0'}, {"d", '0'}})),
                                     L"Many"),
              ImportOutcome::Failed);
    platform::testing_hooks::SetArchiveLimits(0, 0);
    auto after = Snapshot(home_.Root());
    after.erase("archives/big.tar.gz");
    after.erase("archives/many.tar.gz");
    EXPECT_EQ(Changed(before, after), std::vector<std::string>{});
}

TEST_F(ProjectFolders, AProjectHeldByAnInstanceIsNeitherReplacedNorDeleted) {
    const fs::path archive = Archive("x.tar.gz", MakeTar({{"Page.txt", '0', "new"}}));
    // The lock is taken in this same process, yet the import and the deletion must treat it as
    // held by somebody else. Only passing the lock itself to DeleteProjectFolder shows that the
    // caller is its holder.
    ProjectLock held(L"Villa");
    ASSERT_TRUE(held.TryLock());
    auto before = Snapshot(home_.Root());
    EXPECT_EQ(ImportArchiveAsProject(archive, L"Villa"), ImportOutcome::LockHeld);
    EXPECT_FALSE(DeleteProjectFolder(L"Villa"));
    EXPECT_EQ(Changed(before, Snapshot(home_.Root())), std::vector<std::string>{});
    // Its holder may.
    EXPECT_TRUE(DeleteProjectFolder(L"Villa", &held));
    EXPECT_FALSE(fs::exists(home_.Projects() / "Villa"));
}

TEST_F(ProjectFolders, DeletionTakesOneProjectFolderNeverTheProjectsFolderOrALinkTarget) {
    // Each name would reach further than one project: the empty name and the dot mean the projects
    // folder itself, two dots its parent, and Link a folder elsewhere. The link is refused
    // outright, so its target keeps keep.txt.
    fs::create_directory_symlink(outside_, home_.Projects() / "Link");
    for (const wchar_t* name : {L"", L".", L"..", L"../outside", L"Link"}) {
        EXPECT_FALSE(DeleteProjectFolder(name)) << platform::ToPath(name);
    }
    EXPECT_TRUE(fs::exists(outside_ / "keep.txt"));
    EXPECT_TRUE(fs::exists(home_.Projects() / "Villa"));
    EXPECT_TRUE(DeleteProjectFolder(L"Villa"));
    EXPECT_FALSE(fs::exists(home_.Projects() / "Villa"));
    EXPECT_TRUE(fs::exists(home_.Projects()));
}

TEST_F(ProjectFolders, TheDemoKeepsItsVersionAndIsPreparedFromIt) {
    EXPECT_FALSE(HasDemoVersion());
    ASSERT_TRUE(InstallDemoVersion());
    const fs::path demo = home_.Projects() / "Demo";
    // The bytes of the installed settings are the reference for the rest of the test: preparing
    // must copy them into the project, and deleting must leave them as they are.
    const std::string pristine = ReadBytes(demo / "version" / "ProjectData.log");
    EXPECT_NE(pristine.find("Data Versie: "), std::string::npos);

    ASSERT_TRUE(PrepareDemoFiles());
    EXPECT_EQ(ReadBytes(demo / "ProjectData.log"), pristine);
    WriteBytes(demo / "ProjectData.log", "changed by the user");
    WriteBytes(demo / "Grondplan_Extra.txt", "added by the user");
    // For the Demo, deletion succeeds but spares the version folder. Prepared and added files go
    // alike, so the next preparation starts from the same state.
    ASSERT_TRUE(DeleteProjectFolder(L"Demo"));
    EXPECT_FALSE(fs::exists(demo / "ProjectData.log"));
    EXPECT_FALSE(fs::exists(demo / "Grondplan_Extra.txt"));
    EXPECT_EQ(ReadBytes(demo / "version" / "ProjectData.log"), pristine);
    EXPECT_TRUE(fs::exists(demo / "version" / "AdministrationData.txt"));
}

namespace {

// Each file's bytes and the entry it is in, so that a file written again
// shows even with the same bytes.
std::map<std::string, std::pair<std::string, ino_t>> Entries(const fs::path& folder) {
    std::map<std::string, std::pair<std::string, ino_t>> entries;
    for (const auto& entry : fs::directory_iterator(folder)) {
        // The link itself is examined and not its target. The inode number tells a file that was
        // put in place anew from one left alone, even if the bytes agree.
        struct stat st {};
        ::lstat(entry.path().c_str(), &st);
        entries[entry.path().filename().string()] = {ReadBytes(entry.path()), st.st_ino};
    }
    return entries;
}

} // namespace

TEST_F(ProjectFolders, TheDemoVersionFolderIsTheShippedDemoWholeAndIsOnlyWrittenWhenItDiffers) {
    const fs::path demo = home_.Projects() / "Demo";
    const fs::path version = demo / "version";
    ASSERT_TRUE(InstallDemoVersion());
    const auto shipped = Snapshot(version);
    EXPECT_TRUE(shipped.count("Grondplan_Gelijkvloers.txt") && shipped.count("Background_Gelijkvloers.bmp"));
    const auto installed = Entries(version);
    // A second installation over an identical folder must do nothing. Inode numbers are compared
    // here because a folder that was replaced by an equal one would pass a comparison of bytes.
    ASSERT_TRUE(InstallDemoVersion());
    EXPECT_EQ(Entries(version), installed) << "the same Demo: nothing written";

    struct Case {
        const char* name;
        std::function<void()> arrange;
    };
    // The cases share one Demo and run in order. Each damages the folder that the one before left
    // repaired, so a case that fails to restore it also affects those after it.
    const Case cases[] = {
        {"no version folder", [&] { fs::remove_all(version); }},
        {"an earlier installation's settings, administration and a floor plan of its own",
         [&] {
             WriteBytes(version / "ProjectData.log", "earlier");
             WriteBytes(version / "AdministrationData.txt", "earlier");
             WriteBytes(version / "Grondplan_Gelijkvloers_v1.0.txt", "an earlier floor plan");
         }},
        {"a shipped file missing", [&] { fs::remove(version / "Grondplan_Gelijkvloers.txt"); }},
        {"a folder inside", [&] { fs::create_directories(version / "extra"); }},
        {"a link in a shipped file's place",
         [&] {
             fs::remove(version / "ProjectData.log");
             fs::create_symlink(outside_ / "keep.txt", version / "ProjectData.log");
         }},
        {"a link in the version folder's place",
         [&] {
             fs::remove_all(version);
             fs::create_directory_symlink(outside_, version);
         }},
        {"what an interrupted install left beside it",
         [&] {
             WriteBytes(version / "ProjectData.log", "earlier");
             fs::create_directories(demo / ".version.tmp-Ab12Cd");
             WriteBytes(demo / ".version.tmp-Ab12Cd" / "ProjectData.log", "half");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        ASSERT_TRUE(InstallDemoVersion());
        // The status does not follow links, so a link to a folder does not pass for the folder
        // itself. That matters after the case that puts a link in its place.
        EXPECT_TRUE(fs::is_directory(fs::symlink_status(version)));
        EXPECT_EQ(Snapshot(version), shipped);
        // The version folder must be all there is in the Demo, which also proves that the work
        // folder of the interrupted install was removed and that this one left none.
        std::vector<std::string> inDemo;
        for (const auto& entry : fs::directory_iterator(demo)) {
            inDemo.push_back(entry.path().filename().string());
        }
        EXPECT_EQ(inDemo, std::vector<std::string>{"version"});
        EXPECT_EQ(ReadBytes(outside_ / "keep.txt"), "outside");
        // Exactly one entry, keep.txt. Installing through the link would have added files to the
        // outside folder, and clearing through it would have emptied it.
        EXPECT_EQ(std::distance(fs::directory_iterator(outside_), {}), 1);
    }

    // Another instance has the Demo open: its version folder is left for a later start.
    WriteBytes(version / "ProjectData.log", "earlier");
    // The lock name is the word project, a dash and the folder name. While it is held, the
    // installation reports false and leaves even outdated settings as they are.
    platform::NamedLock open(L"project-Demo");
    ASSERT_TRUE(open.TryLock());
    EXPECT_FALSE(InstallDemoVersion());
    EXPECT_EQ(ReadBytes(version / "ProjectData.log"), "earlier");
}

TEST_F(ProjectFolders, TemporaryFoldersGoByPrefixUnlessTheirMakerHoldsThem) {
    // The third name contains the temporary prefix further on but does not start with it. It may
    // be a user's own project and has to stay.
    for (const char* name : {"QuorvantelixTemp_A", "QuorvantelixTemp_B", "Mijn QuorvantelixTemp_C"}) {
        fs::create_directories(home_.Projects() / name);
    }
    // Stands for an instance that is still working in its temporary folder. Of the two that match
    // the prefix, only the one without a lock may go.
    platform::NamedLock maker(L"project-QuorvantelixTemp_B");
    ASSERT_TRUE(maker.TryLock());
    DeleteTempProjectFolders();
    EXPECT_FALSE(fs::exists(home_.Projects() / "QuorvantelixTemp_A"));
    EXPECT_TRUE(fs::exists(home_.Projects() / "QuorvantelixTemp_B"));
    EXPECT_TRUE(fs::exists(home_.Projects() / "Mijn QuorvantelixTemp_C"));
}

TEST_F(ProjectFolders, StartUpRemovesWorkFilesThatNoInstanceHolds) {
    // An unpack folder carries the name of its project between the leading dot and .unpack-, and
    // that name tells which lock to ask. The first is held by nobody and goes with everything
    // inside; the second belongs to the lock taken below and stays.
    fs::create_directories(home_.Projects() / ".QuorvantelixTemp_X.unpack-AbC123" / "sub");
    fs::create_directories(home_.Projects() / ".QuorvantelixTemp_Y.unpack-AbC123");
    WriteBytes(home_.Projects() / "Villa" / ".Page.txt.tmp-Zz9Zz9", "stray");
    platform::NamedLock busy(L"project-QuorvantelixTemp_Y");
    ASSERT_TRUE(busy.TryLock());
    RemoveStaleWorkFiles();
    EXPECT_FALSE(fs::exists(home_.Projects() / ".QuorvantelixTemp_X.unpack-AbC123"));
    EXPECT_TRUE(fs::exists(home_.Projects() / ".QuorvantelixTemp_Y.unpack-AbC123"));
    EXPECT_FALSE(fs::exists(home_.Projects() / "Villa" / ".Page.txt.tmp-Zz9Zz9"));
    // The cleaning goes into project folders as well, but takes work files only; the page beside
    // the stray one stays.
    EXPECT_TRUE(fs::exists(home_.Projects() / "Villa" / "Verdeelkast_Kast.txt"));
}

TEST_F(ProjectFolders, StartUpRemovesTheTemporariesOfArchivesThatNoInstanceMayStillPack) {
    const fs::path backups = platform::SystemBackupsFolder();
    struct Case {
        const char* name;
        bool removed;
    };
    // The project has to be found in the name before its lock can be asked: .data10 and a count
    // such as -2 stand between it and .tar.gz and are not part of it. The last part of a work file
    // is six characters, so the name ending in three is not taken for one.
    const Case cases[] = {
        {".Villa.tar.gz.tmp-AbC123", true},
        {".Villa.data10.tar.gz.tmp-AbC123", true},
        {".Villa.data10-2.tar.gz.tmp-Zz9Zz9", true},
        {".Villa-2.tar.gz.tmp-AbC123", true},
        // Huis is open in another instance, which may be packing it now.
        {".Huis.tar.gz.tmp-AbC123", false},
        {".Huis.data18.tar.gz.tmp-AbC123", false},
        {".Huis.data18-3.tar.gz.tmp-AbC123", false},
        // Finished archives and what is no work file of the program.
        {"Villa.data10.tar.gz", false},
        {".Villa.tar.gz.tmp-AbC", false},
        {"notes.txt", false},
    };
    for (const Case& c : cases) {
        WriteBytes(backups / c.name, "part of an archive");
    }
    // Taken before the cleaning and held to the end of the test. All three forms of the name must
    // lead to this one lock, or a backup in progress would lose its file.
    platform::NamedLock busy(L"project-Huis");
    ASSERT_TRUE(busy.TryLock());
    RemoveStaleWorkFiles();
    for (const Case& c : cases) {
        EXPECT_EQ(fs::exists(backups / c.name), !c.removed) << c.name;
    }
}

TEST_F(ProjectFolders, TheBackupLocationDecidesWhereAndWhetherAnArchiveIsMade) {
    // Set and reachable: made there, and nothing shown.
    ASSERT_TRUE(ExportProjectArchive(L"Villa", L""));
    // The empty second argument leaves the choice to the administration data, and the fixture has
    // put the outside folder there.
    EXPECT_TRUE(fs::exists(outside_ / "Villa.tar.gz"));
    EXPECT_TRUE(notices_.notices.empty());

    AdminDataRecord record;
    // Read first, so that writing the record back changes the location only and keeps the project
    // name.
    AdminData().Read(record, L"Villa");
    const fs::path admin = home_.Projects() / "Villa" / "AdministrationData.txt";
    record.backupLocation.clear();
    AdminData().Write(record, admin);
    EXPECT_FALSE(ExportProjectArchive(L"Villa", L""));
    EXPECT_TRUE(notices_.notices.empty()) << "no location: nothing made, nothing shown";

    // A folder that does not exist and a relative path are treated alike: no archive, and a notice
    // that names the location. That differs from an empty location, which passes without a word.
    for (const std::wstring& location : {platform::FromPath(home_.Root() / "missing"), std::wstring(L"relative/x")}) {
        notices_.Clear();
        record.backupLocation = location;
        AdminData().Write(record, admin);
        EXPECT_FALSE(ExportProjectArchive(L"Villa", L""));
        EXPECT_EQ(notices_.notices, (std::vector<Notice>{{L"CMainFrame", 16, false, location, false}}));
    }
    // Into the system backups folder: no "Gedaan!".
    notices_.Clear();
    // The destination is given by the caller, so the relative location still stored in the
    // administration data plays no part. Exporting to another folder does give a notice, as the
    // first test shows.
    ASSERT_TRUE(ExportProjectArchive(L"Villa", platform::FromPath(platform::SystemBackupsFolder())));
    EXPECT_TRUE(notices_.notices.empty());
}

} // namespace
