#pragma once
// VISCA links that record: every packet a camera of the table sends is a line of the log
// ("visca 2.send 81 01 06 01 ..."), and the test tells what its link heard through `events`.
#include <map>
#include <memory>
#include <string>

#include "model/InetText.h"
#include "protocol/visca/ViscaPorts.h"
#include "support/HexText.h"
#include "support/RecordingChannels.h"

// Every port it opens logs what it sends into the rig's log, by the entry's number.
class RecordingPorts final : public visca::Ports {
public:
    explicit RecordingPorts(EventLog& log) : log_(log) {}

    class Port final : public visca::Port {
    public:
        Port(EventLog& log, int number, visca::PortEvents& events, std::map<int, Port*>& open)
            : log_(log), number_(number), events(events), open_(open) {
            open_[number] = this;
        }
        ~Port() override { open_.erase(number_); }
        bool Send(std::span<const uint8_t> bytes) override {
            log_.Add("visca " + std::to_string(number_) + ".send " +
                     HexText(bytes.data(), bytes.size()));
            return true;
        }
        LineLink Link() const override { return LineLink::Endpoint(InetAddr("127.0.0.8"), 1259); }
        std::string Fault() const override { return {}; }

    private:
        EventLog& log_;
        int number_;

    public:
        visca::PortEvents& events;

    private:
        std::map<int, Port*>& open_;
    };

    std::unique_ptr<visca::Port> Open(const CameraEntry& entry,
                                      visca::PortEvents& events) override {
        ++opened;
        return std::make_unique<Port>(log_, entry.number, events, open);
    }

    int opened = 0;
    std::map<int, Port*> open;

private:
    EventLog& log_;
};
