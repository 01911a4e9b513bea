// The main window's ribbon look keeps the panel sizes and tab widths it
// measured: every answer, asked once or again, is the one the toolkit's own
// look gives, also after the look's fonts or flags changed in between.
#include "app/gui/MainFrame.h"

#include "FrameTestSupport.h"

#include <gtest/gtest.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/ribbon/art.h>
#include <wx/ribbon/bar.h>
#include <wx/ribbon/page.h>
#include <wx/ribbon/panel.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The image starts black, and InitAlpha gives it an alpha channel, opaque throughout since no mask
// is set; only its size differs between calls.
wxBitmap Picture(int size) {
    wxImage image(size, size);
    image.InitAlpha();
    return wxBitmap(image);
}

// Every answer of one look for the panels, sizes and tabs asked, in order,
// and the font each ask leaves the context in, from a font none of the look's
// is: what the caller measures next in that context.
std::vector<int> Answers(wxRibbonArtProvider& art, wxDC& dc, const std::vector<wxRibbonPanel*>& panels, wxWindow& bar,
                         std::vector<wxString>& fontsLeft) {
    // The order is fixed, so a failing index leads back to its ask: each panel takes 36 numbers
    // (four sizes of nine) and each label with a picture five, which makes 153 for three panels.
    // Index 40, for example, is the client width of the second panel at size 0 by 0.
    std::vector<int> answers;
    const wxFont before = wxFont(wxFontInfo(31).Italic().Family(wxFONTFAMILY_TELETYPE));
    // Putting the font back after each ask gives the next one the same start; otherwise an ask
    // that sets no font would appear to leave the font of the ask before it.
    const auto fontLeft = [&] {
        fontsLeft.push_back(dc.GetFont().GetNativeFontInfoDesc());
        dc.SetFont(before);
    };
    dc.SetFont(before);
    // The size 120 by 66 comes back after another one, so an answer is also asked for again once a
    // different size has been measured in between.
    const wxSize sizes[] = {{0, 0}, {120, 66}, {260, 90}, {120, 66}};
    for (wxRibbonPanel* panel : panels) {
        for (const wxSize& size : sizes) {
            wxPoint offset(-1, -1);
            const wxSize outer = art.GetPanelSize(dc, panel, size, &offset);
            answers.insert(answers.end(), {outer.x, outer.y, offset.x, offset.y});
            fontLeft();
            const wxSize inner = art.GetPanelClientSize(dc, panel, size, &offset);
            answers.insert(answers.end(), {inner.x, inner.y, offset.x, offset.y});
            fontLeft();
            // The offset is optional, so the call without one must give the same height.
            answers.push_back(art.GetPanelSize(dc, panel, size, nullptr).y);
            fontLeft();
        }
    }
    const wxBitmap pictures[] = {wxNullBitmap, Picture(16), Picture(24)};
    for (const wxString& label : {wxString("Home"), wxString("Eéndraadschema"), wxString()}) {
        for (const wxBitmap& picture : pictures) {
            int ideal = -1;
            int beginSeparator = -1;
            int mustSeparator = -1;
            int minimum = -1;
            art.GetBarTabWidth(dc, &bar, label, picture, &ideal, &beginSeparator, &mustSeparator, &minimum);
            answers.insert(answers.end(), {ideal, beginSeparator, mustSeparator, minimum});
            fontLeft();
            art.GetBarTabWidth(dc, &bar, label, picture, &ideal, nullptr, nullptr, nullptr);
            answers.push_back(ideal);
            fontLeft();
        }
    }
    return answers;
}

TEST(RibbonArtTest, KeptPanelSizesAndTabWidthsAreTheToolkitsAfterEveryFontAndFlagChange) {
    ASSERT_TRUE(gui_tests::EnsureToolkit());
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Ribbon");
    auto* bar = new wxRibbonBar(frame, wxID_ANY);
    auto* page = new wxRibbonPage(bar, wxID_ANY, "Home");
    const std::vector<wxRibbonPanel*> panels = {
        new wxRibbonPanel(page, wxID_ANY, "Project"),
        new wxRibbonPanel(page, wxID_ANY, "Bedrijfsgegevens", wxNullBitmap, wxDefaultPosition, wxDefaultSize,
                          wxRIBBON_PANEL_DEFAULT_STYLE | wxRIBBON_PANEL_EXT_BUTTON),
        new wxRibbonPanel(page, wxID_ANY, ""),
    };
    // Neither look is handed to the bar; both are asked directly, and the test owns this one.
    const std::unique_ptr<wxRibbonArtProvider> kept(NewMainRibbonArt());
    wxRibbonAUIArtProvider toolkits;
    const long flags = wxRIBBON_BAR_DEFAULT_STYLE | wxRIBBON_BAR_ALWAYS_SHOW_TABS;
    kept->SetFlags(flags);
    toolkits.SetFlags(flags);

    const wxFont large = wxFont(wxFontInfo(20).Family(wxFONTFAMILY_SWISS));
    const wxFont small = wxFont(wxFontInfo(7).Bold().Family(wxFONTFAMILY_SWISS));
    // A font id of -1, flags of 0 and a null label each mean that the step leaves that part alone.
    struct Step {
        const char* what;
        int fontId;
        wxFont font;
        long flags;
        // The first panel's new label, as a change of language gives it.
        const char* label = nullptr;
    };
    // The changes add up, as no step undoes the one before: the large panel font stays until the
    // small one replaces it. The next context starts from the state the last step left, so "as
    // made" holds literally only for the first.
    const Step steps[] = {
        {"as made", -1, wxNullFont, 0},
        {"a large panel label font", wxRIBBON_ART_PANEL_LABEL_FONT, large, 0},
        {"a small tab label font", wxRIBBON_ART_TAB_LABEL_FONT, small, 0},
        {"panels flowing vertically", -1, wxNullFont, flags | wxRIBBON_BAR_FLOW_VERTICAL},
        {"no page labels but icons", -1, wxNullFont,
         (flags & ~wxRIBBON_BAR_SHOW_PAGE_LABELS) | wxRIBBON_BAR_SHOW_PAGE_ICONS},
        {"a small panel label font", wxRIBBON_ART_PANEL_LABEL_FONT, small, 0},
        {"the first panel relabelled", -1, wxNullFont, 0, "Projet et fichiers"},
    };
    // Declared before the contexts, since the memory context draws on it and must be gone first.
    wxBitmap canvas(40, 40);
    for (wxDC* dc : {static_cast<wxDC*>(new wxClientDC(bar)), static_cast<wxDC*>(new wxMemoryDC(canvas)),
                     static_cast<wxDC*>(new wxClientDC(frame))}) {
        const std::unique_ptr<wxDC> owned(dc);
        for (const Step& step : steps) {
            if (step.fontId >= 0) {
                kept->SetFont(step.fontId, step.font);
                toolkits.SetFont(step.fontId, step.font);
            }
            if (step.flags != 0) {
                kept->SetFlags(step.flags);
                toolkits.SetFlags(step.flags);
            }
            // The panel object stays the same while its text changes, so an answer remembered for
            // the panel alone would be out of date here.
            if (step.label != nullptr) {
                panels.front()->SetLabel(wxString::FromUTF8(step.label));
            }
            std::vector<wxString> expectedFonts;
            const std::vector<int> expected = Answers(toolkits, *dc, panels, *bar, expectedFonts);
            // The first round asks right after the change, the second with nothing changed since,
            // and both must match the same expected answers.
            for (const char* round : {"", ", asked again"}) {
                std::vector<wxString> fonts;
                EXPECT_EQ(Answers(*kept, *dc, panels, *bar, fonts), expected) << step.what << round;
                EXPECT_EQ(fonts, expectedFonts) << step.what << round;
            }
        }
    }
    // This takes the bar, the page and the panels with it; the contexts on these windows ended
    // with their rounds of the loop.
    frame->Destroy();
}

} // namespace
