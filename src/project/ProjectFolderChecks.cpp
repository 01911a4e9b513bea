/*
 * Runs the staged-write recovery on one project folder and turns a refusal into an error log
 * entry.
 */
#include "project/ProjectFolderChecks.h"

#include "common/QuorvantelixErrorLog.h"
#include "platform/Text.h"
#include "platform/TextFile.h"

void RecoverInterruptedSave(const platform::Path& folder) {
    const platform::StagedRecovery recovery = platform::StagedWrites::Recover(folder);
    // Only a refusal is reported, and only in the log: the caller gets no result either way.
    if (recovery.refused) {
        QuorvantelixErrorLog::Write(L"StagedWrites::Recover: the save journal of " + platform::FromPath(folder) +
                                        L" was not replayed, " + platform::FromUtf8(recovery.why),
                                    L"Debug");
    }
}
