/*
 * Captures packets on the loopback interface and picks out UDP datagrams for one address and port.
 * The constructor opens a packet socket, ties it to lo and turns on kernel time stamps. Receive
 * then reads packets one by one, skips those that do not match and returns the first payload that
 * does, with its stamp.
 */
#include "common/LoopbackTap.h"

#include <arpa/inet.h>
#include <linux/if_packet.h>
#include <net/ethernet.h>
#include <net/if.h>
#include <netinet/ip.h>
#include <netinet/udp.h>
#include <poll.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "bench: loopback tap: %s: %s\n", what, std::strerror(errno));
    std::exit(2);
}

// Every protocol: a tap for IPv4 alone would see only the arriving copies.
int OpenTap() { return ::socket(AF_PACKET, SOCK_DGRAM | SOCK_CLOEXEC, htons(ETH_P_ALL)); }

// The stamp travels as a control message beside the packet; 0 means none was attached.
int64_t StampOf(msghdr& message) {
    for (cmsghdr* part = CMSG_FIRSTHDR(&message); part; part = CMSG_NXTHDR(&message, part)) {
        if (part->cmsg_level == SOL_SOCKET && part->cmsg_type == SCM_TIMESTAMPNS) {
            timespec stamp{};
            std::memcpy(&stamp, CMSG_DATA(part), sizeof stamp);
            return static_cast<int64_t>(stamp.tv_sec) * 1000000000 + stamp.tv_nsec;
        }
    }
    return 0;
}
}  // namespace

bool LoopbackTap::Available() {
    // Tries the real call and closes it again, so a caller can skip the tap instead of ending in
    // the constructor's Fail.
    const int fd = OpenTap();
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

LoopbackTap::LoopbackTap(uint32_t address, uint16_t port)
    : fd_(OpenTap()), address_(address), port_(port) {
    if (fd_ < 0) Fail("socket");
    sockaddr_ll link{};
    link.sll_family = AF_PACKET;
    link.sll_protocol = htons(ETH_P_ALL);
    link.sll_ifindex = static_cast<int>(if_nametoindex("lo"));
    if (link.sll_ifindex == 0) Fail("no lo");
    if (::bind(fd_, reinterpret_cast<sockaddr*>(&link), sizeof link) < 0) Fail("bind");
    const int on = 1;
    // Without this option the kernel attaches no stamp and StampOf answers 0.
    if (::setsockopt(fd_, SOL_SOCKET, SO_TIMESTAMPNS, &on, sizeof on) < 0) Fail("SO_TIMESTAMPNS");
}

LoopbackTap::~LoopbackTap() { ::close(fd_); }

// Every packet on lo shows twice, leaving and arriving; the leaving copy is the one kept.
std::optional<Arrival> LoopbackTap::Receive(int timeoutMs) {
    // Fixed once, so packets that are skipped do not restart the wait.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    uint8_t packet[2048];
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd readable{fd_, POLLIN, 0};
        // Clamped at 0 because a negative timeout makes poll wait without end.
        const int ready =
            ::poll(&readable, 1, static_cast<int>(std::max<int64_t>(left.count(), 0)));
        if (ready < 0 && errno != EINTR) Fail("poll");
        if (ready <= 0) return std::nullopt;
        iovec data{packet, sizeof packet};
        sockaddr_ll from{};
        alignas(cmsghdr) char control[CMSG_SPACE(sizeof(timespec))];
        msghdr message{};
        message.msg_name = &from;
        message.msg_namelen = sizeof from;
        message.msg_iov = &data;
        message.msg_iovlen = 1;
        message.msg_control = control;
        message.msg_controllen = sizeof control;
        const ssize_t length = ::recvmsg(fd_, &message, 0);
        if (length < 0) Fail("recvmsg");
        if (from.sll_pkttype != PACKET_OUTGOING || from.sll_protocol != htons(ETH_P_IP)) continue;
        // Each header is copied only after the length shows it is there. SOCK_DGRAM strips the
        // link header, so the packet starts with the IP header.
        if (static_cast<size_t>(length) < sizeof(iphdr)) continue;
        iphdr ip{};
        std::memcpy(&ip, packet, sizeof ip);
        // ihl counts 32-bit words: the usual 5 gives 20 bytes, which puts the UDP header at offset
        // 20 and the payload at 28.
        const size_t header = ip.ihl * 4u;
        if (ip.protocol != IPPROTO_UDP || ip.daddr != address_ ||
            static_cast<size_t>(length) < header + sizeof(udphdr))
            continue;
        udphdr udp{};
        std::memcpy(&udp, packet + header, sizeof udp);
        if (ntohs(udp.dest) != port_) continue;
        Arrival arrival;
        arrival.bytes.assign(packet + header + sizeof udp, packet + length);
        arrival.stampNs = StampOf(message);
        return arrival;
    }
}
