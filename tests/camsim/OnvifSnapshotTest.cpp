// A preset stored on the simulated camera over the program's own transport and session: its
// snapshot is fetched behind Digest, and a slow, oversized, refused, foreign-host or missing
// snapshot still stores the preset and says why.
#include <gtest/gtest.h>

#include <QHostAddress>

#include "ManualClock.h"
#include "OnvifHttpServer.h"
#include "QtLoop.h"
#include "onvif/client/CameraSession.h"
#include "onvif/net/HttpSoapTransport.h"
#include "ui/support/ManualTimer.h"

namespace {

// Given to both the simulated service and the client, so the two sides agree on the login.
const onvif::Credentials kCredentials(QStringLiteral("operator"), QStringLiteral("s3cret!"));

// One SnapshotTaken signal as received; an empty failure means that the picture came.
struct Snapshot {
    QString token;
    QByteArray jpeg;
    QString failure;
};

class OnvifSnapshot : public ::testing::Test {
protected:
    // The simulated camera in `mode`, and a session connected to it.
    void Connect(SnapshotMode mode) {
        // Sockets and their signals need a running Qt event loop, so the application has to exist
        // before the server and the transport are made.
        EnsureQtApplication();
        // The service reads the real system time, while the camera moves by clock_, which stands
        // still in these tests.
        service_.emplace(
            ServiceConfig{kCredentials.User(), kCredentials.Password(), false, false, mode}, 0,
            camera_, [] { return QDateTime::currentDateTimeUtc(); });
        server_.emplace(*service_, HttpServerConfig{},
                        [this](const QString& line) { lines_ << line; });
        QString error;
        // Port 0 lets the system pick a free port; the session's address below is built from the
        // one actually taken.
        ASSERT_TRUE(server_->Listen(QHostAddress::LocalHost, 0, &error)) << error.toStdString();
        transport_.emplace(Timers());
        transport_->SetCredentials(kCredentials);
        session_.emplace(*transport_, Timers());
        // Connected before the session starts, so no signal is missed. The connection ends with
        // its session, so each new session needs its own.
        QObject::connect(
            &*session_, &onvif::CameraSession::SnapshotTaken,
            [this](const QString& token, const QByteArray& jpeg, const QString& failure) {
                taken_.push_back({token, jpeg, failure});
            });
        session_->Configure(
            {QStringLiteral("127.0.0.1:%1").arg(server_->Port()), kCredentials, {}, {}, {}, {}});
        session_->Connect();
        ASSERT_TRUE(SpinUntil(
            [this] { return session_->Status().state == onvif::SessionState::Connected; }));
    }
    // The fixture keeps a share of each timer made for the transport and the session, so a test
    // can find one and fire it by hand instead of waiting in real time.
    TimerFactory Timers() {
        return [this] {
            timers_.push_back(std::make_shared<ManualTimer>());
            return std::make_unique<SharedTimer>(timers_.back());
        };
    }
    // Stores preset 1 and waits for its snapshot; `whileWaiting` runs while the fetch waits.
    Snapshot StoreAndWait(const std::function<void()>& whileWaiting = {}) {
        session_->SetPreset(1);
        if (whileWaiting) {
            // The JPEG's GET has been answered, late: its wait is what runs.
            EXPECT_TRUE(SpinUntil([this] {
                // A GET refused with 401 is logged as well, so the path alone is not enough;
                // "bytes" has to stand in a GET line, not in some other line.
                return lines_.filter(QStringLiteral("GET /onvif/snapshot.jpg"))
                    .join(' ')
                    .contains(QStringLiteral("bytes"));
            }));
            whileWaiting();
        }
        EXPECT_TRUE(SpinUntil([this] { return !taken_.empty(); }));
        // If the wait failed there is nothing to return, and back() on an empty vector would be
        // undefined.
        return taken_.empty() ? Snapshot{} : taken_.back();
    }
    // The fetch's wait: the last 5 s timer still running.
    void RunOutTheFetchsWait() {
        // Searched from the newest, since the list also holds timers made earlier by the transport
        // and the session.
        for (auto timer = timers_.rbegin(); timer != timers_.rend(); ++timer) {
            if ((*timer)->Running() && (*timer)->lastWait == std::chrono::seconds(5)) {
                (*timer)->Fire();
                // Firing may lead to new timers, which would grow timers_ and invalidate the
                // iterator, so the loop ends at once.
                return;
            }
        }
        ADD_FAILURE() << "no fetch waits";
    }

    ManualClock clock_;
    OnvifCamera camera_{clock_};
    // The server refers to the service and the session to the transport; each is declared after
    // what it refers to and so is destroyed before it.
    std::optional<OnvifService> service_;
    std::optional<OnvifHttpServer> server_;
    std::vector<std::shared_ptr<ManualTimer>> timers_;
    std::optional<onvif::HttpSoapTransport> transport_;
    std::optional<onvif::CameraSession> session_;
    std::vector<Snapshot> taken_;
    QStringList lines_;
};

}  // namespace

TEST_F(OnvifSnapshot, AStoredPresetsPictureComesBehindDigest) {
    Connect(SnapshotMode::Normal);
    const Snapshot taken = StoreAndWait();
    EXPECT_EQ(taken.failure, QString());
    EXPECT_EQ(taken.token, "1");
    // FF D8 are the two bytes that open a JPEG.
    EXPECT_TRUE(taken.jpeg.startsWith("\xFF\xD8")) << taken.jpeg.left(16).toHex().toStdString();
    // The first GET was challenged, the second answered.
    EXPECT_TRUE(lines_.join('\n').contains("GET /onvif/snapshot.jpg refused: HTTP 401"));
    EXPECT_EQ(camera_.Presets().size(), 1U);
}

TEST_F(OnvifSnapshot, AFailedSnapshotStillStoresThePresetAndSaysWhy) {
    const struct {
        SnapshotMode mode;
        const char* says;
        // Set for the case whose failure comes only when the fetch's 5 s wait is fired by hand.
        bool slow;
    } cases[] = {
        {SnapshotMode::Oversized, "more than 4194304 bytes", false},
        {SnapshotMode::Refused, "HTTP 403", false},
        {SnapshotMode::Foreign, "another host: http://192.0.2.44:8080", false},
        {SnapshotMode::None, "no snapshot", false},
        {SnapshotMode::Slow, "no answer within 5000 ms", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.says);
        // A result left from the round before would satisfy StoreAndWait at once and be checked in
        // place of this round's.
        taken_.clear();
        lines_.clear();
        // The camera outlives the rounds. Were preset 1 left in place, the count of 1 below would
        // hold even if this round had stored nothing.
        camera_.RemovePreset(QStringLiteral("1"));
        Connect(c.mode);
        const Snapshot taken =
            StoreAndWait(c.slow ? [this] { RunOutTheFetchsWait(); } : std::function<void()>{});
        EXPECT_TRUE(taken.failure.contains(QLatin1String(c.says))) << taken.failure.toStdString();
        EXPECT_TRUE(taken.jpeg.isEmpty());
        EXPECT_EQ(camera_.Presets().size(), 1U);
        // The address alone must make the client decline, so the simulated server should log no
        // GET. This relies on lines_ having been cleared, as earlier rounds may have logged some.
        if (c.mode == SnapshotMode::Foreign) {
            EXPECT_FALSE(lines_.join('\n').contains("GET ")) << "fetched elsewhere";
        }
    }
}
