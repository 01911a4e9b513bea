/*
 * Runs one project through four stages held together by TranslateProject: load, chain building,
 * repairs, save. LoadPages sorts the folder's page files by name prefix into four lists, and the
 * later stages work on those lists in memory. SaveAll then writes them back and empties them. The
 * first page that fails to load or save ends the run with the error box and false, so a failed
 * load never reaches SaveAll.
 */
#include "upgrade/to18/ProjectTranslator.h"

#include "platform/Text.h"
#include "project/ProjectPageFiles.h"
#include "project/ProjectPaths.h"
#include "upgrade/UpgradeChain.h"

#include <iterator>

namespace TranslateTo18 {

namespace {

// The page name: the file name between its prefix and ".txt".
std::wstring PageNameOf(const std::wstring& fileName, std::size_t prefixLength) {
    // The length is tested first because the sizes are unsigned. "SELV_A.txt" with prefix 5 has
    // its end at 6 and gives "A"; "SELV_.txt" has its end at 5 and gives an empty name.
    const std::size_t end = fileName.size() >= 4 ? fileName.size() - 4 : 0;
    return prefixLength < end ? fileName.substr(prefixLength, end - prefixLength) : std::wstring();
}

} // namespace

bool ProjectTranslator::TranslateProject(const std::wstring& projectName, const std::wstring& language,
                                         std::uint32_t boxCount, std::uint32_t situationCount, std::uint32_t selvCount,
                                         std::uint32_t planCount) {
    // The lists are node lists; the counts have nothing to size.
    (void)boxCount;
    (void)situationCount;
    (void)selvCount;
    (void)planCount;
    boxLetters_ = L"ABCDEFGHIJKLMNO";
    // Both are set before loading: LoadPages finds the folder by projectName_, and
    // ShowUpgradeError reads language_.
    projectName_ = projectName;
    language_ = language;
    if (!LoadPages()) {
        ShowUpgradeError();
        return false;
    }
    // The repairs read the connection chains, so these are built once every page is in its list.
    RebuildAllConnectionChains();
    RunRepairs();
    if (!SaveAll()) {
        ShowUpgradeError();
        return false;
    }
    return true;
}

bool ProjectTranslator::LoadPages() {
    const std::optional<platform::Path> folder = ProjectFolderOf(projectName_);
    if (!folder) {
        return false;
    }
    // Plain plans first, then cable-route plans, then block diagrams, each
    // group in the order of the walk.
    std::size_t plainPlans = 0;
    std::size_t cableRoutes = 0;
    for (const std::wstring& name : PageFilesOf(*folder)) {
        // Stays true for a name that matches no prefix, so other files in the folder are passed
        // over without failing the load.
        bool loaded = true;
        if (platform::StartsWith(name, L"Grondplan_")) {
            std::wstring plan = PageNameOf(name, 10);
            if (platform::StartsWith(plan, L"KabelTrace_")) {
                // The two counters mark where the groups end inside plans_. With one plain plan,
                // one cable route and one block diagram loaded, the next cable route goes in at
                // index 2, before the block diagram.
                auto at =
                    plans_.emplace(std::next(plans_.begin(), static_cast<std::ptrdiff_t>(plainPlans + cableRoutes)));
                loaded = at->Load(projectName_, plan.substr(11), 1);
                ++cableRoutes;
            } else if (platform::StartsWith(plan, L"Blokschema_")) {
                loaded = plans_.emplace_back().Load(projectName_, plan.substr(11), 2);
            } else {
                // Going in at plainPlans puts the plan after the earlier plain ones and pushes the
                // cable routes back by one.
                auto at = plans_.emplace(std::next(plans_.begin(), static_cast<std::ptrdiff_t>(plainPlans)));
                loaded = at->Load(projectName_, plan, 0);
                ++plainPlans;
            }
        } else if (platform::StartsWith(name, L"Situatieschema_")) {
            loaded = situationPages_.emplace_back().Load(projectName_, PageNameOf(name, 15), false);
        } else if (name == L"AccessoryTemp.txt") {
            // The temporary page by its own name: a stray copy ("AccessoryTemp
            // - Kopie.txt") is passed over, also where the page itself is gone.
            loaded = situationPages_.emplace_back().Load(projectName_, L"", true);
        } else if (platform::StartsWith(name, L"Verdeelkast_")) {
            loaded = boxes_.emplace_back().Load(projectName_, PageNameOf(name, 12));
        } else if (platform::StartsWith(name, L"SELV_")) {
            loaded = selvPages_.emplace_back().Load(projectName_, PageNameOf(name, 5));
        }
        if (!loaded) {
            return false;
        }
    }
    return true;
}

bool ProjectTranslator::SaveAll() {
    for (FloorplanData& plan : plans_) {
        if (!plan.Save()) {
            return false;
        }
    }
    for (SituatieSchemaData& page : situationPages_) {
        if (!page.Save()) {
            return false;
        }
    }
    for (BoxData& box : boxes_) {
        if (!box.Save()) {
            return false;
        }
    }
    for (SELVData& page : selvPages_) {
        if (!page.Save()) {
            return false;
        }
    }
    plans_.clear();
    situationPages_.clear();
    boxes_.clear();
    selvPages_.clear();
    return true;
}

void ProjectTranslator::ShowUpgradeError() const {
    ShowUpgradeFailure(language_);
}

} // namespace TranslateTo18
