#pragma once

// The upgrade of a project's data from an older data version to the
// program's. A project loads only at the program's version; older data goes
// through this chain first.
//
// The chain never works on the project's own folder. It copies the folder to
// a working copy (kTempProjectPrefix + the name), checks that every file
// arrived byte for byte and holds the copy's project lock while the copy
// exists, so that start-up cleaning leaves it alone while it works and removes
// it once its maker is gone. It packs the untouched original into the system
// backups folder under a name of its own, the kept original. It then runs, in
// threshold order, every step whose threshold lies above the project's data
// version on the copy, writing that version into the copy's "ProjectData.log"
// after each step but the one to 11. Only when every step succeeded are copy
// and project swapped in one step and the old folder removed. On any failure
// the copy goes, the project folder is exactly as it was, and exactly one box
// was shown: the failing step's own, or the chain's upgrade-failure box.

#include "platform/FileSystem.h"
#include "upgrade/UpgradeStep.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct UpgradeResult {
    // True when the folder holds the project at the last step's version.
    bool upgraded = false;
    // The installation cables that data older than version 21 kept on every
    // protection device: "_", then per device in reading order its circuit
    // name and its five cable texts (wire section, earth core in sheath,
    // number of cores, type, class), each but the last followed by ";", the
    // last by "_" (so a device without cable data still has its entry);
    // empty when the project needed no such step.
    std::wstring cableList;
};

// Shows a progress position of the open (the chain reports 10 to 30).
using UpgradeProgress = std::function<void(std::int32_t position)>;

class UpgradeChain {
public:
    // The chain of the program's steps.
    UpgradeChain();
    // A chain of other steps, in any order (tests).
    explicit UpgradeChain(std::vector<UpgradeStep> steps);
    virtual ~UpgradeChain() = default;

    // Upgrades the named project from its initial version; the language code
    // ("NL", "FR", any other English) is that of the messages a step shows.
    // A version that a step not built yet would have to lift is refused with
    // the upgrade-failure box before anything is touched.
    virtual UpgradeResult Upgrade(const std::wstring& projectName, std::int32_t initialVersion,
                                  const std::wstring& language, const UpgradeProgress& progress = {});

    // The program's steps, one per data version it can lift, in threshold order.
    static std::vector<UpgradeStep> ProgramSteps();

    // The chain in use: the program's chain unless one was installed.
    static UpgradeChain& Current();
    // Installs a chain (nullptr: back to the program's); the chain is borrowed.
    static void SetCurrent(UpgradeChain* chain);

private:
    std::vector<UpgradeStep> steps_;
};

// The name of the working copy of a project: kTempProjectPrefix + the name,
// and "_Upgrade" behind it where that alone would read as the folder that an
// import sets a project aside in (a project "X_Replaced"), which start-up
// would put back as project "X".
std::wstring UpgradeCopyName(const std::wstring& projectName);

// The upgrade-failure message in the language of the code, with the support address.
std::wstring UpgradeFailureText(const std::wstring& language);
// Shows that message in its box (caption "Quorvantelix", one OK button): the
// one box of a step whose page could not be read or written.
void ShowUpgradeFailure(const std::wstring& language);

namespace testing_hooks {
// The moments of an upgrade at which a test may step in: right after the copy
// was made (before it is checked), and just before and just after the swap.
enum class UpgradeMoment { AfterCopy, BeforeSwap, AfterSwap };
// Called at each moment with the working copy's folder; tests change the copy
// there or end the process to simulate a crash.
void SetUpgradeChainHook(std::function<void(UpgradeMoment moment, const platform::Path& copy)> hook);
} // namespace testing_hooks
