/*
 * Exercises the file system and data folder helpers against real files, mostly inside a temporary
 * folder that each test makes for itself. The tests pin down Windows-like behaviour on a POSIX
 * system: names match without regard to case, listings follow Windows order, and a rename never
 * replaces its target. Others check that copying and deleting stay inside the given folder and
 * that write times keep their nanoseconds. The last test changes environment variables, which the
 * whole process shares, so it puts them back before it ends.
 */
#include "platform/FileSystem.h"

#include "platform/AppFolders.h"
#include "platform/Text.h"
#include "support/TestHome.h"

#include <cstdlib>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace platform;
using testing_support::ReadBytes;
using testing_support::TempDir;
using testing_support::WriteBytes;

TEST(FileSystem, NameCheckRefusesSeparatorsDotsAndControls) {
    // The name with an embedded null is built with an explicit length of 3, because the literal
    // alone would end at the null and hold just "a".
    struct Case {
        std::wstring name;
        bool valid;
    } cases[] = {
        {L"Woning Peeters", true}, {L"Café-2", true},   {L"a.b", true},   {L"", false},      {L"a/b", false},
        {L"a\\b", false},          {L"..", false},      {L"x..y", false}, {L"a\tb", false},  {L"a\nb", false},
        {std::wstring(L"a\0b", 3), false},              {L"\x7F", false}, {L".hidden", true},
    };
    for (const auto& c : cases) {
        // The size is printed on failure since a wide string, possibly with control characters,
        // does not print readably to this stream.
        EXPECT_EQ(IsValidFileName(c.name), c.valid) << c.name.size();
    }
    EXPECT_FALSE(IsValidFileName(L".")) << "names the folder itself";
}

TEST(FileSystem, WildcardsIgnoreCase) {
    EXPECT_TRUE(MatchesWildcard(L"Situatieschema_Gelijkvloers.txt", L"situatieschema_*.TXT"));
    EXPECT_TRUE(MatchesWildcard(L"a.txt", L"*"));
    EXPECT_TRUE(MatchesWildcard(L"ab", L"a?"));
    EXPECT_FALSE(MatchesWildcard(L"Grondplan_KabelTrace_x.txt", L"Grondplan_KabelTrace_*.bmp"));
    // A question mark stands for exactly one character and the whole name must match, so the "c"
    // left over makes this fail.
    EXPECT_FALSE(MatchesWildcard(L"abc", L"a?"));
}

TEST(FileSystem, ListingIsSortedWithoutRegardToCaseThenByCodeUnit) {
    // Windows lists a folder in the order of its index: every name in upper case, then by code
    // unit. So "_" (after "Z") follows the letters, and "å" (as "Å", U+00C5) comes before "×" (U+00D7).
    TempDir dir;
    // "b.txt" and "B.txt" must be two separate files here, so the test needs a case-sensitive file
    // system.
    for (const char* name : {"b.txt", "B.txt", "a.txt", "_x.txt", "C.txt", "é.txt", "×.txt", "å.txt"}) {
        WriteBytes(dir.Path() / name, "x");
    }
    CreateFolder(dir.Path() / "Amap");
    std::vector<std::wstring> names;
    for (const auto& e : ListFolder(dir.Path())) {
        names.push_back(e.name);
    }
    // Compared in upper case, "A.TXT" precedes "AMAP" because "." (0x2E) is below "M" (0x4D).
    // "B.txt" and "b.txt" tie that way, and the code units of the names as written decide: "B"
    // (0x42) before "b" (0x62).
    EXPECT_EQ(names, (std::vector<std::wstring>{L"a.txt", L"Amap", L"B.txt", L"b.txt", L"C.txt", L"_x.txt", L"å.txt",
                                                L"é.txt", L"×.txt"}));
    // The names first differ after "K", where "E" (0x45) sorts before "_" (0x5F). Comparing in
    // lower case would reverse the result, as "e" is 0x65.
    EXPECT_TRUE(FolderOrderLess(L"Grondplan_Kelder.txt", L"Grondplan_K_1.txt"));
    auto txt = ListFolder(dir.Path(), L"?.TXT");
    // Of the nine entries, "Amap" lacks the extension and "_x.txt" has two characters before the
    // dot. "é.txt" counts although its first letter takes two bytes in UTF-8, so the pattern works
    // on characters, not bytes.
    EXPECT_EQ(txt.size(), 7u);
    // A missing folder gives the same empty list as an empty one, so a caller cannot tell them
    // apart by the listing.
    EXPECT_TRUE(ListFolder(dir.Path() / "missing").empty());
}

TEST(FileSystem, ExistsAnswersAsACaseInsensitiveFolder) {
    TempDir dir;
    CreateFolder(dir.Path() / "Projects" / "Woning");
    WriteBytes(dir.Path() / "Projects" / "Woning" / "ProjectData.log", "x");
    EXPECT_TRUE(ExistsNoCase(dir.Path() / "projects" / "WONING" / "projectdata.LOG"));
    // Each part of the path comes back in its spelling on disk, not just the last one.
    EXPECT_EQ(ResolveNoCase(dir.Path() / "projects" / "woning" / "projectdata.log"),
              dir.Path() / "Projects" / "Woning" / "ProjectData.log");
    EXPECT_FALSE(ExistsNoCase(dir.Path() / "Projects" / "Other"));
}

TEST(FileSystem, RenameRefusesAnExistingTarget) {
    TempDir dir;
    WriteBytes(dir.Path() / "a", "A");
    WriteBytes(dir.Path() / "b", "B");
    // POSIX rename would silently replace "b" here. The later rename of "a" to "c" also shows that
    // the refusal left the source in place.
    EXPECT_FALSE(RenameNoReplace(dir.Path() / "a", dir.Path() / "b"));
    EXPECT_EQ(ReadBytes(dir.Path() / "b"), "B");
    EXPECT_TRUE(RenameNoReplace(dir.Path() / "a", dir.Path() / "c"));
    EXPECT_EQ(ReadBytes(dir.Path() / "c"), "A");
    CreateFolder(dir.Path() / "d1");
    CreateFolder(dir.Path() / "d2");
    // Both folders are empty, the case in which POSIX rename would let one directory replace
    // another.
    EXPECT_FALSE(RenameNoReplace(dir.Path() / "d1", dir.Path() / "d2"));
}

TEST(FileSystem, RenameRefusesATargetThatExistsInAnotherCase) {
    TempDir dir;
    WriteBytes(dir.Path() / "Page", "page");
    WriteBytes(dir.Path() / "other", "other");
    EXPECT_FALSE(RenameNoReplace(dir.Path() / "other", dir.Path() / "PAGE"));
    EXPECT_EQ(ReadBytes(dir.Path() / "other"), "other");
    // This looks for the exact spelling, so it shows that no second file was created beside
    // "Page".
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "PAGE"));
    // Changing only the case of a name is a rename of the name itself.
    EXPECT_TRUE(RenameNoReplace(dir.Path() / "Page", dir.Path() / "PAGE"));
    EXPECT_EQ(ReadBytes(dir.Path() / "PAGE"), "page");
    CreateFolder(dir.Path() / "Woning");
    CreateFolder(dir.Path() / "Loods");
    EXPECT_FALSE(RenameNoReplace(dir.Path() / "Loods", dir.Path() / "woning"));
}

TEST(FileSystem, CopyAndDeleteNeverFollowALinkOutOfTheFolder) {
    TempDir dir;
    auto outside = dir.Path() / "outside";
    CreateFolder(outside);
    WriteBytes(outside / "secret.txt", "keep me");
    auto project = dir.Path() / "project";
    CreateFolder(project / "sub");
    WriteBytes(project / "page.txt", "page");
    WriteBytes(project / "sub" / "deep.txt", "deep");
    std::filesystem::create_symlink(outside, project / "link-to-folder");
    std::filesystem::create_symlink(outside / "secret.txt", project / "link-to-file.txt");

    ASSERT_TRUE(CopyFolder(project, dir.Path() / "copy"));
    EXPECT_EQ(ReadBytes(dir.Path() / "copy" / "page.txt"), "page");
    EXPECT_EQ(ReadBytes(dir.Path() / "copy" / "sub" / "deep.txt"), "deep");
    // symlink_status looks at the link itself. A plain exists would follow it, and a copied link
    // with a missing target would pass as absent.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(dir.Path() / "copy" / "link-to-folder")));
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(dir.Path() / "copy" / "link-to-file.txt")));
    EXPECT_FALSE(CopyFolder(project, dir.Path() / "copy")) << "an existing target is refused";

    ASSERT_TRUE(DeleteFolder(project));
    EXPECT_FALSE(std::filesystem::exists(project));
    // Deleting the project removes its links as entries, and what they point at keeps its content.
    EXPECT_EQ(ReadBytes(outside / "secret.txt"), "keep me");
}

TEST(FileSystem, CopyIntoItselfIsRefused) {
    TempDir dir;
    auto project = dir.Path() / "project";
    CreateFolder(project / "sub");
    WriteBytes(project / "page.txt", "page");
    EXPECT_FALSE(CopyFolder(project, project / "copy"));
    // The ".." cancels the first "sub", so this names project/sub/copy, and the check has to see
    // through such detours.
    EXPECT_FALSE(CopyFolder(project, project / "sub" / ".." / "sub" / "copy"));
    // The refusal must come before the target is created, or a failed call would leave an empty
    // folder inside the project.
    EXPECT_FALSE(std::filesystem::exists(project / "copy"));
    EXPECT_FALSE(std::filesystem::exists(project / "sub" / "copy"));
    // "project copy" begins with the text "project" but lies beside it, so a test on the bare
    // string prefix would wrongly refuse it.
    EXPECT_TRUE(CopyFolder(project, dir.Path() / "project copy")) << "a sibling whose name starts alike is fine";
    EXPECT_EQ(ReadBytes(dir.Path() / "project copy" / "page.txt"), "page");
}

TEST(FileSystem, StampSeesChangesWithinOneSecond) {
    TempDir dir;
    auto file = dir.Path() / "config.cfg";
    EXPECT_FALSE(StampOf(file).exists);
    WriteBytes(file, "one");
    auto first = StampOf(file);
    // The content grows from 3 to 5 bytes, so the stamps differ even if both writes get the same
    // time.
    WriteBytes(file, "three");
    EXPECT_NE(StampOf(file), first) << "size or nanoseconds differ";
}

TEST(FileSystem, ListingGivesEachEntryItsStampsTime) {
    // A file, a folder, and links to either: a link has the time of what it points at, as StampOf reads it.
    TempDir dir;
    WriteBytes(dir.Path() / "page.txt", "page");
    CreateFolder(dir.Path() / "folder");
    std::filesystem::create_symlink(dir.Path() / "page.txt", dir.Path() / "link-to-file.txt");
    std::filesystem::create_symlink(dir.Path() / "folder", dir.Path() / "link-to-folder");
    const struct {
        const char* name;
        timespec time;
    } cases[] = {
        {"page.txt", {1'600'000'000, 123'456'789}},
        {"folder", {1'500'000'000, 1}},
    };
    for (const auto& c : cases) {
        // utimensat takes the access time first and the modification time second; the second is
        // the one compared below.
        const timespec times[2] = {c.time, c.time};
        ASSERT_EQ(::utimensat(AT_FDCWD, (dir.Path() / c.name).c_str(), times, 0), 0) << c.name;
    }
    const std::vector<FolderEntry> entries = ListFolder(dir.Path());
    ASSERT_EQ(entries.size(), 4u);
    for (const FolderEntry& entry : entries) {
        const FileStamp stamp = StampOf(dir.Path() / ToPath(entry.name));
        ASSERT_TRUE(stamp.exists);
        EXPECT_EQ(entry.writeTime, stamp.seconds * kNanosecondsPerSecond + stamp.nanoseconds) << ToUtf8(entry.name);
    }
    // Sorted order is folder, link-to-file.txt, link-to-folder, page.txt, hence indexes 0 and 3.
    // The loop compares two readings that could share an error, so these lines check against the
    // times set above. The single nanosecond would vanish if the value ever passed through a
    // double.
    EXPECT_EQ(entries[0].writeTime, 1'500'000'000 * kNanosecondsPerSecond + 1) << "folder";
    EXPECT_EQ(entries[3].writeTime, 1'600'000'000 * kNanosecondsPerSecond + 123'456'789) << "page.txt";
}

TEST(FileSystem, ListingGivesAnEntryWhoseNameIsNoUtf8ItsOwnTime) {
    // No path made from the name as read reaches the file, and the listing's
    // own look at it still gives its time.
    TempDir dir;
    // The byte 0xFF never occurs in valid UTF-8, so converting this name to wide characters and
    // back cannot restore it.
    const std::filesystem::path raw = dir.Path() / std::string("\xff.txt");
    WriteBytes(raw, "page");
    const timespec times[2] = {{1'700'000'000, 42}, {1'700'000'000, 42}};
    ASSERT_EQ(::utimensat(AT_FDCWD, raw.c_str(), times, 0), 0);
    const std::vector<FolderEntry> entries = ListFolder(dir.Path());
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_FALSE(StampOf(dir.Path() / ToPath(entries[0].name)).exists);
    EXPECT_EQ(entries[0].writeTime, 1'700'000'000 * kNanosecondsPerSecond + 42);
}

TEST(AppFolders, HomeVariableMovesTheDataRoot) {
    testing_support::TestHome home;
    EXPECT_EQ(DataRoot(), home.Root());
    EXPECT_EQ(ProjectsFolder(), home.Root() / "Projects");
    EXPECT_EQ(ConfigFolder(), home.Root() / "config");
    ASSERT_TRUE(EnsureDataFolders());
    EXPECT_TRUE(IsFolder(LocksFolder()));

    // The values are copied because later setenv calls may invalidate the pointers from getenv.
    // All three variables must be set here, as a string cannot be built from a null pointer.
    std::string saved = std::getenv("QUORVANTELIX_HOME");
    std::string savedHome = std::getenv("HOME");
    std::string savedXdg = std::getenv("XDG_DATA_HOME");
    unsetenv("QUORVANTELIX_HOME");
    setenv("XDG_DATA_HOME", "/data/xdg", 1);
    EXPECT_EQ(DataRoot(), Path("/data/xdg/Quorvantelix"));
    // A relative XDG_DATA_HOME is ignored, and the root falls back to .local/share under HOME.
    setenv("XDG_DATA_HOME", "relative", 1);
    setenv("HOME", "/home/someone", 1);
    EXPECT_EQ(DataRoot(), Path("/home/someone/.local/share/Quorvantelix"));
    // The checks above use EXPECT, which carries on after a failure, so this restoring is still
    // reached and later tests see the old values.
    setenv("QUORVANTELIX_HOME", saved.c_str(), 1);
    setenv("HOME", savedHome.c_str(), 1);
    setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
}
