// The element families: which kinds belong to which family, the default type
// names of the floor-plan kinds, the wall-distance class and the symbol scale.
#include "model/CQuorvantelixDraw.h"

#include "project/ProjectData.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

// The symbol size of a new project, in percent.
constexpr std::int32_t kDefaultSymbolSize = 70;

enum Family : std::uint32_t {
    kPlug = 1u << 0,
    kLightPoint = 1u << 1,
    kMachine = 1u << 2,
    kManualSwitch = 1u << 3,
    kSwitch = 1u << 4,
    kDisconnector = 1u << 5,
    kAccessory = 1u << 6,
    kAlarm = 1u << 7,
    kProtection = 1u << 8,
    kSelvModule = 1u << 9,
    kExternalElement = 1u << 10,
    kSwitching = 1u << 11, // switches other elements
    kFloorplan = 1u << 12,
    kSized = 1u << 13, // drawn at the project's symbol size
};

constexpr std::uint32_t kSizedPlug = kPlug | kSized;
constexpr std::uint32_t kSizedLightPoint = kLightPoint | kSized;
constexpr std::uint32_t kSizedMachine = kMachine | kSized;
constexpr std::uint32_t kSizedManualSwitch = kManualSwitch | kSwitch | kSwitching | kSized;
constexpr std::uint32_t kSizedSwitch = kSwitch | kSwitching | kSized;
constexpr std::uint32_t kUnsizedSwitch = kSwitch | kSwitching;
constexpr std::uint32_t kSwitchingDisconnector = kSwitch | kDisconnector | kSwitching;
constexpr std::uint32_t kSizedAccessory = kAccessory | kSized;
constexpr std::uint32_t kSizedAlarm = kAlarm | kSized;
constexpr std::uint32_t kSwitchingSelvModule = kSelvModule | kSwitching;
constexpr std::uint32_t kSwitchingExternalElement = kExternalElement | kSwitching;

// A run of kinds first..last (inclusive) and the families they belong to.
struct KindRun {
    std::int32_t first;
    std::int32_t last;
    std::uint32_t families;
};

// Every kind with a family, in ascending order, runs not overlapping. A kind
// in no run belongs to no family.
constexpr std::array kKindRuns = std::to_array<KindRun>({
    {-6, -6, kFloorplan},
    {-3, -1, kFloorplan}, // a text and the two walls
    {377, 377, kFloorplan},
    {379, 379, kFloorplan},
    {381, 381, kFloorplan},
    {384, 384, kFloorplan},
    {386, 386, kFloorplan},
    {388, 389, kFloorplan},
    {391, 391, kFloorplan},
    {395, 395, kFloorplan},
    {397, 397, kFloorplan},
    {405, 405, kSizedLightPoint},
    {406, 406, kSizedPlug},
    {407, 407, kSizedLightPoint},
    {412, 412, kSizedLightPoint},
    {414, 414, kSizedLightPoint},
    {420, 422, kSizedLightPoint},
    {430, 432, kProtection},
    {433, 440, kSizedPlug},
    {441, 447, kSizedMachine}, // 448 is no appliance
    {449, 458, kSizedMachine},
    {475, 475, kSizedPlug},
    {476, 506, kSizedManualSwitch},
    {507, 510, kSizedSwitch},
    {514, 516, kSizedManualSwitch},
    {521, 521, kSized}, // telecom outlet
    {523, 523, kSizedPlug},
    {524, 524, kSizedAccessory},
    {526, 526, kSizedAccessory},
    {529, 529, kSizedAccessory},
    {530, 530, kSizedSwitch},
    {531, 531, kSizedAccessory},
    {533, 533, kSwitchingExternalElement},
    {534, 534, kSizedAccessory},
    {537, 537, kSwitchingExternalElement},
    {540, 540, kExternalElement}, // a supply switches nothing
    {613, 613, kSized},           // inverter
    {617, 617, kSizedMachine},
    {625, 625, kSizedSwitch},
    {627, 627, kSizedSwitch},
    {630, 630, kSwitchingExternalElement},
    {635, 637, kSwitchingExternalElement},
    {641, 641, kUnsizedSwitch},
    {645, 645, kSwitchingSelvModule},
    {648, 648, kExternalElement}, // a supply switches nothing
    {649, 649, kSwitchingSelvModule},
    {653, 653, kSwitchingSelvModule},
    {656, 656, kSelvModule},
    {659, 659, kSelvModule},
    {662, 662, kSelvModule},
    {666, 666, kSwitchingSelvModule},
    {669, 669, kSwitchingSelvModule},
    {672, 672, kSwitchingSelvModule},
    {706, 706, kProtection},
    {720, 720, kSizedAccessory},
    {721, 721, kSizedLightPoint},
    {723, 723, kSizedAccessory},
    {745, 752, kSizedAlarm}, // 753, 764 and 782 are no alarms
    {754, 763, kSizedAlarm},
    {765, 781, kSizedAlarm},
    {783, 783, kSizedAlarm},
    {785, 788, kSizedManualSwitch},
    {796, 796, kSizedAccessory},
    {798, 800, kSwitchingDisconnector},
    {811, 811, kSwitchingSelvModule},
    {813, 813, kUnsizedSwitch},
    {819, 820, kSizedAccessory},
    {822, 823, kSizedAccessory},
    {834, 835, kSizedSwitch},
    {836, 836, kSized}, // inverter
    {845, 845, kSizedAccessory},
});

constexpr bool RunsAscendAndDoNotOverlap() {
    for (std::size_t i = 0; i < kKindRuns.size(); ++i) {
        if (kKindRuns[i].first > kKindRuns[i].last) {
            return false;
        }
        if (i > 0 && kKindRuns[i - 1].last >= kKindRuns[i].first) {
            return false;
        }
    }
    return true;
}
static_assert(RunsAscendAndDoNotOverlap(), "the kind runs must ascend without overlapping");

// The families of every kind from the first run's to the last run's, made
// once at compile time from the runs: the family tests ask for them on every
// record read and every copy.
constexpr std::int32_t kFirstKind = kKindRuns.front().first;
constexpr std::int32_t kLastKind = kKindRuns.back().last;

constexpr auto MakeFamilyTable() {
    std::array<std::uint16_t, static_cast<std::size_t>(kLastKind - kFirstKind + 1)> table{};
    for (const KindRun& run : kKindRuns) {
        for (std::int32_t kind = run.first; kind <= run.last; ++kind) {
            table[static_cast<std::size_t>(kind - kFirstKind)] = static_cast<std::uint16_t>(run.families);
        }
    }
    return table;
}
constexpr auto kFamilyTable = MakeFamilyTable();
static_assert(std::all_of(kKindRuns.begin(), kKindRuns.end(),
                          [](const KindRun& run) { return run.families <= 0xFFFF; }),
              "every run's families fit the table's entries");

std::uint32_t FamiliesOf(std::int32_t kind) {
    if (kind < kFirstKind || kind > kLastKind) {
        return 0;
    }
    return kFamilyTable[static_cast<std::size_t>(kind - kFirstKind)];
}

bool Has(std::int32_t kind, std::uint32_t family) {
    return (FamiliesOf(kind) & family) != 0;
}

bool IsOneOf(std::int32_t kind, std::initializer_list<std::int32_t> kinds) {
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

} // namespace

bool CQuorvantelixDraw::IsPlugKind() const {
    return Has(kind_, kPlug);
}
bool CQuorvantelixDraw::IsLightPointKind() const {
    return Has(kind_, kLightPoint);
}
bool CQuorvantelixDraw::IsMachineKind() const {
    return Has(kind_, kMachine);
}
bool CQuorvantelixDraw::IsManualSwitchKind() const {
    return Has(kind_, kManualSwitch);
}
bool CQuorvantelixDraw::IsSwitchKind() const {
    return Has(kind_, kSwitch);
}
bool CQuorvantelixDraw::IsDisconnectorKind() const {
    return Has(kind_, kDisconnector);
}
bool CQuorvantelixDraw::IsAccessoryKind() const {
    return Has(kind_, kAccessory);
}
bool CQuorvantelixDraw::IsAlarmKind() const {
    return Has(kind_, kAlarm);
}
bool CQuorvantelixDraw::IsProtectionKind() const {
    return Has(kind_, kProtection);
}
bool CQuorvantelixDraw::IsSELVModuleKind() const {
    return Has(kind_, kSelvModule);
}
bool CQuorvantelixDraw::IsExternalElementKind() const {
    return Has(kind_, kExternalElement);
}
bool CQuorvantelixDraw::IsSwitchingKind() const {
    return Has(kind_, kSwitching);
}
bool CQuorvantelixDraw::IsFloorplanKind() const {
    return Has(kind_, kFloorplan);
}
bool CQuorvantelixDraw::IsSizedSymbol() const {
    return Has(kind_, kSized);
}

std::wstring CQuorvantelixDraw::GetDefaultTypeName() {
    switch (kind_) {
    case 377:
        return L"Deur";
    case 379:
        return L"Garage";
    case 381:
        return L"Raam";
    case 384:
        return L"Rechte Trap";
    case 386:
        return L"Bad";
    case 388:
        return L"Douche";
    case 389:
        return L"Lavabo";
    case 391:
        return L"Toilet";
    case 395:
        return L"Draaitrap";
    default:
        return L"Trap Met Bocht";
    }
}

std::int32_t CQuorvantelixDraw::GetWallOffset() const {
    if (IsOneOf(kind_, {377, 379, 381})) {
        return -1; // doors and windows are set into the wall
    }
    if (kind_ == 405 || IsMachineKind()) {
        return 3;
    }
    if (IsPlugKind() || kind_ == 521) {
        return 0;
    }
    if (IsSwitchKind() && !IsOneOf(kind_, {641, 798, 799, 800, 813})) {
        return 1;
    }
    if (IsAccessoryKind() && kind_ != 720) {
        return 1;
    }
    if (kind_ == 613 || kind_ == 836) {
        return 1;
    }
    if (IsAlarmKind() && typeName_ != L"Camera" && typeName_ != L"Vluchtweg" &&
        !IsOneOf(kind_, {745, 757, 758, 769, 770, 771, 772, 773})) {
        return 1;
    }
    return -100; // not bound to a wall
}

double CQuorvantelixDraw::GetSymbolScale() const {
    if (!IsSizedSymbol()) {
        return 1.0;
    }
    // A size of 0 or below is no size (an unreadable "Formaat:" reads 0): the
    // default holds, so no symbol is rescaled to nothing and saved so.
    const std::int32_t format = ProjectData().GetFormat();
    return (format > 0 ? format : kDefaultSymbolSize) / 100.0;
}
