#pragma once

// The size of a new cabinet design: the number of rows, the module positions
// per row and the label height in millimetres, asked in a small modal dialog.
// It shows and fills a CabinetLayout that belongs to its caller: only an OK
// whose three values pass their checks writes the record (the texts as typed
// and the pitches derived from them); a cancel leaves it as it was. This
// class holds the dialog's behaviour; its skin lays out the controls, lets
// only digits be typed, and forwards OK (also Enter) and Cancel (also Escape).

#include "pages/OntwerpData.h"
#include "platform/UiServices.h"

#include <string>

class OntwerpInputDlg : public platform::DialogForm {
public:
    static constexpr char kFormName[] = "OntwerpInputDlg";

    OntwerpInputDlg();
    ~OntwerpInputDlg() override;

    std::string FormName() const override { return kFormName; }

    // The caller's record, read when the dialog opens and written by a
    // successful OK. Must be set before the dialog runs.
    void SetLayout(CabinetLayout* layout) { layout_ = layout; }

    // Runs the dialog modally.
    platform::DialogResult DoModal();
    // Asks the size of a new design into the record: true only when the
    // dialog ended with OK, so a dialog that could not run creates nothing.
    static bool AskLayout(CabinetLayout& layout);

    // The texts in the user-interface language: the labels end in ":", OK
    // reads "OK" everywhere.
    struct Texts {
        std::wstring caption;
        std::wstring introduction;
        std::wstring rowCountLabel;
        std::wstring modulesPerRowLabel;
        std::wstring labelHeightLabel;
        std::wstring unit;
        std::wstring cancel;
        std::wstring ok;
    };
    Texts GetTexts() const;
    // The dialog opens: the three edits start with the record's texts.
    struct Values {
        std::wstring rowCount;
        std::wstring modulesPerRow;
        std::wstring labelHeight;
    };
    Values OnInitDialog() const;

    // OK with the edits' texts: checks them in order and stops at the first
    // failure with its message (the dialog stays open, the record unchanged).
    // True, with the record written, when the dialog may close with Ok.
    bool OnOK(const Values& edits);

    // What may be typed into an edit.
    static bool IsAllowed(wchar_t c) { return c >= L'0' && c <= L'9'; }

private:
    CabinetLayout* layout_ = nullptr;
};
