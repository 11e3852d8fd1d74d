#pragma once
// How every failed system call is reported: its error number and its name, nothing when it
// succeeded. The links and the simulator alike return these instead of bare error numbers.
// The number is an errno on every system, so portable code tests it the same way everywhere;
// a system whose calls report codes of their own (Windows) maps each to the nearest errno and
// keeps its own code too, for its own text.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

struct [[nodiscard]] SysResult {
    int error = 0;          // the call's error number (errno); 0 when it succeeded
    const char* call = "";  // the failed call, e.g. "open", "tcsetattr"
    uint32_t native = 0;    // the system's own code when it is no errno (GetLastError), else 0

    static SysResult Failed(const char* failedCall, int number) { return {number, failedCall}; }
    bool Ok() const { return error == 0; }
    // The system's text for the error: "Permission denied"; for a native code the system's
    // text for that code, in the user's language.
    std::string Reason() const;
    // "open: Permission denied".
    std::string Text() const;
    // The same error of the same call; names are compared as text, since one name written in
    // two places need not be one pointer.
    bool operator==(const SysResult& other) const {
        return error == other.error && native == other.native &&
               std::string_view(call) == std::string_view(other.call);
    }
};

// A value that system calls made, or why they could not make it: Failure is a SysResult, or a
// caller's own record that holds one.
template <class T, class Failure = SysResult>
class [[nodiscard]] SysValue {
public:
    // Not explicit, so a function returns either one as it is.
    SysValue(T value) : value_(std::move(value)) {}
    SysValue(Failure failure) : failure_(std::move(failure)) {}

    bool Ok() const { return value_.has_value(); }
    T& operator*() { return *value_; }
    T* operator->() { return &*value_; }
    const Failure& Error() const { return failure_; }

private:
    std::optional<T> value_;
    Failure failure_{};
};
