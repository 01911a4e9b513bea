// The paint pipeline: what a paint rebuilds by draw mode, the copy that takes
// the screen overlays, the stretch over the surround and the texts drawn last;
// and the print capture, which renders the current page into a print bitmap.

#include "common/CurrentPageIndices.h"
#include "common/DeferredText.h"
#include "model/Alarm.h"
#include "model/ElementGeneration.h"
#include "model/ExternalElement.h"
#include "model/LightPoint.h"
#include "model/Machine.h"
#include "model/Omvormer.h"
#include "model/Plug.h"
#include "model/SELVElement.h"
#include "model/SolarPanel.h"
#include "model/Switch.h"
#include "model/Telecom.h"
#include "model/UndoRecording.h"
#include "pages/Obstruction.h"
#include "platform/BitmapDifference.h"
#include "platform/Picture.h"
#include "platform/UiServices.h"
#include "platform/WindowMessages.h"
#include "project/ProjectPaths.h"
#include "view/view/CQuorvantelixView.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <iterator>
#include <unordered_map>
#include <utility>
#include <vector>

static_assert(std::tuple_size_v<decltype(CurrentPageIndices)> == 7, "the page layer keeps seven indexes");

namespace {

constexpr platform::Colour kPageSurround = platform::Rgb(188, 220, 252);
constexpr platform::Colour kVeilColour = platform::Rgb(150, 150, 150);
constexpr std::int32_t kVeilAlpha = 50;
constexpr std::int32_t kPrintHeight = 930;
constexpr std::int32_t kPrintTop = 30;

std::int32_t Current(CurrentPageKind kind) {
    return CurrentPageIndices[kind];
}

template <typename T> T* At(std::list<T>& pages, std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= pages.size()) {
        return nullptr;
    }
    return &*std::next(pages.begin(), index);
}

// Before the composition is rebuilt: the picture it holds becomes the shown
// page, kept to find where the rebuild changed it. Its pixels go over as they
// are, and the composition takes the pixels the shown page held: a rebuild
// starts with the page layer copied over the whole composition, so what they
// held is never read. Sharing the pixels instead would copy them all at the
// rebuild's first stroke, into memory taken anew on every rebuild. Only while
// nothing clips or moves what the composition's context copies.
void KeepShownPage(platform::Bitmap& shownPage, platform::Bitmap& composition, const platform::DeviceContext& dc) {
    if (dc.HasClip() || !(dc.GetWorldTransform() == platform::Transform::Identity())) {
        shownPage = composition;
        return;
    }
    std::swap(shownPage, composition);
    if (composition.Width() != shownPage.Width() || composition.Height() != shownPage.Height()) {
        composition = platform::Bitmap(shownPage.Width(), shownPage.Height(), platform::kWhite);
    }
}

} // namespace

void CQuorvantelixView::PrepareSparePage() {
    if (shownPage_.Width() == CompositionBitmap.Width() && shownPage_.Height() == CompositionBitmap.Height()) {
        return;
    }
    shownPage_ = platform::Bitmap(CompositionBitmap.Width(), CompositionBitmap.Height(), platform::kWhite);
    // Its fill written: every page of its memory taken.
    shownPage_.CairoSurfaceForWriting();
}

void CQuorvantelixView::RedrawWithMode(std::int32_t drawMode) {
    DrawMode = drawMode;
    RepaintNow();
}

CQuorvantelixView::PaintAnswers* CQuorvantelixView::KeptPaintAnswers() {
    if (paintAnswers_.depth == 0 || !shortcutsUsed_) {
        return nullptr;
    }
    if (paintAnswers_.generation != ElementGeneration() || paintAnswers_.linkGeneration != LinkGeneration()) {
        paintAnswers_.Clear();
        paintAnswers_.generation = ElementGeneration();
        paintAnswers_.linkGeneration = LinkGeneration();
    }
    return &paintAnswers_;
}

const std::vector<Machine*>& CQuorvantelixView::AppliancesPluggedInto(SituatieSchemaData& plan, const Plug& outlet) {
    pluggedScratch_.clear();
    // No appliance is plugged into an outlet without an id: -1 is the answer "none".
    if (outlet.GetId() == -1) {
        return pluggedScratch_;
    }
    if (PaintAnswers* kept = KeptPaintAnswers()) {
        if (kept->pluggedPlan != &plan) {
            // Each appliance asked once, as Machine::IsPluggedInto asks it.
            kept->pluggedByOutlet.clear();
            platform::ViewMessages* messages = platform::View();
            for (Machine& appliance : plan.Machines()) {
                const std::int32_t socket = messages ? messages->OnQueryFeedingSocketId(appliance) : -1;
                if (socket != -1) {
                    kept->pluggedByOutlet[socket].push_back(&appliance);
                }
            }
            kept->pluggedPlan = &plan;
        }
        const auto found = kept->pluggedByOutlet.find(outlet.GetId());
        return found == kept->pluggedByOutlet.end() ? pluggedScratch_ : found->second;
    }
    for (Machine& appliance : plan.Machines()) {
        if (appliance.IsPluggedInto(&outlet)) {
            pluggedScratch_.push_back(&appliance);
        }
    }
    return pluggedScratch_;
}

void CQuorvantelixView::OnDraw(platform::DeviceContext& dc) {
    if (FrameRect.Height() == 0 || (PrintRendering && !PrintRenderAllowed)) {
        return;
    }
    // What was asked for since the last paint is drawn now.
    paintAsked_ = false;
    // A paint records nothing, however it ends.
    const UndoRecordingSwitch gate(false);
    // The answers the paint keeps go with the outermost paint.
    struct PaintScope {
        PaintAnswers& answers;
        explicit PaintScope(PaintAnswers& kept) : answers(kept) {
            if (answers.depth++ == 0) {
                answers.Clear();
            }
        }
        ~PaintScope() {
            if (--answers.depth == 0) {
                answers.Clear();
            }
        }
        PaintScope(const PaintScope&) = delete;
        PaintScope& operator=(const PaintScope&) = delete;
    } scope(paintAnswers_);

    // What the screen's last picture can still be drawn from: nothing but the
    // screen paint drew into the composition since, and no print took the pages.
    if (PrintRendering || !CompositionDC.DrawnBox().IsEmpty()) {
        shown_.valid = false;
        layer_.valid = false;
    }
    // A deleted element's box is for the paint that follows its deletion only.
    const std::int32_t removedFromLayer = std::exchange(layer_.removed, -1);
    // An undo's rebuild, made here in place of the one the draw mode asks.
    const std::int32_t rebuild = PrintRendering ? 0 : pendingRebuild_;
    pendingRebuild_ = 0;
    bool rebuilt = false;
    if (rebuild != 0) {
        if (shown_.valid) {
            KeepShownPage(shownPage_, CompositionBitmap, CompositionDC);
        }
        ClearDeferredTexts();
        DiagramManager.ClearPages(true);
        diagramTried_ = false;
        if (rebuild == kRecompose) {
            // The static content stands as the page's rebuild left it, and its texts with it.
            DeferredTexts() = pageLayerTexts_;
            DrawCurrentPageLayer();
        } else {
            const std::int32_t mode = DrawMode;
            DrawMode = rebuild;
            DrawPageContent();
            DrawMode = mode;
        }
        TextCache.DropUnusedExtents();
        rebuilt = true;
    } else if (DrawMode == 2) {
        // Drawn over the composition: the layer is no longer as recorded.
        layer_.valid = false;
        if (!MultiSelection.empty()) {
            std::int32_t position = 0;
            for (CQuorvantelixDraw* element : MultiSelection) {
                DrawElement(element, position++, CompositionDC);
            }
        } else if (CQuorvantelixDraw* selected = GetSelectedElement()) {
            DrawElement(selected, SelectedId, CompositionDC);
        }
    } else if (DrawMode != -1 && DrawMode != -5 && DrawMode != -6) {
        if (!PrintRendering && DrawMode != -4) {
            ClearDeferredTexts();
            DiagramManager.ClearPages(true);
            diagramTried_ = false;
        }
        layer_.removed = removedFromLayer;
        if (!PrintRendering && DrawMode == 3 && shown_.valid && RedrawSituatieSchemaLayerWhereRemoved()) {
            // The composition changed within the box it notes, and nowhere else.
            TextCache.DropUnusedExtents();
        } else {
            layer_.removed = -1;
            if (!PrintRendering && shown_.valid) {
                KeepShownPage(shownPage_, CompositionBitmap, CompositionDC);
            }
            DrawPageContent();
            if (!PrintRendering) {
                TextCache.DropUnusedExtents();
            }
            rebuilt = true;
        }
        layer_.removed = -1;
    }

    if (!PrintRendering) {
        // The page copy takes the overlays, so that they never reach
        // CompositionDC. Without overlays the composition itself is shown: no
        // draw mode from -2 down draws any, nor a situation plan without a
        // selection, a multi-selection or a drag.
        const bool plan = Current(kCurrentSituationPlan) != -1;
        const bool overlaid =
            DrawMode > -2 && !(shortcutsUsed_ && plan && SelectedId == -1 && Current(kCurrentOntwerp) == -1 &&
                               MultiSelection.empty() && !DraggingSelection);
        const bool copied = overlaid || !shortcutsUsed_;
        const platform::Bitmap& shown = copied ? paintPage_ : CompositionBitmap;
        if (copied) {
            paintPage_ = CompositionBitmap;
        }
        platform::Rect overlayBox;
        if (overlaid) {
            platform::DeviceContext pageCopy(paintPage_);
            const bool floorplan = Current(kCurrentFloorplan) != -1;
            if (floorplan && !plan) {
                DrawFloorplanOverlay(pageCopy);
            } else if (plan) {
                DrawSituatieSchemaOverlay(pageCopy);
            } else if (Current(kCurrentBox) != -1 || Current(kCurrentSelv) != -1) {
                DrawBoxOverlay(pageCopy);
            } else if (Current(kCurrentOntwerp) != -1) {
                DrawOntwerpOverlay(pageCopy);
            } else if (Current(kCurrentEendraadSheet) == -1 && Current(kCurrentTable) == -1) {
                const platform::Rect hit = Home->HitTest(CurrentPoint, PageRect, FrameRect);
                if (!hit.IsEmpty()) {
                    if (veil_.Width() != hit.Width() || veil_.Height() != hit.Height()) {
                        veil_ = platform::Bitmap(hit.Width(), hit.Height(), kVeilColour);
                    }
                    pageCopy.AlphaCopy(hit, veil_, {0, 0, hit.Width(), hit.Height()}, kVeilAlpha);
                }
            }
            overlayBox = pageCopy.DrawnBox();
        }

        const std::int32_t width = ClientRect.Width();
        const std::int32_t height = ClientRect.Height();
        if (width <= 0 || height <= 0) {
            shown_.valid = false;
            CompositionDC.ResetDrawnBox();
            return;
        }
        PaintScreen(shown, rebuilt, overlayBox);
        CompositionDC.ResetDrawnBox();
        dc.Copy(0, 0, paintBuffer_);
        return;
    }

    // Print capture: a white page 100 units higher than the page, the page 30 down.
    auto newPrintBitmap = [&](std::list<platform::Bitmap>::iterator where) -> platform::Bitmap& {
        return *PrintBitmaps.emplace(where, PageRect.Width(), kPrintHeight, platform::kWhite);
    };
    const platform::Rect printedPage{0, kPrintTop, PageRect.Width(), kPrintTop + PageRect.Height()};
    if (Current(kCurrentSituationPlan) != -1) {
        auto where = PrintBitmaps.end();
        if (DiagramManager.HasPages()) {
            const auto sheets = static_cast<std::size_t>(DiagramManager.PageCount());
            where = std::next(PrintBitmaps.begin(), PrintBitmaps.size() > sheets ? PrintBitmaps.size() - sheets : 0);
        }
        platform::DeviceContext print(newPrintBitmap(where));
        print.Copy(0, kPrintTop, CompositionBitmap);
        DrawTitleBlock(Current(kCurrentSituationPlan), print);
        return;
    }
    if (Current(kCurrentFloorplan) == -1 && Current(kCurrentTable) == -1 && Current(kCurrentOntwerp) == -1) {
        if (DrawMode == -5 || DrawMode == -6) {
            // The cover and the legend go to the front; the legend has a title block, the cover none.
            platform::DeviceContext print(newPrintBitmap(PrintBitmaps.begin()));
            if (DrawMode == -5) {
                DrawCoverPage(print);
            } else {
                DrawLegendPage(print);
                DrawTitleBlock(-6, print);
            }
            return;
        }
        for (std::int32_t sheet = 0; sheet < DiagramManager.PageCount(); ++sheet) {
            platform::DeviceContext print(newPrintBitmap(PrintBitmaps.end()));
            const platform::Rect sheetRect{0, 0, DiagramManager.GetPageWidth(sheet),
                                           DiagramManager.GetPageHeight(sheet)};
            print.StretchCopy(printedPage, PageBitmap, sheetRect, platform::StretchMode::BlackOnWhite);
            if (const platform::Bitmap* sheetBitmap = DiagramManager.GetPageBitmap(sheet)) {
                print.StretchCopy(printedPage, *sheetBitmap, sheetRect, platform::StretchMode::BlackOnWhite,
                                  platform::RasterOp::And);
            }
            DrawTitleBlock(sheet, print);
        }
        return;
    }
    platform::DeviceContext print(newPrintBitmap(PrintBitmaps.end()));
    print.Copy(0, kPrintTop, CompositionBitmap);
    const std::int32_t indexInKind = Current(kCurrentFloorplan) != -1 ? Current(kCurrentFloorplan)
                                     : Current(kCurrentTable) != -1   ? Current(kCurrentTable)
                                                                      : Current(kCurrentOntwerp);
    DrawTitleBlock(indexInKind, print);
}

namespace {

// The texts an overlay draws, matched in order with those of the picture
// before: each text of the new list takes the first text of the old one that
// is the same and comes after the last one taken, so that the texts taken
// keep their order; `taken` holds, per new text, the old text it took or -1.
template <typename Text>
void MatchTexts(const std::vector<Text>& before, const std::vector<Text>& now, std::vector<std::int32_t>& taken,
                std::vector<bool>& kept) {
    std::unordered_map<std::size_t, std::vector<std::int32_t>> byHash;
    byHash.reserve(before.size());
    for (std::int32_t i = static_cast<std::int32_t>(before.size()) - 1; i >= 0; --i) {
        byHash[before[static_cast<std::size_t>(i)].hash].push_back(i);
    }
    taken.assign(now.size(), -1);
    kept.assign(before.size(), false);
    std::int32_t last = -1;
    for (std::size_t n = 0; n < now.size(); ++n) {
        const auto it = byHash.find(now[n].hash);
        if (it == byHash.end()) {
            continue;
        }
        // The candidates, the earliest last: those before the last taken can no longer be.
        std::vector<std::int32_t>& candidates = it->second;
        while (!candidates.empty() && candidates.back() <= last) {
            candidates.pop_back();
        }
        for (auto c = candidates.rbegin(); c != candidates.rend(); ++c) {
            if (before[static_cast<std::size_t>(*c)].SameAs(now[n])) {
                taken[n] = *c;
                kept[static_cast<std::size_t>(*c)] = true;
                last = *c;
                candidates.erase(std::next(c).base(), candidates.end());
                break;
            }
        }
    }
}

// A few boxes, none overlapping another, that together hold every pixel of
// the boxes given: boxes that meet or come near become one, nearer than a
// distance that grows until no more than a handful are left, so that each is
// drawn with one clip rectangle.
std::vector<platform::Rect> DisjointBoxes(std::vector<platform::Rect> boxes) {
    constexpr std::size_t kMost = 16;
    std::erase_if(boxes, [](const platform::Rect& r) { return r.IsEmpty(); });
    for (std::int32_t near = 8;; near *= 4) {
        const auto meet = [near](const platform::Rect& a, const platform::Rect& b) {
            return a.left < b.right + near && b.left < a.right + near && a.top < b.bottom + near &&
                   b.top < a.bottom + near;
        };
        // Join every pair that meets, until none does: the boxes are then apart.
        for (bool joined = true; joined;) {
            joined = false;
            for (std::size_t i = 0; i < boxes.size(); ++i) {
                for (std::size_t j = i + 1; j < boxes.size();) {
                    if (meet(boxes[i], boxes[j])) {
                        boxes[i] = boxes[i].United(boxes[j]);
                        boxes[j] = boxes.back();
                        boxes.pop_back();
                        joined = true;
                    } else {
                        ++j;
                    }
                }
            }
        }
        if (boxes.size() <= kMost) {
            return boxes;
        }
    }
}

} // namespace

void CQuorvantelixView::PaintScreen(const platform::Bitmap& shown, bool pageRebuilt, const platform::Rect& overlayBox) {
    const std::int32_t width = ClientRect.Width();
    const std::int32_t height = ClientRect.Height();
    const double scale = Zoom * FitFactor;
    const platform::Rect target{PageOrigin.x, PageOrigin.y,
                                PageOrigin.x + static_cast<std::int32_t>(FittedPageSize.cx * Zoom),
                                PageOrigin.y + static_cast<std::int32_t>(FittedPageSize.cy * Zoom)};
    bool again = shortcutsUsed_ && shown_.valid && paintBuffer_.Width() == width && paintBuffer_.Height() == height &&
                 shown_.origin == PageOrigin && shown_.scale == scale && shown_.target == target &&
                 shown_.client == platform::Size{width, height} &&
                 // A page that reaches past the client's edge is drawn whole: the
                 // stretch at that edge does not give back, box by box, what it
                 // gives the whole picture.
                 target.left >= 0 && target.top >= 0 && target.right <= width && target.bottom <= height;
    if (paintBuffer_.Width() != width || paintBuffer_.Height() != height) {
        paintBuffer_ = platform::Bitmap(width, height, kPageSurround);
        again = false;
    }
    platform::DeviceContext buffer(paintBuffer_);
    buffer.SetTextLayoutCache(&TextCache);

    const bool sheet = Current(kCurrentEendraadSheet) != -1;
    overlayTexts_.clear();
    if (!sheet) {
        CollectTextOverlay(PageOrigin, scale, L"", -1, buffer, overlayTexts_);
    } else if (DiagramManager.HasPages()) {
        CollectTextOverlay(PageOrigin, scale, L"Eendraad", Current(kCurrentEendraadSheet), buffer, overlayTexts_);
    }
    CQuorvantelixDraw* framedText = !sheet && SelectedType == -3 ? GetSelectedElement() : nullptr;
    again = again && !framedText && !shown_.framed;

    // What differs from the last picture, in client pixels: the page where it
    // changed (widened by what the stretch's filter reads around a pixel), and
    // every text that is not in the last picture or no longer is.
    std::vector<platform::Rect> dirty;
    const auto addDirty = [&](const platform::Rect& r) {
        const platform::Rect cut = r.Intersected({0, 0, width, height});
        if (!cut.IsEmpty()) {
            dirty.push_back(cut);
        }
    };
    std::vector<std::int32_t> taken;
    std::vector<bool> kept;
    if (again) {
        std::vector<platform::Rect> changed;
        if (pageRebuilt) {
            changed = platform::DifferingBoxes(CompositionBitmap, shownPage_, 8);
        } else if (!CompositionDC.DrawnBox().IsEmpty()) {
            changed.push_back(CompositionDC.DrawnBox());
        }
        changed.push_back(overlayBox);
        changed.push_back(shown_.overlayBox);
        const double sx = static_cast<double>(target.Width()) / PageRect.Width();
        const double sy = static_cast<double>(target.Height()) / PageRect.Height();
        const auto reach = static_cast<std::int32_t>(std::ceil(std::max(sx, sy))) + 2;
        for (const platform::Rect& r : changed) {
            if (r.IsEmpty()) {
                continue;
            }
            addDirty({target.left + static_cast<std::int32_t>(std::floor(r.left * sx)) - reach,
                      target.top + static_cast<std::int32_t>(std::floor(r.top * sy)) - reach,
                      target.left + static_cast<std::int32_t>(std::ceil(r.right * sx)) + reach,
                      target.top + static_cast<std::int32_t>(std::ceil(r.bottom * sy)) + reach});
        }
        MatchTexts(shown_.texts, overlayTexts_, taken, kept);
        for (std::size_t i = 0; i < shown_.texts.size(); ++i) {
            if (!kept[i]) {
                addDirty(shown_.texts[i].box);
            }
        }
        for (std::size_t n = 0; n < overlayTexts_.size(); ++n) {
            OverlayText& text = overlayTexts_[n];
            if (taken[n] >= 0) {
                const OverlayText& before = shown_.texts[static_cast<std::size_t>(taken[n])];
                text.box = before.box;
                text.held = before.held;
            } else {
                buffer.SetFont(text.font);
                text.box = buffer.TextOutBox(text.x, text.y, text.text);
                text.held = TextCache.LastGiven();
                addDirty(text.box);
            }
        }
    }
    const std::vector<platform::Rect> boxes = again ? DisjointBoxes(dirty) : std::vector<platform::Rect>{};
    std::int64_t boxesArea = 0;
    for (const platform::Rect& box : boxes) {
        boxesArea += std::int64_t{box.Width()} * box.Height();
    }
    // Drawing most of it again costs what drawing all of it does.
    again = again && boxesArea * 2 < std::int64_t{width} * height;

    if (again) {
        ++upkeep_.partialPaints;
        // Each box drawn again on its own, every pixel in one box only, so that
        // a text over two boxes is drawn once in each half.
        std::vector<bool> drawn(overlayTexts_.size(), false);
        for (const platform::Rect& box : boxes) {
            buffer.SetClipRegion(platform::Region::FromRect(box));
            buffer.FillRect(box, platform::Brush::Solid(kPageSurround));
            if (!target.IsEmpty()) {
                buffer.StretchCopy(target, shown, PageRect, platform::StretchMode::Halftone);
            }
            for (std::size_t t = 0; t < overlayTexts_.size(); ++t) {
                OverlayText& text = overlayTexts_[t];
                if (!text.box.Intersected(box).IsEmpty()) {
                    buffer.SetTextColour(text.colour);
                    buffer.SetFont(text.font);
                    buffer.TextOut(text.x, text.y, text.text);
                    text.held = TextCache.LastGiven();
                    drawn[t] = true;
                }
            }
        }
        buffer.ResetClip();
        // The texts left standing keep their layouts, as a paint that drew
        // them would: the cache holds the texts of the picture, no other. The
        // layout each was drawn with is kept as it is, without laying it out
        // or looking it up again; one the cache no longer holds is made anew.
        for (std::size_t t = 0; t < overlayTexts_.size(); ++t) {
            OverlayText& text = overlayTexts_[t];
            if (!drawn[t] && !text.text.empty() && !TextCache.Keep(text.held)) {
                buffer.SetFont(text.font);
                buffer.TextOutBox(text.x, text.y, text.text);
                text.held = TextCache.LastGiven();
            }
        }
        TextCache.DropUnusedLayouts();
    } else {
        paintBuffer_.Fill(kPageSurround);
        if (!target.IsEmpty()) {
            buffer.StretchCopy(target, shown, PageRect, platform::StretchMode::Halftone);
        }
        for (OverlayText& text : overlayTexts_) {
            buffer.SetTextColour(text.colour);
            buffer.SetFont(text.font);
            buffer.ResetDrawnBox();
            buffer.TextOut(text.x, text.y, text.text);
            text.box = buffer.DrawnBox();
            text.held = TextCache.LastGiven();
        }
        if (framedText) {
            CQuorvantelixDraw frame;
            frame.CopyDrawAttributes(*framedText);
            auto toScreen = [&](platform::Point p) {
                return platform::Point{static_cast<std::int32_t>(p.x * scale + 0.5) + PageOrigin.x,
                                       static_cast<std::int32_t>(p.y * scale + 0.5) + PageOrigin.y};
            };
            frame.SetPoints(toScreen(framedText->GetStart()), toScreen(framedText->GetEnd()), false, false);
            frame.BuildLineRegion(0, static_cast<std::int32_t>(framedText->GetTextSize() * scale + 0.5));
            platform::Region region;
            frame.CopyRegionTo(region);
            buffer.FrameRegion(region, RedBrush, 2, 2);
        }
        TextCache.DropUnusedLayouts();
    }
    shown_.valid = true;
    shown_.origin = PageOrigin;
    shown_.scale = scale;
    shown_.target = target;
    shown_.client = {width, height};
    shown_.framed = framedText != nullptr;
    shown_.overlayBox = overlayBox;
    shown_.texts.swap(overlayTexts_);
    // shownPage_ keeps its pixels: the next rebuild draws the composition on them.
}

void CQuorvantelixView::DrawPageContent() {
    const std::int32_t floorplanIndex = Current(kCurrentFloorplan);
    FloorplanData* floorplan = At(FloorplanPages, floorplanIndex);
    if (DrawMode == 1 || DrawMode == 0) {
        // A wall was added or changed (1), lifted or is being drawn (0): only its band is repainted.
        if (const Wall* wall = WallOfWallArea(DrawMode == 0)) {
            const bool round = wall->GetArcCenter() != platform::Point{0, 0};
            if (DrawMode == 1) {
                round ? RefreshRoundWallArea() : RefreshStraightWallArea();
            } else {
                round ? DrawWallSelection() : DrawStraightWallSelection();
            }
        }
        ClearPendingWall();
    }
    if (DrawMode == -2 || DrawMode == -3) {
        const bool startPage =
            std::all_of(CurrentPageIndices.begin(), CurrentPageIndices.end(), [](std::int32_t i) { return i == -1; });
        const bool grid = DrawMode == -2 && !PrintRendering;
        if (shortcutsUsed_ && startPage && Home->CoversPage()) {
            // The start page paints the whole page over first: the white page
            // and its grid would not show. The pen is left as the grid leaves it.
            if (grid) {
                PageDC.SetPen(BlackPen);
            }
        } else {
            DrawBackgroundImage(PageDC, grid, true);
        }
        if (startPage) {
            Home->Draw(PageRect, FrameRect, PageDC);
        }
    }
    if (DrawMode == -2 && floorplan) {
        const platform::Region& walls = floorplan->GetWalls().GetUnionRegion();
        if (Current(kCurrentSituationPlan) == -1) {
            PageDC.FillRegion(walls, BlueHatchBrush);
            PageDC.FrameRegion(walls, DarkBlueBrush, 2, 2);
            if (floorplan->GetCalibrationLength() != -1.0) {
                PageDC.MoveTo(1315, 805);
                PageDC.LineTo(1415, 805);
                PageDC.MoveTo(1315, 795);
                PageDC.LineTo(1315, 815);
                PageDC.MoveTo(1415, 795);
                PageDC.LineTo(1415, 815);
                wchar_t digits[64];
                std::swprintf(digits, std::size(digits), L"%.1f", floorplan->GetCalibrationLength());
                std::wstring label = digits;
                std::replace(label.begin(), label.end(), L'.', L',');
                label += L"m";
                const std::int32_t w = MeasureTextWidth(label, 0.0, false, PageDC, 18);
                SelectTextFont(PageDC, 12, false, 0.0);
                PageDC.SetBackgroundMode(platform::BackgroundMode::Transparent);
                PageDC.TextOut(1365 - w / 2, 793, label);
            }
        } else {
            PageDC.FillRegion(walls, LightBlueHatchBrush);
            PageDC.FrameRegion(walls, LightBlueBrush, 2, 2);
            DrawFloorplanLayer(PageDC);
        }
    }
    if (DrawMode == -3 && Current(kCurrentEendraadSheet) == -1) {
        if (OntwerpData* design = At(OntwerpPages, Current(kCurrentOntwerp))) {
            design->Draw(PageDC, FrameRect);
        }
    }
    // What an undo can draw its page's elements over again without this rebuild.
    if ((DrawMode == -2 || DrawMode == -3) && !PrintRendering) {
        pageLayerTexts_ = DeferredTexts();
        pageLayerCurrent_ = true;
        std::copy(CurrentPageIndices.begin(), CurrentPageIndices.end(), pageLayerPage_.begin());
    } else if (DrawMode == -2 || DrawMode == -3 || DrawMode == 0 || DrawMode == 1) {
        pageLayerCurrent_ = false;
    }
    DrawCurrentPageLayer();
}

void CQuorvantelixView::DrawCurrentPageLayer() {
    layer_.valid = false;
    CompositionDC.Copy(0, 0, PageBitmap);
    if (Current(kCurrentFloorplan) != -1 && Current(kCurrentSituationPlan) == -1) {
        DrawFloorplanLayer(CompositionDC);
    } else if (Current(kCurrentSituationPlan) != -1) {
        DrawSituatieSchemaLayer();
    } else if (Current(kCurrentBox) != -1) {
        DrawBoxLayer();
    } else if (Current(kCurrentSelv) != -1) {
        DrawSELVLayer(CompositionDC);
    } else if (Current(kCurrentEendraadSheet) != -1 && (EnsureDiagramSheets(), DiagramManager.HasPages()) &&
               !PrintRendering) {
        std::int32_t& sheet = CurrentPageIndices[kCurrentEendraadSheet];
        if (sheet >= DiagramManager.PageCount()) {
            sheet = DiagramManager.PageCount() - 1;
        }
        if (const platform::Bitmap* sheetBitmap = DiagramManager.GetPageBitmap(sheet)) {
            CompositionDC.StretchCopy(PageRect, *sheetBitmap,
                                      {0, 0, DiagramManager.GetPageWidth(sheet), DiagramManager.GetPageHeight(sheet)},
                                      platform::StretchMode::BlackOnWhite, platform::RasterOp::And);
        }
    } else if (Current(kCurrentTable) != -1) {
        if (TableData* table = At(TablePages, Current(kCurrentTable))) {
            table->Draw(Current(kCurrentTable), PrintRendering, FrameRect, CompositionDC);
        } else {
            DrawCircuitListLayer(CompositionDC);
        }
    } else if (Current(kCurrentOntwerp) != -1) {
        DrawOntwerpLayer(CompositionDC);
    }
}

void CQuorvantelixView::DrawElement(CQuorvantelixDraw* element, std::int32_t index, platform::DeviceContext& dc) {
    if (!element) {
        return;
    }
    const std::int32_t kind = element->GetKindId();
    const platform::Point offset{CurrentPoint.x - PressPoint.x, CurrentPoint.y - PressPoint.y};
    platform::Point p = element->GetStart();
    if (DraggingSelection && (SelectedType >= 0 || SelectedType == -3)) {
        p = {p.x + offset.x, p.y + offset.y};
    }
    const platform::Point anchor = element->GetBitmapSize();
    const platform::Point t{p.x - anchor.x, p.y - anchor.y};
    const bool dragged = DraggingSelection && index == SelectedId;

    if (kind == -6) {
        if (auto* block = dynamic_cast<Obstruction*>(element)) {
            block->Draw(offset, dragged, dc);
        }
        dc.SetPen(BlackPen);
        return;
    }
    if (kind == -8) {
        dc.SetPen(BlackPen);
        if (auto* panel = dynamic_cast<SolarPanel*>(element)) {
            panel->DrawOnPlan(offset, dragged, dc, InnerFrameRect);
        }
        return;
    }
    if (kind == 377 || kind == 379 || kind == 381) {
        DrawWallOpening(*element, dc);
    }
    const CDisplayedBitmap& symbol = element->GetDisplayedBitmap();
    if (kind != -3 && !element->IsMachineKind() && !symbol.IsEmpty()) {
        dc.Copy(t.x, t.y, symbol, platform::RasterOp::And);
    }

    if (auto* plug = dynamic_cast<Plug*>(element)) {
        const double a = element->GetAngle();
        const double h = element->GetResourceBitmapHeight();
        const double s = element->GetSymbolScale();
        const platform::Point start = element->GetStart();
        const platform::Point end = element->GetEnd();
        const platform::Point c{static_cast<std::int32_t>(p.x + (end.x - start.x) * 0.5),
                                static_cast<std::int32_t>(p.y + (end.y - start.y) * 0.5)};
        const platform::Point m{static_cast<std::int32_t>(c.x - std::sin(a) * h * s + 0.5),
                                static_cast<std::int32_t>(c.y - std::cos(a) * h * s + 0.5)};
        std::int32_t count = 0;
        if (kind != 523) {
            if (SituatieSchemaData* plan = At(SituatieSchemaPages, Current(kCurrentSituationPlan))) {
                const CQuorvantelixDraw* leftOut = nullptr;
                if (DraggingSelection && (PressPoint.x != 0 || PressPoint.y != 0) &&
                    InnerFrameRect.Contains(CurrentPoint)) {
                    const CQuorvantelixDraw* selected = GetSelectedElement();
                    if (selected && selected->IsMachineKind()) {
                        leftOut = selected;
                    }
                }
                // A copy: drawing them may leave the paint's answers stale.
                pluggedHere_ = AppliancesPluggedInto(*plan, *plug);
                for (const Machine* appliance : pluggedHere_) {
                    if (appliance != leftOut) {
                        ++count;
                    }
                }
                std::int32_t slot = 0;
                for (Machine* appliance : pluggedHere_) {
                    if (appliance != leftOut) {
                        appliance->DrawPluggedOnPlan(slot, count, m, dc);
                    }
                }
            }
        }
        plug->DrawPlanTexts(p.x, p.y, m.x, m.y, count >= 1, dc);
    } else if (auto* appliance = dynamic_cast<Machine*>(element)) {
        appliance->DrawOnPlan(CurrentPoint, t.x, t.y, DraggingSelection, dc);
    } else if (auto* device = dynamic_cast<CProtectObject*>(element)) {
        platform::Rect bounds;
        device->DrawRatingTexts(t.x, t.y, symbol.Width(), symbol.Height(), bounds, false, dc);
    } else if (auto* external = dynamic_cast<ExternalElement*>(element)) {
        external->DrawOnPage(p.x, t.y, dc);
    } else if (auto* module = dynamic_cast<SELVElement*>(element)) {
        module->DrawOnPage(p.x, t.y, dc);
    } else if (auto* light = dynamic_cast<LightPoint*>(element)) {
        light->DrawPlanTexts(dc);
    } else if (auto* switchElement = dynamic_cast<Switch*>(element)) {
        switchElement->DrawTexts(p.x, p.y, dc);
    } else if (auto* telecom = dynamic_cast<Telecom*>(element)) {
        telecom->DrawTexts(FrameRect, dc);
    } else if (auto* inverter = dynamic_cast<Omvormer*>(element)) {
        inverter->DrawTexts(dc);
    } else if (auto* alarm = dynamic_cast<Alarm*>(element)) {
        alarm->DrawTexts(FrameRect, dc);
    }
}

void CQuorvantelixView::DrawWallOpening(const CQuorvantelixDraw& element, platform::DeviceContext& dc) {
    FloorplanData* plan = At(FloorplanPages, Current(kCurrentFloorplan));
    if (!plan) {
        return;
    }
    const Walls& walls = plan->GetWalls();
    const Wall* wall = walls.GetWall(walls.FindWallForElement(element, true));
    if (!wall) {
        return;
    }
    // A straight wall opens where the fitting's region meets the walls; a
    // round one over the part of its band beside the fitting.
    const bool round = wall->GetArcCenter() != platform::Point{0, 0};
    if (round) {
        openingRegion_ = RoundWallOpeningRegion(element, *wall);
    } else {
        element.CopyRegionTo(openingRegion_);
    }
    // All that is drawn lies inside the opening: of the walls only what lies
    // in its box takes part, which keeps the regions combined and clipped small.
    const platform::Region nearby =
        shortcutsUsed_ ? walls.GetUnionRegion().Combined(platform::Region::FromRect(openingRegion_.BoundingBox()),
                                                         platform::RegionCombine::Intersect)
                       : walls.GetUnionRegion();
    const platform::Region inside =
        round ? openingRegion_ : openingRegion_.Combined(nearby, platform::RegionCombine::Intersect);
    dc.SaveState();
    dc.SetClipRegion(inside);
    dc.FillRegion(openingRegion_, WhiteBrush);
    DrawBackgroundImage(dc, !PrintRendering, false);
    dc.SetClipRegion(nearby);
    const bool alone = Current(kCurrentSituationPlan) == -1;
    dc.FrameRegion(openingRegion_, alone ? DarkBlueBrush : LightBlueBrush, 2, 2);
    dc.RestoreState();
}

void CQuorvantelixView::DrawBackgroundImage(platform::DeviceContext& dc, bool drawGrid, bool allowDialog) {
    dc.FillRect(PageRect, WhiteBrush);
    FloorplanData* plan = At(FloorplanPages, Current(kCurrentFloorplan));
    if (plan && plan->IsBackgroundSet() && !importingBackground_) {
        const std::optional<platform::Path> path = CurrentBackgroundPath();
        bool present = path && std::filesystem::exists(*path);
        bool requested = false;
        if (!present && path && allowDialog && Current(kCurrentSituationPlan) == -1) {
            // The plan itself is shown: the user may pick the missing picture
            // now, or, in a paint, as soon as the paint is over.
            if (platform::IsPainting() && window_) {
                requested = true;
                if (requestedBackground_ != *path) {
                    requestedBackground_ = *path;
                    requestedBackgroundDrawMode_ = DrawMode;
                    window_->RunAfterPaint([this] { RunRequestedBackgroundImport(); });
                }
            } else {
                present = ImportBackground(*path);
            }
        }
        std::optional<platform::Bitmap> image;
        if (present) {
            image = platform::LoadPicture(platform::FromPath(*path));
        }
        if (!present && !requested) {
            plan->SetBackgroundSet(false);
        } else if (image) {
            dc.StretchCopy({FrameRect.left, FrameRect.top, FrameRect.right, FrameRect.bottom}, *image,
                           {0, 0, FrameRect.Width(), FrameRect.Height()}, platform::StretchMode::Nearest);
        }
    }
    if (drawGrid) {
        // Under a clip (a wall's area, an opening in a wall) a line that
        // cannot reach it changes no pixel and is left out: the pens are at
        // most 2 wide, so one more than 2 pixels beside the clip's box never
        // does. Only on a bitmap drawn in its own pixels, where the page's
        // units are the clip's.
        const bool clipped = shortcutsUsed_ && dc.HasClip() && dc.TargetBitmap() &&
                             dc.GetWorldTransform() == platform::Transform::Identity();
        const platform::Rect box = clipped ? dc.ClipBox() : platform::Rect{};
        auto reaches = [&](std::int32_t at, std::int32_t low, std::int32_t high) {
            return !clipped || (at >= low - 2 && at < high + 2);
        };
        auto lines = [&](std::int32_t step) {
            for (std::int32_t x = FrameRect.left; x <= FrameRect.right; x += step) {
                if (reaches(x, box.left, box.right)) {
                    dc.MoveTo(x, FrameRect.top);
                    dc.LineTo(x, FrameRect.bottom);
                }
            }
            for (std::int32_t y = FrameRect.top; y <= FrameRect.bottom; y += step) {
                if (reaches(y, box.top, box.bottom)) {
                    dc.MoveTo(FrameRect.left, y);
                    dc.LineTo(FrameRect.right, y);
                }
            }
            // The pen stands where the last line of the whole grid ends, drawn or not.
            if (FrameRect.top <= FrameRect.bottom) {
                dc.MoveTo(FrameRect.right, FrameRect.top + (FrameRect.bottom - FrameRect.top) / step * step);
            } else if (FrameRect.left <= FrameRect.right) {
                dc.MoveTo(FrameRect.left + (FrameRect.right - FrameRect.left) / step * step, FrameRect.bottom);
            }
        };
        dc.SetPen(LightGreyPen);
        lines(10);
        dc.SetPen(LightGreyWidePen);
        lines(100);
        dc.SetPen(BlackPen);
    }
}

void CQuorvantelixView::DrawFloorplanLayer(platform::DeviceContext& dc) {
    FloorplanData* plan = At(FloorplanPages, Current(kCurrentFloorplan));
    if (!plan) {
        return;
    }
    if (plan->GetPlanKind() == 2) {
        plan->DrawFloorBands(Current(kCurrentFloorplan), dc);
    }
    for (std::int32_t kind : {377, 379, 381, 384, 395, 386, 388, 389, 391}) {
        if (std::list<CQuorvantelixDraw>* list = plan->FixtureList(kind)) {
            std::int32_t i = 0;
            for (CQuorvantelixDraw& element : *list) {
                DrawElement(&element, i++, dc);
            }
        }
    }
    std::int32_t i = 0;
    for (Obstruction& block : plan->Obstructions()) {
        DrawElement(&block, i++, dc);
    }
    if (std::list<CQuorvantelixDraw>* list = plan->FixtureList(397)) {
        i = 0;
        for (CQuorvantelixDraw& element : *list) {
            DrawElement(&element, i++, dc);
        }
    }
}

void CQuorvantelixView::DrawSituatieSchemaLayer() {
    layer_.valid = false;
    layer_.drawing.clear();
    SituatieSchemaData* plan = At(SituatieSchemaPages, Current(kCurrentSituationPlan));
    if (!plan) {
        return;
    }
    // Each element's box is what it adds to the drawn box on its own; the
    // drawn box ends as the union of all, as drawing them in one go leaves it.
    const platform::Rect drawnBefore = CompositionDC.DrawnBox();
    platform::Rect drawn;
    const auto draw = [&](CQuorvantelixDraw& element, std::int32_t i) {
        CompositionDC.ResetDrawnBox();
        DrawElement(&element, i, CompositionDC);
        const platform::Rect box = CompositionDC.DrawnBox();
        drawn = drawn.United(box);
        layer_.drawing.push_back({&element, element.GetKindId(), box});
    };
    auto drawAll = [&](auto& list) {
        std::int32_t i = 0;
        for (auto& element : list) {
            if (IsShownOnSituationPlan(element)) {
                draw(element, i);
            }
            ++i;
        }
    };
    drawAll(plan->Plugs());
    drawAll(plan->LightPoints());
    drawAll(plan->Switches());
    drawAll(plan->Telecoms());
    drawAll(plan->Accessories());
    drawAll(plan->Inverters());
    drawAll(plan->Alarms());
    drawAll(plan->SolarPanels());
    // Appliances plugged into an outlet are drawn beside it by the outlet.
    std::int32_t i = 0;
    for (Machine& appliance : plan->Machines()) {
        if (!appliance.IsPluggedInto(nullptr)) {
            draw(appliance, i);
        }
        ++i;
    }
    CompositionDC.ResetDrawnBox();
    CompositionDC.AddToDrawnBox(drawnBefore.United(drawn));
    if (layer_.removed == -1 && !PrintRendering) {
        layer_.entries.swap(layer_.drawing);
        layer_.valid = true;
    }
}

void CQuorvantelixView::NoteRemovedFromLayer(const CQuorvantelixDraw& element) {
    layer_.removed = -1;
    layer_.removalEnded = false;
    if (!layer_.valid || !dynamic_cast<const LightPoint*>(&element)) {
        return;
    }
    for (std::size_t k = 0; k < layer_.entries.size(); ++k) {
        if (layer_.entries[k].element == &element) {
            layer_.removed = static_cast<std::int32_t>(k);
            layer_.damage = layer_.entries[k].box;
            return;
        }
    }
}

bool CQuorvantelixView::RedrawSituatieSchemaLayerWhereRemoved() {
    const platform::Rect box = layer_.damage;
    if (!shortcutsUsed_ || layer_.removed == -1 || !layer_.valid || !layer_.removalEnded ||
        layer_.endedAt != ElementGeneration() || Current(kCurrentSituationPlan) == -1 || CompositionDC.HasClip() ||
        !(CompositionDC.GetWorldTransform() == platform::Transform::Identity()) || box.IsEmpty()) {
        return false;
    }
    // Within the box, what drawing the whole layer gives: the page layer and
    // every element over it, in order, each clipped to the box.
    CompositionDC.SetClipRegion(platform::Region::FromRect(box));
    CompositionDC.Copy(0, 0, PageBitmap);
    DrawSituatieSchemaLayer();
    CompositionDC.ResetClip();
    // Outside the box nothing changed only if every element left reaches the
    // box it reached before, the deleted one gone from its place.
    const std::vector<LayerEntry>& before = layer_.entries;
    const std::vector<LayerEntry>& now = layer_.drawing;
    const auto removed = static_cast<std::size_t>(layer_.removed);
    bool same = now.size() + 1 == before.size();
    for (std::size_t k = 0; same && k < now.size(); ++k) {
        same = now[k] == before[k < removed ? k : k + 1];
    }
    if (!same) {
        // Drawn whole after all, from the page layer up, its texts queued
        // anew; the picture shown no longer tells where the page changed.
        ClearDeferredTexts();
        shown_.valid = false;
        return false;
    }
    layer_.entries.swap(layer_.drawing);
    layer_.valid = true;
    CompositionDC.ResetDrawnBox();
    CompositionDC.AddToDrawnBox(box);
    ++upkeep_.partialLayers;
    return true;
}

void CQuorvantelixView::DrawBoxLayer() {
    BoxData* box = At(BoxPages, Current(kCurrentBox));
    if (!box) {
        return;
    }
    auto drawAll = [&](auto& list) {
        std::int32_t i = 0;
        for (auto& element : list) {
            DrawElement(&element, i++, CompositionDC);
        }
    };
    std::int32_t m = 0;
    for (CProtectObject& device : box->ProtectionDevices()) {
        DrawElement(&device, m++, CompositionDC);
        DrawProtectionDeviceLinks(device, *box, CompositionDC);
    }
    std::int32_t e = 0;
    for (ExternalElement& component : box->OtherComponents()) {
        DrawElement(&component, e++, CompositionDC);
        DrawExternalComponentLink(component, CompositionDC);
    }
    drawAll(box->Switches());
    CompositionDC.SetPen(BlackPen);
}

void CQuorvantelixView::DrawSELVLayer(platform::DeviceContext& dc) {
    SELVData* page = At(SELVPages, Current(kCurrentSelv));
    if (!page) {
        return;
    }
    dc.SetPen(BlackPen);
    std::int32_t i = 0;
    // Each module once, at its first channel.
    for (SELVElement& module : page->Modules()) {
        if (module.GetChannelNumber() == L"1") {
            DrawElement(&module, i, dc);
            DrawSelvModuleLink(module, *page, dc);
        }
        ++i;
    }
    i = 0;
    for (ExternalElement& supply : page->Supplies()) {
        DrawElement(&supply, i++, dc);
        DrawSelvSupplyLink(supply, dc);
    }
}

void CQuorvantelixView::DrawOntwerpLayer(platform::DeviceContext& dc) {
    const std::int32_t index = Current(kCurrentOntwerp);
    OntwerpData* design = At(OntwerpPages, index);
    if (!design) {
        return;
    }
    const double modulePitch = design->Layout().modulePitch;
    const double rowPitch = design->Layout().rowPitch;
    const platform::Point origin{FrameRect.left, FrameRect.top};
    for (CQuorvantelixDraw& module : design->Modules()) {
        module.DrawDesignModule(modulePitch, rowPitch, origin, dc);
    }
    const std::wstring name = design->GetName();
    for (BoxData& box : BoxPages) {
        for (CProtectObject& device : box.ProtectionDevices()) {
            if (device.GetDesignName() == name) {
                device.DrawOnDesign(modulePitch, rowPitch, origin, index, dc);
            }
        }
        for (ExternalElement& external : box.OtherComponents()) {
            if (external.GetDesignName() == name) {
                external.DrawInDesign(modulePitch, rowPitch, origin, index, dc);
            }
        }
        for (Switch& switchElement : box.Switches()) {
            if (switchElement.GetDesignName() == name) {
                switchElement.DrawOnDesignPage(modulePitch, rowPitch, origin, index, dc);
            }
        }
    }
    for (SELVData& page : SELVPages) {
        for (SELVElement& module : page.Modules()) {
            // A multi-part module is drawn once, by the part its list starts with.
            if (module.GetDesignName() == name && module.GetChannelList().starts_with(module.GetIdPrefix())) {
                module.DrawInDesign(modulePitch, rowPitch, origin, index, dc, page.GetPartsLabel(module));
            }
        }
        for (ExternalElement& supply : page.Supplies()) {
            if (supply.GetDesignName() == name) {
                supply.DrawInDesign(modulePitch, rowPitch, origin, index, dc);
            }
        }
    }
}

namespace {

// The selected element's hit region framed in red, 2 x 2, and every element of a multi-selection.
void FrameSelection(CQuorvantelixView& view, platform::DeviceContext& dc) {
    platform::Region region;
    auto frame = [&](const CQuorvantelixDraw& element) {
        element.CopyRegionTo(region);
        if (DraggingSelection && view.SelectedType != -100) {
            region.Offset(view.CurrentPoint.x - view.PressPoint.x, view.CurrentPoint.y - view.PressPoint.y);
        }
        dc.FrameRegion(region, view.RedBrush, 2, 2);
    };
    if (!view.MultiSelection.empty()) {
        for (const CQuorvantelixDraw* element : view.MultiSelection) {
            frame(*element);
        }
    } else if (view.SelectedType != -3) {
        if (const CQuorvantelixDraw* selected = view.GetSelectedElement()) {
            frame(*selected);
        }
    }
}

} // namespace

void CQuorvantelixView::DrawFloorplanOverlay(platform::DeviceContext& dc) {
    DrawFloorplanFeedback(dc);
    FrameSelection(*this, dc);
}
