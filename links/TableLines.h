#pragma once
// The real lines of the camera table: each serial port it names opened once (a SerialLink with
// its own device, rate, RTS use, receive buffer and reader, whose data reaches the main window
// as WM_TABLE_LINE_DATA), each UDP endpoint with a socket of its own. Their faults are kept for
// the cameras' state, never shown in a box; a line that failed is opened again at its next use.
// The configured "ComPort", the network link, its endpoint and its listener are not touched.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "protocol/FrameLine.h"

class Profile;
class WindowSystem;
class Sleeper;
class SerialOs;
class Log;
class LineTap;

// The device a table entry's port names: "COM<n>" through the section "Ports" (or the system's
// name for it), any other text as it is.
std::string TableLineDevice(const std::string& port, Profile& profile);

// How the table's rules see serial lines on this machine: a port text resolved by
// TableLineDevice, and the device of the configured "ComPort" (none while it is 0).
SerialNames SerialNamesOf(int32_t comPort, Profile& profile);

class TableLines final : public FrameLines {
public:
    // comPort: the configured "ComPort" now, whose device no table line opens.
    TableLines(
        Profile& profile, WindowSystem& windows, Sleeper& sleeper, SerialOs& os, Log& log,
        LineTap& tap, std::function<int32_t()> comPort = [] { return 0; });
    ~TableLines() override;
    TableLines(const TableLines&) = delete;
    TableLines& operator=(const TableLines&) = delete;

    FrameLine& LineOf(const CameraLinkConfig& link, FrameProtocol dialect) override;
    void KeepOnly(const std::vector<CameraLinkConfig>& links) override;
    void TakeReceived(uintptr_t line, ReplyValues& replies) override;
    // Closes every line and joins its reader; after WindowSystem::Shutdown, like the links.
    void Shutdown();

    class Line;

private:
    Profile& profile_;
    WindowSystem& windows_;
    Sleeper& sleeper_;
    SerialOs& os_;
    Log& log_;
    LineTap& tap_;
    std::function<int32_t()> comPort_;
    std::map<uintptr_t, std::unique_ptr<Line>> lines_;
    // Lines no entry names any more: closed, their readers joined at Shutdown.
    std::vector<std::unique_ptr<Line>> retired_;
    uintptr_t nextKey_ = 1;
};
