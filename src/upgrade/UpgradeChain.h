#pragma once

// The upgrade of a project's data from an older data version to the
// program's. A project loads only at the program's version; older data goes
// through this chain first.
//
// The chain never works on the project's own folder. It copies the folder to
// a working copy under a name of its own (UpgradeCopyName, or a further name
// where that one is taken: nothing the chain finds under a name is removed),
// checks that every file arrived byte for byte and holds the copy's project
// lock while the copy exists, so that start-up cleaning leaves it alone while
// it works and removes it once its maker is gone. It packs the untouched
// original into the system backups folder under a name of its own, the kept
// original. It then runs, in threshold order, every step whose threshold lies
// above the project's data version on the copy, writing that version into the
// copy's "ProjectData.log" after each step but the one to 11. Then the open
// finishes the copy (UpgradeFinish): whatever it does because the project was
// older happens there, so that the folder swapped in is complete on disk and
// a crash after the swap loses nothing. Only when every step and the
// finishing succeeded are copy and project swapped in one step and the old
// folder removed. On any failure the copy goes, the project folder is exactly
// as it was, and exactly one box was shown: the failing step's own, the
// finishing's own, or the chain's upgrade-failure box. The messages that the
// steps and the finishing show of what they repaired are held back meanwhile
// (NoticeHold) and handed to the open with the result once the copy is in
// place, so that a refused upgrade tells of no repair it threw away;
// questions are asked where they come.

#include "platform/FileSystem.h"
#include "project/UserNotices.h"
#include "upgrade/UpgradeStep.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct UpgradeResult {
    // True when the folder holds the project at the last step's version, as
    // the open finished it.
    bool upgraded = false;
    // What the steps and the finishing told of the working copy, held back
    // until it took the project's place, in the order they told it; the open
    // shows it. Empty when the upgrade was refused: its one box is all.
    std::vector<HeldNotice> notices;
};

// The working copy once every step ran, handed to the open's finishing.
struct UpgradeFinishing {
    // The copy's folder name under the projects folder, and its folder.
    std::wstring projectName;
    platform::Path folder;
    // The project's data version before any step.
    std::int32_t initialVersion = 0;
    // The installation cables that data older than version 21 kept on every
    // protection device: "_", then per device in reading order its circuit
    // name and its five cable texts (wire section, earth core in sheath,
    // number of cores, type, class), each but the last followed by ";", the
    // last by "_" (so a device without cable data still has its entry);
    // empty when the project needed no such step.
    std::wstring cableList;
};

// What the open does in the working copy before it takes the project's
// place: it reads every page as the open reads it, repairs what the older
// data needs, completes the project's files and saves. False, after its one
// box, when the copy cannot become the project.
using UpgradeFinish = std::function<bool(const UpgradeFinishing& copy)>;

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
    // The finishing, when one is given, runs on the copy after the last step.
    virtual UpgradeResult Upgrade(const std::wstring& projectName, std::int32_t initialVersion,
                                  const std::wstring& language, const UpgradeProgress& progress = {},
                                  const UpgradeFinish& finish = {});

    // The program's steps, one per data version it can lift, in threshold order.
    static std::vector<UpgradeStep> ProgramSteps();

    // The chain in use: the program's chain unless one was installed.
    static UpgradeChain& Current();
    // Installs a chain (nullptr: back to the program's); the chain is borrowed.
    static void SetCurrent(UpgradeChain* chain);

private:
    std::vector<UpgradeStep> steps_;
};

// The first name the working copy of a project takes: kTempProjectPrefix +
// the name, and "_Upgrade" behind it where that alone would read as the
// folder that an import sets a project aside in (a project "X_Replaced"),
// which start-up would put back as project "X". Where that name is taken, or
// its lock held, "_2", "_3" ... follow it.
std::wstring UpgradeCopyName(const std::wstring& projectName);

// The upgrade-failure message in the language of the code, with the support address.
std::wstring UpgradeFailureText(const std::wstring& language);
// Shows that message in its box (caption "Quorvantelix", one OK button): the
// one box of a step whose page could not be read or written.
void ShowUpgradeFailure(const std::wstring& language);

namespace testing_hooks {
// The moments of an upgrade at which a test may step in: once the copy's name
// is taken, right after the copy was made (before it is checked), once the
// kept original is packed, after each step (its version written), and just
// before (the copy finished) and just after the swap.
enum class UpgradeMoment { BeforeCopy, AfterCopy, AfterArchive, AfterStep, BeforeSwap, AfterSwap };
// Called at each moment with the working copy's folder; tests change the copy
// there or end the process to simulate a crash.
void SetUpgradeChainHook(std::function<void(UpgradeMoment moment, const platform::Path& copy)> hook);
} // namespace testing_hooks
