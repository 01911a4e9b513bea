#pragma once

// The window of the PDF page chooser: the shown page, the paging buttons with
// the page number between them, "Selecteer PDF Pagina" (the default button)
// and "Annuleren". Every click goes to the BackgroundDlg form.

#include "pages/BackgroundDlg.h"
#include "platform/UiServices.h"
#include "platform/gui/ProgramDialog.h"

class wxButton;
class wxStaticBitmap;
class wxStaticText;

class BackgroundDlgSkin : public platform::gui::ProgramDialog {
public:
    BackgroundDlgSkin(BackgroundDlg& form, wxWindow* parent);
    // False when the form could not open its PDF: the dialog is not shown.
    bool IsOpen() const { return open_; }

private:
    void Refresh();

    BackgroundDlg& form_;
    bool open_ = false;
    wxStaticBitmap* picture_ = nullptr;
    wxStaticText* pageText_ = nullptr;
    wxButton* previous_ = nullptr;
    wxButton* next_ = nullptr;
    wxButton* select_ = nullptr;
    wxButton* cancel_ = nullptr;
};

// Shows the dialog modally over a parent window (or none).
platform::DialogResult ShowBackgroundDlg(BackgroundDlg& form, wxWindow* parent);
