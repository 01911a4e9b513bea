// What follows a change of feed: a box's head device relinked with its
// cable links on the cable-route plans and block diagrams, a
// home-automation module relinked to its bus supply or gateway (or cleared
// off it), and the fitting of text elements to the sheet.

#include "common/CurrentPageIndices.h"
#include "common/DeferredText.h"
#include "common/LanguageStrings.h"
#include "model/Accessory.h"
#include "model/CProtectObject.h"
#include "model/SELVElement.h"
#include "project/UserNotices.h"
#include "view/circuits/CircuitConnections.h"
#include "view/view/CQuorvantelixView.h"

#include <cmath>
#include <iterator>

namespace {

const wchar_t* const kViewContext = L"CQuorvantelixView";
constexpr std::int32_t kTextDoesNotFit = 23;
constexpr std::int32_t kMeterCabinetText = 5102;

// The box part of a circuit designation: its text before ":".
std::wstring BoxReference(const std::wstring& designation) {
    // "A:3" gives "A"; a designation without a colon is taken whole.
    const std::size_t colon = designation.find(L':');
    return colon == std::wstring::npos ? designation : designation.substr(0, colon);
}

bool IsCableLinkPlan(const FloorplanData& plan) {
    return plan.GetPlanKind() == 1 || plan.GetPlanKind() == 2;
}

std::wstring CurrentBoxName(CQuorvantelixView& view) {
    // The index may name no box, and the name is then empty.
    const std::int32_t index = CurrentPageIndices[kCurrentBox];
    if (index < 0 || index >= static_cast<std::int32_t>(view.BoxPages.size())) {
        return {};
    }
    return std::next(view.BoxPages.begin(), index)->GetName();
}

} // namespace

// Gives the one installation date shared by the protection devices that have a feed, over all
// boxes. A single such device without a date, or with a different one, makes the answer empty, as
// does having no fed device at all.
std::wstring CQuorvantelixView::GetCommonInstallationPeriod() {
    std::wstring period;
    bool first = true;
    std::vector<CSituatieschemaObject*> chain;
    for (BoxData& box : BoxPages) {
        for (CProtectObject& device : box.ProtectionDevices()) {
            BuildConnectionChain(device, chain, false);
            // A chain of fewer than two entries reaches no source, so the device has no say in the
            // common date.
            if (chain.size() < 2) {
                continue;
            }
            if (device.GetInstallationDate().empty()) {
                return {};
            }
            if (first) {
                period = device.GetInstallationDate();
                first = false;
            } else if (device.GetInstallationDate() != period) {
                return {};
            }
        }
    }
    return period;
}

// Works in a fixed order: the cable link to the old feed is removed first, then the device is
// relinked and dated, and last a link to the new feed is drawn. A null supply disconnects the
// device and draws no link.
void CircuitConnections::RelinkBoxOnPlans(CProtectObject& device, CSituatieschemaObject* newSupply) {
    CQuorvantelixView& view = view_;
    const std::wstring boxName = CurrentBoxName(view);
    // The label of the old link is made from the present feed, so this has to run before the
    // relinking below replaces that feed.
    if (!device.GetSwitchedBy().empty()) {
        std::int32_t kind = -1;
        CProtectObject* feed = view.GetFeedingProtectionDevice(device, kind);
        // A device "A:1" fed by "B:3" has the label "A:1<->B:3"; kind 0 puts "Tellerkast" in place
        // of the feed's name. The labels made further down must have the same form, or a later
        // change of feed would not find the link to remove.
        const std::wstring feedName = kind == 1 && feed ? feed->GetCircuitName() : kind == 0 ? L"Tellerkast" : L"";
        const std::wstring label = device.GetCircuitName() + L"<->" + feedName;
        for (FloorplanData& plan : view.FloorplanPages) {
            if (!IsCableLinkPlan(plan)) {
                continue;
            }
            const std::int32_t link = plan.FindBlockByLabel(label, 2);
            if (link != -1) {
                plan.RemoveCableLink(link);
            }
        }
    }
    const bool meterCabinet = newSupply && dynamic_cast<Accessory*>(newSupply) != nullptr;
    if (newSupply) {
        RelinkConnectionChain(device, newSupply->GetIdPrefix());
        if (meterCabinet) {
            device.RebuildLinkRegion(nullptr, LoadLanguageString(kMeterCabinetText), false);
            const std::wstring period = view.GetCommonInstallationPeriod();
            // Without a common date the device keeps the one it has.
            if (!period.empty()) {
                device.SetInstallationDate(period);
            }
        } else {
            // The last argument is true when the supply is in the current box: "A:3" seen from box
            // "A".
            device.RebuildLinkRegion(newSupply, newSupply->GetCircuitName(),
                                     BoxReference(newSupply->GetCircuitName()) == boxName);
            auto* feeding = dynamic_cast<CProtectObject*>(newSupply);
            if (feeding && !feeding->GetInstallationDate().empty()) {
                device.SetInstallationDate(feeding->GetInstallationDate());
            }
        }
    } else {
        DisconnectElement(device);
        device.RebuildLinkRegion(nullptr, L"", true);
    }
    if (!device.GetInstallationDate().empty()) {
        UpdateDevicesFedBy(device);
    }
    // Only a feed from outside the current box gets a cable link: from box "A", a supply "B:3"
    // qualifies and "A:3" does not.
    if (newSupply && !device.GetSwitchedBy().empty() &&
        (meterCabinet || BoxReference(newSupply->GetCircuitName()) != boxName)) {
        const std::wstring feedName = meterCabinet ? std::wstring(L"Tellerkast") : newSupply->GetCircuitName();
        const std::wstring label = device.GetCircuitName() + L"<->" + feedName;
        // Counts the skipped plans too, so that it stays the position in FloorplanPages that the
        // link and its text are given.
        std::int32_t planIndex = 0;
        for (FloorplanData& plan : view.FloorplanPages) {
            if (IsCableLinkPlan(plan) && plan.FindBlockByLabel(feedName, 1) != -1 &&
                plan.FindBlockByLabel(boxName, 1) != -1) {
                const std::size_t before = plan.Obstructions().size();
                plan.AddCableLink(label, planIndex);
                // A link of that label already there gets no second text.
                if (plan.Obstructions().size() > before && plan.Obstructions().back().GetPointCount() > 0) {
                    const Obstruction& link = plan.Obstructions().back();
                    CQuorvantelixDraw text;
                    text.SetKindId(-3, false, false);
                    text.SetTypeName(label, false);
                    text.SetTextSize(12);
                    // The text shares the group number of its link.
                    text.SetGroupNumber(link.GetGroupNumber());
                    const platform::Point at{link.GetPoint(0).x + 4, link.GetPoint(0).y};
                    text.SetPoints(at, at, true, false);
                    text.SetPageIndex(planIndex);
                    // A turn of 0.0 leaves the angle alone but still sets the text's length from
                    // its measured width and keeps it inside the sheet, so it comes before the
                    // plan takes the element.
                    RotateTextElement(0.0, text, false);
                    plan.AddElement(text, false);
                }
            }
            ++planIndex;
        }
    }
    if (newSupply) {
        RefreshAllSwitchLinks();
    }
    view.ProjectSaved = false;
}

// With a source, the module takes over its name and link region. With null, every part in the
// module's channel list is cleared instead, provided the module's page index is valid.
void CircuitConnections::UpdateModuleSupplyLinks(SELVElement& module, CSituatieschemaObject* feeding) {
    CQuorvantelixView& view = view_;
    CSituatieschemaObject* former = nullptr;
    if (!module.GetConnectedTo().empty()) {
        // Has to be looked up before the steps below overwrite the name in the module.
        former = view.FindElementByName(module.GetConnectedTo(), -1);
    }
    // The former source by id: the steps below may move it within its list.
    const std::int32_t formerId = former ? former->GetId() : -1;
    const std::wstring formerName = former ? former->GetCircuitName() : std::wstring();
    SELVData* page = nullptr;
    if (module.GetPageIndex() >= 0 && module.GetPageIndex() < static_cast<std::int32_t>(view.SELVPages.size())) {
        page = &*std::next(view.SELVPages.begin(), module.GetPageIndex());
    }
    if (feeding) {
        const std::wstring name = feeding->GetCircuitName();
        module.SetConnectedTo(name, true);
        // A source counts as on the same page when the box part of its name is the page's name, or
        // when it is of kind 648 and has the module's page index.
        const bool samePage = (page && BoxReference(name) == page->GetName()) ||
                              (feeding->GetKindId() == 648 && feeding->GetPageIndex() == module.GetPageIndex());
        module.RebuildLinkRegion(feeding, name, samePage);
    } else if (page) {
        const std::int32_t kind = module.GetKindId();
        // Decided by the kind of the module passed in and applied to all its parts; a part of kind
        // 656 is dealt with before this is asked.
        const bool keepsSwitching = kind == 662 || kind == 659 || kind == 669;
        for (SELVElement& port : page->Modules()) {
            // The channel list holds id tokens, so a module on this page belongs to the same
            // device when its own token is in that list.
            if (!module.HasChannelToken(port.GetIdPrefix())) {
                continue;
            }
            if (port.GetKindId() == 656) {
                // A 230V input is reconnected with an empty text, while other input types are
                // disconnected.
                if (port.GetInputType() == L"230V") {
                    ConnectElement(&port, L"", false, true);
                } else {
                    DisconnectElement(port);
                }
            } else if (!keepsSwitching) {
                if (view.IsFedThroughSwitchingModule(port)) {
                    DetachFromSwitchingModuleLinks(port);
                } else {
                    DetachFromAllSwitchedBy(port, true);
                }
            }
            port.SetExternalContact(L"");
            port.SetInputSupply(L"");
            port.SetConnectedTo(L"", false);
            port.SetLabel(L"", false);
            port.RebuildLinkRegion(nullptr, L"", true);
        }
    }
    // Asked after the relinking, so that it sees the references as they now stand. While the
    // former name is still in use, the switches linked to its id stay as they are.
    if (formerId != -1 && !view.IsNameReferenced(formerName)) {
        for (SituatieSchemaData& plan : view.SituatieSchemaPages) {
            plan.UnlinkSwitchesSwitchedBy(formerId);
        }
    }
    view.ProjectSaved = false;
}

// Turns the text by an angle in radians on top of the one it has. False means that it would not
// fit, and the text is then unchanged.
bool CircuitConnections::RotateTextElement(double angle, CQuorvantelixDraw& text, bool markChanged) {
    CQuorvantelixView& view = view_;
    // Measured as if the text lay flat; the turn is worked out in the check below.
    const std::int32_t width = MeasureTextWidth(text.GetTypeName(), 0.0, false, view.PageDC, text.GetTextSize());
    const double turned = text.GetAngle() + angle;
    // Either half of the sheet may be too small, whichever way the text is turned.
    if (std::abs(std::cos(turned)) * width > 1350.0 || std::abs(std::sin(turned)) * width > 750.0) {
        ShowNotice(kViewContext, kTextDoesNotFit, false, L"");
        return false;
    }
    text.ApplyDefaultLength(width, false, true);
    text.Rotate(angle);
    // Taken after the turn, so that the text is moved by the room it really covers.
    const platform::Rect box = text.GetRegionBox();
    if (!view.IsRectInDrawingArea(box.left, box.top, box.right, box.bottom)) {
        text.KeepInside(view.PageRect);
    }
    view.DrawMode = -1;
    // RelinkBoxOnPlans passes false here and marks the project as changed itself at its end.
    if (markChanged) {
        view.ProjectSaved = false;
    }
    return true;
}

// With commit the view deletes under the flag as it stands. Without it, MultiSelectionProcessing
// is false for the length of the call and then gets its former value back, so a caller in the
// middle of a multiple selection finds its state unchanged.
void CircuitConnections::DeleteElement(CQuorvantelixDraw& element, std::int32_t position, std::int32_t kind,
                                       bool commit) {
    if (commit) {
        view_.DeleteElement(&element, position, kind);
        return;
    }
    const bool processing = view_.MultiSelectionProcessing;
    view_.MultiSelectionProcessing = false;
    view_.DeleteElement(&element, position, kind);
    view_.MultiSelectionProcessing = processing;
}
