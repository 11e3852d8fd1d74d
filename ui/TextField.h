#pragma once
// Whether a control takes typed text: a line edit, an editable combo box, a spin box or a text
// edit. Keys such a control uses stay its own.
class QWidget;

bool IsTextField(const QWidget* widget);
