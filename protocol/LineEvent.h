#pragma once
// One row of the line monitor as the links and the send path see it: when, which way, on which
// link, in which dialect, the bytes, and why the panel drops or doubts them. No words: the
// window puts them in. A plain value without heap memory, so a reader thread can hand it over
// without allocating.
#include <algorithm>
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "protocol/WireFrame.h"

enum class LineDirection : uint8_t {
    Sent,
    Received,
    // Received on the serial line and sent on to the network unchanged: one row, both ends.
    ReceivedRelayed,
};

// What the panel made of the bytes, where it is not simply a frame.
enum class LineVerdict : uint8_t {
    Frame,            // a frame, sent or taken as it is
    BadChecksum,      // taken like any other, though its check byte is wrong
    StrayBytes,       // skipped while looking for the start of the next frame
    ShortDatagram,    // a datagram too short to hold a frame
    NotFromEndpoint,  // a datagram from a host that is not an endpoint, dropped
    SystemDropped,    // datagrams the system itself dropped (count in LineEvent::systemDropped)
    Renewal,          // a held motion's frame sent again, no new command (a dome's watchdog)
    StopAgain,        // a stop sent again: the camera still moved after the stop
    // A VISCA preset beyond the camera's count, never sent: bytes are the refusal, the first
    // preset, the count and the preset (two bytes).
    PresetRefused,
};

// One end of a row: the serial port, an endpoint the panel sends to, or a datagram's sender.
struct LineLink {
    enum class Kind : uint8_t { None, Serial, Endpoint, DatagramSender, Device };
    static constexpr size_t kDeviceChars = 15;

    Kind kind = Kind::None;
    int32_t comPort = 0;   // Serial: the profile's port number, as the configuration names it
    uint32_t address = 0;  // Endpoint, DatagramSender: IPv4 in network byte order
    uint16_t port = 0;     // Endpoint, DatagramSender: UDP port in host byte order
    // Device: a serial device of the camera table by its name's last kDeviceChars characters.
    std::array<char, kDeviceChars + 1> device{};

    static constexpr LineLink Serial(int32_t comPort) { return {Kind::Serial, comPort, 0, 0, {}}; }
    static constexpr LineLink Endpoint(uint32_t address, uint16_t port) {
        return {Kind::Endpoint, 0, address, port, {}};
    }
    static constexpr LineLink DatagramSender(uint32_t address, uint16_t port) {
        return {Kind::DatagramSender, 0, address, port, {}};
    }
    static LineLink Device(std::string_view path) {
        LineLink link{Kind::Device, 0, 0, 0, {}};
        const std::string_view tail =
            path.substr(path.size() - std::min(path.size(), kDeviceChars));
        std::copy(tail.begin(), tail.end(), link.device.begin());
        return link;
    }
    std::string_view DeviceName() const { return {device.data()}; }
    bool operator==(const LineLink&) const = default;
};

struct LineEvent {
    using Time = std::chrono::sys_time<std::chrono::milliseconds>;
    // A frame is 7 or 8 bytes, a VISCA packet up to 24 with its header; stray bytes and odd
    // datagrams keep their first kMaxBytes and their length.
    static constexpr size_t kMaxBytes = 24;

    Time time{};
    LineDirection direction = LineDirection::Sent;
    LineVerdict verdict = LineVerdict::Frame;
    FrameProtocol protocol = FrameProtocol::PelcoD;
    LineLink link;               // where the bytes came from (received) or went (sent)
    LineLink relayedTo;          // ReceivedRelayed: the endpoint they went on to; else Kind::None
    uint8_t size = 0;            // bytes held, at most kMaxBytes
    uint32_t length = 0;         // bytes on the line, which may be more than those held
    uint32_t systemDropped = 0;  // SystemDropped: datagrams dropped since the last such row
    uint8_t camera = 0;  // a VISCA row's device number (its bytes carry only the camera address)
    std::array<uint8_t, kMaxBytes> bytes{};

    std::span<const uint8_t> Bytes() const { return {bytes.data(), size}; }
    // Keeps the first kMaxBytes of the bytes and their whole length.
    void SetBytes(std::span<const uint8_t> line) {
        size = static_cast<uint8_t>(std::min(line.size(), kMaxBytes));
        std::copy_n(line.begin(), size, bytes.begin());
        length = static_cast<uint32_t>(line.size());
    }
    bool operator==(const LineEvent&) const = default;
};
