#include "links/NetLink.h"

#include <chrono>

#include "model/AppSettings.h"
#include "model/ControlSession.h"
#include "platform/MessageBoxes.h"
#include "platform/Sleeper.h"

namespace {
// Lets the platform release a closed socket before its replacement is made.
constexpr std::chrono::milliseconds kSocketSettle{200};
}  // namespace

NetLink::NetLink(const AppSettings& settings, const ControlSession& session, ReceiveBuffer& buffer,
                 WindowSystem& windows, MessageBoxes& boxes, Sleeper& sleeper)
    : settings_(settings),
      session_(session),
      buffer_(buffer),
      windows_(windows),
      boxes_(boxes),
      sleeper_(sleeper) {}

NetLink::~NetLink() {
    Shutdown();
    if (sender_ != kNoSocket) CloseSocket(sender_);
}

void NetLink::Setup() {
    ReplaceSender();
    StopChain();
    sleeper_.Sleep(kSocketSettle);
    const SocketHandle listener = OpenListener();
    if (listener != kNoSocket) StartChain(listener);
}

void NetLink::Send(const WireFrame& frame) {
    const auto bytes = frame.Bytes();
    if (!SendDatagram(sender_, bytes.data(), bytes.size(), session_.currentEndpoint, Port()))
        boxes_.ShowApp("Server not respond.");
}

void NetLink::Shutdown() {
    StopChain();
    chains_.clear();  // joins
}

void NetLink::ReplaceSender() {
    if (sender_ != kNoSocket) CloseSocket(sender_);
    sender_ = kNoSocket;
    sleeper_.Sleep(kSocketSettle);
    sender_ = OpenUdpSocket();
    if (sender_ == kNoSocket) ReportSetupFailure("Ошибка настройки соединения (1)");
}

// Closes the current chain's listening socket too; its thread is left to end by itself.
void NetLink::StopChain() {
    if (current_) current_->Stop();
    current_ = nullptr;
    std::erase_if(chains_, [](const auto& chain) { return chain->Finished(); });
}

SocketHandle NetLink::OpenListener() {
    const SocketHandle listener = OpenUdpSocket();
    if (listener == kNoSocket) ReportSetupFailure("Ошибка настройки соединения (3)");
    // No address reuse: a second instance on this host must fail here.
    if (listener != kNoSocket && BindAnyAddress(listener, Port())) return listener;
    if (listener != kNoSocket) CloseSocket(listener);
    ReportSetupFailure("Ошибка настройки соединения (4)");
    return kNoSocket;
}

void NetLink::StartChain(SocketHandle listener) {
    // The chain keeps its own copy: the UI thread may change the settings while it runs.
    auto chain = ReceiveChain::Start(listener, settings_.IPAddress,
                                     HandOver{buffer_, windows_, handOverTurn_});
    if (!chain) return;
    current_ = chain.get();
    chains_.push_back(std::move(chain));
}

void NetLink::ReportSetupFailure(const char* text) {
    boxes_.Show(text, kErrorCaption, BoxIcon::Error, "");
}

uint16_t NetLink::Port() const { return static_cast<uint16_t>(settings_.IPPort & 0xFFFF); }
