#pragma once
// Whether the system has a device that may be a joystick, asked without SDL, so that SDL is
// loaded only when there is one to read. Linux: an input event node under /dev/input with an
// X and a Y axis that is no touch device or accelerometer (linux/); Windows: a HID device of
// the joystick, game pad or multi-axis kind among the raw input devices (win/). A wrong yes
// only loads SDL, which then finds nothing.
bool AnyStickPresent();
