#pragma once
// The Windows side of SysResult: a failed call's own code (GetLastError, WSAGetLastError, or the
// code a call returns) as the nearest errno, with the code kept for the system's own text.
#include <cstdint>
#include <string>

#include "links/SysResult.h"

// The errno nearest to a system error code or Winsock error; EIO when none is near.
int ErrnoOf(uint32_t code);
SysResult WinFailure(const char* call, uint32_t code);
// The call that just failed, with GetLastError as it left it.
SysResult LastWinError(const char* call);
// The Winsock call that just failed, with WSAGetLastError as it left it.
SysResult LastSocketError(const char* call);

// The system's text for a code in the user's language, without the closing period and line
// break; empty when the system has none.
std::string SystemText(uint32_t code);
// The text of an errno, also of those the Windows C library has none for.
std::string ErrnoText(int number);
