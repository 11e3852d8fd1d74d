// The table's VISCA links as the routes get them: an entry's TCP camera is connected to, its
// packets go out, and what the reader hears reaches the camera's events only through the queued
// call, on the thread that runs it; calls still queued when the port has gone do nothing.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "TcpPeer.h"
#include "links/SerialOs.h"
#include "links/TableViscaPorts.h"
#include "support/HexText.h"
#include "support/MemoryProfile.h"

namespace {

// The UI thread's queue: the readers' calls wait here until the test runs them.
class CallQueue {
public:
    QueuedCall Queue() {
        return [this](std::function<void()> call) {
            const std::lock_guard lock(mutex_);
            calls_.push_back(std::move(call));
            queued_.notify_all();
        };
    }
    // Waits until at least `count` calls are queued (within 5 s).
    bool WaitFor(size_t count) {
        std::unique_lock lock(mutex_);
        return queued_.wait_for(lock, std::chrono::seconds(5),
                                [&] { return calls_.size() >= count; });
    }
    // Runs every call queued so far once at least `count` have come.
    void RunWhen(size_t count) {
        WaitFor(count);
        std::vector<std::function<void()>> calls;
        {
            const std::lock_guard lock(mutex_);
            calls.swap(calls_);
        }
        for (const auto& call : calls) call();
    }

private:
    std::mutex mutex_;
    std::condition_variable queued_;
    std::vector<std::function<void()>> calls_;
};

class SeenOnThisThread final : public visca::PortEvents {
public:
    void Received(std::span<const uint8_t> bytes) override {
        EXPECT_EQ(std::this_thread::get_id(), thread_);
        received += HexText(bytes.data(), bytes.size());
    }
    void Up() override {
        EXPECT_EQ(std::this_thread::get_id(), thread_);
        ++ups;
    }
    void Down(const std::string&) override { ++downs; }

    std::string received;
    int ups = 0;
    int downs = 0;

private:
    std::thread::id thread_ = std::this_thread::get_id();
};

CameraEntry TcpCamera(uint16_t port) {
    CameraEntry entry{13, "tcp", CameraKind::Visca, UdpLineConfig{0x0100007F, port}, 1, {}, {}};
    entry.visca.transport = ViscaTransport::RawTcp;
    return entry;
}

}  // namespace

TEST(TableViscaPorts, TheReadersEventsComeOnlyThroughTheQueuedCall) {
    TcpPeer camera;
    ASSERT_TRUE(camera.Ok());
    MemoryProfile profile;
    const auto os = MakeSystemSerialOs();
    CallQueue queue;
    TableViscaPorts ports(profile, *os, queue.Queue());
    SeenOnThisThread events;
    auto port = ports.Open(TcpCamera(camera.Port()), events);
    ASSERT_TRUE(camera.Accept());
    EXPECT_EQ(port->Link(), LineLink::Endpoint(0x0100007F, camera.Port()));
    queue.RunWhen(1);
    EXPECT_EQ(events.ups, 1);

    ASSERT_TRUE(port->Send(HexBytes("81 01 06 04 FF")));
    EXPECT_EQ(camera.Receive(5), "81 01 06 04 FF");
    ASSERT_TRUE(camera.Send(HexBytes("90 41 FF")));
    EXPECT_EQ(events.received, "");  // not before the queued call runs
    queue.RunWhen(1);
    EXPECT_EQ(events.received, "90 41 FF");
    EXPECT_EQ(port->Fault(), "");

    // Gone with a reply still queued: the call finds no port and does nothing.
    ASSERT_TRUE(camera.Send(HexBytes("90 51 FF")));
    ASSERT_TRUE(queue.WaitFor(1));
    port.reset();
    queue.RunWhen(0);
    EXPECT_EQ(events.received, "90 41 FF");
}

TEST(TableViscaPorts, ASerialPortThatCannotOpenIsItsFaultAndIsTriedAgainAtTheNextSend) {
    MemoryProfile profile;
    const auto os = MakeSystemSerialOs();
    CallQueue queue;
    TableViscaPorts ports(profile, *os, queue.Queue());
    SeenOnThisThread events;
    CameraEntry entry{14,
                      "serial",
                      CameraKind::Visca,
                      SerialLineConfig{"/nonexistent/dravent-visca", 9600, false},
                      1,
                      {},
                      {}};
    entry.visca.transport = ViscaTransport::Serial;
    const auto port = ports.Open(entry, events);
    EXPECT_NE(port->Fault(), "");
    EXPECT_FALSE(port->Send(HexBytes("81 01 06 04 FF")));
    EXPECT_NE(port->Fault(), "");
}
