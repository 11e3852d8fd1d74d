// HTTP Digest against the published examples, and the reading of challenges as cameras send them.
#include <gtest/gtest.h>

#include "onvif/DigestAuthorization.h"
#include "onvif/DigestChallenge.h"

using onvif::Credentials;
using onvif::DigestAlgorithm;
using onvif::DigestAuthorization;
using onvif::DigestRequest;
using onvif::DigestResponse;
using onvif::ParseDigestChallenge;

namespace {

// The example exchange of RFC 7616, section 3.9.1.
const QByteArray kRfc7616Challenge =
    "Digest realm=\"http-auth@example.org\", qop=\"auth, auth-int\", algorithm=%1, "
    "nonce=\"7ypf/xlj9XXwfDPEoM4URrv/xwf94BcCAzFZH4GiTo0v\", "
    "opaque=\"FQhe/qaU925kfnzjCev0ciny7QMkPqMAFRtzCUYo5tdS\"";
const DigestRequest kRfc7616Request{"GET", "/dir/index.html", 1,
                                    "f2/wE4q74E6zIJEtWaHKaf5wv/H5QzzpXusqGemxURZJ"};

// Puts the algorithm's name in place of %1, so two challenges made here differ in the algorithm
// alone. The detour through QString is for its arg, which does the replacing.
QByteArray WithAlgorithm(const char* algorithm) {
    return QString::fromLatin1(kRfc7616Challenge).arg(QLatin1String(algorithm)).toLatin1();
}

}  // namespace

// Both rows share realm, nonce, cnonce, user and password, so the hash function alone decides the
// response: 32 hex digits for MD5, 64 for SHA-256.
TEST(HttpDigest, AnswersTheRfc7616ExampleWithMd5AndSha256) {
    const Credentials mufasa("Mufasa", "Circle of Life");
    const struct {
        const char* algorithm;
        DigestAlgorithm parsed;
        const char* response;
    } cases[] = {
        {"MD5", DigestAlgorithm::Md5, "8ca523f5e9506fed4657c9700eebdbec"},
        {"SHA-256", DigestAlgorithm::Sha256,
         "753927fa0e85d155564e2e272a28d1802ca10daf4496794697cf8db5856cb6c1"},
    };
    for (const auto& c : cases) {
        const auto challenge = ParseDigestChallenge(WithAlgorithm(c.algorithm));
        ASSERT_TRUE(challenge.has_value()) << c.algorithm;
        EXPECT_EQ(challenge->algorithm, c.parsed);
        EXPECT_EQ(DigestResponse(*challenge, mufasa, kRfc7616Request), c.response) << c.algorithm;
    }
}

// The password has a capital O in "Of" here, unlike the RFC 7616 example; it enters the hash, so
// the expected response depends on that letter.
TEST(HttpDigest, AnswersTheRfc2617Example) {
    const auto challenge = ParseDigestChallenge(
        "Digest realm=\"testrealm@host.com\", qop=\"auth,auth-int\", "
        "nonce=\"dcd98b7102dd2f0e8b11d0f600bfb0c093\", "
        "opaque=\"5ccc069c403ebaf9f0171e9517f40e41\"");
    ASSERT_TRUE(challenge.has_value());
    const DigestRequest request{"GET", "/dir/index.html", 1, "0a4f113b"};
    const QByteArray header =
        DigestAuthorization(*challenge, Credentials("Mufasa", "Circle Of Life"), request);
    EXPECT_TRUE(header.startsWith("Digest username=\"Mufasa\""));
    EXPECT_TRUE(header.contains("response=\"6629fae49393a05397450978507c4ef1\"")) << header.data();
    // Of the two offered values auth is chosen. It and nc go out without quotes, cnonce with them,
    // and the count 1 becomes 00000001.
    EXPECT_TRUE(header.contains("qop=auth, nc=00000001, cnonce=\"0a4f113b\""));
    EXPECT_TRUE(header.contains("opaque=\"5ccc069c403ebaf9f0171e9517f40e41\""));
    EXPECT_TRUE(header.contains("uri=\"/dir/index.html\""));
}

// In the plain form the first hash covers user, realm and password; the session form hashes that
// result again with nonce and cnonce. The same request must therefore give two different answers.
TEST(HttpDigest, SessionAlgorithmsHashTheNoncesIntoTheFirstHalf) {
    const Credentials user("Mufasa", "Circle of Life");
    const auto plain = ParseDigestChallenge(WithAlgorithm("MD5"));
    const auto session = ParseDigestChallenge(WithAlgorithm("MD5-sess"));
    ASSERT_TRUE(plain && session);
    EXPECT_EQ(session->algorithm, DigestAlgorithm::Md5Sess);
    EXPECT_NE(DigestResponse(*plain, user, kRfc7616Request),
              DigestResponse(*session, user, kRfc7616Request));
    // The cnonce enters the session key: another cnonce, another answer.
    DigestRequest other = kRfc7616Request;
    other.cnonce = "another";
    EXPECT_NE(DigestResponse(*session, user, kRfc7616Request),
              DigestResponse(*session, user, other));
    EXPECT_TRUE(
        DigestAuthorization(*session, user, kRfc7616Request).contains("algorithm=MD5-sess"));
}

// 0x1a is 26 and has a letter among its digits, so this shows base 16, lower case and zero padding
// at once; decimal would give 00000026.
TEST(HttpDigest, TheNonceCountIsEightHexDigits) {
    auto challenge = ParseDigestChallenge(WithAlgorithm("MD5"));
    ASSERT_TRUE(challenge);
    DigestRequest request = kRfc7616Request;
    request.nonceCount = 0x1a;
    EXPECT_TRUE(
        DigestAuthorization(*challenge, Credentials("u", "p"), request).contains("nc=0000001a"));
}

// One header may hold several challenges: the parser passes over Basic and takes the Digest one
// behind it, matching the scheme, QOP and TRUE without regard to case. No algorithm is named, and
// MD5 is then assumed.
TEST(HttpDigest, ReadsTheChallengesCamerasSend) {
    // Unquoted values, other case, a Basic challenge first, stale.
    auto challenge = ParseDigestChallenge(
        "Basic realm=\"cam\", DIGEST realm=\"cam\",nonce=abc123,QOP=\"auth\",stale=TRUE");
    ASSERT_TRUE(challenge.has_value());
    EXPECT_EQ(challenge->realm, "cam");
    EXPECT_EQ(challenge->nonce, "abc123");
    EXPECT_TRUE(challenge->stale);
    EXPECT_TRUE(challenge->OffersAuth());
    EXPECT_EQ(challenge->algorithm, DigestAlgorithm::Md5);

    // A quoted value with an escaped quote and a comma.
    challenge = ParseDigestChallenge(R"(Digest realm="a \"b\", c", nonce="n")");
    ASSERT_TRUE(challenge.has_value());
    // The backslashes are taken away, and the comma inside the quotes does not end the value.
    EXPECT_EQ(challenge->realm, "a \"b\", c");
    EXPECT_TRUE(challenge->qop.empty());
}

// Without qop only the nonce is hashed between the two halves, so the cnonce that the request
// carries is left out of both the hash and the header.
TEST(HttpDigest, WithoutQopTheOldFormIsAnswered) {
    const auto challenge = ParseDigestChallenge("Digest realm=\"r\", nonce=\"n\"");
    ASSERT_TRUE(challenge);
    const QByteArray header =
        DigestAuthorization(*challenge, Credentials("u", "p"), kRfc7616Request);
    EXPECT_FALSE(header.contains("qop="));
    EXPECT_FALSE(header.contains("cnonce="));
    // MD5(MD5("u:r:p") ":n:" MD5("GET:/dir/index.html")), computed apart.
    EXPECT_TRUE(header.contains("response=\"fef71a1ed020d5dbc919be49210d36ef\"")) << header.data();
}

// In turn: nothing at all, another scheme, no nonce, an algorithm that is not handled, a quote
// that is never closed, no scheme, a parameter without a name, commas alone and an empty quoted
// string.
TEST(HttpDigest, RefusesWhatCannotBeAnswered) {
    for (const char* header : {"", "Basic realm=\"x\"", "Digest realm=\"r\"",
                               "Digest nonce=\"n\", algorithm=SHA-512-256", "Digest nonce=\"open",
                               "realm=\"r\", nonce=\"n\"", "Digest =\"n\"", ",,,", "\"\""}) {
        EXPECT_FALSE(ParseDigestChallenge(header).has_value()) << header;
    }
}

// A quote in the user name is escaped with a backslash; bare, it would end the quoted value early
// and leave the rest to be read as something else.
TEST(HttpDigest, QuotesTheUserNameSafely) {
    const auto challenge = ParseDigestChallenge("Digest realm=\"r\", nonce=\"n\"");
    ASSERT_TRUE(challenge);
    const QByteArray header =
        DigestAuthorization(*challenge, Credentials("a\"b", "p"), kRfc7616Request);
    EXPECT_TRUE(header.startsWith(R"(Digest username="a\"b", )")) << header.data();
}
