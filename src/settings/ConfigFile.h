#pragma once

// The layout of config.cfg: fifteen key lines ("key:", six spaces, the value),
// two empty lines, then seven favourite sections, each a title, a line of
// equal signs as long as the title and one record per line, the sections
// parted by two empty lines. These functions turn the file's lines into the
// settings and back; they do no file access of their own, so Config can read
// the file once under its lock and decide everything from those lines.

#include "model/Alarm.h"
#include "model/CProtectObject.h"
#include "model/Omvormer.h"
#include "model/PvStringRecord.h"
#include "model/SELVElement.h"
#include "platform/TextFile.h"
#include "settings/OwnerDataRecord.h"

#include <array>
#include <cstdint>
#include <list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The six sections that hold one favourite record per line. The favourite
// texts, one line of texts each followed by ";", are kept apart.
enum class RecordSection : std::int32_t { Diffs, Auts, Selvs, Omvormers, Strings, Batteries };
constexpr std::size_t kRecordSectionCount = 6;

// "Favorite Diffs", "Favorite Auts", "Favorite SELVs", "Favorite Omvormers",
// "Favorite Strings", "Favorite Batteries".
std::wstring_view SectionTitle(RecordSection section);
constexpr std::wstring_view kFavoriteTextsTitle = L"Favorite Texts";

// Everything config.cfg holds. Each favourite is a whole element of its class
// (a PV string a whole record), in the order of its section; only the
// attributes its record holds mean anything, and one of them holds its name:
// the type name of devices, inverters and batteries, the external contact of
// modules (whose type name is the module type), the label of PV strings.
struct ConfigFileContents {
    OwnerDataRecord ownerData;
    std::list<CProtectObject> diffFavorites; // residual-current devices, kind 430
    std::list<CProtectObject> autFavorites;  // circuit breakers, kind 432
    std::wstring favoriteTexts;
    std::list<SELVElement> selvFavorites; // of every module type
    std::list<Omvormer> inverterFavorites;
    std::list<PvStringRecord> pvStringFavorites;
    std::list<Alarm> batteryFavorites;
};

// Two sets of settings are the same when they would write the same file: the
// key values, the texts and every record field, in order.
bool operator==(const ConfigFileContents& a, const ConfigFileContents& b);

// The record lines of one section, as they are written.
std::vector<std::wstring> RecordLines(const ConfigFileContents& contents, RecordSection section);

// The parts of the file one operation may change: a key line each, and a
// section each. A save writes these from memory and keeps every other part as
// the file holds it at that moment, so changes that other instances made to
// other parts in the meantime survive.
enum class ConfigPart : std::uint32_t {
    None = 0,
    Name = 1u << 0,
    VatNumber = 1u << 1,
    Street = 1u << 2,
    Number = 1u << 3,
    City = 1u << 4,
    Postcode = 1u << 5,
    AutoSave = 1u << 6,
    Language = 1u << 7,
    UpdateMail = 1u << 8,
    SendMails = 1u << 9,
    AddCoverPage = 1u << 10,
    AddLegend = 1u << 11,
    AddOntwerp = 1u << 12,
    CollapseSwitches = 1u << 13,
    DiffFavorites = 1u << 14,
    AutFavorites = 1u << 15,
    FavoriteTexts = 1u << 16,
    SelvFavorites = 1u << 17,
    InverterFavorites = 1u << 18,
    PvStringFavorites = 1u << 19,
    BatteryFavorites = 1u << 20,
    // The company data that the installer data dialog edits.
    CompanyData = Name | VatNumber | Street | Number | City | Postcode | UpdateMail | SendMails,
    All = (1u << 21) - 1,
};

constexpr ConfigPart operator|(ConfigPart a, ConfigPart b) {
    return static_cast<ConfigPart>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr bool Contains(ConfigPart set, ConfigPart part) {
    return (static_cast<std::uint32_t>(set) & static_cast<std::uint32_t>(part)) == static_cast<std::uint32_t>(part);
}

// A key line's value, taken by position: the text after the line's first ':'
// and the six characters behind it, whatever those are. A line without ':'
// loses its first six characters; a line too short gives an empty value.
std::wstring KeyLineValue(std::wstring_view line);
// A flag line is true when it holds "True" anywhere.
bool KeyLineFlag(std::wstring_view line);
// "key:" + six spaces + value; a line break in the value becomes a space.
std::wstring KeyLine(std::wstring_view key, std::wstring_view value);

// Reads the settings from the lines of the file: the first fourteen lines by
// position whatever their keys, then the sections in any order. A missing
// section leaves its list empty; a section that occurs twice adds its records
// to the first one's (the favourite texts: replaces them). Lines outside the
// sections are passed over. Each record is parsed into one object that its
// section reuses (Config::ParseProtectionFavorite and the other parsers), and
// a copy of it is added to the list.
ConfigFileContents ReadConfigLines(const platform::TextLines& lines);
// The lines of the file in the current layout, without line ends. A line
// break inside a value, the texts or a record becomes a space.
std::vector<std::wstring> ConfigLines(const ConfigFileContents& contents);
// Copies the given parts from one set of settings into another.
void CopyParts(const ConfigFileContents& from, ConfigFileContents& to, ConfigPart parts);
// The file's lines with only the given parts set to those of `contents`: a
// value line is rewritten only when its value changes, an owned section's
// content is replaced where it stands when its values change (records that
// read as the values to be written keep their own spelling: a device of 14
// fields, text after a last field), and every other line (notes, keys and
// sections this version does not know, the file's own spacing) stays as it
// is. Nothing when the file gives an owned part no one place (fewer than the
// fourteen value lines, a section missing, without its equal signs or twice);
// the caller then writes the file whole.
std::optional<std::vector<std::wstring>> ReplaceParts(const platform::TextLines& lines,
                                                      const ConfigFileContents& contents, ConfigPart parts);

// The layout checks of start-up. Current key lines: among the lines before the
// first empty line, each of the keys from "Taal:" to "Defaults Reset:" occurs
// and "Quorvantelix Locatie:" (a key of an older layout) does not.
bool HasCurrentKeyLines(const platform::TextLines& lines);
bool HasFavoriteTextsSection(const platform::TextLines& lines);
bool HasFavoriteSelvsSection(const platform::TextLines& lines);
// The key lines of an older layout: the first seven as today, then optional
// keys, each taken only when its line comes in its turn. A missing language is
// "NL"; missing "Send Mails:" follows whether an update address is given; the
// three print options default to on, collapse switches to off.
OwnerDataRecord ReadOldKeyLines(const platform::TextLines& lines);
