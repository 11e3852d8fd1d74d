#pragma once
// How every failed system call is reported: its error number and its name, nothing when it
// succeeded. The links and the simulator alike return these instead of bare error numbers.
#include <optional>
#include <string>
#include <string_view>
#include <utility>

struct [[nodiscard]] SysResult {
    int error = 0;          // the call's error number (errno); 0 when it succeeded
    const char* call = "";  // the failed call, e.g. "open", "tcsetattr"

    static SysResult Failed(const char* failedCall, int number) { return {number, failedCall}; }
    bool Ok() const { return error == 0; }
    // The system's text for the error: "Permission denied".
    std::string Reason() const;
    // "open: Permission denied".
    std::string Text() const;
    // The same error of the same call; names are compared as text, since one name written in
    // two places need not be one pointer.
    bool operator==(const SysResult& other) const {
        return error == other.error && std::string_view(call) == std::string_view(other.call);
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
