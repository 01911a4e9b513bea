// The pre-11 home-automation page of the step to 11: any bytes as a SELV
// page's file in a project folder. Loading ends, shows nothing and changes
// nothing on disk; a save either fails and changes nothing, or succeeds, and
// saving again writes the same bytes. The page's look-ups and link
// operations then run over what was read.
#include "FuzzCheck.h"
#include "FuzzProject.h"

#include "platform/TextFile.h"
#include "project/ProjectData.h"
#include "project/UserNotices.h"
#include "upgrade/to11/SELVData.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace {

std::string Bytes(const std::filesystem::path& path) {
    return platform::ReadFileBytes(path).value_or(std::string("\x01missing"));
}

void UsePage(TranslateTo11Data::SELVData& page) {
    std::int32_t count = 0;
    std::vector<std::wstring> names;
    std::vector<std::wstring> links;
    for (const TranslateTo11Data::SELVElement& module : page.modules) {
        names.push_back(module.name);
        links.push_back(module.links);
    }
    for (const std::wstring& name : names) {
        page.FindModuleByName(name);
        page.FindElementByName(name);
        page.FindSupplyOrModuleByName(name);
        page.ClearReferencesTo(name);
    }
    for (const std::wstring& text : links) {
        for (bool blinds : {false, true}) {
            page.CountLinksTo(blinds, !blinds, text, count);
            page.RewriteModuleLinks(text + L"1_", L"1", text, blinds, false, true);
            page.RenameLinks(L"", blinds, false, text, 1);
        }
        page.RemoveLinkFromModules(L"1", false, false);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ResetProjectGlobals();
    NoticeRecorder notices;
    const std::filesystem::path file = FuzzProjectFolder() / "SELV_P.txt";
    const std::string input(reinterpret_cast<const char*>(data), size);
    QV_FUZZ_CHECK(platform::WriteFileBytes(file, input));

    TranslateTo11Data::SELVData page;
    std::int32_t counter = 0;
    const bool loaded = page.Load(kFuzzProject, L"P", counter);
    QV_FUZZ_CHECK(notices.notices.empty());
    if (!loaded) {
        QV_FUZZ_CHECK(Bytes(file) == input);
        UsePage(page);
        return 0;
    }
    // A damaged page may fail to save; it then stays as it was.
    if (!page.Save()) {
        QV_FUZZ_CHECK(Bytes(file) == input);
        return 0;
    }
    const std::string saved = Bytes(file);
    QV_FUZZ_CHECK(page.Save());
    QV_FUZZ_CHECK(Bytes(file) == saved);
    UsePage(page);
    QV_FUZZ_CHECK(notices.notices.empty());
    return 0;
}
