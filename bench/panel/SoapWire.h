#pragma once
// A camera on loopback for the ONVIF rows: the simulator's services behind a poll loop on a
// thread of its own, so an arrival is seen while the GUI thread is busy. Every whole request
// is stamped when the read that completed it returned; a move's answer can be held back.
#include <QString>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

// A request as the camera saw it come in.
struct SoapArrival {
    QString operation;  // "ContinuousMove", "Stop", ...; "bare" for a request to /bare
    int64_t stampNs = 0;
    int64_t bytes = 0;  // the request with its head
};

// The HTTP path a request is only stamped on, never answered: the baseline's.
inline constexpr const char* kBarePath = "/bare";

class SoapWire {
public:
    // Listens on 127.0.0.1 at a free port; the camera's user and password are admin/admin.
    SoapWire();
    ~SoapWire();
    SoapWire(const SoapWire&) = delete;
    SoapWire& operator=(const SoapWire&) = delete;

    uint16_t Port() const { return port_; }
    // While set, the answer to a ContinuousMove is kept; cleared, the kept ones go out.
    void HoldMoves(bool hold);
    // The oldest arrival not yet taken, without waiting.
    std::optional<SoapArrival> Take();

private:
    struct Loop;
    void Wake();

    int listener_ = -1;
    int wake_ = -1;
    uint16_t port_ = 0;
    std::mutex mutex_;
    std::deque<SoapArrival> arrivals_;
    bool hold_ = false;
    bool stop_ = false;
    std::thread thread_;
};
