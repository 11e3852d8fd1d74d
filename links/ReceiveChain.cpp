#include "links/ReceiveChain.h"

#include <algorithm>
#include <system_error>

#include "platform/Messages.h"
#include "platform/WindowSystem.h"
#include "protocol/ReceiveBuffer.h"

std::unique_ptr<ReceiveChain> ReceiveChain::Start(std::unique_ptr<UdpSocket> listener,
                                                  const EndpointList& endpoints,
                                                  HandOver handOver) {
    std::unique_ptr<ReceiveChain> chain(new ReceiveChain(std::move(listener), endpoints, handOver));
    if (!chain->wakeUp_.Made().Ok()) return nullptr;
    try {
        chain->thread_ = std::thread([raw = chain.get()] { raw->Run(); });
    } catch (const std::system_error&) {
        return nullptr;
    }
    return chain;
}

ReceiveChain::ReceiveChain(std::unique_ptr<UdpSocket> listener, const EndpointList& endpoints,
                           HandOver handOver)
    : endpoints_(endpoints), handOver_(handOver), socket_(std::move(listener)) {}

ReceiveChain::~ReceiveChain() {
    Stop();
    if (thread_.joinable()) thread_.join();
}

// Waits only for the receiver to come back from its wait on the socket, which the wake-up ends
// at once; never for a hand-over. Closing the socket while the wait still holds it would
// leave the port bound for a moment, and the next set-up's bind would fail.
void ReceiveChain::Stop() {
    std::unique_lock lock(mutex_);
    stopped_ = true;
    wakeUp_.Signal();
    waitEnded_.wait(lock, [this] { return !waiting_; });
    socket_.reset();
}

void ReceiveChain::Run() {
    while (ReceiveOne()) {
    }
    finished_ = true;
}

bool ReceiveChain::ReceiveOne() {
    UdpSocket* socket = nullptr;
    {
        std::lock_guard lock(mutex_);
        if (stopped_) return false;
        socket = socket_.get();
        waiting_ = true;
    }
    WaitEnd end = WaitEnd::Idle;
    const bool waited = socket->WaitForDatagram(wakeUp_, end).Ok();
    {
        std::lock_guard lock(mutex_);
        waiting_ = false;
    }
    waitEnded_.notify_all();

    // The hand-over rule of links/HandOver.h: the turn first, then whether this chain is stopped.
    std::lock_guard turn(handOver_.turn);
    {
        std::lock_guard lock(mutex_);
        if (stopped_) return false;
        DatagramHead head;
        const ReceiveResult result = waited ? socket_->ReceiveHead(head) : ReceiveResult::Failed;
        if (result == ReceiveResult::Failed) {
            stopped_ = true;
            socket_.reset();
            return false;
        }
        if (result == ReceiveResult::NothingPending || !Accepts(head.source)) return true;
        handOver_.buffer.Append(head.bytes.data(), std::min(head.length, DatagramHead::kKept));
        handOver_.buffer.Resync();
    }
    handOver_.windows.Send(kMainCaption, WM_NET_DATA, 0, 0);
    return true;
}

bool ReceiveChain::Accepts(uint32_t source) const {
    return std::find(endpoints_.begin(), endpoints_.end(), source) != endpoints_.end();
}
