// The favourites as the menus see them: their names, copying one onto an
// element, and the managing dialog that deletes and reorders them.
#include "favourites/Favorites.h"

#include "favourites/FavoriteRecords.h"
#include "favourites/ManageFavoritesDlg.h"
#include "platform/Text.h"

#include <algorithm>
#include <iterator>
#include <list>
#include <vector>

namespace {

constexpr std::int32_t kInverterKind = 613;

// A name as the managing dialog lists it. A ";" would part it into several
// entries, so it is listed (and matched) with a blank there.
std::wstring ListedName(std::wstring_view name) {
    std::wstring listed(name);
    platform::Replace(listed, L';', L' ');
    return listed;
}

std::wstring NamesOf(const std::vector<std::wstring>& records) {
    std::wstring names;
    for (const std::wstring& record : records) {
        names += RecordName(record);
        names += L';';
    }
    return names;
}

// The record at `index` from 0, or nullptr outside the list.
const std::wstring* EntryAt(const std::vector<std::wstring>& records, std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= records.size()) {
        return nullptr;
    }
    return &records[static_cast<std::size_t>(index)];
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

// Brings the records of a list that belong to the dialog (all of them, or a
// module type's) in line with the edited names: for each name in turn, the
// first record not yet kept that has it is moved to stand where the next
// record of the group stood; the records left over are removed. A name that
// no remaining record has (a name listed twice, or parted at a ";" in a
// hand-edited file) keeps no place, so every record whose name is still
// listed stays; records outside the group neither move nor go.
template <typename InGroup>
void BringInLine(std::vector<std::wstring>& records, const std::wstring& edited, InGroup inGroup) {
    std::list<std::wstring> list(records.begin(), records.end());
    using Position = std::list<std::wstring>::iterator;
    std::vector<Position> members;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (inGroup(*it)) {
            members.push_back(it);
        }
    }
    std::size_t kept = 0;
    for (const std::wstring& name : EditedNames(edited)) {
        auto first = members.begin() + static_cast<std::ptrdiff_t>(kept);
        auto found =
            std::find_if(first, members.end(), [&name](Position p) { return ListedName(RecordName(*p)) == name; });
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
    records.assign(std::make_move_iterator(list.begin()), std::make_move_iterator(list.end()));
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

Favorites::Favorites() : Favorites(*Config::Instance()) {}

Favorites::Favorites(Config& config) : config_(config) {}

// --- names of the menus -------------------------------------------------------

bool Favorites::UpdateProtectionFavoriteNames(std::wstring& diffs, std::wstring& auts) {
    const ConfigFileContents* contents = config_.Contents();
    if (!contents) {
        return false;
    }
    std::wstring diffNames = NamesOf(contents->diffFavorites);
    std::wstring autNames = NamesOf(contents->autFavorites);
    if (diffNames == diffs && autNames == auts) {
        return false;
    }
    diffs = std::move(diffNames);
    auts = std::move(autNames);
    return true;
}

bool Favorites::UpdatePvFavoriteNames(std::wstring& inverters, std::wstring& batteries) {
    const ConfigFileContents* contents = config_.Contents();
    if (!contents) {
        return false;
    }
    std::wstring inverterNames = NamesOf(contents->inverterFavorites);
    std::wstring batteryNames = NamesOf(contents->batteryFavorites);
    if (inverterNames == inverters && batteryNames == batteries) {
        return false;
    }
    inverters = std::move(inverterNames);
    batteries = std::move(batteryNames);
    return true;
}

bool Favorites::UpdateSelvFavoriteKey(std::wstring& key) {
    const ConfigFileContents* contents = config_.Contents();
    if (!contents) {
        return false;
    }
    // Each record is split once, into the group of its module type.
    std::array<std::wstring, kSelvModuleTypes.size()> groups;
    for (const std::wstring& record : contents->selvFavorites) {
        const std::wstring_view type = ModuleRecordType(record);
        for (std::size_t g = 0; g < groups.size(); ++g) {
            if (type == kSelvModuleTypes[g]) {
                groups[g] += RecordName(record);
                groups[g] += L';';
                break;
            }
        }
    }
    std::wstring current;
    for (const std::wstring& group : groups) {
        current += group;
        current += L';';
    }
    return StoreWhenChanged(key, std::move(current));
}

void Favorites::AppendPvStringFavoriteNames(std::wstring& list) {
    if (const ConfigFileContents* contents = config_.Contents()) {
        list += NamesOf(contents->pvStringFavorites);
    }
}

// --- copying a favourite onto an element --------------------------------------

std::optional<CProtectObject> Favorites::ProtectionFavorite(const std::wstring& typeName, std::int32_t index) {
    if (index < 0) {
        return std::nullopt;
    }
    const ConfigFileContents* contents = config_.Contents();
    if (!contents) {
        return std::nullopt;
    }
    const RecordSection section = typeName == L"Verliesstroomschakelaar" ? RecordSection::Diffs : RecordSection::Auts;
    if (const std::wstring* record = EntryAt(RecordsOf(*contents, section), index)) {
        return ReadProtectionFavorite(*record, section);
    }
    return std::nullopt;
}

std::optional<SELVElement> Favorites::SelvFavorite(const std::wstring& moduleType, std::int32_t index) {
    if (index < 0) {
        return std::nullopt;
    }
    const ConfigFileContents* contents = config_.Contents();
    if (!contents) {
        return std::nullopt;
    }
    std::int32_t ofType = 0;
    for (const std::wstring& record : contents->selvFavorites) {
        if (ModuleRecordType(record) != moduleType) {
            continue;
        }
        if (ofType++ == index) {
            SELVElement module = ReadSelvFavorite(record);
            // The favourite's name must not stay on the placed module.
            module.SetExternalContact(L"");
            return module;
        }
    }
    return std::nullopt;
}

void Favorites::ApplyPvFavorite(Omvormer* inverter, Alarm* battery, std::int32_t index) {
    const ConfigFileContents* contents = config_.Contents();
    if (!contents) {
        return;
    }
    if (inverter == nullptr) {
        const std::wstring* record = EntryAt(contents->batteryFavorites, index);
        if (battery != nullptr && record != nullptr) {
            battery->CopyFrom(ReadBatteryFavorite(*record));
            battery->SetTypeName(L"Batterij", false);
        }
        return;
    }
    if (const std::wstring* record = EntryAt(contents->inverterFavorites, index)) {
        inverter->CopyFrom(ReadInverterFavorite(*record));
        inverter->SetTypeName(L"Omvormer", false);
        if (inverter->GetInverterType() != L"Omvormer") {
            inverter->LoadSymbolBitmap();
        }
    }
}

void Favorites::GetPvStringFavorite(PvStringRecord& out, const std::wstring& label) {
    const ConfigFileContents* contents = config_.Contents();
    if (!contents) {
        return;
    }
    for (const std::wstring& record : contents->pvStringFavorites) {
        if (RecordName(record) == label) {
            out = ReadPvStringFavorite(record);
            out.label.clear();
            return;
        }
    }
}

// --- managing -----------------------------------------------------------------

namespace {

// The managing dialog over names listed from a list; after OK the edited
// names. False when the dialog ended otherwise.
bool EditNames(const std::wstring& names, std::wstring& edited) {
    ManageFavoritesDlg dialog;
    dialog.SetList(names);
    if (dialog.DoModal() != platform::DialogResult::Ok) {
        return false;
    }
    edited = dialog.GetList();
    return true;
}

template <typename InGroup> bool ManageList(std::vector<std::wstring>& records, InGroup inGroup) {
    std::wstring names;
    for (const std::wstring& record : records) {
        if (inGroup(record)) {
            names += ListedName(RecordName(record));
            names += L';';
        }
    }
    std::wstring edited;
    if (!EditNames(names, edited)) {
        return false;
    }
    BringInLine(records, edited, inGroup);
    return true;
}

bool ManageList(std::vector<std::wstring>& records) {
    return ManageList(records, [](const std::wstring&) { return true; });
}

} // namespace

void Favorites::ManageProtectionFavorites(std::int32_t kind) {
    config_.ChangeGroup(Config::Group::Favorites, [kind](ConfigFileContents& working) {
        return ManageList(kind == CProtectObject::kResidualCurrentDevice ? working.diffFavorites
                                                                         : working.autFavorites);
    });
}

void Favorites::ManageSelvFavorites(const std::wstring& moduleType) {
    config_.ChangeGroup(Config::Group::Selvs, [&moduleType](ConfigFileContents& working) {
        return ManageList(working.selvFavorites,
                          [&moduleType](const std::wstring& record) { return ModuleRecordType(record) == moduleType; });
    });
}

void Favorites::ManagePvFavorites(std::int32_t kind) {
    config_.ChangeGroup(Config::Group::Situatieschemas, [kind](ConfigFileContents& working) {
        return ManageList(kind == kInverterKind ? working.inverterFavorites : working.batteryFavorites);
    });
}

void Favorites::ManagePvStringFavorites() {
    config_.ChangeGroup(Config::Group::Situatieschemas,
                        [](ConfigFileContents& working) { return ManageList(working.pvStringFavorites); });
}

bool Favorites::ManageFavoriteTexts() {
    // A read that fails ends it before the dialog: the texts in memory may be
    // older than the file's, and writing them back would lose the newer ones.
    Config::GroupChange outcome = config_.ChangeGroup(Config::Group::Texts, [](ConfigFileContents& working) {
        ManageFavoritesDlg dialog;
        dialog.SetList(working.favoriteTexts);
        if (dialog.DoModal() != platform::DialogResult::Ok) {
            return false;
        }
        working.favoriteTexts = dialog.GetList();
        return true;
    });
    return outcome == Config::GroupChange::Saved;
}
