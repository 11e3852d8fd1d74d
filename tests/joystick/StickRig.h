#pragma once
// The drive over the program's dispatcher on recording links (device 5 selected, serial link,
// slider speed 49), reading SDL's virtual joystick; its poll is fired by hand.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "VirtualStick.h"
#include "joystick/CameraPanel.h"
#include "joystick/StickDrive.h"
#include "joystick/sdl/SdlJoysticks.h"
#include "joystick/sdl/SdlStickDevice.h"
#include "support/RecordingWiring.h"
#include "ui/support/ManualTimer.h"

// The main window's part: its slider and device number field.
class FakePanel final : public CameraPanel {
public:
    FakePanel(SelectedCamera& selected, Dispatcher& dispatcher)
        : selected_(selected), dispatcher_(dispatcher) {}
    int SliderSpeed() const override { return sliderSpeed; }
    // As the field does: the selection first (its observers stop the old camera), then the
    // endpoint.
    void SelectDevice(int number) override {
        selected_.Select(number);
        dispatcher_.FollowDeviceAddress();
    }
    int sliderSpeed = 49;

private:
    SelectedCamera& selected_;
    Dispatcher& dispatcher_;
};

struct StickRig : RigFakes<FakeWindowSystem>, RecordingWiring {
    explicit StickRig(JoystickSettings joystick = DefaultJoystickSettings(),
                      bool stickFirst = true);

    // Attaches the virtual stick (the system would then report a device change).
    void Plug();
    // Sets an axis and lets the drive poll once.
    void MoveAndPoll(int axis, int16_t value);
    // The frames written since the last call, as "FF 05 ..." texts.
    std::vector<std::string> Frames();

    SdlJoysticks sdl;
    SdlStickDevice device;
    ManualTimer poll;
    FakePanel panel{selected, dispatcher};
    std::optional<VirtualStick> stick;
    std::unique_ptr<StickDrive> drive;
};

// A failure of the virtual stick fails the test.
void FailTest(const char* reason);

// The frame of a command in the protocol chosen ("Protocol" 0 or 1), as the log shows it.
std::string FrameIn(int32_t protocol, const PelcoFrame& command);
