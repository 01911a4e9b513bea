/*
 * Holds the data and rules of the owner dialog without creating any controls. SetRecord supplies
 * the record, OnInitDialog loads the working copies from it, the change handlers keep those copies
 * filtered, and OnOkButton trims, checks and stores them back in record_. Messages appear directly
 * from these steps, and focusRequest_ remembers which edit needs attention until TakeFocusRequest
 * collects it. The logo and signature follow a separate path: ReplacePicture works on the files at
 * once, so neither OK nor Cancel affects them.
 */
#include "settings/CConfigInputDlg.h"

#include "common/CDisplayedBitmap.h"
#include "common/FileSelectManager.h"
#include "common/LanguageStrings.h"
#include "common/MessageCatalogue.h"
#include "common/QuestionCatalogue.h"
#include "platform/AppFolders.h"
#include "platform/Picture.h"
#include "platform/Text.h"
#include "project/CharacterSets.h"
#include "settings/ConfigTexts.h"

#include <algorithm>

namespace {

// Selects the dialog's own messages and questions. The numbers below overlap between contexts: 1
// means one thing with an empty context and another with this one.
constexpr wchar_t kContext[] = L"CConfigInputDlg";
// General messages of the catalogue (empty context).
constexpr std::int32_t kSymbolNotAllowed = 1;
constexpr std::int32_t kEmailNeedsAtAndDot = 9;
constexpr std::int32_t kValueTruncated = 15;
// Messages of the dialog's own context.
constexpr std::int32_t kNameEmpty = 1;
constexpr std::int32_t kEmailNeededForMails = 2;
constexpr std::int32_t kStreetEmpty = 3;
constexpr std::int32_t kCityEmpty = 4;
constexpr std::int32_t kNumberEmpty = 5;
constexpr std::int32_t kPostcodeEmpty = 6;
// Questions of the dialog's context: remove the logo, remove the signature.
constexpr std::int32_t kRemoveLogo = 1;
constexpr std::int32_t kRemoveSignature = 2;
// "The file cannot be read as a picture", in three languages.
constexpr std::int32_t kUnreadablePictureTriplet = 6050;
constexpr wchar_t kBoxCaption[] = L"Quorvantelix";

struct Translation {
    CConfigInputDlg::TextItem item;
    const wchar_t* dutch;
    const wchar_t* french;
    const wchar_t* english;
};

// The Dutch texts are the dialog's own; only "FR" and "EN" replace them.
constexpr Translation kTranslations[] = {
    {CConfigInputDlg::kCaption, L"Eigenaar", L"Propriétaire", L"Owner"},
    {CConfigInputDlg::kOkButton, L"OK", L"OK", L"OK"},
    {CConfigInputDlg::kLogoButton, L"Logo", L"Logo", L"Logo"},
    {CConfigInputDlg::kSignatureButton, L"Handtekening", L"Signature", L"Signature"},
    {CConfigInputDlg::kLabelName, L"Naam:", L"Nom:", L"Name:"},
    {CConfigInputDlg::kLabelVat, L"BTW nr.:", L"TVA nr.:", L"VAT nr.:"},
    {CConfigInputDlg::kGroupAddress, L"Adres", L"Adresse", L"Address"},
    {CConfigInputDlg::kLabelStreet, L"Straat:", L"Rue:", L"Street:"},
    {CConfigInputDlg::kLabelCity, L"Stad:", L"Ville:", L"City:"},
    {CConfigInputDlg::kLabelNumber, L"Nr./Bus:", L"No./Bus:", L"No./Bus:"},
    {CConfigInputDlg::kLabelPostcode, L"Postcode:", L"Code Postal:", L"Postal Code:"},
    {CConfigInputDlg::kLabelEmail, L"E-Mail:", L"E-Mail:", L"E-Mail:"},
    {CConfigInputDlg::kSendMailsCheck,
     L"Ik wens op de hoogte te worden gehouden van Quorvantelix updates op bovenstaande E-Mail.",
     L"Je souhaite être tenu informé des mises à jour de Quorvantelix sur l'E-Mail ci-dessus.",
     L"I wish to be kept informed, at the E-Mail address above, of Quorvantelix updates."},
};

// The picture on a button: the file at its own size, or none.
std::optional<platform::Bitmap> LoadShownPicture(const platform::Path& file) {
    // A missing file is the normal case of no picture chosen yet and is answered before any
    // loading is tried.
    if (!platform::IsRegularFile(file)) {
        return std::nullopt;
    }
    auto picture = platform::LoadPicture(platform::FromPath(file));
    // An empty picture is treated like an unreadable one, so a value that is present can always be
    // drawn.
    if (picture && picture->IsEmpty()) {
        return std::nullopt;
    }
    return picture;
}

} // namespace

CConfigInputDlg::CConfigInputDlg() = default;

CConfigInputDlg::~CConfigInputDlg() = default;

// Has to come before OnInitDialog, which takes both the language and the field values from the
// record.
void CConfigInputDlg::SetRecord(const OwnerDataRecord& record) {
    record_ = record;
}

platform::DialogResult CConfigInputDlg::DoModal() {
    return platform::Ui().ShowDialog(*this);
}

platform::Path CConfigInputDlg::LogoPath() {
    return platform::ConfigFolder() / "logo.bmp";
}

platform::Path CConfigInputDlg::SignaturePath() {
    return platform::ConfigFolder() / "signature.bmp";
}

// A language other than "FR" or "EN", an empty one included, falls back to Dutch.
std::int32_t CConfigInputDlg::Column() const {
    if (record_.language == L"FR") {
        return 1;
    }
    return record_.language == L"EN" ? 2 : 0;
}

// Turns a control id into its position in kEdits, which is also its position in edits_:
// kStreetEdit gives 2. An id not in the list gives 0, the position of the name.
std::size_t CConfigInputDlg::IndexOf(std::int32_t edit) {
    for (std::size_t i = 0; i < kEdits.size(); ++i) {
        if (kEdits[i] == edit) {
            return i;
        }
    }
    return 0;
}

const std::wstring& CConfigInputDlg::EditText(std::int32_t edit) const {
    return edits_[IndexOf(edit)];
}

std::wstring CConfigInputDlg::Text(TextItem item) const {
    auto it = texts_.find(item);
    return it == texts_.end() ? std::wstring() : it->second;
}

// Reading the request clears it, so one correction moves the focus once and later refreshes leave
// it alone.
std::optional<std::int32_t> CConfigInputDlg::TakeFocusRequest() {
    auto request = focusRequest_;
    focusRequest_.reset();
    return request;
}

void CConfigInputDlg::OnInitDialog() {
    std::int32_t column = Column();
    for (const auto& t : kTranslations) {
        texts_[t.item] = column == 1 ? t.french : column == 2 ? t.english : t.dutch;
    }
    // Must keep the order of kEdits, since the loop below pairs the two by position. A new edit
    // needs an entry in both.
    const std::wstring* values[kEditCount] = {&record_.name,   &record_.vatNumber, &record_.street,    &record_.city,
                                              &record_.number, &record_.postcode,  &record_.updateMail};
    for (std::size_t i = 0; i < kEdits.size(); ++i) {
        // Goes through the same check as typing, so messages can appear while the dialog is
        // opening. Only the working copy is corrected; record_ keeps the stored value until OK.
        OnEditChange(kEdits[i], *values[i]);
    }
    sendMails_ = record_.sendMails;
    logo_ = LoadShownPicture(LogoPath());
    signature_ = LoadShownPicture(SignaturePath());
}

// Filters first and measures afterwards, so refused characters do not count towards the limit: a
// VAT number of 32 characters with 3 refused ones ends at 29 and is not cut.
void CConfigInputDlg::OnEditChange(std::int32_t edit, const std::wstring& text) {
    edits_[IndexOf(edit)] = text;
    FilterEditText(edit);
    // Refers to the stored text, so the length test sees the filtered value and the cut changes it
    // in place.
    std::wstring& value = edits_[IndexOf(edit)];
    if (edit == kVatEdit && value.size() > kMaxVatLength) {
        ShowMessage(L"", kValueTruncated, false, std::to_wstring(kMaxVatLength));
        value.resize(kMaxVatLength);
        focusRequest_ = edit;
    }
}

void CConfigInputDlg::FilterEditText(std::int32_t edit) {
    std::wstring& text = edits_[IndexOf(edit)];
    // An e-mail address may hold "_"; no other field may.
    const bool underscore = edit == kEmailEdit;
    auto refusedChar = [underscore](wchar_t c) { return !IsGeneralCharacter(c) && !(underscore && c == L'_'); };
    // Putting the cleaned text back into the edit checks it again, so each
    // kind of refused character goes with a message of its own.
    for (;;) {
        // Each pass removes all occurrences of the first refused character found, so the text
        // shrinks and the loop must end. A text with one refused character three times and another
        // once takes two passes and shows two messages.
        auto refused = std::find_if(text.begin(), text.end(), refusedChar);
        if (refused == text.end()) {
            return;
        }
        // Copied out because the erase below shifts the characters the iterator points at.
        const wchar_t c = *refused;
        std::erase(text, c);
        ShowMessage(L"", kSymbolNotAllowed, false, L"");
        focusRequest_ = edit;
    }
}

void CConfigInputDlg::OnSendMailsCheck(bool ticked) {
    sendMails_ = ticked;
}

// Tests the fields in table order and stops at the first failure, so the user sees one message at
// a time. Values go into record_ as they are tested, so after false it may already hold the fields
// reached so far.
bool CConfigInputDlg::OnOkButton() {
    struct Field {
        std::int32_t edit;
        // A pointer to the record's member, which lets one loop read, store and test fields of
        // different names.
        std::wstring OwnerDataRecord::*value;
        std::int32_t emptyMessage; // 0: may be empty
    };
    const Field fields[] = {
        {kNameEdit, &OwnerDataRecord::name, kNameEmpty},
        {kVatEdit, &OwnerDataRecord::vatNumber, 0},
        {kStreetEdit, &OwnerDataRecord::street, kStreetEmpty},
        {kCityEdit, &OwnerDataRecord::city, kCityEmpty},
        {kNumberEdit, &OwnerDataRecord::number, kNumberEmpty},
        {kPostcodeEdit, &OwnerDataRecord::postcode, kPostcodeEmpty},
    };
    for (const auto& field : fields) {
        // Trimmed before the test, so surrounding blanks are neither stored nor able to make a
        // field look filled.
        record_.*field.value = platform::Trim(EditText(field.edit));
        if (field.emptyMessage != 0 && (record_.*field.value).empty()) {
            ShowMessage(kContext, field.emptyMessage, false, L"");
            return false;
        }
    }
    record_.updateMail = platform::Trim(EditText(kEmailEdit));
    if (!record_.updateMail.empty() &&
        (platform::Find(record_.updateMail, L'@') < 0 || platform::Find(record_.updateMail, L'.') < 0)) {
        ShowMessage(L"", kEmailNeedsAtAndDot, false, L"");
        return false;
    }
    record_.sendMails = sendMails_;
    // Placed after the address test, which lets an empty address through; only here does the wish
    // for mails make it mandatory.
    if (record_.sendMails && record_.updateMail.empty()) {
        ShowMessage(kContext, kEmailNeededForMails, false, L"");
        return false;
    }
    return true;
}

void CConfigInputDlg::OnLogoButton() {
    ReplacePicture(LogoPath(), kRemoveLogo, L"Logo", logo_);
}

void CConfigInputDlg::OnSignatureButton() {
    // The picker's title needs just two forms, as French and English share the word.
    ReplacePicture(SignaturePath(), kRemoveSignature, Column() == 0 ? L"Handtekening" : L"Signature", signature_);
}

// The steps are ask, delete, choose, load, fit, store, show. From the deletion on, each early
// return leaves no picture, both on disk and in `shown`, so the button and the file agree.
void CConfigInputDlg::ReplacePicture(const platform::Path& file, std::int32_t question, const std::wstring& pickerTitle,
                                     std::optional<platform::Bitmap>& shown) {
    // The question is asked only if there is a file to lose. An answer other than Yes leaves
    // everything as it was.
    if (platform::IsRegularFile(file) && AskQuestion(kContext, question, L"") != platform::Answer::Yes) {
        return;
    }
    platform::DeleteFile(file);
    shown.reset();
    // Serves both ways: it carries the picker's title in and the chosen path out.
    std::wstring chosen = pickerTitle;
    FileSelectManager chooser;
    if (!chooser.SelectPath(chosen, FileSelectManager::kPicture)) {
        return;
    }
    auto picture = platform::LoadPicture(chosen);
    if (!picture || picture->IsEmpty()) {
        // Told as the settings' own message: a file error of the catalogue would end the program.
        platform::Ui().ShowMessageBox(kBoxCaption,
                                      StringTableText(kUnreadablePictureTriplet + LanguageColumn(record_.language)),
                                      platform::MessageIcon::Warning);
        return;
    }
    platform::Bitmap fitted = FitIntoPictureBox(*picture);
    if (!platform::SavePicture(fitted, platform::FromPath(file), platform::PictureFormat::Bmp)) {
        // Shown only once it is stored, so the button never shows a picture the documents lack.
        platform::Ui().ShowMessageBox(kBoxCaption, ConfigWriteFailedText(record_.language),
                                      platform::MessageIcon::Warning);
        return;
    }
    shown = std::move(fitted);
}

// A 320 by 200 picture gets the scale min(0.5, 0.25) = 0.25, becomes 80 by 50 and has 40 free
// pixels on either side. An 80 by 20 one is enlarged by min(2, 2.5) = 2 to 160 by 40, with 5 free
// above and below.
platform::Bitmap CConfigInputDlg::FitIntoPictureBox(const platform::Bitmap& picture) {
    // The smaller ratio keeps the whole picture inside the box without distortion. The cast
    // matters, as 160 / 320 in whole numbers would be 0. Width and height must not be zero;
    // ReplacePicture turns empty pictures away beforehand.
    const double scale = std::min(static_cast<double>(kPictureWidth) / picture.Width(),
                                  static_cast<double>(kPictureHeight) / picture.Height());
    CDisplayedBitmap scaled;
    scaled.CreateScaledCopy(picture, scale, false, false);
    CDisplayedBitmap centred;
    centred.CreateCenteredCopy(scaled, platform::Rect{0, 0, kPictureWidth, kPictureHeight});
    return centred;
}
