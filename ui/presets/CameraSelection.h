#pragma once
// Which camera is selected, and word when that changes: all that the presets window and the
// extended panel's preset names need of the selection. Today the device-number field is the
// selection (DeviceFieldSelection); a selection model can take its place behind this.
#include <QObject>

class CameraSelection : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    // The device number; 0 when none is selected.
    virtual int Number() const = 0;

signals:
    void Changed();
};
