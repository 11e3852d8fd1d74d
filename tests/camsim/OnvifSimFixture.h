#pragma once
// The simulated ONVIF camera behind its service door, with a clock the test steps and a fixed
// system time, and a client side made of the message layer's own request builders and readers.
#include <gtest/gtest.h>

#include <QDateTime>
#include <chrono>
#include <optional>

#include "ManualClock.h"
#include "OnvifCamera.h"
#include "OnvifService.h"
#include "onvif/Credentials.h"
#include "onvif/PtzReplies.h"
#include "onvif/SoapRequest.h"
#include "onvif/UsernameToken.h"

class OnvifSimFixture : public ::testing::Test {
protected:
    static inline const QString kUser = QStringLiteral("operator");
    static inline const QString kPassword = QStringLiteral("s3cret!");
    static inline const QString kBaseUrl = QStringLiteral("http://10.0.0.5:8081");

    // Makes the service anew with these settings (the camera and its state stay).
    void Configure(ServiceConfig config, int clockOffsetSeconds = 0) {
        service_.emplace(std::move(config), clockOffsetSeconds, camera_,
                         [this] { return systemUtc_; });
    }

    OnvifSimFixture() { Configure({kUser, kPassword, false, false}); }

    // A token made at the system's time, for a camera clock `offsetMs` ahead.
    onvif::Security Token(qint64 offsetMs = 0, const onvif::Credentials& credentials = Good()) {
        return onvif::MakeUsernameToken(credentials, systemUtc_, offsetMs, QByteArray(16, 'n'));
    }
    static onvif::Credentials Good() { return {kUser, kPassword}; }

    ServiceAnswer Post(const onvif::SoapRequest& request) {
        return service_->Handle(request.envelope, kBaseUrl);
    }

    // The answer's document, after checking it came with HTTP 200.
    QByteArray Ok(const onvif::SoapRequest& request) {
        const ServiceAnswer answer = Post(request);
        EXPECT_EQ(answer.httpStatus, 200) << answer.line.toStdString();
        return answer.body;
    }

    onvif::PtzStatus Status();
    // Steps the camera's motion clock.
    void Step(double seconds) { clock_.Advance(std::chrono::duration<double>(seconds)); }

    ManualClock clock_;
    QDateTime systemUtc_ = QDateTime(QDate(2026, 3, 14), QTime(15, 9, 26), Qt::UTC);
    OnvifCamera camera_{clock_};
    std::optional<OnvifService> service_;
};
