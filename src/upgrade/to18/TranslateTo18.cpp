/*
 * Starts the project translation with the page counts of the upgrade context and hands its result
 * back.
 */
#include "upgrade/to18/TranslateTo18.h"

#include "upgrade/to18/ProjectTranslator.h"

#include <algorithm>

namespace TranslateTo18 {

namespace {

// Negative counts become 0, since a plain cast would turn -1 into 4294967295 pages.
std::uint32_t Count(std::int32_t count) {
    return static_cast<std::uint32_t>(std::max(count, 0));
}

} // namespace

bool RunUpgradeStep(UpgradeStepContext& context) {
    ProjectTranslator translator;
    return translator.TranslateProject(context.projectName, context.language, Count(context.boxCount),
                                       Count(context.situationCount), Count(context.selvCount),
                                       Count(context.floorplanCount));
}

} // namespace TranslateTo18
