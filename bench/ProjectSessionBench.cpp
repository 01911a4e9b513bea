// A project of 20 situation plans of 100 symbols each and 10 boxes of 30
// protection devices each. Measured: loading every page of it into the view
// and saving them all in one commit, against reading and writing the same
// files' bytes in the same run (what parsing, the model and the staged
// commit cost on top of the files themselves).
#include "PrivateHome.h"
#include "platform/Text.h"
#include "platform/TextFile.h"
#include "platform/WindowMessages.h"
#include "project/ProjectArchives.h"
#include "project/ProjectData.h"
#include "project/ProjectPaths.h"
#include "project/UserNotices.h"
#include "support/BlockOfFlats.h"
#include "view/view/CQuorvantelixView.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

constexpr wchar_t kProject[] = L"Bench";
constexpr std::int32_t kPlans = 20;
constexpr std::int32_t kSymbolsPerPlan = 100;
constexpr std::int32_t kBoxes = 10;
constexpr std::int32_t kDevicesPerBox = 30;

class BenchFrame : public platform::MainFrameMessages {
public:
    std::wstring GetCurrentProjectName() override { return kProject; }
};

// The project, made once: empty page files get their skeleton on the first
// load, then the symbols and devices go in and everything is saved.
struct Project {
    BenchFrame frame;
    platform::ScopedReceiver<platform::MainFrameMessages> frameReceiver{&frame};
    CQuorvantelixView view;
    std::vector<std::pair<std::filesystem::path, std::string>> files;
    // The page files, which a save of all pages writes; the project's other
    // files are not written by it.
    std::vector<std::pair<std::filesystem::path, std::string>> pageFiles;
    std::filesystem::path rawFolder;

    Project() {
        const std::filesystem::path folder = *ProjectFolderOf(kProject);
        std::filesystem::create_directories(folder);
        ProjectData().CreateDefaultFile(folder, L"");
        platform::WriteFileBytes(folder / "Grondplan_Gelijkvloers.txt", "");
        for (std::int32_t p = 0; p < kPlans; ++p) {
            platform::WriteFileBytes(folder / ("Situatieschema_Gelijkvloers_P" + std::to_string(p) + ".txt"), "");
        }
        for (std::int32_t b = 0; b < kBoxes; ++b) {
            platform::WriteFileBytes(folder / ("Verdeelkast_K" + std::to_string(b) + ".txt"), "");
        }
        view.LoadProjectPages(kProject);
        std::int32_t id = 1;
        std::int32_t plan = 0;
        for (SituatieSchemaData& page : view.SituatieSchemaPages) {
            for (std::int32_t i = 0; i < kSymbolsPerPlan; ++i, ++id) {
                const platform::Point start{40 + (i % 20) * 60, 40 + (i / 20) * 120};
                CSituatieschemaObject& e = i % 2 == 0 ? static_cast<CSituatieschemaObject&>(page.Plugs().emplace_back())
                                                      : page.LightPoints().emplace_back();
                e.SetId(id, false);
                e.SetPoints(start, {start.x + 25, start.y}, false, false);
                e.SetCircuitName(L"K" + std::to_wstring(plan % kBoxes) + L":A" + std::to_wstring(i % 30 + 1), false);
                e.SetLabel(L"L" + std::to_wstring(id), false);
                e.SetPageIndex(plan);
            }
            ++plan;
        }
        std::int32_t box = 0;
        for (BoxData& page : view.BoxPages) {
            for (std::int32_t d = 0; d < kDevicesPerBox; ++d, ++id) {
                CProtectObject& device = page.ProtectionDevices().emplace_back();
                device.SetId(id, false);
                device.SetPoints({60 + (d % 15) * 80, 100 + (d / 15) * 300}, {60 + (d % 15) * 80, 160 + (d / 15) * 300},
                                 false, false);
                device.SetCircuitName(L"A" + std::to_wstring(d + 1), false);
                device.SetPageIndex(box);
            }
            ++box;
        }
        view.ProjectSaved = false;
        view.SaveAllPages();
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (entry.is_regular_file()) {
                files.emplace_back(entry.path(), platform::ReadFileBytes(entry.path()).value_or(std::string()));
                const std::string name = entry.path().filename().string();
                if (name.starts_with("Grondplan_") || name.starts_with("Situatieschema_") ||
                    name.starts_with("Verdeelkast_")) {
                    pageFiles.push_back(files.back());
                }
            }
        }
        rawFolder = folder.parent_path() / "BenchRaw";
        std::filesystem::create_directories(rawFolder);
    }

    static std::int64_t BytesOf(const std::vector<std::pair<std::filesystem::path, std::string>>& list) {
        std::int64_t total = 0;
        for (const auto& file : list) {
            total += static_cast<std::int64_t>(file.second.size());
        }
        return total;
    }
    std::int64_t Bytes() const { return BytesOf(files); }
    std::int64_t PageBytes() const { return BytesOf(pageFiles); }
};

Project& TheProject() {
    static Project project;
    return project;
}

void BM_LoadProject(benchmark::State& state) {
    Project& project = TheProject();
    for (auto _ : state) {
        benchmark::DoNotOptimize(project.view.LoadProjectPages(kProject));
    }
    state.SetBytesProcessed(state.iterations() * project.Bytes());
}

void BM_ReadProjectBytes(benchmark::State& state) {
    Project& project = TheProject();
    for (auto _ : state) {
        for (const auto& file : project.files) {
            benchmark::DoNotOptimize(platform::ReadFileBytes(file.first));
        }
    }
    state.SetBytesProcessed(state.iterations() * project.Bytes());
}

// The floor of a load: every file read and decoded line by line, as the page loaders read them.
void BM_ReadAndDecodeProject(benchmark::State& state) {
    Project& project = TheProject();
    std::wstring line;
    for (auto _ : state) {
        std::size_t characters = 0;
        for (const auto& file : project.files) {
            platform::TextFileReader reader(file.first);
            while (reader.ReadLine(line)) {
                characters += line.size();
            }
        }
        benchmark::DoNotOptimize(characters);
    }
    state.SetBytesProcessed(state.iterations() * project.Bytes());
}

void BM_SaveProject(benchmark::State& state) {
    Project& project = TheProject();
    project.view.LoadProjectPages(kProject);
    for (auto _ : state) {
        project.view.ProjectSaved = false;
        benchmark::DoNotOptimize(project.view.SaveAllPages());
    }
    state.SetBytesProcessed(state.iterations() * project.PageBytes());
}

// A save after an edit on every plan and box: each of their files is written
// and synced, and the staged commit puts them all in place.
void BM_SaveProjectEveryPageChanged(benchmark::State& state) {
    Project& project = TheProject();
    project.view.LoadProjectPages(kProject);
    // One element of every plan and box gets a mark on its text, or loses it.
    auto mark = [&project](bool marked) {
        for (SituatieSchemaData& page : project.view.SituatieSchemaPages) {
            CSituatieschemaObject& first = page.Plugs().front();
            std::wstring label = first.GetLabel();
            if (label.ends_with(L'*')) {
                label.pop_back();
            }
            first.SetLabel(marked ? label + L'*' : label, false);
        }
        for (BoxData& page : project.view.BoxPages) {
            page.ProtectionDevices().front().SetCircuitDescription(marked ? L"*" : L"");
        }
        project.view.ProjectSaved = false;
        return project.view.SaveAllPages();
    };
    bool marked = false;
    for (auto _ : state) {
        marked = !marked;
        benchmark::DoNotOptimize(mark(marked));
    }
    // The other benchmarks find the files as they were.
    mark(false);
    state.SetBytesProcessed(state.iterations() * project.PageBytes());
}

void BM_WriteProjectBytes(benchmark::State& state) {
    Project& project = TheProject();
    for (auto _ : state) {
        for (const auto& file : project.files) {
            benchmark::DoNotOptimize(platform::WriteFileBytes(project.rawFolder / file.first.filename(), file.second));
        }
    }
    state.SetBytesProcessed(state.iterations() * project.Bytes());
}

// The floor of a save: the bytes of every page file, one open, write and fsync per file.
void BM_WriteProjectBytesPlain(benchmark::State& state) {
    Project& project = TheProject();
    for (auto _ : state) {
        for (const auto& file : project.pageFiles) {
            const std::filesystem::path to = project.rawFolder / file.first.filename();
            const int fd = ::open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
            benchmark::DoNotOptimize(::write(fd, file.second.data(), file.second.size()));
            ::fsync(fd);
            ::close(fd);
        }
    }
    state.SetBytesProcessed(state.iterations() * project.PageBytes());
}

// --- the block-of-flats project ---
// Opening the largest project the program takes with the view answering the
// elements' questions, as the drawing canvas has it installed, against
// reading and decoding its files.

void BM_LoadBlockOfFlats(benchmark::State& state) {
    const std::wstring& name = block_of_flats::MakeProject();
    block_of_flats::ProjectFrame frame(name);
    platform::ScopedReceiver<platform::MainFrameMessages> frameReceiver(&frame);
    CQuorvantelixView view;
    platform::ScopedReceiver<platform::ViewMessages> viewReceiver(&view);
    for (auto _ : state) {
        benchmark::DoNotOptimize(view.LoadProjectPages(name));
    }
    view.ClearProject(false);
}

void BM_ReadAndDecodeBlockOfFlats(benchmark::State& state) {
    const std::filesystem::path folder = *ProjectFolderOf(block_of_flats::MakeProject());
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            files.push_back(entry.path());
        }
    }
    std::wstring line;
    for (auto _ : state) {
        std::size_t characters = 0;
        for (const auto& file : files) {
            platform::TextFileReader reader(file);
            while (reader.ReadLine(line)) {
                characters += line.size();
            }
        }
        benchmark::DoNotOptimize(characters);
    }
}

// --- project archives ---
// Exporting the project into an archive and importing that archive as a new
// project (replacing the previous import), against copying its folder raw.

void BM_ExportProject(benchmark::State& state) {
    Project& project = TheProject();
    NoticeRecorder quiet;
    const std::filesystem::path out = project.rawFolder.parent_path() / "BenchArchives";
    std::filesystem::create_directories(out);
    for (auto _ : state) {
        benchmark::DoNotOptimize(ExportProjectArchive(kProject, platform::FromPath(out)));
    }
    state.SetBytesProcessed(state.iterations() * project.Bytes());
}

void BM_ImportProject(benchmark::State& state) {
    Project& project = TheProject();
    NoticeRecorder quiet;
    const std::filesystem::path out = project.rawFolder.parent_path() / "BenchArchives";
    std::filesystem::create_directories(out);
    ExportProjectArchive(kProject, platform::FromPath(out));
    const std::filesystem::path archive = ProjectArchivePath(out, kProject);
    for (auto _ : state) {
        benchmark::DoNotOptimize(ImportArchiveAsProject(archive, L"BenchImport"));
    }
    state.SetBytesProcessed(state.iterations() * project.Bytes());
}

void BM_CopyProjectFolder(benchmark::State& state) {
    Project& project = TheProject();
    const std::filesystem::path from = *ProjectFolderOf(kProject);
    const std::filesystem::path to = project.rawFolder.parent_path() / "BenchCopy";
    for (auto _ : state) {
        platform::DeleteFolder(to);
        benchmark::DoNotOptimize(platform::CopyFolder(from, to));
    }
    state.SetBytesProcessed(state.iterations() * project.Bytes());
}

} // namespace

BENCHMARK(BM_ExportProject)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportProject)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopyProjectFolder)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadProject)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadProjectBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadAndDecodeProject)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveProject)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveProjectEveryPageChanged)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteProjectBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteProjectBytesPlain)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadBlockOfFlats)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadAndDecodeBlockOfFlats)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return RunBenchmarksInPrivateHome(argc, argv);
}
