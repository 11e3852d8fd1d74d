/*
 * Adapts the main window's device-number text field to CameraSelection by relaying its text
 * changes and parsing the text on demand.
 */
#include "ui/presets/DeviceFieldSelection.h"

#include <QLineEdit>

#include "ui/DialogBuilder.h"
#include "ui/DraventDlg.h"
#include "ui/MainWindowControls.h"

DeviceFieldSelection::DeviceFieldSelection(QLineEdit* field)
    : CameraSelection(field), field_(field) {
    connect(field, &QLineEdit::textChanged, this, &CameraSelection::Changed);
}

// A destroyed field or text that is not an integer gives 0.
int DeviceFieldSelection::Number() const { return field_ ? field_->text().toInt() : 0; }

DeviceFieldSelection& DeviceFieldSelection::Of(CDraventDlg& window) {
    return *new DeviceFieldSelection(Control<QLineEdit>(&window, MainWindowControl::kDeviceNumber));
}
