// The page of a selection of several elements: light points, elements that
// can be switched, or solar panels, with the values they share and
// "Meerdere" where they differ.

#include "attributes/AttributeView.h"

#include "attributes/PageRows.h"
#include "attributes/SwitchPaneSupport.h"
#include "common/Geometry.h"
#include "common/LanguageStrings.h"
#include "model/CSituatieschemaObject.h"
#include "model/Omvormer.h"
#include "model/SolarPanel.h"
#include "project/ComponentNames.h"

#include <cmath>

namespace {

using attributes::AttributeListControl;
using attributes::GridProperty;
using namespace page_rows;

constexpr std::int32_t kSeveralTriplet = 5540;
// Replaces a scale of 0 when panels are measured, so that their widths and lengths are all taken
// at one non-zero scale.
constexpr std::int32_t kUncalibratedScale = -100;
constexpr std::int32_t kTelecomKind = 521;
constexpr std::int32_t kSolarPanelKind = -8;
// A marker, not a measurement. It is assigned as this exact value, so the equality tests on it are
// reliable.
constexpr double kDifferent = -1.0;
constexpr double kTolerance = 0.1;

// The common text so far and the next element's: "Meerdere" once they differ.
void Merge(std::wstring& common, const std::wstring& value, const std::wstring& several) {
    // Once the text has become the marker it stays so: a later value either equals it or is
    // replaced by the same marker.
    if (common != value) {
        common = several;
    }
}

void MergeNumber(double& common, double value) {
    // The marker is tested first so that it is not compared as a number. The common value stays
    // that of the first element: after 10.00, both 10.08 and 9.95 count as equal although they lie
    // 0.13 apart, while 10.15 sets the marker.
    if (common != kDifferent && std::fabs(value - common) > kTolerance) {
        common = kDifferent;
    }
}

void ShowSeveral(GridProperty& row, const std::wstring& several) {
    // Value and reference value get the same text, so the row does not differ from its own
    // reference.
    row.value = several;
    row.referenceValue = several;
}

} // namespace

// Each element can only rule families out, and the loop stops as soon as none is left. Light
// points win when the elements fit more than one family. An empty list would come out as light
// points, so the caller must exclude it beforehand.
AttributeView::SelectionFamily AttributeView::ClassifySelection(const std::vector<CQuorvantelixDraw*>& elements) {
    bool lightPoints = true;
    bool switchable = true;
    bool solarPanels = true;
    for (const CQuorvantelixDraw* element : elements) {
        // The groups read each element as a placed symbol or a panel: one that
        // is not of that class fits no family, whatever its kind says.
        const auto* placed = dynamic_cast<const CSituatieschemaObject*>(element);
        lightPoints = lightPoints && placed != nullptr && element->IsLightPointKind();
        // Once one element has failed, later ones are no longer asked whether they can be
        // switched.
        if (switchable) {
            switchable = !element->IsFloorplanKind() && element->GetKindId() != kTelecomKind && placed != nullptr &&
                         placed->CanBeSwitched();
        }
        solarPanels = solarPanels && element->GetKindId() == kSolarPanelKind &&
                      dynamic_cast<const SolarPanel*>(element) != nullptr;
        if (!lightPoints && !switchable && !solarPanels) {
            return SelectionFamily::None;
        }
    }
    return lightPoints  ? SelectionFamily::LightPoints
           : switchable ? SelectionFamily::Switchable
                        : SelectionFamily::SolarPanels;
}

void AttributeView::ShowMultipleAttributes(std::int32_t scale, std::vector<CQuorvantelixDraw*>& selection) {
    // A copy of the pointers, so the loops below do not depend on the caller's list staying
    // unchanged.
    const std::vector<CQuorvantelixDraw*> elements = selection;
    if (elements.empty()) {
        return;
    }
    const SelectionFamily family = ClassifySelection(elements);
    if (family == SelectionFamily::None) {
        return;
    }
    const std::wstring several = LoadLanguageString(kSeveralTriplet);
    platform::ViewMessages& view = switch_pane::View();

    if (family == SelectionFamily::SolarPanels) {
        const std::int32_t planScale = scale == 0 ? kUncalibratedScale : scale;
        // The unchecked casts here and in the loop rely on ClassifySelection, which has confirmed
        // the class of every element in this family.
        const auto& first = static_cast<const SolarPanel&>(*elements.front());
        std::wstring circuit = first.GetCircuitName();
        std::wstring pvString = first.GetPvString();
        double angle = LineAngle(first.GetCorner(0), first.GetCorner(1));
        double width = first.GetWidth(planScale);
        double length = first.GetLength(planScale);
        for (std::size_t i = 1; i < elements.size(); ++i) {
            const auto& panel = static_cast<const SolarPanel&>(*elements[i]);
            Merge(circuit, panel.GetCircuitName(), several);
            Merge(pvString, panel.GetPvString(), several);
            MergeNumber(angle, LineAngle(panel.GetCorner(0), panel.GetCorner(1)));
            MergeNumber(width, panel.GetWidth(planScale));
            MergeNumber(length, panel.GetLength(planScale));
        }
        Omvormer inverter;
        // The group is built from the first panel alone, so rows on which the panels agree already
        // show the right value. It gets the scale as passed in, not the replacement used for
        // measuring above.
        auto group = BuildSolarPanelGroup(first, scale, inverter);
        // The order must match the first five rows of the built group: circuit, string, width,
        // length, angle. A change in one place only would put the marker on the wrong row.
        const bool differs[] = {circuit == several, pvString == several, width == kDifferent, length == kDifferent,
                                angle == kDifferent};
        // Also stops at the number of rows, in case the group holds fewer than five.
        for (std::size_t i = 0; i < std::size(differs) && i < group->subItems.size(); ++i) {
            if (differs[i]) {
                ShowSeveral(*group->subItems[i], several);
            }
        }
        m_wndPropList.AddProperty(std::move(group));
        return;
    }

    std::wstring shown;
    std::wstring stored;
    std::wstring label;
    bool firstElement = true;
    for (const CQuorvantelixDraw* element : elements) {
        // A cast to a reference throws when the class is wrong; both families that get here
        // consist of placed symbols only.
        const auto& placed = dynamic_cast<const CSituatieschemaObject&>(*element);
        const std::wstring elementShown = placed.GetCircuitDisplayName(true);
        const std::wstring elementStored = FormatCircuitNamesForDisplay(placed.GetCircuitName());
        if (firstElement) {
            shown = elementShown;
            stored = elementStored;
            label = placed.GetLabel();
            firstElement = false;
            continue;
        }
        Merge(shown, elementShown, several);
        Merge(stored, elementStored, several);
        if (label != placed.GetLabel()) {
            // Stays empty from here on: with "a", "b", "a" the third label differs from the empty
            // text and clears it again.
            label.clear(); // differing labels show none
        }
    }

    std::wstring boxCircuits;
    // Asked for once and shared, as the light-point page builds two circuit rows from it.
    view.OnListProtectionDeviceChoices(3, boxCircuits);
    auto circuitRow = [&](std::int32_t captionId) {
        auto row = FixedRow(captionId, shown, 5186, {std::wstring()});
        // Each row works on its own copy, which keeps the shared text intact for the next call.
        std::wstring list = boxCircuits;
        AddSortedOptions(list, std::wstring(), *row);
        return row;
    };

    // Elements that can merely be switched share one editable item, the circuit, so their page
    // ends here.
    if (family == SelectionFamily::Switchable) {
        auto group = AttributeListControl::MakeGroup(LoadLanguageString(5879));
        group->AddSubItem(circuitRow(5183));
        m_wndPropList.AddProperty(std::move(group));
        return;
    }

    auto group = AttributeListControl::MakeGroup(LoadLanguageString(5531));
    group->AddSubItem(circuitRow(5183));
    GridProperty& shared = *group->AddSubItem(AttributeListControl::MakeGroup(LoadLanguageString(5525)));
    shared.AddSubItem(circuitRow(4742));
    // The label is added only when all elements have the same circuit name and label: "A1" with
    // "hall" gives "A1 (hall)". With differing circuits the marker stands alone, even if the
    // labels agree.
    const std::wstring existing = stored != several && !label.empty() ? stored + L" (" + label + L")" : stored;
    auto existingRow = FixedRow(5288, existing, 5528, {});
    std::wstring lightCircuits;
    view.OnListLightPointChoices(0, lightCircuits);
    AddSortedOptions(lightCircuits, std::wstring(), *existingRow);
    shared.AddSubItem(std::move(existingRow));
    m_wndPropList.AddProperty(std::move(group));
}
