// The base fields, kind sets, designation rule and copies of the step to 18's records.
#include "upgrade/to18/Alarm.h"
#include "upgrade/to18/ExternalElement.h"
#include "upgrade/to18/Omvormer.h"
#include "upgrade/to18/Plug.h"
#include "upgrade/to18/SELVElement.h"
#include "upgrade/to18/Switch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace TranslateTo18;

TEST(To18ElementBase, KindSetsOfTheStep) {
    CQuorvantelixDraw element;
    // One element serves for all kinds: the call sets the kind and hands the same element back, so
    // each check sees just the kind set last.
    auto kind = [&](std::int32_t id) -> CQuorvantelixDraw& {
        element.SetKindId(id);
        return element;
    };
    EXPECT_TRUE(kind(476).IsSwitchingKind());
    EXPECT_TRUE(kind(533).IsSwitchingKind());
    EXPECT_TRUE(kind(811).IsSwitchingKind());
    EXPECT_FALSE(kind(540).IsSwitchingKind());
    // Being a component does not make a kind a switching one: 648 is denied here and accepted as
    // an external element below.
    EXPECT_FALSE(kind(648).IsSwitchingKind());
    EXPECT_FALSE(kind(656).IsSwitchingKind());
    EXPECT_FALSE(kind(659).IsSwitchingKind());
    EXPECT_TRUE(kind(648).IsExternalElementKind());
    EXPECT_TRUE(kind(523).IsPlugKind());
    EXPECT_TRUE(kind(706).IsProtectionKind());
    EXPECT_TRUE(kind(662).IsSELVModuleKind());
    EXPECT_TRUE(kind(800).IsDisconnectorKind());
    EXPECT_TRUE(kind(788).IsManualSwitchKind());
    element.SetId(-1);
    // The prefix of a negative id keeps its sign; -1 gets no special treatment.
    EXPECT_EQ(L"-1_", element.GetIdPrefix());
    element.SetId(42);
    EXPECT_EQ(L"42_", element.GetIdPrefix());
}

TEST(To18ElementBase, OnlyASwitchingComponentGivesItsContactTheDesignation) {
    struct Case {
        std::int32_t kind;
        bool contactFollows;
    };
    for (const Case& c : std::vector<Case>{{533, true},
                                           {537, true},
                                           {630, true},
                                           {635, true},
                                           {636, true},
                                           {637, true},
                                           {540, false},
                                           {648, false},
                                           {-1000, false}}) {
        ExternalElement component;
        // The kind has to be set before the name, because the setter decides by the present kind
        // whether the contact gets the name too.
        component.SetKindId(c.kind);
        component.SetCircuitName(L"B:4");
        EXPECT_EQ(L"B:4", component.GetCircuitName());
        // A fresh component is made for each case, so an empty name here means that the contact
        // was never given one.
        EXPECT_EQ(c.contactFollows ? L"B:4" : L"", component.GetContact().GetCircuitName()) << c.kind;
    }
    // The rule concerns a component's contact. A plain switch takes the name whatever its kind.
    Switch contact;
    contact.SetKindId(630);
    contact.SetCircuitName(L"B:4");
    EXPECT_EQ(L"B:4", contact.GetCircuitName());
}

TEST(To18ElementBase, AComponentLineJudgesTheContactByTheKindBeforeIt) {
    ExternalElement scratch;
    // Two records stand one behind the other. Each read takes its own fields off the front of the
    // view, so the second call goes on at the second record.
    std::wstring_view text = L"0;0;1;2;Impulsschakelaar;A:1;;;;;;;;0;0;3;4;Contactor;A:2;;;;;;;;";
    scratch.ReadBoxLine(text, false);
    // The name is set while the component still has its kind from before the read. A fresh one has
    // no switching kind yet, so A:1 does not reach the contact, although Impulsschakelaar becomes
    // one afterwards.
    EXPECT_EQ(L"", scratch.GetContact().GetCircuitName());
    scratch.ReadBoxLine(text, false);
    // Now the kind left by the first record decides, and A:2 is passed on. Reusing one object for
    // several records therefore gives another result than a new object for each.
    EXPECT_EQ(L"A:2", scratch.GetContact().GetCircuitName());
    EXPECT_EQ(635, scratch.GetContact().GetKindId());
    EXPECT_EQ(4, scratch.GetContact().GetId());
    // A record holds one point, so the end is set to -1, -1.
    EXPECT_EQ((platform::Point{-1, -1}), scratch.GetEnd());
}

TEST(To18ElementBase, CopiesStartWithoutAChainAndCarryEveryField) {
    Plug source;
    Plug other;
    // The chain points at elements of the source's surroundings. A copy must not take these
    // pointers over, as it has to build a chain of its own.
    source.GetConnectionChain() = {&source, &other};
    source.SetCircuitName(L"A1");
    source.SetSwitchedBy(L"3_");
    source.SetJunctionPath(L"J_");
    source.SetColour(255);
    source.SetDetectionControl(true);
    source.SetPlugType(L"USB");
    const Plug copy(source);
    EXPECT_TRUE(copy.GetConnectionChain().empty());
    EXPECT_EQ(L"A1", copy.GetCircuitName());
    EXPECT_EQ(L"3_", copy.GetSwitchedBy());
    EXPECT_EQ(L"J_", copy.GetJunctionPath());
    EXPECT_EQ(255, copy.GetColour());
    EXPECT_TRUE(copy.HasDetectionControl());
    EXPECT_EQ(L"USB", copy.GetPlugType());
    other.GetConnectionChain() = {&other, &source};
    // The cast passes the source as its base type. The target's old chain has to be emptied as
    // well, not just left without the source's entries.
    other.CopyValues(static_cast<const CSituatieschemaObject&>(source));
    EXPECT_TRUE(other.GetConnectionChain().empty());

    Alarm alarm;
    std::wstring_view line = L"0;0;0;0;0;6;Batterij;A1;;m;mo;ct;exp;addr;opt;inv;ws;bp;";
    alarm.ReadLine(line);
    const Alarm alarmCopy(alarm);
    EXPECT_EQ(L"m", alarmCopy.GetManufacturer());
    EXPECT_EQ(L"bp", alarmCopy.GetBatteryPower());
    // The kind is no field of the line, but it has to survive the copy like the texts.
    EXPECT_EQ(747, alarmCopy.GetKindId());

    ExternalElement component;
    std::wstring_view componentLine = L"5;6;7;8;Contactor;A1;10A;lbl;16A;2P;KNX;3_;4_;";
    component.ReadBoxLine(componentLine, false);
    const ExternalElement componentCopy(component);
    // The contact is copied along with the component: the fourth field, 8, is its id and the last
    // one, "4_", its text.
    EXPECT_EQ(8, componentCopy.GetContact().GetId());
    EXPECT_EQ(L"4_", componentCopy.GetContact().GetSwitchedBy());
    EXPECT_EQ(L"16A", componentCopy.GetRatedCurrent());
    EXPECT_EQ(635, componentCopy.GetContact().GetKindId());
}

TEST(To18ElementBase, InverterCopiesOwnTheirStrings) {
    Omvormer inverter;
    inverter.AddString({});
    inverter.AddString({});
    inverter.SetStringLabel(L"S2", 2);
    // Strings are numbered from 1. With two of them, number 3 does not exist, so this call changes
    // nothing and the count stays 2; reading number 3 gives an empty text.
    inverter.SetStringLabel(L"none", 3);
    inverter.SetInverterType(L"omvormer");
    Omvormer copy(inverter);
    EXPECT_EQ(836, copy.GetKindId());
    EXPECT_EQ(2, copy.GetStringCount());
    EXPECT_EQ(L"S2", copy.GetStringLabel(2));
    EXPECT_EQ(L"", copy.GetStringCableType(3));
    // A string added without values has the cable type "Solar".
    EXPECT_EQ(L"Solar", copy.GetStringCableType(1));
    copy.RemoveLastString();
    // Removing a string from the copy leaves the source with both of its own, so the two share no
    // storage.
    EXPECT_EQ(2, inverter.GetStringCount());
}

TEST(To18ElementBase, ModulePartNumbersAndPoints) {
    struct Case {
        std::wstring channels;
        std::int32_t id;
        std::wstring part;
    };
    // The part number is the place of the module's id in its channel list, counted from 1: in
    // "7_9_12_" the id 12 is third and gives 3. An id that is not in the list, such as 11 in
    // "9_10_", gives 1.
    for (const Case& c : std::vector<Case>{{L"9_10_", 10, L"2"},
                                           {L"9_10_", 9, L"1"},
                                           {L"9_10_", 11, L"1"},
                                           {L"10_", 0, L"1"},
                                           {L"7_9_12_", 12, L"3"}}) {
        SELVElement module;
        module.SetChannelList(c.channels);
        module.SetId(c.id);
        EXPECT_EQ(c.part, module.GetPartNumber()) << std::string(c.channels.begin(), c.channels.end()) << " " << c.id;
    }
    SELVElement module;
    // Both points are set beforehand to show that reading a line replaces the start and puts the
    // end back to -1, -1 instead of keeping 5, 6.
    module.SetPoints({3, 4}, {5, 6});
    std::wstring_view line = L"40;60;9;;Relaismodule;;;;;;;230V;;;;X;;";
    module.ReadLine(line);
    EXPECT_EQ((platform::Point{40, 60}), module.GetStart());
    EXPECT_EQ((platform::Point{-1, -1}), module.GetEnd());
    const SELVElement copy(module);
    EXPECT_EQ(L"X", copy.GetInputSupply());
    module.SetInputType(L"Spanningsloos");
    // The line gave X as input supply, but a copy made with this input type comes out without it.
    EXPECT_EQ(L"", SELVElement(module).GetInputSupply());
}

} // namespace
