#include "model/CBoxObject.h"

#include "common/ComponentNames.h"
#include "model/UndoManager.h"
#include "pages/SymbolResources.h"

#include <algorithm>
#include <limits>

namespace {

std::int32_t ClampCoordinate(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

} // namespace

CBoxObject::CBoxObject() = default;

CBoxObject::CBoxObject(const CBoxObject& source) : CSituatieschemaObject() {
    CBoxObject::CopyBoxFrom(source);
}

CBoxObject& CBoxObject::operator=(const CBoxObject& source) {
    if (this != &source) {
        CBoxObject::CopyBoxFrom(source);
    }
    return *this;
}

CBoxObject::~CBoxObject() = default;

void CBoxObject::CopyBoxFrom(const CBoxObject& source) {
    UndoRecordingSuspended = true;
    linkRegion_ = source.linkRegion_;
    UndoRecordingSuspended = false;
    CSituatieschemaObject::CopyFrom(source);
}

void CBoxObject::LoadSymbolBitmap() {
    displayedBitmap_.image = LoadSymbolResource(kind_);
    const std::int32_t width = displayedBitmap_.image.Width();
    const std::int32_t height = displayedBitmap_.image.Height();
    displayedBitmap_.anchor = {width / 2, height};
    bitmapWidth_ = width;
    bitmapHeight_ = height;
    RebuildHitRegion();

    std::int32_t icon = -1;
    if (IsProtectionKind()) {
        icon = kind_ == 431 ? 620 : kind_ == 706 ? 708 : 535;
    } else if (IsExternalElementKind()) {
        if (typeName_ == L"Controller") {
            icon = 539;
        } else if (typeName_ == L"Voeding") {
            icon = 609;
        }
    }
    iconBitmap_.image = icon == -1 ? platform::Bitmap() : LoadSymbolResource(icon);
}

void CBoxObject::RebuildHitRegion() {
    const std::int64_t width = static_cast<std::int64_t>(bitmapWidth_);
    const std::int64_t left = std::int64_t{start_.x} - displayedBitmap_.anchor.x;
    region_ = platform::Region::FromRect({ClampCoordinate(left),
                                          ClampCoordinate(std::int64_t{start_.y} - displayedBitmap_.anchor.y),
                                          ClampCoordinate(left + width), start_.y});
}

void CBoxObject::PlaceInArea(const platform::Rect& area, platform::Point point) {
    std::int32_t y = point.y;
    if (y < std::int64_t{area.top} + 40) {
        y = ClampCoordinate(std::int64_t{area.top} + 40);
    }
    if (y > area.bottom) {
        y = area.bottom;
    }
    SetPoints({start_.x, y}, end_, true, true);
    std::int32_t x = point.x;
    if (x < std::int64_t{area.left} + 25) {
        x = ClampCoordinate(std::int64_t{area.left} + 25);
    }
    if (x > std::int64_t{area.right} - 50) {
        x = ClampCoordinate(std::int64_t{area.right} - 50);
    }
    SetPoints({x, start_.y}, end_, true, true);
}

std::wstring CBoxObject::GetLabelExportText() const {
    if (kind_ == 706) {
        return GetLabel();
    }
    return FormatComponentReference(GetCircuitName()) + L";" + GetLabel();
}
