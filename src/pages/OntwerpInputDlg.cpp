/*
 * Runs the dialog that asks the size of a cabinet design and guards what reaches the caller's
 * CabinetLayout. AskLayout ties a dialog to the record and shows it; OnInitDialog then supplies
 * the starting texts and OnOK checks the edited ones before storing them. The record is reached
 * through a plain pointer, and both steps also work when none is set.
 */
#include "pages/OntwerpInputDlg.h"

#include "common/LanguageStrings.h"
#include "platform/Text.h"
#include "project/UserNotices.h"
#include "settings/Config.h"

#include <cstdint>

namespace {

constexpr std::int32_t kRowCountLabel = 6416;
constexpr std::int32_t kModulesPerRowLabel = 6419;
constexpr std::int32_t kLabelHeightLabel = 6422;

// General message of the catalogue (empty context): the value may not be empty.
constexpr std::int32_t kValueNotEmpty = 10;
// The dialog's own messages: rows, modules per row, label height out of range.
constexpr std::int32_t kRowsOutOfRange = 1;
constexpr std::int32_t kModulesOutOfRange = 2;
constexpr std::int32_t kLabelHeightOutOfRange = 3;

// Both bounds are allowed values: 15 and 99 pass, 14 and 100 are refused.
constexpr std::int32_t kMinLabelHeight = 15;
constexpr std::int32_t kMaxLabelHeight = 99;

// One edit's check: not empty once trimmed, and its leading integer within the range.
bool Check(const std::wstring& text, std::int32_t low, std::int32_t high, std::int32_t rangeMessage) {
    const std::wstring trimmed = platform::Trim(text);
    if (trimmed.empty()) {
        ShowNotice(L"", kValueNotEmpty, false, L"");
        return false;
    }
    // Text behind the number does not matter to the check: "12a" counts as 12.
    const std::int32_t value = platform::Atol(trimmed);
    if (value < low || value > high) {
        ShowNotice(L"OntwerpInputDlg", rangeMessage, false, L"");
        return false;
    }
    return true;
}

} // namespace

OntwerpInputDlg::OntwerpInputDlg() = default;

OntwerpInputDlg::~OntwerpInputDlg() = default;

platform::DialogResult OntwerpInputDlg::DoModal() {
    return platform::Ui().ShowDialog(*this);
}

bool OntwerpInputDlg::AskLayout(CabinetLayout& layout) {
    OntwerpInputDlg dialog;
    // The dialog keeps the address and no copy, so the record has to outlive the modal run, as it
    // does here.
    dialog.SetLayout(&layout);
    return dialog.DoModal() == platform::DialogResult::Ok;
}

OntwerpInputDlg::Texts OntwerpInputDlg::GetTexts() const {
    // Filled by position, and every member is a wstring: a changed order in Texts would still
    // compile and show texts in the wrong places.
    Texts texts{L"Fysieke Kast Informatie",
                L"Gelieve onderstaande informatie over de fysieke kast in te vullen.",
                LoadLanguageString(kRowCountLabel) + L":",
                LoadLanguageString(kModulesPerRowLabel) + L":",
                LoadLanguageString(kLabelHeightLabel) + L":",
                L"mm",
                L"Annuleren",
                L"OK"};
    // Only the caption, introduction and cancel text are replaced below, as the labels come from
    // LoadLanguageString. A language other than FR or EN keeps the Dutch ones.
    const std::wstring language = Config::Instance()->GetLanguage();
    if (language == L"FR") {
        texts.caption = L"Données sur le Tableau Physique";
        texts.introduction = L"Veuillez remplir les données ci-dessous sur le tableau physique.";
        texts.cancel = L"Annuler";
    } else if (language == L"EN") {
        texts.caption = L"Physical Cabinet Information";
        texts.introduction = L"Please fill in the information below about the physical cabinet.";
        texts.cancel = L"Cancel";
    }
    return texts;
}

OntwerpInputDlg::Values OntwerpInputDlg::OnInitDialog() const {
    // Without a record the three edits start empty.
    if (layout_ == nullptr) {
        return {};
    }
    return {layout_->rowCount, layout_->modulesPerRow, layout_->labelHeight};
}

bool OntwerpInputDlg::OnOK(const Values& edits) {
    if (!Check(edits.rowCount, 1, CabinetLayout::kMaxRows, kRowsOutOfRange) ||
        !Check(edits.modulesPerRow, 1, CabinetLayout::kMaxModulesPerRow, kModulesOutOfRange) ||
        !Check(edits.labelHeight, kMinLabelHeight, kMaxLabelHeight, kLabelHeightOutOfRange)) {
        return false;
    }
    // Valid edits still answer true without a record; they are just stored nowhere.
    if (layout_ != nullptr) {
        // The texts as typed, untrimmed.
        layout_->rowCount = edits.rowCount;
        layout_->modulesPerRow = edits.modulesPerRow;
        layout_->labelHeight = edits.labelHeight;
        // Comes after all three assignments, because the pitches are derived from these texts and
        // would otherwise mix new values with old.
        layout_->ComputePitches();
    }
    return true;
}
