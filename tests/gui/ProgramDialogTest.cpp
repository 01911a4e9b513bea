// A dialog too large for the screen's work area scrolls its fields and keeps
// its row of closing buttons in view; one that fits stays as it is.
#include "platform/gui/ProgramDialog.h"

#include "FrameTestSupport.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/display.h>
#include <wx/frame.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include <cstdlib>
#include <memory>

namespace {

using gui_tests::ShownWhole;

// The same form is built twice, with 3 fields and with 80. A field is 30 pixels high with a border
// of 4 above and below, so 80 of them ask for about 80 * 38 = 3040 pixels before the button row,
// against 114 for three. Which outcome is expected is worked out from the measured sizes, not from
// the field count.
TEST(ProgramDialogTest, ADialogTallerThanTheWorkAreaScrollsItsFieldsAndKeepsItsButtonsInView) {
    ASSERT_TRUE(gui_tests::EnsureToolkit());
    if (!std::getenv("DISPLAY")) {
        GTEST_SKIP() << "no display";
    }
    const wxRect area = wxDisplay(0u).GetClientArea();
    for (const int fields : {3, 80}) {
        // On the stack, so each pass ends by destroying the dialog, which deletes the controls and
        // sizers made with plain new below.
        platform::gui::ProgramDialog dialog(nullptr, wxID_ANY, "fields");
        auto* column = new wxBoxSizer(wxVERTICAL);
        wxTextCtrl* last = nullptr;
        for (int i = 0; i < fields; ++i) {
            last = new wxTextCtrl(&dialog, wxID_ANY, wxString::Format("%d", i), wxDefaultPosition, wxSize(200, 30));
            column->Add(last, 0, wxALL, 4);
        }
        auto* buttons = new wxBoxSizer(wxHORIZONTAL);
        auto* cancel = new wxButton(&dialog, wxID_CANCEL, "Annuleren");
        auto* ok = new wxButton(&dialog, wxID_OK, "OK");
        ok->SetDefault();
        buttons->Add(cancel, 0, wxRIGHT, 8);
        buttons->Add(ok);
        column->Add(buttons, 0, wxALIGN_RIGHT | wxALL, 8);
        dialog.SetSizerAndFit(column);
        // Taken before FitToWorkArea, so that a dialog that fits can be shown to have kept its
        // size.
        const wxSize fitted = dialog.GetClientSize();
        const int needed = column->GetMinSize().GetHeight();
        // With the window manager's frame, which the work area holds too.
        const bool tall = needed + (dialog.GetSize() - dialog.GetClientSize()).GetHeight() > area.GetHeight() ||
                          needed + 48 > area.GetHeight();
        // The 48 pixels stand in for a frame that may still measure zero before the dialog is
        // shown: with a work area 1000 high and 960 needed, 960 + 0 would fit but 960 + 48 = 1008
        // counts as too tall.
        EXPECT_EQ(dialog.FitToWorkArea(), tall) << fields;
        if (!tall) {
            EXPECT_EQ(dialog.GetClientSize(), fitted);
            EXPECT_EQ(last->GetParent(), &dialog);
            continue;
        }
        dialog.Show();
        gui_tests::Settle();
        EXPECT_LE(dialog.GetSize().GetHeight(), area.GetHeight());
        // SetSizerAndFit made the full height of the fields the minimum, which has to come down or
        // the dialog could not be made smaller.
        EXPECT_LE(dialog.GetMinSize().GetHeight(), area.GetHeight()) << "no minimum larger than the screen";
        auto* body = dialog.ScrollingBody();
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(last->GetParent(), body) << "the fields are in the scrolling body";
        // The needed height includes the button row, which is not part of the body, hence the
        // allowance of 50.
        EXPECT_GE(body->GetVirtualSize().GetHeight(), needed - 50) << "every field can be scrolled to";
        for (wxButton* button : {cancel, ok}) {
            EXPECT_EQ(button->GetParent(), &dialog) << "the buttons stay out of the scrolling body";
            EXPECT_TRUE(ShownWhole(*button, dialog)) << button->GetLabel();
        }
        dialog.Hide();
    }
}

// On a display of one screen, the work area of every window is that
// screen's: whether it has a parent, shown or hidden, and wherever the parent
// stands, even partly off the screen.
TEST(ProgramDialogTest, OnOneScreenTheWorkAreaOfEveryWindowIsThatScreens) {
    ASSERT_TRUE(gui_tests::EnsureToolkit());
    if (!std::getenv("DISPLAY")) {
        GTEST_SKIP() << "no display";
    }
    if (wxDisplay::GetCount() != 1) {
        GTEST_SKIP() << "the display has more than one screen";
    }
    const wxRect screen = wxDisplay(0u).GetClientArea();
    struct Case {
        const char* name;
        wxPoint parentAt; // where the parent frame stands; no parent when wxDefaultPosition
        bool parentShown;
    };
    const Case cases[] = {
        {"no parent", wxDefaultPosition, false},
        {"a shown parent at the screen's corner", wxPoint(0, 0), true},
        {"a shown parent in the middle of the screen", wxPoint(300, 200), true},
        {"a hidden parent", wxPoint(300, 200), false},
        {"a shown parent partly off the screen", wxPoint(-200, -100), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        wxFrame* parent = nullptr;
        // wxDefaultPosition is (-1, -1) and serves here as the mark for no parent, so no case can
        // place a frame at exactly that point.
        if (c.parentAt != wxDefaultPosition) {
            parent = new wxFrame(nullptr, wxID_ANY, "parent", c.parentAt, wxSize(640, 480));
            parent->Show(c.parentShown);
            gui_tests::Settle();
        }
        auto* dialog = new platform::gui::ProgramDialog(parent, wxID_ANY, "dialog");
        // The dialog is never shown, so its work area has to be found without a window on the
        // screen.
        EXPECT_EQ(platform::gui::WorkAreaOf(*dialog), screen);
        if (parent) {
            EXPECT_EQ(platform::gui::WorkAreaOf(*parent), screen);
        }
        // Destroy queues a top-level window for deletion once the event loop is idle, so both are
        // made on the heap. The dialog goes before the parent that owns it.
        dialog->Destroy();
        if (parent) {
            parent->Destroy();
        }
        gui_tests::Settle();
    }
}

} // namespace
