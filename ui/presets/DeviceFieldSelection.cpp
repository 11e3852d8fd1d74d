#include "ui/presets/DeviceFieldSelection.h"

#include <QLineEdit>

#include "ui/DialogBuilder.h"
#include "ui/DraventDlg.h"
#include "ui/MainWindowControls.h"

DeviceFieldSelection::DeviceFieldSelection(QLineEdit* field)
    : SelectedCamera(field), field_(field) {
    connect(field, &QLineEdit::textChanged, this, &SelectedCamera::Changed);
}

int DeviceFieldSelection::Number() const { return field_ ? field_->text().toInt() : 0; }

DeviceFieldSelection& DeviceFieldSelection::Of(CDraventDlg& window) {
    return *new DeviceFieldSelection(Control<QLineEdit>(&window, MainWindowControl::kDeviceNumber));
}
