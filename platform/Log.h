#pragma once
// The program's log: one line with the reason for every failure the operator is shown a box
// for, so an installer can tell "no such device" from "permission denied". Qt-free; the
// platform writes the lines where the desktop session keeps them.
#include <string_view>

enum class LogArea { Serial, Net, Joystick };

class Log {
public:
    virtual ~Log() = default;
    // Any thread. line is one line of UTF-8 without its end, e.g.
    // "cannot open /dev/ttyUSB0 (COM5): Permission denied".
    virtual void Warn(LogArea area, std::string_view line) = 0;
};
