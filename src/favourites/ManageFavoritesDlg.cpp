/*
 * Splits a text of names separated by ";" into entries, lets the user delete and reorder them, and
 * joins them again on OK. Until then the edits touch only the entries, so GetList still gives the
 * text from SetList. SetList must come before OnInitDialog, which does the splitting. Selection
 * and enabled flag change together in every handler.
 */
#include "favourites/ManageFavoritesDlg.h"

#include "common/LanguageStrings.h"
#include "settings/Config.h"

#include <utility>

namespace {

// "Beheer Favorieten", "Gérer Les Favoris", "Manage Favorites".
constexpr std::int32_t kCaptionTriplet = 4793;

} // namespace

ManageFavoritesDlg::ManageFavoritesDlg() = default;

ManageFavoritesDlg::~ManageFavoritesDlg() = default;

void ManageFavoritesDlg::SetList(const std::wstring& list) {
    list_ = list;
}

platform::DialogResult ManageFavoritesDlg::DoModal() {
    return platform::Ui().ShowDialog(*this);
}

void ManageFavoritesDlg::OnInitDialog() {
    caption_ = LoadLanguageString(kCaptionTriplet);
    std::wstring language = Config::Instance()->GetLanguage();
    if (language == L"FR") {
        deleteCaption_ = L"Supprimer";
        cancelCaption_ = L"Annuler";
    } else if (language == L"EN") {
        deleteCaption_ = L"Delete";
        cancelCaption_ = L"Cancel";
    } else {
        deleteCaption_ = L"Verwijder";
        cancelCaption_ = L"Annuleren";
    }
    controlsEnabled_ = false;
    selection_ = -1;
    entries_.clear();
    std::size_t start = 0;
    // "A;;B;" gives "A", "" and "B": an empty name stays an entry, but the final ";" adds none.
    while (start < list_.size()) {
        std::size_t end = list_.find(L';', start);
        if (end == std::wstring::npos) {
            entries_.push_back(list_.substr(start));
            break;
        }
        entries_.push_back(list_.substr(start, end - start));
        start = end + 1;
    }
}

void ManageFavoritesDlg::OnListSelChange(std::int32_t index) {
    // Out-of-range indexes become -1, so the handlers below can index with selection_ unchecked.
    selection_ = index >= 0 && static_cast<std::size_t>(index) < entries_.size() ? index : -1;
    controlsEnabled_ = selection_ >= 0;
}

void ManageFavoritesDlg::OnDeleteButton() {
    if (selection_ >= 0) {
        entries_.erase(entries_.begin() + selection_);
    }
    selection_ = -1;
    controlsEnabled_ = false;
}

std::int32_t ManageFavoritesDlg::OnSpinDeltaPos(std::int32_t delta) {
    if (selection_ < 0) {
        return 0;
    }
    const auto i = static_cast<std::size_t>(selection_);
    // Testing i > 0 first keeps i - 1 from wrapping around; a delta other than -1 or 1 moves
    // nothing.
    if (delta == -1 && i > 0) {
        std::swap(entries_[i], entries_[i - 1]);
        --selection_;
    } else if (delta == 1 && i + 1 < entries_.size()) {
        std::swap(entries_[i], entries_[i + 1]);
        ++selection_;
    }
    return 0;
}

void ManageFavoritesDlg::OnOkButton() {
    // "A;B" without its last ";" comes back as "A;B;".
    list_.clear();
    for (const auto& entry : entries_) {
        list_ += entry;
        list_ += L';';
    }
}
