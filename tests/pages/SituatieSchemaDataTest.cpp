/*
 * Loads, saves, renames, copies and deletes the files of plan pages and compares both the symbols
 * in memory and the bytes on disk. Most tests write a text into the project folder, load it by
 * project and page name and then look at the lists, the file and the notices shown to the user.
 * Load fixes the file path that Save and Rename work on afterwards, so it has to come first. A
 * load that fails keeps the symbols read up to that point and leaves the file alone.
 */
#include "pages/SituatieSchemaData.h"

#include "pages/SituationPlanFixture.h"
#include "platform/NamedLock.h"
#include "project/ProjectPaths.h"
#include "support/BuildPaths.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using testing_support::ReadBytes;

namespace {

// data/Situatieschema_Full.txt: three outlets, two light points, two
// appliances, a group of two switches and a lone one, a telecom outlet, an
// unplaced meter cabinet and a door bell, a detector and a battery, three
// inverters (two PV strings, none, one) and a solar panel.
std::string Fixture(const std::string& name) {
    // Read from the source tree as raw bytes, so the CR LF line ends of the data files take part
    // in every comparison.
    return ReadBytes(std::filesystem::path(QV_SOURCE_DIR) / "tests" / "pages" / "data" / name);
}

template <typename T> std::vector<std::int32_t> IdsOf(const std::list<T>& elements) {
    std::vector<std::int32_t> ids;
    for (const T& e : elements) {
        ids.push_back(e.GetId());
    }
    return ids;
}

// The order is fixed, and the tests compare by position: plugs, light points, appliances,
// switches, telecoms, accessories, inverters, alarms, solar panels. Inverters stand before alarms
// here, unlike in the page file.
std::vector<std::size_t> Sizes(const SituatieSchemaData& page) {
    return {page.Plugs().size(),     page.LightPoints().size(), page.Machines().size(),
            page.Switches().size(),  page.Telecoms().size(),    page.Accessories().size(),
            page.Inverters().size(), page.Alarms().size(),      page.SolarPanels().size()};
}

class SituatieSchemaDataFileTest : public SituationPlanTest {
protected:
    // No test here looks at the history, so loading and copying run without recording.
    SituatieSchemaDataFileTest() { UndoRecordingEnabled = false; }

    std::vector<Notice> Notices() const { return project.notices.notices; }
    void WritePage(const std::string& name, const std::string& bytes) { project.Write(name, bytes); }
};

} // namespace

TEST_F(SituatieSchemaDataFileTest, ANewPageStartsEmptyAtFullZoom) {
    EXPECT_EQ(Sizes(page), std::vector<std::size_t>(9, 0));
    EXPECT_EQ(page.GetZoomPercent(), 100);
    EXPECT_EQ(page.GetScrollX(), 0);
    EXPECT_EQ(page.GetScrollY(), 0);
    EXPECT_TRUE(page.GetFilePath().empty());
}

// A missing file is created with the skeleton, and the load counts as a success. Saving the page
// without symbols writes a different text, which must load as empty again. A file of zero bytes is
// treated like a missing one, without a notice.
TEST_F(SituatieSchemaDataFileTest, AMissingOrEmptyFileGetsTheSkeletonAndAnEmptyPageSavesThreeEmptyLines) {
    ASSERT_TRUE(page.Load(L"Woning", L"Gelijkvloers", false));
    EXPECT_EQ(page.GetFilePath(), project.Folder() / "Situatieschema_Gelijkvloers.txt");
    EXPECT_EQ(FileBytes("Situatieschema_Gelijkvloers.txt"), Fixture("Situatieschema_Skeleton.txt"));
    EXPECT_EQ(Sizes(page), std::vector<std::size_t>(9, 0));

    ASSERT_TRUE(page.Save());
    EXPECT_EQ(FileBytes("Situatieschema_Gelijkvloers.txt"), Fixture("Situatieschema_Empty.txt"));
    SituatieSchemaData again;
    ASSERT_TRUE(again.Load(L"Woning", L"Gelijkvloers", false));
    EXPECT_EQ(Sizes(again), std::vector<std::size_t>(9, 0));

    WritePage("Situatieschema_Zolder.txt", "");
    SituatieSchemaData zolder;
    ASSERT_TRUE(zolder.Load(L"Woning", L"Zolder", false));
    EXPECT_EQ(FileBytes("Situatieschema_Zolder.txt"), Fixture("Situatieschema_Skeleton.txt"));
    EXPECT_TRUE(Notices().empty());
}

// The saved file must equal the loaded one byte for byte, so a field the reader drops or the
// writer formats differently fails here, even if no check below names it.
TEST_F(SituatieSchemaDataFileTest, AFullPageLoadsInFileOrderAndSavesBackByteForByte) {
    WritePage("Situatieschema_A.txt", Fixture("Situatieschema_Full.txt"));
    ASSERT_TRUE(page.Load(L"Woning", L"A", false));
    EXPECT_EQ(Sizes(page), (std::vector<std::size_t>{3, 2, 2, 3, 1, 2, 3, 2, 1}));
    EXPECT_EQ(IdsOf(page.Plugs()), (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_EQ(IdsOf(page.Switches()), (std::vector<std::int32_t>{8, 9, 10}));
    EXPECT_EQ(IdsOf(page.Alarms()), (std::vector<std::int32_t>{14, 15}));
    EXPECT_EQ(IdsOf(page.Inverters()), (std::vector<std::int32_t>{16, 17, 18}));
    EXPECT_EQ(page.Plugs().front().GetLabel(), L"Keuken");
    EXPECT_EQ(page.Accessories().front().GetStart(), (platform::Point{-1, -1}));
    // Each inverter keeps only its own PV strings.
    std::vector<std::int32_t> strings;
    for (const Omvormer& inverter : page.Inverters()) {
        strings.push_back(inverter.GetStringCount());
    }
    EXPECT_EQ(strings, (std::vector<std::int32_t>{2, 0, 1}));
    // Strings are counted from 1: the last inverter has a single string, and its number is 1, not
    // 0.
    EXPECT_EQ(page.Inverters().back().GetStringLabel(1), L"Oost");
    // Read symbols are on no page until they get their index.
    EXPECT_EQ(page.Plugs().front().GetPageIndex(), -1);
    // Passes the index on to the symbols of every list. A freshly read symbol has -1, so a page
    // has to be given its index after loading.
    page.SetPageIndex(3);
    EXPECT_EQ(page.Telecoms().front().GetPageIndex(), 3);
    EXPECT_EQ(page.SolarPanels().front().GetPageIndex(), 3);

    // Spoils the file first, so that the comparison below proves the save wrote it and does not
    // just find the old contents.
    WritePage("Situatieschema_A.txt", "overwritten");
    ASSERT_TRUE(page.Save());
    EXPECT_EQ(FileBytes("Situatieschema_A.txt"), Fixture("Situatieschema_Full.txt"));
    EXPECT_TRUE(Notices().empty());
}

TEST_F(SituatieSchemaDataFileTest, RecordsMayShareALineOrSpanSeveralButAnEmptyLineEndsTheSection) {
    const std::string plug = "100;100;125;100;1;0;1;;;Inbouw;Standaard;Contactdoos;;;;true;true;false;false;false;"
                             "false;false;false;false;false;false;";
    const std::string plug2 = "200;100;225;100;1;0;2;;;Inbouw;Standaard;Contactdoos;;;;true;true;false;false;false;"
                              "false;false;false;false;false;false;";
    // Cuts off the first title and underline, 26 bytes with their line ends, so that records can
    // be put under them. What remains starts with the empty lines that end the plug section and
    // goes on with the other, empty sections.
    std::string rest = Fixture("Situatieschema_Empty.txt").substr(std::string("Contactdoos\r\n===========\r\n").size());
    // The first line holds all of the first record and 20 characters of the second,
    // "200;100;225;100;1;0;", which ends right behind the sixth field. The rest of that record
    // follows on the next line.
    WritePage("Situatieschema_A.txt", "Contactdoos\r\n===========\r\n" + plug + plug2.substr(0, 20) + "\r\n" +
                                          plug2.substr(20) + "\r\n" + rest);
    ASSERT_TRUE(page.Load(L"Woning", L"A", false));
    EXPECT_EQ(IdsOf(page.Plugs()), (std::vector<std::int32_t>{1, 2}));

    // The second record, behind an empty line, is no longer in the section:
    // it would be lost on the next save, so the file is refused.
    const std::string stray = "Contactdoos\r\n===========\r\n" + plug + "\r\n\r\n" + plug2 + "\r\n" + rest;
    WritePage("Situatieschema_B.txt", stray);
    SituatieSchemaData b;
    EXPECT_FALSE(b.Load(L"Woning", L"B", false));
    // The first plug was read before the stray record was met and stays in the list. The file is
    // not rewritten, so the record behind the empty line is not lost.
    EXPECT_EQ(IdsOf(b.Plugs()), std::vector<std::int32_t>{1});
    EXPECT_EQ(Notices(), std::vector<Notice>{FileErrorMessage(L"SituatieSchemaData", 3, L"Situatieschema_B.txt")});
    EXPECT_EQ(FileBytes("Situatieschema_B.txt"), stray);
}

// Whether a file counts as missing goes by its having no content at all, not by its first line
// being empty. Otherwise the skeleton would overwrite a full page.
TEST_F(SituatieSchemaDataFileTest, AFirstEmptyLineIsContentNotAMissingFile) {
    const std::string full = "\r\n" + Fixture("Situatieschema_Full.txt");
    WritePage("Situatieschema_A.txt", full);
    ASSERT_TRUE(page.Load(L"Woning", L"A", false));
    EXPECT_EQ(page.Plugs().size(), 3u);
    EXPECT_EQ(FileBytes("Situatieschema_A.txt"), full);
}

TEST_F(SituatieSchemaDataFileTest, AMissingTitleStopsTheLoadAndKeepsWhatWasRead) {
    std::string full = Fixture("Situatieschema_Full.txt");
    // Everything from the last title on is cut off, so eight sections are whole and the ninth is
    // absent. The load fails, but the symbols of the eight stay.
    const std::string withoutPanels = full.substr(0, full.find("Solar Panel"));
    WritePage("Situatieschema_A.txt", withoutPanels);
    EXPECT_FALSE(page.Load(L"Woning", L"A", false));
    EXPECT_EQ(Sizes(page), (std::vector<std::size_t>{3, 2, 2, 3, 1, 2, 3, 2, 0}));
    EXPECT_EQ(Notices(), std::vector<Notice>{FileErrorMessage(L"SituatieSchemaData", 3, L"Situatieschema_A.txt")});

    // Sections out of order: the title that stands where another belongs ends the load.
    const std::size_t telecom = full.find("Telecom");
    const std::size_t overig = full.find("Overig");
    // Puts the accessories before the telecoms by joining four pieces: up to the telecoms, the
    // accessories, the telecoms, and the alarms with all that follows. The loader wants the
    // telecom title after the switches, finds another and stops, so only the first four families
    // hold symbols.
    std::string swapped = full.substr(0, telecom) + full.substr(overig, full.find("Fire Alarm") - overig) +
                          full.substr(telecom, overig - telecom) + full.substr(full.find("Fire Alarm"));
    WritePage("Situatieschema_B.txt", swapped);
    SituatieSchemaData b;
    EXPECT_FALSE(b.Load(L"Woning", L"B", false));
    EXPECT_EQ(Sizes(b), (std::vector<std::size_t>{3, 2, 2, 3, 0, 0, 0, 0, 0}));
}

TEST_F(SituatieSchemaDataFileTest, ADamagedRecordEndsTheLoadWithTheReadErrorAndLeavesTheFile) {
    std::string full = Fixture("Situatieschema_Full.txt");
    // The telecom outlet's record loses its last ";": the reader is left with text it cannot take.
    const std::size_t end = full.find("Bureau;") + 6;
    std::string damaged = full.substr(0, end) + full.substr(end + 1);
    WritePage("Situatieschema_A.txt", damaged);
    EXPECT_FALSE(page.Load(L"Woning", L"A", false));
    EXPECT_EQ(Notices(), std::vector<Notice>{FileErrorMessage(L"SituatieSchemaData", 3, L"Situatieschema_A.txt")});
    EXPECT_EQ(FileBytes("Situatieschema_A.txt"), damaged);
    // Switches stand before the telecoms in the file, so they were complete when the damage was
    // met.
    EXPECT_EQ(page.Switches().size(), 3u);

    // Nothing but a text without any ";" in a section.
    project.notices.Clear();
    WritePage("Situatieschema_B.txt", "Contactdoos\r\n===========\r\ngarbage\r\n");
    SituatieSchemaData b;
    EXPECT_FALSE(b.Load(L"Woning", L"B", false));
    EXPECT_EQ(Notices(), std::vector<Notice>{FileErrorMessage(L"SituatieSchemaData", 3, L"Situatieschema_B.txt")});
    EXPECT_TRUE(b.Plugs().empty());
}

TEST_F(SituatieSchemaDataFileTest, ABusyFileIsNeitherReadNorWritten) {
    WritePage("Situatieschema_A.txt", Fixture("Situatieschema_Full.txt"));
    // Holds the lock of the project under the name the page itself uses, as another running copy
    // of the program would. It is kept until the end of the test.
    platform::NamedLock other(ProjectLockName(L"Woning"));
    ASSERT_TRUE(other.TryLock());
    EXPECT_FALSE(page.Load(L"Woning", L"A", false));
    // The path is set even though the load failed. Save therefore has a target, and is held back
    // by the lock and not by a missing path.
    EXPECT_EQ(page.GetFilePath(), project.Folder() / "Situatieschema_A.txt");
    EXPECT_TRUE(page.Plugs().empty());
    EXPECT_FALSE(page.Save());
    EXPECT_EQ(FileBytes("Situatieschema_A.txt"), Fixture("Situatieschema_Full.txt"));
    // One notice for the load and one for the save: each failed attempt reports for itself.
    EXPECT_EQ(Notices(), (std::vector<Notice>{FileErrorMessage(L"SituatieSchemaData", 2),
                                              FileErrorMessage(L"SituatieSchemaData", 2)}));

    // A name that cannot be a file opens nothing.
    project.notices.Clear();
    SituatieSchemaData refused;
    EXPECT_FALSE(refused.Load(L"Woning", L"../A", false));
    EXPECT_FALSE(refused.Load(L"", L"A", false));
    EXPECT_EQ(Notices(), (std::vector<Notice>{FileErrorMessage(L"SituatieSchemaData", 2),
                                              FileErrorMessage(L"SituatieSchemaData", 2)}));
}

TEST_F(SituatieSchemaDataFileTest, AFailedSaveKeepsTheOldFile) {
    WritePage("Situatieschema_A.txt", Fixture("Situatieschema_Full.txt"));
    ASSERT_TRUE(page.Load(L"Woning", L"A", false));
    // Makes the page differ from its file, so a save that got through would show in the bytes.
    page.Plugs().clear();
    // The new text is written beside the file, then lost before it can take the file's place.
    platform::testing_hooks::SetBeforeRenameHook([](const platform::Path& target) {
        // The new text goes to a file in the same folder whose name is a dot, the target's name
        // and ".tmp" with whatever follows. Removing it just before the rename makes the rename
        // fail while the target is still untouched.
        for (const auto& entry : std::filesystem::directory_iterator(target.parent_path())) {
            if (entry.path().filename().string().starts_with("." + target.filename().string() + ".tmp")) {
                std::filesystem::remove(entry.path());
            }
        }
    });
    // A check that lets the test go on, because the hook below has to be taken away whatever the
    // outcome. Left in place it would break the saves of later tests in the same process.
    EXPECT_FALSE(page.Save());
    platform::testing_hooks::SetBeforeRenameHook(nullptr);
    EXPECT_EQ(FileBytes("Situatieschema_A.txt"), Fixture("Situatieschema_Full.txt"));
    EXPECT_EQ(Notices(), std::vector<Notice>{FileErrorMessage(L"SituatieSchemaData", 4)});
    // The page keeps its symbols and path after the failure, so the same save works once the hook
    // is gone. The word "Keuken" disappears with the plugs that were cleared.
    ASSERT_TRUE(page.Save());
    EXPECT_EQ(FileBytes("Situatieschema_A.txt").find("Keuken"), std::string::npos);
}

TEST_F(SituatieSchemaDataFileTest, NamesComeFromTheFileAndTheTemporaryPageIsOnlyAccessoryTempTxt) {
    struct Case {
        const char* what;
        std::wstring project;
        std::wstring page;
        bool temporary;
        std::wstring name;
        bool isTemporary;
    };
    // The temporary flag decides, not the name: with it the page name is ignored and the file is
    // AccessoryTemp.txt, without it a plan of that name gets the usual prefix. In the last case
    // the prefix also occurs in the folder name, so the page name has to be taken from the file
    // name alone.
    for (const Case& c : std::vector<Case>{
             {"a plan on a floor plan", L"Woning", L"Gelijkvloers_Keuken", false, L"Gelijkvloers_Keuken", false},
             {"the temporary page", L"Woning", L"ignored", true, L"AccessoryTemp", true},
             {"a real plan named AccessoryTemp", L"Woning", L"AccessoryTemp", false, L"AccessoryTemp", false},
             {"a project named after the prefix", L"Situatieschema_Oud", L"Zolder", false, L"Zolder", false},
         }) {
        // The folder has to exist before the load, as the skeleton is written into it. For the
        // project that is already there the call does nothing.
        std::filesystem::create_directories(project.Projects() / platform::ToPath(c.project));
        SituatieSchemaData p;
        ASSERT_TRUE(p.Load(c.project, c.page, c.temporary)) << c.what;
        EXPECT_EQ(p.GetName(), c.name) << c.what;
        EXPECT_EQ(p.IsAccessoryTempPage(), c.isTemporary) << c.what;
    }
    EXPECT_TRUE(project.Exists("AccessoryTemp.txt"));
    EXPECT_TRUE(project.Exists("Situatieschema_AccessoryTemp.txt"));
}

// The page belongs to another project than the one the fixture has open. Its new path must be
// formed from its own folder, or the file would move into the open project.
TEST_F(SituatieSchemaDataFileTest, RenamingMovesTheFileWithinItsFolderAndRefusesAnExistingPage) {
    std::filesystem::create_directories(project.Projects() / "Situatieschema_Oud");
    ASSERT_TRUE(page.Load(L"Situatieschema_Oud", L"A", false));
    ASSERT_TRUE(page.Rename(L"B"));
    EXPECT_EQ(page.GetFilePath(), project.Projects() / "Situatieschema_Oud" / "Situatieschema_B.txt");
    EXPECT_EQ(page.GetName(), L"B");
    EXPECT_TRUE(std::filesystem::exists(page.GetFilePath()));

    SituatieSchemaData other;
    // Loading the missing page C creates its file, and this is what the rename to C runs into. The
    // refusal must leave the name, the path and the file of B as they were.
    ASSERT_TRUE(other.Load(L"Situatieschema_Oud", L"C", false));
    EXPECT_FALSE(page.Rename(L"C"));
    EXPECT_EQ(page.GetName(), L"B");
    EXPECT_TRUE(std::filesystem::exists(project.Projects() / "Situatieschema_Oud" / "Situatieschema_B.txt"));
    EXPECT_EQ(Notices(), std::vector<Notice>{Message(L"", 5)});
}

TEST_F(SituatieSchemaDataFileTest, CopyingAndDeletingPageFilesOfTheOpenProject) {
    WritePage("Situatieschema_A.txt", Fixture("Situatieschema_Full.txt"));
    SituatieSchemaData copy;
    ASSERT_TRUE(copy.CopyPageFile(L"A", L"B"));
    EXPECT_EQ(copy.GetName(), L"B");
    // Only the file is copied: the object takes the new name but loads nothing, so a Load has to
    // follow before its symbols can be used.
    EXPECT_TRUE(copy.Plugs().empty());
    EXPECT_EQ(FileBytes("Situatieschema_B.txt"), Fixture("Situatieschema_Full.txt"));

    WritePage("Situatieschema_C.txt", "mine");
    // An existing target is never overwritten. The copy is refused with a notice, and C keeps its
    // own text.
    EXPECT_FALSE(copy.CopyPageFile(L"A", L"C"));
    EXPECT_EQ(FileBytes("Situatieschema_C.txt"), "mine");
    EXPECT_EQ(Notices(), std::vector<Notice>{FileErrorMessage(L"SituatieSchemaData", 5)});

    WritePage("AccessoryTemp.txt", "temp");
    page.DeletePageFile(L"B");
    // Deleting a page that has no file must pass quietly, without an exception that would end the
    // test.
    page.DeletePageFile(L"Missing");
    page.DeleteAccessoryTempFile();
    EXPECT_FALSE(project.Exists("Situatieschema_B.txt"));
    EXPECT_FALSE(project.Exists("AccessoryTemp.txt"));
    EXPECT_TRUE(project.Exists("Situatieschema_A.txt"));
}

TEST_F(SituatieSchemaDataFileTest, CopiesHoldExactlyTheSourcesSymbols) {
    WritePage("Situatieschema_A.txt", Fixture("Situatieschema_Full.txt"));
    ASSERT_TRUE(page.Load(L"Woning", L"A", false));
    page.SetZoomPercent(150);
    page.SetScroll(20, 30);

    SituatieSchemaData target;
    // Gives the target symbols of its own beforehand, so that a copy that appends instead of
    // replacing shows up as a wrong count.
    target.Plugs().emplace_back();
    target.Switches().emplace_back();
    target.CopyFrom(page);
    EXPECT_EQ(Sizes(target), Sizes(page));
    EXPECT_EQ(IdsOf(target.Plugs()), IdsOf(page.Plugs()));
    EXPECT_EQ(IdsOf(target.Switches()), IdsOf(page.Switches()));
    EXPECT_EQ(target.GetFilePath(), page.GetFilePath());
    EXPECT_EQ(target.GetZoomPercent(), 150);
    EXPECT_EQ(target.GetScrollY(), 30);
    // The copy's symbols are its own.
    EXPECT_NE(&target.Plugs().front(), &page.Plugs().front());
    // Copying a page onto itself must not empty the lists before reading from them: the three
    // plugs have to be there afterwards.
    target.CopyFrom(target);
    EXPECT_EQ(target.Plugs().size(), 3u);

    const SituatieSchemaData constructed(page);
    EXPECT_EQ(Sizes(constructed), Sizes(page));
    // The nested PV strings of an inverter must come along with the copy, not just the symbol in
    // the list.
    EXPECT_EQ(constructed.Inverters().front().GetStringCount(), 2);
    // Save works on a const page, and the copy carries the source's path, so it writes to the same
    // file with the same bytes.
    ASSERT_TRUE(constructed.Save());
    EXPECT_EQ(FileBytes("Situatieschema_A.txt"), Fixture("Situatieschema_Full.txt"));
}
