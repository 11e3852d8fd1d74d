#include "links/NetLink.h"

#include <string>
#include <utility>

#include "model/AppSettings.h"
#include "model/ControlSession.h"
#include "model/InetText.h"
#include "platform/Log.h"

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
// the old chain has closed its listener before the new one binds.
void NetLink::Setup() {
    StartLibrary();
    ReplaceSender();
    StopChain();
    UniqueSocket listener = OpenListener();
    if (listener.Valid()) StartChain(std::move(listener));
}

void NetLink::Send(const WireFrame& frame) {
    const auto bytes = frame.Bytes();
    const SysResult sent =
        SendDatagram(sender_.Get(), bytes.data(), bytes.size(), session_.currentEndpoint, Port());
    if (sent.Ok()) return;
    ReportFault(LinkFault::Send, sent,
                "cannot send to " + InetNtoa(session_.currentEndpoint) + ":" +
                    std::to_string(Port()) + ": " + sent.Text());
}

void NetLink::Shutdown() {
    StopChain();
    chains_.clear();  // joins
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
    sender_.Reset();
    SysValue<UniqueSocket> opened = OpenUdpSocket();
    if (!opened.Ok()) {
        ReportFault(LinkFault::SenderSocket, opened.Error(),
                    "cannot open the sending socket: " + opened.Error().Text());
        return;
    }
    sender_ = std::move(*opened);
}

// Closes the current chain's listening socket too; its thread is left to end by itself.
void NetLink::StopChain() {
    if (current_) current_->Stop();
    current_ = nullptr;
    std::erase_if(chains_, [](const auto& chain) { return chain->Finished(); });
}

UniqueSocket NetLink::OpenListener() {
    SysValue<UniqueSocket> opened = OpenUdpSocket();
    SysResult failure = opened.Error();
    if (!opened.Ok()) {
        ReportFault(LinkFault::ListenerSocket, failure,
                    "cannot open the listening socket: " + failure.Text());
    } else {
        // No address reuse: a second instance on this host must fail here.
        failure = BindAnyAddress(opened->Get(), Port());
        if (failure.Ok()) return std::move(*opened);
        opened->Reset();
    }
    ReportFault(LinkFault::ListenerBind, failure,
                "cannot listen on UDP port " + std::to_string(Port()) + ": " + failure.Text());
    return {};
}

void NetLink::StartChain(UniqueSocket listener) {
    // The chain keeps its own copy: the UI thread may change the settings while it runs.
    auto chain = ReceiveChain::Start(std::move(listener), settings_.IPAddress,
                                     HandOver{buffer_, windows_, handOverTurn_});
    if (!chain) return;
    current_ = chain.get();
    chains_.push_back(std::move(chain));
}

void NetLink::ReportFault(LinkFault fault, const SysResult& cause, const std::string& reason) {
    log_.Warn(LogArea::Net, reason);
    faults_.Report(fault, cause);
}

uint16_t NetLink::Port() const { return static_cast<uint16_t>(settings_.IPPort & 0xFFFF); }
