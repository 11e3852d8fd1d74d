/*
 * Opens ports as ComPort and hands them out through the portable SerialPort interface.
 */
#include "links/win/WinSerialOs.h"

#include "links/win/ComPort.h"

SysValue<std::unique_ptr<SerialPort>> WinSerialOs::Open(const std::string& path) {
    SysValue<std::unique_ptr<ComPort>> opened = ComPort::Open(path);
    if (!opened.Ok()) return opened.Error();
    // Moving the pointer out passes sole ownership to the caller.
    return std::unique_ptr<SerialPort>(std::move(*opened));
}

std::unique_ptr<SerialOs> MakeSystemSerialOs() { return std::make_unique<WinSerialOs>(); }
