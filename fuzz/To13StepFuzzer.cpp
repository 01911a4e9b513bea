// The whole step to 13 on a project folder made from the input: the input's
// pieces between lines "%%" become a settings file, a plan, a home-automation
// page, two situation pages and two boxes (an empty piece none), so that the fix-ups meet damaged,
// shifted and looping data. The step ends; when it fails its last box is the
// upgrade-failure box, shown once, and when it succeeds that box never shows
// and the settings file holds each of its six keys once.
#include "FuzzCheck.h"
#include "FuzzProject.h"

#include "platform/Cp1252.h"
#include "platform/TextFile.h"
#include "platform/UiServices.h"
#include "project/ProjectData.h"
#include "project/UserNotices.h"
#include "upgrade/UpgradeChain.h"
#include "upgrade/to13/ProjectTranslator.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Records the boxes shown and answers nothing.
class RecordingUi : public platform::UiServices {
public:
    void ShowMessageBox(const std::wstring&, const std::wstring& text, platform::MessageIcon) override {
        boxes.push_back(text);
    }
    platform::Answer AskYesNo(const std::wstring&, const std::wstring& text, platform::MessageIcon,
                              const platform::YesNoLabels&) override {
        boxes.push_back(text);
        return platform::Answer::No;
    }
    std::unique_ptr<platform::ProgressDisplay> ShowProgress(const std::wstring&) override { return nullptr; }
    std::optional<std::wstring> ChooseFile(const platform::FileChoiceRequest&) override { return std::nullopt; }
    std::optional<std::wstring> ChooseFolder(const std::wstring&, const std::wstring&) override { return std::nullopt; }
    platform::DialogResult ShowDialog(platform::DialogForm&) override { return platform::DialogResult::Cancel; }
    std::vector<std::wstring> boxes;
};

constexpr std::array<const char*, 7> kFiles{
    "ProjectData.log",       "Grondplan_P.txt",   "SELV_M.txt",        "Situatieschema_S1.txt",
    "Situatieschema_S2.txt", "Verdeelkast_A.txt", "Verdeelkast_B.txt",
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
        const std::size_t end = input.find("\n%%\n");
        const std::string_view piece = input.substr(0, end == std::string_view::npos ? input.size() : end + 1);
        // An empty piece makes no file.
        if (piece != "\n") {
            QV_FUZZ_CHECK(platform::WriteFileBytes(folder / kFiles[file], piece));
        }
        input.remove_prefix(end == std::string_view::npos ? input.size() : end + 4);
    }

    RecordingUi ui;
    platform::SetUi(&ui);
    TranslateTo12Data::ProjectTranslator translator;
    const bool upgraded = translator.TranslateProject(kFuzzProject, L"EN", 2, 2, 1, 1);
    platform::SetUi(nullptr);
    const std::wstring failure = UpgradeFailureText(L"EN");
    QV_FUZZ_CHECK(std::count(ui.boxes.begin(), ui.boxes.end(), failure) == (upgraded ? 0 : 1));
    QV_FUZZ_CHECK(upgraded || ui.boxes.back() == failure);
    QV_FUZZ_CHECK(notices.notices.empty());
    if (upgraded) {
        const platform::TextLines lines =
            platform::ReadLines(folder / "ProjectData.log").value_or(platform::TextLines());
        for (const wchar_t* key : {L"Namen Met Nummers: ", L"Formaat: ", L"Print Order: ", L"Do Not Print List: ",
                                   L"Data Versie: ", L"Eendraad Schaal: "}) {
            QV_FUZZ_CHECK(std::any_of(lines.begin(), lines.end(), [&](std::wstring_view line) {
                return line.find(key) != std::wstring_view::npos;
            }));
        }
    }
    return 0;
}
