#pragma once
// The system's serial calls, watched: the bytes the reads return and how the reader's waits
// begin and end. The real calls are MakeSystemSerialOs()'s.
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

#include "links/SerialOs.h"

class WatchedOs : public SerialOs {
public:
    using Ready = SerialPort::Ready;

    WatchedOs();

    // The system's port, watched.
    SysValue<std::unique_ptr<SerialPort>> Open(const std::string& path) override;

    // Up to 5 s for n bytes read in all.
    bool WaitForBytesRead(size_t n);
    // Up to 5 s for the reader to begin a wait.
    bool WaitForReaderWaiting();
    std::optional<Ready> LastReady();
    // Waits that would have ended by themselves: each is a wake-up of an idle program.
    int TimedWaits();

private:
    class Port;
    void Update(const std::function<void()>& change);
    bool WaitFor(const std::function<bool()>& ready);

    const std::unique_ptr<SerialOs> system_;
    std::mutex mutex_;
    std::condition_variable changed_;
    size_t bytesRead_ = 0;
    int waits_ = 0;
    int timedWaits_ = 0;
    std::optional<Ready> lastReady_;
};

// Up to 5 s for a condition the test cannot be told about.
bool Eventually(const std::function<bool()>& condition);
