/*
 * Packs a small project folder into tar archives, lists and unpacks them, and compares the trees
 * on disk. The fixture builds the project afresh for each test, while MakeTar writes by hand the
 * archives that PackFolder would not produce, such as links or names with backslashes. Failures
 * are checked by error code and by what remains on disk: an old archive must survive, and neither
 * a partial target nor a temporary name may stay. The archive limits are shared by the whole
 * process, so the test that lowers them has to put them back.
 */
#include "platform/Archive.h"

#include "platform/FileSystem.h"
#include "platform/Process.h"
#include "support/TestHome.h"
#include "support/TestTar.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using platform::ArchiveError;
using testing_support::ReadBytes;
using testing_support::TempDir;
using testing_support::WriteBytes;
namespace fs = std::filesystem;

using testing_support::MakeTar;
using testing_support::TarEntry;

// Every file and folder below `root`, relative, with a file's content ("/" for folders).
std::map<std::string, std::string> Tree(const fs::path& root) {
    // Paths are kept relative with forward slashes, so trees under different roots compare equal.
    // Folders get an entry of their own, which makes a lost empty folder show up. A missing root
    // throws and fails the test.
    std::map<std::string, std::string> tree;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        std::string rel = entry.path().lexically_relative(root).generic_string();
        tree[rel] = entry.is_directory() ? "/" : ReadBytes(entry.path());
    }
    return tree;
}

// Looks at one level only and includes names with a leading dot, so temporary files left behind
// are seen. The names are sorted because a directory is read in no fixed order.
std::vector<std::string> NamesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Results go below "out", which the fixture does not create, so unpacking has to make the missing
// parent folders itself.
class Archive : public ::testing::Test {
protected:
    // The project holds what is easily lost on the way: an empty folder, nested folders, names
    // with spaces and UTF-8 letters, and binary content.
    void SetUp() override {
        source_ = dir_.Path() / "Proj";
        fs::create_directories(source_ / "sub" / "nested");
        fs::create_directories(source_ / "empty folder");
        WriteBytes(source_ / "AdminData.txt", "Backup Location:\n");
        WriteBytes(source_ / "Page 1.txt", "line 1\nline 2\n");
        WriteBytes(source_ / "Sch\xC3\xA9ma \xC3\xBC.txt", "utf-8 name");
        // The length of 10 must be given because the content begins with a zero byte, at which a
        // plain C string would end.
        WriteBytes(source_ / "sub" / "nested" / "deep.bin", std::string("\0\x01\xFF binary", 10));
    }

    fs::path Out(const std::string& name) const { return dir_.Path() / "out" / name; }

    TempDir dir_;
    fs::path source_;
    // These names are in the order a listing is expected to give them: sorted by byte, so capitals
    // come before small letters, and each folder before what it holds, without a trailing slash.
    const std::vector<std::string> projectNames_ = {"AdminData.txt",      "Page 1.txt", "Sch\xC3\xA9ma \xC3\xBC.txt",
                                                    "empty folder",       "sub",        "sub/nested",
                                                    "sub/nested/deep.bin"};
};

TEST_F(Archive, PackedFolderUnpacksToTheSameTree) {
    struct Case {
        const char* name;
        bool includeTop;
        bool strip;
        std::string below; // where the project's files land inside the target
    };
    // Stripping undoes the top folder that packing added, so the first two cases land directly in
    // the target. In the third the project ends up one level down, in "Proj".
    for (const Case& c : {Case{"entries only", false, false, ""}, Case{"with top folder, stripped", true, true, ""},
                          Case{"with top folder, kept", true, false, "Proj"}}) {
        SCOPED_TRACE(c.name);
        fs::path archive = dir_.Path() / (std::string(c.name) + ".tar.gz");
        ASSERT_TRUE(platform::PackFolder(source_, archive, c.includeTop).Ok());

        auto listing = platform::ListArchive(archive);
        ASSERT_TRUE(listing.result.Ok()) << listing.result.message;
        std::vector<std::string> expected;
        if (c.includeTop) {
            // The top folder is an entry of its own, ahead of its content.
            expected.push_back("Proj");
        }
        for (const std::string& n : projectNames_) {
            expected.push_back(c.includeTop ? "Proj/" + n : n);
        }
        EXPECT_EQ(listing.names, expected);

        fs::path target = Out(c.name);
        auto unpacked = platform::UnpackArchive(archive, target, c.strip);
        ASSERT_TRUE(unpacked.Ok()) << unpacked.message;
        EXPECT_EQ(Tree(target / c.below), Tree(source_));
        // Unpacking may work in a folder with a leading dot beside the target; after success none
        // may remain there.
        for (const std::string& name : NamesIn(target.parent_path())) {
            EXPECT_NE(name.front(), '.') << "temporary folder left: " << name;
        }
    }
}

TEST_F(Archive, ArchiveIsAGzipTarThatTarReads) {
    fs::path archive = dir_.Path() / "Proj.tar.gz";
    ASSERT_TRUE(platform::PackFolder(source_ / "", archive, true).Ok());
    // Every gzip file begins with these two bytes.
    EXPECT_EQ(ReadBytes(archive).substr(0, 2), "\x1F\x8B");
    platform::ProcessOptions options;
    options.captureStdout = true;
    // The system's tar reads the archive here, so an error shared by our own writer and reader
    // cannot hide. The test needs tar to be installed.
    auto listed = platform::RunProcess("tar", {"-tzf", archive.string()}, options);
    ASSERT_TRUE(listed.Succeeded()) << listed.message;
    EXPECT_NE(listed.output.find("Proj/sub/nested/deep.bin\n"), std::string::npos) << listed.output;
    EXPECT_NE(listed.output.find("Proj/Sch\xC3\xA9ma \xC3\xBC.txt\n"), std::string::npos) << listed.output;
}

TEST_F(Archive, LinksAndSpecialFilesAreNotStored) {
    fs::path outside = dir_.Path() / "outside";
    fs::create_directory(outside);
    WriteBytes(outside / "secret.txt", "not part of the project");
    fs::create_symlink(outside / "secret.txt", source_ / "file link");
    fs::create_directory_symlink(outside, source_ / "folder link");
    // A link to nothing must be skipped like the others and must not make the whole pack fail.
    fs::create_symlink(source_ / "missing", source_ / "dangling");
    // Opening a pipe for reading normally waits for a writer, so a packer that tried to read this
    // one would hang instead of failing.
    ASSERT_EQ(mkfifo((source_ / "pipe").c_str(), 0644), 0);

    fs::path archive = dir_.Path() / "Proj.tar.gz";
    ASSERT_TRUE(platform::PackFolder(source_, archive, false).Ok());
    // Neither the links nor what they point to may appear: the list is exactly that of the plain
    // project.
    EXPECT_EQ(platform::ListArchive(archive).names, projectNames_);
}

TEST_F(Archive, ArchiveInsideTheFolderDoesNotPackItself) {
    fs::path archive = source_ / "backup.tar.gz";
    // The archive is created inside the folder being read. The second call also finds the finished
    // archive of the first one there, and that must be left out as well.
    ASSERT_TRUE(platform::PackFolder(source_, archive, false).Ok());
    ASSERT_TRUE(platform::PackFolder(source_, archive, false).Ok()); // now over an existing one
    EXPECT_EQ(platform::ListArchive(archive).names, projectNames_);
}

TEST_F(Archive, FailedPackLeavesNoFileAndKeepsTheOldArchive) {
    fs::path archive = dir_.Path() / "Proj.tar.gz";
    WriteBytes(archive, "previous archive");
    // The old archive must keep its content when packing fails, so it may be replaced only once a
    // new one is complete.
    auto missing = platform::PackFolder(dir_.Path() / "no such project", archive, false);
    EXPECT_EQ(missing.error, ArchiveError::SourceMissing);
    EXPECT_EQ(ReadBytes(archive), "previous archive");

    // A missing destination folder is an error here and is not created.
    auto noFolder = platform::PackFolder(source_, dir_.Path() / "no such folder" / "Proj.tar.gz", false);
    EXPECT_EQ(noFolder.error, ArchiveError::CannotWrite);
    // The exact list shows that neither failure left a half-written file beside the archive.
    EXPECT_EQ(NamesIn(dir_.Path()), (std::vector<std::string>{"Proj", "Proj.tar.gz"}));
}

TEST_F(Archive, UnsafeEntriesFailTheWholeUnpack) {
    struct Case {
        const char* name;
        TarEntry bad;
        ArchiveError expected;
    };
    // Two kinds of refusal are told apart. UnsafeEntry is for a name that leads out of the target:
    // "a/../../evil.txt" goes one down and two up, and backslashes count as separators too.
    // RefusedEntry is for an entry type that is neither file nor folder, even a link that points
    // to a good file in the same archive.
    const std::vector<Case> cases = {
        {"absolute path", {"/tmp/evil.txt", '0', "x"}, ArchiveError::UnsafeEntry},
        {"parent folder", {"../evil.txt", '0', "x"}, ArchiveError::UnsafeEntry},
        {"parent folder further in", {"a/../../evil.txt", '0', "x"}, ArchiveError::UnsafeEntry},
        {"parent folder with backslashes", {"a\\..\\..\\evil.txt", '0', "x"}, ArchiveError::UnsafeEntry},
        {"symbolic link", {"link", '2', "", "/etc"}, ArchiveError::RefusedEntry},
        {"relative symbolic link", {"link", '2', "", "good.txt"}, ArchiveError::RefusedEntry},
        {"hard link", {"hard", '1', "", "good.txt"}, ArchiveError::RefusedEntry},
        {"character device", {"dev", '3'}, ArchiveError::RefusedEntry},
        {"named pipe", {"fifo", '6'}, ArchiveError::RefusedEntry},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir work;
        fs::path archive = work.Path() / "bad.tar.gz";
        // A good file first, so a partial unpack would show.
        WriteBytes(archive, MakeTar({{"good.txt", '0', "fine"}, c.bad, {"after.txt", '0', "late"}}));

        // Listing applies the same rules as unpacking and gives no names at all, although good.txt
        // comes before the bad entry.
        auto listing = platform::ListArchive(archive);
        EXPECT_EQ(listing.result.error, c.expected);
        EXPECT_EQ(listing.result.entry, c.bad.name);
        EXPECT_TRUE(listing.names.empty());

        auto result = platform::UnpackArchive(archive, work.Path() / "projects" / "Imported");
        EXPECT_EQ(result.error, c.expected) << result.message;
        EXPECT_EQ(result.entry, c.bad.name);
        EXPECT_FALSE(result.message.empty());
        // "projects" did not exist before the call. NamesIn would throw if it were missing, so
        // this also shows that the parent folder is created and stays, empty, after the failure.
        EXPECT_EQ(NamesIn(work.Path() / "projects"), std::vector<std::string>{}) << "nothing left behind";
        EXPECT_FALSE(fs::exists("/tmp/evil.txt"));
        EXPECT_FALSE(fs::exists(work.Path() / "evil.txt"));
    }
}

TEST_F(Archive, CompressionIsFoundFromTheContent) {
    // A plain tar under a .tar.gz name, with the "./" names and backslashes a
    // Windows tar writes, and a gzip archive under a name that says nothing.
    fs::path plain = dir_.Path() / "Windows.tar.gz";
    WriteBytes(
        plain,
        MakeTar(
            {{"./", '5'}, {"./AdminData.txt", '0', "admin"}, {"./Pages\\Page1.txt", '0', "page"}, {"Pages/", '5'}}));
    auto listing = platform::ListArchive(plain);
    // The entry "./" disappears, and "./Pages\Page1.txt" becomes "Pages/Page1.txt". The order is
    // that of the archive, so the file comes before its folder.
    EXPECT_EQ(listing.names, (std::vector<std::string>{"AdminData.txt", "Pages/Page1.txt", "Pages"}));
    // Page1.txt arrives before the entry for Pages, so its folder is made on demand, and the later
    // folder entry must accept that it already exists.
    ASSERT_TRUE(platform::UnpackArchive(plain, Out("plain")).Ok());
    EXPECT_EQ(Tree(Out("plain")), (std::map<std::string, std::string>{
                                      {"AdminData.txt", "admin"}, {"Pages", "/"}, {"Pages/Page1.txt", "page"}}));

    fs::path gzip = dir_.Path() / "backup.bin";
    ASSERT_TRUE(platform::PackFolder(source_, gzip, false).Ok());
    ASSERT_TRUE(platform::UnpackArchive(gzip, Out("gzip")).Ok());
    EXPECT_EQ(Tree(Out("gzip")), Tree(source_));
}

TEST_F(Archive, TargetMustBeMissingOrEmpty) {
    fs::path archive = dir_.Path() / "Proj.tar.gz";
    ASSERT_TRUE(platform::PackFolder(source_, archive, false).Ok());

    fs::path full = Out("full");
    fs::create_directories(full);
    WriteBytes(full / "mine.txt", "keep me");
    // A target with content is refused before anything in it changes; an empty folder, as below,
    // is used as if it were missing.
    EXPECT_EQ(platform::UnpackArchive(archive, full).error, ArchiveError::TargetExists);
    EXPECT_EQ(Tree(full), (std::map<std::string, std::string>{{"mine.txt", "keep me"}}));

    fs::path empty = Out("empty");
    fs::create_directories(empty);
    ASSERT_TRUE(platform::UnpackArchive(archive, empty).Ok());
    EXPECT_EQ(Tree(empty), Tree(source_));
    EXPECT_EQ(NamesIn(Out("")), (std::vector<std::string>{"empty", "full"}));
}

TEST_F(Archive, DamagedOrMissingArchivesAreReported) {
    fs::path good = dir_.Path() / "good.tar.gz";
    WriteBytes(source_ / "big.bin", std::string(300000, '\x5A'));
    ASSERT_TRUE(platform::PackFolder(source_, good, false).Ok());
    std::string bytes = ReadBytes(good);

    struct Case {
        const char* name;
        std::string content;
        ArchiveError expected;
    };
    // All three can be opened but hold no complete archive, which gives BadArchive. In the last
    // one the data starts well and breaks off in the middle, and still no target may appear.
    for (const Case& c : {Case{"not an archive", "just some text, not a tar file at all", ArchiveError::BadArchive},
                          Case{"empty file", "", ArchiveError::BadArchive},
                          Case{"cut in half", bytes.substr(0, bytes.size() / 2), ArchiveError::BadArchive}}) {
        SCOPED_TRACE(c.name);
        fs::path archive = dir_.Path() / "damaged.tar.gz";
        WriteBytes(archive, c.content);
        auto result = platform::UnpackArchive(archive, Out("damaged"));
        EXPECT_EQ(result.error, c.expected) << result.message;
        EXPECT_FALSE(fs::exists(Out("damaged")));
    }
    // CannotRead is for a path that gives no data at all, whether it is missing or is a folder.
    EXPECT_EQ(platform::UnpackArchive(dir_.Path() / "missing.tar.gz", Out("x")).error, ArchiveError::CannotRead);
    EXPECT_EQ(platform::ListArchive(dir_.Path() / "missing.tar.gz").result.error, ArchiveError::CannotRead);
    EXPECT_EQ(platform::ListArchive(dir_.Path()).result.error, ArchiveError::CannotRead) << "a folder";
}

TEST_F(Archive, StrippingNeedsOneTopFolder) {
    fs::path archive = dir_.Path() / "two.tar";
    WriteBytes(archive, MakeTar({{"One/", '5'}, {"One/a.txt", '0', "a"}, {"Two/b.txt", '0', "b"}}));
    // The first entry sets "One" as the folder to strip. "Two/b.txt" lies outside it, so it is the
    // entry reported, and One/a.txt is not kept either.
    auto result = platform::UnpackArchive(archive, Out("Imported"), true);
    EXPECT_EQ(result.error, ArchiveError::UnsafeEntry);
    EXPECT_EQ(result.entry, "Two/b.txt");
    EXPECT_FALSE(fs::exists(Out("Imported")));

    fs::path loose = dir_.Path() / "loose.tar";
    WriteBytes(loose, MakeTar({{"a.txt", '0', "a"}}));
    // A file at the top level has no folder that could be stripped from its name.
    EXPECT_EQ(platform::UnpackArchive(loose, Out("Imported"), true).error, ArchiveError::UnsafeEntry);
}

} // namespace

namespace {

TEST_F(Archive, HiddenWorkFilesAreNeverPacked) {
    // Work names are a dot, the owner's name, then ".tmp-" or ".unpack-" and six characters;
    // ".staged-commit" is a fixed name. A leading dot alone is not enough to be left out, as
    // ".hidden but mine" shows.
    WriteBytes(source_ / ".Page 1.txt.tmp-AbC123", "half written");
    WriteBytes(source_ / ".staged-commit", "journal");
    fs::create_directories(source_ / ".Kopie.unpack-Zz9Zz9");
    WriteBytes(source_ / ".hidden but mine", "kept");
    const fs::path archive = dir_.Path() / "p.tar.gz";
    ASSERT_TRUE(platform::PackFolder(source_, archive, false).Ok());
    auto listing = platform::ListArchive(archive);
    ASSERT_TRUE(listing.result.Ok());
    std::vector<std::string> expected = projectNames_;
    expected.insert(expected.begin(), ".hidden but mine");
    // Both lists are sorted so that the test does not depend on where the extra dot file is
    // listed.
    std::sort(listing.names.begin(), listing.names.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(listing.names, expected);
}

TEST_F(Archive, HiddenWorkFilesOfAnArchiveAreNotUnpacked) {
    const fs::path archive = dir_.Path() / "work.tar";
    // An archive may come from elsewhere with work files in it. The unpack still succeeds and
    // skips them, including inner.txt, whose own name is ordinary but whose folder is a work
    // folder.
    WriteBytes(archive, MakeTar({{"Verdeelkast_A.txt", '0', "page"},
                                 {".staged-commit", '0', "journal"},
                                 {".Verdeelkast_A.txt.tmp-AbC123", '0', "other page"},
                                 {".Kopie.unpack-Zz9Zz9/", '5'},
                                 {".Kopie.unpack-Zz9Zz9/inner.txt", '0', "left over"},
                                 {".hidden but mine", '0', "kept"}}));
    ASSERT_TRUE(platform::UnpackArchive(archive, Out("t")).Ok());
    EXPECT_EQ(Tree(Out("t")),
              (std::map<std::string, std::string>{{".hidden but mine", "kept"}, {"Verdeelkast_A.txt", "page"}}));
}

TEST_F(Archive, TooManyEntriesOrBytesFailTheUnpackAndLeaveNothing) {
    // The limits are 100 bytes and 2 entries. "many" breaks only the second, with 3 entries of one
    // byte each, and "big" only the first, with one entry of 101 bytes.
    platform::testing_hooks::SetArchiveLimits(100, 2);
    const fs::path many = dir_.Path() / "many.tar";
    WriteBytes(many, MakeTar({{"a", '0', "1"}, {"b", '0', "2"}, {"c", '0', "3"}}));
    const fs::path big = dir_.Path() / "big.tar";
    WriteBytes(big, MakeTar({{"a", '0', std::string(101, 'x')}}));
    for (const fs::path& archive : {many, big}) {
        EXPECT_EQ(platform::UnpackArchive(archive, Out("t")).error, ArchiveError::TooLarge);
        EXPECT_EQ(platform::ListArchive(archive).result.error, ArchiveError::TooLarge);
        EXPECT_FALSE(fs::exists(Out("t")));
        // The parent folder may or may not have been created by then; if it is there, it must be
        // empty.
        if (fs::exists(Out("t").parent_path())) {
            EXPECT_TRUE(fs::is_empty(Out("t").parent_path()));
        }
    }
    // Zeros end the small limits, as the unpack of "many" below shows. Left in place, they would
    // make later tests in the same process fail.
    platform::testing_hooks::SetArchiveLimits(0, 0);
    EXPECT_TRUE(platform::UnpackArchive(many, Out("t")).Ok());
}

TEST(WorkNames, OnlyTheProgramsOwnWorkFilesAreHidden) {
    EXPECT_TRUE(platform::IsHiddenWorkName(".staged-commit"));
    EXPECT_TRUE(platform::IsHiddenWorkName(".Page.txt.tmp-AbC123"));
    EXPECT_TRUE(platform::IsHiddenWorkName(".Kopie.unpack-AbC123"));
    // The owner is what stands between the leading dot and the ".unpack-" part.
    EXPECT_EQ(platform::WorkNameOwner(".QuorvantelixTemp_X.unpack-AbC123"), "QuorvantelixTemp_X");
    // Near misses: no dot, no owner between dot and mark, or five or seven characters at the end
    // instead of six.
    for (const char* name : {"Page.txt", ".tmp-AbC123", "..tmp-AbC123", ".Page.txt.tmp-AbC12", ".x.unpack-AbC1234",
                             "Kopie.unpack-AbC123"}) {
        EXPECT_FALSE(platform::IsHiddenWorkName(name)) << name;
    }
}

} // namespace
