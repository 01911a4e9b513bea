#include "project/InstallationData.h"

#include "platform/Text.h"
#include "platform/TextFile.h"
#include "platform/WindowMessages.h"
#include "project/InstallationDataDlg.h"
#include "project/ProjectPaths.h"
#include "project/UserNotices.h"

#include <filesystem>
#include <system_error>
#include <vector>

namespace {

using R = InstallationDataRecord;

constexpr wchar_t kFileName[] = L"InputInstallatieData.txt";
constexpr wchar_t kContext[] = L"InstallationData";

constexpr std::int32_t kOpenError = 2;
constexpr std::int32_t kReadError = 3;
constexpr std::int32_t kWriteError = 4;

// Lines 1 to 17 were in every form of the file; the last three came later.
constexpr std::int32_t kOldLineCount = 17;

std::wstring ValueOf(std::wstring_view line) {
    return platform::Mid(line, platform::Find(line, L':') + 1 + 6);
}

// The record of a file without lines.
InstallationDataRecord EmptyFileRecord() {
    InstallationDataRecord record;
    record[R::kComments] = kEmptyComments;
    return record;
}

std::optional<platform::Path> CurrentFile() {
    auto folder = CurrentProjectFolder();
    if (!folder) {
        return std::nullopt;
    }
    return *folder / kFileName;
}

// The position of the first item that is exactly the name, as decimal text;
// empty when it is not listed.
std::wstring NumberInList(const std::wstring& list, const std::wstring& name) {
    auto items = platform::SplitItems(list, L';');
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i] == name) {
            return platform::ToText(static_cast<std::int32_t>(i));
        }
    }
    return {};
}

bool WriteRecord(const platform::Path& file, const InstallationDataRecord& record) {
    std::vector<std::wstring> lines;
    for (std::int32_t i = 0; i < R::kTextCount; ++i) {
        lines.push_back(R::Label(i) + record[i]);
    }
    platform::FileError error = platform::FileError::None;
    if (!platform::WriteLines(file, lines, &error)) {
        ShowNotice(kContext, error == platform::FileError::Open ? kOpenError : kWriteError, true, L"");
        return false;
    }
    if (auto* frame = platform::MainFrame()) {
        frame->FillBuildingMenu(record[R::kBuildings]);
    }
    return true;
}

} // namespace

InstallationData::InstallationData() = default;

InstallationData::~InstallationData() = default;

bool InstallationData::Load(InstallationDataRecord& record, bool closeWhenDone) {
    auto file = CurrentFile();
    if (!file) {
        // No project: the answers of an empty file, and no file is made.
        dialogFile_.reset();
        record = EmptyFileRecord();
        buildings_.clear();
        meterBoxBuilding_.clear();
        return false;
    }
    platform::TextLines lines;
    std::error_code ec;
    if (std::filesystem::symlink_status(*file, ec).type() != std::filesystem::file_type::not_found) {
        // A file that holds no text (a NUL, UTF-16, a link or no regular file)
        // is refused: read by position it would be "completed" and rewritten.
        platform::FileError error = platform::FileError::None;
        auto read = platform::ReadStoredLines(*file, &error);
        if (!read) {
            if (error == platform::FileError::Open) {
                ShowNotice(kContext, kOpenError, true, L"");
            } else {
                ShowNotice(kContext, kReadError, true, kFileName);
            }
            return false;
        }
        lines = std::move(*read);
    }
    // Taken by position, whatever the labels say.
    for (std::int32_t i = 0; i < R::kTextCount; ++i) {
        record[i] =
            static_cast<std::size_t>(i) < lines.size() ? ValueOf(lines[static_cast<std::size_t>(i)]) : std::wstring();
    }
    bool rewrite = false;
    if (record[R::kConnectionType] == L"1x230V") {
        record[R::kConnectionType] = L"230V";
        rewrite = true;
    }
    if (static_cast<std::int32_t>(lines.size()) < R::kTextCount) {
        if (static_cast<std::int32_t>(lines.size()) <= kOldLineCount) {
            record[R::kComments] = kEmptyComments;
        }
        rewrite = true;
    }
    buildings_ = record[R::kBuildings];
    meterBoxBuilding_ = record[R::kMeterBoxBuilding];
    dialogFile_ = closeWhenDone ? std::nullopt : file;
    if (rewrite) {
        Save(record, false);
    }
    return true;
}

bool InstallationData::Save(const InstallationDataRecord& record, bool fileAlreadyOpen) {
    InstallationDataRecord stored = record;
    buildings_ = stored[R::kBuildings];
    std::optional<platform::Path> file;
    if (fileAlreadyOpen) {
        // The dialog shows the meter-box building by name; the file keeps its number.
        if (!stored[R::kMeterBoxBuilding].empty()) {
            stored[R::kMeterBoxBuilding] = NumberInList(buildings_, stored[R::kMeterBoxBuilding]);
        }
        file = dialogFile_;
        if (!file) {
            ShowNotice(kContext, kOpenError, true, L"");
            return false;
        }
    } else {
        file = CurrentFile();
        if (!file) {
            return false;
        }
    }
    meterBoxBuilding_ = stored[R::kMeterBoxBuilding];
    return WriteRecord(*file, stored);
}

bool InstallationData::EditInDialog() {
    InstallationDataRecord loaded;
    if (!Load(loaded, false)) {
        return false;
    }
    InstallationDataRecord shown = loaded;
    shown[R::kMeterBoxBuilding] = GetBuildingName(loaded[R::kMeterBoxBuilding]);
    InstallationDataDlg dialog;
    dialog.SetRecord(shown);
    if (platform::Ui().ShowDialog(dialog) != platform::DialogResult::Ok) {
        return false;
    }
    const InstallationDataRecord& edited = dialog.Record();
    bool meterBoxMoved =
        !shown[R::kMeterBoxBuilding].empty() && shown[R::kMeterBoxBuilding] != edited[R::kMeterBoxBuilding];
    bool buildingRemoved = platform::Count(edited[R::kBuildings], L'-') != platform::Count(loaded[R::kBuildings], L'-');
    if ((meterBoxMoved || buildingRemoved) && AskNotice(kContext, 2, L"") != platform::Answer::Yes) {
        return false;
    }
    if (!loaded[R::kConnectionType].empty() && loaded[R::kConnectionType] != edited[R::kConnectionType] &&
        AskNotice(kContext, 1, L"") != platform::Answer::Yes) {
        return false;
    }
    return Save(edited, true);
}

bool InstallationData::EditForNewProject(const std::wstring& projectName) {
    auto folder = ProjectFolderOf(projectName);
    if (!folder || !platform::IsFolder(*folder)) {
        ShowNotice(kContext, kOpenError, true, L"");
        return false;
    }
    dialogFile_ = *folder / kFileName;
    InstallationDataDlg dialog;
    dialog.SetRecord(InstallationDataRecord());
    if (platform::Ui().ShowDialog(dialog) != platform::DialogResult::Ok) {
        return false;
    }
    return Save(dialog.Record(), true);
}

void InstallationData::LoadForQuery() {
    InstallationDataRecord record;
    Load(record, true);
}

std::wstring InstallationData::GetBuildings() {
    if (buildings_.empty()) {
        LoadForQuery();
    }
    return buildings_;
}

std::int32_t InstallationData::CountBuildings() {
    if (buildings_.empty()) {
        LoadForQuery();
    }
    std::int32_t count = 0;
    for (const auto& item : platform::SplitItems(buildings_, L';')) {
        if (!platform::StartsWith(item, L"-")) {
            ++count;
        }
    }
    return count;
}

std::wstring InstallationData::GetBuildingName(const std::wstring& building) {
    if (!platform::IsAllDigits(building)) {
        return building;
    }
    if (buildings_.empty()) {
        LoadForQuery();
    }
    auto items = platform::SplitItems(buildings_, L';');
    auto n = static_cast<std::size_t>(platform::Atol(building));
    if (n >= items.size()) {
        return {};
    }
    std::wstring name = items[n];
    return platform::StartsWith(name, L"-") ? platform::Mid(name, 1) : name;
}

std::wstring InstallationData::GetBuildingNumber(const std::wstring& name) {
    if (name.empty()) {
        return name;
    }
    if (buildings_.empty()) {
        LoadForQuery();
    }
    return NumberInList(buildings_, name);
}

void InstallationData::GetFloorRange(const std::wstring& name, std::int32_t& lowest, std::int32_t& highest) {
    InstallationDataRecord record;
    Load(record, true);
    auto names = platform::SplitItems(record[R::kBuildings], L';');
    auto lows = platform::SplitItems(record[R::kLowest], L';');
    auto highs = platform::SplitItems(record[R::kHighest], L';');
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) {
            lowest = i < lows.size() ? platform::Atol(lows[i]) : 0;
            highest = i < highs.size() ? platform::Atol(highs[i]) : 0;
            return;
        }
    }
}

std::wstring InstallationData::GetMeterBoxBuilding() {
    if (meterBoxBuilding_.empty()) {
        LoadForQuery();
    }
    return meterBoxBuilding_;
}

std::wstring InstallationData::GetMeterBoxFloor() {
    InstallationDataRecord record;
    Load(record, true);
    return record[R::kMeterBoxFloor];
}
