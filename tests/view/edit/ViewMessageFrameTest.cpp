// The undo snapshot the setters ask the view for, and how an edit ends.

#include "view/ChainFixture.h"
#include "view/ViewTestDoubles.h"

#include "model/LightPoint.h"
#include "model/Machine.h"
#include "model/Plug.h"
#include "model/SELVElement.h"
#include "model/Switch.h"
#include "model/UndoManager.h"
#include "model/UndoRecording.h"

#include <gtest/gtest.h>

#include <functional>
#include <typeinfo>

namespace {

// Wires the view to receive the messages the setters send, gives it a window that counts repaints
// and a frame that counts activations, and turns undo recording on. The undo manager and the
// recording flag are global, so the destructor has to put both back for the tests that follow.
class ViewMessageFrameTest : public ChainFixture {
protected:
    ViewMessageFrameTest() {
        view.SetWindow(&window);
        UndoManager::Instance()->ClearHistory();
        UndoRecordingEnabled = true;
    }
    // Commit(false) drops the step still being built and stores nothing, so a test may end with
    // copies in it. The history goes as well, since a test may have finished an edit.
    ~ViewMessageFrameTest() override {
        UndoManager::Instance()->Commit(false);
        UndoManager::Instance()->ClearHistory();
        UndoRecordingEnabled = false;
    }
    // The step that has not been committed yet, which is where a setter's snapshot lands first.
    const AtomicUndo& Step() { return UndoManager::Instance()->BuildingStep(); }

    platform::ScopedReceiver<platform::ViewMessages> viewReceiver{&view};
    view_test::RecordingFrame frame;
    platform::ScopedReceiver<platform::MainFrameMessages> frameReceiver{&frame};
    view_test::RecordingWindow window;
};

TEST_F(ViewMessageFrameTest, SnapshotCopiesTheElementsConcreteFamily) {
    struct Case {
        const char* name;
        std::function<CQuorvantelixDraw&()> element;
        // type_info cannot be copied, but the object typeid yields lives until the program ends,
        // so a reference is enough.
        const std::type_info& family;
        // For a contact this is the id of the component that owns it, as the contact is not
        // recorded by itself.
        std::int32_t recordedId;
    };
    const Case cases[] = {
        {"socket outlet", [&]() -> CQuorvantelixDraw& { return plan().Plugs().front(); }, typeid(Plug), 100},
        {"light point", [&]() -> CQuorvantelixDraw& { return plan().LightPoints().front(); }, typeid(LightPoint), 200},
        {"switch", [&]() -> CQuorvantelixDraw& { return plan().Switches().front(); }, typeid(Switch), 101},
        {"meter cabinet", [&]() -> CQuorvantelixDraw& { return plan().Accessories().front(); }, typeid(Accessory), 400},
        {"appliance", [&]() -> CQuorvantelixDraw& { return plan().Machines().front(); }, typeid(Machine), 300},
        {"solar panel", [&]() -> CQuorvantelixDraw& { return plan().SolarPanels().front(); }, typeid(SolarPanel), 500},
        {"breaker", [&]() -> CQuorvantelixDraw& { return k1().ProtectionDevices().front(); }, typeid(CProtectObject),
         10},
        {"box component", [&]() -> CQuorvantelixDraw& { return k1().OtherComponents().front(); },
         typeid(ExternalElement), 30},
        {"a component's contact records its component",
         [&]() -> CQuorvantelixDraw& { return k1().OtherComponents().front().GetContact(); }, typeid(ExternalElement),
         30},
        {"a contact on the second box",
         [&]() -> CQuorvantelixDraw& { return k2().OtherComponents().front().GetContact(); }, typeid(ExternalElement),
         21},
        {"a home-automation supply's contact is found on its page",
         [&]() -> CQuorvantelixDraw& { return d1().Supplies().front().GetContact(); }, typeid(ExternalElement), 42},
        {"module", [&]() -> CQuorvantelixDraw& { return d1().Modules().back(); }, typeid(SELVElement), 46},
    };
    for (const Case& c : cases) {
        // Asked for directly and not through a setter, so the element stays unchanged from row to
        // row.
        view.OnUndoSnapshot(c.element());
        ASSERT_EQ(Step().Size(), 1) << c.name;
        // typeid on a polymorphic reference gives the dynamic type, so a copy cut down to its base
        // class would fail here.
        EXPECT_EQ(typeid(Step().CopyAt(0)), c.family) << c.name;
        EXPECT_EQ(Step().CopyAt(0).GetId(), c.recordedId) << c.name;
        EXPECT_EQ(Step().ActionAt(0), L"") << c.name;
        // Empties the step for the next row; without it the second row would find two copies.
        UndoManager::Instance()->Commit(false);
    }
    EXPECT_FALSE(UndoManager::Instance()->CanUndo()) << "a snapshot never commits";
}

TEST_F(ViewMessageFrameTest, OneSnapshotPerElementAndNoneForCopiesOffThePage) {
    ExternalElement& component = k1().OtherComponents().front();
    // Several setters of the contact and of the component: one copy of the component.
    component.GetContact().SetTypeName(L"a", false);
    component.GetContact().SetTypeName(L"b", false);
    component.SetTypeName(L"c", false);
    Plug& plug = plan().Plugs().front();
    plug.SetTypeName(L"x", false);
    plug.SetTypeName(L"y", false);
    ASSERT_EQ(Step().Size(), 2);
    EXPECT_EQ(Step().CopyAt(0).GetId(), 30);
    // The cast holds because a component is recorded as an ExternalElement. The contact's old name
    // travels inside the copy of its component.
    EXPECT_EQ(static_cast<const ExternalElement&>(Step().CopyAt(0)).GetContact().GetTypeName(), L"Teleruptor")
        << "the state before the first setter";
    EXPECT_EQ(Step().CopyAt(1).GetTypeName(), L"Contactdoos");

    // A copy that belongs to no page (a buffer) records nothing.
    UndoManager::Instance()->Commit(false);
    Plug copy(plug);
    // Page index -1 is what keeps the copy out of the step. A copy that keeps its page is
    // recorded, as the next test shows.
    copy.SetPageIndex(-1);
    copy.SetTypeName(L"z", false);
    EXPECT_TRUE(Step().IsEmpty());

    // No element at all.
    CQuorvantelixDraw nothing;
    // A kind that belongs to no element family, so there is nothing to look up and copy.
    nothing.SetKindId(-1000, false, false);
    view.OnUndoSnapshot(nothing);
    EXPECT_TRUE(Step().IsEmpty());
}

TEST_F(ViewMessageFrameTest, AFailedTestedEditLeavesNoStepAndTheNextEditRecordsItsOwnStart) {
    Plug& plug = plan().Plugs().front();
    // Raised first, so that the check below can tell whether abandoning the edit marks the project
    // changed.
    view.ProjectSaved = true;
    // A tested edit applied to the element, refused, and the old value put back.
    plug.SetTypeName(L"too long", false);
    // Putting the old name back does not take the copy out of the step; AbandonEdit has to do
    // that.
    plug.SetTypeName(L"Contactdoos", false);
    // AbandonEdit hands back the value it is given.
    EXPECT_EQ(view.AbandonEdit(-1), -1);
    EXPECT_TRUE(Step().IsEmpty());
    EXPECT_FALSE(UndoManager::Instance()->CanUndo());
    EXPECT_TRUE(view.ProjectSaved);
    EXPECT_EQ(window.repaints, 0);

    // The same on a temporary copy that carries the element's id and page.
    Plug attempt(plug);
    attempt.SetTypeName(L"refused", false);
    EXPECT_EQ(Step().Size(), 1) << "the copy's setter snapshots the state before the change";
    view.AbandonEdit(0);
    EXPECT_TRUE(Step().IsEmpty());

    plug.SetTypeName(L"Keuken", false);
    // Each element is copied once per step, so a copy left over from the refused edits would have
    // kept this edit from recording its own start.
    ASSERT_EQ(Step().Size(), 1);
    EXPECT_EQ(Step().CopyAt(0).GetTypeName(), L"Contactdoos");
    // A value other than the 3 passed next, so the check on DrawMode proves that FinishEdit sets
    // it.
    view.DrawMode = -3;
    view.FinishEdit(3, true);
    EXPECT_TRUE(UndoManager::Instance()->CanUndo());
    EXPECT_FALSE(view.ProjectSaved);
    EXPECT_EQ(view.DrawMode, 3);
    EXPECT_EQ(window.repaints, 1);
    EXPECT_EQ(frame.activations, 1) << "the panes were synchronised";

    // An edit that changed nothing still counts as a change; no step is stored.
    UndoManager::Instance()->ClearHistory();
    view.ProjectSaved = true;
    view.FinishEdit(-1, false);
    EXPECT_FALSE(view.ProjectSaved);
    EXPECT_FALSE(UndoManager::Instance()->CanUndo());
    EXPECT_EQ(frame.activations, 1);
}

} // namespace
