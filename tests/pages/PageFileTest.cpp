/*
 * Checks the file handling that page kinds share: how a page gets its path, who may use it, and
 * how it is read, written, renamed, copied and deleted. A PageFile holds the path, the file name
 * prefix and the name used in error notices; a reader or writer is made from it for one pass over
 * the file. The reader moves forward through the lines, and the writer gathers its lines and
 * replaces the file at Commit. Most failures are told by a false result together with a notice, so
 * many tests compare the whole list of notices.
 */
#include "pages/PageFile.h"

#include "platform/NamedLock.h"
#include "project/ProjectLock.h"
#include "project/ProjectPaths.h"
#include "project/ProjectTestFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The open project is Woning, and its fixture also collects the notices the tests compare.
class PageFileTest : public ::testing::Test {
protected:
    // A box page's file, as another page kind sees the same mechanics.
    PageFile BoxFile(const std::wstring& page = L"A") {
        // The first text is the prefix of the file name, the second the name that appears in error
        // notices. SetPage sets the path and creates no file, so page A points at
        // Verdeelkast_A.txt whether or not it exists.
        PageFile file(L"Verdeelkast_", L"BoxData");
        EXPECT_TRUE(file.SetPage(L"Woning", page));
        return file;
    }

    std::vector<Notice> Notices() const { return project.notices.notices; }

    OpenProjectFixture project;
};

} // namespace

TEST_F(PageFileTest, PathsAreDirectChildrenOfTheProjectFolderNamedByPrefixAndPage) {
    PageFile file(L"Situatieschema_", L"SituatieSchemaData");
    // PagePathIn works out a path without changing the object; SetPage, further down, stores it.
    EXPECT_EQ(file.PagePathIn(L"Woning", L"Gelijkvloers_Keuken"),
              project.Folder() / "Situatieschema_Gelijkvloers_Keuken.txt");
    // Takes a complete file name, so no prefix and no extension are added.
    EXPECT_EQ(PageFile::FilePathIn(L"Woning", L"AccessoryTemp.txt"), project.Folder() / "AccessoryTemp.txt");

    // The project and page together must not give a path, because the file would have no proper
    // name or would not lie directly in a project's folder.
    struct Refused {
        const char* why;
        std::wstring project;
        std::wstring page;
    };
    for (const Refused& c : std::vector<Refused>{{"empty page", L"Woning", L""},
                                                 {"a folder in the page", L"Woning", L"a/b"},
                                                 {"a backslash in the page", L"Woning", L"a\\b"},
                                                 {"a parent folder", L"Woning", L".."},
                                                 {"a control character", L"Woning", L"a\nb"},
                                                 {"a dot that makes ..txt", L"Woning", L"x."},
                                                 {"no project", L"", L"A"},
                                                 {"the projects folder", L".", L"A"},
                                                 {"a project outside", L"../Other", L"A"}}) {
        EXPECT_FALSE(file.PagePathIn(c.project, c.page)) << c.why;
        // A new object for this case, so an empty path shows that the refused name was not stored.
        PageFile named(L"Situatieschema_", L"SituatieSchemaData");
        EXPECT_FALSE(named.SetPage(c.project, c.page)) << c.why;
        EXPECT_TRUE(named.Path().empty()) << c.why;
    }
}

TEST_F(PageFileTest, ThePageNameComesFromTheFileNameOnly) {
    struct Case {
        const char* what;
        std::wstring project;
        std::wstring file;
        std::wstring name;
    };
    // The prefix is taken off once and at the start of the file name. With the prefix twice, the
    // second one belongs to the page's name. A file without the prefix gives its whole name
    // without the extension.
    for (const Case& c : std::vector<Case>{
             {"a page", L"Woning", L"Situatieschema_Gelijkvloers.txt", L"Gelijkvloers"},
             {"an underscore inside", L"Woning", L"Situatieschema_Gelijkvloers_Keuken.txt", L"Gelijkvloers_Keuken"},
             {"the prefix in the project's name", L"Situatieschema_Oud", L"Situatieschema_Zolder.txt", L"Zolder"},
             {"the prefix twice", L"Woning", L"Situatieschema_Situatieschema_A.txt", L"Situatieschema_A"},
             {"the temporary page", L"Woning", L"AccessoryTemp.txt", L"AccessoryTemp"},
         }) {
        PageFile file(L"Situatieschema_", L"SituatieSchemaData");
        ASSERT_TRUE(file.SetFile(c.project, c.file)) << c.what;
        EXPECT_EQ(file.PageName(), c.name) << c.what;
    }
    // Without a path there is no file name to take a page name from, and the result is empty.
    EXPECT_EQ(PageFile(L"Situatieschema_", L"SituatieSchemaData").PageName(), L"");
}

// A page file's lock is its project's: busy while another holder has the
// project, taken for the call while nobody has it, and already held, with no
// lock file taken, while this instance holds the project, however the file's
// folder is written.
TEST_F(PageFileTest, APageFilesLockIsItsProjectsLock) {
    // A lock with the project's name but outside this instance's own project lock, so it acts as a
    // second holder.
    platform::NamedLock other(ProjectLockName(L"Woning"));
    std::int32_t taken = 0;
    // Counts how often a lock is about to be taken. The hook refers to a local variable, so it has
    // to be removed before the test ends.
    platform::testing_hooks::SetBeforeLockHook([&] { ++taken; });
    PageFile file = BoxFile();
    {
        ASSERT_TRUE(other.TryLock());
        // The failed attempt is made by the constructor, which also reports it. Unlocking the
        // other holder afterwards does not turn this lock into a held one.
        PageFileLock lock(file);
        EXPECT_FALSE(lock.IsHeld()) << "another holder has the project";
        other.Unlock();
    }
    EXPECT_EQ(Notices(), std::vector<Notice>{FileErrorMessage(L"BoxData", 2)});
    {
        // Set back to 0 because the steps before went through the same hook.
        taken = 0;
        PageFileLock lock(file);
        EXPECT_TRUE(lock.IsHeld());
        EXPECT_EQ(taken, 1) << "taken for the call";
        EXPECT_FALSE(other.TryLock()) << "the project is busy meanwhile";
    }
    // The lock object has left its scope, and that alone must have freed the project.
    EXPECT_TRUE(other.TryLock()) << "and free once the call is over";
    other.Unlock();
    {
        ProjectLock elsewhere(L"Huis");
        ASSERT_TRUE(elsewhere.TryLock());
        // Taking the lock on Huis ran through the hook too, so the count starts again after it.
        taken = 0;
        PageFileLock lock(file);
        EXPECT_TRUE(lock.IsHeld());
        EXPECT_EQ(taken, 1) << "another project's lock does not cover the page";
    }
    {
        ProjectLock open(L"Woning");
        ASSERT_TRUE(open.TryLock());
        PageFile sameFolder = BoxFile(L"B");
        // The same folder written with a "." in it. Comparing the paths as plain text would miss
        // the open project and try for a lock it already holds.
        sameFolder.RestorePath(project.Folder() / "." / "Verdeelkast_B.txt");
        taken = 0;
        PageFileLock lock(file);
        PageFileLock second(file);
        PageFileLock otherPage(sameFolder);
        EXPECT_TRUE(lock.IsHeld() && second.IsHeld() && otherPage.IsHeld());
        EXPECT_EQ(taken, 0) << "the open project's lock serves every page of it";
        EXPECT_FALSE(other.TryLock());
    }
    platform::testing_hooks::SetBeforeLockHook(nullptr);
    // Still the one notice from the first block: the later locks were obtained without an error.
    EXPECT_EQ(Notices(), std::vector<Notice>{FileErrorMessage(L"BoxData", 2)});
}

TEST_F(PageFileTest, SectionsAreFoundForwardAndJoinedUpToAnEmptyLine) {
    PageFile file = BoxFile();
    // Four header lines, an empty line, then sections. A title counts when the search reaches it,
    // and the line below it is skipped unread as the underline, even when it looks like another
    // title.
    project.Write("Verdeelkast_A.txt", "Id:      A\r\n"
                                       "Lokaal:      Kelder: links\r\n"
                                       "Kort:  x\r\n"
                                       "zonder dubbele punt\r\n"
                                       "\r\n"
                                       "Eerste\r\n"
                                       "Tweede\r\n" // the underline, never examined
                                       "a;b;\r\n"
                                       "c;\r\n"
                                       "\r\n"
                                       "d;\r\n"
                                       "Tweede\r\n"
                                       "======\r\n"
                                       "e;\r\n"
                                       "Derde\r\n"
                                       "=====");
    PageFileReader reader(file);
    ASSERT_TRUE(reader.Ok());
    EXPECT_FALSE(reader.IsEmpty());
    EXPECT_EQ(reader.ReadHeaderValue(), L"A");
    // Only the first ':' and the six characters after it are skipped.
    EXPECT_EQ(reader.ReadHeaderValue(), L"Kelder: links");
    EXPECT_EQ(reader.ReadHeaderValue(), L"");
    // A line without ':' loses its first six characters.
    EXPECT_EQ(reader.ReadHeaderValue(), L" dubbele punt");
    ASSERT_TRUE(reader.ReadLine());
    EXPECT_EQ(reader.Line(), L"");
    // Puts back the line just read, so the next ReadLine returns the same empty line again.
    reader.UnreadLine();
    ASSERT_TRUE(reader.ReadLine());
    EXPECT_EQ(reader.Line(), L"");

    std::wstring text = L"kept";
    // The section's lines are joined without anything between them and appended to the text
    // already there, so "kept" stays in front. The empty line after "c;" ends the section.
    ASSERT_TRUE(reader.ReadSection(L"Eerste", text));
    EXPECT_EQ(text, L"kepta;b;c;");
    // "Tweede" stood as the first section's underline: the search finds the next one.
    text.clear();
    // The search goes on behind the first section, passes over "d;" and stops at the second
    // "Tweede", the one with an underline of its own.
    ASSERT_TRUE(reader.ReadSection(L"Tweede", text));
    // An empty line or the end of the file ends a section, a title does not. "Derde" and its
    // underline are therefore taken as content, and the last line counts although it has no line
    // end.
    EXPECT_EQ(text, L"e;Derde=====");
    // Nothing is found behind the position reached, nor past the end.
    text.clear();
    EXPECT_FALSE(reader.ReadSection(L"Eerste", text));
    // At the end of the file a header value is empty, and no notice is given.
    EXPECT_EQ(reader.ReadHeaderValue(), L"");
    EXPECT_TRUE(Notices().empty());
}

TEST_F(PageFileTest, ATitleAtTheEndOfTheFileHasAnEmptySection) {
    PageFile file = BoxFile();
    // Neither an underline nor content follows. The title alone is enough for a found section,
    // which keeps an empty section apart from a missing one.
    project.Write("Verdeelkast_A.txt", "Eerste\r\n");
    PageFileReader reader(file);
    std::wstring text;
    EXPECT_TRUE(reader.ReadSection(L"Eerste", text));
    EXPECT_EQ(text, L"");
}

TEST_F(PageFileTest, MissingAndEmptyFilesAreEmptyButAFirstEmptyLineIsContent) {
    PageFile file = BoxFile();
    // A new reader is made for each check, since the file changes in between.
    EXPECT_TRUE(PageFileReader(file).IsEmpty());
    project.Write("Verdeelkast_A.txt", "");
    EXPECT_TRUE(PageFileReader(file).IsEmpty());
    project.Write("Verdeelkast_A.txt", "\r\n");
    EXPECT_FALSE(PageFileReader(file).IsEmpty());
    EXPECT_TRUE(PageFileReader(file).Ok());

    // A folder in the file's place cannot be opened; with the damage checks it is damage.
    std::filesystem::remove(project.Folder() / "Verdeelkast_A.txt");
    std::filesystem::create_directory(project.Folder() / "Verdeelkast_A.txt");
    // The same obstacle is reported as code 2 here and, with the damage checks, as code 3 with the
    // file name.
    EXPECT_FALSE(PageFileReader(file).Ok());
    EXPECT_FALSE(PageFileReader(file, PageFileChecks::Damage).Ok());
    EXPECT_EQ(Notices(), (std::vector<Notice>{FileErrorMessage(L"BoxData", 2),
                                              FileErrorMessage(L"BoxData", 3, L"Verdeelkast_A.txt")}));
}

TEST_F(PageFileTest, AFileBeyondTheStoredLimitIsRefusedUnreadWithOrWithoutTheChecks) {
    PageFile file = BoxFile();
    // Sparse: making it costs nothing, and reading it whole would take all memory.
    project.Write("Verdeelkast_A.txt", "Id:      A\r\n");
    // One byte over the limit, the smallest size that must be refused.
    std::filesystem::resize_file(project.Folder() / "Verdeelkast_A.txt", platform::kMaxStoredFileBytes + 1);
    EXPECT_FALSE(PageFileReader(file).Ok());
    EXPECT_FALSE(PageFileReader(file, PageFileChecks::Damage).Ok());
    const Notice readError = FileErrorMessage(L"BoxData", 3, L"Verdeelkast_A.txt");
    EXPECT_EQ(Notices(), (std::vector<Notice>{readError, readError}));
}

TEST_F(PageFileTest, RecordsAreReadUntilNothingIsLeftAndADamagedOneEndsTheRead) {
    PageFile file = BoxFile();
    // There is no file for this page. The records come from the texts passed in, and the reader
    // supplies the loop and the error notice.
    PageFileReader reader(file);
    std::vector<std::wstring> fields;
    std::wstring_view field;
    // Reads one field and moves the rest past its semicolon. Without a semicolon it leaves the
    // rest as it was, and that lack of progress is how ReadRecords recognises a damaged record.
    auto take = [&](std::wstring_view& rest) {
        const std::size_t end = rest.find(L';');
        field = end == std::wstring_view::npos ? std::wstring_view() : rest.substr(0, end);
        rest.remove_prefix(end == std::wstring_view::npos ? 0 : end + 1);
    };
    // The field is a view into the text being read, so it is copied when it is kept.
    auto keep = [&] { fields.emplace_back(field); };
    // The steps leave "b;;c;", then ";c;", then "c;", then nothing. The empty field between b and
    // c is a record too, since reading it used up a semicolon.
    EXPECT_TRUE(reader.ReadRecords(L"a;b;;c;", take, keep));
    EXPECT_EQ(fields, (std::vector<std::wstring>{L"a", L"b", L"", L"c"}));
    EXPECT_TRUE(Notices().empty());

    // What the stalled read left is not kept.
    fields.clear();
    // After "a;" the rest is "b", which does not get shorter. Without the check for progress the
    // loop would not end.
    EXPECT_FALSE(reader.ReadRecords(L"a;b", take, keep));
    EXPECT_EQ(fields, std::vector<std::wstring>{L"a"});
    EXPECT_EQ(Notices(), std::vector<Notice>{FileErrorMessage(L"BoxData", 3, L"Verdeelkast_A.txt")});
}

TEST_F(PageFileTest, WritesSectionsAndHeaderLinesAtomically) {
    PageFile file = BoxFile();
    project.Write("Verdeelkast_A.txt", "old\r\n");
    PageFileWriter writer(file);
    writer.WriteHeaderLine(L"Id:", L"A");
    // The line break in the value is written as a space. Otherwise the header would gain a line,
    // and the values read by position after it would shift.
    writer.WriteHeaderLine(L"Lokaal:", L"Kelder\nlinks");
    writer.WriteLine({});
    // The \n in the text marks the ends of the lines; in the file they become \r\n.
    writer.WriteSection(L"Schakelaars", L"a;\nb;\n");
    // Empty text still counts as one empty line, and the two closing ones follow, so three stand
    // under the title. WriteEmptySection writes just the two.
    writer.WriteSection(L"Leeg", L"");
    writer.WriteEmptySection(L"Nieuw");
    // Nothing reaches the file before the commit.
    EXPECT_EQ(project.Read("Verdeelkast_A.txt"), "old\r\n");
    ASSERT_TRUE(writer.Commit());
    // The underline is as long as its title: 11 signs for Schakelaars, 4 for Leeg.
    EXPECT_EQ(project.Read("Verdeelkast_A.txt"), "Id:      A\r\n"
                                                 "Lokaal:      Kelder links\r\n"
                                                 "\r\n"
                                                 "Schakelaars\r\n"
                                                 "===========\r\n"
                                                 "a;\r\n"
                                                 "b;\r\n"
                                                 "\r\n"
                                                 "\r\n"
                                                 "Leeg\r\n"
                                                 "====\r\n"
                                                 "\r\n"
                                                 "\r\n"
                                                 "\r\n"
                                                 "Nieuw\r\n"
                                                 "=====\r\n"
                                                 "\r\n"
                                                 "\r\n");
    EXPECT_TRUE(Notices().empty());
}

TEST_F(PageFileTest, AFailedCommitReportsTheWriteErrorAndKeepsWhatWasThere) {
    PageFile file = BoxFile();
    // A folder that is not empty cannot be replaced by the new file.
    std::filesystem::create_directories(project.Folder() / "Verdeelkast_A.txt" / "inside");
    PageFileWriter writer(file);
    writer.WriteLine(L"new");
    EXPECT_FALSE(writer.Commit());
    // The failed commit must leave what stood at the path, here the folder with its content.
    EXPECT_TRUE(std::filesystem::is_directory(project.Folder() / "Verdeelkast_A.txt" / "inside"));
    EXPECT_EQ(Notices(), std::vector<Notice>{FileErrorMessage(L"BoxData", 4)});

    // A project folder that is gone takes no file either.
    project.notices.Clear();
    PageFile gone = BoxFile();
    std::filesystem::remove_all(project.Folder());
    PageFileWriter lost(gone);
    // Nothing was written, yet the commit still has a file to create, and without its folder that
    // fails.
    EXPECT_FALSE(lost.Commit());
    EXPECT_EQ(Notices(), std::vector<Notice>{FileErrorMessage(L"BoxData", 4)});
}

TEST_F(PageFileTest, RenamingRefusesAnExistingTargetAndKeepsThePathOnFailure) {
    PageFile file = BoxFile(L"A");
    project.Write("Verdeelkast_A.txt", "a");
    project.Write("Verdeelkast_B.txt", "b");

    // The target is checked before anything moves, so both files keep their content and the object
    // keeps its path.
    EXPECT_FALSE(file.RenamePageFile(L"B"));
    EXPECT_EQ(file.Path(), project.Folder() / "Verdeelkast_A.txt");
    EXPECT_EQ(project.Read("Verdeelkast_A.txt"), "a");
    EXPECT_EQ(project.Read("Verdeelkast_B.txt"), "b");
    // This name would lead out of the project folder. It is reported as a file error, while the
    // taken name above gives a message the user can act on.
    EXPECT_FALSE(file.RenamePageFile(L"../C"));
    EXPECT_EQ(file.Path(), project.Folder() / "Verdeelkast_A.txt");
    // A taken name is the user's to change, not a file error that ends the program.
    EXPECT_EQ(Notices(), (std::vector<Notice>{Message(L"", 5), FileErrorMessage(L"BoxData", 4)}));

    project.notices.Clear();
    ASSERT_TRUE(file.RenamePageFile(L"C"));
    // The path follows the file once the move has succeeded, and the page's name changes with it
    // because it is taken from the path.
    EXPECT_EQ(file.Path(), project.Folder() / "Verdeelkast_C.txt");
    EXPECT_EQ(file.PageName(), L"C");
    EXPECT_EQ(project.Read("Verdeelkast_C.txt"), "a");
    EXPECT_FALSE(project.Exists("Verdeelkast_A.txt"));

    // A page whose file is gone cannot move: it keeps its path.
    std::filesystem::remove(project.Folder() / "Verdeelkast_C.txt");
    EXPECT_FALSE(file.RenamePageFile(L"D"));
    EXPECT_EQ(file.PageName(), L"C");
    EXPECT_EQ(Notices(), std::vector<Notice>{FileErrorMessage(L"BoxData", 4)});
}

TEST_F(PageFileTest, ANameTakenUnderAnotherCaseIsTakenAndTheOwnCaseMayChange) {
    PageFile file = BoxFile(L"A");
    project.Write("Verdeelkast_A.txt", "a");
    project.Write("Verdeelkast_B.txt", "b");

    // The names differ in case alone. A plain test for an existing file would find no
    // Verdeelkast_b.txt on a file system that tells cases apart, so the comparison has to ignore
    // case.
    EXPECT_FALSE(file.RenamePageFile(L"b"));
    EXPECT_EQ(file.Path(), project.Folder() / "Verdeelkast_A.txt");
    EXPECT_FALSE(project.Exists("Verdeelkast_b.txt"));
    EXPECT_EQ(Notices(), std::vector<Notice>{Message(L"", 5)});

    project.notices.Clear();
    // Ignoring case, the new name equals the page's own. The page's own file must not count as the
    // one that takes the name.
    ASSERT_TRUE(file.RenamePageFile(L"a"));
    EXPECT_EQ(project.Read("Verdeelkast_a.txt"), "a");
    EXPECT_EQ(project.Read("Verdeelkast_B.txt"), "b");
    EXPECT_TRUE(Notices().empty());
}

TEST_F(PageFileTest, CopyingRefusesAnExistingTargetAndDeletingIgnoresItsResult) {
    project.Write("Verdeelkast_A.txt", "a");
    project.Write("Verdeelkast_B.txt", "b");
    // No page is set. The copy and delete calls below take page names and work in the open
    // project's folder.
    PageFile file(L"Verdeelkast_", L"BoxData");

    ASSERT_TRUE(file.CopyPageFile(L"A", L"C"));
    // After a copy the object stands for the new page, not for the source.
    EXPECT_EQ(file.Path(), project.Folder() / "Verdeelkast_C.txt");
    EXPECT_EQ(project.Read("Verdeelkast_C.txt"), "a");
    EXPECT_TRUE(Notices().empty());

    EXPECT_FALSE(file.CopyPageFile(L"A", L"B"));
    // The path goes to the target even when the copy is refused, so it now names the existing page
    // B. The content of B is untouched.
    EXPECT_EQ(file.Path(), project.Folder() / "Verdeelkast_B.txt");
    EXPECT_EQ(project.Read("Verdeelkast_B.txt"), "b");
    EXPECT_FALSE(file.CopyPageFile(L"Missing", L"D"));
    EXPECT_FALSE(project.Exists("Verdeelkast_D.txt"));
    // A taken target and a missing source give the same file error. Unlike a rename, a copy has no
    // separate message for a taken name.
    EXPECT_EQ(Notices(), (std::vector<Notice>{FileErrorMessage(L"BoxData", 5), FileErrorMessage(L"BoxData", 5)}));

    project.notices.Clear();
    file.DeletePageFile(L"C");
    file.DeletePageFile(L"Missing");
    // A name that leads out of the folder deletes nothing and is passed over without a notice,
    // like the missing page before it.
    file.DeletePageFile(L"../Woning");
    // Takes the complete file name, where DeletePageFile adds the prefix and the extension itself.
    file.DeleteProjectFile(L"Verdeelkast_B.txt");
    EXPECT_FALSE(project.Exists("Verdeelkast_C.txt"));
    EXPECT_FALSE(project.Exists("Verdeelkast_B.txt"));
    EXPECT_TRUE(project.Exists("Verdeelkast_A.txt"));
    EXPECT_TRUE(Notices().empty());
}
