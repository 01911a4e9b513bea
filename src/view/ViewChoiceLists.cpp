// The option lists the attribute pane builds its properties from, and the
// two eligibility questions of the switch page. Each is a query: it reads
// the model (chains are refreshed, which changes no stored text), records no
// undo, commits nothing and does not redraw. Lists are ';'-terminated
// entries in page order and, within a page, in element order.

#include "common/ComponentNames.h"
#include "model/Accessory.h"
#include "model/ExternalElement.h"
#include "model/LightPoint.h"
#include "model/Machine.h"
#include "model/Omvormer.h"
#include "model/Plug.h"
#include "model/SELVElement.h"
#include "model/Switch.h"
#include "pages/BoxData.h"
#include "pages/PageLists.h"
#include "pages/SELVData.h"
#include "pages/SituatieSchemaData.h"
#include "view/CQuorvantelixView.h"
#include "view/CurrentPageIndices.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace {

// These kinds are only compared for equality with GetKindId(), so the negative one is a kind like
// the others and not an error mark.
constexpr std::int32_t kMotorKind = 454;
constexpr std::int32_t kInputModuleKind = 656;
constexpr std::int32_t kControllerKind = 537;
constexpr std::int32_t kSolarPanelKind = -8;
constexpr std::int32_t kTransformerKind = 796;
// The stored current value that stands for several.
constexpr const wchar_t* kSeveral = L"Meerdere";

// The non-empty entries of a ';'-separated text, in order.
std::vector<std::wstring> SplitEntries(const std::wstring& text, wchar_t separator = L';') {
    // Empty entries are dropped wherever they stand: ";A;;B" gives "A" and "B", and an empty text
    // gives no entries.
    std::vector<std::wstring> entries;
    std::size_t start = 0;
    while (start <= text.size()) {
        // Clamping npos to the text's size lets a last entry without a separator be taken too;
        // start then becomes size + 1, which ends the loop.
        const std::size_t end = std::min(text.find(separator, start), text.size());
        if (end > start) {
            entries.push_back(text.substr(start, end - start));
        }
        start = end + 1;
    }
    return entries;
}

// A switching text as the eligibility walks read it: ';'-terminated, no
// trailing empty entry, no repeats, in stored form.
void NormaliseSwitchingText(std::wstring& text) {
    // An empty text becomes ";", which SplitEntries later reads as no entries at all; "A" becomes
    // "A;".
    if (text.empty() || text.back() != L';') {
        text += L';';
    }
    // One surplus separator is taken off, so "A;;" becomes "A;".
    if (text.size() >= 2 && text.compare(text.size() - 2, 2, L";;") == 0) {
        text.pop_back();
    }
    // Repeats are removed while the names are still in displayed form; the conversion to stored
    // form comes last, because the callers look the names up in that form.
    RemoveDuplicateListItems(text);
    text = FormatCircuitNamesFromDisplay(text);
}

// Whether the chain holds the id at a position other than its first and last.
bool HoldsInside(const std::vector<CSituatieschemaObject*>& chain, std::int32_t id) {
    // Writing i + 1 < size() instead of i < size() - 1 avoids unsigned wrap-around on an empty
    // chain. With ids 5, 8, 9 only 8 is tested, and a chain of fewer than three elements never
    // matches.
    for (std::size_t i = 1; i + 1 < chain.size(); ++i) {
        if (chain[i]->GetId() == id) {
            return true;
        }
    }
    return false;
}

// The switching voltage an input type asks for: 0 for voltage-free, else the
// whole number before the unit letter ("230V" 230, "-230V" -230).
std::int32_t InputVoltage(const std::wstring& inputType) {
    // The empty text must be caught here, since size() - 1 below would wrap around for it.
    if (inputType == SELVElement::kVoltageFree || inputType.empty()) {
        return 0;
    }
    // The last character is cut off whatever it is: "24V" becomes "24" and then 24. A text that
    // doesn't start with a number gives 0, the same answer as voltage-free.
    const std::wstring number = inputType.substr(0, inputType.size() - 1);
    return static_cast<std::int32_t>(std::wcstol(number.c_str(), nullptr, 10));
}

// The switching voltage the selection asks of a candidate: an input
// module's input, 1 for a solar panel or a PV string, else 230.
std::int32_t WantedVoltage(const CSituatieschemaObject* selected, const std::wstring& senderText) {
    // The cast gives null for a null selection, so no separate test is needed. The input module is
    // asked first, so its own input type wins over a sender text of "isString".
    const auto* module = dynamic_cast<const SELVElement*>(selected);
    if (module && module->GetKindId() == kInputModuleKind) {
        return InputVoltage(module->GetInputType());
    }
    if ((selected && selected->GetKindId() == kSolarPanelKind) || senderText == L"isString") {
        return 1;
    }
    return 230;
}

// The answer of a link choice: the own links, ";" and the list, or the word
// for several when the own links hold more than one entry.
std::wstring LinkChoiceText(const std::wstring& ownLinks, const std::wstring& list) {
    // Separators are counted, not names, so each own link must end in ';'. "A;B;" gives
    // "Meerdere;;" and the list, "A;" gives "A;;" and the list, and no own link gives ";" and the
    // list.
    if (std::count(ownLinks.begin(), ownLinks.end(), L';') > 1) {
        return std::wstring(kSeveral) + L";;" + list;
    }
    return ownLinks + L";" + list;
}

} // namespace

// ---------------------------------------------------------------------------
// Eligibility of the switch types "Rolluikschakelaar" and "Thermostaat".

bool CQuorvantelixView::AppliancesOnOutletAre(CSituatieschemaObject& element, std::int32_t switchId,
                                              bool (*accepted)(const Machine&)) {
    // The outlet is looked for at the far end of the element's chain. Without one the element
    // itself is judged, and anything other than a Machine is refused.
    std::vector<CSituatieschemaObject*> chain;
    BuildConnectionChain(element, chain, false);
    // The size test also protects back(), which is undefined on an empty chain, and keeps an
    // outlet that is alone in its chain from counting as its own supply.
    const Plug* outlet = chain.size() >= 2 ? dynamic_cast<const Plug*>(chain.back()) : nullptr;
    if (!outlet) {
        const auto* machine = dynamic_cast<const Machine*>(&element);
        return machine && accepted(*machine);
    }
    // Appliances are sought on the page of the element, not on the current one. Without that page
    // there is no appliance to object to, so the answer is true.
    SituatieSchemaData* page = ElementAt(SituatieSchemaPages, element.GetPageIndex());
    if (!page) {
        return true;
    }
    std::vector<CSituatieschemaObject*> applianceChain;
    for (Machine& appliance : page->Machines()) {
        BuildConnectionChain(appliance, applianceChain, false);
        // An appliance counts only if the switch lies inside its chain and it is plugged into this
        // very outlet. The first one refused decides; an outlet without such appliances is
        // accepted.
        if (HoldsInside(applianceChain, switchId) && appliance.IsPluggedInto(outlet) && !accepted(appliance)) {
            return false;
        }
    }
    return true;
}

// Answers 1 or 0. A selection with a direct supply is refused, and one that switches nothing is
// allowed. Otherwise each name it switches must be found and must pass the motor test of
// AppliancesOnOutletAre.
std::int32_t CQuorvantelixView::OnQueryShutterSwitchAllowed() {
    auto* selected = dynamic_cast<CSituatieschemaObject*>(GetSelectedElement());
    if (!selected || !GetDirectSupplyName(*selected).empty()) {
        return 0;
    }
    std::wstring switched;
    std::int32_t status = 1;
    std::int32_t referenceId = -1;
    FindSwitchingModule(selected->GetId(), switched, false, true, status, referenceId);
    if (status == 4) {
        return 0;
    }
    if (switched.empty()) {
        return 1;
    }
    NormaliseSwitchingText(switched);
    // The lambda must stay without captures: the unary plus below turns it into the plain function
    // pointer that AppliancesOnOutletAre takes.
    auto isMotor = [](const Machine& m) { return m.GetKindId() == kMotorKind; };
    for (const std::wstring& name : SplitEntries(switched)) {
        CSituatieschemaObject* element = FindElementByName(name, -2);
        if (!element || !AppliancesOnOutletAre(*element, selected->GetId(), +isMotor)) {
            return 0;
        }
    }
    return 1;
}

// Answers 1 or 0 for a selected Switch outside a distribution box that no switching module feeds.
// With a direct supply or without links it is allowed at once; otherwise the switches it links to
// are examined, and what they switch decides.
std::int32_t CQuorvantelixView::OnQueryThermostatAllowed() {
    auto* selected = dynamic_cast<Switch*>(GetSelectedElement());
    if (!selected || selected->IsInDistributionBox() || IsFedThroughSwitchingModule(*selected)) {
        return 0;
    }
    // Links are ids, each separated by '_': "12_15_" gives 12 and 15.
    const std::vector<std::wstring> links = SplitEntries(selected->GetLinks(), L'_');
    if (!GetDirectSupplyName(*selected).empty() || links.empty()) {
        return 1;
    }
    SituatieSchemaData* plan = CurrentPlan();
    auto climate = [](const Machine& m) { return m.IsClimateMotorOrGeneralKind(); };
    for (const std::wstring& link : links) {
        // A missing plan gives -1 and is refused like an unknown id, so the code below may use
        // plan without testing it again.
        const std::int32_t index = plan ? plan->FindSwitchById(std::wcstol(link.c_str(), nullptr, 10)) : -1;
        if (index < 0) {
            return 0;
        }
        Switch& linked = *std::next(plan->Switches().begin(), index);
        std::wstring switched;
        std::int32_t status = 1;
        std::int32_t referenceId = -1;
        FindSwitchingModule(linked.GetId(), switched, false, true, status, referenceId);
        if (status == 4) {
            return 0;
        }
        if (switched.empty()) {
            return 1;
        }
        NormaliseSwitchingText(switched);
        for (const std::wstring& name : SplitEntries(switched)) {
            CSituatieschemaObject* element = FindElementByName(name, -2);
            if (!element) {
                return 0;
            }
            // The kind of the switched element picks the test. An outlet is judged by what is
            // plugged into it, a Machine through AppliancesOnOutletAre, an input module by the
            // poles of the linked switch; of the rest only external element kinds pass.
            if (auto* outlet = dynamic_cast<Plug*>(element)) {
                SituatieSchemaData* page = ElementAt(SituatieSchemaPages, outlet->GetPageIndex());
                // Every appliance plugged into the outlet counts here, whichever switch is in its
                // chain, unlike in AppliancesOnOutletAre. If the outlet's page is not found, the
                // current plan's machines are used.
                for (Machine& appliance : page ? page->Machines() : plan->Machines()) {
                    if (appliance.IsPluggedInto(outlet) && !appliance.IsClimateMotorOrGeneralKind()) {
                        return 0;
                    }
                }
            } else if (dynamic_cast<Machine*>(element)) {
                if (!AppliancesOnOutletAre(*element, linked.GetId(), +climate)) {
                    return 0;
                }
            } else if (element->GetKindId() == kInputModuleKind) {
                if (linked.GetPoles() != L"1P") {
                    return 0;
                }
            } else if (!element->IsExternalElementKind()) {
                return 0;
            }
        }
    }
    return 1;
}

// ---------------------------------------------------------------------------
// Junction boxes, what may switch an element, light points, outlets and
// appliances, "Aangesloten Op" and the devices an element feeds.

void CQuorvantelixView::OnQueryJunctionBoxes(std::int32_t mode, std::wstring& text) {
    // The answer is the list alone, or a current value, ";;" and the list. Without real situation
    // pages the list stays empty, but the current value is still worked out.
    std::wstring list;
    if (HasRealSituationPages()) {
        for (const SituatieSchemaData& page : SituatieSchemaPages) {
            page.ListJunctionBoxes(list);
        }
    }
    // The plain list is stored first, so mode 1, a missing selection, a chain without junction
    // paths and an id no page knows all end with it.
    text = list;
    auto* selected = mode == 1 ? nullptr : dynamic_cast<CSituatieschemaObject*>(GetSelectedElement());
    if (!selected) {
        return;
    }
    // The junction paths along the chain; the chain end's own path is not the element's.
    std::vector<CSituatieschemaObject*> chain;
    BuildConnectionChain(*selected, chain, false);
    std::wstring paths;
    for (std::size_t i = 0; i + 1 < chain.size(); ++i) {
        // No separator is added between the paths, so each must bring its own '_': "7_" and "9_"
        // read as two ids, while "7" and "9" would read as 79.
        paths += chain[i]->GetJunctionPath();
    }
    const std::vector<std::wstring> tokens = SplitEntries(paths, L'_');
    // Path entries are counted without comparing them, so the same box named twice also gives the
    // word for several.
    if (tokens.size() >= 2) {
        text = std::wstring(kSeveral) + L";;" + list;
    } else if (tokens.size() == 1) {
        const std::int32_t id = static_cast<std::int32_t>(std::wcstol(tokens.front().c_str(), nullptr, 10));
        for (SituatieSchemaData& page : SituatieSchemaPages) {
            if (const Accessory* box = page.FindJunctionBoxById(id)) {
                text = box->GetLabel() + L";;" + list;
                break;
            }
        }
    }
}

// The sign of mode is ignored and its size picks the query: below 8 the components are listed by
// mode and then thinned by the selection's chain, from 8 on they are listed by kind and voltage.
// On entry text holds the sender's text, on return the choices.
std::int32_t CQuorvantelixView::OnListSwitchedByChoices(std::int32_t mode, std::wstring& text) {
    const std::int32_t m = mode < 0 ? -mode : mode;
    const std::wstring senderText = text;
    auto* selected = dynamic_cast<CSituatieschemaObject*>(GetSelectedElement());
    const std::int32_t selectedId = selected ? selected->GetId() : -1;
    std::wstring choices;
    if (m < 8) {
        // Odd modes below 8 ask for time switches: 3 does, 4 does not.
        const bool timeSwitch = m % 2 == 1;
        for (const BoxData& box : BoxPages) {
            box.ListOtherComponentChoices(m, choices, selectedId, timeSwitch, senderText);
        }
        std::wstring names;
        std::int32_t kind = 1;
        std::int32_t referenceId = -1;
        CSituatieschemaObject* module =
            selected ? FindSwitchingModule(selectedId, names, true, true, kind, referenceId) : nullptr;
        if (module && module->IsSELVModuleKind()) {
            // What lies above the module that switches the element is no candidate.
            choices.insert(choices.begin(), L';');
            std::vector<CSituatieschemaObject*> chain;
            BuildConnectionChain(*module, chain, false);
            // The walk starts at 1 because position 0 is the module itself, which may stay in the
            // list.
            for (std::size_t i = 1; i < chain.size(); ++i) {
                if (!chain[i]->IsExternalElementKind()) {
                    continue;
                }
                const std::wstring shown = FormatCircuitNameForDisplay(chain[i]->GetCircuitName());
                // An entry ends right after its name or goes on with a label in brackets.
                // Searching with the preceding ';' and one of these two endings keeps "K1" from
                // hitting "K10".
                for (const std::wstring& end : {std::wstring(L";"), std::wstring(L" (")}) {
                    const std::size_t at = choices.find(L";" + shown + end);
                    if (at != std::wstring::npos) {
                        const std::size_t next = choices.find(L';', at + 1);
                        // The ';' before the entry stays and the one after it goes. In ";K1;K2
                        // (x);" the search for K2 stops at 3 and the next ';' is at 10, so 7
                        // characters from position 4 are erased and ";K1;" remains.
                        choices.erase(at + 1, next == std::wstring::npos ? std::wstring::npos : next - at);
                    }
                }
            }
            // Takes off the ';' put in front above, which let the first entry match the same
            // search as the others.
            choices.erase(0, 1);
        }
    } else {
        // The voltage has to be worked out from the sender's text and the selection together:
        // "isString" asks for 1 even when nothing is selected.
        const std::int32_t voltage = WantedVoltage(selected, senderText);
        const bool askerIsController = selected && selected->GetKindId() == kControllerKind;
        for (const BoxData& box : BoxPages) {
            box.ListOtherComponentsOfKind(m, choices, voltage, selectedId, askerIsController);
        }
    }
    text = choices;
    return 0;
}

std::int32_t CQuorvantelixView::OnListLightPointChoices(std::int32_t mode, std::wstring& text) {
    std::wstring choices;
    if (HasRealSituationPages()) {
        for (SituatieSchemaData& page : SituatieSchemaPages) {
            // Each page receives the caller's text, so the choices are gathered apart; writing
            // them into text here would change what the next page is asked.
            page.ListLightPointChoices(choices, mode == 1, text);
        }
    }
    text = choices;
    return 0;
}

// Mode 0 asks the current plan alone and gives an empty list without one. Other modes ask all
// situation pages, with the size and the sign of mode passed separately: -3 becomes 3 and true.
std::int32_t CQuorvantelixView::OnListPlugAndMachineChoices(std::int32_t mode, std::wstring& text) {
    std::wstring choices;
    if (mode == 0) {
        if (SituatieSchemaData* plan = CurrentPlan()) {
            plan->ListPlugChoices(choices, 0, false, text);
        }
    } else if (HasRealSituationPages()) {
        for (SituatieSchemaData& page : SituatieSchemaPages) {
            page.ListPlugChoices(choices, mode < 0 ? -mode : mode, mode < 0, text);
        }
    }
    text = choices;
    return 0;
}

// Supplies from the boxes come first, then those of the home-automation pages. Mode 1 returns them
// all; other modes keep only those a module is connected to.
void CQuorvantelixView::OnQueryFeedingElements(std::int32_t mode, std::wstring& text) {
    std::wstring choices;
    for (const BoxData& box : BoxPages) {
        box.ListSwitchedSupplies(choices);
    }
    for (const SELVData& page : SELVPages) {
        page.ListSwitchedSupplies(choices);
    }
    if (mode == 1) {
        text = choices;
        return;
    }
    // The switch page offers only what a module refers to as its
    // "Via Knop/Uitgang/Ingang": once for every home-automation page that does.
    std::wstring filtered;
    for (const std::wstring& entry : SplitEntries(choices)) {
        // The label is cut off and the name turned into stored form, because GetConnectedTo() is
        // compared in that form. An entry without " (" is taken whole, since find then gives npos.
        const std::wstring stored = FormatCircuitNameFromDisplay(entry.substr(0, entry.find(L" (")));
        for (const SELVData& page : SELVPages) {
            const auto& modules = page.Modules();
            if (std::any_of(modules.begin(), modules.end(),
                            [&stored](const SELVElement& m) { return m.GetConnectedTo() == stored; })) {
                filtered += entry + L";";
            }
        }
    }
    text = filtered;
}

// On entry text names the supply, on return it holds the devices fed by it. An unknown supply
// gives an empty text.
std::int32_t CQuorvantelixView::OnListFedProtectionDevices(std::int32_t flag, std::wstring& text) {
    CSituatieschemaObject* supply = nullptr;
    // This name is looked up as an accessory on the first situation page instead of through
    // FindElementByName; the empty test protects front().
    if (text == L"Tellerkast") {
        std::int32_t index = -1;
        supply = SituatieSchemaPages.empty()
                     ? nullptr
                     : SituatieSchemaPages.front().FindAccessory(L"Tellerkast", L"Tellerkast", 0, index);
    } else {
        supply = FindElementByName(text, -2);
    }
    // The name must have been read by now, because the same string takes the answer.
    text.clear();
    if (!supply) {
        return 0;
    }
    for (BoxData& box : BoxPages) {
        std::vector<CSituatieschemaObject*> chain;
        for (CProtectObject& device : box.ProtectionDevices()) {
            // The chain itself is not read here. Building it refreshes the device before the box
            // is asked what the supply feeds, so this loop must stay ahead of the query.
            BuildConnectionChain(device, chain, false);
        }
        box.ListDevicesFedBy(flag != 0, supply->GetId(), text);
    }
    // An external element is asked for twice: by its id in the loop above, and here as the
    // component the devices are fed through.
    if (supply->IsExternalElementKind()) {
        ListDevicesFedByExternal(flag, *supply, text);
    }
    return 0;
}

// Builds no chains of its own; OnListFedProtectionDevices has refreshed those of all box devices
// before it calls this.
void CQuorvantelixView::ListDevicesFedByExternal(std::int32_t flag, CSituatieschemaObject& component,
                                                 std::wstring& text) {
    for (const BoxData& box : BoxPages) {
        box.ListDevicesFedThrough(flag != 0, component, text);
    }
}

// ---------------------------------------------------------------------------
// Box and home-automation lists.

std::int32_t CQuorvantelixView::OnListProtectionDeviceChoices(std::int32_t mode, std::wstring& list) {
    auto* selected = dynamic_cast<CSituatieschemaObject*>(GetSelectedElement());
    const std::int32_t excludedId = selected ? selected->GetId() : -1;
    // Each box fills a fresh part that is added behind the caller's list, so whatever the caller
    // passed in stays in front.
    auto append = [&](const BoxData& box, bool upstream, bool timeSwitchTest) {
        std::wstring part;
        box.ListUpstreamDeviceChoices(part, upstream, excludedId, timeSwitchTest);
        list += part;
    };
    // Modes 1 and 2 and all negative modes ask the current box only; without one the list stays as
    // it came. Only mode 1 asks for upstream devices here.
    if (mode == 1 || mode == 2 || mode < 0) {
        if (const BoxData* box = CurrentBox()) {
            append(*box, mode == 1, false);
        }
        return 0;
    }
    for (const BoxData& box : BoxPages) {
        // The other modes go through all boxes: 0 asks for upstream devices with the time switch
        // test, 4 for upstream devices without it, and 3 for neither.
        append(box, mode == 0 || mode == 4, mode == 0);
    }
    return 0;
}

// Kind 0 lists the internal dimmer switches, whatever the selection or the incoming text. Other
// kinds also depend on the wanted voltage and on whether a controller asks.
std::int32_t CQuorvantelixView::OnListBoxSwitchChoices(std::int32_t kind, std::wstring& text) {
    std::wstring choices;
    if (kind == 0) {
        for (const BoxData& box : BoxPages) {
            box.ListInternalDimmerSwitches(choices);
        }
        text = choices;
        return 0;
    }
    auto* selected = dynamic_cast<CSituatieschemaObject*>(GetSelectedElement());
    // text still holds the sender's text here and must be read before the choices replace it.
    const std::int32_t voltage = WantedVoltage(selected, text);
    const bool askerIsController = selected && selected->GetKindId() == kControllerKind;
    for (const BoxData& box : BoxPages) {
        box.ListSwitchesForLinking(kind, choices, voltage, askerIsController);
    }
    text = choices;
    return 0;
}

// mode decides both where to look and what to list: 0 covers plans and boxes, the other modes
// named below cover one of them, and a mode in neither group gives an empty text. The selection's
// chain reference is left out by its id, with -1 when there is none.
std::int32_t CQuorvantelixView::OnListParallelSwitchChoices(std::int32_t mode, std::wstring& text) {
    const CSituatieschemaObject* excluded = SelectedChainReference();
    const std::int32_t excludedId = excluded ? excluded->GetId() : -1;
    const bool onPlans = mode == 0 || mode == 1 || mode == 625 || mode == 627 || mode == 834 || mode == 835;
    const bool inBoxes = mode == 0 || mode == 2 || mode == 641 || mode == 813;
    std::wstring choices;
    std::vector<CSituatieschemaObject*> chain;
    if (onPlans && HasRealSituationPages()) {
        for (SituatieSchemaData& page : SituatieSchemaPages) {
            for (Switch& s : page.Switches()) {
                // Chains are rebuilt for their effect on the switches, not for the vector, so the
                // whole page has to be done before its list is asked for.
                BuildConnectionChain(s, chain, true);
            }
            page.ListSwitchesOfKind(choices, excludedId, mode);
        }
    }
    if (inBoxes) {
        for (BoxData& box : BoxPages) {
            // Mode 2 concerns the contacts of the other components, so their chains are refreshed
            // instead of those of the box's switches.
            if (mode == 2) {
                for (ExternalElement& component : box.OtherComponents()) {
                    BuildConnectionChain(component.GetContact(), chain, true);
                }
            } else {
                for (Switch& s : box.Switches()) {
                    BuildConnectionChain(s, chain, true);
                }
            }
            box.CollectParallelTexts(choices, excludedId, mode);
        }
    }
    text = choices;
    return 0;
}

// One number carries two questions: above 230 it is a module type, otherwise an input voltage. The
// type test must come first, since the voltage branch would take any number.
void CQuorvantelixView::OnQueryModulesOfKind(std::int32_t kind, std::wstring& text) {
    std::wstring choices;
    if (kind > 230) {
        for (const SELVData& page : SELVPages) {
            page.ListModuleChoicesOfType(choices, kind);
        }
        text = choices;
        return;
    }
    // The sign travels as a flag beside the size: -230 asks for 230 with true, 24 asks for 24 with
    // false.
    for (SELVData& page : SELVPages) {
        page.ListInputModuleChoices(choices, kind < 0 ? -kind : kind, kind < 0);
    }
    // Only exactly 230 is narrowed by the selection; -230 and the other voltages keep the full
    // list.
    CSituatieschemaObject* selected = kind == 230 ? SelectedChainReference() : nullptr;
    if (selected) {
        // Only the modules fed from the device that feeds the element.
        std::int32_t feedKind = -1;
        // Feed kind 0 empties the list, kind 1 with a device filters it, and any other outcome
        // leaves it as it is.
        const CProtectObject* device = GetFeedingProtectionDevice(*selected, feedKind);
        if (feedKind == 0) {
            choices.clear();
        } else if (feedKind == 1 && device) {
            std::wstring kept;
            for (const std::wstring& entry : SplitEntries(choices)) {
                // The label in brackets is cut off before the lookup, but the entry is kept with
                // it. A name that finds no element drops its entry.
                const CSituatieschemaObject* module = FindElementByName(entry.substr(0, entry.find(L" (")), 2);
                if (module && module->GetCircuitReferenceText() == device->GetCircuitName()) {
                    kept += entry + L";";
                }
            }
            choices = kept;
        }
    }
    text = choices;
}

// Categories 0 to 2 are answered by the boxes, 3 and 4 by the home-automation pages. Any other
// category leaves the list as the caller passed it; entries are added behind its text.
std::int32_t CQuorvantelixView::OnListDesignComponentChoices(std::int32_t category, std::wstring& list) {
    std::wstring part;
    if (category >= 0 && category <= 2) {
        for (const BoxData& box : BoxPages) {
            box.ListUnplacedComponents(part, category);
            list += part;
        }
    } else if (category == 3 || category == 4) {
        for (const SELVData& page : SELVPages) {
            page.ListModuleChoices(part, category);
            list += part;
        }
    }
    return 0;
}

// The modules' chains are rebuilt page by page before that page adds its texts, and the
// selection's chain reference is left out by id. The incoming text is replaced without being read.
std::int32_t CQuorvantelixView::OnListModuleParallelTexts(std::int32_t flag, std::wstring& text) {
    const CSituatieschemaObject* excluded = SelectedChainReference();
    const std::int32_t excludedId = excluded ? excluded->GetId() : -1;
    std::wstring texts;
    std::vector<CSituatieschemaObject*> chain;
    for (SELVData& page : SELVPages) {
        for (SELVElement& module : page.Modules()) {
            BuildConnectionChain(module, chain, true);
        }
        page.AddParallelTexts(texts, excludedId, flag);
    }
    text = texts;
    return 0;
}

// ---------------------------------------------------------------------------
// Situation-plan symbols and PV strings.

std::int32_t CQuorvantelixView::OnListAccessoryChoices(std::int32_t mode, std::wstring& text) {
    // The same string brings the filter and takes the answer, so it must be copied before it is
    // cleared; otherwise the pages would filter on the growing list.
    const std::wstring filter = text;
    text.clear();
    if (HasRealSituationPages()) {
        for (SituatieSchemaData& page : SituatieSchemaPages) {
            page.ListAccessoryChoices(text, mode == -1, filter);
        }
    }
    return 0;
}

// Uses text as OnListAccessoryChoices does: filter on entry, list on return, and empty when there
// are no real situation pages.
std::int32_t CQuorvantelixView::OnListOmvormerChoices(std::int32_t mode, std::wstring& text) {
    const std::wstring filter = text;
    text.clear();
    if (HasRealSituationPages()) {
        for (SituatieSchemaData& page : SituatieSchemaPages) {
            page.ListOmvormerChoices(text, mode == -1, filter);
        }
    }
    return 0;
}

// Modes other than 0 search all situation pages, the sign passed as a flag beside the size. Mode 0
// ignores the incoming text and answers for the selected outlet.
std::int32_t CQuorvantelixView::OnListMachineChoices(std::int32_t mode, std::wstring& text) {
    const std::wstring filter = text;
    text.clear();
    if (mode != 0) {
        if (HasRealSituationPages()) {
            for (SituatieSchemaData& page : SituatieSchemaPages) {
                page.ListMachineChoices(text, mode < 0 ? -mode : mode, mode < 0, filter);
            }
        }
        return 0;
    }
    // The appliances plugged into the selected outlet, on its page only.
    const auto* outlet = dynamic_cast<const Plug*>(GetSelectedElement());
    SituatieSchemaData* plan = CurrentPlan();
    if (!outlet || !plan) {
        return 0;
    }
    for (const Machine& appliance : plan->Machines()) {
        // Type names are listed once per appliance, so two appliances of one type give the same
        // entry twice.
        if (appliance.IsPluggedInto(outlet)) {
            text += appliance.GetTypeName() + L";";
        }
    }
    return 0;
}

std::int32_t CQuorvantelixView::OnListPvStringChoices(std::int32_t mode, std::wstring& list) {
    // With a current value "inverter*string" only that inverter's strings
    // answer, replacing the text; otherwise the list follows the text.
    std::wstring reference;
    if (list.find(L'*') != std::wstring::npos) {
        // Only the first entry is read, and it is cut at its last '*': "INV*3;X" gives "INV*3" and
        // then "INV". A first entry without a '*' is used whole.
        reference = list.substr(0, list.find(L';'));
        const std::size_t lastStar = reference.rfind(L'*');
        reference = lastStar == std::wstring::npos ? reference : reference.substr(0, lastStar);
        list.clear();
    }
    // Leaves after the text was cleared for a reference, so that case ends empty, while a text
    // without '*' comes back unchanged.
    if (!HasRealSituationPages()) {
        return 0;
    }
    std::wstring panels;
    for (SituatieSchemaData& page : SituatieSchemaPages) {
        page.ListSolarPanelChoices(panels, mode == -1);
    }
    // The strings no panel is on yet follow the panels' entries.
    for (SituatieSchemaData& page : SituatieSchemaPages) {
        for (const Omvormer& inverter : page.Inverters()) {
            const std::wstring shown = FormatCircuitNamesForDisplay(inverter.GetCircuitName());
            // Strings are numbered from 1, so an inverter with a count of 0 adds nothing.
            for (std::int32_t n = 1; n <= inverter.GetStringCount(); ++n) {
                const std::wstring name = shown + L"." + std::to_wstring(n);
                // The first test covers an entry at the very start, which has no ';' before it.
                // The closing ';' in both tests keeps "INV.1" from being taken for present because
                // of "INV.10".
                if (panels.compare(0, name.size() + 1, name + L";") != 0 &&
                    panels.find(L";" + name + L";") == std::wstring::npos) {
                    panels += name + L";";
                }
            }
        }
    }
    std::wstring result;
    for (const std::wstring& entry : SplitEntries(panels)) {
        // The last dot is the one before the string number, so an inverter name may hold dots
        // itself: "A.B.2" belongs to "A.B". An entry without a dot has no inverter name and is
        // skipped when a reference is set.
        const std::size_t dot = entry.rfind(L'.');
        const std::wstring inverterName = dot == std::wstring::npos ? std::wstring() : entry.substr(0, dot);
        if (!reference.empty() && inverterName != reference) {
            continue;
        }
        std::wstring label;
        // The lookup needs the stored form of the name, while the reference above is compared in
        // displayed form. The cast leaves null if the name belongs to another kind of element, and
        // the entry then gets no label.
        const auto* inverter =
            dynamic_cast<const Omvormer*>(FindElementByName(FormatCircuitNamesFromDisplay(inverterName), 0, false, -1));
        if (inverter && dot != std::wstring::npos) {
            label =
                inverter->GetStringLabel(static_cast<std::int32_t>(std::wcstol(entry.c_str() + dot + 1, nullptr, 10)));
        }
        // With the label "Dak" the entry "INV.2" becomes "INV.2 (Dak);", and without a label
        // "INV.2;".
        result += label.empty() ? entry + L";" : entry + L" (" + label + L");";
    }
    // Adding instead of assigning serves both cases: the text was cleared earlier if it held a
    // reference, and otherwise stays in front.
    list += result;
    return 0;
}

// ---------------------------------------------------------------------------
// kWh meters and transformers: every situation page, the accessory holding
// page included, since that is where unplaced ones wait.

void CQuorvantelixView::OnQueryKwhMeters(std::int32_t mode, std::wstring& text) {
    CSituatieschemaObject* selected = nullptr;
    std::vector<CSituatieschemaObject*> chain;
    // Mode 1 never looks at the selection. Other modes build its chain, but only mode 0 goes on to
    // read the meters from it.
    if (mode != 1) {
        selected = dynamic_cast<CSituatieschemaObject*>(GetSelectedElement());
        if (selected) {
            BuildConnectionChain(*selected, chain, false);
        }
    }
    std::wstring list;
    for (SituatieSchemaData& page : SituatieSchemaPages) {
        page.ListKwhMeters(list);
    }
    if (mode != 0 || !selected) {
        text = list;
        return;
    }
    std::wstring own;
    // Position 0 is the selection itself, so a selected meter is not listed as its own link.
    for (std::size_t i = 1; i < chain.size(); ++i) {
        const auto* meter = dynamic_cast<const Accessory*>(chain[i]);
        if (meter && meter->GetTypeName() == L"kWh Teller") {
            // Each link ends in ';' because LinkChoiceText counts these: one meter "M1_A;" is
            // shown by name, two give "Meerdere".
            own += meter->GetLabel() + L"_" + meter->GetLinkedName() + L";";
        }
    }
    text = LinkChoiceText(own, list);
}

// Mode 1 lists from the first situation page only, without a reference. Mode 0 lists all pages by
// the selection's circuit reference and puts the current links in front; any other mode takes the
// reference from text and returns the plain list.
void CQuorvantelixView::OnQueryTransformers(std::int32_t mode, std::wstring& text) {
    std::wstring list;
    if (mode == 1) {
        if (!SituatieSchemaPages.empty()) {
            SituatieSchemaPages.front().ListTransformers(list, L"", true);
        }
        text = list;
        return;
    }
    // The selection is left null outside mode 0, which is what makes those modes leave with the
    // plain list further down.
    CSituatieschemaObject* selected = mode == 0 ? dynamic_cast<CSituatieschemaObject*>(GetSelectedElement()) : nullptr;
    const std::wstring reference = mode == 0 ? (selected ? selected->GetCircuitReferenceText() : std::wstring()) : text;
    for (SituatieSchemaData& page : SituatieSchemaPages) {
        page.ListTransformers(list, reference, false);
    }
    if (!selected) {
        text = list;
        return;
    }
    std::vector<CSituatieschemaObject*> chain;
    BuildConnectionChain(*selected, chain, false);
    std::wstring own;
    // Transformers are recognised by kind, not by type name as the meters are, and the selection
    // at position 0 is again passed over.
    for (std::size_t i = 1; i < chain.size(); ++i) {
        const auto* transformer = dynamic_cast<const Accessory*>(chain[i]);
        if (transformer && transformer->GetKindId() == kTransformerKind) {
            own += transformer->GetLabel() + L"_" + transformer->GetOption() + L";";
        }
    }
    text = LinkChoiceText(own, list);
}
