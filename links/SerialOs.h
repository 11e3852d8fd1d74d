#pragma once
// The operating system's side of the serial link: it opens ports, so the link's logic can run
// against a fake one.
#include <memory>
#include <string>

#include "links/SerialPort.h"
#include "links/SysResult.h"

class SerialOs {
public:
    virtual ~SerialOs() = default;

    // Opens the device for reading and writing, exclusively, without waiting on modem lines.
    virtual SysValue<std::unique_ptr<SerialPort>> Open(const std::string& path) = 0;
};

// The serial facilities of the system the program runs on.
std::unique_ptr<SerialOs> MakeSystemSerialOs();
