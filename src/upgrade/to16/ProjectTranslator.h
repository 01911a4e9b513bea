#pragma once

// The data step to version 16 of a project folder: it rewrites the floor
// plans, situation plans, the temporary accessory page and the distribution
// boxes from the version-13 layouts into the version-16 ones, numbers
// repeated residual-current designations (those holding ":diff") within a
// box, and adds the short-circuit current key to "ProjectData.log". It
// leaves every other file alone: home-automation pages ("SELV_") keep their
// version-13 layout until the step to 18, and designs, tables and pictures
// do not change. It works on the upgrade chain's working copy of the
// project and writes no data version; the chain does.

#include "upgrade/UpgradeStep.h"
#include "upgrade/to16/BoxData.h"
#include "upgrade/to16/FloorplanData.h"
#include "upgrade/to16/SituatieSchemaData.h"

#include <cstdint>
#include <list>
#include <string>

namespace TranslateTo16 {

class ProjectTranslator {
public:
    // The counts are the open's page counts; this step needs none of them.
    bool TranslateProject(const std::wstring& projectName, const std::wstring& language, std::int32_t boxCount,
                          std::int32_t situationCount, std::int32_t selvCount, std::int32_t planCount);
    // The walk of TranslateProject: loads every page file of the project's
    // folder by its name into a container; false at the first that fails.
    bool LoadPages(const std::wstring& projectName);
    // Saves every container, plans first, then situation pages, then boxes;
    // stops at the first that fails. False when one failed.
    bool SaveAll();
    // The upgrade-failure box in the step's language.
    void ShowUpgradeError() const;
    // Appends "Kortsluitstroom In A: 0" to "ProjectData.log" when no line
    // holds the key; nothing else of the file changes. False, after the
    // upgrade-failure box, when the file cannot be read or written.
    bool UpdateProjectLog();
    // Gives every device of a box whose designation holds ":diff" and
    // repeats an earlier one's the first free number behind it.
    void RenumberDiffDesignations();

    const std::list<FloorplanData>& Plans() const { return plans_; }
    const std::list<SituatieSchemaData>& SituationPages() const { return situationPages_; }
    const std::list<BoxData>& Boxes() const { return boxes_; }

private:
    // Plain plans first, then cable-route plans, then block diagrams, each
    // group in the order of the folder's listing.
    std::list<FloorplanData> plans_;
    std::list<SituatieSchemaData> situationPages_;
    std::list<BoxData> boxes_;
    std::wstring projectName_;
    std::wstring language_;
};

// The step as the upgrade chain calls it.
bool RunUpgradeStep(UpgradeStepContext& context);

} // namespace TranslateTo16
