// The transport over plain HTTP against a server on loopback: what goes out, kept connections,
// the urgent lane, the waits fired by hand, failures, cancelling and going away.
#include <gtest/gtest.h>

#include <QTcpServer>
#include <chrono>
#include <set>

#include "LoopbackHttpServer.h"
#include "TransportRig.h"

using namespace std::chrono_literals;
using onvif::TransportError;

namespace {

const CannedAnswer kOk{200, "<s:Envelope><s:Body><StopResponse/></s:Body></s:Envelope>", {}};

// Answers at once, or holds the answer to every request whose target is "/held".
std::optional<CannedAnswer> AnswerUnlessHeld(const SeenRequest& request) {
    // No value means that the request is recorded but left open until a test calls the server's
    // Answer for it.
    if (request.target == "/held") return std::nullopt;
    return kOk;
}

class HttpSoapTransportTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(server.Listen()); }

    bool AwaitRequests(std::size_t count) {
        // At least this many, not exactly: a test that cares about extra requests must check the
        // count itself.
        return RunEventsUntil([&] { return server.Requests().size() >= count; });
    }
    // Seen from the server's side, a closed connection shows that the transport dropped the
    // request and did not merely stop listening for its answer.
    bool AwaitClosedConnections(int count) {
        return RunEventsUntil([&] { return server.ConnectionsClosed() >= count; });
    }

    // Declared before the rig, so the transport is destroyed while its server still exists.
    LoopbackHttpServer server{AnswerUnlessHeld};
    TransportRig rig;
};

TEST_F(HttpSoapTransportTest, PostsTheEnvelopeAndTellsTheAnswerLater) {
    rig.Post(server.Url("/onvif/ptz_service"));
    // No events have run yet, so an answer here could only have come from within Post, before the
    // caller had the id.
    EXPECT_TRUE(rig.AnswersOf(0).empty()) << "told inside Post";
    ASSERT_TRUE(rig.AwaitAnswer(0));

    ASSERT_EQ(server.Requests().size(), 1u);
    const SeenRequest& seen = server.Requests()[0];
    EXPECT_EQ(seen.method, "POST");
    EXPECT_EQ(seen.target, "/onvif/ptz_service");
    EXPECT_EQ(seen.Header("Content-Type"), TransportRig::StopRequest().ContentType());
    EXPECT_EQ(seen.body, TransportRig::StopRequest().envelope);
    EXPECT_TRUE(seen.Header("Authorization").isEmpty());
    // A missing header passes too, as HTTP/1.1 keeps connections open by default. Only an explicit
    // close would fail.
    EXPECT_NE(seen.Header("Connection").toLower(), "close");

    const onvif::TransportAnswer& answer = rig.Answer(0);
    EXPECT_EQ(answer.error, TransportError::None);
    EXPECT_EQ(answer.httpStatus, 200);
    EXPECT_EQ(answer.body, kOk.body);
    // Plain HTTP has no certificate to take a fingerprint from.
    EXPECT_TRUE(answer.peerFingerprint.isEmpty());
}

TEST_F(HttpSoapTransportTest, KeepsTheConnectionForTheNextRequest) {
    rig.Post(server.Url("/onvif/ptz_service"));
    ASSERT_TRUE(rig.AwaitAnswer(0));
    rig.Post(server.Url("/onvif/ptz_service"));
    ASSERT_TRUE(rig.AwaitAnswer(1));

    ASSERT_EQ(server.Requests().size(), 2u);
    EXPECT_EQ(server.Requests()[1].connection, server.Requests()[0].connection);
    EXPECT_EQ(server.ConnectionsOpened(), 1);
}

TEST_F(HttpSoapTransportTest, UrgentPostPassesEveryRequestStillAwaitingItsAnswer) {
    // More held requests than Qt opens connections to one host (six).
    constexpr int kHeld = 7;
    // These take indexes 0 to 6, so the urgent post below has index kHeld.
    for (int i = 0; i < kHeld; ++i) rig.Post(server.Url("/held"));
    // Six and not seven: the last one waits inside Qt for a free connection, and waiting for it
    // here would run until the bound.
    ASSERT_TRUE(AwaitRequests(6));

    rig.Post(server.Url("/onvif/ptz_service"), {.wait = 2s, .urgent = true});
    ASSERT_TRUE(rig.AwaitAnswer(kHeld));
    EXPECT_EQ(rig.Answer(kHeld).error, TransportError::None);
    EXPECT_EQ(rig.Answer(kHeld).httpStatus, 200);
    for (int i = 0; i < kHeld; ++i) EXPECT_TRUE(rig.AnswersOf(i).empty()) << i;

    // The held ones still come through once answered, the seventh after a connection is free.
    std::set<std::size_t> released;
    // The condition does work each time it is looked at: it answers held requests as they arrive,
    // and released keeps any from being answered twice. The two loops count different things,
    // server requests and posts. The seventh held post has index 6, but reaches the server after
    // the urgent one and so has request index 7.
    ASSERT_TRUE(RunEventsUntil([&] {
        for (std::size_t r = 0; r < server.Requests().size(); ++r) {
            if (server.Requests()[r].target == "/held" && released.insert(r).second) {
                server.Answer(r, kOk);
            }
        }
        for (int i = 0; i < kHeld; ++i) {
            if (rig.AnswersOf(i).empty()) return false;
        }
        return true;
    }));
    for (int i = 0; i < kHeld; ++i) EXPECT_EQ(rig.Answer(i).httpStatus, 200) << i;
}

TEST_F(HttpSoapTransportTest, WaitOverAbortsTheRequestAndTheLateAnswerIsNotTold) {
    rig.Post(server.Url("/held"), {.wait = 750ms});
    ASSERT_TRUE(AwaitRequests(1));
    ASSERT_EQ(rig.timers.size(), 1u);
    // The wait given to Post must reach the timer unchanged. It is read from the timer, so the
    // test need not last that long.
    EXPECT_EQ(rig.timers[0]->lastWait, 750ms);

    rig.timers[0]->Fire();
    ASSERT_TRUE(rig.AwaitAnswer(0));
    EXPECT_EQ(rig.Answer(0).error, TransportError::TimedOut);
    ASSERT_TRUE(AwaitClosedConnections(1)) << "the request was not aborted";

    server.Answer(0, kOk);
    // A second exchange gives the event loop time to bring a late answer, if one were told. The
    // single answer counted for post 0 is then the time-out.
    rig.Post(server.Url("/onvif/ptz_service"));
    ASSERT_TRUE(rig.AwaitAnswer(1));
    EXPECT_EQ(rig.AnswersOf(0).size(), 1u);
}

TEST_F(HttpSoapTransportTest, ClosedPortIsUnreachableWithQtsWords) {
    // Listening and closing again yields a port that was free a moment ago, without a fixed number
    // that something else might use.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    QUrl url = server.Url("/onvif/device_service");
    url.setPort(closed.serverPort());
    closed.close();

    rig.Post(url);
    EXPECT_TRUE(rig.AnswersOf(0).empty()) << "told inside Post";
    ASSERT_TRUE(rig.AwaitAnswer(0));
    EXPECT_EQ(rig.Answer(0).error, TransportError::Unreachable);
    // Zero, because no HTTP answer came at all.
    EXPECT_EQ(rig.Answer(0).httpStatus, 0);
    EXPECT_FALSE(rig.Answer(0).detail.isEmpty());
}

TEST_F(HttpSoapTransportTest, ErrorStatusComesBackWithItsBody) {
    const QByteArray fault =
        "<s:Envelope><s:Body><s:Fault><s:Code><s:Value>s:Sender</s:Value></s:Code>"
        "</s:Fault></s:Body></s:Envelope>";
    // A status of 400 or 500 is still an answer that arrived, so the error stays None and the body
    // is handed over for the caller to read the fault.
    for (const int status : {400, 500}) {
        SCOPED_TRACE(status);
        LoopbackHttpServer faulting([&](const SeenRequest&) {
            return std::optional<CannedAnswer>({status, fault, {}});
        });
        ASSERT_TRUE(faulting.Listen());
        const int n = rig.posted;
        rig.Post(faulting.Url("/onvif/ptz_service"));
        ASSERT_TRUE(rig.AwaitAnswer(n));
        EXPECT_EQ(rig.Answer(n).error, TransportError::None);
        EXPECT_EQ(rig.Answer(n).httpStatus, status);
        EXPECT_EQ(rig.Answer(n).body, fault);
    }
}

TEST_F(HttpSoapTransportTest, CancelledRequestIsAbortedAndNeverTold) {
    const auto id = rig.Post(server.Url("/held"));
    // Without this wait the request might be cancelled before it reached the server, and no open
    // request would be aborted.
    ASSERT_TRUE(AwaitRequests(1));
    rig.transport->Cancel(id);
    ASSERT_TRUE(AwaitClosedConnections(1)) << "the request was not aborted";

    rig.Post(server.Url("/onvif/ptz_service"));
    ASSERT_TRUE(rig.AwaitAnswer(1));
    EXPECT_TRUE(rig.AnswersOf(0).empty());
}

TEST_F(HttpSoapTransportTest, CancelTakesBackAnAnswerOnItsWay) {
    const auto id = rig.Post(server.Url("/held"));
    ASSERT_TRUE(AwaitRequests(1));
    rig.timers[0]->Fire();  // the time-out is now told from the event loop
    // No events run between Fire and this call, so the time-out has not been told when its request
    // is cancelled.
    rig.transport->Cancel(id);
    rig.transport->Cancel(id + 100);  // unknown ids are ignored

    rig.Post(server.Url("/onvif/ptz_service"));
    ASSERT_TRUE(rig.AwaitAnswer(1));
    EXPECT_TRUE(rig.AnswersOf(0).empty());
}

TEST_F(HttpSoapTransportTest, GoingAwayAbortsWhatIsOpenAndTellsNothing) {
    rig.Post(server.Url("/held"));
    rig.Post(server.Url("/held"));
    ASSERT_TRUE(AwaitRequests(2));
    // The second post now has a time-out waiting to be told while the first is still open at the
    // server, so both states are covered when the transport goes away.
    rig.timers[1]->Fire();  // one answer already on its way
    rig.transport.reset();

    ASSERT_TRUE(AwaitClosedConnections(2));
    // A last pass of the loop, so that anything still queued would be told before the checks.
    QCoreApplication::processEvents();
    EXPECT_TRUE(rig.AnswersOf(0).empty());
    EXPECT_TRUE(rig.AnswersOf(1).empty());
}

}  // namespace
