/*
 * Drives a hidden-until-needed progress display, keeping its own copy of range, position and
 * visibility for the getters. A load starts with position 0, which fixes the range for the calls
 * that follow.
 */
#include "app/ProgressDlg.h"

#include "app/CQuorvantelixApp.h"
#include "settings/Config.h"

#include <algorithm>

std::unique_ptr<ProgressDlg> ProgressDlg::Create() {
    auto display = platform::Ui().ShowProgress(L"Laden");
    if (!display) {
        return nullptr;
    }
    display->SetVisible(false);
    return std::unique_ptr<ProgressDlg>(new ProgressDlg(std::move(display)));
}

ProgressDlg::ProgressDlg(std::unique_ptr<platform::ProgressDisplay> display) : display_(std::move(display)) {}

ProgressDlg::~ProgressDlg() = default;

void ProgressDlg::SetProgress(std::int32_t position, std::int32_t maximum) {
    // Later calls ignore their maximum: after (0, 40), a call (3, 99) still shows 3 of 40.
    if (position == 0) {
        range_ = std::clamp(maximum, 0, kMaximumRange);
    }
    // Keeps the position within the range, so 50 of 40 shows as 40.
    position_ = std::clamp(position, 0, range_);
    display_->SetProgress(position_, range_);
}

void ProgressDlg::Prepare() {
    display_->Prepare();
}

void ProgressDlg::Show(bool shown) {
    shown_ = shown;
    display_->SetVisible(shown);
    if (const auto caption = CaptionFor(Config::Instance()->GetLanguage(), CQuorvantelixApp::GetCurrentProjectName())) {
        display_->SetCaption(*caption);
    }
}

std::optional<std::wstring> ProgressDlg::CaptionFor(const std::wstring& language, const std::wstring& projectName) {
    if (language == L"NL") {
        return projectName + L" Aan Het Laden";
    }
    if (language == L"FR") {
        return projectName + L" De Chargement";
    }
    // The project name comes last here, unlike in the other two languages.
    if (language == L"EN") {
        return L"Loading " + projectName;
    }
    return std::nullopt;
}
