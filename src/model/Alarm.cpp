// The alarm element's data: its texts and setters, its kinds from the type and
// option, and its element line.
#include "model/Alarm.h"

#include "model/ElementLine.h"
#include "model/UndoManager.h"
#include "model/UndoRecording.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

// The type text "Algemeen Alarm" that GetDefaultTypeName returns for this kind has no row in the
// table below; KindOf arrives back at 755 through its last return.
constexpr std::int32_t kGeneralAlarm = 755;

// A kind selected by a type, and by an option for the types that have options.
struct KindRow {
    std::wstring_view type;
    // With an empty option the row matches whatever option the element still carries, so a type
    // listed this way needs one row and no second row of that type can be reached after it.
    std::wstring_view option; // empty: the type has no options
    std::int32_t kind;
};

// In the order the types and, within a type, the options are tested.
constexpr auto kKindTable = std::to_array<KindRow>({
    {L"Alarmcentrale", L"", 746},
    {L"Cameracentrale", L"", 763},
    {L"Detector", L"PIR Binnen", 749},
    {L"Detector", L"PIR Buiten", 765},
    {L"Detector", L"IR", 766},
    {L"Detector", L"Gordijn", 767},
    {L"Detector", L"Glasbreuk", 750},
    {L"Detector", L"Magneet", 768},
    {L"Detector", L"Rook", 745},
    {L"Detector", L"Hitte", 771},
    {L"Detector", L"Dual", 769},
    {L"Detector", L"Gas", 770},
    {L"Detector", L"Vocht", 772},
    {L"Detector", L"CO", 773},
    {L"Sirene", L"Zonder Flikkerlicht", 762},
    {L"Sirene", L"Met Flikkerlicht", 774},
    {L"Camera", L"Bullet", 748},
    {L"Camera", L"Bullet PTZ", 775},
    {L"Camera", L"Dome", 776},
    {L"Camera", L"Dome PTZ", 777},
    {L"GSM Module", L"", 751},
    {L"Batterij", L"", 747},
    {L"Klavier", L"Met Display", 752},
    {L"Klavier", L"Zonder Display", 778},
    {L"Noodknop", L"", 754},
    {L"Herhalingsbord", L"", 760},
    {L"Alarmdrukknop", L"", 756},
    {L"Brandcentrale", L"", 759},
    {L"Brandhaspel", L"", 758},
    {L"Blusapparaat", L"", 757},
    {L"Vluchtweg", L"Rechts", 761},
    {L"Vluchtweg", L"Links", 781},
    {L"Vluchtweg", L"Omhoog", 780},
    {L"Vluchtweg", L"Omlaag", 779},
    {L"IO Module", L"", 783},
});

// The kind of a type and option; none for a type with options whose option is not listed.
std::optional<std::int32_t> KindOf(const std::wstring& type, const std::wstring& option) {
    // Tells two failures apart. "Detector" with "Rook" passes six detector rows and returns 745;
    // "Detector" with an unlisted option ends the loop with typeKnown set and returns nothing; a
    // type found in no row returns 755. The comparison is exact, so case and spaces count.
    bool typeKnown = false;
    for (const KindRow& row : kKindTable) {
        if (row.type != type) {
            continue;
        }
        typeKnown = true;
        // "Batterij" gives 747 even if option_ still holds "Rook" from an earlier type, because
        // the empty row option is tested first.
        if (row.option.empty() || row.option == option) {
            return row.kind;
        }
    }
    if (typeKnown) {
        return std::nullopt;
    }
    return kGeneralAlarm;
}

} // namespace

Alarm::Alarm() = default;

Alarm::Alarm(const Alarm& source) : CSituatieschemaObject() {
    // The base part starts as a default one and is filled by CopyFrom, so construction and
    // assignment copy the same things by one path; a new field has to be added there to be copied
    // by either.
    CopyFrom(source);
}

Alarm& Alarm::operator=(const Alarm& source) {
    if (this != &source) {
        CopyFrom(source);
    }
    return *this;
}

Alarm::~Alarm() = default;

void Alarm::CopyFrom(const Alarm& source) {
    // Lives until the end of the method, so it covers the seven setters, which go through
    // RecordedAssign, as well as the base class's copy. It has to stand before the first setter.
    const UndoRecordingSuspension suspension;
    SetCableType(source.cableType_);
    SetSoundLevelOrExpiry(source.soundLevelOrExpiry_);
    SetAddress(source.address_);
    SetOption(source.option_);
    SetInverterName(source.inverterName_);
    SetWireSection(source.wireSection_);
    SetBatteryPower(source.batteryPower_);
    CSituatieschemaObject::CopyFrom(source);
}

void Alarm::SetCableType(std::wstring_view cableType) {
    // The seven setters of this class differ only in the field they hand to RecordedAssign.
    // Assigning a field directly would bypass the undo recording.
    RecordedAssign(*this, cableType_, cableType);
}

void Alarm::SetSoundLevelOrExpiry(std::wstring_view soundLevelOrExpiry) {
    RecordedAssign(*this, soundLevelOrExpiry_, soundLevelOrExpiry);
}

void Alarm::SetAddress(std::wstring_view address) {
    RecordedAssign(*this, address_, address);
}

void Alarm::SetOption(std::wstring_view option) {
    // Stores the text and leaves the kind alone; a caller that wants kind and symbol to match
    // calls UpdateKindFromType afterwards, as ReadLine does.
    RecordedAssign(*this, option_, option);
}

void Alarm::SetInverterName(std::wstring_view inverterName) {
    RecordedAssign(*this, inverterName_, inverterName);
}

void Alarm::SetWireSection(std::wstring_view wireSection) {
    RecordedAssign(*this, wireSection_, wireSection);
}

void Alarm::SetBatteryPower(std::wstring_view batteryPower) {
    RecordedAssign(*this, batteryPower_, batteryPower);
}

// More than a getter: for five types it also writes option_ through SetOption, while the type text
// is only returned and left for the caller to store. The pairs mirror the kind table: 745 sets
// "Rook" and returns "Detector", which KindOf turns into 745 again. For the types without options
// option_ is left as it was, which KindOf ignores.
std::wstring Alarm::GetDefaultTypeName() {
    switch (kind_) {
    case 759:
        return L"Brandcentrale";
    case 745:
        SetOption(L"Rook");
        return L"Detector";
    case 760:
        return L"Herhalingsbord";
    case 756:
        return L"Alarmdrukknop";
    case 762:
        SetOption(L"Zonder Flikkerlicht");
        return L"Sirene";
    case 758:
        return L"Brandhaspel";
    case 757:
        return L"Blusapparaat";
    case 761:
        SetOption(L"Rechts");
        return L"Vluchtweg";
    case 747:
        return L"Batterij";
    case 754:
        return L"Noodknop";
    case 755:
        return L"Algemeen Alarm";
    case 783:
        return L"IO Module";
    case 751:
        return L"GSM Module";
    case 746:
        return L"Alarmcentrale";
    case 752:
        SetOption(L"Met Display");
        return L"Klavier";
    case 748:
        SetOption(L"Bullet");
        return L"Camera";
    case 749:
        SetOption(L"PIR Binnen");
        return L"Detector";
    // Kind 763 has no case of its own and gets its type text here.
    default:
        return L"Cameracentrale";
    }
}

void Alarm::UpdateKindFromType() {
    // Reads typeName_ and option_ as they stand, so both must be set before the call. Without a
    // result SetKindId is not called at all, and the element keeps its kind and symbol.
    if (const std::optional<std::int32_t> kind = KindOf(typeName_, option_)) {
        SetKindId(*kind, true, false);
    }
}

// The order of the fields is a contract with ReadLine, which takes them by position: a field
// added, dropped or moved here must be changed there in the same way. The kind is left out because
// it can be found again from type and option.
void Alarm::WriteLine(std::wstring& line) const {
    AppendLineNumber(line, start_.x);
    AppendLineNumber(line, start_.y);
    AppendLineNumber(line, end_.x);
    AppendLineNumber(line, end_.y);
    AppendLineNumber(line, colour_);
    AppendLineNumber(line, id_);
    // A list of pointers, so no text is copied. The alarm's own texts are named as members because
    // their getters return by value, and the address of such a temporary cannot be taken; the base
    // getters used here return references.
    for (const std::wstring* text :
         {&typeName_, &GetCircuitName(), &GetLabel(), &GetManufacturer(), &GetModel(), &cableType_,
          &soundLevelOrExpiry_, &address_, &option_, &inverterName_, &wireSection_, &batteryPower_, &GetJunctionPath(),
          &GetSwitchedBy(), &GetSerialNumber()}) {
        AppendLineText(line, *text);
    }
    line += L"\n";
}

void Alarm::ReadLine(std::wstring_view& line) {
    // The four numbers go into locals because C++ does not fix the order in which function
    // arguments are evaluated; with the calls inside SetPoints the second point could be read
    // before the first.
    const std::int32_t x1 = TakeLineNumber(line);
    const std::int32_t y1 = TakeLineNumber(line);
    const std::int32_t x2 = TakeLineNumber(line);
    const std::int32_t y2 = TakeLineNumber(line);
    SetPoints({x1, y1}, {x2, y2}, false, false);
    SetColour(TakeLineNumber(line));
    SetId(TakeLineId(line), false);

    SetTypeName(TakeLineField(line), false);
    SetCircuitName(TakeLineField(line), false);
    SetLabel(TakeLineField(line), false);
    SetManufacturer(TakeLineField(line), false);
    SetModel(TakeLineField(line), false);
    // From here to the battery power the alarm's own seven texts follow, in the order in which
    // WriteLine lists them.
    SetCableType(TakeLineField(line));
    SetSoundLevelOrExpiry(TakeLineField(line));
    SetAddress(TakeLineField(line));
    SetOption(TakeLineField(line));
    SetInverterName(TakeLineField(line));
    SetWireSection(TakeLineField(line));
    SetBatteryPower(TakeLineField(line));
    // The junction path stands before the switched-by list, whose setter
    // empties the path when the list is empty: an alarm on a circuit that no
    // switch serves would lose its junction boxes. It is set after the list.
    const std::wstring_view junctionPath = TakeLineField(line);
    SetSwitchedBy(TakeLineField(line), false);
    SetJunctionPath(junctionPath);
    SetSerialNumber(TakeLineField(line));
    // Needs the type, the first text of the line, and the option, the ninth, so it can only run
    // once both are stored.
    UpdateKindFromType();
}
