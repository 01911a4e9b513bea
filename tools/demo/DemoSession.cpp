/*
 * Drives the editor's frame, view and attribute pane in one process, with no window and no person
 * at the screen. Mouse gestures come in page units, go through ToClient and reach the view as the
 * press, move and release calls a real mouse would cause; commands go to the frame and edits to
 * the pane's grid. When any of these opens a dialog or asks a question, the platform calls
 * ScriptedUser, which takes the answer from the front of a queue. An answer must therefore be
 * queued before the step that needs it. Whatever finds no fitting answer is added to the fault
 * list and the session goes on.
 */
#include "demo/DemoSession.h"

#include "common/CurrentPageIndices.h"
#include "common/QuestionDlg.h"
#include "dialogs/SelectNewType.h"
#include "model/UndoManager.h"
#include "platform/DeviceContext.h"
#include "platform/FileSystem.h"
#include "platform/Picture.h"
#include "settings/SelectDlg.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace demo {
namespace {

// The main window's face without a window.
class NoSkin : public MainFrameSkin {
public:
    // The category is the one thing the skin remembers, so that the frame reads back what it last
    // set; the other calls are ignored or get a fixed reply.
    std::int32_t ActiveCategory() const override { return category_; }
    void SetActiveCategory(std::int32_t category) override { category_ = category; }
    void ShowRibbonChanges() override {}
    void RepaintRibbon() override {}
    void SetStatusPaneText(std::int32_t, const std::wstring&) override {}
    bool CreatePositionPad() override { return true; }
    void MovePositionPad(platform::Point) override {}
    void ShowPositionPad(bool) override {}
    platform::Point DrawingPaneOrigin() const override { return {0, 0}; }
    void FocusDrawingView() override {}
    void KeepScreenPainted(bool) override {}
    void CloseWindow() override {}

private:
    std::int32_t category_ = 0;
};

// Ignores every update. ShowProgress hands out a new one at each call, so the caller owns a real
// object and needs no check for null.
class NoProgress : public platform::ProgressDisplay {
public:
    void SetCaption(const std::wstring&) override {}
    void SetProgress(std::int32_t, std::int32_t) override {}
    void SetVisible(bool) override {}
};

// Turns each byte into one wide character, which is right for plain ASCII names only; UTF-8 text
// would come out garbled.
std::wstring Widen(const std::string& text) {
    return std::wstring(text.begin(), text.end());
}

// Matches path[depth] against this row and the rest of the path against its sub-items, depth
// first. The path must not be empty, since path[0] is read at once. When two sibling rows share a
// caption and the first lacks the rest of the path, the search goes on into the second; of several
// full matches the first wins.
const attributes::GridProperty* FindRow(const attributes::GridProperty& from, const std::vector<std::wstring>& path,
                                        std::size_t depth) {
    if (from.caption != path[depth]) {
        return nullptr;
    }
    if (depth + 1 == path.size()) {
        return &from;
    }
    for (const auto& item : from.subItems) {
        if (const auto* found = FindRow(*item, path, depth + 1)) {
            return found;
        }
    }
    return nullptr;
}

// Writes the row before its sub-items, each with its full path. A group A holding a row B of value
// 3 with options 3 and 4 gives "A", then "A / B = 3   [3|4|]".
void Describe(const attributes::GridProperty& row, const std::wstring& above, std::wstring& text) {
    const std::wstring path = above.empty() ? row.caption : above + L" / " + row.caption;
    text += path + (row.isGroup ? L"" : L" = " + row.value);
    if (!row.options.empty()) {
        text += L"   [";
        for (const std::wstring& option : row.options) {
            text += option + L"|";
        }
        text += L"]";
    }
    text += L"\n";
    for (const auto& item : row.subItems) {
        Describe(*item, path, text);
    }
}

} // namespace

// Gives the platform its own address, so the object must stay where it is for as long as it is
// installed.
ScriptedUser::ScriptedUser() : previous_(&platform::Ui()) {
    platform::SetUi(this);
}

ScriptedUser::~ScriptedUser() {
    platform::SetUi(nullptr);
}

void ScriptedUser::ShowMessageBox(const std::wstring&, const std::wstring& text, platform::MessageIcon) {
    Fault(L"message: " + text);
}

platform::Answer ScriptedUser::AskYesNo(const std::wstring&, const std::wstring& text, platform::MessageIcon,
                                        const platform::YesNoLabels&) {
    // With no answer left the reply is No, so the caller can carry on and the fault tells which
    // question it was.
    if (answers_.empty()) {
        Fault(L"unanswered question: " + text);
        return platform::Answer::No;
    }
    const bool yes = answers_.front();
    answers_.pop_front();
    return yes ? platform::Answer::Yes : platform::Answer::No;
}

std::unique_ptr<platform::ProgressDisplay> ScriptedUser::ShowProgress(const std::wstring&) {
    return std::make_unique<NoProgress>();
}

// File and folder choices have no queue, so asking for one is a fault in itself and counts as
// cancelled.
std::optional<std::wstring> ScriptedUser::ChooseFile(const platform::FileChoiceRequest& request) {
    Fault(L"unanswered file choice: " + request.caption);
    return std::nullopt;
}

std::optional<std::wstring> ScriptedUser::ChooseFolder(const std::wstring& caption, const std::wstring&) {
    Fault(L"unanswered folder choice: " + caption);
    return std::nullopt;
}

platform::DialogResult ScriptedUser::ShowDialog(platform::DialogForm& form) {
    // Only the front entry is compared. A dialog that comes out of turn is cancelled and leaves
    // the queue as it was, so the entry keeps waiting for its own form, and other forms fail until
    // that one has opened.
    if (dialogs_.empty() || dialogs_.front().formName != form.FormName()) {
        Fault(L"unanswered dialog: " + Widen(form.FormName()));
        return platform::DialogResult::Cancel;
    }
    // The answer is copied because pop_front destroys the entry. Popping before the call matters
    // too: if the answer makes the dialog open another, that one must find the next entry at the
    // front.
    const DialogAnswer answer = dialogs_.front().answer;
    dialogs_.pop_front();
    return answer(form);
}

void ScriptedUser::Queue(const std::string& formName, DialogAnswer answer) {
    dialogs_.push_back({formName, std::move(answer)});
}

void ScriptedUser::QueueAnswer(bool yes) {
    answers_.push_back(yes);
}

void ScriptedUser::QueueChoice(const std::wstring& entry) {
    // The function runs later, inside ShowDialog, so the entry is captured by value. The cast
    // relies on ShowDialog having matched the form name, here and in the two functions below.
    Queue("SelectDlg", [this, entry](platform::DialogForm& form) {
        auto& dialog = static_cast<SelectDlg&>(form);
        dialog.OnInitDialog();
        const auto& entries = dialog.Entries();
        const auto found = std::find(entries.begin(), entries.end(), entry);
        if (found == entries.end()) {
            Fault(L"no entry " + entry + L" to choose");
            return platform::DialogResult::Cancel;
        }
        // The list is addressed by position from 0, so the third entry is selected as 2.
        dialog.OnListSelChange(static_cast<std::int32_t>(found - entries.begin()));
        return dialog.OnOkButton() ? platform::DialogResult::Ok : platform::DialogResult::Cancel;
    });
}

void ScriptedUser::QueueText(const std::wstring& text) {
    Queue("QuestionDlg", [text](platform::DialogForm& form) {
        auto& dialog = static_cast<QuestionDlg&>(form);
        dialog.OnInitDialog();
        return dialog.OnOK(text) ? platform::DialogResult::Ok : platform::DialogResult::Cancel;
    });
}

void ScriptedUser::QueueNewOrCopy(bool first) {
    Queue("SelectNewType", [first](platform::DialogForm& form) {
        auto& dialog = static_cast<SelectNewType&>(form);
        dialog.OnInitDialog();
        dialog.SetFirstChecked(first);
        // The outcome of OnOk is passed on in the dialog's Result; the dialog itself ends with Ok
        // whatever that outcome is.
        dialog.Result = dialog.OnOk();
        return platform::DialogResult::Ok;
    });
}

// The order of the members counts here: user_ comes first, so it already answers for the platform
// while the view, pane and frame are built, and skin_ precedes frame_, so it outlives the frame
// that holds its plain pointer.
DemoSession::DemoSession() : skin_(std::make_unique<NoSkin>()) {
    // The page area of a client 1450 by 850 pixels: one pixel a unit, 10 pixels in.
    view_.OnInitialUpdate(1450, 850);
    view_.SetWindow(&window_);
    frame_.Attach(skin_.get(), &adapter_);
    frame_.OnCreateClient();
    frame_.ActivateFrame();
    for (std::int32_t kind = 1; kind <= 7; ++kind) {
        frame_.RebuildPageMenus(kind);
    }
    // Done last, so that nothing the set-up may have recorded can be undone by the session.
    UndoManager::Instance()->ClearHistory();
}

DemoSession::~DemoSession() {
    // The project is cleared while the window is still attached and the undo manager still exists.
    // The members themselves are destroyed only after this body.
    view_.ClearProject(false);
    view_.SetWindow(nullptr);
    UndoManager::DestroyInstance();
}

void DemoSession::Command(std::int32_t commandId) {
    frame_.OnCommand(commandId);
}

platform::Point DemoSession::ToClient(platform::Point page) const {
    // Scales the page point, rounds it and adds the page's origin. With a scale of 1.5 and an
    // origin of 10, page x 33 gives 49.5, rounded to 50, so client x 60. Adding 0.5 before the
    // cast rounds to the nearest pixel for coordinates from zero up.
    const double scale = view_.Zoom * view_.FitFactor;
    return {view_.PageOrigin.x + static_cast<std::int32_t>(page.x * scale + 0.5),
            view_.PageOrigin.y + static_cast<std::int32_t>(page.y * scale + 0.5)};
}

void DemoSession::Click(platform::Point page) {
    const platform::Point client = ToClient(page);
    view_.OnMouseMoveTo(false, {}, client);
    view_.OnMouseDown(MouseButton::Left, client, {});
    view_.OnMouseUp(MouseButton::Left, client, {});
}

void DemoSession::Drag(platform::Point from, platform::Point to) {
    const platform::Point start = ToClient(from);
    const platform::Point end = ToClient(to);
    view_.OnMouseMoveTo(false, {}, start);
    view_.OnMouseDown(MouseButton::Left, start, {});
    // The first argument is true between press and release. The drag passes through the midpoint,
    // so the tool sees movement before the end point: from client (110, 110) to (210, 170) it goes
    // by way of (160, 140).
    view_.OnMouseMoveTo(true, {}, {(start.x + end.x) / 2, (start.y + end.y) / 2});
    view_.OnMouseMoveTo(true, {}, end);
    view_.OnMouseUp(MouseButton::Left, end, {});
}

void DemoSession::CtrlDrag(platform::Point from, platform::Point to) {
    const platform::Point start = ToClient(from);
    const platform::Point end = ToClient(to);
    // Ctrl goes with every event, from the first move to the release, so it counts as held
    // whichever of them the view looks at.
    const InputModifiers ctrl{.control = true};
    view_.OnMouseMoveTo(false, ctrl, start);
    view_.OnMouseDown(MouseButton::Left, start, ctrl);
    view_.OnMouseMoveTo(true, ctrl, {(start.x + end.x) / 2, (start.y + end.y) / 2});
    view_.OnMouseMoveTo(true, ctrl, end);
    view_.OnMouseUp(MouseButton::Left, end, ctrl);
}

void DemoSession::Key(std::int32_t virtualKey) {
    view_.OnKeyDown(virtualKey, {});
    view_.OnKeyUp(virtualKey, {});
}

void DemoSession::DoubleClick(platform::Point page) {
    const platform::Point client = ToClient(page);
    // Keeps the order Windows uses: a full click, then the double-click message in place of the
    // second press, then the second release.
    view_.OnMouseDown(MouseButton::Left, client, {});
    view_.OnMouseUp(MouseButton::Left, client, {});
    view_.OnMouseDoubleClick(MouseButton::Left, client, {});
    view_.OnMouseUp(MouseButton::Left, client, {});
}

bool DemoSession::Edit(const std::vector<std::wstring>& path, const std::wstring& value) {
    const auto& grid = pane_.Grid();
    for (std::size_t i = 0; i < grid.GetPropertyCount(); ++i) {
        if (const auto* row = FindRow(*grid.GetProperty(i), path, 0)) {
            // FindRow gives a read-only row, so the row is fetched again by its id to be changed.
            // The value is set before OnPropertyChanged, which receives only the id and has to
            // find the new value in the grid.
            auto* edited = pane_.Grid().FindById(row->id);
            edited->value = value;
            pane_.Grid().SetCurrentProperty(edited);
            pane_.OnPropertyChanged(edited->id);
            return true;
        }
    }
    std::wstring all;
    for (const std::wstring& caption : path) {
        all += caption + L" / ";
    }
    user_.Fault(L"no pane row " + all);
    return false;
}

void DemoSession::Paint() {
    // The bitmap is thrown away at the end; what lasts is whatever painting changes in the view
    // itself.
    platform::Bitmap screen(1450, 850, platform::kWhite);
    platform::DeviceContext dc(screen);
    view_.OnPaint(dc, 1450, 850);
}

void DemoSession::Snapshot(const std::string& name) {
    const char* folder = std::getenv("QV_DEMO_SHOTS");
    // An empty value counts as unset, for otherwise the path would be relative and the picture
    // would land in the current directory.
    if (!folder || !*folder) {
        return;
    }
    platform::Bitmap screen(1450, 850, platform::kWhite);
    {
        // The context lives only in this block, so drawing has ended before the bitmap is saved.
        platform::DeviceContext dc(screen);
        // A plan switch draws a plan's walls; a page switch every other page.
        view_.DrawMode = CurrentPageIndices[kCurrentFloorplan] != -1 ? -2 : -3;
        view_.OnPaint(dc, 1450, 850);
    }
    platform::SavePicture(screen, platform::FromPath(std::filesystem::path(folder) / (name + ".png")),
                          platform::PictureFormat::Png);
}

std::wstring DemoSession::DescribePane() const {
    std::wstring text;
    const auto& grid = pane_.Grid();
    for (std::size_t i = 0; i < grid.GetPropertyCount(); ++i) {
        // Starting with an empty path above makes each line begin at the top-level caption, so its
        // parts between the slashes are what Edit takes as a path.
        Describe(*grid.GetProperty(i), L"", text);
    }
    return text;
}

} // namespace demo
