/*
 * Accepts HTTP connections on loopback, passes requests to an ONVIF service and queues a record of
 * each for another thread to take. A single thread runs Loop, which blocks in poll on the
 * listener, an eventfd and the open connections. The arrival queue and the hold and stop flags are
 * shared under mutex_. HoldMoves and the destructor change a flag first and write the eventfd
 * afterwards, so the loop finds the new value when it wakes.
 */
#include "panel/SoapWire.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDateTime>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <utility>
#include <vector>

#include "HttpRequestReader.h"
#include "OnvifCamera.h"
#include "OnvifService.h"
#include "SimClock.h"
#include "common/Udp.h"

namespace {
[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "soap wire: %s: %s\n", what, std::strerror(errno));
    std::exit(2);
}

// The connection stays open after an answer, so Content-Length is what tells the client where the
// body ends.
QByteArray HttpAnswer(const ServiceAnswer& answer) {
    return "HTTP/1.1 " + QByteArray::number(answer.httpStatus) +
           (answer.httpStatus == 200 ? " OK" : " Error") +
           "\r\nContent-Type: application/soap+xml; charset=utf-8\r\nContent-Length: " +
           QByteArray::number(answer.body.size()) + "\r\nConnection: keep-alive\r\n\r\n" +
           answer.body;
}

void SendAll(int fd, const QByteArray& bytes) {
    qsizetype sent = 0;
    while (sent < bytes.size()) {
        // send may take only part of the bytes, so the loop goes on from what was accepted.
        // MSG_NOSIGNAL turns a write to a closed connection into an error instead of a SIGPIPE
        // that would end the process.
        const ssize_t n = ::send(fd, bytes.constData() + sent,
                                 static_cast<size_t>(bytes.size() - sent), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return;  // the client went; its close is read next
        sent += n;
    }
}

// The GUI thread waits in its event loop: a no-op queued there wakes it.
void WakeGui() {
    if (QCoreApplication* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(
            app, [] {}, Qt::QueuedConnection);
}
}  // namespace

// What the server thread alone touches.
struct SoapWire::Loop {
    explicit Loop(SoapWire& wire)
        : wire(wire),
          service(ServiceConfig{QStringLiteral("admin"), QStringLiteral("admin"), false, false}, 0,
                  camera, [] { return QDateTime::currentDateTimeUtc(); }),
          baseUrl(QStringLiteral("http://127.0.0.1:%1").arg(wire.port_)) {}

    void Run() {
        for (;;) {
            // Rebuilt each round to follow accepts and closes. Slots 0 and 1 are fixed,
            // connections start at 2, and Read may erase from readers because the loop below walks
            // this copy.
            std::vector<pollfd> fds{{wire.listener_, POLLIN, 0}, {wire.wake_, POLLIN, 0}};
            for (const auto& [fd, reader] : readers) fds.push_back({fd, POLLIN, 0});
            if (::poll(fds.data(), fds.size(), -1) < 0) {
                if (errno == EINTR) continue;
                Fail("poll");
            }
            if (fds[1].revents != 0 && !Woken()) return;
            if (fds[0].revents != 0) Accept();
            for (size_t i = 2; i < fds.size(); ++i)
                if (fds[i].revents != 0) Read(fds[i].fd);
        }
    }

    // False once the wire is stopping; otherwise the kept answers go if no longer held.
    bool Woken() {
        // One read resets the eventfd counter, so three wakes in a row cost a single pass. The
        // flags carry the state: a hold cleared and set again before this point leaves the answers
        // kept.
        uint64_t count = 0;
        if (::read(wire.wake_, &count, sizeof count) < 0 && errno != EAGAIN) Fail("read wake");
        std::lock_guard lock(wire.mutex_);
        if (wire.stop_) return false;
        if (!wire.hold_) {
            for (const auto& [fd, answer] : kept) SendAll(fd, answer);
            kept.clear();
        }
        return true;
    }

    void Accept() {
        const int fd = ::accept4(wire.listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) Fail("accept");
        const int one = 1;
        if (::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one) < 0) Fail("TCP_NODELAY");
        // The lookup creates an empty reader, which puts the connection into the next poll round.
        readers[fd];
    }

    void Read(int fd) {
        char buffer[16384];
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        // Taken before parsing and serving so their time stays out of it. Requests completed by
        // the same read share this stamp.
        const int64_t stamp = WallNs();
        if (n < 0 && errno == EINTR) return;
        if (n <= 0) {
            readers.erase(fd);
            // Must happen before the close: the system may give the same descriptor number to a
            // later connection, which would then receive a stale answer.
            std::erase_if(kept, [fd](const auto& answer) { return answer.first == fd; });
            if (::close(fd) < 0) Fail("close");
            return;
        }
        HttpRequestReader& reader = readers[fd];
        // A read can end inside a request or bring several, so the reader keeps the remainder
        // between calls and is drained here.
        reader.Push(QByteArray(buffer, n));
        while (std::optional<HttpRequest> request = reader.Next()) Serve(fd, *request, stamp);
        if (reader.Broken()) Fail("a request that is not HTTP");
    }

    void Serve(int fd, const HttpRequest& request, int64_t stamp) {
        SoapArrival arrival{QStringLiteral("bare"), stamp, RequestBytes(request)};
        if (request.target != kBarePath) {
            const ServiceAnswer answer = service.Handle(request.body, baseUrl);
            arrival.operation = answer.line.section(u' ', 0, 0);
            std::lock_guard lock(wire.mutex_);
            if (wire.hold_ && arrival.operation == QLatin1String("ContinuousMove"))
                kept.emplace_back(fd, HttpAnswer(answer));
            else
                SendAll(fd, HttpAnswer(answer));
        }
        {
            // Queued after the answer was sent or kept, so a client can have its answer before
            // Take returns the arrival.
            std::lock_guard lock(wire.mutex_);
            wire.arrivals_.push_back(arrival);
        }
        WakeGui();
    }

    static int64_t RequestBytes(const HttpRequest& request) {
        // Counts the separators too: 4 for two spaces and CRLF here, 4 per header for ": " and
        // CRLF, 2 for the blank line. GET /bare HTTP/1.1 with "Host: a" and no body gives 20 + 9 +
        // 2 = 31.
        int64_t bytes = request.method.size() + request.target.size() + request.version.size() + 4;
        for (const auto& [name, value] : request.headers) bytes += name.size() + value.size() + 4;
        return bytes + 2 + request.body.size();
    }

    SoapWire& wire;
    // Declared before service, whose constructor is handed it; members are built in declaration
    // order.
    OnvifCamera camera{SteadyClock()};
    OnvifService service;
    QString baseUrl;
    std::map<int, HttpRequestReader> readers;
    std::vector<std::pair<int, QByteArray>> kept;  // held answers, by connection
};

SoapWire::SoapWire()
    : listener_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)),
      wake_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
    if (listener_ < 0) Fail("socket");
    if (wake_ < 0) Fail("eventfd");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = LoopbackAddress(1);
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) < 0) Fail("bind");
    if (::listen(listener_, 16) < 0) Fail("listen");
    // The bind left the port at zero for the system to choose, so the real one is read back.
    socklen_t length = sizeof address;
    if (::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) < 0)
        Fail("getsockname");
    port_ = ntohs(address.sin_port);
    // Started last, because Loop builds its base URL from port_ and polls both descriptors at
    // once.
    thread_ = std::thread([this] {
        Loop loop(*this);
        loop.Run();
        for (const auto& [fd, reader] : loop.readers)
            if (::close(fd) < 0) Fail("close");
    });
}

SoapWire::~SoapWire() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    Wake();
    // The thread must have ended before the descriptors it polls are closed. Answers still held
    // are dropped unsent.
    thread_.join();
    if (::close(listener_) < 0 || ::close(wake_) < 0) Fail("close");
}

void SoapWire::HoldMoves(bool hold) {
    {
        std::lock_guard lock(mutex_);
        hold_ = hold;
    }
    Wake();
}

std::optional<SoapArrival> SoapWire::Take() {
    std::lock_guard lock(mutex_);
    if (arrivals_.empty()) return std::nullopt;
    SoapArrival arrival = arrivals_.front();
    arrivals_.pop_front();
    return arrival;
}

void SoapWire::Wake() {
    const uint64_t one = 1;
    if (::write(wake_, &one, sizeof one) < 0) Fail("write wake");
}
