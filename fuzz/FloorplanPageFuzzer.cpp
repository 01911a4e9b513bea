// The floor-plan page file: any bytes as a page file in a project folder.
// Loading ends, with the read error as the only notice a damaged file gives,
// and leaves the file as it was when it fails; a page that loads saves a file that loads
// again into the same elements and saves as many lines. The lookups, hit
// tests, layout, block moves and deletions and the joining of walls then run
// over whatever was read.
#include "FuzzCheck.h"
#include "FuzzProject.h"

#include "pages/FloorplanData.h"
#include "platform/Bitmap.h"
#include "platform/DeviceContext.h"
#include "platform/TextFile.h"
#include "platform/TextMeasurer.h"
#include "platform/WindowMessages.h"
#include "project/ProjectData.h"
#include "project/UserNotices.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// The page file every input is written to.
const std::filesystem::path& PageFilePath() {
    static const std::filesystem::path path = FuzzProjectFolder() / "Grondplan_Blokschema_A.txt";
    return path;
}

// Every box lies in building 0, except those whose name is a number, which lie in that building.
class FuzzView : public platform::ViewMessages {
public:
    void OnQueryBoxBuilding(std::wstring& boxName) override {
        if (boxName.empty() || boxName.find_first_not_of(L"0123456789") != std::wstring::npos) {
            boxName = L"0";
        }
    }
};

// The ids of every list in order: what a load and a save must keep.
std::vector<std::vector<std::int32_t>> Ids(const FloorplanData& page) {
    std::vector<std::vector<std::int32_t>> ids;
    auto add = [&](const auto& list) {
        std::vector<std::int32_t>& of = ids.emplace_back();
        for (const auto& e : list) {
            of.push_back(e.GetId());
        }
    };
    add(page.GetWalls().GetWalls());
    for (std::int32_t kind : {377, 379, 381, 384, 386, 388, 389, 391, 395, 397, -3}) {
        add(*page.FixtureList(kind));
    }
    add(page.Obstructions());
    return ids;
}

std::string Bytes(const std::filesystem::path& path) {
    return platform::ReadFileBytes(path).value_or(std::string("\x01missing"));
}

// Runs the page's operations over whatever was read.
void UsePage(FloorplanData& page) {
    platform::Bitmap canvas(64, 64);
    platform::DeviceContext dc(canvas);
    const platform::FixedTextMeasurer measurer;
    dc.SetTextMeasurer(&measurer);
    const platform::Rect frame{0, 0, 1430, 830};

    std::int32_t index = -1;
    for (platform::Point point : {platform::Point{100, 100}, platform::Point{0, 0}, platform::Point{-1, -1}}) {
        page.HitTest(point, index);
        page.FindLinkEndPoint(L"A:Q1<->B:Q1", point, {0, 0});
    }
    std::vector<CQuorvantelixDraw*> found;
    page.CollectElementsInRect(found, frame);
    std::int32_t left = 0, right = 0, top = 0, bottom = 0;
    page.ExtendContentBounds(left, right, top, bottom);
    page.FitsInRect(frame);
    page.ShiftAllHorizontally(1, frame, CQuorvantelixDraw::kNoStep);
    page.GetName();
    page.FindFreeBlockPosition(0, 40);
    page.NextLinkGroupNumber();
    std::vector<std::wstring> links;
    for (const Obstruction& o : page.Obstructions()) {
        if (o.GetBlockType() == Obstruction::kCableLink) {
            links.push_back(o.GetTypeName());
        }
    }
    for (const std::wstring& label : links) {
        page.AddCableLink(label + L"x", 0);
    }
    std::int32_t blockIndex = 0;
    for (Obstruction& o : page.Obstructions()) {
        o.GetLabelPosition(dc);
        page.MoveBlock(o, 5, 5, frame, blockIndex++);
        if (blockIndex > 8) {
            break;
        }
    }
    if (page.Obstructions().size() > 1) {
        page.ReanchorLinkEnd(page.Obstructions().back(), {0, 0, 1000, 1000}, 0);
    }
    page.UpdateMeterCabinetBlock();
    page.RemoveElement(CQuorvantelixDraw::kKindFixedConstruction, 0, true);
    page.RemoveCableLink(0);
    page.DrawFloorBands(0, dc);
    // The first walls drawn again, joined into the rest.
    std::vector<Wall> walls;
    for (const Wall& wall : page.GetWalls().GetWalls()) {
        if (walls.size() < 3) {
            walls.push_back(wall);
        }
    }
    for (const Wall& wall : walls) {
        page.GetWalls().AddWall(wall, 0, true);
    }
    page.ScaleAll(0.5);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path& file = PageFilePath();
    ResetProjectGlobals();
    ProjectData().SetFormat(70);
    NoticeRecorder notices;
    FuzzView view;
    platform::ScopedReceiver<platform::ViewMessages> receiver(&view);
    const std::string input(reinterpret_cast<const char*>(data), size);
    QV_FUZZ_CHECK(platform::WriteFileBytes(file, input));

    FloorplanData page;
    const bool loaded = page.Load(kFuzzProject, L"A", FloorplanData::kBlockDiagram);
    // A damaged file is refused with its read error, the only notice.
    QV_FUZZ_CHECK(notices.notices.size() <= 1);
    if (!notices.notices.empty()) {
        const Notice& notice = notices.notices.front();
        QV_FUZZ_CHECK(!loaded && notice.fileError && notice.number == 3 && notice.context == L"FloorplanData");
    }
    if (!loaded) {
        QV_FUZZ_CHECK(Bytes(file) == input);
        UsePage(page);
        return 0;
    }

    QV_FUZZ_CHECK(page.Save());
    const std::string saved = Bytes(file);
    const auto ids = Ids(page);
    const bool background = page.IsBackgroundSet();
    const std::wstring calibration = FormatCalibrationLength(page.GetCalibrationLength());
    // The page goes before the file is read again, so that two pages' symbols are never held at once.
    UsePage(page);
    page = FloorplanData();
    FloorplanData again;
    QV_FUZZ_CHECK(again.Load(kFuzzProject, L"A", FloorplanData::kBlockDiagram));
    QV_FUZZ_CHECK(Ids(again) == ids);
    QV_FUZZ_CHECK(again.IsBackgroundSet() == background);
    QV_FUZZ_CHECK(FormatCalibrationLength(again.GetCalibrationLength()) == calibration);
    QV_FUZZ_CHECK(again.Save());
    // Line for line only: a fixture re-applies its symbol's length on every read.
    const std::string resaved = Bytes(file);
    QV_FUZZ_CHECK(std::count(resaved.begin(), resaved.end(), '\n') == std::count(saved.begin(), saved.end(), '\n'));
    QV_FUZZ_CHECK(notices.notices.empty());
    return 0;
}
