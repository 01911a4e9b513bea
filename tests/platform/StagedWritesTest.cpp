/*
 * Exercises a staged commit, in which writes, removals and moves inside one folder are held back
 * until Commit and then land together. The fixture prepares a folder in its old state and the
 * contents it should have after a full save. To imitate a crash, a test forks a child whose commit
 * hook exits at a chosen step; the parent waits for it, calls Recover on the folder and compares
 * everything in it with the expected map. The stage must exist before the file calls it is to
 * catch, since those calls are not handed the stage.
 */
#include "platform/TextFile.h"

#include "platform/StagedFileOps.h"

#include "support/TestHome.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>

namespace {

using testing_support::ReadBytes;
using testing_support::WriteBytes;

const std::vector<std::string> kFiles = {"Grondplan_A.txt", "Situatieschema_B.txt", "Verdeelkast_C.txt"};

// Takes in every entry, so comparing two results also catches a leftover journal, temporary or
// missing file. The map sorts by name, which makes the order of the directory listing irrelevant.
std::map<std::string, std::string> Contents(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        files[entry.path().filename().string()] = ReadBytes(entry.path());
    }
    return files;
}

// Writes the new text of every file in one staged commit.
bool SaveAll(const std::filesystem::path& folder, const std::string& text) {
    platform::StagedWrites stage(folder);
    for (const std::string& name : kFiles) {
        // The name goes into the bytes, as in "new Grondplan_A.txt", so two files swapped by the
        // commit would not compare equal. A failed write returns early and drops the stage
        // uncommitted.
        if (!platform::WriteFileBytes(folder / name, text + name)) {
            return false;
        }
    }
    return stage.Commit();
}

class StagedWritesTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const std::string& name : kFiles) {
            WriteBytes(dir.Path() / name, "old " + name);
        }
        oldState = Contents(dir.Path());
        // The expected new state comes from an uninterrupted save in a second folder, leaving the
        // first one in its old state for the test.
        ASSERT_TRUE(SaveAll(newDir.Path(), "new "));
        for (auto& [name, bytes] : Contents(newDir.Path())) {
            newState[name] = bytes;
        }
    }
    testing_support::TempDir dir;
    testing_support::TempDir newDir;
    std::map<std::string, std::string> oldState;
    std::map<std::string, std::string> newState;
};

TEST_F(StagedWritesTest, NothingReachesTheFilesBeforeCommitAndADroppedStageLeavesNoTrace) {
    {
        platform::StagedWrites stage(dir.Path());
        ASSERT_TRUE(stage.IsActive());
        platform::StagedWrites second(dir.Path());
        EXPECT_FALSE(second.IsActive()) << "one stage at a time";
        ASSERT_TRUE(platform::WriteFileBytes(dir.Path() / kFiles[0], "first"));
        // A second write to the same name must be accepted within one stage, while the real file
        // still shows the old bytes.
        ASSERT_TRUE(platform::WriteFileBytes(dir.Path() / kFiles[0], "second"));
        EXPECT_EQ(ReadBytes(dir.Path() / kFiles[0]), "old " + kFiles[0]);
    }
    EXPECT_EQ(Contents(dir.Path()), oldState) << "temporaries removed";

    // The block above has ended its stage, so the one inside SaveAll can become active.
    ASSERT_TRUE(SaveAll(dir.Path(), "new "));
    EXPECT_EQ(Contents(dir.Path()), newState) << "no journal or temporary left";
}

TEST_F(StagedWritesTest, AProcessKilledAnywhereInTheCommitLeavesTheOldOrTheNewStateWhole) {
    struct Case {
        int step;
        // The journal is the turning point: killed before it exists, the commit is undone; from
        // step 1 on, recovery completes it.
        bool expectNew;
    };
    // 0 after the temporaries, 1 after the journal, 2 + n after n renames.
    const Case cases[] = {{0, false}, {1, true}, {2, true}, {3, true}, {4, true}};
    for (const Case& c : cases) {
        // An earlier case may have left the new state, so each one starts again from the old
        // bytes.
        for (const std::string& name : kFiles) {
            WriteBytes(dir.Path() / name, "old " + name);
        }
        // The hook and the stage live only in the child's copy of memory. Its _exit runs no
        // destructors, so the stage cannot tidy up, just as in a real kill.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            platform::testing_hooks::SetStagedCommitHook([&](int step) {
                if (step == c.step) {
                    ::_exit(0);
                }
            });
            SaveAll(dir.Path(), "new ");
            ::_exit(3);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // Status 0 comes only from the hook. A commit that never reaches the step falls through to
        // _exit(3) and fails here.
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << c.step;
        platform::StagedWrites::Recover(dir.Path());
        EXPECT_EQ(Contents(dir.Path()), c.expectNew ? newState : oldState) << "killed at step " << c.step;
    }
}

TEST_F(StagedWritesTest, RemovalsAndMovesWaitForTheCommitAndSurviveADroppedStage) {
    const std::filesystem::path folder = dir.Path();
    EXPECT_FALSE(platform::StageRemoval(folder / kFiles[0])) << "no stage";
    {
        platform::StagedWrites stage(folder);
        ASSERT_TRUE(platform::StageRemoval(folder / kFiles[0]));
        ASSERT_TRUE(platform::StageMove(folder / kFiles[1], folder / "Situatieschema_D.txt"));
        EXPECT_FALSE(platform::StageRemoval(folder / "sub" / "x.txt")) << "another folder";
        EXPECT_EQ(Contents(folder), oldState) << "nothing before the commit";
    }
    EXPECT_EQ(Contents(folder), oldState) << "a dropped stage keeps the real files";

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Killed after the journal: the recovery finishes the removal and the move.
        platform::testing_hooks::SetStagedCommitHook([](int step) {
            if (step == 1) {
                ::_exit(0);
            }
        });
        platform::StagedWrites stage(folder);
        platform::StageRemoval(folder / kFiles[0]);
        platform::StageMove(folder / kFiles[1], folder / "Situatieschema_D.txt");
        // Writes to the destination of the move staged just before it. The written text must win
        // over the moved bytes.
        platform::WriteFileBytes(folder / "Situatieschema_D.txt", "new D");
        stage.Commit();
        ::_exit(3);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    platform::StagedWrites::Recover(folder);
    // The first file is removed, the second has left its old name, its new name holds "new D"
    // instead of the moved text, and the third was never staged.
    const std::map<std::string, std::string> expected{{"Situatieschema_D.txt", "new D"},
                                                      {kFiles[2], "old " + kFiles[2]}};
    EXPECT_EQ(Contents(folder), expected);
}

TEST_F(StagedWritesTest, AStagedMoveNeverReplacesAFileNorRunsTwiceOnRecovery) {
    const std::filesystem::path folder = dir.Path();
    {
        platform::StagedWrites stage(folder);
        EXPECT_FALSE(platform::StageMove(folder / kFiles[0], folder / kFiles[1])) << "a taken name";
        // Names are compared without regard to case, so this clashes with Verdeelkast_C.txt even
        // where the file system would keep both.
        EXPECT_FALSE(platform::StageMove(folder / kFiles[0], folder / "verdeelkast_c.TXT")) << "taken in another case";
        EXPECT_FALSE(platform::StageMove(folder / "Grondplan_X.txt", folder / "Grondplan_Y.txt")) << "no such file";
        // The only file this name clashes with is the one being moved, so a change of case is
        // allowed.
        EXPECT_TRUE(platform::StageMove(folder / kFiles[0], folder / "grondplan_a.txt")) << "its own case";
    }
    EXPECT_EQ(Contents(folder), oldState);

    // The file moves away and a new one takes its old name in the same
    // commit; killed before the journal goes, the recovery keeps both.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        platform::testing_hooks::SetStagedCommitHook([](int step) {
            if (step == 3) {
                ::_exit(0);
            }
        });
        platform::StagedWrites stage(folder);
        platform::StageMove(folder / kFiles[0], folder / "Grondplan_D.txt");
        platform::WriteFileBytes(folder / kFiles[0], "new A");
        stage.Commit();
        ::_exit(3);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    platform::StagedWrites::Recover(folder);
    std::map<std::string, std::string> expected = oldState;
    // Repeating the move during recovery would carry "new A" over to Grondplan_D.txt and lose the
    // old text.
    expected["Grondplan_D.txt"] = "old " + kFiles[0];
    expected[kFiles[0]] = "new A";
    EXPECT_EQ(Contents(folder), expected);
}

TEST_F(StagedWritesTest, WritesOutsideTheStagedFolderGoStraightToTheirFile) {
    platform::StagedWrites stage(dir.Path());
    std::filesystem::create_directories(dir.Path() / "sub");
    ASSERT_TRUE(platform::WriteFileBytes(dir.Path() / "sub" / "x.txt", "direct"));
    // Read while the stage is still open: a stage covers its own folder but not the folders below
    // it.
    EXPECT_EQ(ReadBytes(dir.Path() / "sub" / "x.txt"), "direct");
    stage.Discard();
}

TEST_F(StagedWritesTest, OnlyAJournalThisProgramWroteIsReplayed) {
    const std::filesystem::path folder = dir.Path();
    // A commit killed right after its journal: the journal this program writes.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        platform::testing_hooks::SetStagedCommitHook([](int step) {
            if (step == 1) {
                ::_exit(0);
            }
        });
        SaveAll(folder, "new ");
        ::_exit(3);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const std::filesystem::path journal = folder / platform::StagedWrites::kJournalName;
    const std::string own = ReadBytes(journal);
    // Offset just past the NUL that ends the marker; the first entry starts here, and its text up
    // to the next NUL is used as the temporary's name.
    const std::size_t entries = own.find('\0') + 1;
    const std::string firstTemp = own.substr(entries, own.find('\0', entries) - entries);

    struct Case {
        const char* what;
        std::string journal;
    } cases[] = {
        {"a journal of names only, as an archive could bring one",
         firstTemp + std::string(1, '\0') + kFiles[0] + std::string(1, '\0')},
        {"a flipped byte",
         [&] {
             std::string flipped = own;
             // Flips the lowest bit of one byte inside the first entry, leaving the journal's
             // length and marker as they were.
             flipped[entries + 2] ^= 0x01;
             return flipped;
         }()},
        {"its marker only", own.substr(0, entries)},
        {"empty", ""},
    };
    // Snapshot of the interrupted commit, including its temporaries and genuine journal, to
    // compare with after the refusals.
    const auto staged = Contents(folder);
    for (const Case& c : cases) {
        WriteBytes(journal, c.journal);
        // Taken after the altered journal is written, so a refused journal must itself stay in
        // place too.
        auto before = Contents(folder);
        const platform::StagedRecovery recovery = platform::StagedWrites::Recover(folder);
        EXPECT_TRUE(recovery.refused) << c.what;
        EXPECT_FALSE(recovery.why.empty()) << c.what;
        EXPECT_EQ(Contents(folder), before) << c.what << ": the folder is left as it is";
    }
    // With its own bytes back, the journal can only be finished if the refusals left the
    // temporaries alone.
    WriteBytes(journal, own);
    EXPECT_EQ(Contents(folder), staged);
    EXPECT_FALSE(platform::StagedWrites::Recover(folder).refused);
    EXPECT_EQ(Contents(folder), newState) << "its own journal is finished";
}

} // namespace
