// The simulated camera's HTTP server on loopback: kept-alive connections, HTTP Digest in front
// of the services, answers in the order of their requests.
#include <gtest/gtest.h>

#include <QHostAddress>
#include <QStringList>

#include "CameraTokens.h"
#include "ManualClock.h"
#include "OnvifHttpServer.h"
#include "QtLoop.h"
#include "onvif/DeviceReplies.h"
#include "onvif/DeviceRequests.h"
#include "onvif/DigestAuthorization.h"
#include "onvif/DigestChallenge.h"
#include "onvif/MediaReplies.h"
#include "onvif/MediaRequests.h"

namespace {

// Talks to the camera's HTTP server through a client on a real loopback connection. Start builds
// the server around the service, which answers from one simulated camera; a test then sends
// requests and reads the replies from the same connection. These credentials serve twice: in the
// token inside the SOAP envelope, and in HTTP Digest when a test puts them into the server's
// configuration.
const onvif::Credentials kCredentials(QStringLiteral("operator"), QStringLiteral("s3cret!"));

class OnvifHttp : public ::testing::Test {
protected:
    // To be called first in each test, since server_ is empty until then. Port 0 lets the system
    // pick a free port, which the tests ask the server for. A failing ASSERT here leaves only
    // Start, not the test that called it.
    void Start(HttpServerConfig config) {
        EnsureQtApplication();
        server_.emplace(service_, std::move(config),
                        [this](const QString& line) { lines_ << line; });
        QString error;
        ASSERT_TRUE(server_->Listen(QHostAddress::LocalHost, 0, &error)) << error.toStdString();
    }
    // Makes a new nonce and takes the present time on each call, so two requests do not share a
    // token.
    onvif::Security Token() {
        return onvif::MakeUsernameToken(kCredentials, QDateTime::currentDateTimeUtc(), 0,
                                        onvif::RandomNonce());
    }

    // Each of these members is built from the one above it: clock, camera, service, and later the
    // server. The order of declaration matters, as destruction runs backwards and takes the server
    // before the service it uses.
    ManualClock clock_;
    OnvifCamera camera_{clock_};
    // The service reads the system's time, as Token() does, while the camera's motion hangs on the
    // manual clock.
    OnvifService service_{
        {kCredentials.User(), kCredentials.Password(), false, false}, 0, camera_, [] {
            return QDateTime::currentDateTimeUtc();
        }};
    std::optional<OnvifHttpServer> server_;
    QStringList lines_;
};

TEST_F(OnvifHttp, AnswersSeveralRequestsOnOneConnectionWithItsOwnAddress) {
    Start({});
    HttpClient client(server_->Port());
    ASSERT_TRUE(client.Connected());
    // This request carries no token: a client has to learn the camera's time before it can make a
    // token with a fitting timestamp.
    client.Send("/onvif/device_service", onvif::GetSystemDateAndTime().envelope);
    const HttpReply clock = client.Receive();
    EXPECT_EQ(clock.status, 200);
    EXPECT_TRUE(onvif::ReadSystemDateAndTime(clock.body).Ok());

    client.Send("/onvif/device_service", onvif::GetServices(Token()).envelope);
    const HttpReply services = client.Receive();
    ASSERT_EQ(services.status, 200);
    const auto read = onvif::ReadServices(services.body);
    ASSERT_TRUE(read.Ok());
    // The port was picked when the server began to listen, so the address in the answer can only
    // have been made at run time.
    EXPECT_EQ(read.Value().ptz,
              QStringLiteral("http://127.0.0.1:%1/onvif/ptz_service").arg(server_->Port()));
    EXPECT_FALSE(client.Closed());
    ASSERT_EQ(lines_.size(), 2);
    EXPECT_TRUE(lines_[0].startsWith("GetSystemDateAndTime "));
    EXPECT_TRUE(lines_[1].startsWith("GetServices "));
}

TEST_F(OnvifHttp, SlowAnswersKeepTheOrderOfTheirRequests) {
    Start({/*slowMs=*/1, std::nullopt});
    HttpClient client(server_->Port());
    // Both requests are sent before the first answer is read, so the second is already waiting
    // while the first is delayed. The two ask for different things, so swapped answers would fail
    // in their readers.
    client.Send("/onvif/media_service", onvif::GetProfiles(Token()).envelope);
    client.Send("/onvif/device_service", onvif::GetSystemDateAndTime().envelope);
    EXPECT_TRUE(onvif::ReadProfiles(client.Receive().body).Ok());
    EXPECT_TRUE(onvif::ReadSystemDateAndTime(client.Receive().body).Ok());
}

TEST_F(OnvifHttp, RefusesABrokenRequestAndCloses) {
    Start({});
    HttpClient client(server_->Port());
    // The space adds a fourth word to the request line, which has room for just method, target and
    // version.
    client.Send("/onvif/device_service bogus", "x");
    EXPECT_EQ(client.Receive().status, 400);
    EXPECT_TRUE(SpinUntil([&] { return client.Closed(); }));
}

// The Digest answer to a 401's challenge, for a POST to `target`.
QByteArray Answer(const HttpReply& refusal, const onvif::Credentials& credentials,
                  const QByteArray& target) {
    // at() throws when the header is missing, so a 401 without a challenge fails the test.
    const auto challenge = onvif::ParseDigestChallenge(refusal.headers.at("www-authenticate"));
    if (!challenge) return {};
    // Digest hashes the method and the target into the answer, so it fits only a POST to this
    // target.
    return onvif::DigestAuthorization(*challenge, credentials, {"POST", target, 1, "0a4f113b"});
}

TEST_F(OnvifHttp, DigestAsksEveryRequestForTheRightPassword) {
    // Credentials in the configuration turn Digest on; the other tests leave them out.
    Start({0, kCredentials});
    HttpClient client(server_->Port());
    const QByteArray target = "/onvif/media_service";
    // The envelope holds a good token from the start, so the 401 below comes from the HTTP layer
    // and not from the service.
    const QByteArray body = onvif::GetProfiles(Token()).envelope;

    client.Send(target, body);
    const HttpReply refusal = client.Receive();
    ASSERT_EQ(refusal.status, 401);
    const auto challenge = onvif::ParseDigestChallenge(refusal.headers.at("www-authenticate"));
    ASSERT_TRUE(challenge.has_value());
    EXPECT_EQ(challenge->algorithm, onvif::DigestAlgorithm::Md5);
    EXPECT_TRUE(challenge->OffersAuth());
    EXPECT_TRUE(lines_.back().contains("HTTP 401")) << lines_.back().toStdString();

    client.Send(target, body, Answer(refusal, kCredentials, target));
    const HttpReply accepted = client.Receive();
    ASSERT_EQ(accepted.status, 200);
    EXPECT_TRUE(onvif::ReadProfiles(accepted.body).Ok());

    // A wrong password, and a right one for another target, are refused alike.
    client.Send(target, body, Answer(refusal, {kCredentials.User(), "wrong"}, target));
    EXPECT_EQ(client.Receive().status, 401);
    client.Send(target, body, Answer(refusal, kCredentials, "/onvif/ptz_service"));
    EXPECT_EQ(client.Receive().status, 401);
}

}  // namespace
