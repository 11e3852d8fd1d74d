/*
 * Answers discovery probes over one UDP socket. Start binds it and, if configured, joins the
 * multicast group; after that readyRead drives Read, which handles the waiting datagrams one by
 * one. Read leaves parsing, choice of address and the XML to the functions of DiscoveryMessages,
 * and sends the result straight back to the sender from the same socket. Outcomes go to the print
 * sink as text lines, and a failed answer does not stop the responder.
 */
#include "DiscoveryResponder.h"

#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QStringList>
#include <QUdpSocket>

#include "DiscoveryMessages.h"

namespace {

const QHostAddress kDiscoveryGroup(QStringLiteral("239.255.255.250"));

QString PeerText(const QHostAddress& address, quint16 port) {
    return address.toString() + u':' + QString::number(port);
}

bool JoinsGroup(const QNetworkInterface& interface) {
    const auto flags = interface.flags();
    return flags.testFlag(QNetworkInterface::IsUp) &&
           flags.testFlag(QNetworkInterface::IsRunning) &&
           flags.testFlag(QNetworkInterface::CanMulticast);
}

// Asked for anew with each probe answered, so an address gained or lost since Start is taken into
// account.
QList<QNetworkAddressEntry> LocalAddressEntries() {
    QList<QNetworkAddressEntry> entries;
    for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces())
        entries += interface.addressEntries();
    return entries;
}

}  // namespace

// The endpoint is computed from config_.name, not from the parameter, which has been moved from by
// then. This relies on config_ being declared before endpoint_ in the class.
DiscoveryResponder::DiscoveryResponder(DiscoveryConfig config, LineSink print, QObject* parent)
    : QObject(parent),
      config_(std::move(config)),
      print_(std::move(print)),
      endpoint_(EndpointOfName(config_.name)),
      socket_(new QUdpSocket(this)) {
    connect(socket_, &QUdpSocket::readyRead, this, [this] { Read(); });
}

bool DiscoveryResponder::Start(QString* error) {
    // The sharing flags let other discovery programs on this host hold the same port. Binding has
    // to come before JoinGroup, because a socket can join a group only once it is bound.
    if (!socket_->bind(QHostAddress::AnyIPv4, config_.port,
                       QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint)) {
        if (error) *error = socket_->errorString();
        return false;
    }
    if (config_.joinGroup)
        JoinGroup();
    else
        print_(QStringLiteral("discovery: udp 0.0.0.0:%1, unicast only").arg(Port()));
    return true;
}

// The port really bound, which differs from config_.port when that is 0 and the system picks one.
quint16 DiscoveryResponder::Port() const { return socket_->localPort(); }

void DiscoveryResponder::JoinGroup() {
    QStringList joined;
    for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces()) {
        if (!JoinsGroup(interface)) continue;
        // One interface failing is reported and skipped; the rest are still tried, and unicast
        // probes work even if none joins.
        if (socket_->joinMulticastGroup(kDiscoveryGroup, interface))
            joined << interface.name();
        else
            print_(QStringLiteral("discovery: cannot join the group on %1: %2")
                       .arg(interface.name(), socket_->errorString()));
    }
    print_(QStringLiteral("discovery: udp 0.0.0.0:%1, group joined on %2")
               .arg(Port())
               .arg(joined.isEmpty() ? QStringLiteral("no interface") : joined.join(u',')));
}

void DiscoveryResponder::Read() {
    // Drains the queue: one readyRead may stand for several datagrams, and Qt does not signal
    // again while one is left unread.
    while (socket_->hasPendingDatagrams()) {
        const QNetworkDatagram datagram = socket_->receiveDatagram();
        if (!datagram.isValid()) return;
        const QString from = PeerText(datagram.senderAddress(), quint16(datagram.senderPort()));
        const auto probeId = ReadVideoTransmitterProbe(datagram.data());
        if (!probeId) {
            print_(QStringLiteral("discovery: datagram from %1 is no probe for us").arg(from));
            continue;
        }
        const QHostAddress address =
            AnsweringAddress(config_.httpAddress, datagram.senderAddress(),
                             datagram.destinationAddress(), LocalAddressEntries());
        const QString xaddr = QStringLiteral("http://%1:%2/onvif/device_service")
                                  .arg(address.toString())
                                  .arg(config_.httpPort);
        // The message ID is new for each answer while endpoint_ stays the same, so a client can
        // tell a second answer from a second camera.
        const QByteArray reply =
            MakeProbeMatches({*probeId, endpoint_, xaddr, config_.name}, QUuid::createUuid());
        const qint64 sent =
            socket_->writeDatagram(reply, datagram.senderAddress(), quint16(datagram.senderPort()));
        // A failed write returns -1, which never equals the reply's size.
        if (sent != reply.size()) {
            print_(QStringLiteral("discovery: answer to %1 not sent: %2")
                       .arg(from, socket_->errorString()));
            continue;
        }
        print_(QStringLiteral("Probe from %1 answered: %2").arg(from, xaddr));
    }
}
