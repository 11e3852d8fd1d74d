#pragma once
// Makes the one-shot waits a part of the panel needs (a window's refresh, an answer's wait, a
// renewal), so tests fire them by hand and the program uses the platform's timers.
#include <functional>
#include <memory>

#include "platform/OneShotTimer.h"

using TimerFactory = std::function<std::unique_ptr<OneShotTimer>()>;
