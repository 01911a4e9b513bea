// A font sized by its characters' height comes out at the very size the
// toolkit's own search gives it, from fonts of whole and fractional sizes,
// small and large, of other faces, for heights both below and above their
// own and far from where the search starts.
#include "platform/gui/WxFonts.h"

#include "FrameTestSupport.h"

#include <gtest/gtest.h>
#include <wx/settings.h>

namespace {

TEST(WxFontsTest, TheSizeIsTheOneTheToolkitsSearchFinds) {
    ASSERT_TRUE(gui_tests::EnsureToolkit());
    const wxFont gui = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    wxFont fractional = gui;
    fractional.SetFractionalPointSize(10.5);
    wxFont large = gui;
    large.SetPointSize(30);
    const wxFont bold = wxFont(wxFontInfo(9).Bold().Family(wxFONTFAMILY_SWISS));
    const wxFont tiny = wxFont(wxFontInfo(3).Family(wxFONTFAMILY_SWISS));
    const wxFont serif = wxFont(wxFontInfo(12).Family(wxFONTFAMILY_ROMAN));
    for (const wxFont& font : {gui, fractional, large, bold, tiny, serif}) {
        for (const int pixels : {3, 6, 11, 15, 16, 24, 41, 90}) {
            wxFont expected = font;
            expected.SetPixelSize(wxSize(0, pixels));
            const wxFont sized = platform::gui::FontOfCharHeight(font, pixels);
            EXPECT_EQ(sized.GetNativeFontInfoDesc(), expected.GetNativeFontInfoDesc())
                << font.GetNativeFontInfoDesc() << " at " << pixels << " px";
        }
    }
}

} // namespace
