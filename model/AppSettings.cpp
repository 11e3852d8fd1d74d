/*
 * Builds numbered profile names and converts between baud rates and their list indexes.
 */
#include "model/AppSettings.h"

std::string NumberedName(const char* base, int n) {
    std::string name(base);
    if (n > 1) name += std::to_string(n);
    return name;
}

int32_t BaudClassOf(int32_t baudRate) {
    switch (baudRate) {
        case 4800: return 1;
        case 9600: return 2;
        case 57600: return 3;
        // 2400 lands here with every unlisted rate, so 1200 comes back from BaudRateOfClass as
        // 2400.
        default: return 0;
    }
}

int32_t BaudRateOfClass(int32_t baudClass) {
    switch (baudClass) {
        case 1: return 4800;
        case 2: return 9600;
        case 3: return 57600;
        default: return 2400;
    }
}
