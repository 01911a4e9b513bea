// The whole data-upgrade step to version 18 on a fuzzed project folder: the
// input, cut at each line "#page", gives the files of a project in turn (two
// situation plans, a distribution box, a home-automation panel and a floor
// plan; an empty part leaves its file out), switched-by texts that lead in
// circles or to nothing included. The step ends, and shows exactly one box
// when it fails and none when it succeeds.
#include "FuzzCheck.h"
#include "FuzzProject.h"

#include "platform/TextFile.h"
#include "platform/UiServices.h"
#include "upgrade/to18/TranslateTo18.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace {

// Counts the boxes shown; answers nothing else.
class CountingUi : public platform::UiServices {
public:
    void ShowMessageBox(const std::wstring&, const std::wstring&, platform::MessageIcon) override { ++boxes; }
    platform::Answer AskYesNo(const std::wstring&, const std::wstring&, platform::MessageIcon,
                              const platform::YesNoLabels&) override {
        return platform::Answer::No;
    }
    std::unique_ptr<platform::ProgressDisplay> ShowProgress(const std::wstring&) override { return nullptr; }
    std::optional<std::wstring> ChooseFile(const platform::FileChoiceRequest&) override { return std::nullopt; }
    std::optional<std::wstring> ChooseFolder(const std::wstring&, const std::wstring&) override { return std::nullopt; }
    platform::DialogResult ShowDialog(platform::DialogForm&) override { return platform::DialogResult::Cancel; }
    int boxes = 0;
};

constexpr std::array<const char*, 5> kFiles{"Situatieschema_A.txt", "AccessoryTemp.txt", "Verdeelkast_K.txt",
                                            "SELV_S.txt", "Grondplan_G.txt"};

bool RunStep() {
    UpgradeStepContext context;
    context.projectName = kFuzzProject;
    context.folder = FuzzProjectFolder();
    context.language = L"EN";
    return TranslateTo18::RunUpgradeStep(context);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path& folder = FuzzProjectFolder();
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        std::filesystem::remove_all(entry.path(), ec);
    }
    std::string_view input(reinterpret_cast<const char*>(data), size);
    for (const char* file : kFiles) {
        if (input.empty()) {
            break;
        }
        const std::size_t cut = input.find("#page\r\n");
        const std::string_view part = input.substr(0, cut);
        if (!part.empty()) {
            QV_FUZZ_CHECK(platform::WriteFileBytes(folder / file, std::string(part)));
        }
        input.remove_prefix(cut == std::string_view::npos ? input.size() : cut + 7);
    }

    CountingUi ui;
    platform::SetUi(&ui);
    const bool upgraded = RunStep();
    QV_FUZZ_CHECK(ui.boxes == (upgraded ? 0 : 1));
    platform::SetUi(nullptr);
    return 0;
}
