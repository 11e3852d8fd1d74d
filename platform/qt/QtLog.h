#pragma once
// The log as Qt logging categories: "dravent.serial", "dravent.net" and "dravent.joystick",
// warnings on by default, so QT_LOGGING_RULES can silence them or turn on more; "dravent.input"
// says how held keys repeat, at debug level (off by default).
#include <QLoggingCategory>

#include "platform/Log.h"

Q_DECLARE_LOGGING_CATEGORY(lcSerial)
Q_DECLARE_LOGGING_CATEGORY(lcNet)
Q_DECLARE_LOGGING_CATEGORY(lcInput)

class QtLog final : public Log {
public:
    void Warn(LogArea area, std::string_view line) override;
};
