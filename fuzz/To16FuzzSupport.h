#pragma once

// What the fuzz targets of the data step to version 16 share: a user
// interface that records the boxes shown, the page files of the fuzz
// project, and the check that a written page file has the frame the step
// writes (its titles in order, one line per element, ended by ";").

#include "FuzzCheck.h"
#include "FuzzProject.h"

#include "platform/TextFile.h"
#include "platform/UiServices.h"

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace to16_fuzz {

// Records the boxes; answers every question No and cancels every choice.
class RecordingUi : public platform::UiServices {
public:
    RecordingUi() { platform::SetUi(this); }
    ~RecordingUi() override { platform::SetUi(nullptr); }
    void ShowMessageBox(const std::wstring& caption, const std::wstring& text, platform::MessageIcon) override {
        shown.push_back(caption + L"|" + text);
    }
    platform::Answer AskYesNo(const std::wstring&, const std::wstring&, platform::MessageIcon,
                              const platform::YesNoLabels&) override {
        return platform::Answer::No;
    }
    std::unique_ptr<platform::ProgressDisplay> ShowProgress(const std::wstring&) override { return nullptr; }
    std::optional<std::wstring> ChooseFile(const platform::FileChoiceRequest&) override { return std::nullopt; }
    std::optional<std::wstring> ChooseFolder(const std::wstring&, const std::wstring&) override { return std::nullopt; }
    platform::DialogResult ShowDialog(platform::DialogForm&) override { return platform::DialogResult::Cancel; }

    std::vector<std::wstring> shown;
};

inline std::string Bytes(const std::filesystem::path& path) {
    return platform::ReadFileBytes(path).value_or(std::string("\x01missing"));
}

// Empties the fuzz project's folder for the next input.
inline void ClearProject() {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(FuzzProjectFolder(), ec)) {
        std::filesystem::remove_all(entry.path(), ec);
    }
}

// The lines of a written file, without their CRLF; the file ends with one.
inline std::vector<std::string> LinesOf(const std::string& bytes) {
    QV_FUZZ_CHECK(bytes.size() >= 2 && bytes.compare(bytes.size() - 2, 2, "\r\n") == 0);
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2) {
        lines.push_back(bytes.substr(start, end - start));
    }
    return lines;
}

// Checks a section from a line on: title, underline, as many element lines
// as elements (each ending in ";"; one empty line for none), two empty
// lines. Answers the line after it.
inline std::size_t CheckSection(const std::vector<std::string>& lines, std::size_t at, std::string_view title,
                                std::size_t elements) {
    QV_FUZZ_CHECK(at + 4 + (elements == 0 ? 1 : elements) <= lines.size());
    QV_FUZZ_CHECK(lines[at] == title && lines[at + 1] == std::string(title.size(), '='));
    at += 2;
    if (elements == 0) {
        QV_FUZZ_CHECK(lines[at++].empty());
    }
    for (std::size_t i = 0; i < elements; ++i, ++at) {
        QV_FUZZ_CHECK(!lines[at].empty() && lines[at].back() == ';');
    }
    QV_FUZZ_CHECK(lines[at].empty() && lines[at + 1].empty());
    return at + 2;
}

} // namespace to16_fuzz
