#pragma once

// Small config.cfg fixtures shared by the settings tests.

#include "settings/ConfigFile.h"

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

// Settings print as the lines they would write, so a failed comparison shows them.
void PrintTo(const ConfigFileContents& contents, std::ostream* out);

namespace config_fixtures {

// A file in the current layout whose favourite sections hold records of every
// kind (protection devices of 16 and of 14 fields, module, inverter, PV-string
// and battery records, texts with accents, a record with the euro sign and
// trailing spaces).
std::vector<std::wstring> CurrentLayoutLines();
// The same file as this version writes it whole: every record with all its
// fields and nothing after the last.
std::vector<std::wstring> CurrentLayoutLinesAsWritten();
// Appends the favourite of one record line to its section's list, as the
// reader takes it in; and empties a section's list.
void AddRecord(ConfigFileContents& contents, RecordSection section, const std::wstring& line);
void ClearRecords(ConfigFileContents& contents, RecordSection section);
// The bytes of a text file of these lines: Windows-1252, CRLF after each line.
std::string FileBytes(const std::vector<std::wstring>& lines);
// The lines of a file on disk.
std::vector<std::wstring> LinesOf(const std::filesystem::path& file);
// Writes config.cfg in the configuration folder of the current test home.
void WriteConfig(const std::vector<std::wstring>& lines);
std::filesystem::path ConfigPath();
// The lines from a section's title to the line before the next empty line.
std::vector<std::wstring> SectionOf(const std::vector<std::wstring>& lines, const std::wstring& title);

// Creates a file (an empty one when it is missing): a flag between processes.
void Touch(const std::filesystem::path& file);
// Waits until a file exists; false after a generous guard time.
bool WaitFor(const std::filesystem::path& file);

// The configuration's messages exactly as the user sees them.
namespace expected {
extern const std::wstring kFileInUseNL;
extern const std::wstring kFileInUseFR;
extern const std::wstring kFileInUseEN;
extern const std::wstring kFileInUseAll;
extern const std::wstring kReadFailedNL;
extern const std::wstring kReadFailedFR;
extern const std::wstring kReadFailedEN;
extern const std::wstring kWriteFailedNL;
extern const std::wstring kWriteFailedFR;
extern const std::wstring kWriteFailedEN;
extern const std::wstring kStartupReadFailed;
extern const std::wstring kUpgradeFailed;
} // namespace expected

} // namespace config_fixtures
