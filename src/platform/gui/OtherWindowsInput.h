#pragma once

// While a job's window lets the screen catch up, the input the window system
// hands over for any window but the job's own is dropped as it is read: a
// click or a key meant for the main window during a load is lost, not carried
// out after it. Only the events read while a holder stands are sifted, and a
// modal window that holds the toolkit's grab (a message box or dialog opened
// during the job) takes its input as it always does, the grab dropping the
// rest. The pointer's entering and leaving a window are not sifted, so that
// nothing stays lit or unlit after the job; nor is the window manager's close
// of a window, which the progress window drops itself.
//
// The toolkit's modal grab drops the same input, but its taking and letting
// go ask the display server where the pointer is for each widget under it, a
// round trip each, at every showing and hiding of the window. Where the
// display is not an X display the events cannot be sifted so, and the window
// takes that grab instead (`CanDropOtherWindowsInput`).

typedef struct _GtkWidget GtkWidget;
typedef struct _GdkWindow GdkWindow;

namespace platform::gui {

// Whether this display's events can be sifted: an X display whose input
// extension is known.
bool CanDropOtherWindowsInput();

// Handles the window system's events that have come and wait, the input of
// every window but `kept` dropped, and nothing else the event loop would run:
// no timer, no posted call and not the screen's next frame, whose drawing a
// window about to go has no use for (and which would hold the next frame of
// the windows it uncovers back by a frame's time).
void HandleWaitingEventsDroppingOtherInput(GtkWidget* kept);

class OtherWindowsInputDropped {
public:
    // `kept`: a shown top-level window, whose own input passes.
    explicit OtherWindowsInputDropped(GtkWidget* kept);
    ~OtherWindowsInputDropped();
    OtherWindowsInputDropped(const OtherWindowsInputDropped&) = delete;
    OtherWindowsInputDropped& operator=(const OtherWindowsInputDropped&) = delete;

    GdkWindow* Kept() const { return kept_; }

private:
    GdkWindow* kept_;
};

} // namespace platform::gui
