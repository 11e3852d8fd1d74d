#pragma once
// "Джойстик": the open device with its axes, buttons and hat live, and the settings of the
// drive: what each axis does, its dead zone, the curve, the bindings, and the switch. A
// top-level window owned by the main window, never modal.
//
// The live state is read from the drive at most 20 times a second while the window is shown;
// hidden, no timer runs. Edits take effect on "Сохранить"; closing forgets them, and the next
// opening shows the settings in effect again.
#include <QDialog>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "joystick/JoystickSettings.h"
#include "platform/TimerFactory.h"
#include "ui/joystick/AxisEditor.h"
#include "ui/joystick/BindingEditor.h"

class AxisBar;
class JoystickControl;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class StickLamp;
struct StickSnapshot;

// What the window uses.
struct JoystickWindowContext {
    JoystickControl& control;
    // The live refresh's wait; the program's runs on a Qt timer, tests fire it by hand.
    TimerFactory timers;
};

class JoystickWindow final : public QDialog {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kRefreshEvery{50};

    JoystickWindow(const JoystickWindowContext& context, QWidget* owner);
    ~JoystickWindow() override;

    // The live state and the switch as the drive has them now.
    void Refresh();
    // The settings the editors hold.
    JoystickSettings Edited() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* BuildAxes();
    QWidget* BuildLamps();
    QWidget* BuildBindings();
    QWidget* BuildButtons();
    void AddBarRow(int index);
    void ShowAxes(const StickSnapshot& snapshot);
    void ShowButtons(const StickSnapshot& snapshot);
    void Load(const JoystickSettings& settings);
    void OnSave();

    JoystickWindowContext context_;
    // What the editors started from; the fields without an editor are kept from it.
    JoystickSettings loaded_;
    QLabel* device_;
    QCheckBox* enabled_;
    QGridLayout* axesGrid_;
    std::vector<QLabel*> axisLabels_;
    std::vector<AxisBar*> bars_;  // one per axis the device has, at least one per editor row
    std::vector<AxisEditor> axisEditors_;
    QComboBox* curve_;
    QCheckBox* cap_;
    QGridLayout* buttonLampsGrid_;
    std::vector<StickLamp*> buttonLamps_;
    std::vector<StickLamp*> hatLamps_;
    std::vector<BindingEditor> hatEditors_;
    std::vector<BindingEditor> buttonEditors_;
};
