#pragma once

// The PDF page chooser: shows the pages of a PDF one at a time, steps through
// them, and "Selecteer PDF Pagina" turns the shown page into a floor plan's
// background picture: the page fitted into 1400 x 800 with its aspect kept,
// centred on white, saved as BMP at the target. The caller makes the dialog
// on its stack, calls SetFiles and then DoModal; the wx skin lays out the
// controls and forwards here.

#include "platform/Bitmap.h"
#include "platform/UiServices.h"

#include <cstdint>
#include <string>

class BackgroundDlg : public platform::DialogForm {
public:
    enum Control : std::int32_t {
        kCaption = 0,
        kPicture = 1242,
        kSelectButton = 1243,
        kCancelButton = 1244,
        kPreviousButton = 1245,
        kNextButton = 1246,
        kPageText = 1247,
    };
    // The size of a background picture.
    static constexpr std::int32_t kFrameWidth = 1400;
    static constexpr std::int32_t kFrameHeight = 800;

    std::string FormName() const override { return "BackgroundDlg"; }

    // The PDF to show and the BMP to write.
    void SetFiles(const std::wstring& sourcePath, const std::wstring& targetPath);
    // Ok when a page was saved at the target; Cancel otherwise (also when the
    // PDF cannot be opened: damaged, locked by a password or without pages).
    platform::DialogResult DoModal();

    // Sets the captions in the user-interface language and opens the PDF on
    // its first page; false when it cannot be opened (the dialog then ends).
    bool OnInitDialog();
    // The previous and the next page; nothing before the first or after the last.
    void OnPreviousPage();
    void OnNextPage();
    // Saves the shown page at the target. False when that failed: the failure
    // is reported as any write failure and the dialog ends as cancelled.
    bool OnSelectPage();

    std::int32_t PageIndex() const { return page_; }
    std::int32_t PageCount() const { return pageCount_; }
    std::wstring Text(Control control) const;
    bool IsEnabled(Control control) const;
    // The shown page fitted into width x height with its aspect kept, on white;
    // empty when the page cannot be rendered.
    platform::Bitmap RenderFitted(std::int32_t width, std::int32_t height) const;

private:
    std::wstring sourcePath_;
    std::wstring targetPath_;
    std::int32_t page_ = 0;
    std::int32_t pageCount_ = 0;
    std::int32_t language_ = 0;
};
