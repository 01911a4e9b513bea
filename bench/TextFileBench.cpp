// Reading and writing page files: the Windows-1252 line readers and the atomic
// line writer against a plain read() / write() of the same bytes. The ratio of
// the two is what counts. ReadLines decodes the whole file into one buffer
// and hands out each line as a view into it; the TextFileReader, which the
// page loaders use, decodes each line into one buffer the caller keeps.
#include "platform/TextFile.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr std::size_t kTargetBytes = 5 * 1024 * 1024;

// Lines shaped like element lines of a page file: kind, ids, points, texts, flags.
std::vector<std::wstring> ElementLines() {
    std::vector<std::wstring> lines;
    std::size_t bytes = 0;
    for (int i = 0; bytes < kTargetBytes; ++i) {
        std::wstring line = L"430;" + std::to_wstring(1000 + i) + L";" + std::to_wstring(i % 1430) + L";" +
                            std::to_wstring(i % 830) + L";Stopcontact;Keuken;Ré-" + std::to_wstring(i % 97) + L";A" +
                            std::to_wstring(i % 12) + L";true;false;3G2,5;XVB;€;16A;0;";
        bytes += line.size() + 2;
        lines.push_back(std::move(line));
    }
    return lines;
}

struct Fixture {
    std::filesystem::path folder;
    std::filesystem::path file;
    std::vector<std::wstring> lines;
    std::string bytes;

    Fixture() {
        std::string pattern = (std::filesystem::temp_directory_path() / "qv-bench-XXXXXX").string();
        folder = mkdtemp(pattern.data());
        file = folder / "Situatieschema_Bench.txt";
        lines = ElementLines();
        platform::WriteLines(file, lines);
        bytes = *platform::ReadFileBytes(file);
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

void BM_ReadLines(benchmark::State& state) {
    auto& f = Data();
    for (auto _ : state) {
        auto lines = platform::ReadLines(f.file);
        benchmark::DoNotOptimize(lines);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.bytes.size()));
}

void BM_TextFileReader(benchmark::State& state) {
    auto& f = Data();
    std::wstring line;
    for (auto _ : state) {
        platform::TextFileReader reader(f.file);
        std::size_t characters = 0;
        while (reader.ReadLine(line)) {
            characters += line.size();
        }
        benchmark::DoNotOptimize(characters);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.bytes.size()));
}

void BM_ReadFileBytes(benchmark::State& state) {
    auto& f = Data();
    for (auto _ : state) {
        auto bytes = platform::ReadFileBytes(f.file);
        benchmark::DoNotOptimize(bytes);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.bytes.size()));
}

void BM_PlainRead(benchmark::State& state) {
    auto& f = Data();
    std::string buffer(f.bytes.size() + 1, '\0');
    for (auto _ : state) {
        int fd = ::open(f.file.c_str(), O_RDONLY);
        std::size_t total = 0;
        ssize_t n;
        while ((n = ::read(fd, buffer.data() + total, buffer.size() - total)) > 0) {
            total += static_cast<std::size_t>(n);
        }
        ::close(fd);
        benchmark::DoNotOptimize(total);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.bytes.size()));
}

void BM_WriteLines(benchmark::State& state) {
    auto& f = Data();
    auto target = f.folder / "written.txt";
    for (auto _ : state) {
        bool ok = platform::WriteLines(target, f.lines);
        benchmark::DoNotOptimize(ok);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.bytes.size()));
}

// The same bytes with one write() and the fsync a safe save needs, without
// encoding or the rename.
void BM_PlainWrite(benchmark::State& state) {
    auto& f = Data();
    auto target = f.folder / "plain.txt";
    for (auto _ : state) {
        int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ssize_t n = ::write(fd, f.bytes.data(), f.bytes.size());
        ::fsync(fd);
        ::close(fd);
        benchmark::DoNotOptimize(n);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.bytes.size()));
}

} // namespace

BENCHMARK(BM_ReadLines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextFileReader)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadFileBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteLines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainWrite)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
