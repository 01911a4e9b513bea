// The read-only questions the editing code asks of connection chains before
// it connects, switches, places or deletes anything. None changes the model;
// the only side effect is the refreshed chain cache of the elements asked about.

#include "common/CurrentPageIndices.h"
#include "model/Switch.h"
#include "view/circuits/ChainText.h"
#include "view/view/CQuorvantelixView.h"

#include <algorithm>
#include <set>
#include <string_view>

using view_detail::CountTokens;

namespace {

using Chain = std::vector<CSituatieschemaObject*>;

bool IsOneOf(std::int32_t kind, std::initializer_list<std::int32_t> kinds) {
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

bool IsValveOrShutterControl(const CSituatieschemaObject& element) {
    const std::wstring& type = element.GetTypeName();
    return type == L"Ventielsturing" || type.find(L"Rolluik") != std::wstring::npos;
}

bool IsTwoWaySwitch(const CSituatieschemaObject& element) {
    const auto* asSwitch = dynamic_cast<const Switch*>(&element);
    return asSwitch && asSwitch->IsTwoWayKind();
}

// The drawing area: the page inset by its frame and a margin; right and bottom exclusive.
constexpr std::int32_t kAreaLeft = 25;
constexpr std::int32_t kAreaTop = 25;
constexpr std::int32_t kAreaRight = 1405;
constexpr std::int32_t kAreaBottom = 805;

bool InDrawingArea(std::int64_t x, std::int64_t y) {
    return x >= kAreaLeft && x < kAreaRight && y >= kAreaTop && y < kAreaBottom;
}

// The element's chain, built or revalidated as BuildConnectionChain does
// without force, read where it is stored: no copy unless it is rebuilt.
const ConnectionChain& RefreshedChain(CQuorvantelixView& view, CSituatieschemaObject& element) {
    if (!view.IsChainCacheValid(element)) {
        Chain built;
        view.BuildConnectionChain(element, built, true);
    }
    return element.GetConnectionChain();
}

} // namespace

bool CQuorvantelixView::IsChainEnd(const CSituatieschemaObject& element) {
    using namespace std::string_view_literals;
    const std::int32_t kind = element.GetKindId();
    // The kind tests first; the type name (text held apart from the element)
    // is read only when its length is the meter cabinet's.
    return kind == 540 || kind == 648 || kind == 613 || kind == 836 || element.IsProtectionKind() ||
           element.IsPlugKind() || std::wstring_view(element.GetTypeName()) == L"Tellerkast"sv;
}

bool CQuorvantelixView::IsChainComplete(const CSituatieschemaObject& element) {
    return IsChainCompleteFor(element, element.GetConnectionChain());
}

bool CQuorvantelixView::IsChainCompleteFor(const CSituatieschemaObject& element,
                                           std::span<CSituatieschemaObject* const> chain) {
    if (chain.empty()) {
        return false;
    }
    if (IsChainEnd(*chain.back())) {
        return true;
    }
    if (chain.size() != 2) {
        return false;
    }
    using namespace std::string_view_literals;
    const std::int32_t second = chain[1]->GetKindId();
    const std::wstring_view type = element.GetTypeName();
    // A push button, detector or thermostat on a gateway or supply, unless an
    // input module reads it. The second entry's kind is tested before the
    // type (text held apart from the element), which only those kinds ask.
    if (IsOneOf(second, {662, 659, 540, 648}) &&
        (type == L"Drukknop"sv || type == L"Melder"sv || type == L"Thermostaat"sv || element.GetKindId() == 534) &&
        !FindInputModuleOfElement(element.GetId())) {
        return true;
    }
    if (second == 813 && type == L"Drukknop"sv) {
        return true;
    }
    return second == 537;
}

bool CQuorvantelixView::IsInConnectionChain(CSituatieschemaObject& element, std::int32_t id) {
    const ConnectionChain& chain = RefreshedChain(*this, element);
    for (std::size_t i = 1; i < chain.size(); ++i) {
        if (chain[i]->GetId() == id) {
            return true;
        }
    }
    return false;
}

SELVElement* CQuorvantelixView::FindInputModuleOfElement(std::int32_t id) {
    for (SELVData& page : SELVPages) {
        for (SELVElement& module : page.Modules()) {
            if (module.GetKindId() != 656) {
                continue;
            }
            const ConnectionChain& chain = RefreshedChain(*this, module);
            for (std::size_t i = 1; i < chain.size(); ++i) {
                if (chain[i]->GetId() == id) {
                    return &module;
                }
            }
        }
    }
    return nullptr;
}

CProtectObject* CQuorvantelixView::GetFeedingProtectionDevice(CSituatieschemaObject& element, std::int32_t& kind) {
    kind = -1;
    const ConnectionChain& chain = RefreshedChain(*this, element);
    if (chain.size() < 2) {
        return nullptr;
    }
    CSituatieschemaObject* last = chain.back();
    if (last->IsProtectionKind()) {
        kind = 1;
        return dynamic_cast<CProtectObject*>(last);
    }
    if (last->GetTypeName() == L"Tellerkast") {
        kind = 0;
    }
    return nullptr;
}

bool CQuorvantelixView::IsRectInDrawingArea(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) const {
    std::int64_t left = x1;
    std::int64_t right = x2;
    std::int64_t bottom = y2;
    // Box and home-automation symbols reach beyond their points: room for their texts.
    if (CurrentPageIndices[kCurrentBox] != -1 || CurrentPageIndices[kCurrentSelv] != -1) {
        left -= 9;
        right += 32;
        bottom -= 2;
    }
    return InDrawingArea(left, y1) && InDrawingArea(right, bottom);
}

bool CQuorvantelixView::ChainPathsContainId(const Chain& chain, const std::wstring& token) {
    const std::wstring inner = L"_" + token;
    for (const CSituatieschemaObject* member : chain) {
        const std::wstring& path = member->GetSwitchedBy();
        if (CountTokens(path) >= 2 && (path.find(inner) != std::wstring::npos || path.starts_with(token))) {
            return true;
        }
    }
    return false;
}

std::int32_t CQuorvantelixView::FindSwitchInsertPosition(const Chain& chain, std::int32_t& mode, std::int32_t skipId) {
    const std::int32_t modeIn = mode;
    bool pastTransformers = false;
    std::int32_t lastFree = -1;
    std::int32_t firstTwoWay = -1;
    std::int32_t laterTwoWay = -1;
    for (std::size_t i = 1; i < chain.size(); ++i) {
        const CSituatieschemaObject& member = *chain[i];
        if (member.GetId() == skipId) {
            continue;
        }
        const auto index = static_cast<std::int32_t>(i);
        // The transformers sitting directly on the element stay with it.
        if (!pastTransformers) {
            if (member.GetKindId() == 796) {
                mode = index + 1;
            } else {
                mode = index;
                pastTransformers = true;
            }
        }
        // A switching member that is no member of a parallel group is free.
        if (member.IsSwitchingKind() && !ChainPathsContainId(chain, member.GetIdPrefix())) {
            lastFree = index;
            if (member.IsSwitchKind() && IsTwoWaySwitch(member)) {
                (firstTwoWay == -1 ? firstTwoWay : laterTwoWay) = index;
            }
        }
    }
    std::int32_t result = -1;
    if (modeIn == -1) {
        result = laterTwoWay != -1 ? laterTwoWay : (firstTwoWay != -1 ? lastFree + 1 : -1);
    } else if (modeIn == -2 && firstTwoWay != -1) {
        result = firstTwoWay + 1;
    } else {
        result = lastFree != -1 ? lastFree + 1 : -1;
    }
    if (result != -1) {
        mode = result;
    }
    return result;
}

std::int32_t CQuorvantelixView::FindChainInsertPosition(const Chain& chain, const std::wstring& typeName,
                                                        std::int32_t controlId) {
    const auto n = static_cast<std::int32_t>(chain.size());
    auto at = [&](std::int32_t i) -> const CSituatieschemaObject& { return *chain[static_cast<std::size_t>(i)]; };
    for (std::int32_t i = 0; i < n; ++i) {
        if (at(i).GetId() == controlId) {
            return -1;
        }
    }
    if (typeName == L"Drukknop") {
        for (std::int32_t i = 1; i < n; ++i) {
            if (at(i).GetTypeName() == L"Drukknop") {
                return i;
            }
        }
        // Above the first parallel group, unless a valve or shutter control sits there.
        for (std::int32_t k = 0; k + 1 < n; ++k) {
            if (CountTokens(at(k).GetSwitchedBy()) >= 2 && !IsValveOrShutterControl(at(k + 1))) {
                return k + 1;
            }
        }
        for (std::int32_t i = 1; i < n; ++i) {
            const CSituatieschemaObject& member = at(i);
            if (!member.IsDisconnectorKind() && member.GetKindId() != 530 && !IsValveOrShutterControl(member) &&
                member.IsSwitchingKind()) {
                return i;
            }
        }
        return -1;
    }
    const bool valve = typeName == L"Ventielsturing";
    for (std::int32_t i = 0; i < n; ++i) {
        const std::wstring& type = at(i).GetTypeName();
        if (valve ? type == L"Ventielsturing" : type.find(L"Rolluik") != std::wstring::npos) {
            return i;
        }
    }
    return -1;
}

bool CQuorvantelixView::IsFedByCircuit(std::int32_t id, const std::wstring& name) {
    // Each step climbs to the device feeding the last one; a name met before
    // (devices feeding each other round in a circle) ends the climb.
    std::set<std::wstring> passed;
    std::wstring current = name;
    while (!current.empty() && passed.insert(current).second) {
        CSituatieschemaObject* named = FindElementByName(current, 1);
        if (!named) {
            return false;
        }
        if (IsInConnectionChain(*named, id)) {
            return true;
        }
        std::int32_t kind = -1;
        CProtectObject* device = GetFeedingProtectionDevice(*named, kind);
        if (kind != 1 || !device) {
            return false;
        }
        current = device->GetCircuitName();
    }
    return false;
}
