/*
 * Holds the process-wide pointer to the services that core code reaches through Ui(), and the
 * count of paints now running. With nothing installed, calls land on a fallback object that shows
 * nothing and gives the declining answer. The pointer and the count have no lock.
 */
#include "platform/UiServices.h"

namespace platform {
namespace {

class NoProgress : public ProgressDisplay {
public:
    void SetCaption(const std::wstring&) override {}
    void SetProgress(std::int32_t, std::int32_t) override {}
    void SetVisible(bool) override {}
};

class SilentUi : public UiServices {
public:
    void ShowMessageBox(const std::wstring&, const std::wstring&, MessageIcon) override {}
    Answer AskYesNo(const std::wstring&, const std::wstring&, MessageIcon, const YesNoLabels&) override {
        return Answer::No;
    }
    std::unique_ptr<ProgressDisplay> ShowProgress(const std::wstring&) override {
        return std::make_unique<NoProgress>();
    }
    std::optional<std::wstring> ChooseFile(const FileChoiceRequest&) override { return std::nullopt; }
    std::optional<std::wstring> ChooseFolder(const std::wstring&, const std::wstring&) override { return std::nullopt; }
    DialogResult ShowDialog(DialogForm&) override { return DialogResult::Cancel; }
};

SilentUi& Silent() {
    static SilentUi silent;
    return silent;
}

// Borrowed, not owned: an installed object must outlive its use here, or be taken out first with
// SetUi(nullptr).
UiServices*& Current() {
    static UiServices* current = nullptr;
    return current;
}

// Paints run on the user-interface thread only; a nested event loop inside
// one may run another.
int paintDepth = 0;

} // namespace

UiServices& Ui() {
    return Current() ? *Current() : Silent();
}

void SetUi(UiServices* services) {
    Current() = services;
}

// A count rather than a flag, so the end of a nested paint (2 back to 1) still leaves the outer
// one marked as running.
PaintScope::PaintScope() {
    ++paintDepth;
}

PaintScope::~PaintScope() {
    --paintDepth;
}

bool IsPainting() {
    return paintDepth > 0;
}

} // namespace platform
