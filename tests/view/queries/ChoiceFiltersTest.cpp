/*
 * Tests the view's answers to questions asked while choices are offered, and the removal of a
 * protection device. A filter gets names closed by semicolons, with optional text in brackets, and
 * rewrites that string in place; the yes-or-no queries return 1 or 0. The filters depend on the
 * selection, which is a page index, a type and a position, so a test sets these before it calls.
 * For a removal, RenameRecorder receives the view's messages, so that renames sent during
 * RemoveProtectionDevice are both logged and carried out on the fixture.
 */
#include "view/ChainFixture.h"
#include "view/RecordingConnections.h"

#include "model/Omvormer.h"
#include "model/UndoManager.h"
#include "platform/WindowMessages.h"
#include "project/UserNotices.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class ChoiceFiltersTest : public ChainFixture {
protected:
    ChoiceFiltersTest() { view.SetConnections(&connections); }
    ~ChoiceFiltersTest() override { view.SetConnections(nullptr); }

    // The position counts from 0 in a list shared by breakers and residual-current devices: type
    // 432 at 1 is K1:B, type 430 at 3 is K1:diffA.
    void SelectInBox(std::int32_t box, std::int32_t type, std::int32_t position) {
        CurrentPageIndices[kCurrentBox] = box;
        view.SelectedType = type;
        view.SelectedId = position;
    }

    NoticeRecorder notices;
    RecordingConnections connections;
};

TEST_F(ChoiceFiltersTest, FeedingDeviceChoicesDropTheDevicesOnTheSelectedCircuit) {
    SelectInBox(0, 430, 3); // K1:diffA, which feeds K1:A, K1:B and K1:C
    struct Case {
        const wchar_t* in;
        const wchar_t* out;
    };
    // K1:A goes because the selected device feeds it, while K2:A stays with its bracketed text.
    // K9:Z goes as well, though it is not a circuit of the selected device.
    const Case cases[] = {
        {L"", L""},
        {L"K2:A;K1:A;", L"K2:A;"},
        {L"K1:B;K2:A (Keuken);K1:C;", L"K2:A (Keuken);"},
        {L"K9:Z;K2:A;", L"K2:A;"},
    };
    for (const Case& c : cases) {
        std::wstring list = c.in;
        view.OnFilterFeedingDeviceChoices(list);
        EXPECT_EQ(list, c.out) << std::string(list.begin(), list.end());
    }
    // Not a protection device: the list stays as it is.
    SelectInBox(0, 630, 0);
    std::wstring list = L"K9:Z;K1:A;";
    view.OnFilterFeedingDeviceChoices(list);
    EXPECT_EQ(list, L"K9:Z;K1:A;");
}

TEST_F(ChoiceFiltersTest, ChainQueries) {
    struct Case {
        const char* name;
        std::int32_t id;
        std::int32_t fedByController;
        std::int32_t onBoxDimmer;
    };
    const Case cases[] = {
        {"machine on the controller", 302, 1, 0},
        {"machine on a missing id", 300, 0, 0},
        {"push button on the internal dimmer", 107, 0, 1},
        {"push button on a gateway", 106, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(view.OnQueryFedByController(Element(c.id)), c.fedByController) << c.name;
        EXPECT_EQ(view.OnQueryPushButtonOnBoxDimmer(Element(c.id)), c.onBoxDimmer) << c.name;
    }
}

TEST_F(ChoiceFiltersTest, TimeSwitchInTheChainCountsUnlessItIsTheSelection) {
    Set(plan().Switches().emplace_back(), 109, 641, L"Schakelklok", L"", L"10_");
    Set(plan().LightPoints().emplace_back(), 206, 405, L"Lichtpunt", L"", L"109_");
    EXPECT_EQ(view.OnQueryTimeSwitchInChain(Element(206)), 1);
    EXPECT_EQ(view.OnQueryTimeSwitchInChain(Element(203)), 0);
    CurrentPageIndices[kCurrentSituationPlan] = 0;
    view.SelectedType = 641;
    // Position 8 is meant to be the switch just appended; the two assertions stop the test if the
    // fixture's list changes length.
    view.SelectedId = 8;
    ASSERT_NE(view.GetSelectedElement(), nullptr);
    ASSERT_EQ(view.GetSelectedElement()->GetId(), 109);
    // The chain is the same as above, 206 on 109, but 109 is now the selection and no longer
    // counts.
    EXPECT_EQ(view.OnQueryTimeSwitchInChain(Element(206)), 0);
}

TEST_F(ChoiceFiltersTest, AllModulesSuppliedWithoutPagesAndNotWithAnUnsuppliedModule) {
    EXPECT_EQ(view.OnQueryAllModulesSupplied(), 0) << "the gateway has no supply";
    view.SELVPages.clear();
    EXPECT_EQ(view.OnQueryAllModulesSupplied(), 1);
}

// A module is supplied through what it is connected to, through other
// modules down to a supply; a path that ends nowhere or comes back on itself
// supplies nothing.
TEST_F(ChoiceFiltersTest, AModuleIsSuppliedThroughWhatItIsConnectedTo) {
    auto connect = [&](const wchar_t* gateway, const wchar_t* others) {
        // Module 40 is the gateway D1:1; the rest share the second name, so the two names fix the
        // wiring of the whole page.
        for (SELVElement& module : d1().Modules()) {
            module.SetConnectedTo(module.GetId() == 40 ? gateway : others, false);
        }
    };
    struct Case {
        const wchar_t* gateway;
        const wchar_t* others;
        std::int32_t supplied;
    };
    // One unsupplied module is enough for 0. In the circle the gateway looks to D1:2 and that one
    // back to D1:1, so no supply is reached; in the last case the others sit on D1:V and just the
    // gateway fails.
    const Case cases[] = {
        {L"D1:V", L"D1:1", 1},                        // the gateway on the supply, the others on the gateway
        {L"D1:V", L"D1:V", 1}, {L"K1:V", L"D1:1", 1}, // a box's supply
        {L"", L"D1:1", 0},     {L"D1:X", L"D1:1", 0}, // a name of nothing
        {L"D1:2", L"D1:1", 0},                        // round in a circle
        {L"D1:1", L"D1:V", 0},                        // on itself
    };
    for (const Case& c : cases) {
        connect(c.gateway, c.others);
        EXPECT_EQ(view.OnQueryAllModulesSupplied(), c.supplied) << std::wstring(c.gateway) << L" / " << c.others;
    }
}

TEST_F(ChoiceFiltersTest, ToolCursorIsTheBitmapOrTheArrow) {
    std::int32_t cursor = 0;
    EXPECT_EQ(view.OnQueryToolCursor(-1, cursor), 0);
    EXPECT_EQ(cursor, -1);
    EXPECT_EQ(view.OnQueryToolCursor(406, cursor), 0);
    EXPECT_EQ(cursor, 406);
}

// The rename of a protection device, as the view's message handler does it:
// the selected device of the current box gets the new name.
class RenameRecorder : public platform::ViewMessages {
public:
    explicit RenameRecorder(CQuorvantelixView& view) : view_(view) {}
    void OnRenameProtectionDevice(const std::wstring& name) override {
        auto* device = dynamic_cast<CSituatieschemaObject*>(view_.GetSelectedElement());
        ASSERT_NE(device, nullptr);
        // Logged before the name is overwritten: the old name carries its box and the new one
        // arrives without, as in K1:C->B.
        renames.push_back(device->GetCircuitName() + L"->" + name);
        device->SetCircuitName(L"K1:" + name, false);
    }
    std::vector<std::wstring> renames;

private:
    CQuorvantelixView& view_;
};

TEST_F(ChoiceFiltersTest, RemovingABreakerClosesTheCircuitGap) {
    ChainFixture::Device(k1(), 14, 432, L"K1:D", L"13_");
    RenameRecorder recorder(view);
    platform::ScopedReceiver<platform::ViewMessages> receiver{&recorder};
    SelectInBox(0, 432, 1);
    CProtectObject& b = *std::next(k1().ProtectionDevices().begin(), 1);
    ASSERT_EQ(b.GetCircuitName(), L"K1:B");
    EXPECT_TRUE(view.RemoveProtectionDevice(b, true, true));
    EXPECT_TRUE(notices.notices.empty()) << "no circuit numbers given out: no question";
    // C takes over B before D takes over C; the other order would leave two devices named K1:C for
    // a moment. The recorder works on the selection, so this log also shows that the selection
    // stood on the device to be renamed when the message came.
    EXPECT_EQ(recorder.renames, (std::vector<std::wstring>{L"K1:C->B", L"K1:D->C"}));
    std::vector<std::wstring> left;
    for (const CProtectObject& device : k1().ProtectionDevices()) {
        left.push_back(device.GetCircuitName());
    }
    // Renaming leaves the storage order alone: the former K1:D, now K1:C, still stands behind
    // diffA.
    EXPECT_EQ(left, (std::vector<std::wstring>{L"K1:A", L"K1:B", L"K1:diffA", L"K1:C"}));
    // The impulse switch's contact on K1:B lost its circuit; the device's own links too.
    const std::vector<std::string> expected = {"RelinkBoxOnPlans 11 -", "DisconnectElement 11"};
    std::vector<std::string> relinks;
    for (const std::string& call : connections.calls) {
        // rfind from position 0 is a starts-with test; calls of other kinds are left out of the
        // comparison.
        if (call.rfind("RelinkBoxOnPlans", 0) == 0 || call.rfind("DisconnectElement", 0) == 0) {
            relinks.push_back(call);
        }
    }
    EXPECT_EQ(relinks, expected);
    // Light point 205 of circuit K1:B1 is taken off the removed circuit.
    EXPECT_NE(std::find(connections.calls.begin(), connections.calls.end(), "ConnectElement 205 "),
              connections.calls.end());
}

TEST_F(ChoiceFiltersTest, RemovalAfterANoAndOfAResidualCurrentDevice) {
    RenameRecorder recorder(view);
    platform::ScopedReceiver<platform::ViewMessages> receiver{&recorder};
    SelectInBox(0, 432, 0);
    CProtectObject& a = k1().ProtectionDevices().front();
    // Giving out a circuit number is what makes the removal ask first; without one, as in the test
    // above, no question comes.
    a.NextCircuitNumber();
    notices.answers = {platform::Answer::No};
    EXPECT_FALSE(view.RemoveProtectionDevice(a, true, true));
    EXPECT_EQ(notices.notices, (std::vector<Notice>{{L"CQuorvantelixView", 4, false, L"", true}}));
    EXPECT_EQ(k1().ProtectionDevices().size(), 4u);
    // The log is empty at this point, so the calls checked at the end belong to the removal of
    // diffA.
    EXPECT_TRUE(connections.calls.empty());

    CProtectObject& diff = *std::next(k1().ProtectionDevices().begin(), 3);
    EXPECT_TRUE(view.RemoveProtectionDevice(diff, true, true));
    EXPECT_TRUE(recorder.renames.empty()) << "a residual-current device renames nothing";
    for (const std::string& call : connections.calls) {
        EXPECT_EQ(call.rfind("ConnectElement", 0), std::string::npos) << call;
    }
}

} // namespace

namespace {

TEST_F(ChoiceFiltersTest, ModuleSupplyChoicesDropTheModulesSuppliedThroughTheSelection) {
    // Module 48 hangs on the gateway through 40_, so D1:3 gets its supply by way of the selection.
    Set(d1().Modules().emplace_back(), 48, 645, L"Schakelmodule", L"D1:3", L"40_").SetChannelList(L"48_", false);
    CurrentPageIndices[kCurrentSelv] = 0;
    view.SelectedType = 662;
    view.SelectedId = 0; // the gateway D1:1
    struct Case {
        const wchar_t* in;
        const wchar_t* out;
    };
    // Feeding the gateway from D1:3 would close a loop, so D1:3 goes, with or without bracketed
    // text; D1:2 and the supply D1:V remain.
    const Case cases[] = {
        {L"", L""},
        {L"D1:2;D1:3;D1:V;D9:X;", L"D1:2;D1:V;"},
        {L"D1:3 (Keuken);D1:2 (Bad);", L"D1:2 (Bad);"},
    };
    for (const Case& c : cases) {
        std::wstring list = c.in;
        view.OnFilterModuleSupplyChoices(list);
        EXPECT_EQ(list, c.out) << std::string(list.begin(), list.end());
    }
}

} // namespace

namespace {

TEST_F(ChoiceFiltersTest, BoxComponentAndConnectionChoicesKeepWhatClosesNoLoop) {
    struct Case {
        const char* name;
        std::int32_t page; // 0 box K1, 1 the situation plan
        std::int32_t type;
        std::int32_t position;
        std::int32_t mode; // -2 the box-component filter
        const wchar_t* in;
        const wchar_t* out;
    };
    const Case cases[] = {
        // Box switch 36 "S1" on K1:A: its feeder and itself go, the controller stays.
        {"box components", 0, 476, 1, -2, L"K1:A;K1:CTRL (Keuken);K1:S1;K9:X;", L"K1:CTRL (Keuken);"},
        {"box components, empty list", 0, 476, 1, -2, L"", L""},
        // Light point 203 on switch 103 on K1:B: what K1:B feeds, or nothing feeds, stays.
        {"connections", 1, 405, 3, -1, L"K1:TL1;K2:A1;K1:CTRL (x);K9:X;", L"K1:TL1;K1:CTRL (x);"},
    };
    for (const Case& c : cases) {
        CurrentPageIndices[kCurrentBox] = c.page == 0 ? 0 : -1;
        CurrentPageIndices[kCurrentSituationPlan] = c.page == 1 ? 0 : -1;
        view.SelectedType = c.type;
        view.SelectedId = c.position;
        std::wstring list = c.in;
        // The value -2 is a marker of this table and is not passed on; otherwise the value goes to
        // the view as the mode.
        if (c.mode == -2) {
            view.OnFilterBoxComponentChoices(list);
        } else {
            view.OnFilterConnectionChoices(c.mode, list);
        }
        EXPECT_EQ(list, c.out) << c.name;
    }
}

} // namespace

namespace {

TEST_F(ChoiceFiltersTest, ModuleSwitchChoicesDropWhatThePartsAlreadySwitch) {
    // Light point 206 is on K1:A9 and is switched by 45, a part beside the selected 44, so the
    // filter has to look at the sibling parts and not just at the selection.
    Set(plan().LightPoints().emplace_back(), 206, 405, L"Lichtpunt", L"K1:A9", L"45_");
    CurrentPageIndices[kCurrentSelv] = 0;
    view.SelectedType = 645;
    view.SelectedId = 2; // part 44 of the output module D1:2
    struct Case {
        const wchar_t* in;
        const wchar_t* out;
    };
    // K1:A91 begins with K1:A9 but stays, as names are compared whole. Bracketed text does not
    // count, so K1:A9 (Bad) goes.
    const Case cases[] = {
        {L"", L""},
        {L"K1:A9;K1:A1 (Keuken);K1:A91;", L"K1:A1 (Keuken);K1:A91;"},
        {L"K1:A1;K1:A9 (Bad);", L"K1:A1;"},
    };
    for (const Case& c : cases) {
        std::wstring list = c.in;
        view.OnFilterModuleSwitchChoices(list);
        EXPECT_EQ(list, c.out) << std::string(list.begin(), list.end());
    }
}

} // namespace
