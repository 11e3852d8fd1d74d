/*
 * Turns raw bytes into one set of fields for two frame dialects, told apart by length alone.
 * Faulty framing doesn't stop the reading: the fields are filled first, then the first fault found
 * is noted in doubt.
 */
#include "ui/monitor/FrameFields.h"

#include "protocol/PelcoFrame.h"
#include "protocol/PelcoP.h"

namespace {

constexpr uint8_t kPelcoDSync = 0xFF;
constexpr uint8_t kExtendedBit = 0x01;  // of command2 (Pelco P: data byte 2)
// Pelco P's focus bits in data byte 1, and their places in Pelco D.
constexpr uint8_t kPFocusFar = 0x01;
constexpr uint8_t kPFocusNear = 0x02;
constexpr uint8_t kDFocusFar = 0x80;   // command2
constexpr uint8_t kDFocusNear = 0x01;  // command1

// FromBytes gets a bare pointer, so the caller must have checked the length, as ReadFrameFields
// does.
FrameFields PelcoDFields(std::span<const uint8_t> bytes) {
    const PelcoFrame frame = PelcoFrame::FromBytes(bytes.data());
    FrameFields fields{frame.address, frame.command1, frame.command2, frame.data1, frame.data2};
    if (frame.sync != kPelcoDSync) {
        fields.doubt = FrameDoubt::NoStart;
    } else if (MakeFrame(frame.address, frame.command1, frame.command2, frame.data1, frame.data2)
                   .checksum != frame.checksum) {
        fields.doubt = FrameDoubt::BadChecksum;
    }
    return fields;
}

// Needs all eight bytes. Wire address 0 becomes device 1.
FrameFields PelcoPFields(std::span<const uint8_t> bytes) {
    FrameFields fields{bytes[1] + 1, bytes[2], bytes[3], bytes[4], bytes[5]};
    if ((fields.command2 & kExtendedBit) == 0) {
        // Both focus bits leave data byte 1 before they are placed anew. For 0x02 (near) command1
        // becomes 0x01; for 0x01 (far) command1 becomes 0 and command2 gains 0x80.
        const uint8_t focus = bytes[2] & (kPFocusFar | kPFocusNear);
        fields.command1 =
            static_cast<uint8_t>((bytes[2] & ~focus) | ((focus & kPFocusNear) ? kDFocusNear : 0));
        fields.command2 = static_cast<uint8_t>(bytes[3] | ((focus & kPFocusFar) ? kDFocusFar : 0));
    }
    if (bytes[0] != kPelcoPStart) {
        fields.doubt = FrameDoubt::NoStart;
    } else if (bytes[6] != kPelcoPEnd) {
        fields.doubt = FrameDoubt::NoEnd;
    } else if (bytes[7] != PelcoPCheck(bytes.data())) {
        fields.doubt = FrameDoubt::BadChecksum;
    }
    return fields;
}

}  // namespace

std::optional<FrameFields> ReadFrameFields(std::span<const uint8_t> bytes) {
    if (bytes.size() == sizeof(PelcoFrame)) return PelcoDFields(bytes);
    if (bytes.size() == kPelcoPSize) return PelcoPFields(bytes);
    return std::nullopt;
}
