// The cabinet-design page file: any bytes as a design's page file in a
// project folder. Loading ends, with the read error as the only notice a
// damaged record gives, and leaves the file as it was when it fails; a design
// that loads saves a file that loads again into the same layout and modules
// and saves the same bytes. The counts stay within the grid's limits, and the
// page's operations then run over whatever was read.
#include "FuzzCheck.h"

#include "model/UndoManager.h"
#include "pages/OntwerpData.h"
#include "platform/TextFile.h"
#include "project/ProjectData.h"
#include "project/UserNotices.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr wchar_t kProject[] = L"Fuzz";

// A home of its own for the whole run, with the project's folder in it.
const std::filesystem::path& PageFilePath() {
    static const std::filesystem::path path = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "qv-fuzz-XXXXXX").string();
        static const std::filesystem::path home = mkdtemp(pattern.data());
        setenv("QUORVANTELIX_HOME", home.c_str(), 1);
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(home, ec);
        });
        const std::filesystem::path folder = home / "Projects" / "Fuzz";
        std::filesystem::create_directories(folder);
        return folder / "Ontwerp_K.txt";
    }();
    return path;
}

// The layout texts and every module's saved fields: what a load and a save must keep.
std::vector<std::wstring> State(const OntwerpData& design) {
    std::vector<std::wstring> state{design.Layout().rowCount, design.Layout().modulesPerRow,
                                    design.Layout().labelHeight};
    for (const CQuorvantelixDraw& m : design.Modules()) {
        std::wstring record;
        m.WriteDesignLine(record);
        state.push_back(record + std::to_wstring(m.GetKindId()));
    }
    return state;
}

std::string Bytes(const std::filesystem::path& path) {
    return platform::ReadFileBytes(path).value_or(std::string("\x01missing"));
}

void UseDesign(OntwerpData& design) {
    const CabinetLayout& layout = design.Layout();
    QV_FUZZ_CHECK(layout.Rows() >= 0 && layout.Rows() <= CabinetLayout::kMaxRows);
    QV_FUZZ_CHECK(layout.ModulesPerRow() >= 0 && layout.ModulesPerRow() <= CabinetLayout::kMaxModulesPerRow);
    QV_FUZZ_CHECK(std::isfinite(layout.rowPitch) && layout.rowPitch > 0);
    QV_FUZZ_CHECK(std::isfinite(layout.modulePitch) && layout.modulePitch > 0);
    for (const CQuorvantelixDraw& m : design.Modules()) {
        QV_FUZZ_CHECK(design.FindModuleById(m.GetId()) >= 0);
    }
    design.SetPageIndex(0);
    CQuorvantelixDraw module;
    module.SetKindId(CQuorvantelixDraw::kKindDesignModule, false, false);
    design.AddModule(module);
    design.ApplyUndoEntry(module, false, false);
    design.ApplyUndoEntry(module, false, true);
    QV_FUZZ_CHECK(design.FindModuleById(module.GetId()) == -1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path& file = PageFilePath();
    ResetProjectGlobals();
    UndoManager::DestroyInstance();
    NoticeRecorder notices;
    const std::string input(reinterpret_cast<const char*>(data), size);
    QV_FUZZ_CHECK(platform::WriteFileBytes(file, input));

    OntwerpData design;
    const bool loaded = design.Load(kProject, L"K", {});
    QV_FUZZ_CHECK(notices.notices.size() <= 1);
    if (!notices.notices.empty()) {
        const Notice& notice = notices.notices.front();
        QV_FUZZ_CHECK(!loaded && notice.fileError && notice.number == 3 && notice.context == L"OntwerpData");
    }
    if (!loaded) {
        QV_FUZZ_CHECK(Bytes(file) == input);
        UseDesign(design);
        return 0;
    }
    for (const CQuorvantelixDraw& m : design.Modules()) {
        QV_FUZZ_CHECK(m.GetKindId() == CQuorvantelixDraw::kKindDesignModule);
    }

    QV_FUZZ_CHECK(design.Save());
    const std::string saved = Bytes(file);
    OntwerpData again;
    QV_FUZZ_CHECK(again.Load(kProject, L"K", {}));
    QV_FUZZ_CHECK(State(again) == State(design));
    QV_FUZZ_CHECK(again.Save());
    QV_FUZZ_CHECK(Bytes(file) == saved);
    QV_FUZZ_CHECK(notices.notices.empty());
    UseDesign(design);
    return 0;
}
