// The series chains of the single-line diagram: what lies between a
// circuit's origin and its end element (switches, switching components,
// home-automation outputs, junction boxes), drawn in the order of the
// element's connection chain, with elements switching in parallel stacked in
// one column. Symbols are ANDed onto the sheet and recorded as positions of
// their elements; texts are queued for the view, pending their sheet.
#include "model/CSituatieschemaObject.h"

#include "common/DeferredText.h"
#include "common/Geometry.h"
#include "common/SymbolResources.h"
#include "model/ElementQueries.h"
#include "platform/DeviceContext.h"
#include "platform/Text.h"
#include "project/ComponentNames.h"

#include <algorithm>

using platform::Point;
using platform::Rect;

namespace {

// Must equal the text from GetModuleInputType letter for letter; DrawModuleChannelChain chooses
// between its two ways of drawing by this comparison.
constexpr std::wstring_view kVoltageFree = L"Spanningsloos";

std::int32_t Width(const std::wstring& text, platform::DeviceContext& dc) {
    return MeasureTextWidth(text, 0.0, false, dc, -1);
}

// A diagram text at its place, pending its sheet; an empty text is not queued.
void Queue(std::int64_t x, std::int64_t y, const std::wstring& text) {
    if (!text.empty()) {
        AddDeferredText(ClampCoordinate(x), ClampCoordinate(y), 0.0, false, text, kPendingPage, -1, -1, 0);
    }
}

void Line(platform::DeviceContext& dc, Point from, Point to) {
    dc.MoveTo(from.x, from.y);
    dc.LineTo(to.x, to.y);
}

// The circuit line continues `length` units to the right of the pen.
void Stub(platform::DeviceContext& dc, Point& pen, std::int32_t length) {
    // The start is kept because the pen moves before the line is drawn. The pen is the caller's
    // and stands at the end of the line on return.
    const Point from = pen;
    pen.x = ClampCoordinate(std::int64_t{pen.x} + length);
    Line(dc, from, pen);
}

void GrowRight(Rect& bounds, std::int64_t x) {
    bounds.right = std::max(bounds.right, ClampCoordinate(x));
}

// DrawSeriesChain and DrawModuleChannelChain both ask this before they compare switched-by lists,
// so an entry of these kinds never opens a column or a parallel group.
bool IsSupplyAccessory(const CSituatieschemaObject& element) {
    return element.GetKindId() == 796 || element.GetKindId() == 534;
}

// Empty for an element that is no SELV module or has no concrete calls, so such an element never
// counts as voltage-free.
std::wstring ModuleInputType(const CSituatieschemaObject& element) {
    const ConcreteSymbolCalls* calls = model_detail::CallsOf(element);
    return element.IsSELVModuleKind() && calls ? calls->GetModuleInputType() : std::wstring();
}

// Draws nothing and leaves the pen where it is when the element is no accessory or has no concrete
// calls.
void DrawInSupplyChain(CSituatieschemaObject& element, Point& pen, Rect& bounds, platform::DeviceContext& dc,
                       bool junctionBoxesAfter) {
    if (ConcreteSymbolCalls* calls = element.IsAccessoryKind() ? model_detail::CallsOf(element) : nullptr) {
        calls->DrawAccessoryInSupplyChain(pen, bounds, dc, junctionBoxesAfter);
    }
}

} // namespace

// DrawSwitchingComponent loads its bitmap by this number. The pairs follow no fixed step: 630
// gives 631, but 635 gives 638, so a new kind needs a case of its own.
std::int32_t CSituatieschemaObject::GetDiagramSymbolId() const {
    switch (kind_) {
    case 630:
        return 631;
    case 635:
        return 638;
    case 636:
        return 639;
    case 637:
        return 640;
    case 533:
        return 784;
    case 645:
        return 673;
    case 649:
        return 674;
    case 672:
        return 797;
    case 653:
        return 675;
    case 666:
        return 679;
    case 641:
        return 644;
    case 800:
        return 803;
    case 799:
        return 802;
    case 798:
        return 804;
    case 813:
        return 814;
    default:
        return -1;
    }
}

std::wstring CSituatieschemaObject::SwitchingDeviceRating() const {
    // One string serves as question and answer: it goes in as the designation and comes back as
    // the rating. On an answer other than 1 it may still hold the designation, so it must not be
    // returned then.
    std::wstring rating = circuitName_;
    if (model_detail::View().OnQuerySwitchingDeviceRating(rating) != 1) {
        return {};
    }
    return rating;
}

// For a module, K1 on channel 2 becomes K1#2. With moduleChannelAlways false, a module that has
// one channel or no concrete calls shows the plain name; with it true, missing calls give channel
// 1. Outside modules, only a name with exactly one colon is formatted as a component reference.
std::wstring CSituatieschemaObject::DiagramDesignation(bool moduleChannelAlways) {
    if (IsSELVModuleKind()) {
        const ConcreteSymbolCalls* calls = model_detail::CallsOf(*this);
        const bool channelled = moduleChannelAlways || (calls && calls->GetModuleChannelCount() > 1);
        if (channelled) {
            return circuitName_ + L"#" + (calls ? calls->GetModuleChannelNumber() : std::wstring(L"1"));
        }
        return circuitName_;
    }
    if (platform::Count(circuitName_, L':') == 1) {
        return FormatComponentReference(circuitName_);
    }
    return circuitName_;
}

// Each box takes the width of its label, at least 26, plus 12. Labels 40 and 10 wide give 52 + 38
// = 90; an empty junction path gives 0.
std::int32_t CSituatieschemaObject::GetJunctionBoxesWidth(platform::DeviceContext& dc) {
    std::int64_t width = 0;
    for (const CSituatieschemaObject* box : ResolveJunctionBoxes()) {
        width += std::max(Width(box->GetLabel(), dc), 26) + 12;
    }
    return ClampCoordinate(width);
}

std::int32_t CSituatieschemaObject::GetCircuitTextWidth(platform::DeviceContext& dc) {
    // Measured with the channel number included, so a module's column has room for the longer form
    // even where only the name is written.
    const std::int32_t width = Width(DiagramDesignation(true), dc);
    if (!IsSELVModuleKind() && platform::Count(circuitName_, L':') == 1) {
        // DrawSwitchingComponent writes the rating over the symbol and the designation under it,
        // so the wider of the two decides, not their sum.
        return std::max(width, Width(SwitchingDeviceRating(), dc));
    }
    return width;
}

// The room for the junction boxes is added to the text's width or 28, whichever is larger. A
// switch with a label 40 wide and 38 of boxes needs 78; with a label 10 wide it needs 28 + 38 =
// 66.
std::int32_t CSituatieschemaObject::GetDiagramColumnWidth(platform::DeviceContext& dc) {
    std::int32_t base = 0;
    if (IsSELVModuleKind() || !IsSwitchKind()) {
        base = GetCircuitTextWidth(dc);
    } else if (kind_ == 813) {
        base = model_detail::View().OnQueryPushButtonLabelWidth(id_);
    } else {
        base = Width(label_, dc);
    }
    return ClampCoordinate(std::int64_t{GetJunctionBoxesWidth(dc)} + std::max(base, 28));
}

std::int32_t CSituatieschemaObject::GetParallelGroupWidth(const std::wstring& switchedBy, platform::DeviceContext& dc) {
    std::int64_t widest = 28;
    std::int64_t manualRun = 0;
    bool manualSeen = false;
    // Entry 0 is this element and the last one is the chain's end; neither counts. Entries with
    // the same list count wherever they stand in the chain, not only next to each other. Branches
    // are stacked, so the widest decides.
    for (std::size_t i = 1; i + 1 < connectionChain_.size(); ++i) {
        CSituatieschemaObject& entry = *connectionChain_[i];
        if (entry.GetSwitchedBy() != switchedBy) {
            continue;
        }
        std::int64_t c = entry.GetDiagramColumnWidth(dc);
        if (entry.IsManualSwitchKind()) {
            // Manual switches of a group stand side by side on the circuit line.
            if (manualSeen) {
                // Widths 30 and 40 give 30 and then 30 + 14 + 40 = 84; a third switch 28 wide
                // gives 84 + 14 + 28 = 126.
                c = manualRun + 14 + c;
            }
            manualRun = c;
            manualSeen = true;
        }
        // Added after manualRun was stored, so the 20 counts for this entry alone and is not
        // carried into the next switch's run.
        if (entry.HasControlFlag()) {
            c += 20;
        }
        widest = std::max(widest, c);
    }
    return ClampCoordinate(widest);
}

void CSituatieschemaObject::DrawJunctionBoxes(Point& pen, Rect& bounds, platform::DeviceContext& dc) {
    for (CSituatieschemaObject* box : ResolveJunctionBoxes()) {
        // The list can still hold this element or another that is no box, so the kind is checked
        // before each call.
        if (ConcreteSymbolCalls* calls = box->IsAccessoryKind() ? model_detail::CallsOf(*box) : nullptr) {
            calls->DrawAccessoryJunctionBox(pen, bounds, dc);
        }
    }
}

// DrawModuleChannelChain starts at the module and works outward, so it meets the boxes in the
// opposite order to DrawSeriesChain.
void CSituatieschemaObject::DrawJunctionBoxesReversed(Point& pen, Rect& bounds, platform::DeviceContext& dc) {
    const std::vector<CSituatieschemaObject*> boxes = ResolveJunctionBoxes();
    for (auto it = boxes.rbegin(); it != boxes.rend(); ++it) {
        if (ConcreteSymbolCalls* calls = (*it)->IsAccessoryKind() ? model_detail::CallsOf(**it) : nullptr) {
            calls->DrawAccessoryJunctionBox(pen, bounds, dc);
        }
    }
}

void CSituatieschemaObject::DrawSwitchingComponent(Point& pen, Rect& bounds, bool labelBelow,
                                                   platform::DeviceContext& dc, bool junctionBoxesAfter) {
    // DrawSeriesChain draws toward its element and passes false, DrawModuleChannelChain draws away
    // from it and passes true. That puts the boxes on the side of the chain's end in both
    // directions.
    if (!junctionBoxesAfter) {
        DrawJunctionBoxes(pen, bounds, dc);
    }
    const platform::Bitmap symbol = LoadSymbolResource(GetDiagramSymbolId());
    const std::int32_t bw = symbol.Width();
    const std::int32_t bh = symbol.Height();
    Stub(dc, pen, 12);

    const std::wstring designation = DiagramDesignation(false);
    const std::wstring rating = SwitchingDeviceRating();
    const std::int32_t designationWidth = Width(designation, dc);
    const std::int32_t ratingWidth = rating.empty() ? 0 : Width(rating, dc);
    const std::int32_t labelWidth = Width(label_, dc);
    const std::int32_t widest = std::max({designationWidth, ratingWidth, labelWidth});
    // Texts wider than the symbol's column move it right, to stand centred under them.
    if (widest > 28) {
        // With a symbol 28 wide and a widest text of 60 the pen moves on by 16. The symbol's
        // centre is then 30 from the end of the first stub, and the widest text starts exactly at
        // that end.
        Stub(dc, pen, (widest - bw) / 2);
    }
    const std::int64_t top = std::int64_t{pen.y} - bh / 2;
    dc.Copy(pen.x, ClampCoordinate(top), symbol, platform::RasterOp::And);
    // Only the symbol's own rectangle is recorded, without its texts. It stays unplaced until
    // OffsetPositions moves it to its sheet.
    AddPosition({pen.x, ClampCoordinate(top)}, bw, bh);
    const std::int64_t below = std::int64_t{pen.y} + bh / 2;
    if (widest > 28) {
        Queue(std::int64_t{pen.x} + bw / 2 - designationWidth / 2, below, designation);
    } else {
        // Here 14 is half of the 28 wide column: a designation 20 wide starts 4 to the right of
        // the pen.
        Queue(std::int64_t{pen.x} + 14 - designationWidth / 2, below, designation);
    }
    if (!rating.empty()) {
        Queue(std::int64_t{pen.x} + bw / 2 - ratingWidth / 2, std::int64_t{pen.y} - 21, rating);
    }
    // Kept because the pen now moves to the symbol's right edge, while a label below is centred on
    // the symbol.
    const std::int32_t left = pen.x;
    pen.x = ClampCoordinate(std::int64_t{pen.x} + bw);
    // The rating starts 21 above the circuit line and sets the top when there is one; otherwise
    // the symbol's upper edge does.
    bounds.top = std::min(bounds.top, ClampCoordinate(rating.empty() ? top : std::int64_t{pen.y} - 21));
    bounds.bottom = std::max(bounds.bottom, ClampCoordinate(below + 12));
    GrowRight(bounds, pen.x);
    if (!label_.empty()) {
        if (labelBelow) {
            Queue(std::int64_t{left} + bw / 2 - labelWidth / 2, below + 10, label_);
            GrowRight(bounds, std::int64_t{left} + bw / 2 + labelWidth / 2);
        } else {
            Queue(std::int64_t{pen.x} + 4, top + 2, label_);
            GrowRight(bounds, std::int64_t{pen.x} + labelWidth + 8);
        }
    }
    if (junctionBoxesAfter) {
        DrawJunctionBoxes(pen, bounds, dc);
    }
}

// The returned point is where the connecting line goes on. A component moves the given point and
// returns it, while a switch answers with an end point of its own. For a component, raised also
// puts the label below the symbol. A switch without concrete calls draws nothing and returns the
// point unchanged.
Point CSituatieschemaObject::DrawChainSymbol(Point& at, Rect& bounds, bool raised, platform::DeviceContext& dc,
                                             bool junctionBoxesAfter) {
    if (IsSwitchKind()) {
        ConcreteSymbolCalls* calls = model_detail::CallsOf(*this);
        return calls ? calls->DrawSwitchInDiagram(at, bounds, raised, false, dc, junctionBoxesAfter) : at;
    }
    DrawSwitchingComponent(at, bounds, raised, dc, junctionBoxesAfter);
    return at;
}

// In rail mode the symbol sits on the circuit line and the pen moves on. In branch mode a side
// line goes up from the column's left edge, the symbol is drawn at the new height and, with
// connectors, the line comes back down at the column's right edge. column.y carries the height
// reached from one member to the next, so the members of a column must share the same column
// point.
std::int32_t CSituatieschemaObject::DrawChainElement(Point& column, bool railMode, std::int32_t columnWidth,
                                                     bool connectors, bool raised, Point& pen, Rect& bounds,
                                                     platform::DeviceContext& dc, bool single,
                                                     bool junctionBoxesAfter) {
    const std::int64_t w = GetDiagramColumnWidth(dc);
    const std::int64_t j = GetJunctionBoxesWidth(dc);
    const std::int64_t b = columnWidth;
    const std::int64_t columnRight = std::int64_t{column.x} + b;
    // The junction boxes drawn in front of the symbol take the column's lead-in.
    const bool clear = junctionBoxesAfter || junctionPath_.empty();
    if (railMode) {
        // Manual switches of a group stand side by side on the line, so they get no centring
        // lead-in. A single one is centred like the other kinds.
        const bool manualInGroup = IsManualSwitchKind() && !single;
        column.y = pen.y;
        if (connectors && !manualInGroup) {
            const Point from = pen;
            if (clear) {
                // Centres the symbol in its column: b 76 and w 28 give a lead of 12. The column of
                // a lone element can be only 12 wider than the element, 40 for 28, which gives -6;
                // the max then keeps the pen from going back.
                pen.x = ClampCoordinate(std::max<std::int64_t>(pen.x, pen.x + (b - w - 24) / 2));
            }
            Line(dc, from, pen);
        }
        const Point end = DrawChainSymbol(pen, bounds, raised, dc, junctionBoxesAfter);
        if (connectors) {
            std::int64_t x = pen.x;
            if (clear) {
                // A manual switch in a group goes on by half its width without the boxes and
                // leaves the rest of the column to the next one. The others run to the column's
                // right edge.
                x = manualInGroup ? end.x + (w - j) / 2 : columnRight;
            }
            Line(dc, {end.x, pen.y}, {ClampCoordinate(x + 1), pen.y});
            pen.x = ClampCoordinate(x);
            GrowRight(bounds, pen.x);
        } else {
            // Back to back: the next element starts where this one ends.
            pen.x = ClampCoordinate(std::int64_t{end.x} - 1);
        }
    } else {
        // A plain branch hangs 40 above the one before, a labelled one with connectors 55, and
        // raising adds 15, so 70 at most. The step counts from column.y, where the member before
        // ended, so branches stack upward.
        std::int64_t rise = connectors && !label_.empty() ? 55 : 40;
        if (raised) {
            rise += 15;
        }
        const std::int32_t y = ClampCoordinate(std::int64_t{column.y} - rise);
        Line(dc, {column.x, pen.y}, {column.x, y});
        column.y = y;
        std::int64_t x = column.x;
        if (connectors && clear) {
            // Kind 813 is set toward the column's right end and the others in its middle: with
            // column.x 100, b 100 and w 40 it starts at 136, the others at 118.
            x = kind_ == 813 ? std::max<std::int64_t>(column.x, column.x - w + b - 24) : column.x + (b - w - 24) / 2;
            Line(dc, {column.x, y}, {ClampCoordinate(x), y});
        }
        // A point of its own, because the pen has to stay on the circuit line for the way back
        // down and for the next member.
        Point at{ClampCoordinate(x), y};
        const Point end = DrawChainSymbol(at, bounds, raised, dc, junctionBoxesAfter);
        column.y = end.y;
        if (connectors) {
            const Point right{ClampCoordinate(columnRight), pen.y};
            // Completes the circuit line under the branch if it still falls short of the column's
            // right edge; once a branch has done so, the next ones find it there.
            if (pen.x != right.x) {
                Line(dc, pen, right);
            }
            dc.MoveTo(end.x, end.y);
            dc.LineTo(right.x, y);
            dc.LineTo(right.x, pen.y);
            pen.x = right.x;
            GrowRight(bounds, pen.x);
        }
    }
    return ClampCoordinate(columnRight);
}

void CSituatieschemaObject::DrawParallelGroup(const std::vector<CSituatieschemaObject*>& order, Point& column,
                                              std::int32_t columnWidth, bool connectors, bool single,
                                              bool junctionBoxesAfter, Point& pen, Rect& bounds,
                                              platform::DeviceContext& dc) {
    // A member drawn after one with a control flag hangs higher, clear of its marks.
    bool raise = false;
    bool first = true;
    for (CSituatieschemaObject* member : order) {
        // The first member goes on the circuit line whatever its kind, so that the line runs on
        // below the branches.
        if (first || member->IsManualSwitchKind()) {
            member->DrawChainElement(column, true, columnWidth, connectors, false, pen, bounds, dc, single,
                                     junctionBoxesAfter);
            // A member on the circuit line keeps a raise set earlier, while a branch sets it anew.
            // A marked manual switch followed by an unmarked one still raises the first branch;
            // the second branch is raised only if the first has a mark.
            raise = raise || member->HasControlFlag();
        } else {
            member->DrawChainElement(column, false, columnWidth, connectors, raise, pen, bounds, dc, single,
                                     junctionBoxesAfter);
            raise = member->HasControlFlag();
        }
        first = false;
    }
}

void CSituatieschemaObject::DrawSeriesChain(Point& pen, Rect& bounds, platform::DeviceContext& dc,
                                            std::vector<Point>& branchPoints, std::int32_t start, bool endStub) {
    // The view may rename switched-by lists while the chain is drawn; the chain itself stays.
    const std::vector<CSituatieschemaObject*> chain(connectionChain_.begin(), connectionChain_.end());
    const auto n = static_cast<std::int64_t>(chain.size());
    // start counts from 1: a start of 3 takes the third point and goes on with entry 3. With 0, or
    // a number past the stored points, the pen stays as given.
    if (start > 0 && static_cast<std::size_t>(start) <= branchPoints.size()) {
        // This circuit end branches off an earlier one: up from its branch point, above what is drawn.
        pen = branchPoints[static_cast<std::size_t>(start - 1)];
        // With bounds.top at 100 and a bitmap 28 wide the line goes up to 100 - 14 - 40 = 46.
        const std::int32_t y =
            ClampCoordinate(std::int64_t{bounds.top} - std::int64_t{TruncateCoordinate(bitmapWidth_ / 2)} - 40);
        Line(dc, pen, {pen.x, y});
        pen.y = ClampCoordinate(std::int64_t{y} + 1);
        // The later points belong to the earlier circuit end, so they are dropped and the loop
        // adds new ones. The kept point takes the new height, so that the next end leaving from it
        // starts on this line.
        branchPoints.resize(static_cast<std::size_t>(start));
        branchPoints.back().y = pen.y;
    }
    // k counts from the chain's end: with n 5, entry(0) is chain[4], entry(1) is chain[3] and
    // entry(4) is this element.
    auto entry = [&](std::int64_t k) -> CSituatieschemaObject& { return *chain[static_cast<std::size_t>(n - k - 1)]; };
    std::int64_t xEnd = pen.x;
    // Both ends are left out, entry 0 at the chain's end and this element at n - 1. A chain of two
    // or fewer draws no entries, only the junction boxes.
    for (std::int64_t k = std::max<std::int32_t>(start, 1); k < n - 1;) {
        CSituatieschemaObject& e = entry(k);
        std::int64_t covered = 1;
        if (IsSupplyAccessory(e)) {
            DrawInSupplyChain(e, pen, bounds, dc, false);
            xEnd = pen.x;
        } else {
            const std::wstring list = e.GetSwitchedBy();
            const std::int64_t w = GetParallelGroupWidth(list, dc);
            // k + 1 is at most n - 1, so the look-ahead stays inside the chain; at that limit it
            // reads this element's own list.
            if (entry(k + 1).GetSwitchedBy() != list) {
                Point column = pen;
                const std::int32_t right =
                    e.DrawChainElement(column, true, ClampCoordinate(std::max<std::int64_t>(w, 25) + 12), true, false,
                                       pen, bounds, dc, true, false);
                xEnd = std::max<std::int64_t>(xEnd, right);
            } else {
                std::int64_t m = 1;
                // Stops before n - 1, so this element never joins the group, even when its list
                // matches.
                while (k + m < n - 1 && entry(k + m).GetSwitchedBy() == list) {
                    ++m;
                }
                bool single = false;
                // Comes before the drawing because it fills single, which decides how a manual
                // switch is set in the column. The members' lists may change here, but the group
                // has been found by then and its members are reached through the copied chain.
                NormalizeParallelGroup(static_cast<std::int32_t>(k), static_cast<std::int32_t>(m), single);
                Stub(dc, pen, 6);
                Point column = pen;
                const std::int32_t b = ClampCoordinate(std::max<std::int64_t>(w, 25) + 24);
                // From the member nearest the element to the one nearest the chain's end.
                std::vector<CSituatieschemaObject*> order;
                for (std::int64_t position = k + m - 1; position >= k; --position) {
                    order.push_back(&entry(position));
                }
                DrawParallelGroup(order, column, b, true, single, false, pen, bounds, dc);
                xEnd = std::max<std::int64_t>(xEnd, std::int64_t{column.x} + b);
                covered = m;
            }
        }
        Point branch = pen;
        if (endStub) {
            Stub(dc, pen, 12);
            xEnd = std::max<std::int64_t>(xEnd, pen.x);
            // A column may reach further right than the pen, so the branch point takes the larger
            // x.
            branch = {ClampCoordinate(xEnd), pen.y};
        }
        // One point per entry: a group of three adds the same point three times, which keeps the
        // points in step with the chain entries that start counts.
        branchPoints.insert(branchPoints.end(), static_cast<std::size_t>(covered), branch);
        k += covered;
    }
    DrawJunctionBoxes(pen, bounds, dc);
}

void CSituatieschemaObject::DrawModuleChannelChain(Point& pen, Rect& bounds, platform::DeviceContext& dc) {
    DrawJunctionBoxesReversed(pen, bounds, dc);
    const std::vector<CSituatieschemaObject*> chain(connectionChain_.begin(), connectionChain_.end());
    const auto n = static_cast<std::int64_t>(chain.size());
    // A voltage-free input is switched by contacts drawn back to back up to its chain's end.
    const bool voltageFree = ModuleInputType(*this) == kVoltageFree;
    // Of a chain of 5, entries 1 to 3 are drawn, or 1 to 4 for a voltage-free input. Entry 0 is
    // the module itself.
    const std::int64_t last = voltageFree ? n - 1 : n - 2;
    const bool connectors = !voltageFree;
    auto at = [&](std::int64_t i) -> CSituatieschemaObject& { return *chain[static_cast<std::size_t>(i)]; };
    for (std::int64_t i = 1; i <= last;) {
        CSituatieschemaObject& e = at(i);
        if (IsSupplyAccessory(e)) {
            DrawInSupplyChain(e, pen, bounds, dc, true);
            ++i;
            continue;
        }
        const std::wstring list = e.GetSwitchedBy();
        std::int64_t m = 1;
        while (i + m <= last && at(i + m).GetSwitchedBy() == list) {
            ++m;
        }
        // Contacts drawn back to back have no connectors and so no column to fill; each starts
        // where the one before ended.
        const std::int64_t w = voltageFree ? 0 : GetParallelGroupWidth(list, dc);
        if (m == 1) {
            Point column = pen;
            e.DrawChainElement(column, true, voltageFree ? 0 : ClampCoordinate(std::max<std::int64_t>(w, 25) + 12),
                               connectors, false, pen, bounds, dc, true, true);
        } else {
            bool single = false;
            // The offset counts the entries after the group: with n 6, i 2 and m 2, entries 4 and
            // 5 follow, which gives 2.
            NormalizeParallelGroup(static_cast<std::int32_t>(n - i - m), static_cast<std::int32_t>(m), single);
            Stub(dc, pen, 6);
            Point column = pen;
            const std::int32_t b = voltageFree ? 0 : ClampCoordinate(std::max<std::int64_t>(w, 25) + 24);
            std::vector<CSituatieschemaObject*> order;
            // With manual switches A and B followed by another kind C the order becomes B, A, C.
            // For a voltage-free input lead stays 0 and the members keep the chain's order.
            std::int64_t lead = 0;
            if (!voltageFree) {
                // A leading run of manual switches goes first, from its last to its first.
                while (lead < m && at(i + lead).IsManualSwitchKind()) {
                    ++lead;
                }
                for (std::int64_t p = i + lead - 1; p >= i; --p) {
                    order.push_back(&at(p));
                }
            }
            for (std::int64_t p = i + lead; p < i + m; ++p) {
                order.push_back(&at(p));
            }
            DrawParallelGroup(order, column, b, connectors, single, true, pen, bounds, dc);
        }
        i += m;
    }
}

void CSituatieschemaObject::DrawSeriesPreviewChain(Point& pen, Rect& bounds, platform::DeviceContext& dc) {
    const std::vector<CSituatieschemaObject*> chain(connectionChain_.begin(), connectionChain_.end());
    // The code below reads chain[1], so a chain with no entry besides this element has to stop
    // here; its junction boxes are not drawn either.
    if (chain.size() <= 1) {
        return;
    }
    const auto n = static_cast<std::int32_t>(chain.size());
    const std::int32_t b =
        ClampCoordinate(std::max<std::int64_t>(GetParallelGroupWidth(chain[1]->GetSwitchedBy(), dc), 25) + 24);
    bool single = false;
    // Offset 0 and size n - 1 take in the chain's end too, which DrawSeriesChain leaves out; only
    // this element stays outside the group.
    NormalizeParallelGroup(0, n - 1, single);
    Point column = pen;
    for (std::int32_t i = 1; i < n; ++i) {
        // Only the entry just before counts, so a mark raises the one branch that follows it.
        const bool raised = i > 1 && chain[static_cast<std::size_t>(i - 1)]->HasControlFlag();
        // Entry 1 alone is on the circuit line. The others hang on branches, manual switches too,
        // unlike in DrawParallelGroup. Passing true for single lets a manual first entry be
        // centred in the column.
        chain[static_cast<std::size_t>(i)]->DrawChainElement(column, i == 1, b, true, raised, pen, bounds, dc, true,
                                                             false);
    }
    DrawJunctionBoxes(pen, bounds, dc);
}
