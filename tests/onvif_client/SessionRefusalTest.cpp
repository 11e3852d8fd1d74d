// A request the camera refuses, however it refuses it (a fault without a subcode or with
// another one than NotAuthorized, HTTP 400 or 500 with an empty body, a body that is no XML):
// the state is Refused and carries the camera's own reason, and the monitor row says it too.
#include <gtest/gtest.h>

#include "CameraRig.h"

using namespace onvif;
using namespace onvif_test;

namespace {

QByteArray FaultWithoutSubcode(const QString& reason) {
    return ReplyDocument(
        QStringLiteral("<SOAP-ENV:Fault><SOAP-ENV:Code><SOAP-ENV:Value>SOAP-ENV:Receiver"
                       "</SOAP-ENV:Value></SOAP-ENV:Code><SOAP-ENV:Reason>"
                       "<SOAP-ENV:Text xml:lang=\"en\">%1</SOAP-ENV:Text></SOAP-ENV:Reason>"
                       "</SOAP-ENV:Fault>")
            .arg(reason));
}

struct Refusal {
    const char* name;
    TransportAnswer answer;
    QString reason;  // what the state's detail says after "ContinuousMove: "
    friend void PrintTo(const Refusal& refusal, std::ostream* os) { *os << refusal.name; }
};

class SessionRefusal : public ::testing::TestWithParam<Refusal> {};

}  // namespace

TEST_P(SessionRefusal, AMoveRefusedShowsTheCamerasReasonInTheStateAndTheMonitor) {
    CameraRig rig;
    rig.Connect();
    ASSERT_EQ(rig.session.Status().state, SessionState::Connected);
    rig.transport.Script("ContinuousMove", GetParam().answer);
    rig.session.Move(PtzVelocity{std::pair{0.5, 0.0}, std::nullopt});
    rig.transport.Pump();

    EXPECT_EQ(rig.session.Status().state, SessionState::Refused);
    EXPECT_EQ(rig.session.Status().detail, "ContinuousMove: " + GetParam().reason);
    EXPECT_TRUE(rig.Told("ContinuousMove", GetParam().reason, true));
    // A refused camera holds no move: nothing is renewed behind the operator's back.
    EXPECT_FALSE(rig.timers.AnyRunning());
}

TEST_P(SessionRefusal, AConnectStepRefusedShowsTheCamerasReasonToo) {
    CameraRig rig;
    rig.transport.Script("GetProfiles", GetParam().answer);
    rig.Connect();
    EXPECT_EQ(rig.session.Status().state, SessionState::Refused);
    EXPECT_EQ(rig.session.Status().detail, "GetProfiles: " + GetParam().reason);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, SessionRefusal,
    ::testing::Values(
        Refusal{"FaultWithoutSubcode", Http(FaultWithoutSubcode("Not possible now"), 500),
                "HTTP 500: Not possible now"},
        Refusal{"FaultWithAnotherSubcode",
                Http(FaultDocument("err:InvalidArgVal", "No such velocity space"), 400),
                "HTTP 400: No such velocity space"},
        Refusal{"FaultWithoutReason", Http(FaultWithoutSubcode(""), 500), "HTTP 500: fault"},
        Refusal{"Http400EmptyBody", Http({}, 400), "HTTP 400"},
        Refusal{"Http500EmptyBody", Http({}, 500), "HTTP 500"},
        Refusal{"BodyNotXml", Http("<html><body>Internal error", 500), "HTTP 500"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SessionRefusalOfAuthorization, NotAuthorizedStillReadsTheClockAgainThenIsAWrongPassword) {
    CameraRig rig;
    rig.Connect();
    rig.transport.Script("ContinuousMove",
                         Http(FaultDocument("err:NotAuthorized", "Sender not authorized"), 400));
    const std::size_t before = rig.transport.posts.size();
    rig.session.Move(PtzVelocity{std::pair{0.5, 0.0}, std::nullopt});
    rig.transport.Pump();
    EXPECT_EQ(rig.transport.Operations(before),
              (std::vector<QString>{"ContinuousMove", "GetSystemDateAndTime", "ContinuousMove"}));
    EXPECT_EQ(rig.session.Status().state, SessionState::WrongPassword);
}
