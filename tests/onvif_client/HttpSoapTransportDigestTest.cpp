// HTTP Digest through the transport against a camera's check on loopback: the challenge answered
// once and then before being asked, the nonce counted up, a stale nonce renewed, and refused
// credentials reported.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <map>
#include <set>

#include "LoopbackHttpServer.h"
#include "TransportRig.h"
#include "onvif/DigestAuthorization.h"

using onvif::Credentials;
using onvif::TransportError;

namespace {

const QByteArray kRealm = "camera";
const QByteArray kUser = "admin";
const QByteArray kPassword = "right-password";

std::map<QByteArray, QByteArray> AuthorizationFields(const QByteArray& header) {
    // Group 2 takes a quoted value, group 3 a bare one: nonce="4f1c2e", nc=00000001 gives nonce
    // 4f1c2e and nc 00000001. The leading word Digest has no equals sign and is passed over.
    // Escapes inside quotes stay as written, and a name given twice keeps its last value.
    static const QRegularExpression field(R"re((\w+)=(?:"((?:[^"\\]|\\.)*)"|([^,\s]+)))re");
    std::map<QByteArray, QByteArray> fields;
    auto matches = field.globalMatch(QString::fromLatin1(header));
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        // Tests for null, not empty, so that a quoted empty value counts as present.
        const QString value = match.captured(2).isNull() ? match.captured(3) : match.captured(2);
        fields[match.captured(1).toLatin1()] = value.toLatin1();
    }
    return fields;
}

// A camera's Digest check (MD5, qop auth): 401 with its challenge until a request carries a
// right answer to the current nonce; a right answer to a retired nonce is told it is stale.
class DigestDoor {
public:
    std::optional<CannedAnswer> operator()(const SeenRequest& request) {
        const QByteArray header = request.Header("Authorization");
        if (header.isEmpty()) return Challenge(false);
        const auto fields = AuthorizationFields(header);
        const QByteArray nonce = fields.count("nonce") ? fields.at("nonce") : QByteArray();
        // Checked against the nonce the request itself names, before asking whether that nonce is
        // current. Only so can a right answer to an old nonce be told from a wrong password, which
        // must not be called stale.
        if (!RightAnswer(request, fields)) return Challenge(false);
        if (nonce == currentNonce) return CannedAnswer{200, "<ok/>", {}};
        // A right answer to a nonce that was never retired is challenged again without stale.
        return Challenge(retiredNonces.count(nonce) > 0);
    }

    // To retire a nonce, a test puts it into retiredNonces and then sets a new one here; every
    // later challenge carries the new one.
    QByteArray currentNonce = "4f1c2e";
    std::set<QByteArray> retiredNonces;

private:
    CannedAnswer Challenge(bool stale) const {
        QByteArray header = "Digest realm=\"" + kRealm + "\", qop=\"auth\", nonce=\"" +
                            currentNonce + "\", opaque=\"0pq\"";
        if (stale) header += ", stale=true";
        return {401, {}, {{"WWW-Authenticate", header}}};
    }

    static bool RightAnswer(const SeenRequest& request,
                            const std::map<QByteArray, QByteArray>& fields) {
        // A missing field reads as empty and so fails the comparisons below instead of throwing
        // from at().
        const auto field = [&](const char* name) {
            return fields.count(name) ? fields.at(name) : QByteArray();
        };
        // The uri must be the very target of this request and the opaque must come back unchanged,
        // so an answer made for another path is refused.
        if (field("username") != kUser || field("uri") != request.target ||
            field("opaque") != "0pq") {
            return false;
        }
        onvif::DigestChallenge challenge;
        challenge.realm = kRealm;
        challenge.nonce = field("nonce");
        challenge.qop = {"auth"};
        bool numeric = false;
        // The count is hexadecimal, so 0000000a reads as 10. A missing or unreadable count leaves
        // numeric false and the answer is refused. The method comes from the request received, so
        // an answer worked out for POST doesn't open a GET.
        const onvif::DigestRequest answered{request.method, field("uri"),
                                            field("nc").toUInt(&numeric, 16), field("cnonce")};
        return numeric &&
               field("response") ==
                   onvif::DigestResponse(challenge, Credentials(kUser, kPassword), answered);
    }
};

// Left as text, so the tests hold the transport to the eight padded digits as well as to the
// number.
QByteArray NonceCountOf(const SeenRequest& request) {
    const auto fields = AuthorizationFields(request.Header("Authorization"));
    return fields.count("nc") ? fields.at("nc") : QByteArray();
}

QByteArray NonceOf(const SeenRequest& request) {
    const auto fields = AuthorizationFields(request.Header("Authorization"));
    return fields.count("nonce") ? fields.at("nonce") : QByteArray();
}

class HttpSoapTransportDigestTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(server.Listen()); }

    // Posts and waits for the answer; the index of the post.
    int PostAndAwait() {
        // Read before posting, since Post moves it on.
        const int n = rig.posted;
        rig.Post(server.Url("/onvif/ptz_service"));
        // ASSERT can't be used in a function that returns a value, so a missing answer doesn't
        // stop the test here. That is why the tests check AnswersOf before they read Answer.
        EXPECT_TRUE(rig.AwaitAnswer(n));
        return n;
    }

    // Declared before the server, whose handler uses it, so that it is destroyed after the server.
    DigestDoor door;
    LoopbackHttpServer server{[this](const SeenRequest& request) { return door(request); }};
    TransportRig rig;
};

TEST_F(HttpSoapTransportDigestTest, AnswersTheChallengeOnceThenAuthorizesBeforeBeingAsked) {
    rig.transport->SetCredentials(Credentials(kUser, kPassword));
    const int first = PostAndAwait();
    ASSERT_FALSE(rig.AnswersOf(first).empty());
    EXPECT_EQ(rig.Answer(first).error, TransportError::None);
    EXPECT_EQ(rig.Answer(first).httpStatus, 200);
    // One post makes two requests: the bare one that is refused with 401 and the one that answers
    // the challenge.
    ASSERT_EQ(server.Requests().size(), 2u);
    EXPECT_TRUE(server.Requests()[0].Header("Authorization").isEmpty());
    EXPECT_EQ(NonceCountOf(server.Requests()[1]), "00000001");
    // The envelope has to be sent whole a second time, not just the header.
    EXPECT_EQ(server.Requests()[1].body, TransportRig::StopRequest().envelope);

    const int second = PostAndAwait();
    ASSERT_FALSE(rig.AnswersOf(second).empty());
    EXPECT_EQ(rig.Answer(second).httpStatus, 200);
    ASSERT_EQ(server.Requests().size(), 3u) << "the second request was challenged again";
    // Same nonce, next count. The door accepts any readable count, so this check alone shows that
    // it moves on.
    EXPECT_EQ(NonceCountOf(server.Requests()[2]), "00000002");
}

TEST_F(HttpSoapTransportDigestTest, StaleNonceIsReplacedAndTheRequestSentAgain) {
    rig.transport->SetCredentials(Credentials(kUser, kPassword));
    // Gives the transport a nonce to hold on to; without it the next post would go out bare and
    // never meet the stale case.
    PostAndAwait();
    ASSERT_EQ(server.Requests().size(), 2u);
    door.retiredNonces.insert(door.currentNonce);
    door.currentNonce = "9a7b3d";

    const int renewed = PostAndAwait();
    ASSERT_FALSE(rig.AnswersOf(renewed).empty());
    EXPECT_EQ(rig.Answer(renewed).error, TransportError::None);
    EXPECT_EQ(rig.Answer(renewed).httpStatus, 200);
    // Two requests from the first post, then the old nonce refused as stale, then the new one
    // accepted. The count belongs to the nonce, so it starts again at 1.
    ASSERT_EQ(server.Requests().size(), 4u);
    EXPECT_EQ(NonceOf(server.Requests()[2]), "4f1c2e");
    EXPECT_EQ(NonceOf(server.Requests()[3]), "9a7b3d");
    EXPECT_EQ(NonceCountOf(server.Requests()[3]), "00000001");
}

TEST_F(HttpSoapTransportDigestTest, RefusedCredentialsAreAnAuthenticationFailure) {
    const struct {
        const char* what;
        std::optional<Credentials> credentials;
        // A wrong password costs the bare request and one attempt; the second 401 has to end it,
        // not start another round. With no user there is nothing to answer with, so the first 401
        // is final.
        std::size_t requestsSent;
    } cases[] = {
        {"wrong password", Credentials(kUser, "wrong-password"), 2},
        {"no user", std::nullopt, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A door, camera and transport for each case, so no nonce or credentials carry over from
        // the one before.
        DigestDoor door;
        LoopbackHttpServer camera([&](const SeenRequest& request) { return door(request); });
        ASSERT_TRUE(camera.Listen());
        TransportRig fresh;
        if (c.credentials) fresh.transport->SetCredentials(*c.credentials);
        fresh.Post(camera.Url("/onvif/device_service"));
        ASSERT_TRUE(fresh.AwaitAnswer(0));
        EXPECT_EQ(fresh.Answer(0).error, TransportError::HttpAuthentication);
        EXPECT_EQ(fresh.Answer(0).httpStatus, 401);
        // The detail may end up in front of a user or in a log, so the password must not be in it.
        EXPECT_FALSE(fresh.Answer(0).detail.contains("wrong-password"));
        EXPECT_EQ(camera.Requests().size(), c.requestsSent);
    }
}

TEST_F(HttpSoapTransportDigestTest, AFetchAnswersDigestForItsGet) {
    rig.transport->SetCredentials(Credentials(kUser, kPassword));
    rig.Fetch(server.Url("/snapshot.jpg"));
    ASSERT_TRUE(rig.AwaitAnswer(0));
    EXPECT_EQ(rig.Answer(0).error, TransportError::None);
    EXPECT_EQ(rig.Answer(0).body, "<ok/>");
    ASSERT_EQ(server.Requests().size(), 2U);
    EXPECT_EQ(server.Requests()[1].method, "GET");
    // The door answers 200 only to a digest worked out over GET, so the body above already shows
    // that the right method went into it.
    EXPECT_TRUE(server.Requests()[1].Header("Authorization").startsWith("Digest "));
}

TEST_F(HttpSoapTransportDigestTest, AFetchNeverAnswersBasicAndStopsPastItsBound) {
    const struct {
        const char* what;
        CannedAnswer answer;
        onvif::FetchOptions options;
        TransportError error;
    } cases[] = {
        {"a Basic challenge",
         {401, {}, {{"WWW-Authenticate", "Basic realm=\"camera\""}}},
         {},
         TransportError::HttpAuthentication},
        {"more than allowed",
         {200, QByteArray(4096, 'j'), {}},
         {std::chrono::seconds(5), 1000},
         TransportError::TooLarge},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LoopbackHttpServer camera([&](const SeenRequest&) { return c.answer; });
        ASSERT_TRUE(camera.Listen());
        TransportRig fresh;
        // Credentials are set in both cases, so a missing Authorization header means they were
        // held back, not that there were none.
        fresh.transport->SetCredentials(Credentials(kUser, kPassword));
        fresh.Fetch(camera.Url("/snapshot.jpg"), c.options);
        ASSERT_TRUE(fresh.AwaitAnswer(0));
        EXPECT_EQ(fresh.Answer(0).error, c.error);
        // What had arrived before the bound was passed is not handed on, not even in part.
        EXPECT_TRUE(fresh.Answer(0).body.isEmpty());
        for (const SeenRequest& request : camera.Requests())
            EXPECT_TRUE(request.Header("Authorization").isEmpty())
                << request.Header("Authorization").toStdString();
    }
}

}  // namespace
