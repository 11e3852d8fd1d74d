/*
 * Watches an X display for the first window a given process maps, and can ask that window to
 * close. The constructor subscribes to the root window's children, WaitForWindowOf matches map
 * events to a process id, and AskToClose sends the window manager's close message. Create the
 * watch before launching the process, since windows mapped earlier send no event.
 */
#include "launch/XWatch.h"

#include <poll.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "launch: %s\n", what);
    std::exit(2);
}
}  // namespace

XWatch::XWatch() {
    int screenNumber = 0;
    connection_ = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection_)) Fail("cannot connect to the X display");
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection_));
    // xcb_connect reports the display's default screen by number, so the iterator is stepped to
    // it.
    for (int i = 0; i < screenNumber; ++i) xcb_screen_next(&screens);
    root_ = screens.data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_void_cookie_t cookie =
        xcb_change_window_attributes_checked(connection_, root_, XCB_CW_EVENT_MASK, &mask);
    // Checking waits for the server's answer, so the subscription is in force once the constructor
    // returns.
    if (xcb_generic_error_t* error = xcb_request_check(connection_, cookie)) {
        std::free(error);
        Fail("cannot watch the root window");
    }
}

XWatch::~XWatch() { xcb_disconnect(connection_); }

// The 0 passed to xcb_intern_atom makes the server create the atom if it does not exist yet. Each
// call costs a round trip.
xcb_atom_t XWatch::Atom(const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection_,
        xcb_intern_atom(connection_, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    if (!reply) Fail("cannot intern an atom");
    const xcb_atom_t atom = reply->atom;
    std::free(reply);
    return atom;
}

std::optional<pid_t> XWatch::PidOf(xcb_window_t window) {
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection_,
        xcb_get_property(connection_, 0, window, Atom("_NET_WM_PID"), XCB_ATOM_CARDINAL, 0, 1),
        nullptr);
    std::optional<pid_t> pid;
    // One 32-bit item is asked for, so a value of any other length means the property is absent or
    // unusable and the result stays empty.
    if (reply && xcb_get_property_value_length(reply) == 4)
        pid = static_cast<pid_t>(*static_cast<uint32_t*>(xcb_get_property_value(reply)));
    std::free(reply);
    return pid;
}

std::optional<XWatch::Mapped> XWatch::WaitForWindowOf(pid_t pid,
                                                      std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        // The queue is emptied before poll, because waiting for a reply in PidOf can pull events
        // off the socket into xcb's queue, where poll would not see them.
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
            // Taken before PidOf, so its round trips do not count towards the start-up time.
            const auto at = std::chrono::steady_clock::now();
            // The top bit only marks events sent by another client; masking it leaves the event
            // type.
            const bool mapped = (event->response_type & 0x7F) == XCB_MAP_NOTIFY;
            const xcb_window_t window =
                mapped ? reinterpret_cast<xcb_map_notify_event_t*>(event)->window : 0;
            std::free(event);
            if (mapped && PidOf(window) == pid) return Mapped{window, at};
        }
        if (xcb_connection_has_error(connection_)) Fail("the X connection broke");
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return std::nullopt;
        pollfd readable{xcb_get_file_descriptor(connection_), POLLIN, 0};
        // The result is not needed: after a timeout or an interruption the loop looks at the queue
        // and the deadline again.
        poll(&readable, 1, static_cast<int>(left.count()));
    }
}

void XWatch::AskToClose(xcb_window_t window) {
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = Atom("WM_PROTOCOLS");
    // The protocol name goes in the first data word and a time stamp in the second; the program
    // then closes the window itself.
    message.data.data32[0] = Atom("WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(connection_, 0, window, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&message));
    // xcb buffers requests, so without the flush the message could stay unsent.
    xcb_flush(connection_);
}
