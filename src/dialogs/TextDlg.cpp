/*
 * Runs the state behind a dialog that yields one text, picked from a stored list or typed. DoModal
 * hands the object to the platform layer, and the event methods then change the control state that
 * Text, IsEnabled and IsShown report. OnInitDialog reads what SetTexts stored, so SetTexts has to
 * come first. Edits pass through OnTextEditChange, which keeps lastValidText_ as the text to fall
 * back to, while OnOkButton fills m_text and sets accepted_, from which DoModal derives its
 * result.
 */
#include "dialogs/TextDlg.h"

#include "common/DialogTexts.h"
#include "common/LanguageStrings.h"
#include "common/MessageCatalogue.h"
#include "favourites/Favorites.h"
#include "platform/Text.h"
#include "platform/WindowMessages.h"
#include "project/CharacterSets.h"
#include "settings/Config.h"

#include <algorithm>
#include <utility>

namespace {

// Each table holds one text in Dutch, French and English, in that order; In() picks by the column
// from DialogTextColumn.
constexpr DialogTexts kCaptionText = {L"Tekst", L"Texte", L"Text"};
constexpr DialogTexts kPromptText = {L"Gelieve de gewenste tekst te selecteren of een vrije tekst in te vullen.",
                                     L"Veuillez sélectionner le texte souhaité ou saisir un texte libre.",
                                     L"Please select the desired text or enter a free text."};
constexpr DialogTexts kCancelText = {L"Annuleren", L"Annuler", L"Cancel"};
constexpr DialogTexts kResetText = {L"Reset", L"Réinitialiser", L"Reset"};
constexpr std::int32_t kManageTriplet = 4793;
constexpr std::int32_t kAddTriplet = 4796;

// The general messages of a refused character and of an empty text.
constexpr std::int32_t kCharacterNotAllowed = 1;
constexpr std::int32_t kValueEmpty = 10;
// The "TextDlg" message of a full favourites list.
constexpr std::int32_t kFavoritesFull = 1;

} // namespace

TextDlg::TextDlg() = default;

TextDlg::~TextDlg() = default;

void TextDlg::SetTexts(const std::wstring& initialText, std::int32_t mode, const std::wstring& circuitName) {
    initialText_ = initialText;
    mode_ = mode;
    circuitName_ = circuitName;
}

std::int32_t TextDlg::DoModal() {
    // Cleared for each run, so that an earlier acceptance cannot count for this one.
    accepted_ = false;
    const bool ended = platform::Ui().ShowDialog(*this) == platform::DialogResult::Ok;
    return ended && accepted_ ? kOk : kCancel;
}

void TextDlg::OnInitDialog() {
    const std::wstring favorites = Config::Instance()->GetFavoriteTexts();
    const std::int32_t column = DialogTextColumn();
    texts_[kCaption] = kCaptionText.In(column);
    texts_[kPrompt] = kPromptText.In(column);
    texts_[kCancelButton] = kCancelText.In(column);
    texts_[kResetButton] = kResetText.In(column);
    texts_[kOkButton] = L"OK";
    texts_[kManageButton] = LoadLanguageString(kManageTriplet);
    texts_[kAddButton] = LoadLanguageString(kAddTriplet);

    enabled_[kAddButton] = !initialText_.empty();
    shown_[kResetButton] = mode_ == kCircuitDescriptionMode;
    if (mode_ == kCircuitDescriptionMode) {
        enabled_[kResetButton] = initialText_ != DefaultDescription();
    }
    FillItems(favorites);
    // Both start equal, so a refusal on the very first edit brings the initial text back.
    field_ = initialText_;
    lastValidText_ = initialText_;
}

void TextDlg::OnTextEditChange(const std::wstring& fieldText) {
    field_ = fieldText;
    // The check and the fallback use the trimmed text, while field_ keeps what was typed. After
    // "Hall " the fallback is "Hall", so a refused character next leaves "Hall" with the caret at
    // 4.
    const std::wstring text = platform::Trim(fieldText);
    const std::wstring_view extra = mode_ == kCircuitDescriptionMode ? L":" : L"";
    if (!AllGeneralCharacters(text, extra)) {
        ShowMessage(L"", kCharacterNotAllowed, false, L"");
        field_ = lastValidText_;
        caret_ = static_cast<std::int32_t>(field_.size());
        focusRequested_ = true;
        // The button follows the text the field shows again, so that a refused
        // keystroke cannot offer a text of the list for adding a second time.
        UpdateAddButton(lastValidText_);
        return;
    }
    lastValidText_ = text;
    if (mode_ == kCircuitDescriptionMode) {
        enabled_[kResetButton] = text != DefaultDescription();
    }
    UpdateAddButton(text);
}

void TextDlg::OnAddFavorite() {
    Config* config = Config::Instance();
    const std::wstring favorites = config->GetFavoriteTexts();
    // Each stored text ends with ";", so the separators count the texts: at 49 one more fits, at
    // 50 it is refused.
    if (platform::Count(favorites, L';') >= kMaxFavorites) {
        // Message 1 belongs to "TextDlg" here; kCharacterNotAllowed is also 1 but goes with an
        // empty name.
        ShowMessage(L"TextDlg", kFavoritesFull, false, L"");
        return;
    }
    const std::wstring text = platform::Trim(field_);
    if (text.empty()) {
        return;
    }
    // Stored as shown, in the interface language.
    const std::wstring stored = favorites + text + L";";
    config->SetFavoriteTexts(stored);
    // Another instance holding the texts, or a file that could not be written,
    // has been told to the user and changed nothing: the list stays as it is.
    if (config->GetFavoriteTexts() != stored) {
        return;
    }
    enabled_[kAddButton] = false;
    // Appended last, as in the stored string, so the list keeps the stored order without a refill.
    items_.push_back(text);
}

void TextDlg::OnManageFavorites() {
    if (!Favorites().ManageFavoriteTexts()) {
        return;
    }
    // FillItems only appends, so the old items have to go first.
    items_.clear();
    field_.clear();
    caret_ = 0;
    FillItems(Config::Instance()->GetFavoriteTexts());
}

void TextDlg::OnReset() {
    field_ = DefaultDescription();
    caret_ = static_cast<std::int32_t>(field_.size());
    // Set by hand, because writing the field from here raises no edit that would update the
    // button.
    enabled_[kResetButton] = false;
}

bool TextDlg::OnOkButton() {
    m_text = TranslateToDutch(platform::Trim(field_), true);
    // Only a new text must not be empty; a circuit description may be cleared. A refusal leaves
    // accepted_ false.
    if (mode_ == kNewTextMode && m_text.empty()) {
        ShowMessage(L"", kValueEmpty, false, L"");
        return false;
    }
    accepted_ = true;
    return true;
}

bool TextDlg::TakeFocusRequest() {
    return std::exchange(focusRequested_, false);
}

std::wstring TextDlg::Text(Control control) const {
    auto it = texts_.find(control);
    return it == texts_.end() ? std::wstring() : it->second;
}

bool TextDlg::IsEnabled(Control control) const {
    auto it = enabled_.find(control);
    // A control without an entry counts as enabled, such as OK, which is never put in the map;
    // IsShown treats its map the same way.
    return it == enabled_.end() || it->second;
}

bool TextDlg::IsShown(Control control) const {
    auto it = shown_.find(control);
    return it == shown_.end() || it->second;
}

void TextDlg::FillItems(const std::wstring& favorites) {
    // A last entry without its ";" still counts as an item.
    for (std::wstring& item : platform::SplitItems(favorites, L';')) {
        items_.push_back(std::move(item));
    }
}

std::wstring TextDlg::DefaultDescription() const {
    std::wstring description = circuitName_;
    if (platform::ViewMessages* view = platform::View()) {
        // The view receives the circuit name in the string and builds the description in that same
        // string. Without a view the default is empty.
        view->OnBuildConnectedElementsText(description);
    } else {
        description.clear();
    }
    return description;
}

void TextDlg::UpdateAddButton(const std::wstring& text) {
    const bool listed = std::any_of(items_.begin(), items_.end(),
                                    [&text](const std::wstring& item) { return platform::EqualsNoCase(item, text); });
    enabled_[kAddButton] = !text.empty() && !listed;
}
