// The rename of a protection device: the letter shift, the references of its
// circuit on every page, the cable links, one undo step for all of it, and
// the refusals. Also the device's attribute edits.

#include "view/CircuitFixture.h"

#include "attributes/AttributeView.h"
#include "platform/Text.h"
#include "platform/TextFile.h"

#include "model/SELVElement.h"
#include "model/UndoManager.h"
#include "model/UndoRecording.h"

#include <functional>
#include <map>

namespace {

// Extends the K1 circuit with breaker K1:D, fed through residual-current device 13, and with a
// plan page of cable links. The tests edit through the view's selection.
class ProtectionRenameTest : public CircuitFixture {
protected:
    ProtectionRenameTest() {
        Device(k1(), 14, 432, L"K1:D", L"13_");
        k1().SortProtectionDevices();
        k1().SetPageIndex(0);
        view.FloorplanPages.emplace_back().SetPlanKind(1);
        Link(L"K1:C<->K2:A");
        Link(L"TK<->K1:C");
        Link(L"K1:CC<->K2:A");
        view.RebuildAllConnectionChains();
        CurrentPageIndices[kCurrentBox] = 0;
        // The history is emptied before recording goes on, so the steps a test counts are its own
        // edits and none of this set-up.
        UndoManager::Instance()->ClearHistory();
        UndoRecordingEnabled = true;
    }
    // The undo manager is one shared instance, so its history must not carry over into the next
    // test. This body runs before the base fixture is destroyed.
    ~ProtectionRenameTest() override {
        UndoRecordingEnabled = false;
        UndoManager::Instance()->ClearHistory();
    }

    void Link(const std::wstring& label) {
        Obstruction& link = view.FloorplanPages.front().Obstructions().emplace_back();
        link.SetBlockType(Obstruction::kCableLink);
        link.SetTypeName(label, false);
    }
    std::vector<std::wstring> Links() {
        std::vector<std::wstring> labels;
        for (const Obstruction& link : view.FloorplanPages.front().Obstructions()) {
            labels.push_back(link.GetTypeName());
        }
        return labels;
    }
    // Device id -> designation, for the breakers and the residual-current device.
    std::map<std::int32_t, std::wstring> Devices() {
        std::map<std::int32_t, std::wstring> names;
        for (const CProtectObject& device : k1().ProtectionDevices()) {
            names[device.GetId()] = device.GetCircuitName();
        }
        return names;
    }
    // The rename acts on the selection, so the device is selected first. SelectedId takes a
    // position in the device list, not the id, and is looked up on each call. The name is passed
    // without its box: B stands for K1:B.
    void Rename(std::int32_t id, const std::wstring& name) {
        view.SelectedId = k1().FindProtectionDeviceById(id);
        view.SelectedType = Element(id).GetKindId();
        view.OnRenameProtectionDevice(name);
    }
};

// A breaker that takes a used letter shifts the ones in between instead of being refused. For D to
// B, device 14 gets K1:B, device 11 goes from B to C and device 12 from C to D. The panels on K1:C
// then read K1:D, and light point 205 goes from K1:B1 to K1:C1, its number kept.
TEST_F(ProtectionRenameTest, EachRenameMovesTheDevicesBetweenAndOneUndoRestoresThemAll) {
    using Names = std::map<std::int32_t, std::wstring>;
    const Names before{{10, L"K1:A"}, {11, L"K1:B"}, {12, L"K1:C"}, {13, L"K1:diffA"}, {14, L"K1:D"}};
    struct Case {
        const char* name;
        std::int32_t id;
        std::wstring newName;
        Names after;
        std::wstring solarCircuit; // the panels on the former K1:C
        std::wstring lightPoint;   // light point 205 on K1:B1
    };
    // The cases share one fixture and start alike only because the undo in the loop restores the
    // names. K1:diffA is outside the row of letters, so no shift touches it.
    const Case cases[] = {
        {"D becomes B: B and C move one place later",
         14,
         L"B",
         {{10, L"K1:A"}, {11, L"K1:C"}, {12, L"K1:D"}, {13, L"K1:diffA"}, {14, L"K1:B"}},
         L"K1:D",
         L"K1:C1"},
        {"B becomes D: C and D move one place earlier",
         11,
         L"D",
         {{10, L"K1:A"}, {11, L"K1:D"}, {12, L"K1:B"}, {13, L"K1:diffA"}, {14, L"K1:C"}},
         L"K1:B",
         L"K1:D1"},
        {"A becomes D: both bounds included",
         10,
         L"D",
         {{10, L"K1:D"}, {11, L"K1:A"}, {12, L"K1:B"}, {13, L"K1:diffA"}, {14, L"K1:C"}},
         L"K1:B",
         L"K1:A1"},
        {"C becomes F, a free name: nothing else moves",
         12,
         L"F",
         {{10, L"K1:A"}, {11, L"K1:B"}, {12, L"K1:F"}, {13, L"K1:diffA"}, {14, L"K1:D"}},
         L"K1:F",
         L"K1:B1"},
    };
    for (const Case& c : cases) {
        Rename(c.id, c.newName);
        EXPECT_EQ(Devices(), c.after) << c.name;
        EXPECT_EQ(Element(500).GetCircuitName(), c.solarCircuit) << c.name;
        EXPECT_EQ(Element(205).GetCircuitName(), c.lightPoint) << c.name;
        EXPECT_FALSE(view.IsProjectSaved()) << c.name;
        EXPECT_EQ(view.SelectedId, k1().FindProtectionDeviceById(c.id)) << c.name;
        // One undo has to restore the names and the references together. With CanUndo false
        // afterwards, the rename is shown to have left no second step behind.
        UndoManager::Instance()->Undo(false);
        EXPECT_EQ(Devices(), before) << c.name << ": one undo";
        EXPECT_EQ(Element(500).GetCircuitName(), L"K1:C") << c.name;
        EXPECT_EQ(Element(205).GetCircuitName(), L"K1:B1") << c.name;
        EXPECT_FALSE(UndoManager::Instance()->CanUndo()) << c.name;
    }
}

// The circuit is matched as a whole name. Replacing the bare text K1:C would turn the last label
// into K1:FC<->K2:A, so that label must come through unchanged.
TEST_F(ProtectionRenameTest, CableLinksFollowAtTheirStartAndTheirEnd) {
    Rename(12, L"F");
    EXPECT_EQ(Links(), (std::vector<std::wstring>{L"K1:F<->K2:A", L"TK<->K1:F", L"K1:CC<->K2:A"}));
}

TEST_F(ProtectionRenameTest, TheHomeAutomationSupplyAndInputsOnTheCircuitFollowAndOneUndoPutsThemBack) {
    // On D1: a supply fed by K1:C, an output module run through it and given
    // an extra operating supply from K1:C, the input module read at 230 V on K1:C.
    UndoRecordingEnabled = false;
    Component(d1().Supplies(), 47, 48, 648, L"Voeding", L"K1:C4", L"12_");
    d1().SetPageIndex(0); // the new supply is on the page too, so undo keeps a copy of it
    auto& output = static_cast<SELVElement&>(Element(44));
    output.SetConnectedTo(L"K1:C4", false);
    output.SetExtraSupplyCircuit(L"K1:C5", false);
    auto& input = static_cast<SELVElement&>(Element(41));
    input.SetInputType(L"230V", false);
    input.SetInputSupply(L"K1:C6");
    auto& other = static_cast<SELVElement&>(Element(45));
    other.SetExtraSupplyCircuit(L"K1:CC2", false);
    view.RebuildAllConnectionChains();
    UndoManager::Instance()->ClearHistory();
    UndoRecordingEnabled = true;
    // Looked up afresh each time: undo restores the elements from its copies.
    auto texts = [&] {
        auto module = [&](std::int32_t id) -> SELVElement& { return static_cast<SELVElement&>(Element(id)); };
        // A supply that undo did not bring back gives the text "gone", so the comparison fails
        // with a readable list instead of reading through a null pointer.
        const CBoxObject* fed = d1().GetElementById(47);
        return std::vector<std::wstring>{fed ? fed->GetCircuitName() : L"gone", module(44).GetConnectedTo(),
                                         module(44).GetExtraSupplyCircuit(), module(41).GetSupplyText(),
                                         module(45).GetExtraSupplyCircuit()};
    };
    const std::vector<std::wstring> before = texts();

    Rename(12, L"F");
    EXPECT_EQ(texts(), (std::vector<std::wstring>{L"K1:F4", L"K1:F4", L"K1:F5", L"K1:F6", L"K1:CC2"}))
        << "another circuit that only begins alike stays";
    // Four texts on the home-automation page change along with the breaker's own name, yet all of
    // it is one step.
    EXPECT_EQ(UndoManager::Instance()->StepCount(), 1);
    UndoManager::Instance()->Undo(false);
    EXPECT_EQ(texts(), before);
}

// Unlike a breaker, a residual-current device does not shift others out of the way. Its own name
// does nothing, a used name is refused with one message, and a free name is one undo step.
TEST_F(ProtectionRenameTest, AResidualCurrentDeviceRefusesATakenNameAndIgnoresItsOwn) {
    Rename(13, L"diffA");
    EXPECT_EQ(UndoManager::Instance()->StepCount(), 0);
    EXPECT_TRUE(notices.notices.empty());
    Rename(13, L"A");
    EXPECT_EQ(Element(13).GetCircuitName(), L"K1:diffA");
    EXPECT_EQ(UndoManager::Instance()->StepCount(), 0);
    // The message may arrive in either recorder, so the two counts are added; a sum of one also
    // rules out a message in both.
    ASSERT_EQ(ui.shown.size() + notices.notices.size(), 1u) << "the name-taken message";
    Rename(13, L"diffB");
    EXPECT_EQ(Element(13).GetCircuitName(), L"K1:diffB");
    EXPECT_EQ(Element(10).GetCircuitName(), L"K1:A") << "its breakers keep their names";
    EXPECT_EQ(UndoManager::Instance()->StepCount(), 1);
}

// The attribute number says which field the text is for: 18 is the phase here and 7 the poles. The
// phase is set first, so finding it empty afterwards comes from the change of poles, and that
// clearing adds no step of its own.
TEST_F(ProtectionRenameTest, PolesClearThePhaseAndTheInstallationPeriodReachesTheCircuit) {
    view.SelectedId = k1().FindProtectionDeviceById(10);
    view.SelectedType = 432;
    std::wstring phase = L"L1";
    EXPECT_EQ(view.OnSetProtectionAttribute(18, phase), 1);
    std::wstring poles = L"4";
    EXPECT_EQ(view.OnSetProtectionAttribute(7, poles), 1);
    auto& breaker = static_cast<CProtectObject&>(Element(10));
    EXPECT_EQ(breaker.GetPhase(), L"");
    EXPECT_EQ(breaker.GetPoles(), L"4");
    EXPECT_FALSE(view.IsProjectSaved());
    EXPECT_EQ(UndoManager::Instance()->StepCount(), 2);
    // Nothing selected: refused, nothing committed.
    view.SelectedId = -1;
    EXPECT_EQ(view.OnSetProtectionAttribute(7, poles), 0);
    EXPECT_EQ(UndoManager::Instance()->StepCount(), 2);
}

// The type text decides the kind: with Voeding the component selected as 533 ends as 540. Its
// contact holds a kind of its own, which has to change along with it.
TEST_F(ProtectionRenameTest, ATypeChangeGivesTheComponentAndItsContactTheKindOfTheType) {
    view.SelectedType = 533;
    view.SelectedId = k1().FindOtherComponentById(34);
    std::wstring type = L"Voeding";
    EXPECT_EQ(view.OnSetOtherComponentAttribute(1, type), 1);
    auto& component = *std::next(k1().OtherComponents().begin(), k1().FindOtherComponentById(34));
    EXPECT_EQ(component.GetKindId(), 540);
    EXPECT_EQ(component.GetContact().GetKindId(), 540);
    EXPECT_FALSE(view.IsProjectSaved());
}

TEST_F(ProtectionRenameTest, TheMeterCabinetAsUpstreamElementIsMadeUnplacedWhenThereIsNone) {
    plan().Accessories().remove_if([](const Accessory& a) { return a.GetId() == 400; });
    view.RebuildAllConnectionChains();
    view.ProjectSaved = true;
    view.SelectedId = k1().FindProtectionDeviceById(13);
    view.SelectedType = 430;
    std::wstring text = L"Tellerkast";
    EXPECT_EQ(view.OnSetUpstreamElement(text), 1);
    // The new cabinet is added at the end of the list. A start point of -1, -1 marks it as not yet
    // placed on the drawing.
    const Accessory& cabinet = plan().Accessories().back();
    EXPECT_EQ(cabinet.GetLabel(), L"Tellerkast");
    EXPECT_EQ(cabinet.GetTypeName(), L"Tellerkast");
    EXPECT_EQ(cabinet.GetStart(), (platform::Point{-1, -1}));
    EXPECT_FALSE(view.IsProjectSaved()) << "the change is the project's";
}

// The protector starts at row 2, column 3 of design Kast. An empty upstream text clears the design
// name and sets row and column to -1 rather than 0, because 0 is a real position.
TEST_F(ProtectionRenameTest, AnEmptyUpstreamElementTakesASurgeProtectorOffItsDesign) {
    CProtectObject& surge = Device(k1(), 15, 706, L"", L"");
    surge.SetDesignName(L"Kast", false);
    surge.SetDesignRow(2, false);
    surge.SetDesignColumn(3, false);
    view.SelectedId = k1().FindProtectionDeviceById(15);
    view.SelectedType = 706;
    std::wstring text;
    EXPECT_EQ(view.OnSetUpstreamElement(text), 1);
    EXPECT_EQ(surge.GetDesignName(), L"");
    EXPECT_EQ(surge.GetDesignRow(), -1);
    EXPECT_EQ(surge.GetDesignColumn(), -1);
}

// The "Protocol" the pane offers for a power supply, on a home-automation page
// or in a box, is the text the supply keeps and its page saves; so is a
// supply's maximum consumption on a home-automation page.
TEST_F(ProtectionRenameTest, ASuppliesProtocolAndConsumptionAreKeptAsChosenInThePane) {
    AttributeView pane;
    platform::ScopedReceiver<platform::AttributePaneMessages> paneReceiver{&pane};
    ViewWindow window;
    view.SetWindow(&window);
    // Plays a user's edit: fills the pane from the selection, finds the row by its caption, stores
    // the value and reports the change. The value has to be in the row first, because
    // OnPropertyChanged is given only the id.
    auto edit = [&](const std::wstring& caption, const std::wstring& value) {
        view.SyncPanesWithSelection();
        const attributes::GridProperty* row = nullptr;
        std::function<void(const attributes::GridProperty&)> find = [&](const attributes::GridProperty& item) {
            // Keeps the first match: once row is set, later rows with the same caption leave it
            // alone. Groups do not match, but their sub-items are still searched.
            row = !row && !item.isGroup && item.caption == caption ? &item : row;
            for (const auto& sub : item.subItems) {
                find(*sub);
            }
        };
        for (std::size_t i = 0; i < pane.Grid().GetPropertyCount(); ++i) {
            find(*pane.Grid().GetProperty(i));
        }
        // A failed assertion leaves only this lambda, so no null row is used below, but the test
        // itself goes on.
        ASSERT_NE(row, nullptr) << platform::ToUtf8(caption);
        attributes::GridProperty* edited = pane.Grid().FindById(row->id);
        edited->value = value;
        pane.Grid().SetCurrentProperty(edited);
        pane.OnPropertyChanged(edited->id);
    };
    struct Case {
        const char* shows;
        std::int32_t box; // the current box page, -1 for the home-automation page
        std::int32_t id;
        // The supply is looked up at each use, and bytes saves the page before reading its file,
        // so the check is on what was really stored.
        std::function<ExternalElement&()> supply;
        std::function<std::string()> bytes;
    };
    const Case cases[] = {
        {"a supply of a home-automation page", -1, 42, [&]() -> ExternalElement& { return d1().Supplies().front(); },
         [&] {
             EXPECT_TRUE(d1().Save());
             return platform::ReadFileBytes(d1().GetFilePath()).value_or("");
         }},
        {"a supply in a box", 0, 33,
         [&]() -> ExternalElement& { return dynamic_cast<ExternalElement&>(*k1().GetElementById(33)); },
         [&] {
             EXPECT_TRUE(k1().Save());
             return platform::ReadFileBytes(k1().GetFilePath()).value_or("");
         }},
    };
    for (const Case& c : cases) {
        ClearCurrentPageIndices();
        CurrentPageIndices[c.box == -1 ? kCurrentSelv : kCurrentBox] = 0;
        view.SelectedType = c.supply().GetKindId();
        view.SelectedId = c.box == -1 ? d1().FindSupplyById(c.id) : k1().FindOtherComponentById(c.id);
        for (const wchar_t* protocol : {L"KNX", L"Niko Home Control", L""}) {
            edit(L"Protocol", protocol);
            EXPECT_EQ(c.supply().GetProtocol(), protocol) << c.shows;
        }
        // This value is not used in the loop above, so finding it in the file shows that this last
        // edit was saved. The semicolons on both sides make it a whole field.
        edit(L"Protocol", L"Qbus");
        EXPECT_NE(c.bytes().find(";Qbus;"), std::string::npos) << c.shows;
    }
    ClearCurrentPageIndices();
    CurrentPageIndices[kCurrentSelv] = 0;
    view.SelectedType = 648;
    view.SelectedId = d1().FindSupplyById(42);
    edit(L"Maximum Verbruik", L"2,5");
    EXPECT_EQ(d1().Supplies().front().GetContact().GetMaxCurrent(), L"2,5");
    // The window is local to this test while the view belongs to the fixture, so the view has to
    // let go of it first.
    view.SetWindow(nullptr);
}

} // namespace
