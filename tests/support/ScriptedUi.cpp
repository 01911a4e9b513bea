/*
 * Records what the program asks of its user interface and answers from queues and handlers the
 * test fills beforehand. Construction installs the object as the current service and remembers the
 * one before it, so nested instances must be destroyed in reverse order. An empty queue counts as
 * No or as a cancelled choice, so an unscripted call returns at once instead of waiting.
 */
#include "ScriptedUi.h"

namespace testing_support {
namespace {

// Writes into the lists of the ScriptedUi that made it, so it must not outlive that object.
// Several displays share the same lists, and their calls are mixed in call order.
class RecordingProgress : public platform::ProgressDisplay {
public:
    explicit RecordingProgress(ScriptedUi& ui) : ui_(ui) {}
    void SetCaption(const std::wstring& caption) override { ui_.progressCaptions.push_back(caption); }
    void SetProgress(std::int32_t position, std::int32_t maximum) override {
        ui_.progress.emplace_back(position, maximum);
    }
    void SetVisible(bool visible) override { ui_.progressVisible.push_back(visible); }

private:
    ScriptedUi& ui_;
};

} // namespace

ScriptedUi::ScriptedUi() : previous_(&platform::Ui()) {
    platform::SetUi(this);
}

ScriptedUi::~ScriptedUi() {
    // Putting back this object's own address would leave a destroyed object installed, so nullptr
    // is passed in that case.
    platform::SetUi(previous_ == this ? nullptr : previous_);
}

void ScriptedUi::ShowMessageBox(const std::wstring& caption, const std::wstring& text, platform::MessageIcon icon) {
    shown.push_back({caption, text, icon, false});
}

platform::Answer ScriptedUi::AskYesNo(const std::wstring& caption, const std::wstring& text, platform::MessageIcon icon,
                                      const platform::YesNoLabels& labels) {
    shown.push_back({caption, text, icon, true});
    questionLabels.push_back(labels);
    if (answers.empty()) {
        return platform::Answer::No;
    }
    auto answer = answers.front();
    answers.pop_front();
    return answer;
}

std::unique_ptr<platform::ProgressDisplay> ScriptedUi::ShowProgress(const std::wstring& caption) {
    if (progressFails) {
        return nullptr;
    }
    progressCaptions.push_back(caption);
    return std::make_unique<RecordingProgress>(*this);
}

std::optional<std::wstring> ScriptedUi::ChooseFile(const platform::FileChoiceRequest& request) {
    // The request is kept even when the choice is cancelled. A queued nullopt cancels just this
    // call and leaves later entries for the next ones.
    fileRequests.push_back(request);
    if (fileChoices.empty()) {
        return std::nullopt;
    }
    auto choice = fileChoices.front();
    fileChoices.pop_front();
    return choice;
}

std::optional<std::wstring> ScriptedUi::ChooseFolder(const std::wstring&, const std::wstring&) {
    if (folderChoices.empty()) {
        return std::nullopt;
    }
    auto choice = folderChoices.front();
    folderChoices.pop_front();
    return choice;
}

platform::DialogResult ScriptedUi::ShowDialog(platform::DialogForm& form) {
    // The name is recorded before the handler runs, so a dialog opened from within a handler is
    // listed after the outer one. The handler gets the form itself and can work on it before
    // giving the result.
    dialogsShown.push_back(form.FormName());
    auto it = dialogs.find(form.FormName());
    return it == dialogs.end() ? platform::DialogResult::Cancel : it->second(form);
}

std::vector<std::wstring> ScriptedUi::Messages() const {
    std::vector<std::wstring> texts;
    for (const auto& s : shown) {
        if (!s.question) {
            texts.push_back(s.text);
        }
    }
    return texts;
}

} // namespace testing_support

namespace testing_support {

std::optional<platform::Colour> ScriptedUi::ChooseColour(platform::Colour initial) {
    colourPresets.push_back(initial);
    if (colourChoices.empty()) {
        return std::nullopt;
    }
    std::optional<platform::Colour> choice = colourChoices.front();
    colourChoices.pop_front();
    return choice;
}

} // namespace testing_support
