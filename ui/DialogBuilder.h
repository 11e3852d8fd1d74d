#pragma once
// Builds a dialog's widgets from its template: each control at its place, converted from dialog
// units with the dialog font's metrics, named by its control number, in template (tab) order.
#include <QDialog>
#include <QFont>
#include <QRect>
#include <QString>
#include <functional>

#include "res/DialogTemplates.h"

class QPushButton;

// Makes the widget of a picture button; the window passes one that makes its own button class.
using PictureButtonFactory = std::function<QPushButton*(QWidget* parent)>;

// The dialog font: the desktop's sans-serif at 8 points.
QFont DialogFont();

// Dialog units of a font: the base units the dialog manager derives from its metrics.
struct DialogUnits {
    int baseX;  // average character width
    int baseY;  // character height
    int X(int units) const;
    int Y(int units) const;
    QRect Map(int x, int y, int w, int h) const;
};
DialogUnits DialogUnitsOf(const QFont& font);
// The units of a built dialog, from the font set on it.
DialogUnits DialogUnitsOf(const QWidget* dialog);

// Fills an empty dialog: font, caption, fixed client size, the controls and the tab order.
// Without a factory, picture buttons are plain push buttons.
void BuildDialog(QDialog* dialog, const DialogTemplate& dialogTemplate,
                 const PictureButtonFactory& factory = {});

inline QString ControlName(int id) { return QString::number(id); }

// The control with this number, if it is of type T.
template <class T>
T* Control(QWidget* dialog, int id) {
    return dialog->findChild<T*>(ControlName(id), Qt::FindDirectChildrenOnly);
}
