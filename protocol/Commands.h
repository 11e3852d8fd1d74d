#pragma once
// The operator's actions and the frames each one produces.
#include <array>
#include <chrono>
#include <cstdint>
#include <string_view>

#include "protocol/PelcoFrame.h"
#include "protocol/WireFrame.h"

// Motion codes, also the value kept in ControlSession::motionState (0 = stopped).
enum class Motion : uint8_t {
    None = 0,
    PanLeft = 1,
    PanRight = 2,
    TiltUp = 3,
    TiltDown = 4,
    LeftUp = 5,
    RightUp = 6,
    LeftDown = 7,
    RightDown = 8,
    ZoomTele = 9,
    ZoomWide = 10,
    FocusFar = 11,
    FocusNear = 12,
};

// Speed byte for a slider speed 1..100: 1 + floor(s * 0.63); LeftDown alone uses 0.62.
uint8_t SpeedByte(int speed);
uint8_t SpeedByteLeftDown(int speed);

// WM_PTZ_COMMAND bit (1 .. 2048) of a button caption, 0 for any other caption (exact match).
uint32_t CommandBitForCaption(std::string_view caption);
// Motion of a WM_PTZ_COMMAND bit; Motion::None for 0, several bits or an unknown value.
Motion MotionForCommandBit(uintptr_t bit);

PelcoFrame MotionFrame(Motion motion, uint8_t address, int speed);
// The motion at the given speed bytes: data1 carries pan when the motion pans, data2 tilt
// when it tilts; a byte the motion does not use stays 0.
PelcoFrame MotionFrameAt(Motion motion, uint8_t address, uint8_t panSpeed, uint8_t tiltSpeed);
// The same with a zoom (ZoomTele or ZoomWide, or None) in the same frame: its bit is ORed in.
PelcoFrame MotionFrameAt(Motion motion, Motion zoom, uint8_t address, uint8_t panSpeed,
                         uint8_t tiltSpeed);
PelcoFrame StopFrame(uint8_t address);
// The Pelco D queries of the pan, tilt and zoom position, in that order (0x51, 0x53, 0x55).
std::array<PelcoFrame, 3> PositionQueries(uint8_t address);
// True for one of those queries to any address.
bool IsPositionQuery(const WireFrame& frame);

// Actions that are not motions; none of them touches the motion state.
enum class Action {
    GoToPreset,   // argument: preset number
    SetPreset,    // argument: preset number
    ClearPreset,  // argument: preset number
    AuxOn,        // argument: AUX number 1..7
    AuxOff,       // argument: AUX number 1..7
    CameraMenu,
    ScanOrPanOff,
    AutoScan1,
    AutoScan2,
    AutoScan3,
    AutoPan1,
    AutoPan2,
    AutoPan3,
    SetLeftLimit,
    SetRightLimit,
    Reset,
    Home,  // the camera's own home position, where its protocol has one (VISCA); Pelco: nothing
};

// One or two frames, and the pause the sending thread makes between them.
struct ActionFrames {
    PelcoFrame first;
    PelcoFrame second;
    int count = 1;  // 0: nothing to send
    std::chrono::milliseconds pause{0};
};

// argument: the preset number (low 8 bits are sent) or the AUX number; ignored otherwise.
ActionFrames BuildAction(Action action, uint8_t address, int argument);
