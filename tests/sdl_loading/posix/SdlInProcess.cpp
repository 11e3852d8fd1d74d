#include "SdlInProcess.h"

#include <dlfcn.h>

bool SdlInProcess() {
    // RTLD_NOLOAD: a handle only when the library is in the process already.
    void* handle = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_NOLOAD);
    if (handle == nullptr) return false;
    dlclose(handle);  // drops the reference this look took
    return true;
}
