#include "links/SysResult.h"

// Reason() is the system's own: links/linux/ and links/win/ each define it.
std::string SysResult::Text() const { return std::string(call) + ": " + Reason(); }
