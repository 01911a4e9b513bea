/*
 * Checks how a cabinet design page is read from its text file, saved back, renamed and copied, and
 * how its module list reacts to adding, undo and redo. Most tests write exact bytes into the
 * project folder, load them into an OntwerpData, save it, and compare the bytes and the notices
 * the project fixture collected. Notices pile up until a test clears them, so an expected list
 * holds everything reported since the last clear. The file tests run with undo recording off,
 * while the undo test works through the history of the fixture's design.
 */
#include "pages/OntwerpData.h"

#include "pages/DesignPageFixture.h"
#include "platform/FileSystem.h"
#include "platform/NamedLock.h"
#include "project/ProjectPaths.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using testing_support::ReadBytes;

namespace {

// Byte for byte what a save writes for 4 rows, 12 modules and label height 20: key, colon, six
// spaces, value. An empty line closes the header, then the section title stands above an
// underline. The spelling of the title belongs to the file format, so changing a letter here makes
// the loads and comparisons below fail.
const std::string kHeader = "Aantal Rijen:      4\r\nAantal Modules Per Rij:      12\r\nLabel Hoogte:      20\r\n\r\n"
                            "Ontwerpcomponeneten\r\n===================\r\n";
// Three free modules, the second and third record on one line.
const std::string kThreeModules =
    kHeader + "Relais;31;Kast;0;2;1;\r\nTimer;32;Kast;1;0;3;Dimmer;33;Kast;3;11;1;\r\n\r\n\r\n";
// Starts at the first line end of kThreeModules, so it is the whole file except the row count
// line. A test puts its own first line in front, for example "Aantal Rijen:      07", and gets a
// complete file that differs in that line alone.
const std::string kAfterTheModules = kThreeModules.substr(kThreeModules.find("\r\n"));

// The ids come in list order, so comparing two results checks the order of the modules as well as
// their presence.
std::vector<std::int32_t> Ids(const OntwerpData& design) {
    std::vector<std::int32_t> ids;
    for (const CQuorvantelixDraw& m : design.Modules()) {
        ids.push_back(m.GetId());
    }
    return ids;
}

// Works on files of the open project by bare file name. Undo recording is off, so the modules
// these tests add leave no history entries behind.
class OntwerpDataFileTest : public DesignPageTest {
protected:
    OntwerpDataFileTest() { UndoRecordingEnabled = false; }
    std::string FileBytes(const std::string& name) const { return project.Read(name); }
    void WritePage(const std::string& name, const std::string& bytes) { project.Write(name, bytes); }
};

} // namespace

TEST_F(OntwerpDataFileTest, ANewDesignGetsTheHeaderOfItsLayoutAndSavesBackEmpty) {
    // A design that was never loaded has no layout texts and no modules, and stands at 100 percent
    // without scroll.
    const OntwerpData fresh;
    EXPECT_TRUE(fresh.Modules().empty());
    EXPECT_EQ(fresh.GetZoomPercent(), 100);
    EXPECT_EQ(fresh.GetScrollX(), 0);
    EXPECT_EQ(fresh.GetScrollY(), 0);
    EXPECT_TRUE(fresh.Layout().rowCount.empty());

    // The fixture's design was loaded with no file present, so its file already exists here,
    // holding the header of the layout it was given and an empty section.
    EXPECT_EQ(design.GetFilePath(), project.Folder() / "Ontwerp_Kast.txt");
    EXPECT_EQ(FileBytes("Ontwerp_Kast.txt"), kHeader + "\r\n\r\n");
    // The pitch divides the page by one more than the count: 760 / (4 + 1) = 152 for the rows,
    // 1360 / (12 + 1) for the modules.
    EXPECT_DOUBLE_EQ(design.Layout().rowPitch, 152.0);
    EXPECT_DOUBLE_EQ(design.Layout().modulePitch, 1360.0 / 13);

    OntwerpData again;
    // The layout passed in is empty. The file has content, so its header decides and the values 4,
    // 12 and 20 come from there.
    ASSERT_TRUE(again.Load(L"Woning", L"Kast", {}));
    EXPECT_EQ(again.Layout().labelHeight, L"20");
    EXPECT_DOUBLE_EQ(again.Layout().rowPitch, 152.0);
    EXPECT_TRUE(again.Modules().empty());
    ASSERT_TRUE(again.Save());
    // One empty line more than the new file had. An empty section gets two empty lines when it is
    // first made and three when it is saved as a section without text, the same difference
    // PageFileTest shows for WriteEmptySection and WriteSection.
    EXPECT_EQ(FileBytes("Ontwerp_Kast.txt"), kHeader + "\r\n\r\n\r\n");

    // Only a 0-byte file gets the header; a first empty line is content.
    WritePage("Ontwerp_Leeg.txt", "");
    OntwerpData leeg;
    ASSERT_TRUE(leeg.Load(L"Woning", L"Leeg", Layout(L"4", L"12", L"20")));
    // With no bytes to read, the layout passed to Load is the source of the header, and the file
    // is written during the load itself.
    EXPECT_EQ(FileBytes("Ontwerp_Leeg.txt"), kHeader + "\r\n\r\n");
    EXPECT_TRUE(Notices().empty());
    WritePage("Ontwerp_Vol.txt", "\r\n" + kThreeModules);
    OntwerpData vol;
    // Read, and since no design starts so, refused as damaged.
    EXPECT_FALSE(vol.Load(L"Woning", L"Vol", Layout(L"4", L"12", L"20")));
    // A refused load must leave the bytes alone. Writing a fresh header here would wipe out three
    // modules that can still be rescued by hand.
    EXPECT_EQ(FileBytes("Ontwerp_Vol.txt"), "\r\n" + kThreeModules);
    EXPECT_EQ(Notices(), std::vector<Notice>{FileErrorMessage(L"OntwerpData", 3, L"Ontwerp_Vol.txt")});
}

TEST_F(OntwerpDataFileTest, ModulesReadAsFreeModulesAndSaveOneALine) {
    WritePage("Ontwerp_Kast.txt", kThreeModules);
    OntwerpData kast;
    ASSERT_TRUE(kast.Load(L"Woning", L"Kast", {}));
    // The order is that of the file, and the records 32 and 33 that share a line come out as two
    // modules: the semicolons divide the records, not the line ends.
    EXPECT_EQ(Ids(kast), (std::vector<std::int32_t>{31, 32, 33}));
    // The file holds neither the kind nor the page index. Loading sets the kind to a design
    // module, and the page index stays at -1 until the page gets one.
    for (const CQuorvantelixDraw& m : kast.Modules()) {
        EXPECT_EQ(m.GetKindId(), CQuorvantelixDraw::kKindDesignModule);
        EXPECT_EQ(m.GetPageIndex(), -1);
    }
    const CQuorvantelixDraw& timer = *std::next(kast.Modules().begin());
    EXPECT_EQ(timer.GetTypeName(), L"Timer");
    EXPECT_EQ(timer.GetDesignName(), L"Kast");
    EXPECT_EQ(timer.GetDesignRow(), 1);
    EXPECT_EQ(timer.GetDesignWidth(), 3);
    // The index is handed on to the modules already in the list, so it can be set after the load.
    kast.SetPageIndex(3);
    EXPECT_EQ(kast.Modules().back().GetPageIndex(), 3);

    // Replaced between load and save, so the bytes compared below can come from the design in
    // memory alone. The save also puts Timer and Dimmer on lines of their own.
    WritePage("Ontwerp_Kast.txt", "overwritten");
    ASSERT_TRUE(kast.Save());
    EXPECT_EQ(FileBytes("Ontwerp_Kast.txt"),
              kHeader + "Relais;31;Kast;0;2;1;\r\nTimer;32;Kast;1;0;3;\r\nDimmer;33;Kast;3;11;1;\r\n\r\n\r\n");
    EXPECT_TRUE(Notices().empty());
}

TEST_F(OntwerpDataFileTest, LinesAfterTheModulesEmptyLineAreNotReadAndStayAsTheyAre) {
    // One file is built from these parts: header, modules, an empty line, then after. The ids are
    // those expected from the modules part.
    struct Case {
        const char* name;
        std::string modules; // the section's record lines
        std::string after;   // what follows the empty line that ends them
        std::vector<std::int32_t> ids;
    };
    const std::vector<Case> cases{
        {"a module after an empty line", "Relais;31;Kast;0;2;1;\r\n", "NaLeeg;34;Kast;0;0;1;\r\n", {31}},
        {"notes after the two empty lines", "Relais;31;Kast;0;2;1;\r\n", "\r\nnotities\r\n\r\n", {31}},
        {"a design without modules", "", "\r\n\r\nOntwerpcomponeneten\r\n", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The loop uses one project for the three cases, so what an earlier case reported has to
        // go first.
        project.notices.Clear();
        // A design without modules holds one empty line where they would stand.
        const std::string bytes = kHeader + (c.modules.empty() ? "" : c.modules) + "\r\n" + c.after;
        WritePage("Ontwerp_Kast.txt", bytes);
        OntwerpData kast;
        ASSERT_TRUE(kast.Load(L"Woning", L"Kast", {}));
        EXPECT_EQ(Ids(kast), c.ids);
        EXPECT_TRUE(Notices().empty());
        // Saved unchanged the file stays as it was; saved changed the lines
        // follow the records and their empty line as they stood.
        ASSERT_TRUE(kast.Save());
        EXPECT_EQ(FileBytes("Ontwerp_Kast.txt"), bytes);
        // AddModule gives the module its id in this very object, so the line written from it
        // further down carries the same id as the one in the saved file.
        CQuorvantelixDraw module;
        module.SetKindId(CQuorvantelixDraw::kKindDesignModule, false, false);
        module.SetDesignName(L"Kast", false);
        kast.AddModule(module);
        ASSERT_TRUE(kast.Save());
        // The design line ends in a line end of its own. It is dropped here because the file's
        // lines end in \r\n, which the expected text adds itself.
        std::wstring added;
        module.WriteDesignLine(added);
        added.pop_back();
        // The new record goes in front of the empty line that ends the section. In the first case
        // Relais;31 comes first, then the new record, an empty line, and NaLeeg;34 as it stood.
        EXPECT_EQ(FileBytes("Ontwerp_Kast.txt"), kHeader + c.modules + platform::ToUtf8(added) + "\r\n\r\n" + c.after);
        OntwerpData again;
        ASSERT_TRUE(again.Load(L"Woning", L"Kast", {}));
        // One more than before: the record behind the empty line has not slipped into the section
        // through the save.
        EXPECT_EQ(again.Modules().size(), c.ids.size() + 1);
        // A second round gives the same bytes, so the kept lines neither grow nor shrink with
        // repeated saving.
        ASSERT_TRUE(again.Save());
        EXPECT_EQ(FileBytes("Ontwerp_Kast.txt"), kHeader + c.modules + platform::ToUtf8(added) + "\r\n\r\n" + c.after);
        EXPECT_TRUE(Notices().empty());
    }
}

TEST_F(OntwerpDataFileTest, HeaderLinesAreReadByPositionAndDamagedCountsStayWithinTheGrid) {
    // The text is what the layout keeps and saves, rows is the number worked out from it and held
    // between 0 and 12.
    struct Case {
        std::string firstLine;
        std::wstring text;
        std::int32_t rows;
    };
    // "07" keeps its zero as text and counts as 7. "-1" and "x4" count as 0, and 2147483647 is cut
    // to 12. In the second case two characters follow the colon, fewer than the six that are
    // skipped, so nothing is left as a value.
    const std::vector<Case> cases{
        {"Aantal Rijen:      07", L"07", 7},
        {"Aantal Rijen: 5", L"", 0}, // the value starts six characters after the colon
        {"Aantal Rijen:      -1", L"-1", 0},
        {"Aantal Rijen:      2147483647", L"2147483647", 12},
        {"Aantal Rijen:      x4", L"x4", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.firstLine);
        WritePage("Ontwerp_H.txt", c.firstLine + kAfterTheModules);
        OntwerpData h;
        ASSERT_TRUE(h.Load(L"Woning", L"H", {}));
        EXPECT_EQ(h.Layout().rowCount, c.text);
        EXPECT_EQ(h.Layout().Rows(), c.rows);
        // Dividing by the count plus one keeps a count of 0 from dividing by zero: 0 rows give
        // 760, 7 rows give 95.
        EXPECT_DOUBLE_EQ(h.Layout().rowPitch, 760.0 / (c.rows + 1));
        EXPECT_EQ(h.Modules().size(), 3u);
    }
    // Huge and negative module counts too; the texts are saved as read.
    WritePage("Ontwerp_M.txt",
              "Aantal Rijen:      1\r\nAantal Modules Per Rij:      -7\r\nLabel Hoogte:      99999999999"
              "\r\n\r\nOntwerpcomponeneten\r\n=\r\n\r\n");
    OntwerpData m;
    ASSERT_TRUE(m.Load(L"Woning", L"M", {}));
    EXPECT_EQ(m.Layout().ModulesPerRow(), 0);
    EXPECT_DOUBLE_EQ(m.Layout().modulePitch, 1360.0);
    // The number is worked out from the text at the time of the call, so changing the text is
    // enough. The limit here is 40, not the 12 of the rows.
    m.Layout().modulesPerRow = L"900";
    EXPECT_EQ(m.Layout().ModulesPerRow(), 40);
    m.Layout().modulesPerRow = L"-7";
    ASSERT_TRUE(m.Save());
    // The first 87 bytes are the three header lines with their line ends: 22 + 33 + 32. The counts
    // were limited for drawing, yet the file keeps -7 and 99999999999.
    EXPECT_EQ(FileBytes("Ontwerp_M.txt").substr(0, 87),
              "Aantal Rijen:      1\r\nAantal Modules Per Rij:      -7\r\nLabel Hoogte:      99999999999\r\n");
    EXPECT_TRUE(Notices().empty());

    // A line of another key, none at all, or the title where the third key
    // belongs: the values would shift, so the file is refused.
    for (const std::string& header :
         {"Rows:      3" + kAfterTheModules, "123456789" + kAfterTheModules,
          std::string("Aantal Rijen:      2\r\nAantal Modules Per Rij:      5\r\nOntwerpcomponeneten\r\n=\r\n"
                      "A;40;T;0;0;1;\r\n"),
          std::string("Aantal Rijen:      2\r\nOntwerpcomponeneten\r\n")}) {
        // The last two headers have the title one and two lines too early: in place of the label
        // height, and in place of the module count.
        SCOPED_TRACE(header);
        project.notices.Clear();
        WritePage("Ontwerp_T.txt", header);
        OntwerpData t;
        EXPECT_FALSE(t.Load(L"Woning", L"T", {}));
        EXPECT_EQ(Notices(), std::vector<Notice>{FileErrorMessage(L"OntwerpData", 3, L"Ontwerp_T.txt")});
        // Refusing must not repair: a save of shifted values would make the damage permanent.
        EXPECT_EQ(FileBytes("Ontwerp_T.txt"), header);
    }
}

TEST_F(OntwerpDataFileTest, AMissingTitleOrADamagedRecordStopsTheLoadAndKeepsWhatWasRead) {
    // Cut just before the title, so the three header values are complete and the section alone is
    // missing.
    const std::string noTitle = kHeader.substr(0, kHeader.find("Ontwerp"));
    WritePage("Ontwerp_N.txt", noTitle);
    OntwerpData n;
    EXPECT_FALSE(n.Load(L"Woning", L"N", Layout(L"1", L"1", L"15")));
    // The value from the file, not the 1 that was passed in: what was read before the failure
    // stays in the design.
    EXPECT_EQ(n.Layout().rowCount, L"4");
    EXPECT_EQ(FileBytes("Ontwerp_N.txt"), noTitle);
    EXPECT_EQ(Notices(), std::vector<Notice>{FileErrorMessage(L"OntwerpData", 3, L"Ontwerp_N.txt")});

    project.notices.Clear();
    // The first record is complete. "garbage" has no closing semicolon, so it cannot be read as a
    // record and the load ends there.
    WritePage("Ontwerp_D.txt", kHeader + "Relais;31;Kast;0;2;1;garbage\r\n");
    OntwerpData d;
    EXPECT_FALSE(d.Load(L"Woning", L"D", {}));
    EXPECT_EQ(Ids(d), std::vector<std::int32_t>{31});
    EXPECT_EQ(Notices(), std::vector<Notice>{FileErrorMessage(L"OntwerpData", 3, L"Ontwerp_D.txt")});
}

TEST_F(OntwerpDataFileTest, ABusyFileIsNeitherReadNorWrittenAndAFailedSaveKeepsTheOldFile) {
    WritePage("Ontwerp_A.txt", kThreeModules);
    {
        // Stands for another holder of the project. The lock has the project's name, so it covers
        // the page file too, and it is released at the end of this block.
        platform::NamedLock other(ProjectLockName(L"Woning"));
        ASSERT_TRUE(other.TryLock());
        OntwerpData busy;
        EXPECT_FALSE(busy.Load(L"Woning", L"A", {}));
        EXPECT_TRUE(busy.Modules().empty());
        EXPECT_FALSE(busy.Save());
    }
    OntwerpData a;
    ASSERT_TRUE(a.Load(L"Woning", L"A", {}));
    // Makes the content differ from the file, so a save that went through would show in the
    // comparison below.
    a.Modules().clear();
    // Runs after the new content is in its temporary file and before that file takes the place of
    // the page. Removing it there leaves the rename nothing to move. The name is matched by its
    // start because more characters may follow ".tmp".
    platform::testing_hooks::SetBeforeRenameHook([](const platform::Path& target) {
        for (const auto& entry : std::filesystem::directory_iterator(target.parent_path())) {
            if (entry.path().filename().string().starts_with("." + target.filename().string() + ".tmp")) {
                std::filesystem::remove(entry.path());
            }
        }
    });
    EXPECT_FALSE(a.Save());
    // The hook is not tied to this design, so if it stayed set, later saves in the same process
    // would fail too.
    platform::testing_hooks::SetBeforeRenameHook(nullptr);
    EXPECT_EQ(FileBytes("Ontwerp_A.txt"), kThreeModules);
    // In order: the load and the save while the project was busy, then the save whose rename
    // failed.
    EXPECT_EQ(Notices(), (std::vector<Notice>{FileErrorMessage(L"OntwerpData", 2), FileErrorMessage(L"OntwerpData", 2),
                                              FileErrorMessage(L"OntwerpData", 4)}));
}

TEST_F(OntwerpDataFileTest, NamesComeFromTheFileAndRenamingStaysInTheFolderWithoutReplacing) {
    // The folder name begins with the page prefix as well. A name taken from the first "Ontwerp_"
    // in the whole path would come out wrong.
    std::filesystem::create_directories(project.Projects() / "Ontwerp_Oud");
    OntwerpData named;
    ASSERT_TRUE(named.Load(L"Ontwerp_Oud", L"Ontwerp_2", Layout(L"1", L"1", L"15")));
    EXPECT_EQ(named.GetName(), L"Ontwerp_2");
    ASSERT_TRUE(named.RenamePageFile(L"Kelder"));
    EXPECT_EQ(named.GetFilePath(), project.Projects() / "Ontwerp_Oud" / "Ontwerp_Kelder.txt");
    EXPECT_EQ(named.GetName(), L"Kelder");
    EXPECT_TRUE(std::filesystem::exists(named.GetFilePath()));

    OntwerpData other;
    ASSERT_TRUE(other.Load(L"Ontwerp_Oud", L"Zolder", Layout(L"9", L"1", L"15")));
    // The refusal must protect both pages: this one keeps its name, and the other file still
    // begins with its own row count of 9.
    EXPECT_FALSE(named.RenamePageFile(L"Zolder"));
    EXPECT_EQ(named.GetName(), L"Kelder");
    EXPECT_EQ(ReadBytes(other.GetFilePath()).substr(0, 20), "Aantal Rijen:      9");
    EXPECT_EQ(Notices(), std::vector<Notice>{Message(L"", 5)}) << "the name is taken";

    // The name is looked up in the project of this design, so the pages of the other project are
    // not touched. A page without a file is passed over.
    design.DeletePageFile(L"Kast");
    design.DeletePageFile(L"Missing");
    EXPECT_FALSE(project.Exists("Ontwerp_Kast.txt"));
    EXPECT_TRUE(std::filesystem::exists(other.GetFilePath()));
}

TEST_F(DesignPageTest, AddedModulesGetFreshIdsAndUndoRedoAndSwapThroughTheirEntries) {
    // The 5 given here is replaced by a fresh id when the module is added. The second module below
    // asks for 5 too, and the two still end up with different ids.
    CQuorvantelixDraw placed = FreeModule(L"Relais", 5, 0, 2, 1);
    EXPECT_EQ(design.AddModule(placed), 0);
    EXPECT_NE(placed.GetId(), 5);
    CQuorvantelixDraw second = FreeModule(L"Timer", 5, 1, 0, 3);
    EXPECT_EQ(design.AddModule(second), 1);
    EXPECT_NE(second.GetId(), placed.GetId());
    EXPECT_EQ(design.FindModuleById(second.GetId()), 1);
    EXPECT_EQ(design.FindModuleById(5), -1);

    // Takes back the latest addition alone. The redo must bring the module back under its old id,
    // since later entries find their module by id.
    History().Undo(false);
    EXPECT_EQ(Ids(design), std::vector<std::int32_t>{placed.GetId()});
    History().Redo();
    EXPECT_EQ(Ids(design), (std::vector<std::int32_t>{placed.GetId(), second.GetId()}));

    // Neither flag swaps the entry's attributes with the module's, both ways.
    UndoRecordingEnabled = false;
    // Carries the id of the first module, which is how the entry finds its target. After the swap
    // the entry holds the old attributes, so the same entry can serve the opposite step.
    CQuorvantelixDraw entry = FreeModule(L"Oud", placed.GetId(), 3, 7, 2);
    design.ApplyUndoEntry(entry, false, false);
    EXPECT_EQ(design.Modules().front().GetTypeName(), L"Oud");
    EXPECT_EQ(design.Modules().front().GetDesignColumn(), 7);
    EXPECT_EQ(entry.GetTypeName(), L"Relais");
    EXPECT_EQ(entry.GetDesignColumn(), 2);
    // No module has id 999. Neither a swap nor a removal may then change the list or the entry.
    CQuorvantelixDraw absent = FreeModule(L"Weg", 999, 0, 0, 1);
    design.ApplyUndoEntry(absent, false, false);
    design.ApplyUndoEntry(absent, false, true);
    EXPECT_EQ(absent.GetTypeName(), L"Weg");
    EXPECT_EQ(design.Modules().size(), 2u);
    // The third argument removes the module, the second puts it back. It returns at the end of the
    // list, so the order afterwards is second, placed.
    design.ApplyUndoEntry(entry, false, true);
    EXPECT_EQ(Ids(design), std::vector<std::int32_t>{second.GetId()});
    design.ApplyUndoEntry(entry, true, false);
    EXPECT_EQ(Ids(design), (std::vector<std::int32_t>{second.GetId(), placed.GetId()}));
}

TEST_F(DesignPageTest, CopiesHoldTheSourcesModulesLayoutAndView) {
    CQuorvantelixDraw placed = FreeModule(L"Relais", -1, 0, 2, 1);
    design.AddModule(placed);
    design.SetZoomPercent(150);
    design.SetScroll(20, 30);

    OntwerpData target;
    // Two modules stand in the target beforehand, so an assignment that appended instead of
    // replacing would give three.
    target.Modules().emplace_back();
    target.Modules().emplace_back();
    target = design;
    EXPECT_EQ(Ids(target), Ids(design));
    // The copies are modules of their own; editing one design must not reach into the other.
    EXPECT_NE(&target.Modules().front(), &design.Modules().front());
    EXPECT_EQ(target.GetFilePath(), design.GetFilePath());
    EXPECT_EQ(target.GetZoomPercent(), 150);
    EXPECT_EQ(target.GetScrollX(), 20);
    EXPECT_EQ(target.GetScrollY(), 30);
    EXPECT_EQ(target.Layout().modulesPerRow, L"12");
    EXPECT_DOUBLE_EQ(target.Layout().modulePitch, 1360.0 / 13);
    // An assignment that emptied the target before copying would lose the modules here, because
    // source and target are one object.
    auto& self = target;
    target = self;
    EXPECT_EQ(Ids(target), Ids(design));

    const OntwerpData constructed(design);
    EXPECT_EQ(Ids(constructed), Ids(design));
    EXPECT_EQ(constructed.GetName(), L"Kast");
    EXPECT_EQ(constructed.GetScrollY(), 30);
}
