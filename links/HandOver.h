#pragma once
// Where a link's reader threads hand their bytes to the UI thread, and the rule both links
// follow there. A receive buffer has no lock of its own; this rule keeps its users apart:
// - A reader appends to the buffer only while it holds its link's turn, and keeps the turn
//   until the main window has handled the announcement (the synchronous send has returned).
//   So the readers of one link, an old one still finishing and its successor, never touch the
//   buffer at once.
// - The UI thread touches the buffer only in the main window's handler of that announcement,
//   that is while the reader holding the turn waits in its send.
// - A reader that holds the turn first looks whether its link has stopped it; a stopped
//   reader appends and announces nothing more.
// - The UI thread never takes the turn, so stopping a reader never waits for its hand-over.
#include <mutex>

class ReceiveBuffer;
class WindowSystem;

struct HandOver {
    ReceiveBuffer& buffer;
    WindowSystem& windows;
    std::mutex& turn;  // one per link, outliving all its readers
};
