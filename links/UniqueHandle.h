#pragma once
// Owns one system handle (a descriptor, a socket) and closes it exactly once. Traits names the
// handle type, its "none" value and how it is closed; the platform folders supply them.
#include <utility>

template <class Traits>
class UniqueHandle {
public:
    using Handle = typename Traits::Handle;

    UniqueHandle() = default;
    explicit UniqueHandle(Handle handle) : handle_(handle) {}
    UniqueHandle(UniqueHandle&& other) noexcept : handle_(other.Release()) {}
    UniqueHandle& operator=(UniqueHandle&& other) noexcept {
        Reset(other.Release());
        return *this;
    }
    UniqueHandle(const UniqueHandle&) = delete;
    UniqueHandle& operator=(const UniqueHandle&) = delete;
    ~UniqueHandle() { Reset(); }

    Handle Get() const { return handle_; }
    bool Valid() const { return handle_ != Traits::kNone; }
    // Gives the handle up without closing it.
    Handle Release() { return std::exchange(handle_, Traits::kNone); }
    // Closes the handle held, if any, and holds this one instead.
    void Reset(Handle handle = Traits::kNone) {
        const Handle old = std::exchange(handle_, handle);
        if (old != Traits::kNone) Traits::Close(old);
    }

private:
    Handle handle_ = Traits::kNone;
};
