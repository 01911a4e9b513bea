#pragma once

// The dialog of the very first start: the general terms of use (an agreement
// and a disclaimer) in Dutch, French or English as the user picks, with a box
// to tick that accepts both; OK is possible only while it is ticked. The
// language picked here becomes the user-interface language.
//
// This class holds the dialog's state and behaviour; a skin shows it and
// forwards the user's actions to the On... methods, then shows the state again.

#include "platform/UiServices.h"

#include <string>

class UseConditionsDlg : public platform::DialogForm {
public:
    enum class Language { Dutch, French, English };

    // The texts of the controls that follow the language.
    struct WindowTexts {
        std::wstring caption;
        std::wstring languageGroup;
        std::wstring agreementLabel;
        std::wstring disclaimerLabel;
        std::wstring acceptBox;
        std::wstring cancelButton;
    };

    // Texts that stay the same in every language.
    static constexpr const wchar_t* kDutchRadio = L"Nederlands";
    static constexpr const wchar_t* kFrenchRadio = L"Français ";
    static constexpr const wchar_t* kEnglishRadio = L"English";
    static constexpr const wchar_t* kOkButton = L"OK";

    static constexpr const char* kFormName = "UseConditionsDlg";

    UseConditionsDlg();
    std::string FormName() const override { return kFormName; }

    // Opening: Dutch ticked, the Dutch texts loaded, OK disabled.
    void OnInitDialog();
    // OK is enabled exactly while the box is ticked.
    void OnAcceptCheck(bool ticked);
    // Another language: its texts are loaded; the box keeps its state.
    void OnLanguageRadio(Language language);
    void OnOk();
    // Cancel, Escape and closing the window.
    void OnCancel();

    // "NL", "FR" or "EN": the language of the texts last loaded.
    const std::wstring& ChosenLanguage() const { return chosenLanguage_; }
    Language SelectedRadio() const { return selectedRadio_; }
    const std::wstring& Agreement() const { return agreement_; }
    const std::wstring& Disclaimer() const { return disclaimer_; }
    const WindowTexts& Texts() const { return texts_; }
    bool AcceptTicked() const { return acceptTicked_; }
    bool OkEnabled() const { return okEnabled_; }
    // True once the dialog is to close: after OK, after Cancel, or when the
    // terms of the chosen language could not be read.
    bool Ended() const { return ended_; }
    platform::DialogResult Result() const { return result_; }

private:
    // Reads the terms file of the ticked language: the agreement is every line
    // up to the first empty line, the disclaimer the one line after it. When
    // the file cannot be read, the user is told and the dialog ends with
    // Cancel, the texts on screen staying as they were.
    void LoadAgreementTexts();
    void End(platform::DialogResult result);

    std::wstring chosenLanguage_ = L"NL";
    Language selectedRadio_ = Language::Dutch;
    std::wstring agreement_;
    std::wstring disclaimer_;
    WindowTexts texts_;
    bool acceptTicked_ = false;
    bool okEnabled_ = true;
    bool ended_ = false;
    platform::DialogResult result_ = platform::DialogResult::Cancel;
};

// The message shown when the terms cannot be read, in all three languages.
std::wstring NotInstalledCorrectlyText();
