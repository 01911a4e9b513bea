/*
 * Times a program from its launch to the first drawing in its large window, by listening to the X
 * server rather than to the program. Map and damage events of the root window are requested before
 * the spawn, so early ones are not missed. The map event of a wide enough window sets the frame,
 * and the first later damage that overlaps it gives the result.
 */
#include "support/FirstPaint.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace first_paint {

namespace {

using Clock = std::chrono::steady_clock;

// The kernel gives VmRSS in kB, so 51200 becomes 52,428,800 bytes; 0 when the process has no such
// line.
double ResidentBytes(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            double kilobytes = 0;
            status >> kilobytes;
            return kilobytes * 1024.0;
        }
        status.ignore(4096, '\n');
    }
    return 0;
}

// Rectangles that only share an edge do not overlap: x 0 with width 10 misses x 10.
bool Overlap(const XRectangle& a, const XRectangle& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

} // namespace

std::optional<Start> StartUntilFirstPaint(const std::string& program) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        return std::nullopt;
    }
    int damageEvent = 0;
    int damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
        XCloseDisplay(display);
        return std::nullopt;
    }
    const ::Window root = DefaultRootWindow(display);
    const int screenWidth = DisplayWidth(display, DefaultScreen(display));
    // The top-level windows mapped, and the drawing into any window (the
    // root's damage takes in every window under it that is drawn directly).
    XSelectInput(display, root, SubstructureNotifyMask);
    const Damage damage = XDamageCreate(display, root, XDamageReportRawRectangles);
    XSync(display, False);
    // Events of what was on the screen before are dropped here, ahead of the clock's start.
    while (XPending(display) > 0) {
        XEvent event;
        XNextEvent(display, &event);
    }

    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
    pid_t pid = 0;
    const Clock::time_point start = Clock::now();
    std::optional<Start> result;
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ) == 0) {
        std::optional<XRectangle> frame;
        const Clock::time_point deadline = start + std::chrono::seconds(60);
        while (!result && Clock::now() < deadline) {
            // XNextEvent blocks on an empty queue, which would keep the deadline from being
            // checked.
            if (XPending(display) == 0) {
                usleep(100);
                continue;
            }
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && event.xmap.event == root) {
                XWindowAttributes attributes;
                // At least half the screen's width counts: 960 of 1920 does, 959 does not.
                if (XGetWindowAttributes(display, event.xmap.window, &attributes) &&
                    attributes.width * 2 >= screenWidth) {
                    frame = XRectangle{static_cast<short>(attributes.x), static_cast<short>(attributes.y),
                                       static_cast<unsigned short>(attributes.width),
                                       static_cast<unsigned short>(attributes.height)};
                }
            } else if (event.type == damageEvent + XDamageNotify && frame &&
                       Overlap(reinterpret_cast<XDamageNotifyEvent&>(event).area, *frame)) {
                result = Start{std::chrono::duration<double>(Clock::now() - start).count(), ResidentBytes(pid)};
            }
        }
        // Runs after a timeout too, and the wait reaps the child so that no zombie stays.
        kill(pid, SIGTERM);
        int status = 0;
        waitpid(pid, &status, 0);
    }
    XDamageDestroy(display, damage);
    XCloseDisplay(display);
    return result;
}

} // namespace first_paint
