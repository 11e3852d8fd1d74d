#pragma once
// Serial facilities of a POSIX system: terminal devices opened for exclusive use.
#include "links/SerialOs.h"

class PosixSerialOs : public SerialOs {
public:
    SysValue<std::unique_ptr<SerialPort>> Open(const std::string& path) override;
};
