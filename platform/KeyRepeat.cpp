/*
 * Maps the X server's answer to a repeat style.
 */
#include "platform/KeyRepeat.h"

KeyRepeat KeyRepeatOf(AutoRepeatAnswer answer, bool onXWayland) {
    switch (answer) {
        case AutoRepeatAnswer::NotX11: return KeyRepeat::Presses;
        case AutoRepeatAnswer::Granted:
            return onXWayland ? KeyRepeat::ReleasePressPairs : KeyRepeat::Presses;
        case AutoRepeatAnswer::Refused: return KeyRepeat::ReleasePressPairs;
    }
    // Reached only by a value outside the enumerators; it is treated like a refusal.
    return KeyRepeat::ReleasePressPairs;
}
