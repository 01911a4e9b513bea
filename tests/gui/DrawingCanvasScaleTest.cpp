// The drawing canvas on a screen the toolkit scales (GDK_SCALE 2 or 3, with
// GDK_DPI_SCALE for the toolkit's own texts): the view hears the window's
// size in device pixels and the screen shows its picture pixel for pixel, so
// the page at scale 2 is the page drawn at scale 1 in a window twice as large,
// as sharp as the screen; a mouse position reaches the view at the same page
// point at every scale. Each scale runs in a child process of its own, since
// the toolkit reads it as it starts.
#include "FrameTestSupport.h"
#include "app/gui/DrawingCanvas.h"
#include "platform/Bitmap.h"
#include "platform/DeviceContext.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>
#include <wx/frame.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The start page on a canvas at the scale given; the exit code says what was
// wrong (0 nothing).
int CanvasAtScaleChild(const std::vector<std::string>& args) {
    if (args.empty()) {
        return 100;
    }
    setenv("GDK_SCALE", args[0].c_str(), 1);
    if (args.size() > 1) {
        setenv("GDK_DPI_SCALE", args[1].c_str(), 1);
    }
    const std::int32_t scale = std::atoi(args[0].c_str());
    if (!gui_tests::EnsureToolkit()) {
        return 101;
    }
    auto* frame = new wxFrame(nullptr, wxID_ANY, "canvas", wxPoint(0, 0), wxDefaultSize);
    auto* canvas = new DrawingCanvas(frame);
    frame->SetClientSize(480, 300);
    frame->Show();
    gui_tests::Settle();
    int fault = 0;
    auto fail = [&fault](int code, const char* what) {
        std::fprintf(stderr, "%s\n", what);
        fault = fault == 0 ? code : fault;
    };
    if (canvas->GetContentScaleFactor() != scale) {
        fail(102, "the window is not at the scale asked");
    }
    CQuorvantelixView& view = canvas->View();
    const wxSize device = canvas->GetSize() * scale;
    if (view.ClientRect.Width() != device.GetWidth() || view.ClientRect.Height() != device.GetHeight()) {
        fail(103, "the view was not given the window's size in device pixels");
    }
    canvas->Refresh();
    canvas->Update();
    gui_tests::Settle();

    // The screen against the page drawn at scale 1 in a window of the device size.
    const platform::Bitmap shown = gui_tests::CaptureDevicePixels(canvas, scale);
    const wxSize client = canvas->GetClientSize() * scale;
    platform::Bitmap drawn(client.GetWidth(), client.GetHeight(), platform::kWhite);
    {
        platform::DeviceContext dc(drawn);
        view.OnPaint(dc, client.GetWidth(), client.GetHeight());
    }
    if (shown.Width() != drawn.Width() || shown.Height() != drawn.Height()) {
        fail(104, "the capture is not in device pixels");
    } else if (shown.ToRgb() != drawn.ToRgb()) {
        fail(105, "the screen does not show the page drawn at the device size");
    }

    // The middle of the window is the middle of the page, at every scale.
    wxMouseEvent move(wxEVT_MOTION);
    move.m_x = canvas->GetClientSize().GetWidth() / 2;
    move.m_y = canvas->GetClientSize().GetHeight() / 2;
    move.SetEventObject(canvas);
    canvas->GetEventHandler()->ProcessEvent(move);
    constexpr platform::Point kMiddle{CQuorvantelixView::kPageWidth / 2, CQuorvantelixView::kPageHeight / 2};
    if (std::abs(view.CurrentPoint.x - kMiddle.x) > CQuorvantelixView::kGridStep ||
        std::abs(view.CurrentPoint.y - kMiddle.y) > CQuorvantelixView::kGridStep) {
        std::fprintf(stderr, "the middle of the window is page point (%d, %d)\n", view.CurrentPoint.x,
                     view.CurrentPoint.y);
        fail(106, "the mouse reaches the view at another page point");
    }
    frame->Destroy();
    gui_tests::Settle();
    return fault;
}

[[maybe_unused]] const bool kRegistered = testing_support::RegisterChild("canvas-at-scale", CanvasAtScaleChild);

TEST(DrawingCanvasScaleTest, ThePageIsDrawnWithEveryPixelOfAScaledScreen) {
    if (!std::getenv("DISPLAY")) {
        GTEST_SKIP() << "no display";
    }
    const std::vector<std::vector<std::string>> runs = {{"1"}, {"2"}, {"3"}, {"2", "0.5"}};
    for (const auto& run : runs) {
        EXPECT_EQ(testing_support::RunChild("canvas-at-scale", run), 0)
            << "GDK_SCALE " << run[0] << (run.size() > 1 ? " GDK_DPI_SCALE " + run[1] : "");
    }
}

} // namespace
