#pragma once
// The descriptors the simulator listens on. Each opener returns nothing on failure
// and puts the reason, with the system's error text, into *error.
#include <netinet/in.h>

#include <cstdint>
#include <optional>
#include <string>

// Owns one file descriptor.
class UniqueFd {
public:
    UniqueFd() = default;
    explicit UniqueFd(int fd) : fd_(fd) {}
    UniqueFd(UniqueFd&& other) noexcept : fd_(other.Release()) {}
    UniqueFd& operator=(UniqueFd&& other) noexcept;
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;
    ~UniqueFd();

    int Get() const { return fd_; }
    int Release();

private:
    int fd_ = -1;
};

struct UdpPort {
    UniqueFd fd;
    sockaddr_in bound{};  // the port actually bound (a request for port 0 gets a free one)
};

struct PtyPort {
    UniqueFd master;  // the simulator's end
    UniqueFd slave;   // held open so the line stays up between openers; raw mode
    std::string slavePath;
};

std::optional<UdpPort> OpenUdp(const std::string& address, uint16_t port, std::string* error);
// A socket for sending only (replies to --reply-to when no UDP port is listened on).
std::optional<UniqueFd> OpenUdpSender(std::string* error);
std::optional<UniqueFd> OpenSerial(const std::string& path, int baud, std::string* error);
std::optional<PtyPort> OpenPty(std::string* error);

// "127.0.0.1:40000".
std::string EndpointText(const sockaddr_in& address);
// Nothing unless the text is a dotted IPv4 address.
std::optional<sockaddr_in> MakeEndpoint(const std::string& address, uint16_t port);
