/*
 * Drives CAddInfoDlg without a window: tests call its event methods and read back its texts, focus
 * request and record. The usual path is OnInitDialog, then OnEditChange for each field, which
 * accepts a text or restores the previous one, then OnOkButton, which tests the fields and leaves
 * the trimmed result in Record(). Refusals appear as notices in OpenProjectFixture. Tests clear
 * these after the set-up where only the step under test should count.
 */
#include "project/CAddInfoDlg.h"

#include "project/ProjectTestFixture.h"
#include "settings/Config.h"
#include "support/ScriptedUi.h"

#include <gtest/gtest.h>

using D = CAddInfoDlg;

namespace {

// A dialog for a new project with every mandatory field filled in.
struct NewProjectDialog {
    // Leaves the customer fields empty, as they are optional. The form would pass OK as it stands,
    // so a test can spoil one field and tie the refusal to it.
    NewProjectDialog() {
        dialog.OnInitDialog();
        dialog.OnEditChange(D::kProjectNameEdit, L"Nieuw");
        dialog.OnEditChange(D::kProjectStreetEdit, L"Dorp");
        dialog.OnEditChange(D::kProjectCityEdit, L"Aalst");
        dialog.OnEditChange(D::kProjectNumberEdit, L"3");
        dialog.OnEditChange(D::kProjectPostcodeEdit, L"9300");
    }
    D dialog;
};

} // namespace

TEST(CAddInfoDlg, RefusedCharactersBringTheLastAcceptedTextBack) {
    struct Case {
        std::int32_t edit;
        std::wstring typed;
        bool accepted;
    };
    // What is refused depends on the field: an underscore passes in the e-mail but not in the
    // project or customer name. Tabs and line ends are refused too, which matters because the
    // values are stored one to a line.
    const Case cases[] = {
        {D::kProjectNameEdit, L"Woning Café", true},     {D::kProjectNameEdit, L"Woning_2", false},
        {D::kProjectNameEdit, L"Woning-2", false},       {D::kProjectNameEdit, L"a/b", false},
        {D::kCustomerNameEdit, L"Jan & Zoon (€)", true}, {D::kCustomerNameEdit, L"Jan_Zoon", false},
        {D::kCustomerEmailEdit, L"jan_p@x.be", true},    {D::kCustomerEmailEdit, L"jan;p", false},
        {D::kCustomerStreetEdit, L"Straat: 1", false},   {D::kProjectCityEdit, L"Gent\t", false},
        {D::kProjectPostcodeEdit, L"9000\r\n", false},   {D::kCustomerCityEdit, L"µ §£", true},
    };
    for (const auto& c : cases) {
        OpenProjectFixture project;
        D dialog;
        dialog.OnInitDialog();
        // Every field accepts "ab", so this is the text that must return after a refusal.
        dialog.OnEditChange(c.edit, L"ab");
        project.notices.Clear();
        // Drops a focus request left by the set-up, so the one taken below can only come from the
        // text under test.
        dialog.TakeFocusRequest();
        EXPECT_EQ(dialog.OnEditChange(c.edit, c.typed), c.accepted) << platform::ToUtf8(c.typed);
        EXPECT_EQ(dialog.EditText(c.edit), c.accepted ? c.typed : L"ab") << platform::ToUtf8(c.typed);
        if (c.accepted) {
            EXPECT_TRUE(project.notices.notices.empty());
            EXPECT_FALSE(dialog.TakeFocusRequest().has_value());
        } else {
            EXPECT_EQ(project.notices.notices, (std::vector<Notice>{Message(L"", 1)}));
            // The focus is asked back to the field whose text was refused, so the user can type it
            // again.
            EXPECT_EQ(dialog.TakeFocusRequest(), std::optional<std::int32_t>(c.edit));
        }
    }
}

TEST(CAddInfoDlg, OkTestsTheFieldsInOrder) {
    struct Case {
        const char* what;
        std::int32_t edit;
        std::wstring text;
        std::optional<Notice> refused;
    };
    // Each row changes one field of a form that is otherwise in order. The limit is inclusive: 50
    // characters pass, 51 do not. "Demo" is refused only in that exact case, while an existing
    // project is found in any case, so WONING clashes with Woning.
    const Case cases[] = {
        {"empty name", D::kProjectNameEdit, L"   ", Message(L"CAddInfoDlg", 1)},
        {"reserved name", D::kProjectNameEdit, L"Quorvantelix", Message(L"", 6)},
        {"demo", D::kProjectNameEdit, L"Demo", Message(L"", 13)},
        {"demo in lower case passes", D::kProjectNameEdit, L"demo", std::nullopt},
        {"51 characters", D::kProjectNameEdit, std::wstring(51, L'x'), Message(L"", 4)},
        {"50 characters", D::kProjectNameEdit, std::wstring(50, L'x'), std::nullopt},
        {"existing project in another case", D::kProjectNameEdit, L"WONING", Message(L"", 5)},
        {"street of spaces", D::kProjectStreetEdit, L"  ", Message(L"CAddInfoDlg", 6)},
        {"no city", D::kProjectCityEdit, L"", Message(L"CAddInfoDlg", 7)},
        {"no number", D::kProjectNumberEdit, L"", Message(L"CAddInfoDlg", 8)},
        {"no postcode", D::kProjectPostcodeEdit, L"", Message(L"CAddInfoDlg", 9)},
        {"e-mail without a point", D::kCustomerEmailEdit, L"jan@x", Message(L"", 9)},
        {"e-mail in order", D::kCustomerEmailEdit, L" jan@x.be ", std::nullopt},
    };
    for (const auto& c : cases) {
        OpenProjectFixture project;
        NewProjectDialog form;
        form.dialog.OnEditChange(c.edit, c.text);
        // Typing can give notices of its own; clearing them leaves only those of OnOkButton.
        project.notices.Clear();
        EXPECT_EQ(form.dialog.OnOkButton(), !c.refused) << c.what;
        EXPECT_EQ(project.notices.notices, c.refused ? std::vector<Notice>{*c.refused} : std::vector<Notice>{})
            << c.what;
    }
    // The first failing test speaks: an empty name before an empty street.
    OpenProjectFixture project;
    D dialog;
    dialog.OnInitDialog();
    EXPECT_FALSE(dialog.OnOkButton());
    // Street, city, number and postcode are empty as well, so a single notice shows that testing
    // stops at the first failure.
    EXPECT_EQ(project.notices.notices, (std::vector<Notice>{Message(L"CAddInfoDlg", 1)}));
}

TEST(CAddInfoDlg, OkHandsBackTheTrimmedRecord) {
    OpenProjectFixture project;
    NewProjectDialog form;
    form.dialog.OnEditChange(D::kCustomerNameEdit, L"  Jan  ");
    form.dialog.OnEditChange(D::kProjectNameEdit, L" Nieuw ");
    ASSERT_TRUE(form.dialog.OnOkButton());
    // Fields not set here are expected to be empty, so the comparison also shows that OK adds
    // nothing of its own.
    AdminDataRecord expected;
    expected.projectName = L"Nieuw";
    expected.customerName = L"Jan";
    expected.projectStreet = L"Dorp";
    expected.projectCity = L"Aalst";
    expected.projectNumber = L"3";
    expected.projectPostcode = L"9300";
    EXPECT_TRUE(form.dialog.Record() == expected);
}

TEST(CAddInfoDlg, AnExistingProjectKeepsItsNameAndSkipsTheExistenceTest) {
    OpenProjectFixture project;
    AdminDataRecord record;
    // The fixture already has a project of this name. The existence test that refuses it for a new
    // project would refuse it here too if it ran.
    record.projectName = L"Woning";
    record.projectStreet = L"Dorp";
    record.projectCity = L"Aalst";
    record.projectNumber = L"3";
    record.projectPostcode = L"9300";
    record.customerCity = L"Gent:Zuid";
    D dialog;
    dialog.SetRecord(record);
    dialog.OnInitDialog();
    EXPECT_FALSE(dialog.NameEditable());
    EXPECT_EQ(dialog.EditText(D::kProjectNameEdit), L"Woning");
    EXPECT_EQ(dialog.EditText(D::kCustomerCityEdit), L"") << "a stored value with a refused character";
    EXPECT_EQ(project.notices.notices, (std::vector<Notice>{Message(L"", 1)}));
    // The emptied city belongs to the optional customer fields, so it does not hold back OK.
    EXPECT_TRUE(dialog.OnOkButton());
}

TEST(CAddInfoDlg, CopyingAnEmptyClientAddressEmptiesTheInstallationAddress) {
    OpenProjectFixture project;
    NewProjectDialog form;
    form.dialog.OnEditChange(D::kCustomerCityEdit, L"Gent");
    // The address is copied as it stands, empty fields included: "Dorp" and "9300" from the form's
    // set-up give way to empty texts, and only the city receives a value.
    form.dialog.OnCopyClientAddress();
    EXPECT_EQ(form.dialog.EditText(D::kProjectStreetEdit), L"");
    EXPECT_EQ(form.dialog.EditText(D::kProjectCityEdit), L"Gent");
    EXPECT_EQ(form.dialog.EditText(D::kProjectPostcodeEdit), L"");
}

TEST(CAddInfoDlg, TheBackupFolderFollowsTheBoxAndThePicker) {
    OpenProjectFixture project;
    testing_support::ScriptedUi ui;
    D dialog;
    dialog.OnInitDialog();
    // One answer for each time the picker opens, in this order: cancelled, a usable folder, and a
    // path with ".." in it.
    ui.folderChoices = {std::nullopt, std::wstring(L"/srv/backup"), std::wstring(L"/srv/../etc")};
    // Ticking the box opens the picker. Cancelling it takes the tick away again, so the box is
    // never left ticked without a folder.
    dialog.OnBackupCheck(true);
    EXPECT_FALSE(dialog.BackupChecked());
    EXPECT_EQ(dialog.BackupFolder(), L"");
    dialog.OnBackupCheck(true);
    EXPECT_TRUE(dialog.BackupChecked());
    EXPECT_EQ(dialog.BackupFolder(), L"/srv/backup");
    // The button opens the picker again while a folder is set; a refused choice leaves the earlier
    // folder in place.
    dialog.OnBackupFolderButton();
    EXPECT_EQ(dialog.BackupFolder(), L"/srv/backup") << "a path with .. is not taken";
    EXPECT_EQ(project.notices.notices, (std::vector<Notice>{Message(L"", 1)}));
    // Unticking forgets the folder too, so no old path stays behind an empty box.
    dialog.OnBackupCheck(false);
    EXPECT_FALSE(dialog.BackupChecked());
    EXPECT_EQ(dialog.BackupFolder(), L"");
}

TEST(CAddInfoDlg, TextsFollowTheLanguage) {
    struct Case {
        std::wstring language;
        std::wstring caption, title;
    };
    const Case cases[] = {
        {L"NL", L"Administratieve Informatie", L"Selecteer Backup Map"},
        {L"FR", L"Informations Administratives", L"Sélectionnez Backup Dossier"},
        {L"EN", L"Administrative Information", L"Select Backup Folder"},
        {L"", L"Administratieve Informatie", L"Selecteer Backup Map"},
    };
    for (const auto& c : cases) {
        // Config is shared by the whole process. The language is set before the dialog is made,
        // and NL is put back after the loop for the tests that follow.
        Config::Instance()->SetLanguage(c.language);
        D dialog;
        dialog.OnInitDialog();
        EXPECT_EQ(dialog.Text(D::kCaption), c.caption);
        EXPECT_EQ(dialog.FolderPickerTitle(), c.title);
    }
    Config::Instance()->SetLanguage(L"NL");
}
