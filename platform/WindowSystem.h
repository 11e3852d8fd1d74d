#pragma once
// Top-level windows found by caption at every call, and synchronous message delivery to them.
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/KeyRepeat.h"

struct ScreenRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const ScreenRect&) const = default;
};

// A window that takes messages: the main window implements it.
class MessageTarget {
public:
    virtual ~MessageTarget() = default;
    virtual intptr_t HandleMessage(uint32_t message, uintptr_t wParam, intptr_t lParam) = 0;
};

class WindowSystem {
public:
    virtual ~WindowSystem() = default;
    // Delivers the message to the top-level window with this caption on the UI thread and
    // returns its result; from another thread it blocks until the message has been handled.
    // No such window, or delivery cancelled by Shutdown(): nothing happens, result 0.
    virtual intptr_t Send(std::string_view caption, uint32_t message, uintptr_t wParam,
                          intptr_t lParam) = 0;
    // Screen rectangle of the top-level window with this caption, if there is one.
    virtual std::optional<ScreenRect> WindowRect(std::string_view caption) = 0;
    // From now on Send never blocks: pending and later deliveries from other threads return 0
    // at once, so reader threads can be joined while the UI thread stops processing events.
    virtual void Shutdown() = 0;
    // How a key held down repeats in this session.
    virtual KeyRepeat HeldKeyRepeat() const = 0;
};
