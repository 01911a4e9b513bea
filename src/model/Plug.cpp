// The socket outlet's data: its fields and setters, the rules that give its
// kind, its element line and its stacked symbol bitmap.
#include "model/Plug.h"

#include "common/SymbolPictures.h"
#include "common/SymbolResources.h"
#include "model/ElementLine.h"
#include "model/ElementQueries.h"
#include "model/PlanSymbolDrawing.h"
#include "model/UndoRecording.h"
#include "platform/Text.h"

#include <algorithm>
#include <initializer_list>

namespace {

constexpr std::int32_t kTransformerKind = 437;
constexpr std::int32_t kJunctionBoxKind = 475;
constexpr std::int32_t kUsbKind = 523;

// Plug types are compared as whole texts. GetKindFromAttributes treats a text it does not
// recognise as an ordinary outlet, whereas ChangePlugType gives it the USB kind.
constexpr std::wstring_view kOrdinaryType = L"Contactdoos";
constexpr std::wstring_view kJunctionBoxType = L"Verbindingsdoos";
constexpr std::wstring_view kUsbType = L"USB";

// The further sockets of a stack never repeat the switch or the transformer.
std::int32_t FurtherSocketResource(std::int32_t kind) {
    // The replacement keeps the earthing and touch protection of the first socket: 439 is earthed
    // with a switch and becomes 435, earthed without one. A kind that needs no replacement repeats
    // itself.
    switch (kind) {
    case 439:
        return 435;
    case 436:
        return 406;
    case 440:
        return 433;
    case 437:
    case 438:
        return 434;
    default:
        return kind;
    }
}

// The outlets with a switch, the junction box and the USB outlet stand on
// their own bottom edge; the others on a 13-pixel lead.
bool HasLead(std::int32_t kind) {
    // The list names the exceptions, so a newly added kind gets the lead unless it is entered
    // here.
    for (std::int32_t k : {436, 438, 439, 440, kJunctionBoxKind, kUsbKind}) {
        if (kind == k) {
            return false;
        }
    }
    return true;
}

// A flag field is set when it begins with "true".
void AppendLineFlag(std::wstring& line, bool flag) {
    static constexpr std::wstring_view kTrue = L";true";
    static constexpr std::wstring_view kFalse = L";false";
    line += flag ? kTrue : kFalse;
}

} // namespace

Plug::Plug() = default;

// The base starts out default-constructed, and CopyFrom then brings over its part together with
// the outlet's own fields.
Plug::Plug(const Plug& source) : CSituatieschemaObject() {
    CopyFrom(source);
}

Plug& Plug::operator=(const Plug& source) {
    if (this != &source) {
        CopyFrom(source);
    }
    return *this;
}

Plug::~Plug() = default;

void Plug::CopyFrom(const Plug& source) {
    // Lives until the end of the method, so none of the setters below, nor the base's copy, adds
    // to the undo step.
    const UndoRecordingSuspension suspension;
    // No rebuild here or for the distribution box: a bitmap loaded now would mix the source's
    // fields with this outlet's old kind.
    SetSocketCount(source.socketCount_, false);
    SetEarthed(source.earthed_);
    SetTouchProtection(source.touchProtection_);
    SetBuiltInSwitch(source.builtInSwitch_);
    SetWaterproof(source.waterproof_);
    SetBuiltInTransformer(source.builtInTransformer_);
    SetInDistributionBox(source.inDistributionBox_, false);
    SetMounting(source.mounting_);
    SetMountingHeight(source.mountingHeight_);
    SetPlugType(source.plugType_);
    CSituatieschemaObject::CopyFrom(source);
}

bool Plug::IsThreePhase() const {
    // Looks for the word anywhere in the type name, with this exact capitalisation; any other name
    // counts as not three-phase.
    return typeName_.find(L"Driefasig") != std::wstring::npos;
}

void Plug::SetSocketCount(std::int32_t count, bool rebuild) {
    // Called while the old count still stands, and only for a real change. The count decides the
    // picture, as does the distribution box flag, which is why only these two setters of the
    // outlet make this call.
    if (socketCount_ != count) {
        BeforeSymbolInputChange();
    }
    RecordedAssign(*this, socketCount_, count);
    // Without a kind there is no symbol resource to load, so the new count waits until a kind is
    // set.
    if (rebuild && kind_ != kKindNone) {
        LoadSymbolBitmap();
    }
}

void Plug::SetEarthed(bool value) {
    // Like the other plain flag setters, it leaves the kind and the bitmap as they were. The
    // toggles follow it with UpdateKindFromAttributes; other callers have to set the kind
    // themselves.
    RecordedAssign(*this, earthed_, value);
}

void Plug::SetTouchProtection(bool value) {
    RecordedAssign(*this, touchProtection_, value);
}

void Plug::SetBuiltInSwitch(bool value) {
    RecordedAssign(*this, builtInSwitch_, value);
}

void Plug::SetWaterproof(bool value) {
    RecordedAssign(*this, waterproof_, value);
}

void Plug::SetBuiltInTransformer(bool value) {
    RecordedAssign(*this, builtInTransformer_, value);
}

void Plug::SetInDistributionBox(bool value, bool rebuild) {
    if (inDistributionBox_ != value) {
        BeforeSymbolInputChange();
    }
    RecordedAssign(*this, inDistributionBox_, value);
    if (rebuild && kind_ != kKindNone) {
        LoadSymbolBitmap();
    }
}

void Plug::SetMounting(std::wstring_view mounting) {
    RecordedAssign(*this, mounting_, mounting);
}

void Plug::SetMountingHeight(std::wstring_view mountingHeight) {
    RecordedAssign(*this, mountingHeight_, mountingHeight);
}

void Plug::SetPlugType(std::wstring_view plugType) {
    RecordedAssign(*this, plugType_, plugType);
}

// Each combination of the three flags has its own kind: earthed with touch protection gives 406, a
// switch added to that gives 436, and the switch alone gives 438.
std::int32_t Plug::GetOrdinaryKind(bool earthed, bool touchProtection, bool builtInSwitch) {
    if (builtInSwitch) {
        if (earthed) {
            return touchProtection ? 436 : 439;
        }
        return touchProtection ? 440 : 438;
    }
    if (earthed) {
        return touchProtection ? 406 : 435;
    }
    return touchProtection ? 433 : 434;
}

// The order of the tests decides when several apply. USB comes before the transformer because
// ChangePlugType switches the transformer on for a USB outlet, which would otherwise read back
// from its file as 437. A transformer in turn outranks the junction box.
std::int32_t Plug::GetKindFromAttributes() const {
    if (plugType_ == kUsbType) {
        return kUsbKind;
    }
    if (builtInTransformer_) {
        return kTransformerKind;
    }
    if (plugType_ == kJunctionBoxType) {
        return kJunctionBoxKind;
    }
    return GetOrdinaryKind(earthed_, touchProtection_, builtInSwitch_);
}

void Plug::UpdateKindFromAttributes() {
    const std::int32_t kind = GetKindFromAttributes();
    // An attribute that does not affect the current kind, such as the earthing of a USB outlet,
    // changes its field without setting the kind again.
    if (kind != kind_) {
        SetKindId(kind, true, false);
    }
}

// Resets the outlet to one touch-protected socket without a switch, then adjusts what the new type
// requires. The setters used here leave the kind alone, so it is set once, at the end, when the
// attributes are complete.
void Plug::ChangePlugType(const std::wstring& plugType) {
    SetPlugType(plugType);
    SetSocketCount(1, false);
    SetTouchProtection(true);
    SetBuiltInSwitch(false);
    std::int32_t kind = kUsbKind;
    if (plugType == kOrdinaryType) {
        SetBuiltInTransformer(false);
        // The same result GetOrdinaryKind gives for touch protection without a switch; the two
        // must stay in step, or the outlet would change its kind when it is read back.
        kind = earthed_ ? 406 : 433;
    } else if (plugType == kJunctionBoxType) {
        SetBuiltInTransformer(false);
        kind = kJunctionBoxKind;
    } else {
        SetWaterproof(false);
        SetEarthed(true);
        SetBuiltInTransformer(true);
        SetTypeName(L"Monofasig", false);
    }
    SetKindId(kind, true, false);
}

// Toggles set the kind the outlet reads back from its file: a pair table alone would change it at the next load.
void Plug::ToggleEarthed() {
    // With touch protection and no switch or transformer, this goes from 406 to 433 and back.
    SetEarthed(!earthed_);
    UpdateKindFromAttributes();
}

void Plug::ToggleTouchProtection() {
    SetTouchProtection(!touchProtection_);
    UpdateKindFromAttributes();
}

void Plug::ToggleBuiltInSwitch() {
    SetBuiltInSwitch(!builtInSwitch_);
    UpdateKindFromAttributes();
}

void Plug::ToggleBuiltInTransformer() {
    // The other flags are kept, so switching the transformer off again returns the outlet to the
    // kind they describe.
    SetBuiltInTransformer(!builtInTransformer_);
    UpdateKindFromAttributes();
}

void Plug::WriteLine(std::wstring& line) const {
    // Writes seven numbers, eight texts and eleven flags, in the order in which ReadLine takes
    // them. Fields have no names in the line, so a change of order here needs the same change
    // there. The kind is left out, since it follows from the attributes.
    for (std::int32_t number : {start_.x, start_.y, end_.x, end_.y, socketCount_, std::int32_t{colour_}, id_}) {
        AppendLineNumber(line, number);
    }
    for (const std::wstring* text : {&GetCircuitName(), &typeName_, &mounting_, &mountingHeight_, &plugType_,
                                     &GetLabel(), &GetSwitchedBy(), &GetJunctionPath()}) {
        AppendLineText(line, *text);
    }
    // The flags follow the last text, each with its ";" in front.
    line.pop_back();
    for (bool flag : {earthed_, touchProtection_, builtInSwitch_, waterproof_, inDistributionBox_,
                      HasLocalButtonControl(), HasWirelessControl(), HasProgrammedControl(), HasDetectionControl(),
                      HasButtonExtensionControl(), builtInTransformer_}) {
        AppendLineFlag(line, flag);
    }
    line += L';';
    line += L'\n';
}

void Plug::ReadLine(std::wstring_view& line) {
    // Each call removes a field from the front of the line. The four go into locals first because
    // C++ does not fix the order in which function arguments are evaluated.
    const std::int32_t x1 = TakeLineNumber(line);
    const std::int32_t y1 = TakeLineNumber(line);
    const std::int32_t x2 = TakeLineNumber(line);
    const std::int32_t y2 = TakeLineNumber(line);
    SetPoints({x1, y1}, {x2, y2}, false, false);
    // No rebuild while reading, as the kind this line describes is not known until its last flag.
    SetSocketCount(TakeLineNumber(line), false);
    SetColour(TakeLineNumber(line));
    SetId(TakeLineId(line), false);

    SetCircuitName(TakeLineField(line), false);
    SetTypeName(TakeLineField(line), false);
    SetMounting(TakeLineField(line));
    SetMountingHeight(TakeLineField(line));
    SetPlugType(TakeLineField(line));
    SetLabel(TakeLineField(line), false);
    SetSwitchedBy(TakeLineField(line), false);
    SetJunctionPath(TakeLineField(line));

    SetEarthed(TakeLineFlag(line));
    SetTouchProtection(TakeLineFlag(line));
    SetBuiltInSwitch(TakeLineFlag(line));
    SetWaterproof(TakeLineFlag(line));
    SetInDistributionBox(TakeLineFlag(line), false);
    SetLocalButtonControl(TakeLineFlag(line), false, false);
    SetWirelessControl(TakeLineFlag(line), false, false);
    SetProgrammedControl(TakeLineFlag(line), false, false);
    SetDetectionControl(TakeLineFlag(line), false, false);
    SetButtonExtensionControl(TakeLineFlag(line), false, false);
    SetBuiltInTransformer(TakeLineFlag(line));

    // Has to come last: the kind depends on the plug type, on the first three flags and on the
    // transformer, which is the final field of the line.
    SetKindId(GetKindFromAttributes(), true, false);
}

SymbolPictureKey Plug::PictureKey() const {
    // A count from a damaged file would size the stack by its thousands of
    // sockets: the symbol shows at most kMaxDrawnSockets, the count stays as read.
    const std::int32_t sockets = std::clamp(socketCount_, 1, kMaxDrawnSockets);
    const bool controlled = HasControlFlag();
    // The picture is the kind's, stacked, then marked or framed: the key names all of it.
    const std::uint32_t composition = kPlugPictures | static_cast<std::uint32_t>(sockets) |
                                      (controlled ? (ControlMarkBits() | 32u) << 8 : 0u) |
                                      (!controlled && inDistributionBox_ ? 1u << 14 : 0u);
    return {kind_, composition};
}

CDisplayedBitmap Plug::ComposedPicture(SymbolPictureKey key) const {
    // Outlets with equal keys share one picture, so whatever the function below reads must also be
    // part of PictureKey. A new attribute that alters the picture but not the key would show up on
    // the wrong outlets. The key passed in must be this outlet's own.
    return SharedSymbolPicture(key, [&] {
        const std::int32_t sockets = std::clamp(socketCount_, 1, kMaxDrawnSockets);
        CDisplayedBitmap stack;
        // The kind's own picture serves for one socket and the plainer one for the rest: three
        // sockets of kind 436 use 436 once and 406 twice.
        stack.CreateStackedCopy(LoadSymbolResource(kind_), LoadSymbolResource(FurtherSocketResource(kind_)), sockets,
                                HasLead(kind_));
        CDisplayedBitmap picture;
        if (HasControlFlag()) {
            picture.CreateCopyWithMarks(stack, HasLocalButtonControl(), HasWirelessControl(), HasProgrammedControl(),
                                        HasDetectionControl(), HasButtonExtensionControl());
        } else if (inDistributionBox_) {
            picture.CreateFramedCopy(stack);
        } else {
            picture = std::move(stack);
        }
        return picture;
    });
}

// Brings the outlet's measurements into line with its picture: the unscaled bitmap size first,
// then the length from the scaled width. It needs only the scaled size; the bitmap to be shown is
// made in MakeSymbol.
void Plug::LoadSymbolBitmap() {
    const SymbolPictureKey key = PictureKey();
    const CDisplayedBitmap marked = ComposedPicture(key);
    bitmapHeight_ = marked.Height();
    bitmapWidth_ = marked.Width();

    const double scale = GetSymbolScale();
    const platform::Size scaled = SharedScaledSymbolSize(key, marked, scale, false, true);
    // Without a picture there is no width to take: the outlet keeps its
    // length rather than shrink onto its start, where it would lose its angle.
    if (scaled.cx > 0 && scaled.cy > 0) {
        SetLength(scaled.cx, false);
    }
    // The appliances plugged into the outlet follow its new size.
    model_detail::View().OnRepositionPlugAppliances(*this);
    FinishSymbolRebuild(scale, 0.0, true);
}

void Plug::MakeSymbol() const {
    const SymbolPictureKey key = PictureKey();
    const CDisplayedBitmap marked = ComposedPicture(key);
    const double scale = SymbolScale();
    // Kept even when a turned symbol is shown, because the band at the end takes its height from
    // the symbol before turning.
    const CDisplayedBitmap scaled = SharedScaledSymbol(key, marked, scale, false, true);
    const double angle = GetAngle();
    CDisplayedBitmap displayed =
        angle == 0.0 ? scaled : SharedTurnedSymbol(key, marked, scale, false, true, false, angle);
    // Tinting comes last and on this outlet's own result, as the colour is not part of the picture
    // key.
    if (colour_ != 0) {
        displayed.TintNonWhitePixels(colour_);
    }
    // The icon is made from the unscaled, untinted picture, so it is the same for every scale,
    // angle and colour. An extra bit in its key keeps it apart from the picture it was turned
    // from.
    ShowSymbol(std::move(displayed),
               SharedSymbolPicture({kind_, key.composition | kUprightIconPicture},
                                   [&] {
                                       CDisplayedBitmap icon;
                                       icon.CreateRotatedCopy(marked, model_detail::kThreeQuarterTurn);
                                       return icon;
                                   }),
               false);
    // The band lies where the symbol is drawn, and an outlet is never drawn mirrored.
    MakeBand(scaled.Height(), 0, false);
}
