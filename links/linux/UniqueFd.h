#pragma once
// An owned POSIX file descriptor.
#include "links/UniqueHandle.h"

struct FdTraits {
    using Handle = int;
    static constexpr int kNone = -1;
    // The descriptor is released even when close reports an error, so there is nothing to retry.
    static void Close(int fd);
};

using UniqueFd = UniqueHandle<FdTraits>;
