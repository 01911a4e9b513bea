// The inverter page of the attribute pane: circuit, type, earthing, strings,
// power, make, the rows all plan symbols share, what switches it, and one of
// its PV strings at a time.

#include "attributes/AttributeView.h"

#include "attributes/PageRows.h"
#include "attributes/RelayChain.h"
#include "attributes/SwitchPaneSupport.h"
#include "common/LanguageStrings.h"
#include "model/Omvormer.h"

namespace {

using attributes::AttributeListControl;
using attributes::GridProperty;
using namespace page_rows;

constexpr std::int32_t kInverterTriplet = 5690;
constexpr std::int32_t kRectifierTriplet = 4841;
constexpr std::int32_t kEarthingTriplet = 5567;
constexpr std::int32_t kSwitchedByTriplet = 5228;
// Inclusive limit: the string-count row offers 0 up to and including 15, so sixteen choices.
constexpr std::int32_t kMaxStrings = 15;

} // namespace

// Makes m_pvStringKey, written as prefix, semicolon and number, point at a string of this
// inverter. With prefix "P" and three strings, "P;2" is kept, while "P;4", "P;0", "Q;2" and "P"
// all become "P;1". An inverter without strings also ends up with number 1, which names no string,
// so the caller checks the count first.
void AttributeView::FitPvStringKey(const Omvormer& inverter) {
    const std::wstring prefix = inverter.GetIdPrefix();
    const std::size_t semicolon = m_pvStringKey.find(L';');
    bool fits = semicolon != std::wstring::npos && m_pvStringKey.substr(0, semicolon) == prefix;
    if (fits) {
        // A panel's stored string text can put a number below 1 into the key.
        const std::int32_t number = attributes::WholeNumber(m_pvStringKey.substr(semicolon + 1));
        fits = number >= 1 && number <= inverter.GetStringCount();
    }
    if (!fits) {
        m_pvStringKey = prefix + L";1";
    }
}

// Leaves the pane as it is when the element is not an Omvormer. The inverter is read through a
// const reference, but the page can change the view's own m_pvStringKey through FitPvStringKey.
void AttributeView::ShowInverterAttributes(CQuorvantelixDraw& element) {
    auto* shown = dynamic_cast<Omvormer*>(&element);
    if (shown == nullptr) {
        return;
    }
    const Omvormer& inverter = *shown;
    platform::ViewMessages& view = switch_pane::View();
    const bool earthed = inverter.IsEarthed();
    // Decides two things below: whether the string count can be changed, and whether the
    // switched-by group gets rows.
    const bool switched = !inverter.GetSwitchedBy().empty();

    auto group = AttributeListControl::MakeGroup(LoadLanguageString(kInverterTriplet));
    // Overwrites the row's enabled flag, so a state set by the code that built the row is lost
    // unless it is passed as the second argument. It captures the group by reference, so it must
    // not be called after the group is moved into the list.
    auto add = [&](std::unique_ptr<GridProperty> row, bool enabled = true) {
        row->enabled = enabled;
        group->AddSubItem(std::move(row));
    };

    // The blank option lets the user choose no circuit; the circuits from the view are added to
    // the same row afterwards.
    auto circuit = FixedRow(5183, inverter.GetCircuitDisplayName(true), 5186, {std::wstring()});
    std::wstring circuits;
    view.OnListProtectionDeviceChoices(3, circuits);
    AddSortedOptions(circuits, std::wstring(), *circuit);
    add(std::move(circuit));

    auto type = AttributeListControl::MakeProperty(
        L"Type", TranslateDutchText(inverter.GetInverterType(), kRectifierTriplet), LoadLanguageString(5081));
    type->AddOption(LoadLanguageString(kInverterTriplet));
    type->AddOption(LoadLanguageString(kRectifierTriplet));
    type->openList = false;
    type->validChars = TextChars();
    add(std::move(type));

    add(YesNoRow(5372, earthed, 5375));
    const std::wstring earthing = L" " + LoadLanguageString(kEarthingTriplet);
    auto cableType = AttributeListControl::MakeProperty(LoadLanguageString(5120) + earthing,
                                                        inverter.GetEarthingCableType(), LoadLanguageString(5150));
    cableType->AddOption(std::wstring());
    cableType->AddOption(L"VOB");
    cableType->validChars = TextChars();
    // Without earthing, the cable type and section rows stay visible but disabled, so the rows
    // after them keep their positions.
    add(std::move(cableType), earthed);
    auto section = AttributeListControl::MakeProperty(LoadLanguageString(5129) + earthing,
                                                      inverter.GetEarthingSection(), LoadLanguageString(5153));
    for (const wchar_t* option : {L"", L"1,5", L"2,5", L"4", L"6", L"10"}) {
        section->AddOption(option);
    }
    section->validChars = kDecimalChars;
    add(std::move(section), earthed);

    auto count = FixedRow(6293, std::to_wstring(inverter.GetStringCount()), 6296, {});
    for (std::int32_t n = 0; n <= kMaxStrings; ++n) {
        count->AddOption(std::to_wstring(n));
    }
    add(std::move(count), switched);
    add(TextRow(5720, inverter.GetPeakPower(), 5723, kDecimalChars));
    add(TextRow(4769, inverter.GetSerialNumber(), 4772, TextChars()));
    add(TextRow(5309, inverter.GetManufacturer(), 5312, TextChars()));
    add(TextRow(5315, inverter.GetModel(), 5318, TextChars()));
    AddJunctionBoxProperty(inverter, *group);
    add(TextRow(5111, inverter.GetLabel(), 5114, TextChars()));
    AddFeedProperties(inverter, *group);

    GridProperty* switchedBy =
        group->AddSubItem(AttributeListControl::MakeGroup(LoadLanguageString(kSwitchedByTriplet)));
    if (switched) {
        AddSwitchedByProperties(*switchedBy, false, false, true, false, -1);
    }

    GridProperty& strings = *group->AddSubItem(AttributeListControl::MakeGroup(L"Strings"));
    // With no strings the heading stands alone and m_pvStringKey is left untouched.
    if (inverter.GetStringCount() > 0) {
        // Must run before the number is read: afterwards the key surely holds a semicolon,
        // followed by a number from 1 to the string count.
        FitPvStringKey(inverter);
        // For the key "P;2" this is "2", used both as the shown value and as the string whose rows
        // follow.
        const std::wstring number = m_pvStringKey.substr(m_pvStringKey.find(L';') + 1);
        auto choice = AttributeListControl::MakeProperty(L"String", number, LoadLanguageString(5630));
        for (std::int32_t n = 1; n <= inverter.GetStringCount(); ++n) {
            choice->AddOption(std::to_wstring(n));
        }
        choice->openList = false;
        strings.AddSubItem(std::move(choice));
        AddPvStringProperties(inverter, attributes::WholeNumber(number), strings);
    }
    m_wndPropList.AddProperty(std::move(group));
}
