#pragma once

// The installer data dialog: the installer's company name, VAT number and
// address, the e-mail address for update news with the wish to receive it,
// and the logo and signature that the printed documents carry. It edits its
// own copy of the OwnerDataRecord; the record changes only when OK passes its
// checks. Every edit removes a character it does not allow as it is typed
// (with a message), and OK tests the fields in a fixed order. The logo and the
// signature are written at once as 160 by 50 bitmaps in the configuration
// folder ("logo.bmp", "signature.bmp"), whatever ends the dialog afterwards.
// The wx skin lays out the controls and forwards here.

#include "platform/Bitmap.h"
#include "platform/FileSystem.h"
#include "platform/UiServices.h"
#include "settings/OwnerDataRecord.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

class CConfigInputDlg : public platform::DialogForm {
public:
    // The edit controls, by their resource ids.
    enum Edit : std::int32_t {
        kNameEdit = 1029,
        kVatEdit = 1030,
        kStreetEdit = 1016,
        kCityEdit = 1019,
        kNumberEdit = 1017,
        kPostcodeEdit = 1018,
        kEmailEdit = 1215,
    };
    static constexpr std::size_t kEditCount = 7;
    // In the order the edits are filled when the dialog opens.
    static constexpr std::array<std::int32_t, kEditCount> kEdits = {
        kNameEdit, kVatEdit, kStreetEdit, kCityEdit, kNumberEdit, kPostcodeEdit, kEmailEdit,
    };
    // The longest VAT number kept.
    static constexpr std::size_t kMaxVatLength = 30;
    // The size of the logo and signature bitmaps.
    static constexpr std::int32_t kPictureWidth = 160;
    static constexpr std::int32_t kPictureHeight = 50;

    // The controls whose texts the dialog shows, by resource id where they have one.
    enum TextItem : std::int32_t {
        kCaption = 0,
        kOkButton = 1,
        kLogoButton = 1256,
        kSignatureButton = 1292,
        kLabelName = 1264,
        kLabelVat = 1265,
        kGroupAddress = 1266,
        kLabelStreet = 1267,
        kLabelCity = 1268,
        kLabelNumber = 1269,
        kLabelPostcode = 1270,
        kLabelEmail = -1,
        kSendMailsCheck = 1217,
    };

    CConfigInputDlg();
    ~CConfigInputDlg() override;
    std::string FormName() const override { return "CConfigInputDlg"; }

    // Copies all fourteen fields in; called before the dialog is shown.
    void SetRecord(const OwnerDataRecord& record);
    // The dialog's record: the one handed in, with what OK has read in.
    const OwnerDataRecord& Record() const { return record_; }
    // Shows the dialog modally: Ok after an OK that passed, Cancel from Escape.
    platform::DialogResult DoModal();

    // Sets the texts by the record's language and fills the controls; filling
    // an edit runs its change check, so a stored value with a refused
    // character loses it (with a message) and a long VAT number is cut.
    void OnInitDialog();
    // An edit's text changed to `text`. A character outside the field's set is
    // removed everywhere in the text with general message 1, one refused
    // character kind at a time (one message each); a VAT number longer than 30
    // is then cut to 30 with general message 15. After a change the edit asks
    // for the focus with the caret at its end.
    void OnEditChange(std::int32_t edit, const std::wstring& text);
    void OnSendMailsCheck(bool ticked);
    // The checks of OK in their order; true when the dialog ends with Ok.
    bool OnOkButton();
    // Removes the old picture (after a question when there is one), lets the
    // user choose a new one and writes it at once as a 160 by 50 bitmap. A
    // chosen file that cannot be read as a picture is told to the user; the
    // old picture is gone by then and nothing new is written.
    void OnLogoButton();
    void OnSignatureButton();

    // What the controls show.
    const std::wstring& EditText(std::int32_t edit) const;
    bool SendMailsChecked() const { return sendMails_; }
    std::wstring Text(TextItem item) const;
    // The pictures on the two buttons; nothing when there is none.
    const std::optional<platform::Bitmap>& LogoPicture() const { return logo_; }
    const std::optional<platform::Bitmap>& SignaturePicture() const { return signature_; }
    // The edit that should take the focus, with the caret at the end, once.
    std::optional<std::int32_t> TakeFocusRequest();

    // "logo.bmp" and "signature.bmp" in the configuration folder.
    static platform::Path LogoPath();
    static platform::Path SignaturePath();
    // A picture as the logo and the signature keep it: scaled by
    // min(160 / width, 50 / height), so that a small one is enlarged too, and
    // centred on a white 160 by 50 bitmap.
    static platform::Bitmap FitIntoPictureBox(const platform::Bitmap& picture);

private:
    static std::size_t IndexOf(std::int32_t edit);
    // Removes the refused characters of one edit, a kind at a time.
    void FilterEditText(std::int32_t edit);
    // The common steps of the logo and signature buttons.
    void ReplacePicture(const platform::Path& file, std::int32_t question, const std::wstring& pickerTitle,
                        std::optional<platform::Bitmap>& shown);
    // 0 Dutch, 1 French, 2 English: the dialog's texts follow the record's language.
    std::int32_t Column() const;

    OwnerDataRecord record_;
    std::array<std::wstring, kEditCount> edits_;
    bool sendMails_ = false;
    std::map<std::int32_t, std::wstring> texts_;
    std::optional<platform::Bitmap> logo_;
    std::optional<platform::Bitmap> signature_;
    std::optional<std::int32_t> focusRequest_;
};
