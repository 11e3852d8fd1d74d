/*
 * Gives the text that strerror has for EADDRINUSE on Linux, as a fixed string.
 */
#include "SystemErrors.h"

std::string AddressInUseReason() { return "Address already in use"; }
