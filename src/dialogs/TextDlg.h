#pragma once

// The text dialog: the user picks one of the favourite texts or types a free
// text. The drawing view opens it in two ways: mode 0 asks the text of a new
// text element (it starts empty, and an empty text is refused); mode 1 edits
// the description of a circuit in a box page's circuit table (it starts with
// the current description, and Reset brings back the default one, the list
// of the elements on that circuit as the view builds it).
//
// The text field takes only the characters of the free-text fields (a colon
// too in mode 1, where descriptions name "box:device"); a typed character
// outside them is refused and the field goes back to the last text that
// passed. The favourite texts live in the settings, each followed by ";";
// adding one (at most 50) or managing them changes the settings at once,
// also when the dialog is cancelled afterwards.
//
// This class holds the dialog's behaviour and the state of its controls; the
// skin lays out the controls, forwards every event and shows the state.

#include "platform/UiServices.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class TextDlg : public platform::DialogForm {
public:
    // The controls, by their resource ids.
    enum Control : std::int32_t {
        kCaption = 0,
        kCancelButton = 1056,
        kOkButton = 1057,
        kPrompt = 1058,
        kTextCombo = 1059,
        kManageButton = 1513,
        kAddButton = 1514,
        kResetButton = 1682,
    };
    static constexpr std::int32_t kNewTextMode = 0;
    static constexpr std::int32_t kCircuitDescriptionMode = 1;
    // The modal results.
    static constexpr std::int32_t kOk = 1;
    static constexpr std::int32_t kCancel = 2;
    // The most favourite texts the settings keep.
    static constexpr std::int32_t kMaxFavorites = 50;

    TextDlg();
    ~TextDlg() override;
    std::string FormName() const override { return "TextDlg"; }

    // Before DoModal: the text the field starts with, the mode, and in mode 1
    // the circuit designation of the protection device.
    void SetTexts(const std::wstring& initialText, std::int32_t mode, const std::wstring& circuitName);
    // 1 when OK accepted the text (then read `m_text`); 2 after Cancel,
    // Escape or the close box.
    std::int32_t DoModal();

    // The result: the chosen or typed text, trimmed and with a room name in
    // the interface language made Dutch.
    std::wstring m_text;

    // --- events, as the skin forwards them ---
    void OnInitDialog();
    // The user changed the text field (typing, pasting, or picking from the
    // list); `fieldText` is what the field now holds.
    void OnTextEditChange(const std::wstring& fieldText);
    void OnAddFavorite();
    void OnManageFavorites();
    void OnReset();
    // True when the text is accepted and the dialog ends with 1.
    bool OnOkButton();

    // --- what the controls show ---
    // The text field; the form only changes it where the user did not (a
    // refused character, Reset, the list refilled), and the skin writes it
    // without raising a new edit.
    const std::wstring& FieldText() const { return field_; }
    // Where the form last put the caret in the field; -1 while it has not.
    std::int32_t Caret() const { return caret_; }
    // True once after the form asked for the keyboard to go to the field.
    bool TakeFocusRequest();
    const std::vector<std::wstring>& Items() const { return items_; }
    std::wstring Text(Control control) const;
    bool IsEnabled(Control control) const;
    bool IsShown(Control control) const;
    const std::wstring& LastValidText() const { return lastValidText_; }
    std::int32_t Mode() const { return mode_; }

private:
    // The favourite texts as the items of the list, in stored order.
    void FillItems(const std::wstring& favorites);
    // The circuit's default description, as the drawing view builds it.
    std::wstring DefaultDescription() const;
    // Add is offered for a text that is not empty and not in the list (in any letter case).
    void UpdateAddButton(const std::wstring& text);

    std::wstring lastValidText_;
    std::wstring initialText_;
    std::wstring circuitName_;
    std::int32_t mode_ = kNewTextMode;
    std::wstring field_;
    std::int32_t caret_ = -1;
    bool focusRequested_ = false;
    bool accepted_ = false;
    std::vector<std::wstring> items_;
    std::map<std::int32_t, std::wstring> texts_;
    std::map<std::int32_t, bool> enabled_;
    std::map<std::int32_t, bool> shown_;
};
