#pragma once
// The network link: every frame as one UDP datagram to the current endpoint at "IPPort", and
// a listening socket on "IPPort" of every local address whose datagrams from the configured
// endpoints go to the network receive buffer, each announced to the main window by the
// listener's reader (links/Reader.h).
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "links/UdpSocket.h"
#include "protocol/Channels.h"
#include "protocol/LinkFaults.h"

struct AppSettings;
struct ControlSession;
class ReceiveBuffer;
class Reader;
class WindowSystem;
class LinkFaultSink;
class Sleeper;
class Log;

class LineTap;

class NetLink final : public NetChannel {
public:
    // How the link starts the socket library: StartSocketLibrary, unless a test gives its own.
    using LibraryStart = std::function<SysResult()>;

    NetLink(const AppSettings& settings, const ControlSession& session, ReceiveBuffer& buffer,
            WindowSystem& windows, LinkFaultSink& faults, Sleeper& sleeper, Log& log,
            LibraryStart startLibrary = StartSocketLibrary);
    // Shuts down and closes the sending socket.
    ~NetLink() override;
    NetLink(const NetLink&) = delete;
    NetLink& operator=(const NetLink&) = delete;

    // Starts the socket library (a failure is reported and set-up carries on), replaces both
    // sockets and starts a new reader on the new listening socket; the accepted senders
    // are the eight endpoints as configured now. Never pauses: the operator's keystroke or press
    // that caused it is not held up.
    void Setup() override;
    // Readers started from now on tell the line monitor what they drop.
    void TapInto(LineTap& tap) { tap_ = &tap; }
    void Send(const WireFrame& frame) override;
    // Stops the current reader and joins every reader. Call it once the window system has
    // been shut down, so no reader is left waiting for the UI thread.
    void Shutdown();

private:
    void StartLibrary();
    void ReplaceSender();
    void StopListening();
    // The bound listening socket, or none after reporting why.
    std::unique_ptr<UdpSocket> OpenListener();
    void StartReader();
    // The reason goes to the log, the fault to the sink.
    void ReportFault(LinkFault fault, const SysResult& cause, const std::string& reason);
    uint16_t Port() const;

    const AppSettings& settings_;
    const ControlSession& session_;
    ReceiveBuffer& buffer_;
    WindowSystem& windows_;
    LinkFaultSink& faults_;
    // Any deliberate wait of the link goes through here, so tests see it; set-up makes none.
    [[maybe_unused]] Sleeper& sleeper_;
    Log& log_;
    const LibraryStart startLibrary_;

    std::unique_ptr<UdpSocket> sender_;
    std::mutex handOverTurn_;  // outlives every reader
    // The listening socket and its reader, none when set-up could not make them.
    std::unique_ptr<UdpSocket> listener_;
    Reader* reader_ = nullptr;
    // Every reader whose thread may still run; the last one may be the current one.
    std::vector<std::unique_ptr<Reader>> readers_;
    LineTap* tap_ = nullptr;
};
