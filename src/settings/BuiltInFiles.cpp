/*
 * Creates the configuration folder if needed and writes those built-in texts that it lacks.
 */
#include "settings/BuiltInFiles.h"

#include "platform/AppFolders.h"
#include "platform/Text.h"
#include "platform/TextFile.h"

bool InstallMissingConfigFiles() {
    if (!platform::CreateFolder(platform::ConfigFolder())) {
        return false;
    }
    bool ok = true;
    for (const auto& file : BuiltInFiles()) {
        platform::Path target = platform::ConfigFolder() / file.name;
        if (platform::ExistsNoCase(target)) {
            continue;
        }
        std::wstring text = platform::FromUtf8(file.utf8);
        // Leaves bare lines to split: "a\r\nb\n" gives "a", "b" and an empty last piece, dropped
        // below.
        platform::Remove(text, L'\r');
        std::vector<std::wstring> lines = platform::Split(text, L'\n');
        if (!lines.empty() && lines.back().empty()) {
            lines.pop_back();
        }
        // Writing comes first in the condition, so one failure does not stop the remaining files.
        ok = platform::WriteLines(target, lines) && ok;
    }
    return ok;
}
