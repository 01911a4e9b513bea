#pragma once

// The favourites: components the installer keeps under a name of their own,
// to copy onto new elements (residual-current devices, circuit breakers,
// home-automation modules, inverters, PV strings, batteries), and the
// favourite texts. They live in config.cfg, which the settings keep as record
// lines (settings/ConfigFile.h); every change is one read-change-write of the
// favourite's group there (Config::ChangeGroup), so what other instances
// change meanwhile in the other groups is kept.

#include "settings/Config.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

class Alarm;
class CProtectObject;
class Omvormer;
class SELVElement;
struct PvStringRecord;

class Favorites {
public:
    // The favourites of the one Config; of the given one.
    Favorites();
    explicit Favorites(Config& config);

    // Adding a favourite made from a component: under its group's lock, on a
    // fresh read, the user names it in the one-line question (the proposed
    // name first). A name in use (among all modules for a module) says so and
    // asks again; a favourite of the same values, or a full list (10; for a
    // module 10 of its module type), is told of once the lock is free again,
    // and nothing is stored. A fuse or surge protector goes with the circuit
    // breakers. A PV string is the inverter's string `pvString`, from 1; an
    // inverter's favourite has no strings, a module's keeps only the number
    // of its channels (one "_" each).
    void AddBatteryFavorite(const Alarm& battery);
    void AddProtectionFavorite(const CProtectObject& device);
    void AddInverterFavorite(const Omvormer& inverter);
    void AddSelvFavorite(const SELVElement& module);
    void AddPvStringFavorite(const Omvormer& inverter, std::int32_t pvString);

    // The names proposed for a new favourite: the component's texts that are
    // not empty, one blank apart, each with its unit.
    static std::wstring ProposeBatteryFavoriteName(const Alarm& battery);
    static std::wstring ProposeProtectionFavoriteName(const CProtectObject& device);
    static std::wstring ProposeInverterFavoriteName(const Omvormer& inverter);
    static std::wstring ProposeSelvFavoriteName(const SELVElement& module);
    static std::wstring ProposePvStringFavoriteName(const Omvormer& inverter, std::int32_t pvString);

    // The favourite menus' names, each followed by ";": after a read of the
    // file (false when it fails, arguments untouched), true and the new names
    // stored when they differ from the caller's copy. The module key holds ten
    // groups, one per module type in the order of kSelvModuleTypes, each its
    // names and one more ";".
    bool UpdateProtectionFavoriteNames(std::wstring& diffs, std::wstring& auts);
    bool UpdatePvFavoriteNames(std::wstring& inverters, std::wstring& batteries);
    bool UpdateSelvFavoriteKey(std::wstring& key);
    // Appends the labels of the favourite PV strings, each followed by ";".
    void AppendPvStringFavoriteNames(std::wstring& list);

    // The favourites a new element takes, each after the settings were
    // brought up to date with the file (none when that fails). `index` counts
    // from 0 in the menu the caller built from the names; an index outside its
    // list (a menu older than the lists) gives none. A protection device of
    // the type name "Verliesstroomschakelaar" takes a residual-current device,
    // any other a circuit breaker; a module the index-th favourite among those
    // of its module type, without the favourite's name in its external contact.
    std::optional<CProtectObject> ProtectionFavorite(const std::wstring& typeName, std::int32_t index);
    std::optional<SELVElement> SelvFavorite(const std::wstring& moduleType, std::int32_t index);
    // Without an inverter the battery takes a favourite battery and is named
    // "Batterij"; else the inverter takes a favourite inverter, is named
    // "Omvormer" and reloads its symbol when it is a rectifier and inverter.
    void ApplyPvFavorite(Omvormer* inverter, Alarm* battery, std::int32_t index);
    // The first favourite PV string labelled `label`, with its label emptied;
    // `out` stays as it is when there is none.
    void GetPvStringFavorite(PvStringRecord& out, const std::wstring& label);

    // The managing dialog over one list, under its group's lock on a fresh
    // read (a busy lock or a failed read shows nothing). After OK the list
    // keeps, in the edited order, the favourites whose names remain, and the
    // file is written. Kind 430 the residual-current devices, any other the
    // circuit breakers; kind 613 the inverters, any other the batteries; a
    // module type only its own modules, the others staying as they are.
    void ManageProtectionFavorites(std::int32_t kind);
    void ManageSelvFavorites(const std::wstring& moduleType);
    void ManagePvFavorites(std::int32_t kind);
    void ManagePvStringFavorites();
    // The same over the favourite texts; true when the edited texts were stored.
    bool ManageFavoriteTexts();

    // The ten module types, in the order of the module key.
    static constexpr std::array<const wchar_t*, 10> kSelvModuleTypes = {
        L"Relaismodule",   L"Dimmermodule",   L"0-10V/1-10V Stuurmodule",
        L"Rolluikmodule",  L"Ventielsturing", L"Inputmodule",
        L"DALIGateway",    L"Gateway",        L"Server/PC",
        L"Algemeen Module"};

private:
    Config& config_;
};
