// The light point's data: its fields and setters, the kind of its type, its
// element line, its symbol bitmap and its texts on a situation plan.
#include "model/LightPoint.h"

#include "common/SymbolPictures.h"
#include "common/SymbolResources.h"
#include "model/ElementLine.h"
#include "model/PlanSymbolDrawing.h"
#include "model/UndoRecording.h"
#include "platform/Text.h"
#include "project/ComponentNames.h"

#include <algorithm>

namespace {

// The kind ids double as the ids passed to LoadSymbolResource. 420 and 422 have no type text of
// their own: they share the texts of 407 and 421, and the page line tells them apart by a flag.
constexpr std::int32_t kLightPoint = 407;
constexpr std::int32_t kLightPointWithSwitch = 420;
constexpr std::int32_t kEmergencyAutonomous = 421;
constexpr std::int32_t kEmergencySafetyCircuit = 422;
constexpr std::int32_t kWallLight = 405;
constexpr std::int32_t kFluorescent = 414;

constexpr std::wstring_view kLightPointType = L"Aansluitpunt";
constexpr std::wstring_view kEmergencyType = L"Nood";

// A flag field is set when it begins with "true".
void AppendLineFlag(std::wstring& line, bool flag) {
    static constexpr std::wstring_view kTrue = L";true";
    static constexpr std::wstring_view kFalse = L";false";
    line += flag ? kTrue : kFalse;
}

} // namespace

LightPoint::LightPoint() = default;

// The base is default-constructed and CopyFrom then fills in the state. The chain split index is
// not among the fields taken over, so it starts at 0 here, while an assignment leaves the target's
// own index as it was.
LightPoint::LightPoint(const LightPoint& source) : CSituatieschemaObject() {
    CopyFrom(source);
}

LightPoint& LightPoint::operator=(const LightPoint& source) {
    if (this != &source) {
        CopyFrom(source);
    }
    return *this;
}

LightPoint::~LightPoint() = default;

void LightPoint::CopyFrom(const LightPoint& source) {
    // Must stand before the first setter: it lasts until the function returns, so neither the two
    // recorded assignments nor the base copy leaves an undo step.
    const UndoRecordingSuspension suspension;
    SetTubeCount(source.tubeCount_);
    SetWaterproof(source.waterproof_);
    CSituatieschemaObject::CopyFrom(source);
}

void LightPoint::SetTubeCount(std::int32_t count) {
    RecordedAssign(*this, tubeCount_, count);
}

void LightPoint::SetWaterproof(bool value) {
    RecordedAssign(*this, waterproof_, value);
}

std::wstring LightPoint::GetDefaultTypeName() {
    switch (kind_) {
    case kLightPoint:
        return std::wstring(kLightPointType);
    case kEmergencyAutonomous:
        return std::wstring(kEmergencyType);
    case kWallLight:
        return L"Wand";
    case 412:
        return L"Spot";
    case 721:
        return L"LED";
    default:
        return L"TL";
    }
}

// Matches the type text exactly. Both option kinds fall back to their plain kind here: a light of
// kind 420 with the text "Aansluitpunt" becomes 407.
void LightPoint::UpdateKindFromType() {
    struct Row {
        std::wstring_view type;
        std::int32_t kind;
    };
    static constexpr Row kRows[] = {{kEmergencyType, kEmergencyAutonomous},
                                    {L"Wand", kWallLight},
                                    {kLightPointType, kLightPoint},
                                    {L"Spot", 412},
                                    {L"LED", 721},
                                    {L"TL", kFluorescent}};
    for (const Row& row : kRows) {
        if (typeName_ == row.type) {
            SetKindId(row.kind, true, false);
            break;
        }
    }
    // Tests the kind after the lookup, so an unknown text is judged by the kind it kept. A fitting
    // of 3 tubes changed from "TL" to "Spot" becomes 412 with 1 tube.
    if (kind_ != kFluorescent) {
        SetTubeCount(1);
    }
}

// The order of the fields is the file format and has to match ReadLine: seven numbers, five texts,
// eight flags.
void LightPoint::WriteLine(std::wstring& line) const {
    // A braced list in a range-for needs a single element type, hence the explicit widening of the
    // colour.
    for (std::int32_t number : {start_.x, start_.y, end_.x, end_.y, tubeCount_, std::int32_t{colour_}, id_}) {
        AppendLineNumber(line, number);
    }
    for (const std::wstring* text :
         {&typeName_, &GetCircuitName(), &GetLabel(), &GetSwitchedBy(), &GetJunctionPath()}) {
        AppendLineText(line, *text);
    }
    // The flags follow the last text, each with its ";" in front.
    line.pop_back();
    for (bool flag : {kind_ == kLightPointWithSwitch, kind_ == kEmergencySafetyCircuit, HasLocalButtonControl(),
                      HasWirelessControl(), HasProgrammedControl(), HasDetectionControl(), HasButtonExtensionControl(),
                      waterproof_}) {
        AppendLineFlag(line, flag);
    }
    line += L';';
    line += L'\n';
}

// Each Take call removes one field from the front of the view, so the calls must run in the order
// WriteLine used. The type name has to be set before the option flags, which are interpreted by
// it.
void LightPoint::ReadLine(std::wstring_view& line) {
    // The coordinates go into named variables first because C++ does not fix the order in which
    // function arguments are evaluated.
    const std::int32_t x1 = TakeLineNumber(line);
    const std::int32_t y1 = TakeLineNumber(line);
    const std::int32_t x2 = TakeLineNumber(line);
    const std::int32_t y2 = TakeLineNumber(line);
    SetPoints({x1, y1}, {x2, y2}, false, false);
    SetTubeCount(TakeLineNumber(line));
    SetColour(TakeLineNumber(line));
    SetId(TakeLineId(line), false);

    SetTypeName(TakeLineField(line), false);
    SetCircuitName(TakeLineField(line), false);
    SetLabel(TakeLineField(line), false);
    SetSwitchedBy(TakeLineField(line), false);
    SetJunctionPath(TakeLineField(line));

    // The two options only mean something for their own type.
    const bool withSwitch = TakeLineFlag(line);
    if (typeName_ == kLightPointType) {
        SetKindId(withSwitch ? kLightPointWithSwitch : kLightPoint, false, false);
    }
    // Taken for every type, even where it has no meaning, since a skipped field would shift all
    // the flags after it.
    const bool safetyCircuit = TakeLineFlag(line);
    if (typeName_ == kEmergencyType) {
        SetKindId(safetyCircuit ? kEmergencySafetyCircuit : kEmergencyAutonomous, false, false);
    }
    SetLocalButtonControl(TakeLineFlag(line), false, false);
    SetWirelessControl(TakeLineFlag(line), false, false);
    SetProgrammedControl(TakeLineFlag(line), false, false);
    SetDetectionControl(TakeLineFlag(line), false, false);
    SetButtonExtensionControl(TakeLineFlag(line), false, false);
    SetWaterproof(TakeLineFlag(line));

    // The two types with an option already got their kind from the flag. UpdateKindFromType would
    // turn 420 back into 407 and 422 into 421, so for them just the symbol is loaded.
    if (typeName_ != kLightPointType && typeName_ != kEmergencyType) {
        UpdateKindFromType();
    } else {
        LoadSymbolBitmap();
    }
}

// Everything that changes the composed picture has to show in this key; otherwise lights that look
// different would share one picture.
SymbolPictureKey LightPoint::PictureKey() const {
    // The picture is the kind's, marked when the light is controlled: the key names both.
    return {kind_, kLightPointPictures | (HasControlFlag() ? ControlMarkBits() | 32u : 0u)};
}

// The builder reads this light's kind and flags, not the key, so the key must come from
// PictureKey() of the same light in its present state.
CDisplayedBitmap LightPoint::ComposedPicture(SymbolPictureKey key) const {
    return SharedSymbolPicture(key, [&] {
        CDisplayedBitmap picture;
        if (HasControlFlag()) {
            picture.CreateCopyWithMarks(LoadSymbolResource(kind_), HasLocalButtonControl(), HasWirelessControl(),
                                        HasProgrammedControl(), HasDetectionControl(), HasButtonExtensionControl());
        } else {
            picture.Attach(LoadSymbolResource(kind_));
        }
        return picture;
    });
}

// Settles the sizes only; MakeSymbol produces the picture. The stored bitmap size is that of the
// unscaled picture, while the length along the line comes from the scaled one.
void LightPoint::LoadSymbolBitmap() {
    const SymbolPictureKey key = PictureKey();
    const CDisplayedBitmap marked = ComposedPicture(key);
    bitmapHeight_ = marked.Height();
    bitmapWidth_ = marked.Width();

    const double scale = GetSymbolScale();
    // Scaled with the same options as in MakeSymbol, so that the length fits the picture shown: a
    // scaled size of 40 by 20 gives a length of 40.
    const platform::Size scaled = SharedScaledSymbolSize(key, marked, scale, false, true);
    // Without a picture there is no width to take: the light keeps its length.
    if (scaled.cx > 0 && scaled.cy > 0) {
        SetLength(scaled.cx, false);
    }
    FinishSymbolRebuild(scale, 0.0, true);
}

void LightPoint::MakeSymbol() const {
    const SymbolPictureKey key = PictureKey();
    const CDisplayedBitmap marked = ComposedPicture(key);
    const double scale = SymbolScale();
    // Kept apart from the turned picture because its height sets the band: a symbol of 40 by 10
    // keeps a band of 10 at any angle, although the turned picture may be higher.
    const CDisplayedBitmap scaled = SharedScaledSymbol(key, marked, scale, false, true);
    const double angle = GetAngle();
    CDisplayedBitmap displayed =
        angle == 0.0 ? scaled : SharedTurnedSymbol(key, marked, scale, false, true, false, angle);
    // Colour 0 means no tint. The tint comes after the turning and is applied to the plan picture,
    // not to the icon.
    if (colour_ != 0) {
        displayed.TintNonWhitePixels(colour_);
    }
    // The icon is made from the unscaled, unturned picture. The upright version needs its own bit
    // in the key, or it would be taken for the lying picture of the same kind.
    if (kind_ == kWallLight && !HasControlFlag()) {
        ShowSymbol(std::move(displayed),
                   SharedSymbolPicture({kind_, key.composition | kUprightIconPicture},
                                       [&] {
                                           CDisplayedBitmap icon;
                                           icon.CreateRotatedCopy(marked, model_detail::kThreeQuarterTurn);
                                           return icon;
                                       }),
                   false);
    } else {
        ShowSymbol(std::move(displayed), CDisplayedBitmap(marked), false);
    }
    // Even a tiny symbol can be hit; a light is never drawn mirrored.
    MakeBand(std::max(scaled.Height(), 6), 0, false);
}

void LightPoint::DrawPlanTexts(platform::DeviceContext& dc) {
    if (!GetCircuitName().empty()) {
        PlaceCircuitText(FormatComponentReference(GetCircuitName()), true, dc, {});
    }
    // Depends on the count and not on the kind: 3 is written as "3", and 1 is left out.
    if (tubeCount_ != 1) {
        PlaceCentreText(platform::Format(L"%ld", tubeCount_), HasControlFlag(), dc);
    }
    if (waterproof_) {
        PlaceLabelText(L"h", true, dc, {});
    }
}
