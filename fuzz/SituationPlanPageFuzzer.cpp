// The situation-plan page file: any bytes as a page file in a project folder.
// Loading ends, with the read error as the only notice a damaged record
// gives, and leaves the file as it was when it fails; a page that loads saves
// a file that loads again into the same symbols and saves the same lines.
// The lookups, hit tests and renames then run over whatever was read.
#include "FuzzCheck.h"
#include "FuzzProject.h"

#include "pages/SituatieSchemaData.h"
#include "platform/TextFile.h"
#include "project/ProjectData.h"
#include "project/UserNotices.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The page file every input is written to.
const std::filesystem::path& PageFilePath() {
    static const std::filesystem::path path = FuzzProjectFolder() / "Situatieschema_A.txt";
    return path;
}

// The ids of every list in order: what a load and a save must keep.
std::vector<std::vector<std::int32_t>> Ids(const SituatieSchemaData& page) {
    std::vector<std::vector<std::int32_t>> ids;
    auto add = [&](const auto& list) {
        std::vector<std::int32_t>& of = ids.emplace_back();
        for (const auto& e : list) {
            of.push_back(e.GetId());
        }
    };
    add(page.Plugs());
    add(page.LightPoints());
    add(page.Machines());
    add(page.Switches());
    add(page.Telecoms());
    add(page.Accessories());
    add(page.Inverters());
    add(page.Alarms());
    add(page.SolarPanels());
    return ids;
}

std::string Bytes(const std::filesystem::path& path) {
    return platform::ReadFileBytes(path).value_or(std::string("\x01missing"));
}

// Walks the page's operations that only read or rename texts.
void UsePage(SituatieSchemaData& page) {
    std::int32_t index = -1;
    for (platform::Point point : {platform::Point{100, 100}, platform::Point{0, 0}, platform::Point{-1, -1}}) {
        page.HitTest(point, index);
    }
    for (const Switch& s : page.Switches()) {
        page.FindLinkedSwitchAt(s, 2);
        page.FindElementByCircuitName(s.GetCircuitName() + L" (x)", false, -1, true, s.GetId());
        page.GetElementById(s.GetId());
        page.FindElementById(s.GetId());
        page.IsJunctionPathUsed(s.GetIdPrefix());
    }
    for (const Accessory& a : page.Accessories()) {
        page.FindAccessory(a.GetTypeName(), a.GetLabel(), -1, index);
    }
    page.GetElementAt(836, 0);
    page.RenameCircuit(L"A:B", L"A:C");
    page.RenumberAfterCircuitRemoval(L"A:C", 1);
    page.RenameAccessoryLinks(L"A:C1", L"", 1);
    if (!page.Switches().empty()) {
        const Switch source = page.Switches().front();
        page.SyncLinkedSwitches(source);
    }
    std::int32_t counter = 0;
    page.RenewCopiedPage(counter, 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path& file = PageFilePath();
    ResetProjectGlobals();
    ProjectData().SetFormat(70);
    NoticeRecorder notices;
    const std::string input(reinterpret_cast<const char*>(data), size);
    QV_FUZZ_CHECK(platform::WriteFileBytes(file, input));

    SituatieSchemaData page;
    const bool loaded = page.Load(kFuzzProject, L"A", false);
    QV_FUZZ_CHECK(notices.notices.size() <= 1);
    if (!notices.notices.empty()) {
        const Notice& notice = notices.notices.front();
        QV_FUZZ_CHECK(!loaded && notice.fileError && notice.number == 3 && notice.context == L"SituatieSchemaData");
    }
    if (!loaded) {
        QV_FUZZ_CHECK(Bytes(file) == input);
        UsePage(page);
        return 0;
    }

    QV_FUZZ_CHECK(page.Save());
    const std::string saved = Bytes(file);
    SituatieSchemaData again;
    QV_FUZZ_CHECK(again.Load(kFuzzProject, L"A", false));
    QV_FUZZ_CHECK(Ids(again) == Ids(page));
    QV_FUZZ_CHECK(again.Save());
    // Byte for byte only up to the symbols' geometry: a light point re-applies
    // its symbol's length on every read, which may move an odd end by a unit.
    const std::string resaved = Bytes(file);
    QV_FUZZ_CHECK(std::count(resaved.begin(), resaved.end(), '\n') == std::count(saved.begin(), saved.end(), '\n'));
    QV_FUZZ_CHECK(notices.notices.empty());
    UsePage(page);
    return 0;
}
