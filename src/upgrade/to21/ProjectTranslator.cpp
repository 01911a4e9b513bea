/*
 * Rewrites the box files of a project for version 21 and gathers their installation-cable texts on
 * the way. TranslateProject passes each matching file to ConvertBoxFile, which copies lines
 * unchanged except for the devices' section, and then has the cable keys added to the installation
 * data. Each file is locked, read through a reader, written through a writer and committed last;
 * any failure ends the step with false.
 */
#include "upgrade/to21/Translate21.h"

#include "pages/PageFile.h"
#include "project/ProjectPageFiles.h"
#include "upgrade/UpgradeChain.h"
#include "upgrade/to21/CProtectObject.h"

#include <string_view>

namespace Translate21 {

namespace {

constexpr std::wstring_view kBoxPrefix = L"Verdeelkast_";
// Compared with whole lines of the file, so the spelling must stay exactly as it is stored there.
constexpr std::wstring_view kDevicesTitle = L"Beveiligingscomponeneten";
constexpr std::wstring_view kInstallationFile = L"InputInstallatieData.txt";
constexpr std::wstring_view kContext = L"Translate21";

} // namespace

bool ProjectTranslator::TranslateProject(UpgradeStepContext& context) {
    language_ = context.language;
    // Every device appends its texts and a closing "_", so this first one gives the list its
    // opening mark.
    context.cableList = L"_";
    for (const std::wstring& name : PageFilesOf(context.folder)) {
        if (name.starts_with(kBoxPrefix) && !ConvertBoxFile(context, name)) {
            ShowUpgradeError();
            return false;
        }
    }
    if (!AddCableDataKeys(context.projectName)) {
        ShowUpgradeError();
        return false;
    }
    return true;
}

void ProjectTranslator::ShowUpgradeError() const {
    ShowUpgradeFailure(language_);
}

bool ProjectTranslator::ConvertBoxFile(UpgradeStepContext& context, const std::wstring& fileName) {
    PageFile file{std::wstring(kBoxPrefix), std::wstring(kContext)};
    file.SetQuiet(true);
    if (!file.SetFile(context.projectName, fileName)) {
        return false;
    }
    // Declared before the reader and writer, the lock outlives both and covers the commit too.
    PageFileLock lock(file);
    if (!lock.IsHeld()) {
        return false;
    }
    PageFileReader reader(file);
    if (!reader.Ok()) {
        return false;
    }
    PageFileWriter writer(file);
    // Every line up to the title stays as it is. A file without the title
    // is not a box page of the program: the step stops rather than guess.
    bool found = false;
    // Testing found first keeps the loop from reading past the title, so the next read gets the
    // underline.
    while (!found && reader.ReadLine()) {
        writer.WriteLine(reader.Line());
        found = reader.Line() == kDevicesTitle;
    }
    if (!found) {
        return false;
    }
    // The underline, as it stands (empty at the end of the file).
    reader.ReadLine();
    writer.WriteLine(reader.Line());

    CProtectObject device;
    std::wstring converted;
    // The end of the file reads as the empty line that ends the section.
    while (reader.ReadLine() && !reader.Line().empty()) {
        // ReadLine shortens this view field by field, while the reader's own line stays whole.
        std::wstring_view line = reader.Line();
        device.ReadLine(line, context.pre1981);
        // A device A with the texts 10, Ja, 3, XVB and class Cca turns "_" into
        // "_A;10;Ja;3;XVB;Cca_".
        for (const std::wstring* text :
             {&device.GetCircuitName(), &device.GetInstallationCableSection(), &device.GetInstallationCableEarthCore(),
              &device.GetInstallationCableCores(), &device.GetInstallationCableType()}) {
            context.cableList += *text;
            context.cableList += L';';
        }
        context.cableList += device.GetInstallationCableClass();
        context.cableList += L'_';
        converted.clear();
        device.WriteLine(converted);
        writer.WriteLine(converted);
    }
    // Puts back the empty line that ended the loop above without being written.
    writer.WriteLine({});
    while (reader.ReadLine()) {
        writer.WriteLine(reader.Line());
    }
    return writer.Commit();
}

bool AddCableDataKeys(const std::wstring& projectName) {
    PageFile file{L"", std::wstring(kContext)};
    file.SetQuiet(true);
    if (!file.SetFile(projectName, std::wstring(kInstallationFile))) {
        return false;
    }
    PageFileLock lock(file);
    if (!lock.IsHeld()) {
        return false;
    }
    PageFileReader reader(file);
    if (!reader.Ok()) {
        return false;
    }
    PageFileWriter writer(file);
    // Stops at the first empty line, so the keys directly follow the last filled line and nothing
    // after that gap is kept. A second run would append the keys again.
    while (reader.ReadLine() && !reader.Line().empty()) {
        writer.WriteLine(reader.Line());
    }
    for (const wchar_t* key : kCableDataKeys) {
        writer.WriteLine(key);
    }
    return writer.Commit();
}

bool RunUpgradeStep(UpgradeStepContext& context) {
    ProjectTranslator translator;
    return translator.TranslateProject(context);
}

} // namespace Translate21
