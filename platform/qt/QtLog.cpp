/*
 * Writes log lines to the Qt logging category that belongs to their area.
 */
#include "platform/qt/QtLog.h"

#include "platform/qt/QtText.h"

Q_LOGGING_CATEGORY(lcSerial, "dravent.serial")
Q_LOGGING_CATEGORY(lcNet, "dravent.net")
Q_LOGGING_CATEGORY(lcInput, "dravent.input", QtInfoMsg)
Q_LOGGING_CATEGORY(lcJoystick, "dravent.joystick")

namespace {
const QLoggingCategory& CategoryOf(LogArea area) {
    switch (area) {
        case LogArea::Serial: return lcSerial();
        case LogArea::Net: return lcNet();
        case LogArea::Joystick: return lcJoystick();
    }
    // Only for a value outside the enumerators.
    return lcNet();
}
}  // namespace

void QtLog::Warn(LogArea area, std::string_view line) {
    // noquote keeps Qt from putting the text in quotation marks and escaping it.
    qCWarning(CategoryOf(area)).noquote() << ToQString(line);
}
