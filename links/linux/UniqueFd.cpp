/*
 * Closes an owned descriptor once and drops the result of close.
 */
#include "links/linux/UniqueFd.h"

#include <unistd.h>

void FdTraits::Close(int fd) { static_cast<void>(::close(fd)); }
