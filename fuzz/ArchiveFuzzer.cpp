// The project-archive reader: any bytes as an archive file are listed and
// unpacked. Whatever they hold, the reader ends with a result, an archive that
// does not list does not unpack, nothing lands outside the target folder, and
// a failed unpack leaves no target and no work folder behind.
#include "FuzzCheck.h"

#include "platform/Archive.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// The run's scratch folder, made on first use and removed when the run ends:
// every job of a fork-mode run is a process of its own, and each would leave
// its folder behind otherwise.
const fs::path& Scratch() {
    static const fs::path root = [] {
        std::string pattern = (fs::temp_directory_path() / "qv-archive-fuzz-XXXXXX").string();
        const char* made = mkdtemp(pattern.data());
        if (!made) {
            std::abort();
        }
        static const fs::path folder = made;
        std::atexit([] {
            std::error_code ec;
            fs::remove_all(folder, ec);
        });
        return folder;
    }();
    return root;
}

std::size_t CountEntries(const fs::path& folder) {
    std::size_t count = 0;
    for (auto it = fs::recursive_directory_iterator(folder); it != fs::recursive_directory_iterator(); ++it) {
        ++count;
    }
    return count;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Small limits keep each run quick; the rules are the same as with the real ones.
    platform::testing_hooks::SetArchiveLimits(1 << 20, 200);
    const fs::path root = Scratch();
    const fs::path archive = root / "input.tar.gz";
    const fs::path box = root / "box";
    const fs::path target = box / "target";
    std::error_code ec;
    fs::remove_all(box, ec);
    fs::create_directories(box);
    {
        std::ofstream out(archive, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    const platform::ArchiveListing listing = platform::ListArchive(archive);
    const platform::ArchiveResult unpacked = platform::UnpackArchive(archive, target);
    if (!listing.result.Ok()) {
        QV_FUZZ_CHECK(listing.names.empty());
        QV_FUZZ_CHECK(!unpacked.Ok());
    }
    if (unpacked.Ok()) {
        QV_FUZZ_CHECK(fs::is_directory(target));
        // Only the target itself lies in the box.
        QV_FUZZ_CHECK(CountEntries(box) == 1 + CountEntries(target));
        for (auto it = fs::recursive_directory_iterator(target); it != fs::recursive_directory_iterator(); ++it) {
            QV_FUZZ_CHECK(!it->is_symlink());
            QV_FUZZ_CHECK(it->is_directory() || it->is_regular_file());
        }
    } else {
        QV_FUZZ_CHECK(CountEntries(box) == 0);
    }
    fs::remove_all(box, ec);
    return 0;
}
