// The components of one circuit above its device: gathered from every page,
// sorted by circuit number, grouped by designation and drawn by the group's
// element class; the surge protection beside a device; and the small pieces
// the box trees share (joining a committed piece, references, the
// installation period).

#include "common/DeferredText.h"
#include "common/LanguageStrings.h"
#include "diagram/EendraadschemaManager.h"
#include "model/Accessory.h"
#include "model/Alarm.h"
#include "model/CProtectObject.h"
#include "model/LightPoint.h"
#include "model/Machine.h"
#include "model/Omvormer.h"
#include "model/Plug.h"
#include "model/Switch.h"
#include "platform/WindowMessages.h"
#include "project/ComponentNames.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Reads the first run of digits after the first colon: "B1:A12.3" gives 12. Without digits the key
// is 0, so such elements sort to the front.
std::int32_t DesignationKey(const CSituatieschemaObject* element, bool markedInput) {
    std::wstring text = element->GetCircuitName();
    // A module is sorted by the circuit that supplies it, not by its own designation. The supply
    // text counts when the module was marked or its input type starts with a minus; otherwise the
    // extra supply circuit does.
    if (const auto* module = dynamic_cast<const SELVElement*>(element)) {
        const bool minus = markedInput || (!module->GetInputType().empty() && module->GetInputType()[0] == L'-');
        text = minus ? module->GetSupplyText() : module->GetExtraSupplyCircuit();
    }
    const std::size_t colon = text.find(L':');
    if (colon != std::wstring::npos) {
        text = text.substr(colon + 1);
    }
    const std::size_t digit = text.find_first_of(L"0123456789");
    if (digit == std::wstring::npos) {
        return 0;
    }
    std::int64_t value = 0;
    for (std::size_t i = digit; i < text.size() && text[i] >= L'0' && text[i] <= L'9'; ++i) {
        // Capping at every step keeps the next multiplication within 64 bits, however many digits
        // follow, and makes the final cast fit.
        value = std::min<std::int64_t>(value * 10 + (text[i] - L'0'), INT32_MAX);
    }
    return static_cast<std::int32_t>(value);
}

bool IsAccessoryKindOf(std::int32_t kind, std::initializer_list<std::int32_t> kinds) {
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

} // namespace

// Orders by number, so "A2" comes before "A10". "A3" and "B3" compare as equal, which means a
// stable sort is needed to keep their order. Marks on modules are not known here.
bool CompareByCircuitDesignation(const CSituatieschemaObject* a, const CSituatieschemaObject* b) {
    return DesignationKey(a, false) < DesignationKey(b, false);
}

// Hands over whole lists of different element types, so the visitor has to be generic. The order
// of the calls matters: the stable sort in DrawCircuitComponents keeps it for components with the
// same number.
template <typename Visit> void EendraadschemaManager::GatherPlanComponents(SituatieSchemaData& plan, Visit& visit) {
    visit(plan.Plugs());
    visit(plan.LightPoints());
    visit(plan.Accessories());
    visit(plan.Inverters());
    visit(plan.Machines());
    visit(plan.Alarms());
    visit(plan.Switches());
}

// Builds the index on first use and returns the same map until planComponentsKnown_ is cleared. It
// holds pointers into the plans' lists, so it must be rebuilt after elements are added to or
// removed from them.
const std::unordered_map<std::wstring, std::vector<CSituatieschemaObject*>>&
EendraadschemaManager::PlanComponentsByCircuit() {
    if (!planComponentsKnown_) {
        planComponentsByCircuit_.clear();
        auto file = [this](auto& elements) {
            for (auto& element : elements) {
                planComponentsByCircuit_[GetCircuitReference(element.GetCircuitName())].push_back(&element);
            }
        };
        for (SituatieSchemaData& plan : *situationPlans_) {
            GatherPlanComponents(plan, file);
        }
        planComponentsKnown_ = true;
    }
    return planComponentsByCircuit_;
}

// Stacks the circuit's components in a column above the pen, one group at a time, each group
// linked to the one before. The pen is a copy, so the caller's point stays put. A missing box or
// an empty circuit gives 1, a missing sheet -1, and another failing code stops the column where it
// is.
std::int32_t EendraadschemaManager::DrawCircuitComponents(const std::wstring& circuit, platform::Point pen,
                                                          std::int32_t box, const std::wstring& installationPeriod) {
    BoxData* page = BoxAt(box);
    if (!page) {
        return 1;
    }
    std::int32_t sheet = FindOrAddSheet(page->GetName(), false);
    if (sheet == -1) {
        return -1;
    }
    std::vector<CSituatieschemaObject*> list;
    auto gather = [&](auto& elements) {
        for (auto& element : elements) {
            if (GetCircuitReference(element.GetCircuitName()) == circuit) {
                list.push_back(&element);
            }
        }
    };
    // While generating, the index saves a scan of all plans for each circuit. The list is copied
    // from it, so the additions and the sorting below leave the index as it was. Outside
    // generation the plans are read afresh.
    if (generating_) {
        if (const auto known = PlanComponentsByCircuit().find(circuit); known != planComponentsByCircuit_.end()) {
            list = known->second;
        }
    } else {
        for (SituatieSchemaData& plan : *situationPlans_) {
            GatherPlanComponents(plan, gather);
        }
    }
    gather(page->OtherComponents());
    for (SELVData& selv : *selvPages_) {
        gather(selv.Supplies());
        for (SELVElement& module : selv.Modules()) {
            // Modules sharing the same extra supply circuit are represented by the first one
            // found.
            if (!module.GetExtraSupplyCircuit().empty() &&
                GetCircuitReference(module.GetExtraSupplyCircuit()) == circuit &&
                std::none_of(list.begin(), list.end(), [&module](const CSituatieschemaObject* other) {
                    const auto* m = dynamic_cast<const SELVElement*>(other);
                    return m && m->GetExtraSupplyCircuit() == module.GetExtraSupplyCircuit();
                })) {
                list.push_back(&module);
            }
            // The mark has two uses: the sort takes the number from the supply text, and the
            // drawing loop chooses the channel chains instead of the extra supply.
            if (module.GetKindId() == 656 && module.GetInputType() == L"230V" &&
                GetCircuitReference(module.GetSupplyText()) == circuit) {
                list.push_back(&module);
                marked230V_.insert(module.GetId());
            }
        }
    }
    std::stable_sort(list.begin(), list.end(), [this](const CSituatieschemaObject* a, const CSituatieschemaObject* b) {
        return DesignationKey(a, marked230V_.count(a->GetId()) > 0) <
               DesignationKey(b, marked230V_.count(b->GetId()) > 0);
    });
    if (list.empty()) {
        return 1;
    }
    // Comes after the test for an empty list, because DrawDevicesFedBy writes the period for a
    // circuit that has nothing to draw.
    DrawInstallationPeriod(installationPeriod, sheet, pen);
    // lastTop climbs with each committed group, while baseY stays at the foot of the column, where
    // the line resumes if a group lands in a new column or on another sheet.
    std::int32_t lastTop = pen.y;
    const std::int32_t baseY = pen.y;
    std::int32_t previousSheet = sheet;
    const auto size = static_cast<std::int32_t>(list.size());
    for (std::int32_t i = 0; i < size;) {
        CSituatieschemaObject* head = list[static_cast<std::size_t>(i)];
        const bool module = dynamic_cast<SELVElement*>(head) != nullptr;
        // Neighbours with an identical designation form one group; a module stands alone. Sorted
        // names A1, A1, A2 give a group of two and then a group of one.
        std::int32_t n = 1;
        while (!module && i + n < size &&
               list[static_cast<std::size_t>(i + n)]->GetCircuitName() == head->GetCircuitName() &&
               dynamic_cast<SELVElement*>(list[static_cast<std::size_t>(i + n)]) == nullptr) {
            ++n;
        }
        ResetWorkArea();
        platform::DeviceContext& dc = *workDc_;
        const std::int32_t kind = head->GetKindId();
        std::int32_t r = 1;
        // Captures by reference, so a branch that lowers n before calling it commits just the
        // members it has drawn.
        auto groupCommit = [&]() { return CommitComponentGroup(list, i, n, pen, lastTop, baseY, box, previousSheet); };
        // The supply appears in this column as an arrow to the page that holds it, and its own
        // panel is then drawn from that page's index.
        if (kind == 648) {
            std::int32_t pageIndex = 0;
            SELVData* holder = nullptr;
            for (SELVData& selv : *selvPages_) {
                if (selv.FindSupplyById(head->GetId()) != -1) {
                    holder = &selv;
                    break;
                }
                ++pageIndex;
            }
            if (!holder) {
                // A supply that no page holds draws nothing.
                i += n;
                continue;
            }
            const std::wstring reference = GetCircuitReference(head->GetCircuitName());
            // Shows what is left of the designation after the circuit reference: a reference "A"
            // out of "A3" leaves "3". The minimum keeps substr within range when the reference is
            // the longer of the two.
            DrawOutgoingReference(
                head->GetCircuitName().substr(std::min(reference.size(), head->GetCircuitName().size())),
                holder->GetName());
            platform::Point position{pen.x + workArea_.left - 200, lastTop + workArea_.top - workArea_.bottom - 20};
            std::int32_t target = FindOrAddSheet(page->GetName(), false);
            if (target == -1) {
                return -1;
            }
            const platform::Point before = position;
            if (r = CommitWorkArea(position, baseY, false, false, false, L"", false, target); r != 1) {
                return r;
            }
            // The pending texts have to move before ConnectCommittedPiece resets the work area.
            OffsetPendingTexts(position.x - workArea_.left, position.y - workArea_.top, target);
            ConnectCommittedPiece(pen, lastTop, previousSheet, target, baseY, before, position);
            platform::Point start{0, 0};
            auto* supply = static_cast<ExternalElement*>(head);
            r = DrawHomeAutomationPanel(supply, supply, pageIndex, target, true, start);
        } else if (head->IsExternalElementKind() && kind != 537 && !module) {
            std::wstring fed;
            std::vector<std::wstring> names;
            // Collects the pages with a module connected to this element, at most one entry per
            // page, and joins them last to first: pages P1 and P2 give "P2;P1;".
            if (kind == 540) {
                for (SELVData& selv : *selvPages_) {
                    for (const SELVElement& m : selv.Modules()) {
                        if (m.GetConnectedTo() == head->GetCircuitName()) {
                            names.push_back(selv.GetName());
                            break;
                        }
                    }
                }
                for (auto it = names.rbegin(); it != names.rend(); ++it) {
                    fed += *it + L";";
                }
            }
            platform::Point point{workArea_.left, workArea_.bottom};
            static_cast<ExternalElement*>(head)->DrawInDiagram(point, workArea_, fed, true, dc);
            if (r = groupCommit(); r == 1 && !fed.empty()) {
                // The panel drawn is that of the first page collected, found again by its name.
                std::int32_t pageIndex = 0;
                for (SELVData& selv : *selvPages_) {
                    if (selv.GetName() == names.front()) {
                        break;
                    }
                    ++pageIndex;
                }
                platform::Point start{0, 0};
                r = DrawHomeAutomationPanel(nullptr, head, pageIndex, sheet, false, start);
            }
        } else if (module) {
            auto* m = static_cast<SELVElement*>(head);
            // Erasing returns 1 only for a marked module and uses the mark up, so a later pass
            // over the same id takes the other branch.
            if (marked230V_.erase(m->GetId()) > 0) {
                m->DrawChannelChainsInDiagram(workArea_, dc);
            } else {
                m->DrawExtraSupplyInDiagram(workArea_, dc);
            }
            r = groupCommit();
        } else if ((head->IsPlugKind() || head->IsMachineKind()) && n >= 2) {
            // The list, start and count go along because the whole group becomes a single drawing.
            Machine::DrawOutletWithAppliancesInDiagram(list, i, n, workArea_, dc);
            r = groupCommit();
        } else if (auto* plug = dynamic_cast<Plug*>(head)) {
            plug->DrawInDiagram(workArea_, true, dc);
            r = groupCommit();
        } else if (auto* machine = dynamic_cast<Machine*>(head)) {
            machine->DrawInDiagram({0, 0}, workArea_, dc);
            r = groupCommit();
        } else if (dynamic_cast<LightPoint*>(head)) {
            LightPoint::DrawInDiagram(list, i, n, workArea_, dc);
            r = groupCommit();
        } else if (kind == 537 || (head->IsAccessoryKind() && n >= 2)) {
            // Without a controller, n drops to 1 and the rest of the group returns in the next
            // pass. Three equal accessories are thus found as groups of 3, 2 and 1, the last one
            // through the plain accessory branch further down.
            const bool hasController =
                std::any_of(list.begin() + i, list.begin() + i + n,
                            [](const CSituatieschemaObject* e) { return e->IsExternalElementKind(); });
            if (!hasController) {
                // Accessories without a controller are drawn one by one.
                n = 1;
                if (auto* accessory = dynamic_cast<Accessory*>(head)) {
                    accessory->DrawInDiagram({0, 0}, workArea_, dc);
                }
            } else {
                DrawControllerGroup(list, i, n);
            }
            r = groupCommit();
        } else if (auto* alarm = dynamic_cast<Alarm*>(head)) {
            alarm->DrawInDiagram(workArea_, dc);
            r = groupCommit();
        } else if (auto* inverter = dynamic_cast<Omvormer*>(head)) {
            inverter->DrawInDiagram(true, workArea_, dc);
            r = groupCommit();
        } else if (auto* sw = dynamic_cast<Switch*>(head)) {
            // The switch starts at {0, 0} like the other single elements here, whereas the
            // external elements above are given the work area's corner.
            platform::Point start{0, 0};
            sw->DrawInDiagram(start, workArea_, false, false, dc, false);
            r = groupCommit();
        } else if (auto* accessory = dynamic_cast<Accessory*>(head)) {
            accessory->DrawInDiagram({0, 0}, workArea_, dc);
            r = groupCommit();
        }
        if (r != 1) {
            return r;
        }
        i += n;
    }
    return 1;
}

// Places the surge protectors whose chain ends at this device beside its outlet. An empty chain
// never matches here. Because pen is a local copy that moves with each piece, a second protector
// continues from the first.
std::int32_t EendraadschemaManager::DrawSurgeProtection(std::int32_t deviceId, platform::Point pen, std::int32_t box,
                                                        std::int32_t& sheet) {
    BoxData* page = BoxAt(box);
    if (!page) {
        return 1;
    }
    std::int32_t previousSheet = sheet;
    for (CProtectObject& device : page->ProtectionDevices()) {
        const auto& chain = device.GetConnectionChain();
        if (device.GetKindId() != CProtectObject::kSurgeProtector || chain.empty() || !chain.back() ||
            chain.back()->GetId() != deviceId || device.GetId() == deviceId) {
            continue;
        }
        ResetWorkArea();
        device.DrawSurgeProtectorInDiagram(workArea_, *workDc_);
        // Subtracting 125 instead of the usual 200 puts the piece 75 further right: a pen at 500
        // and a left edge of 200 give 575, and the joining line covers the distance.
        platform::Point position{pen.x + workArea_.left - 125, pen.y};
        if (workArea_.top != AnchorY() && pen.y != BottomRowY()) {
            position.y += workArea_.top - workArea_.bottom;
        }
        const platform::Point before = position;
        if (const std::int32_t r = CommitWorkArea(position, pen.y, true, false, false, L"", false, sheet); r != 1) {
            return r;
        }
        // Needs the work area as drawn, so it comes before the connection, which resets it.
        FilePositionsAlongChain(device, position, sheet, true);
        // Set to -1 for every piece, since the connection overwrites it with the top of the piece
        // just placed.
        std::int32_t lastTop = -1;
        ConnectCommittedPiece(pen, lastTop, previousSheet, sheet, pen.y, before, position);
    }
    return 1;
}

// Builds one drawing from a controller and the accessories on its circuit: bells to the right,
// then columns that step to the left, with the directly switched elements between them. Each part
// starts from the work area top left by the previous one, so the order of the calls decides the
// layout. Without a controller nothing is drawn.
void EendraadschemaManager::DrawControllerGroup(const std::vector<CSituatieschemaObject*>& components,
                                                std::int32_t first, std::int32_t count) {
    platform::DeviceContext& dc = *workDc_;
    ExternalElement* controller = nullptr;
    for (std::int32_t k = first; k < first + count && !controller; ++k) {
        if (components[static_cast<std::size_t>(k)]->IsExternalElementKind()) {
            controller = dynamic_cast<ExternalElement*>(components[static_cast<std::size_t>(k)]);
        }
    }
    if (!controller) {
        return;
    }
    platform::Point start{workArea_.left, workArea_.bottom};
    controller->DrawInDiagram(start, workArea_, L"", false, dc);
    platform::Point p{workArea_.right, AnchorY()};
    bool anyBell = false;
    for (std::int32_t k = first; k < first + count; ++k) {
        auto* bell = dynamic_cast<Accessory*>(components[static_cast<std::size_t>(k)]);
        if (!bell || bell->GetKindId() != 524) {
            continue;
        }
        // The first bell sits 6 right of the controller at anchor height; the following ones are
        // stacked 15 above whatever has been drawn so far.
        if (!anyBell) {
            p.x += 6;
        } else {
            p.y = workArea_.top - 15;
        }
        anyBell = true;
        bell->DrawInDiagram(p, workArea_, dc);
    }
    dc.SetPen(platform::Pen::Solid(platform::kBlack, 1));
    // The link leaves the controller at anchor height and rises to the last bell. The label takes
    // the same place on the right, so it is written only when there is no bell, and the work area
    // is widened to hold it.
    if (anyBell) {
        dc.MoveTo(p.x - 6, AnchorY());
        dc.LineTo(p.x, AnchorY());
        dc.LineTo(p.x, p.y - 1);
    } else if (!controller->GetLabel().empty()) {
        AddDeferredText(workArea_.right + 4, workArea_.top, 0.0, false, controller->GetLabel(), kPendingPage, -1, -1,
                        0);
        workArea_.right += 4 + MeasureTextWidth(controller->GetLabel(), 0.0, false, dc, -1);
    }
    // Together with the 7 that DrawAccessoryColumn takes off, the first column stands 14 left of
    // p: from 260 it lands at 246.
    p.x -= 7;
    p.y = workArea_.top - 15;
    DrawAccessoryColumn(components, p, 526, -1, first, count);
    std::vector<CSituatieschemaObject*> switched;
    // The view fills in the elements this controller switches; with no view the list stays empty
    // and the step draws nothing.
    if (platform::ViewMessages* view = platform::View()) {
        view->OnListDirectlySwitched(controller->GetId(), switched);
    }
    const std::int32_t x = p.x - 7;
    for (CSituatieschemaObject* element : switched) {
        // The top is read again for each element, so they pile up 25 apart at the same x.
        p = {x, workArea_.top - 25};
        if (auto* sw = dynamic_cast<Switch*>(element)) {
            sw->DrawInDiagram(p, workArea_, false, false, dc, false);
        } else {
            element->DrawSwitchedInDiagram(p, workArea_, dc);
        }
    }
    // One vertical line serves the whole pile, up to the last element. The point then moves above
    // it, so the next columns start clear of these drawings.
    if (!switched.empty()) {
        dc.MoveTo(x, sheetHeight_ - 242);
        dc.LineTo(x, p.y - 1);
        p = {x, workArea_.top - 25};
    }
    DrawAccessoryColumn(components, p, 529, -1, first, count);
    DrawAccessoryColumn(components, p, 819, -1, first, count);
    DrawAccessoryColumn(components, p, 820, -1, first, count);
    DrawAccessoryColumn(components, p, 823, 822, first, count);
}

// Draws the accessories of one or two kinds on top of each other and joins them with a vertical
// line. A secondKind of -1 stands for no second kind. The point belongs to the caller and carries
// the layout on to the next column.
void EendraadschemaManager::DrawAccessoryColumn(const std::vector<CSituatieschemaObject*>& components,
                                                platform::Point& point, std::int32_t kind, std::int32_t secondKind,
                                                std::int32_t first, std::int32_t count) {
    // The step left is taken even when no accessory matches, so an absent kind still uses up its
    // 7.
    point.x -= 7;
    bool any = false;
    for (std::int32_t k = first; k < first + count; ++k) {
        auto* accessory = dynamic_cast<Accessory*>(components[static_cast<std::size_t>(k)]);
        if (!accessory || !IsAccessoryKindOf(accessory->GetKindId(), {kind, secondKind})) {
            continue;
        }
        // The first match uses the height the caller chose; later ones go 15 above the current
        // top.
        if (any) {
            point.y = workArea_.top - 15;
        }
        any = true;
        accessory->DrawInDiagram(point, workArea_, *workDc_);
    }
    // An empty column draws no line and leaves the height as it was. Otherwise the next column
    // begins 25 above this one.
    if (any) {
        workDc_->SetPen(platform::Pen::Solid(platform::kBlack, 1));
        workDc_->MoveTo(point.x, sheetHeight_ - 242);
        workDc_->LineTo(point.x, point.y - 1);
        point.y = workArea_.top - 25;
    }
}

// Joins a freshly committed piece to the pen and moves the pen on. A lastTop of -1 means a row,
// where the line runs sideways to the piece; any other value means a column, where it runs
// upwards. Pen, lastTop and previousSheet are updated for the next piece. Without a target sheet
// nothing changes, and the work area is not reset either.
void EendraadschemaManager::ConnectCommittedPiece(platform::Point& pen, std::int32_t& lastTop,
                                                  std::int32_t& previousSheet, std::int32_t sheet, std::int32_t baseY,
                                                  platform::Point before, platform::Point after) {
    Sheet* target = At(sheet);
    if (!target) {
        return;
    }
    platform::DeviceContext& dc = *target->dc;
    dc.SetPen(platform::Pen::Solid(platform::kBlack, 1));
    platform::Point start = pen;
    bool join = true;
    // When the piece went to another sheet, the line runs to the right edge of the old one,
    // crosses the sheets in between and enters the new one at the left. Setting columnEnd to the
    // edge marks that row as taken.
    if (sheet != previousSheet && At(previousSheet)) {
        Sheet& previous = *At(previousSheet);
        previous.dc->SetPen(platform::Pen::Solid(platform::kBlack, 1));
        previous.dc->MoveTo(pen.x, baseY);
        previous.dc->LineTo(sheetWidth_ - 20, baseY);
        previous.columnEnd = sheetWidth_ - 20;
        pen.y = baseY;
        // Sheets of one box share the name up to the first underscore, so sheets of other boxes
        // lying in between are left alone. A name without an underscore is compared whole.
        const std::wstring prefix = previous.name.substr(0, previous.name.find(L'_'));
        for (std::int32_t s = std::min(previousSheet, sheet) + 1; s < std::max(previousSheet, sheet); ++s) {
            Sheet& between = *At(s);
            if (between.name.substr(0, between.name.find(L'_')) == prefix) {
                between.dc->SetPen(platform::Pen::Solid(platform::kBlack, 1));
                between.dc->MoveTo(frameRect_.left + 5, pen.y);
                between.dc->LineTo(sheetWidth_ - 20, pen.y);
                between.columnEnd = sheetWidth_ - 20;
            }
        }
        start = {frameRect_.left + 5, pen.y};
    } else if (before.y == after.y) {
        join = false;
    } else {
        // Same sheet but a different height: the piece was moved, so the link starts again from
        // the base line.
        start = {pen.x, baseY};
        pen.y = baseY;
    }
    if (join) {
        // Reverses the placement sum of the callers. A pen at 500 and a left edge of 190 put a
        // block at 490, and 490 - 190 + 200 gives 500 again.
        pen.x = after.x - workArea_.left + 200;
        dc.MoveTo(start.x, start.y);
        dc.LineTo(pen.x, pen.y);
        // In a new column the height is counted from the base line again, not from the top of the
        // previous column.
        if (lastTop != -1) {
            lastTop = baseY;
        }
    }
    dc.MoveTo(pen.x, pen.y);
    if (lastTop == -1) {
        pen.x = after.x - workArea_.left + 200;
    } else {
        // With a sheet height of 1000, a lastTop of 600 and a work area bottom of 749, the line
        // ends at 600; a bottom of 755 ends it 6 higher.
        pen.y = sheetHeight_ + lastTop - workArea_.bottom - 251;
    }
    dc.LineTo(pen.x, pen.y);
    if (lastTop == -1) {
        // Makes the end point black even when the piece stands right above the pen and the line
        // has no length.
        dc.SetPixel(pen.x, pen.y, platform::kBlack);
    }
    lastTop = after.y;
    // Comes last, because the steps above still read the left and bottom edges of the piece.
    ResetWorkArea();
    previousSheet = sheet;
}

// Writes the period turned a quarter, upwards beside the pen, and shortens it until it fits under
// the top of the frame. An empty text, or one with no room at all, is left out.
void EendraadschemaManager::DrawInstallationPeriod(const std::wstring& text, std::int32_t sheet, platform::Point pen) {
    if (text.empty()) {
        return;
    }
    std::wstring shown = text;
    // This stored value is swapped for the text in the current language, cut off before the first
    // " - ".
    if (shown == L"Oude Installatie - Pre 1/10/1981") {
        shown = LoadLanguageString(6398);
        if (const std::size_t dash = shown.find(L" - "); dash != std::wstring::npos) {
            shown.resize(dash);
        }
    }
    while (shown != L"...") {
        const std::int32_t w = MeasureTextWidth(shown, 0.0, false, *workDc_, -1);
        // Scales the measured width to the height of the page; the maximum avoids a division by
        // zero.
        const auto r = static_cast<std::int32_t>(
            std::lround(static_cast<double>(w) * pageRect_.Height() / std::max(sheetHeight_, 1)));
        // Leaves 10 below the frame top and 5 above the pen: with a top of 20 and a pen at 400,
        // the text may take up less than 365.
        if (frameRect_.top + 10 < pen.y - r - 5) {
            break;
        }
        // Every pass drops five characters and adds three, so 20 characters become 18, then 16.
        // Five or fewer turn into "...", which ends the loop.
        shown = shown.substr(0, shown.size() > 5 ? shown.size() - 5 : 0) + L"...";
    }
    if (shown != L"...") {
        AddDeferredText(pen.x - 24, pen.y - 30, std::numbers::pi / 2, true, shown, sheet, -1, -1, 0);
    }
}

// Draws an arrow upwards into a frame holding the reference, with an optional text to the left of
// the start. Both texts are left pending in work area coordinates, so callers shift them after the
// commit. The work area must be freshly reset, because the drawing starts from its lower left
// corner.
void EendraadschemaManager::DrawOutgoingReference(const std::wstring& leftText, const std::wstring& reference) {
    platform::DeviceContext& dc = *workDc_;
    dc.SetPen(platform::Pen::Solid(platform::kBlack, 1));
    std::int32_t x = workArea_.left;
    const std::int32_t y = workArea_.bottom;
    if (!leftText.empty()) {
        const std::int32_t w = MeasureTextWidth(leftText, 0.0, false, dc, -1);
        AddDeferredText(x - w - 2, y - 6, 0.0, false, leftText, kPendingPage, -1, -1, 0);
        // The left edge moves out over the text while the line still starts at the old x. Callers
        // place the block by this edge, so the start of the line, not the text, lands on the pen.
        // An edge of 200 and a width of 30 give 168.
        workArea_.left -= w + 2;
        workArea_.bottom = std::max(workArea_.bottom, y + 6);
        dc.MoveTo(x, y);
        dc.LineTo(x + 25, y);
        x += 25;
    } else {
        dc.MoveTo(x, y);
    }
    dc.LineTo(x, y - 10);
    dc.LineTo(x - 4, y - 6);
    dc.MoveTo(x, y - 10);
    dc.LineTo(x + 4, y - 6);
    // The text is turned a quarter, so its length sets the height of the frame, with 8 to spare.
    const std::int32_t h = MeasureTextWidth(reference, std::numbers::pi / 2, false, dc, -1);
    dc.Rectangle({x - 10, y - h - 18, x + 10, y - 10});
    AddDeferredText(x - 7, y - 14, std::numbers::pi / 2, false, reference, kPendingPage, -1, -1, 0);
    workArea_.left = std::min(workArea_.left, x - 10);
    workArea_.top = y - h - 18;
    workArea_.right = x + 10;
    workArea_.bottom += 1;
}
