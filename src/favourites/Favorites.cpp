// The favourites as the menus see them: their names, copying one onto an
// element, and the managing dialog that deletes and reorders them.
#include "settings/Config.h"

#include "model/Alarm.h"
#include "model/CProtectObject.h"
#include "model/Omvormer.h"
#include "model/PvStringRecord.h"
#include "model/SELVElement.h"
#include "platform/Text.h"
#include "favourites/ManageFavoritesDlg.h"

#include <algorithm>
#include <iterator>
#include <list>
#include <vector>

namespace {

constexpr std::int32_t kInverterKind = 613;

const std::wstring& NameOf(const CQuorvantelixDraw& favorite) {
    return favorite.GetTypeName();
}
const std::wstring& NameOf(const SELVElement& favorite) {
    return favorite.GetExternalContact();
}
const std::wstring& NameOf(const PvStringRecord& favorite) {
    return favorite.label;
}

// A name as the managing dialog lists it. A ";" would part it into several
// entries, so it is listed (and matched) with a blank there.
std::wstring ListedName(const std::wstring& name) {
    std::wstring listed = name;
    platform::Replace(listed, L';', L' ');
    return listed;
}

template <typename Favorite> std::wstring NamesOf(const std::list<Favorite>& list) {
    std::wstring names;
    for (const Favorite& favorite : list) {
        names += NameOf(favorite);
        names += L';';
    }
    return names;
}

// The entry at `index` from 0, or nullptr outside the list.
template <typename Favorite> const Favorite* EntryAt(const std::list<Favorite>& list, std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
        return nullptr;
    }
    return &*std::next(list.begin(), index);
}

// The names of an edited list, each followed by ";"; a last name without its
// ";" (a hand-edited file) counts as well.
std::vector<std::wstring> EditedNames(const std::wstring& edited) {
    std::vector<std::wstring> names;
    std::size_t start = 0;
    while (start < edited.size()) {
        std::size_t end = edited.find(L';', start);
        if (end == std::wstring::npos) {
            names.push_back(edited.substr(start));
            break;
        }
        names.push_back(edited.substr(start, end - start));
        start = end + 1;
    }
    return names;
}

// Brings the entries of a list that belong to the dialog (all of them, or a
// module type's) in line with the edited names: for each name in turn, the
// first entry not yet kept that has it is moved to stand where the next
// entry of the group stood; the entries left over are removed. A name that
// no remaining entry has (a name listed twice, or parted at a ";" in a
// hand-edited file) keeps no place, so every entry whose name is still
// listed stays; entries outside the group neither move nor go.
template <typename Favorite, typename InGroup>
void BringInLine(std::list<Favorite>& list, const std::wstring& edited, InGroup inGroup) {
    using Position = typename std::list<Favorite>::iterator;
    std::vector<Position> members;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (inGroup(*it)) {
            members.push_back(it);
        }
    }
    std::size_t kept = 0;
    for (const std::wstring& name : EditedNames(edited)) {
        auto first = members.begin() + static_cast<std::ptrdiff_t>(kept);
        auto found = std::find_if(first, members.end(), [&name](Position p) { return ListedName(NameOf(*p)) == name; });
        if (found == members.end()) {
            continue;
        }
        if (found != first) {
            list.splice(*first, list, *found);
            std::rotate(first, found, found + 1);
        }
        ++kept;
    }
    for (auto it = members.begin() + static_cast<std::ptrdiff_t>(kept); it != members.end(); ++it) {
        list.erase(*it);
    }
}

template <typename Favorite> void BringInLine(std::list<Favorite>& list, const std::wstring& edited) {
    BringInLine(list, edited, [](const Favorite&) { return true; });
}

// Stores the current names in the caller's copy when they differ.
bool StoreWhenChanged(std::wstring& copy, std::wstring names) {
    if (copy == names) {
        return false;
    }
    copy = std::move(names);
    return true;
}

} // namespace

// --- names of the menus -------------------------------------------------------

bool Config::UpdateProtectionFavoriteNames(std::wstring& diffs, std::wstring& auts) {
    if (!Refresh(false, true)) {
        return false;
    }
    std::wstring diffNames = NamesOf(contents_.diffFavorites);
    std::wstring autNames = NamesOf(contents_.autFavorites);
    if (diffNames == diffs && autNames == auts) {
        return false;
    }
    diffs = std::move(diffNames);
    auts = std::move(autNames);
    return true;
}

bool Config::UpdatePvFavoriteNames(std::wstring& inverters, std::wstring& batteries) {
    if (!Refresh(false, true)) {
        return false;
    }
    std::wstring inverterNames = NamesOf(contents_.inverterFavorites);
    std::wstring batteryNames = NamesOf(contents_.batteryFavorites);
    if (inverterNames == inverters && batteryNames == batteries) {
        return false;
    }
    inverters = std::move(inverterNames);
    batteries = std::move(batteryNames);
    return true;
}

bool Config::UpdateSelvFavoriteKey(std::wstring& key) {
    if (!Refresh(false, true)) {
        return false;
    }
    std::wstring current;
    for (const wchar_t* type : kSelvModuleTypes) {
        for (const SELVElement& favorite : contents_.selvFavorites) {
            if (favorite.GetTypeName() == type) {
                current += favorite.GetExternalContact();
                current += L';';
            }
        }
        current += L';';
    }
    return StoreWhenChanged(key, std::move(current));
}

void Config::AppendPvStringFavoriteNames(std::wstring& list) {
    if (!Refresh(false, true)) {
        return;
    }
    list += NamesOf(contents_.pvStringFavorites);
}

// --- copying a favourite onto an element --------------------------------------

void Config::ApplyProtectionFavorite(CProtectObject& device, std::int32_t index) {
    if (!Refresh(false, true)) {
        return;
    }
    const auto& list =
        device.GetTypeName() == L"Verliesstroomschakelaar" ? contents_.diffFavorites : contents_.autFavorites;
    if (const CProtectObject* favorite = EntryAt(list, index)) {
        device = *favorite;
    }
}

void Config::ApplySelvFavorite(SELVElement& module, std::int32_t index) {
    if (!Refresh(false, true) || index < 0) {
        return;
    }
    std::int32_t ofType = 0;
    for (const SELVElement& favorite : contents_.selvFavorites) {
        if (favorite.GetTypeName() != module.GetTypeName()) {
            continue;
        }
        if (ofType++ == index) {
            module = favorite;
            // The favourite's name must not stay on the placed module.
            module.SetExternalContact(L"");
            return;
        }
    }
}

void Config::ApplyPvFavorite(Omvormer* inverter, Alarm* battery, std::int32_t index) {
    if (!Refresh(false, true)) {
        return;
    }
    if (inverter == nullptr) {
        const Alarm* favorite = EntryAt(contents_.batteryFavorites, index);
        if (battery != nullptr && favorite != nullptr) {
            battery->CopyFrom(*favorite);
            battery->SetTypeName(L"Batterij", false);
        }
        return;
    }
    if (const Omvormer* favorite = EntryAt(contents_.inverterFavorites, index)) {
        inverter->CopyFrom(*favorite);
        inverter->SetTypeName(L"Omvormer", false);
        if (inverter->GetInverterType() != L"Omvormer") {
            inverter->LoadSymbolBitmap();
        }
    }
}

void Config::GetPvStringFavorite(PvStringRecord& out, const std::wstring& label) {
    if (!Refresh(false, true)) {
        return;
    }
    for (const PvStringRecord& favorite : contents_.pvStringFavorites) {
        if (favorite.label == label) {
            out = favorite;
            out.label.clear();
            return;
        }
    }
}

// --- managing -----------------------------------------------------------------

bool Config::ManageFavoriteTexts() {
    // A read that fails ends it before the dialog: the texts in memory may be
    // older than the file's, and writing them back would lose the newer ones.
    GroupChange outcome = ChangeGroup(Group::Texts, [](ConfigFileContents& working) {
        ManageFavoritesDlg dialog;
        dialog.SetList(working.favoriteTexts);
        if (dialog.DoModal() != platform::DialogResult::Ok) {
            return false;
        }
        working.favoriteTexts = dialog.GetList();
        return true;
    });
    return outcome == GroupChange::Saved;
}


namespace {

// The managing dialog over names listed from a list; after OK the edited
// names. False when the dialog ended otherwise.
bool EditNames(std::wstring names, std::wstring& edited) {
    ManageFavoritesDlg dialog;
    dialog.SetList(names);
    if (dialog.DoModal() != platform::DialogResult::Ok) {
        return false;
    }
    edited = dialog.GetList();
    return true;
}

template <typename Favorite> std::wstring ListedNamesOf(const std::list<Favorite>& list) {
    std::wstring names;
    for (const Favorite& favorite : list) {
        names += ListedName(NameOf(favorite));
        names += L';';
    }
    return names;
}

template <typename Favorite> bool ManageList(std::list<Favorite>& list) {
    std::wstring edited;
    if (!EditNames(ListedNamesOf(list), edited)) {
        return false;
    }
    BringInLine(list, edited);
    return true;
}

} // namespace

void Config::ManageProtectionFavorites(std::int32_t kind) {
    ChangeGroup(Group::Favorites, [kind](ConfigFileContents& working) {
        return ManageList(kind == CProtectObject::kResidualCurrentDevice ? working.diffFavorites
                                                                         : working.autFavorites);
    });
}

void Config::ManageSelvFavorites(const std::wstring& moduleType) {
    ChangeGroup(Group::Selvs, [&moduleType](ConfigFileContents& working) {
        auto ofType = [&moduleType](const SELVElement& favorite) { return favorite.GetTypeName() == moduleType; };
        std::wstring names;
        for (const SELVElement& favorite : working.selvFavorites) {
            if (ofType(favorite)) {
                names += ListedName(favorite.GetExternalContact());
                names += L';';
            }
        }
        std::wstring edited;
        if (!EditNames(names, edited)) {
            return false;
        }
        BringInLine(working.selvFavorites, edited, ofType);
        return true;
    });
}

void Config::ManagePvFavorites(std::int32_t kind) {
    ChangeGroup(Group::Situatieschemas, [kind](ConfigFileContents& working) {
        return kind == kInverterKind ? ManageList(working.inverterFavorites) : ManageList(working.batteryFavorites);
    });
}

void Config::ManagePvStringFavorites() {
    ChangeGroup(Group::Situatieschemas,
                [](ConfigFileContents& working) { return ManageList(working.pvStringFavorites); });
}
