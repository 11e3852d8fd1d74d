#pragma once
// The far end of the line on COM6, which the test's pty pair joins to COM5: what the camera
// would write and read. Plain overlapped Win32 calls, apart from the code under test.
#include <windows.h>

#include <cstdint>
#include <optional>
#include <vector>

class FarEnd {
public:
    // Fails the test when COM6 cannot be opened.
    FarEnd();
    ~FarEnd();
    FarEnd(const FarEnd&) = delete;
    FarEnd& operator=(const FarEnd&) = delete;

    bool Ready() const { return port_ != INVALID_HANDLE_VALUE; }
    void Send(const std::vector<uint8_t>& bytes);
    // Exactly n bytes, or nothing if they did not all come within 5 s.
    std::optional<std::vector<uint8_t>> Receive(size_t n);
    // Closes COM6: the pty pair goes away with it, as an unplugged cable would.
    void Vanish();

private:
    void Open();

    HANDLE port_ = INVALID_HANDLE_VALUE;
    HANDLE event_ = nullptr;
};
