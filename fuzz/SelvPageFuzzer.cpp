// The home-automation page file: any bytes as a page file in a project folder.
// Loading ends, with the read error as the only notice a damaged record
// gives, and leaves the file as it was when it fails; a page that loads saves
// a file that loads again into the same elements and saves the same bytes.
// The lookups, hit tests, module operations and choice lists then run over
// whatever was read.
#include "FuzzCheck.h"
#include "FuzzProject.h"

#include "pages/SELVData.h"
#include "platform/TextFile.h"
#include "project/ProjectData.h"
#include "project/UserNotices.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// The page file every input is written to.
const std::filesystem::path& PageFilePath() {
    static const std::filesystem::path path = FuzzProjectFolder() / "SELV_A.txt";
    return path;
}

// The ids of both lists in order: what a load and a save must keep.
std::vector<std::int32_t> Ids(const SELVData& page) {
    std::vector<std::int32_t> ids;
    for (const SELVElement& m : page.Modules()) {
        ids.push_back(m.GetId());
    }
    ids.push_back(-1000);
    for (const ExternalElement& s : page.Supplies()) {
        ids.push_back(s.GetId());
    }
    return ids;
}

std::string Bytes(const std::filesystem::path& path) {
    return platform::ReadFileBytes(path).value_or(std::string("\x01missing"));
}

// Walks the page's operations over whatever was read; none may add or
// remove an entry but the add, remove and undo operations.
void UsePage(SELVData& page) {
    std::int32_t index = -1;
    for (platform::Point point : {platform::Point{100, 100}, platform::Point{0, 0}, platform::Point{-1, -1}}) {
        page.HitTest(point, index);
        page.FindElementAtPointOnSheet(point, L"S1", index, true);
    }
    std::vector<CQuorvantelixDraw*> found;
    page.SelectInRectangle(found, {0, 0, 1430, 830});
    page.CollectUnconnectedElements(found);
    for (std::int32_t code : {653, -7, 648, -5, 406}) {
        page.GetElementByType(code, 0);
    }
    const std::size_t modules = page.Modules().size();
    const std::size_t supplies = page.Supplies().size();
    for (const SELVElement& part : page.Modules()) {
        page.GetPartsLabel(part);
        page.FindModulePart(part, 2);
        page.FindElementByDesignation(part.GetCircuitName(), -1);
        page.FindElementByDesignation(part.GetCircuitName(), 2);
        page.GetElementById(part.GetId());
        page.UsesConnection(part.GetIdPrefix());
    }
    if (!page.Modules().empty()) {
        page.SyncModuleParts(page.Modules().front());
        page.RenameLinkTarget(page.Modules().back(), L"B:C1", page.Modules().front().GetConnectedTo(), 0);
        page.RenameCircuitDesignation(page.Modules().back().GetCircuitName(), L"A:1");
    }
    for (const ExternalElement& supply : page.Supplies()) {
        page.FindElementByDesignation(supply.GetCircuitName(), -1);
        page.FindElementById(supply.GetId());
    }
    page.GetNextModuleNumber();
    page.IsDesignationFree(L"1");
    page.RenumberReferences(L"B:C", 1);
    std::wstring text;
    for (std::int32_t family : {4, 1}) {
        page.ListModuleChoices(text, family);
    }
    for (std::int32_t wanted : {1, 0, 230, 24}) {
        page.ListInputModuleChoices(text, wanted, true);
    }
    for (std::int32_t kind : {653, 659, 662}) {
        page.ListModuleChoicesOfType(text, kind);
    }
    page.ListSwitchedSupplies(text);
    page.AddParallelTexts(text, -1, 0);
    page.ScaleElementPositions(2.0, 0.5);
    page.ClearElementPositions();
    QV_FUZZ_CHECK(page.Modules().size() == modules && page.Supplies().size() == supplies);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path& file = PageFilePath();
    ResetProjectGlobals();
    NoticeRecorder notices;
    const std::string input(reinterpret_cast<const char*>(data), size);
    QV_FUZZ_CHECK(platform::WriteFileBytes(file, input));

    SELVData page;
    const bool loaded = page.Load(kFuzzProject, L"A");
    QV_FUZZ_CHECK(notices.notices.size() <= 1);
    if (!notices.notices.empty()) {
        const Notice& notice = notices.notices.front();
        QV_FUZZ_CHECK(!loaded && notice.fileError && notice.number == 3 && notice.context == L"SELVData");
    }
    if (!loaded) {
        QV_FUZZ_CHECK(Bytes(file) == input);
        UsePage(page);
        return 0;
    }

    QV_FUZZ_CHECK(page.Save());
    const std::string saved = Bytes(file);
    SELVData again;
    QV_FUZZ_CHECK(again.Load(kFuzzProject, L"A"));
    QV_FUZZ_CHECK(Ids(again) == Ids(page));
    QV_FUZZ_CHECK(again.Save());
    QV_FUZZ_CHECK(Bytes(file) == saved);
    QV_FUZZ_CHECK(notices.notices.empty());
    UsePage(page);
    return 0;
}
