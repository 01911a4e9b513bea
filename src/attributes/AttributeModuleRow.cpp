// The home-automation module row of a switched-by group, made again when an
// appliance's type changes: motors may also be switched by shutter and valve
// modules.

#include "attributes/AttributeView.h"

#include "common/ComponentNames.h"
#include "common/LanguageStrings.h"

namespace {

using attributes::AttributeListControl;
using attributes::GridProperty;

constexpr std::int32_t kModuleRowTriplet = 5786;
constexpr std::int32_t kModuleRowDescriptionTriplet = 5783;
constexpr std::int32_t kRelayModuleKind = 653;
constexpr std::int32_t kDimmerModuleKind = 672;
constexpr std::int32_t kControlModuleKind = 666;
constexpr std::int32_t kShutterModuleKind = 645;
constexpr std::int32_t kValveModuleKind = 649;

// The entries of a ";"-terminated choice list in component-name order, each
// offered once.
void AddListedOptions(const std::wstring& list, GridProperty& row) {
    std::vector<std::wstring> entries;
    std::size_t begin = 0;
    while (begin < list.size()) {
        std::size_t end = list.find(L';', begin);
        // The last entry may lack its ";", in which case it runs to the end of the text.
        if (end == std::wstring::npos) {
            end = list.size();
        }
        // Two separators in a row leave an empty stretch that is passed over: "A;;B" gives A and
        // B, and no second blank choice joins the one the row already has.
        if (end > begin) {
            entries.push_back(list.substr(begin, end - begin));
        }
        begin = end + 1;
    }
    SortComponentNames(entries);
    for (const std::wstring& entry : entries) {
        row.AddOption(entry);
    }
}

} // namespace

// Asks the view for the modules of one kind after another, so names are sorted within a kind, not
// across the whole row. Without a view the row is still added, holding just its empty option.
void AttributeView::AddModuleSwitchedByRow(GridProperty& group, bool shutters, bool valves,
                                           std::int32_t elementReference) {
    auto row = AttributeListControl::MakeProperty(LoadLanguageString(kModuleRowTriplet), L"",
                                                  LoadLanguageString(kModuleRowDescriptionTriplet));
    row->AddOption(L"");
    std::vector<std::int32_t> kinds = {kRelayModuleKind, kDimmerModuleKind, kControlModuleKind};
    if (shutters) {
        kinds.push_back(kShutterModuleKind);
    }
    if (valves) {
        kinds.push_back(kValveModuleKind);
    }
    platform::ViewMessages* view = platform::View();
    for (std::int32_t kind : kinds) {
        std::wstring list;
        if (view != nullptr) {
            view->OnQueryModulesOfKind(kind, list);
            // Shutter and valve modules are offered as the view lists them; elementReference
            // matters to the other three kinds only.
            if (kind != kShutterModuleKind && kind != kValveModuleKind) {
                view->OnFilterConnectionChoices(elementReference, list);
            }
        }
        AddListedOptions(list, *row);
    }
    row->openList = false;
    group.AddSubItem(std::move(row));
}

// The group rebuilt is the last entry beside the edited property. Its new module row starts with
// an empty value, so an earlier choice is no longer shown.
void AttributeView::RebuildModuleProperty(const std::wstring& shownType, std::int32_t propertyId) {
    const GridProperty* property = m_wndPropList.FindById(propertyId);
    if (property == nullptr || property->parent == nullptr || property->parent->subItems.empty()) {
        return;
    }
    GridProperty& group = *property->parent->subItems.back();
    // pop_back below drops whatever row is last, so the group is left alone unless that row
    // carries the module caption and has another row before it.
    if (group.subItems.size() < 2 || group.subItems.back()->caption != LoadLanguageString(kModuleRowTriplet)) {
        return;
    }
    group.subItems.pop_back();
    // The type arrives as shown, so it is brought back to Dutch before the test.
    const bool motor = TranslateToDutch(shownType, false) == L"Motor";
    AddModuleSwitchedByRow(group, motor, motor, -1);
    m_wndPropList.Changed();
}
