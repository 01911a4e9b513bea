// The Demo a new installer opens: installed with the program, every page of
// every kind loads and draws, and the single-line diagram is generated from
// it, with no message on the way but the note that Demo changes are not kept.
#include "app/AppFixture.h"
#include "app/CMainFrame.h"
#include "app/FrameViewAdapter.h"
#include "app/RibbonResource.h"
#include "attributes/AttributeView.h"
#include "common/ProgramVersion.h"
#include "platform/Bitmap.h"
#include "platform/DeviceContext.h"
#include "platform/Picture.h"
#include "platform/Text.h"
#include "platform/WindowMessages.h"
#include "project/DemoFiles.h"
#include "view/CQuorvantelixView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>

namespace app_tests {
namespace {

namespace fs = std::filesystem;

class DemoProjectTest : public AppTest {
protected:
    DemoProjectTest() {
        view.OnInitialUpdate(1450, 850);
        view.SetWindow(&window);
        frame.Attach(&skin, &adapter);
        frame.OnCreateClient();
        frame.ActivateFrame();
    }
    ~DemoProjectTest() override {
        view.ClearProject(false);
        view.SetWindow(nullptr);
    }

    // The current page as the window paints it.
    std::vector<std::uint8_t> Paint() {
        platform::Bitmap screen(1450, 850, platform::kWhite);
        {
            platform::DeviceContext dc(screen);
            view.OnPaint(dc, 1450, 850);
        }
        return screen.ToRgb();
    }

    ViewWindow window;
    CQuorvantelixView view;
    platform::ScopedReceiver<platform::ViewMessages> viewReceiver{&view};
    FrameViewAdapter adapter{view};
    AttributeView pane;
    platform::ScopedReceiver<platform::AttributePaneMessages> paneReceiver{&pane};
    FakeSkin skin;
    CMainFrame frame;
};

TEST_F(DemoProjectTest, EveryPageLoadsAndDrawsAndTheDiagramIsGeneratedWithoutAMessage) {
    const fs::path version = home.Projects() / "Demo" / "version";
    for (const DemoFile& file : DemoFiles()) {
        EXPECT_TRUE(fs::exists(version / platform::ToPath(file.name))) << platform::ToPath(file.name);
        EXPECT_EQ(platform::ToPath(file.name).string().find("_v1.0"), std::string::npos);
    }
    EXPECT_TRUE(platform::LoadPicture(platform::FromPath(version / platform::ToPath(kDemoBackgroundFile))));

    EXPECT_EQ(frame.OnOpenDemoProject(), 0);
    ASSERT_EQ(ui.shown.size(), 1u) << "only the note that Demo changes are lost";
    EXPECT_NE(ui.shown[0].text.find(L"Demo"), std::wstring::npos);
    // The view with no page selected, as the Demo opens.
    const std::vector<std::uint8_t> noPage = Paint();

    // Boxes, home automation, designs, floor plans, situation plans and tables, by their menus' first ids.
    struct Kind {
        std::int32_t kind;
        std::int32_t firstItem;
        std::int32_t pages;
    };
    const std::array<Kind, 6> kinds = {
        {{1, 1143, 1}, {2, 1227, 1}, {3, 1472, 1}, {4, 1067, 1}, {5, 1093, 2}, {7, 1302, 1}}};
    for (const Kind& kind : kinds) {
        ASSERT_EQ(frame.GetPageCount(kind.kind), kind.pages) << "kind " << kind.kind;
        for (std::int32_t page = 0; page < kind.pages; ++page) {
            frame.OnCommand(kind.firstItem + page);
            EXPECT_NE(Paint(), noPage) << "kind " << kind.kind << " page " << page;
        }
    }
    frame.ActivateRibbonCategory(ribbon_categories::kSingleLine);
    EXPECT_NE(Paint(), noPage);
    EXPECT_GT(frame.GetPageCount(6), 0) << "the diagram made its sheets";
    EXPECT_EQ(ui.shown.size(), 1u) << (ui.shown.size() > 1 ? ui.shown.back().text : L"");
}

TEST(DemoFilesTest, TheShippedPagesAreAtTheProgramsDataVersion) {
    const auto settings = std::find_if(DemoFiles().begin(), DemoFiles().end(), [](const DemoFile& file) {
        return file.name == std::wstring(L"ProjectData.log");
    });
    ASSERT_NE(settings, DemoFiles().end());
    const std::string expected = "Data Versie: " + platform::ToPath(platform::Right(GetProgramVersion(), 3)).string();
    EXPECT_NE(std::string(settings->bytes).find(expected + "\r\n"), std::string::npos);
}

} // namespace
} // namespace app_tests
