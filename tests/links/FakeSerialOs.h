#pragma once
// Serial ports that record, in order, every operation the link makes on them and can fail any
// of them. They never have input: a port's reader waits until the link wakes it.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "links/SerialOs.h"

class FakeSerialOs : public SerialOs {
public:
    // "open <path>", "configure <rate>", "clear-rts", "write <hex bytes>", "drain", "discard",
    // "set-rts", "close", of every port opened; tests add their own entries (e.g. sleeps) to
    // keep one order.
    std::vector<std::string> log;
    // Operation name as in the log ("write", "drain", ...) -> the errno it fails with; the
    // failure names the operation as its call.
    std::map<std::string, int> failures;
    // Bytes a write reports as written, when it should come up short.
    std::optional<size_t> shortWrite;

    SysValue<std::unique_ptr<SerialPort>> Open(const std::string& path) override;

private:
    class Port;
    // Logs the entry and returns the failure injected for the operation, or 0.
    SysResult Step(const char* operation, const std::string& detail = "");
};
