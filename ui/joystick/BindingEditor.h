#pragma once
// One binding's editors: the action's list and, beside it, its argument (a preset, a camera or
// an AUX output), which is off for the actions that take none.
#include <QString>

#include "joystick/JoystickSettings.h"

class QComboBox;
class QSpinBox;
class QWidget;

class BindingEditor {
public:
    // The two editors are named name + "Action" and name + "Argument".
    BindingEditor(QWidget* parent, const QString& name);

    QComboBox* ActionBox() const { return action_; }
    QSpinBox* ArgumentBox() const { return argument_; }

    void Set(const Binding& binding);
    Binding Get() const;

private:
    QComboBox* action_;
    QSpinBox* argument_;
};
