// The Demo, every page of every kind painted as the window paints it, with
// the view's indexes and the paint's short cuts and without them (every
// look-up walking the pages, every switching question reading every chain,
// the whole grid drawn, the page copied for its overlays): pixel for pixel
// the same, at three symbol sizes and after every kind of edit.

#include "view/view/CQuorvantelixView.h"

#include "common/CurrentPageIndices.h"
#include "common/DeferredText.h"
#include "model/Machine.h"
#include "model/Plug.h"
#include "model/Switch.h"
#include "model/UndoManager.h"
#include "model/UndoRecording.h"
#include "platform/Bitmap.h"
#include "platform/DeviceContext.h"
#include "platform/Text.h"
#include "project/ProjectFolders.h"
#include "project/ProjectTestFixture.h"
#include "support/ScriptedUi.h"

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace {

// Given to the view at start-up and again with each paint, so the bitmap has the size the view was
// set up for.
constexpr std::int32_t kClientWidth = 1450;
constexpr std::int32_t kClientHeight = 850;

// The fixture's parts are public: the table of edits below reaches them.
class IndexedPaintTest : public ::testing::TestWithParam<double> {
public:
    IndexedPaintTest() {
        view.OnInitialUpdate(kClientWidth, kClientHeight);
        // The fixture owns this start page; it is declared before the view and so outlives it.
        view.Home = &blankStartPage;
    }
    // The recording flag and the current page indices are global and would otherwise reach the
    // next test.
    ~IndexedPaintTest() override {
        view.ClearProject(false);
        UndoRecordingEnabled = false;
        ClearCurrentPageIndices();
    }

    // Kept out of the constructor because ASSERT needs a function that returns void. A failure
    // here ends just Open, so the caller has to ask HasFatalFailure before going on.
    void Open() {
        ASSERT_TRUE(InstallDemoVersion());
        ASSERT_TRUE(PrepareDemoFiles());
        ASSERT_TRUE(view.LoadProjectPages(L"Demo"));
        // Lighting, ShowLighting and the end of PaintEveryPage depend on this index being valid.
        plan = PlanNamed(L"Gelijkvloers_Verlichting");
        ASSERT_NE(plan, -1);
    }

    std::int32_t PlanNamed(const std::wstring& name) const {
        std::int32_t index = 0;
        for (const SituatieSchemaData& page : view.SituatieSchemaPages) {
            if (page.GetName() == name) {
                return index;
            }
            ++index;
        }
        return -1;
    }
    // The floor plan a situation plan lies on: the one its name begins with, up to the first "_".
    std::int32_t FloorOf(std::int32_t situationPlan) const {
        // "Gelijkvloers_Verlichting" lies on the floor "Gelijkvloers". Without a "_" find gives
        // npos and the whole name is compared. The index passed in must be that of an existing
        // page.
        const std::wstring name = std::next(view.SituatieSchemaPages.begin(), situationPlan)->GetName();
        std::int32_t index = 0;
        for (const FloorplanData& floor : view.FloorplanPages) {
            if (floor.GetName() == name.substr(0, name.find(L'_'))) {
                return index;
            }
            ++index;
        }
        return -1;
    }

    std::vector<std::uint8_t> Paint() {
        platform::Bitmap screen(kClientWidth, kClientHeight, platform::kWhite);
        {
            // The inner block ends the device context before the pixels are read.
            platform::DeviceContext dc(screen);
            view.OnPaint(dc, kClientWidth, kClientHeight);
        }
        return screen.ToRgb();
    }

    // Every page as a tab switch shows it, then rebuilt in full; the plan
    // also with a switch selected and with one dragged off its place.
    std::vector<std::pair<std::string, std::vector<std::uint8_t>>> PaintEveryPage() {
        // The pictures come in a fixed order, so picture i of one run and picture i of the next
        // show the same page in the same state. The name goes along for the failure message.
        std::vector<std::pair<std::string, std::vector<std::uint8_t>>> pictures;
        // The selection runs right before its paint, with whatever the previous page left in the
        // view, as when a user goes from tab to tab.
        auto shown = [&](const std::string& name, const std::function<void()>& select) {
            select();
            pictures.emplace_back(name + " shown", Paint());
        };
        auto rebuilt = [&](const std::string& name) {
            view.DrawMode = 3;
            pictures.emplace_back(name + " rebuilt", Paint());
        };
        for (std::int32_t f = 0; f < static_cast<std::int32_t>(view.FloorplanPages.size()); ++f) {
            shown("floor plan " + std::to_string(f), [&] { view.SelectPlanPage(f, -1); });
            rebuilt("floor plan " + std::to_string(f));
        }
        for (std::int32_t p = 0; p < static_cast<std::int32_t>(view.SituatieSchemaPages.size()); ++p) {
            shown("situation plan " + std::to_string(p), [&] { view.SelectPlanPage(FloorOf(p), p); });
            rebuilt("situation plan " + std::to_string(p));
        }
        for (std::int32_t b = 0; b < static_cast<std::int32_t>(view.BoxPages.size()); ++b) {
            shown("box " + std::to_string(b), [&] { view.SelectDiagramPage(b, -1, -1); });
            // The same box once more, now as its diagram, which the 0 in the last place asks for.
            shown("diagram of box " + std::to_string(b), [&] { view.SelectDiagramPage(b, -1, 0); });
        }
        for (std::int32_t s = 0; s < static_cast<std::int32_t>(view.SELVPages.size()); ++s) {
            shown("home automation " + std::to_string(s), [&] { view.SelectDiagramPage(-1, s, -1); });
        }
        for (std::int32_t d = 0; d < static_cast<std::int32_t>(view.OntwerpPages.size()); ++d) {
            shown("design " + std::to_string(d), [&] { view.SelectOntwerpPage(d); });
        }
        for (std::int32_t t = 0; t < static_cast<std::int32_t>(view.TablePages.size()); ++t) {
            shown("table " + std::to_string(t), [&] { view.SelectTablePage(t, 0); });
        }
        view.SelectPlanPage(FloorOf(plan), plan);
        // Type and index together name the selection, so the kind is read from the very switch
        // that index 0 stands for.
        view.SelectedType = Lighting().Switches().front().GetKindId();
        view.SelectedId = 0;
        view.DrawMode = 3;
        pictures.emplace_back("a switch selected", Paint());
        DraggingSelection = true;
        view.PressPoint = Lighting().Switches().front().GetStart();
        // The switch is held 40 to the right of and 30 below the place where it was picked up.
        view.CurrentPoint = {view.PressPoint.x + 40, view.PressPoint.y + 30};
        view.DrawMode = 2;
        pictures.emplace_back("a switch dragged", Paint());
        // All of this is put back because the next run paints with the same view; a selection or
        // drag left over would make its first pages differ for no reason of the indexes.
        DraggingSelection = false;
        view.PressPoint = {};
        view.CurrentPoint = {};
        view.SelectedId = -1;
        view.SelectedType = -100;
        return pictures;
    }

    // The run without indexes gives the pictures to compare with. The indexes are on again
    // afterwards, so the next edit is made with them in use and has to leave them correct.
    void ExpectTheSamePictures(const std::string& when) {
        view.UseIndexesAndShortcuts(false);
        const auto walked = PaintEveryPage();
        view.UseIndexesAndShortcuts(true);
        const auto indexed = PaintEveryPage();
        // The loop uses one index for both lists, so a difference in length has to stop here.
        ASSERT_EQ(walked.size(), indexed.size());
        for (std::size_t i = 0; i < walked.size(); ++i) {
            // Compared as a bool, so that a failure names the edit and the page and not the bytes.
            EXPECT_TRUE(walked[i].second == indexed[i].second) << when << ": " << walked[i].first;
        }
    }

    // Steps to the page afresh on each call; plan must not be -1, which Open makes sure of.
    SituatieSchemaData& Lighting() { return *std::next(view.SituatieSchemaPages.begin(), plan); }
    void ShowLighting() {
        view.SelectPlanPage(FloorOf(plan), plan);
        view.SelectedId = -1;
        view.SelectedType = -100;
    }

    OpenProjectFixture project{L"Demo"};
    testing_support::ScriptedUi ui;
    CQuorvantelixView::StartPage blankStartPage;
    CQuorvantelixView view;
    // Declared after the view, so it is unregistered before the view is destroyed.
    platform::ScopedReceiver<platform::ViewMessages> receiver{&view};
    std::int32_t plan = -1;
};

// At the symbol size of the case, as opened and after each edit in turn.
TEST_P(IndexedPaintTest, EveryPageDrawsTheSameWithTheIndexesAsWithTheWalks) {
    using Edit = void (*)(IndexedPaintTest&);
    // The edits build on one another and their order matters: the undo, for one, takes back the
    // deletion just before it. The lambdas capture nothing, so they fit a plain function pointer,
    // and the fixture is handed to them.
    const std::pair<const char*, Edit> edits[] = {
        {"as opened", [](IndexedPaintTest&) {}},
        {"a switch added for a light point",
         [](IndexedPaintTest& t) {
             t.ShowLighting();
             const std::size_t before = t.Lighting().Switches().size();
             t.view.StartSymbolPlacement(476, 419, -1);
             t.view.Dragging = false;
             // Press and release at one spot, which places the symbol there when the button
             // handler is called.
             t.view.PressPoint = t.view.CurrentPoint = {300, 700};
             ASSERT_TRUE(t.view.OnLButtonUpSituationPlan());
             ASSERT_EQ(t.Lighting().Switches().size(), before + 1);
             // Links the new switch to the first light point, given as its kind and circuit name
             // with ";" between them. That adds a chain which the indexes have to know as well as
             // the walks.
             t.view.OnSetSwitchedElement(-1,
                                         L"Verlichtingspunten;" + t.Lighting().LightPoints().front().GetCircuitName());
         }},
        {"an appliance plugged into a socket outlet",
         [](IndexedPaintTest& t) {
             const std::int32_t sockets = t.PlanNamed(L"Gelijkvloers_Stopcontacten");
             // Ends just this lambda; the loop over the edits checks for the failure and stops the
             // test.
             ASSERT_NE(sockets, -1);
             SituatieSchemaData& page = *std::next(t.view.SituatieSchemaPages.begin(), sockets);
             ASSERT_FALSE(page.Plugs().empty());
             // This reference stays good while the appliance is placed, as that one goes into
             // Machines and not into Plugs.
             const Plug& outlet = page.Plugs().front();
             t.view.SelectPlanPage(t.FloorOf(sockets), sockets);
             t.view.StartSymbolPlacement(457, 474, -1);
             t.view.Dragging = false;
             // Dropped 60 to the right of and 40 below the outlet. The connection is made by
             // circuit name in a call of its own, and checked after it.
             t.view.PressPoint = t.view.CurrentPoint = {outlet.GetStart().x + 60, outlet.GetStart().y + 40};
             ASSERT_TRUE(t.view.OnLButtonUpSituationPlan());
             t.view.OnSetApplianceConnection(0, outlet.GetCircuitName());
             ASSERT_TRUE(page.Machines().back().IsPluggedInto(&outlet));
         }},
        {"a switch deleted",
         [](IndexedPaintTest& t) {
             t.ShowLighting();
             Switch& first = t.Lighting().Switches().front();
             const std::size_t before = t.Lighting().Switches().size();
             // The reference must not be used after this call, since its switch is gone from the
             // list.
             t.view.DeleteElement(&first, 0, first.GetKindId());
             ASSERT_EQ(t.Lighting().Switches().size(), before - 1);
         }},
        {"the deletion undone",
         [](IndexedPaintTest& t) {
             const std::size_t before = t.Lighting().Switches().size();
             // Relies on the deletion being the latest step stored: painting all the pages in
             // between must not have added one.
             UndoManager::Instance()->Undo(false);
             ASSERT_EQ(t.Lighting().Switches().size(), before + 1);
         }},
        {"a breaker pasted into its box",
         [](IndexedPaintTest& t) {
             t.view.SelectDiagramPage(0, -1, -1);
             BoxData& box = t.view.BoxPages.front();
             t.view.CopiedDevice = box.ProtectionDevices().back();
             // Assigns the copied device to box page 0, the box it came from and the one shown
             // when pasting.
             t.view.CopiedDevice.SetPageIndex(0);
             const std::size_t before = box.ProtectionDevices().size();
             t.view.OnPasteCommand();
             ASSERT_EQ(box.ProtectionDevices().size(), before + 1);
         }},
        {"a switch made a push button",
         [](IndexedPaintTest& t) {
             t.ShowLighting();
             t.view.SelectedType = t.Lighting().Switches().back().GetKindId();
             // The last switch in the list, chosen by kind and index as a click on it would do.
             t.view.SelectedId = static_cast<std::int32_t>(t.Lighting().Switches().size()) - 1;
             std::wstring type = L"Drukknop";
             t.view.OnSetSwitchAttribute(0, type);
             ASSERT_EQ(t.Lighting().Switches().back().GetTypeName(), L"Drukknop");
         }},
    };
    const double size = GetParam();
    Open();
    if (HasFatalFailure()) {
        return;
    }
    // Set before the first edit, so that all the pictures of a case are made at one size.
    ASSERT_TRUE(view.ApplySymbolSize(size)) << size;
    for (const auto& [name, edit] : edits) {
        edit(*this);
        if (HasFatalFailure()) {
            return;
        }
        ExpectTheSamePictures(name);
    }
}

INSTANTIATE_TEST_SUITE_P(SymbolSizes, IndexedPaintTest, ::testing::Values(0.5, 0.7, 0.9),
                         [](const ::testing::TestParamInfo<double>& size) {
                             // A test name may hold only letters, digits and underscores, so 0.7
                             // becomes Percent70. Adding 0.5 rounds the product, where a plain
                             // cast would cut 69.99 down to 69.
                             return "Percent" + std::to_string(static_cast<int>(size.param * 100 + 0.5));
                         });

} // namespace
