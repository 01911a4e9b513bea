// Where the single-line diagram drew the symbols of a situation plan, and the
// lookups that lead from a click on a diagram sheet back to a symbol. Telecom
// outlets have no place in the diagram and are never walked here.
#include "pages/SituatieSchemaData.h"

#include "pages/SituatieSchemaDataWalks.h"

using situation_plan_detail::ForEachIn;
using situation_plan_detail::IsPlaced;

namespace {

constexpr std::int32_t kEarthingDisconnector = 720;
constexpr std::int32_t kMeterCabinet = 534;
constexpr std::int32_t kTransformer = 796;
constexpr std::int32_t kEarthingDisconnectorIndex = -2;
constexpr std::int32_t kMeterCabinetIndex = -3;
constexpr wchar_t kMeterCabinetType[] = L"Tellerkast";

// Whether one of the symbol's rectangles on the sheet holds the point; only
// rectangles already given a sheet name count.
bool HitOnSheet(const CSituatieschemaObject& element, platform::Point point, const std::wstring& sheet) {
    const auto& sheets = element.GetPositionSheets();
    const auto& rects = element.GetPositionRects();
    for (std::size_t k = 0; k < sheets.size() && k < rects.size(); ++k) {
        if (sheets[k] == sheet && rects[k].Contains(point)) {
            return true;
        }
    }
    return false;
}

// The first symbol of the list hit on the sheet, its index written out.
template <typename T>
T* FirstHitIn(std::list<T>& elements, platform::Point point, const std::wstring& sheet, std::int32_t& index) {
    std::int32_t at = 0;
    for (T& element : elements) {
        if (HitOnSheet(element, point, sheet)) {
            index = at;
            return &element;
        }
        ++at;
    }
    return nullptr;
}

// Every symbol of the list whose positions lie nearer right of the point
// than the best distance so far; the last one found is the nearest.
template <typename T, typename Skip>
void NearestIn(std::list<T>& elements, const CQuorvantelixDraw& upstream, platform::Point point,
               const std::wstring& sheet, std::int32_t& index, std::int32_t& distance, CSituatieschemaObject*& found,
               Skip skip) {
    std::int32_t at = 0;
    for (T& element : elements) {
        if (!skip(element)) {
            if (CSituatieschemaObject* hit = element.HitTestPositions(upstream, point, sheet, distance)) {
                index = at;
                found = hit;
            }
        }
        ++at;
    }
}

} // namespace

void SituatieSchemaData::ClearDiagramPositions() {
    ForEachIn([](CSituatieschemaObject& element) { element.ClearPositions(); }, plugs_, lightPoints_, machines_,
              switches_, accessories_, inverters_, alarms_, solarPanels_);
}

void SituatieSchemaData::ScaleDiagramPositions(double fx, double fy) {
    ForEachIn([&](CSituatieschemaObject& element) { element.ScalePositions(fx, fy); }, plugs_, lightPoints_, machines_,
              switches_, accessories_, inverters_, alarms_, solarPanels_);
}

CSituatieschemaObject* SituatieSchemaData::FindElementAtDiagramPoint(platform::Point point, const std::wstring& sheet,
                                                                     std::int32_t& index) {
    CSituatieschemaObject* found = nullptr;
    if ((found = FirstHitIn(plugs_, point, sheet, index)) || (found = FirstHitIn(lightPoints_, point, sheet, index)) ||
        (found = FirstHitIn(machines_, point, sheet, index)) || (found = FirstHitIn(switches_, point, sheet, index))) {
        return found;
    }
    if (Accessory* accessory = FirstHitIn(accessories_, point, sheet, index)) {
        // The diagram draws one earthing disconnector and one meter cabinet
        // for all pages: the caller lets the user choose among the pages' ones.
        if (accessory->GetKindId() == kEarthingDisconnector) {
            index = kEarthingDisconnectorIndex;
            return nullptr;
        }
        if (accessory->GetTypeName() == kMeterCabinetType) {
            index = kMeterCabinetIndex;
            return nullptr;
        }
        return accessory;
    }
    if ((found = FirstHitIn(inverters_, point, sheet, index)) || (found = FirstHitIn(alarms_, point, sheet, index)) ||
        (found = FirstHitIn(solarPanels_, point, sheet, index))) {
        return found;
    }
    index = -1;
    return nullptr;
}

CSituatieschemaObject* SituatieSchemaData::FindElementAtPointOnSheet(const CQuorvantelixDraw& upstream,
                                                                     platform::Point point, const std::wstring& sheet,
                                                                     std::int32_t& index, std::int32_t& distance) {
    CSituatieschemaObject* found = nullptr;
    const auto all = [](const CSituatieschemaObject&) { return false; };
    NearestIn(plugs_, upstream, point, sheet, index, distance, found, all);
    NearestIn(lightPoints_, upstream, point, sheet, index, distance, found, all);
    NearestIn(machines_, upstream, point, sheet, index, distance, found, all);
    // Transformers and meter cabinets feed others: they are never what a feeder feeds.
    NearestIn(accessories_, upstream, point, sheet, index, distance, found,
              [](const Accessory& a) { return a.GetKindId() == kTransformer || a.GetKindId() == kMeterCabinet; });
    NearestIn(inverters_, upstream, point, sheet, index, distance, found, all);
    NearestIn(solarPanels_, upstream, point, sheet, index, distance, found, all);
    return found;
}

std::int32_t SituatieSchemaData::CountMeterCabinets(std::int32_t& count, std::int32_t limit, std::int32_t& matchIndex,
                                                    bool earthing) const {
    std::int32_t matches = 0;
    std::int32_t i = 0;
    for (const Accessory& accessory : accessories_) {
        const bool match = earthing ? accessory.GetKindId() == kEarthingDisconnector
                                    : accessory.GetTypeName() == kMeterCabinetType && IsPlaced(accessory);
        if (match) {
            ++matches;
            if (matchIndex == -1 || count < limit) {
                matchIndex = i;
                ++count;
            }
        }
        ++i;
    }
    return matches;
}
