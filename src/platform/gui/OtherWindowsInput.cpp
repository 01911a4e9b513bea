#include "platform/gui/OtherWindowsInput.h"

#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <X11/Xlib.h>
#include <X11/extensions/XI2.h>

namespace platform::gui {
namespace {

// The input extension's number on this display, asked once; 0 where there
// is none to ask.
int InputExtension() {
    static const int opcode = [] {
        GdkDisplay* display = gdk_display_get_default();
        int major = 0;
        int event = 0;
        int error = 0;
        if (!display || !GDK_IS_X11_DISPLAY(display) ||
            !XQueryExtension(GDK_DISPLAY_XDISPLAY(display), "XInputExtension", &major, &event, &error)) {
            return 0;
        }
        return major;
    }();
    return opcode;
}

// Keys, buttons, the pointer's moves (the wheel among them) and touches, as
// the core protocol or the input extension reports them; the pointer's
// entering and leaving a window pass, so that nothing stays lit after the job.
bool IsInput(const XEvent& event) {
    switch (event.type) {
    case KeyPress:
    case KeyRelease:
    case ButtonPress:
    case ButtonRelease:
    case MotionNotify:
        return true;
    case GenericEvent:
        if (event.xcookie.extension != InputExtension()) {
            return false;
        }
        switch (event.xcookie.evtype) {
        case XI_KeyPress:
        case XI_KeyRelease:
        case XI_ButtonPress:
        case XI_ButtonRelease:
        case XI_Motion:
        case XI_TouchBegin:
        case XI_TouchUpdate:
        case XI_TouchEnd:
            return true;
        default:
            return false;
        }
    default:
        return false;
    }
}

// The toolkit names the window an event is for before any filter runs; input
// for no window it knows is dropped too.
GdkFilterReturn DropOtherWindowsInput(GdkXEvent* native, GdkEvent* event, gpointer data) {
    if (!IsInput(*static_cast<const XEvent*>(native))) {
        return GDK_FILTER_CONTINUE;
    }
    const auto* holder = static_cast<const OtherWindowsInputDropped*>(data);
    // A modal window opened meanwhile (a message box a timer shows) takes its
    // own input as the toolkit hands it on; the toolkit's grab drops the rest.
    if (GtkWidget* grab = gtk_grab_get_current()) {
        GtkWidget* top = gtk_widget_get_toplevel(grab);
        if (GTK_IS_WINDOW(top) && gtk_window_get_modal(GTK_WINDOW(top)) &&
            gtk_widget_get_window(top) != holder->Kept()) {
            return GDK_FILTER_CONTINUE;
        }
    }
    GdkWindow* window = event ? event->any.window : nullptr;
    if (window && gdk_window_get_toplevel(window) == holder->Kept()) {
        return GDK_FILTER_CONTINUE;
    }
    return GDK_FILTER_REMOVE;
}

} // namespace

bool CanDropOtherWindowsInput() {
    return InputExtension() != 0;
}

void HandleWaitingEventsDroppingOtherInput(GtkWidget* kept) {
    GdkDisplay* display = gdk_display_get_default();
    if (!display) {
        return;
    }
    const OtherWindowsInputDropped sifted(kept);
    // Read from the display and sifted as they are queued; what is left is
    // handled as the event loop would hand it on.
    while (GdkEvent* event = gdk_display_get_event(display)) {
        gtk_main_do_event(event);
        gdk_event_free(event);
    }
}

OtherWindowsInputDropped::OtherWindowsInputDropped(GtkWidget* kept)
    : kept_(kept && CanDropOtherWindowsInput() ? gtk_widget_get_window(kept) : nullptr) {
    if (kept_) {
        gdk_window_add_filter(nullptr, &DropOtherWindowsInput, this);
    }
}

OtherWindowsInputDropped::~OtherWindowsInputDropped() {
    if (kept_) {
        gdk_window_remove_filter(nullptr, &DropOtherWindowsInput, this);
    }
}

} // namespace platform::gui
