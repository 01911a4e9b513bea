/*
 * Calls the view's overlay methods directly on a copy of the composition, without a full paint,
 * and puts questions to the view about where a part or block may go. A drawing test first selects
 * the page through the shared indices and draws its content, then sets the selection, press point
 * and current point, and only then asks for the overlay. The copy is compared with the untouched
 * composition at the same coordinates, as no screen margin comes in between. The placing tests
 * draw nothing and check the answers alone.
 */
#include "view/ChainFixture.h"

#include "common/DeferredText.h"

#include <gtest/gtest.h>

#include <iterator>

namespace {

using platform::Point;

constexpr platform::Colour kRed = platform::Rgb(255, 0, 0);

class ViewPageOverlaysTest : public ChainFixture {
protected:
    ViewPageOverlaysTest() { view.OnInitialUpdate(1450, 850); }
    ~ViewPageOverlaysTest() override {
        // The drag flag and the deferred texts are shared between tests, so both are emptied here.
        DraggingSelection = false;
        ClearDeferredTexts();
    }
    // The composition copied and the overlay of the page kind drawn on the copy.
    template <typename Overlay> platform::Bitmap Overlaid(Overlay overlay) {
        // Drawing on a copy keeps the composition as the reference that the tests compare with.
        platform::Bitmap screen = view.CompositionBitmap;
        platform::DeviceContext dc(screen);
        (view.*overlay)(dc);
        return screen;
    }
};

TEST_F(ViewPageOverlaysTest, APressOnADevicesTopBandDragsALineAndElsewhereTheDevice) {
    ClearCurrentPageIndices();
    CurrentPageIndices[kCurrentBox] = 0;
    CProtectObject& device = k1().ProtectionDevices().front();
    device.SetPoints({300, 300}, {-1, -1}, true, false);
    view.DrawMode = -3;
    // The overlay starts from the composition, so the device must be drawn at its new place before
    // the copy is taken.
    view.DrawPageContent();
    view.SelectedType = device.GetKindId();
    view.SelectedId = 0;
    const platform::Rect box = device.GetRegionBox();
    DraggingSelection = true;
    struct Case {
        const char* name;
        Point press;
        bool line;
    };
    const Case cases[] = {
        {"the top band: a link", {box.left + 5, box.top + 5}, true},
        {"the body: the device moves", {box.left + 5, box.bottom - 5}, false},
    };
    for (const Case& c : cases) {
        view.PressPoint = c.press;
        // The drag runs 400 units to the right at the height of the press, and the checks look
        // halfway, 200 units along, where a link line must pass.
        view.CurrentPoint = {c.press.x + 400, c.press.y};
        const platform::Bitmap screen = Overlaid(&CQuorvantelixView::DrawBoxOverlay);
        EXPECT_EQ(screen.GetPixel(c.press.x + 200, c.press.y) == platform::kBlack, c.line) << c.name;
        EXPECT_EQ(view.CompositionBitmap.GetPixel(c.press.x + 200, c.press.y), platform::kWhite) << c.name;
    }
}

TEST_F(ViewPageOverlaysTest, ASwitchDraggedWithCtrlShowsItsLinkLine) {
    ClearCurrentPageIndices();
    CurrentPageIndices[kCurrentSituationPlan] = 0;
    Switch& first = plan().Switches().front();
    first.SetPoints({400, 400}, {440, 400}, true, false);
    view.DrawMode = -3;
    view.DrawPageContent();
    view.SelectedType = first.GetKindId();
    view.SelectedId = 0;
    DraggingSelection = true;
    view.CtrlDown = true;
    // The press is in the middle of the switch, which runs from x 400 to 440, and the drag goes
    // straight down. The point (420, 600) is therefore on the line and well clear of the symbol.
    view.PressPoint = {420, 400};
    view.CurrentPoint = {420, 700};
    const platform::Bitmap screen = Overlaid(&CQuorvantelixView::DrawSituatieSchemaOverlay);
    EXPECT_EQ(screen.GetPixel(420, 600), platform::kBlack);
    EXPECT_EQ(view.CompositionBitmap.GetPixel(420, 600), platform::kWhite);
    view.CtrlDown = false;
}

TEST_F(ViewPageOverlaysTest, ADesignSlotIsFreeWhenNothingElseCoversItOrItStartsWhatCoversIt) {
    view.OntwerpPages.emplace_back();
    OntwerpData& design = view.OntwerpPages.back();
    CabinetLayout layout;
    // Two rows of four give rows 0 and 1 and columns 0 to 3 as the slots that exist.
    layout.rowCount = L"2";
    layout.modulesPerRow = L"4";
    ASSERT_TRUE(design.Load(project.name, L"Kast", layout));
    ClearCurrentPageIndices();
    CurrentPageIndices[kCurrentOntwerp] = 0;
    // A device of two positions at row 0, columns 1 and 2. The width of the
    // part to place is left to the row check (it shifts or refuses).
    CProtectObject& placed = k1().ProtectionDevices().front();
    // The device counts as standing in this design by carrying its name, together with the row,
    // column and width set below.
    placed.SetDesignName(design.GetName(), false);
    placed.SetDesignRow(0, false);
    placed.SetDesignColumn(1, false);
    placed.SetDesignWidth(2, false);
    CProtectObject& part = *std::next(k1().ProtectionDevices().begin());
    part.SetDesignWidth(3, false);
    view.CurrentDesignPart = &part;
    struct Case {
        Point slot;
        bool free;
    };
    // Slot (1, 0) is where the placed device starts and still counts as free, while (2, 0) is its
    // second position and does not. Column 4, row 2 and column -1 lie just outside the layout.
    // Slot (3, 0) is free although a part of width 3 would run past the last column.
    for (const Case c :
         {Case{{0, 0}, true}, Case{{1, 0}, true}, Case{{2, 0}, false}, Case{{3, 0}, true}, Case{{0, 1}, true},
          Case{{2, 1}, true}, Case{{4, 0}, false}, Case{{0, 2}, false}, Case{{-1, 0}, false}}) {
        EXPECT_EQ(view.IsDesignSlotFree(c.slot), c.free) << c.slot.x << ", " << c.slot.y;
    }
    // The part itself never stands in its own way.
    view.CurrentDesignPart = &placed;
    // The same slot was refused above, when another part was to be placed.
    EXPECT_TRUE(view.IsDesignSlotFree({2, 0}));
    // The pointer refers to a device that the view does not own here, so it is dropped before the
    // test ends.
    view.CurrentDesignPart = nullptr;
}

TEST_F(ViewPageOverlaysTest, ABoxBlockIsDraggedWithinTheBandOfItsBoxesFloor) {
    FloorplanData& diagram = view.FloorplanPages.emplace_back();
    diagram.SetPlanKind(FloorplanData::kBlockDiagram);
    k2().SetFloor(L"0");
    Obstruction block;
    block.SetBlockType(Obstruction::kBoxBlock);
    block.SetTypeName(L"K2", false);
    // A building without an entry has the one floor 0: the whole drawing height.
    EXPECT_EQ(view.BoxBlockFloorBand(diagram, block), (platform::Rect{15, 55, 1415, 805}));
    block.SetTypeName(L"K9", false);
    // The result can be empty, and a caller has to test it before using the rectangle.
    EXPECT_FALSE(view.BoxBlockFloorBand(diagram, block)) << "a block that names no box";
}

} // namespace
