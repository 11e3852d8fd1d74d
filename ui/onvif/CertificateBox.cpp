/*
 * Shows the fingerprint of a certificate the session stopped at and passes the operator's consent
 * on. Show picks the wording from the session state, or hides the box, and remembers the
 * fingerprint on display; the button emits exactly that one, and pinning it is left to the
 * receiver.
 */
#include "ui/onvif/CertificateBox.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/onvif/SessionStateTexts.h"

using onvif::SessionState;

CertificateBox::CertificateBox(QWidget* parent) : QGroupBox(tr("Сертификат камеры"), parent) {
    setObjectName(QStringLiteral("certificate"));
    text_ = new QLabel(this);
    text_->setObjectName(QStringLiteral("certificateText"));
    text_->setWordWrap(true);
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    trust_ = new QPushButton(tr("Доверять сертификату"), this);
    trust_->setObjectName(QStringLiteral("trust"));
    trust_->setAutoDefault(false);
    // Reads shown_ at the click, not at connection time, so it is the fingerprint last displayed.
    connect(trust_, &QPushButton::clicked, this, [this] { emit Trusted(shown_); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    layout->addWidget(trust_, 0, Qt::AlignLeft);
    hide();
}

void CertificateBox::Show(const onvif::SessionStatus& status, const QByteArray& pinned,
                          bool canTrust) {
    const bool changed = status.state == SessionState::CertificateChanged;
    if (!changed && status.state != SessionState::CertificateUnknown) {
        hide();
        return;
    }
    shown_ = status.peerFingerprint;
    const QString shown = QStringLiteral("<tt>%1</tt>").arg(FingerprintText(shown_));
    QString text;
    if (changed) {
        // The selector names the label, so the button keeps its normal colour.
        setStyleSheet(QStringLiteral("QLabel#certificateText { color: #b71c1c; }"));
        text = tr("<b>Сертификат камеры изменился!</b> Если камеру не перенастраивали, это "
                  "может быть подмена.<br>Прежний (SHA-256): <tt>%1</tt><br>Показанный "
                  "сейчас: %2")
                   .arg(FingerprintText(pinned), shown);
    } else {
        // Takes away the red left by an earlier changed certificate.
        setStyleSheet(QString());
        text = tr("Камера показала сертификат, которому ещё нет доверия. Сверьте отпечаток с "
                  "камерой.<br>Отпечаток (SHA-256): %1")
                   .arg(shown);
    }
    if (!canTrust) text += tr("<br>Чтобы доверять ему, сохраните камеру.");
    text_->setText(text);
    // A camera not yet in the list has nowhere to keep the pin, so the text asks to save it first.
    trust_->setEnabled(canTrust);
    show();
}
