/*
 * Converts JoystickSettings to and from entries of one profile section. Loading hands each default
 * to its read as the fallback, so an absent entry keeps that default. Saving writes under the same
 * keys, built by the same helpers. Enums are stored as names from the tables here, switches as 0
 * or 1, and dead zones as whole thousandths.
 */
#include "joystick/JoystickStore.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "platform/Profile.h"

namespace {

// The names written for each enum value, in the enum's order.
constexpr std::array<std::string_view, 4> kRoleNames{"none", "pan", "tilt", "zoom"};
constexpr std::array<std::string_view, 2> kCurveNames{"linear", "quadratic"};
// A name's position is its enum value, so an action added to BindingAction needs its name at the
// same place here. Renaming one makes profiles that hold the old name fall back to the default
// action.
constexpr std::array<std::string_view, 18> kActionNames{
    "none",       "goToPreset", "setPreset", "selectCamera", "nextCamera", "previousCamera",
    "zoomTele",   "zoomWide",   "focusFar",  "focusNear",    "auxOn",      "auxOff",
    "cameraMenu", "moveUp",     "moveDown",  "moveLeft",     "moveRight",  "home"};
// These become parts of keys, such as "HatUpAction", in HatDirection's order.
constexpr std::array<std::string_view, kHatDirections> kHatNames{"Up", "Right", "Down", "Left"};
// Dead zones are kept in thousandths of the travel.
constexpr double kPerMille = 1000.0;
// In thousandths: 500 is a dead zone of 0.5.
constexpr int kLargestDeadZone = 500;

template <class Enum, size_t N>
Enum Named(const std::array<std::string_view, N>& names, const std::string& text, Enum fallback) {
    // The match is exact, case included: "tilt" is found at 2 and becomes AxisRole::Tilt, while
    // "Tilt" gives the fallback.
    const auto found = std::ranges::find(names, text);
    return found == names.end() ? fallback : static_cast<Enum>(found - names.begin());
}

template <class Enum, size_t N>
std::string_view NameOf(const std::array<std::string_view, N>& names, Enum value) {
    // at() throws for a value beyond the table instead of reading past its end.
    return names.at(static_cast<size_t>(value));
}

// Key("Axis", 2, "DeadZone") gives "Axis2DeadZone"; axes are numbered from 0 in the profile,
// buttons from 1.
std::string Key(std::string_view prefix, int index, std::string_view value) {
    return std::string(prefix) + std::to_string(index) + std::string(value);
}

class Section {
public:
    explicit Section(Profile& profile) : profile_(profile) {}
    std::string Text(const std::string& name, std::string_view fallback) {
        return profile_.GetText(kJoystickSection, name, fallback);
    }
    int Int(const std::string& name, int fallback) {
        return profile_.GetInt(kJoystickSection, name, fallback);
    }
    void Write(const std::string& name, std::string_view value) {
        profile_.WriteText(kJoystickSection, name, value);
    }
    void Write(const std::string& name, int value) {
        profile_.WriteInt(kJoystickSection, name, value);
    }

private:
    // Held by reference, so a Section must not outlive its Profile; load and save each make one
    // for a single call.
    Profile& profile_;
};

// Action and argument fall back separately: an unknown action name takes the default action but
// still keeps the argument that was stored.
Binding LoadBinding(Section& section, const std::string& name, const Binding& fallback) {
    Binding binding;
    binding.action =
        Named(kActionNames, section.Text(name + "Action", NameOf(kActionNames, fallback.action)),
              fallback.action);
    // Only the widest range is enforced here, so 300 becomes 255; StickDrive::Press checks the
    // device range of SelectCamera itself.
    binding.argument = std::clamp(section.Int(name + "Argument", fallback.argument), 0, 255);
    return binding;
}

void SaveBinding(Section& section, const std::string& name, const Binding& binding) {
    section.Write(name + "Action", NameOf(kActionNames, binding.action));
    section.Write(name + "Argument", binding.argument);
}

std::string ButtonName(size_t index) { return "Button" + std::to_string(index + 1); }
std::string HatName(size_t index) { return "Hat" + std::string(kHatNames[index]); }

}  // namespace

JoystickSettings LoadJoystickSettings(Profile& profile) {
    const JoystickSettings defaults = DefaultJoystickSettings();
    JoystickSettings settings = defaults;
    Section section(profile);
    settings.enabled = section.Int("Enabled", defaults.enabled ? 1 : 0) != 0;
    settings.deviceName = section.Text("Device", defaults.deviceName);
    settings.curve = Named(kCurveNames, section.Text("Curve", NameOf(kCurveNames, defaults.curve)),
                           defaults.curve);
    settings.capAtSliderSpeed = section.Int("CapAtSliderSpeed", defaults.capAtSliderSpeed) != 0;
    for (size_t i = 0; i < settings.axes.size(); ++i) {
        const AxisSettings& fallback = defaults.axes[i];
        AxisSettings& axis = settings.axes[i];
        const int index = static_cast<int>(i);
        axis.role = Named(
            kRoleNames, section.Text(Key("Axis", index, "Role"), NameOf(kRoleNames, fallback.role)),
            fallback.role);
        axis.inverted = section.Int(Key("Axis", index, "Inverted"), fallback.inverted) != 0;
        // The default goes in as thousandths too, 0.12 as 120. It is rounded because the
        // floating-point product can land just under the whole number, which a plain cast would
        // cut to one less.
        const int zone = section.Int(Key("Axis", index, "DeadZone"),
                                     static_cast<int>(std::lround(fallback.deadZone * kPerMille)));
        // A stored 700 becomes 500 and so 0.5; a negative value becomes 0.
        axis.deadZone = std::clamp(zone, 0, kLargestDeadZone) / kPerMille;
    }
    for (size_t i = 0; i < settings.buttons.size(); ++i)
        settings.buttons[i] = LoadBinding(section, ButtonName(i), defaults.buttons[i]);
    for (size_t i = 0; i < settings.hat.size(); ++i)
        settings.hat[i] = LoadBinding(section, HatName(i), defaults.hat[i]);
    return settings;
}

void SaveJoystickSettings(Profile& profile, const JoystickSettings& settings) {
    Section section(profile);
    // Shares the writer of the lone switch, so both paths use one key and one form.
    SaveJoystickEnabled(profile, settings.enabled);
    section.Write("Device", settings.deviceName);
    section.Write("Curve", NameOf(kCurveNames, settings.curve));
    section.Write("CapAtSliderSpeed", settings.capAtSliderSpeed ? 1 : 0);
    for (size_t i = 0; i < settings.axes.size(); ++i) {
        const AxisSettings& axis = settings.axes[i];
        const int index = static_cast<int>(i);
        section.Write(Key("Axis", index, "Role"), NameOf(kRoleNames, axis.role));
        section.Write(Key("Axis", index, "Inverted"), axis.inverted ? 1 : 0);
        section.Write(Key("Axis", index, "DeadZone"),
                      static_cast<int>(std::lround(axis.deadZone * kPerMille)));
    }
    for (size_t i = 0; i < settings.buttons.size(); ++i)
        SaveBinding(section, ButtonName(i), settings.buttons[i]);
    for (size_t i = 0; i < settings.hat.size(); ++i)
        SaveBinding(section, HatName(i), settings.hat[i]);
}

void SaveJoystickEnabled(Profile& profile, bool enabled) {
    profile.WriteInt(kJoystickSection, "Enabled", enabled ? 1 : 0);
}
