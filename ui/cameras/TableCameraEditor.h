#pragma once
// The editor of one camera of the table (Pelco D or P, VISCA): its number, name, kind, its link (a
// serial port with its rate and RTS use, or a UDP endpoint) and its address on the wire, which
// follows the number until it is edited; how a held move lasts and how it is stopped.
#include <QWidget>

#include "model/CameraTable.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;
class QStackedWidget;
class QFormLayout;
class ViscaEntryEditor;

class TableCameraEditor final : public QWidget {
    Q_OBJECT

public:
    explicit TableCameraEditor(QWidget* parent);

    void Show(const CameraEntry& entry);
    CameraEntry Entry() const;
    void FocusNumber();

private:
    QSpinBox* number_;
    QLineEdit* name_;
    QComboBox* kind_;
    QComboBox* linkKind_;
    QStackedWidget* links_;
    QLineEdit* port_;
    QComboBox* rate_;
    QCheckBox* rts_;
    QLineEdit* udpAddress_;
    QSpinBox* udpPort_;
    QSpinBox* wireAddress_;
    QSpinBox* renew_;
    QComboBox* stopMethod_;
    QCheckBox* checkStop_;
    bool wireFollowsNumber_ = true;
    // A VISCA camera's fields, shown in place of the Pelco link's.
    void KindChosen(int index);
    QFormLayout* form_;
    ViscaEntryEditor* visca_;
};
