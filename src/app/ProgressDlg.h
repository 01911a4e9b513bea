#pragma once

// The progress window of the main window (dialog 838, "Laden"): one bar that
// the project load advances once per page file. The main frame makes it once
// and keeps it hidden between loads; while it is shown the other windows take
// no input. Its window is the progress display of the user-interface
// services, which can be dragged by any point and lets the screen repaint at
// every advance.

#include "platform/UiServices.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class ProgressDlg {
public:
    // The bar's range is a 16-bit value.
    static constexpr std::int32_t kMaximumRange = 65535;

    // Makes the window, hidden; nullptr when it could not be made.
    static std::unique_ptr<ProgressDlg> Create();
    ~ProgressDlg();
    ProgressDlg(const ProgressDlg&) = delete;
    ProgressDlg& operator=(const ProgressDlg&) = delete;

    // Position 0 first sets the range 0..maximum (at most 65535); then the
    // position is set.
    void SetProgress(std::int32_t position, std::int32_t maximum);
    // Shows or hides the window; either way the caption follows the
    // user-interface language and the open project's name.
    void Show(bool shown);
    // Makes the window ahead of the first load, hidden, once the main window
    // stands, so that the load's showing does not wait for it.
    void Prepare();

    // The caption for a language and project name: "NL" name + " Aan Het
    // Laden", "FR" name + " De Chargement", "EN" "Loading " + name; nothing
    // (the caption stays) for any other code.
    static std::optional<std::wstring> CaptionFor(const std::wstring& language, const std::wstring& projectName);

    std::int32_t GetRange() const { return range_; }
    std::int32_t GetPosition() const { return position_; }
    bool IsShown() const { return shown_; }

private:
    explicit ProgressDlg(std::unique_ptr<platform::ProgressDisplay> display);

    std::unique_ptr<platform::ProgressDisplay> display_;
    std::int32_t range_ = 100;
    std::int32_t position_ = 0;
    bool shown_ = false;
};
