#pragma once
// Serial facilities of Windows: COM ports (ComPort) opened for overlapped I/O.
#include "links/SerialOs.h"

class WinSerialOs : public SerialOs {
public:
    SysValue<std::unique_ptr<SerialPort>> Open(const std::string& path) override;
};
