/*
 * Checks that a view's text cache never shows in the picture: after a change, a paint with the
 * cache still warm must equal one drawn after the cache is cleared. Scene builds a view over two
 * plans that FillPlan fills with symbols, and Paint draws it into a new bitmap and returns the
 * pixels. The one test runs a table of changes against a single Scene, so both the changes and the
 * cache carry over from case to case. Page indices, deferred texts and the symbol format outlive a
 * Scene, so the fixture clears or restores them.
 */
#include "view/view/CQuorvantelixView.h"

#include "common/CurrentPageIndices.h"
#include "common/DeferredText.h"
#include "project/ProjectData.h"
#include "support/TestHome.h"
#include "view/ViewTestDoubles.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Half the size that fits the page at one pixel per unit: texts at a scale, and small pictures to compare.
constexpr std::int32_t kWidth = 725;
constexpr std::int32_t kHeight = 425;
constexpr std::int32_t kSymbolSize = 70;

// An upright symbol runs up the page: from (120, 120) it ends at (120, 95), a level one at (145,
// 120). Circuit names cycle through seven, so ids 1 and 8 both get A:B2 and a plan holds equal
// texts in several spots.
void Place(CSituatieschemaObject& e, std::int32_t id, platform::Point start, bool upright) {
    e.SetId(id, false);
    const platform::Point end =
        upright ? platform::Point{start.x, start.y - 25} : platform::Point{start.x + 25, start.y};
    e.SetPoints(start, end, false, false);
    e.SetCircuitName(L"A:B" + std::to_wstring(id % 7 + 1), false);
    e.SetLabel(L"L" + std::to_wstring(id), false);
    e.SetPageIndex(0);
}

// A plan of outlets, light points, switches, telecom outlets and appliances, some upright, each with its
// designation and label, as the texts over a plan come from them.
void FillPlan(SituatieSchemaData& page, std::int32_t first) {
    // Kind and column both follow i % 5, so each kind fills its own column, four symbols high. The
    // upright ones are 3, 7, 11, 15 and 19, one of each kind, but the telecom outlet at 3 ignores
    // the flag and stays level.
    for (std::int32_t i = 0; i < 20; ++i) {
        const platform::Point at{120 + (i % 5) * 220, 120 + (i / 5) * 160};
        const bool upright = i % 4 == 3;
        const std::int32_t id = first + i;
        switch (i % 5) {
        case 0: {
            Plug& p = page.Plugs().emplace_back();
            Place(p, id, at, upright);
            p.SetSocketCount(1 + i % 3, false);
            // The kind is worked out from the attributes, so the socket count has to be set first.
            // The outlets at 0, 5, 10 and 15 get 1, 3, 2 and 1 sockets.
            p.SetKindId(p.GetKindFromAttributes(), true, false);
            break;
        }
        case 1: {
            LightPoint& l = page.LightPoints().emplace_back();
            Place(l, id, at, upright);
            l.SetTypeName(L"Aansluitpunt", false);
            l.UpdateKindFromType();
            break;
        }
        case 2: {
            Switch& s = page.Switches().emplace_back();
            Place(s, id, at, upright);
            s.SetTypeName(L"Enkel", false);
            s.UpdateKind();
            break;
        }
        case 3: {
            Telecom& t = page.Telecoms().emplace_back();
            t.SetKindId(Telecom::kKind, false, false);
            t.SetId(id, false);
            t.SetPoints(at, {at.x + 25, at.y}, true, false);
            t.SetTypeName(L"UTP", false);
            t.SetLabel(L"T" + std::to_wstring(id));
            break;
        }
        default: {
            Machine& m = page.Machines().emplace_back();
            Place(m, id, at, upright);
            m.SetTypeName(L"Boiler", false);
            m.UpdateKindFromType();
            break;
        }
        }
    }
    page.SetPageIndex(0);
}

class ViewTextCacheTest : public ::testing::Test {
protected:
    // The Scene is a local of the test body and is already destroyed here, so nothing still paints
    // from what is cleared.
    ~ViewTextCacheTest() override {
        ClearCurrentPageIndices();
        ClearDeferredTexts();
        ProjectData().SetFormat(format_);
    }
    testing_support::TestHome home;
    // Read while the fixture is built, before Scene sets its own symbol size, so this is the value
    // to put back.
    std::int32_t format_ = ProjectData().GetFormat();
};

// A view showing the first of two situation plans.
struct Scene {
    // Member order matters: the receiver is given the frame's address and the view gets that of
    // the start page, so each is declared after what it points to and destroyed before it. A Scene
    // must also stay where it was built.
    view_test::RecordingFrame frame;
    platform::ScopedReceiver<platform::MainFrameMessages> frameReceiver{&frame};
    CQuorvantelixView::StartPage blankStartPage;
    CQuorvantelixView view;
    std::int32_t width = kWidth;
    std::int32_t height = kHeight;

    Scene() {
        frame.view = &view;
        view.Home = &blankStartPage;
        view.OnInitialUpdate(width, height);
        ProjectData().SetFormat(kSymbolSize);
        FillPlan(view.SituatieSchemaPages.emplace_back(), 1);
        FillPlan(view.SituatieSchemaPages.emplace_back(), 101);
        ClearCurrentPageIndices();
        CurrentPageIndices[kCurrentSituationPlan] = 0;
    }
    ~Scene() { view.ClearProject(false); }

    std::vector<std::uint8_t> Paint(std::int32_t mode) {
        view.DrawMode = mode;
        // A new bitmap for each call keeps the pixels of an earlier paint out of the comparison.
        platform::Bitmap screen(width, height, platform::Rgb(1, 2, 3));
        platform::DeviceContext dc(screen);
        view.OnPaint(dc, width, height);
        return screen.ToRgb();
    }
    Plug& FirstPlug() { return view.SituatieSchemaPages.front().Plugs().front(); }
    LightPoint& FirstLight() { return view.SituatieSchemaPages.front().LightPoints().front(); }
    Telecom& FirstTelecom() { return view.SituatieSchemaPages.front().Telecoms().front(); }
};

TEST_F(ViewTextCacheTest, AWarmCacheDrawsThePageAsAColdOneAlsoAfterAChange) {
    struct Case {
        const char* name;
        std::function<void(Scene&)> change;
        std::int32_t mode; // the paint that follows the change
    };
    // Order counts, as no change is taken back: the later cases draw at 60 percent, and the edits
    // to the first plan's symbols come before the switch to the second plan, where they would not
    // show.
    const Case cases[] = {
        {"a zoom in", [](Scene& s) { s.view.SetZoomPercent(150); }, -1},
        {"a zoom out", [](Scene& s) { s.view.SetZoomPercent(60); }, -1},
        {"another symbol size",
         [](Scene& s) {
             ProjectData().SetFormat(50);
             // Both plans are resized, so the second is already in the new size when the page case
             // shows it.
             for (SituatieSchemaData& plan : s.view.SituatieSchemaPages) {
                 plan.ResizeSymbols(0.5);
             }
         },
         3},
        {"another label", [](Scene& s) { s.FirstTelecom().SetLabel(L"Bureau links"); }, 3},
        {"another outlet circuit", [](Scene& s) { s.FirstPlug().SetCircuitName(L"A:D3", false); }, 3},
        {"another circuit", [](Scene& s) { s.FirstLight().SetCircuitName(L"A:C12", false); }, 3},
        {"another kind",
         [](Scene& s) {
             s.FirstLight().SetTypeName(L"TL", false);
             s.FirstLight().UpdateKindFromType();
         },
         3},
        {"another page", [](Scene&) { CurrentPageIndices[kCurrentSituationPlan] = 1; }, -2},
        // Another project's texts keep the layouts of those they share with the project before.
        {"another project",
         [](Scene& s) {
             s.view.ClearProject(false);
             FillPlan(s.view.SituatieSchemaPages.emplace_back(), 5);
             s.FirstTelecom().SetLabel(L"Keuken");
             ClearCurrentPageIndices();
             // The page case left the index at 1, while the new project's plan is the first.
             CurrentPageIndices[kCurrentSituationPlan] = 0;
         },
         -2},
        {"another client size",
         [](Scene& s) {
             s.width = 640;
             s.height = 380;
             s.view.OnSize(s.width, s.height);
         },
         -1},
    };
    // One scene for the table: each change starts from the cache the changes before it left.
    Scene scene;
    std::vector<std::uint8_t> before = scene.Paint(-2);
    // Were nothing cached, the warm and cold paints below would agree without testing anything.
    ASSERT_GT(scene.view.TextCache.LayoutCount(), 8u);
    ASSERT_GT(scene.view.TextCache.ExtentCount(), 8u);
    EXPECT_EQ(scene.Paint(3), before) << "a warm rebuild";
    EXPECT_EQ(scene.Paint(-1), before) << "a warm repaint";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.change(scene);
        const std::vector<std::uint8_t> warm = scene.Paint(c.mode);
        // The change has to be visible, or a stale cache would pass the comparison with the cold
        // drawing too.
        EXPECT_NE(warm, before);
        // Both counts are taken before Clear, because the cold paint fills the cache again.
        const std::size_t warmLayouts = scene.view.TextCache.LayoutCount();
        const std::size_t warmExtents = scene.view.TextCache.ExtentCount();

        scene.view.TextCache.Clear();
        EXPECT_EQ(scene.Paint(c.mode), warm) << "a cold drawing of the changed page";
        // What the change left unused is gone: the warm cache holds what a cold one takes.
        EXPECT_EQ(warmLayouts, scene.view.TextCache.LayoutCount());
        // After Clear, a -1 paint need not measure every text again, so its extents are no measure
        // for the warm cache.
        if (c.mode != -1) {
            EXPECT_EQ(warmExtents, scene.view.TextCache.ExtentCount());
        }
        // The next change meets a cache that holds every text measured.
        before = c.mode == -1 ? scene.Paint(3) : warm;
    }
}

} // namespace
