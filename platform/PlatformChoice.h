#pragma once
// Which Qt platform plugin the panel forces before its application object exists.
//
// The panel places its windows itself, keeps them above others and fades their opacity; a
// Wayland compositor lets a program do none of that, so in a Wayland session the panel goes
// through XWayland unless the user has chosen a platform.
#include <optional>
#include <string>
#include <string_view>

// The environment values the choice depends on; an empty value counts as unset, as it does
// for Qt.
struct SessionEnvironment {
    std::string_view qpaPlatform;     // QT_QPA_PLATFORM: the user's own choice
    std::string_view sessionType;     // XDG_SESSION_TYPE: "wayland", "x11", "tty", ...
    std::string_view waylandDisplay;  // WAYLAND_DISPLAY: set inside a Wayland session
};

// XDG_SESSION_TYPE says "wayland" or WAYLAND_DISPLAY is set.
bool IsWaylandSession(const SessionEnvironment& environment);

// The value to give QT_QPA_PLATFORM, or nothing to leave Qt's own choice alone.
std::optional<std::string> PlatformToForce(const SessionEnvironment& environment);
