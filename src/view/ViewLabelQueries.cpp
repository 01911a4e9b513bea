#include "model/ExternalElement.h"
#include "pages/BoxData.h"
#include "view/CQuorvantelixView.h"

namespace {

// The components whose contact rating the single-line diagram shows:
// impulse switches, contactors and time relays.
bool IsRatedSwitchingKind(std::int32_t kind) {
    return kind == 630 || kind == 635 || kind == 636;
}

} // namespace

std::int32_t CQuorvantelixView::OnQuerySwitchingDeviceRating(std::wstring& designation) {
    for (BoxData& box : BoxPages) {
        const ExternalElement* component = box.FindOtherComponentByDesignation(designation);
        if (!component) {
            continue;
        }
        if (!IsRatedSwitchingKind(component->GetKindId())) {
            return 0;
        }
        std::wstring rating = component->GetContact().GetPoles();
        if (!component->GetRatedCurrent().empty()) {
            rating += L' ';
            rating += component->GetRatedCurrent();
            rating += L'A';
        }
        designation = rating;
        return 1;
    }
    return 0;
}
