/*
 * Drives a print preview dialog by calling its handlers directly and checks its layout, paging,
 * texts and result. A dialog gets its pages first, then the initialisation that fixes the scale
 * and the window size, then the timer tick that makes the first page appear; ShownPage has nothing
 * to show before that. Page and dialog sizes are chosen to give exact scales. The language comes
 * from the shared Config, which the fixture drops around each test.
 */
#include "dialogs/PrintPreview.h"

#include "settings/Config.h"
#include "support/ScriptedUi.h"
#include "support/TestHome.h"

#include <functional>
#include <gtest/gtest.h>

using D = PrintPreview;

namespace {

// Config is shared, so a language set in one test would reach the next; it is released on both
// sides of each test. The destructor body runs before the members are destroyed, so Config goes
// while home still exists.
class PrintPreviewTest : public ::testing::Test {
protected:
    PrintPreviewTest() { Config::ReleaseInstance(); }
    ~PrintPreviewTest() override { Config::ReleaseInstance(); }

    // A dialog of 1200 by 855 with a 100 by 40 close button leaves 1050 by
    // 800 for a page.
    static constexpr platform::Size kDialog = {1200, 855};
    static constexpr platform::Size kButton = {100, 40};

    // Leaves the dialog laid out but without a picture: a caller that wants ShownPage must still
    // call OnTimer. The reference is to the fixture's own preview, so a second call reuses that
    // dialog.
    D& Open(std::vector<const platform::Bitmap*> pages, std::int32_t mode) {
        preview.SetPages(pages, mode);
        preview.OnInitDialog(kDialog, kButton);
        return preview;
    }

    testing_support::TestHome home;
    testing_support::ScriptedUi ui;
    D preview;
};

} // namespace

TEST_F(PrintPreviewTest, TheScaleFollowsTheFirstPageAndTheDialogTakesItsProportions) {
    // The scale is the smaller of 1050 / width and 800 / height. For 2100 by 1000 that is min(0.5,
    // 0.8) = 0.5; the page becomes 1050 by 500 and the window adds 150 and 60, giving 1200 by 560.
    // The confirm modes first add 200 and 150 to the page, so 500 by 200 counts as 700 by 350 and
    // gets 1.5.
    struct Case {
        const char* name;
        platform::Size page;
        std::int32_t mode;
        double scale;
        platform::Size window;
    };
    const Case cases[] = {
        {"a wide page: the width decides", {2100, 1000}, D::kAsRendered, 0.5, {1200, 560}},
        {"a tall page: the height decides and the dialog narrows", {1000, 3200}, D::kAsRendered, 0.25, {400, 860}},
        {"the margins count in modes 0 and 1", {1900, 850}, D::kConfirmPrint, 0.5, {1200, 560}},
        {"a small page is enlarged", {500, 200}, D::kConfirmPdfPrint, 1.5, {1200, 585}},
        {"the scale in floating point", {2800, 1000}, D::kAsRendered, 0.375, {1200, 435}},
        {"the window size truncated", {2100, 1001}, D::kAsRendered, 0.5, {1200, 560}},
    };
    for (const auto& c : cases) {
        platform::Bitmap page(c.page.cx, c.page.cy);
        // If this second page counted, the scale would drop to 800 / 4000 = 0.2, so each row also
        // proves that the first page decides.
        platform::Bitmap larger(4000, 4000);
        D dlg;
        dlg.SetPages({&page, &larger}, c.mode);
        dlg.OnInitDialog(kDialog, kButton);
        EXPECT_DOUBLE_EQ(dlg.Scale(), c.scale) << c.name;
        EXPECT_EQ(dlg.WindowSize(), c.window) << c.name;
    }

    // The buttons go to the right edge from the window's top-right corner in
    // client coordinates: 20 in from the edge, 40 below the top, the print
    // and close buttons 1.5 and 3 button heights lower.
    platform::Bitmap page(2100, 1000);
    // With a 100 by 40 button, previous lies at 1195 - 20 - 100 = 1075 and next half a button
    // width further. The top row is at -27 + 40 = 13, print at 13 + 60 = 73 and close at 13 + 120
    // = 133.
    const D::ButtonPlaces places = Open({&page}, D::kAsRendered).PlaceButtons({1195, -27});
    EXPECT_EQ(places.previous, (platform::Point{1075, 13}));
    EXPECT_EQ(places.next, (platform::Point{1125, 13}));
    EXPECT_EQ(places.print, (platform::Point{1075, 73}));
    EXPECT_EQ(places.close, (platform::Point{1075, 133}));
}

TEST_F(PrintPreviewTest, PagesAppearAfterTheTimerAndPageWithinBoundsAtTheFirstPagesScale) {
    platform::Bitmap first(2100, 1000);
    // At the first page's 0.5 this shows as 2100 by 1000, larger than the room for a page; a scale
    // refitted to each page would give 1050 by 500.
    platform::Bitmap second(4200, 2000);
    platform::Bitmap third(1000, 500);
    D& dlg = Open({&first, &second, &third}, D::kAsRendered);
    EXPECT_TRUE(dlg.ShownPage().IsEmpty()) << "nothing before the timer";
    EXPECT_FALSE(dlg.IsEnabled(D::kPreviousButton));
    EXPECT_FALSE(dlg.IsEnabled(D::kNextButton));
    dlg.OnTimer();

    // The steps run in order on one dialog, so each row starts on the page the row before it left.
    // A row inserted or moved changes what the later ones must expect.
    struct Step {
        const char* name;
        std::function<bool(D&)> act;
        std::int32_t page;
        platform::Size shown;
        bool previous, next;
    };
    // A positive delta goes back a page and a negative one goes forward. The size of the turn does
    // not count: 240 on page 2 leads to page 1, not to page 0.
    auto wheel = [](std::int32_t delta) { return [delta](D& d) { return d.OnMouseWheel(delta); }; };
    auto next = [](D& d) {
        d.OnNextPage();
        return true;
    };
    auto previous = [](D& d) {
        d.OnPreviousPage();
        return true;
    };
    const Step steps[] = {
        {"the first page", [](D&) { return true; }, 0, {1050, 500}, false, true},
        {"a forward turn on the first page changes nothing", wheel(120), 0, {1050, 500}, false, true},
        {"next: a larger page is shown larger", next, 1, {2100, 1000}, true, true},
        {"a backward turn: the next page", wheel(-120), 2, {500, 250}, true, false},
        {"a backward turn on the last page changes nothing", wheel(-120), 2, {500, 250}, true, false},
        {"a forward turn: the previous page", wheel(240), 1, {2100, 1000}, true, true},
        {"previous", previous, 0, {1050, 500}, false, true},
        {"previous on the first page changes nothing", previous, 0, {1050, 500}, false, true},
    };
    for (const auto& step : steps) {
        EXPECT_TRUE(step.act(dlg)) << step.name << ": the wheel is always consumed";
        EXPECT_EQ(dlg.CurrentPage(), step.page) << step.name;
        EXPECT_EQ(dlg.ShownPage().Width(), step.shown.cx) << step.name;
        EXPECT_EQ(dlg.ShownPage().Height(), step.shown.cy) << step.name;
        EXPECT_EQ(dlg.IsEnabled(D::kPreviousButton), step.previous) << step.name;
        EXPECT_EQ(dlg.IsEnabled(D::kNextButton), step.next) << step.name;
    }

    // With one page, neither the wheel nor a direct call to OnNextPage, which goes around the
    // disabled button, may leave page 0.
    D single;
    single.SetPages({&first}, D::kConfirmPrint);
    single.OnInitDialog(kDialog, kButton);
    single.OnTimer();
    EXPECT_FALSE(single.IsEnabled(D::kPreviousButton));
    EXPECT_FALSE(single.IsEnabled(D::kNextButton));
    EXPECT_TRUE(single.OnMouseWheel(-120));
    single.OnNextPage();
    EXPECT_EQ(single.CurrentPage(), 0);
}

// On a screen the toolkit scales by 2 or 3 the picture is made with that many
// pixels to each of the window's, every page alike, while the scale and the
// dialog's size stay those of the window.
TEST_F(PrintPreviewTest, OnAScaledScreenThePictureHasThePixelsOfTheScreen) {
    platform::Bitmap first(2100, 1000);
    platform::Bitmap second(1000, 500);
    for (const std::int32_t scale : {1, 2, 3}) {
        D dlg;
        dlg.SetPages({&first, &second}, D::kAsRendered);
        dlg.OnInitDialog(kDialog, kButton);
        // The factor is set after the layout is fixed and before the first picture is made. At 3
        // the first page is 1050 * 3 = 3150 pixels wide, while the scale and the window stay as
        // they were.
        dlg.SetDeviceScale(scale);
        dlg.OnTimer();
        EXPECT_DOUBLE_EQ(dlg.Scale(), 0.5) << scale;
        EXPECT_EQ(dlg.WindowSize(), (platform::Size{1200, 560})) << scale;
        EXPECT_EQ(dlg.ShownPage().Width(), 1050 * scale) << scale;
        EXPECT_EQ(dlg.ShownPage().Height(), 500 * scale) << scale;
        dlg.OnNextPage();
        EXPECT_EQ(dlg.ShownPage().Width(), 500 * scale) << scale;
        EXPECT_EQ(dlg.ShownPage().Height(), 250 * scale) << scale;
    }
    D unset;
    unset.SetDeviceScale(0);
    EXPECT_EQ(unset.DeviceScale(), 1) << "a screen never has fewer pixels than the window";
}

TEST_F(PrintPreviewTest, AConfirmedPageIsCentredOnWhiteAndHalftoneScaled) {
    // Black and white columns of one pixel: a halftone shrink averages them to grey.
    platform::Bitmap page(400, 200, platform::kWhite);
    // Columns with an even x turn black. Halving by picking every second column would give pure
    // black or pure white, where averaging gives a value near 127.
    for (std::int32_t x = 0; x < page.Width(); x += 2) {
        for (std::int32_t y = 0; y < page.Height(); ++y) {
            page.SetPixel(x, y, platform::kBlack);
        }
    }
    D dlg;
    dlg.SetPages({&page}, D::kConfirmPrint);
    // 600 by 350 with the margins; the dialog halves it.
    dlg.OnInitDialog({100 + 300 + 50, 175 + 55}, kButton);
    ASSERT_DOUBLE_EQ(dlg.Scale(), 0.5);
    dlg.OnTimer();
    const CDisplayedBitmap& shown = dlg.ShownPage();
    ASSERT_EQ(shown.Width(), 300);
    ASSERT_EQ(shown.Height(), 175);
    // The page lies 100 by 75 in from the margins' corner, so 50 by 37 here.
    EXPECT_EQ(shown.GetPixel(20, 20), platform::kWhite) << "margin";
    // The page covers x 50 to 250 and y 37 to 137 of the picture, so both margin points lie
    // outside it, at opposite corners, and (150, 87) is its middle.
    EXPECT_EQ(shown.GetPixel(280, 160), platform::kWhite) << "margin";
    const platform::Colour middle = shown.GetPixel(150, 87);
    EXPECT_GT(platform::GetR(middle), 60) << "averaged, not a picked column";
    EXPECT_LT(platform::GetR(middle), 200) << "averaged, not a picked column";
}

TEST_F(PrintPreviewTest, TextsByLanguageAndModeAndTheResultKeptInTheForm) {
    // The mode changes just the close button: "done" as rendered, "cancel" when a print is
    // confirmed, and hidden, though still holding the "done" text, when a PDF is confirmed.
    struct Case {
        std::wstring language;
        std::int32_t mode;
        std::wstring caption, print, close;
        bool closeShown;
    };
    const Case cases[] = {
        {L"NL", D::kAsRendered, L"Print Voorbeeld", L"Print", L"Sluiten", true},
        {L"FR", D::kAsRendered, L"Aperçu Avant Impression", L"Imprimer", L"Fini", true},
        {L"EN", D::kAsRendered, L"Print Preview", L"Print", L"Done", true},
        {L"NL", D::kConfirmPrint, L"Print Voorbeeld", L"Print", L"Annuleren", true},
        {L"FR", D::kConfirmPrint, L"Aperçu Avant Impression", L"Imprimer", L"Annuler", true},
        {L"EN", D::kConfirmPrint, L"Print Preview", L"Print", L"Cancel", true},
        {L"EN", D::kConfirmPdfPrint, L"Print Preview", L"Print", L"Done", false},
    };
    platform::Bitmap page(100, 100);
    for (const auto& c : cases) {
        Config::Instance()->SetLanguage(c.language);
        D dlg;
        dlg.SetPages({&page}, c.mode);
        dlg.OnInitDialog(kDialog, kButton);
        EXPECT_EQ(dlg.Text(D::kCaption), c.caption);
        EXPECT_EQ(dlg.Text(D::kPrintButton), c.print);
        EXPECT_EQ(dlg.Text(D::kCloseButton), c.close);
        EXPECT_EQ(dlg.IsShown(D::kCloseButton), c.closeShown);
        EXPECT_EQ(dlg.Text(D::kPreviousButton), L"<<<");
        EXPECT_EQ(dlg.Text(D::kNextButton), L">>>");
    }

    struct Ending {
        const char* name;
        std::function<void(D&)> press;
        std::int32_t result;
    };
    const Ending endings[] = {
        {"Print", [](D& d) { d.OnPrint(); }, D::kResultPrint},
        {"the close button", [](D& d) { d.OnClose(); }, D::kResultClosed},
        {"Escape", [](D& d) { d.OnCancel(); }, D::kResultCancel},
        {"the close box", [](D&) {}, D::kResultCancel},
    };
    for (const auto& ending : endings) {
        D dlg;
        dlg.SetPages({&page}, D::kConfirmPrint);
        // The script plays the user while DoModal runs. It answers Cancel in every row, so
        // kResultPrint can come only from what the pressed handler kept in the form. The last row
        // presses nothing and shows that the result is kResultCancel unless a handler changes it.
        ui.dialogs["PrintPreview"] = [&ending](platform::DialogForm& form) {
            ending.press(static_cast<D&>(form));
            return platform::DialogResult::Cancel;
        };
        EXPECT_EQ(dlg.DoModal(), ending.result) << ending.name;
        EXPECT_EQ(dlg.Result(), ending.result) << ending.name;
    }
}
