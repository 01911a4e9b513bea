// Clicks and drags on a cabinet design: free modules and parts dropped into
// slots, rows moved, and the part under a press picked.

#include "view/ChainFixture.h"

#include "common/DeferredText.h"
#include "model/UndoManager.h"
#include "model/UndoRecording.h"
#include "platform/WindowMessages.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>

namespace {

using platform::Point;

// Sets up a cabinet design of two rows with four positions each, columns 0 to 3, over the project
// that ChainFixture supplies. Tests put parts straight into slots with Place, set the tool and the
// current part, then call Release to run the view's button-up handler. The undo manager and the
// recording and dragging flags are shared outside the fixture, so they are set on entry and reset
// on exit.
class DesignPlacingTest : public ChainFixture {
protected:
    DesignPlacingTest() {
        view.OnInitialUpdate(1450, 850);
        UndoManager::Instance()->ClearHistory();
        UndoRecordingEnabled = true;
        DraggingSelection = false;
        view.OntwerpPages.emplace_back();
        CabinetLayout layout;
        layout.rowCount = L"2";
        layout.modulesPerRow = L"4";
        // EXPECT, not ASSERT: a fatal assertion returns from the function, which does not compile
        // in a constructor.
        EXPECT_TRUE(design().Load(project.name, L"Kast", layout));
        design().SetPageIndex(0);
        ClearCurrentPageIndices();
        CurrentPageIndices[kCurrentOntwerp] = 0;
        // A breaker two positions wide at row 0, columns 1 and 2.
        Place(placed(), 0, 1, 2);
    }
    // Recording is switched off before the history is cleared, so nothing can be added after it.
    // The part pointer refers to an element of the project or the design, so it is dropped while
    // those still exist.
    ~DesignPlacingTest() override {
        DraggingSelection = false;
        UndoRecordingEnabled = false;
        UndoManager::Instance()->ClearHistory();
        view.CurrentDesignPart = nullptr;
    }
    OntwerpData& design() { return view.OntwerpPages.front(); }
    CProtectObject& placed() { return k1().ProtectionDevices().front(); }
    // The second protection device. Some tests also take a third, so k1 must hold at least three;
    // std::next does not check for the end.
    CProtectObject& other() { return *std::next(k1().ProtectionDevices().begin()); }
    // Takes the row before the column, the opposite of Slot: Place(e, 1, 3, 1) puts a part where
    // Slot(3, 1) points.
    void Place(CQuorvantelixDraw& e, std::int32_t row, std::int32_t column, std::int32_t width) {
        e.SetDesignName(design().GetName(), false);
        e.SetDesignRow(row, false);
        e.SetDesignColumn(column, false);
        e.SetDesignWidth(width, false);
    }
    // The page point in the middle of a module position.
    Point Slot(std::int32_t column, std::int32_t row) {
        // The throwaway cell gets its rectangle from the same GetDesignRect that real parts have,
        // so the point follows the layout's pitches and the frame's corner instead of fixed
        // pixels.
        CQuorvantelixDraw cell;
        cell.SetDesignRow(row, false);
        cell.SetDesignColumn(column, false);
        const platform::Rect r = cell.GetDesignRect(design().Layout().modulePitch, design().Layout().rowPitch,
                                                    {view.FrameRect.left, view.FrameRect.top});
        return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
    // A point on the rail strip of the row.
    Point RowStrip(std::int32_t row) {
        // The strip lies under its row: for row 1 the point is two row pitches, rounded, plus 20
        // below the frame's top.
        return {view.FrameRect.left + 200,
                view.FrameRect.top + static_cast<std::int32_t>(std::lround((row + 1) * design().Layout().rowPitch)) +
                    20};
    }
    // No button-down is simulated, so a caller that drags must first set CurrentDesignPart itself.
    // The result is the handler's own answer to whether anything changed.
    bool Release(Point from, Point to, bool drag) {
        view.Dragging = drag;
        view.PressPoint = from;
        view.CurrentPoint = to;
        const bool changed = view.OnLButtonUpDesign(true, true);
        view.Dragging = false;
        return changed;
    }
};

TEST_F(DesignPlacingTest, AFreeModuleGoesOnlyIntoAFreeSlotOfARowWithRoom) {
    view.ToolCode = -10;
    struct Case {
        const char* name;
        Point at;
        bool added;
    };
    // The cases build on each other. After the third, the new module holds column 1 of row 0 and
    // the breaker columns 2 and 3, so in the fourth the breaker has no position left to be pushed
    // into.
    const Case cases[] = {
        {"a free slot", Slot(0, 1), true},
        {"the middle of the breaker", Slot(2, 0), false},
        // The breaker (columns 1-2) is pushed right into the free column 3.
        {"the breaker's first slot, room to its right", Slot(1, 0), true},
        {"the breaker's first slot again, the row now full", Slot(2, 0), false},
        {"no slot", {view.FrameRect.left + 2, view.FrameRect.top + 2}, false},
    };
    for (const Case& c : cases) {
        // Counts are compared with those just before the release, so each case is judged by its
        // own effect: one module and one undo step when accepted, neither when refused.
        const std::size_t before = design().Modules().size();
        const std::int32_t steps = UndoManager::Instance()->StepCount();
        CQuorvantelixDraw* const part = view.CurrentDesignPart;
        EXPECT_EQ(Release(c.at, c.at, false), c.added) << c.name;
        ASSERT_EQ(design().Modules().size(), before + (c.added ? 1 : 0)) << c.name;
        EXPECT_EQ(UndoManager::Instance()->StepCount(), steps + (c.added ? 1 : 0)) << c.name;
        // The module placed is the design's part from then on.
        EXPECT_EQ(view.CurrentDesignPart, c.added ? &design().Modules().back() : part) << c.name;
    }
    EXPECT_EQ(placed().GetDesignColumn(), 2);
    EXPECT_EQ(placed().GetDesignRow(), 0);
    // Three of the five releases are refused, but only one gives a notice. Number 19 is also what
    // CheckDesignRowSpace reports for a row without room.
    ASSERT_EQ(project.notices.notices.size(), 1u);
    EXPECT_EQ(project.notices.notices.front().number, 19);
    // The last but one module is that of the first case, dropped at column 0 of row 1; the last
    // came from the third case.
    const CQuorvantelixDraw& module = *std::next(design().Modules().rbegin());
    EXPECT_EQ(module.GetKindId(), -10);
    EXPECT_EQ(module.GetDesignName(), L"Kast");
    EXPECT_EQ(module.GetDesignRow(), 1);
    EXPECT_EQ(module.GetDesignColumn(), 0);
    EXPECT_EQ(module.GetDesignWidth(), 1);
    EXPECT_NE(module.GetId(), -1);
    // The tool stays for the next module; undoing takes the module away.
    EXPECT_EQ(view.ToolCode, -10);
    view.ToolCode = -100;
}

TEST_F(DesignPlacingTest, ADraggedPartMovesToAFreeSlotAndStaysWhenTheRowIsFull) {
    view.CurrentDesignPart = &other();
    Place(other(), 1, 0, 1);
    // Row 0 has the breaker on columns 1 and 2, so column 3 is free. This move also fills the
    // position that the next drop would need.
    EXPECT_TRUE(Release(Slot(0, 1), Slot(3, 0), true));
    EXPECT_EQ(other().GetDesignRow(), 0);
    EXPECT_EQ(other().GetDesignColumn(), 3);
    EXPECT_EQ(other().GetDesignName(), L"Kast");
    // A two-wide part dropped on the breaker's first position would cover it.
    CProtectObject& third = *std::next(k1().ProtectionDevices().begin(), 2);
    Place(third, 1, 0, 2);
    view.CurrentDesignPart = &third;
    // At column 0 the part would take 0 and 1, and the breaker would have to move to 2 and 3, but
    // 3 now holds the part dragged before. The refused part keeps its old slot.
    EXPECT_FALSE(Release(Slot(0, 1), Slot(0, 0), true));
    EXPECT_EQ(third.GetDesignRow(), 1);
    EXPECT_EQ(third.GetDesignColumn(), 0);
    // A drag without a part changes nothing.
    view.CurrentDesignPart = nullptr;
    EXPECT_FALSE(Release(Slot(0, 1), Slot(1, 1), true));
}

TEST_F(DesignPlacingTest, AFreeModuleIsPickedDraggedAndDeletedLikeAnyPart) {
    view.ToolCode = -10;
    ASSERT_TRUE(Release(Slot(0, 1), Slot(0, 1), false));
    view.ToolCode = -100;
    // Placing made the module the current part, so the pointer is cleared to show that the pick
    // below finds it by position. The tool is reset first because a placing tool does not pick at
    // a module's first slot.
    view.CurrentDesignPart = nullptr;
    view.CurrentPoint = Slot(0, 1);
    view.SelectElementAtPoint();
    ASSERT_EQ(view.CurrentDesignPart, &design().Modules().back());
    EXPECT_TRUE(Release(Slot(0, 1), Slot(3, 0), true));
    EXPECT_EQ(design().Modules().back().GetDesignRow(), 0);
    EXPECT_EQ(design().Modules().back().GetDesignColumn(), 3);
    view.DeleteElement(view.GetSelectedElement(), -1, -10);
    EXPECT_TRUE(design().Modules().empty());
    // The module is gone from the list, so a pointer left on it would dangle.
    EXPECT_EQ(view.CurrentDesignPart, nullptr);
}

TEST_F(DesignPlacingTest, ARowThatDoesNotFitTheDraggedPartSaysSoUnlessToldToBeSilent) {
    // Row 1 is empty but for the last position; a three-wide part dropped at column 1 does not fit.
    Place(other(), 1, 3, 1);
    CProtectObject& wide = *std::next(k1().ProtectionDevices().begin(), 2);
    Place(wide, 0, 3, 1);
    // Three wide from column 3 would reach column 5, past the last position of row 0, so the first
    // check fails without any neighbour in the way.
    wide.SetDesignWidth(3, false);
    view.CurrentDesignPart = &wide;
    EXPECT_FALSE(view.CheckDesignRowSpace(wide, 3, false, true));
    wide.SetDesignRow(1, false);
    wide.SetDesignColumn(0, false);
    // Columns 0 to 2 are free beside the part at 3. The tested part already stands on them itself,
    // so it does not count as its own obstacle.
    EXPECT_TRUE(view.CheckDesignRowSpace(wide, 3, false, true));
    wide.SetDesignColumn(1, false);
    EXPECT_FALSE(view.CheckDesignRowSpace(wide, 3, false, true));
    EXPECT_TRUE(project.notices.notices.empty());
    // Same position as the check before; only the third argument differs, and it turns the notice
    // on.
    EXPECT_FALSE(view.CheckDesignRowSpace(wide, 3, true, true));
    ASSERT_EQ(project.notices.notices.size(), 1u);
    EXPECT_EQ(project.notices.notices.front().context, L"CQuorvantelixView");
    EXPECT_EQ(project.notices.notices.front().number, 19);
}

TEST_F(DesignPlacingTest, ARowDragMovesTheRowOnEveryPageOnce) {
    // Row 0 is filled from three sources: a free module of the design, the breaker of k1 and a
    // module of d1. A row move has to reach all of them.
    CQuorvantelixDraw freeModule;
    freeModule.SetKindId(-10, false, false);
    Place(freeModule, 0, 0, 1);
    design().AddModule(freeModule);
    Place(d1().Modules().front(), 0, 3, 1);
    Place(other(), 1, 0, 1);
    view.MovePending = true;
    view.ToolCode = -11;
    view.DesignContextRow = 0;
    // With the view receiving the elements' snapshots, the whole row move is one undo step.
    const platform::ScopedReceiver<platform::ViewMessages> receiver{&view};
    // Read after the setup, so only the move itself is counted.
    const std::int32_t steps = UndoManager::Instance()->StepCount();
    EXPECT_TRUE(Release(RowStrip(1), RowStrip(1), false));
    EXPECT_EQ(UndoManager::Instance()->StepCount(), steps + 1);
    // The rows trade places: what stood in row 0 is now in row 1, and the part from row 1 has gone
    // to row 0.
    EXPECT_EQ(placed().GetDesignRow(), 1);
    EXPECT_EQ(d1().Modules().front().GetDesignRow(), 1);
    EXPECT_EQ(design().Modules().front().GetDesignRow(), 1);
    EXPECT_EQ(other().GetDesignRow(), 0);
    // A finished move ends itself: nothing is pending and no tool is active, so the next click
    // does not move a row again.
    EXPECT_FALSE(view.MovePending);
    EXPECT_EQ(view.ToolCode, -100);
    EXPECT_FALSE(view.ProjectSaved);
}

TEST_F(DesignPlacingTest, APressPicksThePartUnderItUnlessARowMovesOrTheToolPlacesOnAFreeSlot) {
    struct Case {
        const char* name;
        std::int32_t tool;
        Point at;
        CQuorvantelixDraw* picked;
    };
    CQuorvantelixDraw freeModule;
    freeModule.SetKindId(-10, false, false);
    Place(freeModule, 1, 3, 1);
    design().AddModule(freeModule);
    // Values other than -1 and -100, so that the first pick shows it resets them.
    view.SelectedId = 3;
    view.SelectedType = 432;
    // Built after AddModule, since it stores the address of the module in the design's list.
    const Case cases[] = {
        {"no tool, on the breaker", -100, Slot(2, 0), &placed()},
        {"no tool, on nothing", -100, Slot(0, 1), nullptr},
        {"no tool, on a free module", -100, Slot(3, 1), &design().Modules().back()},
        {"placing, on the breaker's middle", -9, Slot(2, 0), &placed()},
        // A placing tool drops onto a module's first slot rather than pick it.
        {"placing, on the breaker's first slot", -9, Slot(1, 0), &other()},
        {"placing, on a free slot", -9, Slot(0, 1), &other()},
        {"a row moves", -11, Slot(1, 0), &other()},
    };
    for (const Case& c : cases) {
        // Every case starts with the same current part, so finding other() afterwards means that
        // the press picked nothing.
        view.CurrentDesignPart = &other();
        view.ToolCode = c.tool;
        view.CurrentPoint = c.at;
        view.SelectElementAtPoint();
        EXPECT_EQ(view.CurrentDesignPart, c.picked) << c.name;
        // With a tool active, a result other than other() means a pick, which also drops the tool:
        // -9 on the breaker's middle ends at -100, on a free slot it stays -9. A new case with a
        // tool must therefore not expect other() as the part picked.
        const bool picking = c.tool == -100 || c.picked != &other();
        EXPECT_EQ(view.ToolCode, picking ? -100 : c.tool) << c.name;
        if (picking) {
            EXPECT_EQ(view.SelectedId, -1) << c.name;
            EXPECT_EQ(view.SelectedType, -100) << c.name;
        }
    }
    view.ToolCode = -100;
}

} // namespace
