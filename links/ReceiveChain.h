#pragma once
// One listening socket and the thread that receives on it, one datagram at a time: each
// accepted datagram is appended to the network receive buffer and announced to the main
// window with WM_NET_DATA before the next receive, by the hand-over rule of links/HandOver.h.
#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>

#include "links/HandOver.h"
#include "links/UdpSocket.h"
#include "links/WakeUp.h"
#include "model/AppSettings.h"

// IPv4 addresses (network byte order) whose datagrams are accepted.
using EndpointList = std::array<uint32_t, kEndpointCount>;

class ReceiveChain {
public:
    // Takes the bound listening socket and starts the thread. Null when no thread can be
    // started; the socket is closed then.
    static std::unique_ptr<ReceiveChain> Start(std::unique_ptr<UdpSocket> listener,
                                               const EndpointList& endpoints, HandOver handOver);
    // Stops and joins: call only when the thread cannot be waiting for the caller.
    ~ReceiveChain();
    ReceiveChain(const ReceiveChain&) = delete;
    ReceiveChain& operator=(const ReceiveChain&) = delete;

    // Never waits for a hand-over in progress. Afterwards the chain appends and announces
    // nothing more, and its socket is closed and its port free.
    void Stop();
    // The thread has ended (stopped, or its socket failed).
    bool Finished() const { return finished_.load(); }

private:
    ReceiveChain(std::unique_ptr<UdpSocket> listener, const EndpointList& endpoints,
                 HandOver handOver);
    void Run();
    // A whole pass: false when the chain ends.
    bool ReceiveOne();
    bool Accepts(uint32_t source) const;

    const EndpointList endpoints_;
    const HandOver handOver_;
    WakeUp wakeUp_;
    std::mutex mutex_;  // guards stopped_, waiting_, socket_; never held across a wait or hand-over
    std::condition_variable waitEnded_;
    bool stopped_ = false;
    bool waiting_ = false;  // the thread is waiting on socket_
    std::unique_ptr<UdpSocket> socket_;
    std::atomic<bool> finished_ = false;
    std::thread thread_;
};
