// Opening and saving whole projects with the view answering the elements'
// questions, as the drawing canvas has it installed, against reading and
// writing the same files' bytes in the same run (what parsing, the model and
// the staged commit cost on top of the files themselves).
//
// Two projects, both made as the installer makes them (support/BlockOfFlats.h):
// - the bench project, a house: 2 floor plans of walls and fixtures, 20
//   situation plans of 100 symbols of the nine families (appliances on
//   sockets and on circuits of their own, switches on their light points), 10
//   boxes of 30 protection devices, a home-automation page, a cabinet design
//   and a table;
// - the block of flats, the largest project the program takes.
#include "PrivateHome.h"
#include "pages/TableData.h"
#include "platform/Text.h"
#include "platform/TextFile.h"
#include "platform/WindowMessages.h"
#include "project/ProjectArchives.h"
#include "project/ProjectPageFiles.h"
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

using Files = std::vector<std::pair<std::filesystem::path, std::string>>;

constexpr wchar_t kProject[] = L"Bench";
constexpr block_of_flats::Size kBenchProject{.floorPlans = 2,
                                             .situationPlans = 20,
                                             .flatsPerFloor = 20,
                                             .roomsPerFlat = 5,
                                             .boxes = 10,
                                             .breakersPerBox = 28,
                                             .selvPages = 1,
                                             .modulesPerSelvPage = 10};

// A project made once, its files' bytes and a view to open it in. A benchmark
// installs the frame and the view as their receivers while it runs.
struct Project {
    Project(const std::wstring& projectName, const block_of_flats::Size& size)
        : name(block_of_flats::MakeProject(projectName, size)), frame(name) {
        const std::filesystem::path folder = *ProjectFolderOf(name);
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (entry.is_regular_file()) {
                files.emplace_back(entry.path(), platform::ReadFileBytes(entry.path()).value_or(std::string()));
                std::size_t prefix = 0;
                if (KindOfFile(platform::FromPath(entry.path().filename()), prefix) != kNoPage) {
                    pageFiles.push_back(files.back());
                }
            }
        }
        rawFolder = folder.parent_path() / (platform::ToPath(name).string() + "Raw");
        std::filesystem::create_directories(rawFolder);
    }

    static std::int64_t BytesOf(const Files& list) {
        std::int64_t total = 0;
        for (const auto& file : list) {
            total += static_cast<std::int64_t>(file.second.size());
        }
        return total;
    }
    std::int64_t Bytes() const { return BytesOf(files); }
    std::int64_t PageBytes() const { return BytesOf(pageFiles); }

    std::wstring name;
    block_of_flats::ProjectFrame frame;
    CQuorvantelixView view;
    Files files;
    // The page files, which a save of all pages writes; the project's other
    // files are not written by it.
    Files pageFiles;
    std::filesystem::path rawFolder;
};

// While a benchmark runs: the frame names the project, and the view answers the elements.
struct Receivers {
    explicit Receivers(Project& project) : frame(&project.frame), view(&project.view) {}
    platform::ScopedReceiver<platform::MainFrameMessages> frame;
    platform::ScopedReceiver<platform::ViewMessages> view;
};

Project& BenchProject() {
    static Project project(kProject, kBenchProject);
    return project;
}

Project& BlockOfFlats() {
    static Project project(block_of_flats::kProject, block_of_flats::Size());
    return project;
}

void Open(benchmark::State& state, Project& project) {
    const Receivers receivers(project);
    for (auto _ : state) {
        benchmark::DoNotOptimize(project.view.LoadProjectPages(project.name));
    }
    state.SetBytesProcessed(state.iterations() * project.Bytes());
}

// The floor of an open: every file read and decoded line by line, as the page loaders read them.
void ReadAndDecode(benchmark::State& state, const Project& project) {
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

std::wstring Marked(std::wstring text, bool marked) {
    if (text.ends_with(L'*')) {
        text.pop_back();
    }
    return marked ? text + L'*' : text;
}

// Gives every page of the open project a mark, or takes it off again: a
// stored field of its first element, or of the page itself.
void MarkEveryPage(CQuorvantelixView& view, bool marked) {
    for (FloorplanData& page : view.FloorplanPages) {
        page.SetCalibrationLength(marked ? 2.5 : -1.0);
    }
    for (SituatieSchemaData& page : view.SituatieSchemaPages) {
        Plug& first = page.Plugs().front();
        first.SetLabel(Marked(first.GetLabel(), marked), false);
    }
    for (BoxData& page : view.BoxPages) {
        CProtectObject& first = page.ProtectionDevices().front();
        first.SetCircuitDescription(Marked(first.GetCircuitDescription(), marked));
    }
    for (SELVData& page : view.SELVPages) {
        SELVElement& first = page.Modules().front();
        first.SetLabel(Marked(first.GetLabel(), marked), false);
    }
    for (OntwerpData& page : view.OntwerpPages) {
        page.Layout().labelHeight = Marked(page.Layout().labelHeight, marked);
    }
    for (TableData& page : view.TablePages) {
        page.SetRow(0, Marked(page.GetRow(0), marked));
    }
    view.ProjectSaved = false;
}

// A save after an edit on every page: each page file is encoded, written and
// synced, and the staged commit puts them all in place.
void SaveEveryPageChanged(benchmark::State& state, Project& project) {
    const Receivers receivers(project);
    project.view.LoadProjectPages(project.name);
    bool marked = false;
    for (auto _ : state) {
        marked = !marked;
        MarkEveryPage(project.view, marked);
        benchmark::DoNotOptimize(project.view.SaveAllPages());
    }
    // The other benchmarks find the files as they were.
    MarkEveryPage(project.view, false);
    project.view.SaveAllPages();
    state.SetBytesProcessed(state.iterations() * project.PageBytes());
}

// The floor of a save: the bytes of every page file, one open, write and fsync per file.
void WritePageBytesPlain(benchmark::State& state, const Project& project) {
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

// What no safe save can leave out: the same bytes written as a save writes
// them, each beside its file and synced, and all put in place by one staged
// commit. Not encoded, compared or locked.
void WritePageBytesStaged(benchmark::State& state, const Project& project) {
    for (auto _ : state) {
        platform::StagedWrites stage(project.rawFolder);
        for (const auto& file : project.pageFiles) {
            benchmark::DoNotOptimize(platform::WriteFileBytes(project.rawFolder / file.first.filename(), file.second));
        }
        benchmark::DoNotOptimize(stage.Commit());
    }
    state.SetBytesProcessed(state.iterations() * project.PageBytes());
}

void BM_LoadProject(benchmark::State& state) {
    Open(state, BenchProject());
}

void BM_ReadProjectBytes(benchmark::State& state) {
    const Project& project = BenchProject();
    for (auto _ : state) {
        for (const auto& file : project.files) {
            benchmark::DoNotOptimize(platform::ReadFileBytes(file.first));
        }
    }
    state.SetBytesProcessed(state.iterations() * project.Bytes());
}

void BM_ReadAndDecodeProject(benchmark::State& state) {
    ReadAndDecode(state, BenchProject());
}

void BM_SaveProjectEveryPageChanged(benchmark::State& state) {
    SaveEveryPageChanged(state, BenchProject());
}

void BM_WriteProjectBytesPlain(benchmark::State& state) {
    WritePageBytesPlain(state, BenchProject());
}

void BM_WriteProjectBytes(benchmark::State& state) {
    const Project& project = BenchProject();
    for (auto _ : state) {
        for (const auto& file : project.files) {
            benchmark::DoNotOptimize(platform::WriteFileBytes(project.rawFolder / file.first.filename(), file.second));
        }
    }
    state.SetBytesProcessed(state.iterations() * project.Bytes());
}

void BM_LoadBlockOfFlats(benchmark::State& state) {
    Open(state, BlockOfFlats());
}

void BM_ReadAndDecodeBlockOfFlats(benchmark::State& state) {
    ReadAndDecode(state, BlockOfFlats());
}

void BM_SaveBlockOfFlatsEveryPageChanged(benchmark::State& state) {
    SaveEveryPageChanged(state, BlockOfFlats());
}

void BM_WriteBlockOfFlatsBytesPlain(benchmark::State& state) {
    WritePageBytesPlain(state, BlockOfFlats());
}

void BM_WriteBlockOfFlatsBytesStaged(benchmark::State& state) {
    WritePageBytesStaged(state, BlockOfFlats());
}

// --- project archives ---
// Exporting the bench project into an archive and importing that archive as
// a new project (replacing the previous import), against copying its folder raw.

void BM_ExportProject(benchmark::State& state) {
    const Project& project = BenchProject();
    NoticeRecorder quiet;
    const std::filesystem::path out = project.rawFolder.parent_path() / "BenchArchives";
    std::filesystem::create_directories(out);
    for (auto _ : state) {
        benchmark::DoNotOptimize(ExportProjectArchive(kProject, platform::FromPath(out)));
    }
    state.SetBytesProcessed(state.iterations() * project.Bytes());
}

void BM_ImportProject(benchmark::State& state) {
    const Project& project = BenchProject();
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
    const Project& project = BenchProject();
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
BENCHMARK(BM_SaveProjectEveryPageChanged)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteProjectBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteProjectBytesPlain)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadBlockOfFlats)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadAndDecodeBlockOfFlats)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveBlockOfFlatsEveryPageChanged)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteBlockOfFlatsBytesPlain)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteBlockOfFlatsBytesStaged)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return RunBenchmarksInPrivateHome(argc, argv);
}
