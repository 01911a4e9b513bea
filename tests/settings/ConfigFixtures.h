#pragma once

// Small config.cfg fixtures shared by the settings tests.

#include <filesystem>
#include <string>
#include <vector>

namespace config_fixtures {

// A file in the current layout whose favourite sections hold records of every
// kind (protection devices of 16 and of 14 fields, module, inverter, PV-string
// and battery records, texts with accents, a record with the euro sign and
// trailing spaces).
std::vector<std::wstring> CurrentLayoutLines();
// The bytes of a text file of these lines: Windows-1252, CRLF after each line.
std::string FileBytes(const std::vector<std::wstring>& lines);
// The lines of a file on disk.
std::vector<std::wstring> LinesOf(const std::filesystem::path& file);
// Writes config.cfg in the configuration folder of the current test home.
void WriteConfig(const std::vector<std::wstring>& lines);
std::filesystem::path ConfigPath();
// The lines from a section's title to the line before the next empty line.
std::vector<std::wstring> SectionOf(const std::vector<std::wstring>& lines, const std::wstring& title);

} // namespace config_fixtures
