#pragma once
// The in-process benchmarks of the panel; each prints its rows of the table.

// A press on "Left" until its datagram reaches the camera, against a bare sendto.
void BenchButtonToWire(int presses);
// Frames from the serial line relayed to the current endpoint, against socat on the same path.
void BenchSerialRelay(int latencyFrames, int throughputFrames);
// Datagrams from an endpoint through the receive chain into the main window, against a bare
// receive loop.
void BenchNetReceive(int throughputDatagrams, int pacedRate, int pacedSeconds);
