#pragma once

// The print preview: pages the view has already rendered into bitmaps, shown
// one at a time and scaled to fit the dialog, with "<<<" and ">>>" (and the
// mouse wheel) to page, "Print" and a close button. The view shows every page
// of the print list here, and confirms a print of the cabinet-design pages or
// of a table page here first; it prints only when the dialog ends with
// kResultPrint. The dialog only displays.
//
// The scale is set once, from the first page and the dialog's laid-out size,
// and the dialog is resized to the first page's proportions; a later page of
// another size is shown at the same scale. The first page appears when a
// 100 ms timer fires, once the dialog is on screen.
//
// This class holds the behaviour and the state of the controls; the skin lays
// out the controls, forwards every event and shows the state.

#include "common/CDisplayedBitmap.h"
#include "platform/Bitmap.h"
#include "platform/Colour.h"
#include "platform/Region.h"
#include "platform/UiServices.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class PrintPreview : public platform::DialogForm {
public:
    // The controls, by their resource ids.
    enum Control : std::int32_t {
        kCaption = 0,
        kPicture = 1208,
        kPreviousButton = 1209,
        kNextButton = 1210,
        kCloseButton = 1225,
        kPrintButton = 1226,
    };
    // How the dialog ended: "Print", the close button, Escape or the close box.
    static constexpr std::int32_t kResultPrint = 1;
    static constexpr std::int32_t kResultClosed = 0;
    static constexpr std::int32_t kResultCancel = 2;
    // The modes of SetPages.
    static constexpr std::int32_t kAsRendered = -1;
    static constexpr std::int32_t kConfirmPrint = 0;
    static constexpr std::int32_t kConfirmPdfPrint = 1;
    // The white margin around a page in modes 0 and 1.
    static constexpr std::int32_t kMarginWidth = 200;
    static constexpr std::int32_t kMarginHeight = 150;
    // Behind the dialog and every control.
    static constexpr platform::Colour kBackground = platform::Rgb(188, 220, 252);
    // The first page is shown this long after the dialog opened.
    static constexpr std::int32_t kTimerId = 1;
    static constexpr std::int32_t kFirstPageDelayMs = 100;

    PrintPreview();
    ~PrintPreview() override;
    std::string FormName() const override { return "PrintPreview"; }

    // The pages, borrowed: they must outlive the dialog, which never frees
    // them. Mode -1 shows each page as rendered (the close button keeps its
    // text); mode 0 shows it centred on white, 200 wider and 150 higher, and
    // the close button reads "Annuleren" (a print is being confirmed); mode 1
    // as 0 with the close button hidden (a print to a PDF printer).
    void SetPages(const std::vector<const platform::Bitmap*>& pages, std::int32_t mode);
    // Shows the dialog and returns how it ended (kResultPrint, kResultClosed
    // or kResultCancel).
    std::int32_t DoModal();
    std::int32_t Result() const { return result_; }

    // Where the buttons go, keeping their sizes, in client coordinates.
    struct ButtonPlaces {
        platform::Point previous;
        platform::Point next;
        platform::Point print;
        platform::Point close;
    };

    // --- events, as the skin forwards them ---
    // The texts by language and mode, then the scale from the dialog's window
    // size and the close button's size as laid out, in pixels. The skin then
    // gives the dialog WindowSize, centres it and places the buttons.
    void OnInitDialog(platform::Size dialogWindow, platform::Size closeButton);
    // From the window's top-right corner in client coordinates.
    ButtonPlaces PlaceButtons(platform::Point topRightInClient) const;
    // Timer 1: the current page is shown (the skin kills the timer).
    void OnTimer();
    void OnNextPage();
    void OnPreviousPage();
    // A wheel turn: forward the previous page, backward the next, within the
    // pages. Always true: the wheel never reaches the controls.
    bool OnMouseWheel(std::int32_t delta);
    // The buttons and Escape: they set the result; the dialog then ends.
    void OnPrint();
    void OnClose();
    void OnCancel();

    // Scales the current page into the picture, and sets the paging buttons.
    void ShowCurrentPage();
    // The screen's pixels to one pixel of the window, 2 or 3 on a screen the
    // toolkit scales: the picture is made with as many pixels as the screen
    // shows it with, so that it is as sharp as the screen, while its size in
    // the window, the scale and the dialog's size stay as they are. 1 until set.
    void SetDeviceScale(std::int32_t pixelsPerWindowPixel);
    std::int32_t DeviceScale() const { return deviceScale_; }

    // --- what the controls show ---
    double Scale() const { return scale_; }
    platform::Size WindowSize() const { return windowSize_; }
    std::int32_t CurrentPage() const { return currentPage_; }
    std::int32_t PageCount() const { return static_cast<std::int32_t>(pages_.size()); }
    std::int32_t Mode() const { return mode_; }
    // The picture on show, in the screen's pixels; empty until the first
    // page is shown.
    const CDisplayedBitmap& ShownPage() const { return shown_; }
    std::wstring Text(Control control) const;
    bool IsEnabled(Control control) const;
    bool IsShown(Control control) const;

private:
    // The page as shown before scaling: its own size, or with the margins.
    platform::Size FramedSize(const platform::Bitmap& page) const;

    std::vector<const platform::Bitmap*> pages_;
    std::int32_t currentPage_ = 0;
    double scale_ = 1.0;
    std::int32_t deviceScale_ = 1;
    std::int32_t mode_ = kAsRendered;
    std::int32_t result_ = kResultCancel;
    platform::Size windowSize_;
    platform::Size closeButton_;
    CDisplayedBitmap framed_;
    CDisplayedBitmap shown_;
    std::map<std::int32_t, std::wstring> texts_;
    std::map<std::int32_t, bool> enabled_;
    std::map<std::int32_t, bool> shownControls_;
};
