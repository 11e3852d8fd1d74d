#pragma once
// One axis's editors: what it drives, whether it is inverted, and its dead zone.
#include <QString>

#include "joystick/JoystickSettings.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QWidget;

class AxisEditor {
public:
    static constexpr double kMaxDeadZone = 0.5;

    // The editors are named "axisRole", "axisInverted" and "axisDeadZone", then the index.
    AxisEditor(QWidget* parent, int index);

    QComboBox* RoleBox() const { return role_; }
    QCheckBox* InvertedBox() const { return inverted_; }
    QDoubleSpinBox* DeadZoneBox() const { return deadZone_; }

    void Set(const AxisSettings& axis);
    AxisSettings Get() const;
    void SetVisible(bool visible);

private:
    QComboBox* role_;
    QCheckBox* inverted_;
    QDoubleSpinBox* deadZone_;
};
