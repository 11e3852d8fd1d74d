#pragma once
// The links a VISCA session talks through (protocol/visca/ViscaSession.h): VISCA over IP or raw
// VISCA on UDP, raw VISCA on TCP (reconnecting with backoff), raw VISCA on a serial line. Each
// has a reader thread of its own, which waits on its socket or port and on a wake-up together,
// so an idle link wakes nobody. Send comes from the session's thread.
#include <chrono>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "links/SysResult.h"
#include "protocol/visca/ViscaSession.h"

class SerialOs;

// What a link tells, on its reader thread: the owner hands it to the session's thread.
class ViscaLinkEvents {
public:
    virtual ~ViscaLinkEvents() = default;
    // One datagram (UDP), or what came on the stream (TCP, serial line).
    virtual void Received(std::span<const uint8_t> bytes) = 0;
    // The link can send: the socket is bound, the connection made, the port opened.
    virtual void Up() = 0;
    // The link can no longer send (the connection lost, the port gone), and why.
    virtual void Down(const SysResult& why) = 0;
};

class ViscaLink : public visca::Transport {
public:
    // Opens and starts the reader; the failure when it could not (a TCP link starts always and
    // keeps trying to connect).
    virtual SysResult Start(ViscaLinkEvents& events) = 0;
    // Stops and joins the reader; afterwards no event comes. Never called from the reader.
    virtual void Stop() = 0;
    // Why the last send failed, for the monitor and the lamp.
    virtual SysResult LastSendFailure() const = 0;
};

struct ViscaUdpEndpoint {
    uint32_t address = 0;  // IPv4, network byte order
    uint16_t port = 52381;
    // The local port replies come to: 0, the system's choice, unless the camera answers only
    // to 52381.
    uint16_t localPort = 0;
};
// Datagrams to the camera; only the camera's own are received.
std::unique_ptr<ViscaLink> MakeViscaUdpLink(const ViscaUdpEndpoint& endpoint);

struct ViscaTcpEndpoint {
    uint32_t address = 0;  // IPv4, network byte order
    uint16_t port = 5678;
    std::chrono::milliseconds connectWait{2000};
    // The wait after a failed or lost connection, doubled each time up to `longestBackoff`.
    std::chrono::milliseconds firstBackoff{250};
    std::chrono::milliseconds longestBackoff{8000};
};
std::unique_ptr<ViscaLink> MakeViscaTcpLink(const ViscaTcpEndpoint& endpoint);

// Raw 8N1 at `baud` (9600 or 38400) on the device; no RTS turn-around (RS-232 and RS-422).
std::unique_ptr<ViscaLink> MakeViscaSerialLink(SerialOs& os, const std::string& path, int32_t baud);
