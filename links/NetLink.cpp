#include "links/NetLink.h"

#include <cerrno>
#include <string>
#include <utility>

#include "links/DatagramInput.h"
#include "links/Reader.h"
#include "model/AppSettings.h"
#include "model/ControlSession.h"
#include "model/InetText.h"
#include "platform/Log.h"
#include "platform/Messages.h"

NetLink::NetLink(const AppSettings& settings, const ControlSession& session, ReceiveBuffer& buffer,
                 WindowSystem& windows, LinkFaultSink& faults, Sleeper& sleeper, Log& log,
                 LibraryStart startLibrary)
    : settings_(settings),
      session_(session),
      buffer_(buffer),
      windows_(windows),
      faults_(faults),
      sleeper_(sleeper),
      log_(log),
      startLibrary_(std::move(startLibrary)) {}

NetLink::~NetLink() { Shutdown(); }

// No pause between the steps: the platform frees a closed UDP socket and its port at once, and
// the old listener is closed before the new one binds.
void NetLink::Setup() {
    StartLibrary();
    ReplaceSender();
    StopListening();
    listener_ = OpenListener();
    if (listener_) StartReader();
}

void NetLink::Send(const WireFrame& frame) {
    const auto bytes = frame.Bytes();
    // Without a sending socket the frame fails as a send on a closed one would.
    const SysResult sent =
        sender_ ? sender_->Send(bytes.data(), bytes.size(), session_.currentEndpoint, Port())
                : SysResult::Failed("sendto", EBADF);
    if (sent.Ok()) return;
    ReportFault(LinkFault::Send, sent,
                "cannot send to " + InetNtoa(session_.currentEndpoint) + ":" +
                    std::to_string(Port()) + ": " + sent.Text());
}

void NetLink::Shutdown() {
    StopListening();
    readers_.clear();  // joins
}

// Started at every set-up and never shut down: the system counts the starts, and sockets made
// after a failed start fail on their own and are reported by their steps.
void NetLink::StartLibrary() {
    const SysResult started = startLibrary_();
    if (started.Ok()) return;
    ReportFault(LinkFault::SocketLibrary, started,
                "cannot start the socket library: " + started.Text());
}

void NetLink::ReplaceSender() {
    sender_.reset();
    SysValue<std::unique_ptr<UdpSocket>> opened = OpenUdpSocket();
    if (!opened.Ok()) {
        ReportFault(LinkFault::SenderSocket, opened.Error(),
                    "cannot open the sending socket: " + opened.Error().Text());
        return;
    }
    sender_ = std::move(*opened);
}

// The reader has let go of the listener once stopped, so it is closed at once and its port is
// free; the reader's thread is left to end by itself.
void NetLink::StopListening() {
    if (reader_) reader_->Stop();
    reader_ = nullptr;
    listener_.reset();
    std::erase_if(readers_, [](const auto& reader) { return reader->Finished(); });
}

std::unique_ptr<UdpSocket> NetLink::OpenListener() {
    SysValue<std::unique_ptr<UdpSocket>> opened = OpenUdpSocket();
    SysResult failure = opened.Error();
    if (!opened.Ok()) {
        ReportFault(LinkFault::ListenerSocket, failure,
                    "cannot open the listening socket: " + failure.Text());
    } else {
        // No address reuse: a second instance on this host must fail here.
        failure = (*opened)->BindAnyAddress(Port());
        if (failure.Ok()) return std::move(*opened);
        opened->reset();
    }
    ReportFault(LinkFault::ListenerBind, failure,
                "cannot listen on UDP port " + std::to_string(Port()) + ": " + failure.Text());
    return {};
}

// The accepted senders are the endpoints as configured now. Without a reader nobody would hear
// the listener: it is closed.
void NetLink::StartReader() {
    auto reader = std::make_unique<Reader>(
        std::make_unique<DatagramInput>(*listener_, settings_.IPAddress, tap_),
        HandOver{buffer_, windows_, handOverTurn_}, WM_NET_DATA);
    if (!reader->Made().Ok() || !reader->Start().Ok()) {
        listener_.reset();
        return;
    }
    reader_ = reader.get();
    readers_.push_back(std::move(reader));
}

void NetLink::ReportFault(LinkFault fault, const SysResult& cause, const std::string& reason) {
    log_.Warn(LogArea::Net, reason);
    faults_.Report(fault, cause);
}

uint16_t NetLink::Port() const { return static_cast<uint16_t>(settings_.IPPort & 0xFFFF); }
