/*
 * Checks that commands for device 7 reach its IP camera drive, while traffic for another number or
 * in a protocol named outright still leaves as Pelco frames. RoutedRig registers the fake drive
 * with the dispatch rig and makes 7 the session's device; each test then calls the dispatcher and
 * compares the event log in full. Drive calls and network sends land in that one log, so a command
 * that takes the wrong route, goes twice or comes out of order fails the comparison.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DispatchRig.h"
#include "protocol/IpCameraDrives.h"

namespace {

using Events = std::vector<std::string>;

// Device number 7 is an IP camera whose drive writes what it is asked into the rig's log.
class DriveOfSeven final : public CameraInput, public IpCameraDrives {
public:
    explicit DriveOfSeven(EventLog& log) : log_(log) {}
    CameraInput* DriveOf(uint8_t address) override { return address == 7 ? this : nullptr; }
    bool QueryPosition(uint8_t address) override {
        if (address != 7) return false;
        log_.Add("ip.position");
        return true;
    }
    void StartMotion(const MotionRequest& request) override {
        log_.Add("ip.move " + std::to_string(static_cast<int>(request.motion)) + " " +
                 std::to_string(request.speed));
    }
    void Stop() override { log_.Add("ip.stop"); }
    void StopDevice(uint8_t address) override {
        log_.Add("ip.stopDevice " + std::to_string(address));
    }
    void RunAction(Action action, int argument) override {
        log_.Add("ip.action " + std::to_string(static_cast<int>(action)) + " " +
                 std::to_string(argument));
    }

private:
    EventLog& log_;
};

struct RoutedRig : DispatchRig {
    explicit RoutedRig(int32_t flagCom, int32_t flagLan) : DispatchRig(flagCom, flagLan) {
        // The base is built first, then drives, then this body runs, so the dispatcher is handed a
        // finished drive.
        ServeOnvif(&drives);
        session.deviceAddress = 7;
        dispatcher.SelectEndpointOfDevice();
    }
    DriveOfSeven drives{log};
};

TEST(IpCameraRouting, TheCamerasNumberGoesToItsDriveWhicheverLinkIsChosen) {
    for (const int32_t flagCom : {0, 1}) {
        SCOPED_TRACE(flagCom);
        // Exactly one flag is set in each pass: 0 and 1, then 1 and 0.
        RoutedRig rig(flagCom, 1 - flagCom);
        rig.dispatcher.StartMotion(Motion::PanLeft, 49);
        rig.dispatcher.StartMotion(Motion::PanLeft, 49);  // a held button's repeat
        rig.dispatcher.Stop();
        rig.dispatcher.RunAction(Action::GoToPreset, 12);
        rig.dispatcher.QueryPosition();
        // Two starts leave one move line, so the repeat must not reach the drive.
        EXPECT_EQ(rig.log.Events(),
                  (Events{"ip.move 1 49", "ip.stop", "ip.action 0 12", "ip.position"}));
        EXPECT_EQ(rig.session.motionState, 0);
    }
}

TEST(IpCameraRouting, TheMotionStateFollowsTheDrivesMotions) {
    RoutedRig rig(0, 1);
    rig.dispatcher.StartMotion(Motion::ZoomTele, 30);
    EXPECT_EQ(rig.session.motionState, static_cast<uint8_t>(Motion::ZoomTele));
    rig.dispatcher.StartMotion(Motion::TiltUp, 30);
    EXPECT_EQ(rig.log.Events(), (Events{"ip.move 9 30", "ip.move 3 30"}));
}

TEST(IpCameraRouting, OtherNumbersAndTheDialogsOwnProtocolStayPelco) {
    RoutedRig rig(0, 1);
    // Naming the protocol bypasses the drive although the session is on 7. The check byte is 07 +
    // 07 + 5C = 6A.
    rig.dispatcher.RunActionIn(FrameProtocol::PelcoD, Action::Reset, 0);
    rig.dispatcher.StopDevice(5);
    EXPECT_EQ(rig.log.Events(), (Events{"net.send FF 07 00 07 00 5C 6A -> 127.0.0.7", "net.setup",
                                        "net.send FF 05 00 00 00 00 05 -> 127.0.0.5"}));
}

TEST(IpCameraRouting, AStickStoppedAfterANumberChangeStopsTheIpCamera) {
    RoutedRig rig(0, 1);
    rig.session.deviceAddress = 5;
    rig.dispatcher.StopDevice(7);
    // The drive logs Stop and StopDevice differently, so this also pins that the stop for 7
    // arrives as Stop, with the session already on 5.
    EXPECT_EQ(rig.log.Events(), Events{"ip.stop"});
}

TEST(IpCameraRouting, TheNetworkSetUpStillFollowsTheDeviceNumber) {
    RoutedRig rig(0, 1);
    rig.dispatcher.FollowDeviceAddress();
    EXPECT_EQ(rig.log.Events(), Events{"net.setup"});
    EXPECT_EQ(rig.session.currentEndpoint, rig.map[7]);
}

}  // namespace
