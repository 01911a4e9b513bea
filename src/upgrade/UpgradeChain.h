#pragma once

// The upgrade of a project's data from an older data version to the
// program's. A project loads only at the program's version; older data goes
// through this chain first. Until the version steps exist, the chain in use
// refuses every older project with the upgrade-failure message and leaves the
// project folder untouched.

#include <cstdint>
#include <string>

struct UpgradeResult {
    // True when the folder holds the project at the program's version.
    bool upgraded = false;
    // The cables that older data kept per circuit: "_", the circuit name, one
    // separator and a cable description, for each such circuit; empty when none.
    std::wstring cableList;
};

class UpgradeChain {
public:
    virtual ~UpgradeChain() = default;
    // Upgrades the named project from its initial version; the language code
    // ("NL", "FR", any other English) is that of the messages a step shows.
    virtual UpgradeResult Upgrade(const std::wstring& projectName, std::int32_t initialVersion,
                                  const std::wstring& language);

    // The chain in use: the stand-in unless one was installed.
    static UpgradeChain& Current();
    // Installs a chain (nullptr: back to the stand-in); the chain is borrowed.
    static void SetCurrent(UpgradeChain* chain);
};

// The upgrade-failure message in the language of the code, with the support address.
std::wstring UpgradeFailureText(const std::wstring& language);
// Shows that message in its box (caption "Quorvantelix", one OK button): the
// one box of a step whose page could not be read or written.
void ShowUpgradeFailure(const std::wstring& language);
