#pragma once

// The editor without its windows, worked as a user works it: the main
// frame's logic and its commands, the drawing view with its tools and mouse
// input, and the attribute pane's model, whose rows are edited as the user
// edits them. Every dialog the session opens is answered by the next answer
// the caller queued for it; a message, or a question or dialog nobody
// answered, is noted as a fault of the session.

#include "app/CMainFrame.h"
#include "app/FrameViewAdapter.h"
#include "attributes/AttributeView.h"
#include "platform/UiServices.h"
#include "platform/WindowMessages.h"
#include "view/view/CQuorvantelixView.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace demo {

class DemoSession;

// The user at the screen: answers dialogs, questions and choices as queued.
class ScriptedUser : public platform::UiServices {
public:
    using DialogAnswer = std::function<platform::DialogResult(platform::DialogForm&)>;

    ScriptedUser();
    ~ScriptedUser() override;

    void ShowMessageBox(const std::wstring& caption, const std::wstring& text, platform::MessageIcon icon) override;
    platform::Answer AskYesNo(const std::wstring& caption, const std::wstring& text, platform::MessageIcon icon,
                              const platform::YesNoLabels& labels) override;
    std::unique_ptr<platform::ProgressDisplay> ShowProgress(const std::wstring& caption) override;
    std::optional<std::wstring> ChooseFile(const platform::FileChoiceRequest& request) override;
    std::optional<std::wstring> ChooseFolder(const std::wstring& caption, const std::wstring& startFolder) override;
    platform::DialogResult ShowDialog(platform::DialogForm& form) override;

    // The answers for the next dialogs of these forms, in order.
    void Queue(const std::string& formName, DialogAnswer answer);
    // The answer to the next question: yes or no.
    void QueueAnswer(bool yes);
    // Chooses the entry of that text in the next choose-one dialog.
    void QueueChoice(const std::wstring& entry);
    // Types the text into the next one-line question.
    void QueueText(const std::wstring& text);
    // Checks the first (true) or second choice of the next new-or-copy dialog.
    void QueueNewOrCopy(bool first);

    // What went unanswered or was told: empty while everything went as planned.
    const std::vector<std::wstring>& Faults() const { return faults_; }
    void Fault(const std::wstring& text) { faults_.push_back(text); }

private:
    struct Queued {
        std::string formName;
        DialogAnswer answer;
    };
    std::deque<Queued> dialogs_;
    std::deque<bool> answers_;
    std::vector<std::wstring> faults_;
    platform::UiServices* previous_ = nullptr;
};

class DemoSession {
public:
    // The project must exist (its folder, settings, administrative and
    // installation data) and be the current one.
    DemoSession();
    ~DemoSession();

    ScriptedUser& User() { return user_; }
    CMainFrame& Frame() { return frame_; }
    CQuorvantelixView& View() { return view_; }
    AttributeView& Pane() { return pane_; }

    // A ribbon command, as a button or menu item gives it.
    void Command(std::int32_t commandId);
    // A click (press and release at one point) and a drag, in page units.
    void Click(platform::Point page);
    void Drag(platform::Point from, platform::Point to);
    // A drag with Ctrl held, from an element onto another: on a situation
    // plan, the switch under `from` then switches the symbol under `to`.
    void CtrlDrag(platform::Point from, platform::Point to);
    // A key pressed and let go, as a Windows virtual-key code (Escape 0x1B).
    void Key(std::int32_t virtualKey);
    // A double click in page units.
    void DoubleClick(platform::Point page);

    // Edits the pane's row whose captions from its top-level group down are
    // `path` (Dutch), as the user types or picks `value`; false when no row
    // has that path.
    bool Edit(const std::vector<std::wstring>& path, const std::wstring& value);
    // The pane's rows as "caption path = value" lines, for a caller that must find its way.
    std::wstring DescribePane() const;
    // The window paints the current page, as the screen shows it after an edit.
    void Paint();
    // The page as the window shows it, saved as a PNG in the folder QV_DEMO_SHOTS
    // names (nothing without it): for the one who changes the Demo to look at.
    void Snapshot(const std::string& name);

private:
    platform::Point ToClient(platform::Point page) const;

    ScriptedUser user_;
    // A window that shows nothing: the view keeps its panes in step only while it has one.
    ViewWindow window_;
    CQuorvantelixView view_;
    platform::ScopedReceiver<platform::ViewMessages> viewReceiver_{&view_};
    FrameViewAdapter adapter_{view_};
    AttributeView pane_;
    platform::ScopedReceiver<platform::AttributePaneMessages> paneReceiver_{&pane_};
    std::unique_ptr<MainFrameSkin> skin_;
    CMainFrame frame_;
};

} // namespace demo
