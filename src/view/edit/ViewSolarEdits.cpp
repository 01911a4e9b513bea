// The attribute pane's edits of the selected inverter with its PV strings,
// and of the selected solar panels.

#include "view/view/CQuorvantelixView.h"

#include "common/CurrentPageIndices.h"
#include "favourites/Favorites.h"
#include "model/Omvormer.h"
#include "model/PvStringRecord.h"
#include "model/UndoManager.h"
#include "platform/Text.h"

#include <algorithm>
#include <iterator>

namespace {

// The codes whose text is "inverter id;string number;value".
bool IsStringCode(std::int32_t code) {
    // A code missing from this list reaches the handler with its text unsplit and n at 0, so a new
    // code for one string has to be added here as well as to the handler's switch.
    switch (code) {
    case 4:
    case 7:
    case 8:
    case 9:
    case 10:
    case 11:
    case 13:
    case 14:
    case 15:
    case 18:
    case 19:
    case 21:
    case 22:
        return true;
    default:
        return false;
    }
}

// A first corner of (-1, -1) marks a panel that is not drawn on a plan.
bool IsPlaced(const SolarPanel& panel) {
    return panel.GetCorner(0) != platform::Point{-1, -1};
}

} // namespace

// The panel may be deleted here, so a caller must not use the reference afterwards unless it knows
// the panel is placed. A placed panel stays on its plan and only loses its inverter and string.
void CQuorvantelixView::TakePanelOffString(SolarPanel& panel, SituatieSchemaData& plan) {
    if (!IsPlaced(panel)) {
        // The links are cut while the panel still exists, and its index is looked up only after
        // that, just before the deletion that needs it.
        Connections().DisconnectElement(panel);
        const std::int32_t index = plan.FindSolarPanelById(panel.GetId());
        if (index >= 0) {
            plan.DeleteSymbol(panel, index);
        }
        return;
    }
    // An empty string number makes the move a detachment. It goes first because it finds the
    // panel's old string by the inverter's designation, which the next line clears.
    MoveSolarPanelToString(panel, L"");
    panel.SetInverter(L"", L"");
}

std::int32_t CQuorvantelixView::OnSetInverterAttribute(std::int32_t code, std::wstring& text) {
    auto* inverter = dynamic_cast<Omvormer*>(GetSelectedElement());
    std::wstring value = text;
    std::int32_t n = 0;
    if (IsStringCode(code)) {
        const std::size_t first = value.find(L';');
        const std::size_t second = first == std::wstring::npos ? first : value.find(L';', first + 1);
        if (!inverter) {
            // The text "57;2;410" gives inverter 57, string 2 and value "410". The id counts only
            // when the selected element is no inverter; a selected one is used whatever id the
            // text holds.
            const std::int32_t id = platform::Atol(value);
            for (SituatieSchemaData& plan : SituatieSchemaPages) {
                inverter = inverter ? inverter : dynamic_cast<Omvormer*>(plan.GetElementById(id));
            }
        }
        // Without a first semicolon the string number is 0, and without a second one the value is
        // empty.
        n = first == std::wstring::npos ? 0 : platform::Atol(std::wstring_view(value).substr(first + 1));
        value = second == std::wstring::npos ? std::wstring() : value.substr(second + 1);
    }
    if (!inverter) {
        return 0;
    }
    // Panels refer to their inverter by this designation, so it is what the cases below compare to
    // find the panels that belong to it.
    const std::wstring designation = inverter->GetCircuitName();
    bool sync = true;
    switch (code) {
    // This code toggles and ignores the text, while code 8 stores the earthing it is given. Both
    // empty the earthing section and cable type, so neither outlives a change of earthing.
    case 0:
        inverter->SetEarthed(!inverter->IsEarthed());
        inverter->SetEarthingSection(L"");
        inverter->SetEarthingCableType(L"");
        break;
    case 1: {
        // Panels leave their strings before the strings themselves go. Lowering four strings to
        // two takes off the panels of strings 3 and 4, then removes two records; raising two to
        // four only adds two blank records.
        const std::int32_t count = platform::Atol(value);
        // Detaching the last placed panel of a string leaves an unplaced one
        // to carry the string's switching link; the string goes, so a further
        // pass takes that one too. Each pass only deletes or detaches.
        bool again = true;
        // Usually the first pass detaches the placed panels, the second deletes an unplaced one
        // left behind, and the third finds nothing.
        for (std::int32_t pass = 0; again && pass < 3; ++pass) {
            again = false;
            for (SituatieSchemaData& plan : SituatieSchemaPages) {
                // Ids are collected first because taking a panel off can delete it from the list
                // being walked. Each index is looked up afresh, as an earlier deletion shifts the
                // later ones.
                std::vector<std::int32_t> ids;
                for (const SolarPanel& panel : plan.SolarPanels()) {
                    if (platform::Atol(panel.GetPvString()) > count && panel.GetCircuitName() == designation) {
                        ids.push_back(panel.GetId());
                    }
                }
                again = again || !ids.empty();
                for (std::int32_t id : ids) {
                    const std::int32_t index = plan.FindSolarPanelById(id);
                    if (index >= 0) {
                        TakePanelOffString(*std::next(plan.SolarPanels().begin(), index), plan);
                    }
                }
            }
        }
        // The lower bound of 0 ends the loop for a negative count, which an empty inverter would
        // otherwise never get down to.
        while (inverter->GetStringCount() > std::max<std::int32_t>(count, 0)) {
            inverter->RemoveLastString();
        }
        while (inverter->GetStringCount() < count) {
            inverter->AddString(PvStringRecord{});
        }
        DrawMode = 3;
        RepaintNow();
        break;
    }
    case 4: {
        const std::int32_t count = platform::Atol(value);
        const std::wstring number = std::to_wstring(n);
        // The count runs on over all the plans, so the first panels in page order stay. With a
        // limit of 3 and five placed panels, the fourth and fifth come off.
        std::int32_t running = 0;
        for (SituatieSchemaData& plan : SituatieSchemaPages) {
            for (SolarPanel& panel : plan.SolarPanels()) {
                // The increment stands last so that only placed panels of this very string are
                // counted; an unplaced one takes up no room.
                if (IsPlaced(panel) && panel.GetCircuitName() == designation && panel.GetPvString() == number &&
                    ++running > count) {
                    // Only placed panels get here, so nothing is deleted from the list during the
                    // walk and no ids need collecting.
                    TakePanelOffString(panel, plan);
                }
            }
        }
        // The number is kept as text; MoveSolarPanelToString reads it back as the string's
        // capacity.
        inverter->SetStringPanelCount(value, n);
        DrawMode = 3;
        RepaintNow();
        break;
    }
    case 5:
        inverter->SetPeakPower(value);
        sync = false;
        break;
    case 6:
        break;
    case 7:
        inverter->SetStringPanelPower(value, n);
        sync = false;
        break;
    case 8:
        inverter->SetStringEarthed(value, n);
        inverter->SetStringEarthingSection(L"", n);
        inverter->SetStringEarthingCableType(L"", n);
        break;
    case 9:
        inverter->SetStringLabel(value, n);
        sync = false;
        break;
    case 10:
        inverter->SetStringManufacturer(value, n);
        sync = false;
        break;
    case 11:
        inverter->SetStringModel(value, n);
        sync = false;
        break;
    case 12:
        inverter->SetEarthingSection(value);
        sync = false;
        break;
    case 13:
        inverter->SetStringCableType(value, n);
        sync = false;
        break;
    case 14:
        inverter->SetStringCableSection(value, n);
        sync = false;
        break;
    case 15:
        inverter->SetStringDistance(value, n);
        sync = false;
        break;
    case 17:
        inverter->SetEarthingCableType(value);
        sync = false;
        break;
    case 18:
        inverter->SetStringEarthingSection(value, n);
        sync = false;
        break;
    case 19:
        inverter->SetStringEarthingCableType(value, n);
        sync = false;
        break;
    case 20:
        inverter->SetInverterType(value, true);
        RedrawWithMode(3);
        sync = false;
        break;
    // The value is the number of the string to copy from: "57;3;1" copies string 1 onto string 3.
    // The panel count is not copied, so string 3 keeps its own.
    case 21: {
        const std::int32_t m = platform::Atol(value);
        inverter->SetStringPanelPower(inverter->GetStringPanelPower(m), n);
        inverter->SetStringEarthed(inverter->GetStringEarthed(m), n);
        inverter->SetStringLabel(inverter->GetStringLabel(m), n);
        inverter->SetStringManufacturer(inverter->GetStringManufacturer(m), n);
        inverter->SetStringModel(inverter->GetStringModel(m), n);
        inverter->SetStringCableType(inverter->GetStringCableType(m), n);
        inverter->SetStringCableSection(inverter->GetStringCableSection(m), n);
        inverter->SetStringDistance(inverter->GetStringDistance(m), n);
        inverter->SetStringEarthingSection(inverter->GetStringEarthingSection(m), n);
        inverter->SetStringEarthingCableType(inverter->GetStringEarthingCableType(m), n);
        break;
    }
    case 22: {
        // A name no favourite has any more gives the empty record.
        PvStringRecord favourite{L"", L"", L"", L"", L"", L"", L"", L"", L"", L"", L""};
        // The label, distance and panel count are not taken from the favourite, so the string
        // keeps them. With an empty record the eight attributes below are cleared.
        Favorites().GetPvStringFavorite(favourite, value);
        inverter->SetStringPanelPower(favourite.panelPower, n);
        inverter->SetStringEarthed(favourite.earthed, n);
        inverter->SetStringManufacturer(favourite.manufacturer, n);
        inverter->SetStringModel(favourite.model, n);
        inverter->SetStringCableType(favourite.cableType, n);
        inverter->SetStringCableSection(favourite.cableSection, n);
        inverter->SetStringEarthingSection(favourite.earthingSection, n);
        inverter->SetStringEarthingCableType(favourite.earthingCableType, n);
        break;
    }
    // Managing favourites leaves the inverter as it is, so this case returns before the undo
    // commit and the unsaved mark.
    case 23:
        Favorites().ManagePvStringFavorites();
        SyncPanesWithSelection();
        return 1;
    default:
        sync = false;
        break;
    }
    if (sync) {
        SyncPanesWithSelection();
    }
    UndoManager::Instance()->Commit(true);
    ProjectSaved = false;
    return 1;
}

std::int32_t CQuorvantelixView::OnSetSolarPanelAttribute(std::int32_t code, std::wstring& text) {
    if (MultiSelection.empty()) {
        if (auto* panel = dynamic_cast<SolarPanel*>(GetSelectedElement())) {
            AssignSolarPanelToInverter(*panel, code, text);
        }
    } else if (code == 1) {
        // Ids replace the pointers during the assignments: each member is looked up again before
        // use, and one that is gone is skipped.
        std::vector<std::int32_t> ids;
        for (const CQuorvantelixDraw* member : MultiSelection) {
            ids.push_back(member->GetId());
        }
        // The selection is emptied so that it holds no pointer to an element that disappears
        // meanwhile. It is refilled below, in the same order, from the members still on the plan,
        // whether panels or not.
        MultiSelection.clear();
        SituatieSchemaData* plan = CurrentPlan();
        if (plan) {
            for (std::int32_t id : ids) {
                if (auto* panel = dynamic_cast<SolarPanel*>(plan->GetElementById(id))) {
                    AssignSolarPanelToInverter(*panel, 1, text);
                }
            }
            for (std::int32_t id : ids) {
                if (CSituatieschemaObject* member = plan->GetElementById(id)) {
                    MultiSelection.push_back(member);
                }
            }
            // The last member becomes the selected element, and the panes are refreshed only if
            // that changes the selection.
            if (!ids.empty()) {
                const std::int32_t index = plan->FindElementById(ids.back());
                if (index != SelectedId || SelectedType != -8) {
                    SelectedId = index;
                    SelectedType = -8;
                    SyncPanesWithSelection();
                }
            }
        }
    } else {
        // The loop runs over a copy, so a change to MultiSelection during an assignment cannot
        // upset it.
        const std::vector<CQuorvantelixDraw*> members = MultiSelection;
        for (CQuorvantelixDraw* member : members) {
            if (auto* panel = dynamic_cast<SolarPanel*>(member)) {
                AssignSolarPanelToInverter(*panel, code, text);
            }
        }
    }
    FinishEdit(3, true);
    return 0;
}
