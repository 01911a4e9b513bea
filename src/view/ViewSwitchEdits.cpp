// The attribute pane's edits of the selected switch. The switches of one
// device form a group: each carries the group's id list, and the setters'
// notification brings a change of one to the others.

#include "common/IdTokens.h"
#include "view/CQuorvantelixView.h"

#include "model/ExternalElement.h"
#include "model/SELVElement.h"
#include "model/Switch.h"
#include "model/UndoManager.h"
#include "platform/Text.h"
#include "project/UserNotices.h"
#include "view/CurrentPageIndices.h"

#include <algorithm>
#include <iterator>

namespace {

// The switch types whose label the boxes keep unique.
bool HasBoxLabel(const std::wstring& type) {
    return type == L"Schakelklok" || type == L"Dimmer Int. Stuurkring" || type == L"Lastscheider" ||
           type == L"Lastschakelaar" || type == L"Scheider";
}

} // namespace

bool CQuorvantelixView::IsInSwitchGroupList(const CQuorvantelixDraw& member, const std::wstring& links) {
    const std::wstring token = member.GetIdPrefix();
    // A token counts only at the start of the list or right after a separator. In "5_12_" the
    // token "12_" is found, but in "112_" it is not, although the characters occur there.
    return links.starts_with(token) || links.find(L"_" + token) != std::wstring::npos;
}

// Applies one edit of the pane to the selected switch; the code picks the attribute and the text
// carries the new value. Most cases only call setters and leave the kind, the selected type and
// the closing of the edit to the common end. It returns 0 if no switch is selected or a label is
// refused, otherwise 1.
std::int32_t CQuorvantelixView::OnSetSwitchAttribute(std::int32_t code, std::wstring& text) {
    auto* edited = dynamic_cast<Switch*>(GetSelectedElement());
    if (!edited) {
        return 0;
    }
    SituatieSchemaData* plan = CurrentPlan();
    // A negative code matches no case, so such a call only works out the kind again and finishes
    // the edit.
    bool kindUpdate = code < 0;
    switch (code) {
    case 0: {
        // Determined before the type changes, since both ChangeType and the regrouping test need
        // the supply as it was.
        const bool direct = !GetDirectSupplyName(*edited).empty();
        edited->ChangeType(text, direct);
        const std::wstring& type = edited->GetTypeName();
        const bool relink = !direct && (type == L"Drukknop" || type.find(L"Rolluik") != std::wstring::npos ||
                                        edited->IsTwoWayKind() || edited->IsCrossKind());
        if (relink && plan) {
            // A copy of the list: regrouping may rewrite the links while the loop is still
            // comparing against them.
            const std::wstring links = edited->GetLinks();
            for (Switch& member : plan->Switches()) {
                if (IsInSwitchGroupList(member, links)) {
                    RegroupAfterSwitchKindChange(*edited);
                }
            }
        }
        break;
    }
    case 1:
        edited->SetPoles(text, true);
        kindUpdate = true;
        break;
    case 2:
        edited->SetPullCord(!edited->HasPullCord());
        kindUpdate = true;
        break;
    case 3:
        edited->SetStatusLamp(text, true);
        kindUpdate = true;
        break;
    case 4:
        edited->SetDelayedOpening(!edited->HasDelayedOpening(), true);
        break;
    case 5:
        edited->SetMounting(text, true);
        break;
    case 6:
        edited->SetWaterproof(!edited->IsWaterproof(), true);
        break;
    case 7:
        if (HasBoxLabel(edited->GetTypeName())) {
            // Every box must accept the label. The first refusal drops the open undo step, tells
            // the user and returns before FinishEdit, leaving the old label in place.
            for (const BoxData& box : BoxPages) {
                if (!box.CanAddSwitchType(text, edited->GetTypeName())) {
                    UndoManager::Instance()->Commit(false);
                    ShowNotice(L"", 5, false, L"");
                    return 0;
                }
            }
            edited->SetLabel(text, false);
        }
        break;
    case 8:
        if (plan) {
            Switch* first = edited;
            // The group is resized from its first switch, so if another member is selected, the
            // first id in the links is looked up and the selection moves there.
            if (edited->GetPositionInLinks() != L"1") {
                const std::int32_t index = plan->FindSwitchById(platform::Atol(edited->GetLinks()));
                if (index >= 0) {
                    first = &*std::next(plan->Switches().begin(), index);
                    SelectedId = index;
                }
            }
            // The common end reads the kind from this switch. The resize may delete the others,
            // but it keeps the first.
            edited = first;
            SetSwitchGroupSize(*first, platform::Atol(text));
        }
        break;
    case 9: {
        if (plan) {
            // The whole group is detached from its old feed before the new one is set below;
            // otherwise members would keep links to the former device.
            const std::wstring links = edited->GetLinks();
            for (Switch& member : plan->Switches()) {
                if (IsInSwitchGroupList(member, links)) {
                    if (IsFedThroughSwitchingModule(member)) {
                        Connections().DetachFromSwitchingModuleLinks(member);
                    } else {
                        Connections().DetachFromAllSwitchedBy(member, true);
                    }
                }
            }
        }
        std::wstring token;
        for (BoxData& box : BoxPages) {
            // The first match wins: boxes are searched before the SELV pages, and once a token is
            // found the rest is skipped. If the name is found nowhere, the token stays empty and
            // is passed on like that.
            if (token.empty()) {
                if (ExternalElement* component = box.FindOtherComponentByDesignation(text)) {
                    token = component->GetIdPrefix();
                }
            }
        }
        for (SELVData& page : SELVPages) {
            if (token.empty()) {
                if (CBoxObject* module = page.FindElementByDesignation(text, -1)) {
                    token = module->GetIdPrefix();
                }
            }
        }
        edited->SetSwitchedBy(token, true);
        break;
    }
    case 12: {
        // Without a plan or a linked switch at that place the index is -1 and the selection does
        // not move.
        const std::int32_t index = plan ? plan->FindLinkedSwitchAt(*edited, platform::Atol(text)) : -1;
        if (index >= 0) {
            SetSelection(index, std::next(plan->Switches().begin(), index)->GetKindId());
        }
        // Only the selection moves: no undo step, no pane re-sync of its own.
        UndoManager::Instance()->Commit(false);
        ProjectSaved = false;
        DrawMode = 3;
        RepaintNow();
        return 1;
    }
    case 13:
        edited->SetShielded(!edited->IsShielded(), true);
        kindUpdate = true;
        break;
    case 14:
        edited->SetMaxCurrent(text, true);
        break;
    case 15:
        // A switch's address is its detector technology ("IR", "RF", "IR+RF"): the only address a switch has.
        edited->SetDetectorTechnology(text);
        kindUpdate = true;
        break;
    case 16:
        edited->SetInDistributionBox(!edited->IsInDistributionBox(), true, true);
        edited->SetMounting(L"Inbouw", true);
        edited->SetPullCord(false);
        // Turning by the negative of the present angle brings the switch back to 0: at 90 it turns
        // by -90.
        edited->Rotate(-edited->GetAngle());
        break;
    default:
        break;
    }
    if (kindUpdate) {
        edited->UpdateKind();
    }
    // The edit may have given the switch another kind, so the selected type is read again before
    // FinishEdit.
    SelectedType = edited->GetKindId();
    FinishEdit(3, true);
    return 1;
}

// Brings the group to the wanted number, cutting from the end of the id list or adding copies of
// the first switch. An equal count adds nothing and sets the same list again.
std::int32_t CQuorvantelixView::SetSwitchGroupSize(Switch& first, std::int32_t count) {
    SituatieSchemaData* plan = CurrentPlan();
    const std::vector<std::wstring> tokens = SplitIdTokens(first.GetLinks());
    const std::int32_t have = static_cast<std::int32_t>(tokens.size());
    if (count < have) {
        std::wstring kept;
        // At least one token is kept, so a count of 0 or less still leaves the first switch. With
        // 4 tokens and a count of 2, the first two stay and the last two are deleted.
        for (std::int32_t i = 0; i < std::max<std::int32_t>(count, 1); ++i) {
            kept += tokens[static_cast<std::size_t>(i)];
        }
        const std::int32_t firstId = first.GetId();
        first.SetLinks(kept, true);
        MultiSelectionProcessing = false;
        // From the last one back: undo puts them back in the order they had.
        for (std::size_t i = tokens.size(); i-- > static_cast<std::size_t>(std::max<std::int32_t>(count, 1));) {
            // Looked up again on each pass, because a deletion can shift the positions; an id no
            // longer on the plan is passed over.
            const std::int32_t index = plan->FindSwitchById(platform::Atol(tokens[i]));
            if (index < 0) {
                continue;
            }
            Switch& removed = *std::next(plan->Switches().begin(), index);
            // Cut down to its own id first, so the switch no longer names the remaining members
            // when it is deleted.
            removed.SetLinks(removed.GetIdPrefix(), false);
            DeleteElement(&removed, index, removed.GetKindId());
        }
        MultiSelectionProcessing = true;
        // Deleting may have moved the first switch to another position, so the selection is found
        // again through its id.
        SelectedId = plan->FindSwitchById(firstId);
        return 1;
    }
    Switch copy;
    copy.CopyFrom(first);
    // The copies start without a label, and below they lose the switching device too unless the
    // first switch has a direct supply.
    copy.SetLabel(L"", false);
    if (GetDirectSupplyName(first).empty()) {
        copy.SetSwitchedBy(L"", false);
    }
    std::wstring links = first.GetLinks();
    Switch* last = &first;
    // Going from "5_6_" to a count of 4 adds two switches; with the new ids 7 and 8 the list
    // becomes "5_6_7_8_". If one cannot be added the loop ends, and the group keeps those added so
    // far.
    for (std::int32_t have2 = have; have2 < count; ++have2) {
        const std::int32_t index = plan->AddSymbol(copy, false);
        if (index < 0) {
            break;
        }
        last = &*std::next(plan->Switches().begin(), index);
        links += last->GetIdPrefix();
    }
    // Set once, when the list is complete, and with notification, since the new switches and the
    // older members do not have the full list yet.
    last->SetLinks(links, true);
    return 1;
}
