#include "ui/joystick/BindingEditor.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QSpinBox>
#include <algorithm>

#include "ui/joystick/BindingActionNames.h"

namespace {

BindingAction ActionOf(const QComboBox& box) {
    return static_cast<BindingAction>(box.currentData().toInt());
}

// An action without an argument shows a dash; one with an argument starts at 1 and keeps the
// number already there when it fits, so switching between the presets' actions keeps the preset.
void FitArgument(QSpinBox& argument, BindingAction action) {
    const int max = BindingArgumentMax(action);
    argument.setEnabled(max > 0);
    // The dash stands for the minimum, so only where 0 is no argument.
    argument.setSpecialValueText(max > 0 ? QString() : QStringLiteral("—"));
    argument.setRange(max > 0 ? 1 : 0, max);
}

}  // namespace

BindingEditor::BindingEditor(QWidget* parent, const QString& name)
    : action_(new QComboBox(parent)), argument_(new QSpinBox(parent)) {
    action_->setObjectName(name + QStringLiteral("Action"));
    for (const BindingActionName& entry : BindingActionNames())
        action_->addItem(QCoreApplication::translate("BindingActionNames", entry.text),
                         static_cast<int>(entry.action));
    action_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    argument_->setObjectName(name + QStringLiteral("Argument"));
    argument_->setAlignment(Qt::AlignRight);
    // As wide as the widest argument, whatever the action.
    argument_->setRange(1, BindingArgumentMax(BindingAction::GoToPreset));
    argument_->setMinimumWidth(argument_->sizeHint().width());
    QObject::connect(
        action_, &QComboBox::currentIndexChanged, argument_,
        [action = action_, argument = argument_] { FitArgument(*argument, ActionOf(*action)); });
    FitArgument(*argument_, BindingAction::None);
}

void BindingEditor::Set(const Binding& binding) {
    action_->setCurrentIndex(std::max(0, action_->findData(static_cast<int>(binding.action))));
    FitArgument(*argument_, binding.action);
    argument_->setValue(binding.argument);
}

Binding BindingEditor::Get() const {
    const BindingAction action = ActionOf(*action_);
    return {action, BindingArgumentMax(action) > 0 ? argument_->value() : 0};
}
