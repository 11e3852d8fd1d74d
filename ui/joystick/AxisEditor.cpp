/*
 * Creates and names the three widgets that edit one axis and converts between them and an
 * AxisSettings. The class is no widget itself: the Qt parent owns the three, and the caller takes
 * them through the getters to place them in its own layout. Set and Get work on the widgets' state
 * alone.
 */
#include "ui/joystick/AxisEditor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <algorithm>

AxisEditor::AxisEditor(QWidget* parent, int index)
    : role_(new QComboBox(parent)),
      inverted_(new QCheckBox(parent)),
      deadZone_(new QDoubleSpinBox(parent)) {
    const QString number = QString::number(index);
    role_->setObjectName(QStringLiteral("axisRole") + number);
    // Each item carries its role as data, so the items can be reordered without changing what Get
    // returns.
    role_->addItem(QCoreApplication::translate("AxisEditor", "Нет"),
                   static_cast<int>(AxisRole::None));
    role_->addItem(QCoreApplication::translate("AxisEditor", "Поворот"),
                   static_cast<int>(AxisRole::Pan));
    role_->addItem(QCoreApplication::translate("AxisEditor", "Наклон"),
                   static_cast<int>(AxisRole::Tilt));
    role_->addItem(QCoreApplication::translate("AxisEditor", "Зум"),
                   static_cast<int>(AxisRole::Zoom));
    inverted_->setObjectName(QStringLiteral("axisInverted") + number);
    inverted_->setToolTip(
        QCoreApplication::translate("AxisEditor", "Инверсия: ось работает в обратную сторону"));
    deadZone_->setObjectName(QStringLiteral("axisDeadZone") + number);
    deadZone_->setRange(0, kMaxDeadZone);
    deadZone_->setSingleStep(0.01);
    deadZone_->setDecimals(2);
    deadZone_->setToolTip(QCoreApplication::translate(
        "AxisEditor", "Мёртвая зона: доля хода от центра, в которой камера стоит"));
}

// A role missing from the list selects the first item, None. The dead zone is clamped to
// kMaxDeadZone and rounded to two decimals, so 0.7 becomes 0.5 and 0.1234 becomes 0.12.
void AxisEditor::Set(const AxisSettings& axis) {
    role_->setCurrentIndex(std::max(0, role_->findData(static_cast<int>(axis.role))));
    inverted_->setChecked(axis.inverted);
    deadZone_->setValue(axis.deadZone);
}

AxisSettings AxisEditor::Get() const {
    return {static_cast<AxisRole>(role_->currentData().toInt()), inverted_->isChecked(),
            deadZone_->value()};
}

// Hidden widgets keep their values, and Get still returns them.
void AxisEditor::SetVisible(bool visible) {
    role_->setVisible(visible);
    inverted_->setVisible(visible);
    deadZone_->setVisible(visible);
}
