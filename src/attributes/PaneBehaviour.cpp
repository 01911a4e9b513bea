// The pane's own window behaviour, decided here and wired by the skin: a
// change of ribbon tab drops the selection, Escape or Ctrl+Z abandons the edit
// in progress, a click on a feed or junction-box row showing "multiple"
// opens the series-order editor instead, and the keys that move through the
// rows.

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

AttributeView::RowMove AttributeView::MoveFor(PaneKey key, const attributes::RowPlace& from, bool editorOpen) const {
    using attributes::AttributeListControl;
    attributes::GridProperty* row = m_wndPropList.FindByPlace(from);
    switch (key) {
    case PaneKey::Tab:
    case PaneKey::ShiftTab: {
        const bool backwards = key == PaneKey::ShiftTab;
        if (row == nullptr) {
            return {m_wndPropList.FirstValueRow(backwards), true};
        }
        if (attributes::GridProperty* next = m_wndPropList.RowFrom(*row, backwards ? -1 : 1, true)) {
            return {next, true};
        }
        // Past the last row that takes a value the row stays, as after Enter.
        return {row, false};
    }
    case PaneKey::Enter:
        if (row == nullptr) {
            return {};
        }
        return {row, !editorOpen && AttributeListControl::TakesValue(*row)};
    case PaneKey::Up:
    case PaneKey::Down: {
        if (row == nullptr) {
            return {};
        }
        attributes::GridProperty* next = m_wndPropList.RowFrom(*row, key == PaneKey::Up ? -1 : 1, false);
        if (next == nullptr) {
            return {row, false};
        }
        return {next, AttributeListControl::TakesValue(*next)};
    }
    }
    return {};
}
