// SDL's joystick subsystem as the drive uses it, through SDL's own virtual joystick: the library
// starts with the joystick alone, and a stick attached in-process carries its axes, buttons, hat
// and unplugging to the reads and to the events. In the Windows lane this runs against the
// SDL2.dll that the installer ships.
#include <gtest/gtest.h>

#include <SDL.h>

#include <optional>
#include <ostream>
#include <vector>

namespace {

constexpr int kAxes = 3;
constexpr int kButtons = 8;
constexpr int kHats = 1;
constexpr const char* kName = "Dravent test stick";

std::vector<SDL_Event> TakeEvents() {
    std::vector<SDL_Event> events;
    SDL_Event event;
    while (SDL_PollEvent(&event)) events.push_back(event);
    return events;
}

class VirtualStick : public ::testing::Test {
protected:
    void SetUp() override {
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        ASSERT_EQ(SDL_Init(SDL_INIT_JOYSTICK), 0) << SDL_GetError();
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_FLIGHT_STICK;
        desc.naxes = kAxes;
        desc.nbuttons = kButtons;
        desc.nhats = kHats;
        desc.name = kName;
        index = SDL_JoystickAttachVirtualEx(&desc);
        ASSERT_GE(index, 0) << SDL_GetError();
        stick = SDL_JoystickOpen(index);
        ASSERT_NE(stick, nullptr) << SDL_GetError();
        // The first poll reads the stick at rest; what it announces is no movement.
        SDL_JoystickUpdate();
        TakeEvents();
    }

    void TearDown() override {
        if (stick != nullptr) SDL_JoystickClose(stick);
        SDL_Quit();
    }

    // The value of the last motion event of this axis among the events, if any.
    std::optional<Sint16> LastMotion(const std::vector<SDL_Event>& events, int axis) const {
        std::optional<Sint16> last;
        for (const SDL_Event& event : events) {
            if (event.type == SDL_JOYAXISMOTION && event.jaxis.axis == axis &&
                event.jaxis.which == SDL_JoystickInstanceID(stick)) {
                last = event.jaxis.value;
            }
        }
        return last;
    }

    int index = -1;
    SDL_Joystick* stick = nullptr;
};

TEST_F(VirtualStick, IsListedWithItsNameAndControls) {
    EXPECT_TRUE(SDL_JoystickIsVirtual(index));
    EXPECT_STREQ(SDL_JoystickNameForIndex(index), kName);
    EXPECT_EQ(SDL_JoystickNumAxes(stick), kAxes);
    EXPECT_EQ(SDL_JoystickNumButtons(stick), kButtons);
    EXPECT_EQ(SDL_JoystickNumHats(stick), kHats);
}

// One axis moved through these positions, one poll after each.
struct Travel {
    const char* name;
    int axis;
    std::vector<Sint16> positions;
};

// Names the case in the test listing and in failures.
void PrintTo(const Travel& travel, std::ostream* out) { *out << travel.name; }

class VirtualStickAxis : public VirtualStick, public ::testing::WithParamInterface<Travel> {};

TEST_P(VirtualStickAxis, EachPositionReachesTheReadAndAnEvent) {
    const Travel& travel = GetParam();
    for (Sint16 position : travel.positions) {
        SCOPED_TRACE(position);
        ASSERT_EQ(SDL_JoystickSetVirtualAxis(stick, travel.axis, position), 0) << SDL_GetError();
        SDL_JoystickUpdate();
        EXPECT_EQ(SDL_JoystickGetAxis(stick, travel.axis), position);
        EXPECT_EQ(LastMotion(TakeEvents(), travel.axis), position);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Deflections, VirtualStickAxis,
    ::testing::Values(Travel{"FullRight", 0, {SDL_JOYSTICK_AXIS_MAX}},
                      Travel{"FullForward", 1, {SDL_JOYSTICK_AXIS_MIN}},
                      Travel{"SmallestTwist", 2, {1}}, Travel{"BackToCentre", 0, {20000, 0}},
                      Travel{"EndToEnd", 1, {SDL_JOYSTICK_AXIS_MIN, SDL_JOYSTICK_AXIS_MAX, -300}}),
    [](const ::testing::TestParamInfo<Travel>& info) { return info.param.name; });

TEST_F(VirtualStick, ButtonAndHatReachTheReadsAndEvents) {
    const int lastButton = kButtons - 1;
    ASSERT_EQ(SDL_JoystickSetVirtualButton(stick, lastButton, SDL_PRESSED), 0) << SDL_GetError();
    ASSERT_EQ(SDL_JoystickSetVirtualHat(stick, 0, SDL_HAT_LEFTUP), 0) << SDL_GetError();
    SDL_JoystickUpdate();

    EXPECT_EQ(SDL_JoystickGetButton(stick, lastButton), SDL_PRESSED);
    EXPECT_EQ(SDL_JoystickGetButton(stick, 0), SDL_RELEASED);
    EXPECT_EQ(SDL_JoystickGetHat(stick, 0), SDL_HAT_LEFTUP);
    bool pressed = false, hatMoved = false;
    for (const SDL_Event& event : TakeEvents()) {
        pressed |= event.type == SDL_JOYBUTTONDOWN && event.jbutton.button == lastButton;
        hatMoved |= event.type == SDL_JOYHATMOTION && event.jhat.value == SDL_HAT_LEFTUP;
    }
    EXPECT_TRUE(pressed);
    EXPECT_TRUE(hatMoved);
}

TEST_F(VirtualStick, UnpluggingIsAnnounced) {
    const SDL_JoystickID id = SDL_JoystickInstanceID(stick);
    ASSERT_EQ(SDL_JoystickDetachVirtual(index), 0) << SDL_GetError();
    SDL_JoystickUpdate();

    EXPECT_FALSE(SDL_JoystickGetAttached(stick));
    bool removed = false;
    for (const SDL_Event& event : TakeEvents()) {
        removed |= event.type == SDL_JOYDEVICEREMOVED && event.jdevice.which == id;
    }
    EXPECT_TRUE(removed);
}

}  // namespace
