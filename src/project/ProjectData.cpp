#include "project/ProjectData.h"

#include "common/MainWindow.h"
#include "common/ProgramVersion.h"
#include "common/SymbolPictures.h"

#include "platform/Text.h"
#include "platform/TextFile.h"
#include "project/InstallationData.h"
#include "project/ProjectPaths.h"
#include "project/UserNotices.h"

#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

namespace {

constexpr wchar_t kFileName[] = L"ProjectData.log";
constexpr wchar_t kContext[] = L"ProjectData";

constexpr wchar_t kFontKey[] = L"Font: ";
constexpr wchar_t kNamesKey[] = L"Namen Met Nummers: ";
constexpr wchar_t kFormatKey[] = L"Formaat: ";
constexpr wchar_t kPrintOrderKey[] = L"Print Order: ";
constexpr wchar_t kDoNotPrintKey[] = L"Do Not Print List: ";
constexpr wchar_t kVersionKey[] = L"Data Versie: ";
constexpr wchar_t kScaleKey[] = L"Eendraad Schaal: ";
constexpr wchar_t kShortCircuitKey[] = L"Kortsluitstroom In A: ";

// The file-error rows of the message catalogue.
constexpr std::int32_t kOpenError = 2;
constexpr std::int32_t kReadError = 3;
constexpr std::int32_t kWriteError = 4;

// The process-wide cache, each value at its "not read" marker until read.
struct Globals {
    std::int32_t fontSize = -1;
    std::int32_t namesWithNumbers = -1;
    std::int32_t shortCircuit = -1;
    std::int32_t format = 0;
    std::int32_t dataVersion = 0;
    std::int32_t eendraadScale = 0;
    std::wstring printOrder;
    std::wstring doNotPrintList;
    std::int32_t elementId = 0;
};

Globals& Cache() {
    static Globals globals;
    return globals;
}

void FileErrorMessage(std::int32_t number) {
    ShowNotice(kContext, number, true, L"");
}

// A read error names the file, in its box and in the error log.
void ReadErrorMessage(platform::FileError error) {
    if (error == platform::FileError::Open) {
        FileErrorMessage(kOpenError);
    } else {
        ShowNotice(kContext, kReadError, true, kFileName);
    }
}

std::optional<platform::Path> SettingsFileOf(const std::wstring& projectName) {
    auto folder = ProjectFolderOf(projectName);
    if (!folder) {
        return std::nullopt;
    }
    return *folder / kFileName;
}

enum class Lines { Read, Missing, Failed };

// The lines of the file; a file that does not exist has none. An existing name
// that cannot be read, or that holds no text (a NUL, UTF-16, a link or no
// regular file), gives its file error: such a file is never taken for one
// without settings.
Lines ReadSettingsLines(const platform::Path& file, platform::TextLines& lines, platform::FileError& error) {
    lines = platform::TextLines();
    std::error_code ec;
    if (std::filesystem::symlink_status(file, ec).type() == std::filesystem::file_type::not_found) {
        return Lines::Missing;
    }
    auto read = platform::ReadStoredLines(file, &error);
    if (!read) {
        return Lines::Failed;
    }
    lines = std::move(*read);
    return Lines::Read;
}

// The value text of the first line that holds the key, or nothing; a failure
// to open or read the file is shown.
std::optional<std::wstring> ReadValue(const platform::Path& file, std::wstring_view key, bool& failed) {
    failed = false;
    platform::TextLines lines;
    platform::FileError error = platform::FileError::None;
    if (ReadSettingsLines(file, lines, error) == Lines::Failed) {
        ReadErrorMessage(error);
        failed = true;
        return std::nullopt;
    }
    for (const auto& line : lines) {
        if (platform::Find(line, key) >= 0) {
            return platform::Mid(line, static_cast<std::int32_t>(key.size()));
        }
    }
    return std::nullopt;
}

// Puts the line in place of the first line that holds the key, keeping every
// other line in order, or appends it when no line holds the key, in the
// settings file of a project folder. False when the file could not be read or
// written; the file error is shown when `report` is set.
bool WriteValue(const platform::Path& projectFolder, std::wstring_view key, const std::wstring& newLine, bool report) {
    const platform::Path file = projectFolder / kFileName;
    platform::TextLines read;
    platform::FileError error = platform::FileError::None;
    if (ReadSettingsLines(file, read, error) == Lines::Failed) {
        if (report) {
            FileErrorMessage(error == platform::FileError::Open ? kOpenError : kWriteError);
        }
        return false;
    }
    // Every line is written back, so each is a string of its own here.
    std::vector<std::wstring> lines = read.Strings();
    bool replaced = false;
    for (auto& line : lines) {
        if (platform::Find(line, key) >= 0) {
            line = newLine;
            replaced = true;
            break;
        }
    }
    if (!replaced) {
        lines.push_back(newLine);
    }
    if (!platform::WriteLines(file, lines, &error)) {
        if (report) {
            FileErrorMessage(kWriteError);
        }
        return false;
    }
    return true;
}

// The same in the open project's settings file; nothing while no project is open.
void WriteValue(std::wstring_view key, const std::wstring& newLine) {
    if (auto folder = ProjectFolderOf(GetCurrentProjectName())) {
        WriteValue(*folder, key, newLine, true);
    }
}

// Reads an integer setting of the open project into the cache when the cache
// holds its marker. `missingValue` is cached when the file has no such line
// (nothing is cached when it stays the marker).
std::int32_t ReadIntSetting(std::int32_t& cached, std::int32_t marker, std::wstring_view key,
                            std::int32_t missingValue) {
    if (cached != marker) {
        return cached;
    }
    auto file = SettingsFileOf(GetCurrentProjectName());
    if (!file) {
        return missingValue;
    }
    bool failed = false;
    auto value = ReadValue(*file, key, failed);
    if (failed) {
        return missingValue;
    }
    cached = value ? platform::Atol(*value) : missingValue;
    return cached;
}

std::wstring ReadTextSetting(std::wstring& cached, std::wstring_view key) {
    // An empty list is its own marker, so it is looked up again on every call.
    if (!cached.empty()) {
        return cached;
    }
    auto file = SettingsFileOf(GetCurrentProjectName());
    if (!file) {
        return cached;
    }
    bool failed = false;
    if (auto value = ReadValue(*file, key, failed)) {
        cached = *value;
    }
    return cached;
}

std::wstring IntLine(std::wstring_view key, std::int32_t value) {
    return std::wstring(key) + platform::ToText(value);
}

} // namespace

ProjectData::~ProjectData() = default;

bool ProjectData::CreateDefaultFile(const platform::Path& projectFolder, const std::wstring& versionText) {
    std::wstring version = versionText.empty() ? platform::Right(GetProgramVersion(), 3) : versionText;
    std::vector<std::wstring> lines = {
        L"Font: 15",
        L"Namen Met Nummers: 0",
        L"Formaat: 70",
        L"Print Order: ",
        L"Do Not Print List: ",
        std::wstring(kVersionKey) + version,
        L"Eendraad Schaal: 100",
        L"Kortsluitstroom In A: 0",
    };
    if (!platform::WriteLines(projectFolder / kFileName, lines)) {
        FileErrorMessage(kOpenError);
        return false;
    }
    auto& cache = Cache();
    cache.fontSize = 15;
    cache.namesWithNumbers = 0;
    cache.format = 70;
    SetSharedSymbolSize(cache.format);
    cache.dataVersion = platform::Atol(version);
    cache.eendraadScale = 100;
    cache.shortCircuit = 0;
    return true;
}

std::int32_t ProjectData::GetDataVersion(const std::wstring& projectName) {
    auto& cache = Cache();
    if (projectName.empty()) {
        return ReadIntSetting(cache.dataVersion, 0, kVersionKey, 0);
    }
    return ReadDataVersion(projectName).value_or(cache.dataVersion);
}

std::optional<std::int32_t> ProjectData::ReadDataVersion(const std::wstring& projectName) {
    // A named project is always read afresh, open or not.
    auto& cache = Cache();
    cache.dataVersion = 0;
    auto file = SettingsFileOf(projectName);
    if (!file) {
        return 0;
    }
    bool failed = false;
    if (auto value = ReadValue(*file, kVersionKey, failed)) {
        cache.dataVersion = platform::Atol(*value);
    }
    if (failed) {
        return std::nullopt;
    }
    return cache.dataVersion;
}

void ProjectData::SetDataVersion(std::int32_t version) {
    Cache().dataVersion = version;
    WriteValue(kVersionKey, IntLine(kVersionKey, version));
}

bool ProjectData::SetDataVersion(std::int32_t version, const platform::Path& projectFolder) {
    return WriteValue(projectFolder, kVersionKey, IntLine(kVersionKey, version), false);
}

std::int32_t ProjectData::GetFontSize() {
    auto& cache = Cache();
    if (cache.fontSize == -1) {
        cache.fontSize = 15;
        auto file = SettingsFileOf(GetCurrentProjectName());
        if (!file) {
            return 15;
        }
        bool failed = false;
        if (auto value = ReadValue(*file, kFontKey, failed)) {
            cache.fontSize = platform::Atol(*value);
        }
    }
    return cache.fontSize;
}

void ProjectData::SetFontSize(std::int32_t size) {
    Cache().fontSize = size;
    WriteValue(kFontKey, IntLine(kFontKey, size));
}

namespace {

// The symbol size a "Formaat:" value stands for: a whole number within the
// range the Formaat command offers, or else (letters, a size of 0, no value)
// the default, so that no page is drawn or saved at a size nobody chose.
std::int32_t FormatOf(const std::optional<std::wstring>& value) {
    if (!value) {
        return ProjectData::kDefaultFormat;
    }
    const std::wstring number = platform::Trim(*value, L" \t");
    if (number.empty() || number.size() > 3 || !platform::IsAllDigits(number)) {
        return ProjectData::kDefaultFormat;
    }
    const std::int32_t format = platform::Atol(number);
    return format >= ProjectData::kFormatMinimum && format <= ProjectData::kFormatMaximum ? format
                                                                                          : ProjectData::kDefaultFormat;
}

} // namespace

std::int32_t ProjectData::GetFormat() {
    auto& cache = Cache();
    if (cache.format != 0) {
        return cache.format;
    }
    auto file = SettingsFileOf(GetCurrentProjectName());
    if (!file) {
        return kDefaultFormat;
    }
    bool failed = false;
    const std::optional<std::wstring> value = ReadValue(*file, kFormatKey, failed);
    if (failed) {
        return kDefaultFormat;
    }
    cache.format = FormatOf(value);
    // The project's symbol size is known from here on: the shared pictures follow it.
    SetSharedSymbolSize(cache.format);
    return cache.format;
}

void ProjectData::SetFormat(std::int32_t format) {
    Cache().format = format;
    SetSharedSymbolSize(format);
    WriteValue(kFormatKey, IntLine(kFormatKey, format));
}

std::int32_t ProjectData::GetEendraadScale() {
    return ReadIntSetting(Cache().eendraadScale, 0, kScaleKey, 0);
}

void ProjectData::SetEendraadScale(std::int32_t scale) {
    Cache().eendraadScale = scale;
    WriteValue(kScaleKey, IntLine(kScaleKey, scale));
}

std::wstring ProjectData::GetPrintOrder() {
    return ReadTextSetting(Cache().printOrder, kPrintOrderKey);
}

void ProjectData::SetPrintOrder(const std::wstring& order) {
    Cache().printOrder = order;
    WriteValue(kPrintOrderKey, kPrintOrderKey + order);
}

std::wstring ProjectData::GetDoNotPrintList() {
    return ReadTextSetting(Cache().doNotPrintList, kDoNotPrintKey);
}

void ProjectData::SetDoNotPrintList(const std::wstring& list) {
    Cache().doNotPrintList = list;
    WriteValue(kDoNotPrintKey, kDoNotPrintKey + list);
}

bool ProjectData::GetNamesWithNumbers() {
    // A file without the line counts as 0, and that is cached.
    return ReadIntSetting(Cache().namesWithNumbers, -1, kNamesKey, 0) != 0;
}

void ProjectData::ToggleNamesWithNumbers() {
    // The stored flag is read first: a value not read yet is no 0 to invert.
    GetNamesWithNumbers();
    auto& cached = Cache().namesWithNumbers;
    cached = cached == 0 ? 1 : 0;
    WriteValue(kNamesKey, IntLine(kNamesKey, cached));
}

bool ProjectData::GetShortCircuitCurrent() {
    return ReadIntSetting(Cache().shortCircuit, -1, kShortCircuitKey, 0) != 0;
}

void ProjectData::ToggleShortCircuitCurrent() {
    GetShortCircuitCurrent();
    auto& cached = Cache().shortCircuit;
    cached = cached == 0 ? 1 : 0;
    WriteValue(kShortCircuitKey, IntLine(kShortCircuitKey, cached));
}

std::int32_t NextElementId() {
    // An id read from a damaged file may stand at the top of the range; the
    // counter then wraps as the 32-bit counter always did, without overflowing,
    // and never hands out -1, which means "no id".
    auto& counter = Cache().elementId;
    do {
        counter = static_cast<std::int32_t>(static_cast<std::uint32_t>(counter) + 1u);
    } while (counter == -1);
    return counter;
}

void RaiseElementId(std::int32_t id) {
    auto& counter = Cache().elementId;
    if (id > counter) {
        counter = id;
    }
}

std::int32_t LastElementId() {
    return Cache().elementId;
}

void ResetProjectGlobals() {
    auto& cache = Cache();
    cache.printOrder.clear();
    cache.doNotPrintList.clear();
    cache.fontSize = -1;
    cache.namesWithNumbers = -1;
    cache.shortCircuit = -1;
    cache.format = 0;
    cache.dataVersion = 0;
    cache.eendraadScale = 0;
    cache.elementId = 0;
    InstallationData::ForgetToldDamage();
}
