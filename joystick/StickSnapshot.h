#pragma once
// The open joystick as it is now, for the window that shows it live.
#include <cstdint>
#include <string>
#include <vector>

struct StickSnapshot {
    bool present = false;  // false: no joystick open (the rest is empty)
    std::string name;
    std::vector<int16_t> axes;  // raw, -32768..32767
    std::vector<bool> buttons;
    uint8_t hat = 0;  // the first hat, SDL's bits: up 1, right 2, down 4, left 8
};
