/*
 * Ties the dialog name "QuestionDlg" to the wxWidgets function that shows it.
 */
#include "DialogSkins.h"

#include "common/gui/QuestionDlgSkin.h"
#include "platform/gui/WxUiServices.h"

void RegisterDialogSkins() {
    platform::gui::RegisterDialogSkin(
        "QuestionDlg", [](platform::DialogForm& form, wxWindow* parent) { return ShowQuestionDlg(parent, form); });
}
