#pragma once
// How a joystick drives the camera: what each axis does, its dead zone, the response curve,
// and what each button and the hat's directions are bound to. Stored under [Joystick].
#include <array>
#include <string>

// What an axis drives; any axis can drive nothing.
enum class AxisRole { None, Pan, Tilt, Zoom };

struct AxisSettings {
    AxisRole role = AxisRole::None;
    bool inverted = false;
    // Share of the travel either side of centre that sends nothing, 0 to 0.5.
    double deadZone = 0.12;
    bool operator==(const AxisSettings&) const = default;
};

enum class ResponseCurve { Linear, Quadratic };

// What a button or a hat direction does. The held ones (Move*, Zoom*, Focus*) start on the
// press and stop on the release; the rest act once on the press.
enum class BindingAction {
    None,
    GoToPreset,      // argument: preset 1..255
    SetPreset,       // argument: preset 1..255
    SelectCamera,    // argument: device number 1..64
    NextCamera,      // stops at 64
    PreviousCamera,  // stops at 1
    ZoomTele,
    ZoomWide,
    FocusFar,
    FocusNear,
    AuxOn,   // argument: AUX 1..7
    AuxOff,  // argument: AUX 1..7
    CameraMenu,
    MoveUp,  // the hat's default: at the slider's speed
    MoveDown,
    MoveLeft,
    MoveRight,
    Home,  // the camera's own home (VISCA); nothing for the other kinds
};

struct Binding {
    BindingAction action = BindingAction::None;
    int argument = 0;
    bool operator==(const Binding&) const = default;
};

inline constexpr int kJoystickAxes = 8;
inline constexpr int kJoystickButtons = 32;

// The first hat's four directions; a diagonal presses two of them.
enum class HatDirection { Up, Right, Down, Left };
inline constexpr int kHatDirections = 4;

struct JoystickSettings {
    bool enabled = true;
    // The device's name as the system reports it; empty: the first joystick present.
    std::string deviceName;
    std::array<AxisSettings, kJoystickAxes> axes{};  // by axis index
    ResponseCurve curve = ResponseCurve::Quadratic;
    // Caps both proportional speeds at the slider's speed byte.
    bool capAtSliderSpeed = false;
    std::array<Binding, kJoystickButtons> buttons{};  // by button index (button 1 is 0)
    std::array<Binding, kHatDirections> hat{};        // by HatDirection
    bool operator==(const JoystickSettings&) const = default;
};

// Axis 0 pans, 1 tilts, 2 (the twist on most sticks) zooms; the hat moves at the slider's
// speed; buttons 1-8 go to presets 1-8.
JoystickSettings DefaultJoystickSettings();
