/*
 * Sends one discovery probe over a single UDP socket and emits a signal for each camera that
 * answers, until the listen timer or a call to Stop ends it. Probe clears what the previous run
 * left, binds the socket, sends by multicast, to one host or both, and then starts the timer. The
 * socket's and the lookup's callbacks work on the shared State and check its running flag, since
 * either can still fire after the end.
 */
#include "onvif/net/CameraDiscovery.h"

#include <QHostInfo>
#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QPointer>
#include <QStringList>
#include <QUdpSocket>
#include <set>

#include "onvif/DiscoveryProbe.h"

namespace onvif {
namespace {

const QHostAddress kDiscoveryGroup(QStringLiteral("239.255.255.250"));

// An IPv4 address is required because the probing socket is bound to IPv4 only.
bool Probes(const QNetworkInterface& interface) {
    const auto flags = interface.flags();
    if (!flags.testFlag(QNetworkInterface::IsUp) || !flags.testFlag(QNetworkInterface::IsRunning) ||
        !flags.testFlag(QNetworkInterface::CanMulticast)) {
        return false;
    }
    for (const QNetworkAddressEntry& entry : interface.addressEntries()) {
        if (entry.ip().protocol() == QHostAddress::IPv4Protocol) return true;
    }
    return false;
}

}  // namespace

struct CameraDiscovery::State {
    TimerFactory timers;
    std::unique_ptr<OneShotTimer> listenTimer;
    // Owned by the CameraDiscovery as its QObject parent; Probe deletes it early to replace it.
    QUdpSocket* socket = nullptr;
    DiscoveryProbe probe;
    std::set<QString> seen;  // endpoints told already
    QStringList interfaces;
    int lookup = -1;  // a host name lookup running
    bool running = false;
};

CameraDiscovery::CameraDiscovery(TimerFactory timers, QObject* parent)
    : QObject(parent), state_(std::make_unique<State>()) {
    state_->timers = std::move(timers);
}

CameraDiscovery::~CameraDiscovery() {
    if (state_->lookup >= 0) QHostInfo::abortHostLookup(state_->lookup);
}

bool CameraDiscovery::Running() const { return state_->running; }

QStringList CameraDiscovery::ProbedInterfaces() const { return state_->interfaces; }

bool CameraDiscovery::Probe(const ProbeSettings& settings) {
    State& s = *state_;
    // An old lookup left running would send the new probe to the old host and clear the new
    // lookup's id.
    if (s.lookup >= 0) QHostInfo::abortHostLookup(s.lookup);
    s.lookup = -1;
    if (s.listenTimer) s.listenTimer->Stop();
    delete s.socket;  // the old probe's late answers go with it
    s.socket = new QUdpSocket(this);
    s.seen.clear();
    s.interfaces.clear();
    s.probe = MakeDiscoveryProbe();
    s.running = true;
    // Port 0 lets the system pick a free port; the cameras send their matches back to it.
    if (!s.socket->bind(QHostAddress::AnyIPv4, 0)) {
        s.running = false;
        emit Finished();
        return false;
    }
    connect(s.socket, &QUdpSocket::readyRead, this, [this, socket = s.socket] {
        while (socket->hasPendingDatagrams()) {
            const QNetworkDatagram datagram = socket->receiveDatagram();
            // Goes on reading instead of leaving the loop, so that datagrams arriving after Stop
            // are emptied out of the socket and dropped.
            if (!state_->running) continue;
            const auto matches = ReadProbeMatches(datagram.data(), state_->probe.messageId);
            if (!matches.Ok()) continue;  // another probe's, or no match at all
            for (const ProbeMatch& match : matches.Value()) {
                const QString key =
                    match.endpoint.isEmpty() ? match.xaddrs.front() : match.endpoint;
                // A camera reached through two interfaces answers twice; the first answer is told
                // and the second is skipped here.
                if (!state_->seen.insert(key).second) continue;
                emit Found(DiscoveredCamera{match, datagram.senderAddress()});
            }
        }
    });
    if (settings.multicast) {
        for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces()) {
            if (!Probes(interface)) continue;
            // Set before each send, as the system would otherwise choose one interface for all the
            // multicast datagrams.
            s.socket->setMulticastInterface(interface);
            // An interface is listed only if the whole datagram was accepted for sending.
            if (s.socket->writeDatagram(s.probe.datagram, kDiscoveryGroup, settings.port) ==
                s.probe.datagram.size()) {
                s.interfaces << interface.name();
            }
        }
    }
    if (!settings.unicastHost.isEmpty()) {
        const QHostAddress address(settings.unicastHost);
        // A literal address is probed at once; anything else is taken for a name and looked up
        // without blocking.
        if (!address.isNull()) {
            s.socket->writeDatagram(s.probe.datagram, address, settings.port);
        } else {
            const quint16 port = settings.port;
            s.lookup = QHostInfo::lookupHost(
                settings.unicastHost, this,
                [this, port, socket = QPointer(s.socket)](const QHostInfo& info) {
                    state_->lookup = -1;
                    // The socket is null if it was deleted in the meantime, and running is false
                    // after Stop; in both cases nothing may be sent.
                    if (!socket || !state_->running) return;
                    for (const QHostAddress& found : info.addresses()) {
                        if (found.protocol() != QHostAddress::IPv4Protocol) continue;
                        socket->writeDatagram(state_->probe.datagram, found, port);
                        // One IPv4 address is enough: further ones of the same name get no probe.
                        break;
                    }
                });
        }
    }
    // Started even if no probe could be sent, so Finished still comes after the listening time.
    s.listenTimer = s.timers();
    s.listenTimer->Start(settings.listen, [this] { Stop(); });
    return true;
}

void CameraDiscovery::Stop() {
    State& s = *state_;
    // Keeps Finished to one per run when Stop is called again or after the timer has fired.
    if (!s.running) return;
    // Cleared before Finished is emitted, so a slot may start the next probe from there.
    s.running = false;
    if (s.listenTimer) s.listenTimer->Stop();
    if (s.lookup >= 0) QHostInfo::abortHostLookup(s.lookup);
    s.lookup = -1;
    emit Finished();
}

}  // namespace onvif
