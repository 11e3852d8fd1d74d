#include "platform/qt/QtLog.h"

#include "platform/qt/QtText.h"

Q_LOGGING_CATEGORY(lcSerial, "dravent.serial")
Q_LOGGING_CATEGORY(lcNet, "dravent.net")
Q_LOGGING_CATEGORY(lcInput, "dravent.input", QtInfoMsg)

namespace {
const QLoggingCategory& CategoryOf(LogArea area) {
    return area == LogArea::Serial ? lcSerial() : lcNet();
}
}  // namespace

void QtLog::Warn(LogArea area, std::string_view line) {
    qCWarning(CategoryOf(area)).noquote() << ToQString(line);
}
