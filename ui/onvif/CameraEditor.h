#pragma once
// The editor of one camera: device number, name, address, user, password, the profile driven
// and numbers for the presets whose names are not numbers. The password is never shown: the
// field starts empty, and empty keeps the stored one.
#include <QGroupBox>
#include <QString>
#include <vector>

#include "ipcam/IpCamera.h"
#include "onvif/client/CameraSession.h"

class QComboBox;
class QLineEdit;
class QSpinBox;
class QTableWidget;

class CameraEditor final : public QGroupBox {
    Q_OBJECT

public:
    explicit CameraEditor(QWidget* parent);

    // Starts over from this camera; the password field is emptied.
    void Load(const IpCamera& camera);
    // The profiles and presets a camera offers; the choices made so far are kept.
    void ShowOffer(const onvif::CameraOffer& offer);
    // The loaded camera with the edits; the pinned certificate is kept, and the numbers of
    // presets not listed now stay as they were.
    IpCamera Edited() const;
    QString TypedPassword() const;
    void ClearPassword();
    // The device number first: a camera just picked from the search needs its number.
    void FocusNumber();

signals:
    void NumberEdited(int number);
    // Enter in one of the text fields: the edits are to be kept.
    void Submitted();

private:
    void FillProfiles(const std::vector<onvif::MediaProfile>& profiles, const QString& chosen);
    void FillPresets(const std::vector<onvif::PtzPreset>& presets);

    IpCamera loaded_;
    QSpinBox* number_;
    QLineEdit* name_;
    QLineEdit* address_;
    QLineEdit* user_;
    QLineEdit* password_;
    QComboBox* profile_;
    QTableWidget* presets_;
};
