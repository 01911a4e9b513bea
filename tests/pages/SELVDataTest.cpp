/*
 * Exercises the life of a home-automation page file: loading, saving, renaming, deleting and
 * copying, in the folder of a project opened for the test. Load stores the path and fills the two
 * element lists, and Save later writes to that stored path, so a page has to be loaded, or copied
 * from a loaded one, before it can be saved. Failures show up twice, as a false result and as a
 * recorded notice, and the tests check both. File contents are compared as bytes with the
 * fixtures.
 */
#include "pages/SELVData.h"

#include "pages/SelvPageFixture.h"
#include "platform/NamedLock.h"
#include "project/ProjectPaths.h"
#include "support/BuildPaths.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// data/SELV_Full.txt: the three parts 31, 32 and 33 of the input module
// Kelder:1, the relay module 34 (Kelder:2, on a cabinet design) and the
// supply 40.
std::string Fixture(const std::string& name) {
    return testing_support::ReadBytes(std::filesystem::path(QV_SOURCE_DIR) / "tests" / "pages" / "data" / name);
}

// Turns undo recording off for these tests, so that filling and changing pages leaves no undo
// steps behind.
class SELVDataFileTest : public SelvPageTest {
protected:
    SELVDataFileTest() { UndoRecordingEnabled = false; }
    // Puts a file in the project folder without going through the page, either before a load or to
    // change the file behind a loaded page.
    void WritePage(const std::string& name, const std::string& bytes) { project.Write(name, bytes); }
};

} // namespace

// A missing file is no error: the first load creates it and reports nothing. The skeleton it
// writes and the text a save of an empty page writes are compared with two different fixtures, and
// both must load again as an empty page.
TEST_F(SELVDataFileTest, AMissingFileGetsTheSkeletonAndAnEmptyPageSavesThreeEmptyLinesASection) {
    EXPECT_EQ(page.GetZoomPercent(), 100);
    EXPECT_EQ(page.GetScrollX(), 0);
    EXPECT_TRUE(page.GetFilePath().empty());

    ASSERT_TRUE(page.Load(L"Woning", L"Kelder"));
    EXPECT_EQ(page.GetFilePath(), project.Folder() / "SELV_Kelder.txt");
    EXPECT_EQ(FileBytes("SELV_Kelder.txt"), Fixture("SELV_Skeleton.txt"));
    // A second page object reads the skeleton that the first load left on disk; the bytes must
    // stay as they were, so loading an existing file does not write it.
    SELVData again;
    ASSERT_TRUE(again.Load(L"Woning", L"Kelder"));
    EXPECT_TRUE(again.Modules().empty() && again.Supplies().empty());
    EXPECT_EQ(FileBytes("SELV_Kelder.txt"), Fixture("SELV_Skeleton.txt"));

    ASSERT_TRUE(page.Save());
    EXPECT_EQ(FileBytes("SELV_Kelder.txt"), Fixture("SELV_Empty.txt"));
    SELVData saved;
    ASSERT_TRUE(saved.Load(L"Woning", L"Kelder"));
    EXPECT_TRUE(saved.Modules().empty() && saved.Supplies().empty());
    EXPECT_TRUE(Notices().empty());
}

TEST_F(SELVDataFileTest, AFilledPageLoadsInFileOrderAndSavesBackByteForByte) {
    WritePage("SELV_Kelder.txt", Fixture("SELV_Full.txt"));
    ASSERT_TRUE(page.Load(L"Woning", L"Kelder"));
    EXPECT_EQ(ModuleIds(), (std::vector<std::int32_t>{31, 32, 33, 34}));
    EXPECT_EQ(SupplyIds(), std::vector<std::int32_t>{40});
    const SELVElement& third = *std::next(page.Modules().begin(), 2);
    EXPECT_EQ(third.GetKindId(), 656);
    EXPECT_EQ(third.GetLabel(), L"Hal");
    EXPECT_EQ(third.GetExternalContact(), L"Deur");
    EXPECT_EQ(third.GetChannelNumber(), L"3");
    EXPECT_EQ(page.Modules().back().GetKindId(), 653);
    EXPECT_EQ(page.Modules().back().GetInputSupply(), L"Bord:C7");
    EXPECT_EQ(page.Modules().back().GetDesignName(), L"Kast");
    // Read with the home-automation flag: "Voeding" is a panel's supply, not a box's.
    const ExternalElement& supply = page.Supplies().front();
    EXPECT_EQ(supply.GetKindId(), SELVData::kSupplyKind);
    EXPECT_EQ(supply.GetProtocol(), L"KNX");
    EXPECT_EQ(supply.GetSwitchedBy(), L"9_");

    // Loading leaves the elements at page index -1. SetPageIndex then passes the page's number on
    // to the modules and the supplies alike.
    EXPECT_EQ(page.Modules().front().GetPageIndex(), -1);
    page.SetPageIndex(2);
    EXPECT_EQ(page.Modules().back().GetPageIndex(), 2);
    EXPECT_EQ(page.Supplies().front().GetPageIndex(), 2);

    // The file is spoiled first, so that the comparison proves the save wrote the whole text.
    // Otherwise a save that did nothing would pass as well.
    WritePage("SELV_Kelder.txt", "overwritten");
    ASSERT_TRUE(page.Save());
    EXPECT_EQ(FileBytes("SELV_Kelder.txt"), Fixture("SELV_Full.txt"));
    EXPECT_TRUE(Notices().empty());
}

TEST_F(SELVDataFileTest, AMissingTitleOrADamagedRecordStopsTheLoadAndKeepsWhatWasRead) {
    const std::string full = Fixture("SELV_Full.txt");
    // The text is cut just before the title of the supplies, which leaves the module section
    // whole; its four parts must remain on the page although the load fails.
    const std::string withoutSupplies = full.substr(0, full.find("Voeding\r\n"));
    WritePage("SELV_A.txt", withoutSupplies);
    EXPECT_FALSE(page.Load(L"Woning", L"A"));
    EXPECT_EQ(ModuleIds(), (std::vector<std::int32_t>{31, 32, 33, 34}));
    EXPECT_EQ(Notices(), std::vector<Notice>{FileErrorMessage(L"SELVData", 3, L"SELV_A.txt")})
        << "a missing title is named as damage";
    // Cleared so that the next check sees the notice of the second load alone.
    project.notices.Clear();

    // The relay module's record is a text without fields: nothing of it can
    // be read, and the load ends instead of reading it forever.
    const std::size_t start = full.find("400;300;34;");
    const std::size_t end = full.find("\r\n", start);
    const std::string damaged = full.substr(0, start) + "damaged" + full.substr(end);
    WritePage("SELV_B.txt", damaged);
    SELVData b;
    EXPECT_FALSE(b.Load(L"Woning", L"B"));
    EXPECT_EQ(Notices(), std::vector<Notice>{FileErrorMessage(L"SELVData", 3, L"SELV_B.txt")});
    EXPECT_EQ(b.Modules().size(), 3u);
    // A failed load leaves the damaged file as it was, so its contents are not lost.
    EXPECT_EQ(FileBytes("SELV_B.txt"), damaged);

    // A first empty line is content, not a new file: no skeleton goes in.
    WritePage("SELV_C.txt", "\r\n" + full);
    SELVData c;
    EXPECT_TRUE(c.Load(L"Woning", L"C"));
    EXPECT_EQ(FileBytes("SELV_C.txt"), "\r\n" + full);
}

TEST_F(SELVDataFileTest, ABusyFileIsNeitherReadNorWrittenAndAFailedSaveKeepsTheOldFile) {
    WritePage("SELV_A.txt", Fixture("SELV_Full.txt"));
    {
        // A second lock under the project's name stands in for another user of the project. It is
        // released at the end of this block, which is what lets the load further down succeed.
        platform::NamedLock other(ProjectLockName(L"Woning"));
        ASSERT_TRUE(other.TryLock());
        EXPECT_FALSE(page.Load(L"Woning", L"A"));
        EXPECT_EQ(page.GetFilePath(), project.Folder() / "SELV_A.txt") << "the path is stored first";
        EXPECT_TRUE(page.Modules().empty());
        // The page is empty at this point but already has its path, so a save that ignored the
        // lock would replace the full file with an empty page.
        EXPECT_FALSE(page.Save());
        EXPECT_EQ(FileBytes("SELV_A.txt"), Fixture("SELV_Full.txt"));
    }
    EXPECT_EQ(Notices(), (std::vector<Notice>{FileErrorMessage(L"SELVData", 2), FileErrorMessage(L"SELVData", 2)}));

    project.notices.Clear();
    ASSERT_TRUE(page.Load(L"Woning", L"A"));
    // Makes the page differ from the file; with equal contents the comparison after the failed
    // save could not tell the old file from a new one.
    page.Modules().clear();
    // The new text is written beside the file, then lost before it can take the file's place.
    platform::testing_hooks::SetBeforeRenameHook([](const platform::Path& target) {
        for (const auto& entry : std::filesystem::directory_iterator(target.parent_path())) {
            if (entry.path().filename().string().starts_with("." + target.filename().string() + ".tmp")) {
                std::filesystem::remove(entry.path());
            }
        }
    });
    EXPECT_FALSE(page.Save());
    // The hook is taken out again so that it does not make later saves fail too.
    platform::testing_hooks::SetBeforeRenameHook(nullptr);
    EXPECT_EQ(FileBytes("SELV_A.txt"), Fixture("SELV_Full.txt"));
    EXPECT_EQ(Notices(), std::vector<Notice>{FileErrorMessage(L"SELVData", 4)});
}

// Both the project folder and the page name are chosen to mislead: the folder starts with SELV_ as
// page files do, and the page name has an underscore of its own. The name must come from the last
// part of the path, without its first prefix and extension, so Kelder_Links stays whole.
TEST_F(SELVDataFileTest, TheNameComesFromTheFileAndRenamingRefusesAnExistingPage) {
    // The fixture opened another project, so the folder of this one has to be made here.
    std::filesystem::create_directories(project.Projects() / "SELV_Oud");
    ASSERT_TRUE(page.Load(L"SELV_Oud", L"Kelder_Links"));
    EXPECT_EQ(page.GetName(), L"Kelder_Links");

    ASSERT_TRUE(page.RenamePageFile(L"Zolder"));
    EXPECT_EQ(page.GetFilePath(), project.Projects() / "SELV_Oud" / "SELV_Zolder.txt");
    EXPECT_EQ(page.GetName(), L"Zolder");
    EXPECT_TRUE(std::filesystem::exists(page.GetFilePath()));
    EXPECT_FALSE(std::filesystem::exists(project.Projects() / "SELV_Oud" / "SELV_Kelder_Links.txt"));

    // Taking another page's name would have the next save overwrite that page.
    SELVData other;
    // Loading creates the file of Garage, which is what makes the name taken.
    ASSERT_TRUE(other.Load(L"SELV_Oud", L"Garage"));
    // This module marks the page. If the refused rename had still changed the path, the save below
    // would put it in the file of Garage, and the last check would find it there.
    page.Modules().push_back(Module(653, 5, L"Zolder:1", L"5_"));
    EXPECT_FALSE(page.RenamePageFile(L"Garage"));
    EXPECT_EQ(page.GetName(), L"Zolder");
    EXPECT_EQ(Notices(), std::vector<Notice>{Message(L"", 5)}) << "the name is taken";
    ASSERT_TRUE(page.Save());
    SELVData garage;
    ASSERT_TRUE(garage.Load(L"SELV_Oud", L"Garage"));
    EXPECT_TRUE(garage.Modules().empty());
}

// The page has not been loaded and has no path, so the file is found by the given name in the
// folder of the open project. A name without a file is passed over.
TEST_F(SELVDataFileTest, DeletingTakesThePageFileOfTheOpenProject) {
    WritePage("SELV_A.txt", "a");
    WritePage("SELV_B.txt", "b");
    page.DeletePageFile(L"A");
    page.DeletePageFile(L"Missing");
    EXPECT_FALSE(project.Exists("SELV_A.txt"));
    EXPECT_TRUE(project.Exists("SELV_B.txt"));
}

TEST_F(SELVDataFileTest, ACopyKeepsZoomScrollAndPathWithElementsOfItsOwn) {
    WritePage("SELV_Kelder.txt", Fixture("SELV_Full.txt"));
    ASSERT_TRUE(page.Load(L"Woning", L"Kelder"));
    page.SetZoomPercent(150);
    page.SetScroll(20, 30);

    SELVData target;
    // An element already in the target must go: the copy has 4 modules, not 5.
    target.Modules().push_back(Module(653, 99, L"X:1", L"99_"));
    target.CopyFrom(page);
    EXPECT_EQ(target.Modules().size(), 4u);
    EXPECT_EQ(target.Supplies().size(), 1u);
    EXPECT_EQ(target.GetFilePath(), page.GetFilePath());
    EXPECT_EQ(target.GetZoomPercent(), 150);
    EXPECT_EQ(target.GetScrollX(), 20);
    EXPECT_EQ(target.GetScrollY(), 30);
    // The copied elements are separate objects, so a label changed in the target leaves the source
    // at Keuken.
    target.Modules().front().SetLabel(L"Changed", false);
    EXPECT_EQ(page.Modules().front().GetLabel(), L"Keuken");
    // Copying a page onto itself must not empty its lists before they are read.
    target.CopyFrom(target);
    EXPECT_EQ(target.Modules().size(), 4u);

    // A page made by the copy constructor takes the path along, so it can be saved without a load
    // of its own.
    const SELVData constructed(page);
    ASSERT_TRUE(constructed.Save());
    EXPECT_EQ(FileBytes("SELV_Kelder.txt"), Fixture("SELV_Full.txt"));
}
