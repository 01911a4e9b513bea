// The read-only questions the editing code asks of connection chains.

#include "view/CQuorvantelixView.h"

bool CQuorvantelixView::IsChainEnd(const CSituatieschemaObject&) {
    return false;
}

bool CQuorvantelixView::IsChainComplete(const CSituatieschemaObject&) {
    return false;
}

bool CQuorvantelixView::IsInConnectionChain(CSituatieschemaObject&, std::int32_t) {
    return false;
}

SELVElement* CQuorvantelixView::FindInputModuleOfElement(std::int32_t) {
    return nullptr;
}

// kind is written on each call, whatever the caller put in it. The -1 matches neither 0 nor 1, the
// two kinds OnQueryModulesOfKind narrows its list for, so that list stays whole.
CProtectObject* CQuorvantelixView::GetFeedingProtectionDevice(CSituatieschemaObject&, std::int32_t& kind) {
    kind = -1;
    return nullptr;
}

bool CQuorvantelixView::IsRectInDrawingArea(std::int32_t, std::int32_t, std::int32_t, std::int32_t) const {
    return false;
}

bool CQuorvantelixView::ChainPathsContainId(const std::vector<CSituatieschemaObject*>&, const std::wstring&) {
    return false;
}

// The answer is a position in the chain, so -1 can't be mistaken for one; a caller must test for
// it before using the result as an index.
std::int32_t CQuorvantelixView::FindSwitchInsertPosition(const std::vector<CSituatieschemaObject*>&, std::int32_t&,
                                                         std::int32_t) {
    return -1;
}

// As with the switch position, -1 is no index, while 0 would name the front of the chain.
std::int32_t CQuorvantelixView::FindChainInsertPosition(const std::vector<CSituatieschemaObject*>&, const std::wstring&,
                                                        std::int32_t) {
    return -1;
}

bool CQuorvantelixView::IsFedByCircuit(std::int32_t, const std::wstring&) {
    return false;
}
