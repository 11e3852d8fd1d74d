#pragma once
// The selection as the main window's device-number field shows it: the number its handler
// accepted or is about to restore (an empty field selects none).
#include <QPointer>

#include "ui/presets/CameraSelection.h"

class CDraventDlg;
class QLineEdit;

class DeviceFieldSelection final : public CameraSelection {
    Q_OBJECT

public:
    // Owned by the field.
    explicit DeviceFieldSelection(QLineEdit* field);
    // The selection of the main window's field, owned by it.
    static DeviceFieldSelection& Of(CDraventDlg& window);
    int Number() const override;

private:
    QPointer<QLineEdit> field_;
};
