#pragma once
// Makes the one-shot waits a camera's session and transport need (answer waits, renewals), so
// tests fire them by hand and the program uses Qt's timers.
#include <functional>
#include <memory>

#include "platform/OneShotTimer.h"

namespace onvif {
using TimerFactory = std::function<std::unique_ptr<OneShotTimer>()>;
}  // namespace onvif
