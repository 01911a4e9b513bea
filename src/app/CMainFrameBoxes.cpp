// The main frame's percentage boxes (zoom, page format, display scale) and
// the favourite menus that follow the settings.

#include "app/CMainFrame.h"

#include "app/CommandIds.h"
#include "app/RibbonResource.h"
#include "app/RibbonTexts.h"
#include "common/LanguageStrings.h"
#include "favourites/Favorites.h"
#include "platform/Text.h"
#include "settings/Config.h"

#include <algorithm>
#include <array>
#include <string>

using namespace command_ids;

namespace {

// One wheel or button step changes the zoom by this many percent; OnDiagramScaleRange also uses it
// as the spacing of its list, so changing it alters both.
constexpr std::int32_t kZoomStep = 10;
constexpr std::int32_t kZoomMinimum = 30;
constexpr std::int32_t kZoomMaximum = 500;
constexpr std::int32_t kLowestDisplayScale = 50;

// Each favourite menu has a block of ten ids; the settings keep no more of a kind.
constexpr std::int32_t kFavoritesPerMenu = 10;

// OnZoom and OnZoomStep read this text back by cutting off one trailing character, so the format
// must keep ending in a single '%'.
std::wstring Percent(std::int32_t value) {
    return std::to_wstring(value) + L"%";
}

// The fourteen favourite menus: the two protection menus, the ten module
// kinds (in the order of the settings' grouped list) and the two PV menus.
constexpr std::size_t kProtectionMenus = 0;
// These are row numbers in FavoriteMenus: rows 0 and 1 are protection, 2 to 11 the module kinds,
// 12 and 13 PV. Reordering or inserting a row there means adjusting them, as the sync methods and
// OnFavoriteManageCommand choose by them.
constexpr std::size_t kSelvMenus = 2;
constexpr std::size_t kPvMenus = 12;

} // namespace

// --- zoom, page format and display scale -------------------------------------

void CMainFrame::ShowZoomPercent(std::int32_t percent) {
    if (!skin_) {
        return;
    }
    if (RibbonElement* zoom = ribbon_.FindInCategory(skin_->ActiveCategory(), ID_ZOOM)) {
        zoom->comboText = Percent(percent);
        RepaintRibbon();
    }
}

// The box is looked up in the situation-plan category, not the active one, so it is updated even
// while another category is in front.
void CMainFrame::ShowPageFormat(std::int32_t percent) {
    if (RibbonElement* format = ribbon_.FindInCategory(ribbon_categories::kSituationPlans, ID_FORMAT)) {
        format->comboText = Percent(percent);
        RepaintRibbon();
    }
}

// Takes the typed zoom from the box, passes it to the view and writes back what is in force. Text
// that is no number from 30 to 500 goes to the view as -1, and the view's answer is then shown.
void CMainFrame::OnZoom() {
    RibbonElement* zoom = skin_ ? ribbon_.FindInCategory(skin_->ActiveCategory(), ID_ZOOM) : nullptr;
    if (!zoom) {
        return;
    }
    std::wstring text = zoom->comboText;
    // One '%' is optional: "120%" and "120" both give 120, while "120%%" keeps a '%' and fails the
    // digit test below.
    if (!text.empty() && text.back() == L'%') {
        text.pop_back();
    }
    // At most three digits: anything longer lies above 500 anyway.
    const bool digits = !text.empty() && text.size() <= 3 &&
                        std::all_of(text.begin(), text.end(), [](wchar_t c) { return c >= L'0' && c <= L'9'; });
    const std::int32_t number = digits ? static_cast<std::int32_t>(platform::Atol(text)) : -1;
    const bool valid = number >= kZoomMinimum && number <= kZoomMaximum;
    std::int32_t shown = valid ? number : -1;
    if (view_) {
        // For "150%" the view gets 150 and the box keeps 150%, whatever the answer. For "20%" it
        // gets -1, and an answer of 80 makes the box show 80%.
        const std::int32_t answer = view_->SetZoomPercent(valid ? number : -1);
        if (!valid) {
            shown = answer;
        }
    }
    // With bad input and either no view or an answer of -1 there is no zoom to show, so the box
    // falls back to 100%.
    zoom->comboText = Percent(shown == -1 ? 100 : shown);
    RepaintRibbon();
}

// Moves the zoom by ten percent per step, negative steps going down; zero steps resets it to 100%.
void CMainFrame::OnZoomStep(std::int32_t steps) {
    RibbonElement* zoom = skin_ ? ribbon_.FindInCategory(skin_->ActiveCategory(), ID_ZOOM) : nullptr;
    if (!zoom) {
        return;
    }
    std::int32_t value = 100;
    if (steps != 0) {
        const std::wstring& text = zoom->comboText;
        // The text without its last character, the '%'.
        const std::wstring number = text.empty() ? std::wstring() : text.substr(0, text.size() - 1);
        // Computed in 64 bits, because ten times a large step count could overflow 32 bits before
        // the range check sees it.
        const std::int64_t stepped = static_cast<std::int64_t>(platform::Atol(number)) +
                                     static_cast<std::int64_t>(kZoomStep) * static_cast<std::int64_t>(steps);
        // A step that would leave the range is refused whole, not cut to the limit: from 480%,
        // three steps would give 510, so the box stays at 480%.
        if (stepped > kZoomMaximum || stepped < kZoomMinimum) {
            return;
        }
        value = static_cast<std::int32_t>(stepped);
    }
    // OnZoom reads its number from the box, so the new text must be there before the ID_ZOOM
    // command goes out.
    zoom->comboText = Percent(value);
    RepaintRibbon();
    OnCommand(ID_ZOOM);
}

// Rebuilds the display-scale list. With current 80 and maximum 125 it holds 125%, 120%, 110% and
// so on down to 50%; with maximum 120, the 120% added first is skipped in the loop.
void CMainFrame::OnDiagramScaleRange(std::int32_t current, std::int32_t maximum) {
    RibbonElement* scale = skin_ ? ribbon_.FindInCategory(skin_->ActiveCategory(), ID_WEERGAVE) : nullptr;
    if (!scale) {
        return;
    }
    scale->comboItems.clear();
    displayScaleMaximum_ = maximum;
    scale->comboText = Percent(current);
    if (current < maximum) {
        scale->comboItems.push_back(Percent(maximum));
    }
    // The list goes down by tens from the maximum, which it holds once.
    for (std::int32_t n = maximum - maximum % kZoomStep; n >= kLowestDisplayScale; n -= kZoomStep) {
        if (n == maximum && current < maximum) {
            continue;
        }
        scale->comboItems.push_back(Percent(n));
    }
    RepaintRibbon();
}

// --- favourite menus --------------------------------------------------------

const std::array<CMainFrame::FavoriteMenu, 14>& CMainFrame::FavoriteMenus() {
    // Built once on the first call and kept for the program's life, so references and pointers to
    // its rows stay valid. The second number of a row starts its block of item ids; the blocks are
    // ten wide and must not overlap.
    static const std::array<FavoriteMenu, 14> kMenus = {{
        {ID_ADD_VERLIESSTROOMSCHAKELAAR, 1397, 1, ID_MANAGE_DIFFS, 30},
        {ID_ADD_AUTOMATISCHESCHAKELAAR, 1407, 2, ID_MANAGE_AUTS, 30},
        {ID_ADD_RELAIS, 1517, 20, ID_MANAGE_RELAIS, 30},
        {ID_ADD_DIMMERMODULE, 1527, 19, ID_MANAGE_DIMMERMODULE, 30},
        {ID_ADD_STUURMODULE, 1537, 24, ID_MANAGE_STUURMODULE, 30},
        {ID_ADD_ROLLUIKMODULE, 1547, 16, ID_MANAGE_ROLLUIKMODULE, 30},
        {ID_ADD_VENTIEL, 1557, 17, ID_MANAGE_VENTIEL, 30},
        {ID_ADD_INPUT, 1567, 21, ID_MANAGE_INPUT, 30},
        {ID_ADD_DALI, 1577, 22, ID_MANAGE_DALI, 30},
        {ID_ADD_GATEWAY, 1587, 23, ID_MANAGE_GATEWAY, 30},
        {ID_ADD_SERVER, 1597, 25, ID_MANAGE_SERVER, 30},
        {ID_ADD_GENERALMODULE, 1607, 32, ID_MANAGE_GENERALMODULE, 30},
        {ID_OMVORMER, 1617, 10, ID_MANAGE_OMVORMERS, 112},
        {ID_BATTERY230, 1627, 96, ID_MANAGE_BATTERIES, 112},
    }};
    return kMenus;
}

// Finds the menu whose id block holds the command: 1406 still belongs to the first row, 1407 to
// the second. Null means that the command is no favourite item.
const CMainFrame::FavoriteMenu* CMainFrame::FavoriteMenuOfItem(std::int32_t commandId) {
    for (const FavoriteMenu& menu : FavoriteMenus()) {
        if (commandId >= menu.firstId && commandId < menu.firstId + kFavoritesPerMenu) {
            return &menu;
        }
    }
    return nullptr;
}

// Gives the captions as one string, each followed by ';', such as "A;B;". A menu with fewer than
// two items holds no favourite beside its manage item and gives an empty string.
std::wstring CMainFrame::FavoriteNamesShown(const FavoriteMenu& menu) {
    const RibbonElement* button = MenuButton(menu.buttonId);
    std::wstring names;
    if (!button || button->subItems.size() < 2) {
        return names;
    }
    // The last item is the manage item.
    for (std::size_t i = 0; i + 1 < button->subItems.size(); ++i) {
        names += button->subItems[i].caption + L";";
    }
    return names;
}

// Replaces the menu's items by the names in the list, which is taken by value because the loop
// eats it from the front. Clearing removes the manage item too, so callers add it again
// afterwards.
void CMainFrame::FillFavoriteMenu(const FavoriteMenu& menu, std::wstring names) {
    RibbonElement* button = MenuButton(menu.buttonId);
    if (!button) {
        return;
    }
    ribbon_.ClearMenu(*button);
    const RibbonImage image = button->image;
    for (std::int32_t n = 0; !names.empty(); ++n) {
        const std::size_t end = names.find(L';');
        // Names past the tenth are still cut from the list, so that the loop ends, but get no
        // item: their ids would run into the next menu's block.
        if (n < kFavoritesPerMenu) {
            AddMenuItem(menu.buttonId, menu.firstId + n, names.substr(0, end), menu.itemImage);
            button->subItems.back().image = image;
        }
        // A last name without a closing ';' is taken whole, and the list is then emptied.
        names.erase(0, end == std::wstring::npos ? names.size() : end + 1);
    }
}

// Must come after the favourites are filled in, because FavoriteNamesShown leaves out the last
// item whatever it is.
void CMainFrame::AddManageItem(const FavoriteMenu& menu) {
    AddMenuItem(menu.buttonId, menu.manageId, LoadLanguageString(kManageFavoritesTriplet), menu.manageImage);
}

void CMainFrame::EnsureManageItems(std::size_t first, std::size_t count) {
    bool added = false;
    for (std::size_t i = first; i < first + count; ++i) {
        const FavoriteMenu& menu = FavoriteMenus()[i];
        const RibbonElement* button = MenuButton(menu.buttonId);
        // A menu that has items already ends in its manage item; adding another would make
        // FavoriteNamesShown report the first one as a favourite.
        if (button && button->subItems.empty()) {
            AddManageItem(menu);
            added = true;
        }
    }
    if (added) {
        RepaintRibbon();
    }
}

void CMainFrame::SyncProtectionFavoriteMenus() {
    const FavoriteMenu& diffs = FavoriteMenus()[kProtectionMenus];
    const FavoriteMenu& auts = FavoriteMenus()[kProtectionMenus + 1];
    std::wstring diffNames = FavoriteNamesShown(diffs);
    std::wstring autNames = FavoriteNamesShown(auts);
    // The names now shown go in, and on true the same two strings supply the new items. Both menus
    // are then refilled, even if just one of them differs.
    if (Favorites().UpdateProtectionFavoriteNames(diffNames, autNames)) {
        FillFavoriteMenu(diffs, diffNames);
        FillFavoriteMenu(auts, autNames);
        AddManageItem(diffs);
        AddManageItem(auts);
        RepaintRibbon();
    }
    // Needed when nothing changed: with no favourites shown or set, the refill is skipped and an
    // empty menu would have no way to manage them.
    EnsureManageItems(kProtectionMenus, 2);
}

// Works as SyncProtectionFavoriteMenus does, for the last two rows of the table.
void CMainFrame::SyncPvFavoriteMenus() {
    const FavoriteMenu& inverters = FavoriteMenus()[kPvMenus];
    const FavoriteMenu& batteries = FavoriteMenus()[kPvMenus + 1];
    std::wstring inverterNames = FavoriteNamesShown(inverters);
    std::wstring batteryNames = FavoriteNamesShown(batteries);
    if (Favorites().UpdatePvFavoriteNames(inverterNames, batteryNames)) {
        FillFavoriteMenu(inverters, inverterNames);
        FillFavoriteMenu(batteries, batteryNames);
        AddManageItem(inverters);
        AddManageItem(batteries);
        RepaintRibbon();
    }
    EnsureManageItems(kPvMenus, 2);
}

void CMainFrame::SyncSelvFavoriteMenus() {
    constexpr std::size_t kModuleKinds = kPvMenus - kSelvMenus;
    // One list for the ten module menus: each kind's names, then one ';' closing its group.
    std::wstring key;
    for (std::size_t g = 0; g < kModuleKinds; ++g) {
        // A kind without favourites adds a lone ';'. If the first kind has A and B, the second
        // none and the third C, the key starts "A;B;;;C;;".
        key += FavoriteNamesShown(FavoriteMenus()[kSelvMenus + g]) + L";";
    }
    if (Favorites().UpdateSelvFavoriteKey(key)) {
        std::array<std::wstring, kModuleKinds> groups;
        std::size_t g = 0;
        while (!key.empty()) {
            // A ';' at the front closes a group, since the one behind a name is removed together
            // with that name. In "A;B;;;C;;" A and B go to group 0, two closing marks follow, and
            // C lands in group 2.
            if (key.front() == L';') {
                key.erase(0, 1);
                ++g;
                continue;
            }
            const std::size_t end = key.find(L';');
            // Names in groups beyond the tenth are dropped.
            if (g < kModuleKinds) {
                groups[g] += key.substr(0, end) + L";";
            }
            key.erase(0, end == std::wstring::npos ? key.size() : end + 1);
        }
        for (std::size_t i = 0; i < kModuleKinds; ++i) {
            FillFavoriteMenu(FavoriteMenus()[kSelvMenus + i], groups[i]);
        }
        for (std::size_t i = 0; i < kModuleKinds; ++i) {
            AddManageItem(FavoriteMenus()[kSelvMenus + i]);
        }
        RepaintRibbon();
    }
    EnsureManageItems(kSelvMenus, kModuleKinds);
}

// Opens the editor that belongs to a manage command. False means the command is none of these, so
// the caller can try it elsewhere.
bool CMainFrame::OnFavoriteManageCommand(std::int32_t commandId) {
    if (commandId == ID_MODIFY_OWNER_DATA) {
        Config::Instance()->EditOwnerData();
        return true;
    }
    const auto& menus = FavoriteMenus();
    // The table's size stands for "not found", as no row has that index.
    std::size_t index = menus.size();
    for (std::size_t i = 0; i < menus.size(); ++i) {
        if (menus[i].manageId == commandId) {
            index = i;
        }
    }
    if (index == menus.size()) {
        return false;
    }
    Favorites favorites;
    if (index < kSelvMenus) {
        favorites.ManageProtectionFavorites(index == kProtectionMenus ? 430 : 432);
    } else if (index < kPvMenus) {
        // The type list is read in the order of the table's module rows: row 2 takes entry 0 and
        // row 11 takes entry 9.
        favorites.ManageSelvFavorites(Favorites::kSelvModuleTypes[index - kSelvMenus]);
    } else {
        favorites.ManagePvFavorites(index == kPvMenus ? 613 : 747);
    }
    // The next sync of the menus shows what was managed.
    View().FinishDrawingTool(false);
    return true;
}
