/*
 * Drives the owner-data dialog through its handlers: a test sets a record, opens the dialog,
 * changes edits or presses buttons, then compares edit texts, record, messages and picture files.
 * The scripted user interface records what is shown and hands out the answers and file choices,
 * which a test queues before the press that needs them. Edit texts are filtered as they change and
 * reach the record only at OK, while the logo and signature are written to disk at the press
 * itself.
 */
#include "settings/CConfigInputDlg.h"

#include "platform/AppFolders.h"
#include "platform/FileSystem.h"
#include "platform/Picture.h"
#include "platform/Text.h"
#include "settings/Config.h"
#include "support/ScriptedUi.h"
#include "support/TestHome.h"

#include <filesystem>
#include <gtest/gtest.h>

using D = CConfigInputDlg;

namespace {

const std::wstring kRefused = L"This symbool is not allowed.";
const std::wstring kVatCut = L"The maximum length of this value is 30 characters. The entered value is truncated.";
const std::wstring kNeedsAtAndDot =
    L"An e-mail address must contain a . and a @. Please enter a correct e-mail address.";
const std::wstring kNameEmpty = L"Name can not be blank. Please fill in.";
const std::wstring kStreetEmpty = L"Street can not be blank. Please fill in.";
const std::wstring kCityEmpty = L"City can not be blank. Please fill in.";
const std::wstring kNumberEmpty = L"No./Bus can not be blank. Please fill in.";
const std::wstring kPostcodeEmpty = L"Postal Code can not be blank. Please fill in.";
const std::wstring kMailsNeedAddress =
    L"To receive E-Mails with update information, the E-Mail address above must not be blank. Please fill in or "
    L"uncheck the receive mails checkbox.";

// Every field that the OK tests look at is filled, so a case that spoils one field gets the
// message of that field. The mails box is ticked, which makes the e-mail address required.
OwnerDataRecord FilledRecord() {
    OwnerDataRecord record;
    record.name = L"Elektro Jansens";
    record.vatNumber = L"BE0123.456.789";
    record.street = L"Kerkstraat";
    record.city = L"Gent";
    record.number = L"12 bus 3";
    record.postcode = L"9000";
    record.language = L"EN";
    record.updateMail = L"info@jansens.be";
    record.sendMails = true;
    record.autoSave = true;
    record.addLegend = true;
    return record;
}

// The messages are shown in the user-interface language, which is English
// while the settings are not loaded.
class CConfigInputDlgTest : public ::testing::Test {
protected:
    // The fixture's members are built before SetUp runs, so the test home is already in place when
    // the data folders are made.
    void SetUp() override {
        Config::ReleaseInstance();
        ASSERT_TRUE(platform::EnsureDataFolders());
    }
    // Drops the settings again so that the next test does not start with those of this one.
    void TearDown() override { Config::ReleaseInstance(); }

    // Opens the same dialog again for each table row. Filling the edits already runs the checks,
    // so the focus request and messages from opening are thrown away; what a test sees afterwards
    // comes from its own steps. Queued answers, file choices and recorded file requests are not
    // cleared here.
    D& Open(const OwnerDataRecord& record = FilledRecord()) {
        dialog.SetRecord(record);
        dialog.OnInitDialog();
        dialog.TakeFocusRequest();
        ui.shown.clear();
        return dialog;
    }

    // Members are destroyed in reverse order, so the dialog goes while the scripted user interface
    // and the test home still exist.
    testing_support::TestHome home;
    testing_support::ScriptedUi ui;
    D dialog;
};

} // namespace

TEST_F(CConfigInputDlgTest, TheFilterRemovesEachRefusedCharacterKindWithOneMessage) {
    struct Case {
        const char* name;
        std::int32_t edit;
        std::wstring typed;
        std::wstring kept;
        std::size_t messages;
    };
    // Messages are counted per distinct refused character, not per occurrence: "G:e;n:t" with a
    // tab loses two colons, one semicolon and one tab, which makes three messages. The last text
    // is split into two literals because a hex escape takes in every hex digit after it, so a 1
    // written directly behind \x0100 would become part of the character.
    const Case cases[] = {
        {"general text passes", D::kNameEdit, L"Jan & Zoon (€) µ é", L"Jan & Zoon (€) µ é", 0},
        {"a semicolon in the number", D::kNumberEdit, L"12;3", L"123", 1},
        {"an underscore in the name", D::kNameEdit, L"Jan_Zoon", L"JanZoon", 1},
        {"an underscore in the e-mail address stays", D::kEmailEdit, L"jan_p@x.be", L"jan_p@x.be", 0},
        {"a colon in the e-mail address goes", D::kEmailEdit, L"jan:p@x.be", L"janp@x.be", 1},
        {"every occurrence of one kind, one message", D::kStreetEdit, L"a;b;c;", L"abc", 1},
        {"three kinds, three messages", D::kCityEdit, L"G:e;n:t\t", L"Gent", 3},
        {"CR and LF are two kinds", D::kPostcodeEdit, L"9000\r\n", L"9000", 2},
        {"a character outside the set", D::kVatEdit,
         L"BE\x0100"
         L"1",
         L"BE1", 1},
    };
    for (const auto& c : cases) {
        Open();
        dialog.OnEditChange(c.edit, c.typed);
        EXPECT_EQ(dialog.EditText(c.edit), c.kept) << c.name;
        // Builds a list of c.messages copies of the same text; a count of 0 gives an empty list,
        // so no message may appear.
        EXPECT_EQ(ui.Messages(), std::vector<std::wstring>(c.messages, kRefused)) << c.name;
        // The edit that lost characters asks for the focus; text that passes untouched asks for
        // nothing.
        EXPECT_EQ(dialog.TakeFocusRequest(), c.messages ? std::optional<std::int32_t>(c.edit) : std::nullopt) << c.name;
    }
}

TEST_F(CConfigInputDlgTest, AVatNumberIsCutToThirtyCharactersAfterTheFilter) {
    Open();
    dialog.OnEditChange(D::kVatEdit, std::wstring(30, L'1'));
    EXPECT_TRUE(ui.Messages().empty());
    // BE and 29 digits make 31 characters, one too many, so the last digit goes and BE with 28
    // digits is left.
    dialog.OnEditChange(D::kVatEdit, L"BE" + std::wstring(29, L'1'));
    EXPECT_EQ(dialog.EditText(D::kVatEdit), L"BE" + std::wstring(28, L'1'));
    EXPECT_EQ(ui.Messages(), std::vector<std::wstring>{kVatCut});
    EXPECT_EQ(dialog.TakeFocusRequest(), std::optional<std::int32_t>(D::kVatEdit));
    // Removed characters count before the length: 31 with one refused is 30.
    ui.shown.clear();
    dialog.OnEditChange(D::kVatEdit, std::wstring(15, L'1') + L";" + std::wstring(15, L'2'));
    EXPECT_EQ(dialog.EditText(D::kVatEdit), std::wstring(15, L'1') + std::wstring(15, L'2'));
    EXPECT_EQ(ui.Messages(), std::vector<std::wstring>{kRefused});
    // Other edits are not cut.
    ui.shown.clear();
    dialog.OnEditChange(D::kNameEdit, std::wstring(40, L'n'));
    EXPECT_EQ(dialog.EditText(D::kNameEdit).size(), 40u);
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(CConfigInputDlgTest, OpeningRunsTheChecksOnTheStoredValuesButLeavesTheRecord) {
    OwnerDataRecord record = FilledRecord();
    record.name = L"Jansens_BV";
    record.vatNumber = std::wstring(35, L'9');
    record.updateMail = L"jan_p@x.be";
    record.sendMails = false;
    // Not done through Open, which would clear the very messages compared below.
    dialog.SetRecord(record);
    dialog.OnInitDialog();
    EXPECT_EQ(dialog.EditText(D::kNameEdit), L"JansensBV");
    EXPECT_EQ(dialog.EditText(D::kVatEdit), std::wstring(30, L'9'));
    EXPECT_EQ(dialog.EditText(D::kEmailEdit), L"jan_p@x.be");
    EXPECT_EQ(dialog.EditText(D::kStreetEdit), L"Kerkstraat");
    EXPECT_FALSE(dialog.SendMailsChecked());
    // The name is checked before the VAT number, and the underscore in the e-mail address gives no
    // message, as that edit allows it.
    EXPECT_EQ(ui.Messages(), (std::vector<std::wstring>{kRefused, kVatCut}));
    // The checks change the edit texts alone: the record still holds Jansens_BV and all 35 digits
    // until OK reads the edits in.
    EXPECT_EQ(dialog.Record(), record);
}

TEST_F(CConfigInputDlgTest, OkTestsTheFieldsInOrderAndReadsThemInTrimmed) {
    struct Case {
        const char* name;
        std::int32_t edit;
        std::wstring value;
        std::wstring message;
    };
    // Values are trimmed before they are tested, so spaces count as blank. An address that is not
    // blank needs both an @ and a dot; one of only spaces passes that test as empty and is then
    // refused because the mails box is ticked.
    const Case cases[] = {
        {"name", D::kNameEdit, L"  ", kNameEmpty},
        {"street", D::kStreetEdit, L"", kStreetEmpty},
        {"city", D::kCityEdit, L" ", kCityEmpty},
        {"number", D::kNumberEdit, L"", kNumberEmpty},
        {"postcode", D::kPostcodeEdit, L"", kPostcodeEmpty},
        {"an address without @", D::kEmailEdit, L"info.be", kNeedsAtAndDot},
        {"an address without a dot", D::kEmailEdit, L"info@be", kNeedsAtAndDot},
        {"mails ticked, address of spaces", D::kEmailEdit, L"   ", kMailsNeedAddress},
    };
    for (const auto& c : cases) {
        Open();
        dialog.OnEditChange(c.edit, c.value);
        EXPECT_FALSE(dialog.OnOkButton()) << c.name;
        EXPECT_EQ(ui.Messages(), std::vector<std::wstring>{c.message}) << c.name;
    }

    // Every test fails: only the first message shows, and the name is read in.
    Open();
    for (std::int32_t edit : D::kEdits) {
        dialog.OnEditChange(edit, L"");
    }
    dialog.OnEditChange(D::kNameEdit, L" Nieuw ");
    EXPECT_FALSE(dialog.OnOkButton());
    EXPECT_EQ(ui.Messages(), std::vector<std::wstring>{kStreetEmpty});
    EXPECT_EQ(dialog.Record().name, L"Nieuw");
    // The street was read in before its test failed, so a refused OK can leave the record partly
    // changed: the blank has replaced Kerkstraat.
    EXPECT_EQ(dialog.Record().street, L"");

    // Passing: trimmed values, an empty VAT number, the box unticked with no address.
    Open();
    dialog.OnEditChange(D::kNameEdit, L"  Elektro Peeters ");
    dialog.OnEditChange(D::kVatEdit, L" ");
    dialog.OnEditChange(D::kEmailEdit, L"");
    // Needed for the blank address to pass; with the box ticked OK would refuse it.
    dialog.OnSendMailsCheck(false);
    ASSERT_TRUE(dialog.OnOkButton());
    EXPECT_TRUE(ui.Messages().empty());
    // The whole record is compared, so the fields this test leaves alone must come through OK
    // unchanged.
    OwnerDataRecord expected = FilledRecord();
    expected.name = L"Elektro Peeters";
    expected.vatNumber = L"";
    expected.updateMail = L"";
    expected.sendMails = false;
    EXPECT_EQ(dialog.Record(), expected);
}

TEST_F(CConfigInputDlgTest, TextsFollowTheRecordsLanguage) {
    struct Case {
        const wchar_t* language;
        const wchar_t* caption;
        const wchar_t* signature;
        const wchar_t* postcode;
        const wchar_t* check;
    };
    // The language code is matched by exact case: "en" is not "EN" and gets the Dutch texts.
    const Case cases[] = {
        {L"NL", L"Eigenaar", L"Handtekening", L"Postcode:",
         L"Ik wens op de hoogte te worden gehouden van Quorvantelix updates op bovenstaande E-Mail."},
        {L"FR", L"Propriétaire", L"Signature", L"Code Postal:",
         L"Je souhaite être tenu informé des mises à jour de Quorvantelix sur l'E-Mail ci-dessus."},
        {L"EN", L"Owner", L"Signature", L"Postal Code:",
         L"I wish to be kept informed, at the E-Mail address above, of Quorvantelix updates."},
        {L"en", L"Eigenaar", L"Handtekening", L"Postcode:",
         L"Ik wens op de hoogte te worden gehouden van Quorvantelix updates op bovenstaande E-Mail."},
    };
    for (const auto& c : cases) {
        OwnerDataRecord record = FilledRecord();
        record.language = c.language;
        // A new dialog for each row, so no text of the previous language can be left over.
        D form;
        form.SetRecord(record);
        form.OnInitDialog();
        EXPECT_EQ(form.Text(D::kCaption), c.caption);
        EXPECT_EQ(form.Text(D::kSignatureButton), c.signature);
        EXPECT_EQ(form.Text(D::kLabelPostcode), c.postcode);
        EXPECT_EQ(form.Text(D::kSendMailsCheck), c.check);
        EXPECT_EQ(form.Text(D::kLabelEmail), L"E-Mail:");
        EXPECT_EQ(form.Text(D::kLogoButton), L"Logo");
    }
}

namespace {

// A picture file of one colour in a scratch folder.
std::wstring PictureFile(const testing_support::TempDir& dir, const char* name, std::int32_t width,
                         std::int32_t height) {
    const std::wstring file = (dir.Path() / name).wstring();
    // Black, because the checks below tell the picture from the box around it by its not being
    // white.
    EXPECT_TRUE(
        platform::SavePicture(platform::Bitmap(width, height, platform::kBlack), file, platform::PictureFormat::Png));
    return file;
}

// The rows of the 160 by 50 box that the picture covers, from the middle column.
std::pair<std::int32_t, std::int32_t> DarkRows(const platform::Bitmap& box) {
    // Stays at -1 for both rows when the whole column is white. Column 80 is covered in every case
    // used here, even by the narrowest picture, which spans columns 60 to 99.
    std::int32_t first = -1;
    std::int32_t last = -1;
    for (std::int32_t y = 0; y < box.Height(); ++y) {
        if (box.GetPixel(80, y) != platform::kWhite) {
            // The first row is set once, while the last moves on with each dark row, so both ends
            // are inclusive: 12 to 36 means 25 rows.
            first = first < 0 ? y : first;
            last = y;
        }
    }
    return {first, last};
}

} // namespace

TEST_F(CConfigInputDlgTest, ALogoIsScaledIntoTheBoxAndCentredOnWhiteLargerOrSmaller) {
    struct Case {
        const char* name;
        std::int32_t width, height;
        std::pair<std::int32_t, std::int32_t> rows;
        std::int32_t firstColumn;
    };
    // The scale is the smaller of 160 / width and 50 / height, which keeps the proportions. For
    // 320 x 50 that is 0.5, giving 160 x 25; the 25 spare rows are halved and rounded down to 12
    // above. For 80 x 10 it is 2 and not 5, leaving 30 spare rows, 15 above. For 40 x 50 it is 1,
    // with 60 white columns on each side.
    const Case cases[] = {
        {"320 x 50 halves to 160 x 25 at (0, 12)", 320, 50, {12, 36}, 0},
        {"80 x 10 doubles to 160 x 20 at (0, 15)", 80, 10, {15, 34}, 0},
        {"40 x 50 keeps its size at (60, 0)", 40, 50, {0, 49}, 60},
    };
    testing_support::TempDir dir;
    for (const auto& c : cases) {
        // Removes the logo of the previous row, so that the press finds no old picture and the
        // file loaded below was written by this row.
        std::filesystem::remove(D::LogoPath());
        Open();
        ui.fileChoices.push_back(PictureFile(dir, "logo.png", c.width, c.height));
        dialog.OnLogoButton();
        EXPECT_TRUE(ui.Messages().empty()) << c.name;
        auto stored = platform::LoadPicture(D::LogoPath().wstring());
        ASSERT_TRUE(stored.has_value()) << c.name;
        EXPECT_EQ(stored->Width(), 160) << c.name;
        EXPECT_EQ(stored->Height(), 50) << c.name;
        EXPECT_EQ(DarkRows(*stored), c.rows) << c.name;
        // Row 25 lies inside the picture in all three cases, so this pixel and its left neighbour
        // show exactly where the picture starts.
        EXPECT_EQ(stored->GetPixel(c.firstColumn, 25), platform::kBlack) << c.name;
        if (c.firstColumn > 0) {
            EXPECT_EQ(stored->GetPixel(c.firstColumn - 1, 25), platform::kWhite) << c.name;
        }
        ASSERT_TRUE(dialog.LogoPicture().has_value()) << c.name;
        EXPECT_EQ(DarkRows(*dialog.LogoPicture()), c.rows) << c.name;
    }
    EXPECT_EQ(ui.fileRequests.back().caption, L"Logo");
}

TEST_F(CConfigInputDlgTest, AnOldPictureGoesOnlyAfterYesAndTheFileIsWrittenAtOnce) {
    testing_support::TempDir dir;
    const std::wstring picture = PictureFile(dir, "sig.png", 100, 100);
    OwnerDataRecord record = FilledRecord();
    record.language = L"NL";
    Open(record);
    ui.fileChoices.push_back(picture);
    dialog.OnSignatureButton();
    EXPECT_TRUE(ui.shown.empty()) << "no question without an old signature";
    EXPECT_EQ(ui.fileRequests.back().caption, L"Handtekening");
    ASSERT_TRUE(platform::IsRegularFile(D::SignaturePath()));
    // Kept so that the answer No can be checked byte for byte against the file.
    const std::string written = testing_support::ReadBytes(D::SignaturePath());

    // No: the old signature stays, file and picture.
    ui.answers.push_back(platform::Answer::No);
    dialog.OnSignatureButton();
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_TRUE(ui.shown[0].question);
    EXPECT_EQ(testing_support::ReadBytes(D::SignaturePath()), written);
    EXPECT_TRUE(dialog.SignaturePicture().has_value());

    // Yes, then no file chosen: no signature at all.
    ui.answers.push_back(platform::Answer::Yes);
    // An empty choice stands for a cancelled file dialog. The old signature goes on the Yes,
    // before a new file is known, so cancelling does not bring it back.
    ui.fileChoices.push_back(std::nullopt);
    dialog.OnSignatureButton();
    EXPECT_FALSE(platform::IsRegularFile(D::SignaturePath()));
    EXPECT_FALSE(dialog.SignaturePicture().has_value());

    // A new dialog shows the stored logo at its own size.
    ui.fileChoices.push_back(picture);
    dialog.OnLogoButton();
    // OK was never pressed on the first dialog, so the logo shown here can only come from the file
    // that the button wrote.
    D reopened;
    reopened.SetRecord(record);
    reopened.OnInitDialog();
    ASSERT_TRUE(reopened.LogoPicture().has_value());
    // The source was 100 by 100; the width of 160 shows that the file holds the finished box,
    // which is not scaled again on loading.
    EXPECT_EQ(reopened.LogoPicture()->Width(), 160);
    EXPECT_FALSE(reopened.SignaturePicture().has_value());
}

TEST_F(CConfigInputDlgTest, AFileThatIsNoPictureIsToldInTheLanguageAndNothingIsSaved) {
    struct Case {
        std::wstring language;
        std::wstring text;
        std::wstring signatureTitle;
    };
    const Case cases[] = {
        {L"NL", L"Dit bestand kan niet als afbeelding gelezen worden. Er is geen afbeelding opgeslagen.",
         L"Handtekening"},
        {L"FR", L"Ce fichier ne peut pas être lu comme une image. Aucune image n'a été enregistrée.", L"Signature"},
        {L"EN", L"This file cannot be read as a picture. No picture has been saved.", L"Signature"},
    };
    testing_support::TempDir dir;
    testing_support::WriteBytes(dir.Path() / "broken.png", "not a picture");
    const std::wstring picture = PictureFile(dir, "good.png", 10, 10);
    for (const auto& c : cases) {
        OwnerDataRecord record = FilledRecord();
        record.language = c.language;
        Open(record);
        // A good signature is stored first, so that the second press has an old one to ask about
        // and to remove.
        ui.fileChoices.push_back(picture);
        dialog.OnSignatureButton();
        ASSERT_TRUE(platform::IsRegularFile(D::SignaturePath()));
        ui.shown.clear();

        ui.answers.push_back(platform::Answer::Yes);
        ui.fileChoices.push_back((dir.Path() / "broken.png").wstring());
        dialog.OnSignatureButton();
        EXPECT_EQ(ui.fileRequests.back().caption, c.signatureTitle);
        // The question about the old signature was shown as well, but Messages leaves questions
        // out, so the refusal stands alone.
        EXPECT_EQ(ui.Messages(), std::vector<std::wstring>{c.text});
        // The unreadable file does not bring back the signature given up with Yes. It also means
        // the next row starts without one, so its first press needs no answer.
        EXPECT_FALSE(platform::IsRegularFile(D::SignaturePath()));
        EXPECT_FALSE(dialog.SignaturePicture().has_value());
    }
}
