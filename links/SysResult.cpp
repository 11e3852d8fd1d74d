#include "links/SysResult.h"

#include <cstring>

std::string SysResult::Reason() const { return std::strerror(error); }

std::string SysResult::Text() const { return std::string(call) + ": " + Reason(); }
