// The files of a plan in the open project: a new plan started as a copy of
// another, deleting a plan's files, and a plan's new name. A page's
// background bitmap is "Background_" + page name + ".bmp", whatever the
// page's kind, so the floor plan, cable-route plan and block diagram of one
// name share it: it is only overwritten or deleted when no page of another
// kind of that name remains.
#include "pages/FloorplanData.h"

#include "platform/FileSystem.h"
#include "platform/StagedFileOps.h"
#include "platform/Text.h"
#include "platform/UiServices.h"
#include "project/ProjectPaths.h"
#include "settings/SelectDlg.h"

#include <optional>

namespace {

using platform::Path;

constexpr std::int32_t kPlanKinds[] = {FloorplanData::kFloorPlan, FloorplanData::kCableRoute,
                                       FloorplanData::kBlockDiagram};

// A file of the folder whose name is made of a text and a page name; nothing
// when either would not be one plain name.
std::optional<Path> FileIn(const Path& folder, const std::wstring& prefix, const std::wstring& pageName,
                           const std::wstring& extension) {
    const std::wstring name = prefix + pageName + extension;
    if (!platform::IsValidFileName(pageName) || !platform::IsValidFileName(name)) {
        return std::nullopt;
    }
    return folder / platform::ToPath(name);
}

std::optional<Path> PlanFileIn(const Path& folder, std::int32_t kind, const std::wstring& pageName) {
    return FileIn(folder, FloorplanPrefixOf(kind), pageName, L".txt");
}

std::optional<Path> BackgroundIn(const Path& folder, const std::wstring& pageName) {
    return FileIn(folder, L"Background_", pageName, L".bmp");
}

// Whether a plan of another kind than the one given, of that page name, uses the name's background.
bool IsBackgroundShared(const Path& folder, const std::wstring& pageName, std::int32_t kind) {
    // Every kind but the cable route and the block diagram files as a floor plan.
    if (kind != FloorplanData::kCableRoute && kind != FloorplanData::kBlockDiagram) {
        kind = FloorplanData::kFloorPlan;
    }
    for (std::int32_t other : kPlanKinds) {
        if (other == kind) {
            continue;
        }
        std::optional<Path> page = PlanFileIn(folder, other, pageName);
        if (page && platform::IsRegularFile(*page)) {
            return true;
        }
    }
    return false;
}

void ReportCopyError() {
    PageFile(FloorplanPrefixOf(FloorplanData::kFloorPlan), L"FloorplanData").ReportError(PageFile::kCopyError);
}

} // namespace

bool FloorplanData::AddPlan(const std::wstring& newName, std::int32_t kind) const {
    const std::optional<Path> folder = CurrentProjectFolder();
    if (!folder || !PlanFileIn(*folder, kind, newName) || !BackgroundIn(*folder, newName)) {
        return false;
    }
    SelectDlg dialog;
    dialog.SetMode(L"grondplan", true, kind);
    if (platform::Ui().ShowDialog(dialog) != platform::DialogResult::Ok) {
        return false;
    }
    const std::wstring chosen = dialog.ChosenText();
    std::optional<Path> source = PlanFileIn(*folder, kFloorPlan, chosen);
    if (kind == kCableRoute) {
        // A new cable route starts from the chosen plan's own cable route when it has one.
        std::optional<Path> route = PlanFileIn(*folder, kCableRoute, chosen);
        if (route && platform::IsRegularFile(*route)) {
            source = route;
        }
    }
    const std::int32_t targetKind = kind == kCableRoute ? kCableRoute : kFloorPlan;
    const Path target = *PlanFileIn(*folder, targetKind, newName);
    if (!source || (*source != target && !platform::CopyRegularFile(*source, target, false))) {
        ReportCopyError();
        return false;
    }
    const std::optional<Path> background = BackgroundIn(*folder, chosen);
    const Path newBackground = *BackgroundIn(*folder, newName);
    if (background && platform::IsRegularFile(*background) && *background != newBackground &&
        !(platform::IsRegularFile(newBackground) && IsBackgroundShared(*folder, newName, targetKind))) {
        if (!platform::CopyRegularFile(*background, newBackground, false)) {
            ReportCopyError();
            return false;
        }
    }
    return true;
}

bool FloorplanData::DeletePlanFiles(const std::wstring& pageName) const {
    const std::optional<Path> folder = CurrentProjectFolder();
    if (!folder) {
        return false;
    }
    const std::optional<Path> page = PlanFileIn(*folder, planKind_, pageName);
    const std::optional<Path> background = BackgroundIn(*folder, pageName);
    if (!page || !background) {
        return false;
    }
    platform::StageOrDeleteFile(*page);
    if (platform::IsRegularFile(*background) && !IsBackgroundShared(*folder, pageName, planKind_)) {
        platform::StageOrDeleteFile(*background);
    }
    return true;
}

bool FloorplanData::Rename(const std::wstring& newName) {
    const Path oldPath = file_.Path();
    const std::wstring oldPageName = file_.PageName();
    if (oldPath.empty() || !BackgroundIn(oldPath.parent_path(), newName) || !file_.RenamePageFile(newName)) {
        return false;
    }
    // The old background is named by the old file name's text after its last
    // "_"; a block diagram's by its whole page name, "Gebouw_" and the
    // building's number, the background it is shown with.
    std::wstring oldName = oldPageName;
    if (planKind_ != kBlockDiagram) {
        const std::wstring oldFile = platform::FileNameOf(oldPath);
        oldName = platform::Left(oldFile, static_cast<std::int32_t>(oldFile.size()) - 4);
        oldName = platform::Mid(oldName, platform::ReverseFind(oldName, L'_') + 1);
    }
    const Path folder = oldPath.parent_path();
    const std::optional<Path> oldBackground = BackgroundIn(folder, oldName);
    if (oldBackground && platform::IsRegularFile(*oldBackground)) {
        const Path newBackground = *BackgroundIn(folder, newName);
        // A background that another page of the old name still shows stays; the renamed page takes a copy.
        if (IsBackgroundShared(folder, oldName, planKind_)) {
            platform::CopyRegularFile(*oldBackground, newBackground, true);
        } else {
            platform::StageOrRenameNoReplace(*oldBackground, newBackground);
        }
    }
    return true;
}
