// From a click on a single-line sheet to the component drawn there: the
// filed diagram positions are searched on the situation plans, the boxes and
// the home-automation pages; the page that holds the hit is shown and the
// component handed back for the view to select.

#include "common/SelectDlg.h"
#include "diagram/EendraadschemaManager.h"
#include "model/CProtectObject.h"
#include "model/LightPoint.h"
#include "model/SolarPanel.h"
#include "platform/UiServices.h"
#include "platform/WindowMessages.h"

#include <algorithm>
#include <iterator>

namespace {

// Page numbers count from 0 and are added to these bases, so the third plan is command 1093 + 2 =
// 1095. A plan number must stay below 50, because 1093 + 50 is already the command of the first
// box.
constexpr std::int32_t kPlanCommand = 1093;
constexpr std::int32_t kBoxCommand = 1143;
constexpr std::int32_t kSelvCommand = 1227;

// The category is activated before the command for the page is sent. Without a main frame nothing
// is shown, yet the callers still return the component they found.
void ShowPage(std::int32_t category, std::int32_t command) {
    if (platform::MainFrameMessages* frame = platform::MainFrame()) {
        frame->ActivateRibbonCategory(category);
        frame->OnViewCommand(command);
    }
}

// The index the user chose among the names (0 without a dialog for one name); -1 on Cancel or none.
std::int32_t Choose(const std::vector<std::wstring>& names, const std::wstring& key) {
    if (names.empty()) {
        return -1;
    }
    if (names.size() == 1) {
        return 0;
    }
    SelectDlg dialog;
    dialog.SetMode(key, true, 1);
    for (const std::wstring& name : names) {
        dialog.AddItem(name);
    }
    if (platform::Ui().ShowDialog(dialog) != platform::DialogResult::Ok) {
        return -1;
    }
    // The callers use this number as an index into a second list built alongside the names, so
    // both lists must be filled in the same order.
    return dialog.ChosenIndex();
}

// Elements are compared by address, so the pointer must point into this very list. A copy with
// equal contents gives -1.
template <typename List> std::int32_t IndexOf(List& list, const CQuorvantelixDraw* element) {
    std::int32_t index = 0;
    for (auto& item : list) {
        if (&item == element) {
            return index;
        }
        ++index;
    }
    return -1;
}

// The symbol drawn once for elements on several plans: the plan where it was
// found, then every other plan holding an element of the family, switched by
// something, drawn at the same place (a solar panel: the same first corner).
template <typename T>
std::int32_t ChooseSharedSymbolPlan(std::list<SituatieSchemaData>& plans, std::list<T>& (SituatieSchemaData::*family)(),
                                    const CSituatieschemaObject& clicked, std::int32_t& page,
                                    std::vector<CQuorvantelixDraw*>& list, bool cornerOnly) {
    // Only the first filed rectangle of each element counts, and an element without any matches
    // nothing. With cornerOnly, (10,20,40,60) and (10,20,50,60) are the same place; without it
    // they are not.
    auto same = [&](const CSituatieschemaObject& e) {
        const auto& a = e.GetPositionRects();
        const auto& b = clicked.GetPositionRects();
        if (a.empty() || b.empty()) {
            return false;
        }
        return cornerOnly ? (a.front().left == b.front().left && a.front().top == b.front().top)
                          : a.front() == b.front();
    };
    std::vector<std::wstring> names;
    std::vector<std::pair<std::int32_t, T*>> candidates;
    std::int32_t index = 0;
    // The clicked element is looked up by address and put in front, so choice 0 is the symbol that
    // was hit. It is offered even when nothing switches it, unlike the candidates of the next
    // loop.
    for (SituatieSchemaData& plan : plans) {
        for (T& element : (plan.*family)()) {
            if (&element == &clicked) {
                names.insert(names.begin(), plan.GetName());
                candidates.insert(candidates.begin(), {index, &element});
            }
        }
        ++index;
    }
    index = 0;
    for (SituatieSchemaData& plan : plans) {
        // On entry page is the plan of the hit. It is skipped here because its element already
        // heads the candidates.
        if (index != page) {
            for (T& element : (plan.*family)()) {
                if (!element.GetSwitchedBy().empty() && same(element)) {
                    names.push_back(plan.GetName());
                    candidates.push_back({index, &element});
                    // One match is enough for a plan, so each other plan appears at most once in
                    // the dialog.
                    break;
                }
            }
        }
        ++index;
    }
    const std::int32_t choice = Choose(names, L"lightpointsOnsituatieschemas");
    // On Cancel both page and list stay as the caller passed them.
    if (choice < 0) {
        return -1;
    }
    // The two lists grew together, so the chosen name's index also picks the plan and the element.
    // The value returned below is the element's index within its own plan, not within the
    // candidates.
    auto [planIndex, element] = candidates[static_cast<std::size_t>(choice)];
    page = planIndex;
    list.push_back(element);
    auto it = plans.begin();
    std::advance(it, planIndex);
    return IndexOf((*it.*family)(), element);
}

} // namespace

// Works in two passes: the first builds one name per counted accessory over all the plans, the
// second turns the chosen name back into a plan and a place within it. The value page has on entry
// is not used.
std::int32_t EendraadschemaManager::ChooseMeterOrDisconnector(bool earthing, std::vector<CQuorvantelixDraw*>& list,
                                                              std::int32_t& page) {
    std::vector<std::wstring> names;
    for (const SituatieSchemaData& plan : *situationPlans_) {
        std::int32_t count = 0;
        std::int32_t match = -1;
        // The place asked for is the largest 32-bit number, which no plan reaches; this pass reads
        // only the count.
        plan.CountMeterCabinets(count, 0x7fffffff, match, earthing);
        if (count == 1) {
            names.push_back(plan.GetName());
        }
        // A plan with a single accessory is listed by its bare name, one with several gets a
        // numbered name for each. Counts of 1 and 3 on plans A and B give "A", "B 1", "B 2" and "B
        // 3".
        for (std::int32_t n = 1; count > 1 && n <= count; ++n) {
            names.push_back(plan.GetName() + L" " + std::to_wstring(n));
        }
    }
    const std::int32_t choice = Choose(names, earthing ? L"groundbreakers" : L"tellerkasten");
    if (choice < 0) {
        return -1;
    }
    // Running holds the number of accessories on the plans already passed. For choice 2 with
    // counts 1 and 3, plan A ends at 1, which is not above 2; plan B is then asked for place 2 - 1
    // + 1 = 2, the one named "B 2".
    std::int32_t running = 0;
    page = 0;
    for (SituatieSchemaData& plan : *situationPlans_) {
        std::int32_t count = 0;
        std::int32_t match = -1;
        // The match is the accessory counted at the choice's place within this plan.
        plan.CountMeterCabinets(count, choice - running + 1, match, earthing);
        if (running + count > choice) {
            auto it = plan.Accessories().begin();
            std::advance(it, std::max(match, 0));
            list.push_back(&*it);
            return match;
        }
        running += count;
        ++page;
    }
    return -1;
}

// Plans are searched before boxes and boxes before home-automation pages, and the first hit ends
// the search. The index returned is read back through the element's id on the page that holds it.
// Without a hit the list is untouched and no page is shown.
std::int32_t EendraadschemaManager::ShowElementByDesignation(const std::wstring& designation,
                                                             std::vector<CQuorvantelixDraw*>& list) {
    std::int32_t index = 0;
    for (SituatieSchemaData& plan : *situationPlans_) {
        if (CSituatieschemaObject* found = plan.FindElementByCircuitName(designation, false, -1, false, -1)) {
            list.push_back(found);
            ShowPage(5, kPlanCommand + index);
            return plan.FindElementById(found->GetId());
        }
        ++index;
    }
    index = 0;
    for (BoxData& box : *boxes_) {
        if (CSituatieschemaObject* found = box.FindComponentByDesignation(designation)) {
            list.push_back(found);
            ShowPage(1, kBoxCommand + index);
            return box.FindElementById(found->GetId());
        }
        ++index;
    }
    index = 0;
    for (SELVData& page : *selvPages_) {
        if (CBoxObject* found = page.FindElementByDesignation(designation, -1)) {
            list.push_back(found);
            ShowPage(2, kSelvCommand + index);
            return page.FindElementById(found->GetId());
        }
        ++index;
    }
    return -1;
}

std::int32_t EendraadschemaManager::ChooseMeterCabinetBox(std::int32_t& page, std::vector<CQuorvantelixDraw*>& list) {
    // A device counts as fed by a meter when the last link of its connection chain is a
    // Tellerkast. A chain of one link is not enough, and the last link may be null.
    const auto fedByMeter = [](const CProtectObject& device) {
        const auto& chain = device.GetConnectionChain();
        return chain.size() > 1 && chain.back() && chain.back()->GetTypeName() == L"Tellerkast";
    };
    auto clicked = boxes_->begin();
    // The page passed in must be an existing box, since the iterator is moved without a check
    // against the end.
    std::advance(clicked, page);
    // The clicked box comes first and is not tested, so it is choice 0; the other boxes are listed
    // only when they hold a device fed by a meter.
    std::vector<std::wstring> names{clicked->GetName()};
    std::vector<std::int32_t> indexes{page};
    std::int32_t other = 0;
    for (BoxData& candidate : *boxes_) {
        if (other != page &&
            std::any_of(candidate.ProtectionDevices().begin(), candidate.ProtectionDevices().end(), fedByMeter)) {
            names.push_back(candidate.GetName());
            indexes.push_back(other);
        }
        ++other;
    }
    const std::int32_t choice = Choose(names, L"tellerkastenOnBoxes");
    if (choice < 0) {
        return -1;
    }
    page = indexes[static_cast<std::size_t>(choice)];
    auto chosen = boxes_->begin();
    std::advance(chosen, page);
    std::int32_t deviceIndex = 0;
    // The first matching device stands for the whole box, and its place among the protection
    // devices is the result. If the box has none, the list stays as it was and the result is -1.
    for (CProtectObject& device : chosen->ProtectionDevices()) {
        if (fedByMeter(device)) {
            list.push_back(&device);
            return deviceIndex;
        }
        ++deviceIndex;
    }
    return -1;
}

std::int32_t EendraadschemaManager::ShowUnplacedElement(const CSituatieschemaObject& element, platform::Point point,
                                                        std::int32_t sheet, std::vector<CQuorvantelixDraw*>& list) {
    const std::wstring sheetName = GetPageName(sheet);
    // The same variable goes into every search below, from the first plan to the last
    // home-automation page, so it must not be reset between the three loops.
    std::int32_t best = 100000;
    CSituatieschemaObject* hit = nullptr;
    std::int32_t hitIndex = -1;
    std::int32_t hitPage = -1;
    std::int32_t category = 0;
    // A null result leaves the earlier hit alone, while a later element replaces it together with
    // its index, page and category. The last search that returns something therefore wins.
    const auto take = [&](CSituatieschemaObject* found, std::int32_t index, std::int32_t page, std::int32_t kind) {
        if (found) {
            hit = found;
            hitIndex = index;
            hitPage = page;
            category = kind;
        }
    };
    std::int32_t page = 0;
    for (SituatieSchemaData& plan : *situationPlans_) {
        std::int32_t index = -1;
        CSituatieschemaObject* found = plan.FindElementAtPointOnSheet(element, point, sheetName, index, best);
        // The page number advances in the argument itself, so plans without a hit are counted too
        // and hitPage stays right.
        take(found, index, page++, 5);
    }
    page = 0;
    for (BoxData& box : *boxes_) {
        std::int32_t index = -1;
        CSituatieschemaObject* found = box.HitTestDiagramPositions(element, point, sheetName, best, index);
        take(found, index, page++, 1);
    }
    page = 0;
    for (SELVData& selv : *selvPages_) {
        std::int32_t index = -1;
        CSituatieschemaObject* found = selv.FindSupplyAtPointOnSheet(element, point, sheetName, index, best);
        take(found, index, page++, 2);
    }
    if (!hit) {
        return -1;
    }
    // A light point may be drawn once for several plans, so the user picks the plan. The chooser
    // adds the element to the list itself and may change hitPage, which is why the other branch
    // does the adding and the page is shown only afterwards.
    if (category == 5 && hit->IsLightPointKind()) {
        hitIndex =
            ChooseSharedSymbolPlan(*situationPlans_, &SituatieSchemaData::LightPoints, *hit, hitPage, list, false);
        if (hitIndex == -1) {
            return -1;
        }
    } else {
        list.push_back(hit);
    }
    // The category selects the command base: 5 for plans, 1 for boxes, 2 for home-automation
    // pages. A hit in the fourth box is category 1 with hitPage 3 and gives 1143 + 3 = 1146.
    ShowPage(category, (category == 5 ? kPlanCommand : category == 1 ? kBoxCommand : kSelvCommand) + hitPage);
    return hitIndex;
}

// Searches the plans, then the boxes, then the home-automation pages, and stops at the first page
// that settles the click. If nothing is hit, or the lists or the sheet are absent, result and list
// keep what the caller put in them.
void EendraadschemaManager::NavigateToComponent(platform::Point point, std::int32_t sheet, std::int32_t& result,
                                                std::vector<CQuorvantelixDraw*>& list) {
    if (!situationPlans_ || !boxes_ || !selvPages_ || !At(sheet)) {
        return;
    }
    const std::wstring sheetName = GetPageName(sheet);
    std::int32_t planIndex = 0;
    for (SituatieSchemaData& plan : *situationPlans_) {
        std::int32_t index = -1;
        CSituatieschemaObject* element = plan.FindElementAtDiagramPoint(point, sheetName, index);
        // These two index values are no positions: -2 asks for the choice among earthing
        // disconnectors, -3 for the one among meter cabinets. They are tested before the element,
        // which these cases do not use.
        if (index == -2 || index == -3) {
            std::int32_t page = planIndex;
            result = ChooseMeterOrDisconnector(index == -2, list, page);
            if (result != -1) {
                ShowPage(5, kPlanCommand + page);
            }
            return;
        }
        // A start of (-1,-1) marks an element without a place on the plan. This test must come
        // before the plain hit below, which would show the plan for it. Light points are left to
        // their own chooser.
        if (element && !element->IsLightPointKind() && element->GetStart() == platform::Point{-1, -1}) {
            if (sheet < mainSheetCount_) {
                result = ShowUnplacedElement(*element, point, sheet, list);
                return;
            }
            // A home-automation sheet draws the element once for what it feeds: its designation leads there.
            std::wstring designation = L"fullID";
            if (platform::ViewMessages* view = platform::View()) {
                view->OnListFedThrough(element->GetId(), designation);
            }
            result = ShowElementByDesignation(designation, list);
            return;
        }
        // The chooser needs the plan of the hit in page to leave it out of its second search, and
        // returns the chosen plan there. Solar panels are matched by their first corner only,
        // light points by the whole rectangle.
        if (element && (element->IsLightPointKind() || element->GetKindId() == CQuorvantelixDraw::kKindSolarPanel)) {
            std::int32_t page = planIndex;
            result = element->IsLightPointKind()
                         ? ChooseSharedSymbolPlan(*situationPlans_, &SituatieSchemaData::LightPoints, *element, page,
                                                  list, false)
                         : ChooseSharedSymbolPlan(*situationPlans_, &SituatieSchemaData::SolarPanels, *element, page,
                                                  list, true);
            if (result != -1) {
                ShowPage(5, kPlanCommand + page);
            }
            return;
        }
        // An element that comes with index -1 does not end the search; the next plan is tried.
        if (element && index != -1) {
            result = index;
            list.push_back(element);
            ShowPage(5, kPlanCommand + planIndex);
            return;
        }
        ++planIndex;
    }
    // The 25 by 25 area of the meter symbol is measured from the bottom of the sheet. At a sheet
    // height of 800 it runs from y 738 to 763.
    const platform::Rect meterRect{145, sheetHeight_ - 62, 170, sheetHeight_ - 37};
    std::int32_t boxIndex = 0;
    for (BoxData& box : *boxes_) {
        std::int32_t index = -1;
        CSituatieschemaObject* hit = box.FindComponentAtDiagramPoint(point, sheetName, index);
        // Needs both a hit in this box and a point inside the meter area. It goes before the plain
        // hit, which would otherwise select the component without offering the other boxes.
        if (hit && meterRect.Contains(point)) {
            std::int32_t page = boxIndex;
            result = ChooseMeterCabinetBox(page, list);
            if (result != -1) {
                ShowPage(1, kBoxCommand + page);
            }
            return;
        }
        if (hit && index != -1) {
            result = index;
            list.push_back(hit);
            ShowPage(1, kBoxCommand + boxIndex);
            return;
        }
        ++boxIndex;
    }
    std::int32_t selvIndex = 0;
    for (SELVData& page : *selvPages_) {
        std::int32_t index = -1;
        // OrderSheets puts the home-automation sheets last, so a sheet number from mainSheetCount_
        // upwards tells the search that the click was on one of them.
        CBoxObject* element = page.FindElementAtPointOnSheet(point, sheetName, index, sheet >= mainSheetCount_);
        if (index != -1 && element) {
            result = index;
            list.push_back(element);
            ShowPage(2, kSelvCommand + selvIndex);
            return;
        }
        ++selvIndex;
    }
}
