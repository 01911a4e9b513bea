/*
 * Ties each dialog form's name to the function that shows its window. Most entries go through the
 * Register template, which wraps a typed Show function in a lambda taking the base DialogForm;
 * QuestionDlg and the use conditions are registered directly.
 */
#include "app/gui/DialogSkins.h"

#include "app/gui/AboutDlgSkin.h"
#include "common/gui/QuestionDlgSkin.h"
#include "common/gui/UseConditionsDlgSkin.h"
#include "dialogs/gui/PartsListDlgSkin.h"
#include "dialogs/gui/PrintOrderDlgSkin.h"
#include "dialogs/gui/PrintPreviewSkin.h"
#include "dialogs/gui/SelectNewTypeSkin.h"
#include "dialogs/gui/SerialOrderDlgSkin.h"
#include "dialogs/gui/TextDlgSkin.h"
#include "pages/gui/BackgroundDlgSkin.h"
#include "pages/gui/CalibrateDlgSkin.h"
#include "pages/gui/EditBackgroundDlgSkin.h"
#include "pages/gui/OntwerpInputDlgSkin.h"
#include "platform/gui/WxUiServices.h"
#include "project/gui/CAddInfoDlgSkin.h"
#include "project/gui/InstallationDataDlgSkin.h"
#include "settings/gui/CConfigInputDlgSkin.h"
#include "favourites/gui/ManageFavoritesDlgSkin.h"
#include "settings/gui/SelectDlgSkin.h"

namespace {

// A skin for a form class: the services hand it the form by its name, so the
// cast back to the class registered under that name is safe.
template <typename Form, typename Show> void Register(const std::string& name, Show show) {
    // The cast is unchecked: a name paired with the wrong Form still compiles, and goes wrong only
    // when that dialog is shown. The lambda keeps its own copy of show, as Register's parameter is
    // gone by then.
    platform::gui::RegisterDialogSkin(
        name, [show](platform::DialogForm& form, wxWindow* parent) { return show(static_cast<Form&>(form), parent); });
}

} // namespace

void RegisterDialogSkins() {
    // Bypasses Register because ShowQuestionDlg takes the parent first and works on the base form,
    // so no cast is needed.
    platform::gui::RegisterDialogSkin(
        "QuestionDlg", [](platform::DialogForm& form, wxWindow* parent) { return ShowQuestionDlg(parent, form); });
    Register<SelectDlg>("SelectDlg", ShowSelectDlg);
    Register<CAddInfoDlg>("CAddInfoDlg", ShowCAddInfoDlg);
    Register<InstallationDataDlg>("InstallationDataDlg", ShowInstallationDataDlg);
    Register<CConfigInputDlg>("CConfigInputDlg", ShowCConfigInputDlg);
    Register<ManageFavoritesDlg>("ManageFavoritesDlg", ShowManageFavoritesDlg);
    Register<EditBackgroundDlg>("EditBackgroundDlg", ShowEditBackgroundDlg);
    Register<BackgroundDlg>("BackgroundDlg", ShowBackgroundDlg);
    // Where the form class offers kFormName the name is taken from there; the literal names must
    // be kept equal to their forms' names by hand.
    Register<CalibrateDlg>(CalibrateDlg::kFormName, ShowCalibrateDlg);
    Register<OntwerpInputDlg>(OntwerpInputDlg::kFormName, ShowOntwerpInputDlg);
    Register<PrintOrderDlg>("PrintOrderDlg", ShowPrintOrderDlg);
    Register<PrintPreview>("PrintPreview", ShowPrintPreview);
    Register<PartsListDlg>("PartsListDlg", ShowPartsListDlg);
    Register<TextDlg>("TextDlg", ShowTextDlg);
    Register<SerialOrderDlg>("SerialOrderDlg", ShowSerialOrderDlg);
    Register<SelectNewType>("SelectNewType", ShowSelectNewType);
    Register<AboutDlg>(AboutDlg::kFormName, ShowAboutDlg);
    // Receives the registration function itself, so neither a name nor a Show function is given
    // here.
    RegisterUseConditionsDlgSkin(platform::gui::RegisterDialogSkin);
}
