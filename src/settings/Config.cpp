#include "settings/Config.h"

#include "common/DatabaseConnection.h"
#include "common/LanguageStrings.h"
#include "common/QuorvantelixErrorLog.h"
#include "common/UseConditionsDlg.h"
#include "platform/AppFolders.h"
#include "platform/TextFile.h"
#include "platform/ToolkitLanguage.h"
#include "platform/UiServices.h"
#include "settings/CConfigInputDlg.h"
#include "settings/ConfigTexts.h"

#include <chrono>
#include <iterator>
#include <memory>
#include <optional>
#include <thread>
#include <utility>

namespace {

constexpr auto kRetryInterval = std::chrono::milliseconds(50);
// One open attempt and ten retries before the user is told.
constexpr int kOpenAttempts = 11;
constexpr std::int32_t kCriticalSeverityTriplet = 5003;
constexpr const wchar_t* kCaption = L"Quorvantelix";

std::unique_ptr<Config>& TheInstance() {
    static std::unique_ptr<Config> instance;
    return instance;
}

void ShowBox(const std::wstring& text) {
    platform::Ui().ShowMessageBox(kCaption, text, platform::MessageIcon::Warning);
}

std::wstring CriticalSeverity() {
    return LoadLanguageString(kCriticalSeverityTriplet);
}

} // namespace

Config::Config()
    : file_(kFileLockName), userDataMutex_(LockName(Group::UserData)), favoritesMutex_(LockName(Group::Favorites)),
      textsMutex_(LockName(Group::Texts)), selvsMutex_(LockName(Group::Selvs)),
      situatieschemasMutex_(LockName(Group::Situatieschemas)) {}

Config::~Config() = default;

Config* Config::Instance() {
    if (!TheInstance()) {
        TheInstance().reset(new Config());
    }
    return TheInstance().get();
}

void Config::ReleaseInstance() {
    TheInstance().reset();
    SetUiLanguage(L"");
}

platform::Path Config::FilePath() {
    return platform::ConfigFolder() / "config.cfg";
}

bool Config::IsFirstStart() {
    platform::FileStamp stamp = platform::StampOf(FilePath());
    return !stamp.exists || stamp.size == 0;
}

// --- start-up -------------------------------------------------------------

Config::StartupOutcome Config::LoadAtStartup() {
    path_ = FilePath();
    // Until start-up has read the file, getters (the language of a message, of
    // the log) answer from memory rather than wait for the file themselves.
    startingUp_ = true;
    struct EndOfStartUp {
        bool& flag;
        ~EndOfStartUp() { flag = false; }
    } endOfStartUp{startingUp_};
    if (!platform::EnsureDataFolders()) {
        ShowBox(ConfigStartupReadFailedText());
        return StartupOutcome::Failed;
    }
    // Another instance may hold the file for a while: wait as long as it
    // takes, telling the user (and the log) before every retry after the tenth.
    for (int retry = 0; !file_.TryLock(); ++retry) {
        std::this_thread::sleep_for(kRetryInterval);
        if (retry >= kOpenAttempts - 1) {
            ShowFileInUseMessage(true);
        }
    }
    if (IsFirstStart()) {
        return RunFirstStart();
    }

    // The layout checks and the choice of what to do are made on one reading
    // of the file, taken under the lock.
    auto lines = platform::ReadLines(path_);
    if (!lines) {
        CloseFile();
        ShowBox(ConfigUpgradeFailedText());
        return StartupOutcome::Failed;
    }
    if (!HasCurrentKeyLines(*lines)) {
        return UpgradeOldKeyLines(*lines) ? StartupOutcome::Loaded : StartupOutcome::Failed;
    }
    bool hasTexts = HasFavoriteTextsSection(*lines);
    bool hasSelvs = HasFavoriteSelvsSection(*lines);
    forceRead_ = true;
    if (hasTexts && hasSelvs) {
        bool read = Refresh(true, true);
        // Start-up took the file itself, so the read leaves it to start-up to let go.
        CloseFile();
        return read ? StartupOutcome::Loaded : StartupOutcome::Failed;
    }
    if (!Refresh(true, false)) {
        return StartupOutcome::Failed;
    }
    if (!hasTexts) {
        SetDefaultRoomNames();
    }
    // Written in full, so the file has all seven sections from now on.
    return Save(ConfigPart::All) ? StartupOutcome::Loaded : StartupOutcome::Failed;
}

Config::StartupOutcome Config::RunFirstStart() {
    contents_ = {};
    HandDownLanguage();
    OwnerDataRecord& owner = contents_.ownerData;
    owner.autoSave = true;
    owner.sendMails = true;
    owner.addCoverPage = true;
    owner.addLegend = true;
    owner.addOntwerp = true;
    owner.collapseSwitches = false;

    UseConditionsDlg terms;
    if (platform::Ui().ShowDialog(terms) != platform::DialogResult::Ok) {
        // Declined: no config.cfg stays behind, so the next start asks again.
        CloseFile();
        platform::DeleteFile(path_);
        return StartupOutcome::Declined;
    }
    owner.language = terms.ChosenLanguage();
    HandDownLanguage();
    AddDefaultProtectionFavorites();
    SetDefaultRoomNames();
    if (!Save(ConfigPart::All)) {
        return StartupOutcome::Failed;
    }
    return StartupOutcome::FirstStart;
}

bool Config::UpgradeOldKeyLines(const platform::TextLines& lines) {
    // The favourite sections of an older layout are not taken over: the
    // favourites start again from the defaults.
    contents_ = {};
    contents_.ownerData = ReadOldKeyLines(lines);
    HandDownLanguage();
    AddDefaultProtectionFavorites();
    SetDefaultRoomNames();
    return Save(ConfigPart::All);
}

void Config::AddDefaultProtectionFavorites() {
    // As they are written: residual-current devices of 40 A (300 and 30 mA, two
    // and four poles) and circuit breakers of 16 and 20 A with their XVB cable.
    const wchar_t* const diffs[] = {
        L"40A 300mA 2P A 3kA G;2P;40;;;;Ja;;3;C;300;;;A;;;",
        L"40A 30mA 2P A 3kA G;2P;40;;;;Ja;;3;C;30;;;A;;;",
        L"40A 300mA 3P+N A 3kA G;3P+N;40;;;;Ja;;3;C;300;;;A;;;",
        L"40A 30mA 3P+N A 3kA G;3P+N;40;;;;Ja;;3;C;30;;;A;;;",
    };
    const wchar_t* const auts[] = {
        L"16A 2P C 3kA XVB 3G1,5 Cca In Muur;2P;16;XVB;1,5;3;Ja;In Muur;3;C;;Cca;;;;;",
        L"20A 2P C 3kA XVB 3G2,5 Cca In Muur;2P;20;XVB;2,5;3;Ja;In Muur;3;C;;Cca;;;;;",
    };
    contents_.diffFavorites.insert(contents_.diffFavorites.end(), std::begin(diffs), std::end(diffs));
    contents_.autFavorites.insert(contents_.autFavorites.end(), std::begin(auts), std::end(auts));
}

void Config::SetDefaultRoomNames() {
    const std::wstring& language = contents_.ownerData.language;
    if (language == L"NL") {
        contents_.favoriteTexts = L"Inkomhal;Eetkamer;Woonkamer;Keuken;Master Slaapkamer;Slaapkamer;Kinderkamer;"
                                  L"Speelkamer;Garage;Waskamer;Master Badkamer;Badkamer;Tuin;Hobbykamer;Toilet;"
                                  L"Bureau;Nachthal;";
    } else if (language == L"FR") {
        contents_.favoriteTexts =
            L"Hall d'Entrée;Salle à Manger;Salon;Cuisine;Chambre des Maîtres;Chambre;La Chambre des Enfants;"
            L"Salle de Jeux;Garage;Buanderie;Salle de Bains des Maîtres;Salle de Bains;Jardin;Salle de Loisirs;"
            L"Toilettes;Bureau;Couloir;";
    } else {
        contents_.favoriteTexts =
            L"Entrance Hall;Dining Room;Living Room;Kitchen;Master Bedroom;Bedroom;Children's Bedroom;Play Room;"
            L"Garage;Laundry Room;Master Bathroom;Bathroom;Garden;Hobby Room;Toilet;Office;Hallway;";
    }
}

// --- getters, toggles, language -------------------------------------------

void Config::HandDownLanguage() {
    SetUiLanguage(contents_.ownerData.language);
}

std::wstring Config::GetLanguage() {
    Refresh(false, true);
    return contents_.ownerData.language;
}

bool Config::GetAutoSave() {
    Refresh(false, true);
    return contents_.ownerData.autoSave;
}

bool Config::GetAddCoverPage() {
    Refresh(false, true);
    return contents_.ownerData.addCoverPage;
}

bool Config::GetAddLegend() {
    Refresh(false, true);
    return contents_.ownerData.addLegend;
}

bool Config::GetAddOntwerp() {
    Refresh(false, true);
    return contents_.ownerData.addOntwerp;
}

bool Config::GetCollapseSwitches() {
    Refresh(false, true);
    return contents_.ownerData.collapseSwitches;
}

void Config::GetOwnerData(OwnerDataRecord& out) {
    Refresh(false, true);
    out = contents_.ownerData;
}

std::wstring Config::GetFavoriteTexts() {
    Refresh(false, true);
    return contents_.favoriteTexts;
}

void Config::Toggle(ConfigPart part, bool OwnerDataRecord::*flag) {
    if (!Refresh(false, false)) {
        return;
    }
    contents_.ownerData.*flag = !(contents_.ownerData.*flag);
    Save(part);
}

void Config::ToggleAddCoverPage() {
    Toggle(ConfigPart::AddCoverPage, &OwnerDataRecord::addCoverPage);
}
void Config::ToggleAddLegend() {
    Toggle(ConfigPart::AddLegend, &OwnerDataRecord::addLegend);
}
void Config::ToggleAddOntwerp() {
    Toggle(ConfigPart::AddOntwerp, &OwnerDataRecord::addOntwerp);
}
void Config::ToggleAutoSave() {
    Toggle(ConfigPart::AutoSave, &OwnerDataRecord::autoSave);
}
void Config::ToggleCollapseSwitches() {
    Toggle(ConfigPart::CollapseSwitches, &OwnerDataRecord::collapseSwitches);
}

void Config::SetLanguage(const std::wstring& language) {
    if (!Refresh(false, false)) {
        return;
    }
    contents_.ownerData.language = language;
    HandDownLanguage();
    Save(ConfigPart::Language);
}

// --- the owner data and the favourite texts -------------------------------

void Config::EditOwnerData() {
    CConfigInputDlg dialog;
    DatabaseConnection connection;
    ChangeGroup(Group::UserData, [&](ConfigFileContents& working) {
        const OwnerDataRecord old = working.ownerData;
        dialog.SetRecord(old);
        // Escape, also after an OK that failed one of its tests, leaves the
        // data as they were: the fields that OK had read in are not checked.
        if (dialog.DoModal() != platform::DialogResult::Ok) {
            return false;
        }
        working.ownerData = dialog.Record();
        const OwnerDataRecord& now = working.ownerData;
        std::optional<std::pair<std::wstring, std::wstring>> change;
        if (old.sendMails && now.sendMails) {
            if (now.updateMail != old.updateMail) {
                change.emplace(old.updateMail, now.updateMail);
            }
        } else if (!old.sendMails && now.sendMails) {
            change.emplace(std::wstring(), now.updateMail);
        } else if (old.sendMails && !now.sendMails) {
            change.emplace(old.updateMail, std::wstring());
        }
        // A wish given up with no address before and none now changes nothing at the maker's.
        if (change && change->first == change->second) {
            change.reset();
        }
        if (change && !connection.ChangeNewsletterAddress(change->first, change->second)) {
            ShowBox(ConfigNewsletterUnreachableText(now.language));
        }
        return true;
    });
}

void Config::SetFavoriteTexts(const std::wstring& texts) {
    ChangeGroup(Group::Texts, [&](ConfigFileContents& working) {
        working.favoriteTexts = texts;
        return true;
    });
}

// --- group changes --------------------------------------------------------

std::wstring Config::LockName(Group group) {
    switch (group) {
    case Group::UserData:
        return L"theUserDataMutex";
    case Group::Favorites:
        return L"theFavoritesMutex";
    case Group::Texts:
        return L"theTextsMutex";
    case Group::Selvs:
        return L"theSELVsMutex";
    case Group::Situatieschemas:
        return L"theSituatieschemasMutex";
    }
    return {};
}

ConfigPart Config::PartsOf(Group group) {
    switch (group) {
    case Group::UserData:
        return ConfigPart::CompanyData;
    case Group::Favorites:
        return ConfigPart::DiffFavorites | ConfigPart::AutFavorites;
    case Group::Texts:
        return ConfigPart::FavoriteTexts;
    case Group::Selvs:
        return ConfigPart::SelvFavorites;
    case Group::Situatieschemas:
        return ConfigPart::InverterFavorites | ConfigPart::PvStringFavorites | ConfigPart::BatteryFavorites;
    }
    return ConfigPart::None;
}

platform::NamedLock& Config::LockOf(Group group) {
    switch (group) {
    case Group::UserData:
        return userDataMutex_;
    case Group::Favorites:
        return favoritesMutex_;
    case Group::Texts:
        return textsMutex_;
    case Group::Selvs:
        return selvsMutex_;
    case Group::Situatieschemas:
        break;
    }
    return situatieschemasMutex_;
}

Config::GroupChange Config::ChangeGroup(Group group, const std::function<bool(ConfigFileContents&)>& change) {
    platform::NamedLock& lock = LockOf(group);
    // A change nested inside another of the same group already holds the
    // lock; only the outer one releases it.
    bool heldBefore = lock.IsLocked();
    if (!lock.TryLock()) {
        ShowFileInUseMessage(false);
        return GroupChange::Busy;
    }
    auto release = [&] {
        if (!heldBefore) {
            lock.Unlock();
        }
    };
    if (!Refresh(false, true)) {
        release();
        return GroupChange::ReadFailed;
    }
    // The change works on a copy: a getter it calls may re-read the file, and
    // that read must not undo what the change has done so far.
    ConfigFileContents working = contents_;
    if (!change(working)) {
        release();
        return GroupChange::Kept;
    }
    ConfigPart owned = PartsOf(group);
    CopyParts(working, contents_, owned);
    bool saved = Save(owned);
    release();
    return saved ? GroupChange::Saved : GroupChange::SaveFailed;
}

// --- reading and writing --------------------------------------------------

const ConfigFileContents* Config::Contents() {
    return Refresh(false, true) ? &contents_ : nullptr;
}

bool Config::OpenFile(bool logFailure) {
    for (int attempt = 0; attempt < kOpenAttempts; ++attempt) {
        if (file_.TryLock()) {
            return true;
        }
        std::this_thread::sleep_for(kRetryInterval);
    }
    ShowFileInUseMessage(logFailure);
    return false;
}

void Config::CloseFile() {
    file_.Unlock();
}

bool Config::Refresh(bool logFailure, bool closeAfter) {
    if (path_.empty() || (startingUp_ && !forceRead_)) {
        return true;
    }
    bool wasOpen = file_.IsLocked();
    // A read that keeps the file open takes it first, so that the value its
    // caller changes is the one in the file until the write.
    if (!closeAfter && !OpenFile(logFailure)) {
        return false;
    }
    if (!forceRead_ && platform::StampOf(path_) == seenStamp_) {
        return true;
    }
    if (!OpenFile(logFailure)) {
        return false;
    }
    bool read = ReadOpenFile(logFailure);
    if (read && closeAfter && !wasOpen) {
        CloseFile();
    }
    return read;
}

bool Config::ReadOpenFile(bool logFailure) {
    platform::FileStamp stamp = platform::StampOf(path_);
    if (!stamp.exists || stamp.size == 0) {
        // Nothing to take in (the file went away while running): the settings
        // stay, and the next write puts the file back.
        seenStamp_ = stamp;
        forceRead_ = false;
        return true;
    }
    auto lines = platform::ReadLines(path_);
    if (!lines) {
        CloseFile();
        ShowReadFailure(logFailure);
        return false;
    }
    // Everything is read before any of it is taken.
    contents_ = ReadConfigLines(*lines);
    seenStamp_ = stamp;
    forceRead_ = false;
    // At start, and when another instance chose another language.
    platform::SetToolkitLanguage(contents_.ownerData.language);
    HandDownLanguage();
    return true;
}

bool Config::Save(ConfigPart owned) {
    if (path_.empty()) {
        return false;
    }
    if (!OpenFile(false)) {
        return false;
    }
    // What is not this operation's is written as the file holds it now, so a
    // change another instance made meanwhile stays, and so do lines this
    // version does not know.
    std::vector<std::wstring> out;
    platform::FileStamp stamp = platform::StampOf(path_);
    if (owned != ConfigPart::All && stamp.exists && stamp.size > 0) {
        auto lines = platform::ReadLines(path_);
        if (!lines) {
            CloseFile();
            ShowWriteFailure();
            return false;
        }
        if (auto spliced = ReplaceParts(*lines, contents_, owned)) {
            out = std::move(*spliced);
        } else {
            ConfigFileContents merged = ReadConfigLines(*lines);
            CopyParts(contents_, merged, owned);
            out = ConfigLines(merged);
        }
    } else {
        out = ConfigLines(contents_);
    }
    if (!platform::WriteLines(path_, out)) {
        CloseFile();
        ShowWriteFailure();
        return false;
    }
    contents_ = ReadConfigLines(out);
    seenStamp_ = platform::StampOf(path_);
    forceRead_ = false;
    CloseFile();
    platform::SetToolkitLanguage(contents_.ownerData.language);
    HandDownLanguage();
    return true;
}

std::int64_t Config::GetFileTime() const {
    if (path_.empty()) {
        return 0;
    }
    platform::FileStamp stamp = platform::StampOf(path_);
    return stamp.exists ? stamp.seconds : 0;
}

// --- messages -------------------------------------------------------------

void Config::ShowFileInUseMessage(bool log) {
    ShowBox(ConfigFileInUseText(contents_.ownerData.language));
    if (log) {
        QuorvantelixErrorLog::Write(L"Config: Kan config bestand niet openen.", CriticalSeverity());
    }
}

void Config::ShowReadFailure(bool log) {
    std::wstring text = ConfigReadFailedText(contents_.ownerData.language);
    ShowBox(text);
    if (log) {
        QuorvantelixErrorLog::Write(L"Config: " + text, CriticalSeverity());
    }
}

void Config::ShowWriteFailure() {
    std::wstring text = ConfigWriteFailedText(contents_.ownerData.language);
    ShowBox(text);
    QuorvantelixErrorLog::Write(L"Config: " + text, CriticalSeverity());
}
