/*
 * Checks the undo history from recording to redo. Changes gather in a step being built, where
 * entries for the same element may be merged; Commit stores that step or throws it away, and Undo
 * and Redo apply stored steps through the view. Setters take their own snapshots by way of the
 * view, while the tests record additions and removals by hand and alter the page to match. All
 * tests work on one shared UndoManager, so several of them clear it before they count steps.
 */
#include "model/UndoManager.h"

#include "model/ModelFixture.h"

#include <gtest/gtest.h>

namespace {

using Names = std::vector<std::wstring>;

// Makes the copy that RecordChange takes over. It holds the element's state at the time of the
// call, so it has to be made before the change it is meant to undo.
std::unique_ptr<CQuorvantelixDraw> CopyOf(const CQuorvantelixDraw& element) {
    return std::make_unique<CQuorvantelixDraw>(element);
}

class UndoManagerTest : public ModelTest {
protected:
    // One committed step that renames element 1 to the given name.
    void RenameStep(const std::wstring& name) {
        // The setter takes the snapshot with the old name, and Commit then closes the step around
        // it.
        view.Find(1)->SetTypeName(name, false);
        History().Commit(true);
    }
};

TEST_F(UndoManagerTest, TwoChangesInOneStepTakeOneSnapshotAndUndoBoth) {
    CQuorvantelixDraw& e = view.Place(1, L"Deur");
    e.SetTypeName(L"Raam", false);
    e.SetTextSize(20);
    EXPECT_EQ(view.snapshots, std::vector<std::int32_t>{1});
    History().Commit(true);

    History().Undo(false);
    EXPECT_EQ(view.Find(1)->GetTypeName(), L"Deur");
    EXPECT_EQ(view.Find(1)->GetTextSize(), 10);
    EXPECT_FALSE(History().CanUndo());
    // The applied step now holds the state it replaced: redo brings both changes back.
    History().Redo();
    EXPECT_EQ(view.Find(1)->GetTypeName(), L"Raam");
    EXPECT_EQ(view.Find(1)->GetTextSize(), 20);
    // One application for the undo and one for the redo, however many properties had changed.
    EXPECT_EQ(view.applied, 2);
}

TEST_F(UndoManagerTest, AddedThenRemovedInOneStepLeavesNothingOnUndo) {
    CQuorvantelixDraw& e = view.Place(1, L"Deur");
    History().RecordChange(CopyOf(e), AtomicUndo::kAdded, false);
    History().RecordChange(CopyOf(e), AtomicUndo::kRemoved, true);
    // RecordChange only notes the removal; the test takes the element off the page itself.
    view.page.clear();
    ASSERT_EQ(History().BuildingStep().Size(), 2);
    // The letters tell what undo has to do, not what happened: d deletes an added element, a adds
    // a removed one again, and a change has an empty text.
    EXPECT_EQ(History().BuildingStep().ActionAt(0), L"d");
    EXPECT_EQ(History().BuildingStep().ActionAt(1), L"a");
    History().Commit(true);

    History().Undo(false);
    // The deletion has to have the last word. If it came first, adding the removed element again
    // would leave it on the page.
    EXPECT_TRUE(view.page.empty());
}

TEST_F(UndoManagerTest, ChangedThenRemovedReinsertsTheStateFromBeforeTheChange) {
    CQuorvantelixDraw& e = view.Place(1, L"Deur");
    e.SetTypeName(L"Raam", false);
    History().RecordChange(CopyOf(e), AtomicUndo::kRemoved, true);
    view.page.clear();
    // The removal does not add a second entry. It turns the snapshot of the change into one that
    // puts the element back, and so keeps the name from before the step.
    ASSERT_EQ(History().BuildingStep().Size(), 1);
    EXPECT_EQ(History().BuildingStep().ActionAt(0), L"a");
    EXPECT_EQ(History().BuildingStep().CopyAt(0).GetTypeName(), L"Deur");
    History().Commit(true);

    History().Undo(false);
    EXPECT_EQ(view.TypeNames(), (Names{L"Deur"}));
}

TEST_F(UndoManagerTest, AddedThenChangedKeepsOneAdditionWithTheNewerCopy) {
    CQuorvantelixDraw& e = view.Place(1, L"Deur");
    History().RecordChange(CopyOf(e), AtomicUndo::kAdded, false);
    // An addition is no recorded state: the element still takes its snapshot.
    EXPECT_TRUE(e.NeedsUndoSnapshot());
    e.SetTypeName(L"Raam", false);
    // The setter's snapshot takes the place of the addition's copy, but the action stays d, so
    // undo still deletes the element instead of restoring a state.
    ASSERT_EQ(History().BuildingStep().Size(), 1);
    EXPECT_EQ(History().BuildingStep().ActionAt(0), L"d");
    EXPECT_EQ(History().BuildingStep().CopyAt(0).GetTypeName(), L"Deur");
    History().Commit(true);

    History().Undo(false);
    EXPECT_TRUE(view.page.empty());
}

TEST_F(UndoManagerTest, ALaterSnapshotOfARecordedElementKeepsTheFirst) {
    // Setters never record twice (NeedsUndoSnapshot); a caller that does must
    // not lose the state from before the step, nor turn it into an addition.
    CQuorvantelixDraw& e = view.Place(1, L"Deur");
    History().RecordChange(CopyOf(e), AtomicUndo::kChanged, true);
    // The element is recorded already, so this setter takes no snapshot. The copy recorded next
    // would hold Raam and must not replace the one with Deur.
    e.SetTypeName(L"Raam", false);
    History().RecordChange(CopyOf(e), AtomicUndo::kChanged, true);
    ASSERT_EQ(History().BuildingStep().Size(), 1);
    EXPECT_EQ(History().BuildingStep().ActionAt(0), L"");
    EXPECT_EQ(History().BuildingStep().CopyAt(0).GetTypeName(), L"Deur");
}

TEST_F(UndoManagerTest, AnAdditionWithTheCommitFlagEndsItsStepAtOnce) {
    CQuorvantelixDraw& e = view.Place(1, L"Deur");
    History().RecordChange(CopyOf(e), AtomicUndo::kChanged, true);
    EXPECT_EQ(History().StepCount(), 0) << "the commit flag counts for additions only";
    CQuorvantelixDraw& added = view.Place(2, L"Raam");
    History().RecordChange(CopyOf(added), AtomicUndo::kAdded, true);
    EXPECT_EQ(History().StepCount(), 1);
    // The change recorded earlier goes into the same step as the addition: one step is stored and
    // nothing is left over.
    EXPECT_TRUE(History().BuildingStep().IsEmpty());
}

TEST_F(UndoManagerTest, CommitWithoutKeepAndCommitOfAnEmptyStep) {
    view.Place(1, L"Deur");
    RenameStep(L"Raam");
    History().Undo(false);
    ASSERT_TRUE(History().CanRedo());

    // An empty step changes nothing, so the redo step survives it.
    History().Commit(true);
    History().Commit(false);
    EXPECT_TRUE(History().CanRedo());
    EXPECT_EQ(History().StepCount(), 1);

    // A step thrown away leaves the history as it was.
    view.Find(1)->SetTypeName(L"Bad", false);
    History().Commit(false);
    EXPECT_TRUE(History().BuildingStep().IsEmpty());
    EXPECT_TRUE(History().CanRedo());
    EXPECT_EQ(History().StepCount(), 1);

    // A kept step drops the steps that could have been redone.
    view.Find(1)->SetTypeName(L"Douche", false);
    History().Commit(true);
    EXPECT_FALSE(History().CanRedo());
    EXPECT_EQ(History().StepCount(), 1);
    History().Undo(false);
    // Commit with false forgot the step but did not take back the name. The element was still
    // called Bad when the next snapshot was taken.
    EXPECT_EQ(view.Find(1)->GetTypeName(), L"Bad");
}

TEST_F(UndoManagerTest, TheHistoryHoldsTenStepsAndLowersItsFloor) {
    view.Place(1, L"0");
    // Floor 3 shows the floor moving down with the dropped step, floor 0 that it does not go below
    // zero.
    for (std::int32_t floor : {3, 0}) {
        History().ClearHistory();
        for (std::int32_t i = 1; i <= 10; ++i) {
            // In the second round the element is already called 1 when the loop starts. Setting
            // the same name again still gives a step, so ten are stored both times.
            RenameStep(std::to_wstring(i));
        }
        EXPECT_EQ(History().StepCount(), 10);
        // The floor is one above the step current when it is set.
        while (History().CurrentStep() != floor - 1) {
            History().Undo(false);
        }
        History().SetUndoFloor();
        ASSERT_EQ(History().UndoFloor(), floor);
        // Goes back to the newest step first, since a commit from further down would drop the
        // steps that can be redone and the limit of ten would not be reached.
        while (History().CanRedo()) {
            History().Redo();
        }
        RenameStep(L"11");
        EXPECT_EQ(History().StepCount(), 10);
        EXPECT_EQ(History().CurrentStep(), 9);
        // Dropping the oldest step moves all others down by one. A floor of 3 becomes 2 and still
        // marks the same step.
        EXPECT_EQ(History().UndoFloor(), floor == 0 ? 0 : floor - 1);
        // The oldest step is gone: undoing all ten goes back to "1", not "0".
        while (History().CanUndo()) {
            History().Undo(false);
        }
        EXPECT_EQ(view.Find(1)->GetTypeName(), L"1");
    }
}

TEST_F(UndoManagerTest, ClearHistoryDropsEverythingButTheFloor) {
    view.Place(1, L"Deur");
    RenameStep(L"Raam");
    RenameStep(L"Bad");
    History().SetUndoFloor();
    // Two steps are stored and the current one is 1, so the floor is 1 + 1 = 2.
    EXPECT_EQ(History().UndoFloor(), 2);
    // Leaves a change uncommitted, so that clearing has both stored steps and a step being built
    // to drop.
    view.Find(1)->SetTypeName(L"Douche", false);
    History().ClearHistory();
    EXPECT_FALSE(History().CanUndo());
    EXPECT_FALSE(History().CanRedo());
    EXPECT_TRUE(History().BuildingStep().IsEmpty());
    EXPECT_EQ(History().StepCount(), 0);
    EXPECT_EQ(History().UndoFloor(), 2);
    EXPECT_FALSE(History().IsAboveUndoFloor());
}

TEST_F(UndoManagerTest, UndoAndRedoWithNothingToDoDoNothing) {
    History().Undo(false);
    History().Undo(true);
    History().Redo();
    EXPECT_EQ(view.applied, 0);
    EXPECT_EQ(History().CurrentStep(), -1);

    view.Place(1, L"Deur");
    RenameStep(L"Raam");
    History().Redo();
    EXPECT_EQ(view.applied, 0);
    EXPECT_EQ(History().CurrentStep(), 0);
}

TEST_F(UndoManagerTest, UndoWithDiscardDropsTheStepUnapplied) {
    view.Place(1, L"Deur");
    RenameStep(L"Raam");
    RenameStep(L"Bad");
    History().Undo(true);
    EXPECT_EQ(view.applied, 0);
    EXPECT_EQ(History().StepCount(), 1);
    EXPECT_EQ(History().CurrentStep(), 0);
    // The step is gone but its change stays on the element. The next undo applies the first step,
    // whose copy holds Deur, and so skips over Raam.
    EXPECT_EQ(view.Find(1)->GetTypeName(), L"Bad");
    History().Undo(false);
    EXPECT_EQ(view.Find(1)->GetTypeName(), L"Deur");
}

TEST_F(UndoManagerTest, ACommitFromInsideTheApplicationGoesThrough) {
    view.Place(1, L"Deur");
    RenameStep(L"Raam");
    view.Place(2, L"Bad");
    view.whileApplying = [&] {
        view.whileApplying = nullptr;
        // The history is locked while a step is applied, yet the commit made here must not be
        // refused or lost.
        EXPECT_TRUE(History().IsLocked());
        view.Find(2)->SetTypeName(L"Douche", false);
        History().Commit(true);
    };
    History().Undo(false);
    EXPECT_TRUE(view.lockedWhileApplying);
    EXPECT_FALSE(History().IsLocked());
    EXPECT_TRUE(History().BuildingStep().IsEmpty());
    EXPECT_EQ(History().StepCount(), 2) << "the nested commit stored its step";
    EXPECT_EQ(view.Find(1)->GetTypeName(), L"Deur");
}

TEST_F(UndoManagerTest, EveryCopyIsDeletedOnceWhateverDropsIt) {
    // The counter is shared by all probe elements, so it starts from zero here.
    ProbeElement::live = 0;
    {
        ProbeElement element;
        element.SetId(1, false);
        element.SetPageIndex(0);
        auto record = [&](std::wstring_view action) {
            // Never asks for a commit at once, so each step ends only at a Commit call below and
            // its copies can be counted.
            History().RecordChange(std::make_unique<ProbeElement>(element), action, false);
        };
        record(L"");
        History().Commit(true); // stored
        record(L"");
        History().Commit(false); // thrown away
        record(L"d");
        record(L"");  // replaces the addition's copy
        record(L"a"); // appended: the addition is no recorded state
        record(L"a"); // marks the earlier removal, the new copy goes
        History().Commit(true);
        record(L"");
        History().Commit(true);
        History().Undo(true); // dropped unapplied
        record(L"");          // left in the step being built
        // Adds up to 1 + 1 + 2 + 1 = 5. The third step no longer counts, since the undo with
        // discard has deleted its copy.
        EXPECT_EQ(ProbeElement::live, 5)
            << "the element, one copy in the first step, two in the second, one being built";
    }
    // The element itself has left its scope by now, so the count can reach zero only if the
    // history frees its four remaining copies, each exactly once.
    UndoManager::DestroyInstance();
    EXPECT_EQ(ProbeElement::live, 0);
}

TEST_F(UndoManagerTest, NoSnapshotWithoutPageIdRecordingOrView) {
    struct Case {
        const char* name;
        std::int32_t id;
        std::int32_t page;
        bool enabled;
        bool suspended;
        bool expected;
    } cases[] = {
        {"on a page with an id", 5, 0, true, false, true},
        {"on no page", 5, -1, true, false, false},
        {"without an id", -1, 0, true, false, false},
        {"recording switched off by the view", 5, 0, false, false, false},
        {"while a copy runs", 5, 0, true, true, false},
    };
    for (const auto& c : cases) {
        History().ClearHistory();
        view.snapshots.clear();
        CQuorvantelixDraw element;
        element.SetId(c.id, false);
        element.SetPageIndex(c.page);
        // Both flags are set after the id and the page, just before the checks, and they must
        // agree for recording to be active: enabled and not suspended.
        UndoRecordingEnabled = c.enabled;
        UndoRecordingSuspended = c.suspended;
        EXPECT_EQ(IsUndoRecordingActive(), c.enabled && !c.suspended) << c.name;
        EXPECT_EQ(element.NeedsUndoSnapshot(), c.expected) << c.name;
        element.SetTypeName(L"Raam", false);
        EXPECT_EQ(view.snapshots.size(), c.expected ? 1u : 0u) << c.name;
        // Lifts the suspension straight away, so it cannot reach the next case or a later test.
        UndoRecordingSuspended = false;
    }
    UndoRecordingEnabled = true;

    // With no view a setter only changes the element.
    platform::ScopedReceiver<platform::ViewMessages> noView(nullptr);
    History().ClearHistory();
    CQuorvantelixDraw element;
    element.SetId(5, false);
    element.SetPageIndex(0);
    // Asks for a notification as well, which also has to pass without a view to receive it.
    element.SetTypeName(L"Raam", true);
    EXPECT_EQ(element.GetTypeName(), L"Raam");
    EXPECT_TRUE(History().BuildingStep().IsEmpty());
}

} // namespace
