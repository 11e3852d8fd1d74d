#include "platform/qt/DetectableAutoRepeat.h"

#include <QGuiApplication>

// Last: Xlib's macros (None, Bool, KeyPress, ...) must not reach the headers above.
#include <X11/XKBlib.h>

AutoRepeatAnswer RequestDetectableAutoRepeat() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->display() == nullptr) return AutoRepeatAnswer::NotX11;
    Bool supported = False;
    // The flag belongs to this client's connection, the one Qt reads its events from.
    const Bool set = XkbSetDetectableAutoRepeat(x11->display(), True, &supported);
    return set && supported ? AutoRepeatAnswer::Granted : AutoRepeatAnswer::Refused;
}
