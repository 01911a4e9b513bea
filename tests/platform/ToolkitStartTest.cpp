#include "platform/ToolkitStart.h"

#include "platform/Process.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// The child: what the toolkit finds after the start was prepared under the
// desktop's GDK_GL ("-" for none), and what a program started then finds;
// 0 when both are the ones expected.
int PreparedStartChild(const std::vector<std::string>& args) {
    if (args.size() != 3) {
        return 100;
    }
    if (args[0] == "-") {
        unsetenv("GDK_GL");
    } else {
        setenv("GDK_GL", args[0].c_str(), 1);
    }
    platform::PrepareToolkitStart();
    const char* toolkit = std::getenv("GDK_GL");
    if (!toolkit || args[1] != toolkit) {
        return 1;
    }
    platform::ProcessOptions capture;
    capture.captureStdout = true;
    const platform::ProcessResult started = platform::RunProcess("printenv", {"GDK_GL"}, capture);
    const std::string seen = started.Succeeded() ? started.output : "-\n";
    return seen == args[2] + "\n" ? 0 : 2;
}

[[maybe_unused]] const bool kRegistered = testing_support::RegisterChild("prepared-start", PreparedStartChild);

// The toolkit is told to leave OpenGL out unless the desktop said otherwise;
// a program the editor starts finds the desktop's own setting, or none.
TEST(ToolkitStartTest, TheToolkitLeavesOutOpenGlAndAStartedProgramFindsTheDesktopsSetting) {
    struct Case {
        const char* desktop;
        const char* toolkit;
        const char* started;
    } cases[] = {{"-", "disable", "-"}, {"always", "always", "always"}, {"disable", "disable", "disable"}};
    for (const Case& c : cases) {
        EXPECT_EQ(testing_support::RunChild("prepared-start", {c.desktop, c.toolkit, c.started}), 0)
            << "desktop GDK_GL " << c.desktop;
    }
}

} // namespace
