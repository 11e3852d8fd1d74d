#include "links/SysResult.h"

// Reason() is the system's own: links/posix/ and links/win/ each define it.
std::string SysResult::Text() const { return std::string(call) + ": " + Reason(); }
