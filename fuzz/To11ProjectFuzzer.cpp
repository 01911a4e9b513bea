// The whole step to 11 on a project folder made from the input: the input's
// pieces between lines "%%" become two boxes, two situation pages, a
// home-automation page and a plan, so that the fix-ups meet damaged, shifted
// and looping data. The step ends; it shows no box when it succeeds and
// exactly one when it fails (the upgrade-failure box, or the read error of
// the settings file where a page holds a later layout); it writes no
// settings file of its own.
#include "FuzzCheck.h"
#include "FuzzProject.h"

#include "platform/TextFile.h"
#include "platform/UiServices.h"
#include "project/ProjectData.h"
#include "project/UserNotices.h"
#include "upgrade/to11/ProjectTranslator.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace {

// Counts the boxes shown and answers nothing.
class CountingUi : public platform::UiServices {
public:
    void ShowMessageBox(const std::wstring&, const std::wstring&, platform::MessageIcon) override { ++boxes; }
    platform::Answer AskYesNo(const std::wstring&, const std::wstring&, platform::MessageIcon,
                              const platform::YesNoLabels&) override {
        ++boxes;
        return platform::Answer::No;
    }
    std::unique_ptr<platform::ProgressDisplay> ShowProgress(const std::wstring&) override { return nullptr; }
    std::optional<std::wstring> ChooseFile(const platform::FileChoiceRequest&) override { return std::nullopt; }
    std::optional<std::wstring> ChooseFolder(const std::wstring&, const std::wstring&) override { return std::nullopt; }
    platform::DialogResult ShowDialog(platform::DialogForm&) override { return platform::DialogResult::Cancel; }
    int boxes = 0;
};

constexpr std::array<const char*, 6> kFiles{
    "Verdeelkast_B1.txt",    "Verdeelkast_B2.txt", "Situatieschema_S1.txt",
    "Situatieschema_S2.txt", "SELV_M.txt",         "Grondplan_P.txt",
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ResetProjectGlobals();
    NoticeRecorder notices;
    const std::filesystem::path& folder = FuzzProjectFolder();
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        std::filesystem::remove_all(entry.path(), ec);
    }
    std::string_view input(reinterpret_cast<const char*>(data), size);
    for (std::size_t file = 0; file < kFiles.size() && !input.empty(); ++file) {
        std::size_t end = input.find("\n%%\n");
        const std::string_view piece = input.substr(0, end == std::string_view::npos ? input.size() : end + 1);
        QV_FUZZ_CHECK(platform::WriteFileBytes(folder / kFiles[file], piece));
        input.remove_prefix(end == std::string_view::npos ? input.size() : end + 4);
    }

    CountingUi ui;
    platform::SetUi(&ui);
    TranslateTo11Data::ProjectTranslator translator;
    const bool upgraded = translator.TranslateProject(kFuzzProject, L"EN", 2, 2, 1, 1);
    platform::SetUi(nullptr);
    // Pages of a later layout refuse the settings file instead, as the open
    // refuses one it cannot read.
    if (!notices.notices.empty()) {
        QV_FUZZ_CHECK(!upgraded && ui.boxes == 0 && notices.notices.size() == 1);
        QV_FUZZ_CHECK(notices.notices.front().context == L"ProjectData" && notices.notices.front().number == 3);
    } else {
        QV_FUZZ_CHECK(ui.boxes == (upgraded ? 0 : 1));
    }
    QV_FUZZ_CHECK(!std::filesystem::exists(folder / "ProjectData.log"));
    return 0;
}
