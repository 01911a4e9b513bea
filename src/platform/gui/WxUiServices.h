#pragma once

// The user-interface services over wxWidgets: the boxes, questions, progress
// display and file and folder choices that core code asks for, and the modal
// dialogs of form objects, each shown by the wx skin registered for its form.

#include "platform/UiServices.h"

#include <functional>
#include <string>
#include <vector>

class wxString;
class wxWindow;

namespace platform::gui {

// Shows a form's dialog as a child of parent (which may be nullptr) and returns how it was closed.
using DialogSkin = std::function<DialogResult(DialogForm& form, wxWindow* parent)>;

// Makes ShowDialog show forms named formName (DialogForm::FormName) with this skin; a later
// registration under the same name replaces the earlier one. Call it at start-up, before the
// first dialog is asked for.
void RegisterDialogSkin(const std::string& formName, DialogSkin show);
bool IsDialogSkinRegistered(const std::string& formName);
// The form names a skin is registered for, in name order.
std::vector<std::string> RegisteredDialogSkins();

// Called each time a modal box, question, choice or dialog is about to open
// (the main window lets go of its pointer-hover states and tooltips then, since
// it hears nothing of the pointer while the modal window has it); empty: none.
void SetModalOpeningHandler(std::function<void()> handler);

wxString ToWx(const std::wstring& text);
std::wstring FromWx(const wxString& text);

class WxUiServices : public UiServices {
public:
    // Every box and dialog is a child of the application's top window, the main frame.
    WxUiServices();
    ~WxUiServices() override;

    void ShowMessageBox(const std::wstring& caption, const std::wstring& text, MessageIcon icon) override;
    Answer AskYesNo(const std::wstring& caption, const std::wstring& text, MessageIcon icon,
                    const YesNoLabels& labels) override;
    // A small modeless window with a gauge; painting goes on while it advances, input to the
    // other windows is dropped while it is shown.
    std::unique_ptr<ProgressDisplay> ShowProgress(const std::wstring& caption) override;
    std::optional<std::wstring> ChooseFile(const FileChoiceRequest& request) override;
    std::optional<std::wstring> ChooseFolder(const std::wstring& caption, const std::wstring& startFolder) override;
    std::optional<Colour> ChooseColour(Colour initial) override;
    // Cancel, with a note on standard error, when no skin is registered for the form.
    DialogResult ShowDialog(DialogForm& form) override;
};

} // namespace platform::gui
