#pragma once

// The layout of config.cfg: fifteen key lines ("key:", six spaces, the value),
// two empty lines, then seven favourite sections, each a title, a line of
// equal signs as long as the title and one record per line, the sections
// parted by two empty lines. These functions turn the file's lines into the
// settings and back; they do no file access of their own, so Config can read
// the file once under its lock and decide everything from those lines.
//
// A record is a row of text fields, each followed by ";", with no quoting or
// escaping. The settings keep each favourite section as its record lines and
// know only how many fields a record of the section has; what the fields mean
// is the favourites' business (favourites/FavoriteRecords.h).

#include "platform/TextFile.h"
#include "settings/OwnerDataRecord.h"

#include <array>
#include <cstdint>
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

// One field from the front of the rest of a record line: the text before the
// first ";", the rest then starting after it. When the rest holds no ";" the
// field is empty and the rest stays as it is, so a last field without its ";"
// is not taken and every field after a missing ";" reads as empty.
std::wstring_view TakeRecordField(std::wstring_view& rest);
// The fields of a record of the section: 16 for a protection device, 8 for a
// module and for an inverter, 9 for a PV string, 6 for a battery.
std::size_t RecordFieldCount(RecordSection section);
// A record line as this version writes it: the section's fields taken in
// turn (TakeRecordField), each followed by ";", and nothing after the last.
// An inverter's third field, its earthing, is "true" when the line from that
// field on starts with "true", and "false" otherwise.
std::wstring RecordAsWritten(RecordSection section, std::wstring_view line);

// Everything config.cfg holds. Each favourite is one record line, in the
// order of its section: a line read from the file as RecordAsWritten gives
// it, a line the favourites store as they wrote it. The first field holds the
// favourite's name.
struct ConfigFileContents {
    OwnerDataRecord ownerData;
    std::vector<std::wstring> diffFavorites; // residual-current devices
    std::vector<std::wstring> autFavorites;  // circuit breakers, fuses and surge protectors
    std::wstring favoriteTexts;
    std::vector<std::wstring> selvFavorites; // of every module type
    std::vector<std::wstring> inverterFavorites;
    std::vector<std::wstring> pvStringFavorites;
    std::vector<std::wstring> batteryFavorites;
};

// The record lines of one section.
std::vector<std::wstring>& RecordsOf(ConfigFileContents& contents, RecordSection section);
const std::vector<std::wstring>& RecordsOf(const ConfigFileContents& contents, RecordSection section);

// Two sets of settings are the same when they would write the same file: the
// key values, the texts and every record, in order.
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
// sections are passed over. Each record is kept as RecordAsWritten gives it.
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
