#pragma once
// The fields of a VISCA camera in the cameras' editor: the transport (VISCA over IP, raw UDP,
// raw TCP, a serial line), the host and port (each transport's default) or the serial port and
// rate, the camera's address, the sequence numbers, the top speeds, the inversion, the presets'
// numbering and where replies come to.
#include <QWidget>

#include "model/CameraTable.h"

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLineEdit;
class QSpinBox;

class ViscaEntryEditor final : public QWidget {
    Q_OBJECT

public:
    explicit ViscaEntryEditor(QWidget* parent);

    void Show(const CameraEntry& entry);
    // Writes its link, address and VISCA settings into the entry.
    void Fill(CameraEntry& entry) const;

private:
    void TransportChosen(int index);

    QComboBox* transport_;
    QFormLayout* form_;
    QLineEdit* host_;
    QSpinBox* ipPort_;
    QLineEdit* port_;
    QComboBox* rate_;
    QSpinBox* address_;
    QComboBox* sequence_;
    QSpinBox* topPan_;
    QSpinBox* topTilt_;
    QCheckBox* invertPan_;
    QCheckBox* invertTilt_;
    QComboBox* firstPreset_;
    QSpinBox* presetCount_;
    QCheckBox* replies52381_;
    int shownTransport_ = 0;
};
