// The whole upgrade chain, from before data version 11 to 26, on a project
// folder made from the input: its pieces between lines "%%" become two boxes,
// two situation pages, a home-automation page, a plan and the settings file,
// so that every step meets what the steps before it made of damaged, shifted
// and looping data. The chain ends; when it fails it has shown a box and the
// project folder is exactly as it was; when it succeeds the folder is at
// version 26 and the program's own pages read every page of it.
#include "To26FuzzSupport.h"

#include "platform/AppFolders.h"
#include "upgrade/UpgradeChain.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace {

constexpr std::array<const char*, 7> kFiles{
    "Verdeelkast_B1.txt", "Verdeelkast_B2.txt", "Situatieschema_S1.txt", "Situatieschema_S2.txt",
    "SELV_M.txt",         "Grondplan_P.txt",    "ProjectData.log",
};

std::map<std::string, std::string> Contents(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    std::error_code ec;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, ec)) {
        if (entry.is_regular_file(ec)) {
            files[entry.path().lexically_relative(folder).string()] = to26_fuzz::Bytes(entry.path());
        }
    }
    return files;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path& folder = to26_fuzz::CleanProject();
    // The kept originals of earlier inputs would fill the backups folder.
    std::error_code ec;
    std::filesystem::remove_all(platform::SystemBackupsFolder(), ec);
    ResetProjectGlobals();
    std::string_view input(reinterpret_cast<const char*>(data), size);
    for (std::size_t file = 0; file < kFiles.size() && !input.empty(); ++file) {
        const std::size_t end = input.find("\n%%\n");
        const std::string_view piece = input.substr(0, end == std::string_view::npos ? input.size() : end + 1);
        QV_FUZZ_CHECK(platform::WriteFileBytes(folder / kFiles[file], piece));
        input.remove_prefix(end == std::string_view::npos ? input.size() : end + 4);
    }
    const std::map<std::string, std::string> before = Contents(folder);

    NoticeRecorder notices;
    to26_fuzz::CountingUi ui;
    const UpgradeResult result = UpgradeChain().Upgrade(kFuzzProject, 10, L"EN");
    if (!result.upgraded) {
        // A box, or the read error of the settings file that pages of a later layout belie.
        QV_FUZZ_CHECK(ui.boxes + notices.notices.size() >= 1);
        QV_FUZZ_CHECK(Contents(folder) == before);
        return 0;
    }
    QV_FUZZ_CHECK(ProjectData().GetDataVersion(kFuzzProject) == 26);
    to26_fuzz::ExpectTheProgramReadsTheProject();
    return 0;
}
