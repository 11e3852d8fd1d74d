#pragma once
// What a link reports when it cannot do its work. The links say what failed and why; the
// windows decide what the operator is shown (ui/texts), so no link holds an operator text.
struct SysResult;  // links/SysResult.h: the failed call behind a fault

enum class LinkFault {
    PortSettings,    // "ComPort" or "BaudRate" is not usable
    PortStart,       // the port could not be opened, configured or read
    PortWrite,       // a frame did not go out, or the converter did not return to receive
    SocketLibrary,   // the socket library did not start
    SenderSocket,    // no sending socket
    Send,            // a datagram did not go out
    ListenerSocket,  // no listening socket
    ListenerBind,    // the listening socket could not take its port
};

class LinkFaultSink {
public:
    virtual ~LinkFaultSink() = default;
    // Called on the UI thread, at the moment the fault happened; returns once the operator
    // has been told, so whatever follows in the link (a pause, the next frame) comes after.
    virtual void Report(LinkFault fault, const SysResult& cause) = 0;
};
