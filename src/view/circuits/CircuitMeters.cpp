// The kWh meters and transformers an element's properties name: found by
// label on any situation plan or made unplaced on the first, and put into
// the selected element's chain (a meter below the chain end, a transformer
// above the element).

#include "model/Accessory.h"
#include "model/LightPoint.h"
#include "model/Machine.h"
#include "model/UndoManager.h"
#include "project/UserNotices.h"
#include "view/circuits/CircuitConnections.h"
#include "view/view/CQuorvantelixView.h"

#include <cstdlib>

namespace {

using Chain = CircuitConnections::Chain;

constexpr wchar_t kMeterType[] = L"kWh Teller";
constexpr wchar_t kTransformerType[] = L"Transfo";
constexpr std::int32_t kNameInUseMessage = 5;

// The chain position a light point's branch starts at; 0 for anything else.
std::int32_t BranchIndex(const CSituatieschemaObject& element) {
    const auto* point = dynamic_cast<const LightPoint*>(&element);
    return point ? point->GetChainSplitIndex() : 0;
}

// Kind 534 alone is not enough: elements of the type "Tellerkast" carry it too and must not be
// taken for the meter.
bool IsMeter(const CSituatieschemaObject& element) {
    return element.GetKindId() == 534 && element.GetTypeName() != L"Tellerkast";
}

} // namespace

// Plans are searched in page order and the first hit wins, so a label that stands on two plans
// yields the accessory on the earlier one. Null means that no plan has it.
Accessory* CircuitConnections::FindMeterOrTransformer(const std::wstring& name, bool transformer) {
    for (SituatieSchemaData& plan : view_.SituatieSchemaPages) {
        std::int32_t index = -1;
        if (Accessory* found = plan.FindAccessory(transformer ? kTransformerType : kMeterType, name, -1, index)) {
            return found;
        }
    }
    return nullptr;
}

// Splits the text at its first arrow: "M1->Main" gives the source "M1" and leaves "Main" in
// linkText, while "A->B->C" leaves "B->C". The text is cut before the accessory is made, so it
// stays cut when that fails. Both failures discard the open step here, because
// CreateMeterOrTransformer leaves that to its callers.
bool CircuitConnections::CreateMeterOrTransformerFromLink(std::wstring& linkText, bool transformer,
                                                          std::int32_t& elementId) {
    const std::size_t arrow = linkText.find(L"->");
    if (arrow == std::wstring::npos) {
        DiscardOpenStep();
        return false;
    }
    std::wstring source = linkText.substr(0, arrow);
    linkText = linkText.substr(arrow + 2);
    // An empty source, as in "->Main", becomes the create marker, which makes the next call put
    // the accessory into the selected element's chain as well.
    if (source.empty()) {
        source = Accessory::kCreateName;
    }
    if (!CreateMeterOrTransformer(source, linkText, transformer, true, elementId)) {
        DiscardOpenStep();
        return false;
    }
    return true;
}

// With setText a named accessory gets its text and its links stay as they are; without setText, or
// when the name is the create marker, it joins the selected element's chain. On success name is
// overwritten with the accessory's label, so a caller must not pass a string it still needs.
bool CircuitConnections::CreateMeterOrTransformer(std::wstring& name, const std::wstring& text, bool transformer,
                                                  bool setText, std::int32_t& elementId) {
    // Read now, because name is replaced by the label further down.
    const bool madeUp = name == Accessory::kCreateName;
    // Without any situation plan the holding page "AccessoryTemp" keeps the unplaced accessory.
    if (view_.SituatieSchemaPages.empty() && !view_.AddSituatieSchemaPage(L"", false, true)) {
        return false;
    }
    Accessory* accessory = FindMeterOrTransformer(name, transformer);
    if (!accessory) {
        // The number runs over all plans: with 4 as the highest number in use, the new accessory
        // gets 5.
        std::int32_t counter = 0;
        for (const SituatieSchemaData& plan : view_.SituatieSchemaPages) {
            plan.RaiseHighestNameNumber(counter, transformer);
        }
        Accessory made;
        if (transformer) {
            made.InitTransformer(counter + 1, name);
        } else {
            made.InitMeterCabinet(counter + 1, name);
        }
        SituatieSchemaData& first = view_.SituatieSchemaPages.front();
        if (first.AddSymbol(made, false) < 0) {
            return false;
        }
        // The pointer must go to the element in the plan's list, since made ends with this block.
        accessory = &first.Accessories().back();
    }
    name = accessory->GetLabel();
    elementId = accessory->GetId();
    if (!setText || madeUp) {
        InsertMeterOrTransformerInChain(*accessory, transformer);
    }
    if (setText) {
        if (transformer) {
            accessory->SetOption(text);
        } else {
            accessory->SetLinkedName(text);
        }
    }
    std::int32_t count = 0;
    if (CSituatieschemaObject* selected = SelectedObject()) {
        const ConnectionChain& chain = selected->GetConnectionChain();
        // The first and last chain entries are left out: in a chain of four only 1 and 2 are
        // looked at. More than one hit sends -3 to the pane instead of 0.
        for (std::size_t i = 1; i + 1 < chain.size(); ++i) {
            count += chain[i]->GetKindId() == (transformer ? 796 : 534) ? 1 : 0;
        }
    }
    if (!view_.SerialOrderShown) {
        if (platform::AttributePaneMessages* pane = platform::AttributePane()) {
            pane->ShowMeterOrTransformerLine(count > 1 ? -3 : 0, accessory);
        }
    }
    return true;
}

void CircuitConnections::InsertMeterOrTransformerInChain(Accessory& accessory, bool transformer) {
    CSituatieschemaObject* selected = SelectedObject();
    if (!selected) {
        return;
    }
    Chain c(selected->GetConnectionChain().begin(), selected->GetConnectionChain().end());
    if (c.empty()) {
        view_.BuildConnectionChain(*selected, c, false);
    }
    if (c.empty()) {
        return;
    }
    const std::wstring endToken = c.back()->GetIdPrefix();
    const std::int32_t size = static_cast<std::int32_t>(c.size());
    const std::int32_t branch = BranchIndex(*selected);
    // Position whose link a meter takes over: without a branch, size 5 gives 3, the member just
    // below the end, and branch 3 gives 1. A chain of one gives -1, which the range check below
    // turns away for a meter not yet linked.
    std::int32_t p = (branch != 0 ? branch : size) - 2;
    if (!accessory.GetSwitchedBy().empty()) {
        // It serves other elements already: it joins where the chains meet.
        Chain a;
        view_.BuildConnectionChain(accessory, a, false);
        const std::int32_t n = CQuorvantelixView::CountCommonChainTail(a, c);
        // With size 5 and a common tail of 2 the position is 2, the last member before the shared
        // part, and its link goes to the accessory. Without a common tail p is used.
        view_.SetChainLinks(c, n > 0 ? size - n - 1 : p, accessory.GetIdPrefix());
        if (auto* device = dynamic_cast<CProtectObject*>(selected); device && selected->IsProtectionKind()) {
            RelinkDevicesOnCircuit(*device, accessory, endToken);
        }
        return;
    }
    if (transformer) {
        // Zero for an element without a branch, so the transformer lands directly above the
        // element itself.
        p = branch;
    }
    if (p < 0 || p >= size) {
        return;
    }
    // Works like an insertion into a linked list: a member linked to "7_" hands that link to
    // accessory 12 and is then linked to "12_". The old link has to be read before SetChainLinks
    // replaces it.
    const std::wstring above = c[static_cast<std::size_t>(p)]->GetSwitchedBy();
    accessory.SetSwitchedBy(above, false);
    view_.SetChainLinks(c, p, accessory.GetIdPrefix());
}

// Returns 1 when done and -1 when the name is refused or nothing could be made. A positive
// kindCode is the id of a chain member; -1 and -5 mean a transformer, -2 and -4 a meter. An empty
// name only takes the member out of the chain.
std::int32_t CircuitConnections::LinkMeterOrTransformer(CSituatieschemaObject& element, const std::wstring& name,
                                                        std::int32_t kindCode, std::int32_t& elementId) {
    const std::wstring wanted = name; // may be an accessory's own label
    bool transformer = std::abs(kindCode) == 1 || std::abs(kindCode) == 5;
    if (kindCode > 0) {
        for (const CSituatieschemaObject* member : element.GetConnectionChain()) {
            if (member->GetId() == kindCode) {
                transformer = member->GetKindId() == 796;
                break;
            }
        }
    }
    Accessory* existing = wanted.empty() ? nullptr : FindMeterOrTransformer(wanted, transformer);
    // An accessory that exists already is accepted only where the element could share it: not for
    // a machine that is plugged in, for a protection device only if the view allows the link, and
    // otherwise only if the circuit feeding the accessory is the one the element refers to. An
    // accessory without a feeding device counts as having an empty circuit name.
    if (existing) {
        bool refused = false;
        const auto* appliance = dynamic_cast<const Machine*>(&element);
        if (appliance && element.IsMachineKind() && appliance->IsPluggedInto(nullptr)) {
            refused = true;
        } else if (element.IsProtectionKind()) {
            refused = view_.OnQueryLinkCandidateAllowed(*existing) != 1;
        } else {
            std::int32_t kind = -1;
            const CProtectObject* feeding = view_.GetFeedingProtectionDevice(*existing, kind);
            refused = (feeding ? feeding->GetCircuitName() : std::wstring{}) != element.GetCircuitReferenceText();
        }
        if (refused) {
            ShowNotice(L"", kNameInUseMessage, false, L"");
            return -1;
        }
    }
    Chain chain;
    view_.BuildConnectionChain(element, chain, false);
    for (CSituatieschemaObject* member : chain) {
        const bool meant = kindCode > 0                         ? member->GetId() == kindCode
                           : (kindCode == -1 || kindCode == -5) ? member->GetKindId() == 796
                           : (kindCode == -2 || kindCode == -4) ? IsMeter(*member)
                                                                : false;
        if (!meant) {
            continue;
        }
        // Renaming would also change the name for the other elements a shared member feeds, so
        // that member is taken out of this chain instead. The id is saved first and the loop left
        // at once, because RemoveFromChain may delete the member.
        if (wanted.empty() || existing || view_.CountElementsFedBy(member->GetId(), false) > 1) {
            elementId = member->GetId();
            RemoveFromChain(element, member->GetId(), true);
            break;
        }
        // A new name for the meter or transformer that serves only this element.
        member->SetLabel(wanted, !member->GetCircuitName().empty() && member->IsSwitchKind());
        return 1;
    }
    if (!wanted.empty()) {
        // A copy, because CreateMeterOrTransformer writes the label back into its argument.
        std::wstring label = wanted;
        if (!CreateMeterOrTransformer(label, L"", transformer, false, elementId)) {
            DiscardOpenStep();
            return -1;
        }
        return 1;
    }
    if (!view_.SerialOrderShown) {
        if (platform::AttributePaneMessages* pane = platform::AttributePane()) {
            pane->ShowMeterOrTransformerLine(transformer ? -1 : -2, nullptr);
        }
    }
    return 1;
}
