// The WS-UsernameToken: its digest, the camera's clock in Created, and the header's elements.
#include "onvif/UsernameToken.h"

#include <gtest/gtest.h>

#include <QTimeZone>

#include "OnvifTestDocuments.h"
#include "onvif/DeviceRequests.h"
#include "onvif/OnvifNamespaces.h"

using namespace onvif;

TEST(UsernameToken, DigestMatchesThePublishedExample) {
    // The worked example of ONVIF's programmer's guide.
    EXPECT_EQ(PasswordDigest(QByteArray::fromBase64("LKcI3S/PgrHPNiW2alOIhk=="),
                             "2010-09-16T07:50:45Z", "userpassword"),
              "tuOSpGlFlIXsozq4HFNeeGeFLEI=");
}

TEST(UsernameToken, CreatedIsTheCamerasClockInUtc) {
    QByteArray nonce;
    // The nonce is fixed at the bytes 0 to 15, so the digest below can be a constant. Its first
    // byte is zero, so code that treated the nonce as a C string would hash nothing of it and miss
    // the expected digest.
    for (char i = 0; i < 16; ++i) nonce += i;
    // Our clock at 12:00:00 (given in another zone), the camera 5 s ahead.
    const QDateTime now(QDate(2026, 3, 1), QTime(13, 0, 0), QTimeZone(3600));
    // 13:00:00 at an offset of 3600 s is 12:00:00 UTC, and 5000 ms more gives 12:00:05. The last
    // check uses the same moment with -61000 ms, 61 s back, which gives 11:58:59 and so also
    // carries across the hour.
    const auto token = MakeUsernameToken(Credentials("admin", "s3cret"), now, 5000, nonce);
    EXPECT_EQ(token.created, "2026-03-01T12:00:05Z");
    EXPECT_EQ(token.user, "admin");
    EXPECT_EQ(token.digest, "bNdxh/ULWFVpfsrvn1qErM+iyKA=");  // computed apart with SHA-1
    // A camera behind us.
    EXPECT_EQ(MakeUsernameToken(Credentials("a", "b"), now, -61000, nonce).created,
              "2026-03-01T11:58:59Z");
}

TEST(UsernameToken, NoncesAreSixteenFreshBytes) {
    const QByteArray first = RandomNonce();
    EXPECT_EQ(first.size(), 16);
    // Two independent draws of 16 random bytes practically never agree, so equality here means the
    // generator repeats itself.
    EXPECT_NE(first, RandomNonce());
}

TEST(UsernameToken, TheHeaderCarriesTokenDigestNonceAndCreatedButNoPassword) {
    const auto token = MakeUsernameToken(Credentials("admin", "pw-never-sent"),
                                         QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5), Qt::UTC), 0,
                                         QByteArray(16, 'x'));
    const auto request = GetServices(token);
    // The search runs over the raw envelope bytes, so the password is found in whichever element
    // or attribute it might turn up.
    EXPECT_FALSE(request.envelope.contains("pw-never-sent"));
    const auto body = onvif_test::BodyOf(request);
    ASSERT_NE(body.header, nullptr);
    const auto* security = body.header->Child(ns::kSecurity, u"Security");
    ASSERT_NE(security, nullptr);
    EXPECT_EQ(security->Attribute(u"mustUnderstand"), "1");
    const auto* usernameToken = security->Child(ns::kSecurity, u"UsernameToken");
    ASSERT_NE(usernameToken, nullptr);
    const auto* username = usernameToken->Child(ns::kSecurity, u"Username");
    const auto* password = usernameToken->Child(ns::kSecurity, u"Password");
    const auto* nonce = usernameToken->Child(ns::kSecurity, u"Nonce");
    // Created is looked up in the utility namespace, unlike its three siblings.
    const auto* created = usernameToken->Child(ns::kSecurityUtility, u"Created");
    ASSERT_TRUE(username && password && nonce && created);
    EXPECT_EQ(username->Text(), "admin");
    EXPECT_EQ(password->Attribute(u"Type"), ns::kPasswordDigestType);
    EXPECT_EQ(password->Text().toLatin1(), token.digest);
    EXPECT_EQ(nonce->Attribute(u"EncodingType"), ns::kBase64Encoding);
    // The nonce travels as Base64, but the digest is taken over the decoded bytes, so both this
    // check and the last one decode it first.
    EXPECT_EQ(QByteArray::fromBase64(nonce->Text().toLatin1()), QByteArray(16, 'x'));
    EXPECT_EQ(created->Text(), "2026-01-02T03:04:05Z");
    // The digest the camera computes from what the header carries.
    EXPECT_EQ(PasswordDigest(QByteArray::fromBase64(nonce->Text().toLatin1()), created->Text(),
                             "pw-never-sent"),
              password->Text().toLatin1());
}

TEST(UsernameToken, TheClockRequestIsNeverAuthenticated) {
    const auto body = onvif_test::BodyOf(GetSystemDateAndTime());
    // A token's Created needs the camera's clock offset, which is learned from this request's
    // answer. The request therefore takes no token and its envelope has no header at all.
    EXPECT_EQ(body.header, nullptr);
    ASSERT_NE(body.content, nullptr);
    EXPECT_TRUE(body.content->Is(ns::kDevice, u"GetSystemDateAndTime"));
}
