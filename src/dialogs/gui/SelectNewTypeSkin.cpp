/*
 * Runs the two-choice form as a modal window that lives only for the call. The form is initialised
 * first, so that its texts and checked choice can fill the controls once. Nothing goes back to the
 * form until ShowModal returns: leaving without OK sets only the result, while OK stores the
 * choice and takes the result from OnOk.
 */
#include "dialogs/gui/SelectNewTypeSkin.h"

#include "platform/gui/ProgramDialog.h"

#include <wx/button.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

platform::DialogResult ShowSelectNewType(SelectNewType& form, wxWindow* parent) {
    form.OnInitDialog();
    platform::gui::ProgramDialog dialog(parent, wxID_ANY, form.Caption(), wxDefaultPosition, wxDefaultSize, wxCAPTION);
    dialog.SetFont(wxFont(wxFontInfo(9).FaceName("Verdana")));
    auto* top = new wxBoxSizer(wxVERTICAL);
    auto* message =
        new wxStaticText(&dialog, SelectNewType::kMessage, form.Message(), wxDefaultPosition, wxSize(260, -1));
    // Wraps at the width the control was given, so that the sizer measures the height of all the
    // lines.
    message->Wrap(260);
    top->Add(message, 1, wxEXPAND | wxALL, 8);
    auto* choices = new wxBoxSizer(wxHORIZONTAL);
    auto* first = new wxRadioButton(&dialog, SelectNewType::kFirstChoice, form.FirstText(), wxDefaultPosition,
                                    wxDefaultSize, wxRB_GROUP);
    auto* second = new wxRadioButton(&dialog, SelectNewType::kSecondChoice, form.SecondText());
    first->SetValue(form.FirstChecked());
    second->SetValue(!form.FirstChecked());
    choices->Add(first, 1, wxALL, 4);
    choices->Add(second, 1, wxALL, 4);
    top->Add(choices, 0, wxEXPAND | wxLEFT | wxRIGHT, 8);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new wxButton(&dialog, wxID_CANCEL, form.CancelText()), 0, wxALL, 4);
    buttons->AddStretchSpacer();
    auto* ok = new wxButton(&dialog, wxID_OK, L"OK");
    ok->SetDefault();
    buttons->Add(ok, 0, wxALL, 4);
    top->Add(buttons, 0, wxEXPAND | wxALL, 4);
    dialog.SetSizerAndFit(top);
    dialog.Centre();
    if (dialog.ShowModal() != wxID_OK) {
        form.Result = SelectNewType::kCancelled;
        return platform::DialogResult::Cancel;
    }
    // The choice is stored before OnOk runs, so OnOk works on what the user picked.
    form.SetFirstChecked(first->GetValue());
    form.Result = form.OnOk();
    return platform::DialogResult::Ok;
}
