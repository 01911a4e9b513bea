// The circuit names of a distribution box's protection devices, the label
// numbers of its switches, the checks before a rename, and the orders of
// designations.
#include "pages/BoxData.h"

#include "pages/BoxDataText.h"
#include "project/UserNotices.h"

#include <algorithm>
#include <limits>
#include <vector>

using namespace box_detail;

namespace {

// Goes in front of each candidate in GetNextCircuitName when a residual-current name is asked for,
// so those names run diffA, diffB and so on.
constexpr std::wstring_view kResidualCurrentPrefix = L"diff";

// Matches the three names exactly, case included. CanAddSwitchType uses it to tell whether a type
// that is about to be added counts as a disconnector.
bool IsDisconnectorTypeName(const std::wstring& typeName) {
    return typeName == L"Lastscheider" || typeName == L"Lastschakelaar" || typeName == L"Scheider";
}

} // namespace

// Shorter names come first, so Z precedes AA; names of equal length are compared by CStringLess.
// Equal names give true, so this is not a strict order and must not be handed to std::sort, which
// needs one.
bool NameShortlexLessOrEqual(std::wstring_view a, std::wstring_view b) {
    if (a.size() != b.size()) {
        return a.size() < b.size();
    }
    return !CStringLess()(b, a);
}

// The strict counterpart of NameShortlexLessOrEqual, fit for sorting: equal names give false. It
// compares whole circuit names, so the length of any part before a colon counts too.
bool ProtectionDeviceLess(const CProtectObject& a, const CProtectObject& b) {
    const std::wstring& x = a.GetCircuitName();
    const std::wstring& y = b.GetCircuitName();
    if (x.size() != y.size()) {
        return x.size() < y.size();
    }
    return CStringLess()(x, y);
}

std::wstring BoxData::GetNextCircuitName(bool residualCurrent) const {
    if (protectionDevices_.empty()) {
        return residualCurrent ? L"diffA" : L"A";
    }
    // Every device kind blocks a name; diffA does not block A.
    std::vector<std::wstring_view> taken;
    // The list holds views, not copies, so the device names they point into must stay unchanged
    // until the search ends.
    taken.reserve(protectionDevices_.size());
    for (const CProtectObject& device : protectionDevices_) {
        taken.push_back(OwnNameAfterFirstColon(device.GetCircuitName()));
    }
    // A to Z, then AA to AZ, BA to BZ ... ZZ: a blank first letter gives the single letters.
    constexpr std::wstring_view kLetters = L" ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::wstring candidate;
    // Tries 27 first letters (the blank included) times 26 second ones, 702 names in all, and
    // returns the first that is not taken. With A and C in use the answer is B, so gaps are
    // filled.
    for (std::size_t first = 0; first < kLetters.size(); ++first) {
        for (std::size_t second = 1; second < kLetters.size(); ++second) {
            candidate.assign(residualCurrent ? kResidualCurrentPrefix : std::wstring_view());
            if (first > 0) {
                candidate += kLetters[first];
            }
            candidate += kLetters[second];
            if (std::find(taken.begin(), taken.end(), std::wstring_view(candidate)) == taken.end()) {
                return candidate;
            }
        }
    }
    // All 702 names are in use: the user gets a notice, and the caller must take the empty result
    // as no name.
    ShowNotice(kContext, residualCurrent ? kNoResidualCurrentNameLeft : kNoCircuitNameLeft, false, L"");
    return {};
}

// Returns one more than the highest number in use behind the kind's prefix, without filling gaps:
// SCK1 and SCK4 give 5. With no matching label, or for a kind not listed here, the result is 1.
std::int32_t BoxData::NextSwitchLabelNumber(std::int32_t kind) const {
    std::wstring_view prefix;
    bool anyDisconnector = false;
    switch (kind) {
    case 641:
        prefix = L"SCK";
        break;
    case 813:
        prefix = L"DIS";
        break;
    // These three kinds share one number series, so members are found by IsDisconnectorKind rather
    // than by the one kind asked for.
    case 798:
    case 799:
    case 800:
        prefix = L"MSC";
        anyDisconnector = true;
        break;
    default:
        return 1;
    }
    std::int64_t result = 1;
    for (const Switch& s : switches_) {
        const bool member = anyDisconnector ? s.IsDisconnectorKind() : s.GetKindId() == kind;
        const std::wstring_view label = s.GetLabel();
        if (!member || label.substr(0, prefix.size()) != prefix) {
            continue;
        }
        const std::wstring_view rest = label.substr(std::min(label.size(), prefix.size()));
        // A label such as SCK3a is left out because its rest is not all digits. A bare SCK passes,
        // since an empty rest satisfies all_of; it reads as 0 and leaves the result at 1.
        if (!std::all_of(rest.begin(), rest.end(), IsDigit)) {
            continue;
        }
        // LeadingNumber can return the 32-bit maximum, so the addition is done in 64 bits and the
        // result is capped on return.
        result = std::max<std::int64_t>(result, std::int64_t{LeadingNumber(rest)} + 1);
    }
    return static_cast<std::int32_t>(std::min<std::int64_t>(result, std::numeric_limits<std::int32_t>::max()));
}

// Switches may share a label as long as their types differ. Refused are a second switch of the
// same type and a second disconnector of whatever name: a Lastscheider cannot join a disconnector
// under the same label.
bool BoxData::CanAddSwitchType(const std::wstring& label, const std::wstring& typeName) const {
    for (const Switch& s : switches_) {
        if (s.GetLabel() != label) {
            continue;
        }
        if (s.GetTypeName() == typeName || (s.IsDisconnectorKind() && IsDisconnectorTypeName(typeName))) {
            return false;
        }
    }
    return true;
}

// Compares only the part after the last colon, so B1:A and B1:B2:A both make A taken.
// IsCircuitNameFree is narrower: it looks for this box's full designation and would not match
// B1:B2:A for box B1.
bool BoxData::IsDeviceNameFree(const std::wstring& name) const {
    return std::none_of(protectionDevices_.begin(), protectionDevices_.end(), [&](const CProtectObject& device) {
        return OwnNameAfterLastColon(device.GetCircuitName()) == name;
    });
}

bool BoxData::IsCircuitNameFree(const std::wstring& name) const {
    const std::wstring designation = GetName() + L":" + name;
    return std::none_of(protectionDevices_.begin(), protectionDevices_.end(),
                        [&](const CProtectObject& device) { return device.GetCircuitName() == designation; });
}

// Appends to the text without clearing it and ends each name with a semicolon, the last one too.
void BoxData::ListCircuitDesignations(std::wstring& text) const {
    for (const CProtectObject& device : protectionDevices_) {
        const std::int32_t kind = device.GetKindId();
        if (kind != CProtectObject::kResidualCurrentDevice && kind != CProtectObject::kSurgeProtector) {
            text += device.GetCircuitName();
            text += L';';
        }
    }
}

void BoxData::RenumberAfterCircuitRemoval(const std::wstring& reference, std::int32_t removed) {
    for (ExternalElement& component : otherComponents_) {
        component.RenumberAfterCircuitRemoval(reference, removed);
    }
}
