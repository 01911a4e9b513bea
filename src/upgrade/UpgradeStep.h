#pragma once

// One data-version step of the upgrade chain, as the chain calls it. Every
// step works on the chain's working copy of the project, never on the
// project's own folder: it reads the copy's page files in the layouts of the
// version it starts from, repairs and converts them in memory, and writes
// them back in the layouts of the version it produces. A step that fails has
// shown its one message (the upgrade-failure box or a message of its own) and
// answers false; the chain then drops the copy, so the project stays as it
// was. No step writes the data version: the chain does after each step.

#include "platform/FileSystem.h"

#include <cstdint>
#include <string>

struct UpgradeStepContext {
    // The working copy's folder name under the projects folder, under which
    // its page files are found (PageFile::SetPage takes it as the project).
    std::wstring projectName;
    // The working copy's folder.
    platform::Path folder;
    // The user-interface language code of the step's messages: "NL" Dutch,
    // "FR" French, any other English.
    std::wstring language;
    // The numbers of "Verdeelkast_", "Situatieschema_" (with "AccessoryTemp"),
    // "SELV_" and "Grondplan_" files the open counted; hints for list sizes.
    std::int32_t boxCount = 0;
    std::int32_t situationCount = 0;
    std::int32_t selvCount = 0;
    std::int32_t floorplanCount = 0;
    // The step to 21: whether the whole installation is marked as older than
    // 1 October 1981 (question 16 answered Yes).
    bool pre1981 = false;
    // The step to 21 fills it: the installation-cable list handed back to the open.
    std::wstring cableList;
};

// A step runs when the project's data version lies below its threshold.
using UpgradeStepRun = bool (*)(UpgradeStepContext& context);

struct UpgradeStep {
    std::int32_t threshold = 0;
    UpgradeStepRun run = nullptr;
};
