#include "DialogSkins.h"

#include "platform/gui/WxUiServices.h"

void RegisterDialogSkins() {
    // Each dialog's skin is added here as it is written, e.g.
    //   platform::gui::RegisterDialogSkin("CompanyDataForm", ShowCompanyDataDialog);
}
