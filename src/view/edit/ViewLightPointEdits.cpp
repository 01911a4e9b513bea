// The attribute pane's (and the series-order dialog's) edits of a light
// point: its own attributes, its kWh-meter and transformer links, its
// junction box, its kind variants, and the circuit it shares with the other
// light points the user takes along. The multi-selection is the working
// list: the edited light point first, then what the circuit question adds.

#include "common/CurrentPageIndices.h"
#include "model/Accessory.h"
#include "model/LightPoint.h"
#include "model/Machine.h"
#include "model/UndoManager.h"
#include "pages/PageLists.h"
#include "platform/Text.h"
#include "platform/UiServices.h"
#include "project/ComponentNames.h"
#include "project/UserNotices.h"
#include "settings/SelectDlg.h"
#include "view/view/CQuorvantelixView.h"

#include <algorithm>
#include <cwchar>
#include <vector>

namespace {

const wchar_t* const kViewContext = L"CQuorvantelixView";
constexpr std::int32_t kTransformerKind = 796;
constexpr std::int32_t kMeterCabinetKind = 534;

// Compares ids rather than pointers and skips null entries, so an element reached by another route
// still counts as held.
bool Holds(const std::vector<CQuorvantelixDraw*>& list, std::int32_t id) {
    return std::any_of(list.begin(), list.end(), [id](const CQuorvantelixDraw* e) { return e && e->GetId() == id; });
}

} // namespace

// A negative or zero code picks the edit. The switch deals with the light point's own attributes,
// label, junction box and new links; -4, -5 and unlisted codes fall through to the meter and
// transformer part below it. Plain edits return 1, link edits return the count that the link call
// filled in, and a refused link returns 0. If the selected element is no LightPoint, the edit is
// abandoned.
std::int32_t CQuorvantelixView::OnEditLightPointChain(std::int32_t code, const std::wstring& text) {
    auto* light = dynamic_cast<LightPoint*>(GetSelectedElement());
    if (!light) {
        return AbandonEdit(0);
    }
    // Common end of the edits that reach it. The working list is emptied before the repaint, and
    // keep decides both what the undo commit is told and whether the project becomes unsaved. A
    // rejected entry passes false and leaves ProjectSaved as it was.
    auto finish = [this](std::int32_t result, bool keep) {
        MultiSelection.clear();
        DrawMode = 3;
        RepaintNow();
        UndoManager::Instance()->Commit(keep);
        if (keep) {
            ProjectSaved = false;
        }
        return result;
    };
    // Restarts the working list with the light point alone in front, then lets the circuit
    // question extend it. With silent true the rest of the circuit joins unasked, which serves as
    // a probe; with false the user can answer No and the list stays at one.
    auto takeCircuit = [this, light](bool silent) {
        MultiSelection.assign(1, light);
        ConfirmCircuitLightPointsChange(MultiSelection, silent);
    };

    switch (code) {
    case 0:
        // An empty text or "0" is refused with a notice; the edit still ends normally with result
        // 1, but nothing is kept.
        if (text.empty() || text == L"0") {
            ShowNotice(kViewContext, 7, false, L"");
            return finish(1, false);
        }
        light->SetTubeCount(static_cast<std::int32_t>(std::wcstol(text.c_str(), nullptr, 10)));
        return finish(1, true);
    case -1:
        light->SetWaterproof(!light->IsWaterproof());
        return finish(1, true);
    case -2:
    case -3: {
        light->SetChainSplitIndex(0);
        // A text with a name before the arrow, such as "X->Y" (arrow at 1), skips the circuit
        // question. "Y" has no arrow and "->Y" has it at 0, so both ask first and then set the
        // chain split.
        const std::size_t arrow = text.find(L"->");
        if (arrow == std::wstring::npos || arrow == 0) {
            takeCircuit(false);
            SetLightPointChainSplit(nullptr);
        }
        std::wstring link = text;
        std::int32_t count = 0;
        if (!Connections().CreateMeterOrTransformerFromLink(link, code == -2, count)) {
            return 0;
        }
        // The change goes on to the circuit's other light points when the link call reports a
        // count of at least 2 and the list holds more than the edited one.
        if (count >= 2 && MultiSelection.size() >= 2) {
            Connections().PropagateChainChange(*light, count, L"");
        }
        return finish(count, true);
    }
    case -6: {
        takeCircuit(false);
        // The edited light point is the first member, so it gets the label even when the user
        // leaves the rest of the circuit out.
        for (CQuorvantelixDraw* member : MultiSelection) {
            if (auto* symbol = dynamic_cast<CSituatieschemaObject*>(member)) {
                symbol->SetLabel(text, false);
            }
        }
        return finish(1, true);
    }
    case -7:
        light->SetTypeName(text, false);
        // The kind is derived from the type name, so the name must be set first; SelectedType is
        // then read from the new kind before the panes are synchronised.
        light->UpdateKindFromType();
        if (light->GetAngle() != 0.0) {
            light->Rotate(-light->GetAngle());
        }
        SelectedType = light->GetKindId();
        SyncPanesWithSelection();
        return finish(1, true);
    case -8:
        // Flips between two kinds: 421 becomes 422, and 422 or another kind becomes 421.
        // SelectedType has to follow, or it would still hold the old kind.
        light->SetKindId(light->GetKindId() == 421 ? 422 : 421, true, false);
        SelectedType = light->GetKindId();
        return finish(1, true);
    case -9: {
        takeCircuit(false);
        // A text that names no junction box sets an empty path, as the empty text does.
        std::wstring path;
        // The user gives a label, but what is stored is the junction box's id token, of the form
        // 2_, so the path does not depend on the label text.
        if (const Accessory* junctionBox = text.empty() ? nullptr : FindJunctionBoxByLabel(text)) {
            path = junctionBox->GetIdPrefix();
        }
        if (MultiSelection.size() <= 1) {
            light->SetJunctionPath(path);
        } else {
            for (CQuorvantelixDraw* member : MultiSelection) {
                if (auto* symbol = dynamic_cast<CSituatieschemaObject*>(member)) {
                    symbol->SetJunctionPath(path);
                }
            }
        }
        return finish(1, true);
    }
    default:
        break;
    }

    // A kWh meter or transformer by name (-4, -5) or another link code.
    light->SetChainSplitIndex(0);
    std::vector<CSituatieschemaObject*> chain;
    // A text names the meter or transformer to link to; an empty text takes the other branch,
    // which looks for the one the light point hangs from now.
    if (!text.empty()) {
        Accessory* target = nullptr;
        for (SituatieSchemaData& page : SituatieSchemaPages) {
            std::int32_t index = -1;
            // On each page a transformer of that name is tried before a kWh meter, and the first
            // page with a match ends the search. The target stays null if none has one.
            target = page.FindAccessory(L"Transfo", text, -1, index);
            if (!target) {
                target = page.FindAccessory(L"kWh Teller", text, -1, index);
            }
            if (target) {
                break;
            }
        }
        // Code -4 goes into the circuit handling only when the name found is a transformer; other
        // codes go in even without a target.
        if (code != -4 || (target && target->GetKindId() == kTransformerKind)) {
            BuildConnectionChain(*light, chain, false);
            const bool switchedOrTransformed = std::any_of(chain.begin(), chain.end(), [](const auto* member) {
                return member->GetKindId() == kTransformerKind || member->IsSwitchingKind();
            });
            // A light point that already has a transformer or a switching element in its chain is
            // linked without a circuit question and without a new chain split.
            if (!switchedOrTransformed) {
                bool ask = true;
                if (target) {
                    // The silent list is a probe. If the other light points all hang from the
                    // target already, there is no question. The first one that does not decides: a
                    // target chain of 2 entries asks, one of 3 or more does not.
                    takeCircuit(true);
                    ask = false;
                    for (std::size_t i = 1; i < MultiSelection.size(); ++i) {
                        auto* other = dynamic_cast<CSituatieschemaObject*>(MultiSelection[i]);
                        if (other && !IsInConnectionChain(*other, target->GetId())) {
                            std::vector<CSituatieschemaObject*> targetChain;
                            BuildConnectionChain(*target, targetChain, false);
                            ask = targetChain.size() < 3;
                            break;
                        }
                    }
                }
                // Drops what the probe added, so that other light points are in the list from here
                // on only if the user agrees.
                MultiSelection.assign(1, light);
                if (ask) {
                    ConfirmCircuitLightPointsChange(MultiSelection, false);
                }
                SetLightPointChainSplit(nullptr);
            }
        }
    } else {
        BuildConnectionChain(*light, chain, false);
        // Code -5 looks for a transformer, -4 for a meter, and another code gives 0, which skips
        // the search.
        const std::int32_t looked = code == -5 ? kTransformerKind : (code == -4 ? kMeterCabinetKind : 0);
        CSituatieschemaObject* member = nullptr;
        if (looked != 0) {
            // Starts at 1 because entry 0 is the light point itself, and stops at the first match,
            // the one nearest to it.
            for (std::size_t i = 1; i < chain.size() && !member; ++i) {
                if (chain[i]->GetKindId() == looked) {
                    member = chain[i];
                }
            }
        }
        if (auto* accessory = dynamic_cast<Accessory*>(member)) {
            takeCircuit(true);
            bool shared = false;
            // The question is put only if another light point of the circuit hangs from the same
            // accessory; otherwise the edit concerns no one else's feed.
            for (std::size_t i = 1; i < MultiSelection.size() && !shared; ++i) {
                auto* other = dynamic_cast<CSituatieschemaObject*>(MultiSelection[i]);
                shared = other && IsInConnectionChain(*other, accessory->GetId());
            }
            if (shared) {
                takeCircuit(false);
            }
        }
    }
    std::int32_t count = 0;
    if (Connections().LinkMeterOrTransformer(*light, text, code, count) == -1) {
        return 0;
    }
    if (MultiSelection.size() >= 2) {
        Connections().PropagateChainChange(*light, count, L"");
    }
    return finish(count, true);
}

std::int32_t CQuorvantelixView::OnToggleConnectionPointSwitch() {
    auto* light = dynamic_cast<LightPoint*>(GetSelectedElement());
    if (!light) {
        return 0;
    }
    // Kind 407 becomes 420, and 420 or another kind becomes 407.
    light->SetKindId(light->GetKindId() == 407 ? 420 : 407, true, false);
    SelectedType = light->GetKindId();
    FinishEdit(3, false);
    return 0;
}

// Connects the selection in three steps: extend it with the circuits' light points, settle on a
// reference element, then connect and commit. Mode 2 with a text takes the reference from the
// selection, other modes look it up by the text, and an empty text leaves it null.
std::int32_t CQuorvantelixView::OnSetSharedCircuit(std::int32_t mode, std::wstring& text) {
    CQuorvantelixDraw* selected = GetSelectedElement();
    // Must be read before MultiSelection is touched: a single selection borrows that list below,
    // and the choice of reference still has to know which case it was.
    const bool multi = !MultiSelection.empty();
    if (!multi && !selected) {
        return 0;
    }
    if (!multi) {
        // The selected element is the working list; what the question adds joins it.
        MultiSelection.assign(1, selected);
        ConfirmCircuitLightPointsChange(MultiSelection, false);
        // When nothing joined, the list is emptied again and the edit goes on as a single
        // selection.
        if (MultiSelection.size() == 1) {
            MultiSelection.clear();
        }
    } else {
        ConfirmCircuitLightPointsChange(MultiSelection, false);
    }
    DrawMode = 3;
    RepaintNow();

    CSituatieschemaObject* reference = nullptr;
    if (mode == 2 && !text.empty()) {
        if (!multi) {
            reference = dynamic_cast<CSituatieschemaObject*>(selected);
        } else {
            SelectDlg dialog;
            std::wstring seen;
            std::vector<std::wstring> offered;
            for (CQuorvantelixDraw* member : MultiSelection) {
                auto* candidate = dynamic_cast<CSituatieschemaObject*>(member);
                if (!candidate) {
                    continue;
                }
                const std::wstring designation = candidate->GetCircuitName();
                // The ';' on both sides makes the match exact: with seen at "A11;", the
                // designation "A1" is searched as ";A1;" and not found. Each designation is thus
                // examined once, through its first member.
                if (designation.empty() || (L";" + seen).find(L";" + designation + L";") != std::wstring::npos) {
                    continue;
                }
                seen += designation + L";";
                std::vector<CSituatieschemaObject*> chain;
                BuildConnectionChain(*candidate, chain, false);
                std::wstring switching;
                // Gathers what FindSwitchingModule reports for the switches above the candidate,
                // as one ';'-separated list. The call's in-out values are set afresh for each
                // switch.
                for (std::size_t i = 1; i < chain.size(); ++i) {
                    if (!chain[i]->IsSwitchKind()) {
                        continue;
                    }
                    std::wstring what;
                    std::int32_t kind = 1;
                    std::int32_t referenceId = -1;
                    FindSwitchingModule(chain[i]->GetId(), what, false, false, kind, referenceId);
                    switching += what;
                    if (!switching.empty() && switching.back() != L';') {
                        switching += L";";
                    }
                }
                // Trims a run of closing separators to one, so "A;;" becomes "A;".
                while (switching.size() >= 2 && switching.ends_with(L";;")) {
                    switching.pop_back();
                }
                RemoveDuplicateListItems(switching);
                switching = FormatCircuitNamesFromDisplay(switching);
                bool kept = true;
                for (const std::wstring& name : platform::SplitItems(switching, L';')) {
                    if (name.empty()) {
                        continue;
                    }
                    // A designation is offered only if the elements that switch it, as far as they
                    // can be found by name, are in the selection too. One switching element
                    // outside it rules the designation out; a name that finds nothing does not.
                    const CSituatieschemaObject* named = FindElementByName(name, 0);
                    if (named && !Holds(MultiSelection, named->GetId())) {
                        kept = false;
                        break;
                    }
                }
                if (kept && std::find(offered.begin(), offered.end(), designation) == offered.end()) {
                    offered.push_back(designation);
                    dialog.AddItem(designation);
                }
            }
            // With none or one on offer there is nothing to choose, and the first selected element
            // is the reference.
            if (offered.size() < 2) {
                reference = dynamic_cast<CSituatieschemaObject*>(MultiSelection.front());
            } else {
                dialog.SetMode(L"lightpoints", true, -1);
                // Leaving the dialog without Ok abandons the edit before anything is connected or
                // committed.
                if (platform::Ui().ShowDialog(dialog) != platform::DialogResult::Ok) {
                    return AbandonEdit(-1);
                }
                // Turns the chosen designation back into an element: the first member that carries
                // it.
                for (CQuorvantelixDraw* member : MultiSelection) {
                    auto* light = dynamic_cast<CSituatieschemaObject*>(member);
                    if (light && light->GetCircuitName() == dialog.ChosenText()) {
                        reference = light;
                        break;
                    }
                }
            }
        }
    } else if (!text.empty()) {
        reference = FindElementByName(text, -2);
    }
    Connections().ConnectSelectionToElement(reference, text, mode);
    UndoManager::Instance()->Commit(true);
    SyncPanesWithSelection();
    ProjectSaved = false;
    DrawMode = 3;
    RepaintNow();
    return 0;
}

// Works in two passes: the first picks the elements to connect, the second connects them one at a
// time. The separate list matters because the second pass moves the selection while it runs.
std::int32_t CQuorvantelixView::OnSetSelectionCircuit(std::wstring& text) {
    const std::wstring name = text;
    std::vector<CSituatieschemaObject*> work;
    for (CQuorvantelixDraw* member : MultiSelection) {
        auto* symbol = dynamic_cast<CSituatieschemaObject*>(member);
        if (!symbol) {
            continue;
        }
        const std::int32_t kind = symbol->GetKindId();
        if (auto* appliance = dynamic_cast<Machine*>(symbol); appliance && symbol->IsMachineKind()) {
            // An appliance on a selected socket outlet follows the outlet.
            const std::int32_t socketId = appliance->IsPluggedInto(nullptr) ? OnQueryFeedingSocketId(*appliance) : -1;
            // An appliance is connected itself when it has no feeding outlet (-1) or when that
            // outlet is not selected. If outlet 12 feeds it and 12 is selected too, it is left out
            // here.
            if (socketId == -1 || !Holds(MultiSelection, socketId)) {
                work.push_back(symbol);
            }
        } else if (symbol->IsLightPointKind() || symbol->IsPlugKind() || symbol->IsAlarmKind() ||
                   symbol->IsSwitchKind() || kind == 613 || kind == 836 || symbol->IsAccessoryKind()) {
            work.push_back(symbol);
        }
    }
    while (!work.empty()) {
        CSituatieschemaObject* element = work.front();
        // Taken off before it is handled, so the list shrinks on each round and the erase below
        // cannot meet the element itself.
        work.erase(work.begin());
        if (element->IsLightPointKind() && !element->GetCircuitName().empty()) {
            // Copied before the connect call, so the comparison below uses the circuit the element
            // had on entry. Other light points still carrying it leave the list and are not
            // connected a second time.
            const std::wstring designation = element->GetCircuitName();
            Connections().ConnectSelectionToElement(element, name, 3);
            std::erase_if(work, [&](const CSituatieschemaObject* other) {
                return other->IsLightPointKind() && other->GetCircuitName() == designation;
            });
        } else if (!element->IsMachineKind()) {
            // Also reached by light points that have no circuit yet, since there is no shared
            // designation to handle them by.
            Connections().ConnectElement(element, name, true, false);
        } else if (SituatieSchemaData* plan = ElementAt(SituatieSchemaPages, element->GetPageIndex())) {
            // OnSetApplianceConnection is not told which appliance to connect, so the selection
            // has to be moved to it first. An appliance whose page index gives no page is skipped.
            SetSelection(plan->FindMachineById(element->GetId()), element->GetKindId());
            OnSetApplianceConnection(2, name);
        }
    }
    SyncPanesWithSelection();
    FinishEdit(3, false);
    return 0;
}
