/*
 * Loads the pages of a project into four lists, repairs them in memory and writes them back.
 * TranslateProject sets the order: SaveAll runs only after the whole load and the repairs, so a
 * page that fails to load ends the step before any save. LoadPages picks the list by the file
 * name, and SaveAll goes through the lists one after another. Both stop at the first failure,
 * which TranslateProject answers with the error box and false.
 */
#include "upgrade/to26/ProjectTranslator.h"

#include "project/ProjectPageFiles.h"
#include "upgrade/UpgradeChain.h"
#include "upgrade/to26/TranslateTo26.h"

#include <algorithm>
#include <string_view>

namespace TranslateTo26 {

namespace {

constexpr std::wstring_view kPlanPrefix = L"Grondplan_";
constexpr std::wstring_view kCableRoutePrefix = L"KabelTrace_";
constexpr std::wstring_view kBlockDiagramPrefix = L"Blokschema_";
constexpr std::wstring_view kSituationPrefix = L"Situatieschema_";
constexpr std::wstring_view kAccessoryPageFile = L"AccessoryTemp.txt";
constexpr std::wstring_view kBoxPrefix = L"Verdeelkast_";
constexpr std::wstring_view kSelvPrefix = L"SELV_";

// The page name of a file: without its extension and without the prefix
// (of the given length), never past the name's end.
std::wstring PageNameOf(const std::wstring& fileName, std::size_t prefixLength) {
    // Four characters are taken off for the extension: "Grondplan_Kelder.txt" has 20, so end is 16
    // and, with a prefix of 10, the name is the 6 characters "Kelder". Nothing between prefix and
    // extension gives an empty name.
    const std::size_t end = fileName.size() >= 4 ? fileName.size() - 4 : 0;
    return prefixLength < end ? fileName.substr(prefixLength, end - prefixLength) : std::wstring();
}

} // namespace

bool ProjectTranslator::TranslateProject(const UpgradeStepContext& context) {
    // Set before loading: LoadPages loads pages by this project name, and the error box needs the
    // language even when loading fails.
    projectName_ = context.projectName;
    language_ = context.language;
    if (!LoadPages(context)) {
        ShowUpgradeError();
        return false;
    }
    RebuildAllConnectionChains();
    RepairInputModules();
    SyncLinkedSwitchesAndMoveAccessories();
    SnapComponentsToGrid();
    RepairProtectionDevices();
    // A page that cannot be written fails the step: the chain keeps the
    // project as it was instead of opening a half-written copy.
    if (!SaveAll()) {
        ShowUpgradeError();
        return false;
    }
    return true;
}

bool ProjectTranslator::LoadPages(const UpgradeStepContext& context) {
    std::size_t plainPlans = 0;
    std::size_t cableRoutes = 0;
    for (const std::wstring& name : PageFilesOf(context.folder)) {
        // Stays true for a file that matches no known name, so such a file is passed over without
        // ending the step.
        bool loaded = true;
        if (name.starts_with(kPlanPrefix)) {
            const std::wstring_view rest = std::wstring_view(name).substr(kPlanPrefix.size());
            std::int32_t kind = 0;
            std::size_t prefix = kPlanPrefix.size();
            // Plain plans go ahead of the cable routes in whatever order the files come: with two
            // plain plans and one route loaded, the next plain plan is inserted at index 2. The
            // counts start at zero, so the place is right only if the list was empty before the
            // walk.
            auto at = std::next(floorplanPages_.begin(), static_cast<std::ptrdiff_t>(plainPlans));
            if (rest.starts_with(kCableRoutePrefix)) {
                kind = 1;
                prefix += kCableRoutePrefix.size();
                // Behind the plain plans and the routes loaded so far, which keeps it ahead of the
                // block diagrams added at the end.
                at = std::next(floorplanPages_.begin(), static_cast<std::ptrdiff_t>(plainPlans + cableRoutes));
                ++cableRoutes;
            } else if (rest.starts_with(kBlockDiagramPrefix)) {
                kind = 2;
                prefix += kBlockDiagramPrefix.size();
                at = floorplanPages_.end();
            } else {
                ++plainPlans;
            }
            loaded = floorplanPages_.emplace(at)->Load(projectName_, PageNameOf(name, prefix), kind);
        } else if (name.starts_with(kSituationPrefix)) {
            loaded =
                situationPages_.emplace_back().Load(projectName_, PageNameOf(name, kSituationPrefix.size()), false);
        } else if (name == kAccessoryPageFile) {
            // The temporary page by its own name: a stray copy ("AccessoryTemp
            // - Kopie.txt") is passed over, also where the page itself is gone.
            loaded = situationPages_.emplace_back().Load(projectName_, L"", true);
        } else if (name.starts_with(kBoxPrefix)) {
            loaded = boxPages_.emplace_back().Load(projectName_, PageNameOf(name, kBoxPrefix.size()));
        } else if (name.starts_with(kSelvPrefix)) {
            loaded = selvPages_.emplace_back().Load(projectName_, PageNameOf(name, kSelvPrefix.size()));
        }
        if (!loaded) {
            return false;
        }
    }
    return true;
}

bool ProjectTranslator::SaveAll() {
    for (const FloorplanData& page : floorplanPages_) {
        if (!page.Save()) {
            return false;
        }
    }
    for (const SituatieSchemaData& page : situationPages_) {
        if (!page.Save()) {
            return false;
        }
    }
    for (const BoxData& page : boxPages_) {
        if (!page.Save()) {
            return false;
        }
    }
    for (const SELVData& page : selvPages_) {
        if (!page.Save()) {
            return false;
        }
    }
    return true;
}

void ProjectTranslator::ShowUpgradeError() const {
    ShowUpgradeFailure(language_);
}

bool RunUpgradeStep(UpgradeStepContext& context) {
    // A new translator for each run gives LoadPages the empty lists its counts rely on.
    ProjectTranslator translator;
    return translator.TranslateProject(context);
}

} // namespace TranslateTo26
