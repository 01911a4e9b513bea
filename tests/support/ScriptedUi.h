#pragma once

// A stand-in for the user-interface services: records every box, question,
// progress and choice, and answers from scripts the test sets up. Installed
// for its lifetime.

#include "platform/UiServices.h"

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace testing_support {

class ScriptedUi : public platform::UiServices {
public:
    struct Shown {
        std::wstring caption;
        std::wstring text;
        platform::MessageIcon icon;
        bool question;
    };

    ScriptedUi();
    ~ScriptedUi() override;

    void ShowMessageBox(const std::wstring& caption, const std::wstring& text, platform::MessageIcon icon) override;
    platform::Answer AskYesNo(const std::wstring& caption, const std::wstring& text, platform::MessageIcon icon,
                              const platform::YesNoLabels& labels) override;
    std::unique_ptr<platform::ProgressDisplay> ShowProgress(const std::wstring& caption) override;
    std::optional<std::wstring> ChooseFile(const platform::FileChoiceRequest& request) override;
    std::optional<std::wstring> ChooseFolder(const std::wstring& caption, const std::wstring& startFolder) override;
    platform::DialogResult ShowDialog(platform::DialogForm& form) override;
    std::optional<platform::Colour> ChooseColour(platform::Colour initial) override;

    // Answers for the next questions, in order; when none is left, No.
    std::deque<platform::Answer> answers;
    // Results for the next file and folder choices; nullopt means cancelled.
    std::deque<std::optional<std::wstring>> fileChoices;
    std::deque<std::optional<std::wstring>> folderChoices;
    // Results for the next colour choices (nullopt: cancelled; none left: cancelled) and each preset colour.
    std::deque<std::optional<platform::Colour>> colourChoices;
    std::vector<platform::Colour> colourPresets;
    // What a dialog does when shown, by form name; without one, Cancel.
    std::map<std::string, std::function<platform::DialogResult(platform::DialogForm&)>> dialogs;

    // Everything shown, boxes and questions, in order.
    std::vector<Shown> shown;
    // The button captions of every question, in order.
    std::vector<platform::YesNoLabels> questionLabels;
    std::vector<platform::FileChoiceRequest> fileRequests;
    std::vector<std::string> dialogsShown;
    std::vector<std::pair<std::int32_t, std::int32_t>> progress;
    // The caption a progress display was made with, then every caption set on it.
    std::vector<std::wstring> progressCaptions;
    // Every SetVisible of a progress display.
    std::vector<bool> progressVisible;
    // Makes ShowProgress fail (nullptr), as a window that cannot be made.
    bool progressFails = false;

    // Texts of the boxes only (not questions).
    std::vector<std::wstring> Messages() const;

private:
    platform::UiServices* previous_;
};

} // namespace testing_support
