#pragma once
// A raw pseudo-terminal: the serial device for the panel's port, or a writer's end.
#include <string>

struct Pty {
    int master = -1;
    int slave = -1;  // kept open so the device stays usable whoever else opens and closes it
    std::string path;
};

// Both ends raw (no echo, no line editing, no output processing); aborts on failure.
Pty OpenRawPty();
// Makes an open terminal raw; aborts on failure.
void MakeRaw(int fd);
void ClosePty(Pty& pty);
// Writes all n bytes; aborts on failure.
void WriteAll(int fd, const void* bytes, size_t n);
