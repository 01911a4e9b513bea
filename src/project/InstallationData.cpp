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

// The damaged file a load or a check last refused, and its stamp: told once
// for as long as those bytes lie there, however many callers load it, until
// another project, or the same one again, is opened (ResetProjectGlobals).
struct ToldDamage {
    platform::Path file;
    platform::FileStamp stamp;
};

std::optional<ToldDamage>& Told() {
    static std::optional<ToldDamage> told;
    return told;
}

// Refuses a file that does not read as its labelled lines with the read
// error, which names it, unless that refusal of the same bytes was told.
void RefuseDamaged(const platform::Path& file) {
    const platform::FileStamp stamp = platform::StampOf(file);
    if (Told() && Told()->file == file && Told()->stamp == stamp) {
        return;
    }
    Told() = ToldDamage{file, stamp};
    ShowNotice(kContext, kReadError, true, kFileName);
}

// The labels of the six cable lines, which the step of data version 21 added
// to the eleven lines of the file before them.
constexpr std::int32_t kFirstCableLine = R::kCableType;
constexpr std::int32_t kCableLinesVersion = 21;

struct StoredFile {
    InstallationDataRecord record;
    // Of an older form, which its first load brings to the current one.
    bool older = false;
};

// The texts of a stored file, or nothing when it does not read as the
// record's labelled lines. The forms that are brought to the current one:
// no line at all; the first 17, 18 or 19 lines; and the lines the step of
// data version 21 makes of a file from before it that ended early (a file
// that was missing, or was cut at its first empty line): the first lines up
// to that point followed by the six cable lines. Every line must end with its
// line end and begin with the label of the text it holds; empty lines after
// the twentieth are passed over.
std::optional<StoredFile> ReadStoredFile(std::string_view bytes) {
    StoredFile stored;
    stored.record = EmptyFileRecord();
    stored.older = true;
    if (bytes.empty()) {
        return stored;
    }
    // A last line without its line end was cut inside its text.
    if (bytes.back() != '\n' && bytes.back() != '\r') {
        return std::nullopt;
    }
    const platform::TextLines lines(bytes, true);
    std::int32_t next = 0;
    bool cut = false;
    for (std::wstring_view line : lines) {
        if (next == R::kTextCount) {
            if (!line.empty()) {
                return std::nullopt;
            }
            continue;
        }
        if (!line.starts_with(R::Label(next))) {
            if (next >= kFirstCableLine || !line.starts_with(R::Label(kFirstCableLine))) {
                return std::nullopt;
            }
            next = kFirstCableLine;
            cut = true;
        }
        stored.record[next] = std::wstring(line.substr(R::Label(next).size()));
        ++next;
    }
    if (next < kOldLineCount) {
        return std::nullopt;
    }
    if (next <= R::kComments) {
        stored.record[R::kComments] = kEmptyComments;
    }
    stored.older = cut || next < R::kTextCount;
    return stored;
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
    std::optional<StoredFile> stored = StoredFile{EmptyFileRecord(), true};
    std::error_code ec;
    if (std::filesystem::symlink_status(*file, ec).type() != std::filesystem::file_type::not_found) {
        // A file that holds no text (a NUL, UTF-16, a link or no regular
        // file), or that does not read as its labelled lines, is refused:
        // read by position it would be "completed" and rewritten.
        platform::FileError error = platform::FileError::None;
        auto bytes = platform::ReadStoredFileBytes(*file, &error);
        if (!bytes && error == platform::FileError::Open) {
            ShowNotice(kContext, kOpenError, true, L"");
            return false;
        }
        stored = bytes ? ReadStoredFile(*bytes) : std::nullopt;
        if (!stored) {
            RefuseDamaged(*file);
            return false;
        }
    }
    record = stored->record;
    bool rewrite = stored->older;
    if (record[R::kConnectionType] == L"1x230V") {
        record[R::kConnectionType] = L"230V";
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

bool InstallationData::CheckFile(const platform::Path& projectFolder, std::int32_t dataVersion) {
    const platform::Path file = projectFolder / kFileName;
    std::error_code ec;
    if (std::filesystem::symlink_status(file, ec).type() == std::filesystem::file_type::not_found) {
        return true;
    }
    platform::FileError error = platform::FileError::None;
    const auto bytes = platform::ReadStoredFileBytes(file, &error);
    if (!bytes && error == platform::FileError::Open) {
        ShowNotice(kContext, kOpenError, true, L"");
        return false;
    }
    if (!bytes || (dataVersion >= kCableLinesVersion && !ReadStoredFile(*bytes))) {
        RefuseDamaged(file);
        return false;
    }
    return true;
}

void InstallationData::ForgetToldDamage() {
    Told().reset();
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
