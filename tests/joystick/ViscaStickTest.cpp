// The stick drives a VISCA camera of the table through the program's dispatcher like any other:
// half a deflection is a slower VISCA speed than a full one, the centre stops it, and the
// binding "домой" sends the camera home (a Pelco camera gets nothing from it).
#include <gtest/gtest.h>

#include "StickRig.h"
#include "protocol/TableChange.h"
#include "protocol/visca/ViscaCommands.h"
#include "support/RecordingViscaPorts.h"

namespace {

constexpr int kPan = 0;
constexpr int16_t kFull = 32767;
constexpr int16_t kHalf = 17858;  // linear: own speed 0x20 of 0x3F
constexpr uint8_t kVisca = 2;

std::string Sent(const visca::Message& message) {
    return "visca 2.send " + HexText(message.bytes.data(), message.size);
}

struct ViscaStickRig : StickRig {
    explicit ViscaStickRig(JoystickSettings settings) : StickRig(std::move(settings)), ports(log) {
        routes.ServeVisca(&ports, [] { return std::make_unique<ManualTimer>(); });
        CameraEntry entry{kVisca, "v", CameraKind::Visca, UdpLineConfig{0x0100007F, 1259}, 1,
                          {},     {}};
        entry.visca.transport = ViscaTransport::RawUdp;
        ApplyCameraTable(dispatcher, routes, CameraTable{{entry}});
        panel.SelectDevice(kVisca);
        log.Clear();
    }
    ~ViscaStickRig() { routes.ServeVisca(nullptr, {}); }
    RecordingPorts ports;
};

JoystickSettings Linear() {
    JoystickSettings settings = DefaultJoystickSettings();
    settings.curve = ResponseCurve::Linear;
    settings.buttons[0] = {BindingAction::Home, 0};
    return settings;
}

}  // namespace

TEST(ViscaStick, HalfADeflectionIsASlowerSpeedAndTheCentreStops) {
    ViscaStickRig rig(Linear());
    using visca::PanDirection;
    using visca::TiltDirection;
    rig.MoveAndPoll(kPan, kFull);
    rig.MoveAndPoll(kPan, kHalf);
    rig.MoveAndPoll(kPan, 0);
    // 0x20 of 0x3F is 0x0C of the top pan speed 0x18; tilt stands at speed 1.
    EXPECT_EQ(
        rig.log.Events(),
        (std::vector<std::string>{
            Sent(visca::PanTiltDrive(1, 0x18, 0x01, PanDirection::Right, TiltDirection::Stop)),
            Sent(visca::PanTiltDrive(1, 0x0C, 0x01, PanDirection::Right, TiltDirection::Stop)),
            Sent(visca::PanTiltStop(1))}));
}

TEST(ViscaStick, HomeGoesToTheViscaCameraOnly) {
    ViscaStickRig rig(Linear());
    rig.stick->Button(0, true);
    rig.poll.Fire();
    rig.stick->Button(0, false);
    rig.poll.Fire();
    EXPECT_EQ(rig.log.Events(), std::vector<std::string>{Sent(visca::PanTiltHome(1))});
    rig.panel.SelectDevice(5);  // not in the table: the configured Pelco way
    rig.log.Clear();
    rig.stick->Button(0, true);
    rig.poll.Fire();
    EXPECT_EQ(rig.log.Events(), std::vector<std::string>{});
}
