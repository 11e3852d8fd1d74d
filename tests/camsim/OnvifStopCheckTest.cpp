// The client's look whether a stop stuck, against the simulated camera: the program's session
// posts through a transport that hands each request to the camera's services, and the session's
// waits are fired by hand while the camera's motion clock is stepped.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <vector>

#include "OnvifSimFixture.h"
#include "onvif/client/CameraSession.h"
#include "onvif/client/DetailWords.h"
#include "support/KeptTimers.h"

using namespace std::chrono_literals;

namespace {

// Requests queue until the test pumps them into the simulated camera's door, so no answer comes
// inside Post.
class ServiceTransport final : public onvif::SoapTransport {
public:
    explicit ServiceTransport(std::optional<OnvifService>& service) : service_(service) {}

    void SetCredentials(const onvif::Credentials&) override {}
    void SetPinnedFingerprint(const QByteArray&) override {}
    RequestId Post(const QUrl&, const onvif::SoapRequest& request, const onvif::PostOptions&,
                   Answered answered) override {
        queue_.push_back({++lastId_, request.envelope, std::move(answered)});
        return lastId_;
    }
    // The session fetches nothing here (no snapshot is asked for).
    RequestId Fetch(const QUrl&, const onvif::FetchOptions&, Answered) override {
        ADD_FAILURE() << "a fetch the test did not expect";
        return 0;
    }
    void Cancel(RequestId id) override {
        std::erase_if(queue_, [id](const Pending& pending) { return pending.id == id; });
    }

    // Answers until nothing is queued; the camera's printed lines are kept.
    void Pump() {
        while (!queue_.empty()) {
            Pending next = std::move(queue_.front());
            queue_.pop_front();
            const ServiceAnswer answer = service_->Handle(next.document, kBase);
            lines.push_back(answer.line);
            next.answered({onvif::TransportError::None, answer.httpStatus, answer.body, {}, {}});
        }
    }
    // The camera's lines that start with `operation`, from `from` on.
    int Count(const QString& operation, std::size_t from = 0) const {
        int count = 0;
        for (std::size_t i = from; i < lines.size(); ++i)
            count += lines[i].startsWith(operation + u' ') ? 1 : 0;
        return count;
    }

    std::vector<QString> lines;
    static inline const QString kBase = QStringLiteral("http://10.0.0.5:8081");

private:
    struct Pending {
        RequestId id;
        QByteArray document;
        Answered answered;
    };
    std::optional<OnvifService>& service_;
    std::deque<Pending> queue_;
    RequestId lastId_ = 0;
};

class OnvifStopCheck : public OnvifSimFixture {
protected:
    void Connect() {
        session.SetClock([this] { return systemUtc_; });
        onvif::CameraSettings settings;
        settings.address = QStringLiteral("10.0.0.5:8081");
        settings.credentials = Good();
        session.Configure(settings);
        session.Connect();
        transport.Pump();
        ASSERT_EQ(session.Status().state, onvif::SessionState::Connected)
            << session.Status().detail.toStdString();
    }
    // A held pan, released after a second of the camera's time.
    void PanAndRelease() {
        session.Move(onvif::PtzVelocity{std::pair{0.5, 0.0}, std::nullopt});
        transport.Pump();
        Step(1);
        session.Stop();
        transport.Pump();
    }
    // The session's wait of that length that still runs; null when none does.
    ManualTimer* Waiting(std::chrono::milliseconds wait) {
        for (ManualTimer* timer : timers.made)
            if (timer->Running() && timer->lastWait == wait) return timer;
        return nullptr;
    }
    // Half a second of the camera's time, and the session's look whether it stopped.
    void CheckAfterHalfASecond() {
        Step(0.5);
        ManualTimer* check = Waiting(500ms);
        ASSERT_NE(check, nullptr) << "no look at the camera after the stop";
        check->Fire();
        transport.Pump();
    }

    KeptTimers timers;
    ServiceTransport transport{service_};
    onvif::CameraSession session{transport, timers.Factory()};
};

}  // namespace

TEST_F(OnvifStopCheck, ACameraThatIgnoresTheFirstStopGetsItAgainThenAZeroVelocityMove) {
    Configure({kUser, kPassword, false, false, SnapshotMode::Normal, /*ignoreFirstStop=*/true});
    Connect();
    std::vector<onvif::SessionEvent> told;
    QObject::connect(&session, &onvif::CameraSession::Exchanged,
                     [&](const onvif::SessionEvent& event) { told.push_back(event); });
    const std::size_t from = transport.lines.size();
    PanAndRelease();
    EXPECT_EQ(Status().panTiltMove, onvif::MoveStatus::Moving);  // the first Stop was ignored

    CheckAfterHalfASecond();
    EXPECT_EQ(transport.Count("GetStatus", from), 1);
    EXPECT_EQ(transport.Count("Stop", from), 2);
    EXPECT_EQ(transport.lines.back(),
              "ContinuousMove profile=profile_main pan=0 tilt=0 zoom=0 timeout=PT5S");
    EXPECT_EQ(Status().panTiltMove, onvif::MoveStatus::Idle);
    // The state and the monitor say so.
    const QString why = QLatin1String(onvif::words::kStillMovingAfterStop);
    EXPECT_EQ(session.Status().state, onvif::SessionState::Connected);
    EXPECT_EQ(session.Status().detail, why);
    EXPECT_TRUE(std::ranges::any_of(told, [&](const onvif::SessionEvent& event) {
        return event.operation == "GetStatus" && event.summary == why && event.failed;
    }));
    // Checked once: the stops sent after it are not looked at again, and nothing polls.
    EXPECT_EQ(Waiting(500ms), nullptr);
}

TEST_F(OnvifStopCheck, ACameraThatStopsAtOnceGetsNoSecondStop) {
    Connect();
    const std::size_t from = transport.lines.size();
    PanAndRelease();
    CheckAfterHalfASecond();
    EXPECT_EQ(transport.Count("GetStatus", from), 1);
    EXPECT_EQ(transport.Count("Stop", from), 1);
    EXPECT_EQ(transport.Count("ContinuousMove", from), 1);  // the held pan alone
    EXPECT_EQ(session.Status().detail, "profile profile_main");
    EXPECT_EQ(Waiting(500ms), nullptr);
}

TEST_F(OnvifStopCheck, NoCheckWhileAnotherMotionRuns) {
    Configure({kUser, kPassword, false, false, SnapshotMode::Normal, /*ignoreFirstStop=*/true});
    Connect();
    PanAndRelease();
    ASSERT_NE(Waiting(500ms), nullptr);
    // The operator presses again before the look: that motion is not stopped behind his back.
    const std::size_t from = transport.lines.size();
    session.Move(onvif::PtzVelocity{std::pair{-0.5, 0.0}, std::nullopt});
    transport.Pump();
    EXPECT_EQ(Waiting(500ms), nullptr);
    Step(0.5);
    for (ManualTimer* timer : timers.made) timer->Fire();  // the renewal too: no look follows it
    transport.Pump();
    EXPECT_EQ(transport.Count("GetStatus", from), 0);
    EXPECT_EQ(transport.Count("Stop", from), 0);
}
