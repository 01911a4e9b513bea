/*
 * Turns a module part's stored type name into its kind and diagram icon through one table, and
 * moves the part between memory, its text line and copies of itself. Reading and creating set the
 * type name first and derive the kind from it afterwards. Field changes go through setters built
 * on RecordedAssign; assignment reuses those setters with undo recording suspended. The channel
 * number and count are worked out from the shared channel list on demand, and the supply text
 * builds on that number when it has to ask the view.
 */
#include "model/SELVElement.h"

#include "common/LanguageStrings.h"
#include "common/SymbolResources.h"
#include "model/ElementGeneration.h"
#include "model/ElementJournal.h"
#include "model/ElementLine.h"
#include "model/ElementQueries.h"
#include "model/UndoManager.h"
#include "model/UndoRecording.h"
#include "platform/Text.h"

namespace {

// A module kind with its stored type name and the type bitmap the diagram draws.
struct ModuleKind {
    std::int32_t kind;
    // The name is compared exactly and is also what page files hold. A changed spelling here would
    // stop existing lines from finding their kind.
    const wchar_t* typeName;
    std::int32_t typeBitmap;
};

// In the order in which a type name is looked up.
constexpr ModuleKind kModuleKinds[] = {
    {645, L"Rolluikmodule", 677}, {649, L"Ventielsturing", 650},
    {672, L"Dimmermodule", 676},  {653, L"Relaismodule", 652},
    {656, L"Inputmodule", 680},   {659, L"DALIGateway", 661},
    {662, L"Gateway", 665},       {666, L"0-10V/1-10V Stuurmodule", 667},
    {669, L"Server/PC", 670},     {811, L"Algemeen Module", 812},
};

constexpr std::int32_t kInputModule = 656;
constexpr std::int32_t kDaliGateway = 659;

// The result points into the constant table, so it stays valid and nobody frees it; an unknown
// name gives nullptr, which callers must test.
const ModuleKind* KindOfTypeName(const std::wstring& typeName) {
    for (const ModuleKind& k : kModuleKinds) {
        if (typeName == k.typeName) {
            return &k;
        }
    }
    return nullptr;
}

const ModuleKind* KindOfId(std::int32_t kind) {
    for (const ModuleKind& k : kModuleKinds) {
        if (kind == k.kind) {
            return &k;
        }
    }
    return nullptr;
}

// The one input type whose supply is stored with the module.
bool StoresInputSupply(const std::wstring& inputType) {
    return inputType == L"230V";
}

} // namespace

SELVElement::SELVElement() {
    SetDesignWidth(4, false);
}

// The bases start out default-constructed; their state arrives through the assignment, which
// therefore runs on a complete object.
SELVElement::SELVElement(const SELVElement& source) : CBoxObject(), ConcreteSymbolCalls() {
    *this = source;
}

SELVElement& SELVElement::operator=(const SELVElement& source) {
    if (this == &source) {
        return *this;
    }
    // Lasts until the function returns, so none of the setters below records an undo copy of a
    // half-assigned module.
    const UndoRecordingSuspension suspension;
    SetBusType(source.busType_);
    SetInputType(source.inputType_, false);
    SetExtraSupplyCircuit(source.extraSupplyCircuit_, false);
    SetExternalContact(source.externalContact_);
    SetMaxCurrent(source.maxCurrent_, false);
    SetChannelList(source.channelList_, false);
    // The test reads this object's own input type, so SetInputType must already have run. For
    // "230V" GetSupplyText answers the stored supply directly, so copying never queries the view.
    SetInputSupply(StoresInputSupply(inputType_) ? source.GetSupplyText() : std::wstring());
    SetConnectedTo(source.connectedTo_, false);
    CopyBoxFrom(source);
    return *this;
}

SELVElement::~SELVElement() = default;

void SELVElement::LoadSymbolBitmap() {
    CBoxObject::LoadSymbolBitmap();
    const ModuleKind* k = KindOfTypeName(typeName_);
    // An unknown type name sets an empty icon, so that no icon of an earlier type stays behind.
    SetIconBitmap(k ? CDisplayedBitmap(LoadSymbolResource(k->typeBitmap)) : CDisplayedBitmap());
}

// --- element line ---------------------------------------------------------------

void SELVElement::WriteLine(std::wstring& line) const {
    for (std::int32_t number : {start_.x, start_.y, id_}) {
        AppendLineNumber(line, number);
    }
    // Other input types write an empty field instead of dropping it, which keeps the later fields
    // in place. It also keeps saving from querying the view for a derived supply. The text is a
    // named local because the loop below takes its address.
    const std::wstring supply = StoresInputSupply(inputType_) ? GetSupplyText() : std::wstring();
    // Three numbers, these sixteen texts and three more numbers make the 22 fields. ReadLine takes
    // them by position alone, so any change of order must be made in both.
    for (const std::wstring* text :
         {&channelList_, &typeName_, &GetCircuitName(), &GetLabel(), &GetManufacturer(), &GetModel(), &maxCurrent_,
          &busType_, &inputType_, &GetSwitchedBy(), &extraSupplyCircuit_, &externalContact_, &GetJunctionPath(),
          &supply, &connectedTo_, &designName_}) {
        AppendLineText(line, *text);
    }
    AppendLineNumber(line, GetDesignRow());
    AppendLineNumber(line, GetDesignColumn());
    AppendLineNumber(line, GetDesignWidth());
    line += L'\n';
}

void SELVElement::ReadLine(std::wstring_view& line) {
    const std::int32_t x = TakeLineNumber(line);
    const std::int32_t y = TakeLineNumber(line);
    // Only the start point is stored in a line; the end is set to (-1, -1).
    SetPoints({x, y}, {-1, -1}, false, false);
    SetId(TakeLineId(line), false);

    SetChannelList(TakeLineText(line), false);
    SetTypeName(TakeLineField(line), false);
    SetCircuitName(TakeLineField(line), false);
    SetLabel(TakeLineField(line), false);
    SetManufacturer(TakeLineField(line), false);
    SetModel(TakeLineField(line), false);
    SetMaxCurrent(TakeLineText(line), false);
    SetBusType(TakeLineText(line));
    SetInputType(TakeLineText(line), false);
    SetSwitchedBy(TakeLineField(line), false);
    SetExtraSupplyCircuit(TakeLineText(line), false);
    SetExternalContact(TakeLineText(line));
    SetJunctionPath(TakeLineField(line));
    SetInputSupply(TakeLineText(line));
    SetConnectedTo(TakeLineText(line), false);
    SetDesignName(TakeLineField(line), false);
    SetDesignRow(TakeLineNumber(line), false);
    SetDesignColumn(TakeLineNumber(line), false);
    SetDesignWidth(TakeLineNumber(line), false);

    // Comes last so that the symbol is built once, from all the fields read. A type name outside
    // the table leaves the kind as it was and starts no rebuild.
    UpdateKindFromTypeName(true);
}

// --- setters --------------------------------------------------------------------

void SELVElement::SetBusType(const std::wstring& value) {
    RecordedAssign(*this, busType_, value);
}

void SELVElement::SetInputType(const std::wstring& value, bool notify) {
    // Compared before the assignment, since afterwards the old value is gone. Setting the same
    // type again leaves the link generation alone, while a real change advances it even when
    // notify is false or recording is suspended.
    if (inputType_ != value) {
        AdvanceLinkGeneration();
        NoteElement(ElementEvent::Linked, this);
    }
    RecordedAssign(*this, inputType_, value);
    if (notify) {
        // Sent after the value is stored, so that whoever reacts to it reads the new input type.
        SendElementChanged();
    }
}

void SELVElement::SetExternalContact(const std::wstring& value) {
    RecordedAssign(*this, externalContact_, value);
}

void SELVElement::SetMaxCurrent(const std::wstring& value, bool notify) {
    RecordedAssign(*this, maxCurrent_, value);
    if (notify) {
        SendElementChanged();
    }
}

void SELVElement::SetChannelList(const std::wstring& value, bool notify) {
    RecordedAssign(*this, channelList_, value);
    if (notify) {
        SendElementChanged();
    }
}

void SELVElement::SetInputSupply(const std::wstring& value) {
    RecordedAssign(*this, inputSupply_, value);
}

void SELVElement::SetExtraSupplyCircuit(const std::wstring& value, bool notify) {
    RecordedAssign(*this, extraSupplyCircuit_, value);
    if (notify) {
        SendElementChanged();
    }
}

void SELVElement::SetConnectedTo(const std::wstring& value, bool notify) {
    RecordedAssign(*this, connectedTo_, value);
    if (notify) {
        SendElementChanged();
    }
}

// --- channels and supply --------------------------------------------------------

std::int32_t SELVElement::GetChannelCount() const {
    // Each token ends in "_", so "12_13_14_" gives 3 and an empty list gives 0.
    return platform::Count(channelList_, L'_');
}

std::wstring SELVElement::GetChannelNumber() const {
    const std::wstring token = GetIdPrefix();
    if (platform::StartsWith(channelList_, token)) {
        return L"1";
    }
    const std::int32_t at = platform::Find(channelList_, L"_" + token);
    if (at < 0) {
        return L"1";
    }
    // For "13_" in "12_13_14_" the match "_13_" is at index 2. The first three characters, "12_",
    // hold one "_", and adding 1 gives channel 2. Cutting at the index itself would lose that
    // separator and answer 1.
    return platform::Format(L"%ld", platform::Count(platform::Left(channelList_, at + 1), L'_') + 1);
}

bool SELVElement::HasChannelToken(const std::wstring& token) const {
    // The token must carry its closing "_": "1_" is not found in "12_13_", but a bare "1" would
    // match the start of "12_".
    return platform::StartsWith(channelList_, token) || platform::Find(channelList_, L"_" + token) >= 0;
}

std::wstring SELVElement::GetSupplyText() const {
    if (inputType_.empty() || inputType_ == kVoltageFree) {
        return {};
    }
    // "-230V" is the single-line diagram's mark of a 230 V input; it names the same supply.
    if (inputType_ == L"230V" || inputType_ == L"-230V") {
        return inputSupply_;
    }
    // The view receives the channel's name, such as "S1:4 : 2", in the same variable that is
    // returned, so its answer takes the place of the name. This makes the call more than a plain
    // getter for input types other than those handled above.
    std::wstring channel = GetCircuitName() + L" : " + GetChannelNumber();
    model_detail::View().OnQueryModuleSupplyName(channel);
    return channel;
}

void SELVElement::UpdateKindFromTypeName(bool rebuild) {
    if (const ModuleKind* k = KindOfTypeName(typeName_)) {
        SetKindId(k->kind, rebuild, false);
    }
}

void SELVElement::InitModule(std::int32_t kind, const std::wstring& designation, const platform::Rect& pageArea,
                             platform::Point point, std::int32_t pageIndex, const SELVElement* favorite) {
    if (const ModuleKind* k = KindOfId(kind)) {
        SetTypeName(k->typeName, false);
        // These are only starting values. A favourite copied in below replaces the input type and
        // the bus type with its own.
        if (kind == kInputModule) {
            SetInputType(kVoltageFree, false);
        } else if (kind == kDaliGateway) {
            SetBusType(L"DALI");
        }
    }
    if (favorite != nullptr) {
        *this = *favorite;
    }
    // Page and designation follow the favourite, so that the new module ends up with the caller's
    // values and not with those of the module it was copied from.
    SetPageIndex(pageIndex);
    SetCircuitName(designation, false);
    // The kind is derived again from the type name as it stands after the copy. No rebuild is
    // asked for here; placing the module comes next.
    UpdateKindFromTypeName(false);
    PlaceInArea(pageArea, point);
}

std::wstring SELVElement::ModuleTypeName(std::int32_t kind) {
    const ModuleKind* k = KindOfId(kind);
    return k ? std::wstring(k->typeName) : std::wstring();
}

void ListSELVModuleKinds(std::vector<std::int32_t>& kinds, std::vector<std::wstring>& names,
                         std::vector<std::int32_t>& bitmapIds) {
    struct LegendRow {
        std::int32_t kind;
        std::int32_t name;
        std::int32_t bitmap;
    };
    // Five of the ten kinds appear in the legend, with bitmaps other than the type bitmaps of the
    // table above.
    constexpr LegendRow kLegend[] = {
        {653, 5249, 675}, {672, 5246, 797}, {666, 5261, 679}, {645, 5240, 673}, {649, 5243, 674},
    };
    for (const LegendRow& row : kLegend) {
        // The rows are appended without clearing, and one index describes one module across the
        // three lists. They must be equally long on entry for that to hold.
        kinds.push_back(row.kind);
        names.push_back(LoadLanguageString(row.name));
        bitmapIds.push_back(row.bitmap);
    }
}
