#pragma once
// Stateless reading of one Pelco D frame: what kind of command it is and, for the
// standard (motion) commands and the camera replies, the words that say it. A Pelco P frame
// is read through the Pelco D command it stands for.
#include <cstdint>
#include <string>

#include "protocol/PelcoFrame.h"
#include "protocol/WireFrame.h"

enum class FrameKind {
    Stop,            // all four command and data bytes 0
    Motion,          // a standard command: pan, tilt, zoom, focus, iris bits
    SetPreset,       // data2 = preset
    ClearPreset,     // data2 = preset
    GoToPreset,      // data2 = preset
    SetAux,          // data2 = auxiliary output
    ClearAux,        // data2 = auxiliary output
    Reply,           // a camera's answer: 'e' 'g' 'm' 'o' 'a' 'c' 'i' 'k' or 0xA1
    PositionQuery,   // 0x51 pan, 0x53 tilt, 0x55 zoom, the other bytes 0
    PositionAnswer,  // 0x59 pan, 0x5B tilt, 0x5D zoom: data1 * 256 + data2
    OtherExtended,
};

FrameKind ClassifyFrame(const PelcoFrame& frame);

// The Pelco D command of a Pelco P frame, its address byte kept as it is: data byte 1's focus
// far becomes command2's 0x80, its other bits (focus near, iris, camera) move down one place
// into command1, data byte 2 is command2 and data bytes 3 and 4 are data1 and data2.
PelcoFrame CommandOfPelcoP(const WireFrame& frame);

// "pan left tilt down speed 63/63 zoom tele"; "stop" for the stop frame.
std::string MotionWords(const PelcoFrame& frame);
// "reply 'a' 4660" (data1 * 256 + data2) or "reply A1 5" (data2).
std::string ReplyWords(const PelcoFrame& frame);
// "pan position 9000 (90.00 deg)", "tilt position 35500 (5.00 deg above the horizon)".
std::string PositionAnswerWords(const PelcoFrame& frame);
// "extended 0x1F data 00 05".
std::string OtherExtendedWords(const PelcoFrame& frame);

// True for the command2 codes that carry a camera reply.
bool IsReplyCode(uint8_t command2);
constexpr uint8_t kReplyA1 = 0xA1;
