#pragma once
// The presets book of the panel's cameras: an IP camera's own presets, numbered as its drive
// numbers them, with the operator's names and speeds kept by token (IpCameraControl); any
// other device number's names kept per number (PelcoPresetNames), without speeds.
#include "ui/presets/PelcoPresetNames.h"
#include "ui/presets/PresetBook.h"
#include "ui/presets/PresetPictures.h"

class IpCameraControl;
struct IpCamera;

class CameraPresetBook final : public PresetBook {
    Q_OBJECT

public:
    CameraPresetBook(IpCameraControl& cameras, Profile& profile, PresetPictures pictures,
                     QObject* parent = nullptr);

    std::vector<PresetRow> Rows(int camera) const override;
    PresetCameraTraits TraitsOf(int camera) const override;
    QString NameOf(int camera, int preset) const override;
    QString Rename(int camera, int preset, const QString& name) override;
    QString SetSpeed(int camera, int preset, std::optional<int> percent) override;
    void Forget(int camera, int preset) override;
    QString TakePicture(int camera, int preset) override;

private:
    void KeepPicture(int camera, const QString& token, const QByteArray& jpeg,
                     const QString& failure);
    const IpCamera* IpCameraOf(int camera) const;
    // The token of an IP camera's preset `preset`; empty when it has none.
    QString TokenOf(const IpCamera& camera, int preset) const;

    IpCameraControl& cameras_;
    PelcoPresetNames pelcoNames_;
    PresetPictures pictures_;
};
