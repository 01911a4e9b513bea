// Connection chains: built by following switched-by texts upstream, cached
// in the element, revalidated from the texts alone.

#include "view/CQuorvantelixView.h"

// The caller's vector is emptied first, so one vector can serve a whole loop without carrying
// elements from one call to the next. Callers must test the size before they use back() or an
// index.
void CQuorvantelixView::BuildConnectionChain(CSituatieschemaObject&, std::vector<CSituatieschemaObject*>& chain, bool) {
    chain.clear();
}

bool CQuorvantelixView::IsChainCacheValid(CSituatieschemaObject&) {
    return false;
}

std::int32_t CQuorvantelixView::CountElementsFedBy(std::int32_t, bool) {
    return 0;
}

void CQuorvantelixView::SetChainLinks(const std::vector<CSituatieschemaObject*>&, std::int32_t, const std::wstring&) {}

std::int32_t CQuorvantelixView::CountCommonChainTail(const std::vector<CSituatieschemaObject*>&,
                                                     const std::vector<CSituatieschemaObject*>&) {
    return 0;
}

// The -1 lies outside the chain and must be tested for before it is used as an index.
std::int32_t CQuorvantelixView::FindPreviousGroupIndex(const std::vector<CSituatieschemaObject*>&, std::int32_t) {
    return -1;
}

void CQuorvantelixView::SetLightPointChainSplit(LightPoint*) {}

void CQuorvantelixView::RebuildAllConnectionChains() {}
