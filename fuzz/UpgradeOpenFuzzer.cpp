// The open of an older project, whole: the upgrade chain on its working copy,
// the open's finishing there, the swap, and the open of what was swapped in.
// The input is a project folder: files separated by lines "%%", each a line
// with its name and then its bytes (the settings file "ProjectData.log"
// among them gives the version the chain starts from). Either the open
// succeeds, and opened again at once it succeeds and writes nothing, since the
// folder swapped in was complete; or the user was told and the project folder
// is byte for byte what it was. Nothing is left beside the project.
#include "FuzzCheck.h"
#include "FuzzProject.h"

#include "model/UndoManager.h"
#include "platform/AppFolders.h"
#include "platform/TextFile.h"
#include "platform/UiServices.h"
#include "platform/WindowMessages.h"
#include "project/ProjectData.h"
#include "project/UserNotices.h"
#include "upgrade/UpgradeChain.h"
#include "view/view/CQuorvantelixView.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <system_error>

namespace {

namespace fs = std::filesystem;

// The open project, as the main window names it.
class FuzzFrame : public platform::MainFrameMessages {
public:
    std::wstring GetCurrentProjectName() override { return kFuzzProject; }
    void FillBuildingMenu(const std::wstring&) override {}
};

// Counts the boxes shown; every question is answered No, every dialog cancelled.
class CountingUi : public platform::UiServices {
public:
    CountingUi() { platform::SetUi(this); }
    ~CountingUi() override { platform::SetUi(nullptr); }
    void ShowMessageBox(const std::wstring&, const std::wstring&, platform::MessageIcon) override { ++boxes; }
    platform::Answer AskYesNo(const std::wstring&, const std::wstring&, platform::MessageIcon,
                              const platform::YesNoLabels&) override {
        return platform::Answer::No;
    }
    std::unique_ptr<platform::ProgressDisplay> ShowProgress(const std::wstring&) override { return nullptr; }
    std::optional<std::wstring> ChooseFile(const platform::FileChoiceRequest&) override { return std::nullopt; }
    std::optional<std::wstring> ChooseFolder(const std::wstring&, const std::wstring&) override { return std::nullopt; }
    platform::DialogResult ShowDialog(platform::DialogForm&) override { return platform::DialogResult::Cancel; }

    int boxes = 0;
};

// A name the input may give a file: a plain entry of the project folder.
bool IsPlainName(std::string_view name) {
    return !name.empty() && name.size() <= 60 && name.front() != '.' &&
           std::all_of(name.begin(), name.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' ||
                      c == '_' || c == '-' || c == '.';
           });
}

// Every entry of a folder but the error log, which may tell why the open failed.
std::map<std::string, std::string> Snapshot(const fs::path& folder) {
    std::map<std::string, std::string> entries;
    std::error_code ec;
    for (const auto& entry : fs::recursive_directory_iterator(folder, ec)) {
        const std::string name = entry.path().lexically_relative(folder).string();
        if (name != "foutLog.txt") {
            entries[name] = platform::ReadFileBytes(entry.path()).value_or("\x01not a file");
        }
    }
    return entries;
}

bool OnlyTheProjectInItsFolder() {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(platform::ProjectsFolder(), ec)) {
        if (entry.path().filename() != "Fuzz") {
            return false;
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path& folder = FuzzProjectFolder();
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        fs::remove_all(entry.path(), ec);
    }
    // The kept originals of earlier inputs would fill the backups folder.
    fs::remove_all(platform::SystemBackupsFolder(), ec);
    std::string_view input(reinterpret_cast<const char*>(data), size);
    while (!input.empty()) {
        const std::size_t end = input.find("\n%%\n");
        std::string_view piece = input.substr(0, end);
        input.remove_prefix(end == std::string_view::npos ? input.size() : end + 4);
        const std::size_t line = piece.find('\n');
        const std::string_view name = piece.substr(0, line);
        if (line == std::string_view::npos || !IsPlainName(name) || fs::exists(folder / name, ec)) {
            continue;
        }
        QV_FUZZ_CHECK(platform::WriteFileBytes(folder / name, piece.substr(line + 1)));
    }

    FuzzFrame frame;
    platform::ScopedReceiver<platform::MainFrameMessages> receiver(&frame);
    CountingUi ui;
    NoticeRecorder notices;
    ResetProjectGlobals();
    UndoManager::DestroyInstance();
    const auto before = Snapshot(folder);
    // The working copy as the open finished it, just before it took the place.
    std::map<std::string, std::string> finished;
    bool swapped = false;
    testing_hooks::SetUpgradeChainHook([&](testing_hooks::UpgradeMoment moment, const platform::Path& copy) {
        if (moment == testing_hooks::UpgradeMoment::BeforeSwap) {
            finished = Snapshot(copy);
            swapped = true;
        }
    });
    CQuorvantelixView view;
    const bool opened = view.LoadProjectPages(kFuzzProject);
    view.ClearProject(false);
    testing_hooks::SetUpgradeChainHook(nullptr);
    QV_FUZZ_CHECK(OnlyTheProjectInItsFolder());
    if (!opened) {
        // Told by a box, a file error, or the question about data of a newer program.
        int told = ui.boxes;
        for (const Notice& notice : notices.notices) {
            told += !notice.question || notice.number == 11 ? 1 : 0;
        }
        QV_FUZZ_CHECK(told >= 1);
        QV_FUZZ_CHECK(Snapshot(folder) == before);
        return 0;
    }
    const auto after = Snapshot(folder);
    // Nothing was left to write once the copy was in place.
    QV_FUZZ_CHECK(!swapped || after == finished);
    ResetProjectGlobals();
    CQuorvantelixView again;
    QV_FUZZ_CHECK(again.LoadProjectPages(kFuzzProject));
    again.ClearProject(false);
    QV_FUZZ_CHECK(Snapshot(folder) == after);
    ResetProjectGlobals();
    return 0;
}
