#include "platform/PlatformChoice.h"

bool IsWaylandSession(const SessionEnvironment& environment) {
    return environment.sessionType == "wayland" || !environment.waylandDisplay.empty();
}

std::optional<std::string> PlatformToForce(const SessionEnvironment& environment) {
    if (!environment.qpaPlatform.empty()) return std::nullopt;
    if (!IsWaylandSession(environment)) return std::nullopt;
    // XWayland first; a session without it still gets a panel through Wayland itself.
    return "xcb;wayland";
}
