/*
 * Builds the starting joystick mapping on top of the struct's own defaults, so axes from index 3
 * and buttons from index 8 stay without a task.
 */
#include "joystick/JoystickSettings.h"

JoystickSettings DefaultJoystickSettings() {
    JoystickSettings settings;
    settings.axes[0].role = AxisRole::Pan;
    settings.axes[1].role = AxisRole::Tilt;
    settings.axes[2].role = AxisRole::Zoom;
    settings.hat[static_cast<int>(HatDirection::Up)] = {BindingAction::MoveUp, 0};
    settings.hat[static_cast<int>(HatDirection::Right)] = {BindingAction::MoveRight, 0};
    settings.hat[static_cast<int>(HatDirection::Down)] = {BindingAction::MoveDown, 0};
    settings.hat[static_cast<int>(HatDirection::Left)] = {BindingAction::MoveLeft, 0};
    // Presets count from 1 and the array from 0: preset 8 lands in buttons[7].
    for (int preset = 1; preset <= 8; ++preset) {
        settings.buttons[preset - 1] = {BindingAction::GoToPreset, preset};
    }
    return settings;
}
