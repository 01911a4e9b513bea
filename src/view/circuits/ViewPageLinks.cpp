// What the box and home-automation pages show of the connection chains: the
// link from each device to what feeds it, the arrow of circuits a device feeds
// in other boxes, the line from an external component to its feed; and which
// situation-plan elements are drawn at all (one switch per linked group,
// placed accessories and panels only).

#include "model/Accessory.h"
#include "model/ExternalElement.h"
#include "model/SELVElement.h"
#include "model/SolarPanel.h"
#include "model/Switch.h"
#include "view/view/CQuorvantelixView.h"

namespace {

constexpr std::int32_t kSurgeProtector = 706;
constexpr std::int32_t kSupplyKind = 648;

// The box part of a circuit designation: the text before its first ":".
std::wstring BoxOfDesignation(const std::wstring& designation) {
    const std::size_t colon = designation.find(L':');
    return colon == std::wstring::npos ? std::wstring() : designation.substr(0, colon);
}

} // namespace

void CQuorvantelixView::DrawProtectionDeviceLinks(CProtectObject& device, const BoxData& box,
                                                  platform::DeviceContext& dc) {
    const std::wstring boxName = box.GetName();
    BuildConnectionChain(device, linkChain_, false);
    if (linkChain_.size() > 1) {
        CSituatieschemaObject* upstream = linkChain_.back();
        const bool direct = linkChain_.size() == 2;
        if (dynamic_cast<Accessory*>(upstream)) {
            device.DrawLink(nullptr, L"Tellerkast", direct, dc);
        } else if (BoxOfDesignation(upstream->GetCircuitName()) != boxName) {
            device.DrawLink(nullptr, upstream->GetCircuitName(), direct, dc);
        } else {
            device.DrawLink(upstream, L"", direct, dc);
        }
    }
    if (device.GetKindId() == kSurgeProtector) {
        return;
    }
    // The circuits this device feeds in other boxes.
    std::wstring fed;
    std::int32_t count = 0;
    bool allDirect = true;
    for (BoxData& other : BoxPages) {
        if (other.GetName() == boxName) {
            continue;
        }
        for (CProtectObject& candidate : other.ProtectionDevices()) {
            BuildConnectionChain(candidate, linkChain_, false);
            if (linkChain_.size() < 2 || linkChain_.back()->GetId() != device.GetId()) {
                continue;
            }
            if (!fed.empty()) {
                fed += L';';
            }
            fed += candidate.GetCircuitName();
            ++count;
            allDirect = allDirect && linkChain_.size() == 2;
        }
    }
    if (!fed.empty()) {
        device.DrawFedBoxesArrow(fed, count, allDirect, dc);
    }
}

void CQuorvantelixView::DrawExternalComponentLink(ExternalElement& component, platform::DeviceContext& dc) {
    BuildConnectionChain(component, linkChain_, false);
    if (linkChain_.size() < 2) {
        return;
    }
    const CSituatieschemaObject& upstream = *linkChain_.back();
    dc.SetPen(linkChain_.size() >= 3 ? platform::Pen::Dashed(platform::kBlack)
                                     : platform::Pen::Solid(platform::kBlack));
    const platform::Point from = component.GetStart();
    const platform::Point to = upstream.GetStart();
    dc.MoveTo(from.x, from.y);
    dc.LineTo(to.x, to.y - upstream.GetBitmapSize().y);
}

void CQuorvantelixView::DrawSelvModuleLink(SELVElement& module, const SELVData& page, platform::DeviceContext& dc) {
    const std::wstring& feedName = module.GetConnectedTo();
    if (feedName.empty()) {
        return;
    }
    CSituatieschemaObject* feeding = FindElementByName(feedName, -2);
    if (!feeding) {
        return;
    }
    const bool onThisPage = (feeding->GetKindId() == kSupplyKind && page.FindSupplyById(feeding->GetId()) != -1) ||
                            page.FindModuleById(feeding->GetId()) != -1;
    if (onThisPage) {
        module.DrawLink(feeding, L"", true, dc);
    } else {
        module.DrawLink(nullptr, feeding->GetCircuitName(), true, dc);
    }
}

void CQuorvantelixView::DrawSelvSupplyLink(ExternalElement& supply, platform::DeviceContext& dc) {
    if (supply.GetSwitchedBy().empty()) {
        return;
    }
    std::int32_t kind = -1;
    if (CProtectObject* device = GetFeedingProtectionDevice(supply, kind)) {
        supply.DrawLink(nullptr, device->GetCircuitName(), true, dc);
    } else if (kind == 0) {
        // Fed from the meter cabinet: the arrow as on box pages.
        supply.DrawLink(nullptr, L"Tellerkast", true, dc);
    }
}

bool CQuorvantelixView::IsShownOnSituationPlan(const CQuorvantelixDraw& element) {
    if (const auto* switchElement = dynamic_cast<const Switch*>(&element)) {
        return switchElement->GetPositionInLinks() == L"1";
    }
    if (dynamic_cast<const Accessory*>(&element)) {
        return element.GetStart() != platform::Point{-1, -1};
    }
    if (const auto* panel = dynamic_cast<const SolarPanel*>(&element)) {
        return panel->GetCorner(0) != platform::Point{-1, -1};
    }
    return true;
}
