// The switch's data: its fields and setters, the rules that bring its
// attributes into line with its type and derive its kind, its element line
// and its symbol bitmap.
#include "model/Switch.h"

#include "common/SymbolPictures.h"
#include "common/SymbolResources.h"
#include "model/ElementLine.h"
#include "model/UndoRecording.h"
#include "platform/Text.h"
#include "project/UserNotices.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <optional>

namespace {

// The picture combined with the kind's own when the status lamp is "Signalisatielamp". It is not a
// kind itself: no row of the kind table yields it.
constexpr std::int32_t kSignalLampSymbol = 518;
// The catalogue's note that a switch already on a cabinet design keeps its width.
constexpr std::int32_t kPlacedOnDesignNote = 17;

// The two lamps act in different places. The pilot lamp selects a row of the kind table and so a
// picture of its own; the signal lamp counts there as no lamp and is added to the picture
// afterwards. A plain one-pole switch without cord is kind 490 with the first and 476 with the
// second. Both texts are stored in the element line as they stand, so a changed spelling would no
// longer match the lamps in saved pages.
constexpr std::wstring_view kPilotLamp = L"Verklikkerlamp";
constexpr std::wstring_view kSignalLamp = L"Signalisatielamp";

// Whole texts are compared, with case: "wissel" is not "Wissel".
bool IsOneOf(std::wstring_view text, std::initializer_list<std::wstring_view> texts) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// A row of the kind table: what a switch must have to be of the kind. An
// attribute the row leaves open (a text without characters, {}, or -1) is not
// tested. The texts are views, so a row is matched without measuring them.
struct KindRow {
    // Tested in every row, unlike the other attributes: a row without a type name would match only
    // a switch whose type name is empty.
    std::wstring_view typeName;
    // Left open for the types whose kind does not depend on the number of poles, such as "Kruis"
    // and "Dimmer".
    std::wstring_view poles;
    std::int8_t lamp; // the pilot lamp "Verklikkerlamp"
    std::int8_t cord;
    std::int8_t shielded;
    // Filled in for two detector rows only. They must stay above the open "Melder" row, which
    // would otherwise match first and give every detector 834.
    std::wstring_view detectorTechnology;
    std::int32_t kind;
};

constexpr std::int8_t kAny = -1;

// Searched from the top: the first row that matches gives the kind, so a
// detector of a technology other than "IR" and "RF" falls to 834.
constexpr auto kKindTable = std::to_array<KindRow>({
    {L"Gewoon", L"1P", 0, 0, kAny, {}, 476},
    {L"Gewoon", L"1P", 0, 1, kAny, {}, 516},
    {L"Gewoon", L"1P", 1, 1, kAny, {}, 489},
    {L"Gewoon", L"1P", 1, 0, kAny, {}, 490},
    {L"Gewoon", L"2P", 0, 0, kAny, {}, 502},
    {L"Gewoon", L"2P", 0, 1, kAny, {}, 501},
    {L"Gewoon", L"2P", 1, 1, kAny, {}, 499},
    {L"Gewoon", L"2P", 1, 0, kAny, {}, 500},
    {L"Gewoon", L"3P", 0, 0, kAny, {}, 505},
    {L"Gewoon", L"3P", 0, 1, kAny, {}, 506},
    {L"Gewoon", L"3P", 1, 1, kAny, {}, 503},
    {L"Gewoon", L"3P", 1, 0, kAny, {}, 504},
    {L"Gewoon", L"4P", 0, 0, kAny, {}, 787},
    {L"Gewoon", L"4P", 0, 1, kAny, {}, 788},
    {L"Gewoon", L"4P", 1, 1, kAny, {}, 785},
    {L"Gewoon", L"4P", 1, 0, kAny, {}, 786},
    {L"Wissel", L"1P", 0, 0, kAny, {}, 480},
    {L"Wissel", L"1P", 0, 1, kAny, {}, 479},
    {L"Wissel", L"1P", 1, 1, kAny, {}, 477},
    {L"Wissel", L"1P", 1, 0, kAny, {}, 478},
    {L"Wissel", L"2P", 0, 0, kAny, {}, 494},
    {L"Wissel", L"2P", 0, 1, kAny, {}, 493},
    {L"Wissel", L"2P", 1, 1, kAny, {}, 491},
    {L"Wissel", L"2P", 1, 0, kAny, {}, 492},
    {L"Kruis", {}, 0, 0, kAny, {}, 484},
    {L"Kruis", {}, 0, 1, kAny, {}, 483},
    {L"Kruis", {}, 1, 1, kAny, {}, 481},
    {L"Kruis", {}, 1, 0, kAny, {}, 482},
    {L"Serie", L"1P", 0, 0, kAny, {}, 488},
    {L"Serie", L"1P", 0, 1, kAny, {}, 487},
    {L"Serie", L"1P", 1, 1, kAny, {}, 485},
    {L"Serie", L"1P", 1, 0, kAny, {}, 486},
    {L"Serie", L"2P", 0, 0, kAny, {}, 498},
    {L"Serie", L"2P", 0, 1, kAny, {}, 497},
    {L"Serie", L"2P", 1, 1, kAny, {}, 495},
    {L"Serie", L"2P", 1, 0, kAny, {}, 496},
    {L"Dimmer", {}, 0, kAny, kAny, {}, 515},
    {L"Dimmer", {}, 1, kAny, kAny, {}, 514},
    {L"Drukknop", {}, 0, kAny, 0, {}, 510},
    {L"Drukknop", {}, 1, kAny, 0, {}, 507},
    {L"Drukknop", {}, 0, kAny, 1, {}, 509},
    {L"Drukknop", {}, 1, kAny, 1, {}, 508},
    {L"Melder", {}, kAny, kAny, kAny, L"IR", 625},
    {L"Melder", {}, kAny, kAny, kAny, L"RF", 835},
    {L"Melder", {}, kAny, kAny, kAny, {}, 834},
    {L"Rolluikschakelaar", {}, kAny, kAny, kAny, {}, 627},
    {L"Thermostaat", {}, kAny, kAny, kAny, {}, 530},
    {L"Schakelklok", {}, kAny, kAny, kAny, {}, 641},
    {L"Lastscheider", {}, kAny, kAny, kAny, {}, 800},
    {L"Lastschakelaar", {}, kAny, kAny, kAny, {}, 799},
    {L"Scheider", {}, kAny, kAny, kAny, {}, 798},
    {L"Dimmer Int. Stuurkring", {}, kAny, kAny, kAny, {}, 813},
});

// The table's 1 stands for true and 0 for false; kAny accepts either, so a dimmer gets the same
// kind with or without a cord.
bool FlagMatches(std::int8_t wanted, bool value) {
    return wanted == kAny || (wanted == 1) == value;
}

// The texts are a few characters long: compared in place, not by a library call per row.
bool SameText(std::wstring_view a, std::wstring_view b) {
    // Unequal lengths end the comparison at once, and the loop below relies on this when it
    // indexes both texts by the length of the first.
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i]) {
            return false;
        }
    }
    return true;
}

// An open column is recognised by its null data pointer, not by its length. {} gives such a view,
// whereas L"" points at a terminator and would match only a switch whose text is empty, so open
// columns must be written as {}.
bool TextMatches(std::wstring_view wanted, const std::wstring& value) {
    return wanted.data() == nullptr || SameText(value, wanted);
}

// A flag field is set when it begins with "true".
void AppendLineFlag(std::wstring& line, bool flag) {
    static constexpr std::wstring_view kTrue = L";true";
    static constexpr std::wstring_view kFalse = L";false";
    line += flag ? kTrue : kFalse;
}

} // namespace

// One module agrees with the initial poles "1P", the width SetPoles would derive for them.
Switch::Switch() {
    SetDesignWidth(1, false);
}

// The placed-symbol base starts from its default state and receives the source's through CopyFrom,
// so a new field of Switch has to be added to CopyFrom to survive copying.
Switch::Switch(const Switch& source) : CSituatieschemaObject(), ConcreteSymbolCalls(source) {
    CopyFrom(source);
}

Switch& Switch::operator=(const Switch& source) {
    if (this != &source) {
        CopyFrom(source);
    }
    return *this;
}

Switch::~Switch() = default;

void Switch::CopyFrom(const Switch& source) {
    // Holds until the method returns, so it also covers the setters called below and the base's
    // CopyFrom; the snapshot calls inside them record nothing.
    const UndoRecordingSuspension suspension;
    SetDelayedOpening(source.delayedOpening_, false);
    SetShielded(source.shielded_, false);
    // The same step SetInDistributionBox takes, written out here because a copy needs neither its
    // reload nor its notification. BeforeSymbolInputChange has to run while the old value still
    // stands, and only when the value differs.
    if (inDistributionBox_ != source.inDistributionBox_) {
        BeforeSymbolInputChange();
    }
    RecordedAssign(*this, inDistributionBox_, source.inDistributionBox_);
    SetWaterproof(source.waterproof_, false);
    SetPullCord(source.pullCord_);
    SetMounting(source.mounting_, false);
    SetStatusLamp(source.statusLamp_, false);
    SendUndoSnapshot();
    linkedIds_ = source.linkedIds_;
    SendUndoSnapshot();
    maxCurrent_ = source.maxCurrent_;
    // Not through SetPoles: the design width it would derive is replaced by
    // the source's below, and a copy shows no notice.
    poles_ = source.poles_;
    SetDetectorTechnology(source.detectorTechnology_);
    // Comes last so that the source's design width and the rest of the placed-symbol part stand as
    // copied.
    CSituatieschemaObject::CopyFrom(source);
}

void Switch::SetWaterproof(bool waterproof, bool notify) {
    RecordedAssign(*this, waterproof_, waterproof);
    if (notify) {
        SendElementChanged();
    }
}

// Has no notify parameter, and the kind is not derived again here: although the cord selects the
// kind of many types, the change reaches kind and picture only with the next UpdateKind.
void Switch::SetPullCord(bool pullCord) {
    RecordedAssign(*this, pullCord_, pullCord);
}

void Switch::SetDelayedOpening(bool delayedOpening, bool notify) {
    RecordedAssign(*this, delayedOpening_, delayedOpening);
    if (notify) {
        SendElementChanged();
    }
}

// The shield tells kinds apart for push buttons only (510 and 507 without, 509 and 508 with), and
// it takes effect there once UpdateKind runs.
void Switch::SetShielded(bool shielded, bool notify) {
    RecordedAssign(*this, shielded_, shielded);
    if (notify) {
        SendElementChanged();
    }
}

// The frame is part of the picture but not of the kind, so a reload can rebuild the symbol
// directly without UpdateKind. A switch that has no kind yet has no picture to rebuild and is
// skipped.
void Switch::SetInDistributionBox(bool inDistributionBox, bool reload, bool notify) {
    if (inDistributionBox_ != inDistributionBox) {
        BeforeSymbolInputChange();
    }
    RecordedAssign(*this, inDistributionBox_, inDistributionBox);
    if (reload && kind_ != kKindNone) {
        LoadSymbolBitmap();
    }
    if (notify) {
        SendElementChanged();
    }
}

// The lamp enters PictureKey, hence the announcement before a real change. The setter rebuilds
// neither kind nor symbol itself; a caller that wants them to follow runs UpdateKind afterwards,
// as ChangeType and ReadLine do.
void Switch::SetStatusLamp(std::wstring_view statusLamp, bool notify) {
    if (statusLamp_ != statusLamp) {
        BeforeSymbolInputChange();
    }
    RecordedAssign(*this, statusLamp_, statusLamp);
    if (notify) {
        SendElementChanged();
    }
}

void Switch::SetMounting(std::wstring_view mounting, bool notify) {
    RecordedAssign(*this, mounting_, mounting);
    if (notify) {
        SendElementChanged();
    }
}

void Switch::SetDetectorTechnology(std::wstring_view detectorTechnology) {
    RecordedAssign(*this, detectorTechnology_, detectorTechnology);
}

void Switch::SetLinks(std::wstring_view linkedIds, bool notify) {
    SendUndoSnapshot();
    linkedIds_ = linkedIds;
    if (notify) {
        SendElementChanged();
    }
}

void Switch::SetMaxCurrent(std::wstring_view maxCurrent, bool notify) {
    SendUndoSnapshot();
    maxCurrent_ = maxCurrent;
    if (notify) {
        SendElementChanged();
    }
}

// The width follows the poles only while the design row is -1, that is, on no design: "3P" then
// gives 3 modules. A text other than the four known ones is stored all the same and leaves the
// width as it was.
void Switch::SetPoles(std::wstring_view poles, bool notify) {
    SendUndoSnapshot();
    poles_ = poles;
    if (GetDesignRow() == -1) {
        constexpr std::array<std::wstring_view, 4> kPoles{L"1P", L"2P", L"3P", L"4P"};
        for (std::size_t i = 0; i < kPoles.size(); ++i) {
            if (poles_ == kPoles[i]) {
                SetDesignWidth(static_cast<std::int32_t>(i + 1), false);
            }
        }
    } else if (IsUndoRecordingActive()) {
        // Placed on a design: its modules there stay as the user laid them out.
        ShowNotice(L"", kPlacedOnDesignNote, false, L"");
    }
    if (notify) {
        SendElementChanged();
    }
}

// Changes the switch as well as answering: the poles are set first, and with them the width of a
// switch on no design. Name and poles together lead the kind table back to the tool's kind: 502
// gives "Gewoon" and "2P", which without lamp and cord is row 502 again.
std::wstring Switch::GetDefaultTypeName() {
    SetPoles(L"1P", false);
    if (kind_ == 502 || kind_ == 800) {
        SetPoles(L"2P", false);
    }
    switch (kind_) {
    case 476:
    case 502:
        return L"Gewoon";
    case 484:
        return L"Kruis";
    case 480:
        return L"Wissel";
    case 488:
        return L"Serie";
    case 510:
        return L"Drukknop";
    // Three kinds share this name; the detector technology, which is not set here, tells them
    // apart in the kind table.
    case 625:
    case 835:
    case 834:
        return L"Melder";
    case 515:
        return L"Dimmer";
    case 627:
        return L"Rolluikschakelaar";
    case 641:
        return L"Schakelklok";
    case 800:
        return L"Lastscheider";
    case 530:
        return L"Thermostaat";
    // Serves kind 813 and also any kind not listed above.
    default:
        return L"Dimmer Int. Stuurkring";
    }
}

void Switch::NormalizeForType() {
    // The type as it stands on entry decides every step, whatever the steps'
    // messages to the view change.
    // The texts compared are views of known length: no per-switch length count.
    using namespace std::string_view_literals;
    // A view into the member itself, not a copy. It is used up by the comparisons below, before
    // the first setter can send a message; from then on only the flags are consulted.
    const std::wstring_view type = typeName_;
    const bool linkedType = IsOneOf(type, {L"Wissel"sv, L"Kruis"sv, L"Serie"sv});
    const bool dimmer = type == L"Dimmer"sv;
    const bool pushButton = type == L"Drukknop"sv;
    const bool thermostat = type == L"Thermostaat"sv;
    const bool detector = type == L"Melder"sv;
    const bool shutter = type == L"Rolluikschakelaar"sv;
    // The kind table has no three-pole row for two-way and series switches, so "3P" falls back to
    // "1P". Other pole texts are left alone, so a two-pole two-way switch stays "2P".
    if (linkedType) {
        if (std::wstring_view(poles_) == L"3P"sv) {
            SetPoles(L"1P", true);
            SetShielded(false, true);
        }
    } else if (dimmer || pushButton) {
        // With the row at -1 this also sets the width back to one module, whatever width the
        // switch had before.
        SetPoles(L"1P", true);
        SetPullCord(false);
        if (dimmer) {
            SetShielded(false, true);
        }
    } else if (thermostat || detector) {
        SetPoles(L"1P", true);
        SetWaterproof(false, true);
        SetPullCord(false);
        SetDelayedOpening(false, true);
        SetStatusLamp(L"", true);
        SetShielded(false, true);
        // Without a reload, because UpdateKind rebuilds the symbol once all attributes are
        // settled.
        SetInDistributionBox(false, false, true);
        SetMounting(thermostat ? L"Opbouw" : L"Inbouw", true);
    } else if (shutter) {
        // Unlike thermostats and detectors, a blind switch keeps its waterproof flag, its mounting
        // and its place in a box.
        SetPoles(L"1P", true);
        SetPullCord(false);
        SetDelayedOpening(false, true);
        SetStatusLamp(L"", true);
        SetShielded(false, true);
    }
}

// The attributes are normalised before the search because the table lacks rows for some
// combinations. Example: "Wissel", "2P", a pilot lamp and no cord pass unchanged and give 492.
// When no row matches, the kind stays as it was and its symbol is loaded again.
void Switch::UpdateKind() {
    NormalizeForType();
    const bool lamp = statusLamp_ == kPilotLamp;
    const auto row = std::find_if(kKindTable.begin(), kKindTable.end(), [&](const KindRow& r) {
        return SameText(typeName_, r.typeName) && TextMatches(r.poles, poles_) && FlagMatches(r.lamp, lamp) &&
               FlagMatches(r.cord, pullCord_) && FlagMatches(r.shielded, shielded_) &&
               TextMatches(r.detectorTechnology, detectorTechnology_);
    });
    if (row != kKindTable.end()) {
        // Push buttons and thermostats change what the view offers for them.
        const bool notify = (row->kind >= 507 && row->kind <= 510) || row->kind == 530;
        SetKindId(row->kind, false, notify);
    }
    // Set before the symbol is loaded, since LoadSymbolBitmap afterwards passes the scaled
    // picture's width to SetLength if there is a picture.
    ApplyDefaultLength(-1, true, false);
    // A switch that never had a kind has no symbol to show.
    if (kind_ != kKindNone) {
        LoadSymbolBitmap();
    }
}

// The new name goes in first and UpdateKind runs last, when every attribute that selects a kind
// has been cleared or set for the new type. Model, manufacturer and current belonged to the old
// device and are emptied whatever the new type is.
void Switch::ChangeType(const std::wstring& typeName, bool directlySupplied) {
    SetTypeName(typeName, true);
    SetModel(L"", true);
    SetManufacturer(L"", true);
    SetMaxCurrent(L"", true);
    SetShielded(false, true);
    // The types listed keep their poles, so a two-pole "Gewoon" turned into "Serie" stays "2P" and
    // becomes 498 without lamp and cord. Every other type starts from one pole.
    if (!IsOneOf(typeName, {L"Gewoon", L"Wissel", L"Serie", L"Lastscheider", L"Lastschakelaar", L"Scheider"})) {
        SetPoles(L"1P", true);
    }
    const bool sensorLike = IsOneOf(typeName, {L"Thermostaat", L"Melder", L"Rolluikschakelaar"});
    if (sensorLike || directlySupplied) {
        SetDelayedOpening(false, true);
        if (typeName != L"Rolluikschakelaar") {
            SetWaterproof(false, true);
        }
    }
    if (sensorLike) {
        SetStatusLamp(L"", true);
    }
    // Only the signal lamp is dropped; a push button with a pilot lamp keeps it and has kinds of
    // its own (507 and 508).
    if (typeName == L"Drukknop" && statusLamp_ == kSignalLamp) {
        SetStatusLamp(L"", true);
    }
    // A new detector starts as "IR" and so becomes 625. For other types the text is emptied, so no
    // technology lingers from an earlier detector.
    SetDetectorTechnology(typeName == L"Melder" ? L"IR" : L"");
    UpdateKind();
}

// Each id token contributes one "_", so an empty list counts 0.
std::int32_t Switch::GetLinkCount() const {
    return platform::Count(linkedIds_, L'_');
}

// Counts the tokens in front of the switch's own. For id 12 in "112_12_7_" the search for "_12_"
// hits at index 3; the text up to and including that "_" is "112_" with one "_", so the answer is
// "2".
std::wstring Switch::GetPositionInLinks() const {
    const std::wstring token = GetIdPrefix();
    if (platform::StartsWith(linkedIds_, token)) {
        return L"1";
    }
    // After a "_" only: the token of 12 is also the tail of the token of 112.
    const std::int32_t at = platform::Find(linkedIds_, L"_" + token);
    if (at < 0) {
        return L"1";
    }
    const std::int32_t before = platform::Count(std::wstring_view(linkedIds_).substr(0, std::size_t(at) + 1), L'_');
    return platform::Format(L"%ld", before + 1);
}

// The one-pole and the two-pole "Wissel" rows of the kind table form two separate ranges; a kind
// added for the type has to be added here as well.
bool Switch::IsTwoWayKind() const {
    return (kind_ >= 477 && kind_ <= 480) || (kind_ >= 491 && kind_ <= 494);
}

bool Switch::IsCrossKind() const {
    return kind_ >= 481 && kind_ <= 484;
}

bool Switch::IsSeriesKind() const {
    return (kind_ >= 485 && kind_ <= 488) || (kind_ >= 495 && kind_ <= 498);
}

// The order of the fields is the file format: ReadLine takes them back by position, so a field
// added, dropped or moved must change in both. The kind is left out because ReadLine derives it
// again.
void Switch::WriteLine(std::wstring& line) const {
    AppendLineNumber(line, start_.x);
    AppendLineNumber(line, start_.y);
    AppendLineNumber(line, end_.x);
    AppendLineNumber(line, end_.y);
    AppendLineNumber(line, colour_);
    AppendLineNumber(line, id_);
    for (const std::wstring* text : {&GetCircuitName(), &linkedIds_, &poles_, &typeName_, &mounting_, &statusLamp_,
                                     &GetLabel(), &GetManufacturer(), &GetModel(), &maxCurrent_, &GetSwitchedBy(),
                                     &detectorTechnology_, &GetJunctionPath(), &designName_}) {
        AppendLineText(line, *text);
    }
    AppendLineNumber(line, GetDesignRow());
    AppendLineNumber(line, GetDesignColumn());
    AppendLineNumber(line, GetDesignWidth());
    // The flags follow the width, each with its ";" in front.
    line.pop_back();
    for (bool flag :
         {shielded_, delayedOpening_, waterproof_, inDistributionBox_, HasLocalButtonControl(), HasWirelessControl(),
          HasProgrammedControl(), HasDetectionControl(), HasButtonExtensionControl(), pullCord_}) {
        AppendLineFlag(line, flag);
    }
    line += L';';
    line += L'\n';
}

// Each Take call consumes one field from the front of the line, so these statements cannot be
// reordered. The setters run without notification, since the switch is incomplete until the last
// field is in.
void Switch::ReadLine(std::wstring_view& line) {
    const std::int32_t x1 = TakeLineNumber(line);
    const std::int32_t y1 = TakeLineNumber(line);
    const std::int32_t x2 = TakeLineNumber(line);
    const std::int32_t y2 = TakeLineNumber(line);
    SetPoints({x1, y1}, {x2, y2}, false, false);
    SetColour(TakeLineNumber(line));
    SetId(TakeLineId(line), false);

    SetCircuitName(TakeLineField(line), false);
    const std::wstring_view links = TakeLineField(line);
    SendUndoSnapshot();
    linkedIds_ = links;
    // May derive a design width from the poles; the stored width read further down then replaces
    // it.
    SetPoles(TakeLineField(line), false);
    SetTypeName(TakeLineField(line), false);
    SetMounting(TakeLineField(line), false);
    SetStatusLamp(TakeLineField(line), false);
    SetLabel(TakeLineField(line), false);
    SetManufacturer(TakeLineField(line), false);
    SetModel(TakeLineField(line), false);
    const std::wstring_view maxCurrent = TakeLineField(line);
    SendUndoSnapshot();
    maxCurrent_ = maxCurrent;
    SetSwitchedBy(TakeLineField(line), false);
    SetDetectorTechnology(TakeLineField(line));
    SetJunctionPath(TakeLineField(line));
    SetDesignName(TakeLineField(line), false);

    const std::int32_t row = TakeLineNumber(line);
    const std::int32_t column = TakeLineNumber(line);
    const std::int32_t width = TakeLineNumber(line);
    SetDesignRow(row, false);
    SetDesignColumn(column, false);
    SetDesignWidth(width, false);

    SetShielded(TakeLineFlag(line), false);
    SetDelayedOpening(TakeLineFlag(line), false);
    SetWaterproof(TakeLineFlag(line), false);
    const bool inBox = TakeLineFlag(line);
    if (inDistributionBox_ != inBox) {
        BeforeSymbolInputChange();
    }
    RecordedAssign(*this, inDistributionBox_, inBox);
    SetLocalButtonControl(TakeLineFlag(line), false, false);
    SetWirelessControl(TakeLineFlag(line), false, false);
    SetProgrammedControl(TakeLineFlag(line), false, false);
    SetDetectionControl(TakeLineFlag(line), false, false);
    SetButtonExtensionControl(TakeLineFlag(line), false, false);
    SetPullCord(TakeLineFlag(line));

    // Has to wait for the whole line: the type and poles stand in the middle, but the pull cord,
    // which also selects the kind, is the last field.
    UpdateKind();
}

SymbolPictureKey Switch::PictureKey() const {
    // The picture is the kind's, with a lamp placed by the type, then marked
    // or framed: the key names all of it.
    std::uint32_t composition = kSwitchPictures;
    // Bit 0 says that there is a signal lamp, bits 1 and 2 which group of types it is placed for:
    // 7 for "Gewoon" and "Dimmer", 5 for "Serie", 1 for the others.
    if (statusLamp_ == kSignalLamp) {
        const bool leftLamp = typeName_ == L"Gewoon" || typeName_ == L"Dimmer";
        composition |= 1u | (leftLamp ? 2u : 0u) | (leftLamp || typeName_ == L"Serie" ? 4u : 0u);
    }
    // The marks start at bit 3, and the 32 becomes bit 8, which says that there are marks at all.
    // The frame is bit 9 and is set only without marks, the same precedence as in ComposedPicture:
    // a marked switch in a box shows no frame.
    if (HasControlFlag()) {
        composition |= (ControlMarkBits() | 32u) << 3;
    } else if (inDistributionBox_) {
        composition |= 1u << 9;
    }
    return {kind_, composition};
}

// Switches with equal keys share one picture, so whatever the function below reads must be
// expressed in PictureKey; otherwise one switch would show the picture composed for another.
CDisplayedBitmap Switch::ComposedPicture(SymbolPictureKey key) const {
    return SharedSymbolPicture(key, [&] {
        CDisplayedBitmap withLamp;
        if (statusLamp_ == kSignalLamp) {
            withLamp.CreateCopyWithLamp(LoadSymbolResource(kind_), LoadSymbolResource(kSignalLampSymbol), typeName_);
        } else {
            withLamp.Attach(LoadSymbolResource(kind_));
        }
        CDisplayedBitmap picture;
        if (HasControlFlag()) {
            picture.CreateCopyWithMarks(withLamp, HasLocalButtonControl(), HasWirelessControl(), HasProgrammedControl(),
                                        HasDetectionControl(), HasButtonExtensionControl());
        } else if (inDistributionBox_) {
            picture.CreateFramedCopy(withLamp);
        } else {
            picture = std::move(withLamp);
        }
        return picture;
    });
}

void Switch::LoadSymbolBitmap() {
    const SymbolPictureKey key = PictureKey();
    const CDisplayedBitmap composed = ComposedPicture(key);
    // The size of the composed picture before scaling; the scaled size serves only to set the
    // length.
    bitmapWidth_ = composed.Width();
    bitmapHeight_ = composed.Height();

    const double scale = GetSymbolScale();
    const platform::Size scaled = SharedScaledSymbolSize(key, composed, scale, false, true);
    // Without a picture there is no width to take: the switch keeps its
    // length rather than shrink onto its start, where it would lose its angle.
    if (scaled.cx > 0 && scaled.cy > 0) {
        SetLength(scaled.cx, false);
    }
    FinishSymbolRebuild(scale, 0.0, true);
}

// Works out its own key and picture and leaves the length alone, unlike LoadSymbolBitmap. At angle
// 0 the scaled picture is used directly and no turned one is requested.
void Switch::MakeSymbol() const {
    const SymbolPictureKey key = PictureKey();
    const CDisplayedBitmap composed = ComposedPicture(key);
    const double scale = SymbolScale();
    const CDisplayedBitmap scaled = SharedScaledSymbol(key, composed, scale, false, true);
    const double angle = GetAngle();
    CDisplayedBitmap displayed =
        angle == 0.0 ? scaled : SharedTurnedSymbol(key, composed, scale, false, true, false, angle);
    // Applied last because the colour is not part of the shared picture's key. Colour 0 means no
    // tint.
    if (colour_ != 0) {
        displayed.TintNonWhitePixels(colour_);
    }
    ShowSymbol(std::move(displayed), CDisplayedBitmap(composed), false);
    // The band lies where the symbol is drawn: on the unmirrored side, since
    // a switch is never drawn mirrored.
    MakeBand(scaled.Height(), 0, false);
}
