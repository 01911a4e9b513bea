// The commit of the work surface onto a sheet: column and sheet overflow, the
// continuation sheet, and the growth of the sheet size when a diagram has more
// levels than a sheet holds.

#include "common/MessageCatalogue.h"
#include "diagram/EendraadschemaManager.h"
#include "project/ComponentNames.h"

#include <cstdlib>

namespace {

// The text before the first underscore ties the sheets of one series together: "K1_2" gives "K1".
// A name without an underscore gives an empty prefix, so all such names compare as equal.
std::wstring PrefixOf(const std::wstring& name) {
    const std::size_t underscore = name.find(L'_');
    return underscore == std::wstring::npos ? std::wstring() : name.substr(0, underscore);
}

} // namespace

// Turns a pen position into the top-left corner for the copy. Work surface x 200 stands for the
// pen, so a block whose left edge is 180 starts 20 pixels left of it; toColumnStart replaces that
// x by 30 past the column end. An area that starts at AnchorY, or a pen on the bottom row, keeps
// its y.
void EendraadschemaManager::AdjustToWorkArea(platform::Point& position, std::int32_t sheet, bool toColumnStart,
                                             bool alignBottom) {
    position.x += workArea_.left - 200;
    if (toColumnStart) {
        position.x = ColumnEnd(sheet) + 30;
    }
    if (workArea_.top == AnchorY() || position.y == BottomRowY()) {
        return;
    }
    // The block is lifted by its height so that its bottom rests on the given y. With alignBottom
    // the two steps add up to top minus AnchorY, which puts the anchor row on that y: top 260,
    // bottom 310 and an anchor of 300 give -50 + 10 = -40.
    position.y += workArea_.top - workArea_.bottom;
    if (alignBottom) {
        position.y += workArea_.bottom - AnchorY();
    }
}

// Returns 1 when the block is copied, -1 when there is no sheet for it, and otherwise the sheet
// height needed, with nothing copied. position and sheet come back as finally used. workArea_ is
// left standing, because callers derive their text and position offsets from it afterwards.
std::int32_t EendraadschemaManager::CommitWorkArea(platform::Point& position, std::int32_t baseY, bool keepBaseY,
                                                   bool moduleBlock, bool onBottomRow, const std::wstring& circuit,
                                                   bool alignBottom, std::int32_t& sheet) {
    const std::int32_t width = workArea_.right - workArea_.left;
    const std::int32_t height = workArea_.bottom - workArea_.top;
    const std::int32_t topMargin = frameRect_.top + (moduleBlock ? 34 : 5);
    if (position.y < topMargin) {
        // A piece without a circuit first tries a new column beside the present one, just above
        // baseY. One with a circuit keeps its place and goes straight to the height test.
        if (circuit.empty()) {
            position.x = ColumnEnd(sheet) + 30 + (moduleBlock ? 50 : 0) + workArea_.left - 200;
            position.y = baseY - height - 20;
        }
        if (position.y < frameRect_.top + 5) {
            if (levelWarningPending_) {
                ShowMessage(L"EendraadschemaManager", 3, false, L"");
                levelWarningPending_ = false;
            }
            // With position.y at -80 on a sheet 1500 wide and 1000 high, over is 100: the width
            // grows to 1650 here and 1100 is returned. The height is left to Generate, which
            // starts the drawing over, so the width is scaled against the old height.
            const std::int32_t over = std::abs(position.y) + 20;
            if (sheetHeight_ > 0) {
                sheetWidth_ +=
                    static_cast<std::int32_t>((static_cast<std::int64_t>(over) * sheetWidth_) / sheetHeight_);
            }
            requiredHeight_ = over + sheetHeight_;
            return requiredHeight_;
        }
    }
    const std::int32_t rightMargin = !circuit.empty() && IsCircuitInUse(circuit) ? 90 : 20;
    if (position.x + width > sheetWidth_ - rightMargin) {
        sheet = FindContinuationSheet(PrefixOf(GetPageName(sheet)), sheet, circuit, moduleBlock, onBottomRow);
        if (sheet == -1) {
            return -1;
        }
        position.x = ColumnEnd(sheet);
        const std::int32_t y = keepBaseY ? baseY : baseY - 20;
        if (moduleBlock) {
            position.x = ColumnEnd(sheet) + (ColumnEnd(sheet) == 60 ? 25 : 80);
            position.y = y + workArea_.top - workArea_.bottom;
        } else {
            position.y = y;
            AdjustToWorkArea(position, sheet, ColumnEnd(sheet) != 60, alignBottom);
        }
    }
    Sheet* target = At(sheet);
    if (!target) {
        return -1;
    }
    // Source and target have the same size, so nothing is scaled. The And operation lets white
    // pixels of the block leave earlier ink on the sheet intact where areas overlap.
    target->dc->StretchCopy({position.x, position.y, position.x + width, position.y + height}, workBitmap_,
                            {workArea_.left, workArea_.top, workArea_.right, workArea_.bottom},
                            platform::StretchMode::Nearest, platform::RasterOp::And);
    // Bottom-row pieces do not push the columns on; their callers keep bottomRowEnd instead.
    if (baseY != BottomRowY()) {
        target->columnEnd = std::max(target->columnEnd, position.x + width);
    }
    // White again where the block was drawn: the drawing routines stay within
    // their work area, so a wide band around it is all a fill of the whole
    // surface would change.
    constexpr std::int32_t kDrawingSlack = 200;
    WhitenWorkSurface({std::max(0, workArea_.left - kDrawingSlack), std::max(0, workArea_.top - kDrawingSlack),
                       std::min(sheetWidth_, workArea_.right + kDrawingSlack),
                       std::min(sheetHeight_, workArea_.bottom + kDrawingSlack)});
    // requiredHeight_ grows when a block straddles its upper limit. With a sheet of 1200 and 1000
    // required, the limit is 200; a block at y 150, 100 high, on a base of 280 raises the
    // requirement to 1200 - 150 + 20 = 1070.
    const std::int32_t limit = sheetHeight_ - requiredHeight_;
    if (position.y + height > limit && position.y < limit + (moduleBlock ? 29 : 0) && baseY - height < limit) {
        requiredHeight_ = sheetHeight_ - position.y + 20;
    }
    return 1;
}

void EendraadschemaManager::WhitenWorkSurface(const platform::Rect& area) {
    platform::Rect& ink = workInk_;
    ink = ink.United(workDc_->DrawnBox());
    const platform::Rect whole = area.Normalized();
    if (workDc_->GetWorldTransform() != platform::Transform::Identity() || workDc_->HasClip()) {
        // The area is then not in the surface's pixels, nor wholly filled:
        // fill it as asked; making pixels white leaves the ink box true.
        workDc_->FillRect(area, platform::Brush::Solid(platform::kWhite));
        workDc_->ResetDrawnBox();
        return;
    }
    // Pixels of the area outside the ink box are white already.
    const platform::Rect cut = whole.Intersected(ink);
    if (!cut.IsEmpty()) {
        workDc_->FillRect(cut, platform::Brush::Solid(platform::kWhite));
    }
    workDc_->ResetDrawnBox();
    // The ink box is emptied when all of it was filled. After a partial fill it stays whole, which
    // is larger than the real ink but never misses any.
    if (cut == ink) {
        ink = {};
    }
}

std::int32_t EendraadschemaManager::FindContinuationSheet(const std::wstring& prefix, std::int32_t currentSheet,
                                                          const std::wstring& circuit, bool moduleBlock,
                                                          bool onBottomRow) {
    const Sheet* current = At(currentSheet);
    const bool flag = current && current->flag;
    std::int32_t last = -1;
    for (std::int32_t i = 0; i < PageCount(); ++i) {
        if (PrefixOf(GetPageName(i)) == prefix) {
            last = i;
        }
    }
    if (last == -1) {
        return AddSheet(prefix, 0, flag);
    }
    const std::wstring name = GetPageName(last);
    // The number after the underscore is handed to AddSheet for the next sheet of the series.
    // Without an underscore, npos + 1 wraps to 0 and the name is read from its start.
    const std::int32_t number = static_cast<std::int32_t>(std::wcstol(name.c_str() + name.find(L'_') + 1, nullptr, 10));
    const std::int32_t columnEnd = ColumnEnd(last);
    std::int32_t x = 0;
    if (moduleBlock) {
        x = columnEnd + workArea_.left - 120;
    } else if (onBottomRow) {
        const std::int32_t m = std::max(columnEnd, BottomRowEnd(last));
        x = m + (m != 60 ? 100 : 0);
    } else {
        x = columnEnd == 60 ? columnEnd + workArea_.left - 200 : columnEnd + 30;
    }
    const std::int32_t margin = !circuit.empty() && IsCircuitInUse(circuit) ? 215 : 20;
    if (x + workArea_.right - workArea_.left > sheetWidth_ - margin) {
        return AddSheet(prefix, number, flag);
    }
    return last;
}

// Walks the circuit references of plans, boxes and panels until visit returns true, and tells
// whether it was stopped. A visitor that wants them all must return false each time, as the
// gathering one in IsCircuitInUse does.
template <typename Visit> bool EendraadschemaManager::VisitCircuitReferences(Visit&& visit) {
    auto any = [&visit](const auto& list) {
        for (const auto& element : list) {
            if (visit(GetCircuitReference(element.GetCircuitName()))) {
                return true;
            }
        }
        return false;
    };
    if (situationPlans_) {
        for (SituatieSchemaData& plan : *situationPlans_) {
            if (any(plan.Plugs()) || any(plan.LightPoints()) || any(plan.Accessories()) || any(plan.Inverters()) ||
                any(plan.Machines()) || any(plan.Alarms()) || any(plan.Switches())) {
                return true;
            }
        }
    }
    if (boxes_) {
        for (BoxData& box : *boxes_) {
            if (any(box.OtherComponents())) {
                return true;
            }
        }
    }
    if (selvPages_) {
        for (SELVData& page : *selvPages_) {
            if (any(page.Supplies())) {
                return true;
            }
            for (const SELVElement& module : page.Modules()) {
                if (visit(GetCircuitReference(module.GetExtraSupplyCircuit())) ||
                    (module.GetKindId() == 656 && module.GetInputType() == L"230V" &&
                     visit(GetCircuitReference(module.GetSupplyText())))) {
                    return true;
                }
            }
        }
    }
    return false;
}

bool EendraadschemaManager::IsCircuitInUse(const std::wstring& circuit) {
    if (generating_) {
        // Asked per committed piece: the references are gathered once.
        if (!circuitsInUseKnown_) {
            circuitsInUse_.clear();
            VisitCircuitReferences([this](std::wstring reference) {
                circuitsInUse_.insert(std::move(reference));
                return false;
            });
            circuitsInUseKnown_ = true;
        }
        return circuitsInUse_.contains(circuit);
    }
    return VisitCircuitReferences([&circuit](const std::wstring& reference) { return reference == circuit; });
}
