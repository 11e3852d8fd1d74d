#pragma once
// What a network reader reads: datagrams on the listening socket, one at a time, from the
// configured endpoints only; the first bytes of each go to the receive buffer.
#include <array>
#include <cstdint>

#include "links/Reader.h"
#include "links/UdpSocket.h"
#include "model/AppSettings.h"

class LineTap;

// IPv4 addresses (network byte order) whose datagrams are accepted.
using EndpointList = std::array<uint32_t, kEndpointCount>;

class DatagramInput final : public Reader::Source {
public:
    // socket stays the link's; the reader uses it until stopped. The endpoints are a copy: the
    // UI thread may change the settings while the reader runs.
    // tap: where the line monitor hears of datagrams dropped (by the panel or by the system) or
    // cut short, and of bytes skipped before a frame; none, nothing is told.
    DatagramInput(UdpSocket& socket, const EndpointList& endpoints, LineTap* tap = nullptr)
        : socket_(socket), endpoints_(endpoints), tap_(tap) {}

    SysResult Wait(const WakeUp& wake, WaitEnd& end) override;
    // A datagram from elsewhere is taken and dropped.
    Reader::Taken Take() override;
    // Every accepted datagram is told, also an empty one.
    bool Append(ReceiveBuffer& buffer) override;

private:
    bool Accepts(uint32_t source) const;
    void TellSystemDrops();

    UdpSocket& socket_;
    const EndpointList endpoints_;
    LineTap* tap_;
    DatagramHead head_;
    uint32_t droppedBySystem_ = 0;  // the socket's count at the datagram before
};
