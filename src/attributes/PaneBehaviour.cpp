// The pane's own window behaviour, decided here and wired by the skin: a
// change of ribbon tab drops the selection, Escape or Ctrl+Z abandons the edit
// in progress, and a click on a feed or junction-box row showing "multiple"
// opens the series-order editor instead.

#include "attributes/AttributeView.h"

#include "common/LanguageStrings.h"

namespace {

constexpr std::int32_t kMultipleTriplet = 5540;
constexpr std::int32_t kMeterTriplet = 4766;
constexpr std::int32_t kJunctionBoxTriplet = 6383;

} // namespace

std::int32_t AttributeView::ClearSelection() {
    if (m_wndPropList.GetPropertyCount() > 0) {
        m_wndPropList.SetCurrentProperty(nullptr);
        m_seriesOrderRowId = 0;
        m_wndPropList.Changed();
    }
    return 0;
}

void AttributeView::OpenSeriesOrder() {
    if (platform::ViewMessages* view = platform::View()) {
        view->OnEditSeriesOrder();
    }
}

AttributeView::PaneDecision AttributeView::PreTranslateMessage(PaneEvent event, const PaneKeys& keys) {
    attributes::GridProperty* current = m_wndPropList.GetCurrentProperty();
    if (current == nullptr) {
        m_seriesOrderRowId = 0;
        return PaneDecision::PassOn;
    }
    const std::wstring value = current->value;
    const std::wstring parentCaption = current->parent != nullptr ? current->parent->caption : std::wstring();
    if (event == PaneEvent::LeftButtonDown || event == PaneEvent::Paint) {
        const bool multiple = value == LoadLanguageString(kMultipleTriplet) &&
                              (parentCaption == LoadLanguageString(kMeterTriplet) || parentCaption == L"Transfo" ||
                               current->caption == LoadLanguageString(kJunctionBoxTriplet));
        // A repaint opens the editor once per selection of the row, a click every time.
        if (multiple && (event == PaneEvent::LeftButtonDown || current->id != m_seriesOrderRowId)) {
            m_seriesOrderRowId = current->id;
            return PaneDecision::OpenSeriesOrder;
        }
        if (!multiple) {
            m_seriesOrderRowId = 0;
        }
    }
    if (keys.escape || (event == PaneEvent::KeyDown && keys.control && keys.z)) {
        // The row shows its value again; the rebuild drops the text typed so far.
        current->value = value;
        m_wndPropList.SetCurrentProperty(nullptr);
        m_seriesOrderRowId = 0; // choosing the row again is a new selection
        m_wndPropList.Changed();
        return PaneDecision::EditAbandoned;
    }
    return PaneDecision::PassOn;
}
