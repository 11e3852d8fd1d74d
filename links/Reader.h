#pragma once
// One reader thread of a link: it waits on its source (a serial port, a listening socket) and on
// its wake-up at once, without a time limit, takes what came and hands it to the UI thread by
// the rule of links/HandOver.h. The serial link has one per opening of the port, the network
// link one per set-up.
//
// The reader uses its source only between a look at whether it has been stopped and the end of
// the wait and take that follow, and Stop waits that out (the wake-up ends the wait at once).
// So once Stop returns the source is the link's again: a port may be closed, a UDP port bound
// anew. The hand-over lies outside, so Stop never waits for one.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>

#include "links/HandOver.h"
#include "links/SysResult.h"
#include "links/WakeUp.h"

class Reader {
public:
    // What a wait and take brought.
    enum class Taken {
        Nothing,  // nothing to hand over; wait again
        Input,    // input to hand over
        End,      // the source has gone or failed: the reader ends
    };

    // What one reader reads from, and what it hands over. Every call comes from the reader's
    // thread: Wait and Take only while the link has not stopped the reader, Append with the
    // link's turn held.
    class Source {
    public:
        virtual ~Source() = default;
        // Blocks until input may be pending, the source has gone, or wake is signalled.
        virtual SysResult Wait(const WakeUp& wake, WaitEnd& end) = 0;
        // Takes what is pending without waiting.
        virtual Taken Take() = 0;
        // Appends what was taken to buffer; true when the main window is to be told.
        virtual bool Append(ReceiveBuffer& buffer) = 0;
    };

    // Makes the wake-up at once (Made() tells whether the system gave one); message is what
    // the main window is told with.
    Reader(std::unique_ptr<Source> source, HandOver handOver, uint32_t message,
           uintptr_t wParam = 0);
    // Stops and joins: call only when the thread cannot be waiting for the caller.
    ~Reader();
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    const SysResult& Made() const { return wakeUp_.Made(); }
    // Starts the thread; why not, when it cannot.
    SysResult Start();
    // Never waits for a hand-over in progress. Afterwards the reader uses its source no more,
    // and appends and announces nothing more.
    void Stop();
    // The thread has ended (stopped, or its source gone), or never started.
    bool Finished() const { return finished_.load(); }

private:
    void Run();
    // A whole pass: false when the reader ends.
    bool ReadOnce();
    Taken WaitAndTake();
    bool HandOverTaken();

    const std::unique_ptr<Source> source_;
    const HandOver handOver_;
    const uint32_t message_;
    const uintptr_t wParam_;  // which line of the camera table, for its own message
    WakeUp wakeUp_;
    std::mutex mutex_;  // guards stopped_ and usingSource_; never held across a wait or hand-over
    std::condition_variable sourceFree_;
    bool stopped_ = false;
    bool usingSource_ = false;
    std::atomic<bool> finished_ = true;
    std::thread thread_;
};
