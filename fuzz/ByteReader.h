#pragma once
// Consumes a fuzz input front to back; reads past the end yield zeros and an empty rest.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

class ByteReader {
public:
    ByteReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    bool Empty() const { return pos_ >= size_; }
    uint8_t Byte() { return Empty() ? 0 : data_[pos_++]; }
    int32_t Int32() {
        uint32_t value = 0;
        for (int i = 0; i < 4; ++i) value = value << 8 | Byte();
        return static_cast<int32_t>(value);
    }
    // Up to n bytes; fewer at the end of the input.
    const uint8_t* Take(size_t n, size_t& taken) {
        taken = std::min(n, size_ - std::min(pos_, size_));
        const uint8_t* bytes = data_ + pos_;
        pos_ += taken;
        return bytes;
    }
    // A text of up to `limit` characters, its length given by one byte.
    std::string Text(size_t limit = 255) {
        size_t taken = 0;
        const uint8_t* bytes = Take(std::min<size_t>(Byte(), limit), taken);
        return std::string(reinterpret_cast<const char*>(bytes), taken);
    }

private:
    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
};
