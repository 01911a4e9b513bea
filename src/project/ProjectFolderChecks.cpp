#include "project/ProjectFolderChecks.h"

#include "common/QuorvantelixErrorLog.h"
#include "platform/Text.h"
#include "platform/TextFile.h"
#include "project/UserNotices.h"

#include <filesystem>
#include <system_error>

namespace {

constexpr std::int32_t kOpenError = 2;
constexpr std::int32_t kReadError = 3;

} // namespace

bool CheckProjectTextFile(const platform::Path& file, const std::wstring& context) {
    std::error_code ec;
    if (std::filesystem::symlink_status(file, ec).type() == std::filesystem::file_type::not_found) {
        return true;
    }
    platform::FileError error = platform::FileError::None;
    if (platform::ReadStoredFileBytes(file, &error)) {
        return true;
    }
    if (error == platform::FileError::Open) {
        ShowNotice(context, kOpenError, true, L"");
    } else {
        ShowNotice(context, kReadError, true, platform::FileNameOf(file));
    }
    return false;
}

void RecoverInterruptedSave(const platform::Path& folder) {
    const platform::StagedRecovery recovery = platform::StagedWrites::Recover(folder);
    if (recovery.refused) {
        QuorvantelixErrorLog::Write(L"StagedWrites::Recover: the save journal of " + platform::FromPath(folder) +
                                        L" was not replayed, " + platform::FromUtf8(recovery.why),
                                    L"Debug");
    }
}
