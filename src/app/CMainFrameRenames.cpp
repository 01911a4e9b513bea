// Page renames asked by the attribute pane, the length calibration of a floor
// plan and the switch-collapse setting. A rename saves all pages and clears
// the undo history, so every one asks question 5 first.

#include "app/CMainFrame.h"

#include "app/CommandIds.h"
#include "common/MessageCatalogue.h"
#include "common/QuestionCatalogue.h"
#include "pages/CalibrateDlg.h"
#include "platform/FileSystem.h"
#include "settings/Config.h"

#include <cmath>
#include <utility>

using namespace command_ids;

namespace {

constexpr std::size_t kMaxNameLength = 50;

// General messages (empty context).
constexpr std::int32_t kSymbolNotAllowed = 1;
constexpr std::int32_t kNameTooLong = 4;
constexpr std::int32_t kNameUsed = 5;
constexpr std::int32_t kNameEmpty = 8;
constexpr std::int32_t kNotTrueOrFalse = 14;
// Messages of "CMainFrame".
constexpr std::int32_t kNoUnderscore = 8;
constexpr std::int32_t kSituationPlanNeedsUnderscore = 9;
constexpr std::int32_t kFloorPlanFixed = 10;
constexpr std::int32_t kCalibrationOutside = 26;
constexpr std::int32_t kSavesAllQuestion = 5;

// The calibration length is of the page's width (13 units of it) or its height (7).
constexpr double kWidthUnits = 13.0;
constexpr double kHeightUnits = 7.0;

// "old;new": the new name is everything after the first ';'.
std::pair<std::wstring, std::wstring> SplitRequest(const std::wstring& request) {
    const std::size_t separator = request.find(L';');
    if (separator == std::wstring::npos) {
        return {request, std::wstring()};
    }
    return {request.substr(0, separator), request.substr(separator + 1)};
}

std::wstring BeforeUnderscore(const std::wstring& name) {
    return name.substr(0, name.find(L'_'));
}

std::wstring AfterUnderscore(const std::wstring& name) {
    const std::size_t at = name.find(L'_');
    return at == std::wstring::npos ? std::wstring() : name.substr(at + 1);
}

// A new name becomes part of a file name: one with a separator, ".." or a
// control character is refused, and the pane is given the old name to show.
bool RefusedAsFileName(const std::wstring& oldName, const std::wstring& newName, std::wstring& request) {
    if (newName.empty() || platform::IsValidFileName(newName)) {
        return false;
    }
    ShowMessage(L"", kSymbolNotAllowed, false, L"");
    request = oldName;
    return true;
}

} // namespace

bool CMainFrame::ConfirmSaveAll() {
    return AskQuestion(L"CMainFrame", kSavesAllQuestion, L"") == platform::Answer::Yes;
}

bool CMainFrame::CheckRenameName(const std::wstring& filePrefix, const std::wstring& name, bool designRules) {
    std::int32_t refusal = 0;
    if (PageFileExists(filePrefix, name)) {
        refusal = kNameUsed;
    } else if (name.empty()) {
        refusal = kNameEmpty;
    } else if (name.size() > kMaxNameLength) {
        refusal = kNameTooLong;
    } else if (designRules && (name == L"true" || name == L"false")) {
        refusal = kNotTrueOrFalse;
    }
    if (refusal != 0) {
        ShowMessage(L"", refusal, false, L"");
        return false;
    }
    return true;
}

std::int32_t CMainFrame::OnRenameBoxPage(std::wstring& request) {
    const auto [oldName, newName] = SplitRequest(request);
    if (!CheckNewPageName(L"Verdeelkast_", newName) || !ConfirmSaveAll()) {
        request = oldName;
        return 0;
    }
    const std::int32_t oldIndex = GetCurrentPageIndex(1);
    View().SaveAllPages();
    View().RenameBoxPage(newName);
    RebuildPageMenus(1);
    currentPage_[0] = FindBoxOrSelvIndex(newName);
    ShowZoomPercent(View().MoveBoxPage(currentPage_[0], oldIndex));
    return 1;
}

std::int32_t CMainFrame::OnRenameSelvPage(std::wstring& request) {
    const auto [oldName, newName] = SplitRequest(request);
    if (!CheckNewPageName(L"SELV_", newName) || !ConfirmSaveAll()) {
        request = oldName;
        return 0;
    }
    const std::int32_t oldIndex = GetCurrentPageIndex(2);
    View().SaveAllPages();
    View().RenameSELVPage(newName);
    RebuildPageMenus(2);
    currentPage_[1] = FindPageMenuIndex(newName, ID_PAGINAS_SELV);
    ShowZoomPercent(View().MoveSELVPage(currentPage_[1], oldIndex));
    return 1;
}

std::int32_t CMainFrame::OnRenameDesignPage(std::wstring& request) {
    const auto [oldName, newName] = SplitRequest(request);
    if (RefusedAsFileName(oldName, newName, request)) {
        return 0;
    }
    if (!CheckRenameName(L"Ontwerp_", newName, true) || !ConfirmSaveAll()) {
        return 0;
    }
    const std::int32_t oldIndex = GetCurrentPageIndex(3);
    View().SaveAllPages();
    View().RenameOntwerpPage(newName);
    RebuildPageMenus(3);
    currentPage_[2] = FindPageMenuIndex(newName, ID_PAGES_ONTWERP);
    ShowZoomPercent(View().MoveOntwerpPage(currentPage_[2], oldIndex));
    return 1;
}

std::int32_t CMainFrame::OnRenameTablePage(std::wstring& request) {
    const auto [oldName, newName] = SplitRequest(request);
    if (RefusedAsFileName(oldName, newName, request)) {
        return 0;
    }
    if (!CheckRenameName(L"Table_", newName, false) || !ConfirmSaveAll()) {
        return 0;
    }
    // The view's rename saves; a table shows no zoom.
    const std::int32_t oldIndex = GetCurrentPageIndex(7);
    View().RenameTablePage(newName);
    RebuildPageMenus(7);
    currentPage_[6] = FindPageMenuIndex(newName, ID_SELECTTABLE);
    View().MoveTablePage(currentPage_[6], oldIndex);
    return 1;
}

std::int32_t CMainFrame::OnRenamePlanPage(std::int32_t typedByUser, std::wstring& request) {
    const auto [oldName, newName] = SplitRequest(request);
    if (oldName.find(L'_') != std::wstring::npos) {
        return RenameSituationPlan(typedByUser, oldName, newName, request);
    }
    if (RefusedAsFileName(oldName, newName, request)) {
        return 0;
    }
    const std::wstring prefix = View().GetCurrentFloorplanKind() == 0 ? L"Grondplan_" : L"Grondplan_KabelTrace_";
    if (!CheckRenameName(prefix, newName, false)) {
        return 0;
    }
    // The part before the first '_' of a situation plan's name is its floor
    // plan: a floor-plan name with a '_' would part the plans drawn on it from it.
    if (newName.find(L'_') != std::wstring::npos) {
        ShowMessage(L"CMainFrame", kNoUnderscore, false, L"");
        return 0;
    }
    if (!ConfirmSaveAll()) {
        return 0;
    }
    const std::int32_t oldIndex = GetCurrentPageIndex(4);
    View().RenameFloorplanPage(newName);
    RebuildPageMenus(4);
    currentPage_[3] = FindPageMenuIndex(newName, ID_PAGINAS_GRONDPLAN);
    View().MoveFloorplanPage(currentPage_[3], oldIndex);

    // Its situation plans follow, one rename at a time; the menu is built anew
    // after each, so the scan starts over. It ends when a scan finds none, and
    // after as many renames as there were plans, should one not take.
    const std::int32_t plans = GetPageCount(5);
    for (std::int32_t renamed = 0; renamed < plans; ++renamed) {
        bool found = false;
        for (std::int32_t i = 0; i < GetPageCount(5); ++i) {
            const std::wstring caption = GetSituationPlanName(i);
            if (BeforeUnderscore(caption) == oldName) {
                std::wstring followUp = caption + L";" + newName + L"_" + AfterUnderscore(caption);
                OnRenamePlanPage(0, followUp);
                found = true;
                break;
            }
        }
        if (!found) {
            break;
        }
    }
    return 1;
}

std::int32_t CMainFrame::RenameSituationPlan(std::int32_t typedByUser, const std::wstring& oldName,
                                             const std::wstring& newName, std::wstring& request) {
    const bool typed = typedByUser == 1;
    if (typed) {
        const bool hasUnderscore = newName.find(L'_') != std::wstring::npos;
        const std::wstring own = AfterUnderscore(newName);
        std::int32_t refusal = 0;
        if (hasUnderscore && own.find(L'_') != std::wstring::npos) {
            refusal = kNoUnderscore;
        } else if (!hasUnderscore) {
            refusal = kSituationPlanNeedsUnderscore;
        } else if (BeforeUnderscore(newName) != BeforeUnderscore(oldName)) {
            refusal = kFloorPlanFixed;
        }
        if (refusal != 0) {
            ShowMessage(L"CMainFrame", refusal, false, L"");
            return 0;
        }
        if (RefusedAsFileName(oldName, newName, request)) {
            return 0;
        }
        if (PageFileExists(L"Situatieschema_", newName)) {
            refusal = kNameUsed;
        } else if (own.empty()) {
            refusal = kNameEmpty;
        } else if (own.size() > kMaxNameLength) {
            refusal = kNameTooLong;
        }
        if (refusal != 0) {
            ShowMessage(L"", refusal, false, L"");
            return 0;
        }
        if (!ConfirmSaveAll()) {
            return 0;
        }
    }
    const std::int32_t oldIndex = FindPageMenuIndex(oldName, ID_PAGINAS_SITUATIESCHEMA);
    View().RenameSituatieSchemaPage(newName, oldIndex);
    RebuildPageMenus(5);
    currentPage_[4] = FindPageMenuIndex(newName, ID_PAGINAS_SITUATIESCHEMA);
    View().MoveSituatieSchemaPage(FindFloorPlanIndex(newName), currentPage_[4], oldIndex, typed);
    return 1;
}

void CMainFrame::OnCalibrateLength() {
    const double scale = View().GetCurrentFloorplanScale();
    if (!ConfirmSaveAll()) {
        return;
    }
    CalibrateDlg dialog;
    if (scale != -1.0) {
        dialog.SetInitialLength(scale * kWidthUnits);
    }
    if (dialog.DoModal() != platform::DialogResult::Ok) {
        return;
    }
    double length = dialog.GetLength();
    // A scale of 0 or less would be divided by, and one that is no finite
    // number would spread into every coordinate: such a length changes nothing.
    if (length != -1.0 && !(std::isfinite(length) && length > 0.0)) {
        return;
    }
    if (length != -1.0) {
        length /= dialog.IsWidth() ? kWidthUnits : kHeightUnits;
    }
    View().SetCurrentFloorplanScale(length);
    if (scale == -1.0 || length == -1.0) {
        View().ApplyCalibration(-1.0);
    } else if (length != scale && !View().ApplyCalibration(scale / length)) {
        View().SetCurrentFloorplanScale(scale);
        ShowMessage(L"CMainFrame", kCalibrationOutside, false, L"");
    }
}

void CMainFrame::OnToggleCollapseSwitches() {
    Config::Instance()->ToggleCollapseSwitches();
}
