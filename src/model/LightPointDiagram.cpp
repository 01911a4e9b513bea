// The light points of one circuit end in the single-line diagram: the order
// in which they are taken (each next one sharing the longest feed with the
// one before), the merging of identical ones into one symbol with a count,
// and the drawing of one group after what lies in series before it.
#include "model/LightPoint.h"

#include "model/PlanSymbolDrawing.h"
#include "platform/DeviceContext.h"
#include "platform/Text.h"
#include "project/ComponentNames.h"

#include <algorithm>

using platform::Point;
using platform::Rect;

namespace {

constexpr std::int32_t kEmergencySafetyCircuit = 422;
constexpr std::int32_t kLed = 721;

// The length of the feed two light points share: the circuit's end counts as
// shared, then every equal pair of chain elements from the second-to-last toward
// the first, up to the first difference.
std::int32_t SharedFeedLength(const LightPoint& a, const LightPoint& b) {
    const auto& ca = a.GetConnectionChain();
    const auto& cb = b.GetConnectionChain();
    std::int32_t k = 1;
    auto ia = static_cast<std::int64_t>(ca.size()) - 2;
    auto ib = static_cast<std::int64_t>(cb.size()) - 2;
    while (ia >= 0 && ib >= 0 &&
           ca[static_cast<std::size_t>(ia)]->GetId() == cb[static_cast<std::size_t>(ib)]->GetId()) {
        ++k;
        --ia;
        --ib;
    }
    return k;
}

} // namespace

bool LightPoint::IsIdenticalInDiagram(const LightPoint& other) const {
    if (kind_ != other.kind_ || tubeCount_ != other.tubeCount_ || GetLabel() != other.GetLabel() ||
        HasLocalButtonControl() != other.HasLocalButtonControl() ||
        HasWirelessControl() != other.HasWirelessControl() || HasProgrammedControl() != other.HasProgrammedControl() ||
        HasDetectionControl() != other.HasDetectionControl() ||
        HasButtonExtensionControl() != other.HasButtonExtensionControl() ||
        GetJunctionPath() != other.GetJunctionPath()) {
        return false;
    }
    // The first chain entry is the light point itself.
    const auto& mine = GetConnectionChain();
    const auto& theirs = other.GetConnectionChain();
    if (mine.size() != theirs.size()) {
        return false;
    }
    for (std::size_t i = 1; i < mine.size(); ++i) {
        if (mine[i]->GetId() != theirs[i]->GetId()) {
            return false;
        }
    }
    return true;
}

void LightPoint::OrderBySharedFeed(const std::vector<LightPoint*>& lights, std::vector<OrderEntry>& order) {
    if (order.empty()) {
        return;
    }
    std::vector<bool> taken(lights.size(), false);
    for (const OrderEntry& entry : order) {
        taken[static_cast<std::size_t>(entry.light)] = true;
    }
    while (order.size() < lights.size()) {
        const LightPoint& reference = *lights[static_cast<std::size_t>(order.back().light)];
        std::int32_t winner = -1;
        std::int32_t best = 0;
        for (std::size_t i = 0; i < lights.size(); ++i) {
            if (taken[i]) {
                continue;
            }
            const std::int32_t k = SharedFeedLength(reference, *lights[i]);
            // On equal shares a strictly longer chain wins; otherwise the earlier stays.
            if (winner < 0 || k > best ||
                (k == best && lights[i]->GetConnectionChain().size() >
                                  lights[static_cast<std::size_t>(winner)]->GetConnectionChain().size())) {
                winner = static_cast<std::int32_t>(i);
                best = k;
            }
        }
        taken[static_cast<std::size_t>(winner)] = true;
        order.push_back({winner, best, false, false});
    }
}

std::int32_t LightPoint::MergeIdenticalFollowers(const std::vector<LightPoint*>& lights, std::vector<OrderEntry>& order,
                                                 std::size_t j) {
    const LightPoint& leader = *lights[static_cast<std::size_t>(order[j].light)];
    std::int32_t size = 1;
    for (std::size_t i = j + 1; i < order.size(); ++i) {
        if (!order[i].merged && leader.IsIdenticalInDiagram(*lights[static_cast<std::size_t>(order[i].light)])) {
            order[i].merged = true;
            ++size;
        }
    }
    return size;
}

void LightPoint::DrawInDiagram(const std::vector<CSituatieschemaObject*>& elements, std::int32_t first,
                               std::int32_t count, Rect& bounds, platform::DeviceContext& dc) {
    using namespace model_detail;
    std::vector<LightPoint*> lights;
    for (std::int64_t i = std::max(first, 0); i < std::int64_t{first} + count && i < std::ssize(elements); ++i) {
        if (auto* light = dynamic_cast<LightPoint*>(elements[static_cast<std::size_t>(i)])) {
            lights.push_back(light);
        }
    }
    if (lights.empty()) {
        return;
    }
    Point pen{bounds.left, bounds.bottom};

    const std::wstring& circuit = lights.front()->GetCircuitName();
    const std::wstring number = platform::Mid(circuit, static_cast<std::int32_t>(GetCircuitReference(circuit).size()));
    const std::int32_t t = TextWidth(number, dc);
    QueueDiagramText(std::int64_t{pen.x} - t - 2, std::int64_t{pen.y} - 6, number);
    GrowLeft(bounds, std::int64_t{pen.x} - t - 2);
    GrowBottom(bounds, std::int64_t{pen.y} + 6);

    // The order starts with the light point of the longest chain (the first of equals).
    std::size_t start = 0;
    for (std::size_t i = 1; i < lights.size(); ++i) {
        if (lights[i]->GetConnectionChain().size() > lights[start]->GetConnectionChain().size()) {
            start = i;
        }
    }
    std::vector<OrderEntry> order{{static_cast<std::int32_t>(start), 0, false, false}};
    OrderBySharedFeed(lights, order);

    const auto lightCount = static_cast<std::int32_t>(lights.size());
    std::vector<Point> branchPoints;
    // Copies of the chains walked while switched-by lists are handed on (each
    // hand-over may notify the view); one pair of buffers serves every group.
    std::vector<CSituatieschemaObject*> leaderChain;
    std::vector<CSituatieschemaObject*> memberChain;
    for (std::size_t j = 0; j < order.size(); ++j) {
        if (order[j].merged) {
            continue;
        }
        const std::int32_t groupSize = MergeIdenticalFollowers(lights, order, j);
        const bool branch = lightCount > 1 && groupSize < lightCount;
        if (j == 0) {
            if (branch) {
                dc.MoveTo(pen.x, pen.y);
                pen.x = ClampCoordinate(std::int64_t{pen.x} + 24);
                dc.LineTo(pen.x, pen.y);
                branchPoints.push_back({ClampCoordinate(std::int64_t{pen.x} - 12), pen.y});
            } else {
                branchPoints.push_back(pen);
            }
        }
        LightPoint& leader = *lights[static_cast<std::size_t>(order[j].light)];
        leader.DrawGroupInDiagram(branchPoints, groupSize, order[j].sharedLength, branch, bounds, pen, dc);
        if (groupSize <= 1) {
            continue;
        }
        // The merged light points are found where their group's symbol stands,
        // and are switched as the group's light point is.
        leaderChain.assign(leader.GetConnectionChain().begin(), leader.GetConnectionChain().end());
        for (OrderEntry& entry : order) {
            if (!entry.merged || entry.done) {
                continue;
            }
            LightPoint& member = *lights[static_cast<std::size_t>(entry.light)];
            if (!leader.GetPositionRects().empty()) {
                member.AddPositionRect(leader.GetPositionRects().front());
            }
            memberChain.assign(member.GetConnectionChain().begin(), member.GetConnectionChain().end());
            for (std::size_t i = 0; i < memberChain.size() && i < leaderChain.size(); ++i) {
                CSituatieschemaObject& receiver = *memberChain[i];
                receiver.SetSwitchedBy(leaderChain[i]->GetSwitchedBy(), receiver.NeedsSwitchRefresh());
            }
            entry.done = true;
        }
    }
}

void LightPoint::DrawGroupInDiagram(std::vector<Point>& branchPoints, std::int32_t groupSize, std::int32_t sharedLength,
                                    bool branch, Rect& bounds, Point& pen, platform::DeviceContext& dc) {
    using namespace model_detail;
    DrawSeriesChain(pen, bounds, dc, branchPoints, sharedLength, branch);

    const std::int32_t w = GetIconBitmap().Width();
    const std::int32_t h = GetIconBitmap().Height();
    const bool controlled = HasControlFlag();
    dc.MoveTo(pen.x, pen.y);
    pen.x = ClampCoordinate(std::int64_t{pen.x} + 12);
    dc.LineTo(pen.x, pen.y);
    const std::int64_t x = pen.x;
    const std::int64_t y = pen.y;

    std::int64_t top = controlled ? y - (h + 15) / 2 : y - h / 2;
    if (kind_ == kLed) {
        top -= 3;
    }
    dc.Copy(pen.x, ClampCoordinate(top), GetIconBitmap(), platform::RasterOp::And);
    AddPosition({pen.x, ClampCoordinate(top)}, w, h);
    GrowTop(bounds, top);
    GrowRight(bounds, x + w);
    GrowBottom(bounds, y + h / 2 + (HasButtonExtensionControl() ? 12 : 1));

    if (tubeCount_ != 1) {
        const std::wstring tubes = platform::Format(L"%ld", tubeCount_);
        if (controlled) {
            QueueDiagramText(x + 27, top + 16, tubes);
        } else {
            QueueDiagramText(x + 24, top - 2, tubes);
        }
        GrowTop(bounds, top - 2);
    }
    if (groupSize != 1) {
        const std::wstring size = platform::Format(L"%ldx", groupSize);
        QueueDiagramText(x + (w - TextWidth(size, dc)) / 2, top - 12, size);
        GrowTop(bounds, top - 12);
    }
    // The lead runs on into the middle of a plain light point's cross.
    if ((typeName_ == L"Aansluitpunt" || kind_ == kEmergencySafetyCircuit) && !controlled) {
        dc.MoveTo(pen.x, pen.y);
        dc.LineTo(ClampCoordinate(x + w / 2), pen.y);
    }
    const std::wstring& label = GetLabel();
    if (!label.empty()) {
        QueueDiagramText(x + w + 4, y - 6, label);
        GrowRight(bounds, x + w + 4 + TextWidth(label, dc));
    }
}
