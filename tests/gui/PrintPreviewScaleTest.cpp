// The print preview on a screen the toolkit scales (GDK_SCALE 2 or 3): the
// page's picture is made with the screen's pixels and shown one to one, so a
// printed page of fine lines is as sharp in the preview as the screen allows.
// Each scale runs in a child process of its own, since the toolkit reads it as
// it starts.
#include "FrameTestSupport.h"
#include "dialogs/PrintPreview.h"
#include "dialogs/gui/PrintPreviewSkin.h"
#include "platform/Bitmap.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The preview of a page of one-pixel lines at the scale given; the exit code
// says what was wrong (0 nothing).
int PreviewAtScaleChild(const std::vector<std::string>& args) {
    if (args.empty()) {
        return 100;
    }
    setenv("GDK_SCALE", args[0].c_str(), 1);
    const std::int32_t scale = std::atoi(args[0].c_str());
    if (!gui_tests::EnsureToolkit()) {
        return 101;
    }
    platform::Bitmap page(2400, 1600, platform::kWhite);
    for (std::int32_t y = 0; y < page.Height(); ++y) {
        for (std::int32_t x = 0; x < page.Width(); x += 3) {
            page.SetPixel(x, y, platform::kBlack);
        }
    }
    PrintPreview form;
    form.SetPages({&page}, PrintPreview::kAsRendered);
    auto* skin = new PrintPreviewSkin(form, nullptr);
    // The screen is small at a large scale: the picture's corner on it.
    skin->Move(0, 0);
    skin->Show();
    for (int i = 0; i < 40 && form.ShownPage().IsEmpty(); ++i) {
        gui_tests::Settle(1);
    }
    gui_tests::Settle();
    int fault = 0;
    auto fail = [&fault](int code, const char* what) {
        std::fprintf(stderr, "%s\n", what);
        fault = fault == 0 ? code : fault;
    };
    wxWindow* picture = skin->FindWindow(PrintPreview::kPicture);
    if (form.ShownPage().IsEmpty() || !picture) {
        fail(102, "no page shown");
    } else if (form.DeviceScale() != scale) {
        fail(103, "the picture is not made at the screen's scale");
    } else {
        const wxSize logical = picture->GetClientSize();
        if (std::abs(logical.GetWidth() * scale - form.ShownPage().Width()) >= scale ||
            std::abs(logical.GetHeight() * scale - form.ShownPage().Height()) >= scale) {
            fail(104, "the picture does not take its size in window pixels");
        }
        // The corner the screen shows, pixel for pixel.
        const platform::Bitmap shown = gui_tests::CaptureDevicePixels(picture, scale);
        const std::int32_t corner = 150 * scale;
        for (std::int32_t y = 0; y < corner && fault == 0; ++y) {
            for (std::int32_t x = 0; x < corner && fault == 0; ++x) {
                if (shown.GetPixel(x, y) != form.ShownPage().GetPixel(x, y)) {
                    std::fprintf(stderr, "pixel (%d, %d)\n", x, y);
                    fail(105, "the screen does not show the picture pixel for pixel");
                }
            }
        }
    }
    skin->Destroy();
    gui_tests::Settle();
    return fault;
}

[[maybe_unused]] const bool kRegistered = testing_support::RegisterChild("preview-at-scale", PreviewAtScaleChild);

TEST(PrintPreviewScaleTest, ThePageIsShownWithEveryPixelOfAScaledScreen) {
    if (!std::getenv("DISPLAY")) {
        GTEST_SKIP() << "no display";
    }
    for (const char* scale : {"1", "2", "3"}) {
        EXPECT_EQ(testing_support::RunChild("preview-at-scale", {scale}), 0) << "GDK_SCALE " << scale;
    }
}

} // namespace
