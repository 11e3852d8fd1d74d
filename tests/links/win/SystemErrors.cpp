#include "SystemErrors.h"

#include <winsock2.h>

#include "links/win/WinError.h"

// The system's own words for WSAEADDRINUSE, which differ between Windows, its languages and
// Wine.
std::string AddressInUseReason() { return WinFailure("bind", WSAEADDRINUSE).Reason(); }
