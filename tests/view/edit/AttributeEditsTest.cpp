/*
 * Exercises the view's attribute setters: a test selects something by page, kind and list
 * position, calls the setter with a field code and text, then looks at the element, the return
 * value, the notices, the undo step count and the saved flag. Connecting calls go to a recorder,
 * so tests compare them as text. Selection, undo history and recording are shared state, which the
 * fixture resets around each test. In several tables the rows run on one element and build on what
 * the row before left, so their order matters.
 */
#include "view/ChainFixture.h"
#include "view/RecordingConnections.h"

#include "model/UndoManager.h"
#include "model/UndoRecording.h"
#include "platform/WindowMessages.h"
#include "project/UserNotices.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using platform::Answer;

// The chain fixture with undo recording on, the connecting calls recorded
// and the view's own rename of a protection device recorded.
class EditView : public CQuorvantelixView {
public:
    void OnRenameProtectionDevice(const std::wstring& designation) override {
        CQuorvantelixDraw* selected = GetSelectedElement();
        auto* device = dynamic_cast<CSituatieschemaObject*>(selected);
        renames.push_back((device ? device->GetCircuitName() : std::wstring(L"-")) + L"->" + designation);
        if (device) {
            device->SetCircuitName(designation, false);
        }
    }
    std::vector<std::wstring> renames;
};

class AttributeEditsTest : public ChainFixture {
protected:
    // The history is emptied before recording starts, so step counts begin at 0 whatever an
    // earlier test did.
    AttributeEditsTest() {
        view.SetConnections(&connections);
        UndoManager::Instance()->ClearHistory();
        UndoRecordingEnabled = true;
    }
    // The undo manager and the recording flag outlive the test and are put back here. The view
    // must let go of the recorder too, because this class's members end before those of the base
    // fixture.
    ~AttributeEditsTest() override {
        UndoRecordingEnabled = false;
        UndoManager::Instance()->ClearHistory();
        view.SetConnections(nullptr);
    }

    // The position counts from 0 within the list of that kind, not by id: the second alarm added
    // to the plan is position 1. The page index must be 0 as well, since the view finds the
    // selection through it.
    void SelectOnPlan(std::int32_t type, std::int32_t position) {
        CurrentPageIndices[kCurrentSituationPlan] = 0;
        view.SelectedType = type;
        view.SelectedId = position;
    }
    void SelectBox(std::int32_t index) { CurrentPageIndices[kCurrentBox] = index; }
    std::int32_t Steps() { return UndoManager::Instance()->StepCount(); }

    NoticeRecorder notices;
    RecordingConnections connections;
    platform::ScopedReceiver<platform::ViewMessages> receiver{&view};
};

TEST_F(AttributeEditsTest, RotationTurnsTheSymbolByTheDifference) {
    Plug& plug = plan().Plugs().front();
    // The plug is laid flat first, so its angle is 0 and a turn to 90 degrees must leave half of
    // pi, about 1.57.
    plug.SetPoints({400, 300}, {440, 300}, true, false);
    SelectOnPlan(406, 0);
    // Set to true beforehand, so that finding it false afterwards proves the setter marked the
    // project as changed.
    view.ProjectSaved = true;
    EXPECT_EQ(view.OnSetRotation(90), 1);
    EXPECT_NEAR(plug.GetAngle(), 3.141592653589793 / 2, 0.02);
    EXPECT_FALSE(view.ProjectSaved);
    EXPECT_EQ(view.DrawMode, 3);

    view.SelectedId = -1;
    view.ProjectSaved = true;
    EXPECT_EQ(view.OnSetRotation(90), 0) << "nothing selected";
    EXPECT_TRUE(view.ProjectSaved);
}

TEST_F(AttributeEditsTest, BoxHeaderFieldsAreStoredWithoutUndoAndIdentificationsStayUnique) {
    k1().SetIdentification(L"A");
    k2().SetIdentification(L"B");
    SelectBox(0);
    struct Case {
        std::int32_t code;
        const wchar_t* text;
        std::int32_t result;
        std::vector<Notice> notices;
    };
    // The rows share one box, in this order. "B" is refused because the second box holds it, and
    // "A" because it is in use too, though by the selected box itself; only "C" is new. Code 9 is
    // answered with 0 and no notice.
    const Case cases[] = {
        {0, L"16", 1, {}},
        {1, L"Ja", 1, {}},
        {4, L"Kelder", 1, {}},
        {5, L"B", 0, {{L"CQuorvantelixView", 22, false, L"", false}}},
        {5, L"A", 0, {{L"CQuorvantelixView", 22, false, L"", false}}},
        {5, L"C", 1, {}},
        {9, L"x", 0, {}},
    };
    for (const Case& c : cases) {
        notices.Clear();
        view.ProjectSaved = true;
        EXPECT_EQ(view.OnSetBoxHeaderField(c.code, c.text), c.result) << c.code << " " << c.text;
        EXPECT_EQ(notices.notices, c.notices) << c.code;
        // The saved flag must survive a refusal and fall with a success, so it equals "result is
        // 0".
        EXPECT_EQ(view.ProjectSaved, c.result == 0) << c.code;
    }
    EXPECT_EQ(k1().GetEarthCableSection(), L"16");
    EXPECT_EQ(k1().GetEarthed(), L"Ja");
    EXPECT_EQ(k1().GetRoom(), L"Kelder");
    EXPECT_EQ(k1().GetIdentification(), L"C");
    EXPECT_EQ(Steps(), 0);
}

TEST_F(AttributeEditsTest, EmptyBuildingEmptiesTheFloorAndDiscardsTheStep) {
    SelectBox(0);
    k1().SetBuilding(L"1");
    k1().SetFloor(L"2");
    // Code 2 takes the building, and emptying it must take the floor with it: "1" and "2" both end
    // empty from this one call.
    EXPECT_EQ(view.OnSetBoxHeaderField(2, L""), 1);
    EXPECT_EQ(k1().GetBuilding(), L"");
    EXPECT_EQ(k1().GetFloor(), L"");
    EXPECT_EQ(Steps(), 0);
    EXPECT_TRUE(notices.notices.empty()) << "no plan draws the box: no question";
}

TEST_F(AttributeEditsTest, AccessoryFields) {
    Accessory& siren = plan().Accessories().emplace_back();
    Set(siren, 402, 822, L"Sirene", L"", L"").SetPageIndex(0);
    Accessory& junction = plan().Accessories().emplace_back();
    Set(junction, 403, 845, L"Aftakdoos", L"", L"").SetLabel(L"AFT1", false);
    junction.SetPageIndex(0);
    struct Case {
        std::int32_t code;
        const wchar_t* text;
        std::int32_t result;
        std::int32_t kind;
        std::vector<Notice> notices;
        std::int32_t steps;
    };
    // Labels record no undo snapshot of their own.
    const Case cases[] = {
        {3, L"Zonder Flikkerlicht", 1, 823, {}, 1},
        {3, L"Met Flikkerlicht", 1, 822, {}, 1},
        {3, L"Anders", 1, 822, {}, 1},
        {1, L"50W", 1, 822, {}, 1},
        {5, L"AFT1", 0, 822, {{L"", 5, false, L"", false}}, 0},
        {5, L"AFT2", 1, 822, {}, 1},
        {0, L"K9:GONE", 0, 822, {}, 0},
    };
    // Rows build on each other: "Zonder Flikkerlicht" turns kind 822 into 823, "Met Flikkerlicht"
    // turns it back, and "Anders" is stored as the option but leaves the kind alone. "AFT1" is
    // refused because the junction box bears it, and "K9:GONE" because no component has that name.
    for (const Case& c : cases) {
        SelectOnPlan(822, 2);
        notices.Clear();
        // Steps are compared as a difference, so a row's column tells what that row alone added.
        const std::int32_t steps = Steps();
        EXPECT_EQ(view.OnSetAccessoryField(c.code, c.text), c.result) << c.code << " " << c.text;
        EXPECT_EQ(siren.GetKindId(), c.kind) << c.text;
        EXPECT_EQ(notices.notices, c.notices) << c.text;
        EXPECT_EQ(Steps(), steps + c.steps) << c.text;
    }
    EXPECT_EQ(siren.GetOption(), L"Anders");
    EXPECT_EQ(siren.GetPower(), L"50W");
    EXPECT_EQ(siren.GetLabel(), L"AFT2");
}

TEST_F(AttributeEditsTest, ControllerLinksTheAccessoryToTheBoxComponent) {
    Accessory& blind = plan().Accessories().emplace_back();
    Set(blind, 404, 720, L"Rolluik", L"", L"").SetPageIndex(0);
    SelectOnPlan(720, 2);
    // The name is resolved to the box component: its id goes into the switched-by text as "32_",
    // while the name itself is stored as controller and as circuit. The accessory is disconnected
    // on the way, and the selection must still be at position 2 afterwards.
    EXPECT_EQ(view.OnSetAccessoryField(0, L"K1:CTRL"), 1);
    EXPECT_EQ(blind.GetSwitchedBy(), L"32_");
    EXPECT_EQ(blind.GetController(), L"K1:CTRL");
    EXPECT_EQ(blind.GetCircuitName(), L"K1:CTRL");
    EXPECT_EQ(view.SelectedId, 2);
    EXPECT_EQ(connections.calls, (std::vector<std::string>{"DisconnectElement 404"}));

    // An empty text is the way to unlink: it clears the controller and the switched-by text
    // together.
    EXPECT_EQ(view.OnSetAccessoryField(0, L""), 1);
    EXPECT_EQ(blind.GetSwitchedBy(), L"");
    EXPECT_EQ(blind.GetController(), L"");
}

TEST_F(AttributeEditsTest, AlarmAddressesAreUniqueAndRefusedSilently) {
    Alarm& first = plan().Alarms().emplace_back();
    Set(first, 600, 745, L"Rookmelder", L"", L"").SetAddress(L"1.1");
    Alarm& second = plan().Alarms().emplace_back();
    Set(second, 601, 745, L"Rookmelder", L"", L"").SetPageIndex(0);
    SelectOnPlan(745, 1);
    struct Case {
        std::int32_t code;
        const wchar_t* text;
        std::int32_t result;
        std::int32_t steps;
    };
    // "1.1" belongs to the first detector, so it is refused with no notice and no step. "1.5"
    // under code 7 is accepted, yet the address stays "1.2", so that code must not write the
    // address. Code 6 returns 1 but adds no step.
    const Case cases[] = {{3, L"1.1", 0, 0}, {3, L"1.2", 1, 1}, {4, L"XVB", 1, 1}, {7, L"1.5", 1, 1}, {6, L"?", 1, 0}};
    for (const Case& c : cases) {
        const std::int32_t steps = Steps();
        EXPECT_EQ(view.OnSetAlarmField(c.code, c.text), c.result) << c.code << " " << c.text;
        EXPECT_EQ(Steps(), steps + c.steps) << c.code;
    }
    EXPECT_EQ(second.GetAddress(), L"1.2");
    EXPECT_TRUE(notices.notices.empty());
}

TEST_F(AttributeEditsTest, AMultiInputModuleAsksOnceForAllItsInputs) {
    // Input module "D1:IN" of three parts, none connected.
    d1().Modules().remove_if([](const SELVElement& m) { return m.GetId() == 41; });
    for (std::int32_t id : {50, 51, 52}) {
        SELVElement& part = Set(d1().Modules().emplace_back(), id, 656, L"Inputmodule", L"D1:IN3", L"");
        // All three parts carry the same list of ids, which lets the view get from the one
        // selected part to the other two.
        part.SetChannelList(L"50_51_52_", false);
    }
    CurrentPageIndices[kCurrentSelv] = 0;
    view.SelectedType = 656;
    struct Case {
        Answer answer;
        std::vector<std::string> calls;
    };
    // Yes connects all three parts; No connects the selected one, 51, and leaves 50 and 52 alone.
    const Case cases[] = {
        {Answer::Yes, {"ConnectElement 50 K1:A", "ConnectElement 51 K1:A", "ConnectElement 52 K1:A"}},
        {Answer::No, {"ConnectElement 51 K1:A"}},
    };
    for (const Case& c : cases) {
        // With module 41 gone, four modules stand before the new parts, so 50, 51 and 52 are at
        // positions 4, 5 and 6.
        view.SelectedId = 5; // the second part
        notices.Clear();
        notices.answers = {c.answer};
        connections.calls.clear();
        // The result is 0 even when the connections succeed, so the recorded calls are what tells
        // the cases apart.
        EXPECT_EQ(view.OnSetModuleSupply(0, L"K1:A"), 0);
        EXPECT_EQ(notices.notices, (std::vector<Notice>{{L"CQuorvantelixView", 18, false, L"", true}}));
        EXPECT_EQ(connections.calls, c.calls);
    }
    connections.connectResult = false;
    view.ProjectSaved = true;
    EXPECT_EQ(view.OnSetModuleSupply(0, L"K1:B"), 0);
    EXPECT_TRUE(view.ProjectSaved) << "a failed connection returns before the commit";
}

} // namespace

namespace {

TEST_F(AttributeEditsTest, ApplianceConnectionPlugsIntoTheNamedOutletOrConnectsByName) {
    struct Case {
        const char* name;
        const wchar_t* text;
        std::int32_t mode;
        std::vector<std::string> calls;
        const wchar_t* circuit;
    };
    const Case cases[] = {
        {"no such outlet: connected by name", L"K9:X", 0, {"ConnectElement 300 K9:X"}, L""},
        {"an outlet of the plan: plugged in under it", L"K1:A1", 0, {"RelinkConnectionChain 300 100_"}, L"K1:A1"},
        {"with a circuit, not plugged in: detached first; from a view routine nothing committed",
         L"K2:A1",
         1,
         {"ConnectElement 300 ", "RelinkConnectionChain 300 110_"},
         L"K2:A1"},
    };
    // One machine goes through all the rows. The third row needs the circuit K1:A1 that the second
    // one left: because of it the machine is first connected to an empty name, which detaches it,
    // and then linked to outlet 110.
    Machine& machine = plan().Machines().front();
    machine.SetPageIndex(0);
    for (const Case& c : cases) {
        SelectOnPlan(441, 0);
        connections.calls.clear();
        view.ProjectSaved = true;
        EXPECT_EQ(view.OnSetApplianceConnection(c.mode, c.text), 0) << c.name;
        EXPECT_EQ(connections.calls, c.calls) << c.name;
        EXPECT_EQ(machine.GetCircuitName(), c.circuit) << c.name;
        // Mode 0 marks the project as changed, even in the row that only connects by name; mode 1
        // must leave the saved flag standing.
        EXPECT_EQ(view.ProjectSaved, c.mode != 0) << c.name;
    }
}

TEST_F(AttributeEditsTest, ChoiceEntriesThatWouldFeedTheSelectionAreExcluded) {
    SelectOnPlan(476, 2); // switch 103, K1:A2, which switches light point 203
    // Taking the supply from light point 203 would close a loop, as switch 103 feeds it. The room
    // in brackets and the semicolon are part of the choice text and must not hinder the look-up of
    // K1:A2.
    EXPECT_EQ(view.OnQueryChoiceExcluded(1, L"K1:A2 (Keuken);"), 1) << "the light point it switches";
    SelectOnPlan(477, 0); // switch 101, in the chain of the plug's light points
    EXPECT_EQ(view.OnQueryChoiceExcluded(1, L"K9:NONE;"), 0) << "no element of that name";
}

} // namespace

namespace {

TEST_F(AttributeEditsTest, ATableCellIsReplacedFieldByField) {
    project.Write("Table_Ruimtes.txt", "UITWENDIGE INVLOEDSFACTOREN\r\n===========================\r\na;b;c;d;\r\n");
    TableData& table = view.TablePages.emplace_back();
    ASSERT_TRUE(table.Load(project.name, L"Ruimtes", -1));
    // The two heading lines are not rows; the first data line is row 0.
    ASSERT_EQ(table.GetRowCount(), 1);
    CurrentPageIndices[kCurrentTable] = 0;
    struct Case {
        std::int32_t column;
        const wchar_t* text;
        const wchar_t* row;
    };
    // Rows build on each other. Column 5 lies past the four fields, so the gap is filled:
    // "Keuken;b;x;;" gains an empty field 4 and then "z", giving "Keuken;b;x;;;z;".
    const Case cases[] = {
        {2, L"x", L"a;b;x;d;"},
        {0, L"Keuken", L"Keuken;b;x;d;"},
        {3, L"", L"Keuken;b;x;;"},
        {5, L"z", L"Keuken;b;x;;;z;"},
    };
    for (const Case& c : cases) {
        view.SelectedId = 0;
        view.ProjectSaved = true;
        // The result is 0 for a written cell as well as for a missing row, so the row text, the
        // saved flag and the draw mode have to show the difference.
        EXPECT_EQ(view.OnSetTableCell(c.column, c.text), 0);
        EXPECT_EQ(table.GetRow(0), c.row) << c.column;
        EXPECT_FALSE(view.ProjectSaved);
        EXPECT_EQ(view.DrawMode, -3);
    }
    EXPECT_EQ(Steps(), 0);
    view.SelectedId = 1;
    EXPECT_EQ(view.OnSetTableCell(0, L"y"), 0) << "no such row: nothing";
    EXPECT_EQ(table.GetRowCount(), 1);
}

} // namespace

namespace {

// Turns a text element when the turn is allowed, as the view's text rotation does.
class TextTurning : public RecordingConnections {
public:
    // Notes the angle and answers with the flag, leaving the text itself unturned; the test
    // thereby decides whether a turn succeeds.
    bool RotateTextElement(double angle, CQuorvantelixDraw& text, bool markChanged) override {
        turns.push_back(angle);
        (void)text;
        (void)markChanged;
        return fits;
    }
    std::vector<double> turns;
    bool fits = false;
};

TEST_F(AttributeEditsTest, ATextElementIsTurnedByTheTextRotationOrTheStepIsDiscarded) {
    TextTurning turning;
    view.SetConnections(&turning);
    FloorplanData& floorplan = view.FloorplanPages.emplace_back();
    CQuorvantelixDraw& text = floorplan.Texts().emplace_back();
    text.SetKindId(-3, false, false);
    text.SetPoints({100, 100}, {160, 100}, false, false);
    CurrentPageIndices[kCurrentFloorplan] = 0;
    view.SelectedType = -3;
    view.SelectedId = 0;
    // Something in the step being built.
    auto record = [] { UndoManager::Instance()->RecordChange(std::make_unique<CQuorvantelixDraw>(), L"", false); };
    // A pending change makes the two outcomes visible: the refused turn must drop it and leave 0
    // steps, the accepted one below must end it as 1 step.
    record();
    view.ProjectSaved = true;
    EXPECT_EQ(view.OnSetRotation(180), 0) << "the text does not fit";
    EXPECT_TRUE(view.ProjectSaved);
    EXPECT_EQ(Steps(), 0) << "the step is discarded";
    ASSERT_EQ(turning.turns.size(), 1u);
    // The view passes the difference to turn by, not the target angle. The text was not really
    // turned, so its angle can still be read here as it was before the call.
    EXPECT_NEAR(turning.turns[0], 3.141592653589793 - text.GetAngle(), 1e-9);

    turning.fits = true;
    record();
    EXPECT_EQ(view.OnSetRotation(180), 1);
    EXPECT_FALSE(view.ProjectSaved);
    EXPECT_EQ(Steps(), 1);
    // The local recorder ends with this body, so the view is handed the fixture's one again.
    view.SetConnections(&connections);
}

} // namespace
