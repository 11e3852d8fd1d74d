#include "links/Reader.h"

#include <system_error>

#include "platform/Messages.h"
#include "platform/WindowSystem.h"

Reader::Reader(std::unique_ptr<Source> source, HandOver handOver, uint32_t message,
               uintptr_t wParam)
    : source_(std::move(source)), handOver_(handOver), message_(message), wParam_(wParam) {}

Reader::~Reader() {
    Stop();
    if (thread_.joinable()) thread_.join();
}

SysResult Reader::Start() {
    finished_ = false;
    try {
        thread_ = std::thread([this] { Run(); });
    } catch (const std::system_error& failure) {
        finished_ = true;
        return SysResult::Failed("std::thread", failure.code().value());
    }
    return {};
}

void Reader::Stop() {
    std::unique_lock lock(mutex_);
    stopped_ = true;
    wakeUp_.Signal();
    sourceFree_.wait(lock, [this] { return !usingSource_; });
}

void Reader::Run() {
    while (ReadOnce()) {
    }
    finished_ = true;
}

bool Reader::ReadOnce() {
    {
        std::lock_guard lock(mutex_);
        if (stopped_) return false;
        usingSource_ = true;
    }
    const Taken taken = WaitAndTake();
    {
        std::lock_guard lock(mutex_);
        usingSource_ = false;
    }
    sourceFree_.notify_all();
    switch (taken) {
        case Taken::Nothing: return true;
        case Taken::Input: return HandOverTaken();
        case Taken::End: return false;
    }
    return false;
}

// A signal handler that interrupts the wait ends it as Idle: the reader waits again. A wake-up
// ends the reader, since it stays signalled.
Reader::Taken Reader::WaitAndTake() {
    WaitEnd end = WaitEnd::Idle;
    if (!source_->Wait(wakeUp_, end).Ok()) return Taken::End;
    switch (end) {
        case WaitEnd::Input: return source_->Take();
        case WaitEnd::Idle: return Taken::Nothing;
        case WaitEnd::Woken:
        case WaitEnd::Hangup: return Taken::End;
    }
    return Taken::End;
}

// The hand-over rule of links/HandOver.h: the turn first, then whether this reader is stopped.
// The window's handler empties the buffer while this thread waits in the synchronous send.
bool Reader::HandOverTaken() {
    std::lock_guard turn(handOver_.turn);
    {
        std::lock_guard lock(mutex_);
        if (stopped_) return false;
    }
    if (source_->Append(handOver_.buffer))
        handOver_.windows.Send(kMainCaption, message_, wParam_, 0);
    return true;
}
