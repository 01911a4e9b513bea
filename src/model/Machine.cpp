// The appliance's data: its fields and setters, the kind of its type, the
// plugging rules and its element line.
#include "model/Machine.h"

#include "common/Geometry.h"
#include "model/ElementLine.h"
#include "model/ElementQueries.h"
#include "model/Plug.h"
#include "model/UndoRecording.h"

#include <array>

namespace {

// Holds an appliance's own data and moves it between memory, the undo record and the element line.
// The type text and the kind are two views of one fact, tied together by a single table that is
// searched in both directions. Setters record before they assign, and copying suspends that
// recording while it runs the same setters. Plugging is not stored here: it is asked of the view
// each time, with -1 as the answer for an appliance on no outlet.
constexpr std::int32_t kGeneralAppliance = 449;

struct TypeRow {
    std::int32_t kind;
    std::wstring_view type;
};

// In the order the type is tested against.
constexpr auto kTypes = std::to_array<TypeRow>({
    {441, L"Airconditioning"},
    {442, L"Boiler"},
    {443, L"Boiler met Accumulatie"},
    {457, L"Wasmachine"},
    {445, L"Droogkast"},
    {446, L"Ventilator"},
    {447, L"Diepvriezer"},
    {450, L"Verwarming"},
    {451, L"Verwarming met Accumulatie"},
    {452, L"Verwarming met Accumulatie en Ventilator"},
    {453, L"Microgolfoven"},
    {454, L"Motor"},
    {617, L"Pomp"},
    {455, L"Elektrische Oven"},
    {456, L"Elektrisch Fornuis"},
    {444, L"Afwasmachine"},
    {458, L"Koelkast"},
});

// Deliberately absent from the table: it is the fallback in both directions, for a kind without a
// row and, through 449, for a text without one.
constexpr std::wstring_view kGeneralType = L"Algemeen Toestel";

} // namespace

Machine::Machine() = default;

// The base is default-constructed on purpose; CopyFrom then brings over the base fields as well as
// the two declared here.
Machine::Machine(const Machine& source) : CSituatieschemaObject() {
    CopyFrom(source);
}

Machine& Machine::operator=(const Machine& source) {
    if (this != &source) {
        CopyFrom(source);
    }
    return *this;
}

Machine::~Machine() = default;

void Machine::CopyFrom(const Machine& source) {
    // Must stand before the setters, since each of them would otherwise record a snapshot of a
    // half-copied appliance.
    const UndoRecordingSuspension suspension;
    SetPower(source.power_);
    SetApplianceNumber(source.applianceNumber_);
    CSituatieschemaObject::CopyFrom(source);
}

void Machine::SetPower(std::wstring_view power) {
    RecordedAssign(*this, power_, power);
}

void Machine::SetApplianceNumber(std::int32_t number) {
    RecordedAssign(*this, applianceNumber_, number);
}

std::wstring Machine::GetDefaultTypeName() {
    for (const TypeRow& row : kTypes) {
        if (row.kind == kind_) {
            return std::wstring(row.type);
        }
    }
    return std::wstring(kGeneralType);
}

void Machine::UpdateKindFromType() {
    std::int32_t kind = kGeneralAppliance;
    for (const TypeRow& row : kTypes) {
        // The whole text must match, case included, so "Boiler met Accumulatie" gives 443 and is
        // not caught by the "Boiler" row before it.
        if (typeName_ == row.type) {
            kind = row.kind;
            break;
        }
    }
    SetKindId(kind, true, false);
}

bool Machine::IsClimateMotorOrGeneralKind() const {
    switch (kind_) {
    case 441:
    case 442:
    case 443:
    case 446:
    case 449:
    case 450:
    case 451:
    case 452:
    case 454:
        return true;
    default:
        return false;
    }
}

std::int32_t Machine::GetFeedingSocketId() const {
    return model_detail::View().OnQueryFeedingSocketId(*this);
}

bool Machine::IsPluggedInto(const Plug* outlet) const {
    if (outlet == nullptr) {
        return GetFeedingSocketId() != -1;
    }
    // Checked first: the view answers -1 for "none", which is no outlet's id.
    if (outlet->GetId() == -1) {
        return false;
    }
    return GetFeedingSocketId() == outlet->GetId();
}

void Machine::RebuildHitRegion() {
    BuildLineRegion(TruncateCoordinate(GetSymbolScale() * bitmapHeight_), 0);
}

void Machine::Reposition(const CQuorvantelixDraw* element, const platform::Rect& rect) {
    if (element != nullptr) {
        SetPoints(element->GetStart(), element->GetEnd(), true, false);
        return;
    }
    // Turning by the negative of the current angle brings the line back to level, and the region
    // is then rebuilt for that position before the line is lifted.
    Rotate(-GetAngle());
    RebuildHitRegion();
    // Smaller y is higher on the plan, so a line at y 500 goes to 400. The subtraction is done in
    // 64 bits and clamped, so a coordinate near the lower limit cannot wrap.
    SetPoints({start_.x, ClampCoordinate(std::int64_t{start_.y} - 100)},
              {end_.x, ClampCoordinate(std::int64_t{end_.y} - 100)}, true, false);
    const platform::Rect box = GetRegionBox();
    // Two opposite corners are enough: if both lie in the rectangle, the whole upright box does.
    if (!rect.Contains({box.left, box.top}) || !rect.Contains({box.right, box.bottom})) {
        KeepInside(rect);
    }
}

void Machine::WriteLine(std::wstring& line) const {
    // The order is the file format and must stay in step with ReadLine. The colour is converted so
    // that the braced list has one element type.
    for (std::int32_t number : {start_.x, start_.y, end_.x, end_.y, applianceNumber_, std::int32_t{colour_}, id_}) {
        AppendLineNumber(line, number);
    }
    for (const std::wstring* text :
         {&typeName_, &GetCircuitName(), &power_, &GetLabel(), &GetSwitchedBy(), &GetJunctionPath()}) {
        AppendLineText(line, *text);
    }
    line += L'\n';
}

void Machine::ReadLine(std::wstring_view& line) {
    // Each number is taken in its own statement because every call advances the line, and the
    // order in which function arguments are evaluated is not fixed.
    const std::int32_t x1 = TakeLineNumber(line);
    const std::int32_t y1 = TakeLineNumber(line);
    const std::int32_t x2 = TakeLineNumber(line);
    const std::int32_t y2 = TakeLineNumber(line);
    SetPoints({x1, y1}, {x2, y2}, false, false);
    SetApplianceNumber(TakeLineNumber(line));
    SetColour(TakeLineNumber(line));
    SetId(TakeLineId(line), false);

    SetTypeName(TakeLineField(line), false);
    SetCircuitName(TakeLineField(line), false);
    SetPower(TakeLineField(line));
    SetLabel(TakeLineField(line), false);
    SetSwitchedBy(TakeLineField(line), false);
    SetJunctionPath(TakeLineField(line));

    // The kind is not in the line; it is derived here, after the type text has been read.
    UpdateKindFromType();
}
