// The attribute pane's cabinet-design pages: the design with the components
// still to be placed on it, and the selected placed component.

#include "attributes/AttributeView.h"

#include "attributes/PageRows.h"
#include "attributes/SwitchPaneSupport.h"
#include "common/LanguageStrings.h"
#include "model/CProtectObject.h"
#include "pages/OntwerpData.h"
#include "project/ComponentNames.h"

namespace {

using attributes::AttributeListControl;
using attributes::GridProperty;
using page_rows::TextRow;
using switch_pane::kDigits;

// Protection components of this kind keep their full designation in the name text of
// DesignComponentTexts; the other protection kinds show only the part up to the last colon.
constexpr std::int32_t kSurgeProtectionKind = 706;

// The designation up to and including its last ":", empty without one.
std::wstring BoxPart(const std::wstring& designation) {
    // The last colon counts, not the first: "A:B:3" gives "A:B:", while "3" gives an empty text.
    const std::size_t colon = designation.rfind(L':');
    return colon == std::wstring::npos ? std::wstring() : designation.substr(0, colon + 1);
}

// One match is enough, either of the two type names or one of the three kind numbers. The names
// are compared as fixed Dutch text, so a translated name would not match.
bool IsBoxSwitch(const CQuorvantelixDraw& component) {
    const std::wstring type = component.GetTypeName();
    const std::int32_t kind = component.GetKindId();
    return type == L"Schakelklok" || type == L"Dimmer Int. Stuurkring" || kind == 798 || kind == 799 || kind == 800;
}

} // namespace

// Empties the list before building its two groups. ShowBoardComponentAttributes does not clear it,
// so that page's group lands below whatever is already there.
void AttributeView::ShowBoardDesignAttributes(OntwerpData& design) {
    platform::ViewMessages& view = switch_pane::View();
    m_wndPropList.RemoveAll();

    auto designGroup = AttributeListControl::MakeGroup(LoadLanguageString(6413));
    const CabinetLayout& layout = design.Layout();
    designGroup->AddSubItem(TextRow(5051, design.GetName(), 5741, NameChars()));
    designGroup->AddSubItem(TextRow(6416, layout.rowCount, 6425, kDigits));
    designGroup->AddSubItem(TextRow(6419, layout.modulesPerRow, 6428, kDigits));
    designGroup->AddSubItem(TextRow(6422, layout.labelHeight, 6431, kDigits));
    m_wndPropList.AddProperty(std::move(designGroup));

    const std::wstring domotics = LoadLanguageString(5738) + L" ";
    auto components = AttributeListControl::MakeGroup(LoadLanguageString(5879));
    // The number beside each caption is the category handed to the view. The display order is 0,
    // 2, 1, 3, 4, so a row's position cannot stand in for its category.
    const std::pair<std::wstring, std::int32_t> rows[] = {
        {LoadLanguageString(5876), 0},
        {LoadLanguageString(5231), 2},
        {LoadLanguageString(5573), 1},
        {domotics + LoadLanguageString(5792), 3},
        {domotics + LoadLanguageString(5879), 4},
    };
    for (const auto& [name, category] : rows) {
        auto row = AttributeListControl::MakeProperty(name, std::wstring(), LoadLanguageString(5117));
        // Declared inside the loop so that each category starts with an empty text and carries
        // nothing over from the previous row.
        std::wstring list;
        view.OnListDesignComponentChoices(category, list);
        page_rows::AddListed(list, *row);
        row->openList = false;
        components->AddSubItem(std::move(row));
    }
    m_wndPropList.AddProperty(std::move(components));
    m_wndPropList.ExpandAll();
}

// Fills both texts by the first branch that matches. The name starts empty and the label starts as
// the component's own label, so a branch sets only what differs. A component that is not a
// CSituatieschemaObject has an empty designation and label here.
void AttributeView::DesignComponentTexts(CQuorvantelixDraw& component, std::wstring& name, std::wstring& label) {
    const auto* object = dynamic_cast<const CSituatieschemaObject*>(&component);
    const std::wstring designation = object != nullptr ? object->GetCircuitName() : std::wstring();
    const std::wstring ownLabel = object != nullptr ? object->GetLabel() : std::wstring();
    const auto* device = dynamic_cast<const CProtectObject*>(&component);
    name.clear();
    label = ownLabel;
    // Has to come before the general protection branch, whose condition is also true for this
    // kind.
    if (component.IsProtectionKind() && device != nullptr && component.GetKindId() == kSurgeProtectionKind) {
        name = designation;
        if (!designation.empty()) {
            // With designation "A:3" and short name "X" the name becomes "A:3 A:X"; the general
            // branch below gives just "A:X".
            name += L" " + BoxPart(designation) + device->GetShortName(true);
        }
    } else if (component.IsProtectionKind() && device != nullptr) {
        name = BoxPart(designation) + device->GetShortName(true);
    } else if (component.IsExternalElementKind()) {
        name = FormatCircuitNamesForDisplay(designation);
    } else if (IsBoxSwitch(component)) {
        // The label is cut after three characters: "S12hall" gives name "S12" and label "hall",
        // and "S1" gives name "S1" with an empty label.
        name = ownLabel.substr(0, std::min<std::size_t>(3, ownLabel.size()));
        label = ownLabel.size() > 3 ? ownLabel.substr(3) : std::wstring();
    } else if (component.IsSELVModuleKind()) {
        name = designation;
        // Cleared first because the label still holds the component's own text and is passed by
        // reference to the query.
        label.clear();
        switch_pane::View().OnQueryModulePartsLabel(label);
    } else {
        // In this last case the name stays empty and the type name replaces the component's own
        // label.
        label = component.GetTypeName();
    }
}

void AttributeView::ShowBoardComponentAttributes(CQuorvantelixDraw& component) {
    std::wstring name;
    std::wstring label;
    DesignComponentTexts(component, name, label);
    auto group = AttributeListControl::MakeGroup(LoadLanguageString(6434));
    auto nameRow = AttributeListControl::MakeProperty(LoadLanguageString(5051), name, std::wstring());
    // The name is put together from several sources by DesignComponentTexts, so it is shown but
    // disabled.
    nameRow->enabled = false;
    group->AddSubItem(std::move(nameRow));
    group->AddSubItem(TextRow(6368, std::to_wstring(component.GetDesignWidth()), 6440, kDigits));
    auto labelRow = TextRow(5111, label, 5114, TextChars());
    // Three dots in a row anywhere in the label disable the row; an empty label leaves it enabled.
    labelRow->enabled = label.find(L"...") == std::wstring::npos;
    group->AddSubItem(std::move(labelRow));
    m_wndPropList.AddProperty(std::move(group));
}
