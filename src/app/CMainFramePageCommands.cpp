// The main frame's commands that add and delete pages: the name question
// and its checks, the view's add or delete routine, the kind's menu rebuilt
// and the page that is shown afterwards.

#include "app/CMainFrame.h"

#include "app/CommandIds.h"
#include "app/RibbonResource.h"
#include "common/LanguageStrings.h"
#include "common/MessageCatalogue.h"
#include "common/QuestionCatalogue.h"
#include "common/QuestionDlg.h"
#include "dialogs/SelectNewType.h"
#include "model/UndoManager.h"
#include "pages/FloorplanData.h"
#include "pages/OntwerpData.h"
#include "pages/OntwerpInputDlg.h"
#include "pages/SituatieSchemaData.h"
#include "platform/FileSystem.h"
#include "platform/UiServices.h"
#include "project/InstallationData.h"
#include "project/InstallationDataRecord.h"
#include "project/ProjectData.h"
#include "settings/SelectDlg.h"

using namespace command_ids;

namespace {

// The most pages of each kind a project holds.
constexpr std::int32_t kMaxFloorPlanPages = 26;
constexpr std::int32_t kMaxSituationPlans = 50;
// Boxes and home-automation pages are counted apart, so a project can hold fifteen of each.
constexpr std::int32_t kMaxBoxPages = 15;
constexpr std::int32_t kMaxDesigns = 30;
constexpr std::int32_t kMaxTables = 15;
// A name of 50 characters is still accepted, one of 51 is refused.
constexpr std::size_t kMaxNameLength = 50;

// Name prompts and the new-or-copy questions (string triplets).
constexpr std::int32_t kDiagramNamePrompt = 4955;
constexpr std::int32_t kSituationNamePrompt = 4952;
constexpr std::int32_t kBoxNamePrompt = 4949;
constexpr std::int32_t kTableNamePrompt = 4880;
constexpr std::int32_t kFloorPlanNewOrCopy = 4970;
constexpr std::int32_t kSituationNewOrCopy = 4973;
constexpr std::int32_t kFloorPlanWord = 5729;
constexpr std::int32_t kCableRouteWord = 6239;
// This word, '_' and the building's name form a block diagram's menu caption. OnDeleteFloorPlan
// recognises the caption by the same word, so both places must load the same text.
constexpr std::int32_t kBuildingWordTriplet = 6227;

// Messages of "CMainFrame".
constexpr std::int32_t kFloorPlanLimit = 3;
constexpr std::int32_t kNoFloorPlan = 4;
constexpr std::int32_t kSituationLimit = 5;
constexpr std::int32_t kBoxLimit = 6;
constexpr std::int32_t kTableLimit = 12;
constexpr std::int32_t kNoBuilding = 20;
constexpr std::int32_t kDesignLimit = 27;
// Questions of "CMainFrame".
constexpr std::int32_t kDeleteFloorPlanQuestion = 3;
constexpr std::int32_t kDeleteBoxQuestion = 4;
// Asked for designs as well as for situation plans.
constexpr std::int32_t kDeleteDiagramQuestion = 6;
constexpr std::int32_t kDeleteTableQuestion = 7;
// General messages (empty context).
constexpr std::int32_t kSymbolNotAllowed = 1;
constexpr std::int32_t kNameTooLong = 4;
constexpr std::int32_t kNameUsed = 5;
constexpr std::int32_t kTrueOrFalse = 14;

// The first item of each page menu, which shows the kind's first page.
constexpr std::int32_t kFirstBoxItem = 1143;
constexpr std::int32_t kFirstSelvItem = 1227;
constexpr std::int32_t kFirstDesignItem = 1472;
constexpr std::int32_t kFirstFloorPlanItem = 1067;
constexpr std::int32_t kFirstTableItem = 1302;
// The pictures of the floor-plan menu's items, by plan kind.
constexpr std::int32_t kFloorPlanImage = 28;
// The picture is also how the code tells plan kinds apart in the menu: OnDeleteFloorPlan and
// OnEditInstallationData compare it to decide what to delete. The menu items must therefore keep
// carrying these numbers.
constexpr std::int32_t kCableRouteImage = 29;
constexpr std::int32_t kBlockDiagramImage = 30;

// The part of a page name before its first '_' (the whole name without one).
std::wstring FloorPart(const std::wstring& pageName) {
    // "BG_Stairs" gives "BG". Situation plans are named after their floor plan this way, which is
    // how a copy finds its floor plan and how a deleted floor plan finds its situation plans.
    return pageName.substr(0, pageName.find(L'_'));
}

} // namespace

// --- the name question -------------------------------------------------------

template <typename Accept>
bool CMainFrame::AskNewPageName(std::int32_t promptTriplet, Accept accept, std::wstring& name) {
    // One dialog serves all attempts: it is shown again until the name is accepted or the user
    // cancels. The accept function reports its own refusal. After a cancel, name may still hold a
    // refused answer, so callers must go by the result.
    QuestionDlg dialog;
    dialog.SetQuestion(LoadLanguageString(promptTriplet), false, true, L"");
    for (;;) {
        if (dialog.DoModal() != platform::DialogResult::Ok) {
            return false;
        }
        name = dialog.GetAnswer();
        if (accept(name)) {
            return true;
        }
    }
}

// Runs its checks in order and shows one message for the first that fails. An empty name skips the
// character check and is refused only when a page file with that prefix and an empty name exists.
bool CMainFrame::CheckTypedPageName(const std::wstring& filePrefix, const std::wstring& name) {
    // The name becomes part of a file name.
    if (!name.empty() && !platform::IsValidFileName(name)) {
        ShowMessage(L"", kSymbolNotAllowed, false, L"");
        return false;
    }
    if (PageFileExists(filePrefix, name)) {
        ShowMessage(L"", kNameUsed, false, L"");
        return false;
    }
    if (name.size() > kMaxNameLength) {
        ShowMessage(L"", kNameTooLong, false, L"");
        return false;
    }
    return true;
}

// The add commands end with this whether a page came or not, so that a cancelled or refused
// command does not leave the ribbon at a kind without pages.
void CMainFrame::HomeWhenKindIsEmpty(std::int32_t kind) {
    if (GetPageCount(kind) == 0) {
        ActivateRibbonCategory(ribbon_categories::kHome);
    }
}

// --- floor-plan pages ----------------------------------------------------------

void CMainFrame::OnNewFloorPlanPage() {
    // Kind 4 covers floor plans, cable-route plans and block diagrams, so one page of whichever
    // sort is enough to make this command do nothing.
    if (GetPageCount(4) > 0) {
        return;
    }
    SelectDlg dialog;
    dialog.SetMode(L"type", true, -1);
    if (platform::Ui().ShowDialog(dialog) == platform::DialogResult::Ok) {
        const std::wstring& kind = dialog.ChosenText();
        // The choice comes back as text, so it is compared with the words in the current language.
        // Whatever matches neither word is taken as a block diagram.
        if (kind == LoadLanguageString(kFloorPlanWord)) {
            OnAddFloorPlan();
        } else if (kind == LoadLanguageString(kCableRouteWord)) {
            OnAddCableRoute();
        } else {
            OnAddBlockDiagram();
        }
        // The three add commands have already gone to the home category if it was needed.
        return;
    }
    HomeWhenKindIsEmpty(4);
}

void CMainFrame::OnAddFloorPlan() {
    AddPlanPage(0, L"Grondplan_");
    HomeWhenKindIsEmpty(4);
}

void CMainFrame::OnAddCableRoute() {
    if (InstallationData().CountBuildings() == 0) {
        ShowMessage(L"CMainFrame", kNoBuilding, false, L"");
    } else {
        // Cable-route plans have a file prefix of their own, so one may bear the same name as a
        // floor plan without the name check refusing it.
        AddPlanPage(1, L"Grondplan_KabelTrace_");
    }
    HomeWhenKindIsEmpty(4);
}

// Adds a floor plan (kind 0) or cable-route plan (kind 1). The limit, the name and the new-or-copy
// choice come in that order, and leaving at one of them adds no page.
void CMainFrame::AddPlanPage(std::int32_t planKind, const std::wstring& filePrefix) {
    // The limit counts floor plans, cable-route plans and block diagrams together;
    // a project over it (pages copied in by hand) is stopped as well.
    if (GetPageCount(4) >= kMaxFloorPlanPages) {
        ShowMessage(L"CMainFrame", kFloorPlanLimit, false, L"");
        return;
    }
    std::wstring name;
    if (!AskNewPageName(
            kDiagramNamePrompt, [&](const std::wstring& typed) { return CheckTypedPageName(filePrefix, typed); },
            name)) {
        return;
    }
    bool copy = false;
    // With no page yet there is nothing to copy, so the question is left out and the page starts
    // as a new one.
    if (GetPageCount(4) > 0) {
        const std::int32_t choice = ChooseNewType(LoadLanguageString(kFloorPlanNewOrCopy));
        if (choice == SelectNewType::kCancelled) {
            return;
        }
        copy = choice == SelectNewType::kSecond;
        // Both calls run only for a copy, and the order counts: the save comes first, and AddPlan
        // is not reached if it fails. Either failure ends the command before the view gets a page.
        if (copy && (!SaveBeforeCopy() || !FloorplanData().AddPlan(name, planKind))) {
            return;
        }
    }
    // A cable-route plan is always read as a copy, so that its elements take the new page's index.
    if (View().AddFloorplanPage(name, GetCurrentProjectName(), planKind, planKind == 1 || copy)) {
        FinishFloorPlanPage(name, planKind);
    }
}

// Adds the page of one building, so it asks for a building instead of a name. It checks that there
// is a building, then the limit, then the choice.
void CMainFrame::OnAddBlockDiagram() {
    InstallationData installation;
    if (installation.CountBuildings() == 0) {
        ShowMessage(L"CMainFrame", kNoBuilding, false, L"");
    } else if (GetPageCount(4) >= kMaxFloorPlanPages) {
        ShowMessage(L"CMainFrame", kFloorPlanLimit, false, L"");
    } else {
        SelectDlg dialog;
        dialog.SetMode(L"buildings", true, -1);
        // With no building left to offer the choice is empty: no block diagram for no building.
        if (platform::Ui().ShowDialog(dialog) == platform::DialogResult::Ok && !dialog.ChosenText().empty() &&
            dialog.ChosenIndex() != -1) {
            const std::wstring building = dialog.ChosenText();
            const std::wstring number = installation.GetBuildingNumber(building);
            // The page is named by the building's number but shown by its name: number 3 of
            // building "Hall" gives the page "Gebouw_3" and a caption ending in "_Hall". A
            // building without a number gets no page.
            if (!number.empty() && View().AddFloorplanPage(L"Gebouw_" + number, GetCurrentProjectName(), 2, false)) {
                FinishFloorPlanPage(LoadLanguageString(kBuildingWordTriplet) + L"_" + building, 2);
            }
        }
    }
    HomeWhenKindIsEmpty(4);
}

// The menu is rebuilt first because the index is looked up in it by caption. The index is then
// made current before the view moves to the page and returns the zoom for the box.
void CMainFrame::FinishFloorPlanPage(const std::wstring& caption, std::int32_t planKind) {
    RebuildPageMenus(4);
    const std::int32_t index = FindPageMenuIndex(caption, ID_PAGINAS_GRONDPLAN);
    SetCurrentPageIndex(4, index);
    ShowZoomPercent(View().MoveFloorplanPage(index, -1));
    ShowPageAttributes(L"Grondplan", planKind);
}

// --- situation plans -------------------------------------------------------------

void CMainFrame::OnNewSituationPlan() {
    // The body is a lambda called on the spot, so that each early return in it still reaches the
    // check for an empty kind at the end.
    [&] {
        if (!HasFloorPlanFile()) {
            ShowMessage(L"CMainFrame", kNoFloorPlan, false, L"");
            return;
        }
        if (GetPageCount(5) >= kMaxSituationPlans) {
            ShowMessage(L"CMainFrame", kSituationLimit, false, L"");
            return;
        }
        bool copy = false;
        // Copying is offered once a situation plan exists; the first one always starts new from a
        // floor plan.
        if (GetPageCount(5) > 0) {
            const std::int32_t choice = ChooseNewType(LoadLanguageString(kSituationNewOrCopy));
            if (choice == SelectNewType::kCancelled) {
                return;
            }
            copy = choice == SelectNewType::kSecond;
        }
        std::wstring source;
        std::wstring floorPlan;
        SelectDlg dialog;
        if (copy) {
            // The save comes before a source is chosen, and the command ends if it does not
            // succeed.
            if (!SaveBeforeCopy()) {
                return;
            }
            dialog.SetMode(L"situatieschema", true, -1);
        } else {
            dialog.SetMode(L"grondplan", true, 0);
        }
        if (platform::Ui().ShowDialog(dialog) != platform::DialogResult::Ok || dialog.ChosenText().empty()) {
            return;
        }
        if (copy) {
            source = dialog.ChosenText();
            // A copy stays with the floor plan of its source: copying "BG_Stairs" gives another
            // page under "BG".
            floorPlan = FloorPart(source);
        } else {
            floorPlan = dialog.ChosenText();
        }
        // The floor plan is part of the prefix, so a name must be unique within one floor plan;
        // "Stairs" may exist under both "BG" and "V1".
        const std::wstring filePrefix = L"Situatieschema_" + floorPlan + L"_";
        std::wstring name;
        if (!AskNewPageName(
                kSituationNamePrompt, [&](const std::wstring& typed) { return CheckTypedPageName(filePrefix, typed); },
                name)) {
            return;
        }
        const std::wstring pageName = floorPlan + L"_" + name;
        // The file is copied before the view adds the page, and a failed copy leaves the view
        // untouched.
        if (copy && !SituatieSchemaData().CopyPageFile(source, pageName)) {
            return;
        }
        if (!View().AddSituatieSchemaPage(pageName, copy, false)) {
            return;
        }
        RebuildPageMenus(5);
        const std::int32_t index = FindPageMenuIndex(pageName, ID_PAGINAS_SITUATIESCHEMA);
        SetCurrentPageIndex(5, index);
        // The view needs the floor plan's place as well as the page's own, and each is looked up
        // in its own menu. The situation-plan index is valid only after the rebuild above.
        const std::int32_t floorPlanIndex = FindPageMenuIndex(floorPlan, ID_PAGINAS_GRONDPLAN);
        ShowZoomPercent(View().MoveSituatieSchemaPage(floorPlanIndex, index, -1, true));
        ShowPageFormat(ProjectData().GetFormat());
        ShowPageAttributes(L"Situatieschema", -1);
    }();
    HomeWhenKindIsEmpty(5);
}

// --- boxes, home-automation pages, designs and tables --------------------------

void CMainFrame::OnNewBox() {
    // The limit, the name and the view's add routine form one chain: the first that fails ends it,
    // and the menu and current page are changed only after the page was added.
    std::wstring name;
    if (GetPageCount(1) >= kMaxBoxPages) {
        ShowMessage(L"CMainFrame", kBoxLimit, false, L"");
    } else if (AskNewPageName(
                   kBoxNamePrompt, [&](const std::wstring& typed) { return CheckNewPageName(L"Verdeelkast_", typed); },
                   name) &&
               View().AddBoxPage(name, GetCurrentProjectName())) {
        RebuildPageMenus(1);
        const std::int32_t index = FindBoxOrSelvIndex(name);
        SetCurrentPageIndex(1, index);
        ShowZoomPercent(View().MoveBoxPage(index, -1));
    }
    HomeWhenKindIsEmpty(1);
}

void CMainFrame::OnNewSelv() {
    std::wstring name;
    // The distribution-box message and prompt serve home-automation pages too.
    if (GetPageCount(2) >= kMaxBoxPages) {
        ShowMessage(L"CMainFrame", kBoxLimit, false, L"");
    } else if (AskNewPageName(
                   kBoxNamePrompt, [&](const std::wstring& typed) { return CheckNewPageName(L"SELV_", typed); },
                   name) &&
               View().AddSELVPage(name, GetCurrentProjectName())) {
        RebuildPageMenus(2);
        // Looked up in the home-automation menu, after the rebuild has put the new page there.
        const std::int32_t index = FindPageMenuIndex(name, ID_PAGINAS_SELV);
        SetCurrentPageIndex(2, index);
        ShowZoomPercent(View().MoveSELVPage(index, -1));
    }
    HomeWhenKindIsEmpty(2);
}

void CMainFrame::OnNewDesign() {
    std::wstring name;
    // Filled by the layout dialog, which follows the name question. Cancelling either one means
    // that AddOntwerpPage is not called.
    CabinetLayout layout;
    if (GetPageCount(3) >= kMaxDesigns) {
        ShowMessage(L"CMainFrame", kDesignLimit, false, L"");
    } else if (AskNewPageName(
                   kDiagramNamePrompt,
                   [&](const std::wstring& typed) {
                       if (!CheckTypedPageName(L"Ontwerp_", typed)) {
                           return false;
                       }
                       // The comparison is exact: "true" and "false" are refused, "True" is
                       // accepted. It runs after the common checks, so a refused name shows one
                       // message.
                       if (typed == L"true" || typed == L"false") {
                           ShowMessage(L"", kTrueOrFalse, false, L"");
                           return false;
                       }
                       return true;
                   },
                   name) &&
               OntwerpInputDlg::AskLayout(layout) && View().AddOntwerpPage(name, layout)) {
        RebuildPageMenus(3);
        const std::int32_t index = FindPageMenuIndex(name, ID_PAGES_ONTWERP);
        SetCurrentPageIndex(3, index);
        ShowZoomPercent(View().MoveOntwerpPage(index, -1));
    }
    HomeWhenKindIsEmpty(3);
}

void CMainFrame::OnNewTable() {
    std::wstring name;
    if (GetPageCount(7) >= kMaxTables) {
        ShowMessage(L"CMainFrame", kTableLimit, false, L"");
    } else if (AskNewPageName(
                   kTableNamePrompt, [&](const std::wstring& typed) { return CheckTypedPageName(L"Table_", typed); },
                   name) &&
               View().AddTablePage(name, GetCurrentProjectName(), 0)) {
        RebuildPageMenus(7);
        const std::int32_t index = FindPageMenuIndex(name, ID_SELECTTABLE);
        // Tables come before the circuit lists in the index range of kind 7, so a table's index
        // lies below GetPageCount(7).
        SetCurrentPageIndex(7, index);
        // A table has no zoom.
        View().MoveTablePage(index, -1);
        ShowPageAttributes(L"Table", -1);
    }
    HomeWhenKindIsEmpty(7);
}

// --- deleting pages ----------------------------------------------------------------

void CMainFrame::DeleteCurrentPage(std::int32_t kind, std::int32_t question) {
    // Serves boxes, home-automation pages, designs and tables. The current page's index gives its
    // name, and -1, meaning no current page, ends the command before the question is asked.
    const std::int32_t index = GetCurrentPageIndex(kind);
    // A table index at or above the table count shows a circuit list, which is no table to delete.
    if (index < 0 || index >= GetPageCount(kind)) {
        return;
    }
    const PageMenu& menu = PageMenuOf(kind);
    // The name is taken from the menu before anything is deleted, because the rebuild below
    // replaces the items.
    const std::wstring name = ItemCaption(menu.buttonId, index);
    if (AskQuestion(L"CMainFrame", question, L"") != platform::Answer::Yes) {
        return;
    }
    std::int32_t firstItem = 0;
    switch (kind) {
    case 1:
        View().DeleteBoxPage(name);
        firstItem = kFirstBoxItem;
        break;
    case 2:
        View().DeleteSELVPage(name);
        firstItem = kFirstSelvItem;
        break;
    case 3:
        View().DeleteOntwerpPage(name);
        firstItem = kFirstDesignItem;
        break;
    // Kind 7 arrives here. Another kind would be deleted as a table, so it needs a case of its own
    // before it is passed in.
    default:
        View().DeleteTablePage(name);
        firstItem = kFirstTableItem;
        break;
    }
    RebuildPageMenus(kind);
    if (GetPageCount(kind) > 0) {
        // The first remaining page becomes current, and its menu command then shows it. When none
        // is left, -1 records that no page is current and the ribbon goes home.
        SetCurrentPageIndex(kind, 0);
        OnCommand(firstItem);
    } else {
        SetCurrentPageIndex(kind, -1);
        ActivateRibbonCategory(ribbon_categories::kHome);
    }
}

void CMainFrame::OnDeleteBox() {
    DeleteCurrentPage(1, kDeleteBoxQuestion);
}

void CMainFrame::OnDeleteSelv() {
    // Home-automation pages are deleted with the same question as boxes.
    DeleteCurrentPage(2, kDeleteBoxQuestion);
}

void CMainFrame::OnDeleteDesign() {
    DeleteCurrentPage(3, kDeleteDiagramQuestion);
}

void CMainFrame::OnDeleteTable() {
    DeleteCurrentPage(7, kDeleteTableQuestion);
}

void CMainFrame::OnDeleteSituationPlan() {
    const std::int32_t index = GetCurrentPageIndex(5);
    // The index is checked before the question, so the user is not asked about a page that does
    // not exist.
    if (index < 0 || index >= GetPageCount(5)) {
        return;
    }
    if (AskQuestion(L"CMainFrame", kDeleteDiagramQuestion, L"") == platform::Answer::Yes) {
        OnSituationPlanDeleted(index, true);
    }
}

void CMainFrame::OnDeleteFloorPlan() {
    // The situation plans are counted before anything changes.
    const std::int32_t situationPlans = ItemCount(ID_PAGINAS_SITUATIESCHEMA);
    const std::int32_t index = GetCurrentPageIndex(4);
    if (index < 0 || index >= GetPageCount(4)) {
        return;
    }
    // This refers to an item inside the menu, which the rebuild below replaces. The caption and
    // the plain-plan flag are therefore copied out now, and the item must not be read after the
    // rebuild.
    const RibbonElement& item = MenuButton(ID_PAGINAS_GRONDPLAN)->subItems[static_cast<std::size_t>(index)];
    std::wstring name = item.caption;
    // Only a plain floor plan carries situation plans; a cable-route plan may share its name.
    const bool plainFloorPlan = item.stripImage == kFloorPlanImage;
    if (AskQuestion(L"CMainFrame", kDeleteFloorPlanQuestion, L"") != platform::Answer::Yes) {
        return;
    }
    const std::wstring word = LoadLanguageString(kBuildingWordTriplet) + L"_";
    // The caption of a block diagram shows the building's name, while the page goes by its number.
    // The word is cut off and the number looked up, so that a caption ending in "_Hall" becomes
    // "Gebouw_3" if that building has number 3.
    if (item.stripImage == kBlockDiagramImage && name.compare(0, word.size(), word) == 0) {
        name = L"Gebouw_" + InstallationData().GetBuildingNumber(name.substr(word.size()));
    }
    View().DeleteFloorplanPage(name, index);
    RebuildPageMenus(4);
    if (GetPageCount(4) > 0) {
        SetCurrentPageIndex(4, 0);
        OnCommand(kFirstFloorPlanItem);
    } else {
        SetCurrentPageIndex(4, -1);
        ActivateRibbonCategory(ribbon_categories::kHome);
    }
    // Other plan kinds stop here, or else deleting a cable-route plan "BG" would take the
    // situation plans of the floor plan "BG" with it.
    if (!plainFloorPlan) {
        return;
    }
    // From the last item down, so that the items still to look at keep their places.
    for (std::int32_t i = situationPlans - 1; i >= 0; --i) {
        const std::wstring caption = ItemCaption(ID_PAGINAS_SITUATIESCHEMA, i);
        // The whole part before '_' must match: deleting "BG" takes "BG_Stairs" but leaves
        // "BG2_Stairs".
        if (!caption.empty() && FloorPart(caption) == name) {
            OnSituationPlanDeleted(i, false);
        }
    }
}

// Removes one item from the floor-plan menu without a full rebuild and brings ids, count and
// current page in line. An index outside the menu changes nothing.
void CMainFrame::DropFloorPlanItem(std::int32_t index) {
    RibbonElement* button = MenuButton(ID_PAGINAS_GRONDPLAN);
    if (!button || index < 0 || index >= static_cast<std::int32_t>(button->subItems.size())) {
        return;
    }
    button->subItems.erase(button->subItems.begin() + index);
    // The items after it move up one id.
    for (std::size_t i = static_cast<std::size_t>(index); i < button->subItems.size(); ++i) {
        // An item's id is the menu's first id plus its place, so a gap would make a command show
        // the wrong page.
        button->subItems[i].id = PageMenuOf(4).firstId + static_cast<std::int32_t>(i);
    }
    // The arrays are indexed by kind minus one, so entry 3 belongs to kind 4.
    pageCount_[3] = static_cast<std::int32_t>(button->subItems.size());
    // With page 5 current, dropping item 2 makes it page 4. If the current page itself is dropped,
    // the index stays and now means the next item, or the last one after the clamp.
    if (currentPage_[3] > index) {
        --currentPage_[3];
    }
    ClampCurrentFloorPlan();
}

// Keeps the current index below the page count: with three pages left, 3 becomes 2. With none left
// the result is -1, no current page.
void CMainFrame::ClampCurrentFloorPlan() {
    if (currentPage_[3] >= pageCount_[3]) {
        currentPage_[3] = pageCount_[3] - 1;
    }
}

void CMainFrame::OnEditInstallationData() {
    InstallationData installation;
    InstallationDataRecord record;
    installation.Load(record, true);
    // Kept from before the dialog, to be compared at the end with what was saved.
    const std::wstring oldConnection = record[InstallationDataRecord::kConnectionType];
    if (!installation.EditInDialog()) {
        return;
    }
    // A removed building keeps its place in the list, marked with a leading '-'.
    const std::wstring buildings = installation.GetBuildings();
    std::int32_t position = 0;
    // The position counts every entry, removed, kept or empty, because block-diagram pages are
    // named by it. In "A;-B;C" building B is at position 1, so its page is "Gebouw_1".
    for (std::size_t start = 0; start < buildings.size(); ++position) {
        std::size_t end = buildings.find(L';', start);
        if (end == std::wstring::npos) {
            end = buildings.size();
        }
        const std::wstring entry = buildings.substr(start, end - start);
        // Moved on before the skip below, so that a skipped entry cannot hold the loop in place.
        // After the last entry it lies past the end and the loop stops.
        start = end + 1;
        if (entry.empty() || entry.front() != L'-') {
            continue;
        }
        const std::int32_t page = OnFindBuildingDiagramPage(entry.substr(1));
        if (page != -1) {
            View().DeleteFloorplanPage(L"Gebouw_" + std::to_wstring(position), page);
            // The menu is corrected at once, because the search for the next removed building must
            // give indices that fit the pages still there.
            DropFloorPlanItem(page);
        }
    }
    RebuildPageMenus(4);
    ClampCurrentFloorPlan();
    if (installation.CountBuildings() == 0) {
        // Without a building no cable-route plan is left either; from the last item down.
        for (std::int32_t i = GetPageCount(4) - 1; i >= 0; --i) {
            // Fetched anew on each pass, since the rebuild further down changes the menu between
            // passes.
            const RibbonElement* button = MenuButton(ID_PAGINAS_GRONDPLAN);
            if (!button || i >= static_cast<std::int32_t>(button->subItems.size()) ||
                button->subItems[static_cast<std::size_t>(i)].stripImage != kCableRouteImage) {
                continue;
            }
            const std::int32_t before = GetPageCount(4);
            View().DeleteFloorplanPage(button->subItems[static_cast<std::size_t>(i)].caption, i);
            RebuildPageMenus(4);
            // The current index moves down only if the page has really gone from the count: with
            // page 4 current, deleting item 2 makes it 3. If the deletion did not happen, it
            // stays.
            if (GetPageCount(4) < before && currentPage_[3] > i) {
                --currentPage_[3];
            }
            ClampCurrentFloorPlan();
        }
    }
    InstallationDataRecord now;
    InstallationData().Load(now, true);
    const std::wstring newConnection = now[InstallationDataRecord::kConnectionType];
    // True only when a connection type that was already filled in has changed; filling in an empty
    // one for the first time does not count.
    View().RefreshPlansFromInstallationData(!oldConnection.empty() && oldConnection != newConnection);
    // Undo cannot reach back past an accepted edit, which may have deleted pages and shifted the
    // indices of others. The save comes last, so that it includes the refreshed plans.
    UndoManager::Instance()->ClearHistory();
    View().SaveAllPages();
}
