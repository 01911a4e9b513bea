#pragma once

// Runs the benchmarks of one binary with the settings and projects under a
// home folder of its own, never the user's, removed when the run ends.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

inline int RunBenchmarksInPrivateHome(int argc, char** argv) {
    std::string pattern = (std::filesystem::temp_directory_path() / "qv-bench-XXXXXX").string();
    const std::filesystem::path home = mkdtemp(pattern.data());
    setenv("QUORVANTELIX_HOME", home.c_str(), 1);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ec;
    std::filesystem::remove_all(home, ec);
    return 0;
}
