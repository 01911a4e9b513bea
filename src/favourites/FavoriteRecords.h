#pragma once

// The record lines of the favourite sections of config.cfg: one line per
// favourite, each field the text of one attribute followed by ";", with no
// quoting or escaping. The favourite's name is always the first field. The
// settings keep the records as lines (settings/ConfigFile.h); the writers and
// parsers here turn them into elements and back, and a line the parsers read
// writes back as RecordAsWritten spells it.
//
//   protection device  name; poles; rated current; cable type; wire section;
//                      cores; earth core in sheath; mounting; kA rating;
//                      curve; residual current; cable class; release;
//                      device type; auxiliary conductors; their section;
//   module             name (external contact); module type; manufacturer;
//                      model; maximum current; channel list; input type; bus;
//   inverter           name; inverter type; "true"/"false" (earthed);
//                      earthing cable; earthing section; peak power;
//                      manufacturer; model;
//   PV string          label; panel power; earthed; earthing cable;
//                      earthing section; manufacturer; model; cable type;
//                      cable section;
//   battery            name; power; manufacturer; model; cable type; section;
//
// What a record does not hold (a PV string's distance and panel count, an
// inverter's strings, a device's kind) is not written.

#include "model/Alarm.h"
#include "model/CProtectObject.h"
#include "model/Omvormer.h"
#include "model/PvStringRecord.h"
#include "model/SELVElement.h"
#include "settings/ConfigFile.h"

#include <string>
#include <string_view>

std::wstring ProtectionFavoriteRecord(const CProtectObject& device);
std::wstring SelvFavoriteRecord(const SELVElement& module);
std::wstring InverterFavoriteRecord(const Omvormer& inverter);
std::wstring PvStringFavoriteRecord(const PvStringRecord& pvString);
std::wstring BatteryFavoriteRecord(const Alarm& battery);

// The record parsers: each sets every field its record holds, empty ones
// included, so an element that read another record before reads a line as a
// new one does. A device of 14 fields has no auxiliary conductors; an
// inverter is earthed when the line from its third field on starts with
// "true"; a PV string's distance and panel count are left as they are.
void ParseProtectionFavorite(CProtectObject& device, std::wstring_view line);
void ParseSelvFavorite(SELVElement& module, std::wstring_view line);
void ParseInverterFavorite(Omvormer& inverter, std::wstring_view line);
void ParsePvStringFavorite(PvStringRecord& pvString, std::wstring_view line);
void ParseBatteryFavorite(Alarm& battery, std::wstring_view line);

// A record as the favourite it stands for, a new element: a protection device
// of its section's kind (430 the residual-current devices, 432 the circuit
// breakers) and, when its poles give none, the width of a new device.
CProtectObject ReadProtectionFavorite(std::wstring_view record, RecordSection section);
SELVElement ReadSelvFavorite(std::wstring_view record);
Omvormer ReadInverterFavorite(std::wstring_view record);
PvStringRecord ReadPvStringFavorite(std::wstring_view record);
Alarm ReadBatteryFavorite(std::wstring_view record);

// A record's name, its first field; and a module record's type name, its second.
std::wstring_view RecordName(std::wstring_view record);
std::wstring_view ModuleRecordType(std::wstring_view record);
