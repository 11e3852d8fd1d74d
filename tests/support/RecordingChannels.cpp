/*
 * Records what the two links are asked to do instead of sending anything. Each call on the serial
 * or network fake becomes one text line in the shared event log, and logged sleeps join the same
 * list, so its order is the order of the calls. Frames and datagrams are also kept in binary form
 * for exact comparison.
 */
#include "RecordingChannels.h"

#include <cstdio>
#include <cstring>

#include "HexText.h"
#include "Recorders.h"

std::string FrameText(const WireFrame& frame) { return HexText(frame); }

std::string EndpointText(uint32_t networkOrder) {
    uint8_t parts[4];
    std::memcpy(parts, &networkOrder, sizeof parts);
    return std::to_string(parts[0]) + '.' + std::to_string(parts[1]) + '.' +
           std::to_string(parts[2]) + '.' + std::to_string(parts[3]);
}

uint32_t LoopbackEndpoint(uint8_t last) {
    const uint8_t parts[4] = {127, 0, 0, last};
    uint32_t networkOrder = 0;
    // Copying bytes rather than shifting gives network order on any host: 127, 0, 0, 5 lie in
    // memory in that order.
    std::memcpy(&networkOrder, parts, sizeof networkOrder);
    return networkOrder;
}

void EventLog::Add(std::string event) {
    std::lock_guard lock(mutex_);
    events_.push_back(std::move(event));
}

std::vector<std::string> EventLog::Events() const {
    std::lock_guard lock(mutex_);
    return events_;
}

void EventLog::Clear() {
    std::lock_guard lock(mutex_);
    events_.clear();
}

void LogSleepsTo(RecordingSleeper& sleeper, EventLog& log) {
    // The log is held by reference, so it must outlive the sleeper's callback.
    sleeper.onSleep = [&log](std::chrono::milliseconds duration) {
        log.Add("sleep " + std::to_string(duration.count()));
    };
}

bool RecordingSerial::Restart() {
    log_.Add("serial.restart");
    return restartResult;
}

void RecordingSerial::Release() { log_.Add("serial.release"); }

void RecordingSerial::WriteFrame(const WireFrame& frame) {
    written.push_back(frame);
    log_.Add("serial.write " + FrameText(frame));
}

void RecordingNet::Setup() {
    ++setups;
    log_.Add("net.setup");
}

void RecordingNet::Send(const WireFrame& frame) {
    sent.push_back({frame, session_.currentEndpoint});
    log_.Add("net.send " + FrameText(frame) + " -> " + EndpointText(session_.currentEndpoint));
}
