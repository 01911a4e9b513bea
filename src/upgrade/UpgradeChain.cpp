#include "upgrade/UpgradeChain.h"

#include "common/SupportAddress.h"
#include "platform/AppFolders.h"
#include "platform/Archive.h"
#include "platform/Text.h"
#include "platform/TextFile.h"
#include "platform/UiServices.h"
#include "project/AdminData.h"
#include "project/ProjectArchives.h"
#include "project/ProjectData.h"
#include "project/ProjectLock.h"
#include "project/ProjectPageFiles.h"
#include "project/ProjectPaths.h"
#include "project/UserNotices.h"
#include "upgrade/to11/ProjectTranslator.h"
#include "upgrade/to13/ProjectTranslator.h"
#include "upgrade/to16/ProjectTranslator.h"
#include "upgrade/to18/TranslateTo18.h"
#include "upgrade/to21/Translate21.h"
#include "upgrade/to26/TranslateTo26.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <sys/stat.h>
#include <utility>

namespace {

namespace fs = std::filesystem;

// The question about an installation from before 1 October 1981, asked where
// the step to 21 starts.
constexpr wchar_t kViewContext[] = L"CQuorvantelixView";
constexpr std::int32_t kPre1981Question = 16;
constexpr std::int32_t kPre1981Step = 21;
// The step to 11 writes no data version; every later step's version is written after it.
constexpr std::int32_t kUnversionedStep = 11;
// Versions up to this one may still hold the old pre-1981 line.
constexpr std::int32_t kLastVersionWithOldAdminLine = 18;
// Enough tries for every archive the backups folder could hold of one project.
constexpr std::int32_t kMaxArchiveTries = 10000;
// Names for the working copy beyond the first: far more than files or
// crashes could ever have taken.
constexpr std::int32_t kMaxCopyNames = 100;

UpgradeChain*& InstalledChain() {
    static UpgradeChain* chain = nullptr;
    return chain;
}

std::function<void(testing_hooks::UpgradeMoment, const platform::Path&)>& ChainHook() {
    static std::function<void(testing_hooks::UpgradeMoment, const platform::Path&)> hook;
    return hook;
}

void AtMoment(testing_hooks::UpgradeMoment moment, const platform::Path& copy) {
    if (ChainHook()) {
        ChainHook()(moment, copy);
    }
}

bool IsRealFolder(const platform::Path& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Whether every folder and regular file that a folder copy takes (links,
// special files and hidden work files left out) arrived in the copy with the
// same bytes.
bool CopiedWhole(const platform::Path& from, const platform::Path& to) {
    if (!IsRealFolder(to)) {
        return false;
    }
    std::error_code ec;
    for (fs::directory_iterator it(from, ec), end; it != end; it.increment(ec)) {
        if (ec) {
            return false;
        }
        const std::string name = it->path().filename().string();
        if (platform::IsHiddenWorkName(name)) {
            continue;
        }
        const fs::file_type type = it->symlink_status(ec).type();
        if (type == fs::file_type::directory) {
            if (!CopiedWhole(it->path(), to / name)) {
                return false;
            }
        } else if (type == fs::file_type::regular) {
            const std::optional<std::string> original = platform::ReadFileBytes(it->path());
            const std::optional<std::string> copied = platform::ReadFileBytes(to / name);
            if (!original || !copied || *original != *copied ||
                fs::symlink_status(to / name, ec).type() != fs::file_type::regular) {
                return false;
            }
        }
    }
    return !ec;
}

// An archive name in the backups folder that no archive holds yet, so the
// kept original never replaces an archive there (the open's own backup
// "<name>.tar.gz" among them); nothing when none is free.
std::optional<platform::Path> FreshArchivePath(const platform::Path& folder, const std::wstring& projectName,
                                               std::int32_t version) {
    const std::wstring stem = projectName + L".data" + platform::ToText(version);
    for (std::int32_t n = 1; n <= kMaxArchiveTries; ++n) {
        const std::wstring name = n == 1 ? stem : stem + L"-" + platform::ToText(n);
        platform::Path path = folder / platform::ToPath(name + L".tar.gz");
        std::error_code ec;
        if (fs::symlink_status(path, ec).type() == fs::file_type::not_found && !platform::ResolveNoCase(path)) {
            return path;
        }
    }
    return std::nullopt;
}

// The page counts the steps take as list-size hints, by the open's prefixes.
void CountPages(UpgradeStepContext& context) {
    for (const std::wstring& name : PageFilesOf(context.folder)) {
        std::size_t prefixLength = 0;
        switch (KindOfFile(name, prefixLength)) {
        case kBoxPage:
            ++context.boxCount;
            break;
        case kSituationPage:
            ++context.situationCount;
            break;
        case kSelvPage:
            ++context.selvCount;
            break;
        case kFloorplanPage:
            ++context.floorplanCount;
            break;
        default:
            break;
        }
    }
}

// The open's progress position just before the step of a threshold runs.
std::optional<std::int32_t> PositionBefore(std::int32_t threshold) {
    switch (threshold) {
    case 13:
        return 10;
    case 16:
        return 15;
    case 18:
        return 20;
    case 21:
        return 25;
    case 26:
        return 30;
    default:
        return std::nullopt;
    }
}

// Whether nothing lies under a name, in any case of its letters.
bool IsFreeName(const platform::Path& path) {
    std::error_code ec;
    return fs::symlink_status(path, ec).type() == fs::file_type::not_found && !platform::ResolveNoCase(path);
}

// The working copy while it exists: its lock is held from before the folder
// is made until after it is gone, and the folder goes when the copy is left
// without being swapped in (or, after the swap, with the old project in it).
// Only what it made itself is ever removed.
class WorkingCopy {
public:
    explicit WorkingCopy(std::wstring projectName) : projectName_(std::move(projectName)) {}
    ~WorkingCopy() { Remove(); }
    WorkingCopy(const WorkingCopy&) = delete;
    WorkingCopy& operator=(const WorkingCopy&) = delete;

    // Takes the first name whose lock is free and under which nothing lies.
    // A folder of a copy whose maker is gone stays for start-up to remove;
    // a file or a link of that name is not the chain's to remove at all.
    bool Hold() {
        const std::wstring first = UpgradeCopyName(projectName_);
        for (std::int32_t n = 1; n <= kMaxCopyNames; ++n) {
            std::wstring name = n == 1 ? first : first + L"_" + platform::ToText(n);
            const std::optional<platform::Path> path = ProjectFolderOf(name);
            if (!path) {
                return false;
            }
            ProjectLock lock(name);
            if (lock.TryLock() && IsFreeName(*path)) {
                name_ = std::move(name);
                lock_ = std::move(lock);
                path_ = *path;
                return true;
            }
        }
        return false;
    }
    // Copies the project under the name held; whatever the copy leaves there
    // is its own, since the name was free and its lock is held.
    bool Make(const platform::Path& project) {
        made_ = true;
        return platform::CopyFolder(project, path_);
    }
    // A folder left behind (removal failed) is unlocked once this object goes, and start-up removes it.
    void Remove() {
        if (made_ && IsRealFolder(path_)) {
            platform::DeleteFolder(path_);
        }
    }
    const std::wstring& Name() const { return name_; }
    const platform::Path& Path() const { return path_; }

private:
    std::wstring projectName_;
    std::wstring name_;
    // The copy's pages are read and written under it.
    ProjectLock lock_;
    platform::Path path_;
    bool made_ = false;
};

} // namespace

std::wstring UpgradeCopyName(const std::wstring& projectName) {
    std::wstring name = std::wstring(kTempProjectPrefix) + projectName;
    if (!ImportAsideOwner(name).empty()) {
        name += L"_Upgrade";
    }
    return name;
}

std::wstring UpgradeFailureText(const std::wstring& language) {
    std::wstring text;
    if (language == L"NL") {
        text = L"Kan de data niet upgraden. Gelieve Quorvantelix Technical Services te contacteren voor hulp: ";
    } else if (language == L"FR") {
        text = L"Impossible de mettre \u00e0 niveau les donn\u00e9es. Veuillez contacter les Services Techniques de "
               L"Quorvantelix pour obtenir de l'aide: ";
    } else {
        text = L"Can not upgrade the data. Please contact Quorvantelix Technical Services for assistance: ";
    }
    text += SupportAddress();
    return text;
}

void ShowUpgradeFailure(const std::wstring& language) {
    platform::Ui().ShowMessageBox(L"Quorvantelix", UpgradeFailureText(language), platform::MessageIcon::Error);
}

std::vector<UpgradeStep> UpgradeChain::ProgramSteps() {
    // One entry per step; a step not built yet has no function and refuses
    // the versions below its threshold.
    return {
        {11, &TranslateTo11Data::RunUpgradeStep}, {13, &TranslateTo12Data::RunUpgradeStep},
        {16, &TranslateTo16::RunUpgradeStep},     {18, &TranslateTo18::RunUpgradeStep},
        {21, &Translate21::RunUpgradeStep},       {26, &TranslateTo26::RunUpgradeStep},
    };
}

UpgradeChain::UpgradeChain() : UpgradeChain(ProgramSteps()) {}

UpgradeChain::UpgradeChain(std::vector<UpgradeStep> steps) : steps_(std::move(steps)) {
    std::stable_sort(steps_.begin(), steps_.end(),
                     [](const UpgradeStep& a, const UpgradeStep& b) { return a.threshold < b.threshold; });
}

UpgradeResult UpgradeChain::Upgrade(const std::wstring& projectName, std::int32_t initialVersion,
                                    const std::wstring& language, const UpgradeProgress& progress,
                                    const UpgradeFinish& finish) {
    const bool anyToRun = std::any_of(steps_.begin(), steps_.end(),
                                      [&](const UpgradeStep& step) { return step.threshold > initialVersion; });
    if (!anyToRun) {
        return {true};
    }
    const bool allBuilt = std::all_of(steps_.begin(), steps_.end(), [&](const UpgradeStep& step) {
        return step.threshold <= initialVersion || step.run != nullptr;
    });
    const std::optional<platform::Path> project = ProjectFolderOf(projectName);
    if (!allBuilt || !project || !IsRealFolder(*project)) {
        ShowUpgradeFailure(language);
        return {};
    }
    // The project is copied, packed and swapped under its lock: the open's
    // own, or one taken for the upgrade; never while another instance has it.
    ProjectLock projectLock(projectName);
    if (!projectLock.TakeUnlessHeldHere()) {
        ShowUpgradeFailure(language);
        return {};
    }

    WorkingCopy copy(projectName);
    if (!copy.Hold()) {
        ShowUpgradeFailure(language);
        return {};
    }
    AtMoment(testing_hooks::UpgradeMoment::BeforeCopy, copy.Path());
    if (!copy.Make(*project)) {
        ShowUpgradeFailure(language);
        return {};
    }
    AtMoment(testing_hooks::UpgradeMoment::AfterCopy, copy.Path());
    if (!CopiedWhole(*project, copy.Path())) {
        ShowUpgradeFailure(language);
        return {};
    }
    // The kept original, packed before any step changes a byte of the copy.
    const platform::Path backups = platform::SystemBackupsFolder();
    const std::optional<platform::Path> archive = FreshArchivePath(backups, projectName, initialVersion);
    if (!archive || !platform::PackFolder(*project, *archive, false).Ok()) {
        ShowUpgradeFailure(language);
        return {};
    }
    AtMoment(testing_hooks::UpgradeMoment::AfterArchive, copy.Path());

    // Held from the first step on, and handed on only once the copy is the project.
    NoticeHold notices;
    UpgradeStepContext context;
    context.projectName = copy.Name();
    context.folder = copy.Path();
    context.language = language;
    CountPages(context);
    std::int32_t version = initialVersion;
    for (const UpgradeStep& step : steps_) {
        if (const std::optional<std::int32_t> position = PositionBefore(step.threshold); position && progress) {
            progress(*position);
        }
        if (step.threshold <= version) {
            continue;
        }
        if (step.threshold == kPre1981Step) {
            context.pre1981 = false;
            AdminDataRecord record;
            if (version <= kLastVersionWithOldAdminLine && AdminData().Read(record, copy.Name()) == 1 &&
                AskNotice(kViewContext, kPre1981Question, L"") == platform::Answer::Yes) {
                context.pre1981 = true;
            }
        }
        // A failing step has shown its own box.
        if (!step.run(context)) {
            return {};
        }
        if (step.threshold != kUnversionedStep && !ProjectData().SetDataVersion(step.threshold, copy.Path())) {
            ShowUpgradeFailure(language);
            return {};
        }
        version = step.threshold;
        AtMoment(testing_hooks::UpgradeMoment::AfterStep, copy.Path());
    }
    // A finishing that fails has shown its own box.
    if (finish && !finish({copy.Name(), copy.Path(), initialVersion, std::move(context.cableList)})) {
        return {};
    }

    AtMoment(testing_hooks::UpgradeMoment::BeforeSwap, copy.Path());
    // The copy takes the project's place; the old project, now under the
    // copy's name, goes with it.
    if (!PutFolderInPlace(copy.Path(), *project, projectName)) {
        ShowUpgradeFailure(language);
        return {};
    }
    AtMoment(testing_hooks::UpgradeMoment::AfterSwap, copy.Path());
    copy.Remove();
    ResetProjectGlobals();
    return {true, notices.Take()};
}

UpgradeChain& UpgradeChain::Current() {
    static UpgradeChain program;
    return InstalledChain() ? *InstalledChain() : program;
}

void UpgradeChain::SetCurrent(UpgradeChain* chain) {
    InstalledChain() = chain;
}

namespace testing_hooks {
void SetUpgradeChainHook(std::function<void(UpgradeMoment moment, const platform::Path& copy)> hook) {
    ChainHook() = std::move(hook);
}
} // namespace testing_hooks
