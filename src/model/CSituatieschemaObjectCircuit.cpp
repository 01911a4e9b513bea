// The circuit and connection bookkeeping of the placed symbols: the forms in
// which a circuit is shown, what switches an element, the canonical order of
// a parallel group, renumbering, junction-box removal and series-order
// rotation, and the code of a cable's installation method.
#include "model/CSituatieschemaObject.h"

#include "common/LanguageStrings.h"
#include "model/ElementQueries.h"
#include "platform/Text.h"
#include "project/ComponentNames.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

namespace {

constexpr std::int32_t kMultipleText = 5540; // "Meerdere"
constexpr std::wstring_view kParallelPrefix = L"Parallel:";
constexpr std::wstring_view kVoltageFree = L"Spanningsloos";

bool IsOneOf(std::int32_t kind, std::initializer_list<std::int32_t> kinds) {
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

// Whether an id list holds the token: at its start or after a "_", so that
// 2_ is not found inside 12_. An empty token names no element.
bool HoldsToken(const std::wstring& list, const std::wstring& token) {
    if (token.empty()) {
        return false;
    }
    return platform::StartsWith(list, token) || platform::Find(list, L"_" + token) >= 0;
}

bool IsTwoWaySwitch(const CSituatieschemaObject& element) {
    const ConcreteSymbolCalls* calls = model_detail::CallsOf(element);
    return element.IsSwitchKind() && calls && calls->IsTwoWaySwitch();
}

std::wstring ModuleInputType(const CSituatieschemaObject& element) {
    const ConcreteSymbolCalls* calls = model_detail::CallsOf(element);
    return element.IsSELVModuleKind() && calls ? calls->GetModuleInputType() : std::wstring();
}

} // namespace

void CSituatieschemaObject::AppendLabel(std::wstring& text, bool addSeparator) const {
    if (!label_.empty()) {
        text += L" (" + label_ + L")";
    }
    if (addSeparator) {
        text += L";";
    }
}

std::wstring CSituatieschemaObject::GetCircuitReferenceText() const {
    if (IsSELVModuleKind()) {
        const ConcreteSymbolCalls* calls = model_detail::CallsOf(*this);
        return GetCircuitReference(calls ? calls->GetModuleSupplyText() : std::wstring());
    }
    return GetCircuitReference(circuitName_);
}

std::wstring CSituatieschemaObject::GetCircuitDisplayName(bool referenceOnly) const {
    const std::wstring name = referenceOnly ? GetCircuitReference(circuitName_) : circuitName_;
    if (name.empty()) {
        return {};
    }
    std::wstring label = name;
    model_detail::View().OnQueryLabelByName(1, label);
    std::wstring shown = FormatCircuitNamesForDisplay(name);
    if (!label.empty()) {
        shown += L" (" + label + L")";
    }
    return shown;
}

void CSituatieschemaObject::DescribeConnection(std::wstring& text) const {
    if (!text.empty()) {
        // An earlier element has described itself already.
        text = LoadLanguageString(kMultipleText);
    } else if (IsOneOf(kind_, {641, 798, 799, 800, 813})) {
        text = label_;
    } else {
        text = FormatCircuitNamesForDisplay(circuitName_);
        AppendLabel(text, false);
    }
}

void CSituatieschemaObject::BuildParallelText(std::wstring& text, std::int32_t n) {
    std::wstring conn = platform::Format(L"%ld", n);
    const std::int32_t code = model_detail::View().OnQuerySwitchingElements(id_, conn);
    if (code == 4 || conn.empty()) {
        return;
    }
    const bool parallel = platform::StartsWith(conn, kParallelPrefix);
    if (parallel) {
        conn.erase(0, kParallelPrefix.size());
    }
    std::wstring names = conn;
    platform::Replace(conn, L";;", L"");
    RemoveDuplicateListItems(conn);
    model_detail::View().OnQueryCommonLabel(code, names);
    platform::Replace(conn, L';', L',');
    const std::wstring described = names.empty() ? conn : conn + L" (" + names + L")";
    if (parallel) {
        // Parallel switching leads the list, once. The pane maps the entries
        // to the ids in order, so a partner left out lists no id, and the
        // leading entry's id goes before those of the entries behind it.
        if (platform::Find(text, L";;") >= 0) {
            return;
        }
        text = described + L";;" + text;
    } else {
        text += described + L";";
    }
    std::int32_t listedId = id_;
    if (IsExternalElementKind()) {
        if (ConcreteSymbolCalls* calls = model_detail::CallsOf(*this)) {
            if (CSituatieschemaObject* contact = calls->GetEmbeddedContact()) {
                listedId = contact->GetId();
            }
        }
    }
    if (parallel) {
        model_detail::AttributePane().AddLeadingListedElementId(listedId);
    } else {
        model_detail::AttributePane().AddListedElementId(listedId);
    }
}

bool CSituatieschemaObject::CanBeSwitched() const {
    if (IsPlugKind() || IsLightPointKind() || IsMachineKind() || kind_ == 613 || kind_ == 836) {
        return true;
    }
    if (IsAccessoryKind() && !IsOneOf(kind_, {720, 796, 534, 531, 845})) {
        return true;
    }
    if (IsOneOf(kind_, {746, 755, 759, 760, 763})) {
        return true;
    }
    if (kind_ == kKindSolarPanel) {
        return false;
    }
    if (!IsManualSwitchKind() && !IsOneOf(kind_, {507, 508, 509, 510, 530, 627})) {
        return false;
    }
    if (!HasControlFlag()) {
        return false;
    }
    return model_detail::View().OnQueryCanBeControlled(id_) == 1;
}

bool CSituatieschemaObject::NeedsSwitchRefresh() const {
    if (!IsSwitchKind()) {
        return false;
    }
    if (!circuitName_.empty()) {
        return true;
    }
    std::wstring work = L"false";
    return model_detail::View().OnQueryDirectSupply(id_, work) == 1;
}

bool CSituatieschemaObject::RenumberAfterCircuitRemoval(const std::wstring& reference, std::int32_t removed) {
    // Read in place: the project's every element is asked, and few are on the
    // circuit. A name's reference is the start of the name, so a name that does
    // not start with the reference is told apart before it is read.
    if (!std::wstring_view(circuitName_).starts_with(reference) || CircuitReferenceOf(circuitName_) != reference) {
        return false;
    }
    const std::int32_t colon = platform::Find(circuitName_, L':');
    const std::wstring tail = colon < 0 ? circuitName_ : platform::Mid(circuitName_, colon + 1);
    std::wstring number = tail;
    for (std::size_t i = 0; i < tail.size(); ++i) {
        if (platform::IsAsciiDigit(tail[i])) {
            number = tail.substr(i);
            break;
        }
    }
    const std::int32_t k = !number.empty() && platform::IsAsciiDigit(number[0]) ? platform::Atol(number) : 0;
    if (k <= removed) {
        return false;
    }
    const std::wstring stem = circuitName_.substr(0, circuitName_.size() - number.size());
    SetCircuitName(stem + platform::Format(L"%ld", k - 1), false);
    return true;
}

void CSituatieschemaObject::RemoveFromJunctionPath(const std::wstring& token) {
    std::wstring path = junctionPath_;
    if (!token.empty()) {
        while (platform::StartsWith(path, token)) {
            path.erase(0, token.size());
        }
        const std::wstring inner = L"_" + token;
        while (platform::Find(path, inner) >= 0) {
            platform::Replace(path, inner, L"_");
        }
    }
    // Recorded even when nothing was removed.
    SendUndoSnapshot();
    junctionPath_ = path;
}

void CSituatieschemaObject::ReplaceSwitchedBy(const std::wstring& token, const std::wstring& b, const std::wstring& c,
                                              const std::wstring& d) {
    if (HoldsToken(switchedBy_, token)) {
        SetSwitchedBy(b, NeedsSwitchRefresh());
    } else if (switchedBy_ == b) {
        SetSwitchedBy(c, NeedsSwitchRefresh());
    } else if (switchedBy_ == c) {
        SetSwitchedBy(d, NeedsSwitchRefresh());
    }
}

void CSituatieschemaObject::NormalizeParallelGroup(std::int32_t offset, std::int32_t size, bool& single) {
    single = false;
    const auto n = static_cast<std::int64_t>(connectionChain_.size());
    const std::int64_t first = n - offset - size;
    // The group and the entry it switches must lie in the chain.
    if (size <= 0 || offset < 0 || first < 1 || first + size > n) {
        return;
    }
    std::vector<CSituatieschemaObject*> group(connectionChain_.begin() + first,
                                              connectionChain_.begin() + first + size);

    // Manual switches: the first two-way switch in front, the others in chain order.
    std::vector<CSituatieschemaObject*> manual;
    CSituatieschemaObject* firstTwoWay = nullptr;
    for (CSituatieschemaObject* e : group) {
        if (!e->IsManualSwitchKind()) {
            continue;
        }
        if (!firstTwoWay && IsTwoWaySwitch(*e)) {
            firstTwoWay = e;
        } else {
            manual.push_back(e);
        }
    }
    if (firstTwoWay) {
        manual.insert(manual.begin(), firstTwoWay);
    }
    // An intermediate switch after the second two-way switch: the two-way
    // switches go to both ends, the intermediates between them.
    if (manual.size() >= 2) {
        std::int32_t twoWaySeen = 0;
        bool intermediateAfterSecond = false;
        for (CSituatieschemaObject* e : group) {
            if (!e->IsManualSwitchKind()) {
                continue;
            }
            if (IsTwoWaySwitch(*e)) {
                ++twoWaySeen;
            } else if (twoWaySeen >= 2) {
                intermediateAfterSecond = true;
            }
        }
        if (intermediateAfterSecond) {
            std::stable_partition(manual.begin() + 1, manual.end(),
                                  [](const CSituatieschemaObject* e) { return !IsTwoWaySwitch(*e); });
        }
    }
    std::vector<CSituatieschemaObject*> ordered = manual;
    single = ordered.size() == 1;

    // The other members by category, while the group is not complete.
    using Category = bool (*)(const CSituatieschemaObject&);
    const Category categories[] = {
        [](const CSituatieschemaObject& e) { return e.GetTypeName() == L"Melder"; },
        [](const CSituatieschemaObject& e) { return e.GetTypeName() == L"Drukknop"; },
        [](const CSituatieschemaObject& e) { return e.GetKindId() == 641; },
        [](const CSituatieschemaObject& e) { return e.IsExternalElementKind(); },
        [](const CSituatieschemaObject& e) {
            return e.IsSELVModuleKind() && e.GetKindId() != 645 && e.GetKindId() != 649;
        },
        [](const CSituatieschemaObject& e) { return e.GetKindId() == 649; },
        [](const CSituatieschemaObject& e) { return e.GetKindId() == 627; },
        [](const CSituatieschemaObject& e) { return e.GetKindId() == 645; },
        [](const CSituatieschemaObject& e) { return e.GetKindId() == 813; },
    };
    auto listed = static_cast<std::int32_t>(ordered.size());
    for (Category inCategory : categories) {
        if (listed >= size) {
            break;
        }
        for (CSituatieschemaObject* e : group) {
            if (inCategory(*e)) {
                ordered.push_back(e);
                ++listed;
            }
        }
    }

    std::wstring renamed;
    for (const CSituatieschemaObject* e : ordered) {
        renamed += platform::Format(L"%i_", e->GetId());
    }
    std::wstring old = connectionChain_[static_cast<std::size_t>(first - 1)]->GetSwitchedBy();
    // A voltage-free input is switched by its own contacts, not by what the group feeds.
    if (kind_ == 656 && ModuleInputType(*this) == kVoltageFree) {
        old = switchedBy_;
    }
    model_detail::View().OnRenameSwitchedBy(old + L"->" + renamed);
}

bool FormatMountingCode(const std::wstring& method, std::wstring& code, bool inWallSymbol) {
    if (method.empty()) {
        return false;
    }
    const bool inConduit = platform::Find(method, L"In Buis") >= 0;
    const wchar_t middle = inConduit ? L'o' : L' ';
    constexpr wchar_t kWallSymbol = L'\u0448';
    if (platform::Find(method, L"In Muur") >= 0) {
        const wchar_t end = inWallSymbol ? kWallSymbol : L'm';
        code = {end, middle, end};
        return inWallSymbol;
    }
    if (platform::Find(method, L"Op Muur") >= 0) {
        code = {kWallSymbol, middle, kWallSymbol};
        return false;
    }
    if (platform::Find(method, L"Onder Grond") >= 0) {
        code = inConduit ? std::wstring{L'\u2261', L'O'} : std::wstring{L'\u2261'};
        return false;
    }
    if (platform::Find(method, L"Luchtleiding") >= 0) {
        code = {L'\u04E8'};
    }
    return false;
}
