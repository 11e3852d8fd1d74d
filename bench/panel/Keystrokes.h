#pragma once
// A keystroke in a line edit, timed as the user-interface stall it causes: the longest the GUI
// thread goes without coming back to its event loop, from the keystroke until its effects have
// settled.
//
// A 0 ms timer fires on every pass of the loop; the keystroke is posted to the field as the
// platform's input is, and the gap between two firings is how long the loop was held up. The
// window is kept short, so that on a busy machine it seldom takes in the scheduler handing the
// CPU to another process; it still spans the passes that handle the key and paint its effect.
#include <QDialog>

class QLineEdit;

// "Номер уст-ва" of the main window.
inline constexpr int kDeviceField = 1044;

struct Keystroke {
    int key;
    const char* text;
};

// Typed one after the other into a field holding "1": it becomes "12", then "1" again.
const Keystroke& TypedKeystroke(int i);
const char* TextAfterTyped(int i);

// The panel's device field holding "1", and the baseline: a plain line edit holding "1" in a
// bare dialog; both with the cursor at the end. A panel without the field fails bench.
class TypingFields {
    // First, so it exists before the plain field is made in it.
    QDialog dialog_;

public:
    TypingFields(QWidget* mainWindow, const char* bench);
    QLineEdit* ours = nullptr;
    QLineEdit* plain = nullptr;
};

// Milliseconds of the longest gap between two passes of the event loop, from the keystroke
// until 1 ms and 20 passes after it.
double StallOf(QLineEdit* field, const Keystroke& keystroke);
