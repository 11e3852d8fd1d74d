/*
 * Turns the stored errno value into the C library's message text.
 */
#include <cstring>

#include "links/SysResult.h"

std::string SysResult::Reason() const { return std::strerror(error); }
