#pragma once

// The one-line question: a prompt above an edit field, OK and Cancel. It asks
// for the names of new pages, of an imported project and of favourites, and for
// the number of solar panels to draw along a line. This class holds the
// dialog's behaviour; its skin lays out the controls and forwards to it.

#include "platform/UiServices.h"

#include <cstdint>
#include <string>

class QuestionDlg : public platform::DialogForm {
public:
    QuestionDlg();
    ~QuestionDlg() override;

    std::string FormName() const override { return "QuestionDlg"; }

    // Prepares the question before it runs. With `digitsOnly` only digits may be
    // typed and `initialAnswer` is not shown: it carries the length of the line
    // to be filled, as a decimal text. Otherwise `letters` limits the answer to
    // letters, digits and spaces, and `initialAnswer` is the proposed answer.
    void SetQuestion(const std::wstring& prompt, bool digitsOnly, bool letters, const std::wstring& initialAnswer);

    // Runs the dialog modally; after Ok, GetAnswer holds the trimmed answer (a
    // cancelled run leaves it as it was).
    platform::DialogResult DoModal();
    const std::wstring& GetAnswer() const { return answer_; }

    // What the skin shows.
    const std::wstring& GetPrompt() const { return prompt_; }
    // "Annuleren", "Annuler" or "Cancel" by the user-interface language.
    std::wstring GetCancelCaption() const;

    // The dialog opens: the text the edit starts with (empty in digits-only
    // mode). A proposed answer holding a character the mode refuses is refused
    // as a typed one would be: the refused-symbol message, and an empty edit.
    std::wstring OnInitDialog();

    // The edit's text changed to `text`. True when every character is allowed
    // (it becomes the last accepted text); false after the refused-symbol
    // message, and the skin then puts GetLastAccepted back, with the caret at
    // its end.
    bool OnAnswerChange(const std::wstring& text);
    const std::wstring& GetLastAccepted() const { return lastAccepted_; }

    // OK with the edit's text: true when the dialog may close with Ok; false
    // after the message of the first failing check (the dialog stays open).
    bool OnOK(const std::wstring& editText);

    // Whether the current mode lets `c` be typed. ':' and ';' never are; '_'
    // only when the prompt asks for an e-mail address.
    bool IsAllowed(wchar_t c) const;
    bool IsAllowed(const std::wstring& text) const;

private:
    bool AsksForEmail() const;

    std::wstring answer_;
    std::wstring prompt_;
    std::wstring initialAnswer_;
    bool digitsOnly_ = false;
    bool letters_ = false;
    std::wstring lastAccepted_;
};
