// The program's application object in a process of its own, as a logout meets
// it: SIGTERM while a changed project is open, with or without a dialog up,
// saves the project as closing the window saves it, and the program ends at
// once with exit status 0.
#include "app/gui/QuorvantelixApp.h"

#include "FrameTestSupport.h"
#include "app/gui/DrawingCanvas.h"
#include "app/gui/MainFrame.h"
#include "support/BuildPaths.h"
#include "support/TestHome.h"
#include "view/view/CQuorvantelixView.h"

#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/init.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

constexpr wchar_t kChangedLabel[] = L"Gewijzigd";

// The program as it starts, which once its window stands opens the project
// "Villa", gives the first socket outlet of its plans a new label without
// saving it, and then writes "ready" (or why not) to the file it was given;
// with a dialog asked for, it then shows one, as a question of the program
// stands when the signal comes.
class ProjectOpeningApp : public QuorvantelixApp {
public:
    ProjectOpeningApp(std::string readyFile, bool showDialog)
        : readyFile_(std::move(readyFile)), showDialog_(showDialog) {}

    bool OnInit() override {
        if (!QuorvantelixApp::OnInit()) {
            return false;
        }
        CallAfter([this] {
            // Written beside and renamed, so the test never reads half of it.
            std::ofstream(readyFile_ + ".part") << OpenAndChange();
            std::filesystem::rename(readyFile_ + ".part", readyFile_);
            if (showDialog_) {
                wxDialog question(GetTopWindow(), wxID_ANY, "Vraag");
                question.ShowModal();
            }
        });
        return true;
    }

private:
    std::string OpenAndChange() {
        auto* frame = dynamic_cast<MainFrame*>(GetTopWindow());
        if (!frame || !frame->Core().OpenProject(L"Villa")) {
            return "the project did not open";
        }
        for (SituatieSchemaData& plan : frame->Canvas()->View().SituatieSchemaPages) {
            if (!plan.Plugs().empty()) {
                plan.Plugs().front().SetLabel(kChangedLabel, true);
                return "ready";
            }
        }
        return "the project has no socket outlet";
    }

    std::string readyFile_;
    bool showDialog_;
};

int SignalCloseChild(const std::vector<std::string>& args) {
    if (args.empty()) {
        return 100;
    }
    static int argc = 1;
    static char name[] = "gui_tests";
    static char* argv[] = {name, nullptr};
    wxApp::SetInstance(new ProjectOpeningApp(args[0], args.size() > 1 && args[1] == "dialog"));
    return wxEntry(argc, argv);
}

[[maybe_unused]] const bool kRegistered = testing_support::RegisterChild("signal-close", SignalCloseChild);

// The child's exit status once it has ended within the time; nothing when it has not.
std::optional<int> WaitFor(pid_t pid, std::chrono::milliseconds limit) {
    const auto deadline = Clock::now() + limit;
    while (true) {
        int status = 0;
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid) {
            return status;
        }
        if (done < 0 || Clock::now() >= deadline) {
            return std::nullopt;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

TEST(QuorvantelixAppTest, SigtermWithAChangedProjectOpenSavesItAndEndsAtOnce) {
    if (!std::getenv("DISPLAY")) {
        GTEST_SKIP() << "no display";
    }
    // A logout sends one signal, whatever stands on the screen.
    for (const char* shown : {"", "dialog"}) {
        const std::string what = *shown ? std::string("with a dialog up") : std::string("with nothing else up");
        testing_support::TestHome home;
        gui_tests::AcceptTermsBefore();
        Config::ReleaseInstance();
        std::filesystem::copy(std::filesystem::path(QV_SOURCE_DIR) / "resources" / "demo", home.Projects() / "Villa",
                              std::filesystem::copy_options::recursive);
        testing_support::TempDir scratch;
        const std::filesystem::path ready = scratch.Path() / "ready";

        const pid_t child = testing_support::StartChild("signal-close", {ready.string(), shown});
        ASSERT_GT(child, 0) << what;
        struct Reaper {
            pid_t pid;
            ~Reaper() {
                if (pid > 0 && !WaitFor(pid, std::chrono::milliseconds(0))) {
                    kill(pid, SIGKILL);
                    waitpid(pid, nullptr, 0);
                }
            }
        } reaper{child};
        const auto readyBy = Clock::now() + std::chrono::seconds(40);
        while (!std::filesystem::exists(ready) && Clock::now() < readyBy) {
            ASSERT_FALSE(WaitFor(child, std::chrono::milliseconds(100)))
                << "the program ended before the project opened, " << what;
        }
        ASSERT_EQ(testing_support::ReadBytes(ready), "ready") << what;
        // The program comes to rest first, as it has when a logout finds it.
        std::this_thread::sleep_for(std::chrono::seconds(1));

        ASSERT_EQ(kill(child, SIGTERM), 0);
        const auto status = WaitFor(child, std::chrono::seconds(2));
        ASSERT_TRUE(status) << "the program was still running 2 s after SIGTERM, " << what;
        reaper.pid = -1;
        ASSERT_TRUE(WIFEXITED(*status)) << "ended by signal " << WTERMSIG(*status) << ", " << what;
        EXPECT_EQ(WEXITSTATUS(*status), 0) << what;

        // The close saved every page, the changed label with them.
        bool saved = false;
        for (const auto& entry : std::filesystem::directory_iterator(home.Projects() / "Villa")) {
            if (entry.path().filename().string().rfind("Situatieschema_", 0) == 0) {
                saved = saved || testing_support::ReadBytes(entry.path()).find("Gewijzigd") != std::string::npos;
            }
        }
        EXPECT_TRUE(saved) << "the changed label is not in the saved plans, " << what;
    }
}

} // namespace
