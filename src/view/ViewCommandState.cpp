// What the main window's commands and update handlers ask of the view:
// circuit-list entries with content, the meter cabinet, a box's building, a
// plan's blocks, and the selection of the unconnected elements of a page.

#include "view/CQuorvantelixView.h"

#include "model/Accessory.h"
#include "platform/Text.h"
#include "project/InstallationData.h"
#include "project/UserNotices.h"
#include "view/CurrentPageIndices.h"
#include "view/DeferredText.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr std::int32_t kBreakerKind = 432;
constexpr std::int32_t kFuseKind = 431;

// The kind alone is not enough: a breaker or fuse whose switched-by text is empty does not count
// as a circuit.
bool IsConnectedCircuit(const CProtectObject& device) {
    const std::int32_t kind = device.GetKindId();
    return (kind == kBreakerKind || kind == kFuseKind) && !device.GetSwitchedBy().empty();
}

// A start of (-1, -1) marks a cabinet that is listed on the page but has no place there, so such
// an accessory is passed over and the search goes on to the next one.
bool HoldsPlacedMeterCabinet(const SituatieSchemaData& page) {
    return std::any_of(page.Accessories().begin(), page.Accessories().end(), [](const Accessory& accessory) {
        return accessory.GetTypeName() == L"Tellerkast" && accessory.GetStart() != platform::Point{-1, -1};
    });
}

} // namespace

// List entries number the design pages first and the boxes after them. With 3 design pages and 2
// boxes, entries 0 to 2 are designs, 3 and 4 are boxes, and 5 or more answers false, as does a
// negative entry. This order must match the one in which the list is filled.
bool CQuorvantelixView::HasCircuitsForListItem(std::int32_t entry) {
    const std::int32_t designs = static_cast<std::int32_t>(OntwerpPages.size());
    if (entry < 0) {
        return false;
    }
    if (entry < designs) {
        // A design has no devices of its own here: its circuits are the connected devices, in
        // whichever box, that carry its name. The comparison is exact, so a device with an
        // outdated design name is not counted.
        const std::wstring name = std::next(OntwerpPages.begin(), entry)->GetName();
        for (const BoxData& box : BoxPages) {
            for (const CProtectObject& device : box.ProtectionDevices()) {
                if (IsConnectedCircuit(device) && device.GetDesignName() == name) {
                    return true;
                }
            }
        }
        return false;
    }
    if (entry - designs >= static_cast<std::int32_t>(BoxPages.size())) {
        return false;
    }
    // Taking the designs off gives the position among the boxes: with 3 designs, entry 4 is box 1.
    // The checks above keep this between 0 and the last box, which std::next needs.
    const BoxData& box = *std::next(BoxPages.begin(), entry - designs);
    return std::any_of(box.ProtectionDevices().begin(), box.ProtectionDevices().end(), IsConnectedCircuit);
}

bool CQuorvantelixView::HasMeterCabinet(bool allPages) {
    if (allPages) {
        return HasRealSituationPages() &&
               std::any_of(SituatieSchemaPages.begin(), SituatieSchemaPages.end(), HoldsPlacedMeterCabinet);
    }
    // The index can be negative or past the last plan, and both answer false before the list is
    // touched.
    const std::int32_t index = CurrentPageIndices[kCurrentSituationPlan];
    return index >= 0 && index < static_cast<std::int32_t>(SituatieSchemaPages.size()) &&
           HoldsPlacedMeterCabinet(*std::next(SituatieSchemaPages.begin(), index));
}

// The meter cabinet takes its building from the installation data, other boxes from their own
// page, where the first page with the name wins. With raw set the stored text comes back as it is;
// otherwise it is turned into the building's name. An unknown box gives an empty text in both
// modes.
std::wstring CQuorvantelixView::GetBoxBuilding(bool raw, const std::wstring& boxName) {
    InstallationData installation;
    std::wstring building;
    if (boxName == L"Tellerkast") {
        building = installation.GetMeterBoxBuilding();
    } else {
        const auto box = std::find_if(BoxPages.begin(), BoxPages.end(),
                                      [&](const BoxData& page) { return page.GetName() == boxName; });
        if (box == BoxPages.end()) {
            return {};
        }
        building = box->GetBuilding();
    }
    // The condition groups as (raw || empty), so an empty building is returned as it is and never
    // looked up by name.
    return raw || building.empty() ? building : installation.GetBuildingName(building);
}

// Blocks of type 0 are looked up by building number, so their label is translated first; labels of
// other types are compared as given. A plan index outside the list answers false.
bool CQuorvantelixView::FloorplanHasBlock(const std::wstring& label, std::int32_t blockType, std::int32_t planIndex) {
    if (planIndex < 0 || planIndex >= static_cast<std::int32_t>(FloorplanPages.size())) {
        return false;
    }
    const FloorplanData& plan = *std::next(FloorplanPages.begin(), planIndex);
    const std::wstring wanted = blockType == 0 ? InstallationData().GetBuildingNumber(label) : label;
    return plan.FindBlockByLabel(wanted, blockType) != -1;
}

// An empty page name means the current page and gives a notice when nothing unconnected is found.
// A named page gives no notice: if it exists but has nothing to select, the view is still
// repainted.
void CQuorvantelixView::SelectUnconnectedElements(const std::wstring& pageName) {
    // Gives a pointer to the page at the index, or null when the index is out of range, so the
    // chain below can test and use it in one step. The front() in the return type is not
    // evaluated, so an empty list does no harm.
    auto pageAt = [](auto& pages, std::int32_t index) -> decltype(&pages.front()) {
        return index >= 0 && index < static_cast<std::int32_t>(pages.size()) ? &*std::next(pages.begin(), index)
                                                                             : nullptr;
    };
    if (pageName.empty()) {
        FinishDrawingTool(true);
        // The first of the three indices that points at an existing page decides, in the order
        // box, SELV page, situation plan; the later ones are then not looked at.
        if (BoxData* box = pageAt(BoxPages, CurrentPageIndices[kCurrentBox])) {
            box->CollectUnconnectedElements(MultiSelection);
        } else if (SELVData* selv = pageAt(SELVPages, CurrentPageIndices[kCurrentSelv])) {
            selv->CollectUnconnectedElements(MultiSelection);
        } else if (SituatieSchemaData* plan = pageAt(SituatieSchemaPages, CurrentPageIndices[kCurrentSituationPlan])) {
            plan->CollectUnconnectedElements(MultiSelection);
        }
        if (MultiSelection.empty()) {
            ShowNotice(L"CQuorvantelixView", 1, false, L"");
            return;
        }
    } else {
        // The old selection goes before the search, so a name that matches no page ends with an
        // empty selection, without a change of draw mode or a repaint.
        MultiSelection.clear();
        // This flag runs through all three searches and lets only the first match collect: a box
        // comes before a SELV page of the same name, and both before a situation plan.
        bool found = false;
        for (BoxData& box : BoxPages) {
            if (!found && box.GetName() == pageName) {
                box.CollectUnconnectedElements(MultiSelection);
                found = true;
            }
        }
        for (SELVData& selv : SELVPages) {
            if (!found && selv.GetName() == pageName) {
                selv.CollectUnconnectedElements(MultiSelection);
                found = true;
            }
        }
        if (!found) {
            // Situation plans are matched by the name the main frame gives for their position, not
            // by one of their own, so without a frame none is found. The index must go up for each
            // plan to stay in step with the frame.
            auto* frame = platform::MainFrame();
            std::int32_t index = 0;
            for (SituatieSchemaData& plan : SituatieSchemaPages) {
                if (!found && frame && frame->GetSituationPlanName(index) == pageName) {
                    plan.CollectUnconnectedElements(MultiSelection);
                    found = true;
                }
                ++index;
            }
        }
        if (!found) {
            return;
        }
    }
    DrawMode = -1;
    RepaintNow();
}

// Moves box blocks that are not wholly inside the band of their floor to a free place on that
// floor. With a name in meterCabinetOnly just the blocks of that name are handled, using the meter
// box floor; otherwise the meter cabinet is left out and each box page supplies its own floor.
void CQuorvantelixView::MoveBlocksIntoFloorBands(FloorplanData& plan, const std::wstring& meterCabinetOnly) {
    std::int32_t lowest = 0;
    std::int32_t highest = 0;
    InstallationData().GetFloorRange(plan.GetName(), lowest, highest);
    // Both ends count, so floors -1 to 2 make 4. The 64-bit sum keeps extreme floor numbers from
    // overflowing. A reversed range, or more than 750 floors, would leave no band height and ends
    // the method here.
    const std::int64_t floors = std::int64_t{highest} - lowest + 1;
    if (floors < 1 || 750 / floors < 1) {
        return; // no bands to keep blocks in
    }
    const std::int64_t height = 750 / floors;
    const std::int32_t meterFloor = platform::Atol(InstallationData().GetMeterBoxFloor());
    std::int32_t index = 0;
    for (Obstruction& block : plan.Obstructions()) {
        // Counted before the skips below, so the index passed to MoveBlock is the block's position
        // in the whole list and not among the box blocks.
        const std::int32_t blockIndex = index++;
        if (block.GetBlockType() != Obstruction::kBoxBlock) {
            continue;
        }
        const std::wstring& label = block.GetTypeName();
        // The box name is the part before the first colon; a label without a colon is taken whole.
        const std::wstring boxName = label.substr(0, label.find(L':'));
        std::int32_t floor = 0;
        if (!meterCabinetOnly.empty()) {
            if (boxName != meterCabinetOnly) {
                continue;
            }
            floor = meterFloor;
        } else {
            if (boxName == L"Tellerkast") {
                continue;
            }
            const auto box = std::find_if(BoxPages.begin(), BoxPages.end(),
                                          [&](const BoxData& page) { return page.GetName() == boxName; });
            if (box == BoxPages.end()) {
                continue;
            }
            floor = platform::Atol(box->GetFloor());
        }
        const std::int64_t k = std::int64_t{floor} - lowest;
        if (k < 0 || k >= floors) {
            continue; // a floor the building does not have: no band holds it
        }
        // Bands stack upwards from y 805. For floors -1 to 2 the height is 750 / 4 = 187, so floor
        // 0 has k = 1 and its band runs from y 431 to 618.
        const platform::Rect band{215, static_cast<std::int32_t>(805 - (k + 1) * height), 1215,
                                  static_cast<std::int32_t>(805 - k * height)};
        platform::Region region;
        block.CopyRegionTo(region);
        // Taking the band away from the block's region leaves nothing when the block lies wholly
        // inside, and it then stays put. A block that sticks out even partly is moved.
        if (region.IsEmpty() ||
            region.Combined(platform::Region::FromRect(band), platform::RegionCombine::Difference).IsEmpty()) {
            continue;
        }
        // MoveBlock takes a shift, not a position, so the block's present top left corner is
        // subtracted from the free place found.
        const platform::Rect bounds = region.BoundingBox();
        const platform::Point place =
            plan.FindFreeBlockPosition(floor, MeasureTextWidth(label, 0.0, false, WorkDC, -1) + 8);
        // Within the page frame.
        plan.MoveBlock(block, place.x - bounds.left, place.y - bounds.top, {15, 15, 1415, 815}, blockIndex);
    }
}

void CQuorvantelixView::RefreshPlansFromInstallationData(bool clearPhases) {
    for (BoxData& box : BoxPages) {
        if (clearPhases) {
            box.ClearPhases();
        }
        box.CheckLocation();
    }
    InstallationData installation;
    const std::int32_t meterFloor = platform::Atol(installation.GetMeterBoxFloor());
    // Counts every plan, also those of other kinds, because the block and its supply links are
    // added by position in the whole list.
    std::int32_t planIndex = 0;
    for (FloorplanData& plan : FloorplanPages) {
        const std::int32_t kind = plan.GetPlanKind();
        if (kind == FloorplanData::kCableRoute || kind == FloorplanData::kBlockDiagram) {
            // The plan of the meter cabinet's building gets its block when it
            // lacks one (another building's block diagram loses it).
            if (plan.UpdateMeterCabinetBlock()) {
                const std::wstring label = L"Tellerkast";
                const std::int32_t width = MeasureTextWidth(label, 0.0, false, PageDC, -1) + 8;
                const platform::Point at = plan.FindFreeBlockPosition(meterFloor, width);
                plan.AddLabelledBlock(label, at.x, at.y, 0, FrameRect, PageDC, planIndex);
                AddBoxSupplyLinks(planIndex);
            }
            if (kind == FloorplanData::kBlockDiagram) {
                MoveBlocksIntoFloorBands(plan, L"");
            }
        }
        ++planIndex;
    }
    // The meter cabinet's block on the block diagram of its building.
    const std::wstring building = installation.GetBuildingName(installation.GetMeterBoxBuilding());
    auto* frame = platform::MainFrame();
    // Without a frame or a building name the index stays -1 and the last step is skipped. It runs
    // after the loop, so a cabinet block added there is already on its plan.
    const std::int32_t index = frame && !building.empty() ? frame->OnFindBuildingDiagramPage(building) : -1;
    if (index >= 0 && index < static_cast<std::int32_t>(FloorplanPages.size())) {
        MoveBlocksIntoFloorBands(*std::next(FloorplanPages.begin(), index), L"Tellerkast");
    }
}
