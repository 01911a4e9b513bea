// A floor plan's background picture: where its bitmap lives, and the import
// that makes the bitmap when it is missing. The user picks a picture or a
// PDF; a PDF page is chosen first, then the picture goes through the
// background editor, which writes the bitmap.

#include "common/FileSelectManager.h"
#include "common/LanguageStrings.h"
#include "pages/BackgroundDlg.h"
#include "pages/EditBackgroundDlg.h"
#include "platform/AppFolders.h"
#include "platform/FileSystem.h"
#include "platform/PdfPage.h"
#include "platform/Text.h"
#include "project/InstallationData.h"
#include "project/ProjectPaths.h"
#include "project/UserNotices.h"
#include "view/CQuorvantelixView.h"
#include "view/CurrentPageIndices.h"

#include <array>
#include <cwctype>
#include <fstream>
#include <iterator>
#include <random>

namespace {

constexpr std::int32_t kChooseBackgroundTitle = 4928;
constexpr std::int32_t kUnreadableFileMessage = 6;

// Removes the temporary copy however the import ends.
struct TemporaryFile {
    platform::Path path;
    ~TemporaryFile() {
        if (!path.empty()) {
            platform::DeleteFile(path);
        }
    }
};

// Keeps the re-entry flag set while the import's dialogs run their own event loops.
struct BusyFlag {
    bool& flag;
    explicit BusyFlag(bool& f) : flag(f) { flag = true; }
    ~BusyFlag() { flag = false; }
};

} // namespace

std::optional<platform::Path> CQuorvantelixView::CurrentBackgroundPath() const {
    const std::int32_t index = CurrentPageIndices[kCurrentFloorplan];
    if (index < 0 || static_cast<std::size_t>(index) >= FloorplanPages.size()) {
        return std::nullopt;
    }
    const FloorplanData& plan = *std::next(FloorplanPages.begin(), index);
    const std::optional<platform::Path> folder = CurrentProjectFolder();
    if (!folder) {
        return std::nullopt;
    }
    std::wstring name;
    if (plan.GetPlanKind() == FloorplanData::kBlockDiagram) {
        // The block diagrams of one building share its background.
        InstallationData installation;
        const std::wstring building = installation.GetBuildingNumber(plan.GetName());
        if (building.empty()) {
            return std::nullopt;
        }
        name = L"Background_Gebouw_" + building + L".bmp";
    } else {
        // The page name its menu shows: the file name's text after its last
        // "_", as it stands (a name of digits is not a building here).
        const std::wstring stem = platform::FromPath(plan.GetFilePath().stem());
        const std::wstring pageName = stem.substr(stem.rfind(L'_') + 1);
        if (pageName.empty()) {
            return std::nullopt;
        }
        name = L"Background_" + pageName + L".bmp";
    }
    if (!platform::IsValidFileName(name)) {
        return std::nullopt;
    }
    return *folder / platform::ToPath(name);
}

bool CQuorvantelixView::IsPdfFile(const platform::Path& file) {
    std::wstring extension = platform::FromPath(file.filename().extension());
    for (wchar_t& c : extension) {
        c = static_cast<wchar_t>(std::towlower(c));
    }
    if (extension == L".pdf") {
        return true;
    }
    std::ifstream in(file, std::ios::binary);
    std::array<char, 5> head{};
    return in.read(head.data(), head.size()) && std::string(head.data(), head.size()) == "%PDF-";
}

std::optional<platform::Path> CQuorvantelixView::CopyToTemporaryBackground(const platform::Path& chosen) {
    const platform::Path folder = platform::ProjectsFolder();
    if (!platform::CreateFolder(folder)) {
        return std::nullopt;
    }
    // The extension of the file name only, never of a folder on the way.
    const std::wstring extension = platform::FromPath(chosen.filename().extension());
    std::random_device seed;
    std::mt19937 numbers(seed());
    for (std::int32_t attempt = 0; attempt < 16; ++attempt) {
        // A name of its own for every copy, so two imports never share one.
        const platform::Path copy =
            folder / platform::ToPath(L"tempBackgroundFile_" + std::to_wstring(numbers() % 100000000u) + extension);
        if (platform::CopyRegularFile(chosen, copy, true)) {
            return copy;
        }
        if (platform::IsRegularFile(copy)) {
            continue; // taken by another import: try another name
        }
        return std::nullopt;
    }
    return std::nullopt;
}

void CQuorvantelixView::RunRequestedBackgroundImport() {
    if (!requestedBackground_) {
        return;
    }
    const platform::Path target = *requestedBackground_;
    requestedBackground_.reset();
    const std::int32_t index = CurrentPageIndices[kCurrentFloorplan];
    if (index < 0 || static_cast<std::size_t>(index) >= FloorplanPages.size() ||
        CurrentPageIndices[kCurrentSituationPlan] != -1) {
        return;
    }
    FloorplanData& plan = *std::next(FloorplanPages.begin(), index);
    if (!plan.IsBackgroundSet() || CurrentBackgroundPath() != target || platform::IsRegularFile(target)) {
        return;
    }
    if (!ImportBackground(target)) {
        plan.SetBackgroundSet(false);
    }
    RedrawWithMode(requestedBackgroundDrawMode_);
}

bool CQuorvantelixView::ImportBackground(const platform::Path& target) {
    if (importingBackground_) {
        return false;
    }
    BusyFlag busy(importingBackground_);
    std::wstring chosen = LoadLanguageString(kChooseBackgroundTitle);
    FileSelectManager chooser;
    if (!chooser.SelectPath(chosen, FileSelectManager::kBackground)) {
        return false;
    }
    const std::optional<platform::Path> copy = CopyToTemporaryBackground(platform::ToPath(chosen));
    if (!copy) {
        ShowNotice(L"CQuorvantelixView", kUnreadableFileMessage, false, L"");
        return false;
    }
    TemporaryFile temporary{*copy};
    std::wstring source = platform::FromPath(*copy);
    // Nothing the import writes may stay behind when it ends without a background.
    auto giveUp = [&] {
        platform::DeleteFile(target);
        return false;
    };
    if (IsPdfFile(*copy)) {
        const std::optional<std::int32_t> pages = platform::GetPdfPageCount(source);
        if (!pages || *pages <= 0) {
            // Damaged, locked with a password, or without a page.
            ShowNotice(L"CQuorvantelixView", kUnreadableFileMessage, false, L"");
            return false;
        }
        BackgroundDlg capture;
        capture.SetFiles(source, platform::FromPath(target));
        if (capture.DoModal() != platform::DialogResult::Ok) {
            return giveUp();
        }
        source = platform::FromPath(target);
    }
    EditBackgroundDlg editor;
    editor.SetFilesAndMode(source, platform::FromPath(target), EditBackgroundDlg::kEditorMode);
    if (editor.DoModal() != platform::DialogResult::Ok) {
        if (editor.PictureUnreadable()) {
            ShowNotice(L"CQuorvantelixView", kUnreadableFileMessage, false, L"");
        }
        return giveUp();
    }
    return platform::IsRegularFile(target);
}
