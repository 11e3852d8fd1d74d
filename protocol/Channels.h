#pragma once
// What the send path needs of the two links; SerialLink and NetLink implement these, and the
// dispatch tests use recording fakes.
#include "protocol/WireFrame.h"

class SerialChannel {
public:
    virtual ~SerialChannel() = default;
    // Validates the settings, closes the old port, opens the new one, starts its reader.
    // Shows its own messages; false when the link could not be started.
    virtual bool Restart() = 0;
    // Closes the port; the reader ends by itself. Never waits for the reader.
    virtual void Release() = 0;
    // Returns when the frame has been written, or has been dropped.
    virtual void WriteFrame(const WireFrame& frame) = 0;
};

class NetChannel {
public:
    virtual ~NetChannel() = default;
    // Tears down and rebuilds both sockets and the receive chain.
    virtual void Setup() = 0;
    // One datagram of the frame's 7 or 8 bytes to the current endpoint at "IPPort".
    virtual void Send(const WireFrame& frame) = 0;
};
