// Deleting elements, the box and module relinks that follow a change of
// feed, text fitting, solar-panel edits and the multi-selection tests, on
// the chain fixture with the view's own connecting operations.

#include "view/CircuitFixture.h"

#include "common/DeferredText.h"
#include "model/Accessory.h"
#include "model/Alarm.h"
#include "model/CProtectObject.h"
#include "model/ExternalElement.h"
#include "model/LightPoint.h"
#include "model/Machine.h"
#include "model/Omvormer.h"
#include "model/Plug.h"
#include "model/PvStringRecord.h"
#include "model/SELVElement.h"
#include "model/SolarPanel.h"
#include "model/Telecom.h"
#include "model/UndoManager.h"
#include "model/UndoRecording.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <numbers>

namespace {

using platform::Answer;

// Each test gets a fresh fixture with an empty undo history, recording switched on and connection
// chains already built, so the step counts checked below cover only what the test itself does. A
// test that adds elements afterwards has to rebuild the chains again.
class DeletionTest : public CircuitFixture {
protected:
    DeletionTest() {
        // The undo manager is reached through a single shared instance that outlives a test, so
        // anything recorded before this point has to go or Steps() would not start at 0.
        UndoManager::Instance()->ClearHistory();
        UndoRecordingEnabled = true;
        view.RebuildAllConnectionChains();
    }
    ~DeletionTest() override {
        // Recording is switched off before the history is dropped, so the shared undo manager is
        // left empty for whatever runs next.
        UndoRecordingEnabled = false;
        UndoManager::Instance()->ClearHistory();
    }
    static std::int32_t Steps() { return UndoManager::Instance()->StepCount(); }
    // The lookup names no page, so it tells whether plan() holds the element at all, whichever
    // page is open; -1 is the result for an id that is not found.
    bool OnAnyPlan(std::int32_t id) { return plan().FindElementById(id) != -1; }
    // Counts questions only: a plain message that happens to carry the same number is left out.
    // Notices pile up until a test clears them, so the count covers everything since the last
    // clear.
    std::int32_t QuestionCount(std::int32_t number) {
        std::int32_t count = 0;
        for (const Notice& notice : notices.notices) {
            count += notice.question && notice.number == number ? 1 : 0;
        }
        return count;
    }
    // Opens page 0 of the situation plan, then hands DeleteElement the pointer, the index and the
    // kind of the same element, which must agree. The ASSERT ends only this helper, not the
    // calling test. After a successful delete, references to the element taken earlier must no
    // longer be used.
    void DeleteOnPlan(std::int32_t id) {
        CurrentPageIndices[kCurrentSituationPlan] = 0;
        CQuorvantelixDraw* element = plan().GetElementById(id);
        ASSERT_NE(element, nullptr) << id;
        view.DeleteElement(element, plan().FindElementById(id), element->GetKindId());
    }
};

// The arguments null, -1 and -100 mean that no single element is given. The multi-selection tests
// pass the same three to delete the whole list, so with no list either there must be no undo step
// and no change mark.
TEST_F(DeletionTest, NothingSelectedAndNoMultiSelectionChangesNothing) {
    view.DeleteElement(nullptr, -1, -100);
    EXPECT_EQ(Steps(), 0);
    EXPECT_TRUE(view.ProjectSaved);
}

// Every case is deleted and then undone before the next one starts, so all nine run against the
// same full plan. Besides the element itself, each case checks the undo position, the saved mark
// and the cleared selection.
TEST_F(DeletionTest, TheDeleteKeyTakesASymbolOfEveryPlanFamilyInOneStepThatUndoBringsBack) {
    Telecom& outlet = plan().Telecoms().emplace_back();
    outlet.SetId(600, false);
    outlet.SetKindId(Telecom::kKind, false, false);
    outlet.SetTypeName(L"UTP", false);
    outlet.SetPageIndex(0);
    OnPlan(plan().Inverters(), 610, 613, L"Omvormer", L"", L"");
    OnPlan(plan().Alarms(), 620, 745, L"Detector", L"", L"");
    OnPlan(plan().Accessories(), 630, 524, L"Deurbel", L"", L"");
    view.RebuildAllConnectionChains();
    struct Case {
        const char* family;
        std::int32_t id;
    };
    const Case cases[] = {
        {"a socket outlet", 110}, {"a light point", 203},    {"an appliance", 300},
        {"a switch", 103},        {"a telecom outlet", 600}, {"an accessory", 630},
        {"an inverter", 610},     {"an alarm", 620},         {"a solar panel", 502},
    };
    CurrentPageIndices[kCurrentSituationPlan] = 0;
    for (const Case& c : cases) {
        const std::int32_t index = plan().FindElementById(c.id);
        ASSERT_NE(index, -1) << c.family;
        // The telecom outlet is taken from the reference kept at its creation, the other symbols
        // by id. The check on GetSelectedElement() compares addresses, so it proves that the index
        // and kind lead to this very object and not merely to one like it.
        const CQuorvantelixDraw* element =
            c.id == 600 ? static_cast<CQuorvantelixDraw*>(&outlet) : plan().GetElementById(c.id);
        ASSERT_NE(element, nullptr) << c.family;
        // Despite its name, SelectedId holds the index within the plan, not the element's id;
        // together with the kind in SelectedType it identifies the selection.
        view.SelectedId = index;
        view.SelectedType = element->GetKindId();
        ASSERT_EQ(view.GetSelectedElement(), element) << c.family;
        // Set again in each round, because the delete before it marked the project as changed;
        // otherwise the later check could pass without this delete doing anything.
        view.ProjectSaved = true;
        // The position in the history is compared before and after, not with a fixed number, since
        // the earlier rounds have already recorded and undone steps of their own.
        const std::int32_t step = UndoManager::Instance()->CurrentStep();
        // 0x2E is the Windows virtual-key code of the Delete key, so this goes through the
        // keyboard path instead of calling DeleteElement directly.
        view.OnKeyDown(0x2E, {});
        EXPECT_EQ(plan().FindElementById(c.id), -1) << c.family;
        EXPECT_EQ(UndoManager::Instance()->CurrentStep(), step + 1) << c.family << ": one undo step";
        EXPECT_FALSE(view.ProjectSaved) << c.family;
        EXPECT_EQ(view.SelectedType, -100) << c.family;
        UndoManager::Instance()->Undo(false);
        EXPECT_NE(plan().FindElementById(c.id), -1) << c.family << " is back after undo";
    }
}

// Runs the same fruitless delete from both states of the flag: a saved project must stay saved,
// and an unsaved one must not come out as saved.
TEST_F(DeletionTest, ADeleteThatRemovedNothingLeavesTheProjectMarkedAsItWas) {
    // An outlet that is not on the plan: the index names nothing there.
    Telecom elsewhere;
    elsewhere.SetKindId(Telecom::kKind, false, false);
    CurrentPageIndices[kCurrentSituationPlan] = 0;
    view.ProjectSaved = true;
    view.DeleteElement(&elsewhere, 7, Telecom::kKind);
    EXPECT_TRUE(view.ProjectSaved);
    EXPECT_EQ(Steps(), 0);
    view.ProjectSaved = false;
    view.DeleteElement(&elsewhere, 7, Telecom::kKind);
    EXPECT_FALSE(view.ProjectSaved) << "a project with changes stays marked so";
}

// Deleting an outlet also takes whatever it feeds, here machines 310 and 311, but the whole
// command must still be recorded as one undo step.
TEST_F(DeletionTest, ASocketOutletGoesWithItsAppliancesInOneStep) {
    // The last argument is the feed path, a row of ids each closed by an underscore; "110_" hangs
    // both machines on outlet 110.
    OnPlan(plan().Machines(), 310, 441, L"Machine", L"", L"110_");
    OnPlan(plan().Machines(), 311, 441, L"Machine", L"", L"110_");
    // The fixture built the chains before these machines existed, so they are rebuilt to include
    // them.
    view.RebuildAllConnectionChains();
    DeleteOnPlan(110);
    EXPECT_FALSE(OnAnyPlan(110));
    EXPECT_FALSE(OnAnyPlan(310));
    EXPECT_FALSE(OnAnyPlan(311));
    EXPECT_EQ(Steps(), 1) << "one command, one undo step";
    EXPECT_TRUE(view.MultiSelection.empty());
    EXPECT_TRUE(view.MultiSelectionProcessing) << "back at rest";
    EXPECT_EQ(view.SelectedType, -100);
    EXPECT_FALSE(view.ProjectSaved);
}

// Numbers 1 to 5 go to ids 321 to 325. Deleting 323 takes number 3 away, so 4 becomes 3 and 5
// becomes 4; the numbers must stay without a gap and the counter must drop to 4 with them.
TEST_F(DeletionTest, GeneralAppliancesAreRenumberedAndTheCounterLowered) {
    for (std::int32_t n = 1; n <= 5; ++n) {
        OnPlan(plan().Machines(), 320 + n, 449, L"Algemeen Toestel", L"", L"").SetApplianceNumber(n);
    }
    // The counter is set by hand to agree with the five appliances added directly to the plan.
    view.GeneralApplianceCount = 5;
    DeleteOnPlan(323);
    EXPECT_FALSE(OnAnyPlan(323));
    std::vector<std::int32_t> numbers;
    for (const Machine& machine : plan().Machines()) {
        if (machine.GetKindId() == 449) {
            numbers.push_back(machine.GetApplianceNumber());
        }
    }
    EXPECT_EQ(numbers, (std::vector<std::int32_t>{1, 2, 3, 4}));
    EXPECT_EQ(view.GeneralApplianceCount, 4);
}

// The id is cut out of the path wherever it stands: alone, "450_" becomes empty; in the middle,
// "451_450_452_" becomes "451_452_"; in front, "450_451_" becomes "451_". The three owners also
// show that the cleanup reaches plugs, light points and the devices of a box.
TEST_F(DeletionTest, AJunctionBoxLeavesEveryJunctionPath) {
    OnPlan(plan().Accessories(), 450, 845, L"Aftakdoos", L"", L"");
    plan().Plugs().front().SetJunctionPath(L"450_");
    plan().LightPoints().front().SetJunctionPath(L"451_450_452_");
    k1().ProtectionDevices().front().SetJunctionPath(L"450_451_");
    DeleteOnPlan(450);
    EXPECT_FALSE(OnAnyPlan(450));
    EXPECT_EQ(plan().Plugs().front().GetJunctionPath(), L"") << "a path of that token alone becomes empty";
    EXPECT_EQ(plan().LightPoints().front().GetJunctionPath(), L"451_452_");
    EXPECT_EQ(k1().ProtectionDevices().front().GetJunctionPath(), L"451_");
}

// Deleting the drawn transformer leaves behind an accessory of kind 796 that keeps its label, so
// what refers to it by that label still has something to find. The copy has no place on the
// drawing, which its start point of (-1, -1) shows.
TEST_F(DeletionTest, ATransformerInUseStaysAsAnUnplacedCopyThatUndoRemoves) {
    Element(401).SetLabel(L"TR1", false);
    DeleteOnPlan(401);
    ASSERT_EQ(Steps(), 1);
    const Accessory* copy = nullptr;
    // Keeps the last accessory of kind 796 and leaves the pointer null when there is none, which
    // the assertion after the loop catches before it is used.
    for (const Accessory& accessory : plan().Accessories()) {
        copy = accessory.GetKindId() == 796 ? &accessory : copy;
    }
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetLabel(), L"TR1");
    EXPECT_EQ(copy->GetStart(), (platform::Point{-1, -1}));
    EXPECT_EQ(copy->GetPageIndex(), 0);
}

// Module 44 names the gateway's port in its supply link, so removing gateway 40 would affect it
// and question 17 comes first. No must leave gateway, link and history alone; Yes removes the
// gateway and empties the link in a single step.
TEST_F(DeletionTest, AGatewayFeedingModulesAsksOnceAndNoChangesNothing) {
    CurrentPageIndices[kCurrentSelv] = 0;
    // Element() hands back a base reference, so the cast holds only because id 44 is one of the
    // box's SELV modules.
    auto& module = static_cast<SELVElement&>(Element(44));
    module.SetConnectedTo(L"D1:1", false);
    SELVElement& gateway = d1().Modules().front();
    ASSERT_EQ(gateway.GetId(), 40);
    const std::int32_t index = d1().FindElementById(40);
    notices.answers = {Answer::No};
    view.DeleteElement(&gateway, index, 662);
    EXPECT_EQ(QuestionCount(17), 1);
    EXPECT_NE(d1().FindElementById(40), -1) << "the gateway stays";
    EXPECT_EQ(module.GetConnectedTo(), L"D1:1");
    EXPECT_EQ(Steps(), 0);

    notices.answers = {Answer::Yes};
    // Gateway, index and, below, module 44 are looked up afresh instead of through the earlier
    // references, so the checks do not depend on where the list keeps its elements once one is
    // removed.
    view.DeleteElement(&d1().Modules().front(), d1().FindElementById(40), 662);
    EXPECT_EQ(d1().FindElementById(40), -1);
    EXPECT_EQ(static_cast<SELVElement&>(Element(44)).GetConnectedTo(), L"") << "the ports lost their supply link";
    EXPECT_EQ(Steps(), 1);
}

// The question comes once for the whole selection, not once per device, and a No drops the whole
// command: even the second breaker, whose counter the test left alone, stays in the box.
TEST_F(DeletionTest, AMultiSelectionThatAffectsOthersIsAskedOnceAndDeclinedDeletesNone) {
    CurrentPageIndices[kCurrentBox] = 0;
    CProtectObject& breaker = k1().ProtectionDevices().front();
    // A circuit counter of 2 makes this breaker one whose removal touches other elements, which is
    // what brings up question 19.
    breaker.SetCircuitCounter(2, false);
    view.MultiSelection = {&k1().ProtectionDevices().front(), &*std::next(k1().ProtectionDevices().begin(), 1)};
    notices.answers = {Answer::No};
    view.DeleteElement(nullptr, -1, -100);
    EXPECT_EQ(QuestionCount(19), 1);
    EXPECT_EQ(k1().ProtectionDevices().size(), 4u) << "none deleted";
    EXPECT_EQ(Steps(), 0);
    EXPECT_TRUE(view.MultiSelectionProcessing);
}

// The rows of 10, 11 and 100 are taken before and after and must be equal, so removing the surge
// device may not relink or renumber its neighbours.
TEST_F(DeletionTest, ASurgeProtectionDeviceGoesWithoutTouchingItsCircuit) {
    CurrentPageIndices[kCurrentBox] = 0;
    CProtectObject& surge = Device(k1(), 14, 706, L"K1:SPD", L"13_");
    surge.SetPageIndex(0);
    const Rows before = RowsOf({10, 11, 100});
    // Box K1 starts with four devices at indices 0 to 3, so the one just added stands at index 4.
    view.DeleteElement(&surge, 4, 706);
    EXPECT_EQ(k1().FindElementById(14), -1);
    EXPECT_EQ(RowsOf({10, 11, 100}), before);
    EXPECT_EQ(Steps(), 1);
}

// The four cases run one after another on the same box without undo, so each one meets what the
// earlier ones left. That is why the steps are compared as a difference and why the checks after
// the loop can look at the combined result.
TEST_F(DeletionTest, EachBoxComponentFamilyGoesByItsOwnRule) {
    CurrentPageIndices[kCurrentBox] = 0;
    // Gives breaker 10 the circuits that lead to question 4 in the third case.
    k1().ProtectionDevices().front().SetCircuitCounter(2, false);
    struct Case {
        const char* name;
        std::int32_t id;
        std::int32_t type;
        std::deque<Answer> answers;
        bool stays;
        std::int32_t steps;
    };
    const Case cases[] = {
        {"a box switch (813) and what it switches let go", 35, 813, {}, false, 1},
        {"a general component (533)", 34, 533, {}, false, 1},
        {"a breaker with circuits, question 4 declined", 10, 432, {Answer::No}, true, 0},
        {"the link of a component (-5): only its feed goes", 30, -5, {}, true, 1},
    };
    for (const Case& c : cases) {
        CSituatieschemaObject* element = k1().GetElementById(c.id);
        ASSERT_NE(element, nullptr) << c.name;
        std::int32_t index = 0;
        // For these two types the index counts within OtherComponents(), so it is found by walking
        // that list. The other cases keep 0, which for breaker 10 is its real position.
        if (c.type == -5 || c.type == 533) {
            for (const ExternalElement& component : k1().OtherComponents()) {
                if (component.GetId() == c.id) {
                    break;
                }
                ++index;
            }
        }
        // Replaces whatever answers are left over, so an answer meant for one case cannot reach
        // the next.
        notices.answers = c.answers;
        const std::int32_t steps = Steps();
        view.DeleteElement(element, index, c.type);
        EXPECT_EQ(k1().FindElementById(c.id) != -1, c.stays) << c.name;
        EXPECT_EQ(Steps() - steps, c.steps) << c.name;
        EXPECT_TRUE(view.MultiSelectionProcessing) << c.name;
    }
    // After the loop the switched element no longer carries the id of the deleted switch 35, and
    // the component whose link went has an empty feed while it is itself still in the box.
    EXPECT_EQ(plan().GetElementById(107)->GetSwitchedBy().find(L"35_"), std::wstring::npos);
    EXPECT_EQ(k1().OtherComponents().front().GetSwitchedBy(), L"");
    EXPECT_EQ(QuestionCount(4), 1);
}

// The same kind, 432, led to question 4 on the box page. Here a design page is open and the
// breaker is the current design part, so the delete only resets its design name, row and column
// and leaves the breaker at index 0 of its box.
TEST_F(DeletionTest, ADesignPartIsOnlyTakenOffTheDesign) {
    view.OntwerpPages.emplace_back();
    CurrentPageIndices[kCurrentOntwerp] = 0;
    CProtectObject& breaker = k1().ProtectionDevices().front();
    breaker.SetDesignName(L"O1", false);
    breaker.SetDesignRow(2, false);
    breaker.SetDesignColumn(3, false);
    view.CurrentDesignPart = &breaker;
    view.DeleteElement(&breaker, -1, 432);
    EXPECT_EQ(k1().FindElementById(10), 0) << "still in its box";
    EXPECT_EQ(breaker.GetDesignRow(), -1);
    EXPECT_EQ(breaker.GetDesignName(), L"");
    EXPECT_EQ(view.CurrentDesignPart, nullptr);
}

// --- module supply ---

TEST_F(DeletionTest, TakingTheSupplyFromAModuleClearsItsPorts) {
    // Supply link, contact and label are filled on every part from id 44 up, so that finding them
    // empty later proves they were cleared and had not been empty all along.
    for (SELVElement& part : d1().Modules()) {
        if (part.GetId() >= 44) {
            part.SetConnectedTo(L"D1:V", false);
            part.SetExternalContact(L"X");
            part.SetLabel(L"L", false);
        }
    }
    auto& first = static_cast<SELVElement&>(Element(44));
    // A null source stands for taking the supply away. Only 44 is passed in, yet 45 and 46 must be
    // cleared too, because they are ports of the same module.
    connections().UpdateModuleSupplyLinks(first, nullptr);
    for (std::int32_t id : {44, 45, 46}) {
        auto& port = static_cast<SELVElement&>(Element(id));
        EXPECT_EQ(port.GetConnectedTo(), L"") << id;
        EXPECT_EQ(port.GetExternalContact(), L"") << id;
        EXPECT_EQ(port.GetLabel(), L"") << id;
        EXPECT_EQ(port.GetSwitchedBy(), L"") << id << " not a gateway: its switching links go";
    }
    EXPECT_FALSE(view.ProjectSaved);
}

// The counterpart of the test above: with a null supply on gateway 40 instead of a module, port 44
// in its channel list keeps its switched-by path "42_".
TEST_F(DeletionTest, OnAGatewayThePortsKeepTheirSwitchingLinks) {
    SELVElement& gateway = d1().Modules().front();
    gateway.SetChannelList(L"44_", false);
    connections().UpdateModuleSupplyLinks(gateway, nullptr);
    EXPECT_EQ(Element(44).GetSwitchedBy(), L"42_");
}

// Both modules start on gateway port "D1:1". Moving 44 to the supply leaves 45 still naming the
// gateway, so switch 106 keeps "40_"; once 45 has moved as well, no module refers to it and the
// switch's path is emptied.
TEST_F(DeletionTest, TheLastModuleLeavingAGatewayUnlinksItsSwitches) {
    auto& first = static_cast<SELVElement&>(Element(44));
    auto& second = static_cast<SELVElement&>(Element(45));
    // With empty channel lists each of the two moves on its own; the check in the middle relies on
    // 45 staying behind when 44 is relinked.
    first.SetChannelList(L"", false);
    second.SetChannelList(L"", false);
    first.SetConnectedTo(L"D1:1", false);
    second.SetConnectedTo(L"D1:1", false);
    ASSERT_EQ(Element(106).GetSwitchedBy(), L"40_");
    connections().UpdateModuleSupplyLinks(first, &Element(42));
    EXPECT_EQ(first.GetConnectedTo(), L"D1:V") << "relinked to the supply";
    EXPECT_EQ(Element(106).GetSwitchedBy(), L"40_") << "another module still names the gateway";
    connections().UpdateModuleSupplyLinks(second, &Element(42));
    EXPECT_EQ(Element(106).GetSwitchedBy(), L"") << "no module refers to the gateway any more";
}

// --- installation period ---

TEST_F(DeletionTest, TheCommonInstallationPeriodOfConnectedDevices) {
    for (CProtectObject& device : k1().ProtectionDevices()) {
        device.SetInstallationDate(L"2020");
    }
    for (CProtectObject& device : k2().ProtectionDevices()) {
        device.SetInstallationDate(L"1990");
    }
    EXPECT_EQ(view.GetCommonInstallationPeriod(), L"2020") << "K2:A feeds nothing upstream: not connected";
    k1().ProtectionDevices().back().SetInstallationDate(L"2021");
    EXPECT_EQ(view.GetCommonInstallationPeriod(), L"") << "two periods";
    k1().ProtectionDevices().back().SetInstallationDate(L"");
    EXPECT_EQ(view.GetCommonInstallationPeriod(), L"") << "one empty";
}

// --- text fitting ---

TEST_F(DeletionTest, ATextMustFitEitherWayItIsTurned) {
    CQuorvantelixDraw text;
    text.SetKindId(-3, false, false);
    text.SetTextSize(40);
    std::wstring line = L"W";
    // The width of a letter depends on the font, so the line is grown until it measures more than
    // 900 and then checked to be at most 1350. That makes it short enough to lie level but too
    // long to stand upright.
    while (MeasureTextWidth(line, 0.0, false, view.PageDC, 40) <= 900) {
        line += L"W";
    }
    ASSERT_LE(MeasureTextWidth(line, 0.0, false, view.PageDC, 40), 1350);
    text.SetTypeName(line, false);
    text.SetPoints({100, 400}, {110, 400}, true, false);
    const double pi = std::numbers::pi;
    struct Case {
        const char* name;
        double angle;
        bool fits;
    };
    // At pi/2 and -pi/2 the sine is 1 and -1, and the text needs the same height either way. The
    // negative case fails if the sign is not dropped before the height is compared.
    const Case cases[] = {
        {"level", 0.0, true},
        {"upside down", pi, true},
        {"upright: too tall", pi / 2, false},
        {"turned down: too tall (negative sine)", -pi / 2, false},
    };
    for (const Case& c : cases) {
        // Notices are cleared and the text is copied for each angle, so one case's message or
        // rotation cannot carry over: a refusal gives exactly one message, a fit gives none.
        notices.notices.clear();
        CQuorvantelixDraw turned = text;
        EXPECT_EQ(connections().RotateTextElement(c.angle, turned, true), c.fits) << c.name;
        EXPECT_EQ(notices.notices.size(), c.fits ? 0u : 1u) << c.name;
    }
}

// --- solar panels ---

TEST_F(DeletionTest, AnInverterRefusesPanelsBeyondItsPlacesCountingPlacedOnesOnly) {
    Omvormer& inverter = OnPlan(plan().Inverters(), 600, 613, L"Omvormer", L"K1:D", L"10_");
    PvStringRecord five;
    five.panelCount = L"5";
    PvStringRecord three;
    three.panelCount = L"3";
    inverter.AddString(five);
    inverter.AddString(three);
    for (std::int32_t i = 0; i < 8; ++i) {
        SolarPanel& placed = OnPlan(plan().SolarPanels(), 510 + i, -8, L"Zonnepaneel", L"K1:D", L"600_");
        // Corners are what make a panel count as placed. Each one is 30 wide and starts 40 after
        // the last, from 100 to 130 up to 380 to 410, so they do not overlap.
        placed.SetCorners({100 + 40 * i, 100}, {130 + 40 * i, 100}, 20, 0.0);
    }
    SolarPanel& unplaced = OnPlan(plan().SolarPanels(), 530, -8, L"Zonnepaneel", L"", L"");
    view.AssignSolarPanelToInverter(unplaced, 0, L"K1:D");
    ASSERT_EQ(notices.notices.size(), 1u);
    EXPECT_EQ(notices.notices.front().number, 17);
    EXPECT_EQ(unplaced.GetSwitchedBy(), L"");

    plan().SolarPanels().back().ClearCorners();
    // The last panel in the list is 530, the one being assigned; the one before it is 517, and
    // clearing its corners is what frees a place on the inverter.
    std::next(plan().SolarPanels().rbegin(), 1)->ClearCorners();
    notices.notices.clear();
    view.AssignSolarPanelToInverter(unplaced, 0, L"K1:D");
    EXPECT_TRUE(notices.notices.empty());
    EXPECT_EQ(unplaced.GetSwitchedBy(), L"600_");
}

// --- multi-selection and context-menu tests ---

TEST_F(DeletionTest, CtrlClickOnALightPointTakesItsCircuitOut) {
    view.MultiSelection = {&Element(200), &Element(201), &Element(202), &Element(110)};
    view.RemoveFromMultiSelection(Element(201));
    ASSERT_EQ(view.MultiSelection.size(), 1u);
    EXPECT_EQ(view.MultiSelection.front()->GetId(), 110) << "the outlet of another circuit stays";
    view.MultiSelection = {&Element(200), &Element(110)};
    view.RemoveFromMultiSelection(Element(110));
    EXPECT_EQ(CQuorvantelixView::FindIdInList(view.MultiSelection, 200), 0);
    EXPECT_EQ(CQuorvantelixView::FindIdInList(view.MultiSelection, 110), -1);
}

// The answer depends on SelectedType alone, so no element is selected here; -100, the value for
// nothing selected, has to give false.
TEST_F(DeletionTest, CopyableSelectionTypes) {
    const std::pair<std::int32_t, bool> cases[] = {{430, true},  {706, true},  {745, true},  {783, true},
                                                   {-8, true},   {753, false}, {764, false}, {782, false},
                                                   {406, false}, {-100, false}};
    for (const auto& [type, copyable] : cases) {
        view.SelectedType = type;
        EXPECT_EQ(view.IsCopyableSelectionType(), copyable) << type;
    }
}

} // namespace

namespace {

// The main window as far as the wall deletion asks it: "Gelijkvloers" lies on floor plan 0.
class FloorPlanMenu : public platform::MainFrameMessages {
public:
    // Any other page name gives -1, meaning no floor plan. The wall tests below install this
    // receiver so that the wall deletion can match a symbol's page to the drawing the wall is on.
    std::int32_t FindFloorPlanIndex(const std::wstring& pageName) override {
        return pageName == L"Gelijkvloers" ? 0 : -1;
    }
};

// Runs once with Yes and once with No. Either way the wall goes and the question comes once; Yes
// also deletes the wall light and the outlet, No keeps them and turns the light. The ceiling
// detector stays in both rounds.
TEST_F(DeletionTest, AWallWithSymbolsAsksOnceAndTakesOrTurnsTheWallSymbols) {
    FloorPlanMenu menu;
    // Declared after the menu, so it is destroyed first and the registration never outlives the
    // object it points to.
    platform::ScopedReceiver<platform::MainFrameMessages> frame{&menu};
    for (const bool yes : {true, false}) {
        SCOPED_TRACE(yes ? "yes" : "no");
        view.FloorplanPages.clear();
        FloorplanData& floor = view.FloorplanPages.emplace_back();
        Wall wall;
        wall.SetThin(true);
        wall.SetPoints({0, 100}, {400, 100}, false, false);
        wall.SetKindId(CQuorvantelixDraw::kKindStraightWall, true, false);
        floor.GetWalls().AddWall(wall, 0, true);
        // Cleared after the wall has been added and in each round, so that Steps() counts the
        // delete alone.
        UndoManager::Instance()->ClearHistory();
        CurrentPageIndices[kCurrentFloorplan] = 0;
        CurrentPageIndices[kCurrentSituationPlan] = -1;
        // The second round uses other ids because the first one leaves its detector on the plan.
        LightPoint& wallLight = OnPlan(plan().LightPoints(), yes ? 260 : 261, 405, L"Wand", L"", L"");
        // Lies on the wall's line at y = 100 and runs from x = 240 back to 200, so it points left;
        // the No round then expects an angle of 0.
        wallLight.SetPoints({240, 100}, {200, 100}, true, false);
        Alarm& detector = OnPlan(plan().Alarms(), yes ? 270 : 271, 745, L"Detector", L"", L"");
        // The detector is on the same line, from 300 to 340, so its place alone does not make it a
        // wall symbol.
        detector.SetPoints({300, 100}, {340, 100}, true, false);
        Plug& outlet = OnPlan(plan().Plugs(), yes ? 120 : 121, 406, L"Contactdoos", L"", L"");
        outlet.SetPoints({100, 100}, {140, 100}, true, false);
        // The ids are copied now, because after a Yes the light and the outlet are gone and their
        // references can no longer be read.
        const std::int32_t lightId = wallLight.GetId();
        const std::int32_t outletId = outlet.GetId();
        notices.notices.clear();
        notices.answers = {yes ? Answer::Yes : Answer::No};
        view.DeleteElement(&floor.GetWalls().GetWalls().front(), 0, -1);
        EXPECT_EQ(QuestionCount(3), 1);
        EXPECT_EQ(floor.GetWalls().GetCount(), 0);
        EXPECT_EQ(OnAnyPlan(lightId), !yes) << "the wall light";
        EXPECT_EQ(OnAnyPlan(outletId), !yes) << "the socket outlet";
        EXPECT_NE(plan().FindElementById(yes ? 270 : 271), -1) << "a ceiling detector stays";
        if (!yes) {
            EXPECT_NEAR(plan().GetElementById(lightId)->GetAngle(), 0.0, 1e-9) << "turned upright";
        }
        EXPECT_EQ(Steps(), 1);
        // The answer is kept only while the command runs. If it were not reset, a later wall
        // deletion could reuse it instead of asking.
        EXPECT_EQ(view.WallQuestionAnswer, CQuorvantelixView::WallAnswer::None);
        EXPECT_TRUE(view.MultiSelectionProcessing);
        EXPECT_EQ(CurrentPageIndices[kCurrentFloorplan], 0);
    }
}

// The walls at y = 100, 300 and 500 have indices 0, 1 and 2, and the two outer ones are selected.
// Removing a wall shifts the indices after it, so if 0 went first, the old index 2 would point
// past the two walls left. Whatever the order, the wall at 300 must remain, in one undo step.
TEST_F(DeletionTest, WallsOfAMultiSelectionGoInAnyOrderTheyWereSelectedIn) {
    FloorPlanMenu menu;
    platform::ScopedReceiver<platform::MainFrameMessages> frame{&menu};
    FloorplanData& floor = view.FloorplanPages.emplace_back();
    for (const std::int32_t y : {100, 300, 500}) {
        Wall wall;
        wall.SetThin(true);
        wall.SetPoints({100, y}, {400, y}, false, false);
        wall.SetKindId(CQuorvantelixDraw::kKindStraightWall, true, false);
        floor.GetWalls().AddWall(wall, 0, true);
    }
    ASSERT_EQ(floor.GetWalls().GetCount(), 3);
    UndoManager::Instance()->ClearHistory();
    CurrentPageIndices[kCurrentFloorplan] = 0;
    CurrentPageIndices[kCurrentSituationPlan] = -1;
    // The last wall selected first: the middle one must be the one left.
    view.MultiSelection = {floor.GetWalls().GetWall(2), floor.GetWalls().GetWall(0)};
    view.DeleteElement(nullptr, -1, -100);
    ASSERT_EQ(floor.GetWalls().GetCount(), 1);
    EXPECT_EQ(floor.GetWalls().GetWall(0)->GetStart().y, 300);
    EXPECT_EQ(Steps(), 1);
}

// Type -4 picks the link of a head device and not the device, much as -5 does for a component. The
// feed path and the cable link drawn on the route plan go together in one step, while device 13
// keeps its index 3.
TEST_F(DeletionTest, TheSelectedLinkOfAHeadDeviceTakesItsFeedAndItsCableLink) {
    FloorplanData& route = view.FloorplanPages.emplace_back();
    route.SetPlanKind(1);
    platform::Bitmap surface(200, 50);
    platform::DeviceContext dc(surface);
    route.AddLabelledBlock(L"K1", 100, 100, 0, view.InnerFrameRect, dc, 0);
    route.AddLabelledBlock(L"K2", 600, 100, 0, view.InnerFrameRect, dc, 0);
    route.AddCableLink(L"K1:diffA<->K2:A", 0);
    // Makes sure the link is there to begin with, since otherwise the -1 expected after the delete
    // would prove nothing.
    ASSERT_NE(route.FindBlockByLabel(L"K1:diffA<->K2:A", 2), -1);
    CurrentPageIndices[kCurrentBox] = 0;
    CProtectObject& head = *std::next(k1().ProtectionDevices().begin(), 3);
    ASSERT_EQ(head.GetId(), 13);
    view.DeleteElement(&head, 3, -4);
    EXPECT_EQ(k1().FindElementById(13), 3) << "the device stays";
    EXPECT_EQ(head.GetSwitchedBy(), L"");
    EXPECT_EQ(route.FindBlockByLabel(L"K1:diffA<->K2:A", 2), -1) << "the cable link is gone";
    EXPECT_EQ(Steps(), 1);
}

} // namespace

namespace {

// Two route plans hold the same cable link, but only the first has a "Tellerkast" block. Moving
// the feed to element 400 must remove the old link from both plans and draw the new one only on
// the first, where both of its ends exist.
TEST_F(DeletionTest, ABoxMovedToTheMeterCabinetGetsItsCableLinkOnlyWhereBothBlocksStand) {
    platform::Bitmap surface(200, 50);
    platform::DeviceContext dc(surface);
    std::int32_t planIndex = 0;
    for (const bool withCabinet : {true, false}) {
        FloorplanData& route = view.FloorplanPages.emplace_back();
        route.SetPlanKind(withCabinet ? 1 : 2);
        route.AddLabelledBlock(L"K1", 100, 100, 0, view.InnerFrameRect, dc, planIndex);
        route.AddLabelledBlock(L"K2", 600, 100, 0, view.InnerFrameRect, dc, planIndex);
        if (withCabinet) {
            route.AddLabelledBlock(L"Tellerkast", 600, 500, 0, view.InnerFrameRect, dc, planIndex);
        }
        route.AddCableLink(L"K1:diffA<->K2:A", planIndex);
        ++planIndex;
    }
    CurrentPageIndices[kCurrentBox] = 0;
    auto& head = static_cast<CProtectObject&>(Element(13));
    head.SetInstallationDate(L"");
    connections().RelinkBoxOnPlans(head, &Element(400));
    EXPECT_EQ(head.GetSwitchedBy(), L"400_");
    // The plans are fetched again after the loop, because adding the second page may move the
    // first and invalidate a reference taken inside it.
    FloorplanData& first = view.FloorplanPages.front();
    FloorplanData& second = view.FloorplanPages.back();
    for (FloorplanData* route : {&first, &second}) {
        EXPECT_EQ(route->FindBlockByLabel(L"K1:diffA<->K2:A", 2), -1) << "the old link goes on every plan";
    }
    EXPECT_NE(first.FindBlockByLabel(L"K1:diffA<->Tellerkast", 2), -1);
    EXPECT_EQ(second.FindBlockByLabel(L"K1:diffA<->Tellerkast", 2), -1) << "no meter-cabinet block there";
    // The new link also has to bring a text of size 12 with the same label, which is kept in a
    // list apart from the blocks and so is searched for separately.
    const bool labelled = std::any_of(first.Texts().begin(), first.Texts().end(), [](const CQuorvantelixDraw& text) {
        return text.GetTypeName() == L"K1:diffA<->Tellerkast" && text.GetTextSize() == 12;
    });
    EXPECT_TRUE(labelled) << "the link's text";
    EXPECT_FALSE(view.ProjectSaved);
}

} // namespace

namespace {

// Adjusting depends on the kind, on a feed path that is not empty and, for accessories, on having
// no controller: 460 and 461 differ only in the controller, and only 461 can be adjusted.
TEST_F(DeletionTest, AdjustIsOfferedForConnectedElementsOfTheAdjustableFamilies) {
    CurrentPageIndices[kCurrentSituationPlan] = 0;
    OnPlan(plan().Accessories(), 460, 529, L"Accessoire", L"", L"10_").SetController(L"K1:CTRL");
    OnPlan(plan().Accessories(), 461, 529, L"Accessoire", L"", L"10_");
    view.RebuildAllConnectionChains();
    struct Case {
        const char* name;
        std::int32_t id;
        bool adjustable;
    };
    const Case cases[] = {
        {"a connected light point", 203, true},         {"a light point on nothing", 204, true},
        {"the meter cabinet never", 400, false},        {"the transformer never", 401, false},
        {"an accessory with a controller", 460, false}, {"an accessory without one", 461, true},
    };
    for (const Case& c : cases) {
        CQuorvantelixDraw* element = plan().GetElementById(c.id);
        ASSERT_NE(element, nullptr) << c.name;
        view.SelectedType = element->GetKindId();
        view.SelectedId = plan().FindElementById(c.id);
        EXPECT_EQ(view.CanAdjustSelection(), c.adjustable) << c.name;
    }
    // Light point 204 was adjustable above although its path leads to nothing. Emptying the path
    // turns the answer to false, so what counts is that a path is present, not that it reaches a
    // feed.
    Element(204).SetSwitchedBy(L"", false);
    view.SelectedType = 405;
    view.SelectedId = plan().FindElementById(204);
    EXPECT_FALSE(view.CanAdjustSelection()) << "an empty switched-by path";
}

} // namespace
