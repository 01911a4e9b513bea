#pragma once

// The project the page-file fuzz targets read and write in: a home folder of
// their own for the whole run, so no run touches the user's data, removed when
// the run ends.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

inline constexpr wchar_t kFuzzProject[] = L"Fuzz";

// The fuzz project's folder, made on first use.
inline const std::filesystem::path& FuzzProjectFolder() {
    static const std::filesystem::path folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "qv-fuzz-XXXXXX").string();
        static const std::filesystem::path home = mkdtemp(pattern.data());
        setenv("QUORVANTELIX_HOME", home.c_str(), 1);
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(home, ec);
        });
        std::filesystem::path projectFolder = home / "Projects" / "Fuzz";
        std::filesystem::create_directories(projectFolder);
        return projectFolder;
    }();
    return folder;
}
