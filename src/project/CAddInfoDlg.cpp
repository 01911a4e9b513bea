/*
 * Holds the state and the rules of the form for a project's administrative data. SetRecord has to
 * come before OnInitDialog, which chooses the language, decides whether the name can be typed and
 * fills the edits from the record. After that a changed text goes through OnEditChange, which
 * keeps it or puts the last accepted one back, while the backup folder is held apart from the
 * edits. OnOkButton trims and checks the entries and moves them into the record, which is complete
 * only when it returns true.
 */
#include "project/CAddInfoDlg.h"

#include "common/LanguageStrings.h"
#include "platform/AppFolders.h"
#include "platform/Text.h"
#include "project/CharacterSets.h"
#include "project/ProjectArchives.h"
#include "project/ProjectPaths.h"
#include "project/UserNotices.h"

namespace {

constexpr wchar_t kContext[] = L"CAddInfoDlg";
// Counted after trimming and inclusive: 50 characters pass, 51 are refused.
constexpr std::int32_t kMaxNameLength = 50;

struct Translation {
    CAddInfoDlg::TextItem item;
    const wchar_t* dutch;
    const wchar_t* french;
    const wchar_t* english;
};

// The Dutch texts are the dialog's own; French and English replace them.
constexpr Translation kTranslations[] = {
    {CAddInfoDlg::kCaption, L"Administratieve Informatie", L"Informations Administratives",
     L"Administrative Information"},
    {CAddInfoDlg::kGroupProject, L"Project", L"Projet", L"Project"},
    {CAddInfoDlg::kLabelProjectName, L"Naam:", L"Nom:", L"Name:"},
    {CAddInfoDlg::kGroupCustomer, L"Opdrachtgever", L"Client", L"Client"},
    {CAddInfoDlg::kLabelCustomerName, L"Naam:", L"Nom:", L"Name:"},
    {CAddInfoDlg::kGroupCustomerAddress, L"Adres", L"Adresse", L"Address"},
    {CAddInfoDlg::kLabelCustomerStreet, L"Straat:", L"Rue:", L"Street:"},
    {CAddInfoDlg::kLabelProjectStreet, L"Straat:", L"Rue:", L"Street:"},
    {CAddInfoDlg::kLabelCustomerCity, L"Stad:", L"Ville:", L"City:"},
    {CAddInfoDlg::kLabelProjectCity, L"Stad:", L"Ville:", L"City:"},
    {CAddInfoDlg::kLabelCustomerNumber, L"Nr./Bus:", L"No./Bus:", L"No./Bus:"},
    {CAddInfoDlg::kLabelProjectNumber, L"Nr./Bus:", L"No./Bus:", L"No./Bus:"},
    {CAddInfoDlg::kLabelCustomerPostcode, L"Postcode:", L"Code Postal:", L"Postal Code:"},
    {CAddInfoDlg::kLabelProjectPostcode, L"Postcode:", L"Code Postal:", L"Postal Code:"},
    {CAddInfoDlg::kGroupProjectAddress, L"Adres Installatie", L"Adresse d'Installation", L"Installation Address"},
    {CAddInfoDlg::kCopyAddressButton, L"Kopieer Opdrachtgever Adres", L"Copier Adresse du Client",
     L"Copy Client Address"},
    {CAddInfoDlg::kCancelButton, L"Annuleren", L"Annuler", L"Cancel"},
    {CAddInfoDlg::kMandatoryNote, L"* = Verplicht Veld", L"* = Champ Obligatoire", L"* = Mandatory Field"},
    {CAddInfoDlg::kBackupCheck, L"Bij Afsluiten Backup Cre\u00EBren In Map:",
     L"\u00C1 La Cl\u00F4ture Cr\u00E9er Un Backup Dans Le Dossier:", L"On Close Create A Backup In Folder:"},
    {CAddInfoDlg::kLabelEmail, L"E-mail:", L"E-mail:", L"E-mail:"},
    {CAddInfoDlg::kGroupBackup, L"Backup", L"Backup", L"Backup"},
    {CAddInfoDlg::kOkButton, L"OK", L"OK", L"OK"},
};

// Same language order as the column number: Dutch, French, English.
constexpr const wchar_t* kPickerTitle[] = {L"Selecteer Backup Map", L"S\u00E9lectionnez Backup Dossier",
                                           L"Select Backup Folder"};

} // namespace

CAddInfoDlg::CAddInfoDlg() = default;

void CAddInfoDlg::SetRecord(const AdminDataRecord& record) {
    record_ = record;
}

// The position found here serves edits_ and lastAccepted_ alike. An id that is not in kEdits gives
// 0, the slot of the first edit, so pass only ids from that table.
std::size_t CAddInfoDlg::IndexOf(std::int32_t edit) {
    for (std::size_t i = 0; i < kEdits.size(); ++i) {
        if (kEdits[i] == edit) {
            return i;
        }
    }
    return 0;
}

const std::wstring& CAddInfoDlg::EditText(std::int32_t edit) const {
    return edits_[IndexOf(edit)];
}

// Texts are filled in by OnInitDialog; before that, or for an item without a translation, the
// result is empty.
std::wstring CAddInfoDlg::Text(TextItem item) const {
    auto it = texts_.find(item);
    return it == texts_.end() ? std::wstring() : it->second;
}

// Reading a request also clears it, so each one is handed out once.
std::optional<std::int32_t> CAddInfoDlg::TakeFocusRequest() {
    auto request = focusRequest_;
    focusRequest_.reset();
    return request;
}

void CAddInfoDlg::OnInitDialog() {
    // 0 is Dutch, 1 French and 2 English; the title is indexed directly, so the column must lie in
    // that range.
    int column = DialogTextColumn();
    folderPickerTitle_ = kPickerTitle[column];
    for (const auto& t : kTranslations) {
        texts_[t.item] = column == 1 ? t.french : column == 2 ? t.english : t.dutch;
    }
    // The name of an existing project is fixed; only a new one is typed.
    nameEditable_ = record_.projectName.empty();
    // Position i in kEdits is also the index of the record's field, so the order of kEdits must
    // follow that of AdminDataRecord::Field.
    for (std::size_t i = 0; i < kEdits.size(); ++i) {
        if (kEdits[i] == kProjectNameEdit && !nameEditable_) {
            // A read-only name is shown as stored: refusing it would leave an
            // empty name the user could not fill in, and OK could never pass.
            edits_[i] = record_.projectName;
            continue;
        }
        // Stored texts pass the same check as typed ones, so a refused one raises the notice while
        // the form is being filled.
        OnEditChange(kEdits[i], record_.Field(static_cast<std::int32_t>(i)));
    }
    backupFolder_ = record_.backupLocation;
    // The tick is not stored in the record: a project has a backup exactly when its folder is not
    // empty.
    backupChecked_ = !backupFolder_.empty();
    for (std::size_t i = 0; i < kEdits.size(); ++i) {
        lastAccepted_[i] = record_.Field(static_cast<std::int32_t>(i));
    }
    // A text refused while filling has asked for the focus; that request is dropped, as the user
    // has typed nothing yet.
    focusRequest_.reset();
}

// The new text is stored first because FilterEditText checks what edits_ holds. False means it was
// refused and the edit now holds the earlier text, so the display must be refreshed from EditText.
bool CAddInfoDlg::OnEditChange(std::int32_t edit, const std::wstring& text) {
    std::size_t i = IndexOf(edit);
    edits_[i] = text;
    return FilterEditText(lastAccepted_[i], edit, edit == kCustomerEmailEdit, edit == kProjectNameEdit);
}

// The name has its own character set, and addUnderscore counts only for the other edits. If an
// edit holds "Kerk" and a change is refused, both the edit and lastAccepted hold "Kerk"
// afterwards.
bool CAddInfoDlg::FilterEditText(std::wstring& lastAccepted, std::int32_t edit, bool addUnderscore, bool nameSet) {
    std::wstring& text = edits_[IndexOf(edit)];
    bool allowed = nameSet ? AllNameCharacters(text) : AllGeneralCharacters(text, addUnderscore ? L"_" : L"");
    if (allowed) {
        lastAccepted = text;
        return true;
    }
    // The whole change is refused, never single characters.
    ShowNotice(L"", 1, false, L"");
    text = lastAccepted;
    focusRequest_ = edit;
    return false;
}

// Going through OnEditChange keeps lastAccepted_ in step with the copied texts. It is a single
// copy: later changes to the client's address do not follow.
void CAddInfoDlg::OnCopyClientAddress() {
    OnEditChange(kProjectStreetEdit, EditText(kCustomerStreetEdit));
    OnEditChange(kProjectCityEdit, EditText(kCustomerCityEdit));
    OnEditChange(kProjectNumberEdit, EditText(kCustomerNumberEdit));
    OnEditChange(kProjectPostcodeEdit, EditText(kCustomerPostcodeEdit));
}

// Ticking counts only once a valid folder is chosen. Cancelling, an empty choice or a refused
// folder ends like unticking, with the folder cleared, so tick and folder always agree.
void CAddInfoDlg::OnBackupCheck(bool ticked) {
    if (ticked) {
        auto folder = platform::Ui().ChooseFolder(folderPickerTitle_, L"");
        if (folder && !folder->empty()) {
            if (IsValidBackupLocation(*folder)) {
                backupFolder_ = *folder;
                backupChecked_ = true;
                return;
            }
            ShowNotice(L"", 1, false, L"");
        }
    }
    backupFolder_.clear();
    backupChecked_ = false;
}

// Unlike ticking the box, a cancelled or refused choice here leaves the earlier folder and tick as
// they were.
void CAddInfoDlg::OnBackupFolderButton() {
    auto folder = platform::Ui().ChooseFolder(folderPickerTitle_, backupFolder_);
    if (!folder || folder->empty()) {
        return;
    }
    // The folder becomes a path of the backup archive; one that the name
    // check refuses is not taken.
    if (!IsValidBackupLocation(*folder)) {
        ShowNotice(L"", 1, false, L"");
        return;
    }
    backupFolder_ = *folder;
    backupChecked_ = true;
}

// Stops at the first failing check, so the user sees one notice at a time. The record may be
// partly updated by then, which is why callers take it only after OK.
bool CAddInfoDlg::OnOkButton() {
    std::wstring name = platform::Trim(EditText(kProjectNameEdit));
    record_.projectName = name;
    if (name.empty()) {
        ShowNotice(kContext, 1, false, L"");
        return false;
    }
    // The context selects the set of messages: 6 without a context is this notice, while 6 under
    // kContext reports the missing project street.
    if (name == L"Quorvantelix") {
        ShowNotice(L"", 6, false, L"");
        return false;
    }
    if (name == L"Demo") {
        ShowNotice(L"", 13, false, L"");
        return false;
    }
    if (static_cast<std::int32_t>(name.size()) > kMaxNameLength) {
        ShowNotice(L"", 4, false, L"");
        return false;
    }
    // Skipped for an existing project, whose own name is in use already. nameEditable_ was settled
    // in OnInitDialog, so writing the name into the record above does not change it.
    if (nameEditable_) {
        // The name becomes a folder; the desktop the projects come from
        // compares names without regard to case.
        // A project set aside by an interrupted replace holds its name too:
        // the start-up puts it back under that name.
        if (!ProjectFolderOf(name) || IsProjectNameTaken(name)) {
            ShowNotice(L"", 5, false, L"");
            return false;
        }
    }
    struct Mandatory {
        std::int32_t edit;
        std::wstring AdminDataRecord::*field;
        std::int32_t message;
    };
    const Mandatory mandatory[] = {
        {kProjectStreetEdit, &AdminDataRecord::projectStreet, 6},
        {kProjectCityEdit, &AdminDataRecord::projectCity, 7},
        {kProjectNumberEdit, &AdminDataRecord::projectNumber, 8},
        {kProjectPostcodeEdit, &AdminDataRecord::projectPostcode, 9},
    };
    // Table order decides which notice comes first: with street and city both blank, only message
    // 6 appears. A text of blanks alone counts as empty after trimming.
    for (const auto& m : mandatory) {
        record_.*m.field = platform::Trim(EditText(m.edit));
        if ((record_.*m.field).empty()) {
            ShowNotice(kContext, m.message, false, L"");
            return false;
        }
    }
    record_.customerName = platform::Trim(EditText(kCustomerNameEdit));
    std::wstring email = platform::Trim(EditText(kCustomerEmailEdit));
    record_.customerEmail = email;
    if (!email.empty() && (platform::Find(email, L'@') < 0 || platform::Find(email, L'.') < 0)) {
        ShowNotice(L"", 9, false, L"");
        return false;
    }
    // A folder loaded from the record has not been checked yet, unlike one chosen in the picker,
    // so the check is made here for both.
    if (!IsValidBackupLocation(backupFolder_)) {
        ShowNotice(L"", 1, false, L"");
        return false;
    }
    record_.customerStreet = platform::Trim(EditText(kCustomerStreetEdit));
    record_.customerCity = platform::Trim(EditText(kCustomerCityEdit));
    record_.customerNumber = platform::Trim(EditText(kCustomerNumberEdit));
    record_.customerPostcode = platform::Trim(EditText(kCustomerPostcodeEdit));
    record_.backupLocation = backupFolder_;
    return true;
}
