/*
 * Tests how the view keeps dependent data in step after an edit: stored connection chains, undo
 * steps, settings shared by linked elements and references by id, along with lookups on boxes and
 * sockets. The tests call the view's handlers directly, then read the fixture's elements or the
 * calls logged by the recording connections. Chains are read as stored, so a test that needs one
 * has the view build it first. Handlers that work on the selection depend on CurrentPageIndices,
 * SelectedType and SelectedId being set beforehand.
 */
#include "view/ChainFixture.h"
#include "view/RecordingConnections.h"

#include "model/LightPoint.h"
#include "model/UndoManager.h"
#include "model/UndoRecording.h"
#include "platform/WindowMessages.h"
#include "project/InstallationData.h"

#include <gtest/gtest.h>

namespace {

using Ids = std::vector<std::int32_t>;

class ViewUpkeepTest : public ChainFixture {
protected:
    ViewUpkeepTest() {
        // The undo manager is a shared instance, so it is dropped before and after a test; steps
        // left by another test would otherwise add to StepCount.
        UndoManager::DestroyInstance();
        view.SetConnections(&connections);
    }
    ~ViewUpkeepTest() override {
        // connections is a member here and is destroyed before the base fixture, so its address is
        // taken back from the view first.
        view.SetConnections(nullptr);
        UndoManager::DestroyInstance();
    }

    // The chain as stored, without building it.
    static Ids StoredIds(const CSituatieschemaObject& element) {
        Ids ids;
        for (const CSituatieschemaObject* entry : element.GetConnectionChain()) {
            ids.push_back(entry->GetId());
        }
        return ids;
    }

    RecordingConnections connections;
    platform::ScopedReceiver<platform::ViewMessages> receiver{&view};
};

TEST_F(ViewUpkeepTest, ARemovedSymbolRebuildsEveryChainBeforeOneIsReadAgain) {
    view.RebuildAllConnectionChains();
    ASSERT_EQ(StoredIds(Element(203)), (Ids{203, 103, 11}));
    const std::int32_t index = plan().FindSwitchById(103);
    plan().DeleteSymbol(Element(103), index);
    // The stored chain no longer points at the removed switch.
    EXPECT_EQ(StoredIds(Element(203)), (Ids{203}));
    // Switch 103 is not on this chain, so it has to be there whole; a chain of 200 alone would
    // mean the others were cleared and not rebuilt.
    EXPECT_EQ(StoredIds(Element(200)), (Ids{200, 101, 102, 100}));
}

TEST_F(ViewUpkeepTest, EachSeriesOrderPressIsOneUndoStep) {
    view.OnMoveInSeries(1, Element(103));
    EXPECT_TRUE(connections.calls.empty()) << "nothing selected";

    CurrentPageIndices[kCurrentSituationPlan] = 0;
    view.SelectedType = 405;
    // SelectedId takes the position in the light point list, not the id 203.
    view.SelectedId = plan().FindLightPointById(203);
    UndoRecordingEnabled = true;
    connections.onSeriesOrder = [](CSituatieschemaObject& chosen) {
        // Records one change for a press, so two presses must end as two steps and not merge into
        // one. The cast holds because the chosen element is switch 103.
        UndoManager::Instance()->RecordChange(std::make_unique<Switch>(static_cast<Switch&>(chosen)),
                                              AtomicUndo::kChanged, false);
    };
    view.OnMoveInSeries(-1, Element(103));
    view.OnMoveInSeries(1, Element(103));
    UndoRecordingEnabled = false;
    EXPECT_EQ(connections.calls,
              (std::vector<std::string>{"ApplySeriesOrder -1 203 103", "ApplySeriesOrder 1 203 103"}));
    EXPECT_EQ(UndoManager::Instance()->StepCount(), 2);
}

TEST_F(ViewUpkeepTest, AChangedPartBringsItsSiblingsAlong) {
    SELVElement& part = static_cast<SELVElement&>(Element(45));
    part.SetMaxCurrent(L"10A", false);
    view.OnElementChanged(part);
    EXPECT_EQ(static_cast<SELVElement&>(Element(44)).GetMaxCurrent(), L"10A");
    EXPECT_EQ(static_cast<SELVElement&>(Element(46)).GetMaxCurrent(), L"10A");

    // On no page: nothing follows.
    SELVElement copy = part;
    // The copy is changed instead of the stored part, so 44 staying at 10A shows that 16A was not
    // passed on.
    copy.SetPageIndex(-1);
    copy.SetMaxCurrent(L"16A", false);
    view.OnElementChanged(copy);
    EXPECT_EQ(static_cast<SELVElement&>(Element(44)).GetMaxCurrent(), L"10A");

    // Linked switches of a situation plan follow the one that changed.
    Switch& first = static_cast<Switch&>(Element(101));
    Switch& second = static_cast<Switch&>(Element(102));
    first.SetLinks(L"101_102_", false);
    second.SetLinks(L"101_102_", false);
    first.SetMounting(L"Opbouw", false);
    view.OnElementChanged(first);
    EXPECT_EQ(second.GetMounting(), L"Opbouw");

    // A box switch's page index names a box: the situation plan of that
    // index holds none of its links.
    Switch& inBox = static_cast<Switch&>(Element(36));
    inBox.SetLinks(L"36_101_", false);
    // Were the box index taken for a plan index, link 101_ would hand Inbouw to switch 101, which
    // was set to Opbouw above.
    inBox.SetMounting(L"Inbouw", false);
    view.OnElementChanged(inBox);
    EXPECT_EQ(first.GetMounting(), L"Opbouw");
}

TEST_F(ViewUpkeepTest, RenamingASwitchedByTextReachesEveryPageKind) {
    view.RebuildAllConnectionChains();
    view.OnRenameSwitchedBy(L"11_->12_");
    ExternalElement& impulseSwitch = k1().OtherComponents().front();
    EXPECT_EQ(impulseSwitch.GetSwitchedBy(), L"12_");
    EXPECT_EQ(impulseSwitch.GetContact().GetSwitchedBy(), L"12_");
    EXPECT_EQ(Element(103).GetSwitchedBy(), L"12_");
    EXPECT_EQ(StoredIds(Element(203)), (Ids{203, 103, 12})) << "chains rebuilt";
    EXPECT_FALSE(UndoRecordingSuspended);

    // No match, an empty old text, no arrow: nothing renamed, chains still rebuilt.
    Element(203).SetSwitchedBy(L"", false);
    for (const wchar_t* renaming : {L"999_->1_", L"->13_", L"10_13_"}) {
        view.OnRenameSwitchedBy(renaming);
        EXPECT_EQ(StoredIds(Element(203)), (Ids{203})) << renaming;
        EXPECT_EQ(Element(400).GetSwitchedBy(), L"") << renaming;
        EXPECT_EQ(Element(100).GetSwitchedBy(), L"10_") << renaming;
    }
}

TEST_F(ViewUpkeepTest, BoxBuildingsAndFeedingSockets) {
    k1().SetBuilding(L"2");
    InstallationDataRecord record;
    InstallationData().Load(record, true);
    record[InstallationDataRecord::kMeterBoxBuilding] = L"3";
    ASSERT_TRUE(InstallationData().Save(record, false));
    struct Case {
        const wchar_t* name;
        const wchar_t* building;
    };
    for (const Case& c : {Case{L"K1", L"2"}, Case{L"K2", L""}, Case{L"K9", L""}, Case{L"Tellerkast", L"3"}}) {
        // The argument carries the box name in and the building out, so it is a fresh copy for
        // each case.
        std::wstring text = c.name;
        view.OnQueryBoxBuilding(text);
        EXPECT_EQ(text, c.building) << c.name;
    }

    Set(plan().Machines().emplace_back(), 303, 441, L"Machine", L"K2:A2", L"110_");
    EXPECT_EQ(view.OnQueryFeedingSocketId(Element(303)), 110);
    EXPECT_EQ(view.OnQueryFeedingSocketId(Element(302)), -1) << "on a controller";
    EXPECT_EQ(view.OnQueryFeedingSocketId(Element(300)), -1) << "on a missing id";
}

} // namespace
