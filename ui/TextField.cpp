/*
 * Classifies a widget by its Qt class, so subclasses count too: a QSpinBox passes as a
 * QAbstractSpinBox. Null is no text field.
 */
#include "ui/TextField.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

bool IsTextField(const QWidget* widget) {
    if (widget == nullptr) return false;
    if (const auto* combo = qobject_cast<const QComboBox*>(widget)) return combo->isEditable();
    return qobject_cast<const QLineEdit*>(widget) ||
           qobject_cast<const QAbstractSpinBox*>(widget) ||
           qobject_cast<const QTextEdit*>(widget) || qobject_cast<const QPlainTextEdit*>(widget);
}
