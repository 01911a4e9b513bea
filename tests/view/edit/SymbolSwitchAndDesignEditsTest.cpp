// The attribute pane's edits of symbols, switches, home-automation modules,
// inverters, cabinet designs, walls and fixed constructions, on the circuit
// fixture with undo recording on: the model after, the result, the messages,
// the undo steps, and one undo giving the page file back byte for byte.

#include "view/CircuitFixture.h"

#include "model/Omvormer.h"
#include "model/PvStringRecord.h"
#include "model/SELVElement.h"
#include "model/Switch.h"
#include "model/UndoManager.h"
#include "model/UndoRecording.h"
#include "platform/TextFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <tuple>

namespace {

using platform::Answer;

// Fixture for the edit tests. A test builds its pages while undo recording is off, calls
// StartRecording, points the view's selection at an element and calls one of the view's edit
// handlers. It then reads the model, the handler's result, the notices and the step count. Bytes
// saves a page and returns its file content, so comparing it before an edit and after Undo shows
// whether the saved form came back. The undo manager and the recording flag are shared by the
// whole program, so the constructor and the destructor both reset them.
class SymbolSwitchAndDesignEditsTest : public CircuitFixture {
protected:
    // Set-up changes record nothing; each test starts recording when its pages are ready.
    SymbolSwitchAndDesignEditsTest() {
        view.OnInitialUpdate(1450, 850);
        UndoManager::Instance()->ClearHistory();
        UndoRecordingEnabled = false;
    }
    // Clears the history before switching recording on, so Steps() counts from zero from here.
    // Calling it again within a test drops the steps made so far.
    void StartRecording() {
        UndoManager::Instance()->ClearHistory();
        UndoRecordingEnabled = true;
    }
    // The manager and the flag outlive the fixture, so the next test would otherwise inherit both.
    // CurrentDesignPart can point at an element owned by a page of this test, and this body runs
    // before the members and the base class are destroyed.
    ~SymbolSwitchAndDesignEditsTest() override {
        UndoRecordingEnabled = false;
        UndoManager::Instance()->ClearHistory();
        view.CurrentDesignPart = nullptr;
    }

    // Table tests read this before and after an edit and compare the difference, so the history
    // may already hold steps from earlier rows.
    std::int32_t Steps() { return UndoManager::Instance()->StepCount(); }
    // The page as its file holds it after a save.
    template <typename Page> std::string Bytes(const Page& page) {
        // Reading the bytes really writes the page's file, and tests that load the page again
        // afterwards rely on that. State that the page does not save is not covered by a
        // comparison of bytes. A file that cannot be read gives an empty string.
        EXPECT_TRUE(page.Save());
        return platform::ReadFileBytes(page.GetFilePath()).value_or("");
    }
    void Undo() { UndoManager::Instance()->Undo(false); }

    // A switch of the plan with its own group list, placed nowhere else.
    Switch& AddSwitch(std::int32_t id, const std::wstring& type, const std::wstring& links) {
        // The kind is 476 whatever the type text says; a test that needs the kind to follow from
        // the type and data calls UpdateKind itself. Links is the id list of the whole group, the
        // switch itself included, with an underscore after each id, as in "150_151_".
        Switch& added = OnPlan(plan().Switches(), id, 476, type, L"", L"");
        added.SetLinks(links, false);
        return added;
    }
    // Gives the position in the plan's switch list, which is what SelectedId holds, and not an id.
    // It is -1 when the switch is gone, and it can change whenever an edit adds or removes
    // switches.
    std::int32_t IndexOf(std::int32_t id) { return plan().FindSwitchById(id); }
    // Only for an id that is in the plan: with -1 from IndexOf the iterator would step in front of
    // the start of the list.
    Switch& SwitchAt(std::int32_t id) { return *std::next(plan().Switches().begin(), IndexOf(id)); }
};

// Runs one edit per row and checks it, undoes it, compares the bytes and then applies the same
// edit again. The rows therefore build on one another, and their order matters.
TEST_F(SymbolSwitchAndDesignEditsTest, CommonSymbolAttributesTable) {
    // The junction box that the rows with code -11 look up by label: AFT1 is found and stored as
    // the path "410_", while AFT9 matches nothing and empties the path set by the row before.
    Accessory& junction = OnPlan(plan().Accessories(), 410, 845, L"Aftakdoos", L"", L"");
    junction.SetLabel(L"AFT1", false);
    struct Case {
        std::int32_t kind;
        std::int32_t index; // in the list of the kind
        std::int32_t code;
        const wchar_t* text;
        // Takes the common base class, so one table can check a switch (kind 477) and an outlet
        // (kind 406) alike.
        std::function<bool(CSituatieschemaObject&)> after;
    };
    const Case cases[] = {
        {477, 0, -5, L"", [](auto& e) { return e.HasLocalButtonControl(); }},
        {406, 0, -5, L"", [](auto& e) { return e.HasLocalButtonControl(); }},
        {406, 0, -6, L"", [](auto& e) { return e.HasWirelessControl(); }},
        {406, 0, -9, L"", [](auto& e) { return e.HasButtonExtensionControl(); }},
        {406, 0, -10, L"P1", [](auto& e) { return e.GetLabel() == L"P1"; }},
        {406, 0, -11, L"AFT1", [](auto& e) { return e.GetJunctionPath() == L"410_"; }},
        {406, 0, -11, L"AFT9", [](auto& e) { return e.GetJunctionPath().empty(); }},
        {406, 0, -12, L"SN-7", [](auto& e) { return e.GetSerialNumber() == L"SN-7"; }},
        {477, 0, -13, L"Niko", [](auto& e) { return e.GetManufacturer() == L"Niko"; }},
    };
    StartRecording();
    for (const Case& c : cases) {
        SelectOnPlan(c.kind, c.index);
        auto* element = dynamic_cast<CSituatieschemaObject*>(view.GetSelectedElement());
        ASSERT_NE(element, nullptr) << c.code;
        // Taken anew in each pass, since the rows before have left their edits in the plan.
        const std::string before = Bytes(plan());
        const std::int32_t steps = Steps();
        // Set to true first, so that false after the call can only come from this edit.
        view.ProjectSaved = true;
        EXPECT_EQ(view.OnSetSymbolAttribute(c.code, c.text), 1) << c.code;
        EXPECT_TRUE(c.after(*element)) << c.code << " " << std::wstring(c.text).size();
        EXPECT_FALSE(view.ProjectSaved) << c.code;
        EXPECT_EQ(view.DrawMode, 3);
        EXPECT_EQ(Steps(), steps + 1) << c.code;
        Undo();
        EXPECT_EQ(Bytes(plan()), before) << c.code;
        view.OnSetSymbolAttribute(c.code, c.text); // the next case builds on it
    }
    // Covers the row with the unknown label AFT9 too: it empties the junction path without a
    // message.
    EXPECT_TRUE(notices.notices.empty());
}

// The text names nothing that can be linked. The handler has to leave with 0 before it clears the
// saved flag or commits, so the history stays empty.
TEST_F(SymbolSwitchAndDesignEditsTest, AMeterLinkThatFailsReturnsZeroWithoutCommitting) {
    StartRecording();
    SelectOnPlan(406, 0);
    view.ProjectSaved = true;
    EXPECT_EQ(view.OnSetSymbolAttribute(-3, L"no arrow"), 0);
    EXPECT_TRUE(view.ProjectSaved);
    EXPECT_EQ(Steps(), 0);
}

// The edit is accepted and returns 1, yet the number of panels must be the same afterwards: a
// panel made on the way to serve string 3 may not stay in the plan.
TEST_F(SymbolSwitchAndDesignEditsTest, APvStringWithoutASwitchingElementLeavesNoPanelBehind) {
    Omvormer& inverter = OnPlan(plan().Inverters(), 600, 613, L"Omvormer", L"K1:C", L"12_");
    inverter.AddString(PvStringRecord{});
    inverter.AddString(PvStringRecord{});
    inverter.AddString(PvStringRecord{});
    StartRecording();
    SelectOnPlan(613, 0);
    const std::size_t panels = plan().SolarPanels().size();
    const std::string before = Bytes(plan());
    // The 3 in the text picks string 3, which exists because of the three AddString calls above.
    EXPECT_EQ(view.OnSetSymbolAttribute(-4, L"x;3; TheType:Manuele Schakelaar"), 1);
    EXPECT_EQ(plan().SolarPanels().size(), panels) << "the unplaced panel of string 3 went again";
    EXPECT_FALSE(view.ProjectSaved);
    Undo();
    EXPECT_EQ(Bytes(plan()), before);
}

// Four push buttons form one group. Size 2 keeps the first two ids of the group list, 150 and 151,
// even though 152 is the selected one; size 4 then appends two copies.
TEST_F(SymbolSwitchAndDesignEditsTest, GroupSizeShrinksFromTheFirstSwitchAndGrowsByCopies) {
    for (std::int32_t id : {150, 151, 152, 153}) {
        // The labels give the later check its meaning: a plain copy of one of these switches would
        // carry "B150" or "B151", but an added switch has to come out with an empty label.
        AddSwitch(id, L"Drukknop", L"150_151_152_153_").SetLabel(L"B" + std::to_wstring(id), false);
    }
    StartRecording();
    SelectOnPlan(476, IndexOf(152));
    const std::string before = Bytes(plan());
    std::wstring text = L"2";
    view.ProjectSaved = true;
    EXPECT_EQ(view.OnSetSwitchAttribute(8, text), 1);
    EXPECT_EQ(IndexOf(152), -1);
    EXPECT_EQ(IndexOf(153), -1);
    EXPECT_EQ(SwitchAt(150).GetLinks(), L"150_151_");
    EXPECT_EQ(SwitchAt(151).GetLinks(), L"150_151_");
    // SelectedId is a list position and the selected switch 152 is itself removed, so the
    // selection has to be set to the first switch of the group.
    EXPECT_EQ(view.SelectedId, IndexOf(150));
    EXPECT_FALSE(view.ProjectSaved);
    EXPECT_EQ(Steps(), 1);
    Undo();
    EXPECT_EQ(Bytes(plan()), before);

    // Two again, then up to four: the copies carry no label.
    view.OnSetSwitchAttribute(8, text);
    // Selects by a fresh lookup, since the undo and the second shrinking have both changed the
    // list since the last selection.
    SelectOnPlan(476, IndexOf(150));
    text = L"4";
    // Counted after the group has gone down to two, so growing to four adds exactly two.
    const std::size_t count = plan().Switches().size();
    EXPECT_EQ(view.OnSetSwitchAttribute(8, text), 1);
    ASSERT_EQ(plan().Switches().size(), count + 2);
    const Switch& added = plan().Switches().back();
    EXPECT_EQ(added.GetLabel(), L"");
    // The new ids are not known beforehand, so the expected list is put together from the last two
    // entries in list order: 150, 151, the last but one, the last.
    const std::wstring links = L"150_151_" + std::next(plan().Switches().rbegin())->GetIdPrefix() + added.GetIdPrefix();
    // Walks backwards over just the two added switches; the two kept ones are checked after the
    // loop.
    for (auto it = plan().Switches().rbegin(); it != std::next(plan().Switches().rbegin(), 2); ++it) {
        EXPECT_EQ(it->GetLinks(), links);
    }
    EXPECT_EQ(SwitchAt(150).GetLinks(), links);
    EXPECT_EQ(SwitchAt(151).GetLinks(), links);
}

// Edits switch 160 of a group of two, one field per row. Nothing is undone between the rows, so a
// row sees what the earlier ones left behind.
TEST_F(SymbolSwitchAndDesignEditsTest, SwitchFieldsTable) {
    AddSwitch(160, L"Schakelklok", L"160_161_").SetLabel(L"K", false);
    AddSwitch(161, L"Schakelklok", L"160_161_");
    // Holds the label SCK1 outside the plan, so the first row shows that a new label is also
    // compared with switches that are not on the plan.
    Set(k1().Switches().emplace_back(), 37, 476, L"Schakelklok", L"K1:T", L"10_").SetLabel(L"SCK1", false);
    struct Case {
        std::int32_t code;
        const wchar_t* text;
        std::int32_t result;
        std::int32_t steps; // added by the edit
        std::vector<Notice> notices;
        std::function<bool(Switch&)> after;
    };
    // Order counts here. The row with code 5 sets the mounting to "Opbouw", and the later row with
    // code 16 must bring it back to "Inbouw" while putting the switch in the distribution box.
    // Code 12 comes last because it moves the selection, which is checked after the loop.
    const Case cases[] = {
        {7, L"SCK1", 0, 0, {{L"", 5, false, L"", false}}, [](Switch& s) { return s.GetLabel() == L"K"; }},
        {7, L"SCK2", 1, 1, {}, [](Switch& s) { return s.GetLabel() == L"SCK2"; }},
        {4, L"", 1, 1, {}, [](Switch& s) { return s.HasDelayedOpening(); }},
        {5, L"Opbouw", 1, 1, {}, [](Switch& s) { return s.GetMounting() == L"Opbouw"; }},
        {14, L"16A", 1, 1, {}, [](Switch& s) { return s.GetMaxCurrent() == L"16A"; }},
        {16, L"", 1, 1, {}, [](Switch& s) { return s.IsInDistributionBox() && s.GetMounting() == L"Inbouw"; }},
        {12, L"2", 1, 0, {}, [](Switch&) { return true; }},
    };
    StartRecording();
    for (const Case& c : cases) {
        // Selects switch 160 afresh in each pass, because SelectedId is a position and the row
        // with code 12 moves it.
        SelectOnPlan(476, IndexOf(160));
        Switch& edited = SwitchAt(160);
        notices.Clear();
        const std::int32_t steps = Steps();
        view.ProjectSaved = true;
        std::wstring text = c.text;
        EXPECT_EQ(view.OnSetSwitchAttribute(c.code, text), c.result) << c.code;
        EXPECT_EQ(notices.notices, c.notices) << c.code;
        EXPECT_EQ(Steps(), steps + c.steps) << c.code;
        EXPECT_TRUE(c.after(edited)) << c.code;
        // The one row that expects a notice is the refused label, and there the project stays
        // saved. The other rows clear the flag, including code 12, which adds no undo step.
        EXPECT_EQ(view.ProjectSaved, c.notices.size() == 1) << c.code;
    }
    EXPECT_EQ(view.SelectedId, IndexOf(161)) << "code 12 went to button 2";
}

TEST_F(SymbolSwitchAndDesignEditsTest, ADetectorsTechnologyIsStoredSavedAndUndone) {
    Switch& detector = AddSwitch(170, L"Melder", L"170_");
    detector.SetDetectorTechnology(L"IR");
    // AddSwitch gave the kind 476. UpdateKind works it out again now that the technology is set,
    // and the selection below asks the switch for the result instead of assuming a number.
    detector.UpdateKind();
    StartRecording();
    SelectOnPlan(detector.GetKindId(), IndexOf(170));
    view.ProjectSaved = true;
    std::wstring text = L"RF";
    EXPECT_EQ(view.OnSetSwitchAttribute(15, text), 1);
    EXPECT_EQ(SwitchAt(170).GetDetectorTechnology(), L"RF");
    EXPECT_FALSE(view.ProjectSaved);
    EXPECT_EQ(Steps(), 1);

    // The plan is saved and loaded into a separate object, so the check below sees what the file
    // holds and not what is in memory.
    ASSERT_TRUE(plan().Save());
    SituatieSchemaData reread;
    ASSERT_TRUE(reread.Load(project.name, L"Gelijkvloers", false));
    const std::int32_t index = reread.FindSwitchById(170);
    // A missing switch gives -1, so the test stops here before the iterator is moved by that
    // amount.
    ASSERT_GE(index, 0);
    EXPECT_EQ(std::next(reread.Switches().begin(), index)->GetDetectorTechnology(), L"RF");

    Undo();
    EXPECT_EQ(SwitchAt(170).GetDetectorTechnology(), L"IR");
}

TEST_F(SymbolSwitchAndDesignEditsTest, TheCircuitRowOfASingleOutletTakesItOffAndPutsItOnItsCircuit) {
    // The cast is unchecked: element 11 has to be a protection device. Five calls bring its
    // counter to 5, which matches the highest number, K1:B5, given to the outlets below.
    auto& breaker = static_cast<CProtectObject&>(Element(11));
    for (int i = 0; i < 5; ++i) {
        breaker.NextCircuitNumber();
    }
    // Makes outlet 120 on K1:B3, 121 on K1:B4 and 122 on K1:B5, all linked to device 11.
    for (std::int32_t n : {3, 4, 5}) {
        OnPlan(plan().Plugs(), 117 + n, 406, L"Contactdoos", L"K1:B" + std::to_wstring(n), L"11_");
    }
    StartRecording();
    const std::string planBefore = Bytes(plan());
    // Both pages are compared, as the edit renumbers outlets on the plan and also changes the
    // counter of device 11, which lives on the other page.
    const std::string boxBefore = Bytes(k1());
    SelectOnPlan(406, plan().FindElementById(120));
    view.ProjectSaved = true;

    // The only element of K1:B3 leaves: the later numbers close up and the counter drops.
    EXPECT_EQ(view.OnSetModuleSupply(0, L""), 0);
    EXPECT_EQ(RowsOf({120, 121, 122}), (Rows{"120:  | ", "121: K1:B3 | 11_", "122: K1:B4 | 11_"}));
    // Outlet 121 went from B4 to B3 and 122 from B5 to B4, so the highest number in use is now 4
    // and the counter has to agree with it.
    EXPECT_EQ(breaker.GetCircuitCounter(), 4);
    EXPECT_FALSE(view.ProjectSaved);
    EXPECT_EQ(Steps(), 1);

    // The device's name alone gives the next number.
    EXPECT_EQ(view.OnSetModuleSupply(0, L"K1:B"), 0);
    // The counter stood at 4, so the outlet gets 5. It does not return to its old number 3, which
    // outlet 121 has taken over.
    EXPECT_EQ(RowsOf({120}), (Rows{"120: K1:B5 | 11_"}));
    EXPECT_EQ(breaker.GetCircuitCounter(), 5);
    EXPECT_EQ(Steps(), 2);

    // Two edits made two steps, and both have to be taken back before the pages can match their
    // first bytes.
    Undo();
    Undo();
    EXPECT_EQ(Bytes(plan()), planBefore);
    EXPECT_EQ(Bytes(k1()), boxBefore);
}

// Taking the bell off its circuit also deletes the transformer that fed it. That entry stands
// ahead of the bell, so the bell's position drops by one and an unchanged SelectedId would land on
// the next element.
TEST_F(SymbolSwitchAndDesignEditsTest, TakingAnAccessoryOffItsCircuitKeepsItSelectedWhenItsTransformerGoes) {
    // The unplaced transformer 401 ahead of the bell in the plan's list feeds only the bell.
    Element(401).SetSwitchedBy(L"11_", false);
    Element(401).SetPoints({-1, -1}, {-1, -1}, false, false);
    OnPlan(plan().Accessories(), 430, 524, L"Deurbel", L"K1:B2", L"401_");
    // A second bell of the same kind right behind the first. A selection that did not follow the
    // shift would find this one, and the id check at the end would show it.
    OnPlan(plan().Accessories(), 431, 524, L"Deurbel", L"", L"");
    StartRecording();
    SelectOnPlan(524, plan().FindElementById(430));
    EXPECT_EQ(view.OnSetModuleSupply(0, L""), 0);
    EXPECT_EQ(RowsOf({430, 401}), (Rows{"430:  | ", "401: gone"}));
    auto* selected = view.GetSelectedElement();
    ASSERT_NE(selected, nullptr);
    EXPECT_EQ(selected->GetId(), 430) << "the selection moved to another element of the list";
}

// Parts 44, 45 and 46 make up one module. The count applies to the module from its first part on,
// whichever part is selected, and lowering it asks first.
TEST_F(SymbolSwitchAndDesignEditsTest, ChannelCountWorksOnTheFirstPartAndAsksBeforeShrinking) {
    CurrentPageIndices[kCurrentSelv] = 0;
    auto partIndex = [&](std::int32_t id) { return d1().FindModuleById(id); };
    // Looks up the position at the moment of the call, since removing parts, adding them and
    // undoing all change the positions in the module list.
    auto select = [&](std::int32_t id) {
        view.SelectedId = partIndex(id);
        view.SelectedType = 645;
    };
    StartRecording();
    const std::string before = Bytes(d1());
    select(46);
    std::wstring text = L"1";
    // The answer the question will get. With No the handler returns -1, the parts stay and no step
    // is recorded.
    notices.answers = {Answer::No};
    EXPECT_EQ(view.OnSetModuleAttribute(5, text), -1);
    EXPECT_EQ(Steps(), 0);
    EXPECT_NE(partIndex(46), -1);

    select(46);
    notices.answers = {Answer::Yes};
    view.ProjectSaved = true;
    EXPECT_EQ(view.OnSetModuleAttribute(5, text), 1);
    EXPECT_EQ(partIndex(45), -1);
    EXPECT_EQ(partIndex(46), -1);
    // Of the list "44_45_46_" only the first part is left. The selected part 46 is among those
    // removed, so the selection has to go to part 44.
    EXPECT_EQ(std::next(d1().Modules().begin(), partIndex(44))->GetChannelList(), L"44_");
    EXPECT_EQ(view.SelectedId, partIndex(44));
    EXPECT_FALSE(view.ProjectSaved);
    EXPECT_EQ(Steps(), 1);
    Undo();
    EXPECT_EQ(Bytes(d1()), before);

    // Up from three to five: two parts without label, supply or switched-by text.
    std::next(d1().Modules().begin(), partIndex(44))->SetLabel(L"L1", false);
    select(44);
    text = L"5";
    // Taken with three parts present, so asking for five must add two.
    const std::size_t count = d1().Modules().size();
    EXPECT_EQ(view.OnSetModuleAttribute(5, text), 1);
    ASSERT_EQ(d1().Modules().size(), count + 2);
    const SELVElement& added = d1().Modules().back();
    EXPECT_EQ(added.GetLabel(), L"");
    EXPECT_EQ(added.GetSwitchedBy(), L"");
    // The new parts lose label and supply but keep the module's name, which is what ties them to
    // it here.
    EXPECT_EQ(added.GetCircuitName(), L"D1:2");
    // The ids of the two added parts are read from the end of the list, in list order, to build
    // the expected text.
    const std::wstring list = L"44_45_46_" + std::next(d1().Modules().rbegin())->GetIdPrefix() + added.GetIdPrefix();
    // Checks the three old parts as well as the two new ones, since a part left with the old list
    // would disagree with the others about the size of the module.
    for (const SELVElement& part : d1().Modules()) {
        if (part.GetCircuitName() == L"D1:2") {
            EXPECT_EQ(part.GetChannelList(), list) << part.GetId();
        }
    }
}

TEST_F(SymbolSwitchAndDesignEditsTest, ModuleNamesAndGoingToAPart) {
    StartRecording();
    CurrentPageIndices[kCurrentSelv] = 0;
    view.SelectedId = d1().FindModuleById(45);
    view.SelectedType = 645;
    std::wstring text = L"IN";
    view.ProjectSaved = true;
    // D1:IN is already the name of another module, so the name is refused with -1 and notice 5,
    // and the project stays saved.
    EXPECT_EQ(view.OnSetModuleAttribute(8, text), -1);
    EXPECT_EQ(notices.notices, (std::vector<Notice>{{L"", 5, false, L"", false}}));
    EXPECT_TRUE(view.ProjectSaved);

    text = L"7";
    // The text is only the part after the colon: "7" becomes "D1:7". Part 45 is selected, yet the
    // name goes to its neighbours 44 and 46 too.
    EXPECT_EQ(view.OnSetModuleAttribute(8, text), 1);
    for (std::int32_t id : {44, 45, 46}) {
        EXPECT_EQ(std::next(d1().Modules().begin(), d1().FindModuleById(id))->GetCircuitName(), L"D1:7");
    }
    EXPECT_EQ(Steps(), 1);

    text = L"3";
    // Code 2 takes the number of a part, counted from 1, so "3" selects part 46.
    EXPECT_EQ(view.OnSetModuleAttribute(2, text), 1);
    EXPECT_EQ(view.SelectedId, d1().FindModuleById(46));
    EXPECT_EQ(Steps(), 1) << "going to a part keeps no step";
}

// Three edits of one inverter, each its own step: switching the earthing over, copying the values
// of one string to another, and lowering the number of strings. They are undone together at the
// end.
TEST_F(SymbolSwitchAndDesignEditsTest, InverterStringsAndTheirPanels) {
    Omvormer& inverter = OnPlan(plan().Inverters(), 600, 613, L"Omvormer", L"K1:C", L"12_");
    PvStringRecord first;
    first.panelCount = L"10";
    first.panelPower = L"400";
    inverter.AddString(first);
    inverter.AddString(PvStringRecord{});
    inverter.SetEarthingSection(L"6");
    // Panel 502 of string 2 is placed; an unplaced one carries string 2's link too.
    std::next(plan().SolarPanels().begin(), 2)->SetCorners({100, 100}, {140, 100}, 20.0, 0.0);
    SolarPanel& unplaced = OnPlan(plan().SolarPanels(), 503, -8, L"Zonnepaneel", L"K1:C", L"600_");
    unplaced.SetInverter(L"K1:C", L"2");
    // Without corners the panel counts as unplaced. That is the difference from panel 502, and it
    // decides below whether a panel is deleted or just detached.
    unplaced.ClearCorners();
    StartRecording();
    SelectOnPlan(613, 0);
    const std::string before = Bytes(plan());

    std::wstring text = L"";
    // Code 0 flips the state and ignores the text, so the result is compared with the value before
    // the call. The earthing section "6" must be emptied along with it.
    const bool earthed = inverter.IsEarthed();
    EXPECT_EQ(view.OnSetInverterAttribute(0, text), 1);
    EXPECT_NE(inverter.IsEarthed(), earthed);
    EXPECT_EQ(inverter.GetEarthingSection(), L"");

    // The text holds the inverter's id, the string that receives the values and the string they
    // come from: string 2 takes the panel power 400 of string 1.
    text = L"600;2;1";
    EXPECT_EQ(view.OnSetInverterAttribute(21, text), 1);
    EXPECT_EQ(inverter.GetStringPanelPower(2), L"400");
    EXPECT_EQ(inverter.GetStringPanelCount(2), L"1") << "the panel count is not copied";

    text = L"1";
    EXPECT_EQ(view.OnSetInverterAttribute(1, text), 1);
    EXPECT_EQ(inverter.GetStringCount(), 1);
    EXPECT_EQ(plan().FindSolarPanelById(503), -1) << "the unplaced panel goes";
    // The placed panel stays on the plan when its string goes, but it has to lose both the circuit
    // name and the string number, or it would still point to a string that no longer exists.
    const SolarPanel& detached = *std::next(plan().SolarPanels().begin(), plan().FindSolarPanelById(502));
    EXPECT_EQ(detached.GetCircuitName(), L"");
    EXPECT_EQ(detached.GetPvString(), L"");
    EXPECT_EQ(Steps(), 3);
    EXPECT_FALSE(view.ProjectSaved);
    for (int i = 0; i < 3; ++i) {
        Undo();
    }
    EXPECT_EQ(Bytes(plan()), before);
}

TEST_F(SymbolSwitchAndDesignEditsTest, ARemovedStringKeepsNoPanelForItsSwitchingLink) {
    Omvormer& inverter = OnPlan(plan().Inverters(), 600, 613, L"Omvormer", L"K1:C", L"12_");
    inverter.AddString(PvStringRecord{});
    inverter.AddString(PvStringRecord{});
    // The only panel of string 2 is placed and switched by a switch of the plan.
    SolarPanel& placed = *std::next(plan().SolarPanels().begin(), 2);
    placed.SetCorners({100, 100}, {140, 100}, 20.0, 0.0);
    // Links the panel to switch 103, so that removing the string has to deal with a panel that
    // also has a switching link.
    placed.SetSwitchedBy(L"103_", false);
    std::vector<CSituatieschemaObject*> chain;
    view.BuildConnectionChain(placed, chain, true);
    // Guards the set-up: with a chain of two members or fewer the switching link would not be
    // there, and the checks below would prove nothing about it.
    ASSERT_GT(chain.size(), 2u);
    StartRecording();
    SelectOnPlan(613, 0);
    const std::string before = Bytes(plan());
    std::wstring text = L"1";
    EXPECT_EQ(view.OnSetInverterAttribute(1, text), 1);
    EXPECT_EQ(inverter.GetStringCount(), 1);
    // Goes through the remaining panels instead of looking up one id, so a panel newly made for
    // string 2 during the edit would be found as well.
    for (const SolarPanel& panel : plan().SolarPanels()) {
        EXPECT_FALSE(panel.GetCircuitName() == L"K1:C" && panel.GetPvString() == L"2") << panel.GetId();
    }
    EXPECT_EQ(Steps(), 1);
    Undo();
    EXPECT_EQ(Bytes(plan()), before);
}

// Two rows of twelve positions are asked to shrink to ten. The fullest row needs eleven, so the
// edit settles on eleven, says so in a notice and moves devices to the left where they would not
// fit.
TEST_F(SymbolSwitchAndDesignEditsTest, LoweringModulesPerRowClosesTheGapsAndOneUndoGivesThemBack) {
    view.OntwerpPages.emplace_back();
    OntwerpData& design = view.OntwerpPages.front();
    CabinetLayout layout;
    layout.rowCount = L"2";
    layout.modulesPerRow = L"12";
    // The pitches follow from the two counts, so they have to be worked out after both are set.
    layout.ComputePitches();
    ASSERT_TRUE(design.Load(project.name, L"Kast", layout));
    design.SetPageIndex(0);
    CurrentPageIndices[kCurrentOntwerp] = 0;
    // Row 0: eleven positions taken from 0, with a free position 5 among them
    // (one 5 wide, one 6 wide at 6); row 1: one module at 2 and one at 11.
    auto place = [&](CProtectObject& device, std::int32_t row, std::int32_t column, std::int32_t width) {
        const bool recording = UndoRecordingEnabled;
        UndoRecordingEnabled = false;
        device.SetDesignName(design.GetName(), false);
        device.SetDesignRow(row, false);
        device.SetDesignColumn(column, false);
        device.SetDesignWidth(width, false);
        UndoRecordingEnabled = recording;
    };
    auto device = [&](std::int32_t i) -> CProtectObject& { return *std::next(k1().ProtectionDevices().begin(), i); };
    // Row 0 now has 0 to 4 taken by the first device and 6 to 11 by the second, with 5 free: 5 + 6
    // = 11 positions in use out of 12.
    place(device(0), 0, 0, 5);
    place(device(1), 0, 6, 6);
    place(device(2), 1, 2, 1);
    place(device(3), 1, 11, 1);
    StartRecording();
    const std::string before = Bytes(k1());
    std::wstring text = L"10";
    EXPECT_EQ(view.OnSetDesignAttribute(1, text), 1);
    EXPECT_EQ(design.Layout().modulesPerRow, L"11") << "the fullest row had one free position";
    // The width of 1360 is divided by the number of modules plus one: 11 + 1 = 12.
    EXPECT_DOUBLE_EQ(design.Layout().modulePitch, 1360.0 / 12);
    EXPECT_EQ(notices.notices, (std::vector<Notice>{{L"CQuorvantelixView", 19, false, L"", false}}));
    // With the gap at 5 closed, the device of width 6 covers 5 to 10 and ends on the last of
    // eleven positions.
    EXPECT_EQ(device(1).GetDesignColumn(), 5);
    // Column 11 no longer exists when the positions run from 0 to 10, so this device moves one to
    // the left. The one at column 2 still fits and stays where it is, gaps around it included.
    EXPECT_EQ(device(3).GetDesignColumn(), 10);
    EXPECT_EQ(device(2).GetDesignColumn(), 2);
    EXPECT_EQ(Steps(), 1);
    Undo();
    // The layout belongs to the design and not to the page whose bytes are compared below, so its
    // undo needs a check of its own.
    EXPECT_EQ(design.Layout().modulesPerRow, L"12");
    EXPECT_EQ(Bytes(k1()), before);

    // The rows: the empty last row goes without moving anything.
    text = L"1";
    // Moves the two devices of row 1 up to row 0, so the last row is empty and can be dropped.
    place(device(2), 0, 11, 1);
    place(device(3), 0, 5, 1);
    EXPECT_EQ(view.OnSetDesignAttribute(2, text), 1);
    EXPECT_EQ(design.Layout().rowCount, L"1");
    // The height of 760 is divided by the number of rows plus one: 760 / 2 = 380 for one row, and
    // 760 / 6 for the five rows set below.
    EXPECT_DOUBLE_EQ(design.Layout().rowPitch, 380.0);
    text = L"5";
    EXPECT_EQ(view.OnSetDesignAttribute(2, text), 1) << "raising moves nothing";
    EXPECT_EQ(design.Layout().rowCount, L"5");
    EXPECT_DOUBLE_EQ(design.Layout().rowPitch, 760.0 / 6);
    EXPECT_EQ(device(1).GetDesignRow(), 0);

    // The label height: no step, no repaint, the project changed.
    const std::int32_t steps = Steps();
    view.ProjectSaved = true;
    text = L"20";
    // A value chosen so that a repaint would show: the other edits set DrawMode, and this one has
    // to leave 99 in place.
    view.DrawMode = 99;
    EXPECT_EQ(view.OnSetDesignAttribute(0, text), 1);
    EXPECT_EQ(design.Layout().labelHeight, L"20");
    EXPECT_EQ(Steps(), steps);
    EXPECT_EQ(view.DrawMode, 99);
    EXPECT_FALSE(view.ProjectSaved);
}

// One row of four positions, with one device at 0 and one at 2, both one wide. The first device is
// widened until the row has no room left.
TEST_F(SymbolSwitchAndDesignEditsTest, DesignPartWidthAndLabel) {
    view.OntwerpPages.emplace_back();
    OntwerpData& design = view.OntwerpPages.front();
    CabinetLayout layout;
    layout.rowCount = L"1";
    layout.modulesPerRow = L"4";
    layout.ComputePitches();
    ASSERT_TRUE(design.Load(project.name, L"Kast", layout));
    CurrentPageIndices[kCurrentOntwerp] = 0;
    CProtectObject& a = k1().ProtectionDevices().front();
    CProtectObject& b = *std::next(k1().ProtectionDevices().begin());
    for (auto [device, column] : {std::pair{&a, 0}, std::pair{&b, 2}}) {
        device->SetDesignName(design.GetName(), false);
        device->SetDesignRow(0, false);
        device->SetDesignColumn(column, false);
        device->SetDesignWidth(1, false);
    }
    StartRecording();
    view.CurrentDesignPart = &a;
    std::wstring text;
    // A negative code asks for a width, here 3, and the text plays no part. The first device then
    // covers 0 to 2, so the other one has to go from 2 to 3, the last position.
    EXPECT_EQ(view.OnSetDesignAttribute(-3, text), 1) << "two free positions after it: b moves right";
    EXPECT_EQ(a.GetDesignWidth(), 3);
    EXPECT_EQ(b.GetDesignColumn(), 3);
    view.ProjectSaved = true;
    // Width 4 plus the other device would need five of the four positions. The edit is refused
    // with -1 and one notice, and neither the width nor the saved flag changes.
    EXPECT_EQ(view.OnSetDesignAttribute(-4, text), -1);
    EXPECT_EQ(a.GetDesignWidth(), 3);
    EXPECT_TRUE(view.ProjectSaved);
    EXPECT_EQ(notices.notices.size(), 1u);

    text = L"Hoofd";
    EXPECT_EQ(view.OnSetDesignAttribute(4, text), 1);
    EXPECT_EQ(a.GetLabel(), L"Hoofd");
    EXPECT_FALSE(view.ProjectSaved);
}

// These modules are held by the design itself and not by a device list. For them code 4 writes the
// type name, whereas for a device it writes the label.
TEST_F(SymbolSwitchAndDesignEditsTest, TheDesignsOwnModulesTakeATextAndAWidth) {
    view.OntwerpPages.emplace_back();
    OntwerpData& design = view.OntwerpPages.front();
    CabinetLayout layout;
    layout.rowCount = L"1";
    layout.modulesPerRow = L"4";
    layout.ComputePitches();
    ASSERT_TRUE(design.Load(project.name, L"Kast", layout));
    CurrentPageIndices[kCurrentOntwerp] = 0;
    CQuorvantelixDraw& module = design.Modules().emplace_back();
    module.SetTypeName(L"Blinde", false);
    // Row -1 puts the module in no row of the design, so the wider module below has no neighbours
    // to push aside.
    module.SetDesignRow(-1, false);
    module.SetDesignWidth(1, false);
    StartRecording();
    view.CurrentDesignPart = &module;
    view.ProjectSaved = true;
    std::wstring text = L"Reserve";
    EXPECT_EQ(view.OnSetDesignAttribute(4, text), 1);
    EXPECT_EQ(module.GetTypeName(), L"Reserve");
    EXPECT_FALSE(view.ProjectSaved);
    EXPECT_EQ(view.OnSetDesignAttribute(-2, text), 1);
    EXPECT_EQ(module.GetDesignWidth(), 2);
}

// Adds a floor plan with one horizontal wall and selects it, with recording still off from the
// base class constructor. The wall runs from x 300 to 500, so it is 200 drawing units long.
class WallEditsTest : public SymbolSwitchAndDesignEditsTest {
protected:
    WallEditsTest() {
        view.FloorplanPages.emplace_back();
        floorplan().Load(project.name, L"Plan", 0);
        floorplan().SetPageIndex(0);
        // Lengths are divided by this to get drawing units: the 600 entered below gives 600 / 2.5
        // = 240 units, which puts the end at 300 + 240 = 540.
        floorplan().SetCalibrationLength(2.5);
        Wall& wall = floorplan().GetWalls().GetWalls().emplace_back();
        wall.SetId(700, false);
        wall.SetKindId(-1, false, false);
        wall.SetPageIndex(0);
        wall.SetPoints({300, 400}, {500, 400}, true, false);
        // Takes the other pages out of the selection first, so that the floor plan is the one
        // current page when its index is set.
        ClearCurrentPageIndices();
        CurrentPageIndices[kCurrentFloorplan] = 0;
        // SelectedId is the position in the wall list and SelectedType has to equal the kind -1
        // given to the wall above.
        view.SelectedId = 0;
        view.SelectedType = -1;
    }
    FloorplanData& floorplan() { return view.FloorplanPages.front(); }
    Wall& wall() { return floorplan().GetWalls().GetWalls().front(); }
};

TEST_F(WallEditsTest, LengthIsATestedEditOnATemporaryWall) {
    StartRecording();
    const std::string before = Bytes(floorplan());
    view.ProjectSaved = true;
    // An accepted length is returned as the result. Only the end point moves, along the wall's
    // direction, and the start stays put.
    EXPECT_EQ(view.OnSetWallAttribute(600), 600);
    EXPECT_EQ(wall().GetEnd(), (platform::Point{540, 400}));
    EXPECT_EQ(wall().GetStart(), (platform::Point{300, 400}));
    EXPECT_FALSE(view.ProjectSaved);
    EXPECT_EQ(view.DrawMode, -2);
    EXPECT_EQ(Steps(), 1);
    Undo();
    EXPECT_EQ(Bytes(floorplan()), before);

    view.ProjectSaved = true;
    // 400000 / 2.5 would be a wall of 160000 units. The edit is refused with 0 and notice 15, and
    // the wall keeps its old end.
    EXPECT_EQ(view.OnSetWallAttribute(400000), 0);
    EXPECT_EQ(notices.notices, (std::vector<Notice>{{L"CQuorvantelixView", 15, false, L"", false}}));
    EXPECT_EQ(wall().GetEnd(), (platform::Point{500, 400}));
    EXPECT_TRUE(view.ProjectSaved);
    // A refused edit may not leave entries in the step under construction, as the next commit
    // would take them into its own step.
    EXPECT_EQ(UndoManager::Instance()->BuildingStep().Size(), 0);

    const bool thin = wall().IsThin();
    // Length 0 is not taken as a length: it switches the wall between thin and not thin and
    // returns -1, and this does mark the project changed.
    EXPECT_EQ(view.OnSetWallAttribute(0), -1);
    EXPECT_NE(wall().IsThin(), thin);
    EXPECT_FALSE(view.ProjectSaved);
}

TEST_F(WallEditsTest, FixedConstructionLineWidth) {
    Obstruction& block = floorplan().Obstructions().emplace_back();
    block.SetId(710, false);
    block.SetKindId(-6, false, false);
    block.SetPageIndex(0);
    block.SetPoints({100, 100}, {200, 200}, true, false);
    StartRecording();
    // Replaces the wall selection made by the fixture; -6 is the kind given to the construction
    // above, and SelectedId is its position in the obstruction list.
    view.SelectedType = -6;
    view.SelectedId = 0;
    const std::string before = Bytes(floorplan());
    EXPECT_EQ(view.OnSetFixedConstructionWidth(3), 0);
    EXPECT_EQ(block.GetLineWidth(), 3);
    EXPECT_FALSE(view.ProjectSaved);
    EXPECT_EQ(Steps(), 1);
    Undo();
    EXPECT_EQ(Bytes(floorplan()), before);
}

// Parts 44, 45 and 46 start out switched by "42_". Supplying part 46 from D1:1, which is element
// 40, raises question 18: No changes that part alone, Yes changes its two neighbours as well.
TEST_F(SymbolSwitchAndDesignEditsTest, ModuleSupplyAsksWhetherEveryInputChanges) {
    CurrentPageIndices[kCurrentSelv] = 0;
    auto switchedBy = [&](std::int32_t id) {
        return std::next(d1().Modules().begin(), d1().FindModuleById(id))->GetSwitchedBy();
    };
    StartRecording();
    const std::string before = Bytes(d1());
    for (Answer answer : {Answer::No, Answer::Yes}) {
        view.SelectedId = d1().FindModuleById(46);
        view.SelectedType = 645;
        notices.answers = {answer};
        std::wstring text = L"D1:1";
        EXPECT_EQ(view.OnSetModuleAttribute(3, text), 1);
        EXPECT_EQ(notices.notices.back().number, 18);
        EXPECT_EQ(switchedBy(46), L"40_");
        EXPECT_EQ(switchedBy(44), answer == Answer::Yes ? L"40_" : L"42_");
        EXPECT_EQ(switchedBy(45), answer == Answer::Yes ? L"40_" : L"42_");
        // Both answers have to start from the same page, so the edit is taken back at the end of
        // the pass and the bytes are compared before the next one.
        Undo();
        EXPECT_EQ(Bytes(d1()), before);
    }
}

TEST_F(SymbolSwitchAndDesignEditsTest, WhatASwitchSwitchesIsOneStepAndMarksTheProjectChanged) {
    StartRecording();
    SelectOnPlan(507, IndexOf(108));
    const std::string plan0 = Bytes(plan());
    const std::string box0 = Bytes(k1());
    view.ProjectSaved = true;
    EXPECT_EQ(view.OnSetSwitchedElement(-1, L"Overige Componenten;K1:TL1"), 0);
    EXPECT_FALSE(view.ProjectSaved);
    // The link can touch the plan and the other page, so it may make one step at most; the single
    // Undo below has to restore both.
    EXPECT_LE(Steps(), 1);
    Undo();
    EXPECT_EQ(Bytes(plan()), plan0);
    EXPECT_EQ(Bytes(k1()), box0);

    view.ProjectSaved = true;
    view.OnLinkSwitchToElement(108, Element(205));
    EXPECT_FALSE(view.ProjectSaved) << "the series-order form too";
}

// A pick in a category of the switch's "Schakelt" group links the symbol of
// that category by its designation, as the plan's Ctrl-drag link from the
// switch to the symbol links it; an outlet, a light point and the switches of
// circuit K1:A1 share their designation, as do a light point and a switch of K1:A2.
TEST_F(SymbolSwitchAndDesignEditsTest, APickInASymbolCategoryLinksAsTheCtrlDragLinkDoes) {
    OnPlan(plan().Accessories(), 410, 526, L"Bel", L"K1:A1", L"10_");
    OnPlan(plan().Inverters(), 600, 613, L"Omvormer", L"K1:A2", L"11_");
    AddSwitch(120, L"Schakelaar", L"");
    struct Case {
        const char* shows;
        const wchar_t* text;
        std::int32_t switched;
    };
    // Several elements share a designation here, so the category has to decide: K1:A1 alone fits
    // outlet 100, light point 200 and bell 410. In the last row, without a category, K1:A2 has to
    // lead to light point 203 and not to inverter 600.
    const Case cases[] = {
        {"a light point, not the outlet of its designation", L"Verlichtingspunten;K1:A1", 200},
        {"a socket outlet", L"Contactdozen;K1:A1", 100},
        {"an accessory, not the outlet of its designation", L"Overige;K1:A1", 410},
        {"an inverter, not the light point of its designation", L"PV;K1:A2", 600},
        {"a text without a category, looked up whole", L"K1:A2", 203},
    };
    StartRecording();
    const std::string before = Bytes(plan());
    for (const Case& c : cases) {
        SelectOnPlan(476, IndexOf(120));
        view.ProjectSaved = true;
        EXPECT_EQ(view.OnSetSwitchedElement(-1, c.text), 0) << c.shows;
        // The link is looked for in the chain of the switched element and not in one field,
        // because the switch may be joined to the end of a series.
        const std::vector<std::int32_t> chain = ChainIds(c.switched);
        EXPECT_NE(std::find(chain.begin(), chain.end(), 120), chain.end()) << c.shows;
        EXPECT_FALSE(view.ProjectSaved) << c.shows;
        const Rows picked = RowsOf({c.switched, 120});
        const std::string pickedBytes = Bytes(plan());
        // Loads the file that Bytes has just written, to show that both ends of the link survive
        // saving and reopening.
        SituatieSchemaData reopened;
        reopened.Load(project.name, L"Gelijkvloers", false);
        EXPECT_EQ(reopened.GetElementById(c.switched)->GetSwitchedBy(), Element(c.switched).GetSwitchedBy()) << c.shows;
        EXPECT_EQ(reopened.GetElementById(120)->GetSwitchedBy(), Element(120).GetSwitchedBy()) << c.shows;
        Undo();
        EXPECT_EQ(Bytes(plan()), before) << c.shows;

        // Makes the same link directly, with the switched element first and the switch second.
        // This call does not commit by itself, so the step is closed by hand; rows and bytes must
        // then equal those kept from the pick.
        connections().LinkSwitchToElement(Element(c.switched), Element(120));
        UndoManager::Instance()->Commit(true);
        EXPECT_EQ(RowsOf({c.switched, 120}), picked) << c.shows;
        EXPECT_EQ(Bytes(plan()), pickedBytes) << c.shows;
        Undo();
    }
}

TEST_F(SymbolSwitchAndDesignEditsTest, APickOfAnUnknownSymbolChangesNothingAndIsCommitted) {
    AddSwitch(120, L"Schakelaar", L"");
    StartRecording();
    const std::string before = Bytes(plan());
    // Three ways to find nothing: a designation that does not exist, one that exists but not as an
    // outlet, and an empty one.
    for (const wchar_t* text : {L"Verlichtingspunten;K1:Z9", L"Contactdozen;K1:A2", L"Overige;"}) {
        SelectOnPlan(476, IndexOf(120));
        view.ProjectSaved = true;
        EXPECT_EQ(view.OnSetSwitchedElement(-1, text), 0);
        // The handler marks the project changed and sets the draw mode even though no byte of the
        // plan differs.
        EXPECT_FALSE(view.ProjectSaved);
        EXPECT_EQ(view.DrawMode, 3);
        EXPECT_EQ(Bytes(plan()), before) << std::wstring(text).size();
    }
}

TEST_F(SymbolSwitchAndDesignEditsTest, AnInternalDimmerControlTakesThePickedLightPoint) {
    CurrentPageIndices[kCurrentBox] = 0;
    // Kind 813 at position 0 is the internal dimmer control 35, so the light point's link becomes
    // "35_".
    view.SelectedType = 813;
    view.SelectedId = 0;
    StartRecording();
    EXPECT_EQ(view.OnSetSwitchedElement(-1, L"Verlichtingspunten;K1:A2"), 0);
    EXPECT_EQ(RowsOf({203}), (Rows{"203: K1:A2 | 35_"}));
}

// Every route by which the pane or the series-order form makes one element
// switch another links the pair as the plan's Ctrl-drag link from the
// switching element onto the switched one does: the switched element's chain
// takes the switch in, or lets go of a switch that lies in it already. A
// controller is the one given first, as it becomes the switched element's
// link itself; an internal dimmer control becomes its push button's link.
// Added on nothing: push button 121, contactor 50 (contact 51) and time
// switch 52 "SK1" of K1; the internal dimmer control 35 is labelled "DIM1".
TEST_F(SymbolSwitchAndDesignEditsTest, EachRouteOfWhatSwitchesWhatLinksThePairAsTheCtrlDragLinkDoes) {
    OnPlan(plan().Switches(), 121, 507, L"Drukknop", L"", L"");
    Component(k1().OtherComponents(), 50, 51, 635, L"Contactor", L"K1:R2", L"");
    Set(k1().Switches().emplace_back(), 52, 641, L"Schakelklok", L"K1:T", L"").SetLabel(L"SK1", false);
    k1().Switches().front().SetLabel(L"DIM1", false);
    k1().SetPageIndex(0); // the added components' page, for their undo snapshots
    // Looks the component up by id at each use. The cast to a reference throws when the element is
    // of another type, which fails the test instead of going on with a null pointer.
    auto component = [&](std::int32_t id) -> ExternalElement& {
        return dynamic_cast<ExternalElement&>(*k1().GetElementById(id));
    };
    // Gives the ids in chain order, beginning with the element itself, so a case can check the
    // place of a switch in the series as well as its presence.
    auto chainOf = [&](CSituatieschemaObject& element) {
        std::vector<CSituatieschemaObject*> chain;
        view.BuildConnectionChain(element, chain, false);
        std::vector<std::int32_t> ids;
        for (const CSituatieschemaObject* member : chain) {
            ids.push_back(member->GetId());
        }
        return ids;
    };
    auto link = [&](CSituatieschemaObject& source, CSituatieschemaObject& element) {
        connections().LinkSwitchToElement(source, element);
        UndoManager::Instance()->Commit(true);
    };
    auto pick = [&](const wchar_t* text) {
        SelectOnPlan(507, IndexOf(121));
        view.OnSetSwitchedElement(-1, text);
    };
    auto switchedBy = [&](const wchar_t* text) {
        SelectOnPlan(405, plan().FindLightPointById(203));
        EXPECT_EQ(view.OnSetSymbolAttribute(-4, text), 1);
    };
    struct Case {
        const char* route;
        std::function<void()> act;
        // A function and not a reference, so the element is looked up after the act, in the pages
        // as they are then.
        std::function<CSituatieschemaObject&()> switched;
        std::vector<std::int32_t> chain; // of the switched element after the act
        // The same link made directly, the pair passed as the Ctrl-drag link
        // passes it: the switched element first, but after a controller.
        std::function<void()> sameLink;
    };
    // Light point 203 starts with the chain 203, 103, 11. Picking 103 again removes it and leaves
    // 203, 11. A time switch or a contact joins behind 103, giving 203, 103, 52, 11. The
    // controller replaces the whole series, leaving 203, 32.
    const Case cases[] = {
        {"a push button's pick among the other components: the impulse switch's coil",
         [&] { pick(L"Overige Componenten;K1:TL1"); },
         [&]() -> CSituatieschemaObject& { return component(30); },
         {30, 121, 11},
         [&] { link(component(30), Element(121)); }},
        {"a push button's pick of a voltage-free input, which collects it",
         [&] { pick(L"Inputmodule;D1:IN"); },
         [&]() -> CSituatieschemaObject& { return Element(41); },
         {41, 108, 121},
         [&] { link(Element(41), Element(121)); }},
        {"a push button's pick of an internal dimmer control, its link then",
         [&] { pick(L"Dimmer Int. Stuurkring;K1:DIM1"); },
         [&]() -> CSituatieschemaObject& { return Element(121); },
         {121, 35},
         [&] { link(Element(35), Element(121)); }},
        {"the series-order form taking switch 103 out of the light point's chain",
         [&] { view.OnLinkSwitchToElement(103, Element(203)); },
         [&]() -> CSituatieschemaObject& { return Element(203); },
         {203, 11},
         [&] { link(Element(203), Element(103)); }},
        {"the light point switched by a box time switch",
         [&] { switchedBy(L"K1:SK1 TheType:Schakelklok"); },
         [&]() -> CSituatieschemaObject& { return Element(203); },
         {203, 103, 52, 11},
         [&] { link(Element(203), Element(52)); }},
        {"the light point switched by a contactor, through its contact",
         [&] { switchedBy(L"K1:R2 TheType:Contactor"); },
         [&]() -> CSituatieschemaObject& { return Element(203); },
         {203, 103, 51, 11},
         [&] { link(Element(203), Element(51)); }},
        {"the light point switched by the controller, its link then",
         [&] { switchedBy(L"K1:CTRL TheType:Controller"); },
         [&]() -> CSituatieschemaObject& { return Element(203); },
         {203, 32},
         [&] { link(component(32).GetContact(), Element(203)); }},
    };
    StartRecording();
    // Joins the bytes of three pages, as the two ends of a link may lie on different ones.
    auto pages = [&] { return Bytes(plan()) + Bytes(k1()) + Bytes(d1()); };
    const std::string before = pages();
    for (const Case& c : cases) {
        c.act();
        EXPECT_EQ(chainOf(c.switched()), c.chain) << c.route;
        const std::string linked = pages();
        Undo();
        EXPECT_EQ(pages(), before) << c.route;

        c.sameLink();
        // Equal bytes after the direct link show that the route went through to the same result on
        // all three pages, and not just to the same chain.
        EXPECT_EQ(pages(), linked) << c.route;
        Undo();
    }
}

// A controller is named by its component's token wherever the link comes
// from, as the chains name it: the link made through its contact ("Geschakeld
// Door"), by a switch's pick among the other components and by the link
// operation itself given the contact (as a plan link passes a component) all
// write "32_", a second link takes it off, and each undo gives back its bytes.
// A light point that holds the contact's token, as older projects do, reads as
// linked and its second link takes that off too.
TEST_F(SymbolSwitchAndDesignEditsTest, AControllerHasOneTokenAndASecondLinkTakesItOff) {
    AddSwitch(120, L"Schakelaar", L"");
    auto controller = [&]() -> ExternalElement& { return dynamic_cast<ExternalElement&>(*k1().GetElementById(32)); };
    auto switchedBy = [&] {
        SelectOnPlan(405, plan().FindLightPointById(203));
        EXPECT_EQ(view.OnSetSymbolAttribute(-4, L"K1:CTRL TheType:Controller"), 1);
    };
    auto pick = [&] {
        SelectOnPlan(476, IndexOf(120));
        view.OnSetSwitchedElement(-1, L"Overige Componenten;K1:CTRL");
    };
    auto link = [&](std::int32_t switched) {
        connections().LinkSwitchToElement(controller().GetContact(), Element(switched));
        UndoManager::Instance()->Commit(true);
    };
    struct Case {
        const char* route;
        std::int32_t switched;
        std::wstring before; // the switched element's link at the start
        std::function<void()> act;
    };
    const Case cases[] = {
        {"\"Geschakeld Door\" of a light point", 203, L"103_", switchedBy},
        {"\"Geschakeld Door\" of a light point that holds the contact's token", 203, L"37_", switchedBy},
        {"a switch's pick among the other components", 120, L"", pick},
        {"the link operation given the contact", 203, L"103_", [&] { link(203); }},
    };
    // Each case links, links again and undoes twice. The token "37_" stands for the controller's
    // contact, so a light point that starts with it counts as linked: there the first act empties
    // the link and the second writes "32_", the reverse of the other cases.
    for (const Case& c : cases) {
        // Part of the starting state, so it has to be written while recording is off. The last
        // line of the loop switches recording off again for the next case.
        Element(c.switched).SetSwitchedBy(c.before, false);
        StartRecording();
        const std::string start = Bytes(plan());
        const bool linkedAtStart = c.before == L"37_";
        c.act();
        EXPECT_EQ(Element(c.switched).GetSwitchedBy(), linkedAtStart ? L"" : L"32_") << c.route;
        const std::string once = Bytes(plan());
        c.act();
        EXPECT_EQ(Element(c.switched).GetSwitchedBy(), linkedAtStart ? L"32_" : L"") << c.route;
        // A linked element has a chain of two, itself and the controller; an unlinked one has just
        // itself.
        EXPECT_EQ(ChainIds(c.switched).size(), linkedAtStart ? 2u : 1u) << c.route;
        // The first undo goes back to the state after one act, the second to the start.
        Undo();
        EXPECT_EQ(Bytes(plan()), once) << c.route;
        Undo();
        EXPECT_EQ(Bytes(plan()), start) << c.route;
        UndoRecordingEnabled = false;
    }
}

// A home-automation module's pick in its "Schakelt" group links what it names
// as the plan's link operation links a switch and the symbol (the symbol
// first): the symbol's chain takes the module in, a second pick takes it out
// again, and one undo gives back every byte of every page. Added: relay module
// 60 and dimmer module 61 on supply "D1:V", switching nothing yet.
TEST_F(SymbolSwitchAndDesignEditsTest, AModulesPickInItsSwitchedGroupLinksAsTheSwitchesDo) {
    for (auto [id, kind, type] : {std::tuple{60, 653, L"Relaismodule"}, {61, 672, L"Dimmermodule"}}) {
        SELVElement& module = Set(d1().Modules().emplace_back(), id, kind, type, L"D1:" + std::to_wstring(id), L"");
        // A module with a single part lists only itself, for instance "60_".
        module.SetChannelList(std::to_wstring(id) + L"_", false);
        module.SetConnectedTo(L"D1:V", false);
        module.SetPageIndex(0);
    }
    auto pick = [&](std::int32_t moduleId, const wchar_t* text) {
        // Takes the plan out of the selection, so that the module page is the current one when the
        // handler looks up SelectedId. The position and the kind are read from the module at each
        // pick.
        CurrentPageIndices[kCurrentSituationPlan] = -1;
        CurrentPageIndices[kCurrentSelv] = 0;
        view.SelectedType = d1().GetElementById(moduleId)->GetKindId();
        view.SelectedId = d1().FindModuleById(moduleId);
        view.OnSetSwitchedElement(-1, text);
    };
    struct Case {
        const char* shows;
        std::int32_t module;
        const wchar_t* text;
        std::int32_t switched;
    };
    const Case cases[] = {
        {"a relay module's light point", 60, L"Verlichtingspunten;K1:A2", 203},
        {"a relay module's socket outlet", 60, L"Contactdozen;K1:A1", 100},
        {"a dimmer module's light point of a two-way group", 61, L"Verlichtingspunten;K1:A1", 200},
    };
    StartRecording();
    auto pages = [&] { return Bytes(plan()) + Bytes(k1()) + Bytes(d1()); };
    const std::string before = pages();
    for (const Case& c : cases) {
        pick(c.module, c.text);
        const std::vector<std::int32_t> chain = ChainIds(c.switched);
        EXPECT_NE(std::find(chain.begin(), chain.end(), c.module), chain.end()) << c.shows;
        const std::string linked = pages();
        EXPECT_NE(linked, before) << c.shows;
        // Picking the same element again has to restore the first bytes by unlinking. This is a
        // step of its own, so the undos below pass through the linked state before they reach the
        // start.
        pick(c.module, c.text);
        EXPECT_EQ(pages(), before) << c.shows << ": a second pick takes the link off";
        Undo();
        EXPECT_EQ(pages(), linked) << c.shows;
        Undo();
        EXPECT_EQ(pages(), before) << c.shows;

        // The symbol goes first and the module second, the same order as for a switch. The bytes
        // have to match those after the pick.
        connections().LinkSwitchToElement(Element(c.switched), *d1().GetElementById(c.module));
        UndoManager::Instance()->Commit(true);
        EXPECT_EQ(pages(), linked) << c.shows << ": as the plan's link operation links them";
        Undo();
    }
}

// A second link of an internal dimmer control takes its first one off again.
TEST_F(SymbolSwitchAndDesignEditsTest, APushButtonsSecondPickOfItsDimmerControlUnlinksIt) {
    OnPlan(plan().Switches(), 121, 507, L"Drukknop", L"", L"");
    k1().Switches().front().SetLabel(L"DIM1", false);
    StartRecording();
    const std::string before = Bytes(plan());
    // The loop variable is the row expected for the push button after each pick: linked to 35
    // after the first, empty after the second. The dimmer control keeps its own link "10_" both
    // times.
    for (const char* button : {"121:  | 35_", "121:  | "}) {
        SelectOnPlan(507, IndexOf(121));
        EXPECT_EQ(view.OnSetSwitchedElement(-1, L"Dimmer Int. Stuurkring;K1:DIM1"), 0);
        EXPECT_EQ(RowsOf({121, 35}), (Rows{button, "35: K1:DIM | 10_"}));
    }
    EXPECT_EQ(Bytes(plan()), before);
    // The bytes are back without an undo, but linking and unlinking still count as two steps.
    EXPECT_EQ(Steps(), 2);
}

// Picking a component changes no model data: it sets the tool code and remembers the part to
// place. The project therefore stays saved and no step is recorded.
TEST_F(SymbolSwitchAndDesignEditsTest, ComponentPickArmsThePlacingTool) {
    view.OntwerpPages.emplace_back();
    CurrentPageIndices[kCurrentOntwerp] = 0;
    StartRecording();
    view.ProjectSaved = true;
    std::wstring text = L"K1:TL1";
    EXPECT_EQ(view.OnSetDesignAttribute(3, text), 1);
    EXPECT_EQ(view.GetToolCode(), -9);
    ASSERT_NE(view.CurrentDesignPart, nullptr);
    EXPECT_EQ(view.CurrentDesignPart->GetId(), 30);
    EXPECT_TRUE(view.ProjectSaved);
    EXPECT_EQ(Steps(), 0);

    // A washing machine put on breaker K1:A itself carries its designation:
    // the pick is the breaker, as a plan symbol is never a part of a design.
    Set(plan().Machines().emplace_back(), 303, 441, L"Machine", L"K1:A", L"10_");
    std::wstring breaker = L"K1:A";
    EXPECT_EQ(view.OnSetDesignAttribute(3, breaker), 1);
    ASSERT_NE(view.CurrentDesignPart, nullptr);
    EXPECT_EQ(view.CurrentDesignPart->GetId(), 10);
}

// Adds an inverter with two strings, each set to ten panels, and fills string 1 completely. String
// 2 has no panels of this set-up.
class SolarEditsTest : public SymbolSwitchAndDesignEditsTest {
protected:
    SolarEditsTest() {
        Omvormer& added = OnPlan(plan().Inverters(), 600, 613, L"Omvormer", L"K1:C", L"12_");
        PvStringRecord string;
        string.panelCount = L"10";
        added.AddString(string);
        added.AddString(string);
        // Panels 500 and 501 and these eight make ten on string 1, all placed.
        for (std::int32_t id = 510; id < 518; ++id) {
            OnPlan(plan().SolarPanels(), id, -8, L"Zonnepaneel", L"K1:C", L"600_").SetInverter(L"K1:C", L"1");
        }
    }
    Omvormer& inverter() { return plan().Inverters().front(); }
    // Only for panels that are in the plan, as a missing id would give a negative offset.
    SolarPanel& Panel(std::int32_t id) {
        return *std::next(plan().SolarPanels().begin(), plan().FindSolarPanelById(id));
    }
};

TEST_F(SolarEditsTest, FewerPanelsOnAStringDetachTheLastPlacedOnesInPageOrder) {
    StartRecording();
    const std::string before = Bytes(plan());
    SelectOnPlan(613, 0);
    // The text holds the inverter's id, the string and its new panel count. Going from ten to
    // eight leaves two panels over.
    std::wstring text = L"600;1;8";
    EXPECT_EQ(view.OnSetInverterAttribute(4, text), 1);
    EXPECT_EQ(inverter().GetStringPanelCount(1), L"8");
    for (std::int32_t id : {500, 501, 510, 511, 512, 513, 514, 515}) {
        EXPECT_EQ(Panel(id).GetPvString(), L"1") << id;
    }
    // Panels 516 and 517 stand last in the page's list. They stay on the plan and lose only their
    // string and circuit name.
    for (std::int32_t id : {516, 517}) {
        EXPECT_EQ(Panel(id).GetPvString(), L"") << id;
        EXPECT_EQ(Panel(id).GetCircuitName(), L"") << id;
    }
    EXPECT_EQ(Steps(), 1);
    Undo();
    EXPECT_EQ(Bytes(plan()), before);
}

TEST_F(SolarEditsTest, ANewStringForAMultiSelectionKeepsItAndSelectsTheLast) {
    StartRecording();
    CurrentPageIndices[kCurrentSituationPlan] = 0;
    // Holds pointers to the panels themselves, so the edit has to keep both in the selection, in
    // the same order.
    view.MultiSelection = {&Panel(516), &Panel(517)};
    std::wstring text = L"2";
    EXPECT_EQ(view.OnSetSolarPanelAttribute(1, text), 0);
    ASSERT_EQ(view.MultiSelection.size(), 2u);
    EXPECT_EQ(view.MultiSelection[0]->GetId(), 516);
    EXPECT_EQ(view.MultiSelection[1]->GetId(), 517);
    EXPECT_EQ(Panel(516).GetPvString(), L"2");
    EXPECT_EQ(Panel(517).GetPvString(), L"2");
    EXPECT_EQ(view.SelectedType, -8);
    // The single selection follows the last panel of the group and is given as a position among
    // the plan's elements.
    EXPECT_EQ(view.SelectedId, plan().FindElementById(517));
    EXPECT_FALSE(view.ProjectSaved);
    EXPECT_EQ(Steps(), 1);
}

TEST_F(SymbolSwitchAndDesignEditsTest, DesignLabelsOfTimeSwitchesKeepTheirPrefixAndStayUnique) {
    view.OntwerpPages.emplace_back();
    CurrentPageIndices[kCurrentOntwerp] = 0;
    Switch& dimmer = *std::next(k1().Switches().begin());
    // Overwrites the second switch with a copy of the first, then gives it its own id and label.
    // That makes two dimmer controls of the same kind, labelled DIM1 and DIM2.
    dimmer = *k1().Switches().begin(); // 35, an internal dimmer control
    dimmer.SetId(38, false);
    dimmer.SetLabel(L"DIM2", false);
    Switch& edited = k1().Switches().front();
    edited.SetLabel(L"DIM1", false);
    StartRecording();
    view.CurrentDesignPart = &edited;
    std::wstring text = L"2";
    // The prefix is added to the number before the comparison: "2" becomes DIM2, which the other
    // control holds, so the edit is refused. "7" becomes DIM7, which is free.
    EXPECT_EQ(view.OnSetDesignAttribute(4, text), -1);
    EXPECT_EQ(edited.GetLabel(), L"DIM1");
    EXPECT_EQ(notices.notices, (std::vector<Notice>{{L"", 5, false, L"", false}}));
    EXPECT_EQ(Steps(), 0);
    text = L"7";
    EXPECT_EQ(view.OnSetDesignAttribute(4, text), 1);
    EXPECT_EQ(edited.GetLabel(), L"DIM7");
    EXPECT_EQ(Steps(), 1);
}

TEST_F(SymbolSwitchAndDesignEditsTest, ARenamedGatewayTakesTheModulesConnectedToItAlong) {
    CurrentPageIndices[kCurrentSelv] = 0;
    auto part = [&](std::int32_t id) -> SELVElement& {
        return *std::next(d1().Modules().begin(), d1().FindModuleById(id));
    };
    // Connects module 41 to element 40 by name and not by id, so renaming 40 would break the
    // connection unless the edit rewrites this text as well.
    part(41).SetConnectedTo(L"D1:1", false);
    StartRecording();
    const std::string before = Bytes(d1());
    view.SelectedId = d1().FindModuleById(40);
    view.SelectedType = 662;
    std::wstring text = L"9";
    // The rename and the changed connection of module 41 form one step, so a single undo restores
    // both.
    EXPECT_EQ(view.OnSetModuleAttribute(8, text), 1);
    EXPECT_EQ(part(40).GetCircuitName(), L"D1:9");
    EXPECT_EQ(part(41).GetConnectedTo(), L"D1:9");
    EXPECT_EQ(part(44).GetCircuitName(), L"D1:2") << "other modules keep their names";
    EXPECT_EQ(Steps(), 1);
    Undo();
    EXPECT_EQ(Bytes(d1()), before);
}

} // namespace
