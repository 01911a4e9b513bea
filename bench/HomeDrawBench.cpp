// Drawing the start page, which every hover redraw runs: it searches the
// projects folder and the top level of each project to rank the recent
// projects, then paints the page and queues its texts. Measured on 300
// projects of 40 files each, against listing and stamping the same folders
// with the platform calls alone in the same run, and against the page drawn
// over an empty projects folder. The ratios are what count.
#include "common/DeferredText.h"
#include "dialogs/Home.h"
#include "platform/AppFolders.h"
#include "platform/DeviceContext.h"
#include "platform/FileSystem.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int kProjects = 300;
constexpr int kFilesPerProject = 40;

const platform::Rect kPage{0, 0, 1430, 830};
const platform::Rect kFrame{15, 15, 1415, 815};

// A user-data folder of its own, made once for the run and removed at its end.
class BenchHome {
public:
    BenchHome() {
        char pattern[] = "/tmp/qv_home_bench_XXXXXX";
        root_ = ::mkdtemp(pattern);
        ::setenv("QUORVANTELIX_HOME", root_.c_str(), 1);
        for (int p = 0; p < kProjects; ++p) {
            const fs::path project = root_ / "Projects" / ("Project " + std::to_string(p));
            fs::create_directories(project);
            for (int f = 0; f < kFilesPerProject; ++f) {
                std::ofstream(project / ("Page_" + std::to_string(f) + ".txt")) << "x";
            }
        }
        fs::create_directories(root_ / "Empty" / "Projects");
    }
    ~BenchHome() {
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    const fs::path& Root() const { return root_; }

private:
    fs::path root_;
};

const BenchHome& Home300() {
    static const BenchHome home;
    return home;
}

void DrawPage(benchmark::State& state) {
    platform::Bitmap page(kPage.right, kPage.bottom);
    platform::DeviceContext target(page);
    platform::Bitmap scratch(1, 1);
    platform::DeviceContext pictures(scratch);
    std::vector<std::wstring> shown;
    Home home;
    for (auto _ : state) {
        DeferredTexts().clear();
        home.Draw(shown, kPage, kFrame, pictures, target);
        benchmark::DoNotOptimize(shown.data());
    }
    DeferredTexts().clear();
}

void BM_HomeDraw(benchmark::State& state) {
    ::setenv("QUORVANTELIX_HOME", Home300().Root().c_str(), 1);
    DrawPage(state);
    state.SetItemsProcessed(state.iterations() * kProjects);
}

void BM_ListAndStampProjects(benchmark::State& state) {
    ::setenv("QUORVANTELIX_HOME", Home300().Root().c_str(), 1);
    for (auto _ : state) {
        const platform::Path projects = platform::ProjectsFolder();
        std::int64_t newest = 0;
        for (const platform::FolderEntry& project : platform::ListFolder(projects)) {
            const platform::Path folder = projects / platform::ToPath(project.name);
            for (const platform::FolderEntry& entry : platform::ListFolder(folder)) {
                newest = std::max(newest, platform::StampOf(folder / platform::ToPath(entry.name)).seconds);
            }
        }
        benchmark::DoNotOptimize(newest);
    }
    state.SetItemsProcessed(state.iterations() * kProjects);
}

void BM_HomeDrawNoProjects(benchmark::State& state) {
    ::setenv("QUORVANTELIX_HOME", (Home300().Root() / "Empty").c_str(), 1);
    DrawPage(state);
}

} // namespace

BENCHMARK(BM_HomeDraw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListAndStampProjects)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HomeDrawNoProjects)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
