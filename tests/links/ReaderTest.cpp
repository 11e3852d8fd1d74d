// The one reader of both links, on a source of its own: once Stop has returned, even while the
// reader is held in a hand-over, the source is never used again and nothing more is appended.
#include "links/Reader.h"

#include <gtest/gtest.h>

#include <atomic>
#include <deque>
#include <mutex>

#include "BufferWindow.h"
#include "WakeUpWait.h"
#include "WatchedOs.h"
#include "platform/Messages.h"
#include "protocol/ReceiveBuffer.h"
#include "support/Recorders.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Has its frames ready from the start, then waits on the wake-up alone. Counts every use that
// comes after the test has seen Stop return.
class QueuedFrames final : public Reader::Source {
public:
    QueuedFrames(std::deque<Bytes> frames, const std::atomic<bool>& stopReturned)
        : frames_(std::move(frames)), stopReturned_(stopReturned) {}

    SysResult Wait(const WakeUp& wake, WaitEnd& end) override {
        CountLateUse();
        end = frames_.empty() ? WaitForWakeUp(wake, SerialPort::kNoTimeLimit) : WaitEnd::Input;
        return {};
    }
    Reader::Taken Take() override {
        CountLateUse();
        taken_ = frames_.front();
        frames_.pop_front();
        return Reader::Taken::Input;
    }
    bool Append(ReceiveBuffer& buffer) override {
        buffer.Append(taken_.data(), taken_.size());
        return true;
    }
    int LateUses() const { return lateUses_.load(); }

private:
    void CountLateUse() {
        if (stopReturned_) ++lateUses_;
    }

    std::deque<Bytes> frames_;
    const std::atomic<bool>& stopReturned_;
    Bytes taken_;
    std::atomic<int> lateUses_ = 0;
};

TEST(ReaderTest, StoppedDuringAHeldHandOverItNeverUsesItsSourceOrAppendsAgain) {
    const Bytes first{0xFF, 0x01, 0x00, 0x00, 0x00, 0x00, 0x01};
    const Bytes second{0xFF, 0x02, 0x00, 0x00, 0x00, 0x00, 0x02};
    ReceiveBuffer buffer;
    FakeWindowSystem windows;
    BufferWindow window{buffer, WM_SERIAL_DATA};
    windows.AddWindow(std::string(kMainCaption), &window.target);
    std::mutex turn;
    std::atomic<bool> stopReturned = false;
    auto frames = std::make_unique<QueuedFrames>(std::deque{first, second}, stopReturned);
    const QueuedFrames& source = *frames;
    Reader reader(std::move(frames), HandOver{buffer, windows, turn}, WM_SERIAL_DATA);
    ASSERT_TRUE(reader.Made().Ok());

    window.HoldNext();
    ASSERT_TRUE(reader.Start().Ok());
    ASSERT_TRUE(window.WaitUntilHeld());
    reader.Stop();  // returns although the reader is held in its hand-over
    stopReturned = true;
    window.LetGo();

    EXPECT_TRUE(Eventually([&] { return reader.Finished(); }));
    EXPECT_EQ(source.LateUses(), 0);
    EXPECT_EQ(window.Seen(), std::vector<Bytes>{first});
    EXPECT_EQ(buffer.Count(), 0u);  // the second frame was never appended
    windows.Shutdown();
}

}  // namespace
