// Loading a page file into elements: the line reader hands out each line and
// the element reads its record from it. Against it, in the same run, the read
// of the file's bytes alone and the construction of as many elements without
// reading anything: reading should cost little beyond those two.
#include "model/CQuorvantelixDraw.h"
#include "platform/TextFile.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <list>
#include <string>
#include <vector>

namespace {

constexpr std::size_t kTargetBytes = 5 * 1024 * 1024;

// Element lines of a page file: the geometry record, then fields of the
// element's own class, which the base reader leaves on the line.
std::vector<std::wstring> ElementLines() {
    std::vector<std::wstring> lines;
    std::size_t bytes = 0;
    for (int i = 0; bytes < kTargetBytes; ++i) {
        std::wstring line;
        CQuorvantelixDraw element;
        element.SetPoints({i % 1430, i % 830}, {i % 1430 + 25, i % 830}, false, false);
        element.SetId(1000 + i, false);
        element.SetMirrored(i % 3 == 0, false);
        element.WriteLine(line);
        line.pop_back(); // the line end is the file's
        line += L"Stopcontact;Keuken;A" + std::to_wstring(i % 12) + L";16A;3G2,5;";
        bytes += line.size() + 2;
        lines.push_back(std::move(line));
    }
    return lines;
}

struct Fixture {
    std::filesystem::path folder;
    std::filesystem::path file;
    std::size_t lineCount = 0;
    std::size_t byteCount = 0;

    Fixture() {
        std::string pattern = (std::filesystem::temp_directory_path() / "qv-bench-XXXXXX").string();
        folder = mkdtemp(pattern.data());
        file = folder / "Situatieschema_Bench.txt";
        auto lines = ElementLines();
        lineCount = lines.size();
        platform::WriteLines(file, lines);
        byteCount = platform::ReadFileBytes(file)->size();
    }
    ~Fixture() {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
};

Fixture& Data() {
    static Fixture fixture;
    return fixture;
}

void BM_ReadFileBytes(benchmark::State& state) {
    auto& f = Data();
    for (auto _ : state) {
        auto bytes = platform::ReadFileBytes(f.file);
        benchmark::DoNotOptimize(bytes);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.byteCount));
}

void BM_ConstructElements(benchmark::State& state) {
    auto& f = Data();
    for (auto _ : state) {
        std::list<CQuorvantelixDraw> page;
        for (std::size_t i = 0; i < f.lineCount; ++i) {
            page.emplace_back();
        }
        benchmark::DoNotOptimize(page);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * f.lineCount));
}

void BM_ReadElements(benchmark::State& state) {
    auto& f = Data();
    std::wstring line;
    for (auto _ : state) {
        std::list<CQuorvantelixDraw> page;
        platform::TextFileReader reader(f.file);
        while (reader.ReadLine(line)) {
            std::wstring_view rest = line;
            page.emplace_back().ReadLine(rest);
        }
        benchmark::DoNotOptimize(page);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.byteCount));
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * f.lineCount));
}

} // namespace

BENCHMARK(BM_ReadFileBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConstructElements)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadElements)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
