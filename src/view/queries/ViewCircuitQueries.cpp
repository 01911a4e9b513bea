// The chain questions the connecting code asks: whether an element lies on a
// circuit, where a home-automation module's via references lead, which
// supply feeds an element directly and whether it is fed through the module
// that switches it. Every walk keeps what it passed, so that texts leading
// back (a damaged or hand-edited file) end it with "no".

#include "model/SELVElement.h"
#include "view/circuits/ChainText.h"
#include "view/view/CQuorvantelixView.h"

#include <set>

namespace {

using Chain = std::vector<CSituatieschemaObject*>;

// Used in two opposite ways: ViaPathReachesCircuit gives up when a reference leads to one of these
// kinds, while GetDirectSupplyName accepts them as a direct feeder. A kind added here changes both
// answers.
bool IsSupplyKind(std::int32_t kind) {
    return kind == 540 || kind == 648;
}

} // namespace

// Climbs one chain at a time: the last entry of each chain becomes the start of the next. Only the
// element itself and those chain ends are compared with the designation, not the entries in
// between. An empty designation is refused first, since it would otherwise match an element
// without a name.
bool CQuorvantelixView::IsOnCircuit(const CSituatieschemaObject* element, const std::wstring& designation) {
    if (!element || designation.empty()) {
        return false;
    }
    if (element->GetCircuitName() == designation) {
        return true;
    }
    std::set<std::int32_t> passed;
    auto* current = const_cast<CSituatieschemaObject*>(element);
    Chain chain;
    while (passed.insert(current->GetId()).second) {
        BuildConnectionChain(*current, chain, false);
        // With fewer than two entries there is nothing above the current element, so there is no
        // new end to climb to.
        if (chain.size() < 2) {
            return false;
        }
        CSituatieschemaObject* end = chain.back();
        // Tested before the name, so a chain ending here gives "no" even if that end carries the
        // designation asked for.
        if (end->GetTypeName() == L"Tellerkast") {
            return false;
        }
        if (end->GetCircuitName() == designation) {
            return true;
        }
        current = end;
    }
    return false;
}

// Follows the connected-to texts instead of built chains. Scope -1 resolves each text in the boxes
// and on the SELV pages only, so a reference to an element on a situation plan ends the walk with
// "no".
bool CQuorvantelixView::ViaPathReachesCircuit(SELVElement& module, const std::wstring& designation) {
    std::wstring reference = module.GetConnectedTo();
    std::set<std::int32_t> passed{module.GetId()};
    while (!reference.empty()) {
        CSituatieschemaObject* reached = FindElementByName(reference, -1);
        if (!reached || IsSupplyKind(reached->GetKindId())) {
            return false;
        }
        if (reached->GetCircuitName() == designation) {
            return true;
        }
        auto* next = dynamic_cast<SELVElement*>(reached);
        if (!next || !reached->IsSELVModuleKind() || !passed.insert(reached->GetId()).second) {
            return false;
        }
        reference = next->GetConnectedTo();
    }
    return false;
}

// Looks each reference up among the SELV pages alone (scope -3) while it names a module. If module
// A refers to B and B refers to Q1, the loop passes B and stops with Q1 as the reference, which is
// then looked up everywhere.
CSituatieschemaObject* CQuorvantelixView::FindViaSource(SELVElement& module) {
    std::wstring reference = module.GetConnectedTo();
    if (reference.empty()) {
        return nullptr;
    }
    std::set<std::int32_t> passed{module.GetId()};
    CSituatieschemaObject* reached = FindElementByName(reference, -3);
    while (reached && reached->IsSELVModuleKind()) {
        auto* next = dynamic_cast<SELVElement*>(reached);
        if (!next || !passed.insert(reached->GetId()).second) {
            return nullptr;
        }
        reference = next->GetConnectedTo();
        reached = FindElementByName(reference, -3);
    }
    // Scope -2 adds the plans and boxes. A last module without a reference gives null here,
    // because an empty name finds nothing.
    return FindElementByName(reference, -2);
}

std::wstring CQuorvantelixView::GetDirectSupplyName(CSituatieschemaObject& element) {
    if (view_detail::CountTokens(element.GetSwitchedBy()) != 1) {
        return {};
    }
    Chain chain;
    BuildConnectionChain(element, chain, false);
    // Exactly two entries means the element and its feeder; a third would be something in between.
    if (chain.size() != 2) {
        return {};
    }
    const std::int32_t kind = chain[1]->GetKindId();
    if (kind != 662 && kind != 659 && !IsSupplyKind(kind)) {
        return {};
    }
    if (FindInputModuleOfElement(element.GetId())) {
        return {};
    }
    return chain[1]->GetCircuitName();
}

// An element with a direct supply name is ruled out first. The final test is made on the chain of
// the module that switches the element, not on the element's own chain.
bool CQuorvantelixView::IsFedThroughSwitchingModule(CSituatieschemaObject& element) {
    if (!GetDirectSupplyName(element).empty()) {
        return false;
    }
    if (element.CanBeSwitched() && !element.GetCircuitName().empty()) {
        return false;
    }
    std::wstring text;
    std::int32_t kind = 1;
    std::int32_t referenceId = 0;
    CSituatieschemaObject* module = FindSwitchingModule(element.GetId(), text, true, true, kind, referenceId);
    if (!module) {
        return false;
    }
    Chain chain;
    BuildConnectionChain(*module, chain, false);
    return ChainPathsContainId(chain, element.GetIdPrefix());
}

// Returns 1 for allowed and 0 for refused. The loop test must stay ahead of the shared-end test,
// which would otherwise allow a candidate from the selected element's own chain.
std::int32_t CQuorvantelixView::OnQueryLinkCandidateAllowed(CSituatieschemaObject& candidate) {
    if (candidate.GetSwitchedBy().empty()) {
        return 1;
    }
    auto* selected = dynamic_cast<CSituatieschemaObject*>(GetSelectedElement());
    if (!selected) {
        return 1;
    }
    // A link that would make a loop.
    if (IsInConnectionChain(*selected, candidate.GetId()) ||
        IsFedByCircuit(candidate.GetId(), selected->GetCircuitReferenceText())) {
        return 0;
    }
    Chain own;
    Chain theirs;
    BuildConnectionChain(*selected, own, false);
    BuildConnectionChain(candidate, theirs, false);
    if (!own.empty() && !theirs.empty() && own.back()->GetId() == theirs.back()->GetId()) {
        return 1;
    }
    if (!selected->IsProtectionKind()) {
        return 0;
    }
    return IsOnCircuit(&candidate, selected->GetCircuitReferenceText()) ? 1 : 0;
}
