#include "model/CQuorvantelixDraw.h"

#include "common/Geometry.h"
#include "model/ElementGeneration.h"
#include "model/ElementJournal.h"
#include "model/ElementLine.h"
#include "model/UndoManager.h"
#include "model/UndoRecording.h"
#include "platform/Text.h"
#include "platform/WindowMessages.h"
#include "project/ProjectData.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

// The centre of a box as the rotation keeps it, halves truncated toward zero.
platform::Point BoxCentre(const platform::Rect& box) {
    std::int64_t width = std::int64_t{box.right} - box.left;
    std::int64_t height = std::int64_t{box.bottom} - box.top;
    return {ClampCoordinate(box.left + width / 2), ClampCoordinate(box.bottom - height / 2)};
}

bool IsWallKind(std::int32_t kind) {
    return kind == CQuorvantelixDraw::kKindStraightWall || kind == CQuorvantelixDraw::kKindRoundWall;
}

// The number as "%i" writes it, into a text that keeps its buffer: every
// element read or copied sets its three design numbers this way.
void AssignDecimal(std::wstring& text, std::int32_t value) {
    DecimalRoom room;
    text.assign(DecimalDigits(value, room));
}

// Whether the text is what AssignDecimal writes for its number: "0", or an
// optional "-" and digits without a leading zero, within 32 bits.
bool IsWrittenDecimal(const std::wstring& text) {
    const std::size_t sign = !text.empty() && text[0] == L'-' ? 1 : 0;
    const std::size_t digits = text.size() - sign;
    if (digits == 0 || digits > 10 || text[sign] < L'0' || text[sign] > L'9' ||
        (text[sign] == L'0' && (digits > 1 || sign == 1))) {
        return false;
    }
    for (std::size_t i = sign + 1; i < text.size(); ++i) {
        if (text[i] < L'0' || text[i] > L'9') {
            return false;
        }
    }
    if (digits < 10) {
        return true;
    }
    const std::wstring_view limit = sign == 1 ? L"2147483648" : L"2147483647";
    return std::wstring_view(text).substr(sign) <= limit;
}

// A design number of a copy: as the numbers write it, so a text already so
// written is taken as it is.
void CopyDecimal(std::wstring& text, const std::wstring& source) {
    if (source.empty()) {
        // An empty design width, as every symbol off a design has it.
        text.assign(1, L'0');
    } else if (IsWrittenDecimal(source)) {
        text = source;
    } else {
        AssignDecimal(text, platform::Atol(source));
    }
}

} // namespace

// A new element is on no page, so its design numbers take no snapshot.
CQuorvantelixDraw::CQuorvantelixDraw() : designRow_(L"-1"), designColumn_(L"-1") {
    AdvanceElementGeneration();
}

CQuorvantelixDraw::CQuorvantelixDraw(const CQuorvantelixDraw& source) {
    CQuorvantelixDraw::CopyDrawAttributes(source);
}

CQuorvantelixDraw::~CQuorvantelixDraw() {
    AdvanceElementGeneration();
    NoteElement(ElementEvent::Destroyed, this);
}

double CQuorvantelixDraw::GetAngle() const {
    return LineAngle(start_, end_);
}

double CQuorvantelixDraw::GetSlope() const {
    return LineSlope(start_, end_);
}

void CQuorvantelixDraw::CopyDrawAttributes(const CQuorvantelixDraw& source) {
    // Recording is suspended for the copy, so no field takes a snapshot, and
    // the region the points would move is replaced by the source's below:
    // each field simply takes the source's value. The design numbers take
    // their texts as the numbers write them.
    const UndoRecordingSuspension suspension;
    AdvanceElementGeneration();
    NoteElement(ElementEvent::Changed, this);
    // The copy's icon keeps the anchor its own had, taken before any field
    // changes (and first: the source may be this element).
    const platform::Point iconAnchor = IconAnchorBeforeRebuild();
    id_ = source.id_;
    typeName_ = source.typeName_;
    mirrored_ = source.mirrored_;
    start_ = source.start_;
    end_ = source.end_;
    textSize_ = source.textSize_;
    groupNumber_ = source.groupNumber_;
    pageIndex_ = source.pageIndex_;
    kind_ = source.kind_;
    colour_ = source.colour_;
    CopyDecimal(designWidth_, source.designWidth_);
    CopyDecimal(designRow_, source.designRow_);
    CopyDecimal(designColumn_, source.designColumn_);
    designName_ = source.designName_;
    if (kind_ != kKindFixedConstruction) {
        bitmapHeight_ = source.bitmapHeight_;
        bitmapWidth_ = source.bitmapWidth_;
    }
    if (source.symbolState_ == SymbolState::kPending) {
        // A symbol still to be made is made for the copy when it is first
        // asked for, from the same state: the copy takes no picture to share.
        symbolState_ = SymbolState::kPending;
        symbolScale_ = source.symbolScale_;
        symbolAngle_ = source.symbolAngle_;
        keepsIconAnchor_ = true;
        iconAnchor_ = iconAnchor;
        return;
    }
    source.EnsureSymbol();
    if (kind_ == kKindFixedConstruction) {
        // Its copies carry no bitmaps: the copy's own stay.
        EnsureSymbol();
    }
    symbolState_ = SymbolState::kMade;
    region_ = source.region_;
    if (kind_ != kKindFixedConstruction) {
        displayedBitmap_ = source.displayedBitmap_;
        iconBitmap_ = source.iconBitmap_;
        iconBitmap_.SetAnchor(iconAnchor);
    }
}

void CQuorvantelixDraw::TakeRecordState(const CQuorvantelixDraw& previous) {
    NoteElement(ElementEvent::Changed, this);
    start_ = previous.start_;
    end_ = previous.end_;
    kind_ = previous.kind_;
    typeName_ = previous.typeName_;
    mirrored_ = previous.mirrored_;
    colour_ = previous.colour_;
    textSize_ = previous.textSize_;
    groupNumber_ = previous.groupNumber_;
    bitmapHeight_ = previous.bitmapHeight_;
    bitmapWidth_ = previous.bitmapWidth_;
    BorrowSymbol(previous);
}

void CQuorvantelixDraw::SettleRecord() {
    CopyDecimal(designWidth_, designWidth_);
    CopyDecimal(designRow_, designRow_);
    CopyDecimal(designColumn_, designColumn_);
    if (symbolState_ == SymbolState::kBorrowed) {
        // Its line rebuilt nothing: the symbol it shows becomes its own.
        OwnBorrowedSymbol();
    }
    if (symbolState_ == SymbolState::kPending) {
        keepsIconAnchor_ = true;
        iconAnchor_ = {};
    } else {
        iconBitmap_.SetAnchor({});
    }
}

std::wstring CQuorvantelixDraw::GetIdPrefix() const {
    return platform::Format(L"%ld_", id_);
}

std::int32_t CQuorvantelixDraw::GetDesignRow() const {
    return platform::Atol(designRow_);
}

std::int32_t CQuorvantelixDraw::GetDesignColumn() const {
    return platform::Atol(designColumn_);
}

std::int32_t CQuorvantelixDraw::GetDesignWidth() const {
    return platform::Atol(designWidth_);
}

bool CQuorvantelixDraw::NeedsUndoSnapshot() const {
    return IsUndoRecordingActive() && pageIndex_ != -1 && id_ != -1 &&
           UndoManager::Instance()->FindRecordedEntry(id_) == -1;
}

void CQuorvantelixDraw::SendUndoSnapshot() {
    // The cheap test first: no recording while a page loads or a copy is made.
    if (!IsUndoRecordingActive()) {
        return;
    }
    auto* view = platform::View();
    if (view && NeedsUndoSnapshot()) {
        view->OnUndoSnapshot(*this);
    }
}

void CQuorvantelixDraw::SendElementChanged() {
    if (auto* view = platform::View()) {
        view->OnElementChanged(*this);
    }
}

void CQuorvantelixDraw::SetTypeName(std::wstring_view typeName, bool notify) {
    SendUndoSnapshot();
    if (typeName_ != typeName) {
        AdvanceLinkGeneration();
        NoteElement(ElementEvent::Linked, this);
        BeforeSymbolInputChange();
    }
    typeName_ = typeName;
    if (notify) {
        SendElementChanged();
    }
}

void CQuorvantelixDraw::SetMirrored(bool mirrored, bool rebuild) {
    SendUndoSnapshot();
    if (mirrored_ != mirrored) {
        BeforeSymbolInputChange();
    }
    mirrored_ = mirrored;
    if (rebuild && kind_ != kKindNone) {
        LoadSymbolBitmap();
    }
}

void CQuorvantelixDraw::SetTextSize(std::int32_t textSize) {
    SendUndoSnapshot();
    textSize_ = textSize;
}

void CQuorvantelixDraw::SetGroupNumber(std::int32_t groupNumber) {
    SendUndoSnapshot();
    groupNumber_ = groupNumber;
}

void CQuorvantelixDraw::SetColour(platform::Colour colour) {
    SendUndoSnapshot();
    if (colour_ != colour) {
        BeforeSymbolInputChange();
    }
    colour_ = colour;
}

void CQuorvantelixDraw::SetKindId(std::int32_t kind, bool rebuild, bool notify) {
    SendUndoSnapshot();
    AdvanceElementGeneration();
    NoteElement(ElementEvent::Changed, this);
    if (kind_ != kind) {
        BeforeSymbolInputChange();
    }
    kind_ = kind;
    if (rebuild && kind_ != kKindNone && kind_ != kKindFixedConstruction) {
        if (kind_ == kKindText) {
            BuildLineRegion(0, textSize_);
        } else if (IsWallKind(kind_)) {
            RebuildWallRegion();
        } else {
            LoadSymbolBitmap();
        }
    }
    if (notify) {
        SendElementChanged();
    }
}

void CQuorvantelixDraw::SetId(std::int32_t id, bool fresh) {
    AdvanceElementGeneration();
    NoteElement(ElementEvent::Changed, this);
    id_ = id == -1 && fresh ? NextElementId() : id;
}

void CQuorvantelixDraw::SetPageIndex(std::int32_t pageIndex) {
    pageIndex_ = pageIndex;
}

void CQuorvantelixDraw::SetPoints(platform::Point start, platform::Point end, bool rebuild, bool notify) {
    // The old angle and length only decide a rebuild.
    const bool measured = rebuild && kind_ != kKindNone;
    const double oldAngle = measured ? GetAngle() : 0.0;
    const double oldLength = measured ? PointDistance(start_, end_) : 0.0;
    const platform::Point oldStart = start_;
    SendUndoSnapshot();
    if (start != start_ || end != end_) {
        BeforeSymbolInputChange();
    }
    start_ = start;
    end_ = end;
    if (kind_ != kKindNone) {
        bool moveRegion = !rebuild;
        if (rebuild) {
            if (kind_ == kKindText) {
                BuildLineRegion(0, textSize_);
            } else if (IsWallKind(kind_)) {
                RebuildWallRegion();
            } else if (GetAngle() != oldAngle || PointDistance(start_, end_) != oldLength || IsMachineKind()) {
                LoadSymbolBitmap();
            } else {
                // Same angle and length: the symbol looks the same, only its place changed.
                moveRegion = true;
            }
        }
        if (moveRegion) {
            ShiftRegion(ClampCoordinate(std::int64_t{start_.x} - oldStart.x),
                        ClampCoordinate(std::int64_t{start_.y} - oldStart.y));
        }
    }
    if (notify) {
        SendElementChanged();
    }
}

void CQuorvantelixDraw::SetDesignRow(std::int32_t row, bool notify) {
    SendUndoSnapshot();
    AssignDecimal(designRow_, row);
    if (notify) {
        SendElementChanged();
    }
}

void CQuorvantelixDraw::SetDesignColumn(std::int32_t column, bool notify) {
    SendUndoSnapshot();
    AssignDecimal(designColumn_, column);
    if (notify) {
        SendElementChanged();
    }
}

void CQuorvantelixDraw::SetDesignWidth(std::int32_t width, bool notify) {
    SendUndoSnapshot();
    AssignDecimal(designWidth_, width);
    if (notify) {
        SendElementChanged();
    }
}

void CQuorvantelixDraw::SetDesignName(std::wstring_view designName, bool notify) {
    SendUndoSnapshot();
    designName_ = designName;
    if (notify) {
        SendElementChanged();
    }
}

void CQuorvantelixDraw::MoveBy(std::int64_t dx, std::int64_t dy, bool rebuild, bool notify) {
    SetPoints({ClampCoordinate(start_.x + dx), ClampCoordinate(start_.y + dy)},
              {ClampCoordinate(end_.x + dx), ClampCoordinate(end_.y + dy)}, rebuild, notify);
}

void CQuorvantelixDraw::ScalePoints(double factor) {
    SetPoints({TruncateCoordinate(start_.x * factor), TruncateCoordinate(start_.y * factor)},
              {TruncateCoordinate(end_.x * factor), TruncateCoordinate(end_.y * factor)}, true, true);
}

void CQuorvantelixDraw::SetLength(double length, bool rebuild) {
    const double current = PointDistance(start_, end_);
    if (current == 0 || !std::isfinite(length)) {
        // Coinciding points have no direction to keep.
        return;
    }
    const double dx = static_cast<double>(end_.x) - start_.x;
    const double dy = static_cast<double>(end_.y) - start_.y;
    // Rounded half up on both sides of 0: truncating a negative coordinate
    // plus a half would move it one unit toward 0, so a symbol left of or
    // above the origin would creep at every load of its page.
    platform::Point end{TruncateCoordinate(std::floor(dx * length / current + start_.x + 0.5)),
                        TruncateCoordinate(std::floor(dy * length / current + start_.y + 0.5))};
    SetPoints(start_, end, rebuild, true);
}

void CQuorvantelixDraw::ScaleLength(double factor) {
    SetLength(static_cast<double>(std::int64_t{TruncateCoordinate(factor * bitmapWidth_)} + 1), true);
}

void CQuorvantelixDraw::KeepInside(const platform::Rect& rect) {
    const platform::Rect box = GetRegionBox();
    if (box.left < rect.left) {
        MoveBy(std::int64_t{rect.left} - box.left + 15, 0, true, false);
    } else if (box.right > rect.right) {
        MoveBy(-(std::int64_t{box.right} - rect.right + 15), 0, true, false);
    }
    if (box.top < rect.top) {
        MoveBy(0, std::int64_t{rect.top} - box.top + 15, true, false);
    } else if (box.bottom > rect.bottom) {
        MoveBy(0, -(std::int64_t{box.bottom} - rect.bottom + 15), true, false);
    }
}

bool CQuorvantelixDraw::ShiftVertically(std::int32_t direction, const platform::Rect& bound, std::int32_t step) {
    if (step != kNoStep) {
        MoveBy(0, std::int64_t{direction} * step, false, true);
    }
    const platform::Rect box = GetRegionBox();
    return direction == 1 ? box.bottom >= bound.bottom : box.top <= bound.top;
}

bool CQuorvantelixDraw::ShiftHorizontally(std::int32_t direction, const platform::Rect& bound, std::int32_t step) {
    if (step != kNoStep) {
        MoveBy(std::int64_t{direction} * step, 0, false, true);
    }
    const platform::Rect box = GetRegionBox();
    return direction == 1 ? box.right >= bound.right : box.left <= bound.left;
}

bool CQuorvantelixDraw::MoveByIfInside(std::int32_t dx, std::int32_t dy, const platform::Rect& rect) {
    const platform::Rect box = GetRegionBox();
    const platform::Point topLeft{ClampCoordinate(std::int64_t{box.left} + dx),
                                  ClampCoordinate(std::int64_t{box.top} + dy)};
    const platform::Point bottomRight{ClampCoordinate(std::int64_t{box.right} + dx),
                                      ClampCoordinate(std::int64_t{box.bottom} + dy)};
    if (!rect.Contains(topLeft) || !rect.Contains(bottomRight)) {
        return false;
    }
    MoveBy(dx, dy, true, false);
    return true;
}

void CQuorvantelixDraw::Rotate(double angle) {
    if (angle == 0) {
        return;
    }
    const double length = PointDistance(start_, end_) + 0.5;
    const platform::Point centre = BoxCentre(GetRegionBox());
    const double dx = static_cast<double>(end_.x) - start_.x;
    const double dy = static_cast<double>(end_.y) - start_.y;
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    platform::Point end{ClampCoordinate(start_.x + std::int64_t{TruncateCoordinate(c * dx + s * dy + 0.5)}),
                        ClampCoordinate(start_.y + std::int64_t{TruncateCoordinate(-s * dx + c * dy + 0.5)})};
    SetPoints(start_, end, true, true);
    const platform::Point moved = BoxCentre(GetRegionBox());
    MoveBy(std::int64_t{centre.x} - moved.x, std::int64_t{centre.y} - moved.y, false, true);
    // The length lost to rounding comes back; symbols take their default length.
    ApplyDefaultLength(TruncateCoordinate(length), true, true);
}
