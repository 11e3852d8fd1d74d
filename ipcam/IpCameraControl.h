#pragma once
// What the window "IP-камеры (ONVIF)" asks of the IP cameras: their list, their states and
// offers, a check of typed settings, a search on the network, passwords and certificates; the
// line monitor reads their exchanges and positions here too. The
// program's IpCameras implements it; the window knows nothing else of the drive.
#include <QByteArray>
#include <QObject>
#include <QString>
#include <optional>
#include <vector>

#include "ipcam/IpCamera.h"
#include "onvif/client/CameraSession.h"

// A camera that answered a search.
struct FoundCamera {
    QString address;   // host[:port] or the device service's URL, to put into "Адрес"
    QString name;      // from its scopes; may be empty
    QString endpoint;  // its stable identity (urn:uuid:...)
};

class IpCameraControl : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    virtual const std::vector<IpCamera>& Cameras() const = 0;
    // Takes and saves the operator's list (without passwords); changed cameras connect anew.
    virtual void SetCameras(const std::vector<IpCamera>& cameras) = 0;
    // Keeps the password of a listed camera and connects it again with it.
    virtual void SetPassword(int number, const QString& password) = 0;
    virtual onvif::SessionStatus StatusOf(int number) const = 0;
    // What the camera offers, once it has been read.
    virtual std::optional<onvif::CameraOffer> OfferOf(int number) const = 0;
    // Connects to typed settings that need not be in the list yet; tells CheckChanged.
    // An empty password takes the listed camera's stored one.
    virtual void Check(const IpCamera& camera, const QString& password) = 0;
    // Pins the certificate a camera showed and connects it again.
    virtual void TrustCertificate(int number, const QByteArray& fingerprint) = 0;
    // A WS-Discovery probe: multicast on every interface and, when given, unicast to `host`;
    // tells Found for each camera that answers, then FindFinished.
    virtual void Find(const QString& host) = 0;
    // The operator's name of a camera preset, by its token, kept in the profile (empty: the
    // camera's own name again); the camera gets it when the preset is stored next.
    virtual void NamePreset(int number, const QString& token, const QString& name) = 0;
    // The recall speed of a camera preset, 1..100 percent; nullopt: the camera's own.
    virtual void SetPresetSpeed(int number, const QString& token, std::optional<int> percent) = 0;
    // A snapshot for a camera preset now (one is also taken after each stored preset):
    // told by PresetPictured.
    virtual void TakeSnapshot(int number, const QString& token) = 0;
    // False when passwords cannot be kept on this machine; `PasswordTrouble` says why.
    virtual bool PasswordsKept() const = 0;
    virtual QString PasswordTrouble() const = 0;
    // Who watches the cameras: the selected device number (0: none) and whether the cameras'
    // window is shown. A watched camera that stays refused or unreachable is tried again by
    // itself, with a growing pause; the others only when used.
    virtual void SetSelected(int number) = 0;
    virtual void SetWindowShown(bool shown) = 0;

signals:
    // A listed camera's state or offer changed.
    void CameraChanged(int number);
    void CheckChanged(const onvif::SessionStatus& status, const onvif::CameraOffer& offer);
    void Found(const FoundCamera& camera);
    void FindFinished();
    // A listed camera's answer to GetStatus (IpCameraDrives::QueryPosition).
    void PositionRead(int number, const onvif::PtzStatus& status);
    // A listed camera's snapshot for its preset `token`: the JPEG, or why there is none.
    void PresetPictured(int number, const QString& token, const QByteArray& jpeg,
                        const QString& failure);
    // Each request and answer of a listed camera, for the line monitor.
    void Exchanged(int number, const onvif::SessionEvent& event);
};
