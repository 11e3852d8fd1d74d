// IP camera to wire: the operator presses "Left" while the device number names an IP camera;
// the clock stops when the ContinuousMove request has reached the camera (a loopback HTTP
// server on its own thread, the simulator's services behind it). The release is timed until
// the Stop has reached it, also while the camera holds the move's answer back: the Stop goes
// on a connection of its own and must not wait behind that answer. Every request goes on a
// connection already open. The baseline is the same number of bytes sent by hand on an open
// connection to the same server, seen the same way.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <memory>
#include <vector>

#include "common/Fail.h"
#include "common/Report.h"
#include "common/Stats.h"
#include "ipcam/IpCameraStore.h"
#include "ipcam/IpCameras.h"
#include "ipcam/ProfilePasswords.h"
#include "ipcam/network/DiscoveryFinder.h"
#include "onvif/net/HttpSoapTransport.h"
#include "panel/Benches.h"
#include "panel/LivePanel.h"
#include "panel/Presses.h"
#include "panel/SoapWire.h"
#include "platform/qt/QtOneShotTimer.h"

namespace {
constexpr int kPelcoEndpoint = 13;  // heard by nobody: the presses go to the IP camera
constexpr int kWarmUp = 20;
constexpr double kTargetMs = 5;
constexpr const char* kBench = "IP camera to wire";

[[noreturn]] void Fail(const char* what) { BenchFail(kBench, what); }

double Millis(int64_t from, int64_t to) { return static_cast<double>(to - from) / 1e6; }

// Runs the GUI thread's events until `done` holds; the benchmark ends after the arrival wait.
template <typename Done>
void RunEventsUntil(Done done, const char* what) {
    bool late = false;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, [&late] { late = true; });
    deadline.start(kArrivalTimeoutMs);
    while (!done()) {
        if (late) Fail(what);
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

// The next request the camera saw, which must be `operation`.
SoapArrival Expect(SoapWire& wire, const char* operation) {
    std::optional<SoapArrival> arrival;
    RunEventsUntil([&] { return (arrival = wire.Take()).has_value(); }, operation);
    if (arrival->operation != QLatin1String(operation)) {
        std::fprintf(stderr, "%s: %s came where %s was due\n", kBench,
                     arrival->operation.toUtf8().constData(), operation);
        std::exit(2);
    }
    return *arrival;
}

// A client's connection to the camera, opened once; what it sends goes to the bare path.
class BareClient {
public:
    explicit BareClient(uint16_t port) : fd_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        if (fd_ < 0) Fail("bare socket");
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(port);
        if (::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) < 0)
            Fail("bare connect");
        const int one = 1;
        if (::setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one) < 0)
            Fail("bare TCP_NODELAY");
    }
    ~BareClient() {
        if (::close(fd_) < 0) Fail("bare close");
    }
    BareClient(const BareClient&) = delete;
    BareClient& operator=(const BareClient&) = delete;

    // A POST of `bytes` bytes in all, in one send.
    void Post(int64_t bytes) {
        QByteArray head =
            QByteArray("POST ") + kBarePath + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: ";
        const QByteArray tail = "\r\n\r\n";
        const int64_t body = std::max<int64_t>(0, bytes - head.size() - tail.size() - 4);
        head += QByteArray::number(body) + tail;
        const QByteArray request = head + QByteArray(body, 'x');
        if (::send(fd_, request.constData(), static_cast<size_t>(request.size()), MSG_NOSIGNAL) !=
            request.size())
            Fail("bare send");
    }

private:
    int fd_;
};

// The IP camera of the panel's device number, connected to the wire.
struct IpCameraRig {
    IpCameraRig(LivePanel& panel, uint16_t port)
        : number(panel.state.session.deviceAddress),
          passwords(panel.profile),
          finder(timers),
          cameras([this] { return std::make_unique<onvif::HttpSoapTransport>(timers); }, timers,
                  passwords, panel.profile, finder),
          served(panel.onvif),
          routes(panel.state.routes) {
        const QString address = QStringLiteral("127.0.0.1:%1").arg(port);
        SaveIpCameras(panel.profile, {{number,
                                       QStringLiteral("Bench"),
                                       address,
                                       QStringLiteral("admin"),
                                       {},
                                       {},
                                       {},
                                       {},
                                       {}}});
        bool written = false;
        passwords.Write(PasswordKey(number, address, QStringLiteral("admin")),
                        QStringLiteral("admin"), [&written](const QString&) { written = true; });
        RunEventsUntil([&] { return written; }, "the password was not kept");
        QObject::connect(&cameras, &IpCameras::Exchanged,
                         [this](int, const onvif::SessionEvent& event) {
                             if (!event.outgoing) ++answers;
                         });
        served.Serve(&cameras);
        routes.Changed();
        cameras.Start();
    }
    ~IpCameraRig() { served.Serve(nullptr); }

    const int number;
    const TimerFactory timers = QtTimerFactory();
    ProfilePasswords passwords;
    DiscoveryFinder finder;
    IpCameras cameras;
    ServedIpCameras& served;
    CameraRouter& routes;
    long answers = 0;  // the session's answers, the connection's included
};

struct Samples {
    std::vector<double> press, release, heldRelease, bare;
    std::vector<double> handled;  // how long the press itself held the GUI thread
};
}  // namespace

void BenchIpCameraToWire(int presses) {
    SoapWire wire;
    PanelWithCamera rig(kPelcoEndpoint, kBench);
    IpCameraRig camera(rig.panel, wire.Port());
    RunEventsUntil(
        [&] {
            return camera.cameras.StatusOf(camera.number).state == onvif::SessionState::Connected;
        },
        "the camera did not connect");
    while (wire.Take()) {
    }
    BareClient bare(wire.Port());

    Samples samples;
    // Interleaved, so all see the same state of the machine.
    for (int i = 0; i < kWarmUp + presses; ++i) {
        const bool held = i % 2 == 1;
        wire.HoldMoves(held);
        const long answered = camera.answers;
        const int64_t pressed = WallNs();
        QTest::mousePress(rig.left, Qt::LeftButton);
        const int64_t pressHandled = WallNs();
        const SoapArrival move = Expect(wire, "ContinuousMove");
        const int64_t released = WallNs();
        QTest::mouseRelease(rig.left, Qt::LeftButton);
        const SoapArrival stop = Expect(wire, "Stop");
        wire.HoldMoves(false);
        // Both answers taken in, so the next press goes out at once.
        RunEventsUntil([&] { return camera.answers >= answered + 2; }, "answers not taken in");

        const int64_t sent = WallNs();
        bare.Post(move.bytes);
        const SoapArrival plain = Expect(wire, "bare");
        QCoreApplication::processEvents();  // repaints between presses, as in a real run
        if (i < kWarmUp) continue;
        (held ? samples.heldRelease : samples.release).push_back(Millis(released, stop.stampNs));
        if (!held) {
            samples.press.push_back(Millis(pressed, move.stampNs));
            samples.handled.push_back(Millis(pressed, pressHandled));
        }
        samples.bare.push_back(Millis(sent, plain.stampNs));
    }

    const Summary b = Summarise(samples.bare);
    const auto print = [&b](const std::string& measure, const std::vector<double>& ours) {
        const Summary o = Summarise(ours);
        PrintRow({measure + ", median", o.median, b.median, "ms", "<= 5 ms",
                  MetIf(o.median <= kTargetMs)});
        PrintRow({measure + ", p99", o.p99, b.p99, "ms", "<= 5 ms", MetIf(o.p99 <= kTargetMs)});
    };
    print("IP camera: press to ContinuousMove on the wire", samples.press);
    PrintRow({"IP camera: the press handled on the GUI thread, median",
              Summarise(samples.handled).median, 0, "ms", "-", Verdict::Info});
    print("IP camera: release to Stop on the wire", samples.release);
    print("IP camera: release to Stop, the move's answer held", samples.heldRelease);
}
