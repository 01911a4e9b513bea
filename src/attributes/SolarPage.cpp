// The solar-panel page of the attribute pane, and the rows of one PV string
// of an inverter that it and the inverter page show.

#include "attributes/AttributeView.h"

#include "attributes/PageRows.h"
#include "attributes/SwitchPaneSupport.h"
#include "common/Geometry.h"
#include "common/LanguageStrings.h"
#include "favourites/Favorites.h"
#include "model/Omvormer.h"
#include "model/SolarPanel.h"
#include "project/ComponentNames.h"

#include <cmath>
#include <numbers>

namespace {

using attributes::AttributeListControl;
using attributes::GridProperty;
using page_rows::FixedRow;
using page_rows::kDecimalChars;
using page_rows::kYesTriplet;
using page_rows::Row;
using page_rows::TextRow;
using page_rows::WithLabel;
using switch_pane::kDigits;

// Shown untranslated, both on the panel's row that picks a string and on the group with that
// string's own rows.
constexpr const wchar_t* kStringCaption = L"String";
// Replaces a scale of 0, so that the panel's width and length are not asked for with a zero scale.
constexpr std::int32_t kUncalibratedScale = -100;

// A decimal number at the start of the text, 0 when there is none.
std::int32_t LeadingNumber(const std::wstring& text) {
    // Skips spaces, takes one optional sign and reads digits up to the first other character: "
    // -12a" gives -12 and "abc" gives 0.
    std::size_t i = 0;
    while (i < text.size() && text[i] == L' ') {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == L'-' || text[i] == L'+')) {
        negative = text[i] == L'-';
        ++i;
    }
    std::int64_t value = 0;
    for (; i < text.size() && text[i] >= L'0' && text[i] <= L'9'; ++i) {
        // Once the value has reached 1000000000, further digits are passed over without being
        // added. At most ten digits count, so the 64-bit value cannot overflow; "9999999999" is
        // then cut to INT32_MAX below.
        if (value < 1000000000) {
            value = value * 10 + (text[i] - L'0');
        }
    }
    value = std::min<std::int64_t>(value, INT32_MAX);
    return static_cast<std::int32_t>(negative ? -value : value);
}

// Takes a finished caption and not a string id, because the earthing rows join two language
// strings into one caption.
std::unique_ptr<GridProperty> EditableList(std::wstring name, const std::wstring& value, std::int32_t descriptionId,
                                           const std::wstring& validChars,
                                           std::initializer_list<const wchar_t*> options) {
    auto row = AttributeListControl::MakeProperty(std::move(name), value, LoadLanguageString(descriptionId));
    row->validChars = validChars;
    for (const wchar_t* option : options) {
        row->AddOption(option);
    }
    return row;
}

} // namespace

// The angle of the line from corner 0 to corner 1, turned from radians into whole degrees. Adding
// 0.5 before the cast rounds a non-negative angle to the nearest degree: 45.6 becomes 46.1 and
// then 46.
std::int32_t AttributeView::PanelAngleDegrees(const SolarPanel& panel) {
    const double angle = LineAngle(panel.GetCorner(0), panel.GetCorner(1));
    return static_cast<std::int32_t>(angle * 180.0 / std::numbers::pi + 0.5);
}

// Builds the panel's own rows and, for a connected panel, also fills the inverter passed in. The
// caller reads that inverter afterwards for the string's rows, so the parameter is an output as
// well. For an unconnected panel it is left as it came.
std::unique_ptr<GridProperty> AttributeView::BuildSolarPanelGroup(const SolarPanel& panel, std::int32_t scale,
                                                                  Omvormer& inverter) {
    platform::ViewMessages& view = switch_pane::View();
    // Without a current floor plan the view passes 0: the panel is then on no calibrated plan.
    const std::int32_t planScale = scale == 0 ? kUncalibratedScale : scale;
    auto group = AttributeListControl::MakeGroup(LoadLanguageString(6362));

    const std::wstring designation = panel.GetCircuitName();
    std::wstring value;
    // An empty designation leaves the value blank; otherwise the formatted name is shown, and the
    // raw designation goes to WithLabel along with it.
    if (!designation.empty()) {
        value = WithLabel(view, FormatCircuitNamesForDisplay(designation), designation, 0);
    }
    auto inverterRow = FixedRow(5690, value, 6308, {std::wstring()});
    std::wstring inverters;
    view.OnListOmvormerChoices(0, inverters);
    AddSortedOptions(inverters, std::wstring(), *inverterRow);
    group->AddSubItem(std::move(inverterRow));

    auto stringRow = AttributeListControl::MakeProperty(kStringCaption, panel.GetPvString(), LoadLanguageString(5630));
    const bool connected = !panel.GetSwitchedBy().empty();
    // An unconnected panel still shows its stored string number, but greyed and without options,
    // since there is no inverter to count strings on.
    stringRow->enabled = connected;
    if (connected) {
        // The order matters: the name is set first so that the view can tell which inverter to
        // refresh, and the string count is read only after the refresh. A count of 3 offers "1",
        // "2" and "3".
        inverter.SetCircuitName(designation, false);
        view.OnRefreshInverterCopy(inverter);
        for (std::int32_t i = 1; i <= inverter.GetStringCount(); ++i) {
            stringRow->AddOption(std::to_wstring(i));
        }
    }
    stringRow->openList = false;
    group->AddSubItem(std::move(stringRow));

    group->AddSubItem(TextRow(6368, OneDecimalText(panel.GetWidth(planScale)), 6371, kDecimalChars));
    group->AddSubItem(TextRow(6332, OneDecimalText(panel.GetLength(planScale)), 6374, kDecimalChars));

    // The valid characters are digits alone, so neither a sign nor a decimal mark is accepted; the
    // options are steps of 45 degrees.
    auto angleRow = TextRow(5030, std::to_wstring(PanelAngleDegrees(panel)), 5036, kDigits);
    for (const wchar_t* option : {L"0", L"45", L"90", L"135", L"180", L"225", L"270", L"315"}) {
        angleRow->AddOption(option);
    }
    group->AddSubItem(std::move(angleRow));
    return group;
}

// Shows a SolarPanel and ignores other elements. The group has to be built first, because building
// it fills the local inverter that the string rows are read from.
void AttributeView::ShowSolarPanelAttributes(std::int32_t scale, CQuorvantelixDraw& element) {
    auto* panel = dynamic_cast<SolarPanel*>(&element);
    if (panel == nullptr) {
        return;
    }
    Omvormer inverter;
    auto group = BuildSolarPanelGroup(*panel, scale, inverter);
    const std::wstring stringNumber = panel->GetPvString();
    // The first test is the same one under which the inverter was filled; without it the string
    // rows would come from an empty inverter.
    if (!panel->GetSwitchedBy().empty() && !stringNumber.empty()) {
        // The key joins the inverter's id prefix and the string number with a semicolon. It must
        // be set before the call below, which takes the current string number back out of it.
        m_pvStringKey = inverter.GetIdPrefix() + L";" + stringNumber;
        AddPvStringProperties(inverter, LeadingNumber(stringNumber), *group);
    }
    m_wndPropList.AddProperty(std::move(group));
}

// Adds a nested group with the data of string n. The caller must have set m_pvStringKey for the
// same string, since the row that lists the other strings takes the current number from the key
// and not from n.
void AttributeView::AddPvStringProperties(const Omvormer& inverter, std::int32_t n, GridProperty& parent) {
    GridProperty& strings = *parent.AddSubItem(AttributeListControl::MakeGroup(kStringCaption));
    auto add = [&](std::unique_ptr<GridProperty> row) { strings.AddSubItem(std::move(row)); };

    add(TextRow(6299, inverter.GetStringPanelCount(n), 6302, kDigits));

    // Offers the inverter's other strings: with three strings and string 2 shown, the options are
    // "1" and "3". The value starts blank, and with a single string the row is greyed because
    // nothing is left to choose.
    auto sameAs = FixedRow(5126, std::wstring(), 5048, {});
    const std::size_t semicolon = m_pvStringKey.find(L';');
    const std::int32_t current =
        LeadingNumber(semicolon == std::wstring::npos ? m_pvStringKey : m_pvStringKey.substr(semicolon + 1));
    for (std::int32_t i = 1; i <= inverter.GetStringCount(); ++i) {
        if (i != current) {
            sameAs->AddOption(std::to_wstring(i));
        }
    }
    sameAs->enabled = inverter.GetStringCount() > 1;
    add(std::move(sameAs));

    // The stored favourite names come first and one fixed entry closes the list, also when there
    // are no favourites.
    auto favourite = FixedRow(6464, std::wstring(), 6467, {});
    std::wstring labels;
    Favorites().AppendPvStringFavoriteNames(labels);
    for (const std::wstring& label : platform::SplitItems(labels, L';')) {
        favourite->AddOption(label);
    }
    favourite->AddOption(LoadLanguageString(4793));
    add(std::move(favourite));

    add(TextRow(5546, inverter.GetStringPanelPower(n), 6305, kDecimalChars));
    // Kept in its stored Dutch form, because the two earthing cable rows below are enabled by
    // comparing it with "Ja"; only the displayed value is translated.
    const std::wstring earthed = inverter.GetStringEarthed(n);
    add(FixedRow(5372, TranslateDutchText(earthed, kYesTriplet), 5375,
                 {std::wstring(), LoadLanguageString(kYesTriplet)}));

    // The earthing rows use the same captions as the string's own cable rows further down, so this
    // suffix is what tells them apart. The leading space separates it from the caption.
    const std::wstring earthing = L" " + LoadLanguageString(5567);
    auto earthType = EditableList(LoadLanguageString(5120) + earthing, inverter.GetStringEarthingCableType(n), 5150,
                                  TextChars(), {L"", L"VOB"});
    earthType->enabled = earthed == L"Ja";
    add(std::move(earthType));
    auto earthSection = EditableList(LoadLanguageString(5129) + earthing, inverter.GetStringEarthingSection(n), 5153,
                                     kDecimalChars, {L"", L"1,5", L"2,5", L"4", L"6", L"10"});
    earthSection->enabled = earthed == L"Ja";
    add(std::move(earthSection));

    add(TextRow(5309, inverter.GetStringManufacturer(n), 5312, TextChars()));
    add(TextRow(5315, inverter.GetStringModel(n), 5318, TextChars()));
    add(EditableList(LoadLanguageString(5120), inverter.GetStringCableType(n), 5150, TextChars(), {L"", L"Solar"}));
    add(EditableList(LoadLanguageString(5129), inverter.GetStringCableSection(n), 5153, kDecimalChars,
                     {L"", L"4", L"6", L"10"}));
    add(TextRow(4859, inverter.GetStringDistance(n), 4862, kDecimalChars));
    add(TextRow(5111, inverter.GetStringLabel(n), 5114, TextChars()));

    // Passing the string number directs the switched-by rows to this string instead of to an
    // element as a whole.
    GridProperty& switchedBy = *strings.AddSubItem(AttributeListControl::MakeGroup(LoadLanguageString(5228)));
    AddSwitchedByProperties(switchedBy, false, false, true, false, n);
}
