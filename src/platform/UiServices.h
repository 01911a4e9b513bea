#pragma once

// What core code asks of the person at the screen: message boxes, yes/no
// questions, progress, choosing a file or folder, and showing a modal dialog
// for a form object. The editor installs an implementation over wxWidgets;
// tests install a scripted one that records what was shown and answers as told.

#include "platform/Colour.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

enum class MessageIcon { None, Information, Warning, Error, Question };

// The platform's yes/no result codes, kept at their historic values.
enum class Answer : std::int32_t { Ok = 1, Cancel = 2, Yes = 6, No = 7 };

// A dialog's data and behaviour, shown by the skin registered under its name.
class DialogForm {
public:
    virtual ~DialogForm() = default;
    // The name a skin is registered under, as a rule the form's class name.
    virtual std::string FormName() const = 0;
};

enum class DialogResult { Ok, Cancel };

// A progress display; it closes when the object goes. While it is shown the
// other windows take no input, and every advance lets the screen repaint.
class ProgressDisplay {
public:
    virtual ~ProgressDisplay() = default;
    virtual void SetCaption(const std::wstring& caption) = 0;
    // Position 0 first sets the range 0..maximum, as the progress bar of the
    // project load expects.
    virtual void SetProgress(std::int32_t position, std::int32_t maximum) = 0;
    // Hides the display, or shows it again, keeping its window.
    virtual void SetVisible(bool visible) = 0;
    // Makes the display's window ahead of its first showing, hidden, where
    // making it takes a while; nothing shows.
    virtual void Prepare() {}
};

// The captions of a question's two buttons, in the language of the program's texts.
struct YesNoLabels {
    std::wstring yes = L"Yes";
    std::wstring no = L"No";
};

struct FileChoiceRequest {
    std::wstring caption;
    std::wstring startFolder;
    std::wstring defaultName;
    // Pairs of description and patterns ("Pictures", "*.bmp;*.png").
    std::vector<std::pair<std::wstring, std::wstring>> filters;
    bool save = false;
};

class UiServices {
public:
    virtual ~UiServices() = default;
    virtual void ShowMessageBox(const std::wstring& caption, const std::wstring& text, MessageIcon icon) = 0;
    // Yes or No, on buttons captioned with the labels.
    virtual Answer AskYesNo(const std::wstring& caption, const std::wstring& text, MessageIcon icon,
                            const YesNoLabels& labels) = 0;
    // A progress display, shown at once; nullptr when its window cannot be made.
    virtual std::unique_ptr<ProgressDisplay> ShowProgress(const std::wstring& caption) = 0;
    // The chosen path, or nothing when the person cancelled.
    virtual std::optional<std::wstring> ChooseFile(const FileChoiceRequest& request) = 0;
    virtual std::optional<std::wstring> ChooseFolder(const std::wstring& caption, const std::wstring& startFolder) = 0;
    virtual DialogResult ShowDialog(DialogForm& form) = 0;
    // The colour chosen in the colour dialog, preset to the initial colour
    // (0x00BBGGRR); nothing when the person cancelled.
    virtual std::optional<Colour> ChooseColour(Colour initial) {
        (void)initial;
        return std::nullopt;
    }
};

// Marks a window's paint while it runs. A modal dialog, message box or
// question opened inside a paint leaves the screen half drawn around and
// behind it (its picture stays over the window until the next full repaint):
// what a paint finds it must ask is asked once the paint is over, and the
// services report a dialog asked for inside a paint as a fault.
class PaintScope {
public:
    PaintScope();
    ~PaintScope();
    PaintScope(const PaintScope&) = delete;
    PaintScope& operator=(const PaintScope&) = delete;
};
// Whether a paint is running.
bool IsPainting();

// The services in use. Until one is installed, a silent one answers: boxes
// are not shown, questions are answered No, choices are cancelled.
UiServices& Ui();
// Installs services (borrowed; nullptr goes back to the silent ones).
void SetUi(UiServices* services);

} // namespace platform
