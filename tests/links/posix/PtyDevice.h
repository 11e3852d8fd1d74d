#pragma once
// A pseudo-terminal that plays the serial device: the link opens the slave by its path, the
// test reads and writes the master side as the camera would.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class PtyDevice {
public:
    // Fails the test when no pseudo-terminal can be made.
    PtyDevice();
    ~PtyDevice();
    PtyDevice(const PtyDevice&) = delete;
    PtyDevice& operator=(const PtyDevice&) = delete;

    bool Ready() const { return master_ >= 0; }
    // The slave's device path, e.g. /dev/pts/3.
    const std::string& Path() const { return path_; }
    void Send(const std::vector<uint8_t>& bytes);
    // Exactly n bytes, or nothing if they did not all come within 5 s.
    std::optional<std::vector<uint8_t>> Receive(size_t n);
    // The device goes away, as an unplugged adapter does.
    void Vanish();

private:
    int master_ = -1;
    int slave_ = -1;  // kept open so the pty stays usable between openings of the link
    std::string path_;
};
