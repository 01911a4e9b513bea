// A dialog taller than the screen's work area scrolls its body instead of
// reaching past the screen's edge.
#include "platform/gui/WxPlacement.h"

#include "FrameTestSupport.h"

#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/display.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include <cstdlib>

namespace {

TEST(WxPlacementTest, ADialogTallerThanTheWorkAreaScrollsItsBodyAndAShortOneStaysAsItIs) {
    ASSERT_TRUE(gui_tests::EnsureToolkit());
    if (!std::getenv("DISPLAY")) {
        GTEST_SKIP() << "no display";
    }
    const wxRect area = wxDisplay(0u).GetClientArea();
    // Each field takes about 38 pixels, its height of 30 plus a border of 4 above and below. Three
    // need some 114 pixels and eighty some 3040, so the two rounds normally fall on either side of
    // the limit.
    for (const int fields : {3, 80}) {
        wxDialog dialog(nullptr, wxID_ANY, "fields");
        auto* column = new wxBoxSizer(wxVERTICAL);
        wxTextCtrl* last = nullptr;
        for (int i = 0; i < fields; ++i) {
            last = new wxTextCtrl(&dialog, wxID_ANY, wxString::Format("%d", i), wxDefaultPosition, wxSize(200, 30));
            column->Add(last, 0, wxALL, 4);
        }
        dialog.SetSizerAndFit(column);
        const wxSize fitted = dialog.GetClientSize();
        // With the window manager's frame, which the work area holds too.
        const int needed = column->GetMinSize().GetHeight();
        // The expectation is worked out from the measured height, so the test holds on a screen of
        // another size too.
        const bool tall = needed + 48 > area.GetHeight();
        EXPECT_EQ(platform::gui::KeepInWorkArea(dialog), tall) << fields;
        if (!tall) {
            EXPECT_EQ(dialog.GetClientSize(), fitted);
            // The fields must still be the dialog's own children, not moved into a scrolling body.
            EXPECT_EQ(last->GetParent(), &dialog);
            continue;
        }
        EXPECT_LE(dialog.GetClientSize().GetHeight(), area.GetHeight());
        // The cast gives nullptr when the field's parent is still the dialog, and the assertion
        // then stops the test before body is used.
        auto* body = wxDynamicCast(last->GetParent(), wxScrolledWindow);
        ASSERT_NE(body, nullptr) << "the fields are in the scrolling body";
        EXPECT_GE(body->GetVirtualSize().GetHeight(), needed) << "every field can be scrolled to";
    }
}

} // namespace
