// The simulated camera's WS-UsernameToken check: user, PasswordDigest and Created against its
// own clock; the clock itself is read without a token.
#include <gtest/gtest.h>

#include "CameraTokens.h"
#include "OnvifSimFixture.h"
#include "onvif/DeviceReplies.h"
#include "onvif/DeviceRequests.h"
#include "onvif/MediaReplies.h"
#include "onvif/MediaRequests.h"

namespace {

using OnvifAuth = OnvifSimFixture;

struct TokenCase {
    const char* what;
    QString user;
    QString password;
    qint64 createdAheadMs;  // of the camera's clock
    bool accepted;
};

class OnvifTokens : public OnvifSimFixture, public ::testing::WithParamInterface<TokenCase> {};

TEST_P(OnvifTokens, AreAcceptedOnlyWithUserPasswordAndTime) {
    const TokenCase& c = GetParam();
    const ServiceAnswer answer =
        Post(onvif::GetProfiles(Token(c.createdAheadMs, onvif::Credentials(c.user, c.password))));
    const auto profiles = onvif::ReadProfiles(answer.body);
    ASSERT_EQ(profiles.Ok(), c.accepted) << answer.line.toStdString();
    if (c.accepted) return;
    EXPECT_EQ(answer.httpStatus, 400);
    EXPECT_TRUE(profiles.Failure().fault.NotAuthorized());
    EXPECT_EQ(profiles.Failure().fault.code.name, "Sender");
    EXPECT_TRUE(answer.line.startsWith("GetProfiles refused: not authorized"))
        << answer.line.toStdString();
    EXPECT_FALSE(answer.line.contains(kPassword));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OnvifTokens,
    ::testing::Values(TokenCase{"Right", "operator", "s3cret!", 0, true},
                      TokenCase{"FourSecondsAhead", "operator", "s3cret!", 4000, true},
                      TokenCase{"FourSecondsBehind", "operator", "s3cret!", -4000, true},
                      TokenCase{"WrongPassword", "operator", "s3cret", 0, false},
                      TokenCase{"WrongUser", "admin", "s3cret!", 0, false},
                      TokenCase{"SixSecondsAhead", "operator", "s3cret!", 6000, false},
                      TokenCase{"SixSecondsBehind", "operator", "s3cret!", -6000, false}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(OnvifAuth, RefusesARequestWithoutAToken) {
    const auto profiles = onvif::ReadProfiles(Post(onvif::GetProfiles(std::nullopt)).body);
    ASSERT_FALSE(profiles.Ok());
    EXPECT_TRUE(profiles.Failure().fault.NotAuthorized());
}

TEST_F(OnvifAuth, TellsItsClockWithoutATokenAndTheOffsetMakesTheTokenRight) {
    constexpr int kOffset = -3 * 3600 + 17;  // a camera set to another zone's time, a bit off
    Configure({kUser, kPassword, false, false}, kOffset);

    const auto cameraTime = onvif::ReadSystemDateAndTime(Ok(onvif::GetSystemDateAndTime()));
    ASSERT_TRUE(cameraTime.Ok());
    EXPECT_EQ(cameraTime.Value(), systemUtc_.addSecs(kOffset));

    // Our own clock is off the camera's by the offset: refused, and told why.
    const auto refused = onvif::ReadProfiles(Post(onvif::GetProfiles(Token(0))).body);
    ASSERT_FALSE(refused.Ok());
    EXPECT_TRUE(refused.Failure().fault.NotAuthorized());

    // The offset the client reads makes its token's time the camera's.
    const qint64 readOffsetMs = systemUtc_.msecsTo(cameraTime.Value());
    EXPECT_TRUE(onvif::ReadProfiles(Post(onvif::GetProfiles(Token(readOffsetMs))).body).Ok());
}

}  // namespace
