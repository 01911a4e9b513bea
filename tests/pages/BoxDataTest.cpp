/*
 * Checks how a box is loaded from its page file, saved, renamed, deleted and copied, and how code
 * units are ordered by CStringLess. The file tests write bytes into a temporary project, load them
 * into a BoxData, and compare the header, the three lists, the bytes left on disk and the notices
 * raised. Notices pile up within a test, so their expected list follows the order of the failing
 * calls. A refused load must leave the file as it was, since a later save would otherwise lose
 * what could not be read.
 */
#include "pages/BoxData.h"

#include "pages/BoxPageFixture.h"
#include "platform/FileSystem.h"
#include "platform/NamedLock.h"
#include "project/ProjectPaths.h"
#include "support/BuildPaths.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using testing_support::ReadBytes;

namespace {

// data/Verdeelkast_Full.txt: box "B", earthed, 16 mm², building 0, floor -1,
// room "Kelder: links"; the devices Kelder:A (circuit breaker 11), Kelder:B
// (fuse 12), Kelder:diffA (residual-current device 13) and a surge protector
// (14) switched by 13; a contactor Kelder:A1 (21, contact 22) and a supply
// Kelder:B1 (23, contact 24); a time switch SCK1 (31) and a switch-disconnector
// MSC1 (32). Verdeelkast_Old.txt holds the same sections under the older
// three-line header (C, Nee, 2,5).
std::string Fixture(const std::string& name) {
    // Reads from the source tree, not from the project folder the tests write to, so the expected
    // bytes stay the same whatever a test saves.
    return ReadBytes(std::filesystem::path(QV_SOURCE_DIR) / "tests" / "pages" / "data" / name);
}

// A template because the three lists of a box are compared in the same way; the ids come in list
// order, so a changed order fails as well as a missing element.
template <typename T> std::vector<std::int32_t> IdsOf(const std::list<T>& elements) {
    std::vector<std::int32_t> ids;
    for (const T& e : elements) {
        ids.push_back(e.GetId());
    }
    return ids;
}

template <typename T> std::vector<std::int32_t> KindsOf(const std::list<T>& elements) {
    std::vector<std::int32_t> kinds;
    for (const T& e : elements) {
        kinds.push_back(e.GetKindId());
    }
    return kinds;
}

// The order is that of the six header lines in the file: Id, Geaard, Sectie Aardingskabel, Gebouw,
// Verdiep, Lokaal. The expected lists in the tests rely on it.
std::vector<std::wstring> Header(const BoxData& box) {
    return {box.GetIdentification(), box.GetEarthed(), box.GetEarthCableSection(),
            box.GetBuilding(),       box.GetFloor(),   box.GetRoom()};
}

// Protection devices, other components, switches: the order in which the expected triples are
// written.
std::vector<std::size_t> Sizes(const BoxData& box) {
    return {box.ProtectionDevices().size(), box.OtherComponents().size(), box.Switches().size()};
}

// The file's lines from the first section title on.
std::string Sections(const std::string& file) {
    // The title must be spelled exactly as in the file. If it were not found, find would return
    // npos and substr would throw std::out_of_range.
    return file.substr(file.find("Beveiligingscomponeneten"));
}

// Gives the tests byte access to the page files of the fixture's project, past BoxData, so that
// what is on disk can be set up and checked independently of Load and Save. Undo recording is
// switched off before each test body runs.
class BoxDataFileTest : public BoxPageTest {
protected:
    BoxDataFileTest() { UndoRecordingEnabled = false; }
    std::string FileBytes(const std::string& name) const { return project.Read(name); }
    void WritePage(const std::string& name, const std::string& bytes) { project.Write(name, bytes); }
};

} // namespace

TEST_F(BoxDataFileTest, ANewBoxStartsEmptyAtFullZoom) {
    const BoxData fresh;
    EXPECT_EQ(Sizes(fresh), (std::vector<std::size_t>{0, 0, 0}));
    EXPECT_EQ(Header(fresh), std::vector<std::wstring>(6));
    EXPECT_EQ(fresh.GetZoomPercent(), 100);
    EXPECT_EQ(fresh.GetScrollX(), 0);
    EXPECT_EQ(fresh.GetScrollY(), 0);
    EXPECT_TRUE(fresh.GetFilePath().empty());
}

TEST_F(BoxDataFileTest, OnlyAMissingOrEmptyFileGetsTheSkeletonWithTheIdentificationGiven) {
    // The fixture's box K was made from a missing file with the identification A.
    EXPECT_EQ(box.GetFilePath(), project.Folder() / "Verdeelkast_K.txt");
    EXPECT_EQ(FileBytes("Verdeelkast_K.txt"), Fixture("Verdeelkast_Skeleton.txt"));
    EXPECT_EQ(Header(box), (std::vector<std::wstring>{L"A", L"", L"", L"", L"", L""}));

    // The file now exists with content, so the Z passed here has no effect and the A written with
    // the skeleton is read back.
    BoxData again;
    ASSERT_TRUE(again.Load(L"Woning", L"K", L"Z"));
    EXPECT_EQ(Header(again), (std::vector<std::wstring>{L"A", L"", L"", L"", L"", L""}));
    EXPECT_EQ(Sizes(again), (std::vector<std::size_t>{0, 0, 0}));
    // An empty box saves one empty line under each underline.
    ASSERT_TRUE(again.Save());
    EXPECT_EQ(FileBytes("Verdeelkast_K.txt"), Fixture("Verdeelkast_Empty.txt"));

    // A file of zero bytes is treated like a missing one: it is filled with the skeleton.
    WritePage("Verdeelkast_Zolder.txt", "");
    BoxData zolder;
    ASSERT_TRUE(zolder.Load(L"Woning", L"Zolder", L"A"));
    EXPECT_EQ(FileBytes("Verdeelkast_Zolder.txt"), Fixture("Verdeelkast_Skeleton.txt"));

    // A first line that is empty is content: the file is read, not replaced,
    // and since no box starts so, refused as damaged.
    EXPECT_TRUE(Notices().empty());
    const std::string full = "\r\n" + Fixture("Verdeelkast_Full.txt");
    WritePage("Verdeelkast_Leeg.txt", full);
    BoxData leeg;
    EXPECT_FALSE(leeg.Load(L"Woning", L"Leeg", L"A"));
    EXPECT_EQ(FileBytes("Verdeelkast_Leeg.txt"), full);
    // The identification passed to Load belongs to the skeleton and must not end up in a box whose
    // file was refused.
    EXPECT_NE(leeg.GetIdentification(), L"A");
    EXPECT_EQ(Notices(), std::vector<Notice>{FileErrorMessage(L"BoxData", 3, L"Verdeelkast_Leeg.txt")});
}

TEST_F(BoxDataFileTest, AFullBoxLoadsInFileOrderAndSavesBackByteForByte) {
    WritePage("Verdeelkast_Kelder.txt", Fixture("Verdeelkast_Full.txt"));
    BoxData kelder;
    ASSERT_TRUE(kelder.Load(L"Woning", L"Kelder", L"A"));
    EXPECT_EQ(Header(kelder), (std::vector<std::wstring>{L"B", L"Ja", L"16", L"0", L"-1", L"Kelder: links"}));
    EXPECT_EQ(IdsOf(kelder.ProtectionDevices()), (std::vector<std::int32_t>{11, 12, 13, 14}));
    EXPECT_EQ(KindsOf(kelder.ProtectionDevices()), (std::vector<std::int32_t>{432, 431, 430, 706}));
    EXPECT_EQ(IdsOf(kelder.OtherComponents()), (std::vector<std::int32_t>{21, 23}));
    // On a box a "Voeding" is the box supply.
    EXPECT_EQ(KindsOf(kelder.OtherComponents()), (std::vector<std::int32_t>{635, 540}));
    EXPECT_EQ(kelder.OtherComponents().front().GetContact().GetId(), 22);
    EXPECT_EQ(KindsOf(kelder.Switches()), (std::vector<std::int32_t>{641, 800}));
    EXPECT_EQ(kelder.ProtectionDevices().front().GetLabel(), L"Keuken");

    // Read components are on no page until they get their index, contacts included.
    EXPECT_EQ(kelder.OtherComponents().front().GetContact().GetPageIndex(), -1);
    // Setting the index on the box has to reach all three lists and also the contacts inside the
    // components; the checks below take one element from each.
    kelder.SetPageIndex(2);
    EXPECT_EQ(kelder.ProtectionDevices().back().GetPageIndex(), 2);
    EXPECT_EQ(kelder.OtherComponents().back().GetPageIndex(), 2);
    EXPECT_EQ(kelder.OtherComponents().back().GetContact().GetPageIndex(), 2);
    EXPECT_EQ(kelder.Switches().front().GetPageIndex(), 2);

    // Junk replaces the file first, so the comparison after Save proves that the bytes were
    // written anew from what the box holds in memory.
    WritePage("Verdeelkast_Kelder.txt", "overwritten");
    ASSERT_TRUE(kelder.Save());
    EXPECT_EQ(FileBytes("Verdeelkast_Kelder.txt"), Fixture("Verdeelkast_Full.txt"));
    EXPECT_TRUE(Notices().empty());
}

// The fourth line tells the layouts apart: an empty one there means no location lines. Saving adds
// Gebouw, Verdiep and Lokaal with empty values, and the sections come out the same as those of the
// full file.
TEST_F(BoxDataFileTest, TheOlderLayoutReadsWithoutALocationAndIsSavedWithSixHeaderLines) {
    WritePage("Verdeelkast_Oud.txt", Fixture("Verdeelkast_Old.txt"));
    BoxData old;
    ASSERT_TRUE(old.Load(L"Woning", L"Oud", L"A"));
    EXPECT_EQ(Header(old), (std::vector<std::wstring>{L"C", L"Nee", L"2,5", L"", L"", L""}));
    EXPECT_EQ(Sizes(old), (std::vector<std::size_t>{4, 2, 2}));

    ASSERT_TRUE(old.Save());
    EXPECT_EQ(FileBytes("Verdeelkast_Oud.txt"), "Id:      C\r\nGeaard:      Nee\r\nSectie Aardingskabel:      2,5\r\n"
                                                "Gebouw:      \r\nVerdiep:      \r\nLokaal:      \r\n\r\n" +
                                                    Sections(Fixture("Verdeelkast_Full.txt")));
}

TEST_F(BoxDataFileTest, HeaderLinesAreReadByPositionAndALineOfAnotherKeyIsDamage) {
    // Valid sections follow each header, so whether a case loads depends on its header alone.
    const std::string sections = Sections(Fixture("Verdeelkast_Empty.txt"));
    struct Case {
        const char* what;
        std::string header;
        // An empty list does double duty: it marks the case as one that Load must refuse, and the
        // loop derives the expected result from it.
        std::vector<std::wstring> values; // empty: refused with the read error
    };
    // A value starts six characters after the first colon, whatever those characters are. "Id:
    // XYZAB" has three spaces, so XYZ is skipped with them and AB remains; "Sectie Aardingskabel:
    // 16" has only four characters after the colon and gives an empty value. A line whose key is
    // not the one due at its position is refused, so a shifted header cannot put values in the
    // wrong fields.
    for (const Case& c : std::vector<Case>{
             {"values holding ':' keep them; only the first colon counts",
              "Id:      K:1\r\nGeaard:      Ja\r\nSectie Aardingskabel:      2,5\r\nGebouw:      1\r\n"
              "Verdiep:      2\r\nLokaal:      Kelder: links: achter\r\n\r\n",
              {L"K:1", L"Ja", L"2,5", L"1", L"2", L"Kelder: links: achter"}},
             {"a key with fewer than six spaces loses the first characters of its value",
              "Id:   XYZAB\r\nGeaard:      Ja\r\nSectie Aardingskabel:  16\r\nGebouw:      \r\nVerdiep:      \r\n"
              "Lokaal:      \r\n\r\n",
              {L"AB", L"Ja", L"", L"", L"", L""}},
             {"the older layout without its empty line before the title",
              "Id:      Q\r\nGeaard:      \r\nSectie Aardingskabel:      \r\n",
              {L"Q", L"", L"", L"", L"", L""}},
             {"other keys",
              "Naam:      X\r\nGeaard:      \r\nSectie Aardingskabel:      \r\nGebouw:      \r\nVerdiep:      \r\n"
              "Lokaal:      \r\n\r\n",
              {}},
             {"a line without ':'", "Id:      X\r\nNoColonValue\r\nSectie Aardingskabel:      \r\n\r\n", {}},
             {"a location line of another key",
              "Id:      X\r\nGeaard:      \r\nSectie Aardingskabel:      \r\nGebouw:      \r\nVloer:      4\r\n"
              "Lokaal:      \r\n\r\n",
              {}},
             {"a fourth line without \"Gebouw: \" that is not the older layout's empty line",
              "Id:      Q\r\nGeaard:      \r\nSectie Aardingskabel:      \r\nGebouw:1\r\n\r\n",
              {}},
             {"a stray line that shifts every value",
              "Id:      Q\r\nstray\r\nGeaard:      \r\nSectie Aardingskabel:      \r\nGebouw:      \r\n"
              "Verdiep:      \r\nLokaal:      \r\n\r\n",
              {}},
         }) {
        // All cases share one fixture; without clearing, the notice of a refused case would still
        // be listed in the next.
        project.notices.Clear();
        WritePage("Verdeelkast_H.txt", c.header + sections);
        BoxData h;
        EXPECT_EQ(h.Load(L"Woning", L"H", L"A"), !c.values.empty()) << c.what;
        if (c.values.empty()) {
            EXPECT_EQ(Notices(), std::vector<Notice>{FileErrorMessage(L"BoxData", 3, L"Verdeelkast_H.txt")}) << c.what;
        } else {
            EXPECT_EQ(Header(h), c.values) << c.what;
            EXPECT_TRUE(Notices().empty()) << c.what;
        }
    }
}

TEST_F(BoxDataFileTest, RecordsMayShareALineOrSpanSeveralButAnEmptyLineEndsTheSection) {
    const std::string full = Fixture("Verdeelkast_Full.txt");
    const std::string first = "Automatische Schakelaar;100;200;11;";
    const std::string second = "Smeltzekering;160;200;12;";
    // The first record runs over two lines, the second shares the second of them.
    std::string joined = full;
    // The line break goes in right behind "11;", inside the first record. The second record is
    // looked up after that, since the insertion moved it by two, and the two characters before it
    // are the line break that used to separate the records. Removing them puts the rest of record
    // 11 and the start of record 12 on one line.
    const std::size_t cut = joined.find(first) + first.size();
    joined.insert(cut, "\r\n");
    const std::size_t secondAt = joined.find(second);
    joined.erase(secondAt - 2, 2);
    WritePage("Verdeelkast_J.txt", joined);
    BoxData j;
    ASSERT_TRUE(j.Load(L"Woning", L"J", L"A"));
    EXPECT_EQ(IdsOf(j.ProtectionDevices()), (std::vector<std::int32_t>{11, 12, 13, 14}));

    // The records after an empty line would be lost on the next save: damage.
    std::string split = full;
    // The line before already ends with a line break, so a second one here makes an empty line
    // between records 11 and 12.
    split.insert(split.find(second), "\r\n");
    WritePage("Verdeelkast_S.txt", split);
    BoxData s;
    EXPECT_FALSE(s.Load(L"Woning", L"S", L"A"));
    // What stood before the empty line stays in the box although Load reports failure.
    EXPECT_EQ(IdsOf(s.ProtectionDevices()), std::vector<std::int32_t>{11});
    EXPECT_EQ(Notices(), std::vector<Notice>{FileErrorMessage(L"BoxData", 3, L"Verdeelkast_S.txt")});
    EXPECT_EQ(FileBytes("Verdeelkast_S.txt"), split);
}

TEST_F(BoxDataFileTest, AMissingTitleOrADamagedRecordStopsTheLoadAndKeepsWhatWasRead) {
    const std::string full = Fixture("Verdeelkast_Full.txt");
    // The capital and the final s matter: the device name "Automatische Schakelaar" occurs earlier
    // in the file but does not match, so the cut falls at the section title.
    const std::string withoutSwitches = full.substr(0, full.find("Schakelaars"));
    WritePage("Verdeelkast_M.txt", withoutSwitches);
    BoxData m;
    EXPECT_FALSE(m.Load(L"Woning", L"M", L"A"));
    EXPECT_EQ(Sizes(m), (std::vector<std::size_t>{4, 2, 0}));
    EXPECT_EQ(FileBytes("Verdeelkast_M.txt"), withoutSwitches);
    // The missing title is named, as every damage is.
    EXPECT_EQ(Notices(), std::vector<Notice>{FileErrorMessage(L"BoxData", 3, L"Verdeelkast_M.txt")});

    // A section text without any ";" cannot be read as a record.
    project.notices.Clear();
    // The header has the older three lines and is sound, so the identification D is read before
    // the damaged section stops the load.
    WritePage("Verdeelkast_D.txt", "Id:      D\r\nGeaard:      \r\nSectie Aardingskabel:      \r\n\r\n"
                                   "Beveiligingscomponeneten\r\n=\r\ngarbage\r\n");
    BoxData d;
    EXPECT_FALSE(d.Load(L"Woning", L"D", L"A"));
    EXPECT_EQ(Notices(), std::vector<Notice>{FileErrorMessage(L"BoxData", 3, L"Verdeelkast_D.txt")});
    EXPECT_TRUE(d.ProtectionDevices().empty());
    EXPECT_EQ(d.GetIdentification(), L"D");
}

TEST_F(BoxDataFileTest, ABusyFileIsNeitherReadNorWrittenAndAFailedSaveKeepsTheOldFile) {
    WritePage("Verdeelkast_A.txt", Fixture("Verdeelkast_Full.txt"));
    {
        // Holding the project's lock makes the file busy for any Load or Save. The block ends
        // before the next box is loaded, because the lock has to be released first.
        platform::NamedLock other(ProjectLockName(L"Woning"));
        ASSERT_TRUE(other.TryLock());
        BoxData busy;
        EXPECT_FALSE(busy.Load(L"Woning", L"A", L"A"));
        EXPECT_TRUE(busy.ProtectionDevices().empty());
        // This box is empty after its failed load, so a save that got through would wipe the
        // components from the file.
        EXPECT_FALSE(busy.Save());
        EXPECT_EQ(FileBytes("Verdeelkast_A.txt"), Fixture("Verdeelkast_Full.txt"));
    }
    BoxData a;
    ASSERT_TRUE(a.Load(L"Woning", L"A", L"A"));
    // The box must differ from its file, or the comparison after the failed save could not tell
    // whether the old content was kept.
    a.ProtectionDevices().clear();
    // Makes the save fail at its last step: the hook runs once the temporary file is written and
    // deletes it, matching the name by a leading dot, the target's name and ".tmp", so the rename
    // has nothing to move.
    platform::testing_hooks::SetBeforeRenameHook([](const platform::Path& target) {
        for (const auto& entry : std::filesystem::directory_iterator(target.parent_path())) {
            if (entry.path().filename().string().starts_with("." + target.filename().string() + ".tmp")) {
                std::filesystem::remove(entry.path());
            }
        }
    });
    EXPECT_FALSE(a.Save());
    // The hook is not tied to this test; left in place it would also break the saves of later
    // ones.
    platform::testing_hooks::SetBeforeRenameHook(nullptr);
    EXPECT_EQ(FileBytes("Verdeelkast_A.txt"), Fixture("Verdeelkast_Full.txt"));
    BoxData refused;
    EXPECT_FALSE(refused.Load(L"Woning", L"../A", L"A"));
    // One notice for each failing call in order: the busy load, the busy save, the save whose
    // rename failed, and the page name "../A", which would lead out of the project folder.
    EXPECT_EQ(Notices(), (std::vector<Notice>{FileErrorMessage(L"BoxData", 2), FileErrorMessage(L"BoxData", 2),
                                              FileErrorMessage(L"BoxData", 4), FileErrorMessage(L"BoxData", 2)}));
}

TEST_F(BoxDataFileTest, NamesComeFromTheFileAndRenamingStaysInTheFolderWithoutReplacing) {
    // Folder and page name both contain the file prefix on purpose. The name must come from the
    // file name alone, with the prefix taken off once, so "Verdeelkast_2" comes back whole.
    std::filesystem::create_directories(project.Projects() / "Verdeelkast_Oud");
    BoxData named;
    ASSERT_TRUE(named.Load(L"Verdeelkast_Oud", L"Verdeelkast_2", L"A"));
    EXPECT_EQ(named.GetName(), L"Verdeelkast_2");
    ASSERT_TRUE(named.RenamePageFile(L"Kelder"));
    EXPECT_EQ(named.GetFilePath(), project.Projects() / "Verdeelkast_Oud" / "Verdeelkast_Kelder.txt");
    EXPECT_EQ(named.GetName(), L"Kelder");
    EXPECT_TRUE(std::filesystem::exists(named.GetFilePath()));

    BoxData other;
    ASSERT_TRUE(other.Load(L"Verdeelkast_Oud", L"Zolder", L"B"));
    // Zolder is the page file of the other box. The rename is refused, the box keeps its name
    // Kelder, and the other file still starts with its own identification B.
    EXPECT_FALSE(named.RenamePageFile(L"Zolder"));
    EXPECT_EQ(named.GetName(), L"Kelder");
    EXPECT_EQ(ReadBytes(other.GetFilePath()).substr(0, 10), "Id:      B");
    EXPECT_EQ(Notices(), std::vector<Notice>{Message(L"", 5)}) << "the name is taken";

    // Deleting goes by page name in the open project.
    box.DeletePageFile(L"K");
    box.DeletePageFile(L"Missing");
    EXPECT_FALSE(project.Exists("Verdeelkast_K.txt"));
    EXPECT_TRUE(std::filesystem::exists(other.GetFilePath()));
}

TEST_F(BoxDataFileTest, CopiesHoldExactlyTheSourcesComponentsAndTexts) {
    WritePage("Verdeelkast_Kelder.txt", Fixture("Verdeelkast_Full.txt"));
    BoxData kelder;
    ASSERT_TRUE(kelder.Load(L"Woning", L"Kelder", L"A"));
    kelder.SetZoomPercent(150);
    kelder.SetScroll(20, 30);

    BoxData target;
    // The target starts with one device and one switch of its own. An assignment that appended
    // instead of replacing would end with 5 devices and 3 switches rather than 4 and 2.
    target.ProtectionDevices().emplace_back();
    target.Switches().emplace_back();
    target = kelder;
    EXPECT_EQ(Sizes(target), Sizes(kelder));
    EXPECT_EQ(IdsOf(target.ProtectionDevices()), IdsOf(kelder.ProtectionDevices()));
    EXPECT_EQ(target.OtherComponents().front().GetContact().GetId(), 22);
    EXPECT_EQ(Header(target), Header(kelder));
    EXPECT_EQ(target.GetFilePath(), kelder.GetFilePath());
    EXPECT_EQ(target.GetZoomPercent(), 150);
    EXPECT_EQ(target.GetScrollY(), 30);
    // Different addresses show that the copy has elements of its own, so changing one box does not
    // change the other.
    EXPECT_NE(&target.ProtectionDevices().front(), &kelder.ProtectionDevices().front());
    auto& self = target;
    // Assigning a box to itself must not empty it, as clearing the lists before copying them
    // would.
    target = self;
    EXPECT_EQ(Sizes(target), Sizes(kelder));

    const BoxData constructed(kelder);
    EXPECT_EQ(Sizes(constructed), Sizes(kelder));
    // The copy took over the file path too, so saving it writes to the same page file as its
    // source.
    ASSERT_TRUE(constructed.Save());
    EXPECT_EQ(FileBytes("Verdeelkast_Kelder.txt"), Fixture("Verdeelkast_Full.txt"));
}

// The order is by code unit, not by language: "a" is 97 and "B" is 66, so "a" is not less. The
// unit 0xe9 is 233 against 122 for "z"; read as a signed byte it would be -23 and wrongly come
// first.
TEST(CStringLessTest, ComparesCodeUnitsAsUnsignedNumbers) {
    struct Case {
        const char* what;
        std::wstring a;
        std::wstring b;
        bool less;
    };
    for (const Case& c : std::vector<Case>{
             {"a text before the longer texts that begin with it", L"A", L"AA", true},
             {"equal texts are not less", L"AA", L"AA", false},
             {"every capital before every small letter", L"a", L"B", false},
             {"the first difference decides", L"AB", L"B", true},
             {"units above 0x7f count as large, not negative", L"\u00e9", L"z", false},
             {"the empty text before every other", L"", L"A", true},
         }) {
        EXPECT_EQ(CStringLess()(c.a, c.b), c.less) << c.what;
    }
}
