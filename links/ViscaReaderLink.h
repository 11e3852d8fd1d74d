#pragma once
// What the three VISCA links share: a wake-up and a reader thread, started after the link has
// opened what it reads and stopped (the wake-up signalled, the thread joined) before it closes
// it again. A signalled wake-up stays signalled, so every start makes a new one.
#include <memory>
#include <thread>

#include "links/ViscaLink.h"
#include "links/WakeUp.h"

class ViscaReaderLink : public ViscaLink {
public:
    // Derived links call Stop() in their own destructor, while their members are still there.
    ~ViscaReaderLink() override = default;

    SysResult Start(ViscaLinkEvents& events) final {
        Stop();
        wake_ = std::make_unique<WakeUp>();
        if (!wake_->Made().Ok()) return wake_->Made();
        if (const SysResult opened = Open(); !opened.Ok()) return opened;
        reader_ = std::thread([this, &events] { Read(events); });
        return {};
    }

    void Stop() final {
        if (!reader_.joinable()) return;
        Interrupt();
        wake_->Signal();
        reader_.join();
        Close();
    }

protected:
    // Opens what the reader reads, on the caller's thread.
    virtual SysResult Open() = 0;
    // The reader's thread: until the wake-up ends its wait.
    virtual void Read(ViscaLinkEvents& events) = 0;
    // Before the wake-up is signalled: anything else the reader may be waiting on.
    virtual void Interrupt() {}
    // Once the reader has ended.
    virtual void Close() = 0;

    const WakeUp& Wake() const { return *wake_; }

private:
    std::unique_ptr<WakeUp> wake_;
    std::thread reader_;
};
