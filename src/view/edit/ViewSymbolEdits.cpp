// The attribute pane's edits of the attributes every placed symbol shares
// (control flags, maker data, label, junction path, what switches it, its
// meter or transformer), and of what a switch switches.

#include "view/view/CQuorvantelixView.h"

#include "common/CurrentPageIndices.h"
#include "model/Accessory.h"
#include "model/ExternalElement.h"
#include "model/Omvormer.h"
#include "model/SELVElement.h"
#include "model/Switch.h"
#include "model/UndoManager.h"
#include "pages/PageLists.h"

namespace {

constexpr wchar_t kTypeMarker[] = L" TheType:";

// An unplaced panel only carries a switching link.
bool IsUnplacedPanel(const CSituatieschemaObject& element) {
    const auto* panel = dynamic_cast<const SolarPanel*>(&element);
    return panel && panel->GetCorner(0) == platform::Point{-1, -1};
}

// The first symbol of one kind with the designation, over the plans in page order.
template <typename Symbol>
CSituatieschemaObject* FirstNamed(std::list<SituatieSchemaData>& plans,
                                  std::list<Symbol>& (SituatieSchemaData::*listOf)(), const std::wstring& name) {
    for (SituatieSchemaData& plan : plans) {
        for (Symbol& symbol : (plan.*listOf)()) {
            if (!name.empty() && symbol.GetCircuitName() == name) {
                return &symbol;
            }
        }
    }
    return nullptr;
}

// The symbol that a category of a switch's "Schakelt" group names. A category
// of one kind of symbol is searched in that kind only: a socket outlet, the
// switches and the light points of a circuit carry one designation, and a
// search over every list would hand out the outlet for a light point.
// ownKind tells whether the category has a kind of its own.
CSituatieschemaObject* FindOfCategory(std::list<SituatieSchemaData>& plans, const std::wstring& category,
                                      const std::wstring& name, bool& ownKind) {
    ownKind = true;
    if (category == L"Verlichtingspunten") {
        return FirstNamed(plans, &SituatieSchemaData::LightPoints, name);
    }
    if (category == L"Contactdozen") {
        return FirstNamed(plans, &SituatieSchemaData::Plugs, name);
    }
    if (category == L"Overige") {
        return FirstNamed(plans, &SituatieSchemaData::Accessories, name);
    }
    if (category == L"PV") {
        // A name without a PV string is an inverter's.
        return FirstNamed(plans, &SituatieSchemaData::Inverters, name);
    }
    ownKind = false;
    return nullptr;
}

// A controller or an internal dimmer control becomes the switched element's
// link itself; any other switching element joins the switched element's chain.
bool DrivesWhatItSwitches(const CSituatieschemaObject& switching) {
    return switching.GetKindId() == 537 || switching.GetKindId() == 813;
}

} // namespace

std::int32_t CQuorvantelixView::OnEditSupplyChain(std::int32_t code, const std::wstring& text) {
    return OnSetSymbolAttribute(code, text);
}

std::int32_t CQuorvantelixView::OnSetSymbolAttribute(std::int32_t code, const std::wstring& text) {
    auto* symbol = dynamic_cast<CSituatieschemaObject*>(GetSelectedElement());
    if (!symbol) {
        return 0;
    }
    std::int32_t result = 1;
    bool sync = false;
    const bool notifyMaker = symbol->IsSELVModuleKind() || symbol->IsSwitchKind();
    switch (code) {
    case 0:
    case -3: {
        std::wstring link = text;
        std::int32_t count = 0;
        if (!Connections().CreateMeterOrTransformerFromLink(link, code == 0, count)) {
            return 0;
        }
        result = count;
        break;
    }
    case -4:
        SetSymbolSwitchedBy(*symbol, text);
        break;
    case -5:
        symbol->SetLocalButtonControl(!symbol->HasLocalButtonControl(), true, symbol->IsSwitchKind());
        sync = true;
        break;
    case -6:
        symbol->SetWirelessControl(!symbol->HasWirelessControl(), true, symbol->IsSwitchKind());
        sync = true;
        break;
    case -7:
        symbol->SetProgrammedControl(!symbol->HasProgrammedControl(), true, symbol->IsSwitchKind());
        sync = true;
        break;
    case -8:
        symbol->SetDetectionControl(!symbol->HasDetectionControl(), true, symbol->IsSwitchKind());
        sync = true;
        break;
    case -9:
        symbol->SetButtonExtensionControl(!symbol->HasButtonExtensionControl(), true, symbol->IsSwitchKind());
        sync = true;
        break;
    case -10:
        symbol->SetLabel(text, symbol->NeedsSwitchRefresh());
        sync = true;
        break;
    case -11: {
        // A label that names no junction box leaves an empty path.
        std::wstring path;
        if (const Accessory* junctionBox = text.empty() ? nullptr : FindJunctionBoxByLabel(text)) {
            path = junctionBox->GetIdPrefix();
        }
        symbol->SetJunctionPath(path);
        break;
    }
    case -12:
        symbol->SetSerialNumber(text);
        break;
    case -13:
        symbol->SetManufacturer(text, notifyMaker);
        sync = true;
        break;
    case -14:
        symbol->SetModel(text, notifyMaker);
        sync = true;
        break;
    default: {
        std::int32_t count = 0;
        if (Connections().LinkMeterOrTransformer(*symbol, text, code, count) == -1) {
            return 0;
        }
        result = count;
        break;
    }
    }
    if (sync) {
        SyncPanesWithSelection();
    }
    FinishEdit(3, false);
    return result;
}

void CQuorvantelixView::SetSymbolSwitchedBy(CSituatieschemaObject& symbol, const std::wstring& text) {
    CSituatieschemaObject* target = &symbol;
    std::wstring rest = text;
    const std::size_t firstField = rest.find(L';');
    if (firstField != std::wstring::npos) {
        // A PV string of the selected inverter: its panels carry the link.
        rest.erase(0, firstField + 1);
        const std::size_t numberEnd = rest.find(L';');
        const std::wstring number = rest.substr(0, numberEnd);
        rest.erase(0, numberEnd == std::wstring::npos ? rest.size() : numberEnd + 1);
        CSituatieschemaObject* panel = nullptr;
        for (SituatieSchemaData& plan : SituatieSchemaPages) {
            for (SolarPanel& candidate : plan.SolarPanels()) {
                if (!panel && candidate.GetCircuitName() == symbol.GetCircuitName() &&
                    candidate.GetPvString() == number) {
                    panel = &candidate;
                }
            }
        }
        SituatieSchemaData* plan = CurrentPlan();
        if (!panel && plan) {
            const std::int32_t index = plan->AddSolarPanel(symbol.GetCircuitName(), symbol.GetIdPrefix(), number,
                                                           CurrentPageIndices[kCurrentSituationPlan]);
            panel = ElementAt(plan->SolarPanels(), index);
        }
        if (!panel) {
            return;
        }
        target = panel;
    }
    const std::size_t marker = rest.find(kTypeMarker);
    const std::wstring name = rest.substr(0, marker);
    const std::wstring type =
        marker == std::wstring::npos ? std::wstring() : rest.substr(marker + std::size(kTypeMarker) - 1);
    ReplaceChainMembersOfType(*target, type);
    CSituatieschemaObject* source = name.empty() ? nullptr : FindElementByName(name, -2);
    if (auto* component = dynamic_cast<ExternalElement*>(source)) {
        source = &component->GetContact();
    }
    LinkSwitchAndSettle(source, target);
    SyncPanesWithSelection();
}

void CQuorvantelixView::LinkSwitchAndSettle(CSituatieschemaObject* switching, CSituatieschemaObject* switched) {
    if (!switched) {
        return;
    }
    if (switching) {
        // The pair in the order the plan's Ctrl-drag link passes it: the
        // switched element's chain takes the switch in, or lets go of it
        // when it lies there already. A controller goes first, as its link
        // replaces the switched element's (a second one takes it off).
        // Only the switching element's kind decides: the pane offers a
        // controller as what a switch switches only while that switch
        // switches nothing, so the controller's link detaches nothing.
        if (DrivesWhatItSwitches(*switching)) {
            Connections().LinkSwitchToElement(*switching, *switched);
        } else {
            Connections().LinkSwitchToElement(*switched, *switching);
        }
        std::vector<CSituatieschemaObject*> switchingChain;
        BuildConnectionChain(*switching, switchingChain, true);
    }
    std::vector<CSituatieschemaObject*> chain;
    BuildConnectionChain(*switched, chain, true);
    if (IsUnplacedPanel(*switched) && chain.size() == 2) {
        if (SituatieSchemaData* plan = ElementAt(SituatieSchemaPages, switched->GetPageIndex())) {
            const std::int32_t index = plan->FindSolarPanelById(switched->GetId());
            if (index >= 0) {
                plan->DeleteSymbol(*switched, index);
            }
        }
    }
}

void CQuorvantelixView::OnLinkSwitchToElement(std::int32_t switchId, CSituatieschemaObject& element) {
    std::vector<CSituatieschemaObject*> chain;
    BuildConnectionChain(element, chain, false);
    CSituatieschemaObject* source = nullptr;
    for (CSituatieschemaObject* member : chain) {
        source = !source && member->GetId() == switchId ? member : source;
    }
    LinkSwitchAndSettle(source, &element);
    // Committed like every edit: the project counts as changed.
    FinishEdit(3, true);
}

std::int32_t CQuorvantelixView::OnSetSwitchedElement(std::int32_t code, const std::wstring& text) {
    if (code != -1) {
        return 0;
    }
    CSituatieschemaObject* source = SelectedChainReference();
    const std::size_t split = text.find(L';');
    const std::wstring group = text.substr(0, split);
    const std::wstring name = split == std::wstring::npos ? std::wstring() : text.substr(split + 1);
    CSituatieschemaObject* element = nullptr;
    if (group == L"Overige Componenten" || group == L"Beveiligingscomponenten") {
        element = FindElementByName(name, 1);
    } else if (group == L"Inputmodule") {
        element = FindElementByName(name, 2);
    } else if (group == L"Toestellen") {
        const std::int32_t ownerId = source ? source->GetId() : 0;
        element = FindElementByName(name.substr(0, name.find(L';')), 0, true, -1, true,
                                    text.find(L";Ja") != std::wstring::npos ? ownerId : -ownerId);
    } else if (group == L"PV" && name.find(L'.') != std::wstring::npos) {
        element = FindElementByName(name, -2);
        const std::size_t dot = name.find(L'.');
        auto* inverter = dynamic_cast<Omvormer*>(FindElementByName(name.substr(0, dot), 0));
        SituatieSchemaData* plan = inverter ? ElementAt(SituatieSchemaPages, inverter->GetPageIndex()) : nullptr;
        if (!element && plan) {
            const std::int32_t index = plan->AddSolarPanel(inverter->GetCircuitName(), inverter->GetIdPrefix(),
                                                           name.substr(dot + 1), inverter->GetPageIndex());
            element = ElementAt(plan->SolarPanels(), index);
        }
    } else if (group == L"Dimmer Int. Stuurkring") {
        for (BoxData& box : BoxPages) {
            const std::wstring prefix = box.GetName() + L":";
            if (!element && name.compare(0, prefix.size(), prefix) == 0) {
                element = box.FindComponentByDesignation(name.substr(prefix.size()));
            }
        }
    } else {
        bool ownKind = false;
        element = FindOfCategory(SituatieSchemaPages, group, name, ownKind);
        if (!element && !ownKind) {
            element = FindElementByName(name, -2);
        }
        // A text that names nothing by its name part is looked up whole.
        if (!element) {
            element = FindElementByName(text, -2);
        }
    }
    if (source && element) {
        LinkSwitchAndSettle(source, element);
    }
    // Committed like every edit: the project counts as changed.
    FinishEdit(3, true);
    return 0;
}
