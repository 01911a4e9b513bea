// How the view's message handlers end an edit, and the undo snapshot the
// element setters ask for before they change an element.

#include "view/CQuorvantelixView.h"

#include "common/ComponentNames.h"
#include "common/LanguageStrings.h"
#include "model/Accessory.h"
#include "model/ExternalElement.h"
#include "model/LightPoint.h"
#include "model/Machine.h"
#include "model/Omvormer.h"
#include "model/Plug.h"
#include "model/SELVElement.h"
#include "model/Switch.h"
#include "model/Telecom.h"
#include "model/UndoManager.h"

#include <iterator>
#include <memory>

namespace {

// The "multiple" text of the summaries, in the user-interface language.
constexpr std::int32_t kMultipleText = 5540;

template <typename Family> std::unique_ptr<CQuorvantelixDraw> CopyAs(const CQuorvantelixDraw& element) {
    if (const auto* concrete = dynamic_cast<const Family*>(&element)) {
        return std::make_unique<Family>(*concrete);
    }
    return nullptr;
}

// The box component whose embedded contact is the element: on the box page
// the contact names, else on a home-automation page (a supply's contact).
const ExternalElement* FindContactOwner(CQuorvantelixView& view, const CQuorvantelixDraw& contact) {
    auto matches = [&](const ExternalElement& component) {
        return &component.GetContact() == &contact || component.GetId() == contact.GetId() ||
               component.GetContact().GetId() == contact.GetId();
    };
    const std::int32_t pageIndex = contact.GetPageIndex();
    if (pageIndex >= 0 && pageIndex < static_cast<std::int32_t>(view.BoxPages.size())) {
        for (const ExternalElement& component : std::next(view.BoxPages.begin(), pageIndex)->OtherComponents()) {
            if (matches(component)) {
                return &component;
            }
        }
    }
    for (const SELVData& page : view.SELVPages) {
        for (const ExternalElement& supply : page.Supplies()) {
            if (matches(supply)) {
                return &supply;
            }
        }
    }
    return nullptr;
}

template <typename... Families> std::unique_ptr<CQuorvantelixDraw> CopyAsFirstOf(const CQuorvantelixDraw& element) {
    std::unique_ptr<CQuorvantelixDraw> copy;
    ((copy = copy ? std::move(copy) : CopyAs<Families>(element)), ...);
    return copy;
}

std::unique_ptr<CQuorvantelixDraw> CopyAsOwnClass(const CQuorvantelixDraw& element) {
    auto copy = CopyAsFirstOf<Accessory, Alarm, CProtectObject, ExternalElement, LightPoint, Machine, Omvormer, Plug,
                              Switch, SELVElement, Telecom, Wall, Obstruction, SolarPanel>(element);
    return copy ? std::move(copy) : std::make_unique<CQuorvantelixDraw>(element);
}

} // namespace

void CQuorvantelixView::FinishEdit(std::int32_t drawMode, bool syncPanes) {
    UndoManager::Instance()->Commit(true);
    ProjectSaved = false;
    DrawMode = drawMode;
    RepaintNow();
    if (syncPanes) {
        SyncPanesWithSelection();
    }
}

std::int32_t CQuorvantelixView::AbandonEdit(std::int32_t result) {
    UndoManager::Instance()->Commit(false);
    return result;
}

void CQuorvantelixView::OnUndoSnapshot(const CQuorvantelixDraw& element) {
    // The first family test that holds decides the class of the copy; a test
    // whose class the element does not have passes on to the next one.
    std::unique_ptr<CQuorvantelixDraw> copy;
    const std::int32_t kind = element.GetKindId();
    if (kind == -1000) {
        return;
    }
    if (element.IsAccessoryKind()) {
        copy = CopyAs<Accessory>(element);
    }
    if (!copy && element.IsAlarmKind()) {
        copy = CopyAs<Alarm>(element);
    }
    if (!copy && element.IsProtectionKind()) {
        copy = CopyAs<CProtectObject>(element);
    }
    if (!copy && element.IsExternalElementKind()) {
        if (dynamic_cast<const Switch*>(&element)) {
            // A contact changes: its whole component is what undo puts back.
            const ExternalElement* owner = FindContactOwner(*this, element);
            if (!owner || UndoManager::Instance()->FindRecordedEntry(owner->GetId()) != -1) {
                return;
            }
            copy = std::make_unique<ExternalElement>(*owner);
        } else {
            copy = CopyAs<ExternalElement>(element);
        }
    }
    if (!copy && element.IsLightPointKind()) {
        copy = CopyAs<LightPoint>(element);
    }
    if (!copy && element.IsMachineKind()) {
        copy = CopyAs<Machine>(element);
    }
    if (!copy && (kind == 613 || kind == 836)) {
        copy = CopyAs<Omvormer>(element);
    }
    if (!copy && element.IsPlugKind()) {
        copy = CopyAs<Plug>(element);
    }
    if (!copy && element.IsSwitchKind()) {
        copy = CopyAs<Switch>(element);
    }
    if (!copy && element.IsSELVModuleKind()) {
        copy = CopyAs<SELVElement>(element);
    }
    if (!copy && kind == 521) {
        copy = CopyAs<Telecom>(element);
    }
    if (!copy && (kind == -1 || kind == -2)) {
        copy = CopyAs<Wall>(element);
    }
    if (!copy && kind == -6) {
        copy = CopyAs<Obstruction>(element);
    }
    if (!copy && kind == -8) {
        copy = CopyAs<SolarPanel>(element);
    }
    if (!copy) {
        // Any other kind is a plain element; one whose class is a family of
        // its own is still copied as that class, so undo never slices it.
        copy = CopyAsOwnClass(element);
    }
    if (copy) {
        UndoManager::Instance()->RecordChange(std::move(copy), L"", true);
    }
}

bool CQuorvantelixView::HasRealSituationPages() const {
    return !SituatieSchemaPages.empty() &&
           !(SituatieSchemaPages.size() == 1 && SituatieSchemaPages.front().IsAccessoryTempPage());
}

void CQuorvantelixView::AddToSwitchingField(const CSituatieschemaObject& entry, std::wstring& field) {
    if (!field.empty()) {
        field = LoadLanguageString(kMultipleText);
        return;
    }
    const std::int32_t kind = entry.GetKindId();
    if (kind == 813 || kind == 641 || (kind >= 798 && kind <= 800)) {
        field = entry.GetLabel();
        return;
    }
    // A box component stands in chains as its embedded contact, which carries
    // no label of its own: the component's label is the one the user gave.
    const CSituatieschemaObject* named = &entry;
    if (kind == 630 || kind == 635 || kind == 636 || kind == 637 || kind == 533) {
        if (const ExternalElement* owner = FindContactOwner(*this, entry)) {
            named = owner;
        }
    }
    field = FormatCircuitNamesForDisplay(entry.GetCircuitName());
    if (!named->GetLabel().empty()) {
        field += L" (" + named->GetLabel() + L")";
    }
}
