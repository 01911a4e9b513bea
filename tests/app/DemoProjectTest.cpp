// The Demo a new installer opens: installed with the program, every page of
// every kind loads and draws, and the single-line diagram is generated from
// it, with no message on the way but the note that Demo changes are not kept.
#include "app/AppFixture.h"
#include "app/CMainFrame.h"
#include "app/CQuorvantelixApp.h"
#include "app/FrameViewAdapter.h"
#include "app/RibbonResource.h"
#include "attributes/AttributeView.h"
#include "common/CurrentPageIndices.h"
#include "common/ProgramVersion.h"
#include "dialogs/PrintPreview.h"
#include "model/SELVElement.h"
#include "model/Switch.h"
#include "pages/Obstruction.h"
#include "platform/Bitmap.h"
#include "platform/DeviceContext.h"
#include "platform/Picture.h"
#include "platform/Text.h"
#include "platform/WindowMessages.h"
#include "project/DemoFiles.h"
#include "view/view/CQuorvantelixView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <set>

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

// The start leaves the Demo's pristine files until the window is first
// painted; an open of the Demo that comes sooner lays them down first.
TEST_F(DemoProjectTest, ThePristineFilesComeAfterTheFirstPaintOrWithTheDemosOpen) {
    const fs::path version = home.Projects() / "Demo" / "version";
    auto pristine = [&] {
        for (const DemoFile& file : DemoFiles()) {
            if (!fs::exists(version / platform::ToPath(file.name))) {
                return false;
            }
        }
        return platform::LoadPicture(platform::FromPath(version / platform::ToPath(kDemoBackgroundFile))).has_value();
    };
    EXPECT_FALSE(fs::exists(version)) << "nothing before the first paint";
    frame.OnFirstPaint();
    EXPECT_TRUE(pristine());
    fs::remove_all(version);
    CMainFrame another;
    another.Attach(&skin, &adapter);
    another.OnCreateClient();
    another.ActivateFrame();
    EXPECT_EQ(another.OnOpenDemoProject(), 0);
    EXPECT_TRUE(pristine()) << "laid down by the open";
    EXPECT_EQ(CQuorvantelixApp::GetCurrentProjectName(), L"Demo");
}

TEST_F(DemoProjectTest, EveryPageLoadsAndDrawsAndTheDiagramIsGeneratedWithoutAMessage) {
    EXPECT_EQ(frame.OnOpenDemoProject(), 0);
    const fs::path version = home.Projects() / "Demo" / "version";
    for (const DemoFile& file : DemoFiles()) {
        EXPECT_TRUE(fs::exists(version / platform::ToPath(file.name))) << platform::ToPath(file.name);
        EXPECT_EQ(platform::ToPath(file.name).string().find("_v1.0"), std::string::npos);
    }
    EXPECT_TRUE(platform::LoadPicture(platform::FromPath(version / platform::ToPath(kDemoBackgroundFile))));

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
        {{1, 1143, 1}, {2, 1227, 1}, {3, 1472, 1}, {4, 1067, 3}, {5, 1093, 2}, {7, 1302, 1}}};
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

// The Demo shows what the editor offers: every switch and home-automation
// module switches a light point and nothing is loose in the parts list, its
// cabinet design holds modules whose labels print, it has a cable-route and a
// block-diagram page, and its table of external influences has rooms.
TEST_F(DemoProjectTest, TheDemoShowsEveryFeatureItOffers) {
    ASSERT_EQ(frame.OnOpenDemoProject(), 0);
    std::wstring parts;
    std::wstring loosePages;
    view.BuildPartsList(parts, loosePages, false);
    EXPECT_EQ(loosePages, L"") << "no page with loose elements";

    // Whether the element stands in a light point's connection chain.
    auto switchesALightPoint = [&](const CSituatieschemaObject& element) {
        return std::any_of(view.SituatieSchemaPages.begin(), view.SituatieSchemaPages.end(), [&](auto& plan) {
            return std::any_of(plan.LightPoints().begin(), plan.LightPoints().end(), [&](CSituatieschemaObject& point) {
                std::vector<CSituatieschemaObject*> chain;
                view.BuildConnectionChain(point, chain, false);
                return std::any_of(chain.begin() + 1, chain.end(), [&](const CSituatieschemaObject* member) {
                    return member->GetId() == element.GetId();
                });
            });
        });
    };
    std::size_t switches = 0;
    for (SituatieSchemaData& plan : view.SituatieSchemaPages) {
        for (const Switch& planSwitch : plan.Switches()) {
            ++switches;
            EXPECT_TRUE(switchesALightPoint(planSwitch)) << platform::ToUtf8(planSwitch.GetLabel());
        }
    }
    EXPECT_GE(switches, 4u);
    std::size_t modules = 0;
    for (SELVData& page : view.SELVPages) {
        for (const SELVElement& module : page.Modules()) {
            ++modules;
            EXPECT_TRUE(switchesALightPoint(module)) << platform::ToUtf8(module.GetTypeName());
        }
    }
    EXPECT_GE(modules, 2u);

    ASSERT_EQ(view.OntwerpPages.size(), 1u);
    CurrentPageIndices[kCurrentOntwerp] = 0;
    std::size_t sheets = 0;
    ui.dialogs["PrintPreview"] = [&](platform::DialogForm& form) {
        sheets = static_cast<PrintPreview&>(form).PageCount();
        return platform::DialogResult::Cancel;
    };
    view.RenderOntwerpPagesForPrint(12.0, {0, 0, 2400, 3300}, false);
    EXPECT_GT(sheets, 0u) << "the design's labels print";
    view.OnEndPrinting();

    std::set<std::int32_t> planKinds;
    for (const FloorplanData& plan : view.FloorplanPages) {
        planKinds.insert(plan.GetPlanKind());
        if (plan.GetPlanKind() != FloorplanData::kCableRoute) {
            continue;
        }
        // The house's outline is drawn as the polyline through its points: it closes on its first corner.
        for (const Obstruction& block : plan.Obstructions()) {
            if (block.GetBlockType() == Obstruction::kBuildingBlock) {
                ASSERT_GE(block.GetPointCount(), 4);
                EXPECT_EQ(block.GetPoint(block.GetPointCount() - 1), block.GetPoint(0)) << "the building is closed";
            }
        }
    }
    EXPECT_EQ(planKinds, (std::set<std::int32_t>{0, 1, 2})) << "a floor plan, a cable route and a block diagram";
    ASSERT_FALSE(view.TablePages.empty());
    EXPECT_GT(view.TablePages.front().GetRowCount(), 0);
    EXPECT_EQ(ui.shown.size(), 1u) << (ui.shown.size() > 1 ? platform::ToUtf8(ui.shown.back().text) : "");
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
