/*
 * Sets up the rig the stick tests share and turns its event log into plain frame texts to compare.
 */
#include "StickRig.h"

#include <gtest/gtest.h>

#include "protocol/PelcoP.h"

StickRig::StickRig(JoystickSettings joystick, bool stickFirst) : RecordingWiring(Services(), log) {
    EXPECT_TRUE(sdl.Started()) << sdl.Error();
    settings.FlagCom = 1;
    session.deviceAddress = 5;
    joystick.deviceName = kVirtualStickName;  // never a joystick of the machine
    // Plugged in before the drive is made, so the drive can open it at once; otherwise Plug must
    // report it.
    if (stickFirst) stick.emplace(&FailTest);
    drive = std::make_unique<StickDrive>(device, dispatcher, session, selected, panel, poll,
                                         profile, std::move(joystick));
}

void StickRig::Plug() {
    stick.emplace(&FailTest);
    drive->DevicesChanged();
}

void StickRig::MoveAndPoll(int axis, int16_t value) {
    stick->Axis(axis, value);
    poll.Fire();
}

std::vector<std::string> StickRig::Frames() {
    std::vector<std::string> frames;
    // Cuts the text up to the first space; "net.setup" has none, so npos + 1 wraps to 0 and keeps
    // it whole.
    for (const std::string& event : log.Events())
        frames.push_back(event.substr(event.find(' ') + 1));
    log.Clear();
    return frames;
}

std::string FrameIn(int32_t protocol, const PelcoFrame& command) {
    return FrameText(
        InProtocol(protocol == 1 ? FrameProtocol::PelcoP : FrameProtocol::PelcoD, command));
}

void FailTest(const char* reason) { ADD_FAILURE() << "SDL: " << reason; }
