#pragma once
// Watches the X display for a process's top-level window being mapped, and asks a window to
// close as a window manager would (WM_DELETE_WINDOW).
#include <xcb/xcb.h>

#include <sys/types.h>
#include <chrono>
#include <optional>

class XWatch {
public:
    // Connects to $DISPLAY and listens for windows mapped on the root; aborts when it cannot.
    XWatch();
    ~XWatch();
    XWatch(const XWatch&) = delete;
    XWatch& operator=(const XWatch&) = delete;

    // The first top-level window of pid mapped from now on, and when; nothing within timeout.
    struct Mapped {
        xcb_window_t window = 0;
        std::chrono::steady_clock::time_point at;
    };
    std::optional<Mapped> WaitForWindowOf(pid_t pid, std::chrono::milliseconds timeout);
    void AskToClose(xcb_window_t window);

private:
    xcb_atom_t Atom(const char* name);
    std::optional<pid_t> PidOf(xcb_window_t window);

    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = 0;
};
