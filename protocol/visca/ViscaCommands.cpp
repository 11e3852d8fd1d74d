/*
 * Builds the VISCA messages byte by byte, without sending them or keeping state. Each addressed
 * message starts with the camera's header byte, then names command or inquiry and a category, and
 * ends with the terminator. Speeds for pan and tilt are put in as given, while zoom and focus
 * speeds are capped here.
 */
#include "protocol/visca/ViscaCommands.h"

#include <algorithm>

namespace visca {

namespace {

constexpr uint8_t kCommand = 0x01;
constexpr uint8_t kInquiry = 0x09;
constexpr uint8_t kCameraCategory = 0x04;
constexpr uint8_t kPanTiltCategory = 0x06;

// Direction sits in the high nibble and speed in the low one. Tele at 9 is capped to 7 and gives
// 0x27, wide at 3 gives 0x33, and stop is 0x00 whatever the speed. Without the cap a large speed
// could spill into the direction bits.
uint8_t Variable(ZoomDirection direction, uint8_t speed) {
    const uint8_t p = std::min(speed, kTopZoomSpeed);
    switch (direction) {
        case ZoomDirection::Tele: return static_cast<uint8_t>(0x20 | p);
        case ZoomDirection::Wide: return static_cast<uint8_t>(0x30 | p);
        case ZoomDirection::Stop: break;
    }
    return 0x00;
}

}  // namespace

// Camera 1 panning left at pan speed 8 and tilt speed 5 gets 81 01 06 01 08 05 01 03 FF. The
// direction enums hold the wire values, so their numbers must not change.
Message PanTiltDrive(int address, uint8_t panSpeed, uint8_t tiltSpeed, PanDirection pan,
                     TiltDirection tilt) {
    return {CommandHeader(address),
            kCommand,
            kPanTiltCategory,
            0x01,
            panSpeed,
            tiltSpeed,
            static_cast<uint8_t>(pan),
            static_cast<uint8_t>(tilt),
            kTerminator};
}

// The bytes depend on the address alone, so each pan/tilt stop to one camera compares equal; the
// session relies on that to match an answer to a pending stop.
Message PanTiltStop(int address) {
    return PanTiltDrive(address, 0x01, 0x01, PanDirection::Stop, TiltDirection::Stop);
}

Message PanTiltHome(int address) {
    return {CommandHeader(address), kCommand, kPanTiltCategory, 0x04, kTerminator};
}

Message Zoom(int address, ZoomDirection direction, uint8_t speed) {
    return {CommandHeader(address),     kCommand,   kCameraCategory, 0x07,
            Variable(direction, speed), kTerminator};
}

Message Focus(int address, FocusDirection direction, uint8_t speed) {
    // Far and near take the places of tele and wide.
    const ZoomDirection same = direction == FocusDirection::Far    ? ZoomDirection::Tele
                               : direction == FocusDirection::Near ? ZoomDirection::Wide
                                                                   : ZoomDirection::Stop;
    return {CommandHeader(address), kCommand,   kCameraCategory, 0x08,
            Variable(same, speed),  kTerminator};
}

Message FocusMode(int address, bool automatic) {
    return {CommandHeader(address),
            kCommand,
            kCameraCategory,
            0x38,
            static_cast<uint8_t>(automatic ? 0x02 : 0x03),
            kTerminator};
}

// Recalling memory 5 on camera 1 gives 81 01 04 3F 02 05 FF; the MemoryAction values go on the
// wire as they are.
Message Memory(int address, MemoryAction action, uint8_t memory) {
    return {CommandHeader(address),       kCommand, kCameraCategory, 0x3F,
            static_cast<uint8_t>(action), memory,   kTerminator};
}

Message MenuToggle(int address) {
    return {CommandHeader(address), kCommand, kPanTiltCategory, 0x06, 0x10, kTerminator};
}

Message AddressSetBroadcast() { return {kBroadcast, 0x30, 0x01, kTerminator}; }

Message IfClearBroadcast() { return {kBroadcast, 0x01, 0x00, 0x01, kTerminator}; }

Message PanTiltPositionInquiry(int address) {
    return {CommandHeader(address), kInquiry, kPanTiltCategory, 0x12, kTerminator};
}

Message ZoomPositionInquiry(int address) {
    return {CommandHeader(address), kInquiry, kCameraCategory, 0x47, kTerminator};
}

// The second byte decides; a message too short to have one is no inquiry. The IP header's payload
// type depends on this answer.
bool IsInquiry(const Message& message) { return message.size > 1 && message.bytes[1] == kInquiry; }

}  // namespace visca
