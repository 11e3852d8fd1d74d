// WS-Discovery between the discovery client and the simulated camera's responder on loopback
// (unicast: the loopback interface does not multicast), and the responder's pieces alone.
#include <gtest/gtest.h>

#include <QNetworkDatagram>
#include <QStringList>
#include <QUdpSocket>
#include <memory>

#include "DiscoveryMessages.h"
#include "DiscoveryResponder.h"
#include "QtLoop.h"
#include "onvif/DiscoveryProbe.h"
#include "onvif/OnvifNamespaces.h"
#include "onvif/ProbeMatches.h"
#include "onvif/net/CameraDiscovery.h"
#include "ui/support/ManualTimer.h"

namespace {

class OnvifDiscovery : public ::testing::Test {
protected:
    OnvifDiscovery() {
        // Qt's sockets need an application for their events, so this comes before the responder is
        // made.
        EnsureQtApplication();
        responder_ = std::make_unique<DiscoveryResponder>(
            // No group joined: joining would announce the membership on the real networks.
            DiscoveryConfig{0, QStringLiteral("gate-cam"), QHostAddress::AnyIPv4, 8081, false},
            [this](const QString& line) { lines_ << line; });
    }

    TimerFactory Timers() {
        return [this] {
            auto timer = std::make_unique<ManualTimer>();
            timers_.push_back(timer.get());
            return timer;
        };
    }

    std::unique_ptr<DiscoveryResponder> responder_;
    QStringList lines_;
    // Not owned. The newest is last, so back() is the timer the client asked for most recently.
    std::vector<ManualTimer*> timers_;
};

TEST_F(OnvifDiscovery, AUnicastProbeFindsTheCameraOnceUntilTheListeningEnds) {
    QString error;
    ASSERT_TRUE(responder_->Start(&error)) << error.toStdString();
    onvif::CameraDiscovery discovery(Timers());
    std::vector<onvif::DiscoveredCamera> found;
    int finished = 0;
    // Both signals are connected before Probe, so neither an early answer nor the end can be
    // missed.
    QObject::connect(&discovery, &onvif::CameraDiscovery::Found,
                     [&](const onvif::DiscoveredCamera& camera) { found.push_back(camera); });
    QObject::connect(&discovery, &onvif::CameraDiscovery::Finished, [&] { ++finished; });

    onvif::ProbeSettings settings;
    settings.multicast = false;
    settings.unicastHost = QStringLiteral("127.0.0.1");
    settings.port = responder_->Port();
    ASSERT_TRUE(discovery.Probe(settings));
    ASSERT_TRUE(SpinUntil([&] { return !found.empty(); }));

    const onvif::ProbeMatch& match = found[0].match;
    // The sender is where the datagram came from; the addresses in the match are what the message
    // says. They are checked apart because they travel separately.
    EXPECT_EQ(found[0].sender, QHostAddress(QHostAddress::LocalHost));
    EXPECT_EQ(match.xaddrs, std::vector<QString>{"http://127.0.0.1:8081/onvif/device_service"});
    // The endpoint is worked out from the name alone, so the test can compute the expected one
    // itself.
    EXPECT_EQ(match.endpoint, EndpointOfName("gate-cam"));
    EXPECT_TRUE(match.IsVideoTransmitter());
    EXPECT_NE(
        std::find(match.scopes.begin(), match.scopes.end(), "onvif://www.onvif.org/name/gate-cam"),
        match.scopes.end());
    // The prober's port differs from run to run, so the comparison ends at the colon before it.
    EXPECT_TRUE(lines_.back().startsWith("Probe from 127.0.0.1:")) << lines_.back().toStdString();

    // An answer does not end the listening, as other cameras may still reply; only the timer
    // brings Finished.
    ASSERT_EQ(finished, 0);
    // Calling back() on an empty vector is undefined, so the test has to end here if no timer was
    // asked for.
    ASSERT_FALSE(timers_.empty());
    EXPECT_EQ(timers_.back()->lastWait, settings.listen);
    timers_.back()->Fire();
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(discovery.Running());
}

TEST_F(OnvifDiscovery, EachCameraIsToldOncePerProbeAndOnlyForThatProbe) {
    // A responder played by the test: it answers twice for one camera, once for another, and
    // once as if to another probe.
    QUdpSocket camera;
    // Port 0 lets the system pick a free port, which localPort() then tells the client.
    ASSERT_TRUE(camera.bind(QHostAddress::LocalHost, 0));
    onvif::CameraDiscovery discovery(Timers());
    QStringList endpoints;
    QObject::connect(
        &discovery, &onvif::CameraDiscovery::Found,
        [&](const onvif::DiscoveredCamera& found) { endpoints << found.match.endpoint; });
    onvif::ProbeSettings settings;
    settings.multicast = false;
    settings.unicastHost = QStringLiteral("127.0.0.1");
    settings.port = camera.localPort();
    ASSERT_TRUE(discovery.Probe(settings));
    ASSERT_TRUE(SpinUntil([&] { return camera.hasPendingDatagrams(); }));
    const QNetworkDatagram probe = camera.receiveDatagram();
    // The answers have to quote the id of this very probe, so it is read out of the datagram that
    // came in.
    const auto probeId = ReadVideoTransmitterProbe(probe.data());
    ASSERT_TRUE(probeId.has_value());

    // Sends one reply to the address and port the probe came from. relatesTo is the probe it
    // claims to answer, and the name decides the endpoint, so two calls with the same name stand
    // for one camera. Each reply gets a fresh UUID, which leaves the endpoint to show that a
    // camera is repeated.
    const auto answer = [&](const QString& relatesTo, const QString& name) {
        const QByteArray reply = MakeProbeMatches(
            {relatesTo, EndpointOfName(name), "http://127.0.0.1:1/onvif/device_service", name},
            QUuid::createUuid());
        // A failing ASSERT leaves only this lambda, not the test, and needs the lambda to return
        // void.
        ASSERT_EQ(camera.writeDatagram(reply, probe.senderAddress(), quint16(probe.senderPort())),
                  reply.size());
    };
    answer(*probeId, "a");
    answer(*probeId, "a");
    answer(QStringLiteral("urn:uuid:another-probe"), "c");
    answer(*probeId, "b");
    ASSERT_TRUE(SpinUntil([&] { return endpoints.size() >= 2; }));
    timers_.back()->Fire();  // every answer above has been read before the last one's
    // Four replies went out: a, a, c for the foreign probe, b. Had the repeat been told, the list
    // would begin a, a; had the foreign reply been told, c would stand before b.
    EXPECT_EQ(endpoints, (QStringList{EndpointOfName("a"), EndpointOfName("b")}));
}

TEST(OnvifDiscoveryMessages, AnswerProbesForVideoTransmittersOrAnyType) {
    const onvif::DiscoveryProbe probe = onvif::MakeDiscoveryProbe();
    // An optional equals a plain value only when it holds that value, so this line checks both
    // that the probe is accepted and that its id is returned.
    EXPECT_EQ(ReadVideoTransmitterProbe(probe.datagram), probe.messageId);

    // Puts the given Types element, or nothing, into a probe. The net and dev prefixes are used
    // only inside the text of that element, so the reader has to resolve them through the
    // declarations on the envelope.
    const auto probeFor = [](const QString& types) {
        return QStringLiteral(
                   "<e:Envelope xmlns:e=\"http://www.w3.org/2003/05/soap-envelope\" "
                   "xmlns:w=\"http://schemas.xmlsoap.org/ws/2004/08/addressing\" "
                   "xmlns:d=\"http://schemas.xmlsoap.org/ws/2005/04/discovery\" "
                   "xmlns:net=\"http://www.onvif.org/ver10/network/wsdl\" "
                   "xmlns:dev=\"http://www.onvif.org/ver10/device/wsdl\">"
                   "<e:Header><w:MessageID>urn:uuid:1</w:MessageID></e:Header>"
                   "<e:Body><d:Probe>%1</d:Probe></e:Body></e:Envelope>")
            .arg(types)
            .toUtf8();
    };
    EXPECT_EQ(ReadVideoTransmitterProbe(probeFor("<d:Types>net:NetworkVideoTransmitter</d:Types>")),
              "urn:uuid:1");
    // A probe without Types asks for any device, so the camera answers it too.
    EXPECT_EQ(ReadVideoTransmitterProbe(probeFor("")), "urn:uuid:1");
    EXPECT_EQ(ReadVideoTransmitterProbe(probeFor("<d:Types>dev:Device</d:Types>")), std::nullopt);
    // The right local name under another namespace is another type.
    EXPECT_EQ(ReadVideoTransmitterProbe(probeFor("<d:Types>dev:NetworkVideoTransmitter</d:Types>")),
              std::nullopt);
    EXPECT_EQ(ReadVideoTransmitterProbe("garbage"), std::nullopt);
}

TEST(OnvifDiscoveryMessages, TheMatchRelatesToTheProbeOnly) {
    const onvif::DiscoveryProbe probe = onvif::MakeDiscoveryProbe();
    const QByteArray matches = MakeProbeMatches(
        {probe.messageId, EndpointOfName("x"), "http://10.0.0.5:80/onvif/device_service", "x"},
        QUuid::createUuid());
    const auto read = onvif::ReadProbeMatches(matches, probe.messageId);
    ASSERT_TRUE(read.Ok());
    ASSERT_EQ(read.Value().size(), 1u);
    EXPECT_EQ(read.Value()[0].xaddrs.front(), "http://10.0.0.5:80/onvif/device_service");
    // The same bytes read against a fresh probe's id give NotOurs, a failure of its own kind, and
    // not an empty list.
    EXPECT_EQ(
        onvif::ReadProbeMatches(matches, onvif::MakeDiscoveryProbe().messageId).Failure().kind,
        onvif::ReplyFailure::Kind::NotOurs);
}

TEST(OnvifDiscoveryMessages, TheMatchNamesTheAddressTheProberCanReach) {
    QNetworkAddressEntry lan, other;
    lan.setIp(QHostAddress("10.231.0.2"));
    lan.setPrefixLength(24);
    other.setIp(QHostAddress("172.16.5.1"));
    other.setPrefixLength(16);
    const QList<QNetworkAddressEntry> local{other, lan};
    const QHostAddress group("239.255.255.250");
    const QHostAddress any = QHostAddress::AnyIPv4;

    // A responder bound to one address names that address, even though this prober sits in the
    // network of the other interface.
    EXPECT_EQ(
        AnsweringAddress(QHostAddress("10.231.0.2"), QHostAddress("172.16.9.9"), group, local),
        QHostAddress("10.231.0.2"));
    // A prober on loopback gets the loopback address, which is not in the list of local entries.
    EXPECT_EQ(AnsweringAddress(any, QHostAddress("127.0.0.1"), group, local),
              QHostAddress("127.0.0.1"));
    EXPECT_EQ(AnsweringAddress(any, QHostAddress("10.231.0.1"), group, local), lan.ip());
    EXPECT_EQ(AnsweringAddress(any, QHostAddress("172.16.200.3"), group, local), other.ip());
    EXPECT_EQ(AnsweringAddress(any, QHostAddress("192.0.2.7"), QHostAddress("10.231.0.2"), local),
              QHostAddress("10.231.0.2"));
    // The probe went to the group, which is no host's address, and no network matches; what is
    // left is the first entry of the list.
    EXPECT_EQ(AnsweringAddress(any, QHostAddress("192.0.2.7"), group, local), other.ip());
}

}  // namespace
