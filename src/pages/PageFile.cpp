#include "pages/PageFile.h"

#include "common/MainWindow.h"
#include "platform/StagedFileOps.h"
#include "platform/Text.h"
#include "project/ProjectPaths.h"
#include "project/UserNotices.h"
#include "settings/ConfigFile.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>

namespace {

constexpr std::wstring_view kExtension = L".txt";
// The general message that a name is taken: the user picks another one.
constexpr std::int32_t kNameUsedMessage = 5;

} // namespace

PageFile::PageFile(std::wstring prefix, std::wstring context)
    : prefix_(std::move(prefix)), context_(std::move(context)) {}

std::optional<platform::Path> PageFile::FilePathIn(const std::wstring& projectName, const std::wstring& fileName) {
    std::optional<platform::Path> folder = ProjectFolderOf(projectName);
    if (!folder || !platform::IsValidFileName(fileName)) {
        return std::nullopt;
    }
    return *folder / platform::ToPath(fileName);
}

std::optional<platform::Path> PageFile::PagePathIn(const std::wstring& projectName,
                                                   const std::wstring& pageName) const {
    // The name on its own as well: an empty or "." name passes once the prefix stands before it.
    if (!platform::IsValidFileName(pageName)) {
        return std::nullopt;
    }
    return FilePathIn(projectName, prefix_ + pageName + std::wstring(kExtension));
}

bool PageFile::SetPage(const std::wstring& projectName, const std::wstring& pageName) {
    std::optional<platform::Path> path = PagePathIn(projectName, pageName);
    SetPath(path.value_or(platform::Path()));
    return path.has_value();
}

bool PageFile::SetFile(const std::wstring& projectName, const std::wstring& fileName) {
    std::optional<platform::Path> path = FilePathIn(projectName, fileName);
    SetPath(path.value_or(platform::Path()));
    return path.has_value();
}

void PageFile::SetPath(platform::Path path) {
    path_ = std::move(path);
    repaired_ = false;
    // The page name is asked for at every look-up of a circuit by its box:
    // worked out once per path rather than from the path each time.
    pageName_.clear();
    if (path_.empty()) {
        return;
    }
    std::wstring name = platform::FileNameOf(path_);
    if (platform::StartsWith(name, prefix_)) {
        name.erase(0, prefix_.size());
    }
    pageName_ =
        platform::Left(name, static_cast<std::int32_t>(name.size()) - static_cast<std::int32_t>(kExtension.size()));
}

bool PageFile::RenamePageFile(const std::wstring& newName) {
    const std::wstring fileName = prefix_ + newName + std::wstring(kExtension);
    if (path_.empty() || !platform::IsValidFileName(newName) || !platform::IsValidFileName(fileName)) {
        ReportError(kWriteError);
        return false;
    }
    platform::Path target = path_.parent_path() / platform::ToPath(fileName);
    std::error_code ec;
    const std::filesystem::file_type existing = std::filesystem::symlink_status(target, ec).type();
    // A name another file holds under another case counts as used: the
    // project may be opened where names are case-insensitive. A change of
    // the page's own case passes.
    const std::optional<platform::Path> sameName = platform::ResolveNoCase(target);
    if ((existing != std::filesystem::file_type::not_found && existing != std::filesystem::file_type::none) ||
        (sameName && !std::filesystem::equivalent(*sameName, path_, ec))) {
        // Another page's file: not a failure of the file system, so not one
        // of the file errors, which end the program.
        ShowNotice(L"", kNameUsedMessage, false, L"");
        return false;
    }
    // Inside a stage of the folder the file moves when the stage commits,
    // together with the page writes of the same step.
    if (!platform::StageOrRenameNoReplace(path_, target)) {
        ReportError(kWriteError);
        return false;
    }
    SetPath(std::move(target));
    return true;
}

bool PageFile::CopyPageFile(const std::wstring& sourceName, const std::wstring& newName) {
    const std::wstring project = GetCurrentProjectName();
    std::optional<platform::Path> source = PagePathIn(project, sourceName);
    std::optional<platform::Path> target = PagePathIn(project, newName);
    SetPath(target.value_or(platform::Path()));
    if (!source || !target || !platform::CopyRegularFile(*source, *target, true)) {
        ReportError(kCopyError);
        return false;
    }
    return true;
}

void PageFile::DeletePageFile(const std::wstring& pageName) const {
    if (std::optional<platform::Path> path = PagePathIn(GetCurrentProjectName(), pageName)) {
        platform::StageOrDeleteFile(*path);
    }
}

void PageFile::DeleteProjectFile(const std::wstring& fileName) const {
    if (std::optional<platform::Path> path = FilePathIn(GetCurrentProjectName(), fileName)) {
        platform::StageOrDeleteFile(*path);
    }
}

void PageFile::ReportError(std::int32_t number) const {
    if (quiet_) {
        return;
    }
    ShowNotice(context_, number, true, number == kReadError ? platform::FileNameOf(path_) : std::wstring());
}

PageFileLock::PageFileLock(const PageFile& file) {
    if (!file.Path().empty()) {
        const platform::Path folder = file.Path().parent_path();
        held_ = ProjectLock::IsFolderHeldHere(folder);
        if (!held_) {
            // A page read or written outside an open project of this
            // instance takes its project's lock for the call.
            lock_ = ProjectLock(platform::FromPath(folder.filename()));
            held_ = lock_.TryLock();
        }
    }
    if (!held_) {
        file.ReportError(PageFile::kOpenError);
    }
}

PageFileReader::PageFileReader(const PageFile& file, PageFileChecks checks)
    : file_(file), checked_(checks == PageFileChecks::Damage) {
    const platform::Path& path = file.Path();
    platform::FileError error = platform::FileError::None;
    std::optional<std::string> bytes =
        // Even unchecked, no page beyond the stored-file limit is read whole into memory.
        checked_ ? platform::ReadStoredFileBytes(path, &error)
                 : platform::ReadFileBytesUpTo(path, platform::kMaxStoredFileBytes, &error);
    // A file that could not be opened may be missing: a page that has none
    // yet reads as empty (a link, even a dangling one, is no missing file).
    std::error_code ec;
    if (!bytes && error == platform::FileError::Open &&
        std::filesystem::symlink_status(path, ec).type() == std::filesystem::file_type::not_found) {
        file.MarkRepaired();
        ok_ = true;
        return;
    }
    if (!bytes) {
        const bool readError = checked_ ? error != platform::FileError::Open : error == platform::FileError::Read;
        file.ReportError(readError ? PageFile::kReadError : PageFile::kOpenError);
        return;
    }
    bytes_ = std::move(*bytes);
    if (bytes_.empty()) {
        file.MarkRepaired();
    }
    lines_ = platform::TextLineReader(bytes_, checked_);
    ok_ = true;
}

void PageFileReader::MarkDamaged() const {
    if (!damaged_) {
        damaged_ = true;
        file_.ReportError(PageFile::kReadError);
    }
}

bool PageFileReader::ReadLine() {
    if (unread_) {
        unread_ = false;
        return true;
    }
    return lines_.ReadLine(line_);
}

std::wstring PageFileReader::ReadHeaderValue() {
    if (!ReadLine()) {
        return {};
    }
    return KeyLineValue(line_);
}

bool PageFileReader::HasKey(std::wstring_view line, std::wstring_view key) {
    const std::size_t colon = line.find(L':');
    return colon != std::wstring_view::npos && line.substr(0, colon + 1) == key;
}

std::wstring PageFileReader::ReadHeaderValue(std::wstring_view key) {
    if (!ReadLine()) {
        if (checked_) {
            MarkDamaged();
        }
        return {};
    }
    if (checked_ && !HasKey(line_, key)) {
        MarkDamaged();
    }
    return KeyLineValue(line_);
}

bool PageFileReader::ReadSection(std::wstring_view title, std::wstring& text) {
    if (checked_ && damaged_) {
        return false;
    }
    do {
        if (!ReadLine()) {
            if (checked_) {
                MarkDamaged();
            }
            return false;
        }
        // Between sections the pages write empty lines only: a line there
        // would be lost on the next save.
        if (checked_ && line_ != title && !line_.empty()) {
            MarkDamaged();
            return false;
        }
    } while (line_ != title);
    // The underline: passed over as it stands, or, checked, a run of '='.
    if (!ReadLine()) {
        if (checked_) {
            MarkDamaged();
            return false;
        }
        return true;
    }
    if (checked_ && (line_.empty() || line_.find_first_not_of(L'=') != std::wstring::npos)) {
        MarkDamaged();
        return false;
    }
    // Room for the lines at once rather than grown line by line: they come
    // from the bytes left, one character a byte at most (up to a bound, so a
    // small section early in a very large file takes no room for the rest).
    constexpr std::size_t kSectionRoom = std::size_t{1} << 20;
    text.reserve(text.size() + std::min(lines_.BytesLeft(), kSectionRoom));
    while (ReadLine() && !line_.empty()) {
        text += line_;
    }
    return true;
}

bool PageFileReader::ReadEnd() {
    if (!checked_) {
        return true;
    }
    if (damaged_) {
        return false;
    }
    while (ReadLine()) {
        if (!line_.empty()) {
            MarkDamaged();
            return false;
        }
    }
    return true;
}

std::vector<std::wstring> PageFileReader::ReadLinesPassedOver() {
    std::vector<std::wstring> lines;
    bool content = false;
    while (ReadLine()) {
        content = content || !line_.empty();
        lines.push_back(line_);
    }
    if (!content) {
        lines.clear();
    }
    return lines;
}

PageFileWriter::PageFileWriter(const PageFile& file) : file_(file), writer_(file.Path()) {}

void PageFileWriter::WriteLine(std::wstring_view text) {
    writer_.Write(text);
    writer_.Write(L"\n");
}

void PageFileWriter::WriteHeaderLine(std::wstring_view key, std::wstring_view value) {
    // A lone CR would end the line for the page readers too.
    std::wstring oneLine(value);
    for (std::size_t i = 0; i < oneLine.size(); ++i) {
        if (oneLine[i] == L'\r' && (i + 1 == oneLine.size() || oneLine[i + 1] != L'\n')) {
            oneLine[i] = L' ';
        }
    }
    WriteLine(KeyLine(key, oneLine));
}

void PageFileWriter::WriteTitle(std::wstring_view title) {
    WriteLine(title);
    WriteLine(std::wstring(title.size(), L'='));
}

void PageFileWriter::WriteSection(std::wstring_view title, std::wstring_view records) {
    WriteTitle(title);
    if (!records.empty() && records.back() == L'\n') {
        records.remove_suffix(1);
    }
    WriteLine(records);
    WriteLine({});
    WriteLine({});
}

void PageFileWriter::WriteLinesPassedOver(const std::vector<std::wstring>& lines) {
    if (lines.empty()) {
        return;
    }
    WriteLine({});
    for (const std::wstring& line : lines) {
        WriteLine(line);
    }
}

void PageFileWriter::WriteEmptySection(std::wstring_view title) {
    WriteLine(title);
    WriteLine(std::wstring(title.size(), L'='));
    WriteLine({});
    WriteLine({});
}

bool PageFileWriter::Commit() {
    // A file that already holds these lines is left alone: opening a project
    // rewrites no page that reads as it was written.
    if (!file_.Path().empty()) {
        platform::FileError ignored = platform::FileError::None;
        const std::optional<std::string> stored =
            platform::ReadFileBytesUpTo(file_.Path(), writer_.Bytes().size(), &ignored);
        if (stored && platform::HoldsSameLines(*stored, writer_.Bytes())) {
            return true;
        }
    }
    if (file_.Path().empty() || !writer_.Commit()) {
        file_.ReportError(PageFile::kWriteError);
        return false;
    }
    return true;
}
