#pragma once
// Recording lines of the camera table: each line logs "line <name>.send <frame>" into the
// shared event log, where <name> is the serial port's text or "udp <address>:<port>". A test
// may make a line fail from its next send on (it keeps the reason and sends nothing).
#include <map>
#include <memory>
#include <string>

#include "protocol/FrameLine.h"

class EventLog;

class RecordingLine final : public FrameLine {
public:
    RecordingLine(EventLog& log, std::string name, LineLink link, FrameProtocol dialect)
        : name(std::move(name)), dialect(dialect), log_(log), link_(link) {}

    void Send(const WireFrame& frame) override;
    LineLink Link() const override { return link_; }
    std::string Fault() const override { return fault_; }
    void Listen(std::function<void(const PelcoFrame& frame)> heard) override {
        this->heard = std::move(heard);
    }

    const std::string name;
    const FrameProtocol dialect;
    std::string failWith;  // set by a test: the next sends fail with this reason
    int opened = 0;        // how many times a failed or new line was tried
    // Who the routes made hear the line: a test hands it the camera's answers.
    std::function<void(const PelcoFrame& frame)> heard;

private:
    EventLog& log_;
    LineLink link_;
    bool open_ = false;
    std::string fault_;
};

class RecordingLines final : public FrameLines {
public:
    explicit RecordingLines(EventLog& log) : log_(log) {}

    FrameLine& LineOf(const CameraLinkConfig& link, FrameProtocol dialect) override;
    void KeepOnly(const std::vector<CameraLinkConfig>& links) override;
    void TakeReceived(uintptr_t /*line*/, ReplyValues& /*replies*/) override {}

    // The line of that name ("/dev/ttyUSB1", "udp 127.0.0.9:4100"); null when none is open.
    RecordingLine* Named(const std::string& name);

private:
    EventLog& log_;
    std::map<std::string, std::unique_ptr<RecordingLine>> lines_;
};
