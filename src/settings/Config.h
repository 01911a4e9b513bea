#pragma once

// The process-wide settings of the installer: company data, program options,
// the user-interface language, the favourite texts and the record lines of
// the favourites (whose meaning favourites/ knows), kept as a copy of
// config.cfg, which every running instance shares.
//
// Sharing between instances works on two levels. Having the file open is a
// named lock (kFileLockName) held for each read and each write, so one read
// or write is whole. A change of one group of data (the company data, the
// protection-device favourites, the favourite texts, the home-automation
// favourites, the situation-plan favourites) is one read-change-write under
// that group's named lock, taken without waiting: when another instance holds
// it, the user is told the file is in use and nothing changes. Every write
// re-reads the file under the file lock first and changes only the key lines
// or sections its operation owns, so a change another instance made to
// another part in the meantime is kept, and the file is replaced atomically
// (written beside it and renamed), so a failed write leaves the old file.
//
// Until LoadAtStartup has run, Config only holds values in memory: nothing is
// read or written.

#include "platform/FileSystem.h"
#include "platform/NamedLock.h"
#include "settings/ConfigFile.h"
#include "settings/OwnerDataRecord.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

class Config {
public:
    // How start-up went. The program goes on after Loaded and FirstStart (and
    // after FirstStart its main window shows the Getting Started guide and
    // asks for the installer's company data once it is shown); after Declined
    // and Failed it releases the instance and ends, and config.cfg is as it
    // was (Declined: there is none).
    enum class StartupOutcome { Loaded, FirstStart, Declined, Failed };

    // The groups whose read-change-write one named lock orders between instances.
    enum class Group { UserData, Favorites, Texts, Selvs, Situatieschemas };
    // What became of a group change.
    enum class GroupChange {
        Busy,       // another instance holds the group: told the user, nothing changed
        ReadFailed, // the file could not be read: told the user, nothing changed
        Kept,       // the change chose not to store anything
        Saved,
        SaveFailed, // told the user; the file is as it was
    };

    // The named lock that stands for having config.cfg open.
    static constexpr const wchar_t* kFileLockName = L"config.cfg";

    virtual ~Config();
    Config(const Config&) = delete;
    Config& operator=(const Config&) = delete;

    // The one Config, created on the first call; never null.
    static Config* Instance();
    // Destroys it; a later Instance() makes a fresh, unread one. The texts
    // are then of no language, as before the first read.
    static void ReleaseInstance();

    // config.cfg in the configuration folder.
    static platform::Path FilePath();
    // A missing and an empty config.cfg both mean the program has not been set up yet.
    static bool IsFirstStart();

    // Start-up, before the main window exists: takes the file (waiting as long
    // as another instance holds it), then runs the first start (terms of use
    // and language, defaults) or checks the file's layout, upgrades an older
    // one and reads it.
    StartupOutcome LoadAtStartup();

    // Getters: each first re-reads the file when it has changed since it was
    // last read or written (its time at full precision, or its size, differs),
    // and returns what it holds even when that read failed. The language read
    // or written is the toolkit's too (platform::SetToolkitLanguage), so its
    // own dialogs follow it from the start and at every change, and so is the
    // language of the texts below the settings (SetUiLanguage), which follows
    // every change of the language in memory.
    std::wstring GetLanguage();
    bool GetAutoSave();
    bool GetAddCoverPage();
    bool GetAddLegend();
    bool GetAddOntwerp();
    bool GetCollapseSwitches();
    void GetOwnerData(OwnerDataRecord& out);
    std::wstring GetFavoriteTexts();

    // Option toggles and the language change: read the file and keep it open,
    // change the one key line, write. Nothing changes when the read fails.
    void ToggleAddCoverPage();
    void ToggleAddLegend();
    void ToggleAddOntwerp();
    void ToggleAutoSave();
    void ToggleCollapseSwitches();
    void SetLanguage(const std::wstring& language);

    // The installer data dialog under the owner data's lock, on a fresh read
    // of the file. After OK the company data are written, and a change of the
    // wish for update news, or of its address while it is on, goes to the
    // maker's newsletter service (when that cannot be reached the user is
    // told and the data are written all the same). Escape keeps the data as
    // they were and writes nothing. Start-up calls it once after a first start.
    void EditOwnerData();
    // Replaces the favourite texts (each followed by ";") under their lock.
    void SetFavoriteTexts(const std::wstring& texts);

    // "theUserDataMutex", "theFavoritesMutex", "theTextsMutex", "theSELVsMutex",
    // "theSituatieschemasMutex".
    static std::wstring LockName(Group group);
    // The key lines and sections a group's change may write.
    static ConfigPart PartsOf(Group group);
    // One read-change-write of a group between instances: takes the group's
    // lock without waiting (busy: the file-in-use message), re-reads the file,
    // lets `change` edit a copy of the settings (true: store it), writes only
    // the group's parts and releases the lock. The lock is held while `change`
    // runs, dialogs included. A lock left by an instance that died is free.
    GroupChange ChangeGroup(Group group, const std::function<bool(ConfigFileContents&)>& change);

    // The settings as the file holds them, brought up to date as the getters
    // do; nullptr when the file could not be read (the user has been told).
    // Valid until the next call that reads or writes.
    const ConfigFileContents* Contents();

    // Brings the settings up to date with the file; false when it could not be
    // opened or read (the user has been told, and the error logged when asked;
    // the settings are as before). closeAfter false keeps the file open, and so
    // locked against other instances, for a Save that follows.
    bool Refresh(bool logFailure, bool closeAfter);
    // Writes the owned parts from memory into the file as it is now, keeping
    // everything else, and closes it; false after a failure, which it reports.
    bool Save(ConfigPart owned);
    // Closes the file when a read that kept it open is not followed by a Save.
    void CloseFile();
    // The message that the file could not be opened, perhaps because another
    // instance is using it; with `log` also an error-log entry.
    void ShowFileInUseMessage(bool log);
    // The file's last-write time in whole seconds; 0 when there is no file.
    std::int64_t GetFileTime() const;

private:
    Config();

    bool OpenFile(bool logFailure);
    bool ReadOpenFile(bool logFailure);
    void ShowReadFailure(bool log);
    void ShowWriteFailure();
    void Toggle(ConfigPart part, bool OwnerDataRecord::*flag);
    platform::NamedLock& LockOf(Group group);

    StartupOutcome RunFirstStart();
    bool UpgradeOldKeyLines(const platform::TextLines& lines);
    // The six ready-made protection-device favourites, added after what the
    // lists hold, and the room names of the language as the favourite texts.
    void AddDefaultProtectionFavorites();
    void SetDefaultRoomNames();
    // Hands the language in memory down to the texts.
    void HandDownLanguage();

    ConfigFileContents contents_;
    // The file as last read or written; a read takes place when it differs.
    platform::FileStamp seenStamp_;
    bool forceRead_ = false;
    bool startingUp_ = false;
    // Empty until LoadAtStartup.
    platform::Path path_;
    platform::NamedLock file_;
    platform::NamedLock userDataMutex_;
    platform::NamedLock favoritesMutex_;
    platform::NamedLock textsMutex_;
    platform::NamedLock selvsMutex_;
    platform::NamedLock situatieschemasMutex_;
};
