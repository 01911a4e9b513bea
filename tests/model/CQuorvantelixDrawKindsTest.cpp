/*
 * Checks which kind numbers each family predicate of an element accepts, and the values that
 * follow from the kind: wall offset, default type name and symbol scale. The expected families are
 * written out as sets, put together by small helpers and partly from one another, so a set has to
 * be defined before one that uses it. A sweep over a range of kinds compares each predicate with
 * its set, which catches a kind too many as well as one missing. The other tests build single
 * elements with a chosen kind and, where it matters, a type name.
 */
#include "model/CQuorvantelixDraw.h"

#include "project/ProjectTestFixture.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Kinds first..last, both included.
std::set<std::int32_t> Range(std::int32_t first, std::int32_t last) {
    // Stays empty when first is above last.
    std::set<std::int32_t> kinds;
    for (std::int32_t k = first; k <= last; ++k) {
        kinds.insert(k);
    }
    return kinds;
}

std::set<std::int32_t> Join(std::initializer_list<std::set<std::int32_t>> parts) {
    std::set<std::int32_t> kinds;
    // A kind named by several parts is kept once, so overlapping families can be joined.
    for (const auto& part : parts) {
        kinds.insert(part.begin(), part.end());
    }
    return kinds;
}

// Takes its set by value, so the shared constants passed in stay whole; removing a kind that is
// not there does nothing.
std::set<std::int32_t> Without(std::set<std::int32_t> kinds, std::initializer_list<std::int32_t> removed) {
    for (auto k : removed) {
        kinds.erase(k);
    }
    return kinds;
}

CQuorvantelixDraw OfKind(std::int32_t kind, const std::wstring& typeName = L"") {
    CQuorvantelixDraw e;
    e.SetKindId(kind, false, false);
    e.SetTypeName(typeName, false);
    return e;
}

// The families as the element classes know them, written out kind by kind.
const std::set<std::int32_t> kPlugs = {406, 433, 434, 435, 436, 437, 438, 439, 440, 475, 523};
const std::set<std::int32_t> kLightPoints = {405, 407, 412, 414, 420, 421, 422, 721};
// The two runs leave out 448 on purpose: it must be rejected although its neighbours on both sides
// are accepted.
const std::set<std::int32_t> kMachines = Join({Range(441, 447), Range(449, 458), {617}});
const std::set<std::int32_t> kManualSwitches = Join({Range(476, 506), {514, 515, 516, 785, 786, 787, 788}});
// Includes the whole manual set, so a kind added there counts as a switch here too.
const std::set<std::int32_t> kSwitches =
    Join({kManualSwitches, {507, 508, 509, 510, 530, 625, 627, 641, 798, 799, 800, 813, 834, 835}});
const std::set<std::int32_t> kAccessories = {524, 526, 529, 531, 534, 720, 723, 796, 819, 820, 822, 823, 845};
const std::set<std::int32_t> kAlarms = Without(Range(745, 783), {753, 764, 782});
const std::set<std::int32_t> kSelvModules = {645, 649, 653, 656, 659, 662, 666, 669, 672, 811};
const std::set<std::int32_t> kExternalElements = {533, 537, 540, 630, 635, 636, 637, 648};

TEST(CQuorvantelixDrawKinds, EveryFamilyHoldsExactlyItsKinds) {
    struct Case {
        const char* name;
        bool (CQuorvantelixDraw::*predicate)() const;
        std::set<std::int32_t> kinds;
    } cases[] = {
        {"plug", &CQuorvantelixDraw::IsPlugKind, kPlugs},
        {"light point", &CQuorvantelixDraw::IsLightPointKind, kLightPoints},
        {"appliance", &CQuorvantelixDraw::IsMachineKind, kMachines},
        {"manual switch", &CQuorvantelixDraw::IsManualSwitchKind, kManualSwitches},
        {"switch", &CQuorvantelixDraw::IsSwitchKind, kSwitches},
        {"disconnector", &CQuorvantelixDraw::IsDisconnectorKind, {798, 799, 800}},
        {"accessory", &CQuorvantelixDraw::IsAccessoryKind, kAccessories},
        {"alarm", &CQuorvantelixDraw::IsAlarmKind, kAlarms},
        {"protection", &CQuorvantelixDraw::IsProtectionKind, {430, 431, 432, 706}},
        {"home-automation module", &CQuorvantelixDraw::IsSELVModuleKind, kSelvModules},
        {"external element", &CQuorvantelixDraw::IsExternalElementKind, kExternalElements},
        {"switching", &CQuorvantelixDraw::IsSwitchingKind,
         Join({kSwitches, Without(kExternalElements, {540, 648}), Without(kSelvModules, {656, 659, 662})})},
        {"floor plan",
         &CQuorvantelixDraw::IsFloorplanKind,
         {377, 379, 381, 384, 386, 388, 389, 391, 395, 397, -1, -2, -3, -6}},
        {"sized symbol", &CQuorvantelixDraw::IsSizedSymbol,
         Join({kPlugs,
               kLightPoints,
               kMachines,
               Without(kSwitches, {641, 798, 799, 800, 813}),
               {521, 613, 836},
               kAccessories,
               kAlarms})},
    };
    // The bounds reach below zero because the floor-plan family holds -1, -2, -3 and -6, and go
    // past 845, the highest kind listed, so that stray numbers on either side are tried too.
    for (std::int32_t kind = -1100; kind <= 1100; ++kind) {
        const CQuorvantelixDraw element = OfKind(kind);
        for (const auto& c : cases) {
            EXPECT_EQ((element.*c.predicate)(), c.kinds.count(kind) == 1) << c.name << " " << kind;
        }
    }
}

// The kind alone does not settle the offset: 746 gives 1 as Sirene but -100 as Camera or
// Vluchtweg. Nor does the family: light point 405 gives 3 and 407 gives -100, and switch 834 gives
// 1 where 641, 799 and 813 give -100. A kind in no family gets -100 as well.
TEST(CQuorvantelixDrawKinds, WallOffsetInItsOrder) {
    struct Case {
        const char* name;
        std::int32_t kind;
        std::wstring typeName;
        std::int32_t offset;
    } cases[] = {
        {"door", 377, L"", -1},
        {"garage door", 379, L"", -1},
        {"window", 381, L"", -1},
        {"light point 405", 405, L"", 3},
        {"other light point", 407, L"", -100},
        {"appliance", 441, L"", 3},
        {"appliance 617", 617, L"", 3},
        {"448 is no appliance", 448, L"", -100},
        {"plug", 406, L"", 0},
        {"telecom outlet", 521, L"", 0},
        {"manual switch", 476, L"", 1},
        {"switch 834", 834, L"", 1},
        {"switch 641", 641, L"", -100},
        {"disconnector", 799, L"", -100},
        {"switch 813", 813, L"", -100},
        {"accessory 723", 723, L"", 1},
        {"accessory 720", 720, L"", -100},
        {"inverter 613", 613, L"", 1},
        {"inverter 836", 836, L"", 1},
        {"alarm", 746, L"Sirene", 1},
        {"camera", 746, L"Camera", -100},
        {"escape route", 746, L"Vluchtweg", -100},
        {"alarm 745", 745, L"Sirene", -100},
        {"alarm 757", 757, L"", -100},
        {"alarm 773", 773, L"", -100},
        {"alarm 774", 774, L"", 1},
        {"753 is no alarm", 753, L"", -100},
        {"stairs with a bend", 397, L"", -100},
        {"a kind in no family", 999, L"", -100},
        {"no kind", CQuorvantelixDraw::kKindNone, L"", -100},
        {"wall", CQuorvantelixDraw::kKindStraightWall, L"", -100},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(OfKind(c.kind, c.typeName).GetWallOffset(), c.offset) << c.name;
    }
}

// Kinds without a name of their own, here 999 and -3, get the same name as 397 and not an empty
// one.
TEST(CQuorvantelixDrawKinds, DefaultTypeNamesOfTheFloorPlanKinds) {
    const std::pair<std::int32_t, std::wstring> cases[] = {
        {377, L"Deur"},      {379, L"Garage"},         {381, L"Raam"},           {384, L"Rechte Trap"},
        {386, L"Bad"},       {388, L"Douche"},         {389, L"Lavabo"},         {391, L"Toilet"},
        {395, L"Draaitrap"}, {397, L"Trap Met Bocht"}, {999, L"Trap Met Bocht"}, {-3, L"Trap Met Bocht"},
    };
    for (const auto& [kind, name] : cases) {
        EXPECT_EQ(OfKind(kind).GetDefaultTypeName(), name) << kind;
    }
}

TEST(CQuorvantelixDrawKinds, SizedSymbolsTakeTheProjectsSymbolSize) {
    OpenProjectFixture project;
    // The size is a percentage, so 60 gives 0.6. Kind 641 is a switch but not a sized symbol and
    // keeps 1.0, while 521 is in none of the family sets above and is sized all the same.
    project.Write("ProjectData.log", "Formaat: 60\r\n");
    EXPECT_DOUBLE_EQ(OfKind(406).GetSymbolScale(), 0.6);
    EXPECT_DOUBLE_EQ(OfKind(521).GetSymbolScale(), 0.6);
    EXPECT_DOUBLE_EQ(OfKind(641).GetSymbolScale(), 1.0);
    EXPECT_DOUBLE_EQ(OfKind(377).GetSymbolScale(), 1.0);
    EXPECT_DOUBLE_EQ(OfKind(CQuorvantelixDraw::kKindNone).GetSymbolScale(), 1.0);
}

} // namespace
