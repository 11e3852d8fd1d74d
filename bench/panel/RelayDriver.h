#pragma once
// Drives a serial-to-UDP relay: frames written into one end of a pty, datagrams counted at
// the camera's socket. The relay under test may be the panel or socat.
#include "common/Stats.h"
#include "common/Udp.h"

struct RelayFigures {
    Summary latencyUs;           // one frame in flight: its write to its arrival
    double framesPerSecond = 0;  // frames (7 bytes each) arriving, whatever the datagram sizes
    long lostFrames = 0;
};

struct RelayLoad {
    int latencyFrames = 0;
    int throughputFrames = 0;
    // Frames written but not yet arrived, at most: bursts of this size stay below what the
    // panel's serial receive buffer holds (255 bytes).
    int window = 32;
};

// writeFd: the pty end the relay does not read. Frames carry device address 1.
RelayFigures DriveRelay(int writeFd, LoopbackSocket& camera, const RelayLoad& load);
