/*
 * Checks that joystick settings survive a save and a load through an in-memory profile, and that
 * missing or unusable entries still give usable settings. Each test has its own profile, so
 * nothing carries over.
 */
#include <gtest/gtest.h>

#include "joystick/JoystickStore.h"
#include "support/MemoryProfile.h"

namespace {

TEST(JoystickStore, AnEmptyProfileGivesTheDefaults) {
    MemoryProfile profile;
    EXPECT_EQ(LoadJoystickSettings(profile), DefaultJoystickSettings());
}

TEST(JoystickStore, WhatIsSavedLoadsTheSame) {
    JoystickSettings settings = DefaultJoystickSettings();
    settings.enabled = false;
    settings.deviceName = "CCTV keyboard";
    settings.curve = ResponseCurve::Linear;
    settings.capAtSliderSpeed = true;
    settings.axes[0] = {AxisRole::None, false, 0.0};
    settings.axes[3] = {AxisRole::Zoom, true, 0.5};
    settings.axes[7] = {AxisRole::Tilt, true, 0.235};
    settings.buttons[0] = {BindingAction::SelectCamera, 64};
    settings.buttons[31] = {BindingAction::AuxOff, 7};
    settings.hat[static_cast<int>(HatDirection::Left)] = {BindingAction::FocusNear, 0};
    MemoryProfile profile;
    SaveJoystickSettings(profile, settings);
    // Equality covers the dead zones too, so 0.235 must come back from its stored form as the same
    // double.
    EXPECT_EQ(LoadJoystickSettings(profile), settings);
    // The stored text is checked as well, since a key renamed in both save and load would pass the
    // round trip. Axis keys count from 0 but button keys from 1, and dead zones are whole
    // thousandths.
    EXPECT_EQ(profile.GetText("Joystick", "Axis3Role", ""), "zoom");
    EXPECT_EQ(profile.GetInt("Joystick", "Axis7DeadZone", 0), 235);
    EXPECT_EQ(profile.GetText("Joystick", "Button32Action", ""), "auxOff");
    EXPECT_EQ(profile.GetText("Joystick", "HatLeftAction", ""), "focusNear");
}

TEST(JoystickStore, ValuesOutOfRangeReadAsTheirDefaultsOrTheirLimit) {
    MemoryProfile profile;
    // Written directly, as saving valid settings would not produce these. 900 means 0.9 and is cut
    // to 0.5; unknown words fall back to the default.
    profile.WriteInt("Joystick", "Axis0DeadZone", 900);
    profile.WriteInt("Joystick", "Axis1DeadZone", -5);
    profile.WriteText("Joystick", "Axis2Role", "roll");
    profile.WriteText("Joystick", "Curve", "cubic");
    profile.WriteText("Joystick", "Button1Action", "explode");
    const JoystickSettings settings = LoadJoystickSettings(profile);
    const JoystickSettings defaults = DefaultJoystickSettings();
    EXPECT_EQ(settings.axes[0].deadZone, 0.5);
    EXPECT_EQ(settings.axes[1].deadZone, 0.0);
    EXPECT_EQ(settings.axes[2].role, defaults.axes[2].role);
    EXPECT_EQ(settings.curve, defaults.curve);
    EXPECT_EQ(settings.buttons[0], defaults.buttons[0]);
}

}  // namespace
