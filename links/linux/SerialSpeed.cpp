/*
 * Turns a bit rate into its termios constant by exact match: 9600 gives B9600, while 9601 gives
 * nothing, which PosixSerialPort::Configure reports as EINVAL.
 */
#include "links/linux/SerialSpeed.h"

std::optional<speed_t> SpeedOf(int32_t baudRate) {
    switch (baudRate) {
        case 1200: return B1200;
        case 2400: return B2400;
        case 4800: return B4800;
        case 9600: return B9600;
        case 19200: return B19200;
        case 38400: return B38400;
        case 57600: return B57600;
        case 115200: return B115200;
        case 230400: return B230400;
        case 460800: return B460800;
        case 921600: return B921600;
        default: return std::nullopt;
    }
}
