// The Digest state a camera's requests share: when it authorizes, how the nonce is counted, and
// what a 401 tells it.
#include <gtest/gtest.h>

#include "onvif/client/DigestSession.h"

using onvif::Credentials;
using onvif::DigestChallenged;
using onvif::DigestSession;

namespace {

// The challenge offers qop="auth", and with qop the answer carries the nonce count that the tests
// read.
const QByteArray kChallenge = R"(Digest realm="cam", qop="auth", nonce="aa11")";

// Cuts out the eight digits after "nc=", or gives an empty text without them. Neither "nonce=" nor
// "cnonce=" contains that sequence, so the first hit is the count.
QByteArray NonceCount(const QByteArray& authorization) {
    const qsizetype at = authorization.indexOf("nc=");
    return at < 0 ? QByteArray() : authorization.mid(at + 3, 8);
}

TEST(DigestSession, AuthorizesOnlyOnceChallengedAndCountsTheNonceUp) {
    DigestSession session;
    session.SetCredentials(Credentials("admin", "pw"));
    EXPECT_TRUE(session.Authorization("POST", "/onvif/device_service").isEmpty());

    EXPECT_EQ(session.Take(kChallenge), DigestChallenged::Fresh);
    EXPECT_EQ(NonceCount(session.Authorization("POST", "/a")), "00000001");
    // The count belongs to the nonce, not to the path: /b continues where /a left off.
    EXPECT_EQ(NonceCount(session.Authorization("POST", "/b")), "00000002");
    // The same nonce again keeps counting; a new one starts over.
    EXPECT_EQ(session.Take(kChallenge), DigestChallenged::Fresh);
    EXPECT_EQ(NonceCount(session.Authorization("POST", "/a")), "00000003");
    EXPECT_EQ(session.Take(R"(Digest realm="cam", qop="auth", nonce="bb22", stale=true)"),
              DigestChallenged::Stale);
    // Kept in a variable because each call uses up a count: asking again for the second check
    // would give 00000002.
    const QByteArray renewed = session.Authorization("POST", "/a");
    EXPECT_TRUE(renewed.contains(R"(nonce="bb22")")) << renewed.constData();
    EXPECT_EQ(NonceCount(renewed), "00000001");
}

TEST(DigestSession, NewCredentialsForgetTheChallenge) {
    DigestSession session;
    session.SetCredentials(Credentials("admin", "pw"));
    // This challenge was answerable, as the first test shows, so the empty result below comes from
    // the change of credentials alone.
    session.Take(kChallenge);
    session.SetCredentials(Credentials("operator", "pw2"));
    EXPECT_TRUE(session.Authorization("POST", "/a").isEmpty());
}

TEST(DigestSession, ChallengesItCannotAnswer) {
    const struct {
        const char* what;
        Credentials credentials;
        QByteArray header;
    } cases[] = {
        {"Basic only", Credentials("admin", "pw"), R"(Basic realm="cam")"},
        {"no header", Credentials("admin", "pw"), {}},
        {"no user", Credentials(), kChallenge},
    };
    for (const auto& c : cases) {
        DigestSession session;
        session.SetCredentials(c.credentials);
        EXPECT_EQ(session.Take(c.header), DigestChallenged::Unanswerable) << c.what;
        // After a challenge it cannot answer, the session adds no header at all instead of a
        // half-filled one. The third row has a proper Digest challenge and fails only for want of
        // a user.
        EXPECT_TRUE(session.Authorization("POST", "/a").isEmpty()) << c.what;
    }
}

}  // namespace
