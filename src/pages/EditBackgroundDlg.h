#pragma once

// The background dialog. In mode 1 it is the Getting Started guide that the
// first start shows: six illustrated steps of how to use the program, paged
// with "<<<" and ">>>", with a button that opens the introduction video in
// the user's browser (the address is a setting) and one that closes the guide.
// Cancel, Escape and the close box open the video too and leave the guide
// open. In mode 0 it edits a picture that is to become a floor plan's
// background: the user turns it, crops it with handles on a frame over the
// picture, lightens it with a slider, and saves it as a BMP of exactly
// 1400 x 800. The caller makes the dialog on its stack, calls SetFilesAndMode
// and then DoModal. The wx skin lays out the controls, draws the crop frame
// over the picture and forwards here.

#include "common/CDisplayedBitmap.h"
#include "platform/Bitmap.h"
#include "platform/Region.h"
#include "platform/UiServices.h"

#include <cstdint>
#include <map>
#include <string>

class EditBackgroundDlg : public platform::DialogForm {
public:
    // The controls, by their resource ids.
    enum Control : std::int32_t {
        kCaption = 0,
        kRotateButton = 1250, // "<<<" in the guide
        kPicture = 1251,
        kCancelButton = 1252, // the introduction video in the guide
        kSaveButton = 1253,   // closes the guide
        kCropButton = 1254,   // ">>>" in the guide
        kStepText = 1423,
        kTipText = 1424,
        kBrightnessGroup = 1447,
        kBrightnessTrackbar = 1448,
    };
    static constexpr std::int32_t kEditorMode = 0;
    static constexpr std::int32_t kGuideMode = 1;
    static constexpr std::int32_t kFirstGuidePage = 805;
    static constexpr std::int32_t kLastGuidePage = 810;
    // The size of a background and of a guide picture.
    static constexpr std::int32_t kFrameWidth = 1400;
    static constexpr std::int32_t kFrameHeight = 800;

    EditBackgroundDlg();
    ~EditBackgroundDlg() override;
    std::string FormName() const override { return "EditBackgroundDlg"; }

    // The picture to edit, where to save it, and the mode (0 editor, 1 guide).
    void SetFilesAndMode(const std::wstring& sourcePath, const std::wstring& targetPath, std::int32_t mode);
    // Ok when the guide was closed or the background saved; Cancel otherwise.
    // The editor ends with Cancel at once when its picture cannot be read
    // (PictureUnreadable tells so) and when the save failed.
    platform::DialogResult DoModal();

    // Sets the texts in the user-interface language; shows guide page 805 in
    // the guide, and reads the picture in the editor.
    void OnInitDialog();
    // The guide: "<<<" and ">>>", the previous and the next guide page. The
    // editor: "Roteren" turns the picture a quarter; "Bijsnijden" starts a
    // crop and, pressed again, cuts the picture to the frame.
    void OnRotateButton();
    void OnCropButton();
    // Cancel, Escape or the close box. In the guide the introduction video
    // opens and the dialog stays; in the editor while cropping the crop is
    // given up and the dialog stays: the result is false. True when it ends.
    bool OnCancel();
    // "Sluiten" or "Opslaan": the dialog ends. The editor saves first; when
    // that fails the failure is shown and SaveFailed tells the skin to end
    // as cancelled.
    bool OnSaveButton();
    bool SaveFailed() const { return saveFailed_; }
    // The editor could not read its picture.
    bool PictureUnreadable() const { return pictureUnreadable_; }

    // The editor's mouse, at a position of the dialog's client area: the left
    // button picks the crop frame's corner or edge (grab handles 1 to 8, 0
    // none), a move with the button down takes it along.
    void OnLeftButtonDown(platform::Point client);
    void OnMouseMove(platform::Point client, bool leftButtonDown);
    // The brightness slider released at a position from 0 to 100.
    void OnBrightness(std::int32_t position);

    // The picture pixel under a position of the dialog's client area.
    platform::Point PicturePoint(platform::Point client) const;
    bool IsCropping() const { return cropping_; }
    std::int32_t GrabHandle() const { return grabHandle_; }
    // In pixels of the picture as shown, from its top-left corner.
    const platform::Rect& CropFrame() const { return cropFrame_; }
    // What the editor shows: the picture centred in 1400 x 800 with the grid.
    platform::Bitmap DisplayedImage() const;
    // The picture as it stands, before lightening.
    const platform::Bitmap& BaseImage() const { return baseImage_; }
    std::int32_t BrightnessPosition() const { return brightness_; }

    // Where the guide's picture goes in a client area of the given size, from
    // the height of the step text, the width of the tip text and the height
    // of the buttons: the picture control's rectangle and the screen pixels
    // per picture pixel.
    struct Layout {
        platform::Rect picture;
        double scale = -1.0;
    };
    Layout LayoutGuide(std::int32_t clientWidth, std::int32_t clientHeight, std::int32_t stepTextHeight,
                       std::int32_t tipTextWidth, std::int32_t buttonHeight) const;
    // The same for the editor, which keeps the scale and the area for the
    // picture points and the crop.
    Layout LayoutEditor(std::int32_t clientWidth, std::int32_t clientHeight, std::int32_t buttonHeight);

    // What the controls show.
    std::int32_t Mode() const { return mode_; }
    std::int32_t GuidePage() const { return guidePage_; }
    std::wstring Text(Control control) const;
    bool IsEnabled(Control control) const;
    bool IsShown(Control control) const;
    // The guide page's picture, or the editor's picture as it will be saved
    // (empty when it could not be read).
    const platform::Bitmap& WorkingImage() const { return workingImage_; }

protected:
    // Hands a web address to the desktop's browser; tests replace it so that
    // no browser starts.
    virtual bool OpenInBrowser(const std::string& url);

private:
    void ShowGuidePage(std::int32_t page);
    void SetEditorCaptions(bool cropping);
    void EndCrop();

    std::wstring sourcePath_;
    std::wstring targetPath_;
    std::int32_t mode_ = kEditorMode;
    std::int32_t guidePage_ = kFirstGuidePage;
    CDisplayedBitmap workingImage_;
    CDisplayedBitmap baseImage_;
    bool pictureUnreadable_ = false;
    bool saveFailed_ = false;
    bool cropping_ = false;
    std::int32_t grabHandle_ = 0;
    std::int32_t brightness_ = 100;
    platform::Rect cropFrame_;
    platform::Rect pictureArea_;
    double scale_ = -1.0;
    std::map<std::int32_t, std::wstring> texts_;
    std::map<std::int32_t, bool> enabled_;
    std::map<std::int32_t, bool> shown_;
};
