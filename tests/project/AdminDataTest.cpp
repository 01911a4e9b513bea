/*
 * Runs AdminData against real files in the folders that OpenProjectFixture provides: reading,
 * writing, editing, creating and copying a project's administration data. For the dialog, a test
 * stores a function under "CAddInfoDlg" in ScriptedUi; it receives the form, fills it and answers
 * Ok or Cancel, and AdminData goes on with the dialog's record. Results are judged by the return
 * value, the collected notices and the bytes on disk. Creating and copying build a temporary
 * folder that is renamed at the end, so those tests also count the entries in the projects folder.
 */
#include "project/AdminData.h"

#include "platform/NamedLock.h"
#include "platform/TextFile.h"
#include "project/CAddInfoDlg.h"
#include "project/ProjectTestFixture.h"
#include "support/ScriptedUi.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using testing_support::ReadBytes;
using testing_support::WriteBytes;

// gtest finds this printer through argument-dependent lookup, so it has to stay in the record's
// own namespace, outside the anonymous one below. The brackets keep empty fields and stray blanks
// visible when a comparison fails.
void PrintTo(const AdminDataRecord& r, std::ostream* os) {
    for (std::int32_t i = 0; i < AdminDataRecord::kFieldCount; ++i) {
        *os << '[' << platform::ToUtf8(r.Field(i)) << ']';
    }
}

namespace {

// Each field holds a different value, so two swapped lines or fields make a comparison fail.
AdminDataRecord SampleRecord() {
    AdminDataRecord r;
    r.projectName = L"Woning";
    r.customerName = L"Jan Peeters";
    r.customerEmail = L"jan@voorbeeld.be";
    r.customerStreet = L"Kerkstraat";
    r.customerCity = L"Gent";
    r.customerNumber = L"12";
    r.customerPostcode = L"9000";
    r.projectStreet = L"Dorp";
    r.projectCity = L"Aalst";
    r.projectNumber = L"3 bus 1";
    r.projectPostcode = L"9300";
    r.backupLocation = L"/srv/backup";
    return r;
}

// The exact bytes that Write produces for SampleRecord(): label, colon, six blanks, value, CRLF.
// The two must change together, because tests compare files written from the record with this
// text.
const std::string kSampleFile = "Project Naam:      Woning\r\n"
                                "Klant Naam:      Jan Peeters\r\n"
                                "Klant E-Mail:      jan@voorbeeld.be\r\n"
                                "Klant Straat:      Kerkstraat\r\n"
                                "Klant Stad:      Gent\r\n"
                                "Klant Nummer:      12\r\n"
                                "Klant Post Code:      9000\r\n"
                                "Project Straat:      Dorp\r\n"
                                "Project Stad:      Aalst\r\n"
                                "Project Nummer:      3 bus 1\r\n"
                                "Project Post Code:      9300\r\n"
                                "Backup Location:      /srv/backup\r\n";

// Fills the dialog as a user would: types the name and the installation address, then OK.
platform::DialogResult TypeNewProject(platform::DialogForm& form, const std::wstring& name) {
    // A reference cast throws std::bad_cast when some other form is shown, so a wrong dialog
    // cannot go unnoticed.
    auto& dialog = dynamic_cast<CAddInfoDlg&>(form);
    dialog.OnInitDialog();
    dialog.OnEditChange(CAddInfoDlg::kProjectNameEdit, name);
    dialog.OnEditChange(CAddInfoDlg::kProjectStreetEdit, L"Dorp");
    dialog.OnEditChange(CAddInfoDlg::kProjectCityEdit, L"Aalst");
    dialog.OnEditChange(CAddInfoDlg::kProjectNumberEdit, L"3");
    dialog.OnEditChange(CAddInfoDlg::kProjectPostcodeEdit, L"9300");
    // A form that refuses OK is answered as cancelled, so the caller then sees a cancel and not a
    // failure.
    return dialog.OnOkButton() ? platform::DialogResult::Ok : platform::DialogResult::Cancel;
}

} // namespace

TEST(AdminData, WritesTwelveLabelLinesAndReadsThemBackByPosition) {
    OpenProjectFixture project;
    AdminData admin;
    ASSERT_TRUE(admin.Write(SampleRecord(), project.Folder() / "AdministrationData.txt"));
    EXPECT_EQ(project.Read("AdministrationData.txt"), kSampleFile);
    AdminDataRecord read;
    EXPECT_EQ(admin.Read(read, L"Woning"), 0);
    EXPECT_EQ(read, SampleRecord());

    // Only the first ':' of a line and the six blanks after it are skipped.
    AdminDataRecord colons = SampleRecord();
    colons.customerName = L"Jan: Peeters";
    colons.backupLocation = L"C:\\backup";
    admin.Write(colons, project.Folder() / "AdministrationData.txt");
    EXPECT_EQ(admin.Read(read, L"Woning"), 0);
    EXPECT_EQ(read, colons);
}

TEST(AdminData, ReadTakesTheFirstElevenLinesWhateverTheirLabels) {
    OpenProjectFixture project;
    project.Write("AdministrationData.txt", "Naam:      Woning\r\nno colon here\r\nKlant E-Mail:      a:b\r\n");
    AdminDataRecord read;
    // Set beforehand so that a field left alone can be told from one that was emptied. Read
    // changes the backup location only when the file has a line for it.
    read.backupLocation = L"kept";
    EXPECT_EQ(AdminData().Read(read, L"Woning"), 0);
    EXPECT_EQ(read.projectName, L"Woning");
    // Without a colon only the width of the six blanks is skipped: "no colon here" loses "no col"
    // and leaves "on here".
    EXPECT_EQ(read.customerName, L"on here") << "a line without ':' loses its first six characters";
    EXPECT_EQ(read.customerEmail, L"a:b");
    // Lines missing at the end of the file give empty fields and no error.
    EXPECT_EQ(read.projectPostcode, L"");
    EXPECT_EQ(read.backupLocation, L"kept") << "no Backup Location line";
}

TEST(AdminData, AnOlderFileMarkedBefore1981AnswersOnceAndTakesTheCurrentLayout) {
    OpenProjectFixture project;
    std::string old = kSampleFile;
    // The capital B finds the last label and not the "backup" in its value. The extra line becomes
    // the twelfth and Backup Location the thirteenth, so the first eleven keep the positions that
    // Read relies on.
    old.insert(old.rfind("Backup"), "Schema's Voor:      Voor 1/10/1981\r\n");
    project.Write("AdministrationData.txt", old);
    AdminDataRecord read;
    // The answer 1 reports the older layout. That same call rewrites the file without the marker
    // line, which is why the second Read answers 0.
    EXPECT_EQ(AdminData().Read(read, L"Woning"), 1);
    EXPECT_EQ(project.Read("AdministrationData.txt"), kSampleFile);
    EXPECT_EQ(AdminData().Read(read, L"Woning"), 0);
}

TEST(AdminData, WithoutAProjectNothingIsReadOrMade) {
    OpenProjectFixture noProject(L"");
    // is_empty throws on a path that does not exist, so the folder is made before it is examined.
    std::filesystem::create_directories(noProject.Projects());
    AdminDataRecord read = SampleRecord();
    // The record starts out filled, to show that Read empties it when there is no project.
    EXPECT_EQ(AdminData().Read(read, L""), 0);
    EXPECT_EQ(read.projectName, L"");
    EXPECT_TRUE(std::filesystem::is_empty(noProject.Projects()));
    testing_support::ScriptedUi ui;
    AdminData().Edit();
    EXPECT_TRUE(ui.dialogsShown.empty());
}

TEST(AdminData, AFileThatCannotBeOpenedGivesTheFileErrorRow) {
    OpenProjectFixture project;
    // A folder in the file's place makes opening fail for any user, whereas taking away
    // permissions would not stop root.
    std::filesystem::create_directories(project.Folder() / "AdministrationData.txt");
    AdminDataRecord read;
    EXPECT_EQ(AdminData().Read(read, L"Woning"), -1);
    EXPECT_EQ(project.notices.notices, (std::vector<Notice>{FileErrorMessage(L"AdminData", 2)}));
}

TEST(AdminData, AFileThatCannotBeReadGivesTheReadErrorNamingIt) {
    OpenProjectFixture project;
    // Larger than any file the program stores: refused unread (the file is sparse).
    project.Write("AdministrationData.txt", "Project Naam:      Woning\r\n");
    // 65 << 20 is 68,157,440 bytes. Growing the file this way writes no data, so the test stays
    // quick.
    std::filesystem::resize_file(project.Folder() / "AdministrationData.txt", std::uintmax_t{65} << 20);
    AdminDataRecord read = SampleRecord();
    // A file that opens but is refused still answers 0, unlike the -1 for one that cannot be
    // opened. The notice is what tells the two zeros apart, and the record keeps its earlier
    // content.
    EXPECT_EQ(AdminData().Read(read, L"Woning"), 0);
    EXPECT_EQ(read, SampleRecord()) << "nothing of the file was read";
    EXPECT_EQ(project.notices.notices,
              (std::vector<Notice>{FileErrorMessage(L"AdminData", 3, L"AdministrationData.txt")}));
}

TEST(AdminData, EditWritesTheDialogsRecord) {
    OpenProjectFixture project;
    AdminData().Write(SampleRecord(), project.Folder() / "AdministrationData.txt");
    testing_support::ScriptedUi ui;
    ui.dialogs["CAddInfoDlg"] = [](platform::DialogForm& form) {
        auto& dialog = dynamic_cast<CAddInfoDlg&>(form);
        dialog.OnInitDialog();
        // The name of an existing project is also the name of its folder, so editing may not
        // change it.
        EXPECT_FALSE(dialog.NameEditable());
        dialog.OnEditChange(CAddInfoDlg::kCustomerCityEdit, L"Brugge");
        return dialog.OnOkButton() ? platform::DialogResult::Ok : platform::DialogResult::Cancel;
    };
    AdminData().Edit();
    AdminDataRecord read;
    // Edit returns nothing, so its effect is read back from the file. All fields but the city must
    // have passed through the dialog unchanged.
    AdminData().Read(read, L"Woning");
    AdminDataRecord expected = SampleRecord();
    expected.customerCity = L"Brugge";
    EXPECT_EQ(read, expected);
}

TEST(AdminData, NewProjectMakesTheFolderWithBothFiles) {
    OpenProjectFixture noProject(L"");
    testing_support::ScriptedUi ui;
    ui.dialogs["CAddInfoDlg"] = [](platform::DialogForm& form) { return TypeNewProject(form, L"Nieuw"); };
    std::wstring name;
    ASSERT_TRUE(AdminData().NewProject(name));
    EXPECT_EQ(name, L"Nieuw");
    auto folder = noProject.Projects() / "Nieuw";
    // "Font: 15" and its CRLF are ten bytes, so this compares exactly the first line of the
    // settings.
    EXPECT_EQ(ReadBytes(folder / "ProjectData.log").substr(0, 10), "Font: 15\r\n");
    EXPECT_NE(ReadBytes(folder / "AdministrationData.txt").find("Project Naam:      Nieuw\r\n"), std::string::npos);
    // A default-made directory_iterator is the end position, so the distance is the number of
    // entries.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(noProject.Projects()), {}), 1)
        << "no temporary folder is left";
}

TEST(AdminData, NewProjectThatFailsLeavesNoFolderBehind) {
    OpenProjectFixture noProject(L"");
    testing_support::ScriptedUi ui;
    ui.dialogs["CAddInfoDlg"] = [](platform::DialogForm& form) { return TypeNewProject(form, L"Nieuw"); };
    // Another program takes the name between the dialog and the final rename.
    auto taken = noProject.Projects() / "Nieuw";
    // The hook runs after the dialog has accepted the name and just before the rename. The folder
    // it makes is empty on purpose: a plain POSIX rename would silently replace an empty folder,
    // and NewProject must fail here instead.
    platform::testing_hooks::SetBeforeRenameHook(
        [&taken](const platform::Path&) { std::filesystem::create_directories(taken); });
    std::wstring name;
    EXPECT_FALSE(AdminData().NewProject(name));
    // The hook outlives the test and refers to the local taken, so it has to be removed before the
    // function ends. The check above is an EXPECT, not an ASSERT, so this line is reached even
    // when it fails.
    platform::testing_hooks::SetBeforeRenameHook(nullptr);
    EXPECT_EQ(noProject.notices.notices, (std::vector<Notice>{Message(L"", 7)}));
    EXPECT_TRUE(std::filesystem::is_empty(taken));
    // The one entry is the folder the hook made; the temporary one has been removed.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(noProject.Projects()), {}), 1);
}

TEST(AdminData, CancellingTheDialogMakesNoProject) {
    OpenProjectFixture project;
    // No function is stored for the dialog, and the test relies on ScriptedUi answering it as
    // cancelled.
    testing_support::ScriptedUi ui;
    std::wstring name;
    EXPECT_FALSE(AdminData().NewProject(name));
    // CopyProject answers 1 for a copy made, 0 for a cancelled dialog and -1 for a failure;
    // NewProject has only true and false.
    EXPECT_EQ(AdminData().CopyProject(L"Woning", name), 0);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(project.Projects()), {}), 1);
}

TEST(AdminData, CopyTakesTheRegularFilesAndTheSourceVersionOnly) {
    OpenProjectFixture project;
    AdminData().Write(SampleRecord(), project.Folder() / "AdministrationData.txt");
    project.Write("ProjectData.log", "Font: 22\r\nData Versie: 018\r\nFormaat: 50\r\n");
    project.Write("Situatieschema_Gelijkvloers.txt", "page");
    std::filesystem::create_directories(project.Folder() / "version");
    project.Write("version/old.txt", "old");
    testing_support::TempDir outside;
    WriteBytes(outside.Path() / "secret.txt", "secret");
    // The link leads out of the project. Neither the link nor the content behind it may end up in
    // the copy.
    std::filesystem::create_symlink(outside.Path() / "secret.txt", project.Folder() / "link.txt");

    testing_support::ScriptedUi ui;
    ui.dialogs["CAddInfoDlg"] = [](platform::DialogForm& form) {
        auto& dialog = dynamic_cast<CAddInfoDlg&>(form);
        dialog.OnInitDialog();
        EXPECT_TRUE(dialog.NameEditable());
        // The dialog opens with the source's data already filled in, so only the name has to be
        // typed.
        EXPECT_EQ(dialog.EditText(CAddInfoDlg::kProjectStreetEdit), L"Dorp");
        dialog.OnEditChange(CAddInfoDlg::kProjectNameEdit, L"Kopie");
        return dialog.OnOkButton() ? platform::DialogResult::Ok : platform::DialogResult::Cancel;
    };
    std::wstring name;
    ASSERT_EQ(AdminData().CopyProject(L"Woning", name), 1);
    EXPECT_EQ(name, L"Kopie");
    auto copy = project.Projects() / "Kopie";
    EXPECT_EQ(ReadBytes(copy / "Situatieschema_Gelijkvloers.txt"), "page");
    EXPECT_FALSE(std::filesystem::exists(copy / "version"));
    // exists() on the path would follow the link and miss one whose target is gone; symlink_status
    // looks at the entry itself.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(copy / "link.txt")));
    // The settings are not copied byte for byte. The font goes from 22 back to 15, while the data
    // version is carried over as a number, so 018 is written as 18.
    std::string settings = ReadBytes(copy / "ProjectData.log");
    EXPECT_NE(settings.find("Font: 15\r\n"), std::string::npos);
    EXPECT_NE(settings.find("Data Versie: 18\r\n"), std::string::npos);
    AdminDataRecord read;
    AdminData().Read(read, L"Kopie");
    AdminDataRecord expected = SampleRecord();
    expected.projectName = L"Kopie";
    EXPECT_EQ(read, expected);
}

TEST(AdminData, ACopyThatFailsLeavesNoFolderBehind) {
    OpenProjectFixture project;
    AdminData().Write(SampleRecord(), project.Folder() / "AdministrationData.txt");
    // A subfolder other than "version" makes the copy fail, where "version" is merely left out.
    std::filesystem::create_directories(project.Folder() / "onverwacht");
    testing_support::ScriptedUi ui;
    ui.dialogs["CAddInfoDlg"] = [](platform::DialogForm& form) { return TypeNewProject(form, L"Kopie"); };
    std::wstring name;
    EXPECT_EQ(AdminData().CopyProject(L"Woning", name), -1);
    EXPECT_EQ(project.notices.notices, (std::vector<Notice>{FileErrorMessage(L"AdminData", 5)}));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(project.Projects()), {}), 1);
}

TEST(AdminData, ACopyWhoseNameIsTakenMeanwhileLeavesThatFolderAsItIs) {
    OpenProjectFixture project;
    AdminData().Write(SampleRecord(), project.Folder() / "AdministrationData.txt");
    // The temporary stream closes at the end of the statement, so the page is on disk before the
    // copy starts.
    std::ofstream(project.Folder() / "Grondplan_Gelijkvloers.txt") << "page";
    testing_support::ScriptedUi ui;
    ui.dialogs["CAddInfoDlg"] = [](platform::DialogForm& form) { return TypeNewProject(form, L"Kopie"); };
    // Another instance makes a project of that name between the dialog and the final rename.
    auto taken = project.Projects() / "Kopie";
    // The file written here makes the folder one that holds another's work, so the checks below
    // can tell whether the copy replaced it, added to it or cleared it.
    platform::testing_hooks::SetBeforeRenameHook([&taken](const platform::Path&) {
        std::filesystem::create_directories(taken);
        std::ofstream(taken / "AdministrationData.txt") << "eigen";
    });
    std::wstring name;
    EXPECT_EQ(AdminData().CopyProject(L"Woning", name), -1);
    platform::testing_hooks::SetBeforeRenameHook(nullptr);
    EXPECT_EQ(project.notices.notices, (std::vector<Notice>{FileErrorMessage(L"AdminData", 5)}));
    EXPECT_EQ(ReadBytes(taken / "AdministrationData.txt"), "eigen");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(taken), {}), 1) << "nothing copied into it";
    // The two entries are the source and the folder that took the name.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(project.Projects()), {}), 2)
        << "no temporary folder is left";
    EXPECT_EQ(ReadBytes(project.Folder() / "AdministrationData.txt"), kSampleFile) << "the source is untouched";
}

TEST(AdminData, ACopyNameThatIsNoFolderNameNeverBecomesAPath) {
    OpenProjectFixture project;
    AdminData().Write(SampleRecord(), project.Folder() / "AdministrationData.txt");
    // A left-over of an earlier attempt through which "x/../Woning" would lead back to the source.
    std::filesystem::create_directories(project.Projects() / "QuorvantelixTemp_x");
    testing_support::ScriptedUi ui;
    ui.dialogs["CAddInfoDlg"] = [](platform::DialogForm& form) {
        auto& dialog = dynamic_cast<CAddInfoDlg&>(form);
        AdminDataRecord record = SampleRecord();
        record.projectName = L"x/../Woning";
        // SetRecord hands the name over without typing, so the character test in OnEditChange
        // never sees it.
        dialog.SetRecord(record);
        dialog.OnInitDialog();
        return dialog.OnOkButton() ? platform::DialogResult::Ok : platform::DialogResult::Cancel;
    };
    std::wstring name;
    // The answer -1 and not 0 shows that the dialog accepted the name and that CopyProject itself
    // turned it down.
    EXPECT_EQ(AdminData().CopyProject(L"Woning", name), -1);
    EXPECT_EQ(project.notices.notices, (std::vector<Notice>{FileErrorMessage(L"AdminData", 5)}));
    EXPECT_EQ(ReadBytes(project.Folder() / "AdministrationData.txt"), kSampleFile) << "the source is untouched";
    EXPECT_TRUE(std::filesystem::is_directory(project.Projects() / "QuorvantelixTemp_x"));
}

namespace {

// A new project or a copy never removes a temporary folder it did not make:
// one another maker holds, one a maker that is gone left (the start-up's to
// remove) and one that holds a set-aside project stay as they are, and the
// next free name serves.
TEST(AdminData, ATemporaryFolderItDidNotMakeIsNeitherClearedNorUsed) {
    OpenProjectFixture project;
    project.Write("Grondplan.txt", "plan");
    // A file of this form belongs to a save that has not finished.
    project.Write(".Grondplan.txt.tmp-AbC123", "half a save");
    const auto busy = project.Projects() / "QuorvantelixTemp_Kopie";
    std::filesystem::create_directories(busy);
    WriteBytes(busy / "theirs.txt", "another instance's copy");
    // The lock's name is "project-" followed by the folder's name. Holding it marks the folder as
    // one whose maker is still at work; the two folders below have no such lock.
    platform::NamedLock maker(L"project-QuorvantelixTemp_Kopie");
    ASSERT_TRUE(maker.TryLock());
    const auto left = project.Projects() / "QuorvantelixTemp_Nieuw";
    std::filesystem::create_directories(left);
    WriteBytes(left / "AdministrationData.txt", "a maker that is gone");
    // With the plain name and the one ending in _2 both occupied, NewProject has to look further
    // than its first alternative.
    const auto leftAgain = project.Projects() / "QuorvantelixTemp_Nieuw_2";
    std::filesystem::create_directories(leftAgain);
    WriteBytes(leftAgain / "AdministrationData.txt", "and another");

    testing_support::ScriptedUi ui;
    std::wstring typed = L"Kopie";
    // typed is captured by reference, so this one function serves both dialogs and the later
    // assignment changes the name it enters.
    ui.dialogs["CAddInfoDlg"] = [&typed](platform::DialogForm& form) { return TypeNewProject(form, typed); };
    std::wstring name;
    ASSERT_EQ(AdminData().CopyProject(L"Woning", name), 1);
    EXPECT_EQ(ReadBytes(project.Projects() / "Kopie" / "Grondplan.txt"), "plan");
    EXPECT_FALSE(std::filesystem::exists(project.Projects() / "Kopie" / ".Grondplan.txt.tmp-AbC123"))
        << "a write in progress is never copied";
    typed = L"Nieuw";
    ASSERT_TRUE(AdminData().NewProject(name));
    EXPECT_TRUE(std::filesystem::exists(project.Projects() / "Nieuw" / "ProjectData.log"));

    EXPECT_EQ(ReadBytes(busy / "theirs.txt"), "another instance's copy");
    EXPECT_EQ(ReadBytes(left / "AdministrationData.txt"), "a maker that is gone");
    EXPECT_EQ(ReadBytes(leftAgain / "AdministrationData.txt"), "and another");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(project.Projects()), {}), 6)
        << "the project, its copy, the new project and the three folders found";
}

} // namespace
