/*
 * Checks how a box names, orders, renames, counts and restores its protection devices, other
 * components and switches. The fixture fills the device list in two ways: through the box's own
 * adding, which names and places a device, or straight into the list, which allows a chosen, even
 * unordered, state. Many tests run a table of rows against one box; where the loop clears the list
 * first the rows stand alone, otherwise a row starts from what the row before it left. Results are
 * read from the lists, the undo history, the view's count of chain rebuilds and the collected
 * notices. The last test needs no box and checks the two comparison functions behind the order.
 */
#include "pages/BoxData.h"

#include "pages/BoxPageFixture.h"
#include "project/InstallationData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Names = std::vector<std::wstring>;

// The 702 circuit names, "diff" in front when asked.
Names AllCircuitNames(const std::wstring& prefix) {
    // The order matters as much as the content: 26 single letters, then 26 x 26 = 676 pairs from
    // AA to ZZ. Callers take the first 26 or 52 entries as "up to Z" and "up to AZ".
    Names names;
    const std::wstring letters = L"ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    for (wchar_t c : letters) {
        names.push_back(prefix + c);
    }
    for (wchar_t a : letters) {
        for (wchar_t b : letters) {
            names.push_back(prefix + a + b);
        }
    }
    return names;
}

// Adds to the page fixture the two ways of filling the device list. GoogleTest builds a new
// fixture object for each test, so box contents and the id counter do not carry over from one test
// to the next.
class BoxComponentsTest : public BoxPageTest {
protected:
    // A device as the view makes it for placing: on no page yet.
    static CProtectObject NewDevice(std::int32_t kind) {
        CProtectObject device = Device(kind, L"");
        // Starting from -1 gives the later check for page index 0 its meaning: the value can only
        // have come from the adding.
        device.SetPageIndex(-1);
        return device;
    }
    // Adds devices of the kinds through the box, as the view places them.
    void AddDevices(std::initializer_list<std::int32_t> kinds) {
        for (std::int32_t kind : kinds) {
            // Each device is a local copy that is dropped after the call; tests that need the
            // stored device fetch it from the box's list.
            CProtectObject device = NewDevice(kind);
            box.AddProtectionDevice(device, 0);
        }
    }
    // Puts devices with these designations straight into the list, ids from 100 on.
    void PutDevices(std::int32_t kind, const Names& designations) {
        for (const std::wstring& d : designations) {
            // No name is chosen and no place is looked up here, so the list keeps exactly the
            // order given, also when that order breaks the sorting rule.
            box.ProtectionDevices().push_back(Device(kind, d, nextId++));
        }
    }
    // Runs on across calls within a test, so devices put in by separate calls, even after the list
    // was cleared, never share an id.
    std::int32_t nextId = 100;
};

} // namespace

TEST_F(BoxComponentsTest, NewDevicesGetTheNextFreeNameAndTheirPlaceInTheOrder) {
    // The gap at B is left on purpose: the first row must fill it instead of going on with D.
    PutDevices(CProtectObject::kCircuitBreaker, {L"K:A", L"K:C"});
    // The rows build on each other: the order expected in one row is the starting list of the
    // next, so a row cannot be moved or dropped without changing those after it.
    struct Step {
        const char* what;
        std::int32_t kind;
        std::int32_t index;
        Names order;
    };
    for (const Step& s : std::vector<Step>{
             {"the first free letter, between its neighbours", CProtectObject::kFuse, 1, {L"K:A", L"K:B", L"K:C"}},
             {"a residual-current device after the letters",
              CProtectObject::kResidualCurrentDevice,
              3,
              {L"K:A", L"K:B", L"K:C", L"K:diffA"}},
             {"the next letter still before the diff names",
              CProtectObject::kCircuitBreaker,
              3,
              {L"K:A", L"K:B", L"K:C", L"K:D", L"K:diffA"}},
             {"a surge protector last, without designation",
              CProtectObject::kSurgeProtector,
              5,
              {L"K:A", L"K:B", L"K:C", L"K:D", L"K:diffA", L""}},
             {"a breaker after it goes before it",
              CProtectObject::kCircuitBreaker,
              4,
              {L"K:A", L"K:B", L"K:C", L"K:D", L"K:E", L"K:diffA", L""}},
             {"a second residual-current device between diffA and the surge protector",
              CProtectObject::kResidualCurrentDevice,
              6,
              {L"K:A", L"K:B", L"K:C", L"K:D", L"K:E", L"K:diffA", L"K:diffB", L""}},
         }) {
        CProtectObject device = NewDevice(s.kind);
        // Both counts are taken anew in each row, because earlier rows have already raised them;
        // the checks below look only at the difference this one addition makes.
        const std::int32_t rebuilds = boxView.chainRebuilds;
        const std::int32_t steps = History().StepCount();
        // The result is the position in the list, not an id. For the first row K:B goes between
        // K:A and K:C, which is index 1.
        EXPECT_EQ(box.AddProtectionDevice(device, 0), s.index) << s.what;
        EXPECT_EQ(Designations(), s.order) << s.what;
        // The caller's device is given what the stored one got.
        const CProtectObject& stored = *std::next(box.ProtectionDevices().begin(), s.index);
        EXPECT_EQ(stored.GetId(), device.GetId()) << s.what;
        EXPECT_NE(device.GetId(), -1) << s.what;
        EXPECT_EQ(stored.GetPageIndex(), 0) << s.what;
        EXPECT_EQ(boxView.chainRebuilds, rebuilds + 1) << s.what;
        // One committed step that removes the device again.
        EXPECT_EQ(History().StepCount(), steps + 1) << s.what;
        // An empty building step shows that the addition committed itself and left nothing waiting
        // that a later commit would pick up.
        EXPECT_TRUE(History().BuildingStep().IsEmpty()) << s.what;
    }
}

TEST_F(BoxComponentsTest, AResidualCurrentDeviceIsPlacedAmongTheDiffDesignationsOnly) {
    // A hand-made name longer than the diff names stands before them.
    PutDevices(CProtectObject::kCircuitBreaker, {L"K:A", L"K:LangeNaam"});
    PutDevices(CProtectObject::kResidualCurrentDevice, {L"K:diffB"});
    // diffB is taken, so the new device becomes diffA. Compared with every device it would stop
    // before K:LangeNaam at index 1; compared with the diff names only it stops before K:diffB at
    // index 2.
    AddDevices({CProtectObject::kResidualCurrentDevice});
    EXPECT_EQ(Designations(), (Names{L"K:A", L"K:LangeNaam", L"K:diffA", L"K:diffB"}));
    // Any other device is compared with every device: it stops at the first that sorts after it.
    AddDevices({CProtectObject::kFuse});
    EXPECT_EQ(Designations(), (Names{L"K:A", L"K:B", L"K:LangeNaam", L"K:diffA", L"K:diffB"}));
}

// 702 names are all there are for either family: once ZZ, or diffZZ, is held, the search returns
// an empty name and the adding gives -1.
TEST_F(BoxComponentsTest, WithEveryNameTakenNothingIsAddedAndTheUserIsTold) {
    struct Case {
        const char* what;
        std::int32_t kind;
        std::wstring prefix;
        std::int32_t message;
    };
    for (const Case& c : std::vector<Case>{
             {"circuit breakers and fuses", CProtectObject::kFuse, L"", 1},
             {"residual-current devices", CProtectObject::kResidualCurrentDevice, L"diff", 2},
         }) {
        // Both rows use the same box and the same notice list. Without clearing them the second
        // row would count the first row's 702 devices and its two messages.
        box.ProtectionDevices().clear();
        project.notices.Clear();
        Names designations;
        for (const std::wstring& name : AllCircuitNames(c.prefix)) {
            designations.push_back(L"K:" + name);
        }
        PutDevices(c.kind, designations);
        // Asking for the name directly already tells the user once, which is the first of the two
        // messages expected at the end of the row.
        EXPECT_EQ(box.GetNextCircuitName(c.kind == CProtectObject::kResidualCurrentDevice), L"") << c.what;
        CProtectObject device = NewDevice(c.kind);
        const std::int32_t rebuilds = boxView.chainRebuilds;
        EXPECT_EQ(box.AddProtectionDevice(device, 0), -1) << c.what;
        EXPECT_EQ(box.ProtectionDevices().size(), 702u) << c.what;
        // A refused addition must leave the chain alone: no rebuild is asked of the view and
        // nothing is recorded for undo.
        EXPECT_EQ(boxView.chainRebuilds, rebuilds) << c.what;
        EXPECT_TRUE(History().BuildingStep().IsEmpty()) << c.what;
        // The id counter has advanced all the same.
        EXPECT_NE(device.GetId(), -1) << c.what;
        // The same message stands twice because the name was searched twice, once by the direct
        // call and once inside the adding. The number differs by family: 1 for breakers and fuses,
        // 2 for residual-current devices.
        EXPECT_EQ(Notices(), (std::vector<Notice>{Message(L"BoxData", c.message), Message(L"BoxData", c.message)}))
            << c.what;
    }
}

TEST_F(BoxComponentsTest, RenamingReSortsOnlyANamedDeviceBehindThePageName) {
    // The three breakers become K:A, K:B and K:C, so the pointer taken next is to K:C, the device
    // that is renamed throughout this test.
    AddDevices({CProtectObject::kCircuitBreaker, CProtectObject::kCircuitBreaker, CProtectObject::kCircuitBreaker});
    CProtectObject* last = &box.ProtectionDevices().back();
    const std::int32_t id = last->GetId();

    // Without the box prefix the name stands as given and nothing moves.
    EXPECT_EQ(box.RenameProtectionDevice(last, L"0", false), last);
    EXPECT_EQ(Designations(), (Names{L"K:A", L"K:B", L"0"}));
    // An empty name with the prefix leaves just "K:". It is shorter than K:A and would sort first,
    // but an empty own name does not start a re-sort either.
    EXPECT_EQ(box.RenameProtectionDevice(last, L"", true), last);
    EXPECT_EQ(Designations(), (Names{L"K:A", L"K:B", L"K:"}));

    // Renamed to sort first, the device comes back from the front of the list.
    CProtectObject* renamed = box.RenameProtectionDevice(last, L"0", true);
    ASSERT_NE(renamed, nullptr);
    EXPECT_EQ(renamed, &box.ProtectionDevices().front());
    // The id proves that the device at the front is the renamed one and not another that was given
    // its name.
    EXPECT_EQ(renamed->GetId(), id);
    EXPECT_EQ(Designations(), (Names{L"K:0", L"K:A", L"K:B"}));
    EXPECT_EQ(box.RenameProtectionDevice(nullptr, L"X", true), nullptr);
}

// The sort works on the devices before the first empty designation. If that run is already
// strictly ascending nothing is done; otherwise only that run is put in order.
TEST_F(BoxComponentsTest, SortingTouchesOnlyTheLeadingNamedRunOfAnUnorderedList) {
    struct Case {
        const char* what;
        Names before;
        Names after;
    };
    // In the third row the run is K:C, K:A and ends at the empty designation, so K:B behind it
    // stays where it is although it belongs before K:C. In the fifth row the run has no devices at
    // all.
    for (const Case& c : std::vector<Case>{
             {"a strictly ordered list stays",
              {L"K:A", L"K:B", L"K:AA", L"K:diffA"},
              {L"K:A", L"K:B", L"K:AA", L"K:diffA"}},
             {"shortlex: B before AA", {L"K:AA", L"K:B", L"K:A"}, {L"K:A", L"K:B", L"K:AA"}},
             {"the surge protectors and what follows them keep their places",
              {L"K:C", L"K:A", L"", L"K:B", L""},
              {L"K:A", L"K:C", L"", L"K:B", L""}},
             {"equal designations are out of order but stay together",
              {L"K:B", L"K:A", L"K:B"},
              {L"K:A", L"K:B", L"K:B"}},
             {"a surge protector first leaves everything", {L"", L"K:B", L"K:A"}, {L"", L"K:B", L"K:A"}},
         }) {
        box.ProtectionDevices().clear();
        // All devices are fuses here, also those with an empty designation: the sort must go by
        // the designation and not by the kind.
        PutDevices(CProtectObject::kFuse, c.before);
        // Taken before the sort to follow one device. In the shortlex row it is K:AA, which ends
        // up last in the list while the pointer still reads K:AA.
        const CProtectObject* first = &box.ProtectionDevices().front();
        box.SortProtectionDevices();
        EXPECT_EQ(Designations(), c.after) << c.what;
        // Sorting moves no device in memory: a borrowed pointer still names its device.
        EXPECT_EQ(first->GetCircuitName(), c.before.front()) << c.what;
    }
}

TEST_F(BoxComponentsTest, UndoAndRedoOfAdditionsAndChangesKeepTheOrder) {
    // The second breaker is added last but stands at index 1, so the order of undoing differs from
    // the order in the list.
    AddDevices({CProtectObject::kCircuitBreaker, CProtectObject::kResidualCurrentDevice,
                CProtectObject::kSurgeProtector, CProtectObject::kCircuitBreaker});
    ASSERT_EQ(Designations(), (Names{L"K:A", L"K:B", L"K:diffA", L""}));

    History().Undo(false); // the second breaker
    EXPECT_EQ(Designations(), (Names{L"K:A", L"K:diffA", L""}));
    History().Undo(false); // the surge protector
    History().Undo(false); // the residual-current device
    EXPECT_EQ(Designations(), (Names{L"K:A"}));

    // Restored devices come in at the front, surge protectors at the end; the view re-sorts.
    History().Redo();
    History().Redo();
    History().Redo();
    EXPECT_EQ(Designations(), (Names{L"K:A", L"K:B", L"K:diffA", L""}));
    // Three undos and three redos each reach the view once, which makes 6.
    EXPECT_EQ(boxView.applied, 6);

    // A change goes back and forth by exchanging values.
    CProtectObject& breaker = box.ProtectionDevices().front();
    // Called without a second argument the setter records a snapshot of the device; the commit
    // turns it into a step of its own, so one Undo takes back the rated current and nothing else.
    breaker.SetRatedCurrent(L"20");
    History().Commit(true);
    History().Undo(false);
    EXPECT_EQ(box.ProtectionDevices().front().GetRatedCurrent(), L"");
    History().Redo();
    EXPECT_EQ(box.ProtectionDevices().front().GetRatedCurrent(), L"20");

    // A rename that moved a device to the front: undoing it gives the old
    // name back to the same device, and the view's re-sort puts it back.
    CProtectObject* b = &*std::next(box.ProtectionDevices().begin());
    const std::int32_t id = b->GetId();
    CProtectObject* renamed = box.RenameProtectionDevice(b, L"0", true);
    EXPECT_EQ(renamed, &box.ProtectionDevices().front());
    // The commit closes the rename as one step, so that the single Undo below takes back both the
    // name and the move.
    History().Commit(true);
    ASSERT_EQ(Designations(), (Names{L"K:0", L"K:A", L"K:diffA", L""}));
    History().Undo(false);
    EXPECT_EQ(Designations(), (Names{L"K:A", L"K:B", L"K:diffA", L""}));
    EXPECT_EQ(std::next(box.ProtectionDevices().begin())->GetId(), id);
    History().Redo();
    EXPECT_EQ(Designations(), (Names{L"K:0", L"K:A", L"K:diffA", L""}));
    EXPECT_EQ(box.ProtectionDevices().front().GetId(), id);
}

TEST_F(BoxComponentsTest, UndoEntriesOfEveryFamilyAndOfAbsentIds) {
    ExternalElement component = Component(635, L"K:A1");
    Switch timeSwitch = BoxSwitch(641, L"SCK1");
    box.AddComponent(component, true);
    box.AddComponent(timeSwitch, true);

    // An entry with the contact's id names the component too.
    ExternalElement byContact(box.OtherComponents().front());
    byContact.SetId(byContact.GetContact().GetId(), false);
    // The two flags choose what an entry does: the first puts the element back, the second takes
    // it out, and with neither the values are exchanged. The contact's id is enough to find the
    // component that owns it.
    box.ApplyUndoEntry(byContact, false, true);
    EXPECT_TRUE(box.OtherComponents().empty());

    // An entry whose id no component has changes nothing.
    Switch absent = BoxSwitch(641, L"SCK9", 12345);
    box.ApplyUndoEntry(absent, false, false);
    box.ApplyUndoEntry(absent, false, true);
    EXPECT_EQ(box.Switches().size(), 1u);
    EXPECT_EQ(box.Switches().front().GetLabel(), L"SCK1");
    CProtectObject absentDevice = Device(CProtectObject::kFuse, L"K:Z", 12345);
    box.ApplyUndoEntry(absentDevice, false, true);
    EXPECT_TRUE(box.ProtectionDevices().empty());

    // Neither flag: the stored switch and the entry exchange their values.
    Switch entry(box.Switches().front());
    entry.SetLabel(L"SCK2", false);
    box.ApplyUndoEntry(entry, false, false);
    EXPECT_EQ(box.Switches().front().GetLabel(), L"SCK2");
    // The entry must end up with the old value. That makes the same entry usable in the other
    // direction: applying it again would bring SCK1 back.
    EXPECT_EQ(entry.GetLabel(), L"SCK1");

    // Restore appends other components and switches.
    box.ApplyUndoEntry(byContact, true, false);
    // After the exchange the entry holds SCK1 while the stored switch holds SCK2, so SCK1 at the
    // back can only be the restored one.
    box.ApplyUndoEntry(entry, true, false);
    EXPECT_EQ(box.OtherComponents().size(), 1u);
    EXPECT_EQ(box.Switches().back().GetLabel(), L"SCK1");
}

TEST_F(BoxComponentsTest, AddedComponentsGetFreshIdsAndALinkListOfTheirOwnToken) {
    // The ids 5 and 6 are brought along to show that they are replaced: adding the same element
    // twice must not give two components with one id.
    ExternalElement component = Component(635, L"K:A1", 5, 6);
    const std::int32_t rebuilds = boxView.chainRebuilds;
    // The result is the index in the list of the element's own family. The switch added below also
    // gets 0, because it is the first in its list.
    EXPECT_EQ(box.AddComponent(component, false), 0);
    const ExternalElement& stored = box.OtherComponents().front();
    EXPECT_NE(stored.GetId(), 5);
    EXPECT_NE(stored.GetContact().GetId(), 6);
    EXPECT_NE(stored.GetContact().GetId(), stored.GetId());
    // For an other component the link list sits on its contact but starts with the token of the
    // component itself. A switch has no such contact, so its own link list is checked below.
    EXPECT_EQ(stored.GetContact().GetLinks(), stored.GetIdPrefix());
    EXPECT_EQ(boxView.chainRebuilds, rebuilds + 1);
    // Not committed: the addition waits in the step being built, and the link list recorded nothing.
    ASSERT_EQ(History().BuildingStep().Size(), 1);
    EXPECT_EQ(History().BuildingStep().ActionAt(0), AtomicUndo::kAdded);
    EXPECT_EQ(History().BuildingStep().CopyAt(0).GetId(), stored.GetId());

    Switch disconnector = BoxSwitch(800, L"MSC1", 7);
    EXPECT_EQ(box.AddComponent(disconnector, true), 0);
    EXPECT_EQ(box.Switches().front().GetLinks(), box.Switches().front().GetIdPrefix());
    // The component's addition was still waiting in the building step. Committing the switch
    // closes that step, so both additions leave it together.
    EXPECT_TRUE(History().BuildingStep().IsEmpty());
    EXPECT_TRUE(boxView.snapshots.empty());

    struct Refused {
        const char* what;
        std::unique_ptr<CQuorvantelixDraw> element;
    };
    // Filled with push_back and not with a braced list: the elements of an initializer list are
    // const and can only be copied, which a unique_ptr does not allow.
    std::vector<Refused> refused;
    refused.push_back({"a protection device", std::make_unique<CProtectObject>(Device(432, L""))});
    refused.push_back({"a plug kind", std::make_unique<Switch>(BoxSwitch(433, L""))});
    // The kind 635 alone would be accepted, as for the contactor above. The object is only of the
    // base class, so adding has to look at the class as well as the kind before it stores
    // anything.
    auto plain = std::make_unique<CQuorvantelixDraw>();
    plain->SetKindId(635, false, false);
    refused.push_back({"a component kind of the wrong class", std::move(plain)});
    for (Refused& r : refused) {
        EXPECT_EQ(box.AddComponent(*r.element, true), -1) << r.what;
    }
    EXPECT_EQ(box.OtherComponents().size(), 1u);
    EXPECT_EQ(box.Switches().size(), 1u);
    // Two more than at the start, one for each accepted addition; the three refused elements asked
    // for no rebuild.
    EXPECT_EQ(boxView.chainRebuilds, rebuilds + 2);
}

TEST_F(BoxComponentsTest, CircuitCountersRiseToTheNumbersInUse) {
    UndoRecordingEnabled = false;
    PutDevices(CProtectObject::kCircuitBreaker, {L"K:A", L"K:B"});
    PutDevices(CProtectObject::kSurgeProtector, {L""});
    // Circuit A starts at 3 and B at 0, so the first row shows a rise from a number already in use
    // and the third a rise from nothing.
    box.ProtectionDevices().front().SetCircuitCounter(3, false);
    struct Case {
        const char* what;
        std::wstring name;
        bool taken;
        std::int32_t counterA;
        std::int32_t counterB;
    };
    // The counters carry over from row to row. A7 lifts circuit A from 3 to 7, after which A5
    // changes nothing but still answers true: the result says that a device of this box has the
    // circuit, not that the counter moved.
    for (const Case& c : std::vector<Case>{
             {"a higher number raises", L"K:A7", true, 7, 0},
             {"a lower number leaves it", L"K:A5", true, 7, 0},
             {"a name with a trailing underscore", L"K:B12_", true, 7, 12},
             {"another box's name", L"L:A9", false, 7, 12},
             {"a circuit of no device", L"K:C9", false, 7, 12},
             {"a name without box", L"A9", false, 7, 12},
         }) {
        EXPECT_EQ(box.RaiseCircuitCounter(c.name), c.taken) << c.what;
        EXPECT_EQ(box.ProtectionDevices().front().GetCircuitCounter(), c.counterA) << c.what;
        EXPECT_EQ(std::next(box.ProtectionDevices().begin())->GetCircuitCounter(), c.counterB) << c.what;
    }

    // The same rule applied to the stored components: K:B20 lifts B from 12 to 20 and K:A99 lifts
    // A from 7 to 99, while the component without a designation is passed over.
    box.OtherComponents().push_back(Component(635, L"K:B20"));
    box.OtherComponents().push_back(Component(635, L""));
    box.OtherComponents().push_back(Component(630, L"K:A99"));
    box.RaiseCircuitCountersFromComponents();
    EXPECT_EQ(box.ProtectionDevices().front().GetCircuitCounter(), 99);
    EXPECT_EQ(std::next(box.ProtectionDevices().begin())->GetCircuitCounter(), 20);

    BoxData empty;
    EXPECT_FALSE(empty.RaiseCircuitCounter(L":A1"));
}

TEST_F(BoxComponentsTest, ClearingPhasesEmptiesEveryDevicesPhase) {
    PutDevices(CProtectObject::kCircuitBreaker, {L"K:A", L"K:B"});
    for (CProtectObject& d : box.ProtectionDevices()) {
        d.SetPhase(L"L2");
    }
    // Setting the phases recorded snapshots too. Committing them empties the building step, so the
    // 2 counted at the end come from ClearPhases alone, one for each device.
    History().Commit(true);
    box.ClearPhases();
    for (const CProtectObject& d : box.ProtectionDevices()) {
        EXPECT_EQ(d.GetPhase(), L"");
    }
    // Each setter recorded its own snapshot.
    EXPECT_EQ(History().BuildingStep().Size(), 2);
}

TEST_F(BoxComponentsTest, TheLocationIsCheckedAgainstTheBuildingsFloors) {
    InstallationDataRecord record;
    // The three lists run in parallel, each entry closed by ';' and counted from 0. Building 1 is
    // B with floors 0 to 3, and the '-' in front of C marks building 2 as removed.
    record[InstallationDataRecord::kBuildings] = L"A;B;-C;";
    record[InstallationDataRecord::kLowest] = L"-1;0;0;";
    record[InstallationDataRecord::kHighest] = L"2;3;5;";
    ASSERT_TRUE(InstallationData().Save(record, false));
    struct Case {
        const char* what;
        std::wstring building;
        std::wstring floor;
        std::vector<std::wstring> after; // building, floor, room
    };
    // A floor outside the range is set to 0 and not to the nearest limit: floor 4 in building 1
    // becomes 0, not 3. The room stays unless the building was removed, in which case all three
    // values are emptied.
    for (const Case& c : std::vector<Case>{
             {"a floor above the building's highest", L"1", L"4", {L"1", L"0", L"Hal"}},
             {"the highest floor itself", L"1", L"3", {L"1", L"3", L"Hal"}},
             {"a floor below the building's lowest", L"1", L"-1", {L"1", L"0", L"Hal"}},
             {"building 0 has its own range", L"0", L"-1", {L"0", L"-1", L"Hal"}},
             {"a removed building empties the location", L"2", L"1", {L"", L"", L""}},
             {"no building: nothing is checked", L"", L"9", {L"", L"9", L"Hal"}},
             // The walk over the lists ends with them instead of counting on to the number.
             {"a building number far past the list", L"2147483647", L"1", {L"2147483647", L"0", L"Hal"}},
         }) {
        // All three values are set again in each row, because the row with the removed building
        // leaves them empty.
        box.SetBuilding(c.building);
        box.SetFloor(c.floor);
        box.SetRoom(L"Hal");
        box.CheckLocation();
        EXPECT_EQ((std::vector<std::wstring>{box.GetBuilding(), box.GetFloor(), box.GetRoom()}), c.after) << c.what;
    }
    EXPECT_TRUE(History().BuildingStep().IsEmpty());
}

TEST_F(BoxComponentsTest, InstallationDataThatCannotBeReadLeavesTheLocation) {
    BoxData closed;
    closed.SetBuilding(L"1");
    closed.SetFloor(L"4");
    // Emptying the project name is what makes the data unreadable. The check must then keep floor
    // 4 and not treat missing limits as a range that the floor falls outside of.
    project.name.clear();
    closed.CheckLocation();
    EXPECT_EQ(closed.GetFloor(), L"4");
    EXPECT_EQ(closed.GetBuilding(), L"1");
}

TEST_F(BoxComponentsTest, TheNextCircuitNameIsTheFirstOwnNameNoDeviceHolds) {
    struct Case {
        const char* what;
        Names designations;
        std::wstring breaker;
        std::wstring residualCurrent;
    };
    Names uptoZ;
    Names uptoAZ;
    // Z is the 26th name and AZ the 52nd, so the two lists end just before the places where the
    // search must go on to AA and to BA.
    for (const std::wstring& name : AllCircuitNames(L"")) {
        if (uptoZ.size() < 26) {
            uptoZ.push_back(L"K:" + name);
        }
        if (uptoAZ.size() < 52) {
            uptoAZ.push_back(L"K:" + name);
        }
    }
    // In the row with L:K:A the own name is K:A, so A remains free although the designation ends
    // in it. The own name is what counts, not the box in front, which is why L:A blocks A.
    for (const Case& c : std::vector<Case>{
             {"an empty box", {}, L"A", L"diffA"},
             {"diffA does not block A", {L"K:A", L"K:B", L"K:diffA"}, L"C", L"diffB"},
             {"after Z comes AA", uptoZ, L"AA", L"diffA"},
             {"after AZ comes BA", uptoAZ, L"BA", L"diffA"},
             {"a designation without ':' blocks itself", {L"A", L"K:diffA"}, L"B", L"diffB"},
             {"the own name runs from the first ':'", {L"L:K:A", L"K:B"}, L"A", L"diffA"},
             {"names of other boxes block too, surge protectors do not", {L"", L"L:A"}, L"B", L"diffA"},
         }) {
        box.ProtectionDevices().clear();
        // Fuses are used for the diff names too: a diff name blocks by its text, whatever kind of
        // device holds it.
        PutDevices(CProtectObject::kFuse, c.designations);
        EXPECT_EQ(box.GetNextCircuitName(false), c.breaker) << c.what;
        EXPECT_EQ(box.GetNextCircuitName(true), c.residualCurrent) << c.what;
    }
    EXPECT_TRUE(Notices().empty());
}

TEST_F(BoxComponentsTest, SwitchLabelNumbersCountPerFamily) {
    struct Label {
        std::int32_t kind;
        std::wstring label;
    };
    struct Case {
        const char* what;
        std::vector<Label> switches;
        std::int32_t asked;
        std::int32_t next;
    };
    // The highest number counts and gaps are not filled: SCK1 and SCK7 give 8, not 2. Kind and
    // prefix must both fit the family, so DIS4 on a time switch does not raise the dimmers. At
    // 2147483647 the usual plus one is left out, as it would overflow.
    for (const Case& c : std::vector<Case>{
             {"an empty box", {}, 641, 1},
             {"the highest number plus one, other rests ignored",
              {{641, L"SCK1"}, {641, L"SCK7"}, {641, L"SCKx"}},
              641,
              8},
             {"the bare prefix counts as 0", {{641, L"SCK"}}, 641, 1},
             {"a label shorter than the prefix does not count", {{641, L"SC"}}, 641, 1},
             {"any disconnector kind for any disconnector kind", {{798, L"MSC3"}, {799, L"MSC5"}}, 800, 6},
             {"another family's switches do not count", {{641, L"DIS4"}, {813, L"SCK9"}}, 813, 1},
             {"internally controlled dimmers", {{813, L"DIS2"}}, 813, 3},
             {"a kind of no family", {{641, L"SCK4"}}, 476, 1},
             {"a number past the 32-bit range stops at the top", {{641, L"SCK99999999999"}}, 641, 2147483647},
         }) {
        box.Switches().clear();
        for (const Label& l : c.switches) {
            box.Switches().push_back(BoxSwitch(l.kind, l.label));
        }
        EXPECT_EQ(box.NextSwitchLabelNumber(c.asked), c.next) << c.what;
    }
}

TEST_F(BoxComponentsTest, SwitchTypesAndDeviceNamesThatMayNotStandTwice) {
    Switch disconnector = BoxSwitch(800, L"MSC1");
    disconnector.SetTypeName(L"Lastscheider", false);
    Switch timeSwitch = BoxSwitch(641, L"MSC2");
    timeSwitch.SetTypeName(L"Schakelklok", false);
    box.Switches().push_back(disconnector);
    box.Switches().push_back(timeSwitch);
    struct Case {
        const char* what;
        std::wstring label;
        std::wstring type;
        bool allowed;
    };
    // Refusal needs the same label together with the same type. "Scheider" and "Lastscheider"
    // differ as names but count as one type, since both are disconnectors; a disconnector and a
    // time switch may share a label.
    for (const Case& c : std::vector<Case>{
             {"a disconnector beside a disconnector of the label", L"MSC1", L"Scheider", false},
             {"the same type name", L"MSC2", L"Schakelklok", false},
             {"a disconnector type beside a time switch of the label", L"MSC2", L"Scheider", true},
             {"another label", L"MSC3", L"Lastscheider", true},
             {"another type beside a disconnector", L"MSC1", L"Schakelklok", true},
         }) {
        EXPECT_EQ(box.CanAddSwitchType(c.label, c.type), c.allowed) << c.what;
    }

    PutDevices(CProtectObject::kResidualCurrentDevice, {L"K:diffA"});
    // The box name is K, so neither of these two designations belongs to a circuit of this box.
    // They keep B and A from being free device names but not from being free circuit names.
    PutDevices(CProtectObject::kCircuitBreaker, {L"L:X:B", L"A"});
    struct Name {
        const char* what;
        std::wstring name;
        bool deviceNameFree;
        bool circuitNameFree;
    };
    for (const Name& n : std::vector<Name>{
             {"a name in use in this box", L"diffA", false, false},
             {"the own name after the last ':' of another box's device", L"B", false, true},
             {"a designation without ':' is its own name", L"A", false, true},
             {"a free name", L"C", true, true},
         }) {
        EXPECT_EQ(box.IsDeviceNameFree(n.name), n.deviceNameFree) << n.what;
        EXPECT_EQ(box.IsCircuitNameFree(n.name), n.circuitNameFree) << n.what;
    }
    EXPECT_TRUE(BoxData().IsDeviceNameFree(L"A"));
}

TEST_F(BoxComponentsTest, CircuitDesignationsListOnlyBreakersAndFuses) {
    PutDevices(CProtectObject::kCircuitBreaker, {L"K:A"});
    PutDevices(CProtectObject::kResidualCurrentDevice, {L"K:diffA"});
    PutDevices(CProtectObject::kFuse, {L"K:B"});
    PutDevices(CProtectObject::kSurgeProtector, {L""});
    // The text starts with another box's entry to show that the list is appended to and not
    // replaced. Each added entry ends with ';', so calls for several boxes can follow one another.
    std::wstring text = L"L:A;";
    box.ListCircuitDesignations(text);
    EXPECT_EQ(text, L"L:A;K:A;K:B;");
}

TEST_F(BoxComponentsTest, RemovingACircuitNumberRenumbersOnlyTheOtherComponents) {
    UndoRecordingEnabled = false;
    for (const wchar_t* d : {L"K:A1", L"K:A3", L"K:B3"}) {
        box.OtherComponents().push_back(Component(635, d));
    }
    box.Switches().push_back(BoxSwitch(641, L"SCK1"));
    box.Switches().back().SetCircuitName(L"K:A3", false);
    // With number 2 of circuit K:A gone, higher numbers of that circuit move down by one: K:A3
    // becomes K:A2. K:A1 lies below it and K:B3 is on another circuit, so both stay.
    box.RenumberAfterCircuitRemoval(L"K:A", 2);
    Names names;
    for (const ExternalElement& c : box.OtherComponents()) {
        names.push_back(c.GetCircuitName());
    }
    EXPECT_EQ(names, (Names{L"K:A1", L"K:A2", L"K:B3"}));
    // The switch has the same designation as the component that was renumbered and must still keep
    // it.
    EXPECT_EQ(box.Switches().back().GetCircuitName(), L"K:A3");
}

TEST(BoxNameOrderTest, ShortlexAndTheDeviceOrder) {
    struct Case {
        std::wstring a;
        std::wstring b;
        bool lessOrEqual;
        bool deviceLess;
    };
    // Length goes first, then the characters: B comes before AA, and K:b after K:C because
    // capitals precede small letters. For equal names the first function answers true and the
    // device order false, as a comparison used for sorting must never put an element before its
    // equal.
    for (const Case& c : std::vector<Case>{
             {L"B", L"AA", true, true},
             {L"AB", L"AA", false, false},
             {L"AA", L"AA", true, false},
             {L"K:Z", L"K:diffA", true, true},
             {L"K:b", L"K:C", false, false},
         }) {
        EXPECT_EQ(NameShortlexLessOrEqual(c.a, c.b), c.lessOrEqual) << platform::ToUtf8(c.a + L" " + c.b);
        CProtectObject a;
        CProtectObject b;
        a.SetCircuitName(c.a, false);
        b.SetCircuitName(c.b, false);
        EXPECT_EQ(ProtectionDeviceLess(a, b), c.deviceLess) << platform::ToUtf8(c.a + L" " + c.b);
    }
}
