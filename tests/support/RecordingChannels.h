#pragma once
// Recording fakes of the two links. Both write into one shared, ordered event log so a test
// can assert the order of writes, set-ups, sleeps and dialogs across the links.
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "model/ControlSession.h"
#include "protocol/Channels.h"

class RecordingSleeper;

// "FF 01 00 04 1F 00 24"
std::string FrameText(const WireFrame& frame);
// Dotted text of an IPv4 address held in network byte order.
std::string EndpointText(uint32_t networkOrder);
// 127.0.0.<last> in network byte order.
uint32_t LoopbackEndpoint(uint8_t last);

class EventLog {
public:
    void Add(std::string event);
    std::vector<std::string> Events() const;
    void Clear();

private:
    mutable std::mutex mutex_;
    std::vector<std::string> events_;
};

// Logs every sleep of the recorder as "sleep <ms>".
void LogSleepsTo(RecordingSleeper& sleeper, EventLog& log);

// Logs "serial.restart", "serial.release", "serial.write <frame>".
class RecordingSerial : public SerialChannel {
public:
    explicit RecordingSerial(EventLog& log) : log_(log) {}

    bool Restart() override;
    void Release() override;
    void WriteFrame(const WireFrame& frame) override;

    bool restartResult = true;  // what Restart() answers
    std::vector<WireFrame> written;

private:
    EventLog& log_;
};

struct SentDatagram {
    WireFrame frame;
    uint32_t endpoint;  // currentEndpoint at the time of the send, network byte order
    bool operator==(const SentDatagram&) const = default;
};

// Logs "net.setup" and "net.send <frame> -> <endpoint>", the endpoint read from the session
// at each send, as the real link does.
class RecordingNet : public NetChannel {
public:
    RecordingNet(EventLog& log, const ControlSession& session) : log_(log), session_(session) {}

    void Setup() override;
    void Send(const WireFrame& frame) override;

    int setups = 0;
    std::vector<SentDatagram> sent;

private:
    EventLog& log_;
    const ControlSession& session_;
};
