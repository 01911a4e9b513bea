#pragma once

// What the main window's GUI tests share: the toolkit started once in the test
// process, settings of an installer who accepted the terms before, a pause
// that lets the toolkit draw, a window's pixels as the screen shows them, and
// a capture of what the process writes on its standard error (where GTK, GLib
// and pixman report their faults).

#include "common/UseConditionsDlg.h"
#include "platform/Bitmap.h"
#include "settings/BuiltInFiles.h"
#include "settings/Config.h"
#include "support/ScriptedUi.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/utils.h>
#include <wx/window.h>

#include <cstdio>
#include <string>
#include <unistd.h>
#include <vector>

namespace gui_tests {

// Whether the window shows whole within every parent up to the dialog: not
// cut by the dialog's edge nor scrolled out of a body that scrolls.
inline bool ShownWhole(const wxWindow& window, const wxWindow& dialog) {
    const wxRect rect = window.GetScreenRect();
    for (const wxWindow* parent = window.GetParent(); parent; parent = parent->GetParent()) {
        const wxRect shown(parent->ClientToScreen(wxPoint(0, 0)), parent->GetClientSize());
        if (!shown.Contains(rect)) {
            return false;
        }
        if (parent == &dialog) {
            return true;
        }
    }
    return false;
}

inline bool EnsureToolkit() {
    if (wxTheApp != nullptr) {
        return true;
    }
    static int argc = 1;
    static char name[] = "gui_tests";
    static char* argv[] = {name, nullptr};
    wxApp::SetInstance(new wxApp());
    return wxEntryStart(argc, argv) && wxTheApp->CallOnInit();
}

inline void AcceptTermsBefore() {
    testing_support::ScriptedUi ui;
    ui.dialogs[UseConditionsDlg::kFormName] = [](platform::DialogForm& form) {
        auto& terms = static_cast<UseConditionsDlg&>(form);
        terms.OnInitDialog();
        terms.OnAcceptCheck(true);
        terms.OnOk();
        return platform::DialogResult::Ok;
    };
    ASSERT_TRUE(InstallMissingConfigFiles());
    ASSERT_EQ(Config::Instance()->LoadAtStartup(), Config::StartupOutcome::FirstStart);
}

// Lets the toolkit draw what changed.
inline void Settle(int rounds = 5) {
    for (int i = 0; i < rounds; ++i) {
        wxYield();
        wxMilliSleep(30);
    }
}

// A window's pixels as the screen shows them, one for each pixel of a screen
// the toolkit scales by the scale given.
inline platform::Bitmap CaptureDevicePixels(wxWindow* window, std::int32_t scale) {
    const wxSize logical = window->GetClientSize();
    wxBitmap bitmap;
    bitmap.CreateWithDIPSize(logical, scale, 24);
    {
        wxClientDC source(window);
        wxMemoryDC target(bitmap);
        target.Blit(0, 0, logical.GetWidth(), logical.GetHeight(), &source, 0, 0);
    }
    const wxImage image = bitmap.ConvertToImage();
    const unsigned char* data = image.GetData();
    return platform::Bitmap::FromRgb(image.GetWidth(), image.GetHeight(),
                                     std::vector<std::uint8_t>(data, data + image.GetWidth() * image.GetHeight() * 3));
}

// While it lives, the process's standard error goes to a file of its own;
// Finish gives back what was written and restores the stream.
class StderrCapture {
public:
    StderrCapture() {
        std::fflush(stderr);
        saved_ = dup(STDERR_FILENO);
        file_ = std::tmpfile();
        if (saved_ >= 0 && file_) {
            dup2(fileno(file_), STDERR_FILENO);
        }
    }
    ~StderrCapture() { Finish(); }
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;

    std::string Finish() {
        if (!file_) {
            return text_;
        }
        std::fflush(stderr);
        if (saved_ >= 0) {
            dup2(saved_, STDERR_FILENO);
            close(saved_);
            saved_ = -1;
        }
        std::rewind(file_);
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file_)) > 0;) {
            text_.append(buffer, n);
        }
        std::fclose(file_);
        file_ = nullptr;
        return text_;
    }

private:
    int saved_ = -1;
    std::FILE* file_ = nullptr;
    std::string text_;
};

// The lines of a capture that report a fault of the toolkit's drawing: GLib's
// criticals of any domain, GTK's size-allocation warnings and pixman's
// rejected rectangles. Messages about the machine (a missing locale, say) are
// no fault of the program and are left out.
inline std::string ToolkitFaults(const std::string& captured) {
    std::string faults;
    std::size_t start = 0;
    while (start < captured.size()) {
        std::size_t end = captured.find('\n', start);
        if (end == std::string::npos) {
            end = captured.size();
        }
        const std::string line = captured.substr(start, end - start);
        const bool gtkSizeWarning =
            line.find("-WARNING **") != std::string::npos &&
            (line.find("llocat") != std::string::npos || line.find("size") != std::string::npos ||
             line.find("Negative") != std::string::npos);
        if (line.find("-CRITICAL **") != std::string::npos || gtkSizeWarning ||
            line.find("pixman") != std::string::npos || line.find("*** BUG ***") != std::string::npos) {
            faults += line + "\n";
        }
        start = end + 1;
    }
    return faults;
}

} // namespace gui_tests
