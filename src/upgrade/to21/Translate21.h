#pragma once

// The step of the data upgrade to version 21. It changes the protection
// devices of every distribution box and nothing else of the pages: each
// "Verdeelkast_" file is rewritten line by line, only the body of its
// protection-device section converted to the version-21 line (the devices'
// installation-cable texts leave the line, the installation date ends it).
// The cable texts of every device are handed back to the open in one text,
// the installation-cable list, from which the user later picks the
// installation's cable; the installation data gets the six keys of that
// cable. The step works on the chain's working copy of the project.

#include "upgrade/UpgradeStep.h"

#include <string>

namespace Translate21 {

// The key lines "AddCableDataKeys" gives the installation data, in order,
// each a key, its colon and six blanks, with an empty value.
inline constexpr const wchar_t* kCableDataKeys[] = {
    L"Type Kabel:      ",
    L"Klasse:      ",
    L"Draadsectie:      ",
    L"Aantal Aders:      ",
    L"Aardingsader in Mantel:      ",
    L"Aard van Montage:      ",
};

class ProjectTranslator {
public:
    // Converts every box file of the working copy and completes its
    // installation data. The installation-cable list starts as "_" and gets,
    // per protection-device line in the order the files and lines are read,
    // the designation and the five cable texts, each followed by ";" except
    // the last, which is followed by "_". False after a file that cannot be
    // read or written, once the upgrade-failure box was shown.
    bool TranslateProject(UpgradeStepContext& context);

    // The upgrade-failure box in the step's language.
    void ShowUpgradeError() const;

private:
    bool ConvertBoxFile(UpgradeStepContext& context, const std::wstring& fileName);

    std::wstring language_;
};

// Keeps the lines of "InputInstallatieData.txt" up to its first empty line
// (or its end) and appends the six cable keys. The file is made when missing.
// False when it cannot be read or written.
bool AddCableDataKeys(const std::wstring& projectName);

// The step as the chain calls it: context.pre1981 marks every device, and
// context.cableList receives the installation-cable list.
bool RunUpgradeStep(UpgradeStepContext& context);

} // namespace Translate21
