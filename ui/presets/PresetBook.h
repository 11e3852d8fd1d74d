#pragma once
// The presets of each camera as the operator sees them: numbers, names, recall speeds, and
// what the camera cannot do with them. Going to, storing and clearing a preset go through the
// typed input (CameraInput); the book keeps what the profile keeps.
#include <QObject>
#include <QString>
#include <optional>
#include <vector>

struct PresetRow {
    std::optional<int> number;  // nullopt: a camera preset that no number reaches
    QString name;
    std::optional<int> speed;  // 1..100 percent; nullopt: the camera's own
    QString picture;           // the file of its picture; empty: none
};

struct PresetCameraTraits {
    bool speeds = false;
    QString noSpeedReason;  // why the speed cannot be set, when it cannot
    bool pictures = false;
    QString noPictureReason;
    QString note;  // what this camera cannot serve, or its state; empty: nothing
};

class PresetBook : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // By number, then the ones without one.
    virtual std::vector<PresetRow> Rows(int camera) const = 0;
    virtual PresetCameraTraits TraitsOf(int camera) const = 0;
    // The name of preset `preset` that the operator would not know from its number alone;
    // empty where it has none.
    virtual QString NameOf(int camera, int preset) const = 0;
    // Empty when done, else the reason it was not.
    virtual QString Rename(int camera, int preset, const QString& name) = 0;
    virtual QString SetSpeed(int camera, int preset, std::optional<int> percent) = 0;
    // A preset cleared on the camera: what the book keeps of it goes too.
    virtual void Forget(int camera, int preset) = 0;
    // Asks the camera for a picture of the preset; empty when asked, else why not.
    virtual QString TakePicture(int camera, int preset) = 0;

signals:
    void Changed(int camera);
    // Something the operator should read about a camera's presets (a picture not taken).
    void Told(int camera, const QString& text);
};
