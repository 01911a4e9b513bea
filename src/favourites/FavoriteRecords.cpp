/*
 * Converts elements to favourite record lines and back. Each kind has a writer that hands its
 * attributes to Record in a fixed order, and a parser that draws them in the same order through a
 * FieldReader; position alone identifies a field, so a writer and its parser must change together.
 * The Read functions build a new element and run the parser on it. RecordName and ModuleRecordType
 * pick single fields without building an element.
 */
#include "favourites/FavoriteRecords.h"

#include <initializer_list>

namespace {

// Ends every field with ";", the last and the empty ones too, so {"a", "", "b"} gives "a;;b;" and
// positions hold. The fields are views: a temporary string from a getter lives until the full
// expression ends, by which time its text has been copied here.
std::wstring Record(std::initializer_list<std::wstring_view> fields) {
    std::wstring line;
    for (std::wstring_view field : fields) {
        line += field;
        line += L';';
    }
    return line;
}

// The fields of one record in turn, each in one buffer that is reused, since
// the setters take whole texts.
class FieldReader {
public:
    explicit FieldReader(std::wstring_view line) : rest_(line) {}
    // Returns a reference to the shared buffer, which the next call overwrites. Take one field per
    // statement, so that the order of the reads is fixed and each value is used before it is
    // replaced.
    const std::wstring& Next() {
        field_.assign(TakeRecordField(rest_));
        return field_;
    }
    std::wstring_view Rest() const { return rest_; }

private:
    std::wstring_view rest_;
    std::wstring field_;
};

} // namespace

// Writes 16 fields, with the auxiliary conductors last because older records stop before them.
// When both are empty the line still ends in two extra ";", which the parser reads as two empty
// fields.
std::wstring ProtectionFavoriteRecord(const CProtectObject& d) {
    return Record({d.GetTypeName(), d.GetPoles(), d.GetRatedCurrent(), d.GetCableType(), d.GetWireSection(),
                   d.GetCoreCount(), d.GetEarthCoreInSheath(), d.GetMountingMethod(), d.GetKaRating(),
                   d.GetTrippingCurve(), d.GetResidualCurrent(), d.GetCableClass(), d.GetReleaseMechanism(),
                   d.GetDeviceType(), d.GetAuxConductorCount(), d.GetAuxConductorSection()});
}

// The external contact carries the favourite's name and so comes first; ModuleRecordType relies on
// the type name being second.
std::wstring SelvFavoriteRecord(const SELVElement& m) {
    return Record({m.GetExternalContact(), m.GetTypeName(), m.GetManufacturer(), m.GetModel(), m.GetMaxCurrent(),
                   m.GetChannelList(), m.GetInputType(), m.GetBusType()});
}

std::wstring InverterFavoriteRecord(const Omvormer& i) {
    return Record({i.GetTypeName(), i.GetInverterType(), i.IsEarthed() ? L"true" : L"false", i.GetEarthingCableType(),
                   i.GetEarthingSection(), i.GetPeakPower(), i.GetManufacturer(), i.GetModel()});
}

std::wstring PvStringFavoriteRecord(const PvStringRecord& s) {
    return Record({s.label, s.panelPower, s.earthed, s.earthingCableType, s.earthingSection, s.manufacturer, s.model,
                   s.cableType, s.cableSection});
}

std::wstring BatteryFavoriteRecord(const Alarm& b) {
    return Record({b.GetTypeName(), b.GetBatteryPower(), b.GetManufacturer(), b.GetModel(), b.GetCableType(),
                   b.GetWireSection()});
}

void ParseProtectionFavorite(CProtectObject& device, std::wstring_view line) {
    FieldReader fields(line);
    device.SetTypeName(fields.Next(), false);
    device.SetPoles(fields.Next());
    device.SetRatedCurrent(fields.Next());
    device.SetCableType(fields.Next());
    device.SetWireSection(fields.Next());
    device.SetCoreCount(fields.Next());
    device.SetEarthCoreInSheath(fields.Next());
    device.SetMountingMethod(fields.Next());
    device.SetKaRating(fields.Next());
    device.SetTrippingCurve(fields.Next());
    device.SetResidualCurrent(fields.Next());
    device.SetCableClass(fields.Next());
    device.SetReleaseMechanism(fields.Next());
    device.SetDeviceType(fields.Next());
    // A record of 14 fields, from before the auxiliary conductors were kept,
    // has none.
    if (fields.Rest().empty()) {
        // Cleared explicitly, since a device that read a longer record before would otherwise keep
        // that record's conductors.
        device.SetAuxConductorCount(L"");
        device.SetAuxConductorSection(L"");
        return;
    }
    device.SetAuxConductorCount(fields.Next());
    device.SetAuxConductorSection(fields.Next());
}

void ParseSelvFavorite(SELVElement& module, std::wstring_view line) {
    FieldReader fields(line);
    module.SetExternalContact(fields.Next());
    module.SetTypeName(fields.Next(), false);
    module.SetManufacturer(fields.Next(), false);
    module.SetModel(fields.Next(), false);
    module.SetMaxCurrent(fields.Next(), false);
    module.SetChannelList(fields.Next(), false);
    module.SetInputType(fields.Next(), false);
    module.SetBusType(fields.Next());
}

// The favourite's name lands in the type name; ApplyPvFavorite replaces it after copying the
// inverter.
void ParseInverterFavorite(Omvormer& inverter, std::wstring_view line) {
    FieldReader fields(line);
    inverter.SetTypeName(fields.Next(), false);
    inverter.SetInverterType(fields.Next(), false);
    // The flag is tested on the rest of the line, not taken as a field: only a
    // lower-case "true" at its start is earthed.
    inverter.SetEarthed(fields.Rest().starts_with(L"true"));
    // Rest() only looks ahead, so the flag still has to be consumed; otherwise it would be read as
    // the earthing cable type and every later field would be one off.
    fields.Next();
    inverter.SetEarthingCableType(fields.Next());
    inverter.SetEarthingSection(fields.Next());
    inverter.SetPeakPower(fields.Next());
    inverter.SetManufacturer(fields.Next(), false);
    inverter.SetModel(fields.Next(), false);
}

void ParsePvStringFavorite(PvStringRecord& pvString, std::wstring_view line) {
    FieldReader fields(line);
    pvString.label = fields.Next();
    pvString.panelPower = fields.Next();
    // Kept as the record's own text, unlike the inverter's flag, which becomes a bool.
    pvString.earthed = fields.Next();
    pvString.earthingCableType = fields.Next();
    pvString.earthingSection = fields.Next();
    pvString.manufacturer = fields.Next();
    pvString.model = fields.Next();
    pvString.cableType = fields.Next();
    pvString.cableSection = fields.Next();
}

void ParseBatteryFavorite(Alarm& battery, std::wstring_view line) {
    FieldReader fields(line);
    battery.SetTypeName(fields.Next(), false);
    battery.SetBatteryPower(fields.Next());
    battery.SetManufacturer(fields.Next(), false);
    battery.SetModel(fields.Next(), false);
    battery.SetCableType(fields.Next());
    battery.SetWireSection(fields.Next());
}

CProtectObject ReadProtectionFavorite(std::wstring_view record, RecordSection section) {
    CProtectObject device;
    // The record does not hold the kind, so the section decides it: Diffs gives a residual-current
    // device, any other section a circuit breaker.
    device.SetKindId(section == RecordSection::Diffs ? CProtectObject::kResidualCurrentDevice
                                                     : CProtectObject::kCircuitBreaker,
                     false, false);
    // The width follows the poles; poles it does not know leave the width of
    // a new device.
    device.SetDesignWidth(1, false);
    // Comes after the default width, so that known poles can replace the 1; in the reverse order
    // the 1 would overwrite their width.
    ParseProtectionFavorite(device, record);
    return device;
}

SELVElement ReadSelvFavorite(std::wstring_view record) {
    SELVElement module;
    ParseSelvFavorite(module, record);
    return module;
}

Omvormer ReadInverterFavorite(std::wstring_view record) {
    Omvormer inverter;
    ParseInverterFavorite(inverter, record);
    return inverter;
}

PvStringRecord ReadPvStringFavorite(std::wstring_view record) {
    PvStringRecord pvString;
    ParsePvStringFavorite(pvString, record);
    return pvString;
}

Alarm ReadBatteryFavorite(std::wstring_view record) {
    Alarm battery;
    ParseBatteryFavorite(battery, record);
    return battery;
}

// The result is a view, not a copy, so the record's text must outlive it.
std::wstring_view RecordName(std::wstring_view record) {
    return TakeRecordField(record);
}

std::wstring_view ModuleRecordType(std::wstring_view record) {
    // Drops the name, so that the second call yields the type: "Hall;Dimmer;x;" gives "Dimmer".
    // The parameter is a by-value view, so the caller's own view is not advanced.
    TakeRecordField(record);
    return TakeRecordField(record);
}
