/*
 * Posts a status request with a fresh token; an unreadable answer fails the test and yields a
 * default status.
 */
#include "OnvifSimFixture.h"

#include "CameraTokens.h"
#include "onvif/PtzRequests.h"

onvif::PtzStatus OnvifSimFixture::Status() {
    const auto status = onvif::ReadStatus(Ok(onvif::GetStatus(Token(), kPtzProfileToken)));
    EXPECT_TRUE(status.Ok()) << (status.Ok() ? "" : status.Failure().detail.toStdString());
    return status.Ok() ? status.Value() : onvif::PtzStatus{};
}
