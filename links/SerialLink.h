#pragma once
// The RS-485 serial link: frames out on the COM port with RTS as the converter's direction
// line, and one reader (links/Reader.h) per opening of the port that fills the serial receive
// buffer and tells the main window with WM_SERIAL_DATA.
#include <chrono>
#include <cstddef>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "links/SysResult.h"
#include "protocol/Channels.h"

struct AppSettings;
class LinkFaultSink;
class Profile;
class ReceiveBuffer;
class Reader;
class SerialOs;
class SerialPort;
class Sleeper;
class WindowSystem;
class LineTap;
class Log;

// A line of the camera table differs from the configured one: its own device, RTS as its
// entry says, and its own message to the main window.
struct SerialLineOptions {
    std::string device;  // empty: the device of "ComPort" (through the section "Ports")
    bool rtsDirection = true;
    uint32_t message = 0;  // 0: WM_SERIAL_DATA
    uintptr_t wParam = 0;
};

class SerialLink : public SerialChannel {
public:
    // settings ("ComPort", "BaudRate") and profile (section "Ports") are read on the UI thread,
    // in Restart and OpenPort only. buffer is the serial receive buffer.
    SerialLink(const AppSettings& settings, Profile& profile, ReceiveBuffer& buffer,
               WindowSystem& windows, LinkFaultSink& faults, Sleeper& sleeper, SerialOs& os,
               Log& log, SerialLineOptions options = {});
    ~SerialLink() override;
    SerialLink(const SerialLink&) = delete;
    SerialLink& operator=(const SerialLink&) = delete;

    // Opens and configures the port of "ComPort" at "BaudRate". A false result, whose reason
    // goes to the log, leaves whatever was opened in place; the next Restart or Release closes
    // it.
    bool OpenPort();
    bool Restart() override;
    void Release() override;
    void WriteFrame(const WireFrame& frame) override;
    // Readers started from now on tell the line monitor of the bytes they skip.
    void TapInto(LineTap& tap) { tap_ = &tap; }

    // Closes the port and joins every reader. Call after WindowSystem::Shutdown(), so that no
    // reader is blocked delivering to the UI thread.
    void Shutdown();

    // Readers that have not ended yet.
    std::size_t ActiveReaders() const;

private:
    // Why a frame did not go out: the failed call, and the log's words for it.
    struct NotSent {
        SysResult cause;
        std::string text;
    };
    // Why the frame did not go out, nothing when it did.
    // restored: set when the converter went back to receive before the pacing pause.
    std::optional<NotSent> SendFrame(SerialPort& port, const WireFrame& frame,
                                     std::optional<SysResult>& restored);
    void ClosePort();
    // RTS as the converter's direction line, when the line uses it.
    SysResult ToTransmit(SerialPort& port) const;
    SysResult ToReceive(SerialPort& port) const;
    bool StartReader();
    void ReapEndedReaders();
    // Logs the line and keeps the cause for the start's fault; false, for the caller to return.
    bool StartFailed(const std::string& line, const SysResult& cause);
    void ReportWriteFault(const std::string& line, const SysResult& cause);

    const AppSettings& settings_;
    Profile& profile_;
    ReceiveBuffer& buffer_;
    WindowSystem& windows_;
    LinkFaultSink& faults_;
    Sleeper& sleeper_;
    SerialOs& os_;
    Log& log_;
    const SerialLineOptions options_;

    std::mutex handOverTurn_;  // outlives every reader: they are joined before it goes
    // The current opening: its port, none before the first start and after a release, and its
    // reader, none until it has started.
    std::unique_ptr<SerialPort> port_;
    std::string portName_;  // "/dev/ttyUSB0 (COM5)", for the log
    LineTap* tap_ = nullptr;
    Reader* reader_ = nullptr;
    // Readers whose thread has not been joined yet; the last one may be the current one.
    std::vector<std::unique_ptr<Reader>> readers_;
    std::chrono::milliseconds pacingDelay_{0};
    std::chrono::milliseconds drainBound_{0};
    SysResult startFailure_;  // why the last OpenPort or StartReader failed
};
