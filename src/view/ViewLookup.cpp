// Turning what the user or another element refers to into a live element of
// the open project: the selection, an element id, a displayed name.

#include "view/CQuorvantelixView.h"

CQuorvantelixDraw* CQuorvantelixView::GetSelectedElement() {
    return nullptr;
}

CSituatieschemaObject* CQuorvantelixView::FindElementById(std::int32_t) {
    return nullptr;
}

CSituatieschemaObject* CQuorvantelixView::FindElementByName(const std::wstring&, std::int32_t, bool, std::int32_t, bool,
                                                            std::int32_t) {
    return nullptr;
}

CProtectObject* CQuorvantelixView::TakeNextCircuitPointName(const std::wstring&, std::wstring&) {
    return nullptr;
}

bool CQuorvantelixView::AdvanceToNextUnplacedBreaker(bool) {
    return false;
}
