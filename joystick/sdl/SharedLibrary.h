#pragma once
// A shared library opened at run time and kept open for the process's life: dlopen on Linux
// (linux/), LoadLibrary on Windows (win/). CMake builds one.
#include <string>

// SDL2 as the system names it: libSDL2-2.0.so.0, or SDL2.dll beside the program.
extern const char* const kSdlLibraryName;

class SharedLibrary {
public:
    // Opens the library; on failure returns false and why says so in the system's words.
    bool Open(const char* name, std::string& why);
    // The address of an exported symbol, or null.
    void* Symbol(const char* name) const;

private:
    void* handle_ = nullptr;
};
