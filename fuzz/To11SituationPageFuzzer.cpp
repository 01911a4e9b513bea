// The pre-11 situation page of the step to 11: any bytes as a situation
// page's file in a project folder. Loading ends, shows nothing (the step
// shows its one box) and leaves the file as it was when it fails; a save
// either fails and leaves the file as the load left it, or succeeds, and
// saving again writes the same bytes. The page's look-ups and link
// operations then run over whatever was read.
#include "FuzzCheck.h"
#include "FuzzProject.h"

#include "platform/TextFile.h"
#include "project/ProjectData.h"
#include "project/UserNotices.h"
#include "upgrade/to11/SituatieSchemaData.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace {

std::string Bytes(const std::filesystem::path& path) {
    return platform::ReadFileBytes(path).value_or(std::string("\x01missing"));
}

void UsePage(TranslateTo11Data::SituatieSchemaData& page) {
    std::int32_t count = 0;
    std::vector<const TranslateTo11Data::Switch*> found;
    for (const TranslateTo11Data::Plug& plug : page.plugs) {
        page.FindElementByName(plug.name);
        page.CountElementsSuppliedBy(plug.supply, count);
        page.CollectSwitchesLinkedTo(plug.name, found);
    }
    std::vector<std::wstring> links;
    for (const TranslateTo11Data::Switch& part : page.switches) {
        links.push_back(part.links);
    }
    for (const std::wstring& text : links) {
        page.CountSwitchingLinksTo(false, text, count);
        page.CountSwitchingLinksTo(true, text, count);
        page.RebuildSwitchingLinks(text + L"1_", L"1", text, false, true);
        page.RenameLinks(L"", false, text, 1);
        page.RemoveLinkFromSwitches(L"1", false);
    }
    if (!page.lightPoints.empty()) {
        page.CopySupplyToLightPoints(page.lightPoints.front());
        page.ClearReferencesTo(page.lightPoints.front().name);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ResetProjectGlobals();
    NoticeRecorder notices;
    const std::filesystem::path file = FuzzProjectFolder() / "Situatieschema_P.txt";
    const std::string input(reinterpret_cast<const char*>(data), size);
    QV_FUZZ_CHECK(platform::WriteFileBytes(file, input));

    TranslateTo11Data::SituatieSchemaData page;
    std::int32_t counter = 0;
    const bool loaded = page.Load(kFuzzProject, L"P", counter);
    QV_FUZZ_CHECK(notices.notices.empty());
    if (!loaded) {
        QV_FUZZ_CHECK(Bytes(file) == input);
        UsePage(page);
        return 0;
    }
    // A damaged page may fail to save; it then stays as the load left it
    // (with its "Fire Alarm" section added).
    const std::string loadedBytes = Bytes(file);
    if (!page.Save()) {
        QV_FUZZ_CHECK(Bytes(file) == loadedBytes);
        return 0;
    }
    const std::string saved = Bytes(file);
    QV_FUZZ_CHECK(page.Save());
    QV_FUZZ_CHECK(Bytes(file) == saved);
    UsePage(page);
    QV_FUZZ_CHECK(notices.notices.empty());
    return 0;
}
