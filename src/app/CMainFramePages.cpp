// The page menus of the main frame: built from the project folder, the tab
// changes and menu items that show their pages, the look-ups over them, and
// the building, current-path and list menus filled from the project.

#include "app/CMainFrame.h"

#include "app/CommandIds.h"
#include "app/RibbonResource.h"
#include "app/ToolCommands.h"
#include "common/LanguageStrings.h"
#include "common/MessageCatalogue.h"
#include "platform/FileSystem.h"
#include "project/InstallationData.h"
#include "project/ProjectData.h"
#include "project/ProjectPaths.h"

#include <array>
#include <optional>

using namespace command_ids;

namespace {

// These numbers go to LoadLanguageString. The building word is used both to make block-diagram
// captions and to find them again in OnFindBuildingDiagramPage, and the box and design words open
// the captions of the current-path list and the identifiers made in ShowPageAttributes. Each pair
// must keep using the same number.
constexpr std::int32_t kBuildingWordTriplet = 6227;
constexpr std::int32_t kMeterBoxTriplet = 5102;
constexpr std::int32_t kBoxWordTriplet = 5705;
constexpr std::int32_t kDesignWordTriplet = 6413;

// The small images of the floor-plan menu.
constexpr std::int32_t kFloorPlanImage = 28;
constexpr std::int32_t kCableRouteImage = 29;
constexpr std::int32_t kBlockDiagramImage = 30;

// The box-block and building-block menus, and the current-path lists.
constexpr std::int32_t kFirstBoxBlockId = 1353;
// The range has 27 ids. RebuildPageMenus uses at most 16 of them: up to 15 boxes and the meter box
// after the last one, which is 1353 to 1368.
constexpr std::int32_t kLastBoxBlockId = 1379;
constexpr std::int32_t kFirstBuildingId = 1380;
// Ten ids, so FillBuildingMenu shows at most ten buildings.
constexpr std::int32_t kLastBuildingId = 1389;
constexpr std::int32_t kFirstPathListId = 1637;
// 45 ids, as many as the 15 boxes and 30 designs that their own page menus can hold.
constexpr std::int32_t kLastPathListId = 1681;
constexpr std::int32_t kBoxBlockCursor = 532;
constexpr std::int32_t kBuildingBlockCursor = 792;
constexpr std::int32_t kBlockTool = -6;

// Page names are measured as the page-name rule says: at most this many characters.
constexpr std::size_t kMaxNameLength = 50;

// General messages (empty context).
constexpr std::int32_t kSymbolNotAllowed = 1;
constexpr std::int32_t kNameTooLong = 4;
constexpr std::int32_t kNameUsed = 5;
constexpr std::int32_t kNameEmpty = 8;

// The comparison is case-sensitive. compare clips its range to the text, so a text shorter than
// the prefix is simply unequal and needs no length check.
bool StartsWith(const std::wstring& text, std::wstring_view prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

// A file name without its last four characters (the extension ".txt").
std::wstring Stem(const std::wstring& fileName) {
    // The extension itself is not checked: four characters go, whatever they are. A name shorter
    // than that gives an empty stem.
    return fileName.size() >= 4 ? fileName.substr(0, fileName.size() - 4) : std::wstring();
}

// The check is needed because substr throws when the start lies past the end. A file "SELV.txt"
// has the stem "SELV" of 4 characters, so a tail from 5 is empty.
std::wstring Tail(const std::wstring& text, std::size_t from) {
    return from <= text.size() ? text.substr(from) : std::wstring();
}

// The part of a page name before its first '_' (the whole name without one).
std::wstring FloorPart(const std::wstring& pageName) {
    return pageName.substr(0, pageName.find(L'_'));
}

// The page files of the open project's folder, in the folder's listing order.
std::vector<std::wstring> PageFiles() {
    // Without a project folder the list is empty. Folders are left out, but names and extensions
    // are not filtered here; callers pick their files by prefix.
    std::vector<std::wstring> names;
    if (const std::optional<platform::Path> folder = CurrentProjectFolder()) {
        for (const platform::FolderEntry& entry : platform::ListFolder(*folder)) {
            if (!entry.isFolder) {
                names.push_back(entry.name);
            }
        }
    }
    return names;
}

} // namespace

// The folder is read again on each call. One result can be passed to the overloads that take
// pageFiles, which saves a listing for each menu.
std::vector<std::wstring> CMainFrame::ProjectPageFiles() {
    return PageFiles();
}

// Kinds count from 1, hence the minus one; a kind outside the table makes at() throw, so callers
// check it first. A row holds the button id, the first item id and the number of ids.
// OnPageMenuCommand repeats the same ranges as plain numbers, so change both together. Some ranges
// touch: floor plans end at 1092 and situation plans start at 1093.
const CMainFrame::PageMenu& CMainFrame::PageMenuOf(std::int32_t kind) {
    static const std::array<PageMenu, kPageKinds> kMenus = {{
        {ID_PAGINAS_BOXES, 1143, 15},
        {ID_PAGINAS_SELV, 1227, 15},
        {ID_PAGES_ONTWERP, 1472, 30},
        {ID_PAGINAS_GRONDPLAN, 1067, 26},
        {ID_PAGINAS_SITUATIESCHEMA, 1093, 50},
        {ID_PAGINAS_EENDRAADSSCHEMA, 1158, 50},
        {ID_SELECTTABLE, 1302, 15},
    }};
    return kMenus.at(static_cast<std::size_t>(kind - 1));
}

// Without a view the calls go to one shared default FrameView, so callers need no null check.
FrameView& CMainFrame::View() {
    static FrameView none;
    return view_ ? *view_ : none;
}

RibbonElement* CMainFrame::MenuButton(std::int32_t buttonId) {
    return ribbon_.Find(buttonId);
}

// An index outside the menu gives an empty text, which also covers -1, the value for no current
// page.
std::wstring CMainFrame::ItemCaption(std::int32_t buttonId, std::int32_t index) {
    const RibbonElement* button = MenuButton(buttonId);
    if (!button || index < 0 || index >= static_cast<std::int32_t>(button->subItems.size())) {
        return {};
    }
    return button->subItems[static_cast<std::size_t>(index)].caption;
}

std::int32_t CMainFrame::ItemCount(std::int32_t buttonId) {
    const RibbonElement* button = MenuButton(buttonId);
    return button ? static_cast<std::int32_t>(button->subItems.size()) : 0;
}

// The id is taken as given, so the caller must keep it inside its range. Nothing is repainted here
// either: callers add all their items and then call RepaintRibbon once. A missing button is passed
// over silently. Outside the floor-plan menu the image is -1.
void CMainFrame::AddMenuItem(std::int32_t buttonId, std::int32_t id, const std::wstring& caption,
                             std::int32_t stripImage) {
    RibbonElement* button = MenuButton(buttonId);
    if (!button) {
        return;
    }
    RibbonElement item;
    item.id = id;
    item.kind = RibbonElementKind::MenuItem;
    item.caption = caption;
    item.stripImage = stripImage;
    button->subItems.push_back(std::move(item));
}

void CMainFrame::RepaintRibbon() {
    // While repaints are held the request is only noted, so several menu rebuilds in a row need
    // not each repaint the ribbon.
    if (ribbonRepaintsHeld_ > 0) {
        ribbonRepaintPending_ = true;
        return;
    }
    if (skin_) {
        skin_->RepaintRibbon();
    }
}

// Kind 6 reports 0 although its table row has a width of 50, because its items do not come from
// page files. FillSheetMenu applies that width itself. A kind outside the range gives 0 too.
std::int32_t CMainFrame::GetPageMenuCapacity(std::int32_t kind) {
    return kind >= 1 && kind <= kPageKinds && kind != 6 ? PageMenuOf(kind).width : 0;
}

bool CMainFrame::IsProjectOpen() {
    return !GetCurrentProjectName().empty();
}

// --- building the menus -----------------------------------------------------

void CMainFrame::RebuildPageMenus(std::int32_t kind) {
    if (kind >= 1 && kind <= kPageKinds) {
        // The folder is not read for kind 6 or without a project, since the overload would not use
        // the listing.
        RebuildPageMenus(kind, kind == 6 || !IsProjectOpen() ? std::vector<std::wstring>() : PageFiles());
    }
}

// The place of an item in the menu is the page index used everywhere else, so it follows the order
// of the files. currentPage_ is not touched here: a caller that removes or adds pages must correct
// the current index itself, as OnSituationPlanDeleted does.
void CMainFrame::RebuildPageMenus(std::int32_t kind, const std::vector<std::wstring>& pageFiles) {
    if (kind < 1 || kind > kPageKinds) {
        return;
    }
    const PageMenu& menu = PageMenuOf(kind);
    // This is a reference, so the counting in add below updates the stored page count directly.
    // Starting from zero keeps ids and indexes in step with the emptied menu.
    std::int32_t& count = pageCount_[static_cast<std::size_t>(kind - 1)];
    count = 0;
    if (RibbonElement* button = MenuButton(menu.buttonId)) {
        ribbon_.ClearMenu(*button);
    }
    // The box kind fills two menus side by side: the page menu that shows a box, and the menu that
    // places a box block.
    RibbonElement* blocks = kind == 1 ? MenuButton(ID_ADDVERDEELKAST) : nullptr;
    if (blocks) {
        ribbon_.ClearMenu(*blocks);
    }
    // The sheet menu is only emptied here. FillSheetMenu appends to it later, once the sheet names
    // are known.
    if (kind == 6) {
        RepaintRibbon();
        return;
    }
    // A menu holds no more items than its id range has ids, so that no page
    // takes the id of the next range.
    auto add = [&](const std::wstring& caption, std::int32_t image) {
        if (count >= menu.width) {
            return;
        }
        AddMenuItem(menu.buttonId, menu.firstId + count, caption, image);
        // Both items share the same offset: the third box has page item 1145 and block item 1355.
        if (blocks) {
            AddMenuItem(ID_ADDVERDEELKAST, kFirstBoxBlockId + count, caption, -1);
        }
        ++count;
    };
    // Without a project the menus stay empty, the box-block menu too.
    if (!IsProjectOpen()) {
        RepaintRibbon();
        return;
    }
    // Cable routes and block diagrams are kept back until all files are read, so they follow the
    // floor plans in the menu whatever the folder order. When the 26 places are used up, the last
    // of them are dropped.
    std::vector<std::wstring> cableRoutes;
    std::vector<std::wstring> blockDiagrams;
    for (const std::wstring& file : pageFiles) {
        const std::wstring stem = Stem(file);
        switch (kind) {
        case 1:
            // The tail starts one past the prefix to skip the '_' as well: "Verdeelkast" has 11
            // characters, so "Verdeelkast_K1.txt" gives "K1" from position 12. The other kinds
            // count the same way, and a changed prefix needs a changed number.
            if (StartsWith(file, L"Verdeelkast")) {
                add(Tail(stem, 12), -1);
            }
            break;
        case 2:
            if (StartsWith(file, L"SELV")) {
                add(Tail(stem, 5), -1);
            }
            break;
        case 3:
            if (StartsWith(file, L"Ontwerp")) {
                add(Tail(stem, 8), -1);
            }
            break;
        case 4:
            // The two longer prefixes must be tested first, because the plain "Grondplan" test
            // would match their files too.
            if (StartsWith(file, L"Grondplan_KabelTrace")) {
                cableRoutes.push_back(Tail(stem, 21));
            } else if (StartsWith(file, L"Grondplan_Blokschema")) {
                blockDiagrams.push_back(Tail(stem, 21));
            } else if (StartsWith(file, L"Grondplan")) {
                add(Tail(stem, 10), kFloorPlanImage);
            }
            break;
        case 5:
            if (StartsWith(file, L"Situatieschema")) {
                add(Tail(stem, 15), -1);
            }
            break;
        case 7:
            if (StartsWith(file, L"Table")) {
                add(Tail(stem, 6), -1);
            }
            break;
        default:
            break;
        }
    }
    for (const std::wstring& route : cableRoutes) {
        add(route, kCableRouteImage);
    }
    // The installation data and the language text are only loaded when there is a block diagram to
    // name.
    if (!blockDiagrams.empty()) {
        InstallationData installation;
        const std::wstring word = LoadLanguageString(kBuildingWordTriplet);
        for (const std::wstring& diagram : blockDiagrams) {
            // The file names the building by its number: "Gebouw_" and the number.
            add(word + L"_" + installation.GetBuildingName(Tail(diagram, 7)), kBlockDiagramImage);
        }
    }
    if (blocks) {
        // The meter box takes the id after the last box, so its id moves with the number of boxes:
        // with three boxes it is 1356.
        AddMenuItem(ID_ADDVERDEELKAST, kFirstBoxBlockId + count, LoadLanguageString(kMeterBoxTriplet), -1);
    }
    RepaintRibbon();
}

void CMainFrame::RebuildCurrentPathMenu() {
    RebuildCurrentPathMenu(IsProjectOpen() ? PageFiles() : std::vector<std::wstring>());
}

// currentPage_[6] covers two menus: values below the table count are tables, and from there on
// they are entries of this list. With 2 tables, 3 means the second entry. Since a rebuild can
// shift the entries, the current one is remembered by its caption and looked up again; if it is
// now the third entry, the index becomes 4.
void CMainFrame::RebuildCurrentPathMenu(const std::vector<std::wstring>& pageFiles) {
    const std::int32_t tables = GetPageCount(7);
    std::int32_t& current = currentPage_[6];
    std::optional<std::wstring> remembered;
    // The caption has to be read before the menu is cleared below. A current table, or no current
    // page, leaves remembered unset and the index unchanged.
    if (current >= tables) {
        remembered = ItemCaption(ID_SELECTPOLIJST, current - tables);
    }
    if (RibbonElement* button = MenuButton(ID_SELECTPOLIJST)) {
        ribbon_.ClearMenu(*button);
    }
    bool found = false;
    if (IsProjectOpen()) {
        std::int32_t n = 0;
        for (const std::wstring& file : pageFiles) {
            std::wstring caption;
            // Boxes and designs go into one list in folder order, told apart by the word before
            // the colon. That order matters to ShowPageAttributes, which works out from the
            // position which of the two an entry is.
            if (StartsWith(file, L"Verdeelkast_")) {
                caption = LoadLanguageString(kBoxWordTriplet) + L": " + Tail(Stem(file), 12);
            } else if (StartsWith(file, L"Ontwerp_")) {
                caption = LoadLanguageString(kDesignWordTriplet) + L": " + Tail(Stem(file), 8);
            } else {
                continue;
            }
            if (kFirstPathListId + n > kLastPathListId) {
                break;
            }
            AddMenuItem(ID_SELECTPOLIJST, kFirstPathListId + n, caption, -1);
            if (remembered && caption == *remembered) {
                current = tables + n;
                found = true;
            }
            ++n;
        }
    }
    RepaintRibbon();
    // The remembered entry is gone, so no page is current; ShowCategoryPage then falls back to the
    // first one.
    if (remembered && !found) {
        current = -1;
    }
}

// The text holds building names separated by ';'. An entry that starts with '-' gets no item and
// uses up no id: "A;-B;C" gives A the id 1380 and C the id 1381. An empty entry between two
// separators does get an item, and entries beyond the tenth are dropped.
void CMainFrame::FillBuildingMenu(const std::wstring& buildings) {
    if (RibbonElement* button = MenuButton(ID_ADDGEBOUW)) {
        ribbon_.ClearMenu(*button);
    }
    std::int32_t n = 0;
    std::wstring rest = buildings;
    while (!rest.empty()) {
        // A last entry without its ';' is an entry all the same.
        const std::size_t end = rest.find(L';');
        const std::wstring entry = rest.substr(0, end);
        if (entry.empty() || entry.front() != L'-') {
            if (kFirstBuildingId + n <= kLastBuildingId) {
                AddMenuItem(ID_ADDGEBOUW, kFirstBuildingId + n, entry, -1);
            }
            ++n;
        }
        // The separator goes with its entry, so a closing ';' leaves nothing behind and adds no
        // empty item.
        rest.erase(0, end == std::wstring::npos ? rest.size() : end + 1);
    }
    RepaintRibbon();
}

// --- tab changes and page items ---------------------------------------------

void CMainFrame::OnChangeRibbonCategory() {
    // Nothing happens while the frame is being activated.
    if (!categoryFlags_[0] || !skin_) {
        return;
    }
    const std::int32_t category = skin_->ActiveCategory();
    // An edit in the attribute pane is ended first, before ShowCategoryPage puts another page in
    // view.
    if (platform::AttributePaneMessages* pane = platform::AttributePane()) {
        pane->OnEndPropertyEdit();
    }
    if (category != ribbon_categories::kHome) {
        // The other tabs need a project, so one is opened first. On success the chosen tab is
        // activated, otherwise the home tab, and this pass shows no page itself.
        if (!IsProjectOpen()) {
            const bool opened = OpenProject(L"");
            ActivateRibbonCategory(opened ? category : ribbon_categories::kHome);
            return;
        }
        // Each flag records that its category has been visited, so ShowRibbonChanges runs only on
        // the first visit. Slot 0 is left out because it is the switch for the whole method.
        if (category > 0 && category < static_cast<std::int32_t>(categoryFlags_.size()) &&
            !categoryFlags_[static_cast<std::size_t>(category)]) {
            skin_->ShowRibbonChanges();
            categoryFlags_[static_cast<std::size_t>(category)] = true;
        }
    }
    // The pad is hidden at each tab change, and ShowCategoryPage brings it back for the floor
    // plans, so this must come before that call.
    if (padExists_) {
        skin_->ShowPositionPad(false);
    }
    ShowCategoryPage(category);
    RepaintRibbon();
}

// SelectDiagramPage takes a box, a SELV page or a single-line sheet in its three places, with -1
// for those not wanted; the home tab passes -1 for all three.
void CMainFrame::ShowCategoryPage(std::int32_t category) {
    // The kind's current page, or its first one; a kind without pages starts its new-page command.
    auto current = [this](std::int32_t kind, std::int32_t buttonId) -> std::optional<std::int32_t> {
        if (ItemCount(buttonId) == 0) {
            return std::nullopt;
        }
        std::int32_t& index = currentPage_[static_cast<std::size_t>(kind - 1)];
        // The index is a reference into currentPage_, so the choice of the first page is also
        // stored.
        if (index == -1) {
            index = 0;
        }
        return index;
    };
    switch (category) {
    case ribbon_categories::kHome:
        View().SelectDiagramPage(-1, -1, -1);
        break;
    case ribbon_categories::kBoxes:
        if (const auto index = current(1, ID_PAGINAS_BOXES)) {
            ShowZoomPercent(View().SelectDiagramPage(*index, -1, -1));
        } else {
            OnCommand(ID_NEW_VERDEELKAST);
        }
        break;
    case ribbon_categories::kHomeAutomation:
        if (const auto index = current(2, ID_PAGINAS_SELV)) {
            ShowZoomPercent(View().SelectDiagramPage(-1, *index, -1));
        } else {
            OnCommand(ID_NEW_SELV);
        }
        break;
    case ribbon_categories::kDesigns:
        if (const auto index = current(3, ID_PAGES_ONTWERP)) {
            ShowZoomPercent(View().SelectOntwerpPage(*index));
        } else {
            OnCommand(ID_NEW_ONTWERP);
        }
        break;
    case ribbon_categories::kFloorPlans:
        if (const auto index = current(4, ID_PAGINAS_GRONDPLAN)) {
            ShowZoomPercent(View().SelectPlanPage(*index, -1));
        } else {
            OnCommand(ID_ADDFLOORPLAN);
        }
        if (padExists_ && padFlag_ && skin_) {
            skin_->ShowPositionPad(true);
        }
        break;
    case ribbon_categories::kSituationPlans:
        if (const auto index = current(5, ID_PAGINAS_SITUATIESCHEMA)) {
            SelectSituationPlan(*index);
            ShowPageFormat(ProjectData().GetFormat());
        } else {
            OnCommand(ID_NIEUWEPAGINA_SITUATIESCHEMA);
        }
        break;
    case ribbon_categories::kSingleLine: {
        // The sheets come from the diagram, which makes them when the sheet is drawn.
        std::int32_t& index = currentPage_[5];
        // No menu check is made here, unlike the other kinds: sheet 0 is asked for even while the
        // menu is still empty.
        if (index == -1) {
            index = 0;
        }
        ShowZoomPercent(View().SelectDiagramPage(-1, -1, index));
        break;
    }
    case ribbon_categories::kTables: {
        // The list must be rebuilt before the index is read, because the rebuild can move the
        // index or set it to -1.
        RebuildCurrentPathMenu();
        std::int32_t& index = currentPage_[6];
        if (index != -1) {
            tableRowPages_ = View().SelectTablePage(index, 0);
        } else if (GetPageCount(7) > 0 || ItemCount(ID_SELECTPOLIJST) > 0) {
            // Index 0 is the first table or, without tables, the first entry of the current-path
            // list.
            index = 0;
            tableRowPages_ = View().SelectTablePage(0, -2);
            tableRowPage_ = 0;
        } else {
            OnCommand(ID_EXTEFFECTS);
        }
        break;
    }
    default:
        break;
    }
}

// The floor plan is found from the part of the plan's name before '_': "Ground_Plan1" is shown
// over "Ground". If no floor plan has that name, the view gets -1 for it.
void CMainFrame::SelectSituationPlan(std::int32_t index) {
    currentPage_[4] = index;
    // The plan is shown over its floor plan; the frame's floor-plan index stays.
    const std::int32_t floorPlan = FloorPlanIndexOfSituationPlan(index);
    ShowZoomPercent(View().SelectPlanPage(floorPlan, index));
}

// The page index is the id minus the first id of its range. The result tells whether the id
// belonged to one of these menus; false leaves it to the caller.
bool CMainFrame::OnPageMenuCommand(std::int32_t commandId) {
    auto in = [commandId](std::int32_t first, std::int32_t last) { return commandId >= first && commandId <= last; };
    if (in(1143, 1157)) {
        currentPage_[0] = commandId - 1143;
        ShowZoomPercent(View().SelectDiagramPage(currentPage_[0], -1, -1));
    } else if (in(1227, 1241)) {
        currentPage_[1] = commandId - 1227;
        ShowZoomPercent(View().SelectDiagramPage(-1, currentPage_[1], -1));
    } else if (in(1472, 1501)) {
        currentPage_[2] = commandId - 1472;
        ShowZoomPercent(View().SelectOntwerpPage(currentPage_[2]));
    } else if (in(1067, 1092)) {
        currentPage_[3] = commandId - 1067;
        ShowZoomPercent(View().SelectPlanPage(currentPage_[3], -1));
    } else if (in(1093, 1142)) {
        SelectSituationPlan(commandId - 1093);
    } else if (in(1158, 1207)) {
        currentPage_[5] = commandId - 1158;
        View().SelectEendraadSheet(currentPage_[5]);
    } else if (in(1302, 1316)) {
        // The row-page count stays the one stored.
        currentPage_[6] = commandId - 1302;
        View().SelectTablePage(currentPage_[6], -2);
        tableRowPage_ = 0;
    } else if (in(kFirstPathListId, kLastPathListId)) {
        // Path entries are numbered after the tables: with 2 tables, id 1638 gives 2 + 1 = 3.
        // RebuildCurrentPathMenu subtracts the table count again to find the entry.
        currentPage_[6] = GetPageCount(7) + commandId - kFirstPathListId;
        tableRowPages_ = View().SelectTablePage(currentPage_[6], -2);
        tableRowPage_ = 0;
    } else if (in(kFirstBoxBlockId, kLastBoxBlockId)) {
        // Block items pass their whole command id to the view, whereas favourite items below pass
        // their position in the menu.
        View().StartSymbolPlacement(kBlockTool, kBoxBlockCursor, commandId);
    } else if (in(kFirstBuildingId, kLastBuildingId)) {
        View().StartSymbolPlacement(kBlockTool, kBuildingBlockCursor, commandId);
    } else if (const FavoriteMenu* menu = FavoriteMenuOfItem(commandId)) {
        const auto tool = FindToolCommand(menu->buttonId);
        // A favourite whose button has no tool command starts nothing, yet the command still
        // counts as handled.
        if (tool) {
            View().StartSymbolPlacement(tool->code, tool->cursor, commandId - menu->firstId);
        }
    } else {
        return false;
    }
    return true;
}

// --- look-ups ---------------------------------------------------------------

bool CMainFrame::HasSelvPages() {
    return GetPageCount(2) > 0;
}

// The names in this group are read from the ribbon captions, so they are only as fresh as the last
// rebuild of the menu, and an index outside it gives an empty name.
std::wstring CMainFrame::GetBoxName(std::int32_t index) {
    return ItemCaption(ID_PAGINAS_BOXES, index);
}

std::wstring CMainFrame::GetSelvName(std::int32_t index) {
    return ItemCaption(ID_PAGINAS_SELV, index);
}

std::wstring CMainFrame::GetDesignName(std::int32_t index) {
    return ItemCaption(ID_PAGES_ONTWERP, index);
}

// The floor-plan menu also holds cable routes and block diagrams after the floor plans, so a high
// index returns one of their captions.
std::wstring CMainFrame::GetFloorPlanName(std::int32_t index) {
    return ItemCaption(ID_PAGINAS_GRONDPLAN, index);
}

std::wstring CMainFrame::GetSituationPlanName(std::int32_t index) {
    return ItemCaption(ID_PAGINAS_SITUATIESCHEMA, index);
}

std::wstring CMainFrame::GetTableName(std::int32_t index) {
    return ItemCaption(ID_SELECTTABLE, index);
}

std::wstring CMainFrame::GetMenuItemText(std::int32_t commandId) {
    const RibbonElement* element = ribbon_.Find(commandId);
    return element ? element->caption : std::wstring();
}

// Captions must match exactly, including case. With duplicates the first one wins, and -1 means
// not found or no such menu.
std::int32_t CMainFrame::FindPageMenuIndex(const std::wstring& text, std::int32_t menuId) {
    const RibbonElement* button = MenuButton(menuId);
    if (!button) {
        return -1;
    }
    for (std::size_t i = 0; i < button->subItems.size(); ++i) {
        if (button->subItems[i].caption == text) {
            return static_cast<std::int32_t>(i);
        }
    }
    return -1;
}

// A box is preferred when a box and a SELV page share a name. The result does not say which menu
// it indexes.
std::int32_t CMainFrame::FindBoxOrSelvIndex(const std::wstring& name) {
    const std::int32_t box = FindPageMenuIndex(name, ID_PAGINAS_BOXES);
    return box != -1 ? box : FindPageMenuIndex(name, ID_PAGINAS_SELV);
}

// Only the part before the first '_' is searched, so both "Ground" and "Ground_2" find the floor
// plan "Ground".
std::int32_t CMainFrame::FindFloorPlanIndex(const std::wstring& pageName) {
    return FindPageMenuIndex(FloorPart(pageName), ID_PAGINAS_GRONDPLAN);
}

std::int32_t CMainFrame::FloorPlanIndexOfSituationPlan(std::int32_t situationPlanIndex) {
    return FindFloorPlanIndex(GetSituationPlanName(situationPlanIndex));
}

bool CMainFrame::IsSituationPlanOnCurrentFloorPlan(std::int32_t situationPlanIndex) {
    const std::int32_t floorPlan = GetCurrentPageIndex(4);
    // Both indexes are checked first because captions outside a menu are empty, and two empty
    // names would compare as equal.
    if (floorPlan < 0 || situationPlanIndex < 0 || situationPlanIndex >= ItemCount(ID_PAGINAS_SITUATIESCHEMA)) {
        return false;
    }
    return FloorPart(GetSituationPlanName(situationPlanIndex)) == GetFloorPlanName(floorPlan);
}

// Sheets are appended without clearing, so the menu must have been emptied by RebuildPageMenus(6);
// otherwise old items stay and ids repeat. Names beyond the 50th are left out, and the page count
// holds only those added.
void CMainFrame::FillSheetMenu(const std::vector<std::wstring>& sheetNames) {
    const PageMenu& menu = PageMenuOf(6);
    std::int32_t added = 0;
    for (const std::wstring& name : sheetNames) {
        if (added == menu.width) {
            break;
        }
        AddMenuItem(menu.buttonId, menu.firstId + added, name, -1);
        ++added;
    }
    RepaintRibbon();
    pageCount_[5] = added;
}

// This only stores the index; the view is not told to show the sheet.
void CMainFrame::SetCurrentSheetIndex(std::int32_t index) {
    currentPage_[5] = index;
}

// The word and the current page's caption form the identifier: "SELV" with current page "A" gives
// "SELV_A". A word that fits no branch, or a kind without pages, is sent with just its closing
// '_'.
void CMainFrame::ShowPageAttributes(const std::wstring& prefixWord, std::int32_t flag) {
    std::wstring identifier = prefixWord + L"_";
    auto appendCurrent = [&](std::int32_t kind) {
        const std::int32_t index = GetCurrentPageIndex(kind);
        identifier += ItemCaption(PageMenuOf(kind).buttonId, index);
    };
    // This is a prefix test, unlike the exact ones below, so longer words such as
    // "Grondplan_KabelTrace" also get the current caption of the floor-plan menu.
    if (StartsWith(identifier, L"Grondplan_") && GetPageCount(4) > 0) {
        appendCurrent(4);
    } else if (identifier == L"Situatieschema_" && GetPageCount(5) > 0) {
        appendCurrent(5);
    } else if (identifier == L"Eendraadschema_" && GetPageCount(6) > 0) {
        appendCurrent(6);
    } else if (identifier == L"SELV_" && GetPageCount(2) > 0) {
        appendCurrent(2);
    } else if (identifier == L"Table_") {
        const std::int32_t index = GetCurrentPageIndex(7);
        const std::int32_t tables = GetPageCount(7);
        // For tables the caller's flag is replaced: 0 for a table, 1 for a current-path list. An
        // index of -1 also lands here and adds an empty name.
        if (index < tables) {
            identifier += GetTableName(index);
            flag = 0;
        } else {
            flag = 1;
            const std::int32_t list = index - tables;
            const std::int32_t designs = GetPageCount(3);
            // Designs are taken to come before boxes in the path list, as they do when the folder
            // lists "Ontwerp" files before "Verdeelkast" files. With 2 tables and 3 designs, index
            // 4 is list 2, the third design, and index 6 is list 4, the second box.
            if (list < designs) {
                identifier += LoadLanguageString(kDesignWordTriplet) + L": " + GetDesignName(list);
            } else {
                identifier += LoadLanguageString(kBoxWordTriplet) + L": " + GetBoxName(list - designs);
            }
        }
    }
    if (platform::AttributePaneMessages* pane = platform::AttributePane()) {
        pane->ShowPageAttributes(identifier, flag);
    }
}

// The parts are joined as they are, so the prefix must bring its own '_'. Case is ignored, so
// "Kitchen" and "kitchen" count as the same page. Without a project folder the answer is false.
bool CMainFrame::PageFileExists(const std::wstring& filePrefix, const std::wstring& name) {
    const std::optional<platform::Path> folder = CurrentProjectFolder();
    return folder && platform::ExistsNoCase(*folder / platform::ToPath(filePrefix + name + L".txt"));
}

// Only the first failed check shows its message. An empty name skips the file-name check so that
// it can reach its own message further down.
bool CMainFrame::CheckNewPageName(const std::wstring& filePrefix, const std::wstring& pageName) {
    // A name becomes part of a file name: no separator, ".." or control character.
    if (!pageName.empty() && !platform::IsValidFileName(pageName)) {
        ShowMessage(L"", kSymbolNotAllowed, false, L"");
        return false;
    }
    if (PageFileExists(filePrefix, pageName)) {
        ShowMessage(L"", kNameUsed, false, L"");
        return false;
    }
    if (pageName.empty()) {
        ShowMessage(L"", kNameEmpty, false, L"");
        return false;
    }
    // A name of exactly 50 characters passes and one of 51 does not.
    if (pageName.size() > kMaxNameLength) {
        ShowMessage(L"", kNameTooLong, false, L"");
        return false;
    }
    return true;
}

// The folder is read rather than the menu, so the answer does not depend on the menu having been
// built. Cable routes and block diagrams do not count as floor plans.
bool CMainFrame::HasFloorPlanFile() {
    for (const std::wstring& file : PageFiles()) {
        if (StartsWith(file, L"Grondplan") && !StartsWith(file, L"Grondplan_KabelTrace") &&
            !StartsWith(file, L"Grondplan_Blokschema")) {
            return true;
        }
    }
    return false;
}

void CMainFrame::OnSituationPlanDeleted(std::int32_t index, bool selectAfterwards) {
    // The name must be fetched before the menu is rebuilt, while the index still points at the
    // deleted page. The rebuild lists the folder again, so the page only leaves the menu if its
    // file is gone by then.
    View().DeleteSituatieSchemaPage(index, GetSituationPlanName(index));
    RebuildPageMenus(5);
    std::int32_t& current = currentPage_[4];
    const bool remain = GetPageCount(5) > 0;
    if (selectAfterwards) {
        // The first remaining plan is shown, or the home tab when there is none.
        if (remain) {
            SelectSituationPlan(0);
        } else {
            current = -1;
            ActivateRibbonCategory(ribbon_categories::kHome);
        }
        return;
    }
    // Later pages move up one place: with 3 current and 1 deleted, the same page is now 2. If the
    // current page itself went, the first one becomes current, or -1 when none remain. A current
    // page before the deleted one keeps its index.
    if (current > index) {
        --current;
    } else if (current == index) {
        current = remain ? 0 : -1;
    }
}

// --- lists read out of the menus --------------------------------------------

void CMainFrame::OnGetApplianceTypeList(std::wstring& list) {
    // Old content is dropped first, so a missing button gives an empty list. Each caption is
    // followed by ';', the last one too.
    list.clear();
    if (const RibbonElement* appliances = MenuButton(ID_TOESTEL)) {
        for (const RibbonElement& item : appliances->subItems) {
            list += item.caption + L";";
        }
    }
}

void CMainFrame::OnGetBoxPageList(std::wstring& list) {
    std::wstring names;
    // Names come in the order boxes, SELV pages, designs. The view then takes the placed boxes out
    // of the joined text, and only the result reaches the caller's list.
    for (std::int32_t menu : {ID_PAGINAS_BOXES, ID_PAGINAS_SELV, ID_PAGES_ONTWERP}) {
        if (const RibbonElement* button = MenuButton(menu)) {
            for (const RibbonElement& item : button->subItems) {
                names += item.caption + L";";
            }
        }
    }
    View().RemovePlacedBoxesFromList(names);
    list = names;
}

std::int32_t CMainFrame::OnFindBuildingDiagramPage(const std::wstring& buildingName) {
    // The caption is put together just as RebuildPageMenus does for block diagrams, and the two
    // must stay alike or the page is not found. The result is an index into the floor-plan menu,
    // or -1.
    return FindPageMenuIndex(LoadLanguageString(kBuildingWordTriplet) + L"_" + buildingName, ID_PAGINAS_GRONDPLAN);
}
