#pragma once
// The IP cameras the panel drives: one session, transport and drive each, made from the
// operator's list. The dispatcher asks here which device numbers are IP cameras
// (IpCameraDrives); the window works through IpCameraControl; the line monitor and the
// device-number field watch the signals.
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "ipcam/IpCameraControl.h"
#include "onvif/client/SoapTransport.h"
#include "platform/TimerFactory.h"
#include "protocol/IpCameraDrives.h"

class PasswordStore;
class Profile;
class CameraFinder;

class IpCameras final : public IpCameraControl, public IpCameraDrives {
    Q_OBJECT

public:
    using TransportFactory = std::function<std::unique_ptr<onvif::SoapTransport>()>;

    IpCameras(TransportFactory transports, TimerFactory timers, PasswordStore& passwords,
              Profile& profile, CameraFinder& finder, QObject* parent = nullptr);
    ~IpCameras() override;

    // Loads the list from the profile and connects every camera (after reading its password).
    void Start();

    const std::vector<IpCamera>& Cameras() const override { return cameras_; }
    void SetCameras(const std::vector<IpCamera>& cameras) override;
    void SetPassword(int number, const QString& password) override;
    onvif::SessionStatus StatusOf(int number) const override;
    std::optional<onvif::CameraOffer> OfferOf(int number) const override;
    void Check(const IpCamera& camera, const QString& password) override;
    void TrustCertificate(int number, const QByteArray& fingerprint) override;
    void Find(const QString& host) override;
    void NamePreset(int number, const QString& token, const QString& name) override;
    void SetPresetSpeed(int number, const QString& token, std::optional<int> percent) override;
    void TakeSnapshot(int number, const QString& token) override;
    bool PasswordsKept() const override;
    QString PasswordTrouble() const override;
    void SetSelected(int number) override;
    void SetWindowShown(bool shown) override;

    CameraInput* DriveOf(uint8_t address) override;
    bool QueryPosition(uint8_t address) override;

private:
    struct Camera;
    std::unique_ptr<Camera> Make(const IpCamera& settings);
    void ConnectWithStoredPassword(Camera& camera);
    // A listed camera's news as CameraChanged, the check's as CheckChanged.
    void Tell(const onvif::CameraSession& session, int number);
    Camera* LiveOf(int number) const;
    void WatchChanged();
    // Changes what the profile keeps of a listed camera's presets, without connecting again.
    void ChangePresets(int number, const std::function<void(IpCamera&)>& change);

    TransportFactory transports_;
    TimerFactory timers_;
    PasswordStore& passwords_;
    Profile& profile_;
    CameraFinder& finder_;
    std::vector<IpCamera> cameras_;
    std::map<int, std::unique_ptr<Camera>> live_;
    // Cameras taken off the list, kept while their stop goes out.
    std::vector<std::unique_ptr<Camera>> retired_;
    // The session of the window's "Проверить", on settings not yet listed.
    std::unique_ptr<Camera> check_;
    QString passwordTrouble_;
    int selected_ = 0;
    bool windowShown_ = false;
};
