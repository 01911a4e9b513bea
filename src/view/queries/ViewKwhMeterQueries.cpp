// The kWh meters of one link, which the single-line diagram draws under the
// circuit they are linked to. A query: it changes nothing.

#include "model/Accessory.h"
#include "pages/SituatieSchemaData.h"
#include "view/view/CQuorvantelixView.h"

std::int32_t CQuorvantelixView::OnListKwhMetersOfLink(std::vector<CQuorvantelixDraw*>& elements) {
    std::wstring linkedName;
    if (!elements.empty()) {
        if (const auto* asked = dynamic_cast<const Accessory*>(elements.front())) {
            linkedName = asked->GetLinkedName();
        }
    }
    elements.clear();
    if (linkedName.empty() || SituatieSchemaPages.empty()) {
        return 0;
    }
    // Only the first situation page holds the linked meters.
    for (Accessory& accessory : SituatieSchemaPages.front().Accessories()) {
        if (accessory.GetTypeName() == L"kWh Teller" && accessory.GetLinkedName() == linkedName) {
            elements.push_back(&accessory);
        }
    }
    return 0;
}
