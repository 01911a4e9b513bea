// Starts the editor on a private virtual screen, checks from a screenshot that
// it shows the page in its drawing pane, and that it ends with exit code 0 when
// asked to terminate.
#include "common/UseConditionsDlg.h"
#include "settings/BuiltInFiles.h"
#include "settings/Config.h"
#include "support/BuildPaths.h"
#include "support/PrivateScreen.h"
#include "support/ScriptedUi.h"
#include "support/TestHome.h"
#include "view/view/PaneLayout.h"

#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kScreenWidth = 1600;
constexpr int kScreenHeight = 1000;

using testing_support::ChildProcess;

// An X server of its own, so the screenshot shows only the editor whatever else runs on the
// display of the test run, and the screen size is known: a private screen without a window manager.
class PrivateDisplay {
public:
    bool Start() { return screen_.Start(); }
    const std::string& Name() const { return screen_.Display(); }

    // On a busy machine the first client can still be turned away just after the server
    // reported its number: wait until a client (the screenshot tool) gets through.
    bool AcceptsClients() {
        for (int attempt = 0; attempt < 50; ++attempt) {
            ChildProcess probe;
            if (!probe.Start({"import", "-silent", "-window", "root", "-depth", "8", "null:"}, {"DISPLAY=" + Name()})) {
                return false;
            }
            const auto status = probe.WaitFor(std::chrono::seconds(10));
            if (status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
        return false;
    }

private:
    testing_support::PrivateScreen screen_{kScreenWidth, kScreenHeight, false};
};

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb; // 8 bits a channel

    std::uint32_t At(int x, int y) const {
        const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 3;
        return (std::uint32_t{rgb[i]} << 16) | (std::uint32_t{rgb[i + 1]} << 8) | rgb[i + 2];
    }
};

// Reads a binary PPM (P6) file, 8 or 16 bits a channel.
std::optional<Image> ReadPpm(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::size_t pos = 0;
    auto nextField = [&]() -> std::string {
        while (pos < bytes.size()) {
            if (bytes[pos] == '#') {
                while (pos < bytes.size() && bytes[pos] != '\n') {
                    ++pos;
                }
            } else if (std::isspace(static_cast<unsigned char>(bytes[pos]))) {
                ++pos;
            } else {
                break;
            }
        }
        const std::size_t start = pos;
        while (pos < bytes.size() && !std::isspace(static_cast<unsigned char>(bytes[pos]))) {
            ++pos;
        }
        return bytes.substr(start, pos - start);
    };
    if (nextField() != "P6") {
        return std::nullopt;
    }
    Image image;
    try {
        image.width = std::stoi(nextField());
        image.height = std::stoi(nextField());
        const int maxValue = std::stoi(nextField());
        ++pos; // the one whitespace byte before the pixels
        const std::size_t samples = static_cast<std::size_t>(image.width) * image.height * 3;
        const std::size_t sampleBytes = maxValue > 255 ? 2 : 1;
        if (image.width <= 0 || image.height <= 0 || bytes.size() < pos + samples * sampleBytes) {
            return std::nullopt;
        }
        image.rgb.resize(samples);
        for (std::size_t i = 0; i < samples; ++i) {
            image.rgb[i] = static_cast<std::uint8_t>(bytes[pos + i * sampleBytes]); // the high byte
        }
    } catch (const std::exception&) {
        return std::nullopt;
    }
    return image;
}

std::optional<Image> Screenshot(const std::string& display, const std::string& path) {
    ChildProcess import;
    if (!import.Start({"import", "-silent", "-window", "root", "-depth", "8", path}, {"DISPLAY=" + display})) {
        return std::nullopt;
    }
    const auto status = import.WaitFor(std::chrono::seconds(10));
    if (!status || !WIFEXITED(*status) || WEXITSTATUS(*status) != 0) {
        return std::nullopt;
    }
    return ReadPpm(path);
}

// True when the start page shows right of the attribute pane: its light-blue
// page, the view's surround colour too, carrying the dark-blue ink of its
// titles, tiles and lines.
bool ShowsStartPage(const Image& shot) {
    constexpr std::uint32_t kBackground = 0xBCDCFC;
    constexpr std::uint32_t kInk = 0x15428B;
    const int paneEnd = InitialAttributePaneWidth(shot.width);
    int background = 0;
    int ink = 0;
    for (int y = shot.height / 4; y < shot.height * 3 / 4; ++y) {
        for (int x = paneEnd + 3; x < shot.width; ++x) {
            background += shot.At(x, y) == kBackground ? 1 : 0;
            ink += shot.At(x, y) == kInk ? 1 : 0;
        }
    }
    const int area = (shot.width - paneEnd - 3) * (shot.height / 2);
    return background > area / 2 && ink > 1000;
}

// Makes the settings of an installer who has accepted the terms before, so the
// editor starts straight into its main window.
void AcceptTermsBefore() {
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
    Config::ReleaseInstance();
}

// True when some pixel of the middle of the screen is neither the surround of
// an empty screen nor black: a window is up.
bool ShowsAWindow(const Image& shot) {
    const std::uint32_t background = shot.At(0, 0);
    for (int y = shot.height / 4; y < shot.height * 3 / 4; y += 7) {
        for (int x = shot.width / 4; x < shot.width * 3 / 4; x += 7) {
            if (shot.At(x, y) != background) {
                return true;
            }
        }
    }
    return false;
}

TEST(ShellSmokeTest, ShowsThePageAndExitsWithZeroOnSigterm) {
    PrivateDisplay display;
    if (!display.Start()) {
        GTEST_SKIP() << "no X server (Xvfb) could be started";
    }
    ASSERT_TRUE(display.AcceptsClients()) << "the X server turns every client away";
    testing_support::TestHome home;
    AcceptTermsBefore();
    ASSERT_TRUE(std::filesystem::exists(home.ConfigDir() / "config.cfg"));
    testing_support::TempDir shots;
    const std::string shotPath = (shots.Path() / "shot.ppm").string();

    ChildProcess editor;
    ASSERT_TRUE(editor.Start({QV_APP_BINARY}, {"DISPLAY=" + display.Name()}));

    bool shown = false;
    const auto deadline = Clock::now() + std::chrono::seconds(40);
    while (!shown && Clock::now() < deadline) {
        ASSERT_FALSE(editor.WaitFor(std::chrono::milliseconds(0))) << "the editor ended before showing its window";
        if (const auto shot = Screenshot(display.Name(), shotPath)) {
            ASSERT_EQ(shot->width, kScreenWidth);
            shown = ShowsStartPage(*shot);
        }
        if (!shown) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
    }
    EXPECT_TRUE(shown) << "no start page right of the attribute pane";

    ASSERT_EQ(kill(editor.Pid(), SIGTERM), 0);
    const auto status = editor.WaitFor(std::chrono::seconds(10));
    ASSERT_TRUE(status) << "the editor did not end after SIGTERM";
    ASSERT_TRUE(WIFEXITED(*status)) << "ended by signal " << WTERMSIG(*status);
    EXPECT_EQ(WEXITSTATUS(*status), 0);
}

TEST(ShellSmokeTest, AFirstStartAsksForTheTermsAndEndingThereLeavesNoSettings) {
    PrivateDisplay display;
    if (!display.Start()) {
        GTEST_SKIP() << "no X server (Xvfb) could be started";
    }
    ASSERT_TRUE(display.AcceptsClients()) << "the X server turns every client away";
    testing_support::TestHome home;
    testing_support::TempDir shots;
    const std::string shotPath = (shots.Path() / "shot.ppm").string();

    ChildProcess editor;
    ASSERT_TRUE(editor.Start({QV_APP_BINARY}, {"DISPLAY=" + display.Name()}));
    bool shown = false;
    const auto deadline = Clock::now() + std::chrono::seconds(40);
    while (!shown && Clock::now() < deadline) {
        ASSERT_FALSE(editor.WaitFor(std::chrono::milliseconds(0))) << "the editor ended before asking";
        if (const auto shot = Screenshot(display.Name(), shotPath)) {
            shown = ShowsAWindow(*shot) && !ShowsStartPage(*shot);
        }
        if (!shown) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
    }
    EXPECT_TRUE(shown) << "no terms-of-use window before the main window";
    EXPECT_TRUE(std::filesystem::exists(home.ConfigDir() / "LicenseNL.txt")) << "the terms are installed";

    ASSERT_EQ(kill(editor.Pid(), SIGTERM), 0);
    const auto status = editor.WaitFor(std::chrono::seconds(10));
    ASSERT_TRUE(status) << "the editor did not end after SIGTERM";
    ASSERT_TRUE(WIFEXITED(*status)) << "ended by signal " << WTERMSIG(*status);
    EXPECT_EQ(WEXITSTATUS(*status), 0);
    EXPECT_FALSE(std::filesystem::exists(home.ConfigDir() / "config.cfg")) << "declining leaves no settings";
}

} // namespace
