#pragma once

// The record lines of the favourite sections of config.cfg: one line per
// favourite, each field the text of one attribute followed by ";", with no
// quoting or escaping. The favourite's name is always the first field. The
// lines written here are read back by the parsers of Config.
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

#include <string>
#include <string_view>

class Alarm;
class CProtectObject;
class Omvormer;
class SELVElement;
struct PvStringRecord;

std::wstring ProtectionFavoriteRecord(const CProtectObject& device);
std::wstring SelvFavoriteRecord(const SELVElement& module);
std::wstring InverterFavoriteRecord(const Omvormer& inverter);
std::wstring PvStringFavoriteRecord(const PvStringRecord& pvString);
std::wstring BatteryFavoriteRecord(const Alarm& battery);

// One field from the front of the rest of a record line: the text before the
// first ";", the rest then starting after it. When the rest holds no ";" the
// field is empty and the rest stays as it is, so a last field without its ";"
// is not taken and every field after a missing ";" reads as empty.
std::wstring_view TakeRecordField(std::wstring_view& rest);
