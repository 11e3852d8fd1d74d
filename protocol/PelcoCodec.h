#pragma once
// The codecs of Pelco D and Pelco P. Both read a frame in Pelco D's field names (Pelco P's focus
// bits move back to where Pelco D has them), so both dialects mean the same things.
#include "protocol/FrameCodec.h"
#include "protocol/PelcoFrame.h"

class PelcoCodec final : public FrameCodec {
public:
    explicit PelcoCodec(FrameProtocol dialect) : dialect_(dialect) {}

    FrameProtocol Protocol() const override { return dialect_; }
    // Pelco D: from the first 0xFF, 7 bytes. Pelco P: from the first whole checked frame, 8
    // bytes; a 0xA0 with fewer than 8 bytes behind it waits for the rest.
    FrameSpan Split(std::span<const uint8_t> stream) const override;
    std::optional<FrameMeaning> Read(std::span<const uint8_t> frame) const override;

    // The command (built as Pelco D for device number command.address) for the camera at
    // wireAddress in this dialect; Pelco P carries the address less one.
    WireFrame Encode(const PelcoFrame& command, uint8_t wireAddress) const;

private:
    FrameProtocol dialect_;
};

extern const PelcoCodec kPelcoDCodec;
extern const PelcoCodec kPelcoPCodec;
