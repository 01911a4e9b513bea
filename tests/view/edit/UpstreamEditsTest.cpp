// The upstream element of a box component or module chosen by name, and the
// channel count of a home-automation module, on the chain fixture with the
// view's own connecting operations.

#include "view/CircuitFixture.h"

#include "model/Accessory.h"
#include "model/CProtectObject.h"
#include "model/SELVElement.h"
#include "model/UndoManager.h"
#include "model/UndoRecording.h"

#include <gtest/gtest.h>

#include <iterator>

namespace {

using platform::Answer;

// Each test picks a page and an element by index, hands the view's handler a text, and reads the
// result back from the model and from the undo history.
class UpstreamEditsTest : public CircuitFixture {
protected:
    // The undo manager is one shared instance, so its history is emptied first; Steps() then
    // counts from zero in each test. Recording is switched on before the first edit, as the step
    // checks depend on it.
    UpstreamEditsTest() {
        UndoManager::Instance()->ClearHistory();
        UndoRecordingEnabled = true;
        view.RebuildAllConnectionChains();
    }
    // Leaves the shared recording flag off and the history empty for whatever test runs next in
    // this process.
    ~UpstreamEditsTest() override {
        UndoRecordingEnabled = false;
        UndoManager::Instance()->ClearHistory();
    }
    static std::int32_t Steps() { return UndoManager::Instance()->StepCount(); }
    // Box 0 is k1() and box 1 is k2(). The index counts within the elements of the given kind's
    // list, and the handler works on this helper's own copy of the text.
    std::int32_t Upstream(std::int32_t box, std::int32_t kind, std::int32_t index, std::wstring text) {
        CurrentPageIndices[kCurrentBox] = box;
        view.SelectedType = kind;
        view.SelectedId = index;
        return view.OnSetUpstreamElement(text);
    }
    // The index runs over the whole module page, not over the parts of one module: the three parts
    // of "D1:2" stand at 2, 3 and 4.
    std::int32_t Channels(std::int32_t index, std::wstring text) {
        CurrentPageIndices[kCurrentSelv] = 0;
        view.SelectedType = ModuleAt(index).GetKindId();
        view.SelectedId = index;
        return view.OnSetModuleAttribute(5, text);
    }
    // The index is not checked, so it must be below the module count.
    SELVElement& ModuleAt(std::int32_t index) { return *std::next(d1().Modules().begin(), index); }
    // The parts of module "D1:2", in page order.
    std::vector<SELVElement*> Parts() {
        // The pointers lead into the page's own container, so tests call this again after an edit
        // that adds or removes parts.
        std::vector<SELVElement*> parts;
        for (SELVElement& module : d1().Modules()) {
            if (module.GetCircuitName() == L"D1:2") {
                parts.push_back(&module);
            }
        }
        return parts;
    }
    // The unplaced meter cabinets of a situation plan.
    static std::vector<Accessory*> MeterCabinets(SituatieSchemaData& page) {
        std::vector<Accessory*> found;
        for (Accessory& accessory : page.Accessories()) {
            if (accessory.GetLabel() == L"Tellerkast") {
                found.push_back(&accessory);
            }
        }
        return found;
    }
};

TEST_F(UpstreamEditsTest, TellerkastMakesAnUnplacedMeterCabinetAndFeedsTheDeviceFromIt) {
    plan().Accessories().pop_front(); // no meter cabinet in the project
    ASSERT_EQ(Upstream(1, 432, 0, L"Tellerkast"), 1);
    const std::vector<Accessory*> cabinets = MeterCabinets(plan());
    ASSERT_EQ(cabinets.size(), 1u);
    EXPECT_EQ(cabinets[0]->GetTypeName(), L"Tellerkast");
    EXPECT_EQ(cabinets[0]->GetKindId(), 534);
    // The feed is stored as the cabinet's id prefix, the id closed by an underscore, and not as
    // the chosen name.
    EXPECT_EQ(k2().ProtectionDevices().front().GetSwitchedBy(), cabinets[0]->GetIdPrefix());
    // Making the cabinet and linking the device to it count as one undo step together.
    EXPECT_EQ(Steps(), 1);
    // Chosen again, the cabinet is found by its name: no second one.
    ASSERT_EQ(Upstream(1, 432, 0, L"Tellerkast"), 1);
    EXPECT_EQ(MeterCabinets(plan()).size(), 1u);
}

TEST_F(UpstreamEditsTest, WithoutASituationPlanOneIsAddedForTheMeterCabinet) {
    // With no plan page left, the page has to be made before the cabinet can be put on it.
    view.SituatieSchemaPages.clear();
    ASSERT_EQ(Upstream(1, 432, 0, L"Tellerkast"), 1);
    ASSERT_EQ(view.SituatieSchemaPages.size(), 1u);
    ASSERT_EQ(MeterCabinets(view.SituatieSchemaPages.front()).size(), 1u);
}

TEST_F(UpstreamEditsTest, NoUpstreamTakesASurgeProtectorOffItsDesignAndDisconnectsAComponent) {
    CProtectObject& surge = Device(k1(), 14, 706, L"K1:SPD", L"13_");
    // The design place is filled in first, so that the reset to -1, -1 and an empty name can be
    // seen.
    surge.SetPageIndex(0);
    surge.SetDesignName(L"Kast", false);
    surge.SetDesignRow(1, false);
    surge.SetDesignColumn(2, false);
    ASSERT_EQ(Upstream(0, 706, 4, L""), 1);
    EXPECT_EQ(surge.GetDesignRow(), -1);
    EXPECT_EQ(surge.GetDesignColumn(), -1);
    EXPECT_EQ(surge.GetDesignName(), L"");

    // The same empty text clears the upstream text of this component.
    ASSERT_EQ(Upstream(0, 630, 0, L""), 1);
    EXPECT_EQ(k1().OtherComponents().front().GetSwitchedBy(), L"");
}

TEST_F(UpstreamEditsTest, AModuleIsLinkedToTheGatewayItIsGiven) {
    // Set by hand because Upstream() sets the box page, while a module is looked up through
    // kCurrentSelv.
    CurrentPageIndices[kCurrentSelv] = 0;
    view.SelectedType = 656;
    view.SelectedId = 1;
    std::wstring gateway = L"D1:1";
    ASSERT_EQ(view.OnSetUpstreamElement(gateway), 1);
    // A module keeps its gateway by name, unlike the id prefix a box device holds.
    EXPECT_EQ(ModuleAt(1).GetConnectedTo(), L"D1:1");
    EXPECT_EQ(Steps(), 1);
}

TEST_F(UpstreamEditsTest, FewerChannelsWorkOnTheFirstPartAndAreAskedFirst) {
    // Declined: nothing changes.
    notices.answers = {Answer::No};
    EXPECT_EQ(Channels(4, L"1"), -1);
    EXPECT_EQ(Parts().size(), 3u);
    EXPECT_EQ(Steps(), 0);

    notices.answers = {Answer::Yes};
    ASSERT_EQ(Channels(4, L"1"), 1) << "the third part";
    const std::vector<SELVElement*> parts = Parts();
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(parts[0]->GetId(), 44);
    EXPECT_EQ(parts[0]->GetChannelList(), L"44_");
    // Three modules are left, so the old index 4 no longer exists and the selection has to move.
    EXPECT_EQ(view.SelectedId, d1().FindModuleById(44)) << "the first part is selected";
    EXPECT_EQ(Steps(), 1);
    EXPECT_TRUE(view.MultiSelectionProcessing) << "back at rest";
    EXPECT_EQ(d1().Modules().size(), 3u) << "the gateway and the input module stay";
}

TEST_F(UpstreamEditsTest, MoreChannelsAddBarePartsThatAllCarryTheWholeList) {
    // Marks the first part, so the checks below would show a label or contact copied to the new
    // parts.
    ModuleAt(2).SetLabel(L"L", false);
    ModuleAt(2).SetExternalContact(L"C");
    ASSERT_EQ(Channels(2, L"5"), 1);
    const std::vector<SELVElement*> parts = Parts();
    ASSERT_EQ(parts.size(), 5u);
    // Going from three parts to five adds two whose ids are not known beforehand, so their
    // prefixes are read back. The list follows page order.
    const std::wstring list = L"44_45_46_" + parts[3]->GetIdPrefix() + parts[4]->GetIdPrefix();
    for (const SELVElement* part : parts) {
        EXPECT_EQ(part->GetChannelList(), list) << part->GetId();
    }
    for (const SELVElement* added : {parts[3], parts[4]}) {
        EXPECT_EQ(added->GetLabel(), L"");
        EXPECT_EQ(added->GetExternalContact(), L"");
        EXPECT_EQ(added->GetSwitchedBy(), L"");
        EXPECT_EQ(added->GetTypeName(), L"Schakelmodule");
    }
    EXPECT_EQ(Steps(), 1);
    // The same count again adds nothing; a count under one is refused.
    ASSERT_EQ(Channels(2, L"5"), 1);
    EXPECT_EQ(Parts().size(), 5u);
    EXPECT_EQ(Channels(2, L"0"), -1);
    EXPECT_EQ(Parts().size(), 5u);
}

} // namespace
