#pragma once

// The two-choice chooser: a new project (or page) empty or as a copy of an
// existing one, or, in its print modes, labels or a circuit list to the
// printer or to a CSV file. Ends with 1 for the first choice ("Nieuw",
// printer), 0 for the second ("Kopie", CSV) and 2 for Cancel.

#include "platform/UiServices.h"

#include <cstdint>
#include <string>

class SelectNewType : public platform::DialogForm {
public:
    static constexpr std::int32_t kFirstChoice = 1038;
    static constexpr std::int32_t kSecondChoice = 1045;
    static constexpr std::int32_t kMessage = 1055;
    static constexpr std::int32_t kFirst = 1;
    static constexpr std::int32_t kSecond = 0;
    static constexpr std::int32_t kCancelled = 2;

    std::string FormName() const override { return "SelectNewType"; }

    // A message to show, or the print modes "print1" (labels) and "print2" (circuit list).
    void SetMode(const std::wstring& text);
    // Sets the texts in the user-interface language and checks the first choice.
    void OnInitDialog();
    // OK: 1 with the first choice checked, else 0.
    std::int32_t OnOk() const { return firstChecked_ ? kFirst : kSecond; }
    void SetFirstChecked(bool first) { firstChecked_ = first; }

    const std::wstring& Caption() const { return caption_; }
    const std::wstring& Message() const { return message_; }
    const std::wstring& FirstText() const { return firstText_; }
    const std::wstring& SecondText() const { return secondText_; }
    const std::wstring& CancelText() const { return cancelText_; }
    bool IsPrintMode() const { return printMode_; }
    bool FirstChecked() const { return firstChecked_; }

    // The result after the dialog: 1, 0 or 2.
    std::int32_t Result = kCancelled;

private:
    std::wstring message_;
    bool printMode_ = false;
    bool firstChecked_ = true;
    std::wstring caption_ = L"Nieuw of Kopie";
    std::wstring firstText_ = L"Nieuw";
    std::wstring secondText_ = L"Kopie";
    std::wstring cancelText_ = L"Annuleren";
};

// Shows the chooser and answers 1, 0 or 2.
std::int32_t ChooseNewType(const std::wstring& mode);
