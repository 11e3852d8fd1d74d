/*
 * Stands in for the joystick in window tests: the test sets what Snapshot() and Backend() return,
 * then reads back the requests. Apply, Save and SetEnabled go into one list in call order, while
 * Snapshot and Prepare are only counted and leave that list alone.
 */
#pragma once
// A JoystickControl that shows the snapshot the test sets and records what the window asks.
#include <string>
#include <vector>

#include "joystick/JoystickControl.h"

class FakeJoystickControl final : public JoystickControl {
public:
    StickSnapshot Snapshot() const override {
        ++snapshotReads;
        return snapshot;
    }
    const JoystickSettings& Settings() const override { return settings; }
    void Apply(const JoystickSettings& applied) override {
        calls.push_back("Apply");
        // The parameter hides the member list of the same name, so this-> is needed.
        this->applied.push_back(applied);
        settings = applied;
    }
    void Save() override { calls.push_back("Save"); }
    void SetEnabled(bool enabled) override {
        calls.push_back(enabled ? "SetEnabled(true)" : "SetEnabled(false)");
        settings.enabled = enabled;
    }
    void Prepare() override { ++prepares; }
    StickBackend Backend() const override { return backend; }

    StickSnapshot snapshot;
    JoystickSettings settings = DefaultJoystickSettings();
    std::vector<std::string> calls;
    std::vector<JoystickSettings> applied;
    mutable int snapshotReads = 0;
    int prepares = 0;
    StickBackend backend = StickBackend::Ready;
};
