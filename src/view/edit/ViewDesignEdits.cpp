// The attribute pane's edits of the current cabinet design and its current
// part, of the selected wall and of the selected fixed construction.

#include "view/view/CQuorvantelixView.h"

#include "common/CurrentPageIndices.h"
#include "common/LanguageStrings.h"
#include "model/SELVElement.h"
#include "model/UndoManager.h"
#include "model/UndoRecording.h"
#include "pages/PageLists.h"
#include "platform/Text.h"
#include "project/UserNotices.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>

namespace {

const wchar_t* const kViewContext = L"CQuorvantelixView";
constexpr std::int32_t kNotEnoughPositions = 19;
constexpr std::int32_t kLengthDoesNotFit = 15;
constexpr std::int32_t kSurgeProtectionWord = 4895;
constexpr std::int32_t kDesignCursor = 794;

} // namespace

// The callers test for null, which stands for no current design.
OntwerpData* CQuorvantelixView::CurrentDesign() {
    return ElementAt(OntwerpPages, CurrentPageIndices[kCurrentOntwerp]);
}

// A row or column count belongs to no element, so a blank drawing element carries the old value
// into the undo step. A count of 3 rows is stored as row 3, and 12 modules per row as row -1 with
// column 12, so the -1 tells the two apart.
void CQuorvantelixView::RecordDesignCountEntry(std::int32_t pageIndex, bool rows, std::int32_t count) {
    auto entry = std::make_unique<CQuorvantelixDraw>();
    {
        // Recording is off while the carrier is filled, so that its setters leave no entries of
        // their own. The scope ends before RecordChange, which has to record.
        const UndoRecordingSwitch off(false);
        entry->SetTypeName(OntwerpData::kContext, false);
        entry->SetPageIndex(pageIndex);
        if (rows) {
            entry->SetDesignRow(count, false);
        } else {
            entry->SetDesignRow(-1, false);
            entry->SetDesignColumn(count, false);
        }
    }
    UndoManager::Instance()->RecordChange(std::move(entry), AtomicUndo::kChanged, true);
}

// A position can be held by the design's own modules, by box parts or by home-automation modules,
// and all three must be asked. The last two can belong to several designs and are therefore
// matched by design name. An excluded id of -1 leaves nobody out.
bool CQuorvantelixView::IsDesignPositionTaken(const OntwerpData& design, const std::wstring& designName,
                                              std::int32_t row, std::int32_t column, std::int32_t excludedId) const {
    if (design.IsRowPositionTaken(row, column, excludedId)) {
        return true;
    }
    for (const BoxData& box : BoxPages) {
        if (box.IsRowPositionTaken(designName, row, column, excludedId)) {
            return true;
        }
    }
    for (const SELVData& page : SELVPages) {
        if (page.IsRowPositionTaken(designName, row, column, excludedId)) {
            return true;
        }
    }
    return false;
}

// Adds up the modules from the given column onwards over the same three sources as
// IsDesignPositionTaken, so that both agree on what occupies a row.
std::int32_t CQuorvantelixView::CountDesignRowModules(const OntwerpData& design, const std::wstring& designName,
                                                      std::int32_t row, std::int32_t column,
                                                      std::int32_t excludedId) const {
    std::int32_t used = design.CountRowModulesFrom(row, column, excludedId);
    for (const BoxData& box : BoxPages) {
        used += box.CountRowModulesFrom(designName, row, column, excludedId);
    }
    for (const SELVData& page : SELVPages) {
        used += page.CountRowModulesFrom(designName, row, column, excludedId);
    }
    return used;
}

// Removes free columns until the wanted count is reached, or as near to it as the fullest row
// allows, and returns the count reached. It moves the parts only; storing the new count is left to
// the caller.
std::int32_t CQuorvantelixView::ShrinkDesignColumns(OntwerpData& design, std::int32_t count) {
    const std::wstring name = design.GetName();
    const std::int32_t old = design.Layout().ModulesPerRow();
    const std::int32_t rows = design.Layout().Rows();
    std::int32_t wanted = old - count;
    // Every row must give up the same number of positions, so the fullest row sets the limit.
    // Going from 12 to 8 asks for 4, but a row with 10 modules in use has only 2 to spare, so 2
    // are removed and 10 remain. An overfull row counts as 0.
    for (std::int32_t row = 0; row < rows; ++row) {
        wanted = std::min(wanted, std::max(old - CountDesignRowModules(design, name, row, 0, -1), 0));
    }
    for (std::int32_t row = 0; row < rows; ++row) {
        std::int32_t removed = 0;
        // Works from right to left, so closing a gap shifts only columns that have already been
        // visited.
        for (std::int32_t column = old - 1; removed != wanted && column >= 0; --column) {
            if (IsDesignPositionTaken(design, name, row, column, -1)) {
                continue;
            }
            // A free column at the present right edge just drops off. With 12 columns, a free
            // column 11 has 12 == 12 and nothing moves; if 11 is taken and 10 is free, 11 != 12
            // and the parts to the right move up.
            if (column + 1 != old - removed) {
                for (BoxData& box : BoxPages) {
                    box.CloseDesignColumnGap(name, row, column);
                }
                for (SELVData& page : SELVPages) {
                    page.CloseDesignColumnGap(name, row, column);
                }
                design.CloseDesignColumnGap(row, column);
            }
            ++removed;
        }
    }
    if (wanted < old - count) {
        ShowNotice(kViewContext, kNotEnoughPositions, false, L"");
    }
    return old - wanted;
}

// Removes empty rows from the last one upwards and returns the count reached. A row with any part
// in it stays, so fewer rows than asked may go.
std::int32_t CQuorvantelixView::ShrinkDesignRows(OntwerpData& design, std::int32_t count) {
    const std::wstring name = design.GetName();
    const std::int32_t old = design.Layout().Rows();
    std::int32_t left = old - count;
    for (std::int32_t row = old - 1; row >= 0 && left > 0; --row) {
        bool used = design.HasElementsInDesignRow(row);
        for (const BoxData& box : BoxPages) {
            used = used || box.HasElementsInDesignRow(name, row);
        }
        for (const SELVData& page : SELVPages) {
            used = used || page.HasElementsInDesignRow(name, row);
        }
        if (used) {
            continue;
        }
        // count + left is the number of rows at this moment. Going from 5 to 3 with row 3 in use,
        // row 4 drops off because 5 == 5. Row 2 then gives 3 != 4, so its gap is closed and the
        // used row moves into it.
        if (row + 1 != count + left) {
            for (BoxData& box : BoxPages) {
                box.CloseDesignRowGap(name, row);
            }
            for (SELVData& page : SELVPages) {
                page.CloseDesignRowGap(name, row);
            }
            design.CloseDesignRowGap(row);
        }
        --left;
    }
    const std::int32_t removed = old - count - left;
    if (removed < old - count) {
        ShowNotice(kViewContext, kNotEnoughPositions, false, L"");
    }
    return old - removed;
}

// Returns 1 when the edit was carried out, 0 when there is nothing to apply it to and -1 when it
// was refused. A negative code is not a field but a width: -3 sets the current part to 3.
std::int32_t CQuorvantelixView::OnSetDesignAttribute(std::int32_t code, std::wstring& text) {
    OntwerpData* design = CurrentDesign();
    if (code < 0) {
        // The design's own modules are plain drawing elements: they too have a width.
        CQuorvantelixDraw* part = CurrentDesignPart;
        if (!part) {
            return 0;
        }
        const std::int32_t width = -code;
        // Room is made only for a part that grows and stands in a row; row -1 means that it is not
        // placed. If the others cannot give way, the width stays as it was.
        if (part->GetDesignWidth() < width && part->GetDesignRow() != -1 &&
            !MakeRoomInDesignRow(width - part->GetDesignWidth(), true, false)) {
            return -1;
        }
        part->SetDesignWidth(width, true);
        RedrawWithMode(3);
        UndoManager::Instance()->Commit(true);
        ProjectSaved = false;
        return 1;
    }
    switch (code) {
    case 0:
        if (design) {
            design->Layout().labelHeight = text;
            ProjectSaved = false;
        }
        return 1;
    case 1:
    case 2: {
        if (!design) {
            return 0;
        }
        CabinetLayout& layout = design->Layout();
        const bool rows = code == 2;
        const std::int32_t old = rows ? layout.Rows() : layout.ModulesPerRow();
        const std::int32_t wanted = platform::Atol(text);
        std::int32_t reached = wanted;
        // Only a smaller count has to move parts, and it may end above the number asked for. A
        // larger one is taken as it is.
        if (wanted < old) {
            reached = rows ? ShrinkDesignRows(*design, wanted) : ShrinkDesignColumns(*design, wanted);
        }
        // The old count goes into the undo entry, read before the layout is overwritten below.
        RecordDesignCountEntry(CurrentPageIndices[kCurrentOntwerp], rows, old);
        (rows ? layout.rowCount : layout.modulesPerRow) = platform::Format(L"%i", reached);
        // The pitches follow from the counts, so they are computed after the new count is stored.
        layout.ComputePitches();
        FinishEdit(-3, true);
        return 1;
    }
    case 3: {
        CreateCursorFromBitmap(kDesignCursor);
        ToolCode = -9;
        const std::wstring surge = LoadLanguageString(kSurgeProtectionWord);
        // The empty check matters because every text starts with an empty string, which would send
        // all names to the surge protection search.
        if (!surge.empty() && text.starts_with(surge)) {
            CurrentDesignPart = nullptr;
            for (BoxData& box : BoxPages) {
                // The first box that has the device wins, and the later ones are passed over.
                if (!CurrentDesignPart) {
                    CurrentDesignPart = box.FindSurgeProtectionDevice(text);
                }
            }
        } else {
            // Only the boxes and the home-automation pages hold design parts:
            // a plan symbol put on a breaker itself (a washing machine on
            // "HVK:F") carries the breaker's designation and is no part.
            CurrentDesignPart = FindElementByName(text, -1);
        }
        DrawMode = 3;
        RepaintNow();
        SyncPanesWithSelection();
        return 1;
    }
    case 4: {
        CQuorvantelixDraw* drawn = CurrentDesignPart;
        if (!drawn) {
            return 0;
        }
        // The design's own modules carry no label: their type name is their text.
        auto* part = dynamic_cast<CSituatieschemaObject*>(drawn);
        const std::wstring& type = drawn->GetTypeName();
        const std::int32_t kind = drawn->GetKindId();
        if (!part) {
            drawn->SetTypeName(text, false);
        } else if (part->IsProtectionKind() || part->IsExternalElementKind()) {
            part->SetLabel(text, false);
        } else if (type == L"Schakelklok" || type == L"Dimmer Int. Stuurkring" || kind == 798 || kind == 799 ||
                   kind == 800) {
            // The first three characters of the label are kept and the rest is replaced: "ABC1"
            // with text "7" becomes "ABC7". A shorter label is kept whole.
            const std::wstring label = part->GetLabel().substr(0, 3) + text;
            // Every box must accept the new label before it is set, so a refusal leaves the part
            // unchanged.
            for (const BoxData& box : BoxPages) {
                if (!box.CanAddSwitchType(label, type)) {
                    UndoManager::Instance()->Commit(false);
                    ShowNotice(L"", 5, false, L"");
                    return -1;
                }
            }
            part->SetLabel(label, false);
        } else if (part->IsSELVModuleKind()) {
            auto* module = dynamic_cast<SELVElement*>(part);
            SELVData* page = module ? ElementAt(SELVPages, part->GetPageIndex()) : nullptr;
            if (page) {
                // The label goes to the module on the part's page whose id is given by the channel
                // list, not to the part itself. If that module is not found, no label changes.
                const std::int32_t index = page->FindModuleById(platform::Atol(module->GetChannelList()));
                if (index >= 0) {
                    std::next(page->Modules().begin(), index)->SetLabel(text, false);
                }
            }
        } else {
            part->SetTypeName(text, false);
        }
        RedrawWithMode(3);
        UndoManager::Instance()->Commit(true);
        ProjectSaved = false;
        return 1;
    }
    default:
        UndoManager::Instance()->Commit(true);
        SyncPanesWithSelection();
        ProjectSaved = false;
        return 1;
    }
}

// A length of 0 switches the wall between thin and normal and returns -1. Any other length is
// applied from the wall's present start and end, and the length really reached is returned.
std::int32_t CQuorvantelixView::OnSetWallAttribute(std::int32_t length) {
    FloorplanData* plan = CurrentFloorplanForWalls();
    Wall* wall = plan ? plan->GetWalls().GetWall(SelectedId) : nullptr;
    if (!wall) {
        return 0;
    }
    Walls& walls = plan->GetWalls();
    const auto count = static_cast<std::int32_t>(walls.GetWalls().size());
    std::int32_t index = SelectedId;
    if (length == 0) {
        wall->SetThin(!wall->IsThin());
        walls.ConnectWall(index, count);
        FinishEdit(-2, false);
        return -1;
    }
    const double scale = plan->GetCalibrationLength();
    // Written as a negation so that a NaN scale is refused along with zero and negative ones. The
    // scale is a divisor below.
    if (!(scale > 0.0)) {
        return 0;
    }
    auto distance = [](const Wall& w) {
        return std::hypot(double(w.GetEnd().x) - w.GetStart().x, double(w.GetEnd().y) - w.GetStart().y);
    };
    Wall trial;
    trial.CopyFrom(*wall);
    // The length is divided by the scale to get drawing units, and the offset is the difference
    // with the present length. Asking for 500 at scale 2 on a wall 200 long gives 250 - 200 = 50;
    // asking for 300 gives -50, which shortens it.
    const auto offset = static_cast<std::int32_t>(std::trunc(length / scale - distance(*wall)));
    // The new length is tried on a copy, so the wall itself stays untouched until the result is
    // known to fit. The copy's region must be rebuilt before its box is read.
    wall->MakeExtendedCopy(offset, trial, false);
    trial.RebuildRegion();
    const platform::Rect box = trial.GetRegionBox();
    if (!IsRectInDrawingArea(box.left, box.top, box.right, box.bottom)) {
        ShowNotice(kViewContext, kLengthDoesNotFit, false, L"");
        return AbandonEdit(0);
    }
    {
        // The snapshot of the wall as it was went in through the trial copy.
        const UndoRecordingSuspension suspension;
        wall->CopyFrom(trial);
    }
    walls.ConnectWall(index, count);
    // The wall is fetched again because connecting can alter the ends. The length is therefore
    // measured on the joined wall, and it may differ from the one asked for, also through the
    // truncation.
    Wall* joined = walls.GetWall(index);
    const auto reached = static_cast<std::int32_t>(std::trunc(distance(joined ? *joined : trial) * scale));
    FinishEdit(-2, false);
    return reached;
}

// Applies only when the selection is an Obstruction. The result is 0 either way, so it does not
// tell the caller whether the width was set.
std::int32_t CQuorvantelixView::OnSetFixedConstructionWidth(std::int32_t width) {
    auto* construction = dynamic_cast<Obstruction*>(GetSelectedElement());
    if (!construction) {
        return 0;
    }
    construction->SetLineWidth(width);
    FinishEdit(3, false);
    return 0;
}
