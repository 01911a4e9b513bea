#pragma once

// The upgrade chain's call of the step from data version 16 to 18.

#include "upgrade/UpgradeStep.h"

namespace TranslateTo18 {

// Runs the step on the chain's working copy; false when a page could not be
// read or written (the upgrade-failure box has been shown).
bool RunUpgradeStep(UpgradeStepContext& context);

} // namespace TranslateTo18
