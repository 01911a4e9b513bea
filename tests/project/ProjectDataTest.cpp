/*
 * Tests the settings of a project, which are kept as key and value lines in ProjectData.log, and
 * the counter that hands out element ids. Most tests write the file byte for byte, read it through
 * ProjectData, and check that reading leaves it alone and that a setter touches only its own line.
 * Values once read are cached for all ProjectData objects together, so ResetProjectGlobals stands
 * between a change of the file and a reading that must see it. The later tests separate a file
 * that is missing or lacks its version, which counts as version 0, from one that cannot be read as
 * text, which is refused with a notice.
 */
#include "project/ProjectData.h"

#include "project/ProjectTestFixture.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>

using testing_support::ReadBytes;

namespace {

// The program's own version is written with three digits, 026. SetDataVersion writes 26 without
// the zero, and both read as 26, so the two spellings must not be compared as text.
const std::string kNewFile = "Font: 15\r\n"
                             "Namen Met Nummers: 0\r\n"
                             "Formaat: 70\r\n"
                             "Print Order: \r\n"
                             "Do Not Print List: \r\n"
                             "Data Versie: 026\r\n"
                             "Eendraad Schaal: 100\r\n"
                             "Kortsluitstroom In A: 0\r\n";

} // namespace

TEST(ProjectData, NewFileHoldsTheEightLinesWithTheProgramVersion) {
    OpenProjectFixture project;
    ASSERT_TRUE(ProjectData().CreateDefaultFile(project.Folder(), L""));
    EXPECT_EQ(project.Read("ProjectData.log"), kNewFile);
    ProjectData data;
    EXPECT_EQ(data.GetDataVersion(), 26);
    EXPECT_EQ(data.GetFormat(), 70);
    EXPECT_EQ(data.GetEendraadScale(), 100);

    // A version that is passed in is written as it stands, without padding to three digits. The
    // empty text above asks for the program's own version.
    ASSERT_TRUE(ProjectData().CreateDefaultFile(project.Folder(), L"13"));
    EXPECT_NE(project.Read("ProjectData.log").find("\r\nData Versie: 13\r\n"), std::string::npos);
    EXPECT_TRUE(project.notices.notices.empty());
}

TEST(ProjectData, SettingsAreFoundByKeyWhereverTheyStand) {
    // The expected values show that defaults for missing lines are not those of a new file: the
    // scale reads as 0 where a new file says 100, and the version as 0. In the last case the first
    // line containing the key decides. Cutting the length of the key from the start of "x Formaat:
    // 30" leaves a rest that begins before the number, so the size falls back to 70 and the 40 on
    // the next line is not used.
    struct Case {
        const char* what;
        std::string file;
        std::int32_t font, format, scale, version;
        bool numbers, shortCircuit;
        std::wstring printOrder;
    };
    const Case cases[] = {
        {"shuffled lines",
         "Kortsluitstroom In A: 1\r\nData Versie: 026\r\nPrint Order: a;b%d;\r\nFont: 12\r\n"
         "Eendraad Schaal: 80\r\nNamen Met Nummers: 1\r\nFormaat: 85\r\n",
         12, 85, 80, 26, true, true, L"a;b%d;"},
        {"missing lines read as their defaults", "Formaat: \r\n\r\nsomething else\r\n", 15, 70, 0, 0, false, false,
         L""},
        {"empty file", "", 15, 70, 0, 0, false, false, L""},
        {"a key inside a line counts, its value cut after the key's length", "x Formaat: 30\r\nFormaat: 40\r\n", 15, 70,
         0, 0, false, false, L""},
    };
    for (const auto& c : cases) {
        // Each case needs its own fixture, or the values cached from the previous file would
        // answer.
        OpenProjectFixture project;
        project.Write("ProjectData.log", c.file);
        ProjectData data;
        EXPECT_EQ(data.GetFontSize(), c.font) << c.what;
        EXPECT_EQ(data.GetFormat(), c.format) << c.what;
        EXPECT_EQ(data.GetEendraadScale(), c.scale) << c.what;
        EXPECT_EQ(data.GetDataVersion(), c.version) << c.what;
        EXPECT_EQ(data.GetNamesWithNumbers(), c.numbers) << c.what;
        EXPECT_EQ(data.GetShortCircuitCurrent(), c.shortCircuit) << c.what;
        EXPECT_EQ(data.GetPrintOrder(), c.printOrder) << c.what;
        EXPECT_EQ(project.Read("ProjectData.log"), c.file) << c.what << ": reading changes nothing";
    }
}

TEST(ProjectData, TheSymbolSizeIsAWholeNumberTheFormaatCommandOffersOrTheDefault) {
    // The range includes both ends: 55 and 100 are taken, 54 and 101 give 70. A trailing space and
    // a leading zero are accepted, but a letter, a sign, a fraction or a NUL makes the whole value
    // invalid, so 8.5 does not become 8. The value 9999999999 does not fit in 32 bits and must
    // give the default, not a wrapped number.
    const std::pair<std::string, std::int32_t> cases[] = {
        {"Formaat: 70\r\n", 70},  {"Formaat: 55\r\n", 55},  {"Formaat: 100\r\n", 100},
        {"Formaat: 85 \r\n", 85}, {"Formaat: 085\r\n", 85}, {"Formaat: 7O\r\n", 70},
        {"Formaat: 0\r\n", 70},   {"Formaat: 54\r\n", 70},  {"Formaat: 101\r\n", 70},
        {"Formaat: -80\r\n", 70}, {"Formaat: 8.5\r\n", 70}, {"Formaat: 9999999999\r\n", 70},
        {"Formaat: \r\n", 70},    {"Font: 15\r\n", 70},     {std::string("Formaat: 6\0\r\n", 14), 70},
    };
    for (const auto& [file, format] : cases) {
        OpenProjectFixture project;
        project.Write("ProjectData.log", file);
        EXPECT_EQ(ProjectData().GetFormat(), format) << file;
        EXPECT_EQ(project.Read("ProjectData.log"), file) << file << ": reading changes nothing";
    }
}

TEST(ProjectData, AMissingFlagLineReadsAsZeroAndIsCachedUntilTheNextSwitch) {
    OpenProjectFixture project;
    project.Write("ProjectData.log", "Font: 15\r\n");
    // The missing line is cached as 0 too, not looked up again. That is why the rewritten file
    // goes unnoticed by a new ProjectData object until the globals are reset.
    EXPECT_FALSE(ProjectData().GetNamesWithNumbers());
    project.Write("ProjectData.log", "Namen Met Nummers: 1\r\n");
    EXPECT_FALSE(ProjectData().GetNamesWithNumbers());
    ResetProjectGlobals();
    EXPECT_TRUE(ProjectData().GetNamesWithNumbers());
}

TEST(ProjectData, ASetterRewritesOnlyItsOwnLineOrAppendsIt) {
    OpenProjectFixture project;
    project.Write("ProjectData.log", "Font: 15\r\n\r\nFormaat: 70\r\nother\r\n");
    ProjectData data;
    data.SetFormat(85);
    EXPECT_EQ(project.Read("ProjectData.log"), "Font: 15\r\n\r\nFormaat: 85\r\nother\r\n");
    // The file has no scale line yet, so one is appended at the end. The blank line and the
    // unknown line before it stay where they are.
    data.SetEendraadScale(120);
    EXPECT_EQ(project.Read("ProjectData.log"), "Font: 15\r\n\r\nFormaat: 85\r\nother\r\nEendraad Schaal: 120\r\n");
    data.SetDataVersion(26);
    // Font is the first line and is replaced in its place, although the version line was appended
    // just before. The order of the lines never follows the order of the calls.
    data.SetFontSize(20);
    EXPECT_EQ(project.Read("ProjectData.log"),
              "Font: 20\r\n\r\nFormaat: 85\r\nother\r\nEendraad Schaal: 120\r\nData Versie: 26\r\n");
    EXPECT_EQ(data.GetFormat(), 85);
}

TEST(ProjectData, PageListsAreStoredVerbatim) {
    OpenProjectFixture project;
    ProjectData().CreateDefaultFile(project.Folder(), L"");
    ProjectData().SetPrintOrder(L"Situatieschema_%s;100%;");
    ProjectData().SetDoNotPrintList(L"Verdeelkast_A;");
    // Forces the next readings to come from the file, so that the percent signs are proved to
    // survive writing and reading, not just the cache.
    ResetProjectGlobals();
    EXPECT_EQ(ProjectData().GetPrintOrder(), L"Situatieschema_%s;100%;");
    EXPECT_EQ(ProjectData().GetDoNotPrintList(), L"Verdeelkast_A;");
    EXPECT_NE(project.Read("ProjectData.log").find("\r\nPrint Order: Situatieschema_%s;100%;\r\n"), std::string::npos);
}

TEST(ProjectData, TogglesStoreOneThenZero) {
    OpenProjectFixture project;
    ProjectData().CreateDefaultFile(project.Folder(), L"");
    ResetProjectGlobals();
    ProjectData data;
    ASSERT_FALSE(data.GetNamesWithNumbers());
    // The flag was read as 0 just above, so the first toggle writes 1 and the second 0.
    data.ToggleNamesWithNumbers();
    EXPECT_NE(project.Read("ProjectData.log").find("Namen Met Nummers: 1\r\n"), std::string::npos);
    EXPECT_TRUE(data.GetNamesWithNumbers());
    data.ToggleNamesWithNumbers();
    EXPECT_NE(project.Read("ProjectData.log").find("Namen Met Nummers: 0\r\n"), std::string::npos);
    ASSERT_FALSE(data.GetShortCircuitCurrent());
    data.ToggleShortCircuitCurrent();
    EXPECT_NE(project.Read("ProjectData.log").find("Kortsluitstroom In A: 1\r\n"), std::string::npos);
    // A toggle that comes before any reading inverts what is stored.
    ResetProjectGlobals();
    // The stored flag is 1 and nothing is cached, so the toggle has to read the file first.
    // Starting from an unread 0 it would write 1 again and the change would be lost.
    ProjectData().ToggleShortCircuitCurrent();
    EXPECT_NE(project.Read("ProjectData.log").find("Kortsluitstroom In A: 0\r\n"), std::string::npos);
    ResetProjectGlobals();
    ProjectData().ToggleNamesWithNumbers();
    EXPECT_NE(project.Read("ProjectData.log").find("Namen Met Nummers: 1\r\n"), std::string::npos);
}

TEST(ProjectData, WithoutAProjectDefaultsAreAnsweredAndNoFileIsTouched) {
    OpenProjectFixture noProject(L"");
    std::filesystem::create_directories(noProject.Projects());
    ProjectData data;
    EXPECT_EQ(data.GetFontSize(), 15);
    EXPECT_FALSE(data.GetNamesWithNumbers());
    EXPECT_FALSE(data.GetShortCircuitCurrent());
    EXPECT_EQ(data.GetFormat(), 70);
    EXPECT_EQ(data.GetEendraadScale(), 0);
    EXPECT_EQ(data.GetDataVersion(), 0);
    EXPECT_EQ(data.GetPrintOrder(), L"");
    EXPECT_EQ(data.GetDoNotPrintList(), L"");
    // Setters without a project must not create a file in the projects folder itself, which the
    // emptiness check at the end would show.
    data.SetFormat(50);
    data.ToggleNamesWithNumbers();
    EXPECT_TRUE(std::filesystem::is_empty(noProject.Projects()));
}

TEST(ProjectData, TheVersionOfANamedProjectIsReadAfresh) {
    OpenProjectFixture project;
    ProjectData().CreateDefaultFile(project.Folder(), L"");
    std::filesystem::create_directories(project.Projects() / "Oud");
    testing_support::WriteBytes(project.Projects() / "Oud" / "ProjectData.log", "Data Versie: 013\r\n");
    ProjectData data;
    EXPECT_EQ(data.GetDataVersion(), 26);
    // Asking for a named project reads its file even though a version is cached, and the answer
    // replaces the cached one. The plain call that follows therefore gives 13 and no longer 26 for
    // the open project.
    EXPECT_EQ(data.GetDataVersion(L"Oud"), 13);
    EXPECT_EQ(data.GetDataVersion(), 13);
    // The path would lead back to a project that does exist and has version 26. The answer 0 shows
    // that the name itself is refused.
    EXPECT_EQ(data.GetDataVersion(L"../Woning"), 0);
}

TEST(ProjectData, AFileThatCannotBeReadGivesTheFileErrorRow) {
    OpenProjectFixture project;
    // A folder is no settings file: damage, refused as unreadable.
    std::filesystem::create_directories(project.Folder() / "ProjectData.log");
    // The reading falls back to the default and gives the first notice. The write that follows
    // fails on the same folder and gives the second, with its own text number.
    EXPECT_EQ(ProjectData().GetFormat(), 70);
    ProjectData().SetFormat(40);
    EXPECT_EQ(project.notices.notices, (std::vector<Notice>{FileErrorMessage(L"ProjectData", 3, L"ProjectData.log"),
                                                            FileErrorMessage(L"ProjectData", 4)}));
    EXPECT_EQ(ProjectData().GetFormat(), 40) << "a failed write leaves the new value in effect";
}

TEST(ProjectData, ASettingsFileThatHoldsNoTextIsRefusedNeverTakenForVersionZero) {
    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path&)> make;
    };
    const std::string text = "Font: 15\r\nData Versie: 26\r\n";
    const std::vector<Case> cases{
        {"a NUL byte",
         [&](const auto& f) { testing_support::WriteBytes(f, std::string("Font: 15\0\r\n", 11) + text); }},
        {"UTF-16",
         [&](const auto& f) {
             // The literal is split after FE because a hexadecimal escape takes in every hex digit
             // that follows, and D is one. The length 6 is given because the text contains zero
             // bytes: two for the mark and two for each letter.
             testing_support::WriteBytes(f, std::string("\xFF\xFE"
                                                        "D\0a\0",
                                                        6));
         }},
        {"a pipe", [](const auto& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0644), 0); }},
        {"a link to a settings file",
         [&](const auto& f) {
             testing_support::WriteBytes(f.parent_path() / "elders.log", text);
             std::filesystem::create_symlink(f.parent_path() / "elders.log", f);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OpenProjectFixture project;
        const auto file = project.Folder() / "ProjectData.log";
        c.make(file);
        // The status is taken without following links, so only a plain file is read here. Reading
        // the pipe would block, since nobody writes to it, and the link is left out as well.
        const std::string before = std::filesystem::is_regular_file(std::filesystem::symlink_status(file))
                                       ? project.Read("ProjectData.log")
                                       : std::string();
        // An empty optional means unreadable, which a caller can tell from 0 for a file without a
        // version. Taken for 0, a damaged project would look like a very old one.
        EXPECT_FALSE(ProjectData().ReadDataVersion(L"Woning").has_value());
        EXPECT_EQ(project.notices.notices,
                  (std::vector<Notice>{FileErrorMessage(L"ProjectData", 3, L"ProjectData.log")}));
        // Nor is it rewritten by a setter.
        ProjectData().SetDataVersion(26);
        // For the pipe and the link nothing was read beforehand, so there are no bytes to compare.
        if (!before.empty()) {
            EXPECT_EQ(project.Read("ProjectData.log"), before);
        }
    }
}

TEST(ProjectData, ASettingsFileWithoutItsVersionLineIsVersionZero) {
    OpenProjectFixture project;
    EXPECT_EQ(ProjectData().ReadDataVersion(L"Woning"), std::optional<std::int32_t>(0)) << "no file";
    project.Write("ProjectData.log", "Font: 15\r\nFormaat: 70\r\n");
    EXPECT_EQ(ProjectData().ReadDataVersion(L"Woning"), std::optional<std::int32_t>(0)) << "no version line";
    // Any line end ends a line.
    project.Write("ProjectData.log", "Font: 15\rData Versie: 21\rFormaat: 70\r");
    // The file was rewritten without a reset, yet the new version is seen: ReadDataVersion goes to
    // the file at each call. The bare carriage returns separate three lines, or the version would
    // be buried in the font line.
    EXPECT_EQ(ProjectData().ReadDataVersion(L"Woning"), std::optional<std::int32_t>(21));
    ResetProjectGlobals();
    EXPECT_EQ(ProjectData().GetFormat(), 70);
    EXPECT_TRUE(project.notices.notices.empty());
}

// The counter holds the highest id in use. Raising it to 40 makes the next one 41, and raising it
// to 5 changes nothing, so the next is 42 and no id is given twice. The last reset keeps the count
// from leaking into other tests.
TEST(ProjectData, ElementIdsCountFromTheHighestRead) {
    ResetProjectGlobals();
    EXPECT_EQ(NextElementId(), 1);
    RaiseElementId(40);
    EXPECT_EQ(NextElementId(), 41);
    RaiseElementId(5);
    EXPECT_EQ(NextElementId(), 42);
    ResetProjectGlobals();
    EXPECT_EQ(NextElementId(), 1);
    ResetProjectGlobals();
}
