// https through the transport against TLS servers on loopback: a camera's self-signed
// certificate is taken only when pinned, a certificate an authority vouches for is held to the
// pin as well, and a kept connection meets a new pin.
#include <gtest/gtest.h>

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslConfiguration>
#include <string_view>

#include "LoopbackHttpServer.h"
#include "TestCertificates.h"
#include "TransportRig.h"

using onvif::TransportError;

namespace {

const CannedAnswer kOk{200, "<ok/>", {}};

std::optional<CannedAnswer> AnswerAll(const SeenRequest&) { return kOk; }

struct PinCase {
    const char* what;
    QByteArray pinned;
    TransportError error;
    std::size_t requestsSent;
};

class HttpSoapTransportTlsTest : public testing::Test {
protected:
    static void SetUpTestSuite() { certificates = TestCertificates::Make(makeFailure); }
    static void TearDownTestSuite() { certificates.reset(); }
    void SetUp() override {
        // Under Wine both ends are Wine's Schannel, which cannot complete a handshake with
        // itself; the pin's checks are the same code on every system.
        if (std::string_view(DRAVENT_NO_TLS_PEER).size() != 0) GTEST_SKIP() << DRAVENT_NO_TLS_PEER;
        ASSERT_TRUE(certificates) << makeFailure.toStdString();
    }

    // Posts once to a server showing `shown` with each pin; checks what came back and whether
    // the request went out.
    static void ExpectPinCases(const TestCertificate& shown, const std::vector<PinCase>& cases) {
        for (const PinCase& c : cases) {
            SCOPED_TRACE(c.what);
            LoopbackHttpServer camera(AnswerAll);
            ASSERT_TRUE(camera.ListenTls(shown.certificate, shown.key));
            TransportRig rig;
            rig.transport->SetPinnedFingerprint(c.pinned);
            rig.Post(camera.Url("/onvif/ptz_service"));
            ASSERT_TRUE(rig.AwaitAnswer(0));
            const onvif::TransportAnswer& answer = rig.Answer(0);
            EXPECT_EQ(answer.error, c.error);
            EXPECT_EQ(answer.peerFingerprint, shown.fingerprint);
            EXPECT_EQ(answer.body, c.error == TransportError::None ? kOk.body : QByteArray());
            EXPECT_EQ(camera.Requests().size(), c.requestsSent);
        }
    }

    static inline std::optional<TestCertificates> certificates;
    static inline QString makeFailure;
};

TEST_F(HttpSoapTransportTlsTest, SelfSignedCertificateIsTakenOnlyWhenPinned) {
    const TestCertificate& a = certificates->cameraA;
    ExpectPinCases(a, {
                          {"none pinned", {}, TransportError::CertificateUnknown, 0},
                          {"pinned", a.fingerprint, TransportError::None, 1},
                          {"pinned in capitals", a.fingerprint.toUpper(), TransportError::None, 1},
                          {"another pinned", certificates->cameraB.fingerprint,
                           TransportError::CertificateChanged, 0},
                      });
}

// Makes the test authority one that Qt trusts, for as long as it lives.
class TrustedAuthority {
public:
    explicit TrustedAuthority(const QSslCertificate& authority)
        : before_(QSslConfiguration::defaultConfiguration()) {
        QSslConfiguration trusting = before_;
        trusting.addCaCertificate(authority);
        QSslConfiguration::setDefaultConfiguration(trusting);
    }
    ~TrustedAuthority() { QSslConfiguration::setDefaultConfiguration(before_); }

private:
    QSslConfiguration before_;
};

TEST_F(HttpSoapTransportTlsTest, CertificateAnAuthorityVouchesForIsHeldToThePinToo) {
    const TrustedAuthority trusted(certificates->authority);
    const TestCertificate& vouched = certificates->vouched;
    {
        // Qt itself finds nothing wrong with it: no SSL errors, the pin alone decides.
        LoopbackHttpServer camera(AnswerAll);
        ASSERT_TRUE(camera.ListenTls(vouched.certificate, vouched.key));
        QNetworkAccessManager network;
        QNetworkRequest request(camera.Url("/"));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("text/plain"));
        QNetworkReply* reply = network.post(request, QByteArray("x"));
        bool sslErrors = false;
        QObject::connect(reply, &QNetworkReply::sslErrors, [&] { sslErrors = true; });
        ASSERT_TRUE(RunEventsUntil([&] { return reply->isFinished(); }));
        ASSERT_FALSE(sslErrors);
        ASSERT_EQ(reply->error(), QNetworkReply::NoError) << reply->errorString().toStdString();
    }
    ExpectPinCases(vouched, {
                                {"none pinned", {}, TransportError::CertificateUnknown, 0},
                                {"pinned", vouched.fingerprint, TransportError::None, 1},
                                {"another pinned", certificates->cameraA.fingerprint,
                                 TransportError::CertificateChanged, 0},
                            });
}

TEST_F(HttpSoapTransportTlsTest, KeptConnectionMeetsANewPin) {
    const TestCertificate& a = certificates->cameraA;
    LoopbackHttpServer camera(AnswerAll);
    ASSERT_TRUE(camera.ListenTls(a.certificate, a.key));
    TransportRig rig;
    rig.transport->SetPinnedFingerprint(a.fingerprint);
    for (int n : {0, 1}) {
        rig.Post(camera.Url("/onvif/ptz_service"));
        ASSERT_TRUE(rig.AwaitAnswer(n));
        EXPECT_EQ(rig.Answer(n).error, TransportError::None) << n;
        EXPECT_EQ(rig.Answer(n).peerFingerprint, a.fingerprint) << n;
    }
    ASSERT_EQ(camera.Requests().size(), 2u);
    EXPECT_EQ(camera.ConnectionsOpened(), 1);

    rig.transport->SetPinnedFingerprint(certificates->cameraB.fingerprint);
    rig.Post(camera.Url("/onvif/ptz_service"));
    ASSERT_TRUE(rig.AwaitAnswer(2));
    EXPECT_EQ(rig.Answer(2).error, TransportError::CertificateChanged);
    EXPECT_EQ(rig.Answer(2).peerFingerprint, a.fingerprint);
    EXPECT_EQ(camera.Requests().size(), 2u);
}

}  // namespace
