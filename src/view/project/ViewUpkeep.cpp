// The view's answers to the messages that keep the connection model of the
// open project consistent when something other than the attribute pane
// changes it, and to the questions the pages ask about boxes and outlets.

#include "model/UndoManager.h"
#include "model/UndoRecording.h"
#include "view/view/CQuorvantelixView.h"

#include <iterator>

namespace {

template <typename List> auto* PageAt(List& pages, std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= pages.size()) {
        return static_cast<typename List::value_type*>(nullptr);
    }
    return &*std::next(pages.begin(), index);
}

// The separator of the old and new switched-by texts of a renaming.
constexpr wchar_t kRenameArrow[] = L"->";

} // namespace

void CQuorvantelixView::OnRebuildChains() {
    UpdateConnectionChains();
}

void CQuorvantelixView::OnMoveInSeries(std::int32_t direction, CSituatieschemaObject& chosen) {
    if (auto* selected = dynamic_cast<CSituatieschemaObject*>(GetSelectedElement())) {
        Connections().ApplySeriesOrder(direction, *selected, chosen);
    }
    // Each press of the dialog's buttons is one undo step.
    UndoManager::Instance()->Commit(true);
}

void CQuorvantelixView::OnElementChanged(CQuorvantelixDraw& element) {
    const std::int32_t pageIndex = element.GetPageIndex();
    if (pageIndex == -1) {
        return;
    }
    if (element.IsSELVModuleKind()) {
        auto* module = dynamic_cast<SELVElement*>(&element);
        if (module && module->GetChannelCount() > 1) {
            SELVData* page = PageAt(SELVPages, pageIndex);
            if (page && page->FindModuleById(module->GetId()) != -1) {
                page->SyncModuleParts(*module);
            }
            return;
        }
    }
    if (element.IsSwitchKind()) {
        auto* linked = dynamic_cast<Switch*>(&element);
        if (linked && linked->GetLinkCount() > 1) {
            // A switch in a distribution box carries a box-page index: the
            // situation plan of that index is another page and holds none of its links.
            SituatieSchemaData* plan = PageAt(SituatieSchemaPages, pageIndex);
            if (plan && plan->FindSwitchById(linked->GetId()) != -1) {
                plan->SyncLinkedSwitches(*linked);
            }
        }
    }
}

void CQuorvantelixView::OnRenameSwitchedBy(const std::wstring& renaming) {
    const std::size_t arrow = renaming.find(kRenameArrow);
    // A text without the arrow, or an empty old text, renames nothing: an
    // empty old text would hand the new one to every element on no circuit.
    if (arrow != std::wstring::npos && arrow > 0) {
        const std::wstring old = renaming.substr(0, arrow);
        const std::wstring renamed = renaming.substr(arrow + 2);
        auto rename = [&](CSituatieschemaObject& element) {
            if (element.GetSwitchedBy() == old) {
                element.SetSwitchedBy(renamed, false);
            }
        };
        const UndoRecordingSuspension suspension;
        for (BoxData& box : BoxPages) {
            for (CProtectObject& e : box.ProtectionDevices()) {
                rename(e);
            }
            for (ExternalElement& e : box.OtherComponents()) {
                rename(e);
                rename(e.GetContact());
            }
            for (Switch& e : box.Switches()) {
                rename(e);
            }
        }
        for (SELVData& page : SELVPages) {
            for (SELVElement& e : page.Modules()) {
                rename(e);
            }
            for (ExternalElement& e : page.Supplies()) {
                rename(e);
            }
        }
        // Telecom outlets carry no switched-by text.
        for (SituatieSchemaData& plan : SituatieSchemaPages) {
            for (Plug& e : plan.Plugs()) {
                rename(e);
            }
            for (LightPoint& e : plan.LightPoints()) {
                rename(e);
            }
            for (Machine& e : plan.Machines()) {
                rename(e);
            }
            for (Switch& e : plan.Switches()) {
                rename(e);
            }
            for (Accessory& e : plan.Accessories()) {
                rename(e);
            }
            for (Omvormer& e : plan.Inverters()) {
                rename(e);
            }
            for (Alarm& e : plan.Alarms()) {
                rename(e);
            }
            for (SolarPanel& e : plan.SolarPanels()) {
                rename(e);
            }
        }
    }
    UpdateConnectionChains();
}

void CQuorvantelixView::OnQueryBoxBuilding(std::wstring& boxName) {
    // The floor plans compare the stored building, so the raw form.
    boxName = GetBoxBuilding(true, boxName);
}

std::int32_t CQuorvantelixView::OnQueryFeedingSocketId(const CSituatieschemaObject& appliance) {
    // The live element of that id has its chain brought up to date; a copy
    // that is on no page answers from the chain it carries.
    const std::int32_t id = appliance.GetId();
    // A paint asks this of every appliance once per outlet it draws.
    PaintAnswers* kept = id >= 0 ? KeptPaintAnswers() : nullptr;
    if (kept) {
        if (const auto known = kept->feedingSockets.find(id); known != kept->feedingSockets.end()) {
            return known->second;
        }
    }
    CSituatieschemaObject* live = id >= 0 ? FindPlanElementById(id) : nullptr;
    std::span<CSituatieschemaObject* const> chain = appliance.GetConnectionChain();
    if (live) {
        BuildConnectionChain(*live, upkeepChain_, false);
        chain = upkeepChain_;
    }
    const std::int32_t socket = chain.size() < 2 || !chain.back()->IsPlugKind() ? -1 : chain.back()->GetId();
    // Only the live element's answer stands for its id.
    if (kept && live) {
        kept->feedingSockets.emplace(id, socket);
    }
    return socket;
}
