/*
 * Steps through a PDF by a zero-based page index and writes the shown page to a bitmap file.
 * SetFiles must come first, because OnInitDialog counts the pages of the source path; the step
 * methods then keep the index inside that count. Captions and enabled states are worked out from
 * the index and the count at each call, so nothing has to be updated after a step.
 */
#include "pages/BackgroundDlg.h"

#include "common/DialogTexts.h"
#include "common/LanguageStrings.h"
#include "common/MessageCatalogue.h"
#include "platform/DeviceContext.h"
#include "platform/PdfPage.h"
#include "platform/Picture.h"

#include <algorithm>
#include <cmath>

namespace {

using Texts = DialogTexts;

constexpr Texts kCaptionTexts = {L"Selecteer PDF Pagina", L"Sélectionnez la page PDF", L"Select PDF Page"};
constexpr Texts kCancelTexts = {L"Annuleren", L"Annuler", L"Cancel"};

} // namespace

void BackgroundDlg::SetFiles(const std::wstring& sourcePath, const std::wstring& targetPath) {
    sourcePath_ = sourcePath;
    targetPath_ = targetPath;
}

platform::DialogResult BackgroundDlg::DoModal() {
    return platform::Ui().ShowDialog(*this);
}

bool BackgroundDlg::OnInitDialog() {
    language_ = CurrentLanguageColumn();
    page_ = 0;
    // A PDF whose pages cannot be counted is treated like one with none, and the false answer ends
    // the dialog.
    pageCount_ = platform::GetPdfPageCount(sourcePath_).value_or(0);
    return pageCount_ > 0;
}

void BackgroundDlg::OnPreviousPage() {
    page_ = std::max(0, page_ - 1);
}

void BackgroundDlg::OnNextPage() {
    // With three pages, index 2 stays at 2. The inner max keeps the index at 0 instead of -1 when
    // there are no pages.
    page_ = std::min(std::max(0, pageCount_ - 1), page_ + 1);
}

platform::Bitmap BackgroundDlg::RenderFitted(std::int32_t width, std::int32_t height) const {
    const std::optional<platform::PdfPageSize> size = platform::GetPdfPageSize(sourcePath_, page_);
    if (!size || size->widthPoints <= 0.0 || size->heightPoints <= 0.0 || width <= 0 || height <= 0) {
        return {};
    }
    // The smaller ratio lets both sides fit. A page of 595 x 842 points in 1400 x 800 gets the
    // scale 0.95, so it becomes 565 x 800 with 417 white pixels on its left.
    const double scale = std::min(width / size->widthPoints, height / size->heightPoints);
    // The lower bound keeps a very narrow page from rounding to a width of 0.
    const auto w = std::clamp(static_cast<std::int32_t>(std::lround(size->widthPoints * scale)), 1, width);
    const auto h = std::clamp(static_cast<std::int32_t>(std::lround(size->heightPoints * scale)), 1, height);
    const std::optional<platform::Bitmap> page = platform::RenderPdfPage(sourcePath_, page_, w, h);
    if (!page) {
        return {};
    }
    platform::Bitmap fitted(width, height, platform::kWhite);
    platform::DeviceContext dc(fitted);
    dc.Copy((width - w) / 2, (height - h) / 2, *page);
    return fitted;
}

bool BackgroundDlg::OnSelectPage() {
    // Rendered afresh at the frame size, so the saved picture does not depend on the size of any
    // preview.
    const platform::Bitmap picture = RenderFitted(kFrameWidth, kFrameHeight);
    // SavePicture writes beside the target and renames, so a failure leaves any old file as it was.
    if (picture.IsEmpty() || !platform::SavePicture(picture, targetPath_, platform::PictureFormat::Bmp)) {
        ShowMessage(L"BackgroundDlg", 4, true, targetPath_);
        return false;
    }
    return true;
}

std::wstring BackgroundDlg::Text(Control control) const {
    switch (control) {
    case kCaption:
    case kSelectButton:
        return kCaptionTexts.In(language_);
    case kCancelButton:
        return kCancelTexts.In(language_);
    case kPreviousButton:
        return L"<<<";
    case kNextButton:
        return L">>>";
    case kPageText:
        return std::to_wstring(page_ + 1) + L" / " + std::to_wstring(pageCount_);
    case kPicture:
        break;
    }
    return L"";
}

bool BackgroundDlg::IsEnabled(Control control) const {
    switch (control) {
    case kPreviousButton:
        return page_ > 0;
    case kNextButton:
        return page_ + 1 < pageCount_;
    case kSelectButton:
        return pageCount_ > 0;
    default:
        return true;
    }
}
