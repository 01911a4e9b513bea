// Whether each ribbon command is enabled and checked, as the ribbon asks
// while it is idle. Each answer costs a few reads: the frame's own state, the
// settings and project data (which read their files only when these changed)
// and queries of the view over the pages it holds.

#include "app/CMainFrame.h"

#include "app/CommandIds.h"
#include "common/LanguageStrings.h"
#include "model/UndoManager.h"
#include "project/ProjectData.h"
#include "settings/Config.h"

using namespace command_ids;

namespace {

constexpr std::int32_t kFirstBoxBlockId = 1353;
constexpr std::int32_t kLastBoxBlockId = 1379;
constexpr std::int32_t kFirstBuildingId = 1380;
constexpr std::int32_t kLastBuildingId = 1389;
constexpr std::int32_t kFirstPathListId = 1637;
constexpr std::int32_t kLastPathListId = 1681;
constexpr std::int32_t kMeterBoxTriplet = 5102;
constexpr wchar_t kMeterBox[] = L"Tellerkast";

// The page-menu ranges and their kinds: an item is checked while it is its kind's current page.
struct PageItems {
    std::int32_t first;
    std::int32_t last;
    std::int32_t kind;
};
constexpr PageItems kPageItems[] = {
    {1067, 1092, 4}, {1093, 1142, 5}, {1143, 1157, 1}, {1158, 1207, 6},
    {1227, 1241, 2}, {1302, 1316, 7}, {1472, 1501, 3},
};

} // namespace

CMainFrame::CommandState CMainFrame::EvaluateCommandState(std::int32_t commandId) {
    CommandState state;
    const std::int32_t tables = GetPageCount(7);
    const std::int32_t table = GetCurrentPageIndex(7);
    const bool circuitListShown = table >= tables;
    switch (commandId) {
    case ID_SAVE:
    case ID_SAVEAS:
    case ID_FILE_PRINT:
    case ID_CLOSE:
    case ID_PREVIEWPRINT:
    case ID_PARTLIST:
    case ID_UPDATEADMINDATA:
    case ID_ADDINSTALLATIONDATA:
        state.enabled = IsProjectOpen();
        return state;
    case ID_AUTOSAVE:
        state.enabled = IsProjectOpen();
        state.checked = state.enabled && Config::Instance()->GetAutoSave();
        return state;
    case ID_SAMENSCHAKELT:
        state.enabled = IsProjectOpen();
        state.checked = state.enabled && Config::Instance()->GetCollapseSwitches();
        return state;
    case ID_UNDO:
        state.enabled = UndoManager::Instance()->CanUndo();
        return state;
    case ID_REDO:
        state.enabled = UndoManager::Instance()->CanRedo();
        return state;
    case ID_ADDGEBOUW:
    case ID_ADDVERDEELKAST:
        state.enabled = View().GetCurrentFloorplanKind() == 1;
        return state;
    case ID_CALIBRATELENGTH:
        state.enabled = View().GetCurrentFloorplanKind() < 2;
        return state;
    case ID_TELLERKAST:
        state.enabled = !View().HasMeterCabinet(false);
        return state;
    case ID_DELETETABLE:
        state.enabled = table < tables;
        return state;
    case ID_POCLEAR:
    case ID_PORESET:
    case ID_POPRINT:
        state.enabled = circuitListShown;
        return state;
    case ID_POVOLGENDE:
        state.enabled = circuitListShown && tableRowPage_ + 1 < tableRowPages_;
        return state;
    case ID_POVORIGE:
        state.enabled = circuitListShown && tableRowPage_ >= 1;
        return state;
    case ID_SELECTPOLIJST:
        state.enabled = ItemCount(ID_SELECTPOLIJST) > 0;
        return state;
    case ID_PREVIOUSEENDRAAD:
        state.enabled = GetCurrentPageIndex(6) > 0;
        return state;
    case ID_NEXTEENDRAAD:
        state.enabled = GetCurrentPageIndex(6) < GetPageCount(6) - 1;
        return state;
    case ID_USENUMBERS:
        state.checked = ProjectData().GetNamesWithNumbers();
        return state;
    case ID_KORTSLUITINAMPERE:
        state.checked = ProjectData().GetShortCircuitCurrent();
        return state;
    case ID_HORVERTLINES:
        state.checked = horizontalVerticalOnly_;
        return state;
    case ID_POSITIONFLOORPLAN:
        state.checked = padFlag_;
        return state;
    case ID_SHOWPDF:
        state.checked = GetCurrentPageIndex(4) != -1 && View().IsBackgroundShown();
        return state;
    default:
        break;
    }
    const std::int32_t floorPlan = GetCurrentPageIndex(4);
    if (commandId >= kFirstBuildingId && commandId <= kLastBuildingId) {
        const RibbonElement* item = ribbon_.Find(commandId);
        state.enabled = !item || !View().FloorplanHasBlock(item->caption, 0, floorPlan);
        return state;
    }
    if (commandId >= kFirstBoxBlockId && commandId <= kLastBoxBlockId) {
        RibbonElement* item = ribbon_.Find(commandId);
        if (!item) {
            return state;
        }
        std::wstring box = item->caption;
        // The meter cabinet's item is shown in the user-interface language and
        // stands for "Tellerkast"; it may still read as another language did.
        const bool meterBox = TranslateToDutch(box, false) == kMeterBox || box == StringTableText(kMeterBoxTriplet) ||
                              box == StringTableText(kMeterBoxTriplet + 1) ||
                              box == StringTableText(kMeterBoxTriplet + 2);
        if (meterBox) {
            const std::wstring shown = LoadLanguageString(kMeterBoxTriplet);
            if (item->caption != shown) {
                item->caption = shown;
                RepaintRibbon();
            }
            box = kMeterBox;
        }
        // The building by its name, which the block test maps to the building's number.
        const std::wstring building = View().GetBoxBuilding(box, false);
        state.enabled =
            View().FloorplanHasBlock(building, 0, floorPlan) && !View().FloorplanHasBlock(box, 1, floorPlan);
        return state;
    }
    if (commandId >= kFirstPathListId && commandId <= kLastPathListId) {
        state.enabled = View().HasCircuitsForListItem(commandId - kFirstPathListId);
        state.checked = table >= 0 && commandId == kFirstPathListId + table - tables;
        // The list shown lost its circuits: it is no longer the one shown.
        if (state.checked && !state.enabled) {
            SetCurrentPageIndex(7, -1);
        }
        return state;
    }
    for (const PageItems& items : kPageItems) {
        if (commandId >= items.first && commandId <= items.last) {
            const std::int32_t current = GetCurrentPageIndex(items.kind);
            state.checked = current >= 0 && commandId == items.first + current;
            return state;
        }
    }
    return state;
}
