#pragma once

// The wxWidgets skin of the one-line question: lays out the prompt, the answer
// edit, OK and Cancel, and forwards every change and button to QuestionDlg.

#include "common/QuestionDlg.h"
#include "platform/gui/ProgramDialog.h"

class wxButton;
class wxStaticText;
class wxTextCtrl;

class QuestionDlgSkin : public platform::gui::ProgramDialog {
public:
    QuestionDlgSkin(wxWindow* parent, QuestionDlg& form);

    wxStaticText* PromptText() const { return prompt_; }
    wxTextCtrl* AnswerEdit() const { return answer_; }
    wxButton* OkButton() const { return ok_; }
    wxButton* CancelButton() const { return cancel_; }

private:
    void OnAnswerChange(wxCommandEvent& event);
    void OnOk(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);

    QuestionDlg& form_;
    wxStaticText* prompt_ = nullptr;
    wxTextCtrl* answer_ = nullptr;
    wxButton* ok_ = nullptr;
    wxButton* cancel_ = nullptr;
};

// Runs a QuestionDlg form modally under `parent`: what the user-interface
// services do for the form name "QuestionDlg".
platform::DialogResult ShowQuestionDlg(wxWindow* parent, platform::DialogForm& form);
