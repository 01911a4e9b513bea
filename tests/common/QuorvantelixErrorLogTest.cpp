/*
 * Writes entries to the error log and compares the resulting file byte for byte, together with the
 * boxes shown and the number of times the main window was asked to close. The fixture fixes the
 * clock so that the date is predictable, and frame.projectName decides which folder receives the
 * log. A critical entry also asks the main window to close, a debug entry does not, and other
 * severities leave no trace. The later tests cover a log that cannot be opened, locked or written.
 */
#include "common/QuorvantelixErrorLog.h"

#include "CommonFixture.h"
#include "common/SupportAddress.h"
#include "platform/Cp1252.h"
#include "platform/NamedLock.h"

#include <filesystem>
#include <regex>

namespace {

using common_tests::CommonTest;
using testing_support::ReadBytes;
namespace fs = std::filesystem;

// 05/03/2024 14:07:09
std::tm FixedTime() {
    // std::tm counts months from 0 and years from 1900, so 2 is March and 124 is 2024. The
    // single-digit day, month, minute and second make the padding with zeros visible.
    std::tm t{};
    t.tm_mday = 5;
    t.tm_mon = 2;
    t.tm_year = 124;
    t.tm_hour = 14;
    t.tm_min = 7;
    t.tm_sec = 9;
    return t;
}

class ErrorLog : public CommonTest {
protected:
    // The clock hook outlives a test object, so the destructor must put the real clock back;
    // otherwise later tests in the same program would see the fixed time.
    ErrorLog() { testing_hooks::SetErrorLogClock(FixedTime); }
    ~ErrorLog() override { testing_hooks::SetErrorLogClock(nullptr); }

    fs::path ProjectsLog() const { return home.Projects() / "foutLog.txt"; }

    // The folder has to be made as well as named, because the log does not create a missing
    // project folder and would report that it cannot be opened.
    void OpenProject(const std::wstring& name) {
        fs::create_directories(home.Projects() / platform::ToPath(name));
        frame.projectName = name;
    }

    // The first line break ends the entry and the second makes the empty line after it.
    static std::string Entry(const std::string& severity, const std::string& message) {
        return "05/03/2024 14:07:09      " + severity + ": " + message + "\r\n\r\n";
    }
};

// The severity must match the critical word of the current language exactly, including case and
// spaces: "Critical " and "critical" are ignored. "Debug" is the same in all languages. An unknown
// code counts as English, so "nl" accepts "Critical" and refuses "Kritisch".
TEST_F(ErrorLog, OnlyTheCriticalWordOfTheLanguageAndDebugAreRecorded) {
    struct Case {
        const wchar_t* language;
        const wchar_t* severity;
        bool recorded;
        bool closes;
    } cases[] = {
        {L"NL", L"Kritisch", true, true},
        {L"NL", L"Critical", false, false},
        {L"NL", L"Critique", false, false},
        {L"NL", L"Debug", true, false},
        {L"NL", L"Waarschuwing", false, false},
        {L"FR", L"Critique", true, true},
        {L"FR", L"Kritisch", false, false},
        {L"FR", L"Critical", false, false},
        {L"FR", L"Debug", true, false},
        {L"FR", L"Avertissement", false, false},
        {L"EN", L"Critical", true, true},
        {L"EN", L"Kritisch", false, false},
        {L"EN", L"critical", false, false},
        {L"EN", L"Debug", true, false},
        {L"EN", L"Warning", false, false},
        {L"EN", L"debug", false, false},
        {L"EN", L"", false, false},
        {L"EN", L"Critical ", false, false},
        {L"", L"Critical", true, true},
        {L"nl", L"Critical", true, true},
        {L"nl", L"Kritisch", false, false},
    };
    for (const auto& c : cases) {
        // Entries are appended, so without removing the file a recorded case would leak into the
        // next one, and so would the close count.
        fs::remove(ProjectsLog());
        frame.closeCount = 0;
        SetLanguage(c.language);
        QuorvantelixErrorLog::Write(L"message", c.severity);
        std::string expected = c.recorded ? Entry(platform::EncodeCp1252(c.severity), "message") : "";
        EXPECT_EQ(fs::exists(ProjectsLog()), c.recorded)
            << testing::PrintToString(c.language) << " " << testing::PrintToString(c.severity);
        // For an unrecorded case the file is absent and ReadBytes is expected to give an empty
        // string.
        EXPECT_EQ(ReadBytes(ProjectsLog()), expected);
        EXPECT_EQ(frame.closeCount, c.closes ? 1 : 0)
            << testing::PrintToString(c.language) << " " << testing::PrintToString(c.severity);
        EXPECT_TRUE(ui.shown.empty());
    }
}

TEST_F(ErrorLog, AnEntryIsTheDateSixSpacesTheSeverityTheMessageAndAnEmptyLine) {
    SetLanguage(L"NL");
    QuorvantelixErrorLog::Write(L"Config: Kan config bestand niet openen.", L"Kritisch");
    EXPECT_EQ(ReadBytes(ProjectsLog()),
              "05/03/2024 14:07:09      Kritisch: Config: Kan config bestand niet openen.\r\n\r\n");
}

TEST_F(ErrorLog, TheRealClockGivesTwoDigitDayMonthAndTime) {
    // Passing nullptr switches the log back to the real clock after the fixture's constructor
    // fixed it.
    testing_hooks::SetErrorLogClock(nullptr);
    QuorvantelixErrorLog::Write(L"now", L"Debug");
    // regex_match must cover the whole file, so the pattern also proves that exactly one entry was
    // written.
    std::regex entry(R"(\d\d/\d\d/\d{4} \d\d:\d\d:\d\d      Debug: now\r\n\r\n)");
    EXPECT_TRUE(std::regex_match(ReadBytes(ProjectsLog()), entry)) << ReadBytes(ProjectsLog());
}

// A lone line feed becomes a carriage return and line feed. Percent signs come through untouched,
// so the message is not used as a format, and the accented letter is stored as the single CP1252
// byte E8.
TEST_F(ErrorLog, MessagesAreWrittenUnchangedAndEntriesSeparatedByOneEmptyLine) {
    QuorvantelixErrorLog::Write(L"line one\nline two", L"Debug");
    QuorvantelixErrorLog::Write(L"100% %s %d %n chaudière", L"Debug");
    EXPECT_EQ(ReadBytes(ProjectsLog()),
              Entry("Debug", "line one\r\nline two") + Entry("Debug", "100% %s %d %n chaudi\xE8re"));
}

// A pair that is already complete must not gain a second carriage return, which a plain
// replacement of every line feed would cause.
TEST_F(ErrorLog, ACrLfInsideAMessageIsOneLineBreak) {
    QuorvantelixErrorLog::Write(L"line one\r\nline two", L"Debug");
    EXPECT_EQ(ReadBytes(ProjectsLog()), Entry("Debug", "line one\r\nline two"));
}

// The path is worked out anew for each entry: closing the project sends the next one back to the
// projects folder, where it is appended after "before".
TEST_F(ErrorLog, TheEntryGoesToTheOpenProjectsFolderOrElseTheProjectsFolder) {
    fs::path alphaLog = home.Projects() / "Alpha" / "foutLog.txt";
    EXPECT_EQ(QuorvantelixErrorLog::CurrentPath(), ProjectsLog());
    QuorvantelixErrorLog::Write(L"before", L"Debug");
    OpenProject(L"Alpha");
    EXPECT_EQ(QuorvantelixErrorLog::CurrentPath(), alphaLog);
    QuorvantelixErrorLog::Write(L"during", L"Debug");
    frame.projectName.clear();
    QuorvantelixErrorLog::Write(L"after", L"Debug");
    EXPECT_EQ(ReadBytes(ProjectsLog()), Entry("Debug", "before") + Entry("Debug", "after"));
    EXPECT_EQ(ReadBytes(alphaLog), Entry("Debug", "during"));
}

TEST_F(ErrorLog, WithoutAMainWindowTheProjectsFolderIsUsedAndNothingIsClosed) {
    // The null receiver replaces the fixture's window until the end of the test. There is then no
    // project name to ask for and nobody to close, but the entry is still written.
    platform::ScopedReceiver<platform::MainFrameMessages> none(nullptr);
    SetLanguage(L"EN");
    QuorvantelixErrorLog::Write(L"no window", L"Critical");
    EXPECT_EQ(ReadBytes(ProjectsLog()), Entry("Critical", "no window"));
    EXPECT_EQ(frame.closeCount, 0);
}

TEST_F(ErrorLog, TheProductWordStandsForNoProject) {
    // The folder does exist, so the result depends on the name alone and not on a missing folder.
    OpenProject(L"Quorvantelix");
    EXPECT_EQ(QuorvantelixErrorLog::CurrentPath(), ProjectsLog());
}

TEST_F(ErrorLog, ALogThatCannotBeOpenedIsReportedAndClosesOnlyAfterACriticalEntry) {
    // Set directly, not through OpenProject, which would create the folder and let the log open.
    frame.projectName = L"Missing"; // its folder does not exist
    std::wstring cannotOpen =
        L"Kan de Error Log niet openen. Gelieve Quorvantelix Technical Services te contacteren voor hulp: " +
        SupportAddress();
    SetLanguage(L"NL");
    QuorvantelixErrorLog::Write(L"debug entry", L"Debug");
    ASSERT_EQ(ui.Messages(), std::vector<std::wstring>{cannotOpen});
    EXPECT_EQ(frame.closeCount, 0) << "a debug entry never ends the program";

    ui.shown.clear();
    QuorvantelixErrorLog::Write(L"critical entry", L"Kritisch");
    ASSERT_EQ(ui.Messages(), std::vector<std::wstring>{cannotOpen}) << "one box, no loop back into the log";
    EXPECT_EQ(frame.closeCount, 1);
    // A failed open has no fallback: the folder is not created and the entry does not go to the
    // projects folder instead.
    EXPECT_FALSE(fs::exists(home.Projects() / "Missing"));
    EXPECT_FALSE(fs::exists(ProjectsLog()));
}

TEST_F(ErrorLog, ALogHeldByAnotherWriterIsTriedAgainThenReported) {
    SetLanguage(L"EN");
    // Taking the lock under the log's own name imitates a second writer. The name is derived from
    // the path, so both sides must use the same path to meet on one lock.
    platform::NamedLock other(QuorvantelixErrorLog::LockNameOf(ProjectsLog()));
    ASSERT_TRUE(other.TryLock());
    QuorvantelixErrorLog::Write(L"while held", L"Debug");
    EXPECT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(frame.closeCount, 0);
    EXPECT_FALSE(fs::exists(ProjectsLog()));

    other.Unlock();
    ui.shown.clear();
    QuorvantelixErrorLog::Write(L"released", L"Debug");
    EXPECT_TRUE(ui.shown.empty());
    // The file holds just the second entry: what was written while the lock was held is dropped,
    // not kept for later.
    EXPECT_EQ(ReadBytes(ProjectsLog()), Entry("Debug", "released"));
}

TEST_F(ErrorLog, ACriticalEntryWrittenWhileClosingDoesNotAskForTheCloseAgain) {
    SetLanguage(L"EN");
    // This callback runs while the first close is in progress, as a failing save would. The nested
    // entry must be recorded without asking for another close, or the two would call each other
    // without end.
    frame.onClose = [] { QuorvantelixErrorLog::Write(L"save failed", L"Critical"); };
    QuorvantelixErrorLog::Write(L"first", L"Critical");
    EXPECT_EQ(frame.closeCount, 1);
    EXPECT_EQ(ReadBytes(ProjectsLog()), Entry("Critical", "first") + Entry("Critical", "save failed"));
    // Removing the callback leaves a plain close, which shows that the guard is lifted once the
    // first close has finished.
    frame.onClose = nullptr;
    QuorvantelixErrorLog::Write(L"later", L"Critical");
    EXPECT_EQ(frame.closeCount, 2) << "a later entry closes again";
}

// Writers to two projects must not block each other, so the lock name has to vary with the path of
// the log.
TEST_F(ErrorLog, DifferentLogsHaveDifferentLocks) {
    EXPECT_NE(QuorvantelixErrorLog::LockNameOf(ProjectsLog()),
              QuorvantelixErrorLog::LockNameOf(home.Projects() / "Alpha" / "foutLog.txt"));
}

TEST_F(ErrorLog, AWriteErrorShowsTheWriteFailureOnceAndIsNotLogged) {
    // /dev/full is a Linux device that opens normally and fails on writing with "no space left".
    // It reaches the write failure, which a missing folder cannot do.
    if (!fs::exists("/dev/full")) {
        GTEST_SKIP() << "needs /dev/full";
    }
    OpenProject(L"Full");
    // The link has the log's file name, so the log opens the device without knowing it.
    fs::create_symlink("/dev/full", home.Projects() / "Full" / "foutLog.txt");
    SetLanguage(L"EN");
    std::wstring writeFailed =
        L"Failed to write the file. Please contact Quorvantelix Technical Services for assistance: " + SupportAddress();

    QuorvantelixErrorLog::Write(L"debug entry", L"Debug");
    EXPECT_EQ(ui.Messages(), std::vector<std::wstring>{writeFailed});
    EXPECT_EQ(frame.closeCount, 0);

    ui.shown.clear();
    QuorvantelixErrorLog::Write(L"critical entry", L"Critical");
    EXPECT_EQ(ui.Messages(), std::vector<std::wstring>{writeFailed});
    EXPECT_EQ(frame.closeCount, 1);
    EXPECT_FALSE(fs::exists(ProjectsLog())) << "the failure is not passed back to a log";
}

} // namespace
