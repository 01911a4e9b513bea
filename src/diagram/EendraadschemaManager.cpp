/*
 * Owns the sheets of the single-line diagram, each a bitmap with its own drawing context, and one
 * work surface on which a block is drawn before it is placed. SetupPageSurface comes first, since
 * it supplies the page size and the model lists the other methods use. Sheets are then added
 * during a generation, put in order by OrderSheets and framed. ClearPages ends a generation by
 * keeping the bitmaps as spares, which AddSheet takes up again. Deferred texts refer to sheets by
 * number, so whatever moves a sheet must renumber them.
 */
#include "diagram/EendraadschemaManager.h"

#include "common/DeferredText.h"
#include "common/MessageCatalogue.h"
#include "common/QuorvantelixErrorLog.h"
#include "platform/WindowMessages.h"

#include <string>

namespace {

// A sheet name's prefix: everything before its first "_" (empty without one).
std::wstring PrefixOf(const std::wstring& name) {
    const std::size_t underscore = name.find(L'_');
    return underscore == std::wstring::npos ? std::wstring() : name.substr(0, underscore);
}

} // namespace

EendraadschemaManager::EendraadschemaManager() = default;

EendraadschemaManager::~EendraadschemaManager() {
    // The sheets' contexts were given the address of the text cache, so they are destroyed here,
    // before any member goes.
    sheets_.clear();
}

// Only the addresses of the three lists are kept, so the lists must outlive their use here.
// Existing sheets are not removed; that is the work of ClearPages.
void EendraadschemaManager::SetupPageSurface(std::list<SituatieSchemaData>& situationPlans, std::list<BoxData>& boxes,
                                             std::list<SELVData>& selvPages, const platform::Rect& frameRect,
                                             const platform::Rect& pageRect) {
    situationPlans_ = &situationPlans;
    boxes_ = &boxes;
    selvPages_ = &selvPages;
    frameRect_ = frameRect;
    pageRect_ = pageRect;
    sheetWidth_ = pageRect.Width();
    sheetHeight_ = pageRect.Height();
    spareSurfaces_.clear();
    MakeWorkSurface();
}

// The measurer is not owned and must stay alive while contexts use it. It is stored for contexts
// made later and handed at once to those that exist.
void EendraadschemaManager::SetTextMeasurer(const platform::TextMeasurer* measurer) {
    measurer_ = measurer;
    if (workDc_) {
        workDc_->SetTextMeasurer(measurer);
    }
    for (auto& sheet : sheets_) {
        sheet->dc->SetTextMeasurer(measurer);
    }
}

void EendraadschemaManager::MakeWorkSurface() {
    // The context draws on whatever image the bitmap object holds; at an
    // unchanged size the pixels are only made white again.
    if (workBitmap_.Width() == sheetWidth_ && workBitmap_.Height() == sheetHeight_) {
        workBitmap_.Fill(platform::kWhite);
    } else {
        workBitmap_ = platform::Bitmap(sheetWidth_, sheetHeight_, platform::kWhite);
    }
    if (!workDc_) {
        workDc_ = std::make_unique<platform::DeviceContext>(workBitmap_);
        workDc_->SetTextMeasurer(measurer_);
        workDc_->SetTextLayoutCache(&textCache_);
    }
    // The drawn box, the ink and the work area are reset together, so that the next block is
    // measured from an empty surface.
    workDc_->ResetDrawnBox();
    workInk_ = {};
    ResetWorkArea();
}

void EendraadschemaManager::ResetWorkArea() {
    // Left equals right and top equals bottom, so the area starts empty at the anchor point. Its
    // left and top are later subtracted from a block's position to get the filing offset.
    workArea_ = {200, AnchorY(), 200, AnchorY()};
}

// Without sheets it returns at once, leaving the sheet size, the filed positions and the work
// surface unchanged even when reset is true.
void EendraadschemaManager::ClearPages(bool reset) {
    if (sheets_.empty()) {
        return;
    }
    for (auto& sheet : sheets_) {
        // The context draws on the bitmap, so it goes before the bitmap is handed to the spares.
        sheet->dc.reset();
        spareSurfaces_.push_back(std::move(sheet->bitmap));
    }
    sheets_.clear();
    if (platform::MainFrameMessages* frame = platform::MainFrame()) {
        frame->FillSheetMenu({});
    }
    // Filed positions carry the names of sheets that are now gone. Left in place, they would
    // answer clicks on new sheets of the same name.
    if (situationPlans_) {
        for (SituatieSchemaData& plan : *situationPlans_) {
            plan.ClearDiagramPositions();
        }
    }
    if (boxes_) {
        for (BoxData& box : *boxes_) {
            box.ClearDiagramPositions();
        }
    }
    if (selvPages_) {
        for (SELVData& page : *selvPages_) {
            page.ClearElementPositions();
        }
    }
    // This must precede MakeWorkSurface, which takes its size from these two values. Without
    // reset, a size changed during the generation is kept for the next sheets.
    if (reset) {
        sheetWidth_ = pageRect_.Width();
        sheetHeight_ = pageRect_.Height();
    }
    MakeWorkSurface();
}

// Returns the index of the new sheet, or -1 at the sheet limit or without a bitmap. The number
// counts from 0 and the name from 1, so prefix "B1" with number 0 becomes "B1_1".
std::int32_t EendraadschemaManager::AddSheet(const std::wstring& prefix, std::int32_t number, bool flag) {
    if (PageCount() >= kSheetLimit) {
        ShowMessage(L"EendraadschemaManager", 2, false, L"");
        return -1;
    }
    auto sheet = std::make_unique<Sheet>();
    sheet->bitmap = TakeSpareSurface();
    if (!sheet->bitmap) {
        sheet->bitmap = std::make_unique<platform::Bitmap>(sheetWidth_, sheetHeight_, platform::kWhite);
    }
    if (sheet->bitmap->IsEmpty() && sheetWidth_ > 0 && sheetHeight_ > 0) {
        // No memory for the sheet: the generation ends as at the sheet limit.
        QuorvantelixErrorLog::Write(L"EendraadschemaManager::AddSheet: no sheet bitmap of " +
                                        std::to_wstring(sheetWidth_) + L" x " + std::to_wstring(sheetHeight_),
                                    L"Debug");
        return -1;
    }
    sheet->dc = std::make_unique<platform::DeviceContext>(*sheet->bitmap);
    sheet->dc->SetTextMeasurer(measurer_);
    sheet->dc->SetTextLayoutCache(&textCache_);
    sheet->flag = flag;
    sheet->name = prefix + L"_" + std::to_wstring(number + 1);
    sheets_.push_back(std::move(sheet));
    return PageCount() - 1;
}

std::unique_ptr<platform::Bitmap> EendraadschemaManager::TakeSpareSurface() {
    // Kept bitmaps of another size stay: a generation that restarts on taller
    // sheets reaches the size of the last one's sheets again.
    for (auto it = spareSurfaces_.rbegin(); it != spareSurfaces_.rend(); ++it) {
        if ((*it)->Width() == sheetWidth_ && (*it)->Height() == sheetHeight_ && !(*it)->IsEmpty()) {
            std::unique_ptr<platform::Bitmap> bitmap = std::move(*it);
            // The base of a reverse iterator lies one element further on, hence the step with next
            // to erase the entry just emptied. Left in the list, its null pointer would be
            // dereferenced by the next search.
            spareSurfaces_.erase(std::next(it).base());
            // The spare still shows the drawing of its former sheet.
            bitmap->Fill(platform::kWhite);
            return bitmap;
        }
    }
    return nullptr;
}

std::int32_t EendraadschemaManager::FindOrAddSheet(const std::wstring& prefix, bool flag) {
    std::int32_t found = -1;
    for (std::int32_t i = 0; i < PageCount(); ++i) {
        if (PrefixOf(sheets_[static_cast<std::size_t>(i)]->name) == prefix) {
            // The loop goes on after a match, so the last sheet of the prefix is used: with "A_1",
            // "B_1" and "A_2", prefix "A" gives index 2. The flag matters only when a new sheet is
            // made.
            found = i;
        }
    }
    return found != -1 ? found : AddSheet(prefix, 0, flag);
}

// The target is the index the sheet has after the move. Moving 1 to 3 in A B C D gives A C D B.
// Both indexes must be existing ones.
void EendraadschemaManager::MoveSheet(std::size_t from, std::size_t to) {
    if (from == to) {
        return;
    }
    auto sheet = std::move(sheets_[from]);
    sheets_.erase(sheets_.begin() + static_cast<std::ptrdiff_t>(from));
    sheets_.insert(sheets_.begin() + static_cast<std::ptrdiff_t>(to), std::move(sheet));
}

void EendraadschemaManager::OrderSheets() {
    // Flagged (home-automation) sheets last, in their order, their texts with them.
    const std::size_t count = sheets_.size();
    std::size_t index = 0;
    // After a move the next sheet slides into the same index, so index advances only past
    // unflagged sheets. Counting the visits ends the loop before the sheets moved to the end come
    // round again. Main 1, flagged 1, main 2, flagged 2 ends as main 1, main 2, flagged 1, flagged
    // 2, with index 2.
    for (std::size_t visited = 0; visited < count; ++visited) {
        if (sheets_[index]->flag) {
            MoveSheet(index, count - 1);
            RenumberDeferredTextPages(static_cast<std::int32_t>(index), static_cast<std::int32_t>(count), -1, L"");
        } else {
            ++index;
        }
    }
    mainSheetCount_ = static_cast<std::int32_t>(index);
    // Sheets of one prefix together, in the order of each group's first sheet.
    for (std::size_t s = 0; s < sheets_.size();) {
        const std::wstring prefix = PrefixOf(sheets_[s]->name);
        std::size_t groupEnd = s + 1;
        for (std::size_t later = s + 1; later < sheets_.size(); ++later) {
            if (PrefixOf(sheets_[later]->name) != prefix) {
                continue;
            }
            if (later != groupEnd) {
                MoveSheet(later, groupEnd);
                // Park the moved sheet's texts on a number no text uses, then close the gap.
                RenumberDeferredTextPages(static_cast<std::int32_t>(later), static_cast<std::int32_t>(groupEnd),
                                          kSheetLimit + 1000, L"Eendraad");
            }
            ++groupEnd;
        }
        s = groupEnd;
    }
    std::vector<std::wstring> names;
    for (const auto& sheet : sheets_) {
        names.push_back(sheet->name);
        sheet->columnEnd = 60;
        sheet->bottomRowEnd = 60;
        // Once the flags are cleared, mainSheetCount_ alone tells the two sorts of sheet apart. A
        // second call on the same sheets would count them all as main sheets.
        sheet->flag = false;
    }
    if (platform::MainFrameMessages* frame = platform::MainFrame()) {
        frame->FillSheetMenu(names);
    }
}

// The right and bottom lines follow the current sheet size, 15 from the edge: a sheet of 1000 by
// 800 gets them at 985 and 785. The pen is set back to thin black for whatever is drawn next.
void EendraadschemaManager::DrawSheetFrames() {
    const platform::Pen framePen = platform::Pen::Solid(platform::Rgb(224, 224, 235), 2);
    for (auto& sheet : sheets_) {
        platform::DeviceContext& dc = *sheet->dc;
        dc.SetPen(framePen);
        dc.MoveTo(frameRect_.left, frameRect_.top);
        dc.LineTo(frameRect_.left, sheetHeight_ - 15);
        dc.LineTo(sheetWidth_ - 15, sheetHeight_ - 15);
        dc.LineTo(sheetWidth_ - 15, frameRect_.top);
        dc.LineTo(frameRect_.left, frameRect_.top);
        dc.SetPen(platform::Pen::Solid(platform::kBlack, 1));
        sheet->framed = true;
    }
}

// An index out of range, including the -1 of a failed AddSheet, gives null, and the accessors
// below turn that into a default.
EendraadschemaManager::Sheet* EendraadschemaManager::At(std::int32_t sheet) {
    return sheet >= 0 && sheet < PageCount() ? sheets_[static_cast<std::size_t>(sheet)].get() : nullptr;
}

const EendraadschemaManager::Sheet* EendraadschemaManager::At(std::int32_t sheet) const {
    return sheet >= 0 && sheet < PageCount() ? sheets_[static_cast<std::size_t>(sheet)].get() : nullptr;
}

platform::DeviceContext* EendraadschemaManager::GetPageDC(std::int32_t sheet) {
    Sheet* found = At(sheet);
    return found ? found->dc.get() : nullptr;
}

std::int32_t EendraadschemaManager::GetPageWidth(std::int32_t sheet) const {
    const Sheet* found = At(sheet);
    // For a sheet that does not exist, the width is the one a new sheet would get.
    return found ? found->bitmap->Width() : sheetWidth_;
}

std::int32_t EendraadschemaManager::GetPageHeight(std::int32_t sheet) const {
    const Sheet* found = At(sheet);
    return found ? found->bitmap->Height() : sheetHeight_;
}

const platform::Bitmap* EendraadschemaManager::GetPageBitmap(std::int32_t sheet) const {
    const Sheet* found = At(sheet);
    return found ? found->bitmap.get() : nullptr;
}

std::wstring EendraadschemaManager::GetPageName(std::int32_t sheet) const {
    const Sheet* found = At(sheet);
    return found ? found->name : std::wstring();
}

std::int32_t EendraadschemaManager::ColumnEnd(std::int32_t sheet) const {
    const Sheet* found = At(sheet);
    // The fallback of 60 is the same start value OrderSheets gives to each sheet.
    return found ? found->columnEnd : 60;
}

void EendraadschemaManager::SetColumnEnd(std::int32_t sheet, std::int32_t x) {
    if (Sheet* found = At(sheet)) {
        found->columnEnd = x;
    }
}

std::int32_t EendraadschemaManager::BottomRowEnd(std::int32_t sheet) const {
    const Sheet* found = At(sheet);
    return found ? found->bottomRowEnd : 60;
}

// The boxes are a linked list, so the index is reached step by step. With three boxes, index 3
// ends at the end of the list and gives null.
BoxData* EendraadschemaManager::BoxAt(std::int32_t box) {
    if (!boxes_ || box < 0) {
        return nullptr;
    }
    auto it = boxes_->begin();
    for (std::int32_t i = 0; i < box && it != boxes_->end(); ++i) {
        ++it;
    }
    return it == boxes_->end() ? nullptr : &*it;
}

void EendraadschemaManager::OffsetPendingTexts(std::int32_t dx, std::int32_t dy, std::int32_t sheet) {
    std::vector<DeferredText>& texts = DeferredTexts();
    // Runs back from the newest text and stops at the first one already on a sheet, so the pending
    // texts must stand together at the end. Once they have a sheet number, a second call no longer
    // moves them.
    for (auto it = texts.rbegin(); it != texts.rend() && it->pageNumber == kPendingPage; ++it) {
        it->pageNumber = sheet;
        it->x += dx;
        it->y += dy;
    }
}

// Only pure black gives 1. The pale frame lines, white paper and a sheet that does not exist all
// give 0.
std::int32_t EendraadschemaManager::SheetPixelIsBlack(std::int32_t sheet, std::int32_t x, std::int32_t y) const {
    const Sheet* found = At(sheet);
    return found && found->bitmap->GetPixel(x, y) == platform::kBlack ? 1 : 0;
}
