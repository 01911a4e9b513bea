#pragma once

// The administrative information dialog: the project name, the customer with
// e-mail and postal address, the installation address and the backup folder
// of one project. It edits its own copy of an AdminDataRecord; every change
// of a field is checked against the characters the field allows, and OK tests
// the mandatory fields and the project name, in a fixed order, before the
// record is handed back. The wx skin lays out the controls and forwards here.

#include "platform/UiServices.h"
#include "project/AdminDataRecord.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

class CAddInfoDlg : public platform::DialogForm {
public:
    // The edit controls, by their resource ids.
    enum Edit : std::int32_t {
        kProjectNameEdit = 1000,
        kCustomerNameEdit = 1007,
        kCustomerEmailEdit = 1024,
        kCustomerStreetEdit = 1002,
        kCustomerCityEdit = 1005,
        kCustomerNumberEdit = 1003,
        kCustomerPostcodeEdit = 1004,
        kProjectStreetEdit = 1012,
        kProjectCityEdit = 1015,
        kProjectNumberEdit = 1013,
        kProjectPostcodeEdit = 1014,
    };
    static constexpr std::int32_t kEditCount = 11;
    // The edits in the order of the record's first eleven fields.
    static constexpr std::array<std::int32_t, kEditCount> kEdits = {
        kProjectNameEdit,  kCustomerNameEdit,   kCustomerEmailEdit,    kCustomerStreetEdit,
        kCustomerCityEdit, kCustomerNumberEdit, kCustomerPostcodeEdit, kProjectStreetEdit,
        kProjectCityEdit,  kProjectNumberEdit,  kProjectPostcodeEdit,
    };

    // The controls whose texts the dialog sets, by resource id where they have one.
    enum TextItem : std::int32_t {
        kCaption = 0,
        kOkButton = 1,
        kGroupProject = 1271,
        kLabelProjectName = 1272,
        kGroupCustomer = 1287,
        kLabelCustomerName = 1274,
        kGroupCustomerAddress = 1275,
        kLabelCustomerStreet = 1276,
        kLabelCustomerCity = 1277,
        kLabelCustomerNumber = 1278,
        kLabelCustomerPostcode = 1279,
        kGroupProjectAddress = 1280,
        kLabelProjectStreet = 1281,
        kLabelProjectCity = 1282,
        kLabelProjectNumber = 1283,
        kLabelProjectPostcode = 1284,
        kCopyAddressButton = 1008,
        kCancelButton = 32830,
        kMandatoryNote = 1326,
        kBackupCheck = 1321,
        kLabelEmail = -1,
        kGroupBackup = -2,
    };

    CAddInfoDlg();
    std::string FormName() const override { return "CAddInfoDlg"; }

    // Copies the record in; called before the dialog is shown.
    void SetRecord(const AdminDataRecord& record);
    // After OK: the accepted data.
    const AdminDataRecord& Record() const { return record_; }

    // Sets the texts in the user-interface language and fills the fields.
    void OnInitDialog();
    // The user changed an edit's text. A change holding a character the field
    // does not allow is refused: general message 1, the last accepted text
    // back, and the focus asked for. Returns whether it was accepted.
    bool OnEditChange(std::int32_t edit, const std::wstring& text);
    // Copies the customer address into the installation address.
    void OnCopyClientAddress();
    // The backup box was clicked and is now ticked or not.
    void OnBackupCheck(bool ticked);
    void OnBackupFolderButton();
    // Runs the checks of OK; true when the dialog ends with OK.
    bool OnOkButton();

    // What the controls show.
    const std::wstring& EditText(std::int32_t edit) const;
    bool NameEditable() const { return nameEditable_; }
    bool BackupChecked() const { return backupChecked_; }
    const std::wstring& BackupFolder() const { return backupFolder_; }
    const std::wstring& FolderPickerTitle() const { return folderPickerTitle_; }
    std::wstring Text(TextItem item) const;
    // The edit that should take the focus, with the caret at the end, once.
    std::optional<std::int32_t> TakeFocusRequest();

private:
    static std::size_t IndexOf(std::int32_t edit);
    bool FilterEditText(std::wstring& lastAccepted, std::int32_t edit, bool addUnderscore, bool nameSet);

    std::array<std::wstring, kEditCount> edits_;
    std::array<std::wstring, kEditCount> lastAccepted_;
    std::map<std::int32_t, std::wstring> texts_;
    std::wstring folderPickerTitle_;
    std::wstring backupFolder_;
    bool backupChecked_ = false;
    bool nameEditable_ = true;
    std::optional<std::int32_t> focusRequest_;
    AdminDataRecord record_;
};
