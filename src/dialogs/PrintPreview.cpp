/*
 * Turns borrowed page bitmaps into one scaled picture at a time and keeps the text, enabled and
 * shown state of the controls in maps keyed by control id. SetPages must run before OnInitDialog,
 * which reads the mode and the first page to fix the scale that ShowCurrentPage later applies to
 * each page. The timer and each page change go through ShowCurrentPage, which also updates the
 * paging buttons. The closing handlers only store a result, which DoModal returns once ShowDialog
 * comes back.
 */
#include "dialogs/PrintPreview.h"

#include "common/DialogTexts.h"
#include "common/LanguageStrings.h"

#include <algorithm>

namespace {

constexpr DialogTexts kCaptionText = {L"Print Voorbeeld", L"Aperçu Avant Impression", L"Print Preview"};
constexpr DialogTexts kPrintText = {L"Print", L"Imprimer", L"Print"};
constexpr DialogTexts kCloseText = {L"Sluiten", L"Fini", L"Done"};
constexpr DialogTexts kCancelText = {L"Annuleren", L"Annuler", L"Cancel"};

} // namespace

PrintPreview::PrintPreview() = default;

PrintPreview::~PrintPreview() = default;

void PrintPreview::SetPages(const std::vector<const platform::Bitmap*>& pages, std::int32_t mode) {
    pages_.clear();
    // Null entries are dropped, so PageCount can be lower than the number passed in, and
    // ShowCurrentPage can dereference each entry it finds.
    for (const platform::Bitmap* page : pages) {
        if (page != nullptr) {
            pages_.push_back(page);
        }
    }
    mode_ = mode;
    currentPage_ = 0;
}

std::int32_t PrintPreview::DoModal() {
    // Cancel stands unless a closing handler replaces it, so a second run does not inherit the
    // previous answer.
    result_ = kResultCancel;
    platform::Ui().ShowDialog(*this);
    return result_;
}

platform::Size PrintPreview::FramedSize(const platform::Bitmap& page) const {
    if (mode_ == kAsRendered) {
        return {page.Width(), page.Height()};
    }
    return {page.Width() + kMarginWidth, page.Height() + kMarginHeight};
}

void PrintPreview::OnInitDialog(platform::Size dialogWindow, platform::Size closeButton) {
    const std::int32_t column = DialogTextColumn();
    texts_[kCaption] = kCaptionText.In(column);
    texts_[kPreviousButton] = L"<<<";
    texts_[kNextButton] = L">>>";
    texts_[kPrintButton] = kPrintText.In(column);
    texts_[kCloseButton] = (mode_ == kConfirmPrint ? kCancelText : kCloseText).In(column);
    shownControls_[kCloseButton] = mode_ != kConfirmPdfPrint;
    // Nothing to page through until the first page is shown.
    enabled_[kPreviousButton] = false;
    enabled_[kNextButton] = false;

    closeButton_ = closeButton;
    // These values stay when there are no pages or the first page has no area; the size check also
    // keeps the divisions below from dividing by zero.
    windowSize_ = dialogWindow;
    scale_ = 1.0;
    if (pages_.empty()) {
        return;
    }
    const platform::Size framed = FramedSize(*pages_.front());
    if (framed.cx <= 0 || framed.cy <= 0) {
        return;
    }
    const double b = closeButton.cx;
    const double w = framed.cx;
    const double h = framed.cy;
    // The smaller ratio wins, so the framed page fits in both directions beside the button column.
    // An 875 by 600 window with a 75 wide button and a 1000 by 500 framed page gives min(0.75,
    // 1.09) = 0.75, and a window of 75 + 750 + 50 = 875 by 375 + 60 = 435.
    scale_ = std::min((dialogWindow.cx - b - 50.0) / w, (dialogWindow.cy - 55.0) / h);
    windowSize_ = {static_cast<std::int32_t>(b + w * scale_ + 50.0), static_cast<std::int32_t>(h * scale_ + 60.0)};
}

PrintPreview::ButtonPlaces PrintPreview::PlaceButtons(platform::Point topRightInClient) const {
    const std::int32_t x = topRightInClient.x;
    const std::int32_t y = topRightInClient.y;
    const std::int32_t b = closeButton_.cx;
    const std::int32_t bh = closeButton_.cy;
    ButtonPlaces places;
    // With a 75 by 23 button, the paging buttons start 95 and 57 pixels left of the corner, and
    // print and close start 74 and 109 below it.
    places.previous = {x - b - 20, y + 40};
    places.next = {x - b / 2 - 20, y + 40};
    places.print = {x - b - 20, y + static_cast<std::int32_t>(1.5 * bh) + 40};
    places.close = {x - b - 20, y + 3 * bh + 40};
    return places;
}

void PrintPreview::OnTimer() {
    ShowCurrentPage();
}

void PrintPreview::ShowCurrentPage() {
    if (pages_.empty()) {
        return;
    }
    currentPage_ = std::clamp(currentPage_, 0, PageCount() - 1);
    const platform::Bitmap& page = *pages_[currentPage_];
    const double scale = scale_ * deviceScale_;
    if (mode_ == kAsRendered) {
        shown_.CreateScaledCopy(page, scale, false, false);
    } else {
        // The scale was measured on the framed size, so the margins have to be added before
        // scaling, not after.
        const platform::Size framed = FramedSize(page);
        framed_.CreateCenteredCopy(page, platform::Rect{0, 0, framed.cx, framed.cy});
        shown_.CreateScaledCopy(framed_, scale, false, false);
    }
    enabled_[kPreviousButton] = currentPage_ > 0;
    enabled_[kNextButton] = currentPage_ < PageCount() - 1;
}

void PrintPreview::SetDeviceScale(std::int32_t pixelsPerWindowPixel) {
    deviceScale_ = std::max(1, pixelsPerWindowPixel);
}

void PrintPreview::OnNextPage() {
    if (currentPage_ < PageCount() - 1) {
        ++currentPage_;
        ShowCurrentPage();
    }
}

void PrintPreview::OnPreviousPage() {
    if (currentPage_ > 0) {
        --currentPage_;
        ShowCurrentPage();
    }
}

bool PrintPreview::OnMouseWheel(std::int32_t delta) {
    if (delta > 0) {
        OnPreviousPage();
    } else if (delta < 0) {
        OnNextPage();
    }
    return true;
}

void PrintPreview::OnPrint() {
    result_ = kResultPrint;
}

void PrintPreview::OnClose() {
    result_ = kResultClosed;
}

void PrintPreview::OnCancel() {
    result_ = kResultCancel;
}

std::wstring PrintPreview::Text(Control control) const {
    auto it = texts_.find(control);
    return it == texts_.end() ? std::wstring() : it->second;
}

bool PrintPreview::IsEnabled(Control control) const {
    auto it = enabled_.find(control);
    // A control without an entry counts as enabled; only the two paging buttons get one.
    return it == enabled_.end() || it->second;
}

bool PrintPreview::IsShown(Control control) const {
    auto it = shownControls_.find(control);
    return it == shownControls_.end() || it->second;
}
