#pragma once
// The in-process benchmarks of the panel; each prints its rows of the table.

// A press on "Left" until its datagram reaches the camera, against a bare sendto.
void BenchButtonToWire(int presses);
// The same press when it first switches the network link to the camera's endpoint, against
// the press without a switch.
void BenchPressWithSwitch(int presses);
// The longest the GUI thread is held up by one keystroke in the device number field, against
// the same keystroke in a plain line edit.
void BenchKeystrokeStall(int keystrokes);
// Frames from the serial line relayed to the current endpoint, against socat on the same path.
void BenchSerialRelay(int latencyFrames, int throughputFrames);
// Datagrams from an endpoint through the receive chain into the main window, against a bare
// receive loop.
void BenchNetReceive(int throughputDatagrams, int pacedRate, int pacedSeconds);
// The press with the line monitor open against closed; keystrokes under a datagram flood with
// the monitor open.
void BenchLineMonitor(int presses, int keystrokes);
// SDL's axis event until its frame reaches the camera, against a press on "Left" (the poll
// period apart); the process's wake-ups with no joystick and with one open at rest.
void BenchStickToWire(int moves, int idleSeconds);
// A 10 s sweep of the stick on a 2400 bit/s line, on the line's own clock.
void BenchStickSweep();
// A press and a release on "Left" for an IP camera until its ContinuousMove and its Stop reach
// the camera's HTTP server, the Stop also while the move's answer is held; against the same
// bytes sent by hand on an open connection.
void BenchIpCameraToWire(int presses);
// A press on "Left" for a camera of the table (its own UDP socket) until its datagram arrives,
// against the same press for the configured endpoint; a selection change through the field.
void BenchTableCameraToWire(int presses);
// A press and a release on "Left" for a VISCA camera of the table that answers nothing, until
// its drive and its stop reach the camera's socket, against the press for a Pelco UDP camera.
void BenchViscaCameraToWire(int presses);
