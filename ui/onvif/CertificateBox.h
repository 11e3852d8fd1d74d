#pragma once
// A camera's https certificate that needs the operator's word: a new one, or one that is not
// the certificate pinned before (said loudly, both shown). "Доверять сертификату" pins the
// one shown. Hidden for every other state.
#include <QByteArray>
#include <QGroupBox>

#include "onvif/client/CameraSession.h"

class QLabel;
class QPushButton;

class CertificateBox final : public QGroupBox {
    Q_OBJECT

public:
    explicit CertificateBox(QWidget* parent);

    // canTrust: the camera is in the list, so it can be pinned.
    void Show(const onvif::SessionStatus& status, const QByteArray& pinned, bool canTrust);

signals:
    void Trusted(const QByteArray& fingerprint);

private:
    QByteArray shown_;
    QLabel* text_;
    QPushButton* trust_;
};
