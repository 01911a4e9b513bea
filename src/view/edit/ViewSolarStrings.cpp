// Edits whose effect reaches beyond the element touched: a solar panel moved
// to another PV string of its inverter, and a switch whose kind changed
// taking its proper group or series place in the chains it belongs to.

#include "common/CurrentPageIndices.h"
#include "model/Accessory.h"
#include "model/ExternalElement.h"
#include "model/LightPoint.h"
#include "model/Machine.h"
#include "model/Omvormer.h"
#include "model/Plug.h"
#include "model/SELVElement.h"
#include "model/SolarPanel.h"
#include "model/Switch.h"
#include "platform/Text.h"
#include "project/UserNotices.h"
#include "view/view/CQuorvantelixView.h"

#include <iterator>

namespace {

// Both coordinates must be -1 for a panel to count as unplaced; a corner at (-1, 40) is a placed
// one.
bool IsPlaced(const SolarPanel& panel) {
    const platform::Point corner = panel.GetCorner(0);
    return !(corner.x == -1 && corner.y == -1);
}

} // namespace

// An empty string number takes the panel off its string. Otherwise one walk over the plans gathers
// what the later steps need: how many panels the old string has, how many placed ones the new
// string has, and what switches it.
void CQuorvantelixView::MoveSolarPanelToString(SolarPanel& panelIn, const std::wstring& stringNumber) {
    SolarPanel* panel = &panelIn;
    const std::int32_t panelId = panel->GetId();
    const std::wstring inverterName = panel->GetCircuitName();
    const std::wstring oldString = panel->GetPvString();
    SituatieSchemaData* home = nullptr;
    // The plan is found by the panel's address. It is needed later to fetch the panel again by id
    // once a list has changed.
    for (SituatieSchemaData& plan : SituatieSchemaPages) {
        for (const SolarPanel& candidate : plan.SolarPanels()) {
            home = &candidate == panel ? &plan : home;
        }
    }
    auto* inverter = dynamic_cast<Omvormer*>(FindElementByName(inverterName, 0, false, 0, false, -1));
    // Past this check the inverter can be null only when the string number is empty, and the later
    // uses of it rely on that.
    if (!stringNumber.empty() && !inverter) {
        // No inverter carries the panel's designation: there is no string to join.
        return;
    }
    // A count of -1 switches counting off for a panel that has no string. Otherwise the count
    // includes the panel itself, so 1 means it is the last of its string.
    std::int32_t count = oldString.empty() ? -1 : 0;
    std::int32_t placed = 0;
    std::wstring switchedBy;
    for (SituatieSchemaData& plan : SituatieSchemaPages) {
        // The position is the list index DeleteSymbol needs. It does not advance after a deletion:
        // when index 4 goes, the next panel takes index 4.
        std::int32_t position = 0;
        for (auto it = plan.SolarPanels().begin(); it != plan.SolarPanels().end();) {
            SolarPanel& other = *it;
            // The iterator moves on before the panel is handled, because a deletion would leave it
            // pointing at a removed element.
            ++it;
            if (count != -1 && other.GetCircuitName() == inverterName && other.GetPvString() == oldString) {
                ++count;
            }
            if (!stringNumber.empty() && other.GetCircuitName() == inverterName &&
                other.GetPvString() == stringNumber) {
                // The link is read before an unplaced panel is deleted, so it survives and passes
                // to the panel that joins the string.
                switchedBy = other.GetSwitchedBy();
                if (!IsPlaced(other) && &other != panel) {
                    plan.DeleteSymbol(other, position);
                    // A deletion in the panel's own plan makes the old pointer unreliable, so the
                    // panel is looked up again by its id.
                    if (&plan == home) {
                        panel = dynamic_cast<SolarPanel*>(plan.GetElementById(panelId));
                    }
                    continue;
                }
                ++placed;
            }
            ++position;
        }
    }
    if (!panel) {
        return;
    }
    // A string meant for 8 panels with 8 already placed refuses the move with a notice, and the
    // panel keeps its old string; with 7 the move goes on. Detaching skips this test.
    if (!stringNumber.empty() &&
        platform::Atol(inverter->GetStringPanelCount(platform::Atol(stringNumber))) == placed) {
        ShowNotice(L"CQuorvantelixView", 16, false, L"");
        return;
    }
    // The last panel of a string would take the string's switching link with it, so an unplaced
    // copy stays behind to carry it. A chain of two has no link to keep: LinkSwitchAndSettle
    // deletes an unplaced panel with such a chain.
    if (count == 1 && panel->GetConnectionChain().size() > 2) {
        if (SituatieSchemaData* current = CurrentPlan()) {
            SolarPanel copy;
            copy.CopyFrom(*panel);
            // The corners are cleared after the copying, which is what makes the copy count as
            // unplaced.
            copy.ClearCorners();
            current->AddSymbol(copy, false);
            if (home) {
                panel = dynamic_cast<SolarPanel*>(home->GetElementById(panelId));
            }
            if (!panel) {
                return;
            }
        }
    }
    panel->SetInverter(inverterName, stringNumber);
    // A link found on the new string's panels wins. Without one, a detached panel gets none, and a
    // panel joining a string gets the inverter's own prefix.
    if (!switchedBy.empty()) {
        panel->SetSwitchedBy(switchedBy, false);
    } else if (stringNumber.empty()) {
        panel->SetSwitchedBy(L"", false);
    } else {
        panel->SetSwitchedBy(inverter->GetIdPrefix(), false);
    }
}

// The elements are tried one by one until a chain turns out to hold the switch. That ends the
// whole search, even if nothing had to move, so the order of the lists decides which chain is
// treated.
void CQuorvantelixView::RegroupAfterSwitchKindChange(Switch& changed) {
    for (BoxData& box : BoxPages) {
        for (ExternalElement& component : box.OtherComponents()) {
            if (RegroupSwitchInChain(component, changed)) {
                return;
            }
        }
        for (CProtectObject& device : box.ProtectionDevices()) {
            if (RegroupSwitchInChain(device, changed)) {
                return;
            }
        }
    }
    for (SELVData& page : SELVPages) {
        for (SELVElement& module : page.Modules()) {
            if (module.GetKindId() == 656 && RegroupSwitchInChain(module, changed)) {
                return;
            }
        }
    }
    // The filter is tested first, so no chain is built for an element it rejects. The result tells
    // whether the search is over.
    auto first = [&](auto& list, auto keep) {
        for (auto& element : list) {
            if (keep(element) && RegroupSwitchInChain(element, changed)) {
                return true;
            }
        }
        return false;
    };
    auto all = [](const auto&) { return true; };
    for (SituatieSchemaData& plan : SituatieSchemaPages) {
        const auto accessories = [](const Accessory& accessory) {
            const std::int32_t kind = accessory.GetKindId();
            return kind != 796 && kind != 534 && kind != 845;
        };
        if (first(plan.Plugs(), all) || first(plan.LightPoints(), all) || first(plan.Machines(), all) ||
            first(plan.Accessories(), accessories) || first(plan.Switches(), all) || first(plan.SolarPanels(), all)) {
            return;
        }
    }
}

// False means only that the switch is not in this element's chain and the caller should go on;
// true means it was found, whether it moved or not.
bool CQuorvantelixView::RegroupSwitchInChain(CSituatieschemaObject& element, CSituatieschemaObject& changed) {
    std::vector<CSituatieschemaObject*> chain;
    BuildConnectionChain(element, chain, false);
    std::int32_t position = -1;
    for (std::size_t i = 0; i < chain.size() && position == -1; ++i) {
        position = chain[i]->GetId() == changed.GetId() ? static_cast<std::int32_t>(i) : -1;
    }
    if (position == -1) {
        return false;
    }
    // A switch that already stands in a switch group keeps its place.
    if (IsInSwitchGroup(chain, changed.GetIdPrefix())) {
        return true;
    }
    const std::wstring& typeName = changed.GetTypeName();
    if (typeName == L"Drukknop" || typeName.find(L"Rolluik") != std::wstring::npos) {
        // These controls work side by side, so the switch is put parallel to another of the same
        // type in the chain. It is detached from its old links first; without such a twin it stays
        // where it is.
        const std::int32_t same = FindSameControlInChain(chain, typeName, changed.GetId());
        if (same != -1) {
            CSituatieschemaObject& twin = *chain[same];
            Connections().DetachFromAllSwitchedBy(changed, true);
            AddSwitchInParallel(twin, changed);
        }
        return true;
    }
    auto* manual = dynamic_cast<Switch*>(&changed);
    if (!changed.IsManualSwitchKind() || !manual || !(manual->IsTwoWayKind() || manual->IsCrossKind())) {
        return true;
    }
    // The target goes in as a mark for the kind, -1 for two-way and -2 for cross, and is read
    // afterwards as a place in the chain.
    std::int32_t target = manual->IsTwoWayKind() ? -1 : -2;
    FindSeriesPositionForSwitch(chain, target, changed.GetId());
    // Taking the switch out moves the places behind it forward by one. From place 2 to target 5
    // the wanted place is 4; from 5 to target 2 it stays 2.
    const std::int32_t wanted = position < target ? target - 1 : target;
    // No place above the element (a chain of the element and the switch alone): nothing moves.
    if (wanted < 1) {
        return true;
    }
    // Each step moves the switch one place along the element's series chain.
    for (std::int32_t guard = 0; position != wanted && guard < static_cast<std::int32_t>(chain.size()); ++guard) {
        if (wanted < position) {
            Connections().ApplySeriesOrder(1, element, changed);
            --position;
        } else {
            Connections().ApplySeriesOrder(-1, element, changed);
            ++position;
        }
    }
    return true;
}
