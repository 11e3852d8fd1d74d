#include "joystick/sdl/SdlCalls.h"

#include "joystick/sdl/SharedLibrary.h"

namespace {

struct LoadedSdl {
    SdlCalls calls;
    bool loaded = false;
    std::string why;
};

LoadedSdl Load() {
    LoadedSdl sdl;
    SharedLibrary library;
    if (!library.Open(kSdlLibraryName, sdl.why)) return sdl;
    // A library without one of the calls (too old, or not SDL) is as good as none.
    std::string missing;
#define DRAVENT_SDL_FIND(name)                                                                 \
    sdl.calls.name = reinterpret_cast<decltype(sdl.calls.name)>(library.Symbol("SDL_" #name)); \
    if (sdl.calls.name == nullptr)                                                             \
        missing += (missing.empty() ? "SDL_" : ", SDL_") + std::string(#name);
    DRAVENT_SDL_CALLS(DRAVENT_SDL_FIND)
#undef DRAVENT_SDL_FIND
    if (!missing.empty()) {
        sdl.why = std::string(kSdlLibraryName) + " lacks " + missing;
        return sdl;
    }
    sdl.loaded = true;
    return sdl;
}

const LoadedSdl& Loaded() {
    // Loaded once, on the first thread that asks (the UI thread in the program).
    static const LoadedSdl sdl = Load();
    return sdl;
}

}  // namespace

const SdlCalls* LoadSdl(std::string& why) {
    const LoadedSdl& sdl = Loaded();
    if (sdl.loaded) return &sdl.calls;
    why = sdl.why;
    return nullptr;
}

const SdlCalls& Sdl() { return Loaded().calls; }
