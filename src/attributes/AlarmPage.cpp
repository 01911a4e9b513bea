// The alarm page of the attribute pane: intrusion, fire-safety and camera
// equipment, escape-route signs, extinguishers, hose reels and the home battery.

#include "attributes/AttributeView.h"

#include "attributes/PageRows.h"
#include "attributes/SwitchPaneSupport.h"
#include "common/LanguageStrings.h"
#include "model/Alarm.h"
#include "project/ComponentNames.h"

#include <cmath>
#include <cwchar>
#include <numbers>

namespace {

using attributes::AttributeListControl;
using attributes::GridProperty;
using namespace page_rows;

constexpr std::int32_t kTypeNameTriplet = 6212;
constexpr std::int32_t kOptionTriplet = 4817;
constexpr std::int32_t kIndoorTriplet = 5006;
constexpr std::int32_t kOutdoorTriplet = 5009;
constexpr std::int32_t kBattery = 747;
constexpr std::int32_t kExtinguisher = 757;
constexpr std::int32_t kHoseReel = 758;

// The kinds that get a circuit row at the top and a junction box row near the end. The page tests
// some of these numbers again further down, so a new kind has to be considered there too.
bool IsCentralUnit(std::int32_t kind) {
    return kind == 746 || kind == 759 || kind == 755 || kind == 760 || kind == 763;
}

bool Contains(const std::wstring& text, const wchar_t* part) {
    return text.find(part) != std::wstring::npos;
}

// Gives the text to show for a stored Dutch option. The two PIR options keep "PIR" and translate
// just the word after it.
std::wstring ShownOption(const std::wstring& option) {
    if (option == L"PIR Binnen") {
        return L"PIR " + LoadLanguageString(kIndoorTriplet);
    }
    if (option == L"PIR Buiten") {
        return L"PIR " + LoadLanguageString(kOutdoorTriplet);
    }
    // Options of up to four letters, such as "IR" or "CO", and the camera names stay as stored,
    // except the three short Dutch ones listed. "Gordijn" is long enough to be translated; "Bullet
    // PTZ" is too, but its name excludes it.
    const bool translated = (option.size() > 4 && !Contains(option, L"Bullet") && !Contains(option, L"Dome")) ||
                            option == L"Rook" || option == L"Gas" || option == L"Dual";
    return translated ? TranslateDutchText(option, kOptionTriplet) : option;
}

// The choices follow the type name; for a detector they also follow the present option, so a
// motion detector is not offered the smoke and gas choices, nor the reverse.
std::vector<std::wstring> TypeOptions(const std::wstring& typeName, const std::wstring& option) {
    auto texts = [](std::initializer_list<std::int32_t> ids) {
        std::vector<std::wstring> shown;
        for (const std::int32_t id : ids) {
            shown.push_back(LoadLanguageString(id));
        }
        return shown;
    };
    // "PIR " is matched with its space, so it finds both the indoor and the outdoor option.
    if (typeName == L"Detector") {
        const bool motion = Contains(option, L"PIR ") || option == L"IR" || option == L"Gordijn" ||
                            option == L"Glasbreuk" || option == L"Magneet";
        if (motion) {
            // Put together from the same strings as in ShownOption, so the text shown for a stored
            // PIR option equals one of the choices.
            std::vector<std::wstring> shown = {L"PIR " + LoadLanguageString(kIndoorTriplet),
                                               L"PIR " + LoadLanguageString(kOutdoorTriplet), L"IR"};
            for (const std::wstring& text : texts({4817, 4820, 4823})) {
                shown.push_back(text);
            }
            return shown;
        }
        std::vector<std::wstring> shown = {L"CO"};
        for (const std::wstring& text : texts({4826, 4829, 4832, 4835, 4838})) {
            shown.push_back(text);
        }
        return shown;
    }
    if (typeName == L"Sirene") {
        return texts({4811, 4814});
    }
    if (typeName == L"Camera") {
        return {L"Bullet", L"Bullet PTZ", L"Dome", L"Dome PTZ"};
    }
    if (typeName == L"Klavier") {
        return texts({4805, 4808});
    }
    if (typeName == L"Vluchtweg") {
        return texts({5585, 4988, 4799, 4802});
    }
    // For other types the Type row still shows its value, just without choices.
    return {};
}

using page_rows::AddListed;

} // namespace

// Adding 0.5 before cutting off the fraction rounds angles from zero up to the nearest degree: 1
// radian is 57.296 degrees, becomes 57.796 and shows as 57.
std::wstring AttributeView::AngleText(double radians) {
    return std::to_wstring(static_cast<std::int64_t>(radians * 180.0 / std::numbers::pi + 0.5));
}

// Builds one group of rows in the order they appear and hands it to the list at the end; an
// element that is not an Alarm changes nothing. Three tests steer it: central unit, escape sign
// and wired.
void AttributeView::ShowAlarmAttributes(CQuorvantelixDraw& element) {
    auto* shown = dynamic_cast<Alarm*>(&element);
    if (shown == nullptr) {
        return;
    }
    Alarm& alarm = *shown;
    platform::ViewMessages& view = switch_pane::View();
    const std::int32_t kind = alarm.GetKindId();
    const std::wstring& typeName = alarm.GetTypeName();
    const bool central = IsCentralUnit(kind);
    const bool escapeSign = typeName == L"Vluchtweg";
    // Anything that is not an escape sign, extinguisher or hose reel counts as wired and gets the
    // cable rows below.
    const bool wired = !escapeSign && kind != kExtinguisher && kind != kHoseReel;

    auto group = AttributeListControl::MakeGroup(TranslateDutchText(typeName, kTypeNameTriplet));
    auto add = [&](std::unique_ptr<GridProperty> row) { group->AddSubItem(std::move(row)); };
    std::wstring list;

    if (central) {
        auto circuit = FixedRow(5183, alarm.GetCircuitDisplayName(true), 5186, {});
        // The one buffer serves several queries, so it is emptied before each.
        list.clear();
        view.OnListProtectionDeviceChoices(3, list);
        AddListed(list, *circuit);
        add(std::move(circuit));
    }

    const std::wstring option = alarm.GetOption();
    if (!option.empty()) {
        auto type = AttributeListControl::MakeProperty(L"Type", ShownOption(option), LoadLanguageString(5342));
        for (const std::wstring& text : TypeOptions(typeName, option)) {
            type->AddOption(text);
        }
        type->openList = false;
        add(std::move(type));
    }

    // Read for every kind, not just the battery, because the cable row further down depends on it
    // too.
    const std::wstring inverter = alarm.GetInverterName();
    if (wired) {
        if (kind == kBattery) {
            std::wstring value;
            // Without an inverter the value stays blank, but the row still offers the inverters to
            // choose from.
            if (!inverter.empty()) {
                value = WithLabel(view, FormatCircuitNamesForDisplay(inverter), inverter, 0);
            }
            auto inverterRow = FixedRow(5690, value, 6308, {});
            list.clear();
            view.OnListOmvormerChoices(0, list);
            AddListed(list, *inverterRow);
            add(std::move(inverterRow));
            add(TextRow(5546, alarm.GetBatteryPower(), 6311, kDecimalChars));
        } else if (kind != 746 && kind != 759 && kind != 760 && kind != 763) {
            // Four of the five central kinds have no address row; 755 is the exception and has
            // both a circuit and an address.
            add(TextRow(4916, alarm.GetAddress(), 5270, TextChars()));
        }
    } else if (escapeSign) {
        // Accepts digits alone, so an angle is typed in whole degrees, matching what AngleText
        // shows.
        add(EditableRow(5030, AngleText(alarm.GetAngle()), 5036, L"0123456789", {L"0", L"45", L"90"}));
    }

    add(TextRow(5309, alarm.GetManufacturer(), 5312, TextChars()));
    add(TextRow(5315, alarm.GetModel(), 5318, TextChars()));

    if (typeName == L"Sirene") {
        // The same field of the alarm holds the sound level of a siren and the expiry date of an
        // extinguisher; the type decides which of the two rows shows it.
        add(TextRow(5306, alarm.GetSoundLevelOrExpiry(), 5237, L"0123456789"));
    } else if (kind == kExtinguisher) {
        auto expiry = TextRow(4712, alarm.GetSoundLevelOrExpiry(), 4715, L"0123456789");
        // The mask and the template line up character by character: the spaces of the mask fall on
        // the slashes, leaving eight places for digits, as in 31/12/2030.
        expiry->editMask = L"DD DD DDDD";
        expiry->editTemplate = L"__/__/____";
        add(std::move(expiry));
    } else if (kind == 759 || kind == 755 || kind == 760 || kind == 746 || kind == kBattery) {
        // Of the central kinds, 763 gets no serial number row.
        add(Row(4769, alarm.GetSerialNumber(), 4772));
    }

    if (wired) {
        auto cable = TextRow(5120, alarm.GetCableType(), 5123, TextChars());
        // The ready-made cable types are offered only when no inverter is set; the blank first
        // choice lets the cable be cleared.
        if (inverter.empty()) {
            for (const wchar_t* type :
                 {L"", L"4x0,22/LSOH", L"6x0,22/LSOH", L"8x0,22/LSOH", L"4x0,22+2x0,75/LSOH", L"6x0,22+2x0,75/LSOH",
                  L"4x0,22", L"6x0,22", L"8x0,22", L"4x0,22+2x0,75", L"6x0,22+2x0,75", L"2x0,8/LSOH", L"4x0,8/LSOH",
                  L"6x0,8/LSOH", L"2x0,8", L"4x0,8", L"6x0,8"}) {
                cable->AddOption(type);
            }
        }
        add(std::move(cable));
        add(EditableRow(5129, alarm.GetWireSection(), 5132, kDecimalChars, {std::wstring(), L"4", L"6", L"10"}));
    }

    if (central) {
        AddJunctionBoxProperty(alarm, *group);
    }
    add(TextRow(5111, alarm.GetLabel(), 5114, TextChars()));
    // Moving the group hands it over, so this has to stay the last step.
    m_wndPropList.AddProperty(std::move(group));
}
