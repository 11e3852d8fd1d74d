#include <dlfcn.h>

#include "joystick/sdl/SharedLibrary.h"

const char* const kSdlLibraryName = "libSDL2-2.0.so.0";

bool SharedLibrary::Open(const char* name, std::string& why) {
    // Never closed: SDL keeps threads and atexit state that must not outlive its code.
    handle_ = dlopen(name, RTLD_NOW | RTLD_LOCAL);
    if (handle_ != nullptr) return true;
    const char* error = dlerror();
    why = error != nullptr ? error : std::string("cannot load ") + name;
    return false;
}

void* SharedLibrary::Symbol(const char* name) const {
    return handle_ != nullptr ? dlsym(handle_, name) : nullptr;
}
