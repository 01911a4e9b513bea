// The accessory page of the attribute pane: door bells, locks, clocks,
// box symbols, meter cabinets, earthing disconnectors, charging points,
// transformers, intercoms, loudspeakers, sirens and junction boxes.

#include "attributes/AttributeView.h"

#include "attributes/PageRows.h"
#include "attributes/SwitchPaneSupport.h"
#include "common/LanguageStrings.h"
#include "model/Accessory.h"

namespace {

using attributes::AttributeListControl;
using attributes::GridProperty;
using namespace page_rows;

// These ids go to TranslateDutchText along with a stored Dutch text. The one for phases also
// serves as the third argument of its row.
constexpr std::int32_t kTypeNameTriplet = 5687;
constexpr std::int32_t kOptionTriplet = 4817;
constexpr std::int32_t kPhasesTriplet = 5360;
constexpr std::int32_t kSwitchedByTriplet = 5228;
constexpr std::int32_t kNameDescription = 5726;

constexpr std::int32_t kEarthingDisconnector = 720;
constexpr std::int32_t kBoxSymbol = 531;
constexpr std::int32_t kMeterCabinet = 534;
constexpr std::int32_t kTransformer = 796;
constexpr std::int32_t kJunctionBox = 845;
constexpr std::int32_t kChargingPoint = 723;
constexpr std::int32_t kClock = 529;

using page_rows::AddListed;

} // namespace

// Builds one property group for the accessory and hands it to the list at the end; an element of
// another class leaves the list as it is. The rows depend on the kind, on which fields are filled
// and on whether a controller is set.
void AttributeView::ShowAccessoryAttributes(CQuorvantelixDraw& element) {
    auto* shown = dynamic_cast<Accessory*>(&element);
    if (shown == nullptr) {
        return;
    }
    Accessory& accessory = *shown;
    platform::ViewMessages& view = switch_pane::View();
    const std::int32_t kind = accessory.GetKindId();
    const std::wstring& typeName = accessory.GetTypeName();
    // Compared with the stored Dutch name, not with the translated title, so the test does not
    // change with the display language.
    const bool meterCabinet = typeName == L"Tellerkast";

    auto group = AttributeListControl::MakeGroup(TranslateDutchText(typeName, kTypeNameTriplet));
    // This kind shows its title without a single row.
    if (kind == kEarthingDisconnector) {
        m_wndPropList.AddProperty(std::move(group));
        return;
    }
    // Takes over the row, so settings such as openList must be made before the call.
    auto add = [&](std::unique_ptr<GridProperty> row, bool enabled = true) {
        row->enabled = enabled;
        group->AddSubItem(std::move(row));
    };
    std::wstring list;

    // These four kinds skip the circuit, option and controller rows as well as the feed rows
    // further down.
    const bool nameOnly = kind == kBoxSymbol || kind == kMeterCabinet || kind == kTransformer || kind == kJunctionBox;
    if (!nameOnly) {
        auto circuit = FixedRow(5183, accessory.GetCircuitDisplayName(true), 5186, {});
        list.clear();
        view.OnListProtectionDeviceChoices(3, list);
        AddListed(list, *circuit);
        add(std::move(circuit));

        const std::wstring option = accessory.GetOption();
        // An accessory without an option gets no Type row; one that has an option is offered the
        // same two choices whatever its kind.
        if (!option.empty()) {
            auto type = AttributeListControl::MakeProperty(L"Type", TranslateDutchText(option, kOptionTriplet),
                                                           LoadLanguageString(5342));
            type->AddOption(LoadLanguageString(4811));
            type->AddOption(LoadLanguageString(4814));
            type->openList = false;
            add(std::move(type));
        }

        if (kind == kChargingPoint) {
            // The choices are written with a decimal comma, as in "3,7", and start with a blank
            // one to leave the power unset.
            add(EditableRow(5546, accessory.GetPower(), 5549, kDecimalChars,
                            {std::wstring(), L"3,7", L"7,4", L"11", L"22", L"24"}));
            add(FixedRow(5357, TranslateDutchText(accessory.GetPhases(), kPhasesTriplet), kPhasesTriplet,
                         {LoadLanguageString(5363), LoadLanguageString(5366), LoadLanguageString(5369)}));
            add(TextRow(5309, accessory.GetManufacturer(), 5312, TextChars()));
            add(TextRow(5315, accessory.GetModel(), 5318, TextChars()));
            add(Row(4769, accessory.GetSerialNumber(), 4772));
        } else {
            // The controller itself serves just as a test: the text shown comes from
            // GetCircuitDisplayName, and the row stays blank without a controller.
            const std::wstring value =
                accessory.GetController().empty() ? std::wstring() : accessory.GetCircuitDisplayName(false);
            auto controller = FixedRow(5714, value, 5717, {});
            list.clear();
            view.OnListSwitchedByChoices(537, list);
            AddListed(list, *controller);
            add(std::move(controller));
        }
    }

    if (kind == kBoxSymbol) {
        auto name = FixedRow(5051, accessory.GetLabel(), kNameDescription, {});
        list.clear();
        // The main frame may be absent; the list was cleared just before, so the choices are then
        // empty rather than left over from the circuit query.
        if (platform::MainFrameMessages* frame = platform::MainFrame()) {
            frame->OnGetBoxPageList(list);
        }
        AddListed(list, *name);
        add(std::move(name));
    } else if (kind == kTransformer) {
        auto name = FixedRow(5051, accessory.GetLabel(), kNameDescription, {});
        list.clear();
        view.OnQueryTransformers(1, list);
        AddListed(list, *name);
        add(std::move(name));
        // The transformer's option can be seen here but not edited, since the row is added
        // disabled.
        add(AttributeListControl::MakeProperty(L"Type", accessory.GetOption(), LoadLanguageString(4787)), false);
    } else if (kind == kJunctionBox) {
        add(Row(5051, accessory.GetLabel(), kNameDescription));
    } else {
        if (!meterCabinet) {
            AddJunctionBoxProperty(accessory, *group);
        }
        // A meter cabinet goes through this branch too, but without the junction box row and with
        // this one disabled.
        add(TextRow(5111, accessory.GetLabel(), 5114, TextChars()), !meterCabinet);
    }

    // With a controller set, the feed rows are left out.
    if (!nameOnly && accessory.GetController().empty()) {
        AddFeedProperties(accessory, *group);
        if (kind != kClock) {
            // AddSubItem gives back a plain pointer while the group keeps ownership, so it can be
            // filled in place. The heading stays even when nothing switches the accessory.
            GridProperty* switchedBy =
                group->AddSubItem(AttributeListControl::MakeGroup(LoadLanguageString(kSwitchedByTriplet)));
            if (!accessory.GetSwitchedBy().empty()) {
                AddSwitchedByProperties(*switchedBy, false, false, true, false, -1);
            }
        }
    }

    // The group is moved away here, so no row can be added after this line.
    m_wndPropList.AddProperty(std::move(group));
}
