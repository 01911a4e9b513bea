/*
 * Keeps what ties an element to its circuit, and where the single-line diagram drew it. The
 * setters for names, links, product data and control flags ask for an undo snapshot before they
 * touch the field, and those with a notify flag report the change last. Positions live in three
 * vectors: a rectangle is added unplaced in drawing coordinates, PlacePositions moves it onto a
 * sheet and adds the sheet's name, ScalePositions then scales it, and HitTestPositions looks it up
 * by sheet. Position changes take no snapshot. The copy constructor and the assignment both work
 * through CopyFrom.
 */
#include "model/CSituatieschemaObject.h"

#include "common/Geometry.h"
#include "model/ElementGeneration.h"
#include "model/ElementJournal.h"
#include "model/ElementQueries.h"
#include "model/UndoRecording.h"

#include <algorithm>

CSituatieschemaObject::CSituatieschemaObject() = default;

CSituatieschemaObject::CSituatieschemaObject(const CSituatieschemaObject& source) : CQuorvantelixDraw() {
    CSituatieschemaObject::CopyFrom(source);
}

CSituatieschemaObject& CSituatieschemaObject::operator=(const CSituatieschemaObject& source) {
    if (this != &source) {
        // The class name in front switches off virtual dispatch, so assigning this part of a
        // derived element does not run a derived CopyFrom.
        CSituatieschemaObject::CopyFrom(source);
    }
    return *this;
}

CSituatieschemaObject::~CSituatieschemaObject() = default;

bool CSituatieschemaObject::HasControlFlag() const {
    return localButtonControl_ || wirelessControl_ || programmedControl_ || detectionControl_ ||
           buttonExtensionControl_;
}

void CSituatieschemaObject::SetCircuitName(std::wstring_view circuitName, bool notify) {
    SendUndoSnapshot();
    circuitName_ = circuitName;
    if (IsExternalElementKind()) {
        // The contact's own calls give no contact, so a contact never recurses.
        if (auto* calls = model_detail::CallsOf(*this)) {
            if (CSituatieschemaObject* contact = calls->GetEmbeddedContact()) {
                // The contact is told with notify false, so this method sends at most one change
                // message, the one at its end.
                contact->SetCircuitName(circuitName_, false);
            }
        }
    }
    if (circuitName_.empty()) {
        SetJunctionPath(L"");
    }
    if (notify) {
        SendElementChanged();
    }
}

void CSituatieschemaObject::SetLabel(std::wstring_view label, bool notify) {
    SendUndoSnapshot();
    label_ = label;
    if (notify) {
        SendElementChanged();
    }
}

void CSituatieschemaObject::SetSwitchedBy(std::wstring_view switchedBy, bool notify) {
    SendUndoSnapshot();
    // Compared before the assignment: setting the same list again must not count as a link change,
    // while a real change advances the link generation even when notify is false.
    if (switchedBy_ != switchedBy) {
        AdvanceLinkGeneration();
        NoteElement(ElementEvent::Linked, this);
    }
    switchedBy_ = switchedBy;
    if (switchedBy_.empty()) {
        SetJunctionPath(L"");
    }
    if (notify) {
        SendElementChanged();
    }
}

void CSituatieschemaObject::SetJunctionPath(std::wstring_view junctionPath) {
    SendUndoSnapshot();
    junctionPath_ = junctionPath;
}

void CSituatieschemaObject::SetSerialNumber(std::wstring_view serialNumber) {
    SendUndoSnapshot();
    serialNumber_ = serialNumber;
}

void CSituatieschemaObject::SetManufacturer(std::wstring_view manufacturer, bool notify) {
    SendUndoSnapshot();
    manufacturer_ = manufacturer;
    if (notify) {
        SendElementChanged();
    }
}

void CSituatieschemaObject::SetModel(std::wstring_view model, bool notify) {
    SendUndoSnapshot();
    model_ = model;
    if (notify) {
        SendElementChanged();
    }
}

void CSituatieschemaObject::SetControlFlag(bool& flag, bool value, bool rebuild, bool notify) {
    SendUndoSnapshot();
    // The hook has to run while the old value is still stored, and only for a real change. The
    // rebuild below does not depend on that: when asked for, it also runs if the value stays the
    // same.
    if (flag != value) {
        BeforeSymbolInputChange();
    }
    flag = value;
    if (rebuild && kind_ != kKindNone) {
        LoadSymbolBitmap();
    }
    if (notify) {
        SendElementChanged();
    }
}

void CSituatieschemaObject::SetLocalButtonControl(bool value, bool rebuild, bool notify) {
    SetControlFlag(localButtonControl_, value, rebuild, notify);
}

void CSituatieschemaObject::SetWirelessControl(bool value, bool rebuild, bool notify) {
    SetControlFlag(wirelessControl_, value, rebuild, notify);
}

void CSituatieschemaObject::SetProgrammedControl(bool value, bool rebuild, bool notify) {
    SetControlFlag(programmedControl_, value, rebuild, notify);
}

void CSituatieschemaObject::SetDetectionControl(bool value, bool rebuild, bool notify) {
    SetControlFlag(detectionControl_, value, rebuild, notify);
}

void CSituatieschemaObject::SetButtonExtensionControl(bool value, bool rebuild, bool notify) {
    SetControlFlag(buttonExtensionControl_, value, rebuild, notify);
}

void CSituatieschemaObject::CopyFrom(const CSituatieschemaObject& source) {
    // Taken first: the source may be this element. A symbol outside any
    // diagram has no positions, and then there is nothing to take.
    std::vector<platform::Rect> rects;
    std::vector<std::wstring> sheets;
    std::vector<bool> placed;
    if (!source.positionRects_.empty()) {
        rects = source.positionRects_;
        sheets = source.positionSheets_;
        placed = source.positionPlaced_;
    }

    // Lives to the end of the function, so it covers the setters and the snapshot calls below.
    const UndoRecordingSuspension suspension;
    SetCircuitName(source.circuitName_, false);
    SendUndoSnapshot();
    label_ = source.label_;
    SetSwitchedBy(source.switchedBy_, false);
    for (auto [flag, value] : {std::pair{&localButtonControl_, source.localButtonControl_},
                               std::pair{&wirelessControl_, source.wirelessControl_},
                               std::pair{&programmedControl_, source.programmedControl_},
                               std::pair{&detectionControl_, source.detectionControl_},
                               std::pair{&buttonExtensionControl_, source.buttonExtensionControl_}}) {
        SendUndoSnapshot();
        if (*flag != value) {
            BeforeSymbolInputChange();
        }
        *flag = value;
    }
    // Must follow SetCircuitName and SetSwitchedBy, which empty the junction path when their text
    // is empty. Copied earlier, the source's path would be lost for an element with no switched-by
    // list.
    for (auto [field, value] :
         {std::pair{&junctionPath_, &source.junctionPath_}, std::pair{&serialNumber_, &source.serialNumber_},
          std::pair{&manufacturer_, &source.manufacturer_}, std::pair{&model_, &source.model_}}) {
        SendUndoSnapshot();
        *field = *value;
    }
    positionRects_.clear();
    positionSheets_.clear();
    positionPlaced_.clear();
    for (std::size_t i = 0; i < rects.size(); ++i) {
        positionRects_.push_back(rects[i]);
        // There can be fewer sheet names than rectangles, because a rectangle gets its name only
        // when it is placed.
        if (i < sheets.size()) {
            positionSheets_.push_back(sheets[i]);
        }
        positionPlaced_.push_back(i < placed.size() && placed[i]);
    }
    // The view rebuilds the chain; a copy's pointers would lead into the source's pages.
    connectionChain_.Clear();
    CQuorvantelixDraw::CopyDrawAttributes(source);
}

void CSituatieschemaObject::AddPosition(platform::Point point, std::int32_t width, std::int32_t height) {
    // Summed in 64 bits and then clamped, so a far-off point plus a width cannot overflow 32 bits.
    AddPositionRect({point.x, point.y, ClampCoordinate(std::int64_t{point.x} + width),
                     ClampCoordinate(std::int64_t{point.y} + height)});
}

void CSituatieschemaObject::AddPositionRect(const platform::Rect& rect) {
    // The rectangle and its placed bit are added together, which keeps these two vectors the same
    // length, so that PlacePositions can index both. The sheet name follows at placing.
    positionRects_.push_back(rect);
    positionPlaced_.push_back(false);
}

void CSituatieschemaObject::SetPositionRect(std::size_t index, const platform::Rect& rect) {
    if (index < positionRects_.size()) {
        positionRects_[index] = rect;
    }
}

void CSituatieschemaObject::PlacePositionRect(std::size_t index, const platform::Rect& rect, const std::wstring& tag) {
    if (index < positionRects_.size()) {
        positionRects_[index] = rect;
        positionPlaced_[index] = true;
        // The tag goes to the end of the sheet list, not to index. Sheet i therefore belongs to
        // rectangle i only while the rectangles are placed once each and in index order.
        positionSheets_.push_back(tag);
    }
}

void CSituatieschemaObject::ClearPositions() {
    positionRects_.clear();
    positionSheets_.clear();
    positionPlaced_.clear();
}

void CSituatieschemaObject::AppendPositionsFrom(const CSituatieschemaObject& other) {
    // Copied first: if other is this element, the loop would otherwise read the vectors it is
    // growing and never reach their end.
    const std::vector<platform::Rect> rects = other.positionRects_;
    const std::vector<std::wstring> sheets = other.positionSheets_;
    const std::vector<bool> placed = other.positionPlaced_;
    for (std::size_t i = 0; i < rects.size(); ++i) {
        positionRects_.push_back(rects[i]);
        if (i < sheets.size()) {
            positionSheets_.push_back(sheets[i]);
        }
        positionPlaced_.push_back(i < placed.size() && placed[i]);
    }
}

std::vector<CSituatieschemaObject*> CSituatieschemaObject::ResolveJunctionBoxes() {
    // An element without a junction path has no junction boxes to ask for.
    if (junctionPath_.empty()) {
        return {};
    }
    // The list goes to the view holding this element as the question and comes back as the answer,
    // so callers must expect to find this element in it.
    std::vector<CSituatieschemaObject*> boxes{this};
    model_detail::View().OnResolveJunctionPath(boxes);
    return boxes;
}

void CSituatieschemaObject::ClearJunctionBoxPositions() {
    for (CSituatieschemaObject* box : ResolveJunctionBoxes()) {
        box->positionRects_.clear();
        box->positionSheets_.clear();
        box->positionPlaced_.clear();
    }
}

// The placed bit makes the move happen once: a rectangle 10, 20, 38, 48 with the offset 100, 50
// becomes 110, 70, 138, 98, and later calls pass over it.
void CSituatieschemaObject::PlacePositions(std::int32_t dx, std::int32_t dy, const std::wstring& sheetName) {
    for (std::size_t i = 0; i < positionRects_.size(); ++i) {
        if (positionPlaced_[i]) {
            continue;
        }
        platform::Rect& r = positionRects_[i];
        r = {ClampCoordinate(std::int64_t{r.left} + dx), ClampCoordinate(std::int64_t{r.top} + dy),
             ClampCoordinate(std::int64_t{r.right} + dx), ClampCoordinate(std::int64_t{r.bottom} + dy)};
        positionSheets_.push_back(sheetName);
        positionPlaced_[i] = true;
    }
}

void CSituatieschemaObject::OffsetPositions(std::int32_t dx, std::int32_t dy, const std::wstring& sheetName) {
    PlacePositions(dx, dy, sheetName);
    // A box that several elements have on their paths is moved by the first call that reaches it;
    // its placed bits make the others skip it.
    for (CSituatieschemaObject* box : ResolveJunctionBoxes()) {
        if (box != this) {
            box->PlacePositions(dx, dy, sheetName);
        }
    }
}

// Both corners are scaled from the origin, so place and size change together. Repeated calls build
// on each other: 101 times 0.5 gives 50, and the next time 25.
void CSituatieschemaObject::ScalePositions(double fx, double fy) {
    for (std::size_t i = 0; i < positionRects_.size(); ++i) {
        if (!positionPlaced_[i]) {
            continue;
        }
        platform::Rect& r = positionRects_[i];
        r = {TruncateCoordinate(r.left * fx), TruncateCoordinate(r.top * fy), TruncateCoordinate(r.right * fx),
             TruncateCoordinate(r.bottom * fy)};
    }
}

CSituatieschemaObject* CSituatieschemaObject::HitTestPositions(const CQuorvantelixDraw& target, platform::Point point,
                                                               const std::wstring& sheetName,
                                                               std::int32_t& bestDistance) {
    // Compared by id, not by address, and worked out once because it does not depend on the
    // rectangle.
    const bool inChain = std::any_of(connectionChain_.begin(), connectionChain_.end(),
                                     [&](const CSituatieschemaObject* e) { return e->GetId() == target.GetId(); });
    CSituatieschemaObject* result = nullptr;
    // A rectangle without a sheet name is not placed yet and cannot be hit.
    const std::size_t count = std::min(positionSheets_.size(), positionRects_.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (positionSheets_[i] != sheetName) {
            continue;
        }
        const platform::Rect& r = positionRects_[i];
        // With the click at x 80, left edges at 100 and 95 give 20 and 15; from a bestDistance of
        // 50 the first hit sets 20 and the second 15. An equal distance does not replace, so the
        // earlier hit stays.
        const std::int64_t distance = std::int64_t{r.left} - point.x;
        if (distance >= bestDistance) {
            continue;
        }
        // Left of the drawing, within its height band; a protection device is
        // drawn upward from its feeder, so its band lies at and below its bottom.
        const std::int64_t left = std::int64_t{point.x} - 1;
        const std::int64_t right = r.left;
        std::int64_t top = r.top;
        std::int64_t bottom = r.bottom;
        if (IsProtectionKind()) {
            top = r.bottom;
            // One past the click, so this limit holds for every click and only the device's bottom
            // edge decides.
            bottom = std::int64_t{point.y} + 1;
        }
        // Since left is point.x - 1, the test across comes down to the click lying before the
        // rectangle's left edge. A click on the symbol itself or to its right finds nothing.
        const bool inside = point.x >= left && point.x < right && point.y >= top && point.y < bottom;
        if (inside && inChain) {
            result = this;
            // The narrowing keeps the value: distance is above zero here and below bestDistance,
            // which has 32 bits.
            bestDistance = static_cast<std::int32_t>(distance);
        }
    }
    return result;
}
