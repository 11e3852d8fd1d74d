#include "platform/qt/DetectableAutoRepeat.h"

// Windows repeats a held key as presses of its own; there is no X server to ask.
AutoRepeatAnswer RequestDetectableAutoRepeat() { return AutoRepeatAnswer::NotX11; }
