/*
 * Loads a DLL, finds its exports and puts a failed load into words.
 */
#include <windows.h>

#include <string>

#include "joystick/sdl/SharedLibrary.h"

const char* const kSdlLibraryName = "SDL2.dll";

bool SharedLibrary::Open(const char* name, std::string& why) {
    // The program's own folder and System32 only: never the working directory's copy.
    HMODULE module = LoadLibraryExA(name, nullptr, LOAD_LIBRARY_SEARCH_DEFAULT_DIRS);
    if (module != nullptr) {
        // No FreeLibrary follows, so addresses from Symbol stay valid after this object is gone.
        handle_ = module;
        return true;
    }
    // Taken at once, since later system calls may overwrite it.
    const DWORD code = GetLastError();
    char* text = nullptr;
    // The system allocates the text and stores its address in text, hence the cast and LocalFree.
    const DWORD length = FormatMessageA(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<char*>(&text), 0, nullptr);
    std::string words = length > 0 && text != nullptr ? std::string(text, length) : std::string();
    if (text != nullptr) LocalFree(text);
    while (!words.empty() && (words.back() == '\n' || words.back() == '\r')) words.pop_back();
    // With no system text for code 126, why becomes "SDL2.dll: error 126".
    why = std::string(name) + ": " + (words.empty() ? "error " + std::to_string(code) : words);
    return false;
}

void* SharedLibrary::Symbol(const char* name) const {
    if (handle_ == nullptr) return nullptr;
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(handle_), name));
}
