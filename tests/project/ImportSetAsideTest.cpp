/*
 * Checks the temporary folders that project imports work with, on real files in a test home. Names
 * come first: the one an old project is set aside under, how the owner is read back from it, and
 * how a fresh temporary folder avoids it. The cleaning of leftovers follows, where a held lock or
 * an occupied name decides what happens to a folder. Last come whole imports, from a packed
 * archive to the project's final contents, with checks on what must be gone and what must be
 * untouched.
 */
#include "project/ProjectArchives.h"
#include "project/ProjectFolders.h"

#include "platform/AppFolders.h"
#include "platform/Archive.h"
#include "platform/NamedLock.h"
#include "project/UserNotices.h"
#include "support/TestHome.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <utility>

namespace {

namespace fs = std::filesystem;
using testing_support::ReadBytes;
using testing_support::WriteBytes;

class ImportSetAside : public ::testing::Test {
protected:
    // Members are built before the constructor body runs, so home_ already exists when the data
    // folders are made.
    ImportSetAside() { platform::EnsureDataFolders(); }
    fs::path Project(const std::string& name, const std::string& page) {
        const fs::path folder = home_.Projects() / name;
        fs::create_directories(folder);
        WriteBytes(folder / "Verdeelkast_Kast.txt", page);
        return folder;
    }

    testing_support::TestHome home_;
    NoticeRecorder notices_;
};

TEST_F(ImportSetAside, TheNamesOfASetAsideProject) {
    EXPECT_EQ(ImportAsideName(L"Villa"), L"QuorvantelixTemp_Villa_Replaced");
    EXPECT_EQ(ImportAsideOwner(L"QuorvantelixTemp_Villa_Replaced"), L"Villa");
    // Each name breaks one part of the pattern: no ending, no project name between the two parts,
    // no prefix, and a prefix that is not at the start. An empty owner means the name is not a
    // set-aside one.
    for (const wchar_t* other : {L"QuorvantelixTemp_Villa", L"QuorvantelixTemp__Replaced", L"Villa_Replaced",
                                 L"Mijn QuorvantelixTemp_Villa_Replaced"}) {
        EXPECT_EQ(ImportAsideOwner(other), L"") << platform::ToPath(other);
    }
}

// The folder a project is built in before it takes its name never reads as a
// set-aside project's, which the start-up would put back as that project.
TEST_F(ImportSetAside, AProjectInTheMakingIsNeverBuiltUnderASetAsideName) {
    const std::optional<TempProjectFolder> plain = HoldFreshTempFolder(L"Villa");
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->name, L"QuorvantelixTemp_Villa");
    // The first result is still in scope here, so its hold lasts and the same request has to move
    // on to a numbered name.
    const std::optional<TempProjectFolder> taken = HoldFreshTempFolder(L"Villa");
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->name, L"QuorvantelixTemp_Villa_2") << "the first is held";
    // Prefixing this project name alone would give exactly the name Villa is set aside under. The
    // number is added even though no such folder exists, and with it the owner reads as empty.
    const std::optional<TempProjectFolder> aside = HoldFreshTempFolder(L"Villa_Replaced");
    ASSERT_TRUE(aside);
    EXPECT_EQ(aside->name, L"QuorvantelixTemp_Villa_Replaced_2");
    EXPECT_EQ(ImportAsideOwner(aside->name), L"");
}

// An import stopped between setting the old project aside and putting the new
// one in place leaves the user's only copy under a temporary name: cleaning
// must put it back, not delete it.
TEST_F(ImportSetAside, CleaningPutsBackAProjectWhoseNameIsFreeAndRemovesTheRest) {
    Project("QuorvantelixTemp_Villa_Replaced", "the only copy");
    Project("QuorvantelixTemp_Huis_Replaced", "already replaced");
    Project("Huis", "imported");
    Project("QuorvantelixTemp_Kot_Replaced", "import still running");
    // The lock's name is "project-" followed by the folder name. While it is held, cleaning leaves
    // the folder where it is, although the name Kot is free.
    platform::NamedLock importer(L"project-QuorvantelixTemp_Kot_Replaced");
    ASSERT_TRUE(importer.TryLock());

    DeleteTempProjectFolders();

    EXPECT_EQ(ReadBytes(home_.Projects() / "Villa" / "Verdeelkast_Kast.txt"), "the only copy");
    EXPECT_FALSE(fs::exists(home_.Projects() / "QuorvantelixTemp_Villa_Replaced"));
    EXPECT_FALSE(fs::exists(home_.Projects() / "QuorvantelixTemp_Huis_Replaced"));
    EXPECT_EQ(ReadBytes(home_.Projects() / "Huis" / "Verdeelkast_Kast.txt"), "imported");
    EXPECT_TRUE(fs::exists(home_.Projects() / "QuorvantelixTemp_Kot_Replaced"));
    EXPECT_FALSE(fs::exists(home_.Projects() / "Kot"));
}

TEST_F(ImportSetAside, AReplacingImportLeavesNoTemporaryFolderAndNothingOfTheOldProject) {
    const fs::path source = Project("Bron", "new page");
    const fs::path archives = home_.Root() / "archives";
    fs::create_directories(archives);
    ASSERT_TRUE(platform::PackFolder(source, archives / "Bron.tar.gz", false).Ok());
    Project("Villa", "old page");
    // This file has no counterpart in the archive, so it would survive if the import merged into
    // the old folder instead of replacing it.
    WriteBytes(home_.Projects() / "Villa" / "Oud.txt", "old only");

    ASSERT_EQ(ImportArchiveAsProject(archives / "Bron.tar.gz", L"Villa"), ImportOutcome::Imported);

    EXPECT_EQ(ReadBytes(home_.Projects() / "Villa" / "Verdeelkast_Kast.txt"), "new page");
    EXPECT_FALSE(fs::exists(home_.Projects() / "Villa" / "Oud.txt"));
    for (const auto& entry : fs::directory_iterator(home_.Projects())) {
        // rfind with position 0 matches at the very start or not at all, so any result but 0 means
        // the prefix is absent.
        EXPECT_NE(entry.path().filename().string().rfind("QuorvantelixTemp_", 0), 0u) << entry.path();
        EXPECT_NE(entry.path().filename().string().front(), '.') << entry.path();
    }
}

// The import unpacks under a name of its own; a file or a link the user keeps
// under that name, or a folder another maker left there, is not the import's
// to remove: it stays as it was, and the import takes the next free name.
TEST_F(ImportSetAside, AnImportRemovesNothingUnderTheNameItWouldUnpackUnder) {
    const fs::path source = Project("Bron", "new page");
    const fs::path archives = home_.Root() / "archives";
    fs::create_directories(archives);
    ASSERT_TRUE(platform::PackFolder(source, archives / "Bron.tar.gz", false).Ok());
    const fs::path outside = home_.Root() / "outside";
    fs::create_directories(outside);
    WriteBytes(outside / "keep.txt", "outside");
    const fs::path temp = home_.Projects() / "QuorvantelixTemp_Villa";
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"a file", [&] { WriteBytes(temp, "a file of the user's"); }},
        {"a link to a folder elsewhere", [&] { fs::create_directory_symlink(outside, temp); }},
        {"a folder of an interrupted import",
         [&] {
             fs::create_directories(temp);
             WriteBytes(temp / "Verdeelkast_Kast.txt", "half unpacked");
         }},
    };
    for (const auto& [name, arrange] : cases) {
        SCOPED_TRACE(name);
        arrange();
        // symlink_status looks at the link itself. Following it would report a directory and hide
        // a link that had been swapped for a real folder.
        const auto before = fs::symlink_status(temp).type();
        EXPECT_EQ(ImportArchiveAsProject(archives / "Bron.tar.gz", L"Villa"), ImportOutcome::Imported);
        EXPECT_EQ(ReadBytes(home_.Projects() / "Villa" / "Verdeelkast_Kast.txt"), "new page");
        EXPECT_EQ(fs::symlink_status(temp).type(), before);
        if (before == fs::file_type::directory) {
            EXPECT_EQ(ReadBytes(temp / "Verdeelkast_Kast.txt"), "half unpacked");
        }
        EXPECT_FALSE(fs::exists(home_.Projects() / "QuorvantelixTemp_Villa_2")) << "the name it took is left";
        EXPECT_EQ(ReadBytes(outside / "keep.txt"), "outside");
        // remove_all deletes a link without entering its target, so the next case starts with both
        // names free and the outside folder intact. The check after the loop covers this clean-up
        // too.
        fs::remove_all(temp);
        fs::remove_all(home_.Projects() / "Villa");
    }
    EXPECT_EQ(ReadBytes(outside / "keep.txt"), "outside");
}

} // namespace
