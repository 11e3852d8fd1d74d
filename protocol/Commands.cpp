/*
 * Translates operator input into Pelco D frames through fixed tables and holds no state. A button
 * caption becomes a command bit, the bit a Motion, and the Motion an index into the byte table
 * from which the frame is made. Other actions become one or two frames with a pause between them.
 * Nothing is sent or waited for here; the caller does both from the returned ActionFrames.
 */
#include "protocol/Commands.h"

#include <algorithm>
#include <array>

#include "protocol/ReservedPresets.h"

namespace {

// Diagonals are the OR of their two directions: left 0x04 and up 0x08 give left up 0x0C.
struct MotionBytes {
    uint8_t command1;
    uint8_t command2;
    bool pan;   // data1 carries the speed
    bool tilt;  // data2 carries the speed
};

// Indexed by motion code 1..12.
constexpr std::array<MotionBytes, 13> kMotionBytes{{
    {0x00, 0x00, false, false},  // none
    {0x00, 0x04, true, false},   // pan left
    {0x00, 0x02, true, false},   // pan right
    {0x00, 0x08, false, true},   // tilt up
    {0x00, 0x10, false, true},   // tilt down
    {0x00, 0x0C, true, true},    // left up
    {0x00, 0x0A, true, true},    // right up
    {0x00, 0x14, true, true},    // left down
    {0x00, 0x12, true, true},    // right down
    {0x00, 0x20, false, false},  // zoom tele
    {0x00, 0x40, false, false},  // zoom wide
    {0x00, 0x80, false, false},  // focus far
    {0x01, 0x00, false, false},  // focus near
}};

// Captions in the order of their command bits 1, 2, 4 ... 2048.
constexpr std::array<std::string_view, 12> kCaptions{
    "Left",     "Right",     "Up",       "Down",     "LeftUp",   "RightUp",
    "LeftDown", "RightDown", "ZoomTele", "ZoomWide", "FocusFar", "FocusNear"};

// Motion of each command bit, in bit order: the button table and the motion codes differ.
constexpr std::array<Motion, 12> kMotionOfBit{
    Motion::PanLeft,  Motion::PanRight, Motion::TiltUp,   Motion::TiltDown,
    Motion::LeftUp,   Motion::RightUp,  Motion::LeftDown, Motion::RightDown,
    Motion::ZoomTele, Motion::ZoomWide, Motion::FocusFar, Motion::FocusNear};

// These command bytes are all odd, while the motion table uses only even values for command2, so
// an action cannot be taken for a motion.
constexpr uint8_t kSetPreset = 0x03;
constexpr uint8_t kClearPreset = 0x05;
constexpr uint8_t kGoToPreset = 0x07;
constexpr uint8_t kSetAux = 0x09;
constexpr uint8_t kClearAux = 0x0B;

constexpr std::chrono::milliseconds kAuxPause{200};

// The cast keeps the low 8 bits, so a value of 300 goes out as 44.
PelcoFrame Extended(uint8_t address, uint8_t command, int value) {
    return MakeFrame(address, 0x00, command, 0x00, static_cast<uint8_t>(value));
}

// The second frame stays empty, and the count of 1 tells the sender to ignore it.
ActionFrames One(PelcoFrame frame) { return {frame, {}, 1, std::chrono::milliseconds{0}}; }

ActionFrames Two(PelcoFrame first, PelcoFrame second, std::chrono::milliseconds pause) {
    return {first, second, 2, pause};
}

}  // namespace

// Multiplying before the integer division keeps the fraction: speed 50 gives 1 + 3150 / 100 = 32,
// and 100 gives 64. Dividing first would give 1 for everything below 100.
uint8_t SpeedByte(int speed) { return static_cast<uint8_t>(1 + (63 * speed) / 100); }

// Tops out one lower than SpeedByte: speed 100 gives 63, while 50 still gives 32.
uint8_t SpeedByteLeftDown(int speed) { return static_cast<uint8_t>(1 + (62 * speed) / 100); }

uint32_t CommandBitForCaption(std::string_view caption) {
    uint32_t bit = 0;
    for (size_t i = 0; i < kCaptions.size(); ++i) {
        // The index is the bit position: "LeftUp" is entry 4 and gives 16.
        if (caption == kCaptions[i]) bit = 1u << i;
    }
    return bit;
}

Motion MotionForCommandBit(uintptr_t bit) {
    for (size_t i = 0; i < kMotionOfBit.size(); ++i) {
        // The whole value is compared, not masked: 4 gives TiltUp, while 3 has two bits set and
        // matches nothing.
        if (bit == (uintptr_t{1} << i)) return kMotionOfBit[i];
    }
    return Motion::None;
}

PelcoFrame MotionFrame(Motion motion, uint8_t address, int speed) {
    const uint8_t s = motion == Motion::LeftDown ? SpeedByteLeftDown(speed) : SpeedByte(speed);
    // Both axes get the same speed; the byte table decides which of them reaches the frame.
    return MotionFrameAt(motion, address, s, s);
}

PelcoFrame MotionFrameAt(Motion motion, uint8_t address, uint8_t panSpeed, uint8_t tiltSpeed) {
    // The None row is all zero, so ORing it in leaves the motion's bytes as they are.
    return MotionFrameAt(motion, Motion::None, address, panSpeed, tiltSpeed);
}

PelcoFrame MotionFrameAt(Motion motion, Motion zoom, uint8_t address, uint8_t panSpeed,
                         uint8_t tiltSpeed) {
    // The enum value is the index, without a range check, so both arguments must be real Motion
    // values, 0 to 12.
    const MotionBytes& bytes = kMotionBytes[static_cast<size_t>(motion)];
    const MotionBytes& zoomBytes = kMotionBytes[static_cast<size_t>(zoom)];
    // LeftUp with ZoomTele gives command2 0x0C | 0x20 = 0x2C. The speed bytes follow the motion
    // alone, as a zoom carries no speed.
    return MakeFrame(address, bytes.command1 | zoomBytes.command1,
                     bytes.command2 | zoomBytes.command2, bytes.pan ? panSpeed : 0,
                     bytes.tilt ? tiltSpeed : 0);
}

PelcoFrame StopFrame(uint8_t address) { return MakeFrame(address, 0, 0, 0, 0); }

namespace {
constexpr uint8_t kQueryPan = 0x51;
constexpr uint8_t kQueryTilt = 0x53;
constexpr uint8_t kQueryZoom = 0x55;
}  // namespace

std::array<PelcoFrame, 3> PositionQueries(uint8_t address) {
    return {MakeFrame(address, 0, kQueryPan, 0, 0), MakeFrame(address, 0, kQueryTilt, 0, 0),
            MakeFrame(address, 0, kQueryZoom, 0, 0)};
}

bool IsPositionQuery(const WireFrame& frame) {
    // Checked first because FromBytes reads a whole PelcoFrame; a frame of another size cannot be
    // a query.
    if (frame.size != sizeof(PelcoFrame)) return false;
    const PelcoFrame fields = PelcoFrame::FromBytes(frame.bytes.data());
    // The queries are built for the frame's own address, so the address matches by itself and the
    // remaining fields decide.
    const std::array<PelcoFrame, 3> queries = PositionQueries(fields.address);
    return std::ranges::find(queries, fields) != queries.end();
}

ActionFrames BuildAction(Action action, uint8_t address, int argument) {
    using namespace ReservedPreset;
    auto go = [address](int preset) { return Extended(address, kGoToPreset, preset); };
    switch (action) {
        case Action::GoToPreset: return One(go(argument));
        case Action::SetPreset: return One(Extended(address, kSetPreset, argument));
        case Action::ClearPreset: return One(Extended(address, kClearPreset, argument));
        // AUX goes out in two forms, the AUX command with its number and then a reserved preset
        // call that is the same for every AUX number.
        case Action::AuxOn: return Two(Extended(address, kSetAux, argument), go(kAuxOn), kAuxPause);
        case Action::AuxOff:
            return Two(Extended(address, kClearAux, argument), go(kAuxOff), kAuxPause);
        case Action::CameraMenu: return One(go(kMenu));
        case Action::ScanOrPanOff: return One(go(kScanPanOff));
        // The speed preset goes before the one that starts the scan, with no pause between them.
        // The three speeds are consecutive presets, so speed 3 is kAutoScanSpeed1 + 2.
        case Action::AutoScan1: return Two(go(kAutoScanSpeed1), go(kAutoScan), {});
        case Action::AutoScan2: return Two(go(kAutoScanSpeed1 + 1), go(kAutoScan), {});
        case Action::AutoScan3: return Two(go(kAutoScanSpeed1 + 2), go(kAutoScan), {});
        case Action::AutoPan1: return Two(go(kAutoPanSpeed1), go(kAutoPan), {});
        case Action::AutoPan2: return Two(go(kAutoPanSpeed1 + 1), go(kAutoPan), {});
        case Action::AutoPan3: return Two(go(kAutoPanSpeed1 + 2), go(kAutoPan), {});
        case Action::SetLeftLimit: return One(Extended(address, kSetPreset, kLeftLimit));
        case Action::SetRightLimit: return One(Extended(address, kSetPreset, kRightLimit));
        // Calls the same preset number that SetLeftLimit stores; only the command byte differs.
        case Action::Reset: return One(go(kLeftLimit));
        case Action::Home: {
            ActionFrames none = One(StopFrame(address));
            // A count of 0 means nothing is sent; the stop frame only fills the structure.
            none.count = 0;
            return none;
        }
    }
    // Reached only by a value outside the enum, since each case above returns.
    return One(StopFrame(address));
}
