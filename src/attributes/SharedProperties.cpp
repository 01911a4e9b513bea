// The rows that many element pages share: sorted options, the junction box,
// what switches the element, and how it is fed and metered. Current values and
// choices are asked of the drawing view; with no view every query finds nothing.

#include "attributes/AttributeView.h"
#include "attributes/PageRows.h"
#include "attributes/SwitchPaneSupport.h"
#include "platform/Text.h"

#include <algorithm>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "common/LanguageStrings.h"
#include "model/CSituatieschemaObject.h"
#include "model/Machine.h"
#include "project/ComponentNames.h"

namespace {

using attributes::AttributeListControl;
using attributes::GridProperty;

// Asks the drawing view for text replies, cuts them into a current value and a list of choices,
// and builds the property rows from both. A reply with a current value has the form "value;;list",
// and a feed entry has the form "name_second;", whose halves fill two separate rows. The helpers
// up here do the cutting, and the AttributeView methods ask, compose and attach the rows.
// RebuildModuleProperty depends on AddSwitchedByProperties putting the module row last in its
// group, because it removes and recreates that last row.
constexpr std::int32_t kMultipleTriplet = 5540;
constexpr std::int32_t kJunctionBoxTriplet = 6383;
constexpr std::int32_t kJunctionBoxDescriptionTriplet = 6386;
constexpr std::int32_t kOtherSwitchesTriplet = 4727;
constexpr std::int32_t kModuleTriplet = 5786;
constexpr std::int32_t kModuleDescriptionTriplet = 5783;
constexpr std::int32_t kNameTriplet = 5051;
constexpr std::int32_t kMeterTriplet = 4766;
constexpr std::int32_t kConnectedToTriplet = 5675;
constexpr std::int32_t kConnectedToDescriptionTriplet = 5678;
constexpr std::int32_t kTransformerNameDescriptionTriplet = 4784;
constexpr std::int32_t kTransformerTypeDescriptionTriplet = 4787;
constexpr std::int32_t kMeterNameDescriptionTriplet = 4781;

// The closing ";" matters: AddFeedProperties appends further types straight after it.
constexpr const wchar_t* kBuiltInVoltageTypes =
    L"3x400V+N/3x230V;3x230V/3x400V+N;230VAC/24VDC;230VAC/12VDC;230VAC/24VAC;";

// The switch rows after "Andere Schakelaars", in field order; the dimmer with
// an external control circuit only comes with the module rows.
struct SwitchedByRow {
    std::int32_t nameTriplet;
    std::int32_t descriptionTriplet;
    // The sign selects the query in CreateSwitchedByProperty: zero and up asks for box switches,
    // below zero for switched-by choices.
    std::int32_t kind;
    // When set, the row is left out without module rows, but its field is still taken from the
    // reply.
    bool onlyWithModuleRows;
};
// The order must follow the fields of the OnDescribeSwitchingDevices reply after its first one,
// since values are matched to rows by position alone.
constexpr SwitchedByRow kSwitchedByRows[] = {
    {5552, 5018, 641, false},  {4736, 4718, 813, false}, {4760, 4721, 3, false},    {5192, 5762, -630, false},
    {5195, 5765, -635, false}, {5198, 5768, -637, true}, {5201, 5771, -636, false}, {5078, 4724, -533, false},
};

using platform::StartsWith;
using switch_pane::TakeEntry;

// Drops everything up to and including the next occurrence of the character;
// everything when it does not occur.
void DropThrough(std::wstring& text, wchar_t c) {
    const std::size_t at = text.find(c);
    // With "_", the text "a_b;c" becomes "b;c". Emptying the text when the character is absent is
    // what lets the callers' loops end.
    text.erase(0, at == std::wstring::npos ? text.size() : at + 1);
}

bool IsMultiple(const std::wstring& reply) {
    // Both tests are needed: without ";;" the reply holds no current value, so a plain list whose
    // first entry starts with "Meerdere" does not count.
    return reply.find(L";;") != std::wstring::npos && StartsWith(reply, L"Meerdere");
}

// The list part of a value-and-list reply: after the first ";;", else all of it.
std::wstring ListPart(const std::wstring& reply) {
    const std::size_t at = reply.find(L";;");
    return at == std::wstring::npos ? reply : reply.substr(at + 2);
}

// The value of a feed reply's "Naam" row.
std::wstring FeedNameValue(const std::wstring& reply) {
    // Without ";;" the reply is a bare list and there is no current value to show.
    if (reply.find(L";;") == std::wstring::npos) {
        return {};
    }
    if (IsMultiple(reply)) {
        return LoadLanguageString(kMultipleTriplet);
    }
    const std::size_t at = reply.find(L'_');
    // The name is the part before the underscore: "A_x;;A_x;B_y;" gives "A".
    return at == std::wstring::npos ? std::wstring() : reply.substr(0, at);
}

// The names of a feed reply's entries ("name_second;"), as a ";"-list.
std::wstring FeedNameList(const std::wstring& reply) {
    std::wstring rest = ListPart(reply);
    std::wstring names;
    while (!rest.empty()) {
        // Keeps the half before the underscore and then skips to the next entry, so "A_x;B_y;"
        // becomes "A;B;".
        names += rest.substr(0, rest.find(L'_'));
        names += L';';
        DropThrough(rest, L';');
    }
    return names;
}

// A feed "Naam" row: the value, and the names unless the appliance is
// plugged into an outlet (its feed comes with the outlet).
std::unique_ptr<GridProperty> MakeFeedNameRow(const CSituatieschemaObject& element, const std::wstring& reply,
                                              std::int32_t descriptionTriplet, const std::wstring& textChars) {
    auto row = AttributeListControl::MakeProperty(LoadLanguageString(kNameTriplet), FeedNameValue(reply),
                                                  LoadLanguageString(descriptionTriplet));
    row->validChars = textChars;
    const auto* machine = element.IsMachineKind() ? dynamic_cast<const Machine*>(&element) : nullptr;
    // An element that is not a machine leaves the pointer null and so gets the names too.
    if (machine == nullptr || !machine->IsPluggedInto(nullptr)) {
        std::wstring names = FeedNameList(reply);
        page_rows::AddListed(names, *row);
    }
    // The row can be edited only when the element has something in its switched-by field.
    row->enabled = !element.GetSwitchedBy().empty();
    return row;
}

} // namespace

void AttributeView::AddSortedOptions(std::wstring& list, const std::wstring& excluded, GridProperty& property) {
    std::vector<std::wstring> kept;
    while (!list.empty()) {
        std::wstring entry = TakeEntry(list);
        // Callers that pass an empty string as the excluded entry use this to drop blanks from the
        // list.
        if (entry != excluded) {
            kept.push_back(std::move(entry));
        }
    }
    std::sort(kept.begin(), kept.end());
    // The plain text sort comes first, and the name sort then works on that order.
    SortComponentNames(kept);
    // The options offered so far are looked up by hash, so that a long list
    // stays linear. The views point into the options themselves, which the
    // reservation keeps in place while entries are added.
    std::vector<std::wstring>& options = property.options;
    // Room for every kept entry is taken up front. A short string may hold its characters inside
    // the string object itself, so a reallocation would leave the views in the set pointing at
    // freed memory.
    options.reserve(options.size() + kept.size());
    std::unordered_set<std::wstring_view> offered(options.begin(), options.end());
    for (const std::wstring& entry : kept) {
        // This catches entries offered earlier as well as repeats within the list: with "B"
        // already present, "A;A;B;" adds a single "A".
        if (!offered.contains(entry)) {
            options.push_back(entry);
            offered.insert(options.back());
        }
    }
}

void AttributeView::AddJunctionBoxProperty(const CSituatieschemaObject& element, GridProperty& parent) {
    std::wstring reply;
    switch_pane::View().OnQueryJunctionBoxes(0, reply);
    std::wstring value;
    const std::size_t split = reply.find(L";;");
    if (split != std::wstring::npos) {
        // The marker for several different boxes is replaced by its translated text; a single box
        // is shown as the reply gives it.
        value = IsMultiple(reply) ? LoadLanguageString(kMultipleTriplet) : reply.substr(0, split);
    }
    auto row = AttributeListControl::MakeProperty(LoadLanguageString(kJunctionBoxTriplet), value,
                                                  LoadLanguageString(kJunctionBoxDescriptionTriplet));
    // A reply without ";;" is used whole as the list of choices, with the value left blank.
    std::wstring list = ListPart(reply);
    page_rows::AddListed(list, *row);
    row->enabled = !element.GetSwitchedBy().empty();
    row->openList = false;
    parent.AddSubItem(std::move(row));
}

std::unique_ptr<GridProperty> AttributeView::CreateSwitchedByProperty(const std::wstring& value,
                                                                      const std::wstring& name,
                                                                      std::int32_t descriptionId, std::int32_t kind,
                                                                      std::int32_t elementRef) {
    auto row = AttributeListControl::MakeProperty(name, value, LoadLanguageString(descriptionId));
    // The string goes into the query already holding "isString", unless elementRef is -1, so it is
    // an input as well as the place for the answer.
    std::wstring choices = elementRef != -1 ? L"isString" : L"";
    platform::ViewMessages& view = switch_pane::View();
    if (kind >= 0) {
        view.OnListBoxSwitchChoices(kind, choices);
    } else {
        view.OnListSwitchedByChoices(kind, choices);
    }
    // The filter works on the list just received, so it has to run after the query and before the
    // choices become options.
    view.OnFilterConnectionChoices(elementRef, choices);
    page_rows::AddListed(choices, *row);
    row->openList = false;
    return row;
}

// Works through one reply in field order: the other switches, one value for each entry of
// kSwitchedByRows, then the module. With moduleRowOnly the reply is not asked for and just the
// module row is added, with a blank value. With moduleRows false the module row is left out, so
// moduleRowOnly alone adds nothing.
void AttributeView::AddSwitchedByProperties(GridProperty& parent, bool shutter, bool valve, bool moduleRows,
                                            bool moduleRowOnly, std::int32_t elementRef) {
    platform::ViewMessages& view = switch_pane::View();
    std::wstring fields;
    if (!moduleRowOnly) {
        view.OnDescribeSwitchingDevices(elementRef, fields);
        auto others =
            AttributeListControl::MakeProperty(LoadLanguageString(kOtherSwitchesTriplet), TakeEntry(fields), L"");
        others->validChars = TextChars();
        // This row only reports the other switches and cannot be edited.
        others->enabled = false;
        parent.AddSubItem(std::move(others));
        for (const SwitchedByRow& row : kSwitchedByRows) {
            // The field is taken before the row may be skipped. Skipping first would give the
            // value of the -637 row to the -636 row and shift the ones after it, the module
            // included.
            const std::wstring value = TakeEntry(fields);
            if (row.onlyWithModuleRows && !moduleRows) {
                continue;
            }
            parent.AddSubItem(CreateSwitchedByProperty(value, LoadLanguageString(row.nameTriplet),
                                                       row.descriptionTriplet, row.kind, elementRef));
        }
    }
    if (!moduleRows) {
        return;
    }
    auto module = AttributeListControl::MakeProperty(LoadLanguageString(kModuleTriplet), TakeEntry(fields),
                                                     LoadLanguageString(kModuleDescriptionTriplet));
    // The blank choice has to be added here, as AddSortedOptions is told below to drop empty
    // entries.
    module->AddOption(L"");
    std::vector<std::int32_t> kinds = {653, 672, 666};
    if (shutter) {
        kinds.push_back(645);
    }
    if (valve) {
        kinds.push_back(649);
    }
    for (const std::int32_t kind : kinds) {
        std::wstring choices;
        view.OnQueryModulesOfKind(kind, choices);
        // Shutter and valve modules are offered unfiltered.
        if (kind == 653 || kind == 672 || kind == 666) {
            view.OnFilterConnectionChoices(elementRef, choices);
        }
        // Each kind is sorted by itself and appended, so the options stay grouped in the order of
        // kinds; a module already offered is not repeated.
        AddSortedOptions(choices, L"", *module);
    }
    module->openList = false;
    parent.AddSubItem(std::move(module));
}

// Adds a transformer group, except for kinds 648 and 540, and then a meter group. In each, one
// reply feeds two rows: the halves before the underscores go to the name row, and the type or
// connected row reads the half after the current value's underscore.
void AttributeView::AddFeedProperties(const CSituatieschemaObject& element, GridProperty& group) {
    platform::ViewMessages& view = switch_pane::View();
    const bool hasUpstream = !element.GetSwitchedBy().empty();
    const std::int32_t kind = element.GetKindId();
    // A power supply is fed by no transformer.
    if (kind != 648 && kind != 540) {
        GridProperty& transformer = *group.AddSubItem(AttributeListControl::MakeGroup(L"Transfo"));
        std::wstring reply;
        view.OnQueryTransformers(0, reply);
        transformer.AddSubItem(MakeFeedNameRow(element, reply, kTransformerNameDescriptionTriplet, TextChars()));

        std::wstring type;
        // The name row needed the whole reply; from here a copy is cut down, first for the current
        // type and then for the types in the list.
        std::wstring cut = reply;
        if (IsMultiple(reply)) {
            type = LoadLanguageString(kMultipleTriplet);
        } else if (reply.find(L";;") != std::wstring::npos) {
            // "A_x;;A_x;B_y;" is cut to "x;;A_x;B_y;", which gives the type "x".
            DropThrough(cut, L'_');
            type = cut.substr(0, cut.find(L';'));
        }
        auto typeRow =
            AttributeListControl::MakeProperty(L"Type", type, LoadLanguageString(kTransformerTypeDescriptionTriplet));
        typeRow->validChars = TextChars();
        typeRow->AddOption(L"");
        // Holds the types known so far, so that a type found in the reply is added to the list
        // once, and not at all when it is built in.
        std::vector<std::wstring> types;
        std::wstring builtIn = kBuiltInVoltageTypes;
        while (!builtIn.empty()) {
            types.push_back(TakeEntry(builtIn));
        }
        std::wstring typeList = kBuiltInVoltageTypes;
        while (!cut.empty()) {
            // The first pass also drops what is left of the current value or the "Meerdere"
            // marker: "x;;A_x;B_y;" becomes "x;B_y;", which gives "x", and the next pass gives
            // "y". A remainder without "_" is emptied, which ends the loop.
            DropThrough(cut, L'_');
            const std::wstring found = TakeEntry(cut);
            if (!found.empty() && std::find(types.begin(), types.end(), found) == types.end()) {
                types.push_back(found);
                typeList += found + L';';
            }
        }
        // Built-in and found types go in as one list, so they are sorted together rather than one
        // after the other.
        AddSortedOptions(typeList, L"", *typeRow);
        typeRow->enabled = hasUpstream;
        transformer.AddSubItem(std::move(typeRow));
    }

    GridProperty& meter = *group.AddSubItem(AttributeListControl::MakeGroup(LoadLanguageString(kMeterTriplet)));
    std::wstring reply;
    view.OnQueryKwhMeters(0, reply);
    meter.AddSubItem(MakeFeedNameRow(element, reply, kMeterNameDescriptionTriplet, TextChars()));

    std::wstring connected;
    if (IsMultiple(reply)) {
        connected = LoadLanguageString(kMultipleTriplet);
    } else if (reply.find(L";;") != std::wstring::npos) {
        // The connected name follows the entry's "_", without it.
        std::wstring cut = reply;
        DropThrough(cut, L'_');
        const std::wstring name = cut.substr(0, cut.find(L';'));
        // An entry with nothing after its underscore leaves the row blank instead of passing an
        // empty name on for a label.
        if (!name.empty()) {
            connected = page_rows::WithLabel(view, FormatCircuitNamesForDisplay(name), name, -1);
        }
    }
    auto connectedRow = AttributeListControl::MakeProperty(LoadLanguageString(kConnectedToTriplet), connected,
                                                           LoadLanguageString(kConnectedToDescriptionTriplet));
    std::wstring choices;
    view.OnQueryFeedingElements(1, choices);
    page_rows::AddListed(choices, *connectedRow);
    // The modules of both kinds follow the feeding elements, each kind sorted by itself.
    // AddSortedOptions uses up the string, so the second query starts with an empty one.
    for (const std::int32_t gateway : {662, 659}) {
        view.OnQueryModulesOfKind(gateway, choices);
        AddSortedOptions(choices, L"", *connectedRow);
    }
    connectedRow->enabled = hasUpstream;
    connectedRow->openList = false;
    meter.AddSubItem(std::move(connectedRow));
}

// Replaces the module row after a type change, so that its choices suit the new type. The row is
// looked for at the end of the last sub-item of the property's parent; if the property, the parent
// or that row is not found, nothing changes.
void AttributeView::RebuildModuleProperty(const std::wstring& newType, std::int32_t propertyId) {
    const GridProperty* property = m_wndPropList.FindById(propertyId);
    if (property == nullptr || property->parent == nullptr || property->parent->subItems.empty()) {
        return;
    }
    GridProperty& group = *property->parent->subItems.back();
    // The last row is recognised by its caption in the current language, and the group must hold
    // at least one row besides it.
    if (group.subItems.size() < 2 || group.subItems.back()->caption != LoadLanguageString(kModuleTriplet)) {
        return;
    }
    // Removed before the rebuild, because the new row is appended at the end and so takes the same
    // place.
    group.subItems.pop_back();
    // Judged on the stored Dutch form, so a motor gets the same modules in every language.
    const bool motor = TranslateToDutch(newType, false) == L"Motor";
    // A motor gets both the shutter and the valve modules. The module-only mode leaves the other
    // switch rows alone, and the new row starts with a blank value.
    AddSwitchedByProperties(group, motor, motor, true, true, -1);
    // The rows were changed directly in the tree, so the list is told once the new row is in
    // place.
    m_wndPropList.Changed();
}
