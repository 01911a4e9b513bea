// The attribute pane's edits of a box's protection devices and other
// components, the element upstream of a box component or module, and the
// rename of a protection device with every reference to its circuit.

#include "common/CurrentPageIndices.h"
#include "common/MessageCatalogue.h"
#include "model/Accessory.h"
#include "model/ExternalElement.h"
#include "model/SELVElement.h"
#include "model/Switch.h"
#include "model/UndoManager.h"
#include "platform/Text.h"
#include "project/ComponentNames.h"
#include "view/view/CQuorvantelixView.h"

#include <deque>
#include <iterator>

namespace {

constexpr std::int32_t kResidualCurrentKind = 430;
constexpr std::int32_t kFuseKind = 431;
constexpr std::int32_t kBreakerKind = 432;
constexpr std::int32_t kSurgeProtectionKind = 706;
constexpr std::int32_t kSupplyKind = 540;
// The general message that a name is taken.
constexpr std::int32_t kNameUsedMessage = 5;

bool IsProtectionKind(std::int32_t kind) {
    return kind == kResidualCurrentKind || kind == kFuseKind || kind == kBreakerKind || kind == kSurgeProtectionKind;
}

template <class T> T* At(std::list<T>& list, std::int32_t index) {
    if (index < 0 || index >= static_cast<std::int32_t>(list.size())) {
        return nullptr;
    }
    return &*std::next(list.begin(), index);
}

// The designation with the old circuit at its front carries the new one; others stay.
bool ReplaceCircuitPrefix(std::wstring& text, const std::wstring& oldCircuit, const std::wstring& newCircuit) {
    // The compare is by characters alone: with B1:C renamed to B1:E, B1:C2 becomes B1:E2, but
    // B1:CA would change too. Callers therefore check first that the text belongs to the circuit.
    // An empty old circuit is refused because every text starts with it.
    if (oldCircuit.empty() || !platform::StartsWith(text, oldCircuit)) {
        return false;
    }
    text = newCircuit + text.substr(oldCircuit.size());
    return true;
}

} // namespace

// --- the protection device's own attributes ---

std::int32_t CQuorvantelixView::OnSetProtectionAttribute(std::int32_t code, std::wstring& text) {
    // SelectedId is a position in a list that depends on SelectedType, so the kind is checked
    // before the box's devices are indexed. A code with no case changes nothing on the device, yet
    // still commits and marks the project unsaved.
    BoxData* box = CurrentBox();
    CProtectObject* device = box && IsProtectionKind(SelectedType) ? At(box->ProtectionDevices(), SelectedId) : nullptr;
    if (!device) {
        return AbandonEdit(0);
    }
    // The cases only raise flags; the work they ask for waits for the tail, where the panes are
    // refilled before the commit and the redraw comes after it.
    bool repaint = false;
    bool sync = false;
    switch (code) {
    case 0:
        device->SetWireSection(text);
        break;
    case 1:
        device->SetEarthCoreInSheath(text);
        break;
    case 2:
        device->SetCoreCount(text);
        break;
    case 3:
        device->SetMountingMethod(text);
        break;
    case 4:
        device->SetCableType(text);
        break;
    case 5:
        device->SetReleaseMechanism(text);
        repaint = sync = true;
        break;
    case 6:
        device->SetRatedCurrent(text);
        repaint = true;
        break;
    case 7:
        device->SetPoles(text);
        // A phase distribution chosen for the other pole count no longer holds.
        device->SetPhase(L"");
        repaint = sync = true;
        break;
    case 8:
        device->SetResidualCurrent(text);
        repaint = sync = true;
        break;
    case 9:
        device->SetDeviceType(text);
        repaint = true;
        break;
    case 10:
        device->SetAuxConductorCount(text);
        break;
    case 11:
        device->SetAuxConductorSection(text);
        break;
    case 14:
        device->SetKaRating(text);
        repaint = true;
        break;
    case 15:
        device->SetTrippingCurve(text);
        repaint = true;
        break;
    case 16:
        device->SetScrewTerminal(text);
        break;
    case 17:
        device->SetDistance(text);
        break;
    case 18:
        device->SetPhase(text);
        repaint = sync = true;
        break;
    case 19:
        device->SetCableClass(text);
        break;
    case 21:
        device->SetInstallationDate(text);
        Connections().UpdateDevicesFedBy(*device);
        break;
    default:
        break;
    }
    if (sync) {
        SyncPanesWithSelection();
    }
    UndoManager::Instance()->Commit(true);
    ProjectSaved = false;
    if (repaint) {
        DrawMode = 3;
        RepaintNow();
    }
    return 1;
}

std::int32_t CQuorvantelixView::OnSetOtherComponentAttribute(std::int32_t code, std::wstring& text) {
    // An other component of a box, or a power supply of a home-automation
    // page, whose maximum consumption and protocol the pane edits there too.
    auto* component = dynamic_cast<ExternalElement*>(GetSelectedElement());
    if (!component) {
        return AbandonEdit(0);
    }
    switch (code) {
    case 0:
        component->GetContact().SetMaxCurrent(text, false);
        break;
    case 1:
        component->SetTypeName(text, false);
        // The kind is worked out from the type name, so the name has to be set first; panes and
        // drawing follow the new kind.
        component->UpdateKindFromTypeName(false, true);
        SyncPanesWithSelection();
        DrawMode = 3;
        RepaintNow();
        break;
    case 2:
        component->GetContact().SetPoles(text, false);
        break;
    case 3:
        component->SetRatedCurrent(text);
        break;
    case 4:
        component->SetProtocol(text);
        break;
    default:
        break;
    }
    UndoManager::Instance()->Commit(true);
    ProjectSaved = false;
    return 1;
}

// Empty text leaves upstream null, which is how a disconnect reaches each branch. The class
// decides the rest: a component is connected by name, while a module's supply links and a device's
// place on the plans take the element found.
std::int32_t CQuorvantelixView::OnSetUpstreamElement(std::wstring& text) {
    CQuorvantelixDraw* selected = GetSelectedElement();
    if (!selected) {
        return AbandonEdit(0);
    }
    CSituatieschemaObject* upstream = text.empty() ? nullptr : FindElementByName(text, -2);
    if (text.empty() && selected->GetKindId() == kSurgeProtectionKind) {
        selected->SetDesignRow(-1, false);
        selected->SetDesignColumn(-1, false);
        selected->SetDesignName(L"", false);
    }
    if (auto* component = dynamic_cast<ExternalElement*>(selected)) {
        const std::wstring name = upstream ? upstream->GetCircuitName() : std::wstring();
        if (!Connections().ConnectElement(component, name, true, true) && !upstream) {
            return AbandonEdit(0);
        }
    } else if (auto* module = dynamic_cast<SELVElement*>(selected)) {
        Connections().UpdateModuleSupplyLinks(*module, upstream);
    } else if (auto* device = dynamic_cast<CProtectObject*>(selected)) {
        // A meter cabinet can be named before one exists: the symbol is then added to the first
        // plan page, which is created if there is none.
        if (!upstream && text == L"Tellerkast") {
            if (SituatieSchemaPages.empty() && !AddSituatieSchemaPage(L"", false, true)) {
                return AbandonEdit(0);
            }
            Accessory cabinet;
            cabinet.InitMeterCabinet(0, L"Tellerkast");
            SituatieSchemaData& first = SituatieSchemaPages.front();
            if (first.AddSymbol(cabinet, false) >= 0) {
                // The link must point at the page's own copy, not at the local cabinet, which ends
                // with this block. A failed add leaves upstream null, and the relink below still
                // runs.
                upstream = &first.Accessories().back();
            }
        }
        Connections().RelinkBoxOnPlans(*device, upstream);
    }
    UndoManager::Instance()->Commit(true);
    // The change is the project's now: a close without autosave asks to save it.
    ProjectSaved = false;
    DrawMode = 3;
    RepaintNow();
    SyncPanesWithSelection();
    return 1;
}

// --- the protection device's rename ---

void CQuorvantelixView::OnRenameProtectionDevice(const std::wstring& newName) {
    RenameProtectionDevice(newName, true);
}

// A link text joins two designations with the link sign, and either end may be the renamed one.
// When B1:C becomes B1:E, a text joining B1:C and B1:D afterwards joins B1:E and B1:D. Equal
// designations or an empty old one return at once.
void CQuorvantelixView::RenameDesignationOnPlans(const std::wstring& oldDesignation,
                                                 const std::wstring& newDesignation) {
    if (oldDesignation.empty() || oldDesignation == newDesignation) {
        return;
    }
    const std::wstring link = L"<->";
    const auto rewrite = [&](std::wstring& text) {
        bool changed = false;
        // The link sign is part of the match, so B1:C is not taken for the start of B1:CA.
        if (platform::StartsWith(text, oldDesignation + link)) {
            text = newDesignation + text.substr(oldDesignation.size());
            changed = true;
        }
        const std::wstring end = link + oldDesignation;
        // The size is tested first because the unsigned subtraction would wrap for a shorter text.
        // The end is checked on the text as the front rewrite left it, so a text naming the device
        // at both ends gets both replaced.
        if (text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0) {
            text = text.substr(0, text.size() - oldDesignation.size()) + newDesignation;
            changed = true;
        }
        return changed;
    };
    for (FloorplanData& plan : FloorplanPages) {
        if (plan.GetPlanKind() != 1 && plan.GetPlanKind() != 2) {
            continue;
        }
        for (Obstruction& block : plan.Obstructions()) {
            std::wstring text = block.GetTypeName();
            if (block.GetBlockType() == Obstruction::kCableLink && rewrite(text)) {
                block.SetTypeName(text, false);
            }
        }
        for (CQuorvantelixDraw& item : plan.Texts()) {
            std::wstring text = item.GetTypeName();
            if (item.GetGroupNumber() > 2 && rewrite(text)) {
                item.SetTypeName(text, false);
            }
        }
    }
}

// Runs once the device has its new designation while its consumers still carry the old one. The
// components it feeds are recognised by the device's id, not by its name, and so are still found
// after the rename.
void CQuorvantelixView::RenameCircuitReferences(BoxData& box, CProtectObject& device,
                                                const std::wstring& oldDesignation,
                                                const std::wstring& newDesignation) {
    const auto fedByDevice = [&](ExternalElement& component) {
        std::int32_t kind = -1;
        const CProtectObject* feeding = GetFeedingProtectionDevice(component.GetContact(), kind);
        return kind == 1 && feeding && feeding->GetId() == device.GetId();
    };
    const auto renameComponent = [&](ExternalElement& component, std::int32_t pageIndex) {
        std::wstring name = component.GetCircuitName();
        const std::wstring oldName = name;
        if (!ReplaceCircuitPrefix(name, oldDesignation, newDesignation)) {
            return;
        }
        // A pageIndex of -1 marks a component of the box, where only the supply kind gets its
        // references renamed; on a SELV page each supply does. The references are renamed before
        // the component takes its new name.
        if (component.GetKindId() == kSupplyKind || pageIndex != -1) {
            Connections().RenameReferences(oldName, name, component.GetId(), pageIndex);
        }
        component.SetCircuitName(name, false);
    };
    for (ExternalElement& component : box.OtherComponents()) {
        if (fedByDevice(component)) {
            renameComponent(component, -1);
        }
    }
    // Counted by hand beside the loop: RenameReferences gets the page's position, so the count has
    // to rise for each page.
    std::int32_t selvIndex = 0;
    for (SELVData& page : SELVPages) {
        for (ExternalElement& supply : page.Supplies()) {
            if (fedByDevice(supply)) {
                renameComponent(supply, selvIndex);
            }
        }
        for (SELVElement& module : page.Modules()) {
            std::wstring extra = module.GetExtraSupplyCircuit();
            // The whole circuit reference must equal the old designation; a shared beginning alone
            // does not count. ReplaceCircuitPrefix then keeps whatever follows the circuit.
            if (!extra.empty() && GetCircuitReference(extra) == oldDesignation &&
                ReplaceCircuitPrefix(extra, oldDesignation, newDesignation)) {
                module.SetExtraSupplyCircuit(extra, false);
            }
            std::wstring supplyText = module.GetSupplyText();
            if (!supplyText.empty() && GetCircuitReference(supplyText) == oldDesignation &&
                ReplaceCircuitPrefix(supplyText, oldDesignation, newDesignation)) {
                module.SetInputSupply(supplyText);
            }
        }
        ++selvIndex;
    }
    if (HasRealSituationPages()) {
        for (SituatieSchemaData& plan : SituatieSchemaPages) {
            plan.RenameCircuit(oldDesignation, newDesignation);
        }
    }
}

// Renames the selected device, and calls itself when the name is taken. Inner calls pass outer as
// false: they move devices and references but leave the commit, redraw and pane refill to the
// outer call, so the whole shift is one undo step.
void CQuorvantelixView::RenameProtectionDevice(const std::wstring& newName, bool outer) {
    BoxData* box = CurrentBox();
    CProtectObject* device = box && IsProtectionKind(SelectedType) ? At(box->ProtectionDevices(), SelectedId) : nullptr;
    const auto finish = [&]() {
        if (outer) {
            SyncPanesWithSelection();
        }
    };
    if (!device || newName.empty()) {
        finish();
        return;
    }
    const std::int32_t id = device->GetId();
    const std::int32_t kind = device->GetKindId();
    std::wstring oldName = device->GetShortName(false);
    std::wstring oldDesignation = device->GetCircuitName();
    // A name with a colon is taken as a full designation; otherwise the box goes in front, so D in
    // box B1 gives B1:D.
    const std::wstring requested = newName.find(L':') != std::wstring::npos ? newName : box->GetName() + L":" + newName;
    const auto designationTaken = [&](const std::wstring& designation, std::int32_t exceptId) {
        for (const CProtectObject& other : box->ProtectionDevices()) {
            if (other.GetId() != exceptId && other.GetCircuitName() == designation) {
                return true;
            }
        }
        return false;
    };
    if (kind == kResidualCurrentKind) {
        // Residual current devices compare short names, and a taken name is refused with a message
        // instead of shifting the others.
        for (const CProtectObject& other : box->ProtectionDevices()) {
            if (other.GetId() != id && other.GetShortName(false) == newName) {
                ShowMessage(L"", kNameUsedMessage, false, L"");
                finish();
                return;
            }
        }
        if (newName == oldName || requested == oldDesignation) {
            finish();
            return;
        }
    } else if (requested == oldDesignation) {
        finish();
        return;
    } else if (designationTaken(requested, -1)) {
        // The name of another device: the devices between the two places move one letter.
        const std::wstring temporary = box->GetNextCircuitName(false);
        if (temporary.empty()) {
            finish();
            return;
        }
        // Parking the device on a free name opens a gap for its neighbours. Moving D to B among A
        // to D, with each next name the lowest free one: D takes E, C takes D, B takes C, and the
        // device then takes B.
        RenameProtectionDevice(temporary, false);
        std::deque<std::wstring> lettered;
        for (const CProtectObject& other : box->ProtectionDevices()) {
            if (other.GetKindId() == kFuseKind || other.GetKindId() == kBreakerKind) {
                // Names are collected before the shift, because each rename works on the same
                // device list. Only fuses and breakers take part.
                lettered.push_back(other.GetCircuitName());
            }
        }
        const bool earlier = NameShortlexLessOrEqual(requested, oldDesignation);
        while (!lettered.empty()) {
            std::wstring d;
            // With the devices listed in name order, starting at the end next to the gap lets each
            // one move into the place just freed: from the back when the device goes to an earlier
            // name, from the front otherwise.
            if (earlier) {
                d = lettered.back();
                lettered.pop_back();
            } else {
                d = lettered.front();
                lettered.pop_front();
            }
            const bool between =
                earlier ? NameShortlexLessOrEqual(requested, d) && NameShortlexLessOrEqual(d, oldDesignation)
                        : NameShortlexLessOrEqual(oldDesignation, d) && NameShortlexLessOrEqual(d, requested);
            // Positions may have changed with the last rename, so the device is found by name
            // again; a name out of range gives -1 and is skipped.
            const std::int32_t position = between ? box->FindProtectionDeviceByDesignation(d) : -1;
            CProtectObject* other = At(box->ProtectionDevices(), position);
            if (!other || other->GetId() == id) {
                continue;
            }
            const std::wstring next = box->GetNextCircuitName(false);
            if (next.empty()) {
                break;
            }
            // The recursive call takes its device from the selection, which is therefore moved to
            // each neighbour and put back by id afterwards.
            SelectedId = position;
            SelectedType = other->GetKindId();
            RenameProtectionDevice(next, false);
        }
        SelectedId = box->FindProtectionDeviceById(id);
        SelectedType = kind;
        device = At(box->ProtectionDevices(), SelectedId);
        if (!device) {
            finish();
            return;
        }
        // From here the old designation is the temporary one, since the inner rename has already
        // carried the references over to it.
        oldName = device->GetShortName(false);
        oldDesignation = device->GetCircuitName();
        // A surge protection device can still hold the name, as it is not among those shifted. The
        // commit keeps the moves already made.
        if (designationTaken(requested, id)) {
            // A letter the shift could not free: the device keeps the temporary one.
            ProjectSaved = false;
            if (outer) {
                UndoManager::Instance()->Commit(true);
                DrawMode = 3;
                RepaintNow();
            }
            finish();
            return;
        }
    }
    const bool prefixed = newName.find(L':') == std::wstring::npos;
    device = box->RenameProtectionDevice(device, newName, prefixed);
    // The rename may move the device in the list, so selection and pointer are taken anew from its
    // id.
    SelectedId = box->FindProtectionDeviceById(id);
    device = At(box->ProtectionDevices(), SelectedId);
    if (!device) {
        finish();
        return;
    }
    const std::wstring newDesignation = device->GetCircuitName();
    UpdateConnectionChains();
    RenameDesignationOnPlans(oldDesignation, newDesignation);
    if (kind != kResidualCurrentKind) {
        RenameCircuitReferences(*box, *device, oldDesignation, newDesignation);
    }
    if (outer) {
        UndoManager::Instance()->Commit(true);
        DrawMode = 3;
        RepaintNow();
    }
    ProjectSaved = false;
    finish();
}
