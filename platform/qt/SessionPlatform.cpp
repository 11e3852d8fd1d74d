/*
 * Settles two session questions from environment variables, one on each side of the creation of
 * QApplication. Before it, QT_QPA_PLATFORM is set when PlatformToForce() names a platform. After
 * it, the answer about auto-repeat and the session type together give the KeyRepeat that callers
 * use.
 */
#include "platform/qt/SessionPlatform.h"

#include <QByteArray>
#include <QtGlobal>

#include "platform/PlatformChoice.h"
#include "platform/qt/DetectableAutoRepeat.h"
#include "platform/qt/QtLog.h"

namespace {

// The view owns nothing, so callers keep each QByteArray in a named local for as long as the view
// is used.
std::string_view View(const QByteArray& bytes) {
    return {bytes.constData(), static_cast<size_t>(bytes.size())};
}

const char* AnswerText(AutoRepeatAnswer answer) {
    switch (answer) {
        case AutoRepeatAnswer::NotX11: return "not asked (no X11 display)";
        case AutoRepeatAnswer::Granted: return "granted";
        case AutoRepeatAnswer::Refused: return "refused";
    }
    // Reached only by a value outside the enumerators; the switch has no default.
    return "?";
}

}  // namespace

void ForcePlatformForSession() {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    const QByteArray sessionType = qgetenv("XDG_SESSION_TYPE");
    const QByteArray waylandDisplay = qgetenv("WAYLAND_DISPLAY");
    const std::optional<std::string> forced =
        PlatformToForce({View(platform), View(sessionType), View(waylandDisplay)});
    // No value means the environment stays exactly as it was found.
    if (!forced) return;
    // Without the variable Qt picks Wayland itself: the panel still runs, with the limits.
    if (!qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(*forced))) {
        qWarning("dravent: cannot set QT_QPA_PLATFORM=%s for this Wayland session",
                 forced->c_str());
    }
}

KeyRepeat HeldKeyRepeatOfSession() {
    const AutoRepeatAnswer answer = RequestDetectableAutoRepeat();
    const QByteArray sessionType = qgetenv("XDG_SESSION_TYPE");
    const QByteArray waylandDisplay = qgetenv("WAYLAND_DISPLAY");
    const bool wayland = IsWaylandSession({{}, View(sessionType), View(waylandDisplay)});
    const KeyRepeat repeat = KeyRepeatOf(answer, wayland);
    // A granted request in a Wayland session logs "detectable auto-repeat granted (XWayland); held
    // keys repeat as" and then the kind chosen.
    qCDebug(lcInput, "detectable auto-repeat %s%s; held keys repeat as %s", AnswerText(answer),
            wayland ? " (XWayland)" : "",
            repeat == KeyRepeat::Presses ? "presses" : "release/press pairs");
    return repeat;
}
