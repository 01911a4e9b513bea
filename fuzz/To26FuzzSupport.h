#pragma once

// What the fuzz targets of the steps to 21 and 26 share: a clean fuzz
// project for every input, a stand-in for the message boxes that counts them,
// and the program's own pages reading what a step wrote, as the open reads
// a project after its upgrade.

#include "FuzzCheck.h"
#include "FuzzProject.h"

#include "model/UndoManager.h"
#include "pages/BoxData.h"
#include "pages/FloorplanData.h"
#include "pages/SELVData.h"
#include "pages/SituatieSchemaData.h"
#include "platform/AppFolders.h"
#include "platform/TextFile.h"
#include "platform/UiServices.h"
#include "project/ProjectData.h"
#include "project/ProjectPageFiles.h"
#include "project/UserNotices.h"
#include "upgrade/UpgradeStep.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <system_error>

namespace to26_fuzz {

// Counts the boxes a step shows; answers nothing else.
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

// The fuzz project, emptied.
inline const std::filesystem::path& CleanProject() {
    const std::filesystem::path& folder = FuzzProjectFolder();
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        std::filesystem::remove_all(entry.path(), ec);
    }
    return folder;
}

inline UpgradeStepContext FuzzContext() {
    UpgradeStepContext context;
    context.projectName = kFuzzProject;
    context.folder = FuzzProjectFolder();
    context.language = L"EN";
    return context;
}

inline std::string Bytes(const std::filesystem::path& path) {
    return platform::ReadFileBytes(path).value_or(std::string("\x01missing"));
}

// Every page file of the fuzz project loads with the program's own pages,
// without a notice, as the open calls them.
inline void ExpectTheProgramReadsTheProject() {
    ResetProjectGlobals();
    UndoManager::DestroyInstance();
    ProjectData().SetFormat(70);
    NoticeRecorder notices;
    for (const std::wstring& name : PageFilesOf(FuzzProjectFolder())) {
        std::size_t prefixLength = 0;
        const PageFileKind kind = KindOfFile(name, prefixLength);
        std::wstring page = name.substr(prefixLength, name.size() - prefixLength - 4);
        switch (kind) {
        case kFloorplanPage: {
            std::int32_t planKind = 0;
            if (page.starts_with(L"KabelTrace_") || page.starts_with(L"Blokschema_")) {
                planKind = page.starts_with(L"KabelTrace_") ? 1 : 2;
                page.erase(0, 11);
            }
            QV_FUZZ_CHECK(FloorplanData().Load(kFuzzProject, page, planKind));
            break;
        }
        case kSituationPage:
            QV_FUZZ_CHECK(name.starts_with(L"AccessoryTemp") ? SituatieSchemaData().Load(kFuzzProject, L"", true)
                                                             : SituatieSchemaData().Load(kFuzzProject, page, false));
            break;
        case kBoxPage:
            QV_FUZZ_CHECK(BoxData().Load(kFuzzProject, page, L""));
            break;
        case kSelvPage:
            QV_FUZZ_CHECK(SELVData().Load(kFuzzProject, page));
            break;
        default:
            break;
        }
    }
    QV_FUZZ_CHECK(notices.notices.empty());
}

} // namespace to26_fuzz
