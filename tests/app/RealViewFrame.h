#pragma once

// The main window's logic over the real view and attribute pane, as the
// program puts them together, with a stand-in skin: the frame attached to the
// view through its adapter, its client area made, and, unless told otherwise,
// activated. Let go, it clears the project the view holds.

#include "app/AppFixture.h"
#include "app/CMainFrame.h"
#include "app/FrameViewAdapter.h"
#include "attributes/AttributeView.h"
#include "platform/WindowMessages.h"
#include "view/view/CQuorvantelixView.h"

namespace app_tests {

struct RealViewFrame {
    explicit RealViewFrame(bool activate = true) {
        view.OnInitialUpdate(1450, 850);
        view.SetWindow(&window);
        frame.Attach(&skin, &adapter);
        frame.OnCreateClient();
        if (activate) {
            frame.ActivateFrame();
        }
    }
    ~RealViewFrame() {
        view.ClearProject(false);
        view.SetWindow(nullptr);
    }
    RealViewFrame(const RealViewFrame&) = delete;
    RealViewFrame& operator=(const RealViewFrame&) = delete;

    ViewWindow window;
    CQuorvantelixView view;
    platform::ScopedReceiver<platform::ViewMessages> viewReceiver{&view};
    FrameViewAdapter adapter{view};
    AttributeView pane;
    platform::ScopedReceiver<platform::AttributePaneMessages> paneReceiver{&pane};
    FakeSkin skin;
    CMainFrame frame;
};

} // namespace app_tests
