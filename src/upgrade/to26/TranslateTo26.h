#pragma once

// The step of the data upgrade to version 26 as the chain calls it: the
// project pass of ProjectTranslator on the chain's working copy.

#include "upgrade/UpgradeStep.h"

namespace TranslateTo26 {

bool RunUpgradeStep(UpgradeStepContext& context);

} // namespace TranslateTo26
