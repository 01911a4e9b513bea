#include "dialogs/AboutDlg.h"

#include "common/FileSelectManager.h"
#include "common/LanguageStrings.h"
#include "common/MessageCatalogue.h"
#include "common/ProgramVersion.h"
#include "common/QuorvantelixErrorLog.h"
#include "common/SupportAddress.h"
#include "platform/AppFolders.h"
#include "platform/NamedLock.h"
#include "settings/Config.h"

#include <chrono>

namespace {

// The resource's own texts, which the Dutch user-interface keeps.
constexpr const wchar_t* kVersionNl = L"Versie";
constexpr const wchar_t* kMakerNl = L"Quorvantelix is een programma van Havriotelunk.";
constexpr const wchar_t* kHelpNl = L"Voor hulp of vragen kunt u terecht bij Quorvantelix Technical Services: ";
constexpr const wchar_t* kLogButtonNl = L"Log Ophalen";

// How long the copy waits for a writer of the log to finish its entry.
constexpr std::chrono::milliseconds kLogLockWait{2000};

} // namespace

AboutDlg::AboutDlg() : version_(kVersionNl), maker_(kMakerNl), help_(kHelpNl), logButton_(kLogButtonNl) {
    help_ += SupportAddress();
}

AboutDlg::~AboutDlg() = default;

platform::DialogResult AboutDlg::DoModal() {
    return platform::Ui().ShowDialog(*this);
}

void AboutDlg::OnInitDialog() {
    const std::wstring language = Config::Instance()->GetLanguage();
    if (language == L"NL") {
        version_ = std::wstring(kVersionNl) + L" " + GetProgramVersion();
    } else if (language == L"FR") {
        version_ = L"Version " + GetProgramVersion();
        maker_ = L"Quorvantelix est un programme de Havriotelunk.";
        help_ =
            L"Pour de l'aide ou des questions, contactez les Services Techniques de Quorvantelix: " + SupportAddress();
        logButton_ = L"Obtenir Log";
    } else if (language == L"EN") {
        version_ = L"Version " + GetProgramVersion();
        maker_ = L"Quorvantelix is a program by Havriotelunk.";
        help_ = L"For help or questions, contact Quorvantelix Technical Services: " + SupportAddress();
        logButton_ = L"Get Log";
    }
}

platform::Path AboutDlg::LogPath() {
    return platform::ProjectsFolder() / "foutLog.txt";
}

void AboutDlg::OnGetLog() {
    FileSelectManager chooser;
    std::wstring folder = LoadLanguageString(kFolderTitleTriplet);
    if (!chooser.SelectPath(folder, FileSelectManager::kFolder)) {
        return;
    }
    const platform::Path log = LogPath();
    if (platform::IsRegularFile(log)) {
        // Copied under the log's own lock, so that no entry is half written in the copy.
        platform::NamedLock lock(QuorvantelixErrorLog::LockNameOf(log));
        const bool copied =
            lock.Lock(kLogLockWait) && platform::CopyRegularFile(log, platform::ToPath(folder) / kCopyName, false);
        if (!copied) {
            // The log's own failure: shown, but not written into the log, which
            // would end the program over a copy for support.
            ShowMessage(L"QuorvantelixErrorLog", 5, true, L"");
            return;
        }
    }
    ShowMessage(L"AboutDlg", 1, false, L"");
}
