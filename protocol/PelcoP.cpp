/*
 * Carries Pelco D commands over to Pelco P and reads Pelco P frames back. ToPelcoP moves the bits
 * and lets MakePelcoPFrame add the framing; IsWholePelcoPFrame tests received bytes with the same
 * PelcoPCheck that sealed the sent ones.
 */
#include "protocol/PelcoP.h"

namespace {

// Pelco D's bits that Pelco P keeps elsewhere.
constexpr uint8_t kDFocusFar = 0x80;   // command2
constexpr uint8_t kDFocusNear = 0x01;  // command1
// Their places in Pelco P's data byte 1.
constexpr uint8_t kPFocusFar = 0x01;
constexpr uint8_t kPFocusNear = 0x02;

}  // namespace

uint8_t PelcoPCheck(const uint8_t* bytes) {
    uint8_t check = 0;
    for (size_t i = 0; i + 1 < kPelcoPSize; ++i) check ^= bytes[i];
    return check;
}

bool IsWholePelcoPFrame(const uint8_t* bytes) {
    return bytes[0] == kPelcoPStart && bytes[6] == kPelcoPEnd && bytes[7] == PelcoPCheck(bytes);
}

WireFrame MakePelcoPFrame(uint8_t address, uint8_t data1, uint8_t data2, uint8_t data3,
                          uint8_t data4) {
    WireFrame frame;
    frame.size = kPelcoPSize;
    frame.bytes = {kPelcoPStart, address, data1, data2, data3, data4, kPelcoPEnd, 0};
    // The check covers the seven bytes before it, so they must be in place first.
    frame.bytes[7] = PelcoPCheck(frame.bytes.data());
    return frame;
}

WireFrame ToPelcoP(const PelcoFrame& command) {
    // For example, command2 0x88 gives data1 0x01 and data2 0x08.
    const auto data1 = static_cast<uint8_t>(((command.command2 & kDFocusFar) ? kPFocusFar : 0) |
                                            ((command.command1 & kDFocusNear) ? kPFocusNear : 0));
    const auto data2 = static_cast<uint8_t>(command.command2 & ~kDFocusFar);
    return MakePelcoPFrame(static_cast<uint8_t>(command.address - 1), data1, data2, command.data1,
                           command.data2);
}

WireFrame InProtocol(FrameProtocol protocol, const PelcoFrame& command) {
    return protocol == FrameProtocol::PelcoP ? ToPelcoP(command) : WireFrame(command);
}

int DeviceNumberOf(const WireFrame& frame) {
    // One is added only when size and start byte both match: address byte 0 is then device 1.
    const bool pelcoP = frame.size == kPelcoPSize && frame.bytes[0] == kPelcoPStart;
    return frame.bytes[1] + (pelcoP ? 1 : 0);
}

PelcoFrame FieldsOfPelcoP(const WireFrame& frame) {
    // The end byte lands in checksum, so ChecksumIsRight does not apply to the result.
    return PelcoFrame::FromBytes(frame.bytes.data());
}
