#include "platform/PlatformChoice.h"

std::optional<std::string> PlatformToForce(const SessionEnvironment& environment) {
    if (!environment.qpaPlatform.empty()) return std::nullopt;
    const bool wayland =
        environment.sessionType == "wayland" || !environment.waylandDisplay.empty();
    if (!wayland) return std::nullopt;
    // XWayland first; a session without it still gets a panel through Wayland itself.
    return "xcb;wayland";
}
