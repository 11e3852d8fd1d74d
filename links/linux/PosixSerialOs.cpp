/*
 * Opens a tty, claims it exclusively and hands the descriptor to a PosixSerialPort.
 */
#include "links/linux/PosixSerialOs.h"

#include <fcntl.h>
#include <sys/ioctl.h>

#include "links/linux/PosixSerialPort.h"
#include "links/linux/SysCalls.h"
#include "links/linux/UniqueFd.h"

SysValue<std::unique_ptr<SerialPort>> PosixSerialOs::Open(const std::string& path) {
    // O_NONBLOCK keeps open from waiting for carrier; O_NOCTTY keeps the tty from becoming the
    // controlling terminal.
    UniqueFd opened(open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
    if (!opened.Valid()) return LastError("open");
    if (ioctl(opened.Get(), TIOCEXCL) < 0) return LastError("TIOCEXCL");
    return std::unique_ptr<SerialPort>(std::make_unique<PosixSerialPort>(std::move(opened)));
}

std::unique_ptr<SerialOs> MakeSystemSerialOs() { return std::make_unique<PosixSerialOs>(); }
