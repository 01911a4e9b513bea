#pragma once

// The background dialog. In mode 1 it is the Getting Started guide that the
// first start shows: six illustrated steps of how to use the program, paged
// with "<<<" and ">>>", with a button that opens the introduction video in
// the user's browser (the address is a setting) and one that closes the guide.
// Cancel, Escape and the close box open the video too and leave the guide
// open. Mode 0, the editor of a floor plan's background picture, is not here
// yet: in that mode the dialog ends with Cancel at once. The caller makes the
// dialog on its stack, calls SetFilesAndMode and then DoModal. The wx skin
// lays out the controls and forwards here.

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
    // Ok when the guide was closed; Cancel otherwise.
    platform::DialogResult DoModal();

    // Sets the texts in the user-interface language and shows guide page 805.
    void OnInitDialog();
    // "<<<" and ">>>": the previous and the next guide page.
    void OnRotateButton();
    void OnCropButton();
    // Cancel, Escape or the close box. In the guide the introduction video
    // opens and the dialog stays: the result is false. True when it ends.
    bool OnCancel();
    // "Sluiten": the dialog ends with Ok.
    bool OnSaveButton();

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

    // What the controls show.
    std::int32_t Mode() const { return mode_; }
    std::int32_t GuidePage() const { return guidePage_; }
    std::wstring Text(Control control) const;
    bool IsEnabled(Control control) const;
    bool IsShown(Control control) const;
    // The guide page's picture (empty when it could not be read).
    const platform::Bitmap& WorkingImage() const { return workingImage_; }

protected:
    // Hands a web address to the desktop's browser; tests replace it so that
    // no browser starts.
    virtual bool OpenInBrowser(const std::string& url);

private:
    void ShowGuidePage(std::int32_t page);

    std::wstring sourcePath_;
    std::wstring targetPath_;
    std::int32_t mode_ = kEditorMode;
    std::int32_t guidePage_ = kFirstGuidePage;
    platform::Bitmap workingImage_;
    std::map<std::int32_t, std::wstring> texts_;
    std::map<std::int32_t, bool> enabled_;
    std::map<std::int32_t, bool> shown_;
};
