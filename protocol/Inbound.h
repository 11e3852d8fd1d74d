#pragma once
// Frames taken out of the receive buffers: relayed to the LAN or decoded as camera replies.
#include <array>
#include <cstdint>
#include <functional>

#include "protocol/LineEvent.h"
#include "protocol/PelcoFrame.h"

struct AppSettings;
class ReceiveBuffer;
class Dispatcher;
class LineTap;

// Values carried by camera replies; stored only, cleared when the device number changes.
// (No member may be called "slots": Qt code includes this header.)
struct ReplyValues {
    // Slots of the replies 'e', 'g', 'm', 'o', 'a', 'c', 'i', 'k', in this order.
    std::array<int32_t, 8> values{};
    uint16_t valueA1 = 0;  // reply 0xA1
    void Clear() { *this = ReplyValues{}; }
    bool operator==(const ReplyValues&) const = default;
};

// Stores the value of a reply by its command2; any other command2 is ignored.
void DecodeReply(const PelcoFrame& frame, ReplyValues& replies);

// Serial data: every whole frame is decoded when the serial link is chosen, else relayed
// unchanged through the send path. Each frame is one row of the line monitor (a relayed one
// with both ends), through the dispatcher's tap. Frames are 7-byte Pelco D ones, or with Pelco P
// chosen whole checked 8-byte Pelco P ones (a reply's code and value sit in the same places).
void HandleSerialData(ReceiveBuffer& buffer, const AppSettings& settings, Dispatcher& dispatcher,
                      ReplyValues& replies);
// A serial line of the camera table: every whole frame of its dialect is decoded and a row of
// the monitor on that line; never relayed.
// heard, where given, gets each frame's fields too (a position answer for its camera's drive).
void HandleTableLineData(ReceiveBuffer& buffer, FrameProtocol dialect, const LineLink& link,
                         ReplyValues& replies, LineTap& tap,
                         const std::function<void(const PelcoFrame&)>& heard = {});
// Network data: floor(count / 7) frames, always decoded, never relayed; each a row in tap.
void HandleNetData(ReceiveBuffer& buffer, ReplyValues& replies, LineTap& tap);
