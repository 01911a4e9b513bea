/*
 * Runs the view's edit commands on a small fixture project and checks four things they leave
 * behind: the model's values, the ProjectSaved flag, the number of undo steps and the notices
 * shown. ElementEditsTest switches undo recording on and makes the view the receiver of view
 * messages, so an edit passes from the command through the elements into the UndoManager.
 * RecordedEditsTest puts recorded connection calls behind the view, and FavoriteCommandTest adds a
 * settings file and scripted dialogs. Recording, history and current page are shared global state:
 * test set-up must go through Quietly or PlugIn, or its changes could end up as undo steps that
 * the counts don't expect.
 */
#include "favourites/Favorites.h"
#include "view/ChainFixture.h"
#include "view/RecordingConnections.h"

#include "common/DeferredText.h"
#include "common/QuestionDlg.h"
#include "model/LightPoint.h"
#include "model/Machine.h"
#include "model/Omvormer.h"
#include "model/Plug.h"
#include "model/PvStringRecord.h"
#include "model/SolarPanel.h"
#include "model/Telecom.h"
#include "model/UndoManager.h"
#include "model/UndoRecording.h"
#include "model/Wall.h"
#include "platform/TextFile.h"
#include "platform/WindowMessages.h"
#include "project/ProjectData.h"
#include "project/UserNotices.h"
#include "settings/Config.h"
#include "settings/ConfigFile.h"
#include "settings/SelectDlg.h"
#include "support/ScriptedUi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>

namespace {

// The chain fixture with undo recording on and the view receiving the
// messages the elements send (undo snapshots, outlet repositioning).
class ElementEditsTest : public ChainFixture {
protected:
    // The history is cleared before recording goes on, so Steps() counts from zero in each test.
    // The situation plan is the current page unless a test calls ClearCurrentPageIndices and picks
    // another.
    ElementEditsTest() {
        UndoManager::Instance()->ClearHistory();
        UndoRecordingEnabled = true;
        view.FrameRect = {0, 0, 1430, 830};
        CurrentPageIndices[kCurrentSituationPlan] = 0;
    }
    // Recording goes off first, so nothing torn down after this body can add to the history that
    // has just been cleared. Both are global and would otherwise carry over into the next test.
    ~ElementEditsTest() override {
        UndoRecordingEnabled = false;
        UndoManager::Instance()->ClearHistory();
    }

    std::int32_t Steps() { return UndoManager::Instance()->StepCount(); }
    // Fixture changes made with recording off: they belong to no edit.
    template <typename Change> void Quietly(Change change) {
        // Recording is on afterwards whatever it was before, so a Quietly inside another Quietly
        // would switch it on for the rest of the outer change. PlugIn restores the earlier value
        // instead and can be called from either state.
        UndoRecordingEnabled = false;
        change();
        UndoRecordingEnabled = true;
    }
    // Lays the outlet level and 40 wide: x 400 and y 300 give the points (400,300) and (440,300).
    void PlaceOutlet(std::int32_t x, std::int32_t y) {
        Quietly([&] { Outlet().SetPoints({x, y}, {x + 40, y}, true, false); });
    }
    // The situation plan's page file as it would be saved now.
    std::string PageFile() {
        // Comparing whole page files catches a difference in whatever the page saves, not only in
        // the fields a test thinks of. A file that can't be read gives an empty string, and two of
        // those would compare equal, so a failed save is reported here.
        EXPECT_TRUE(plan().Save());
        return platform::ReadFileBytes(plan().GetFilePath()).value_or("");
    }
    // Sets the selection directly, without a click. The type has to be the element's present kind,
    // and the index is its place in its own list, not its id.
    void Select(std::int32_t type, std::int32_t index) {
        view.SelectedType = type;
        view.SelectedId = index;
    }
    Plug& Outlet() { return plan().Plugs().front(); }
    LightPoint& Light(std::size_t n) {
        // Walks the list from its start, so n must be below the number of light points.
        return *std::next(plan().LightPoints().begin(), static_cast<std::ptrdiff_t>(n));
    }
    // An appliance plugged into outlet 100, laid on it.
    Machine& PlugIn(const std::wstring& type, std::int32_t id) {
        // Tests keep the returned reference while they plug in further appliances, so this counts
        // on the Machines container leaving its elements in place as it grows. The kind is derived
        // from the type name before the appliance is laid on the outlet.
        const bool recording = UndoRecordingEnabled;
        UndoRecordingEnabled = false;
        Machine& appliance = Set(plan().Machines().emplace_back(), id, 441, type, L"K1:A1", L"100_");
        appliance.UpdateKindFromType();
        appliance.SetPageIndex(0);
        appliance.Reposition(&Outlet(), view.FrameRect);
        UndoRecordingEnabled = recording;
        return appliance;
    }
    std::int32_t OnOutlet(const std::wstring& type) {
        std::int32_t n = 0;
        for (const Machine& appliance : plan().Machines()) {
            // The comparison adds 1 for a match and 0 otherwise. An appliance of the right type on
            // another outlet doesn't count.
            n += appliance.IsPluggedInto(&Outlet()) && appliance.GetTypeName() == type;
        }
        return n;
    }

    // Members are destroyed in reverse order, so the receiver goes first and the view gets no more
    // messages by the time the scripted user interface and the notice recorder disappear.
    NoticeRecorder notices;
    testing_support::ScriptedUi ui;
    platform::ScopedReceiver<platform::ViewMessages> receiver{&view};
};

// The rows build on each other, each toggle starting from the kind the previous one left. The way
// back needn't be the way out: code 3 turns 439 into 437, but a second code 3 gives 436, and code
// 2 then returns to 406.
TEST_F(ElementEditsTest, SocketFlagsMoveTheKindAlongTheTableAndOneUndoPutsItBack) {
    Plug& outlet = Outlet();
    Quietly([&] {
        outlet.SetPoints({400, 300}, {440, 300}, true, false);
        outlet.SetEarthed(true);
        outlet.SetTouchProtection(true);
    });
    Select(406, 0);
    const std::string before = PageFile();
    struct Case {
        std::int32_t code;
        std::int32_t kind;
    };
    // From 406 (earthed, touch-protected): each code toggles one flag.
    const Case cases[] = {{0, 433}, {0, 406}, {2, 436}, {1, 439}, {3, 437}, {0, 437}, {3, 436}, {2, 406}, {9, 406}};
    std::int32_t steps = 0;
    for (const Case& c : cases) {
        // Set again for each row, so every call has to clear the flag itself. The unknown code 9
        // clears it too, although it changes no kind and adds no step.
        view.ProjectSaved = true;
        EXPECT_EQ(view.OnTogglePlugFlag(c.code), 0);
        EXPECT_EQ(outlet.GetKindId(), c.kind) << c.code;
        EXPECT_EQ(view.SelectedType, c.kind) << c.code;
        EXPECT_FALSE(view.ProjectSaved) << c.code;
        steps += c.code != 9;
        // This table reaches eight steps, so the limit of ten only starts to matter when three
        // more toggles are added.
        EXPECT_EQ(Steps(), std::min(steps, 10)) << c.code;
        if (c.code == 3) {
            // Code 3 leaves the outlet earthed and touch-protected in both directions, even after
            // the code 0 in between that kept the kind at 437.
            EXPECT_TRUE(outlet.IsEarthed() && outlet.HasTouchProtection());
        }
    }
    // The flag change of the first toggle undone on its own.
    UndoManager::Instance()->ClearHistory();
    const std::string start = PageFile();
    view.OnTogglePlugFlag(0);
    // Shows that the toggle reaches the saved page. Without this the comparison after the undo
    // would also hold for a toggle that did nothing.
    EXPECT_NE(PageFile(), start);
    UndoManager::Instance()->Undo(false);
    EXPECT_EQ(PageFile(), start);
    // The toggles of the table end at the flags they began with, so the page equals the one saved
    // before the loop as well.
    EXPECT_EQ(before, start);
}

TEST_F(ElementEditsTest, SocketAttributesRefusalsAndOutletTypes) {
    Plug& outlet = Outlet();
    PlaceOutlet(400, 300);
    Select(406, 0);
    std::wstring empty;
    view.ProjectSaved = true;
    // An empty mounting height is refused with message 12, yet the result is 1, the same as for an
    // accepted edit. A caller can tell the two apart by the notice, the undo steps or
    // ProjectSaved, not by the result.
    EXPECT_EQ(view.OnSetPlugAttribute(2, empty), 1);
    EXPECT_EQ(notices.notices, (std::vector<Notice>{{L"", 12, false, L"", false}}));
    EXPECT_EQ(Steps(), 0);
    EXPECT_TRUE(view.ProjectSaved) << "a refused edit changes nothing";

    // Both kinds of control are put on first, so that the check after the type change proves that
    // becoming a junction box takes them off.
    Quietly([&] {
        outlet.SetWirelessControl(true, false, false);
        outlet.SetDetectionControl(true, false, false);
    });
    std::wstring junction = L"Verbindingsdoos";
    EXPECT_EQ(view.OnSetPlugAttribute(4, junction), 1);
    EXPECT_EQ(outlet.GetKindId(), 475);
    EXPECT_FALSE(outlet.HasControlFlag());
    EXPECT_EQ(view.SelectedType, 475);
    EXPECT_FALSE(view.ProjectSaved);

    // The height is moved away from its default here, so that code 3 below visibly resets it from
    // 110 cm to Standaard.
    std::wstring height = L"110 cm";
    EXPECT_EQ(view.OnSetPlugAttribute(2, height), 1);
    EXPECT_EQ(outlet.GetMountingHeight(), L"110 cm");
    std::wstring unused;
    // Code 3 doesn't use the text. It leaves the outlet in the distribution box, with standard
    // height and flush mounting.
    EXPECT_EQ(view.OnSetPlugAttribute(3, unused), 1);
    EXPECT_EQ(outlet.GetMountingHeight(), L"Standaard");
    EXPECT_EQ(outlet.GetMounting(), L"Inbouw");
    EXPECT_TRUE(outlet.IsInDistributionBox());
}

TEST_F(ElementEditsTest, SocketCountMovesALevelOutletThatSticksOutDownAndTheAppliancesFollow) {
    // The outlet lies close to the top edge, so that a long row of sockets doesn't fit above it.
    PlaceOutlet(400, 40);
    Machine& appliance = PlugIn(L"Koelkast", 900);
    const platform::Point applianceBefore = appliance.GetStart();
    Select(406, 0);
    const std::string before = PageFile();
    view.ProjectSaved = true;
    std::wstring unused;
    // The negative code carries the number of sockets: -8 asks for eight. The text plays no part.
    EXPECT_EQ(view.OnSetPlugAttribute(-8, unused), 1);
    EXPECT_EQ(Outlet().GetSocketCount(), 8);
    EXPECT_EQ(Outlet().GetAngle(), 0.0) << "still level";
    EXPECT_GT(Outlet().GetStart().y, 40);
    EXPECT_EQ(Outlet().GetEnd().y, Outlet().GetStart().y) << "both points went down together";
    EXPECT_NE(appliance.GetStart(), applianceBefore) << "the appliance follows its outlet";
    EXPECT_FALSE(view.ProjectSaved);
    // The count, the move of the outlet and the move of its appliance belong together in one step.
    // The single undo below has to bring all of them back, which the page comparison checks.
    EXPECT_EQ(Steps(), 1);
    UndoManager::Instance()->Undo(false);
    EXPECT_EQ(PageFile(), before);
}

TEST_F(ElementEditsTest, TelecomFieldsAreOneStepEachAndUndoRestoresThePage) {
    // The outlet is filled in with recording off, so its creation isn't a step and the three undos
    // at the end stop at a page that still has it.
    Telecom& outlet = plan().Telecoms().emplace_back();
    Quietly([&] {
        outlet.SetId(600, false);
        outlet.SetKindId(521, false, false);
        outlet.SetTypeName(L"RJ45", false);
        outlet.SetPageIndex(0);
        outlet.SetPoints({500, 400}, {520, 400}, true, false);
    });
    Select(521, 0);
    const std::string before = PageFile();
    struct Case {
        std::int32_t code;
        const wchar_t* text;
    };
    // Codes 0, 1 and 2 set the type, the mounting height and the label. Code 7 is unknown, but it
    // still returns 1 and clears ProjectSaved, so only the step count shows that it recorded
    // nothing.
    for (const Case c : {Case{0, L"Coax"}, Case{1, L"110 cm"}, Case{2, L"T1"}, Case{7, L"x"}}) {
        std::wstring text = c.text;
        view.ProjectSaved = true;
        EXPECT_EQ(view.OnSetTelecomAttribute(c.code, text), 1) << c.code;
        EXPECT_FALSE(view.ProjectSaved) << c.code;
    }
    EXPECT_EQ(outlet.GetTypeName(), L"Coax");
    EXPECT_EQ(outlet.GetMountingHeight(), L"110 cm");
    EXPECT_EQ(outlet.GetLabel(), L"T1");
    EXPECT_EQ(Steps(), 3) << "an unknown code records nothing";
    // One undo for each of the three recorded fields, from the label back to the type. The page is
    // compared only after the last one.
    for (std::int32_t i = 0; i < 3; ++i) {
        UndoManager::Instance()->Undo(false);
    }
    EXPECT_EQ(PageFile(), before);
}

TEST_F(ElementEditsTest, UsbOutletTakesEveryApplianceOffAndKeepsItsSelection) {
    PlaceOutlet(400, 300);
    PlugIn(L"Koelkast", 900);
    PlugIn(L"Motor", 901);
    Select(406, 0);
    // Both appliances must be on the outlet at the start, otherwise the zero after the edit would
    // prove nothing.
    ASSERT_EQ(OnOutlet(L"Koelkast") + OnOutlet(L"Motor"), 2);
    std::wstring usb = L"USB";
    EXPECT_EQ(view.OnSetPlugAttribute(4, usb), 1);
    EXPECT_EQ(Outlet().GetKindId(), 523);
    EXPECT_EQ(OnOutlet(L"Koelkast") + OnOutlet(L"Motor"), 0);
    // The edit changes the outlet's kind from 406 to 523. The selected type has to follow it while
    // the index stays, or the selection would no longer name this outlet.
    EXPECT_EQ(view.SelectedType, 523);
    EXPECT_EQ(view.SelectedId, 0);
    // Changing the type and taking off both appliances make a single step, so one undo is enough
    // for the user.
    EXPECT_EQ(Steps(), 1);
}

TEST_F(ElementEditsTest, ApplianceCountAddsRemovesAndRefuses) {
    PlaceOutlet(400, 300);
    Select(406, 0);
    // Seven general appliances count as numbered already, so the three new ones get 8, 9 and 10.
    view.GeneralApplianceCount = 7;
    const std::string before = PageFile();
    std::wstring general = L"Algemeen Toestel";
    // The number is the total wanted on the outlet, not the number to add: 3 on an empty outlet
    // adds three, and 2 further down removes one.
    EXPECT_EQ(view.OnSetPlugApplianceCount(3, general), 1);
    ASSERT_EQ(OnOutlet(general), 3);
    std::vector<std::int32_t> numbers;
    for (const Machine& m : plan().Machines()) {
        if (m.IsPluggedInto(&Outlet())) {
            numbers.push_back(m.GetApplianceNumber());
        }
    }
    // Sorted because the test is about which numbers are handed out, not about the order of the
    // appliances in the list.
    std::sort(numbers.begin(), numbers.end());
    EXPECT_EQ(numbers, (std::vector<std::int32_t>{8, 9, 10}));
    EXPECT_EQ(Steps(), 1) << "every appliance of the call in one step";
    UndoManager::Instance()->Undo(false);
    EXPECT_EQ(OnOutlet(general), 0);
    EXPECT_EQ(PageFile(), before);

    UndoManager::Instance()->Redo();
    ASSERT_EQ(OnOutlet(general), 3);
    // Asking for two removes the first one, numbered 8: the others become 8 and 9.
    EXPECT_EQ(view.OnSetPlugApplianceCount(2, general), 1);
    numbers.clear();
    for (const Machine& m : plan().Machines()) {
        if (m.IsPluggedInto(&Outlet())) {
            numbers.push_back(m.GetApplianceNumber());
        }
    }
    std::sort(numbers.begin(), numbers.end());
    EXPECT_EQ(numbers, (std::vector<std::int32_t>{8, 9}));
    // The running count drops from 10 to 9 with the removal, so numbering can go on without a gap.
    EXPECT_EQ(view.GeneralApplianceCount, 9);

    // The present number adds and removes nothing.
    const std::size_t machines = plan().Machines().size();
    EXPECT_EQ(view.OnSetPlugApplianceCount(2, general), 1);
    EXPECT_EQ(plan().Machines().size(), machines);

    // Eleven in all is refused with message 12; nothing changes, no step.
    std::wstring fridge = L"Koelkast";
    // Eight motors join the two general appliances and fill the outlet with ten, so a single
    // refrigerator would be the eleventh.
    for (std::int32_t i = 0; i < 8; ++i) {
        PlugIn(L"Motor", 950 + i);
    }
    const std::int32_t steps = Steps();
    notices.Clear();
    // The refusal returns 1 like the accepted calls. The notice, the unchanged step count and the
    // missing refrigerator are what show it.
    EXPECT_EQ(view.OnSetPlugApplianceCount(1, fridge), 1);
    EXPECT_EQ(notices.notices, (std::vector<Notice>{{L"CQuorvantelixView", 12, false, L"", false}}));
    EXPECT_EQ(OnOutlet(fridge), 0);
    EXPECT_EQ(Steps(), steps);
}

TEST_F(ElementEditsTest, ApplianceTypeChangesRenumberTheGeneralAppliances) {
    PlaceOutlet(400, 300);
    Machine& a = PlugIn(L"Algemeen Toestel", 900);
    Machine& b = PlugIn(L"Algemeen Toestel", 901);
    a.SetApplianceNumber(1);
    b.SetApplianceNumber(2);
    view.GeneralApplianceCount = 2;
    // The later calls don't select again, so they depend on the view keeping the selection on this
    // appliance while its type and kind change.
    Select(449, plan().FindMachineById(900));
    std::wstring motor = L"Motor";
    EXPECT_EQ(view.OnSetApplianceAttribute(1, motor), 1);
    // A motor has no number, which is stored as -1. Releasing number 1 moves the other general
    // appliance from 2 to 1 and leaves a count of 1, so the appliance gets 2 when it turns general
    // again.
    EXPECT_EQ(a.GetApplianceNumber(), -1);
    EXPECT_EQ(b.GetApplianceNumber(), 1);
    EXPECT_EQ(view.GeneralApplianceCount, 1);
    std::wstring general = L"Algemeen Toestel";
    EXPECT_EQ(view.OnSetApplianceAttribute(1, general), 1);
    EXPECT_EQ(a.GetApplianceNumber(), 2);
    // Set again to the same type: the old number is released first, a new one given.
    EXPECT_EQ(view.OnSetApplianceAttribute(1, general), 1);
    // If the old number weren't released first, the count of 2 would lead to number 3 here.
    EXPECT_EQ(a.GetApplianceNumber(), 2);
    EXPECT_EQ(view.GeneralApplianceCount, 2);
    EXPECT_EQ(Steps(), 3);
}

TEST_F(ElementEditsTest, MirrorIsRefusedSilentlyOutsideTheDrawingArea) {
    // Moves the light point with recording off, so neither position adds a step. The element is 20
    // wide: 400 lies well inside the frame, whereas 1390 ends at 1410, close to the right edge at
    // 1430.
    auto place = [&](std::int32_t x) { Quietly([&] { Light(0).SetPoints({x, 300}, {x + 20, 300}, true, false); }); };
    place(400);
    Select(405, 0);
    view.ProjectSaved = true;
    EXPECT_EQ(view.OnToggleMirror(), 0);
    EXPECT_TRUE(Light(0).IsMirrored());
    EXPECT_FALSE(view.ProjectSaved);
    EXPECT_EQ(Steps(), 1);
    UndoManager::Instance()->Undo(false);
    EXPECT_FALSE(Light(0).IsMirrored());

    place(1390);
    view.ProjectSaved = true;
    // The refusal shows in the result, -1 instead of 0. No notice is given, and the saved flag and
    // the mirroring stay as they were.
    EXPECT_EQ(view.OnToggleMirror(), -1);
    EXPECT_FALSE(Light(0).IsMirrored());
    EXPECT_TRUE(view.ProjectSaved);
    EXPECT_TRUE(notices.notices.empty());
    // The earlier mirroring has been undone, which puts the position before the first step at -1.
    // A step left by the refused trial would have moved it.
    EXPECT_EQ(UndoManager::Instance()->CurrentStep(), -1) << "the refused trial leaves no step";
}

TEST_F(ElementEditsTest, JunctionBoxTokensAreAppendedEachTime) {
    Accessory& box = plan().Accessories().emplace_back();
    // The command looks the box up by its label AFT1, but the light point stores the box's id,
    // 410.
    Set(box, 410, 845, L"Aftakdoos", L"", L"").SetLabel(L"AFT1", false);
    box.SetPageIndex(0);
    Select(405, 0);
    view.ProjectSaved = true;
    EXPECT_EQ(view.OnAddJunctionBox(200, L"AFT1"), 0);
    EXPECT_EQ(view.OnAddJunctionBox(200, L"AFT1"), 0);
    // Each call adds the id and an underscore without looking for an earlier entry, so naming the
    // same box twice gives it twice and makes two steps.
    EXPECT_EQ(Light(0).GetJunctionPath(), L"410_410_");
    EXPECT_FALSE(view.ProjectSaved);
    EXPECT_EQ(Steps(), 2);
    // An unknown label also returns 0, so the result doesn't tell whether a box was found. The
    // path and the step count do.
    EXPECT_EQ(view.OnAddJunctionBox(200, L"AFT9"), 0) << "no junction box of that label";
    EXPECT_EQ(Light(0).GetJunctionPath(), L"410_410_");
    EXPECT_EQ(Steps(), 2);
}

TEST_F(ElementEditsTest, LightPointCodes) {
    Accessory& box = plan().Accessories().emplace_back();
    Set(box, 410, 845, L"Aftakdoos", L"", L"").SetLabel(L"AFT1", false);
    box.SetPageIndex(0);
    Select(405, 0);
    struct Case {
        std::int32_t code;
        const wchar_t* text;
        std::vector<platform::Answer> answers;
        std::int32_t result;
        std::int32_t stepsAdded;
        std::int32_t questions;
        std::int32_t messages;
    };
    using platform::Answer;
    // The rows run in order on the same light point and the checks after the loop look at their
    // joint outcome, so their order matters. Code 0 sets the tube count and refuses both 0 and an
    // empty text with a message. Code -8 comes twice to pass through both of its kinds.
    const Case cases[] = {
        {0, L"0", {}, 1, 0, 0, 1},
        {0, L"", {}, 1, 0, 0, 1},
        {0, L"3", {}, 1, 1, 0, 0},
        {-1, L"", {}, 1, 1, 0, 0},
        {-8, L"", {}, 1, 1, 0, 0},
        {-8, L"", {}, 1, 1, 0, 0},
        {-6, L"L1", {Answer::No}, 1, 1, 1, 0},
        {-9, L"AFT1", {Answer::Yes}, 1, 1, 1, 0},
    };
    for (const Case& c : cases) {
        notices.Clear();
        ui.shown.clear();
        // The answers are replaced for each row, so one that was left unused can't answer the
        // question of a later row.
        ui.answers.assign(c.answers.begin(), c.answers.end());
        const std::int32_t steps = Steps();
        view.ProjectSaved = true;
        EXPECT_EQ(view.OnEditLightPointChain(c.code, c.text), c.result) << c.code << " " << c.text;
        EXPECT_EQ(Steps() - steps, c.stepsAdded) << c.code << " " << c.text;
        // The project stays marked as saved exactly when the row added no step, which is the case
        // for the two refused tube counts.
        EXPECT_EQ(view.ProjectSaved, c.stepsAdded == 0) << c.code;
        std::int32_t questions = 0;
        for (const auto& shown : ui.shown) {
            // Only entries marked as questions count, each adding 1.
            questions += shown.question;
        }
        EXPECT_EQ(questions, c.questions) << c.code;
        EXPECT_EQ(static_cast<std::int32_t>(notices.notices.size()), c.messages) << c.code;
        // The multiple selection must be empty after the edit, even when Yes has extended it to
        // the circuit's other light points.
        EXPECT_TRUE(view.MultiSelection.empty()) << c.code;
    }
    EXPECT_EQ(Light(0).GetTubeCount(), 3);
    EXPECT_TRUE(Light(0).IsWaterproof());
    EXPECT_EQ(Light(0).GetKindId(), 422) << "421 first, then 422";
    EXPECT_EQ(Light(0).GetLabel(), L"L1");
    EXPECT_EQ(Light(1).GetLabel(), L"") << "No keeps the circuit's other light points out";
    // Yes passed the junction box on to all three light points of the circuit. The first has the
    // id once, so it wasn't handled again along with the others.
    for (std::size_t n : {0u, 1u, 2u}) {
        EXPECT_EQ(Light(n).GetJunctionPath(), L"410_") << n;
    }
    ui.answers = {Answer::Yes};
    // With code -9 an empty text removes the junction path, and the answer Yes again extends this
    // to the whole circuit.
    EXPECT_EQ(view.OnEditLightPointChain(-9, L""), 1);
    for (std::size_t n : {0u, 1u, 2u}) {
        EXPECT_EQ(Light(n).GetJunctionPath(), L"") << n;
    }
}

TEST_F(ElementEditsTest, ConnectionPointSwitchTogglesBetweenItsTwoKinds) {
    LightPoint& light = Light(0);
    // This call isn't wrapped in Quietly. The count of two steps at the end shows that it adds
    // none of its own.
    light.SetKindId(407, false, false);
    Select(407, 0);
    EXPECT_EQ(view.OnToggleConnectionPointSwitch(), 0);
    EXPECT_EQ(light.GetKindId(), 420);
    // The second toggle is made without a new selection, so the selected type has to have followed
    // the kind.
    EXPECT_EQ(view.SelectedType, 420);
    EXPECT_EQ(view.OnToggleConnectionPointSwitch(), 0);
    EXPECT_EQ(light.GetKindId(), 407);
    EXPECT_EQ(Steps(), 2);
}

TEST_F(ElementEditsTest, CopyFillsOnlyTheBufferOfACopyableKindAndRecordsNothing) {
    Select(406, 0);
    view.ProjectSaved = true;
    view.OnKeyDown('C', {false, true, false});
    EXPECT_FALSE(view.PasteAvailable) << "a socket outlet is not copied";
    Select(-8, 0);
    view.OnKeyDown('C', {false, true, false});
    EXPECT_TRUE(view.PasteAvailable);
    EXPECT_EQ(view.CopiedPanel.GetId(), 500);
    // A page index of -1 marks a copy buffer as empty. After copying the solar panel only the
    // panel's buffer has a page, and those for the alarm and the box device stay empty.
    EXPECT_NE(view.CopiedPanel.GetPageIndex(), -1);
    EXPECT_EQ(view.CopiedAlarm.GetPageIndex(), -1);
    EXPECT_EQ(view.CopiedDevice.GetPageIndex(), -1);
    EXPECT_TRUE(view.ProjectSaved);
    EXPECT_EQ(Steps(), 0);
    // The same key without Ctrl does nothing to the history either.
    view.OnKeyDown('C', {});
    EXPECT_EQ(Steps(), 0);
}

TEST_F(ElementEditsTest, PasteTakesOnlyWhatWasCopiedForThatPageKind) {
    // A solar panel copied on the situation plan: the box page has nothing to paste.
    Select(-8, 0);
    view.OnKeyDown('C', {false, true, false});
    ASSERT_TRUE(view.PasteAvailable);
    // All indices are cleared before one is set, so that exactly one kind of page is current when
    // the paste key arrives.
    ClearCurrentPageIndices();
    CurrentPageIndices[kCurrentBox] = 0;
    const std::size_t devices = k1().ProtectionDevices().size();
    view.OnKeyDown('V', {false, true, false});
    EXPECT_EQ(k1().ProtectionDevices().size(), devices);

    // A box device copied: the situation plan has nothing to paste, the box page pastes it twice.
    Select(432, 0);
    // This copy takes the place of the solar panel copied before. The paste on the situation plan
    // below proves it, as it adds no panel there.
    view.OnKeyDown('C', {false, true, false});
    ClearCurrentPageIndices();
    CurrentPageIndices[kCurrentSituationPlan] = 0;
    const std::size_t panels = plan().SolarPanels().size();
    const std::size_t alarms = plan().Alarms().size();
    view.OnKeyDown('V', {false, true, false});
    EXPECT_EQ(plan().SolarPanels().size(), panels);
    EXPECT_EQ(plan().Alarms().size(), alarms);
    EXPECT_EQ(Steps(), 0);
    ClearCurrentPageIndices();
    CurrentPageIndices[kCurrentBox] = 0;
    view.OnKeyDown('V', {false, true, false});
    // Pasting leaves the buffer filled, so the same device can be pasted again: two key presses
    // add two devices.
    view.OnKeyDown('V', {false, true, false});
    EXPECT_EQ(k1().ProtectionDevices().size(), devices + 2);
}

TEST_F(ElementEditsTest, HeldDeleteTakesPointsOffTheConstructionBeingDrawn) {
    ClearCurrentPageIndices();
    // Six key-downs meet five points. Block type -1 stops at two points after three deletions, and
    // block type 2 stops at three points after two, while the remaining repeats change nothing.
    for (const std::int32_t blockType : {-1, 2}) {
        view.ToolPolyline.ClearPoints();
        view.ToolPolyline.SetBlockType(blockType);
        for (std::int32_t i = 0; i < 5; ++i) {
            view.ToolPolyline.AddPoint({100 + 10 * i, 100}, false);
        }
        // Auto-repeat: the key-down comes again and again while the key is held.
        for (std::int32_t i = 0; i < 6; ++i) {
            view.OnKeyDown(0x2E, {});
        }
        EXPECT_EQ(view.ToolPolyline.GetPointCount(), blockType == 2 ? 3 : 2) << blockType;
    }
    // Ctrl is followed from its own key-down and key-up; Escape ends the tool.
    view.OnKeyDown(0x11, {false, true, false});
    EXPECT_TRUE(view.CtrlDown);
    view.OnKeyUp(0x11, {false, true, false});
    EXPECT_FALSE(view.CtrlDown);
    // Puts a tool in hand first, so that the -100 after Escape is a real change.
    view.ToolCode = -1;
    view.OnKeyDown(0x1B, {});
    EXPECT_EQ(view.ToolCode, -100);
}

TEST_F(ElementEditsTest, CtrlPressedOrReleasedWhileDrawingAWallRedoesTheFeedbackAtThePointer) {
    ClearCurrentPageIndices();
    view.FloorplanPages.emplace_back();
    CurrentPageIndices[kCurrentFloorplan] = 0;
    view.ToolCode = -1;
    view.PressPoint = {100, 100};
    view.LastPointerPosition = {300, 180};
    const platform::Point free = view.SnapToPage(view.LastPointerPosition);
    // If the snapped point already shared an axis with the start (100,100), the check under Ctrl
    // would pass without any constraint. This comes before the shared drag flags are set, so
    // stopping here leaves nothing to reset.
    ASSERT_TRUE(free.x != 100 && free.y != 100);
    // Both drag flags are global state, not part of this view object, and have to be put back at
    // the end. The checks in between are EXPECTs, which don't leave the test, so the reset is
    // reached even when one fails.
    CQuorvantelixView::DragMoved = true;
    DraggingSelection = true;
    // Ctrl holds the wall to one axis from its start: the feedback follows at once, without a mouse move.
    view.OnKeyDown(0x11, {false, true, false});
    EXPECT_TRUE(view.CurrentPoint.x == 100 || view.CurrentPoint.y == 100)
        << view.CurrentPoint.x << "," << view.CurrentPoint.y;
    // Auto-repeat of the held key changes nothing more; the release frees the line again.
    view.OnKeyDown(0x11, {false, true, false});
    EXPECT_TRUE(view.CtrlDown);
    view.OnKeyUp(0x11, {false, true, false});
    EXPECT_FALSE(view.CtrlDown);
    // The release has to work the point out again from the last pointer position, as no mouse move
    // follows. It must come to the same snapped point as before Ctrl was pressed.
    EXPECT_EQ(view.CurrentPoint, free);
    CQuorvantelixView::DragMoved = false;
    DraggingSelection = false;
}

TEST_F(ElementEditsTest, ColourTintsTheSelectionOrChangesNothingWhenCancelled) {
    Select(405, 0);
    view.ProjectSaved = true;
    EXPECT_EQ(Light(0).GetColour(), 0);
    // No colour has been queued yet, which the scripted dialog treats as the user cancelling.
    view.OnChooseColour();
    EXPECT_EQ(Light(0).GetColour(), 0) << "cancelled";
    EXPECT_TRUE(view.ProjectSaved);
    ui.colourChoices.push_back(platform::Rgb(0, 0, 255));
    view.OnChooseColour();
    // The colour value keeps blue in the third byte: 255 shifted left by 16 bits gives 0x00FF0000.
    EXPECT_EQ(Light(0).GetColour(), 0x00FF0000);
    // The dialog was opened with the element's present colour, still 0, as its preset.
    EXPECT_EQ(ui.colourPresets.back(), 0);
    EXPECT_FALSE(view.ProjectSaved);
    EXPECT_EQ(Steps(), 1);
}

// The connecting calls recorded, the text fit answered as told.
class EditConnections : public RecordingConnections {
public:
    // Writes the call down instead of connecting anything, for example as
    // "ConnectSelectionToElement 200 K2:A 3". A null element is written as "-". The wide name is
    // narrowed character by character, which keeps it readable for plain ASCII names only.
    void ConnectSelectionToElement(CSituatieschemaObject* element, const std::wstring& name,
                                   std::int32_t mode) override {
        const std::string id = element ? std::to_string(element->GetId()) : "-";
        calls.push_back("ConnectSelectionToElement " + id + " " + std::string(name.begin(), name.end()) + " " +
                        std::to_string(mode));
    }
    // Nothing is rotated or recorded here. The answer decides whether the view takes the new text
    // as fitting, and a test sets it through the field below.
    bool RotateTextElement(double, CQuorvantelixDraw&, bool) override { return fits; }
    bool fits = true;
};

class RecordedEditsTest : public ElementEditsTest {
protected:
    RecordedEditsTest() { view.SetConnections(&connections); }
    // The recorder belongs to this class and is destroyed before the base class that holds the
    // view. The pointer is taken off the view first, so that it never refers to a destroyed
    // object.
    ~RecordedEditsTest() override { view.SetConnections(nullptr); }
    EditConnections connections;
};

TEST_F(RecordedEditsTest, TextAndTextSizeAreTestedEditsThatMarkTheProjectChanged) {
    Select(405, 0);
    LightPoint& text = Light(0);
    Quietly([&] { text.SetTextSize(10); });
    ProjectData().SetFontSize(10);
    struct Case {
        bool fits;
        bool size;
        std::int32_t result;
    };
    // The two refusals come first, while the old values of size 10 and the name Lichtpunt are
    // still in place to be checked. A text that doesn't fit gives result 0, no step and a project
    // still marked as saved.
    for (const Case c : {Case{false, false, 0}, Case{false, true, 0}, Case{true, false, 1}, Case{true, true, 1}}) {
        connections.fits = c.fits;
        view.ProjectSaved = true;
        const std::int32_t steps = Steps();
        std::wstring value = L"Nieuw";
        EXPECT_EQ(c.size ? view.OnSetTextSize(14) : view.OnSetText(value), c.result) << c.fits << c.size;
        EXPECT_EQ(view.ProjectSaved, !c.fits) << c.fits << c.size;
        EXPECT_EQ(Steps() - steps, c.fits ? 1 : 0) << c.fits << c.size;
        if (c.size) {
            EXPECT_EQ(text.GetTextSize(), c.fits ? 14 : 10);
            // The size is kept in two places, the element and the project's font size. They have
            // to change together or, on a refusal, both stay at 10.
            EXPECT_EQ(ProjectData().GetFontSize(), c.fits ? 14 : 10);
        } else {
            EXPECT_EQ(text.GetTypeName(), c.fits ? L"Nieuw" : L"Lichtpunt");
        }
    }
}

TEST_F(RecordedEditsTest, SelectionCircuitConnectsACircuitOnceAndLetsAnApplianceFollowItsOutlet) {
    PlaceOutlet(400, 300);
    Machine& appliance = PlugIn(L"Koelkast", 900);
    for (std::size_t n : {0u, 1u, 2u}) {
        view.MultiSelection.push_back(&Light(n));
    }
    view.MultiSelection.push_back(&Outlet());
    view.MultiSelection.push_back(&appliance);
    view.ProjectSaved = true;
    std::wstring target = L"K2:A";
    EXPECT_EQ(view.OnSetSelectionCircuit(target), 0);
    // Five selected elements lead to two calls. The three light points share a circuit and go as
    // one call through the first of them, 200, the outlet 100 has its own call, and the appliance
    // gets none because it follows its outlet.
    EXPECT_EQ(connections.calls,
              (std::vector<std::string>{"ConnectSelectionToElement 200 K2:A 3", "ConnectElement 100 K2:A"}));
    EXPECT_FALSE(view.ProjectSaved);
}

TEST_F(RecordedEditsTest, SharedCircuitOffersTheCircuitsOfTheSelectionInTheLightPointsDialog) {
    // The outlet feeding the circuit's switches has a number of its own.
    Quietly([&] { Outlet().SetCircuitName(L"K1:A5", false); });
    view.MultiSelection = {&Light(0), &Light(3)};
    std::vector<std::wstring> offered;
    // Acts as a user who looks at the list and cancels. The entries are copied while the dialog is
    // open, after OnInitDialog has filled them.
    ui.dialogs["SelectDlg"] = [&](platform::DialogForm& form) {
        auto& dialog = static_cast<SelectDlg&>(form);
        dialog.OnInitDialog();
        offered = dialog.Entries();
        return platform::DialogResult::Cancel;
    };
    // Yes takes the circuit's other light points along: every light point its switches switch is selected.
    ui.answers = {platform::Answer::Yes};
    std::wstring text = L"x";
    EXPECT_EQ(view.OnSetSharedCircuit(2, text), -1) << "cancelled";
    // Each circuit is offered once, although Yes has brought in more light points than the two
    // selected. The outlet's K1:A5 isn't offered, since only the light points' circuits count.
    EXPECT_EQ(offered, (std::vector<std::wstring>{L"K1:A1", L"K1:A2"}));
    EXPECT_TRUE(connections.calls.empty());
    EXPECT_EQ(Steps(), 0);

    // One circuit only: no dialog, the first selected light point is the reference.
    ui.dialogsShown.clear();
    // The light points are given in reverse order, so that the call naming 201 proves that the
    // reference is the first one selected and not the first one on the plan.
    view.MultiSelection = {&Light(1), &Light(0)};
    ui.answers = {platform::Answer::No};
    EXPECT_EQ(view.OnSetSharedCircuit(2, text), 0);
    EXPECT_TRUE(ui.dialogsShown.empty());
    EXPECT_EQ(connections.calls, (std::vector<std::string>{"ConnectSelectionToElement 201 x 2"}));
}

TEST_F(ElementEditsTest, ContextMenuItemsPerPageKind) {
    struct Case {
        CurrentPageKind kind;
        std::int32_t selectedType;
        std::vector<std::int32_t> commands;
    };
    // The lists are compared in order, so moving a menu item breaks its row. The table page has no
    // menu, and on the floor plan 32941 is offered for selected type -1 but not for -2.
    const Case cases[] = {
        {kCurrentTable, -100, {}},
        {kCurrentFloorplan, -1, {32827, 32856, 32941, 32961}},
        {kCurrentFloorplan, -2, {32827, 32856, 32961}},
        {kCurrentSituationPlan, 405, {32827, 57634, 57637, 32885, 32952, 32961}},
        {kCurrentBox, 432, {32827, 57634, 57637, 32885, 32952}},
        {kCurrentSelv, 645, {32827, 32885, 32952}},
        {kCurrentOntwerp, -100, {32827, 32856, 32967, 32969}},
    };
    for (const Case& c : cases) {
        ClearCurrentPageIndices();
        CurrentPageIndices[c.kind] = 0;
        view.SelectedType = c.selectedType;
        std::vector<std::int32_t> commands;
        for (const auto& entry : view.OnContextMenu()) {
            commands.push_back(entry.commandId);
        }
        EXPECT_EQ(commands, c.commands) << c.kind << " " << c.selectedType;
    }
}

TEST_F(ElementEditsTest, AutoCompleteWithoutRoomAfterTheLastRowChangesNothing) {
    ClearCurrentPageIndices();
    view.OntwerpPages.emplace_back();
    OntwerpData& design = view.OntwerpPages.back();
    design.Layout().rowCount = L"1";
    design.Layout().modulesPerRow = L"4";
    design.Layout().ComputePitches();
    CurrentPageIndices[kCurrentOntwerp] = 0;
    // The return type is written out because the lambda would otherwise return a copy, and the
    // set-up and checks would miss the real device.
    auto device = [&](std::int32_t n) -> CProtectObject& { return *std::next(k1().ProtectionDevices().begin(), n); };
    // Breaker K1:A at the last position of the only row; K1:B and K1:C follow it unplaced.
    Quietly([&] {
        device(3).SetSwitchedBy(L"", false);
        device(0).SetDesignRow(0, false);
        // Columns count from zero, so column 3 with width 1 takes the last of the four modules,
        // and with one row there is no next row to go to.
        device(0).SetDesignColumn(3, false);
        device(0).SetDesignWidth(1, false);
        device(0).SetDesignName(design.GetName(), false);
    });
    view.CurrentDesignPart = &device(0);
    // Proves that there is a breaker waiting to be placed, so the notice below comes from the lack
    // of room and not from having nothing to do.
    ASSERT_TRUE(view.AdvanceToNextUnplacedBreaker(false));
    view.ProjectSaved = true;
    view.OnAutoComplete();
    EXPECT_EQ(notices.notices, (std::vector<Notice>{{L"CQuorvantelixView", 19, false, L"", false}}));
    // Row -1 means not placed.
    EXPECT_EQ(device(1).GetDesignRow(), -1);
    EXPECT_EQ(device(2).GetDesignRow(), -1);
    EXPECT_EQ(view.CurrentDesignPart, &device(0));
    EXPECT_TRUE(view.ProjectSaved);
    EXPECT_EQ(Steps(), 0);
}

TEST_F(ElementEditsTest, AutoCompletePlacesTheFollowingBreakersInOneStep) {
    ClearCurrentPageIndices();
    view.OntwerpPages.emplace_back();
    OntwerpData& design = view.OntwerpPages.back();
    design.Layout().rowCount = L"2";
    design.Layout().modulesPerRow = L"6";
    design.Layout().ComputePitches();
    CurrentPageIndices[kCurrentOntwerp] = 0;
    auto device = [&](std::int32_t n) -> CProtectObject& { return *std::next(k1().ProtectionDevices().begin(), n); };
    Quietly([&] {
        device(3).SetSwitchedBy(L"", false);
        for (std::int32_t n : {0, 1, 2}) {
            device(n).SetDesignWidth(1, false);
        }
        device(0).SetDesignRow(0, false);
        // In a row of six modules column 4 leaves only column 5 free. The second breaker takes it,
        // and the third starts the next row at column 0.
        device(0).SetDesignColumn(4, false);
        device(0).SetDesignName(design.GetName(), false);
    });
    view.CurrentDesignPart = &device(0);
    view.ProjectSaved = true;
    view.OnAutoComplete();
    EXPECT_TRUE(notices.notices.empty());
    EXPECT_EQ(device(1).GetDesignRow(), 0);
    EXPECT_EQ(device(1).GetDesignColumn(), 5);
    EXPECT_EQ(device(2).GetDesignRow(), 1) << "the row is full: the next row";
    EXPECT_EQ(device(2).GetDesignColumn(), 0);
    EXPECT_FALSE(view.ProjectSaved);
    EXPECT_EQ(Steps(), 1);
    // One undo takes both breakers off again, as the whole run was recorded as one step.
    UndoManager::Instance()->Undo(false);
    EXPECT_EQ(device(1).GetDesignRow(), -1);
    EXPECT_EQ(device(2).GetDesignRow(), -1);
}

// --- the context menu's commands ---

TEST_F(ElementEditsTest, EachContextMenuItemRunsItsCommandAndAnyOtherIdIsNotTheViews) {
    struct Case {
        std::int32_t commandId;
        std::int32_t selectedType; // on the situation plan, at index 0
        std::function<bool()> ran;
    };
    const std::size_t lights = plan().LightPoints().size();
    // The rows run in order on the same plan. The row with 32827 stands last because it deletes
    // the light point that the rows before it select.
    const Case cases[] = {
        {57634, -8, [&] { return view.PasteAvailable; }},
        {32856, 405, [&] { return view.MovePending; }},
        {32961, 405, [&] { return ui.colourPresets.size() == 1; }},
        {32952, 405, [&] { return ui.dialogsShown == std::vector<std::string>{"SerialOrderDlg"}; }},
        {32827, 405, [&] { return plan().LightPoints().size() == lights - 1; }},
    };
    for (const Case& c : cases) {
        Select(c.selectedType, 0);
        // The result tells whether the id was one of the view's own. It is also true when the user
        // cancelled the dialog behind the command.
        EXPECT_TRUE(view.OnContextCommand(c.commandId)) << c.commandId;
        EXPECT_TRUE(c.ran()) << c.commandId;
    }
    EXPECT_FALSE(view.OnContextCommand(57635)) << "a command of another window";
}

// An inverter with two PV strings (or none) on the plan, selected, and the settings file loaded.
class FavoriteCommandTest : public ElementEditsTest {
protected:
    FavoriteCommandTest() {
        ConfigFileContents contents;
        contents.ownerData.language = L"NL";
        EXPECT_TRUE(platform::WriteLines(Config::FilePath(), ConfigLines(contents)));
        // The settings object is dropped after the file has been written, so that the next
        // Instance() starts from this file and not from settings held since an earlier test.
        Config::ReleaseInstance();
        EXPECT_EQ(Config::Instance()->LoadAtStartup(), Config::StartupOutcome::Loaded);
        // Answers the question for a name with Fav1, Fav2 and so on, counting across the whole
        // test. The number in a name therefore shows how many names have been asked for up to
        // then.
        ui.dialogs["QuestionDlg"] = [this](platform::DialogForm& form) {
            auto& dialog = static_cast<QuestionDlg&>(form);
            dialog.OnInitDialog();
            return dialog.OnOK(L"Fav" + std::to_wstring(++named)) ? platform::DialogResult::Ok
                                                                  : platform::DialogResult::Cancel;
        };
    }
    // The settings object is shared by the whole program, so it is released to keep this test's
    // favourites out of the next one.
    ~FavoriteCommandTest() override { Config::ReleaseInstance(); }

    Omvormer& SelectInverter(std::int32_t strings) {
        Omvormer& inverter = OnPlanQuietly(strings);
        // The inverter has just been added at the end of the list, so its index is the size less
        // one.
        Select(613, static_cast<std::int32_t>(plan().Inverters().size()) - 1);
        return inverter;
    }
    Omvormer& OnPlanQuietly(std::int32_t strings) {
        Omvormer* made = nullptr;
        Quietly([&] {
            made = &Set(plan().Inverters().emplace_back(), 610, 613, L"Omvormer", L"K1:C", L"12_");
            made->SetInverterType(L"Omvormer", false);
            made->SetPageIndex(0);
            for (std::int32_t n = 0; n < strings; ++n) {
                // Empty records are enough, since the choice offered to the user depends only on
                // how many strings there are.
                made->AddString(PvStringRecord{});
            }
        });
        return *made;
    }
    // The names of the favourite inverters and PV strings in the settings file.
    std::wstring Inverters() {
        std::wstring inverters;
        std::wstring batteries;
        // The call fills both lists, of which only the inverters are used. Each name ends in a
        // semicolon, so one favourite reads "Fav1;" and none gives an empty string.
        Favorites().UpdatePvFavoriteNames(inverters, batteries);
        return inverters;
    }
    std::wstring Strings() {
        std::wstring strings;
        Favorites().AppendPvStringFavoriteNames(strings);
        return strings;
    }

    std::int32_t named = 0;
    std::vector<std::wstring> offered;
};

TEST_F(FavoriteCommandTest, AnInverterWithStringsLetsTheUserTakeItOrOneOfItsStrings) {
    SelectInverter(2);
    struct Case {
        const char* what;
        std::int32_t choice; // -1 Cancel
        const wchar_t* inverters;
        const wchar_t* strings;
    } cases[] = {
        {"Cancel adds nothing", -1, L"", L""},
        {"a string", 2, L"", L"Fav1;"},
        {"the inverter itself", 0, L"Fav2;", L"Fav1;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The choice is copied into the handler, which stays in the dialog table after this round
        // of the loop has ended.
        ui.dialogs["SelectDlg"] = [this, choice = c.choice](platform::DialogForm& form) {
            auto& dialog = static_cast<SelectDlg&>(form);
            dialog.OnInitDialog();
            offered = dialog.Entries();
            if (choice < 0) {
                return platform::DialogResult::Cancel;
            }
            dialog.OnListSelChange(choice);
            return dialog.OnOkButton() ? platform::DialogResult::Ok : platform::DialogResult::Cancel;
        };
        EXPECT_TRUE(view.OnContextCommand(32885));
        // The inverter comes first and its strings follow, so choice 0 is the inverter and choice
        // 2 is the second string.
        EXPECT_EQ(offered, (std::vector<std::wstring>{L"Omvormer", L"string 1", L"string 2"}));
        EXPECT_EQ(Inverters(), c.inverters);
        EXPECT_EQ(Strings(), c.strings);
    }
}

TEST_F(FavoriteCommandTest, AnInverterWithoutStringsIsTakenWithoutAChoice) {
    SelectInverter(0);
    view.OnAddFavorite();
    // Only the question for the name was shown. With nothing but the inverter to choose from, the
    // selection dialog is skipped.
    EXPECT_EQ(ui.dialogsShown, (std::vector<std::string>{"QuestionDlg"}));
    EXPECT_EQ(Inverters(), L"Fav1;");
}

TEST_F(ElementEditsTest, RedrawingAWallTakesItOffAndDrawsOnFromItsEndFarthestFromTheClick) {
    struct Case {
        platform::Point click;
        platform::Point anchor;
    } cases[] = {{{110, 100}, {400, 100}}, {{390, 100}, {100, 100}}};
    for (const Case& c : cases) {
        view.FloorplanPages.clear();
        FloorplanData& floor = view.FloorplanPages.emplace_back();
        Quietly([&] {
            Wall wall;
            wall.SetThin(true);
            wall.SetPoints({100, 100}, {400, 100}, false, false);
            wall.SetKindId(CQuorvantelixDraw::kKindStraightWall, true, false);
            floor.GetWalls().AddWall(wall, 0, true);
        });
        // Done after the wall has been built, so the round starts without steps and the count
        // further down concerns the redraw alone.
        UndoManager::Instance()->ClearHistory();
        ClearCurrentPageIndices();
        CurrentPageIndices[kCurrentFloorplan] = 0;
        Select(-1, 0);
        view.ContextPoint = c.click;
        view.OnRedrawWall();
        EXPECT_EQ(floor.GetWalls().GetCount(), 0);
        EXPECT_EQ(view.PressPoint, c.anchor);
        // The wall taken off is kept here with its old points. Its end is still (400,100) in both
        // rounds, whichever end the drawing goes on from.
        EXPECT_EQ(view.MoveOriginWall.GetEnd(), (platform::Point{400, 100}));
        EXPECT_EQ(view.ToolCode, -1);
        EXPECT_EQ(view.SelectedId, -1);
        EXPECT_EQ(view.SelectedType, -100);
        EXPECT_TRUE(view.WallEndRedraw);
        EXPECT_EQ(Steps(), 0) << "the step stays open until the new wall is drawn";
        // The removal has been recorded but not committed, so that it can form one step together
        // with the new wall.
        EXPECT_FALSE(UndoManager::Instance()->BuildingStep().IsEmpty());
    }
}

TEST_F(ElementEditsTest, TheSeriesOrderMarksTheProjectChangedOnlyWhenTheDialogCommittedAStep) {
    struct Case {
        bool savedBefore;
        bool dialogCommits;
        bool savedAfter;
    } cases[] = {{true, false, true}, {true, true, false}, {false, false, false}};
    for (const Case& c : cases) {
        UndoManager::Instance()->ClearHistory();
        // A step from before the dialog does not count: the dialog sets the floor above it.
        UndoManager::Instance()->RecordChange(std::make_unique<CQuorvantelixDraw>(), L"", false);
        UndoManager::Instance()->Commit(true);
        ui.dialogs["SerialOrderDlg"] = [commits = c.dialogCommits](platform::DialogForm&) {
            UndoManager::Instance()->SetUndoFloor();
            if (commits) {
                UndoManager::Instance()->RecordChange(std::make_unique<CQuorvantelixDraw>(), L"", false);
                UndoManager::Instance()->Commit(true);
            }
            // The dialog ends with Cancel even when it has committed a step, so the view has to go
            // by the steps above the floor and not by the dialog's result.
            return platform::DialogResult::Cancel;
        };
        Select(405, 0);
        view.ProjectSaved = c.savedBefore;
        view.OnEditSeriesOrder();
        EXPECT_EQ(view.ProjectSaved, c.savedAfter) << c.savedBefore << " " << c.dialogCommits;
    }
}

} // namespace
