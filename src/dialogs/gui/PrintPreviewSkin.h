#pragma once

// The window of the print preview: the page picture, "<<<", ">>>", "Print"
// and the close button on a light blue ground. It takes its first size from
// the dialog's resource, lets the form fit it to the first page, places the
// buttons at its right edge and shows the first page when the form's 100 ms
// timer fires, in as many pixels as the screen shows it with. Every wheel turn
// over the dialog goes to the form.

#include "dialogs/PrintPreview.h"
#include "platform/UiServices.h"
#include "platform/gui/ProgramDialog.h"

#include <wx/timer.h>

class wxButton;
class wxStaticBitmap;

class PrintPreviewSkin : public platform::gui::ProgramDialog {
public:
    PrintPreviewSkin(PrintPreview& form, wxWindow* parent);
    ~PrintPreviewSkin() override;

private:
    // Shows the form's picture and the paging buttons' states.
    void ShowPage();
    void OnWheel(wxMouseEvent& event);
    void Cancel();

    PrintPreview& form_;
    wxStaticBitmap* picture_ = nullptr;
    wxButton* previous_ = nullptr;
    wxButton* next_ = nullptr;
    wxButton* print_ = nullptr;
    wxButton* close_ = nullptr;
    wxTimer timer_;
};

// Shows the dialog modally over a parent window (or none); Ok when the form's
// result is kResultPrint.
platform::DialogResult ShowPrintPreview(PrintPreview& form, wxWindow* parent);
